// Bank accounts and reconciliation: the account record, the banks and payees lists and their
// imports, opening balances, the ledger query, reconciliation by hand and from statement files,
// annulment and deletion from the ledger, and the ledger form reconciling ticked rows.

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/contexto_menu.h"
#include "core/permisos.h"
#include "core/db/unidad_trabajo.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "finance/comprobantes_banco.h"
#include "finance/cuentas_banco.h"
#include "finance/estado_cuenta_banco.h"
#include "finance/frm_bancos.h"
#include "finance/cheque.h"
#include "finance/frm_cheque.h"
#include "finance/frm_ctas_bancarias.h"
#include "finance/frm_saldo_ini.h"
#include "finance/frm_mov_bancos.h"
#include "finance/rep_conciliacion.h"
#include "core/hoja/hoja.h"
#include "finance/registro_bancos.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/vistas_prueba.h"
#include "tests/sales/datos_ventas.h"

#include <QCheckBox>
#include <QDir>
#include <QPdfWriter>
#include <tuple>
#include <functional>
#include <QHeaderView>
#include <QTest>
#include <utility>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QKeyEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 10);
const QString kCuenta = QStringLiteral("01340001112223334445");

QString escribir(const QTemporaryDir& dir, const QString& nombre, const QStringList& lineas)
{
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(lineas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return ruta;
}

// A movement of one line on the account.
int movimiento(ClaseMovimiento clase, const QString& numero, double monto, const QDate& fecha,
               const QVariant& conciliado = {}, const QString& cuenta = kCuenta)
{
    MovimientoDinero m;
    m.clase = clase;
    m.encabezado = {{QStringLiteral("banco"), cuenta},        {QStringLiteral("fecha"), fecha},
                    {QStringLiteral("tipo_mov"), QStringLiteral("DP")}, {QStringLiteral("nro_mov"), numero},
                    {QStringLiteral("concepto"), QStringLiteral("mov ") + numero},
                    {QStringLiteral("beneficiario"), QStringLiteral("Cliente")},
                    {QStringLiteral("f_conciliacion"), conciliado}};
    m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("linea")}, {QStringLiteral("monto"), monto}}};
    int id = 0;
    unidad_de_trabajo(conexion(), [&] { id = escribir_movimiento_dinero(conexion(), m); });
    return id;
}

LineaEstadoCuenta linea_estado(const QString& fecha, const QString& ref, double monto)
{
    LineaEstadoCuenta l;
    l.fecha = fecha;
    l.referencia = ref;
    l.descripcion = QStringLiteral("DEP");
    l.monto = monto;
    return l;
}

int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

// The account's ledger loaded up to the test day, and the row of a movement in it (-1: none).
std::unique_ptr<FrmMovBancos> libro_al_dia()
{
    traspaso().banco_cuenta = kCuenta;
    auto f = std::make_unique<FrmMovBancos>();
    f->DTPHasta->setDate(kDia);
    f->VerReporte();
    return f;
}
int fila_del_libro(const FrmMovBancos& f, int id)
{
    for (int r = 0; r < f.fpLista->rowCount(); ++r)
        if (f.fpLista->item(r, FrmMovBancos::CId)->text().toInt() == id)
            return r;
    return -1;
}

// The session's user gets every right on the bank accounts' menu code, the entry opened last.
void dar_derechos_bancos()
{
    sesion().usuario_tipo_codigo = QStringLiteral("V;T40");
    sql(QStringLiteral("DELETE FROM permisologia WHERE tipo = 'V' AND codigo = 'T40'"));
    sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                       "VALUES ('02.001', 'V', 'T40', 0, -1, -1, -1)"));
    menu_codigo_actual() = QStringLiteral("02.001");
}

}  // namespace

