// The company settings load and save, and the dollar rates.
#include "config/configuracion_empresa.h"
#include "config/frm_dolar.h"
#include "config/frm_emp.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_v_maq.h"
#include "masters/registro_maestros.h"
#include "production/costing/frm_cta_prod.h"
#include "production/registro_produccion.h"
#include "config/tasas_dolar.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "tests/config/apoyo_config.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {
QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}
}  // namespace

class PruebaConfiguracionEmpresa : public QObject {
    Q_OBJECT
private slots:
    void init() { guardar_ajuste("Pavlond", "RegFis", "RutaFiscal", "  "); }

    void carga_de_los_ajustes() {
        try { carga(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }
    void formulario_guarda_y_recarga() {
        try { formulario(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }
    void enlaces_del_formulario() {
        try { enlaces(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }
    void campos_de_codigo() {
        try { codigos(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }
    void tasas_del_dolar() {
        try { tasas(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }
    void articulo_de_la_caja_y_su_ventana() {
        try { f5_del_articulo_en_su_ventana(); } catch (const ErrorBD& e) { QFAIL(qPrintable(e.mensaje() + " / " + e.sql())); }
    }

private:
    void carga() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        c.ejecutar("UPDATE empresa SET rif = 'J-123', razonsocial = 'Comercial Uno', mask_control = '', mask_factura = NULL, "
                   "tel1 = '0212-1', tel2 = NULL, tel3 = '0212-3', email = '', combos = 1, fg_emp = -1, decimales = 3, "
                   "almacen = 7, figtf = ?, port_com = 'COM3', multimoneda = -1, porc_igtf = 3, id_mon = 0",
                   {QDate(2022, 4, 1)});
        AjustesEmpresa a;
        cargar_configuracion_empresa(c, a);
        guion().verificar();
        QCOMPARE(a.empresa_rif, QStringLiteral("J-123"));
        QCOMPARE(a.empresa_mask_control, QStringLiteral("0000000000"));
        QCOMPARE(a.empresa_mask_factura, QStringLiteral("000000"));
        QCOMPARE(a.empresa_telefonos, QStringLiteral("Teléfonos 0212-1 /  Fax 0212-3"));
        QCOMPARE(a.empresa_combos, 0);
        QCOMPARE(a.formato_numero, QStringLiteral("###,###.000"));
        QCOMPARE(a.formato_numero_base, QStringLiteral("###,###.00"));
        QCOMPARE(a.empresa_almacen, 7);
        QCOMPARE(a.empresa_fecha_igtf, QDate(2022, 4, 1));
        QCOMPARE(a.empresa_port_com, QStringLiteral("COM3"));
        QCOMPARE(a.empresa_porc_igtf, 3.0);
        QCOMPARE(a.empresa_id_mon, QStringLiteral("Bs."));
        QCOMPARE(a.ruta_fiscal, carpeta_datos());  // a blank setting gives the program folder

        // The user's warehouse wins; fg_emp off keeps two decimals; combos 2 gives 1.
        sesion().usuario_almacen = 5;
        c.ejecutar("UPDATE empresa SET fg_emp = 0, combos = 2, decimales = 4");
        cargar_configuracion_empresa(c, a);
        sesion().usuario_almacen = 0;
        QCOMPARE(a.empresa_almacen, 5);
        QCOMPARE(a.formato_numero, QStringLiteral("###,###.00"));
        QCOMPARE(a.empresa_combos, 1);

        // An older database without a column: one warning, every other value loaded. The load
        // reads no `multimoneda` (the home page and the save read the option themselves).
        c.ejecutar("ALTER TABLE empresa DROP COLUMN intranet");
        c.ejecutar("ALTER TABLE empresa DROP COLUMN multimoneda");
        a.empresa_intranet = "viejo";
        a.empresa_rif.clear();
        guion().esperar_mensaje("intranet");
        cargar_configuracion_empresa(c, a);
        guion().verificar();
        QCOMPARE(a.empresa_intranet, QString());
        QCOMPARE(a.empresa_rif, QStringLiteral("J-123"));

        // A missing column that a test guards: the test's warning, then the guarded step's own;
        // the contact line keeps its other parts.
        c.ejecutar("UPDATE empresa SET email = 'ventas@uno.com'");
        for (const char* col : {"figtf", "tel3", "almacen"})
            c.ejecutar(QStringLiteral("ALTER TABLE empresa DROP COLUMN %1").arg(QLatin1String(col)));
        a.empresa_fecha_igtf = QDate(2000, 1, 1);
        a.empresa_almacen = 9;
        for (const char* col : {"figtf", "figtf", "intranet", "tel3", "tel3", "almacen", "almacen"})
            guion().esperar_mensaje(QString::fromLatin1(col));
        cargar_configuracion_empresa(c, a);
        guion().verificar();
        QCOMPARE(a.empresa_telefonos, QStringLiteral("Teléfonos 0212-1 /  email ventas@uno.com"));
        QVERIFY(!a.empresa_fecha_igtf.isValid());
        QCOMPARE(a.empresa_almacen, 0);
        QCOMPARE(a.empresa_email, QStringLiteral("ventas@uno.com"));

        // No row: "No Disponible", and no message; values without a reset keep what they held,
        // the others take their reset.
        c.ejecutar("DELETE FROM empresa");
        a.empresa_dir_fiscal = "Av. Uno";
        a.empresa_consulta = a.empresa_clinica = -1;
        a.empresa_caja = "CAJA1";
        cargar_configuracion_empresa(c, a);
        guion().verificar();
        QCOMPARE(a.empresa_razon_social, QStringLiteral("No Disponible"));
        QVERIFY(!a.empresa_centro_costo);
        QCOMPARE(a.empresa_dir_fiscal, QStringLiteral("Av. Uno"));
        QCOMPARE(a.empresa_consulta, short(-1));
        QCOMPARE(a.empresa_clinica, short(-1));
        QCOMPARE(a.empresa_caja, QString());
        QCOMPARE(a.empresa_mask_control, QStringLiteral("0000000000"));
    }

    // The company form saves what it shows, and the next load shows what was saved.
    void formulario() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        entrar_como(c, "9001", "Administrador Prueba", {"06.002"});
        c.ejecutar("UPDATE empresa SET cprod = -1, cfifo = -1, multimoneda = 0, lotes = 0, abono = 0, bloquear = -2");
        {
            FrmEmp f;
            guion().verificar();
            // A click ticks a cleared switch at once; only a stored 2 greys a box, and a click
            // takes the grey away for good.
            QCheckBox* abono = f.casilla("chkAbono");
            abono->click();
            QCOMPARE(abono->checkState(), Qt::Checked);
            abono->click();
            QCOMPARE(abono->checkState(), Qt::Unchecked);
            abono->click();
            QCheckBox* bloquear = f.casilla("chkBloquear");
            QCOMPARE(bloquear->checkState(), Qt::PartiallyChecked);
            bloquear->click();
            QCOMPARE(bloquear->checkState(), Qt::Checked);
            bloquear->click();
            bloquear->click();
            QCOMPARE(bloquear->checkState(), Qt::Checked);
            // The switch of the amounts' decimals is the box without a caption right of the decimals.
            QCheckBox* tf = f.casilla("chkTf");
            QVERIFY(tf->text().isEmpty());
            for (int i = 0; i < f.SSEmp->count(); ++i)
                if (f.SSEmp->widget(i)->isAncestorOf(f.txtDecimal)) f.SSEmp->setCurrentIndex(i);
            f.show();
            QVERIFY(tf->isVisible());
            QCOMPARE(tf->parentWidget(), f.txtDecimal->parentWidget());
            QVERIFY(tf->geometry().left() >= f.txtDecimal->geometry().right());
            QVERIFY(tf->geometry().top() < f.txtDecimal->geometry().bottom() &&
                    tf->geometry().bottom() > f.txtDecimal->geometry().top());
            f.hide();
            // Both cost methods stored: only "Costo Fifo" shows checked.
            QVERIFY(!f.chkCProd->isChecked());
            QVERIFY(f.ChkFifo->isChecked());
            f.txtRazon->setText("Inversiones Dos");
            f.txtRif->setText("J-999");
            f.txtDecimal->setText("3");
            f.txtmfiscal->setText("x");
            f.caja("txtcuentas")->setText("  Cuenta 1  ");
            f.casilla("chkMM")->setChecked(true);
            f.casilla("chkLote")->setChecked(true);
            f.chkCProd->setChecked(true);
            QVERIFY(!f.ChkFifo->isChecked());
            // The frames: the identity tab has none, the switches stand in "Seleccione", the quote
            // texts in "Cotización", and the IGTF date, rate and account in their own frame.
            QVERIFY(!f.SSEmp->widget(0)->findChild<QGroupBox*>());
            QCOMPARE(f.casilla("chkLista")->parentWidget()->property("title").toString(), QStringLiteral("Seleccione"));
            QCOMPARE(f.caja("txtNota")->parentWidget()->property("title").toString(), QStringLiteral("Cotización"));
            for (QWidget* w : std::initializer_list<QWidget*>{f.DtpFechaIGTF, f.txtpigtf, f.caja("txtccigtf"), f.Label16})
                QCOMPARE(w->parentWidget()->property("title").toString(),
                         QStringLiteral("Impuesto a las Grandes Transacciones Financieras"));
            // A logo chosen stays stored when a later check stops the save; the row is unchanged.
            QTemporaryDir dir;
            QFile logo(dir.filePath("logo.jpg"));
            QVERIFY(logo.open(QIODevice::WriteOnly));
            logo.write("JPEGDATA");
            logo.close();
            guion().responder_archivo(logo.fileName());
            f.cmdLogo->click();
            QCOMPARE(f.ruta_logo, logo.fileName());
            f.txtpigtf->setText("x");
            guion().esperar_mensaje("no es un número");
            QVERIFY(!f.guardar());
            guion().verificar();
            QCOMPARE(valor("SELECT foto FROM empresa").toByteArray(), QByteArray("JPEGDATA"));
            QVERIFY(valor("SELECT razonsocial FROM empresa").toString() != QStringLiteral("Inversiones Dos"));
            f.txtpigtf->setText("0");
            guion().esperar_mensaje("Proceso Completado");
            QVERIFY(f.guardar());
            guion().verificar();
            QCOMPARE(valor("SELECT logo FROM empresa").toString(), logo.fileName());
        }
        QCOMPARE(valor("SELECT razonsocial FROM empresa").toString(), QStringLiteral("Inversiones Dos"));
        QCOMPARE(valor("SELECT emp_cuenta FROM empresa").toString(), QStringLiteral("Cuenta 1"));
        QCOMPARE(valor("SELECT monto_fiscal FROM empresa").toInt(), 1);
        QCOMPARE(valor("SELECT multimoneda FROM empresa").toInt(), -1);
        QCOMPARE(valor("SELECT cfifo FROM empresa").toInt(), 0);
        QCOMPARE(valor("SELECT abono FROM empresa").toInt(), -1);
        QCOMPARE(valor("SELECT bloquear FROM empresa").toInt(), -1);
        QCOMPARE(valor("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?", {QStringLiteral("Modificó OrganizaciónJ-999 Inversiones Dos")})
                     .toInt(),
                 1);
        // The settings were reloaded.
        QCOMPARE(empresa().empresa_razon_social, QStringLiteral("Inversiones Dos"));
        QCOMPARE(empresa().empresa_lotes, short(-1));
        QVERIFY(empresa().mm_activo != 0);
        {
            FrmEmp f;
            QCOMPARE(f.txtRazon->text(), QStringLiteral("Inversiones Dos"));
            QCOMPARE(f.txtDecimal->text(), QStringLiteral("3"));
            QVERIFY(f.casilla("chkMM")->isChecked());
            QVERIFY(f.chkCProd->isChecked());
            // A read-only user is refused and nothing changes.
            c.ejecutar("UPDATE permisologia SET lectura = -1 WHERE codigo = '9001' AND men_id = '06.002'");
            f.txtRazon->setText("Otra");
            guion().esperar_mensaje("No posee los suficientes permisos");
            QVERIFY(!f.guardar());
            guion().verificar();
            QCOMPARE(valor("SELECT razonsocial FROM empresa").toString(), QStringLiteral("Inversiones Dos"));
            // The bank-movement account rewrite asks no right: the read-only user's Yes rewrites them.
            c.ejecutar("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('Banesco', 'Banesco', 0)");
            c.ejecutar("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, tipo_mov, nro_mov, concepto, anticipo) VALUES "
                       "(1, 'P001', 'Banesco', '2025-01-20', 'TR', 'T1', 'Pago', 0)");
            c.ejecutar("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, descripcion, monto, cc_mov) VALUES "
                       "(1, 'FC', '100', 'P001', 'Pago FC 100', 5, '9')");
            f.txtccCompra->setText("1.1.01");
            guion().responder_pregunta(Respuesta::Si).esperar_mensaje("Proceso completado con Éxito!!");
            f.Label1_Click(5);
            guion().verificar();
            QCOMPARE(valor("SELECT cc_mov FROM ren_cxp").toString(), QStringLiteral("1.1.01"));
        }
    }

    // The labels that act at once: the production accounts open their form with the account
    // typed, and the IGTF cost centre chosen in the pick list is written after a Yes.
    void enlaces() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        entrar_como(c, "9003", "Contador", {"06.002"});
        registrar_formularios_maestros();
        registrar_formularios_produccion();
        c.ejecutar("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul) VALUES ('5.1.01', 'MANO DE OBRA', -1, 0)");
        c.ejecutar("INSERT INTO centro_costo (cc_id, descripcion) VALUES (3, 'PLANTA')");
        c.ejecutar("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima) VALUES (3, '5.1.01', 0, 0, 0)");
        FrmEmp f;
        // "C.C CxP:" sets the account of the bank lines that pay a document, after a Yes.
        c.ejecutar("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('Banesco', 'Banesco', 0)");
        c.ejecutar("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, tipo_mov, nro_mov, concepto, anticipo) VALUES "
                   "(1, 'P001', 'Banesco', '2025-01-20', 'TR', 'T1', 'Pago', 0)");
        c.ejecutar("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, descripcion, monto, cc_mov) VALUES "
                   "(1, 'FC', '100', 'P001', 'Pago FC 100', 5, '9'), (1, 'FC', NULL, 'P001', 'Comisión', 1, '9')");
        const auto cuentas = [] {
            QStringList r;
            Recordset rs;
            rs.abrir("SELECT cc_mov FROM ren_cxp ORDER BY descripcion");
            for (; !rs.eof(); rs.siguiente()) r << rs.texto("cc_mov");
            return r;
        };
        f.txtccCompra->setText("2.1.01");
        guion().responder_pregunta(Respuesta::No, "movimientos de bancos");
        f.Label1_Click(5);
        guion().verificar();
        QCOMPARE(cuentas(), (QStringList{"9", "9"}));
        guion().responder_pregunta(Respuesta::Si, "movimientos de bancos").esperar_mensaje("Proceso completado con Éxito!!");
        f.Label1_Click(5);
        QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
        guion().verificar();
        QCOMPARE(cuentas(), (QStringList{"9", "2.1.01"}));

        f.txtMo->setText("   ");
        guion().esperar_mensaje("Debe especificar la cuenta contable de mano de obra");
        f.Label1_Click(14);
        guion().verificar();
        f.txtMo->setText("5.1.01");
        QString principal;
        guion().responder_modal(
            [&](QDialog& d) {
                principal = static_cast<FrmCtaProd&>(d).principal();
                return int(QDialog::Rejected);
            },
            "FrmCtaProd");
        f.Label1_Click(14);
        guion().verificar();
        QCOMPARE(principal, QStringLiteral("5.1.01"));

        // The pick list lists the cost centre; choosing it and answering Yes stores it.
        guion()
            .responder_modal(
                [](QDialog& d) {
                    auto& v = static_cast<FrmvMaq&>(d);
                    v.cmbMaquina->setCurrentIndex(v.cmbMaquina->count() - 1);
                    v.cmdAdd->click();
                    return int(QDialog::Accepted);
                },
                "FrmvMaq")
            .responder_pregunta(Respuesta::Si);
        f.Label16_Click();
        guion().verificar();
        QCOMPARE(valor("SELECT igtf_cc FROM empresa").toInt(), 3);
        // The same centre again asks nothing; "(Seleccione)" and No leaves it.
        guion().responder_modal(
            [](QDialog& d) {
                auto& v = static_cast<FrmvMaq&>(d);
                v.cmdAdd->click();
                return int(QDialog::Accepted);
            },
            "FrmvMaq");
        f.Label16_Click();
        guion().verificar();
        guion()
            .responder_modal(
                [](QDialog& d) {
                    auto& v = static_cast<FrmvMaq&>(d);
                    v.cmbMaquina->setCurrentIndex(0);
                    v.cmdAdd->click();
                    return int(QDialog::Accepted);
                },
                "FrmvMaq")
            .responder_pregunta(Respuesta::No);
        f.Label16_Click();
        guion().verificar();
        QCOMPARE(valor("SELECT igtf_cc FROM empresa").toInt(), 3);

        // "..." of the fiscal folder opens the program's folder dialog on the folder typed:
        // "Aceptar" gives its folder, "Cancelar" leaves the box as it was.
        const auto boton = [](const char* nombre) {
            return [nombre](QDialog& d) {
                d.findChild<QPushButton*>(QLatin1String(nombre))->click();
                return d.result();
            };
        };
        QTemporaryDir dir;
        f.txtRuta->setText(dir.path());
        guion().responder_modal(boton("cmdAceptar"), "FrmDirectorio");
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(QDir::fromNativeSeparators(f.txtRuta->text()), QFileInfo(dir.path()).absoluteFilePath());
        f.txtRuta->setText(dir.path() + "/otra");
        guion().responder_modal(boton("cmdCancelar"), "FrmDirectorio");
        f.cmddir->click();
        guion().verificar();
        QCOMPARE(f.txtRuta->text(), dir.path() + "/otra");
    }

    // The account and article boxes: Enter searches the catalogue through the real search
    // dialog, the description follows, the focus moves on; leaving the dialog empties the box.
    void codigos() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        entrar_como(c, "9004", "Contador", {"06.002"});
        c.ejecutar("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul) VALUES ('1.1.03', 'CLIENTES NACIONALES', -1, 0)");
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, foto, id) VALUES ('DESC', 'DESCUENTO', '', 1)");
        FrmEmp f;
        QLineEdit* cxc = f.txtccVenta;
        QCOMPARE(f.etiqueta("lblccCxc")->text(), QStringLiteral("NO ESPECIFICADA"));
        cxc->setText("CLIENTES");
        guion().responder_modal(
            [](QDialog& d) {
                auto& b = static_cast<FrmBusAsi&>(d);
                b.Lista->setCurrentItem(b.Lista->topLevelItem(0));
                b.cmdAceptar->click();
                return int(QDialog::Accepted);
            },
            "FrmBusAsi");
        QTest::keyClick(cxc, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(cxc->text(), QStringLiteral("1.1.03"));
        QCOMPARE(f.etiqueta("lblccCxc")->text(), QStringLiteral("CLIENTES NACIONALES"));
        QCOMPARE(f.focusWidget(), f.txtccCompra);
        // Leaving the dialog without a choice empties the box; the label keeps what it showed.
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmBusAsi");
        QTest::keyRelease(cxc, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(cxc->text(), QString());
        QCOMPARE(f.etiqueta("lblccCxc")->text(), QStringLiteral("CLIENTES NACIONALES"));
        // The ISLR account is described at every change.
        f.caja("txtccIslr")->setText("1.1.0");
        QCOMPARE(f.etiqueta("lblccIslr")->text(), QStringLiteral("NO ESPECIFICADA"));
        f.caja("txtccIslr")->setText("1.1.03");
        QCOMPARE(f.etiqueta("lblccIslr")->text(), QStringLiteral("CLIENTES NACIONALES"));
        // The discount article: found by Enter, described, and the focus goes to "Actualizar".
        QLineEdit* art = f.caja("txtcodart");
        QCOMPARE(f.etiqueta("lbldescArt")->text(), QString());
        art->setText("DESC");
        guion().responder_modal(
            [](QDialog& d) {
                auto& b = static_cast<FrmBusAsi&>(d);
                b.Lista->setCurrentItem(b.Lista->topLevelItem(0));
                b.cmdAceptar->click();
                return int(QDialog::Accepted);
            },
            "FrmBusAsi");
        QTest::keyClick(art, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(art->text(), QStringLiteral("DESC"));
        QCOMPARE(f.etiqueta("lbldescArt")->text(), QStringLiteral("DESCUENTO"));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmdActualiizar));
    }

    // In its window: F5 in the discount article's box opens the article form, and its window
    // taking the screen is not the user leaving the box, so no description is looked up then;
    // the user's Tab out of the box looks it up.
    void f5_del_articulo_en_su_ventana() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        entrar_como(c, "9004", "Contador", {"06.002"});
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, foto, id) VALUES ('DESC', 'DESCUENTO', '', 1)");
        registrar_formularios_maestros();
        FrmEmp f;
        QVERIFY(activar_ventana(f));
        QLineEdit* art = f.caja("txtcodart");
        f.SSEmp->setCurrentWidget(art->parentWidget());
        QTest::mouseClick(art, Qt::LeftButton, {}, art->rect().center());
        QTRY_VERIFY(art->hasFocus());
        QTest::keyClicks(art, QStringLiteral("DESC"));
        bool mostrado = false;
        guion().responder_modal(
            [&](QDialog& articulos) {
                mostrado = activar_ventana(articulos);
                articulos.close();
                mostrado = mostrado && activar_ventana(f);
                return int(QDialog::Rejected);
            },
            "FrmArt");
        QTest::keyRelease(art, Qt::Key_F5);
        guion().verificar();
        QVERIFY(mostrado);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(art));
        QCOMPARE(art->text(), QStringLiteral("DESC"));
        QVERIFY(f.etiqueta("lbldescArt")->text().isEmpty());
        QTest::keyClick(art, Qt::Key_Tab);
        QCOMPARE(f.etiqueta("lbldescArt")->text(), QStringLiteral("DESCUENTO"));
    }

    void tasas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        arrancar_empresa(c);
        entrar_como(c, "9002", "Tesorero", {"06.009"});
        c.ejecutar("DELETE FROM iva WHERE Tipoiva = '$'");
        fijar_reloj(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        QVERIFY(!guardar_tasa_dolar(c, 0, QDate(2024, 1, 10), 36.5, 36.6, "36,50"));
        QVERIFY(!guardar_tasa_dolar(c, 0, QDate(2024, 2, 1), 37.25, 0, "37,25"));
        QVERIFY(!guardar_tasa_dolar(c, 0, QDate(2024, 2, 1), 37.5, 0, "37,50"));  // same day, entered later
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 1, 9)), 0.0);
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 1, 10)), 36.5);
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 1, 31)), 36.5);
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 2, 1)), 37.5);
        QCOMPARE(tasa_dolar_vigente(QDate(2025, 1, 1)), 37.5);
        // Only the newest row stays open.
        QCOMPARE(valor("SELECT COUNT(*) FROM iva WHERE Tipoiva = '$' AND fechah IS NULL").toInt(), 1);
        const QList<TasaDolar> lista = listar_tasas_dolar(c);
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista.first().valor, 37.5);
        QCOMPARE(lista.last().valor2, 36.6);
        // A correction keeps the other rows; deleting the newest brings the one before back.
        QVERIFY(guardar_tasa_dolar(c, lista[1].id, QDate(2024, 1, 20), 36.8, 0, "36,80"));
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 1, 25)), 36.8);
        eliminar_tasa_dolar(c, lista[0].id, "37,50", QDate(2024, 2, 1));
        QCOMPARE(tasa_dolar_vigente(QDate(2024, 2, 1)), 36.8);
        QCOMPARE(valor("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó el dólar con valor 37,50 de fecha 01/02/2024'")
                     .toInt(),
                 1);
        // The form: a rate of 0 or one that is no number is refused, the list's date and rate
        // columns are as wide as each other.
        QVERIFY(tiene_permiso("06.009"));  // as the main window's entry checks it
        {
            FrmDolar f;
            QCOMPARE(f.Lista->columnWidth(0), f.Lista->columnWidth(1));
            QCOMPARE(f.Lista->columnWidth(1), f.Lista->columnWidth(2));
            QVERIFY(f.Lista->isColumnHidden(3));
            // the rates and their captions right-aligned
            for (int col : {1, 2}) {
                QCOMPARE(f.Lista->headerItem()->text(col), QStringLiteral("Tasa %1 ").arg(col));
                QVERIFY(f.Lista->headerItem()->textAlignment(col) & Qt::AlignRight);
            }
            QVERIFY(!(f.Lista->headerItem()->textAlignment(0) & Qt::AlignRight));
            guion().esperar_mensaje("El monto debe ser mayor a cero");
            f.cmdAdd->click();
            f.elegir(f.Lista->topLevelItem(0));
            f.txtMonto->setText("abc");
            guion().esperar_mensaje("no es un número");
            f.cmdAdd->click();
            guion().verificar();
            const int antes = valor("SELECT COUNT(*) FROM iva WHERE Tipoiva = '$'").toInt();
            f.elegir(f.Lista->topLevelItem(0));
            f.txtMonto->setText("38,25");
            f.cmdAdd->click();
            guion().verificar();
            QCOMPARE(valor("SELECT COUNT(*) FROM iva WHERE Tipoiva = '$'").toInt(), antes + 1);
            QCOMPARE(f.Lista->topLevelItem(1)->text(1), QStringLiteral("38,2500"));
        }
        // Opened from a sales document, the rights are those of the document's menu code, checked
        // last: a seller who may modify sales adds the rate without a row for "06.009"; one who
        // only reads sales is refused.
        const struct {
            const char* codigo;
            bool solo_lectura;
            int agregadas;
        } casos[] = {{"9005", false, 1}, {"9006", true, 0}};
        for (const auto& k : casos) {
            entrar_como(c, k.codigo, "Vendedor", {"04.004"}, k.solo_lectura);
            menu_codigo_actual() = QStringLiteral("04.004");
            const int antes = valor("SELECT COUNT(*) FROM iva WHERE Tipoiva = '$'").toInt();
            FrmDolar f;
            f.elegir(f.Lista->topLevelItem(0));
            f.txtMonto->setText("39,10");
            if (k.solo_lectura) guion().esperar_mensaje("No posee los suficientes permisos");
            f.cmdAdd->click();
            guion().verificar();
            QCOMPARE(valor("SELECT COUNT(*) FROM iva WHERE Tipoiva = '$'").toInt(), antes + k.agregadas);
        }
        fijar_reloj(std::nullopt);
    }
};

MORVEL_TEST_DB(PruebaConfiguracionEmpresa)

#include "prueba_configuracion.moc"
