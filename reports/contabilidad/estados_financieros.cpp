#include "reports/contabilidad/estados_financieros.h"

#include "accounting/mayor_contable.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "reports/contabilidad/sumas_contables.h"

#include <QColor>
#include <QPalette>

#include <cmath>

#include <algorithm>

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("#,##0.00");

void escribir_fila_estado(Hoja& h, int fila, const CuentaPlan& k, double figura, int minima) {
    h.set_filas(fila);
    h.escribir_texto(2, fila, QString(2 * k.codigo.size(), QLatin1Char(' ')) + k.codigo + QLatin1Char(' ') + k.descripcion);
    const int col = columna_nivel_estado(k.codigo.size());
    if (figura != 0) {
        h.escribir_numero(col, fila, figura);
        h.set_formato(col, fila, kFormato);
        if (col == 7) h.modificar_estilo(7, fila, [](EstiloCelda& e) { e.abajo.estilo = EstiloBorde::Fino; });
    }
    const int largo = k.codigo.size();
    const int g = largo <= 4 ? 200 + 10 * largo : 255;
    h.modificar_estilo(Rango{1, fila, 8, fila}, [&](EstiloCelda& e) {
        e.color_fondo = QColor(g, g, g);
        e.negrita = largo == minima;
    });
}

void linea_resultado(Hoja& h, int fila, const QString& etiqueta, double monto, int ce, int cm) {
    h.set_filas(fila);
    h.escribir_texto(ce, fila, etiqueta);
    h.unir(ce, fila, 2, 1);
    h.modificar_estilo(ce, fila, [](EstiloCelda& e) {
        e.color_fondo = Qt::white;
        e.alineacion_h = AlineacionH::Derecha;
        e.negrita = true;
    });
    h.escribir_numero(cm, fila, monto);
    h.modificar_estilo(cm, fila, [](EstiloCelda& e) {
        e.formato = kFormato;
        e.color_fondo = Qt::white;
        e.arriba.estilo = EstiloBorde::Fino;
        e.negrita = true;
    });
}

}  // namespace

int columna_nivel_estado(int largo) { return largo >= 5 ? 3 : largo <= 1 ? 7 : 8 - largo; }

void encabezado_estado(Hoja& h, const OpcionesEstado& o) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 8);
    preparar_encabezado_reporte(h, o.titulo + QStringLiteral(" Desde el ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta), 1, true,
                                1, 1, 2, 3, false, 2);
    const int fila = 6;
    h.set_ancho_columna(2, 40);
    h.escribir_texto(2, fila, QStringLiteral("Cuenta Contable"));
    for (int col = 3; col <= 6; ++col) h.set_ancho_columna(col, 10);
    h.set_ancho_columna(7, 12);
    h.set_ancho_columna(8, 0);
    h.ocultar_columna(8);
    h.modificar_estilo(Rango{1, fila, 8, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = QColor(190, 190, 190);
    });
    for (int col : {6, 7}) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    h.set_filas_fijas(5);
}

int escribir_resultado_periodo(Hoja& h, int fila, double resultado, double otros, int ce, int cm, bool situacion,
                               const QString& simbolo) {
    linea_resultado(h, fila, resultado > 0 ? QStringLiteral("DEFICIT DEL PERIODO:") : QStringLiteral("UTILIDAD DEL PERIODO:"), resultado, ce,
                    cm);
    if (!situacion) return fila;
    ++fila;
    linea_resultado(h, fila, QStringLiteral("PASIVO + CAPITAL ") + simbolo + QLatin1Char(':'), resultado + otros, ce, cm);
    return fila;
}

