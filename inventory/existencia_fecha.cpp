#include "inventory/existencia_fecha.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QSet>

namespace morvel {

using namespace existencia_fecha_internos;

QString marcas_de(const QStringList& codigos, QVariantList& v) {
    QStringList marcas;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        v << texto_sql(c);
    }
    return marcas.join(QStringLiteral(", "));
}

namespace existencia_fecha_internos {

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

// Signed quantity of one direction under the caller's condition (header b, line a), in the
// company's own database or another of the group.
double sumar_tipo(const QString& base, const QString& codigo, const QString& condicion, int signo, const QVariantList& valores) {
    if (base.isEmpty()) return sumar_movimientos_articulo_tipo(codigo, condicion, signo, valores);
    QVariantList v = valores;
    v << codigo << signo;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(b.mi_tipo_mov * a.mid_cantidad) FROM ") +
                 movimiento_join(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("ubic"), base) +
                 QLatin1Char(' ') + condicion.trimmed() + QStringLiteral(" WHERE a.mid_cod_art = ? AND b.mi_tipo_mov = ? AND b.mi_confirmado = ") +
                 verdadero() + QStringLiteral(" AND c.tipo_alm <> 2"),
             v);
    return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
}

// The quantity column to sum, from the program's own code ("mid_cantidad", "dmi.mid_producido").
QString columna_cantidad_valida(const QString& columna) {
    const QString c = columna.section(QLatin1Char('.'), -1).trimmed().toLower();
    if (c.isEmpty()) return QStringLiteral("mid_cantidad");
    if (c == QLatin1String("mid_cantidad") || c == QLatin1String("mid_producido")) return c;
    throw ErrorBD(QStringLiteral("Columna de cantidad no válida: %1").arg(columna));
}

// The query of the stock: its text and values.
QString consulta_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote, int orden,
                            int mi_id, const QString& columna, const Alcance& a, QVariantList& v) {
    const QString col = columna_cantidad_valida(columna);
    const QString linea = tabla_base(a.base, QStringLiteral("det_mov_inv"));
    const QString enc = tabla_base(a.base, QStringLiteral("enc_mov_inv"));
    QString sql;
    if (a.con_almacen) {
        sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.%1) FROM ").arg(col) +
              movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"), a.base);
    } else {
        sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.%1) FROM %2 d INNER JOIN %3 e ON e.mi_id = d.mid_id_mov "
                             "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                             "INNER JOIN %4 u ON u.id_ubicacion = d.mid_id_ubicacion")
                  .arg(col, linea, enc, tabla_base(a.base, QStringLiteral("ubicacion")));
    }
    sql += QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
    v << codigo;
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    sql += QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    if (a.con_almacen && a.sede > 0) {
        sql += QStringLiteral(" AND c.campus = ?");
        v << a.sede;
    }
    if (ubicacion > 0) {
        sql += QStringLiteral(" AND d.mid_id_ubicacion = ?");
        v << ubicacion;
    }
    if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
    if (!lote.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_nro_lote = ?");
        v << lote;
    }
    if (orden > 0) {
        // (not through the index by order: the article's lines lead, and are added in that order)
        sql += QStringLiteral(" AND e.mi_nro_op + 0 = ?");
        v << orden;
    }
    if (mi_id > 0) {
        sql += QStringLiteral(" AND ((e.mi_tipo_mov = 1 AND e.mi_id < ?) OR (e.mi_tipo_mov <> 1 AND e.mi_id <> ?))");
        v << mi_id << mi_id;
    }
    return sql;
}

double sumar_existencia(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, const QString& lote, int orden,
                        int mi_id, const QString& columna, const Alcance& a) {
    QVariantList v;
    const QString sql = consulta_existencia(codigo, fecha, almacen, ubicacion, lote, orden, mi_id, columna, a, v);
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
}

// The lines d joined to their headers e, as the cost before a movement reads them. On SQLite both
// directions are expressions: the header is then reached by its key (number and warehouse), never
// through the index on direction and date, which SQLite, without statistics, would otherwise walk
// for every line of the article. MariaDB plans the key itself and keeps the header's direction in
// its key lookup.
QString lineas_del_costo(const QString& base) {
    const QString direccion = conexion().backend() == Backend::SQLite ? QStringLiteral("e.mi_tipo_mov + 0") : QStringLiteral("e.mi_tipo_mov");
    return QStringLiteral("%1 d INNER JOIN %2 e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND %3 = d.mid_tipo_mov + 0")
        .arg(tabla_base(base, QStringLiteral("det_mov_inv")), tabla_base(base, QStringLiteral("enc_mov_inv")), direccion);
}

// The priced entries on or before the date, of the lines of lineas_del_costo. Entries are asked
// for as a range of the line's direction, and the directions are compared through expressions,
// so that no back end carries a direction over to the header: the article's index (article,
// direction) then leads the query and reads only the article's entries, where the headers' index
// on direction and date would read every entry of the company.
QString entradas_con_precio(const QDate& fecha, QVariantList& v) {
    return QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov + 0 = 1 AND ") +
           condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
}

// The newest of them first.
const QString kEntradaMasReciente = QStringLiteral(" ORDER BY e.mi_fecha DESC, d.mid_id DESC");

double costo_anterior(const QString& base, const QString& codigo, const QDate& fecha, double existencia_previa, double precio,
                      int mi_id, bool usar_precio_unitario, int almacen) {
    const QString join = lineas_del_costo(base);
    const QString columna_precio = usar_precio_unitario ? QStringLiteral("mid_precio") : QStringLiteral("mid_precio_prom");

    // 1. The latest priced entry on or before the date.
    QVariantList v{codigo};
    QString sql = QStringLiteral("d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM ") + join + QStringLiteral(" WHERE d.mid_cod_art = ? AND ") +
                  entradas_con_precio(fecha, v);
    if (mi_id > 0) {
        sql += QStringLiteral(" AND e.mi_id <> ?");
        v << mi_id;
    }
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    sql += kEntradaMasReciente;
    double r = 0;
    QDate desde = fecha;
    {
        Recordset rs;
        rs.abrir(sesion().primera_fila(sql), v);
        if (!rs.eof()) {
            r = rs.doble(columna_precio);
            desde = rs.nulo(QStringLiteral("mi_fecha")) ? hoy() : rs.fecha(QStringLiteral("mi_fecha"));
        }
    }
    if (r != 0) return r;

    // 2. Rebuilt from the priced lines since that entry, newest first.
    r = precio;
    QVariantList w{codigo};
    // (each condition in its own statement: the values are appended in the order of the text)
    const QString desde_sql = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), desde, w);
    const QString hasta_sql = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, w);
    QString lineas = QStringLiteral("SELECT d.mid_cantidad * e.mi_tipo_mov AS q, d.mid_precio, d.mid_precio_prom, e.mi_fecha FROM ") +
                     join + QStringLiteral(" WHERE d.mid_cod_art = ? AND d.mid_precio > 0 AND ") + desde_sql + QStringLiteral(" AND ") +
                     hasta_sql;
    if (mi_id > 0) {
        lineas += QStringLiteral(" AND e.mi_id < ?");
        w << mi_id;
    }
    lineas += kEntradaMasReciente;
    Recordset rs;
    rs.abrir(lineas, w, true);
    bool primera = true;
    double e = 0;
    QDate marca;
    for (; !rs.eof(); rs.siguiente()) {
        const double q = rs.doble(QStringLiteral("q"));
        if (q <= 0) continue;
        const QDate f = rs.fecha(QStringLiteral("mi_fecha"));
        if (primera) {
            primera = false;
            r = rs.doble(columna_precio);
            e = existencia_previa;
            marca = f;
            continue;
        }
        // The exits (invoices, withdrawals, own use and other exits; transfers left out) from the
        // mark to the date.
        QVariantList s;
        const QString desde_salidas = condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral(">="), marca, s);
        const QString hasta_salidas = condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<="), fecha, s);
        const QString cond = QStringLiteral("and b.mi_mov in (1, 2, 3, 5) and ") + desde_salidas + QStringLiteral(" and ") + hasta_salidas;
        e += sumar_tipo(base, codigo, cond, -1, s);
        marca = f;
        if (e > 0) {
            r = (q * rs.doble(QStringLiteral("mid_precio_prom")) + r * e) / (q + e);
            e = q + e;
        } else {
            e = q;
            r = rs.doble(QStringLiteral("mid_precio"));
        }
    }
    return r;
}

QString sin_movimientos_tras_corte(const QDate& corte, const QDate& corte_pedido, QVariantList& v) {
    if (!corte_pedido.isValid() || !(corte < corte_pedido)) return {};
    v << corte << corte_pedido << corte_pedido;
    // (the lowest date from the cut, by the headers' date index: MariaDB settles it before reading
    // a row of the statement it is part of, as it does not a NOT EXISTS)
    return QStringLiteral("COALESCE((SELECT MIN(mi_fecha) FROM enc_mov_inv WHERE mi_fecha >= ?), ?) >= ?");
}

}  // namespace existencia_fecha_internos

QString tabla_base(const QString& base, const QString& tabla) {
    if (base.isEmpty()) return tabla;
    return identificador(base, conexion().backend()) + QLatin1Char('.') + tabla;
}

QString movimiento_join(const QString& l, const QString& e, const QString& a, const QString& u, const QString& base) {
    return QStringLiteral("%1 %2 INNER JOIN %3 %4 ON %4.mi_id = %2.mid_id_mov AND %4.mi_cod_alm = %2.mid_cod_alm "
                          "AND %4.mi_tipo_mov = %2.mid_tipo_mov INNER JOIN %5 %6 ON %6.id_alm = %4.mi_cod_alm "
                          "INNER JOIN %7 %8 ON %8.id_ubicacion = %2.mid_id_ubicacion")
        .arg(tabla_base(base, QStringLiteral("det_mov_inv")), l, tabla_base(base, QStringLiteral("enc_mov_inv")), e,
             tabla_base(base, QStringLiteral("alm_art")), a, tabla_base(base, QStringLiteral("ubicacion")), u);
}

double promedio_movil(double costo_anterior, double existencia, double cantidad, double precio, ExistenciaNegativa regla) {
    const double q = std::fabs(cantidad);
    if (q == 0) return costo_anterior;
    if (regla == ExistenciaNegativa::ComoCero && existencia < 0) existencia = 0;
    double divisor = q + existencia;
    if (divisor <= 0) {
        if (regla == ExistenciaNegativa::Cuenta) return precio;
        divisor = 1;
    }
    return (costo_anterior * existencia + q * precio) / divisor;
}

void (*entre_lecturas_existencias)() = nullptr;
void (*entre_existencia_y_valor)() = nullptr;

