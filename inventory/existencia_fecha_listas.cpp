#include "inventory/existencias_a_fecha.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <functional>

#include <QSet>

namespace morvel {

using namespace existencia_fecha_internos;

QString clave_codigo_existencia(const QString& codigo) { return clave_cotejo(codigo); }

void (*entre_lecturas_existencias)() = nullptr;
void (*entre_existencia_y_valor)() = nullptr;

namespace existencia_fecha_internos {

// The key of a row from its code's key (clave_codigo_existencia) and its warehouse.
QString clave_de_clave(const QString& k, int almacen, bool por_almacen) { return por_almacen ? k + QChar(0) + QString::number(almacen) : k; }

QString clave_fila(const QString& codigo, int almacen, bool por_almacen, bool mysql) {
    return clave_de_clave(clave_codigo_existencia(codigo), almacen, por_almacen);
}

QString indices_de_saldos(bool lite) {
    return lite ? QString() : QStringLiteral(" FORCE INDEX (ix_saldo_inv_articulo, ix_saldo_inv_desde)");
}

// The most codes in one IN ( ) of the grouped queries on SQLite: a longer list is read in parts
// (kTramo). A server takes a list of any length in one IN ( ), of codes that are all plain ASCII
// (the only long lists written, by the exact read of sumar_por_partes): its planner turns a list of 1,000
// values or more into a table of them that leads the join through the code's index (the values
// already in the column's character set), instead of weighing every value over each index that
// begins with the code, which costs the server more than reading the lines (several lists of 500
// joined by OR were weighed so too). The number is kArticulosPorLista, declared in existencias_a_fecha.h.

// The codes of an IN ( ) on a server, written as Conexion::con_valores writes each bound text of
// a list (an IN's values are never taken for Null as a "column = ?" text may be): the same text
// the server gets, the codes escaped once for every statement and part that names the same list.
// The lists written during one grouped read are kept until the next one begins.
struct ListaEscrita {
    QStringList codigos;
    QString texto;
};
thread_local std::vector<ListaEscrita> listas_escritas;
thread_local const Conexion* conexion_listas = nullptr;

void olvidar_listas_escritas() {
    listas_escritas.clear();
    conexion_listas = nullptr;
}

QString lista_escrita(const QStringList& codigos) {
    Conexion& cx = conexion();
    if (conexion_listas != &cx) {
        listas_escritas.clear();
        conexion_listas = &cx;
    }
    for (const ListaEscrita& l : listas_escritas)
        if (l.codigos == codigos) return l.texto;
    QVariantList v;
    const QString marcas = marcas_de(codigos, v);
    if (listas_escritas.size() >= 16) listas_escritas.clear();
    listas_escritas.push_back(ListaEscrita{codigos, cx.con_valores(marcas, v)});
    return listas_escritas.back().texto;
}

// The marks of a list of codes and their values (SQLite), or the list written (a server).
QString lista_de_codigos(const QStringList& codigos, QVariantList& v) {
    return conexion().es_sqlite() ? marcas_de(codigos, v) : lista_escrita(codigos);
}

// The condition on the articles of column `col` (appends its values).
QString condicion_articulos(const QStringList& articulos, const QString& grupo, QVariantList& v,
                            const QString& col = QStringLiteral("d.mid_cod_art")) {
    QString c;
    if (!articulos.isEmpty()) c += QStringLiteral(" AND %1 IN (").arg(col) + lista_de_codigos(articulos, v) + QLatin1Char(')');
    if (!grupo.isEmpty()) {
        c += QStringLiteral(" AND %1 IN (SELECT ga.codigo FROM articulos ga WHERE ga.gruart = ?)").arg(col);
        v << grupo;
    }
    return c;
}

// No movement dated before the bound day (the first month of a cover), as the lowest date of the
// headers before it, by their date index: MariaDB settles it before reading a row of the
// statement it is part of, as it does not a NOT EXISTS (lineas_si_vale_la_cuenta).
const QString kSinMovimientosAntes = QStringLiteral("(SELECT MIN(mi_fecha) FROM enc_mov_inv WHERE mi_fecha < ?) IS NULL");

// MariaDB works out the whole statement before its first row is read, so over a kept cover that
// a load put out of date its lines' parts would sum the lines the months' count of a kept cover
// (cuenta_meses, below) leaves out before that count refuses the statement: those loaded before
// the first month, or since a cut the latest movement set. While that count is pending, each lines'
// part over `cob` also asks what it asks, in forms the server settles once, before it reads a
// line: kSinMovimientosAntes and sin_movimientos_tras_corte. They fail only when the count does:
// the figure of a read that holds is the same. Appends its values.
QString lineas_si_vale_la_cuenta(const CoberturaSaldos* cob, QVariantList& v) {
    if (!cob || conexion().es_sqlite() || comprobacion_cobertura != Comprobacion::Pendiente) return {};
    v << cob->inicio;
    const QString tras_corte = sin_movimientos_tras_corte(cob->corte, cob->corte_pedido, v);
    return QStringLiteral(" AND ") + kSinMovimientosAntes + (tras_corte.isEmpty() ? QString() : QStringLiteral(" AND ") + tras_corte);
}

// The dates of movements read line by line: all up to the date, or, over balances, those before
// their first month and those from their cut to the date (and lineas_si_vale_la_cuenta). Appends
// its values.
QString fechas_de_lineas(const QDate& fecha, const CoberturaSaldos* cob, int tramo, QVariantList& v) {
    if (!cob) return condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    QString sql;
    if (tramo == 0) {
        // (On SQLite a bound from below, which every stored date passes, keeps the planner on the
        // headers' date index instead of reading every line.)
        v << cob->inicio;
        sql = conexion().es_sqlite() ? QStringLiteral("e.mi_fecha >= -1e308 AND e.mi_fecha < ?") : QStringLiteral("e.mi_fecha < ?");
    } else {
        v << cob->corte;
        sql = QStringLiteral("e.mi_fecha >= ? AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    }
    return sql + lineas_si_vale_la_cuenta(cob, v);
}

// The balances of the months from `inicio` up to `corte` (excluded) as a condition on s.si_desde,
// appending its values. Grouped by article alone on SQLite, the balances reached through the
// index by month come month after month and are then sorted by code, every comparison through the
// codes' collation (half the statement's time); through the index by article they come in the
// group's order, and the balances of months outside are passed over within that index. That index
// is taken ("+" leaves the one by month out) where the months asked are a quarter or more of
// those from the first month to today's, as for any recent date; the rows of each article are
// summed in the same order both ways (by month, then as stored).
QString meses_de_saldos(const QDate& inicio, const QDate& corte, bool por_articulo, QVariantList& v) {
    v << inicio << corte;
    const auto meses = [](const QDate& a, const QDate& b) { return (b.year() - a.year()) * 12 + b.month() - a.month(); };
    if (conexion().es_sqlite() && por_articulo && 4 * meses(inicio, corte) >= meses(inicio, hoy()))
        return QStringLiteral("+s.si_desde >= ? AND +s.si_desde < ?");
    return QStringLiteral("s.si_desde >= ? AND s.si_desde < ?");
}

CoberturaGuardada cobertura_guardada;

Comprobacion comprobacion_cobertura = Comprobacion::Ninguna;

// The months' count of a statement whose check refused its cover: never a cover's count, nor the
// mark of any part's rows (whose marks are -1 to -5 less 10 for every list before their own).
constexpr int kCuentaRehusada = -100;

// `meses` (a months' count) only when `condicion` holds, else kCuentaRehusada.
QString contados_si(const QString& condicion, const QString& meses = QStringLiteral("COUNT(*)")) {
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(condicion, meses).arg(kCuentaRehusada);
}

// The statement that counts the months of the balances as it reads them: when a month is missing
// the balances changed meanwhile. Over a kept cover not yet confirmed the count is given only when
// the balance triggers are all there and no movement is dated before the first month; with
// `sin_lineas_antes` (a statement that does not read the lines before the first month) only when
// no movement is dated so.
QString cuenta_meses(const CoberturaSaldos& cob, const QString& columnas, QVariantList& v, bool sin_lineas_antes = false) {
    const auto disparadores = [] {
        return QStringLiteral("(%1) = %2").arg(consulta_disparadores_saldos(conexion())).arg(cantidad_disparadores_saldos());
    };
    const QString& sin_antes = kSinMovimientosAntes;
    const bool pendiente = comprobacion_cobertura == Comprobacion::Pendiente;
    // (a movement written since a cut the latest movement set counts as a month gone, its values
    // first: the condition leads the count)
    const QString tras_corte = sin_movimientos_tras_corte(cob.corte, cob.corte_pedido, v);
    QString meses = QStringLiteral("COUNT(*)");
    if (conexion().es_sqlite()) {
        // (SQLite: one text whether the check of a kept cover is pending or not, the triggers'
        // count switched off by a value, so that the statement prepared for one read serves the
        // next one whose cover was prepared or kept)
        meses = contados_si(sin_lineas_antes ? QStringLiteral("(? = 0 OR ") + disparadores() + QStringLiteral(") AND ") + sin_antes
                                          : QStringLiteral("? = 0 OR (") + disparadores() + QStringLiteral(" AND ") + sin_antes + QLatin1Char(')'));
        v << (pendiente ? 1 : 0) << cob.inicio;
    } else if (pendiente) {
        meses = contados_si(disparadores() + QStringLiteral(" AND ") + sin_antes);
        v << cob.inicio;
    } else if (sin_lineas_antes) {
        meses = contados_si(sin_antes);
        v << cob.inicio;
    }
    if (!tras_corte.isEmpty()) meses = contados_si(tras_corte, meses);
    if (pendiente) comprobacion_cobertura = Comprobacion::Escrita;
    v << cob.inicio << cob.corte;
    return QStringLiteral("SELECT NULL AS codigo, 0 AS almacen, %1, %2 AS meses FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?")
        .arg(columnas, meses);
}

// Puts the checks' parts `cuentas` (their values `vc`) before the union `sql` (its values `v`): their
// rows come first and name the columns, so a read over a cover that no longer holds stops at them,
// before the sums are stepped to.
void anteponer_cuentas(QString& sql, QVariantList& v, const QString& cuentas, const QVariantList& vc) {
    sql = cuentas + QStringLiteral(" UNION ALL ") + sql;
    v = vc + v;
}

// cuenta_meses put before the union `sql` (anteponer_cuentas).
void anteponer_cuenta_meses(QString& sql, QVariantList& v, const CoberturaSaldos& cob, const QString& columnas, bool sin_lineas_antes = false) {
    QVariantList vc;
    const QString cuenta = cuenta_meses(cob, columnas, vc, sin_lineas_antes);
    anteponer_cuentas(sql, v, cuenta, vc);
}

// Reads the rows of a union that begins with cuenta_meses (when over balances).
template <class F>
void leer_union(const QString& sql, const QVariantList& v, const CoberturaSaldos* cob, F&& fila) {
    Recordset rs;
    rs.abrir(sql, v);
    bool contado = !cob;
    // (the two columns found by name once)
    const int meses = rs.eof() ? 0 : rs.posicion_campo(QStringLiteral("meses")), codigo = rs.eof() ? 0 : rs.posicion_campo(QStringLiteral("codigo"));
    for (; !rs.eof(); rs.siguiente()) {
        const int n = a_entero(rs.campo(meses));
        // (a count refused stops the read at its row, before the sums are stepped to)
        if (n == kCuentaRehusada) throw SaldosCambiados{};
        if (n < 0) {
            if (!rs.campo(codigo).isNull()) fila(rs);
            continue;
        }
        if (n != cob->meses) throw SaldosCambiados{};
        contado = true;
    }
    if (!contado) throw SaldosCambiados{};
    // (the statement that carried the check of a kept cover found it as preparing would)
    if (comprobacion_cobertura == Comprobacion::Escrita) comprobacion_cobertura = Comprobacion::Ninguna;
}

CorteFraccionario corte_fraccionario_lista, corte_fraccionario;

// A group's code as read: the lowest of its stored spellings by their bytes, so that codes the
// collation takes as one (written two ways in the movements) show alike whichever row of the
// group the database meets first.
QString codigo_del_grupo(const QString& columna, bool lite) {
    return lite ? QStringLiteral("MIN(%1 COLLATE BINARY)").arg(columna) : QStringLiteral("CONVERT(MIN(BINARY %1) USING latin1)").arg(columna);
}

// Whether the lowest and the highest stored spelling of a group (`c1` and `c2`, their bytes) are
// one code: the same bytes or, with `grafias`, two spellings of one key (c2 Null: the group holds
// more than two). The bytes are read as Latin-1, whatever the column's character set: two
// spellings whose keys agree so have one key as the server's text gives them too.
bool una_clave(const QVariant& c1, const QVariant& c2, bool grafias) {
    if (c2.isNull()) return false;
    const QByteArray a = c1.toByteArray(), b = c2.toByteArray();
    if (a == b) return true;
    return grafias && clave_codigo_existencia(QString::fromLatin1(a)) == clave_codigo_existencia(QString::fromLatin1(b));
}

// Reads the stock of `listas` in one statement: the parts of each list, then the months of the
// balances counted once. Each row is marked by its part in `meses`: -1 the lines before the first
// month (-2 read without the list), -3 those since the cut, -4 the balances, less 10 for every list
// before its own. A list whose sums are all exact, or not checked, gets its rows added (leida),
// unless a list read through the articles' index (not asking every sum exact) found a sum that
// is not: then no such list gets any, the statement is to be read again.
void leer_existencias(const std::vector<ListaExistencia*>& listas, const CoberturaSaldos* cob) {
    const bool lite = conexion().es_sqlite();
    QVariantList v;
    QStringList partes;
    bool ninguna_antes = false;
    const QString exactitud = QStringLiteral("NULL AS entera, NULL AS magnitud, NULL AS c1, NULL AS c2, ");
    // (what tells a sum exact: every quantity `cantidad` a whole number of 1/`partes` (whole
    // numbers with 1, of kFraccionExacta for a list that asks every sum exact), what they move in
    // all counted in those parts, the stored spellings of the code `codigo`, the lowest and the
    // highest by their bytes; with `grafias` on MariaDB the highest only when the group holds no
    // more than those two, else Null)
    const auto exactitud_de = [&](const QString& cantidad, const QString& movido, const QString& codigo, int partes, bool grafias = false) {
        const QString n = partes == 1 ? QString() : QString::number(partes) + QStringLiteral(" * ");
        if (!lite)
            return QStringLiteral("MIN(%4%1 = FLOOR(%4%1)) AS entera, SUM(ABS(%4%2)) AS magnitud, MIN(BINARY %3) AS c1, %5 AS c2, ")
                .arg(cantidad, movido, codigo, n,
                     grafias ? QStringLiteral("CASE WHEN COUNT(DISTINCT BINARY %1) <= 2 THEN MAX(BINARY %1) END").arg(codigo)
                             : QStringLiteral("MAX(BINARY %1)").arg(codigo));
        return QStringLiteral("MIN(%4%1 = CAST(%4%1 AS INTEGER)) AS entera, SUM(ABS(%4%2)) AS magnitud, MIN(%3 COLLATE BINARY) AS c1, "
                              "MAX(%3 COLLATE BINARY) AS c2, ")
            .arg(cantidad, movido, codigo, n);
    };
    // (a statement with a part over the balances, whose sums are plain doubles: MariaDB then hands
    // every part's sum as it is; without one, the lines' sums at their five decimals)
    bool con_saldos = false;
    for (size_t k = 0; k < listas.size(); ++k) {
        const ListaExistencia& l = *listas[k];
        const FiltroExistencias& f = *l.f;
        const QString almacen_col = f.por_almacen ? QStringLiteral("e.mi_cod_alm") : QStringLiteral("0");
        const QString grupo_por = f.por_almacen ? QStringLiteral(" GROUP BY d.mid_cod_art, e.mi_cod_alm") : QStringLiteral(" GROUP BY d.mid_cod_art");
        const QString saldo_alm = f.por_almacen ? QStringLiteral("s.si_cod_alm") : QStringLiteral("0");
        const QString saldo_por = f.por_almacen ? QStringLiteral(" GROUP BY s.si_cod_art, s.si_cod_alm") : QStringLiteral(" GROUP BY s.si_cod_art");
        QString lote = f.lote;
        if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
        // (with the value over balances, the balances are read with it)
        const bool juntos = cob && f.valor;
        const auto marca = [&](int parte) { return QString::number(parte - 10 * int(k)); };
        // (a list read again the headers' way tells whether its lines were all whole, as the
        // lines since the cut through the articles' index ask them)
        const int fraccion = l.todas_exactas ? kFraccionExacta : 1;
        const bool grafias = l.otras_grafias && !lite;
        const QString exactitud_lineas = l.todas_exactas || l.por_encabezados ? exactitud_de(QStringLiteral("d.mid_cantidad"), QStringLiteral("e.mi_tipo_mov * d.mid_cantidad"),
                                                                        QStringLiteral("d.mid_cod_art"), fraccion, grafias)
                                                         : exactitud;
        const auto condiciones = [&](const QString& alm, const QString& ubic, const QString& nro_lote, const QString& art, bool sin_lista = false) {
            QString sql;
            if (f.almacen > 0) {
                sql += QStringLiteral(" AND %1 = ?").arg(alm);
                v << f.almacen;
            }
            if (f.reglas == ReglasExistencia::Empresa) {
                sql += QStringLiteral(" AND c.tipo_alm <> 2");
            } else if (sesion().usuario_sede > 0) {
                sql += QStringLiteral(" AND c.campus = ?");
                v << sesion().usuario_sede;
            }
            if (f.ubicacion > 0) {
                sql += QStringLiteral(" AND %1 = ?").arg(ubic);
                v << f.ubicacion;
            }
            if (!lote.isEmpty()) {
                sql += QStringLiteral(" AND %1 = ?").arg(nro_lote);
                v << lote;
            }
            return sql + condicion_articulos(sin_lista ? QStringList() : *l.articulos, f.grupo, v, art);
        };
        // (when every sum must be exact, SQLite reads the lines before the first month and those
        // since the cut in one part: each article's lines are reached once, the sum the same;
        // MariaDB reads those since the cut from the lowest header number of their days, below)
        const bool en_una = cob && l.todas_exactas && lite;
        // (MariaDB reads a long list's lines before the first month, where the headers' dates
        // seldom lead to any, as the read of every article does, without the list: the same rows,
        // marked -2, those of articles not asked left out below)
        const bool antes_sin_lista = cob && l.todas_exactas && !lite;
        // (those of a short list on MariaDB are not read: there are none when no movement is dated
        // before the first month, which the statement's count of months tells; else the count
        // refuses the statement, as a month changed)
        const bool sin_antes = cob && !l.todas_exactas && (l.por_articulos || l.por_encabezados || l.sin_lineas_antes);
        ninguna_antes = ninguna_antes || sin_antes;
        // (MariaDB reads every line of a short list's articles, without balances and where every
        // sum must be exact, through the articles' index, each line's header by its key: left to
        // itself it leads from the headers of every date, reading the lines of all of them)
        const bool lineas_primero = !cob && l.todas_exactas && !lite && !l.articulos->isEmpty() && l.articulos->size() <= kArticulosPorLista;
        for (int tramo = cob && !en_una && !sin_antes ? 0 : 1; tramo < 2; ++tramo) {
            const bool sin_lista = antes_sin_lista && tramo == 0;
            const QString parte = marca(tramo == 1 ? -3 : -1);
            QString sql = QStringLiteral("SELECT %2 AS codigo, %1 AS almacen, SUM(e.mi_tipo_mov * d.mid_cantidad) AS q, ")
                              .arg(almacen_col, codigo_del_grupo(QStringLiteral("d.mid_cod_art"), lite));
            if (l.por_articulos && tramo == 1) {
                // (the lowest header number of the days as the lowest of each date's, which the
                // date index gives first, one look for each date instead of reading every header)
                sql += exactitud_de(QStringLiteral("d.mid_cantidad"), QStringLiteral("e.mi_tipo_mov * d.mid_cantidad"), QStringLiteral("d.mid_cod_art"),
                                    fraccion, grafias) +
                       parte +
                       QStringLiteral(" AS meses FROM det_mov_inv d "
                                      "STRAIGHT_JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                      "e.mi_tipo_mov = d.mid_tipo_mov STRAIGHT_JOIN alm_art c ON c.id_alm = e.mi_cod_alm STRAIGHT_JOIN "
                                      "ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_id_mov >= (SELECT MIN(k.n) FROM "
                                      "(SELECT MIN(e.mi_id) AS n FROM enc_mov_inv e WHERE ") +
                       fechas_de_lineas(f.fecha, cob, tramo, v) + QStringLiteral(" GROUP BY e.mi_fecha) k) AND ");
            } else {
                const QString join = movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"));
                sql += (sin_lista ? exactitud + marca(-2) : exactitud_lineas + parte) + QStringLiteral(" AS meses FROM ") +
                       (lineas_primero ? QString(join).replace(QStringLiteral("INNER JOIN"), QStringLiteral("STRAIGHT_JOIN")) : join) +
                       QStringLiteral(" WHERE ");
            }
            if (en_una) {
                const QString antes = fechas_de_lineas(f.fecha, cob, 0, v);
                sql += QStringLiteral("((") + antes + QStringLiteral(") OR (") + fechas_de_lineas(f.fecha, cob, 1, v) + QStringLiteral("))");
            } else {
                sql += fechas_de_lineas(f.fecha, cob, tramo, v);
            }
            sql += QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
            sql += condiciones(QStringLiteral("e.mi_cod_alm"), QStringLiteral("d.mid_id_ubicacion"), QStringLiteral("d.mid_nro_lote"),
                               QStringLiteral("d.mid_cod_art"), sin_lista) +
                   grupo_por;
            partes << sql;
        }
        if (cob && !juntos) {
            QString sql = QStringLiteral("SELECT %4 AS codigo, %1 AS almacen, SUM(s.si_cantidad) AS q, %2%3 AS meses FROM saldo_inv s%5 "
                                         "INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                         "WHERE ")
                              .arg(saldo_alm,
                                   l.todas_exactas ? exactitud_de(QStringLiteral("s.si_cantidad"), QStringLiteral("s.si_cantidad"), QStringLiteral("s.si_cod_art"), fraccion, grafias)
                                                   : exactitud,
                                   marca(-4), codigo_del_grupo(QStringLiteral("s.si_cod_art"), lite), indices_de_saldos(lite)) +
                          meses_de_saldos(cob->inicio, cob->corte, !f.por_almacen, v) + QStringLiteral(" AND s.si_confirmado = ") + verdadero();
            sql += condiciones(QStringLiteral("s.si_cod_alm"), QStringLiteral("s.si_id_ubicacion"), QStringLiteral("s.si_nro_lote"),
                               QStringLiteral("s.si_cod_art")) +
                   saldo_por;
            partes << sql;
            con_saldos = true;
        }
    }
    QString sql = partes.join(QStringLiteral(" UNION ALL "));
    if (cob) anteponer_cuenta_meses(sql, v, *cob, QStringLiteral("0 AS q, ") + exactitud.chopped(2), ninguna_antes);
    // (each list's rows kept until every sum is known to be exact, then added in the statement's order)
    struct Leidas {
        std::vector<std::pair<ExistenciaFecha, int>> filas;
        bool exactas = true;
        QSet<QString> propias;
    };
    std::vector<Leidas> leidas(listas.size());
    // (the keys of the articles asked: the caller's when it gives them, worked out once for the list)
    for (size_t k = 0; k < listas.size(); ++k)
        if (cob && listas[k]->todas_exactas && !lite && !listas[k]->claves_pedidas)
            for (const QString& a : *listas[k]->articulos) leidas[k].propias.insert(clave_codigo_existencia(a));
    // (the columns by position: codigo, almacen, q, entera, magnitud, c1, c2, meses)
    leer_union(sql, v, cob, [&](const Recordset& rs) {
        const int meses = a_entero(rs.campo(7));
        const size_t k = size_t((-meses - 1) / 10);
        const int parte = meses + 10 * int(k);
        const ListaExistencia& l = *listas[k];
        Leidas& x = leidas[k];
        if (parte == -2 && !(l.claves_pedidas ? *l.claves_pedidas : x.propias).contains(clave_codigo_existencia(a_texto(rs.campo(0))))) return;
        const QVariant q = rs.campo(2);
        if (l.por_articulos || l.todas_exactas || l.por_encabezados) {
            const QVariant c1 = rs.campo(5);
            if (!c1.isNull()) {
                if (!(lite && l.otras_grafias) && !una_clave(c1, rs.campo(6), l.otras_grafias)) x.exactas = false;
                const double magnitud = a_doble(rs.campo(4));
                if (!q.isNull() && (a_entero(rs.campo(3)) != 1 || !(magnitud > 0) || !(magnitud < 1e15))) x.exactas = false;
            }
        }
        x.filas.emplace_back(ExistenciaFecha{a_texto(rs.campo(0)), l.f->por_almacen ? a_entero(rs.campo(1)) : l.f->almacen,
                                             con_saldos ? a_doble(q) : suma_de_columna(q)},
                             parte);
    });
    bool otra_vez = false;
    for (size_t k = 0; k < listas.size(); ++k) {
        listas[k]->exactas = leidas[k].exactas;
        otra_vez = otra_vez || (listas[k]->por_articulos && !listas[k]->todas_exactas && !leidas[k].exactas);
    }
    for (size_t k = 0; k < listas.size(); ++k) {
        ListaExistencia& l = *listas[k];
        if (l.todas_exactas ? !l.exactas : otra_vez) continue;
        for (const auto& [x, parte] : leidas[k].filas) (*l.fila)(x.codigo, x.almacen).existencia += x.existencia;
        l.leida = true;
    }
}

// The stock of `listas` (each read as sumar_grupo reads the stock of its filter and articles), in
// the statements of one: on MariaDB the lines since the cut of a list of articles are reached
// through the articles' index (from the lowest header number of those days) instead of through
// every header of the days: the sums then come in another order, so they are taken only where each
// is exact (every line whole, far below 2^53 in all, one stored spelling of the code: the very
// figure and text of the headers' order). When one is not, the whole statement is read again with
// the lines since the cut of those lists reached through the headers (por_encabezados, the months
// counted again), and only its rows are added: each statement is one state of the data, so a
// workstation that writes between the two (a line before the first month and one since the cut in
// one unit of work) is seen whole or not at all, never its lines of one part with those of another,
// and a single statement needs no unit of work around it. A list that asks every sum exact
// (todas_exactas) is not read again: it stays unread (leida false).
void sumar_existencias_de_listas(const std::vector<ListaExistencia*>& listas, const CoberturaSaldos* cob) {
    leer_existencias(listas, cob);
    std::vector<ListaExistencia*> otra_vez;
    for (ListaExistencia* l : listas)
        if (!l->leida && !l->todas_exactas) {
            l->por_encabezados = l->por_encabezados || l->por_articulos;
            l->por_articulos = false;
            otra_vez.push_back(l);
        }
    if (!otra_vez.empty()) {
        if (entre_lecturas_existencias) entre_lecturas_existencias();
        leer_existencias(otra_vez, cob);
    }
}

// The distinct articles (`codigo`, marked -5 in `meses`) with a priced entering line on `fecha`
// itself, in any warehouse, in the columns of the cost's statement.
QString consulta_entradas_del_dia(const QDate& fecha, QVariantList& v) {
    QString sql = QStringLiteral("SELECT DISTINCT d.mid_cod_art AS codigo, 0 AS almacen, NULL AS mid_precio_prom, -5 AS meses FROM det_mov_inv d "
                                 "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                 "d.mid_tipo_mov + 0 WHERE d.mid_precio > 0 AND d.mid_cantidad * e.mi_tipo_mov > 0 AND ") +
                  condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), fecha, v);
    return sql + QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
}

// One pass of the grouped queries over some articles (all when `articulos` is empty); with `cob`,
// over the monthly balances of its months. `con_entrada` receives the keys (clave_fila) of the rows
// whose cost a priced entry gave. With `cierre` (over balances, with the stock and the value and
// without the cost) the value at that later date is read in the value's statement too. With
// `exactas` (the stock alone of a list of articles) every stock sum is checked to be exact,
// the figure of any order of addition, as the lines since the cut are on MariaDB below: when one
// is not, `*exactas` becomes false and no row is given. `claves_pedidas`, when the caller has
// them, are the articles' keys as a server compares them (clave_codigo_existencia).
void sumar_grupo(const FiltroExistencias& f, const QStringList& articulos, const CoberturaSaldos* cob,
                 const std::function<ExistenciaFecha&(const QString&, int)>& fila, QSet<QString>& con_entrada,
                 const ValorCierre* cierre, bool* exactas, const QSet<QString>* claves_pedidas,
                 bool otras_grafias, std::optional<QHash<QString, QString>>* del_dia) {
    const QString almacen_col = f.por_almacen ? QStringLiteral("e.mi_cod_alm") : QStringLiteral("0");
    const QString grupo_por = f.por_almacen ? QStringLiteral(" GROUP BY d.mid_cod_art, e.mi_cod_alm") : QStringLiteral(" GROUP BY d.mid_cod_art");
    const QString saldo_alm = f.por_almacen ? QStringLiteral("s.si_cod_alm") : QStringLiteral("0");
    const QString saldo_por = f.por_almacen ? QStringLiteral(" GROUP BY s.si_cod_art, s.si_cod_alm") : QStringLiteral(" GROUP BY s.si_cod_art");
    const auto almacen_de = [&](const Recordset& rs) { return f.por_almacen ? rs.entero(QStringLiteral("almacen")) : f.almacen; };
    QString lote = f.lote;
    if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
    // With the stock and the value over balances, the balances are read once, for both.
    const bool juntos = cob && f.existencia && f.valor;

    // The stock (sumar_existencias_de_listas).
    const bool lite = conexion().es_sqlite();
    if (f.existencia) {
        ListaExistencia l{&f, &articulos, &fila, claves_pedidas};
        const bool por_lista = cob && !articulos.isEmpty() && !lite;
        l.todas_exactas = exactas != nullptr;
        l.otras_grafias = otras_grafias && l.todas_exactas;
        // (every article's stock beside its value at a closing date, on SQLite: its lines before
        // the first month are not read, there are none when no movement is dated before it, which
        // the statement's count of months tells, else the count refuses the statement as a month
        // changed; SQLite would reach them through every line of the articles' index)
        l.sin_lineas_antes = lite && cob && cierre && articulos.isEmpty();
        // (a list whose lines since the cut were not all whole the last time, read again the
        // headers' way then, is read so at once: one statement)
        const bool sin_exigir = por_lista && !l.todas_exactas;
        l.por_encabezados = sin_exigir && corte_fraccionario_lista.vale_para(*cob);
        l.por_articulos = por_lista && !l.por_encabezados;
        std::vector<ListaExistencia*> una{&l};
        sumar_existencias_de_listas(una, cob);
        if (sin_exigir) corte_fraccionario_lista.recordar(*cob, l.exactas);
        if (!l.leida) {
            *exactas = false;
            return;
        }
    }

    // Lines reaching their header as the value and cost routines join them: through the article's
    // lines when every date counts, through the headers of a range of dates over balances.
    const QString join = QStringLiteral("det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                        "AND e.mi_tipo_mov = d.mid_tipo_mov + 0");
    const QString join_fechas = QStringLiteral("det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                               "AND e.mi_tipo_mov = d.mid_tipo_mov");

    // The value: the rules of valor_inventario_articulo_a_fecha (entries at their price, those of
    // paired movements only when no other entry has a value, exits at their average).
    if (f.valor) {
        if (cierre && f.existencia && entre_existencia_y_valor) entre_existencia_y_valor();
        const QString sueltas = QStringLiteral("(e.mi_id_rel IS NULL OR e.mi_prod = -1)");
        const QString pareadas = QStringLiteral("(e.mi_id_rel IS NOT NULL OR e.mi_prod = 0)");
        // With a closing date the rows also say which date they count for (`cual`): 0 both (the
        // lines before the first month), 1 the filter's date, 2 the closing one (each date's lines
        // since its cut), 3 the balances, which carry the closing date's sums apart.
        const QString extra = cierre ? QStringLiteral(", %1 AS cual, 0 AS n1, NULL AS sueltas2, NULL AS pareadas2, NULL AS salidas2") : QString();
        const QString sin_existencia = juntos ? QStringLiteral("NULL AS q, ") : QString();
        QVariantList v;
        QStringList partes;
        const auto lineas = [&](int tramo, const QDate& fecha, const CoberturaSaldos* c, int cual) {
            QString sql =
                QStringLiteral("SELECT %6 AS codigo, %1 AS almacen, "
                               "SUM(CASE WHEN d.mid_tipo_mov > 0 AND %2 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio END) AS sueltas, "
                               "SUM(CASE WHEN d.mid_tipo_mov > 0 AND %3 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio END) AS pareadas, "
                               "SUM(CASE WHEN d.mid_tipo_mov < 0 AND %2 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio_prom END) AS salidas, "
                               "%4-1 AS meses%5 FROM ")
                    .arg(almacen_col, sueltas, pareadas, sin_existencia, cierre ? extra.arg(cual) : QString(),
                         codigo_del_grupo(QStringLiteral("d.mid_cod_art"), conexion().es_sqlite())) +
                (c ? join_fechas : join) + QStringLiteral(" WHERE ") + fechas_de_lineas(fecha, c, tramo, v) +
                (c ? QStringLiteral(" AND e.mi_confirmado <> 0 AND ((d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1) OR "
                                    "(d.mid_tipo_mov < 0 AND e.mi_tipo_mov = -1))")
                   : QStringLiteral(" AND e.mi_confirmado <> 0 AND ((d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1) OR "
                                    "(d.mid_tipo_mov < 0 AND e.mi_tipo_mov + 0 = -1))"));
            if (f.almacen > 0) {
                sql += QStringLiteral(" AND e.mi_cod_alm = ?");
                v << f.almacen;
            }
            sql += condicion_articulos(articulos, f.grupo, v) + grupo_por;
            partes << sql;
        };
        // (every article's value beside its value at a closing date: the lines before the first
        // month are not read; the count of the filter's months tells there are none, else it
        // refuses the statement as a month changed, and each date is read apart. So a movement
        // dated before that month by another workstation after the stock's statement is not
        // counted in the values without being counted in the stock.)
        const bool sin_lineas_antes = cierre && articulos.isEmpty();
        for (int tramo = cob && !sin_lineas_antes ? 0 : 1; tramo < 2; ++tramo) lineas(tramo, f.fecha, cob, tramo == 0 ? 0 : 1);
        if (cierre) lineas(1, cierre->fecha, cierre->cob, 2);
        if (cob) {
            // (with the stock: the balances of the stock's rules among them, those of existing
            // warehouses and locations, confirmed, of the branch or warehouse kind, location and lot)
            // With a closing date the balances of its months are read, the filter's date summing
            // those before its own cut (counted in n1: a row of that date only where it has some).
            // (on SQLite "+" compares the stored dates with the cut as they are, without trying to
            // read the cut as a number for every balance: the date column's affinity would)
            const QString desde_balance = conexion().es_sqlite() ? QStringLiteral("+s.si_desde") : QStringLiteral("s.si_desde");
            const auto hasta_corte = [&](const QString& que) {
                if (!cierre) return QStringLiteral("SUM(%1)").arg(que);
                v << cob->corte;
                return QStringLiteral("SUM(CASE WHEN %1 < ? THEN %2 END)").arg(desde_balance, que);
            };
            QString columnas = hasta_corte(QStringLiteral("s.si_valor_sueltas")) + QStringLiteral(" AS sueltas, ");
            columnas += hasta_corte(QStringLiteral("s.si_valor_pareadas")) + QStringLiteral(" AS pareadas, ");
            columnas += hasta_corte(QStringLiteral("s.si_valor_salidas")) + QStringLiteral(" AS salidas, ");
            QString uniones;
            if (juntos) {
                columnas += QStringLiteral("SUM(CASE WHEN ");
                if (cierre) {
                    columnas += desde_balance + QStringLiteral(" < ? AND ");
                    v << cob->corte;
                }
                columnas += QStringLiteral("s.si_confirmado = ") + verdadero() + QStringLiteral(" AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL");
                if (f.reglas == ReglasExistencia::Empresa) {
                    columnas += QStringLiteral(" AND c.tipo_alm <> 2");
                } else if (sesion().usuario_sede > 0) {
                    columnas += QStringLiteral(" AND c.campus = ?");
                    v << sesion().usuario_sede;
                }
                if (f.ubicacion > 0) {
                    columnas += QStringLiteral(" AND s.si_id_ubicacion = ?");
                    v << f.ubicacion;
                }
                if (!lote.isEmpty()) {
                    columnas += QStringLiteral(" AND s.si_nro_lote = ?");
                    v << lote;
                }
                columnas += QStringLiteral(" THEN s.si_cantidad END) AS q, ");
                uniones = QStringLiteral(" LEFT JOIN alm_art c ON c.id_alm = s.si_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion");
            }
            columnas += QStringLiteral("-1 AS meses");
            if (cierre) {
                columnas += QStringLiteral(", 3 AS cual, ") + hasta_corte(QStringLiteral("1")) +
                            QStringLiteral(" AS n1, SUM(s.si_valor_sueltas) AS sueltas2, SUM(s.si_valor_pareadas) AS pareadas2, "
                                           "SUM(s.si_valor_salidas) AS salidas2");
            }
            QString sql = QStringLiteral("SELECT %4 AS codigo, %1 AS almacen, %2 FROM saldo_inv s%5%3 WHERE ")
                              .arg(saldo_alm, columnas, uniones, codigo_del_grupo(QStringLiteral("s.si_cod_art"), conexion().es_sqlite()),
                                   indices_de_saldos(conexion().es_sqlite())) +
                          meses_de_saldos(cob->inicio, cierre ? cierre->cob->corte : cob->corte, !f.por_almacen, v) +
                          QStringLiteral(" AND s.si_confirmado <> 0");
            if (f.almacen > 0) {
                sql += QStringLiteral(" AND s.si_cod_alm = ?");
                v << f.almacen;
            }
            sql += condicion_articulos(articulos, f.grupo, v, QStringLiteral("s.si_cod_art")) + saldo_por;
            partes << sql;
        }
        QString sql = partes.join(QStringLiteral(" UNION ALL "));
        const QString ceros = QStringLiteral("0 AS sueltas, 0 AS pareadas, 0 AS salidas") + (juntos ? QStringLiteral(", 0 AS q") : QString());
        if (cierre) {
            // the months of each date counted apart
            QStringList cuentas;
            QVariantList vc;
            for (const auto& [c, cual] : {std::pair{cob, 1}, std::pair{cierre->cob, 2}}) {
                const bool sin_antes = sin_lineas_antes && cual == 1;
                QStringList condiciones;
                const QString tras_corte = sin_movimientos_tras_corte(c->corte, c->corte_pedido, vc);
                if (!tras_corte.isEmpty()) condiciones << tras_corte;
                if (sin_antes) {
                    condiciones << kSinMovimientosAntes;
                    vc << cob->inicio;
                }
                vc << c->inicio << c->corte;
                cuentas << QStringLiteral("SELECT NULL AS codigo, 0 AS almacen, %1, %2 AS meses, %3 AS cual, 0 AS n1, "
                                          "0 AS sueltas2, 0 AS pareadas2, 0 AS salidas2 FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?")
                               .arg(ceros,
                                    condiciones.isEmpty() ? QStringLiteral("COUNT(*)") : contados_si(condiciones.join(QStringLiteral(" AND "))))
                               .arg(cual);
            }
            anteponer_cuentas(sql, v, cuentas.join(QStringLiteral(" UNION ALL ")), vc);
        } else if (cob) {
            anteponer_cuenta_meses(sql, v, *cob, ceros);
        }
        // The sums of each article (and warehouse) over the whole union, before the rule on paired entries.
        struct Sumas {
            QString codigo;
            int almacen = 0;
            double sueltas = 0, pareadas = 0, salidas = 0;
        };
        const bool mysql = !conexion().es_sqlite();
        QHash<QString, Sumas> sumas, sumas_cierre;
        const auto sumar = [&](QHash<QString, Sumas>& h, const QString& codigo, int almacen, double su, double pa, double sa) {
            Sumas& s = h[clave_fila(codigo, almacen, f.por_almacen, mysql)];
            menor_grafia(s.codigo, codigo);
            s.almacen = almacen;
            s.sueltas += su;
            s.pareadas += pa;
            s.salidas += sa;
        };
        const auto fila_union = [&](const Recordset& rs) {
            const QString codigo = rs.texto(QStringLiteral("codigo"));
            const int almacen = almacen_de(rs);
            const int cual = cierre ? rs.entero(QStringLiteral("cual")) : 1;
            const double su = rs.doble(QStringLiteral("sueltas")), pa = rs.doble(QStringLiteral("pareadas")),
                         sa = rs.doble(QStringLiteral("salidas"));
            if (cual == 3) {
                if (rs.entero(QStringLiteral("n1")) > 0) {
                    sumar(sumas, codigo, almacen, su, pa, sa);
                    if (juntos && !rs.nulo(QStringLiteral("q"))) fila(codigo, almacen).existencia += rs.doble(QStringLiteral("q"));
                }
                sumar(sumas_cierre, codigo, almacen, rs.doble(QStringLiteral("sueltas2")), rs.doble(QStringLiteral("pareadas2")),
                      rs.doble(QStringLiteral("salidas2")));
                return;
            }
            if (cual != 2) sumar(sumas, codigo, almacen, su, pa, sa);
            if (cual != 1) sumar(sumas_cierre, codigo, almacen, su, pa, sa);
            if (juntos && !rs.nulo(QStringLiteral("q"))) fila(codigo, almacen).existencia += rs.doble(QStringLiteral("q"));
        };
        if (cierre) {
            Recordset rs;
            rs.abrir(sql, v);
            int contados = 0;
            for (; !rs.eof(); rs.siguiente()) {
                const int n = rs.entero(QStringLiteral("meses"));
                // (a count refused stops the read at its row, as in leer_union)
                if (n == kCuentaRehusada) throw SaldosCambiados{};
                if (n < 0) {
                    if (!rs.nulo(QStringLiteral("codigo"))) fila_union(rs);
                    continue;
                }
                const CoberturaSaldos& c = rs.entero(QStringLiteral("cual")) == 2 ? *cierre->cob : *cob;
                if (n != c.meses) throw SaldosCambiados{};
                ++contados;
            }
            if (contados != 2) throw SaldosCambiados{};
        } else {
            leer_union(sql, v, cob, fila_union);
        }
        const auto valores = [&](const QHash<QString, Sumas>& h, const std::function<ExistenciaFecha&(const QString&, int)>& a) {
            for (const Sumas& s : h) a(s.codigo, s.almacen).valor = (s.sueltas != 0 ? s.sueltas : s.pareadas) + s.salidas;
        };
        valores(sumas, fila);
        if (cierre) valores(sumas_cierre, cierre->fila);
    }

    // The cost: the stored average of each article's latest priced entry on or before the date
    // (over balances, the latest of their months' latest entries and of the entries since).
    if (f.costo) {
        QVariantList v;
        QStringList partes;
        for (int tramo = cob ? 0 : 1; tramo < 2; ++tramo) {
            QString sql = QStringLiteral("SELECT d.mid_cod_art AS codigo, %1 AS almacen, d.mid_precio_prom AS prom, e.mi_fecha AS fecha, "
                                         "d.mid_id AS id FROM ")
                              .arg(almacen_col) +
                          (cob ? join_fechas : join) +
                          (cob ? QStringLiteral(" WHERE d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 AND ")
                               : QStringLiteral(" WHERE d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND ")) +
                          fechas_de_lineas(f.fecha, cob, tramo, v);
            if (f.almacen > 0) {
                sql += QStringLiteral(" AND e.mi_cod_alm = ?");
                v << f.almacen;
            }
            partes << sql + condicion_articulos(articulos, f.grupo, v);
        }
        if (cob) {
            const auto balances = [&] {
                v << cob->inicio << cob->corte;
                QString donde = QStringLiteral(" WHERE s.si_desde >= ? AND s.si_desde < ? AND s.si_ult_id IS NOT NULL");
                if (f.almacen > 0) {
                    donde += QStringLiteral(" AND s.si_cod_alm = ?");
                    v << f.almacen;
                }
                return donde + condicion_articulos(articulos, f.grupo, v, QStringLiteral("s.si_cod_art"));
            };
            QString sql = QStringLiteral("SELECT s.si_cod_art AS codigo, %1 AS almacen, s.si_ult_prom AS prom, s.si_ult_fecha AS fecha, "
                                         "s.si_ult_id AS id FROM saldo_inv s")
                              .arg(saldo_alm);
            if (lite) {
                // (SQLite: of the balances, only those of each article's (and warehouse's) latest
                // entry date among them, all of them when none has a date: no other can come first
                // in the window, whose sorting of every balance costs more than reading them; the
                // date compared as the window orders it, the same rows in both reads. MariaDB
                // sorts them faster than it joins them back.)
                sql += QStringLiteral(" INNER JOIN (SELECT s.si_cod_art AS c, %1 AS a, MAX(s.si_ult_fecha) AS f FROM saldo_inv s").arg(saldo_alm) +
                       balances() + saldo_por +
                       QStringLiteral(") m ON m.c = s.si_cod_art AND m.a = %1 AND (s.si_ult_fecha = m.f OR m.f IS NULL)").arg(saldo_alm);
            }
            partes << sql + balances();
        }
        QString sql = QStringLiteral("SELECT x.codigo, x.almacen, x.prom AS mid_precio_prom, -1 AS meses FROM (SELECT y.codigo, y.almacen, "
                                     "y.prom, ROW_NUMBER() OVER (PARTITION BY y.codigo%1 ORDER BY y.fecha DESC, y.id DESC) AS n FROM (")
                          .arg(f.por_almacen ? QStringLiteral(", y.almacen") : QString()) +
                      partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") y) x WHERE x.n = 1");
        // (with `del_dia`, the articles with a priced entering line on the date itself in any
        // warehouse come in the same statement, marked -5, as entradas_del_dia reads them)
        if (del_dia) sql += QStringLiteral(" UNION ALL ") + consulta_entradas_del_dia(f.fecha, v);
        if (cob) anteponer_cuenta_meses(sql, v, *cob, QStringLiteral("0 AS mid_precio_prom"));
        const bool mysql = !conexion().es_sqlite();
        QHash<QString, QString> del_dia_leidas;
        leer_union(sql, v, cob, [&](const Recordset& rs) {
            const QString codigo = rs.texto(QStringLiteral("codigo"));
            if (del_dia && rs.entero(QStringLiteral("meses")) == -5) {
                del_dia_leidas.insert(clave_codigo_existencia(codigo), codigo);
                return;
            }
            const int almacen = almacen_de(rs);
            fila(codigo, almacen).costo_promedio = rs.doble(QStringLiteral("mid_precio_prom"));
            con_entrada.insert(clave_fila(codigo, almacen, f.por_almacen, mysql));
        });
        if (del_dia) *del_dia = std::move(del_dia_leidas);
    }
}

}  // namespace existencia_fecha_internos

}  // namespace morvel
