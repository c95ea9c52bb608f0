// Automatic posting of bank receipts and payments: the rows of a month (movement rows and the
// cash-sale line rows), the document and bank lines of each voucher with their sides, the
// stamps on the movement or on the cash-sale lines, the commissions of a receipt, the rollback
// of a run that meets a missing account, and the bank modules of the posting form.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "finance/frm_ing_egr.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/negocio/contabilidad.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/numeros.h"
#include "finance/cuentas_banco.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kIngresos = QStringLiteral("Bancos Ingresos");
const QString kEgresos = QStringLiteral("Bancos Egresos");

void cuenta(const char* codigo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                       "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
        {QString::fromLatin1(codigo), QString::fromLatin1(descripcion)});
}

struct Movimiento {
    int id;
    QDate fecha;
    const char* banco = "B1";
    QVariant beneficiario = QStringLiteral("PEDRO");
    QVariant concepto = QStringLiteral("COBRO");
    QVariant nro_asi;
    QString status = QStringLiteral("ACTIVO");
    QVariant codprov;
    QVariant banco_ing;
};

void recibo(const Movimiento& m) {
    insertar_fila(QStringLiteral("enc_cxc"),
                  {{"id_mov", m.id}, {"tipo", QStringLiteral("C")}, {"codcli", QStringLiteral("J1")}, {"banco", QString::fromLatin1(m.banco)},
                   {"fecha", QDateTime(m.fecha, QTime(0, 0))}, {"beneficiario", m.beneficiario}, {"tipo_mov", QStringLiteral("DP")},
                   {"nro_mov", QString::number(1000 + m.id)}, {"status", m.status}, {"nro_asi", m.nro_asi}, {"concepto", m.concepto},
                   {"id_trabajador", 7}, {"id_benef", 3}, {"codprov", m.codprov}});
}

void pago(const Movimiento& m) {
    insertar_fila(QStringLiteral("enc_cxp"),
                  {{"id_mov", m.id}, {"codprov", m.codprov}, {"banco", QString::fromLatin1(m.banco)}, {"fecha", QDateTime(m.fecha, QTime(0, 0))},
                   {"beneficiario", m.beneficiario}, {"tipo_mov", QStringLiteral("CH")}, {"nro_mov", QString::number(2000 + m.id)},
                   {"status", m.status}, {"nro_asi", m.nro_asi}, {"concepto", m.concepto}, {"banco_ing", m.banco_ing}});
}

void renglon(const char* tabla, int id_mov, const QVariant& tipo_doc, const QVariant& numero, const char* cuenta, double monto,
             const char* descripcion = "linea", const QVariant& nro_asi = {}) {
    QVariantList v{id_mov, tipo_doc, numero, QString::fromLatin1(cuenta), monto, QString::fromLatin1(descripcion), nro_asi, 4};
    QString columnas = QStringLiteral("id_mov, tipo_doc, numero, cc_mov, monto, descripcion, nro_asi, id_cc");
    if (QLatin1String(tabla) == QLatin1String("ren_cxp")) {
        columnas += QStringLiteral(", codprov");
        v << QStringLiteral("P1");
    }
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?%3)")
            .arg(QString::fromLatin1(tabla), columnas, v.size() > 8 ? QStringLiteral(", ?") : QString()),
        v);
}

std::vector<FilaPendiente> listar(const QString& modulo, int mes, const QString& banco = {}) {
    QStringList avisos;
    PeriodoContable p{mes, 2024, false};
    p.banco = banco;
    std::vector<FilaPendiente> f = listar_pendientes(conexion(), modulo, p, avisos);
    if (!avisos.isEmpty()) qWarning() << avisos;
    return f;
}

// "account debit/credit document" of each line of the entry, in the order written.
QStringList lineas(const QString& numero) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber, r.das_documento FROM ren_asiento r "
                            "INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2/%3 %4")
                 .arg(rs.texto(QStringLiteral("das_cc_asi")))
                 .arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 2)
                 .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 2)
                 .arg(rs.texto(QStringLiteral("das_documento")));
    return r;
}

}  // namespace

