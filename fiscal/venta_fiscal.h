// The counter sale of fiscal-printer and distributor installations ("Ventas", FrmVtasD): the
// document as the form shows it, the checks and the save (through the sales writers, one
// transaction), the payment, the print dispatch (paper or fiscal printer), the stock posting,
// the loading of a stored document and the client of the header. Plain routines: the form reads
// its controls into a VentaFiscal and calls them.
#pragma once

#include "core/ui/tras_guardado.h"
#include "sales/guardar_venta.h"
#include "sales/pago_directo.h"
#include "sales/renglones_venta_fiscal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QObject;

namespace morvel {

struct CamposDocumentoVenta;

struct VentaFiscal {
    QString item_tipo;          // cmbtipodoc: code, blanks, automatic-numbering flag
    QString numero_texto;       // txtNrofact ("(Nuevo)" while new with automatic numbering)
    QString control_texto;      // txtnrocontrol
    bool cargado = false;       // a stored document is shown
    bool impreso = false;       // printed on the fiscal printer
    QString fiscal;             // lblFiscal
    QString status = QStringLiteral("PENDIENTE");
    QString cliente_tipo, cliente, nombre, direccion, comentarios;
    QDate fecha;
    int dias = 0;
    QVariant almacen;           // the chosen warehouse's id (Null: none chosen)
    bool almacen_primero = false;  // cmbAlmacen on its first entry
    int vendedor = -1, instalador = -1;
    bool modalidad_visible = false;
    int modalidad = 0;          // cmbModalidad
    double porcentaje_descuento = 0;
    double monto_descuento = 0;
    bool descuento_numerico = true;  // both discount boxes hold numbers
    int ret_iva = 0, ret_islr = 0, ret_islr2 = 0;
    double porc_ret_iva = 0, porc_ret_islr = 0, porc_ret_islr2 = 0;
    double total_islr2 = 0;     // the second ISLR withholding as stored (shown, never computed)
    double subtotal_guardado = 0, tiva_guardado = 0;  // a loaded document's stored base and IVA
    QDate fecha_iva, fecha_islr, fecha_islr2;
    QVariant comp_iva, comp_islr, comp_islr2;
    QVariant fecha_declaracion;
    QString tipo_doc_origen;
    int numero_origen = 0;
    double tasa_dolar = 0;
    bool familia_presupuesto = false;  // opened from the quotes (registry value NroP)
    std::vector<RenglonVentaFiscal> renglones;
    std::vector<int> renglones_eliminados;  // stored lines removed from the grid: deleted by the save

