// The printout of a saved sales document shown in the sales form: the zero-amount check, the
// document's JSON, and the choice of printout by document type.
#pragma once

#include <QString>

#include <vector>

namespace morvel {

struct CamposDocumentoVenta;

enum class PrintoutVenta { Ninguna, FactSp, Rpspto, Recibo, FormatoUsuario };

// What the sales form hands to the dispatch besides the document's fields.
struct DatosImpresionVenta {
    QString status;                // lblStatus
    bool modalidad_visible = false;  // cmbModalidad shown
};

// The installation switch that prints non-fiscal documents on their type's user layout
// (setting Corvina / Impresion / FormatoUsuarioNoFiscal, off unless set to 1).
bool formato_usuario_no_fiscal();

// The descriptions of the lines whose quantity or price is 0, each followed by a line break.
QString lineas_monto_cero(const CamposDocumentoVenta& c);

// The printout of a non-fiscal type without the installation switch (the table of rules).
PrintoutVenta printout_no_fiscal(const QString& tipo_doc);

// The whole dispatch: refusals show their warning and give Ninguna; otherwise the chosen
// printout is opened (modally) and returned. Errors reach the caller.
PrintoutVenta imprimir_documento_venta(const CamposDocumentoVenta& c, const DatosImpresionVenta& d);

}  // namespace morvel