bool generar_estado_financiero(Conexion& c, Hoja& h, const OpcionesEstado& o, CifrasEstado& cifras,
                               const std::function<bool()>& avanzar, const PasoReporte& paso) {
    cifras = {};
    if (o.estado != EstadoFinanciero::Situacion && o.estado != EstadoFinanciero::Resultados) return false;
    const bool situacion = o.estado == EstadoFinanciero::Situacion;
    if (!anunciar_paso(paso, QStringLiteral("Realizando Consulta.."))) return true;
    FiltroSumas f = filtro_periodo(o.desde, o.hasta, o.cierre, o.reajuste, o.conversion);
    const SumasContables sumas(c, f);
    const std::vector<CuentaPlan> plan = leer_plan_cuentas(c);
    int minima = 0;
    for (const CuentaPlan& k : plan)
        if (minima == 0 || k.codigo.size() < minima) minima = k.codigo.size();

    if (!anunciar_paso(paso, QStringLiteral("Actualizando Datos.."))) return true;
    int fila = 7;
    for (const CuentaPlan& k : plan) {
        if (situacion ? !k.bal_gen : !k.edo_resul) continue;
        if (o.resumen) {
            if (k.movimiento) continue;
        } else if (o.longitud_nivel > 0 && k.codigo.size() != o.longitud_nivel) {
            continue;
        }
        if (!k.movimiento && !anunciar_paso(paso, QStringLiteral("Actualizando Datos.. ") + k.codigo + QLatin1Char(' ') + k.descripcion))
            return true;
        const SumaCuenta s = k.movimiento ? sumas.exacta(k.codigo) : sumas.prefijo(k.codigo);
        const double anterior = o.acumulado ? s.anterior : 0;
        const double periodo = s.periodo();
        const double figura = anterior + periodo;
        if (k.codigo.size() == 1 && k.codigo != QLatin1String("1")) cifras.total_no_activo += figura;
        if (!o.ceros && cero_si_redondea(anterior) == 0 && cero_si_redondea(periodo) == 0) continue;
        escribir_fila_estado(h, fila, k, figura, minima);
        ++fila;
        if (avanzar && !avanzar()) return true;
    }

    const ConversionContable& cv = o.conversion;
    const int moneda = cv.modo == ConversionContable::Modo::Tasas ? cv.moneda : 0;
    const QString factor = cv.modo == ConversionContable::Modo::Valor ? cv.factor : QStringLiteral("*1");
    const QDate inicio = o.acumulado ? QDate(1990, 1, 1) : o.desde;
    cifras.resultado = resultado_ejercicio_periodo(inicio, o.hasta, o.cierre, false, moneda, factor);
    escribir_resultado_periodo(h, fila, cifras.resultado, cifras.total_no_activo, 5, 7, situacion, cv.simbolo);
    return true;
}

