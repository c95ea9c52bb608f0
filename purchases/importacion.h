// The import purchase's rules: its totals with the dollar costs, the spread of the customs
// charges over the lines (landed cost), its IVA figures, the customs-charge array the purchase
// forms and the customs dialog share, the additional costs catalogue, and the deletion.
#pragma once

#include "purchases/documento_compra.h"

#include <QDate>
#include <QString>

#include <vector>

class QObject;

namespace morvel {

struct GastoImportacion;

inline constexpr const char* kTituloImportacion = "Compras de Importación";

struct EntradaTotalesImportacion {
    double tasa_cargos = 0;          // IVA rate every customs charge carries (letter "A" at the declaration date)
    double porc_iva_adicional = 0;   // txtpaIva
    double porc_ret_iva = 0;         // txtporcIVA
    double dolar_declaracion = 0;    // dollar rate at the declaration date
    double dolar_hoy = 0;            // dollar rate today
    int decimales = 2;               // decimals of the company's amount mask
};

struct TotalesImportacion {
    // subtotal (dollars, every charge included), exempt (the exempt lines alone), IVA (the lines',
    // and every charge's at the declaration rate, whatever its letter), IVA withheld, additional
    // IVA (on the subtotal less the exempt lines), total
    TotalesCompra t;
    double costo_adquisicion = 0;    // subtotal × dollar rate at the declaration date
    double costo_actual = 0;         // subtotal × dollar rate today
};

TotalesImportacion calcular_totales_importacion(const std::vector<RenglonCompra>& renglones,
                                                const std::vector<CargoAduana>& cargos, const EntradaTotalesImportacion& en);

// True when some line has a unit price above 0 (the document then stores the general IVA rate).
bool validar_iva_importacion(const std::vector<RenglonCompra>& renglones);

// The header's IVA figures: the rate of "A" at the issue date when a line has a price; the
// reduced rate, base and IVA of the lines whose letter is neither "E" nor "A" and whose rate is
// below `tasa_apertura`. Reads the rates (iva table).
CifrasIvaCompra cifras_iva_importacion(const std::vector<RenglonCompra>& renglones, const QDate& fecha_emision,
                                       double tasa_apertura);

// The line's share of the customs charges: price × quantity × charges / merchandise, the
// merchandise being the lines' subtotal without the charges. Throws std::domain_error with a
// message for the user when charges exist and the line has no quantity or the lines add up to 0.
double cuota_aduana_importacion(double precio, double cantidad, double mercancia, double cargos);
// The landed unit cost: the price plus the line's share per unit (the price when no share).
double costo_unitario_importacion(double precio, double cantidad, double cuota);

// ---- the customs-charge array (traspaso().gastos_importacion)

// Rebuilds the array from the catalogue (serv_aduana, by sa_id) and the document's stored
// charges: a service the document has a row of carries the document key, its percentage and
// amount; the others the catalogue percentage, amount 0 and no key. No element carries an IVA
// letter or rate (the import stores none). One spare element at the end.
void cargar_arreglo_aduana(const QString& tipo, const QString& numero, const QString& proveedor);
// The array from the document's charges (each stamped with the key) and back: the charges of the
// array that carry the key (the form saves these).
void arreglo_desde_cargos(const std::vector<CargoAduana>& cargos, const QString& tipo, const QString& numero,
                          const QString& proveedor);
std::vector<CargoAduana> cargos_desde_arreglo(const QString& tipo, const QString& numero, const QString& proveedor);

// The customs dialog's amount of a service with a percentage: percentage × base / 100, the base
// being the document's taxable subtotal plus freight and insurance (`flete_seguro`) on rows 4
// and 5 (customs duties are charged on the insured value).
double monto_servicio_aduana(int fila, double porcentaje, double subtotal, double flete_seguro);

// ---- additional costs catalogue (serv_aduana)

// Saves an entry (id 0: a new one); returns its id. Errors reach the caller.
int guardar_gasto_adicional(int id, const QString& descripcion, double porcentaje, bool obligatorio, const QString& cuenta);
// Deletes an entry above the five the schema creates; false for those. Errors reach the caller
// (an entry the customs services of a document still use is refused).
bool eliminar_gasto_adicional(int id);

// ---- deleting an import purchase

struct ClaveCompra;
// What the form shows of the document when it is deleted: the checks read these, not the stored
// row.
struct VistaEliminacionImportacion {
    QDate fecha_declaracion;
    QString total;  // the total box's text, read as a number by the payments check
    QString status;
};
// The checks (rights, closings, a paid invoice, accounting; a total that is no number fails them
// with the conversion error's description), the question, then in one
// transaction: every stock movement of the document annulled again (stock and average cost
// follow), its lines, customs charges and header deleted, the documents applied to it released,
// the audit row under the form's caption. True when done; a refusal or failure has been shown.
bool eliminar_documento_importacion(const ClaveCompra& k, const VistaEliminacionImportacion& vista, const QString& nombre_proveedor,
                                    const QObject* formulario, QString* mensaje = nullptr);

}  // namespace morvel
