// The cash desk: the arithmetic of a payment line, the surplus distribution, the collection and
// its advance written together, the use of a client's advances, the receipts, the payment types
// and the collection form wired to them.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "sales/caja/cobro_caja.h"
#include "sales/caja/cobro_pendientes.h"
#include "sales/caja/cierre_caja.h"
#include "sales/caja/frm_cierre_caja.h"
#include "core/hoja/hoja.h"
#include "core/negocio/movimientos_dinero.h"
#include "sales/caja/frm_cxc_abono.h"
#include "sales/caja/frm_abonar_caja.h"
#include "sales/caja/frm_abonar_caja_v2.h"
#include "sales/caja/frm_sel_ant.h"
#include "sales/caja/frm_tipo_pago.h"
#include "sales/caja/modelo_pagos_caja.h"
#include "sales/caja/tipos_pago.h"
#include "core/ui/delegado_celdas.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTime>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

void venta(int numero, double total, const QString& cliente = QStringLiteral("123"))
{
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", "FV"}, {"numero", numero}, {"tipo", "V"}, {"codcli", cliente}, {"fecha_emision", kDia},
              {"total", total}, {"subtotal", total}, {"tiva", 0}, {"texcenta", 0}, {"porc_ret_iva", 0}, {"total_islr", 0},
              {"total_islr2", 0}, {"porc_dcto", 0}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}, {"mig", 0}});
}

DocumentoCaja documento(int numero, double total)
{
    DocumentoCaja d;
    d.tipo = QStringLiteral("FV");
    d.numero = numero;
    d.total = total;
    d.cliente_tipo = QStringLiteral("V");
    d.cliente_codigo = QStringLiteral("123");
    d.cliente_nombre = QStringLiteral("CLIENTE UNO");
    return d;
}

LineaPagoCaja linea(int tp, double monto, double tasa = 0, double aumento = 0, double descuento = 0)
{
    LineaPagoCaja l;
    l.tp_id = tp;
    l.tipo = QStringLiteral("TIPO%1").arg(tp);
    l.monto = monto;
    l.tasa = tasa;
    l.aumento = aumento;
    l.porc_descuento = descuento;
    return l;
}

CobroCaja cobro(int numero, double total, std::vector<LineaPagoCaja> lineas)
{
    CobroCaja c;
    c.documento = documento(numero, total);
    c.caja = QStringLiteral("CJ");
    c.caja_anticipos = QStringLiteral("CA");
    c.fecha = kDia;
    c.pendiente = total;
    for (LineaPagoCaja& l : lineas)
        calcular_linea_pago(l, total);
    c.lineas = std::move(lineas);
    return c;
}

// An advance the client holds in the advances box, of payment type `tp`, paid the day before (after
// the cut-off day of the advances).
void anticipo_en_caja(int tp, double monto)
{
    const int id = 800 + static_cast<int>(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")));
    insertar(QStringLiteral("enc_cxp"), {{"id_mov", id}, {"banco", "CA"}, {"fecha", kDia.addDays(-1)}, {"tipo_mov", "EF"},
                                         {"tipo", "V"}, {"codcli", "123"}, {"status", "PENDIENTE"}, {"anticipo", -1}});
    insertar(QStringLiteral("ren_cxp"), {{"id_mov", id}, {"descripcion", "ANTICIPO"}, {"monto", monto}, {"tp_id", tp}, {"preferencial", 0}});
}

// "descripcion|monto|tp_id|preferencial" of the lines of a movement.
QStringList renglones(const QString& tabla, int id_mov)
{
    QStringList v;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion, monto, tp_id, preferencial FROM %1 WHERE id_mov = ? ORDER BY id_registro").arg(tabla),
             {id_mov});
    for (; !rs.eof(); rs.siguiente())
        v << QStringLiteral("%1|%2|%3|%4")
                 .arg(rs.texto(QStringLiteral("descripcion")))
                 .arg(rs.doble(QStringLiteral("monto")), 0, 'f', 2)
                 .arg(rs.entero(QStringLiteral("tp_id")))
                 .arg(rs.doble(QStringLiteral("preferencial")), 0, 'f', 2);
    return v;
}

QStringList detalle(const ReciboCaja& r)
{
    QStringList v;
    for (size_t i = 0; i + 1 < r.detalle.size(); ++i)
        v << r.detalle[i].etiqueta + QLatin1Char('|') + r.detalle[i].valor;
    return v;
}

// "texto|monto" of the rows of a sheet whose amount column holds a number.
QStringList filas_hoja(const Hoja& h, int columna)
{
    QStringList v;
    for (int f = 1; f <= h.filas(); ++f)
        if (h.valor(columna, f).tipo == ValorHoja::Tipo::Numero)
            v << h.texto(1, f) + QLatin1Char('|') + QString::number(h.numero(columna, f), 'f', 2) +
                     (h.texto(5, f).isEmpty() || columna == 5 ? QString() : QLatin1Char('|') + h.texto(5, f));
    return v;
}

// True when the advance's egress was written one second after its income (past midnight the
// time of day wraps).
bool un_segundo_despues(int id_ingreso, int id_anticipo)
{
    const auto hora = [](const QString& tabla, int id) {
        return QTime::fromString(texto(QStringLiteral("SELECT hr FROM %1 WHERE id_mov = ?").arg(tabla), {id}).left(8),
                                 QStringLiteral("HH:mm:ss"));
    };
    const QTime ingreso = hora(QStringLiteral("enc_cxc"), id_ingreso), anticipo = hora(QStringLiteral("enc_cxp"), id_anticipo);
    return ingreso.isValid() && anticipo.isValid() && (ingreso.secsTo(anticipo) == 1 || ingreso.secsTo(anticipo) == -86399);
}

// Types a value into a grid cell as the user does: only into a cell the grid lets them edit.
void teclear(QTableView* grid, int fila, int columna, const QString& valor)
{
    QAbstractItemModel* m = grid->model();
    const QModelIndex i = m->index(fila, columna);
    QVERIFY2(m->flags(i) & Qt::ItemIsEditable, qPrintable(QStringLiteral("celda %1,%2 cerrada").arg(fila).arg(columna)));
    QVERIFY(m->setData(i, valor));
}

bool editable(QTableView* grid, int fila, int columna)
{
    return grid->model()->flags(grid->model()->index(fila, columna)) & Qt::ItemIsEditable;
}

}  // namespace

