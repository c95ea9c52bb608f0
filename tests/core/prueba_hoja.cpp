// Report sheet: formulas, formats, spans, the screen model, paging, PDF and .xlsx export.

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_formato.h"
#include "core/hoja/hoja_formula.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>


using namespace morvel;
using namespace morvel::prueba;

namespace {

QByteArray imagen_png(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// The width of a text in a style's font laid out by the font engine itself, at 72 dots per inch.
double ancho_exacto(const EstiloCelda& e, const QString& texto) {
    static QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int puntos_por_metro = int(std::lround(72 / 0.0254));
        i.setDotsPerMeterX(puntos_por_metro);
        i.setDotsPerMeterY(puntos_por_metro);
        return i;
    }();
    QFont f(e.fuente, -1, e.negrita ? QFont::Bold : QFont::Normal, e.cursiva);
    f.setPointSizeF(e.tamano);
    fuente_fuera_de_pantalla(f);
    return QFontMetricsF(f, &lienzo).horizontalAdvance(texto);
}

}  // namespace

class PruebaHoja : public QObject {
    Q_OBJECT
private slots:
    void formulas_data();
    void formulas();
    void formulas_siguen_los_cambios();
    void formulas_repetidas_y_desordenadas();
    void numeros_simples_como_la_lectura_completa();
    void referencias_y_sumas_como_la_lectura_completa();
    void formulas_compactas_como_su_arbol();
    void constantes_plegadas_como_sin_plegar();
    void numeros_de_formula_como_todouble();
    void quince_cifras_como_el_texto();
    void redondeos_como_a_quince_cifras();
    void cortada_como_escrita_corta();
    void formula_de_filas_como_su_texto();
    void fila_escrita_junta_como_celda_por_celda();
    void cero_guardado_sin_signo();
    void fecha_de_fila_como_escribir_fecha();
    void formulas_de_una_forma_como_la_lectura_completa();
    void suma_de_celdas_como_la_general();
    void muchas_uniones();
    void uniones_varias_como_una_a_una();
    void textos_compartidos_con_otra_fila();
    void fila_copiada_como_escrita();
    void imagen_sin_estirar();
    void filas_copiadas_escritas_despues();
    void estilos_de_fila_por_indices();
    void celdas_reescritas_y_recortadas_como_un_modelo();
    void textos_de_todo_largo_reescritos_y_vaciados();
    void altos_de_filas_sueltas_recortados_y_vaciados();
    void alto_de_textos_de_una_linea();
    void alto_de_textos_ajustados_junto_al_borde();
    void alto_de_textos_reescritos();
    void alto_de_textos_con_cifras_como_su_texto();
    void alto_de_fila_necesario_como_medido_al_escribir();
    void saldo_acumulado_largo();
    void formatos_data();
    void formatos();
    void uniones();
    void modelo_de_pantalla();
    void filas_fijas_en_pantalla();
    void altos_de_usuario_en_pantalla();
    void avisos_juntos_como_uno_a_uno();
    void paginacion();
    void pie_de_pagina();
    void pdf_escrito();
    void xlsx_se_lee_de_vuelta();
    void xlsx_carpeta_inexistente();
    void xlsx_cifras_como_se_muestran();
    void vista_previa_por_la_interfaz();
    void encabezados_y_anchos_en_pantalla();
    void impresion_sin_cortes();
    void alturas_de_textos_ajustados_en_papel();
    void xlsx_con_celdas_tipadas();
    void textos_como_valores();
    void columna_oculta_no_desborda();
    void texto_desbordado_sin_cuadricula();
    void anchos_de_textos_con_cifras();
    void ancho_de_columna_como_celda_por_celda();
    void texto_unido_sin_ancho_propio();
    void ancho_de_fechas_como_celda_por_celda();
    void ancho_de_textos_con_cifras_como_celda_por_celda();
    void forma_de_numeros_como_su_texto();
    void formulas_copiadas_al_medir_anchos();
    void fuentes_de_pantalla_tras_medir_textos();
    void textos_sin_ajuste_en_pantalla();
};

void PruebaHoja::formulas_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("esperado");  // number as text, or text/error
    QTest::newRow("suma rango") << "=SUM(A1:A3)" << "60";
    QTest::newRow("suma con ; y celdas sueltas") << "=SUM(A1;A3;5)" << "45";
    QTest::newRow("suma ignora texto del rango") << "=SUM(A1:B3)" << "61.5";
    QTest::newRow("round mitad lejos del cero") << "=ROUND(2.675,2)" << "2.68";
    QTest::newRow("round negativo") << "=ROUND(-2.5,0)" << "-3";
    QTest::newRow("round decenas") << "=ROUND(1234,-2)" << "1200";
    QTest::newRow("if verdadero") << "=IF(A1>5,\"alto\",\"bajo\")" << "alto";
    QTest::newRow("if falso") << "=IF(A1>50,\"alto\",\"bajo\")" << "bajo";
    QTest::newRow("if anidado con and") << "=IF(AND(A1=10,A2<>10),A1*2,0)" << "20";
    QTest::newRow("precedencia") << "=A1+A2*2^2-4/2" << "88";
    QTest::newRow("menos unario y potencia") << "=-2^2" << "4";
    QTest::newRow("porcentaje") << "=A3*16%" << "4.8";
    QTest::newRow("concatenar") << "=\"Total \"&A1&CONCATENATE(\"-\",B1)" << "Total 10-x";
    QTest::newRow("texto numérico en aritmética") << "=\"3\"+A1" << "13";
    QTest::newRow("promedio min max") << "=AVERAGE(A1:A3)+MIN(A1:A3)+MAX(A1:A3)" << "60";
    QTest::newRow("contar") << "=COUNT(A1:B3)*10+COUNTA(A1:B3)" << "45";
    QTest::newRow("celda vacía es cero") << "=Z99+1" << "1";
    QTest::newRow("abs e int") << "=ABS(-3)+INT(2.7)+INT(-2.5)" << "2";
    QTest::newRow("división por cero") << "=A1/(A2-20)" << "#DIV/0!";
    QTest::newRow("iferror") << "=IFERROR(A1/0,7)" << "7";
    QTest::newRow("error se propaga") << "=SUM(C1,1)" << "#DIV/0!";
    QTest::newRow("función desconocida") << "=FOO(1)" << "#NAME?";
    QTest::newRow("sintaxis") << "=SUM(1," << "#ERROR!";
    QTest::newRow("texto a número imposible") << "=B1+1" << "#VALUE!";
    QTest::newRow("referencia circular") << "=D1+1" << "#REF!";
    QTest::newRow("absolutas") << "=$A$1+A$2+$A3" << "60";
    QTest::newRow("comparación de textos sin mayúsculas") << "=IF(B1=\"X\",1,0)" << "1";
    QTest::newRow("roundup rounddown") << "=ROUNDUP(1.21,1)+ROUNDDOWN(-1.29,1)" << "0.1";
    // formulas of plain numbers, as the accounting books write their amounts, and near shapes
    QTest::newRow("monto por factor") << "=1250.5*1" << "1250.5";
    QTest::newRow("monto negativo entre tasa") << "=-0.25/0.5" << "-0.5";
    QTest::newRow("menos unario y resta") << "=-5-3" << "-8";
    QTest::newRow("resta y suma") << "=5-3" << "2";
    QTest::newRow("suma de decimales") << "=2.5+0.25" << "2.75";
    QTest::newRow("solo un número") << "=-7.125" << "-7.125";
    QTest::newRow("punto inicial") << "=.5*2" << "1";
    QTest::newRow("exponente") << "=1e3*2" << "2000";
    QTest::newRow("negativo a la derecha") << "=5*-2" << "-10";
    QTest::newRow("blancos") << "= 5 * 2 " << "10";
    QTest::newRow("porcentaje del segundo") << "=5*20%" << "1";
    QTest::newRow("tres números") << "=10-2*3" << "4";
    QTest::newRow("dos puntos") << "=1.2.3" << "#ERROR!";
    QTest::newRow("operador al final") << "=5*" << "#ERROR!";
    QTest::newRow("solo el signo") << "=-" << "#ERROR!";
}

void PruebaHoja::formulas() {
    QFETCH(QString, formula);
    QFETCH(QString, esperado);
    Hoja h;
    h.escribir_numero(1, 1, 10);
    h.escribir_numero(1, 2, 20);
    h.escribir_numero(1, 3, 30);
    h.escribir_texto(2, 1, QStringLiteral("x"));
    h.escribir_numero(2, 2, 1.5);
    h.escribir_formula(3, 1, QStringLiteral("=1/0"));
    h.escribir_formula(4, 1, QStringLiteral("=E1"));
    h.escribir_formula(5, 1, QStringLiteral("=D1"));
    h.escribir_formula(6, 6, formula);
    ValorHoja v = h.valor(6, 6);
    bool ok = false;
    double n = esperado.toDouble(&ok);
    if (ok) {
        QCOMPARE(v.tipo, ValorHoja::Tipo::Numero);
        QVERIFY2(qAbs(v.numero - n) < 1e-9, qPrintable(QString::number(v.numero, 'g', 17)));
    } else {
        QCOMPARE(v.texto, esperado);
    }
    // the canonical text parses back to the same value
    auto arbol = h.arbol_formula(6, 6);
    if (arbol->clase != NodoFormula::Clase::Error) {
        Hoja h2;
        h2.escribir_numero(1, 1, 10);
        h2.escribir_numero(1, 2, 20);
        h2.escribir_numero(1, 3, 30);
        h2.escribir_texto(2, 1, QStringLiteral("x"));
        h2.escribir_numero(2, 2, 1.5);
        h2.escribir_formula(3, 1, QStringLiteral("=1/0"));
        h2.escribir_formula(4, 1, QStringLiteral("=E1"));
        h2.escribir_formula(5, 1, QStringLiteral("=D1"));
        h2.escribir_formula(6, 6, escribir_formula(*arbol));
        QCOMPARE(h2.texto(6, 6), h.texto(6, 6));
    }
}

void PruebaHoja::formulas_siguen_los_cambios() {
    Hoja h;
    h.escribir_numero(1, 1, 2);
    h.escribir_formula(1, 2, QStringLiteral("A1*3"));
    h.escribir_formula(1, 3, QStringLiteral("=ROUND(A2/7,2)"));
    h.set_formato(1, 3, QStringLiteral("#,##0.00"));
    QCOMPARE(h.texto(1, 3), QStringLiteral("0,86"));
    h.escribir_numero(1, 1, 7000);
    QCOMPARE(h.numero(1, 2), 21000.0);
    QCOMPARE(h.texto(1, 3), QStringLiteral("3.000,00"));
    h.escribir_texto(1, 2, QStringLiteral("ya no es fórmula"));
    QVERIFY(!h.es_formula(1, 2));
    QCOMPARE(h.valor(1, 3).texto, QStringLiteral("#VALUE!"));
}

void PruebaHoja::formulas_repetidas_y_desordenadas() {
    // the same text in many cells, cells rewritten in place and written bottom-up
    Hoja h;
    h.escribir_numero(1, 1, 2);
    h.escribir_formula(2, 3, QStringLiteral("=A1*3"));
    h.escribir_formula(2, 1, QStringLiteral("=A1*3"));
    h.escribir_formula(2, 2, QStringLiteral("=A1*3"));
    h.escribir_formula(2, 2, QStringLiteral("=A1+1"));
    for (int f = 4; f <= 8; ++f) h.escribir_formula(2, f, QStringLiteral("=0"));
    h.escribir_formula(2, 6, QStringLiteral("=12.5/2"));
    h.escribir_formula(3, 3, QStringLiteral("=C2+1"));
    h.escribir_formula(3, 2, QStringLiteral("=C1+1"));
    h.escribir_formula(3, 1, QStringLiteral("=1"));
    h.escribir_numero(1, 1, 5);
    QCOMPARE(h.numero(3, 3), 3.0);
    QCOMPARE(h.numero(2, 1), 15.0);
    QCOMPARE(h.numero(2, 2), 6.0);
    QCOMPARE(h.numero(2, 3), 15.0);
    QCOMPARE(h.formula(2, 2), QStringLiteral("=A1+1"));
    QCOMPARE(h.formula(2, 3), QStringLiteral("=A1*3"));
    QCOMPARE(h.numero(2, 6), 6.25);
    QCOMPARE(h.formula(2, 7), QStringLiteral("=0"));
    QCOMPARE(h.valor(2, 8).tipo, ValorHoja::Tipo::Numero);
    h.escribir_numero(2, 1, 9);
    QVERIFY(!h.es_formula(2, 1));
    QCOMPARE(h.numero(2, 3), 15.0);
}

namespace {
bool mismo_arbol(const NodoFormula& a, const NodoFormula& b) {
    if (a.clase != b.clase || a.texto != b.texto || a.logico != b.logico || !(a.rango == b.rango) || a.absoluto != b.absoluto ||
        std::memcmp(&a.numero, &b.numero, sizeof(double)) != 0 || a.hijos.size() != b.hijos.size())
        return false;
    for (size_t i = 0; i < a.hijos.size(); ++i)
        if (!mismo_arbol(*a.hijos[i], *b.hijos[i])) return false;
    return true;
}
}  // namespace

void PruebaHoja::numeros_simples_como_la_lectura_completa() {
    // A formula of plain numbers is read without the full reading; a blank at its end sends the
    // same formula through the full reading, which must build the very same tree.
    const QStringList textos = {"=1250.5*1", "=0*1", "=-0.005/36.5", "=-5-3", "=5-3", "=2.5+0.25", "=7", "=-7.125", "=0.1+0.2",
                                "=123456789012.345678*1", "=0000.50/2", "1250.5*36.5", "=99999999999999999999*1"};
    for (const QString& t : textos) {
        const auto rapido = analizar_formula(t);
        const auto completo = analizar_formula(t + QLatin1Char(' '));
        QVERIFY2(rapido->clase != NodoFormula::Clase::Error, qPrintable(t));
        QVERIFY2(mismo_arbol(*rapido, *completo), qPrintable(t));
    }
}

void PruebaHoja::referencias_y_sumas_como_la_lectura_completa() {
    // References joined by + and -, two references multiplied or divided, and sums of a block or
    // a cell, are read without the full reading; a blank at the end sends the same text through
    // the full reading. Both must give the very same tree, for the texts the short reading takes
    // and for those it leaves.
    const QStringList textos = {"=H7+F8-G8", "=A1", "=B99-C1-D2+E3", "=$A$1+B$2-$C3", "ZZZ1048576+A1", "=A007+B1", "=A1*B1",
                                "=D8*E8", "=$A$1/B$2", "=F8/$H8",
                                "=SUM(L9:L30)", "=SUM(L30:L9)", "=SUM(B5:A1)", "=SUM(L9)", "=SUM($L$9:L$30)", "=SUM(A1:$B2)",
                                // left to the full reading (or refused by both alike)
                                "=A1*B1+C1", "=A1+B1*C1", "=A1*B1*C1", "=A1/B1-C1", "=A1-B1/C1", "=A1**B1", "=A1*", "=A1*1",
                                "=h7+F8", "=A1+-B2", "=A1+1", "=A1$", "=A1.5", "=ABCD1+A1", "=A0+B1", "=SUM(A1:B2",
                                "=SUM(A1:B2)+1", "=SUM(A1,B2)", "=SUM(A1:B)", "=sum(A1:A2)", "=SUM(A1:A2)%", "=A1+", "=A1_",
                                "=A1+B2(", "=A9999999999", "=SUM(A1:A0)", "=SUM(A1:B2:C3)", "=SUM()", "=A1:B2"};
    for (const QString& t : textos) {
        const auto rapido = analizar_formula(t);
        const auto completo = analizar_formula(t + QLatin1Char(' '));
        QVERIFY2(mismo_arbol(*rapido, *completo), qPrintable(t));
    }
    // the short reading takes the report forms themselves
    QCOMPARE(analizar_formula(QStringLiteral("=G7+E8-F8"))->clase, NodoFormula::Clase::Binario);
    for (const char* t : {"=G7+E8-F8", "=D8*E8", "=F8/H8"}) {
        FormulaCompacta f;
        QVERIFY2(leer_formula_compacta(QLatin1String(t), f), t);
    }
    for (const char* t : {"=A1*B1+C1", "=A1-B1/C1", "=A1*B1*C1"}) {
        FormulaCompacta f;
        QVERIFY2(!leer_formula_compacta(QLatin1String(t), f), t);
    }
    QCOMPARE(analizar_formula(QStringLiteral("=SUM(L9:L30)"))->hijos.at(0)->rango, (Rango{12, 9, 12, 30}));
}

void PruebaHoja::numeros_de_formula_como_todouble() {
    // A formula's numbers are converted from their digits; each must give, bit for bit and
    // refusal for refusal, what QStringView::toDouble gives for the same text.
    const QStringList textos = {"0", "00", "007", "0000.50", "5.", ".5", ".", "..", "1.2.3", "1..2", "", "0.1", "0.2", "0.3",
                                "100", "1250.5", "36.5", "9007199254740993", "9007199254740993.0000000001",
                                "2.00000000000000011102230246251565404236316680908203125",
                                "2.00000000000000011102230246251565404236316680908203126",
                                "0.000000000000000000000000000000000000000000000000001",
                                "123456789012345678901234567890.5", "1234567890123456789012345678901234567890123456789012345678901234",
                                "12345678901234567890123456789012345678901234567890123456789012345", "99999999999999999999",
                                "1e5", "1E+308", "1e309", "1e400", "1e-400", "4.9e-324", "2.4703282292062327e-324",
                                "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308", "1e", "1e+", "5e-1",
                                "0.0e0", ".5e1", "1.5E-3"};
    for (const QString& t : textos) {
        bool ok = false;
        const double a = QStringView(t).toDouble(&ok);
        double b = -1;
        const bool ok_b = leer_numero_formula(t, b);
        QVERIFY2(ok == ok_b, qPrintable(t));
        if (ok) QVERIFY2(std::memcmp(&a, &b, sizeof(double)) == 0, qPrintable(t));
    }
}

void PruebaHoja::quince_cifras_como_el_texto() {
    // ROUND corrects a value to 15 digits before rounding it: the same double as its text of 15
    // digits read back, ties (values of exactly 16 digits ending in 5) included.
    std::vector<double> valores = {0.0, 1.0, 0.5, 0.1, 0.2 + 0.1, 1e-300, 4.9e-324, 1.7976931348623157e308, 1234.5,
                                   1000000000000005.0, 1000000000000015.0, 9999999999999995.0, 123456789012345.5, 999999999999999.5,
                                   0.1000000000000005, 2.675 * 100, 1.005 * 100, 1e15 + 0.5, 5e15 - 5, 7.000000000000005e-5};
    for (qint64 k = 100000000000000; k < 100000000000000 + 2000; ++k) {
        valores.push_back(double(k * 10 + 5));   // 16 digits ending in 5
        valores.push_back(double(k) + 0.5);      // 15 digits and a half
        valores.push_back(double(k) / 8 + 0.0625);
    }
    quint64 semilla = 88172645463325252ull;
    for (int i = 0; i < 200000; ++i) {
        semilla ^= semilla << 13;
        semilla ^= semilla >> 7;
        semilla ^= semilla << 17;
        double x;
        const quint64 bits = semilla & 0x7fffffffffffffffull;
        std::memcpy(&x, &bits, sizeof x);
        valores.push_back(x);
        valores.push_back(double(semilla % 100000000) / 100 * 1.16);  // amounts with IVA
        valores.push_back(double(semilla % 1000000) * std::pow(10.0, int(semilla % 40) - 20) / 8);
    }
    for (const double x : valores) {
        if (!std::isfinite(x)) continue;
        const double a = QString::number(x, 'g', 15).toDouble(), b = a_15_cifras(x);
        QVERIFY2(std::memcmp(&a, &b, sizeof a) == 0, qPrintable(QString::number(x, 'g', 17)));
    }
}

void PruebaHoja::redondeos_como_a_quince_cifras() {
    // ROUND, ROUNDUP and ROUNDDOWN give what the value corrected to 15 digits rounds to, also for
    // values that turn at a half or a whole only once so corrected (2.675 * 100) and near them.
    const auto redondeado = [](double v, int d, int modo) {
        const double f = std::pow(10.0, d), x15 = a_15_cifras(std::fabs(v) * f);
        double r = modo == 0 ? std::floor(x15 + 0.5) : modo == 1 ? std::ceil(x15) : std::floor(x15);
        r /= f;
        return v < 0 ? -r : r;
    };
    std::vector<double> valores = {0.0, -0.0, 2.675, 1.005, 1.015, 0.285, -2.675, 0.5, 1.5, 2.5, -0.5, 0.49999999999999994, 4.35,
                                   1234567.995, 0.1 + 0.2, 1e9 + 0.5, 999999999999999.5, 99999999999999.95, 1e15 - 0.5, 1e15 + 1,
                                   5e-324, 1e300, 12.345, 13.5795, 11.0499999999999, 11.05000000000001};
    quint64 x = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const double centavos = double(qint64(x % 20000000) - 10000000) / 1000;  // halves at 2 decimals
        valores.push_back(centavos);
        valores.push_back(centavos * (1 + 10.5 / 100));
        valores.push_back(std::nextafter(centavos, 1e300));
        valores.push_back(std::nextafter(centavos, -1e300));
        double bits;
        const quint64 b = x & 0x7fefffffffffffffull;
        std::memcpy(&bits, &b, sizeof bits);
        valores.push_back((x >> 63) ? -bits : bits);
    }
    Hoja h;
    const char* funciones[] = {"ROUND", "ROUNDUP", "ROUNDDOWN"};
    const int decimales[] = {-2, -1, 0, 1, 2, 3, 4};
    int col = 2;
    for (const char* fn : funciones)
        for (const int d : decimales) h.escribir_formula(col++, 1, QStringLiteral("=%1(A1,%2)").arg(QLatin1String(fn)).arg(d));
    for (const double v : valores) {
        h.escribir_numero(1, 1, v);
        col = 2;
        for (int modo = 0; modo < 3; ++modo)
            for (const int d : decimales) {
                const ValorHoja r = h.valor(col++, 1);
                const double e = redondeado(v, d, modo);
                QVERIFY2(r.tipo == ValorHoja::Tipo::Numero && std::memcmp(&r.numero, &e, sizeof e) == 0,
                         qPrintable(QStringLiteral("%1 %2 %3").arg(v, 0, 'g', 17).arg(modo).arg(d)));
            }
    }
}

