#include "reports/ventas/resumen_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/sql_comun.h"
#include "reports/hoja_tabla.h"

#include <QColor>
#include <QHash>
#include <QPalette>

#include <array>
#include <vector>

namespace morvel {

namespace {

struct Condicion {
    QString sql;
    QVariantList valores;
};

// The user and series conditions on the header `e`.
void usuario_serie(Condicion& q, const FiltrosResumenVentas& f, const QString& tipo) {
    if (!f.usuario_nombre.isEmpty() || !f.usuario_login.isEmpty()) {
        // the name or the login, whichever the document was stamped with
        q.sql += QStringLiteral(" AND e.usuario IN (?, ?)");
        q.valores << (f.usuario_nombre.isEmpty() ? f.usuario_login : f.usuario_nombre)
                  << (f.usuario_login.isEmpty() ? f.usuario_nombre : f.usuario_login);
    }
    if (!tipo.isEmpty()) {
        q.sql += QStringLiteral(" AND e.tipo_doc = ?");
        q.valores << tipo;
    }
}

// Documents of the period (by `fecha`) whose type takes payments or is fiscal, whatever their
// status (an annulled one counts 0 in the sums, see cifra_contada_sql).
Condicion universo(const FiltrosResumenVentas& f, const QString& fecha, const QString& tipo) {
    Condicion q;
    q.sql = QStringLiteral(" FROM encventa e JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (t.td_pago <> 0 OR t.td_fiscal <> 0)") +
            QStringLiteral(" AND e.%1 >= ? AND e.%1 < ?").arg(fecha);
    q.valores << f.desde << f.hasta.addDays(1);
    usuario_serie(q, f, tipo);
    return q;
}

// The documents issued in the period (`universo` by `fecha_emision`). SQLite's planner, without
// figures of the tables, reads every document of each type through the index by type: for a
// period of up to a quarter they are read here through the index by date, in the order of the
// table (the order the index by type gives within each type, in which the sums add them), and
// then joined to their type. A longer period reads much of the table either way, and sorting its
// documents back into table order would cost more than the reading by type.
Condicion emitidos(Conexion& c, const FiltrosResumenVentas& f) {
    if (!c.es_sqlite() || f.desde.daysTo(f.hasta) > 92) return universo(f, QStringLiteral("fecha_emision"), f.tipo_doc);
    Condicion q;
    q.sql = QStringLiteral(" FROM (SELECT e.tipo_doc, e.status, e.subtotal, e.texcenta, e.tiva, e.total, e.fecha_emision, e.fecha_vence "
                           "FROM encventa e WHERE e.fecha_emision >= ? AND e.fecha_emision < ?");
    q.valores << f.desde << f.hasta.addDays(1);
    usuario_serie(q, f, f.tipo_doc);
    q.sql += QStringLiteral(" ORDER BY e.rowid) e CROSS JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE (t.td_pago <> 0 OR t.td_fiscal <> 0)");
    return q;
}

QString condicion_modo(ModoRetencion m) {
    switch (m) {
    case ModoRetencion::Contado: return QStringLiteral(" AND e.fecha_emision = e.fecha_vence");
    case ModoRetencion::Credito: return QStringLiteral(" AND e.fecha_emision < e.fecha_vence");
    default: return {};
    }
}

// A document's figure as the sums count it: 0 when annulled, a credit note's negative.
QString cifra_contada(const QString& cifra) { return cifra_contada_sql(cifra, QStringLiteral("e.status"), QStringLiteral("t.td_nc")); }

// A withholding's amount per document and the decimals the server hands its sum at.
struct MontoRetencion {
    QString sql;
    int decimales;
};

double retencion(Conexion& c, const FiltrosResumenVentas& f, const QString& tipo, ModoRetencion modo, const MontoRetencion& monto,
                 const QString& fecha) {
    const Condicion q = universo(f, fecha, tipo);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT SUM(%1) AS r").arg(cifra_contada(monto.sql)) + q.sql + condicion_modo(modo),
             q.valores);
    return rs.eof() ? 0 : suma_de_columna(c, rs.campo(QStringLiteral("r")), monto.decimales);
}

// A document type as the database compares it: without case, on MariaDB without trailing blanks
// (the key under which the grouped reads keep each type's rows, looked up by the type's text).
QString clave_tipo(QString tipo, bool sqlite) {
    if (!sqlite)
        while (tipo.endsWith(QLatin1Char(' '))) tipo.chop(1);
    return tipo.toUpper();
}

// The withholdings of every type of the summary, whole and for cash and credit documents, in one
// grouped read per date column.
class Retenciones {
public:
    Retenciones(Conexion& c, const FiltrosResumenVentas& f, const MontoRetencion& monto, const QString& fecha) : sqlite_(c.es_sqlite()) {
        const Condicion q = universo(f, fecha, f.tipo_doc);
        const QString x = cifra_contada(monto.sql);
        const auto por_modo = [&](ModoRetencion m) {
            return QStringLiteral("SUM(CASE WHEN 1 = 1%1 THEN %2 END)").arg(condicion_modo(m), x);
        };
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT t.td_tipo AS td_tipo, SUM(%1) AS todos, %2 AS contado, %3 AS credito")
                         .arg(x, por_modo(ModoRetencion::Contado), por_modo(ModoRetencion::Credito)) +
                     q.sql + QStringLiteral(" GROUP BY t.td_tipo"),
                 q.valores);
        const auto suma = [&](const char* nombre) { return suma_de_columna(c, rs.campo(QLatin1String(nombre)), monto.decimales); };
        for (; !rs.eof(); rs.siguiente())
            sumas_.insert(clave(rs.texto(QStringLiteral("td_tipo"))), {suma("todos"), suma("contado"), suma("credito")});
    }
    double de(const QString& tipo, ModoRetencion m) const {
        const auto i = sumas_.constFind(clave(tipo));
        if (i == sumas_.cend()) return 0;
        return m == ModoRetencion::Contado ? i->contado : m == ModoRetencion::Credito ? i->credito : i->todos;
    }

private:
    struct Sumas {
        double todos = 0, contado = 0, credito = 0;
    };
    QString clave(const QString& tipo) const { return clave_tipo(tipo, sqlite_); }
    bool sqlite_;
    QHash<QString, Sumas> sumas_;
};

