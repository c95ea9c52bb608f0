// Credit and debit notes against a sales or a purchase document: the note's lines and totals
// (document discount, decree-reduced IVA rate, forced rate), the copy of the source's lines, and
// the registration of a note as a sales document (encventa/renventa) or a purchase document
// (enccompra/rencompra), linked to its source. Also the discount credit note of a sales
// document. Plain values in, plain values out: the note forms (FrmGenNC, FrmGNCD) stay thin.
//
// A credit note carries negative quantities and amounts, a debit note positive ones.
#pragma once

#include "sales/documento_venta.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Recordset;

// One row of the note's grid (GridCompras of FrmGenNC), columns 1 to 17.
struct RenglonNota {
    QString codigo;          // 1
    QString descripcion;     // 2
    QString almacen;         // 3: warehouse description
    QString centro_costo;    // 4: cost-centre description
    double cantidad = 0;     // 5: signed
    double precio = 0;       // 6
    double descuento = 0;    // 7: percent
    QString tipo_iva;        // 8
    double total = 0;        // 9: line amount with IVA
    QVariant ubicacion;      // 10
    QVariant cod_uni;        // 11
    QVariant cod_aux;        // 12
    double cant_alm = 0;     // 13
    QString lote;            // 14
    QVariant vencimiento;    // 15
    int alerta = 0;          // 16
    double dolar = 0;        // 17
};

// The IVA rate of a note line: the letter's rate, lowered by the decree (letter "A" paid by
// transfer: 3 points up to a base of 2,000,000, 5 above), then the forced rate (above 0) in
// place of the reduced one.
double tasa_renglon_nota(const QString& letra, double tasa_letra, int modalidad, double base, bool base_numerica,
                         double tasa_forzada);

// Column 9 from columns 5 to 7 at the rate: (1 - d/100) × price × quantity × (1 + rate/100),
// rounded to 0 decimals with exact prices, else to 2.
double total_renglon_nota(const RenglonNota& r, double tasa, bool precios_exactos);

// What the totals read besides the lines.
struct EntradaTotalesNota {
    double porcentaje_descuento = 0;  // txtpdcto, signed
    double monto_descuento = 0;       // a discount amount loaded from the source (used when no percentage)
    bool precios_exactos = false;     // empresa_lista
    int decimales_empresa = 2;        // empresa_decimales
    int modalidad = 0;                // cmbModalidad: 0 "(Seleccione)", 1 "Transferencia", 2 "Efectivo ó Cheques"
    double base_anterior = 0;         // txtSubtotal before the pass (decree rule)
    bool base_anterior_numerica = false;
    double tasa_forzada = 0;          // 7 from "Generar al 7%"
    double porc_ret_iva = 0;          // txtporcIVA
    double porc_ret_islr = 0;         // txtporcISLR
};

// The boxes of the totals panel.
struct TotalesNota {
    double subtotal_bruto = 0;  // txtSubtotalI: sum of the lines' net amounts
    double descuento = 0;       // txtDescuento
    double base = 0;            // txtSubtotal: taxable base after the discount
    double exento = 0;          // txtexcento
    double iva = 0;             // txtIva
    double total = 0;           // txtTotal
    double retencion_iva = 0;   // txtTotalIVA
    double retencion_islr = 0;  // txtTotalISLR
};

// The totals of the note. The document discount counts once: by its percentage when one is
// given (the amount then follows from it), else by the loaded amount. After a discount the IVA
// is each rate's discounted base times that rate.
TotalesNota calcular_totales_nota(const std::vector<RenglonNota>& renglones, const EntradaTotalesNota& e, TasasIva& tasas);

// The totals read column 9 as it stands; only this rewrites it, for every line at its rate
// (decree and forced rate), and gives the totals at the same rates. Leaving a cell rewrites its
// own line at the plain rate of its letter (total_renglon_nota).
TotalesNota recalcular_iva_reducido(std::vector<RenglonNota>& renglones, const EntradaTotalesNota& e, TasasIva& tasas);

// A row filled from the article `codigo`: description, letter, price, quantity the note's sign
// (-1 credit, 1 debit), no discount, column 9 at the letter's rate today, not rounded (leaving a
// cell of the row rounds it at the issue date's rate). False when there is no such article (the
// row is left as it was).
bool llenar_renglon_articulo(const QString& codigo, int signo, RenglonNota& r);

// The empty rows a registration drops: rows after the first without an article code (the first
// stays even when empty).
bool es_renglon_nota_vacio(size_t indice, const QString& codigo);

// ---- the source copied into the note

struct OrigenNota {
    bool encontrado = false;
    double monto_descuento = 0;       // sign × descuento
    double porcentaje_descuento = 0;  // sign × porc_dcto (sales); 0 for a purchase
    int ret_iva = 0, ret_islr = 0, ret_islr2 = 0;
    double porc_ret_iva = 0, porc_ret_islr = 0, porc_ret_islr2 = 0;
    double total_islr2 = 0;           // the second ISLR amount shown as loaded
    double subtotal = 0, exento = 0, iva = 0, total = 0;  // the source's header figures, as stored
    int modalidad = 0;                // var_iva
    std::vector<RenglonNota> renglones;
};

