// The IVA withholding summary of a period on both sides (additional IVA on letter "A", credit
// notes that subtract, annulled documents that count nothing, annulled vouchers among the
// purchases, the IVA supplier, the filters) and the liquidation amounts per withholding code.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/numeros.h"
#include "taxes/archivo_retenciones_iva.h"
#include "taxes/resumen_retenciones_iva.h"
#include "tests/masters/empresa_busqueda.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Fixture {
    int r75 = 0, r100 = 0;
};

Fixture cargar(Conexion& c) {
    Fixture f;
    c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc, ret_cc_cpra) VALUES ('Retención 75%', 75, '2.1.01')");
    f.r75 = static_cast<int>(c.ultimo_id());
    c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc, ret_cc_cpra) VALUES ('Retención 100%', 100, '2.1.02')");
    f.r100 = static_cast<int>(c.ultimo_id());

    c.ejecutar("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES "
               "('J', 'C1', 'Uno', 'Cliente Uno', -1, 'C1'), ('V', 'C2', 'Dos', 'Cliente Dos', 0, 'C2')");
    const QDate dia(2024, 5, 3);
    const struct {
        const char* tipo_doc;
        int numero;
        const char *tipo, *codcli, *status;
        int ret, vendedor;
        double tiva, porc, piva_adi, tiva_adi;
        QDate fecha_iva;
    } ventas[] = {
        // a sale keeps its part at the luxury rate (31 %) inside its IVA: 190 × 75 %
        {"FV", 1, "J", "C1", "PROCESADO", f.r75, 3, 190, 75, 31, 30, dia},
        {"NC", 2, "J", "C1", "PROCESADO", f.r75, 3, 16, 75, 0, 0, dia},      // credit note stored positive: -12
        {"FV", 3, "J", "C1", "ANULADO", f.r100, 3, 100, 100, 0, 0, dia},     // annulled: 0
        {"PS", 4, "J", "C1", "PROCESADO", f.r100, 3, 100, 100, 0, 0, dia},   // never listed
        {"FV", 5, "J", "C1", "PROCESADO", f.r100, 3, 100, 0, 0, 0, dia},     // nothing withheld
        {"FV", 6, "V", "C2", "PROCESADO", f.r100, 4, 10, 100, 0, 0, dia.addDays(1)},
        {"FV", 7, "V", "C2", "PROCESADO", f.r100, 4, 10, 100, 0, 0, QDate(2024, 5, 16)},  // after the period
    };
    for (const auto& v : ventas)
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, status, ret_iva, vendedor, tiva, porc_ret_iva, piva, "
                   "piva_adi, tiva_adi, fecha_emision, fecha_iva, nro_comp_iva) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 16, ?, ?, ?, ?, 'V1')",
                   {v.tipo_doc, v.numero, v.tipo, v.codcli, v.status, v.ret, v.vendedor, v.tiva, v.porc, v.piva_adi, v.tiva_adi,
                    v.fecha_iva, v.fecha_iva});

    c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '301'), ('P9', 'Nueve', 'V', '987')");
    const struct {
        const char *tipo_doc, *numero, *status, *comprobante, *proviva;
        int ret;
        double porc, piva_adi, tiva_adi;
    } compras[] = {
        {"FC", "F-1", "PROCESADO", "0002", "P9", f.r75, 75, 15, 30},
        {"DC", "NC-7", "PROCESADO", "0003", "", f.r100, 100, 0, 0},
        {"FC", "F-8", "ANULADO", "0004", "", f.r75, 75, 0, 0},
    };
    for (const auto& p : compras)
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, proviva, ret_iva, "
                   "porc_ret_iva, piva_adi, tiva_adi, fecha_emision, fecha_iva, fecha_islr2) "
                   "VALUES (?, ?, 'P1', 'J', '301', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {p.tipo_doc, p.numero, p.status, p.comprobante, p.proviva, p.ret, p.porc, p.piva_adi, p.tiva_adi, dia, dia,
                    QDate(1900, 1, 1)});
    const struct {
        const char *tipo_doc, *numero, *letra;
        double precio, porc_iva;
    } renglones[] = {{"FC", "F-1", "A", 200, 16}, {"FC", "F-1", "B", 50, 8}, {"FC", "F-1", "E", 70, 0},
                     {"DC", "NC-7", "B", -100, 16}, {"FC", "F-8", "A", 100, 16}};
    for (const auto& r : renglones)
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                   "VALUES (?, ?, 'P1', NULL, ?, 1, ?, ?)",
                   {r.tipo_doc, r.numero, r.letra, r.precio, r.porc_iva});
    c.ejecutar("INSERT INTO ret_anuladas (ra_fecha, ra_numero, ra_motivo, ra_tipo) VALUES (?, '0001', 'Error', 0), (?, '0000', 'Islr', 1)",
               {dia, dia});
    return f;
}