void PruebaHoja::cortada_como_escrita_corta() {
    // A long sheet cut to its first rows holds what a sheet with only those rows holds (texts
    // shared by cells, formulas of every kind with their computed values), and goes on alike.
    const auto escribir_cabecera = [](Hoja& h) {
        for (int f = 1; f <= 5; ++f) {
            h.escribir_texto(1, f, f < 3 ? QStringLiteral("igual") : QStringLiteral("fila %1").arg(f));
            h.escribir_numero(2, f, f * 1.25);
            h.escribir_formula(3, f, QStringLiteral("=B%1*2").arg(f));
            h.escribir_formula(4, f, QStringLiteral("=CONCATENATE(A%1,\"-\",B%1)").arg(f));
        }
        h.escribir_texto(6, 5, QString());
        h.set_estilo(2, 2, [] { EstiloCelda e; e.negrita = true; return e; }());
    };
    const auto escribir_resto = [](Hoja& h, int desde, int hasta, const FormulaDeFilas& copiada) {
        for (int f = desde; f <= hasta; ++f) {
            h.escribir_texto(1, f, QStringLiteral("texto %1").arg(f % 7));
            h.escribir_numero(2, f, f * 0.5);
            h.escribir_formula(5, f, copiada);
        }
    };
    const FormulaDeFilas copiada(QStringLiteral("=ROUND(B1*(1+10.5/100),2)"), 1);
    Hoja larga, corta;
    for (Hoja* h : {&larga, &corta}) {
        escribir_cabecera(*h);
        escribir_resto(*h, 1, 5, copiada);
    }
    escribir_resto(larga, 6, 3000, copiada);
    for (int f = 1; f <= 3000; f += 97) (void)larga.valor(4, qMin(f, 5)), (void)larga.valor(5, f);
    (void)corta.valor(4, 5);
    larga.set_filas(5);
    corta.set_filas(5);
    const auto igual = [](const Hoja& a, const Hoja& b, int filas) {
        for (int f = 1; f <= filas; ++f)
            for (int c = 1; c <= 6; ++c) {
                const QString donde = QStringLiteral("%1,%2").arg(c).arg(f);
                if (a.tipo(c, f) != b.tipo(c, f) || a.formula(c, f) != b.formula(c, f) || a.texto(c, f) != b.texto(c, f) ||
                    a.dato(c, f) != b.dato(c, f) || a.indice_estilo(c, f) != b.indice_estilo(c, f))
                    return donde;
                const ValorHoja x = a.valor(c, f), y = b.valor(c, f);
                if (x.tipo != y.tipo || std::memcmp(&x.numero, &y.numero, sizeof x.numero) != 0 || x.texto != y.texto) return donde;
            }
        return QString();
    };
    QCOMPARE(igual(larga, corta, 5), QString());
    QCOMPARE(larga.filas(), 5);
    QCOMPARE(larga.formula(5, 4), QStringLiteral("=ROUND(B4*(1+10.5/100),2)"));
    // both go on alike: a changed cell, more rows, the copied formula on them
    for (Hoja* h : {&larga, &corta}) {
        h->escribir_numero(2, 3, 7.5);
        escribir_resto(*h, 6, 400, copiada);
        h->escribir_texto(1, 1, QStringLiteral("otro"));
    }
    QCOMPARE(igual(larga, corta, 400), QString());
    QCOMPARE(larga.formula(5, 400), QStringLiteral("=ROUND(B400*(1+10.5/100),2)"));
}

void PruebaHoja::formula_de_filas_como_su_texto() {
    // A formula written on many rows from its reading on one row gives each cell the text, tree
    // and value the text moved to that row gives (rows marked "$" kept).
    Hoja h;
    for (int f = 1; f <= 30; ++f) {
        h.escribir_numero(3, f, f * 1.13 - 7);
        h.escribir_numero(4, f, f * 0.37);
    }
    const struct {
        const char* texto;
        const char* en_fila_12;  // the text moved from row 10 to row 12
    } casos[] = {{"=ROUND(C10*(1+10.5/100),2)", "=ROUND(C12*(1+10.5/100),2)"},
                 {"=E10*(1+16/100)", "=E12*(1+16/100)"},
                 {"=C10*D10", "=C12*D12"},
                 {"=SUM(C3:D10)", "=SUM(C5:D12)"},
                 {"=SUM(C10:C3)*2", "=SUM(C12:C5)*2"},
                 {"=C$2*D10+$C$1", "=C$2*D12+$C$1"},
                 {"=IF(C10>D9,C10,\"C10\")", "=IF(C12>D11,C12,\"C10\")"},
                 {"=C010*2+1", "=C12*2+1"},
                 {"=C9*2+1", "=C11*2+1"},
                 {"=1+2", "=1+2"},
                 {"=ROUND(C10*(1+5/100),abc)", "=ROUND(C10*(1+5/100),abc)"},
                 {"=ROUND(C10*(1+5/100),2", "=ROUND(C10*(1+5/100),2"},
                 {" C10+1 ", "=C12+1"}};
    for (const auto& caso : casos) {
        const FormulaDeFilas f(QString::fromUtf8(caso.texto), 10);
        Hoja a, b;
        for (Hoja* x : {&a, &b})
            for (int fi = 1; fi <= 30; ++fi) {
                x->escribir_numero(3, fi, fi * 1.13 - 7);
                x->escribir_numero(4, fi, fi * 0.37);
            }
        for (int fi = 1; fi <= 20; ++fi) a.escribir_formula(5, fi, f);
        QCOMPARE(a.formula(5, 12), QString::fromUtf8(caso.en_fila_12));
        for (int fi = 1; fi <= 20; ++fi) {
            const QString t = a.formula(5, fi);
            b.escribir_formula(5, fi, t);
            const auto completo = analizar_formula(t + QLatin1Char(' '));
            QVERIFY2(mismo_arbol(*a.arbol_formula(5, fi), *completo), qPrintable(t));
            QVERIFY2(mismo_arbol(*a.arbol_formula(5, fi), *b.arbol_formula(5, fi)), qPrintable(t));
        }
        for (int fi = 1; fi <= 20; ++fi) {
            const ValorHoja x = a.valor(5, fi), y = b.valor(5, fi);
            QVERIFY2(x.tipo == y.tipo && x.texto == y.texto && x.logico == y.logico && std::memcmp(&x.numero, &y.numero, sizeof(double)) == 0,
                     qPrintable(a.formula(5, fi)));
        }
    }
    // the row the formula was read on keeps its text as given; rows moved out of the sheet's
    // numbers are no longer references
    Hoja c;
    const FormulaDeFilas f(QStringLiteral("=C010+C5"), 10);
    c.escribir_formula(5, 10, f);
    QCOMPARE(c.formula(5, 10), QStringLiteral("=C010+C5"));
    c.escribir_formula(5, 4, f);
    QCOMPARE(c.formula(5, 4), QStringLiteral("=C4+C-1"));
    QVERIFY(c.valor(5, 4).es_error());
}

void PruebaHoja::cero_guardado_sin_signo() {
    // A zero with its sign (MariaDB's sum of figures that cancel out) is held as the zero SQLite
    // gives, whichever way it is written; other figures keep their bits.
    Hoja h;
    h.set_columnas(4);
    h.escribir_numero(1, 1, -0.0);
    h.escribir(2, 1, QVariant(-0.0));
    {
        Hoja::EscritorFila fila(h, 2, 4);
        fila.numero(1, -0.0);
        fila.numero(2, -1e-300);
    }
    // (the sign read apart: a zero's text has none either way)
    for (const auto& [c, f] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}}) {
        QCOMPARE(h.numero(c, f), 0.0);
        QVERIFY(!std::signbit(h.numero(c, f)));
        QVERIFY(!std::signbit(h.dato(c, f).toDouble()));
    }
    QCOMPARE(QString::number(h.numero(2, 2), 'g', 17), QStringLiteral("-1e-300"));
}

void PruebaHoja::fila_escrita_junta_como_celda_por_celda() {
    // A row written through Hoja::EscritorFila holds what the same cells written one by one hold:
    // texts (as the row above's, empty and null), numbers, formulas copied down in each of their
    // forms and formulas by their text, styles; on new rows and on rows written before, within and
    // beyond the writer's columns. The listeners are told of the same cells and structure.
    struct Oyente : ObservadorHoja {
        std::vector<Rango> celdas;
        int estructuras = 0;
        void hoja_celdas_cambiadas(const Rango& r) override { celdas.push_back(r); }
        void hoja_estructura_cambiada() override { ++estructuras; }
    };
    std::vector<std::unique_ptr<FormulaDeFilas>> copiadas;
    for (const char* t : {"=ROUND(C10*(1+10.5/100),2)", "=E10*(1+16/100)", "=C$2*D10+$C$1", "=C010+C5", "=ROUND(C10*(1+5/100),abc)",
                          "=C9*2+1", "=1+2", "=C10*D10"})
        copiadas.push_back(std::make_unique<FormulaDeFilas>(QString::fromLatin1(t), 10));
    Hoja uno, junta;
    Oyente oyente_uno, oyente_junta;
    uno.agregar_observador(&oyente_uno);
    junta.agregar_observador(&oyente_junta);
    EstiloCelda montos;
    montos.formato = QStringLiteral("#,##0.00");
    const int estilo = uno.registrar_estilo(montos);
    QCOMPARE(junta.registrar_estilo(montos), estilo);
    uno.set_columnas(6);
    junta.set_columnas(6);
    for (int vuelta = 0; vuelta < 2; ++vuelta)  // the second one writes over the first one's rows
        for (int f = 1; f <= 30; ++f) {
            const QString codigo = QStringLiteral("A%1").arg(f - f % 3);  // runs of one text down the column
            const QString descripcion = f % 7 == 0 ? QString() : f % 5 == 0 ? QStringLiteral("") : QStringLiteral("Artículo %1").arg(f * (vuelta + 1));
            const FormulaDeFilas& formula = *copiadas[size_t(f + vuelta) % copiadas.size()];
            const double precio = f * 1.13 - 7 * vuelta;
            const bool texto_seis = vuelta == 1 && f % 2 == 0, formula_seis = f % 5 == 0;
            const int mas_alla = f % 4 == 0 ? 8 : 0;
            const size_t antes_uno = oyente_uno.celdas.size(), antes_junta = oyente_junta.celdas.size();
            uno.escribir_texto(1, f, codigo);
            uno.escribir_texto(2, f, descripcion);
            uno.escribir_numero(3, f, precio);
            uno.escribir_numero(4, f, f * 0.37);
            uno.escribir_formula(5, f, formula);
            if (formula_seis) uno.escribir_formula(6, f, QStringLiteral("=C%1+D%1").arg(f));
            else if (texto_seis) uno.escribir_texto(6, f, codigo);
            else uno.escribir_numero(6, f, -precio);
            if (mas_alla) uno.escribir_numero(mas_alla, f, f);
            uno.set_indice_estilo(Rango{3, f, 5, f}, estilo);
            {
                Hoja::EscritorFila w(junta, f, 6);
                w.texto(1, codigo);
                w.texto(2, descripcion);
                w.numero(3, precio);
                w.numero(4, f * 0.37);
                w.formula(5, formula);
                if (formula_seis) w.formula(6, QStringLiteral("=C%1+D%1").arg(f));
                else if (texto_seis) w.texto(6, codigo);
                else w.numero(6, -precio);
                if (mas_alla) w.numero(mas_alla, f);
                QCOMPARE(w.indice_estilo(3), vuelta == 0 ? 0 : estilo);  // as the first pass left it
                w.set_indice_estilo(3, 5, estilo);
            }
            Rango fila_uno, fila_junta;
            for (size_t i = antes_uno; i < oyente_uno.celdas.size(); ++i) fila_uno.ampliar(oyente_uno.celdas[i]);
            for (size_t i = antes_junta; i < oyente_junta.celdas.size(); ++i) fila_junta.ampliar(oyente_junta.celdas[i]);
            QCOMPARE(fila_junta, fila_uno);
            // once for the row, and once more for a formula written by its text
            QVERIFY(oyente_junta.celdas.size() - antes_junta >= 1 && oyente_junta.celdas.size() - antes_junta <= 3);
            QCOMPARE(oyente_junta.estructuras, oyente_uno.estructuras);
        }
    // a writer that makes no cell itself, on a row beyond the sheet's
    uno.escribir_texto(3, 35, QStringLiteral("A3"));
    uno.set_indice_estilo(Rango{1, 35, 2, 35}, estilo);
    {
        Hoja::EscritorFila w(junta, 35, 0);
        QCOMPARE(w.indice_estilo(3), 0);
        w.texto(3, QStringLiteral("A3"));
        w.set_indice_estilo(1, 2, estilo);
    }
    QCOMPARE(oyente_junta.estructuras, oyente_uno.estructuras);
    QCOMPARE(junta.columnas(), uno.columnas());
    QCOMPARE(junta.filas(), uno.filas());
    for (int f = 1; f <= 36; ++f)
        for (int c = 1; c <= 9; ++c) {
            const QByteArray donde = nombre_celda(c, f).toLatin1() + ' ' + uno.formula(c, f).toLatin1();
            QVERIFY2(junta.tipo(c, f) == uno.tipo(c, f), donde.constData());
            QVERIFY2(junta.dato(c, f) == uno.dato(c, f) && junta.dato(c, f).isNull() == uno.dato(c, f).isNull(), donde.constData());
            QVERIFY2(junta.dato(c, f).toString().isNull() == uno.dato(c, f).toString().isNull(), donde.constData());
            QVERIFY2(junta.formula(c, f) == uno.formula(c, f), donde.constData());
            QVERIFY2(junta.indice_estilo(c, f) == uno.indice_estilo(c, f), donde.constData());
            QVERIFY2(junta.texto(c, f) == uno.texto(c, f), donde.constData());
            const ValorHoja x = junta.valor(c, f), y = uno.valor(c, f);
            QVERIFY2(x.tipo == y.tipo && x.texto == y.texto && x.logico == y.logico && std::memcmp(&x.numero, &y.numero, sizeof(double)) == 0,
                     donde.constData());
        }
    // every form of the formulas was met
    QCOMPARE(uno.formula(5, 2), QStringLiteral("=C2+C-3"));
    QCOMPARE(uno.formula(5, 3), QStringLiteral("=ROUND(C10*(1+5/100),abc)"));
    QCOMPARE(uno.formula(5, 1), QStringLiteral("=C$2*D1+$C$1"));
    uno.quitar_observador(&oyente_uno);
    junta.quitar_observador(&oyente_junta);
}

void PruebaHoja::fecha_de_fila_como_escribir_fecha() {
    // A date written through Hoja::EscritorFila is the cell escribir_fecha writes: its day and
    // kind, the dated form of a style without a format (the default one, a bold one, one styled
    // by the writer itself), a style with a format kept, an invalid date leaving the cell empty,
    // a date over a text, a number or a formula, beyond the writer's columns; and the .xlsx files
    // written from both sheets are the same.
    Hoja uno, junta;
    EstiloCelda negrita;
    negrita.negrita = true;
    EstiloCelda con_formato;
    con_formato.formato = QStringLiteral("yyyy-mm-dd");
    const int estilo_negrita = uno.registrar_estilo(negrita), estilo_formato = uno.registrar_estilo(con_formato);
    QCOMPARE(junta.registrar_estilo(negrita), estilo_negrita);
    QCOMPARE(junta.registrar_estilo(con_formato), estilo_formato);
    static const char centrada = 0;
    const auto centrar = [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; };
    const QDate dias[] = {QDate(2024, 2, 29), QDate(), QDate(1999, 12, 31), QDate(2025, 1, 1), QDate(9999, 12, 31), QDate(1, 1, 1)};
    for (int vuelta = 0; vuelta < 2; ++vuelta)  // the second one writes over the first one's cells
        for (int f = 1; f <= 24; ++f) {
            const QDate d = dias[size_t(f + vuelta) % std::size(dias)];
            const QDate otro = dias[size_t(f * 5 + vuelta) % std::size(dias)];
            const bool encima = vuelta == 1 && f % 3 == 0;  // over a text, a number and a formula
            if (encima) {
                uno.escribir_texto(2, f, QStringLiteral("texto %1").arg(f));
                junta.escribir_texto(2, f, QStringLiteral("texto %1").arg(f));
                uno.escribir_numero(3, f, f);
                junta.escribir_numero(3, f, f);
                uno.escribir_formula(4, f, QStringLiteral("=C%1+1").arg(f));
                junta.escribir_formula(4, f, QStringLiteral("=C%1+1").arg(f));
            }
            if (f % 4 == 1) {
                uno.set_indice_estilo(3, f, estilo_negrita);
                junta.set_indice_estilo(3, f, estilo_negrita);
            }
            uno.escribir_texto(1, f, QStringLiteral("FV %1").arg(f));
            uno.escribir_fecha(2, f, d);
            uno.escribir_fecha(3, f, otro);
            uno.modificar_estilo(4, f, &centrada, 0, centrar);
            uno.escribir_fecha(4, f, d);
            uno.set_indice_estilo(5, f, estilo_formato);
            uno.escribir_fecha(5, f, otro);
            if (f % 5 == 0) uno.escribir_fecha(7, f, d);
            {
                Hoja::EscritorFila w(junta, f, 5);
                w.texto(1, QStringLiteral("FV %1").arg(f));
                w.fecha(2, d);
                w.fecha(3, otro);
                w.modificar_estilo(4, &centrada, 0, centrar);
                w.fecha(4, d);
                w.set_indice_estilo(5, 5, estilo_formato);
                w.fecha(5, otro);
                if (f % 5 == 0) w.fecha(7, d);
            }
        }
    QCOMPARE(junta.filas(), uno.filas());
    QCOMPARE(junta.columnas(), uno.columnas());
    QCOMPARE(junta.cantidad_estilos(), uno.cantidad_estilos());
    bool alguna_vacia = false, alguna_fechada = false;
    for (int f = 1; f <= 24; ++f)
        for (int c = 1; c <= 8; ++c) {
            const QByteArray donde = nombre_celda(c, f).toLatin1();
            QVERIFY2(junta.tipo(c, f) == uno.tipo(c, f), donde.constData());
            QVERIFY2(junta.dato(c, f) == uno.dato(c, f) && junta.dato(c, f).typeId() == uno.dato(c, f).typeId(), donde.constData());
            QVERIFY2(junta.es_formula(c, f) == uno.es_formula(c, f), donde.constData());
            QVERIFY2(junta.indice_estilo(c, f) == uno.indice_estilo(c, f), donde.constData());
            QVERIFY2(junta.estilo(c, f) == uno.estilo(c, f), donde.constData());
            QVERIFY2(junta.texto(c, f) == uno.texto(c, f), donde.constData());
            QVERIFY2(junta.numero(c, f) == uno.numero(c, f), donde.constData());
            if (c >= 2 && c <= 4 && uno.tipo(c, f) == TipoCelda::Vacia) alguna_vacia = true;
            if (uno.tipo(c, f) == TipoCelda::Fecha && uno.estilo(c, f).formato == QLatin1String("dd/mm/yyyy")) alguna_fechada = true;
        }
    QVERIFY(alguna_vacia && alguna_fechada);
    // what both wrote, as the sheet shows it: a day with the dated bold style, a format kept, a
    // writer's style dated, an invalid date
    QCOMPARE(junta.tipo(3, 1), TipoCelda::Fecha);
    QVERIFY(junta.estilo(3, 1).negrita);
    QCOMPARE(junta.texto(3, 1), QStringLiteral("29/02/2024"));
    QCOMPARE(junta.texto(5, 1), QStringLiteral("2024-02-29"));
    QCOMPARE(junta.estilo(4, 2).alineacion_h, AlineacionH::Centro);
    QCOMPARE(junta.estilo(4, 2).formato, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(junta.tipo(2, 6), TipoCelda::Vacia);
    QCOMPARE(junta.tipo(2, 3), TipoCelda::Fecha);  // over the text
    QCOMPARE(junta.dato(2, 3).toDate(), QDate(9999, 12, 31));
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("uno.xlsx")), b = dir.filePath(QStringLiteral("junta.xlsx"));
    QVERIFY(exportar_hoja_xlsx(uno, a));
    QVERIFY(exportar_hoja_xlsx(junta, b));
    const QHash<QString, CeldaXlsx> x = celdas_xlsx(a), y = celdas_xlsx(b);
    QCOMPARE(y.size(), x.size());
    for (auto it = x.cbegin(); it != x.cend(); ++it) {
        const CeldaXlsx& v = y.value(it.key());
        QVERIFY2(v.tipo == it->tipo && v.valor == it->valor && v.formula == it->formula && v.estilo == it->estilo && v.formato == it->formato,
                 qPrintable(it.key()));
    }
    QCOMPARE(x.value(QStringLiteral("B1")).formato, QStringLiteral("dd/mm/yyyy"));
    for (const char* miembro : {"xl/worksheets/sheet1.xml", "xl/styles.xml"}) QCOMPARE(leer_zip(b, miembro), leer_zip(a, miembro));
}

void PruebaHoja::formulas_de_una_forma_como_la_lectura_completa() {
    // A formula that differs from one parsed before only in its references' rows gets that
    // formula's tree with its own rows; each must be the very tree, and give the very value, the
    // full reading gives its text.
    Hoja h;
    for (int f = 1; f <= 40; ++f) {
        h.escribir_numero(1, f, f * 0.37);
        h.escribir_numero(3, f, f * 1.13 - 7);
    }
    const QStringList textos = {"=ROUND(C12*(1+5/100),2)", "=ROUND(C13*(1+5/100),2)", "=E12*(1+16/100)", "=ROUND(C014*(1+5/100),2)",
                                "=E13*(1+16/100)", "=E13*(1+8/100)", "=ROUND(C15*(1+6/100),2)", "=ROUND(C0*(1+5/100),2)",
                                "=ROUND(C1234567890*(1+5/100),2)", "=ROUND(C123456789*(1+5/100),2)", "=ROUND(C16a*(1+5/100),2)",
                                "=ROUND(C16*(1+5/100),2", "=ROUND(C17*(1+5/100),2)", "=SUM(A1:A5)*2", "=SUM(A9:A3)*2",
                                "=SUM(A$2:$A7)*2", "=SUM(A2:A)*2", "=SUM(A2:A0)*2", "=SUM(A2:A10)*2", "=IF(A3>C3,A3,\"A3\")",
                                "=IF(A4>C4,A4,\"A3\")", "=IF(A4>C4,A4,\"A4\")", "=AB12+C1*2", "=AB13+C1*2", "=A1+B1+C1+D1+E1",
                                "=A2+B2+C2+D2+E3", "=AB2(1)", "=AB3(1)", "=A5%*2", "=A6%*2", "=-A7^2", "=-A8^2", "=a9*2+1",
                                "=a10*2+1", "=A11 * 2+1", "=A12 * 2+1", "=A12*2+1", "=ROUND(C18*(1+5/100),2)"};
    QStringList todos = textos;
    todos << QString::fromUtf8("=ROUND(C\u0661*(1+5/100),2)") << QString::fromUtf8("=ROUND(C1\u0661*(1+5/100),2)");
    for (int i = 0; i < todos.size(); ++i) h.escribir_formula(5, i + 1, todos[i]);
    for (int f = 1; f <= todos.size(); ++f) {
        const QString t = h.formula(5, f);
        const auto completo = analizar_formula(t + QLatin1Char(' '));
        QVERIFY2(mismo_arbol(*h.arbol_formula(5, f), *completo), qPrintable(t));
        const ValorHoja a = h.valor(5, f), b = evaluar_formula(*completo, h);
        QVERIFY2(a.tipo == b.tipo && a.texto == b.texto && a.logico == b.logico && std::memcmp(&a.numero, &b.numero, sizeof(double)) == 0,
                 qPrintable(t));
    }
}

