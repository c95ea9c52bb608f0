#include "assets/reporte_activos.h"

#include "core/db/suma_columna.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QColor>
#include <QHash>
#include <QVariantList>

#include <cmath>
#include <vector>

namespace morvel {

namespace {

const QColor kClaro3D(227, 227, 227);

struct Cifras {
    double total = 0, depreciado = 0, pendiente = 0;
    void sumar(const Cifras& o) {
        total += o.total;
        depreciado += o.depreciado;
        pendiente += o.pendiente;
    }
};

// The instalments of the assets joined to their asset by its key (the "FROM" part, before a
// WHERE): on SQLite the assets lead, by their key, each asset's instalments read by its code, so
// the rows come by asset without a sort. With `por_codigo_y_fecha` (a read ordered by the
// instalments' group, code and date) on MariaDB the instalments lead, by their key, which gives
// them in that order, where led by the assets they were sorted again.
QString cuotas_de_activos(const Conexion& c, bool por_codigo_y_fecha = false) {
    if (por_codigo_y_fecha && !c.es_sqlite())
        return QStringLiteral("activo_fijo_dep d STRAIGHT_JOIN activo_fijo a ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art");
    return QStringLiteral("activo_fijo a ") + QLatin1String(c.es_sqlite() ? "CROSS JOIN" : "INNER JOIN") +
           QStringLiteral(" activo_fijo_dep d ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art");
}

struct Grupo {
    int id = 0;
    QString descripcion;
};
struct Activo {
    QString codigo, descripcion, periodo;
    QDate fecha;
};

std::vector<Grupo> leer_grupos(Conexion& c, int grupo) {
    std::vector<Grupo> r;
    Recordset rs;
    if (grupo < 0)
        rs.abrir(c, QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo"));
    else
        rs.abrir(c, QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo WHERE act_id = ?"), {grupo});
    for (; !rs.eof(); rs.siguiente()) r.push_back({rs.entero(QStringLiteral("act_id")), rs.texto(QStringLiteral("act_Des"))});
    return r;
}

// The conditions on an asset's group (when `grupo` is not negative) and code (when not empty),
// its columns named after `alias`, and their values.
void del_grupo_y_activo(int grupo, const QString& codigo, const QString& alias, QString& sql, QVariantList& v) {
    if (grupo >= 0) {
        sql += QStringLiteral(" AND ") + alias + QStringLiteral("af_gaf = ?");
        v << grupo;
    }
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND ") + alias + QStringLiteral("af_art = ?");
        v << codigo;
    }
}

// The assets of every group (of one group when `grupo` is not negative) in one read, each group's
// by their key (group and code), as a group's own read by that key gives them.
QHash<int, std::vector<Activo>> leer_activos_grupos(Conexion& c, int grupo, const QString& codigo) {
    QHash<int, std::vector<Activo>> r;
    QString sql = QStringLiteral("SELECT af_gaf, af_art, af_des, af_periodo, af_fecha FROM activo_fijo WHERE 1 = 1");
    QVariantList v;
    del_grupo_y_activo(grupo, codigo, QString(), sql, v);
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY af_gaf, af_art"), v);
    // the columns by their place: af_gaf, af_art, af_des, af_periodo, af_fecha
    for (; !rs.eof(); rs.siguiente())
        r[a_entero(rs.campo(0))].push_back({a_texto(rs.campo(1)), a_texto(rs.campo(2)), a_texto(rs.campo(3)), a_fecha(rs.campo(4))});
    return r;
}

// The period conditions on afd_fecha and their values.
void periodo(const FiltroReporteActivos& f, QString& sql, QVariantList& v) {
    if (f.desde) {
        sql += QStringLiteral(" AND afd_fecha >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        sql += QStringLiteral(" AND afd_fecha < ?");
        v << f.hasta->addDays(1);
    }
}

QString formato_decimales(int d) {
    return d > 0 ? QStringLiteral("#,##0.") + QString(d, QLatin1Char('0')) : QStringLiteral("#,##0");
}

// The reports give thousands of cells the same change: each is worked out once per style.
void numero(Hoja& h, int col, int fila, double x, int decimales) {
    static const char etiqueta = 0;
    h.escribir_numero(col, fila, x);
    h.modificar_estilo(col, fila, &etiqueta, quint64(quint32(decimales)), [&](EstiloCelda& e) { e.formato = formato_decimales(decimales); });
}

void a_la_derecha(Hoja& h, int col, int fila) {
    static const char etiqueta = 0;
    h.modificar_estilo(col, fila, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void subir_filas(Hoja& h, int fila) {
    if (h.filas() < fila) h.set_filas(fila);
}

void preparar(Hoja& h, const FiltroReporteActivos& f, int columnas, const std::vector<double>& anchos) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, columnas);
    for (int i = 0; i < int(anchos.size()); ++i) h.set_ancho_columna(i + 1, anchos[size_t(i)]);
    preparar_encabezado_reporte(h, f.titulo, 1, false, 0, 0, 0, 0, false, f.decimales);
}

// A heading row: the text spread over every column, bold, on the light colour, framed.
void titulo_grupo(Hoja& h, int fila, const QString& texto) {
    subir_filas(h, fila);
    h.escribir_texto(1, fila, texto);
    h.unir(1, fila, h.columnas(), 1);
    h.modificar_estilo(Rango{1, fila, h.columnas(), fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kClaro3D;
    });
    h.set_bordes(Rango{1, fila, h.columnas(), fila}, EstiloBorde::Fino, true, QColor(Qt::black));
}

void celda_clara(Hoja& h, int col, int fila) {
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kClaro3D;
    });
    h.set_bordes(Rango{col, fila, col, fila}, EstiloBorde::Fino, true, QColor(Qt::white));
}

// "Total ", "Depreciado ", "Pendiente" from `fila` on; returns the row after the block.
int bloque_totales(Hoja& h, int fila, const Cifras& x, int decimales) {
    const QString etiquetas[] = {QStringLiteral("Total "), QStringLiteral("Depreciado "), QStringLiteral("Pendiente")};
    const double valores[] = {x.total, x.depreciado, x.pendiente};
    for (int i = 0; i < 3; ++i) {
        subir_filas(h, fila + i);
        h.escribir_texto(3, fila + i, etiquetas[i]);
        numero(h, 4, fila + i, valores[i], decimales);
        celda_clara(h, 3, fila + i);
        celda_clara(h, 4, fila + i);
    }
    return fila + 3;
}

int resumen(Hoja& h, int fila, const QString& nombre, const Cifras& x, int decimales) {
    subir_filas(h, fila);
    h.escribir_texto(2, fila, QStringLiteral("RESUMEN ") + nombre);
    h.unir(2, fila, 4, 1);
    h.modificar_estilo(Rango{2, fila, 5, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kClaro3D;
    });
    bloque_totales(h, fila + 1, x, decimales);
    return fila + 6;
}


}  // namespace

QString titulo_reporte_activos(const std::optional<QDate>& desde, const std::optional<QDate>& hasta, const QDate& hoy) {
    if (desde && hasta) return QStringLiteral("ACTIVOS FIJOS DESDE ") + fecha_dma(*desde) + QStringLiteral(" AL ") + fecha_dma(*hasta);
    if (desde) return QStringLiteral("ACTIVOS FIJOS DESDE ") + fecha_dma(*desde);
    return QStringLiteral("ACTIVOS FIJOS AL ") + fecha_dma(hasta ? *hasta : hoy);
}

QString normalizar_decimales(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok) return QStringLiteral("2");
    if (std::abs(x) > 10) return QStringLiteral("10");
    if (x < 0) return texto.trimmed().mid(1);  // the sign dropped, the number as typed
    return texto.trimmed();
}

