#include "reports/movimientos_banco.h"

#include "core/hoja/hoja.h"
#include "core/negocio/bancos.h"
#include "core/rutinas/reportes.h"

#include <QColor>

#include <algorithm>

namespace morvel {

namespace {

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

void monto(Hoja& h, int col, int fila, double v, bool negrita = false) {
    h.escribir_numero(col, fila, v);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

}  // namespace

TotalesMovimientosBanco generar_movimientos_banco(Conexion& c, Hoja& h, const OpcionesMovimientosBanco& o,
                                                  const std::function<bool()>& avanzar) {
    TotalesMovimientosBanco t;
    std::vector<MovimientoLibroBanco> lista = movimientos_libro_banco(c, o.cuenta, o.filtro);
    std::reverse(lista.begin(), lista.end());  // oldest first
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h, QStringLiteral("Caja / Cuenta Bancaria Nro. ") + o.cuenta + QLatin1Char(' ') + o.titulo, 4, false, 1,
                                1, 2, 3, false, 2);
    const char* const titulos[] = {"Fecha", "Tipo", "Número", "Beneficiario / Concepto", "Banco", "Comprobante", "Conciliado",
                                   "Ingresos", "Egresos", "Saldo"};
    const double anchos[] = {10, 5, 12, 45, 16, 14, 10, 13, 13, 14};
    for (int col = 1; col <= 10; ++col) {
        escribir_celda_texto(h, col, 6, QString::fromUtf8(titulos[col - 1]), true, 9, true, false, true, false);
        h.modificar_estilo(col, 6, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
        h.set_ancho_columna(col, anchos[col - 1]);
    }
    h.set_filas_fijas(6);
    int fila = 6;
    // The movements before the period make the balance brought forward.
    auto inicio = lista.begin();
    if (o.desde.isValid()) {
        for (; inicio != lista.end() && inicio->fecha < o.desde; ++inicio) t.anterior += inicio->monto;
        ++fila;
        h.set_filas(fila);
        escribir_celda_texto(h, 4, fila, QStringLiteral("Saldo Anterior al ") + dmy(o.desde.addDays(-1)), true, 9, true, false, false,
                             false);
        monto(h, 10, fila, t.anterior, true);
    }
    double saldo = t.anterior;
    for (auto it = inicio; it != lista.end(); ++it) {
        const MovimientoLibroBanco& m = *it;
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, dmy(m.fecha));
        h.escribir_texto(2, fila, m.tipo_mov);
        h.escribir_texto(3, fila, m.nro_mov);
        h.escribir_texto(4, fila, m.descripcion);
        h.escribir_texto(5, fila, m.banco);
        h.escribir_texto(6, fila, m.comprobante);
        h.escribir_texto(7, fila, dmy(m.f_conciliacion));
        monto(h, 8, fila, m.monto > 0 ? m.monto : 0);
        monto(h, 9, fila, m.monto < 0 ? -m.monto : 0);
        saldo += m.monto;
        monto(h, 10, fila, saldo);
        if (m.monto > 0) t.ingresos += m.monto;
        else t.egresos -= m.monto;
        ++t.movimientos;
        if (avanzar && !avanzar()) return t;
    }
    t.final = saldo;
    ++fila;
    h.set_filas(fila);
    escribir_celda_texto(h, 4, fila, QStringLiteral("Totales"), true, 9, true, false, false, false);
    monto(h, 8, fila, t.ingresos, true);
    monto(h, 9, fila, t.egresos, true);
    monto(h, 10, fila, t.final, true);
    for (int col = 8; col <= 10; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
    ++fila;
    h.set_filas(fila);
    escribir_celda_texto(h, 4, fila, QStringLiteral("Saldo en libros al ") + dmy(o.filtro.hasta), true, 9, true, false, false, false);
    monto(h, 10, fila, saldo_banco_a_fecha(o.cuenta, o.filtro.hasta), true);
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
