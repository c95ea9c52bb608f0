// Writing on the grid of the import purchase book: the totals rows, the fiscal-credits rows and
// the summary block of the sales book for third parties under the book, and one document's rows.
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_compras_importacion_internos.h"

#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/signo_documento.h"

#include <QApplication>
#include <QPalette>

namespace morvel {

namespace libro_compras_importacion_internos {

QColor luz_3d() { return QApplication::palette().color(QPalette::Light); }

}  // namespace libro_compras_importacion_internos

using namespace libro_compras_importacion_internos;

namespace {

int fila_nueva(Hoja& hoja) {
    hoja.set_filas(hoja.filas() + 1);
    return hoja.filas();
}

// The same change on the cells of every total row, worked out once per style.
void negrita(Hoja& hoja, int columna, int fila) {
    static const char etiqueta = 0;
    hoja.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.negrita = true; });
}

void derecha(Hoja& hoja, int columna, int fila) {
    static const char etiqueta = 0;
    hoja.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

}  // namespace

void total_libro_ventas_compras_imp(Hoja& hoja, int columna, const QStringList& letras, int fila_inicial, int fila,
                                    const QString& etiqueta) {
    if (fila == 0) fila = fila_nueva(hoja);
    hoja.escribir_texto(columna - 2, fila, etiqueta);
    negrita(hoja, columna - 2, fila);
    // the rows' numbers written once for every letter
    const QString desde = QString::number(fila_inicial), hasta = QString::number(fila - 1);
    for (int n = 0; n < letras.size() && n < 15; ++n) {
        const QString& l = letras[n];
        if (l.isEmpty()) continue;
        // A book without rows has nothing to sum (a range ending above its start would read the row itself).
        if (fila - 1 < fila_inicial)
            hoja.escribir_numero(columna + n, fila, 0);
        else  // "SUM(K10:K32)", made in one piece
            hoja.escribir_formula(columna + n, fila, QStringLiteral("SUM(%1%2:%1%3)").arg(l, desde, hasta));
        negrita(hoja, columna + n, fila);
    }
}

void escribir_creditos_fiscales_compras(Hoja& hoja, const CreditosFiscales& c) {
    fila_nueva(hoja);
    const std::pair<const char*, double> filas[] = {
        {"Créditos Fiscales del período", c.periodo},
        {"Créditos Fiscales ajuste meses anteriores", c.ajuste},
        {"Créditos Fiscales del período deducibles", c.deducibles},
        {"Créditos Fiscales parcialmente deducibles", c.parciales},
        {"Total Créditos Fiscales", c.total},
    };
    int primera = 0, f = 0;
    for (const auto& [etiqueta, monto] : filas) {
        f = fila_nueva(hoja);
        if (!primera) primera = f;
        hoja.escribir_texto(4, f, QString::fromUtf8(etiqueta));
        hoja.escribir_numero(5, f, monto);
    }
    // Both figures whole, as an editable box shows them: every significant digit, no separators.
    hoja.escribir_texto(6, f - 1, QStringLiteral("(") + numero_editable(c.deducibles + c.ajuste + c.prorrateables) +
                                      QStringLiteral(" * ") + numero_editable(c.factor) + QStringLiteral(")"));
    negrita(hoja, 4, f);
    negrita(hoja, 5, f);
    hoja.set_bordes(Rango{4, primera, 6, f}, EstiloBorde::Fino, true, luz_3d());
}

void resumen_libro_ventas_terceros(Hoja& hoja, const std::vector<LineaResumenTerceros>& lineas, const QString& tipo,
                                   int columna) {
    const int c = columna;
    hoja.set_filas(hoja.filas() + 2);
    const int encabezado = hoja.filas();
    const QString titulos[] = {QStringLiteral("BASE IMPONIBLE"),
                               tipo == QLatin1String("COMPRAS") ? QStringLiteral("CRÉDITO FISCAL") : QStringLiteral("DÉBITO FISCAL"),
                               QStringLiteral("RETENCIONES")};
    for (int i = 0; i < 3; ++i) {
        hoja.escribir_texto(c + 2 * i, encabezado, titulos[i]);
        derecha(hoja, c + 2 * i, encabezado);
    }
    hoja.set_bordes(Rango{c, encabezado, c + 5, encabezado}, EstiloBorde::Fino, true, luz_3d());
    int primera = 0, f = 0;
    for (const LineaResumenTerceros& l : lineas) {
        f = fila_nueva(hoja);
        if (!primera) primera = f;
        hoja.escribir_texto(c - 2, f, l.etiqueta);
        hoja.unir(c - 2, f, 2, 1);
        const double montos[] = {l.base, l.iva, l.retenido};
        for (int i = 0; i < 3; ++i) {
            hoja.escribir_numero(c + 2 * i, f, montos[i]);
            hoja.unir(c + 2 * i, f, 2, 1);
            if (l.total) negrita(hoja, c + 2 * i, f);
        }
        if (l.total) {
            negrita(hoja, c - 2, f);
            derecha(hoja, c - 2, f);
        }
    }
    if (primera) hoja.set_bordes(Rango{c - 2, primera, c + 5, f}, EstiloBorde::Fino, true, luz_3d());
}