namespace {
// The tree without the values worked out when it was made: evaluated node by node.
std::shared_ptr<const NodoFormula> sin_plegar(const NodoFormula& n) {
    auto r = std::make_shared<NodoFormula>(n);
    r->constante = false;
    r->valor_constante = 0;
    for (auto& h : r->hijos) h = sin_plegar(*h);
    return r;
}
}  // namespace

void PruebaHoja::constantes_plegadas_como_sin_plegar() {
    // An operator between numbers alone is worked out when its tree is made: each formula gives,
    // bit for bit and error for error, what its nodes evaluated one by one give, and is written
    // back as before.
    Hoja h;
    h.escribir_numero(1, 1, 12.34);
    h.escribir_numero(3, 8, 100.005);
    h.escribir_numero(5, 8, -7.5);
    const struct {
        const char* formula;
        bool plegada;  // the root's operand on the right is worked out
    } casos[] = {{"=E8*(1+16/100)", true},        {"=ROUND(C8*(1+10.5/100),2)", false}, {"=1/0+A1", false},
                 {"=A1*(2^2000)", false},         {"=A1*(0.1+0.2)", true},              {"=A1*(1-3)/(2-2)", true},
                 {"=A1-(1e308*10)", true},        {"=A1+2^0.5", true},                  {"=A1+(3-1)^(1/2)", true},
                 {"=A1+(\"3\"+1)", false},        {"=A1+1+2", false},                   {"=A1*(0-0)*-1", false},
                 {"=A1*((1+2)*(3-4)/7)", true},   {"=A1/(1-1)", true},                 {"=A1*(-2^2)", false}};
    for (const auto& caso : casos) {
        const QString t = QString::fromUtf8(caso.formula);
        const auto arbol = analizar_formula(t + QLatin1Char(' '));
        QVERIFY2(arbol->clase != NodoFormula::Clase::Error, caso.formula);
        const ValorHoja a = evaluar_formula(*arbol, h), b = evaluar_formula(*sin_plegar(*arbol), h);
        QVERIFY2(a.tipo == b.tipo && a.texto == b.texto && std::memcmp(&a.numero, &b.numero, sizeof(double)) == 0, caso.formula);
        QCOMPARE(escribir_formula(*arbol), escribir_formula(*sin_plegar(*arbol)));
        const bool plegada = arbol->clase == NodoFormula::Clase::Binario && arbol->hijos.at(1)->constante;
        QVERIFY2(plegada == caso.plegada, caso.formula);
        // on a sheet, and copied down a column
        h.escribir_formula(6, 8, t);
        const FormulaDeFilas copiada(t, 8);
        h.escribir_formula(7, 8, copiada);
        const ValorHoja c = h.valor(6, 8), d = h.valor(7, 8);
        QVERIFY2(c.tipo == b.tipo && c.texto == b.texto && std::memcmp(&c.numero, &b.numero, sizeof(double)) == 0, caso.formula);
        QVERIFY2(d.tipo == b.tipo && d.texto == b.texto && std::memcmp(&d.numero, &b.numero, sizeof(double)) == 0, caso.formula);
    }
}

void PruebaHoja::formulas_compactas_como_su_arbol() {
    // Amounts and running balances are kept without a tree; each must compute, bit for bit and
    // error for error, what the full reading's tree of the same text computes on the same sheet,
    // and give that tree when asked for it.
    Hoja h;
    h.escribir_numero(1, 1, 0.1);
    h.escribir_numero(1, 2, 0.2);
    h.escribir_texto(1, 3, QStringLiteral(" 12,5 "));
    h.escribir_texto(1, 4, QStringLiteral(" 12.5 "));
    h.escribir_casilla(1, 5, true);
    h.escribir_fecha(1, 6, QDate(2025, 3, 1));
    h.escribir_formula(1, 7, QStringLiteral("=1/0"));
    h.escribir_formula(1, 8, QStringLiteral("=\"x\"&A1"));
    h.escribir_numero(1, 9, -1e308);
    h.escribir_numero(1, 10, 1e308);
    h.escribir_formula(1, 11, QStringLiteral("=A3*1"));
    const QStringList textos = {"=0", "=-0", "=7", "=-7.125", "=0.1+0.2", "=-5-3", "=5/0", "=-0/5", "=0.005/36.5", "=3*0.1",
                                "=123456789012.345678*1", "=A1", "=A1+A2", "=A2-A1+A1", "=A1+A3", "=A1+A4", "=A4+A5-A6", "=A7+A1",
                                "=A1+A7", "=A8-A7", "=A8", "=A20", "=A20-A1", "=B1+B2", "=B7+A1", "=A9-A10", "=A10+A10",
                                "=$A$1+A$2-$A1+A2", "=A5", "=C5-A1", "=A7+A11", "=A11-A7", "=A1+A11+A7", "=A1*A2", "=A2/A1",
                                "=A1*A3", "=A4/A1", "=A5*A4", "=A6/A5", "=A7*A1", "=A1/A7", "=A8*A1", "=A9*A10", "=A10*A10",
                                "=A10/A9", "=A1/A20", "=A20/A20", "=A20*A1", "=B13*A1", "=A11/A2"};
    // written in column B, and again in column C above what they read, so that some read one another
    for (int i = 0; i < textos.size(); ++i) {
        h.escribir_formula(2, i + 1, textos[i]);
        h.escribir_formula(3, textos.size() - i, textos[i]);
    }
    for (int col = 2; col <= 3; ++col)
        for (int f = 1; f <= textos.size(); ++f) {
            const QString t = h.formula(col, f);
            const auto completo = analizar_formula(t + QLatin1Char(' '));
            QVERIFY2(mismo_arbol(*h.arbol_formula(col, f), *completo), qPrintable(t));
            const ValorHoja a = h.valor(col, f), b = evaluar_formula(*completo, h);
            QVERIFY2(a.tipo == b.tipo && a.texto == b.texto && a.logico == b.logico && std::memcmp(&a.numero, &b.numero, sizeof(double)) == 0,
                     qPrintable(t));
        }
    QCOMPARE(h.valor(2, 7).texto, QStringLiteral("#DIV/0!"));
    QCOMPARE(h.valor(2, 15).texto, QStringLiteral("#VALUE!"));
    QCOMPARE(h.numero(2, 16), 12.6);
    // a change below is seen, and a compact formula rewritten as another kind of formula keeps none of the old
    h.escribir_numero(1, 2, 2);
    QCOMPARE(h.numero(2, 13), 2.1);
    h.escribir_formula(2, 13, QStringLiteral("=A1*3"));
    QCOMPARE(h.numero(2, 13), 0.1 * 3);
    h.escribir_formula(2, 13, QStringLiteral("=A2"));
    QCOMPARE(h.numero(2, 13), 2.0);
}

void PruebaHoja::suma_de_celdas_como_la_general() {
    // A sum of cells and blocks alone adds what the general sum adds (a constant argument sends
    // it through the general case): numbers only, the first error met, empty cells as nothing.
    Hoja h;
    h.escribir_numero(1, 1, 0.1);
    h.escribir_numero(1, 2, 0.2);
    h.escribir_texto(1, 3, QStringLiteral("12"));
    h.escribir_casilla(1, 4, true);
    h.escribir_numero(1, 5, 1e17);
    h.escribir_numero(1, 6, -1e17);
    h.escribir_numero(1, 7, 0.3);
    h.escribir_formula(2, 1, QStringLiteral("=1/0"));
    h.escribir_formula(2, 2, QStringLiteral("=A1+A2"));
    h.escribir_formula(2, 3, QStringLiteral("=\"x\"&A1"));
    h.escribir_fecha(2, 4, QDate(2025, 3, 1));
    const QStringList sumas = {"A1:A7", "A7:A1", "A1:A9", "A3:A4", "A1:B1", "B2:B4", "C1:C9", "A1:B7", "A1:A2,A5:A7", "B2,A1:A2",
                               "A1,A1", "B4:B2,B1"};
    for (const QString& s : sumas) {
        h.escribir_formula(4, 1, QStringLiteral("=SUM(%1)").arg(s));
        h.escribir_formula(4, 2, QStringLiteral("=SUM(%1,0)").arg(s));
        const ValorHoja a = h.valor(4, 1), b = h.valor(4, 2);
        QCOMPARE(a.tipo, b.tipo);
        QCOMPARE(a.texto, b.texto);
        QVERIFY2(std::memcmp(&a.numero, &b.numero, sizeof(double)) == 0, qPrintable(s));
    }
    h.escribir_formula(4, 1, QStringLiteral("=SUM(A1:A7)"));
    QCOMPARE(h.numero(4, 1), ((0.1 + 0.2) + 1e17 - 1e17) + 0.3);
    h.escribir_formula(4, 1, QStringLiteral("=SUM(A1:B2)"));
    QCOMPARE(h.valor(4, 1).texto, QStringLiteral("#DIV/0!"));
}

void PruebaHoja::estilos_de_fila_por_indices() {
    // A row's styles given by their indices: the row made with them, or an existing row restyled
    // (its values kept); cells written beyond them afterwards keep the row's styles and values;
    // an index not in the table changes nothing.
    Hoja h;
    h.set_columnas(8);
    EstiloCelda negrita;
    negrita.negrita = true;
    EstiloCelda centro;
    centro.alineacion_h = AlineacionH::Centro;
    const int n = h.registrar_estilo(negrita), c = h.registrar_estilo(centro);
    const int fila[] = {n, 0, c};
    h.set_indices_estilo_fila(3, fila, 3);
    QCOMPARE(h.filas(), 3);
    h.escribir_texto(2, 3, QStringLiteral("dos"));
    h.escribir_numero(7, 3, 7.5);
    Hoja::EscritorFila(h, 3, 0).texto(5, QStringLiteral("cinco"));
    h.escribir_texto(1, 4, QStringLiteral("Año"));
    h.escribir_numero(6, 4, 2);
    h.set_indices_estilo_fila(4, fila, 3);
    const int malo[] = {c, 99};
    h.set_indices_estilo_fila(5, malo, 2);
    QCOMPARE(h.filas(), 4);
    for (int f : {3, 4}) {
        QVERIFY(h.estilo(1, f).negrita);
        QVERIFY(!h.estilo(2, f).negrita && h.estilo(2, f).alineacion_h == AlineacionH::General);
        QCOMPARE(h.estilo(3, f).alineacion_h, AlineacionH::Centro);
        QCOMPARE(h.indice_estilo(7, f), 0);
    }
    QCOMPARE(h.texto(2, 3), QStringLiteral("dos"));
    QCOMPARE(h.texto(5, 3), QStringLiteral("cinco"));
    QCOMPARE(h.numero(7, 3), 7.5);
    QCOMPARE(h.texto(1, 4), QStringLiteral("Año"));
    QCOMPARE(h.numero(6, 4), 2.0);
}

void PruebaHoja::textos_compartidos_con_otra_fila() {
    // A row writer that shares the texts of another row: each cell holds its own text (equal or
    // not, null or empty) and keeps it when either cell or the shared row is written again or cut.
    Hoja h;
    const QString textos[] = {QStringLiteral("Año"), QString(), QString(""), QStringLiteral("ñandú"), QStringLiteral("x")};
    for (int c = 1; c <= 5; ++c) h.escribir_texto(c, 2, textos[c - 1]);
    {
        Hoja::EscritorFila w(h, 9, 0, 2);
        for (int c = 1; c <= 5; ++c) w.texto(c, c == 5 ? QStringLiteral("y") : textos[c - 1]);
        w.texto(6, QStringLiteral("Año"));
    }
    {
        Hoja::EscritorFila w(h, 10, 0, 2);
        w.texto(1, QStringLiteral("Año"));
    }
    h.escribir_texto(1, 2, QStringLiteral("Otro"));
    h.escribir_texto(4, 9, QStringLiteral("ñu"));
    QCOMPARE(h.texto(1, 2), QStringLiteral("Otro"));
    QCOMPARE(h.texto(1, 9), QStringLiteral("Año"));
    QCOMPARE(h.texto(1, 10), QStringLiteral("Año"));
    QVERIFY(h.dato(2, 9).toString().isNull());
    QVERIFY(!h.dato(3, 9).toString().isNull() && h.dato(3, 9).toString().isEmpty());
    QCOMPARE(h.tipo(3, 9), TipoCelda::Vacia);
    QCOMPARE(h.texto(4, 2), QStringLiteral("ñandú"));
    QCOMPARE(h.texto(4, 9), QStringLiteral("ñu"));
    QCOMPARE(h.texto(5, 9), QStringLiteral("y"));
    QCOMPARE(h.texto(6, 9), QStringLiteral("Año"));
    h.set_filas(9);
    QCOMPARE(h.texto(1, 9), QStringLiteral("Año"));
    h.set_filas(1);
    QCOMPARE(h.filas(), 1);
}

void PruebaHoja::imagen_sin_estirar() {
    // A stretched picture takes its whole cell; one not stretched is centred at its own size
    // (the units of a pixel given), or smaller in proportion when it does not fit.
    QImage img(40, 20, QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(96 / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(96 / 0.0254)));
    const QRectF celda(10, 10, 100, 60);
    struct Caso { bool estirada; double por_pixel; QRectF cuadro; };
    for (const Caso& k : {Caso{true, 1, celda}, Caso{false, 1, QRectF(40, 30, 40, 20)}, Caso{false, 0.75, QRectF(45, 32.5, 30, 15)},
                          Caso{false, 4, QRectF(10, 15, 100, 50)}}) {
        const QRectF r = Hoja::rect_imagen(img, celda, k.estirada, k.por_pixel);
        // (the picture's dots per metre are whole: 96 dpi within a hundredth)
        for (const auto& [a, b] : {std::pair{r.x(), k.cuadro.x()}, {r.y(), k.cuadro.y()}, {r.width(), k.cuadro.width()},
                                   {r.height(), k.cuadro.height()}})
            QVERIFY2(std::abs(a - b) < 0.01, qPrintable(QStringLiteral("%1 / %2").arg(a).arg(b)));
    }
    // the cell keeps how it is drawn, also when its row is copied
    Hoja h;
    h.escribir_imagen(1, 1, imagen_png(8, 4));
    h.escribir_imagen(2, 1, imagen_png(8, 4), false);
    h.copiar_fila(1, 3);
    QVERIFY(h.imagen_estirada(1, 1) && h.imagen_estirada(1, 3));
    QVERIFY(!h.imagen_estirada(2, 1) && !h.imagen_estirada(2, 3));
}

void PruebaHoja::fila_copiada_como_escrita() {
    // A row copied holds what the same row written cell by cell holds (values, types, styles, a
    // formula with its value, a picture, a list and a note), whatever the row held before; it
    // keeps its texts when the row copied is written again or cut, and the sheet grows to hold it.
    const QByteArray png = imagen_png(8, 4);
    EstiloCelda negrita;
    negrita.negrita = true;
    const auto escribir = [&](Hoja& h, int f) {
        h.escribir_texto(1, f, QStringLiteral("Año ñandú"));
        h.escribir_texto(2, f, QString());
        h.escribir_texto(3, f, QString(""));
        h.escribir_numero(4, f, -2.5);
        h.escribir_fecha(5, f, QDate(2025, 12, 31));
        h.escribir_formula(6, f, QStringLiteral("=A1*2+D%1").arg(f));
        h.escribir_imagen(7, f, png);
        h.set_estilo(8, f, negrita);
        h.set_lista(2, f, QStringLiteral("\tUno\tDos"));
        h.set_nota(9, f, QStringLiteral("Nota"));
    };
    Hoja copiada, escrita;
    for (Hoja* h : {&copiada, &escrita}) {
        h->set_columnas(12);
        h->escribir_numero(1, 1, 10);
        escribir(*h, 3);
    }
    escribir(escrita, 7);
    escrita.escribir_formula(6, 7, QStringLiteral("=A1*2+D3"));  // the copy keeps the formula's text
    // a row holding more cells, and a list and a note where the copied row has none
    for (int c = 1; c <= 12; ++c) copiada.escribir_texto(c, 7, QStringLiteral("viejo"));
    copiada.set_nota(11, 7, QStringLiteral("vieja"));
    copiada.set_lista(1, 7, QStringLiteral("\tX"));
    copiada.copiar_fila(3, 7);
    copiada.copiar_fila(3, 20);
    QCOMPARE(copiada.filas(), 20);
    for (int f : {7, 20}) {
        for (int c = 1; c <= 12; ++c) {
            const int e = f == 20 ? 3 : 7;  // row 20 against the row copied itself
            QCOMPARE(copiada.tipo(c, f), escrita.tipo(c, e));
            QCOMPARE(copiada.dato(c, f), escrita.dato(c, e));
            QCOMPARE(copiada.dato(c, f).toString().isNull(), escrita.dato(c, e).toString().isNull());
            QCOMPARE(copiada.texto(c, f), escrita.texto(c, e));
            QCOMPARE(copiada.formula(c, f), escrita.formula(c, e));
            QCOMPARE(copiada.estilo(c, f).negrita, escrita.estilo(c, e).negrita);
            QCOMPARE(copiada.imagen(c, f), escrita.imagen(c, e));
            QCOMPARE(copiada.lista(c, f), escrita.lista(c, e));
            QCOMPARE(copiada.nota(c, f), escrita.nota(c, e));
        }
    }
    QCOMPARE(copiada.texto(6, 7), QStringLiteral("17,5"));
    copiada.escribir_texto(1, 3, QStringLiteral("Otro"));
    copiada.set_filas(8);
    QCOMPARE(copiada.texto(1, 3), QStringLiteral("Otro"));
    QCOMPARE(copiada.texto(1, 7), QStringLiteral("Año ñandú"));
    copiada.set_filas(3);
    QCOMPARE(copiada.texto(1, 3), QStringLiteral("Otro"));
}

void PruebaHoja::filas_copiadas_escritas_despues() {
    // Rows copied from a row without formulas, then written by each way of writing a sheet (the
    // row copied, a copy, a block of them, a copy of a copy, cut or emptied), hold what the same
    // rows written cell by cell hold after the same writes: what is written to one of them never
    // shows in another, and their texts stay when the others are written again, cut or dropped.
    EstiloCelda negrita;
    negrita.negrita = true;
    const auto modelo = [&](Hoja& h, int f) {
        h.escribir_texto(1, f, QStringLiteral("Año ñandú"));
        h.escribir_texto(2, f, QString());
        h.escribir_texto(3, f, QString(""));
        h.escribir_numero(4, f, -2.5);
        h.escribir_fecha(5, f, QDate(2025, 12, 31));
        h.escribir_casilla(6, f, true);
        h.set_estilo(7, f, negrita);
        h.escribir_texto(8, f, QStringLiteral("fin"));
    };
    const std::vector<int> copias{4, 5, 6, 9};
    using Cambio = std::function<void(Hoja&)>;
    const auto escritor = [](int fila, int igual) {
        return [=](Hoja& h) {
            Hoja::EscritorFila w(h, fila, 0, igual);
            w.texto(1, QStringLiteral("Año ñandú"));
            w.texto(8, QStringLiteral("otro"));
            w.numero(4, 7);
            w.set_indice_estilo(2, 3, h.registrar_estilo(EstiloCelda{}));
        };
    };
    const struct {
        const char* nombre;
        std::vector<Cambio> cambios;
    } casos[] = {
        {"el copiado", {[](Hoja& h) { h.escribir_texto(1, 2, QStringLiteral("Otro")); }, [](Hoja& h) { h.escribir_numero(4, 2, 1); }}},
        {"una copia", {[](Hoja& h) { h.escribir_texto(1, 5, QStringLiteral("Cinco")); }, [](Hoja& h) { h.escribir_texto(1, 2, QStringLiteral("Dos")); }}},
        {"más allá", {[](Hoja& h) { h.escribir_numero(12, 4, 3); }, [](Hoja& h) { h.escribir_texto(10, 2, QStringLiteral("diez")); }}},
        {"borrada", {[](Hoja& h) { h.borrar(1, 6); }, [](Hoja& h) { h.borrar(8, 2); }}},
        {"estilos", {[&](Hoja& h) { h.set_estilo(1, 4, negrita); },
                     [](Hoja& h) { h.modificar_estilo(4, 5, [](EstiloCelda& e) { e.cursiva = true; }); },
                     [](Hoja& h) { h.set_indice_estilo(Rango{1, 5, 3, 6}, 0); },
                     [](Hoja& h) { h.set_bordes(Rango{2, 2, 9, 6}, EstiloBorde::Fino); },
                     [](Hoja& h) { h.bloquear_celdas(Rango{1, 4, 2, 9}); }}},
        {"por índices", {[&](Hoja& h) {
             const int i[] = {h.registrar_estilo(negrita), 0, h.registrar_estilo(negrita)};
             h.set_indices_estilo_fila(9, i, 3);
         }}},
        {"escritor", {escritor(5, 2), escritor(2, 4)}},
        {"copia de copia", {[](Hoja& h) { h.copiar_fila(4, 11); }, [](Hoja& h) { h.escribir_texto(1, 4, QStringLiteral("Cuatro")); },
                            [](Hoja& h) { h.copiar_fila(3, 2); }, [](Hoja& h) { h.copiar_fila(11, 5); }}},
        {"cortadas", {[](Hoja& h) { h.set_columnas(3); }, [](Hoja& h) { h.escribir_texto(2, 5, QStringLiteral("b")); },
                      [](Hoja& h) { h.set_filas(5); }, [](Hoja& h) { h.escribir_texto(1, 5, QStringLiteral("c")); }}},
        {"pocas quedan", {[](Hoja& h) { h.set_filas(400); }, [](Hoja& h) { h.set_filas(5); },
                          [](Hoja& h) { h.escribir_texto(1, 4, QStringLiteral("d")); }}},
        {"vacía", {[](Hoja& h) { h.limpiar(); }, [&](Hoja& h) { modelo(h, 3); }}},
    };
    for (const auto& caso : casos) {
        Hoja copiada, escrita;
        for (Hoja* h : {&copiada, &escrita}) {
            h->set_columnas(10);
            modelo(*h, 2);
            h->escribir_texto(1, 3, QStringLiteral("tres"));
        }
        for (const int f : copias) {
            copiada.copiar_fila(2, f);
            modelo(escrita, f);
        }
        for (size_t paso = 0; paso <= caso.cambios.size(); ++paso) {
            if (paso > 0)
                for (Hoja* h : {&copiada, &escrita}) caso.cambios[paso - 1](*h);
            const QString donde = QStringLiteral("%1, paso %2").arg(QLatin1String(caso.nombre)).arg(paso);
            QVERIFY2(copiada.filas() == escrita.filas() && copiada.columnas() == escrita.columnas(), qPrintable(donde));
            for (int f = 1; f <= escrita.filas() + 1; ++f)
                for (int c = 1; c <= escrita.columnas() + 1; ++c) {
                    const QString celda = donde + QStringLiteral(" ") + nombre_celda(c, f);
                    QVERIFY2(copiada.tipo(c, f) == escrita.tipo(c, f), qPrintable(celda));
                    QVERIFY2(copiada.dato(c, f) == escrita.dato(c, f), qPrintable(celda));
                    QVERIFY2(copiada.dato(c, f).toString().isNull() == escrita.dato(c, f).toString().isNull(), qPrintable(celda));
                    QVERIFY2(copiada.texto(c, f) == escrita.texto(c, f), qPrintable(celda));
                    QVERIFY2(copiada.estilo(c, f) == escrita.estilo(c, f), qPrintable(celda));
                }
        }
    }
}

