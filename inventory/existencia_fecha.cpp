#include "inventory/existencia_fecha.h"

#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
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
#include <functional>
#include <limits>

#include <QElapsedTimer>
#include <QSet>

namespace morvel {

QString marcas_de(const QStringList& codigos, QVariantList& v) {
    QStringList marcas;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        v << texto_sql(c);
    }
    return marcas.join(QStringLiteral(", "));
}

namespace {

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
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

// The quantity column to sum, from the program's own code ("mid_cantidad", "dmi.mid_producido").
QString columna_cantidad_valida(const QString& columna) {
    const QString c = columna.section(QLatin1Char('.'), -1).trimmed().toLower();
    if (c.isEmpty()) return QStringLiteral("mid_cantidad");
    if (c == QLatin1String("mid_cantidad") || c == QLatin1String("mid_producido")) return c;
    throw ErrorBD(QStringLiteral("Columna de cantidad no válida: %1").arg(columna));
}

struct Alcance {
    QString base;             // another company database; empty for the company's own
    bool con_almacen = true;  // join the header's warehouse (alm_art)
    int sede = 0;             // the warehouses of this branch only (0: all)
};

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
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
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

}  // namespace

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

// The monthly balances changed while they were read (another workstation changed a movement).
struct SaldosCambiados {};
// The schema changed since the balance triggers were last looked up: look again.
struct DisparadoresPorMirar {};

// The last look at the balance triggers that found them all, kept for the asks that follow:
// looking them up costs more than an article's own figure on MariaDB (its catalogue of triggers
// is read from the tables' definitions) and a good part of it on SQLite. A change of the schema
// through the same connection makes them be looked up again. On SQLite every statement over the
// balances also reads the schema's version, which moves with any change of the schema by any
// connection (a trigger dropped by another workstation too): the triggers are looked up again,
// in the same statement as the figure, when it moved. MariaDB has no such number: there the
// triggers are looked up again, in the statement of the figure, once kVigenciaDisparadoresMs have
// passed since the last look, so a trigger dropped by another workstation sends the asks back to
// the lines within that time.
constexpr qint64 kVigenciaDisparadoresMs = 200;
struct DisparadoresVistos {
    quint64 marca = 0;     // Conexion::marca_esquema() of the connection they were seen through
    qint64 version = -1;   // the schema's version then (SQLite)
    QElapsedTimer visto;   // since when (MariaDB)
};
DisparadoresVistos disparadores_vistos;

bool disparadores_vigentes(const Conexion& c) {
    const DisparadoresVistos& d = disparadores_vistos;
    if (d.marca == 0 || d.marca != c.marca_esquema()) return false;
    return c.es_sqlite() ? d.version >= 0 : d.visto.isValid() && d.visto.elapsed() < kVigenciaDisparadoresMs;
}

// One article's stock over the monthly balances of `cob`, in one statement: the balances of its
// months (by the index on article and month), the lines since their cut and, as the grouped
// queries do, any line before their first month. On SQLite those lines are reached through the
// article's index from the lowest header number of the days they may lie on (a one-row table the
// lines are joined to), so that the article's older lines are not read; directions other than
// -1, 0 and 1 are read apart, without that bound. MariaDB reaches them from the headers of those
// days. The statement also counts the balances' months and, with `mirar_disparadores`, their
// triggers: throws SaldosCambiados when a month is missing or a trigger is gone, and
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
    const int forma = (lite ? 1 : 0) | (almacen > 0 ? 2 : 0) | (sede > 0 ? 4 : 0) | (ubicacion > 0 ? 8 : 0) |
                      (!lote.isEmpty() ? 16 : 0) | ((sesion().dialecto_verdadero + 2) << 5);
    const auto guardado = mirar_disparadores ? textos.cend() : textos.constFind(forma);
    const bool escribir = guardado == textos.cend();
    QVariantList v;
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
    enum class Lineas { DesdeCota, OtrasDirecciones, Todas };
    const auto lineas = [&](Lineas cuales) {
        QString sql;
        if (escribir) sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) AS q, -1 AS meses FROM ");
        if (cuales == Lineas::DesdeCota) {
            // (mi_id + 0: the lowest number through the index on the date, never by walking the
            // headers in number order)
            const QString cota = dias(QStringLiteral("mi_fecha"));
            if (escribir) sql += QStringLiteral("(SELECT MIN(mi_id + 0) AS cota FROM enc_mov_inv WHERE ") + cota + QStringLiteral(") k CROSS JOIN ");
        }
        if (escribir) {
            sql += movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"));
            sql += QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        }
        v << codigo;
        if (escribir && cuales == Lineas::DesdeCota) sql += QStringLiteral("d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov >= k.cota AND ");
        if (escribir && cuales == Lineas::OtrasDirecciones) sql += QStringLiteral("(d.mid_tipo_mov < -1 OR d.mid_tipo_mov > 1) AND ");
        const QString en_dias = dias(QStringLiteral("e.mi_fecha"));
        if (escribir) sql += en_dias + QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
        const QString resto = filtros(QStringLiteral("e.mi_cod_alm"), QStringLiteral("d.mid_id_ubicacion"), QStringLiteral("d.mid_nro_lote"));
        if (escribir) partes << sql + resto;
    };
    if (lite) {
        lineas(Lineas::DesdeCota);
        lineas(Lineas::OtrasDirecciones);
    } else {
        lineas(Lineas::Todas);
    }
    {
        QString sql;
        if (escribir)
            sql = QStringLiteral("SELECT SUM(s.si_cantidad) AS q, -1 AS meses FROM saldo_inv s INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                 "WHERE s.si_cod_art = ? AND s.si_desde >= ? AND s.si_desde < ? AND s.si_confirmado = ") +
                  verdadero();
        v << codigo << cob.inicio << cob.corte;
        const QString resto = filtros(QStringLiteral("s.si_cod_alm"), QStringLiteral("s.si_id_ubicacion"), QStringLiteral("s.si_nro_lote"));
        if (escribir) partes << sql + resto;
    }
    v << cob.inicio << cob.corte;
    if (escribir) {
        partes << QStringLiteral("SELECT 0 AS q, COUNT(*) AS meses FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?");
        if (mirar_disparadores) partes << QStringLiteral("SELECT (%1) AS q, -2 AS meses").arg(consulta_disparadores_saldos(cx));
        if (lite) partes << QStringLiteral("SELECT (SELECT schema_version FROM pragma_schema_version) AS q, -3 AS meses");
    }
    const QString texto = escribir ? partes.join(QStringLiteral(" UNION ALL ")) : *guardado;
    if (escribir && !mirar_disparadores) textos.insert(forma, texto);
    Recordset rs;
    rs.abrir(texto, v);
    double q = 0;
    qint64 version = -1;
    bool contado = false, disparadores = false;
    for (; !rs.eof(); rs.siguiente()) {
        const int meses = rs.entero(QStringLiteral("meses"));
        if (meses == -1) {
            q += rs.doble(QStringLiteral("q"));
        } else if (meses == -2) {
            if (rs.entero(QStringLiteral("q")) != cantidad_disparadores_saldos()) throw SaldosCambiados{};
            disparadores = true;
        } else if (meses == -3) {
            version = static_cast<qint64>(rs.doble(QStringLiteral("q")));
        } else {
            if (meses != cob.meses) throw SaldosCambiados{};
            contado = true;
        }
    }
    if (!contado || disparadores != mirar_disparadores) throw SaldosCambiados{};
    if (mirar_disparadores) {
        disparadores_vistos.marca = cx.marca_esquema();
        disparadores_vistos.version = version;
        disparadores_vistos.visto.start();
    } else if (lite && version != disparadores_vistos.version) {
        throw DisparadoresPorMirar{};
    }
    return q;
}

