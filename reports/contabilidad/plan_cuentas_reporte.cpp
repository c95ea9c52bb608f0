#include "reports/contabilidad/plan_cuentas_reporte.h"

#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "reports/contabilidad/sumas_contables.h"

#include <algorithm>

namespace morvel {

int generar_listado_plan_cuentas(Conexion& c, Hoja& h, bool saldos, const QDate& hoy, const std::function<bool()>& avanzar) {
    // The heading written at opening stays; the earlier account rows go.
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 4, 2, 3, 3);
    dimensionar_hoja_reporte(h, 6, std::max(6, h.columnas()));
    h.set_filas(7);
    SumasContables sumas;
    if (saldos) {
        FiltroSumas f;
        f.desde = QDate(1980, 1, 1);
        f.hasta = hoy;
        f.cierre = true;
        f.reajuste = true;
        sumas = SumasContables(c, f);
    }
    int fila = 7;
    const std::vector<CuentaPlan> plan = leer_plan_cuentas(c);
    for (const CuentaPlan& k : plan) {
        h.set_filas(fila);
        const QString sangria = k.codigo.size() > 1 ? QString(k.codigo.size(), QLatin1Char(' ')) : QString();
        h.escribir_texto(1, fila, sangria + k.codigo + QLatin1Char(' ') + k.descripcion);
        h.escribir_texto(2, fila, k.haber ? QStringLiteral("Haber") : QStringLiteral("Debe"));
        h.escribir_texto(3, fila, k.edo_resul ? QStringLiteral("Estado Resultado") : k.bal_gen ? QStringLiteral("Balance General") : QString());
        h.escribir_texto(4, fila, k.movimiento ? QStringLiteral("Cuenta Movimiento") : QStringLiteral("Cuenta Principal"));
        const double saldo = saldos ? (k.movimiento ? sumas.exacta(k.codigo) : sumas.prefijo(k.codigo)).periodo() : 0;
        h.escribir_numero(5, fila, cero_si_redondea(saldo));
        h.set_formato(5, fila, QStringLiteral("#,##0.00"));
        const bool negrita = !k.movimiento;
        h.modificar_estilo(Rango{1, fila, 5, fila}, [&](EstiloCelda& e) { e.negrita = negrita; });
        ++fila;
        if (avanzar && !avanzar()) break;
    }
    bloquear_hoja_reporte(h);
    return int(plan.size());
}

}  // namespace morvel
