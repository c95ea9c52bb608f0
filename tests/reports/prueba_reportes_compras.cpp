// Purchase reports over one fixture: the documents of a period per document and per line
// (declaration date, status and type filters, annulled documents out, credit notes
// subtracting), the articles per machine with their total rows, the supplier listing, and the
// windows' wiring.
#include "app/despacho.h"
#include "app/menus.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "reports/compras/articulos_compras_periodo.h"
#include "reports/compras/articulos_maquinaria.h"
#include "reports/compras/compras_documento.h"
#include "reports/compras/compras_proveedor.h"
#include "reports/compras/frm_comx_ar.h"
#include "reports/compras/frm_cpra_anuales.h"
#include "reports/compras/frm_lto_proveedores.h"
#include "reports/compras/frm_rep_maq.h"
#include "reports/compras/listado_proveedores.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Doc {
    const char *tipo, *numero, *prov;
    QDate emision, declaracion;
    double subtotal, exento, tiva, total;
    const char* status;
    double dolar = 0;
};

void compra(const Doc& d) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, total_excento, status, comentarios, fecha_islr2, fecha_dec_iva, dolar) "
                       "VALUES (?, ?, ?, 'J', '111', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {d.tipo, d.numero, d.prov, d.emision, d.declaracion, d.emision, d.subtotal, d.total, d.tiva, d.exento, d.status,
         QStringLiteral("Nota de ") + d.numero, d.emision, d.emision, d.dolar});
}

void renglon(const char* tipo, const char* numero, const char* prov, const char* art, double cantidad, double precio, const QVariant& maq) {
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, maq_id) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 16, ?)"),
        {tipo, numero, prov, art, QStringLiteral("Art ") + art, cantidad, precio, maq});
}