// The cover found by preparar_saldos_inventario for the dates of a month, kept for the asks of
// one article after another (a list, a report, the lines of a document): finding the first
// movement and the built months again costs more than the article's own figure. Every statement
// over the balances counts their months and triggers again, and lines before the cover's first
// month are read from the lines, so a kept cover never gives another figure; when a month or a
// trigger is missing it is dropped and the next ask prepares the balances again.
struct CoberturaReciente {
    const Conexion* conexion = nullptr;
    QString base;
    QDate corte;
    CoberturaSaldos cobertura;
};
CoberturaReciente cobertura_reciente;

CoberturaSaldos cobertura_articulo(const QDate& fecha) {
    Conexion& c = conexion();
    CoberturaReciente& r = cobertura_reciente;
    const QDate siguiente = fecha.addDays(1);
    const QDate corte = fecha.isValid() ? QDate(siguiente.year(), siguiente.month(), 1) : QDate();
    if (r.conexion == &c && r.base == c.base_datos() && r.corte == corte) return r.cobertura;
    r = CoberturaReciente{};
    // Preparing the balances looks the triggers up first: on MariaDB a cover found counts as a
    // look at them, from before it began, so the asks that follow within kVigenciaDisparadoresMs
    // do not look again. (SQLite's looks also need the schema's version, read with the figure.)
    QElapsedTimer desde;
    desde.start();
    const quint64 marca = c.marca_esquema();
    const CoberturaSaldos cob = preparar_saldos_inventario(fecha);
    if (cob.meses > 0) r = CoberturaReciente{&c, c.base_datos(), cob.corte, cob};
    if (cob.meses > 0 && !c.es_sqlite() && marca != 0 && c.marca_esquema() == marca) {
        disparadores_vistos.marca = marca;
        disparadores_vistos.visto = desde;
    }
    return cob;
}

}  // namespace

double existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm, int mid_id_ubicacion,
                                   const QString& mid_nro_lote, int mi_nro_op, int mi_id, const QString& columna_cantidad) {
    try {
        // The plain stock of the company's own movements adds the monthly balances before the date
        // to the lines since, as the grouped stock does; read from every line when a month of them
        // changes meanwhile.
        if (mi_nro_op <= 0 && mi_id <= 0 && columna_cantidad_valida(columna_cantidad) == QLatin1String("mid_cantidad")) {
            const CoberturaSaldos cob = cobertura_articulo(fecha);
            if (cob.meses > 0) {
                try {
                    if (disparadores_vigentes(conexion())) {
                        try {
                            return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, false);
                        } catch (const DisparadoresPorMirar&) {
                        }
                    }
                    return existencia_sobre_saldos(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, cob, true);
                } catch (const SaldosCambiados&) {
                    cobertura_reciente = CoberturaReciente{};
                    disparadores_vistos.marca = 0;
                }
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
        for (; !rs.eof(); rs.siguiente()) r[rs.entero(QStringLiteral("renglon"))] = a_doble(rs.campo(QStringLiteral("cantidad")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        r.clear();
    }
    return r;
}

QString consulta_existencia_total(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores, const QString& base) {
    Alcance a;
    a.base = base;
    a.con_almacen = base.isEmpty();
    return consulta_existencia(mid_cod_art, fecha, 0, 0, {}, 0, 0, QStringLiteral("mid_cantidad"), a, valores);
}

namespace {

// The fraction of which the quantities of a sum checked exact are whole numbers: 1/32, which a
// double holds exactly and writes in five decimals (as a double(15,5) line and a server's text
// of the sum of such lines). Quantities that are whole numbers of it, moving less than 10^15 of
// them in all (far below 2^53), add up exactly in any order and grouping: every partial sum is
// such a number, so the lines, the monthly balances summed from them and the parts of a read
// give the very same figure whichever way a statement adds them (halves and quarters included,
// not tenths).
constexpr int kFraccionExacta = 32;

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
    const QString sql = consulta_existencia_total(QString(), hasta, v);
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

}  // namespace

void actualizar_existencias_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov) {
    // (each article's lines as its own sum reads them: by the article row's code, which the
    // database compares as it compares the line's)
    QVariantList v;
    const QString suma = consulta_existencia_agrupada(QStringLiteral("d.mid_cod_art = articulos.codigo"), {}, hoy(),
                                                      QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)"), QString(), v);
    v << mi_id << mi_cod_alm << mi_tipo_mov;
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo IN (SELECT mid_cod_art FROM det_mov_inv "
                                       "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?)")
                            .arg(suma),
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
        dias[dia] += a_doble(rs.campo(1));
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
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(f), a_doble(rs.campo(2)),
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
// (a priced entry: quantity and price above 0, an entry on both line and header)
const QString kEntradaConPrecio = QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1");
QString clave_ultima_entrada(const QString& dia) {
    return QStringLiteral("MAX(CASE WHEN %1 AND %2 THEN CONCAT(e.mi_fecha, LPAD(d.mid_id, 10, '0')) END) AS k ").arg(kEntradaConPrecio, dia);
}
const QString kLineasDeArticulos = QStringLiteral(
    "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
    "LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art IN (%1) AND %2 ");
// (the entry's line by the id in its key, when `cual` says the row holds the article's latest)
QString linea_de_clave(const QString& cual) {
    return QStringLiteral("LEFT JOIN det_mov_inv d2 ON %1d2.mid_id = CAST(RIGHT(h.k, 10) AS UNSIGNED) "
                          "LEFT JOIN enc_mov_inv e2 ON e2.mi_id = d2.mid_id_mov AND e2.mi_cod_alm = d2.mid_cod_alm")
        .arg(cual);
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
// (2^53 is about 9.007e15: below 1e15 every partial sum of whole quantities is exact)
bool sumas_exactas(bool enteras, double movido) { return enteras && movido < 1e15; }

bool claves_alcanzadas_en_lista(const QStringList& codigos);

// The two-date pass over the monthly balances: the articles' balances of the built months before
// the earlier date's month (or the balances' cut, when sooner), and their lines from there on
// (which the server reaches from the headers of those days, through their date, when they are
// fewer than the articles' own), so that a document posted in a company of years reads its
// articles' months and the lines since instead of their whole history. Given only when it is
// the very figure of the pass over every line: each counted balance knows its lines' wholeness
// (balances built before it was kept do not), every counted line is whole and the stock moved
// stays far below 2^53 (the sums are then exact in any grouping); the latest priced entry is the
// highest of the balances' own latest entries and the lines' ones, by the same key. The statement
// counts the months it reads and, when they are not known current, the balance triggers, and
// tells that no movement lies before the first month. nullopt otherwise (the caller reads the
// lines). MariaDB only.
std::optional<ExistenciasDosFechasYEntradas> dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha, const QDate& otra) {
    Conexion& cx = conexion();
    if (cx.es_sqlite() || !claves_alcanzadas_en_lista(codigos)) return std::nullopt;
    const QDate menor = std::min(fecha, otra), mayor = std::max(fecha, otra);
    const bool mirar = !disparadores_vigentes(cx);
    const CoberturaSaldos cob = saldos_inventario_construidos(menor, false);
    if (cob.meses <= 0) return std::nullopt;
    const QDate corte = std::min(cob.corte, QDate(menor.year(), menor.month(), 1));
    int meses = 0;
    for (QDate m = cob.inicio; m < corte; m = m.addMonths(1)) ++meses;
    if (meses == 0) return std::nullopt;
    const QString contada = linea_contada();
    const QString saldo_contado =
        QStringLiteral("s.si_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL").arg(verdadero());
    QVariantList v;
    const QString marcas_saldos = marcas_de(codigos, v);
    v << cob.inicio << corte;
    const QString en_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString en_otra = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), otra, v);
    const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    v << corte;
    const QString hasta = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), mayor, v);
    const QString marcas_lineas = marcas_de(codigos, v);
    QString vigentes = QStringLiteral("1");
    if (mirar) vigentes = QStringLiteral("(%1) = %2").arg(consulta_disparadores_saldos(cx)).arg(cantidad_disparadores_saldos());
    v << cob.inicio << cob.inicio << corte;
    const QString sql =
        QStringLiteral(
            "SELECT 0 AS t, h.art, h.q, h.q2, h.fracc, h.movido, h.nulos, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT x.art, SUM(x.q) AS q, SUM(x.q2) AS q2, SUM(x.fracc) AS fracc, SUM(x.movido) AS movido, "
            "SUM(x.nulos) AS nulos, MAX(x.k) AS k FROM ("
            "SELECT s.si_cod_art AS art, CASE WHEN %1 THEN s.si_cantidad END AS q, CASE WHEN %1 THEN s.si_cantidad END AS q2, "
            "CASE WHEN %1 THEN s.si_fraccionarias END AS fracc, CASE WHEN %1 THEN s.si_movido END AS movido, "
            "CASE WHEN %1 AND (s.si_fraccionarias IS NULL OR s.si_movido IS NULL) THEN 1 ELSE 0 END AS nulos, "
            "CONCAT(s.si_ult_fecha, LPAD(s.si_ult_id, 10, '0')) AS k FROM saldo_inv s LEFT JOIN alm_art c ON c.id_alm = s.si_cod_alm "
            "LEFT JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art IN (%2) AND s.si_desde >= ? AND s.si_desde < ? "
            "UNION ALL SELECT d.mid_cod_art, CASE WHEN %3 AND %4 THEN e.mi_tipo_mov * d.mid_cantidad END, "
            "CASE WHEN %3 AND %5 THEN e.mi_tipo_mov * d.mid_cantidad END, "
            "CASE WHEN %3 AND d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END, "
            "CASE WHEN %3 THEN ABS(e.mi_tipo_mov * d.mid_cantidad) END, 0, ")
            .arg(saldo_contado, marcas_saldos, contada, en_fecha, en_otra) +
        QStringLiteral("CASE WHEN %1 AND %2 THEN CONCAT(e.mi_fecha, LPAD(d.mid_id, 10, '0')) END "
                       "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                       "AND d.mid_tipo_mov = e.mi_tipo_mov LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
                       "LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_fecha >= ? AND %3 "
                       "AND d.mid_cod_art IN (%4)) x GROUP BY x.art) h ")
            .arg(kEntradaConPrecio, entrada, hasta, marcas_lineas) +
        linea_de_clave(QString()) +
        QStringLiteral(" UNION ALL SELECT 1, NULL, COUNT(*), CASE WHEN %1 AND NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?) "
                       "THEN 1 ELSE 0 END, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM saldo_inv_periodo "
                       "WHERE sip_desde >= ? AND sip_desde < ?")
            .arg(vigentes);
    ExistenciasDosFechasYEntradas r;
    bool contado = false;
    double movido = 0;
    try {
        Recordset rs;
        rs.abrir(sql, v);
        // (columns by position: kind, code, the two sums, fractional lines, quantity moved, balances
        // without those figures, then the entry's line as the pass over the lines gives it)
        for (; !rs.eof(); rs.siguiente()) {
            if (a_entero(rs.campo(0)) == 1) {
                if (a_entero(rs.campo(2)) != meses || a_entero(rs.campo(3)) != 1) return std::nullopt;
                contado = true;
                continue;
            }
            if (a_entero(rs.campo(6)) != 0 || a_doble(rs.campo(4)) != 0) return std::nullopt;
            movido += std::fabs(a_doble(rs.campo(5)));
            r.existencias.push_back({a_texto(rs.campo(1)), a_doble(rs.campo(2)), a_doble(rs.campo(3))});
            if (!rs.campo(8).isNull())
                r.entradas.push_back({a_texto(rs.campo(7)), a_entero(rs.campo(8)), a_doble(rs.campo(9)), rs.campo(10), a_entero(rs.campo(11))});
        }
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
    if (!contado || !sumas_exactas(true, movido)) return std::nullopt;
    if (mirar) {
        disparadores_vistos.marca = cx.marca_esquema();
        disparadores_vistos.version = -1;
        disparadores_vistos.visto.start();
    }
    r.exactas = true;
    return r;
}


}  // namespace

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
    for (; !rs.eof(); rs.siguiente()) filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), a_doble(rs.campo(2))});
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
            filas.push_back({int(desde) + a_entero(rs.campo(0)), {a_texto(rs.campo(1)), dia_comparable(rs.campo(2)), a_doble(rs.campo(3))}});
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
            return rs.eof() ? 0.0 : a_doble(rs.campo(0));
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

