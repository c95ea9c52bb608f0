// What sales and purchase documents owe, have collected or paid, and their recomputed totals,
// over one table of documents; reopening on an annulled payment; the IGTF and commission
// movements written inside the caller's save.
#include "core/ajustes_empresa.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/ui/controles.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/negocio/totales.h"
#include "core/traspaso.h"
#include "tests/core/apoyo_negocio.h"

#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kMarzo1(2024, 3, 1);

// A sales header with no withholdings unless `extra` gives them.
void venta(const QString& tipo, int numero, const QDate& fecha, QVariantMap extra = {}) {
    QVariantMap v{{"tipo_doc", tipo}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", fecha},
                  {"total", 0}, {"subtotal", 0}, {"tiva", 0}, {"texcenta", 0}, {"porc_ret_iva", 0}, {"total_islr", 0},
                  {"total_islr2", 0}, {"porc_dcto", 0}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}};
    v.insert(extra);
    insertar(QStringLiteral("encventa"), v);
}

void renglon_venta(const QString& tipo, int numero, const QString& articulo, double cantidad, double precio,
                   const QString& letra, double porc_iva) {
    insertar(QStringLiteral("renventa"), {{"tipo_doc", tipo}, {"numero", numero}, {"codart", articulo},
                                          {"cantidad", cantidad}, {"precio", precio}, {"tipo_iva", letra},
                                          {"porc_iva", porc_iva}, {"dcto", 0}});
}

// A receipt movement with one line per (document type, number, amount, preferential rate, account).
struct LineaCobro {
    QString tipo;
    int numero;
    double monto;
    double preferencial = 0;
    QString cuenta = QStringLiteral("1.1.01");
};
void cobro(int id, const QDate& fecha, const QList<LineaCobro>& lineas, const QString& estado = QStringLiteral("PENDIENTE")) {
    insertar(QStringLiteral("enc_cxc"), {{"id_mov", id}, {"tipo", "V"}, {"codcli", "123"}, {"banco", "B1"}, {"fecha", fecha},
                                         {"tipo_mov", "DP"}, {"nro_mov", QString::number(1000 + id)}, {"status", estado}});
    for (const LineaCobro& l : lineas)
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", id}, {"tipo_doc", l.tipo}, {"numero", l.numero}, {"monto", l.monto},
                                             {"preferencial", l.preferencial}, {"cc_mov", l.cuenta}, {"fecha", fecha},
                                             {"descripcion", "Cobro"}});
}

void compra(const QString& tipo, const QString& numero, const QDate& fecha, QVariantMap extra = {}) {
    QVariantMap v{{"tipo_doc", tipo}, {"numero", numero}, {"codprov", "P1"}, {"fecha_emision", fecha},
                  {"fecha_declaracion", fecha}, {"total", 0}, {"subtotal", 0}, {"total_excento", 0}, {"tiva", 0},
                  {"tiva_adi", 0}, {"dolar", 0}, {"total_islr", 0}, {"porc_ret_islr", 0}, {"ret_stndo", 0},
                  {"total_islr2", 0}, {"porc_ret_islr2", 0}, {"ret_stndo2", 0}, {"porc_ret_iva", 0}, {"status", "PENDIENTE"}};
    v.insert(extra);
    insertar(QStringLiteral("enccompra"), v);
}

void pago(int id, const QDate& fecha, const QString& tipo, const QString& numero, double monto) {
    insertar(QStringLiteral("enc_cxp"), {{"id_mov", id}, {"codprov", "P1"}, {"banco", "B1"}, {"fecha", fecha},
                                         {"tipo_mov", "TR"}, {"nro_mov", QString::number(id)}, {"status", "PENDIENTE"}});
    insertar(QStringLiteral("ren_cxp"), {{"id_mov", id}, {"tipo_doc", tipo}, {"numero", numero}, {"codprov", "P1"},
                                         {"monto", monto}, {"fecha", fecha}, {"descripcion", "Pago"}});
}

const QStringList kTablas{QStringLiteral("renventa"), QStringLiteral("encventa"), QStringLiteral("ren_cxc"),
                          QStringLiteral("enc_cxc"),  QStringLiteral("rencompra"), QStringLiteral("enccompra"),
                          QStringLiteral("ren_cxp"),  QStringLiteral("enc_cxp"),  QStringLiteral("imp_mun"),
                          QStringLiteral("factura_igtf")};

void ajustes_por_defecto() {
    AjustesEmpresa& a = empresa();
    a.empresa_abono = -1;
    a.empresa_cc_tc = QStringLiteral("5.1.01");
    a.empresa_cc_td.clear();
    a.empresa_cc_islr.clear();
    a.empresa_porc_igtf = 3;
    a.mm_activo = 0;
}

}  // namespace

