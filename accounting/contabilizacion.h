// The automatic posting engine: one journal entry (voucher) per chosen pending row of a module,
// its source rows stamped with the entry number so that they are not offered again.
//
// A module is a source registered by name ("Ventas", "Compras", ...): a lister that reads the
// pending rows of a month from the database, and one or more posting steps. A step takes some
// of the chosen rows (the withholding rows, the document rows) and builds each one's voucher:
// the sales and purchase steps from the stored records, read again by the row's key at posting
// time; the depreciation, stock, bank, payroll and contribution steps from what the row shows
// (its date, texts, accounts, listed amount), reading only the lines it covers. Every later writer of entries (the stock, bank,
// payroll and depreciation postings, the IVA summary, the fixed assets) registers its source
// here or calls contabilizar_filas / contabilizar_documento.
//
// Rules the engine keeps for every voucher:
// - numbering, header, lines and currency rows through the journal writer (accounting/diario.h);
// - the currency context (estado_monedas) set from the voucher itself before the header;
// - a voucher is written as its source figures make it, a difference between debits and
//   credits included; a purchase voucher takes a difference below 5 from its lines and is
//   refused with a larger one, with a message naming the document;
// - its main stamp is written only on a source row still unposted, inside the transaction, so a
//   stale list or a second workstation never posts a document twice (the run is refused);
// - a step runs in one transaction per voucher or one for the whole step, as it declares.
#pragma once

#include "accounting/diario.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;
class Recordset;

// The 20 columns of the posting list: "Serie", "Número", "Cliente / Proveedor / Producto",
// "Fecha", "Tipo", "Monto", "Banco/Caja", "cod_prov", "pag_cob", "cc_ret_islr", "islr_desc",
// "islr_total", "cc_ret_iva", "iva_desc", "iva_total", "ret_strndo", "cliente", "tipo_ctto",
// "nro_ctto", "numeroa".
inline constexpr int kColumnasPendientes = 20;
const QStringList& titulos_columnas_pendientes();

// One row of the posting list: what it shows, and the key its voucher is built from.
struct FilaPendiente {
    QStringList columnas;  // kColumnasPendientes texts
    QString clase;         // the builder's own kind ("DOC", "RET IVA", "MUN", ...)
    QVariantList clave;    // the source record's key
    int negrita = 0;       // 1: the row's text and its first six columns bold; 2: its text only
    QString columna(int i) const { return columnas.value(i); }
    bool retencion() const { return columnas.value(4).startsWith(QLatin1Char('*')); }
    // "Serie Número": the row's caption in progress and failure texts.
    QString rotulo() const { return columna(0) + QLatin1Char(' ') + columna(1); }
};
FilaPendiente nueva_fila_pendiente();

struct PeriodoContable {
    int mes = 0;   // 1..12; 0 lists nothing
    int anio = 0;
    bool agrupado_cuentas = false;  // "Agrupado por cuentas"
    QString banco;                  // bank modules: one bank or cash account (empty for all)
    int almacen = 0;                // "Almacenes": one warehouse (0 for all)
    bool notas_recepcion = false;   // "Almacenes": also the receiving notes
    bool salidas_almacen = false;   // "Almacenes": also the other movements of workers
    QDate desde() const { return mes >= 1 && mes <= 12 ? QDate(anio, mes, 1) : QDate(); }
    QDate hasta() const { return desde().isValid() ? desde().addMonths(1).addDays(-1) : QDate(); }
};

// A stamp: UPDATE <tabla> SET <columna> = number WHERE <condicion> AND <columna> IS NULL.
// A main stamp that finds no unposted row means that the source was posted meanwhile.
// `por_clave`: the condition is the row's whole key ("a = ? AND b = ?"), so that it names one row
// and no other stamp's; on MariaDB such main stamps of a run are written many to a statement.
struct SelloOrigen {
    QString tabla;
    QString columna;
    QString condicion;
    QVariantList valores;
    bool principal = false;
    bool por_clave = false;
};