QString clave_codigo_existencia(const QString& codigo) { return clave_cotejo(codigo); }

namespace {

// The key of a row from its code's key (clave_codigo_existencia) and its warehouse.
QString clave_de_clave(const QString& k, int almacen, bool por_almacen) { return por_almacen ? k + QChar(0) + QString::number(almacen) : k; }

QString clave_fila(const QString& codigo, int almacen, bool por_almacen, bool mysql) {
    return clave_de_clave(clave_codigo_existencia(codigo), almacen, por_almacen);
}

// The most codes in one IN ( ) of the grouped queries on SQLite: a longer list is read in parts
// (kTramo). A server takes a list of any length in one IN ( ), of codes that are all plain ASCII
// (the only long lists written, by the exact read of sumar_por_partes): its planner turns a list of 1,000
// values or more into a table of them that leads the join through the code's index (the values
// already in the column's character set), instead of weighing every value over each index that
// begins with the code, which costs the server more than reading the lines (several lists of 500
// joined by OR were weighed so too). The number is kArticulosPorLista, declared in the header.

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

// The dates of movements read line by line: all up to the date, or, over balances, those before
// their first month and those from their cut to the date. Appends its values.
QString fechas_de_lineas(const QDate& fecha, const CoberturaSaldos* cob, int tramo, QVariantList& v) {
    if (!cob) return condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    if (tramo == 0) {
        // (On SQLite a bound from below, which every stored date passes, keeps the planner on the
        // headers' date index instead of reading every line.)
        v << cob->inicio;
        return conexion().es_sqlite() ? QStringLiteral("e.mi_fecha >= -1e308 AND e.mi_fecha < ?") : QStringLiteral("e.mi_fecha < ?");
    }
    v << cob->corte;
    return QStringLiteral("e.mi_fecha >= ? AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
}

// The cover preparar_saldos_inventario gave last for a cut, on this connection and database,
// kept for the grouped reads that follow (a list, a report, an order loaded after another): the
// balances' own statement (their triggers, the first movement, the months built) is then not read
// apart. The first statement over a kept cover looks its triggers up and tells that no movement
// lies before its first month, with the months it counts (all of them built): what preparing the
// balances again would give the same cover from. When it does not (a trigger dropped, a movement
// dated earlier, a month changed), what was read over it is dropped and the balances are prepared
// as they always were.
struct CoberturaGuardada {
    const Conexion* conexion = nullptr;
    QString base;
    CoberturaSaldos cobertura;
};
CoberturaGuardada cobertura_guardada;

// The state of a read over a kept cover: its check waits for the first statement over it, and the
// cover stays unconfirmed until that statement is read whole.
enum class Comprobacion { Ninguna, Pendiente, Escrita };
Comprobacion comprobacion_cobertura = Comprobacion::Ninguna;

// The first statement over a kept cover found it changed.
struct CoberturaGuardadaCambiada {};

// The statement that counts the months of the balances as it reads them: when a month is missing
// the balances changed meanwhile. Over a kept cover not yet confirmed the count is given only when
// the balance triggers are all there and no movement is dated before the first month; with
// No movement dated before the bound day (the first month of a statement that does not read the
// lines before it).
const QString kSinMovimientosAntes = QStringLiteral("NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?)");

// `sin_lineas_antes` (a statement that does not read the lines before the first month) only when
// no movement is dated so.
QString cuenta_meses(const CoberturaSaldos& cob, const QString& columnas, QVariantList& v, bool sin_lineas_antes = false) {
    const auto disparadores = [] {
        return QStringLiteral("(%1) = %2").arg(consulta_disparadores_saldos(conexion())).arg(cantidad_disparadores_saldos());
    };
    const QString& sin_antes = kSinMovimientosAntes;
    const auto contadas = [](const QString& condicion) { return QStringLiteral("CASE WHEN ") + condicion + QStringLiteral(" THEN COUNT(*) ELSE -100 END"); };
    const bool pendiente = comprobacion_cobertura == Comprobacion::Pendiente;
    QString meses = QStringLiteral("COUNT(*)");
    if (conexion().es_sqlite()) {
        // (SQLite: one text whether the check of a kept cover is pending or not, the triggers'
        // count switched off by a value, so that the statement prepared for one read serves the
        // next one whose cover was prepared or kept)
        meses = contadas(sin_lineas_antes ? QStringLiteral("(? = 0 OR ") + disparadores() + QStringLiteral(") AND ") + sin_antes
                                          : QStringLiteral("? = 0 OR (") + disparadores() + QStringLiteral(" AND ") + sin_antes + QLatin1Char(')'));
        v << (pendiente ? 1 : 0) << cob.inicio;
    } else if (pendiente) {
        meses = contadas(disparadores() + QStringLiteral(" AND ") + sin_antes);
        v << cob.inicio;
    } else if (sin_lineas_antes) {
        meses = contadas(sin_antes);
        v << cob.inicio;
    }
    if (pendiente) comprobacion_cobertura = Comprobacion::Escrita;
    v << cob.inicio << cob.corte;
    return QStringLiteral(" UNION ALL SELECT NULL AS codigo, 0 AS almacen, %1, %2 AS meses FROM saldo_inv_periodo "
                          "WHERE sip_desde >= ? AND sip_desde < ?")
        .arg(columnas, meses);
}

// Reads the rows of a union that ends with cuenta_meses (when over balances).
template <class F>
void leer_union(const QString& sql, const QVariantList& v, const CoberturaSaldos* cob, F&& fila) {
    Recordset rs;
    rs.abrir(sql, v);
    bool contado = !cob;
    // (the two columns found by name once)
    const int meses = rs.eof() ? 0 : rs.posicion_campo(QStringLiteral("meses")), codigo = rs.eof() ? 0 : rs.posicion_campo(QStringLiteral("codigo"));
    for (; !rs.eof(); rs.siguiente()) {
        const int n = a_entero(rs.campo(meses));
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

// A later date whose value alone is read in the same pass as the figures of an earlier one, over
// the balances of both (`cob` covering at least the months of the earlier date's cover, from the
// same first month): its rows go to `fila`.
struct ValorCierre {
    QDate fecha;
    const CoberturaSaldos* cob = nullptr;
    std::function<ExistenciaFecha&(const QString&, int)> fila;
};


// One list of articles whose stock (the rules of existencia_articulo_a_fecha, or of
// calcular_saldo_articulo_fecha) is read in the statement of sumar_existencias_de_listas: its
// filter, its articles, where its rows go, and how it is read.
struct ListaExistencia {
    const FiltroExistencias* f = nullptr;
    const QStringList* articulos = nullptr;
    const std::function<ExistenciaFecha&(const QString&, int)>* fila = nullptr;
    // the keys of its articles as a server compares them, when the caller has them
    const QSet<QString>* claves_pedidas = nullptr;
    // its lines since the cut through the articles' index (MariaDB); every sum checked exact
    bool por_articulos = false, todas_exactas = false;
    // a code stored in several spellings of one key is taken as one: SQLite compares codes as
    // their keys do; on MariaDB each group of the server's is read with its stored spellings, at
    // most two, whose keys must agree. The figure is the same; its row carries one of those
    // spellings, not always the one a read over every balance gives
    bool otras_grafias = false;
    // its lines since the cut through the headers of those days, as the read again reads them
    // (never read again), their sums checked exact all the same (MariaDB)
    bool por_encabezados = false;
    // its lines before the first month not read (SQLite, a document's short list): there are none
    // when no movement is dated before it, which the statement's count of months tells
    bool sin_lineas_antes = false;
    // its rows were added (false: a sum checked was not exact); whether the sums checked were
    bool leida = false, exactas = true;
};

// The cut of the balances since which the lines of the last lists read were not all whole (on
// this connection and database): the next read theirs the headers' way at once (the read again of
// sumar_existencias_de_listas), the figures the same, until a read finds them whole. One for a
// list read alone, one for two lists read together (a document's lines).
struct CorteFraccionario {
    const Conexion* conexion = nullptr;
    QString base;
    QDate corte;
    // whether the lists over `cob` are to be read the headers' way at once
    bool vale_para(const CoberturaSaldos& cob) const {
        const Conexion& cx = morvel::conexion();
        return conexion == &cx && base == cx.base_datos() && corte == cob.corte;
    }
    // what a read over `cob` found
    void recordar(const CoberturaSaldos& cob, bool exactas) {
        Conexion& cx = morvel::conexion();
        *this = exactas ? CorteFraccionario{} : CorteFraccionario{&cx, cx.base_datos(), cob.corte};
    }
};
CorteFraccionario corte_fraccionario_lista, corte_fraccionario;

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
            QString sql = QStringLiteral("SELECT d.mid_cod_art AS codigo, %1 AS almacen, SUM(e.mi_tipo_mov * d.mid_cantidad) AS q, ").arg(almacen_col);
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
            v << cob->inicio << cob->corte;
            QString sql = QStringLiteral("SELECT s.si_cod_art AS codigo, %1 AS almacen, SUM(s.si_cantidad) AS q, %2%3 AS meses FROM saldo_inv s "
                                         "INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                         "WHERE s.si_desde >= ? AND s.si_desde < ? AND s.si_confirmado = ")
                              .arg(saldo_alm,
                                   l.todas_exactas ? exactitud_de(QStringLiteral("s.si_cantidad"), QStringLiteral("s.si_cantidad"), QStringLiteral("s.si_cod_art"), fraccion, grafias)
                                                   : exactitud,
                                   marca(-4)) +
                          verdadero();
            sql += condiciones(QStringLiteral("s.si_cod_alm"), QStringLiteral("s.si_id_ubicacion"), QStringLiteral("s.si_nro_lote"),
                               QStringLiteral("s.si_cod_art")) +
                   saldo_por;
            partes << sql;
        }
    }
    QString sql = partes.join(QStringLiteral(" UNION ALL "));
    if (cob) sql += cuenta_meses(*cob, QStringLiteral("0 AS q, ") + exactitud.chopped(2), v, ninguna_antes);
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
        x.filas.emplace_back(ExistenciaFecha{a_texto(rs.campo(0)), l.f->por_almacen ? a_entero(rs.campo(1)) : l.f->almacen, a_doble(q)}, parte);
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
                 const ValorCierre* cierre = nullptr, bool* exactas = nullptr, const QSet<QString>* claves_pedidas = nullptr,
                 bool otras_grafias = false, std::optional<QHash<QString, QString>>* del_dia = nullptr) {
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
                QStringLiteral("SELECT d.mid_cod_art AS codigo, %1 AS almacen, "
                               "SUM(CASE WHEN d.mid_tipo_mov > 0 AND %2 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio END) AS sueltas, "
                               "SUM(CASE WHEN d.mid_tipo_mov > 0 AND %3 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio END) AS pareadas, "
                               "SUM(CASE WHEN d.mid_tipo_mov < 0 AND %2 THEN d.mid_cantidad * e.mi_tipo_mov * d.mid_precio_prom END) AS salidas, "
                               "%4-1 AS meses%5 FROM ")
                    .arg(almacen_col, sueltas, pareadas, sin_existencia, cierre ? extra.arg(cual) : QString()) +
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
            v << cob->inicio << (cierre ? cierre->cob->corte : cob->corte);
            QString sql = QStringLiteral("SELECT s.si_cod_art AS codigo, %1 AS almacen, %2 FROM saldo_inv s%3 WHERE s.si_desde >= ? "
                                         "AND s.si_desde < ? AND s.si_confirmado <> 0")
                              .arg(saldo_alm, columnas, uniones);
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
            for (const auto& [c, cual] : {std::pair{cob, 1}, std::pair{cierre->cob, 2}}) {
                const bool sin_antes = sin_lineas_antes && cual == 1;
                if (sin_antes) v << cob->inicio;
                v << c->inicio << c->corte;
                sql += QStringLiteral(" UNION ALL SELECT NULL AS codigo, 0 AS almacen, %1, %2 AS meses, %3 AS cual, 0 AS n1, "
                                      "0 AS sueltas2, 0 AS pareadas2, 0 AS salidas2 FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?")
                           .arg(ceros,
                                sin_antes ? QStringLiteral("CASE WHEN ") + kSinMovimientosAntes + QStringLiteral(" THEN COUNT(*) ELSE -100 END")
                                          : QStringLiteral("COUNT(*)"))
                           .arg(cual);
            }
        } else if (cob) {
            sql += cuenta_meses(*cob, ceros, v);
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
            s.codigo = codigo;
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
                if (rs.entero(QStringLiteral("meses")) < 0) {
                    if (!rs.nulo(QStringLiteral("codigo"))) fila_union(rs);
                    continue;
                }
                const CoberturaSaldos& c = rs.entero(QStringLiteral("cual")) == 2 ? *cierre->cob : *cob;
                if (rs.entero(QStringLiteral("meses")) != c.meses) throw SaldosCambiados{};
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
        if (cob) sql += cuenta_meses(*cob, QStringLiteral("0 AS mid_precio_prom"), v);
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

}  // namespace

const ExistenciaFecha* ExistenciasFecha::buscar(const QString& codigo, int almacen) const {
    const auto i = indice_.constFind(clave_fila(codigo, almacen, por_almacen_, mysql_));
    return i == indice_.cend() ? nullptr : &filas_[static_cast<size_t>(*i)];
}

double ExistenciasFecha::existencia(const QString& codigo, int almacen) const {
    const ExistenciaFecha* e = buscar(codigo, almacen);
    return e ? e->existencia : 0.0;
}

ExistenciaFecha& ExistenciasFecha::fila(const QString& codigo, int almacen) {
    const QString k = clave_fila(codigo, almacen, por_almacen_, mysql_);
    auto i = indice_.constFind(k);
    if (i != indice_.cend()) return filas_[static_cast<size_t>(*i)];
    indice_.insert(k, static_cast<qsizetype>(filas_.size()));
    filas_.push_back(ExistenciaFecha{codigo, almacen});
    return filas_.back();
}

void ExistenciasFecha::ordenar() {
    // (each row's key worked out once and compared once; key and warehouse tell every two rows apart)
    std::vector<std::pair<QString, size_t>> orden;
    orden.reserve(filas_.size());
    for (size_t i = 0; i < filas_.size(); ++i) orden.emplace_back(clave_codigo_existencia(filas_[i].codigo), i);
    const auto antes = [&](const std::pair<QString, size_t>& a, const std::pair<QString, size_t>& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : filas_[a.second].almacen < filas_[b.second].almacen;
    };
    // Rows that came in that order already (a grouped read of one part gives them so) keep their
    // places and the index fila() built for them.
    if (qsizetype(filas_.size()) == indice_.size() && std::is_sorted(orden.cbegin(), orden.cend(), antes)) return;
    std::sort(orden.begin(), orden.end(), antes);
    std::vector<ExistenciaFecha> filas;
    filas.reserve(filas_.size());
    indice_.clear();
    indice_.reserve(qsizetype(filas_.size()));
    for (const auto& [k, i] : orden) {
        const ExistenciaFecha& e = filas_[i];
        indice_.insert(clave_de_clave(k, e.almacen, por_almacen_), static_cast<qsizetype>(filas.size()));
        filas.push_back(std::move(filas_[i]));
    }
    filas_ = std::move(filas);
}

namespace {

// Whether a server's "code IN (...)" of `codigos` reaches each stored code that shares a key
// (clave_codigo_existencia) with one of them: every character printable ASCII, or of Latin-1
// but for µ, ß and ÿ, whose upper case is not a Latin-1 character of its own. A stored code of
// such a key holds each of its letters in one case or the other, which the column's collation
// compares equal (ß, a letter of its own there, is left out with µ and ÿ: as with the ASCII codes
// of claves_exactas_en_lista). The server may take some of them, or stored codes of other keys, as
// one (its collations fold accents: Á as A, Ñ as N): those come in one of its groups, whose
// stored spellings a read checked exact finds of more than one key.
bool claves_alcanzadas_en_lista(const QStringList& codigos) {
    for (const QString& c : codigos)
        for (const QChar ch : c) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || (u > 0x7e && u < 0xa0) || u > 0xfe || u == 0xb5 || u == 0xdf) return false;
        }
    return true;
}

// The cover kept for the date's cut on this connection and database (none when there is none).
std::optional<CoberturaSaldos> cobertura_guardada_para(const QDate& fecha) {
    const CoberturaGuardada& g = cobertura_guardada;
    Conexion& c = conexion();
    if (!fecha.isValid() || g.conexion != &c || g.base != c.base_datos()) return std::nullopt;
    const QDate siguiente = fecha.addDays(1);
    if (g.cobertura.corte != QDate(siguiente.year(), siguiente.month(), 1)) return std::nullopt;
    return g.cobertura;
}

// preparar_saldos_inventario, its cover kept when it gives one.
CoberturaSaldos preparar_y_guardar(const QDate& fecha) {
    cobertura_guardada = CoberturaGuardada{};
    const CoberturaSaldos cob = preparar_saldos_inventario(fecha);
    if (cob.meses > 0) cobertura_guardada = CoberturaGuardada{&conexion(), conexion().base_datos(), cob};
    return cob;
}

// Reads `leer` over the kept cover of `fecha`, checked by its first statement, or over the cover
// prepared again when there is none or it changed.
template <class F>
auto sobre_cobertura(const QDate& fecha, F&& leer) {
    if (const std::optional<CoberturaSaldos> g = cobertura_guardada_para(fecha)) {
        const Comprobacion antes = comprobacion_cobertura;
        comprobacion_cobertura = Comprobacion::Pendiente;
        try {
            auto r = leer(*g);
            comprobacion_cobertura = antes;
            return r;
        } catch (const CoberturaGuardadaCambiada&) {
            comprobacion_cobertura = antes;
        } catch (const ErrorBD&) {
            // (a failure before the cover was confirmed is left to the balances prepared again, whose
            // own failure gives no cover, as it always did; after it, it reaches the caller)
            const bool confirmada = comprobacion_cobertura == Comprobacion::Ninguna;
            comprobacion_cobertura = antes;
            if (confirmada) throw;
        } catch (...) {
            comprobacion_cobertura = antes;
            throw;
        }
    }
    return leer(preparar_y_guardar(fecha));
}

}  // namespace

