#include "inventory/movimientos.h"

#include "core/db/columnas.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace morvel {

namespace {

RegistroLogistica& registro_logistica() {
    static RegistroLogistica r;
    return r;
}

bool dado(const QVariant& v) { return !v.isNull() && v.isValid() && !a_texto(v).trimmed().isEmpty(); }

// An optional value: NULL when null or blank, else the value (numeric texts as numbers).
QVariant opcional(const QVariant& v, bool numero = false) {
    if (!dado(v)) return QVariant();
    if (numero && v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    return v;
}

QVariant opcional_entero(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QVariant();
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return QVariant();
    return opcional(v, true);
}

QVariant fecha_o_nulo(const QVariant& v) {
    if (!dado(v)) return QVariant();
    const QDate d = a_fecha(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// Address and phones of the movement's party: the worker, then the supplier, then the client,
// each one given replacing the one before.
void direccion_tercero(const EncabezadoMovimiento& e, QString& dir, QString& tel) {
    dir.clear();
    tel.clear();
    auto leer = [&](const QString& sql, const QVariantList& v, const char* c_dir, const char* c_t1, const char* c_t2) {
        Recordset rs;
        rs.abrir(sql, v);
        if (rs.eof()) {
            dir.clear();
            tel.clear();
            return;
        }
        dir = rs.texto(QLatin1String(c_dir));
        tel = rs.texto(QLatin1String(c_t1)) + QStringLiteral(" / ") + rs.texto(QLatin1String(c_t2));
    };
    if (!e.mi_id_trab.isNull() && e.mi_id_trab.isValid()) {
        if (leer_opcion_empresa(QStringLiteral("dir_emp"))) {
            dir = QStringLiteral("N/A");
            tel = QStringLiteral("N/A / N/A");
        } else {
            leer(QStringLiteral("SELECT direccion, telefono_1, telefono_2 FROM trabajador WHERE id_trabajador = ?"), {e.mi_id_trab},
                 "direccion", "telefono_1", "telefono_2");
        }
    }
    if (dado(e.mi_cod_prov))
        leer(QStringLiteral("SELECT direccion, tel1, tel2 FROM proveedor WHERE codprov = ?"), {e.mi_cod_prov}, "direccion", "tel1",
             "tel2");
    if (dado(e.mi_cod_cliente))
        leer(QStringLiteral("SELECT direccion, tel1, tel2 FROM clientes WHERE tipo = ? AND codigo = ?"),
             {a_texto(e.mi_id_tipo), e.mi_cod_cliente}, "direccion", "tel1", "tel2");
}

int centro_costo_por_descripcion(const QString& base, const QString& descripcion) {
    if (descripcion.trimmed().isEmpty()) return 0;
    Recordset rs;
    rs.abrir(sesion().primera_fila(QStringLiteral("cc_id FROM %1 WHERE descripcion = ? ORDER BY cc_id")
                                       .arg(tabla_base(base, QStringLiteral("centro_costo")))),
             {descripcion});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("cc_id"));
}

bool tipo_doc_no_venta(const QString& base, const QString& tipo) {
    if (base.isEmpty()) return es_tipo_doc_no_venta(tipo);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_tipo FROM %1 WHERE td_tipo = ? AND td_venta = 0").arg(tabla_base(base, QStringLiteral("tipo_doc"))),
             {tipo});
    return !rs.eof();
}

void escribir_encabezado(const EncabezadoMovimiento& e);
void escribir_cabeceras_juntas();

// ---- the figures a LoteMovimientos keeps

// A priced entry line (quantity and price above 0, an entry on both line and header), as the
// cost lookup orders them: movement date, then line id.
struct EntradaConPrecio {
    int mi_id = 0;
    double precio_prom = 0;
};
using ClaveEntrada = std::pair<QDate, int>;  // movement date, mid_id

struct FigurasArticulo {
    QString codigo;                         // as last taken anew (another spelling takes them anew, unless figuras_de_otra_grafia keeps them)
    std::map<QDate, double> existencias;    // the whole stock at the date
    // What the whole stock moves on each day up to diario_hasta, read with the first date asked:
    // the stock at a day not asked before is summed from it (diario_hasta null: asked by date).
    bool diario_leido = false;
    QDate diario_hasta;
    std::map<QDate, double> diario;
    bool entradas_leidas = false;
    bool entradas_validas = true;           // false: a stored date carries a time of day; the lookup is asked
    std::map<ClaveEntrada, EntradaConPrecio> entradas;  // every priced entry of the article
    QSet<int> movimientos_provisionales;    // of the entries that stand under a waiting line's number
    // Valid: `entradas` holds, besides the lines written in the run, only the latest priced entry
    // on or before this day, so it answers for this day alone.
    QDate entradas_dia;
    // The stored average (articulos.pro_costo) read for the lines waiting together
    // (LoteMovimientos::leer_costos), valid while the RenglonesJuntos of number `costo_juntos` lives.
    double costo_guardado = 0;
    quint64 costo_juntos = 0;
    // A day on which the database held no line the cost lookup rebuilds an average from (priced,
    // adding stock), read by LoteMovimientos::leer_lineas_con_precio when the line writer had
    // written `sin_precio_escritas` lines with a price: good while no line of the article's loosest
    // key with a price is written after them; invalid when not known.
    QDate sin_precio_dia;
    quint64 sin_precio_escritas = 0;
    // On SQLite in a batch, the lines the whole stock counts, by day, each day's in the order in
    // which the stock by day adds them (that of the lines' index by article, then line id: checked
    // against its sums when read), the lines the run writes since added as they are written (a
    // waiting one under the number it stands under, which orders it as its own id will): an
    // annulment that cannot take a day's figure off exactly rebuilds the days from them as the
    // database sums them.
    struct Termino {
        int mid_id = 0;
        std::array<int, 3> movimiento{};
        std::array<QVariant, 4> orden;  // location, quantity, price and average as stored
        double cantidad = 0;
    };
    struct DiaTerminos {
        std::vector<Termino> lineas;
        double suma = 0;
        bool ordenado = false, sumado = false;  // lines in that order; `suma` their sum
    };
    std::optional<std::map<QDate, DiaTerminos>> terminos;
    // The highest line id when the entries were read as stored; with `entradas_por_releer` those
    // of lines above it (the run's, under their own figures and numbers) are read again before
    // the entries are next used.
    int entradas_id = 0;
    bool entradas_por_releer = false;
    std::vector<ClaveEntrada> entradas_del_lote;  // those the run wrote since, while the lines are kept
    // Read again from the lines kept in place of being read anew: at its next use by another
    // spelling of its code it is taken anew, as then read for the first time.
    bool como_nuevo = false;
    // On a server in a batch, the days of `diario` changed here since the database summed them
    // (lines written, annulments taken off). An annulment that cannot take a day off exactly
    // leaves the article to be read again as if anew: its days as kept are set aside
    // (`dias_guardados`, read up to `guardados_hasta`) with the days the database is to sum again
    // (those changed, annulled or written on since), and its next read reads only those and the
    // days from the earlier of the two last days on: the others are the figures the database gave
    // and would give again.
    std::set<QDate> dias_cambiados;
    std::optional<std::map<QDate, double>> dias_guardados;
    QDate guardados_hasta;
    std::set<QDate> dias_por_releer;
    // A priced entry of the run was brought into the figures (sumar_al_lote): its average as
    // computed, not as stored.
    bool entrada_del_lote = false;
    // A line of the run was brought into its stock (sumar_al_lote), or an annulment taken off it
    // (antes_de_anular), since it was read: its figures may no longer be the database's own sums.
    bool sumado_en_el_lote = false;
};

// A movement header written while a batch runs: its lines need its confirmation and date.
struct CabeceraEscrita {
    int mi_id = 0, mi_cod_alm = 0, mi_tipo_mov = 0;
    int mi_confirmado = 0;
    QDate mi_fecha;
};

// What a line leaves its article with, written with the waiting lines: the stock today and,
// for a priced entry, the new average.
struct ArticuloPendiente {
    QString codigo;
    double existencia = 0;
    std::optional<double> costo;
};

// Adds an article's stock as of `dia` to the sums a batch writes, once.
void sumar_una_vez(std::vector<std::pair<QString, QDate>>& sumas, const QString& codigo, const QDate& dia) {
    if (std::find(sumas.begin(), sumas.end(), std::pair{codigo, dia}) == sumas.end()) sumas.emplace_back(codigo, dia);
}

// The lines waiting to be written together (RenglonesJuntos), in the order given, and, by article
// in the order first met, what the last of them leaves it with.
struct Pendientes {
    int juntos = 0;  // RenglonesJuntos alive
    std::vector<QVariantList> lineas;
    std::vector<ArticuloPendiente> articulos;
    QHash<QString, size_t> por_articulo;
    QSet<QString> plegados;  // the articles of the lines waiting, by their loosest key (codigo_plegado)
    // The articles of `articulos` whose lines were written already, for something that read the
    // movements alone (escribir_juntos(true)), by their loosest key: their stock and average
    // wait, with those of the lines waiting, for whatever reads or writes articles or for a line
    // of the article under another spelling.
    QSet<QString> plegados_articulos;
    // The ids the lines waiting took when written, in the order given, for a caller that asked
    // for them (RenglonesJuntos(true)).
    bool con_ids = false;
    std::vector<int> ids;
    quint64 numero = 0;  // of the RenglonesJuntos alive
    // The articles whose stored stock a rewritten line left to be summed from their lines, with the
    // day of that sum, in the order met: summed when the lines waiting are written.
    std::vector<std::pair<QString, QDate>> sumas;
    // The articles (by their loosest key) whose stored average a line changed while it lives.
    QSet<QString> plegados_con_costo;
    // On MariaDB, for a guard that asked for it (RenglonesJuntos(…, true)): the saved lines
    // rewritten while it lives wait too, each as the values of its own UPDATE (reescritura()), the
    // line's id last, and are written many to a statement before the other waiting lines.
    bool juntar_reescritas = false;
    std::vector<QVariantList> reescritas;
    QSet<int> ids_reescritos;
    // Those of them whose article's stock is summed again even when they hold their values (all
    // but those whose header keeps its day and confirmation: RenglonMovimiento::cabecera_igual).
    QSet<int> reescritas_que_suman;
    // Movements (number, warehouse, direction) whose lines' annulment (quantity and price 0)
    // waits, in the order given, written before the lines waiting; their articles are in
    // `plegados`.
    std::vector<std::array<int, 3>> anulados;
    // On MariaDB, the new movement headers waiting (EncabezadoMovimiento::esperar), each as the
    // values of its own INSERT (kColumnasEncabezado), in the order given: written first.
    std::vector<QVariantList> cabeceras;
    void vaciar() {
        cabeceras.clear();
        anulados.clear();
        reescritas.clear();
        ids_reescritos.clear();
        reescritas_que_suman.clear();
        lineas.clear();
        articulos.clear();
        por_articulo.clear();
        plegados.clear();
        plegados_articulos.clear();
        sumas.clear();
    }
};

struct FigurasLote {
    bool activo = false;
    bool un_documento = false;  // the run of one document (LoteMovimientos(true))
    quint64 numero = 0;  // of the running batch
    Pendientes pendientes;
    // A waiting line stands among the article's priced entries under a number above every line
    // read so far, in the order written, as its own id will once it is written.
    int provisional = std::numeric_limits<int>::max() / 2;
    // The last movement the header writer added, and in which transaction.
    struct NumeroEscrito {
        const Conexion* conexion = nullptr;
        quint64 transaccion = 0;
        int numero = 0;
    };
    std::optional<NumeroEscrito> ultimo_numero;
    QHash<QString, std::pair<QString, QString>> direcciones;  // the party's address and phones, by party
    QHash<QString, int> centros_costo;  // the cost centre's id, by description
    QHash<QString, bool> tipos_no_venta;  // whether a document type is not a sale's, by type (the company's own base)
    // by the code as the database compares codes (clave_figuras); a node map, as a batch keeps
    // pointers to its values while others are added or taken out (a QHash moves its values when
    // it grows or loses one)
    std::unordered_map<QString, FigurasArticulo> articulos;
    // On MariaDB, the key (clave_figuras) of each code that is not plain ASCII, from the article's
    // row the server finds for it; a null key when it finds none.
    QHash<QString, QString> claves_servidor;
    // The headers the writer added in the run, by number, warehouse and direction (a document's
    // movements are all written before their lines).
    std::map<std::array<int, 3>, CabeceraEscrita> cabeceras_escritas;
    // How many lines with a price (or rewritten) the line writer has written, and the count at the
    // last of them by the loosest key of its article (FigurasArticulo::sin_precio_dia); cleared with
    // `articulos`.
    quint64 escritas_con_precio = 0;
    QHash<QString, quint64> con_precio_por_clave;
    // What antes_de_anular reads of movements about to be annulled, read beforehand
    // (LoteMovimientos::leer_anulaciones) in transaction `anulaciones_transaccion` of
    // `anulaciones_conexion`: by movement, its lines (code, quantity, movement date and line id)
    // and, unless it must be asked, the stock its lines add by day up to kHastaAnulaciones.
    struct AnulacionLeida {
        std::vector<std::pair<QString, double>> codigos;
        std::vector<ClaveEntrada> lineas;
        std::optional<std::vector<ExistenciaDiaArticulo>> dias;
    };
    std::map<std::array<int, 3>, AnulacionLeida> anulaciones;
    // The movement antes_de_anular last read the lines of, with their articles by their loosest key.
    std::optional<std::pair<std::array<int, 3>, QSet<QString>>> anulacion_vista;
    const Conexion* anulaciones_conexion = nullptr;
    quint64 anulaciones_transaccion = 0;
    // The transaction in which the figures were last taken (the connection's name, which changes
    // each time it opens, and the transaction's number) and, on SQLite, the file's data version
    // then (it moves when another connection commits).
    QString conexion_usada;
    quint64 transaccion_usada = 0;
    qint64 version_usada = -1;
    // On a server, each article's stored average (articulos.pro_costo) as the run last read or
    // wrote it, by the code it was read or written under: figures kept into a new transaction
    // hold while the stored average is still this one (see figuras_de_esta_transaccion).
    QHash<QString, double> promedios;
};

// The last day the stock by day of movements about to be annulled is read up to.
const QDate kHastaAnulaciones(9000, 1, 1);

// A code as the database compares it (clave_cotejo): two codes asked together that fold alike
// are not read together.
QString codigo_plegado(const QString& codigo) { return clave_cotejo(codigo); }

FigurasLote& figuras_lote() {
    static FigurasLote f;
    return f;
}

// The articles whose rows a unit of work on MariaDB found changed by another workstation after
// its snapshot was taken (bloquear_articulos), on the connection of that unit: the next batch on
// it, the unit run again, locks them as it begins, before its first read takes the snapshot, so
// that it waits for the other workstation instead of meeting it again.
struct ArticulosDisputados {
    const Conexion* conexion = nullptr;
    QVariantList codigos;
};
ArticulosDisputados& articulos_disputados() {
    static ArticulosDisputados d;
    return d;
}

// `n` marks "?, ?, ...": the values of a row of an INSERT, or the list of an IN ( ).
QString marcas(qsizetype n) {
    QString m = QStringLiteral("?");
    for (qsizetype i = 1; i < n; ++i) m += QStringLiteral(", ?");
    return m;
}

// Locks on `c` the rows of the articles `codigos` (the database's codes) until the transaction
// ends, and returns each row's code, stock and average, sorted; `promedios`, when given, takes
// each row's average by its code.
QStringList bloquear_filas_articulos(Conexion& c, const QVariantList& codigos, bool con_bloqueo = true,
                                     QHash<QString, double>* promedios = nullptr) {
    QStringList r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN (%1)").arg(marcas(codigos.size())) +
                 QLatin1String(con_bloqueo ? " FOR UPDATE" : ""),
             codigos);
    for (; !rs.eof(); rs.siguiente()) {
        r << a_texto(rs.campo(0)) + QChar(0) + a_texto(rs.campo(1)) + QChar(0) + a_texto(rs.campo(2));
        if (promedios && !rs.campo(2).isNull()) promedios->insert(a_texto(rs.campo(0)), a_doble(rs.campo(2)));
    }
    r.sort();
    return r;
}

// Locks on `c` the rows of the articles an earlier unit of work on it found disputed
// (articulos_disputados), as the unit run again begins, before its first plain read takes the
// snapshot, so that it waits for the other workstation instead of meeting it again: the
// movements' series first, as a posting takes it before its articles. The disputed articles are
// forgotten either way.
void bloquear_disputados(Conexion& c) {
    ArticulosDisputados& d = articulos_disputados();
    if (!d.conexion) return;
    const ArticulosDisputados disputados = std::exchange(d, ArticulosDisputados{});
    if (disputados.conexion != &c || !c.en_transaccion() || c.es_sqlite()) return;
    bloquear_serie_movimientos();
    bloquear_filas_articulos(c, disputados.codigos);
}

// The articles whose rows the current transaction of a connection has locked and found as its
// snapshot has them (bloquear_articulos): their figures are read after that, and they are not
// locked again. (The connection's name changes each time it opens; the number, with each
// transaction.)
struct ArticulosBloqueados {
    QString conexion;
    quint64 transaccion = 0;
    QSet<QString> codigos;
};
ArticulosBloqueados& articulos_bloqueados() {
    static ArticulosBloqueados b;
    return b;
}

// On MariaDB, inside a transaction, locks the rows of the articles whose figures are about to
// be read (those not locked yet in it), so that another workstation's save of them (which locks
// them the same way, or writes their stock) is waited for. The figures are then read from the
// transaction's snapshot, taken at its first read: when the other committed a change of an
// article's stock or average after it, the snapshot's rows are not the latest ones and the
// figures read from them (here or earlier in the unit of work) would be old, so the unit of work
// is refused as a lock conflict and runs again on a new snapshot.
void bloquear_articulos(const QStringList& codigos) {
    Conexion& c = conexion();
    if (c.es_sqlite() || !c.en_transaccion() || codigos.isEmpty()) return;
    ArticulosBloqueados& b = articulos_bloqueados();
    if (b.transaccion != c.numero_transaccion() || b.conexion != c.db().connectionName())
        b = ArticulosBloqueados{c.db().connectionName(), c.numero_transaccion(), {}};
    // (by the row the code finds: a plain ASCII code by its key as the server compares codes, so
    // that another spelling of an article locked already is not locked again; any other as given)
    QVariantList v;
    QSet<QString> nuevos;
    for (const QString& codigo : codigos) {
        const QString t = texto_sql(codigo);
        const QString k = ascii_imprimible(t) ? clave_codigo_existencia(t) : t;
        if (b.codigos.contains(k) || nuevos.contains(k)) continue;
        nuevos.insert(k);
        v << t;
    }
    if (v.isEmpty()) return;
    // (the locking read first: a snapshot not yet taken is taken by the plain read after it)
    const QStringList ultimas = bloquear_filas_articulos(c, v);
    QHash<QString, double> promedios;
    if (bloquear_filas_articulos(c, v, false, &promedios) != ultimas) {
        articulos_disputados() = ArticulosDisputados{&c, v};
        throw ErrorBD(QStringLiteral("Otra estación modificó la existencia de los artículos mientras se guardaba el documento"),
                      QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos"), false, true);
    }
    b.codigos.unite(nuevos);
    if (FigurasLote& f = figuras_lote(); f.activo) f.promedios.insert(promedios);
}

// The key under which a batch keeps an article's figures: its code as the database compares
// codes, so that every spelling of one article finds the same figures (clave_cotejo on SQLite,
// whose comparison is the program's own). On MariaDB a plain ASCII code is keyed so too, and any
// other by the article's row the server finds for it (read once per spelling while the batch
// runs). Null for such a code of no article: the figures of a code it may be are not known.
QString clave_figuras(const QString& codigo) {
    const bool mysql = !conexion().es_sqlite();
    if (!mysql || claves_exactas_en_lista({codigo})) return clave_codigo_existencia(codigo);
    FigurasLote& f = figuras_lote();
    if (const auto i = f.claves_servidor.constFind(codigo); i != f.claves_servidor.cend()) return *i;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
    const QString k = rs.eof() ? QString() : clave_codigo_existencia(rs.texto(QStringLiteral("codigo")));
    f.claves_servidor.insert(codigo, k);
    return k;
}

// Drops what the batch keeps of the article of this code (as the database compares codes); for a
// code without a key, of every article whose code it may be.
void soltar_figuras(const QString& codigo) {
    FigurasLote& f = figuras_lote();
    if (f.articulos.empty()) return;
    if (const QString k = clave_figuras(codigo); !k.isNull()) {
        f.articulos.erase(k);
        return;
    }
    const QString plegado = codigo_plegado(codigo);
    std::erase_if(f.articulos, [&](const auto& a) { return codigo_plegado(a.second.codigo) == plegado; });
}

// The next movement number, held against other workstations until the caller's transaction ends:
// the movements' series lock is taken before the highest number is read, so a second
// workstation waits for the first to commit (on SQLite the transaction holds the write lock).
// While a batch runs, the transaction that wrote a movement still holds that lock, and only the
// header writer adds movements: the next one is counted from the last it wrote.
int reservar_numero_movimiento() {
    const FigurasLote& f = figuras_lote();
    const Conexion& c = conexion();
    if (f.activo && f.ultimo_numero && c.en_transaccion() && f.ultimo_numero->conexion == &c &&
        f.ultimo_numero->transaccion == c.numero_transaccion())
        return f.ultimo_numero->numero + 1;
    // (the highest number counts the headers waiting)
    escribir_cabeceras_juntas();
    bloquear_serie_movimientos();
    return buscar_ultimo_id_mov_inv() + 1;
}

// The SQLite file's data version, which moves when another connection commits.
qint64 version_datos(Conexion& c) {
    Recordset rs;
    rs.abrir(QStringLiteral("PRAGMA data_version"));
    return rs.eof() ? -1 : static_cast<qint64>(a_entero_largo(rs.campo(0)));
}

// A batch that runs through several units of work keeps its figures from one to the next; they
// hold only while no other workstation has changed movements in between. So the first time a
// transaction takes them, those kept from an earlier one are dropped (read again when needed):
// on SQLite all of them, unless the data version shows that no other connection has committed
// since (while a transaction holds the file's write lock none can); on a server, which tells
// nothing of the kind, those of each article whose stored stock is no longer its stock today as
// the figures give it, or whose stored average is no longer the one the run last read or wrote
// (whoever moves an article writes its stored stock, and an entry, even one not confirmed or one
// that another line takes out again, writes its average), or that give either not. What the run
// wrote (its headers) stays. Nothing while lines wait (they are written within the unit of work
// that gave them).
void figuras_de_esta_transaccion() {
    FigurasLote& f = figuras_lote();
    Conexion& c = conexion();
    if (!f.activo || !c.en_transaccion()) return;
    const QString nombre = c.db().connectionName();
    if (f.transaccion_usada == c.numero_transaccion() && f.conexion_usada == nombre) return;
    const Pendientes& p = f.pendientes;
    if (!p.lineas.empty() || !p.articulos.empty() || !p.sumas.empty() || !p.reescritas.empty()) return;
    // (a one-document run, within one unit of work, does not ask it)
    const qint64 version = c.es_sqlite() && !f.un_documento ? version_datos(c) : -1;
    const bool vigentes = f.conexion_usada.isEmpty() || (f.conexion_usada == nombre && version >= 0 && version == f.version_usada);
    f.conexion_usada = nombre;
    f.transaccion_usada = c.numero_transaccion();
    f.version_usada = version;
    if (vigentes || f.articulos.empty()) return;
    if (c.es_sqlite()) {
        f.articulos.clear();
        f.claves_servidor.clear();
        f.con_precio_por_clave.clear();
        return;
    }
    const QDate dia = hoy();
    QHash<QString, std::pair<QString, double>> por_codigo;  // key and stock today, by code
    std::vector<QString> soltar;
    for (const auto& [k, a] : f.articulos) {
        std::optional<double> q;
        if (const auto i = a.existencias.find(dia); i != a.existencias.end()) {
            q = i->second;
        } else if (a.diario_leido && a.diario_hasta.isValid() && dia <= a.diario_hasta) {
            double suma = 0;
            for (auto i = a.diario.cbegin(); i != a.diario.cend() && i->first <= dia; ++i) suma += i->second;
            q = suma;
        }
        if (q && !por_codigo.contains(a.codigo))
            por_codigo.insert(a.codigo, {k, *q});
        else
            soltar.push_back(k);
    }
    if (!por_codigo.isEmpty()) {
        QVariantList v;
        for (auto i = por_codigo.cbegin(); i != por_codigo.cend(); ++i) v << i.key();
        QSet<QString> iguales;
        QHash<QString, double> leidos;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN (%1)").arg(marcas(v.size())), v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString codigo = a_texto(rs.campo(0));
            const auto i = por_codigo.constFind(codigo);
            const auto visto = f.promedios.constFind(codigo);
            if (!rs.campo(2).isNull()) leidos.insert(codigo, a_doble(rs.campo(2)));
            // (the server keeps the average to the column's decimals, two: what the run wrote
            // comes back within half a cent of it)
            if (i != por_codigo.cend() && !rs.campo(1).isNull() && a_doble(rs.campo(1)) == i->second && !rs.campo(2).isNull() &&
                visto != f.promedios.cend() && std::fabs(a_doble(rs.campo(2)) - *visto) <= 0.005 + 1e-9 * std::fabs(*visto))
                iguales.insert(i.key());
        }
        f.promedios.insert(leidos);
        for (auto i = por_codigo.cbegin(); i != por_codigo.cend(); ++i)
            if (!iguales.contains(i.key())) soltar.push_back(i->first);
    }
    for (const QString& k : soltar) f.articulos.erase(k);
}

bool entera(double x);

// Whether the priced entries kept under one spelling of an article are those a read under another
// would give, on MariaDB, where its stock may not be (figuras_de_otra_grafia): both spellings
// plain ASCII codes that differ only in letter case (the server reads the same lines and row for
// both) and no entry the run wrote among them. They are the stored values of those lines and of
// the article's row, no sum (the order of a read leaves them as they are), as are the day found
// without a priced line and the stored average read for the lines together, each checked by the
// article's loosest key against what the run writes after it.
bool entradas_de_otra_grafia(const FigurasArticulo& a, const QString& codigo) {
    if (conexion().es_sqlite()) return false;
    for (const QString* c : {&a.codigo, &codigo})
        if (!ascii_imprimible(*c) || c->endsWith(QLatin1Char(' '))) return false;
    if (clave_codigo_existencia(a.codigo) != clave_codigo_existencia(codigo)) return false;
    return !a.entrada_del_lote && a.entradas_del_lote.empty() && a.movimientos_provisionales.isEmpty() && !a.entradas_por_releer;
}

// Whether an article's days are those its read gave or the run added to: none set aside, waiting
// to be read again, or summed from kept lines.
bool dias_como_leidos(const FigurasArticulo& a) { return !a.dias_guardados && a.dias_por_releer.empty() && !a.terminos; }

// Whether the figures kept under one spelling of an article are those a read under another would
// give, to the last bit, on MariaDB: its priced entries are (entradas_de_otra_grafia), and nothing
// the run wrote since changed its days but whole quantities added to whole sums (exact in any
// order).
bool figuras_de_otra_grafia(const FigurasArticulo& a, const QString& codigo) {
    if (!entradas_de_otra_grafia(a, codigo) || !dias_como_leidos(a)) return false;
    // (whole sums kept, whether read or added to: the database's sums of the same lines)
    const auto enteras = [](const std::map<QDate, double>& m) {
        return std::all_of(m.cbegin(), m.cend(), [](const auto& d) { return entera(d.second); });
    };
    return enteras(a.diario) && enteras(a.existencias);
}

// The article's figures while a batch runs, those of every spelling of its code; another spelling
// than the last one takes them anew (they are read again as for the first time, after the lines
// of the article waiting are written), unless they are what a read under it would give
// (figuras_de_otra_grafia): they are then kept, under the spelling first met. When only its
// priced entries and stored average are (entradas_de_otra_grafia), those stay and its stock alone
// is read again. nullptr when none runs or when the code has no key (the queries are then asked
// as usual).
FigurasArticulo* figuras_de(const QString& codigo) {
    FigurasLote& f = figuras_lote();
    if (!f.activo) return nullptr;
    figuras_de_esta_transaccion();
    const QString k = clave_figuras(codigo);
    if (k.isNull()) {
        soltar_figuras(codigo);
        return nullptr;
    }
    FigurasArticulo& a = f.articulos[k];
    if (a.codigo.isNull()) {
        a.codigo = codigo;
    } else if (a.codigo != codigo && !figuras_de_otra_grafia(a, codigo)) {
        FigurasArticulo nueva;
        if (entradas_de_otra_grafia(a, codigo)) {
            nueva.entradas_leidas = a.entradas_leidas;
            nueva.entradas_validas = a.entradas_validas;
            nueva.entradas = std::move(a.entradas);
            nueva.entradas_dia = a.entradas_dia;
            nueva.entradas_id = a.entradas_id;
            nueva.costo_guardado = a.costo_guardado;
            nueva.costo_juntos = a.costo_juntos;
            nueva.sin_precio_dia = a.sin_precio_dia;
            nueva.sin_precio_escritas = a.sin_precio_escritas;
        }
        a = std::move(nueva);
        a.codigo = codigo;
    }
    a.como_nuevo = false;
    return &a;
}

const QString kColumnasLinea = QStringLiteral(
    "mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cc, mid_cantidad, mid_precio, mid_id_ubicacion, "
    "mid_precio_prom, mid_nro_lote, mid_fecha_vcto, mid_alerta, mid_cod_pre, mid_cant_pre, mid_producido, mid_porc_vta, "
    "mid_precio_vta, mid_ajuste, mid_existencia, mid_sol, mid_merma, mid_id_obr, mid_porc, mid_tipo_mov");

// A whole quantity small enough that sums of such quantities are exact.
bool entera(double x) { return std::trunc(x) == x && std::fabs(x) < 4.0e15; }

// The columns a saved line is rewritten with, in the order of its values (the line's id after them).
const char* const kColumnasReescritura[] = {
    "mid_id_mov", "mid_cod_alm", "mid_cod_art", "mid_desc_art", "mid_cc", "mid_cantidad", "mid_cant_pre",
    "mid_cod_pre", "mid_precio", "mid_producido", "mid_id_ubicacion", "mid_nro_lote", "mid_fecha_vcto", "mid_alerta",
    "mid_porc_vta", "mid_precio_vta", "mid_id_obr", "mid_ajuste", "mid_existencia", "mid_porc", "mid_merma"};
constexpr int kValoresReescritura = int(std::size(kColumnasReescritura)) + 1;

// The UPDATE of one saved line of the table `detalle`.
QString reescritura(const QString& detalle) {
    QString sql = QStringLiteral("UPDATE ") + detalle + QStringLiteral(" SET ");
    for (size_t i = 0; i < std::size(kColumnasReescritura); ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        sql += QLatin1String(kColumnasReescritura[i]) + QStringLiteral(" = ?");
    }
    return sql + QStringLiteral(" WHERE mid_id = ?");
}

// Whether writing `nuevo` into a column of the rewrite (number `k` of kColumnasReescritura) that
// holds `guardado` would store what it holds. False whenever that is not certain: a text only
// equal to the letter, a number only equal as a double, a date only as a date.
bool guarda_lo_mismo(size_t k, const QVariant& guardado, const QVariant& nuevo) {
    const QLatin1String columna(kColumnasReescritura[k]);
    if (!nuevo.isValid()) return guardado.isNull();
    if (guardado.isNull()) return false;
    if (columna == QLatin1String("mid_cod_art") || columna == QLatin1String("mid_desc_art") || columna == QLatin1String("mid_nro_lote")) {
        if (nuevo.typeId() != QMetaType::QString || guardado.typeId() != QMetaType::QString) return false;
        const QString s = nuevo.toString();
        return !s.isNull() && s == guardado.toString();
    }
    if (columna == QLatin1String("mid_fecha_vcto"))
        return nuevo.typeId() == QMetaType::QDate && guardado.typeId() == QMetaType::QDate && nuevo.toDate().isValid() &&
               nuevo.toDate() == guardado.toDate();
    switch (nuevo.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        break;
    default:
        return false;
    }
    if (nuevo.isNull()) return false;
    bool ok = false;
    const double g = guardado.toDouble(&ok);
    const double n = nuevo.toDouble();
    return ok && std::isfinite(n) && std::fabs(n) < 4.0e15 && g == n;
}

// The columns of the rewrite (numbers in kColumnasReescritura) that tell where a line counts in
// its article's stock and how much: its movement, its article, its quantity and its location.
constexpr size_t kColumnasDeExistencia[] = {0, 1, 2, 5, 10};

// The saved lines of `detalle` by id, each with the columns of the rewrite in their order; read
// locked on a server, as their UPDATE would lock them.
QHash<int, QVariantList> lineas_guardadas(Conexion& c, const QString& detalle, const QVariantList& ids) {
    QString columnas;
    for (const char* col : kColumnasReescritura) columnas += QStringLiteral(", ") + QLatin1String(col);
    QHash<int, QVariantList> guardadas;
    leer_por_partes(c, QStringLiteral("SELECT mid_id") + columnas + QStringLiteral(" FROM ") + detalle +
                           QStringLiteral(" WHERE mid_id IN (%1)") + QLatin1String(c.es_sqlite() ? "" : " FOR UPDATE"),
                    {}, ids, [&](const Recordset& rs) {
                        QVariantList v;
                        for (size_t k = 0; k < std::size(kColumnasReescritura); ++k) v << rs.campo(int(k) + 1);
                        guardadas.insert(a_entero(rs.campo(0)), std::move(v));
                    });
    return guardadas;
}

// What the rewrite of a saved line (`nueva`, the values of reescritura()) changes of it, against
// its stored values (`guardada`, none when the line was not found).
struct CambioLinea {
    bool linea = true;       // some column would store another value
    bool existencia = true;  // its article's stock may move: the line's movement, article, quantity or location
    QString articulo_previo; // the article it leaves, when its stored code is not the new one to the letter
};

CambioLinea cambio_linea(const QVariantList* guardada, const QVariantList& nueva) {
    CambioLinea r;
    if (!guardada) return r;
    r.linea = false;
    for (size_t k = 0; k < std::size(kColumnasReescritura) && !r.linea; ++k) r.linea = !guarda_lo_mismo(k, (*guardada)[qsizetype(k)], nueva[qsizetype(k)]);
    r.existencia = false;
    for (const size_t k : kColumnasDeExistencia) r.existencia = r.existencia || !guarda_lo_mismo(k, (*guardada)[qsizetype(k)], nueva[qsizetype(k)]);
    if (!guarda_lo_mismo(2, (*guardada)[2], nueva[2])) r.articulo_previo = a_texto((*guardada)[2]);
    return r;
}

// Rewrites saved lines (the values of reescritura() each) on MariaDB, many to a statement: the
// lines joined to a table of their values by id. Each line's values are checked first as its own
// statement checks them, with the same message; an id appears once in a statement, so each line
// ends with the values it was given. Lines that already hold their values are not rewritten
// (cambio_linea): a change of none of their columns is no change of the movement, whose month's
// balance stays as it is. Returns the articles whose stock the rewrite may move, in the order met:
// of each line whose movement, article, quantity or location changes (or whose id is in `suman`),
// the article it leaves and its own.
QStringList escribir_reescritas(Conexion& c, const std::vector<QVariantList>& todas, const QSet<int>& suman) {
    const QString una = reescritura(QStringLiteral("det_mov_inv"));
    QVariantList ids;
    for (const QVariantList& v : todas) {
        for (const QVariant& x : v)
            if ((x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Float) && !std::isfinite(x.toDouble()))
                throw ErrorBD(QStringLiteral("Un valor numérico no es un número finito"), una);
        if (const QString m = revisar_sentencia(c, una, v); !m.isEmpty()) throw ErrorBD(m, una);
        ids << v.back();
    }
    const QHash<int, QVariantList> guardadas = lineas_guardadas(c, QStringLiteral("det_mov_inv"), ids);
    std::vector<const QVariantList*> filas;
    QStringList mover;
    for (const QVariantList& f : todas) {
        const auto g = guardadas.constFind(a_entero(f.back()));
        const CambioLinea cambio = cambio_linea(g == guardadas.cend() ? nullptr : &*g, f);
        if (cambio.linea) filas.push_back(&f);
        if (!cambio.existencia && !suman.contains(a_entero(f.back()))) continue;
        if (!cambio.articulo_previo.isEmpty() && !mover.contains(cambio.articulo_previo)) mover << cambio.articulo_previo;
        if (const QString codigo = a_texto(f[2]); !mover.contains(codigo)) mover << codigo;
    }
    QString asignaciones;
    QStringList nombres{QStringLiteral("i")};
    for (size_t k = 0; k < std::size(kColumnasReescritura); ++k) {
        if (k > 0) asignaciones += QStringLiteral(", ");
        asignaciones += QStringLiteral("d.%1 = v.c%2").arg(QLatin1String(kColumnasReescritura[k])).arg(k);
        nombres << QStringLiteral("c%1").arg(k);
    }
    constexpr size_t kPorSentencia = 100;
    for (size_t desde = 0; desde < filas.size(); desde += kPorSentencia) {
        const size_t hasta = std::min(filas.size(), desde + kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < hasta; ++i) {
            // (the id first, then the values)
            const QVariantList& f = *filas[i];
            v << f.back();
            for (int k = 0; k + 1 < kValoresReescritura; ++k) v << f[k];
        }
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv d INNER JOIN (") + tabla_de_valores(nombres, qsizetype(hasta - desde)) +
                       QStringLiteral(") v ON d.mid_id = v.i SET ") + asignaciones,
                   v);
    }
    return mover;
}

// Writes on MariaDB the stock, and the average where it is given, of each article, 200 to a statement.
void escribir_articulos(Conexion& c, const std::vector<ArticuloPendiente>& articulos) {
    constexpr size_t kArticulosPorSentencia = 200;
    for (size_t desde = 0; desde < articulos.size(); desde += kArticulosPorSentencia) {
        QString costo, existencia, lista;
        QVariantList vc, ve, vl;
        for (size_t i = desde; i < std::min(articulos.size(), desde + kArticulosPorSentencia); ++i) {
            const ArticuloPendiente& a = articulos[i];
            if (a.costo) {
                costo += QStringLiteral(" WHEN ? THEN ?");
                vc << a.codigo << *a.costo;
            }
            existencia += QStringLiteral(" WHEN ? THEN ?");
            ve << a.codigo << a.existencia;
            lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            vl << a.codigo;
        }
        QString sql = QStringLiteral("UPDATE articulos SET ");
        if (!vc.isEmpty()) sql += QStringLiteral("pro_costo = CASE codigo%1 ELSE pro_costo END, ").arg(costo);
        sql += QStringLiteral("existencia = CASE codigo%1 ELSE existencia END WHERE codigo IN (%2)").arg(existencia, lista);
        c.ejecutar(sql, vc + ve + vl);
    }
}

// Of the articles whose stored stock rewritten lines left to be summed (code and day of the sum),
// writes on MariaDB, many to a statement, the stock of those existencias_totales_enteras gives
// (the figure their own sum would store), and returns the others in their order. Few are left to
// their own sums, whose statement costs little.
std::vector<std::pair<QString, QDate>> escribir_sumas_exactas(Conexion& c, const std::vector<std::pair<QString, QDate>>& sumas) {
    constexpr size_t kMinimo = 8;
    if (sumas.size() < kMinimo) return sumas;
    // (an article summed twice, or two codes the database may take for one, keep their order)
    QSet<QString> claves;
    std::vector<QDate> dias;
    for (const auto& [codigo, dia] : sumas) {
        claves.insert(clave_codigo_existencia(codigo));
        if (std::find(dias.begin(), dias.end(), dia) == dias.end()) dias.push_back(dia);
    }
    if (claves.size() != qsizetype(sumas.size())) return sumas;
    QHash<QString, double> halladas;  // by code
    for (const QDate& dia : dias) {
        QStringList codigos;
        for (const auto& [codigo, d] : sumas)
            if (d == dia) codigos << codigo;
        const QHash<QString, double> e = existencias_totales_enteras(codigos, dia);
        for (const QString& codigo : codigos)
            if (const auto i = e.constFind(clave_codigo_existencia(codigo)); i != e.cend()) halladas.insert(codigo, *i);
    }
    std::vector<ArticuloPendiente> exactas;
    std::vector<std::pair<QString, QDate>> resto;
    for (const auto& [codigo, dia] : sumas) {
        if (const auto i = halladas.constFind(codigo); i != halladas.cend())
            exactas.push_back({codigo, *i, std::nullopt});
        else
            resto.emplace_back(codigo, dia);
    }
    escribir_articulos(c, exactas);
    return resto;
}

const QString kColumnasEncabezado = QStringLiteral(
    "mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_id_tipo, mi_cod_cliente, mi_cod_prov, mi_tipo_doc, mi_nro_fv, "
    "mi_nro_fc, mi_comentario, mi_id_rel, mi_cod_alm_rel, mi_confirmado, mi_veh, mi_id_ent, mi_prod, mi_clas, mi_nro_op, mi_mov, "
    "mi_dpto, mi_tarea, mi_batch, mi_dir, mi_tel, mi_id_chofer, mi_af, mi_gaf, mi_devolucion, mi_receta, mi_ced_cho, mi_nom_cho, "
    "mi_pla_cho, mi_veh_cho, mi_uuid, mi_der");

// Writes the movement headers waiting, many to a statement in the order given (the rows and
// numbers of writing them one at a time). Nothing waits afterwards, even when it fails.
void escribir_cabeceras_juntas() {
    Pendientes& p = figuras_lote().pendientes;
    if (p.cabeceras.empty()) return;
    const std::vector<QVariantList> cabeceras = std::move(p.cabeceras);
    p.cabeceras.clear();
    Conexion& c = conexion();
    const QString fila = QLatin1Char('(') + marcas(cabeceras.front().size()) + QLatin1Char(')');
    constexpr size_t kPorSentencia = 200;
    const QString inicio = QStringLiteral("INSERT INTO enc_mov_inv (%1) VALUES ").arg(kColumnasEncabezado);
    for (size_t desde = 0; desde < cabeceras.size(); desde += kPorSentencia)
        insertar_filas(c, inicio, fila, cabeceras, desde, std::min(cabeceras.size(), desde + kPorSentencia));
}

void escrita_con_precio(const QString& codigo);

// Writes the waiting lines and then the stock and average each of their articles ends with: the
// same rows, in the same order, and the same final figures as writing them one at a time: many
// lines to a statement and, on MariaDB, the articles' figures in one statement, so that they cost
// few round trips. Nothing waits afterwards, even when it fails. With `articulos_esperan`, for
// something about to read movements alone, the articles' stock and average go on waiting (once
// the rest is written) unless a stock is left to be summed: no one reads them meanwhile, and the
// figures the last lines left them with are those written when they are written.
void escribir_juntos(bool articulos_esperan = false) {
    Pendientes& p = figuras_lote().pendientes;
    if (p.lineas.empty() && (articulos_esperan || p.articulos.empty()) && p.sumas.empty() && p.reescritas.empty() && p.anulados.empty() &&
        p.cabeceras.empty())
        return;
    articulos_esperan = articulos_esperan && p.sumas.empty();
    // (the headers first: the lines name them)
    if (!p.cabeceras.empty()) {
        try {
            escribir_cabeceras_juntas();
        } catch (...) {
            p.vaciar();
            throw;
        }
    }
    const std::vector<QVariantList> reescritas = std::move(p.reescritas);
    const QSet<int> reescritas_que_suman = std::move(p.reescritas_que_suman);
    const std::vector<QVariantList> lineas = std::move(p.lineas);
    std::vector<ArticuloPendiente> articulos = std::move(p.articulos);
    QHash<QString, size_t> por_articulo = std::move(p.por_articulo);
    std::vector<std::pair<QString, QDate>> sumas = std::move(p.sumas);
    const std::vector<std::array<int, 3>> anulados = std::move(p.anulados);
    p.vaciar();
    Conexion& c = conexion();
    // The annulled movements' lines first, many movements to a statement (each by its key).
    constexpr size_t kAnuladosPorSentencia = 100;
    for (size_t desde = 0; desde < anulados.size(); desde += kAnuladosPorSentencia) {
        QStringList condiciones;
        QVariantList v;
        for (size_t i = desde; i < std::min(anulados.size(), desde + kAnuladosPorSentencia); ++i) {
            condiciones << QStringLiteral("(mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)");
            v << anulados[i][0] << anulados[i][1] << anulados[i][2];
        }
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 WHERE ") + condiciones.join(QStringLiteral(" OR ")), v);
    }
    // (each was written at once before: they come before the lines that waited meanwhile)
    if (!reescritas.empty()) {
        // (of the articles of the rewritten lines, only those whose movements the rewrite changes
        // are summed: the others' stored stock is already the sum of lines that stay as they are)
        const QStringList mover = escribir_reescritas(c, reescritas, reescritas_que_suman);
        QSet<QString> reescritos;
        for (const QVariantList& f : reescritas) reescritos.insert(a_texto(f[2]));
        // (an article a line left: what the batch keeps of it is read again)
        for (const QString& codigo : mover)
            if (!reescritos.contains(codigo)) {
                soltar_figuras(codigo);
                escrita_con_precio(codigo);
            }
        sumas.erase(std::remove_if(sumas.begin(), sumas.end(),
                                   [&](const std::pair<QString, QDate>& s) { return reescritos.contains(s.first) && !mover.contains(s.first); }),
                    sumas.end());
        for (const QString& codigo : mover)
            sumar_una_vez(sumas, codigo, hoy());
    }
    const QString columnas = kColumnasLinea + QStringLiteral(", mid_uuid");
    if (!lineas.empty()) {
        // Each line's texts are checked against their columns as a statement of its own would be.
        const QString una = QStringLiteral("INSERT INTO det_mov_inv (%1) VALUES (%2)").arg(columnas, marcas(lineas.front().size()));
        for (const QVariantList& v : lineas)
            if (const QString m = revisar_sentencia(c, una, v); !m.isEmpty()) throw ErrorBD(m, una);
        // (SQLite: a statement per line would also copy the pages it changes to the statement
        // journal, line after line.)
        const QString fila = QLatin1Char('(') + marcas(lineas.front().size()) + QLatin1Char(')');
        const size_t por_sentencia = c.es_sqlite() ? 50 : 200;
        // (a line's movement: number, warehouse and direction)
        const auto mismo_movimiento = [](const QVariantList& a, const QVariantList& b) {
            return a_entero(a[0]) == a_entero(b[0]) && a_entero(a[1]) == a_entero(b[1]) && a_entero(a[23]) == a_entero(b[23]);
        };
        for (size_t desde = 0, hasta = 0; desde < lineas.size(); desde = hasta) {
            hasta = std::min(lineas.size(), desde + por_sentencia);
            insertar_filas(c, QStringLiteral("INSERT INTO det_mov_inv (%1) VALUES ").arg(columnas), fila, lineas, desde, hasta);
            if (!p.con_ids) continue;
            const int n = int(hasta - desde);
            if (c.es_sqlite()) {
                // the statement held the write lock: its rows took the numbers after the last one
                // given, one each, the last of them the connection's last id
                const int ultimo = int(c.ultimo_id());
                for (int k = 0; k < n; ++k) p.ids.push_back(ultimo - n + 1 + k);
            } else {
                // this transaction's own lines of the statement's movements from its first id on:
                // the server numbers a statement's rows in their order
                const QVariantList& l = lineas[desde];
                QStringList movimientos;
                QVariantList v;
                for (size_t i = desde; i < hasta; ++i) {
                    bool visto = false;
                    for (size_t j = desde; j < i && !visto; ++j) visto = mismo_movimiento(lineas[j], lineas[i]);
                    if (visto) continue;
                    movimientos << QStringLiteral("(mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)");
                    v << lineas[i][0] << lineas[i][1] << lineas[i][23];
                }
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE (%1) AND mid_id >= LAST_INSERT_ID() ORDER BY mid_id LIMIT %2")
                             .arg(movimientos.join(QStringLiteral(" OR ")))
                             .arg(n),
                         v);
                int k = 0;
                for (; k < n && !rs.eof(); ++k, rs.siguiente()) p.ids.push_back(rs.entero(QStringLiteral("mid_id")));
                if (k < n) throw ErrorBD(QStringLiteral("No se leyeron los números de los renglones del movimiento %1").arg(a_entero(l[0])));
            }
        }
    }
    if (articulos_esperan) {
        // (what is written so far succeeded: the articles' figures wait again, as they were)
        for (const ArticuloPendiente& a : articulos) p.plegados_articulos.insert(codigo_plegado(a.codigo));
        p.articulos = std::move(articulos);
        p.por_articulo = std::move(por_articulo);
        return;
    }
    // The stock of the articles of rewritten lines, each summed as its own statement sums it (the
    // articles of waiting lines come after: a line waiting of such an article came later). On
    // MariaDB those whose sum is exact in any order are read grouped and written as values.
    if (!c.es_sqlite()) sumas = escribir_sumas_exactas(c, sumas);
    constexpr size_t kSumasPorSentencia = 100;
    for (size_t desde = 0; desde < sumas.size(); desde += c.es_sqlite() ? 1 : kSumasPorSentencia) {
        const size_t hasta = c.es_sqlite() ? desde + 1 : std::min(sumas.size(), desde + kSumasPorSentencia);
        if (hasta == desde + 1) {
            QVariantList v;
            const QString suma = consulta_existencia_total(sumas[desde].first, sumas[desde].second, v);
            v << sumas[desde].first;
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo = ?").arg(suma), v);
            continue;
        }
        QString casos, lista;
        QVariantList v, vl;
        for (size_t i = desde; i < hasta; ++i) {
            QVariantList w;
            const QString suma = consulta_existencia_total(sumas[i].first, sumas[i].second, w);
            casos += QStringLiteral(" WHEN codigo = ? THEN COALESCE((%1), 0)").arg(suma);
            v << sumas[i].first << w;
            lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            vl << sumas[i].first;
        }
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE%1 ELSE existencia END WHERE codigo IN (%2)").arg(casos, lista), v + vl);
    }
    if (c.es_sqlite()) {
        for (const ArticuloPendiente& a : articulos) {
            if (a.costo)
                c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ?, existencia = ? WHERE codigo = ?"), {*a.costo, a.existencia, a.codigo});
            else
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {a.existencia, a.codigo});
        }
        return;
    }
    escribir_articulos(c, articulos);
}

