// Text files exchanged with other programs (load files, bank and tax files): read in their code
// page, written (whole, or line by line as they come) to a temporary file that takes the final
// name only when complete.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/pagina_1252.h"

#include <memory>

class QSaveFile;

namespace morvel {

enum class CodigoPagina {
    Windows1252,  // the code page of the Windows workstations that made or read the files
    Utf8,
    Iso88591,     // Latin-1: the tax authority's XML files
};

// One line of a text file with its number in the file (from 1).
struct LineaArchivo {
    int numero = 0;
    QString texto;
};

// How the bytes of a file were read.
enum class CodificacionLeida {
    Ascii,        // no byte above 0x7F: the same text in every code page
    Utf8ConMarca,
    Utf8,
    Pagina,       // the code page asked for (Windows-1252 unless said): the bytes are not UTF-8
};

struct TextoLeido {
    bool correcto = false;
    QString error;          // why the file could not be read
    bool marca_utf8 = false;  // the file began with the UTF-8 byte-order mark (read as UTF-8)
    CodificacionLeida codificacion = CodificacionLeida::Ascii;
    QByteArray contenido;   // the bytes as read (for a fingerprint of the file)
    QList<LineaArchivo> lineas;
};

// True when Windows-1252 has the character (what the server's latin1 columns hold).
bool cabe_en_1252(char32_t caracter);

// Text in a code page, and back. Characters that the code page lacks are written as "?".
QString decodificar_texto(const QByteArray& bytes, CodigoPagina pagina);
QByteArray codificar_texto(const QString& texto, CodigoPagina pagina);

// The text of a file's bytes, the one rule of every file the program reads: a file that begins
// with the UTF-8 byte-order mark is UTF-8 (the mark dropped); asked for Windows-1252, a file
// without the mark whose bytes above 0x7F all decode as UTF-8 is UTF-8 too (a file saved as
// UTF-8 by a newer editor); anything else is in `pagina`.
QString decodificar_archivo(const QByteArray& bytes, CodigoPagina pagina = CodigoPagina::Windows1252);

// Reads a text file, its text by decodificar_archivo. Lines end with CR LF, LF or CR; the line
// break after the last line does not make an empty line. A file that begins with the UTF-8 mark
// but holds bytes that are not UTF-8 is refused, naming the line (its text would be replaced).
TextoLeido leer_archivo_texto(const QString& ruta, CodigoPagina pagina = CodigoPagina::Windows1252);

// Writes the lines with CR LF after each one, in `pagina`, to a temporary file beside `ruta`
// that replaces `ruta` only once everything was written. False (and `error`) on a failure; the
// file that was there before is then left as it was. The file is forced to disk before it takes
// the name; with `forzar_disco` false it is not, and the temporary file is `ruta` plus ".parcial"
// (for a folder another program watches and reads at once, skipping the names ending so).
bool escribir_archivo_texto(const QString& ruta, const QStringList& lineas,
                            CodigoPagina pagina = CodigoPagina::Windows1252, QString* error = nullptr,
                            bool forzar_disco = true);

// A text file written line by line as its lines come (CR LF after each, in `pagina`), into a
// temporary file beside `ruta` that takes the name only at `terminar`, forced to disk first. A
// failure, or a writer that ends without `terminar`, leaves the file that was there before as it
// was and no temporary file. Lines are kept a block at a time before they go to the file.
class ArchivoTextoEnCurso {
public:
    explicit ArchivoTextoEnCurso(const QString& ruta, CodigoPagina pagina = CodigoPagina::Windows1252);
    ~ArchivoTextoEnCurso();
    ArchivoTextoEnCurso(const ArchivoTextoEnCurso&) = delete;
    ArchivoTextoEnCurso& operator=(const ArchivoTextoEnCurso&) = delete;

    // Creates the temporary file; false (and `error`) when it cannot be made.
    bool abrir(QString* error = nullptr);
    // False once a block could not be written whole (the file is then not finished).
    bool escribir(const QString& linea);
    // Writes what is left and gives the file its name; false (and `error`) on a failure.
    bool terminar(QString* error = nullptr);

private:
    bool vaciar();
    std::unique_ptr<QSaveFile> archivo_;
    CodigoPagina pagina_;
    QByteArray bloque_;
    bool completo_ = true;
};

// The SHA-256 of the bytes, in hexadecimal (the fingerprint of a file that was loaded).
QString huella_contenido(const QByteArray& bytes);

}  // namespace morvel
