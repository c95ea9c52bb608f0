// Municipal tax lines of a sales or purchase document (imp_mun): reading them, saving one after
// its checks and deleting one. The tax of a line is never stored: every reader computes it as
// base × percentage / 100 − subtrahend.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

// The document the lines belong to: a sale by type and number, a purchase by type, the
// supplier's document number and the supplier code.
struct DocumentoImpuestoMunicipal {
    bool venta = true;
    QString tipo;
    QString numero;
    QString proveedor;
};

struct LineaImpuestoMunicipal {
    int imp_id = 0;  // 0: a new line
    int imp_ret = 0;  // concept of ret_islr; 0: none chosen
    QString descripcion;
    double imp_base = 0, imp_porc = 0, imp_stndo = 0;
    QString imp_nro_comp;
    QString nro_asi;  // empty while not posted
    QDate imp_fecha;
    bool imp_lae = false;  // "Rebaja I.A.E (Ventas)"
    double total() const;  // base × percentage / 100 − subtrahend, rounded to 2 decimals
};

// The document's lines joined with their concept (a line without a known concept is not
// listed), in imp_id order. Database errors reach the caller.
std::vector<LineaImpuestoMunicipal> cargar_impuestos_documento(const DocumentoImpuestoMunicipal& doc);

// The checks of a save in their order, on the values the dialog shows (`total` is the total box,
// which may have been typed): the message of the first refusal, or empty text.
QString validar_impuesto_municipal(const LineaImpuestoMunicipal& linea, double total);

// Writes the line with one statement: an update of imp_id's row when it is not 0, else an
// insert for the document. A new purchase line first takes the next voucher number (read under
// the company's counters lock, in the insert's transaction, so that two workstations never share
// one); when that number cannot be read the warning box shows why and the line is saved with an
// empty number. The number taken is left in linea.imp_nro_comp. Database errors reach the caller
// with nothing written.
void guardar_impuesto_municipal(const DocumentoImpuestoMunicipal& doc, LineaImpuestoMunicipal& linea);

// Deletes the line of imp_id. Database errors reach the caller.
void eliminar_impuesto_municipal(int imp_id);

}  // namespace morvel