// Writes the lines waiting when one of them is of the article (as the database may compare codes),
// before something reads the article's movements, stock or average; the others may go on waiting.
// A saved line rewritten that waits may have left another article: while one waits, everything
// waiting is written first (`solo_del_articulo`: the line writer about to rewrite another line of
// the article, which reads nothing, writes only when one of the article waits).
void escribir_juntos_de(const QString& codigo, bool solo_del_articulo = false) {
    const Pendientes& p = figuras_lote().pendientes;
    if (!solo_del_articulo && !p.reescritas.empty()) {
        escribir_juntos();
        return;
    }
    if (p.plegados.isEmpty() && p.plegados_articulos.isEmpty()) return;
    const QString k = codigo_plegado(codigo);
    if (p.plegados.contains(k) || p.plegados_articulos.contains(k)) escribir_juntos();
}

// The same before something reads the article's movements alone (its lines and their headers, not
// its stored stock or average): what waits of it is written but its stock and average, which go on
// waiting (escribir_juntos(true)).
void escribir_movimientos_de(const QString& codigo) {
    const Pendientes& p = figuras_lote().pendientes;
    if (!p.reescritas.empty() || (!p.plegados.isEmpty() && p.plegados.contains(codigo_plegado(codigo)))) escribir_juntos(true);
}