namespace {

// The schema changed since the balance triggers were last looked up: look again.
struct DisparadoresPorMirar {};

// MariaDB computes the whole statement before its first row is read, so a read over a cover that
// no longer holds would still sum the lines its checks leave out (after a load, those before the
// first month, or those of the months since a cut the latest movement set): the lines' part also
// asks that no month lies before the first one and sin_movimientos_tras_corte, in forms the server
// settles once, before it reads a line (a count over the months and the lowest date of the
// headers from the cut, by their indexes), so that part reads nothing when they fail. They fail
// only when the checks do: the figure of a read that holds is the same. Appends its values.
QString lineas_si_vale(const CoberturaSaldos& cob, bool escribir, QVariantList& v) {
    v << cob.inicio;
    const QString tras_corte = sin_movimientos_tras_corte(cob.corte, cob.corte_pedido, v);
    if (!escribir) return {};
    return QStringLiteral(" AND (SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde < ?) = 0") +
           (tras_corte.isEmpty() ? QString() : QStringLiteral(" AND ") + tras_corte);
}

// One article's stock over the monthly balances of `cob`, in one statement: the balances of its
// months (by the index on article and month), the lines since their cut and, as the grouped
// queries do, any line before their first month. On SQLite those lines are reached through the
// article's index from the lowest header number of the days they may lie on (a table of the three
// directions -1, 0 and 1 with that number, the lines joined to each row), so that the article's older lines are not read; directions other than
// -1, 0 and 1 are read apart, without that bound, those below and those above each a range of
// the article's index on its direction (one part for both would read all the article's lines).
// MariaDB reaches them from the headers of those days. The statement also counts the balances' months and, with `mirar_disparadores`, their
// triggers: throws SaldosCambiados when a month is missing or a trigger is gone, or when a month
// before the first one is built (movements loaded before the cover since it was found: a cover
// prepared again takes that month in instead of reading its lines each time), and
// DisparadoresPorMirar when the triggers were not looked up and the schema changed since they were.
double existencia_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote,
                               const CoberturaSaldos& cob, bool mirar_disparadores) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
    const int sede = sesion().usuario_sede;
    // The statement's text depends only on the back end, the dialect's true, which filters are
    // given and whether the triggers are looked up; the asks of one article after another (a
    // document's lines, a list) take it as built the first time for those (building it costs
    // a good part of the article's read), and the values are appended in the same order each
    // time. The look at the triggers is built every time (it names the connection's schema).
    static QHash<int, QString> textos;
    QVariantList tras_corte_valores;
    const QString tras_corte = sin_movimientos_tras_corte(cob.corte, cob.corte_pedido, tras_corte_valores);
    const int forma = (lite ? 1 : 0) | (almacen > 0 ? 2 : 0) | (sede > 0 ? 4 : 0) | (ubicacion > 0 ? 8 : 0) |
                      (!lote.isEmpty() ? 16 : 0) | ((sesion().dialecto_verdadero + 2) << 5) | (tras_corte.isEmpty() ? 0 : 1 << 10);
    const auto guardado = mirar_disparadores ? textos.cend() : textos.constFind(forma);
    const bool escribir = guardado == textos.cend();
    QVariantList v;
    v.reserve(32);  // (the values of the longest form, appended without growing the list)
    const auto filtros = [&](const QString& alm, const QString& ubic, const QString& nro_lote) {
        QString sql;
        if (almacen > 0) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(alm);
            v << almacen;
        }
        if (sede > 0) {
            if (escribir) sql += QStringLiteral(" AND c.campus = ?");
            v << sede;
        }
        if (ubicacion > 0) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(ubic);
            v << ubicacion;
        }
        if (!lote.isEmpty()) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(nro_lote);
            v << lote;
        }
        return sql;
    };
    // The days of the lines read: before the first month, and from the cut to the date.
    const auto dias = [&](const QString& columna) {
        v << cob.inicio << cob.corte;
        const QString hasta = condicion_dia(columna, QStringLiteral("<="), fecha, v);
        return escribir ? QStringLiteral("(%1 < ? OR (%1 >= ? AND ").arg(columna) + hasta + QStringLiteral("))") : QString();
    };
    QStringList partes;
    // (the other directions in two ranges of the article's index on its direction)
    enum class Lineas { DesdeCota, DireccionesMenores, DireccionesMayores, Todas };
    const auto lineas = [&](Lineas cuales) {
        QString sql;
        if (escribir) sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) AS q, -1 AS meses FROM ");
        if (cuales == Lineas::DesdeCota) {
            // (mi_id + 0: the lowest number through the index on the date, never by walking the
            // headers in number order)
            const QString cota = dias(QStringLiteral("mi_fecha"));
            // (the three directions as the rows of a constant list the lines are joined to, each
            // one a seek of the index from the cut: an IN ( ) list would be copied into a
            // temporary table on every run)
            if (escribir)
                sql += QStringLiteral("(SELECT t.column1 AS tipo, (SELECT MIN(mi_id + 0) FROM enc_mov_inv WHERE ") + cota +
                       QStringLiteral(") AS cota FROM (VALUES (-1), (0), (1)) t) k CROSS JOIN ");
        }
        if (escribir) {
            sql += movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"));
            sql += QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        }
        v << codigo;
        if (escribir && cuales == Lineas::DesdeCota) sql += QStringLiteral("d.mid_tipo_mov = k.tipo AND d.mid_id_mov >= k.cota AND ");
        if (escribir && cuales == Lineas::DireccionesMenores) sql += QStringLiteral("d.mid_tipo_mov < -1 AND ");
        if (escribir && cuales == Lineas::DireccionesMayores) sql += QStringLiteral("d.mid_tipo_mov > 1 AND ");
        const QString en_dias = dias(QStringLiteral("e.mi_fecha"));
        if (escribir) sql += en_dias + QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
        QString resto = filtros(QStringLiteral("e.mi_cod_alm"), QStringLiteral("d.mid_id_ubicacion"), QStringLiteral("d.mid_nro_lote"));
        if (cuales == Lineas::Todas) resto += lineas_si_vale(cob, escribir, v);
        if (escribir) partes << sql + resto;
    };
    // The checks lead (the months built, those before the first one in q, and in q too a movement
    // written since a cut that the latest movement set; the triggers; the schema's version): their
    // rows come first, so a read over a cover that no longer holds stops there, before the sums
    // are read.
    v << cob.inicio;
    v += tras_corte_valores;
    v << cob.inicio << cob.corte;
    if (escribir) {
        partes << QStringLiteral("SELECT COUNT(CASE WHEN sip_desde < ? THEN 1 END)%1 AS q, COUNT(CASE WHEN sip_desde >= ? THEN 1 END) AS meses "
                                 "FROM saldo_inv_periodo WHERE sip_desde < ?")
                      .arg(tras_corte.isEmpty() ? QString() : QStringLiteral(" + CASE WHEN ") + tras_corte + QStringLiteral(" THEN 0 ELSE 1 END"));
        if (mirar_disparadores) partes << QStringLiteral("SELECT (%1) AS q, -2 AS meses").arg(consulta_disparadores_saldos(cx));
        if (lite) partes << QStringLiteral("SELECT (SELECT schema_version FROM pragma_schema_version) AS q, -3 AS meses");
    }
    if (lite) {
        lineas(Lineas::DesdeCota);
        lineas(Lineas::DireccionesMenores);
        lineas(Lineas::DireccionesMayores);
    } else {
        lineas(Lineas::Todas);
    }
    {
        QString sql;
        if (escribir)
            sql = QStringLiteral("SELECT SUM(s.si_cantidad) AS q, -1 AS meses FROM saldo_inv s%1 INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                 "WHERE s.si_cod_art = ? AND s.si_desde >= ? AND s.si_desde < ? AND s.si_confirmado = ")
                      .arg(indices_de_saldos(lite)) +
                  verdadero();
        v << codigo << cob.inicio << cob.corte;
        const QString resto = filtros(QStringLiteral("s.si_cod_alm"), QStringLiteral("s.si_id_ubicacion"), QStringLiteral("s.si_nro_lote"));
        if (escribir) partes << sql + resto;
    }
    const QString texto = escribir ? partes.join(QStringLiteral(" UNION ALL ")) : *guardado;
    if (escribir && !mirar_disparadores) textos.insert(forma, texto);
    Recordset rs;
    rs.abrir(texto, v);
    double q = 0;
    qint64 version = -1;
    bool contado = false, iguales = false, vistos = false, disparadores = false;
    // (once every check's row is read, before the next row is stepped to: the sums after them are
    // not run when the cover no longer holds)
    int comprobaciones = 0;
    const int esperadas = 1 + (mirar_disparadores ? 1 : 0) + (lite ? 1 : 0);
    const auto comprobar = [&] {
        // (triggers looked up and not all there: looked up again by the next ask)
        if (vistos != mirar_disparadores || (vistos && !disparadores)) {
            disparadores_saldos_vistos().marca = 0;
            throw SaldosCambiados{};
        }
        if (!contado) throw SaldosCambiados{};
        // (triggers found, even when a month of the cover is missing: kept as seen, so the cover
        // prepared again need not look them up)
        if (mirar_disparadores) {
            disparadores_saldos_vistos().marca = cx.marca_esquema();
            disparadores_saldos_vistos().version = version;
            disparadores_saldos_vistos().visto.start();
        } else if (lite && version != disparadores_saldos_vistos().version) {
            throw DisparadoresPorMirar{};
        }
        if (!iguales) throw SaldosCambiados{};
    };
    // (columns by position: q, meses)
    for (; !rs.eof(); rs.siguiente()) {
        const int meses = a_entero(rs.campo(1));
        if (meses == -1) {
            q += a_doble(rs.campo(0));
            continue;
        }
        if (meses == -2) {
            vistos = true;
            disparadores = a_entero(rs.campo(0)) == cantidad_disparadores_saldos();
        } else if (meses == -3) {
            version = static_cast<qint64>(a_doble(rs.campo(0)));
        } else {
            contado = true;
            iguales = meses == cob.meses && a_entero(rs.campo(0)) == 0;
        }
        if (++comprobaciones == esperadas) comprobar();
    }
    // (a check's row missing: checked once the rows are read)
    if (comprobaciones < esperadas) comprobar();
    return q;
}

// The cover of the asks of `fecha`: the one kept for its cut (`guardada` true) or the one
// preparar_saldos_inventario gives now (which keeps it when it has months). Preparing the
// balances looks the triggers up first, unless they were seen lately (the read over the cover
// checks them as over a kept one).
CoberturaSaldos cobertura_articulo(const QDate& fecha, bool& guardada) {
    const CoberturaSaldos cob = cobertura_preparada(fecha);
    guardada = cob.meses > 0;
    if (guardada) return cob;
    return preparar_saldos_inventario(fecha, !disparadores_saldos_vigentes(conexion()));
}

}  // namespace

double existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm, int mid_id_ubicacion,
                                   const QString& mid_nro_lote, int mi_nro_op, int mi_id, const QString& columna_cantidad) {
    try {
        // The plain stock of the company's own movements adds the monthly balances before the date
        // to the lines since, as the grouped stock does; read from every line when a month of them
        // changes meanwhile.
        if (mi_nro_op <= 0 && mi_id <= 0 &&
            (columna_cantidad == QLatin1String("mid_cantidad") || columna_cantidad_valida(columna_cantidad) == QLatin1String("mid_cantidad"))) {
            // A kept cover out of date (movements loaded or changed since it was found: a month of
            // it not built, a trigger gone) is prepared again at once, its missing months built as
            // the grouped stock builds them (none inside a transaction), and read over once more;
            // only a cover just prepared that changes while it is read sends the ask to the lines.
            bool guardada = false;
            for (CoberturaSaldos cob = cobertura_articulo(fecha, guardada); cob.meses > 0;) {
                try {
                    if (disparadores_saldos_vigentes(conexion())) {
                        try {
                            return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, false);
                        } catch (const DisparadoresPorMirar&) {
                        }
                    }
                    return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, true);
                } catch (const SaldosCambiados&) {
                    olvidar_cobertura_preparada();
                }
                if (!guardada) break;
                cob = cobertura_articulo(fecha, guardada);
            }
        }
        Alcance a;
        a.sede = sesion().usuario_sede;
        return sumar_existencia(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id, columna_cantidad, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

std::map<int, double> existencias_de_renglones(const QString& renglones, const QString& id, const QString& articulo,
                                               const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                               int mi_nro_op) {
    std::map<int, double> r;
    try {
        Alcance a;
        a.sede = sesion().usuario_sede;
        QVariantList v;
        const QString sql = consulta_existencia(QString(), fecha, 0, 0, {}, mi_nro_op, 0, QStringLiteral("mid_cantidad"), a, v);
        const QString suma = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM ");
        const QString del_articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        const qsizetype donde = sql.indexOf(del_articulo);
        if (!sql.startsWith(suma) || donde < 0 || v.isEmpty()) throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
        v.removeFirst();
        // (the lines lead: each one's article reaches its movement lines by the article's index)
        const QString grupo = QStringLiteral("r.") + id;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + grupo + QStringLiteral(" AS renglon, SUM(e.mi_tipo_mov * d.mid_cantidad) AS cantidad FROM ") +
                     renglones + QStringLiteral(" INNER JOIN ") + sql.mid(suma.size(), donde - suma.size()) + QStringLiteral(" WHERE ") +
                     condicion + QStringLiteral(" AND d.mid_cod_art = r.") + articulo + QStringLiteral(" AND ") +
                     sql.mid(donde + del_articulo.size()) + QStringLiteral(" GROUP BY ") + grupo,
                 valores + v);
        for (; !rs.eof(); rs.siguiente()) r[rs.entero(QStringLiteral("renglon"))] = suma_de_columna(rs.campo(QStringLiteral("cantidad")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        r.clear();
    }
    return r;
}

std::map<int, double> existencias_de_renglones_de_orden(const QString& renglones, const QString& id, const QString& articulo,
                                                       const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                                       int mi_nro_op) {
    if (mi_nro_op <= 0) return existencias_de_renglones(renglones, id, articulo, condicion, valores, fecha, mi_nro_op);
    try {
        Alcance a;
        a.sede = sesion().usuario_sede;
        QVariantList v;
        const QString sql = consulta_existencia(QString(), fecha, 0, 0, {}, mi_nro_op, 0, QStringLiteral("mid_cantidad"), a, v);
        const QString del_articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        const qsizetype donde = sql.indexOf(del_articulo);
        if (donde < 0 || v.isEmpty() || !sql.contains(QStringLiteral(" INNER JOIN alm_art c ")))
            throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
        v.removeFirst();
        // (the order's headers lead, each line by its header's key, its warehouse and location by
        // theirs; the order's lines summed by article, then each of `renglones` takes its article's)
        const QString junta = conexion().es_sqlite() ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" STRAIGHT_JOIN ");
        const QString grupo = QStringLiteral("r.") + id;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + grupo +
                     QStringLiteral(" AS renglon, x.cantidad, x.fracc, x.movido FROM ") + renglones +
                     QStringLiteral(" INNER JOIN (SELECT d.mid_cod_art AS articulo, SUM(e.mi_tipo_mov * d.mid_cantidad) AS cantidad, "
                                    "SUM(CASE WHEN d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END) AS fracc, "
                                    "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad)) AS movido FROM enc_mov_inv e") +
                     junta +
                     QStringLiteral("det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov") +
                     junta + QStringLiteral("alm_art c ON c.id_alm = e.mi_cod_alm") + junta +
                     QStringLiteral("ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_nro_op = ? AND ") +
                     sql.mid(donde + del_articulo.size()) + QStringLiteral(" GROUP BY d.mid_cod_art) x ON x.articulo = r.") + articulo +
                     QStringLiteral(" WHERE ") + condicion,
                 QVariantList{mi_nro_op} + v + valores);
        // Each line's sum is the figure of the read by article when every line it adds is whole and
        // they move far below 2^53 (any order of addition then gives it); otherwise that read.
        std::map<int, double> r;
        bool enteras = true;
        double movido = 0;
        for (; !rs.eof(); rs.siguiente()) {
            if (a_doble(rs.campo(QStringLiteral("fracc"))) != 0) enteras = false;
            movido = std::max(movido, std::fabs(a_doble(rs.campo(QStringLiteral("movido")))));
            r[rs.entero(QStringLiteral("renglon"))] = suma_de_columna(rs.campo(QStringLiteral("cantidad")));
        }
        if (sumas_exactas(enteras, movido)) return r;
    } catch (const ErrorBD&) {
        // (the read by article decides, and shows its own failure)
    }
    return existencias_de_renglones(renglones, id, articulo, condicion, valores, fecha, mi_nro_op);
}

namespace {

// The whole stock's query of consulta_existencia_total, its sum as the database gives it.
QString consulta_existencia_total_sumada(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores, const QString& base) {
    Alcance a;
    a.base = base;
    a.con_almacen = base.isEmpty();
    return consulta_existencia(mid_cod_art, fecha, 0, 0, {}, 0, 0, QStringLiteral("mid_cantidad"), a, valores);
}

}  // namespace

QString consulta_existencia_total(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores, const QString& base) {
    // (the figure as the server hands it and stores it, on both back ends)
    return suma_de_columna_sql(conexion(), consulta_existencia_total_sumada(mid_cod_art, fecha, valores, base));
}

namespace existencia_fecha_internos {

// The day of a row of the stock by day; invalid when the stored date is not a plain date the
// query compares by its text (a text compares with the day by its characters: only a date written
// year first counts on the day it names).
QDate dia_comparable(const QVariant& f) {
    const QDate dia = a_fecha(f);
    if (!dia.isValid()) return {};
    if (f.typeId() == QMetaType::QString && QStringView(f.toString()).left(10) != dia.toString(Qt::ISODate)) return {};
    return dia;
}

// The query of the whole stock (consulta_existencia_total) up to `hasta` of the lines named by
// `articulos` (an SQL condition on the lines d, usually on d.mid_cod_art, and its values),
// selecting `seleccion` and grouped by `grupo` (not grouped when it is empty); appends its values.
QString consulta_existencia_agrupada(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& seleccion, const QString& grupo, QVariantList& valores) {
    QVariantList v;
    const QString sql = consulta_existencia_total_sumada(QString(), hasta, v, QString());
    const QString suma = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad)");
    const QString articulo = QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
    const qsizetype donde = sql.indexOf(articulo);
    if (!sql.startsWith(suma) || donde < 0 || v.isEmpty()) throw ErrorBD(QStringLiteral("Consulta de existencia no prevista"), sql);
    v.removeFirst();
    valores += valores_articulos + v;
    return QStringLiteral("SELECT ") + seleccion + sql.mid(suma.size(), donde - suma.size()) + QStringLiteral(" WHERE ") + articulos +
           QStringLiteral(" AND ") + sql.mid(donde + articulo.size()) + (grupo.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grupo);
}

// The query of the whole stock of the lines named by `articulos` (an SQL condition on the lines
// d, usually on d.mid_cod_art, and its values) up to `hasta`, each day apart, `columnas` before the day; appends its values.
// After the day's sum come how many of its lines move a quantity that is not a whole number of
// 1/kFraccionExacta ("inexactas") and what its lines move ("movido"): the days' sums add up to
// the database's sum of the lines, to the last bit, only when no line is such and they move far
// below 2^53 in all.
QString consulta_existencias_por_dia(const QString& articulos, const QVariantList& valores_articulos, const QDate& hasta,
                                     const QString& columnas, const QString& grupo, QVariantList& valores) {
    return consulta_existencia_agrupada(
        articulos, valores_articulos, hasta,
        columnas + QStringLiteral("e.mi_fecha, SUM(e.mi_tipo_mov * d.mid_cantidad), "
                                  "SUM(CASE WHEN d.mid_cantidad * %1 = ROUND(d.mid_cantidad * %1) THEN 0 ELSE 1 END) AS inexactas, "
                                  "SUM(ABS(d.mid_cantidad)) AS movido")
                       .arg(kFraccionExacta),
        grupo + QStringLiteral("e.mi_fecha"), valores);
}

}  // namespace existencia_fecha_internos

void actualizar_existencias_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    // (each article's lines as its own sum reads them: by the article row's code, which the
    // database compares as it compares the line's)
    QVariantList v;
    const QString suma = consulta_existencia_agrupada(QStringLiteral("d.mid_cod_art = articulos.codigo"), {}, hoy(),
                                                      QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)"), QString(), v);
    v << mi_id << mi_cod_alm << mi_tipo_mov;
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo IN (SELECT mid_cod_art FROM det_mov_inv "
                                       "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)")
                            .arg(suma_de_columna_sql(conexion(), suma)),
                        v);
}

std::optional<std::map<QDate, double>> existencias_totales_por_dia(const QString& mid_cod_art, const QDate& hasta) {
    QVariantList v;
    const QString sql =
        consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art = ?"), {mid_cod_art}, hasta, QString(), QString(), v);
    Recordset rs;
    rs.abrir(sql, v);
    std::map<QDate, double> dias;
    double movido = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const QDate dia = dia_comparable(rs.campo(0));
        if (!dia.isValid() || a_doble(rs.campo(2)) != 0) return std::nullopt;
        movido += a_doble(rs.campo(3));
        dias[dia] += suma_de_columna(rs.campo(1));
    }
    if (!(movido < 1e13)) return std::nullopt;
    return dias;
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos(const QStringList& codigos, const QDate& hasta) {
    std::vector<ExistenciaDiaArticulo> filas;
    if (codigos.isEmpty()) return filas;
    QVariantList v;
    QString sql;
    if (conexion().es_sqlite()) {
        // (SQLite plans a list of articles through the headers' dates: each article is read by
        // its own index, one statement for all)
        QStringList partes;
        for (const QString& c : codigos)
            partes << consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art = ?"), {texto_sql(c)}, hasta, QStringLiteral("d.mid_cod_art, "),
                                                   QStringLiteral("d.mid_cod_art, "), v);
        sql = partes.join(QStringLiteral(" UNION ALL "));
    } else {
        QVariantList valores;
        const QString marcas = marcas_de(codigos, valores);
        sql = consulta_existencias_por_dia(QStringLiteral("d.mid_cod_art IN (") + marcas + QLatin1Char(')'), valores,
                                           hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "), v);
    }
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant f = rs.campo(1);
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(f), suma_de_columna(rs.campo(2)),
                         a_doble(rs.campo(3)) == 0 && a_doble(rs.campo(4)) < 1e13});
    }
    return filas;
}