class PruebaContabilizacionBancos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        for (auto [c, d] : {std::pair{"1110", "Banco uno"}, {"1111", "Banco dos"}, {"1102", "Cuentas por cobrar"},
                            {"5501", "Comision tarjeta credito"}, {"5502", "Comision tarjeta debito"}, {"1120", "ISLR retenido"}, {"5503", "Otros cargos"}})
            cuenta(c, d);
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('B1', 'Banco Uno', 0, '1110'),"
                           " ('B2', 'Banco Dos', 0, '1111'), ('B3', 'Banco Sin Cuenta', 0, '9999')"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxc"),
                QStringLiteral("enc_cxp"), QStringLiteral("ren_cxp")});
        empresa().empresa_cc_tc = QStringLiteral("5501");
        empresa().empresa_cc_td = QStringLiteral("5502");
        empresa().empresa_cc_islr = QStringLiteral("1120");
    }
    void cleanup() { guion().verificar(); }

    void recibos_con_comisiones_y_lineas_de_contado() {
        // A receipt paying a sale, less a card commission and the ISLR withheld.
        recibo({1, QDate(2024, 3, 5)});
        renglon("ren_cxc", 1, QStringLiteral("FV"), 11, "1102", 150, "cobro fv 11");
        renglon("ren_cxc", 1, {}, {}, "5501", -3, "comision");
        renglon("ren_cxc", 1, {}, {}, "1120", -1, "islr");
        renglon("ren_cxc", 1, {}, {}, "1120", 0, "nada");
        // A cash-sale receipt: its document line stays, its two lines without document post.
        recibo({2, QDate(2024, 3, 7), "B2", {}, QStringLiteral(" "), QStringLiteral("Contado ** Ventas")});
        renglon("ren_cxc", 2, QStringLiteral("FV"), 12, "1102", 40);
        renglon("ren_cxc", 2, {}, {}, "5502", -2, "comision td");
        renglon("ren_cxc", 2, {}, {}, "1120", -1.5, "islr");
        renglon("ren_cxc", 2, {}, {}, "5502", -9, "ya asentada", QStringLiteral("X"));
        // Not listed: annulled, posted, zero total, other month, no status.
        recibo({3, QDate(2024, 3, 8), "B1", QStringLiteral("A"), QStringLiteral("C"), {}, QStringLiteral("ANULADO")});
        renglon("ren_cxc", 3, {}, {}, "1102", 10);
        recibo({4, QDate(2024, 3, 8), "B1", QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("20240308-0001")});
        renglon("ren_cxc", 4, {}, {}, "1102", 10);
        recibo({5, QDate(2024, 3, 9)});
        renglon("ren_cxc", 5, {}, {}, "1102", 10);
        renglon("ren_cxc", 5, {}, {}, "1102", -10);
        recibo({6, QDate(2024, 4, 1)});
        renglon("ren_cxc", 6, {}, {}, "1102", 10);

        QCOMPARE(restar_comisiones(conexion(), 1), 4.0);
        QCOMPARE(restar_comisiones(conexion(), 2), 12.5);  // the stamped line still counts: it was deducted
        empresa().empresa_cc_tc.clear();
        empresa().empresa_cc_td.clear();
        empresa().empresa_cc_islr.clear();
        renglon("ren_cxc", 1, {}, {}, "5503", 2, "a favor");
        QCOMPARE(restar_comisiones(conexion(), 1), 4.0);  // every negative group; a positive one adds nothing

        std::vector<FilaPendiente> filas = listar(kIngresos, 3);
        QCOMPARE(filas.size(), std::size_t(3));
        QCOMPARE(filas[0].columnas.mid(0, 8),
                 (QStringList{QStringLiteral("DP"), QStringLiteral("1001"), QStringLiteral("PEDRO"), QStringLiteral("05/03/2024"),
                              QStringLiteral("INGRESOS"), formatear_numero(148, empresa().formato_numero), QStringLiteral("B1"),
                              QStringLiteral("CR")}));
        QCOMPARE(filas[0].columna(11), QStringLiteral("1"));
        QCOMPARE(filas[0].columna(12), QStringLiteral("1110"));
        QCOMPARE(filas[0].columna(13), QStringLiteral("COBRO"));
        QCOMPARE(filas[1].columna(7), QStringLiteral("CO"));
        QCOMPARE(filas[2].columna(7), QStringLiteral("CO"));
        QCOMPARE(filas[1].columna(4), QStringLiteral("CREDITO"));
        QCOMPARE(filas[1].columna(13), QStringLiteral("INGRESO A BANCO DOS"));
        QVERIFY(listar(kIngresos, 0).empty());
        QCOMPARE(listar(kIngresos, 3, QStringLiteral("B2")).size(), std::size_t(2));
        // A cash-sale line without amount is listed with its amount position empty.
        sql(QStringLiteral("UPDATE ren_cxc SET monto = NULL WHERE id_mov = 2 AND descripcion = 'islr'"));
        QStringList montos;
        for (const FilaPendiente& f : listar(kIngresos, 3, QStringLiteral("B2"))) montos << f.columna(5);
        montos.sort();
        QCOMPARE(montos, (QStringList{QString(), formatear_numero(-2, empresa().formato_numero)}));
        sql(QStringLiteral("UPDATE ren_cxc SET monto = -1.5 WHERE id_mov = 2 AND descripcion = 'islr'"));

        const ResultadoContabilizacion r = contabilizar_ingresos_bancos(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY(r.ok());
        // The second cash-sale row finds its lines covered by the first: no entry without lines.
        QCOMPARE(r.numeros.size(), 2);
        QCOMPARE(r.ya_contabilizados, 1);
        QCOMPARE(lineas(r.numeros[0]),
                 (QStringList{QStringLiteral("1102 0.00/150.00 FV 11"), QStringLiteral("5501 3.00/0.00 DP 1001"),
                              QStringLiteral("1120 1.00/0.00 DP 1001"), QStringLiteral("5503 0.00/2.00 DP 1001"),
                              QStringLiteral("1110 148.00/0.00 DP 1001")}));
        QCOMPARE(lineas(r.numeros[1]), (QStringList{QStringLiteral("5502 2.00/0.00 DP 1002"), QStringLiteral("1120 1.50/0.00 DP 1002"),
                                                    QStringLiteral("1111 0.00/3.50 DP 1002")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("ASIENTO DIARIO DE INGRESOS BANCOS DEL DIA 05/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}), kIngresos);
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_cc_asi = '1102'")), QStringLiteral("COBRO FV 11"));
        QCOMPARE(texto(QStringLiteral("SELECT das_cc_banco FROM ren_asiento WHERE das_cc_asi = '5502'")), QStringLiteral("B2"));
        QCOMPARE(contar(QStringLiteral("SELECT das_id_trab FROM ren_asiento WHERE das_cc_asi = '1110'")), 7);
        QCOMPARE(contar(QStringLiteral("SELECT das_id_ben FROM ren_asiento WHERE das_cc_asi = '1110'")), 3);
        // Stamps: the movement, or the cash-sale lines without document.
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 1")), r.numeros[0]);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 2")), QStringLiteral("Contado ** Ventas"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = 2 AND nro_asi = ?"), {r.numeros[1]}), 2);
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM ren_cxc WHERE id_mov = 2 AND numero = 12")).isNull());
        QVERIFY(listar(kIngresos, 3).empty());
    }

    // A payment to a supplier shows the supplier's name and the description of its first line that
    // names a stored purchase; without one, the beneficiary. Another supplier registered first with
    // the same identification lends it neither its name nor a second row.
    void pago_muestra_el_proveedor_de_su_compra() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P0', 'J', 'J9', 'COMERCIAL NORTE VIEJO')"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', 'J9', 'COMERCIAL NORTE')"));
        for (const char* numero : {"A-2", "A-3"})
            insertar_fila(QStringLiteral("enccompra"), {{"tipo_doc", QStringLiteral("FC")}, {"numero", QString::fromLatin1(numero)},
                                                        {"codprov", QStringLiteral("P1")}, {"tipo", QStringLiteral("J")},
                                                        {"codcli", QStringLiteral("J9")}, {"fecha_islr2", QDate(2024, 3, 1)}});
        pago({1, QDate(2024, 3, 4), "B1", QStringLiteral("COMERCIAL P1"), QStringLiteral("PAGO"), {}, QStringLiteral("ACTIVO"),
              QStringLiteral("P1")});
        renglon("ren_cxp", 1, QStringLiteral("FC"), QStringLiteral("A-1"), "2101", 10, "sin compra guardada");
        renglon("ren_cxp", 1, QStringLiteral("FC"), QStringLiteral("A-2"), "2101", 20, "pago fc a-2 ");
        renglon("ren_cxp", 1, QStringLiteral("FC"), QStringLiteral("A-3"), "2101", 30, "pago fc a-3");
        pago({2, QDate(2024, 3, 5), "B1", QStringLiteral("COMERCIAL P1"), QStringLiteral("PAGO"), {}, QStringLiteral("ACTIVO"),
              QStringLiteral("P1")});
        renglon("ren_cxp", 2, QStringLiteral("FC"), QStringLiteral("A-9"), "2101", 10);
        const std::vector<FilaPendiente> filas = listar(kEgresos, 3);
        QCOMPARE(filas.size(), std::size_t(2));
        QCOMPARE(filas[0].columna(2), QStringLiteral("COMERCIAL NORTE pago fc a-2"));
        QCOMPARE(filas[1].columna(2), QStringLiteral("COMERCIAL P1"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P0'"));
    }

    // A receipt without beneficiary shows the client and description of its first line (by id)
    // that names a stored sale, however the lines were written.
    void cobro_sin_beneficiario_muestra_su_primera_linea() {
        insertar_cliente(QStringLiteral("C"), QStringLiteral("V2"), QStringLiteral("ZETA"));
        insertar_cliente(QStringLiteral("C"), QStringLiteral("V1"), QStringLiteral("ALFA"));
        for (auto [numero, cliente] : {std::pair{21, "V2"}, {22, "V1"}})
            insertar_fila(QStringLiteral("encventa"), {{"tipo_doc", QStringLiteral("FV")}, {"numero", numero},
                                                       {"codcli", QString::fromLatin1(cliente)}, {"tipo", QStringLiteral("C")}});
        recibo({7, QDate(2024, 3, 10), "B1", {}});
        const QString linea = QStringLiteral("INSERT INTO ren_cxc (id_registro, id_mov, tipo_doc, numero, cc_mov, monto, descripcion, id_cc) "
                                             "VALUES (?, 7, ?, ?, '1102', ?, ?, 4)");
        sql(linea, {903, QStringLiteral("FV"), 22, 5.0, QStringLiteral("cobro fv 22")});
        sql(linea, {902, QVariant(), QVariant(), 1.0, QStringLiteral("sin documento")});
        sql(linea, {901, QStringLiteral("FV"), 99, 1.0, QStringLiteral("venta no guardada")});
        sql(linea, {904, QStringLiteral("FV"), 21, 10.0, QStringLiteral("cobro fv 21")});
        const std::vector<FilaPendiente> filas = listar(kIngresos, 3);
        QCOMPARE(filas.size(), std::size_t(1));
        QCOMPARE(filas[0].columna(2), QStringLiteral("ALFA cobro fv 22"));
        QCOMPARE(filas[0].columna(4), QStringLiteral("CREDITO"));
        QCOMPARE(concepto_movimiento_pago(7, 0), QStringLiteral("ALFA cobro fv 22"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (21, 22)"));
        sql(QStringLiteral("DELETE FROM clientes WHERE codigo IN ('V1', 'V2')"));
    }

    // When the suppliers of a purchase's identification are none of them the purchase's own, the
    // payment takes the name of the lowest code as the text columns compare codes (the server's
    // collation: letters without case or accents, signs by their own weight), on both back ends
    // alike, in the list and in its journal text.
    void pago_con_otros_proveedores_de_la_identificacion() {
        insertar_fila(QStringLiteral("enccompra"), {{"tipo_doc", QStringLiteral("FC")}, {"numero", QStringLiteral("B-1")},
                                                    {"codprov", QStringLiteral("P1")}, {"tipo", QStringLiteral("J")},
                                                    {"codcli", QStringLiteral("J8")}, {"fecha_islr2", QDate(2024, 4, 1)}});
        pago({3, QDate(2024, 4, 4), "B1", QStringLiteral("OTRO"), QStringLiteral("PAGO"), {}, QStringLiteral("ACTIVO"), QStringLiteral("P1")});
        renglon("ren_cxp", 3, QStringLiteral("FC"), QStringLiteral("B-1"), "2101", 10, "pago b-1");
        const struct {
            QString primero, segundo, elegido;
        } casos[] = {
            {QStringLiteral("A1"), QStringLiteral("_1"), QStringLiteral("A1")},
            {QStringLiteral("F1"), QStringLiteral("\u00C91"), QStringLiteral("\u00C91")},
            {QStringLiteral("C1"), QStringLiteral("b1"), QStringLiteral("b1")},
            {QStringLiteral("\u20AC1"), QStringLiteral("\u00C91"), QStringLiteral("\u00C91")},
        };
        for (const auto& k : casos) {
            for (const QString& codigo : {k.primero, k.segundo})
                sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', 'J8', ?)"),
                    {codigo, QStringLiteral("NOMBRE ") + codigo});
            const std::vector<FilaPendiente> filas = listar(kEgresos, 4);
            QCOMPARE(filas.size(), std::size_t(1));
            QCOMPARE(filas[0].columna(2), QStringLiteral("NOMBRE ") + k.elegido + QStringLiteral(" pago b-1"));
            QCOMPARE(concepto_movimiento_pago(3, 1), filas[0].columna(2));
            sql(QStringLiteral("DELETE FROM proveedor WHERE codigo = 'J8'"));
        }
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'B-1'"));
    }

    // Receipts of one date come by type, number, payee, amount and id (the order SQLite gives the
    // list's union) on both back ends, whatever order they were stored in; so do the bank ledger's
    // movements of one date, time, type and number: receipts first, each kind by id.
    void filas_del_mismo_dia_en_orden_fijo() {
        const struct {
            int id;
            const char* nro;
            const char* benef;
            double monto;
        } recibos[] = {{9, "7", "PEDRO", 5}, {3, "7", "ANA", 5}, {6, "7", "PEDRO", 2}, {4, "5", "ZOE", 1}, {8, "7", "PEDRO", 5},
                       {2, "7", "ANA", 5}, {7, "9", "ANA", 1}, {5, "7", "ANA", 3}};
        for (const auto& x : recibos) {
            recibo({x.id, QDate(2024, 3, 5), "B1", QString::fromLatin1(x.benef)});
            sql(QStringLiteral("UPDATE enc_cxc SET nro_mov = ? WHERE id_mov = ?"), {QString::fromLatin1(x.nro), x.id});
            renglon("ren_cxc", x.id, {}, {}, "1102", x.monto);
        }
        QStringList ids;
        for (const FilaPendiente& f : listar(kIngresos, 3)) ids << f.columna(11);
        QCOMPARE(ids.join(QLatin1Char(' ')), QStringLiteral("4 5 2 3 6 8 9 7"));
        // the ledger: payments and receipts of one date, type and number
        for (const int id : {14, 12, 13}) {
            pago({id, QDate(2024, 3, 6)});
            sql(QStringLiteral("UPDATE enc_cxp SET tipo_mov = 'DP', nro_mov = '1' WHERE id_mov = ?"), {id});
            renglon("ren_cxp", id, {}, {}, "5101", id);
        }
        for (const int id : {11, 1, 10}) {
            recibo({id, QDate(2024, 3, 6)});
            sql(QStringLiteral("UPDATE enc_cxc SET nro_mov = '1' WHERE id_mov = ?"), {id});
            renglon("ren_cxc", id, {}, {}, "1102", id);
        }
        FiltroLibroBanco f;
        f.hasta = QDate(2024, 3, 31);
        f.ver_todos_conciliados = true;
        QStringList libro;
        for (const MovimientoLibroBanco& m : movimientos_libro_banco(conexion(), QStringLiteral("B1"), f))
            if (m.fecha == QDate(2024, 3, 6)) libro << QString::number(m.monto);
        QCOMPARE(libro.join(QLatin1Char(' ')), QStringLiteral("1 10 11 -12 -13 -14"));
    }

    // A receipt is listed with the sum of its lines when that sum is not zero, as the database
    // compares it: the listed receipts and amounts are those of the sum read per receipt.
    void recibos_del_mes_con_total() {
        const struct {
            int id;
            const char* banco;
            std::vector<QVariant> montos;
        } recibos[] = {{1, "B1", {}},           {2, "B1", {QVariant()}},         {3, "B1", {QVariant(), 12.5}}, {4, "B1", {100.0, -100.0}},
                       {5, "B1", {0.1, 0.7, 0.2}}, {6, "B2", {0.3, -0.1, -0.2}}, {7, "B9", {5.0}},             {8, "B2", {-7.25, 1.0}},
                       {9, "B1", {1e-5, 2e-5}}};
        for (const auto& x : recibos) {
            recibo({x.id, QDate(2024, 3, 5 + x.id % 3), x.banco});
            for (const QVariant& m : x.montos)
                sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, cc_mov, monto, descripcion) VALUES (?, '1102', ?, 'linea')"), {x.id, m});
        }
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, cc_mov, monto) VALUES (99, '1102', 3)"));  // a line of no stored receipt
        QStringList esperado;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT a.id_mov, (SELECT SUM(r.monto) FROM ren_cxc r WHERE r.id_mov = a.id_mov) AS suma FROM enc_cxc a"
                                " INNER JOIN cuentas_bancarias b ON a.banco = b.codigo"
                                " WHERE (SELECT SUM(r.monto) FROM ren_cxc r WHERE r.id_mov = a.id_mov) <> 0 ORDER BY a.id_mov"));
        for (; !rs.eof(); rs.siguiente())
            esperado << rs.texto(QStringLiteral("id_mov")) + QLatin1Char(' ') + formatear_numero(rs.doble(QStringLiteral("suma")), empresa().formato_numero);
        QStringList listado;
        for (const FilaPendiente& f : listar(kIngresos, 3)) listado << f.columna(11) + QLatin1Char(' ') + f.columna(5);
        listado.sort();
        QCOMPARE(listado, esperado);
        for (const char* id : {"3", "5", "8", "9"}) QVERIFY2(listado.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(id)))).size() == 1, id);
    }

    // The payments' totals and first supplier lines are read grouped for the month: a payment is
    // listed only with lines adding up to something, in the month, not annulled nor posted, by date.
    void pagos_del_mes_con_total() {
        pago({1, QDate(2024, 3, 31)});  // adds up to zero
        renglon("ren_cxp", 1, {}, {}, "5101", 10);
        renglon("ren_cxp", 1, {}, {}, "5101", -10);
        pago({2, QDate(2024, 3, 31)});  // no lines
        pago({3, QDate(2024, 4, 1)});   // the next month
        renglon("ren_cxp", 3, {}, {}, "5101", 10);
        pago({4, QDate(2024, 3, 15), "B1", QStringLiteral("A"), QStringLiteral("C"), {}, QStringLiteral("ANULADO")});
        renglon("ren_cxp", 4, {}, {}, "5101", 10);
        pago({5, QDate(2024, 3, 31)});
        renglon("ren_cxp", 5, {}, {}, "5101", 10);
        renglon("ren_cxp", 5, {}, {}, "5101", 5.5);
        renglon("ren_cxp", 5, {}, {}, "5101", -0.5);
        pago({6, QDate(2024, 3, 1), "B1", QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("20240301-0001")});  // posted
        renglon("ren_cxp", 6, {}, {}, "5101", 10);
        pago({7, QDate(2024, 3, 1)});
        renglon("ren_cxp", 7, {}, {}, "5101", -7);
        renglon("ren_cxp", 3, {}, {}, "5101", 1);  // a line of another month's payment counts for that one only
        const std::vector<FilaPendiente> filas = listar(kEgresos, 3);
        QCOMPARE(filas.size(), std::size_t(2));
        QCOMPARE(filas[0].columna(11), QStringLiteral("7"));
        QCOMPARE(filas[0].columna(5), formatear_numero(-7, empresa().formato_numero));
        QCOMPARE(filas[1].columna(11), QStringLiteral("5"));
        QCOMPARE(filas[1].columna(5), formatear_numero(15, empresa().formato_numero));
        const std::vector<FilaPendiente> abril = listar(kEgresos, 4);
        QCOMPARE(abril.size(), std::size_t(1));
        QCOMPARE(abril[0].columna(5), formatear_numero(11, empresa().formato_numero));
    }

    void pagos_de_varios_documentos() {
        pago({1, QDate(2024, 3, 4), "B1", QStringLiteral("COMERCIAL P1"), QStringLiteral("PAGO FACTURAS"), {}, QStringLiteral("ACTIVO"),
              QStringLiteral("P1")});
        renglon("ren_cxp", 1, QStringLiteral("FC"), QStringLiteral("A-1"), "2101", 150, "pago fc a-1");
        renglon("ren_cxp", 1, QStringLiteral("FC"), QStringLiteral("A-2"), "2101", 80, "pago fc a-2");
        renglon("ren_cxp", 1, QStringLiteral("NC"), QStringLiteral("A-3"), "2101", -50, "nota de credito");
        // All negative: the bank is debited.
        pago({2, QDate(2024, 3, 4), "B2", QStringLiteral(""), QStringLiteral("REINTEGRO")});
        renglon("ren_cxp", 2, {}, {}, "5101", -80, "reintegro");
        // Not listed: with a receiving account (a transfer), posted.
        pago({3, QDate(2024, 3, 6), "B1", QStringLiteral("X"), QStringLiteral("TRASPASO"), {}, QStringLiteral("ACTIVO"), {}, QStringLiteral("B2")});
        renglon("ren_cxp", 3, {}, {}, "1111", 10);
        pago({4, QDate(2024, 3, 6), "B1", QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("20240306-0001")});
        renglon("ren_cxp", 4, {}, {}, "5101", 10);

        const std::vector<FilaPendiente> filas = listar(kEgresos, 3);
        QCOMPARE(filas.size(), std::size_t(2));
        QCOMPARE(filas[0].columna(4), QStringLiteral("CREDITOS"));
        QCOMPARE(filas[0].columna(7), QStringLiteral("P1"));
        QCOMPARE(filas[1].columna(4), QStringLiteral("EGRESOS"));
        QCOMPARE(filas[1].columna(2), QStringLiteral("REINTEGRO"));  // an empty payee shows the concept
        const ResultadoContabilizacion r = contabilizar_egresos_bancos(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY(r.ok());
        QCOMPARE(r.numeros.size(), 2);
        QCOMPARE(lineas(r.numeros[0]),
                 (QStringList{QStringLiteral("2101 150.00/0.00 FC A-1"), QStringLiteral("2101 80.00/0.00 FC A-2"),
                              QStringLiteral("2101 0.00/50.00 NC A-3"), QStringLiteral("1110 0.00/180.00 CH 2001")}));
        QCOMPARE(lineas(r.numeros[1]), (QStringList{QStringLiteral("5101 0.00/80.00 CH 2002"), QStringLiteral("1111 80.00/0.00 CH 2002")}));
        QCOMPARE(texto(QStringLiteral("SELECT das_codprov FROM ren_asiento WHERE das_documento = 'FC A-1'")), QStringLiteral("P1"));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("ASIENTO DIARIO DE EGRESOS BANCOS DEL DIA 04/03/2024"));
        // Consecutive day numbers for the same day.
        QVERIFY(r.numeros[0].endsWith(QStringLiteral("0001")));
        QVERIFY(r.numeros[1].endsWith(QStringLiteral("0002")));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 1")), r.numeros[0]);
        QVERIFY(listar(kEgresos, 3).empty());
    }

    // The rows of a run are read together: a movement posted at another workstation after the
    // list was made, or deleted meanwhile, refuses the run with nothing written; the list made
    // again gives the others their own lines.
    void movimiento_contabilizado_o_borrado_mientras_tanto() {
        QFETCH(QString, modulo);
        const bool ingreso = modulo == kIngresos;
        const char* tabla = ingreso ? "ren_cxc" : "ren_cxp";
        for (int i = 1; i <= 4; ++i) {
            Movimiento m{i, QDate(2024, 7, i)};
            ingreso ? recibo(m) : pago(m);
            renglon(tabla, i, {}, {}, "1102", 10 * i, "linea a");
            renglon(tabla, i, {}, {}, "5501", -i, "linea b");
        }
        const std::vector<FilaPendiente> filas = listar(modulo, 7);
        QCOMPARE(filas.size(), std::size_t(4));
        const PeriodoContable p{7, 2024, false};
        Conexion otra;
        if (conexion().es_mysql()) otra.abrir_mysql(conexion().parametros_mysql());
        else otra.abrir_sqlite(conexion().base_datos());
        const ResultadoContabilizacion b = contabilizar_filas(otra, modulo, {filas[1]}, p);
        QCOMPARE(b.numeros.size(), 1);
        otra.cerrar();
        const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
        sql(QStringLiteral("DELETE FROM %1 WHERE id_mov = 4").arg(enc));
        sql(QStringLiteral("DELETE FROM %1 WHERE id_mov = 4").arg(QString::fromLatin1(tabla)));

        for (const std::vector<FilaPendiente>& vieja : {filas, std::vector<FilaPendiente>{filas[0], filas[2], filas[3]}}) {
            const ResultadoContabilizacion rechazo = contabilizar_filas(conexion(), modulo, vieja, p);
            QCOMPARE(rechazo.fallos.size(), std::size_t(1));
            QVERIFY(rechazo.fallos[0].mensaje.endsWith(QStringLiteral(" fue contabilizado o eliminado después de listarse (otra "
                                                                      "estación pudo haberlo hecho). Liste de nuevo.")));
            QVERIFY(rechazo.numeros.isEmpty());
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        }
        const std::vector<FilaPendiente> nueva = listar(modulo, 7);
        QCOMPARE(nueva.size(), std::size_t(2));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, nueva, p);
        QVERIFY(r.ok());
        QCOMPARE(r.ya_contabilizados, 0);
        QCOMPARE(r.numeros.size(), 2);
        const QString sello = QStringLiteral("SELECT nro_asi FROM %1 WHERE id_mov = ?").arg(enc);
        QCOMPARE(texto(sello, {2}), b.numeros[0]);
        QCOMPARE(QStringList({texto(sello, {1}), texto(sello, {3})}), r.numeros);
        const QString banco = ingreso ? QStringLiteral("1110 %1/0.00 %2") : QStringLiteral("1110 0.00/%1 %2");
        const QString lado = ingreso ? QStringLiteral("%1 0.00/%2 %3") : QStringLiteral("%1 %2/0.00 %3");
        const QString otro = ingreso ? QStringLiteral("%1 %2/0.00 %3") : QStringLiteral("%1 0.00/%2 %3");
        for (int k = 0; k < 2; ++k) {
            const int i = k == 0 ? 1 : 3;
            const QString doc = (ingreso ? QStringLiteral("DP %1") : QStringLiteral("CH %1")).arg((ingreso ? 1000 : 2000) + i);
            QCOMPARE(lineas(r.numeros[k]),
                     (QStringList{lado.arg(QStringLiteral("1102"), QString::number(10.0 * i, 'f', 2), doc),
                                  otro.arg(QStringLiteral("5501"), QString::number(double(i), 'f', 2), doc),
                                  banco.arg(QString::number(9.0 * i, 'f', 2), doc)}));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 9);
    }
    void movimiento_contabilizado_o_borrado_mientras_tanto_data() {
        QTest::addColumn<QString>("modulo");
        QTest::newRow("ingresos") << kIngresos;
        QTest::newRow("egresos") << kEgresos;
    }

    // The entry takes the movement's date, number, party, bank or cash account and concept from its
    // row and its lines as they are stored when it is posted; a receipt's lines carry the
    // receipt's own account code, a payment's the row's.
    void datos_de_la_fila_lineas_guardadas() {
        QFETCH(QString, modulo);
        const bool ingreso = modulo == kIngresos;
        const QString renglones = ingreso ? QStringLiteral("ren_cxc") : QStringLiteral("ren_cxp");
        const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
        Movimiento m{1, QDate(2024, 7, 3)};
        ingreso ? recibo(m) : pago(m);
        renglon(ingreso ? "ren_cxc" : "ren_cxp", 1, {}, {}, "1102", 10, "linea a");
        const std::vector<FilaPendiente> filas = listar(modulo, 7);
        QCOMPARE(filas.size(), std::size_t(1));
        sql(QStringLiteral("UPDATE %1 SET fecha = ?, banco = 'B2', concepto = 'OTRO', nro_mov = '77' WHERE id_mov = 1").arg(enc),
            {QDateTime(QDate(2024, 7, 20), QTime(0, 0))});
        if (ingreso) sql(QStringLiteral("UPDATE enc_cxc SET codcli = 'J9' WHERE id_mov = 1"));
        sql(QStringLiteral("UPDATE %1 SET monto = 12 WHERE id_mov = 1").arg(renglones));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, PeriodoContable{7, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros, QStringList{QStringLiteral("20240703-0001")});
        const QString doc = ingreso ? QStringLiteral("DP 1001") : QStringLiteral("CH 2001");
        const QStringList esperadas = ingreso ? QStringList{QStringLiteral("1102 0.00/12.00 ") + doc, QStringLiteral("1110 12.00/0.00 ") + doc}
                                              : QStringList{QStringLiteral("1102 12.00/0.00 ") + doc, QStringLiteral("1110 0.00/12.00 ") + doc};
        QCOMPARE(lineas(r.numeros[0]), esperadas);
        QStringList otros;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT das_cc_banco, das_descripcion, das_codigo FROM ren_asiento ORDER BY das_registro"));
        for (; !rs.eof(); rs.siguiente())
            otros << rs.texto(QStringLiteral("das_cc_banco")) + u'|' + rs.texto(QStringLiteral("das_descripcion")) + u'|' +
                         rs.texto(QStringLiteral("das_codigo"));
        const QStringList bancos = ingreso ? QStringList{QStringLiteral("B2|LINEA A|J1"), QStringLiteral("B1|COBRO|J1")}
                                           : QStringList{QStringLiteral("B1|LINEA A|"), QStringLiteral("B1|COBRO|")};
        QCOMPARE(otros, bancos);
    }
    void datos_de_la_fila_lineas_guardadas_data() {
        QTest::addColumn<QString>("modulo");
        QTest::newRow("ingresos") << kIngresos;
        QTest::newRow("egresos") << kEgresos;
    }

    // A line whose document has no number, a receipt's line without amount, or a line with an
    // amount and no description stops the run with the database's report and leaves nothing
    // posted; a line of amount 0 without description posts.
    void linea_con_nulo_detiene_la_corrida() {
        QFETCH(QString, modulo);
        QFETCH(QString, caso);
        QFETCH(bool, falla);
        const bool ingreso = modulo == kIngresos;
        const char* tabla = ingreso ? "ren_cxc" : "ren_cxp";
        for (int i = 1; i <= 2; ++i) {
            Movimiento m{i, QDate(2024, 8, i)};
            ingreso ? recibo(m) : pago(m);
            renglon(tabla, i, {}, {}, "1102", 10);
        }
        const QString t = QString::fromLatin1(tabla);
        if (caso == QLatin1String("numero")) renglon(tabla, 2, QStringLiteral("FV"), {}, "5503", 3);
        else renglon(tabla, 2, {}, {}, "5503", caso == QLatin1String("descripcion de cero") ? 0 : 3);
        const QString columna = caso == QLatin1String("numero") ? QStringLiteral("numero")
                                : caso == QLatin1String("monto") ? QStringLiteral("monto")
                                                                  : QStringLiteral("descripcion");
        sql(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE cc_mov = '5503'").arg(t, columna));
        const std::vector<FilaPendiente> filas = listar(modulo, 8);
        QCOMPARE(filas.size(), std::size_t(2));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, PeriodoContable{8, 2024, false});
        const QString enc = ingreso ? QStringLiteral("enc_cxc") : QStringLiteral("enc_cxp");
        if (falla) {
            QCOMPARE(r.fallos.size(), std::size_t(1));
            QCOMPARE(r.fallos[0].mensaje, QStringLiteral("Uso no válido de Null"));
            QVERIFY(!r.fallos[0].sql.isEmpty());
            QCOMPARE(r.fallos[0].rotulo, filas[1].rotulo() + QStringLiteral(" PEDRO"));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nro_asi IS NOT NULL").arg(enc)), 0);
        } else {
            QVERIFY(r.ok());
            QCOMPARE(r.numeros.size(), 2);
            QCOMPARE(lineas(r.numeros[1]).size(), 2);
        }
    }
    void linea_con_nulo_detiene_la_corrida_data() {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("falla");
        for (const QString& m : {kIngresos, kEgresos}) {
            const QByteArray n = m == kIngresos ? "ingresos " : "egresos ";
            QTest::newRow(n + "documento sin numero") << m << QStringLiteral("numero") << true;
            QTest::newRow(n + "descripcion") << m << QStringLiteral("descripcion") << true;
            QTest::newRow(n + "descripcion de cero") << m << QStringLiteral("descripcion de cero") << false;
        }
        QTest::newRow("ingresos monto") << kIngresos << QStringLiteral("monto") << true;
    }

    // Each entry takes the next day number of its own date over the journal's entries of that
    // calendar day, whatever their time, and over the run's own: the numbers of all the run's
    // dates are read together, the same as one date at a time.
    void numero_del_dia_de_cada_fecha() {
        QFETCH(QString, modulo);
        const bool ingreso = modulo == kIngresos;
        const struct {
            int id;
            QDateTime fecha;
            int dia;
        } previos[] = {{51, QDateTime(QDate(2024, 6, 4), QTime(23, 59)), 9}, {52, QDateTime(QDate(2024, 6, 5), QTime(15, 30)), 7},
                       {53, QDateTime(QDate(2024, 6, 5), QTime(0, 0)), 2},  {54, QDateTime(QDate(2024, 6, 6), QTime(0, 0)), 2},
                       {55, QDateTime(QDate(2024, 6, 8), QTime(0, 0)), 4},  {56, QDateTime(QDate(2024, 6, 9), QTime(0, 0)), 1}};
        for (const auto& x : previos)
            sql(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, as_cierre, "
                               "as_plantilla, as_reajuste) VALUES (?, ?, 'PREVIO', ?, 'Contabilidad', ?, 0, 0, 0)"),
                {x.id, QStringLiteral("P-%1").arg(x.id), x.fecha, x.dia});
        const int dias[] = {5, 6, 7, 5, 8, 7, 5};
        for (int i = 1; i <= int(std::size(dias)); ++i) {
            Movimiento m{i, QDate(2024, 6, dias[i - 1])};
            ingreso ? recibo(m) : pago(m);
            renglon(ingreso ? "ren_cxc" : "ren_cxp", i, {}, {}, "1102", 10 * i);
        }
        const std::vector<FilaPendiente> filas = listar(modulo, 6);
        QCOMPARE(filas.size(), std::size(dias));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, PeriodoContable{6, 2024, false});
        QVERIFY(r.ok());
        QCOMPARE(r.numeros, (QStringList{QStringLiteral("20240605-0008"), QStringLiteral("20240605-0009"), QStringLiteral("20240605-0010"),
                                         QStringLiteral("20240606-0003"), QStringLiteral("20240607-0001"), QStringLiteral("20240607-0002"),
                                         QStringLiteral("20240608-0005")}));
        const QString sello = QStringLiteral("SELECT nro_asi FROM %1 WHERE id_mov = ?").arg(ingreso ? "enc_cxc" : "enc_cxp");
        const QStringList esperados{QStringLiteral("20240605-0008"), QStringLiteral("20240606-0003"), QStringLiteral("20240607-0001"),
                                    QStringLiteral("20240605-0009"), QStringLiteral("20240608-0005"), QStringLiteral("20240607-0002"),
                                    QStringLiteral("20240605-0010")};
        for (int i = 1; i <= int(std::size(dias)); ++i) QCOMPARE(texto(sello, {i}), esperados[i - 1]);
        QCOMPARE(contar(QStringLiteral("SELECT MIN(as_id) FROM enc_asiento WHERE as_modulo = ?"), {modulo}), 57);
        QCOMPARE(contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento")), 63);
    }
    void numero_del_dia_de_cada_fecha_data() {
        QTest::addColumn<QString>("modulo");
        QTest::newRow("ingresos") << kIngresos;
        QTest::newRow("egresos") << kEgresos;
    }

    void cuenta_faltante_deshace_la_corrida() {
        QFETCH(QString, modulo);
        QFETCH(bool, banco_malo);
        const bool ingreso = modulo == kIngresos;
        const char* tabla = ingreso ? "ren_cxc" : "ren_cxp";
        for (int i = 1; i <= 3; ++i) {
            Movimiento m{i, QDate(2024, 5, i)};
            if (i == 3 && banco_malo) m.banco = "B3";
            ingreso ? recibo(m) : pago(m);
            renglon(tabla, i, {}, {}, "1102", 10);
        }
        // A zero line is checked too.
        if (!banco_malo) renglon(tabla, 3, {}, {}, "8888", 0);
        const std::vector<FilaPendiente> filas = listar(modulo, 5);
        QCOMPARE(filas.size(), std::size_t(3));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, PeriodoContable{5, 2024, false});
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QVERIFY2(r.fallos[0].mensaje.startsWith(banco_malo ? QStringLiteral("Falta la cuenta contable para el banco/caja COBRO\n")
                                                           : QStringLiteral("Falta la cuenta contable en el comprobante 3\n")),
                 qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.fallos[0].rotulo, filas[2].rotulo() + QStringLiteral(" PEDRO"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nro_asi IS NOT NULL").arg(ingreso ? QStringLiteral("enc_cxc")
                                                                                                     : QStringLiteral("enc_cxp"))),
                 0);
        QCOMPARE(listar(modulo, 5).size(), std::size_t(3));
    }
    void cuenta_faltante_deshace_la_corrida_data() {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<bool>("banco_malo");
        QTest::newRow("ingresos linea") << kIngresos << false;
        QTest::newRow("ingresos banco") << kIngresos << true;
        QTest::newRow("egresos linea") << kEgresos << false;
        QTest::newRow("egresos banco") << kEgresos << true;
    }

    // The chart is asked for the accounts of a run's lines all at once (more of them than one read
    // takes): an account spelt in other capitals is the chart's; one missing refuses its movement.
    void cuentas_de_muchas_lineas() {
        QFETCH(QString, modulo);
        QFETCH(bool, falta);
        const bool ingreso = modulo == kIngresos;
        const char* tabla = ingreso ? "ren_cxc" : "ren_cxp";
        sql(QStringLiteral("DELETE FROM plan_cuentas WHERE codigo LIKE 'GX%'"));
        for (int k = 1; k <= 120; ++k)
            sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                               "depreciable) VALUES (?, 'Gasto', -1, 0, -1, 0, 0, 0, 0)"),
                {QStringLiteral("GX%1").arg(k, 3, 10, QLatin1Char('0'))});
        for (int i = 1; i <= 2; ++i) {
            Movimiento m{i, QDate(2024, 7, i)};
            ingreso ? recibo(m) : pago(m);
            for (int k = 1; k <= 60; ++k) {
                const int n = (i - 1) * 60 + k;
                QString cuenta = QStringLiteral("GX%1").arg(n, 3, 10, QLatin1Char('0'));
                if (n == 70) cuenta = cuenta.toLower();
                if (n == 115 && falta) cuenta = QStringLiteral("GY115");
                renglon(tabla, i, {}, {}, qPrintable(cuenta), ingreso ? 1 : -1);
            }
        }
        const std::vector<FilaPendiente> filas = listar(modulo, 7);
        QCOMPARE(filas.size(), std::size_t(2));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), modulo, filas, PeriodoContable{7, 2024, false});
        if (falta) {
            QCOMPARE(r.fallos.size(), std::size_t(1));
            QVERIFY2(r.fallos[0].mensaje.startsWith(QStringLiteral("Falta la cuenta contable en el comprobante 2\n")), qPrintable(r.fallos[0].mensaje));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        } else {
            QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
            QCOMPARE(r.numeros.size(), 2);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 122);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_cc_asi = 'gx070'")), 1);
        }
        sql(QStringLiteral("DELETE FROM plan_cuentas WHERE codigo LIKE 'GX%'"));
    }
    void cuentas_de_muchas_lineas_data() {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<bool>("falta");
        QTest::newRow("ingresos") << kIngresos << false;
        QTest::newRow("ingresos falta") << kIngresos << true;
        QTest::newRow("egresos") << kEgresos << false;
        QTest::newRow("egresos falta") << kEgresos << true;
    }

    void formulario_filtra_por_banco_y_procesa() {
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.004', 'V', '000000000', 0, -1, -1, -1)"));
        pago({1, QDate(2024, 6, 3), "B1"});
        renglon("ren_cxp", 1, {}, {}, "5101", 25);
        pago({2, QDate(2024, 6, 4), "B2"});
        renglon("ren_cxp", 2, {}, {}, "5101", 30);
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(5);
        QCOMPARE(f.cmbModulo->currentText(), kEgresos);
        QVERIFY(f.cmbCB->count() >= 4);  // an empty entry and the accounts
        QCOMPARE(f.cmbCB->itemText(0), QString());
        f.cmbMov->setCurrentIndex(6);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.cmbCB->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B2")));
        QCOMPARE(f.cmbidcb->currentText(), QStringLiteral("B2"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("2002"));
        // The bank code shows in its own column.
        QVERIFY(!f.Lista->isColumnHidden(6));
        QCOMPARE(f.Lista->columnWidth(6), 3000 / 15);
        QCOMPARE(f.Lista->topLevelItem(0)->text(6), QStringLiteral("B2"));
        // The double-click opens the payment in the bank voucher form, under the form's own
        // caption for a payment of the account.
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] { return new FrmIngEgr; });
        long abierto = 0;
        QString titulo;
        guion().responder_modal(
            [&](QDialog& d) {
                abierto = contexto_menu().banco_movimiento;
                titulo = d.windowTitle();
                return int(QDialog::Rejected);
            },
            "FrmIngEgr");
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 0);
        QCOMPARE(abierto, 2L);
        QCOMPARE(titulo, QStringLiteral("Egreso de cuenta B2"));
        QCOMPARE(traspaso().banco_cuenta, QStringLiteral("B2"));
        QCOMPARE(traspaso().banco_desde_asiento, short(0));
        QCOMPARE(traspaso().busqueda_tipo, 2);
        f.cmbCB->setCurrentIndex(0);
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        f.Lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!texto(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 2")).isEmpty());
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }
};

MORVEL_TEST_DB(PruebaContabilizacionBancos)
#include "prueba_contabilizacion_bancos.moc"
