#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "printing/formato_usuario.h"
#include "printing/invoice/diseno_factura.h"
#include "printing/invoice/eleccion_factura.h"
#include "printing/invoice/frm_fact_sp.h"
#include "printing/registro_impresion.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSet>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>

#include <cmath>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

// Three saved documents: the invoice FV 123 (an exempt and a taxed line, a 10 % discount), the
// invoice FV 124 kept in dollars (factor 36,5) with an IGTF charge, and the credit note NC 5 on FV 123.
void documentos() {
    cliente("V", "12345678", "María Gómez", "C001");
    articulo("A1", "Tornillo", "Inventario", 50);
    articulo("E1", "Libro", "Inventario", 0.5);
    Venta v;
    v.numero = 123;
    v.emision = QDate(2030, 5, 14);
    v.vence = QDate(2030, 6, 13);
    v.subtotal = 90, v.texcenta = 0.5, v.descuento = 10.5, v.tiva = 14.4, v.total = 104.9;
    v.comentarios = "Entrega en tienda";
    venta(v);
    conexion().ejecutar("UPDATE encventa SET porc_dcto = 10, direnvio = 'Galpón 3, Turmero' WHERE tipo_doc = 'FV' AND numero = 123");
    conexion().ejecutar("UPDATE clientes SET dircobro = 'Cobro: Av. 5' WHERE codigo = '12345678'");
    renglon("FV", 123, "A1", "Tornillo", 2, 50, 16);
    renglon("FV", 123, "E1", "Libro", 1, 0.5, 0);

    Venta d;
    d.numero = 124;
    d.emision = d.vence = QDate(2030, 5, 14);
    d.subtotal = 100, d.tiva = 16, d.total = 116;
    venta(d);
    conexion().ejecutar("UPDATE encventa SET factor = 36.5 WHERE tipo_doc = 'FV' AND numero = 124");
    renglon("FV", 124, "A1", "Tornillo", 2, 50, 16);
    conexion().ejecutar("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) "
                        "VALUES ('FV', 124, 1, 116, 3, 3.48)");

    Venta n;
    n.tipo = "NC";
    n.numero = 5;
    n.emision = n.vence = QDate(2030, 5, 20);
    n.subtotal = 50, n.tiva = 8, n.total = 58;
    venta(n);
    conexion().ejecutar("UPDATE encventa SET tipo_doca = 'FV', numeroa = 123 WHERE tipo_doc = 'NC' AND numero = 5");
    renglon("NC", 5, "A1", "Tornillo", 1, 50, 16);
}

// A document built in memory with `lineas` lines, for the rules that need no database.
DocumentoFactura documento_en_memoria(int lineas, const QString& descripcion = QStringLiteral("Tornillo")) {
    DocumentoFactura d;
    d.cabecera = {{"tipo_doc", "FV"}, {"numero", 7},     {"tipo", "V"},       {"codcli", "1"},   {"razonsocial", "Ana"},
                  {"subtotal", 100.0}, {"texcenta", 0.0}, {"descuento", 0.0}, {"tiva", 16.0},   {"total", 116.0},
                  {"piva", 16.0},      {"piva_red", 0.0}, {"factor", 0.0},    {"fiscal", true}, {"fiscal_no_nota", true}};
    for (int i = 0; i < lineas; ++i)
        d.lineas.push_back({{"codart", QStringLiteral("L%1").arg(i + 1)}, {"desc_art", descripcion}, {"cantidad", 1.0},
                            {"precio", 100.0 / lineas}, {"porc_iva", 16.0}, {"dcto", 0.0}});
    calcular_valores_factura(d);
    return d;
}

QString pdf_actual(const QString& nombre) {
    const QString ruta = carpeta_temporal() + QLatin1Char('/') + nombre;
    QFile::remove(ruta);
    QPrinter& pr = impresora_actual();
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(ruta);
    return ruta;
}

}  // namespace

// The sheet choice: no database.
class PruebaEleccionFactura : public QObject {
    Q_OBJECT
private slots:
    void reglas_data() {
        QTest::addColumn<QString>("rif");
        QTest::addColumn<bool>("clinica");
        QTest::addColumn<bool>("cajas");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("credito");
        QTest::addColumn<QString>("propia");
        QTest::addColumn<int>("regla");
        QTest::addColumn<QString>("palabra");
        QTest::newRow("RIF con guiones") << "J-30111222-3" << false << false << "FV" << false << "" << 11 << "bs_usd";
        QTest::newRow("RIF con puntos y blancos") << "  J.30111222.3 " << false << false << "FV" << false << "" << 11 << "bs_usd";
        QTest::newRow("RIF en minúscula") << "j-30111222-3" << false << false << "FV" << false << "" << 20 << "estandar";
        QTest::newRow("clínica con cajas") << "" << true << true << "FV" << false << "" << 12 << "clinica";
        QTest::newRow("clínica antes de la regla 17") << "V-555" << true << false << "FV" << false << "" << 12 << "clinica";
        QTest::newRow("cajas") << "" << false << true << "FV" << false << "" << 19 << "cajas";
        QTest::newRow("regla 15, nota de entrega") << "G-2000" << false << false << "NE" << false << "" << 15 << "unidades_recibi";
        QTest::newRow("regla 15, nota de crédito") << "G-2000" << false << false << "NC" << true << "" << 15 << "percepcion_igtf";
        QTest::newRow("regla 15, factura") << "G-2000" << false << false << "FV" << false << "" << 15 << "percepcion_igtf";
        QTest::newRow("diseño de la instalación") << "" << false << true << "FV" << false << "tasa_bcv" << 7 << "tasa_bcv";
        // the installation's word stands for a listed RIF: the clinic and boxes rules follow the
        // company's switches alone
        QTest::newRow("palabra de clínica sin clínica") << "" << false << false << "FV" << false << "clinica" << 20 << "estandar";
        QTest::newRow("palabra de cajas sin cajas") << "" << false << false << "FV" << false << "cajas" << 20 << "estandar";
        QTest::newRow("ninguna regla") << "J-99" << false << false << "FV" << false << "" << 20 << "estandar";
    }
    void reglas() {
        QFETCH(QString, rif);
        QFETCH(bool, clinica);
        QFETCH(bool, cajas);
        QFETCH(QString, tipo);
        QFETCH(bool, credito);
        QFETCH(QString, propia);
        QFETCH(int, regla);
        QFETCH(QString, palabra);
        DatosEleccionFactura d;
        d.rif = rif;
        d.clinica = clinica;
        d.cajas = cajas;
        d.tipo_doc = tipo;
        d.nota_credito = credito;
        d.palabra_instalacion = propia;
        d.rifs = [](int r) {
            if (r == 11) return QStringList{"J301112223"};
            if (r == 15) return QStringList{"G2000"};
            if (r == 17) return QStringList{"V555"};
            return QStringList{};
        };
        const EleccionFactura e = elegir_factura(d);
        QCOMPARE(e.regla, regla);
        QCOMPARE(e.palabra, palabra);
        QVERIFY(existe_diseno_factura(e.palabra));
    }

    // Every word the rules name has its sheet, and each sheet its own grid.
    void cada_regla_tiene_su_hoja() {
        QSet<QString> hojas;
        for (const ReglaFactura& r : reglas_factura())
            for (const QString& p : {r.palabra, r.palabra_notas}) {
                if (p.isEmpty()) continue;
                QVERIFY2(existe_diseno_factura(p), qPrintable(p));
                hojas.insert(diseno_factura(p).hoja);
            }
        QCOMPARE(hojas.size(), 21);
        QCOMPARE(diseno_factura("desconocida").palabra, QStringLiteral("estandar"));
    }

    // The direct print's options per sheet: never a border; no headers on the standard sheet,
    // fpFacturaEnvioCheque and the sheets of "bs_usd" and "igtf_leyenda"; fpCajas keeps its
    // designed row headers only; every other sheet keeps both as designed. The first rule's print
    // turns only the border off. The built-in sheets print no headers at all.
    void impresion_por_hoja() {
        const QSet<QString> sin_encabezados{"estandar", "envio_cheque", "bs_usd", "igtf_leyenda"};
        int vistas = 0;
        for (const ReglaFactura& r : reglas_factura())
            for (const QString& p : {r.palabra, r.palabra_notas}) {
                if (p.isEmpty()) continue;
                ++vistas;
                Hoja real;
                mostrar_factura(real, diseno_factura(p));
                real.impresion().imprimir_borde = true;
                preparar_impresion_factura(real, diseno_factura(p), false);
                QVERIFY2(!real.impresion().imprimir_borde && !real.impresion().imprimir_encabezados_columnas &&
                             !real.impresion().imprimir_encabezados_filas,
                         qPrintable(p));
                for (const bool personal : {false, true}) {
                    DisenoFactura d = diseno_factura(p);
                    d.imprime_encabezados_columnas = d.imprime_encabezados_filas = true;
                    Hoja h;
                    mostrar_factura(h, d);
                    QVERIFY(h.impresion().imprimir_encabezados_columnas && h.impresion().imprimir_encabezados_filas);
                    h.impresion().imprimir_borde = true;
                    preparar_impresion_factura(h, d, personal);
                    const ConfigImpresion& c = h.impresion();
                    const bool ninguno = !personal && sin_encabezados.contains(p);
                    QVERIFY2(!c.imprimir_borde, qPrintable(p));
                    QCOMPARE(c.imprimir_encabezados_columnas, !ninguno && (personal || p != QLatin1String("cajas")));
                    QCOMPARE(c.imprimir_encabezados_filas, !ninguno);
                }
            }
        QCOMPARE(vistas, 21);
    }

    // The RIFs of a rule come from the settings, normalised as the company's.
    void rifs_de_la_configuracion() {
        QVERIFY(rifs_regla_factura(4).isEmpty());
        guardar_ajuste("Corvina", "Factura", "Regla4", "J-1.2; V-3 , G4");
        QCOMPARE(rifs_regla_factura(4), (QStringList{"J-1.2", "V-3", "G4"}));
        DatosEleccionFactura d;
        d.rif = "J12";
        d.rifs = rifs_regla_factura;
        QCOMPARE(elegir_factura(d).palabra, QStringLiteral("sencilla_arial"));
        borrar_ajuste("Corvina", "Factura", "Regla4");
    }

    // The bolívar amounts: each product to 2 decimals with a half cent to the even cent.
    void bolivares() {
        DocumentoFactura d = documento_en_memoria(1);
        d.cabecera["subtotal"] = 0.5;
        d.cabecera["texcenta"] = 1.5;
        d.cabecera["descuento"] = 0.5;
        d.cabecera["factor"] = 0.25;
        d.cabecera["fecha_emision"] = QDate(2030, 1, 2);
        calcular_valores_factura(d);
        const ValoresFactura& v = d.cabecera;
        QCOMPARE(v["bs_base"].toDouble(), 0.12);      // 0,125
        QCOMPARE(v["bs_exento"].toDouble(), 0.38);    // 0,375
        QCOMPARE(v["bs_descuento"].toDouble(), 0.12);
        QCOMPARE(v["bs_iva"].toDouble(), 0.02);       // 0,12 x 16 %
        QCOMPARE(v["bs_total"].toDouble(), 0.52);
        QCOMPARE(v["leyenda_bcv1"].toString(),
                 QStringLiteral("Tasa del Banco Central de Venezuela 0,25 de Fecha 02/01/2030 según N° 19-05-01"));
        QCOMPARE(v["moneda"].toString(), QStringLiteral("USD."));
        // A document at 9 % without a reduced rate: the IVA at 12 % and the reduction of 3 points.
        d.cabecera["piva"] = 9.0;
        d.cabecera["subtotal"] = 100.0;
        d.cabecera["tiva"] = 9.0;
        calcular_valores_factura(d);
        QCOMPARE(d.cabecera["iva_tasa"].toDouble(), 9.0);
        QCOMPARE(d.cabecera["iva_tasa_decreto"].toDouble(), 12.0);
        QCOMPARE(d.cabecera["tiva_tmp"].toDouble(), 12.0);
        QCOMPARE(d.cabecera["piva_dscto"].toDouble(), 3.0);
        QCOMPARE(d.cabecera["tiva_dscto"].toDouble(), -3.0);
        d.cabecera["factor"] = 0.0;
        d.cabecera.remove("leyenda_bcv1");
        calcular_valores_factura(d);
        QVERIFY(!d.cabecera.contains("leyenda_bcv1"));
        QCOMPARE(d.cabecera["moneda"].toString(), QStringLiteral("Bs."));
    }

    // Fitting: the height that long descriptions take beyond the detail area hides spare rows
    // at its end, never a row that holds a line; lines beyond the area push the foot down.
    void ajuste_del_detalle() {
        const DisenoFactura& d = diseno_factura("cajas");
        {
            Hoja h;
            const double alto = mostrar_factura(h, d);
            QCOMPARE(alto, 287.5);
            llenar_factura(h, d, documento_en_memoria(2), alto);
            QCOMPARE(h.alto_fila(42), 0.0);  // n = 0: the last row alone
            QVERIFY(h.alto_fila(41) > 0);
            QCOMPARE(h.texto(13, 46), QStringLiteral("116,00"));
        }
        {
            Hoja h;
            const double alto = mostrar_factura(h, d);
            const QString larga = QString(QStringLiteral("descripción muy larga ")).repeated(30);
            llenar_factura(h, d, documento_en_memoria(24, larga), alto);
            for (int f = 18; f <= 41; ++f) QVERIFY2(h.alto_fila(f) > 11.5, qPrintable(QString::number(f)));
            QCOMPARE(h.alto_fila(42), 0.0);  // the one spare row; the lines keep theirs
        }
        {
            Hoja h;
            const double alto = mostrar_factura(h, d);
            llenar_factura(h, d, documento_en_memoria(40), alto);
            QCOMPARE(h.texto(2, 57), QStringLiteral("L40"));
            QCOMPARE(h.texto(9, 58), QStringLiteral("Sub Total:"));  // the foot after the lines
            QCOMPARE(h.texto(13, 61), QStringLiteral("116,00"));
            QCOMPARE(h.filas(), 66);
            for (int f = 18; f <= 57; ++f) QVERIFY(h.alto_fila(f) > 0);
        }
        {
            // The plain Arial sheet squeezes one row after the lines for each line row that grew to
            // fit its text, however much it grew (a description of three text lines: one row).
            const DisenoFactura& s = diseno_factura("sencilla_arial");
            const QString tres = QString(QStringLiteral("descripción muy larga ")).repeated(7);
            for (const int lineas : {1, 3}) {
                Hoja h;
                const double alto = mostrar_factura(h, s);
                QCOMPARE(alto, 324.5);
                llenar_factura(h, s, documento_en_memoria(lineas, tres), alto);
                QVERIFY2(h.alto_fila(17) > 2.5 * 12.75, qPrintable(QString::number(h.alto_fila(17))));
                for (int f = 17 + lineas; f < 17 + 2 * lineas; ++f) QCOMPARE(h.alto_fila(f), 0.0);
                QVERIFY2(h.alto_fila(17 + 2 * lineas) > 0, qPrintable(QString::number(lineas)));
            }
            // lines that need no more than their rows squeeze none
            Hoja h;
            llenar_factura(h, s, documento_en_memoria(3), mostrar_factura(h, s));
            for (int f = 17; f <= 42; ++f) QVERIFY(h.alto_fila(f) > 0);
        }
        {
            // A foot that stands above the hidden rows comes after the lines when they reach it.
            const DisenoFactura& p = diseno_factura("percepcion_igtf");
            Hoja h;
            const double alto = mostrar_factura(h, p);
            // two lines of one text line each, 4 above their text's height: one row more hidden
            llenar_factura(h, p, documento_en_memoria(2), alto);
            QCOMPARE(h.texto(7, 28), QStringLiteral("BASE IMPONIBLE Bs.:"));
            QCOMPARE(h.alto_fila(35), 0.0);
            QCOMPARE(h.alto_fila(36), 0.0);
            Hoja una;
            llenar_factura(una, p, documento_en_memoria(1), mostrar_factura(una, p));
            QCOMPARE(una.texto(7, 29), QStringLiteral("BASE IMPONIBLE Bs.:"));
            QVERIFY(una.alto_fila(35) > 0);
            QCOMPARE(una.alto_fila(36), 0.0);
            Hoja g;
            llenar_factura(g, p, documento_en_memoria(30), mostrar_factura(g, p));
            QCOMPARE(g.texto(2, 43), QStringLiteral("L30"));
            QCOMPARE(g.texto(7, 44), QStringLiteral("BASE IMPONIBLE Bs.:"));
            QCOMPARE(g.texto(9, 50), QStringLiteral("116,00"));
            for (int f = 14; f <= 50; ++f) QVERIFY(g.alto_fila(f) > 0);
        }
    }