// IVA withheld at the quotient's nine decimals, ISLR at its columns' two.
const MontoRetencion kMontoRetIva{QStringLiteral("COALESCE(e.tiva, 0) * COALESCE(e.porc_ret_iva, 0) / 100"), 9};
const MontoRetencion kMontoRetIslr{QStringLiteral("(COALESCE(e.total_islr, 0) + COALESCE(e.total_islr2, 0))"), 2};

// The signed subtotal, IVA and total summed (as stotal, siva and gtotal); with `si`, of the
// documents that meet that condition only, each sum named with `sufijo` after it.
QString sumas(const QString& si = {}, const QString& sufijo = {}) {
    const auto suma = [&](const QString& cifra, const char* nombre) {
        const QString x = cifra_contada(cifra);
        return (si.isEmpty() ? QStringLiteral("SUM(%1)").arg(x) : QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(si, x)) +
               QStringLiteral(" AS ") + QLatin1String(nombre) + sufijo;
    };
    return QStringList{suma(QStringLiteral("(COALESCE(e.subtotal, 0) + COALESCE(e.texcenta, 0))"), "stotal"),
                       suma(QStringLiteral("COALESCE(e.tiva, 0)"), "siva"), suma(QStringLiteral("COALESCE(e.total, 0)"), "gtotal")}
        .join(QStringLiteral(", "));
}