bool generar_estado_terceros(Conexion& c, Hoja& h, const OpcionesEstado& o, int L, const QList<int>& longitudes, CifrasEstado& cifras,
                             const std::function<bool()>& avanzar) {
    cifras = {};
    if (L <= 0 || L > longitudes.size()) return false;
    const int largo = longitudes[L - 1];
    const bool situacion = o.estado == EstadoFinanciero::Situacion;
    const int columnas = L + 3;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, columnas);
    preparar_encabezado_reporte(h, o.titulo + QStringLiteral(" Desde el ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta), 1, true,
                                1, 1, 2, 3, false, 2);
    const QColor claro = QPalette().color(QPalette::Midlight);
    h.set_filas(6);
    h.escribir_texto(1, 6, QStringLiteral("Cuenta Contable"));
    h.modificar_estilo(Rango{1, 6, columnas, 6}, [&](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = claro;
    });
    h.set_filas_fijas(6);
    h.set_filas(7);
    for (int i = 1; i <= L; ++i) h.escribir_numero_entero(i, 7, longitudes[i - 1]);
    h.ocultar_fila(7);
    for (int col = 1; col <= columnas; ++col) h.set_ancho_columna(col, col < L ? 8 : col == L ? 35 : 11);
    h.set_ancho_columna(columnas, 0);
    h.ocultar_columna(columnas);

    // The balances before the period and the figures posted to each code count closing entries;
    // the summary accounts of the chosen level take their period from the entries the option
    // lets in.
    FiltroSumas f = filtro_periodo(o.desde, o.hasta, true, o.reajuste, o.conversion);
    const SumasContables sumas(c, f);
    f.cierre = o.cierre;
    const SumasContables sumas_cierre = o.cierre ? sumas : SumasContables(c, f);
    QStringList con_lineas;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT DISTINCT das_cc_asi FROM ren_asiento WHERE das_cc_asi IS NOT NULL"));
        for (; !rs.eof(); rs.siguiente()) con_lineas << rs.texto(QStringLiteral("das_cc_asi")).trimmed();
    }
    std::sort(con_lineas.begin(), con_lineas.end());
    auto tiene_lineas = [&](const QString& codigo) {
        const auto i = std::lower_bound(con_lineas.cbegin(), con_lineas.cend(), codigo);
        return i != con_lineas.cend() && i->startsWith(codigo);
    };

    QList<SaldoMayor> saldos;
    struct Abierta {
        int nivel;
        QString texto;
        QString codigo;
    };
    std::vector<Abierta> abiertas;
    bool alguna = false;
    auto escribir_total = [&](int nivel, const QString& texto, double total) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(nivel, r, QStringLiteral("Total ") + texto);
        h.modificar_estilo(nivel, r, [](EstiloCelda& e) { e.negrita = true; });
        h.escribir_numero(L + 2, r, total);
        h.modificar_estilo(L + 2, r, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = kFormato;
        });
        h.modificar_estilo(Rango{L + 1, r, L + 2, r}, [&](EstiloCelda& e) {
            e.arriba.estilo = EstiloBorde::Fino;
            e.arriba.color = claro;
        });
    };
    auto cerrar = [&](int nivel) {
        while (!abiertas.empty() && abiertas.back().nivel >= nivel) {
            const Abierta a = abiertas.back();
            abiertas.pop_back();
            const SaldoMayor t = totalizar_cuenta_en_arreglo_saldos(saldos, a.codigo);
            escribir_total(a.nivel, a.texto, t.anterior + t.debe - t.haber);
        }
    };
    for (const CuentaPlan& k : leer_plan_cuentas(c)) {
        if (situacion && !k.bal_gen) continue;
        if (o.estado == EstadoFinanciero::Resultados && !k.edo_resul) continue;
        if (o.resumen ? k.movimiento : k.codigo.size() > largo) continue;
        if (!tiene_lineas(k.codigo)) continue;
        const int nivel = longitudes.indexOf(k.codigo.size()) + 1;
        const SumaCuenta todo = sumas.prefijo(k.codigo);
        SumaCuenta mov = sumas.exacta(k.codigo);
        // An account deeper than the chosen level (or of no level) has no column: its row stays
        // empty, and goes when its own balance is 0.
        if (nivel <= 0 || nivel > L) {
            if (std::abs(todo.anterior + mov.debe - mov.haber) >= 1e-9) agregar_fila_hoja(h);
            continue;
        }
        if (!k.movimiento && k.codigo.size() == largo) mov = sumas_cierre.prefijo(k.codigo);
        const bool con_saldo = k.codigo.size() == largo || k.movimiento;
        const double saldo = todo.anterior + mov.debe - mov.haber;
        if (k.codigo.size() == largo) saldos.append(SaldoMayor{k.codigo, todo.anterior, mov.debe, mov.haber});
        if (con_saldo && std::abs(saldo) < 1e-9) continue;
        cerrar(nivel);
        alguna = true;
        agregar_fila_hoja(h);
        const int r = h.filas();
        const QString texto = k.codigo + QLatin1Char(' ') + k.descripcion;
        h.escribir_texto(nivel, r, texto);
        if (nivel < L && !k.movimiento) h.modificar_estilo(nivel, r, [](EstiloCelda& e) { e.negrita = true; });
        if (con_saldo) {
            h.escribir_numero(L + 1, r, saldo);
            h.set_formato(L + 1, r, kFormato);
            if (!k.codigo.startsWith(QLatin1Char('1'))) cifras.total_no_activo += saldo;
        } else {
            const int g = std::min(255, 200 + 10 * int(k.codigo.size()));
            h.modificar_estilo(Rango{1, r, columnas, r}, [&](EstiloCelda& e) { e.color_fondo = QColor(g, g, g); });
        }
        h.escribir_numero_entero(columnas, r, k.movimiento ? -1 : 0);
        if (nivel < L && !k.movimiento) abiertas.push_back({nivel, texto, k.codigo});
        if (avanzar && !avanzar()) return true;
    }
    cerrar(1);
    // Without any account row a layout with levels above the chosen one still closes with its
    // total, zero; at the first level there are no total rows.
    if (!alguna && L >= 2) escribir_total(1, QString(), 0);

    agregar_fila_hoja(h);
    const ConversionContable& cv = o.conversion;
    const int moneda = cv.modo == ConversionContable::Modo::Tasas ? cv.moneda : 0;
    const QString factor = cv.modo == ConversionContable::Modo::Valor ? cv.factor : QStringLiteral("*1");
    const QDate inicio = o.acumulado ? QDate(1990, 1, 1) : o.desde;
    cifras.resultado = resultado_ejercicio_periodo(inicio, o.hasta, o.cierre, false, moneda, factor);
    escribir_resultado_periodo(h, h.filas() + 1, cifras.resultado, cifras.total_no_activo, L, L + 2, situacion, cv.simbolo);
    return true;
}

