#include "fiscal/comandos_fiscales.h"
#include "tests/fiscal/datos_fiscales.h"

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::fiscal;

namespace {

const QDate kDia(2030, 5, 14);

// An invoice FV 1 of a client with a 22-character name: one taxed line (the example of the
// command set) and, when asked, an exempt discounted line and a global discount.
void factura(bool con_exento = false, double porc_dcto = 0) {
    conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli, direccion) VALUES "
                                       "('J', '40000001', 'FERRETERIA EL TORNILLO', 'C1', 'Av. Bolívar 12, Maracay')"));
    Venta v;
    v.cliente_tipo = QStringLiteral("J");
    v.cliente = QStringLiteral("40000001");
    v.emision = kDia;
    venta(v);
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET porc_dcto = ? WHERE tipo_doc = 'FV' AND numero = 1"), {porc_dcto});
    linea(QStringLiteral("FV"), 1, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 2, 1234.5);
    if (con_exento)
        linea(QStringLiteral("FV"), 1, QStringLiteral("B-02"), QStringLiteral("ARANDELA"), QStringLiteral("E"), 0, 1, 10, 5);
}

QStringList lineas_de(const QString& tipo, int numero) {
    armar_encabezado_fiscal(tipo, numero);
    armar_renglones_fiscales(tipo, numero);
    cerrar_documento_fiscal(tipo, numero);
    return comandos_fiscales().lineas_fiscales;
}

}  // namespace

// What a command line is built from, with no document needed.
class PruebaTextosFiscales : public QObject {
    Q_OBJECT
private slots:
    void limpieza_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("limpia");
        QTest::newRow("acentos y signos") << QStringLiteral("i01Dirección: Nº 3-B (Ñañá) 50% +2 \"x\" l'a") << QStringLiteral("i01Direccion: N  3 B Nana 50  2 x la");
        QTest::newRow("fecha con hora") << QStringLiteral("i03Fecha: 14/05/2030 Hora: 10:30") << QStringLiteral("i03Fecha: 14 05 2030 Hora: 10:30");
        QTest::newRow("iD conserva") << QStringLiteral("iD*14/05/2030") << QStringLiteral("iD*14/05/2030");
        QTest::newRow("comilla conserva") << QStringLiteral("\"0000000000010000|A-01|Café") << QStringLiteral("\"0000000000010000|A-01|Café");
        QTest::newRow("numeral conserva") << QStringLiteral("#00001|Ñ") << QStringLiteral("#00001|Ñ");
        QTest::newRow("descuento conserva") << QStringLiteral("p-0500") << QStringLiteral("p-0500");
        QTest::newRow("fracciones") << QStringLiteral("|T-1|TUBO ½ ¾ ¼ m² 5°") << QStringLiteral("|T 1|TUBO 0.5 0.75 0.25 m2 5");
        QTest::newRow("saltos") << QStringLiteral("iS*UNO\r\nDOS\n") << QStringLiteral("iS*UNODOS");
    }
    void limpieza() {
        QFETCH(QString, linea);
        QFETCH(QString, limpia);
        QCOMPARE(limpiar_texto_fiscal(linea), limpia);
        QCOMPARE(linea, limpia);
    }

    void digitos_y_tasas() {
        QCOMPARE(digitos_fiscales(1234.5, QStringLiteral("###,###.00"), 16), QStringLiteral("0000000000123450"));
        QCOMPARE(digitos_fiscales(0.5, QStringLiteral("###,###.00"), 4), QStringLiteral("0050"));
        QCOMPARE(digitos_fiscales(5, QStringLiteral("###,###.000"), 4), QStringLiteral("5000"));
        QCOMPARE(digitos_fiscales(10, QStringLiteral("###,###.000"), 4), QStringLiteral("10000"));  // kept whole
        struct Caso {
            const char* letra;
            double porc;
            int modelo;
            bool nc, invertir;
            const char* codigo;
        } casos[] = {
            {"E", 0, 1, false, false, " "}, {"E", 0, 1, true, false, "d0"},   {"A", 16, 1, false, false, "!"},
            {"A", 16, 2, false, false, ""},  {"A", 12, 2, false, false, "!"}, {"A", 12, 3, true, false, "d1"},
            {"A", 7, 1, false, false, "\""}, {"A", 9, 1, false, false, "#"},  {"A", 7, 1, false, true, "#"},
            {"A", 9, 1, true, true, "d2"},   {"B", 8, 1, false, false, "\""}, {"C", 22, 1, true, false, "d3"},
            {"A", 8, 1, false, false, ""},   {"D", 5, 1, false, false, ""},
        };
        for (const Caso& c : casos)
            QCOMPARE(codigo_tasa_fiscal(QString::fromLatin1(c.letra), c.porc, c.modelo, c.nc, c.invertir), QString::fromLatin1(c.codigo));
    }
};
MORVEL_TEST(PruebaTextosFiscales)

