#include "reports/inventario/libro_inventario.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "inventory/existencia_fecha.h"

#include <QColor>

#include <cmath>
#include <stdexcept>

namespace morvel {

void periodo_libro_inventario(const FiltrosLibroInventario& f, QDate& desde, QDate& hasta) {
    if (f.mes < 0 || f.mes > 12) throw std::invalid_argument("Seleccione el mes del libro");
    // a year that is empty or no number (nor a year a date can have) fails as a type error,
    // before the sheet is touched
    bool ok = false;
    const int anio = f.anio.trimmed().toInt(&ok);
    if (!ok || anio < 1) throw ErrorBD(texto_tipos_no_coinciden());
    // month 0 ("(Meses)") is the month before January: December of the year before
    desde = QDate(anio, 1, 1).addMonths(f.mes - 1);
    hasta = desde.addMonths(1).addDays(-1);
}

namespace {

bool cero(double v) { return std::round(v * 100) == 0; }

void encabezados(Hoja& h, bool modelo2) {
    const char* grupos[] = {"INV. INICIAL", "ENTRADAS", "SALIDAS", "RETIROS", "AUTOCONSUMO", "INV. FINAL"};
    for (int g = 0; g < 6; ++g) {
        const int col = 3 + 3 * g;
        h.escribir_texto(col, 5, QString::fromUtf8(grupos[g]));
        h.unir(col, 5, 3, 1);
        h.escribir_texto(col, 6, QStringLiteral("Unidad"));
        h.escribir_texto(col + 1, 6, QStringLiteral("Costo"));
        h.escribir_texto(col + 2, 6, QStringLiteral("Bs."));
    }
    h.escribir_texto(1, 6, QStringLiteral("CÓDIGO"));
    h.escribir_texto(2, 6, QStringLiteral("DESCRIPCIÓN DEL PRODUCTO"));
    for (int col = 1; col <= 21; ++col) {
        h.modificar_estilo(col, 5, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(215, 215, 215);
        });
        h.modificar_estilo(col, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(216, 216, 216);
        });
    }
    h.set_alto_fila(6, 20.34);
    h.set_ancho_columna(1, 9.08);
    h.set_ancho_columna(2, 31.62);
    for (int col : {3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20}) h.set_ancho_columna(col, 9);
    for (int col : {7, 10, 13, 16}) h.ocultar_columna(col, !modelo2);
    h.ocultar_columna(21, true);
    h.set_filas_fijas(6);
}

}  // namespace

void encabezar_libro_inventario(Hoja& h, const FiltrosLibroInventario& f) {
    dimensionar_hoja_reporte(h, 0, 0);
    QString titulo = QStringLiteral("LIBRO DE INVENTARIO PERÍODO ") + f.mes_texto + QLatin1Char('/') + f.anio.trimmed();
    if (f.clasificacion > 0) titulo += QLatin1Char(' ') + f.clasificacion_texto.trimmed().left(150) + QLatin1Char('/');
    titulo += QStringLiteral(" COSTO PROMEDIO");
    preparar_encabezado_reporte(h, titulo, 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 6, 21);
    encabezados(h, f.modelo2);
}