namespace {

// The pieces of the one pass over the articles' lines (existencias_y_ultimas_entradas and its
// two-date form): every line joined to its header as the stock joins it and to its warehouse c and
// location u by LEFT JOINs; the lines the stock counts (a confirmed header, an existing warehouse
// and location: the inner joins of the stock query), with whether each is whole and how much the
// stock moves; the priced entries on a day (a condition on e.mi_fecha) ranked by date and line id
// in a key of fixed width, whose highest line is then read by its id.
QString linea_contada() {
    return QStringLiteral("e.mi_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL").arg(verdadero());
}
QString lineas_enteras_y_movido(const QString& contada) {
    return QStringLiteral("MIN(CASE WHEN %1 THEN d.mid_cantidad = FLOOR(d.mid_cantidad) END) AS entera, "
                          "SUM(CASE WHEN %1 THEN ABS(e.mi_tipo_mov * d.mid_cantidad) END) AS magnitud, ")
        .arg(contada);
}
// The lines joined to their headers, the lines first; and, for the days [?, ?), the lowest and
// highest header numbers k.cota and k.tope, read before them (mi_id + 0: through the index on the
// date, never by walking the headers in number order), on SQLite the bounds of the usual
// directions' lines of those days reached through the article's index.
const QString kLineasYCabeceras = QStringLiteral(
    "det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov ");
const QString kCotaYTope = QStringLiteral(
    "(SELECT MIN(mi_id + 0) AS cota, MAX(mi_id + 0) AS tope FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?) k CROSS JOIN ");
// (a priced entry: quantity and price above 0, an entry on both line and header)
const QString kEntradaConPrecio = QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1");
// The key of a latest entry: its date's text, then its line id in ten digits (SQLite: by its own
// operators, which cost far less than the shared functions on every balance row).
QString texto_clave(const QString& fecha_columna, const QString& id, bool lite = false) {
    return lite ? fecha_columna + QStringLiteral(" || printf('%010d', ") + id + QLatin1Char(')')
                : QStringLiteral("CONCAT(%1, LPAD(%2, 10, '0'))").arg(fecha_columna, id);
}
QString clave_ultima_entrada(const QString& dia) {
    return QStringLiteral("MAX(CASE WHEN %1 AND %2 THEN %3 END) AS k ")
        .arg(kEntradaConPrecio, dia, texto_clave(QStringLiteral("e.mi_fecha"), QStringLiteral("d.mid_id")));
}
const QString kLineasDeArticulos = QStringLiteral(
    "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
    "LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art IN (%1) AND %2 ");
// (the entry's line by the id in its key, when `cual` says the row holds the article's latest;
// `lite`: the id read by SQLite's own operators)
QString linea_de_clave(const QString& cual, bool lite = false) {
    return QStringLiteral("LEFT JOIN det_mov_inv d2 ON %1d2.mid_id = %2 "
                          "LEFT JOIN enc_mov_inv e2 ON e2.mi_id = d2.mid_id_mov AND e2.mi_cod_alm = d2.mid_cod_alm")
        .arg(cual, lite ? QStringLiteral("CAST(substr(h.k, -10) AS INTEGER)") : QStringLiteral("CAST(RIGHT(h.k, 10) AS UNSIGNED)"));
}
// The columns both passes give from the fourth on: whether the row's counted lines are whole and
// how much they move (none when it has none), and the latest priced entry (code, line id, average,
// date, movement) when the row holds it.
void leer_pasada(const Recordset& rs, bool& enteras, double& movido, QStringList& fraccionarios,
                 std::vector<UltimaEntradaArticulo>& entradas) {
    if (!rs.campo(3).isNull()) {
        if (a_entero(rs.campo(3)) != 1) {
            enteras = false;
            fraccionarios << a_texto(rs.campo(0));
        }
        movido += std::fabs(a_doble(rs.campo(4)));
    }
    if (!rs.campo(6).isNull())
        entradas.push_back({a_texto(rs.campo(5)), a_entero(rs.campo(6)), a_doble(rs.campo(7)), rs.campo(8), a_entero(rs.campo(9))});
}

// The months a read over the balances takes, before `corte` (a month's first day) from the first
// movement's month: those built, and the runs of days [from, to) read from their lines instead,
// the months among them not built (changed by a backdated movement since) and the days from the
// month after the last one built up to the day before `hasta_antes`. nullopt without movements,
// without a month built, with more than kTramos runs (the caller then reads every line) or on a
// database error.
struct MesesSobreSaldos {
    QDate inicio;  // the first movement's month
    QVariantList construidos;
    std::vector<std::pair<QDate, QDate>> tramos;
    // (taken from a kept cover: its cut and its date's, see sin_movimientos_tras_corte)
    QDate corte, corte_pedido;
};
// The months of meses_sobre_saldos from the first movement's month `inicio` and the months found
// built (`hechos`), asking nothing.
std::optional<MesesSobreSaldos> meses_de(const QDate& inicio, const QSet<QDate>& hechos, const QDate& corte, const QDate& hasta_antes) {
    constexpr int kTramos = 12;
    if (!inicio.isValid()) return std::nullopt;
    MesesSobreSaldos r;
    r.inicio = inicio;
    for (QDate m = r.inicio; m < corte; m = m.addMonths(1)) {
        if (hechos.contains(m)) {
            r.construidos << m;
        } else if (!r.tramos.empty() && r.tramos.back().second == m) {
            r.tramos.back().second = m.addMonths(1);
        } else {
            r.tramos.emplace_back(m, m.addMonths(1));
        }
    }
    if (r.construidos.isEmpty()) return std::nullopt;
    // (the lines from the month after the last one built on)
    const QDate tras_ultimo = r.construidos.constLast().toDate().addMonths(1);
    if (!r.tramos.empty() && r.tramos.back().second == corte && r.tramos.back().first >= tras_ultimo) r.tramos.pop_back();
    r.tramos.emplace_back(tras_ultimo, hasta_antes);
    if (int(r.tramos.size()) > kTramos) return std::nullopt;
    return r;
}

// The balances of the built months `construidos` (their first days, in order) as a condition on
// s.si_desde, appending its values: a range for each run of consecutive months. A range is one
// seek of an index on article and month for each article, where a list of the months is one for
// each article and month: a hundred articles over 30 months are 3,000 seeks, about a quarter of
// their read on a server. The months between two runs, not built, are left out as by the list
// (one taken off the list may still hold rows until it is built again).
QString meses_construidos(const QVariantList& construidos, QVariantList& v) {
    QStringList rangos;
    for (qsizetype i = 0; i < construidos.size();) {
        const QDate desde = construidos[i].toDate();
        QDate hasta = desde.addMonths(1);
        for (++i; i < construidos.size() && construidos[i].toDate() == hasta; ++i) hasta = hasta.addMonths(1);
        v << desde << hasta;
        rangos << QStringLiteral("s.si_desde >= ? AND s.si_desde < ?");
    }
    return rangos.size() == 1 ? rangos.front() : QStringLiteral("((") + rangos.join(QStringLiteral(") OR (")) + QStringLiteral("))");
}

// The first movement's month and the months built before `corte`, read in one statement.
struct MesesHechos {
    QDate inicio;
    QSet<QDate> hechos;
};
std::optional<MesesHechos> leer_meses_hechos(const QDate& corte) {
    MesesHechos r;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 0 AS k, MIN(mi_fecha) AS f FROM enc_mov_inv UNION ALL "
                                "SELECT 1, sip_desde FROM saldo_inv_periodo WHERE sip_desde < ?"),
                 {corte});
        for (; !rs.eof(); rs.siguiente()) {
            const QDate d = rs.fecha(QStringLiteral("f"));
            if (rs.entero(QStringLiteral("k")) == 0) {
                if (!d.isValid()) return std::nullopt;
                r.inicio = QDate(d.year(), d.month(), 1);
            } else {
                r.hechos.insert(d);
            }
        }
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
    if (!r.inicio.isValid()) return std::nullopt;
    return r;
}

std::optional<MesesSobreSaldos> meses_sobre_saldos(const QDate& corte, const QDate& hasta_antes) {
    const std::optional<MesesHechos> h = leer_meses_hechos(corte);
    if (!h) return std::nullopt;
    return meses_de(h->inicio, h->hechos, corte, hasta_antes);
}