void PruebaHoja::uniones_varias_como_una_a_una() {
    // Spans given at once, moved down, make the sheet unir makes of each one in their order: one
    // that overlaps an earlier one of the list or a span already on the sheet replaces it, a
    // single cell or an empty block is not a span, one that would start above the first row is
    // left out, and the sheet grows to hold them.
    const std::vector<Rango> modelo{{1, 1, 3, 2}, {5, 1, 6, 1}, {4, 4, 4, 4}, {5, 2, 6, 3}, {5, 1, 5, 2},
                                    {2, 5, 1, 5}, {8, 6, 9, 6}, {1, 3, 2, 3}};
    for (const int abajo : {0, 4, 10}) {
        Hoja una, varias;
        for (Hoja* h : {&una, &varias}) {
            h->escribir_texto(1, 1, QStringLiteral("Título"));
            h->unir(1, 12, 4, 1);  // A12:D12, which the first span moved 10 rows down (A11:C12) crosses
        }
        for (const Rango& u : modelo)
            una.unir(u.columna1, u.fila1 + abajo, u.columna2 - u.columna1 + 1, u.fila2 - u.fila1 + 1);
        varias.unir_varios(modelo, abajo);
        QVERIFY2(varias.uniones() == una.uniones(), qPrintable(QString::number(abajo)));
        QCOMPARE(varias.filas(), una.filas());
        QCOMPARE(varias.columnas(), una.columnas());
        for (int f = 1; f <= una.filas(); ++f)
            for (int c = 1; c <= una.columnas(); ++c) {
                const Rango* a = una.union_en(c, f);
                const Rango* b = varias.union_en(c, f);
                QCOMPARE(bool(b), bool(a));
                if (a) QCOMPARE(*b, *a);
            }
    }
    Hoja h;
    h.unir_varios({{1, 0, 2, 1}, {1, -3, 2, -2}}, 0);
    QVERIFY(h.uniones().empty());
    QCOMPARE(h.filas(), 0);
    h.unir_varios({}, 3);
    QVERIFY(h.uniones().empty());
}

void PruebaHoja::muchas_uniones() {
    // Spans of a long report: each found from any of its cells, an overlapping one replacing
    // those it covers (wherever they lie among the others), a separated one gone, the rest kept.
    Hoja h;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        const int f = 1 + 3 * i;
        h.unir(1, f, 3, 2);  // A:C over two rows
        h.unir(5, f, 2, 1);  // E:F
        h.unir(5, f + 1, 2, 1);
    }
    QCOMPARE(int(h.uniones().size()), 3 * n);
    QCOMPARE(*h.union_en(3, 3 * 1000 + 2), (Rango{1, 3001, 3, 3002}));
    QCOMPARE(*h.union_en(6, 3 * 1500 + 2), (Rango{5, 4502, 6, 4502}));
    QVERIFY(!h.union_en(4, 2));
    QVERIFY(!h.union_en(1, 3));
    QVERIFY(!h.union_en(7, 1));
    QVERIFY(!h.union_en(1, 3 * n + 5));
    // F1000:F1001 overlaps the spans E1000:F1000 and E1001:F1001 (the 334th block), not A1000:C1001
    h.unir(6, 1000, 1, 2);
    QCOMPARE(int(h.uniones().size()), 3 * n - 1);
    QVERIFY(!h.union_en(5, 1000));
    QVERIFY(!h.union_en(5, 1001));
    QCOMPARE(*h.union_en(6, 1001), (Rango{6, 1000, 6, 1001}));
    QCOMPARE(*h.union_en(2, 1001), (Rango{1, 1000, 3, 1001}));
    QCOMPARE(*h.union_en(5, 1003), (Rango{5, 1003, 6, 1003}));
    QCOMPARE(h.uniones().back(), (Rango{6, 1000, 6, 1001}));
    h.separar(2, 4);  // A4:C5
    QCOMPARE(int(h.uniones().size()), 3 * n - 2);
    QVERIFY(!h.union_en(1, 5));
    QCOMPARE(*h.union_en(1, 7), (Rango{1, 7, 3, 8}));
    QCOMPARE(*h.union_en(6, 1000), (Rango{6, 1000, 6, 1001}));
    h.separar(4, 4);  // nothing there
    QCOMPARE(int(h.uniones().size()), 3 * n - 2);
    h.limpiar();
    QVERIFY(!h.union_en(1, 1));
    QVERIFY(h.uniones().empty());
}

// The cells' storage hands back and takes again the room of texts, formulas and rows: after
// texts rewritten longer and shorter, formulas rewritten and removed, rows and columns cut and
// grown and the sheet emptied and filled again, every cell reads what was last written to it
// (its type, stored value, formula and computed value) and a cell never written reads empty.
// Texts of every length around the sheet's largest pieces of storage (4 KB) and far beyond it,
// and many rows of short ones, written, rewritten longer and shorter, cleared, cut off with their
// rows and written again after the sheet is emptied: every cell keeps its own text.
void PruebaHoja::textos_de_todo_largo_reescritos_y_vaciados() {
    Hoja h;
    QHash<quint64, QString> modelo;
    const auto clave = [](int c, int f) { return quint64(f) << 32 | quint64(c); };
    const auto texto = [](int semilla, int largo) {
        QString t(largo, QChar(u'a' + semilla % 26));
        if (largo > 1) t[largo - 1] = QChar(u'ñ');
        return t;
    };
    const auto escribir = [&](int c, int f, const QString& t) {
        h.escribir_texto(c, f, t);
        modelo[clave(c, f)] = t;
    };
    const auto revisar = [&](const char* paso) {
        for (auto it = modelo.cbegin(); it != modelo.cend(); ++it) {
            const int f = int(it.key() >> 32), c = int(it.key() & 0xffffffffu);
            if (h.dato(c, f).toString() != it.value()) QFAIL(QByteArray(paso) + ' ' + nombre_celda(c, f).toLatin1());
        }
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // texts from 2,030 to 2,060 characters (pieces of 4,072 to 4,136 bytes), and up to 20,000
        int f = 1;
        for (int largo = 2030; largo <= 2060; ++largo, ++f) escribir(1, f, texto(largo, largo));
        for (const int largo : {0, 1, 3, 4, 5, 4000, 4096, 8191, 20000}) escribir(2, f++, texto(largo, largo));
        // rows enough for blocks of every size: short texts repeated down a column and not
        for (int k = 0; k < 30000; ++k, ++f) {
            escribir(1, f, texto(k / 3, 1 + k % 9));
            escribir(3, f, texto(k, 2 + k % 5));
        }
        revisar("escritos");
        // rewritten: the long ones short and the short ones long, some cleared
        for (int g = 1; g <= 40; ++g) escribir(1, g, texto(g, g % 3 == 0 ? 5000 + g : g));
        for (int g = 41; g <= 30040; g += 97) {
            escribir(3, g, texto(g, 2100 + g % 50));
            h.borrar(1, g);
            modelo.remove(clave(1, g));
        }
        revisar("reescritos");
        h.set_filas(20000);
        modelo.removeIf([](const auto& x) { return int(x.key() >> 32) > 20000; });
        for (int g = 20001; g <= 20100; ++g) escribir(2, g, texto(g, 4090 + g % 20));
        revisar("recortados");
        h.limpiar();
        modelo.clear();
        QCOMPARE(h.tipo(1, 1), TipoCelda::Vacia);
    }
}

// Heights given to scattered rows, far apart and beyond the rows written: a height of zero (or
// less, taken as zero) is a height of its own, the rows between keep the default, a height whose
// measure waits (set_alto_fila_necesario) is kept as the measured one; cutting the rows drops the
// heights below, the sheet emptied and refilled keeps none of the old ones, and after a long
// sheet is emptied a short one gets only its own.
void PruebaHoja::altos_de_filas_sueltas_recortados_y_vaciados() {
    Hoja h;
    h.escribir_texto(1, 1, QStringLiteral("uno"));
    h.set_alto_fila(2, 0);
    h.set_alto_fila(3, -4);
    h.set_alto_fila(5000, 40);
    h.set_ancho_columna(1, 3);
    h.modificar_estilo(1, 7, [](EstiloCelda& e) { e.ajustar = true; });
    h.escribir_texto(1, 7, QStringLiteral("un texto que no cabe en tres caracteres"));
    h.set_alto_fila_necesario(7, 1.5);
    h.set_alto_fila(0, 30);  // no row: nothing kept
    QCOMPARE(h.filas(), 5000);
    const struct { int fila; bool fijado; double alto; } esperados[] = {
        {0, false, Hoja::alto_predeterminado}, {1, false, Hoja::alto_predeterminado}, {2, true, 0}, {3, true, 0},
        {4, false, Hoja::alto_predeterminado}, {6, false, Hoja::alto_predeterminado}, {4999, false, Hoja::alto_predeterminado},
        {5000, true, 40}, {5001, false, Hoja::alto_predeterminado}};
    for (const auto& e : esperados) {
        QVERIFY2(h.alto_fila_fijado(e.fila) == e.fijado, qPrintable(QString::number(e.fila)));
        QCOMPARE(h.alto_fila(e.fila), e.alto);
    }
    QVERIFY(h.alto_fila_fijado(7));
    QCOMPARE(h.alto_fila(7), h.alto_necesario_fila(7) + 1.5);
    QVERIFY(h.alto_fila(7) > 3 * Hoja::alto_predeterminado);

    h.set_filas(6);
    h.set_filas(6000);
    QVERIFY(h.alto_fila_fijado(2));
    QVERIFY(!h.alto_fila_fijado(7));
    QVERIFY(!h.alto_fila_fijado(5000));
    QCOMPARE(h.alto_fila(5000), Hoja::alto_predeterminado);

    h.set_alto_fila(5500, 25);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 10, 3);
    for (const int f : {2, 3, 5500}) QVERIFY(!h.alto_fila_fijado(f));
    h.set_alto_fila(4, 18);
    QVERIFY(h.alto_fila_fijado(4));
    QCOMPARE(h.alto_fila(4), 18.0);
    QVERIFY(!h.alto_fila_fijado(2));
    QCOMPARE(h.filas(), 10);
}

void PruebaHoja::celdas_reescritas_y_recortadas_como_un_modelo() {
    struct Esperada {
        TipoCelda tipo = TipoCelda::Vacia;
        QVariant dato;
        QString formula;
        ValorHoja valor;
    };
    QHash<quint64, Esperada> modelo;
    const auto clave = [](int c, int f) { return quint64(f) << 32 | quint64(c); };
    Hoja h;
    int columnas = 0, filas = 0;
    const auto escrita = [&](int c, int f) {
        columnas = qMax(columnas, c);
        filas = qMax(filas, f);
        return &modelo[clave(c, f)];
    };
    const auto revisar = [&](const char* paso) {
        QCOMPARE(h.columnas(), columnas);
        QCOMPARE(h.filas(), filas);
        for (int f = 1; f <= filas + 1; ++f)
            for (int c = 1; c <= columnas + 1; ++c) {
                const Esperada e = modelo.value(clave(c, f));
                const QByteArray donde = QByteArray(paso) + ' ' + nombre_celda(c, f).toLatin1();
                QVERIFY2(h.tipo(c, f) == e.tipo, donde.constData());
                QVERIFY2(h.dato(c, f) == e.dato, donde.constData());
                QVERIFY2(h.dato(c, f).isNull() == e.dato.isNull(), donde.constData());
                QVERIFY2(h.dato(c, f).toString().isNull() == e.dato.toString().isNull(), donde.constData());
                QVERIFY2(h.formula(c, f) == e.formula, donde.constData());
                QVERIFY2(h.es_formula(c, f) == !e.formula.isEmpty(), donde.constData());
                const ValorHoja v = h.valor(c, f);
                QVERIFY2(v.tipo == e.valor.tipo && v.texto == e.valor.texto && v.texto.isNull() == e.valor.texto.isNull() &&
                             v.numero == e.valor.numero && v.logico == e.valor.logico,
                         donde.constData());
            }
    };
    const auto texto = [&](int c, int f, const QString& t) {
        h.escribir_texto(c, f, t);
        *escrita(c, f) = {t.isEmpty() ? TipoCelda::Vacia : TipoCelda::Texto, QVariant(t), QString(), ValorHoja::de_texto(t)};
        if (t.isEmpty()) modelo[clave(c, f)].valor = ValorHoja();
    };
    const auto numero = [&](int c, int f, double n) {
        h.escribir_numero(c, f, n);
        *escrita(c, f) = {TipoCelda::Numero, QVariant(n), QString(), ValorHoja::de_numero(n)};
    };
    // a formula's value is what the sheet computes for the cells the model holds
    const auto formula = [&](int c, int f, const QString& t, const ValorHoja& v) {
        h.escribir_formula(c, f, t);
        *escrita(c, f) = {TipoCelda::Numero, QVariant(), t, v};
    };
    const auto recortar = [&](int nuevas_columnas, int nuevas_filas) {
        dimensionar_hoja_reporte(h, nuevas_filas, nuevas_columnas);
        for (auto it = modelo.begin(); it != modelo.end();)
            if (int(it.key() >> 32) > nuevas_filas || int(it.key() & 0xffffffffu) > nuevas_columnas) it = modelo.erase(it);
            else ++it;
        columnas = nuevas_columnas;
        filas = nuevas_filas;
    };
    const auto largo = [](int i, int n) { return QString(n, QChar(u'a' + i % 26)) + QString::number(i); };

    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (int f = 1; f <= 60; ++f) {
            texto(1, f, largo(f, f % 7 == 0 ? 300 : f % 9));
            numero(2, f, f * 1.5 - vuelta);
            formula(3, f, QStringLiteral("=B%1+B%1").arg(f), ValorHoja::de_numero(2 * (f * 1.5 - vuelta)));
            if (f % 3 == 0)
                formula(4, f, QStringLiteral("=CONCATENATE(\"x\",\"%1\")").arg(largo(f, f % 5)),
                        ValorHoja::de_texto(QStringLiteral("x") + largo(f, f % 5)));
            if (f % 4 == 0) formula(5, f, QStringLiteral("=1/0"), ValorHoja::de_error(QStringLiteral("#DIV/0!")));
            // runs of one text down a column, as reports repeat them
            texto(6, f, f % 10 < 6 ? QStringLiteral("CONTADO") : (f % 10 < 8 ? QStringLiteral("CRÉDITO") : QString()));
        }
        revisar("escritas");
        // rewritten longer, shorter, empty and null, and as other kinds
        for (int f = 1; f <= 60; f += 2) {
            texto(1, f, largo(f + 1, f % 11 == 0 ? 500 : (f * 7) % 13));
            texto(2, f, f % 6 == 1 ? QString() : QStringLiteral(""));
            formula(4, f, QStringLiteral("=%1/4").arg(f), ValorHoja::de_numero(f / 4.0));
            texto(3, f, largo(f, 3));
            if (f % 3 == 0) texto(6, f, f % 9 == 0 ? QStringLiteral("CONTAD") : QStringLiteral("CONTADO A 30 DÍAS"));
            else if (f % 5 == 0) texto(6, f, QStringLiteral("CONTADO"));
            h.borrar(5, f);
            if (modelo.contains(clave(5, f))) modelo[clave(5, f)] = Esperada();
        }
        h.borrar(1, 2);
        modelo[clave(1, 2)] = Esperada();
        revisar("reescritas");
        recortar(3, 40);  // formulas at D and E and the rows below 40 gone; some of what is left refers to them
        for (int f = 1; f <= 40; ++f)
            if (modelo.contains(clave(3, f)) && !modelo[clave(3, f)].formula.isEmpty())
                modelo[clave(3, f)].valor = ValorHoja::de_numero(2 * h.numero(2, f));
        revisar("recortadas");
        recortar(6, 70);
        for (int f = 35; f <= 70; ++f) texto(6, f, largo(f, f % 4 == 0 ? 40 : 2));
        revisar("crecidas");
        if (vuelta == 0) {
            dimensionar_hoja_reporte(h, 0, 0);
            modelo.clear();
            columnas = filas = 0;
            revisar("vaciada");
        }
    }
}

void PruebaHoja::alto_de_textos_de_una_linea() {
    // The height a row needs for texts that do not wrap is what laying each text out gives, for
    // plain ASCII, accented Latin-1 and characters of other scripts alike, in several fonts.
    const QStringList textos = {"Cliente 12", "Razón Social Ñandú, C.A.", "Nº 12 ¿Sí? ¡Ya! 25º", "Müller & Søn", "Ελλάδα", "中文",
                                "a\tb", "soft\u00adhyphen", "«»×÷ªµ"};
    struct Fuente { const char* nombre; double tamano; bool negrita; };
    for (const Fuente& f : {Fuente{"Arial", 8, false}, Fuente{"Arial", 10, true}, Fuente{"Times New Roman", 12, false},
                            Fuente{"Courier New", 9, true}}) {
        for (const QString& t : textos) {
            Hoja h;
            h.escribir_texto(1, 1, t);
            h.modificar_estilo(1, 1, [&](EstiloCelda& e) {
                e.fuente = QString::fromLatin1(f.nombre);
                e.tamano = f.tamano;
                e.negrita = f.negrita;
            });
            QImage lienzo(1, 1, QImage::Format_ARGB32);
            lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
            lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
            QFont fuente(QString::fromLatin1(f.nombre));
            fuente.setPointSizeF(f.tamano);
            fuente.setBold(f.negrita);
            const double esperado =
                QFontMetricsF(fuente, &lienzo).boundingRect(QRectF(0, 0, Hoja::ancho_en_puntos(Hoja::ancho_predeterminado) - 4, 1e6), 0, t).height();
            QVERIFY2(h.alto_necesario_fila(1) == esperado, qPrintable(QStringLiteral("%1 %2: %3").arg(QLatin1String(f.nombre), t).arg(h.alto_necesario_fila(1))));
        }
    }
    // Dates likewise, as their shown text, in formats with digits at fixed places or not, with
    // names, quoted and non-ASCII literals, sections, times, wrapped in narrow and wide columns; the
    // rows are asked in both directions so that each format follows several others.
    const QString formatos[] = {QString(), QStringLiteral("dd/mm/yyyy"), QStringLiteral("d/m/yy"), QStringLiteral("dddd dd"),
                                QStringLiteral("mmm-yyyy"), QStringLiteral("dd \"de\" mmmm"), QStringLiteral("\"Día\" dd.mm.yyyy"),
                                QStringLiteral("yyyy-mm-dd hh:mm:ss"), QStringLiteral("[$-409]mm/dd/yy"), QStringLiteral("dd/mm/yyyy;@"),
                                QStringLiteral("General"), QStringLiteral("  ")};
    const QDate fechas[] = {QDate(2025, 1, 1), QDate(2024, 2, 29), QDate(999, 5, 5), QDate(12000, 3, 3), QDate(2025, 9, 6)};
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    for (const Fuente& f : {Fuente{"Arial", 8, false}, Fuente{"Times New Roman", 12, true}})
        for (const bool ajustar : {false, true})
            for (const double columna : {3.0, 9.0, 12.0, 30.0}) {
                Hoja h;
                h.set_ancho_columna(1, columna);
                int fila = 0;
                for (const QString& formato : formatos)
                    for (const QDate& d : fechas) {
                        h.escribir_fecha(1, ++fila, d);
                        h.set_formato(1, fila, formato);
                        h.modificar_estilo(1, fila, [&](EstiloCelda& e) {
                            e.fuente = QString::fromLatin1(f.nombre);
                            e.tamano = f.tamano;
                            e.negrita = f.negrita;
                            e.ajustar = ajustar;
                        });
                    }
                QFont fuente(QString::fromLatin1(f.nombre));
                fuente.setPointSizeF(f.tamano);
                fuente.setBold(f.negrita);
                const QFontMetricsF m(fuente, &lienzo);
                const double espacio = qMax(1.0, Hoja::ancho_en_puntos(h.ancho_columna(1)) - 4);
                for (int vuelta = 0; vuelta < 2; ++vuelta)
                    for (int i = 1; i <= fila; ++i) {
                        const int r = vuelta == 0 ? i : fila + 1 - i;
                        const double esperado = m.boundingRect(QRectF(0, 0, espacio, 1e6), ajustar ? int(Qt::TextWordWrap) : 0, h.texto(1, r)).height();
                        QVERIFY2(h.alto_necesario_fila(r) == esperado,
                                 qPrintable(QStringLiteral("%1 %2 «%3»: %4 y no %5").arg(QLatin1String(f.nombre), h.estilo(1, r).formato, h.texto(1, r))
                                                .arg(h.alto_necesario_fila(r)).arg(esperado)));
                    }
            }
}

void PruebaHoja::alto_de_textos_ajustados_junto_al_borde() {
    // A wrapped text takes the height its layout in the cell's room gives, whether the room is
    // far wider than the text, a little wider, as wide or narrower (a whole word then goes to a
    // second line); in a span the room is that of its columns. Every room from a few points
    // below the text's width to a few ems above it, in steps of a point.
    const QStringList textos = {"Cliente 12", "Razón Social Ñandú, C.A.", "  espacios al borde  ", "Wolff ff", "Müller & Søn",
                                "Ελλάδα 12", "AVAVAV WWW"};
    struct Fuente { const char* nombre; double tamano; bool negrita, cursiva; };
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    for (const Fuente& f : {Fuente{"Arial", 10, false, false}, Fuente{"Arial", 9, true, true}, Fuente{"Times New Roman", 12, false, true},
                            Fuente{"Times New Roman", 8, true, false}}) {
        QFont fuente(QString::fromLatin1(f.nombre));
        fuente.setPointSizeF(f.tamano);
        fuente.setBold(f.negrita);
        fuente.setItalic(f.cursiva);
        const QFontMetricsF m(fuente, &lienzo);
        for (const QString& t : textos) {
            Hoja h;
            h.escribir_texto(1, 1, t);
            h.escribir_texto(1, 2, t);
            h.unir(1, 2, 2, 1);
            for (int fila : {1, 2})
                h.modificar_estilo(1, fila, [&](EstiloCelda& e) {
                    e.fuente = QString::fromLatin1(f.nombre);
                    e.tamano = f.tamano;
                    e.negrita = f.negrita;
                    e.cursiva = f.cursiva;
                    e.ajustar = true;
                });
            h.set_ancho_columna(2, 1);
            const double ancho = m.horizontalAdvance(t);
            // a column of k/7 characters leaves (k + 5) * 0.75 - 4 points of room
            for (int k = int((ancho - 3) / 0.75) - 1; (k + 5) * 0.75 - 4 <= ancho + 4 * f.tamano; ++k) {
                h.set_ancho_columna(1, k / 7.0);
                for (int fila : {1, 2}) {
                    double espacio = Hoja::ancho_en_puntos(h.ancho_columna(1)) - 4;
                    if (fila == 2) espacio += Hoja::ancho_en_puntos(h.ancho_columna(2));
                    const double esperado = m.boundingRect(QRectF(0, 0, qMax(1.0, espacio), 1e6), Qt::TextWordWrap, t).height();
                    QVERIFY2(h.alto_necesario_fila(fila) == esperado,
                             qPrintable(QStringLiteral("%1 %2 «%3» espacio %4: %5 y no %6")
                                            .arg(QLatin1String(f.nombre)).arg(fila).arg(t).arg(espacio).arg(h.alto_necesario_fila(fila)).arg(esperado)));
                }
            }
        }
    }
}