class PruebaCuentasBanco : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_bancos();
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, cc_banco) VALUES "
                           "(?, 'Banco Uno', 0, 2, '1.1.02.01'), ('0102999', 'Banco Tres', 0, 2, '')"),
            {kCuenta});
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'PROVEEDOR UNO')"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        sesion().usuario_nombre = QStringLiteral("tesorero");
        traspaso() = Traspaso{};
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("cuentas_bancarias_edo_cta"), QStringLiteral("trab_auditoria")});
    }
    void cleanup() { guion().verificar(); }

    void cuenta_se_registra_modifica_y_no_se_elimina_con_movimientos()
    {
        Conexion& c = conexion();
        CuentaBancaria cta;
        cta.codigo = QStringLiteral("0105NUEVA");
        cta.descripcion = QStringLiteral("Nueva ");
        cta.id_banco = 2;
        cta.caja = true;
        cta.porc_tc = 1.5;
        QCOMPARE(validar_cuenta_bancaria(cta, QStringLiteral("  ")), QStringLiteral("Debe colocar una entidad bancaria para continuar"));
        CuentaBancaria vacia = cta;
        vacia.codigo = QStringLiteral("   ");
        QCOMPARE(validar_cuenta_bancaria(vacia, QStringLiteral("B")), QStringLiteral("Debe colocar un código para continuar"));
        QCOMPARE(guardar_cuenta_bancaria(c, cta), QStringLiteral("Registró"));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = '0105NUEVA'")), QStringLiteral("Nueva "));
        QCOMPARE(contar(QStringLiteral("SELECT caja FROM cuentas_bancarias WHERE codigo = '0105NUEVA'")), -1);
        cta.descripcion = QStringLiteral("Cambiada");
        cta.caja = false;
        QCOMPARE(guardar_cuenta_bancaria(c, cta), QStringLiteral("Modificó"));
        const auto leida = leer_cuenta_bancaria(c, QStringLiteral("0105NUEVA"));
        QVERIFY(leida);
        QCOMPARE(leida->descripcion, QStringLiteral("Cambiada"));
        QVERIFY(!leida->caja);
        QCOMPARE_MONTO(leida->porc_tc, 1.5);

        // a failing update (a bank that does not exist) is reported and inserts nothing
        cta.id_banco = 999;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_cuenta_bancaria(c, cta));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = '0105NUEVA'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT id_banco FROM cuentas_bancarias WHERE codigo = '0105NUEVA'")), 2);

        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("1"), 10, kDia, {}, QStringLiteral("0105NUEVA"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_cuenta_bancaria(c, QStringLiteral("0105NUEVA")));
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        eliminar_cuenta_bancaria(c, QStringLiteral("0105NUEVA"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = '0105NUEVA'")), 0);
    }

    void saldos_de_la_lista_por_cada_base()
    {
        Conexion& c = conexion();
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("1"), 1000, kDia.addDays(-5), kDia.addDays(-1));
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("2"), 300, kDia.addDays(-3));
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("3"), 50, kDia.addDays(2));  // after the date
        const int dif = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("4"), 100, kDia);
        sql(QStringLiteral("UPDATE enc_cxc SET diferido = -1 WHERE id_mov = ?"), {dif});
        auto de = [&](int base) {
            for (const SaldoCuentaBancaria& s : saldos_cuentas_bancarias(c, kDia, base, 1, 0))
                if (s.codigo == kCuenta)
                    return s;
            return SaldoCuentaBancaria{};
        };
        QCOMPARE_MONTO(de(0).saldo, 0);
        const SaldoCuentaBancaria ie = de(3);
        QCOMPARE_MONTO(ie.saldo, 800);
        QCOMPARE_MONTO(ie.ingreso_diferido, 100);
        QCOMPARE_MONTO(ie.egreso_diferido, 0);
        // no journal: by reconciliations the pending income (100) less the pending expense (300)
        QCOMPARE_MONTO(de(1).saldo, -200);
        QCOMPARE_MONTO(de(2).saldo, 0);
        // cash boxes only: the bank account is not listed
        for (const SaldoCuentaBancaria& s : saldos_cuentas_bancarias(c, kDia, 3, 2, 0))
            QVERIFY(s.caja);
    }

    void bancos_y_beneficiarios_se_importan_todo_o_nada()
    {
        Conexion& c = conexion();
        guardar_fila_bancaria(c, ListaBancaria::Beneficiarios, 0, QStringLiteral("Alcaldía"));
        const auto antes = leer_lista_bancaria(c, ListaBancaria::Beneficiarios);
        QVERIFY(!antes.empty());
        const QString bueno = escribir(dir_, QStringLiteral("b.txt"), {QStringLiteral("Código;Descripción"), QStringLiteral("2;Banco Renombrado"),
                                                                       QStringLiteral("15;Banco Quince")});
        ResultadoImportacionBanco r = importar_lista_bancaria(c, ListaBancaria::Bancos, bueno, true, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM bancos WHERE id_banco = 2")), QStringLiteral("Banco Renombrado"));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM bancos WHERE id_banco = 15")), QStringLiteral("Banco Quince"));
        // any whole number is a bank's number but 0, which the server's counter would replace
        const QString negativo = escribir(dir_, QStringLiteral("b2.txt"), {QStringLiteral("-3;Banco Negativo")});
        r = importar_lista_bancaria(c, ListaBancaria::Bancos, negativo, false, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM bancos WHERE id_banco = -3")), QStringLiteral("Banco Negativo"));
        sql(QStringLiteral("DELETE FROM bancos WHERE id_banco = -3"));
        const QString cero = escribir(dir_, QStringLiteral("b3.txt"), {QStringLiteral("0;Banco Cero")});
        r = importar_lista_bancaria(c, ListaBancaria::Bancos, cero, false, false);
        QCOMPARE(r.error, QStringLiteral("Línea 1: El campo Código no puede ser 0"));
        // payees emptied first, then a bad last line: everything stays as it was
        const QString malo = escribir(dir_, QStringLiteral("p.txt"), {QStringLiteral("40;Nuevo"), QStringLiteral("x;Malo")});
        r = importar_lista_bancaria(c, ListaBancaria::Beneficiarios, malo, false, true);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("Línea 2")), qPrintable(r.error));
        QCOMPARE(int(leer_lista_bancaria(c, ListaBancaria::Beneficiarios).size()), int(antes.size()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM beneficiarios WHERE benef_id = 40")), 0);
        // a bank that accounts use is not deleted
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_fila_bancaria(c, ListaBancaria::Bancos, 2));
    }

    void cuentas_se_importan_solo_sin_movimientos_y_enteras()
    {
        Conexion& c = conexion();
        const QString archivo = escribir(dir_, QStringLiteral("c.txt"),
                                         {QStringLiteral("01050001;Cuenta Uno;2;0;1.1.02.05"), QStringLiteral("CAJA_X;Caja X;1;-1;1.1.01")});
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("1"), 10, kDia);
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias"));
        ResultadoImportacionBanco r = importar_cuentas_bancarias(c, archivo, false);
        QVERIFY(!r.ok);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias")), antes);
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc")});
        // a bad last line (bank id not a number) leaves the accounts as they were
        const QString malo = escribir(dir_, QStringLiteral("c2.txt"), {QStringLiteral("01050001;Cuenta Uno;2;0;1.1.02.05"),
                                                                       QStringLiteral("X;Y;dos;0;1")});
        r = importar_cuentas_bancarias(c, malo, false);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("Línea 2")), qPrintable(r.error));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta}), 1);
        // the accounts are restored for the other tests after a good import
        const QString todo = escribir(dir_, QStringLiteral("c3.txt"),
                                      {kCuenta + QStringLiteral(";Banco Uno;2;0;1.1.02.01"), QStringLiteral("0102999;Banco Tres;2;0;"),
                                       QStringLiteral("CAJA_X;Caja X;1;-1;1.1.01"), QStringLiteral(";Sin Código;1;0;")});
        r = importar_cuentas_bancarias(c, todo, false);
        QVERIFY2(r.ok, qPrintable(r.error));
        // the fields are taken as they stand: an empty first field is an account code too
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias")), 4);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = ''")), QStringLiteral("Sin Código"));
        sql(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = ''"));
        QCOMPARE(contar(QStringLiteral("SELECT caja FROM cuentas_bancarias WHERE codigo = 'CAJA_X'")), -1);
    }

    void saldos_iniciales_a_mano_y_desde_archivo()
    {
        Conexion& c = conexion();
        LineaSaldoInicial ing;
        ing.forma = QStringLiteral("DP");
        ing.numero = QStringLiteral("77");
        ing.fecha = kDia;
        ing.clasificacion = 0;
        ing.codigo = QStringLiteral("V 12345");
        ing.nombre = QStringLiteral("Cliente Uno");
        ing.monto = 1500;
        ing.concepto = QStringLiteral("apertura");
        ing.ingreso = true;
        LineaSaldoInicial egr = ing;
        egr.ingreso = false;
        egr.monto = 40;
        const std::vector<int> ids = guardar_saldos_iniciales(c, kCuenta, {ing, ing, egr});
        QCOMPARE(int(ids.size()), 3);
        QCOMPARE(ids[1], ids[0] + 1);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = ?"), {ids[0]}), QStringLiteral("*Saldo Inicial*"));
        QCOMPARE(texto(QStringLiteral("SELECT tipo FROM enc_cxc WHERE id_mov = ?"), {ids[0]}), QStringLiteral("V"));
        QCOMPARE(texto(QStringLiteral("SELECT codcli FROM enc_cxc WHERE id_mov = ?"), {ids[0]}), QStringLiteral("12345"));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxc WHERE id_mov = ?"), {ids[0]}), QStringLiteral("APERTURA"));
        QVERIFY(!valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {ids[0]}).isNull());
        QVERIFY(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxp WHERE id_mov = ?"), {ids[2]}).isNull());
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ?"), {ids[2]}), 40);

        QCOMPARE(numero_saldo_inicial(QDate(2024, 1, 5)), QStringLiteral("0501245"));
        QCOMPARE(numero_saldo_inicial(QDate(2023, 12, 31)), QStringLiteral("311223365"));

        const QString archivo = escribir(dir_, QStringLiteral("s.txt"),
                                         {QStringLiteral("Tipo;Rif;Nombre;Valor;Fecha"), QStringLiteral("V;555;D'Angelo;100,00;05/01/2024"),
                                          QStringLiteral("V;555;D'Angelo;-40;05/01/2024")});
        ResultadoImportacionBanco r = importar_saldos_iniciales(c, kCuenta, archivo, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxc WHERE codcli = '555'")), QString::fromUtf8("D´Angelo"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxp WHERE codcli = '555'")), QStringLiteral("0501245"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT r.monto FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov WHERE "
                                             "e.codcli = '555'")),
                       40);
        // a third line with four fields: nothing of the file is written
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc"));
        const QString malo = escribir(dir_, QStringLiteral("s2.txt"), {QStringLiteral("V;1;A;5;05/01/2024"), QStringLiteral("V;2;B;6;05/01/2024"),
                                                                       QStringLiteral("V;3;C;7")});
        r = importar_saldos_iniciales(c, kCuenta, malo, false);
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("Línea 3")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), antes);

        // an opening balance is deleted as such; an ordinary movement is not
        const int otro = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("9"), 5, kDia);
        QVERIFY(!eliminar_saldo_inicial(c, ClaseMovimiento::Ingreso, otro));
        QVERIFY(eliminar_saldo_inicial(c, ClaseMovimiento::Egreso, ids[2]));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {ids[2]}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {ids[2]}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {otro}), 1);
    }

    void libro_filtra_y_concilia_con_totales()
    {
        Conexion& c = conexion();
        const int a = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("10"), 500, kDia.addDays(-2));
        const int b = movimiento(ClaseMovimiento::Egreso, QStringLiteral("11"), 100, kDia.addDays(-1));
        const int anulado = movimiento(ClaseMovimiento::Egreso, QStringLiteral("12"), 0, kDia.addDays(-1));
        sql(QStringLiteral("UPDATE enc_cxp SET status = 'ANULADO' WHERE id_mov = ?"), {anulado});
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("13"), 70, kDia.addDays(5));  // after Hasta
        FiltroLibroBanco f;
        f.hasta = kDia;
        auto filas = movimientos_libro_banco(c, kCuenta, f);
        QCOMPARE(int(filas.size()), 2);
        QCOMPARE(filas[0].id_mov, b);  // newest first
        QCOMPARE_MONTO(filas[0].monto, -100);
        QCOMPARE(filas[1].descripcion, QStringLiteral("CLIENTE / MOV 10"));
        f.incluir_cero = true;
        filas = movimientos_libro_banco(c, kCuenta, f);
        QCOMPARE(int(filas.size()), 3);
        bool visto = false;
        for (const auto& m : filas)
            visto |= m.id_mov == anulado && m.descripcion == QStringLiteral("**** ANULADO ****");
        QVERIFY(visto);

        // reconcile both; a second run leaves the first date
        const int n = conciliar_movimientos(c, kCuenta, {{ClaseMovimiento::Ingreso, a, QStringLiteral("A")}, {ClaseMovimiento::Egreso, b, QStringLiteral("B")}}, kDia);
        QCOMPARE(n, 2);
        QCOMPARE(conciliar_movimientos(c, kCuenta, {{ClaseMovimiento::Ingreso, a, {}}}, kDia.addDays(3)), 0);
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {a}).toDate(), kDia);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Concilió el movimiento%'")), 2);
        f.incluir_cero = false;
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 0);  // pending only
        f.solo_conciliados_mes = true;
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 2);
        // the printout's reading adds the pending movements
        f.mes_impresion = true;
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 2);
        f.hasta = kDia.addDays(10);
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 3);  // the later income, pending
        f.mes_impresion = false;
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 2);
        f.hasta = kDia;
        // payee filter: client "V 1" matches nobody, supplier code of the movements neither
        f.ver_todos_conciliados = true;
        f.codigo_benef = QStringLiteral("V 1");
        QCOMPARE(int(movimientos_libro_banco(c, kCuenta, f).size()), 0);
        f.codigo_benef.clear();
        f.ver_todos_conciliados = false;
        f.solo_conciliados_mes = false;

        // the totals: statement balance stored for the day, replaced on a second save
        guardar_saldo_estado_cuenta(c, kCuenta, kDia, 350);
        guardar_saldo_estado_cuenta(c, kCuenta, kDia, 400);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias_edo_cta")), 1);
        TotalesConciliacion t = totales_conciliacion(kCuenta, kDia);
        QCOMPARE_MONTO(t.estado_cuenta, 400);
        QCOMPARE_MONTO(t.ingresos_sin_conciliar, 0);
        QCOMPARE_MONTO(t.total_conciliado, 470 - 70);  // the later income is pending
        // unreconciling the expense brings it back as outstanding
        QCOMPARE(desconciliar_movimientos(c, kCuenta, {{ClaseMovimiento::Egreso, b, {}}}), 1);
        t = totales_conciliacion(kCuenta, kDia);
        QCOMPARE_MONTO(t.egresos_sin_conciliar, -100);
        QCOMPARE_MONTO(t.saldo_real, 100);
        QCOMPARE_MONTO(t.diferencia, 100 - 400);
    }

    void formatos_de_estado_de_cuenta()
    {
        struct Caso {
            QString cuenta;
            QString linea;
            QString error;  // the start of the refusal; empty when the line reads
            int lineas;
            QString fecha, ref;
            double monto;
            QString descripcion = {};
        };
        const QString ninguno;
        const QList<Caso> casos{
            {kCuenta, QStringLiteral("\"15/03/2024\";\"078\";\"DEPOSITO\";\"150,00\""), ninguno, 1, QStringLiteral("15/03/2024"), QStringLiteral("78"), 150, QStringLiteral("DEPOSITO")},
            // every double quote goes, and a quoted ";" splits the field too
            {kCuenta, QStringLiteral("15/03/2024;9;PAGO \"ABC\" 5\";10"), ninguno, 1, QStringLiteral("15/03/2024"), QStringLiteral("9"), 10, QStringLiteral("PAGO ABC 5")},
            {kCuenta, QStringLiteral("15/03/2024;9;\"PAGO;10\";7"), ninguno, 1, QStringLiteral("15/03/2024"), QStringLiteral("9"), 10, QStringLiteral("PAGO")},
            {QStringLiteral("0105X"), QStringLiteral("15/03/2024;1.234;CHEQUE;-1.250,50"), ninguno, 1, QStringLiteral("15/03/2024"), QStringLiteral("1234"), -1250.5},
            // the date is not tested while reading: a heading stops at its reference, a text that
            // is no date is kept as written
            {kCuenta, QStringLiteral("Fecha;Referencia;Descripcion;Monto"), QStringLiteral("Línea 1: El campo Nro Movimiento"), 0, {}, {}, 0},
            {kCuenta, QStringLiteral("31/02/2024;1;A;5"), ninguno, 1, QStringLiteral("31/02/2024"), QStringLiteral("1"), 5},
            {kCuenta, QStringLiteral("15/03/2024;1;A;nan"), QStringLiteral("Línea 1: El campo Total no es un número"), 0, {}, {}, 0},
            {kCuenta, QStringLiteral("15/03/2024;1;A;5,00x"), QStringLiteral("Línea 1: El campo Total no es un número"), 0, {}, {}, 0},
            // a blank line lacks the fields of either layout
            {kCuenta, QString(), QStringLiteral("Línea 1: línea vacía"), 0, {}, {}, 0},
            {QStringLiteral("0102999"), QStringLiteral(" "), QStringLiteral("Línea 1: línea vacía"), 0, {}, {}, 0},
            {QStringLiteral("0102999"), QStringLiteral("X;31012024;0045;PAGO;150;0"), ninguno, 1, QStringLiteral("31/01/2024"), QStringLiteral("45"), -1.5},
            {QStringLiteral("0102999"), QStringLiteral("X;31012024;7;ABONO;0;2550"), ninguno, 1, QStringLiteral("31/01/2024"), QStringLiteral("7"), 25.5},
            {QStringLiteral("0102999"), QStringLiteral("X;31012024;7;NADA;0;0"), ninguno, 0, {}, {}, 0},
            {QStringLiteral("0102999"), QStringLiteral("Cta;Fecha;Ref;Desc;Debe;Haber"), ninguno, 0, {}, {}, 0},
            {QStringLiteral("0102999"), QStringLiteral("X;31012024;7;CORTA;1"), QStringLiteral("Línea 1: tiene 5 campos"), 0, {}, {}, 0},
            {QStringLiteral("0102999"), QStringLiteral("X;310120;7;MALA;1;0"), QStringLiteral("Línea 1: El campo Fecha"), 0, {}, {}, 0},
            // the date is built from day, month and year: 30 February runs on into March
            {QStringLiteral("0102999"), QStringLiteral("X;30022024;7;LARGA;1;0"), ninguno, 1, QStringLiteral("01/03/2024"), QStringLiteral("7"), -0.01},
            {QStringLiteral("0102999"), QStringLiteral("X;3a022024;7;MALA;1;0"), QStringLiteral("Línea 1: El campo Fecha"), 0, {}, {}, 0},
            {QStringLiteral("0108000"), QStringLiteral("15/03/2024;1;X;5"), ninguno, 0, {}, {}, 0},
        };
        for (const Caso& k : casos) {
            const LecturaEstadoCuenta r = leer_lineas_estado_cuenta(QStringList{k.linea}, k.cuenta);
            QVERIFY2(r.correcto == k.error.isEmpty(), qPrintable(k.linea));
            QVERIFY2(r.error.startsWith(k.error), qPrintable(k.linea + QStringLiteral(" -> ") + r.error));
            QCOMPARE(int(r.lineas.size()), k.lineas);
            if (k.lineas == 1) {
                QCOMPARE(r.lineas[0].fecha, k.fecha);
                QCOMPARE(r.lineas[0].referencia, k.ref);
                QCOMPARE_MONTO(r.lineas[0].monto, k.monto);
                if (!k.descripcion.isEmpty())
                    QCOMPARE(r.lineas[0].descripcion, k.descripcion);
            }
        }
        // the bad line is named and the whole file is refused, a blank last line too
        const LecturaEstadoCuenta r = leer_lineas_estado_cuenta({QStringLiteral("15/03/2024;1;A;5"), QStringLiteral("15/03/2024;x;B;5")}, kCuenta);
        QVERIFY(!r.correcto);
        QVERIFY(r.error.startsWith(QStringLiteral("Línea 2: El campo Nro Movimiento")));
        QCOMPARE(int(r.lineas.size()), 0);
        const LecturaEstadoCuenta blanca = leer_lineas_estado_cuenta({QStringLiteral("15/03/2024;1;A;5"), QString()}, kCuenta);
        QCOMPARE(blanca.error, QStringLiteral("Línea 2: línea vacía"));
        QCOMPARE(int(blanca.lineas.size()), 0);
        // a file without lines gives none, with no message, in every layout
        for (const QString& cuenta : {kCuenta, QStringLiteral("0102999")}) {
            const LecturaEstadoCuenta vacio = leer_lineas_estado_cuenta({}, cuenta);
            QVERIFY2(vacio.correcto && vacio.error.isEmpty() && vacio.lineas.empty(), qPrintable(cuenta));
        }
    }

    void coincidencias_del_estado_de_cuenta()
    {
        Conexion& c = conexion();
        const QString d = kDia.toString(QStringLiteral("dd/MM/yyyy"));
        const int por_numero = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("123456789"), 100, kDia);
        const int antes = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("555"), 200, kDia.addDays(-3));
        const int ya = movimiento(ClaseMovimiento::Egreso, QStringLiteral("900"), 50, kDia, kDia.addDays(-1));
        const int monto1 = movimiento(ClaseMovimiento::Egreso, QStringLiteral("A1"), 99.99, kDia);
        const int monto2 = movimiento(ClaseMovimiento::Egreso, QStringLiteral("A2"), 100.01, kDia);
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("A3"), 100.02, kDia);
        std::vector<LineaEstadoCuenta> l{
            linea_estado(d, QStringLiteral("999123456789"), 100),   // last nine digits
            linea_estado(d, QStringLiteral("999123456789"), 100),   // the same reference again
            linea_estado(QStringLiteral("01/01/2026"), QStringLiteral("555"), 200),  // another date: pass 2
            linea_estado(d, QStringLiteral("900"), -50),            // reconciled before: removed
            linea_estado(d, QStringLiteral("77"), -100),            // by amount only
            linea_estado(d, QStringLiteral("78"), -100),
        };
        buscar_coincidencias(c, kCuenta, kDia, l);
        QCOMPARE(int(l.size()), 5);
        // passes 1 and 2 do not look at the numbers taken: both lines of the pair get the movement
        for (int i : {0, 1}) {
            QVERIFY(l[size_t(i)].marcada);
            QCOMPARE(l[size_t(i)].id_mov, por_numero);
        }
        QVERIFY(l[2].marcada);
        QCOMPARE(l[2].id_mov, antes);
        // proposals by amount, unticked, each a different movement (the last line gets the first)
        QVERIFY(!l[3].marcada && !l[4].marcada);
        QCOMPARE(l[4].id_mov, monto1);
        QCOMPARE(l[3].id_mov, monto2);
        Q_UNUSED(ya);
        // the amount check, with taken lists of its own, ticks them from the first line down
        verificar_montos(c, kCuenta, kDia, l);
        QVERIFY(l[3].marcada && l[4].marcada);
        QCOMPARE(l[3].id_mov, monto1);
        QCOMPARE(l[4].id_mov, monto2);

        const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_modulo = 'Bancos'");
        const int auditadas = contar(auditoria);
        // the movement of the pair is dated once
        const int n = conciliar_lineas_estado(c, kCuenta, l, kDia);
        QCOMPARE(n, 4);
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {antes}).toDate(), kDia);
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {por_numero}).toDate(), kDia);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE f_conciliacion IS NOT NULL")), 3);
        // one audit row per ticked line
        QCOMPARE(contar(auditoria) - auditadas, 5);
        // a movement ticked on two lines, and movements reconciled already: nothing stamped again,
        // every ticked line audited
        l.push_back(l[1]);
        QCOMPARE(conciliar_lineas_estado(c, kCuenta, l, kDia.addDays(1)), 0);
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {antes}).toDate(), kDia);
        QCOMPARE(contar(auditoria) - auditadas, 11);
        LineaEstadoCuenta doble = linea_estado(d, QStringLiteral("880"), -10);
        doble.marcada = true;
        doble.id_mov = movimiento(ClaseMovimiento::Egreso, QStringLiteral("880"), 10, kDia);
        QCOMPARE(conciliar_lineas_estado(c, kCuenta, {doble, doble}, kDia), 1);
    }

    // The taken lists hold movement numbers: the amount-only searches pass over every movement
    // whose number a line got, another movement of that number too; the amount check starts
    // with empty lists of its own, and a line it finds nothing for keeps its proposal.
    void tomados_por_numero_del_movimiento()
    {
        Conexion& c = conexion();
        const QString d = kDia.toString(QStringLiteral("dd/MM/yyyy"));
        const int e1 = movimiento(ClaseMovimiento::Egreso, QStringLiteral("500"), 80, kDia);
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("500"), 80, kDia);
        const int p1 = movimiento(ClaseMovimiento::Egreso, QStringLiteral("P1"), 70, kDia);
        std::vector<LineaEstadoCuenta> l{
            linea_estado(d, QStringLiteral("500"), -80), linea_estado(d, QStringLiteral("60"), -80),
            linea_estado(d, QStringLiteral("61"), -70), linea_estado(d, QStringLiteral("62"), -70),
        };
        buscar_coincidencias(c, kCuenta, kDia, l);
        QVERIFY(l[0].marcada);
        QCOMPARE(l[0].id_mov, e1);
        // both movements numbered "500" are passed over
        QCOMPARE(l[1].id_mov, 0);
        // the last line gets the proposal, the one above finds its number taken
        QCOMPARE(l[3].id_mov, p1);
        QCOMPARE(l[2].id_mov, 0);
        verificar_montos(c, kCuenta, kDia, l);
        // the check's own lists: the first "500" again, and the proposal from the first line down
        QVERIFY(l[1].marcada);
        QCOMPARE(l[1].id_mov, e1);
        QVERIFY(l[2].marcada);
        QCOMPARE(l[2].id_mov, p1);
        QVERIFY(!l[3].marcada);
        QCOMPARE(l[3].id_mov, p1);
    }

    void anular_y_eliminar_reabren_y_respetan_contabilizados()
    {
        Conexion& c = conexion();
        vaciar({QStringLiteral("enccompra")});
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, status, fecha_emision, total) VALUES ('FC', '1', 'P1', 'PAGADO', ?, 100), "
                           "('FC', '2', 'P1', 'PAGADO', ?, 50)"),
            {kDia, kDia});
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Egreso;
        m.encabezado = {{QStringLiteral("banco"), kCuenta}, {QStringLiteral("fecha"), kDia}, {QStringLiteral("tipo_mov"), QStringLiteral("CH")},
                        {QStringLiteral("nro_mov"), QStringLiteral("5")}, {QStringLiteral("codprov"), QStringLiteral("P1")}};
        m.lineas = {{{QStringLiteral("monto"), 100.0}, {QStringLiteral("tipo_doc"), QStringLiteral("FC")}, {QStringLiteral("numero"), QStringLiteral("1")}, {QStringLiteral("codprov"), QStringLiteral("P1")}},
                    {{QStringLiteral("monto"), 50.0}, {QStringLiteral("tipo_doc"), QStringLiteral("FC")}, {QStringLiteral("numero"), QStringLiteral("2")}, {QStringLiteral("codprov"), QStringLiteral("P1")}}};
        int id = 0;
        unidad_de_trabajo(c, [&] { id = escribir_movimiento_dinero(c, m); });
        deshacer_movimiento_banco(c, ClaseMovimiento::Egreso, id, true, false);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE status = 'PENDIENTE'")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {id}), 0);

        // a posted movement is refused for both actions
        const int posted = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("6"), 20, kDia);
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = '20260310-0001' WHERE id_mov = ?"), {posted});
        dar_derechos_bancos();
        QCOMPARE(validar_deshacer_movimiento(ClaseMovimiento::Ingreso, posted, kDia, true),
                 QStringLiteral("No se puede eliminar un movimiento ya contabilizado"));
        const QString rechazo = validar_deshacer_movimiento(ClaseMovimiento::Ingreso, posted, kDia, false);
        QVERIFY2(rechazo.contains(QStringLiteral("contabilizado")), qPrintable(rechazo));
    }

    // Annulling from the ledger: refused in the closed month of the Hasta date even for a
    // movement of an open month; a reconciled movement asks first, then a posted one is refused.
    void libro_anula_tras_cierre_conciliacion_y_asiento()
    {
        dar_derechos_bancos();
        const QString mis_cierres = QStringLiteral("DELETE FROM cierre_adm WHERE ca_fecha IN (?, ?)");
        const QVariantList fechas{QDate(2026, 2, 28), QDate(2026, 3, 31)};
        sql(mis_cierres, fechas);
        sql(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, 0, -1), (?, -1, -1)"), fechas);
        const int id = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("70"), 40, kDia, kDia);
        traspaso().banco_cuenta = kCuenta;
        auto f = std::make_unique<FrmMovBancos>();
        f->DTPHasta->setDate(QDate(2026, 2, 20));
        guion().esperar_mensaje(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha"));
        f->mn_anular_Click(id, QStringLiteral("ingreso"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("PENDIENTE"));
        // in an open month: the reconciled movement asks, then the posted one is refused
        f->DTPHasta->setDate(kDia);
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = '20260310-0009' WHERE id_mov = ?"), {id});
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Movimiento esta conciliado desea continuar?"))
            .esperar_mensaje(QStringLiteral("No se puede anular un movimiento ya contabilizado"));
        f->mn_anular_Click(id, QStringLiteral("ingreso"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("PENDIENTE"));
        // not posted: annulled, keeping its reconciliation date
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = NULL WHERE id_mov = ?"), {id});
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Movimiento esta conciliado desea continuar?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Anular el Registro?"));
        f->mn_anular_Click(id, QStringLiteral("ingreso"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("ANULADO"));
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {id}).toDate(), kDia);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {id}), 0);
        sql(mis_cierres, fechas);
    }

    // The question about the paired movement of a transfer has no title of its own; Yes annuls or
    // deletes the pair with the movement.
    void libro_pregunta_por_el_movimiento_asociado()
    {
        dar_derechos_bancos();
        const QString otra = QStringLiteral("0102999");
        struct Caso {
            bool eliminar;
            ClaseMovimiento clase;
            const char* pregunta;
        } casos[] = {
            {false, ClaseMovimiento::Ingreso, "¿Tiene movimientos de egreso asociados desea Anularlos?"},
            {true, ClaseMovimiento::Egreso, "¿Tiene movimientos de ingreso asociados desea eliminarlos?"},
        };
        for (const Caso& k : casos) {
            const int ingreso = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("61"), 90, kDia);
            const int egreso = movimiento(ClaseMovimiento::Egreso, QStringLiteral("61"), 90, kDia, {}, otra);
            sql(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ?, banco_egr = ? WHERE id_mov = ?"), {egreso, otra, ingreso});
            sql(QStringLiteral("UPDATE enc_cxp SET id_mov_bi = ?, banco_ing = ? WHERE id_mov = ?"), {ingreso, kCuenta, egreso});
            const bool es_ingreso = k.clase == ClaseMovimiento::Ingreso;
            traspaso().banco_cuenta = es_ingreso ? kCuenta : otra;
            auto f = std::make_unique<FrmMovBancos>();
            f->DTPHasta->setDate(kDia);
            guion()
                .responder_pregunta(Respuesta::Si, k.eliminar ? QStringLiteral("¿Desea eliminar el Registro?") : QStringLiteral("¿Desea Anular el Registro?"))
                .responder_pregunta(Respuesta::Si, QString::fromUtf8(k.pregunta));
            const long id = es_ingreso ? ingreso : egreso;
            const QString tipo = es_ingreso ? QStringLiteral("ingreso") : QStringLiteral("egreso");
            if (k.eliminar)
                f->mn_eli_Click(id, tipo);
            else
                f->mn_anular_Click(id, tipo);
            const QList<Caja> cajas = guion().cajas();
            QVERIFY(!cajas.isEmpty());
            QCOMPARE(cajas.last().texto, QString::fromUtf8(k.pregunta));
            QCOMPARE(cajas.last().titulo, QString());
            guion().verificar();
            const QString estado_i = texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {ingreso});
            const QString estado_e = texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {egreso});
            QCOMPARE(estado_i, k.eliminar ? QString() : QStringLiteral("ANULADO"));
            QCOMPARE(estado_e, k.eliminar ? QString() : QStringLiteral("ANULADO"));
        }
    }

    // The ledger's annulment and deletion look at no closing of the movement's own date: a
    // movement of a closed month is annulled while the Hasta date's month is open, and deleted
    // whatever the closings; an annulment is refused only by the closed month of the Hasta date.
    void libro_no_mira_el_cierre_de_la_fecha_del_movimiento_data()
    {
        QTest::addColumn<bool>("eliminar");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("resultado");  // the movement's status afterwards, "" when deleted
        QTest::newRow("anular, hasta abierto") << false << kDia << QStringLiteral("ANULADO");
        QTest::newRow("anular, hasta cerrado") << false << QDate(2026, 2, 20) << QStringLiteral("PENDIENTE");
        QTest::newRow("eliminar, hasta abierto") << true << kDia << QString();
        QTest::newRow("eliminar, hasta cerrado") << true << QDate(2026, 2, 20) << QString();
    }
    void libro_no_mira_el_cierre_de_la_fecha_del_movimiento()
    {
        QFETCH(bool, eliminar);
        QFETCH(QDate, hasta);
        QFETCH(QString, resultado);
        dar_derechos_bancos();
        const QString mis_cierres = QStringLiteral("DELETE FROM cierre_adm WHERE ca_fecha IN (?, ?)");
        const QVariantList fechas{QDate(2026, 2, 28), QDate(2026, 3, 31)};
        sql(mis_cierres, fechas);
        // February closed, March open
        sql(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, 0, -1), (?, -1, -1)"), fechas);
        const int id = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("71"), 40, QDate(2026, 2, 15));
        traspaso().banco_cuenta = kCuenta;
        auto f = std::make_unique<FrmMovBancos>();
        f->DTPHasta->setDate(hasta);
        if (!eliminar && resultado == QLatin1String("PENDIENTE"))
            guion().esperar_mensaje(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha"));
        else
            guion().responder_pregunta(Respuesta::Si, eliminar ? QStringLiteral("¿Desea eliminar el Registro?")
                                                                : QStringLiteral("¿Desea Anular el Registro?"));
        if (eliminar)
            f->mn_eli_Click(id, QStringLiteral("ingreso"));
        else
            f->mn_anular_Click(id, QStringLiteral("ingreso"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), resultado);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {id}), resultado.isEmpty() ? 0 : 1);
        sql(mis_cierres, fechas);
    }

    // The bank forms test the rights of the menu entry opened last, not those of "Cuentas
    // Bancarias": with another entry opened after the ledger, its rights decide.
    void formularios_de_banco_prueban_el_ultimo_menu()
    {
        dar_derechos_bancos();
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('03.001', 'V', 'T40', 0, -1, -1, 0)"));
        const int id = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("72"), 40, kDia);
        traspaso().banco_cuenta = kCuenta;
        auto f = std::make_unique<FrmMovBancos>();
        f->DTPHasta->setDate(kDia);
        menu_codigo_actual() = QStringLiteral("03.001");  // no delete right there
        for (const char* accion : {"mn_anular_Click", "mn_eli_Click", "mn_eli_saldoini_Click"}) {
            guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            QVERIFY(QMetaObject::invokeMethod(f.get(), accion, Q_ARG(long, long(id)), Q_ARG(QString, QStringLiteral("ingreso"))));
            guion().verificar();
        }
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("PENDIENTE"));
        QCOMPARE(menu_codigo_actual(), QStringLiteral("03.001"));
        // the same entry with the delete right lets the annulment through, whatever "02.001" holds
        sql(QStringLiteral("UPDATE permisologia SET eliminar = -1 WHERE men_id = '03.001' AND codigo = 'T40'"));
        sql(QStringLiteral("UPDATE permisologia SET eliminar = 0 WHERE men_id = '02.001' AND codigo = 'T40'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Anular el Registro?"));
        f->mn_anular_Click(id, QStringLiteral("ingreso"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("ANULADO"));
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.001' AND codigo = 'T40'"));
        dar_derechos_bancos();
    }

    // Each ledger row is as tall as its description needs plus 2; the progress text counts the
    // rows of the result.
    void libro_alto_de_filas_y_progreso()
    {
        const int corto = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("73"), 40, kDia);
        const int largo = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("74"), 40, kDia);
        sql(QStringLiteral("UPDATE enc_cxc SET concepto = ? WHERE id_mov = ?"), {QStringLiteral("palabra ").repeated(25).trimmed(), largo});
        auto f = libro_al_dia();
        const auto fila = [&](int id) { return fila_del_libro(*f, id); };
        QVERIFY(fila(corto) >= 0 && fila(largo) >= 0);
        const int alto = f->fpLista->rowHeight(fila(corto));
        f->fpLista->resizeRowToContents(fila(corto));
        QCOMPARE(alto, f->fpLista->rowHeight(fila(corto)) + 2);
        QVERIFY(f->fpLista->rowHeight(fila(largo)) > alto);
        const int n = f->fpLista->rowCount();
        QCOMPARE(f->lblProcesar->text(), QStringLiteral("Espere procesando (%1/%2)").arg(n + 1).arg(n));
        QVERIFY(f->lblProcesar->isHidden());
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov IN (?, ?)"), {corto, largo});
    }

    void reporte_de_conciliacion_detalle_y_resumen()
    {
        Conexion& c = conexion();
        const int antes = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("30"), 1000, kDia.addDays(-20), kDia.addDays(-10));
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("31"), 250, kDia.addDays(-2), kDia);
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("32"), 80, kDia.addDays(-1), kDia);
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("33"), 0, kDia.addDays(-1), kDia);  // not listed
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("34"), 40, kDia.addDays(-1), kDia.addDays(5));  // in transit at D
        const int cheque = movimiento(ClaseMovimiento::Egreso, QStringLiteral("35"), 60, kDia.addDays(-1));
        sql(QStringLiteral("UPDATE enc_cxp SET tipo_mov = 'CH' WHERE id_mov = ?"), {cheque});
        Q_UNUSED(antes);
        QCOMPARE_MONTO(conciliado_anterior(c, kCuenta, kDia), 1000);
        Hoja h;
        const double listado = generar_detalle_conciliacion(h, c, kCuenta, kDia, QStringLiteral("Conciliación al 10/03/2026"), 1000);
        QCOMPARE_MONTO(listado, 170);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Descripción"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("MOV 31"));  // ordered by date
        // a listed row is as tall as its description needs, plus 2
        const double alto = h.alto_fila(7);
        h.set_alto_fila_necesario(7, 0);
        QCOMPARE(alto - h.alto_fila(7), 2.0);
        QCOMPARE_MONTO(h.numero(6, 7), 250);
        QCOMPARE_MONTO(h.numero(7, 8), -80);
        QCOMPARE_MONTO(h.numero(6, 8), 0);
        QCOMPARE(h.texto(5, 9), QStringLiteral("Total:"));
        QCOMPARE_MONTO(h.numero(6, 9), 250);
        QCOMPARE_MONTO(h.numero(7, 9), -80);
        QCOMPARE(h.texto(5, 13), QStringLiteral("Total Conciliado al: 10/03/2026"));
        QCOMPARE_MONTO(h.numero(8, 13), 1170);
        // after the ledger printout's hand-off the listing takes that selection: here every
        // movement up to the day, the pending cheque and the earlier reconciled one included
        const auto conceptos = [](const Hoja& hoja) {
            QStringList v;
            for (int f = 7; f <= hoja.filas(); ++f)
                v << hoja.texto(1, f);
            return v;
        };
        QVERIFY(!conceptos(h).contains(QStringLiteral("MOV 35")));
        FiltroLibroBanco todos;
        todos.hasta = kDia;
        todos.ver_todos_conciliados = true;
        Hoja l;
        generar_detalle_conciliacion(l, c, kCuenta, kDia, QStringLiteral("Movimientos al 10/03/2026"), 1000, &todos);
        QVERIFY(conceptos(l).contains(QStringLiteral("MOV 35")));
        QVERIFY(conceptos(l).contains(QStringLiteral("MOV 30")));
        QVERIFY(!conceptos(l).contains(QStringLiteral("MOV 33")));  // its lines add to 0

        guardar_saldo_estado_cuenta(c, kCuenta, kDia, 1234.5);
        Hoja r;
        generar_resumen_conciliacion(r, c, kCuenta, kDia, QStringLiteral("Conciliación al 10/03/2026"));
        QCOMPARE_MONTO(r.numero(7, 7), 1234.5);
        QCOMPARE(r.texto(1, 8), QStringLiteral("Cheques en Transito "));
        QCOMPARE(r.texto(4, 9), QStringLiteral("35"));
        QCOMPARE_MONTO(r.numero(5, 9), -60);
        // the other payments: the one reconciled after D
        bool hallado = false;
        double formula = 0;
        for (int f = 7; f <= r.filas(); ++f) {
            if (r.texto(4, f) == QLatin1String("34"))
                hallado = qAbs(r.numero(5, f) + 40) < 0.005;
            if (r.texto(1, f).startsWith(QStringLiteral("Saldo correcto de movimientos en transito al ")))
                formula = r.numero(7, f);
        }
        QVERIFY(hallado);
        QCOMPARE_MONTO(formula, -100);
    }

    // Each in-transit list of the summary traps its own failing read: the warning says so, the list
    // shows no line, and the summary goes on with the next list, the balance in transit and the
    // ledger's balance.
    void resumen_con_listas_en_transito_que_fallan()
    {
        Conexion& c = conexion();
        const int cheque = movimiento(ClaseMovimiento::Egreso, QStringLiteral("41"), 60, kDia.addDays(-1));
        sql(QStringLiteral("UPDATE enc_cxp SET tipo_mov = 'CH' WHERE id_mov = ?"), {cheque});
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("42"), 40, kDia.addDays(-1));
        crear_lectura_fallida(c, QStringLiteral("enc_cxp"), QStringLiteral("1 = 1"));
        const auto volver = qScopeGuard([&c] {
            c.ejecutar(QStringLiteral("DROP VIEW enc_cxp"));
            c.ejecutar(c.es_sqlite() ? QStringLiteral("ALTER TABLE enc_cxp_filas RENAME TO enc_cxp")
                                     : QStringLiteral("RENAME TABLE enc_cxp_filas TO enc_cxp"));
        });
        guardar_saldo_estado_cuenta(c, kCuenta, kDia, 500);
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        Hoja r;
        generar_resumen_conciliacion(r, c, kCuenta, kDia, QStringLiteral("Conciliación al 10/03/2026"));
        guion().verificar();
        QCOMPARE_MONTO(r.numero(7, 7), 500);
        QCOMPARE(r.texto(1, 8), QStringLiteral("Cheques en Transito "));
        QCOMPARE(r.texto(1, 9), QStringLiteral("Otros movimientos en Transito "));
        QCOMPARE(r.texto(1, 10), QStringLiteral("Saldo correcto de movimientos en transito al 10/03/2026"));
        QCOMPARE(r.formula(7, 10), QStringLiteral("=SUM(E7:E9)"));
        QCOMPARE(r.texto(1, 13), QStringLiteral("Saldo según libro de Conciliación al 10/03/2026"));
        QCOMPARE(r.filas(), 17);
    }

    // Amount lines with more decimals than cents (a third) are kept as written on both back ends:
    // the ledger and the reconciliation summary give each movement's exact sum, and the summary's
    // total of the three thirds is a whole amount, not one that drifts with every line.
    void resumen_y_libro_con_montos_de_mas_decimales()
    {
        Conexion& c = conexion();
        const double tercio = 1.0 / 3;
        const double base[] = {10.75, 20.75, 30.75};
        for (int i = 0; i < 3; ++i) {
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Egreso;
            m.encabezado = {{QStringLiteral("banco"), kCuenta},
                            {QStringLiteral("fecha"), kDia.addDays(-3 + i)},
                            {QStringLiteral("tipo_mov"), QStringLiteral("DP")},
                            {QStringLiteral("nro_mov"), QStringLiteral("7%1").arg(i)},
                            {QStringLiteral("concepto"), QStringLiteral("reparto")},
                            {QStringLiteral("beneficiario"), QStringLiteral("Socio")}};
            m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("parte")}, {QStringLiteral("monto"), base[i]}},
                        {{QStringLiteral("descripcion"), QStringLiteral("tercio")}, {QStringLiteral("monto"), tercio}}};
            unidad_de_trabajo(c, [&] { escribir_movimiento_dinero(c, m); });
        }
        const auto bits = [](double d) { return QString::number(d, 'g', 17); };
        FiltroLibroBanco f;
        f.hasta = kDia;
        const auto filas = movimientos_libro_banco(c, kCuenta, f);
        QCOMPARE(int(filas.size()), 3);
        for (const auto& m : filas) {
            const int i = m.nro_mov.mid(1).toInt();
            QCOMPARE(bits(m.monto), bits(-(base[i] + tercio)));
        }

        Hoja r;
        generar_resumen_conciliacion(r, c, kCuenta, kDia, QStringLiteral("Conciliación al 10/03/2026"));
        QStringList montos;
        double total = 0;
        for (int fila = 7; fila <= r.filas(); ++fila) {
            if (r.texto(4, fila).startsWith(u'7'))
                montos << bits(r.numero(5, fila));
            if (r.texto(1, fila).startsWith(QStringLiteral("Saldo correcto de movimientos en transito al ")))
                total = r.numero(7, fila);
        }
        QCOMPARE(montos, QStringList({bits(-(base[0] + tercio)), bits(-(base[1] + tercio)), bits(-(base[2] + tercio))}));
        QCOMPARE(QString::number(total, 'f', 9), QStringLiteral("-63.250000000"));
    }

    void formato_de_cheque()
    {
        Conexion& c = conexion();
        traspaso().banco_cuenta = kCuenta;
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = NULL, lineas = 0 WHERE codigo = ?"), {kCuenta});
        QCOMPARE(columnas_formato_cheque().size(), 43);
        auto* f = new FrmCheque;
        QCOMPARE(f->campos[QStringLiteral("pos_monto_ch_x")]->text(), QStringLiteral("0"));
        f->cmbPred->setCurrentIndex(2);
        emit f->cmbPred->activated(2);
        QCOMPARE(f->campos[QStringLiteral("pos_monto_ch_x")]->text(), QStringLiteral("145"));
        f->chkLineas->setChecked(true);
        // a field that is not a number stops the save with nothing written
        f->campos[QStringLiteral("pos_lineas")]->setText(QStringLiteral("x"));
        dar_derechos_bancos();
        menu_codigo_actual() = QStringLiteral("02.001");
        guion().esperar_mensaje(QStringLiteral("no es un número"));
        f->guardar();
        QVERIFY(valor(QStringLiteral("SELECT pos_monto_ch_x FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta}).isNull());
        f->campos[QStringLiteral("pos_lineas")]->setText(QStringLiteral("5"));
        f->guardar();
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT pos_monto_ch_x FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta}), 145);
        QCOMPARE(contar(QStringLiteral("SELECT lineas FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta}), -1);
        // the form's audit rows put two blanks after the action word
        for (const char* accion : {"Entró  Configuración de Cheques%", "Modificó  Configuración de Cheques%"})
            QVERIFY2(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {QString::fromUtf8(accion)}) > 0,
                     accion);
        const auto leido = leer_formato_cheque(c, kCuenta);
        QVERIFY(leido && leido->lineas);
        QCOMPARE_MONTO(leido->posiciones.value(QStringLiteral("pos_total_importe_ch_y")), 200);

        // printed: a "Líneas" value of 1 another program wrote leaves out the total's caption but
        // draws no frame (only the True literal does); 0 prints the caption
        const int id = movimiento(ClaseMovimiento::Egreso, QStringLiteral("7002"), 250, kDia);
        DatosCheque d;
        d.cuenta = kCuenta;
        d.monto = 250;
        d.beneficiario = QStringLiteral("Proveedor Uno");
        d.fecha = kDia;
        d.id_mov = id;
        d.numero = QStringLiteral("7002");
        d.comprobante = QStringLiteral("9");
        for (const auto& [lineas, titulo, marco] : {std::tuple{1, false, false}, std::tuple{0, true, false}, std::tuple{-1, false, true}}) {
            sql(QStringLiteral("UPDATE cuentas_bancarias SET lineas = ? WHERE codigo = ?"), {lineas, kCuenta});
            const QString ruta = dir_.filePath(QStringLiteral("cheque%1.pdf").arg(lineas + 1));
            {
                QPdfWriter pdf(ruta);
                QVERIFY(imprimir_cheque_comprobante(pdf, d));
            }
            const QString impreso = ventas::texto_pdf(ruta);
            QVERIFY2(impreso.contains(QStringLiteral("250,00")), qPrintable(impreso));
            QCOMPARE(impreso.contains(QStringLiteral("TOTAL DEL DOCUMENTO")), titulo);
            QCOMPARE(impreso.contains(QStringLiteral("RECIBÍ CONFORME")), marco);
        }
    }

    // A layout column an older database lacks is told in the warning box and the rest of the
    // stored layout still loads.
    void formato_de_cheque_sin_una_columna()
    {
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = 12, pos_fecha_x = 3, lineas = -1 WHERE codigo = ?"), {kCuenta});
        sql(QStringLiteral("ALTER TABLE cuentas_bancarias DROP COLUMN pos_pagado_x"));
        auto volver = qScopeGuard([] { sql(QStringLiteral("ALTER TABLE cuentas_bancarias ADD pos_pagado_x DOUBLE NOT NULL DEFAULT 0")); });
        traspaso().banco_cuenta = kCuenta;
        guion().esperar_mensaje(QStringLiteral("pos_pagado_x"));
        auto f = std::make_unique<FrmCheque>();
        guion().verificar();
        QCOMPARE(f->campos[QStringLiteral("pos_monto_ch_x")]->text(), QStringLiteral("12"));
        QCOMPARE(f->campos[QStringLiteral("pos_fecha_x")]->text(), QStringLiteral("3"));
        QCOMPARE(f->campos[QStringLiteral("pos_pagado_x")]->text(), QString());  // as it was
        QVERIFY(f->chkLineas->isChecked());
    }

    void formularios_de_cuentas_bancos_y_archivo()
    {
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("40"), 1000, kDia.addDays(-1));
        // the accounts list by income and expense, with its printable copy
        QVERIFY(formulario_registrado(QStringLiteral("FrmCtasBancDet")));
        QVERIFY(formulario_registrado(QStringLiteral("FrmBenef")));
        auto* lista = new FrmCtasBancDet;
        // the company's label, as on the other child windows
        const auto* etiqueta = lista->findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
        lista->DtpFecha->setDate(kDia);
        lista->CmbSaldos->setCurrentIndex(3);
        QTreeWidgetItem* fila = nullptr;
        for (int i = 0; i < lista->Lista->topLevelItemCount(); ++i)
            if (lista->Lista->topLevelItem(i)->text(0) == kCuenta)
                fila = lista->Lista->topLevelItem(i);
        QVERIFY(fila);
        QCOMPARE(fila->text(2), QStringLiteral("1.000,00"));
        QCOMPARE(lista->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QCOMPARE(lista->Lista->topLevelItem(lista->Lista->topLevelItemCount() - 1)->text(1), QStringLiteral("TOTAL GENERAL"));
        const Hoja& h = lista->hoja();
        QCOMPARE(h.texto(2, h.filas()), QStringLiteral("TOTAL GENERAL"));
        QVERIFY(h.texto(3, 6).startsWith(QStringLiteral("Saldo ")));
        delete lista;

        // a bank entered in its list, then renamed from the list
        auto* bancos = new FrmBancos(ListaBancaria::Bancos);
        bancos->txtDescrip->setText(QStringLiteral("Banco Nuevo"));
        bancos->guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM bancos WHERE descripcion = 'Banco Nuevo'")), 1);
        // the entries carry the bank picture; "(Nuevo)" none
        QVERIFY(bancos->Lista->topLevelItem(0)->icon(0).isNull());
        QVERIFY(!bancos->Lista->topLevelItem(1)->icon(0).isNull());
        for (int i = 0; i < bancos->Lista->topLevelItemCount(); ++i)
            if (bancos->Lista->topLevelItem(i)->text(0) == QLatin1String("Banco Nuevo"))
                bancos->elegir(i);
        bancos->txtDescrip->setText(QStringLiteral("Banco Renovado"));
        bancos->guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM bancos WHERE descripcion IN ('Banco Nuevo', 'Banco Renovado')")), 1);
        // its audit rows are written under the masters
        QCOMPARE(texto(QStringLiteral("SELECT ta_modulo FROM trab_auditoria WHERE ta_accion = 'Modificó Bancos/Cajas Banco Renovado'")),
                 QStringLiteral("Maestros"));
        delete bancos;
        // the payees' list, when it becomes active, writes its audit rows under the masters
        auto* benef = new FrmBancos(ListaBancaria::Beneficiarios);
        auditoria_modulo() = QStringLiteral("Bancos");
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(benef, &activar);
        QCOMPARE(auditoria_modulo(), QStringLiteral("Maestros"));
        delete benef;

        // the statement file read, matched and reconciled in its form
        const QString archivo = escribir(dir_, QStringLiteral("e.txt"),
                                         {kDia.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(";\"040\";DEPOSITO;1.000,00")});
        traspaso().banco_cuenta = kCuenta;
        traspaso().fecha_reporte = kDia;
        auto* f = new FrmArchivo;
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a evaluar"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar el archivo?"))
            .responder_archivo(archivo);
        f->importar();
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->Lista->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(f->lblTotal->text(), QStringLiteral("Total Registros 1"));
        guion()
            .responder_entrada(kDia.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("Seleccione la fecha de conciliación"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma conciliar los movimientos seleccionados con fecha "))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f->confirmar();
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE nro_mov = '40'")).toDate(), kDia);
        delete f;
    }

    // The imports of banks, accounts and opening balances open the home window's file dialog with
    // no title nor filter of their own; no file chosen says so and ends as a finished import.
    void importaciones_abren_el_dialogo_sin_filtro()
    {
        dar_derechos_bancos();
        traspaso().banco_cuenta = kCuenta;
        auto bancos = std::make_unique<FrmBancos>(ListaBancaria::Bancos);
        auto lista = std::make_unique<FrmCtasBancDet>();
        auto saldos = std::make_unique<FrmSaldoIni>();
        const struct {
            const char* pregunta;
            const char* final;  // the closing box, "" for none
            std::function<void()> importar;
        } casos[] = {
            {"¿Desea cargar las entidades bancarias?", "Proceso Realizado Con Éxito!!", [&] { bancos->importar(); }},
            {"¿Desea cargar las cuentas bancarias?", "", [&] { lista->importar_cuentas(); }},
            {"¿Desea cargar los saldos iniciales?", "Proceso Realizado Con Éxito!!, consulte", [&] { saldos->importar(); }},
        };
        for (const auto& k : casos) {
            guion()
                .esperar_mensaje()
                .responder_pregunta(Respuesta::Si, QString::fromUtf8(k.pregunta))
                .responder_archivo(QString())
                .esperar_mensaje(QStringLiteral("No seleccionó ningún archivo"));
            if (*k.final)
                guion().esperar_mensaje(QString::fromUtf8(k.final));
            k.importar();
            bool visto = false;
            for (const Caja& c : guion().cajas())
                if (c.clase == QLatin1String("archivo")) {
                    visto = true;
                    QCOMPARE(c.titulo, QString());
                    QCOMPARE(c.texto, QString());
                }
            QVERIFY(visto);
            guion().verificar();
        }
    }

    // The Delete key in the banks list asks its question on any entry; "(Nuevo)" deletes nothing,
    // a bank's entry deletes the bank. Every key empties the description box.
    void lista_de_bancos_con_la_tecla_suprimir()
    {
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (7, 'Banco Siete')"));
        const QString bancos = QStringLiteral("SELECT COUNT(*) FROM bancos");
        auto f = std::make_unique<FrmBancos>(ListaBancaria::Bancos);
        const struct {
            QString entrada;
            int borrados;
        } casos[] = {{QStringLiteral("(Nuevo)"), 0}, {QStringLiteral("Banco Siete"), 1}};
        for (const auto& k : casos) {
            for (int i = 0; i < f->Lista->topLevelItemCount(); ++i)
                if (f->Lista->topLevelItem(i)->text(0) == k.entrada)
                    f->Lista->setCurrentItem(f->Lista->topLevelItem(i));
            f->txtDescrip->setText(k.entrada);
            const int antes = contar(bancos);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Banco?"));
            QTest::keyClick(f->Lista, Qt::Key_Delete);
            guion().verificar();
            QCOMPARE(antes - contar(bancos), k.borrados);
            QCOMPARE(f->txtDescrip->text(), QString());
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM bancos WHERE id_banco = 7")), 0);
    }

    // The accounts list leaves the currency it was filled in in the shared values: the chosen one's
    // id, rate, operation and symbol; none gives id and rate 0 and the company's symbol. The
    // headings of the printable copy stand on silver with that symbol.
    void lista_deja_la_moneda_de_su_llenado()
    {
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("40"), 1000, kDia.addDays(-1));
        MonedaEnUso usd;
        usd.mm_con = 7;
        usd.mon_des = QStringLiteral("Dólar");
        usd.mm_fac = QStringLiteral("Multiplica");
        usd.sim_mm = QStringLiteral("USD");
        usd.valor = 4;
        EstadoMonedas& mm = estado_monedas();
        const EstadoMonedas antes = mm;
        auto restaurar = qScopeGuard([&] { mm = antes; });
        auto* lista = new FrmCtasBancDet;
        lista->DtpFecha->setDate(kDia);
        lista->CmbSaldos->setCurrentIndex(3);
        mm.mm_monedas = {usd};
        lista->cmbMoneda->addItem(QStringLiteral("Dólar(USD)"), 7);
        struct Caso {
            int indice;
            int id;
            double tasa;
            QString simbolo;
            QString saldo;
        };
        const QString propio = empresa().empresa_id_mon;
        const Caso casos[] = {{1, 7, 4, QStringLiteral("USD"), QStringLiteral("4.000,00")}, {0, 0, 0, propio, QStringLiteral("1.000,00")}};
        for (const Caso& k : casos) {
            lista->cmbMoneda->setCurrentIndex(k.indice);
            QCOMPARE(mm.mm_moneda_id, k.id);
            QCOMPARE_MONTO(mm.mm_tasa, k.tasa);
            QCOMPARE(mm.mm_moneda_simbolo, k.simbolo);
            QCOMPARE(mm.mm_operacion, QStringLiteral("Multiplica"));  // none keeps the last word
            for (int i = 0; i < lista->Lista->topLevelItemCount(); ++i)
                if (lista->Lista->topLevelItem(i)->text(0) == kCuenta)
                    QCOMPARE(lista->Lista->topLevelItem(i)->text(2), k.saldo);
            const Hoja& h = lista->hoja();
            QCOMPARE(h.texto(3, 6), QStringLiteral("Saldo ") + k.simbolo);
            for (int c = 1; c <= 6; ++c)
                QCOMPARE(h.estilo(c, 6).color_fondo, QColor(192, 192, 192));
        }
        delete lista;
    }

    // The forms opened from the bank forms keep their own captions: the search dialog "Buscar",
    // the account editor and the banks list with the branch's ending the house style gives them.
    void formularios_abiertos_con_su_titulo()
    {
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto sede = qScopeGuard([] { sesion().usuario_sede_nombre.clear(); });
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setWindowTitle(QStringLiteral("Buscar"));
            return d;
        });
        QStringList titulos;
        const auto mirar = [&](const QString& nombre) {
            guion().responder_modal(
                [&](QDialog& d) {
                    titulos << d.windowTitle();
                    return int(QDialog::Rejected);
                },
                nombre);
        };
        // the account editor from the list, the banks list and the ledger-account search from it
        auto* lista = new FrmCtasBancDet;
        for (int i = 0; i < lista->Lista->topLevelItemCount(); ++i)
            if (lista->Lista->topLevelItem(i)->text(0) == kCuenta)
                lista->Lista->setCurrentItem(lista->Lista->topLevelItem(i));
        mirar(QStringLiteral("FrmCtasBancarias"));
        lista->cmdModificar->click();
        delete lista;
        traspaso().banco_cuenta = kCuenta;
        auto* editor = new FrmCtasBancarias;
        mirar(QStringLiteral("FrmBancos"));
        editor->cmdBancos->click();
        mirar(QStringLiteral("FrmBusAsi"));
        editor->txtCC->setText(QStringLiteral("zz"));
        QKeyEvent f4(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->txtCC, &f4);
        delete editor;
        // the payee searches of the ledger and of the opening balances
        auto libro = libro_al_dia();
        mirar(QStringLiteral("FrmBusAsi"));
        emit libro->txtcodBenef->returnPressed();
        traspaso().banco_cuenta = kCuenta;
        auto* saldos = new FrmSaldoIni;
        mirar(QStringLiteral("FrmBusAsi"));
        emit saldos->txtcodBenef->returnPressed();
        delete saldos;
        QCOMPARE(titulos, (QStringList{"Cuentas Bancarias / Centro", "Bancos/Cajas / Centro", "Buscar", "Buscar", "Buscar"}));
    }

    // The accounts list opens the real voucher and transfer forms, which keep their own captions.
    void lista_abre_comprobante_y_transferencia()
    {
        auto* lista = new FrmCtasBancDet;
        for (int i = 0; i < lista->Lista->topLevelItemCount(); ++i)
            if (lista->Lista->topLevelItem(i)->text(0) == kCuenta)
                lista->Lista->setCurrentItem(lista->Lista->topLevelItem(i));
        QString titulo, cuenta;
        guion().responder_modal(
            [&](QDialog& d) {
                titulo = d.windowTitle();
                cuenta = traspaso().banco_cuenta;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmIngEgr"));
        lista->cmdIng->click();
        QCOMPARE(titulo, QStringLiteral("Ingreso a cuenta ") + kCuenta);
        QCOMPARE(cuenta, kCuenta);
        guion().responder_modal(
            [&](QDialog& d) {
                titulo = d.windowTitle();
                cuenta = traspaso().banco_cuenta;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmTransferencia"));
        lista->cmdTrans->click();
        QVERIFY2(titulo.startsWith(QStringLiteral("Transferencia")) && !titulo.startsWith(QStringLiteral("Transferencias")), qPrintable(titulo));
        QCOMPARE(cuenta, QString());
        delete lista;
    }

    // The account editor: a stored account shown, the code box reading it again when left, the
    // amounts read in both forms, a changed code saved as a new account and the delete question.
    void editor_de_la_cuenta()
    {
        dar_derechos_bancos();
        sql(QStringLiteral("UPDATE cuentas_bancarias SET porc_ob = 1.5, porc_tc = 2, monto_tr = NULL WHERE codigo = ?"), {kCuenta});
        traspaso().banco_cuenta = kCuenta;
        QPointer<FrmCtasBancarias> f = new FrmCtasBancarias;
        QCOMPARE(f->txtCodigo->text(), kCuenta);
        QCOMPARE(f->txtDescripcion->text(), QStringLiteral("Banco Uno"));
        QCOMPARE(f->cmbidcb->currentText(), QStringLiteral("2"));
        QCOMPARE(f->txtCC->text(), QStringLiteral("1.1.02.01"));
        QCOMPARE(f->txtporc->text(), QStringLiteral("1,5"));
        QCOMPARE(f->txtporctc->text(), QStringLiteral("2,00"));
        QCOMPARE(f->txtmontoTr->text(), QStringLiteral("0,000"));  // a null fee leaves the box as it was
        // leaving the code box, changed or not, puts the stored values back
        f->txtDescripcion->setText(QStringLiteral("Sin guardar"));
        salir_de(f->txtCodigo);
        QCOMPARE(f->txtDescripcion->text(), QStringLiteral("Banco Uno"));
        // a stored account without a bank leaves the bank chosen on screen as it was
        sql(QStringLiteral("UPDATE cuentas_bancarias SET id_banco = NULL WHERE codigo = ?"), {kCuenta});
        salir_de(f->txtCodigo);
        QCOMPARE(f->cmbidcb->currentText(), QStringLiteral("2"));
        sql(QStringLiteral("UPDATE cuentas_bancarias SET id_banco = 2 WHERE codigo = ?"), {kCuenta});

        // a changed code saves a new account; the one opened stays as it was
        f->txtCodigo->setText(QStringLiteral("0105COPIA"));
        f->txtDescripcion->setText(QStringLiteral(" Copia "));
        f->txtporctc->setText(QStringLiteral("1.5"));
        f->txtporctd->setText(QStringLiteral("1,5"));
        f->txtMM->setText(QString());
        f->txtBs->setText(QStringLiteral("1.234,50"));
        f->cmdAceptar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), QStringLiteral(" Copia "));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT porc_tc FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 1.5);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT porc_td FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 1.5);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT min_ob FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT min_bs FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 1234.5);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT porc_ob FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 1.5);
        QCOMPARE(contar(QStringLiteral("SELECT id_banco FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), 2);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM cuentas_bancarias WHERE codigo = ?"), {kCuenta}), QStringLiteral("Banco Uno"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Cuentas Bancarias 0105COPIA'")), 1);

        // No to the delete question closes the form and deletes nothing; Yes deletes the code in the box
        for (const Respuesta r : {Respuesta::No, Respuesta::Si}) {
            traspaso().banco_cuenta = QStringLiteral("0105COPIA");
            f = new FrmCtasBancarias;
            guion().responder_pregunta(r, QStringLiteral("¿Confirma eliminar la cuenta bancaria?"));
            f->cmdEli->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!f);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias WHERE codigo = '0105COPIA'")), r == Respuesta::No ? 1 : 0);
        }
    }

    // The party's code box names the party when it is left, changed or not, by the
    // classification; a code that cannot be looked up leaves the name.
    void codigo_de_beneficiario_nombra_al_salir()
    {
        sql(QStringLiteral("DELETE FROM beneficiarios WHERE benef_id = 41"));
        sql(QStringLiteral("INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (41, 'Alcaldía de Caracas')"));
        traspaso().banco_cuenta = kCuenta;
        auto* f = new FrmSaldoIni;
        struct Caso {
            int clasificacion;
            const char* codigo;
            const char* antes;
            const char* despues;
        };
        const Caso casos[] = {
            {3, "41", "", "Alcaldía de Caracas"},
            {1, "P1", "x", "PROVEEDOR UNO"},
            {1, "P9", "x", ""},        // no supplier has it
            {2, "abc", "queda", "queda"},  // a worker code that is no number
            {1, "   ", "queda", "queda"},  // blanks only
        };
        for (const Caso& c : casos) {
            f->cmbClasificacion->setCurrentIndex(c.clasificacion);
            f->txtcodBenef->setText(QString::fromUtf8(c.codigo));
            f->txtDescBenef->setText(QString::fromUtf8(c.antes));
            salir_de(f->txtcodBenef);
            QCOMPARE(f->txtDescBenef->text(), QString::fromUtf8(c.despues));
        }
        // the same code left again, unchanged, after the classification changed
        f->cmbClasificacion->setCurrentIndex(3);
        f->txtcodBenef->setText(QStringLiteral("41"));
        salir_de(f->txtcodBenef);
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("Alcaldía de Caracas"));
        f->cmbClasificacion->setCurrentIndex(1);
        salir_de(f->txtcodBenef);
        QCOMPARE(f->txtDescBenef->text(), QString());  // no supplier has the code 41
        delete f;
    }

    void formulario_de_saldos_iniciales()
    {
        dar_derechos_bancos();
        traspaso().banco_cuenta = kCuenta;
        auto* f = new FrmSaldoIni;
        QCOMPARE(f->windowTitle(), QStringLiteral("Saldo Inicial ") + kCuenta);
        // the list: "FP" narrow, "Beneficiario" the widest of the columns shown
        f->resize(900, 600);
        f->show();
        QTRY_VERIFY(f->Lista->isVisible());
        for (int c : {1, 2, 4}) {
            QVERIFY(f->Lista->columnWidth(0) < f->Lista->columnWidth(c));
            QVERIFY(f->Lista->columnWidth(3) > f->Lista->columnWidth(c));
        }
        // the checks come in their order
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una Forma de Pago"));
        f->agregar();
        f->cmbFp->setCurrentIndex(2);
        f->txtNroDepCh->setText(QStringLiteral("123"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una fecha"));
        f->agregar();
        f->DtpFecha->setDate(kDia);
        f->cmbClasificacion->setCurrentIndex(3);
        f->txtcodBenef->setText(QStringLiteral("1"));
        f->txtDescBenef->setText(QStringLiteral("Alcaldía"));
        f->txtMonto->setText(QStringLiteral("abc"));
        f->txtConcepto->setText(QStringLiteral("saldo de apertura"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un monto"));
        f->agregar();
        // leaving the amount box writes it back as a plain number
        for (const auto& [escrito, queda] : {std::pair{"1.500,00", "1500"}, std::pair{"1234,5", "1234,5"}}) {
            f->txtMonto->setText(QString::fromUtf8(escrito));
            salir_de(f->txtMonto);
            QCOMPARE(f->txtMonto->text(), QString::fromUtf8(queda));
        }
        f->txtMonto->setText(QStringLiteral("1.500,00"));
        f->chkSaldoIni->setChecked(true);
        f->agregar();
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->renglon_actual(), -1);
        // edited in place: the list does not grow
        f->editar_renglon(0);
        f->txtNroDepCh->setText(QStringLiteral("124"));
        f->agregar();
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(f->Lista->topLevelItem(0)->text(1), QStringLiteral("124"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar los Saldo Iniciales?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        f->guardar();
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxc WHERE nro_asi = '*Saldo Inicial*'")), QStringLiteral("124"));
        QCOMPARE(contar(QStringLiteral("SELECT id_benef FROM enc_cxc WHERE nro_asi = '*Saldo Inicial*'")), 1);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT r.monto FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                             "WHERE e.nro_asi = '*Saldo Inicial*'")),
                       1500);
    }

    // A new "Hasta" date shows the statement balance of the ledger's own account, whatever
    // account another bank form left in the shared value, and leaving the box keeps it.
    void saldo_del_estado_de_cuenta_de_su_cuenta()
    {
        sql(QStringLiteral("INSERT INTO cuentas_bancarias_edo_cta (banco, fecha, monto) VALUES (?, ?, 500), ('0102999', ?, 900)"),
            {kCuenta, kDia, kDia});
        traspaso().banco_cuenta = kCuenta;
        auto* f = new FrmMovBancos;
        QCOMPARE(f->property("Tag").toString(), kCuenta);
        traspaso().banco_cuenta = QStringLiteral("0102999");
        f->DTPHasta->setDate(kDia);
        salir_de(f->DTPHasta);
        QCOMPARE(f->txtBanco->text(), QStringLiteral("500,00"));
        salir_de(f->txtBanco);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ?"), {kCuenta}), 500);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = '0102999'")), 900);
        delete f;

        // a balance the database refuses (no such account) is said so, and the box is rewritten
        traspaso().banco_cuenta = QStringLiteral("NO-EXISTE");
        f = new FrmMovBancos;
        f->DTPHasta->setDate(kDia);
        f->txtBanco->setText(QStringLiteral("1234,5"));
        guion().esperar_mensaje(QStringLiteral("No se pudo guardar el saldo del estado de cuenta"));
        emit f->txtBanco->returnPressed();
        guion().verificar();
        QCOMPARE(f->txtBanco->text(), QStringLiteral("1.234,50"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias_edo_cta WHERE banco = 'NO-EXISTE'")), 0);
        delete f;
    }

    void libro_concilia_filas_marcadas()
    {
        const int a = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("20"), 300, kDia);
        const int b = movimiento(ClaseMovimiento::Egreso, QStringLiteral("21"), 120, kDia);
        traspaso().banco_cuenta = kCuenta;
        auto* f = new FrmMovBancos;
        f->setProperty("Tag", kCuenta);
        f->DTPHasta->setDate(kDia);
        f->DTPConciliacion->setDate(kDia);
        f->VerReporte();
        QCOMPARE(f->fpLista->rowCount(), 2);
        // tick the expense only
        for (int r = 0; r < f->fpLista->rowCount(); ++r)
            if (f->fpLista->item(r, FrmMovBancos::CId)->text().toInt() == b &&
                f->fpLista->item(r, FrmMovBancos::CTipo)->text() == QLatin1String("egreso"))
                f->fpLista->item(r, 0)->setCheckState(Qt::Checked);
        QCOMPARE(f->txtTotalSel->text(), QStringLiteral("-120,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea conciliar los movimientos marcados con fecha ") +
                                                      kDia.toString(QStringLiteral("dd/MM/yyyy")));
        f->cmdConciliar->click();
        QVERIFY(!valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxp WHERE id_mov = ?"), {b}).isNull());
        QVERIFY(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {a}).isNull());
        QCOMPARE(f->fpLista->rowCount(), 1);  // pending only
        // the audit row, under the module the ledger window's tag (the account) gives
        QCOMPARE(texto(QStringLiteral("SELECT ta_modulo FROM trab_auditoria WHERE ta_accion LIKE ?"),
                       {QStringLiteral("Concilió el movimiento %1 %").arg(b)}),
                 QStringLiteral("Movimientos"));
        // the statement balance typed in the box is stored for the Hasta date
        f->txtBanco->setText(QStringLiteral("1.000,50"));
        f->guardar_saldo_estado_cuenta();
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM cuentas_bancarias_edo_cta WHERE banco = ?"), {kCuenta}), 1000.5);
        // search by number: found, then not found again
        f->cboCol->setCurrentIndex(3);
        f->txtBuscar->setText(QStringLiteral("20"));
        f->buscar();
        QCOMPARE(f->fpLista->currentRow(), 0);
        guion().esperar_mensaje(QStringLiteral("Registro no encontrado"));
        f->buscar();
        // the popup menu's entries reach the ledger through its slots
        dar_derechos_bancos();
        guion().esperar_mensaje(QStringLiteral("el movimiento seleccionado no es un saldo inicial"));
        QVERIFY(QMetaObject::invokeMethod(f, "mn_eli_saldoini_Click", Q_ARG(long, long(a)), Q_ARG(QString, QStringLiteral("ingreso"))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {a}), 1);
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Movimiento esta conciliado desea continuar?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Registro?"));
        QVERIFY(QMetaObject::invokeMethod(f, "mn_eli_Click", Q_ARG(long, long(b)), Q_ARG(QString, QStringLiteral("egreso"))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {b}), 0);
        QVERIFY(QMetaObject::invokeMethod(f, "mn_desc_Click", Q_ARG(long, long(a)), Q_ARG(QString, QStringLiteral("ingreso"))));
        // with no movement chosen nothing changes, and the attempt is audited
        QVERIFY(QMetaObject::invokeMethod(f, "mn_desc_Click", Q_ARG(long, 0L), Q_ARG(QString, QString())));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Desconcilió el movimiento 0 del banco ") + kCuenta}),
                 1);
        delete f;
    }

    // A click on a heading sorts the ledger by the column's value (dates and amounts as such, not
    // as the texts they show), again in the other direction, and the mark column not at all; F7
    // exports the list with its headings and without its hidden columns; "Marcar Todos" totals
    // the rows it ticks.
    void libro_ordena_por_encabezado_y_exporta()
    {
        const int a = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("31"), 300, QDate(2026, 2, 25));
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("32"), 1200, kDia);
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("33"), 50, QDate(2026, 3, 9));
        traspaso().banco_cuenta = kCuenta;
        auto f = std::make_unique<FrmMovBancos>();
        f->DTPHasta->setDate(kDia);
        f->VerReporte();
        const auto columna = [&](int c) {
            QStringList v;
            for (int r = 0; r < f->fpLista->rowCount(); ++r)
                v << f->fpLista->item(r, c)->text();
            return v;
        };
        QCOMPARE(columna(FrmMovBancos::CNumero), (QStringList{"32", "33", "31"}));  // latest first
        emit f->fpLista->cellClicked(2, FrmMovBancos::CDescripcion);
        QCOMPARE(contexto_menu().banco_movimiento, long(a));
        QHeaderView* h = f->fpLista->horizontalHeader();
        const struct {
            int columna;
            QStringList numeros;
        } casos[] = {
            {FrmMovBancos::CMonto, {"32", "33", "31"}},   // -1.200,00 50,00 300,00
            {FrmMovBancos::CMonto, {"31", "33", "32"}},   // the second click turns it round
            {FrmMovBancos::CFecha, {"31", "33", "32"}},   // 25/02 before 09/03 and 10/03
            {FrmMovBancos::CNumero, {"31", "32", "33"}},
            {FrmMovBancos::CMarca, {"31", "32", "33"}},   // not sorted by the mark
        };
        // real clicks: a heading that shows its indicator flips it before the list hears the click
        f->resize(1600, 700);
        f->show();
        for (const auto& c : casos) {
            const int x = h->sectionViewportPosition(c.columna) + 4;
            QVERIFY(h->sectionSize(c.columna) > 8 && x < h->viewport()->width());
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, 4));
            QCOMPARE(columna(FrmMovBancos::CNumero), c.numeros);
        }
        QCOMPARE(columna(FrmMovBancos::CMonto), (QStringList{"300,00", "-1.200,00", "50,00"}));
        QCOMPARE(contexto_menu().banco_movimiento, long(a));  // the chosen movement stays
        // a sort keeps the row last found: the next search goes on from the row after it
        f->cboCol->setCurrentIndex(3);
        f->txtBuscar->setText(QStringLiteral("3"));
        f->buscar();
        QCOMPARE(f->fpLista->currentRow(), 0);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(FrmMovBancos::CFecha) + 4, 4));
        f->buscar();
        QCOMPARE(f->fpLista->currentRow(), 1);
        // "Marcar Todos" ticks every row and totals them
        f->ChkMarcar->click();
        QCOMPARE(f->txtTotalSel->text(), QStringLiteral("-850,00"));
        f->ChkMarcar->click();
        QCOMPARE(f->txtTotalSel->text(), formatear_numero(0, empresa().formato_numero));  // the company's amount mask

        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        QTest::keyClick(f->fpLista, Qt::Key_F7);
        guion().verificar();
        const QStringList archivos = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")});
        QCOMPARE(archivos.size(), 1);
        QStringList valores;
        for (const auto& celda : prueba::celdas_xlsx(dir.filePath(archivos[0])))
            valores << celda.valor;
        for (const char* t : {"Descripción", "Monto", "Comp. Contable", "CLIENTE / MOV 31"})
            QVERIFY2(valores.contains(QString::fromUtf8(t)), t);
        QVERIFY(!valores.contains(QStringLiteral("id_mov")));
        QVERIFY(!valores.contains(QStringLiteral("ingreso")));
    }

    // A double-click opens the real voucher form on an ordinary movement (its own caption, the
    // movement handed over) and the real transfer form on the expense side of a transfer; the
    // right button makes the row the chosen movement without refilling the lines list.
    void libro_abre_comprobante_y_transferencia()
    {
        const int ordinario = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("51"), 75, kDia);
        const int ingreso = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("52"), 90, kDia);
        const int egreso = movimiento(ClaseMovimiento::Egreso, QStringLiteral("52"), 90, kDia, {}, QStringLiteral("0102999"));
        sql(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ?, banco_egr = '0102999' WHERE id_mov = ?"), {egreso, ingreso});
        sql(QStringLiteral("UPDATE enc_cxp SET id_mov_bi = ?, banco_ing = ? WHERE id_mov = ?"), {ingreso, kCuenta, egreso});
        auto f = libro_al_dia();
        const auto fila = [&](int id) { return fila_del_libro(*f, id); };
        QString titulo;
        long movimiento_abierto = -1, modo = -1;
        QString cuenta_abierta;
        const auto mirar = [&](QDialog& d) {
            titulo = d.windowTitle();
            movimiento_abierto = contexto_menu().banco_movimiento;
            modo = contexto_menu().banco_modo;
            cuenta_abierta = traspaso().banco_cuenta;
            return int(QDialog::Rejected);
        };
        guion().responder_modal(mirar, QStringLiteral("FrmIngEgr"));
        emit f->fpLista->cellDoubleClicked(fila(ordinario), FrmMovBancos::CDescripcion);
        QCOMPARE(titulo, QStringLiteral("Ingreso a cuenta ") + kCuenta);
        QCOMPARE(movimiento_abierto, long(ordinario));
        QCOMPARE(cuenta_abierta, kCuenta);
        guion().responder_modal(mirar, QStringLiteral("FrmTransferencia"));
        emit f->fpLista->cellDoubleClicked(fila(ingreso), FrmMovBancos::CDescripcion);
        QCOMPARE(modo, long(egreso));
        QCOMPARE(movimiento_abierto, 0L);
        QCOMPARE(cuenta_abierta, QString());
        QCOMPARE(traspaso().banco_cuenta, kCuenta);  // given back to the ledger's account afterwards

        emit f->fpLista->cellClicked(fila(ordinario), FrmMovBancos::CDescripcion);
        QCOMPARE(f->Listadet->topLevelItemCount(), 1);
        const QString linea = f->Listadet->topLevelItem(0)->text(2);
        // the right button pressed on a row makes it the active row, which the menu takes
        // wherever the menu is asked for
        f->resize(1200, 600);
        f->show();
        const QRect celda = f->fpLista->visualItemRect(f->fpLista->item(fila(ingreso), FrmMovBancos::CDescripcion));
        QTest::mouseClick(f->fpLista->viewport(), Qt::RightButton, {}, celda.center());
        QCOMPARE(f->fpLista->currentRow(), fila(ingreso));
        emit f->fpLista->customContextMenuRequested(QPoint(celda.center().x(), f->fpLista->viewport()->height() - 2));
        QCOMPARE(contexto_menu().banco_movimiento, long(ingreso));
        QCOMPARE(contexto_menu().banco_movimiento_texto, QStringLiteral("ingreso"));
        QCOMPARE(f->Listadet->topLevelItem(0)->text(2), linea);
    }

    // The window's events run while the list loads: the progress label shows meanwhile, a load
    // asked for then follows the one running, and the window closed then ends the load.
    void libro_atiende_la_ventana_mientras_carga()
    {
        for (int i = 0; i < 3; ++i)
            movimiento(ClaseMovimiento::Ingreso, QStringLiteral("6%1").arg(i), 10 + i, kDia);
        const auto cargas = [] {
            return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Seleccionó Movimientos Bancarios%'"));
        };
        for (const bool cerrar : {false, true}) {
            traspaso().banco_cuenta = kCuenta;
            QPointer<FrmMovBancos> f = new FrmMovBancos;
            f->chkAut->setChecked(false);
            f->DTPHasta->setDate(kDia);
            f->show();
            QCoreApplication::processEvents();
            const int antes = cargas();
            QString progreso;
            QTimer::singleShot(0, f, [&] {
                progreso = f->lblProcesar->isVisible() ? f->lblProcesar->text() : QString();
                if (cerrar)
                    delete f;
                else
                    QTest::keyClick(f, Qt::Key_F5);
            });
            f->VerReporte();
            QCOMPARE(progreso, QStringLiteral("Espere Procesando..."));
            if (cerrar) {
                QVERIFY(!f);
                QCOMPARE(cargas(), antes);
            } else {
                QCOMPARE(cargas(), antes + 2);
                QCOMPARE(f->fpLista->rowCount(), 3);
                QVERIFY(!f->lblProcesar->isVisible());
                delete f;
            }
        }
    }

    // A question of the ledger is a box of the main window: the main window it gives back when it
    // closes is no activation, so the marks stay when "Conciliar" is answered No or "DesConciliar"
    // cancelled, and "Conciliar" answered Yes loads once. Another window giving the main window
    // back reloads the list.
    void libro_tras_sus_propias_preguntas()
    {
        const int a = movimiento(ClaseMovimiento::Ingreso, QStringLiteral("51"), 300, kDia);
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("52"), 40, kDia);
        const auto cargas = [] {
            return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Seleccionó Movimientos Bancarios%'"));
        };
        QMainWindow principal;
        auto* area = new QMdiArea;
        principal.setCentralWidget(area);
        traspaso().banco_cuenta = kCuenta;
        auto* f = new FrmMovBancos;
        f->chkAut->setChecked(true);
        f->DTPHasta->setDate(kDia);
        f->DTPConciliacion->setDate(kDia);
        area->addSubWindow(f)->show();
        QVERIFY(activar_ventana(principal));
        QTRY_COMPARE(f->fpLista->rowCount(), 2);
        const auto ventana_vuelve = [&](bool propia) {
            {
                QMessageBox caja(&principal);
                QDialog otra;
                QDialog& d = propia ? static_cast<QDialog&>(caja) : otra;
                QVERIFY(activar_ventana(d));
                d.close();
                QCoreApplication::processEvents();  // the screen left with no active window
            }
            QVERIFY(activar_ventana(principal));
            QCoreApplication::processEvents();
        };
        const struct {
            QPushButton* boton;
            Respuesta respuesta;
            const char* pregunta;
            int filas;  // listed afterwards: the pending movements
        } casos[] = {
            {f->cmdConciliar, Respuesta::No, "¿Desea conciliar", 2},
            {f->cmdDesconciliar, Respuesta::Cancelar, "¿Confirma desconciliar", 2},
            {f->cmdConciliar, Respuesta::Si, "¿Desea conciliar", 1},
        };
        for (const auto& c : casos) {
            const int fila = fila_del_libro(*f, a);
            if (f->fpLista->item(fila, FrmMovBancos::CMarca)->checkState() != Qt::Checked)
                f->fpLista->item(fila, FrmMovBancos::CMarca)->setCheckState(Qt::Checked);
            const int antes = cargas();
            guion().responder_pregunta(c.respuesta, QString::fromUtf8(c.pregunta)).al_mostrarse([&] { ventana_vuelve(true); });
            c.boton->click();
            guion().verificar();
            QCoreApplication::processEvents();
            QCOMPARE(cargas() - antes, c.respuesta == Respuesta::Si ? 1 : 0);
            QCOMPARE(f->fpLista->rowCount(), c.filas);
            if (c.respuesta != Respuesta::Si) {
                QCOMPARE(f->fpLista->item(fila_del_libro(*f, a), FrmMovBancos::CMarca)->checkState(), Qt::Checked);
                QCOMPARE(f->txtTotalSel->text(), QStringLiteral("300,00"));
            }
        }
        QVERIFY(!valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = ?"), {a}).isNull());
        const int antes = cargas();
        ventana_vuelve(false);
        QTRY_COMPARE(cargas(), antes + 1);
    }

    // Inside the main window's area each ledger takes its account back and reloads (with
    // "Actualizar automáticamente") when its sub-window becomes the active one; the main window
    // activated again reloads only the active ledger. F5 in the payee's code box reloads and then
    // shows the payees' list.
    void libro_se_activa_en_el_area()
    {
        const QString otra = QStringLiteral("0102999");
        const auto cargas = [&](const QString& cuenta) {
            return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                          {QStringLiteral("Seleccionó Movimientos Bancarios%Cuenta ") + cuenta + QStringLiteral(" %")});
        };
        QMainWindow principal;
        auto* area = new QMdiArea;
        principal.setCentralWidget(area);
        traspaso().banco_cuenta = kCuenta;
        auto* a = new FrmMovBancos;
        traspaso().banco_cuenta = otra;
        auto* b = new FrmMovBancos;
        a->chkAut->setChecked(true);
        b->chkAut->setChecked(true);
        QMdiSubWindow* sa = area->addSubWindow(a);
        QMdiSubWindow* sb = area->addSubWindow(b);
        principal.show();
        sa->show();
        sb->show();
        QApplication::setActiveWindow(&principal);
        area->setActiveSubWindow(sa);
        QCoreApplication::processEvents();
        struct Paso {
            QMdiSubWindow* activa;
            QString cuenta;
        } pasos[] = {{sb, otra}, {sa, kCuenta}, {sb, otra}};
        for (const Paso& p : pasos) {
            const int antes_a = cargas(kCuenta), antes_b = cargas(otra);
            area->setActiveSubWindow(p.activa);
            QCoreApplication::processEvents();
            QCOMPARE(traspaso().banco_cuenta, p.cuenta);
            QCOMPARE(cargas(kCuenta) - antes_a, p.cuenta == kCuenta ? 1 : 0);
            QCOMPARE(cargas(otra) - antes_b, p.cuenta == otra ? 1 : 0);
        }
        // the main window comes back: every child hears it, the active ledger alone reloads
        const int antes_a = cargas(kCuenta), antes_b = cargas(otra);
        traspaso().banco_cuenta.clear();
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b)}) {
            QEvent activar(QEvent::WindowActivate);
            QCoreApplication::sendEvent(w, &activar);
        }
        QCoreApplication::processEvents();
        QCOMPARE(cargas(kCuenta), antes_a);
        QCOMPARE(cargas(otra), antes_b + 1);
        QCOMPARE(traspaso().banco_cuenta, otra);

        // F5 in the payee's code box
        b->txtcodBenef->setFocus();
        QTRY_VERIFY(b->txtcodBenef->hasFocus());
        const int antes = cargas(otra);
        int cargas_al_abrir = -1;
        guion().responder_modal(
            [&](QDialog&) {
                cargas_al_abrir = cargas(otra);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBenef"));
        QTest::keyClick(b->txtcodBenef, Qt::Key_F5);
        QCOMPARE(cargas_al_abrir, antes + 1);  // the reload came first
        QCOMPARE(cargas(otra), antes + 1);
    }

    // "Imprimir" of the ledger opens the real reconciliation report on the reconciliation date:
    // the movements reconciled that day, under its title; "Resumido" rebuilds it as the summary.
    void libro_abre_el_reporte_de_conciliacion()
    {
        movimiento(ClaseMovimiento::Ingreso, QStringLiteral("41"), 250, kDia.addDays(-2), kDia);
        movimiento(ClaseMovimiento::Egreso, QStringLiteral("42"), 80, kDia.addDays(-1), kDia.addDays(-1));  // another day
        traspaso().banco_cuenta = kCuenta;
        auto ledger = std::make_unique<FrmMovBancos>();
        ledger->DTPConciliacion->setDate(kDia);
        ledger->cmdImprimir->click();
        auto* r = qobject_cast<FrmRepConciliacion*>(formulario_si_cargado(QStringLiteral("FrmRepConciliacion")));
        QVERIFY(r);
        const QPointer<FrmRepConciliacion> abierto(r);
        Hoja& h = r->hoja();
        QCOMPARE(h.texto(1, 6), QStringLiteral("Descripción"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("MOV 41"));
        QCOMPARE_MONTO(h.numero(6, 7), 250);
        QCOMPARE(h.texto(5, 8), QStringLiteral("Total:"));
        bool titulo = false;
        for (int f = 1; f <= 5; ++f)
            for (int col = 1; col <= 8; ++col)
                titulo = titulo || h.texto(col, f) == QStringLiteral("Caja / Cuenta Bancaria Nro. ") + kCuenta +
                                                           QStringLiteral(" Conciliación al 10/03/2026");
        QVERIFY(titulo);
        // the listing's build is audited, the summary's is not
        const QString auditadas = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Seleccionó Reporte de Conciliación%'");
        QCOMPARE(contar(auditadas), 1);
        r->ChkResumen->click();
        QCOMPARE(h.texto(1, 7), QStringLiteral("Saldo según estado de cuenta al 10/03/2026"));
        QCOMPARE(contar(auditadas), 1);
        delete abierto.data();
    }
};

MORVEL_TEST_DB(PruebaCuentasBanco)
#include "prueba_cuentas_banco.moc"