// Whether a stored date carries a time of day (a text longer than the date, or a date-time that is
// not at midnight).
bool lleva_hora(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) {
        const QTime t = v.toDateTime().time();
        return t.isValid() && t != QTime(0, 0);
    }
    if (v.typeId() == QMetaType::QDate || v.isNull()) return false;
    const QString s = v.toString().trimmed();
    return s.size() >= 19 && QStringView(s).mid(11, 8) != u"00:00:00";
}

// An entry read of the article (its movement's date as stored).
void guardar_entrada(FigurasArticulo& a, const QVariant& fecha, int mid_id, int mi_id, double promedio) {
    if (lleva_hora(fecha)) a.entradas_validas = false;
    a.entradas[{a_fecha(fecha), mid_id}] = EntradaConPrecio{mi_id, promedio};
}

// On a server, the entries releer_entradas reads (`condiciones`, after the select list, with %1
// for the condition on the code) of articles all read up to one line id, whose codes the database
// tells apart as their texts, in one statement by that id (the codes in one list), which also
// gives the highest line id; nullopt when they are not such articles, or when a row's code is not
// one of theirs as stored (each is then read by its own part). The rows by article, in the order
// read.
std::optional<std::pair<int, std::vector<std::pair<FigurasArticulo*, std::array<QVariant, 4>>>>> entradas_juntas(
    const std::vector<FigurasArticulo*>& articulos, const QString& condiciones) {
    if (conexion().es_sqlite() || articulos.size() < 2) return std::nullopt;
    QHash<QString, FigurasArticulo*> por_codigo;
    QStringList codigos;
    for (FigurasArticulo* a : articulos) {
        if (a->codigo.isNull() || a->entradas_id != articulos.front()->entradas_id || por_codigo.contains(a->codigo)) return std::nullopt;
        por_codigo.insert(a->codigo, a);
        codigos << a->codigo;
    }
    if (!claves_exactas_en_lista(codigos)) return std::nullopt;
    QVariantList v;
    const QString marcas = marcas_de(codigos, v);
    v << articulos.front()->entradas_id;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, (SELECT MAX(mid_id) FROM det_mov_inv), ") + condiciones.arg(QStringLiteral("IN (") + marcas + u')'),
             v);
    std::pair<int, std::vector<std::pair<FigurasArticulo*, std::array<QVariant, 4>>>> r{0, {}};
    bool con_filas = false;
    // (columns by position: code, highest line id, then mid_id, mid_precio_prom, mi_fecha, mi_id)
    for (; !rs.eof(); rs.siguiente()) {
        FigurasArticulo* a = por_codigo.value(a_texto(rs.campo(0)));
        if (!a) return std::nullopt;
        if (!con_filas) r.first = a_entero(rs.campo(1));
        con_filas = true;
        r.second.push_back({a, {rs.campo(2), rs.campo(3), rs.campo(4), rs.campo(5)}});
    }
    if (!con_filas) r.first = ultimo_id_linea_movimiento();
    return r;
}

