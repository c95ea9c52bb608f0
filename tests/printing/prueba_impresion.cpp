#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/letras.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "printing/formato_usuario.h"
#include "printing/frm_td_per.h"
#include "printing/frm_vista_previa.h"
#include "printing/recibo.h"
#include "printing/registro_impresion.h"
#include "printing/tickets.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

// The saved invoice FV 123 of María Gómez: two lines, a document discount, an exempt amount.
void factura_guardada(double dolar = 0) {
    cliente("V", "12345678", "María Gómez", "C001");
    Venta v;
    v.numero = 123;
    v.emision = QDate(2030, 5, 14);
    v.vence = QDate(2030, 6, 13);
    v.subtotal = 90, v.texcenta = 0.5, v.descuento = 10.5, v.tiva = 14.4, v.total = 104.9, v.dolar = dolar;
    v.comentarios = "Entrega en tienda";
    venta(v);
    articulo("A1", "Tornillo", "Inventario", 50);
    articulo("E1", "Libro", "Inventario", 0.5);
    renglon("FV", 123, "A1", "Tornillo", 2, 50, 16);
    renglon("FV", 123, "E1", "Libro", 1, 0.5, 0);
}

// Prints on the current printer into a PDF file of the test's folder.
QString pdf_actual(const QString& nombre) {
    const QString ruta = carpeta_temporal() + QLatin1Char('/') + nombre;
    QFile::remove(ruta);
    QPrinter& pr = impresora_actual();
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(ruta);
    return ruta;
}

ItemFormato item(int seccion, const QString& descripcion, bool sistema, double x, double y, int tamano = 10) {
    ItemFormato i;
    i.tipo_doc = QStringLiteral("FV");
    i.tipo_mov = seccion;
    i.descripcion = descripcion;
    i.sistema = sistema ? -1 : 0;
    i.pos_x = x;
    i.pos_y = y;
    i.tamano = tamano;
    return i;
}

}  // namespace