    // The figures of the lines and the totals: left as designed on the IGTF and order-number
    // sheet, right (as number cells show them) on the IGTF-legend sheet.
    void alineacion_de_cifras() {
        struct Caso { const char* palabra; AlineacionH alineacion; int fila_linea; std::vector<int> totales; };
        const Caso casos[] = {{"igtf_orden", AlineacionH::Izquierda, 17, {44, 45, 46, 47, 48, 49}},
                              {"igtf_leyenda", AlineacionH::Derecha, 15, {45, 46, 47, 48, 49, 50}}};
        for (const Caso& c : casos) {
            const DisenoFactura& d = diseno_factura(c.palabra);
            Hoja h;
            llenar_factura(h, d, documento_en_memoria(1), mostrar_factura(h, d));
            for (int columna : {2, 9, 10})
                QVERIFY2(h.estilo(columna, c.fila_linea).alineacion_h == c.alineacion, qPrintable(QStringLiteral("%1 %2").arg(c.palabra).arg(columna)));
            QCOMPARE(h.estilo(3, c.fila_linea).alineacion_h, AlineacionH::Derecha);  // the code, right on both
            for (int fila : c.totales)
                QVERIFY2(h.estilo(10, fila).alineacion_h == c.alineacion, qPrintable(QStringLiteral("%1 %2").arg(c.palabra).arg(fila)));
        }
    }

    // Rows that keep their designed height with a text that wraps (the client's name and address,
    // a credit note's description), rows set to their text's height plus a margin; the BCV sheet's
    // IVA at the decree's rates; the foot of the affected-document sheet in place under a
    // three-line note or a tenth line.
    void alturas_de_filas() {
        const QString larga = QString(QStringLiteral("descripción muy larga ")).repeated(8);
        const auto lleno = [](Hoja& h, const char* palabra, const DocumentoFactura& doc) {
            const DisenoFactura& d = diseno_factura(palabra);
            llenar_factura(h, d, doc, mostrar_factura(h, d));
        };
        for (const auto& [palabra, filas] : {std::pair{"cajas", std::vector<int>{8}}, std::pair{"envio_cheque", std::vector<int>{8, 9}}}) {
            Hoja corta, h;
            lleno(corta, palabra, documento_en_memoria(1));
            DocumentoFactura doc = documento_en_memoria(1);
            doc.cabecera.insert("razonsocial", larga);
            doc.cabecera.insert("direccion", larga);
            lleno(h, palabra, doc);
            for (int f : filas) {
                QVERIFY2(h.estilo(3, f).ajustar, palabra);
                QVERIFY2(h.alto_necesario_fila(f) > h.alto_fila(f), palabra);
                QCOMPARE(h.alto_fila(f), corta.alto_fila(f));
            }
        }
        for (const char* palabra : {"envio_cheque", "vendedor"}) {
            DocumentoFactura doc = documento_en_memoria(1, larga);
            doc.cabecera.insert("nota_credito", true);
            for (auto& l : doc.lineas) l.insert("nota_credito", true);
            Hoja h;
            lleno(h, palabra, doc);
            QVERIFY2(h.estilo(3, 14).ajustar, palabra);
            QCOMPARE(h.alto_fila(14), 11.5);
        }
        // a line's row takes the height its text needs plus a margin, shorter rows too: 5 on the
        // affected-invoice sheet, 4 on the IGTF-perception sheet
        for (const auto& [palabra, fila, margen] : {std::tuple{"original_notas", 18, 5.0}, std::tuple{"percepcion_igtf", 14, 4.0}})
            for (const QString& texto : {QStringLiteral("Tornillo"), larga}) {
                Hoja h;
                lleno(h, palabra, documento_en_memoria(1, texto));
                QVERIFY2(h.alto_fila(fila) == h.alto_necesario_fila(fila) + margen, palabra);
                if (fila == 18) QCOMPARE(h.texto(10, 38), QStringLiteral("116,00"));  // the foot stays in place
            }
        {
            // at the decree's rates the BCV sheet shows the IVA at 12 %, whatever the stored IVA
            DocumentoFactura doc = documento_en_memoria(1);
            doc.cabecera.insert("piva", 9.0);
            doc.cabecera.insert("tiva", 9.0);
            doc.lineas[0].insert("porc_iva", 9.0);
            doc.tasas.clear();
            calcular_valores_factura(doc);
            Hoja h;
            lleno(h, "tasa_bcv", doc);
            QCOMPARE(h.texto(7, 26), QStringLiteral("IVA 12,00%"));
            QCOMPARE(h.texto(8, 26), QStringLiteral("12,00"));
        }
        for (const int lineas : {3, 10}) {
            // the sheet with the affected-document detail: a three-line note's block ends on row 24,
            // a tenth line takes row 24, and the foot stays on rows 25 to 27
            DocumentoFactura doc = documento_en_memoria(lineas);
            if (lineas == 3) {
                doc.cabecera.insert("afectado_total", 58.0);
                doc.cabecera.insert("numeroa", 123);
                doc.cabecera.insert("afectado_fecha", QDate(2030, 5, 14));
            }
            Hoja h;
            lleno(h, "comentarios", doc);
            if (lineas == 3) {
                QCOMPARE(h.texto(2, 21), QStringLiteral("Detalle de los documentos afectados:"));
                QCOMPARE(h.texto(3, 24), QStringLiteral("58,00"));
            } else {
                QCOMPARE(h.texto(2, 24), QStringLiteral("L10"));
            }
            QCOMPARE(h.texto(7, 25), QStringLiteral("SUB-TOTAL:"));
            QCOMPARE(h.texto(8, 27), QStringLiteral("116,00"));
            QCOMPARE(h.filas(), 27);
        }
    }

    // The show step writes a note's title from the document type alone (a note that cannot be
    // read still shows it); an invoice keeps the design's label.
    void titulo_de_nota_al_mostrar() {
        for (const auto& [palabra, columna, fila, factura] : {std::tuple{"comentarios", 7, 8, "Factura Nro:"}, std::tuple{"tasa_bcv", 7, 7, "Factura Nro:"},
                                                              std::tuple{"percepcion_igtf", 7, 3, "FACTURA: "}}) {
            const DisenoFactura& d = diseno_factura(palabra);
            Hoja h;
            mostrar_factura(h, d, {{"nota_credito", false}, {"nota_debito", false}});
            QCOMPARE(h.texto(columna, fila), QString::fromUtf8(factura));
            mostrar_factura(h, d, {{"nota_credito", true}, {"nota_debito", false}});
            QCOMPARE(h.texto(columna, fila), QStringLiteral("Nota de Crédito:"));
            QVERIFY(h.estilo(columna, fila).negrita);
            mostrar_factura(h, d, {{"nota_credito", false}, {"nota_debito", true}});
            QCOMPARE(h.texto(columna, fila), QStringLiteral("Nota de Débito:"));
        }
    }

    // Texts that set their cell's size or their row's height: the total of the IGTF-perception
    // sheet drops to 7 points when its plain decimal text (up to 15 significant digits, no
    // trailing zeros, a blank before a number not below zero) is longer than 15 characters; the
    // shipping-address line of the state-and-city sheet takes the height its text needs plus 0,5.
    void textos_que_ajustan_su_celda() {
        const DisenoFactura& p = diseno_factura("percepcion_igtf");
        const std::pair<double, double> totales[] = {{116, 8},
                                                     {123456789012.5, 8},   // " 123456789012.5"
                                                     {1234567890123.5, 7},  // " 1234567890123.5"
                                                     {-12345678901234.0, 8},
                                                     {-123456789012.25, 7}};
        for (const auto& [total, tamano] : totales) {
            DocumentoFactura doc = documento_en_memoria(1);
            doc.cabecera.insert("total", total);
            Hoja h;
            llenar_factura(h, p, doc, mostrar_factura(h, p));
            QCOMPARE(h.texto(7, 32), QStringLiteral("TOTAL FACTURA Bs.:"));
            QVERIFY2(h.estilo(9, 32).tamano == tamano, qPrintable(QString::number(total, 'f', 2)));
        }
        const DisenoFactura& e = diseno_factura("envio_cheque");
        for (const QString& envio : {QStringLiteral("Galpón 3"), QStringLiteral("Zona Industrial Los Guayos, Calle 4 con Avenida Principal, ")
                                                                     .repeated(4)}) {
            DocumentoFactura doc = documento_en_memoria(1);
            doc.cabecera.insert("direnvio", envio);
            Hoja h;
            llenar_factura(h, e, doc, mostrar_factura(h, e));
            QCOMPARE(h.texto(2, 41), QStringLiteral("Dirección de Envío: ") + envio);
            QCOMPARE(h.alto_fila(41), h.alto_necesario_fila(41) + 0.5);
        }
    }

    // Whole quantities of the patient and the units sheets: the quantity in the company's amount
    // mask, read back and rounded halves to even. The bolívar amounts of the units sheet in the
    // company's decimals; the IGTF in bolívars of the legend sheet as the factor gives it, that of
    // the order sheet to the cent.
    void cantidades_y_bolivares() {
        const AjustesEmpresa antes = empresa();
        struct Caso { const char* mascara; double cantidad; const char* texto; };
        const Caso casos[] = {{"###,###.00", 2.5, "2"},      {"###,###.00", 3.5, "4"},   {"###,###.00", 0.5, "0"},
                              {"###,###.00", 1234.6, "1235"}, {"###,###.000", 2.505, "3"}, {"###,###.000", 2.4996, "2"}};
        Hoja h;
        for (const Caso& c : casos) {
            empresa().formato_numero = QString::fromLatin1(c.mascara);
            DocumentoFactura doc = documento_en_memoria(1);
            doc.lineas[0]["cantidad"] = c.cantidad;
            calcular_valores_factura(doc);
            for (const auto& [palabra, columna, fila] : {std::tuple{"pacientes", 8, 18}, std::tuple{"zonas", 8, 14}}) {
                const DisenoFactura& d = diseno_factura(palabra);
                llenar_factura(h, d, doc, mostrar_factura(h, d));
                QVERIFY2(h.texto(columna, fila) == QString::fromLatin1(c.texto),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(palabra).arg(c.cantidad).arg(h.texto(columna, fila))));
            }
        }
        empresa() = antes;

        DocumentoFactura doc = documento_en_memoria(1);
        doc.cabecera["factor"] = 36.25;
        doc.cabecera["fecha_emision"] = QDate(2030, 5, 14);
        doc.cabecera["igtf_documento"] = 0.01;  // 0,3625 in bolívars
        calcular_valores_factura(doc);
        const double sin_igtf = doc.cabecera["bs_total"].toDouble();
        const DisenoFactura& leyenda = diseno_factura("igtf_leyenda");
        llenar_factura(h, leyenda, doc, mostrar_factura(h, leyenda));
        QCOMPARE(h.texto(2, 37), QStringLiteral("3% IGTF BS."));
        QCOMPARE(h.numero(5, 37), 0.01 * 36.25);
        QCOMPARE(h.numero(5, 38), sin_igtf + 0.01 * 36.25);
        const DisenoFactura& orden = diseno_factura("igtf_orden");
        llenar_factura(h, orden, doc, mostrar_factura(h, orden));
        QCOMPARE(h.numero(5, 32), 0.36);
        QCOMPARE(h.numero(5, 33), sin_igtf + 0.36);