// A 75 % IVA withholding (its id) and the supplier P1.
int retencion_y_proveedor(Conexion& c) {
    c.ejecutar("INSERT INTO ret_iva (ret_descripcion, ret_porc) VALUES ('Retención 75%', 75)");
    const int ret = static_cast<int>(c.ultimo_id());
    c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '301')");
    return ret;
}

QString lista(const ResumenIva& r) {
    QStringList l;
    for (const FilaResumenIva& x : r.filas)
        l << QStringLiteral("%1 %2|%3|%4|%5|%6|%7|%8")
                 .arg(x.tipo_doc, x.numero, x.rif, x.nombre, x.comprobante, x.proveedor)
                 .arg(x.porc_iva)
                 .arg(x.retenido);
    return l.join(QLatin1Char('\n'));
}

}  // namespace

class PruebaResumenRetencionesIva : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }

    void resumen_y_liquidacion() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const Fixture f = cargar(c);
        const QDate desde(2024, 5, 1), hasta(2024, 5, 15);

        // Sales: by issue date; the part at the additional rate on a row of its own under its rate;
        // credit note and annulled document.
        FiltroResumenIva ventas{false, desde, hasta};
        ResumenIva r = leer_resumen_retenciones_iva(c, ventas);
        QCOMPARE(lista(r), QString("FV 1|J C1|Cliente Uno|V1||16|120\n"
                                   "FV 1|J C1|Cliente Uno|V1||31|22.5\n"
                                   "NC 2|J C1|Cliente Uno|V1||16|-12\n"
                                   "FV 3|J C1|Cliente Uno|V1||16|0\n"
                                   "FV 6|V C2|Cliente Dos|V1||16|10"));
        QCOMPARE(r.total, 140.5);

        // Filters of the sales side: a client, a seller, a withholding percentage.
        const struct {
            const char *tipo, *codigo;
            std::optional<double> porc;
            std::optional<int> vendedor;
            QStringList numeros;
        } filtros[] = {{"J", "C1", {}, {}, {"1", "1", "2", "3"}},
                       {"", "", {}, 4, {"6"}},
                       {"", "", 100.0, {}, {"3", "6"}},
                       {"V", "C1", {}, {}, {}}};
        for (const auto& x : filtros) {
            FiltroResumenIva fl{false, desde, hasta, x.tipo, x.codigo, x.porc, x.vendedor};
            QStringList numeros;
            for (const FilaResumenIva& fila : leer_resumen_retenciones_iva(c, fl).filas) numeros << fila.numero;
            QCOMPARE(numeros, x.numeros);
        }

        // Purchases: by voucher number, the annulled voucher first; one row per rate, the
        // additional IVA on letter "A" only; the IVA supplier; the credit note subtracts and the
        // annulled document counts nothing.
        r = leer_resumen_retenciones_iva(c, {true, desde, hasta});
        QCOMPARE(lista(r), QString(" ||**ANULADO**|0001||0|0\n"
                                   "FC F-1|V 987|Nueve|0002|P1|8|3\n"
                                   "FC F-1|V 987|Nueve|0002|P1|31|46.5\n"
                                   "DC NC-7|J 301|Uno|0003|P1|16|-16\n"
                                   "FC F-8|J 301|Uno|0004|P1|16|0"));
        QVERIFY(r.filas.front().voucher_anulado);
        QCOMPARE(r.total, 33.5);
        // A supplier that has nothing keeps the annulled voucher only.
        r = leer_resumen_retenciones_iva(c, {true, desde, hasta, {}, "P2"});
        QCOMPARE(r.filas.size(), size_t(1));
        QCOMPARE(r.filas.front().comprobante, QString("0001"));

        // Liquidation: per code by description, without the additional IVA or the annulled purchase.
        const auto elementos = liquidacion_retenciones_iva(c, desde, hasta);
        QCOMPARE(elementos.size(), size_t(2));
        QCOMPARE(elementos[0].descripcion, QString("Retención 100%"));
        QCOMPARE(elementos[0].cuenta, QString("2.1.02"));
        QCOMPARE(elementos[0].monto, -16.0);
        QCOMPARE(elementos[1].cuenta, QString("2.1.01"));
        QCOMPARE(elementos[1].monto, 27.0);
        QVERIFY(liquidacion_retenciones_iva(c, QDate(2024, 6, 1), QDate(2024, 6, 30)).empty());
        Q_UNUSED(f);
    }

    // Two letters at one rate in one purchase: a row for each, the letters in order whatever the
    // order of the lines, each row the sum of its letter's lines.
    void dos_letras_a_una_tasa() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int ret = retencion_y_proveedor(c);
        const QDate dia(2024, 5, 3);
        for (const char* numero : {"F-2", "F-1"})
            c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, ret_iva, porc_ret_iva, "
                       "piva_adi, tiva_adi, fecha_emision, fecha_iva, fecha_islr2) "
                       "VALUES ('FC', ?, 'P1', 'J', '301', 'PROCESADO', '0001', ?, 75, 0, 0, ?, ?, ?)",
                       {numero, ret, dia, dia, QDate(1900, 1, 1)});
        const struct {
            const char *numero, *letra;
            double precio;
        } renglones[] = {{"F-2", "C", 40}, {"F-2", "A", 100}, {"F-1", "C", 30}, {"F-2", "A", 200}, {"F-1", "A", 100}, {"F-1", "A", 50}};
        for (const auto& r : renglones)
            c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES ('FC', ?, 'P1', NULL, ?, 1, ?, 16)",
                       {r.numero, r.letra, r.precio});
        const ResumenIva r = leer_resumen_retenciones_iva(c, {true, dia, dia});
        QCOMPARE(lista(r), QString("FC F-1|J 301|Uno|0001|P1|16|18\n"
                                   "FC F-1|J 301|Uno|0001|P1|16|3.6\n"
                                   "FC F-2|J 301|Uno|0001|P1|16|36\n"
                                   "FC F-2|J 301|Uno|0001|P1|16|4.8"));
    }

    // Amounts with decimals no binary number holds (the additional IVA in a float column): the
    // summary's and the RETIVA file's figures are those of the document's lines read one by one.
    void cifras_con_decimales_como_las_lineas() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int ret = retencion_y_proveedor(c);
        const QDate dia(2024, 5, 3);
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, ret_iva, porc_ret_iva, "
                   "piva_adi, tiva_adi, total_excento, fecha_emision, fecha_iva, fecha_islr2) "
                   "VALUES ('FC', 'F-1', 'P1', 'J', '301', 'PROCESADO', '0001', ?, 75, 15.5, 12.34, 10.01, ?, ?, ?)",
                   {ret, QDateTime(dia, QTime(0, 0)), dia, QDate(1900, 1, 1)});
        for (const auto& [letra, precio, cantidad, porc] :
             {std::tuple{"A", 1234.56789, 0.3, 16.0}, std::tuple{"B", 0.1, 7.0, 8.0}})
            c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES ('FC', 'F-1', 'P1', NULL, ?, ?, ?, ?)",
                       {letra, cantidad, precio, porc});
        // each line's figures at the decimals the server gives them
        Recordset l;
        l.abrir(c, "SELECT d.tipo_iva, d.porc_iva, " +
                       columna_a_decimales_sql(c, "d.precio * d.cantidad * d.porc_iva / 100 * a.porc_ret_iva / 100", 13) +
                       " AS retenido, " + columna_a_decimales_sql(c, "d.precio * d.cantidad", 5) + " AS base, " +
                       columna_a_decimales_sql(c, "d.precio * d.cantidad * d.porc_iva / 100", 9) + " AS iva, " +
                       columna_a_decimales_sql(c, "d.precio * d.cantidad * (1 + d.porc_iva / 100)", 9) +
                       " AS total, a.total_excento, a.piva_adi, a.tiva_adi, a.porc_ret_iva "
                       "FROM enccompra a INNER JOIN rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero "
                       "AND d.codprov = a.codprov ORDER BY d.porc_iva");
        const ResumenIva r = leer_resumen_retenciones_iva(c, {true, dia, dia});
        QTemporaryDir dir;
        const ArchivoRetencionesIva archivo = escribir_archivo_retenciones_iva(c, dia, dia, dir.path(), "J-1");
        QVERIFY(archivo.correcto);
        QCOMPARE(r.filas.size(), size_t(2));
        QCOMPARE(archivo.lineas.size(), 2);
        for (size_t i = 0; i < 2; ++i, l.siguiente()) {
            const bool a = l.texto("tipo_iva") == "A";
            const double porc_ret = l.doble("porc_ret_iva"), tiva_adi = l.doble("tiva_adi"), exento = l.doble("total_excento");
            const double alicuota = l.doble("porc_iva") + (a ? l.doble("piva_adi") : 0);
            QVERIFY(r.filas[i].retenido == l.doble("retenido") + (a ? redondear(porc_ret * tiva_adi / 100, 3) : 0));
            QVERIFY(r.filas[i].porc_iva == alicuota);
            const QStringList campos = archivo.lineas[int(i)].split('\t');
            QCOMPARE(campos.mid(8, 3), (QStringList{monto_archivo_retenciones_iva(l.doble("total") + (a ? exento + tiva_adi : 0)),
                                                   monto_archivo_retenciones_iva(l.doble("base")),
                                                   monto_archivo_retenciones_iva((l.doble("iva") + (a ? tiva_adi : 0)) * porc_ret / 100)}));
            QCOMPARE(campos.mid(13, 2), (QStringList{monto_archivo_retenciones_iva(a ? exento : 0), monto_archivo_retenciones_iva(alicuota)}));
        }
    }

    // A document's lines at one rate whose withholding no binary number holds, added in SQL: the
    // summary's row and the liquidation give the figure as the server hands the sum (at its
    // thirteen decimals), the same double on both back ends, and the total adds the row as it shows
    // it; one that nets to nothing gives 0.
    void sumas_de_lineas_al_decimal_del_servidor() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int ret = retencion_y_proveedor(c);
        const struct {
            std::vector<double> precios;  // three of each, at 16 %, withheld at 75 %
            double retenido;
        } casos[] = {
            {{0.1, 0.7}, 0.288},        // added as doubles: 0.2879999999999999
            {{0.3}, 0.108},             // one line: 0.10799999999999998
            {{1.1, 2.2, -3.3}, 0.0},    // 4.4e-16
        };
        int k = 0;
        for (const auto& caso : casos) {
            const QDate dia(2024, 1 + k, 10);
            const QString numero = QStringLiteral("F-%1").arg(++k);
            c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, nro_comp_iva, ret_iva, porc_ret_iva, "
                       "piva_adi, tiva_adi, total_excento, fecha_emision, fecha_iva, fecha_islr2) "
                       "VALUES ('FC', ?, 'P1', 'J', '301', 'PROCESADO', ?, ?, 75, 0, 0, 0, ?, ?, ?)",
                       {numero, numero, ret, dia, dia, QDate(1900, 1, 1)});
            for (const double precio : caso.precios)
                c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                           "VALUES ('FC', ?, 'P1', NULL, 'A', 3, ?, 16)",
                           {numero, precio});
            const ResumenIva r = leer_resumen_retenciones_iva(c, {true, dia, dia});
            QCOMPARE(r.filas.size(), size_t(1));
            QVERIFY2(r.filas[0].retenido == caso.retenido, qPrintable(QString::number(r.filas[0].retenido, 'g', 17)));
            QVERIFY(r.total == numero_en_mascara(caso.retenido, empresa().formato_numero));
            const std::vector<ElementoLiquidacionIva> l = liquidacion_retenciones_iva(c, dia, dia);
            QCOMPARE(l.size(), size_t(1));
            QVERIFY2(l[0].monto == caso.retenido, qPrintable(QString::number(l[0].monto, 'g', 17)));
        }
    }
};

MORVEL_TEST_DB(PruebaResumenRetencionesIva)
#include "prueba_resumen_retenciones_iva.moc"