struct ComprobanteContable {
    QString documento;  // names the source in messages ("FV 12 DE CLIENTE")
    QDate fecha;
    QString descripcion;
    QString modulo;     // as_modulo
    // What every line carries unless changed: document text and party.
    QString texto_documento;
    QString tipo;
    QString codigo;
    QString codprov;
    std::vector<RenglonAsiento> renglones;
    std::vector<SelloOrigen> sellos;
    // Currency context of the voucher (estado_monedas), always set from here.
    double mm_monto = 0;
    QString mm_tipo_doc;
    QString mm_numero;
    QString mm_proveedor;
    int mm_id_mov = 0;
    int mm_id_asiento = 0;
    int mm_id = 0;
    // Statements run after the lines, in the same transaction (a produced line's new price).
    std::vector<std::pair<QString, QVariantList>> sentencias;
    // Purchases: once the lines are composed, a difference below 5 (debits less credits, to five
    // decimals) is taken from the first debit / last credit line; a larger one stays as it is.
    bool ajustar_diferencia = false;

    // A line with the voucher's date, document text and party.
    RenglonAsiento& agregar(const QString& cuenta, const QString& descripcion, double debe, double haber);
    // A line on the debit side when `monto` is above 0, on the credit side (its size) when
    // below (or the other way round with `al_haber`); nothing for 0.
    void agregar_monto(const QString& cuenta, const QString& descripcion, double monto, bool al_haber);
};

// A refusal of a voucher with a message of its own (a missing account, a document gone or annulled).
// `paso` names what refused it: kPasoCuenta for a document's own account missing from the chart
// (a refusal the form shows without marking the row as an error), "asiento" for the rest.
inline constexpr char kPasoCuenta[] = "cuenta";
class ErrorContabilizacion : public std::runtime_error {
public:
    explicit ErrorContabilizacion(const QString& mensaje, const QString& paso = QStringLiteral("asiento"))
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), paso_(paso) {}
    QString mensaje() const { return mensaje_; }
    QString paso() const { return paso_; }
private:
    QString mensaje_, paso_;
};

struct PasoContable {
    std::function<bool(const FilaPendiente&)> toma;
    std::function<ComprobanteContable(Conexion&, const FilaPendiente&, const PeriodoContable&)> armar;
    bool transaccion_por_documento = false;
    // Optional: reads in a few statements, inside the unit of work, the records that `armar` will
    // read for the next rows (at most kFilasPorLectura), so that it reads none of its own for
    // them. What it keeps serves only the transaction it was read in (see lectura_vigente).
    std::function<void(Conexion&, const std::vector<const FilaPendiente*>&, const PeriodoContable&)> leer_lote;
};
inline constexpr std::size_t kFilasPorLectura = 500;
// True when records read at transaction `transaccion` may still be used on `c`.
bool lectura_vigente(const Conexion& c, quint64 transaccion);

struct FuenteContable {
    QString modulo;     // as the module combo shows it
    QString mm_modulo;  // the short name of the currency rows
    std::function<std::vector<FilaPendiente>(Conexion&, const PeriodoContable&, QStringList& avisos)> listar;
    std::vector<PasoContable> pasos;  // run in this order
};

void registrar_fuente_contable(const FuenteContable& fuente);
const FuenteContable* fuente_contable(const QString& modulo);
// Registers the sources of this library (sales, purchases and their withholdings).
void registrar_fuentes_contables();

// The pending rows of the module and month; a failing list step is reported in `avisos` and
// its rows are left out. Unknown module or month 0: nothing.
std::vector<FilaPendiente> listar_pendientes(Conexion& c, const QString& modulo, const PeriodoContable& p,
                                             QStringList& avisos);

struct FalloContable {
    QString rotulo;   // row caption: "Serie Número Cliente"
    QString paso;     // what failed ("asiento", "cuenta", ...)
    QString mensaje;
    QString sql;      // the statement, with its "?" (never values)
    QString fila;     // the row's own caption: "Serie Número"
    bool retencion = false;  // the row is a withholding ("*" kind)
};
struct ResultadoContabilizacion {
    QStringList numeros;     // entry numbers written
    int ya_contabilizados = 0;  // rows passed over: an earlier row of the run posted their source
    std::vector<FalloContable> fallos;
    bool ok() const { return fallos.empty(); }
};
using ProgresoContable = std::function<void(const FilaPendiente&)>;

