#include "reports/hoja_tabla.h"

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

#include <QColor>

namespace morvel {

QString fecha_hoja(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

void escribir_monto(Hoja& h, int col, int fila, double v, bool negrita) {
    h.escribir_numero(col, fila, v);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

void escribir_monto_texto(Hoja& h, int col, int fila, double v, bool negrita) {
    h.escribir_texto(col, fila, formatear_numero(v, empresa().formato_numero));
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

void escribir_titulos_tabla(Hoja& h, int fila, std::initializer_list<std::pair<const char*, double>> columnas) {
    int col = 0;
    for (const auto& [titulo, ancho] : columnas) {
        ++col;
        escribir_celda_texto(h, col, fila, QString::fromUtf8(titulo), true, 9, true, false, true, false);
        h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
        h.set_ancho_columna(col, ancho);
    }
    h.set_filas_fijas(fila);
}

void escribir_etiqueta(Hoja& h, int col, int fila, const QString& texto) {
    escribir_celda_texto(h, col, fila, texto, true, 9, true, false, false, false);
}

void subrayar_totales(Hoja& h, int fila, int desde_col, int hasta_col) {
    for (int col = desde_col; col <= hasta_col; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& s) { s.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
}

}  // namespace morvel
