#include "reports/inventario/romana.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/ui/interfaz.h"
#include "reports/hoja_tabla.h"

#include <QColor>

namespace morvel {

QString consulta_detalle_romana(Conexion& c, const QString& idemov, const QString& codprov, const QString& tipodoc,
                                const QString& nrocompra, QVariantList& valores) {
    // The lines of the movement and those of the lines of the purchase it produced, each once:
    // two equal weighings are two lines.
    QString sql = QStringLiteral("SELECT d.codartmov, d.desartmov, d.promedio, d.cantidad, d.kilo, p.pre_des FROM "
                                 "movimientos_romana_detalle d INNER JOIN presentacion p ON p.pre_id = d.id_pre WHERE d.idmovr IN (?");
    valores << idemov;
    QStringList ids;
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_renglon FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {tipodoc, nrocompra, codprov});
        for (; !rs.eof(); rs.siguiente()) ids << rs.texto(QStringLiteral("id_renglon"));
    } catch (const ErrorBD&) {
        ids.clear();  // the movement's own lines alone
    }
    for (const QString& id : ids) {
        sql += QStringLiteral(", ?");
        valores << id;
    }
    return sql + QLatin1Char(')');
}

namespace {

struct Movimiento {
    QString idemov, rif, nombre, documento, tipodoc, nrocompra, codprov;
    QDate fecha;
    bool entrada = false;
    double cantidad = 0;  // signed
};

std::vector<Movimiento> movimientos(Conexion& c, const FiltrosRomana& f) {
    QString sql = QStringLiteral("SELECT idemov, rifclimov, nomclimov, fecmov, tipodoc, nrocompra, nroventa, codprov, cantidad "
                                 "FROM movimiento_romana WHERE procesado = 1 AND fecmov >= ? AND fecmov < ?");
    if (f.movimiento == 1) sql += QStringLiteral(" AND nrocompra IS NOT NULL");
    if (f.movimiento == 2) sql += QStringLiteral(" AND nrocompra IS NULL");
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY fechormov"), {f.desde, f.hasta.addDays(1)});
    std::vector<Movimiento> r;
    for (; !rs.eof(); rs.siguiente()) {
        Movimiento m;
        m.idemov = rs.texto(QStringLiteral("idemov"));
        m.rif = rs.texto(QStringLiteral("rifclimov"));
        m.nombre = rs.texto(QStringLiteral("nomclimov"));
        m.fecha = rs.fecha(QStringLiteral("fecmov"));
        m.tipodoc = rs.texto(QStringLiteral("tipodoc")).trimmed();
        m.nrocompra = rs.texto(QStringLiteral("nrocompra")).trimmed();
        m.codprov = rs.texto(QStringLiteral("codprov")).trimmed();
        m.entrada = !rs.nulo(QStringLiteral("nrocompra"));
        m.documento = rs.texto(QStringLiteral("tipodoc")) + m.nrocompra + rs.texto(QStringLiteral("nroventa")).trimmed();
        m.cantidad = (m.entrada ? 1 : -1) * rs.doble(QStringLiteral("cantidad"));
        r.push_back(m);
    }
    return r;
}

void negrita_fila(Hoja& h, int fila, bool gris) {
    for (int col = 1; col <= 6; ++col)
        h.modificar_estilo(col, fila, [gris](EstiloCelda& e) {
            e.negrita = true;
            if (gris) e.color_fondo = QColor(227, 227, 227);  // the system's 3-D light colour
        });
}

// A header row: the six widths, and its figure columns (from `primera_cifra` to `ultima_cifra`)
// to the right.
void titulos(Hoja& h, int fila, const QStringList& t, int primera_cifra, int ultima_cifra) {
    const double anchos[] = {10, 40, 10, 12, 10, 10};
    for (int col = 1; col <= 6; ++col) {
        h.escribir_texto(col, fila, t.value(col - 1));
        h.set_ancho_columna(col, anchos[col - 1]);
        if (col >= primera_cifra && col <= ultima_cifra)
            h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    }
    negrita_fila(h, fila, true);
}

int nueva(Hoja& h) {
    agregar_fila_hoja(h);
    return h.filas();
}

}  // namespace

