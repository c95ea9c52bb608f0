// What the forms do when the user leaves a box, on both back ends: the step runs each time the
// user leaves the box, the box left as it was included, and not when the form itself fills the
// box; Enter in a box does what the form gives Enter there, and no more.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/traspaso.h"
#include "finance/frm_i_conf.h"
#include "finance/frm_mov_bancos.h"
#include "finance/registro_bancos.h"
#include "masters/detalle_renglon.h"
#include "payroll/frm_pagos_comprobante.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_rel_gto.h"
#include "purchases/registro_compras.h"
#include "reports/contabilidad/frm_balance_comp.h"
#include "reports/contabilidad/frm_mayor_general.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 2, 14);  // a day other than today (kDiaCompra)
const QString kCuenta = QStringLiteral("01340001112223334445");

// A box of a real form that runs a step of its own when the user leaves it.
struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>()> abrir;  // the form, with the rows it reads in place
    const char* caja;                                 // the box left
    std::function<void(QWidget&)> llenar;             // the form's own filling of the box
    const char* muestra;                              // the box or label where the step shows its result
    QString sin_paso;                                 // what it shows while the step has not run
    QString con_paso;                                 // what the step puts there
};

template <class T>
T* hijo(QWidget& f, const char* nombre)
{
    T* w = f.findChild<T*>(QString::fromLatin1(nombre));
    if (!w)
        qFatal("no control %s", nombre);
    return w;
}

QLineEdit* linea(QWidget& f, const char* nombre) { return hijo<QLineEdit>(f, nombre); }

// The text of a box or a label (both have the property), read and set.
QString texto_de(QWidget* w) { return w->property("text").toString(); }
void mostrar_en(QWidget* w, const QString& texto) { w->setProperty("text", texto); }

void poner(QWidget& f, const char* caja, const QString& texto) { linea(f, caja)->setText(texto); }

// The worker 41 with a commission of his own, and the line of article A1 handed to the line detail
// with a percentage of 7 and no worker.
std::unique_ptr<QWidget> detalle_renglon()
{
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, comision) VALUES (41, 'Ana', 'Paz', 3)"));
    Traspaso& t = traspaso();
    t.articulo_codigo = QStringLiteral("A1");
    t.comision_trabajador = 0;
    t.comision_porcentaje = 7;
    return std::make_unique<FrmArtDeta>();
}

// The second beneficiary of a voucher, handed over with a name the payee no longer has.
std::unique_ptr<QWidget> segundo_beneficiario()
{
    conexion().ejecutar(QStringLiteral("INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (5, 'Alcaldía de Caracas')"));
    return std::make_unique<FrmIConf>(QStringLiteral("5"), QStringLiteral("Nombre anterior"), QStringLiteral("pago"));
}

std::unique_ptr<QWidget> pago_individual()
{
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (41, 'Ana', 'Paz')"));
    return std::make_unique<FrmPagoEmp>();
}

// The bank ledger of an account whose statement balance on kDia is 500.
std::unique_ptr<QWidget> libro_banco()
{
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, cc_banco) VALUES (?, 'Banco Uno', 0, 2, '')"),
               {kCuenta});
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias_edo_cta (banco, fecha, monto) VALUES (?, ?, 500)"), {kCuenta, kDia});
    traspaso().banco_cuenta = kCuenta;
    return std::make_unique<FrmMovBancos>();
}

std::unique_ptr<QWidget> balance()
{
    cargar_plan_prueba();
    return std::make_unique<FrmBalanceComp>();
}

std::unique_ptr<QWidget> mayor_general()
{
    cargar_plan_prueba();
    return std::make_unique<FrmMayorGeneral>();
}