void escribir_renglon_libro_compras_imp(Hoja& hoja, const DocumentoLibroCompras& d, EstadoLibroComprasImp& e,
                                        double tasa_general) {
    const bool anulado = d.status.compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
    // As the book counts it, at two decimals as the cell shows it (the totals row adds that).
    const auto m = [&](double x) { return monto_libro(cifra_contada(x, anulado, d.td_nc)); };
    // The same few changes on every row, each worked out once per style.
    static const char centrado = 0, ajustado = 0, izquierda = 0;
    const auto centro = [&](int c, int f) {
        hoja.modificar_estilo(c, f, &centrado, 0, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Centro; });
    };
    const bool nota = d.td_nc || d.td_nd;
    int f = e.fila_actual;
    if (hoja.filas() < f) hoja.set_filas(f);

    hoja.escribir_numero_entero(1, f, e.numero_renglon);
    centro(1, f);
    hoja.escribir_texto(2, f, e.fechas.texto(d.fecha));
    hoja.escribir_texto(3, f, d.cod_exped.trimmed().isEmpty() ? d.tipo + QLatin1Char('-') + d.codigo : d.cod_exped);
    centro(3, f);
    hoja.escribir_texto(4, f, d.razonsocial.left(2000));
    hoja.modificar_estilo(4, f, &ajustado, 0, [](EstiloCelda& s) { s.ajustar = true; });
    if (!nota) hoja.escribir_texto(5, f, d.numero);
    hoja.escribir_texto(6, f, d.numcontrol);
    hoja.modificar_estilo(6, f, &izquierda, 0, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Izquierda; });
    if (d.td_nd) hoja.escribir_texto(7, f, d.numero);
    if (d.td_nc) hoja.escribir_texto(8, f, d.numero);
    // (the status is never shown: an annulled document is "01 -Reg", its amounts at zero)
    hoja.escribir_texto(9, f, tipo_transaccion_libro(QStringLiteral("PENDIENTE"), d.td_nc, d.td_nd));
    centro(9, f);
    if (nota) hoja.escribir_texto(10, f, d.numeroa);
    hoja.escribir_numero(11, f, m(d.total));
    hoja.escribir_numero(12, f, m(d.texcenta));
    for (const int c : {13, 16}) {
        hoja.escribir_numero(c, f, 0);
        hoja.escribir_numero(c + 1, f, tasa_general);
        hoja.escribir_numero(c + 2, f, 0);
    }
    for (int c = 19; c <= 21; ++c) {
        hoja.escribir_texto(c, f, QStringLiteral("-"));
        centro(c, f);
    }
    // A purchase's lines at the additional rate are a part of their own, on a row under that rate
    // (as the reduced part); an import's additional IVA goes with its general part.
    const bool adicional_propia = d.piva_adi > 0 && d.biva_adi != 0;
    const double base_adi = adicional_propia ? d.biva_adi : 0;
    const double base_general = d.subtotal - d.texcenta - d.biva_red - base_adi;
    const int g = !d.cod_exped.trimmed().isEmpty() ? 19 : (d.ncre != 0 ? 16 : 13);
    if (d.subtotal - d.texcenta != d.biva_red + base_adi) {
        e.fila_adicional = true;
        hoja.escribir_numero(g, f, m(base_general));
        hoja.escribir_numero(g + 1, f, d.piva + (adicional_propia ? 0 : d.piva_adi));
        hoja.escribir_numero(g + 2, f, m(adicional_propia ? d.tiva - d.tiva_adi - d.tiva_red : d.tiva + d.tiva_adi - d.tiva_red));
    }
    const auto cola = [&](int fila) {
        hoja.escribir_texto(22, fila, d.cod_exped);
        hoja.escribir_texto(23, fila, d.cod_expor);
        hoja.escribir_texto(24, fila, d.cod_expor.trimmed().isEmpty() ? QString() : d.fecha_imp);
        hoja.escribir_texto(26, fila, d.nro_comp_iva);
        hoja.escribir_texto(27, fila, d.tipo_doc);
    };
    cola(f);
    hoja.set_alto_fila(f, hoja.alto_necesario_fila(f) + 4);
    hoja.escribir_numero(25, f, d.iva_retenible != 0 ? m(d.iva_retenible * d.porc_ret_iva / 100) : 0);

    if (adicional_propia) {
        if (e.fila_adicional) {
            hoja.set_filas(hoja.filas() + 1);
            ++e.numero_renglon;
            f = ++e.fila_actual;
            cola(f);
        }
        e.fila_adicional = true;
        hoja.escribir_numero(g, f, m(d.biva_adi));
        hoja.escribir_numero(g + 1, f, d.piva_adi);
        hoja.escribir_numero(g + 2, f, m(d.tiva_adi));
    }
    if (d.piva_red > 0) {
        if (e.fila_adicional) {
            hoja.set_filas(hoja.filas() + 1);
            ++e.numero_renglon;
            f = ++e.fila_actual;
            cola(f);
        }
        hoja.escribir_numero(13, f, m(d.biva_red));
        hoja.escribir_numero(14, f, d.piva_red);
        hoja.escribir_numero(15, f, m(d.tiva_red));
    }
}

}  // namespace morvel
