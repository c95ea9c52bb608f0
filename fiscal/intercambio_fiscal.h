// The spool exchange with a fiscal printer of models 1 to 3: the command lines of a document
// are written as a command file in the fiscal folder; the printer's spool program answers with
// a reply file beside it, from which the fiscal number, the machine serial and the time are
// stored with the document. After a printer error the user retries or the just-saved document
// is removed again.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace morvel {

// The command list of the document being printed and the global-discount line that the header
// keeps for the closing.
struct ComandosFiscales {
    QStringList lineas_fiscales;
    QString descuento_fiscal_pendiente;
    // Whether the document type is a credit note, read once for the header, lines and closing
    // of one document (`tipo_leido` null until read; the header starts it again).
    QString tipo_leido;
    bool nota_credito = false;
};
ComandosFiscales& comandos_fiscales();
int cantidad_lineas_fiscales();
// Adds `cantidad` lines (empty) to the list; -1 drops the last one.
void agregar_lineas_fiscales(int cantidad);
// Appends one line.
void agregar_linea_fiscal(const QString& linea);

// A command file that could not be written (missing folder, no rights).
class ErrorFiscal : public std::runtime_error {
public:
    explicit ErrorFiscal(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// The fiscal folder: ruta_fiscal + "/fiscal" (a Windows-style path is accepted).
QString carpeta_fiscal();
// The command file of a document: <carpeta_fiscal>/<tipo>_<numero>.txt.
QString archivo_comando_fiscal(const QString& tipo, qlonglong numero);

// The line fit for the printer: lines beginning with a double quote, "#", "iD" or a discount
// "p-" are kept; in the others accents are dropped, "-", "/", "º", "+" become blanks,
// "#()°\%'ªÀ", double quotes and line breaks are removed and "²½¾¼" become "2", "0.5",
// "0.75", "0.25". `linea` keeps the cleaned text too.
QString limpiar_texto_fiscal(QString& linea);

// File helpers of the exchange.
// Writes the lines, each ended by CR LF, in Windows-1252 to a file beside `ruta` (its name plus
// ".parcial") that then takes the name `ruta`, replacing a file there: whoever watches the folder
// finds the whole file or none. The file is not forced to disk (the spool side reads it at once).
// False, with `error`, when it could not be written; a file that was there is then left as it was.
bool escribir_archivo_fiscal(const QString& ruta, const QStringList& lineas, QString* error = nullptr);
QString archivo_disponible(const QString& ruta);   // the path when the file exists and is complete, else ""
QString leer_archivo_completo(const QString& ruta);  // the whole file (Windows-1252)
QString leer_lineas_archivo(const QString& ruta);  // each line as " " + line + CR LF; "" on failure
QString borrar_archivo(const QString& ruta);       // "" on success or for an empty path, else why

// Sends the command list as the document's command file and waits for the reply (at most the
// setting Pavlond/RegFis/EsperaRespuesta seconds, 60 by default; the wait can be cancelled).
// Success: stores nro_fact_z, nro_maquina, dirigido, impreso and hora in encventa and leaves
// traspaso().fiscal_estado at 1. A printer error, a time-out or a cancel asks whether to retry;
// No removes the document (not an annulment) and leaves fiscal_estado at -1. A command file
// that cannot be written throws ErrorFiscal (fiscal_estado -1); database errors reach the
// caller as ErrorBD.
void intercambiar_archivo_fiscal(const QString& tipo, qlonglong numero);

// Removes the just-saved document in one transaction (header and lines, IGTF rows, references
// of other documents, its receipts) and gives its control number back when it is still the
// type's last one. False when it failed (everything rolled back, nothing shown).
bool revertir_documento_fiscal(const QString& tipo, qlonglong numero);

// Stops the wait of the exchange running now (the print form's "Cancelar").
void cancelar_espera_fiscal();
// Called on every turn of the wait (the software printer answers in process through it).
void fijar_atencion_espera_fiscal(std::function<void()> atencion);
// Called when a wait begins and ends (the print form shows its "Cancelar" button).
void fijar_aviso_espera_fiscal(std::function<void(bool esperando)> aviso);

}  // namespace morvel