    QString tipo() const { return codigo_item_tipo_documento(item_tipo); }
    bool automatico() const { return numeracion_automatica_item(item_tipo); }
    int numero() const;         // txtNrofact as a whole number (0 for "(Nuevo)")
    // The lines that are stored: code and description filled, quantity and price not 0.
    std::vector<RenglonVentaFiscal> renglones_guardables() const;
};

// The totals of the document as the form shows them.
TotalesVentaFiscal totales_venta_fiscal(const VentaFiscal& v);

// ---- the client of the header
struct ClienteVentaFiscal {
    QString tipo, nombre, direccion;
    double descuento_maximo = 0;
    int nivel_precio = 1;
    int credito = 0;
    QVariant vendedor;  // id_trab (Null: none)
};
// The first client row with that code, whatever its type. False when none (or the code is empty).
bool leer_cliente_venta_fiscal(const QString& codigo, ClienteVentaFiscal& c);

// ---- line entry
struct ContextoRenglonFiscal {
    int almacen = 0;             // the chosen warehouse
    bool permite_negativo = false;  // company option `negativo`
    int nivel_precio = 1;        // the client's price level
    bool precio_por_factor = false;
    double tasa_dolar = 0;
    QDate fecha;                 // the document's date (IVA rates)
};
// Fills the line from the article `codigo` (code or bar code): description, unit, price, the
// article's discount, IVA letter and rate, the article's unit (the line's selling unit stays),
// type, and quantity 1 capped at the stock (also in the stock unit). False when there is no such
// article (the line is left as it was).
// `cambio_de_articulo` (the article picked again from the list on a filled line): the line's
// discount, its quantity in the stock unit and its detail (requisition, commission worker and
// rate, cost discount, dollar price) stay as they are.
bool llenar_renglon_articulo(RenglonVentaFiscal& r, const QString& codigo, const ContextoRenglonFiscal& c,
                             bool cambio_de_articulo = false);
// A quantity typed: capped at the stock, for a line not stored yet the price of the quantity's
// range in the article's price list (else the price it has), and the quantity in the article's
// own unit.
void cambiar_cantidad_renglon(RenglonVentaFiscal& r, const ContextoRenglonFiscal& c);
// The unit of the line's description chosen: its id as the selling unit, and the quantity in the
// article's unit.
void elegir_unidad_renglon(RenglonVentaFiscal& r);
// True when two lines carry the same non-empty code (exact comparison).
bool articulo_duplicado(const std::vector<RenglonVentaFiscal>& renglones);

// ---- taxes
// Decree 3.085: every line takes its letter's rate at the document date; under "Transferencia"
// (modality 1) letter A loses 5 points when `base` exceeds 2,000,000, else 3.
void aplicar_rebaja_decreto(VentaFiscal& v, double base);

// ---- the save
// What the checks leave for the writing.
struct RevisionVentaFiscal {
    double porcentaje_iva_general = 0;  // letter "A" at the date, lowered by the decree modality
    bool toma_pago = false;             // the type takes payment
    int numero = 0;                     // a shown or typed document's number (0: taken when saving)
    int numcontrol = 0;
};
// The checks before a save, in their order (each refusal shown, nothing written); the registry
// value of the family is stored on the way, and the "IVA B" question may turn letter A lines
// into B. `formulario` names the module of the audit rows.
bool revisar_venta_fiscal(VentaFiscal& v, RevisionVentaFiscal& r, const QObject* formulario = nullptr);
// The writing in one transaction through the sales writers: header (a new document of automatic
// numbering takes its number and control number inside the transaction), IGTF rows, lines,
// removed lines deleted. A failure rolls back and is shown. `antes_de_renglon` lets tests make a
// line fail.
ResultadoGuardarVenta escribir_venta_fiscal(VentaFiscal& v, const RevisionVentaFiscal& r,
                                            std::function<void(int)> antes_de_renglon = {});

// ---- loading a stored document
// Reads the document (header with its client, lines in line order, every one). False when no
// header (the lines are read anyway). Database errors reach the caller.
bool leer_venta_fiscal(const QString& tipo, const QString& numero, VentaFiscal& v);

// ---- printing
// The document's fields for its JSON (amounts formatted as the form shows them).
CamposDocumentoVenta campos_venta_fiscal(const VentaFiscal& v);
// Fills the shared JSON document of the sale (json_diccionario) and returns its text.
QString armar_json_documento(const VentaFiscal& v);
// The print dispatch: the JSON first; paper types post their stock silently and print on
// paper (FrmFactSp / FrmRpspto); fiscal-port types refuse a printed document and go to the
// fiscal print form (FrmImpFiscalLX from model 4; else FrmImpFiscal with action 1). Errors are
// shown.
void imprimir_venta_fiscal(const VentaFiscal& v);
// Reprints the fiscal number shown (FrmImpFiscal, action 4); nothing without one.
void reimprimir_venta_fiscal(const VentaFiscal& v);

// ---- stock
// Posts the document's stock movement: the checks in their order (each refusal shown), with
// `confirmar` the question and the warehouse test; with the first warehouse of the list each
// line keeps its own warehouse, with another one every line moves in that one. True when posted.
bool cargar_inventario_venta_fiscal(const VentaFiscal& v, bool confirmar);
// The same without the question, for a saved document a type that moves stock: a failure says
// the document stays saved, its stock registration was not done and where it can be done later.
ResultadoPaso inventariar_venta_fiscal_guardada(const VentaFiscal& v);

// ---- payment
// The payment of the shown document (direct payment with a fiscal printer, FrmPagos without one,
// the receivables form when nothing is owed). A document without a dollar rate takes the newest
// one into `v.tasa_dolar`.
PagoVentaResultado registrar_pago_venta_fiscal(VentaFiscal& v, double total_igtf);

// The whole counter road after a save: payment (paying types with status "PENDIENTE"), the
// print unless the cashier cancelled, the stock of a printed document. A step that fails says
// the document stays saved and what was not done, and the steps after it are not run.
void despues_de_guardar_venta_fiscal(VentaFiscal& v, const RevisionVentaFiscal& r, double total, double total_igtf);

}  // namespace morvel
