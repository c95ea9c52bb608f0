// The document actions of the sales form: the drop-down menu of its "Avanzado." button and
// the actions it runs on the document shown (activation, status changes, conversions,
// approval and warehouse order, credit and debit notes, bank reversal, municipal taxes, dollar
// prices, special payment, return by client, vehicle certificate, work order). Every action is
// a plain function of the document shown; the form applies the outcome.
#pragma once

#include "core/ui/formularios.h"
#include "sales/documento_mostrado.h"

#include <QList>
#include <QString>
#include <vector>

class QMenu;
class QWidget;

namespace morvel {

struct EntradaMenuVenta {
    QString texto;
    QString clave;
};
// The 22 entries of the menu, in menu order.
const QList<EntradaMenuVenta>& entradas_menu_acciones_venta();
// The menu itself: one action per entry, its text the entry's text, its objectName the key.
QMenu* crear_menu_acciones_venta(QWidget* padre);

// Runs the entry whose text is `texto` (a text that matches none does nothing). The dispatcher
// writes documento_tipo, documento_numero and documento_proveedor first; an error of an action
// shows the warning box with its description. `renglones` are the rows of the lines grid, which
// the dollar-price update, the stock check of the warehouse order and the special payment read.
ResultadoAccion ejecutar_accion_menu_venta(const QString& texto, const DocumentoMostrado& d,
                                           const std::vector<RenglonMostrado>& renglones = {});

// ---- actions of the menu
// "Activar": an annulled invoice back to "PENDIENTE" after its question; the form is then
// returned to its idle state and "Proceso realizado con Éxito!!" shown (ResultadoAccion::informacion).
ResultadoAccion activar_documento_anulado(const DocumentoMostrado& d);
// "Procesar Documento" ("PROCESADO") and "Por Enterar" ("POR ENTERAR"): only a "PENDIENTE"
// document changes; the message says whether it did.
ResultadoAccion cambiar_estado_documento_venta(const DocumentoMostrado& d, const QString& nuevo_estado);
ResultadoAccion abrir_impuestos_municipales(const DocumentoMostrado& d);
// The dollar-rate form, then (company `factor` switch, after a question) the price update.
ResultadoAccion actualizar_dolar_venta(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones,
                                       std::vector<double>* precios, QString* dolar);
// The price of every line at the issue date (list price 1 of the client, then the quantity
// bracket), and the dated dollar rate formatted for txtDolar.
std::vector<double> actualizar_precios_dolar(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones,
                                             QString* dolar);
// Σ q × d − q × d × p / 100 over the lines (dollar amount net of line discounts).
double total_dolares_renglones(const std::vector<RenglonMostrado>& renglones);
ResultadoAccion registrar_abono_especial(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones);
ResultadoAccion abrir_devolucion_cliente(const DocumentoMostrado& d);
ResultadoAccion abrir_certificado_venta(const DocumentoMostrado& d);
ResultadoAccion registrar_orden_trabajo_venta(const DocumentoMostrado& d);
ResultadoAccion abrir_descuento_comision(const DocumentoMostrado& d);

// ---- conversion, approval and warehouse order
enum class Conversion { NotaEntrega, Factura, FacturaCorporativa };
ResultadoAccion convertir_documento_venta(const DocumentoMostrado& d, Conversion clase);  // Nota_de_Entrega, Cerrar_Documento, Cerrar_Documento_ME
ResultadoAccion aprobar_documento_venta(const DocumentoMostrado& d);                       // Aprobar
ResultadoAccion pedido_almacen(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones);  // pedido
ResultadoAccion procesar_documento(const DocumentoMostrado& d);
// The lines without enough stock: "code existencia (stock)," and a line break each; empty when
// every line has enough.
QString validar_existencia_renglones(const std::vector<RenglonMostrado>& renglones);

// ---- credit and debit notes
enum class Nota { CreditoDevolucion, CreditoDescuento, Debito };
ResultadoAccion generar_nota_venta(const DocumentoMostrado& d, Nota clase);  // Generar_NC, Generar_NCD, Generar_ND

// ---- bank reversal
ResultadoAccion registrar_reverso_banco(const DocumentoMostrado& d);

}  // namespace morvel