// Posts the chosen rows of the module: every step in order over the rows it takes. A failure
// ends its step (the step's transaction, or the voucher's for a per-document step, rolls
// back); the next step still runs.
ResultadoContabilizacion contabilizar_filas(Conexion& c, const QString& modulo, const std::vector<FilaPendiente>& filas,
                                            const PeriodoContable& p, const ProgresoContable& progreso = {});
// Writes one voucher in the caller's transaction: numbering, stamps (false and nothing written
// when the main stamp finds the source posted already), a purchase's balance, header, lines. Throws
// ErrorContabilizacion / ErrorBD.
bool escribir_comprobante(Conexion& c, ComprobanteContable k, const QString& mm_modulo, QString* numero = nullptr);

// Posts one document of the module by its key, as the list would offer it in its month
// (sales and stock code post one document this way). Returns the result of the run.
ResultadoContabilizacion contabilizar_documento(Conexion& c, const QString& modulo, const QString& tipo,
                                                const QString& numero, const QString& proveedor = {});

// The four routines of the posting form for the rows of the list (ticked ones only).
ResultadoContabilizacion contabilizar_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);
ResultadoContabilizacion contabilizar_retenciones_ventas_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                             const PeriodoContable& p);
ResultadoContabilizacion contabilizar_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);
ResultadoContabilizacion contabilizar_retenciones_compras_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                              const PeriodoContable& p);

// True when the chart of accounts has exactly that code.
bool existe_cuenta_plan(Conexion& c, const QString& cuenta);
// While a run is in progress (ConsultasDelLote), reads at once, by the same comparison, whether
// the chart has each of `cuentas` not asked yet, so that existe_cuenta_plan answers them without
// a read of its own. Outside a run it does nothing. Errors reach the caller (ErrorBD).
void anticipar_cuentas_plan(Conexion& c, const QStringList& cuentas);

// A posting run or a list of pending rows reads each setting it needs once (the chart, the
// withholding concepts, the document types' accounts, the counterpart accounts): while one is in
// progress, `recordar_consulta` gives the texts read before under `clave`, or reads them with
// `leer` and keeps them. Outside a run it reads every time.
QStringList recordar_consulta(const QString& clave, const std::function<QStringList()>& leer);
// The same for a look-up of one text.
QString recordar_texto(const QString& clave, const std::function<QString()>& leer);
// Kept for as long as it lives (the outermost one; inner ones share it).
class ConsultasDelLote {
public:
    ConsultasDelLote();
    ~ConsultasDelLote();
    ConsultasDelLote(const ConsultasDelLote&) = delete;
    ConsultasDelLote& operator=(const ConsultasDelLote&) = delete;
private:
    bool propia_ = false;
};
// cuenta_iva_tipo_doc, buscar_cuenta_contrapartida and buscar_descripcion_cuenta_contable, read
// once per run.
QString cuenta_iva_del_lote(Conexion& c, const QString& tipo, int lado);
QString contrapartida_del_lote(Conexion& c, quint8 clase, const QString& clave);
QString descripcion_cuenta_del_lote(Conexion& c, const QString& cuenta);
// An amount of a hidden column of the list: its shortest form of 15 significant digits, with a
// decimal point ("1160", "2.5").
QString cifra_lista(double v);
// An amount as a list shows it in the company's amount mask, read back as a number.
double monto_en_lista(double v);
// A stored date or date-time value as a date.
QDate fecha_de(const QVariant& v);

// True when the journal has a line on the account for the document reference ("TD 123"),
// of that supplier when one is given.
bool validar_ret(Conexion& c, const QString& cuenta, const QString& referencia, const QString& proveedor);
// The warning that ends a pending-withholdings list at a withholding without its concept:
// "El documento FV 21 tiene ISLR sin concepto de retención".
QString aviso_retencion_sin_concepto(const QString& tipo, const QString& numero, const QString& clase);
// A withholding row of the list from a read row that holds "razonsocial" and "monto_ret": the
// document `tipo` `numero` in columns 0 and 1, the withholding's date and mark ("*RET IVA*"),
// its concept's account and description, and the partner in column 16.
FilaPendiente fila_retencion(const Recordset& rs, const QString& clase, const QVariantList& clave, const QString& tipo,
                             const QString& numero, const QDate& fecha, const QString& marca, const QString& cuenta,
                             const QString& descripcion, const QString& socio);