// The rows a read over the months `m` adds to its statement, after its own rows (kind 0) and in
// their columns (`nulas` more after the fourth): kind 1 counts the months still built in its
// second column and tells in its third that the balance triggers are there (looked up with
// `mirar`, else taken as seen) and that no movement lies before the first month (nor, over a kept
// cover, after a cut its latest movement set: sin_movimientos_tras_corte); on SQLite kind 2 gives
// the schema's version in its third column. Appends their values.
QString filas_de_comprobacion(Conexion& cx, const MesesSobreSaldos& m, bool mirar, int nulas, QVariantList& v) {
    QString vigentes = QStringLiteral("1");
    if (mirar) vigentes = QStringLiteral("(%1) = %2").arg(consulta_disparadores_saldos(cx)).arg(cantidad_disparadores_saldos());
    v << m.inicio;
    const QString tras_corte = sin_movimientos_tras_corte(m.corte, m.corte_pedido, v);
    v << m.construidos;
    const QString resto = QString(QStringLiteral(", NULL")).repeated(nulas);
    QString sql = QStringLiteral(" UNION ALL SELECT 1, NULL, COUNT(*), CASE WHEN %1 AND NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?)%4 "
                                 "THEN 1 ELSE 0 END%2 FROM saldo_inv_periodo WHERE sip_desde IN (%3)")
                      .arg(vigentes, resto, QStringList(m.construidos.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                           tras_corte.isEmpty() ? QString() : QStringLiteral(" AND ") + tras_corte);
    if (cx.es_sqlite()) sql += QStringLiteral(" UNION ALL SELECT 2, NULL, (SELECT schema_version FROM pragma_schema_version), NULL") + resto;
    return sql;
}

// What the check rows of a read over the balances told (see filas_de_comprobacion): whether its
// months were all still built and the triggers there, and on SQLite the schema's version.
struct ComprobacionLeida {
    bool contado = false;
    qint64 version = -1;
};

// Runs a read over the months `m` and walks its rows: the check rows are taken here, every other
// one goes to `fila` with its kind (false from it: the figure cannot be given). nullopt when the
// statement failed or a row was refused.
template <class Fila>
std::optional<ComprobacionLeida> leer_sobre_saldos(const QString& sql, const QVariantList& v, const MesesSobreSaldos& m, Fila&& fila) {
    ComprobacionLeida c;
    try {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const int t = a_entero(rs.campo(0));
            if (t == 1) {
                c.contado = a_entero(rs.campo(2)) == int(m.construidos.size()) && a_entero(rs.campo(3)) == 1;
            } else if (t == 2) {
                c.version = static_cast<qint64>(a_doble(rs.campo(2)));
            } else if (!fila(rs, t)) {
                return std::nullopt;
            }
        }
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
    return c;
}

// After a read over the balances that found its months and triggers (`version`: the schema's
// version it read on SQLite): false when on SQLite the schema moved since the triggers were last
// seen and they were not looked up (the read is then made again looking at them); with `mirar`,
// the triggers are kept as seen now.
bool disparadores_confirmados(const Conexion& cx, bool mirar, qint64 version) {
    const bool lite = cx.es_sqlite();
    if (lite && !mirar && version != disparadores_saldos_vistos().version) return false;
    if (mirar) {
        disparadores_saldos_vistos().marca = cx.marca_esquema();
        disparadores_saldos_vistos().version = lite ? version : -1;
        disparadores_saldos_vistos().visto.start();
    }
    return true;
}

// The months the last two-date pass over the balances found built, inside its transaction (the
// first movement's month and those built before `mes`), for a read that follows it in the same
// transaction (existencia_almacen_antes_sobre_saldos) without asking them again: its own statement
// counts the months it uses, so a month changed since only sends it to the lines.
struct MesesLeidos {
    const Conexion* conexion = nullptr;
    QString base;
    quint64 transaccion = 0;
    QDate mes, inicio;
    QSet<QDate> hechos;
};
MesesLeidos meses_leidos;

// The two-date pass over the monthly balances: the articles' balances of the built months before
// the earlier date's month, and their lines of the months among them not built (changed by a
// backdated movement since) and of those after the last one built, so that a document posted in a
// company of years reads its articles' months and the lines since instead of their whole history,
// even while an early month waits to be built again. Those lines are reached through the article's
// index on direction and header number, from the lowest to the highest header number of those
// days (on SQLite a one-row table the lines are joined to, as the one article's stock over the
// balances), directions other than -1, 0 and 1 without that bound, each side of them a range of
// the article's index on direction. Given only when it is the very figure of the pass over every
// line: each counted balance knows its lines' wholeness (balances built before it was kept do
// not), every counted line is whole and the stock moved stays far below 2^53 (the sums are then
// exact in any grouping); the latest priced entry is the highest of the balances' own latest
// entries and the lines' ones, by the same key (on SQLite, where a date is its stored text, only
// when every such date is a plain date, so the key orders as the cost lookup's date does). The
// statement counts the months it reads and, when they are not known current, the balance
// triggers (on SQLite it also reads the schema's version, and looks again when it moved), and
// tells that no movement lies before the first month. nullopt otherwise (the caller reads the
// lines).

// The months found by the pass before it in the same transaction are taken again (its statement
// counts them and looks for a movement before the first month, so one changed since only fails
// the pass, which then reads them anew): `meses_nuevos` reads them in any case.
std::optional<ExistenciasDosFechasYEntradas> dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha, const QDate& otra,
                                                                     bool mirar_siempre = false, bool meses_nuevos = false) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (codigos.isEmpty() || (!lite && !claves_alcanzadas_en_lista(codigos))) return std::nullopt;
    const QDate menor = std::min(fecha, otra), mayor = std::max(fecha, otra);
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    const QDate mes_menor(menor.year(), menor.month(), 1);
    const MesesLeidos& antes = meses_leidos;
    const bool de_antes = !meses_nuevos && antes.conexion == &cx && antes.base == cx.base_datos() && cx.en_transaccion() &&
                          antes.transaccion == cx.numero_transaccion() && antes.mes == mes_menor;
    const std::optional<MesesHechos> leidos = de_antes ? std::optional<MesesHechos>(MesesHechos{antes.inicio, antes.hechos})
                                                       : leer_meses_hechos(mes_menor);
    if (!leidos) return std::nullopt;
    if (cx.en_transaccion()) meses_leidos = MesesLeidos{&cx, cx.base_datos(), cx.numero_transaccion(), mes_menor, leidos->inicio, leidos->hechos};
    const std::optional<MesesSobreSaldos> cubiertos = meses_de(leidos->inicio, leidos->hechos, mes_menor, dia_siguiente(mayor));
    if (!cubiertos) return std::nullopt;
    const QVariantList& construidos = cubiertos->construidos;
    const std::vector<std::pair<QDate, QDate>>& tramos = cubiertos->tramos;
    const QString contada = linea_contada();
    const QString saldo_contado =
        QStringLiteral("s.si_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL").arg(verdadero());
    // (SQLite: a balance or priced entry whose date is not a plain date counts among the rows
    // without those figures)
    const QString fecha_simple_saldo = lite ? QStringLiteral(" OR LENGTH(s.si_ult_fecha) <> 10") : QString();
    const QString fecha_simple_linea =
        lite ? QStringLiteral("CASE WHEN %1 AND LENGTH(e.mi_fecha) <> 10 THEN 1 ELSE 0 END").arg(kEntradaConPrecio) : QStringLiteral("0");
    QVariantList v;
    const QString marcas_saldos = marcas_de(codigos, v);
    const QString meses = meses_construidos(construidos, v);
    // The articles' lines from the cut to the later date, reached through the article's index:
    // the usual directions between the lowest and highest header numbers of those days, the other
    // directions in two ranges (the headers of those days first would read every article's lines
    // of them). On a server the two numbers are its constants read first, the lines lead the join
    // and every direction is one part through the index on article and direction, named: left to
    // choose, its planner estimates each article's ranges on every index of the lines, which costs
    // more than the read itself.
    enum class Lineas { DesdeCota, DireccionesMenores, DireccionesMayores };
    const auto lineas = [&](Lineas cuales, const QDate& desde, const QDate& hasta_antes) {
        const QString en_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
        const QString en_otra = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), otra, v);
        const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
        QString sql = QStringLiteral("SELECT d.mid_cod_art, CASE WHEN %1 AND %2 THEN e.mi_tipo_mov * d.mid_cantidad END, "
                                     "CASE WHEN %1 AND %3 THEN e.mi_tipo_mov * d.mid_cantidad END, "
                                     "CASE WHEN %1 AND d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END, "
                                     "CASE WHEN %1 THEN ABS(e.mi_tipo_mov * d.mid_cantidad) END, %4, "
                                     "CASE WHEN %5 AND %6 THEN %7 END FROM ")
                          .arg(contada, en_fecha, en_otra, fecha_simple_linea, kEntradaConPrecio, entrada,
                               texto_clave(QStringLiteral("e.mi_fecha"), QStringLiteral("d.mid_id"), lite));
        if (cuales == Lineas::DesdeCota && lite) {
            v << desde << hasta_antes;
            sql += kCotaYTope + kLineasYCabeceras;
        } else if (lite) {
            // (the lines first: left to itself SQLite walks every header of those days and looks
            // up each one's lines, a cost that grows with the days' documents and the table's
            // depth, where the article's two ranges of directions hold no line at all as a rule)
            sql += QStringLiteral("det_mov_inv d CROSS JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                  "AND e.mi_tipo_mov = d.mid_tipo_mov ");
        } else {
            sql += QStringLiteral("det_mov_inv d USE INDEX (ix_det_mov_inv_existencia) STRAIGHT_JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                  "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov ");
        }
        v << desde << hasta_antes;
        const QString marcas_lineas = marcas_de(codigos, v);
        sql += QStringLiteral("LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                              "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art IN (%1)")
                   .arg(marcas_lineas);
        if (cuales == Lineas::DesdeCota && lite)
            sql += QStringLiteral(" AND d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov BETWEEN k.cota AND k.tope");
        if (cuales == Lineas::DesdeCota && !lite) {
            v << desde << hasta_antes << desde << hasta_antes;
            sql += QStringLiteral(" AND (d.mid_tipo_mov < -1 OR d.mid_tipo_mov > 1 OR (d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov "
                                  "BETWEEN (SELECT MIN(mi_id) FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?) AND (SELECT MAX(mi_id) "
                                  "FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?)))");
        }
        if (cuales == Lineas::DireccionesMenores) sql += QStringLiteral(" AND d.mid_tipo_mov < -1");
        if (cuales == Lineas::DireccionesMayores) sql += QStringLiteral(" AND d.mid_tipo_mov > 1");
        return sql;
    };
    // (each part's values appended in the order of the text)
    QStringList partes_lineas;
    for (const auto& [desde, hasta_antes] : tramos) {
        partes_lineas << lineas(Lineas::DesdeCota, desde, hasta_antes);
        if (!lite) continue;
        partes_lineas << lineas(Lineas::DireccionesMenores, desde, hasta_antes);
        partes_lineas << lineas(Lineas::DireccionesMayores, desde, hasta_antes);
    }
    // The balances' rows: on SQLite each row with its warehouse and location; a server sums them
    // by article, warehouse and location first and looks those up once a group (the sums are
    // exact in any grouping whenever they are taken, see above), which spares it evaluating the
    // counted condition on every balance row. It reads them through the index on article and
    // month alone, each article's runs of months a range of it: the index by month would read the
    // balances of those months of every article (as a server may choose where the document's
    // articles are most of the company's, saving nothing there).
    const QString clave_saldo = texto_clave(QStringLiteral("s.si_ult_fecha"), QStringLiteral("s.si_ult_id"), lite);
    const QString saldos =
        lite ? QStringLiteral("SELECT s.si_cod_art AS art, CASE WHEN %1 THEN s.si_cantidad END AS q, CASE WHEN %1 THEN s.si_cantidad END AS q2, "
                              "CASE WHEN %1 THEN s.si_fraccionarias END AS fracc, CASE WHEN %1 THEN s.si_movido END AS movido, "
                              "CASE WHEN (%1 AND (s.si_fraccionarias IS NULL OR s.si_movido IS NULL))%3 THEN 1 ELSE 0 END AS nulos, "
                              "%5 AS k FROM saldo_inv s LEFT JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                              "LEFT JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art IN (%2) AND %4")
                   .arg(saldo_contado, marcas_saldos, fecha_simple_saldo, meses, clave_saldo)
             : QStringLiteral("SELECT g.art, CASE WHEN %1 THEN g.q END AS q, CASE WHEN %1 THEN g.q END AS q2, CASE WHEN %1 THEN g.fracc END AS fracc, "
                              "CASE WHEN %1 THEN g.movido END AS movido, CASE WHEN %1 THEN g.nulos ELSE 0 END AS nulos, g.k FROM ("
                              "SELECT s.si_cod_art AS art, s.si_cod_alm AS alm, s.si_id_ubicacion AS ubicacion, "
                              "SUM(CASE WHEN %2 THEN s.si_cantidad END) AS q, SUM(CASE WHEN %2 THEN s.si_fraccionarias END) AS fracc, "
                              "SUM(CASE WHEN %2 THEN s.si_movido END) AS movido, SUM(CASE WHEN %2 AND (s.si_fraccionarias IS NULL "
                              "OR s.si_movido IS NULL) THEN 1 ELSE 0 END) AS nulos, MAX(%5) AS k FROM saldo_inv s%6 WHERE s.si_cod_art IN (%3) "
                              "AND %4 GROUP BY s.si_cod_art, s.si_cod_alm, s.si_id_ubicacion) g "
                              "LEFT JOIN alm_art c ON c.id_alm = g.alm LEFT JOIN ubicacion u ON u.id_ubicacion = g.ubicacion")
                   .arg(QStringLiteral("c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL"), QStringLiteral("s.si_confirmado = ") + verdadero(),
                        marcas_saldos, meses, clave_saldo, QStringLiteral(" FORCE INDEX (ix_saldo_inv_articulo)"));
    const QString sql =
        QStringLiteral(
            "SELECT 0 AS t, h.art, h.q, h.q2, h.fracc, h.movido, h.nulos, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT x.art, SUM(x.q) AS q, SUM(x.q2) AS q2, SUM(x.fracc) AS fracc, SUM(x.movido) AS movido, "
            "SUM(x.nulos) AS nulos, MAX(x.k) AS k FROM (") +
        saldos + QStringLiteral(" UNION ALL ") + partes_lineas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") x GROUP BY x.art) h ") +
        linea_de_clave(QString(), lite) + filas_de_comprobacion(cx, *cubiertos, mirar, 8, v);
    ExistenciasDosFechasYEntradas r;
    double movido = 0;
    // (columns by position: kind, code, the two sums, fractional lines, quantity moved, balances
    // without those figures, then the entry's line as the pass over the lines gives it)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int) {
        if (a_entero(rs.campo(6)) != 0 || a_doble(rs.campo(4)) != 0) return false;
        movido += std::fabs(a_doble(rs.campo(5)));
        r.existencias.push_back({a_texto(rs.campo(1)), a_doble(rs.campo(2)), a_doble(rs.campo(3))});
        if (!rs.campo(8).isNull())
            r.entradas.push_back({a_texto(rs.campo(7)), a_entero(rs.campo(8)), a_doble(rs.campo(9)), rs.campo(10), a_entero(rs.campo(11))});
        return true;
    });
    if (c && !c->contado && de_antes) return dos_fechas_sobre_saldos(codigos, fecha, otra, mirar_siempre, true);
    if (!c || !c->contado || !sumas_exactas(true, movido)) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version)) return dos_fechas_sobre_saldos(codigos, fecha, otra, true, meses_nuevos);
    r.exactas = true;
    return r;
}