// The entries of the lines the run wrote since the articles' entries were read as stored, read
// as stored in place of those kept of them, for several articles in one statement (each its own
// part, by its lines above the id: the direction compared as a figure, which no index takes).
void releer_entradas(const std::vector<FigurasArticulo*>& articulos) {
    if (articulos.empty()) return;
    for (FigurasArticulo* a : articulos) escribir_movimientos_de(a->codigo);
    const QString una = QStringLiteral("d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                       "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                                       "WHERE d.mid_cod_art %1 AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov + 0 > 0 "
                                       "AND e.mi_tipo_mov + 0 = 1 AND d.mid_id > ?");
    const auto juntas = entradas_juntas(articulos, una);
    const int ultimo = juntas ? juntas->first : ultimo_id_linea_movimiento();
    for (FigurasArticulo* a : articulos) {
        for (const ClaveEntrada& k : a->entradas_del_lote) a->entradas.erase(k);
        a->entradas_del_lote.clear();
        a->movimientos_provisionales.clear();
    }
    if (juntas) {
        for (const auto& [a, f] : juntas->second) guardar_entrada(*a, f[2], a_entero(f[0]), a_entero(f[3]), a_doble(f[1]));
        for (FigurasArticulo* a : articulos) {
            a->entradas_id = ultimo;
            a->entradas_por_releer = false;
        }
        return;
    }
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < articulos.size(); desde += kPorSentencia) {
        const size_t n = std::min(articulos.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i) v << articulos[i]->codigo << articulos[i]->entradas_id;
        Recordset rs;
        rs.abrir(consultas_unidas(una.arg(QStringLiteral("= ?")), qsizetype(n)), v);
        // (columns by position: n, mid_id, mid_precio_prom, mi_fecha, mi_id)
        for (; !rs.eof(); rs.siguiente())
            guardar_entrada(*articulos[desde + size_t(a_entero(rs.campo(0)))], rs.campo(3), a_entero(rs.campo(1)), a_entero(rs.campo(4)),
                            a_doble(rs.campo(2)));
    }
    for (FigurasArticulo* a : articulos) {
        a->entradas_id = ultimo;
        a->entradas_por_releer = false;
    }
}

// Every priced entry of the article, read once.
void leer_entradas(FigurasArticulo& a) {
    if (a.entradas_por_releer) releer_entradas({&a});
    if (a.entradas_leidas) return;
    a.entradas_leidas = true;
    escribir_movimientos_de(a.codigo);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                            "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                            "WHERE d.mid_cod_art = ? AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 "
                            "AND e.mi_tipo_mov + 0 = 1"),
             {a.codigo});
    for (; !rs.eof(); rs.siguiente())
        guardar_entrada(a, rs.campo(QStringLiteral("mi_fecha")), rs.entero(QStringLiteral("mid_id")), rs.entero(QStringLiteral("mi_id")),
                        rs.doble(QStringLiteral("mid_precio_prom")));
}

// The stored average of the latest priced entry on or before the day, leaving movement mi_id
// out; nullopt when that is not known here (the lookup is then asked).
std::optional<double> ultima_entrada(FigurasArticulo& a, const QDate& dia, int mi_id) {
    leer_entradas(a);
    if (!a.entradas_validas) return std::nullopt;
    if (a.entradas_dia.isValid() && dia != a.entradas_dia) return std::nullopt;
    auto it = a.entradas.lower_bound(ClaveEntrada{dia.addDays(1), std::numeric_limits<int>::min()});
    while (it != a.entradas.begin()) {
        --it;
        if (it->second.mi_id == mi_id) {
            // (a list of the latest entry alone does not hold the one before it)
            if (a.entradas_dia.isValid()) return std::nullopt;
            continue;
        }
        // Without a stored average the cost is rebuilt from the lines, as the lookup does.
        if (it->second.precio_prom == 0) return std::nullopt;
        return it->second.precio_prom;
    }
    return std::nullopt;
}

// A line of the article with a price written (or a line rewritten).
void escrita_con_precio(const QString& codigo) {
    FigurasLote& f = figuras_lote();
    f.con_precio_por_clave.insert(codigo_plegado(codigo), ++f.escritas_con_precio);
}

// Whether the day the database held no priced line adding stock of the article, when last read
// (FigurasArticulo::sin_precio_dia), is `dia` and still holds: no line of the article with a price
// written since.
bool sin_precio_vigente(const FigurasArticulo& a, const QDate& dia) {
    if (!dia.isValid() || a.sin_precio_dia != dia) return false;
    const FigurasLote& f = figuras_lote();
    const auto i = f.con_precio_por_clave.constFind(codigo_plegado(a.codigo));
    return i == f.con_precio_por_clave.cend() || *i <= a.sin_precio_escritas;
}

// True when the cost lookup of the article on the day, leaving movement mi_id out, gives its
// `precio` argument: no priced entry on or before the day is known (step 1 finds none) and the
// database held no priced line adding stock on the day when last read, no line of the article
// with a price having been written since (step 2 finds none).
bool sin_costo_que_reconstruir(FigurasArticulo& a, const QDate& dia) {
    if (!sin_precio_vigente(a, dia)) return false;
    leer_entradas(a);
    if (!a.entradas_validas) return false;
    if (a.entradas_dia.isValid() && dia != a.entradas_dia) return false;
    // (any entry on or before the day, even of the movement left out, sends the cost to the lookup)
    return a.entradas.lower_bound(ClaveEntrada{dia.addDays(1), std::numeric_limits<int>::min()}) == a.entradas.begin();
}

bool antes_al_sumar(const FigurasArticulo::Termino& a, const FigurasArticulo::Termino& b);

// A line just written, brought into the figures kept: its stock at every date kept on or after
// its day, its counted line among those kept (`termino`, as the stock reads it), and, when it is
// a priced entry, the list of entries.
void sumar_al_lote(FigurasArticulo* a, const QDate& dia, double cantidad_con_signo, bool cuenta, bool entrada, int mid_id, int mi_id,
                   double promedio, const std::optional<FigurasArticulo::Termino>& termino) {
    if (!a) return;
    if (cuenta && a->terminos) {
        if (!dia.isValid() || !termino) {
            a->terminos.reset();
        } else {
            // (in its place among the day's lines when they are in order)
            FigurasArticulo::DiaTerminos& d = (*a->terminos)[dia];
            if (d.ordenado)
                d.lineas.insert(std::upper_bound(d.lineas.begin(), d.lineas.end(), *termino, antes_al_sumar), *termino);
            else
                d.lineas.push_back(*termino);
            d.sumado = false;
        }
    }
    if (cuenta) {
        a->sumado_en_el_lote = true;
        for (auto it = a->existencias.lower_bound(dia); it != a->existencias.end(); ++it) it->second += cantidad_con_signo;
        if (a->diario_hasta.isValid() && dia <= a->diario_hasta) {
            a->diario[dia] += cantidad_con_signo;
            a->dias_cambiados.insert(dia);
        }
        if (a->dias_guardados) {
            if (!dia.isValid()) a->dias_guardados.reset();
            else a->dias_por_releer.insert(dia);
        }
    }
    if (entrada) a->entrada_del_lote = true;
    if (entrada && a->entradas_leidas) {
        a->entradas[{dia, mid_id}] = EntradaConPrecio{mi_id, promedio};
        if (a->entradas_id > 0) a->entradas_del_lote.push_back({dia, mid_id});
        if (mid_id > std::numeric_limits<int>::max() / 2) a->movimientos_provisionales.insert(mi_id);
    }
}

// The days of articles set aside (FigurasArticulo::dias_guardados), up to `hasta`, with those
// changed since and those from the earlier of the two last days on summed again by the database,
// for several articles in one statement: each such article then holds its days as read anew.
// False when a row belongs to none of them as the database compares codes.
bool releer_dias_guardados(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta) {
    const bool mysql = !conexion().es_sqlite();
    QHash<QString, FigurasArticulo*> por_clave;
    QHash<FigurasArticulo*, QDate> desde_de;
    QStringList codigos;
    std::set<QDate> dias;
    QDate desde;
    for (FigurasArticulo* a : articulos) {
        if (!a->dias_guardados) continue;
        escribir_movimientos_de(a->codigo);
        por_clave.insert(codigo_plegado(a->codigo), a);
        codigos << a->codigo;
        // (a day at either end is read again: the later days, if any, with it)
        const QDate d = std::min(a->guardados_hasta, hasta).addDays(-1);
        desde_de.insert(a, d);
        desde = desde.isValid() ? std::min(desde, d) : d;
        for (const QDate& dia : a->dias_por_releer)
            if (dia < d) dias.insert(dia);
    }
    if (por_clave.isEmpty()) return true;
    const std::vector<ExistenciaDiaArticulo> filas =
        existencias_totales_por_dia_articulos_en_dias(codigos, hasta, QList<QDate>(dias.cbegin(), dias.cend()), desde);
    std::vector<std::pair<FigurasArticulo*, const ExistenciaDiaArticulo*>> de;
    QSet<FigurasArticulo*> sin_dias;
    for (const ExistenciaDiaArticulo& fila : filas) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(fila.codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(fila.codigo)) return false;
        // (days whose sums depend on the order of addition: the stock is asked date by date)
        if (!fila.dia.isValid() || !fila.exacta) sin_dias.insert(a);
        else if (fila.dia >= desde_de.value(a) || a->dias_por_releer.count(fila.dia)) de.emplace_back(a, &fila);
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        std::map<QDate, double>& guardados = *a->dias_guardados;
        for (const QDate& d : a->dias_por_releer) guardados.erase(d);
        guardados.erase(guardados.lower_bound(desde_de.value(a)), guardados.end());
    }
    // (as the whole read adds a day's rows: from 0, in the order read)
    for (const auto& [a, fila] : de) (*a->dias_guardados)[fila->dia] += fila->cantidad;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        a->diario_leido = true;
        if (sin_dias.contains(a)) {
            a->diario.clear();
            a->diario_hasta = QDate();
        } else {
            a->diario = std::move(*a->dias_guardados);
            a->diario_hasta = hasta;
        }
        a->dias_guardados.reset();
        a->dias_por_releer.clear();
        a->dias_cambiados.clear();
    }
    return true;
}

