// The text file of the IVA withheld on purchases that the company declares for a period
// (RETIVA<year><MM>.txt): one tab-separated record per purchase document and IVA rate of its
// taxed lines, Windows-1252, lines ended by CR LF.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;

struct ArchivoRetencionesIva {
    bool correcto = false;
    QString ruta;        // the file written (or that would have been)
    QStringList lineas;  // what the file holds
    int documentos = 0;  // purchase documents listed
    // A failure of the write: nothing of this run was written and an earlier file stays as it was.
    QString error;
};

// RETIVA, year and month of `hasta`, ".txt", inside `carpeta` (a folder text that already ends in
// a separator, such as a drive root, gets no second one).
QString nombre_archivo_retenciones_iva(const QString& carpeta, const QDate& hasta);

// An amount of the file: absolute value rounded to 2 decimals (halves to even), "." as the
// separator, no trailing zeros, no zero before the point, one leading blank (" 1234.5", " .75").
QString monto_archivo_retenciones_iva(double valor);

// Writes the file of the purchases whose IVA withholding date lies from `desde` to `hasta`
// (both inclusive) and that withheld IVA on a taxed line; the document's status is not looked
// at. The additional IVA and its rate, and the exempt amount, go only to the record of letter
// "A" or to the single record of a one-rate document. A period without such a purchase gives one
// line: the agent RIF, the period and fourteen "0". Database errors reach the caller (no file).
// The operation type of every record is the first letter of `modulo` (the module the form shows:
// the file lists purchases either way).
ArchivoRetencionesIva escribir_archivo_retenciones_iva(Conexion& c, const QDate& desde, const QDate& hasta,
                                                       const QString& carpeta, const QString& rif_agente,
                                                       const QString& modulo = QStringLiteral("Compras"));

// The program's entry: writes the file with the company's RIF, then warns of a failure with its
// description or asks whether to open it and opens it on yes.
void generar_archivo_retenciones_iva(const QDate& desde, const QDate& hasta, const QString& carpeta, const QString& modulo);

}  // namespace morvel