ExistenciasFecha existencias_a_fecha(const FiltroExistencias& f) {
    return sobre_cobertura(f.fecha, [&](const CoberturaSaldos& cob) { return existencias_sobre_cobertura(f, cob); });
}

std::pair<ExistenciasFecha, ExistenciasFecha> existencias_a_fecha(const FiltroExistencias& a, const FiltroExistencias& b) {
    if (a.fecha != b.fecha) return {existencias_a_fecha(a), existencias_a_fecha(b)};
    // The stock alone of two short lists over the balances (the lines of a document): both read
    // in the statements of one, each as existencias_sobre_cobertura reads it (on SQLite each list
    // one part, its rows in the same order, without the lines before the first month, which
    // the count of months tells there are none of, as on a server).
    const auto en_una_lectura = [](const FiltroExistencias& f) {
        return f.existencia && !f.valor && !f.costo && !f.articulos.isEmpty() && f.articulos.size() <= kArticulosPorLista;
    };
    const bool lite = conexion().es_sqlite();
    const bool juntas = en_una_lectura(a) && en_una_lectura(b);
    return sobre_cobertura(a.fecha, [&](const CoberturaSaldos& cob) {
        if (juntas && cob.meses > 0) {
            olvidar_listas_escritas();
            std::pair<ExistenciasFecha, ExistenciasFecha> r;
            for (ExistenciasFecha* x : {&r.first, &r.second}) x->mysql_ = !lite;
            r.first.por_almacen_ = a.por_almacen;
            r.second.por_almacen_ = b.por_almacen;
            const std::function<ExistenciaFecha&(const QString&, int)> fila_a = [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                return r.first.fila(codigo, almacen);
            };
            const std::function<ExistenciaFecha&(const QString&, int)> fila_b = [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                return r.second.fila(codigo, almacen);
            };
            ListaExistencia la{&a, &a.articulos, &fila_a}, lb{&b, &b.articulos, &fila_b};
            const bool encabezados = !lite && corte_fraccionario.vale_para(cob);
            la.por_articulos = lb.por_articulos = !lite && !encabezados;
            la.por_encabezados = lb.por_encabezados = encabezados;
            la.sin_lineas_antes = lb.sin_lineas_antes = lite;
            try {
                sumar_existencias_de_listas({&la, &lb}, &cob);
                // (a list read again, or read the headers' way, whose sums were not all exact)
                if (!lite) corte_fraccionario.recordar(cob, la.exactas && lb.exactas);
            } catch (const SaldosCambiados&) {
                // (as each list alone: a kept cover not confirmed yet is prepared again, else each
                // is read as existencias_sobre_cobertura reads it when a month changed)
                if (comprobacion_cobertura != Comprobacion::Ninguna) throw CoberturaGuardadaCambiada{};
                ExistenciasFecha primera = existencias_sobre_cobertura(a, CoberturaSaldos{});
                return std::pair{std::move(primera), existencias_sobre_cobertura(b, cob)};
            }
            r.first.ordenar();
            r.second.ordenar();
            return r;
        }
        ExistenciasFecha primera = existencias_sobre_cobertura(a, cob);
        return std::pair{std::move(primera), existencias_sobre_cobertura(b, cob)};
    });
}

ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f) { return existencias_de_articulos_a_fecha(f, f); }