TotalesRomana generar_reporte_romana(Conexion& c, Hoja& h, const FiltrosRomana& f, const std::function<bool()>& avanzar) {
    const QString rango = f.texto_movimiento + QStringLiteral(" desde ") + fecha_hoja(f.desde) + QStringLiteral(" al ") + fecha_hoja(f.hasta);
    dimensionar_hoja_reporte(h, 0, 6);
    dimensionar_hoja_reporte(h, 5, 6);
    preparar_encabezado_reporte(h, (f.resumido ? QStringLiteral("Reporte Resumen Romana ") : QStringLiteral("Reporte Detallado Romana ")) + rango,
                                1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, 6);
    TotalesRomana t;
    const std::vector<Movimiento> ms = movimientos(c, f);
    if (f.resumido) {
        titulos(h, nueva(h), {QStringLiteral("Rif"), QStringLiteral("Nombre"), QStringLiteral("Fecha"), QStringLiteral("Documento"),
                              QStringLiteral("Movimiento"), QStringLiteral("Cantidad")},
                6, 6);
        h.modificar_estilo(6, h.filas(), [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        for (const Movimiento& m : ms) {
            const int r = nueva(h);
            h.escribir_texto(1, r, m.rif);
            h.escribir_texto(2, r, m.nombre);
            h.escribir_texto(3, r, fecha_hoja(m.fecha));
            h.escribir_texto(4, r, m.documento);
            h.escribir_texto(5, r, m.entrada ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
            escribir_monto(h, 6, r, m.cantidad);
            (m.cantidad >= 0 ? t.entradas : t.salidas) += m.cantidad;
            ++t.movimientos;
            if (avanzar && !avanzar()) return t;
        }
        auto total = [&](const QString& texto, double v) {
            const int r = nueva(h);
            h.escribir_texto(5, r, texto);
            escribir_monto(h, 6, r, v);
            negrita_fila(h, r, false);
        };
        if (t.entradas > 0) total(QStringLiteral("Total Entradas"), t.entradas);
        if (t.salidas < 0) total(QStringLiteral("Total Salidas"), t.salidas);
        return t;
    }
    h.set_ancho_columna(1, 10);
    for (const Movimiento& m : ms) {
        double kilos = 0;
        const QString filas[4][2] = {{QStringLiteral("Entidad"), m.rif + QLatin1Char(' ') + m.nombre},
                                     {QStringLiteral("Fecha"), fecha_hoja(m.fecha)},
                                     {QStringLiteral("Movimiento"), (m.entrada ? QStringLiteral("Entrada") : QStringLiteral("Salida")) +
                                                                        QStringLiteral("  ") + m.documento},
                                     {QStringLiteral("Total KG"), formatear_numero(m.cantidad, empresa().formato_numero)}};
        for (const auto& par : filas) {
            const int r = nueva(h);
            escribir_texto_negrita(h, 1, r, par[0]);
            h.escribir_texto(2, r, par[1]);
        }
        titulos(h, nueva(h), {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Promedio"), QStringLiteral("Cantidad"),
                              QStringLiteral("Total KG"), QStringLiteral("Presentación")},
                3, 5);
        auto linea = [&](const QString& cod, const QString& des, double prom, double cant, double kg, const QString& pre) {
            const int r = nueva(h);
            h.escribir_texto(1, r, cod);
            h.escribir_texto(2, r, des);
            escribir_monto(h, 3, r, prom);
            escribir_monto(h, 4, r, cant);
            escribir_monto(h, 5, r, kg);
            h.escribir_texto(6, r, pre);
            if (kg >= 0)
                kilos += kg;
            else
                t.salidas += kg;
        };
        // An error reading the lines (the detail table lies outside the program and may be
        // missing) is said for the movement, which then lists no lines; the build goes on.
        try {
            int lineas = 0;
            QVariantList v;
            const QString sql = consulta_detalle_romana(c, m.idemov, m.codprov, m.tipodoc, m.nrocompra, v);
            Recordset rs;
            rs.abrir(c, sql, v);
            for (; !rs.eof(); rs.siguiente(), ++lineas)
                linea(rs.texto(QStringLiteral("codartmov")), rs.texto(QStringLiteral("desartmov")), rs.doble(QStringLiteral("promedio")),
                      rs.doble(QStringLiteral("cantidad")), rs.doble(QStringLiteral("kilo")), rs.texto(QStringLiteral("pre_des")));
            if (lineas == 0) {
                Recordset propias;
                propias.abrir(c,
                              QStringLiteral("SELECT m.codartmov, m.desartmov, m.cantidad, p.pre_des FROM movimiento_romana m INNER JOIN "
                                             "articulos a ON a.codigo = m.codartmov LEFT JOIN presentacion p ON p.pre_id = a.cod_pre "
                                             "WHERE m.idemov = ?"),
                              {m.idemov});
                for (; !propias.eof(); propias.siguiente())
                    linea(propias.texto(QStringLiteral("codartmov")), propias.texto(QStringLiteral("desartmov")), 0,
                          propias.doble(QStringLiteral("cantidad")), propias.doble(QStringLiteral("cantidad")),
                          propias.texto(QStringLiteral("pre_des")));
            }
        } catch (const ErrorBD& e) {
            t.sin_detalle = true;
            mostrar_advertencia(QString(), e.mensaje());
        }
        if (kilos > 0) {
            const int r = nueva(h);
            h.escribir_texto(4, r, QStringLiteral("Total Kg"));
            h.modificar_estilo(4, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            escribir_monto(h, 5, r, kilos);
            negrita_fila(h, r, false);
        }
        t.entradas += kilos;
        nueva(h);
        ++t.movimientos;
        if (avanzar && !avanzar()) return t;
    }
    return t;
}

}  // namespace morvel
