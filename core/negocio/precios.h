// Sale prices of an article for a client (by price list, classification, quantity bracket,
// batch and cost-plus rule), last prices, discounts and commission rates.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morvel {

class Recordset;

// The unit sale price (traspaso().modo_venta: sales side when not 0, else the newest purchase
// cost with its customs share). With the company's sales-factor switch on the price comes from
// the article's factor: without a fiscal printer, the dollar rate at the date × factor × the
// average cost; with one, the newest dollar rate × factor. A batch sale price (batch switch on)
// and, on the sales side, the cost-plus rule (option pro_apv) replace it. A failure (a Null price,
// factor, cost or percentage, a failed read) gives the result reached so far, silently: 0 in the
// first step, the cost when only the percentages fail; a lost connection or a lock conflict
// reaches the caller.
double precio_venta_articulo_lista(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento,
                                   const QDate& fecha, quint8 lista, const QString& tipo_cliente,
                                   const QString& codigo_cliente);
// precio_venta_articulo_lista of the rows of a listing (at one date, list and client), each price
// the one the single call gives for that article: on the sales side
// what the rows share (the client's classification, the cost-plus option) is read once and the
// articles' prices of the codes given to `leer` by one statement for many of them; any other
// article, and every one on the purchase side, is priced by the single call.
class PreciosVentaLista {
public:
    PreciosVentaLista(const QDate& fecha, quint8 lista, const QString& tipo_cliente, const QString& codigo_cliente);
    // an article's precio to precio4, factor and pro_costo as read from a row, from column `desde`
    // (kColumnas, in that order)
    struct FilaPrecio {
        QVariant precios[4], factor, pro_costo;
        bool lote_leido = false;  // its batch prices read with the others' (the batch switch off)
        FilaPrecio() = default;
        FilaPrecio(const Recordset& rs, int desde);
    };
    // The article columns a FilaPrecio is read from, for a caller that selects them with its rows.
    static const QString kColumnas;
    // `leidas`, when given, holds the rows of the codes that the caller's own read of the articles
    // gave (keyed by the code as the database gave it back): those are not read again.
    void leer(const QStringList& articulos, const QHash<QString, FilaPrecio>* leidas = nullptr);
    double precio(const QString& articulo, int almacen, const QString& lote, const QString& vencimiento);

private:
    QDate fecha_;
    quint8 lista_;
    QString tipo_cliente_, codigo_cliente_;
    bool comunes_ = false;  // the classification and the option read
    double clasificacion_ = 0;
    bool costo_mas_ = false;
    QHash<QString, FilaPrecio> filas_;
};
// Sets the side that precio_venta_articulo_lista reads (traspaso().modo_venta: -1 sales, 0
// purchases) for the life of the object and gives back the side it found.
class LadoPrecios {
public:
    explicit LadoPrecios(bool venta);
    ~LadoPrecios();
    LadoPrecios(const LadoPrecios&) = delete;
    LadoPrecios& operator=(const LadoPrecios&) = delete;

private:
    short antes_;
};
// The sale price under the company's sales-factor switch (empresa_factor): with it off, the list
// price; with it on, without a fiscal printer the dollar rate valid at the date × the article's
// factor × its average cost, with one the newest dollar rate × the factor. The list price and the
// amounts the rule uses are read: a Null one raises ErrorBD when `nulo_es_falla`, else counts as 0.
double precio_regla_factor(const QVariant& precio, const QVariant& factor, const QVariant& pro_costo, const QDate& fecha,
                           bool nulo_es_falla);
// The classification price of the client when not 0 (returned as read, Null included), else the
// article's list price (precio for list 1 or any number outside 2 to 4). Errors reach the caller.
QVariant precio_cliente_clasificacion(const QString& articulo, short lista, const QString& tipo_cliente,
                                      const QString& codigo_cliente);
// The price of the quantity bracket holding `cantidad`, else `por_defecto`; with 2 decimals
// the bracket price is cut to two decimals after rounding to three. A failure (a Null bracket
// price, a failed read) gives `por_defecto`, silently; a lost connection or a lock conflict
// reaches the caller.
double buscar_precio_por_cantidad(const QString& articulo, double cantidad, double por_defecto);
// Last price of the article in the client's fiscal sales documents; 0 when none. A failure
// shows the warning box and gives 0.
double ultimo_precio_venta_cliente(const QString& articulo, const QString& tipo_cliente, const QString& codigo_cliente);
// Last purchase price of the article (issued up to `fecha` when valid).
double ultimo_precio_compra(const QString& articulo, const QDate& fecha = {});
// Whether the article admits the document's general discount (false when it does not exist;
// a failure shows the warning box).
bool articulo_con_descuento(const QString& articulo);
// The client's discount percentage; 0 when it does not exist. Errors reach the caller.
double buscar_descuento_cliente(const QString& tipo_cliente, const QString& codigo_cliente);
// Commission rate of the newest period of the type started up to the date: the study rate for
// kind 0, the consultation rate otherwise; type 1 always gives 100. A failure shows the
// warning box and gives 0.
double porcentaje_comision_vigente(short tipo, const QDate& fecha, short clase);
// Commission percentage of the article (first cppv row); 0 when none. Errors reach the caller.
double comision_por_producto(const QString& articulo);
// Stores the worker's commission. Errors reach the caller.
void actualizar_comision_trabajador(int id_trabajador, double valor);

}  // namespace morvel
