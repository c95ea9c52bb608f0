#include "reports/bancos/movimientos_banco.h"

#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <algorithm>

namespace morvel {

TotalesMovimientosBanco generar_movimientos_banco(Conexion& c, Hoja& h, const OpcionesMovimientosBanco& o,
                                                  const std::function<bool()>& avanzar) {
    TotalesMovimientosBanco t;
    std::vector<MovimientoLibroBanco> lista = movimientos_libro_banco(c, o.cuenta, o.filtro);
    std::reverse(lista.begin(), lista.end());  // oldest first
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h, QStringLiteral("Caja / Cuenta Bancaria Nro. ") + o.cuenta + QLatin1Char(' ') + o.titulo, 4, false, 1,
                                1, 2, 3, false, 2);
    escribir_titulos_tabla(h, 6,
                           {{"Fecha", 10}, {"Tipo", 5}, {"Número", 12}, {"Beneficiario / Concepto", 45}, {"Banco", 16},
                            {"Comprobante", 14}, {"Conciliado", 10}, {"Ingresos", 13}, {"Egresos", 13}, {"Saldo", 14}});
    int fila = 6;
    // The movements before the period make the balance brought forward.
    auto inicio = lista.begin();
    if (o.desde.isValid()) {
        for (; inicio != lista.end() && inicio->fecha < o.desde; ++inicio) t.anterior += inicio->monto;
        ++fila;
        h.set_filas(fila);
        escribir_etiqueta(h, 4, fila, QStringLiteral("Saldo Anterior al ") + fecha_hoja(o.desde.addDays(-1)));
        escribir_monto(h, 10, fila, t.anterior, true);
    }
    double saldo = t.anterior;
    for (auto it = inicio; it != lista.end(); ++it) {
        const MovimientoLibroBanco& m = *it;
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, fecha_hoja(m.fecha));
        h.escribir_texto(2, fila, m.tipo_mov);
        h.escribir_texto(3, fila, m.nro_mov);
        h.escribir_texto(4, fila, m.descripcion);
        h.escribir_texto(5, fila, m.banco);
        h.escribir_texto(6, fila, m.comprobante);
        h.escribir_texto(7, fila, fecha_hoja(m.f_conciliacion));
        escribir_monto(h, 8, fila, m.monto > 0 ? m.monto : 0);
        escribir_monto(h, 9, fila, m.monto < 0 ? -m.monto : 0);
        saldo += m.monto;
        escribir_monto(h, 10, fila, saldo);
        if (m.monto > 0) t.ingresos += m.monto;
        else t.egresos -= m.monto;
        ++t.movimientos;
        if (avanzar && !avanzar()) return t;
    }
    t.final = saldo;
    ++fila;
    h.set_filas(fila);
    escribir_etiqueta(h, 4, fila, QStringLiteral("Totales"));
    escribir_monto(h, 8, fila, t.ingresos, true);
    escribir_monto(h, 9, fila, t.egresos, true);
    escribir_monto(h, 10, fila, t.final, true);
    subrayar_totales(h, fila, 8, 10);
    ++fila;
    h.set_filas(fila);
    escribir_etiqueta(h, 4, fila, QStringLiteral("Saldo en libros al ") + fecha_hoja(o.filtro.hasta));
    escribir_monto(h, 10, fila, saldo_banco_a_fecha(o.cuenta, o.filtro.hasta), true);
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