// A municipal withholding or tax of a document (imp_mun) as a voucher reads it, read from a row
// holding imp_id, imp_fecha, the concept's account in `columna_cuenta`, ret_descripcion and monto.
struct MunicipalDocumento {
    qlonglong id = 0;
    QDate fecha;
    QString cuenta;
    QString descripcion;
    double monto = 0;
};
MunicipalDocumento leer_municipal_documento(const Recordset& m, const QString& columna_cuenta);
// The municipal rows of one account and description, summed.
struct GrupoMunicipal {
    QString cuenta;
    QString descripcion;
    double monto = 0;
};
// The rows of `leidos` dated as `toma` accepts, grouped by account and description in their
// order into `grupos`, each stamped as posted by the voucher `k`; returns their total.
double agrupar_municipales(const std::vector<MunicipalDocumento>& leidos, const std::function<bool(const QDate&)>& toma,
                           std::vector<GrupoMunicipal>& grupos, ComprobanteContable& k);
// The failure of a withholding voucher whose concept's account is missing: the mark of the row
// and the menu entry to check, the ISLR one with `islr`, else the IVA one.
QString aviso_falta_cuenta_retencion(const QString& marca, bool islr);
// The lines of a withholding voucher: the partner's account with `texto_socio` and the
// concept's account with `texto_concepto`, each for `monto`, the concept's on the credit side
// with `concepto_al_haber` (the partner's then on the debit side, and the other way round); then
// the withholding's stamp.
void lineas_retencion(ComprobanteContable& k, const QString& cuenta_socio, const QString& texto_socio, const QString& cuenta_concepto,
                      const QString& texto_concepto, double monto, bool concepto_al_haber, const SelloOrigen& sello);
// The pending documents of a source in the period `p` (none without a start): the rows of
// `campos` (its SELECT and FROM over the documents `a`) whose date `columna_fecha` falls in the
// period, neither annulled nor posted, meeting `condicion` with `valores`, by date, type and
// number; then once what was paid or collected on each (`totales`), then each row made a row of
// the list by `fila` while the run's lookups are remembered.
std::vector<FilaPendiente> filas_documentos_pendientes(
    Conexion& c, const PeriodoContable& p, const QString& campos, const QString& columna_fecha, const QString& condicion,
    const QVariantList& valores, const std::function<QHash<QString, double>()>& totales,
    const std::function<FilaPendiente(const Recordset&, const QHash<QString, double>&)>& fila);
// Registers the source `modulo` whose list is its withholdings (`retenciones`), then its documents
// (`documentos`; a failing read of them leaves its message in the warnings and the withholdings
// listed). The withholding rows are posted by the step `retencion`, the rest by `documento`.
void registrar_fuente_retenciones_y_documentos(
    const QString& modulo, const std::function<std::vector<FilaPendiente>(Conexion&, const PeriodoContable&, QStringList&)>& retenciones,
    const std::function<std::vector<FilaPendiente>(Conexion&, const PeriodoContable&)>& documentos, PasoContable retencion,
    PasoContable documento);
// validar_ret of the withholding rows from `desde` on (account in column 6, reference "column 0
// column 1", the supplier the key's third value when `por_proveedor`), two hundred references a
// read: removes the rows that the journal has a line of. Rows without account stay.
void quitar_retenciones_en_diario(Conexion& c, std::vector<FilaPendiente>& filas, std::size_t desde, bool por_proveedor);

// The list builders of sales and purchases (in the order the form shows them).
std::vector<FilaPendiente> listar_ventas_pendientes_contabilizar(Conexion& c, const PeriodoContable& p);
std::vector<FilaPendiente> listar_retenciones_ventas_pendientes(Conexion& c, const PeriodoContable& p, QStringList& avisos);
std::vector<FilaPendiente> listar_compras_pendientes_contabilizar(Conexion& c, const PeriodoContable& p);
std::vector<FilaPendiente> listar_retenciones_compras_pendientes(Conexion& c, const PeriodoContable& p, QStringList& avisos);

// "Depreciación": the unposted depreciation instalments of the month, appended to `filas` in
// date order (a failing read throws ErrorBD, the rows read before it stay); and the posting of
// the chosen ones, one voucher each, all in one transaction.
void listar_depreciacion_pendiente(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_depreciacion_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                       const PeriodoContable& p);