void PruebaHoja::alto_de_textos_reescritos() {
    // A row's height follows its text as it is written over: every text of one length (ten
    // characters: plain ASCII, accented, wide, multi-line, with a tab) written in turn over each
    // other in the same cells, alone or held by the cell above too, wrapped or not, through the
    // sheet and through a row's writer, is the height laying out the text then in the cell gives.
    const QStringList textos = {"Cliente 12", "Clíente 12", "Client\n 12", "中文中文中文中文中文", "Ñandú\r\nSí!", "Cli\tnte 12",
                                "Cliente 13", "Ελλάδα 123", "soft\u00adhyphe", "L1\nL2\nL3\nL"};
    for (const QString& t : textos) QCOMPARE(t.size(), 10);
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(10);
    const QFontMetricsF m(fuente, &lienzo);
    const int n = int(textos.size());
    for (const bool ajustar : {false, true}) {
        Hoja h;
        h.set_ancho_columna(1, ajustar ? 6 : 30);
        const auto escribir = [&](int fila, const QString& t) {
            if (fila % 2) {
                h.escribir_texto(1, fila, t);
            } else {
                Hoja::EscritorFila w(h, fila, 1);
                w.texto(1, t);
            }
            h.modificar_estilo(1, fila, [&](EstiloCelda& e) {
                e.fuente = QStringLiteral("Arial");
                e.tamano = 10;
                e.ajustar = ajustar;
            });
        };
        const double espacio = qMax(1.0, Hoja::ancho_en_puntos(h.ancho_columna(1)) - 4);
        // rows 1 to n: the texts in turn; rows n + 1 to 2n: the text of row n again, each held by
        // the cell above too until it is written over in its turn
        for (int vuelta = 0; vuelta < n; ++vuelta) {
            for (int f = 1; f <= n; ++f) escribir(f, textos[(f + vuelta) % n]);
            for (int f = 1; f <= n; ++f) escribir(n + f, h.texto(1, n + f - 1));
            for (int f = 1; f <= 2 * n; ++f) {
                const double esperado = m.boundingRect(QRectF(0, 0, espacio, 1e6), ajustar ? int(Qt::TextWordWrap) : 0, h.texto(1, f)).height();
                QVERIFY2(h.alto_necesario_fila(f) == esperado, qPrintable(QStringLiteral("%1 %2 «%3»: %4 y no %5")
                                                                               .arg(int(ajustar)).arg(f).arg(h.texto(1, f))
                                                                               .arg(h.alto_necesario_fila(f)).arg(esperado)));
            }
        }
    }
}

void PruebaHoja::saldo_acumulado_largo() {
    // a running balance of 50,000 rows, each row referring to the one above
    Hoja h;
    const int n = 50000;
    h.escribir_numero(1, 1, 1);
    h.escribir_formula(2, 1, QStringLiteral("=A1"));
    for (int f = 2; f <= n; ++f) {
        h.escribir_numero(1, f, 1);
        h.escribir_formula(2, f, QStringLiteral("=B%1+A%2").arg(f - 1).arg(f));
    }
    QCOMPARE(h.numero(2, n), double(n));
    h.escribir_formula(3, 1, QStringLiteral("=SUM(B1:B%1)").arg(n));
    QCOMPARE(h.numero(3, 1), double(n) * (n + 1) / 2);
    // the same balance written from the bottom up, some lines written twice and some turned
    // into numbers and back into formulas: still computed row after row, not as one chain
    // deeper than the evaluation allows
    h.escribir_formula(5, 1, QStringLiteral("=A1"));
    for (int f = n; f >= 2; --f) h.escribir_formula(5, f, QStringLiteral("=E%1+A%2").arg(f - 1).arg(f));
    for (int f = 2; f <= n; f += 7) {
        h.escribir_numero(5, f, 0);
        h.escribir_formula(5, f, QStringLiteral("=E%1+A%2").arg(f - 1).arg(f));
    }
    for (int f = n; f >= 2; f -= 11) h.escribir_formula(5, f, QStringLiteral("=E%1+A%2").arg(f - 1).arg(f));
    h.escribir_numero(5, 3, 0);
    QCOMPARE(h.numero(5, n), double(n - 3));
    QVERIFY(h.es_formula(5, n - 11) && !h.es_formula(5, 3) && h.es_formula(5, 9));
}

void PruebaHoja::formatos_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("miles y decimales") << 1234567.5 << "#,##0.00" << "1.234.567,50";
    QTest::newRow("negativo") << -1234.5 << "#,##0.00" << "-1.234,50";
    QTest::newRow("mitad lejos del cero") << 0.125 << "0.00" << "0,13";
    QTest::newRow("mitad con error de representación") << 2.675 << "#,##0.00" << "2,68";
    QTest::newRow("negativo redondea a cero sin signo") << -0.001 << "0.00" << "0,00";
    QTest::newRow("sección negativa") << -1234.5 << "#,##0.00;(#,##0.00)" << "(1.234,50)";
    QTest::newRow("sección cero") << 0.0 << "#,##0.00;-#,##0.00;\"-\"" << "-";
    QTest::newRow("porcentaje") << 0.1575 << "0.0%" << "15,8%";
    QTest::newRow("sin decimales") << 1999.5 << "#,##0" << "2.000";
    QTest::newRow("decimales opcionales") << 3.1 << "0.###" << "3,1";
    QTest::newRow("ceros a la izquierda") << 42.0 << "00000" << "00042";
    QTest::newRow("literal") << 5.0 << "\"Bs. \"#,##0.00" << "Bs. 5,00";
    QTest::newRow("general") << 1234.5 << "" << "1234,5";
    QTest::newRow("general entero grande") << 123456789.0 << "General" << "123456789";
    QTest::newRow("redondeo que añade dígito") << 999.996 << "#,##0.00" << "1.000,00";
    // Fifteen significant digits first: an exact half at the sixteenth goes up, other values to
    // the nearest.
    QTest::newRow("mitad exacta en la cifra dieciséis") << 1000000000000005.0 << "#,##0" << "1.000.000.000.000.010";
    QTest::newRow("cifra dieciséis cuatro") << 1000000000000004.0 << "#,##0" << "1.000.000.000.000.000";
    QTest::newRow("cifra dieciséis seis") << 1000000000000006.0 << "#,##0" << "1.000.000.000.000.010";
    QTest::newRow("décimas de un monto grande") << 123456789012.345 << "#,##0.00" << "123.456.789.012,35";
}

void PruebaHoja::formatos() {
    QFETCH(double, valor);
    QFETCH(QString, formato);
    QFETCH(QString, esperado);
    QCOMPARE(formatear_numero_hoja(valor, formato), esperado);
}

void PruebaHoja::uniones() {
    Hoja h;
    h.escribir_texto(2, 2, QStringLiteral("Título"));
    h.unir(2, 2, 3, 2);  // B2:D3
    QVERIFY(h.union_en(4, 3));
    QCOMPARE(*h.union_en(4, 3), (Rango{2, 2, 4, 3}));
    QVERIFY(!h.union_en(5, 3));
    QVERIFY(!h.union_en(1, 2));
    QCOMPARE(h.columnas(), 4);
    QCOMPARE(h.filas(), 3);
    // an overlapping span replaces the old one
    h.unir(4, 3, 2, 1);  // D3:E3
    QVERIFY(!h.union_en(2, 2));
    QCOMPARE(*h.union_en(5, 3), (Rango{4, 3, 5, 3}));
    h.separar(5, 3);
    QVERIFY(h.uniones().empty());
    // single cells are not spans
    h.unir(1, 1, 1, 1);
    QVERIFY(h.uniones().empty());
    // the export carries the span with the top-left value
    h.unir(2, 2, 3, 2);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("u.xlsx"));
    QVERIFY(exportar_hoja_xlsx(h, ruta));
    QByteArray xml = leer_zip(ruta, "xl/worksheets/sheet1.xml");
    QVERIFY(xml.contains("<mergeCell ref=\"B2:D3\"/>"));
    QCOMPARE(celdas_xlsx(ruta).value(QStringLiteral("B2")).valor, QStringLiteral("Título"));

    // Cutting the rows drops the spans, heights, hidden marks and page breaks of the rows cut
    // and shortens a span that crosses the cut; those above stay. Grown again, the rows are new.
    Hoja r;
    r.set_columnas(4);
    r.set_filas(12);
    r.unir(1, 2, 2, 1);   // A2:B2, kept
    r.unir(1, 5, 2, 3);   // A5:B7, cut to A5:B6
    r.unir(3, 6, 1, 2);   // C6:C7, a single cell once cut: dropped
    r.unir(1, 9, 3, 1);   // A9:C9, dropped
    r.set_alto_fila(3, 30);
    r.set_alto_fila(9, 40);
    r.ocultar_fila(4);
    r.ocultar_fila(10);
    r.agregar_salto_pagina(5);
    r.agregar_salto_pagina(8);
    r.set_filas(6);
    QCOMPARE(r.uniones().size(), size_t(2));
    QCOMPARE(*r.union_en(2, 2), (Rango{1, 2, 2, 2}));
    QCOMPARE(*r.union_en(2, 6), (Rango{1, 5, 2, 6}));
    QVERIFY(!r.union_en(3, 6));
    QVERIFY(r.alto_fila_fijado(3));
    QVERIFY(r.fila_oculta(4));
    QCOMPARE(r.saltos_pagina(), std::vector<int>{5});
    r.set_filas(12);
    for (int f = 7; f <= 12; ++f) {
        QVERIFY(!r.alto_fila_fijado(f));
        QVERIFY(!r.fila_oculta(f));
        for (int c = 1; c <= 4; ++c) QVERIFY(!r.union_en(c, f));
    }
    // so does a sheet holding no cell but one of them below the cut
    const std::function<void(Hoja&)> solos[] = {[](Hoja& h) { h.unir(1, 9, 2, 1); }, [](Hoja& h) { h.set_alto_fila(9, 40); },
                                                [](Hoja& h) { h.ocultar_fila(9); }, [](Hoja& h) { h.agregar_salto_pagina(9); }};
    for (const auto& poner : solos) {
        Hoja s;
        s.set_columnas(4);
        s.set_filas(12);
        poner(s);
        s.set_filas(6);
        s.set_filas(12);
        QVERIFY(!s.union_en(1, 9));
        QVERIFY(!s.alto_fila_fijado(9));
        QVERIFY(!s.fila_oculta(9));
        QVERIFY(s.saltos_pagina().empty());
    }
}

// A fill under Hoja::AvisosJuntos tells a listener nothing until the last guard goes, then once
// of the block every cell notice of the same fill covers and once of the change of structure;
// formulas read meanwhile follow each change.
void PruebaHoja::avisos_juntos_como_uno_a_uno() {
    struct Oyente : ObservadorHoja {
        std::vector<Rango> celdas;
        int estructuras = 0;
        void hoja_celdas_cambiadas(const Rango& r) override { celdas.push_back(r); }
        void hoja_estructura_cambiada() override { ++estructuras; }
    };
    const auto llenar = [](Hoja& h, const std::function<void()>& en_medio) {
        h.set_columnas(4);
        h.escribir_numero(1, 1, 2);
        h.escribir_formula(2, 1, QStringLiteral("=A1*3"));
        QCOMPARE(h.numero(2, 1), 6.0);
        for (int f = 3; f <= 40; ++f) {
            h.set_filas(f);
            h.escribir_texto(2, f, QStringLiteral("Fila %1").arg(f));
            h.escribir_fecha(3, f, QDate(2025, 1, 1).addDays(f));
        }
        en_medio();
        h.escribir_numero(1, 1, 5);
        QCOMPARE(h.numero(2, 1), 15.0);
        h.set_estilo(Rango{1, 7, 4, 9}, EstiloCelda{});
        // a block given from column 0 (borders of a whole row)
        h.set_bordes(Rango{0, 12, 3, 12}, EstiloBorde::Fino);
        h.set_filas_fijas(2);
    };
    Hoja uno;
    Oyente oyente_uno;
    uno.agregar_observador(&oyente_uno);
    llenar(uno, [] {});
    Rango todo;
    for (const Rango& r : oyente_uno.celdas) {
        QVERIFY(r.valido());
        todo.ampliar(r);
    }
    QVERIFY(oyente_uno.celdas.size() > 1);
    QVERIFY(oyente_uno.estructuras > 0);

    Hoja juntos;
    Oyente oyente;
    juntos.agregar_observador(&oyente);
    {
        const Hoja::AvisosJuntos fuera(juntos);
        {
            const Hoja::AvisosJuntos dentro(juntos);
            llenar(juntos, [&] { QVERIFY(oyente.celdas.empty() && oyente.estructuras == 0); });
        }
        QVERIFY(oyente.celdas.empty() && oyente.estructuras == 0);
    }
    QCOMPARE(oyente.estructuras, 1);
    QCOMPARE(int(oyente.celdas.size()), 1);
    QCOMPARE(oyente.celdas[0], todo);
    // afterwards each change is told again as it happens
    juntos.escribir_numero(4, 50, 1);
    QCOMPARE(int(oyente.celdas.size()), 2);
    QCOMPARE(oyente.celdas[1], (Rango{4, 50, 4, 50}));
    juntos.quitar_observador(&oyente);
    uno.quitar_observador(&oyente_uno);
}

void PruebaHoja::modelo_de_pantalla() {
    Hoja h;
    h.escribir_texto(1, 1, QStringLiteral("Cuenta"));
    h.escribir_numero(2, 2, 1500.25);
    h.set_formato(2, 2, QStringLiteral("#,##0.00"));
    h.escribir_casilla(3, 2, true);
    h.escribir_numero(2, 3, 10);
    h.set_bloqueada(2, 3, true);
    h.escribir_formula(2, 4, QStringLiteral("=B2+B3"));
    h.set_lista(1, 4, QStringLiteral("\tUno\tDos\t"));
    h.set_nota(2, 2, QStringLiteral("Acuerdo especial"));
    h.unir(1, 5, 3, 1);
    h.ocultar_columna(4);
    h.set_ancho_columna(4, 3);
    h.set_filas_fijas(1);
    VistaHoja vista(h);
    vista.resize(600, 400);
    vista.show();
    ModeloHoja* m = vista.modelo();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->columnCount(), 4);
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("1.500,25"));
    QCOMPARE(m->index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // a cell note shows as the cell's tip; emptying it removes it, clearing the value keeps it
    QCOMPARE(m->index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Acuerdo especial"));
    QVERIFY(!m->index(0, 0).data(Qt::ToolTipRole).isValid());
    h.set_nota(4, 9, QStringLiteral("x"));
    QCOMPARE(h.filas(), 9);
    h.set_nota(4, 9, QString());
    QCOMPARE(h.nota(4, 9), QString());
    h.set_filas(5);
    QCOMPARE(m->index(3, 1).data().toString(), QStringLiteral("1510,25"));
    QCOMPARE(vista.columnSpan(4, 0), 3);
    QVERIFY(vista.isColumnHidden(3));
    // an edit in the regional form writes a number and the formula follows
    QVERIFY(m->setData(m->index(1, 1), QStringLiteral("2.000,5")));
    QCOMPARE(h.numero(2, 2), 2000.5);
    QCOMPARE(h.numero(2, 4), 2010.5);
    // a locked cell of a protected sheet refuses the edit; unprotected it takes it
    QVERIFY(!(m->flags(m->index(2, 1)) & Qt::ItemIsEditable));
    QVERIFY(!m->setData(m->index(2, 1), QStringLiteral("5")));
    h.set_protegida(false);
    QVERIFY(m->setData(m->index(2, 1), QStringLiteral("5")));
    QCOMPARE(h.numero(2, 3), 5.0);
    // check boxes toggle through the check role
    QVERIFY(m->setData(m->index(1, 2), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(h.dato(3, 2).toBool(), false);
    // the current cell and the selection reach the sheet
    vista.setCurrentIndex(m->index(2, 1));
    QCOMPARE(h.columna_actual(), 2);
    QCOMPARE(h.fila_actual(), 3);
    // later writes reach the view once the event loop runs
    h.escribir_texto(4, 6, QStringLiteral("nuevo"));
    QTRY_COMPARE(m->rowCount(), 6);
    QCOMPARE(m->index(5, 3).data().toString(), QStringLiteral("nuevo"));
}

// The frozen band shows the sheet's first rows, as many as it fixes after each rebuild, and lines
// up with the body whether the row heading shows or not.
// A row resized on screen changes the sheet only where the view lets the user set the heights;
// then the row numbers show on a sheet that hides its headings, and the view's own layout of the
// heights leaves the sheet's as they are.
void PruebaHoja::altos_de_usuario_en_pantalla() {
    Hoja h;
    h.set_encabezados_visibles(false);
    for (int f = 1; f <= 5; ++f) h.escribir_texto(1, f, QStringLiteral("Fila %1").arg(f));
    h.set_alto_fila(2, 30.5);
    VistaHoja vista(h);
    vista.resize(600, 400);
    vista.show();
    const double alto1 = h.alto_fila(1);
    QVERIFY(vista.verticalHeader()->isHidden());
    vista.verticalHeader()->resizeSection(0, 60);
    QCOMPARE(h.alto_fila(1), alto1);
    vista.permitir_altos_de_usuario(true);
    QVERIFY(!vista.verticalHeader()->isHidden());
    QCOMPARE(h.alto_fila(2), 30.5);  // shown as 41 pixels, kept as it was
    vista.verticalHeader()->resizeSection(0, 64);
    QCOMPARE(h.alto_fila(1), 48.0);
    h.set_alto_fila(3, 20.2);
    vista.aplicar_estructura();
    QCOMPARE(h.alto_fila(3), 20.2);
    QCOMPARE(h.alto_fila(1), 48.0);
    vista.permitir_altos_de_usuario(false);
    QVERIFY(vista.verticalHeader()->isHidden());
}

void PruebaHoja::filas_fijas_en_pantalla() {
    for (const bool encabezados : {true, false}) {
        Hoja h;
        h.set_encabezados_visibles(encabezados);
        for (int f = 1; f <= 30; ++f) h.escribir_texto(1, f, QStringLiteral("Fila %1").arg(f));
        h.set_filas_fijas(2);
        VistaHoja vista(h);
        vista.resize(600, 400);
        vista.show();
        QTableView* banda = nullptr;
        for (QTableView* t : vista.findChildren<QTableView*>())
            if (t != &vista) banda = t;
        QVERIFY(banda);
        QCOMPARE(banda->model()->rowCount(), 2);
        // more rows fixed, the sheet rebuilt with other texts
        for (int f = 1; f <= 40; ++f) h.escribir_texto(1, f, QStringLiteral("Otra %1").arg(f));
        h.set_filas_fijas(4);
        vista.aplicar_estructura();
        QCOMPARE(banda->model()->rowCount(), 4);
        QCOMPARE(banda->model()->index(3, 0).data().toString(), QStringLiteral("Otra 4"));
        // fewer, the same number again
        h.set_filas_fijas(1);
        vista.aplicar_estructura();
        QCOMPARE(banda->model()->rowCount(), 1);
        vista.aplicar_estructura();
        QCOMPARE(banda->model()->rowCount(), 1);
        QCOMPARE(banda->model()->index(0, 0).data().toString(), QStringLiteral("Otra 1"));
        QTRY_COMPARE(banda->verticalHeader()->width(), vista.verticalHeader()->isHidden() ? 0 : vista.verticalHeader()->width());
        QCOMPARE(banda->columnViewportPosition(0) + banda->verticalHeader()->width(),
                 vista.columnViewportPosition(0) + (vista.verticalHeader()->isHidden() ? 0 : vista.verticalHeader()->width()));
    }
    // In a form the program sizes, the band's columns stay the sheet's, whatever the text of a
    // frozen row joined over several columns (the rule of the form's lists would widen the band's
    // first column to that text, and its headings would stand off their columns), after the sheet
    // is filled again and the form is resized.
    QWidget forma;
    auto* capa = new QVBoxLayout(&forma);
    Hoja h;
    h.set_encabezados_visibles(false);
    const auto llenar = [&h](int filas) {
        h.limpiar();
        h.escribir_texto(1, 1, QStringLiteral("INVENTARIO AL 31/05/2027 MÉTODO UTILIZADO PROMEDIO"));
        h.unir(1, 1, 3, 1);
        for (const auto& [c, t] : {std::pair{1, "Nro."}, {2, "Código"}, {3, "Descripción"}}) h.escribir_texto(c, 2, QString::fromUtf8(t));
        for (int f = 3; f < 3 + filas; ++f) {
            h.escribir_numero(1, f, f - 2);
            h.escribir_texto(2, f, QStringLiteral("%1").arg(f, 7, 10, QLatin1Char('0')));
            h.escribir_texto(3, f, QStringLiteral("Harina de maíz precocida 1 kg"));
        }
        h.set_filas_fijas(2);
    };
    llenar(3);
    auto* vista = new VistaHoja(h);
    capa->addWidget(vista);
    forma.show();
    ajustar_tamano_formulario(&forma);
    QTableView* banda = nullptr;
    for (QTableView* t : vista->findChildren<QTableView*>())
        if (t != vista) banda = t;
    QVERIFY(banda);
    const auto columnas_iguales = [&] {
        for (int c = 0; c < 3; ++c)
            if (banda->columnViewportPosition(c) != vista->columnViewportPosition(c) || banda->columnWidth(c) != vista->columnWidth(c))
                return false;
        return true;
    };
    for (int vez = 0; vez < 3; ++vez) {
        if (vez == 1) {
            llenar(20);
            vista->aplicar_estructura();
        }
        if (vez == 2) forma.resize(forma.width() + 300, forma.height() + 100);
        // (the lists' rule runs from the event loop)
        QTest::qWait(50);
        QVERIFY2(columnas_iguales(), qPrintable(QStringLiteral("vez %1: banda %2, hoja %3").arg(vez).arg(banda->columnWidth(0)).arg(vista->columnWidth(0))));
        QVERIFY(vista->columnWidth(0) < QFontMetrics(vista->font()).horizontalAdvance(h.texto(1, 1)) / 2);
    }
}

void PruebaHoja::paginacion() {
    Hoja h;
    h.impresion().papel = 1;  // letter
    h.impresion().margen_superior = h.impresion().margen_inferior = 10;
    h.impresion().filas_titulo = 2;
    for (int f = 1; f <= 300; ++f) h.escribir_numero(1, f, f);
    ImpresionHoja imp(h);
    auto paginas = imp.paginar();
    QVERIFY(paginas.size() > 3);
    // the count is that of the pages laid out, in every case below
    QCOMPARE(imp.paginas(), int(paginas.size()));
    // every page starts with the two title rows and no body row is lost or repeated
    int siguiente = 3;
    for (const auto& p : paginas) {
        QCOMPARE(p.filas.at(0), 1);
        QCOMPARE(p.filas.at(1), 2);
        for (size_t i = 2; i < p.filas.size(); ++i) QCOMPARE(p.filas[i], siguiente++);
    }
    QCOMPARE(siguiente, 301);
    // a page break starts a new page at its row; hidden rows are skipped
    h.agregar_salto_pagina(10);
    h.ocultar_fila(11);
    paginas = imp.paginar();
    QCOMPARE(imp.paginas(), int(paginas.size()));
    QCOMPARE(paginas[0].filas.back(), 9);
    QCOMPARE(paginas[1].filas.at(2), 10);
    QCOMPARE(paginas[1].filas.at(3), 12);
    // wide sheets are cut into column pages, unless fitted to the width
    h.set_ancho_columna(1, 40);
    h.escribir_texto(3, 1, QStringLiteral("c"));
    h.set_ancho_columna(2, 40);
    h.set_ancho_columna(3, 40);
    const int altas = int(ImpresionHoja(h).paginar().size());
    QCOMPARE(altas, 2 * int(paginas.size()));
    QCOMPARE(ImpresionHoja(h).paginas(), altas);
    h.impresion().ajustar_ancho = true;
    QCOMPARE(int(imp.paginar().size()) < altas, true);
    // the selection prints alone
    h.set_seleccion(Rango{1, 5, 1, 8});
    RangoImpresion sel;
    sel.tipo = RangoImpresion::Tipo::Seleccion;
    auto ps = imp.paginar(sel);
    QCOMPARE(int(ps.size()), 1);
    QCOMPARE(imp.paginas(sel), 1);
    QCOMPARE(ps[0].filas, (std::vector<int>{5, 6, 7, 8}));
    // nothing to print: no page
    h.set_seleccion(Rango{});
    QVERIFY(imp.paginar(sel).empty());
    QCOMPARE(imp.paginas(sel), 0);
    const Hoja vacia;
    QCOMPARE(ImpresionHoja(vacia).paginas(), 0);
}

void PruebaHoja::pie_de_pagina() {
    auto p = ImpresionHoja::partes_pie(QStringLiteral("/l Página /p de /pc 16/12/2026 Ana"), 2, 15);
    QCOMPARE(p.izquierda, QStringLiteral(" Página 2 de 15 16/12/2026 Ana"));
    QVERIFY(p.centro.isEmpty());
    p = ImpresionHoja::partes_pie(QStringLiteral("/cReporte/r/p"), 3, 3);
    QCOMPARE(p.centro, QStringLiteral("Reporte"));
    QCOMPARE(p.derecha, QStringLiteral("3"));
}

void PruebaHoja::pdf_escrito() {
    Hoja h;
    for (int f = 1; f <= 200; ++f) {
        h.escribir_texto(1, f, QStringLiteral("Fila %1").arg(f));
        h.escribir_numero(2, f, f * 1.5);
        h.set_formato(2, f, QStringLiteral("#,##0.00"));
    }
    h.escribir_imagen(3, 1, imagen_png(40, 20));
    h.unir(3, 1, 2, 3);
    h.set_bordes(Rango{1, 1, 2, 10}, EstiloBorde::Fino);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.pdf"));
    ImpresionHoja imp(h);
    QVERIFY(imp.exportar_pdf(ruta));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    const int esperadas = imp.paginas();
    QVERIFY(esperadas >= 3);
    QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(int(QString::fromLatin1(pdf).count(pagina)), esperadas);
    // a page range prints only those pages
    RangoImpresion r;
    r.tipo = RangoImpresion::Tipo::Paginas;
    r.desde = 2;
    r.hasta = 3;
    QVERIFY(imp.exportar_pdf(ruta, r));
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(int(QString::fromLatin1(f.readAll()).count(pagina)), 2);
}

void PruebaHoja::xlsx_se_lee_de_vuelta() {
    Hoja h;
    h.escribir_texto(1, 1, QStringLiteral("Reporte de Cuentas & Saldos"));
    h.modificar_estilo(1, 1, [](EstiloCelda& e) { e.negrita = true; e.tamano = 14; e.color_fondo = QColor(159, 207, 255); });
    h.unir(1, 1, 3, 1);
    h.escribir_texto(1, 2, QStringLiteral("Código"));
    h.escribir_numero(2, 3, 1234.5);
    h.escribir_numero(2, 4, 100);
    h.set_formato(2, 3, QStringLiteral("#,##0.00"));
    h.escribir_formula(2, 5, QStringLiteral("=SUM(B3:B4;0)"));
    h.escribir_formula(3, 5, QStringLiteral("=IF(B5>1000,\"alto\",\"bajo\")"));
    h.escribir_fecha(1, 3, QDate(2026, 12, 16));
    h.escribir_casilla(3, 3, true);
    h.escribir_imagen(4, 1, imagen_png(30, 30));
    h.set_bordes(Rango{1, 2, 3, 5}, EstiloBorde::Fino, false);
    h.ocultar_columna(5);
    h.escribir_texto(5, 2, QStringLiteral("oculta"));
    h.set_ancho_columna(1, 20);
    h.set_filas_fijas(2);
    h.agregar_salto_pagina(4);
    h.impresion().pie = QStringLiteral("/l Página /p de /pc");
    h.impresion().horizontal = true;
    h.impresion().papel = 9;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("ReporteCxc.xlsx"));
    QString error;
    QVERIFY2(exportar_hoja_xlsx(h, ruta, OpcionesXlsx{QStringLiteral("ReporteCxc"), false}, &error), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral(".ReporteCxc.xlsx.parcial"))));

    auto c = celdas_xlsx(ruta);
    QCOMPARE(c.value(QStringLiteral("A1")).valor, QStringLiteral("Reporte de Cuentas & Saldos"));
    QCOMPARE(c.value(QStringLiteral("A2")).valor, QStringLiteral("Código"));
    QCOMPARE(c.value(QStringLiteral("B3")).valor.toDouble(), 1234.5);
    QCOMPARE(c.value(QStringLiteral("B5")).formula, QStringLiteral("SUM(B3:B4,0)"));
    QCOMPARE(c.value(QStringLiteral("B5")).valor.toDouble(), 1334.5);
    QCOMPARE(c.value(QStringLiteral("C5")).formula, QStringLiteral("IF(B5>1000,\"alto\",\"bajo\")"));
    QCOMPARE(c.value(QStringLiteral("C5")).valor, QStringLiteral("alto"));
    QCOMPARE(c.value(QStringLiteral("A3")).valor.toDouble(), 46372.0);  // 16/12/2026
    QCOMPARE(c.value(QStringLiteral("C3")).tipo, QStringLiteral("b"));
    QCOMPARE(c.value(QStringLiteral("C3")).valor, QStringLiteral("1"));
    QCOMPARE(c.value(QStringLiteral("E2")).valor, QStringLiteral("oculta"));

    const QByteArray hoja = leer_zip(ruta, "xl/worksheets/sheet1.xml");
    QVERIFY(hoja.contains("<mergeCell ref=\"A1:C1\"/>"));
    QVERIFY(hoja.contains("hidden=\"1\""));
    QVERIFY(hoja.contains("ySplit=\"2\""));
    QVERIFY(hoja.contains("<brk id=\"3\""));
    QVERIFY(hoja.contains("orientation=\"landscape\""));
    QVERIFY(hoja.contains("paperSize=\"9\""));
    QVERIFY(hoja.contains("<oddFooter>&amp;L Página &amp;P de &amp;N</oddFooter>"));
    const QByteArray estilos = leer_zip(ruta, "xl/styles.xml");
    QVERIFY(estilos.contains("formatCode=\"#,##0.00\""));
    QVERIFY(estilos.contains("formatCode=\"dd/mm/yyyy\""));
    QVERIFY(estilos.contains("<b/>"));
    QVERIFY(estilos.contains("FF9FCFFF"));
    QVERIFY(!leer_zip(ruta, "xl/media/image1.png").isEmpty());
    const QByteArray libro = leer_zip(ruta, "xl/workbook.xml");
    QVERIFY(libro.contains("name=\"ReporteCxc\""));
}