// The source's discount, withholdings, modality and lines, with quantities signed for the note
// (signo -1 credit, 1 debit). Warehouse and cost centre come as their descriptions.
OrigenNota llenar_grid_ventas(const QString& tipo, const QString& numero, int signo, bool precios_exactos);
OrigenNota llenar_grid_compras(const QString& tipo, const QString& numero, const QString& proveedor, int signo);

// The maximum discount percentage of the client of a sales source (clientes.descuento); 0 when
// the client has none or the source is not found, which leaves any discount free.
double descuento_maximo_nota(const QString& tipo, const QString& numero);

// ---- registration

// Everything the note form hands to the registration.
struct DatosNota {
    bool credito = true;              // nota_credito_devolucion
    QString origen_tipo, origen_numero, origen_proveedor;  // the source (supplier on the purchase side)
    QString tipo_doc;                 // cmbtipodoc
    bool automatica = false;          // numeracion_automatica
    QString numero_texto;             // txtNrofact
    QString nro_control_texto;        // txtnrocontrol
    QDate fecha, vence, declaracion;  // DTPFecha, DTPVence, DTPDeclaracion
    QDate fecha_iva, fecha_islr, fecha_islr2;
    int modalidad = 0;
    double tasa_forzada = 0;
    int ret_iva = 0, ret_islr = 0, ret_islr2 = 0;
    double porc_ret_iva = 0, porc_ret_islr = 0, porc_ret_islr2 = 0;
    bool islr_elegido = false;        // cmbISLR shows a concept
    double porcentaje_descuento = 0;  // txtpdcto
    TotalesNota totales;
    std::vector<RenglonNota> renglones;
    double porcentaje_iva_general = 0;  // purchase header rate before the decree
};

struct ResultadoNota {
    bool registrada = false;
    QString tipo_doc;
    QString numero;        // the note's number as stored (a failed discount note of an automatic
    int numcontrol = 0;    // series: the number and control number it took, which the form shows)
    QString clave_cliente; // sales: type letter, blank, code
    int codven = 0;        // the source's external seller code
    QString estado_origen; // "CANCELADO" or "PENDIENTE"
    QString mensaje;       // why nothing was written
    bool rechazo = false;  // the save's own refusal (a plain warning), not a failure
};

// The IVA rate a line is stored with (the same rule as the totals).
double tasa_registro_nota(const DatosNota& n, const QString& letra, TasasIva& tasas);

// Writes the note as a sales document in one transaction: number and control number (automatic
// series: taken inside it, never twice), header, seller code, lines, and the source's link and
// status from its balance. A typed number already used in the series, or a source no longer
// found, writes nothing. No box is shown.
ResultadoNota registrar_nota_venta(const DatosNota& n);

// The same as a purchase document of the source's supplier: credit note "CANCELADO", debit note
// "PENDIENTE"; a credit note also links the source and sets its status from its balance. An
// automatic series takes the next purchase number of the series.
ResultadoNota registrar_nota_compra(const DatosNota& n);

// ---- the discount credit note (FrmGNCD)

struct DatosNotaDescuento {
    QString origen_tipo, origen_numero;  // the noted sales document
    QString tipo_doc;
    bool automatica = false;
    QString numero_texto, nro_control_texto;
    QDate fecha, vence;
    QString observacion;
    QString articulo, motivo, tipo_iva;  // discount article, motive text, its letter
    double subtotal = 0;                 // positive, as the user sees it
    double iva = 0, total = 0;           // negative, as shown
};

// The note's IVA (negative) and total from the subtotal at the letter's rate, as the form shows
// them (rounded to the amount mask's decimals).
struct TotalesNotaDescuento {
    double iva = 0, total = 0;
};
TotalesNotaDescuento calcular_totales_nota_descuento(double subtotal, double tasa, int decimales = 2);

// Writes the discount note in one transaction (header, seller code, one line, the noted
// document's link and status by its balance).
ResultadoNota registrar_nota_descuento(const DatosNotaDescuento& n);

// The header values a sales document made from another copies from the source's encventa row:
// client, address, cash flag, rate, fiscal machine, contract, sellers (`sin_persona` for one the
// source has none of), doctor and patient.
void copiar_cabecera_origen(const Recordset& rs, EncabezadoVenta& e, int sin_persona);

// The date checks of a note, conversion or approval before its confirmation, in their order:
// the administrative closings of `fecha`; with `vence` valid, a due date before it; with a
// fiscal `serie`, a sales document of `tipo_posterior` dated after it. Shows the refusal and
// answers false.
bool validar_fechas_documento(const QDate& fecha, const QDate& vence = {}, const QString& serie = {},
                              const QString& tipo_posterior = {});

// Balance of a sales document counting its notes: (debt + debit notes) − (collected − credit notes).
double saldo_documento_con_notas(const QString& tipo, int numero);

// The steps that follow a registered note (stock, the client's advance) run after its own unit
// of work. When one fails the note stays registered: the box says so with the step and the
// error, and the caller shows no success message.
void avisar_paso_fallido_nota(const ResultadoNota& r, const QString& paso, const QString& error);
// The advance step of a sales note against the document `origen_tipo` `origen_numero`
// (generar_anticipo_nota_credito for the note's client). False after a failure, shown as above.
bool anticipo_tras_nota(const ResultadoNota& r, const QString& origen_tipo, const QString& origen_numero);

}  // namespace morvel
