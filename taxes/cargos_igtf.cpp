#include "taxes/cargos_igtf.h"

#include "core/hoja/hoja.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {
constexpr double kMontoMaximo = 9999999999999.99;

void estilo_fila(Hoja& h, int columna, int fila) {
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) {
        e.tamano = 10;
        e.negrita = false;
        e.alineacion_v = AlineacionV::Centro;
    });
}
}  // namespace

void llenar_hoja_pagos_igtf(Hoja& h, const std::vector<PagoIgtf>& pagos) {
    for (size_t i = 0; i + 1 < pagos.size(); ++i) {
        const PagoIgtf& p = pagos[i];
        agregar_fila_hoja(h);
        const int r = h.filas();
        escribir_celda_texto(h, 1, r, QString::number(p.fi_igtf), false, 10, true, false, false, false);
        escribir_celda_texto(h, 2, r, p.descripcion, false, 10, true, false, false, false);
        h.escribir_fecha(3, r, p.fi_fecha);
        h.modificar_estilo(3, r, [](EstiloCelda& e) {
            e.formato = QStringLiteral("dd/mm/yyyy");
            e.alineacion_h = AlineacionH::Centro;
            e.bloqueada = false;
        });
        escribir_celda_numero(h, 4, r, p.fi_porc, false, 10, true, false);
        escribir_celda_numero(h, 5, r, p.fi_monto, false, 10, false, false);
        h.escribir_formula(6, r, QStringLiteral("(D%1*E%1)/100").arg(r));
        h.modificar_estilo(6, r, [](EstiloCelda& e) {
            e.formato = QStringLiteral("#,##0.00");
            e.bloqueada = true;
        });
        for (int c = 1; c <= 5; ++c) estilo_fila(h, c, r);
    }
}

std::optional<QString> tomar_hoja_pagos_igtf(const Hoja& h, std::vector<PagoIgtf>& pagos) {
    struct Tomado {
        QDate fecha;
        double monto, adicional;
    };
    std::vector<Tomado> tomados;
    const int filas = std::min<int>(h.filas(), int(pagos.size()) - 1);
    for (int r = 1; r <= filas; ++r) {
        // A date typed into a cell that was emptied before is kept as its text.
        const QVariant d = h.dato(3, r);
        const QDate fecha = h.tipo(3, r) == TipoCelda::Fecha   ? d.toDate()
                            : h.tipo(3, r) == TipoCelda::Texto ? QDate::fromString(d.toString().trimmed(), QStringLiteral("dd/MM/yyyy"))
                                                               : QDate();
        if (!fecha.isValid() || fecha < QDate(1900, 1, 1) || fecha > QDate(2100, 12, 31))
            return texto_tipos_no_coinciden();
        const ValorHoja v = h.valor(5, r);
        if (v.tipo != ValorHoja::Tipo::Vacio && v.tipo != ValorHoja::Tipo::Numero)
            return texto_tipos_no_coinciden();
        const double monto = v.numero;
        const double adicional = h.numero(6, r);
        if (!std::isfinite(monto) || std::abs(monto) > kMontoMaximo || !std::isfinite(adicional))
            return texto_desbordamiento();
        tomados.push_back({fecha, monto, adicional});
    }
    for (size_t i = 0; i < tomados.size(); ++i) {
        pagos[i].fi_fecha = tomados[i].fecha;
        pagos[i].fi_monto = tomados[i].monto;
        pagos[i].fi_adic = tomados[i].adicional;
    }
    return std::nullopt;
}

}  // namespace morvel