// How SQLite orders two stored values: Null, then numbers by value, then texts, then the rest.
int comparar_como_sqlite(const QVariant& a, const QVariant& b) {
    const auto clase = [](const QVariant& v) {
        if (v.isNull()) return 0;
        switch (v.typeId()) {
            case QMetaType::QString: return 2;
            case QMetaType::QByteArray: return 3;
            default: return 1;
        }
    };
    const int ca = clase(a), cb = clase(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
    if (ca == 2) return a.toString().compare(b.toString());
    if (ca == 3) return a.toByteArray().compare(b.toByteArray());
    if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// A counted line before another in the order in which the stock by day adds an article's lines
// on SQLite: that of its index of lines by article (direction, movement, warehouse, location,
// quantity, price, average), then line id.
bool antes_al_sumar(const FigurasArticulo::Termino& a, const FigurasArticulo::Termino& b) {
    if (a.movimiento[2] != b.movimiento[2]) return a.movimiento[2] < b.movimiento[2];
    if (a.movimiento[0] != b.movimiento[0]) return a.movimiento[0] < b.movimiento[0];
    if (a.movimiento[1] != b.movimiento[1]) return a.movimiento[1] < b.movimiento[1];
    for (size_t i = 0; i < a.orden.size(); ++i)
        if (const int c = comparar_como_sqlite(a.orden[i], b.orden[i]); c != 0) return c < 0;
    return a.mid_id < b.mid_id;
}

FigurasArticulo::Termino termino_de(const LineaContadaArticulo& l) {
    return {l.mid_id, l.movimiento, {l.ubicacion, l.cantidad_guardada, l.precio, l.promedio}, l.cantidad};
}

// What the stock by day adds on a day of these lines, in its order.
double suma_del_dia(FigurasArticulo::DiaTerminos& d) {
    if (!d.ordenado) std::sort(d.lineas.begin(), d.lineas.end(), antes_al_sumar);
    if (!d.sumado) {
        double q = 0;
        for (const FigurasArticulo::Termino& t : d.lineas) q += t.cantidad;
        d.suma = q;
    }
    d.ordenado = d.sumado = true;
    return d.suma;
}

// The articles' stock by day up to `hasta` summed from their counted lines kept (those the run
// wrote among them), as the database sums them (each day's lines in its order).
void dias_de_terminos(const std::vector<FigurasArticulo*>& articulos, const QDate& hasta) {
    for (FigurasArticulo* a : articulos) {
        a->diario.clear();
        for (auto& [dia, d] : *a->terminos) {
            if (dia > hasta) break;
            a->diario[dia] = suma_del_dia(d);
        }
        a->diario_hasta = hasta;
        a->diario_leido = true;
    }
}

QVariant nulo_si_cero(int v) { return v == 0 ? QVariant() : QVariant(v); }

int escribir_renglon(const QString& base, const RenglonMovimiento& r) {
    Conexion& c = conexion();
    const Traspaso& tr = traspaso();
    const int mov = tr.movimiento_inventario_id;
    const int alm = tr.almacen_actual;
    const int signo = tr.movimiento_signo;
    const int tipo_mov = r.mid_tipo_mov != 0 ? r.mid_tipo_mov : signo;
    const bool corporativa = !base.isEmpty();
    QString lote = r.mid_nro_lote;
    // (a new line reads its article's figures: on MariaDB its row is locked first)
    if (r.mid_id == 0 && !corporativa) bloquear_articulos({r.mid_cod_art});

    // The whole stock of the article at a date (no branch filter; in the group's database, no
    // warehouse table), a failure reaching the caller.
    FigurasArticulo* figuras = corporativa ? nullptr : figuras_de(r.mid_cod_art);
    // A new line with its article's figures at hand waits to be written with the other waiting
    // lines (RenglonesJuntos); anything else first writes the lines waiting, as whatever reads
    // the article's movements must find them.
    Pendientes& pendientes = figuras_lote().pendientes;
    const bool juntar = figuras && pendientes.juntos > 0 && r.mid_id == 0;
    // A line rewritten while lines wait leaves its article's stock to be summed with them; it
    // first writes those of its own article.
    const bool reescrita = r.mid_id != 0 && pendientes.juntos > 0 && !corporativa;
    if (reescrita)
        escribir_juntos_de(r.mid_cod_art, true);
    else if (!juntar)
        escribir_juntos();
    auto existencia = [&](const QDate& fecha) {
        if (figuras) {
            auto it = figuras->existencias.find(fecha);
            if (it != figuras->existencias.end()) return it->second;
            // The lines of a batch fall on many days, and the stock today is asked after every
            // line: the article's days up to the later of the two are read once.
            if (!figuras->diario_leido && fecha.isValid()) {
                escribir_movimientos_de(r.mid_cod_art);
                // (a batch's dates may run some days past today: a year more is read at once)
                const QDate hasta = std::max(fecha, hoy()).addYears(1);
                // (days set aside: those changed since read again)
                if (!figuras->terminos && figuras->dias_guardados && !releer_dias_guardados({figuras}, hasta)) {
                    figuras->dias_guardados.reset();
                    figuras->dias_por_releer.clear();
                }
                const bool releidos = figuras->diario_leido;
                figuras->diario_leido = true;
                if (figuras->terminos) dias_de_terminos({figuras}, hasta);
                if (!figuras->terminos && !releidos) {
                    if (std::optional<std::map<QDate, double>> d = existencias_totales_por_dia(r.mid_cod_art, hasta)) {
                        figuras->diario = std::move(*d);
                        figuras->diario_hasta = hasta;
                        figuras->dias_cambiados.clear();
                    }
                }
            }
            if (fecha.isValid() && figuras->diario_hasta.isValid() && fecha <= figuras->diario_hasta) {
                double q = 0;
                for (auto i = figuras->diario.cbegin(); i != figuras->diario.cend() && i->first <= fecha; ++i) q += i->second;
                figuras->existencias.emplace(fecha, q);
                return q;
            }
        }
        escribir_movimientos_de(r.mid_cod_art);
        QVariantList v;
        const QString sql = consulta_existencia_total(r.mid_cod_art, fecha, v, base);
        Recordset rs;
        rs.abrir(sql, v);
        const double q = rs.eof() ? 0.0 : a_doble(rs.campo(0));
        if (figuras) figuras->existencias.emplace(fecha, q);
        return q;
    };
    auto costo_anterior = [&](double existencia_previa) {
        if (figuras) {
            if (const std::optional<double> c = ultima_entrada(*figuras, r.fecha, mov)) return *c;
            if (sin_costo_que_reconstruir(*figuras, r.fecha)) return r.precio;
        }
        escribir_movimientos_de(r.mid_cod_art);
        return corporativa ? costo_promedio_anterior_corporativo(base, r.mid_cod_art, r.fecha, existencia_previa, r.precio, mov, false, 0)
                           : calcular_costo_promedio_anterior(r.mid_cod_art, r.fecha, existencia_previa, r.precio, mov, false, 0);
    };

    // (read once per description while a batch runs)
    int id_cc = 0;
    if (FigurasLote& f = figuras_lote(); f.activo && !corporativa) {
        auto i = f.centros_costo.constFind(r.descripcion_centro_costo);
        if (i == f.centros_costo.cend())
            i = f.centros_costo.insert(r.descripcion_centro_costo, centro_costo_por_descripcion(base, r.descripcion_centro_costo));
        id_cc = *i;
    } else {
        id_cc = centro_costo_por_descripcion(base, r.descripcion_centro_costo);
    }
    const QVariant cc = nulo_si_cero(id_cc);
    const int id_ubic = r.id_ubicacion > 0 ? r.id_ubicacion : ubicacion_por_descripcion(r.descripcion_ubicacion, alm, base);
    if (r.exigir_ubicacion && id_ubic == 0) {
        const QString almacen = base.isEmpty() ? buscar_descripcion_almacen(alm) : QString::number(alm);
        throw RechazoInventario(
            r.descripcion_ubicacion.trimmed().isEmpty()
                ? QStringLiteral("El artículo %1 no tiene ubicación en el almacén %2; no se puede inventariar").arg(r.mid_cod_art, almacen)
                : QStringLiteral("La ubicación %1 no pertenece al almacén %2; el artículo %3 no se puede inventariar")
                      .arg(r.descripcion_ubicacion, almacen, r.mid_cod_art));
    }
    const QVariant ubic = nulo_si_cero(id_ubic);
    const QString articulos = tabla_base(base, QStringLiteral("articulos"));
    const QString detalle = tabla_base(base, QStringLiteral("det_mov_inv"));
    const QVariant vcto = fecha_o_nulo(r.mid_fecha_vcto);
    const QVariant presentacion = opcional_entero(r.mid_cod_pre);
    // (the quantity, price and average as their five-decimal columns hold them, on both back ends:
    // what is kept for the batch and what later averages are made from is what is stored)
    const double cantidad = como_columna(std::fabs(r.cantidad), 5);
    lote = texto_sql(lote.trimmed());

    int id = r.mid_id;
    std::optional<double> costo_nuevo;  // the article's new average, stored with its stock
    if (id == 0) {
        double precio_linea = r.precio;
        double promedio = 0;
        if (signo == 1) {
            const double s = existencia(r.fecha);
            const double anterior = costo_anterior(s);
            const double entrada = r.usar_costo_anterior ? anterior : r.precio;
            precio_linea = entrada;
            if (cantidad == 0) {
                // A zero quantity brings no goods: the average stays as it was.
                promedio = anterior;
            } else {
                promedio = promedio_movil(anterior, s, cantidad, entrada);
                costo_nuevo = promedio;
            }
        } else {
            double anterior = 0;
            if (r.usar_costo_anterior) {
                // (read once per type while a batch runs)
                bool no_venta = false;
                if (FigurasLote& f = figuras_lote(); f.activo && !corporativa) {
                    auto i = f.tipos_no_venta.constFind(r.tipo_doc);
                    if (i == f.tipos_no_venta.cend()) i = f.tipos_no_venta.insert(r.tipo_doc, tipo_doc_no_venta(base, r.tipo_doc));
                    no_venta = *i;
                } else {
                    no_venta = tipo_doc_no_venta(base, r.tipo_doc);
                }
                if (no_venta) anterior = costo_anterior(0);
            }
            promedio = anterior;
            if (promedio == 0) {
                if (juntar && figuras->costo_juntos == pendientes.numero && !pendientes.plegados_con_costo.contains(codigo_plegado(r.mid_cod_art))) {
                    // (read for the lines together, and no line changed it since)
                    promedio = figuras->costo_guardado;
                } else if (r.promedio_articulo && !figuras_lote().activo && !corporativa) {
                    promedio = *r.promedio_articulo;
                } else {
                    escribir_juntos_de(r.mid_cod_art);
                    promedio = corporativa ? costo_promedio_articulo_corporativo(base, r.mid_cod_art) : costo_promedio_articulo(r.mid_cod_art);
                }
            }
            precio_linea = r.usar_costo_anterior ? anterior : r.precio;
        }
        precio_linea = como_columna(precio_linea, 5);
        promedio = como_columna(promedio, 5);
        if (costo_nuevo) costo_nuevo = promedio;
        if (!(precio_linea == 0)) escrita_con_precio(r.mid_cod_art);
        QString columnas = kColumnasLinea;
        QVariantList v{mov, alm, r.mid_cod_art, texto_sql(r.mid_desc_art), cc, cantidad, precio_linea, ubic, promedio, lote,
                       vcto, r.mid_alerta, presentacion, r.mid_cant_pre, r.mid_producido, r.mid_porc_vta, r.mid_precio_vta,
                       r.mid_ajuste, r.mid_existencia, r.mid_sol, r.mid_merma, r.mid_id_obr, r.mid_porc, tipo_mov};
        if (!corporativa) {
            columnas += QStringLiteral(", mid_uuid");
            v << texto_sql(r.mid_uuid);
        }
        if (juntar) {
            pendientes.lineas.push_back(std::move(v));
            pendientes.plegados.insert(codigo_plegado(r.mid_cod_art));
            id = ++figuras_lote().provisional;
        } else {
            c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(detalle, columnas, marcas(v.size())), v);
            id = static_cast<int>(c.ultimo_id());
        }
        if (figuras) {
            // The line counts in the stock when its header is confirmed and it names a location
            // (the warehouse was checked when the header was written).
            bool cuenta = false;
            if (id_ubic > 0 && tipo_mov == signo) {
                // a header written in the run is known; another one is read
                std::optional<std::pair<int, QDate>> cabecera;
                const auto escrita = figuras_lote().cabeceras_escritas.find({mov, alm, signo});
                if (escrita != figuras_lote().cabeceras_escritas.end()) {
                    cabecera.emplace(escrita->second.mi_confirmado, escrita->second.mi_fecha);
                } else {
                    escribir_cabeceras_juntas();
                    Recordset rs;
                    rs.abrir(QStringLiteral("SELECT mi_confirmado, mi_fecha FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                             {mov, alm, signo});
                    if (!rs.eof()) cabecera.emplace(rs.entero(QStringLiteral("mi_confirmado")), a_fecha(rs.campo(QStringLiteral("mi_fecha"))));
                }
                cuenta = cabecera && cabecera->first == sesion().dialecto_verdadero && cabecera->second == r.fecha;
                if (cabecera && cabecera->second != r.fecha) {
                    // A line dated apart from its header: the figures are read again.
                    soltar_figuras(r.mid_cod_art);
                    figuras = nullptr;
                }
            }
            if (figuras) {
                // (the counted line as the stock reads it back: its figure as a line read alone, a
                // zero without its sign)
                std::optional<FigurasArticulo::Termino> termino;
                if (cuenta && figuras->terminos)
                    termino = FigurasArticulo::Termino{id, {mov, alm, tipo_mov}, {ubic, cantidad, precio_linea, promedio}, signo * cantidad + 0.0};
                sumar_al_lote(figuras, r.fecha, signo * cantidad, cuenta, cantidad > 0 && precio_linea > 0 && tipo_mov > 0 && signo == 1, id,
                              mov, promedio, termino);
            }
        }
    } else {
        // A line rewritten: what was kept of the article is read again.
        escrita_con_precio(r.mid_cod_art);
        if (!reescrita) escribir_juntos();
        if (figuras) soltar_figuras(r.mid_cod_art);
        figuras = nullptr;
        QVariantList v{mov, alm, r.mid_cod_art, texto_sql(r.mid_desc_art), cc, cantidad, r.mid_cant_pre, presentacion, como_columna(r.precio, 5),
                       r.mid_producido, ubic, lote, vcto, r.mid_alerta, r.mid_porc_vta, r.mid_precio_vta, r.mid_id_obr, r.mid_ajuste,
                       r.mid_existencia, r.mid_porc, r.mid_merma, id};
        if (reescrita && pendientes.juntar_reescritas && c.es_mysql()) {
            // (a line rewritten twice: the first values are written before the second wait)
            if (pendientes.ids_reescritos.contains(id)) escribir_juntos();
            pendientes.ids_reescritos.insert(id);
            if (!r.cabecera_igual) pendientes.reescritas_que_suman.insert(id);
            pendientes.reescritas.push_back(std::move(v));
        } else {
            // (the stored line first: one that already holds its values is left as it is, and
            // only a change of where or how much it counts moves its articles' stock)
            const QHash<int, QVariantList> guardada = lineas_guardadas(c, detalle, {id});
            const CambioLinea cambio = cambio_linea(guardada.isEmpty() ? nullptr : &*guardada.cbegin(), v);
            if (cambio.linea) c.ejecutar(reescritura(detalle), v);
            if (!cambio.existencia && r.cabecera_igual) return id;
            if (!cambio.articulo_previo.isEmpty()) {
                if (!corporativa) escrita_con_precio(cambio.articulo_previo);
                if (reescrita) {
                    // (summed with the others; the line's own article after it)
                    sumar_una_vez(pendientes.sumas, cambio.articulo_previo, hoy());
                    pendientes.plegados.insert(codigo_plegado(cambio.articulo_previo));
                } else {
                    if (!corporativa) soltar_figuras(cambio.articulo_previo);
                    QVariantList w;
                    const QString suma = consulta_existencia_total(cambio.articulo_previo, hoy(), w, base);
                    w << cambio.articulo_previo;
                    c.ejecutar(QStringLiteral("UPDATE %1 SET existencia = COALESCE((%2), 0) WHERE codigo = ?").arg(articulos, suma), w);
                }
            }
        }
    }
    // The stored stock, as of today, and a new average in one statement.
    if (costo_nuevo && pendientes.juntos > 0) pendientes.plegados_con_costo.insert(codigo_plegado(r.mid_cod_art));
    if (FigurasLote& f = figuras_lote(); costo_nuevo && f.activo && !corporativa && !c.es_sqlite()) f.promedios.insert(r.mid_cod_art, *costo_nuevo);
    const QString costo = costo_nuevo ? QStringLiteral("pro_costo = ?, ") : QString();
    QVariantList v;
    if (costo_nuevo) v << *costo_nuevo;
    if (figuras && juntar) {
        const double q = existencia(hoy());
        const QString clave = clave_figuras(r.mid_cod_art);
        auto i = pendientes.por_articulo.constFind(clave);
        if (i == pendientes.por_articulo.cend()) {
            // (another spelling of the article, whose figures waited past a read of movements,
            // is written first: the database may take both for one row, and its row then takes
            // the later figures, as when that read wrote them)
            if (pendientes.plegados_articulos.contains(codigo_plegado(r.mid_cod_art))) escribir_juntos();
            i = pendientes.por_articulo.insert(clave, pendientes.articulos.size());
            pendientes.articulos.push_back({});
        }
        ArticuloPendiente& a = pendientes.articulos[*i];
        a.codigo = r.mid_cod_art;
        a.existencia = q;
        if (costo_nuevo) a.costo = costo_nuevo;
        return 0;
    }
    if (figuras) {
        v << existencia(hoy()) << r.mid_cod_art;
        c.ejecutar(QStringLiteral("UPDATE %1 SET %2existencia = ? WHERE codigo = ?").arg(articulos, costo), v);
        return id;
    }
    // (a line that waited reaches the sum; its id is not known)
    if (juntar) {
        escribir_juntos();
        id = 0;
    }
    if (reescrita && !costo_nuevo) {
        // (two codes the database may take for one article are summed one after the other)
        const QString k = codigo_plegado(r.mid_cod_art);
        bool otro = false;
        for (const auto& [codigo, dia] : pendientes.sumas)
            if (codigo != r.mid_cod_art && codigo_plegado(codigo) == k) otro = true;
        if (otro) escribir_juntos();
        sumar_una_vez(pendientes.sumas, r.mid_cod_art, hoy());
        pendientes.plegados.insert(k);
        return id;
    }
    // (left to the caller, which writes the stock of all its movement's lines at once)
    if (r.existencia_aparte && r.mid_id == 0 && !costo_nuevo && !corporativa) return id;
    const QString suma = consulta_existencia_total(r.mid_cod_art, hoy(), v, base);
    v << r.mid_cod_art;
    c.ejecutar(QStringLiteral("UPDATE %1 SET %2existencia = COALESCE((%3), 0) WHERE codigo = ?").arg(articulos, costo, suma), v);
    return id;
}

}  // namespace

void fijar_registro_logistica(RegistroLogistica registro) { registro_logistica() = std::move(registro); }

namespace {

// What the last one-document run kept on SQLite, and how the database stood when it ended: the
// connection, its schema and writes marks and the file's data version (which moves when another
// connection commits).
struct FigurasGuardadas {
    const Conexion* conexion = nullptr;
    quint64 esquema = 0;
    quint64 escrituras = 0;
    qint64 version = -1;
    quint64 numero = 0;
    int provisional = 0;
    QHash<QString, std::pair<QString, QString>> direcciones;
    std::unordered_map<QString, FigurasArticulo> articulos;
    QHash<QString, quint64> con_precio_por_clave;
};
std::optional<FigurasGuardadas> figuras_guardadas;

}  // namespace

LoteMovimientos::LoteMovimientos(bool un_documento) {
    FigurasLote& f = figuras_lote();
    if (f.activo) return;
    static quint64 lotes = 0;
    f.activo = true;
    f.un_documento = un_documento;
    f.numero = ++lotes;
    f.articulos.clear();
    f.claves_servidor.clear();
    f.con_precio_por_clave.clear();
    f.promedios.clear();
    f.cabeceras_escritas.clear();
    f.direcciones.clear();
    f.centros_costo.clear();
    f.tipos_no_venta.clear();
    f.pendientes = Pendientes{};
    f.provisional = std::numeric_limits<int>::max() / 2;
    f.ultimo_numero.reset();
    f.anulaciones.clear();
    f.conexion_usada.clear();
    propio_ = true;
    std::optional<FigurasGuardadas> g = std::move(figuras_guardadas);
    figuras_guardadas.reset();
    Conexion& c = conexion();
    bloquear_disputados(c);
    if (un_documento && g && c.es_sqlite() && c.en_transaccion() && g->conexion == &c && g->esquema == c.marca_esquema() &&
        g->escrituras == c.marca_escrituras() && g->version >= 0 && version_datos(c) == g->version) {
        // (the same run number: what the posting keeps of warehouses and settings goes on too)
        f.numero = g->numero;
        f.provisional = g->provisional;
        f.direcciones = std::move(g->direcciones);
        f.articulos = std::move(g->articulos);
        f.con_precio_por_clave = std::move(g->con_precio_por_clave);
    }
}

LoteMovimientos::~LoteMovimientos() {
    if (!propio_) return;
    FigurasLote& f = figuras_lote();
    if (f.un_documento && f.pendientes.lineas.empty() && f.pendientes.articulos.empty() && !std::uncaught_exceptions()) {
        Conexion& c = conexion();
        if (c.es_sqlite() && c.en_transaccion()) {
            try {
                FigurasGuardadas g;
                g.version = version_datos(c);
                g.conexion = &c;
                g.esquema = c.marca_esquema();
                g.escrituras = c.marca_escrituras();
                g.numero = f.numero;
                g.provisional = f.provisional;
                g.direcciones = std::move(f.direcciones);
                g.articulos = std::move(f.articulos);
                g.con_precio_por_clave = std::move(f.con_precio_por_clave);
                figuras_guardadas = std::move(g);
            } catch (const ErrorBD&) {
                figuras_guardadas.reset();
            }
        }
    }
    f.activo = false;
    f.un_documento = false;
    f.numero = 0;
    f.articulos.clear();
    f.claves_servidor.clear();
    f.con_precio_por_clave.clear();
    f.promedios.clear();
    f.cabeceras_escritas.clear();
    f.direcciones.clear();
    f.centros_costo.clear();
    f.tipos_no_venta.clear();
    f.pendientes = Pendientes{};
    f.ultimo_numero.reset();
    f.anulaciones.clear();
}

quint64 LoteMovimientos::en_curso() { return figuras_lote().activo ? figuras_lote().numero : 0; }

void LoteMovimientos::escribir_encabezados() {
    if (!figuras_lote().pendientes.cabeceras.empty()) unidad_de_trabajo(conexion(), [] { escribir_cabeceras_juntas(); });
}

namespace {

// The batch's articles of these codes to read, by their loose key, leaving out those `leido`
// says are read already and any key shared by two of them. On MariaDB another letter-case
// spelling of an article that an earlier code of the list took leaves its figures as they stand,
// under that spelling, while they are still the database's own (nothing of the run brought into
// them since they were read, entradas_de_otra_grafia): taking them anew under it (figuras_de)
// would only drop what a read under the first gave, which a read under either gives alike. Its
// lines take them under their own spelling as always.
QHash<QString, FigurasArticulo*> articulos_a_leer(const QStringList& codigos, bool (*leido)(const FigurasArticulo&)) {
    QHash<QString, FigurasArticulo*> por_clave;
    QSet<QString> dudosas;
    const bool mysql = !conexion().es_sqlite();
    QHash<QString, FigurasArticulo*> tomadas;  // by clave_figuras, in this list
    for (const QString& codigo : codigos) {
        const QString kf = mysql ? clave_figuras(codigo) : QString();
        const auto t = kf.isNull() ? tomadas.cend() : tomadas.constFind(kf);
        FigurasArticulo* a = nullptr;
        if (t != tomadas.cend() && (*t)->codigo != codigo && !(*t)->sumado_en_el_lote && dias_como_leidos(**t) &&
            entradas_de_otra_grafia(**t, codigo))
            a = *t;
        else
            a = figuras_de(codigo);
        if (a && !kf.isNull()) tomadas.insert(kf, a);
        if (!a || leido(*a)) continue;
        const QString k = codigo_plegado(codigo);
        const auto i = por_clave.constFind(k);
        if (i != por_clave.cend() && *i != a) dudosas.insert(k);
        por_clave.insert(k, a);
    }
    for (const QString& k : std::as_const(dudosas)) por_clave.remove(k);
    return por_clave;
}

// The counted lines of the articles whose days the database has just summed by day (`por_dia`)
// and whose entries it has just read (`entradas`), kept for those whose every day each day's
// lines give, added in the stock's order, to the last bit.
void guardar_terminos(const QHash<QString, FigurasArticulo*>& por_clave, const QStringList& por_dia, const QStringList& entradas) {
    QStringList codigos;
    for (const QString& c : por_dia) {
        const FigurasArticulo* a = por_clave.value(codigo_plegado(c));
        if (a && a->codigo == c && a->diario_leido && a->diario_hasta.isValid() && entradas.contains(c) && a->entradas_validas &&
            !a->entradas_dia.isValid() && !a->terminos)
            codigos << c;
    }
    if (codigos.isEmpty()) return;
    const int ultimo = ultimo_id_linea_movimiento();
    std::map<FigurasArticulo*, std::map<QDate, FigurasArticulo::DiaTerminos>> leidos;
    QSet<FigurasArticulo*> dudosos;
    for (const LineaContadaArticulo& l : lineas_contadas_de_articulos_sin_agrupar(codigos, kHastaAnulaciones, 0)) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(l.codigo));
        if (!a) return;
        if (a->codigo != l.codigo || !l.dia.isValid()) dudosos.insert(a);
        else leidos[a][l.dia].lineas.push_back(termino_de(l));
    }
    for (const QString& c : std::as_const(codigos)) {
        FigurasArticulo* a = por_clave.value(codigo_plegado(c));
        if (dudosos.contains(a)) continue;
        std::map<QDate, FigurasArticulo::DiaTerminos>& dias = leidos[a];
        size_t iguales = 0, hasta = 0;
        for (auto& [dia, d] : dias) {
            const double q = suma_del_dia(d);
            if (dia > a->diario_hasta) continue;
            ++hasta;
            const auto leido = a->diario.find(dia);
            if (leido != a->diario.end() && leido->second == q && std::signbit(leido->second) == std::signbit(q)) ++iguales;
        }
        if (iguales != hasta || a->diario.size() != hasta) continue;
        a->terminos = std::move(dias);
        a->entradas_id = ultimo;
    }
}

}  // namespace