FiltrosComprasDocumento marzo(bool resumido = true) {
    FiltrosComprasDocumento f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.resumido = resumido;
    return f;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaReportesCompras : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        vaciar({QStringLiteral("proveedor")});
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('Q2', 'Factura de Compra', 0, -1, -1, 0, 0, 0, -1, 0), "
                           "('Q4', 'Nota de Crédito Compra', 0, -1, -1, -1, 0, 0, -1, 0), ('Q5', 'Control interno', 0, 0, 0, 0, 0, 0, 0, 0), "
                           "('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0)"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion, tel1, tel2, email) VALUES "
                           "('P1', 'J', '111', 'Suministros Andinos', 'Av. Sur', '0212-1', NULL, 'ventas@andinos.test'), "
                           "('P2', 'V', '222', 'Luis Mora', NULL, '0414-2', '0414-3', NULL)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, cc_compra) VALUES (901, 'A1', 'Tornillo', '5.1.01')"));
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen) VALUES "
                           "('5.1.01', 'Compras de materiales', 1, 0, 0)"));
        sql(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des) VALUES (1, 'M-1', 'Torno'), (2, 'M-2', 'Fresadora'), "
                           "(3, 'M-3', 'Prensa')"));
        const Doc docs[] = {
            {"Q2", "F-1", "P1", {2025, 3, 4}, {2025, 3, 5}, 1000, 200, 128, 1128, "PENDIENTE"},
            // declared in the period, issued before it: listed, first by issue date
            {"Q2", "F-2", "P2", {2025, 2, 27}, {2025, 3, 20}, 100, 0, 16, 116, "CANCELADO"},
            // a credit note stored with positive amounts
            {"Q4", "N-1", "P1", {2025, 3, 21}, {2025, 3, 21}, 50, 0, 8, 58, "PENDIENTE"},
            {"Q2", "F-3", "P1", {2025, 3, 10}, {2025, 3, 10}, 50, 0, 8, 58, "ANULADO"},
            {"Q5", "K-1", "P1", {2025, 3, 11}, {2025, 3, 11}, 10, 0, 0, 10, "PENDIENTE"},
            {"Q2", "F-4", "P1", {2025, 4, 2}, {2025, 4, 2}, 70, 0, 0, 70, "PENDIENTE"},
            // bought in dollars, issued in December and declared in January
            {"Q2", "F-9", "P1", {2023, 12, 28}, {2024, 1, 15}, 20, 0, 3.2, 23.2, "PENDIENTE", 36.5},
            {"Q5", "K-2", "P1", {2023, 5, 2}, {2023, 5, 2}, 10, 0, 0, 10, "PENDIENTE"},
        };
        for (const Doc& d : docs) compra(d);
        renglon("Q2", "F-1", "P1", "A1", 2, 10, 1);
        renglon("Q2", "F-1", "P1", "A1", 1, 30, 1);
        renglon("Q2", "F-1", "P1", "ZZ", 1, 5, QVariant());  // no article record
        renglon("Q2", "F-2", "P2", "A1", 1, 100, 2);
        renglon("Q4", "N-1", "P1", "A1", 1, 50, 1);
        renglon("Q2", "F-3", "P1", "A1", 5, 10, 1);
        renglon("Q5", "K-1", "P1", "A1", 1, 10, 1);
        renglon("Q2", "F-4", "P1", "A1", 7, 10, 3);
        renglon("Q2", "F-9", "P1", "A1", 2, 10, QVariant());
        renglon("Q5", "K-2", "P1", "A1", 1, 10, QVariant());
    }
    void cleanupTestCase() { empresa_.reset(); }

    void por_documento() {
        Hoja h;
        TotalesComprasDocumento t = llenar_compras_documento(conexion(), h, marzo());
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.columnas(), 8);
        QCOMPARE(h.texto(6, 6), QStringLiteral("Subtotal"));
        QCOMPARE(h.filas_fijas(), 6);
        QCOMPARE(t.filas, 3);
        const struct { const char *doc, *fecha, *rif; double exento, base, iva, total; } filas[] = {
            {"Q2 F-2", "27/02/2025", "V 222", 0, 100, 16, 116},
            {"Q2 F-1", "04/03/2025", "J 111", 200, 800, 128, 1128},
            {"Q4 N-1", "21/03/2025", "J 111", 0, 50, 8, 58}};  // the credit note as stored
        for (int i = 0; i < 3; ++i) {
            const int r = 7 + i;
            QCOMPARE(h.texto(1, r), QString::fromUtf8(filas[i].doc));
            QCOMPARE(h.texto(2, r), QString::fromUtf8(filas[i].fecha));
            QCOMPARE(h.texto(3, r), QString::fromUtf8(filas[i].rif));
            QCOMPARE_MONTO(h.numero(5, r), filas[i].exento);
            QCOMPARE_MONTO(h.numero(6, r), filas[i].base);
            QCOMPARE_MONTO(h.numero(7, r), filas[i].iva);
            QCOMPARE_MONTO(h.numero(8, r), filas[i].total);
        }
        // the totals count the credit note against the others
        QCOMPARE(h.texto(1, 10), QString());
        QCOMPARE_MONTO(h.numero(6, 10), 850);
        QCOMPARE_MONTO(h.numero(8, 10), 1186);
        QVERIFY(h.estilo(8, 10).negrita);
        QCOMPARE(h.filas(), 10);

        // products and comments as columns 9 and 10
        FiltrosComprasDocumento f = marzo();
        f.productos = f.comentarios = true;
        llenar_compras_documento(conexion(), h, f);
        QCOMPARE(h.columnas(), 10);
        QCOMPARE(h.texto(10, 6), QStringLiteral("Comentarios"));
        QCOMPARE(h.texto(9, 8), QStringLiteral("Art A1, Art A1, Art ZZ"));
        QCOMPARE(h.texto(10, 8), QStringLiteral("Nota de F-1"));
        QCOMPARE(h.alto_fila(8), h.alto_necesario_fila(8) + 2);  // the comments' row: the height they need and 2
        f.productos = false;
        llenar_compras_documento(conexion(), h, f);
        QCOMPARE(h.texto(9, 6), QStringLiteral("Comentarios"));

        // the filters
        const struct { const char* status; const char* tipo; bool abierto; int filas; double total; } casos[] = {
            {"CANCELADO", "", false, 1, 116},
            {"ANULADO", "", false, 0, 0},  // annulled documents never count
            {"", "Q5", false, 1, 10},      // a type outside fiscal and payment types, when chosen
            {"", "Q4", false, 1, -58},
            {"", "", true, 5, 1279.2},     // open period: the April and the dollar invoices too
        };
        for (const auto& c : casos) {
            FiltrosComprasDocumento g = marzo();
            g.status = QString::fromUtf8(c.status);
            g.tipo_doc = QString::fromUtf8(c.tipo);
            if (c.abierto) g.desde.reset(), g.hasta.reset();
            Hoja x;
            t = llenar_compras_documento(conexion(), x, g);
            QCOMPARE(t.filas, c.filas);
            QCOMPARE_MONTO(t.total, c.total);
            QCOMPARE_MONTO(x.numero(8, x.filas()), c.total);
        }
        FiltrosComprasDocumento solo_hasta = marzo();
        solo_hasta.desde.reset();
        QCOMPARE(llenar_compras_documento(conexion(), h, solo_hasta).filas, 4);  // the 2024 invoice too
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde  Al 31/03/2025"));
    }

    void por_renglon() {
        Hoja h;
        TotalesComprasDocumento t = llenar_compras_documento(conexion(), h, marzo(false));
        QCOMPARE(h.columnas(), 14);
        QCOMPARE(h.texto(9, 6), QStringLiteral("Descripcion"));
        QVERIFY(h.columna_oculta(8));
        QCOMPARE(t.filas, 4);  // the line without article record is not listed
        QCOMPARE(h.texto(1, 7), QStringLiteral("Q2 F-2"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("A1"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("5.1.01"));
        QCOMPARE(h.texto(9, 8), QStringLiteral("Compras de materiales"));
        QCOMPARE_MONTO(h.numero(14, 8), 23.2);
        QCOMPARE_MONTO(h.numero(10, 10), 1);  // the credit note's line as stored
        QCOMPARE_MONTO(h.numero(14, 10), 58);
        QCOMPARE(h.texto(9, 11), QStringLiteral("Total General:"));
        const double totales[] = {3, 190, 100, 16, 116};
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(h.numero(10 + i, 11), totales[i]);
    }

    // A credit note whose line was stored with a negative price subtracts like one stored with
    // positive amounts, in the per-line report, in the articles of a period and in the machines'
    // report; the rows of the first two show the line as stored, the machines' rows (summed by
    // the sheet's formulas) its counted figures.
    void nota_de_credito_con_montos_negativos() {
        compra({"Q4", "N-9", "P1", {2025, 6, 10}, {2025, 6, 10}, -40, 0, -6.4, -46.4, "PENDIENTE"});
        renglon("Q4", "N-9", "P1", "A1", 2, -20, 1);
        const auto volver = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero = 'N-9'"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'N-9'"));
        });
        FiltrosArticulosComprasPeriodo p;
        p.desde = p.hasta = QDate(2025, 6, 10);
        Hoja a;
        generar_articulos_compras_periodo(conexion(), a, p);
        QCOMPARE(a.texto(1, 7), QStringLiteral("Q4 N-9"));
        const double linea_nc[] = {2, -20, -40, -6.4, -46.4};
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(a.numero(11 + i, 7), linea_nc[i]);
        FiltrosComprasDocumento f;
        f.desde = f.hasta = QDate(2025, 6, 10);
        f.resumido = false;
        Hoja h;
        const TotalesComprasDocumento t = llenar_compras_documento(conexion(), h, f);
        const double fila_nc[] = {2, -20, -40, -6.4, -46.4};
        for (int i = 0; i < 5; ++i) QCOMPARE_MONTO(h.numero(10 + i, 7), fila_nc[i]);
        QCOMPARE_MONTO(t.subtotal, -40);
        QCOMPARE_MONTO(t.total, -46.4);
        FiltrosMaquinaria m;
        m.desde = m.hasta = QDate(2025, 6, 10);
        QCOMPARE(llenar_articulos_maquinaria(conexion(), h, m), 1);
        QCOMPARE_MONTO(h.numero(6, 8), -20);
        QCOMPARE_MONTO(h.numero(7, 8), -40);
        QCOMPARE_MONTO(h.numero(7, 9), -40);
    }

    // Amounts with all their decimals and an issue time late in the day: the reports read them
    // (on MariaDB as the server's text) to the last bit, and the date is the issue day.
    void cifras_exactas_y_fecha_con_hora() {
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                           "subtotal, total, tiva, total_excento, descuento, total_islr, porc_ret_islr, ret_stndo, porc_ret_iva, status, "
                           "dolar) VALUES ('Q2', 'T-1', 'P1', 'J', '111', ?, ?, ?, 9876543.21987, 11456790.13505, 1580246.91518, "
                           "0.33333, 1234.56789, 98765.43211, 3, 0.12345, 75, 'PENDIENTE', 0)"),
            {QDateTime(QDate(2025, 7, 14), QTime(23, 59, 59)), QDate(2025, 7, 14), QDateTime(QDate(2025, 8, 13), QTime(23, 59, 59))});
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, porc_iva, total_aduana) "
                           "VALUES ('Q2', 'T-1', 'P1', 'A1', 'Art A1', 3.33333, 12345.67891, 16, 0.97)"));
        const auto borrar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM rencompra WHERE numero = 'T-1'"));
            sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'T-1'"));
        });
        const auto igual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        const QDate dia(2025, 7, 14);

        Hoja h;
        FiltrosComprasProveedor p{dia, dia, true, false, false, QString()};
        generar_compras_proveedor(conexion(), h, p);
        int r = fila(h, 1, QStringLiteral("Q2 T-1"));
        QVERIFY(r > 0);
        QCOMPARE(h.texto(2, r), QStringLiteral("14/07/2025"));
        QCOMPARE(h.texto(6, r), QStringLiteral("CRÉDITO"));
        const double tiva = 1580246.91518, islr = islr_retenido_compra(98765.43211, 3, 0.12345, 0, 0, 0), ret_iva = tiva * 75 / 100.0;
        const double proveedor[] = {1234.56789, 9876543.21987, tiva, islr, ret_iva, std::fabs(11456790.13505 - islr - ret_iva)};
        for (int i = 0; i < 6; ++i) QVERIFY2(igual(h.numero(7 + i, r), proveedor[i]), qPrintable(QString::number(i)));

        FiltrosArticulosComprasPeriodo a;
        a.desde = a.hasta = dia;
        generar_articulos_compras_periodo(conexion(), h, a);
        r = fila(h, 1, QStringLiteral("Q2 T-1"));
        QVERIFY(r > 0);
        QCOMPARE(h.texto(2, r), QStringLiteral("14/07/2025"));
        const double base = 12345.67891 * 3.33333;
        const double articulo[] = {3.33333, 12345.67891 + 0.97, base + 0.97, base * 16 / 100.0, base * (1 + 16 / 100.0)};
        for (int i = 0; i < 5; ++i) QVERIFY2(igual(h.numero(11 + i, r), articulo[i]), qPrintable(QString::number(i)));

        FiltrosComprasDocumento f;
        f.desde = f.hasta = dia;
        llenar_compras_documento(conexion(), h, f);
        QCOMPARE(h.texto(2, 7), QStringLiteral("14/07/2025"));
        const double escala = std::pow(10.0, decimales_mascara(empresa().formato_numero));
        QVERIFY(igual(h.numero(6, 7), std::round((9876543.21987 - 0.33333) * escala) / escala));
        f.resumido = false;
        llenar_compras_documento(conexion(), h, f);
        QCOMPARE(h.texto(2, 7), QStringLiteral("14/07/2025"));
        QVERIFY(igual(h.numero(12, 7), std::round(base * escala) / escala));
    }

    // A dollar document's amounts by its rate and the IVA with its additional part, whose products
    // and sums SQLite computes at the full double: the subtotal, IVA and net total cells as the
    // server hands those figures, at their columns' five decimals, on every back end.
    void cifras_por_tasa_y_adicional_data() {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("tiva");
        QTest::addColumn<double>("tiva_adi");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("dolar");
        QTest::addColumn<double>("piva_adi");
        QTest::addColumn<double>("biva_adi");
        QTest::addColumn<QList<double>>("celdas");  // subtotal, IVA, net total
        QTest::newRow("sexto decimal por la tasa") << 2.00003 << 0.0 << 0.0 << 2.00003 << 1.25 << 0.0 << 0.0 << QList<double>{2.50004, 0, 2.50004};
        QTest::newRow("ruido por la tasa") << 0.1 << 0.0 << 0.0 << 0.7 << 3.0 << 0.0 << 0.0 << QList<double>{0.3, 0, 2.1};
        QTest::newRow("IVA y su adicional") << 1.0 << 0.1 << 0.2 << 1.3 << 0.0 << 0.0 << 0.0 << QList<double>{1, 0.3, 1.3};
        // the additional IVA with its own rate and base is already inside tiva: it counts once
        QTest::newRow("adicional con tasa y base") << 1.0 << 0.3 << 0.2 << 1.3 << 0.0 << 10.0 << 2.0 << QList<double>{1, 0.3, 1.3};
    }
    void cifras_por_tasa_y_adicional() {
        QFETCH(double, subtotal);
        QFETCH(double, tiva);
        QFETCH(double, tiva_adi);
        QFETCH(double, total);
        QFETCH(double, dolar);
        QFETCH(double, piva_adi);
        QFETCH(double, biva_adi);
        QFETCH(QList<double>, celdas);
        const QDate dia(2025, 10, 8);
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                           "subtotal, total, tiva, tiva_adi, status, descuento, dolar, piva_adi, biva_adi) VALUES ('Q2', 'R-1', 'P1', 'J', '111', "
                           "?, ?, ?, ?, ?, ?, ?, 'PENDIENTE', 0, ?, ?, ?)"),
            {dia, dia, dia, subtotal, total, tiva, tiva_adi, dolar, piva_adi, biva_adi});
        const auto borrar = qScopeGuard([] { sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'R-1'")); });
        Hoja h;
        generar_compras_proveedor(conexion(), h, FiltrosComprasProveedor{dia, dia, true, false, false, QString()});
        const int r = fila(h, 1, QStringLiteral("Q2 R-1"));
        QVERIFY(r > 0);
        const auto exacta = [](double v) { return QString::number(v, 'g', 17); };
        QCOMPARE(exacta(h.numero(8, r)), exacta(celdas[0]));
        QCOMPARE(exacta(h.numero(9, r)), exacta(celdas[1]));
        QCOMPARE(exacta(h.numero(12, r)), exacta(celdas[2]));
    }

    // Texts of a document as stored, Null ones empty: a supplier with an accented code and no name,
    // a document without control number or status, and an invoice and a credit note of that
    // supplier tied on the report's order (the same day and number), which on MariaDB come by
    // their type (its sort lists ties in no fixed order).
    void proveedor_con_textos_raros() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PÑ', 'V', 'Ñ-9', NULL)"));
        const QDate dia(2025, 9, 3);
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, fecha_declaracion, "
                           "fecha_vence, subtotal, total, tiva, status, descuento, dolar) VALUES "
                           "('Q4', 'Ñ-1', 'PÑ', 'V', 'Ñ-9', 'Ñ-ctl', ?, ?, ?, 10, 11.6, 1.6, NULL, 0, 0), "
                           "('Q2', 'Ñ-1', 'PÑ', 'V', 'Ñ-9', NULL, ?, ?, ?, 40, 46.4, 6.4, 'pendiente', 1.5, 2)"),
            {dia, dia, dia.addDays(30), dia, dia, dia});
        const auto borrar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM enccompra WHERE codprov = 'PÑ'"));
            sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'PÑ'"));
        });
        Hoja h;
        const FiltrosComprasProveedor p{dia, dia, true, false, false, QString()};
        const TotalesComprasProveedor t = generar_compras_proveedor(conexion(), h, p);
        QCOMPARE(t.documentos, 2);
        QCOMPARE(h.texto(1, 6), QStringLiteral("V Ñ-9 "));
        const int factura = fila(h, 1, QStringLiteral("Q2 Ñ-1")), nota = fila(h, 1, QStringLiteral("Q4 Ñ-1"));
        QVERIFY(factura > 0 && nota > 0);
        if (!conexion().es_sqlite()) QCOMPARE(nota, factura + 1);
        QCOMPARE(h.texto(3, factura), QString());
        QCOMPARE(h.texto(4, factura), QString());  // no name
        QCOMPARE(h.texto(5, factura), QStringLiteral("PENDIENTE"));
        QCOMPARE(h.texto(6, factura), QStringLiteral("CONTADO"));
        QCOMPARE(h.texto(3, nota), QStringLiteral("Ñ-ctl"));
        QCOMPARE(h.texto(5, nota), QString());
        QCOMPARE(h.texto(6, nota), QStringLiteral("CRÉDITO"));
        // the dollar document's amounts by its rate, the credit note's subtracted
        QCOMPARE(h.numero(7, factura), 1.5);
        QCOMPARE(h.numero(8, factura), 80.0);
        QCOMPARE(h.numero(8, nota), -10.0);
        QCOMPARE(h.numero(9, nota), -1.6);
        QCOMPARE(t.subtotal, 70.0);
    }

    void por_maquina() {
        Hoja h;
        FiltrosMaquinaria f;
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 3, 31);
        QCOMPARE(llenar_articulos_maquinaria(conexion(), h, f), 2);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Artículos por maquinaría Al 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("M-2 Fresadora"));
        QCOMPARE(h.texto(7, 7), QStringLiteral("total"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("Q2 F-2"));
        QCOMPARE(h.texto(4, 9), QStringLiteral("TOTAL:"));
        QCOMPARE(h.formula(7, 9), QStringLiteral("=SUM(G8:G8)"));
        QCOMPARE_MONTO(h.numero(7, 9), 100);
        QCOMPARE(h.texto(1, 10), QStringLiteral("M-1 Torno"));
        // F-1's two lines, the annulled F-3 listed at 0 and the credit note; the non-fiscal
        // documents are out
        QCOMPARE(h.texto(4, 16), QStringLiteral("TOTAL:"));
        QCOMPARE(h.dato(1, 12).toDate(), QDate(2025, 3, 4));
        QCOMPARE(h.texto(2, 14), QStringLiteral("Q2 F-3"));
        for (int c = 5; c <= 7; ++c) QCOMPARE(h.numero(c, 14), 0.0);
        QCOMPARE(h.texto(2, 15), QStringLiteral("Q4 N-1"));
        QCOMPARE(h.formula(5, 16), QStringLiteral("=SUM(E12:E15)"));
        QCOMPARE_MONTO(h.numero(5, 16), 2);
        QCOMPARE_MONTO(h.numero(6, 16), 90);
        QCOMPARE_MONTO(h.numero(7, 16), 0);
        QCOMPARE(h.filas(), 16);

        // one machine without lines in the period: the heading alone; a second run starts anew
        f.maquina = 3;
        QCOMPARE(llenar_articulos_maquinaria(conexion(), h, f), 0);
        QCOMPARE(h.filas(), 5);
        f = FiltrosMaquinaria{};
        f.maquina = 3;
        f.hoy = QDate(2025, 5, 1);
        QCOMPARE(llenar_articulos_maquinaria(conexion(), h, f), 1);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Artículos por maquinaría al 01/05/2025"));
        QCOMPARE_MONTO(h.numero(7, 9), 70);
        f.desde = QDate(2025, 3, 1);
        f.hasta.reset();
        llenar_articulos_maquinaria(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Artículos por maquinaría Desde 01/03/2025"));
        // a Null code, description, quantity or price in a line stops the run; the machine's
        // title and heading stay
        for (const char* columna : {"codart", "desc_art", "cantidad", "precio"}) {
            const QString c = QString::fromLatin1(columna);
            const QVariant antes = valor_consulta(QStringLiteral("SELECT %1 FROM rencompra WHERE maq_id = 3").arg(c));
            sql(QStringLiteral("UPDATE rencompra SET %1 = NULL WHERE maq_id = 3").arg(c));
            Hoja n;
            bool nulo = false;
            try {
                llenar_articulos_maquinaria(conexion(), n, f);
            } catch (const ErrorBD& e) {
                nulo = e.mensaje() == texto_uso_no_valido_null();
            }
            sql(QStringLiteral("UPDATE rencompra SET %1 = ? WHERE maq_id = 3").arg(c), {antes});
            QVERIFY2(nulo, columna);
            QCOMPARE(n.texto(1, 6), QStringLiteral("M-3 Prensa"));
            QCOMPARE(n.filas(), 8);
        }
    }

    void proveedores() {
        Hoja h;
        encabezado_listado_proveedores(h);
        QCOMPARE(listar_proveedores(conexion(), h), 2);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Cédula/Rif"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("J 111"));
        QCOMPARE(h.texto(5, 7), QString());  // no second telephone
        QCOMPARE(h.texto(6, 7), QStringLiteral("ventas@andinos.test"));
        QCOMPARE(h.texto(3, 8), QString());
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total de Registros 2"));
        QVERIFY(h.estilo(1, 9).negrita);
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P3', 'J', '333', NULL)"));
        QCOMPARE(listar_proveedores(conexion(), h), 3);
        QCOMPARE(h.texto(1, 9), QStringLiteral("J 333"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("Total de Registros 3"));
        QCOMPARE(h.filas(), 10);
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P3'"));
    }

    void compras_anuales() {
        FrmCpraAnuales f;
        QCOMPARE(f.cmbAnio->count(), 4);  // "(Todos)", 2025, 2024, 2023
        QCOMPARE(f.cmbAnio->itemText(1), QStringLiteral("2025"));
        // the column titles before the first build
        QCOMPARE(f.hoja().filas(), 7);
        QCOMPARE(f.hoja().texto(6, 6), QStringLiteral("ENERO"));
        QCOMPARE(f.hoja().texto(42, 6), QStringLiteral("RESUMEN COMPRAS"));
        QCOMPARE(f.hoja().texto(4, 7), QStringLiteral("Cta Contable"));
        f.cmbAnio->setCurrentIndex(2);
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        const Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 4), QStringLiteral("Resumen de Compras Anuales 2024"));
        // the month and year columns keep the template's width
        for (int col : {6, 44}) QCOMPARE(h.ancho_columna(col), 9.83);
        // January at the purchase's dollar rate: 2 x 10.00 x 36.5 and 16 % of IVA
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1"));
        const double enero[] = {730, 116.8, 846.8};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE_MONTO(h.numero(6 + i, 8), enero[i]);
            QCOMPARE_MONTO(h.numero(42 + i, 8), enero[i]);
        }
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total General:"));
        QCOMPARE_MONTO(h.numero(44, 9), 846.8);
        // 2025 without dollar rates: March nets the credit note, the annulled and non-fiscal
        // documents count nowhere; April holds one invoice
        f.cmbAnio->setCurrentIndex(1);
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(1, 8), QStringLiteral("A1"));
        const struct { int columna; double subtotal, iva, total; } meses[] = {
            {9, 0, 0, 0}, {12, 100, 16, 116}, {15, 70, 11.2, 81.2}, {42, 170, 27.2, 197.2}};
        for (const auto& m : meses) {
            QCOMPARE_MONTO(h.numero(m.columna, 8), m.subtotal);
            QCOMPARE_MONTO(h.numero(m.columna + 1, 8), m.iva);
            QCOMPARE_MONTO(h.numero(m.columna + 2, 8), m.total);
        }
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total General:"));
        // 2023 holds only a document outside the fiscal types: no article row, zero totals
        f.cmbAnio->setCurrentIndex(3);
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(1, 8), QStringLiteral("Total General:"));
        for (int c : {6, 42, 44}) {
            QVERIFY(!h.valor(c, 8).es_error());
            QCOMPARE_MONTO(h.numero(c, 8), 0);
        }
        f.cmbAnio->setCurrentIndex(0);
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(h.texto(1, 6), QStringLiteral("2025"));
    }

    // The purchase-report and commitment entries of the main menu open their windows (none says
    // that it is not available) for a user who holds the entries' rights.
    void entradas_del_menu() {
        const QString clave = sesion().usuario_tipo_codigo;
        sesion().usuario_tipo_codigo = QStringLiteral("V;0099");
        const struct { const char *objeto, *formulario; } entradas[] = {
            {"mn_ecpr", "FrmRComPagos"}, {"mn_rdep", "FrmRepCP"},          {"mn_cpaa", "FrmCpraAnuales"},
            {"mn_axm", "FrmRepMaq"},     {"mn_cpa", "FrmComxArt"},         {"mn_cxpr", "FrmEgrPro"},
            {"mn_lpro", "FrmLtoProveedores"}, {"mn_ptk01", "FrmComxAr"}, {"mn_ptk02", "FrmArtxCom"}};
        for (const auto& x : entradas) {
            const EntradaMenu* e = buscar_entrada_menu(x.objeto);
            QVERIFY2(e && QLatin1String(e->formulario) == QLatin1String(x.formulario), x.objeto);
            if (*e->codigo)
                sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                   "VALUES (?, 'V', '0099', 0, -1, -1, -1)"),
                    {QString::fromUtf8(e->codigo)});
            QVERIFY2(ejecutar_entrada_menu(*e), x.objeto);
            QWidget* abierta = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(x.formulario) && w->isVisible()) abierta = w;
            QVERIFY2(abierta, x.formulario);
            delete abierta;
        }
        guion().verificar();
        sql(QStringLiteral("DELETE FROM permisologia WHERE codigo = '0099'"));
        sesion().usuario_tipo_codigo = clave;
    }

    void ventanas() {
        // the menu entries and the purchase forms open them by name
        for (const char* nombre : {"FrmComxAr", "FrmLtoProveedores", "FrmRepMaq", "FrmCpraAnuales"}) {
            std::unique_ptr<QWidget> w(formulario(QString::fromLatin1(nombre)));
            QVERIFY2(w && w->objectName() == QLatin1String(nombre), nombre);
        }
        {
            FrmComxAr f;
            // "(Todos)" and the purchase types
            QCOMPARE(f.cmbDoc->count(), 1 + int(numero(QStringLiteral("SELECT COUNT(*) FROM tipo_doc WHERE td_venta = 0"))));
            QVERIFY(f.cmbSerie->findText(QStringLiteral("ANULADO")) > 0);
            f.DTPDesde->setDate(QDate(2025, 3, 1));
            f.DTPHasta->setDate(QDate(2025, 3, 31));
            f.cmbDoc->setCurrentIndex(f.cmbDoc->findText(QStringLiteral("Control interno"), Qt::MatchStartsWith));
            f.chkResumen->setChecked(false);
            const FiltrosComprasDocumento g = f.filtros();
            QCOMPARE(g.tipo_doc, QStringLiteral("Q5"));
            QVERIFY(!g.resumido);
            QCOMPARE(f.construir(), ResultadoReporte::Hecho);
            QCOMPARE(f.hoja().texto(1, 7), QStringLiteral("Q5 K-1"));
        }
        {
            FrmRepMaq f;
            // "Período:" stands before the pickers
            const QList<QLabel*> etiquetas = f.fraSeleccion->findChildren<QLabel*>();
            QVERIFY(std::any_of(etiquetas.cbegin(), etiquetas.cend(), [](const QLabel* l) { return l->text() == QStringLiteral("Período:"); }));
            QCOMPARE(f.cmbMaquina->count(), 4);
            QCOMPARE(f.DTPDesde->date().day(), 1);
            f.cmbMaquina->setCurrentIndex(f.cmbMaquina->findText(QStringLiteral("Prensa"), Qt::MatchStartsWith));
            QCOMPARE(f.filtros().maquina, 3);
            QVERIFY(!f.variante().puntero_espera);  // a run leaves the mouse pointer as it is
        }
        {
            FrmLtoProveedores f;
            QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("Listado de Proveedores al ") + hoy().toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(f.hoja().texto(2, 6), QStringLiteral("Razón Social"));
            QCOMPARE(f.construir(), ResultadoReporte::Hecho);
            QCOMPARE(f.registros(), 2);
            QVERIFY(f.hoja().bloqueada(1, 7));
        }
    }
};

MORVEL_TEST_DB(PruebaReportesCompras)
#include "prueba_reportes_compras.moc"
