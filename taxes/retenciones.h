// Withholding concepts (ret_islr, ret_iva), voided voucher numbers (ret_anuladas) and the
// declaration date of a client's IVA withholding on a sales document.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;

// A row of ret_islr or ret_iva (both tables have the same columns). The amounts are empty where
// the stored column is null (a save writes 0 for an empty one).
struct ConceptoRetencion {
    int id = 0;                               // ret_id; 0: not stored yet
    QString descripcion;                      // ret_descripcion
    std::optional<double> porcentaje = 0;     // ret_porc
    QString cuenta_venta;                     // ret_cc_vta
    QString cuenta_compra;                    // ret_cc_cpra
    QString codigo_fiscal;                    // ret_cod_fiscal
    std::optional<double> monto_minimo = 0;   // ret_min_monto
    std::optional<double> sustraendo = 0;     // ret_stndo
};

// ret_islr when `islr`, else ret_iva.
QString tabla_conceptos_retencion(bool islr);

// The concepts of the kind in the table's natural order (by id). Throws ErrorBD.
std::vector<ConceptoRetencion> leer_conceptos_retencion(Conexion& c, bool islr);

// Checks of the concept window's save, in order; empty when it may go on. The rate and the
// minimum amount are read in the regional form.
QString validar_concepto_retencion(const QString& descripcion, const QString& porcentaje, const QString& monto);

// Inserts the concept (id 0) or updates the row with its id, and writes the audit row
// "Registró"/"Modificó" + " " + `titulo` + " " + description in module "Movimientos"; one
// transaction. Returns the id saved. Throws ErrorBD.
int guardar_concepto_retencion(Conexion& c, bool islr, const ConceptoRetencion& r, const QString& titulo);

// A voided withholding voucher number.
struct RetencionAnulada {
    int id = 0;          // ra_id; 0: not stored yet
    QDate fecha;         // ra_fecha
    QString numero;      // ra_numero
    QString motivo;      // ra_motivo
    bool islr = false;   // ra_tipo: -1 ISLR, 0 IVA
};

// The voided numbers of the kind, in the table's natural order (by id). Throws ErrorBD.
std::vector<RetencionAnulada> leer_retenciones_anuladas(Conexion& c, bool islr);

// Inserts (id 0) or updates date, number and reason of the row (its kind stays), with the audit
// row "Registró"/"Modificó" + " " + `titulo` + " " + number; one transaction. Returns the id.
// Throws ErrorBD.
int guardar_retencion_anulada(Conexion& c, const RetencionAnulada& r, const QString& titulo);

// Deletes the row; true when a row was deleted. Throws ErrorBD.
bool eliminar_retencion_anulada(Conexion& c, int id);

// Writes the declaration date of the IVA withheld by the client on the sales document of that
// type and number (a number that is not one reads as 0), with its audit row, in one
// transaction; the audit row is written also when no document has that type and number. Returns
// the number of documents changed (0: no such document). Throws ErrorBD.
int actualizar_fecha_declaracion(Conexion& c, const QString& tipo, const QString& numero, const QDate& fecha);

}  // namespace morvel
