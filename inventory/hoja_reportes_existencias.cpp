// The sheet helpers the stock reports share.
#include "inventory/hoja_reportes_existencias.h"

#include "core/hoja/hoja.h"

namespace morvel::hoja_existencias {

QString fecha_texto(const std::optional<QDate>& d) {
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void numero(Hoja& h, int columna, int fila, double valor, int decimales) {
    h.escribir_numero(columna, fila, valor);
    // reports write these cells by the thousand with a few styles: each change is worked out once
    static const char formato_decimales = 0, derecha = 0;
    h.modificar_estilo(columna, fila, &formato_decimales, quint64(quint32(decimales)), [decimales](EstiloCelda& e) {
        QString formato = QStringLiteral("#,##0");
        if (decimales > 0) formato += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
        e.formato = formato;
    });
    h.modificar_estilo(columna, fila, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void negrita(Hoja& h, const Rango& r, const QColor& fondo) {
    h.modificar_estilo(r, [&](EstiloCelda& e) {
        e.negrita = true;
        if (fondo.isValid()) e.color_fondo = fondo;
    });
}

void fila_total_general(Hoja& h, int fila, int columna_etiqueta, const std::vector<int>& sumas, const QString& formato,
                        int borde_desde, int borde_hasta) {
    h.set_filas(fila);
    h.escribir_texto(columna_etiqueta, fila, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(columna_etiqueta, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (const int c : sumas) {
        h.escribir_formula(c, fila, QStringLiteral("SUM(%1%3:%1%2)").arg(letras_columna(c)).arg(fila - 1).arg(7));
        h.set_formato(c, fila, formato);
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{borde_desde, fila, borde_hasta, fila},
                       [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
}

const QColor kLuz3d(227, 227, 227);
const QColor kPlata(192, 192, 192);

}  // namespace morvel::hoja_existencias