// The average entry cost of costo_promedio_entradas_a_fecha over the monthly balances: the
// article's confirmed entries' value and quantity of the built months up to the date (by the
// index on article and month) added to those of its entries in the runs of days read from their
// lines (on SQLite reached through the article's index from the lowest header number of each
// run's days, as the stock over the balances; a server from the headers of those days), the
// quotient of the two sums taken as over every line (cociente_de_sumas). Given only when it is
// that very figure: each balance knows its entries' wholeness (balances built before it was kept
// do not), every entry's quantity and value is whole and they stay far below 2^53 in all (the
// sums are then exact in any grouping; on a server each balance's sums are read rounded to no
// decimals, which leaves a whole number as it is). The statement counts the months it reads and, when they are not known
// current, the balance triggers (on SQLite it also reads the schema's version, and looks again
// when it moved), and tells that no movement lies before the first month. nullopt otherwise (the
// caller reads the lines).
std::optional<double> promedio_entradas_sobre_saldos(const QString& codigo, const QDate& fecha, bool mirar_siempre = false) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (!fecha.isValid() || (!lite && !claves_alcanzadas_en_lista({codigo}))) return std::nullopt;
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    const QDate hasta_antes = dia_siguiente(fecha);
    const std::optional<MesesSobreSaldos> cubiertos = meses_sobre_saldos(QDate(hasta_antes.year(), hasta_antes.month(), 1), hasta_antes);
    if (!cubiertos) return std::nullopt;
    const QVariantList& construidos = cubiertos->construidos;
    const QString verdad = verdadero();
    const auto saldo = [&](const char* columna) {
        return lite ? QStringLiteral("s.") + QLatin1String(columna) : QStringLiteral("ROUND(s.%1, 0)").arg(QLatin1String(columna));
    };
    QVariantList v{codigo};
    const QString meses = meses_construidos(construidos, v);
    QString partes = QStringLiteral("SELECT %1 AS v, %2 AS q, COALESCE(s.si_entradas_inexactas, 1) AS n, s.si_valor_entradas_movido AS m, "
                                    "s.si_movido AS mq FROM saldo_inv s%5 WHERE s.si_cod_art = ? AND %3 AND s.si_confirmado = %4")
                         .arg(saldo("si_valor_entradas"), saldo("si_cant_entradas"), meses, verdad, indices_de_saldos(lite));
    const QString valor = QStringLiteral("d.mid_precio * d.mid_cantidad");
    const QString lineas = QStringLiteral(
        " UNION ALL SELECT %1, d.mid_cantidad, CASE WHEN d.mid_cantidad <> ROUND(d.mid_cantidad) OR %1 <> ROUND(%1) THEN 1 ELSE 0 END, "
        "ABS(%1), ABS(d.mid_cantidad) FROM ").arg(valor);
    for (const auto& [desde, hasta] : cubiertos->tramos) {
        partes += lineas;
        if (lite) {
            v << desde << hasta;
            partes += kCotaYTope + kLineasYCabeceras;
        } else {
            partes += QStringLiteral("enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                     "AND d.mid_tipo_mov = e.mi_tipo_mov ");
        }
        v << desde << hasta << codigo;
        partes += QStringLiteral("WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art = ? AND d.mid_tipo_mov = 1 "
                                 "AND e.mi_tipo_mov = 1 AND e.mi_confirmado = ") + verdad;
        if (lite) partes += QStringLiteral(" AND d.mid_id_mov BETWEEN k.cota AND k.tope");
    }
    const QString sql = QStringLiteral("SELECT 0 AS t, SUM(x.v) AS v, SUM(x.n) AS n, SUM(x.m) AS m, SUM(x.mq) AS mq, SUM(x.q) AS q FROM (") +
                        partes + QStringLiteral(") x") + filas_de_comprobacion(cx, *cubiertos, mirar, 2, v);
    double promedio = 0;
    bool leido = false;
    // (columns by position: kind, value, entries not whole, value and quantity moved, quantity; the
    // quotient taken as over the lines)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int) {
        if (a_entero(rs.campo(2)) != 0 || !sumas_exactas(true, a_doble(rs.campo(3))) || !sumas_exactas(true, a_doble(rs.campo(4))))
            return false;
        promedio = cociente_de_sumas(cx, rs.campo(1), rs.campo(5));
        leido = true;
        return true;
    });
    if (!c || !c->contado || !leido) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version)) return promedio_entradas_sobre_saldos(codigo, fecha, true);
    return promedio;
}

}  // namespace

namespace existencia_fecha_internos {

std::optional<double> costo_promedio_entradas_sobre_saldos(const QString& codigo, const QDate& fecha) {
    return promedio_entradas_sobre_saldos(codigo, fecha);
}

}  // namespace existencia_fecha_internos

namespace {

// existencia_almacen_antes_sobre_saldos; with `mirar_siempre` looking at the balance triggers.
std::optional<double> almacen_antes_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int mi_id, const QString& otra,
                                                 const QVariantList& valores_otra, QVariant* leida, bool mirar_siempre) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (!fecha.isValid()) return std::nullopt;
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    // The months read: the cover kept for the date's month, else those the run's own two-date read
    // found just now in this transaction, else those built as found now (none built here); the
    // months among them not built and those since the last one built read from their lines. The
    // statement below counts the months and looks at the triggers.
    const QDate hasta_antes = dia_siguiente(fecha);
    const QDate mes(fecha.year(), fecha.month(), 1);
    std::optional<MesesSobreSaldos> cubiertos;
    bool sobre_guardada = false;
    {
        const CoberturaSaldos r = cobertura_preparada(fecha);
        const MesesLeidos& m = meses_leidos;
        if (r.meses > 0) {
            QSet<QDate> hechos;
            for (QDate d = r.inicio; d < r.corte; d = d.addMonths(1)) hechos.insert(d);
            cubiertos = meses_de(r.inicio, hechos, r.corte, hasta_antes);
            sobre_guardada = cubiertos.has_value();
            if (cubiertos) {
                cubiertos->corte = r.corte;
                cubiertos->corte_pedido = r.corte_pedido;
            }
        } else if (m.conexion == &cx && m.base == cx.base_datos() && cx.en_transaccion() && m.transaccion == cx.numero_transaccion() &&
                   m.mes == mes) {
            cubiertos = meses_de(m.inicio, m.hechos, mes, hasta_antes);
        } else {
            cubiertos = meses_sobre_saldos(mes, hasta_antes);
        }
    }
    if (!cubiertos) return std::nullopt;
    const QString contadas = QStringLiteral(
        "SUM(e.mi_tipo_mov * d.mid_cantidad), SUM(CASE WHEN d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END), "
        "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad)), 0, NULL FROM ");
    const QString cabeceras_y_lineas = QStringLiteral(
        "enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
        "AND d.mid_tipo_mov = e.mi_tipo_mov ");
    // (kinds: 0 added, 3 taken off, then the check rows, 4 the other value)
    // (every warehouse when `almacen` is not above 0)
    const bool un_almacen = almacen > 0;
    const QString del_almacen = un_almacen ? QStringLiteral(" AND e.mi_cod_alm = ?") : QString();
    QVariantList v{codigo};
    if (un_almacen) v << almacen;
    QString sql = QStringLiteral(
                      "SELECT 0 AS t, SUM(s.si_cantidad), SUM(s.si_fraccionarias), SUM(ABS(s.si_movido)), "
                      "SUM(CASE WHEN s.si_fraccionarias IS NULL OR s.si_movido IS NULL THEN 1 ELSE 0 END), NULL FROM saldo_inv s%3 "
                      "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art = ?%2 "
                      "AND s.si_confirmado <> 0 AND %1")
                      .arg(meses_construidos(cubiertos->construidos, v),
                           un_almacen ? QStringLiteral(" AND s.si_cod_alm = ?") : QString(), indices_de_saldos(cx.es_sqlite()));
    // The article's lines of kind `tipo` in the headers of [desde, antes_de) that also meet
    // `condicion` (its values `valores`): on SQLite reached through the article's index, from the
    // lowest to the highest header number of those days for the usual directions and in two ranges
    // for the others (the headers of those days first would read every article's lines of them);
    // a server joins them as it plans.
    const auto lineas = [&](int tipo, const QDate& desde, const QDate& antes_de, const QString& condicion, const QVariantList& valores) {
        const auto parte = [&](const QString& tablas, const QString& direccion) {
            sql += QStringLiteral(" UNION ALL SELECT %1, ").arg(tipo) + contadas + tablas +
                   QStringLiteral("INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND ") +
                   condicion + del_almacen + QStringLiteral(" AND d.mid_cod_art = ? AND e.mi_confirmado <> 0") + direccion;
            v << desde << antes_de << valores;
            if (un_almacen) v << almacen;
            v << codigo;
        };
        if (!lite) {
            parte(cabeceras_y_lineas, QString());
            return;
        }
        v << desde << antes_de;
        parte(kCotaYTope + kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov BETWEEN k.cota AND k.tope"));
        parte(kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov < -1"));
        parte(kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov > 1"));
    };
    // (the runs of days read from their lines, up to the date)
    for (const auto& [desde, hasta] : cubiertos->tramos) {
        QVariantList valores;
        const QString hasta_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, valores);
        lineas(0, desde, hasta, hasta_fecha, valores);
    }
    // (the date's lines of the headers after mi_id, taken off)
    lineas(3, fecha, hasta_antes, QStringLiteral("e.mi_id > ?"), {mi_id});
    sql += filas_de_comprobacion(cx, *cubiertos, mirar, 2, v);
    if (!otra.isEmpty()) {
        sql += QStringLiteral(" UNION ALL SELECT 4, NULL, NULL, NULL, NULL, (") + otra + QLatin1Char(')');
        v << valores_otra;
    }
    double q = 0, movido = 0;
    bool exacta = true;
    QVariant valor_otra;
    // (columns by position: kind, sum, fractional lines, quantity moved, balances without
    // those figures, the other value)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int t) {
        if (t == 4) {
            valor_otra = rs.campo(5);
            return true;
        }
        if (a_entero(rs.campo(4)) != 0 || a_doble(rs.campo(2)) != 0) exacta = false;
        movido += std::fabs(a_doble(rs.campo(3)));
        q += t == 3 ? -a_doble(rs.campo(1)) : a_doble(rs.campo(1));
        return true;
    });
    if (!c) return std::nullopt;
    if (!c->contado) {
        olvidar_cobertura_preparada();
        // (a kept cover out of date: read again over the months built now)
        if (sobre_guardada) return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, mirar_siempre);
        return std::nullopt;
    }
    if (!sumas_exactas(exacta, movido)) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version))
        return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, true);
    if (leida) *leida = valor_otra;
    // (a sum of nothing is 0, without the sign of an empty sum)
    return q + 0.0;
}

}  // namespace

