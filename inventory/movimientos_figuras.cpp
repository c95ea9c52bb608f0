#include "inventory/movimientos.h"
#include "inventory/movimientos_internos.h"

#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace morvel {

using namespace movimientos_internos;

namespace movimientos_internos {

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

namespace {

// The articles' codes of `codigos` not locked yet in the current transaction (by the row the code
// finds: a plain ASCII code by its key as the server compares codes, so that another spelling of
// an article locked already is not locked again; any other as given), their keys added to `nuevos`.
QVariantList codigos_por_bloquear(const QStringList& codigos, QSet<QString>& nuevos) {
    Conexion& c = conexion();
    ArticulosBloqueados& b = articulos_bloqueados();
    if (b.transaccion != c.numero_transaccion() || b.conexion != c.db().connectionName())
        b = ArticulosBloqueados{c.db().connectionName(), c.numero_transaccion(), {}};
    QVariantList v;
    for (const QString& codigo : codigos) {
        const QString t = texto_sql(codigo);
        const QString k = ascii_imprimible(t) ? clave_codigo_existencia(t) : t;
        if (b.codigos.contains(k) || nuevos.contains(k)) continue;
        nuevos.insert(k);
        v << t;
    }
    return v;
}

}  // namespace

void bloquear_articulos_antes_de_leer(const QStringList& codigos) {
    Conexion& c = conexion();
    if (c.es_sqlite() || !c.en_transaccion() || codigos.isEmpty()) return;
    QSet<QString> nuevos;
    const QVariantList v = codigos_por_bloquear(codigos, nuevos);
    if (v.isEmpty()) return;
    QHash<QString, double> promedios;
    bloquear_filas_articulos(c, v, true, &promedios);
    articulos_bloqueados().codigos.unite(nuevos);
    if (FigurasLote& f = figuras_lote(); f.activo) f.promedios.insert(promedios);
}

bool articulo_bloqueado(const QString& codigo) {
    const Conexion& c = conexion();
    const ArticulosBloqueados& b = articulos_bloqueados();
    if (c.es_sqlite() || !c.en_transaccion() || b.transaccion != c.numero_transaccion() ||
        b.conexion != conexion().db().connectionName())
        return false;
    const QString t = texto_sql(codigo);
    return b.codigos.contains(ascii_imprimible(t) ? clave_codigo_existencia(t) : t);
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
    QSet<QString> nuevos;
    const QVariantList v = codigos_por_bloquear(codigos, nuevos);
    if (v.isEmpty()) return;
    ArticulosBloqueados& b = articulos_bloqueados();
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
int reservar_numero_movimiento(int almacen) {
    const FigurasLote& f = figuras_lote();
    Conexion& c = conexion();
    if (c.en_otra_base()) {
        // Inside another company of the group a movement is numbered within its warehouse.
        escribir_cabeceras_juntas();
        bloquear_serie_movimientos();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv WHERE mi_cod_alm = ?"), {almacen});
        return (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
    }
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
FigurasArticulo* figuras_de(const QString& codigo, bool tras_reescrituras) {
    FigurasLote& f = figuras_lote();
    if (!f.activo) return nullptr;
    figuras_de_esta_transaccion();
    const QString k = clave_figuras(codigo);
    if (k.isNull()) {
        soltar_figuras(codigo);
        return nullptr;
    }
    if (tras_reescrituras) {
        // (figures a waiting rewrite is still to change: it is written, which brings them in
        // line or lets them go; ones it did not reach are let go)
        auto i = f.articulos.find(k);
        if (i != f.articulos.end() && i->second.reescritura_pendiente) {
            if (!f.pendientes.reescritas.empty()) escribir_juntos();
            i = f.articulos.find(k);
            if (i != f.articulos.end() && i->second.reescritura_pendiente) f.articulos.erase(i);
        }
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

}  // namespace movimientos_internos

}  // namespace morvel