ExistenciasFecha existencias_de_articulos_a_fecha(const FiltroExistencias& f, const FiltroExistencias& si_no) {
    if (!f.existencia || f.valor || f.costo || f.articulos.isEmpty() || f.articulos.size() > kArticulosPorLista ||
        cobertura_guardada_para(f.fecha))
        return existencias_a_fecha(si_no);
    // The months built, their triggers not looked up apart: the first statement over them checks
    // them (and that no movement lies before the first month), as over a kept cover. Every one of
    // them built: the read of every list over them, kept for the reads that follow as preparing
    // them would keep them (prepared again when that statement finds them changed). A short list
    // is then read on a server with its lines since the cut the headers' way at once, as a list
    // whose lines were not all whole the last time: one statement whether they are whole or not
    // (through the articles' index, their first read would be read again when they are not), its
    // figures those of the read again; a read that finds them whole sends the next one through the
    // articles' index.
    const CoberturaSaldos cob = saldos_inventario_construidos(f.fecha, false);
    if (cob.sin_movimientos) return existencias_sobre_cobertura(f, cob);
    if (cob.meses > 0) {
        const QDate siguiente = f.fecha.addDays(1);
        if (cob.corte == QDate(siguiente.year(), siguiente.month(), 1)) {
            cobertura_guardada = CoberturaGuardada{&conexion(), conexion().base_datos(), cob};
            if (!conexion().es_sqlite() && !si_no.articulos.isEmpty() && si_no.articulos.size() <= kArticulosPorLista)
                corte_fraccionario_lista.recordar(cob, false);
            return existencias_a_fecha(si_no);
        }
    }
    // Otherwise the months built (if any) and the lines since, each sum exact, as the stock of a
    // longer list is read in parts; codes whose stored spellings a server could count under the
    // key of another are left to the read over the balances.
    QStringList distintos;
    QSet<QString> pedidos;
    olvidar_listas_escritas();
    ExistenciasFecha r;
    r.mysql_ = !conexion().es_sqlite();
    r.por_almacen_ = f.por_almacen;
    for (const QString& a : f.articulos) {
        const QString k = clave_codigo_existencia(a);
        if (pedidos.contains(k)) continue;
        pedidos.insert(k);
        distintos << a;
    }
    // (SQLite compares codes as their keys do, letters of other alphabets too: distinct keys are
    // distinct codes to it, and a code stored in several letter cases is taken as one; MariaDB
    // reaches every stored code of the keys of claves_alcanzadas_en_lista through their list)
    if (r.mysql_ && !claves_alcanzadas_en_lista(distintos)) return existencias_a_fecha(si_no);
    QSet<QString> con_entrada;
    bool exactas = true;
    // (over some months built, their check in the first statement: when it fails, as when a month
    // changed, the balances are prepared again below)
    const Comprobacion antes = comprobacion_cobertura;
    if (cob.meses > 0) comprobacion_cobertura = Comprobacion::Pendiente;
    try {
        sumar_grupo(f, distintos, cob.meses > 0 ? &cob : nullptr,
                    [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.fila(codigo, almacen); }, con_entrada, nullptr,
                    &exactas, &pedidos, true);
    } catch (const SaldosCambiados&) {
        exactas = false;
    } catch (...) {
        comprobacion_cobertura = antes;
        throw;
    }
    comprobacion_cobertura = antes;
    for (size_t i = 0; exactas && i < r.filas_.size(); ++i) exactas = pedidos.contains(clave_codigo_existencia(r.filas_[i].codigo));
    if (!exactas) return existencias_a_fecha(si_no);
    r.ordenar();
    return r;
}