class PruebaCobrosPagos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    // The documents of the table: sales FV 1 to 4 and NE 3, their notes and receipts; purchases
    // A-100 and B-200 of supplier P1, their notes and payments.
    void cargar_documentos() {
        vaciar(kTablas);
        // FV 1: three tax letters and a general discount of 10 %; IVA withheld at 75 %, ISLR 5,
        // municipal tax 1, IGTF 3.
        venta(QStringLiteral("FV"), 1, kMarzo1, {{"porc_dcto", 10}, {"porc_ret_iva", 75}, {"total_islr", 5}});
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("A1"), 1, 100, QStringLiteral("A"), 16);
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("A2"), 1, 50, QStringLiteral("E"), 0);
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("A3"), 2, 100, QStringLiteral("B"), 8);
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FV"}, {"imp_nro", 1}, {"imp_base", 100}, {"imp_porc", 1},
                                             {"imp_stndo", 0}, {"imp_fecha", kMarzo1}, {"imp_nro_comp", "00000001"}});
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "FV"}, {"fi_nro", 1}, {"fi_igtf", 1}, {"fi_monto", 100},
                                                  {"fi_porc", 3}, {"fi_adic", 3}});
        // Two credit notes (the first with IVA withheld on 20 March), a debit note without payment
        // of its own and one that takes its own payment (not summed).
        venta(QStringLiteral("NC"), 1, QDate(2024, 3, 5),
              {{"total", -58}, {"tiva", -8}, {"porc_ret_iva", 75}, {"fecha_iva", QDate(2024, 3, 20)}, {"tipo_doca", "FV"}, {"numeroa", 1}});
        venta(QStringLiteral("NC"), 2, QDate(2024, 3, 25), {{"total", -10}, {"tipo_doca", "FV"}, {"numeroa", 1}});
        venta(QStringLiteral("NX"), 1, QDate(2024, 3, 6), {{"total", 20}, {"tipo_doca", "FV"}, {"numeroa", 1}});
        venta(QStringLiteral("ND"), 1, QDate(2024, 3, 6), {{"total", 30}, {"tipo_doca", "FV"}, {"numeroa", 1}});
        // Receipts: 100; 3650 at the preferential rate 36.5 (pays 100); a card commission of 7;
        // an annulled one.
        cobro(1, QDate(2024, 3, 2), {{QStringLiteral("FV"), 1, 100}});
        cobro(2, QDate(2024, 3, 6), {{QStringLiteral("FV"), 1, 3650, 36.5}});
        cobro(3, QDate(2024, 3, 7), {{QStringLiteral("FV"), 1, 7, 0, QStringLiteral("5.1.01")}});
        cobro(4, QDate(2024, 3, 8), {{QStringLiteral("FV"), 1, 0}}, QStringLiteral("ANULADO"));

        // FV 2: paid in full at a preferential rate.
        venta(QStringLiteral("FV"), 2, kMarzo1);
        renglon_venta(QStringLiteral("FV"), 2, QStringLiteral("A1"), 1, 100, QStringLiteral("A"), 16);
        cobro(5, QDate(2024, 3, 3), {{QStringLiteral("FV"), 2, 4234, 36.5}});
        // NE 3: an exempt delivery note, paid in part.
        venta(QStringLiteral("NE"), 3, kMarzo1);
        renglon_venta(QStringLiteral("NE"), 3, QStringLiteral("A2"), 1, 50, QStringLiteral("E"), 0);
        cobro(6, QDate(2024, 3, 3), {{QStringLiteral("NE"), 3, 20}});
        // FV 4: a receipt of 60 and an annulled one (its line at 0).
        venta(QStringLiteral("FV"), 4, kMarzo1);
        renglon_venta(QStringLiteral("FV"), 4, QStringLiteral("A1"), 1, 100, QStringLiteral("A"), 16);
        cobro(7, QDate(2024, 3, 4), {{QStringLiteral("FV"), 4, 60}});
        cobro(8, QDate(2024, 3, 5), {{QStringLiteral("FV"), 4, 0}}, QStringLiteral("ANULADO"));
        for (const auto& [tipo, numero] : {std::pair{QStringLiteral("FV"), 1}, {QStringLiteral("FV"), 2},
                                           {QStringLiteral("NE"), 3}, {QStringLiteral("FV"), 4}})
            recalcular_totales_venta_guardada(tipo, QString::number(numero), kMarzo1, 0);

        // Purchase A-100 in dollars (36.5): ISLR on 1000 at 3 % less 10, IVA 16 withheld at 75 %,
        // municipal tax 5, IGTF 2; two credit notes; 104 returned in money for the first; paid 1000.
        compra(QStringLiteral("FC"), QStringLiteral("A-100"), kMarzo1,
               {{"total", 100}, {"dolar", 36.5}, {"total_islr", 1000}, {"porc_ret_islr", 3}, {"ret_stndo", 10},
                {"tiva", 16}, {"porc_ret_iva", 75}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FC"}, {"imp_nro_fc", "A-100"}, {"imp_codprov", "P1"}, {"imp_base", 500},
                                             {"imp_porc", 1}, {"imp_stndo", 0}, {"imp_fecha", kMarzo1}, {"imp_nro_comp", "00000002"}});
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "FC"}, {"fi_doc", "A-100"}, {"fi_cpr", "P1"}, {"fi_igtf", 2},
                                                  {"fi_monto", 100}, {"fi_porc", 2}, {"fi_adic", 2}});
        compra(QStringLiteral("DC"), QStringLiteral("N1"), QDate(2024, 3, 5),
               {{"total", -116}, {"tiva", -16}, {"porc_ret_iva", 75}, {"tipo_doca", "FC"}, {"numeroa", "A-100"}});
        compra(QStringLiteral("DC"), QStringLiteral("N2"), QDate(2024, 3, 25),
               {{"total", -50}, {"tipo_doca", "FC"}, {"numeroa", "A-100"}});
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 40}, {"codprov", "P1"}, {"banco", "B1"}, {"fecha", QDate(2024, 3, 6)},
                                             {"tipo_mov", "DP"}, {"tipo_dnc", "DC"}, {"nro_nc", "N1"}});
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", 40}, {"monto", 104}, {"descripcion", "Reintegro"}});
        pago(20, QDate(2024, 3, 10), QStringLiteral("FC"), QStringLiteral("A-100"), 1000);
        // Purchase B-200: a taxed and an exempt line, recomputed; paid 66.
        compra(QStringLiteral("FC"), QStringLiteral("B-200"), kMarzo1);
        for (const auto& [articulo, precio, letra, porc] :
             {std::tuple{QStringLiteral("ART A"), 100.0, QStringLiteral("A"), 16.0}, {QStringLiteral("ART E"), 50.0, QStringLiteral("E"), 0.0}})
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "FC"}, {"numero", "B-200"}, {"codprov", "P1"}, {"codart", "A1"},
                                                   {"desc_art", articulo}, {"cantidad", 1}, {"precio", precio},
                                                   {"tipo_iva", letra}, {"porc_iva", porc}, {"fecha", kMarzo1}});
        recalcular_totales_compra(QStringLiteral("FC"), QStringLiteral("B-200"), QStringLiteral("P1"), kMarzo1);
        pago(21, QDate(2024, 3, 11), QStringLiteral("FC"), QStringLiteral("B-200"), 66);
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16), ('B', ?, 8)"),
            {QDate(2020, 1, 1), QDate(2020, 1, 1)});
        insertar(QStringLiteral("tipo_doc"), {{"td_tipo", "NX"}, {"td_desc", "Nota de Débito sin pago"}, {"td_venta", -1},
                                              {"td_fiscal", -1}, {"td_inventario", 0}, {"td_nc", 0}, {"td_nd", -1},
                                              {"td_automatico", 0}, {"td_pago", 0}, {"td_ne", 0}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "PROVEEDOR UNO"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"razonsocial", "CLIENTE UNO"}});
        int id = 0;  // the article number is a unique key
        for (const char* a : {"A1", "A2", "A3"})
            insertar(QStringLiteral("articulos"), {{"codigo", a}, {"descripcion", QStringLiteral("Artículo %1").arg(QLatin1String(a))},
                                                   {"id", ++id}});
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr) VALUES "
                           "('B1', 'Banco', 0, 1, 15), ('B2', 'Otro banco', 0, 2, NULL), ('CJ', 'Caja', -1, NULL, NULL)"));
        ajustes_por_defecto();
        cargar_documentos();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { ajustes_por_defecto(); }

    void totales_recalculados_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<double>>("esperado");  // total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red
        QTest::newRow("tres letras y descuento general") << "FV" << 1 << QList<double>{343.8, 270, 45, 35, 28.8, 8, 14.4, 180};
        QTest::newRow("una letra A") << "FV" << 2 << QList<double>{116, 100, 0, 0, 16, 0, 0, 0};
        QTest::newRow("exenta") << "NE" << 3 << QList<double>{50, 0, 50, 0, 0, 0, 0, 0};
    }
    void totales_recalculados() {
        QFETCH(QString, tipo);
        QFETCH(int, numero);
        QFETCH(QList<double>, esperado);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red FROM encventa "
                                "WHERE tipo_doc = ? AND numero = ?"),
                 {tipo, numero});
        QVERIFY(!rs.eof());
        for (int i = 0; i < esperado.size(); ++i) {
            if (!igual(rs.doble(rs.nombre_campo(i)), esperado[i]))
                QFAIL(qPrintable(QStringLiteral("%1 = %2, se esperaba %3").arg(rs.nombre_campo(i)).arg(rs.doble(rs.nombre_campo(i))).arg(esperado[i])));
        }
    }

    void deudas_de_ventas_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<double>("deuda");
        QTest::addColumn<double>("notas_credito");
        QTest::addColumn<double>("notas_debito");
        QTest::addColumn<double>("abonado");
        QTest::addColumn<double>("cobrado");
        QTest::addColumn<double>("saldo");
        // FV 1: 343.8 - (5 + 28.8 × 75 %) - 1 + 3; notes -52 and -10; debit 20; receipts 100 + 3650/36.5
        // (+ 7 of card commission counted only by total_abonado_venta)
        QTest::newRow("factura con retenciones, notas y cobros") << "FV" << 1 << 319.2 << -62.0 << 20.0 << 207.0 << 200.0 << 77.2;
        QTest::newRow("factura a tasa preferencial") << "FV" << 2 << 116.0 << 0.0 << 0.0 << 116.0 << 116.0 << 0.0;
        QTest::newRow("nota de entrega con abono parcial") << "NE" << 3 << 50.0 << 0.0 << 0.0 << 20.0 << 20.0 << 30.0;
        QTest::newRow("factura con un cobro anulado") << "FV" << 4 << 116.0 << 0.0 << 0.0 << 60.0 << 60.0 << 56.0;
    }
    void deudas_de_ventas() {
        QFETCH(QString, tipo);
        QFETCH(int, numero);
        QFETCH(double, deuda);
        QFETCH(double, notas_credito);
        QFETCH(double, notas_debito);
        QFETCH(double, abonado);
        QFETCH(double, cobrado);
        QFETCH(double, saldo);
        traspaso().documento_tipo = tipo;
        traspaso().documento_numero = QString::number(numero);
        QCOMPARE_MONTO(calcular_deuda_venta_actual(), deuda);
        QCOMPARE_MONTO(sumar_notas_credito_venta(tipo, numero), notas_credito);
        QCOMPARE_MONTO(sumar_notas_debito_venta(tipo, numero), notas_debito);
        QCOMPARE_MONTO(total_abonado_venta(tipo, numero), abonado);
        QCOMPARE_MONTO(total_cobrado_documento(tipo, numero), cobrado);
        QCOMPARE_MONTO(saldo_documento_venta(tipo, numero), saldo);
    }

    // The notes, receipts and newest receipt of many documents read together equal those asked
    // one by one: credit notes net of their withholdings and municipal tax, an annulled note that
    // counts nothing, a debit note with its own payment left out, receipts at a preferential rate
    // and on the card account; a note with a Null amount gives the same warning and counts 0.
    void cifras_de_varios_documentos() {
        venta(QStringLiteral("NC"), 3, QDate(2024, 3, 9), {{"total", -40}, {"tipo_doca", "FV"}, {"numeroa", 4}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "NC"}, {"imp_nro", 3}, {"imp_base", 200}, {"imp_porc", 1},
                                             {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 3, 9)}, {"imp_nro_comp", "00000003"}});
        venta(QStringLiteral("NC"), 4, QDate(2024, 3, 9), {{"total", -70}, {"status", "ANULADO"}, {"tipo_doca", "FV"}, {"numeroa", 4}});
        venta(QStringLiteral("NX"), 2, QDate(2024, 3, 9), {{"total", 15}, {"tipo_doca", "FV"}, {"numeroa", 4}});
        venta(QStringLiteral("NC"), 5, QDate(2024, 3, 9), {{"total", QVariant()}, {"tipo_doca", "NE"}, {"numeroa", 3}});
        const CobrosNotasVentas cifras(conexion(), CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito | CobrosNotasVentas::UltimoCobro,
                                           QStringLiteral("SELECT DISTINCT tipo_doc AS tipo_doc, numero AS numero FROM encventa "
                                                          "WHERE tipo_doc IN (?, ?) AND fecha_emision >= ?"),
                                           {QStringLiteral("FV"), QStringLiteral("NE"), kMarzo1});
        struct Caso {
            const char* tipo;
            int numero;
            double credito, debito, cobrado;
            const char* ultimo;
        };
        for (const Caso& k : {Caso{"FV", 1, -62, 20, 200, "08/03/2024"}, Caso{"FV", 2, 0, 0, 116, "03/03/2024"},
                              Caso{"FV", 4, -42, 15, 60, "05/03/2024"}, Caso{"FV", 9, 0, 0, 0, "-"}}) {
            const QString tipo = QString::fromLatin1(k.tipo);
            QCOMPARE_MONTO(cifras.notas_credito(tipo, k.numero), k.credito);
            QCOMPARE_MONTO(sumar_notas_credito_venta(tipo, k.numero), k.credito);
            QCOMPARE_MONTO(cifras.notas_debito(tipo, k.numero), k.debito);
            QCOMPARE_MONTO(sumar_notas_debito_venta(tipo, k.numero), k.debito);
            QCOMPARE_MONTO(cifras.cobrado(tipo, k.numero), k.cobrado);
            QCOMPARE_MONTO(total_cobrado_documento(tipo, k.numero), k.cobrado);
            QCOMPARE(cifras.ultimo_cobro(tipo, k.numero), QString::fromLatin1(k.ultimo));
            QCOMPARE(fecha_ultimo_cobro_documento(tipo, QString::number(k.numero)), QString::fromLatin1(k.ultimo));
        }
        // the document of the note without amount: the warning, as one by one, and 0
        guion().esperar_mensaje();
        QCOMPARE(cifras.notas_credito(QStringLiteral("NE"), 3), 0.0);
        guion().esperar_mensaje();
        QCOMPARE(sumar_notas_credito_venta(QStringLiteral("NE"), 3), 0.0);
        QCOMPARE_MONTO(cifras.cobrado(QStringLiteral("NE"), 3), 20);
        guion().verificar();
        cargar_documentos();
    }

    // Municipal tax and IGTF rows whose float addition leaves the sum off the decimals the server
    // hands it at (0.1 + 0.2 is 0.30000000000000004 as a double; rows that cancel leave 5.6e-17;
    // the tax's nine decimals lie below a double's units past 10^7, so its pieces stay smaller):
    // each document's look-up, its debt's read and the grouped reads give the exact sum on both
    // back ends, to the bit, for a sale, its credit note and a purchase.
    void impuestos_de_filas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("montos");
        QTest::addColumn<double>("suma");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("se anulan") << QList<double>{0.1, 0.2, -0.3} << 0.0;
        QTest::newRow("1000,9 en partes") << QList<double>{333.3, 333.3, 334.3} << 1000.9;
    }
    void impuestos_de_filas_fraccionarias() {
        QFETCH(QList<double>, montos);
        QFETCH(double, suma);
        venta(QStringLiteral("FV"), 9, kMarzo1, {{"total", 1}});
        venta(QStringLiteral("NC"), 9, kMarzo1, {{"tipo_doca", "FV"}, {"numeroa", 9}});
        int comprobante = 100;
        for (double m : montos) {
            // a positive figure as the tax on a base at 100 %, a negative one as the amount subtracted
            const QVariantMap cifra{{"imp_base", m > 0 ? m : 0.0}, {"imp_porc", m > 0 ? 100 : 0}, {"imp_stndo", m > 0 ? 0.0 : -m},
                                    {"imp_fecha", kMarzo1}};
            for (const QVariantMap& doc : {QVariantMap{{"imp_td", "FV"}, {"imp_nro", 9}}, QVariantMap{{"imp_td", "NC"}, {"imp_nro", 9}},
                                           QVariantMap{{"imp_td", "FC"}, {"imp_nro_fc", "Z-9"}, {"imp_codprov", "P1"}}}) {
                QVariantMap fila = cifra;
                fila.insert(doc);
                fila.insert(QStringLiteral("imp_nro_comp"), QString::number(++comprobante).rightJustified(8, u'0'));
                insertar(QStringLiteral("imp_mun"), fila);
            }
            insertar(QStringLiteral("factura_igtf"), {{"fi_td", "FV"}, {"fi_nro", 9}, {"fi_igtf", 1}, {"fi_monto", 0}, {"fi_porc", 3},
                                                      {"fi_adic", 2 * m}});
            insertar(QStringLiteral("factura_igtf"), {{"fi_td", "FC"}, {"fi_doc", "Z-9"}, {"fi_cpr", "P1"}, {"fi_igtf", 1},
                                                      {"fi_monto", 0}, {"fi_porc", 3}, {"fi_adic", m}});
        }
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(total_impuesto_municipal_documento(QStringLiteral("FV"), QStringLiteral("9"))), bits(suma));
        QCOMPARE(bits(total_impuesto_municipal_documento(QStringLiteral("FC"), QStringLiteral("Z-9"), {}, QStringLiteral("P1"))),
                 bits(suma));
        QCOMPARE(bits(consultar_igtf_documento(QStringLiteral("FV"), 9, QString(), QString())), bits(2 * suma));
        QCOMPARE(bits(consultar_igtf_documento(QStringLiteral("FC"), 0, QStringLiteral("Z-9"), QStringLiteral("P1"))), bits(suma));
        // the sale (its IGTF twice the figures) owes its total and IGTF less its municipal tax; its
        // credit note subtracts its own
        QCOMPARE(bits(calcular_deuda_venta(QStringLiteral("FV"), 9)), bits(1 - suma + 2 * suma));
        QCOMPARE(bits(sumar_notas_credito_venta(QStringLiteral("FV"), 9)), bits(-suma));
        const CobrosNotasVentas cifras(conexion(), CobrosNotasVentas::NotasCredito | CobrosNotasVentas::Igtf | CobrosNotasVentas::Municipal,
                                       QStringLiteral("SELECT tipo_doc, numero FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                                       {QStringLiteral("FV"), 9});
        QCOMPARE(bits(cifras.igtf(QStringLiteral("FV"), 9)), bits(2 * suma));
        QCOMPARE(bits(cifras.municipal(QStringLiteral("FV"), 9)), bits(suma));
        QCOMPARE(bits(cifras.notas_credito(QStringLiteral("FV"), 9)), bits(-suma));
        sql(QStringLiteral("DELETE FROM imp_mun WHERE imp_nro_comp > '00000099'"));
        sql(QStringLiteral("DELETE FROM factura_igtf WHERE fi_nro = 9 OR fi_doc = 'Z-9'"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 9"));
    }

    void cobros_y_notas_a_una_fecha() {
        // Without the preferential conversion the line counts its amount; the card commission
        // counts once its account is not configured.
        empresa().empresa_abono = 0;
        QCOMPARE_MONTO(total_cobrado_documento(QStringLiteral("FV"), 1), 3750);
        empresa().empresa_cc_tc.clear();
        QCOMPARE_MONTO(total_cobrado_documento(QStringLiteral("FV"), 1), 3757);
        ajustes_por_defecto();
        QCOMPARE_MONTO(total_cobrado_documento(QStringLiteral("FV"), 1, QDate(2024, 3, 5)), 100);
        QCOMPARE_MONTO(total_renglones_cobro(2), 3650);
        // Credit notes up to a date: the first note's IVA withholding (20 March) is after 10 March.
        QCOMPARE_MONTO(sumar_notas_credito_venta(QStringLiteral("FV"), 1, QDate(2024, 2, 28)), 0);
        QCOMPARE_MONTO(sumar_notas_credito_venta(QStringLiteral("FV"), 1, QDate(2024, 3, 10)), -58);
        QCOMPARE_MONTO(sumar_notas_credito_venta(QStringLiteral("FV"), 1, QDate(2024, 3, 31)), -62);
        // The newest receipt counts whatever its status; the list leaves annulled ones out.
        QCOMPARE(fecha_ultimo_cobro_documento(QStringLiteral("FV"), QStringLiteral("1")), QStringLiteral("08/03/2024"));
        QCOMPARE(fecha_ultimo_cobro_documento(QStringLiteral("FV"), QStringLiteral("99")), QStringLiteral("-"));
        // the deferred and surcharge flags show as 1 or 0, and the receipt's entry reads them back
        sql(QStringLiteral("UPDATE enc_cxc SET diferido = CASE WHEN id_mov = 2 THEN -1 ELSE 0 END, "
                           "recargo = CASE WHEN id_mov = 3 THEN -1 ELSE 0 END"));
        QTreeWidget lista;
        listar_cobros_documento(QStringLiteral("FV"), QStringLiteral("1"), &lista);
        QCOMPARE(lista.topLevelItemCount(), 3);
        QStringList movimientos;
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem* fila = lista.topLevelItem(i);
            movimientos << fila->text(6) + u':' + fila->text(9) + fila->text(10);
            QCOMPARE(casilla_marcada(fila, 9), fila->text(9) == QLatin1String("1"));
            QCOMPARE(casilla_marcada(fila, 10), fila->text(10) == QLatin1String("1"));
        }
        movimientos.sort();
        QCOMPARE(movimientos, (QStringList{"1:00", "2:10", "3:01"}));
        QVERIFY(!lista.topLevelItem(0)->icon(0).isNull());
        QCOMPARE(total_impuesto_municipal_documento(QStringLiteral("FV"), QStringLiteral("1"), {}, {}, QStringLiteral("Validar")), 1.0);
        sql(QStringLiteral("UPDATE imp_mun SET nro_asi = '15' WHERE imp_td = 'FV'"));
        QCOMPARE(total_impuesto_municipal_documento(QStringLiteral("FV"), QStringLiteral("1"), {}, {}, QStringLiteral("Validar")), 0.0);
        QCOMPARE(total_impuesto_municipal_documento(QStringLiteral("FV"), QStringLiteral("1")), 1.0);
        sql(QStringLiteral("UPDATE imp_mun SET nro_asi = NULL"));
    }

    void deudas_de_compras_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<double>("deuda");
        QTest::addColumn<double>("notas");
        QTest::addColumn<double>("notas_disponibles");
        QTest::addColumn<double>("pagado");
        QTest::addColumn<double>("retenciones");
        // 100 × 36.5 - (1000 × 3 % - 10) - 16 × 75 % - 5 + 2; the two notes -104 and -50 (every
        // note counts); the first one's 104 was returned in money.
        QTest::newRow("compra en dólares con dos notas de crédito") << "A-100" << 3615.0 << -154.0 << -50.0 << 1000.0 << 32.0;
        QTest::newRow("compra recalculada") << "B-200" << 166.0 << 0.0 << 0.0 << 66.0 << 0.0;
    }
    void deudas_de_compras() {
        QFETCH(QString, numero);
        QFETCH(double, deuda);
        QFETCH(double, notas);
        QFETCH(double, notas_disponibles);
        QFETCH(double, pagado);
        QFETCH(double, retenciones);
        Traspaso& tr = traspaso();
        tr.documento_tipo = QStringLiteral("FC");
        tr.documento_numero = numero;
        tr.documento_proveedor = QStringLiteral("P1");
        QCOMPARE_MONTO(calcular_deuda_compra_actual(), deuda);
        QCOMPARE_MONTO(calcular_nota_credito_compra_actual(), notas);
        QCOMPARE_MONTO(sumar_notas_credito_compra(QStringLiteral("FC"), numero, QStringLiteral("P1")), notas_disponibles);
        QCOMPARE_MONTO(total_pagado_proveedor(QStringLiteral("FC"), numero, QStringLiteral("P1")), pagado);
        QCOMPARE_MONTO(calcular_retenciones_compra_actual(), retenciones);
    }

    void compras_a_una_fecha_y_renglones() {
        // The second note is declared after 10 March.
        QCOMPARE_MONTO(sumar_notas_credito_compra(QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1"), QDate(2024, 3, 10)), 0);
        QCOMPARE_MONTO(total_pagado_proveedor(QStringLiteral("FC"), QString(), QStringLiteral("P1")), 1066);
        QCOMPARE_MONTO(total_pagado_proveedor(QStringLiteral("FC"), QString(), QStringLiteral("P1"), QDate(2024, 3, 10)), 1000);
        QCOMPARE_MONTO(total_pagado_proveedor(QStringLiteral("FC"), QString(), QStringLiteral("P1"), {}, QStringLiteral("CH")), 0);
        QCOMPARE(fecha_ultimo_pago_documento_proveedor(QStringLiteral("P1"), QStringLiteral("FC"), QStringLiteral("B-200")),
                 QStringLiteral("11/03/2024"));
        QCOMPARE(descripciones_renglones_compra(QStringLiteral("FC"), QStringLiteral("B-200"), QStringLiteral("P1")),
                 QStringLiteral("ART A, ART E"));
        // every document of a query at once: the same text per document
        const auto textos = descripciones_renglones_compras(
            conexion(), QStringLiteral("SELECT tipo_doc, numero, codprov FROM enccompra WHERE codprov = ?"), {QStringLiteral("P1")});
        QVERIFY(textos.size() >= 1);
        for (const auto& [clave, texto] : textos)
            QCOMPARE(texto, descripciones_renglones_compra(std::get<0>(clave), std::get<1>(clave), std::get<2>(clave)));
        QCOMPARE(textos.at({QStringLiteral("FC"), QStringLiteral("B-200"), QStringLiteral("P1")}), QStringLiteral("ART A, ART E"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT total, subtotal, total_excento, tiva FROM enccompra WHERE numero = 'B-200'"));
        QCOMPARE_MONTO(rs.doble(QStringLiteral("subtotal")), 150);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("total_excento")), 50);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("tiva")), 16);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("total")), 166);
        // Customs charges of the purchase being edited: exact key, letter "E" exempt.
        traspaso().gastos_importacion = {
            {1, 10, 50, QStringLiteral("Flete"), QStringLiteral("FC"), QStringLiteral("E"), 0, QStringLiteral("A-100"), QStringLiteral("P1")},
            {2, 5, 200, QStringLiteral("Seguro"), QStringLiteral("FC"), QStringLiteral("A"), 16, QStringLiteral("A-100"), QStringLiteral("P1")},
            {3, 5, 70, QStringLiteral("Otro"), QStringLiteral("FC"), QStringLiteral("A"), 16, QStringLiteral("B-200"), QStringLiteral("P1")},
            {}};
        QCOMPARE(total_cargos_aduana_compra(QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1")), 250.0);
        QCOMPARE(total_cargos_aduana_gravados(QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1")), 200.0);
        QCOMPARE(total_cargos_aduana_exentos(QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1")), 50.0);
        traspaso().gastos_importacion.clear();
    }

    // A receipt that is annulled reopens every document it pays, whatever the other receipts pay:
    // a fiscal invoice by its status, another type by its payment status.
    void reabrir_al_anular_un_cobro() {
        vaciar(kTablas);
        // FV 10 paid twice over (receipts 30 and 31); FV 11 paid by 32 (60) and 33 (56); NE 12
        // (not fiscal) paid by 33 (50).
        for (const auto& [tipo, numero, total] : {std::tuple{QStringLiteral("FV"), 10, 100.0}, {QStringLiteral("FV"), 11, 116.0},
                                                  {QStringLiteral("NE"), 12, 50.0}})
            venta(tipo, numero, kMarzo1, {{"total", total}, {"status", "CANCELADO"}, {"sta_pago", "PAGADO"}});
        cobro(30, kMarzo1, {{QStringLiteral("FV"), 10, 100}});
        cobro(31, kMarzo1, {{QStringLiteral("FV"), 10, 100}});
        cobro(32, kMarzo1, {{QStringLiteral("FV"), 11, 60}});
        cobro(33, kMarzo1, {{QStringLiteral("FV"), 11, 56}, {QStringLiteral("NE"), 12, 50}});

        QVERIFY(reabrir_ventas_de_cobro(31));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 10")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 10")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 11")), QStringLiteral("CANCELADO"));
        QVERIFY(reabrir_ventas_de_cobro(33));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 11")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 11")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 12")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 12")), QStringLiteral("CANCELADO"));

        // Payments: B-300 paid twice over is reopened all the same; D-500, paid by another payment, is not touched.
        compra(QStringLiteral("FC"), QStringLiteral("B-300"), kMarzo1, {{"total", 100}, {"status", "CANCELADO"}});
        compra(QStringLiteral("FC"), QStringLiteral("D-500"), kMarzo1, {{"total", 80}, {"status", "CANCELADO"}});
        pago(50, kMarzo1, QStringLiteral("FC"), QStringLiteral("B-300"), 100);
        pago(51, kMarzo1, QStringLiteral("FC"), QStringLiteral("B-300"), 100);
        pago(52, kMarzo1, QStringLiteral("FC"), QStringLiteral("D-500"), 80);
        QVERIFY(reabrir_compras_de_pago(51));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'B-300'")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'D-500'")), QStringLiteral("CANCELADO"));
        cargar_documentos();
    }

    void marcar_pagadas() {
        vaciar(kTablas);
        venta(QStringLiteral("FV"), 20, kMarzo1, {{"total", 116}});
        venta(QStringLiteral("FV"), 21, kMarzo1, {{"total", 116}});
        venta(QStringLiteral("FV"), 22, kMarzo1, {{"total", 116}});
        cobro(60, kMarzo1, {{QStringLiteral("FV"), 20, 100}, {QStringLiteral("FV"), 20, 16}});
        cobro(61, kMarzo1, {{QStringLiteral("FV"), 21, 115.99}});
        cobro(62, kMarzo1, {{QStringLiteral("FV"), 22, 4234, 36.5}});
        for (int n : {20, 21, 22}) QVERIFY(marcar_ventas_pagadas(QStringLiteral("FV"), n));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 20")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 21")), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 22")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 22")), QStringLiteral("PENDIENTE"));
        cargar_documentos();
    }

    // The IGTF of a payment: one movement per payment, refreshed; none for a cash box.
    void igtf_de_un_pago() {
        vaciar({QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp")});
        sql(QStringLiteral("UPDATE empresa SET cc_igtf = '6.1.09', igtf_cc = 12"));
        QVERIFY(registrar_egreso_igtf_banco(QStringLiteral("B1"), QStringLiteral("IGTF pago 1"), kMarzo1, QStringLiteral("777"),
                                            100, 500, QStringLiteral("V-123"), QStringLiteral("CLIENTE UNO"), 0, QStringLiteral("0")));
        QVERIFY(registrar_egreso_igtf_banco(QStringLiteral("B1"), QStringLiteral("IGTF pago 1 bis"), QDate(2024, 3, 2),
                                            QStringLiteral("778"), 200, 500, QStringLiteral("V-123"), QStringLiteral("CLIENTE UNO"),
                                            0, QStringLiteral("0")));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 1.0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.nro_mov, e.tipo, e.codcli, e.codprov, e.id_igtf, r.monto, r.cc_mov, r.id_cc "
                                "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov"));
        QCOMPARE(rs.texto(QStringLiteral("nro_mov")), QStringLiteral("777"));  // the first registration's header
        QCOMPARE(rs.texto(QStringLiteral("tipo")), QStringLiteral("V"));
        QCOMPARE(rs.texto(QStringLiteral("codcli")), QStringLiteral("123"));
        QVERIFY(rs.nulo(QStringLiteral("codprov")));
        QCOMPARE(rs.entero(QStringLiteral("id_igtf")), 500);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("monto")), 6);
        QCOMPARE(rs.texto(QStringLiteral("cc_mov")), QStringLiteral("6.1.09"));
        QCOMPARE(rs.entero(QStringLiteral("id_cc")), 12);
        rs.cerrar();
        QVERIFY(rs.eof());
        QVERIFY(registrar_egreso_igtf_banco(QStringLiteral("CJ"), QStringLiteral("IGTF caja"), kMarzo1, QStringLiteral("1"), 100,
                                            501, QStringLiteral("P1"), QStringLiteral("PROVEEDOR UNO"), 1, QStringLiteral("0")));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
    }

    // A failing IGTF writer takes the caller's whole save back with it.
    void igtf_fallido_deshace_el_guardado() {
        vaciar({QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp")});
        // Multi-currency on with no currency writer: the IGTF header is written, then the step after it fails.
        empresa().mm_activo = -1;
        guion().esperar_mensaje(QStringLiteral("otras monedas"));
        {
            Transaccion guardado(conexion());
            pago(70, kMarzo1, QStringLiteral("FC"), QStringLiteral("A-100"), 500);
            QVERIFY(!registrar_egreso_igtf_banco(QStringLiteral("B1"), QStringLiteral("IGTF"), kMarzo1, QStringLiteral("9"), 500, 70,
                                                 QStringLiteral("P1"), QStringLiteral("PROVEEDOR UNO"), 1, QStringLiteral("0")));
            // a caller that goes on and commits is refused
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardado.confirmar());
        }
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), 0.0);
        QVERIFY(!conexion().en_transaccion());
    }

    void comisiones_bancarias() {
        vaciar({QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp")});
        sql(QStringLiteral("UPDATE empresa SET cc_tr = '6.1.10'"));
        // the payment stays within bank 1: nothing
        QVERIFY(registrar_comision_bancaria(QStringLiteral("B1"), 1, QStringLiteral("Pago a Terceros Movimiento 1"), kMarzo1,
                                            QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("PROVEEDOR UNO"), 1, 0));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        // amount 0: the account's transfer fee
        QVERIFY(registrar_comision_bancaria(QStringLiteral("B1"), 3, QStringLiteral("Pago a Terceros Movimiento 2"), kMarzo1,
                                            QStringLiteral("2"), QStringLiteral("P1"), QStringLiteral("PROVEEDOR UNO"), 1, 0));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT r.monto FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                                             "WHERE e.tipo_mov = 'ND' AND e.banco_mov = 3 AND r.cc_mov = '6.1.10'")), 15);
        QCOMPARE_MONTO(traspaso().comision_monto_tr, 15);
        // the same concept again, even on another account: nothing; a fee of Null or 0: nothing
        QVERIFY(registrar_comision_bancaria(QStringLiteral("B2"), QVariant(), QStringLiteral("Pago a Terceros Movimiento 2"),
                                            kMarzo1, QStringLiteral("3"), QStringLiteral("P1"), QStringLiteral("X"), 1, 9));
        traspaso().comision_monto_tr = 0;
        QVERIFY(registrar_comision_bancaria(QStringLiteral("B2"), QString(), QStringLiteral("Pago a Terceros Movimiento 4"),
                                            kMarzo1, QStringLiteral("4"), QStringLiteral("P1"), QStringLiteral("X"), 1, 0));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
        QCOMPARE(buscar_cuenta_contrapartida(6, {}), QStringLiteral("6.1.10"));
        QCOMPARE(buscar_cuenta_contrapartida(9, {}), QString());
        QVERIFY(!esta_conciliado_movimiento_banco(999, 4));
        // an account without a bank (the cash box): no commission, whatever the amount, and the
        // caller's save goes on and is committed; the warning is left to the caller, for the end
        // of its save
        QStringList avisos;
        unidad_de_trabajo(conexion(), [&] {
            avisos.clear();
            sql(QStringLiteral("UPDATE cuentas_bancarias SET descripcion = 'Caja chica' WHERE codigo = 'CJ'"));
            QVERIFY(registrar_comision_bancaria(QStringLiteral("CJ"), QVariant(), QStringLiteral("Pago a Terceros Movimiento 5"),
                                                kMarzo1, QStringLiteral("5"), QStringLiteral("P1"), QStringLiteral("X"), 1, 9,
                                                &avisos));
        });
        guion().verificar();
        QCOMPARE(avisos, QStringList{QStringLiteral("Uso no válido de Null")});
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = 'CJ'")), QStringLiteral("Caja chica"));
        // called on its own, it shows the warning once its own unit has ended
        bool en_transaccion = true;
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] { en_transaccion = conexion().en_transaccion(); });
        QVERIFY(registrar_comision_bancaria(QStringLiteral("CJ"), QVariant(), QStringLiteral("Pago a Terceros Movimiento 6"), kMarzo1,
                                            QStringLiteral("6"), QStringLiteral("P1"), QStringLiteral("X"), 1, 9));
        guion().verificar();
        QVERIFY(!en_transaccion);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
    }

    // The header's general discount scales the recomputed totals and is written as descuento;
    // without it the lines' own totals are written and descuento stays as stored.
    void descuento_general_de_la_cabecera() {
        venta(QStringLiteral("FV"), 91, kMarzo1);
        renglon_venta(QStringLiteral("FV"), 91, QStringLiteral("A1"), 1, 100, QStringLiteral("A"), 16);
        sql(QStringLiteral("UPDATE encventa SET porc_dcto = 10, descuento = 7 WHERE tipo_doc = 'FV' AND numero = 91"));
        const auto cifras = [] {
            QList<double> r;
            for (const char* c : {"total", "subtotal", "tiva", "descuento"})
                r << numero(QStringLiteral("SELECT %1 FROM encventa WHERE tipo_doc = 'FV' AND numero = 91").arg(QLatin1String(c)));
            return r;
        };
        recalcular_totales_venta_guardada(QStringLiteral("FV"), QStringLiteral("91"), kMarzo1, 0, {}, false);
        QCOMPARE(cifras(), (QList<double>{116, 100, 16, 7}));
        recalcular_totales_venta_guardada(QStringLiteral("FV"), QStringLiteral("91"), kMarzo1, 0);
        QCOMPARE(cifras(), (QList<double>{104.4, 90, 14.4, 10}));
    }

    // The variable-IVA marker lowers the general rate of the reduced-rate test by 3 up to
    // 2,000,000 of taxable lines and by 5 above; the purchase recomputation by rates stores the
    // general rate and clears the additional rate.
    void iva_variable_y_alicuotas() {
        venta(QStringLiteral("FV"), 90, kMarzo1);
        renglon_venta(QStringLiteral("FV"), 90, QStringLiteral("A1"), 1, 2000000, QStringLiteral("A"), 16);
        renglon_venta(QStringLiteral("FV"), 90, QStringLiteral("A3"), 1, 10, QStringLiteral("B"), 12);
        const auto reducidos = [] {
            return QList<double>{numero(QStringLiteral("SELECT piva_red FROM encventa WHERE tipo_doc = 'FV' AND numero = 90")),
                                 numero(QStringLiteral("SELECT tiva_red FROM encventa WHERE tipo_doc = 'FV' AND numero = 90")),
                                 numero(QStringLiteral("SELECT biva_red FROM encventa WHERE tipo_doc = 'FV' AND numero = 90"))};
        };
        // 12 % is below 16 - 3: reduced, at the rate of "B" at the date
        recalcular_totales_venta_guardada(QStringLiteral("FV"), QStringLiteral("90"), kMarzo1, 1);
        QCOMPARE(reducidos(), (QList<double>{8, 0.8, 10}));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT total FROM encventa WHERE tipo_doc = 'FV' AND numero = 90")), 2320011.2);
        // one cent more: 16 - 5, and 12 % is no longer reduced
        sql(QStringLiteral("UPDATE renventa SET precio = 2000000.01 WHERE tipo_doc = 'FV' AND numero = 90 AND tipo_iva = 'A'"));
        recalcular_totales_venta_guardada(QStringLiteral("FV"), QStringLiteral("90"), kMarzo1, 1);
        QCOMPARE(reducidos(), (QList<double>{0, 0, 0}));
        // without the marker the general rate stands
        recalcular_totales_venta_guardada(QStringLiteral("FV"), QStringLiteral("90"), kMarzo1, 0);
        QCOMPARE(reducidos(), (QList<double>{8, 0.8, 10}));

        compra(QStringLiteral("FC"), QStringLiteral("C-300"), kMarzo1, {{"piva", 0}, {"piva_adi", 5}, {"tiva_adi", 5}, {"biva_adi", 5}});
        for (const auto& [precio, letra, porc] : {std::tuple{100.0, QStringLiteral("A"), 16.0}, {50.0, QStringLiteral("E"), 0.0}})
            insertar(QStringLiteral("rencompra"), {{"tipo_doc", "FC"}, {"numero", "C-300"}, {"codprov", "P1"}, {"codart", "A1"},
                                                   {"desc_art", "ART"}, {"cantidad", 1}, {"precio", precio},
                                                   {"tipo_iva", letra}, {"porc_iva", porc}, {"fecha", kMarzo1}});
        recalcular_totales_compra_alicuotas(QStringLiteral("FC"), QStringLiteral("C-300"), QStringLiteral("P1"), kMarzo1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT total, subtotal, total_excento, tiva, piva, piva_adi, tiva_adi, biva_adi FROM enccompra "
                                "WHERE tipo_doc = 'FC' AND numero = 'C-300'"));
        QList<double> cifras;
        for (int i = 0; i < 8; ++i) cifras << rs.doble(rs.nombre_campo(i));
        rs.cerrar();
        QCOMPARE(cifras, (QList<double>{166, 150, 50, 16, 16, 0, 0, 0}));
        sql(QStringLiteral("DELETE FROM rencompra WHERE numero = 'C-300'"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'C-300'"));
        sql(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero = 90"));
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero = 90"));
    }
};

MORVEL_TEST_DB(PruebaCobrosPagos)
#include "prueba_cobros_pagos.moc"
