// A finished book exported to .xlsx reads back as the sheet holds it: every text, number and
// formula with its value, and the number format of every cell.
#pragma once

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_formato.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/negocio/libros_fiscales.h"
#include "taxes/libro_ventas.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/lector_xlsx.h"

#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace morvel::prueba {

// Fails the running test at the first cell that differs; gives the cells compared by kind
// (texts, numbers, formulas) so that the caller can check the book was not empty.
inline void comparar_libro_con_xlsx(const Hoja& h, int (&cuentas)[3]) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("libro.xlsx"));
    QString error;
    QVERIFY2(exportar_hoja_xlsx(h, ruta, OpcionesXlsx{QStringLiteral("Libro"), true}, &error), qPrintable(error));
    const QHash<QString, CeldaXlsx> x = celdas_xlsx(ruta);
    for (int f = 1; f <= h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) {
            const TipoCelda t = h.tipo(c, f);
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen) continue;
            const QString nombre = nombre_celda(c, f);
            const CeldaXlsx k = x.value(nombre);
            // a text that reads as a date or an amount goes to the workbook as one, with its format
            ValorTipado v;
            if (t == TipoCelda::Texto && !h.es_formula(c, f) && texto_como_valor(h.texto(c, f), v)) {
                QVERIFY2(k.es_numero() && k.formato == v.formato, qPrintable(nombre + QStringLiteral(" ") + k.formato));
                QCOMPARE_MONTO(k.valor.toDouble(), v.es_fecha ? fecha_a_serie(v.fecha) : v.numero);
                ++cuentas[0];
                continue;
            }
            // a number carries its own format, else the sheet's number form
            const bool numero = h.es_formula(c, f) ? h.valor(c, f).tipo == ValorHoja::Tipo::Numero : t == TipoCelda::Numero;
            const QString formato = numero ? h.formato_numero(h.estilo(c, f)) : h.estilo(c, f).formato;
            QVERIFY2(k.formato == formato, qPrintable(nombre + QStringLiteral(" ") + k.formato));
            if (h.es_formula(c, f)) {
                QVERIFY2(QLatin1Char('=') + k.formula == h.formula(c, f), qPrintable(nombre + QStringLiteral(" ") + k.formula));
                QCOMPARE_MONTO(k.valor.toDouble(), h.numero(c, f));
                ++cuentas[2];
            } else if (t == TipoCelda::Numero) {
                QVERIFY2(k.es_numero(), qPrintable(nombre));
                QCOMPARE_MONTO(k.valor.toDouble(), h.numero(c, f));
                ++cuentas[1];
            } else if (t == TipoCelda::Texto) {
                QVERIFY2(k.valor == h.texto(c, f), qPrintable(nombre + QStringLiteral(" ") + k.valor));
                ++cuentas[0];
            }
        }
}

// The purchase document types of the fixtures: "KF", an invoice, and "KC", a credit note.
inline void insertar_tipos_kf_kc() {
    for (const auto& [codigo, nc] : {std::pair{"KF", 0}, std::pair{"KC", -1}})
        insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", 0}, {"td_fiscal", -1},
                                              {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                              {"td_pago", 0}, {"td_ne", 0}});
}

// The same amount of two decimals, to the last bit of its double (what a sum of such amounts
// gives).
inline bool igual_exacto(double a, double b) { return qAbs(a - b) < 1e-9; }

// The labels of the books' summary lines at each rate.
inline const QString kVentasGeneral = QStringLiteral("Ventas interna afectadas solo por alicuota general 16%");
inline const QString kVentasReducida = QStringLiteral("Ventas interna afectadas solo por alicuota reducida 8%");
inline const QString kVentasAdicional = QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional 31%");
inline const QString kComprasGeneral = QStringLiteral("Compras interna afectadas solo por alicuota general 16%");
// (the purchase lines carry the general rate's words whatever the rate)
inline const QString kComprasTasa8 = QStringLiteral("Compras interna afectadas solo por alicuota general 8%");
inline const QString kComprasTasa31 = QStringLiteral("Compras interna afectadas solo por alicuota general 31%");

// Compares two amounts exactly (igual_exacto), naming the expression and both values.
#define QCOMPARE_CIFRA(real, esperado)                                                                                \
    do {                                                                                                             \
        const double r_ = (real), e_ = (esperado);                                                                   \
        QVERIFY2(igual_exacto(r_, e_),                                                                               \
                 qPrintable(QStringLiteral("%1 = %2, se esperaba %3").arg(QLatin1String(#real)).arg(r_, 0, 'g', 17).arg(e_))); \
    } while (0)

// The legal sales book of the period in either order, with the purchases' summary under it.
inline void llenar_libro_ventas_periodo(Hoja& h, const QDate& desde, const QDate& hasta, bool por_comprobante) {
    OpcionesLibroVentas o;
    o.desde = desde;
    o.hasta = hasta;
    o.compras = true;
    preparar_resumen_libro_ventas();
    por_comprobante ? llenar_libro_ventas_por_comprobante(h, o) : llenar_libro_ventas(h, o);
}

// The first row from `desde` whose cell in column `c` holds `texto`; 0 when none does.
inline int fila_de(const Hoja& h, int c, const QString& texto, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(c, f).trimmed() == texto.trimmed()) return f;
    return 0;
}

// A summary line from row `desde`: its label in column `c` - 2, its base, IVA and withheld two
// columns apart, each the amount given exactly.
inline void linea_resumen(const Hoja& h, int c, const QString& etiqueta, double base, double iva, double retenido, int desde = 1) {
    const int f = fila_de(h, c - 2, etiqueta, desde);
    QVERIFY2(f > 0, qPrintable(etiqueta));
    const double cifras[] = {base, iva, retenido};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(igual_exacto(h.numero(c + 2 * i, f), cifras[i]),
                 qPrintable(etiqueta + QStringLiteral(": %1, se esperaba %2").arg(h.numero(c + 2 * i, f), 0, 'g', 17).arg(cifras[i])));
}

}  // namespace morvel::prueba