double generar_flujo_efectivo(Conexion& c, Hoja& h, const OpcionesEstado& o, const PasoReporte& paso) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 6);
    preparar_encabezado_reporte(h, o.titulo + QStringLiteral(" Desde el ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta), 1, true,
                                1, 1, 2, 3, false, 2);
    const double anchos[] = {5, 20, 50, 20};
    for (int col = 1; col <= 4; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    const QColor claro = QPalette().color(QPalette::Midlight);
    const int moneda = o.conversion.modo == ConversionContable::Modo::Tasas ? o.conversion.moneda : 0;
    if (!anunciar_paso(paso, QStringLiteral("Calculando Saldo Inicial..."))) return 0;
    const double inicial = saldo_cuentas_banco_caja(o.desde, 0, QString(), moneda);
    if (!anunciar_paso(paso, QStringLiteral("Calculando Saldo Final..."))) return 0;
    const double final_ = saldo_cuentas_banco_caja(o.hasta, 1, QString(), moneda);
    if (!anunciar_paso(paso, QStringLiteral("Procesando Información..."))) return 0;

    struct Enlazada {
        QString codigo, descripcion;
        bool movimiento;
        int linea;
    };
    std::vector<Enlazada> enlazadas;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, movimiento, id_fe FROM plan_cuentas WHERE id_fe IS NOT NULL ORDER BY codigo"));
        for (; !rs.eof(); rs.siguiente())
            enlazadas.push_back({rs.texto(QStringLiteral("codigo")).trimmed(), rs.texto(QStringLiteral("descripcion")),
                                 rs.entero(QStringLiteral("movimiento")) != 0, rs.entero(QStringLiteral("id_fe"))});
    }
    FiltroSumas f = filtro_periodo(o.desde, o.hasta, true, o.reajuste, o.conversion);
    const SumasContables sumas(c, f);
    // Each linked account takes its own code (a movement account) or every code that begins
    // with it, whatever other linked accounts cover the same codes. Its debits and its credits
    // are each 0 when they round to 0.00; the difference stays as it is, a net below half a
    // cent included.
    auto monto = [&](const Enlazada& e) {
        const SumaCuenta s = e.movimiento ? sumas.exacta(e.codigo) : sumas.prefijo(e.codigo);
        return cero_si_redondea(s.debe) - cero_si_redondea(s.haber);
    };

    int fila = 6;
    double total = 0;
    Recordset lineas;
    lineas.abrir(c, QStringLiteral("SELECT fe_id, fe_descripcion, fe_monto_inverso FROM flujo_efectivo ORDER BY fe_id"));
    for (; !lineas.eof(); lineas.siguiente()) {
        const int id = lineas.entero(QStringLiteral("fe_id"));
        const QString descripcion = lineas.texto(QStringLiteral("fe_descripcion"));
        const double signo = lineas.entero(QStringLiteral("fe_monto_inverso")) != 0 ? -1 : 1;
        h.set_filas(fila);
        h.escribir_texto(2, fila, descripcion);
        h.unir(2, fila, 4, 1);
        h.modificar_estilo(2, fila, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = claro;
        });
        ++fila;
        double linea = 0;
        for (const Enlazada& e : enlazadas) {
            if (e.linea != id) continue;
            const double m = monto(e) * signo;
            linea += m;
            h.set_filas(fila);
            h.escribir_texto(2, fila, e.codigo + QStringLiteral(" - ") + e.descripcion);
            h.escribir_numero(4, fila, m);
            h.set_formato(4, fila, kFormato);
            ++fila;
        }
        total += linea;
        h.set_filas(fila);
        h.escribir_texto(2, fila, descripcion);
        h.unir(2, fila, 2, 1);
        h.modificar_estilo(2, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.subrayado = true;
            e.alineacion_h = AlineacionH::Derecha;
        });
        h.escribir_numero(6, fila, linea);
        h.modificar_estilo(6, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = kFormato;
        });
        ++fila;
    }
    ++fila;
    const double variado = inicial - total;
    const struct {
        const char* etiqueta;
        double monto;
    } renglones[] = {{"SALDO INICIAL (BANCOS Y CAJAS):", inicial},
                     {"AUMENTO O DISMINUCIÓN DEL EFECTIVO:", total},
                     {"TOTAL SALDO INICIAL MAS VARIACIONES:", variado},
                     {"SALDO FINAL (BANCOS Y CAJAS):", final_},
                     {"DIFERENCIA:", variado - final_}};
    for (int i = 0; i < 5; ++i) {
        h.set_filas(fila);
        h.escribir_texto(3, fila, QString::fromUtf8(renglones[i].etiqueta));
        h.modificar_estilo(3, fila, [](EstiloCelda& e) { e.negrita = true; });
        h.escribir_numero(6, fila, renglones[i].monto);
        h.modificar_estilo(6, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = kFormato;
        });
        if (i == 0)
            h.modificar_estilo(Rango{3, fila, 4, fila}, [&](EstiloCelda& e) {
                e.arriba.estilo = EstiloBorde::Fino;
                e.arriba.color = claro;
            });
        if (i == 2) {
            h.unir(3, fila, 2, 1);
            for (int col : {3, 6}) h.modificar_estilo(col, fila, [&](EstiloCelda& e) { e.color_fondo = claro; });
        }
        if (i == 4)
            h.modificar_estilo(Rango{3, fila, 4, fila}, [&](EstiloCelda& e) {
                e.abajo.estilo = EstiloBorde::Fino;
                e.abajo.color = claro;
            });
        ++fila;
    }
    h.set_filas(fila);
    return total;
}