void LoteMovimientos::leer_costos(const QStringList& codigos) {
    FigurasLote& f = figuras_lote();
    Pendientes& p = f.pendientes;
    if (!f.activo || p.juntos == 0 || codigos.isEmpty()) return;
    const bool mysql = !conexion().es_sqlite();
    const auto leer = [](const FigurasArticulo&) { return false; };
    QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, leer);
    if (por_clave.isEmpty()) return;
    // (what waits is written first: writing a rewritten line lets go of the figures of the
    // article it leaves, so the articles' figures are looked up again after it)
    QStringList escritos;
    for (const FigurasArticulo* a : std::as_const(por_clave)) escritos << a->codigo;
    for (const QString& codigo : std::as_const(escritos)) escribir_juntos_de(codigo);
    por_clave = articulos_a_leer(codigos, leer);
    if (por_clave.isEmpty()) return;
    QStringList marcas;
    QVariantList v;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        marcas << QStringLiteral("?");
        v << texto_sql(a->codigo);
    }
    // Each article takes the value its own read would find: that of its one row, 0 without any.
    // A row of no article (a looser comparison) leaves every value to the lines, and an article
    // with two rows is left to its lines.
    QHash<FigurasArticulo*, QVariant> costos;
    QSet<FigurasArticulo*> repetidos;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, pro_costo FROM articulos WHERE codigo IN (%1)").arg(marcas.join(QStringLiteral(", "))), v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        FigurasArticulo* a = por_clave.value(codigo_plegado(codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) return;
        if (costos.contains(a)) repetidos.insert(a);
        costos.insert(a, rs.campo(QStringLiteral("pro_costo")));
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (repetidos.contains(a)) continue;
        a->costo_guardado = a_doble(costos.value(a));
        a->costo_juntos = p.numero;
    }
}

std::optional<double> LoteMovimientos::costo_conocido(const QString& codigo, const QDate& fecha, double precio, int mi_id) {
    if (FigurasArticulo* a = figuras_de(codigo)) {
        if (const std::optional<double> c = ultima_entrada(*a, fecha, mi_id)) return c;
        if (sin_costo_que_reconstruir(*a, fecha)) return precio;
    }
    return std::nullopt;
}

double LoteMovimientos::costo_anterior(const QString& codigo, const QDate& fecha, double precio, double existencia_previa, int mi_id) {
    if (const std::optional<double> c = costo_conocido(codigo, fecha, precio, mi_id)) return *c;
    escribir_movimientos_de(codigo);
    return calcular_costo_promedio_anterior(codigo, fecha, existencia_previa, precio, mi_id, false, 0);
}

void LoteMovimientos::leer_lineas_con_precio(const QStringList& codigos, const QDate& fecha) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || !fecha.isValid() || codigos.isEmpty()) return;
    const bool mysql = !conexion().es_sqlite();
    // (only the articles whose lookup would go on to the lines: no priced entry known on or before the day)
    const QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, [](const FigurasArticulo& a) { return !a.entradas_leidas; });
    QStringList marcas;
    QVariantList v;
    std::vector<FigurasArticulo*> preguntados;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        // (one known already without such a line is not asked again)
        if (sin_precio_vigente(*a, fecha)) continue;
        if (a->entradas_por_releer) leer_entradas(*a);
        if (!a->entradas_validas || (a->entradas_dia.isValid() && a->entradas_dia != fecha) ||
            a->entradas.lower_bound(ClaveEntrada{fecha.addDays(1), std::numeric_limits<int>::min()}) != a->entradas.begin())
            continue;
        preguntados.push_back(a);
        marcas << QStringLiteral("?");
        v << texto_sql(a->codigo);
    }
    if (marcas.isEmpty()) return;
    std::vector<std::pair<QString, FigurasArticulo*>> antes;
    for (FigurasArticulo* a : std::as_const(por_clave)) antes.emplace_back(a->codigo, a);
    // (the lookup reads priced lines alone: waiting lines without a price, when no saved line is
    // rewritten or annulled meanwhile, leave its answer as the saved lines give it, and go on
    // waiting to be written many to a statement)
    const Pendientes& p = f.pendientes;
    if (!p.reescritas.empty() || !p.anulados.empty() ||
        std::any_of(p.lineas.cbegin(), p.lineas.cend(), [](const QVariantList& l) { return a_doble(l[6]) != 0; }))
        escribir_juntos(true);
    // (writing what waits may let go of an article's figures: only those still kept are set, and
    // a row of one let go leaves every article to the lookup)
    QHash<QString, FigurasArticulo*> vigentes;
    for (const auto& [codigo, a] : antes) {
        const QString k = clave_figuras(codigo);
        const auto i = k.isNull() ? f.articulos.end() : f.articulos.find(k);
        if (i != f.articulos.end() && &i->second == a) vigentes.insert(codigo_plegado(codigo), a);
    }
    std::erase_if(preguntados, [&](FigurasArticulo* a) { return !vigentes.values().contains(a); });
    // The lines the lookup's second step reads (its own join and day conditions), of any movement.
    const QString direccion = mysql ? QStringLiteral("e.mi_tipo_mov") : QStringLiteral("e.mi_tipo_mov + 0");
    QString sql = QStringLiteral("SELECT d.mid_cod_art FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                 "AND e.mi_cod_alm = d.mid_cod_alm AND %1 = d.mid_tipo_mov + 0 WHERE d.mid_cod_art IN (%2) "
                                 "AND d.mid_precio > 0 AND d.mid_cantidad * e.mi_tipo_mov > 0 AND ")
                      .arg(direccion, marcas.join(QStringLiteral(", ")));
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), fecha, v) + QStringLiteral(" AND ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    // A row of no article (a looser comparison) leaves every article to the lookup.
    QSet<FigurasArticulo*> con_lineas;
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" GROUP BY d.mid_cod_art"), v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("mid_cod_art"));
        FigurasArticulo* a = vigentes.value(codigo_plegado(codigo));
        if (!a || clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) return;
        con_lineas.insert(a);
    }
    for (FigurasArticulo* a : preguntados) {
        if (con_lineas.contains(a)) continue;
        a->sin_precio_dia = fecha;
        a->sin_precio_escritas = f.escritas_con_precio;
    }
}