const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c{
        // leaving the worker's box puts the worker's own commission in the line, in place of the
        // one handed in or typed
        {"comisión del trabajador", detalle_renglon, "txtCodigo", [](QWidget& f) { poner(f, "txtCodigo", QStringLiteral("41")); },
         "txtComision", QStringLiteral("7"), QStringLiteral("3")},
        {"proveedor de la compra", [] { return std::unique_ptr<QWidget>(std::make_unique<FrmCompras>()); }, "txtcodprov",
         [](QWidget& f) { poner(f, "txtcodprov", QStringLiteral("P001")); }, "txtNomcli", QString(),
         QStringLiteral("Suministros Andinos C.A.")},
        {"segundo beneficiario", segundo_beneficiario, "txtcodBenef", [](QWidget& f) { poner(f, "txtcodBenef", QStringLiteral("5")); },
         "txtDescBenef", QStringLiteral("Nombre anterior"), QStringLiteral("Alcaldía de Caracas")},
        {"trabajador del pago individual", pago_individual, "txtCodigo", [](QWidget& f) { poner(f, "txtCodigo", QStringLiteral("41")); },
         "txtNombre", QString(), QStringLiteral("Ana Paz")},
        {"cuenta del balance", balance, "txtCodDesde", [](QWidget& f) { poner(f, "txtCodDesde", QStringLiteral("1101")); },
         "txtDescripD", QString(), QStringLiteral("Caja")},
        {"cuenta del mayor general", mayor_general, "txtCodDesde", [](QWidget& f) { poner(f, "txtCodDesde", QStringLiteral("5101")); },
         "lblDescrip", QString(), QStringLiteral("Mano de obra")},
        // leaving the Hasta date shows the statement balance of that day
        {"fecha del libro de banco", libro_banco, "DTPHasta", [](QWidget& f) { hijo<QDateEdit>(f, "DTPHasta")->setDate(kDia); },
         "txtBanco", QStringLiteral("0,00"), QStringLiteral("500,00")},
    };
    return c;
}

}  // namespace