// "Nóminas": one row per worker, payroll run and period start of the month's unposted payroll
// results (their net pay); and the posting of the chosen ones, one voucher each, all in one
// transaction.
void listar_nominas_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_nominas_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);

// "Conceptos Especiales": the unposted employer contributions whose period starts or ends in
// the month, one row each; and their posting, one voucher each, all in one transaction.
void listar_conceptos_especiales_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_conceptos_especiales_mes(Conexion& c, const std::vector<FilaPendiente>& filas,
                                                               const PeriodoContable& p);
// "Bancos Ingresos": the month's unposted receipts into bank and cash accounts (one row per
// receipt, kind "CR") and the unposted lines without document of cash-sale receipts (kind "CO"),
// in date order; and their posting, one voucher per row, all in one transaction.
void listar_ingresos_bancos_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_ingresos_bancos(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);
// The card commissions and ISLR deducted on a receipt: the negative sums per account of its
// lines without document (on the company's commission and ISLR accounts when any is set), as a
// positive amount. Errors reach the caller (a failed read is never taken for "no commission").
double restar_comisiones(Conexion& c, int id_mov);
// "Bancos Egresos": the month's unposted payments from bank and cash accounts that name no
// receiving account; and their posting, one voucher per movement, all in one transaction.
void listar_egresos_bancos_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_egresos_bancos(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);

// "Almacenes": the month's unposted stock movements (receiving notes on request, movements of
// clients, exits of workers, the other movements of workers on request, production entries),
// each movement once; and the posting of their cost, one voucher each, all in one transaction.
void listar_movimientos_almacen_pendientes(Conexion& c, const PeriodoContable& p, std::vector<FilaPendiente>& filas);
ResultadoContabilizacion contabilizar_almacenes_mes(Conexion& c, const std::vector<FilaPendiente>& filas, const PeriodoContable& p);

// The cost readjustment of the listed stock movements: one row of the walk of an article.
struct FilaReajuste {
    QDate fecha;
    QString documento;
    double cantidad = 0;     // signed: entries above 0
    double precio = 0;
    QString movimiento;      // "Entrada" / "Salida"
    double costo = 0;        // price x quantity on an entry
    double promedio_entrada = 0;
    int mid_id = 0;
    double existencia = 0;   // running stock after the row
    QString proveedor;
    double costo_ajustado = 0;  // the adjusted average after the row
    QString almacen_destino;
};
struct EstadoReajuste {
    double existencia_reajuste = 0;
    double costo_reajuste = 0;
    std::vector<FilaReajuste> filas;
    // The reports of the entries whose credit-note look-up failed, in the walk's order: each
    // such row keeps the average it had and the walk goes on.
    QStringList avisos;
};
// Appends one row of the walk and carries the running stock and adjusted average: an entry
// that does not come from a credit note moves the average (promedio_movil, a stock below zero
// counted with a divisor of 1); an exit leaves it.
void agregar_fila_reajuste(EstadoReajuste& e, const QDate& fecha, const QString& documento, double cantidad, double precio,
                           const QString& movimiento, double promedio_entrada, int mid_id, const QString& proveedor,
                           const QString& almacen_destino);
// The adjusted average cost of the article at the end of the day `hasta`: every line of every
// movement of it up to that day (entries before exits on a day), whatever its status. The walk
// is left in `estado` when given. Errors reach the caller (ErrorBD).
double ajustar_costo(Conexion& c, const QString& articulo, const QDate& hasta, EstadoReajuste* estado = nullptr);
// Readjusts every line of the listed movements (ticked or not) in one transaction: its average
// cost, and its price too when the row names a source document. Returns the lines updated;
// a failure throws ErrorBD and leaves every line as it was. An entry whose credit-note look-up
// fails is no failure of the run: its report goes to `avisos` (once for each walk that meets
// it) and the walk goes on with the average as it was.
int reajustar_movimientos(Conexion& c, const std::vector<FilaPendiente>& filas, QStringList* avisos = nullptr);

// Sets the amount of a contribution line still unposted; false (nothing changed) when the line
// carries an entry already or does not exist.
bool cambiar_monto_concepto_especial(Conexion& c, int id_principal, double monto);

}  // namespace morvel