std::optional<double> existencia_almacen_antes_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int mi_id,
                                                          const QString& otra, const QVariantList& valores_otra, QVariant* leida) {
    return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, false);
}

ExistenciasYEntradas existencias_y_ultimas_entradas(const QStringList& codigos, const QDate& hasta, const QDate& fecha) {
    ExistenciasYEntradas r;
    if (codigos.isEmpty()) return r;
    // The counted lines summed by day (see the pieces above).
    const QString contada = linea_contada();
    QVariantList v;
    const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas = marcas_de(codigos, v);
    const QString lineas = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    // The article's latest key over all its days: the same lines grouped by article alone (a
    // window over the days' rows re-reads the article's rows for every row on MariaDB).
    const QString entrada_m = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas_m = marcas_de(codigos, v);
    const QString lineas_m = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    const QString sql =
        QStringLiteral(
            "SELECT h.mid_cod_art, h.mi_fecha, h.q, h.entera, h.magnitud, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT d.mid_cod_art, e.mi_fecha, SUM(CASE WHEN %1 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q, ")
            .arg(contada) +
        lineas_enteras_y_movido(contada) + clave_ultima_entrada(entrada) + kLineasDeArticulos.arg(marcas, lineas) +
        QStringLiteral("GROUP BY d.mid_cod_art, e.mi_fecha) h INNER JOIN (SELECT d.mid_cod_art, ") + clave_ultima_entrada(entrada_m) +
        kLineasDeArticulos.arg(marcas_m, lineas_m) + QStringLiteral("GROUP BY d.mid_cod_art) m ON m.mid_cod_art = h.mid_cod_art ") +
        linea_de_clave(QStringLiteral("h.k = m.k AND "));
    Recordset rs;
    rs.abrir(sql, v);
    bool enteras = true;
    double movido = 0;
    // (columns by position: code, date, sum, then those leer_pasada reads; a day with a sum has
    // counted lines)
    for (; !rs.eof(); rs.siguiente()) {
        if (!rs.campo(2).isNull()) r.dias.push_back({a_texto(rs.campo(0)), dia_comparable(rs.campo(1)), a_doble(rs.campo(2))});
        leer_pasada(rs, enteras, movido, r.fraccionarios, r.entradas);
    }
    r.exactas = sumas_exactas(enteras, movido);
    if (!r.exactas) r.dias.clear();
    return r;
}

std::optional<ExistenciasDosFechasYEntradas> existencias_a_dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha,
                                                                                 const QDate& otra) {
    return dos_fechas_sobre_saldos(codigos, fecha, otra);
}

std::optional<double> promedio_ultima_entrada_sobre_saldos(const QString& codigo, const QDate& fecha, int mi_id) {
    if (codigo.trimmed().isEmpty() || !fecha.isValid()) return std::nullopt;
    const std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos({codigo}, fecha, fecha);
    if (!saldos || !saldos->exactas) return std::nullopt;
    // (the latest of every spelling the database takes for the code: one spelt otherwise, or one
    // under the number left out, leaves it to the lines)
    const UltimaEntradaArticulo* ultima = nullptr;
    for (const UltimaEntradaArticulo& e : saldos->entradas) {
        if (clave_codigo_existencia(e.codigo) != clave_codigo_existencia(codigo) || e.codigo != codigo) return std::nullopt;
        if (ultima) return std::nullopt;
        ultima = &e;
    }
    if (!ultima || ultima->mi_id == mi_id || ultima->precio_prom == 0) return std::nullopt;
    return ultima->precio_prom;
}

ExistenciasDosFechasYEntradas existencias_a_dos_fechas_y_ultimas_entradas(const QStringList& codigos, const QDate& fecha,
                                                                          const QDate& otra) {
    ExistenciasDosFechasYEntradas r;
    if (codigos.isEmpty()) return r;
    if (std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos(codigos, fecha, otra)) return std::move(*saldos);
    // The counted lines summed by article at each date (see the pieces above).
    const QString contada = linea_contada();
    QVariantList v;
    const QString en_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString en_otra = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), otra, v);
    const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas = marcas_de(codigos, v);
    const QString lineas = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), std::max(fecha, otra), v);
    const QString sql =
        QStringLiteral(
            "SELECT h.mid_cod_art, h.q, h.q2, h.entera, h.magnitud, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT d.mid_cod_art, SUM(CASE WHEN %1 AND %2 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q, "
            "SUM(CASE WHEN %1 AND %3 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q2, ")
            .arg(contada, en_fecha, en_otra) +
        lineas_enteras_y_movido(contada) + clave_ultima_entrada(entrada) + kLineasDeArticulos.arg(marcas, lineas) +
        QStringLiteral("GROUP BY d.mid_cod_art) h ") + linea_de_clave(QString());
    Recordset rs;
    rs.abrir(sql, v);
    bool enteras = true;
    double movido = 0;
    // (columns by position: code, the two sums, then those leer_pasada reads)
    for (; !rs.eof(); rs.siguiente()) {
        r.existencias.push_back({a_texto(rs.campo(0)), a_doble(rs.campo(1)), a_doble(rs.campo(2))});
        leer_pasada(rs, enteras, movido, r.fraccionarios, r.entradas);
    }
    r.exactas = sumas_exactas(enteras, movido);
    if (!r.exactas) r.existencias.clear();
    return r;
}

ExistenciasYEntradasLineas existencias_por_dia_y_entradas(const QStringList& codigos, const QDate& hasta) {
    ExistenciasYEntradasLineas r;
    if (codigos.isEmpty()) return r;
    // by stored code: the days, whether a counted date is not a plain one
    QHash<QString, std::map<QDate, double>> dias;
    QSet<QString> sin_dia;
    // (the lines come article after article, and those of a day mostly together: a code's sums
    // and a stored date's day are looked up once for a run of lines)
    QString codigo_previo, texto_previo;
    bool hay_codigo = false, hay_texto = false;
    QHash<QString, QDate> dias_de_textos;
    std::map<QDate, double>* dias_codigo = nullptr;
    double* movido = nullptr;
    QDate dia_previo;
    // Each line the stock counts up to `hasta` or that is a priced entry, once (see the pieces
    // above): its code, date, what it adds to the stock when counted, and its entry when it is one.
    // (a statement of at most 200 parts: SQLite takes no more than 500 in one compound SELECT; a
    // code's lines all come in its own part, so the runs by code stay whole)
    constexpr qsizetype kPorSentencia = 200;
    for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
        QVariantList v;
        QStringList partes;
        for (const QString& c : codigos.mid(desde, kPorSentencia)) {
            // (values in the order of the text: the counted line's day, the code, the day again)
            const QString contada =
                linea_contada() + QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
            v << texto_sql(c);
            condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
            partes << QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, CASE WHEN %1 THEN e.mi_tipo_mov * d.mid_cantidad END, CASE WHEN %2 THEN "
                                     "d.mid_id END, d.mid_precio_prom, e.mi_id ")
                              .arg(contada, kEntradaConPrecio) +
                          kLineasDeArticulos.arg(QStringLiteral("?"), QStringLiteral("((%1) OR (%2))").arg(contada, kEntradaConPrecio));
        }
        Recordset rs;
        rs.abrir(partes.join(QStringLiteral(" UNION ALL ")), v);
        // (columns by position: code, date, counted quantity, entry's line id, average, movement)
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant leido = rs.campo(0);
            if (!hay_codigo || leido.toString() != codigo_previo) {
                codigo_previo = a_texto(leido);
                hay_codigo = true;
                dias_codigo = nullptr;
                movido = nullptr;
            }
            const QVariant fecha = rs.campo(1);
            const QVariant q = rs.campo(2);
            if (!q.isNull()) {
                QDate dia;
                if (fecha.typeId() == QMetaType::QString && hay_texto && fecha.toString() == texto_previo) {
                    dia = dia_previo;
                } else if (fecha.typeId() == QMetaType::QString) {
                    const QString texto = fecha.toString();
                    auto i = dias_de_textos.constFind(texto);
                    if (i == dias_de_textos.cend()) i = dias_de_textos.insert(texto, dia_comparable(fecha));
                    dia = *i;
                    hay_texto = true;
                    texto_previo = texto, dia_previo = dia;
                } else {
                    dia = dia_comparable(fecha);
                }
                const double cantidad = a_doble(q);
                if (!movido) movido = &r.movido[codigo_previo];
                *movido += std::trunc(cantidad) == cantidad ? std::fabs(cantidad) : std::numeric_limits<double>::quiet_NaN();
                if (!dia.isValid()) {
                    sin_dia.insert(codigo_previo);
                } else {
                    if (!dias_codigo) dias_codigo = &dias[codigo_previo];
                    (*dias_codigo)[dia] += cantidad;
                }
            }
            if (!rs.campo(3).isNull())
                r.entradas.push_back({codigo_previo, a_entero(rs.campo(3)), a_doble(rs.campo(4)), fecha, a_entero(rs.campo(5))});
        }
    }
    for (auto i = dias.cbegin(); i != dias.cend(); ++i)
        for (const auto& [dia, cantidad] : i.value()) r.dias.push_back({i.key(), dia, cantidad});
    for (const QString& c : std::as_const(sin_dia)) r.dias.push_back({c, QDate(), 0});
    return r;
}

QHash<QString, double> existencias_totales_sobre_saldos(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> r;
    if (codigos.isEmpty() || !claves_exactas_en_lista(codigos)) return r;
    QSet<QString> claves;
    for (const QString& c : codigos) claves.insert(clave_codigo_existencia(c));
    const std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos(codigos, fecha, fecha);
    if (!saldos || !saldos->exactas) return r;
    for (const ExistenciaDosFechas& fila : saldos->existencias) {
        if (!claves_exactas_en_lista({fila.codigo})) return {};
        const QString k = clave_codigo_existencia(fila.codigo);
        if (!claves.contains(k)) return {};
        r[k] += fila.en_fecha;
    }
    // (none without a figure, nor of 0: their own sum may give no row, or a zero with a sign)
    for (auto i = r.begin(); i != r.end();)
        i = i.value() == 0 ? r.erase(i) : std::next(i);
    return r;
}