// A number cell holds what its format shows: the decimals of the format (a half away from zero,
// as the sheet writes it), a percentage on its hundredfold value, 15 digits in General; dates,
// texts read as numbers and exact values are kept; a formula's value too.
void PruebaHoja::xlsx_cifras_como_se_muestran() {
    struct Caso {
        const char* celda;
        double valor;
        const char* formato;
        double esperado;
    };
    const Caso casos[] = {
        {"A1", 5.2 + 3e-15, "#,##0.00", 5.2},
        {"A2", 0.8300000000000001, "", 0.83},
        {"A3", 2.675, "#,##0.00", 2.68},  // stored as 2.67499999..., shown 2,68
        {"A4", -1.005, "#,##0.00", -1.01},
        {"A5", 1234567.125, "#,##0.00;(#,##0.00)", 1234567.13},
        {"A6", -0.004, "#,##0.00", 0},
        {"A7", 0.12345, "0.0%", 0.123},
        {"A8", 7.0 / 3.0, "#,##0", 2},
        {"A9", 1.0 / 3.0, "", 0.333333333333333},
        {"A10", 46372.75, "dd/mm/yyyy", 46372.75},
        {"A11", 123456789.5, "0.000", 123456789.5},
    };
    Hoja h;
    int f = 1;
    for (const Caso& c : casos) {
        h.escribir_numero(1, f, c.valor);
        if (*c.formato) h.set_formato(1, f, QString::fromLatin1(c.formato));
        ++f;
    }
    h.escribir_numero(2, 1, 0.1);
    h.escribir_numero(2, 2, 0.2);
    h.escribir_formula(2, 3, QStringLiteral("=B1+B2"));
    h.set_formato(2, 3, QStringLiteral("#,##0.00"));
    h.escribir_texto(2, 4, QStringLiteral("1.234,567"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("cifras.xlsx"));
    QVERIFY(exportar_hoja_xlsx(h, ruta));
    const QHash<QString, CeldaXlsx> x = celdas_xlsx(ruta);
    for (const Caso& c : casos) {
        const CeldaXlsx celda = x.value(QString::fromLatin1(c.celda));
        QVERIFY2(celda.es_numero(), c.celda);
        // the file's text is the shortest that reads back as the value: no binary tail
        QCOMPARE(celda.valor.toDouble(), c.esperado);
        QVERIFY2(celda.valor.size() <= 17, qPrintable(celda.valor));
    }
    QCOMPARE(x.value(QStringLiteral("A1")).valor, QStringLiteral("5.2"));
    QCOMPARE(x.value(QStringLiteral("A2")).valor, QStringLiteral("0.83"));
    QCOMPARE(x.value(QStringLiteral("B3")).formula, QStringLiteral("B1+B2"));
    QCOMPARE(x.value(QStringLiteral("B3")).valor, QStringLiteral("0.3"));
    QCOMPARE(x.value(QStringLiteral("B4")).valor.toDouble(), 1234.567);
    // the sheet itself keeps its values
    QCOMPARE(h.numero(1, 1), 5.2 + 3e-15);
}

void PruebaHoja::xlsx_carpeta_inexistente() {
    Hoja h;
    h.escribir_texto(1, 1, QStringLiteral("x"));
    QString error;
    QVERIFY(!exportar_hoja_xlsx(h, QStringLiteral("/no/existe/r.xlsx"), {}, &error));
    QVERIFY(!error.isEmpty());
}

// Without the program's preview form the sheet's preview dialog still goes through the
// user-interface seam, so a test answers it (and a real run shows it).
void PruebaHoja::vista_previa_por_la_interfaz() {
    Hoja h;
    h.escribir_texto(1, 1, QStringLiteral("Total"));
    QString titulo;
    prueba::guion().responder_modal([&](QDialog& d) {
        titulo = d.windowTitle();
        return int(QDialog::Rejected);
    });
    mostrar_vista_previa_hoja(h, nullptr, QStringLiteral("Reporte de Prueba"));
    prueba::guion().verificar();
    QCOMPARE(titulo, QStringLiteral("Reporte de Prueba"));
}

MORVEL_TEST(PruebaHoja)
#include "prueba_hoja.moc"

namespace {

// A small sales list as a report writes it: titles over narrow columns, texts, dates and amounts
// written as texts in the regional form, a long title in column 1 over empty cells.
void llenar_lista_estrecha(Hoja& h) {
    h.set_columnas(6);
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, 4);
    h.escribir_texto(1, 1, QStringLiteral("RESUMEN DE VENTAS"));
    const QStringList titulos{QStringLiteral("Factura"), QStringLiteral("Rif"), QStringLiteral("Condición"),
                              QStringLiteral("Status"), QStringLiteral("Fecha"), QStringLiteral("Total")};
    for (int c = 1; c <= 6; ++c) h.escribir_texto(c, 2, titulos[c - 1]);
    for (int f = 3; f <= 5; ++f) {
        h.escribir_texto(1, f, QString::number(f));
        h.escribir_texto(2, f, QStringLiteral("V-012345678"));
        h.escribir_texto(3, f, QStringLiteral("CREDITO"));
        h.escribir_texto(4, f, QStringLiteral("PENDIENTE"));
        h.escribir_fecha(5, f, QDate(2025, 12, 18));
        h.escribir_numero(6, f, 1234567.5);
        h.set_formato(6, f, QStringLiteral("#,##0.00"));
    }
}

}  // namespace