// The cash rows (documents due on their date of issue) and the credit rows (due on another date)
// of every type of the summary, in one grouped read: the documents counted and their sums.
class VentasPorModo {
public:
    struct Fila {
        qint64 documentos = 0;
        double stotal = 0, siva = 0, gtotal = 0;
    };
    VentasPorModo(Conexion& c, const FiltrosResumenVentas& f) : sqlite_(c.es_sqlite()) {
        const Condicion q = emitidos(c, f);
        QString sql = QStringLiteral("SELECT t.td_tipo AS td_tipo");
        for (int m = 0; m < 2; ++m) {
            const QString si = m == 0 ? QStringLiteral("e.fecha_emision = e.fecha_vence") : QStringLiteral("e.fecha_emision <> e.fecha_vence");
            const QString sufijo = QString::number(m);
            sql += QStringLiteral(", SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS n%2, ").arg(si, sufijo) + sumas(si, sufijo);
        }
        Recordset rs;
        rs.abrir(c, sql + q.sql + QStringLiteral(" GROUP BY t.td_tipo"), q.valores);
        for (; !rs.eof(); rs.siguiente()) {
            std::array<Fila, 2>& filas = filas_[clave_tipo(rs.texto(QStringLiteral("td_tipo")), sqlite_)];
            for (int m = 0; m < 2; ++m) {
                const QString sufijo = QString::number(m);
                filas[size_t(m)] = {rs.entero(QStringLiteral("n") + sufijo), suma_de_columna(c, rs.campo(QStringLiteral("stotal") + sufijo)),
                                    suma_de_columna(c, rs.campo(QStringLiteral("siva") + sufijo)),
                                    suma_de_columna(c, rs.campo(QStringLiteral("gtotal") + sufijo))};
            }
        }
    }
    // the cash (`contado`) or the credit row of `tipo` (none counted when it has no documents)
    Fila de(const QString& tipo, bool contado) const {
        const auto i = filas_.constFind(clave_tipo(tipo, sqlite_));
        return i == filas_.cend() ? Fila{} : (*i)[contado ? 0 : 1];
    }

private:
    bool sqlite_;
    QHash<QString, std::array<Fila, 2>> filas_;
};

// The collections on the documents of every type of the summary issued in the period, whenever
// paid, summed by kind of movement in one grouped read: each type's kinds in their order.
class CobrosPorTipo {
public:
    struct Fila {
        QString movimiento;
        double total = 0, preferencial = 0, preferencial_positivo = 0;
    };
    CobrosPorTipo(Conexion& c, const FiltrosResumenVentas& f) : sqlite_(c.es_sqlite()) {
        const Condicion k = universo(f, QStringLiteral("fecha_emision"), f.tipo_doc);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT t.td_tipo AS td_tipo, m.tipo_mov AS tipo_mov, SUM(r.monto) AS total, SUM(r.preferencial) AS spre, "
                                "SUM(CASE WHEN r.preferencial > 0 THEN r.preferencial ELSE 0 END) AS trefe ") +
                     desde_cobros_documentos(c.es_sqlite()) + QStringLiteral(" WHERE ") + k.sql.mid(k.sql.indexOf(QStringLiteral("WHERE ")) + 6) +
                     QStringLiteral(" GROUP BY t.td_tipo, m.tipo_mov ORDER BY t.td_tipo, m.tipo_mov"),
                 k.valores);
        for (; !rs.eof(); rs.siguiente())
            filas_[clave_tipo(rs.texto(QStringLiteral("td_tipo")), sqlite_)].push_back(
                {rs.texto(QStringLiteral("tipo_mov")).trimmed(), rs.doble(QStringLiteral("total")),
                 suma_de_columna(c, rs.campo(QStringLiteral("spre"))), suma_de_columna(c, rs.campo(QStringLiteral("trefe")))});
    }
    std::vector<Fila> de(const QString& tipo) const { return filas_.value(clave_tipo(tipo, sqlite_)); }

private:
    bool sqlite_;
    QHash<QString, std::vector<Fila>> filas_;
};

class Escritor {
public:
    explicit Escritor(Hoja& h) : h_(h) {}