class PruebaSalidasCajas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase()
    {
        registrar_formularios_compras();
        registrar_formularios_bancos();
        registrar_formularios_reportes();
    }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_compras();
        guion().reiniciar();
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void cada_salida_del_usuario_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < int(casos().size()); ++i)
            QTest::newRow(casos()[i].nombre) << i;
    }
    // The form's own filling of the box runs nothing; each time the user leaves the box the step
    // runs, also when the box is left again as it was.
    void cada_salida_del_usuario()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[caso];
        std::unique_ptr<QWidget> f = c.abrir();
        QWidget* caja = hijo<QWidget>(*f, c.caja);
        QWidget* muestra = hijo<QWidget>(*f, c.muestra);
        mostrar_en(muestra, c.sin_paso);
        c.llenar(*f);
        QCOMPARE(texto_de(muestra), c.sin_paso);
        salir_de(caja);
        QCOMPARE(texto_de(muestra), c.con_paso);
        for (int vez = 0; vez < 2; ++vez) {
            mostrar_en(muestra, c.sin_paso);
            entrar_en(caja);
            salir_de(caja);
            QCOMPARE(texto_de(muestra), c.con_paso);
        }
    }

    // Enter in the worker's box of the line detail does nothing of the dialog's own: the
    // commission typed stays until the box is left.
    void enter_en_el_trabajador_del_renglon()
    {
        std::unique_ptr<QWidget> f = detalle_renglon();
        auto* d = static_cast<FrmArtDeta*>(f.get());
        d->txtCodigo->setText(QStringLiteral("41"));
        QTest::keyClick(d->txtCodigo, Qt::Key_Return);
        QCOMPARE(d->txtComision->text(), QStringLiteral("7"));
        QCOMPARE(d->txtNombre->text(), QString());
        salir_de(d->txtCodigo);
        QCOMPARE(d->txtComision->text(), QStringLiteral("3"));
        QCOMPARE(d->txtNombre->text(), QStringLiteral("Ana Paz"));
    }

    // Enter in the statement balance stores it once, as leaving the box does; the form's own
    // filling of the box stores nothing.
    void enter_en_el_saldo_del_estado_de_cuenta()
    {
        std::unique_ptr<QWidget> f = libro_banco();
        auto* l = static_cast<FrmMovBancos*>(f.get());
        Conexion& c = conexion();
        const auto saldos = [&c] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT fecha, monto FROM cuentas_bancarias_edo_cta WHERE banco = ? ORDER BY fecha"), {kCuenta});
            QStringList r;
            for (; !rs.eof(); rs.siguiente())
                r << rs.fecha(QStringLiteral("fecha")).toString(Qt::ISODate) + QLatin1Char('|') + QString::number(rs.doble(QStringLiteral("monto")));
            return r;
        };
        l->DTPHasta->setDate(kDia);
        salir_de(l->DTPHasta);
        QCOMPARE(l->txtBanco->text(), QStringLiteral("500,00"));
        QCOMPARE(saldos(), QStringList{QStringLiteral("2025-02-14|500")});
        l->txtBanco->setText(QStringLiteral("750"));
        QTest::keyClick(l->txtBanco, Qt::Key_Return);
        QCOMPARE(saldos(), QStringList{QStringLiteral("2025-02-14|750")});
        QCOMPARE(l->txtBanco->text(), QStringLiteral("750,00"));
        l->txtBanco->setText(QStringLiteral("800"));
        salir_de(l->txtBanco);
        QCOMPARE(saldos(), QStringList{QStringLiteral("2025-02-14|800")});
    }

    // A date still being typed in the Hasta box, left with a click elsewhere: the step reads the
    // date typed.
    void fecha_escrita_y_dejada_con_un_clic()
    {
        std::unique_ptr<QWidget> f = libro_banco();
        auto* l = static_cast<FrmMovBancos*>(f.get());
        QTest::keyClicks(l->DTPHasta, QStringLiteral("14/2/25"));
        QFocusEvent clic(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(l->DTPHasta, &clic);
        QCOMPARE(l->DTPHasta->date(), kDia);
        QCOMPARE(l->txtBanco->text(), QStringLiteral("500,00"));
    }

    // Enter in an account box of the reports opens the chart's search and puts the code chosen in
    // the box: the trial balance then goes on to the description, which leaves the box and shows
    // the account; the general ledger keeps the focus in the box, and the account shows when the
    // user leaves it.
    void enter_en_la_cuenta_de_los_reportes()
    {
        const auto elegir = [](const char* codigo) {
            guion().responder_modal(
                [codigo](QDialog&) {
                    traspaso().busqueda_codigo = QString::fromLatin1(codigo);
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        cargar_plan_prueba();
        FrmBalanceComp b;
        elegir("1101");
        QTest::keyClick(b.txtCodDesde, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(b.txtCodDesde->text(), QStringLiteral("1101"));
        QCOMPARE(b.txtDescripD->text(), QStringLiteral("Caja"));

        FrmMayorGeneral m;
        auto* descripcion = m.findChild<QLabel*>(QStringLiteral("lblDescrip"));
        QVERIFY(descripcion);
        elegir("5101");
        QTest::keyClick(m.txtCodDesde, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(m.txtCodDesde->text(), QStringLiteral("5101"));
        QCOMPARE(descripcion->text(), QString());
        salir_de(m.txtCodDesde);
        QCOMPARE(descripcion->text(), QStringLiteral("Mano de obra"));
    }

    // Enter in the supplier box takes the one supplier the text names and loads it, once, as the
    // focus goes on to the series.
    void enter_en_el_proveedor_de_la_compra()
    {
        FrmCompras f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Incluir->trigger();
        f.txtcodprov->setFocus();
        f.txtcodprov->setText(QStringLiteral("Andinos"));
        QTest::keyClick(f.txtcodprov, Qt::Key_Return);
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P001"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbtipodoc));
    }

    // Enter in the quantity of the expense relation moves on to the price, as Tab does, and
    // the line's amounts follow the quantity left.
    void enter_en_la_cantidad_de_la_relacion_de_gastos()
    {
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {QDate(2020, 1, 1)});
        FrmRelGto f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.nueva();
        f.DTPFecha->setDate(kDiaCompra);
        f.txttipoIva->setCurrentText(QStringLiteral("A"));
        f.txtPrecio->setText(QStringLiteral("10"));
        f.txtCantidad->setFocus();
        f.txtCantidad->setText(QStringLiteral("3"));
        QTest::keyClick(f.txtCantidad, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtPrecio));
        QCOMPARE(f.txtiSubtotal->text(), QStringLiteral("30"));
        QCOMPARE(f.txtiTotal->text(), QStringLiteral("34,8"));
    }
};

MORVEL_TEST_DB(PruebaSalidasCajas)
#include "prueba_salidas_cajas.moc"
