// Document-type flags, descriptions and the document-type lists offered to the user.
// Flags of tipo_doc hold -1 (set) or 0; the existence tests compare with -1 exactly, the
// value reads take any non-zero value as set.
#pragma once

#include <QString>

class QComboBox;

namespace morvel {

class Conexion;

// ---- existence tests (false for a code without a row; database errors reach the caller)
bool es_tipo_doc_nota_entrega(const QString& tipo);
bool es_tipo_doc_orden_produccion(const QString& tipo);
bool es_tipo_doc_fiscal_no_nota(const QString& tipo);
bool es_tipo_doc_control_independiente(const QString& tipo);
bool es_tipo_doc_nota_credito(const QString& tipo);
bool es_tipo_doc_nota_debito(const QString& tipo);
bool es_tipo_doc_no_venta(const QString& tipo);

// ---- value reads (0/false for a code without a row)
bool tipo_doc_automatico(const QString& tipo);        // errors reach the caller
bool tipo_doc_mueve_inventario(const QString& tipo);  // the others show the warning box and give 0
short permite_pago_tipo_doc(const QString& tipo);
short es_tipo_doc_interno(const QString& tipo);
bool es_tipo_doc_fiscal(const QString& tipo);
short maximo_lineas_tipo_doc(const QString& tipo);
bool usa_ultimo_costo_tipo_doc(const QString& tipo);

// The form that shows a sales document: "FrmVtasD" (the fiscal-printer sales form) when the
// company works in distributor mode or with a fiscal printer, else "FrmVentas". Every opener of
// a sales document asks this.
QString formulario_documento_venta();

// "FI" fiscal, else "NE" delivery note, else "PS"; empty text on failure.
QString clase_tipo_documento(const QString& tipo);
// IVA account: lado 1 sales, 2 purchases, any other the non-deductible purchase account.
QString cuenta_iva_tipo_doc(const QString& tipo, int lado);
QString cuenta_iva_tipo_doc(Conexion& c, const QString& tipo, int lado);
// Whether a saved document has a line of a stocked article (a supplier code marks a purchase).
bool tiene_articulos_inventario_documento(const QString& tipo, const QString& numero, const QString& proveedor);
// td_desc of the type (of traspaso().documento_tipo when empty); "Presupuesto" when not found.
QString descripcion_tipo_documento(const QString& tipo);
// Whether traspaso().documento_tipo has a user print layout.
bool existe_formato_personalizado();

// ---- document-type lists. `lado` is -1 for the sales side, 0 for purchases; flags -1 or 0.
// Without `por_sede` the user's branch does not narrow the list (the types of another company of
// the group, whose branches are its own). The sales side adds the sales delivery-note types; with
// `notas_entrega_ambos_lados` it adds those of either side (the series of another company of the
// group).
void cargar_tipos_doc_vendedor(QComboBox* combo, short lado, short solo_nc, short solo_nd, short no_fiscal_impresora,
                               short solo_fiscal, short item_vacio, short solo_no_fiscal, short solo_inventario,
                               short sin_notas_entrega, bool por_sede = true, bool notas_entrega_ambos_lados = false);
void cargar_tipos_doc_vendedor_automatico(QComboBox* combo, short lado, short solo_nc, short solo_nd, short no_fiscal_impresora,
                                          short solo_fiscal, short item_vacio);
void cargar_tipos_doc_vendedor_fiscales_sin_notas(QComboBox* combo, short lado, short item_vacio, short solo_codigo);
void cargar_tipos_doc_vendedor_entregas(QComboBox* combo, short lado, short item_vacio, short solo_codigo);
void cargar_tipos_doc_vendedor_fiscales(QComboBox* combo, short lado, short item_vacio, short solo_codigo);
void cargar_tipos_doc_vendedor_no_fiscales(QComboBox* combo, short lado, short item_vacio, short solo_codigo);
void cargar_tipos_documento_pago(QComboBox* combo, short lado, short pago);
void cargar_tipos_documento_todos(short lado, QComboBox* combo);

}  // namespace morvel
