// The legal books over a small month (March 2024) of sales and purchases: the book queries,
// the summary rows, the IVA declaration totals and the withholding lookups.

#include "core/db/recordset.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/libros_fiscales.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Venta {
    QString tipo_doc;
    int numero;
    QString tipo, codcli;
    QDate emision;
    int control;
    double subtotal, exento, iva, total, porc_ret_iva;
    QVariant fecha_iva;
    double biva_red = 0, piva_red = 0, tiva_red = 0;
    QString tipo_doca = {};
    QVariant numeroa = {};
    int var_iva = 0;
};

void insertar_venta(const Venta& v)
{
    insertar_fila(QStringLiteral("encventa"),
                  {{"tipo_doc", v.tipo_doc}, {"numero", v.numero}, {"tipo", v.tipo}, {"codcli", v.codcli},
                   {"fecha_emision", v.emision}, {"num_fact", QStringLiteral("%1").arg(v.numero, 6, 10, QLatin1Char('0'))},
                   {"numcontrol", v.control}, {"subtotal", v.subtotal}, {"texcenta", v.exento}, {"tiva", v.iva},
                   {"piva", 16.0}, {"total", v.total}, {"porc_ret_iva", v.porc_ret_iva}, {"porc_ret_islr", 0.0},
                   {"fecha_iva", v.fecha_iva}, {"nro_comp_iva", v.fecha_iva.isNull() ? QVariant() : QVariant(QStringLiteral("2024030000%1").arg(v.numero))},
                   {"biva_red", v.biva_red}, {"piva_red", v.piva_red}, {"tiva_red", v.tiva_red}, {"tipo_doca", v.tipo_doca},
                   {"numeroa", v.numeroa}, {"status", QStringLiteral("PROCESADA")}, {"descuento", 0.0}, {"factor", 1.0},
                   {"var_iva", v.var_iva}, {"contado", 0}, {"inicial", 0}, {"fecha_islr2", v.emision},
                   {"fecha_dec_iva", v.emision}});
}

struct Compra {
    QString tipo_doc, numero, codprov;
    QDate emision, declaracion;
    double subtotal, exento, iva, total, porc_ret_iva;
    QVariant fecha_iva;
    double biva_red = 0, piva_red = 0, tiva_red = 0;
    int ncre = 0;
    QVariant cod_exped = {};
    QString comprobante = {};
};

void insertar_compra(const Compra& c)
{
    insertar_fila(QStringLiteral("enccompra"),
                  {{"tipo_doc", c.tipo_doc}, {"numero", c.numero}, {"codprov", c.codprov}, {"fecha_emision", c.emision},
                   {"fecha_declaracion", c.declaracion}, {"numcontrol", QStringLiteral("00-") + c.numero},
                   {"subtotal", c.subtotal}, {"total_excento", c.exento}, {"tiva", c.iva}, {"piva", 16.0}, {"total", c.total},
                   {"porc_ret_iva", c.porc_ret_iva}, {"porc_ret_islr", 0.0}, {"ret_stndo", 0.0}, {"fecha_iva", c.fecha_iva},
                   {"nro_comp_iva", c.comprobante}, {"biva_red", c.biva_red}, {"piva_red", c.piva_red},
                   {"tiva_red", c.tiva_red}, {"ncre", c.ncre}, {"cod_exped", c.cod_exped}, {"factor", 1.0},
                   {"fecha_islr2", c.emision}, {"fecha_dec_iva", c.declaracion}});
}

void insertar_igtf(const QString& td, const QVariant& nro, const QVariant& doc, const QVariant& cpr, double adic,
                   const QDate& fecha)
{
    insertar_fila(QStringLiteral("factura_igtf"), {{"fi_td", td}, {"fi_nro", nro}, {"fi_doc", doc}, {"fi_cpr", cpr},
                                                   {"fi_igtf", 1}, {"fi_monto", adic * 100 / 3}, {"fi_porc", 3.0},
                                                   {"fi_adic", adic}, {"fi_fecha", fecha}});
}

void insertar_tasa(const QString& letra, const QDate& desde, double valor)
{
    insertar_fila(QStringLiteral("iva"), {{"Tipoiva", letra}, {"fechad", desde}, {"valor", valor}});
}

// The month and the conditions the book forms pass for it.
const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);
const QString kRegular = QStringLiteral(" AND encventa.fecha_emision >= '2024-03-01' AND encventa.fecha_emision < '2024-04-01'");
const QString kAjuste = QStringLiteral(
    " AND encventa.fecha_emision < '2024-03-01' AND encventa.fecha_iva >= '2024-03-01' AND encventa.fecha_iva < '2024-04-01'"
    " AND encventa.porc_ret_iva > 0");
const QString kDeclaradas =
    QStringLiteral(" AND enccompra.fecha_declaracion >= '2024-03-01' AND enccompra.fecha_declaracion < '2024-04-01'");