        const DisenoFactura& zonas = diseno_factura("zonas");
        for (const auto& [decimales, texto] : {std::pair{2, "3.625,00"}, {3, "3.625,000"}}) {
            empresa().empresa_decimales = decimales;
            llenar_factura(h, zonas, doc, mostrar_factura(h, zonas));
            QCOMPARE(h.texto(5, 38), QString::fromLatin1(texto));  // the base in bolívars
        }
        empresa() = antes;
    }

    // The installations' sheets cell by cell: names spanned over their trimmed length, the
    // designs' closing dots, number cells in the amount mask, exact labels, the sizes of the
    // affected-document block and of the titles, and the account text's own size.
    void celdas_por_instalacion() {
        enum class Tipo { Cualquiera, Texto, Numero };
        struct Caso {
            const char* palabra;
            const char* documento;  // "FV", "NC" (on FV 123, total 58) or "USD" (factor 2)
            int columna, fila;
            const char* texto;
            Tipo tipo = Tipo::Cualquiera;
            int columnas = 0;    // span; 0: not checked
            double tamano = 0;   // points; 0: not checked
        };
        const Caso casos[] = {
            {"comentarios", "FV", 3, 10, "Ana", Tipo::Texto, 3},
            {"comentarios", "NC", 2, 19, "Detalle de los documentos afectados:", Tipo::Texto, 0, 11.25},
            {"comentarios", "NC", 3, 22, "58,00"},
            {"tasa_bcv", "FV", 3, 10, "Ana", Tipo::Texto, 3},
            {"cuentas_arial", "FV", 2, 17, "1,00", Tipo::Numero},
            {"cuentas_arial", "FV", 10, 17, "100,00", Tipo::Numero},
            {"cuentas_arial", "FV", 11, 43, "0", Tipo::Numero},
            {"cuentas_arial", "FV", 11, 47, "116,00", Tipo::Numero},
            {"original_notas", "FV", 2, 18, "1,00", Tipo::Numero},
            {"original_notas", "FV", 5, 8, "Ana", Tipo::Texto, 5},
            {"original_notas", "FV", 9, 10, "Factura No. 000007", Tipo::Texto, 2, 11},
            {"original_notas", "NC", 9, 10, "Nota de Crédito No. 000007", Tipo::Texto, 2, 9},
            {"percepcion_igtf", "FV", 10, 36, ".", Tipo::Texto},
            {"percepcion_igtf", "FV", 9, 6, "CONTADO", Tipo::Texto, 0, 10.5},
            {"percepcion_igtf", "NC", 2, 17, "Detalle de los documentos afectados:", Tipo::Texto, 0, 9},
            {"percepcion_igtf", "NC", 3, 18, "FAC 000123", Tipo::Texto, 0, 9},
            {"unidades_recibi", "FV", 10, 37, ".", Tipo::Texto},
            {"unidades_recibi", "FV", 8, 3, "", Tipo::Cualquiera, 0, 10.5},
            {"vendedor", "NC", 2, 17, "Detalle de los documentos afectados:", Tipo::Texto, 0, 10.5},
            {"pacientes", "FV", 9, 18, "100,00", Tipo::Numero},
            {"pacientes", "FV", 10, 44, "100,00", Tipo::Numero},
            {"pacientes", "FV", 10, 46, "116,00", Tipo::Numero},
            {"pacientes", "FV", 10, 43, ",00", Tipo::Numero},  // no digit before the comma under 1
            {"pacientes", "NC", 2, 23, "Detalle de los documentos afectados:", Tipo::Texto, 0, 8.4},
            {"bs_usd", "FV", 9, 17, "100,00", Tipo::Numero},
            {"bs_usd", "FV", 9, 56, "116,00", Tipo::Numero},
            {"bs_usd", "USD", 5, 39, "200,00", Tipo::Numero},
            {"bs_usd", "USD", 9, 52, "0,00", Tipo::Numero},
            {"igtf_leyenda", "FV", 2, 15, "1,00", Tipo::Numero},
            {"igtf_leyenda", "FV", 10, 50, "116,00", Tipo::Numero},
            {"igtf_orden", "FV", 10, 17, "100,00", Tipo::Numero},
            {"igtf_orden", "FV", 10, 49, "116,00", Tipo::Numero},
            {"igtf_orden", "USD", 5, 33, "232,00", Tipo::Numero},
            {"mayusculas", "FV", 1, 12, "ClIENTE:", Tipo::Texto},
            {"mayusculas", "FV", 1, 17, "1,00", Tipo::Texto},
            {"mayusculas", "FV", 3, 36, "IVA 16,00%", Tipo::Texto, 2},
            {"comentarios", "FV", 1, 3, "", Tipo::Cualquiera, 0, 10.5},
            {"igtf_orden", "FV", 8, 49, "TOTAL  Bs.", Tipo::Texto, 2, 10},
            {"domicilio_times", "FV", 28, 8, "Ana", Tipo::Texto, 3},
            {"domicilio_times", "FV", 1, 32, ".", Tipo::Texto, 1},
            {"domicilio_ajustes", "FV", 28, 12, "Ana", Tipo::Texto, 3},
            {"domicilio_ajustes", "FV", 1, 35, ".", Tipo::Texto, 1},
            {"mayusculas", "FV", 1, 43, ".", Tipo::Texto, 1},
            {"zonas", "USD", 5, 38, "200,00", Tipo::Numero},
            {"zonas", "FV", 10, 10, " DÍAS", Tipo::Texto},  // no due date
            {"pacientes", "FV", 4, 13, "Ana V 1", Tipo::Texto, 1},  // the patient, not spanned
            // The design's fonts of the cells within the client's spans; the spans stay whole.
            {"bs_usd", "FV", 3, 8, "Ana", Tipo::Texto, 5, 10},
            {"bs_usd", "FV", 5, 8, "", Tipo::Cualquiera, 0, 9.6},
            {"bs_usd", "FV", 4, 10, "", Tipo::Cualquiera, 0, 9.6},
            {"bs_usd", "FV", 6, 12, "", Tipo::Cualquiera, 0, 9.6},
            {"igtf_orden", "FV", 5, 8, "Ana", Tipo::Texto, 3, 10},
            {"igtf_orden", "FV", 7, 9, "", Tipo::Cualquiera, 0, 9.6},
            {"igtf_orden", "FV", 10, 9, "", Tipo::Cualquiera, 0, 8.4},
            {"igtf_orden", "FV", 6, 11, "", Tipo::Cualquiera, 0, 9.6},
        };
        auto documento = [](const QString& clase) {
            DocumentoFactura d = documento_en_memoria(1);
            if (clase == QLatin1String("NC")) {
                d.cabecera["tipo_doc"] = "NC";
                d.cabecera["nota_credito"] = true;
                d.cabecera["numeroa"] = 123;
                d.cabecera["afectado_total"] = 58.0;
                d.cabecera["afectado_factor"] = 0.0;
                d.cabecera["afectado_fecha"] = QDate(2030, 5, 14);
            } else if (clase == QLatin1String("USD")) {
                d.cabecera["factor"] = 2.0;
                d.cabecera["fecha_emision"] = QDate(2030, 5, 14);
            } else {
                d.cabecera["paciente"] = "Ana V 1";
            }
            calcular_valores_factura(d);
            return d;
        };
        Hoja h;
        QString anterior;
        for (const Caso& c : casos) {
            const QString clave = QString::fromUtf8(c.palabra) + QLatin1Char(' ') + c.documento;
            if (clave != anterior) {
                const DisenoFactura& d = diseno_factura(c.palabra);
                QCOMPARE(d.palabra, QString::fromUtf8(c.palabra));
                llenar_factura(h, d, documento(c.documento), mostrar_factura(h, d));
                anterior = clave;
            }
            const QString donde = clave + QStringLiteral(" (%1, %2)").arg(c.columna).arg(c.fila);
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto), qPrintable(donde + ": " + h.texto(c.columna, c.fila)));
            if (c.tipo == Tipo::Numero) QVERIFY2(h.tipo(c.columna, c.fila) == TipoCelda::Numero, qPrintable(donde + ": not a number cell"));
            if (c.tipo == Tipo::Texto) QVERIFY2(h.tipo(c.columna, c.fila) == TipoCelda::Texto, qPrintable(donde + ": not a text cell"));
            if (c.columnas > 0) {
                const Rango* u = h.union_en(c.columna, c.fila);
                const int columnas = u ? u->columna2 - u->columna1 + 1 : 1;
                QVERIFY2(columnas == c.columnas, qPrintable(donde + QStringLiteral(": span %1").arg(columnas)));
            }
            if (c.tamano > 0)
                QVERIFY2(h.estilo(c.columna, c.fila).tamano == c.tamano,
                         qPrintable(donde + QStringLiteral(": size %1").arg(h.estilo(c.columna, c.fila).tamano)));
        }

        // Bold and alignment the designs give the cells the fill writes or leaves.
        struct Estilo {
            const char* palabra;
            int columna, fila;
            bool negrita;
            AlineacionH alineacion = AlineacionH::General;  // General: not checked
        };
        const Estilo estilos[] = {
            {"bs_usd", 9, 8, true},          // the dates keep the design's bold
            {"igtf_orden", 8, 49, true},     // so does the total's label
            {"igtf_orden", 9, 16, false, AlineacionH::Derecha},
            {"igtf_orden", 5, 46, false, AlineacionH::Derecha},
            {"zonas", 2, 10, true},
            {"zonas", 5, 13, true},         // within the heading "Descripción"
            {"igtf_orden", 10, 8, true},
        };
        for (const Estilo& e : estilos) {
            const DisenoFactura& d = diseno_factura(e.palabra);
            llenar_factura(h, d, documento("FV"), mostrar_factura(h, d));
            const EstiloCelda st = h.estilo(e.columna, e.fila);
            const QString donde = QStringLiteral("%1 (%2, %3)").arg(QString::fromUtf8(e.palabra)).arg(e.columna).arg(e.fila);
            QVERIFY2(st.negrita == e.negrita, qPrintable(donde + ": bold"));
            if (e.alineacion != AlineacionH::General) QVERIFY2(st.alineacion_h == e.alineacion, qPrintable(donde + ": alignment"));
        }
        QCOMPARE(h.estilo(10, 8).fuente, QStringLiteral("Franklin Gothic Medium"));  // igtf_orden, the last one filled
        QVERIFY(h.estilo(6, 11).cursiva && !h.estilo(6, 9).cursiva);
        {
            const DisenoFactura& d = diseno_factura("bs_usd");
            llenar_factura(h, d, documento("FV"), mostrar_factura(h, d));
            QVERIFY(h.estilo(4, 10).cursiva && h.estilo(6, 12).cursiva && !h.estilo(4, 9).cursiva);
        }
        // The supplier code of the delivery order: any number above 0, nothing else.
        for (const auto& [casa, texto] : {std::pair{"3.5", "3.5"}, {"0", ""}, {"12a", ""}}) {
            DocumentoFactura doc = documento("FV");
            doc.cabecera["nro_casa"] = QString::fromLatin1(casa);
            const DisenoFactura& d = diseno_factura("unidades_recibi");
            llenar_factura(h, d, doc, mostrar_factura(h, d));
            QCOMPARE(h.texto(8, 5), QString::fromLatin1(texto));
        }

        // Frames: light grey; the headings solid outside and dotted between their cells.
        auto hoja_de = [&h, &documento](const char* palabra, const char* clase = "FV") -> Hoja& {
            const DisenoFactura& d = diseno_factura(palabra);
            llenar_factura(h, d, documento(QString::fromLatin1(clase)), mostrar_factura(h, d));
            return h;
        };
        QCOMPARE(hoja_de("comentarios").estilo(3, 14).arriba.color, QColor(192, 192, 192));
        QCOMPARE(h.estilo(3, 24).abajo.color, QColor(192, 192, 192));
        for (const char* palabra : {"vendedor", "envio_cheque", "zonas"}) {
            hoja_de(palabra);
            QVERIFY2(h.estilo(9, 13).derecha.estilo == EstiloBorde::Puntos, palabra);
            QVERIFY2(h.estilo(9, 13).arriba.estilo == EstiloBorde::Fino, palabra);
            QVERIFY2(h.estilo(2, 13).izquierda.estilo == EstiloBorde::Fino, palabra);
        }
        QCOMPARE(h.estilo(8, 3).alineacion_v, AlineacionV::Abajo);  // zonas: its band's foot line
        QCOMPARE(h.estilo(10, 8).arriba.estilo, EstiloBorde::Puntos);  // and its dates box
        QCOMPARE(h.estilo(11, 8).arriba.estilo, EstiloBorde::Fino);
        QCOMPARE(hoja_de("vendedor").estilo(2, 8).arriba.color, QColor(192, 192, 192));
        // The boxes, headings and lines designed with the Bs./USD, the IGTF and the zone sheets:
        // the system's inactive-border colour.
        struct Linea { const char* palabra; int columna; int fila; bool abajo; };
        for (const Linea& b : {Linea{"bs_usd", 3, 51, true}, Linea{"bs_usd", 4, 16, false}, Linea{"igtf_leyenda", 9, 4, false},
                               Linea{"igtf_leyenda", 5, 44, true}, Linea{"igtf_leyenda", 3, 14, false}, Linea{"igtf_orden", 4, 46, true},
                               Linea{"igtf_orden", 10, 5, true}, Linea{"igtf_orden", 3, 16, false}, Linea{"zonas", 3, 8, false},
                               Linea{"zonas", 10, 11, true}, Linea{"zonas", 3, 13, false}, Linea{"zonas", 3, 48, true}}) {
            const EstiloCelda& e = hoja_de(b.palabra).estilo(b.columna, b.fila);
            const Borde& borde = b.abajo ? e.abajo : e.arriba;
            QVERIFY2(borde.estilo != EstiloBorde::Ninguno && borde.color == QColor(244, 247, 252),
                     qPrintable(QStringLiteral("%1 (%2, %3)").arg(b.palabra).arg(b.columna).arg(b.fila)));
        }
        QCOMPARE(hoja_de("pacientes").estilo(8, 17).derecha.estilo, EstiloBorde::Puntos);
        // The account texts keep their designed size.
        {
            AjustesEmpresa a = empresa();
            a.empresa_emp_cuenta = QStringLiteral("Cuenta 0102");
            const AjustesEmpresa antes = empresa();
            empresa() = a;
            QCOMPARE(hoja_de("cuentas_arial").texto(1, 47), QStringLiteral("Cuenta 0102"));
            QCOMPARE(h.estilo(1, 47).tamano, 8.25);
            QCOMPARE(hoja_de("pacientes").estilo(1, 46).tamano, 6.6);
            QCOMPARE(hoja_de("bs_usd").estilo(1, 57).tamano, 6.6);
            QCOMPARE(hoja_de("igtf_orden").estilo(1, 49).tamano, 6.6);
            empresa() = antes;
        }
        // The installation's own payment lines of the designs that print them.
        guardar_ajuste("Corvina", "Factura", "NotaPago1", "Banco Uno 0102-0001");
        QCOMPARE(hoja_de("bs_usd").texto(2, 52), QStringLiteral("Banco Uno 0102-0001"));
        QVERIFY(h.estilo(2, 52).negrita);
        QCOMPARE(hoja_de("comentarios").texto(2, 25), QStringLiteral("Banco Uno 0102-0001"));
        borrar_ajuste("Corvina", "Factura", "NotaPago1");
        QCOMPARE(hoja_de("bs_usd").texto(2, 52), QString());
        // The design heights the show step counts: rows 17 to 32 (the spacer too) and 14 to 48.
        QCOMPARE(mostrar_factura(h, diseno_factura("original_notas")), 167.65);
        QCOMPARE(mostrar_factura(h, diseno_factura("bs_usd")), 407.18);
        // Line rows of the delivery order: fitted exactly to their text, shorter than the design too.
        hoja_de("unidades_recibi");
        QCOMPARE(h.alto_fila(15), h.alto_necesario_fila(15));
        QVERIFY(h.alto_fila(15) < 12.75);
        // Descriptions that wrap within their row on the character-grid sheets.
        const QString larga = QString(QStringLiteral("descripción muy larga ")).repeated(6);
        for (const auto& [palabra, columna, fila] : {std::tuple{"domicilio_times", 23, 13}, std::tuple{"domicilio_ajustes", 23, 17}}) {
            const DisenoFactura& d = diseno_factura(palabra);
            llenar_factura(h, d, documento_en_memoria(1, larga), mostrar_factura(h, d));
            QVERIFY2(h.estilo(columna, fila).ajustar, palabra);
            QVERIFY2(h.alto_fila(fila) == h.alto_fila(fila + 1), palabra);
            QVERIFY2(h.alto_necesario_fila(fila) > h.alto_fila(fila), palabra);
        }
    }
};