class PruebaCobroCaja : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"razonsocial", "CLIENTE UNO"}, {"cc_cxc", "1.1.03"}});
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES "
                           "('CJ', 'Caja', -1, '1.1.01'), ('CA', 'Caja Anticipos', -1, '2.1.09')"));
        sql(QStringLiteral("UPDATE empresa SET cc_cxc = '1.1.02'"));
        sql(QStringLiteral("INSERT INTO tipo_pago (tp_descripcion, tp_efectivo, tp_aumento, tp_descuento) VALUES "
                           "('EFECTIVO', -1, 0, 0), ('ZELLE', 0, 10, 0), ('BOLIVARES', 0, 0, 5)"));
        sesion().usuario_nombre = QStringLiteral("Cajero");
        fijar_reloj(QDateTime(kDia, QTime(9, 0)));
        impresora_actual().setOutputFormat(QPrinter::PdfFormat);
        impresora_actual().setOutputFileName(dir_.filePath(QStringLiteral("ticket.pdf")));
    }
    void cleanupTestCase()
    {
        impresora_actual().setOutputFileName(QString());
        empresa_.reset();
    }
    void init()
    {
        empresa().empresa_caja = QStringLiteral("CJ");
        empresa().empresa_caja_ant = QStringLiteral("CA");
        empresa().empresa_fecha_corte_anticipos = QDate(2024, 11, 22);
        empresa().empresa_decimales = 2;
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("encventa"), QStringLiteral("trab_auditoria")});
    }

    // The line rules against the pending amount: increase, discount, local currency, rounding.
    void reglas_de_la_linea_data()
    {
        QTest::addColumn<double>("pendiente");
        QTest::addColumn<double>("monto");
        QTest::addColumn<double>("tasa");
        QTest::addColumn<double>("aumento");
        QTest::addColumn<double>("descuento");
        QTest::addColumn<QList<double>>("esperado");  // H, I, K, then Cobrado, Descuento, Sobrante, Saldo
        QTest::newRow("local currency") << 100.0 << 3650.0 << 36.5 << 0.0 << 0.0 << QList<double>{0, 0, 100, 100, 0, 0, 0};
        QTest::newRow("increase, partial") << 500.0 << 100.0 << 0.0 << 10.0 << 0.0 << QList<double>{10, 110, 100, 100, 10, 0, 390};
        QTest::newRow("increase, above") << 500.0 << 600.0 << 0.0 << 10.0 << 0.0 << QList<double>{0, 0, 600, 600, 0, 100, 0};
        QTest::newRow("increase and discount") << 100.0 << 80.0 << 0.0 << 5.0 << 10.0 << QList<double>{4, 84, 75.6, 75.6, 4, 0, 20.4};
        QTest::newRow("increase and discount, above") << 100.0 << 95.0 << 0.0 << 5.0 << 10.0 << QList<double>{10, 0, 95, 95, 10, 5, 0};
        QTest::newRow("discount only") << 100.0 << 95.0 << 0.0 << 0.0 << 5.0 << QList<double>{0, 0, 95, 95, 0, 0, 5};
        QTest::newRow("half to even") << 100.0 << 2.5 << 0.0 << 5.0 << 0.0 << QList<double>{0.12, 2.62, 2.5, 2.5, 0.12, 0, 97.38};
        QTest::newRow("increase with a rate") << 100.0 << 730.0 << 36.5 << 10.0 << 0.0 << QList<double>{0, 0, 20, 20, 0, 0, 80};
    }
    void reglas_de_la_linea()
    {
        QFETCH(double, pendiente);
        QFETCH(double, monto);
        QFETCH(double, tasa);
        QFETCH(double, aumento);
        QFETCH(double, descuento);
        QFETCH(QList<double>, esperado);
        ModeloPagosCaja m;
        m.fijar_lineas({linea(1, 0, 0, aumento, descuento)});
        m.fijar_pendiente(pendiente);
        QVERIFY(m.setData(m.index(0, ModeloPagosCaja::B), monto));
        QVERIFY(m.setData(m.index(0, ModeloPagosCaja::D), tasa));
        const LineaPagoCaja& l = m.lineas()[0];
        QCOMPARE_MONTO(l.descuento, esperado[0]);
        QCOMPARE_MONTO(l.valor1, esperado[1]);
        QCOMPARE_MONTO(l.total, esperado[2]);
        const TotalesCobroCaja t = m.totales();
        QCOMPARE_MONTO(t.cobrado, esperado[3]);
        QCOMPARE_MONTO(t.descuento, esperado[4]);
        QCOMPARE_MONTO(t.sobrante, esperado[5]);
        QCOMPARE_MONTO(t.saldo, esperado[6]);
    }

    // The surplus over the lines in order: which line carries it and in which currency.
    void distribucion_del_sobrante()
    {
        std::vector<LineaPagoCaja> v{linea(1, 60), linea(2, 70)};
        for (auto& l : v) calcular_linea_pago(l, 100);
        distribuir_sobrantes(v, 100);
        QCOMPARE_MONTO(v[0].saldo, 40);
        QCOMPARE_MONTO(v[0].sobrante, 0);
        QCOMPARE_MONTO(v[1].saldo, -30);
        QCOMPARE_MONTO(v[1].sobrante, 30);
        QCOMPARE(anticipos_seleccionados().size(), size_t(2));
        QCOMPARE(anticipos_seleccionados()[0].tp_id, 2);

        v = {linea(1, 150), linea(2, 20)};
        for (auto& l : v) calcular_linea_pago(l, 100);
        distribuir_sobrantes(v, 100);
        QCOMPARE_MONTO(v[1].saldo, -50);
        QCOMPARE_MONTO(v[0].sobrante, 50);
        QCOMPARE_MONTO(v[1].sobrante, 20);

        v = {linea(3, 7300, 36.5)};
        calcular_linea_pago(v[0], 100);
        distribuir_sobrantes(v, 100);
        QCOMPARE_MONTO(v[0].sobrante, 100);
        QCOMPARE_MONTO(anticipos_seleccionados()[0].saldo, 3650);
        QCOMPARE_MONTO(anticipos_seleccionados()[0].tasa_dolar, 36.5);

        v = {linea(2, 95, 0, 5, 10)};
        calcular_linea_pago(v[0], 100);
        distribuir_sobrantes(v, 100);
        QCOMPARE_MONTO(v[0].sobrante, 5);
    }

    // Two typed lines, one in local money: one header, its lines with their rates, the document paid.
    void cobro_de_lineas()
    {
        venta(1, 100);
        CobroCaja c = cobro(1, 100, {linea(1, 50), linea(3, 1825, 36.5)});
        c.texto_auditoria = QStringLiteral("Registró Abono a Caja cuenta CJ documento asociado FV 1");
        const ResultadoCobroCaja r = guardar_cobro_caja(conexion(), c);
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"Abono TIPO1 Doc FV 1|50.00|1|0.00", "Abono TIPO3 Doc FV 1|1825.00|3|36.50"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', tipo_mov, '|', nro_mov, '|', concepto, '|', tipo, '|', codcli, '|', "
                                      "status) FROM enc_cxc WHERE id_mov = ?"),
                       {r.id_mov}),
                 QStringLiteral("CJ|EF|20250310|Pago documento FV 1|V|123|PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 1")), QStringLiteral("PAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT DISTINCT cc_mov FROM ren_cxc")), QStringLiteral("1.1.02"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró Abono a Caja%'")), 1.0);
        QCOMPARE_MONTO(r.saldo_documento, 0);

        // A surcharge type paying part of a larger document: the payment and its discount line.
        venta(2, 500);
        const ResultadoCobroCaja r2 = guardar_cobro_caja(conexion(), cobro(2, 500, {linea(2, 100, 0, 10)}));
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r2.id_mov),
                 (QStringList{"Abono TIPO2 Doc FV 2|100.00|2|0.00", "DESCUENTO PRONTO PAGO  Doc FV 2|10.00|0|0.00"}));
        QCOMPARE_MONTO(pagado_documento_caja(conexion(), QStringLiteral("FV"), 2), 110);
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 2")), QStringLiteral("PENDIENTE"));

        // Increase 5 and discount 10 above the discounted balance: 90 to the document, 10 discount.
        venta(3, 100);
        const ResultadoCobroCaja r3 = guardar_cobro_caja(conexion(), cobro(3, 100, {linea(2, 95, 0, 5, 10)}));
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r3.id_mov),
                 (QStringList{"Abono TIPO2 Doc FV 3|90.00|2|0.00", "DESCUENTO PRONTO PAGO  Doc FV 3|10.00|0|0.00"}));

        // One type for the whole balance with its 5 % discount; a line set back to 0 gives nothing.
        venta(4, 200);
        CobroCaja u = cobro(4, 200, {linea(1, 0)});
        u.tp_unico = 3;
        u.tipo_unico = QStringLiteral("BOLIVARES");
        u.monto_unico = 190;
        u.descuento_unico = 10;
        const ResultadoCobroCaja r4 = guardar_cobro_caja(conexion(), u);
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r4.id_mov),
                 (QStringList{"Pago BOLIVARES Doc FV 4|190.00|3|0.00", "DESCUENTO PRONTO PAGO FV 4|10.00|0|0.00"}));
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 4")), QStringLiteral("PAGADO"));
    }

    // A surplus recorded as the client's advance with the collection, then applied to another
    // document; the advance balance follows.
    void sobrante_como_anticipo_y_su_uso()
    {
        venta(1, 100);
        venta(2, 80);
        CobroCaja c = cobro(1, 100, {linea(1, 150), linea(3, 730, 36.5)});
        c.anticipo_sobrante = true;
        const ResultadoCobroCaja r = guardar_cobro_caja(conexion(), c);
        QCOMPARE_MONTO(r.sobrante, 70);
        QVERIFY(r.id_anticipo > 0);
        QCOMPARE(renglones(QStringLiteral("ren_cxp"), r.id_anticipo),
                 (QStringList{"ANTICIPO DE CLIENTES CLIENTE UNO|50.00|1|0.00", "ANTICIPO DE CLIENTES CLIENTE UNO|730.00|3|36.50"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', banco_ing, '|', concepto, '|', nro_asi, '|', anticipo, '|', id_mov_bi) "
                                      "FROM enc_cxp WHERE id_mov = ?"),
                       {r.id_anticipo}),
                 QStringLiteral("CA|CJ|ANTICIPO DE CLIENTES CLIENTE UNO de fecha 10/03/2025|Contado ** Ventas|-1|%1").arg(r.id_mov));
        QCOMPARE(numero(QStringLiteral("SELECT id_mov_be FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), double(r.id_anticipo));
        QVERIFY(un_segundo_despues(r.id_mov, r.id_anticipo));
        QCOMPARE(texto(QStringLiteral("SELECT DISTINCT cc_mov FROM ren_cxp")), QStringLiteral("2.1.09"));
        QCOMPARE_MONTO(saldo_anticipos_cliente_referencia(QStringLiteral("V"), QStringLiteral("123")), 70);

        cargar_anticipos_cliente_por_pago(QStringLiteral("V"), QStringLiteral("123"));
        QCOMPARE(anticipos_seleccionados().size(), size_t(3));
        AsociacionAnticipos a;
        a.documento = documento(2, 80);
        a.caja = QStringLiteral("CJ");
        a.caja_anticipos = QStringLiteral("CA");
        a.fecha = kDia;
        a.saldo = 80;
        a.anticipos.assign(anticipos_seleccionados().begin(), anticipos_seleccionados().end() - 1);
        const ResultadoAsociacion ra = asociar_anticipos_documento(conexion(), a);
        QCOMPARE_MONTO(ra.completo, 70);
        QCOMPARE_MONTO(ra.saldo, 10);
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), ra.id_mov),
                 (QStringList{"Anticipo a Doc FV 2|50.00|1|0.00", "Anticipo a Doc FV 2|20.00|3|0.00"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', nro_mov, '|', anticipo) FROM enc_cxc WHERE id_mov = ?"), {ra.id_mov}),
                 QStringLiteral("CA|10032025|-1"));
        QCOMPARE_MONTO(saldo_anticipos_cliente_referencia(QStringLiteral("V"), QStringLiteral("123")), 0);
        QCOMPARE_MONTO(pagado_documento_caja(conexion(), QStringLiteral("FV"), 2), 70);
    }

    // Percentage mode of an advance of a type with a surcharge: the settling branch and the
    // whole-balance branch.
    void anticipo_con_porcentajes()
    {
        venta(5, 100);
        anticipo_en_caja(2, 100);
        auto aplicar = [](double saldo_anticipo, double resto) {
            AsociacionAnticipos a;
            a.documento = documento(5, 100);
            a.caja = QStringLiteral("CJ");
            a.fecha = kDia;
            a.saldo = resto;
            AnticipoDisponible e;
            e.tp_id = 2;
            e.saldo = saldo_anticipo;
            e.porc_aumento = 25;
            e.porc_descuento = 20;
            e.seleccionado = true;
            a.anticipos = {e};
            return asociar_anticipos_documento(conexion(), a);
        };
        ResultadoAsociacion r = aplicar(100, 100);
        QCOMPARE_MONTO(r.descuento, 20);
        QCOMPARE_MONTO(r.porcentaje, 80);
        QCOMPARE_MONTO(r.saldo, 0);
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"Anticipo a Doc FV 5|80.00|2|0.00", "DESCUENTO PRONTO PAGO  Doc FV 5|20.00|0|0.00"}));
        QCOMPARE(texto(QStringLiteral("SELECT banco FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("CJ"));
        // each application below on the document as it was before the first
        const auto de_nuevo = [] { vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")}); };
        de_nuevo();
        r = aplicar(40, 100);
        QCOMPARE_MONTO(r.porcentaje, 40);
        QCOMPARE_MONTO(r.descuento, 10);
        QCOMPARE_MONTO(r.saldo, 50);
        de_nuevo();
        r = aplicar(80, 100);
        QCOMPARE_MONTO(r.porcentaje, 80);
        QCOMPARE_MONTO(r.saldo, 0);
        // paid in full by its advances: the sales document itself is not touched
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 5")), QStringLiteral("PENDIENTE"));
        // Nothing owed: nothing written.
        const double antes = numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc"));
        QCOMPARE(aplicar(40, 0.004).id_mov, 0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), antes);
    }

    // A failure inside the save (the advance's line cannot be written) leaves no movement, no
    // advance; a paid mark that cannot be written leaves the collection stored.
    void fallo_no_deja_nada()
    {
        venta(1, 100);
        CobroCaja c = cobro(1, 100, {linea(1, 130)});
        c.anticipo_sobrante = true;
        sql(QStringLiteral("ALTER TABLE ren_cxp RENAME TO ren_cxp_oculta"));
        bool fallo = false;
        try {
            guardar_cobro_caja(conexion(), c);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        sql(QStringLiteral("ALTER TABLE ren_cxp_oculta RENAME TO ren_cxp"));
        QVERIFY(fallo);
        for (const char* t : {"enc_cxc", "ren_cxc", "enc_cxp", "ren_cxp"})
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0.0);

        // the database refuses the paid mark: the collection is stored all the same
        sql(conexion().es_sqlite()
                ? QStringLiteral("CREATE TRIGGER sin_pagado BEFORE UPDATE ON encventa BEGIN SELECT RAISE(ABORT, 'sin pagado'); END")
                : QStringLiteral("CREATE TRIGGER sin_pagado BEFORE UPDATE ON encventa FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sin pagado'"));
        c.anticipo_sobrante = false;
        ResultadoCobroCaja r;
        try {
            r = guardar_cobro_caja(conexion(), c);
        } catch (const ErrorBD& e) {
            sql(QStringLiteral("DROP TRIGGER sin_pagado"));
            QFAIL(qPrintable(e.mensaje()));
        }
        sql(QStringLiteral("DROP TRIGGER sin_pagado"));
        QVERIFY(r.id_mov > 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {r.id_mov}), 130);
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 1")), QStringLiteral("PENDIENTE"));
    }

    // Receipts: a new one from the typed lines, and a reprint of a recorded payment with a rate.
    void recibos()
    {
        std::vector<LineaPagoCaja> v{linea(1, 40, 0, 10), linea(3, 1825, 36.5)};
        for (auto& l : v) calcular_linea_pago(l, 200);
        const ReciboCaja n = recibo_cobro_nuevo(documento(7, 200), 12, kDia, QString(), 0, 0, 0, v);
        QCOMPARE(n.encabezado[1].valor, QStringLiteral(" 12"));
        QCOMPARE(n.encabezado[3].valor, QStringLiteral("10/03/2025"));
        QCOMPARE(detalle(n), (QStringList{"DESCRIPCIÓN|MONTO", "Abono TIPO1 Doc FV 7|40", "DESCUENTO PRONTO PAGO FV 7|4,00",
                                          "Abono TIPO3 Doc FV 7|50", "|Cambio 36,50"}));

        venta(7, 200);
        const ResultadoCobroCaja r = guardar_cobro_caja(conexion(), cobro(7, 200, {linea(3, 1825, 36.5)}));
        ReciboCaja rr;
        recibo_cobro_registrado(conexion(), documento(7, 200), r.id_mov, kDia, 150, rr);
        QCOMPARE(detalle(rr), (QStringList{"DESCRIPCIÓN|MONTO", "Abono TIPO3 Doc FV 7|50", "|Cambio 36,50", "|Saldo pendiente (150,00)"}));
        // a read that fails leaves what was built so far of that receipt, not the one before
        sql(QStringLiteral("ALTER TABLE ren_cxc RENAME TO ren_cxc_aparte"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, recibo_cobro_registrado(conexion(), documento(7, 200), 77, kDia, 150, rr));
        sql(QStringLiteral("ALTER TABLE ren_cxc_aparte RENAME TO ren_cxc"));
        QCOMPARE(rr.encabezado[1].valor, QStringLiteral(" 77"));
        QCOMPARE(detalle(rr), QStringList{QStringLiteral("DESCRIPCIÓN|MONTO")});
        QVERIFY(rr.vista.empty());

        // a single payment and advances applied in full are printed, and only the typed lines are
        // mirrored in the preview
        const ReciboCaja u = recibo_cobro_nuevo(documento(7, 200), 12, kDia, QStringLiteral("EFECTIVO"), 30, 0, 20, v);
        QCOMPARE(detalle(u), (QStringList{"DESCRIPCIÓN|MONTO", "Anticipo de Pagos en BS. Doc FV 7|20", "Pago EFECTIVO Doc FV 7|30"}));
        QVERIFY(u.vista.empty());
    }

    // Payment types kept: new, changed, and the bulk change of the percentages.
    void tipos_de_pago()
    {
        Conexion& c = conexion();
        guardar_tipo_pago(c, {0, QStringLiteral("  DEBITO"), -1, 3, 2});
        std::vector<TipoPago> v = leer_tipos_pago(c);
        QCOMPARE(v.back().descripcion, QStringLiteral("  DEBITO"));
        TipoPago t = v.back();
        t.efectivo = 0;
        t.aumento = 4.5;
        guardar_tipo_pago(c, t);
        actualizar_porcentajes_tipos_pago(c, 7, 6);
        v = leer_tipos_pago(c);
        QCOMPARE_MONTO(v.back().aumento, 7);
        QCOMPARE_MONTO(v.back().descuento, 6);
        QCOMPARE_MONTO(v[1].aumento, 10);  // ZELLE has no discount: left alone
        QCOMPARE(v.back().efectivo, 0);
        sql(QStringLiteral("DELETE FROM tipo_pago WHERE tp_id = ?"), {t.id});

        FrmTipoPago f;
        guion().esperar_mensaje(QStringLiteral("Debe especificar un id"));
        f.cmdAdd->click();
        f.elegir(f.Lista->topLevelItem(1));
        QVERIFY(f.chkEfectivo->isChecked());
        f.txtDesc->setText(QStringLiteral("   "));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una descripcion"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.Lista->topLevelItemCount(), 4);
        // percentages typed and listed in the regional form
        f.elegir(f.Lista->topLevelItem(3));
        QCOMPARE(f.txtDesc->text(), QStringLiteral("BOLIVARES"));
        f.txtDescuento->setText(QStringLiteral("5,5"));
        f.cmdAdd->click();
        QCOMPARE(f.Lista->topLevelItem(3)->text(4), QStringLiteral("5,5"));
        QCOMPARE_MONTO(leer_tipos_pago(c).back().descuento, 5.5);
        f.elegir(f.Lista->topLevelItem(3));
        f.txtDescuento->setText(QStringLiteral("5"));
        f.cmdAdd->click();
        QCOMPARE_MONTO(leer_tipos_pago(c).back().descuento, 5);
    }

    // The pending documents of a client, the row rules and one collection over several of them.
    void cobro_de_pendientes()
    {
        venta(1, 100);
        venta(2, 200);
        venta(3, 50);
        venta(4, 100.004);
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", "NE"}, {"numero", 5}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", kDia}, {"total", 70},
                  {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}, {"mig", 0}});
        // Paid to the cent at a rate: not listed; the note's type takes no payments.
        guardar_cobro_caja(conexion(), cobro(4, 100.004, {linea(3, 3650.04, 36.5)}));
        std::vector<DocumentoPendiente> v = documentos_pendientes_cliente(conexion(), QStringLiteral("V"), QStringLiteral("123"));
        QCOMPARE(int(v.size()), 3);
        QCOMPARE(v[0].numero_texto(), QStringLiteral("0000000001"));

        struct Caso { double saldo, abono, tasa, aumento, descuento, nuevo, dcto; };
        const Caso casos[] = {{100, 3600, 36, 0, 0, 0, 0},  {100, 95, 0, 0, 5, 0, 5},  {100, 120, 0, 0, 5, -25, 5},
                              {100, 40, 0, 0, 0, 60, 0},    {100, 40, 0, 0, 5, 60, 0}, {100, 40, 0, 10, 0, 56, 4},
                              {100, 95, 0, 10, 0, 0, 5}};
        for (const Caso& k : casos) {
            DocumentoPendiente d;
            d.saldo = k.saldo;
            d.abono = k.abono;
            recalcular_documento_pendiente(d, k.tasa, k.aumento, k.descuento);
            QCOMPARE_MONTO(d.saldo_nuevo, k.nuevo);
            QCOMPARE_MONTO(d.descuento, k.dcto);
        }

        // 5 % type: 95 + 190 exactly, the third document left at 0, 70 of surplus on nothing else.
        CobroPendientes c;
        c.cliente_tipo = QStringLiteral("V");
        c.cliente_codigo = QStringLiteral("123");
        c.cliente_nombre = QStringLiteral("CLIENTE UNO");
        c.caja = QStringLiteral("CJ");
        c.caja_anticipos = QStringLiteral("CA");
        c.fecha = kDia;
        c.concepto = QStringLiteral("ABONO");
        c.numero = QStringLiteral("777");
        c.tp_id = 3;
        c.filas = v;
        c.filas[0].abono = 95;
        c.filas[1].abono = 210;
        for (auto& d : c.filas) recalcular_documento_pendiente(d, 0, 0, 5);
        QCOMPARE_MONTO(saldo_negativo(c.filas), -20);
        const ResultadoCobroCaja r = guardar_cobro_pendientes(conexion(), c);
        QCOMPARE(renglones(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"ABONO|95.00|3|0.00", "DESCUENTO PRONTO PAGO DOC# FV 0000000001|5.00|0|0.00", "ABONO|210.00|3|0.00",
                              "DESCUENTO PRONTO PAGO DOC# FV 0000000002|10.00|0|0.00"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(nro_mov, '|', anticipo, '|', id_mov_be) FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("20250310|0|%1").arg(r.id_anticipo));
        QCOMPARE(texto(QStringLiteral("SELECT DISTINCT nro_mov FROM ren_cxc WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("777"));
        QCOMPARE(renglones(QStringLiteral("ren_cxp"), r.id_anticipo), (QStringList{"ANTICIPO DE CLIENTES CLIENTE UNO|20.00|3|0.00"}));
        // The advance is written one second after its income.
        QVERIFY(un_segundo_despues(r.id_mov, r.id_anticipo));
        QStringList estados;
        for (int n : {1, 2, 3})
            estados << texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE tipo_doc = 'FV' AND numero = ?"), {n});
        QCOMPARE(estados.join(u','), QStringLiteral("PAGADO,PAGADO,PENDIENTE"));

        double saldo = 0;
        const ReciboCaja rc = recibo_cobro_pendientes(c, r.id_mov, QStringLiteral("BOLIVARES   "), saldo);
        QCOMPARE(rc.encabezado[2].valor, QStringLiteral("BOLIVARES"));
        QCOMPARE(detalle(rc), (QStringList{"DESCRIPCIÓN|MONTO", "Abono a documento FV 0000000001|95",
                                           "Descuento pronto pago FV 0000000001|5", "Abono a documento FV 0000000002|210",
                                           "Descuento pronto pago FV 0000000002|10", "|Saldo doc afectados (-20,00)"}));
    }

    // The form: client, listing, payment type, an amount typed, the save and its voucher.
    void formulario_cxc_abono()
    {
        venta(1, 100);
        venta(2, 40);
        traspaso().documento_cliente = QStringLiteral("123");
        traspaso().documento_tipo_pago = QStringLiteral("V");
        FrmCxcAbono f;
        // at load the name waits for the code box to be left
        QCOMPARE(f.Label1->text(), QString());
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        salir_de(f.txtCodigo);
        QCOMPARE(f.Label1->text(), QStringLiteral("CLIENTE UNO"));
        // "Imprimir Pago" shows the frame also before any voucher: its fixed texts
        QVERIFY(f.frmImprimir->isHidden());
        f.cmdVPago->click();
        QVERIFY(!f.frmImprimir->isHidden());
        QCOMPARE(f.fpImprimir->item(1, 0)->text(), QStringLiteral("COMPROBANTE DE PAGO"));
        f.CmdCerrar->click();
        f.cmdVer->click();
        QCOMPARE(f.modelo()->rowCount(), 2);
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("140"));
        // "Directo" is a button of each row
        QVERIFY(f.modelo()->index(0, ModeloCxcAbono::Pago).data(kRolBotonCelda).toBool());
        QVERIFY(!f.modelo()->index(0, ModeloCxcAbono::Saldo).data(kRolBotonCelda).toBool());
        guion().esperar_mensaje(QStringLiteral("Debe especificar una forma de pago"));
        f.cmdRegistrar->click();
        guion().verificar();
        // the grid opens once a payment type is chosen; a listing closes it again, and picking the
        // type it shows opens it
        QVERIFY(!editable(f.fpCxc, 1, ModeloCxcAbono::Abono));
        f.cmbTp->setCurrentIndex(0);  // EFECTIVO
        QVERIFY(editable(f.fpCxc, 1, ModeloCxcAbono::Abono));
        f.cmdVer->click();
        QVERIFY(!editable(f.fpCxc, 1, ModeloCxcAbono::Abono));
        emit f.fpCxc->clicked(f.modelo()->index(1, ModeloCxcAbono::Pago));  // closed: no direct payment asked
        emit f.cmbTp->activated(0);
        teclear(f.fpCxc, 1, ModeloCxcAbono::Abono, QStringLiteral("25"));
        QCOMPARE(f.txtSaldoN->text(), QStringLiteral("15"));
        f.txtNumero->setText(QStringLiteral("9"));
        f.txtconcepto->setText(QStringLiteral("PAGO"));
        // Not paid from the advance: the advances' box does not stand in for a missing cash box.
        empresa().empresa_caja.clear();
        guion().esperar_mensaje(QStringLiteral("No existe una caja para registrar la información"));
        f.cmdRegistrar->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 0.0);
        empresa().empresa_caja = QStringLiteral("CJ");
        // a typed payment type that is no item of the list: the save fails on its missing id
        const QString tipo = f.cmbTp->currentText();
        f.cmbTp->setEditText(QStringLiteral("OTRO"));
        guion().esperar_mensaje(QStringLiteral("Subíndice fuera del intervalo"));
        f.cmdRegistrar->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 0.0);
        f.cmbTp->setEditText(tipo);
        f.cmdRegistrar->click();
        QVERIFY(!f.frmImprimir->isHidden());
        QCOMPARE(detalle(f.recibo()), (QStringList{"DESCRIPCIÓN|MONTO", "Abono a documento FV 0000000002|25",
                                                   "|Saldo doc afectados (15,00)"}));
        // the preview: the payment under the headings, an empty row, the balance in bold
        QCOMPARE(f.fpImprimir->rowCount(), 13);
        QCOMPARE(f.fpImprimir->item(10, 0)->text(), QStringLiteral("Abono a documento FV 0000000002"));
        QCOMPARE(f.fpImprimir->item(10, 4)->text(), QStringLiteral("25,00"));
        QCOMPARE(f.fpImprimir->item(10, 4)->data(Qt::UserRole).toDouble(), 25.0);
        QVERIFY(!f.fpImprimir->item(11, 0));
        QCOMPARE(f.fpImprimir->item(12, 0)->text(), QStringLiteral("Saldo doc afectados (15,00)"));
        QVERIFY(f.fpImprimir->item(12, 0)->font().bold());
        QCOMPARE_MONTO(pagado_documento_caja(conexion(), QStringLiteral("FV"), 2), 25);
        QCOMPARE(f.txtNumero->text(), QString());
        QCOMPARE(f.modelo()->rowCount(), 2);
        // a conversion rate in the regional form; the totals and the direct payment's question in
        // plain numbers with the decimal comma
        f.cmbTp->setCurrentIndex(0);
        f.txtDolar->setText(QStringLiteral("1.000,5"));
        teclear(f.fpCxc, 1, ModeloCxcAbono::Abono, QStringLiteral("2001"));
        QCOMPARE(f.txtSaldoN->text(), QStringLiteral("13"));
        f.txtDolar->setText(QStringLiteral("0"));
        f.cmbTp->setCurrentIndex(2);  // BOLIVARES, 5 % discount
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Confirma realizar un pago por 14,25"));
        f.directo(1);
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 1.0);
        // Enter finds the one client the text names; F4 left without a choice empties the box.
        f.txtCodigo->setText(QStringLiteral("123"));
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("123"));
        guion().esperar_mensaje(QStringLiteral("FrmBusAsi"));  // the search dialog is not in this program
        QTest::keyClick(f.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtCodigo->text(), QString());

        // a balance with fractions of a cent (a payment at a rate): the totals add what the cells
        // show, and the direct payment takes the balance shown
        DocumentoPendiente d;
        d.tipo_doc = QStringLiteral("FV");
        d.numero = 1;
        d.total = 100;
        d.saldo = 100 - 3650 / 36.6;  // 0,2732...
        d.saldo_nuevo = d.saldo;
        f.modelo()->fijar_filas({d, d});
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("0,54"));
        QCOMPARE(f.txtSaldoN->text(), QStringLiteral("0,54"));
        f.cmbTp->setCurrentIndex(0);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Confirma realizar un pago por 0,27"));
        f.directo(0);
        QCOMPARE(guion().cajas().last().texto, QStringLiteral("Confirma realizar un pago por 0,27"));
        guion().verificar();
        traspaso().documento_cliente.clear();
    }

    // The form: typed lines collected through its controls, the ticket's lines, the refresh.
    void formulario_cobra_lineas()
    {
        venta(9, 100);
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("9");
        t.documento_total = 100;
        t.documento_tipo_pago = QStringLiteral("V");
        t.documento_cliente = QStringLiteral("123");
        t.documento_cliente_nombre = QStringLiteral("CLIENTE UNO");
        anticipo_en_caja(1, 12.5);
        FrmAbonarCajaV2 f;
        QCOMPARE(f.modelo()->rowCount(), 3);
        QCOMPARE(f.txtPendiente->text(), QStringLiteral("100,00"));
        QCOMPARE(f.txtAnticipo->text(), QStringLiteral("12,5"));  // the decimal comma
        QAbstractItemModel* m = f.fpPagos->model();
        // A to D in characters of the grid's font; the payment types are flat button cells
        const int caracter = f.fpPagos->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        const double anchos[] = {38.2, 13.5, 16.19, 13.66};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(f.fpPagos->columnWidth(c), qRound(anchos[c] * caracter));
        QVERIFY(m->index(0, ModeloPagosCaja::A).data(kRolBotonCelda).toBool());
        QVERIFY(!m->index(0, ModeloPagosCaja::B).data(kRolBotonCelda).toBool());
        {
            f.resize(1200, 700);
            const QImage vista = f.fpPagos->viewport()->grab().toImage();
            const QRect celda = f.fpPagos->visualRect(m->index(0, ModeloPagosCaja::A));
            QCOMPARE(QColor(vista.pixel(celda.left() + 4, celda.center().y())), QColor(Qt::white));
            QVERIFY(qGray(vista.pixel(celda.left() + 1, celda.center().y())) < 255);  // its border
        }
        // Enter goes through the amount, the reference and the rate, then to the next line's amount;
        // in a cell's editor it takes the value first
        f.fpPagos->setCurrentIndex(m->index(0, ModeloPagosCaja::B));
        for (const int columna : {ModeloPagosCaja::C, ModeloPagosCaja::D}) {
            QTest::keyClick(f.fpPagos, Qt::Key_Return);
            QCOMPARE(f.fpPagos->currentIndex(), m->index(0, columna));
        }
        QTest::keyClick(f.fpPagos, Qt::Key_Return);
        QCOMPARE(f.fpPagos->currentIndex(), m->index(1, ModeloPagosCaja::B));
        f.fpPagos->edit(m->index(1, ModeloPagosCaja::B));
        auto* editor = f.fpPagos->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.modelo()->lineas()[1].monto, 5.0);
        QCOMPARE(f.fpPagos->currentIndex(), m->index(1, ModeloPagosCaja::C));
        QVERIFY(m->setData(m->index(1, ModeloPagosCaja::B), QStringLiteral("0")));
        QVERIFY(m->setData(m->index(0, ModeloPagosCaja::B), QStringLiteral("60")));
        QVERIFY(m->setData(m->index(2, ModeloPagosCaja::B), QStringLiteral("2190")));
        QVERIFY(m->setData(m->index(2, ModeloPagosCaja::D), QStringLiteral("36,5")));
        QCOMPARE(f.txtCobrado->text(), QStringLiteral("120,00"));
        QCOMPARE(f.txtSobrante->text(), QStringLiteral("20,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el pago al documento FV 9 por 120,00?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Hay un sobrante de 20,00"));
        guion().responder_impresora(true);
        // a printer that cannot start: the collection is kept, and the warning says so
        const QString ticket = impresora_actual().outputFileName();
        impresora_actual().setOutputFileName(dir_.filePath(QStringLiteral("sin_carpeta/ticket.pdf")));
        guion().esperar_mensaje(QStringLiteral("No se pudo imprimir el comprobante; el cobro quedó guardado"));
        f.cmdAceptar->click();
        guion().verificar();
        impresora_actual().setOutputFileName(ticket);
        QCOMPARE(detalle(f.recibo()), (QStringList{"DESCRIPCIÓN|MONTO", "Abono EFECTIVO Doc FV 9|60", "Abono BOLIVARES Doc FV 9|60",
                                                   "|Cambio 36,50"}));
        QCOMPARE(f.recibo().encabezado[4].valor, QStringLiteral("CLIENTE UNO"));
        // the new receipt is written into the preview (kept hidden): its header and the typed
        // lines, their amounts as number cells, then two empty rows
        QVERIFY(f.frmImprimir->isHidden());
        QCOMPARE(f.fpImprimir->item(3, 1)->text().trimmed(), f.recibo().encabezado[1].valor.trimmed());
        QCOMPARE(f.fpImprimir->item(10, 0)->text(), QStringLiteral("Abono EFECTIVO Doc FV 9"));
        QCOMPARE(f.fpImprimir->item(10, 4)->data(Qt::UserRole).toDouble(), 60.0);
        QCOMPARE(f.fpImprimir->item(10, 4)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(f.fpImprimir->item(11, 0)->text(), QStringLiteral("Abono BOLIVARES Doc FV 9"));
        QCOMPARE(f.fpImprimir->rowCount(), 14);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov_bi IS NOT NULL")), 0.0);  // no advance of the surplus
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 9")), QStringLiteral("PAGADO"));
        QCOMPARE(f.fpAbonos->rowCount(), 1);
        QVERIFY(!f.cmdAceptar->isEnabled());
        QCOMPARE(f.txtCobrado->text(), QStringLiteral("0"));
        QCOMPARE(f.txtPendiente->text(), formatear_numero(0, empresa().formato_numero));

        // Paid in full: a type's button says there is nothing pending.
        guion().esperar_mensaje(QStringLiteral("No tiene monto pendiente"));
        f.cobrar_tipo(0);
        guion().verificar();
        // The reprint shows the payment with what the document owes now.
        f.reimprimir(0);
        QVERIFY(!f.frmImprimir->isHidden());
        QCOMPARE(detalle(f.recibo()).last(), QStringLiteral("|Saldo pendiente (-20,00)"));
        // the preview: the payment's lines under the headings, then an empty row and the balance in bold
        QTableWidget* p = f.fpImprimir;
        QCOMPARE(p->item(10, 0)->text(), QStringLiteral("Abono EFECTIVO Doc FV 9"));
        QCOMPARE(p->item(10, 4)->text(), QStringLiteral("60,00"));
        QCOMPARE(p->item(12, 0)->text(), QStringLiteral("Cambio 36,50"));
        QCOMPARE(p->rowCount(), 15);
        QVERIFY(!p->item(13, 0));
        QCOMPARE(p->item(14, 0)->text(), QStringLiteral("Saldo pendiente (-20,00)"));
        QVERIFY(p->item(14, 0)->font().bold());
        // "Cerrar" puts the preview away
        f.CmdCerrar->click();
        QVERIFY(f.frmImprimir->isHidden());
    }

    // The closing of a day: by payment type (rates apart, advances of an ordinary box left out),
    // by movement type, the egress with its receiving account, the balance and the signatures.
    void cierre_de_caja()
    {
        venta(1, 500);
        venta(2, 50);
        guardar_cobro_caja(conexion(), cobro(1, 500, {linea(1, 100), linea(3, 4000, 40), linea(3, 2000, 50)}));
        anticipo_en_caja(1, 20);
        AnticipoDisponible e;
        e.tp_id = 1;
        e.saldo = 20;
        e.seleccionado = true;
        AsociacionAnticipos a;
        a.documento = documento(2, 50);
        a.caja = QStringLiteral("CJ");
        a.fecha = kDia;
        a.saldo = 50;
        a.anticipos = {e};
        asociar_anticipos_documento(conexion(), a);  // an advance movement of the box CJ itself
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("banco_ing"), QStringLiteral("CA")},
                        {QStringLiteral("fecha"), kDia}, {QStringLiteral("tipo_mov"), QStringLiteral("TR")},
                        {QStringLiteral("beneficiario"), QStringLiteral("TRASPASO")}};
        m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("TRASPASO")}, {QStringLiteral("monto"), 30},
                     {QStringLiteral("tp_id"), 1}}};
        escribir_movimiento_dinero(conexion(), m);
        // Another day: left out.
        guardar_cobro_caja(conexion(), [] { CobroCaja c = cobro(1, 500, {linea(1, 7)}); c.fecha = kDia.addDays(1); return c; }());

        FiltroCierreCaja f;
        f.caja = QStringLiteral("CJ");
        f.caja_descripcion = QStringLiteral("Caja");
        f.fecha = kDia;
        f.abono = true;
        f.caja_anticipos = QStringLiteral("CA");
        Hoja h;
        TotalesCierreCaja t = escribir_cierre_caja(conexion(), h, f);
        QCOMPARE(filas_hoja(h, 4), (QStringList{"EFECTIVO|100.00", "BOLIVARES|100.00", "BOLIVARES|40.00", "Total Ingresos:|240.00",
                                                "EFECTIVO|30.00|CA / Caja Anticipos", "Total Egresos:|30.00", "Saldo|210.00"}));
        QCOMPARE_MONTO(t.saldo(), 210);
        QVERIFY(h.texto(1, 4).startsWith(QStringLiteral("Cierre de Caja Caja Al 10/03/2025")));
        QVERIFY(h.estilo(4, h.filas() - 6).negrita);
        QCOMPARE(h.texto(1, h.filas() - 3), QStringLiteral("ELABORADO POR:_________________________________"));

        // One cashier only: the heading names the user; nobody else's movements.
        f.usuario_nombre = QStringLiteral("OTRO");
        f.usuario_login = QStringLiteral("otro");
        t = escribir_cierre_caja(conexion(), h, f);
        QCOMPARE(h.texto(1, 5), QStringLiteral("USUARIO:   OTRO"));
        QCOMPARE_MONTO(t.ingresos, 0);
        f.usuario_nombre.clear();

        f.detallado = true;
        escribir_cierre_caja(conexion(), h, f);
        QCOMPARE(filas_hoja(h, 10).mid(0, 3), (QStringList{"CLIENTE UNO|100.00", "CLIENTE UNO|100.00", "CLIENTE UNO|40.00"}));
        // Each line: the wrapped beneficiary over columns 1 to 6, the document, the payment type in
        // small plain letters, the amount with two decimals; the totals bold with the same format.
        int linea = 1;
        while (linea <= h.filas() && h.texto(1, linea) != QLatin1String("CLIENTE UNO"))
            ++linea;
        const Rango* union_linea = h.union_en(1, linea);
        QVERIFY(union_linea && union_linea->columna1 == 1 && union_linea->columna2 == 6 && union_linea->fila2 == linea);
        QVERIFY(h.estilo(1, linea).ajustar);
        QCOMPARE(h.texto(7, linea), QStringLiteral("FV 1"));
        QCOMPARE(h.texto(8, linea), QStringLiteral("EFECTIVO"));
        QCOMPARE(h.estilo(8, linea).tamano, 8.0);
        QVERIFY(!h.estilo(8, linea).negrita);
        QCOMPARE(h.estilo(10, linea).formato, QStringLiteral("#,##0.00"));
        QVERIFY(!h.estilo(10, linea).negrita);
        QCOMPARE(h.texto(1, linea + 3), QStringLiteral("Total Ingresos:"));
        QVERIFY(h.estilo(10, linea + 3).negrita);
        QCOMPARE(h.estilo(10, linea + 3).formato, QStringLiteral("#,##0.00"));
        QCOMPARE(h.texto(10, linea + 3), QStringLiteral("240.00"));

        // By movement type: every line of the box, advances included, at its stored amount.
        f.abono = false;
        f.detallado = false;
        t = escribir_cierre_caja(conexion(), h, f);
        QCOMPARE(filas_hoja(h, 4).mid(0, 2), (QStringList{"EF|6120.00", "Total Ingresos:|6120.00"}));
        QCOMPARE(filas_hoja(h, 4)[2], QStringLiteral("TR|30.00|CA / Caja Anticipos"));

        // The day's income by payment type for a transfer: no advances.
        const std::vector<QVariantMap> ab = abonos_caja(conexion(), QStringLiteral("CJ"), kDia);
        QCOMPARE(int(ab.size()), 4);
        QCOMPARE(ab[0].value(QStringLiteral("descripcion")).toString(), QStringLiteral("EFECTIVO"));
        QCOMPARE_MONTO(ab[0].value(QStringLiteral("monto")).toDouble(), 100);

        // The form: no box chosen; a box chosen; the transfer needs a cashier when abono is off.
        FrmCierreCaja frm;
        guion().esperar_mensaje(QStringLiteral("Debe Seleccionar una caja"));
        frm.construir();
        guion().verificar();
        frm.cmbBancoI->setCurrentIndex(frm.cmbBancoI->findData(QStringLiteral("CJ")));
        frm.DTPDesde->setDate(kDia);
        QCOMPARE(frm.construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(frm.totales().saldo(), 6090);
        empresa().empresa_abono = 0;
        guion().esperar_mensaje(QStringLiteral("Debe especificar un usuario de caja!!"));
        frm.cmdTrans->click();
        guion().verificar();

        // With abono on the transfer opens for "(Todos)", recorded under that name; afterwards
        // the login's name is back.
        empresa().empresa_abono = -1;
        registrar_formulario(QStringLiteral("FrmTransferencia"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmTransferencia"));
            return d;
        });
        QString bajo_usuario;
        guion().responder_modal(
            [&](QDialog&) {
                bajo_usuario = sesion().usuario_nombre;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmTransferencia"));
        frm.cmdTrans->click();
        guion().verificar();
        QCOMPARE(bajo_usuario, QStringLiteral("(Todos)"));
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Cajero"));
    }

    // The single-line form: a surplus line saved with its advance, a stored line removed at the
    // next save, a failed first save leaving a new movement, the list of
    // movements and the voucher.
    void formulario_una_linea()
    {
        venta(1, 100);
        venta(2, 200);
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("1");
        t.documento_total = 100;
        t.documento_tipo_pago = QStringLiteral("V");
        t.documento_cliente = QStringLiteral("123");
        t.documento_cliente_nombre = QStringLiteral("CLIENTE UNO");
        {
            FrmAbonarCaja f(0, 100);
            f.cmbTp->setCurrentIndex(0);
            f.txtNumero->setText(QStringLiteral("11"));
            f.txtMonto->setText(QStringLiteral("130"));
            // a rate that is not a number is taken as typed: the total stops at its line and the
            // save fails there, storing nothing; the line corrected, it saves
            f.txtDolar->setText(QStringLiteral("36,5x"));
            f.cmdAdd->click();
            QCOMPARE(f.Lista->topLevelItemCount(), 1);
            QCOMPARE(f.Lista->topLevelItem(0)->text(7), QStringLiteral("36,5x"));
            QCOMPARE(f.txtAbono->text(), QStringLiteral("0"));
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            f.cmdRegistrar->click();
            guion().verificar();
            QCOMPARE(f.movimiento(), 0);
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 1")), 0.0);
            f.editar(1);
            f.txtDolar->setText(QStringLiteral("0"));
            f.txtMonto->setText(QStringLiteral("130,00"));
            f.cmdAdd->click();
            QCOMPARE(f.Lista->topLevelItemCount(), 1);
            QCOMPARE(f.Lista->topLevelItem(0)->text(5), QStringLiteral("130,00"));  // the amount as typed
            QCOMPARE(f.txtAbono->text(), QStringLiteral("130"));
            QCOMPARE(f.lblmsg->text(), QStringLiteral("El registrará el siguiente anticipo 30,00"));
            QCOMPARE(f.txtSobrante->text(), QStringLiteral("30"));
            f.cmdRegistrar->click();
            QVERIFY(f.movimiento() > 0);
            QCOMPARE(renglones(QStringLiteral("ren_cxc"), f.movimiento()), (QStringList{"Abono a documento FV 1|130.00|1|0.00"}));
            QCOMPARE(texto(QStringLiteral("SELECT CONCAT(nro_mov, '|', concepto) FROM enc_cxc WHERE id_mov = ?"), {f.movimiento()}),
                     QStringLiteral("20250310|Registro de movimientos a caja CJ"));
            const double anticipo = numero(QStringLiteral("SELECT id_mov_be FROM enc_cxc WHERE id_mov = ?"), {f.movimiento()});
            QCOMPARE(renglones(QStringLiteral("ren_cxp"), int(anticipo)), (QStringList{"ANTICIPO DE CLIENTES CLIENTE UNO|30.00|1|0.00"}));
            QVERIFY(un_segundo_despues(f.movimiento(), int(anticipo)));
            QCOMPARE_MONTO(f.monto_abono(), -30);
            QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 1")), QStringLiteral("PAGADO"));
            // the surplus message stays after the save
            QCOMPARE(f.lblmsg->text(), QStringLiteral("El registrará el siguiente anticipo 30,00"));
        }

        t.documento_numero = QStringLiteral("2");
        t.documento_total = 200;
        int id = 0;
        {
            FrmAbonarCaja f(0, 200);
            for (const char* m : {"120", "5", "3650"}) {
                f.cmbTp->setCurrentIndex(2);
                f.txtNumero->setText(QStringLiteral("12"));
                f.txtMonto->setText(QString::fromLatin1(m));
                if (QLatin1String(m) == QLatin1String("3650"))
                    f.txtDolar->setText(QStringLiteral("36,5"));
                f.cmdAdd->click();
                if (QLatin1String(m) == QLatin1String("5")) {
                    // a line not yet stored leaves the list only
                    f.editar(2);
                    f.cmdEliminar->click();
                    QCOMPARE(f.Lista->topLevelItemCount(), 1);
                    QCOMPARE(f.txtAbono->text(), QStringLiteral("120"));
                }
            }
            QCOMPARE(f.txtAbono->text(), QStringLiteral("220"));
            // A failing save leaves nothing and keeps the form on a new movement.
            sql(QStringLiteral("ALTER TABLE ren_cxp RENAME TO ren_cxp_oculta"));
            guion().esperar_mensaje();
            f.cmdRegistrar->click();
            sql(QStringLiteral("ALTER TABLE ren_cxp_oculta RENAME TO ren_cxp"));
            guion().verificar();
            QCOMPARE(f.movimiento(), 0);
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE numero = 2")), 0.0);
            f.cmdRegistrar->click();
            id = f.movimiento();
            QVERIFY(id > 0);
            QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 2")), QStringLiteral("PAGADO"));
        }
        {
            FrmAbonarCaja f(id, -20);
            QCOMPARE(f.Lista->topLevelItemCount(), 2);
            f.imprimirDoc();
            QCOMPARE(detalle(f.recibo()), (QStringList{"DESCRIPCIÓN|MONTO", "BOLIVARES|120", "BOLIVARES|100", "|Cambio 36,5"}));
            QCOMPARE(f.Lista->topLevelItem(1)->text(7), QStringLiteral("36,5"));  // the rate as listed
            // the preview closes with an empty row and the balance in bold
            QCOMPARE(f.fpImprimir->rowCount(), 14);
            QCOMPARE(f.fpImprimir->item(11, 4)->text(), QStringLiteral("100,00"));
            QVERIFY(!f.fpImprimir->item(12, 0));
            QCOMPARE(f.fpImprimir->item(13, 0)->text(), QStringLiteral("Saldo pendiente (-20,00)"));
            QVERIFY(f.fpImprimir->item(13, 0)->font().bold());
            // a stored line is removed at once: the document owes again, its paid mark stays
            f.editar(1);
            f.cmdEliminar->click();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = ?"), {id}), 1.0);
            QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 2")), QStringLiteral("PAGADO"));
            QCOMPARE_MONTO(f.monto_abono(), 100);
            QVERIFY(f.cmdRegistrar->isEnabled());
            f.editar(1);
            guion().esperar_mensaje(QStringLiteral("El movimiento no puede ser modificado"));
            f.cmdEliminar->click();
            guion().verificar();
        }
        // leaving without saving keeps the removal
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = ?"), {id}), 1.0);
        FrmAbonoCaja l;
        QCOMPARE(l.Lista->topLevelItemCount(), 2);
        QCOMPARE(l.Lista->topLevelItem(1)->text(3), QStringLiteral("100"));
        // the date in the SQL dialect's mask
        QCOMPARE(l.Lista->topLevelItem(1)->text(2), kDia.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(l.txtSaldo->text(), QStringLiteral("100,00"));
        // the balance handed on is the one shown: 0,4, which a mask without decimals shows as nothing, is paid
        empresa().formato_numero = QStringLiteral("###,###");
        t.documento_total = 100.4;
        FrmAbonoCaja sin_decimales;
        QCOMPARE(sin_decimales.txtSaldo->text(), QString());
        guion().esperar_mensaje(QStringLiteral("El documento ya está pagado"));
        sin_decimales.abrir(0);
        guion().verificar();
        empresa().formato_numero = AjustesEmpresa{}.formato_numero;
    }

    // Leaving the advance picker without "Guardar" applies nothing.
    void picker_cerrado_no_aplica()
    {
        venta(1, 100);
        venta(2, 100);
        CobroCaja c = cobro(1, 100, {linea(1, 150)});
        c.anticipo_sobrante = true;
        guardar_cobro_caja(conexion(), c);
        traspaso().documento_tipo = QStringLiteral("FV");
        traspaso().documento_numero = QStringLiteral("2");
        traspaso().documento_total = 100;
        FrmAbonarCajaV2 f;
        QCOMPARE(f.txtAnticipo->text(), QStringLiteral("50"));
        guion().responder_modal([](QDialog& d) {
            d.close();
            return int(QDialog::Rejected);
        });
        f.cmdAnt->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 1.0);

        guion().responder_modal([](QDialog& d) {
            auto& s = static_cast<FrmSelAnt&>(d);
            s.listAnticipo->topLevelItem(0)->setCheckState(0, Qt::Checked);
            s.cmdguardar->click();
            return d.result();
        });
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea asociar el anticipo al documento?"));
        guion().responder_impresora(false);
        f.cmdAnt->click();
        guion().verificar();
        QCOMPARE_MONTO(pagado_documento_caja(conexion(), QStringLiteral("FV"), 2), 50);
        QCOMPARE(f.txtAnticipo->text(), QStringLiteral("0"));
        QCOMPARE(detalle(f.recibo()), (QStringList{"DESCRIPCIÓN|MONTO", "Anticipo de Pagos en BS. Doc FV 2|50"}));
        // the audit row of the full-mode advance names the box written to: the advances box
        QCOMPARE(texto(QStringLiteral("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE '%FV 2'")),
                 QStringLiteral("Registró Abono a Caja cuenta CA documento asociado FV 2"));
    }
};

MORVEL_TEST_DB(PruebaCobroCaja)

#include "prueba_cobro_caja.moc"
