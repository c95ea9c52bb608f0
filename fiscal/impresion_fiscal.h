// Printing on the fiscal printer: a sales document through the printer control (model 4), the
// one-line command files of the X and Z reports and of a reprint, and the action that the
// fiscal print form carries out.
#pragma once

#include <QString>
#include <functional>

namespace morvel {

// Prints the sales document through the installed printer control and, once the printer took
// it, stores its fiscal number, the printer's serial, the printed flag and the time. Leaves
// traspaso().fiscal_estado at 1 when printed, else -1 (an error is shown in the warning box).
void imprimir_lx300(const QString& tipo, qlonglong numero);

// The line of the reprint file of a fiscal number: "RF" and the number twice in 7 digits when
// the port is "COM99", else the number alone.
QString linea_reimpresion_fiscal(const QString& numero, const QString& puerto);
// Writes a one-line command file into the fiscal folder (replacing an earlier one); false when
// the folder cannot take it.
bool escribir_comando_fiscal(const QString& nombre, const QString& linea);

// What the fiscal print form does for traspaso().fiscal_accion: 1 prints the document
// (documento_tipo, documento_numero) through the spool exchange, 2 and 3 write the X and Z
// files, 4 the reprint file of the fiscal number in documento_numero. `progreso` receives the
// progress texts. Errors are shown in the warning box.
void ejecutar_accion_fiscal(const std::function<void(const QString&)>& progreso);
// What FrmImpFiscalLX does: by printer model, the spool print (3 or lower), the control print
// (4) or nothing (above 4, the document is not printed).
void ejecutar_impresion_fiscal_lx(const std::function<void(const QString&)>& progreso);

}  // namespace morvel