// The command lines of documents in the three dialects.
class PruebaComandosFiscales : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void factura_modelo_1() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        factura();
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1),
                 (QStringList{"iS*FERRETERIA EL TORNILLO", "iR*J40000001", "i01Dirección:", "i02Av. Bolívar 12, Maracay",
                              "!000000000012345000000000000002000|A-01|TORNILLO", "3", "101"}));
    }

    // Model 2: comment header, two lines per item, discounts of the line and of the document.
    void factura_modelo_2_con_descuentos() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(2);
        factura(true, 10);
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1),
                 (QStringList{"i01Cliente:FERRETERIA EL TORNILLO", "i03C.I./R.I.F. :J40000001", "i04Dirección:",
                              "i05Av. Bolívar 12, Maracay", "i06", "000012345000002000TORNILLO", "@2,000 X   1234.5",
                              " 000000100000001000ARANDELA", "@1,000 X   10", "p-0500", "3", "p-1000", "101"}));
        // The wide amount setting widens the price to 14 digits.
        empresa().empresa_monto_fiscal = 2;
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1).at(5), QStringLiteral("0000000012345000002000TORNILLO"));
    }

    // A credit note names the invoice it returns and always pays "101"; an annulment closes with "7".
    void nota_de_credito_y_anulacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(3);
        factura();
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET nro_fact_z = '00000045', nro_maquina = ' ZPV0000001', hora = '10:30' "
                                           "WHERE tipo_doc = 'FV' AND numero = 1"));
        Venta nc;
        nc.tipo = QStringLiteral("NC");
        nc.numero = 2;
        nc.cliente_tipo = QStringLiteral("J");
        nc.cliente = QStringLiteral("40000001");
        nc.emision = kDia;
        venta(nc);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 1 WHERE tipo_doc = 'NC' AND numero = 2"));
        linea(QStringLiteral("NC"), 2, QStringLiteral("A-01"), QStringLiteral("TORNILLO"), QStringLiteral("A"), 16, 1, 1234.5);
        conexion().ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Divisas', '20', 3)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES ('NC', 2, 1, 100, 3, 3)"));
        QCOMPARE(lineas_de(QStringLiteral("NC"), 2),
                 (QStringList{"iS*FERRETERIA EL TORNILLO", "iR*J40000001", "iF*00000045", "iI*ZPV0000001", "iD*14/05/2030",
                              "d1000000000012345000000000000001000|A-01|TORNILLO", "3", "101"}));
        // Model 1 writes the returned invoice as comment lines.
        empresa().empresa_impresora_fiscal = 1;
        QCOMPARE(lineas_de(QStringLiteral("NC"), 2).mid(2, 3),
                 (QStringList{"i01# de Factura a Devolver: 00000045", "i02Serial Máquina: ZPV0000001",
                              "i03Fecha: 14/05/2030 Hora: 10:30"}));
        // Model 2 writes them as stored, after its client lines.
        empresa().empresa_impresora_fiscal = 2;
        QCOMPARE(lineas_de(QStringLiteral("NC"), 2).at(5), QStringLiteral("i08# de Factura: 00000045 Impresora:  ZPV0000001"));
        empresa().empresa_impresora_fiscal = 1;
        traspaso().fiscal_accion_texto = QStringLiteral("Anular ");
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1).mid(5), (QStringList{"7", "101"}));
        QVERIFY(traspaso().fiscal_accion_texto.isEmpty());
    }

    // Foreign-currency payments that bear IGTF give one payment line per paid kind.
    void pagos_con_igtf() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_fiscal(1);
        factura();
        conexion().ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Divisas', '20', 3)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO igtf (descripcion, codfiscal, porc) VALUES ('Efectivo', '01', 0)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic) VALUES "
                                           "('FV', 1, 1, 100, 3, 3), ('FV', 1, 2, 2763.28, 0, 0)"));
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1).mid(5),
                 (QStringList{"3", "22000000000000010000", "20100000000000276328"}));
        // Without IGTF-bearing amounts the document pays "101".
        conexion().ejecutar(QStringLiteral("UPDATE factura_igtf SET fi_adic = 0"));
        QCOMPARE(lineas_de(QStringLiteral("FV"), 1).mid(5), (QStringList{"3", "101"}));
    }
};
MORVEL_TEST_DB(PruebaComandosFiscales)

#include "prueba_comandos_fiscales.moc"