// What the sales-book form adds for one row: the general part at the document's rate and
// the reduced part at its reduced rate; a credit note subtracts.
void acumular_fila_venta(const Recordset& rs)
{
    const double signo = rs.entero(QStringLiteral("td_nc")) != 0 ? -1 : 1;
    const double porc = rs.doble(QStringLiteral("porc_ret_iva")) / 100;
    const double base_red = rs.doble(QStringLiteral("biva_red"));
    const double iva_red = base_red * rs.doble(QStringLiteral("piva_red")) / 100;
    const double base = rs.doble(QStringLiteral("subtotal")) - base_red;
    const double iva = rs.doble(QStringLiteral("tiva")) - iva_red;
    acumular_resumen_libro(rs.doble(QStringLiteral("piva")), signo * base, signo * rs.doble(QStringLiteral("texcenta")),
                           signo * iva * porc, signo * iva);
    if (base_red != 0)
        acumular_resumen_libro(rs.doble(QStringLiteral("piva_red")), signo * base_red, 0, signo * iva_red * porc,
                               signo * iva_red);
}

void acumular_fila_compra(const Recordset& rs, bool simple)
{
    const double signo = rs.entero(QStringLiteral("td_nc")) != 0 ? -1 : 1;
    const double porc = rs.doble(QStringLiteral("porc_ret_iva")) / 100;
    const double base_red = rs.doble(QStringLiteral("biva_red"));
    const double iva_red = rs.doble(QStringLiteral("tiva_red"));
    const double base = rs.doble(QStringLiteral("subtotal")) - base_red;
    const double iva = rs.doble(QStringLiteral("tiva")) - iva_red;
    const int ncre = rs.entero(QStringLiteral("ncre"));
    const QString expediente = rs.texto(QStringLiteral("cod_exped"));
    auto sumar = [&](double tasa, double b, double e, double r, double i) {
        if (simple)
            acumular_resumen_libro_compras_simple(tasa, signo * b, signo * e, signo * r, signo * i, ncre);
        else
            acumular_resumen_libro_compras(tasa, signo * b, signo * e, signo * r, signo * i, ncre, expediente);
    };
    sumar(rs.doble(QStringLiteral("piva")), base, rs.doble(QStringLiteral("texcenta")), iva * porc, iva);
    if (base_red != 0)
        sumar(rs.doble(QStringLiteral("piva_red")), base_red, 0, iva_red * porc, iva_red);
}

const RenglonResumenLibro* renglon(const QString& etiqueta)
{
    for (const RenglonResumenLibro& r : resumen_libro_fiscal())
        if (r.etiqueta == etiqueta)
            return &r;
    return nullptr;
}

}  // namespace

