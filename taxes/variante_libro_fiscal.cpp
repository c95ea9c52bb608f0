#include "taxes/variante_libro_fiscal.h"

#include <QDateEdit>
#include <QLocale>

namespace morvel {

VarianteReporte variante_libro_fiscal(const char* nombre, const QString& titulo, const MargenesImpresion& margenes,
                                      FechaInicial hasta) {
    VarianteReporte v;
    v.nombre = QLatin1String(nombre);
    v.titulo = titulo;
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = hasta;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.margenes = margenes;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               QLocale().toString(m.DTPDesde->date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               QLocale().toString(m.DTPHasta->date(), QLocale::ShortFormat);
    };
    return v;
}

}  // namespace morvel