QHash<QString, double> existencias_totales_enteras(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> r;
    if (codigos.isEmpty()) return r;
    if (!claves_exactas_en_lista(codigos)) return {};
    QSet<QString> claves;
    for (const QString& c : codigos) claves.insert(clave_codigo_existencia(c));
    // The stock's own query, its one article made a list of them and its sum one per article.
    QVariantList valores;
    QVariantList listados;
    const QString marcas = marcas_de(codigos, listados);
    Recordset rs;
    rs.abrir(consulta_existencia_agrupada(QStringLiteral("d.mid_cod_art IN (") + marcas + QLatin1Char(')'), listados,
                                          fecha,
                                          QStringLiteral("d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad), MIN(d.mid_cantidad = FLOOR(d.mid_cantidad)), "
                                                         "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad))"),
                                          QStringLiteral("d.mid_cod_art"), valores) +
                 // (a locking read, as the sum inside the articles' UPDATE is: it waits for
                 // another workstation's uncommitted lines and counts them once committed, where
                 // the transaction's snapshot would leave them out)
                 QLatin1String(conexion().es_sqlite() ? "" : " LOCK IN SHARE MODE"),
             valores);
    QSet<QString> vistas;
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = a_texto(rs.campo(0));
        if (!claves_exactas_en_lista({codigo})) return {};
        const QString k = clave_codigo_existencia(codigo);
        if (!claves.contains(k) || vistas.contains(k)) return {};
        vistas.insert(k);
        // (2^53 is about 9.007e15: below 1e15 every partial sum of whole quantities is exact)
        const double movido = a_doble(rs.campo(3));
        if (rs.campo(1).isNull() || a_entero(rs.campo(2)) != 1 || !(movido > 0) || !(movido < 1e15)) continue;
        r.insert(k, a_doble(rs.campo(1)));
    }
    for (const QString& k : claves)
        if (!vistas.contains(k)) r.insert(k, 0.0);
    return r;
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov, const QDate& hasta) {
    QVariantList v;
    const QString sql = consulta_existencias_por_dia(QStringLiteral("d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?"),
                                                     {mi_id, mi_cod_alm, mi_tipo_mov}, hasta, QStringLiteral("d.mid_cod_art, "),
                                                     QStringLiteral("d.mid_cod_art, "), v);
    std::vector<ExistenciaDiaArticulo> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), suma_de_columna(rs.campo(2))});
    return filas;
}

std::vector<ExistenciaDiaMovimiento> existencias_totales_por_dia_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                            const QDate& hasta) {
    std::vector<ExistenciaDiaMovimiento> filas;
    if (movimientos.empty()) return filas;
    // (each movement its own part of one statement, read as its own statement reads it: its key
    // in place of the first three values)
    QVariantList una;
    const QString sql = consulta_existencias_por_dia(QStringLiteral("d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ?"),
                                                     {0, 0, 0}, hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "),
                                                     una);
    constexpr size_t kPorSentencia = 200;
    for (size_t desde = 0; desde < movimientos.size(); desde += kPorSentencia) {
        const size_t n = std::min(movimientos.size() - desde, kPorSentencia);
        QVariantList v;
        for (size_t i = desde; i < desde + n; ++i) {
            QVariantList w = una;
            w[0] = movimientos[i][0], w[1] = movimientos[i][1], w[2] = movimientos[i][2];
            v += w;
        }
        Recordset rs;
        rs.abrir(consultas_unidas(sql.mid(QStringLiteral("SELECT ").size()), qsizetype(n)), v);
        // (columns by position: n, mid_cod_art, mi_fecha, the sum)
        for (; !rs.eof(); rs.siguiente())
            filas.push_back({int(desde) + a_entero(rs.campo(0)), {a_texto(rs.campo(1)), dia_comparable(rs.campo(2)), suma_de_columna(rs.campo(3))}});
    }
    return filas;
}

std::optional<std::vector<LineaDeMovimiento>> lineas_de_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                    const QDate& hasta) {
    std::vector<LineaDeMovimiento> filas;
    if (movimientos.empty()) return filas;
    // (by number, each line then kept when its warehouse and direction are its movement's)
    std::map<std::array<int, 3>, int> lugar;
    for (size_t i = 0; i < movimientos.size(); ++i) lugar.emplace(movimientos[i], int(i));
    QVariantList numeros;
    for (const auto& [m, i] : lugar)
        if (numeros.empty() || numeros.back().toInt() != m[0]) numeros.push_back(m[0]);
    QVariantList v;
    const QString contada = linea_contada() + QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    bool claves_enteras = true;
    leer_por_partes(conexion(),
                    QStringLiteral("SELECT d.mid_id_mov, d.mid_cod_alm, d.mid_tipo_mov, d.mid_id, d.mid_cod_art, d.mid_cantidad, e.mi_fecha, "
                                   "CASE WHEN ") + contada + QStringLiteral(" THEN e.mi_tipo_mov * d.mid_cantidad END FROM det_mov_inv d LEFT JOIN enc_mov_inv e ON "
                                   "e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                   "LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                                   "WHERE d.mid_id_mov IN (%1)"),
                    v, numeros, [&](const Recordset& rs) {
                        // (columns by position: number, warehouse, direction, line id, code, quantity, date, counted)
                        if (!claves_enteras) return;
                        const QVariant alm = rs.campo(1), tipo = rs.campo(2);
                        // (a key that is not a plain whole number: nothing is given)
                        bool ok_alm = false, ok_tipo = false;
                        const int a = alm.toInt(&ok_alm), t = tipo.toInt(&ok_tipo);
                        if (!ok_alm || !ok_tipo || alm.toDouble() != a || tipo.toDouble() != t) {
                            claves_enteras = false;
                            return;
                        }
                        const auto i = lugar.find({a_entero(rs.campo(0)), a, t});
                        if (i == lugar.end()) return;
                        LineaDeMovimiento l{i->second, a_entero(rs.campo(3)), a_texto(rs.campo(4)), a_doble(rs.campo(5)), rs.campo(6), std::nullopt};
                        if (!rs.campo(7).isNull()) l.contada = a_doble(rs.campo(7));
                        filas.push_back(std::move(l));
                    });
    if (!claves_enteras) return std::nullopt;
    return filas;
}

double existencia_total_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha) {
    return sumar_existencia(mid_cod_art, fecha, 0, 0, {}, 0, 0, QStringLiteral("mid_cantidad"), Alcance{});
}

double calcular_costo_promedio_anterior(const QString& mid_cod_art, const QDate& fecha, double existencia_previa, double precio,
                                        int mi_id, bool usar_precio_unitario, int mi_cod_alm) {
    return costo_anterior({}, mid_cod_art, fecha, existencia_previa, precio, mi_id, usar_precio_unitario, mi_cod_alm);
}

QHash<QString, double> costos_de_ultimas_entradas(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> costos;
    if (!conexion().es_sqlite() || codigos.isEmpty()) return costos;
    // Every priced entry of the articles, newest first: the first of each code as SQLite compares
    // codes (ASCII letters folded) is the one the article's own read finds. It is taken for a code
    // spelt as that line's, which finds it whether the codes' comparison folds letters or not.
    QVariantList fijos, lista;
    const QString sql = QStringLiteral("SELECT d.mid_cod_art, d.mid_precio_prom FROM ") + lineas_del_costo({}) + QStringLiteral(" WHERE ") +
                        entradas_con_precio(fecha, fijos) + QStringLiteral(" AND d.mid_cod_art IN (%1)") + kEntradaMasReciente;
    QStringList unicos = codigos;
    unicos.removeDuplicates();
    for (const QString& codigo : unicos) lista << codigo;
    QHash<QString, std::pair<QString, double>> primeras;  // by the code's key: the line's code and average
    leer_por_partes(conexion(), sql, fijos, lista, [&](const Recordset& rs) {
        const QString codigo = a_texto(rs.campo(0));
        const QString clave = clave_codigo_existencia(codigo);
        if (!primeras.contains(clave)) primeras.insert(clave, {codigo, a_doble(rs.campo(1))});
    });
    for (const QString& codigo : unicos) {
        const auto i = primeras.constFind(clave_codigo_existencia(codigo));
        if (i != primeras.cend() && i->first == codigo && i->second != 0) costos.insert(codigo, i->second);
    }
    return costos;
}

void instalar_motor_inventario() { instalar_costo_promedio_anterior(&calcular_costo_promedio_anterior); }

double valor_inventario_articulo_a_fecha(const QString& mid_cod_art, int mi_cod_alm, const QDate& fecha) {
    try {
        auto suma = [&](const QString& columna, int signo, const QString& condicion) {
            QVariantList v{mid_cod_art};
            QString sql = QStringLiteral("SELECT SUM(d.mid_cantidad * e.mi_tipo_mov * d.%1) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                         "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov + 0 "
                                         "WHERE d.mid_cod_art = ? AND ")
                              .arg(columna) +
                          condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v) +
                          QStringLiteral(" AND e.mi_confirmado <> 0 AND d.mid_tipo_mov %1 0 AND e.mi_tipo_mov + 0 = %2 AND %3")
                              .arg(signo > 0 ? QStringLiteral(">") : QStringLiteral("<"))
                              .arg(signo)
                              .arg(condicion);
            if (mi_cod_alm >= 1) {
                sql += QStringLiteral(" AND e.mi_cod_alm = ?");
                v << mi_cod_alm;
            }
            Recordset rs;
            rs.abrir(sql, v);
            return rs.eof() ? 0.0 : suma_de_columna(rs.campo(0));
        };
        const QString sueltas = QStringLiteral("(e.mi_id_rel IS NULL OR e.mi_prod = -1)");
        double entradas = suma(QStringLiteral("mid_precio"), 1, sueltas);
        if (entradas == 0)
            entradas = suma(QStringLiteral("mid_precio"), 1, QStringLiteral("(e.mi_id_rel IS NOT NULL OR e.mi_prod = 0)"));
        return entradas + suma(QStringLiteral("mid_precio_prom"), -1, sueltas);
    } catch (const ErrorBD&) {
        return 0;
    }
}

double suma_mensual_movimientos_articulo(const QString& mid_cod_art, const QDate& fecha, const QString& columna_ajuste) {
    const QString col = columna_ajuste.section(QLatin1Char('.'), -1).trimmed().toLower();
    if (col != QLatin1String("mid_cajuste") && col != QLatin1String("mid_eajuste") && col != QLatin1String("mid_sajuste"))
        throw ErrorBD(QStringLiteral("Columna de ajuste no válida: %1").arg(columna_ajuste));
    const QDate inicio(fecha.year(), fecha.month(), 1);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.%1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                            "WHERE d.mid_cod_art = ? AND e.mi_fecha >= ? AND e.mi_fecha < ? AND d.%1 <> 0")
                 .arg(col),
             {mid_cod_art, inicio, inicio.addMonths(1)});
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

}  // namespace morvel