ResultadoLibroInventario generar_libro_inventario(Conexion& c, Hoja& h, const FiltrosLibroInventario& f) {
    ResultadoLibroInventario r;
    periodo_libro_inventario(f, r.desde, r.hasta);
    encabezar_libro_inventario(h, f);

    // the articles moved up to the end of the month
    QString sql = QStringLiteral("SELECT DISTINCT a.codigo, a.descripcion FROM articulos a INNER JOIN det_mov_inv d ON d.mid_cod_art = a.codigo "
                                 "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_confirmado <> 0 AND e.mi_fecha < ?");
    QVariantList v{r.hasta.addDays(1)};
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    if (empresa().empresa_impresora_fiscal > 0) {
        Recordset d;
        d.abrir(c, QStringLiteral("SELECT COUNT(*) FROM articulos WHERE directo <> 0"));
        if (!d.eof() && d.campo(0).toInt() > 0) sql += QStringLiteral(" AND a.directo <> 0");
    }
    sql += f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");
    struct Articulo {
        QString codigo, descripcion;
    };
    std::vector<Articulo> articulos;
    {
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) articulos.push_back({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion"))});
    }

    // the month's movements (header b): transfer halves left out unless asked, production kept
    QString periodo = QStringLiteral(" and b.mi_fecha >= ? and b.mi_fecha < ?");
    QVariantList pv{r.desde, r.hasta.addDays(1)};
    if (!f.transferencias) periodo += QStringLiteral(" and (b.mi_id_rel IS NULL OR b.mi_prod = -1)");
    if (f.almacen > 0) {
        periodo += QStringLiteral(" and b.mi_cod_alm = ?");
        pv << f.almacen;
    }
    const bool ajuste_antiguo = r.desde <= QDate(2016, 2, 1);
    for (const Articulo& a : articulos) {
        const double q0 = calcular_saldo_articulo_fecha(a.codigo, r.desde, QStringLiteral("<"), f.almacen);
        const double c0 = costo_promedio_anterior(a.codigo, r.desde.addDays(-1), q0, 0, 0, false, f.almacen);
        const double qe = sumar_movimientos_articulo_tipo(a.codigo, periodo, 1, pv);
        const double qs = sumar_movimientos_articulo_tipo(a.codigo, periodo + QStringLiteral(" and b.mi_mov IN (1, 4, 5)"), -1, pv);
        const double qr = sumar_movimientos_articulo_tipo(a.codigo, periodo + QStringLiteral(" and b.mi_mov = 2"), -1, pv);
        const double qa = sumar_movimientos_articulo_tipo(a.codigo, periodo + QStringLiteral(" and b.mi_mov = 3"), -1, pv);
        if (cero(q0) && cero(qe) && cero(qs) && cero(qr) && cero(qa)) continue;
        double fila[21] = {};
        const double qf = q0 + qe + qs + qr + qa;
        fila[3] = q0;
        if (q0 != 0) {
            fila[4] = c0;
            fila[5] = q0 * c0;
            if (ajuste_antiguo) {
                const double aj = suma_mensual_movimientos_articulo(a.codigo, r.desde.addDays(-1), QStringLiteral("mid_cajuste"));
                if (aj != 0) {
                    fila[4] = aj;
                    fila[5] = q0 * aj;
                }
            }
        }
        double promedio = 0, ve = 0, vs = 0;
        calcular_promedio_valor_movimientos_articulo(a.codigo, periodo, 1, promedio, ve, pv);
        fila[6] = qe;
        fila[7] = qe > 0 ? ve / qe : 0;
        fila[8] = ve;
        if (qe > 0) {
            const double aj = suma_mensual_movimientos_articulo(a.codigo, r.hasta, QStringLiteral("mid_eajuste"));
            if (aj != 0) {
                fila[7] = aj;
                fila[8] = qe * aj;
            }
        }
        calcular_promedio_valor_movimientos_articulo(a.codigo, periodo, -1, promedio, vs, pv);
        const double salidas = qs + qr + qa;
        double cs = vs / (salidas == 0 ? 1 : salidas);
        const double ajs = suma_mensual_movimientos_articulo(a.codigo, r.hasta, QStringLiteral("mid_sajuste"));
        if (ajs != 0) cs = ajs;
        int col = 9;
        for (double q : {qs, qr, qa}) {
            fila[col] = q;
            fila[col + 1] = q != 0 ? cs : 0;
            fila[col + 2] = q * cs;
            col += 3;
        }
        const double cf = costo_promedio_anterior(a.codigo, r.hasta, 0, 0, 0, false, f.almacen);
        fila[18] = qf;
        fila[19] = qf > 0 ? cf : 0;
        fila[20] = qf != 0 ? cf * qf : 0;
        if (qf != 0 && r.hasta < QDate(2016, 2, 1)) {
            const double aj = suma_mensual_movimientos_articulo(a.codigo, r.hasta, QStringLiteral("mid_cajuste"));
            if (aj != 0) {
                fila[19] = aj;
                fila[20] = qf * aj;
            } else if (salidas == 0 && fila[8] == 0) {
                fila[20] = fila[5];
            }
        }
        agregar_fila_hoja(h);
        const int n = h.filas();
        h.escribir_texto(1, n, a.codigo);
        h.escribir_texto(2, n, a.descripcion);
        for (int k = 3; k <= 20; ++k) {
            h.escribir_numero(k, n, fila[k]);
            h.modificar_estilo(k, n, [k](EstiloCelda& e) {
                e.formato = QStringLiteral("#,##0.00");
                if (k % 3 == 0) e.izquierda = Borde{EstiloBorde::Fino, QColor(Qt::black)};
                if (k == 20) e.derecha = Borde{EstiloBorde::Fino, QColor(Qt::black)};
            });
            r.totales[k] += fila[k];
        }
        h.escribir_texto(21, n, a.codigo);
        ++r.articulos;
    }
    // a line under the last row, then the totals row: every column but the unit costs
    for (int k = 1; k <= 21; ++k)
        h.modificar_estilo(k, h.filas(), [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
    agregar_fila_hoja(h);
    r.fila_totales = h.filas();
    h.escribir_texto(1, r.fila_totales, QStringLiteral("TOTALES: "));
    h.modificar_estilo(1, r.fila_totales, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    // each total the sum of its column's article rows, as a formula (0 without article rows)
    const int ultima = r.fila_totales - 1;
    for (int k = 3; k <= 21; ++k) {
        if (k % 3 == 1) continue;  // "Costo" columns
        const QString letra = letras_columna(k);
        if (ultima >= 7)
            h.escribir_formula(k, r.fila_totales,
                               QStringLiteral("SUM(") + letra + QStringLiteral("7:") + letra + QString::number(ultima) + QLatin1Char(')'));
        else
            h.escribir_numero(k, r.fila_totales, 0);
        h.modificar_estilo(k, r.fila_totales, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
    }
    bloquear_hoja_reporte(h);
    return r;
}

}  // namespace morvel