void LoteMovimientos::leer_articulos(const QStringList& codigos, const QDate& fecha, bool enteras) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || !fecha.isValid() || codigos.isEmpty()) return;
    const bool mysql = !conexion().es_sqlite();
    const auto leido = [](const FigurasArticulo& a) { return a.diario_leido && a.entradas_leidas; };
    if (articulos_a_leer(codigos, leido).isEmpty()) return;
    escribir_juntos(true);
    // (looked up after what waits is written, which may let go of an article's figures)
    const QHash<QString, FigurasArticulo*> por_clave = articulos_a_leer(codigos, leido);
    if (por_clave.isEmpty()) return;
    {
        QStringList bloquear;
        for (const FigurasArticulo* a : por_clave) bloquear << a->codigo;
        bloquear_articulos(bloquear);
    }
    // A row belongs to the article whose key is its own as the database compares codes; a row of
    // none (a looser comparison) leaves every figure to the lines.
    // (the rows come article after article: the last code's answer is kept)
    QString ultimo_codigo;
    FigurasArticulo* ultimo = nullptr;
    bool hay_ultimo = false;
    const auto articulo_de = [&](const QString& codigo) -> FigurasArticulo* {
        if (hay_ultimo && codigo == ultimo_codigo) return ultimo;
        FigurasArticulo* a = por_clave.value(codigo_plegado(codigo));
        if (a && clave_codigo_existencia(a->codigo) != clave_codigo_existencia(codigo)) a = nullptr;
        ultimo_codigo = codigo;
        ultimo = a;
        hay_ultimo = true;
        return a;
    };
    QStringList diario, entradas;
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (!a->diario_leido) diario << a->codigo;
        if (!a->entradas_leidas) entradas << a->codigo;
    }
    // (read in full before any article takes them)
    const QDate hasta = std::max(fecha, hoy()).addYears(1);
    // (an article whose counted lines are kept: its days summed from them, its entries of the
    // lines written since read)
    {
        std::vector<FigurasArticulo*> dias_guardados, entradas_guardadas;
        for (FigurasArticulo* a : std::as_const(por_clave)) {
            if (!a->diario_leido && a->terminos) dias_guardados.push_back(a);
            if (a->entradas_por_releer) entradas_guardadas.push_back(a);
        }
        dias_de_terminos(dias_guardados, hasta);
        for (FigurasArticulo* a : dias_guardados)
            if (a->diario_leido) diario.removeOne(a->codigo);
        releer_entradas(entradas_guardadas);
    }
    // (on a server, an article whose days are set aside: those changed since read again)
    if (mysql) {
        std::vector<FigurasArticulo*> guardados;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (!a->diario_leido && a->dias_guardados) guardados.push_back(a);
        if (!releer_dias_guardados(guardados, hasta)) return;
        for (FigurasArticulo* a : guardados)
            if (a->diario_leido) diario.removeOne(a->codigo);
    }
    // A one-document run on a server, which keeps nothing for the next document, needs of each
    // article only its latest priced entry on or before the document's date, as the line's cost
    // lookup finds it first: read with the stock by day in one pass over the articles' movements,
    // the days taken from that pass when its sums are exact (whole quantities), else read apart.
    // (an article of the database found with fractional quantities is read apart from then on,
    // as its one pass would be followed by that read: which way is taken never changes a figure)
    struct Fraccionarios {
        const Conexion* conexion = nullptr;
        QString base;
        QSet<QString> codigos;  // by their loosest key
    };
    static Fraccionarios fraccionarios;
    Conexion& cx = conexion();
    if (fraccionarios.conexion != &cx || fraccionarios.base != cx.base_datos()) fraccionarios = Fraccionarios{&cx, cx.base_datos(), {}};
    const bool solo_ultima = f.un_documento && !cx.es_sqlite();
    // (when the lines' first quantities are whole, the stock at the two dates asked, exact, does
    // not need the days: whatever order the lines were added in gives the same figure)
    std::optional<ExistenciasYEntradas> juntas;
    std::optional<ExistenciasDosFechasYEntradas> dos_fechas;
    const QDate hoy_ = hoy();
    if (solo_ultima && !diario.isEmpty() && diario == entradas &&
        std::none_of(diario.cbegin(), diario.cend(), [](const QString& c) { return fraccionarios.codigos.contains(codigo_plegado(c)); })) {
        QStringList nuevos;
        if (enteras) {
            dos_fechas = existencias_a_dos_fechas_y_ultimas_entradas(diario, fecha, hoy_);
            nuevos = dos_fechas->fraccionarios;
        } else {
            juntas = existencias_y_ultimas_entradas(diario, hasta, fecha);
            nuevos = juntas->fraccionarios;
        }
        for (const QString& c : std::as_const(nuevos)) fraccionarios.codigos.insert(codigo_plegado(c));
    }
    const bool a_dos_fechas = dos_fechas && dos_fechas->exactas;
    // On SQLite the stock by day and the priced entries come from one pass over the articles'
    // lines; an article takes the days summed from it only when their sums are exact (whole
    // quantities far below 2^53), the others are read by day as before (and, found so, read the
    // old way from then on, as on a server).
    std::optional<ExistenciasYEntradasLineas> lineas;
    QStringList en_pasada, entradas_aparte = entradas;
    if (cx.es_sqlite()) {
        entradas_aparte.clear();
        for (const QString& c : entradas)
            if (diario.contains(c) && !fraccionarios.codigos.contains(codigo_plegado(c))) en_pasada << c;
            else entradas_aparte << c;
        if (!en_pasada.isEmpty()) lineas = existencias_por_dia_y_entradas(en_pasada, hasta);
    }
    std::vector<ExistenciaDiaArticulo> filas;
    QStringList por_dia;  // the articles whose days the database summed by day
    if (lineas) {
        QHash<FigurasArticulo*, double> movido;
        for (auto i = lineas->movido.cbegin(); i != lineas->movido.cend(); ++i) {
            FigurasArticulo* a = articulo_de(i.key());
            if (!a) return;
            movido[a] += i.value();
        }
        QSet<FigurasArticulo*> aparte;
        QStringList codigos_aparte;
        for (const QString& c : diario)
            if (!en_pasada.contains(c)) codigos_aparte << c;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (const double m = movido.value(a, 0); en_pasada.contains(a->codigo) && !(m < 1e15)) {
                aparte.insert(a);
                codigos_aparte << a->codigo;
                fraccionarios.codigos.insert(codigo_plegado(a->codigo));
            }
        for (const ExistenciaDiaArticulo& fila : lineas->dias) {
            FigurasArticulo* a = articulo_de(fila.codigo);
            if (!a) return;
            if (!aparte.contains(a)) filas.push_back(fila);
        }
        if (!codigos_aparte.isEmpty())
            for (ExistenciaDiaArticulo& fila : existencias_totales_por_dia_articulos(codigos_aparte, hasta)) filas.push_back(std::move(fila));
        por_dia = codigos_aparte;
    } else if (juntas && juntas->exactas) {
        filas = std::move(juntas->dias);
    } else if (!a_dos_fechas) {
        filas = existencias_totales_por_dia_articulos(diario, hasta);
        por_dia = diario;
    }
    QHash<FigurasArticulo*, std::map<QDate, double>> dias;
    QSet<FigurasArticulo*> sin_dias;
    for (const ExistenciaDiaArticulo& fila : filas) {
        FigurasArticulo* a = articulo_de(fila.codigo);
        if (!a) return;
        // (days whose sums depend on the order of addition, fractional quantities among them,
        // would not add up to the database's sum of the lines: the stock is asked date by date)
        if (!fila.dia.isValid() || !fila.exacta) sin_dias.insert(a);
        else dias[a][fila.dia] += fila.cantidad;
    }
    QHash<FigurasArticulo*, std::pair<double, double>> a_fechas;
    if (a_dos_fechas)
        for (const ExistenciaDosFechas& fila : dos_fechas->existencias) {
            FigurasArticulo* a = articulo_de(fila.codigo);
            if (!a) return;
            std::pair<double, double>& q = a_fechas[a];
            q.first += fila.en_fecha;
            q.second += fila.en_otra;
        }
    struct Entrada {
        FigurasArticulo* articulo;
        QVariant fecha;
        int mid_id, mi_id;
        double promedio;
    };
    std::vector<Entrada> leidas;
    if (lineas)
        for (const UltimaEntradaArticulo& e : lineas->entradas) {
            FigurasArticulo* a = articulo_de(e.codigo);
            if (!a) return;
            leidas.push_back({a, e.fecha, e.mid_id, e.mi_id, e.precio_prom});
        }
    if (juntas || dos_fechas) {
        for (const UltimaEntradaArticulo& e : juntas ? juntas->entradas : dos_fechas->entradas) {
            FigurasArticulo* a = articulo_de(e.codigo);
            if (!a) return;
            leidas.push_back({a, e.fecha, e.mid_id, e.mi_id, e.precio_prom});
        }
    } else if (!entradas_aparte.isEmpty()) {
        // (on SQLite, those not read in the pass above)
        const QStringList& entradas = entradas_aparte;
        QVariantList v;
        const QString marcas = marcas_de(entradas, v);
        const QString una = QStringLiteral("SELECT d.mid_cod_art, d.mid_id, d.mid_precio_prom, e.mi_fecha, e.mi_id FROM det_mov_inv d INNER JOIN "
                                           "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                           "d.mid_tipo_mov + 0 WHERE d.mid_cod_art %1 AND d.mid_cantidad > 0 AND d.mid_precio > 0 AND "
                                           "d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1");
        // (SQLite: each article by its own index, as the line's read)
        QString sql;
        if (solo_ultima) {
            // (each article's entries numbered in the lookup's order, in one sort for all of them)
            const QString orden = QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n");
            const qsizetype desde = una.indexOf(QStringLiteral(" FROM "));
            sql = QStringLiteral("SELECT x.mid_cod_art, x.mid_id, x.mid_precio_prom, x.mi_fecha, x.mi_id FROM (") + una.left(desde) + orden +
                  una.mid(desde).arg(QStringLiteral("IN (") + marcas + QLatin1Char(')')) + QStringLiteral(" AND ") +
                  condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) + QStringLiteral(") x WHERE x.n = 1");
        } else if (conexion().es_sqlite()) {
            QStringList partes;
            for (qsizetype i = 0; i < entradas.size(); ++i) partes << una.arg(QStringLiteral("= ?"));
            sql = partes.join(QStringLiteral(" UNION ALL "));
        } else {
            sql = una.arg(QStringLiteral("IN (") + marcas + QLatin1Char(')'));
        }
        Recordset rs;
        rs.abrir(sql, v);
        // (columns by position: mid_cod_art, mid_id, mid_precio_prom, mi_fecha, mi_id)
        for (; !rs.eof(); rs.siguiente()) {
            FigurasArticulo* a = articulo_de(a_texto(rs.campo(0)));
            if (!a) return;
            leidas.push_back({a, rs.campo(3), a_entero(rs.campo(1)), a_entero(rs.campo(4)), a_doble(rs.campo(2))});
        }
    }
    for (FigurasArticulo* a : std::as_const(por_clave)) {
        if (!a->diario_leido && diario.contains(a->codigo)) {
            a->diario_leido = true;
            if (a_dos_fechas) {
                // (no days: a stock at another date is asked of the database)
                const std::pair<double, double> q = a_fechas.value(a);
                a->existencias.emplace(fecha, q.first);
                a->existencias.emplace(hoy_, q.second);
            } else if (!sin_dias.contains(a)) {
                a->diario = dias.value(a);
                a->diario_hasta = hasta;
                a->dias_cambiados.clear();
                a->dias_guardados.reset();
                a->dias_por_releer.clear();
            }
        }
        if (!a->entradas_leidas) {
            a->entradas_leidas = true;
            if (f.un_documento && !conexion().es_sqlite() && entradas.contains(a->codigo)) a->entradas_dia = fecha;
        }
    }
    // (the entries of a day mostly come together: a stored date is read once for its run)
    QString texto_previo;
    bool hay_previo = false, hora_previa = false;
    QDate dia_previo;
    for (const Entrada& e : leidas) {
        bool hora = false;
        QDate dia;
        if (e.fecha.typeId() == QMetaType::QString && hay_previo && e.fecha.toString() == texto_previo) {
            hora = hora_previa, dia = dia_previo;
        } else {
            hora = lleva_hora(e.fecha), dia = a_fecha(e.fecha);
            hay_previo = e.fecha.typeId() == QMetaType::QString;
            if (hay_previo) texto_previo = e.fecha.toString(), hora_previa = hora, dia_previo = dia;
        }
        if (hora) e.articulo->entradas_validas = false;
        e.articulo->entradas[{dia, e.mid_id}] = EntradaConPrecio{e.mi_id, e.promedio};
    }
    if (!f.un_documento) {
        // (the entries just read as stored hold every line up to the highest id: read again, the
        // article reads only those of the lines written since)
        std::vector<FigurasArticulo*> leidas;
        for (FigurasArticulo* a : std::as_const(por_clave))
            if (a->entradas_id == 0 && !a->entradas_dia.isValid() && entradas.contains(a->codigo)) leidas.push_back(a);
        if (!leidas.empty()) {
            const int ultimo = ultimo_id_linea_movimiento();
            for (FigurasArticulo* a : leidas) a->entradas_id = ultimo;
        }
        if (cx.es_sqlite()) guardar_terminos(por_clave, por_dia, entradas);
    }
}

namespace {

// Whatever changes movements behind the line writer's back first finds the lines waiting
// written (those of a unit of work that failed are dropped).
void antes_de_cambiar() {
    if (conexion().en_transaccion())
        escribir_juntos();
    else
        figuras_lote().pendientes.vaciar();
}

}  // namespace

void LoteMovimientos::olvidar() {
    antes_de_cambiar();
    figuras_lote().articulos.clear();
    figuras_lote().claves_servidor.clear();
    figuras_lote().con_precio_por_clave.clear();
    figuras_lote().promedios.clear();
    figuras_lote().cabeceras_escritas.clear();
    figuras_lote().anulaciones.clear();
}

void LoteMovimientos::olvidar(const QString& articulo) {
    antes_de_cambiar();
    soltar_figuras(articulo);
}

namespace {

// The key under which a batch may keep the article of a stored code (none when it has none).
QStringList claves_articulo(const QString& codigo) {
    const QString k = clave_figuras(codigo);
    return k.isNull() ? QStringList() : QStringList{k};
}

// The lines of a movement about to be annulled, with its date (bound: the movement's key twice),
// after SELECT.
const QString kLineasAnuladas = QStringLiteral(
    "d.mid_id, d.mid_cod_art, e.mi_fecha, d.mid_cantidad FROM det_mov_inv d LEFT JOIN enc_mov_inv e ON e.mi_id = ? AND "
    "e.mi_cod_alm = ? AND e.mi_tipo_mov = ? WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?");

// The stock by day of a movement read beforehand is asked again at its annulment when a read up
// to another day could give other rows or sums: a day that is not a plain date, or two lines of
// one article (as the database may compare codes) one of whose quantities is not whole, summed in
// an order the plan chooses.
void dias_anulados_a_preguntar(FigurasLote& f) {
    for (auto& [clave, a] : f.anulaciones) {
        if (!a.dias) a.dias.emplace();
        bool dudoso = false;
        for (const ExistenciaDiaArticulo& fila : *a.dias)
            if (!fila.dia.isValid()) dudoso = true;
        QHash<QString, int> lineas;
        bool fraccion = false;
        for (const auto& [codigo, cantidad] : a.codigos) {
            ++lineas[codigo_plegado(codigo)];
            if (!entera(cantidad)) fraccion = true;
        }
        if (fraccion)
            for (const int veces : std::as_const(lineas))
                if (veces > 1) dudoso = true;
        if (dudoso) a.dias.reset();
    }
}

}  // namespace

void LoteMovimientos::leer_anulaciones(const std::vector<std::array<int, 3>>& movimientos) {
    FigurasLote& f = figuras_lote();
    f.anulaciones.clear();
    Conexion& c = conexion();
    // (SQLite: a statement of many grouped parts costs more to prepare than each part alone)
    if (!f.activo || movimientos.empty() || !c.en_transaccion() || c.es_sqlite()) return;
    std::vector<std::array<int, 3>> lista;
    for (const std::array<int, 3>& m : movimientos)
        if (f.anulaciones.emplace(m, FigurasLote::AnulacionLeida{}).second) lista.push_back(m);
    // Each movement's lines and its stock by day, each movement a part of one statement read as
    // its own statement reads it.
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < lista.size(); desde += kPorSentencia) {
        const size_t n = std::min(lista.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i)
            for (int k = 0; k < 2; ++k) v << lista[i][0] << lista[i][1] << lista[i][2];
        Recordset rs;
        rs.abrir(consultas_unidas(kLineasAnuladas, qsizetype(n)), v);
        // (columns by position: n, mid_id, mid_cod_art, mi_fecha, mid_cantidad)
        for (; !rs.eof(); rs.siguiente()) {
            FigurasLote::AnulacionLeida& a = f.anulaciones[lista[desde + size_t(a_entero(rs.campo(0)))]];
            a.codigos.emplace_back(a_texto(rs.campo(2)), a_doble(rs.campo(4)));
            a.lineas.push_back({a_fecha(rs.campo(3)), a_entero(rs.campo(1))});
        }
    }
    for (const ExistenciaDiaMovimiento& fila : existencias_totales_por_dia_movimientos(lista, kHastaAnulaciones)) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(fila.movimiento)]];
        if (!a.dias) a.dias.emplace();
        a.dias->push_back(fila.fila);
    }
    dias_anulados_a_preguntar(f);
    f.anulaciones_conexion = &c;
    f.anulaciones_transaccion = c.numero_transaccion();
}

void LoteMovimientos::leer_anulaciones_juntas(const std::vector<std::array<int, 3>>& movimientos) {
    Conexion& c = conexion();
    if (!c.es_sqlite()) {
        leer_anulaciones(movimientos);
        return;
    }
    FigurasLote& f = figuras_lote();
    f.anulaciones.clear();
    if (!f.activo || movimientos.empty() || !c.en_transaccion()) return;
    std::vector<std::array<int, 3>> lista;
    for (const std::array<int, 3>& m : movimientos)
        if (f.anulaciones.emplace(m, FigurasLote::AnulacionLeida{}).second) lista.push_back(m);
    const std::optional<std::vector<LineaDeMovimiento>> lineas = lineas_de_movimientos(lista, kHastaAnulaciones);
    if (!lineas) {
        f.anulaciones.clear();
        return;
    }
    // Each movement's counted lines summed here by code and day, as its stock by day groups them:
    // a day of one line is that line's figure; one of several lines is exact when they are whole
    // and small (and is otherwise asked again below). By movement's place: by stored code and day,
    // the sum, the lines summed and what they move.
    struct Suma {
        double cantidad = 0, movido = 0;
        int lineas = 0;
    };
    std::map<int, std::map<std::pair<QString, QDate>, Suma>> sumas;
    for (const LineaDeMovimiento& l : *lineas) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(l.movimiento)]];
        a.codigos.emplace_back(l.codigo, l.cantidad);
        a.lineas.push_back({a_fecha(l.fecha), l.mid_id});
        if (!l.contada) continue;
        Suma& s = sumas[l.movimiento][{l.codigo, dia_de_movimiento_comparable(l.fecha)}];
        s.cantidad += *l.contada;
        s.movido += std::fabs(*l.contada);
        ++s.lineas;
    }
    QSet<int> inexactos;
    for (const auto& [movimiento, dias] : sumas) {
        FigurasLote::AnulacionLeida& a = f.anulaciones[lista[size_t(movimiento)]];
        a.dias.emplace();
        // (two spellings of one code, which the database may group as one, are asked again)
        QHash<QString, QString> spellings;
        for (const auto& [clave, suma] : dias) {
            const auto [codigo, dia] = clave;
            if (suma.lineas > 1 && !(entera(suma.cantidad) && suma.movido < 1e15)) inexactos.insert(movimiento);
            const QString k = codigo_plegado(codigo);
            if (const auto i = spellings.constFind(k); i != spellings.cend() && *i != codigo) inexactos.insert(movimiento);
            spellings.insert(k, codigo);
            a.dias->push_back({codigo, dia, suma.cantidad});
        }
    }
    dias_anulados_a_preguntar(f);
    for (const int movimiento : std::as_const(inexactos)) f.anulaciones[lista[size_t(movimiento)]].dias.reset();
    f.anulaciones_conexion = &c;
    f.anulaciones_transaccion = c.numero_transaccion();
}

bool LoteMovimientos::anular_lineas_juntas(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    FigurasLote& f = figuras_lote();
    Pendientes& p = f.pendientes;
    std::optional<std::pair<std::array<int, 3>, QSet<QString>>> vista = std::move(f.anulacion_vista);
    f.anulacion_vista.reset();
    // (SQLite reads every line for keys joined by OR: one statement per movement there costs no
    // more than writing it at once)
    if (!f.activo || p.juntos == 0 || !conexion().en_transaccion() || conexion().es_sqlite() || !vista ||
        vista->first != std::array<int, 3>{mi_id, mi_cod_alm, mi_tipo_mov})
        return false;
    p.anulados.push_back(vista->first);
    p.plegados.unite(vista->second);
    return true;
}

