#include "reports/hoja_tabla.h"

#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

#include <QColor>

namespace morvel {

QString fecha_hoja(const QDate& d) {
    if (!d.isValid()) return QString();
    int anio = 0, mes = 0, dia = 0;
    d.getDate(&anio, &mes, &dia);
    // what d.toString("dd/MM/yyyy") writes, without reading the format for every date of a report
    if (anio < 1 || anio > 9999) return d.toString(QStringLiteral("dd/MM/yyyy"));
    const auto cifra = [](int n) { return QChar(char16_t(u'0' + n)); };
    const QChar texto[10] = {cifra(dia / 10),         cifra(dia % 10),       QLatin1Char('/'),     cifra(mes / 10),  cifra(mes % 10),
                             QLatin1Char('/'),        cifra(anio / 1000),    cifra(anio / 100 % 10), cifra(anio / 10 % 10), cifra(anio % 10)};
    return QString(texto, 10);
}

namespace {

// a report writes thousands of amounts: the style is worked out once, by the sheet or a row's writer
const char etiqueta_monto = 0;

auto estilo_monto(bool negrita) {
    return [negrita](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    };
}

}  // namespace

void escribir_monto(Hoja& h, int col, int fila, double v, bool negrita) {
    h.escribir_numero(col, fila, v);
    h.modificar_estilo(col, fila, &etiqueta_monto, negrita ? 1 : 0, estilo_monto(negrita));
}

void escribir_monto(Hoja::EscritorFila& w, int col, double v, bool negrita) {
    w.numero(col, v);
    w.modificar_estilo(col, &etiqueta_monto, negrita ? 1 : 0, estilo_monto(negrita));
}

void escribir_suma_monto(Hoja& h, int col, int fila, int desde, int hasta, bool negrita) {
    if (hasta < desde) {
        escribir_monto(h, col, fila, 0, negrita);
        return;
    }
    const QString l = letras_columna(col);
    h.escribir_formula(col, fila, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(desde).arg(hasta));
    h.modificar_estilo(col, fila, &etiqueta_monto, negrita ? 1 : 0, estilo_monto(negrita));
}

void escribir_monto_texto(Hoja& h, int col, int fila, double v, bool negrita) {
    h.escribir_texto(col, fila, formatear_numero(v, empresa().formato_numero));
    static const char etiqueta = 0;
    h.modificar_estilo(col, fila, &etiqueta, negrita ? 1 : 0, [&](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

void escribir_titulos_tabla(Hoja& h, int fila, std::initializer_list<std::pair<const char*, double>> columnas, bool luz_3d,
                            EstiloTitulos estilo, int primera) {
    static const char gris = 0, propio = 0;  // a report may write its titles again for every group: the style is worked out once
    int col = primera - 1;
    for (const auto& [titulo, ancho] : columnas) {
        ++col;
        if (estilo == EstiloTitulos::de_la_hoja) {
            h.escribir_texto(col, fila, QString::fromUtf8(titulo));
            h.modificar_estilo(col, fila, &propio, luz_3d ? 1 : 0, [luz_3d](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = luz_3d ? QColor(227, 227, 227) : QColor(192, 192, 192);  // 3-D light, or grey
            });
        } else {
            escribir_celda_texto(h, col, fila, QString::fromUtf8(titulo), true, 9, true, false, true, luz_3d);
            if (!luz_3d) h.modificar_estilo(col, fila, &gris, 0, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
        }
        if (ancho >= 0) h.set_ancho_columna(col, ancho);
    }
    h.set_filas_fijas(fila);
}

void titulos_a_la_derecha(Hoja& h, int fila, int desde, int hasta) {
    for (int col = desde; col <= hasta; ++col) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void escribir_texto_ajustado(Hoja& h, int col, int fila, const QString& texto, QHash<QString, double>* altos) {
    static const char etiqueta = 0;
    h.modificar_estilo(col, fila, &etiqueta, 0, [](EstiloCelda& e) { e.ajustar = true; });
    const QString escrito = texto.left(1000);
    h.escribir_texto(col, fila, escrito);
    const auto medido = altos ? altos->constFind(escrito) : QHash<QString, double>::const_iterator();
    if (altos && medido != altos->cend()) {
        h.set_alto_fila(fila, *medido);
        return;
    }
    h.set_alto_fila_necesario(fila);
    if (altos) altos->insert(escrito, h.alto_fila(fila));
}

void escribir_etiqueta(Hoja& h, int col, int fila, const QString& texto) {
    escribir_celda_texto(h, col, fila, texto, true, 9, true, false, false, false);
}

void escribir_texto_negrita(Hoja& h, int col, int fila, const QString& texto) {
    h.escribir_texto(col, fila, texto);
    h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.negrita = true; });
}

void subrayar_totales(Hoja& h, int fila, int desde_col, int hasta_col) {
    static const char etiqueta = 0;  // every total row of a report: the change worked out once per style
    for (int col = desde_col; col <= hasta_col; ++col)
        h.modificar_estilo(col, fila, &etiqueta, 0, [](EstiloCelda& s) { s.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
}

int fila_titulos_listado(Hoja& h, const QString& titulo, int columnas) {
    if (titulo.isEmpty()) {
        dimensionar_hoja_reporte(h, 6, columnas);
        return 6;
    }
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(), titulo, true, 10, true, false, false, false);
    agregar_fila_hoja(h);
    return h.filas();
}

}  // namespace morvel
