#include "reports/contabilidad/balance_comprobacion.h"

#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "reports/contabilidad/sumas_contables.h"

#include <QColor>

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("#,##0.00");

void encabezado_balance(Hoja& h, const QString& simbolo) {
    const int fila = 6;
    h.set_filas(fila);
    const QString titulos[] = {QStringLiteral("Cuenta Contable"), QStringLiteral("Saldo Inicial") + simbolo,
                               QStringLiteral("Debe ") + simbolo, QStringLiteral("Haber ") + simbolo,
                               QStringLiteral("Saldo Mes ") + simbolo, QStringLiteral("Saldo Final ") + simbolo};
    for (int col = 2; col <= 7; ++col) {
        h.set_ancho_columna(col, col == 2 ? 40 : 10);
        h.escribir_texto(col, fila, titulos[col - 2]);
    }
    h.modificar_estilo(Rango{1, fila, 7, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = QColor(190, 190, 190);
    });
    for (int col : {6, 7}) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    h.set_filas_fijas(fila);
}

void fila_balance(Hoja& h, int fila, const QString& codigo, const QString& descripcion, const double (&m)[5]) {
    h.set_filas(fila);
    h.escribir_texto(2, fila, QString(2 * codigo.size(), QLatin1Char(' ')) + codigo + QLatin1Char(' ') + descripcion);
    for (int i = 0; i < 5; ++i) {
        h.escribir_numero(3 + i, fila, m[i]);
        h.set_formato(3 + i, fila, kFormato);
    }
    const int largo = codigo.size();
    const int g = largo <= 4 ? 200 + 10 * largo : 255;
    h.modificar_estilo(Rango{1, fila, 7, fila}, [&](EstiloCelda& e) {
        e.color_fondo = QColor(g, g, g);
        e.negrita = largo == 1;
    });
}

}  // namespace

TotalesBalance generar_balance_comprobacion(Conexion& c, Hoja& h, const OpcionesBalance& o, const std::function<bool()>& avanzar,
                                            const PasoReporte& paso) {
    // cut to the heading's six rows: the texts the opening wrote in column 1 stay (the logo
    // covers them when the company has one)
    dimensionar_hoja_reporte(h, 6, 7);
    preparar_encabezado_reporte(h, QStringLiteral("BALANCE COMPROBACIÓN Desde el ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta),
                                1, true, 1, 1, 2, 3, false, 2);
    encabezado_balance(h, o.conversion.simbolo);
    TotalesBalance t;
    if (!anunciar_paso(paso, QStringLiteral("Realizando Consulta.."))) return t;

    FiltroSumas f = filtro_periodo(o.desde, o.hasta, o.cierre, o.reajuste, o.conversion);
    const SumasContables sumas(c, f);
    const QString d = o.cuenta_desde.trimmed(), hs = o.cuenta_hasta.trimmed();

    int fila = 7;
    for (const CuentaPlan& k : leer_plan_cuentas(c)) {
        if (!d.isEmpty() && k.codigo < d) continue;
        if (!hs.isEmpty() && k.codigo > hs) continue;
        if (o.resumen) {
            if (k.movimiento) continue;
        } else if (o.longitud_nivel > 0 && k.codigo.size() != o.longitud_nivel) {
            continue;
        }
        // A summary account covers every code below it; a movement account its own lines (its
        // balance before, the codes below it as well).
        if (!k.movimiento && !anunciar_paso(paso, QStringLiteral("Realizando consulta de ") + k.codigo + QLatin1Char(' ') + k.descripcion))
            return t;
        const SumaCuenta todo = sumas.prefijo(k.codigo);
        const SumaCuenta propia = k.movimiento ? sumas.exacta(k.codigo) : todo;
        const double m[5] = {todo.anterior, propia.debe, propia.haber, propia.periodo(), propia.periodo() + todo.anterior};
        // With every level listed only the top accounts add, so no figure counts twice.
        if (o.longitud_nivel > 0 || k.codigo.size() == 1) {
            t.anterior += m[0];
            t.debe += m[1];
            t.haber += m[2];
            t.mes += m[3];
            t.final += m[4];
        }
        if (!o.ceros && cero_si_redondea(m[0]) == 0 && cero_si_redondea(m[1]) == 0 && cero_si_redondea(m[2]) == 0) continue;
        fila_balance(h, fila, k.codigo, k.descripcion, m);
        ++fila;
        if (avanzar && !avanzar()) return t;
    }

    h.set_filas(fila);
    const double totales[5] = {t.anterior, t.debe, t.haber, t.mes, t.final};
    for (int i = 0; i < 5; ++i) {
        h.escribir_numero(3 + i, fila, cero_si_redondea(totales[i]));
        h.modificar_estilo(3 + i, fila, [](EstiloCelda& e) {
            e.formato = kFormato;
            e.negrita = true;
            e.color_fondo = Qt::white;
            e.arriba.estilo = EstiloBorde::Fino;
        });
    }
    return t;
}

}  // namespace morvel