void LoteMovimientos::antes_de_anular(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    FigurasLote& f = figuras_lote();
    figuras_de_esta_transaccion();
    // Lines waiting of other movements may go on waiting: the annulment changes this movement's
    // lines alone, and reads nothing else.
    bool propia = false;
    for (const QVariantList& v : f.pendientes.lineas)
        if (a_entero(v[0]) == mi_id && a_entero(v[1]) == mi_cod_alm && a_entero(v[23]) == mi_tipo_mov) propia = true;
    // (a stock left to be summed would be summed after the annulment: it is summed first)
    if (propia || !conexion().en_transaccion() || !f.pendientes.sumas.empty()) antes_de_cambiar();
    f.anulacion_vista.reset();
    // (what was read of the movement beforehand, in this transaction)
    std::optional<FigurasLote::AnulacionLeida> leida;
    if (const auto i = f.anulaciones.find({mi_id, mi_cod_alm, mi_tipo_mov}); i != f.anulaciones.end()) {
        const Conexion& c = conexion();
        if (f.anulaciones_conexion == &c && c.en_transaccion() && f.anulaciones_transaccion == c.numero_transaccion())
            leida = std::move(i->second);
        f.anulaciones.erase(i);
    }
    if (!f.activo || f.articulos.empty()) return;
    // the movement's lines: by article kept, its exact code and the ids of its lines
    struct Afectado {
        FigurasArticulo* articulo = nullptr;
        std::vector<ClaveEntrada> lineas;
    };
    std::map<QString, Afectado> afectados;  // by upper-case code
    QStringList dudosos;
    {
        if (!leida) {
            leida.emplace();
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT ") + kLineasAnuladas, {mi_id, mi_cod_alm, mi_tipo_mov, mi_id, mi_cod_alm, mi_tipo_mov});
            for (; !rs.eof(); rs.siguiente()) {
                leida->codigos.emplace_back(rs.texto(QStringLiteral("mid_cod_art")), 0.0);
                leida->lineas.push_back({a_fecha(rs.campo(QStringLiteral("mi_fecha"))), rs.entero(QStringLiteral("mid_id"))});
            }
        }
        QSet<QString> plegados;
        for (const auto& [codigo, cantidad] : leida->codigos) plegados.insert(codigo_plegado(codigo));
        f.anulacion_vista.emplace(std::array<int, 3>{mi_id, mi_cod_alm, mi_tipo_mov}, std::move(plegados));
        for (size_t n = 0; n < leida->lineas.size(); ++n) {
            const QString& codigo = leida->codigos[n].first;
            const ClaveEntrada& linea = leida->lineas[n];
            // (on MariaDB a code with trailing spaces is the same article)
            for (const QString& k : claves_articulo(codigo)) {
                const auto i = f.articulos.find(k);
                if (i == f.articulos.end()) continue;
                if (i->second.codigo != codigo) {
                    dudosos << k;
                    continue;
                }
                Afectado& a = afectados[k];
                a.articulo = &i->second;
                a.lineas.push_back(linea);
            }
        }
    }
    for (const QString& k : std::as_const(dudosos)) {
        afectados.erase(k);
        f.articulos.erase(k);
    }
    if (afectados.empty()) return;
    const auto soltar = [&](const QString& k) {
        afectados.erase(k);
        f.articulos.erase(k);
    };
    // The priced entries of the annulled lines leave the list (by the movement's date and the
    // line's id); a list of the latest entry alone, or one holding lines of the movement under a
    // waiting line's number, is read again.
    for (auto it = afectados.begin(); it != afectados.end();) {
        FigurasArticulo& a = *it->second.articulo;
        a.sumado_en_el_lote = true;
        const bool soltado = a.entradas_leidas && (a.entradas_dia.isValid() || a.movimientos_provisionales.contains(mi_id));
        if (a.entradas_leidas && !soltado)
            for (const ClaveEntrada& l : it->second.lineas) a.entradas.erase(l);
        const QString k = it->first;
        ++it;
        if (soltado) soltar(k);
    }
    // (an article whose days are set aside sums the annulled day again)
    for (auto& [k, a] : afectados)
        if (a.articulo->dias_guardados)
            for (const ClaveEntrada& l : a.lineas) {
                if (!l.first.isValid()) a.articulo->dias_guardados.reset();
                else a.articulo->dias_por_releer.insert(l.first);
            }
    // (a stock kept for no date is read again)
    QStringList sin_fecha;
    for (const auto& [k, a] : afectados)
        if (!a.articulo->existencias.empty() && !a.articulo->existencias.begin()->first.isValid()) sin_fecha << k;
    for (const QString& k : std::as_const(sin_fecha)) soltar(k);
    // (the counted lines kept of the movement add 0 from now on, as its annulment leaves them)
    const std::array<int, 3> anulado{mi_id, mi_cod_alm, mi_tipo_mov};
    for (auto& [k, a] : afectados)
        if (a.articulo->terminos)
            // (on its lines' day: a movement's lines all take its date)
            for (const ClaveEntrada& l : a.lineas)
                if (const auto d = a.articulo->terminos->find(l.first); d != a.articulo->terminos->end())
                    for (FigurasArticulo::Termino& t : d->second.lineas)
                        if (t.movimiento == anulado && t.cantidad != 0) {
                            t.cantidad = 0;
                            d->second.sumado = false;
                        }
    // The stock the lines added, as the stock query counts it, up to the last date kept.
    QDate hasta;
    for (const auto& [k, a] : afectados) {
        if (a.articulo->diario_hasta.isValid()) hasta = std::max(hasta, a.articulo->diario_hasta);
        if (!a.articulo->existencias.empty()) hasta = std::max(hasta, a.articulo->existencias.rbegin()->first);
    }
    if (!hasta.isValid()) return;
    // (read beforehand up to a later day: the days up to `hasta` are those the read gives)
    std::vector<ExistenciaDiaArticulo> dias;
    if (leida->dias && hasta <= kHastaAnulaciones) {
        for (const ExistenciaDiaArticulo& fila : *leida->dias)
            if (fila.dia <= hasta) dias.push_back(fila);
    } else {
        dias = existencias_totales_por_dia_movimiento(mi_id, mi_cod_alm, mi_tipo_mov, hasta);
    }
    // (a whole sum taken off a whole one is exactly the sum read again without it)
    for (const ExistenciaDiaArticulo& fila : dias) {
        for (const QString& k : claves_articulo(fila.codigo)) {
            const auto i = afectados.find(k);
            if (i == afectados.end() || i->second.articulo->codigo != fila.codigo) continue;
            FigurasArticulo& a = *i->second.articulo;
            if (fila.cantidad == 0) continue;
            bool exacto = fila.dia.isValid() && entera(fila.cantidad);
            const bool en_diario = exacto && a.diario_hasta.isValid() && fila.dia <= a.diario_hasta;
            if (en_diario) {
                const auto d = a.diario.find(fila.dia);
                exacto = d != a.diario.end() && entera(d->second);
            }
            for (auto e = a.existencias.lower_bound(fila.dia); exacto && e != a.existencias.end(); ++e) exacto = entera(e->second);
            if (!exacto && a.terminos && a.diario_leido && a.diario_hasta.isValid() && a.entradas_validas) {
                // (its counted lines kept, the run's own among them and the annulled ones adding 0
                // now: its days summed again from them as the database sums them; its entries, the
                // annulled lines' taken out, are those it would read)
                a.existencias.clear();
                dias_de_terminos({&a}, a.diario_hasta);
                a.sin_precio_dia = QDate();
                a.sin_precio_escritas = 0;
                a.costo_guardado = 0;
                a.costo_juntos = 0;
                afectados.erase(i);
                break;
            }
            if (!exacto) {
                // (with its entries read as stored, the article is read again as if anew but for
                // those, of which only the lines written since are read; its days, with its
                // counted lines kept, from them as the database sums them)
                if (a.entradas_id > 0 && a.entradas_validas) {
                    // (on a server its days are set aside, the annulled one and those changed
                    // since the database summed them to be summed again)
                    const bool aparte = !conexion().es_sqlite() && a.diario_leido && a.diario_hasta.isValid() && fila.dia.isValid() &&
                                        !a.dias_cambiados.count(QDate()) &&
                                        std::all_of(i->second.lineas.cbegin(), i->second.lineas.cend(),
                                                    [](const ClaveEntrada& l) { return l.first.isValid(); });
                    if (aparte) {
                        a.dias_por_releer = std::move(a.dias_cambiados);
                        a.dias_por_releer.insert(fila.dia);
                        for (const ClaveEntrada& l : i->second.lineas) a.dias_por_releer.insert(l.first);
                        a.dias_guardados = std::move(a.diario);
                        a.guardados_hasta = a.diario_hasta;
                    }
                    a.dias_cambiados.clear();
                    a.existencias.clear();
                    a.diario.clear();
                    a.diario_hasta = QDate();
                    a.diario_leido = false;
                    a.sin_precio_dia = QDate();
                    a.sin_precio_escritas = 0;
                    a.costo_guardado = 0;
                    a.costo_juntos = 0;
                    a.entradas_por_releer = true;
                    a.como_nuevo = true;
                    afectados.erase(i);
                } else {
                    soltar(k);
                }
                break;
            }
            if (en_diario) {
                a.diario[fila.dia] -= fila.cantidad;
                a.dias_cambiados.insert(fila.dia);
            }
            for (auto e = a.existencias.lower_bound(fila.dia); e != a.existencias.end(); ++e) e->second -= fila.cantidad;
        }
    }
}

RenglonesJuntos::RenglonesJuntos(bool con_ids, bool reescritas) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || f.pendientes.juntos > 0) return;
    f.pendientes.vaciar();
    f.pendientes.juntos = 1;
    f.pendientes.con_ids = con_ids;
    f.pendientes.juntar_reescritas = reescritas;
    f.pendientes.ids.clear();
    static quint64 juntos = 0;
    f.pendientes.numero = ++juntos;
    f.pendientes.plegados_con_costo.clear();
    propio_ = true;
}

RenglonesJuntos::~RenglonesJuntos() {
    if (!propio_) return;
    Pendientes& p = figuras_lote().pendientes;
    p.juntos = 0;
    p.vaciar();
    p.con_ids = false;
    p.juntar_reescritas = false;
    p.ids.clear();
    p.numero = 0;
    p.plegados_con_costo.clear();
}

std::vector<int> RenglonesJuntos::escribir() {
    if (!propio_) return {};
    Pendientes& p = figuras_lote().pendientes;
    unidad_de_trabajo(conexion(), [] { escribir_juntos(); });
    std::vector<int> ids = std::move(p.ids);
    p.ids.clear();
    return ids;
}

void guardar_encabezado_movimiento(const EncabezadoMovimiento& e) {
    Traspaso& tr = traspaso();
    // A failure leaves the current movement as the caller set it (a retry then asks again for a
    // new number instead of updating a movement that was never written).
    const int id_antes = tr.movimiento_inventario_id;
    const int entrada_antes = tr.id_ultimo_movimiento_entrada;
    const int salida_antes = tr.id_ultimo_movimiento_salida;
    const QString accion_antes = tr.auditoria_accion;
    auto restaurar = [&] {
        tr.movimiento_inventario_id = id_antes;
        tr.id_ultimo_movimiento_entrada = entrada_antes;
        tr.id_ultimo_movimiento_salida = salida_antes;
        tr.auditoria_accion = accion_antes;
    };
    try {
        unidad_de_trabajo(conexion(), [&] {
            restaurar();
            escribir_encabezado(e);
        });
    } catch (...) {
        restaurar();
        throw;
    }
}

namespace {

void escribir_encabezado(const EncabezadoMovimiento& e) {
    Conexion& c = conexion();
    // (a save of lines one at a time run again after a lock conflict, whose header comes first)
    bloquear_disputados(c);
    Traspaso& tr = traspaso();
    const int alm = tr.almacen_actual;
    QString dir, tel;
    {
        // read once per party while a batch runs
        FigurasLote& f = figuras_lote();
        const auto valor = [](const QVariant& v) { return v.isNull() || !v.isValid() ? QStringLiteral("\x01") : a_texto(v); };
        const QString parte = valor(e.mi_id_trab) + QChar(0x1f) + valor(e.mi_cod_prov) + QChar(0x1f) + valor(e.mi_id_tipo) + QChar(0x1f) +
                              valor(e.mi_cod_cliente);
        const auto i = f.activo ? f.direcciones.constFind(parte) : f.direcciones.cend();
        if (e.direccion) {
            dir = e.direccion->first;
            tel = e.direccion->second;
        } else if (i != f.direcciones.cend()) {
            dir = i->first;
            tel = i->second;
        } else {
            direccion_tercero(e, dir, tel);
            if (f.activo) f.direcciones.insert(parte, {dir, tel});
        }
    }
    const QVariant tipo_doc = opcional(e.mi_tipo_doc);
    const QVariant nro_fv = opcional(e.mi_nro_fv, true);
    const QVariant nro_fc = opcional(e.mi_nro_fc);

    if (tr.movimiento_inventario_id == 0) {
        const int n = reservar_numero_movimiento();
        tr.movimiento_inventario_id = n;
        if (tr.movimiento_signo == 1)
            tr.id_ultimo_movimiento_entrada = n;
        else
            tr.id_ultimo_movimiento_salida = n;
        tr.auditoria_accion = QStringLiteral("Registró");
        QVariantList v{n,
                    alm,
                    tr.movimiento_signo,
                    e.mi_fecha,
                    opcional_entero(e.mi_id_trab),
                    opcional(e.mi_id_tipo),
                    opcional(e.mi_cod_cliente),
                    opcional(e.mi_cod_prov),
                    tipo_doc,
                    nro_fv,
                    nro_fc,
                    texto_sql(e.mi_comentario),
                    opcional_entero(e.mi_id_rel),
                    opcional_entero(e.mi_cod_alm_rel),
                    e.mi_confirmado,
                    opcional_entero(e.mi_veh),
                    opcional_entero(e.mi_id_ent),
                    e.mi_prod,
                    e.mi_clas,
                    e.mi_nro_op,
                    e.mi_mov,
                    opcional_entero(e.mi_dpto),
                    opcional_entero(e.mi_tarea),
                    opcional_entero(e.mi_batch),
                    texto_sql(dir),
                    texto_sql(tel),
                    opcional_entero(e.mi_id_chofer),
                    texto_sql(e.mi_af),
                    opcional_entero(e.mi_gaf),
                    e.mi_devolucion,
                    e.mi_receta,
                    texto_sql(e.mi_ced_cho),
                    texto_sql(e.mi_nom_cho),
                    texto_sql(e.mi_pla_cho),
                    texto_sql(e.mi_veh_cho),
                    texto_sql(e.mi_uuid),
                    e.mi_der};
        const QString sql = QStringLiteral("INSERT INTO enc_mov_inv (%1) VALUES (%2)").arg(kColumnasEncabezado, marcas(v.size()));
        Pendientes& p = figuras_lote().pendientes;
        const bool esperar = e.esperar && figuras_lote().activo && p.juntos > 0 && c.es_mysql() && c.en_transaccion() &&
                             e.marca_estado.isEmpty() && !(e.enlazar_par && dado(e.mi_id_rel) && dado(e.mi_cod_alm_rel));
        if (esperar) {
            // (its values checked against their columns as its own statement would be)
            if (const QString m = revisar_sentencia(c, sql, v); !m.isEmpty()) throw ErrorBD(m, sql);
            p.cabeceras.push_back(std::move(v));
        } else {
            c.ejecutar(sql, v);
        }
        if (figuras_lote().activo) {
            figuras_lote().cabeceras_escritas[{n, alm, tr.movimiento_signo}] = CabeceraEscrita{n, alm, tr.movimiento_signo, e.mi_confirmado, e.mi_fecha};
            if (c.en_transaccion()) figuras_lote().ultimo_numero = FigurasLote::NumeroEscrito{&c, c.numero_transaccion(), n};
        }
    } else {
        // A movement rewritten may change its date or lines: what a batch kept is read again.
        LoteMovimientos::olvidar();
        tr.auditoria_accion = QStringLiteral("Modificó");
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?, mi_id_trab = ?, mi_id_tipo = ?, mi_cod_cliente = ?, "
                                  "mi_cod_prov = ?, mi_tipo_doc = ?, mi_nro_fv = ?, mi_nro_fc = ?, mi_comentario = ?, mi_clas = ?, "
                                  "mi_dir = ?, mi_tel = ?, mi_mov = ?, mi_tarea = ?, mi_batch = ?, mi_dpto = ?, mi_veh = ?, "
                                  "mi_id_chofer = ?, mi_id_ent = ?, mi_id_rel = ?, mi_cod_alm_rel = ?, mi_af = ?, mi_gaf = ?, "
                                  "mi_devolucion = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {e.mi_fecha,
                    opcional_entero(e.mi_id_trab),
                    opcional(e.mi_id_tipo),
                    opcional(e.mi_cod_cliente),
                    opcional(e.mi_cod_prov),
                    tipo_doc,
                    nro_fv,
                    nro_fc,
                    texto_sql(e.mi_comentario),
                    e.mi_clas,
                    texto_sql(dir),
                    texto_sql(tel),
                    e.mi_mov,
                    opcional_entero(e.mi_tarea),
                    opcional_entero(e.mi_batch),
                    opcional_entero(e.mi_dpto),
                    opcional_entero(e.mi_veh),
                    opcional_entero(e.mi_id_chofer),
                    opcional_entero(e.mi_id_ent),
                    opcional_entero(e.mi_id_rel),
                    opcional_entero(e.mi_cod_alm_rel),
                    texto_sql(e.mi_af),
                    opcional_entero(e.mi_gaf),
                    e.mi_devolucion,
                    tr.movimiento_inventario_id,
                    alm});
    }
    const int n = tr.movimiento_inventario_id;
    if (registro_logistica()) registro_logistica()(n, alm, QString(), QString(), QStringLiteral("PENDIENTE"));
    if (!e.marca_estado.isEmpty())
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = ?, nro_asi = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {e.marca_estado, e.marca_estado, n, alm});
    const int rel = a_entero(e.mi_id_rel);
    const int alm_rel = a_entero(e.mi_cod_alm_rel);
    if (e.enlazar_par && dado(e.mi_id_rel) && dado(e.mi_cod_alm_rel) && rel > 0 && alm_rel > 0)
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {n, alm, rel, alm_rel});
}

}  // namespace

int guardar_renglon_movimiento(const RenglonMovimiento& r) {
    return unidad_de_trabajo(conexion(), [&] { return escribir_renglon({}, r); });
}

int guardar_renglon_movimiento_corporativo(const QString& base, const RenglonMovimiento& r) {
    return unidad_de_trabajo(conexion(), [&] { return escribir_renglon(base, r); });
}

}  // namespace morvel