// The titles of a list grid replace the letters; a sheet that writes its own titles shows no
// headings; every column is as wide as its texts (a long title runs over the empty cells).
void PruebaHoja::encabezados_y_anchos_en_pantalla() {
    Hoja h;
    llenar_lista_estrecha(h);
    h.set_titulos_columnas({QString(), QStringLiteral("Rif del cliente"), QStringLiteral("Condición")});
    VistaHoja v(h);
    v.resize(900, 300);
    v.show();
    QCoreApplication::processEvents();
    QCOMPARE(v.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Rif del cliente"));
    QCOMPARE(v.model()->headerData(0, Qt::Horizontal).toString(), QString());
    QVERIFY(!v.horizontalHeader()->isHidden());
    QVERIFY(v.verticalHeader()->isHidden());
    for (int c = 1; c <= 6; ++c) {
        const int ancho = v.columnWidth(c - 1);
        for (int f = 2; f <= 5; ++f) {
            const QFont fuente = v.model()->index(f - 1, c - 1).data(Qt::FontRole).value<QFont>();
            QVERIFY2(QFontMetrics(fuente, &v).horizontalAdvance(h.texto(c, f)) <= ancho,
                     qPrintable(nombre_celda(c, f) + QStringLiteral(" ") + h.texto(c, f)));
        }
        QVERIFY(QFontMetrics(v.horizontalHeader()->font()).horizontalAdvance(h.titulo_columna(c)) <= ancho);
    }
    // the long title of row 1 runs over the empty cells: column 1 keeps the room of its own texts
    QVERIFY(v.columnWidth(0) < QFontMetrics(v.font()).horizontalAdvance(h.texto(1, 1)) / 2);
    // a later row wider than its column widens it
    h.escribir_texto(4, 6, QStringLiteral("PENDIENTE POR COBRAR"));
    h.escribir_texto(5, 6, QStringLiteral("x"));
    v.modelo()->actualizar();
    QVERIFY(QFontMetrics(v.font()).horizontalAdvance(QStringLiteral("PENDIENTE POR COBRAR")) <= v.columnWidth(3));

    Hoja r;
    r.set_encabezados_visibles(false);
    r.escribir_texto(1, 1, QStringLiteral("x"));
    VistaHoja vr(r);
    QVERIFY(vr.horizontalHeader()->isHidden());
    QVERIFY(vr.verticalHeader()->isHidden());
}

// On paper no text is cut: columns take the room their texts need; fitted to a page too narrow
// for them the font shrinks, and past the smallest scale long texts wrap in taller rows.
void PruebaHoja::impresion_sin_cortes() {
    for (const bool estrecha : {false, true}) {
        Hoja h;
        llenar_lista_estrecha(h);
        h.impresion().ajustar_ancho = true;
        if (estrecha) {
            // many columns of long texts: even the smallest scale cannot keep them on one line
            for (int c = 7; c <= 14; ++c) {
                h.set_ancho_columna(c, 4);
                for (int f = 2; f <= 5; ++f) h.escribir_texto(c, f, QStringLiteral("Inversiones El Trigal, C.A."));
            }
        }
        ImpresionHoja imp(h);
        QVERIFY(imp.escala() >= 0.69);
        QVERIFY(imp.escala() <= 1.0);
        double total = 0;
        for (int c = 1; c <= h.columnas(); ++c) total += imp.ancho_columna_impresion(c);
        const double pagina = imp.diseno().paintRect(QPageLayout::Point).width();
        QVERIFY2(total * imp.escala() <= pagina + 0.5, qPrintable(QString::number(total * imp.escala())));
        QCOMPARE(imp.paginas(), 1);
        bool envuelta = false;
        for (int f = 2; f <= 5; ++f)
            for (int c = 1; c <= h.columnas(); ++c) {
                const double texto = h.ancho_texto(h.estilo(c, f), h.texto(c, f)) + 4;
                if (texto <= imp.ancho_columna_impresion(c) + 0.5) continue;
                // only a text may be wider than its column, and then its row holds its lines
                QCOMPARE(h.tipo(c, f), TipoCelda::Texto);
                QVERIFY(imp.alto_fila_impresion(f) > h.alto_fila(f));
                envuelta = true;
            }
        QCOMPARE(envuelta, estrecha);
        QTemporaryDir dir;
        QVERIFY(imp.exportar_pdf(dir.filePath(QStringLiteral("r.pdf"))));
    }
}

// On paper a row of wrapped texts is as tall as its tallest text laid out in its column's printed
// width with its own font, whichever fonts and widths met the same text before (the heights are
// kept by font, width and text), rows copied from others (their texts held once) included, and a
// second printout of the sheet measures the same, also after texts (of the same length) and
// fonts of some cells changed.
void PruebaHoja::alturas_de_textos_ajustados_en_papel() {
    const auto alto_esperado = [](const EstiloCelda& e, const QString& t, double ancho) {
        QImage lienzo(1, 1, QImage::Format_ARGB32);
        lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        QFont f(e.fuente);
        f.setPointSizeF(e.tamano);
        f.setBold(e.negrita);
        f.setItalic(e.cursiva);
        return QFontMetricsF(f, &lienzo).boundingRect(QRectF(0, 0, qMax(1.0, ancho), 1e6), Qt::TextWordWrap, t).height();
    };
    const QStringList textos{QStringLiteral("Revisar la mezcla antes de envasar; la viscosidad quedó alta"), QStringLiteral("OK"),
                             QStringLiteral("MARÍA DE LOS ÁNGELES GONZÁLEZ"), QStringLiteral("Pendiente por aprobación del supervisor de planta")};
    Hoja h;
    h.set_ancho_columna(1, 10);
    h.set_ancho_columna(2, 25);
    h.set_ancho_columna(3, 10);
    for (int f = 1; f <= 24; ++f)
        for (int c = 1; c <= 3; ++c) {
            // the same texts in two widths and, on alternate blocks of four rows of column 3 (each
            // text in both fonts), in a larger bold font
            h.escribir_texto(c, f, textos[(f + c) % textos.size()]);
            h.modificar_estilo(c, f, [&](EstiloCelda& e) {
                e.ajustar = true;
                e.tamano = c == 3 && f / 4 % 2 ? 11 : 8;
                e.negrita = c == 3 && f / 4 % 2;
                e.cursiva = c == 2 && f % 3 == 0;
            });
        }
    for (int f = 25; f <= 30; ++f) h.copiar_fila(f - 24, f);
    for (int vez = 0; vez < 3; ++vez) {
        if (vez == 2)
            for (int f = 1; f <= 30; f += 4) {
                QString otro = h.texto(1, f);
                std::reverse(otro.begin(), otro.end());
                h.escribir_texto(1, f, otro);
                h.modificar_estilo(2, f, [](EstiloCelda& e) { e.tamano = 14; });
            }
        ImpresionHoja imp(h);
        for (int f = 1; f <= 30; ++f) {
            double alto = h.alto_fila(f);
            for (int c = 1; c <= 3; ++c)
                alto = qMax(alto, alto_esperado(h.estilo(c, f), h.texto(c, f), imp.ancho_columna_impresion(c) - 4) + 2);
            QVERIFY2(imp.alto_fila_impresion(f) == alto, qPrintable(QStringLiteral("fila %1: %2, no %3").arg(f).arg(imp.alto_fila_impresion(f)).arg(alto)));
        }
        QVERIFY(imp.alto_fila_impresion(1) > h.alto_fila(1));
    }
}

// Numbers, dates and checks leave as typed cells, also when the report wrote them as texts in
// the regional form; codes stay texts; a browser's "(Nuevo)" row is not exported.
void PruebaHoja::xlsx_con_celdas_tipadas() {
    Hoja h;
    h.escribir_texto(2, 1, QStringLiteral("(Nuevo)"));
    h.escribir_texto(1, 2, QStringLiteral("280,00"));
    h.escribir_texto(2, 2, QStringLiteral("-1.234.567,5"));
    h.escribir_texto(3, 2, QStringLiteral("18/12/2025"));
    h.escribir_texto(4, 2, QStringLiteral("V-012345678"));
    h.escribir_texto(5, 2, QStringLiteral("000123"));
    h.escribir_texto(6, 2, QStringLiteral("1.250"));
    h.escribir_numero(7, 2, 99.5);
    h.set_formato(7, 2, QStringLiteral("#,##0.00"));
    h.escribir_casilla(8, 2, true);
    h.escribir_texto(9, 2, QStringLiteral(",00"));
    h.escribir_formula(1, 3, QStringLiteral("=G2*2"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("t.xlsx"));
    QString error;
    QVERIFY2(exportar_hoja_xlsx(h, ruta, {}, &error), qPrintable(error));
    const auto c = celdas_xlsx(ruta);
    struct Caso { const char* celda; bool numero; double valor; const char* formato; };
    const Caso casos[] = {
        {"A1", true, 280, "#,##0.00"},         {"B1", true, -1234567.5, "#,##0.0"}, {"C1", true, 46009, "dd/mm/yyyy"},
        {"D1", false, 0, ""},                  {"E1", false, 0, ""},                {"F1", true, 1250, "#,##0"},
        {"G1", true, 99.5, "#,##0.00"},        {"I1", true, 0, "#,##0.00"},
    };
    for (const Caso& k : casos) {
        const CeldaXlsx x = c.value(QString::fromLatin1(k.celda));
        QVERIFY2(x.es_numero() == k.numero, k.celda);
        if (!k.numero) continue;
        QCOMPARE(x.valor.toDouble(), k.valor);
        QCOMPARE(x.formato, QString::fromLatin1(k.formato));
    }
    QCOMPARE(c.value(QStringLiteral("D1")).valor, QStringLiteral("V-012345678"));
    QCOMPARE(c.value(QStringLiteral("E1")).valor, QStringLiteral("000123"));
    QCOMPARE(c.value(QStringLiteral("H1")).tipo, QStringLiteral("b"));
    // the formula moved up with its row: its result goes alone (its references would be off)
    QCOMPARE(c.value(QStringLiteral("A2")).valor.toDouble(), 199.0);
    QVERIFY(c.value(QStringLiteral("A2")).formula.isEmpty());
    for (const CeldaXlsx& x : c) QVERIFY(x.valor != QStringLiteral("(Nuevo)"));
}

// Which texts the export writes as numbers or dates: blanks around them are left out; letters,
// other signs, digits of other scripts, impossible dates and texts over 30 characters stay texts.
void PruebaHoja::textos_como_valores() {
    const struct {
        QString texto;
        bool valor;
        double numero;  // the day serial for a date
        const char* formato;
    } casos[] = {
        {QStringLiteral("  1.234,50 "), true, 1234.5, "#,##0.00"},
        {QStringLiteral("\t18/12/2025\n"), true, 46009, "dd/mm/yyyy"},
        {QStringLiteral("\u00a0-,5"), true, -0.5, "#,##0.0"},
        {QStringLiteral("12.345"), true, 12345, "#,##0"},
        {QStringLiteral("1.234,50 Bs"), false, 0, ""},
        {QStringLiteral("31/02/2025"), false, 0, ""},
        {QStringLiteral("1,5-"), false, 0, ""},
        {QStringLiteral("12-05-2025"), false, 0, ""},
        {QString::fromUtf8("\u0661\u0662,\u0665"), false, 0, ""},
        {QStringLiteral("   "), false, 0, ""},
        {QStringLiteral("1.000.000.000.000.000.000.000,00"), false, 0, ""},
    };
    for (const auto& k : casos) {
        ValorTipado v;
        QVERIFY2(texto_como_valor(k.texto, v) == k.valor, qPrintable(k.texto));
        if (!k.valor) continue;
        QCOMPARE(v.es_fecha ? fecha_a_serie(v.fecha) : v.numero, k.numero);
        QCOMPARE(v.formato, QString::fromLatin1(k.formato));
    }
}

// The text of a hidden or zero-width column shows nowhere: it does not run over the empty cell at
// its right, neither on screen nor on paper; a visible column's text does.
void PruebaHoja::columna_oculta_no_desborda() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed");
    enum class Columna { Visible, Oculta, AnchoCero };
    for (const Columna caso : {Columna::Visible, Columna::Oculta, Columna::AnchoCero}) {
        Hoja h;
        h.set_encabezados_visibles(false);
        h.escribir_texto(1, 1, QStringLiteral("Factura"));
        h.escribir_texto(2, 1, QStringLiteral("COMPROBANTE OCULTO"));
        h.set_ancho_columna(2, caso == Columna::Visible ? 2 : 0);
        if (caso == Columna::Oculta) h.ocultar_columna(2);
        h.escribir_texto(4, 1, QStringLiteral("fin"));
        h.set_ancho_columna(3, 20);
        // on screen: the ink in the empty cell of column 3
        VistaHoja v(h);
        v.resize(700, 200);
        v.show();
        QCoreApplication::processEvents();
        const QRect celda = v.visualRect(v.model()->index(0, 2)).adjusted(2, 2, -2, -2);
        QVERIFY(celda.width() > 20);
        const QImage img = v.viewport()->grab(celda).toImage();
        int tinta = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++tinta;
        QCOMPARE(tinta > 0, caso == Columna::Visible);
        // on paper
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("h.pdf"));
        QVERIFY(ImpresionHoja(h).exportar_pdf(ruta));
        QProcess p;
        p.start(pdftotext, {ruta, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(texto.contains(QStringLiteral("Factura")));
        QCOMPARE(texto.contains(QStringLiteral("OCULTO")), caso == Columna::Visible);
    }
}

// The grid's line between a text that runs over the empty cells to its right and those cells is
// left out on screen; between a short text and the empty cell beside it, or between empty cells,
// or where the text stops, it stays.
void PruebaHoja::texto_desbordado_sin_cuadricula() {
    Hoja h;
    h.set_encabezados_visibles(false);
    h.escribir_texto(1, 1, QStringLiteral("Av. Bolívar Oeste, Edif. Samán, local 3"));
    h.escribir_texto(1, 2, QStringLiteral("x"));
    h.escribir_texto(1, 4, QStringLiteral("Resumen de Ventas"));
    h.escribir_texto(2, 4, QStringLiteral("1"));  // a full cell beside: the text does not run over
    h.escribir_texto(8, 5, QStringLiteral("fin"));
    for (int c = 1; c <= 8; ++c) h.set_ancho_columna(c, 6);
    VistaHoja v(h);
    v.resize(700, 200);
    v.show();
    QCoreApplication::processEvents();
    const QImage img = v.viewport()->grab().toImage();
    QStyleOptionViewItem opcion;
    opcion.initFrom(&v);
    const QColor gris = QColor::fromRgba(QRgb(v.style()->styleHint(QStyle::SH_Table_GridLineColor, &opcion, &v)));
    // the pixels of the grid's colour on the line at the right of `columna` (from 1) in `fila`
    auto en_linea = [&](int columna, int fila) {
        const int x = v.columnViewportPosition(columna - 1) + v.columnWidth(columna - 1) - 1;
        const int y0 = v.rowViewportPosition(fila - 1);
        int n = 0;
        for (int y = y0; y < y0 + v.rowHeight(fila - 1) - 1; ++y)
            if (img.pixelColor(x, y) == gris) ++n;
        return n;
    };
    const int alto = v.rowHeight(0) - 1;
    QVERIFY(QFontMetrics(v.model()->index(0, 0).data(Qt::FontRole).value<QFont>())
                .horizontalAdvance(h.texto(1, 1)) > v.columnWidth(0) + v.columnWidth(1));
    QVERIFY2(en_linea(1, 1) < alto / 2, "a text running on crosses the line at the right of its cell");
    QVERIFY2(en_linea(2, 1) < alto / 2, "and that of the next empty cell");
    for (const auto& [columna, fila] : {std::pair{1, 2}, {1, 3}, {1, 4}, {2, 4}})
        QVERIFY2(en_linea(columna, fila) == alto, qPrintable(QStringLiteral("columna %1, fila %2").arg(columna).arg(fila)));
    // the line below the text
    const int y = v.rowViewportPosition(0) + v.rowHeight(0) - 1;
    QCOMPARE(img.pixelColor(v.columnViewportPosition(1) + 2, y), gris);
}

// Texts that differ only in their digits may share a measure: each must still be as wide as the
// font engine lays it out, in fonts with and without equal digits, next to letters that kern,
// punctuation, accents and characters outside Latin-1, whichever of the texts is measured first.
void PruebaHoja::anchos_de_textos_con_cifras() {
    const QStringList textos = {
        QStringLiteral("FV-100000"),       QStringLiteral("1.234.567,89"), QStringLiteral("(1.000,00)"),
        QStringLiteral("-0,50"),           QStringLiteral("11/11/2011"),   QStringLiteral("T1 V7 Y4 AV1"),
        QStringLiteral("Nº 123 1º 2ª"),    QStringLiteral("Año 2025"),     QStringLiteral("7, 1. 4' 1\" 1/4"),
        QStringLiteral("1€ 2€"),           QStringLiteral("x²1 ½3 ¼"),     QStringLiteral("Ω1 δ2"),
        QStringLiteral("ff1 fi2 fl3"),     QStringLiteral("\t1"),          QStringLiteral("0000000000"),
    };
    const char* const fuentes[] = {"Arial", "Courier New", "Times New Roman", "DejaVu Serif"};
    for (const char* fuente : fuentes)
        for (const bool negrita : {false, true}) {
            EstiloCelda e;
            e.fuente = QString::fromLatin1(fuente);
            e.tamano = negrita ? 11.5 : 8;
            e.negrita = negrita;
            e.cursiva = !negrita;
            const Hoja h;
            for (const QString& t : textos)
                // the text, then the same with each digit turned, then again: first measured or not
                for (int vuelta = 0; vuelta < 3; ++vuelta) {
                    QString v = t;
                    for (QChar& c : v)
                        if (c.isDigit() && c.unicode() < 0x80) c = QChar(u'0' + (c.digitValue() + 3 * (vuelta % 2) + 7 * (vuelta / 2)) % 10);
                    QVERIFY2(h.ancho_texto(e, v) == ancho_exacto(e, v), qPrintable(e.fuente + QLatin1Char(' ') + v));
                }
        }
}

// The room of a column, worked out with each number and date measured once per style and value,
// is what measuring every cell one by one gives: repeated values in several styles and formats,
// dates, formulas giving numbers, texts and errors, formats with empty sections, texts running
// over empty cells, spans, wrapped cells and hidden rows.
// A spanned cell's text takes the room of the span's cells: it widens no column of the printout,
// whatever row it stands on, while the rows beside it measure their own texts.
void PruebaHoja::texto_unido_sin_ancho_propio() {
    const QString largo = QStringLiteral("Un texto largo que ocupa las dos columnas unidas");
    const auto hoja = [&](bool unido, bool largo_al_lado) {
        auto h = std::make_unique<Hoja>();
        for (int f = 1; f <= 40; ++f) {
            h->escribir_texto(1, f, QStringLiteral("corto"));
            h->escribir_texto(2, f, QStringLiteral("x"));
        }
        if (unido) {
            h->escribir_texto(1, 20, largo);
            h->unir(1, 20, 2, 1);
        }
        if (largo_al_lado) {
            h->escribir_texto(1, 19, largo);
            h->escribir_texto(1, 21, largo + largo);
        }
        return h;
    };
    const auto sin_largo = hoja(false, false);
    const auto unido = hoja(true, false);
    QCOMPARE(ImpresionHoja(*unido).ancho_columna_impresion(1), ImpresionHoja(*sin_largo).ancho_columna_impresion(1));
    const auto al_lado = hoja(true, true);
    QCOMPARE(ImpresionHoja(*al_lado).ancho_columna_impresion(1), al_lado->ancho_texto(al_lado->estilo(1, 21), largo + largo) + 4);
    al_lado->escribir_texto(1, 21, QStringLiteral("corto"));
    QCOMPARE(ImpresionHoja(*al_lado).ancho_columna_impresion(1), al_lado->ancho_texto(al_lado->estilo(1, 19), largo) + 4);
}

void PruebaHoja::ancho_de_columna_como_celda_por_celda() {
    Hoja h;
    const QString formatos[] = {QStringLiteral("#,##0.00"), QStringLiteral("0"), QStringLiteral("0;-0;;@"), QString(), QStringLiteral("dd/mm/yyyy")};
    // column 5: a running balance and amounts about to gain a whole digit, in several formats
    const QString formatos_saldo[] = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00;(#,##0.00)"), QStringLiteral("0.0##"),
                                      QStringLiteral("#,##0"), QStringLiteral("0%")};
    const double montos[] = {9.994, 9.995, 99.99499999, -999.995, 9999.5, 0.004, 99999999999999.99, 1e15 - 1};
    for (int f = 1; f <= 120; ++f) {
        const QString& formato = formatos[f % 5];
        switch (f % 7) {
        case 0: h.escribir_numero(2, f, (f % 4) * 1234.5); break;
        case 1: h.escribir_numero(2, f, f % 3 == 0 ? 0 : -98765.4321); break;
        case 2: h.escribir_fecha(2, f, QDate(2025, 1 + f % 12, 1 + f % 28)); break;
        case 3: h.escribir_formula(2, f, f % 2 ? QStringLiteral("=B%1*3").arg(f - 1) : QStringLiteral("=1/0")); break;
        case 4: h.escribir_texto(2, f, QStringLiteral("Texto largo de la fila %1 que pasa a la derecha").arg(f)); break;
        case 5: h.escribir_formula(2, f, QStringLiteral("=\"Cifra \"&B%1").arg(f - 2)); break;
        default: h.escribir_numero(2, f, 1e6 * (f % 3)); break;
        }
        h.set_formato(2, f, formato);
        if (f % 11 == 0) h.modificar_estilo(2, f, [](EstiloCelda& e) { e.negrita = true; e.tamano = 12; });
        if (f % 13 == 0) h.modificar_estilo(2, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Izquierda; });
        if (f % 17 == 0) h.modificar_estilo(2, f, [](EstiloCelda& e) { e.ajustar = true; });
        if (f % 3 == 0) h.escribir_texto(3, f, QStringLiteral("x"));
        if (f % 19 == 0) h.unir(2, f, 2, 1);
        if (f % 23 == 0) h.ocultar_fila(f);
        if (f % 8 == 0) h.escribir_numero(5, f, montos[(f / 8) % 8] * (f % 16 == 0 ? -1 : 1));
        else h.escribir_formula(5, f, f == 1 ? QStringLiteral("=-7.5") : QStringLiteral("=E%1*1.9+B%2*0").arg(f - 1).arg(f));
        h.set_formato(5, f, formatos_saldo[f % 5]);
        if (f % 9 == 0) h.modificar_estilo(5, f, [](EstiloCelda& e) { e.fuente = QStringLiteral("Times New Roman"); });
    }
    h.escribir_texto(4, 1, QStringLiteral("fin"));
    h.set_ancho_columna(3, 3);
    // one cell after another, as the sheet measured them before
    const auto uno_por_uno = [&](int c, bool sin_textos) {
        double necesario = 0, sin = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            const TipoCelda t = h.tipo(c, f);
            if (h.fila_oculta(f) || t == TipoCelda::Vacia || h.union_en(c, f) || h.estilo(c, f).ajustar) continue;
            const bool es_texto = h.valor(c, f).tipo == ValorHoja::Tipo::Texto;
            const QString s = h.texto(c, f);
            if (s.isEmpty()) continue;
            double ancho = ancho_exacto(h.estilo(c, f), s) + 4;
            const AlineacionH a = h.estilo(c, f).alineacion_h;
            if (a == AlineacionH::Izquierda || (a == AlineacionH::General && es_texto))
                for (int k = c + 1; k <= h.ultima_columna_usada() && ancho > Hoja::ancho_en_puntos(h.ancho_columna(c)); ++k) {
                    if (h.tipo(k, f) != TipoCelda::Vacia || h.union_en(k, f)) break;
                    ancho -= Hoja::ancho_en_puntos(h.ancho_columna(k));
                }
            necesario = qMax(necesario, ancho);
            if (!es_texto) sin = qMax(sin, ancho);
        }
        return sin_textos ? sin : necesario;
    };
    QCOMPARE(h.ancho_necesario_columna(2, 1000, true), uno_por_uno(2, true));
    QCOMPARE(h.ancho_necesario_columna(2, 1000), uno_por_uno(2, false));
    // several columns in one pass: each as measured alone
    const std::vector<Hoja::AnchosColumna> juntas = h.anchos_columnas({2, 3, 5, 6}, 1000);
    QCOMPARE(int(juntas.size()), 4);
    const int columnas[] = {2, 3, 5, 6};
    for (int i = 0; i < 4; ++i) {
        const int c = columnas[i];
        QCOMPARE(juntas[size_t(i)].sin_textos, uno_por_uno(c, true));
        QCOMPARE(juntas[size_t(i)].todos, uno_por_uno(c, false));
        QCOMPARE(juntas[size_t(i)].mayor_texto, h.anchos_columna(c, 1000).mayor_texto);
    }
    QVERIFY(juntas[2].todos > 0);
    QCOMPARE(juntas[3].todos, 0.0);  // beyond the sheet
}

// A column of dates, measured with the dates of a style whose format puts their digits always at
// the same places kept by the style alone, is as wide as its widest date measured one by one: formats
// with days and months of one digit, names, two-digit years, times and literals, years outside 1000
// to 9999, in two fonts.
void PruebaHoja::ancho_de_fechas_como_celda_por_celda() {
    const QString formatos[] = {QString(),           QStringLiteral("dd/mm/yyyy"),    QStringLiteral("d/m/yyyy"),
                                QStringLiteral("dd/m/yy"), QStringLiteral("dddd dd"), QStringLiteral("mmm-yyyy"),
                                QStringLiteral("dd \"de\" mmmm"), QStringLiteral("yyyy-mm-dd hh:mm:ss"), QStringLiteral("[$-409]mm/dd/yy"),
                                QStringLiteral("d-mmm"), QStringLiteral("General")};
    const QDate fechas[] = {QDate(2025, 1, 1),  QDate(2025, 12, 28), QDate(2024, 2, 9),  QDate(1999, 10, 10),
                            QDate(999, 5, 5),   QDate(1000, 1, 1),   QDate(9999, 12, 31), QDate(12000, 3, 3),
                            QDate(2025, 11, 11), QDate(2025, 5, 20)};
    for (const char* fuente : {"Arial", "Times New Roman"})
        for (const QString& formato : formatos) {
            Hoja h;
            int f = 0;
            for (const QDate& d : fechas) {
                h.escribir_fecha(1, ++f, d);
                h.set_formato(1, f, formato);
                h.modificar_estilo(1, f, [&](EstiloCelda& e) { e.fuente = QString::fromLatin1(fuente); });
            }
            double esperado = 0;
            for (int r = 1; r <= h.filas(); ++r)
                if (!h.texto(1, r).isEmpty()) esperado = qMax(esperado, ancho_exacto(h.estilo(1, r), h.texto(1, r)) + 4);
            QVERIFY2(h.ancho_necesario_columna(1, 1000, true) == esperado, qPrintable(formato + QLatin1Char(' ') + QLatin1String(fuente)));
        }
    for (const QString& formato : {QString(), QStringLiteral("dd/mm/yyyy"), QStringLiteral("yy-mm-dd hh:mm"), QStringLiteral("\"Día\" dd.mm.yyyy")})
        QVERIFY2(fecha_de_cifras_fijas(formato), qPrintable(formato));
    for (const QString& formato : {QStringLiteral("d/mm/yyyy"), QStringLiteral("dd/m/yyyy"), QStringLiteral("ddd dd"), QStringLiteral("mmm yyyy")})
        QVERIFY2(!fecha_de_cifras_fijas(formato), qPrintable(formato));
}

// A column of two texts that differ only in their digits (a report's running document numbers),
// or in a letter, or where a digit meets a letter that kerns, measures as the wider of them laid
// out one by one, in either order, in fonts whose digits are alike and one whose digits are not.
void PruebaHoja::ancho_de_textos_con_cifras_como_celda_por_celda() {
    const QStringList textos = {"Guardó el documento FV 100123 del cliente 45", "Guardó el documento FV 111111 del cliente 11",
                                "Guardó el documento FV 999999 del cliente 99", "Guardó el documento FX 444444 del cliente 44",
                                "T1", "T7", "1T", "7T", "L1", "Y4", "4Y", "1/1", "7/4", "W 1", "W 7", "ff1", "ff7", "Nº 12", "Nº 77",
                                "11", "44", "1", "", "sin cifras", "sin cifraz", "Ελλάδα 12", "Ελλάδα 74", "中文 1", "中文 8"};
    for (const char* fuente : {"Arial", "Times New Roman", "Z003"})
        for (qsizetype i = 0; i + 1 < textos.size(); ++i)
            for (const bool al_reves : {false, true}) {
                const QString& a = textos[al_reves ? i + 1 : i];
                const QString& b = textos[al_reves ? i : i + 1];
                Hoja h;
                double esperado = 0;
                int f = 0;
                for (const QString& t : {a, a, b}) {
                    h.escribir_texto(1, ++f, t);
                    h.modificar_estilo(1, f, [&](EstiloCelda& e) { e.fuente = QString::fromLatin1(fuente); });
                    if (!t.isEmpty()) esperado = qMax(esperado, ancho_exacto(h.estilo(1, f), t) + 4);
                }
                QVERIFY2(h.ancho_necesario_columna(1) == esperado, qPrintable(QLatin1String(fuente) + QLatin1Char(' ') + a + QLatin1Char('|') + b));
                QVERIFY(h.anchos_columna(1, 3000).mayor_texto == qMax(0.0, esperado - 4));
            }
}

// Numbers of the same shape in a format are written alike but for their digits: amounts on
// either side of each power of ten, of the rounding that adds a whole digit, and of the signs,
// in formats with a negative section, no decimals, varying decimals and percents.
void PruebaHoja::forma_de_numeros_como_su_texto() {
    // each format, and how many amounts have a shape in it: most, only the whole numbers (the
    // General format), or none
    enum Formas { Mayoria, Enteros, Ninguna };
    const struct {
        QString formato;
        Formas con_forma;
    } casos[] = {{QStringLiteral("#,##0.00"), Mayoria},         {QStringLiteral("0"), Mayoria},
                 {QStringLiteral("#,##0.00;(#,##0.00)"), Mayoria}, {QStringLiteral("#,##0.000"), Mayoria},
                 {QStringLiteral("\"Bs \"#,##0.00"), Mayoria},     {QStringLiteral("000000"), Mayoria},
                 {QStringLiteral("0;-0;;@"), Mayoria},             {QStringLiteral("0.0##"), Ninguna},
                 {QStringLiteral("0%"), Ninguna},                 {QString(), Enteros},
                 {QStringLiteral("General"), Enteros},             {QStringLiteral("dd/mm/yyyy"), Ninguna}};
    const double desvios[] = {-1, -0.5, -0.0051, -0.005, -0.0049999, -0.0005, -1e-9, 0, 1e-9, 0.004, 0.5, 3.25};
    std::vector<double> valores;
    for (int k = 0; k <= 15; ++k)
        for (const double d : desvios) {
            const double v = std::pow(10.0, k) + d;
            valores.push_back(v);
            valores.push_back(-v);
        }
    for (int i = 0; i < 300; ++i) valores.push_back(std::ldexp(double((i * 2654435761u) % 1000003u), i % 40) / 997.0);
    // whole numbers of every count of digits (and the first ones past ten digits)
    for (const double v : {7.0, 42.0, 999.0, 1001.0, 123456.0, 9999999999.0, 1e10, 10000000001.0, 5e14})
        for (const double s : {1.0, -1.0}) valores.push_back(s * v);
    int enteros = 0;  // those the General format writes as their digits alone
    for (const double v : valores) enteros += v == std::trunc(v) && std::fabs(v) >= 1 && std::fabs(v) < 1e10;
    const auto en_ceros = [](QString t) {
        for (QChar& c : t)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) c = QLatin1Char('0');
        return t;
    };
    for (const auto& caso : casos) {
        const QString& formato = caso.formato;
        QHash<quint32, QString> por_forma;
        int con_forma = 0;
        for (const double v : valores) {
            const quint32 forma = forma_numero_hoja(v, formato);
            if (!forma) continue;
            ++con_forma;
            const QString texto = en_ceros(formatear_numero_hoja(v, formato));
            const auto it = por_forma.constFind(forma);
            if (it == por_forma.cend()) por_forma.insert(forma, texto);
            else QVERIFY2(*it == texto, qPrintable(formato + QLatin1Char(' ') + QString::number(v, 'g', 17) + QLatin1Char(' ') + texto));
        }
        if (caso.con_forma == Mayoria) QVERIFY2(con_forma > int(valores.size()) / 2, qPrintable(formato));
        else if (caso.con_forma == Ninguna) QVERIFY2(con_forma == 0, qPrintable(formato));
        else QVERIFY2(con_forma == enteros, qPrintable(formato));
    }
}



