// The production month readjustment: the labour and overhead balances spread over the accounts
// the month's stock movements touch, shares rounded to 2 decimals with the remainder on the last
// row so that the entry moves the whole balances, and the entry posted (no zero line for an unset
// main account).
#include <QComboBox>

#include "core/hoja/hoja.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>

#include "accounting/diario.h"
#include "config/esquema_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "production/costing/frm_cta_prod.h"
#include "production/costing/frm_rc_cont.h"
#include "production/costing/reajuste_contable.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 10);

void cuentas() {
    for (const char* c : {"5101", "5301", "1101", "1102", "1103", "9999"})
        conexion().ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, "
                                           "banco_caja, aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
                            {QString::fromLatin1(c), QStringLiteral("Cuenta ") + QString::fromLatin1(c)});
}

// Sale warehouse (account 1102) and production warehouse (1103); the article's purchase
// account is 1101; one exit from each warehouse in the month.
void movimientos() {
    const int venta = almacen_prod(QStringLiteral("Tienda"));
    const int planta = almacen_prod(QStringLiteral("Planta"));
    conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET compra = 0 WHERE id_almacen = ?"), {venta});
    conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET compra = 0, venta = 0, produccion = -1 WHERE id_almacen = ?"), {planta});
    conexion().ejecutar(QStringLiteral("UPDATE alm_art SET cc_alm = '1102' WHERE id_alm = ?"), {venta});
    conexion().ejecutar(QStringLiteral("UPDATE alm_art SET cc_alm = '1103' WHERE id_alm = ?"), {planta});
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), venta);
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET cc_compra = '1101'"));
    movimiento_prod(venta, 1, kDia.addMonths(-1), QStringLiteral("HAR"), 50, 1);
    movimiento_prod(planta, 1, kDia.addMonths(-1), QStringLiteral("HAR"), 50, 1);
    movimiento_prod(venta, -1, kDia, QStringLiteral("HAR"), 5, 1);
    movimiento_prod(planta, -1, kDia, QStringLiteral("HAR"), 2, 1);
}

void asiento(const std::vector<std::pair<QString, double>>& saldos) {
    Conexion& c = conexion();
    std::vector<RenglonAsiento> l;
    double neto = 0;
    for (const auto& [cuenta, saldo] : saldos) {
        RenglonAsiento r;
        r.cuenta = cuenta;
        r.descripcion = QStringLiteral("saldo");
        (saldo >= 0 ? r.debe : r.haber) = std::abs(saldo);
        neto += saldo;
        l.push_back(r);
    }
    RenglonAsiento cuadre;
    cuadre.cuenta = QStringLiteral("9999");
    (neto >= 0 ? cuadre.haber : cuadre.debe) = std::abs(neto);
    l.push_back(cuadre);
    EncabezadoAsiento e;
    e.descripcion = QStringLiteral("saldos");
    e.fecha = kDia;
    e.modulo = QStringLiteral("Contabilidad");
    unidad_de_trabajo(c, [&] { escribir_asiento(c, e, l); });
}

double suma(const QString& columna, int id, const QString& cuenta) {
    return valor_prod(QStringLiteral("SELECT SUM(%1) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ?").arg(columna), {id, cuenta})
        .toDouble();
}

}  // namespace