    void titulo_seccion(const QString& titulo, const QStringList& columnas) {
        h_.set_ancho_columna(2, 12);
        for (int c = 7; c <= 11; ++c) h_.set_ancho_columna(c, 11);
        h_.set_ancho_columna(12, 13);
        agregar_fila_hoja(h_);
        const int f = h_.filas();
        h_.escribir_texto(1, f, titulo);
        h_.unir(1, f, 5, 1);
        for (int i = 0; i < columnas.size() && i < 6; ++i) {
            if (columnas[i].isEmpty()) continue;
            h_.escribir_texto(7 + i, f, columnas[i]);
            h_.modificar_estilo(7 + i, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        }
        h_.modificar_estilo(Rango{1, f, 12, f}, [](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 10;
            e.color_fondo = QColor(227, 227, 227);
        });
    }

    void montos(const QString& titulo, double stotal, double siva, double gtotal, double ret_iva, double ret_islr, double total,
                bool negrita, const QString& etiqueta = {}) {
        agregar_fila_hoja(h_);
        const int f = h_.filas();
        h_.escribir_texto(2, f, titulo);
        h_.unir(2, f, 4, 1);
        if (stotal != 0) {
            if (etiqueta.isEmpty()) {
                escribir_monto(h_, 7, f, stotal);
            } else {
                h_.escribir_texto(7, f, QStringLiteral("Total ") + etiqueta + QLatin1Char(' ') + formatear_numero(stotal, empresa().formato_numero));
                h_.modificar_estilo(7, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            }
        }
        const double v[] = {siva, gtotal, ret_iva, ret_islr};
        for (int i = 0; i < 4; ++i)
            if (v[i] != 0) escribir_monto(h_, 8 + i, f, v[i]);
        escribir_monto(h_, 12, f, total != 0 ? total : gtotal - ret_iva - ret_islr);
        h_.modificar_estilo(Rango{1, f, 12, f}, [negrita](EstiloCelda& e) {
            e.tamano = 8;
            e.negrita = negrita;
        });
    }

    void vacias(int n) {
        for (int i = 0; i < n; ++i) agregar_fila_hoja(h_);
    }

private:
    Hoja& h_;
};

}  // namespace

double total_retIva(Conexion& c, const FiltrosResumenVentas& f, const QString& tipo, ModoRetencion modo) {
    return retencion(c, f, tipo, modo, kMontoRetIva, QStringLiteral("fecha_iva"));
}

double total_retIslr(Conexion& c, const FiltrosResumenVentas& f, const QString& tipo, ModoRetencion modo) {
    return retencion(c, f, tipo, modo, kMontoRetIslr, QStringLiteral("fecha_islr"));
}

QString desde_cobros_documentos(bool sqlite) {
    // SQLite's planner, without figures of the tables, would read every receipt line and look up
    // its document: CROSS JOIN keeps the tables in the order written
    if (sqlite)
        return QStringLiteral("FROM encventa e CROSS JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                              "CROSS JOIN ren_cxc r ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                              "CROSS JOIN enc_cxc m ON m.id_mov = r.id_mov");
    return QStringLiteral("FROM ren_cxc r JOIN enc_cxc m ON m.id_mov = r.id_mov JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                          "JOIN tipo_doc t ON t.td_tipo = e.tipo_doc");
}

QString texto_periodo_resumen(const QDate& desde, const QDate& hasta) {
    if (desde == hasta) return QStringLiteral("Al ") + fecha_hoja(desde);
    return QStringLiteral("Desde ") + fecha_hoja(desde) + QStringLiteral(" Al ") + fecha_hoja(hasta);
}

TotalesResumenVentas generar_resumen_ventas(Conexion& c, Hoja& h, const FiltrosResumenVentas& f) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 12);
    QString titulo = QStringLiteral("Resumen de Ventas período ") + fecha_hoja(f.desde) + QStringLiteral(" Al ") + fecha_hoja(f.hasta);
    if (!f.usuario_nombre.isEmpty() || !f.usuario_login.isEmpty())
        titulo += QStringLiteral(" Usuario :") + (f.usuario_nombre.isEmpty() ? f.usuario_login : f.usuario_nombre);
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
    TotalesResumenVentas t;
    Escritor w(h);
    const QString periodo = texto_periodo_resumen(f.desde, f.hasta);
    const QStringList columnas{QStringLiteral("Subtotal"), QStringLiteral("Iva"), QStringLiteral("Total"),
                               QStringLiteral("Ret. Iva"), QStringLiteral("Ret Islr"), QStringLiteral("Total General")};

