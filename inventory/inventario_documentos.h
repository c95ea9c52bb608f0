// Documents and stock: posting a sales or purchase document (and the surgery material of a sale)
// as stock movements, whether a document is already posted, and the quantities that later
// documents and movements have taken from orders, internal requests and requisitions.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

// How a purchase's lines are entered into stock (registrar_inventario_documento): at their
// landed cost in the article's unit (`no`), or as they are stored, either as entries whatever the
// series (`entradas`) or in the series' direction, a credit note's as exits (`segun_serie`).
enum class LineasGuardadas { no, entradas, segun_serie };

// Posts the stock of a document: one movement per warehouse of its lines of stock articles
// (kits expanded into their components), exits for a sale and entries for a purchase (turned
// over for a credit-note type, and again when `revertir`). A document already posted (and not
// `revertir`) is left alone.
//   tercero: a sale's client as its type letter, a blank and its code; a purchase's supplier code.
//   almacen_forzado: Null, or the warehouse every movement of a sale goes to.
// With `con_transaccion` the posting is its own transaction: on a failure it is rolled back, the
// warning box shows why and the result is false. Without it the posting writes in the caller's
// transaction and a failure reaches the caller as ErrorBD (RechazoInventario for a refusal),
// which must roll back. A line that would never count in stock is refused: a stock article
// without warehouse, or one whose warehouse has no location for sale (purchase: for purchase or
// production) when the line names none.
// With `registro_en_lote` (a purchase registered by the purchases browser's batch) every header is
// confirmed whatever the company's confirmation switch, and a warehouse that only lines of
// articles that are not stock articles use gets a header without lines.
// With `lineas` other than `no` (a purchase) each stock line enters as it is stored: its quantity
// at its price (no customs, freight, unit conversion or factor), as an entry whatever the series
// (`entradas`) or as an exit for a credit note's series (`segun_serie`).
// With `sin_devoluciones_cliente` (a sale) a client's return of its goods does not count as the
// sale's movement when the posting asks whether the sale is posted already.
bool registrar_inventario_documento(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                                    const QDate& fecha, bool revertir, bool con_transaccion, const QVariant& almacen_forzado = {},
                                    bool registro_en_lote = false, LineasGuardadas lineas = LineasGuardadas::no,
                                    bool sin_devoluciones_cliente = false);

// True when the document has a line of a stock article without warehouse (a sale: its lines,
// its surgery lines and the default warehouse of its kits' components; a purchase of supplier
// `codprov`: its lines). A failure shows the warning box and answers false.
bool hay_articulos_sin_almacen(const QString& tipo_doc, const QString& numero, const QString& codprov);

// While a batch runs (LoteMovimientos), reads in one statement which of these purchases
// (type, number, supplier) have a stock movement that is not annulled: posting one of the
// others later in the same transaction does not ask again. On MariaDB it also reads, for those
// others, what their posting reads of them (their figures, the warehouses of their stock lines
// and, for one warehouse, its lines), a statement each for many purchases, and their headers may
// wait with the batch's lines. Errors reach the caller.
struct CompraInventario {
    QString tipo_doc, numero, proveedor;
};
void leer_movimientos_compras(const std::vector<CompraInventario>& compras);
// The rows of these purchases as the columns `tipo`, `numero` and `proveedor` name their keys:
// for each type and supplier "(tipo = ? AND proveedor = ? AND numero IN (?, ...))", joined by
// OR, its values appended to `v`. The same rows as a condition per purchase joined by OR, which a
// server takes for a scan of the whole table once the purchases are many.
QString condicion_compras(const std::vector<CompraInventario>& compras, const QString& tipo, const QString& numero,
                          const QString& proveedor, QVariantList& v);
// The same reads on MariaDB of what posting these purchases reads of them, without asking which
// have a movement: for purchases whose movements the batch annuls in this transaction before it
// posts them again (each posting asks itself whether its purchase has one). Their headers may
// wait with the batch's lines: the caller reads movement headers only through the stock engine
// (LoteMovimientos::escribir_encabezados first). Nothing on SQLite. Errors reach the caller.
void leer_compras_a_registrar(const std::vector<CompraInventario>& compras);

// The comment of the stock entry of goods a client gives back from a sales document: the entry
// carries the document's type and number but is not the document's own stock movement.
inline constexpr const char* kComentarioDevolucionCliente = "Proceso Registrado por devolucion de clientes ";
// The condition that leaves such entries out of the movements of a sales document read from
// enc_mov_inv (`alias`: the table's alias in the query, empty for none): for a step that changes
// the sale's own movements, which must not take the return's entry for one of them.
QString sin_devolucion_cliente(const QString& alias = {});

// True when the document has a stock movement that is not annulled (a sale by client, type and
// number, a client's return of its goods counting too unless `sin_devoluciones_cliente`; a
// purchase by supplier, type and number compared as text). A failure shows the warning box and
// answers false.
bool documento_ya_inventariado(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                               bool sin_devoluciones_cliente = false);

// Posts the exits of the surgery lines (ren_cir) of a sales document, one movement per
// warehouse, and says "Proceso Completado con Éxito!!". Transaction and failures as
// registrar_inventario_documento. `almacen` (Null: each line's own) is the warehouse every
// movement goes to.
bool registrar_inventario_cirugia(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                                  const QDate& fecha, bool revertir, bool con_transaccion, const QVariant& almacen,
                                  const QString& comentario);

// Date ("DD/MM/YYYY") of the latest document made from the quote or order; "N/A" when none or on
// a failure (after the warning box).
QString fecha_ultima_factura_presupuesto(const QString& tipo, const QVariant& numero);
// How much of the article later documents have taken from the document in
// traspaso().documento_tipo / documento_numero (a purchase order also by documento_proveedor).
double cantidad_procesada_pedido(const QString& codigo, bool es_venta);
// The same figure for the article of every line of the document `tipo`/`numero` (of `proveedor`
// for a purchase), in one read, by the line's id_renglon; a line whose article nothing took is
// missing.
QHash<qlonglong, double> cantidades_procesadas_renglones(bool es_venta, const QString& tipo, const QVariant& numero,
                                                         const QString& proveedor = QString());
// The two index probes cantidades_procesadas_renglones makes of a sale first: an expression of
// one value, 1 when some document is linked to the one handed over (traspaso()), else 0, to be
// read within another statement; appends its values. And the read it then makes, when it is 1.
QString consulta_documentos_enlazados_venta(QVariantList& valores);
QHash<qlonglong, double> cantidades_procesadas_renglones_enlazados(const QString& tipo, const QVariant& numero);
// How much of an internal request stock movements have served (every article when empty).
double cantidad_despachada_solicitud(const QString& codigo, int id_solicitud);
// How much of a requisition purchase documents have bought (every article when empty).
double cantidad_comprada_requisicion(const QString& codigo, int id_requisicion);

// After leer_compras_a_registrar, in the same transaction: these purchases are taken by their
// postings as having no stock movement not annulled, without asking, for a batch that annuls
// every movement of each (all of them read in this transaction) before posting it and posts no
// other purchase the database could take for one of them. False when it cannot be recorded (no
// batch, another transaction, SQLite): each posting then asks.
bool compras_sin_movimiento_al_registrar(const std::vector<CompraInventario>& compras);

}  // namespace morvel
