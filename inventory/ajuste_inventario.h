// The physical count ("Ajuste de Inventario"): the articles with the stock the system holds, the
// quantities counted (typed or read from a count file) and the posting of the differences, as
// one entry and one exit stock movement (movements mode) or as an adjustment purchase document
// and an adjustment sales document (documents mode, where stock is reckoned from documents).
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace morvel {

// One article of the count.
struct FilaAjuste {
    QString codigo;
    QString descripcion;
    double entradas = 0;
    double salidas = 0;     // negative in the movements mode, positive in the documents mode
    double existencia = 0;  // the system stock, then the quantity counted
    double ajuste = 0;      // existencia - (entradas - |salidas|)
    QString tipo_iva;       // documents mode
    double precio = 0;      // the article's price (documents) or average entry cost today (movements)
    double costo_importado = 0;  // the unit cost a count file gave (0: none)
    double sistema() const;      // entradas - |salidas|
    void recalcular();           // ajuste from existencia
};

// Which articles are listed.
struct FiltroAjuste {
    QDate fecha;              // movements counted up to this day (movements mode)
    int almacen = 0;          // movements of this warehouse only (0: all)
    QString articulo;         // one article (empty: all)
    int presentacion = 0;     // cod_pre (0: all)
    QString grupo;            // gruart (empty: all)
    int clasificacion = 0;    // cla_id (0: all)
    int clasificacion2 = 0;   // cla_id2 (0: all)
    QString marca;            // marca (empty: all)
    bool solo_negativos = false;         // only articles whose exits exceed their entries
    bool incluir_sin_movimientos = false;  // every article (wins over solo_negativos)
};

// Movements mode: the active stock articles narrowed by the filter, with their confirmed entries
// and exits up to the date (warehouses of kind 2 and lines without location left out), the
// description followed by " / " and the unit's name, and the average entry cost as of `hoy`.
// The sums are two grouped queries, not one per article. Errors reach the caller.
std::vector<FilaAjuste> cargar_ajuste_movimientos(const FiltroAjuste& f, const QDate& hoy);
// The same, each listed article handed to `cada` as it is read (a read that fails part way has
// handed on the articles before the failure, which it then throws).
void cargar_ajuste_movimientos(const FiltroAjuste& f, const QDate& hoy, const std::function<void(const FilaAjuste&)>& cada);

// Documents mode: every article (narrowed by group and article only) with the quantities of the
// stock-moving purchase and sales lines of documents not annulled, whatever their date and
// warehouse; a credit note's lines take back what its kind of document adds.
std::vector<FilaAjuste> cargar_ajuste_documentos(const FiltroAjuste& f);
// The same, each article handed to `cada` as it is read (as cargar_ajuste_movimientos).
void cargar_ajuste_documentos(const FiltroAjuste& f, const std::function<void(const FilaAjuste&)>& cada);

// A count file: one line per article, "code;quantity;cost" (regional numbers, fields past the
// third ignored). Each line gives a row, in file order, with the article's entries and exits in
// the warehouse up to the date, its description (empty for a code that is no article), its
// average entry cost as of `hoy`, the quantity counted and the cost; a code given on two lines
// gives two rows; a file without data lines gives no row. The file is read whole first: a line
// without its three fields (a blank one too, the last ones included), an empty code or a number
// that does not read gives the error naming the line and field, and no row.
struct ImportacionConteo {
    std::vector<FilaAjuste> filas;
    QString error;  // empty when the whole file was read
};
ImportacionConteo importar_conteo(const QString& ruta, bool con_titulo, int almacen, const QDate& fecha, const QDate& hoy);

// Posting in the movements mode: the positive adjustments become one confirmed entry movement
// and the negative ones one confirmed exit movement, in the warehouse and location, dated on the
// date, with the worker as responsible ("Ajuste de Inventario"). Entries are valued at the
// imported cost when above 0, else at the article's average entry cost as of `hoy`; exits always
// at that average. Both movements are one transaction: a failure leaves nothing and reaches the
// caller. Returns the numbers of the movements written (0: none).
struct AjustePosteado {
    int entrada = 0;
    int salida = 0;
};
AjustePosteado procesar_ajuste_movimientos(const std::vector<FilaAjuste>& filas, int trabajador, int almacen,
                                           const QString& ubicacion, const QDate& fecha, const QDate& hoy);

// Posting in the documents mode.
struct DocumentosAjuste {
    QString tipo_compra;  // purchase document type (positive adjustments)
    QString proveedor;    // codprov
    QString proveedor_tipo, proveedor_codigo, proveedor_direccion;
    QString tipo_venta;   // sales document type (negative adjustments)
    QString cliente_tipo, cliente;
    QString cliente_direccion;
    QDate fecha;          // today
};
struct DocumentosPosteados {
    QString compra;  // numbers written (empty: none)
    QString venta;
    QString fallo_compra;  // the failure of each side (empty: none)
    QString fallo_venta;
};
// The purchase document (header, lines of the positive adjustments, totals) and then the sales
// document (through the sales writer, lines of the negative adjustments, IVA of each line at its
// own rate), each in a transaction of its own: a failing sales side leaves the purchase document
// stored, and a failing side does not stop the other. Each number is taken under the lock of its
// document type, so two workstations never take the same one. A side's failure is handed back.
DocumentosPosteados procesar_ajuste_documentos(const std::vector<FilaAjuste>& filas, const DocumentosAjuste& d);

// Recomputes and stores the totals of a purchase document from its lines (rate of letter "A"
// valid at the date as the general rate; lines of a lower rate go to the reduced figures).
void totalizar_compra_ajuste(const QString& tipo_doc, const QString& numero, const QString& codprov, const QDate& fecha);

// The sales side of the documents posting, installed by the sales library (it owns the sales
// writer): writes the sales document of the negative adjustments inside the caller's transaction
// and returns its number.
using EscritorVentaAjuste = std::function<QString(const std::vector<FilaAjuste>& filas, const DocumentosAjuste& d)>;
void instalar_venta_ajuste(EscritorVentaAjuste f);

}  // namespace morvel
