// The one reader of the text files the program imports (client, supplier and article lists,
// code tables, the support console's loads, and the imports still to come). A file is read in
// UTF-8, with or without its mark, or in Windows-1252 when its bytes are not UTF-8 (and the
// result says so); lines end with LF or CR LF; fields are separated by one character with no
// quoting. A file with no data line (only its title, or nothing) is read well and gives no line;
// the importer then imports nothing and changes nothing stored (one that replaces stored rows
// deletes none, whatever deletion was asked for). A blank line is a line, wherever it stands
// (the line break after the last line makes none): each importer takes it or refuses it.
//
// Each field is read by what it holds, and a field that does not read as that throws
// ErrorLinea naming the line and the field, so that an importer checks a line whole before it
// writes anything: texts and codes within their column's width and character set, codes not
// empty, numbers finite and in the form the file kind states, whole numbers within their range,
// dates that exist, letters among the values that exist, and, where a repeated key would be
// refused by the database, keys not repeated in the file.
#pragma once

#include "core/archivos_texto.h"
#include "core/db/columnas.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morvel {

// What a line or one of its fields got wrong. texto(): "Línea N: <mensaje>".
struct ErrorLinea {
    int linea = 0;
    QString mensaje;
    QString texto() const;
};

enum class FormatoNumero {
    Punto,     // decimal point, no thousands separator ("100.00")
    Regional,  // the regional form ("1.234,56") or a decimal point with no comma ("1234.56")
    Agrupado,  // the regional form alone: "." only groups thousands ("1.234" is 1234)
};

class LineaImportacion {
public:
    LineaImportacion(int numero, const QString& texto, QChar separador);

    int numero() const { return numero_; }
    const QString& texto() const { return texto_; }
    const QStringList& campos() const { return campos_; }
    int cantidad() const { return int(campos_.size()); }

    // Throws unless the line has at least `n` fields.
    void exigir_campos(int n) const;
    // A failure of this line.
    [[noreturn]] void rechazar(const QString& mensaje) const;

    // The field as read ("" past the last field).
    QString campo(int i) const;
    // The field as read, checked against the column's limit.
    QString texto(int i, const QString& nombre, const LimiteTexto& limite) const;
    // The same, not empty once trimmed (trimmed when `recortar`).
    QString codigo(int i, const QString& nombre, const LimiteTexto& limite, bool recortar = true) const;
    // A finite number in the given form.
    double numero(int i, const QString& nombre, FormatoNumero formato) const;
    // The same, `vacio` for an empty field.
    double numero_o(int i, const QString& nombre, FormatoNumero formato, double vacio) const;
    // A whole number between `minimo` and `maximo`.
    qlonglong entero(int i, const QString& nombre, qlonglong minimo, qlonglong maximo) const;
    // A date that exists, day/month/year (with "/" or "-") or year-month-day (with "-" or "/"),
    // perhaps followed by a time of day, which is dropped.
    QDate fecha(int i, const QString& nombre) const;
    // One of `valores` (trimmed, compared without case; the value as listed is returned).
    QString uno_de(int i, const QString& nombre, const QStringList& valores) const;

    // The checks above over a text that is not a field as read (a field after its conversion).
    void revisar(const QString& valor, const QString& nombre, const LimiteTexto& limite) const;


private:
    int numero_;
    QString texto_;
    QStringList campos_;
};

// The keys of the lines of one file, for an import whose rows the database keeps unique by
// that key and that only inserts them: a key given by two lines refuses the second one, naming
// both ("El campo Código "A1" está repetido en las líneas 2 y 5"). Keys are compared as the
// database compares them: without case and without the blanks around them.
class ClavesArchivo {
public:
    explicit ClavesArchivo(QString nombre) : nombre_(std::move(nombre)) {}
    void anotar(const LineaImportacion& linea, const QString& clave);
    // For a unique column of rows that a later line of the same row (the same `dueno`) may
    // write again: the key is refused only while another row holds it; a row that takes a new
    // key, or none (an empty key), leaves its earlier one free.
    void anotar(const LineaImportacion& linea, const QString& clave, const QString& dueno);

private:
    QString nombre_;
    QHash<QString, int> lineas_;
    QHash<QString, QString> duenos_;  // key -> the row that holds it
    QHash<QString, QString> claves_;  // row -> the key it holds
};

struct ArchivoImportacion {
    bool correcto = false;
    QString error;  // the file could not be read
    CodificacionLeida codificacion = CodificacionLeida::Ascii;
    QByteArray contenido;  // the bytes as read (for a fingerprint)
    int lineas_titulo = 0;
    QList<LineaImportacion> lineas;  // the data lines, blank ones included; none for a file without data

    // "El archivo se leyó como Windows-1252 (no es UTF-8)" when it was; else empty.
    QString aviso_codificacion() const;
};

// Reads `ruta`. With `con_titulo` the first line is a title and is not data.
ArchivoImportacion leer_archivo_importacion(const QString& ruta, bool con_titulo, QChar separador = u';');
// The same for an import that reports its failures as ErrorBD: a file that cannot be read
// throws it with the reason.
ArchivoImportacion exigir_archivo_importacion(const QString& ruta, bool con_titulo, QChar separador = u';');
// The same rules over lines already in memory (numbered from 1).
ArchivoImportacion lineas_importacion(const QStringList& lineas, bool con_titulo, QChar separador = u';');

// A number in the given form; false for a text that is none or is not finite ("inf", "nan",
// "1e999" and exponents are no numbers of these files).
bool leer_numero_archivo(const QString& texto, FormatoNumero formato, double& valor);

}  // namespace morvel