void generar_reporte_activos_detallado(Conexion& c, Hoja& h, const FiltroReporteActivos& f) {
    preparar(h, f, 7, {8, 8, 13.375, 13.475, 17, 8, 8});
    Cifras general;
    int fila = 6;
    const std::vector<Grupo> grupos = leer_grupos(c, f.grupo);
    // The instalments of every asset of the listed groups in one read, each asset's by date:
    // joined by the asset's key, the rows an asset's own read would find.
    struct Cuota {
        QDate fecha;
        double monto;
        QVariant asiento;
    };
    QHash<int, QHash<QString, std::vector<Cuota>>> cuotas;
    QHash<int, std::vector<Activo>> activos;
    if (!grupos.empty()) {
        // on MariaDB the dates and amounts come as the server's text: the same values, without
        // the driver's conversion of each one
        const bool texto = !c.es_sqlite();
        QString sql = QStringLiteral("SELECT a.af_gaf, a.af_art, %1, %2, nro_asi FROM %3 WHERE 1 = 1")
                          .arg(columna_leida(QStringLiteral("d.afd_fecha"), QStringLiteral("afd_fecha"), texto),
                               columna_leida(QStringLiteral("d.afd_monto"), QStringLiteral("afd_monto"), texto), cuotas_de_activos(c, true));
        QVariantList v;
        del_grupo_y_activo(f.grupo, f.activo, QStringLiteral("a."), sql, v);
        periodo(f, sql, v);
        Recordset rs;
        // (ordered by the instalments' key, whose index gives them so: an asset's group and code
        // and its instalments' are one for the join, and an asset has one instalment a day; on
        // SQLite the assets lead, by their key, and each one's instalments come by date from that
        // index, where led by the instalments each row looked its asset up)
        rs.abrir(c, sql + (c.es_sqlite() ? QStringLiteral(" ORDER BY a.af_gaf, a.af_art, d.afd_fecha")
                                         : QStringLiteral(" ORDER BY d.afd_gaf, d.afd_art, d.afd_fecha")),
                 v);
        // (an asset's rows come together: its list is looked up when the group or code changes)
        int grupo = 0;
        QString codigo;
        std::vector<Cuota>* de = nullptr;
        for (; !rs.eof(); rs.siguiente()) {
            const int g = a_entero(rs.campo(0));
            QString k = a_texto(rs.campo(1));
            if (!de || g != grupo || k != codigo) {
                de = &cuotas[g][k];
                grupo = g;
                codigo = std::move(k);
            }
            de->push_back({a_fecha(rs.campo(2)), a_doble(rs.campo(3)), rs.campo(4)});
        }
        activos = leer_activos_grupos(c, f.grupo, f.activo);
    }
    for (const Grupo& g : grupos) {
        Cifras grupo;
        titulo_grupo(h, fila, QString::number(g.id) + QLatin1Char(' ') + g.descripcion);
        fila += 2;
        const std::vector<Cuota> ninguna;
        const QHash<QString, std::vector<Cuota>> de_grupo = cuotas.value(g.id);
        for (const Activo& a : activos.value(g.id)) {
            const int primera = fila;
            titulo_grupo(h, fila, (QString(10, QLatin1Char(' ')) + a.codigo + QLatin1Char(' ') + a.descripcion + QLatin1Char(' ') +
                                   a.periodo + QLatin1Char(' ') + fecha_dma(a.fecha))
                                      .toUpper());
            fila += 2;
            Cifras activo;
            bool encabezado = false;
            const auto de = de_grupo.constFind(a.codigo);
            for (const Cuota& cuota : de == de_grupo.cend() ? ninguna : *de) {
                if (!encabezado) {
                    subir_filas(h, fila);
                    h.escribir_texto(3, fila, QStringLiteral("Fecha"));
                    h.escribir_texto(4, fila, QStringLiteral("Monto"));
                    h.escribir_texto(5, fila, QStringLiteral("Comprobante"));
                    for (int col = 3; col <= 5; ++col) celda_clara(h, col, fila);
                    h.modificar_estilo(Rango{4, fila, 5, fila}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
                    ++fila;
                    encabezado = true;
                }
                const double monto = cuota.monto;
                const QVariant& asiento = cuota.asiento;
                // depreciated: nro_asi holds anything (an entry number, the marker, even an empty
                // text or the text "NULL"); pending: it is null
                activo.total += monto;
                (asiento.isNull() ? activo.pendiente : activo.depreciado) += monto;
                if (f.solo_depreciado && (asiento.isNull() || asiento.toString().trimmed().isEmpty())) continue;
                subir_filas(h, fila);
                h.escribir_fecha(3, fila, cuota.fecha);
                numero(h, 4, fila, monto, f.decimales);
                h.escribir_texto(5, fila, asiento.toString());
                a_la_derecha(h, 5, fila);
                ++fila;
            }
            if (f.todos || activo.total != 0 || activo.depreciado != 0 || activo.pendiente != 0) {
                fila = bloque_totales(h, fila, activo, f.decimales);
                grupo.sumar(activo);
                general.sumar(activo);
            } else {
                // Taken out: the next asset takes its rows.
                h.set_filas(primera - 1);
                fila = primera - 1;
            }
            fila += 1;
        }
        fila += 1;
        fila = resumen(h, fila, g.descripcion, grupo, f.decimales);
    }
    if (f.grupo < 0) resumen(h, fila, QStringLiteral("GENERAL"), general, f.decimales);
    bloquear_hoja_reporte(h);
}

void generar_reporte_activos_resumido(Conexion& c, Hoja& h, const FiltroReporteActivos& f) {
    preparar(h, f, 9, {8, 25, 9, 10, 6, 9, 11, 9, 11});
    // The depreciated and pending ranges of an asset's instalments.
    QString dep, pen;
    QVariantList vdep, vpen;
    if (f.contabilizado) {
        periodo(f, dep, vdep);
        periodo(f, pen, vpen);
        dep += QStringLiteral(" AND nro_asi IS NOT NULL AND nro_asi <> 'NULL'");
        pen += QStringLiteral(" AND (nro_asi IS NULL OR nro_asi = 'NULL')");
    } else if (f.desde && f.hasta) {
        dep = QStringLiteral(" AND afd_fecha >= ? AND afd_fecha < ?");
        vdep = {*f.desde, f.hasta->addDays(1)};
        pen = QStringLiteral(" AND afd_fecha >= ?");
        vpen = {f.hasta->addDays(1)};
    } else if (f.desde || f.hasta) {
        const QDate corte = (f.hasta ? *f.hasta : *f.desde).addDays(1);
        dep = QStringLiteral(" AND afd_fecha < ?");
        vdep = {corte};
        pen = QStringLiteral(" AND afd_fecha >= ?");
        vpen = {corte};
    }
    // Every asset's figures of the listed groups in one grouped read: the instalments of each
    // asset joined by the asset's key, as many as an asset's own filtered reads would find. The
    // assets lead, by their key, each one's instalments looked up by its group and code through
    // the same index whichever groups the read covers, so each asset's sums add its instalments in
    // the order a read of its group alone adds them, and the rows come grouped without a sort.
    const auto cuenta = [](const QString& condicion) {
        return condicion.isEmpty() ? QStringLiteral("COUNT(d.afd_fecha)")
                                   : QStringLiteral("COUNT(CASE WHEN 1 = 1") + condicion + QStringLiteral(" THEN 1 END)");
    };
    const auto suma = [](const QString& condicion) {
        return condicion.isEmpty() ? QStringLiteral("SUM(d.afd_monto)")
                                   : QStringLiteral("SUM(CASE WHEN 1 = 1") + condicion + QStringLiteral(" THEN d.afd_monto END)");
    };
    struct Totales {
        double meses_dep = 0, meses_pen = 0, costo = 0, tot_dep = 0, tot_pen = 0;
    };
    const auto leer_totales = [&] {
        QString sql = QStringLiteral("SELECT a.af_gaf, a.af_art, ") + cuenta(dep) + QStringLiteral(", ") + cuenta(pen) +
                      QStringLiteral(", SUM(d.afd_monto), ") + suma(dep) + QStringLiteral(", ") + suma(pen) + QStringLiteral(" FROM ") +
                      cuotas_de_activos(c) + QStringLiteral(" WHERE 1 = 1");
        QVariantList v = vdep + vpen + vdep + vpen;
        del_grupo_y_activo(f.grupo, f.activo, QStringLiteral("a."), sql, v);
        QHash<int, QHash<QString, Totales>> r;
        Recordset rs;
        rs.abrir(c, sql + QStringLiteral(" GROUP BY a.af_gaf, a.af_art"), v);
        // the columns by their place: group, code, the two counts, the cost, the two sums (Null: 0),
        // the sums at the instalments' five decimals
        const auto cifra = [&](int i) { return suma_de_columna(c, rs.campo(i)); };
        for (; !rs.eof(); rs.siguiente())
            r[a_entero(rs.campo(0))].insert(a_texto(rs.campo(1)), Totales{cifra(2), cifra(3), cifra(4), cifra(5), cifra(6)});
        return r;
    };
    auto fila_total = [&](int fila, const QString& etiqueta, const Cifras& x) {
        subir_filas(h, fila);
        h.escribir_texto(1, fila, etiqueta);
        h.unir(1, fila, 3, 1);
        a_la_derecha(h, 1, fila);
        numero(h, 4, fila, x.total, f.decimales);
        h.escribir_texto(6, fila, QStringLiteral("Depreciado"));
        numero(h, 7, fila, x.depreciado, f.decimales);
        h.escribir_texto(8, fila, QStringLiteral("Pendiente"));
        numero(h, 9, fila, x.pendiente, f.decimales);
        h.modificar_estilo(Rango{1, fila, 9, fila}, [](EstiloCelda& e) { e.negrita = true; });
    };
    Cifras general;
    int fila = 6;
    const std::vector<Grupo> grupos = leer_grupos(c, f.grupo);
    const QHash<int, std::vector<Activo>> activos = grupos.empty() ? QHash<int, std::vector<Activo>>() : leer_activos_grupos(c, f.grupo, f.activo);
    const QHash<int, QHash<QString, Totales>> totales_grupos = grupos.empty() ? QHash<int, QHash<QString, Totales>>() : leer_totales();
    for (const Grupo& g : grupos) {
        Cifras grupo;
        titulo_grupo(h, fila, QString::number(g.id) + QLatin1Char(' ') + g.descripcion);
        fila += 2;
        subir_filas(h, fila);
        const char* const cabeceras[] = {"Código",     "Descripción", "Fecha Adqui.", "Costo",    "Período",
                                         "Meses Dep.", "Tot. Dep.",   "Meses Pen.",   "Tot. Pen."};
        for (int col = 1; col <= 9; ++col) h.escribir_texto(col, fila, QString::fromUtf8(cabeceras[col - 1]));
        h.modificar_estilo(Rango{1, fila, 9, fila}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kClaro3D;
        });
        for (int col : {4, 6, 7, 8, 9}) a_la_derecha(h, col, fila);
        h.set_bordes(Rango{1, fila, 9, fila}, EstiloBorde::Fino, false, QColor(Qt::black));
        const QHash<QString, Totales> totales = totales_grupos.value(g.id);
        for (const Activo& a : activos.value(g.id)) {
            const Totales t = totales.value(a.codigo);
            const double meses_dep = t.meses_dep, meses_pen = t.meses_pen, costo = t.costo, tot_dep = t.tot_dep, tot_pen = t.tot_pen;
            grupo.depreciado += tot_dep;
            general.depreciado += tot_dep;
            grupo.pendiente += tot_pen;
            general.pendiente += tot_pen;
            if (!f.todos && meses_dep == 0 && meses_pen == 0 && costo == 0 && tot_dep == 0 && tot_pen == 0) continue;
            ++fila;
            subir_filas(h, fila);
            h.escribir_texto(1, fila, a.codigo);
            h.escribir_texto(2, fila, a.descripcion);
            h.escribir_texto(3, fila, fecha_dma(a.fecha));
            numero(h, 4, fila, costo, f.decimales);
            h.escribir_texto(5, fila, a.periodo);
            numero(h, 6, fila, meses_dep, f.decimales);
            numero(h, 7, fila, tot_dep, f.decimales);
            numero(h, 8, fila, meses_pen, f.decimales);
            numero(h, 9, fila, tot_pen, f.decimales);
            grupo.total += costo;
            general.total += costo;
        }
        ++fila;
        fila_total(fila, QStringLiteral("TOTAL ") + g.descripcion, grupo);
        fila += 2;
    }
    fila_total(fila, QStringLiteral("TOTAL GENERAL"), general);
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