ExistenciasFecha existencias_sobre_cobertura(const FiltroExistencias& f, const CoberturaSaldos& cobertura) {
    olvidar_listas_escritas();
    ExistenciasFecha r;
    r.mysql_ = !conexion().es_sqlite();
    r.por_almacen_ = f.por_almacen;
    // (without any movement no figure has a row: nothing to read)
    if (cobertura.sin_movimientos) return r;
    auto fila = [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.fila(codigo, almacen); };
    // A few articles are reached through the articles' index, a bounded number in each statement;
    // a list that needs more than one statement is read as every line once, keeping theirs, but for
    // the stock alone on SQLite, read in parts where every sum is exact (below).
    constexpr qsizetype kTramo = kArticulosPorLista;
    QSet<QString> con_entrada;
    // The articles with a priced entering line on the date itself, in any warehouse (read once),
    // each key (clave_codigo_existencia) with a stored spelling.
    std::optional<QHash<QString, QString>> del_dia;
    const auto entradas_del_dia = [&]() -> const QHash<QString, QString>& {
        if (!del_dia) {
            del_dia.emplace();
            QVariantList v;
            Recordset rs;
            rs.abrir(consulta_entradas_del_dia(f.fecha, v), v);
            for (; !rs.eof(); rs.siguiente()) {
                const QString codigo = rs.texto(QStringLiteral("codigo"));
                del_dia->insert(clave_codigo_existencia(codigo), codigo);
            }
        }
        return *del_dia;
    };
    const auto sumar_lista = [&](const FiltroExistencias& g, const QStringList& articulos, const CoberturaSaldos* cob) {
        for (qsizetype i = 0; i < articulos.size(); i += kTramo) sumar_grupo(g, articulos.mid(i, kTramo), cob, fila, con_entrada);
    };
    // The stock alone of a longer list, on SQLite kTramo articles a statement, each article in one
    // of them, on MariaDB the whole list in one statement (its codes in one list), the
    // lines since the balances' cut reached through the articles' index: taken when every sum is
    // exact (then the figure and spelling of the read of every line) and every code read is one
    // asked (as the database compares codes), else nothing is kept. Codes that a server could take
    // for one another, which could fall in two parts, leave it to the read of every line.
    const auto sumar_por_partes = [&](const CoberturaSaldos* cob) {
        if (f.valor || f.costo || !f.existencia) return false;
        QStringList distintos;
        QSet<QString> vistos, pedidos;
        vistos.reserve(f.articulos.size());
        pedidos.reserve(f.articulos.size());
        for (const QString& a : f.articulos)
            if (!vistos.contains(a)) {
                vistos.insert(a);
                distintos << a;
                pedidos.insert(clave_codigo_existencia(a));
            }
        if (!claves_exactas_en_lista(distintos)) return false;
        bool exactas = true;
        if (r.mysql_)
            sumar_grupo(f, distintos, cob, fila, con_entrada, nullptr, &exactas, &pedidos);
        else
            for (qsizetype i = 0; exactas && i < distintos.size(); i += kTramo)
                sumar_grupo(f, distintos.mid(i, kTramo), cob, fila, con_entrada, nullptr, &exactas);
        for (size_t i = 0; exactas && i < r.filas_.size(); ++i) exactas = pedidos.contains(clave_codigo_existencia(r.filas_[i].codigo));
        if (exactas) return true;
        r.filas_.clear();
        r.indice_.clear();
        return false;
    };
    const auto sumar_todo = [&](const CoberturaSaldos* cob) {
        if (f.articulos.isEmpty() || f.articulos.size() > kTramo) {
            if (!f.articulos.isEmpty() && sumar_por_partes(cob)) return;
            // (the cost alone asks for the day's entries below: read with the costs)
            sumar_grupo(f, {}, cob, fila, con_entrada, nullptr, nullptr, nullptr, false, f.costo && !f.existencia && !del_dia ? &del_dia : nullptr);
            if (!f.articulos.isEmpty()) {
                QSet<QString> pedidos;
                for (const QString& a : f.articulos) pedidos.insert(clave_codigo_existencia(a));
                std::erase_if(r.filas_, [&](const ExistenciaFecha& e) { return !pedidos.contains(clave_codigo_existencia(e.codigo)); });
                r.indice_.clear();
                for (size_t i = 0; i < r.filas_.size(); ++i)
                    r.indice_.insert(clave_fila(r.filas_[i].codigo, r.filas_[i].almacen, f.por_almacen, r.mysql_), static_cast<qsizetype>(i));
            }
        } else {
            sumar_lista(f, f.articulos, cob);
        }
        // The cost without the stock: the cost routine is asked of an article without a priced
        // entry (below) only where the stock would have given it a row and a line of the date
        // brings it in at a price; those few articles get their stock rows here.
        if (f.costo && !f.existencia) {
            QSet<QString> pedidos;
            for (const QString& a : f.articulos) pedidos.insert(clave_codigo_existencia(a));
            QStringList sueltos;
            for (auto i = entradas_del_dia().cbegin(); i != entradas_del_dia().cend(); ++i)
                if (pedidos.isEmpty() || pedidos.contains(i.key())) sueltos << i.value();
            FiltroExistencias g = f;
            g.existencia = true;
            g.valor = g.costo = false;
            sumar_lista(g, sueltos, cob);
            for (ExistenciaFecha& e : r.filas_) e.existencia = 0;
        }
    };
    // Over the monthly balances when they can be used; read from the movements alone when a month of
    // them changed while being read.
    try {
        sumar_todo(cobertura.meses > 0 ? &cobertura : nullptr);
    } catch (const SaldosCambiados&) {
        // (a kept cover not confirmed yet: prepared again, and read again over it)
        if (comprobacion_cobertura != Comprobacion::Ninguna) throw CoberturaGuardadaCambiada{};
        r.filas_.clear();
        r.indice_.clear();
        con_entrada.clear();
        sumar_todo(nullptr);
    }
    // An article whose latest entry carries no average: its cost is rebuilt as the per-article
    // routine does. One without any priced entry up to the date gets that routine's figure for
    // the case without asking it: the price given (0), unless a line of the date itself, in any
    // warehouse, brings it in at a price.
    if (f.costo) {
        for (ExistenciaFecha& e : r.filas_) {
            if (e.costo_promedio != 0) continue;
            if (!con_entrada.contains(clave_fila(e.codigo, e.almacen, f.por_almacen, r.mysql_)) &&
                !entradas_del_dia().contains(clave_codigo_existencia(e.codigo)))
                continue;
            e.costo_promedio = calcular_costo_promedio_anterior(e.codigo, f.fecha, 0, 0, 0, false, e.almacen);
        }
    }
    r.ordenar();
    return r;
}