// The sheets filled from saved documents, on both back ends.
class PruebaFactura : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registrar_formularios_impresion(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // Each layout's cell map over the three documents.
    void mapa_de_celdas() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        struct Caso { const char* palabra; const char* tipo; const char* numero; int columna; int fila; const char* texto; };
        const Caso casos[] = {
            {"estandar", "FV", "123", 5, 9, "DOCUMENTO NO.:"},
            {"estandar", "FV", "123", 2, 9, "14/05/2030"},
            {"estandar", "FV", "123", 6, 9, "000123"},
            {"estandar", "FV", "123", 2, 10, "V 12345678"},
            {"estandar", "FV", "123", 4, 10, "CRÉDITO"},
            {"estandar", "FV", "123", 2, 11, "María Gómez"},
            {"estandar", "FV", "123", 2, 12, "Calle 1, Maracay"},
            {"estandar", "FV", "123", 1, 23, "A1"},
            {"estandar", "FV", "123", 2, 23, "Tornillo"},
            {"estandar", "FV", "123", 5, 23, "2"},
            {"estandar", "FV", "123", 6, 23, "50,00"},
            {"estandar", "FV", "123", 8, 23, "100,00"},
            {"estandar", "FV", "123", 8, 24, ",50"},
            {"estandar", "FV", "123", 4, 27, "SUB-TOTAL:"},
            {"estandar", "FV", "123", 7, 27, "101,00"},
            {"estandar", "FV", "123", 4, 28, "DESCUENTO (10,00):"},
            {"estandar", "FV", "123", 7, 28, "-10,50"},
            {"estandar", "FV", "123", 7, 29, ",50"},
            {"estandar", "FV", "123", 7, 30, "90,00"},
            {"estandar", "FV", "123", 4, 31, "IVA 16 % SOBRE B/IMP:"},
            {"estandar", "FV", "123", 6, 31, "90,00"},
            {"estandar", "FV", "123", 7, 31, "14,40"},
            {"estandar", "FV", "123", 4, 32, "MONTO TOTAL A PAGAR:"},
            {"estandar", "FV", "123", 7, 32, "104,90"},
            {"estandar", "NC", "5", 4, 10, "CONTADO"},
            {"estandar", "NC", "5", 4, 26, "SUB-TOTAL:"},
            {"estandar", "NC", "5", 7, 26, "50,00"},
            {"cajas", "FV", "123", 11, 5, "FACTURA: 000123"},
            {"cajas", "FV", "123", 3, 8, "María Gómez"},
            {"cajas", "FV", "123", 12, 9, "13/06/2030"},
            {"cajas", "FV", "123", 12, 10, "30 DÍAS"},
            {"cajas", "FV", "123", 3, 14, "V-12345678"},
            {"cajas", "FV", "123", 3, 18, "Tornillo"},
            {"cajas", "FV", "123", 3, 19, "Libro (E)"},
            {"cajas", "FV", "123", 11, 18, "100,00"},
            {"cajas", "FV", "123", 13, 18, "116,00"},
            {"cajas", "FV", "123", 10, 43, "101,00"},
            {"cajas", "FV", "123", 5, 45, "Descuento(10,00%):"},
            {"cajas", "FV", "123", 10, 45, "-10,50"},
            {"cajas", "FV", "123", 11, 45, "16,00%"},
            {"cajas", "FV", "123", 13, 45, "14,40"},
            {"cajas", "FV", "123", 13, 46, "104,90"},
            {"cajas", "FV", "123", 2, 47, "SON: CIENTO CUATRO CON 90/100"},
            {"cajas", "NC", "5", 10, 5, "NOTA DE CRÉDITO: 000005"},
            {"cajas", "NC", "5", 11, 5, ""},
            {"cajas", "NC", "5", 12, 9, ""},
            {"cajas", "NC", "5", 2, 21, "Detalle de los documentos afectados:"},
            {"cajas", "NC", "5", 3, 22, "FAC 000123"},
            {"cajas", "NC", "5", 3, 23, "14/05/2030"},
            {"cajas", "NC", "5", 3, 24, "104,90"},
            {"bs_usd", "FV", "124", 8, 5, "Factura 000124"},
            {"bs_usd", "FV", "124", 7, 52, "Descuentos USD."},
            {"bs_usd", "FV", "124", 7, 55, "IVA 16,00% USD."},
            {"bs_usd", "FV", "124", 9, 55, "16,00"},
            {"bs_usd", "FV", "124", 9, 56, "116,00"},
            {"bs_usd", "FV", "124", 2, 37, "Descuento Bs."},
            {"bs_usd", "FV", "124", 5, 39, "3.650,00"},
            {"bs_usd", "FV", "124", 2, 40, "IVA 16,00%"},
            {"bs_usd", "FV", "124", 5, 40, "584,00"},
            {"bs_usd", "FV", "124", 5, 41, "4.234,00"},
            {"bs_usd", "FV", "124", 2, 42, "Tasa del Banco Central de Venezuela 36,5 de Fecha 14/05/2030 según N° 19-05-01"},
            {"bs_usd", "FV", "124", 1, 57, "Cuenta 0102"},
            {"bs_usd", "FV", "123", 7, 52, "Descuentos (10%) Bs:"},
            {"bs_usd", "FV", "123", 2, 37, ""},
            {"bs_usd", "FV", "123", 7, 55, "IVA 16,00% Bs."},
            {"bs_usd", "FV", "123", 9, 17, "100,00"},
            {"bs_usd", "NC", "5", 8, 5, "Nota de Crédito 000005"},
            {"bs_usd", "NC", "5", 8, 12, "Factura Original 123"},
            {"tasa_bcv", "FV", "124", 7, 7, "Factura Nro:"},
            {"tasa_bcv", "FV", "124", 5, 14, "Vendedor:"},
            {"tasa_bcv", "FV", "124", 8, 15, "Monto Bruto"},
            {"tasa_bcv", "FV", "124", 8, 7, "000124"},
            {"tasa_bcv", "FV", "124", 3, 9, "V-12345678"},
            {"tasa_bcv", "FV", "124", 2, 16, "Tornillo"},
            {"tasa_bcv", "FV", "124", 8, 16, "100,00"},
            {"tasa_bcv", "FV", "124", 7, 26, "IVA 16,00%"},
            {"tasa_bcv", "FV", "124", 8, 26, "16,00"},
            {"tasa_bcv", "FV", "124", 8, 27, "3,48"},
            {"tasa_bcv", "FV", "124", 8, 28, "119,48"},
            {"tasa_bcv", "FV", "124", 8, 29, "3,27"},
            {"tasa_bcv", "FV", "124", 2, 29, "Tasa BCV 36,50"},
            {"tasa_bcv", "FV", "123", 2, 17, "Libro (E)"},
            {"tasa_bcv", "FV", "123", 8, 29, "0,00"},
            {"tasa_bcv", "FV", "123", 3, 14, "CRÉDITO"},
            {"tasa_bcv", "NC", "5", 7, 7, "Nota de Crédito:"},
            {"tasa_bcv", "NC", "5", 2, 23, "Nota de Crédito aplicada a la factura 123 de fecha 14/05/2030"},
            {"percepcion_igtf", "FV", "123", 7, 3, "FACTURA: "},
            {"percepcion_igtf", "FV", "123", 9, 3, "00000123"},
            {"percepcion_igtf", "FV", "123", 9, 9, "N/A"},
            {"percepcion_igtf", "FV", "123", 5, 15, "(E)"},
            {"percepcion_igtf", "FV", "123", 9, 14, "100,00"},
            {"percepcion_igtf", "FV", "123", 7, 28, "BASE IMPONIBLE Bs.:"},
            {"percepcion_igtf", "FV", "123", 9, 28, "90,00"},
            {"percepcion_igtf", "FV", "123", 7, 30, "IVA 16,00% Bs.:"},
            {"percepcion_igtf", "FV", "123", 9, 30, "14,40"},
            {"percepcion_igtf", "FV", "123", 7, 31, "TOTAL FACTURA Bs.:"},
            {"percepcion_igtf", "FV", "123", 9, 34, "104,90"},
            {"percepcion_igtf", "FV", "123", 1, 34, "SON :CIENTO CUATRO CON 90/100"},
            {"percepcion_igtf", "FV", "124", 9, 33, "116,00"},
            {"percepcion_igtf", "FV", "124", 9, 34, "3,48"},
            {"percepcion_igtf", "FV", "124", 9, 35, "119,48"},
            {"percepcion_igtf", "NC", "5", 7, 3, "Nota de Crédito:"},
            {"percepcion_igtf", "NC", "5", 7, 32, "TOTAL DOCUMENTO Bs.:"},
            {"percepcion_igtf", "NC", "5", 2, 17, "Detalle de los documentos afectados:"},
            {"unidades_recibi", "FV", "123", 8, 2, "00000123"},
            {"unidades_recibi", "FV", "123", 1, 16, "2"},
            {"unidades_recibi", "FV", "123", 7, 15, "Tornillo"},
            {"unidades_recibi", "FV", "123", 7, 8, "Cobro: Av. 5"},
            {"unidades_recibi", "FV", "123", 3, 33, "RECIBI CONFORME"},
            {"unidades_recibi", "FV", "123", 3, 36, "___________________"},
            {"envio_cheque", "FV", "123", 8, 5, "FACTURA: 000123"},
            {"envio_cheque", "FV", "123", 10, 10, "30 DÍAS"},
            {"envio_cheque", "FV", "123", 7, 11, "Vendedor:"},
            {"envio_cheque", "FV", "123", 2, 9, "Dirección:"},
            {"envio_cheque", "FV", "123", 5, 11, "Teléfono:"},
            {"envio_cheque", "FV", "123", 7, 45, "Base Imponible:"},
            {"envio_cheque", "FV", "123", 8, 14, "2"},
            {"envio_cheque", "FV", "123", 10, 14, "100,00"},
            {"envio_cheque", "FV", "123", 2, 41, "Dirección de Envío: Galpón 3, Turmero"},
            {"envio_cheque", "FV", "123", 2, 43, "Entrega en tienda"},
            {"envio_cheque", "FV", "123", 9, 42, "101,00"},
            {"envio_cheque", "FV", "123", 7, 44, "Descuento(10,00%):"},
            {"envio_cheque", "FV", "123", 9, 44, "-10,50"},
            {"envio_cheque", "FV", "123", 7, 46, "IVA 16,00% SOBRE B/IMP:"},
            {"envio_cheque", "FV", "123", 9, 47, "104,90"},
            {"envio_cheque", "NC", "5", 7, 5, "NOTA DE CRÉDITO: 000005"},
            {"envio_cheque", "NC", "5", 8, 5, ""},
            {"envio_cheque", "NC", "5", 9, 9, ""},
            {"envio_cheque", "NC", "5", 2, 41, ""},
            {"envio_cheque", "NC", "5", 3, 20, "104,90"},
            {"sencilla_arial", "NC", "5", 9, 10, "Factura No. 5"},
            {"sencilla_arial", "FV", "123", 10, 17, "100,00"},
            {"sencilla_arial", "FV", "123", 10, 45, "10,50"},
            {"sencilla_arial", "FV", "123", 9, 48, "IVA 16,00%"},
            {"sencilla_arial", "FV", "123", 10, 49, "104,90"},
            {"sencilla_arial", "FV", "123", 8, 14, "Crédito"},
            {"sencilla_arial", "FV", "123", 1, 49, "Cuenta 0102"},
            {"sencilla_arial", "FV", "123", 4, 45, "[ ]"},
            {"sencilla_arial", "FV", "123", 7, 45, "[ ]"},
            {"comentarios", "FV", "123", 7, 8, "Factura Nro:"},
            {"comentarios", "FV", "123", 2, 11, "Dirección Fiscal:"},
            {"comentarios", "FV", "123", 5, 12, "Vendedor:"},
            {"comentarios", "FV", "123", 8, 14, "Monto Bruto"},
            {"comentarios", "FV", "123", 7, 26, "IVA 16 %:"},
            {"comentarios", "FV", "123", 8, 27, "104,90"},
            {"comentarios", "FV", "123", 2, 16, "E1"},
            {"comentarios", "NC", "5", 7, 8, "Nota de Crédito:"},
            {"comentarios", "NC", "5", 2, 19, "Detalle de los documentos afectados:"},
            {"comentarios", "NC", "5", 3, 22, "104,90"},
            {"cuentas_arial", "NC", "5", 9, 10, "Nota de Crédito No. 5"},
            {"cuentas_arial", "NC", "5", 9, 11, "Factura Original 123"},
            {"cuentas_arial", "FV", "123", 9, 18, "(E)"},
            {"cuentas_arial", "FV", "123", 11, 43, "10,5"},
            {"cuentas_arial", "FV", "123", 4, 43, ""},
            {"cuentas_arial", "FV", "123", 5, 43, "0"},
            {"cuentas_arial", "FV", "123", 6, 43, "0"},
            {"cuentas_arial", "FV", "123", 7, 43, ""},
            {"cuentas_arial", "FV", "123", 11, 47, "104,90"},
            {"cuentas_arial", "FV", "123", 1, 46, "Números de cuenta bancaria a nombre de la empresa, a su disposición"},
            {"original_notas", "FV", "123", 9, 10, "Factura No. 000123"},
            {"original_notas", "FV", "123", 8, 19, "(E)"},
            {"original_notas", "FV", "123", 10, 36, "90,00"},
            {"original_notas", "FV", "123", 9, 37, "IVA 16,00%"},
            {"original_notas", "FV", "123", 10, 38, "104,90"},
            {"original_notas", "NC", "5", 9, 10, "Nota de Crédito No. 000005"},
            {"original_notas", "NC", "5", 9, 12, "Factura Original 123"},
            {"vendedor", "FV", "123", 8, 5, "FACTURA: 000123"},
            {"vendedor", "FV", "123", 2, 10, "Dirección:"},
            {"vendedor", "FV", "123", 5, 12, "Teléfono:"},
            {"vendedor", "FV", "123", 6, 46, "Base Imponible:"},
            {"vendedor", "FV", "123", 3, 15, "Libro     (E)"},
            {"vendedor", "FV", "123", 7, 43, "101,00"},
            {"vendedor", "FV", "123", 9, 45, "IVA 16,00%:"},
            {"vendedor", "FV", "123", 10, 46, "104,90"},
            {"vendedor", "FV", "123", 2, 47, "Cuenta 0102"},
            {"vendedor", "NC", "5", 7, 5, "NOTA DE CRÉDITO: 000005"},
            {"vendedor", "NC", "5", 2, 47, ""},
            {"vendedor", "NC", "5", 3, 20, "104,90"},
            {"mayusculas", "NC", "5", 5, 10, "FACTURA NO.:"},
            {"mayusculas", "NC", "5", 6, 10, "000005"},
            {"mayusculas", "FV", "123", 2, 13, "Calle 1, Maracay"},
            {"mayusculas", "FV", "123", 6, 17, "100,00"},
            {"mayusculas", "FV", "123", 3, 33, "DESCUENTO (10,00):"},
            {"mayusculas", "FV", "123", 3, 36, "IVA 16,00%"},
            {"mayusculas", "FV", "123", 5, 36, "90,00"},
            {"mayusculas", "FV", "123", 6, 36, "14,40"},
            {"mayusculas", "FV", "123", 3, 37, "REBAJA DE IVA (0%) DECRETO 3085:"},
            {"mayusculas", "FV", "123", 6, 38, "104,90"},
            {"domicilio_times", "FV", "123", 76, 5, "000123"},
            {"domicilio_times", "FV", "123", 28, 8, "María Gómez"},
            {"domicilio_times", "FV", "123", 23, 14, "Libro"},
            {"domicilio_times", "FV", "123", 75, 13, "100,00"},
            {"domicilio_times", "FV", "123", 75, 24, ",00"},
            {"domicilio_times", "FV", "123", 60, 26, "16 % SOBRE B/IMP:"},
            {"domicilio_times", "FV", "123", 75, 26, "14,40"},
            {"domicilio_times", "FV", "123", 75, 27, "104,90"},
            {"domicilio_notas", "FV", "123", 62, 8, "Nro. Factura:"},
            {"domicilio_notas", "FV", "123", 73, 16, "100,00"},
            {"domicilio_notas", "FV", "123", 73, 22, "100,50"},
            {"domicilio_notas", "FV", "123", 53, 26, "IVA 16 % SOBRE B/IMP:"},
            {"domicilio_notas", "FV", "123", 47, 27, "REBAJA DE IVA (0 %) DECRETO 3085:"},
            {"domicilio_notas", "FV", "123", 73, 28, "104,90"},
            {"domicilio_notas", "NC", "5", 62, 8, "Nota de Crédito:"},
            {"domicilio_ajustes", "FV", "123", 76, 9, "000123"},
            {"domicilio_ajustes", "FV", "123", 73, 17, "100,00"},
            {"domicilio_ajustes", "FV", "123", 50, 28, "IVA 16,00% SOBRE B/IMP:"},
            {"domicilio_ajustes", "FV", "123", 73, 28, "14,40"},
            {"domicilio_ajustes", "FV", "123", 73, 30, "104,90"},
            {"zonas", "FV", "123", 8, 4, "FACTURA: 000123"},
            {"zonas", "FV", "123", 3, 15, "Libro (E)"},
            {"zonas", "FV", "123", 11, 14, "100,00"},
            {"zonas", "FV", "123", 6, 44, "Subtotal Bs."},
            {"zonas", "FV", "123", 11, 47, "104,90"},
            {"zonas", "FV", "123", 9, 11, ""},
            {"zonas", "FV", "124", 11, 13, "TOTAL USD."},
            {"zonas", "FV", "124", 5, 38, "3.650,00"},
            {"zonas", "NC", "5", 7, 4, "NOTA DE CRÉDITO: 000005"},
            {"zonas", "NC", "5", 2, 48, ""},
            {"zonas", "NC", "5", 3, 20, "104,90"},
            {"clinica", "FV", "123", 9, 5, "Factura No. 123"},
            {"clinica", "FV", "123", 2, 13, ""},
            {"clinica", "FV", "123", 3, 14, "Tornillo"},
            {"clinica", "FV", "123", 10, 14, "116,00"},
            {"clinica", "FV", "123", 7, 15, " (E)"},
            {"clinica", "FV", "123", 3, 16, "SUB TOTAL "},
            {"clinica", "FV", "123", 10, 16, "116,50"},
            {"clinica", "FV", "123", 10, 51, "104,90"},
            {"clinica", "NC", "5", 9, 11, "Factura Original 123"},
            {"clinica", "NC", "5", 2, 20, "Detalle de los documentos afectados:"},
            {"pacientes", "FV", "123", 9, 4, "Factura No. 123"},
            {"pacientes", "FV", "123", 7, 19, "(E)"},
            {"pacientes", "FV", "123", 8, 18, "2"},
            {"pacientes", "FV", "123", 10, 41, "101,00"},
            {"pacientes", "FV", "123", 9, 42, "Descuento(10,00%):"},
            {"pacientes", "FV", "123", 10, 44, "90,00"},
            {"pacientes", "FV", "123", 10, 46, "104,90"},
            {"pacientes", "FV", "123", 7, 41, "[ ]"},
            {"pacientes", "NC", "5", 9, 11, "Factura Original 123"},
            {"pacientes", "NC", "5", 2, 23, "Detalle de los documentos afectados:"},
            {"igtf_orden", "FV", "124", 9, 10, "Factura No. 124"},
            {"igtf_orden", "FV", "124", 10, 17, "100,00"},
            {"igtf_orden", "FV", "124", 8, 44, "Descuentos USD."},
            {"igtf_orden", "FV", "124", 8, 48, "3% IGTF USD."},
            {"igtf_orden", "FV", "124", 10, 48, "3,48"},
            {"igtf_orden", "FV", "124", 10, 49, "119,48"},
            {"igtf_orden", "FV", "124", 5, 44, "[ ]"},
            {"igtf_orden", "FV", "124", 5, 32, "127,02"},
            {"igtf_orden", "FV", "124", 5, 33, "4.361,02"},
            {"igtf_orden", "FV", "124", 2, 34, "Tasa del Banco Central de Venezuela 36,5 de Fecha 14/05/2030 según N° 19-05-01"},
            {"igtf_orden", "FV", "123", 8, 48, "3% IGTF BS."},
            {"igtf_orden", "FV", "123", 10, 49, "104,90"},
            {"igtf_orden", "FV", "123", 8, 14, "Crédito"},
            {"igtf_orden", "NC", "5", 9, 11, "Factura Original 123"},
            {"igtf_leyenda", "FV", "124", 9, 10, "Factura No. 124"},
            {"igtf_leyenda", "FV", "124", 10, 4, "14/05/2030"},
            {"igtf_leyenda", "FV", "124", 8, 12, "Contado"},
            {"igtf_leyenda", "FV", "124", 8, 13, ""},
            {"igtf_leyenda", "FV", "124", 2, 15, "2,00"},
            {"igtf_leyenda", "FV", "124", 3, 15, "A1"},
            {"igtf_leyenda", "FV", "124", 9, 45, "Descuentos USD."},
            {"igtf_leyenda", "FV", "124", 10, 48, "16,00"},
            {"igtf_leyenda", "FV", "124", 10, 49, "3,48"},
            {"igtf_leyenda", "FV", "124", 10, 50, "119,48"},
            {"igtf_leyenda", "FV", "124", 2, 37, "3% IGTF BS."},
            {"igtf_leyenda", "FV", "124", 5, 37, "127,02"},
            {"igtf_leyenda", "FV", "124", 5, 38, "4.361,02"},
            {"igtf_leyenda", "FV", "124", 2, 39, "Tasa del Banco Central de Venezuela 36,5 de Fecha 14/05/2030 según N° 19-05-01"},
            {"igtf_leyenda", "FV", "124", 2, 45, "IGTF POR CARGO DE MONEDA EXTRANJERA 3% (USD 116,00)  USD 3,48"},
            {"igtf_leyenda", "FV", "123", 8, 12, "Crédito"},
            {"igtf_leyenda", "FV", "123", 8, 13, "13/06/2030"},
            {"igtf_leyenda", "FV", "123", 9, 45, "Descuentos Bs."},
            {"igtf_leyenda", "FV", "123", 8, 16, "(E)"},
            {"igtf_leyenda", "FV", "123", 2, 45, ""},
            {"igtf_leyenda", "NC", "5", 9, 10, "Nota de Crédito No. 5"},
            {"igtf_leyenda", "NC", "5", 2, 12, "Factura Original 123"},
        };
        QString anterior;
        Hoja h;
        for (const Caso& c : casos) {
            const QString clave = QString::fromUtf8(c.palabra) + c.tipo + c.numero;
            if (clave != anterior) {
                const DisenoFactura& d = diseno_factura(c.palabra);
                QCOMPARE(d.palabra, QString::fromUtf8(c.palabra));
                const double alto = mostrar_factura(h, d, valores_diseno_factura(c.tipo));
                llenar_factura(h, d, leer_documento_factura(c.tipo, c.numero), alto);
                anterior = clave;
            }
            // "[ ]": an unticked check box of the payment-form box.
            if (QString::fromUtf8(c.texto) == QLatin1String("[ ]")) {
                QVERIFY2(h.tipo(c.columna, c.fila) == TipoCelda::Casilla && !h.dato(c.columna, c.fila).toBool(),
                         qPrintable(clave + QStringLiteral(" (%1, %2): no check box").arg(c.columna).arg(c.fila)));
                continue;
            }
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto),
                     qPrintable(clave + QStringLiteral(" (%1, %2): ").arg(c.columna).arg(c.fila) + h.texto(c.columna, c.fila)));
        }
        // The last sheet (the credit note on the IGTF sheet): one line, and the row after it hidden.
        QVERIFY(h.alto_fila(15) > 0);
        QCOMPARE(h.alto_fila(16), 0.0);
        QVERIFY(h.alto_fila(17) > 0);
        // The IGTF of the document, to 2 decimals.
        QCOMPARE(leer_documento_factura("FV", "124").cabecera.value("total_con_igtf").toDouble(), 119.48);
    }

    // A document with lines at several rates prints its tax line once per rate, with each rate's
    // base and IVA, on every sheet that prints it: FV 6 (16 % and 8 %), FV 7 (16 %, 8 % and the
    // additional 31 %), FV 8 (FV 6 kept in dollars, its bolívar block too). What follows the tax
    // line moves down, and a sheet with a detail area keeps its length: FV 9, the same lines at
    // one rate, takes as much height.
    void una_linea_por_tasa() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        articulo("C1", "Café molido", "Inventario", 6.2);
        articulo("M1", "Margarina", "Inventario", 2.4);
        articulo("W1", "Whisky", "Inventario", 20);
        const auto documento = [](int numero, double subtotal, double tiva, double factor, const char* partes) {
            Venta v;
            v.numero = numero;
            v.emision = v.vence = QDate(2030, 5, 14);
            v.subtotal = subtotal, v.tiva = tiva, v.total = subtotal + tiva;
            venta(v);
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET factor = ?, %1 WHERE tipo_doc = 'FV' AND numero = ?")
                                    .arg(QLatin1String(partes)),
                                {factor, numero});
        };
        const char* reducida = "piva_red = 8, biva_red = 7.2, tiva_red = 0.576";
        documento(6, 19.6, 2.56, 0, reducida);
        documento(7, 35, 8.2, 0, "piva_red = 8, biva_red = 5, tiva_red = 0.4, piva_adi = 31, biva_adi = 20, tiva_adi = 6.2");
        documento(8, 19.6, 2.56, 10, reducida);
        documento(9, 19.6, 3.14, 0, "piva_red = 0");
        for (int n : {6, 8}) {
            renglon("FV", n, "C1", "Café molido", 2, 6.2, 16);
            renglon("FV", n, "M1", "Margarina", 3, 2.4, 8);
        }
        renglon("FV", 7, "C1", "Café molido", 1, 10, 16);
        renglon("FV", 7, "M1", "Margarina", 1, 5, 8);
        renglon("FV", 7, "W1", "Whisky", 1, 20, 31);
        renglon("FV", 9, "C1", "Café molido", 2, 6.2, 16);
        renglon("FV", 9, "M1", "Margarina", 3, 2.4, 16);
        conexion().ejecutar("UPDATE renventa SET tipo_iva = 'B' WHERE porc_iva = 8");
        conexion().ejecutar("UPDATE renventa SET tipo_iva = 'C' WHERE porc_iva = 31");

        struct Caso { const char* palabra; const char* numero; int columna; int fila; const char* texto; };
        const Caso casos[] = {
            {"estandar", "6", 4, 30, "BASE IMPONIBLE:"},
            {"estandar", "6", 7, 30, "19,60"},
            {"estandar", "6", 4, 31, "IVA 16 % SOBRE B/IMP:"},
            {"estandar", "6", 6, 31, "12,40"},
            {"estandar", "6", 7, 31, "1,98"},
            {"estandar", "6", 4, 32, "IVA 8 % SOBRE B/IMP:"},
            {"estandar", "6", 6, 32, "7,20"},
            {"estandar", "6", 7, 32, ",58"},
            {"estandar", "6", 4, 33, "MONTO TOTAL A PAGAR:"},
            {"estandar", "6", 7, 33, "22,16"},
            {"estandar", "6", 7, 34, "."},
            {"estandar", "7", 4, 32, "IVA 16 % SOBRE B/IMP:"},
            {"estandar", "7", 6, 32, "10,00"},
            {"estandar", "7", 7, 32, "1,60"},
            {"estandar", "7", 4, 33, "IVA 31 % SOBRE B/IMP:"},
            {"estandar", "7", 6, 33, "20,00"},
            {"estandar", "7", 7, 33, "6,20"},
            {"estandar", "7", 4, 34, "IVA 8 % SOBRE B/IMP:"},
            {"estandar", "7", 6, 34, "5,00"},
            {"estandar", "7", 7, 34, ",40"},
            {"estandar", "7", 7, 35, "43,20"},
            {"estandar", "9", 4, 31, "IVA 16 % SOBRE B/IMP:"},
            {"estandar", "9", 6, 31, "19,60"},
            {"estandar", "9", 7, 31, "3,14"},
            {"estandar", "9", 4, 32, "MONTO TOTAL A PAGAR:"},
            {"cajas", "6", 11, 45, "16,00%"},
            {"cajas", "6", 12, 45, "IVA:"},
            {"cajas", "6", 13, 45, "1,98"},
            {"cajas", "6", 11, 46, "8,00%"},
            {"cajas", "6", 12, 46, "IVA:"},
            {"cajas", "6", 13, 46, ",58"},
            {"cajas", "6", 9, 47, "Base Imponible:"},
            {"cajas", "6", 13, 47, "22,16"},
            {"cajas", "6", 2, 48, "SON: VEINTIDOS CON 16/100"},
            {"bs_usd", "6", 7, 55, "IVA 16,00% Bs."},
            {"bs_usd", "6", 9, 55, "1,98"},
            {"bs_usd", "6", 7, 56, "IVA 8,00% Bs."},
            {"bs_usd", "6", 9, 56, ",58"},
            {"bs_usd", "6", 9, 57, "22,16"},
            {"bs_usd", "8", 7, 56, "IVA 16,00% USD."},
            {"bs_usd", "8", 7, 57, "IVA 8,00% USD."},
            {"bs_usd", "8", 2, 39, "Base Imponible Bs."},
            {"bs_usd", "8", 5, 39, "196,00"},
            {"bs_usd", "8", 2, 40, "IVA 16,00%"},
            {"bs_usd", "8", 5, 40, "19,84"},
            {"bs_usd", "8", 2, 41, "IVA 8,00%"},
            {"bs_usd", "8", 5, 41, "5,76"},
            {"bs_usd", "8", 2, 42, "Total Bs."},
            {"bs_usd", "8", 5, 42, "221,60"},
            {"tasa_bcv", "6", 7, 26, "IVA 16,00%"},
            {"tasa_bcv", "6", 8, 26, "1,98"},
            {"tasa_bcv", "6", 7, 27, "IVA 8,00%"},
            {"tasa_bcv", "6", 8, 27, ",58"},
            {"tasa_bcv", "6", 7, 28, "IGFT 3%"},
            {"tasa_bcv", "6", 8, 29, "22,16"},
            {"igtf_leyenda", "6", 9, 48, "IVA 16,00%"},
            {"igtf_leyenda", "6", 10, 48, "1,98"},
            {"igtf_leyenda", "6", 9, 49, "IVA 8,00%"},
            {"igtf_leyenda", "6", 10, 49, ",58"},
            {"igtf_leyenda", "6", 10, 51, "22,16"},
            {"igtf_leyenda", "8", 2, 36, "IVA 16,00%"},
            {"igtf_leyenda", "8", 5, 36, "19,84"},
            {"igtf_leyenda", "8", 2, 37, "IVA 8,00%"},
            {"igtf_leyenda", "8", 5, 37, "5,76"},
            {"igtf_leyenda", "8", 2, 38, "3% IGTF BS."},
            {"igtf_leyenda", "8", 9, 50, "IVA 8,00%"},
            {"igtf_orden", "6", 8, 47, "IVA 16,00%"},
            {"igtf_orden", "6", 10, 47, "1,98"},
            {"igtf_orden", "6", 8, 48, "IVA 8,00%"},
            {"igtf_orden", "6", 10, 48, ",58"},
            {"igtf_orden", "6", 8, 49, "3% IGTF BS."},
            {"igtf_orden", "6", 10, 50, "22,16"},
            {"percepcion_igtf", "6", 7, 29, "IVA 16,00% Bs.:"},
            {"percepcion_igtf", "6", 9, 29, "1,98"},
            {"percepcion_igtf", "6", 7, 30, "IVA 8,00% Bs.:"},
            {"percepcion_igtf", "6", 9, 30, ",58"},
            {"percepcion_igtf", "6", 7, 31, "TOTAL FACTURA Bs.:"},
            {"percepcion_igtf", "6", 9, 34, "22,16"},
            {"envio_cheque", "6", 7, 46, "IVA 16,00% SOBRE B/IMP:"},
            {"envio_cheque", "6", 9, 46, "1,98"},
            {"envio_cheque", "6", 7, 47, "IVA 8,00% SOBRE B/IMP:"},
            {"envio_cheque", "6", 9, 47, ",58"},
            {"envio_cheque", "6", 8, 48, "Total:"},
            {"envio_cheque", "6", 9, 48, "22,16"},
            {"sencilla_arial", "6", 9, 48, "IVA 16,00%"},
            {"sencilla_arial", "6", 10, 48, "1,98"},
            {"sencilla_arial", "6", 9, 49, "IVA 8,00%"},
            {"sencilla_arial", "6", 10, 49, ",58"},
            {"sencilla_arial", "6", 10, 50, "22,16"},
            {"sencilla_arial", "6", 1, 50, "Cuenta 0102"},
            {"comentarios", "6", 7, 26, "IVA 16 %:"},
            {"comentarios", "6", 8, 26, "1,98"},
            {"comentarios", "6", 7, 27, "IVA 8 %:"},
            {"comentarios", "6", 8, 27, ",58"},
            {"comentarios", "6", 7, 28, "TOTAL A PAGAR:"},
            {"comentarios", "6", 8, 28, "22,16"},
            {"cuentas_arial", "6", 10, 46, "IVA 16,00%"},
            {"cuentas_arial", "6", 11, 46, "1,98"},
            {"cuentas_arial", "6", 10, 47, "IVA 8,00%"},
            {"cuentas_arial", "6", 11, 47, ",58"},
            {"cuentas_arial", "6", 11, 48, "22,16"},
            {"original_notas", "6", 9, 37, "IVA 16,00%"},
            {"original_notas", "6", 10, 37, "1,98"},
            {"original_notas", "6", 9, 38, "IVA 8,00%"},
            {"original_notas", "6", 10, 38, ",58"},
            {"original_notas", "6", 10, 39, "22,16"},
            {"vendedor", "6", 9, 45, "IVA 16,00%:"},
            {"vendedor", "6", 10, 45, "1,98"},
            {"vendedor", "6", 9, 46, "IVA 8,00%:"},
            {"vendedor", "6", 10, 46, ",58"},
            {"vendedor", "6", 6, 47, "Base Imponible:"},
            {"vendedor", "6", 7, 47, "19,60"},
            {"vendedor", "6", 10, 47, "22,16"},
            {"mayusculas", "6", 3, 36, "IVA 16,00%"},
            {"mayusculas", "6", 5, 36, "12,40"},
            {"mayusculas", "6", 6, 36, "1,98"},
            {"mayusculas", "6", 3, 37, "IVA 8,00%"},
            {"mayusculas", "6", 5, 37, "7,20"},
            {"mayusculas", "6", 6, 37, ",58"},
            {"mayusculas", "6", 3, 38, "REBAJA DE IVA (0%) DECRETO 3085:"},
            {"mayusculas", "6", 6, 38, ",00"},
            {"mayusculas", "6", 6, 39, "22,16"},
            {"domicilio_times", "6", 57, 26, "IVA"},
            {"domicilio_times", "6", 60, 26, "16 % SOBRE B/IMP:"},
            {"domicilio_times", "6", 75, 26, "1,98"},
            {"domicilio_times", "6", 57, 27, "IVA"},
            {"domicilio_times", "6", 60, 27, "8 % SOBRE B/IMP:"},
            {"domicilio_times", "6", 75, 27, ",58"},
            {"domicilio_times", "6", 57, 28, "MONTO TOTAL A PAGAR:"},
            {"domicilio_times", "6", 75, 28, "22,16"},
            {"domicilio_notas", "6", 53, 26, "IVA 16 % SOBRE B/IMP:"},
            {"domicilio_notas", "6", 73, 26, "1,98"},
            {"domicilio_notas", "6", 53, 27, "IVA 8 % SOBRE B/IMP:"},
            {"domicilio_notas", "6", 73, 27, ",58"},
            {"domicilio_notas", "6", 47, 28, "REBAJA DE IVA (0 %) DECRETO 3085:"},
            {"domicilio_notas", "6", 73, 29, "22,16"},
            {"domicilio_ajustes", "6", 50, 28, "IVA 16,00% SOBRE B/IMP:"},
            {"domicilio_ajustes", "6", 73, 28, "1,98"},
            {"domicilio_ajustes", "6", 50, 29, "IVA 8,00% SOBRE B/IMP:"},
            {"domicilio_ajustes", "6", 73, 29, ",58"},
            {"domicilio_ajustes", "6", 73, 31, "22,16"},
            {"zonas", "6", 8, 45, "IVA 16,00%"},
            {"zonas", "6", 11, 45, "1,98"},
            {"zonas", "6", 8, 46, "IVA 8,00%"},
            {"zonas", "6", 11, 46, ",58"},
            {"zonas", "6", 8, 47, "REBAJA DE IVA (0 %) DECRETO 3085:"},
            {"zonas", "6", 11, 48, "22,16"},
            {"zonas", "8", 2, 39, "IVA 16,00%"},
            {"zonas", "8", 5, 39, "19,84"},
            {"zonas", "8", 2, 40, "IVA 8,00%"},
            {"zonas", "8", 5, 40, "5,76"},
            {"zonas", "8", 5, 41, "221,60"},
            {"clinica", "6", 9, 50, "IVA 16,00%"},
            {"clinica", "6", 10, 50, "1,98"},
            {"clinica", "6", 9, 51, "IVA 8,00%"},
            {"clinica", "6", 10, 51, "0,58"},
            {"clinica", "6", 10, 52, "22,16"},
            {"pacientes", "6", 9, 45, "IVA 16,00%"},
            {"pacientes", "6", 10, 45, "1,98"},
            {"pacientes", "6", 9, 46, "IVA 8,00%"},
            {"pacientes", "6", 10, 46, ",58"},
            {"pacientes", "6", 10, 47, "22,16"},
        };
        // The height of a sheet and, on a sheet with a detail area, the same for FV 9.
        const auto alto = [](const Hoja& h) {
            double a = 0;
            for (int f = 1; f <= h.filas(); ++f) a += h.alto_fila(f);
            return a;
        };
        Hoja h, una;
        QString anterior;
        for (const Caso& c : casos) {
            const QString clave = QString::fromUtf8(c.palabra) + QLatin1Char(' ') + c.numero;
            if (clave != anterior) {
                const DisenoFactura& d = diseno_factura(c.palabra);
                QCOMPARE(d.palabra, QString::fromUtf8(c.palabra));
                llenar_factura(h, d, leer_documento_factura("FV", c.numero), mostrar_factura(h, d, valores_diseno_factura("FV")));
                if (d.ajuste != AjusteDetalle::Crece && QLatin1String(c.numero) == QLatin1String("6")) {
                    llenar_factura(una, d, leer_documento_factura("FV", "9"), mostrar_factura(una, d, valores_diseno_factura("FV")));
                    QVERIFY2(std::fabs(alto(h) - alto(una)) < 2.5,
                             qPrintable(clave + QStringLiteral(": %1 against %2 points").arg(alto(h)).arg(alto(una))));
                }
                anterior = clave;
            }
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto),
                     qPrintable(clave + QStringLiteral(" (%1, %2): ").arg(c.columna).arg(c.fila) + h.texto(c.columna, c.fila)));
        }
        // Each rate's values as the document gives them to every sheet.
        const DocumentoFactura d = leer_documento_factura("FV", "7");
        QCOMPARE(int(d.tasas.size()), 3);
        QCOMPARE(leer_documento_factura("FV", "9").tasas.size(), size_t(0));
    }

    // A document at 9 % without a reduced rate, kept in dollars: the sheets with the decree rule
    // label its IVA 12 %, beside the IVA at 12 % of the base, and so label the bolívar block's IVA,
    // whose amount stays the bolívar base at 9 %; the Bs./USD sheet labels both with the rate.
    void decreto_en_la_tasa_de_iva() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        cliente("V", "12345678", "María Gómez", "C001");
        articulo("A1", "Tornillo", "Inventario", 50);
        Venta v;
        v.numero = 10;
        v.emision = v.vence = QDate(2030, 5, 14);
        v.subtotal = 100, v.tiva = 9, v.total = 109, v.piva = 9;
        venta(v);
        conexion().ejecutar("UPDATE encventa SET factor = 36.5 WHERE tipo_doc = 'FV' AND numero = 10");
        renglon("FV", 10, "A1", "Tornillo", 2, 50, 9);
        struct Caso { const char* palabra; int columna; int fila; const char* texto; };
        const Caso casos[] = {
            {"igtf_leyenda", 9, 48, "IVA 12,00%"}, {"igtf_leyenda", 10, 48, "12,00"}, {"igtf_leyenda", 10, 50, "109,00"},
            {"igtf_leyenda", 2, 36, "IVA 12,00%"}, {"igtf_leyenda", 5, 36, "328,50"},
            {"igtf_orden", 8, 47, "IVA 12,00%"},   {"igtf_orden", 10, 47, "12,00"},   {"igtf_orden", 10, 49, "109,00"},
            {"igtf_orden", 2, 31, "IVA 12,00%"},   {"igtf_orden", 5, 31, "328,50"},
            {"zonas", 2, 39, "IVA 12,00%"},        {"zonas", 5, 39, "328,50"},
            {"bs_usd", 2, 40, "IVA 9,00%"},        {"bs_usd", 5, 40, "328,50"},
        };
        Hoja h;
        QString anterior;
        for (const Caso& c : casos) {
            if (anterior != QLatin1String(c.palabra)) {
                const DisenoFactura& d = diseno_factura(c.palabra);
                QCOMPARE(d.palabra, QString::fromUtf8(c.palabra));
                llenar_factura(h, d, leer_documento_factura("FV", "10"), mostrar_factura(h, d, valores_diseno_factura("FV")));
                anterior = QString::fromUtf8(c.palabra);
            }
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto),
                     qPrintable(anterior + QStringLiteral(" (%1, %2): ").arg(c.columna).arg(c.fila) + h.texto(c.columna, c.fila)));
        }
    }

    // What the sheets draw beside the texts: the rules of the lines and of the clinic's subtotals,
    // the affected document's total as each sheet converts it, the unit of a line without its own.
    void reglas_afectados_y_unidades() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        conexion().ejecutar("INSERT INTO unidad (uni_id, uni_des) VALUES (7, 'CAJA')");
        conexion().ejecutar("UPDATE articulos SET cod_uni = 7 WHERE codigo = 'A1'");
        // FV 200 kept in dollars (factor 2) and the credit note NC 6 on it.
        Venta v;
        v.numero = 200;
        v.emision = v.vence = QDate(2030, 5, 14);
        v.subtotal = 100, v.tiva = 16, v.total = 116;
        venta(v);
        conexion().ejecutar("UPDATE encventa SET factor = 2 WHERE tipo_doc = 'FV' AND numero = 200");
        renglon("FV", 200, "A1", "Tornillo", 2, 50, 16);
        Venta n;
        n.tipo = "NC";
        n.numero = 6;
        n.emision = n.vence = QDate(2030, 5, 20);
        n.subtotal = 50, n.tiva = 8, n.total = 58;
        venta(n);
        conexion().ejecutar("UPDATE encventa SET tipo_doca = 'FV', numeroa = 200 WHERE tipo_doc = 'NC' AND numero = 6");
        renglon("NC", 6, "A1", "Tornillo", 1, 50, 16);

        Hoja h;
        auto llenar = [&h](const char* palabra, const char* tipo, const char* numero) {
            const DisenoFactura& d = diseno_factura(palabra);
            llenar_factura(h, d, leer_documento_factura(tipo, numero), mostrar_factura(h, d, valores_diseno_factura(tipo)));
        };
        const QColor luz(227, 227, 227);
        auto regla = [](const Borde& b) { return b.estilo; };

        // The affected invoice's total: as stored, divided by its factor, multiplied by it.
        llenar("percepcion_igtf", "NC", "6");
        QCOMPARE(h.texto(3, 20), QStringLiteral("116,00"));
        llenar("envio_cheque", "NC", "6");
        QCOMPARE(h.texto(3, 20), QStringLiteral("58,00"));
        llenar("cajas", "NC", "6");
        QCOMPARE(h.texto(3, 24), QStringLiteral("232,00"));
        llenar("pacientes", "NC", "6");
        QCOMPARE(h.texto(2, 26), QStringLiteral("Total Bs.:"));
        QCOMPARE(h.texto(3, 26), QStringLiteral("58,00"));

        // The rules of each line: sides over columns 2 to 10 and bottom over 2 to 9 on the
        // bank-account sheet; dotted over 2 to 9 on three others; none on a row without a line.
        llenar("cuentas_arial", "FV", "123");
        QCOMPARE(regla(h.estilo(2, 17).izquierda), EstiloBorde::Fino);
        QCOMPARE(h.estilo(10, 18).derecha.color, luz);
        QCOMPARE(regla(h.estilo(9, 17).abajo), EstiloBorde::Fino);
        QCOMPARE(regla(h.estilo(10, 17).abajo), EstiloBorde::Ninguno);
        QCOMPARE(regla(h.estilo(5, 19).izquierda), EstiloBorde::Ninguno);
        for (const char* palabra : {"pacientes", "igtf_leyenda", "igtf_orden"}) {
            llenar(palabra, "FV", "124");
            const int fila = diseno_factura(palabra).detalle_desde;
            QVERIFY2(regla(h.estilo(5, fila).izquierda) == EstiloBorde::Puntos, palabra);
            QVERIFY2(regla(h.estilo(9, fila).abajo) == EstiloBorde::Puntos, palabra);
            QVERIFY2(regla(h.estilo(5, fila + 1).izquierda) == EstiloBorde::Ninguno, palabra);
        }
        QCOMPARE(h.texto(2, 32), QStringLiteral("3% IGTF Bs."));  // the bolívar block of igtf_orden
        // The clinic: a rule above each group's subtotal only.
        llenar("clinica", "FV", "123");
        QCOMPARE(h.texto(3, 16), QStringLiteral("SUB TOTAL "));
        QCOMPARE(regla(h.estilo(7, 16).arriba), EstiloBorde::Fino);
        QCOMPARE(regla(h.estilo(10, 16).arriba), EstiloBorde::Fino);
        QCOMPARE(regla(h.estilo(7, 15).arriba), EstiloBorde::Ninguno);

        // A line without a unit of its own prints its article's unit; an article without one, nothing.
        llenar("unidades_recibi", "FV", "123");
        QCOMPARE(h.texto(5, 15), QStringLiteral("CAJA"));
        QCOMPARE(h.texto(5, 16), QString());
        llenar("percepcion_igtf", "FV", "123");
        QCOMPARE(h.texto(6, 14), QStringLiteral("CAJA"));
        llenar("zonas", "FV", "123");
        QCOMPARE(h.texto(7, 14), QStringLiteral("CAJA"));
        // The units, batches and footer sheet prints the unit of the line's article, whatever the line's own.
        conexion().ejecutar("INSERT INTO unidad (uni_id, uni_des) VALUES (8, 'BULTO')");
        conexion().ejecutar("UPDATE renventa SET cod_uni = 8 WHERE tipo_doc = 'FV' AND numero = 123");
        llenar("zonas", "FV", "123");
        QCOMPARE(h.texto(7, 14), QStringLiteral("CAJA"));
        QCOMPARE(h.texto(7, 15), QString());

        // The standard sheet's quantities: number cells, plain, or with 2 decimals when sales take decimals.
        llenar("estandar", "FV", "123");
        QCOMPARE(h.texto(5, 23), QStringLiteral("2"));
        QCOMPARE(h.tipo(5, 23), TipoCelda::Numero);
        QCOMPARE(h.numero(5, 23), 2.0);
        QCOMPARE(h.estilo(5, 23).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.tipo(6, 23), TipoCelda::Texto);
        empresa().empresa_pev2 = 1;
        llenar("estandar", "FV", "123");
        QCOMPARE(h.texto(5, 23), QStringLiteral("2,00"));
        QCOMPARE(h.tipo(5, 23), TipoCelda::Numero);
        QCOMPARE(h.texto(5, 24), QStringLiteral("1,00"));
        empresa().empresa_pev2 = 0;

        // The clinic and the plain Arial sheets: the lines' figures and the totals are number cells,
        // of two decimals on the clinic's sheet, in the company's amount mask on the plain Arial one
        // (no zero before the decimal comma) but for its discount, a number of two decimals.
        struct Cifra { const char* palabra; int columna; int fila; const char* texto; double numero; };
        const Cifra cifras[] = {
            {"clinica", 8, 14, "2,00", 2},           {"clinica", 9, 14, "50,00", 50},         {"clinica", 10, 14, "116,00", 116},
            {"clinica", 10, 15, "0,50", 0.5},        {"clinica", 10, 16, "116,50", 116.5},    {"clinica", 10, 46, "101,00", 101},
            {"clinica", 10, 47, "-10,50", -10.5},    {"clinica", 10, 50, "14,40", 14.4},      {"clinica", 10, 51, "104,90", 104.9},
            {"sencilla_arial", 8, 17, "2,00", 2},    {"sencilla_arial", 9, 17, "50,00", 50},  {"sencilla_arial", 10, 17, "100,00", 100},
            {"sencilla_arial", 10, 45, "10,50", 10.5}, {"sencilla_arial", 10, 47, "90,00", 90}, {"sencilla_arial", 10, 49, "104,90", 104.9},
            {"sencilla_arial", 9, 18, ",50", 0.5},   {"sencilla_arial", 10, 46, ",50", 0.5},
        };
        QString llena;
        for (const Cifra& c : cifras) {
            if (llena != QLatin1String(c.palabra)) llenar(c.palabra, "FV", "123"), llena = QString::fromUtf8(c.palabra);
            const QString donde = llena + QStringLiteral(" (%1, %2)").arg(c.columna).arg(c.fila);
            QVERIFY2(h.tipo(c.columna, c.fila) == TipoCelda::Numero, qPrintable(donde));
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto), qPrintable(donde + QStringLiteral(": ") + h.texto(c.columna, c.fila)));
            QCOMPARE(h.numero(c.columna, c.fila), c.numero);
        }
        // a company of three decimals: its mask, the discount's two decimals kept
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        llenar("sencilla_arial", "FV", "123");
        for (const auto& [columna, fila, texto] : {std::tuple{10, 17, "100,000"}, std::tuple{8, 17, "2,000"}, std::tuple{10, 49, "104,900"},
                                                   std::tuple{10, 45, "10,50"}})
            QVERIFY2(h.texto(columna, fila) == QString::fromUtf8(texto), qPrintable(h.texto(columna, fila)));
        empresa().formato_numero = mascara;
        // The clinic's payment terms in the design's face; its IVA label before the document's.
        llenar("clinica", "FV", "123");
        QCOMPARE(h.texto(10, 9), QStringLiteral("Crédito"));
        QCOMPARE(h.estilo(10, 9).fuente, QStringLiteral("Franklin Gothic Medium"));
        QVERIFY(h.estilo(10, 9).negrita && h.estilo(10, 10).negrita);
        QCOMPARE(h.texto(9, 50), QStringLiteral("IVA 16,00%"));
        QCOMPARE(h.texto(1, 51), QStringLiteral("Cuenta 0102"));
        QCOMPARE(h.estilo(1, 51).tamano, 8.25);
        mostrar_factura(h, diseno_factura("clinica"));
        QCOMPARE(h.texto(9, 50), QStringLiteral("IVA     12% "));
        // The plain Arial and the bank-account sheets: the client's name (over rows 8 and 9) and the
        // address (over rows 10 to 12) give the first row of their span the height their text needs
        // in its width; the other rows keep the design's.
        conexion().ejecutar("UPDATE encventa SET direccion = 'Av. 5' WHERE tipo_doc = 'FV' AND numero = 123");
        QHash<QString, std::pair<double, double>> cortos;
        // (the name's span of the IGTF legend sheet is wide: the long name takes two lines there)
        const std::pair<const char*, double> ajustadas[] = {{"sencilla_arial", 2}, {"cuentas_arial", 2}, {"igtf_leyenda", 1.5}, {"igtf_orden", 2}};
        for (const auto& [palabra, veces] : ajustadas) {
            llenar(palabra, "FV", "123");
            cortos.insert(palabra, {h.alto_fila(8), h.alto_fila(10)});
            QVERIFY2(h.alto_fila(8) > 0 && h.alto_fila(8) < 20 && h.alto_fila(10) > 0 && h.alto_fila(10) < 20, palabra);
        }
        conexion().ejecutar("UPDATE clientes SET razonsocial = ? WHERE codigo = '12345678'",
                            {QStringLiteral("Distribuidora de Repuestos y Accesorios para Vehículos Livianos y Pesados del Centro, C.A.")});
        conexion().ejecutar("UPDATE encventa SET direccion = ? WHERE tipo_doc = 'FV' AND numero = 123",
                            {QStringLiteral("Zona Industrial Los Guayos, Calle 4 con Avenida Principal, Galpón 12, "
                                            "frente a la estación de servicio, Valencia, Estado Carabobo")});
        for (const auto& [palabra, veces] : ajustadas) {
            llenar(palabra, "FV", "123");
            const auto [nombre, direccion] = cortos.value(palabra);
            QVERIFY2(h.alto_fila(8) > veces * nombre, qPrintable(QStringLiteral("%1 %2").arg(palabra).arg(h.alto_fila(8))));
            QVERIFY2(h.alto_fila(10) > 2 * direccion, qPrintable(QStringLiteral("%1 %2").arg(palabra).arg(h.alto_fila(10))));
            QCOMPARE(h.alto_fila(9), 10.5);
            QCOMPARE(h.alto_fila(11), 10.5);
            QCOMPARE(h.alto_fila(12), 10.5);
        }
        // The Bs. and USD sheet wraps the long address within its two rows, which keep the design's height.
        llenar("bs_usd", "FV", "123");
        QVERIFY(h.estilo(3, 9).ajustar);
        QCOMPARE(h.alto_fila(9), 10.5);
        QCOMPARE(h.alto_fila(10), 10.5);
        // The boxes sheet's title by the type's first letter; a note's title in column 10.
        // A debit note's title keeps the cell's own font unless a delivery-note or credit-note title
        // gave it the condensed one.
        struct Titulo { const char* tipo; bool credito; bool debito; const char* columna10; const char* columna11; const char* fuente; };
        const Titulo titulos[] = {{"FA", false, false, "", "FACTURA: 000007", ""},
                                  {"PD", false, false, "", "PEDIDO: 000007", ""},
                                  {"NE", false, false, "NOTA DE ENTREGA: 000007", "", "Sans Serif Condensed"},
                                  {"NC", true, false, "NOTA DE CRÉDITO: 000007", "", "Sans Serif Condensed"},
                                  {"DB", false, true, "NOTA DE DÉBITO: 000007", "", "Arial"},
                                  {"ND", false, true, "NOTA DE DÉBITO: 000007", "", "Sans Serif Condensed"},
                                  {"CX", false, false, "", "000007", ""}};
        for (const Titulo& t : titulos) {
            DocumentoFactura doc = documento_en_memoria(1);
            doc.cabecera.insert("tipo_doc", t.tipo);
            doc.cabecera.insert("nota_credito", t.credito);
            doc.cabecera.insert("nota_debito", t.debito);
            const DisenoFactura& cajas = diseno_factura("cajas");
            llenar_factura(h, cajas, doc, mostrar_factura(h, cajas));
            QVERIFY2(h.texto(10, 5) == QString::fromUtf8(t.columna10), t.tipo);
            QVERIFY2(h.texto(11, 5) == QString::fromUtf8(t.columna11), t.tipo);
            if (*t.fuente) {
                QVERIFY2(h.estilo(10, 5).fuente == QString::fromUtf8(t.fuente), qPrintable(h.estilo(10, 5).fuente));
                QVERIFY2(h.estilo(10, 5).negrita && h.estilo(10, 5).tamano == 13, t.tipo);
            }
        }
        // The boxes sheet's title row: its design height, 15 with a document.
        mostrar_factura(h, diseno_factura("cajas"));
        QCOMPARE(h.alto_fila(5), 11.16);
        llenar("cajas", "FV", "123");
        QCOMPARE(h.alto_fila(5), 15.0);

        // The seller line: the seller's given names, all of them.
        conexion().ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (51, 'Juan Carlos', 'Pérez')");
        conexion().ejecutar("UPDATE encventa SET vendedor = 51 WHERE tipo_doc = 'FV' AND numero = 123");
        llenar("vendedor", "FV", "123");
        QCOMPARE(h.texto(7, 12), QStringLiteral("Vendedor: Juan Carlos"));
        llenar("envio_cheque", "FV", "123");
        QCOMPARE(h.texto(7, 11), QStringLiteral("Vendedor: Juan Carlos"));
    }

    // The sheet with fiscal-address labels: the title of each kind of document, the spans that
    // follow the trimmed texts, the wrapped description within its row and the closing dot.
    void hoja_domicilio_notas() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        Venta n;
        n.tipo = "ND";
        n.numero = 8;
        n.emision = n.vence = QDate(2030, 5, 21);
        n.subtotal = 10, n.tiva = 1.6, n.total = 11.6;
        n.comentarios = "  Flete  ";
        venta(n);
        const QString larga = QStringLiteral("Tornillo autorroscante de acero inoxidable con cabeza hexagonal y arandela, "
                                             "caja de cien unidades");
        renglon("ND", 8, "A1", larga, 1, 10, 16);
        conexion().ejecutar("UPDATE clientes SET razonsocial = ' María Gómez ' WHERE codigo = '12345678'");

        struct Caso { const char* tipo; const char* numero; int columna; int fila; const char* texto; int columnas; bool negrita; };
        const Caso casos[] = {
            {"FV", "123", 62, 8, "Nro. Factura:", 13, true},
            {"FV", "123", 76, 8, "000123", 8, false},
            {"FV", "123", 60, 13, "CRÉDITO", 8, false},
            {"FV", "123", 28, 11, " María Gómez ", 11, false},
            {"FV", "123", 17, 12, "Calle 1, Maracay", 16, false},
            {"FV", "123", 7, 14, "Entrega en tienda", 17, false},
            {"FV", "123", 1, 16, "2,00", 6, false},
            {"FV", "123", 53, 26, "IVA 16 % SOBRE B/IMP:", 14, true},
            {"FV", "123", 1, 32, ".", 1, false},
            {"NC", "5", 62, 8, "Nota de Crédito:", 13, true},
            {"NC", "5", 60, 13, "CONTADO", 8, false},
            {"NC", "5", 7, 14, "", 1, false},
            {"ND", "8", 62, 8, "Nota de Débito:", 13, true},
            {"ND", "8", 60, 13, "CONTADO", 8, false},
            {"ND", "8", 7, 14, "  Flete  ", 5, false},
            {"ND", "8", 73, 16, "10,00", 11, false},
            {"ND", "8", 1, 32, ".", 1, false},
        };
        const DisenoFactura& d = diseno_factura("domicilio_notas");
        Hoja h;
        // The labels alone, before the fill: the IVA label that the fill replaces, and the dot.
        mostrar_factura(h, d);
        QCOMPARE(h.texto(53, 26), QStringLiteral("IVA"));
        QCOMPARE(h.union_en(53, 26)->columna2, 55);
        QCOMPARE(h.texto(1, 32), QStringLiteral("."));
        QString anterior;
        for (const Caso& c : casos) {
            const QString clave = QString::fromUtf8(c.tipo) + c.numero;
            if (clave != anterior) {
                llenar_factura(h, d, leer_documento_factura(c.tipo, c.numero), mostrar_factura(h, d, valores_diseno_factura(c.tipo)));
                anterior = clave;
            }
            const QString donde = clave + QStringLiteral(" (%1, %2)").arg(c.columna).arg(c.fila);
            QVERIFY2(h.texto(c.columna, c.fila) == QString::fromUtf8(c.texto), qPrintable(donde + ": " + h.texto(c.columna, c.fila)));
            QVERIFY2(!*c.texto || h.tipo(c.columna, c.fila) == TipoCelda::Texto, qPrintable(donde));
            const Rango* u = h.union_en(c.columna, c.fila);
            const int columnas = u ? u->columna2 - u->columna1 + 1 : 1;
            QVERIFY2(columnas == c.columnas, qPrintable(donde + QStringLiteral(": span %1").arg(columnas)));
            QVERIFY2(!u || (u->columna1 == c.columna && u->fila1 == c.fila && u->fila2 == c.fila), qPrintable(donde));
            QVERIFY2(h.estilo(c.columna, c.fila).negrita == c.negrita, qPrintable(donde));
        }
        // The long description of the debit note wraps inside its row, which keeps its height.
        QCOMPARE(h.texto(23, 16), larga);
        QVERIFY(h.estilo(23, 16).ajustar);
        QCOMPARE(h.union_en(23, 16)->columna2, 52);
        QCOMPARE(h.alto_fila(16), h.alto_fila(17));
        QVERIFY(h.alto_necesario_fila(16) > h.alto_fila(16));
        QVERIFY(!h.estilo(1, 16).ajustar);
    }

    // A double-click on the boxes sheet tells the height of the clicked row.
    void alto_de_fila_en_cajas() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        conexion().ejecutar("UPDATE empresa SET cajas = 1");  // the company works with boxes
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        FrmFactSp f;
        auto* vista = f.findChild<QTableView*>("fpCajas");
        QVERIFY(vista);
        guion().esperar_mensaje("14,70");
        emit vista->doubleClicked(vista->model()->index(16, 3));
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);  // a plain box
        guion().verificar();
    }

    // A document that is not there stops the load with the warning box; the form stays open with
    // the sheet's labels, the number's label following the type's fiscal flag.
    void documento_inexistente() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "999";
        const std::pair<int, const char*> casos[] = {{-1, "DOCUMENTO NO.:"}, {0, "NOTA DE ENTREGA:"}};
        for (const auto& [fiscal, etiqueta] : casos) {
            conexion().ejecutar("UPDATE tipo_doc SET td_fiscal = ? WHERE td_tipo = 'FV'", {fiscal});
            guion().esperar_mensaje("No se encontró el documento FV 999");
            FrmFactSp f;
            guion().verificar();
            QCOMPARE(f.eleccion().palabra, QStringLiteral("estandar"));
            QCOMPARE(f.hoja().texto(1, 9), QStringLiteral("FECHA EMISIÓN:"));
            QCOMPARE(f.hoja().texto(5, 9), QString::fromUtf8(etiqueta));
            QVERIFY(f.hoja().estilo(5, 9).negrita);
        }
    }

    // A saved height of row 1 that is no number stops the load with the warning: the sheet keeps
    // its design and is not filled. A regional number sets the height and the sheet is filled.
    void alto_guardado_de_la_fila_1() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        struct Caso { const char* palabra; const char* clave; int columna; int fila; int columna_dato; int fila_dato; const char* dato; };
        const Caso casos[] = {{"bs_usd", "RowBP", 7, 16, 9, 17, "100,00"}, {"igtf_leyenda", "Col1", 2, 14, 8, 12, "Crédito"}};
        for (const Caso& c : casos) {
            guardar_ajuste("Corvina", "Factura", "Diseno", c.palabra);
            guardar_ajuste("Melquin", "RepFact", c.clave, "doce");
            {
                guion().esperar_mensaje(QStringLiteral("no es un número: \"doce\""));
                FrmFactSp f;
                guion().verificar();
                QCOMPARE(f.eleccion().palabra, QString::fromUtf8(c.palabra));
                QCOMPARE(f.hoja().texto(c.columna, c.fila), QStringLiteral("Cant."));
                QCOMPARE(f.hoja().texto(c.columna_dato, c.fila_dato), QString());
            }
            guardar_ajuste("Melquin", "RepFact", c.clave, "30,5");
            {
                FrmFactSp f;
                QCOMPARE(f.hoja().alto_fila(1), 30.5);
                QCOMPARE(f.hoja().texto(c.columna_dato, c.fila_dato), QString::fromUtf8(c.dato));
            }
            borrar_ajuste("Melquin", "RepFact", c.clave);
        }
        borrar_ajuste("Corvina", "Factura", "Diseno");
    }

    // What a sheet leaves in the shared running totals: the stored total and IVA, as absolute
    // values on the seller sheets, the IVA at the decree's rule where the sheet prints it, and on
    // the upper-case sheet also the exempt amount and the discount negated. The line rows of the
    // seller sheets are 11.5 high and the rows after them keep the design's; on the boxes sheet
    // the rows after the lines are 11.5 too.
    void totales_y_renglones_de_la_hoja() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        conexion().ejecutar("UPDATE encventa SET total = -104.9, tiva = -14.4 WHERE tipo_doc = 'FV' AND numero = 123");
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        struct Caso { const char* palabra; double total; double iva; };
        // (the IVA at the decree's rule: 16 % of the base of 90, whatever the stored IVA)
        const Caso casos[] = {{"estandar", -104.9, -14.4}, {"vendedor", 104.9, 14.4},   {"envio_cheque", 104.9, 14.4},
                              {"zonas", -104.9, 14.4},     {"igtf_orden", -104.9, 14.4}, {"mayusculas", -104.9, 14.4},
                              {"domicilio_notas", -104.9, 14.4}};
        for (const Caso& c : casos) {
            guardar_ajuste("Corvina", "Factura", "Diseno", c.palabra);
            contexto_menu().total_reporte3 = contexto_menu().total_reporte4 = contexto_menu().total_reporte5 = 0;
            FrmFactSp f;
            QCOMPARE(f.eleccion().palabra, QString::fromUtf8(c.palabra));
            QVERIFY2(contexto_menu().total_reporte == c.total, c.palabra);
            QVERIFY2(contexto_menu().total_reporte3 == c.iva, c.palabra);
            const bool mayusculas = QLatin1String(c.palabra) == QLatin1String("mayusculas");
            QCOMPARE(contexto_menu().total_reporte4, mayusculas ? 0.5 : 0.0);
            QCOMPARE(contexto_menu().total_reporte5, mayusculas ? -10.5 : 0.0);
            if (QLatin1String(c.palabra) == QLatin1String("vendedor") || QLatin1String(c.palabra) == QLatin1String("envio_cheque")) {
                QCOMPARE(f.hoja().alto_fila(14), 11.5);
                QCOMPARE(f.hoja().alto_fila(15), 11.5);
                QCOMPARE(f.hoja().alto_fila(16), 12.47);
            }
        }
        borrar_ajuste("Corvina", "Factura", "Diseno");
        conexion().ejecutar("UPDATE empresa SET cajas = 1");
        FrmFactSp f;
        QCOMPARE(f.eleccion().palabra, QStringLiteral("cajas"));
        for (int fila = 20; fila <= 41; ++fila) QCOMPARE(f.hoja().alto_fila(fila), 11.5);  // after the two lines
    }

    // Row 1's height as the user sets it on screen (the row numbers show on the sheets that keep
    // it) is saved by "Imprimir", the print cancelled too, and the next showing takes it. The
    // standard sheet shows no row numbers.
    void alto_de_la_fila_1_en_pantalla() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        {
            FrmFactSp f;
            QVERIFY(f.fpHoja->verticalHeader()->isHidden());
        }
        const std::pair<const char*, const char*> hojas[] = {{"bs_usd", "RowBP"}, {"envio_cheque", "Col1"}};
        for (const auto& [palabra, clave] : hojas) {
            guardar_ajuste("Corvina", "Factura", "Diseno", palabra);
            {
                FrmFactSp f;
                f.show();
                QVERIFY(QTest::qWaitForWindowExposed(&f));
                QVERIFY(!f.fpHoja->verticalHeader()->isHidden());
                f.fpHoja->verticalHeader()->resizeSection(0, 60);  // the user drags row 1
                QCOMPARE(f.hoja().alto_fila(1), 45.0);
                guion().responder_impresora(false);
                f.cmdImprimir->click();
                guion().verificar();
                QCOMPARE(leer_ajuste("Melquin", "RepFact", clave).toString(), QStringLiteral("45,00"));
            }
            FrmFactSp f;
            QCOMPARE(f.hoja().alto_fila(1), 45.0);
            borrar_ajuste("Melquin", "RepFact", clave);
        }
        borrar_ajuste("Corvina", "Factura", "Diseno");
    }

    // The number's label of the fiscal-address sheet with note titles is part of its design: a
    // document that is not found still shows it, by its type; a type flagged as both notes reads
    // as a debit note.
    void etiqueta_del_numero_sin_documento() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        const DisenoFactura& d = diseno_factura("domicilio_notas");
        Hoja h;
        struct Caso { const char* tipo; bool debito; const char* etiqueta; };
        const Caso casos[] = {{"FV", false, "Nro. Factura:"}, {"NC", false, "Nota de Crédito:"}, {"NC", true, "Nota de Débito:"}};
        for (const Caso& c : casos) {
            conexion().ejecutar("UPDATE tipo_doc SET td_nd = ? WHERE td_tipo = 'NC'", {c.debito ? QVariant(sesion().dialecto_verdadero) : QVariant(0)});
            mostrar_factura(h, d, valores_diseno_factura(c.tipo));
            QCOMPARE(h.texto(62, 8), QString::fromUtf8(c.etiqueta));
            QVERIFY(h.estilo(62, 8).negrita);
        }
    }

    // The form by its name: the standard sheet, its options remembered, and the printout on
    // the printer the user picks (a PDF here).
    void formulario_estandar() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        {
            auto* f = qobject_cast<FrmFactSp*>(formulario("FrmFactSp"));
            QVERIFY(f);
            QCOMPARE(f->windowTitle(), QStringLiteral("Factura"));
            QVERIFY(f->findChild<QWidget*>("fpDefault"));
            QCOMPARE(f->hoja().texto(2, 11), QStringLiteral("María Gómez"));
            const int filas = f->hoja().filas();
            f->ChkDetalles->setChecked(true);
            QCOMPARE(f->hoja().filas(), filas + 3);
            QCOMPARE(f->hoja().texto(1, filas + 1), QStringLiteral("REALIZADO POR"));
            f->ChkDetalles->setChecked(false);
            f->ChkDetalles->setChecked(true);
            QCOMPARE(f->hoja().filas(), filas + 3);  // one block
            QCOMPARE(leer_ajuste("Melquin", "RepOc", "Det").toString(), QStringLiteral("1"));
            const QString ruta = pdf_actual("factura.pdf");
            guion().responder_impresora(true);
            f->cmdImprimir->click();
            guion().verificar();
            const QString texto = texto_pdf(ruta);
            QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
            for (const char* t : {"María Gómez", "Tornillo", "MONTO TOTAL A PAGAR:", "104,90", "REALIZADO POR"})
                QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
            // The sheet stands at the page's corner at its own size: "RIF:" (column 1) and
            // "TELEFONO:" (column 5) of row 10 as far apart as columns 1 to 4 are wide.
            QMap<QString, PalabraPdf> palabras;
            for (const PalabraPdf& w : palabras_pdf(ruta))
                if (!palabras.contains(w.texto)) palabras.insert(w.texto, w);
            const ImpresionHoja impresion(f->hoja());
            QCOMPARE(impresion.escala(), 1.0);
            double ancho = 0;
            for (int c = 1; c <= 4; ++c) ancho += impresion.ancho_columna_impresion(c);
            QVERIFY2(palabras.value("RIF:").x < 4, qPrintable(QString::number(palabras.value("RIF:").x)));
            QVERIFY(std::abs(palabras.value("TELEFONO:").x - palabras.value("RIF:").x - ancho) < 1);
            QVERIFY(std::abs(palabras.value("TELEFONO:").y - palabras.value("RIF:").y) < 1);
            QVERIFY(!texto.contains(QStringLiteral("Página")));
            f->close();
            delete formulario_si_cargado("FrmFactSp");
        }
        // The next showing restores the signature block.
        FrmFactSp f;
        QVERIFY(f.ChkDetalles->isChecked());
        QVERIFY(f.firmas_agregadas());
        guardar_ajuste("Melquin", "RepOc", "Det", "0");
    }

    // The clinic sheet and its summary mode: each group summed by IVA rate, the same subtotal.
    void clinica_resumida() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        empresa().empresa_clinica = 1;
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        FrmFactSp f;
        QCOMPARE(f.eleccion().regla, 12);
        QVERIFY(!f.ChkResumen->isHidden());
        QVERIFY(f.chkEmpresa->isHidden());
        QCOMPARE(f.hoja().texto(3, 14), QStringLiteral("Tornillo"));
        f.ChkResumen->setChecked(true);
        QCOMPARE(f.hoja().texto(3, 14), QStringLiteral("Total Productos y/o Servicios"));
        QCOMPARE(f.hoja().texto(7, 14), QStringLiteral(" (E)"));
        QCOMPARE(f.hoja().texto(10, 14), QStringLiteral("0,50"));
        QCOMPARE(f.hoja().texto(10, 15), QStringLiteral("116,00"));
        QCOMPARE(f.hoja().texto(10, 16), QStringLiteral("116,50"));
        f.ChkResumen->setChecked(false);
        QCOMPARE(f.hoja().texto(3, 14), QStringLiteral("Tornillo"));
        QCOMPARE(f.hoja().texto(10, 16), QStringLiteral("116,50"));
        empresa().empresa_clinica = 0;
    }

    // The clinic's groups: two classifications of one name, their lines interleaved in the
    // document, print one group each with its own subtotal; a credit note's affected-document
    // block is in the detail rows' font.
    void clinica_por_clasificacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        conexion().ejecutar("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Servicios', 1)");
        conexion().ejecutar("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (2, 'Servicios', 2)");
        articulo("B1", "Consulta", "Servicio", 20);
        conexion().ejecutar("UPDATE articulos SET cla_id = 1 WHERE codigo = 'A1'");
        conexion().ejecutar("UPDATE articulos SET cla_id = 2 WHERE codigo = 'B1'");
        Venta v;
        v.numero = 300;
        v.emision = v.vence = QDate(2030, 5, 14);
        v.subtotal = 150, v.texcenta = 20, v.tiva = 24, v.total = 194;
        venta(v);
        renglon("FV", 300, "A1", "Tornillo", 1, 50, 16);
        renglon("FV", 300, "B1", "Consulta", 1, 20, 0);
        renglon("FV", 300, "A1", "Tornillo", 2, 50, 16);
        const DisenoFactura& d = diseno_factura("clinica");
        Hoja h;
        llenar_factura(h, d, leer_documento_factura("FV", "300"), mostrar_factura(h, d));
        const std::tuple<int, int, const char*> celdas[] = {
            {2, 13, "SERVICIOS"},          {3, 14, "Tornillo"}, {10, 14, "58,00"}, {3, 15, "Tornillo"}, {10, 15, "116,00"},
            {3, 16, "SUB TOTAL SERVICIOS"}, {10, 16, "174,00"},  {2, 17, "SERVICIOS"}, {3, 18, "Consulta"}, {7, 18, " (E)"},
            {10, 18, "20,00"},             {3, 19, "SUB TOTAL SERVICIOS"}, {10, 19, "20,00"}, {2, 20, ""}, {3, 20, ""},
        };
        for (const auto& [columna, fila, texto] : celdas)
            QVERIFY2(h.texto(columna, fila) == QString::fromUtf8(texto),
                     qPrintable(QStringLiteral("(%1, %2): ").arg(columna).arg(fila) + h.texto(columna, fila)));

        // the articles without a classification: their group's heading row is a line with the
        // exempt mark and zero amounts
        llenar_factura(h, d, leer_documento_factura("FV", "123"), mostrar_factura(h, d));
        const std::tuple<int, int, const char*> sin_clase[] = {
            {2, 13, ""}, {3, 13, ""}, {7, 13, " (E)"}, {8, 13, "0,00"}, {10, 13, "0,00"}, {3, 14, "Libro"}, {3, 15, "SUB TOTAL "},
            {2, 16, "SERVICIOS"},
        };
        for (const auto& [columna, fila, texto] : sin_clase)
            QVERIFY2(h.texto(columna, fila) == QString::fromUtf8(texto),
                     qPrintable(QStringLiteral("(%1, %2): ").arg(columna).arg(fila) + h.texto(columna, fila)));

        llenar_factura(h, d, leer_documento_factura("NC", "5"), mostrar_factura(h, d));
        for (const auto& [columna, fila, texto] : {std::tuple{2, 20, "Detalle de los documentos afectados:"}, std::tuple{2, 21, "Documento:"},
                                                   std::tuple{3, 21, "FAC 000123"}, std::tuple{3, 23, "104,90"}}) {
            QVERIFY2(h.texto(columna, fila) == QString::fromUtf8(texto), qPrintable(h.texto(columna, fila)));
            QCOMPARE(h.estilo(columna, fila).tamano, 8.25);
        }
        QVERIFY(h.estilo(2, 20).negrita && !h.estilo(3, 21).negrita);

        // A line whose article is no longer in the master prints with the lines without a
        // classification, its amount in their subtotal.
        Venta s;
        s.numero = 301;
        s.emision = s.vence = QDate(2030, 5, 14);
        s.subtotal = 50, s.texcenta = 20, s.tiva = 8, s.total = 78;
        venta(s);
        renglon("FV", 301, "A1", "Tornillo", 1, 50, 16);
        Conexion& c = conexion();
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        renglon("FV", 301, "ZZ9", "Tuerca", 2, 10, 0);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        llenar_factura(h, d, leer_documento_factura("FV", "301"), mostrar_factura(h, d));
        const std::tuple<int, int, const char*> borrado[] = {
            {2, 13, ""}, {3, 14, "Tuerca"}, {10, 14, "20,00"}, {3, 15, "SUB TOTAL "}, {10, 15, "20,00"}, {2, 16, "SERVICIOS"},
            {3, 17, "Tornillo"},
        };
        for (const auto& [columna, fila, texto] : borrado)
            QVERIFY2(h.texto(columna, fila) == QString::fromUtf8(texto),
                     qPrintable(QStringLiteral("(%1, %2): ").arg(columna).arg(fila) + h.texto(columna, fila)));
    }

    // Resizing the form runs the show step of rule 18's sheet and of the standard sheet again:
    // row 1 back to its saved height, the standard sheet's labels written again; the document's
    // contents and what the user wrote on the sheet stay.
    void redimensionar() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        guardar_ajuste("Corvina", "Factura", "Diseno", "envio_cheque");
        guardar_ajuste("Melquin", "RepFact", "Col1", "30");
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        {
            FrmFactSp f;
            borrar_ajuste("Corvina", "Factura", "Diseno");
            QCOMPARE(f.eleccion().regla, 18);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QCOMPARE(f.hoja().alto_fila(1), 30.0);
            f.hoja().set_alto_fila(1, 40);
            f.hoja().escribir_texto(8, 5, "corregido");
            f.resize(f.width() + 120, f.height() + 60);
            QTRY_COMPARE(f.hoja().alto_fila(1), 30.0);
            QCOMPARE(f.hoja().texto(8, 5), QStringLiteral("corregido"));
            QCOMPARE(f.hoja().texto(10, 14), QStringLiteral("100,00"));
        }
        borrar_ajuste("Melquin", "RepFact", "Col1");

        FrmFactSp f;
        QCOMPARE(f.eleccion().regla, 20);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const int filas = f.hoja().filas();
        f.hoja().escribir_texto(1, 9, "fecha");           // a label
        f.hoja().escribir_texto(2, 23, "Tornillo fino");  // a line's description
        f.hoja().set_ancho_columna(3, 30);
        f.resize(f.width() + 120, f.height() + 60);
        QTRY_COMPARE(f.hoja().texto(1, 9), QStringLiteral("FECHA EMISIÓN:"));
        QCOMPARE(f.hoja().ancho_columna(3), 15.0);
        QCOMPARE(f.hoja().texto(2, 23), QStringLiteral("Tornillo fino"));
        QCOMPARE(f.hoja().texto(2, 11), QStringLiteral("María Gómez"));
        QCOMPARE(f.hoja().filas(), filas);
    }

    // A long document on a sheet with a fixed foot continues on a further page.
    void documento_largo_en_pdf() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        for (int i = 1; i <= 60; ++i) renglon("FV", 124, "A1", QStringLiteral("Renglón %1").arg(i), 1, 1, 16);
        conexion().ejecutar("UPDATE empresa SET cajas = 1");  // the company works with boxes
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "124";
        FrmFactSp f;
        QCOMPARE(f.eleccion().palabra, QStringLiteral("cajas"));
        QCOMPARE(f.eleccion().regla, 19);
        QVERIFY(ImpresionHoja(f.hoja()).paginas() >= 2);
        const QString ruta = pdf_actual("larga.pdf");
        guion().responder_impresora(true);
        f.cmdImprimir->click();
        guion().verificar();
        const QString texto = texto_pdf(ruta);
        QVERIFY2(!texto.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        QVERIFY(texto.contains("FACTURA: 000124"));
        QVERIFY(texto.contains(QStringLiteral("Renglón 1 ")) || texto.contains(QStringLiteral("Renglón 1\n")));
        QVERIFY(texto.contains(QStringLiteral("Renglón 60")));
        QVERIFY(texto.contains(QStringLiteral("Base Imponible:")));
        QVERIFY(texto.count(QChar(0x0C)) >= 1);  // a page break: more than one page printed
        QVERIFY(!texto.contains(QStringLiteral("Página")));  // the sheet's own pages, no footer
    }

    // The first rule's print lays the document out on that rule's own sheet: chosen by the
    // installation, "Imprimir" prints it; from the standard sheet, the print still takes the
    // first rule's layout and leaves the sheet on screen as it is.
    void impresion_personal01() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "123";
        {
            guardar_ajuste("Corvina", "Factura", "Diseno", "mayusculas");
            FrmFactSp f;
            borrar_ajuste("Corvina", "Factura", "Diseno");
            QCOMPARE(f.eleccion().regla, 1);
            const QString ruta = pdf_actual("personal01.pdf");
            guion().responder_impresora(true);
            f.cmdImprimir->click();
            guion().verificar();
            const QString texto = texto_pdf(ruta);
            QVERIFY2(texto.contains("FACTURA NO.:") && texto.contains("Calle 1, Maracay"), qPrintable(texto));
        }
        FrmFactSp f;
        QCOMPARE(f.eleccion().regla, 20);
        const QString ruta = pdf_actual("personal01_estandar.pdf");
        guion().responder_impresora(true);
        f.imprimir_personal01();
        guion().verificar();
        const QString texto = texto_pdf(ruta);
        QVERIFY2(texto.contains("FACTURA NO.:") && !texto.contains("DOCUMENTO NO.:"), qPrintable(texto));
        QVERIFY(texto.contains("104,90"));
        QCOMPARE(f.hoja().texto(5, 9), QStringLiteral("DOCUMENTO NO.:"));
        // Cancelled, nothing is printed.
        QFile::remove(ruta);
        guion().responder_impresora(false);
        f.imprimir_personal01();
        guion().verificar();
        QVERIFY(!QFile::exists(ruta));
    }

    // A type with a user layout prints that one document on it, not the sheet.
    void formato_de_usuario() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        documentos();
        ItemFormato t;
        t.tipo_doc = "FV";
        t.descripcion = "FACTURA PERSONAL";
        t.pos_x = 2;
        t.pos_y = 1;
        guardar_item_formato(t);
        t.descripcion = "razonsocial";
        t.sistema = -1;
        t.pos_y = 2;
        guardar_item_formato(t);
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "124";
        FrmFactSp f;
        const QString ruta = pdf_actual("usuario.pdf");
        guion().responder_impresora(true);
        f.cmdImprimir->click();
        guion().verificar();
        const QString texto = texto_pdf(ruta);
        QVERIFY2(texto.contains("FACTURA PERSONAL"), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("María Gómez")));
        QVERIFY(!texto.contains("MONTO TOTAL A PAGAR:"));
        // A cancelled printer dialog prints nothing.
        QFile::remove(ruta);
        guion().responder_impresora(false);
        f.cmdImprimir->click();
        guion().verificar();
        QVERIFY(!QFile::exists(ruta));
    }
};

MORVEL_TEST(PruebaEleccionFactura)
MORVEL_TEST_DB(PruebaFactura)

#include "prueba_factura.moc"