void PruebaHoja::alto_de_textos_con_cifras_como_su_texto() {
    // A text holding digits takes the height its own layout gives, wrapped or not, in narrow and
    // wide rooms, whatever other texts of the same shape (other digits at the same places) were
    // measured before it: document numbers, codes, quantities, dates, amounts and percentages
    // beside letters, accented letters, punctuation and signs.
    const QStringList modelos = {"ART# Producto terminado número # de la familia #, presentación de # kg", "FV-# Cliente #",
                                 "Nº # ¿Sí? # ºC", "#/#/# #:#", "Bs. #.#,# (#%)", "W#W #AV# T#", "#", "-#,# +#", "1# 1/# #½",
                                 "Lote devuelto—ver la nota de crédito NC-# y el acta del día #"};
    struct Fuente { const char* nombre; double tamano; bool negrita, cursiva; };
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    quint32 semilla = 12345;
    const auto azar = [&](quint32 n) { semilla = semilla * 1103515245u + 12345u; return (semilla >> 8) % n; };
    for (const Fuente& f : {Fuente{"Arial", 8, false, false}, Fuente{"Arial", 10, true, true}, Fuente{"Times New Roman", 11, false, false},
                            Fuente{"Courier New", 9, false, false}, Fuente{"DejaVu Sans", 9, true, false}}) {
        QFont fuente(QString::fromLatin1(f.nombre));
        fuente.setPointSizeF(f.tamano);
        fuente.setBold(f.negrita);
        fuente.setItalic(f.cursiva);
        const QFontMetricsF m(fuente, &lienzo);
        for (const bool ajustar : {true, false})
            for (const double columna : {2.0, 6.0, 11.0, 17.0, 23.0, 40.0}) {
                Hoja h;
                h.set_ancho_columna(1, columna);
                const double espacio = qMax(1.0, Hoja::ancho_en_puntos(columna) - 4);
                int fila = 0;
                for (const QString& modelo : modelos)
                    for (int vuelta = 0; vuelta < 12; ++vuelta) {
                        QString t;
                        for (const QChar c : modelo) {
                            if (c != QLatin1Char('#')) {
                                t += c;
                                continue;
                            }
                            const int cifras = 1 + int(azar(vuelta < 6 ? 3 : 6));
                            for (int k = 0; k < cifras; ++k) t += QChar(u'0' + char16_t(azar(10)));
                        }
                        h.escribir_texto(1, ++fila, t);
                        h.modificar_estilo(1, fila, [&](EstiloCelda& e) {
                            e.fuente = QString::fromLatin1(f.nombre);
                            e.tamano = f.tamano;
                            e.negrita = f.negrita;
                            e.cursiva = f.cursiva;
                            e.ajustar = ajustar;
                        });
                        const double esperado = m.boundingRect(QRectF(0, 0, espacio, 1e6), ajustar ? int(Qt::TextWordWrap) : 0, t).height();
                        QVERIFY2(h.alto_necesario_fila(fila) == esperado,
                                 qPrintable(QStringLiteral("%1 %2 ancho %3 «%4»: %5 y no %6")
                                                .arg(QLatin1String(f.nombre)).arg(int(ajustar)).arg(columna).arg(t)
                                                .arg(h.alto_necesario_fila(fila)).arg(esperado)));
                    }
            }
    }
}

void PruebaHoja::alto_de_fila_necesario_como_medido_al_escribir() {
    // A row's height set to what its texts need (set_alto_fila_necesario, measured when read) is
    // the height alto_necesario_fila gave at that moment, whatever is done to the row and the
    // sheet afterwards: each case runs on two sheets, one measuring at once, and every row's
    // height, whether it is set, and every cell's text are compared.
    const auto ajustado = [](Hoja& h, int c, int f, const QString& t, double tamano = 8) {
        h.escribir_texto(c, f, t);
        h.modificar_estilo(c, f, [&](EstiloCelda& e) {
            e.ajustar = true;
            e.tamano = tamano;
        });
    };
    const QString largo = QStringLiteral("Revisar la mezcla antes de envasar; la viscosidad quedó por encima de lo previsto");
    const QString palabra = QStringLiteral("Supercalifragilísticoespialidoso-extraordinariamente-larguísimo");
    const Hoja* hoja_vieja = nullptr;
    using Paso = std::function<void(Hoja&, const std::function<void(int, double)>&)>;
    struct Caso { const char* nombre; Paso paso; };
    const Caso casos[] = {
        {"texto cambiado después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.escribir_texto(2, 3, QStringLiteral("corto"));
             h.escribir_texto(3, 3, largo + largo);
         }},
        {"texto alargado en su sitio", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, QStringLiteral("Ana"));
             alto(3, 0.5);
             h.escribir_texto(2, 3, QStringLiteral("Bea"));
             h.escribir_texto(2, 3, largo);
         }},
        {"fuente cambiada después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo, 10);
             alto(3, 1.0);
             h.modificar_estilo(2, 3, [](EstiloCelda& e) { e.tamano = 7; e.negrita = true; });
         }},
        {"varias en la fila, vale la última", [&](Hoja& h, auto alto) {
             for (int c = 1; c <= 4; ++c) {
                 h.escribir_texto(c, 3, largo.left(10 * c));
                 h.modificar_estilo(c, 3, [](EstiloCelda& e) { e.ajustar = true; });
                 alto(3, 0.5);
                 h.modificar_estilo(c, 3, [&](EstiloCelda& e) { e.tamano = 8 + c; });
             }
             h.escribir_numero(5, 3, 123456.75);
         }},
        {"otra fila entre medias y leída antes", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             ajustado(h, 2, 4, palabra);
             alto(4, 0.5);
             h.escribir_texto(2, 3, QString());
             QVERIFY(h.alto_fila(4) > 0);
             h.escribir_texto(2, 4, QStringLiteral("x"));
         }},
        {"unión después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.unir(2, 3, 3, 1);
         }},
        {"en una unión, separada después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             h.unir(2, 3, 3, 1);
             alto(3, 0.5);
             h.separar(2, 3);
         }},
        {"en una unión de dos filas", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             ajustado(h, 5, 3, palabra);
             h.unir(2, 3, 2, 2);
             alto(3, 0.5);
         }},
        {"ancho cambiado después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.set_ancho_columna(2, 40);
         }},
        {"separadores cambiados después", [&](Hoja& h, auto alto) {
             h.set_ancho_columna(3, 3);
             h.escribir_numero(3, 3, 1234567.5);
             h.set_formato(3, 3, QStringLiteral("#,##0.00"));
             h.modificar_estilo(3, 3, [](EstiloCelda& e) { e.ajustar = true; });
             alto(3, 0);
             h.set_separadores(QChar(0x2019), QChar(0x00b7));
         }},
        {"alto puesto a mano después", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.set_alto_fila(3, 33);
             ajustado(h, 2, 4, largo);
             alto(4, 0.5);
             h.set_alto_fila(5, 7);
         }},
        {"vacíos, nulos, palabra larga, acentos y fechas", [&](Hoja& h, auto alto) {
             ajustado(h, 1, 3, QString());
             ajustado(h, 2, 3, QStringLiteral(""));
             ajustado(h, 3, 3, palabra);
             ajustado(h, 4, 3, QStringLiteral("ÁÉÍÓÚ ñandú — «citas» €"));
             h.escribir_fecha(5, 3, QDate(2025, 9, 6));
             h.escribir_casilla(6, 3, true);
             alto(3, 1.0);
             ajustado(h, 1, 4, QString());
             alto(4, 0.5);
         }},
        {"con una fórmula", [&](Hoja& h, auto alto) {
             h.escribir_numero(1, 1, 5);
             h.escribir_formula(1, 3, QStringLiteral("=A1*1000000"));
             h.set_ancho_columna(1, 2);
             h.modificar_estilo(1, 3, [](EstiloCelda& e) { e.ajustar = true; });
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.escribir_numero(1, 1, 123456);
         }},
        {"fila quitada y hoja vaciada", [&](Hoja& h, auto alto) {
             ajustado(h, 2, 3, largo);
             alto(3, 0.5);
             h.set_filas(2);
             ajustado(h, 2, 3, palabra);
             alto(3, 0.5);
             ajustado(h, 2, 4, palabra);
             alto(4, 0.5);
             h.set_columnas(1);
             ajustado(h, 3, 5, largo);
             alto(5, 1.0);
             dimensionar_hoja_reporte(h, 0, 0);
             ajustado(h, 2, 2, largo);
             alto(2, 1.0);
             ajustado(h, 2, 6, largo);
             alto(6, 0.5);
             h.limpiar();  // the size kept
             for (int f = 1; f <= 200; ++f) h.escribir_texto(2, f, QString(f % 90, QLatin1Char('W')));
         }},
        {"filas anchas recortadas", [&](Hoja& h, auto alto) {
             for (int f = 1; f <= 400; ++f) ajustado(h, 1 + f % 3, f, largo.left(f % 80));
             alto(7, 0.5);
             h.set_filas(8);  // the rows kept written again into emptied storage
             for (int f = 9; f <= 400; ++f) h.escribir_texto(1 + f % 3, f, QString(f % 90, QLatin1Char('W')));
         }},
        {"escribir_celda_texto", [&](Hoja& h, auto alto) {
             // on the sheet measuring at once, as the routine wrote a wrapped cell before
             const auto celda = [&](int c, int f, const QString& t, bool negrita, int tamano) {
                 if (&h != hoja_vieja) return escribir_celda_texto(h, c, f, t, negrita, tamano, true, true, false, false);
                 h.set_celda_actual(c, f);
                 h.modificar_estilo(c, f, [](EstiloCelda& e) { e.ajustar = true; });
                 h.escribir_texto(c, f, t.left(2000));
                 alto(f, tamano < 10 ? 0.5 : 1.0);
                 h.modificar_estilo(c, f, [&](EstiloCelda& e) {
                     e.alineacion_v = AlineacionV::Centro;
                     e.tamano = tamano;
                     e.negrita = negrita;
                     e.bloqueada = true;
                 });
             };
             for (int f = 1; f <= 30; ++f) {
                 agregar_fila_hoja(h);
                 celda(1, f, largo.left(f * 3), false, 8);
                 if (f % 3) celda(2, f, palabra.left(f), f % 2 == 0, 12);
                 h.escribir_numero(3, f, f * 1000.5);
                 if (f % 4 == 0) h.escribir_texto(4, f, largo);
             }
         }},
    };
    for (const Caso& caso : casos)
        for (const bool previo : {false, true}) {
            Hoja viejo, nuevo;
            hoja_vieja = &viejo;
            for (Hoja* h : {&viejo, &nuevo}) {
                h->set_ancho_columna(2, 14);
                h->set_ancho_columna(3, 9);
                h->set_columnas(6);
                if (previo) h->set_alto_fila_necesario(1, 2);  // one already waiting in another row
            }
            caso.paso(viejo, [&](int f, double extra) { viejo.set_alto_fila(f, viejo.alto_necesario_fila(f) + extra); });
            caso.paso(nuevo, [&](int f, double extra) { nuevo.set_alto_fila_necesario(f, extra); });
            QCOMPARE(nuevo.filas(), viejo.filas());
            for (int f = 0; f <= qMax(viejo.filas(), 400) + 1; ++f) {
                QVERIFY2(nuevo.alto_fila_fijado(f) == viejo.alto_fila_fijado(f), qPrintable(QStringLiteral("%1: fila %2").arg(QLatin1String(caso.nombre)).arg(f)));
                QVERIFY2(nuevo.alto_fila(f) == viejo.alto_fila(f),
                         qPrintable(QStringLiteral("%1: fila %2 alto %3 y no %4").arg(QLatin1String(caso.nombre)).arg(f).arg(nuevo.alto_fila(f)).arg(viejo.alto_fila(f))));
                for (int c = 1; c <= viejo.columnas(); ++c) QCOMPARE(nuevo.texto(c, f), viejo.texto(c, f));
            }
        }
}

// Formulas copied down over numbers that repeat, measured for the widths before anything else
// computed them: every value as computing each cell by itself gives it, and each column as wide
// as when every value was computed first. Among the numbers, rows whose cell is a text, empty,
// an error, a date or -0; besides the copied rounding, a formula over a computed formula, one
// that names itself, a running balance, a block and an IF over a text.
void PruebaHoja::formulas_copiadas_al_medir_anchos() {
    const auto llenar = [](Hoja& h) {
        const FormulaDeFilas redondeo(QStringLiteral("=ROUND(A1*(1+10.5/100),2)"), 1);
        const FormulaDeFilas con_iva(QStringLiteral("=B1*(1+16/100)"), 1);
        const FormulaDeFilas propia(QStringLiteral("=D1+A1"), 1);
        const FormulaDeFilas saldo(QStringLiteral("=E1+A2"), 2);
        const FormulaDeFilas bloque(QStringLiteral("=SUM(A1:C1)"), 1);
        const FormulaDeFilas si(QStringLiteral("=IF(A1=\"12\",C1,A1*2)"), 1);
        for (int f = 1; f <= 400; ++f) {
            switch (f % 9) {
            case 4: h.escribir_texto(1, f, QStringLiteral("12")); break;
            case 5: break;
            case 6: h.escribir_formula(1, f, QStringLiteral("=1/0")); break;
            case 7: h.escribir_fecha(1, f, QDate(2025, 3, 1 + f % 28)); break;
            case 8: h.escribir_numero(1, f, f % 2 ? -0.0 : 0.0); break;
            default: h.escribir_numero(1, f, (f % 5 ? 10 : -10) + f % 4 + (f % 3) * 0.345 + (f > 300 ? f : 0)); break;
            }
            h.escribir_formula(2, f, redondeo);
            h.escribir_formula(3, f, con_iva);
            h.escribir_formula(4, f, propia);
            if (f == 1) h.escribir_numero(5, f, 1.5);
            else h.escribir_formula(5, f, saldo);
            h.escribir_formula(6, f, bloque);
            h.escribir_formula(7, f, si);
            for (int c = 2; c <= 7; ++c) h.set_formato(c, f, f % 2 ? QStringLiteral("#,##0.00") : QStringLiteral("0.0##"));
        }
    };
    Hoja medida, calculada;
    llenar(medida);
    llenar(calculada);
    for (int f = 1; f <= calculada.filas(); ++f)
        for (int c = 1; c <= 7; ++c) (void)calculada.valor(c, f);
    const std::vector<int> columnas{1, 2, 3, 4, 5, 6, 7};
    const std::vector<Hoja::AnchosColumna> a = medida.anchos_columnas(columnas), b = calculada.anchos_columnas(columnas);
    for (size_t i = 0; i < columnas.size(); ++i) {
        QCOMPARE(a[i].todos, b[i].todos);
        QCOMPARE(a[i].sin_textos, b[i].sin_textos);
        QCOMPARE(a[i].mayor_texto, b[i].mayor_texto);
    }
    QVERIFY(a[1].todos > 0);
    for (int f = 1; f <= medida.filas(); ++f)
        for (int c = 1; c <= 7; ++c) {
            const ValorHoja x = medida.valor(c, f), y = calculada.valor(c, f);
            const QString donde = nombre_celda(c, f);
            QVERIFY2(x.tipo == y.tipo && x.texto == y.texto && x.logico == y.logico, qPrintable(donde));
            QVERIFY2(std::memcmp(&x.numero, &y.numero, sizeof x.numero) == 0, qPrintable(donde));
            QCOMPARE(medida.texto(c, f), calculada.texto(c, f));
        }
    QCOMPARE(medida.valor(4, 3).texto, QStringLiteral("#REF!"));
    QCOMPARE(medida.valor(2, 6).texto, QStringLiteral("#DIV/0!"));
}

namespace {

// The horizontal extent of the dark pixels of an image (0 when it holds none).
int ancho_tinta(const QImage& img) {
    int izquierda = img.width(), derecha = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                izquierda = qMin(izquierda, x);
                derecha = qMax(derecha, x);
            }
    return derecha < 0 ? 0 : derecha - izquierda + 1;
}

}  // namespace

// The sheets measure their texts at 72 dpi and print them at the printer's resolution: the
// screen's fonts of the same pixel sizes keep their own point sizes afterwards, whichever was
// opened first, and a menu still draws its captions whole, in the font it was laid out with.
void PruebaHoja::fuentes_de_pantalla_tras_medir_textos() {
    QWidget pantalla;
    const double dpi = pantalla.logicalDpiY();
    // the screen's point sizes that are 7 to 12 pixels high there, as the sheet's 7 to 12 points
    // are at 72 dpi: regular ones opened before the sheet measures, bold ones after it
    std::vector<QFont> antes, despues;
    for (int px = 7; px <= 12; ++px) {
        QFont f = QApplication::font();
        f.setPointSizeF(px * 72.0 / dpi);
        f.setBold(false);
        QCOMPARE(QFontInfo(f).pixelSize(), px);
        antes.push_back(f);
        f.setBold(true);
        despues.push_back(f);
    }
    precargar_fuentes_impresion();
    Hoja h;
    for (int px = 7; px <= 12; ++px) {
        h.escribir_texto(1, px, QStringLiteral("Productos más Vendidos ó Comprados"));
        h.modificar_estilo(1, px, [px](EstiloCelda& e) { e.tamano = px; });
    }
    h.anchos_columnas({1});
    QTemporaryDir dir;
    QVERIFY(ImpresionHoja(h).exportar_pdf(dir.filePath(QStringLiteral("h.pdf"))));
    for (const std::vector<QFont>* fuentes : {&antes, &despues})
        for (const QFont& f : *fuentes)
            QCOMPARE(QFontInfo(f).pointSizeF(), f.pointSizeF());

    const QString leyenda = QStringLiteral("Cargar Resumen de Máquina Fiscal");
    QMenu menu;
    menu.setFont(antes.back());
    menu.addAction(leyenda);
    menu.resize(menu.sizeHint());
    QImage dibujado(menu.size(), QImage::Format_RGB32);
    dibujado.fill(Qt::white);
    menu.render(&dibujado);
    QImage solo(menu.width() * 2, menu.height() * 2, QImage::Format_RGB32);
    solo.fill(Qt::white);
    {
        QPainter p(&solo);
        p.setFont(menu.font());
        p.setPen(Qt::black);
        p.drawText(QPointF(10, solo.height() / 2.0), leyenda);
    }
    QCOMPARE(ancho_tinta(dibujado), ancho_tinta(solo));
}

namespace {

// The rows of an image that hold dark pixels: the first and the last (-1, -1 when none).
std::pair<int, int> filas_con_tinta(const QImage& img) {
    int primera = -1, ultima = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (primera < 0) primera = y;
                ultima = y;
                break;
            }
    return {primera, ultima};
}

}  // namespace

// A text without the wrapping style that does not fit its cell, drawn by the grid's delegate in
// a rectangle as the view gives it (the view wraps every cell): on one line where its row is one
// line high, wrapped from the top where the row holds every line, never wrapped when the cell is
// joined to others; with the wrapping style it wraps.
void PruebaHoja::textos_sin_ajuste_en_pantalla() {
    const QString texto = QStringLiteral("Cercano al Stock Mínimo");
    Hoja h;
    for (int f = 1; f <= 5; ++f) {
        h.escribir_texto(1, f, texto);
        h.escribir_texto(f < 5 ? 2 : 3, f, QStringLiteral("x"));  // a full cell beside: the text cannot run over
        h.modificar_estilo(1, f, [](EstiloCelda& e) { e.tamano = 8; e.negrita = true; });
    }
    h.modificar_estilo(1, 4, [](EstiloCelda& e) { e.ajustar = true; });
    h.unir(1, 5, 2, 1);
    VistaHoja v(h);
    DelegadoHoja delegado;
    const QFont fuente = v.model()->index(0, 0).data(Qt::FontRole).value<QFont>();
    const int linea = pixeles_alto(Hoja::alto_predeterminado);
    const int estrecho = QFontMetrics(fuente).horizontalAdvance(texto) / 2;
    auto dibujar = [&](int fila, int ancho, int alto) {
        QStyleOptionViewItem o;
        o.initFrom(&v);
        o.widget = &v;
        o.rect = QRect(0, 0, ancho, alto);
        o.features = QStyleOptionViewItem::WrapText;  // as the view gives every cell
        o.textElideMode = Qt::ElideRight;
        o.state = QStyle::State_Enabled;
        QImage img(ancho, alto, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        delegado.paint(&p, o, v.model()->index(fila - 1, 0));
        return filas_con_tinta(img.copy(1, 1, ancho - 2, alto - 2));  // inside the grid lines
    };
    // the whole text on one line, in a cell wide enough: the rows its ink takes
    const auto entera = dibujar(1, estrecho * 3, linea);
    QVERIFY(entera.first > 0);
    struct Caso {
        const char* nombre;
        int fila, alto;
        bool envuelto;
    } const casos[] = {
        {"fila de una línea", 1, linea, false},
        {"fila alta", 2, 3 * linea, true},
        {"fila apenas más alta que una línea", 3, linea * 6 / 5, false},
        {"estilo de ajuste", 4, 3 * linea, true},
        {"celdas unidas, fila alta", 5, 3 * linea, false},
    };
    for (const Caso& k : casos) {
        const auto tinta = dibujar(k.fila, estrecho, k.alto);
        if (k.envuelto) {
            QVERIFY2(tinta.second - tinta.first > (entera.second - entera.first) * 3 / 2, k.nombre);
            if (k.fila == 2) QVERIFY2(tinta.first < k.alto / 3, k.nombre);  // from the top, as on paper
        } else {
            // one line, at the bottom as the cell's alignment says (the ink of part of the text,
            // within the whole one's): none of it drawn above, cut off
            QVERIFY2(tinta.first >= entera.first + (k.alto - linea), k.nombre);
            QVERIFY2(tinta.second == entera.second + (k.alto - linea), k.nombre);
        }
    }
    // the view's own column holds the text as the screen draws it (8 pt is 11 pixels there, more
    // than the measure at 72 dpi scaled), within the style's margins and the grid's line
    const int margen = v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1;
    QVERIFY(QFontMetrics(fuente).horizontalAdvance(texto) + 2 * margen + 1 <= v.columnWidth(0));
}