std::pair<ExistenciasFecha, ExistenciasFecha> existencias_y_valor_a_fechas(const FiltroExistencias& f, const QDate& cierre) {
    olvidar_listas_escritas();
    FiltroExistencias g = f;
    g.fecha = cierre;
    g.existencia = false;
    const auto por_separado = [&] { return std::pair{existencias_a_fecha(f), existencias_a_fecha(g)}; };
    if (!f.existencia || !f.valor || f.costo || !f.articulos.isEmpty()) return por_separado();
    // the balances are made ready once, up to the later date; the earlier date's months are those
    // of them before its own cut
    const CoberturaSaldos despues = preparar_saldos_inventario(cierre);
    const CoberturaSaldos antes = f.fecha <= cierre ? cobertura_anterior(despues, f.fecha) : preparar_saldos_inventario(f.fecha);
    if (antes.meses <= 0 || despues.meses <= 0 || antes.inicio != despues.inicio || despues.corte < antes.corte) return por_separado();
    std::pair<ExistenciasFecha, ExistenciasFecha> r;
    for (ExistenciasFecha* x : {&r.first, &r.second}) {
        x->mysql_ = !conexion().es_sqlite();
        x->por_almacen_ = f.por_almacen;
    }
    const ValorCierre valor_cierre{cierre, &despues, [&](const QString& codigo, int almacen) -> ExistenciaFecha& {
                                       return r.second.fila(codigo, almacen);
                                   }};
    QSet<QString> con_entrada;
    try {
        sumar_grupo(f, {}, &antes, [&](const QString& codigo, int almacen) -> ExistenciaFecha& { return r.first.fila(codigo, almacen); },
                    con_entrada, &valor_cierre);
    } catch (const SaldosCambiados&) {
        // a month changed while it was read: each date as it is asked alone
        return por_separado();
    }
    r.first.ordenar();
    r.second.ordenar();
    return r;
}