int generar_movimiento_patrimonio(Conexion& c, Hoja& h, const OpcionesEstado& o) {
    const std::vector<CuentaPlan> plan = leer_plan_cuentas(c);
    std::vector<const CuentaPlan*> cuentas;
    for (const CuentaPlan& k : plan)
        if (k.movimiento && k.codigo.startsWith(QLatin1Char('3'))) cuentas.push_back(&k);
    const int n = int(cuentas.size());
    const int total = n + 3;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, total);
    preparar_encabezado_reporte(h, QStringLiteral("Estado de Cambios en el Movimiento del Patrimonio Desde el ") + fecha_dma(o.desde) +
                                       QStringLiteral(" Al ") + fecha_dma(o.hasta),
                                1, true, 1, 1, 2, 3, false, 2);
    h.set_filas_fijas(6);
    const QColor claro = QPalette().color(QPalette::Midlight);
    h.escribir_texto(2, 6, QStringLiteral("Concepto"));
    h.set_ancho_columna(2, 22);
    for (int col = 3; col < total; ++col) h.set_ancho_columna(col, 13);
    h.set_ancho_columna(total, 10);
    h.escribir_texto(total, 6, QStringLiteral("Total "));
    h.modificar_estilo(total, 6, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    h.modificar_estilo(Rango{1, 6, total, 6}, [&](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = claro;
    });

    FiltroSumas f = filtro_periodo(o.desde, o.hasta, true, o.reajuste, o.conversion);
    const SumasContables sumas(c, f);
    const QString ultima = letras_columna(total - 1);
    auto monto = [&](int col, int fila, double valor, bool negrita) {
        h.escribir_numero(col, fila, valor);
        h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
            e.formato = kFormato;
            e.negrita = negrita;
        });
        h.escribir_formula(total, fila, QStringLiteral("=SUM(B%1:%2%1)").arg(QString::number(fila), ultima));
        h.modificar_estilo(total, fila, [&](EstiloCelda& e) {
            e.formato = kFormato;
            e.negrita = negrita;
        });
    };
    auto texto = [&](int col, int fila, const QString& t, bool cursiva) {
        h.escribir_texto(col, fila, t.left(2000));
        h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
            e.ajustar = true;
            e.cursiva = cursiva;
        });
        h.set_alto_fila(fila, std::max(h.alto_fila(fila), h.alto_necesario_fila(fila)));
    };
    h.set_filas(7);
    for (int k = 0; k < n; ++k) {
        const int col = k + 3;
        const SumaCuenta s = sumas.exacta(cuentas[size_t(k)]->codigo);
        texto(col, 6, cuentas[size_t(k)]->descripcion, false);
        h.modificar_estilo(col, 6, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        monto(col, 7, s.anterior, true);
        agregar_fila_hoja(h);
        const int r = h.filas();
        texto(2, r, cuentas[size_t(k)]->descripcion, true);
        monto(col, r, s.periodo(), false);
    }
    // the line under the opening balances comes with the first account's balance
    if (n > 0)
        h.modificar_estilo(Rango{1, 7, total, 7}, [&](EstiloCelda& e) {
            e.abajo.estilo = EstiloBorde::Fino;
            e.abajo.color = claro;
        });
    agregar_fila_hoja(h);
    const int cierre = h.filas();
    h.escribir_texto(2, cierre, QStringLiteral("Saldo al ") + fecha_dma(o.hasta));
    for (int col = 3; col <= total; ++col) {
        const QString l = letras_columna(col);
        h.escribir_formula(col, cierre, QStringLiteral("=SUM(%1%2:%1%3)").arg(l).arg(7).arg(cierre - 1));
        h.set_formato(col, cierre, kFormato);
    }
    h.modificar_estilo(Rango{1, cierre, total, cierre}, [](EstiloCelda& e) { e.negrita = true; });
    h.set_bordes(Rango{1, cierre, total, cierre}, EstiloBorde::Fino, false, claro);
    for (int r = 7; r < cierre; ++r)
        for (int col = 3; col < total; ++col)
            if (h.texto(col, r).isEmpty() && h.formula(col, r).isEmpty()) {
                h.escribir_texto(col, r, QStringLiteral("-"));
                h.modificar_estilo(col, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            }
    return n;
}

}  // namespace morvel