class PruebaLibrosFiscales : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = empresa_al_dia();
        Transaccion t(conexion());
        conexion().ejecutar(QStringLiteral("DELETE FROM iva"));
        // Rates of two periods of the general letter, the reduced and additional rates, the
        // exempt letter and a dollar rate: every distinct value is a summary row.
        insertar_tasa(QStringLiteral("A"), QDate(2019, 1, 1), 12);
        insertar_tasa(QStringLiteral("A"), QDate(2020, 1, 1), 16);
        insertar_tasa(QStringLiteral("B"), QDate(2020, 1, 1), 8);
        insertar_tasa(QStringLiteral("C"), QDate(2020, 1, 1), 15);
        insertar_tasa(QStringLiteral("E"), QDate(2020, 1, 1), 0);
        insertar_tasa(QStringLiteral("$"), QDate(2024, 3, 1), 36.5);
        insertar_tasa(QStringLiteral("A"), QDate(2024, 3, 1), 16);  // a second row of a rate already listed

        insertar_cliente(QStringLiteral("J"), QStringLiteral("111"), QStringLiteral("Comercial Uno"));
        insertar_cliente(QStringLiteral("V"), QStringLiteral("222"), QStringLiteral("Pedro Pérez"));
        // Sales: a taxed invoice with an exempt line and 75 % withheld; an invoice with a reduced
        // line; a credit note against the first; an invoice of February whose withholding
        // falls in March; an invoice at a reduced rate of 5; a delivery note (not fiscal); an
        // invoice of April.
        insertar_venta({QStringLiteral("FV"), 1, QStringLiteral("J"), QStringLiteral("111"), QDate(2024, 3, 5), 1, 100, 50, 16,
                        166, 75, QDate(2024, 3, 10), 0, 0, 0, {}, {}, 2});
        insertar_venta({QStringLiteral("FV"), 2, QStringLiteral("V"), QStringLiteral("222"), QDate(2024, 3, 12), 2, 200, 0, 24,
                        224, 0, {}, 100, 8, 8});
        insertar_venta({QStringLiteral("NC"), 3, QStringLiteral("J"), QStringLiteral("111"), QDate(2024, 3, 20), 3, 10, 0, 1.6,
                        11.6, 0, {}, 0, 0, 0, QStringLiteral("FV"), 1});
        insertar_venta({QStringLiteral("FV"), 4, QStringLiteral("J"), QStringLiteral("111"), QDate(2024, 2, 25), 4, 200, 0, 32,
                        232, 100, QDate(2024, 3, 2)});
        insertar_venta({QStringLiteral("NE"), 5, QStringLiteral("J"), QStringLiteral("111"), QDate(2024, 3, 15), 5, 80, 0, 12.8,
                        92.8, 0, {}});
        insertar_venta({QStringLiteral("FV"), 6, QStringLiteral("V"), QStringLiteral("222"), QDate(2024, 4, 1), 6, 50, 0, 8, 58, 0,
                        {}});
        insertar_venta({QStringLiteral("FV"), 7, QStringLiteral("V"), QStringLiteral("222"), QDate(2024, 3, 22), 7, 100, 0, 5,
                        105, 0, {}, 100, 5, 5});
        // IGTF of invoice 1 inside the month (3 + 2) and of invoice 2 in April.
        insertar_igtf(QStringLiteral("FV"), 1, {}, {}, 3, QDate(2024, 3, 5));
        insertar_igtf(QStringLiteral("FV"), 1, {}, {}, 2, QDate(2024, 3, 31));
        insertar_igtf(QStringLiteral("FV"), 2, {}, {}, 7, QDate(2024, 4, 2));

        insertar_proveedor(QStringLiteral("P1"), QStringLiteral("J"), QStringLiteral("301"), QStringLiteral("Distribuidora Sur"));
        insertar_proveedor(QStringLiteral("P2"), QStringLiteral("J"), QStringLiteral("302"), QStringLiteral("Importadora Norte"));
        insertar_proveedor(QStringLiteral("P3"), QStringLiteral("V"), QStringLiteral("303"), QStringLiteral("Servicios Este"));
        // Purchases declared in March: a taxed invoice with 75 % withheld; one with general,
        // reduced and exempt parts and 100 % withheld; a credit note against the first; a
        // non-subject one; an import. Outside: an order (not fiscal) and an invoice of February.
        insertar_compra({QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1"), QDate(2024, 3, 3), QDate(2024, 3, 3),
                         1000, 0, 160, 1160, 75, QDate(2024, 3, 4), 0, 0, 0, 0, {}, QStringLiteral("20240300000010")});
        insertar_compra({QStringLiteral("FC"), QStringLiteral("B-7"), QStringLiteral("P2"), QDate(2024, 3, 8), QDate(2024, 3, 8),
                         750, 100, 100, 950, 100, QDate(2024, 3, 9), 250, 8, 20});
        insertar_compra({QStringLiteral("DC"), QStringLiteral("NC-1"), QStringLiteral("P1"), QDate(2024, 3, 15), QDate(2024, 3, 15),
                         100, 0, 16, 116, 75, QDate(2024, 3, 16)});
        insertar_compra({QStringLiteral("FC"), QStringLiteral("X-1"), QStringLiteral("P3"), QDate(2024, 3, 18), QDate(2024, 3, 18),
                         200, 50, 32, 282, 0, {}, 0, 0, 0, -1});
        insertar_compra({QStringLiteral("FC"), QStringLiteral("IMP-1"), QStringLiteral("P2"), QDate(2024, 3, 20), QDate(2024, 3, 25),
                         400, 0, 64, 464, 0, {}, 0, 0, 0, 0, QStringLiteral("EXP-9")});
        insertar_compra({QStringLiteral("OC"), QStringLiteral("OC-1"), QStringLiteral("P1"), QDate(2024, 3, 10), QDate(2024, 3, 10),
                         300, 0, 48, 348, 0, {}});
        insertar_compra({QStringLiteral("FC"), QStringLiteral("A-99"), QStringLiteral("P1"), QDate(2024, 2, 20), QDate(2024, 2, 28),
                         10, 0, 1.6, 11.6, 0, {}});
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET var_iva = 3 WHERE numero = 'B-7'"));
        // IGTF of purchase A-100, and a row of another supplier's document with the same number.
        insertar_igtf(QStringLiteral("FC"), {}, QStringLiteral("A-100"), QStringLiteral("P1"), 4.5, QDate(2024, 3, 4));
        insertar_igtf(QStringLiteral("FC"), {}, QStringLiteral("A-100"), QStringLiteral("P2"), 100, QDate(2024, 3, 4));

        insertar_fila(QStringLiteral("consolidado"), {{"fecha", QDate(2024, 3, 31)}, {"exced", 150.25}});
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 5}, {"ret_descripcion", QStringLiteral("Honorarios")},
                                                   {"ret_porc", 3.0}, {"ret_stndo", 12.5}});
        t.confirmar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void cleanup() { guion().verificar(); }

    void libro_ventas_del_mes()
    {
        Recordset rs;
        rs.abrir(armar_sql_libro_ventas({}, kRegular, kAjuste, kDesde, kHasta));
        QStringList filas;
        for (; !rs.eof(); rs.siguiente())
            filas << QStringLiteral("%1%2 %3 %4 %5 IGTF %6")
                         .arg(rs.texto(QStringLiteral("tipo_doc")))
                         .arg(rs.entero(QStringLiteral("numero")))
                         .arg(rs.texto(QStringLiteral("ajuste")), rs.texto(QStringLiteral("razonsocial")))
                         .arg(rs.entero(QStringLiteral("td_nc")))
                         .arg(rs.doble(QStringLiteral("IGTF")));
        // The February invoice comes first, as an adjustment row; invoice 1, whose withholding
        // also falls in March, only once as a regular row; the credit note keeps its amounts and
        // is told by td_nc; the delivery note and the April invoice are not listed.
        QCOMPARE(filas, QStringList({QStringLiteral("FV4 A Comercial Uno 0 IGTF 0"),
                                     QStringLiteral("FV1 R Comercial Uno 0 IGTF 5"),
                                     QStringLiteral("FV2 R Pedro Pérez 0 IGTF 0"),
                                     QStringLiteral("NC3 R Comercial Uno -1 IGTF 0"),
                                     QStringLiteral("FV7 R Pedro Pérez 0 IGTF 0")}));

        rs.cerrar();
        rs.abrir(armar_sql_libro_ventas({}, kRegular, kAjuste, kDesde, kHasta));
        QCOMPARE(rs.campo(QStringLiteral("factor")).isValid(), true);
        // the 31 columns of the book, the part at the additional rate (biva_adi, piva_adi, tiva_adi)
        // and the reduced part's IVA (tiva_red)
        QCOMPARE(rs.cantidad_campos(), 35);
        QCOMPARE(rs.nombre_campo(34).toUpper(), QStringLiteral("IGTF"));
        QCOMPARE(rs.nombre_campo(31).toLower(), QStringLiteral("tiva_red"));
        QCOMPARE(rs.nombre_campo(28).toLower(), QStringLiteral("biva_adi"));
        rs.siguiente();
        QCOMPARE(rs.doble(QStringLiteral("tiva")), 16.0);
        QCOMPARE(rs.doble(QStringLiteral("texcenta")), 50.0);
        QCOMPARE(rs.texto(QStringLiteral("nro_comp_iva")), QStringLiteral("20240300001"));
        QCOMPARE(rs.fecha(QStringLiteral("fecha_emision")), QDate(2024, 3, 5));
    }

    void libro_ventas_por_tipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("regular");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<int>("filas");
        QTest::newRow("un tipo fiscal") << "NC" << kRegular << kAjuste << 1;
        QTest::newRow("un tipo no fiscal") << "NE" << kRegular << kAjuste << 0;
        // Without conditions every fiscal sales document comes twice, as "A" and as "R".
        QTest::newRow("sin condiciones") << "" << "" << "" << 12;
        QTest::newRow("comilla en el tipo") << "N'" << kRegular << kAjuste << 0;
    }
    void libro_ventas_por_tipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, regular);
        QFETCH(QString, ajuste);
        QFETCH(int, filas);
        Recordset rs;
        rs.abrir(armar_sql_libro_ventas(tipo, regular, ajuste, kDesde, kHasta), {}, true);
        QCOMPARE(rs.cantidad_filas(), filas);
    }

    // Documents of one day with the same control number come in one order on both back ends: by
    // client (type, then code), then document type and number.
    void libro_ventas_empates()
    {
        const QDate dia(2024, 5, 10);
        for (const auto& [tipo_doc, numero, tipo, codcli, control] :
             {std::tuple{"FV", 31, "J", "111", 7}, std::tuple{"FV", 30, "V", "222", 7}, std::tuple{"NC", 29, "J", "111", 7},
              std::tuple{"FV", 28, "J", "111", 7}, std::tuple{"FV", 27, "V", "222", 6}})
            insertar_venta({QLatin1String(tipo_doc), numero, QLatin1String(tipo), QLatin1String(codcli), dia, control, 10, 0, 1.6,
                            11.6, 0, QVariant()});
        Recordset rs;
        rs.abrir(armar_sql_libro_ventas({}, QStringLiteral(" AND encventa.fecha_emision >= '2024-05-01' AND encventa.fecha_emision < '2024-06-01'"),
                                        QStringLiteral(" AND encventa.fecha_emision < '2024-05-01' AND encventa.fecha_iva >= '2024-05-01' "
                                                       "AND encventa.fecha_iva < '2024-06-01' AND encventa.porc_ret_iva > 0"),
                                        QDate(2024, 5, 1), QDate(2024, 5, 31)));
        QStringList filas;
        for (; !rs.eof(); rs.siguiente())
            if (rs.entero(QStringLiteral("numero")) >= 27)
                filas << rs.texto(QStringLiteral("tipo_doc")) + QString::number(rs.entero(QStringLiteral("numero")));
        rs.cerrar();
        conexion().ejecutar(QStringLiteral("DELETE FROM encventa WHERE numero >= 27 AND numero <= 31"));
        QCOMPARE(filas.join(QLatin1Char(' ')), QStringLiteral("FV27 FV28 FV31 NC29 FV30"));
    }

    // The book read by its parts gives the rows of the united query, in its order, value for
    // value: ties of one day and control number across clients, factors and amounts, a client
    // code written in another case, an earlier document withheld in the month, a credit note,
    // an annulled document and IGTF rows of the month and of another month.
    void libro_ventas_por_partes_como_unido()
    {
        const QDate dia(2024, 6, 14);
        insertar_cliente(QStringLiteral("J"), QStringLiteral("abc"), QStringLiteral("minúsculas"));
        struct Doc {
            const char* tipo_doc;
            int numero;
            const char* tipo;
            const char* codcli;
            QDate emision;
            int control;
            double total;
            QVariant fecha_iva;
        };
        const Doc docs[] = {{"FV", 61, "J", "111", dia, 9, 116, {}},         {"FV", 62, "V", "222", dia, 9, 116, {}},
                            {"FV", 63, "J", "abc", dia, 9, 116, {}},         {"FV", 64, "J", "ABC", dia, 9, 116, {}},
                            {"NC", 65, "J", "111", dia, 9, 116, {}},         {"FV", 66, "J", "111", dia, 9, 58, {}},
                            {"FV", 67, "J", "111", dia, 8, 116, QVariant(dia)}, {"FV", 68, "V", "222", dia.addDays(-20), 3, 116,
                                                                              QVariant(dia.addDays(2))},
                            {"FV", 69, "V", "222", dia.addDays(-40), 2, 116, QVariant(dia)}};
        for (const Doc& d : docs)
            insertar_venta({QLatin1String(d.tipo_doc), d.numero, QLatin1String(d.tipo), QLatin1String(d.codcli), d.emision, d.control,
                            100, 0, d.total - 100, d.total, d.fecha_iva.isNull() ? 0.0 : 75.0, d.fecha_iva});
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET factor = 2 WHERE numero = 62"));
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE numero = 66"));
        insertar_igtf(QStringLiteral("FV"), 61, {}, {}, 1.5, dia);
        insertar_igtf(QStringLiteral("FV"), 61, {}, {}, 2.25, dia.addDays(1));
        insertar_igtf(QStringLiteral("FV"), 63, {}, {}, 7, dia.addDays(-30));
        const QDate desde(2024, 6, 1), hasta(2024, 6, 30);
        // each row as its values by name, in the order of their names; the texts of a column
        // "cifras" by the names of nombres_cifras_libro_ventas (an empty one a Null)
        const auto filas = [](const QStringList& sentencias) {
            const QStringList cifras = nombres_cifras_libro_ventas();
            QStringList r;
            for (const QString& sentencia : sentencias) {
                Recordset rs;
                rs.abrir(sentencia);
                for (; !rs.eof(); rs.siguiente()) {
                    QStringList valores;
                    const auto valor = [&](const QString& nombre, const QString& texto) {
                        valores << nombre.toLower() + QLatin1Char('=') + texto;
                    };
                    for (int i = 0; i < rs.cantidad_campos(); ++i) {
                        if (rs.nombre_campo(i) != QLatin1String("cifras")) {
                            valor(rs.nombre_campo(i), rs.campo(i).isNull() ? QStringLiteral("<nulo>") : rs.campo(i).toString());
                            continue;
                        }
                        const QStringList textos = rs.campo(i).toString().split(QLatin1Char('|'));
                        for (qsizetype j = 0; j < std::max(textos.size(), cifras.size()); ++j)
                            valor(cifras.value(j, QStringLiteral("?")),
                                  textos.value(j).isEmpty() ? QStringLiteral("<nulo>") : textos.value(j));
                    }
                    valores.sort();
                    r << valores.join(QLatin1Char('|'));
                }
            }
            return r;
        };
        const QStringList unido = filas({armar_sql_libro_ventas(
            {}, QStringLiteral(" AND encventa.fecha_emision >= '2024-06-01' AND encventa.fecha_emision < '2024-07-01'"),
            QStringLiteral(" AND encventa.fecha_emision < '2024-06-01' AND encventa.fecha_iva >= '2024-06-01' "
                           "AND encventa.fecha_iva < '2024-07-01' AND encventa.porc_ret_iva > 0"),
            desde, hasta)});
        const QStringList partes = filas(armar_sql_partes_libro_ventas({}, desde, hasta));
        conexion().ejecutar(QStringLiteral("DELETE FROM factura_igtf WHERE fi_nro >= 61 AND fi_nro <= 69"));
        conexion().ejecutar(QStringLiteral("DELETE FROM encventa WHERE numero >= 61 AND numero <= 69"));
        conexion().ejecutar(QStringLiteral("DELETE FROM clientes WHERE codigo = 'abc'"));
        QVERIFY(unido.size() >= 8);
        QCOMPARE(partes, unido);
        // one type only
        QCOMPARE(filas(armar_sql_partes_libro_ventas(QStringLiteral("NC"), kDesde, kHasta)).size(), 1);
    }

    void libro_compras_del_mes()
    {
        Recordset rs;
        rs.abrir(armar_sql_libro_compras({}, kDeclaradas, kDesde, kHasta));
        QStringList filas;
        for (; !rs.eof(); rs.siguiente())
            filas << QStringLiteral("%1 %2 %3 %4 %5 IGTF %6")
                         .arg(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("num_fact")),
                              rs.texto(QStringLiteral("razonsocial")), rs.texto(QStringLiteral("cod_exped")))
                         .arg(rs.entero(QStringLiteral("ncre")))
                         .arg(rs.doble(QStringLiteral("IGTF")));
        QCOMPARE(filas, QStringList({QStringLiteral("FC A-100 Distribuidora Sur  0 IGTF 4.5"),
                                     QStringLiteral("FC B-7 Importadora Norte  0 IGTF 0"),
                                     QStringLiteral("DC NC-1 Distribuidora Sur  0 IGTF 0"),
                                     QStringLiteral("FC X-1 Servicios Este  -1 IGTF 0"),
                                     QStringLiteral("FC IMP-1 Importadora Norte EXP-9 0 IGTF 0")}));
        rs.cerrar();
        rs.abrir(armar_sql_libro_compras({}, kDeclaradas, kDesde, kHasta));
        QCOMPARE(rs.cantidad_campos(), 33);
        QCOMPARE(rs.texto(QStringLiteral("codigo")), QStringLiteral("301"));
        QCOMPARE(rs.doble(QStringLiteral("tiva")), 160.0);

        // A given type is listed even when it is not fiscal.
        Recordset oc;
        oc.abrir(armar_sql_libro_compras(QStringLiteral("OC"), kDeclaradas, kDesde, kHasta), {}, true);
        QCOMPARE(oc.cantidad_filas(), 1);
        QCOMPARE(oc.texto(QStringLiteral("num_fact")), QStringLiteral("OC-1"));
    }

    void resumen_ventas()
    {
        preparar_resumen_libro_ventas();
        const auto& r = resumen_libro_fiscal();
        QStringList etiquetas;
        for (const auto& f : r)
            etiquetas << f.etiqueta;
        // each rate named by the letters it has: "C" the general plus the additional rate, "B" reduced,
        // any other letter general
        const QString g = QStringLiteral("Ventas interna afectadas solo por alicuota general ");
        const QString red = QStringLiteral("Ventas interna afectadas solo por alicuota reducida ");
        const QString adi = QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional ");
        QCOMPARE(etiquetas, QStringList({QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"), g + "36,5%", g + "16%", adi + "15%",
                                         g + "12%", red + "8%", g + "0%", QString()}));
        QCOMPARE(r[1].alicuota, 36.5);

        Recordset rs;
        rs.abrir(armar_sql_libro_ventas({}, kRegular, kAjuste, kDesde, kHasta));
        for (; !rs.eof(); rs.siguiente())
            acumular_fila_venta(rs);
        QCOMPARE(r[0].monto_exento, 50.0);
        const RenglonResumenLibro* general = renglon(g + "16%");
        QCOMPARE(general->base_imponible, 390.0);  // 200 + 100 + 100 - 10
        QCOMPARE(general->monto_iva, 62.4);        // 32 + 16 + 16 - 1.6
        QCOMPARE(general->monto_retenido, 44.0);   // 32 + 12
        const RenglonResumenLibro* reducida = renglon(red + "8%");
        QCOMPARE(reducida->base_imponible, 100.0);
        QCOMPARE(reducida->monto_iva, 8.0);
        // The reduced rate of 5 has no row: invoice 7 adds nothing there, nor to the blank row.
        QCOMPARE(r.back().base_imponible, 0.0);
        QCOMPARE(renglon(g + "0%")->base_imponible, 0.0);
    }

    void resumen_compras()
    {
        const QString ns = QStringLiteral("TOTAL COMPRAS EXONERADAS Y NO SUJETAS: ");
        const QString g = QStringLiteral("Compras interna afectadas solo por alicuota general ");
        preparar_resumen_libro_compras();
        const auto& r = resumen_libro_fiscal();
        QCOMPARE(int(r.size()), 16);
        QCOMPARE(r[0].etiqueta, QStringLiteral("TOTAL COMPRAS EXENTAS, EXONERADAS Y NO SUJETAS:"));
        QCOMPARE(r[1].etiqueta, QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:"));
        QCOMPARE(r[2].etiqueta, QStringLiteral("TOTAL COMPRAS IMPORTACIÓN"));
        QCOMPARE(r[3].etiqueta, ns + "36,5%");
        QCOMPARE(r[8].etiqueta, ns + "0%");
        // the taxed rows all carry the general rate's words, the additional (15) and reduced (8)
        // rates too
        QStringList gravadas;
        for (int i = 9; i <= 14; ++i)
            gravadas << r[size_t(i)].etiqueta;
        QCOMPARE(gravadas, QStringList({g + "36,5%", g + "16%", g + "15%", g + "12%", g + "8%", g + "0%"}));
        QCOMPARE(r[15].etiqueta, QString());

        Recordset rs;
        rs.abrir(armar_sql_libro_compras({}, kDeclaradas, kDesde, kHasta));
        for (; !rs.eof(); rs.siguiente())
            acumular_fila_compra(rs, false);
        QCOMPARE(r[0].monto_exento, 50.0);   // the non-subject purchase
        QCOMPARE(r[1].monto_exento, 100.0);  // the exempt part of B-7
        QCOMPARE(r[2].base_imponible, 400.0);
        QCOMPARE(r[2].monto_exento, 400.0);
        QCOMPARE(r[2].monto_iva, 64.0);
        QCOMPARE(r[2].alicuota, 16.0);
        QCOMPARE(renglon(ns + "16%")->base_imponible, 200.0);
        QCOMPARE(renglon(ns + "16%")->monto_iva, 32.0);
        const RenglonResumenLibro* general = renglon(g + "16%");
        QCOMPARE(general->base_imponible, 1400.0);  // 1000 + 500 - 100
        QCOMPARE(general->monto_iva, 224.0);        // 160 + 80 - 16
        QCOMPARE(general->monto_retenido, 188.0);   // 120 + 80 - 12
        QCOMPARE(renglon(g + "8%")->base_imponible, 250.0);
        QCOMPARE(renglon(g + "8%")->monto_retenido, 20.0);

        // The shorter layout: every exempt amount on row 0, the import among the taxed rows.
        preparar_resumen_libro_compras_simple();
        QCOMPARE(int(r.size()), 14);
        rs.cerrar();
        rs.abrir(armar_sql_libro_compras({}, kDeclaradas, kDesde, kHasta));
        for (; !rs.eof(); rs.siguiente())
            acumular_fila_compra(rs, true);
        QCOMPARE(r[0].monto_exento, 150.0);
        QCOMPARE(renglon(ns + "16%")->base_imponible, 200.0);
        QCOMPARE(renglon(g + "16%")->base_imponible, 1800.0);
        QCOMPARE(renglon(g + "16%")->monto_iva, 288.0);
    }

    void resumen_casos_limite()
    {
        // Two imports: the rate of the last one stays on the imports row.
        preparar_resumen_libro_compras();
        acumular_resumen_libro_compras(16, 100, 0, 0, 16, 0, QStringLiteral("E1"));
        acumular_resumen_libro_compras(8, 50, 10, 0, 4, 0, QStringLiteral("E2"));
        auto& r = resumen_libro_fiscal();
        QCOMPARE(r[2].alicuota, 8.0);
        QCOMPARE(r[2].base_imponible, 160.0);
        QCOMPARE(r[0].monto_exento + r[1].monto_exento, 0.0);
        // A non-subject flag other than 0 and -1 adds only the exempt amount, on row 0.
        acumular_resumen_libro_compras(16, 100, 7, 0, 16, 1, {});
        QCOMPARE(r[0].monto_exento, 7.0);
        double bases = 0;
        for (size_t i = 3; i < r.size(); ++i)
            bases += r[i].base_imponible;
        QCOMPARE(bases, 0.0);

        // Without a labelled rate of 0, a rate-0 document lands on the blank row.
        Transaccion t(conexion());
        conexion().ejecutar(QStringLiteral("DELETE FROM iva WHERE valor = 0"));
        preparar_resumen_libro_ventas();
        acumular_resumen_libro(0, 30, 5, 1, 2);
        QCOMPARE(r.back().etiqueta, QString());
        QCOMPARE(r.back().base_imponible, 30.0);
        QCOMPARE(r[0].monto_exento, 5.0);
        // With no rate at all the sales layout is the exempt total and the blank row.
        conexion().ejecutar(QStringLiteral("DELETE FROM iva"));
        preparar_resumen_libro_ventas();
        QCOMPARE(int(r.size()), 2);
        // (the transaction is rolled back: the rates stay for the other tests)
    }

    void totales_declaracion_data()
    {
        QTest::addColumn<int>("libro");
        QTest::addColumn<bool>("con_iva");
        QTest::addColumn<QVariant>("hasta");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<double>("total");
        const QVariant mes;
        // Sales withheld, by withholding date: invoice 1 (16 × 75 %) and the February invoice (32 × 100 %).
        QTest::newRow("ventas retenido A") << 1 << false << mes << "A" << 44.0;
        QTest::newRow("ventas retenido todas") << 1 << false << mes << "" << 44.0;
        QTest::newRow("ventas retenido periodo") << 1 << false << QVariant(QDate(2024, 3, 5)) << "" << 32.0;
        // Sales IVA by issue date; notes count with their stored (positive) amounts. Class A takes
        // each document's general part (invoice 2's too: 24 less its reduced 8).
        QTest::newRow("ventas iva A") << 1 << true << mes << "A" << 33.6;
        // Reduced rate 8 at the date: the reduced parts of documents at 8, 5 or 3 (invoices 2 and 7).
        QTest::newRow("ventas iva B") << 1 << true << mes << "B" << 13.0;
        QTest::newRow("ventas iva C") << 1 << true << mes << "C" << 0.0;
        QTest::newRow("ventas iva D de un mes") << 1 << true << mes << "D" << 0.0;
        QTest::newRow("ventas mes sin documentos") << 1 << true << QVariant() << "A" << 0.0;
        // Purchases: class A is the general part of the IVA only.
        QTest::newRow("compras iva A") << 0 << true << mes << "A" << 352.0;
        QTest::newRow("compras retenido A") << 0 << false << mes << "A" << 212.0;
        QTest::newRow("compras iva B") << 0 << true << mes << "B" << 20.0;
        QTest::newRow("compras retenido B") << 0 << false << mes << "B" << 20.0;
        QTest::newRow("compras iva periodo") << 0 << true << QVariant(QDate(2024, 3, 8)) << "A" << 240.0;
    }
    void totales_declaracion()
    {
        QFETCH(int, libro);
        QFETCH(bool, con_iva);
        QFETCH(QVariant, hasta);
        QFETCH(QString, clase);
        QFETCH(double, total);
        const QDate desde = QString::fromUtf8(QTest::currentDataTag()).contains(QLatin1String("sin documentos"))
                                ? QDate(2024, 5, 1)
                                : kDesde;
        QCOMPARE(total_iva_declaracion_mes(libro, desde, con_iva, hasta, clase), total);
    }

    // A book's amount is what its cell shows under "#,##0.00", the same double that rounding
    // halves away from zero gives: on amounts of two to six decimals, halves of a cent and the
    // values a binary double keeps just beside them, the products of bases and rates, signs and
    // sizes up to the thousands of millions.
    void monto_libro_como_se_muestra()
    {
        std::vector<double> valores{0, 0.005, 0.015, 0.575, 1.005, 2.675, 8.765, 0.576, 0.768, 1.984, 5.952, 1e9 + 0.125,
                                    123456789.125, 0.0049999999, 0.0050000001, 999999999.995, 12345678901.235};
        quint32 semilla = 12345;
        const auto siguiente = [&semilla] { return semilla = semilla * 1664525u + 1013904223u; };
        for (int i = 0; i < 20000; ++i) {
            const int decimales = 2 + int(siguiente() % 5);
            const double escala = std::pow(10.0, decimales);
            const double entero = double(siguiente() % 100000000u) * (i % 3 == 0 ? 100 : 1);
            valores.push_back((entero + double(siguiente() % quint32(escala))) / escala);
            valores.push_back(double(siguiente() % 1000000u) / 100 * double(siguiente() % 32u) / 100);  // a base at a rate
            valores.push_back(double(siguiente() % 10000000u) / 1000 + 0.005);                        // near a half cent
        }
        for (const double v : valores)
            for (const double x : {v, -v}) {
                const double m = monto_libro(x);
                QVERIFY2(m == redondear_lejos_de_cero(x, 2), qPrintable(QString::number(x, 'g', 17)));
                QVERIFY2(m == morvel::numero_en_mascara(x, QStringLiteral("#,##0.00")), qPrintable(QString::number(x, 'g', 17)));
            }
    }

    // A document's number under a mask gives what reading the text as a number and formatting
    // it by the mask gives, on digits of every length under masks of zeros of every length and
    // on texts and masks of other kinds; nothing on a text that is no number.
    void numero_en_mascara()
    {
        const auto como_numero = [](const QString& t, const QString& m) -> std::optional<QString> {
            bool ok = false;
            const double n = t.trimmed().toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return formatear_numero(n, m);
        };
        QStringList textos{QStringLiteral(""),     QStringLiteral("  "),     QStringLiteral(" 12 "),     QStringLiteral("0"),
                           QStringLiteral("000"),  QStringLiteral("-5"),     QStringLiteral("+7"),       QStringLiteral("1e3"),
                           QStringLiteral("12,5"), QStringLiteral("12.5"),   QStringLiteral("A-15"),     QStringLiteral("12a"),
                           QStringLiteral("١٢"),   QStringLiteral("\t9\n"),  QStringLiteral("00-123"),   QStringLiteral("1 2")};
        for (int largo = 1; largo <= 16; ++largo)
            for (const char* relleno : {"", "0", "000"}) {
                QString t = QLatin1String(relleno);
                for (int i = 0; i < largo; ++i)
                    t += QLatin1Char(char('1' + (i * 7 + largo) % 9));
                textos << t << QStringLiteral(" ") + t;
            }
        QStringList mascaras{QStringLiteral(" 000"), QStringLiteral("#,##0"), QStringLiteral("0.00"), QStringLiteral("00-00"),
                             QStringLiteral("A0")};
        for (int largo = 1; largo <= 16; ++largo)
            mascaras << QString(largo, QLatin1Char('0'));
        for (const QString& m : mascaras)
            for (const QString& t : textos)
                QVERIFY2(numero_libro_en_mascara(t, m) == como_numero(t, m), qPrintable(t + QStringLiteral(" | ") + m));
        QCOMPARE(numero_libro_en_mascara(QStringLiteral(" 0012 "), QStringLiteral("000000")), QStringLiteral("000012"));
        QCOMPARE(numero_libro_en_mascara(QStringLiteral("1234567"), QStringLiteral("000")), QStringLiteral("1234567"));
        QVERIFY(!numero_libro_en_mascara(QStringLiteral("A-15"), QStringLiteral("000000")));
        QVERIFY(!numero_libro_en_mascara(QStringLiteral("  "), QStringLiteral("000000")));
    }

    void consultas_de_retencion()
    {
        QCOMPARE(excedente_iva_mes(QDate(2024, 3, 15)), 150.25);
        QCOMPARE(excedente_iva_mes(QDate(2024, 4, 15)), 0.0);

        // The same voucher number on another supplier's purchase names that purchase.
        QCOMPARE(verificar_comprobante_retencion_repetido(QStringLiteral("P2"), QStringLiteral("20240300000010"), 1),
                 QStringLiteral("Por favor verificar\r\nDocumento FC A-100\r\nFecha Emisión 03/03/2024\r\nProveedor P1\r\n"
                                "Tiene el mismo número de comprobante de IVA\r\n"));
        QCOMPARE(verificar_comprobante_retencion_repetido(QStringLiteral("P1"), QStringLiteral("20240300000010"), 1), QString());
        QCOMPARE(verificar_comprobante_retencion_repetido(QStringLiteral("P2"), QStringLiteral("20240300000010"), 0), QString());

        QCOMPARE(sustraendo_concepto_retencion(5, 1), 12.5);
        QCOMPARE(sustraendo_concepto_retencion(99, 1), 0.0);

        QCOMPARE(contar_ventas_retencion_cliente(QStringLiteral("J"), QStringLiteral("111")), 2);
        QCOMPARE(contar_ventas_retencion_cliente(QStringLiteral("V"), QStringLiteral("222")), 0);

        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("1");
        QCOMPARE(iva_variable_venta(), 2);
        t.documento_numero = QStringLiteral("999");
        QCOMPARE(iva_variable_venta(), 0);
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("B-7");
        t.documento_proveedor = QStringLiteral("P2");
        QCOMPARE(iva_variable_compra(), 3);
        t.documento_proveedor = QStringLiteral("P1");
        QCOMPARE(iva_variable_compra(), 0);
    }
};

MORVEL_TEST_DB(PruebaLibrosFiscales)

#include "prueba_libros_fiscales.moc"