double existencia_articulo_a_fecha_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm,
                                               int mid_id_ubicacion, QString& mid_nro_lote, int mi_nro_op, int mi_id,
                                               const QString& columna_cantidad) {
    try {
        if (mid_nro_lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) mid_nro_lote.clear();
        Alcance a;
        a.base = base;
        a.con_almacen = false;
        return sumar_existencia(mid_cod_art, fecha, mi_cod_alm, mid_id_ubicacion, mid_nro_lote, mi_nro_op, mi_id, columna_cantidad, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double costo_promedio_anterior_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                           double existencia_previa, double precio, int mi_id, bool usar_precio_unitario,
                                           int mi_cod_alm) {
    return costo_anterior(base, mid_cod_art, fecha, existencia_previa, precio, mi_id, usar_precio_unitario, mi_cod_alm);
}

double sumar_movimientos_articulo_tipo_corporativo(const QString& base, const QString& mid_cod_art, const QString& condicion,
                                                   int signo, const QVariantList& valores) {
    return sumar_tipo(base, mid_cod_art, condicion, signo, valores);
}

double costo_promedio_articulo_corporativo(const QString& base, const QString& mid_cod_art) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT pro_costo FROM %1 WHERE codigo = ?").arg(tabla_base(base, QStringLiteral("articulos"))), {mid_cod_art});
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

QDate dia_de_movimiento_comparable(const QVariant& fecha) { return dia_comparable(fecha); }

bool cantidad_excede_existencia(double cantidad, double existencia) {
    return redondear(cantidad, 5) > redondear(existencia, 5);
}

namespace {

// The rows of lineas_contadas_de_articulos. `agrupadas` false reads a row per line and its header
// instead of a group per line (SQLite then reads the lines by the covering index of lines by
// article); nullopt then when a line comes twice in a part: it joined more than one header,
// warehouse or location, and its figure is the group's sum.
std::optional<std::vector<LineaContadaArticulo>> leer_lineas_contadas(const QStringList& codigos, const QDate& hasta, int desde,
                                                                     bool agrupadas) {
    std::vector<LineaContadaArticulo> filas;
    // (each article its own part, by its own index, at most 200 to a statement: SQLite takes no
    // more than 500 parts; grouped by line, each line a row of its own figure)
    QVariantList una;
    QVariantList articulo{QString()};
    if (desde > 0) articulo << desde;
    const QString figura = agrupadas ? QStringLiteral("SUM(e.mi_tipo_mov * d.mid_cantidad)") : QStringLiteral("e.mi_tipo_mov * d.mid_cantidad");
    const QString sql = consulta_existencia_agrupada(
        desde > 0 ? QStringLiteral("d.mid_cod_art = ? AND d.mid_id > ?") : QStringLiteral("d.mid_cod_art = ?"), articulo, hasta,
        QStringLiteral("d.mid_cod_art, d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_tipo_mov, e.mi_fecha, ") + figura +
            QStringLiteral(", d.mid_id_ubicacion, d.mid_cantidad, d.mid_precio, d.mid_precio_prom"),
        agrupadas ? QStringLiteral("d.mid_id") : QString(), una);
    QHash<QString, QDate> dias_de_textos;
    constexpr qsizetype kPorSentencia = 200;
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += kPorSentencia) {
        const QStringList parte = codigos.mid(inicio, kPorSentencia);
        QVariantList v;
        for (const QString& c : parte) {
            QVariantList w = una;
            w[0] = texto_sql(c);
            v += w;
        }
        Recordset rs;
        rs.abrir(consultas_unidas(sql.mid(QStringLiteral("SELECT ").size()), parte.size()), v);
        // (columns by position: n, code, line id, movement's number, warehouse and direction, date,
        // figure, location, quantity, price, average)
        std::vector<std::pair<int, LineaContadaArticulo>> leidas;
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant fecha = rs.campo(6);
            QDate dia;
            if (fecha.typeId() == QMetaType::QString) {
                auto i = dias_de_textos.constFind(fecha.toString());
                if (i == dias_de_textos.cend()) i = dias_de_textos.insert(fecha.toString(), dia_comparable(fecha));
                dia = *i;
            } else {
                dia = dia_comparable(fecha);
            }
            // (+ 0.0 for a line read alone: the figure a group of this one row sums, a zero
            // without its sign)
            const double figura_leida = agrupadas ? a_doble(rs.campo(7)) : a_doble(rs.campo(7)) + 0.0;
            leidas.push_back({a_entero(rs.campo(0)),
                              {a_texto(rs.campo(1)), a_entero(rs.campo(2)), {a_entero(rs.campo(3)), a_entero(rs.campo(4)), a_entero(rs.campo(5))},
                               dia, figura_leida, rs.campo(8), rs.campo(9), rs.campo(10), rs.campo(11)}});
        }
        std::stable_sort(leidas.begin(), leidas.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.mid_id < b.second.mid_id;
        });
        if (!agrupadas)
            for (size_t i = 1; i < leidas.size(); ++i)
                if (leidas[i].first == leidas[i - 1].first && leidas[i].second.mid_id == leidas[i - 1].second.mid_id) return std::nullopt;
        for (auto& [n, l] : leidas) filas.push_back(std::move(l));
    }
    return filas;
}

}  // namespace

std::vector<LineaContadaArticulo> lineas_contadas_de_articulos(const QStringList& codigos, const QDate& hasta, int desde) {
    return *leer_lineas_contadas(codigos, hasta, desde, true);
}

int ultimo_id_linea_movimiento() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(mid_id) FROM det_mov_inv"));
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos_en_dias(const QStringList& codigos, const QDate& hasta,
                                                                                 const QList<QDate>& dias, const QDate& desde) {
    std::vector<ExistenciaDiaArticulo> filas;
    if (codigos.isEmpty()) return filas;
    QVariantList valores;
    // (each day as a range of the movement's date, which the headers' index by date takes)
    QString condicion = QStringLiteral("d.mid_cod_art IN (") + marcas_de(codigos, valores) + QStringLiteral(") AND (e.mi_fecha >= ?");
    valores << desde;
    for (const QDate& dia : dias) {
        condicion += QStringLiteral(" OR (e.mi_fecha >= ? AND e.mi_fecha < ?)");
        valores << dia << dia.addDays(1);
    }
    condicion += QLatin1Char(')');
    QVariantList v;
    const QString sql = consulta_existencias_por_dia(condicion, valores, hasta, QStringLiteral("d.mid_cod_art, "), QStringLiteral("d.mid_cod_art, "), v);
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.texto(QStringLiteral("mid_cod_art")), dia_comparable(rs.campo(1)), a_doble(rs.campo(2)),
                         a_doble(rs.campo(3)) == 0 && a_doble(rs.campo(4)) < 1e13});
    return filas;
}


std::vector<LineaContadaArticulo> lineas_contadas_de_articulos_sin_agrupar(const QStringList& codigos, const QDate& hasta, int desde) {
    if (conexion().es_sqlite())
        if (std::optional<std::vector<LineaContadaArticulo>> filas = leer_lineas_contadas(codigos, hasta, desde, false)) return std::move(*filas);
    return lineas_contadas_de_articulos(codigos, hasta, desde);
}

}  // namespace morvel
