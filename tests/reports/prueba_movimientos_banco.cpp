// The bank movements report: the balance brought forward, the running balance, the totals and
// the book balance; an annulled movement counts 0; the ledger's selection handed over.
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "finance/rep_conciliacion.h"
#include "reports/bancos/frm_rep_mov_bancos.h"
#include "reports/bancos/movimientos_banco.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"

#include <QComboBox>
#include <QDateEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void ingreso(int id, const QDate& fecha, double monto, const QString& status = QStringLiteral("ACTIVO")) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                       "VALUES (?, 'V', '1', 'B1', ?, 'Cliente', 'DP', ?, ?, 'Cobro')"),
        {id, fecha, QString::number(id), status});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, 'FV', ?, '', ?, 'x')"),
        {id, id, monto});
}

void egreso(int id, const QDate& fecha, double monto) {
    sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                       "VALUES (?, 'P1', 'B1', ?, 'Proveedor', 'CH', ?, 'ACTIVO', 'Pago')"),
        {id, fecha, QString::number(id)});
    sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) "
                       "VALUES (?, 'FC', ?, 'P1', '', ?, 'x')"),
        {id, QString::number(id), monto});
}

int fila_de(const Hoja& h, int columna, const QString& texto) {
    for (int f = 1; f <= h.filas(); ++f)
        if (h.texto(columna, f).startsWith(texto)) return f;
    return 0;
}

}  // namespace

class PruebaMovimientosBanco : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco Uno', 0)"));
        ingreso(1, QDate(2025, 2, 10), 1000);
        egreso(1, QDate(2025, 2, 20), 300);
        ingreso(2, QDate(2025, 3, 5), 500);
        egreso(2, QDate(2025, 3, 6), 120);
        ingreso(3, QDate(2025, 3, 7), 0, QStringLiteral("ANULADO"));
        ingreso(4, QDate(2025, 4, 2), 50);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void periodo_con_saldo_anterior() {
        OpcionesMovimientosBanco o;
        o.cuenta = QStringLiteral("B1");
        o.desde = QDate(2025, 3, 1);
        o.filtro.hasta = QDate(2025, 3, 31);
        o.filtro.ver_todos_conciliados = true;
        o.filtro.incluir_cero = true;
        Hoja h;
        const TotalesMovimientosBanco t = generar_movimientos_banco(conexion(), h, o);
        QCOMPARE(t.anterior, 700.0);
        QCOMPARE(t.ingresos, 500.0);
        QCOMPARE(t.egresos, 120.0);
        QCOMPARE(t.final, 1080.0);
        QCOMPARE(t.movimientos, 3);  // the annulled one listed with 0
        QCOMPARE(h.numero(10, 7), 700.0);
        QCOMPARE(h.numero(10, 8), 1200.0);
        QCOMPARE(h.numero(10, 9), 1080.0);
        QCOMPARE(h.texto(4, 10), QStringLiteral("**** ANULADO ****"));
        QCOMPARE(h.numero(10, 10), 1080.0);
        const int tot = fila_de(h, 4, QStringLiteral("Totales"));
        QCOMPARE(h.numero(8, tot), 500.0);
        QCOMPARE(h.numero(10, tot + 1), 1080.0);  // book balance at the end of March
        QVERIFY(h.texto(1, 4).contains(QStringLiteral("Caja / Cuenta Bancaria Nro. B1")));
    }

    // The ledger's printout: its account, filter and cut date, built as the report opens.
    void seleccion_del_libro() {
        traspaso().banco_cuenta = QStringLiteral("B1");
        ReporteBanco& r = reporte_banco();
        r.fecha_corte = QDate(2025, 2, 28);
        r.titulo = QStringLiteral("Movimientos al 28/02/2025");
        r.filtro = FiltroLibroBanco{};
        r.filtro.hasta = r.fecha_corte;
        r.filtro.ver_todos_conciliados = true;
        r.desde_libro = true;
        auto* f = qobject_cast<FrmRepMovBancos*>(formulario(QStringLiteral("FrmRepMovBan")));
        QVERIFY(f);
        QVERIFY(!r.desde_libro);
        QCOMPARE(f->DTPHasta->date(), QDate(2025, 2, 28));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().movimientos, 2);
        QCOMPARE(f->totales().final, 700.0);
        QVERIFY(f->hoja().texto(1, 4).contains(QStringLiteral("Movimientos al 28/02/2025")));
        // Built again from the window, the period on the screen applies.
        f->DTPDesde->setDate(QDate(2025, 4, 1));
        f->DTPHasta->setDate(QDate(2025, 4, 30));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().anterior, 1080.0);
        QCOMPARE(f->totales().final, 1130.0);
        delete f;
    }
};

MORVEL_TEST_DB(PruebaMovimientosBanco)
#include "prueba_movimientos_banco.moc"
