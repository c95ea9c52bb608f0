#include "reports/contabilidad/mayor_general.h"

#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "reports/contabilidad/sumas_contables.h"

#include <QColor>

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("#,##0.00");

void numero(Hoja& h, int col, int fila, double v, bool negrita = false) {
    h.escribir_numero(col, fila, v);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.formato = kFormato;
        if (negrita) e.negrita = true;
    });
}

void rotulo(Hoja& h, int col, int fila, const QString& texto, bool derecha) {
    h.escribir_texto(col, fila, texto);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.negrita = true;
        if (derecha) e.alineacion_h = AlineacionH::Derecha;
    });
}

}  // namespace

int generar_mayor_mensual(Conexion& c, Hoja& h, const OpcionesMayorMensual& o, const std::function<bool()>& avanzar,
                          const PasoReporte& paso) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 5);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("MAYOR GENERAL Desde ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta), 1, true, 1,
                                1, 2, 3, false, 2);
    std::vector<CuentaPlan> cuentas;
    const QString codigo = o.cuenta.trimmed();
    for (const CuentaPlan& k : leer_plan_cuentas(c)) {
        if (!codigo.isEmpty() ? k.codigo == codigo : (o.longitud_nivel > 0 && k.codigo.size() == o.longitud_nivel)) cuentas.push_back(k);
    }
    if (!anunciar_paso(paso, QStringLiteral("Realizando Consulta....."))) return 0;
    // The balances before the period and the months as whole calendar months.
    FiltroSumas f;
    f.desde = o.desde;
    f.hasta = o.desde.addDays(-1);
    f.cierre = true;
    f.reajuste = true;
    f.conversion = o.conversion;
    const SumasContables antes(c, f);
    const QDate primero(o.desde.year(), o.desde.month(), 1);
    const QDate ultimo_mes(o.hasta.year(), o.hasta.month(), 1);
    f.desde = primero;
    f.hasta = ultimo_mes.addMonths(1).addDays(-1);
    const auto meses = primero <= ultimo_mes ? sumas_mensuales(c, f) : std::map<QString, std::map<QDate, SumaCuenta>>{};

    int fila = 6;
    for (const CuentaPlan& k : cuentas) {
        const SumaCuenta previo = k.movimiento ? antes.exacta(k.codigo) : antes.prefijo(k.codigo);
        const double inicial = cero_si_redondea(previo.anterior + previo.periodo());
        h.set_filas(fila);
        h.escribir_texto(1, fila, k.codigo);
        h.escribir_texto(2, fila, k.descripcion);
        h.unir(2, fila, 4, 1);
        h.modificar_estilo(Rango{1, fila, 5, fila}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(182, 182, 182);
        });
        ++fila;
        h.set_filas(fila);
        const double anchos[] = {8, 50, 10, 10, 10};
        const QString titulos[] = {QStringLiteral("Fecha"), QStringLiteral("Descripción"), QStringLiteral("Debe ") + o.conversion.simbolo,
                                   QStringLiteral("Haber ") + o.conversion.simbolo, QStringLiteral("Saldo ") + o.conversion.simbolo};
        for (int col = 1; col <= 5; ++col) {
            h.set_ancho_columna(col, anchos[col - 1]);
            rotulo(h, col, fila, titulos[col - 1], col >= 3);
        }
        if (inicial != 0) {
            ++fila;
            h.set_filas(fila);
            rotulo(h, 4, fila, QStringLiteral("VIENEN...."), true);
            numero(h, 5, fila, inicial, true);
        }
        ++fila;
        double saldo = inicial;
        for (QDate mes = primero; mes <= ultimo_mes; mes = mes.addMonths(1)) {
            SumaCuenta s;
            const auto propias = [&](const QString& cuenta) {
                const auto i = meses.find(cuenta);
                if (i == meses.end()) return;
                const auto j = i->second.find(mes);
                if (j != i->second.end()) s += j->second;
            };
            if (k.movimiento) {
                propias(k.codigo);
            } else {
                for (auto i = meses.lower_bound(k.codigo); i != meses.end() && i->first.startsWith(k.codigo); ++i) propias(i->first);
            }
            const double debe = cero_si_redondea(s.debe), haber = cero_si_redondea(s.haber);
            if (!o.meses_sin_movimiento && debe == 0 && haber == 0) continue;
            saldo += debe - haber;
            h.set_filas(fila);
            h.escribir_texto(1, fila, mes.toString(QStringLiteral("MM/yyyy")));
            h.escribir_texto(2, fila, QStringLiteral("Movimiento del Mes"));
            numero(h, 3, fila, debe);
            numero(h, 4, fila, haber);
            numero(h, 5, fila, saldo);
            ++fila;
        }
        h.set_filas(fila);
        rotulo(h, 4, fila, QStringLiteral("VAN...."), true);
        numero(h, 5, fila, saldo, true);
        ++fila;
        if (avanzar && !avanzar()) break;
    }
    bloquear_hoja_reporte(h);
    return int(cuentas.size());
}

}  // namespace morvel