class PruebaImpresion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registrar_formularios_impresion(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The receipt of a saved invoice: its sheet, and the printout through the preview into a PDF.
    void recibo() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada(36.5);
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        contexto_menu().modo_consulta = -1;
        FrmRecibo f;
        Hoja& h = f.hoja();
        QCOMPARE(f.windowTitle(), QStringLiteral("Documentos de Ventas"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("FACTURA DE VENTA"));
        QCOMPARE(h.texto(76, 5), QStringLiteral("FV 000123"));
        QCOMPARE(h.texto(76, 6), QStringLiteral("14/05/2030"));
        QCOMPARE(h.texto(28, 8), QStringLiteral("María Gómez"));
        QCOMPARE(h.texto(18, 10), QStringLiteral("V-12345678"));
        QCOMPARE(h.texto(60, 10), QStringLiteral("CRÉDITO"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("DATOS:"));
        QCOMPARE(h.texto(7, 11), QStringLiteral("Entrega en tienda"));
        QCOMPARE(h.texto(1, 13), QStringLiteral("2,00"));
        QCOMPARE(h.texto(23, 13), QStringLiteral("Tornillo"));
        QCOMPARE(h.texto(75, 13), QStringLiteral("100,00"));
        QCOMPARE(h.texto(75, 14), QStringLiteral(",50"));
        // The totals block from row 16: the stored discount and exempt amount; the base, IVA and
        // total from the lines (the exempt line in the base, the discount shown, not taken off).
        const QStringList etiquetas = {"DESCUENTOS:", "SUB TOTAL EXENTO:", "AJUSTES:", "BASE IMPONIBLE:", "IVA",
                                       "MONTO TOTAL A PAGAR:"};
        const QStringList montos = {"10,50", ",50", ",00", "100,50", "16,00", "116,50"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(h.texto(57, 16 + i), etiquetas[i]);
            QCOMPARE(h.texto(75, 16 + i), montos[i]);
        }
        QCOMPARE(h.texto(60, 20), QStringLiteral("16 % SOBRE B/IMP:"));
        QCOMPARE(h.texto(1, 16), QStringLiteral("Precio del Dólar al momento de la venta 36,50"));
        QCOMPARE(h.filas(), 21);
        QCOMPARE(contexto_menu().total_reporte5, 10.5);
        QCOMPARE(traspaso().presupuesto_monto, 36.5);

        // "Imprimir" without a user layout: the preview, whose "Imprimir" prints on the chosen printer.
        const QString ruta = pdf_actual(QStringLiteral("recibo.pdf"));
        int paginas = 0;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& v = static_cast<FrmVistaPrevia&>(d);
                paginas = v.paginas();
                v.cmdImprimir->click();
                margenes_impresion().derecho = 500;  // as the preview's margins dialog leaves them
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmVistaPrevia"));
        guion().responder_impresora(true);
        f.cmdImprimir->click();
        guion().verificar();
        QCOMPARE(paginas, 1);
        QCOMPARE(hoja_impresion(), &h);
        // active again, the receipt has its own margins back
        QCOMPARE(margenes_impresion().derecho, 10L);
        const QString texto = texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        for (const char* t : {"FACTURA DE VENTA", "María Gómez", "Tornillo", "MONTO TOTAL A PAGAR:", "116,50", "DESCUENTOS:", "10,50",
                              "BASE IMPONIBLE:", "Página 1 de 1", "ANA PEREZ"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        hoja_impresion() = nullptr;
    }

    // A purchase receipt: no "Enviar", no "DATOS:", its number as stored, the exempt amount off
    // the base (the stored subtotal holds it) and in the total; a line without its IVA rate ends
    // the filling with the lines before it written.
    void recibo_de_compra() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        conexion().ejecutar("INSERT INTO proveedor (codprov, nombre, tel1) VALUES ('P1', 'Distribuidora Sur', '0243')");
        articulo("A1", "Tornillo", "Inventario", 50);
        articulo("E1", "Libro", "Inventario", 20);
        conexion().ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_vence, subtotal, total_excento, "
                            "descuento, tiva, total, piva, fecha_islr2) VALUES ('FC', 'A-9', 'P1', ?, ?, 120, 20, 0, 16, 136, 16, ?)",
                            {QDate(2030, 5, 1), QDate(2030, 5, 1), QDate(2030, 5, 1)});
        conexion().ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, dcto) "
                            "VALUES ('FC', 'A-9', 'P1', 'A1', 'Tornillo', 2, 50, 16, 0), ('FC', 'A-9', 'P1', 'E1', 'Libro', 1, 20, 0, 0)");
        Hoja h;
        contexto_menu().modo_consulta = 0;
        preparar_hoja_recibo(h, "FC");
        const TotalesRecibo t = llenar_hoja_recibo(h, false, "FC", "A-9", "P1");
        QCOMPARE(t.lineas, 2);
        QCOMPARE(h.texto(76, 5), QStringLiteral("FC A-9"));
        QCOMPARE(h.texto(1, 11), QString());
        QCOMPARE(h.texto(60, 10), QStringLiteral("CONTADO"));
        QCOMPARE(h.texto(73, 10), QStringLiteral("0"));
        // rows 16 to 21: discount, exempt, adjustments, base, IVA, total
        const QStringList montos = {",00", "20,00", ",00", "100,00", "16,00", "136,00"};
        for (int i = 0; i < 6; ++i) QCOMPARE(h.texto(75, 16 + i), montos[i]);

        conexion().ejecutar("UPDATE rencompra SET porc_iva = NULL WHERE codart = 'E1'");
        Hoja cortada;
        preparar_hoja_recibo(cortada, "FC");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, llenar_hoja_recibo(cortada, false, "FC", "A-9", "P1"));
        QCOMPARE(cortada.texto(23, 13) + cortada.texto(23, 14), QStringLiteral("Tornillo"));
        QCOMPARE(cortada.texto(57, 16) + cortada.texto(57, 17), QString());
    }

    // The user layout: items saved as the editor does, and an invoice printed on them into a PDF.
    void formato_de_usuario() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        ItemFormato t = item(0, "FACTURA", false, 8, 1, 14);
        t.resaltada = 1;
        QCOMPARE(guardar_item_formato(t), QStringLiteral("Registró"));
        t.pos_x = 9;
        QCOMPARE(guardar_item_formato(t), QStringLiteral("Modificó"));  // same section, name and kind
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc_pers WHERE tipo_doc = 'FV'"), 1);
        guardar_item_formato(item(0, "razonsocial", true, 1, 3));
        guardar_item_formato(item(0, "fecha_emision", true, 1, 2));
        guardar_item_formato(item(0, "numero", true, 14, 2));
        guardar_item_formato(item(1, "desc_art", true, 3, 5));
        guardar_item_formato(item(1, "cantidad", true, 2.5, 5));
        guardar_item_formato(item(1, "total_item", true, 18, 5));
        // the lines' unit is their article's, not the one the line keeps
        conexion().ejecutar("INSERT INTO unidad (uni_id, uni_des) VALUES (7, 'CAJA'), (8, 'UNIDAD')");
        conexion().ejecutar("UPDATE articulos SET cod_uni = 7 WHERE codigo = 'A1'");
        conexion().ejecutar("UPDATE renventa SET cod_uni = 8 WHERE tipo_doc = 'FV' AND numero = 123");
        guardar_item_formato(item(1, "des_uni", true, 12, 5));
        guardar_item_formato(item(2, "TOTAL A PAGAR", false, 10, 1));
        ItemFormato total = item(2, "total", true, 18, 1);
        total.resumen = -1;  // follows the lines
        guardar_item_formato(total);
        guardar_item_formato(item(2, "total_en_letras", true, 1, 2));
        ItemFormato logo = item(0, "logo", false, 1, 1);
        logo.logo = 1;
        guardar_item_formato(logo);
        QCOMPARE(int(items_formato("FV", 1).size()), 4);
        QVERIFY(variables_sistema(1).contains(QStringLiteral("subtotal_item2")));
        QVERIFY(variables_sistema(0).contains(QStringLiteral("razonsocial")));

        const QString ruta = carpeta_temporal() + QStringLiteral("/formato.pdf");
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 123);
            p.end();
        }
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
        QVERIFY(ultima_y_renglones() > 5);  // the second line's band
        const QString texto = texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        double m = 104.9;
        for (const QString& s : {QStringLiteral("FACTURA"), QStringLiteral("María Gómez"), QStringLiteral("14/05/2030"),
                                 QStringLiteral("123"), QStringLiteral("Tornillo"), QStringLiteral("Libro"), QStringLiteral("2,00"),
                                 QStringLiteral("116,00"), QStringLiteral("0,50"), QStringLiteral("TOTAL A PAGAR"),
                                 QStringLiteral("104,90"), monto_en_letras(m).trimmed().section(QLatin1Char(' '), 0, 1)})
            QVERIFY2(texto.contains(s), qPrintable(s));
        QVERIFY(!texto.contains(QStringLiteral("logo")));  // a logo item prints no text
        QCOMPARE(texto.count(QStringLiteral("CAJA")), 1);  // the second line's article has no unit
        QVERIFY(!texto.contains(QStringLiteral("UNIDAD")));

        // the amount in words is that of the stored total: one below zero has none
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET total = -total WHERE tipo_doc = 'FV' AND numero = 123"));
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 123);
            p.end();
        }
        m = 104.9;
        const QString negativo = texto_pdf(ruta);
        QVERIFY(negativo.contains(QStringLiteral("TOTAL A PAGAR")));
        QVERIFY(!negativo.contains(monto_en_letras(m).trimmed().section(QLatin1Char(' '), 0, 1)));

        // on the current printer: one job for the document, none at all for a range without one
        const QString vacio = pdf_actual(QStringLiteral("sin_documentos.pdf"));
        imprimir_documentos_rango("FV", 900, 910, 0);
        QVERIFY(!QFile::exists(vacio));
        const QString uno = pdf_actual(QStringLiteral("uno.pdf"));
        imprimir_documentos_rango("FV", 123, 123, 0);
        QVERIFY(texto_pdf(uno).contains(QStringLiteral("Tornillo")));

        // A line whose article is no longer in the master prints as the third band, its amount
        // with it (the lines add up to the footer's total).
        Conexion& c = conexion();
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        renglon("FV", 123, "ZZ9", "Tuerca suelta", 3, 2.5, 0);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 123);
            p.end();
        }
        QMap<QString, double> y;
        for (const PalabraPdf& w : palabras_pdf(ruta)) y.insert(w.texto, w.y);
        const double paso = 0.55 * 72 / 2.54;
        QVERIFY2(y.contains(QStringLiteral("Tuerca")) && y.contains(QStringLiteral("Tornillo")), qPrintable(texto_pdf(ruta)));
        QVERIFY(std::abs(y.value(QStringLiteral("Tuerca")) - y.value(QStringLiteral("Tornillo")) - 2 * paso) < 0.5);
        QVERIFY(std::abs(y.value(QStringLiteral("7,50")) - y.value(QStringLiteral("Tuerca"))) < 0.5);
    }

    // A document of a company of the group on that company's layout: the detail's text breaks at
    // blanks and the next line starts below its pieces; quantities take the company's mask; the
    // footer keeps its own place after the lines; the total alone is spelled; no currency note.
    // Columns of double precision print as amounts whatever value the read gives them: a zero
    // computed by the print query (no IGTF, no currency factor), a whole rate and a null column
    // print "0,00" and "12,00" on both back ends, never "0", "12" or nothing.
    void cifras_en_cero() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        conexion().ejecutar("UPDATE encventa SET piva = 9, piva_red = 0, porc_ret_iva = NULL, factor = 0 WHERE numero = 123");
        guardar_item_formato(item(0, "monto_igtf", true, 6, 1));
        guardar_item_formato(item(0, "Iva_doc", true, 6, 2));
        guardar_item_formato(item(0, "porc_ret_iva", true, 6, 3));
        guardar_item_formato(item(1, "subtotal_item_dl", true, 6, 5));
        guardar_item_formato(item(1, "precio_dl", true, 12, 5));
        const QString ruta = carpeta_temporal() + QStringLiteral("/ceros.pdf");
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 123);
            p.end();
        }
        const QStringList piezas = texto_pdf(ruta).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QCOMPARE(piezas.count(QStringLiteral("0,00")), 1 + 1 + 2 * 2);
        QCOMPARE(piezas.count(QStringLiteral("12,00")), 1);
        QCOMPARE(piezas.size(), 7);
    }

    void formato_de_empresa_del_grupo() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        empresa().formato_numero = QStringLiteral("###,###.000");
        factura_guardada();
        Conexion& c = conexion();
        c.ejecutar("UPDATE renventa SET desc_art = 'TORNILLO DE ACERO FINO' WHERE codart = 'A1'");
        c.ejecutar("UPDATE encventa SET factor = 5 WHERE tipo_doc = 'FV' AND numero = 123");
        c.ejecutar("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES ('FV', 123, 1, 105, 3, 3.15)");
        guardar_item_formato(item(0, "CABECERA", false, 1, 1));
        guardar_item_formato(item(0, "dolar_ref", true, 1, 2));
        guardar_item_formato(item(1, "cantidad", true, 2.5, 5));
        ItemFormato descripcion = item(1, "desc_art", true, 3, 5);
        descripcion.longitud = 10;
        guardar_item_formato(descripcion);
        ItemFormato total = item(2, "total", true, 18, 1);
        total.resumen = -1;
        guardar_item_formato(total);
        guardar_item_formato(item(2, "total_en_letras", true, 1, 3));
        const QString ruta = carpeta_temporal() + QStringLiteral("/grupo.pdf");
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 123, ReglasFormato::Grupo);
            p.end();
        }
        const QString texto = texto_pdf(ruta).simplified();
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        double m = 104.9;
        QVERIFY2(texto.contains(monto_en_letras(m).simplified()), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("Bs.")));
        QMap<QString, double> y;
        for (const PalabraPdf& w : palabras_pdf(ruta)) y.insert(w.texto, w.y);
        const double paso = 0.55 * 72 / 2.54;
        const double base = y.value(QStringLiteral("TORNILLO"), -100);
        const std::pair<const char*, double> filas[] = {{"2,000", 0}, {"DE", 1}, {"ACERO", 1}, {"FINO", 2}, {"Libro", 3}, {"1,000", 3}};
        for (const auto& [palabra, pasos] : filas)
            QVERIFY2(y.contains(palabra) && std::abs(y.value(palabra) - base - pasos * paso) < 0.5, palabra);
        QVERIFY(std::abs(y.value(QStringLiteral("104,900"), -100) - y.value(QStringLiteral("CABECERA"))) < 0.5);
        QVERIFY(y.contains(QStringLiteral("5,000")));  // the rate as the number it is
    }

    // A document of another company of the group: a number below 1 as the mask writes it, and a
    // bold number placed by its width before the bold; the company's own print puts a "0" before
    // it and measures it in bold.
    void numeros_del_grupo() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        conexion().ejecutar("UPDATE encventa SET descuento = 0.5 WHERE tipo_doc = 'FV' AND numero = 123");
        guardar_item_formato(item(0, "descuento", true, 10, 1));
        ItemFormato total = item(0, "total", true, 18, 2, 14);
        total.resaltada = 1;
        guardar_item_formato(total);
        QHash<QString, double> x;
        for (const ReglasFormato reglas : {ReglasFormato::Grupo, ReglasFormato::Empresa}) {
            const QString ruta = carpeta_temporal() + QStringLiteral("/numeros.pdf");
            {
                QPdfWriter pdf(ruta);
                QPainter p(&pdf);
                imprimir_documentos_rango(p, pdf, "FV", 123, 123, reglas);
                p.end();
            }
            const bool grupo = reglas == ReglasFormato::Grupo;
            const QList<PalabraPdf> palabras = palabras_pdf(ruta);
            QVERIFY2(!palabras.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
            QStringList textos;
            for (const PalabraPdf& w : palabras) {
                textos << w.texto;
                if (w.y > palabras.first().y + 1) x.insert(grupo ? QStringLiteral("grupo") : QStringLiteral("empresa"), w.x);
            }
            QCOMPARE(textos.first(), grupo ? QStringLiteral(",50") : QStringLiteral("0,50"));
        }
        // (measured without the bold, it starts further right)
        QVERIFY2(x.value(QStringLiteral("grupo")) > x.value(QStringLiteral("empresa")) + 0.5,
                 qPrintable(QStringLiteral("%1 %2").arg(x.value(QStringLiteral("grupo"))).arg(x.value(QStringLiteral("empresa")))));
    }

    // A range whose read fails at its second document reports the database's error after the
    // first, instead of a printout that looks whole. (SQLite reads the documents as it prints
    // them; MariaDB holds them all, so there the read fails as it opens and nothing prints.)
    void rango_con_lectura_fallida() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        Venta v;
        v.numero = 124;
        v.emision = QDate(2030, 5, 15);
        v.total = 10;
        venta(v);
        guardar_item_formato(item(0, "FACTURA", false, 8, 1, 14));
        guardar_item_formato(item(0, "numero", true, 14, 2));
        Conexion& c = conexion();
        const bool sqlite = c.es_sqlite();
        c.ejecutar(sqlite ? QStringLiteral("ALTER TABLE encventa RENAME TO encventa_t") : QStringLiteral("RENAME TABLE encventa TO encventa_t"));
        c.ejecutar(QStringLiteral("CREATE VIEW encventa AS SELECT * FROM encventa_t WHERE %1")
                       .arg(sqlite ? QStringLiteral("abs(-9223372036854775807 - (numero = 124)) > 0")
                                   : QStringLiteral("numero <> 124 OR (SELECT 1 UNION ALL SELECT 2) > 0")));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        const QString ruta = carpeta_temporal() + QStringLiteral("/fallida.pdf");
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_documentos_rango(p, pdf, "FV", 123, 124);
            p.end();
        }
        guion().verificar();
        const QString texto = texto_pdf(ruta);
        QCOMPARE(texto.contains(QStringLiteral("123")), sqlite);
        QVERIFY(!texto.contains(QStringLiteral("124")));
    }

    // Numbers and long texts on a layout.
    void textos_de_formato() {
        QCOMPARE(texto_numero_formato(0, "###,###.00"), QStringLiteral("0,00"));
        QCOMPARE(texto_numero_formato(0.5, "###,###.00"), QStringLiteral("0,50"));
        QCOMPARE(texto_numero_formato(1234.5, "###,###.00"), QStringLiteral("1.234,50"));
        QCOMPARE(texto_numero_formato(0.5, "###,###.00", false), QStringLiteral(",50"));
        // 25 characters, blanks at 10 and 20, lines of 10: 10, 10 and 5 characters and an empty slot.
        const QString v = QStringLiteral("abcdefghi jklmnopqr stuvw");
        QCOMPARE(v.size(), 25);
        QCOMPARE(partir_en_blancos(v, 10), (QStringList{"abcdefghi ", "jklmnopqr ", "stuvw", ""}));
        QCOMPARE(partir_en_blancos(QStringLiteral("corto"), 10), QStringList());
    }

    // The layout editor: a save through its controls, the audit row and the list; a delete.
    void editor_de_formato() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        traspaso().documento_tipo = "FV";
        FrmtdPer f;
        QCOMPARE(f.ListFactura->topLevelItemCount(), 1);  // "(Nuevo)"
        guion().esperar_mensaje(QStringLiteral("Debe especificar una variable del sistema o un texto"));
        f.cmdAgr->click();
        // The variables follow the chosen section: the line's for "Detalle", the document's otherwise.
        f.chkSistema->setChecked(true);
        f.cmbTipo->setCurrentIndex(1);
        QVERIFY(f.cmbSistema->findText(QStringLiteral("subtotal_item")) >= 0);
        QVERIFY(f.cmbSistema->findText(QStringLiteral("razonsocial")) < 0);
        f.cmbTipo->setCurrentIndex(2);
        QVERIFY(f.cmbSistema->findText(QStringLiteral("razonsocial")) >= 0);
        f.cmbSistema->setEditText(QStringLiteral("total"));
        f.txtposx->setText(QStringLiteral("18,5"));
        f.txtposy->setText(QStringLiteral("10"));
        f.txttam->setText(QStringLiteral("0"));
        f.txtlimite->setText(QStringLiteral("abc"));
        f.cmdAgr->click();
        QCOMPARE(f.ListFactura->topLevelItemCount(), 2);
        const std::vector<ItemFormato> items = items_formato("FV");
        QCOMPARE(int(items.size()), 1);
        QCOMPARE(items[0].tipo_mov, 2);
        QCOMPARE(items[0].sistema, short(-1));
        QCOMPARE(items[0].pos_x, 18.5);
        QCOMPARE(items[0].tamano, 10);
        QCOMPARE(items[0].limite, 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = ?",
                        {QStringLiteral("Registró Formato Personalizado de Documentos FV 2 total"), QStringLiteral("Configuración")}),
                 1);
        QCOMPARE(f.txtposx->text(), QStringLiteral("0"));  // fields reset after the save
        // The test print prints the invoices "FV" 2244 to 2248.
        factura_guardada();
        conexion().ejecutar("UPDATE encventa SET numero = 2245 WHERE tipo_doc = 'FV' AND numero = 123");
        const QString ruta = pdf_actual(QStringLiteral("prueba_formato.pdf"));
        guion().responder_impresora(true);
        f.cmbVer->click();
        QVERIFY(texto_pdf(ruta).contains(QStringLiteral("104,90")));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
        // Picking the row brings it back; "No" to the delete question deletes nothing.
        f.ListFactura->setCurrentItem(f.ListFactura->topLevelItem(1));
        f.elegir_fila();
        QCOMPARE(f.cmbTipo->currentIndex(), 2);
        QCOMPARE(f.cmbSistema->currentText(), QStringLiteral("total"));
        // Leaving the section's list fills the variables again, without the one chosen.
        salir_de(f.cmbTipo);
        QCOMPARE(f.cmbSistema->currentText(), QString());
        QVERIFY(f.cmbSistema->findText(QStringLiteral("razonsocial")) >= 0);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar el Registro Seleccionado?"));
        f.cmdEli->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc_pers"), 1);
        f.ListFactura->setCurrentItem(f.ListFactura->topLevelItem(1));
        f.elegir_fila();
        guion().responder_pregunta(Respuesta::Si);
        f.cmdEli->click();
        QCOMPARE(contar("SELECT COUNT(*) FROM tipo_doc_pers"), 0);
        QCOMPARE(f.ListFactura->topLevelItemCount(), 1);
    }

    // With the footer flag on, the preview shows the date and the user after the page count; its
    // "Imprimir Reporte" prints the date with the time of day. With the flag off, pages alone.
    void pies_de_la_vista_previa_y_de_su_impresion() {
        const AjustesEmpresa antes = empresa();
        const QString usuario = sesion().usuario_nombre;
        sesion().usuario_nombre = QStringLiteral("Ana");
        fijar_reloj(QDateTime(QDate(2026, 12, 16), QTime(9, 41, 7)));
        Hoja h;
        h.escribir_texto(1, 1, QStringLiteral("Tornillo"));
        preparar_impresion_hoja(h);
        empresa().pie_con_fecha_usuario = -1;
        {
            FrmVistaPrevia v;
            QCOMPARE(h.impresion().pie, QStringLiteral("/l Página /p de /pc 16/12/2026 Ana"));
            const QString ruta = pdf_actual(QStringLiteral("pie.pdf"));
            guion().responder_impresora(true);
            v.imprimir_reporte();
            guion().verificar();
            QCOMPARE(h.impresion().pie, QStringLiteral("/l Página /p de /pc 16/12/2026 09:41:07 Ana"));
            const QString impreso = texto_pdf(ruta);
            QVERIFY2(impreso.contains(QStringLiteral("Página 1 de 1 16/12/2026 09:41:07 Ana")), qPrintable(impreso));
        }
        empresa().pie_con_fecha_usuario = 0;
        FrmVistaPrevia v;
        QCOMPARE(h.impresion().pie, QStringLiteral("/l Página /p de /pc"));
        impresora_actual().setOutputFileName(QString());
        hoja_impresion() = nullptr;
        fijar_reloj(std::nullopt);
        sesion().usuario_nombre = usuario;
        empresa() = antes;
    }

    // The preview's page steps over a sheet of several pages.
    void vista_previa_paginas() {
        Hoja h;
        for (int fila = 1; fila <= 200; ++fila) h.escribir_numero(1, fila, fila);
        preparar_impresion_hoja(h);
        FrmVistaPrevia v;
        const int n = v.paginas();
        QVERIFY(n >= 3);
        v.ultima_pagina();
        QCOMPARE(v.pagina_actual(), n);
        QVERIFY(!v.cmdSig->isEnabled());
        v.pagina_anterior();
        QCOMPARE(v.pagina_actual(), n - 1);
        QVERIFY(v.cmdSig->isEnabled());
        v.primera_pagina();
        v.pagina_anterior();
        QCOMPARE(v.pagina_actual(), 1);
        QVERIFY(!v.cmdAnt->isEnabled());
        // The margins dialog stores what was typed, whatever closes it.
        guion().responder_modal(
            [](QDialog& d) {
                auto& m = static_cast<frmMargenes&>(d);
                m.pagemargin[0]->setText(QStringLiteral("500"));
                m.pagemargin[3]->setText(QStringLiteral("x"));
                return int(QDialog::Rejected);
            },
            QStringLiteral("frmMargenes"));
        const long inferior = margenes_impresion().inferior;
        v.ajustar_margenes();
        QCOMPARE(margenes_impresion().izquierdo, 500L);
        QCOMPARE(margenes_impresion().inferior, inferior);
        QVERIFY(qAbs(h.impresion().margen_izquierdo - 500 * 25.4 / 1440) < 1e-9);
        // "Setup" does nothing; "Imprimir" asks for the printer and, with "Página Actual", prints
        // the page shown in the preview alone, its footer without date and user.
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("hoja.pdf"));
        impresora_actual().setOutputFormat(QPrinter::PdfFormat);
        impresora_actual().setOutputFileName(pdf);
        frmImprimir imp(2);
        imp.Command1->click();
        guion().verificar();
        imp.Option1[2]->setChecked(true);
        guion().responder_impresora(true);
        impresora_actual().setCopyCount(2);  // two copies chosen: two jobs, each of one copy
        imp.cmdImprimir->click();
        guion().verificar();
        QCOMPARE(impresora_actual().copyCount(), 1);
        const QString impreso = texto_pdf(pdf);
        QVERIFY2(!impreso.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        QVERIFY(impreso.contains(QStringLiteral("Página 2 de %1").arg(n)));
        QVERIFY(!impreso.contains(QStringLiteral("Página 1 de")));
        QVERIFY(!impreso.contains(QStringLiteral("Página 2 de %1 ").arg(n)));
        impresora_actual().setOutputFileName(QString());
        margenes_impresion() = MargenesImpresion{};
        hoja_impresion() = nullptr;
    }

    // A warehouse-order ticket: the lists, the totals and the signature lines.
    void ticket_de_pedido() {
        ListaImpresion enc = nueva_lista_impresion();
        agregar_linea_impresion(enc, QString(), QStringLiteral("PEDIDO ALMACÉN"));
        agregar_linea_impresion(enc, QStringLiteral("Número"), 42);
        ListaImpresion det = nueva_lista_impresion();
        agregar_linea_impresion(det, QStringLiteral("PRODUCTO"), QStringLiteral("CANTIDAD"));
        agregar_linea_impresion(det, QStringLiteral("A1 | Tornillo"), QStringLiteral("2"));
        agregar_linea_impresion(det, QStringLiteral("E1 | Libro"), QStringLiteral("1,5"));
        QCOMPARE(int(det.size()), 4);
        QVERIFY(det.back().etiqueta.isEmpty() && det.back().valor.isEmpty());
        {
            // each value kept as its regional text
            ListaImpresion l = nueva_lista_impresion();
            const std::pair<QVariant, const char*> valores[] = {
                {42, "42"},
                {1234.5, "1234,5"},
                {QDate(2024, 3, 5), "05/03/2024"},
                {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "05/03/2024 14:07:09"},
                {QStringLiteral("texto"), "texto"},
            };
            for (const auto& [v, esperado] : valores) {
                agregar_linea_impresion(l, QStringLiteral("E"), v);
                QCOMPARE(l[l.size() - 2].valor, QString::fromUtf8(esperado));
            }
            QCOMPARE(l.size(), std::size(valores) + 1);
            // a Null value and a list never started fail to the caller, the list unchanged
            QVERIFY_THROWS_EXCEPTION(ErrorBD, agregar_linea_impresion(l, QStringLiteral("Cliente"), QVariant()));
            QCOMPARE(l.size(), std::size(valores) + 1);
            ListaImpresion nunca;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, agregar_linea_impresion(nunca, QStringLiteral("Cliente"), QStringLiteral("Ana")));
            QVERIFY(nunca.empty());
        }
        empresa().formato_numero = QStringLiteral("###,###.00");
        const QString ruta = carpeta_temporal() + QStringLiteral("/pedido.pdf");
        {
            QPdfWriter pdf(ruta);
            QPainter p(&pdf);
            imprimir_pedido_almacen(p, enc, det);
        }
        const QString texto = texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        for (const char* t : {"PEDIDO ALMACÉN", "Número", "42", "A1 | Tornillo", "2,00", "1,50", "Totales", "3,50", "Total Documento",
                              "APROBADO POR", "DESPACHADO POR", "FIRMA SOLICITANTE"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);

        // A collection receipt: the amount paid, when not given, is what the payment took off.
        ListaImpresion cab = nueva_lista_impresion();
        agregar_linea_impresion(cab, QString(), QStringLiteral("COMPROBANTE DE PAGO"));
        agregar_linea_impresion(cab, QStringLiteral("Cliente"), QStringLiteral("María Gómez"));
        ListaImpresion pagos = nueva_lista_impresion();
        agregar_linea_impresion(pagos, QStringLiteral("DESCRIPCIÓN"), QStringLiteral("MONTO"));
        agregar_linea_impresion(pagos, QStringLiteral("Efectivo"), 60.0);
        agregar_linea_impresion(pagos, QString(), QStringLiteral("Cambio entregado 5"));
        TotalesReciboCobro t;
        t.por_pagar = 100, t.saldo_documento = 40, t.monto_descuento = -5, t.saldo_a_favor = 2, t.total_pv = 100;
        const QString ruta2 = carpeta_temporal() + QStringLiteral("/cobro.pdf");
        {
            QPdfWriter pdf(ruta2);
            QPainter p(&pdf);
            imprimir_recibo_cobro(p, cab, pagos, t);
        }
        const QString cobro = texto_pdf(ruta2);
        for (const char* s : {"COMPROBANTE DE PAGO", "Total PV", "100,00", "Efectivo", "60,00", "Cambio entregado 5", "Por Pagar",
                              "Total Descuento", "-5,00", "Total a Pagar", "95,00", "Total Abonado", "55,00", "Saldo Documento",
                              "40,00", "Saldo a Favor", "2,00"})
            QVERIFY2(cobro.contains(QString::fromUtf8(s)), s);

        // a job begun with an empty line: the receipt starts one line (half a centimetre) lower
        const auto primera_fila = [&](bool tras_linea_vacia) {
            QImage hoja(720, 1400, QImage::Format_RGB32);
            hoja.fill(Qt::white);
            {
                QPainter p(&hoja);
                imprimir_recibo_cobro(p, cab, pagos, t, tras_linea_vacia);
            }
            for (int y = 0; y < hoja.height(); ++y)
                for (int x = 0; x < hoja.width(); ++x)
                    if (qGray(hoja.pixel(x, y)) < 128)
                        return y;
            return -1;
        };
        const int sin_linea = primera_fila(false);
        QVERIFY(sin_linea > 0);
        QVERIFY(qAbs(primera_fila(true) - sin_linea - QImage(1, 1, QImage::Format_RGB32).logicalDpiY() / 2.54 * 0.5) <= 1);
    }
};

MORVEL_TEST_DB(PruebaImpresion)

#include "prueba_impresion.moc"
