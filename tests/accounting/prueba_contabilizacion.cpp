// Automatic posting: the vouchers of sales and purchase documents and of their withholdings,
// the stamps on their sources, the transactions of a run and the posting form.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "core/ui/estilo.h"
#include "core/ajustes_empresa.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"
#include "core/contexto_menu.h"
#include "core/traspaso.h"
#include "purchases/registro_compras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kMarzo(2024, 3, 5);

struct Linea {
    QString cuenta;
    double debe;
    double haber;
    QString descripcion;
};

// The lines of the entry that stamped the value, in the order written.
std::vector<Linea> lineas_asiento(const QString& numero) {
    std::vector<Linea> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber, r.das_descripcion FROM ren_asiento r "
                            "INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("das_cc_asi")), rs.doble(QStringLiteral("das_debe")),
                     rs.doble(QStringLiteral("das_haber")), rs.texto(QStringLiteral("das_descripcion"))});
    return r;
}

// The lines, as "account debit/credit" texts with `decimales` decimals, compared with the
// expected ones in order.
void comparar_lineas(const QString& numero, const QStringList& esperadas, int decimales = 2) {
    const std::vector<Linea> l = lineas_asiento(numero);
    QStringList reales;
    for (const Linea& x : l)
        reales << QStringLiteral("%1 %2/%3").arg(x.cuenta).arg(x.debe, 0, 'f', decimales).arg(x.haber, 0, 'f', decimales);
    QCOMPARE(reales, esperadas);
}

void cuenta(const char* codigo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                       "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
        {QString::fromLatin1(codigo), QString::fromLatin1(descripcion)});
}

void articulo(const char* codigo, const QVariant& venta, const QVariant& dev, const QVariant& compra, int id) {
    insertar_fila(QStringLiteral("articulos"),
                  {{"codigo", QString::fromLatin1(codigo)}, {"descripcion", QString::fromLatin1(codigo)}, {"tipoart", QStringLiteral("Servicio")},
                   {"precio", 0}, {"tipoiva", QStringLiteral("A")}, {"id", id}, {"inactivo", 0}, {"venta", 0}, {"descuento", 0},
                   {"foto", QStringLiteral("")}, {"cc_dif", QStringLiteral("")}, {"cc_venta", venta}, {"cc_dev", dev}, {"cc_compra", compra}});
}

struct Venta {
    QString tipo = QStringLiteral("FV");
    int numero = 1;
    QDate fecha = kMarzo;
    double total = 0;
    double tiva = 0;
    double porc_dcto = 0;
    double porc_ret_iva = 0;
    QDate fecha_iva;
    double porc_ret_islr = 0;
    double total_islr = 0;
    QDate fecha_islr;
};

void venta(const Venta& v) {
    insertar_fila(QStringLiteral("encventa"),
                  {{"tipo_doc", v.tipo}, {"numero", v.numero}, {"contado", 0}, {"inicial", 0}, {"fecha_islr2", v.fecha},
                   {"fecha_dec_iva", v.fecha}, {"fecha_emision", v.fecha}, {"fecha_vence", v.fecha.addDays(30)},
                   {"total", v.total}, {"tiva", v.tiva}, {"porc_dcto", v.porc_dcto}, {"tipo", QStringLiteral("V")},
                   {"codcli", QStringLiteral("123")}, {"status", QStringLiteral("PENDIENTE")}, {"ret_iva", 901},
                   {"porc_ret_iva", v.porc_ret_iva}, {"fecha_iva", v.fecha_iva.isValid() ? QVariant(v.fecha_iva) : QVariant()},
                   {"ret_islr", 901}, {"porc_ret_islr", v.porc_ret_islr}, {"total_islr", v.total_islr},
                   {"fecha_islr", v.fecha_islr.isValid() ? QVariant(v.fecha_islr) : QVariant()}, {"porc_ret_islr2", 0},
                   {"total_islr2", 0}});
}

void renglon_venta(const QString& tipo, int numero, const char* art, const char* desc, double cantidad, double precio) {
    insertar_fila(QStringLiteral("renventa"), {{"tipo_doc", tipo}, {"numero", numero}, {"codart", QString::fromLatin1(art)},
                                               {"desc_art", QString::fromLatin1(desc)}, {"cantidad", cantidad}, {"precio", precio},
                                               {"dcto", 0}});
}

// The session's user may post (menu 01.004, write rights).
void permitir_contabilizar() {
    sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
    sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                       "VALUES ('01.004', 'V', '000000000', 0, -1, -1, -1)"));
}

struct Compra {
    QString numero = QStringLiteral("A-1");
    QString codprov = QStringLiteral("P1");
    QDate fecha = QDate(2024, 3, 10);
    double total = 0;
    double tiva = 0;
    double porc_ret_islr = 0;
    double total_islr = 0;
    QDate fecha_islr;
    double porc_ret_iva = 0;
    QDate fecha_iva;
    double tiva_adi = 0, biva_adi = 0;  // the lines at the additional rate (31 %), their IVA inside tiva
};

void compra(const Compra& k) {
    insertar_fila(QStringLiteral("enccompra"),
                  {{"tipo_doc", QStringLiteral("FC")}, {"numero", k.numero}, {"codprov", k.codprov},
                   {"fecha_islr2", k.fecha}, {"fecha_dec_iva", k.fecha}, {"fecha_declaracion", k.fecha}, {"fecha_emision", k.fecha},
                   {"fecha_vence", k.fecha.addDays(30)}, {"total", k.total}, {"tiva", k.tiva}, {"tiva_adi", k.tiva_adi},
                   {"biva_adi", k.biva_adi}, {"piva_adi", k.biva_adi != 0 ? 31 : 0},
                   {"status", QStringLiteral("PENDIENTE")}, {"ret_islr", 901}, {"porc_ret_islr", k.porc_ret_islr},
                   {"total_islr", k.total_islr}, {"ret_stndo", 0}, {"fecha_islr", k.fecha_islr.isValid() ? QVariant(k.fecha_islr) : QVariant()},
                   {"porc_ret_islr2", 0}, {"total_islr2", 0}, {"ret_stndo2", 0}, {"ret_iva", 901},
                   {"porc_ret_iva", k.porc_ret_iva}, {"fecha_iva", k.fecha_iva.isValid() ? QVariant(k.fecha_iva) : QVariant()},
                   {"ncre", 0}, {"dpro", 0}});
}

void renglon_compra(const QString& numero, const char* art, double cantidad, double precio, double aduana,
                    const QVariant& propia = {}) {
    insertar_fila(QStringLiteral("rencompra"),
                  {{"tipo_doc", QStringLiteral("FC")}, {"numero", numero}, {"codprov", QStringLiteral("P1")},
                   {"codart", QString::fromLatin1(art)}, {"desc_art", QString::fromLatin1(art)}, {"cantidad", cantidad},
                   {"precio", precio}, {"total_aduana", aduana}, {"cc_art", propia}, {"id_obr", 0}, {"dcto", 0}});
}

std::vector<FilaPendiente> listar(const QString& modulo, int mes, bool agrupado = false) {
    QStringList avisos;
    PeriodoContable p{mes, 2024, agrupado};
    auto f = listar_pendientes(conexion(), modulo, p, avisos);
    if (!avisos.isEmpty()) qWarning("%s", qPrintable(avisos.join(u'\n')));
    return f;
}

// Each row's twenty positions joined with "|", the whole row at a glance.
QStringList celdas_de_filas(const std::vector<FilaPendiente>& filas) {
    QStringList r;
    for (const FilaPendiente& x : filas) {
        QStringList celdas;
        for (int i = 0; i <= 19; ++i) celdas << x.columna(i);
        r << celdas.join(QLatin1Char('|'));
    }
    return r;
}

// Reads of `tablas` that fail at the rows where `condicion` holds, for as long as it lives; then
// the tables are back, and `limpiar` (with the table's name for %1) is run on each.
class LecturasFallidas {
public:
    LecturasFallidas(const QStringList& tablas, const QString& condicion, const QString& limpiar = {})
        : tablas_(tablas), limpiar_(limpiar) {
        for (const QString& t : tablas_) crear_lectura_fallida(conexion(), t, condicion);
    }
    ~LecturasFallidas() {
        for (const QString& t : tablas_) {
            sql(QStringLiteral("DROP VIEW %1").arg(t));
            sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE %1_filas RENAME TO %1").arg(t)
                                       : QStringLiteral("RENAME TABLE %1_filas TO %1").arg(t));
            if (!limpiar_.isEmpty()) sql(limpiar_.arg(t));
        }
    }

private:
    QStringList tablas_;
    QString limpiar_;
};

ResultadoContabilizacion contabilizar(const QString& modulo, int mes, bool agrupado = false) {
    return contabilizar_filas(conexion(), modulo, listar(modulo, mes, agrupado), PeriodoContable{mes, 2024, agrupado});
}

}  // namespace

class PruebaContabilizacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        for (auto [c, d] : {std::pair{"1102", "Cuentas por cobrar"}, {"1103", "IVA retenido por clientes"},
                            {"1104", "ISLR retenido por clientes"}, {"1105", "Impuesto municipal"}, {"1106", "IVA credito fiscal"},
                            {"1107", "IVA no deducible"}, {"2102", "IVA debito fiscal"}, {"2103", "IGTF por pagar"},
                            {"2104", "Retencion IVA proveedores"}, {"2105", "Retencion ISLR proveedores"},
                            {"2106", "Retencion municipal"}, {"4102", "Devoluciones"}, {"5203", "Costo tres"}})
            cuenta(c, d);
        sin_claves_foraneas();
        sql(QStringLiteral("UPDATE empresa SET cc_cxc = '1102', cc_cxp = '2101', cc_vigtf = '2103', cc_cigtf = '5101'"));
        empresa().empresa_cc_vigtf = QStringLiteral("2103");
        empresa().empresa_cc_cigtf = QStringLiteral("5101");
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo IN ('FV', 'NC', 'FC')"));
        for (const char* t : {"FV", "NC", "FC"})
            insertar_fila(QStringLiteral("tipo_doc"),
                          {{"td_tipo", QString::fromLatin1(t)}, {"td_desc", QString::fromLatin1(t)}, {"td_venta", 0},
                           {"td_fiscal", -1}, {"td_inventario", 0}, {"td_nc", 0}, {"td_nd", 0}, {"td_automatico", 0}, {"td_pago", 0},
                           {"td_ne", 0}, {"td_di", 0}, {"td_cc_iva_v", QStringLiteral("2102")}, {"td_cc_iva_c", QStringLiteral("1106")},
                           {"td_cc_iva_nd", QStringLiteral("1107")}});
        insertar_fila(QStringLiteral("ret_iva"), {{"ret_id", 901}, {"ret_descripcion", QStringLiteral("RET IVA 75")},
                                                  {"ret_cc_vta", QStringLiteral("1103")}, {"ret_cc_cpra", QStringLiteral("2104")}});
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 901}, {"ret_descripcion", QStringLiteral("ISLR SERVICIOS")},
                                                   {"ret_cc_vta", QStringLiteral("1104")}, {"ret_cc_cpra", QStringLiteral("2105")}});
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 903}, {"ret_descripcion", QStringLiteral("PATENTE")},
                                                   {"ret_cc_vta", QStringLiteral("1105")}, {"ret_cc_cpra", QStringLiteral("2106")}});
        insertar_cliente(QStringLiteral("V"), QStringLiteral("123"), QStringLiteral("Cliente Uno"));
        insertar_proveedor(QStringLiteral("P1"), QStringLiteral("J"), QStringLiteral("1"), QStringLiteral("Proveedor Uno"));
        articulo("A1", QStringLiteral("4101"), QStringLiteral("4102"), QStringLiteral("5201"), 9001);
        articulo("A2", QStringLiteral("4101"), QVariant(), QStringLiteral("5202"), 9002);
        articulo("A3", QVariant(), QVariant(), QString(), 9003);
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("encventa"), QStringLiteral("renventa"),
                QStringLiteral("enccompra"), QStringLiteral("rencompra"), QStringLiteral("imp_mun"), QStringLiteral("art_cc"),
                QStringLiteral("factura_igtf")});
    }
    void cleanup() { guion().verificar(); }

    void voucher_de_venta_y_su_nota_de_credito() {
        // 350.00 of articles less 10 %, IVA 50.40, IGTF 3.00, IVA and ISLR withheld and a municipal
        // tax, all on the issue day.
        Venta v;
        v.total = 365.40;
        v.tiva = 50.40;
        v.porc_dcto = 10;
        v.porc_ret_iva = 75;
        v.fecha_iva = kMarzo;
        v.porc_ret_islr = 2;
        v.total_islr = 6.30;
        v.fecha_islr = kMarzo;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Art uno", 2, 100);
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Art uno bis", 1, 50);
        renglon_venta(QStringLiteral("FV"), 1, "A2", "Art dos", 1, 100);
        insertar_fila(QStringLiteral("factura_igtf"), {{"fi_td", QStringLiteral("FV")}, {"fi_nro", 1}, {"fi_igtf", 1}, {"fi_monto", 100},
                                                       {"fi_porc", 3}, {"fi_adic", 3}});
        insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FV")}, {"imp_nro", 1}, {"imp_ret", 903}, {"imp_porc", 1},
                                                  {"imp_stndo", 0}, {"imp_nro_comp", QStringLiteral("M1")}, {"imp_fecha", kMarzo},
                                                  {"imp_base", 315}});
        Venta nc;
        nc.tipo = QStringLiteral("NC");
        nc.numero = 2;
        nc.total = -116;
        nc.tiva = -16;
        venta(nc);
        renglon_venta(QStringLiteral("NC"), 2, "A1", "Devuelto", -1, 100);

        const auto filas = listar(QStringLiteral("Ventas"), 3);
        QCOMPARE(filas.size(), std::size_t(2));
        QCOMPARE(filas[0].columna(5), formatear_numero(368.40, empresa().formato_numero));
        QCOMPARE(filas[0].columna(14), QStringLiteral("37.8"));
        QCOMPARE(filas[0].columna(4), QStringLiteral("CREDITO"));

        const ResultadoContabilizacion r = contabilizar_filas(conexion(), QStringLiteral("Ventas"), filas, PeriodoContable{3, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros, (QStringList{QStringLiteral("20240305-0001"), QStringLiteral("20240305-0002")}));
        comparar_lineas(r.numeros[0], {QStringLiteral("1102 321.15/0.00"), QStringLiteral("4101 0.00/180.00"),
                                       QStringLiteral("4101 0.00/45.00"), QStringLiteral("4101 0.00/90.00"),
                                       QStringLiteral("2103 0.00/3.00"), QStringLiteral("2102 0.00/50.40"),
                                       QStringLiteral("1103 37.80/0.00"), QStringLiteral("1104 6.30/0.00"),
                                       QStringLiteral("1105 3.15/0.00")});
        comparar_lineas(r.numeros[1], {QStringLiteral("1102 0.00/116.00"), QStringLiteral("4102 100.00/0.00"),
                                       QStringLiteral("2102 16.00/0.00")});
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("REG. VENTA FACT FV 1 DE Cliente Uno"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}), QStringLiteral("Ventas"));
        QCOMPARE(texto(QStringLiteral("SELECT das_tipo FROM ren_asiento WHERE das_cc_asi = '1102' ORDER BY das_registro")), QStringLiteral("V"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 1")), r.numeros[0]);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM imp_mun")), r.numeros[0]);
        QString n = QStringLiteral("1");
        QVERIFY(tiene_asiento_contable_documento(QStringLiteral("FV"), n, 1, QString(), false, QDate()));
        QVERIFY(listar(QStringLiteral("Ventas"), 3).empty());

        // Grouped by accounts: one line per sales account (and returns account).
        init();
        venta(v);
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Art uno", 2, 100);
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Art uno bis", 1, 50);
        renglon_venta(QStringLiteral("FV"), 1, "A2", "Art dos", 1, 100);
        sql(QStringLiteral("UPDATE encventa SET porc_ret_islr = 0, porc_ret_iva = 0"));
        const ResultadoContabilizacion g = contabilizar(QStringLiteral("Ventas"), 3, true);
        QVERIFY2(g.ok(), g.ok() ? "" : qPrintable(g.fallos[0].mensaje));
        comparar_lineas(g.numeros.value(0), {QStringLiteral("1102 365.40/0.00"), QStringLiteral("4101 0.00/90.00"),
                                             QStringLiteral("4101 0.00/225.00"), QStringLiteral("2102 0.00/50.40")});
        QCOMPARE(lineas_asiento(g.numeros.value(0))[1].descripcion, QStringLiteral("FV 1/Cliente Uno"));
    }

    // Sales lines that come to fractions of a cent, less a 10 % discount: each line is written with
    // all its decimals, the total and the IVA as the list shows them, the IVA withheld as worked
    // out; the 0.00073 by which the voucher does not balance stays in it.
    void lineas_de_venta_con_sus_decimales() {
        Venta v;
        v.total = 16.8793;  // shown as 16,88
        v.tiva = 1.57;
        v.porc_dcto = 10;
        v.porc_ret_iva = 75;
        v.fecha_iva = kMarzo;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Uno", 1.5, 6.669);   // 10.0035
        renglon_venta(QStringLiteral("FV"), 1, "A1", "Dos", 2, 2.5017);    // 5.0034
        renglon_venta(QStringLiteral("FV"), 1, "A2", "Tres", 3, 0.6678);   // 2.0034

        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Ventas"), 3);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        comparar_lineas(r.numeros.value(0),
                        {QStringLiteral("1102 15.70250/0.00000"), QStringLiteral("4101 0.00000/9.00315"),
                         QStringLiteral("4101 0.00000/4.50306"), QStringLiteral("4101 0.00000/1.80306"),
                         QStringLiteral("2102 0.00000/1.57000"), QStringLiteral("1103 1.17750/0.00000")},
                        5);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 1")), r.numeros.value(0));
    }

    // A purchase whose lines carry three decimals (and a split of 33.33 % three times): the lines
    // are written as composed, and only then is a difference below 5 taken off the first debit
    // line (debits above credits) or the last credit line (credits above debits); a difference of
    // 5 or more stays.
    void diferencia_del_voucher_de_compra_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("a2");
        QTest::addColumn<bool>("tercios");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("debe 0,004") << 100.0 << 50.502 << 49.502 << false
                                    << QStringList{"2101 0.00000/100.00000", "5201 50.49800/0.00000", "5202 49.50200/0.00000"};
        QTest::newRow("haber 0,03") << 100.03 << 50.002 << 49.998 << false
                                    << QStringList{"2101 0.00000/100.00000", "5201 50.00200/0.00000", "5202 49.99800/0.00000"};
        QTest::newRow("tercios") << 100.5 << 100.5 << 0.0 << true
                                 << QStringList{"2101 0.00000/100.48995", "5201 33.49665/0.00000", "5202 33.49665/0.00000",
                                                "5203 33.49665/0.00000"};
        QTest::newRow("debe 5") << 100.0 << 52.502 << 52.498 << false
                                << QStringList{"2101 0.00000/100.00000", "5201 52.50200/0.00000", "5202 52.49800/0.00000"};
        QTest::newRow("haber 7") << 107.0 << 50.002 << 49.998 << false
                                 << QStringList{"2101 0.00000/107.00000", "5201 50.00200/0.00000", "5202 49.99800/0.00000"};
    }
    void diferencia_del_voucher_de_compra() {
        QFETCH(double, total);
        QFETCH(double, a1);
        QFETCH(double, a2);
        QFETCH(bool, tercios);
        QFETCH(QStringList, esperadas);
        Compra k;
        k.total = total;
        compra(k);
        renglon_compra(k.numero, "A1", 1, a1, 0);
        if (a2 != 0) renglon_compra(k.numero, "A2", 1, a2, 0);
        if (tercios)
            for (const char* cta : {"5201", "5202", "5203"})
                insertar_fila(QStringLiteral("art_cc"), {{"tipo_doc", QStringLiteral("FC")}, {"numero", k.numero}, {"codprov", QStringLiteral("P1")},
                                                         {"cod_art", QStringLiteral("A1")}, {"cta_cble", QString::fromLatin1(cta)},
                                                         {"id_cc", 1}, {"porc", 33.33}, {"fecha", k.fecha}, {"descripcion", QStringLiteral("")}});
        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        comparar_lineas(r.numeros.value(0), esperadas, 5);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enccompra")), r.numeros.value(0));
    }

    // Lines of one account whose amounts cancel out (0.1 + 0.2 - 0.3, which the float addition
    // leaves at 5.6e-17): their sum is taken at the decimals the server hands it, so no empty
    // line is posted for them on either back end.
    void renglones_que_se_anulan_no_se_asientan_data() {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("venta") << QStringLiteral("Ventas") << QStringList{QStringLiteral("1102 5.00/0.00"), QStringLiteral("4101 0.00/5.00")};
        QTest::newRow("compra") << QStringLiteral("Compras") << QStringList{QStringLiteral("2101 0.00/5.00"), QStringLiteral("5202 5.00/0.00")};
    }
    void renglones_que_se_anulan_no_se_asientan() {
        QFETCH(QString, modulo);
        QFETCH(QStringList, esperadas);
        const QList<std::pair<double, double>> lineas{{1, 0.1}, {1, 0.2}, {-1, 0.3}};
        if (modulo == QLatin1String("Ventas")) {
            Venta v;
            v.total = 5;
            venta(v);
            for (const auto& [cantidad, precio] : lineas) renglon_venta(QStringLiteral("FV"), 1, "A1", "Uno", cantidad, precio);
            renglon_venta(QStringLiteral("FV"), 1, "A2", "Dos", 1, 5);
        } else {
            Compra k;
            k.total = 5;
            compra(k);
            for (const auto& [cantidad, precio] : lineas) renglon_compra(k.numero, "A1", cantidad, precio, 0);
            renglon_compra(k.numero, "A2", 1, 5, 0);
        }
        const ResultadoContabilizacion r = contabilizar(modulo, 3);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        comparar_lineas(r.numeros.value(0), esperadas);
    }

    void voucher_de_compra_con_aduana_distribucion_y_ajuste() {
        // A1: 10 x 100 + customs 50 split 60/40; A2 posts to its line's own account; the stored
        // total is 0.03 above the lines, which the last credit line absorbs.
        Compra k;
        k.total = 1326.03;
        k.tiva = 176;
        k.porc_ret_islr = 1;
        k.total_islr = 1000;
        k.fecha_islr = k.fecha;
        k.porc_ret_iva = 75;
        k.fecha_iva = k.fecha;
        compra(k);
        renglon_compra(k.numero, "A1", 10, 100, 50);
        renglon_compra(k.numero, "A2", 1, 100, 0, QStringLiteral("5301"));
        for (auto [cta, cc, porc] : {std::tuple{"5201", 1, 60.0}, std::tuple{"5203", 2, 40.0}, std::tuple{"9999", 3, 10.0}})
            insertar_fila(QStringLiteral("art_cc"), {{"tipo_doc", QStringLiteral("FC")}, {"numero", k.numero}, {"codprov", QStringLiteral("P1")},
                                                     {"cod_art", QStringLiteral("A1")}, {"cta_cble", QString::fromLatin1(cta)},
                                                     {"id_cc", cc}, {"porc", porc}, {"fecha", k.fecha}, {"descripcion", QStringLiteral("")}});
        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros, QStringList{QStringLiteral("20240310-0001")});
        comparar_lineas(r.numeros[0], {QStringLiteral("2101 0.00/1184.03"), QStringLiteral("2105 0.00/10.00"),
                                       QStringLiteral("2104 0.00/131.97"), QStringLiteral("5201 630.00/0.00"),
                                       QStringLiteral("5203 420.00/0.00"), QStringLiteral("5301 100.00/0.00"),
                                       QStringLiteral("1106 176.00/0.00")});
        QCOMPARE(contar(QStringLiteral("SELECT das_id_cc FROM ren_asiento WHERE das_cc_asi = '5203'")), 2);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enccompra")), r.numeros[0]);
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento")), QStringLiteral("REG. COMPRA FACT FC A-1 DE Proveedor Uno"));

        // A difference of 5 or more is written as it is, unbalanced, and the document stamped.
        init();
        k.total = 1340;
        compra(k);
        renglon_compra(k.numero, "A2", 1, 100, 0);
        const ResultadoContabilizacion d = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY2(d.ok(), d.ok() ? "" : qPrintable(d.fallos[0].mensaje));
        QCOMPARE(d.numeros.size(), 1);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enccompra")), d.numeros[0]);
        QVERIFY(std::fabs(numero(QStringLiteral("SELECT SUM(das_debe - das_haber) FROM ren_asiento"))) >= 5);
    }

    // A purchase of 100 at 16 % and 20 at 31 %: its IVA (22.20, the 6.20 at 31 % inside it) is
    // posted once and 75 % of it withheld, on the document's day or on a day of its own.
    void compra_con_renglones_al_31() {
        Compra k;
        k.total = 142.2;
        k.tiva = 22.2;
        k.tiva_adi = 6.2;
        k.biva_adi = 20;
        k.porc_ret_iva = 75;
        k.fecha_iva = k.fecha;
        const auto registrar = [&] {
            compra(k);
            renglon_compra(k.numero, "A1", 1, 100, 0);
            renglon_compra(k.numero, "A2", 1, 20, 0);
        };
        registrar();
        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        comparar_lineas(r.numeros.value(0), {QStringLiteral("2101 0.00/125.55"), QStringLiteral("2104 0.00/16.65"),
                                             QStringLiteral("5201 100.00/0.00"), QStringLiteral("5202 20.00/0.00"),
                                             QStringLiteral("1106 22.20/0.00")});

        init();
        k.fecha_iva = QDate(2024, 4, 2);
        registrar();
        const ResultadoContabilizacion m = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY2(m.ok(), m.ok() ? "" : qPrintable(m.fallos[0].mensaje));
        comparar_lineas(m.numeros.value(0), {QStringLiteral("2101 0.00/142.20"), QStringLiteral("5201 100.00/0.00"),
                                             QStringLiteral("5202 20.00/0.00"), QStringLiteral("1106 22.20/0.00")});
        const auto abril = listar(QStringLiteral("Compras"), 4);
        QCOMPARE(abril.size(), std::size_t(1));
        QCOMPARE(abril[0].columna(5), formatear_numero(16.65, empresa().formato_numero));
        const ResultadoContabilizacion a = contabilizar(QStringLiteral("Compras"), 4);
        QVERIFY2(a.ok(), a.ok() ? "" : qPrintable(a.fallos[0].mensaje));
        comparar_lineas(a.numeros.value(0), {QStringLiteral("2101 16.65/0.00"), QStringLiteral("2104 0.00/16.65")});
    }

    void retenciones_de_otros_dias_se_contabilizan_aparte() {
        Venta v;
        v.numero = 3;
        v.total = 116;
        v.tiva = 16;
        v.porc_ret_iva = 75;
        v.fecha_iva = QDate(2024, 4, 2);
        venta(v);
        renglon_venta(QStringLiteral("FV"), 3, "A1", "Art uno", 1, 100);
        Compra k;
        k.numero = QStringLiteral("B-2");
        k.total = 100;
        k.porc_ret_islr = 2;
        k.total_islr = 500;
        k.fecha_islr = QDate(2024, 4, 3);
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);

        // March: the documents alone, without the withholdings of April.
        QVERIFY(contar(QStringLiteral("SELECT COUNT(*) FROM encventa")) == 1);
        const ResultadoContabilizacion mv = contabilizar(QStringLiteral("Ventas"), 3);
        const ResultadoContabilizacion mc = contabilizar(QStringLiteral("Compras"), 3);
        QVERIFY(mv.ok() && mc.ok());
        comparar_lineas(mv.numeros.value(0), {QStringLiteral("1102 116.00/0.00"), QStringLiteral("4101 0.00/100.00"),
                                              QStringLiteral("2102 0.00/16.00")});
        comparar_lineas(mc.numeros.value(0), {QStringLiteral("2101 0.00/100.00"), QStringLiteral("5201 100.00/0.00")});

        const auto ventas_abril = listar(QStringLiteral("Ventas"), 4);
        QCOMPARE(ventas_abril.size(), std::size_t(1));
        QCOMPARE(ventas_abril[0].columna(4), QStringLiteral("*RET IVA*"));
        QCOMPARE(ventas_abril[0].columna(3), QStringLiteral("02/04/2024"));
        const ResultadoContabilizacion rv = contabilizar(QStringLiteral("Ventas"), 4);
        const ResultadoContabilizacion rc = contabilizar(QStringLiteral("Compras"), 4);
        QVERIFY(rv.ok() && rc.ok());
        QCOMPARE(rv.numeros, QStringList{QStringLiteral("20240402-0001")});
        comparar_lineas(rv.numeros[0], {QStringLiteral("1102 0.00/12.00"), QStringLiteral("1103 12.00/0.00")});
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi_iva FROM encventa")), rv.numeros[0]);
        QCOMPARE(rc.numeros, QStringList{QStringLiteral("20240403-0001")});
        comparar_lineas(rc.numeros[0], {QStringLiteral("2101 10.00/0.00"), QStringLiteral("2105 0.00/10.00")});
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi_islr FROM enccompra")), rc.numeros[0]);
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {rc.numeros[0]}),
                 QStringLiteral("REG. RETENCIONES FC B-2 DE Proveedor Uno"));
        QVERIFY(listar(QStringLiteral("Ventas"), 4).empty());
        QVERIFY(listar(QStringLiteral("Compras"), 4).empty());
    }

    // A run leaves the party of the last row it took for the forms opened next: the client (type
    // letter and code) of a sale or of its withholding, the supplier of a purchase's withholding.
    void la_parte_de_la_ultima_fila_tomada_queda_para_los_formularios() {
        sql(QStringLiteral("DELETE FROM clientes WHERE tipo = 'J' AND codigo = '77'"));
        insertar_cliente(QStringLiteral("J"), QStringLiteral("77"), QStringLiteral("Cliente Siete"));
        Venta a;  // March, its IVA withheld on 2 April (client V 123)
        a.numero = 3;
        a.total = 116;
        a.tiva = 16;
        a.porc_ret_iva = 75;
        a.fecha_iva = QDate(2024, 4, 2);
        venta(a);
        Venta b;  // April, of client J 77; its IVA withheld in May
        b.numero = 4;
        b.fecha = QDate(2024, 4, 10);
        b.total = 116;
        b.tiva = 16;
        b.porc_ret_iva = 75;
        b.fecha_iva = QDate(2024, 5, 2);
        venta(b);
        sql(QStringLiteral("UPDATE encventa SET tipo = 'J', codcli = '77' WHERE numero = 4"));
        for (int n : {3, 4}) renglon_venta(QStringLiteral("FV"), n, "A1", "Art uno", 1, 100);
        Compra k;  // its ISLR withheld in April
        k.numero = QStringLiteral("B-2");
        k.total = 100;
        k.porc_ret_islr = 2;
        k.total_islr = 500;
        k.fecha_islr = QDate(2024, 4, 3);
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        Traspaso& t = traspaso();
        t.documento_tipo_pago = QStringLiteral("-");
        t.documento_cliente = QStringLiteral("-");
        const struct {
            const char* modulo;
            int mes;
            int vouchers;
            const char* tipo;
            const char* parte;
        } casos[] = {
            {"Ventas", 4, 2, "J", "77"},  // the withholding of V 123 first, then the document of J 77
            {"Compras", 4, 1, "J", "P1"},  // a purchase names the supplier only
            {"Ventas", 5, 1, "J", "77"},
        };
        for (const auto& c : casos) {
            const ResultadoContabilizacion r = contabilizar(QString::fromLatin1(c.modulo), c.mes);
            QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
            QCOMPARE(r.numeros.size(), qsizetype(c.vouchers));
            QCOMPARE(t.documento_tipo_pago, QString::fromLatin1(c.tipo));
            QCOMPARE(t.documento_cliente, QString::fromLatin1(c.parte));
        }
        // March's run takes the sale of V 123 alone.
        t.documento_tipo_pago = QStringLiteral("-");
        QVERIFY(contabilizar(QStringLiteral("Ventas"), 3).ok());
        QCOMPARE(t.documento_tipo_pago + u' ' + t.documento_cliente, QStringLiteral("V 123"));

        // June: the sale of V 123 posts, the next one (J 77) fails on an article without its
        // account; the run stops at it, and the party left is the failing document's.
        for (int n : {10, 11}) {
            Venta v;
            v.numero = n;
            v.fecha = QDate(2024, 6, 10);
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, n == 10 ? "A1" : "A3", "Art", 1, 100);
        }
        sql(QStringLiteral("UPDATE encventa SET tipo = 'J', codcli = '77' WHERE numero = 11"));
        t.documento_tipo_pago = QStringLiteral("-");
        t.documento_cliente = QStringLiteral("-");
        const ResultadoContabilizacion junio = contabilizar(QStringLiteral("Ventas"), 6);
        QCOMPARE(junio.numeros.size(), qsizetype(1));
        QCOMPARE(junio.fallos.size(), std::size_t(1));
        QVERIFY(junio.fallos[0].rotulo.startsWith(QStringLiteral("FV 11")));
        QCOMPARE(t.documento_tipo_pago + u' ' + t.documento_cliente, QStringLiteral("J 77"));
    }

    // The pending sales withholdings of April: an IVA withholding whose document already has a
    // line on the concept's account is not listed again, while a municipal tax is kept out only by
    // its own posted marker; a first ISLR withholding without its concept ends the ISLR list with
    // the warning, and the IVA list still runs.
    void listas_de_retenciones_de_ventas() {
        for (int n : {20, 21}) {
            Venta v;
            v.numero = n;
            v.total = 116;
            v.tiva = 16;
            v.porc_ret_iva = 75;
            v.fecha_iva = QDate(2024, 4, 2);
            if (n == 21) {
                v.total_islr = 5;
                v.fecha_islr = QDate(2024, 4, 4);
            }
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET ret_islr = NULL WHERE numero = 21"));
        for (int n : {20, 21})
            insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FV")}, {"imp_nro", n}, {"imp_ret", 903},
                                                      {"imp_porc", 1.5}, {"imp_stndo", 5}, {"imp_fecha", QDate(2024, 4, 3)},
                                                      {"imp_base", 1000}});
        for (const char* cuenta : {"1103", "1105"})
            insertar_fila(QStringLiteral("ren_asiento"), {{"das_documento", QStringLiteral("FV 20")},
                                                          {"das_cc_asi", QString::fromLatin1(cuenta)}, {"das_debe", 0}, {"das_haber", 10}});
        QStringList avisos;
        const std::vector<FilaPendiente> f = listar_retenciones_ventas_pendientes(conexion(), PeriodoContable{4, 2024, false}, avisos);
        QStringList filas;
        for (const FilaPendiente& x : f) filas << x.columna(4) + QLatin1Char(' ') + x.columna(1) + QLatin1Char(' ') + x.columna(5);
        // the line on the IVA concept's account keeps the IVA withholding of FV 20 out; the one on
        // the municipal concept's account does not keep its municipal tax out
        QCOMPARE(filas, (QStringList{QStringLiteral("*RET IVA* 21 ") + formatear_numero(12, empresa().formato_numero),
                                     QStringLiteral("*IMPUESTO MUNICIPAL* 20 ") + formatear_numero(10, empresa().formato_numero),
                                     QStringLiteral("*IMPUESTO MUNICIPAL* 21 ") + formatear_numero(10, empresa().formato_numero)}));
        QCOMPARE(avisos, QStringList{QStringLiteral("El documento FV 21 tiene ISLR sin concepto de retención")});
    }

    // A concept that cannot be read part way through a withholding list: the rows read before it
    // still leave out those the journal has a line of. The sales IVA list goes on without a word
    // and lists that row without its concept; every other list ends with the warning.
    void concepto_ilegible_a_mitad_de_una_lista_de_retenciones() {
        for (const char* t : {"ret_islr", "ret_iva"})
            insertar_fila(QString::fromLatin1(t), {{"ret_id", 905}, {"ret_descripcion", QStringLiteral("OTRO")},
                                                   {"ret_cc_vta", QStringLiteral("1104")}, {"ret_cc_cpra", QStringLiteral("2105")}});
        for (int n : {40, 41, 42}) {
            Venta v;
            v.numero = n;
            v.total = 116;
            v.tiva = 16;
            v.porc_ret_iva = 75;
            v.fecha_iva = QDate(2024, 4, 2);
            v.porc_ret_islr = 3;
            v.total_islr = 5;
            v.fecha_islr = QDate(2024, 4, 4);
            venta(v);
            Compra k;
            k.numero = QStringLiteral("C-%1").arg(n);
            k.total = 116;
            k.tiva = 16;
            k.porc_ret_iva = 75;
            k.fecha_iva = QDate(2024, 4, 2);
            k.porc_ret_islr = 3;
            k.total_islr = 5;
            k.fecha_islr = QDate(2024, 4, 4);
            compra(k);
        }
        sql(QStringLiteral("UPDATE encventa SET ret_islr = 905, ret_iva = 905 WHERE numero = 42"));
        sql(QStringLiteral("UPDATE enccompra SET ret_islr = 905, ret_iva = 905 WHERE numero = 'C-42'"));
        for (auto [doc, cuenta, prov] : {std::tuple{"FV 40", "1103", ""}, {"FV 40", "1104", ""}, {"FC C-40", "2104", "P1"},
                                         {"FC C-40", "2105", "P1"}})
            insertar_fila(QStringLiteral("ren_asiento"), {{"das_documento", QString::fromLatin1(doc)}, {"das_cc_asi", QString::fromLatin1(cuenta)},
                                                          {"das_codprov", QString::fromLatin1(prov)}, {"das_debe", 0}, {"das_haber", 5}});
        const LecturasFallidas fallidas({QStringLiteral("ret_islr"), QStringLiteral("ret_iva")}, QStringLiteral("ret_id = 905"),
                                        QStringLiteral("DELETE FROM %1 WHERE ret_id = 905"));

        auto filas = [](const std::vector<FilaPendiente>& f) {
            QStringList r;
            for (const FilaPendiente& x : f) r << x.columna(4) + QLatin1Char(' ') + x.columna(1) + QLatin1Char(' ') + x.columna(6);
            return r;
        };
        QStringList avisos;
        const PeriodoContable abril{4, 2024, false};
        QCOMPARE(filas(listar_retenciones_ventas_pendientes(conexion(), abril, avisos)),
                 (QStringList{QStringLiteral("*RET ISLR* 41 1104"), QStringLiteral("*RET IVA* 41 1103"), QStringLiteral("*RET IVA* 42 ")}));
        QCOMPARE(avisos.size(), 1);
        avisos.clear();
        QCOMPARE(filas(listar_retenciones_compras_pendientes(conexion(), abril, avisos)),
                 (QStringList{QStringLiteral("*RET ISLR* C-41 2105"), QStringLiteral("*RET IVA* C-41 2104")}));
        QCOMPARE(avisos.size(), 2);
    }

    // The pending purchase withholdings of April: an IVA withholding whose document already has a
    // line of the supplier on the concept's account is not listed again (one of another supplier
    // does not count), while a municipal one is kept out only by its own posted marker; an ISLR
    // withholding without its concept ends the ISLR list with the warning and the IVA list still
    // runs.
    void listas_de_retenciones_de_compras() {
        for (const char* n : {"C-20", "C-21"}) {
            Compra k;
            k.numero = QString::fromLatin1(n);
            k.total = 116;
            k.tiva = 16;
            k.porc_ret_iva = 75;
            k.fecha_iva = QDate(2024, 4, 2);
            if (k.numero == QLatin1String("C-21")) {
                k.porc_ret_islr = 2;
                k.total_islr = 500;
                k.fecha_islr = QDate(2024, 4, 4);
            }
            compra(k);
            insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FC")}, {"imp_nro_fc", k.numero},
                                                      {"imp_codprov", QStringLiteral("P1")}, {"imp_ret", 903}, {"imp_porc", 1},
                                                      {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 4, 3)}, {"imp_base", 1000}});
        }
        sql(QStringLiteral("UPDATE enccompra SET ret_islr = NULL WHERE numero = 'C-21'"));
        for (auto [doc, cuenta, p] : {std::tuple{"FC C-20", "2104", "P1"}, {"FC C-21", "2104", "P9"}, {"FC C-20", "2106", "P1"}})
            insertar_fila(QStringLiteral("ren_asiento"), {{"das_documento", QString::fromLatin1(doc)},
                                                          {"das_cc_asi", QString::fromLatin1(cuenta)}, {"das_codprov", QString::fromLatin1(p)},
                                                          {"das_debe", 0}, {"das_haber", 10}});
        QStringList avisos;
        const std::vector<FilaPendiente> f = listar_retenciones_compras_pendientes(conexion(), PeriodoContable{4, 2024, false}, avisos);
        QStringList filas;
        for (const FilaPendiente& x : f) filas << x.columna(4) + QLatin1Char(' ') + x.columna(1) + QLatin1Char(' ') + x.columna(5);
        const QString doce = formatear_numero(12, empresa().formato_numero), diez = formatear_numero(10, empresa().formato_numero);
        QCOMPARE(filas, (QStringList{QStringLiteral("*RET IVA* C-21 ") + doce, QStringLiteral("*RET MUNICIPAL* C-20 ") + diez,
                                     QStringLiteral("*RET MUNICIPAL* C-21 ") + diez}));
        QCOMPARE(avisos, QStringList{QStringLiteral("El documento FC C-21 tiene ISLR sin concepto de retención")});
    }

    // The second ISLR and municipal withholdings of purchases come in the order of the first ISLR
    // withholding's date; a municipal withholding without its concept is listed without the
    // concept's account and description nor the supplier, and ends its list with the warning.
    void orden_y_concepto_de_retenciones_de_compras() {
        const struct {
            const char* numero;
            QDate islr, islr2, municipal;
            bool concepto;
        } casos[] = {
            {"C-30", QDate(2024, 4, 20), QDate(2024, 4, 5), QDate(2024, 4, 2), true},
            {"C-31", QDate(2024, 4, 10), QDate(2024, 4, 25), QDate(2024, 4, 3), true},
            {"C-32", QDate(2024, 4, 28), QDate(), QDate(2024, 4, 1), false},
            {"C-33", QDate(2024, 4, 29), QDate(), QDate(2024, 4, 1), true},
        };
        for (const auto& x : casos) {
            Compra k;
            k.numero = QString::fromLatin1(x.numero);
            k.fecha = QDate(2024, 3, 10);
            k.total = 100;
            k.fecha_islr = x.islr;
            compra(k);
            if (x.islr2.isValid())
                sql(QStringLiteral("UPDATE enccompra SET ret_islr2 = 901, porc_ret_islr2 = 1, total_islr2 = 500, fecha_islr2 = ? "
                                   "WHERE numero = ?"),
                    {x.islr2, k.numero});
            insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FC")}, {"imp_nro_fc", k.numero},
                                                      {"imp_codprov", QStringLiteral("P1")}, {"imp_ret", x.concepto ? QVariant(903) : QVariant()},
                                                      {"imp_porc", 1}, {"imp_stndo", 0}, {"imp_fecha", x.municipal}, {"imp_base", 1000}});
        }
        QStringList avisos;
        const std::vector<FilaPendiente> f = listar_retenciones_compras_pendientes(conexion(), PeriodoContable{4, 2024, false}, avisos);
        QStringList filas;
        for (const FilaPendiente& x : f)
            filas << QStringList{x.columna(4), x.columna(1), x.columna(6), x.columna(7), x.columna(16)}.join(QLatin1Char('|'));
        QCOMPARE(filas, (QStringList{QStringLiteral("*RET ISLR 2*|C-31|2105|ISLR SERVICIOS|P1"),
                                     QStringLiteral("*RET ISLR 2*|C-30|2105|ISLR SERVICIOS|P1"),
                                     QStringLiteral("*RET MUNICIPAL*|C-31|2106|PATENTE|P1"),
                                     QStringLiteral("*RET MUNICIPAL*|C-30|2106|PATENTE|P1"),
                                     QStringLiteral("*RET MUNICIPAL*|C-32|||")}));
        QCOMPARE(avisos, QStringList{QStringLiteral("El documento FC C-32 tiene retención municipal sin concepto de retención")});
    }

    // A month of purchase withholdings in one run: several dates, one date of several (after
    // another module's entry of that day), a supplier of accented code, a municipal withholding of
    // its own row, an annulled document left out, and one withholding posted meanwhile by another
    // workstation, passed over. Each voucher takes its date's next number and stamps its column.
    // The sales rows of a month, cell by cell: the document row carries the withholdings of its
    // issue day (each ISLR withholding by its own date, one of percentage 0 left out), the IGTF
    // in its amount, the client key, the contract and the source number of the same type; a
    // withholding of another day has a row of its own, a second ISLR one without its concept none.
    void filas_de_ventas_celda_por_celda() {
        struct Caso {
            int numero;
            double porc_islr;
            QDate fecha_islr2, fecha_iva;
            bool contado, concepto2;
            const char* tipo_doca;
            int numeroa;
            const char* status;
        };
        const QDate dia(2024, 4, 10);
        const Caso casos[] = {
            {60, 2, dia, dia, false, true, "FV", 55, "PENDIENTE"},
            {61, 2, dia.addDays(2), dia.addDays(1), true, true, "NE", 40, "PENDIENTE"},
            {62, 0, dia.addDays(2), dia, false, false, "FV", 62, "PENDIENTE"},
            {63, 2, dia.addDays(2), dia.addDays(1), false, true, "FV", 0, "ANULADO"},
        };
        for (const Caso& k : casos) {
            Venta v;
            v.numero = k.numero;
            v.fecha = dia;
            v.total = 100;
            v.tiva = 16;
            v.porc_ret_iva = 75;
            v.fecha_iva = k.fecha_iva;
            v.porc_ret_islr = k.porc_islr;
            v.total_islr = 10;
            v.fecha_islr = dia;
            venta(v);
            sql(QStringLiteral("UPDATE encventa SET ret_islr2 = ?, porc_ret_islr2 = 1, total_islr2 = 5, fecha_islr2 = ?, "
                               "ret_stndo = 0, fecha_vence = ?, tipo_doca = ?, numeroa = ?, status = ?, tipo_ctto = ?, "
                               "nro_ctto = ? WHERE numero = ?"),
                {k.concepto2 ? QVariant(901) : QVariant(), k.fecha_islr2, k.contado ? dia : dia.addDays(30),
                 QString::fromLatin1(k.tipo_doca), k.numeroa, QString::fromLatin1(k.status),
                 k.numero == 60 ? QVariant(QStringLiteral("S1")) : QVariant(), k.numero == 60 ? QVariant(7) : QVariant(), k.numero});
        }
        insertar_fila(QStringLiteral("factura_igtf"), {{"fi_td", QStringLiteral("FV")}, {"fi_nro", 60}, {"fi_igtf", 1}, {"fi_monto", 100},
                                                       {"fi_porc", 3}, {"fi_adic", 3}});
        auto monto = [](double v) { return formatear_numero(v, empresa().formato_numero); };
        const QStringList filas = celdas_de_filas(listar(QStringLiteral("Ventas"), 4));
        const QString ret = QStringLiteral("FV|61|Cliente Uno|%1|%2|%3|%4|%5|||||||||V 123|||");
        const QString doc = QStringLiteral("FV|%1|Cliente Uno|10/04/2024|%2|%3|%4|%5|0|1104|ISLR SERVICIOS|%6|1103|RET IVA 75|%7|0|"
                                           "V 123|%8");
        QCOMPARE(filas, (QStringList{
                            ret.arg(QStringLiteral("12/04/2024"), QStringLiteral("*RET ISLR 2*"), monto(5), QStringLiteral("1104"),
                                    QStringLiteral("ISLR SERVICIOS")),
                            ret.arg(QStringLiteral("11/04/2024"), QStringLiteral("*RET IVA*"), monto(12), QStringLiteral("1103"),
                                    QStringLiteral("RET IVA 75")),
                            doc.arg(QStringLiteral("60"), QStringLiteral("CREDITO"), monto(103), monto(16), monto(0),
                                    QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("S1|7|55")),
                            doc.arg(QStringLiteral("61"), QStringLiteral("CONTADO"), monto(100), monto(16), monto(0),
                                    QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("||")),
                            doc.arg(QStringLiteral("62"), QStringLiteral("CREDITO"), monto(100), monto(16), monto(0),
                                    QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("||")),
                        }));
    }

    // A sales document row of figures the list cannot show or read: a Null total, IVA or
    // subtrahend leaves its position empty; a concept that cannot be read leaves its account
    // and description empty; collected amounts that cannot be read count 0. Every row is listed
    // without a warning. A source number 0 of the document's own type is shown.
    void fila_de_venta_con_nulos_y_lecturas_fallidas() {
        const QDate dia(2024, 4, 10);
        for (int n : {70, 71, 72}) {
            Venta v;
            v.numero = n;
            v.fecha = dia;
            v.total = 100;
            v.tiva = 16;
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET ret_stndo = 0, tipo_doca = 'FV', numeroa = numero"));
        sql(QStringLiteral("UPDATE encventa SET numeroa = 0 WHERE numero = 70"));
        sql(QStringLiteral("UPDATE encventa SET total = NULL, tiva = NULL, ret_stndo = NULL WHERE numero = 71"));
        sql(QStringLiteral("UPDATE encventa SET ret_islr = 905 WHERE numero = 72"));
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 905}, {"ret_descripcion", QStringLiteral("OTRO")},
                                                   {"ret_cc_vta", QStringLiteral("1104")}, {"ret_cc_cpra", QStringLiteral("2105")}});
        insertar_fila(QStringLiteral("enc_cxc"), {{"id_mov", 9070}, {"tipo", QStringLiteral("V")}, {"codcli", QStringLiteral("123")},
                                                  {"fecha", QDateTime(dia, QTime(0, 0))}, {"status", QStringLiteral("ACTIVO")}});
        insertar_fila(QStringLiteral("ren_cxc"), {{"id_mov", 9070}, {"tipo_doc", QStringLiteral("FV")}, {"numero", 70}, {"monto", 40}});
        const LecturasFallidas cobros({QStringLiteral("enc_cxc")}, QStringLiteral("1 = 1"), QStringLiteral("DELETE FROM %1"));
        const LecturasFallidas conceptos({QStringLiteral("ret_islr")}, QStringLiteral("ret_id = 905"),
                                         QStringLiteral("DELETE FROM %1 WHERE ret_id = 905"));
        struct Limpiar {
            ~Limpiar() { sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 9070")); }
        } limpiar;

        QStringList avisos;
        const std::vector<FilaPendiente> f = listar_pendientes(conexion(), QStringLiteral("Ventas"), PeriodoContable{4, 2024, false}, avisos);
        QCOMPARE(avisos, QStringList());
        auto monto = [](double v) { return formatear_numero(v, empresa().formato_numero); };
        const QString doc = QStringLiteral("FV|%1|Cliente Uno|10/04/2024|CREDITO|%2|%3|%4|0|%5|0|1103|RET IVA 75|0|%6|V 123|||%7");
        const QString islr = QStringLiteral("1104|ISLR SERVICIOS");
        QCOMPARE(celdas_de_filas(f), (QStringList{doc.arg(QStringLiteral("70"), monto(100), monto(16), monto(0), islr, QStringLiteral("0"),
                                                          QStringLiteral("0")),
                                                  doc.arg(QStringLiteral("71"), QString(), QString(), monto(0), islr, QString(), QString()),
                                                  doc.arg(QStringLiteral("72"), monto(100), monto(16), monto(0), QStringLiteral("|"),
                                                          QStringLiteral("0"), QString())}));
    }

    // The purchase rows of a month, cell by cell: the document row carries the withholdings of
    // its declaration day (both ISLR withholdings through the first one's date, each less its
    // subtrahend), what was paid plus those, the IGTF in its amount; a withholding of another
    // day has a row of its own, a zero one none; a type that is neither fiscal nor payable, or
    // an import type, is never listed.
    void filas_de_compras_celda_por_celda() {
        struct Caso {
            const char* numero;
            QDate fecha_islr;
            double base_islr, stndo;  // first ISLR: 10 % of the base less the subtrahend
            bool contado;
            const char* tipo;  // FC, or a type of its own row
            bool fiscal, pago, importacion;
        };
        const QDate dia(2024, 4, 10);
        const Caso casos[] = {
            {"C-40", dia, 1000, 5, false, "FC", true, false, false},
            {"C-41", dia.addDays(3), 1000, 5, true, "FC", true, false, false},
            {"C-42", dia.addDays(3), 50, 5, false, "FC", true, false, false},
            {"C-43", dia, 0, 0, false, "FP", false, true, false},
            {"C-44", dia, 0, 0, false, "FX", false, false, false},
            {"C-45", dia, 0, 0, false, "FI", true, false, true},
        };
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo IN ('FP', 'FX', 'FI')"));
        for (const Caso& k : casos) {
            Compra c;
            c.numero = QString::fromLatin1(k.numero);
            c.fecha = dia;
            c.total = 100;
            c.tiva = 16;
            c.porc_ret_iva = 75;
            c.fecha_iva = dia;
            c.porc_ret_islr = 10;
            c.total_islr = k.base_islr;
            c.fecha_islr = k.fecha_islr;
            compra(c);
            sql(QStringLiteral("UPDATE enccompra SET tipo_doc = ?, ret_stndo = ?, porc_ret_islr2 = 1, total_islr2 = 500, "
                               "fecha_vence = ? WHERE numero = ?"),
                {QString::fromLatin1(k.tipo), k.stndo, k.contado ? dia : dia.addDays(30), c.numero});
            if (QLatin1String(k.tipo) != QLatin1String("FC"))
                insertar_fila(QStringLiteral("tipo_doc"),
                              {{"td_tipo", QString::fromLatin1(k.tipo)}, {"td_desc", QString::fromLatin1(k.tipo)}, {"td_venta", 0},
                               {"td_fiscal", k.fiscal ? -1 : 0}, {"td_inventario", 0}, {"td_nc", 0}, {"td_nd", 0},
                               {"td_automatico", 0}, {"td_pago", k.pago ? -1 : 0}, {"td_ne", 0}, {"td_di", k.importacion ? 1 : 0},
                               {"td_cc_iva_v", QStringLiteral("2102")}, {"td_cc_iva_c", QStringLiteral("1106")},
                               {"td_cc_iva_nd", QStringLiteral("1107")}});
        }
        insertar_fila(QStringLiteral("factura_igtf"), {{"fi_td", QStringLiteral("FC")}, {"fi_doc", QStringLiteral("C-40")},
                                                       {"fi_cpr", QStringLiteral("P1")}, {"fi_igtf", 1}, {"fi_monto", 100},
                                                       {"fi_porc", 3}, {"fi_adic", 3}});
        // a payment of May still counts on the April document
        insertar_fila(QStringLiteral("enc_cxp"), {{"id_mov", 1}, {"codprov", QStringLiteral("P1")}, {"fecha", QDate(2024, 5, 2)},
                                                  {"tipo_mov", QStringLiteral("CH")}, {"status", QStringLiteral("ACTIVO")}});
        insertar_fila(QStringLiteral("ren_cxp"), {{"id_mov", 1}, {"tipo_doc", QStringLiteral("FC")}, {"numero", QStringLiteral("C-40")},
                                                  {"codprov", QStringLiteral("P1")}, {"cc_mov", QStringLiteral("2101")}, {"monto", 20}});
        auto monto = [](double v) { return formatear_numero(v, empresa().formato_numero); };
        const QStringList filas = celdas_de_filas(listar(QStringLiteral("Compras"), 4));
        const QString fecha = QStringLiteral("10/04/2024");
        const QString doc = QStringLiteral("FC|%1|Proveedor Uno|") + fecha + QStringLiteral("|%2|%3|16|P1|%4|2105|ISLR SERVICIOS|%5|"
                                                                                            "2104|RET IVA 75|12|0|0|||");
        const QString ret = QStringLiteral("FC|%1|Proveedor Uno|13/04/2024|*RET ISLR*|%2|2105|ISLR SERVICIOS|||||||||P1|||");
        QCOMPARE(filas, (QStringList{
                            ret.arg(QStringLiteral("C-41"), monto(95)),
                            doc.arg(QStringLiteral("C-40"), QStringLiteral("CREDITO"), monto(103), QStringLiteral("132"),
                                    QStringLiteral("100")),
                            doc.arg(QStringLiteral("C-41"), QStringLiteral("CONTADO"), monto(100), QStringLiteral("12"),
                                    QStringLiteral("0")),
                            doc.arg(QStringLiteral("C-42"), QStringLiteral("CREDITO"), monto(100), QStringLiteral("12"),
                                    QStringLiteral("0")),
                            doc.arg(QStringLiteral("C-43"), QStringLiteral("CREDITO"), monto(100), QStringLiteral("17"),
                                    QStringLiteral("5"))
                                .replace(QStringLiteral("FC|C-43"), QStringLiteral("FP|C-43")),
                        }));
        vaciar({QStringLiteral("enc_cxp"), QStringLiteral("ren_cxp")});
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo IN ('FP', 'FX', 'FI')"));
    }

    void retenciones_de_compras_de_varias_fechas_en_un_lote() {
        const QDate d2(2024, 4, 2), d3(2024, 4, 3), d5(2024, 4, 5);
        insertar_fila(QStringLiteral("enc_asiento"), {{"as_id", 40}, {"as_numero", QStringLiteral("20240403-0004")},
                                                      {"as_fecha", d3}, {"as_descripcion", QStringLiteral("Otro")},
                                                      {"as_modulo", QStringLiteral("Bancos")}, {"as_cierre", 0}, {"as_dia_asi", 4}});
        insertar_proveedor(QStringLiteral("PÑ"), QStringLiteral("J"), QStringLiteral("Ñ1"), QStringLiteral("Proveedor Ñandú"));
        struct Caso {
            const char* numero;
            const char* codprov;
            QDate islr, iva;
            bool anulado;
        };
        for (const Caso& x : {Caso{"C-30", "P1", d3, d2, false}, Caso{"C-31", "PÑ", d3, d3, false}, Caso{"C-32", "P1", {}, d5, false},
                              Caso{"C-33", "P1", {}, d2, true}}) {
            Compra k;
            k.numero = QString::fromLatin1(x.numero);
            k.codprov = QString::fromUtf8(x.codprov);
            k.total = 116;
            k.tiva = 16;
            k.porc_ret_iva = 75;
            k.fecha_iva = x.iva;
            if (x.islr.isValid()) {
                k.porc_ret_islr = 2;
                k.total_islr = 500;
                k.fecha_islr = x.islr;
            }
            compra(k);
            if (x.anulado) sql(QStringLiteral("UPDATE enccompra SET status = 'ANULADO' WHERE numero = ?"), {k.numero});
        }
        sql(QStringLiteral("UPDATE enccompra SET nro_asi = 'A-0'"));
        insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FC")}, {"imp_nro_fc", QStringLiteral("C-30")},
                                                  {"imp_codprov", QStringLiteral("P1")}, {"imp_ret", 903}, {"imp_porc", 1}, {"imp_stndo", 0},
                                                  {"imp_fecha", QDate(2024, 4, 4)}, {"imp_base", 1000}});
        const auto lista = listar(QStringLiteral("Compras"), 4);
        QStringList filas;
        for (const FilaPendiente& f : lista) filas << f.columna(4) + QLatin1Char(' ') + f.columna(1) + QLatin1Char(' ') + f.columna(3);
        QCOMPARE(filas, (QStringList{QStringLiteral("*RET ISLR* C-30 03/04/2024"), QStringLiteral("*RET ISLR* C-31 03/04/2024"),
                                     QStringLiteral("*RET IVA* C-30 02/04/2024"), QStringLiteral("*RET IVA* C-31 03/04/2024"),
                                     QStringLiteral("*RET IVA* C-32 05/04/2024"), QStringLiteral("*RET MUNICIPAL* C-30 04/04/2024")}));
        const PeriodoContable p{4, 2024, false};
        Conexion otra;
        if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
        else otra.abrir_sqlite(conexion().base_datos());
        const ResultadoContabilizacion b = contabilizar_filas(otra, QStringLiteral("Compras"), {lista[0]}, p);
        otra.cerrar();
        QCOMPARE(b.numeros, QStringList{QStringLiteral("20240403-0005")});

        // The list still offers the withholding the other workstation posted: the withholdings
        // are refused, nothing of them written; the list made again posts the rest.
        const ResultadoContabilizacion viejo = contabilizar_filas(conexion(), QStringLiteral("Compras"), lista, p);
        QCOMPARE(viejo.fallos.size(), std::size_t(1));
        QCOMPARE(viejo.fallos[0].mensaje, QStringLiteral("FC C-30 DE Proveedor Uno fue contabilizado o eliminado después de listarse "
                                                         "(otra estación pudo haberlo hecho). Liste de nuevo."));
        QVERIFY(viejo.numeros.isEmpty());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        const auto nueva = listar(QStringLiteral("Compras"), 4);
        QCOMPARE(nueva.size(), lista.size() - 1);
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), QStringLiteral("Compras"), nueva, p);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.ya_contabilizados, 0);
        QCOMPARE(r.numeros, (QStringList{QStringLiteral("20240403-0006"), QStringLiteral("20240402-0001"), QStringLiteral("20240403-0007"),
                                         QStringLiteral("20240405-0001"), QStringLiteral("20240404-0001")}));
        QStringList sellos;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT numero, nro_asi_islr, nro_asi_iva FROM enccompra ORDER BY numero"));
        for (; !rs.eof(); rs.siguiente())
            sellos << rs.texto(QStringLiteral("numero")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_asi_islr")) + QLatin1Char(' ') +
                          rs.texto(QStringLiteral("nro_asi_iva"));
        QCOMPARE(sellos, (QStringList{QStringLiteral("C-30 20240403-0005 20240402-0001"), QStringLiteral("C-31 20240403-0006 20240403-0007"),
                                      QStringLiteral("C-32  20240405-0001"), QStringLiteral("C-33  ")}));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM imp_mun")), QStringLiteral("20240404-0001"));
        comparar_lineas(r.numeros[0], {QStringLiteral("2101 10.00/0.00"), QStringLiteral("2105 0.00/10.00")});
        comparar_lineas(r.numeros[2], {QStringLiteral("2101 12.00/0.00"), QStringLiteral("2104 0.00/12.00")});
        comparar_lineas(r.numeros[4], {QStringLiteral("2101 10.00/0.00"), QStringLiteral("2106 0.00/10.00")});
        QCOMPARE(texto(QStringLiteral("SELECT das_codprov FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id "
                                      "WHERE e.as_numero = '20240403-0006' AND r.das_cc_asi = '2105'")),
                 QStringLiteral("PÑ"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 7);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 12);
        QVERIFY(listar(QStringLiteral("Compras"), 4).empty());
    }

    // A withholding listed and then annulled, or whose municipal row is gone, is refused with its
    // message when posted: nothing is written nor stamped.
    void retencion_de_compra_anulada_o_borrada_tras_la_lista_data() {
        QTest::addColumn<bool>("municipal");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("anulada") << false << QStringLiteral("UPDATE enccompra SET status = 'ANULADO'")
                                 << QStringLiteral("El documento FC C-40 está anulado");
        QTest::newRow("municipal anulada") << true << QStringLiteral("UPDATE enccompra SET status = 'ANULADO'")
                                           << QStringLiteral("El documento FC C-40 está anulado");
        QTest::newRow("municipal borrada") << true << QStringLiteral("DELETE FROM imp_mun")
                                           << QStringLiteral("La retención municipal de FC C-40 ya no existe");
    }
    void retencion_de_compra_anulada_o_borrada_tras_la_lista() {
        QFETCH(bool, municipal);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Compra k;
        k.numero = QStringLiteral("C-40");
        k.total = 116;
        k.tiva = 16;
        if (!municipal) {
            k.porc_ret_iva = 75;
            k.fecha_iva = QDate(2024, 4, 2);
        }
        compra(k);
        sql(QStringLiteral("UPDATE enccompra SET nro_asi = 'A-0'"));
        if (municipal)
            insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FC")}, {"imp_nro_fc", k.numero},
                                                      {"imp_codprov", QStringLiteral("P1")}, {"imp_ret", 903}, {"imp_porc", 1},
                                                      {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 4, 4)},
                                                      {"imp_base", 1000}});
        const auto lista = listar(QStringLiteral("Compras"), 4);
        QCOMPARE(lista.size(), std::size_t(1));
        sql(cambio);
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), QStringLiteral("Compras"), lista, PeriodoContable{4, 2024, false});
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QCOMPARE(r.fallos[0].mensaje, mensaje);
        QCOMPARE(r.numeros.size(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi_iva FROM enccompra")).isNull());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM imp_mun WHERE nro_asi IS NOT NULL")), 0);
    }

    // A withholding made on the document's own day goes with the document's voucher and is no row
    // of its own, also when its stored date carries a time; one of another day is. A first sales
    // ISLR withholding without its concept still ends its list on the document's own day.
    void retenciones_del_dia_del_documento() {
        const QDate dia(2024, 4, 5);
        for (int n : {30, 31, 32, 33}) {
            Venta v;
            v.numero = n;
            v.fecha = dia;
            v.total = 116;
            v.tiva = 16;
            v.porc_ret_iva = 75;
            v.fecha_iva = n == 32 ? dia.addDays(1) : dia;
            if (n == 33) {
                v.total_islr = 5;
                v.fecha_islr = dia;
            }
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET fecha_iva = ? WHERE numero = 31"), {QDateTime(dia, QTime(10, 30))});
        sql(QStringLiteral("UPDATE encventa SET ret_islr = NULL WHERE numero = 33"));
        for (const char* n : {"C-30", "C-31", "C-32"}) {
            Compra k;
            k.numero = QString::fromLatin1(n);
            k.fecha = dia;
            k.total = 116;
            k.tiva = 16;
            k.porc_ret_iva = 75;
            k.fecha_iva = k.numero == QLatin1String("C-32") ? dia.addDays(2) : dia;
            compra(k);
        }
        sql(QStringLiteral("UPDATE enccompra SET fecha_iva = ? WHERE numero = 'C-31'"), {QDateTime(dia, QTime(16, 0))});
        const QString doce = formatear_numero(12, empresa().formato_numero);
        QStringList avisos;
        QStringList filas;
        for (const FilaPendiente& x : listar_retenciones_ventas_pendientes(conexion(), PeriodoContable{4, 2024, false}, avisos))
            filas << x.columna(4) + QLatin1Char(' ') + x.columna(1) + QLatin1Char(' ') + x.columna(3) + QLatin1Char(' ') + x.columna(5);
        QCOMPARE(filas, QStringList{QStringLiteral("*RET IVA* 32 06/04/2024 ") + doce});
        QCOMPARE(avisos, QStringList{QStringLiteral("El documento FV 33 tiene ISLR sin concepto de retención")});
        avisos.clear();
        filas.clear();
        for (const FilaPendiente& x : listar_retenciones_compras_pendientes(conexion(), PeriodoContable{4, 2024, false}, avisos))
            filas << x.columna(4) + QLatin1Char(' ') + x.columna(1) + QLatin1Char(' ') + x.columna(3) + QLatin1Char(' ') + x.columna(5);
        QCOMPARE(filas, QStringList{QStringLiteral("*RET IVA* C-32 07/04/2024 ") + doce});
        QVERIFY(avisos.isEmpty());
    }

    void cuenta_faltante_en_una_fila_posterior() {
        // Sales keep the documents posted before the failing one.
        for (int n : {10, 11}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, n == 10 ? "A1" : "A3", n == 10 ? "Bueno" : "Sin cuenta", 1, 100);
        }
        const ResultadoContabilizacion rv = contabilizar(QStringLiteral("Ventas"), 3);
        QCOMPARE(rv.numeros.size(), 1);
        QCOMPARE(rv.fallos.size(), std::size_t(1));
        QVERIFY(rv.fallos[0].mensaje.startsWith(QStringLiteral("Falta la cuenta contable del Producto/Servicio Sin cuenta")));
        QVERIFY(rv.fallos[0].rotulo.startsWith(QStringLiteral("FV 11")));
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 10")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 11")).isNull());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);

        // Purchases roll the whole run back.
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento")});
        for (const char* n : {"C-1", "C-2"}) {
            Compra k;
            k.numero = QString::fromLatin1(n);
            k.total = 100;
            compra(k);
            renglon_compra(k.numero, k.numero == QLatin1String("C-1") ? "A1" : "A3", 1, 100, 0);
        }
        const ResultadoContabilizacion rc = contabilizar(QStringLiteral("Compras"), 3);
        QCOMPARE(rc.fallos.size(), std::size_t(1));
        QVERIFY(rc.fallos[0].mensaje.startsWith(QStringLiteral("Falta la cuenta contable del Producto/Servicio A3")));
        QVERIFY(!rc.fallos[0].retencion);  // a document's failure: the form's error label shows it
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE nro_asi IS NOT NULL")), 0);
    }

    // A withholding whose concept names an account missing from the plan fails with the menu
    // entry to check: a purchase one under ISLR unless it is the IVA one, a sales one under IVA
    // unless it is the first ISLR one (so the municipal ones differ).
    void retencion_con_cuenta_faltante_nombra_su_menu() {
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 904}, {"ret_descripcion", QStringLiteral("ASEO")},
                                                   {"ret_cc_vta", QStringLiteral("1199")}, {"ret_cc_cpra", QStringLiteral("2199")}});
        Venta v;
        v.numero = 30;
        v.total = 100;
        venta(v);
        insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FV")}, {"imp_nro", 30}, {"imp_ret", 904}, {"imp_porc", 1},
                                                  {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 4, 3)}, {"imp_base", 1000}});
        Compra k;
        k.numero = QStringLiteral("C-30");
        k.total = 100;
        compra(k);
        insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FC")}, {"imp_nro_fc", k.numero},
                                                  {"imp_codprov", QStringLiteral("P1")}, {"imp_ret", 904}, {"imp_porc", 1},
                                                  {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 4, 3)}, {"imp_base", 1000}});
        const ResultadoContabilizacion rv = contabilizar(QStringLiteral("Ventas"), 4);
        const ResultadoContabilizacion rc = contabilizar(QStringLiteral("Compras"), 4);
        sql(QStringLiteral("DELETE FROM ret_islr WHERE ret_id = 904"));
        QCOMPARE(rv.fallos.size(), std::size_t(1));
        QCOMPARE(rv.fallos[0].mensaje, QStringLiteral("Falta la cuenta contable de *IMPUESTO MUNICIPAL*\r\nchequee en el menú "
                                                      "configuración => Retención De IVA \r\ny verifique la cuenta "));
        QCOMPARE(rc.fallos.size(), std::size_t(1));
        QCOMPARE(rc.fallos[0].mensaje, QStringLiteral("Falta la cuenta contable de *RET MUNICIPAL*\r\nchequee en el menú "
                                                      "configuración => Retención De ISLR \r\ny verifique la cuenta "));
        QVERIFY(rc.fallos[0].retencion);  // a withholding's failure: the progress label shows it
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM imp_mun WHERE nro_asi IS NOT NULL")), 0);
    }

    // In the form, a failing withholding paints the footer red; the documents' routine that
    // runs next walks the rows in black again and, posting well, ends on the last row's caption.
    void el_pie_vuelve_al_negro_tras_una_retencion_fallida() {
        permitir_contabilizar();
        insertar_fila(QStringLiteral("ret_islr"), {{"ret_id", 904}, {"ret_descripcion", QStringLiteral("ASEO")},
                                                   {"ret_cc_vta", QStringLiteral("1199")}, {"ret_cc_cpra", QStringLiteral("2199")}});
        struct Restaurar {
            ~Restaurar() { sql(QStringLiteral("DELETE FROM ret_islr WHERE ret_id = 904")); }
        } restaurar;
        Venta v;
        v.numero = 30;
        v.total = 100;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 30, "A1", "Art", 1, 100);
        insertar_fila(QStringLiteral("imp_mun"), {{"imp_td", QStringLiteral("FV")}, {"imp_nro", 30}, {"imp_ret", 904}, {"imp_porc", 1},
                                                  {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 3, 9)}, {"imp_base", 1000}});
        FrmAsiAut f;
        // (the frame "Seleccione" holds its boxes without captions of their own, the logo aside)
        const auto* marco = qobject_cast<const QGroupBox*>(f.cmbModulo->parentWidget());
        QCOMPARE(marco->title(), QStringLiteral("Seleccione"));
        QCOMPARE(marco->findChildren<QLabel*>(), (QList<QLabel*>{f.pLogo}));
        f.cmbModulo->setCurrentIndex(2);
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i) f.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Falta la cuenta contable de *IMPUESTO MUNICIPAL*"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM imp_mun WHERE nro_asi IS NOT NULL")), 0);
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 30")).isNull());
        QCOMPARE(f.lblNroMov->styleSheet(), QStringLiteral("color: black"));
        QCOMPARE(f.lblNroMov->text(), QStringLiteral("FV 30"));
    }

    void corrida_larga_numera_en_memoria_y_conserva_lo_anterior_al_fallo() {
        // Another module's entry holds day number 7 of the 5th.
        insertar_fila(QStringLiteral("enc_asiento"), {{"as_id", 70}, {"as_numero", QStringLiteral("20240305-0007")},
                                                      {"as_fecha", kMarzo}, {"as_descripcion", QStringLiteral("Otro")},
                                                      {"as_modulo", QStringLiteral("Bancos")}, {"as_cierre", 0}, {"as_dia_asi", 7}});
        // 560 sales, more than one unit of work takes: the odd ones on the 5th, the even ones on
        // the 6th (listed after them); the 450th, the 505th row of the list, has an article
        // without account.
        for (int n = 1; n <= 560; ++n) {
            Venta v;
            v.numero = n;
            v.total = 100;
            v.fecha = n % 2 ? kMarzo : kMarzo.addDays(1);
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, n == 450 ? "A3" : "A1", "Art", 1, 100);
        }
        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Ventas"), 3);
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QVERIFY(r.fallos[0].rotulo.startsWith(QStringLiteral("FV 450 ")));
        QVERIFY(r.fallos[0].mensaje.startsWith(QStringLiteral("Falta la cuenta contable del Producto/Servicio Art")));
        QCOMPARE(r.numeros.size(), 280 + 224);
        QCOMPARE(r.numeros.first(), QStringLiteral("20240305-0008"));
        QCOMPARE(r.numeros.at(279), QStringLiteral("20240305-0287"));
        QCOMPARE(r.numeros.at(280), QStringLiteral("20240306-0001"));
        QCOMPARE(r.numeros.last(), QStringLiteral("20240306-0224"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 448")), QStringLiteral("20240306-0224"));
        for (int n : {450, 452, 560}) QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = ?"), {n}).isNull());
        // Every header once, with ids following the journal's highest, and two lines each.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 505);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(DISTINCT as_numero) FROM enc_asiento")), 505);
        QCOMPARE(contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento")), 70 + 504);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 2 * 504);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id "
                                       "INNER JOIN encventa v ON v.nro_asi = e.as_numero WHERE r.das_documento = "
                                       "CONCAT('FV ', v.numero)")),
                 2 * 504);
        // The rest is posted by the next run, numbered after what the first one wrote.
        const ResultadoContabilizacion resto = contabilizar(QStringLiteral("Ventas"), 3);
        QCOMPARE(resto.fallos.size(), std::size_t(1));
        QCOMPARE(resto.numeros.size(), 0);
        sql(QStringLiteral("UPDATE renventa SET codart = 'A1' WHERE numero = 450"));
        const ResultadoContabilizacion fin = contabilizar(QStringLiteral("Ventas"), 3);
        QVERIFY(fin.ok());
        QCOMPARE(fin.numeros.size(), 56);
        QCOMPARE(fin.numeros.first(), QStringLiteral("20240306-0225"));
        QCOMPARE(fin.numeros.last(), QStringLiteral("20240306-0280"));
    }

    void lista_muestra_lo_cobrado_y_lo_pagado() {
        for (int n : {50, 51}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        // Two receipts on the 50th, none on the 51st.
        for (int m : {1, 2}) {
            insertar_fila(QStringLiteral("enc_cxc"), {{"id_mov", m}, {"tipo", QStringLiteral("V")}, {"codcli", QStringLiteral("123")},
                                                      {"fecha", kMarzo}, {"tipo_mov", QStringLiteral("DP")}, {"status", QStringLiteral("ACTIVO")}});
            insertar_fila(QStringLiteral("ren_cxc"), {{"id_mov", m}, {"tipo_doc", QStringLiteral("FV")}, {"numero", 50},
                                                      {"cc_mov", QStringLiteral("1102")}, {"monto", m == 1 ? 30.5 : 20}});
        }
        Compra k;
        k.total = 100;
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        insertar_fila(QStringLiteral("enc_cxp"), {{"id_mov", 1}, {"codprov", QStringLiteral("P1")}, {"fecha", kMarzo},
                                                  {"tipo_mov", QStringLiteral("CH")}, {"status", QStringLiteral("ACTIVO")}});
        insertar_fila(QStringLiteral("ren_cxp"), {{"id_mov", 1}, {"tipo_doc", QStringLiteral("FC")}, {"numero", k.numero},
                                                  {"codprov", QStringLiteral("P1")}, {"cc_mov", QStringLiteral("2101")}, {"monto", 40}});
        const auto ventas = listar(QStringLiteral("Ventas"), 3);
        QCOMPARE(ventas.size(), std::size_t(2));
        QCOMPARE(ventas[0].columna(8), QStringLiteral("50.5"));
        QCOMPARE(ventas[1].columna(8), QStringLiteral("0"));
        const auto compras = listar(QStringLiteral("Compras"), 3);
        QCOMPARE(compras.size(), std::size_t(1));
        QCOMPARE(compras[0].columna(8), QStringLiteral("40"));
        vaciar({QStringLiteral("enc_cxc"), QStringLiteral("ren_cxc"), QStringLiteral("enc_cxp"), QStringLiteral("ren_cxp")});
    }

    void dos_estaciones_contabilizan_cada_documento_una_vez() {
        for (int n : {20, 21}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        const auto lista_a = listar(QStringLiteral("Ventas"), 3);  // listed on both before either posts
        Conexion otra;
        if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
        else otra.abrir_sqlite(conexion().base_datos());
        const PeriodoContable p{3, 2024, false};
        const ResultadoContabilizacion b = contabilizar_filas(otra, QStringLiteral("Ventas"), lista_a, p);
        QCOMPARE(b.numeros.size(), 2);
        otra.cerrar();
        // The second workstation's list is stale: its first document is refused with the message.
        const ResultadoContabilizacion a = contabilizar_filas(conexion(), QStringLiteral("Ventas"), lista_a, p);
        QCOMPARE(a.fallos.size(), std::size_t(1));
        QCOMPARE(a.fallos[0].fila, QStringLiteral("FV 20"));
        QVERIFY(a.fallos[0].mensaje.endsWith(QStringLiteral(" fue contabilizado o eliminado después de listarse (otra estación pudo "
                                                             "haberlo hecho). Liste de nuevo.")));
        QCOMPARE(a.numeros.size(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 4);
    }

    void las_cuentas_se_leen_en_la_conexion_del_asiento() {
        // The client's receivable account and the type's IVA account, changed inside the unit of
        // work of the connection that posts: the entry takes them from that connection.
        Venta v;
        v.numero = 30;
        v.total = 116;
        v.tiva = 16;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 30, "A1", "Art", 1, 100);
        const auto filas = listar(QStringLiteral("Ventas"), 3);
        QCOMPARE(filas.size(), std::size_t(1));
        const QVariant cxc = valor(QStringLiteral("SELECT cc_cxc FROM clientes WHERE tipo = 'V' AND codigo = '123'"));
        Conexion otra;
        if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
        else otra.abrir_sqlite(conexion().base_datos());
        ResultadoContabilizacion r;
        unidad_de_trabajo(otra, [&] {
            otra.ejecutar(QStringLiteral("UPDATE clientes SET cc_cxc = '1105' WHERE tipo = 'V' AND codigo = '123'"));
            otra.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '1107' WHERE td_tipo = 'FV'"));
            r = contabilizar_filas(otra, QStringLiteral("Ventas"), filas, PeriodoContable{3, 2024, false});
            otra.ejecutar(QStringLiteral("UPDATE clientes SET cc_cxc = ? WHERE tipo = 'V' AND codigo = '123'"), {cxc});
            otra.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2102' WHERE td_tipo = 'FV'"));
        });
        otra.cerrar();
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros.size(), 1);
        comparar_lineas(r.numeros[0], {QStringLiteral("1105 116.00/0.00"), QStringLiteral("4101 0.00/100.00"),
                                       QStringLiteral("1107 0.00/16.00")});
    }

    // A sales document posted at another workstation after the list was made refuses the run
    // at that document: the documents before it keep their entries, the rest wait for a new list.
    void un_documento_contabilizado_en_otra_estacion_detiene_el_lote() {
        for (int n : {30, 31, 32}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        const auto lista = listar(QStringLiteral("Ventas"), 3);
        QCOMPARE(lista.size(), std::size_t(3));
        Conexion otra;
        if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
        else otra.abrir_sqlite(conexion().base_datos());
        const PeriodoContable p{3, 2024, false};
        const ResultadoContabilizacion b = contabilizar_filas(otra, QStringLiteral("Ventas"), {lista[1]}, p);
        QCOMPARE(b.numeros.size(), 1);
        otra.cerrar();
        const ResultadoContabilizacion a = contabilizar_filas(conexion(), QStringLiteral("Ventas"), lista, p);
        QCOMPARE(a.fallos.size(), std::size_t(1));
        QCOMPARE(a.fallos[0].fila, QStringLiteral("FV 31"));
        QCOMPARE(a.numeros.size(), 1);
        // The one posted first keeps the other workstation's number; the one after it waits.
        QCOMPARE(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 31")).toString(), b.numeros[0]);
        QCOMPARE(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 30")).toString(), a.numeros[0]);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 32")).isNull());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 4);
        // listed again, it posts
        const ResultadoContabilizacion otra_vez = contabilizar_filas(conexion(), QStringLiteral("Ventas"), listar(QStringLiteral("Ventas"), 3), p);
        QVERIFY(otra_vez.ok());
        QCOMPARE(otra_vez.numeros.size(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 32")).toString(), otra_vez.numeros[0]);
    }

    void un_documento_por_su_clave() {
        for (int n : {40, 41}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        Compra k;
        k.total = 100;
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        const ResultadoContabilizacion r = contabilizar_documento(conexion(), QStringLiteral("Ventas"), QStringLiteral("FV"), QStringLiteral("41"));
        QCOMPARE(r.numeros.size(), 1);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 40")).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 41")), r.numeros[0]);
        // Posted already: nothing more.
        QCOMPARE(contabilizar_documento(conexion(), QStringLiteral("Ventas"), QStringLiteral("FV"), QStringLiteral("41")).numeros.size(), 0);
        const ResultadoContabilizacion c =
            contabilizar_documento(conexion(), QStringLiteral("Compras"), QStringLiteral("FC"), k.numero, QStringLiteral("P1"));
        QCOMPARE(c.numeros.size(), 1);
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {c.numeros[0]}), QStringLiteral("Compras"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
    }

    void formulario_procesa_las_filas_marcadas() {
        permitir_contabilizar();
        for (int n : {30, 31}) {
            Venta v;
            v.numero = n;
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        FrmAsiAut f;
        QVERIFY(f.chkDiario->isChecked());
        f.cmbModulo->setCurrentIndex(2);
        QCOMPARE(f.cmbModulo->currentText(), QStringLiteral("Ventas"));
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        traspaso().cantidad_marcados = 99;
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(1)->text(1), QStringLiteral("31"));
        QCOMPARE(traspaso().cantidad_marcados, 2);  // the shared counter holds the rows listed
        // The sales rows carry icon 12; their IVA column "Banco/Caja" is out of sight.
        QCOMPARE(f.Lista->topLevelItem(0)->icon(0).pixmap(16).toImage(), imagen_cv(12).pixmap(16).toImage());
        QVERIFY(f.Lista->isColumnHidden(6));
        // The posting list is no report of the form: F6 prints nothing and F7 exports nothing (no
        // folder is asked, no file written).
        QVERIFY(!lista_reporte_formulario(&f));
        QTest::keyRelease(&f, Qt::Key_F7);
        guion().verificar();
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 31")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 30")).isNull());
        QCOMPARE(f.Lista->topLevelItemCount(), 1);  // listed again
        QCOMPARE(f.lblNroMov->text(), QStringLiteral("FV 31"));

        // With no row ticked nothing is posted and nothing shown; the walk still ends on the
        // list's last row.
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(f.lblNroMov->text(), QStringLiteral("FV 30"));

        // A change of month empties the list: "Procesar" posts only what was listed for it.
        f.cmbMov->setCurrentIndex(4);
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        // once for the withholdings, once for the documents
        guion().esperar_mensaje(QStringLiteral("No hay Asientos por Contabilizar")).esperar_mensaje(QStringLiteral("No hay Asientos por Contabilizar"));
        f.procesar_asientos_modulo();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
    }

    // A statement the database refuses (an IGTF charge while the purchases' IGTF account is not
    // set) undoes the run, marks the row in red and shows the statement, then the error's own
    // description.
    void error_de_base_de_datos_en_el_formulario() {
        permitir_contabilizar();
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        sql(QStringLiteral("UPDATE empresa SET cc_cigtf = ''"));
        empresa().empresa_cc_cigtf.clear();
        struct Restaurar {
            ~Restaurar() {
                sql(QStringLiteral("UPDATE empresa SET cc_cigtf = '5101'"));
                empresa().empresa_cc_cigtf = QStringLiteral("5101");
            }
        } restaurar;
        Compra k;
        k.total = 103;
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        insertar_fila(QStringLiteral("factura_igtf"), {{"fi_td", QStringLiteral("FC")}, {"fi_doc", k.numero}, {"fi_cpr", k.codprov},
                                                       {"fi_igtf", 1}, {"fi_monto", 100}, {"fi_porc", 3}, {"fi_adic", 3}});
        const ResultadoContabilizacion r = contabilizar(QStringLiteral("Compras"), 3);
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QVERIFY(!r.fallos[0].sql.isEmpty());
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(3);
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Instruccion del Error ") + r.fallos[0].sql).esperar_mensaje(r.fallos[0].mensaje);
        f.cmdProcesar->click();
        const QList<Caja> cajas = guion().cajas();
        QVERIFY(cajas.size() >= 2);
        QCOMPARE(cajas.last().texto, r.fallos[0].mensaje + u' ');
        guion().verificar();
        QCOMPARE(f.lblError->text(), QStringLiteral("Error en el Movimiento FC A-1 Proveedor Uno"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enccompra WHERE numero = 'A-1'")).isNull());
    }

    // "Procesar" checks the last day of the month in the boxes (31 December of the year before
    // for no month) against the last accounting closing, whether or not a list is on display; a
    // module chosen but not listed is listed, and nothing is posted.
    void procesar_comprueba_el_periodo_de_los_cuadros_data() {
        QTest::addColumn<int>("modulo");
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("anio");
        QTest::addColumn<bool>("cierre");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("al abrir, sin cierre") << 0 << 0 << QString() << false << QString();
        QTest::newRow("año no numérico") << 2 << 1 << QStringLiteral("20x4") << false
                                         << QStringLiteral("No coinciden los tipos: \"Año\" no es un número");
        QTest::newRow("diciembre anterior cerrado") << 2 << 0 << QStringLiteral("2024") << true
                                                    << QStringLiteral("Ya existe un cierre contable  por lo cual no se puede contabilizar los registros");
        // not listed yet: "Procesar" lists the period, to be ticked, and posts nothing
        QTest::newRow("enero tras el cierre, sin listar") << 2 << 1 << QStringLiteral("2024") << true << QString();
    }
    void procesar_comprueba_el_periodo_de_los_cuadros() {
        QFETCH(int, modulo);
        QFETCH(int, mes);
        QFETCH(QString, anio);
        QFETCH(bool, cierre);
        QFETCH(QString, mensaje);
        permitir_contabilizar();
        if (cierre)
            insertar_fila(QStringLiteral("enc_asiento"), {{"as_id", 90}, {"as_numero", QStringLiteral("20231231-0001")},
                                                          {"as_fecha", QDate(2023, 12, 31)}, {"as_descripcion", QStringLiteral("CIERRE")},
                                                          {"as_modulo", QStringLiteral("Contabilidad")}, {"as_cierre", sesion().dialecto_verdadero}, {"as_dia_asi", 1}});
        Venta v;
        v.numero = 50;
        v.fecha = QDate(2024, 1, 15);
        v.total = 100;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 50, "A1", "Art", 1, 100);
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(modulo);
        f.cmbMov->setCurrentIndex(mes);
        if (!anio.isNull()) f.txtAnio->setText(anio);
        if (!mensaje.isEmpty()) guion().esperar_mensaje(mensaje);
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), cierre ? 1 : 0);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 50")).isNull());
        const bool listada = modulo == 2 && mes == 1 && anio == QStringLiteral("2024");
        QCOMPARE(f.Lista->topLevelItemCount(), listada ? 1 : 0);
        if (listada) QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("50"));
    }

    // A year that is no number: each list of the module that reports a query it cannot run shows
    // the warning once, the others end silently, and nothing is listed; the payroll switch off
    // still says only that the option is not available.
    void anio_no_numerico_al_listar_data() {
        QTest::addColumn<int>("modulo");
        QTest::addColumn<bool>("nomina");
        QTest::addColumn<int>("avisos");
        QTest::newRow("Ventas") << 2 << true << 3;
        QTest::newRow("Compras") << 3 << true << 5;
        QTest::newRow("Bancos Ingresos") << 4 << true << 0;
        QTest::newRow("Bancos Egresos") << 5 << true << 0;
        QTest::newRow("Conceptos Especiales") << 6 << true << 1;
        QTest::newRow("Depreciación") << 7 << true << 1;
        QTest::newRow("Nóminas") << 9 << true << 1;
        QTest::newRow("Nóminas sin nómina") << 9 << false << 0;
        QTest::newRow("Almacenes") << 10 << true << 1;
    }
    void anio_no_numerico_al_listar() {
        QFETCH(int, modulo);
        QFETCH(bool, nomina);
        QFETCH(int, avisos);
        const int antes = empresa().empresa_nomina;
        empresa().empresa_nomina = nomina ? -1 : 0;
        Venta v;
        v.numero = 50;
        v.fecha = QDate(2024, 1, 15);
        v.total = 100;
        venta(v);
        renglon_venta(QStringLiteral("FV"), 50, "A1", "Art", 1, 100);
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(modulo);
        f.cmbMov->setCurrentIndex(1);
        f.txtAnio->setText(QStringLiteral("2O24"));
        if (!nomina) guion().esperar_mensaje(QStringLiteral("Opción no disponible"));
        for (int i = 0; i < avisos; ++i) guion().esperar_mensaje(QStringLiteral("No coinciden los tipos: \"Año\" no es un número"));
        f.VerReporte();
        empresa().empresa_nomina = antes;
        guion().verificar();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
    }

    // As the user goes: the module and the month chosen list nothing by themselves; "Procesar"
    // on a period not listed yet lists it instead of saying that nothing is pending, posts the
    // ticked rows the next time, and says that nothing is pending only of a period listed empty.
    void procesar_lista_el_periodo_no_listado() {
        permitir_contabilizar();
        for (int n : {4, 5, 6}) {
            Venta v;
            v.numero = n;
            v.fecha = QDate(2024, 1, 10 + n);
            v.total = 100;
            venta(v);
            renglon_venta(QStringLiteral("FV"), n, "A1", "Art", 1, 100);
        }
        Compra k;
        k.fecha = QDate(2024, 1, 20);
        k.total = 100;
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        FrmAsiAut f;
        auto filas = [&] {
            QStringList l;
            for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
                l << f.Lista->topLevelItem(i)->text(0) + QLatin1Char(' ') + f.Lista->topLevelItem(i)->text(1);
            return l;
        };
        f.txtAnio->setText(QStringLiteral("2024"));
        f.cmbModulo->setCurrentIndex(2);
        f.cmbMov->setCurrentIndex(1);
        QCOMPARE(filas(), QStringList{});
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas(), (QStringList{QStringLiteral("FV 4"), QStringLiteral("FV 5"), QStringLiteral("FV 6")}));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 5")).isNull());
        QCOMPARE(filas(), (QStringList{QStringLiteral("FV 4"), QStringLiteral("FV 6")}));

        // another module lists nothing by itself; "Procesar" lists it
        f.cmbModulo->setCurrentIndex(3);
        QCOMPARE(filas(), QStringList{});
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas(), QStringList{QStringLiteral("FC A-1")});

        // a month with nothing pending: listed empty, and said so
        f.cmbMov->setCurrentIndex(2);
        guion().esperar_mensaje(QStringLiteral("No hay Asientos por Contabilizar")).esperar_mensaje(QStringLiteral("No hay Asientos por Contabilizar"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(filas(), QStringList{});
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
    }

    // A double-click on a purchase row opens the real purchase form on that document, on the
    // purchase side even after a sales form left the sales side set.
    void doble_clic_en_una_compra_abre_el_formulario_de_compras() {
        Compra k;
        k.total = 116;
        k.tiva = 16;
        compra(k);
        renglon_compra(k.numero, "A1", 1, 100, 0);
        registrar_formularios_compras();
        // The purchase form reads the settings that this fixture leaves empty.
        for (const char* t : {"ret_islr", "ret_iva"})
            sql(QStringLiteral("UPDATE %1 SET ret_porc = 0, ret_min_monto = 0, ret_stndo = 0, ret_cod_fiscal = ''").arg(QString::fromLatin1(t)));
        sql(QStringLiteral("UPDATE tipo_doc SET td_aplica = '', td_nro_control = 0, td_tamano = 0 WHERE td_tipo = 'FC'"));
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(3);
        QCOMPARE(f.cmbModulo->currentText(), QStringLiteral("Compras"));
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QTreeWidgetItem* fila = nullptr;
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
            if (!f.Lista->topLevelItem(i)->text(4).startsWith(QLatin1Char('*'))) fila = f.Lista->topLevelItem(i);
        QVERIFY(fila);
        QCOMPARE(fila->text(1), QStringLiteral("A-1"));
        contexto_menu().modo_consulta = -1;
        QStringList visto;
        QVERIFY(leer_formulario_abierto(
            QStringLiteral("FrmCompras"), [&] { emit f.Lista->itemDoubleClicked(fila, 0); },
            [&](QWidget& w) {
                for (const char* nombre : {"txtNrofact", "txtcodprov"})
                    if (auto* t = w.findChild<QLineEdit*>(QString::fromLatin1(nombre))) visto << t->text();
                visto << QString::number(contexto_menu().modo_consulta);
            }));
        QCOMPARE(visto, (QStringList{QStringLiteral("A-1"), QStringLiteral("P1"), QStringLiteral("0")}));
    }

    void sin_iva_ventas_del_primer_tipo_solo_se_contabilizan_las_retenciones() {
        permitir_contabilizar();
        // IVA withheld later in the month: its own row comes first in the list.
        Venta v;
        v.numero = 40;
        v.total = 116;
        v.tiva = 16;
        v.porc_ret_iva = 75;
        v.fecha_iva = QDate(2024, 3, 20);
        venta(v);
        renglon_venta(QStringLiteral("FV"), 40, "A1", "Art", 1, 100);
        sql(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2199' WHERE td_tipo = 'FV'"));
        struct Restaurar {
            ~Restaurar() { sql(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2102' WHERE td_tipo = 'FV'")); }
        } restaurar;

        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(2);
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(0)->text(4), QStringLiteral("*RET IVA*"));
        for (int i = 0; i < 2; ++i) f.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("La cuenta contable de IVA ventas no existe\rchequee en el menú configuración => "
                                               "tipo de documentos y verifique la cuenta contable "));
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi_iva FROM encventa WHERE numero = 40")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 40")).isNull());
    }

    // A document whose receivable or debit-fiscal account is missing ends the run with its own
    // message: the documents before it stay posted, it and the ones after it stay unposted, and
    // the footer shows "Error en el Movimiento" and the row, in red.
    void cuenta_faltante_de_un_documento_es_un_error_del_movimiento_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cxc") << QStringLiteral("FV") << QStringLiteral("124")
                             << QStringLiteral("La cuenta contable CXC de ventas no existe\rchequee en el menú configuración => "
                                               "datos de la empresa y en la pestaña contable verifique la(s) cuenta(s) ");
        QTest::newRow("debito fiscal") << QStringLiteral("NC") << QStringLiteral("123")
                                       << QStringLiteral("La cuenta contable del Débito Fiscal no existe\rchequee en el menú "
                                                         "configuración => Tipo de Documentos y  verifique la cuenta ");
    }
    void cuenta_faltante_de_un_documento_es_un_error_del_movimiento() {
        QFETCH(QString, tipo);
        QFETCH(QString, cliente);
        QFETCH(QString, mensaje);
        permitir_contabilizar();
        // Client 124 has a receivable account that is not in the chart; type NC has no
        // debit-fiscal account there.
        sql(QStringLiteral("DELETE FROM clientes WHERE tipo = 'V' AND codigo = '124'"));
        insertar_cliente(QStringLiteral("V"), QStringLiteral("124"), QStringLiteral("Cliente Dos"));
        sql(QStringLiteral("UPDATE clientes SET cc_cxc = '1199' WHERE tipo = 'V' AND codigo = '124'"));
        sql(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2199' WHERE td_tipo = 'NC'"));
        struct Restaurar {
            ~Restaurar() { sql(QStringLiteral("UPDATE tipo_doc SET td_cc_iva_v = '2102' WHERE td_tipo = 'NC'")); }
        } restaurar;
        const struct {
            QString tipo;
            int numero;
            QString cliente;
        } documentos[] = {{QStringLiteral("FV"), 30, QStringLiteral("123")}, {tipo, 31, cliente}, {QStringLiteral("FV"), 32, QStringLiteral("123")}};
        int dia = 0;
        for (const auto& d : documentos) {
            Venta v;
            v.tipo = d.tipo;
            v.numero = d.numero;
            v.fecha = kMarzo.addDays(dia++);
            v.total = 116;
            v.tiva = 16;
            venta(v);
            sql(QStringLiteral("UPDATE encventa SET codcli = ? WHERE numero = ?"), {d.cliente, d.numero});
            renglon_venta(d.tipo, d.numero, "A1", "Art", 1, 100);
        }

        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(2);
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        QCOMPARE(f.Lista->topLevelItem(1)->text(1), QStringLiteral("31"));
        for (int i = 0; i < 3; ++i) f.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(mensaje);
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = 30")).isNull());
        for (int n : {31, 32}) QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa WHERE numero = ?"), {n}).isNull());
        QVERIFY2(f.lblNroMov->text().startsWith(QStringLiteral("Error en el Movimiento ") + tipo + QStringLiteral(" 31 ")),
                 qPrintable(f.lblNroMov->text()));
        QCOMPARE(f.lblNroMov->styleSheet(), QStringLiteral("color: rgb(255, 0, 0)"));
    }
};

MORVEL_TEST_DB(PruebaContabilizacion)
#include "prueba_contabilizacion.moc"
