// The monthly (or yearly) ISLR withholding declaration file for the tax authority: one XML file
// per period in ISO-8859-1, lines ended by CR LF.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;

struct DeclaracionIslr {
    bool correcto = false;
    QString ruta;          // the file written (or that would have been)
    int detalles = 0;      // DetalleRetencion elements
    // A failure: the message for the user, "Verifique la factura " + number + " del proveedor " +
    // RIF of the purchase document being written (the last one written when the failure comes
    // after the purchases; both empty when the file cannot be made). The lines written so far
    // are dropped with the temporary file and an earlier file of the period is left as it was.
    QString error;
};

// The invoice number as the file writes it: leading characters dropped until the rest reads as a
// number (sign, digits, "." and ",", surrounding blanks), then "-" removed and trimmed; an empty
// text when no ending part reads as a number.
QString numero_factura_declaracion(const QString& numero);
// Amounts and percentages: rounded to 2 decimals (halves to even), shortest plain form with ".".
QString numero_declaracion(double valor);

// The file ISLR<year><MM>.xml in `carpeta` (month 0: the whole year, "00"). `rif_agente` goes
// unchanged to RifAgente; the payroll section reads the lines from `desde_nomina` to
// `hasta_nomina` (no range: the period). Every purchase document counts, whatever its type or
// status (an annulled one too). Each line goes into a temporary file as it is composed (nothing
// is kept in memory), the window's pending events handled after each purchase document; the
// file takes its name once complete: a failure (a number that is not one, a database error, a
// file that cannot be made or written) leaves no file of this run and is told in `error`.
DeclaracionIslr escribir_declaracion_islr(Conexion& c, int mes, int anio, const QString& carpeta, const QString& rif_agente,
                                          const QDate& desde_nomina = {}, const QDate& hasta_nomina = {});

// The program's entry: writes the file with the company's RIF and the report range of the
// shared values, then warns of a failure or asks "Proceso Culminado.. Retenciones ISLR,Desea Ver
// el Archivo " (information icon) and opens the file on yes.
void generar_xml_retenciones_islr(int mes, int anio, const QString& carpeta);

}  // namespace morvel