    const Condicion q = emitidos(c, f);
    Recordset tipos;
    tipos.abrir(c, QStringLiteral("SELECT t.td_tipo AS td_tipo, t.td_desc AS td_desc, ") + sumas() + q.sql +
                       QStringLiteral(" GROUP BY t.td_tipo, t.td_desc ORDER BY t.td_tipo"),
                q.valores);
    const Retenciones ret_iva(c, f, kMontoRetIva, QStringLiteral("fecha_iva"));
    const Retenciones ret_islr(c, f, kMontoRetIslr, QStringLiteral("fecha_islr"));
    // the rows of each type read for every type at once: a read per type would go through the
    // type's documents of every date where the database has no figures of its tables to choose by
    const VentasPorModo por_modo(c, f);
    const CobrosPorTipo cobros(c, f);
    for (; !tipos.eof(); tipos.siguiente()) {
        const QString tipo = tipos.texto(QStringLiteral("td_tipo")).trimmed();
        const QString desc = tipos.texto(QStringLiteral("td_desc")).trimmed();
        w.titulo_seccion(tipo + QLatin1Char(' ') + desc, columnas);
        const double ri = ret_iva.de(tipo, ModoRetencion::Todos);
        const double rl = ret_islr.de(tipo, ModoRetencion::Todos);
        const double gtotal = suma_de_columna(c, tipos.campo(QStringLiteral("gtotal")));
        t.facturado += gtotal - ri - rl;
        w.montos(QStringLiteral("Resumen de Ventas ") + periodo, suma_de_columna(c, tipos.campo(QStringLiteral("stotal"))),
                 suma_de_columna(c, tipos.campo(QStringLiteral("siva"))), gtotal, ri, rl, 0, false);
        w.vacias(2);
        // the cash and the credit rows
        for (const bool contado : {true, false}) {
            const VentasPorModo::Fila v = por_modo.de(tipo, contado);
            if (v.documentos == 0) continue;
            const ModoRetencion m = contado ? ModoRetencion::Contado : ModoRetencion::Credito;
            w.montos((contado ? QStringLiteral("Total de Ventas a Contado ") : QStringLiteral("Total de Ventas a Crédito ")) + periodo,
                     v.stotal, v.siva, v.gtotal, ret_iva.de(tipo, m), ret_islr.de(tipo, m), 0, false);
        }
        w.vacias(1);
        w.titulo_seccion(QStringLiteral("Resumen de Cobros ") + tipo + QLatin1Char(' ') + desc,
                         {QString(), QString(), QString(), QString(), QString(), QStringLiteral("Total")});
        // collections on the documents of the type issued in the period, whenever paid
        for (const CobrosPorTipo::Fila& k : cobros.de(tipo)) {
            t.cobrado += k.total;
            w.montos(QStringLiteral("Total de Cobros ") + k.movimiento + QLatin1Char(' ') + periodo, k.preferencial > 0 ? k.preferencial_positivo : 0,
                     0, 0, 0, 0, k.total, false, k.movimiento);
        }
        w.montos(QStringLiteral("Total Cobrado en el Período"), 0, 0, 0, 0, 0, t.cobrado, true);
    }
    w.montos(QStringLiteral("Total Facturado en el Período "), 0, 0, 0, 0, 0, t.facturado, true);
    w.montos(QStringLiteral("Diferencia entre lo Facturado y lo Cobrado"), 0, 0, 0, 0, 0, t.facturado - t.cobrado, true);
    w.vacias(2);
    return t;
}

}  // namespace morvel