class PruebaReajusteContable : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void reparto_y_asiento_data() {
        QTest::addColumn<double>("mo");
        QTest::addColumn<QString>("cuenta_cf");
        QTest::addColumn<double>("cf");
        QTest::addColumn<double>("total");               // the two balances as shown, added
        QTest::addColumn<QList<double>>("saldos");       // of 1101, 1102, 1103
        QTest::addColumn<QList<double>>("ajustes");      // per listed row
        QTest::addColumn<QList<double>>("ajustes_mo");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("lineas_cero");
        // three equal balances take 0.33, 0.33 and what is left: the entry moves the whole total
        QTest::newRow("tercios") << -600.0 << QStringLiteral("5301") << 400.0 << 1000.0 << QList<double>{100, 100, 100}
                                 << QList<double>{330, 330, 340} << QList<double>{198, 198, 204} << 9 << 0;
        QTest::newRow("solo mano de obra") << 500.0 << QString() << 0.0 << 500.0 << QList<double>{300, 0, -100}
                                           << QList<double>{375, 0, 125} << QList<double>{375, 0, 125} << 4 << 0;
        QTest::newRow("carga fabril sin saldo") << 500.0 << QStringLiteral("5301") << 0.0 << 500.0 << QList<double>{300, 0, -100}
                                                << QList<double>{375, 0, 125} << QList<double>{375, 0, 125} << 6 << 2;
        // to the cent: the overhead's cent goes with the last row, the others' overhead lines are 0
        QTest::newRow("centimos") << 100.0 << QStringLiteral("5301") << 0.01 << 100.01 << QList<double>{1, 1, 1}
                                  << QList<double>{33, 33, 34.01} << QList<double>{33, 33, 34} << 9 << 2;
        // the balance as its box shows it: half a cent goes up
        QTest::newRow("medio centimo") << 0.125 << QString() << 0.0 << 0.13 << QList<double>{100, 0, 0} << QList<double>{0.13, 0, 0}
                                       << QList<double>{0.13, 0, 0} << 2 << 0;
    }
    void reparto_y_asiento() {
        QFETCH(double, mo);
        QFETCH(QString, cuenta_cf);
        QFETCH(double, cf);
        QFETCH(double, total);
        QFETCH(QList<double>, saldos);
        QFETCH(QList<double>, ajustes);
        QFETCH(QList<double>, ajustes_mo);
        QFETCH(int, lineas);
        QFETCH(int, lineas_cero);
        EmpresaPrueba e(Esquema::Completa);
        empresa().formato_numero = QStringLiteral("###,###.00");
        cuentas();
        movimientos();
        std::vector<std::pair<QString, double>> s{{QStringLiteral("5101"), mo}, {QStringLiteral("1101"), saldos[0]},
                                                  {QStringLiteral("1102"), saldos[1]}, {QStringLiteral("1103"), saldos[2]}};
        if (cf != 0) s.push_back({QStringLiteral("5301"), cf});
        asiento(s);
        const Reajuste r = evaluar_reajuste(QStringLiteral("5101"), cuenta_cf, 2026, 3);
        QVERIFY2(r.aviso.isEmpty(), qPrintable(r.aviso));
        QCOMPARE(r.hasta, QDate(2026, 3, 31));
        QCOMPARE(r.total, total);
        // Group 1 (purchase account of the sale exit), then the sale and production warehouses.
        QCOMPARE(int(r.filas.size()), 3);
        QCOMPARE(r.filas[0].cuenta, QStringLiteral("1101"));
        QCOMPARE(r.filas[0].cantidad, 5.0);
        QCOMPARE(r.filas[1].cuenta, QStringLiteral("1102"));
        QCOMPARE(r.filas[1].cantidad, -5.0);  // the month's exit only
        QCOMPARE(r.filas[2].cuenta, QStringLiteral("1103"));
        double movido = 0;
        for (int i = 0; i < 3; ++i) {
            const FilaReajusteProduccion& f = r.filas[size_t(i)];
            movido += f.ajuste;
            QCOMPARE(redondear(f.ajuste, 5), ajustes[i]);
            QCOMPARE(redondear(f.ajuste_mo, 5), ajustes_mo[i]);
            QCOMPARE(redondear(f.ajuste_mo + f.ajuste_cf, 5), ajustes[i]);
        }
        QCOMPARE(redondear(movido, 5), total);

        if (cuenta_cf.isEmpty()) {
            // Without an overhead account each row's overhead line has no account: the chart
            // refuses it and nothing of the entry stays.
            const int asientos = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_asiento"));
            QVERIFY_THROWS_EXCEPTION(ErrorBD, contabilizar_reajuste(r));
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), asientos);
            return;
        }
        const int id = contabilizar_reajuste(r);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {id}), lineas);
        QCOMPARE(suma(QStringLiteral("das_debe"), id, QStringLiteral("5101")), ajustes_mo[0] + ajustes_mo[1] + ajustes_mo[2]);
        QCOMPARE(suma(QStringLiteral("das_haber"), id, QStringLiteral("1103")), ajustes[2]);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND das_debe = 0 AND das_haber = 0"), {id}),
                 lineas_cero);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = ''"), {id}), 0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_id = ?"), {id}).toString(),
                 QStringLiteral("ASIENTO DE AJUSTE MES PRODUCCION 01/03/2026 al 31/03/2026"));
    }

    // With several currencies in use an ordinary entry gets its currency rows; the readjustment's
    // entry is its header and its lines only.
    void sin_filas_de_monedas() {
        EmpresaPrueba e(Esquema::Completa);
        cuentas();
        movimientos();
        Conexion& c = conexion();
        const QString codigo = QStringLiteral("R") + QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, codigo, QStringLiteral("Dólar"), QStringLiteral("USD"));
        int usd = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
            if (m.codigo == codigo) usd = m.id;
        QVERIFY(usd > 0);
        monedas::actualizarMultiMoneda(c, 0, usd, QStringLiteral("Divide"));
        monedas::actualizarMMvalor(c, 0, usd, kDia.addDays(-5), 36);
        empresa().mm_activo = -1;
        sin_documento_origen_monedas();
        int id = 0;
        QString fallo;
        try {
            asiento({{QStringLiteral("5101"), 300}, {QStringLiteral("1101"), 100}, {QStringLiteral("1102"), 50}});
            const Reajuste r = evaluar_reajuste(QStringLiteral("5101"), QStringLiteral("5301"), 2026, 3);
            fallo = r.aviso;
            if (fallo.isEmpty()) id = contabilizar_reajuste(r);
        } catch (const ErrorBD& x) {
            fallo = x.mensaje();
        }
        empresa().mm_activo = 0;
        monedas::eliminarMultiMoneda(c, usd);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        const QVariant saldos = valor_prod(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_descripcion = 'saldos'"));
        const QString filas = QStringLiteral("SELECT COUNT(*) FROM multimonedas WHERE modulo = 'Contabilidad' AND id_mov = ? AND mm_con = ?");
        QCOMPARE(contar_prod(filas, {saldos, usd}), 1);
        QCOMPARE(contar_prod(filas, {id, usd}), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {id}), 6);
    }

    // Each listed account's description, read for all of them together on a server, as the chart
    // gives it for the account alone: a warehouse account written in other letters than the
    // chart's, one the chart lacks ("NO ESPECIFICADA"), and a chart row without description,
    // refused as before.
    void descripciones_de_las_cuentas_data() {
        QTest::addColumn<QString>("venta");   // the sale warehouse's account
        QTest::addColumn<QString>("planta");  // the production warehouse's account
        QTest::addColumn<QStringList>("descripciones");
        QTest::newRow("del plan") << QStringLiteral("1102") << QStringLiteral("1103")
                                  << QStringList{QStringLiteral("Cuenta 1101"), QStringLiteral("Cuenta 1102"), QStringLiteral("Cuenta 1103")};
        QTest::newRow("otras letras y fuera del plan")
            << QStringLiteral("c1102") << QStringLiteral("7777")
            << QStringList{QStringLiteral("Cuenta 1101"), QStringLiteral("Cuenta C1102"), QStringLiteral("NO ESPECIFICADA")};
        QTest::newRow("sin descripcion") << QStringLiteral("1102") << QStringLiteral("N1") << QStringList{};
    }
    void descripciones_de_las_cuentas() {
        QFETCH(QString, venta);
        QFETCH(QString, planta);
        QFETCH(QStringList, descripciones);
        EmpresaPrueba e(Esquema::Completa);
        cuentas();
        movimientos();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                                  "depreciable) VALUES ('C1102', 'Cuenta C1102', -1, 0, -1, 0, 0, 0, 0), ('N1', NULL, -1, 0, -1, 0, 0, 0, 0)"));
        c.ejecutar(QStringLiteral("UPDATE alm_art SET cc_alm = ? WHERE cc_alm = '1102'"), {venta});
        c.ejecutar(QStringLiteral("UPDATE alm_art SET cc_alm = ? WHERE cc_alm = '1103'"), {planta});
        asiento({{QStringLiteral("5101"), 300}, {QStringLiteral("1101"), 100}, {QStringLiteral("1102"), 50}});
        if (descripciones.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(ErrorBD, buscar_descripcion_cuenta_contable(planta));
            QVERIFY_THROWS_EXCEPTION(ErrorBD, evaluar_reajuste(QStringLiteral("5101"), QString(), 2026, 3));
            return;
        }
        const Reajuste r = evaluar_reajuste(QStringLiteral("5101"), QString(), 2026, 3);
        QVERIFY2(r.aviso.isEmpty(), qPrintable(r.aviso));
        QCOMPARE(int(r.filas.size()), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r.filas[size_t(i)].descripcion, descripciones[i]);
            QCOMPARE(r.filas[size_t(i)].descripcion, buscar_descripcion_cuenta_contable(r.filas[size_t(i)].cuenta));
        }
    }

    // The movement accounts of a main production account: nothing saved before an item is opened,
    // an account moved from the other main account, only chart accounts listed, the delete.
    void cuentas_de_cierre() {
        EmpresaPrueba e(Esquema::Completa);
        cuentas();
        conexion().ejecutar(QStringLiteral("INSERT INTO cta_prod (cta_prin, cta_mov) VALUES ('5301', '1101')"));
        traspaso().texto_pasado = QStringLiteral("5101");
        auto* f = new FrmCtaProd;
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QCOMPARE(traspaso().cantidad_marcados, 1);
        guion().esperar_mensaje(QStringLiteral("No hay información que visualizar"));
        f->cmdAdd->click();
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        f->elegir();
        guion().esperar_mensaje(QStringLiteral("Debe especificar una cuenta contable"));
        f->cmdAdd->click();
        for (const char* c : {"1101", "7777"}) {
            f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
            f->elegir();
            f->txtCta->setText(QString::fromLatin1(c));
            f->cmdAdd->click();
        }
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM cta_prod WHERE cta_mov = '1101'")), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM cta_prod WHERE cta_prin = '5101'")), 2);
        QCOMPARE(f->Lista->topLevelItemCount(), 2);  // 7777 is not in the chart
        QCOMPARE(f->Lista->topLevelItem(1)->text(1), QStringLiteral("Cuenta 1101"));
        QCOMPARE(traspaso().cantidad_marcados, 2);
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        f->elegir();
        f->txtCta->setText(QStringLiteral("7777"));
        f->cmdEli->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM cta_prod")), 1);
        delete f;
    }

    void rechazos_y_formulario() {
        EmpresaPrueba e(Esquema::Completa);
        cuentas();
        movimientos();
        QCOMPARE(evaluar_reajuste(QString(), QString(), 2026, 3).aviso, QStringLiteral("No hay cuentas contables para evaluar"));
        QCOMPARE(evaluar_reajuste(QStringLiteral("5101"), QString(), 2026, 0).aviso, QStringLiteral("Debe especificar un mes"));
        QCOMPARE(evaluar_reajuste(QStringLiteral("5101"), QString(), 2026, 3).aviso, QStringLiteral("No hay información que ajustar"));

        asiento({{QStringLiteral("5101"), 90}, {QStringLiteral("1102"), 10}});
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET cc_mo = '5101', cc_cf = '5301'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('01.007', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("01.007");  // as its menu entry leaves it
        auto* f = new FrmRCCont;
        QCOMPARE(f->txtMo->text(), QStringLiteral("5101"));
        f->cmbAno->setCurrentText(QStringLiteral("2026"));
        f->cmbMes->setCurrentIndex(3);
        f->cmdVer->click();
        QCOMPARE(f->hoja().filas(), 3);
        QCOMPARE(f->hoja().numero(5, 2), 1.0);  // only the sale warehouse's account has a balance
        QCOMPARE(f->hoja().numero(6, 2), 90.0);
        // the rights are those of the menu code last tested: another entry's, without a row here
        menu_codigo_actual() = QStringLiteral("01.006");
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        f->cmdAdd->click();
        menu_codigo_actual() = QStringLiteral("01.007");
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar en ajuste?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        f->cmdAdd->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_descripcion LIKE 'ASIENTO DE AJUSTE%'")), 1);

        // The month again posts a second entry, asking only the confirmation.
        auto* g = new FrmRCCont;
        g->cmbAno->setCurrentText(QStringLiteral("2026"));
        g->cmbMes->setCurrentIndex(3);
        g->cmdVer->click();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar en ajuste?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        g->cmdAdd->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_descripcion LIKE 'ASIENTO DE AJUSTE%'")), 2);

        // No month evaluated in this form: the period the last evaluation left in the shared report
        // dates, with an empty grid, posts its header alone.
        auto* h = new FrmRCCont;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar en ajuste?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        h->cmdAdd->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_descripcion = "
                                            "'ASIENTO DE AJUSTE MES PRODUCCION 01/03/2026 al 31/03/2026'")),
                 3);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = (SELECT MAX(as_id) FROM enc_asiento)")), 0);
        // With no report period at all there is no date to give the entry.
        {
            const QDate desde = traspaso().fecha_reporte, hasta = traspaso().fecha_reporte_hasta;
            traspaso().fecha_reporte = QDate();
            traspaso().fecha_reporte_hasta = QDate();
            FrmRCCont k;
            guion().esperar_mensaje(QStringLiteral("No hay información que ajustar"));
            k.cmdAdd->click();
            traspaso().fecha_reporte = desde;
            traspaso().fecha_reporte_hasta = hasta;
        }
        h->cmbAno->setCurrentText(QStringLiteral("2026"));
        h->cmbMes->setCurrentIndex(5);
        guion().esperar_mensaje(QStringLiteral("No hay información que ajustar"));
        h->cmdVer->click();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar en ajuste?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!!"));
        h->cmdAdd->click();
        const QVariant mayo = valor_prod(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_descripcion = "
                                                        "'ASIENTO DE AJUSTE MES PRODUCCION 01/05/2026 al 31/05/2026'"));
        QVERIFY(mayo.isValid() && !mayo.isNull());
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {mayo}), 0);
        delete g;
    }
};

MORVEL_TEST_DB(PruebaReajusteContable)
#include "prueba_reajuste_contable.moc"
