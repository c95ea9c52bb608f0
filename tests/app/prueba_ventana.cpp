#include "app/agenda.h"
#include "app/arranque.h"
#include "app/dialogos_inicio.h"
#include "app/despacho.h"
#include "app/frm_mas_usados.h"
#include "app/frm_odbc_logon.h"
#include "app/frm_principal.h"
#include "app/inicio.h"
#include "app/login.h"
#include "app/mdi_principal.h"
#include "app/menus.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "fiscal/impresora_virtual.h"
#include "schema/actualizacion.h"
#include "tests/app/tablas_inicio.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QShowEvent>
#include <QToolButton>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A company with the tables of the main window, the user Ana (rights key V;0012, supervisor
// key 8765) logged in with the given rights, and Luis, whose supervisor key is 4321.
struct Entorno {
    EmpresaPrueba e;
    explicit Entorno(const QStringList& derechos, int cajero = 0) {
        Conexion& c = e.conexion();
        crear_tablas_inicio(c);
        // the columns the settings load reads, as the structure update of a new company adds them
        actualizar_estructura_empresa(c);
        crear_usuario(c, "V", "0012", "Ana", "ana", "secreta", cifrar_secreto("8765"), cajero);
        crear_usuario(c, "V", "0020", "Luis", "luis", "x", cifrar_secreto("4321"));
        c.ejecutar("INSERT INTO empresa (rif, razonsocial, dirfiscal) VALUES ('J-1', 'Comercial Uno', 'Av. 1')");
        for (const EntradaMenu& m : entradas_menu())
            if (*m.codigo)
                c.intentar("INSERT INTO menu (codigo, descripcion, principal) VALUES (?, ?, ?)",
                           {QString::fromUtf8(m.codigo), QString::fromUtf8(m.titulo),
                            m.apertura == Apertura::Submenu ? -1 : 0});
        conceder(c, "V", "0012", derechos);
        QMap<QString, QString> a;
        const QString dsn = QStringLiteral("PVNVENTANA");
        // a data source of that name made by an earlier test names another company
        eliminar_fuente_odbc(dsn);
        if (e.backend() == Backend::SQLite) {
            a.insert("Database", e.nombre());
            registrar_fuente_odbc(dsn, kControladorSqlite, a);
        } else {
            a.insert("Server", servidor_prueba().servidor);
            a.insert("Database", e.nombre());
            a.insert("User", servidor_prueba().usuario);
            registrar_fuente_odbc(dsn, kControladorMysql, a);
        }
        if (iniciar_sesion("", dsn, "ana", "secreta") != ResultadoLogin::Correcto) throw std::runtime_error("login");
        preparar_empresa(conexion());
    }
    int contar(const QString& sql, const QVariantList& v = {}) {
        Recordset rs;
        rs.abrir(sql, v);
        return rs.eof() ? 0 : rs.entero(rs.nombre_campo(0));
    }
};

std::unique_ptr<MdiPrincipal> ventana() {
    auto m = std::make_unique<MdiPrincipal>();
    m->show();
    m->refrescar();
    m->habilitar_menus_por_permiso();
    return m;
}

// Test forms standing in for the forms later libraries register.
class FormaHija : public QWidget {
public:
    FormaHija() { setWindowTitle("Ventas Diarias"); }
};

// A report window with a grid whose name differs from "fpReporte" in letter case, and a
// document window that prints its own way.
class FormaReporte : public QWidget {
public:
    FormaReporte() {
        auto* g = new QWidget(this);
        g->setObjectName("FPREPORTE");
    }
};
class FormaDocumento : public QWidget {
    Q_OBJECT
public:
    int impresiones = 0;
    int vistas = 0;
    Q_INVOKABLE void imprimir() { ++impresiones; }
    Q_INVOKABLE void VerReporte() { ++vistas; }

protected:
    // Like the document and list forms: F5 and F6 on key release run their own procedures.
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_F5) VerReporte();
        else if (e->key() == Qt::Key_F6) imprimir();
        QWidget::keyReleaseEvent(e);
    }
};

void registrar_formas_prueba() {
    registrar_formulario("FrmVentasDiarias", [] { return new FormaHija; });
    registrar_formulario("FrmCtaCont", [] {
        auto* d = new QDialog;
        d->setWindowTitle("Cuentas Contables");
        return d;
    });
}

int subventanas(MdiPrincipal& m, const QString& nombre) {
    int n = 0;
    for (QMdiSubWindow* s : m.area()->subWindowList())
        if (s->widget() && s->widget()->objectName() == nombre) ++n;
    return n;
}

}  // namespace

class PruebaVentanaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        QGuiApplication::setApplicationDisplayName(kTituloPrograma);
    }
    void cleanup() { guion().verificar(); }

    void menus_por_derechos_del_usuario() {
        Entorno en({"04", "04.004", "04.017", "06.010", "08.005"});
        auto m = ventana();
        QVERIFY(m->accion("mn_06")->isEnabled());      // Ventas
        QVERIFY(m->accion("mn_rvta")->isEnabled());    // Ventas > Reportes
        QVERIFY(!m->accion("mn_otros")->isEnabled());  // Libros de Ventas: not granted
        QVERIFY(!m->accion("mn_03")->isEnabled());
        QVERIFY(!m->accion("mn_08")->isEnabled());
        for (const char* libre : {"mn_log", "mn_11", "mn16", "mn_ayuda"}) QVERIFY(m->accion(libre)->isEnabled());
        QVERIFY(m->windowTitle().startsWith(QStringLiteral("Menú Principal          J-1 Comercial Uno")));
        // a separator of the list ("-") is drawn as a line, not as a heading with that text
        QVERIFY(m->accion("mn_l03")->isSeparator());
        QCOMPARE(m->accion("mn_l03")->text(), QString());

        // A rights key that does not split stops the pass with its warning: the menus stay as
        // they were.
        const QString clave = sesion().usuario_tipo_codigo;
        sesion().usuario_tipo_codigo = QStringLiteral("V0012");
        guion().esperar_mensaje(QStringLiteral("La clave de derechos del usuario no es válida"));
        m->habilitar_menus_por_permiso();
        guion().verificar();
        sesion().usuario_tipo_codigo = clave;
        QVERIFY(m->accion("mn_06")->isEnabled());
        QVERIFY(m->accion("mn_rvta")->isEnabled());
        QVERIFY(!m->accion("mn_03")->isEnabled());

        // The next user has fewer rights: what the first one had is switched off.
        conexion().ejecutar("DELETE FROM permisologia WHERE men_id = '04'");
        m->refrescar();
        m->habilitar_menus_por_permiso();
        QVERIFY(!m->accion("mn_06")->isEnabled());
        // Each login writes one "Entró al Tarvelin" row; the dynamic entries stay once.
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion = 'Entró al Tarvelin' AND "
                           "ta_modulo = 'Principal'"),
                 2);
        int semanales = 0;
        for (QAction* a : m->menu("mnVtaGen")->actions())
            if (a->text() == QStringLiteral("Semanales") && a->isVisible()) ++semanales;
        QCOMPARE(semanales, 1);
    }

    // The toolbar's "Facturas" opens the daily sales browser as a child window with its use
    // counted, for a user without the right of its menu entry too.
    void boton_facturas() {
        Entorno en({"04"});
        registrar_formas_prueba();
        auto m = ventana();
        m->pulsar_boton("Facturas");
        m->pulsar_boton("Facturas");
        QCOMPARE(subventanas(*m, "FrmVentasDiarias"), 1);
        QCOMPARE(en.contar("SELECT uso FROM mas_usados WHERE id_login = 'ana' AND formulario = 'FrmVentasDiarias'"), 2);
    }
    void apertura_de_entradas() {
        Entorno en({"04", "04.004", "04.003"});
        registrar_formas_prueba();
        auto m = ventana();
        // Child, counted: twice opens one window and counts two uses.
        m->accion("mn11")->trigger();
        m->accion("mn11")->trigger();
        QCOMPARE(subventanas(*m, "FrmVentasDiarias"), 1);
        QCOMPARE(en.contar("SELECT uso FROM mas_usados WHERE id_login = 'ana' AND formulario = 'FrmVentasDiarias' AND "
                           "modal = 0 AND sistema = 'Administrativo'"),
                 2);
        // Refused: the warning, nothing opened or counted.
        guion().esperar_mensaje(kSinPermisos);
        m->accion("mn_pdc")->trigger();
        guion().verificar();
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM mas_usados WHERE formulario = 'FrmCtaCont'"), 0);
        // Granted, modal and counted under the entry's caption.
        conceder(conexion(), "V", "0012", {"01.001"});
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); });
        m->accion("mn_pdc")->trigger();
        guion().verificar();
        QCOMPARE(en.contar("SELECT uso FROM mas_usados WHERE id_login = 'ana' AND formulario = 'FrmCtaCont' AND nombre "
                           "= 'Plan de Cuentas' AND modal = 1 AND sistema = 'Administrativo'"),
                 1);
        // A form no library has yet: a clear message after the rights test.
        guion().esperar_mensaje(mensaje_no_disponible("Clientes"));
        m->accion("mn05")->trigger();
        // Entries without a code open for every user who reaches their menu: "Asignar Vendedores"
        // and the support console under "Acerca de " test no right.
        guion().esperar_mensaje(mensaje_no_disponible("Asignar Vendedores"));
        m->accion("mn_asv")->trigger();
        guion().esperar_mensaje(mensaje_no_disponible("Ventana de Ayuda"));
        m->accion("mn_acd")->trigger();
        // The bank window's context menu carries no code: a user without "02.001" is not refused
        // (with no bank window active the entry does nothing).
        m->accion("mn_anular")->trigger();
        m->accion("mn_eli")->trigger();
        guion().verificar();
        QCOMPARE(menu_codigo_actual(), QStringLiteral("04.003"));  // left by the last rights test
    }

    // The two settings menus open without a rights test of their own (their buttons test the
    // rights of the windows they open); "Retenciones / Impuestos" sets permiso_retenciones first.
    void menus_de_configuracion() {
        Entorno en({"06"});
        for (const char* n : {"FrmConfRet", "FrmConfComision"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        }
        conexion().ejecutar("DELETE FROM permisologia WHERE men_id IN ('06.016', '06.017')");
        auto m = ventana();
        const auto cerrar = [](QDialog&) { return int(QDialog::Rejected); };
        contexto_menu().permiso_retenciones = 0;
        guion().responder_modal(cerrar, "FrmConfRet");
        m->accion("mn_ret_islr")->trigger();
        guion().verificar();
        QCOMPARE(contexto_menu().permiso_retenciones, short(-1));
        guion().responder_modal(cerrar, "FrmConfComision");
        m->accion("mn_ccv")->trigger();
        guion().verificar();
        QCOMPARE(en.contar("SELECT uso FROM mas_usados WHERE id_login = 'ana' AND formulario = 'FrmConfComision' AND "
                           "nombre = 'Comisiones' AND modal = 1"),
                 1);
    }

    // The home page's shortcuts test their codes too.
    void atajos_de_la_pagina_de_inicio() {
        Entorno en({"04"});
        registrar_formas_prueba();
        auto m = ventana();
        FrmPrincipal* inicio = FrmPrincipal::instancia();
        QVERIFY(inicio);
        // Right after the login the pictures of the menus the user lacks are grey.
        QVERIFY(!inicio->ImgCont->isEnabled());
        QVERIFY(!inicio->ImgCpra->isEnabled());
        QVERIFY(!inicio->ImgMaster->isEnabled());
        QVERIFY(inicio->Imgvta->isEnabled());
        QVERIFY(inicio->ImgRte->isEnabled());
        QVERIFY(inicio->ImgNota->isEnabled());
        inicio->elegir_modo(2);
        QCOMPARE(inicio->ListaMenu->count(), 4);
        QListWidgetItem* ventas = inicio->ListaMenu->item(2);
        QCOMPARE(ventas->text(), QStringLiteral("Ventas Díarias "));
        guion().esperar_mensaje("No tiene suficientes permiso para este Módulo");
        inicio->abrir_entrada(ventas);
        guion().verificar();
        conceder(conexion(), "V", "0012", {"04.004"});
        inicio->abrir_entrada(ventas);
        QCOMPARE(subventanas(*m, "FrmVentasDiarias"), 1);
        // "Salir" with a report window active closes that window only.
        m->pulsar_boton("Salir");
        QCOMPARE(subventanas(*m, "FrmVentasDiarias"), 0);
        QVERIFY(FrmPrincipal::instancia());
    }

    // Each activation reloads the first stock movement's date and hides the entries of the
    // clinic and policy switches the company has off.
    void activacion_data() {
        QTest::addColumn<int>("consulta");
        QTest::addColumn<int>("clinica");
        QTest::addColumn<QStringList>("ocultas");
        QTest::addColumn<QStringList>("visibles");
        const QStringList todas{"mn_pol", "mn_rop", "mn_med", "mn_rvpm", "mn_plg"};
        QTest::newRow("consultas") << -1 << 0 << QStringList{} << todas;
        QTest::newRow("clinica sin consultas") << 0 << -1 << QStringList{"mn_pol", "mn_rop"}
                                               << QStringList{"mn_med", "mn_rvpm", "mn_plg"};
        QTest::newRow("ninguna") << 0 << 0 << todas << QStringList{};
        // a switch that holds another value than True is not True
        QTest::newRow("consultas en 1") << 1 << 0 << QStringList{"mn_pol", "mn_rop"}
                                        << QStringList{"mn_med", "mn_rvpm", "mn_plg"};
    }
    void activacion() {
        QFETCH(int, consulta);
        QFETCH(int, clinica);
        QFETCH(QStringList, ocultas);
        QFETCH(QStringList, visibles);
        Entorno en({"04"});
        conexion().ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_fecha, mi_status) VALUES (1, ?, 'ANULADO'), (2, ?, 'PROCESADO')",
                            {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QDateTime(QDate(2024, 4, 10), QTime(0, 0))});
        empresa().empresa_consulta = short(consulta);
        empresa().empresa_clinica = short(clinica);
        empresa().empresa_medico = 0;
        auto m = ventana();
        traspaso().fecha_inicio_inventario = QDate(1990, 1, 1);
        m->al_activar();
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(2024, 4, 10));
        for (const QString& o : ocultas) QVERIFY2(!m->accion(o)->isVisible(), qPrintable(o));
        for (const QString& o : visibles) QVERIFY2(m->accion(o)->isVisible(), qPrintable(o));
    }

    // Shown without being activated (a workstation whose screen has no window manager), the
    // window has still loaded the first stock movement's date and hidden the clinic entries.
    void mostrada_sin_activar() {
        Entorno en({"04"});
        conexion().ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_fecha, mi_status) VALUES (2, ?, 'PROCESADO')",
                            {QDateTime(QDate(2024, 4, 10), QTime(0, 0))});
        empresa().empresa_consulta = 0;
        empresa().empresa_clinica = 0;
        empresa().empresa_medico = 0;
        traspaso().fecha_inicio_inventario = QDate(1990, 1, 1);
        MdiPrincipal m;
        QShowEvent mostrar;  // the window shown, and no activation after it
        QCoreApplication::sendEvent(&m, &mostrar);
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(2024, 4, 10));
        for (const char* o : {"mn_pol", "mn_rop", "mn_med", "mn_rvpm", "mn_plg"}) QVERIFY2(!m.accion(QString::fromLatin1(o))->isVisible(), o);
    }

    void barra_de_herramientas() {
        Entorno en({"04"});
        auto m = ventana();
        QStringList impresos, exportados;
        fijar_acciones_reporte([&](QWidget* f) { impresos << f->objectName(); },
                               [&](QWidget* f) { exportados << f->objectName(); });
        // With the home page active, "Ver", "Guardar" and "Eliminar" do nothing and say nothing.
        for (const char* b : {"Ver", "Guardar", "Eliminar", "Imprimir", "Inicio"}) m->pulsar_boton(b);
        QVERIFY(impresos.isEmpty());
        QVERIFY(!m->boton("Seniat")->isEnabled());

        auto* rep = new FormaReporte;
        rep->setObjectName("FrmRepPrueba");
        abrir_formulario_hijo(rep, false);
        m->pulsar_boton("Imprimir");
        QCOMPARE(impresos, QStringList{"FrmRepPrueba"});
        auto* doc = new FormaDocumento;
        QPointer<FormaDocumento> vivo(doc);
        abrir_formulario_hijo(doc, false);
        m->pulsar_boton("Imprimir");
        m->pulsar_boton("Ver");
        QCOMPARE(doc->impresiones, 1);
        QCOMPARE(doc->vistas, 1);
        QCOMPARE(impresos.size(), 1);
        // "Inicio" brings the home page to the front; the report windows stay open behind it.
        m->pulsar_boton("Inicio");
        QCOMPARE(m->area()->activeSubWindow()->widget(), static_cast<QWidget*>(FrmPrincipal::instancia()));
        QVERIFY(vivo);
        // "Exportar" exports the report grid; a window with a list but neither a grid nor its own
        // printing neither prints nor exports, and says nothing.
        rep->parentWidget()->setFocus();
        m->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(rep->parentWidget()));
        m->pulsar_boton("Exportar");
        QCOMPARE(exportados, QStringList{"FrmRepPrueba"});
        auto* conlista = new QWidget;
        conlista->setObjectName("FrmListaPrueba");
        auto* l = new QListWidget(conlista);
        l->addItem("uno");
        abrir_formulario_hijo(conlista, false);
        m->pulsar_boton("Imprimir");
        m->pulsar_boton("Exportar");
        QCOMPARE(impresos, QStringList{"FrmRepPrueba"});
        QCOMPARE(exportados, QStringList{"FrmRepPrueba"});
        conlista->parentWidget()->close();
        fijar_acciones_reporte({}, {});

        // Without other actions installed, a report sheet goes to the print preview.
        Hoja hoja;
        auto* conhoja = new QWidget;
        auto* vista = new VistaHoja(hoja, conhoja);
        vista->setObjectName("FpReporte");
        abrir_formulario_hijo(conhoja, false);
        hoja_impresion() = nullptr;
        bool previa = false;
        guion().responder_modal([&](QDialog& d) {
            previa = qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
            return int(QDialog::Rejected);
        });
        m->pulsar_boton("Imprimir");
        guion().verificar();
        QVERIFY(previa);
        QCOMPARE(hoja_impresion(), &hoja);
        conhoja->parentWidget()->close();
    }

    // The captions name the keys of the forms: a key released in a child window runs the
    // window's own action once, whichever control has the focus (a text box too), and the
    // toolbar does not run it a second time.
    void teclas_de_la_ventana_hija() {
        Entorno en({"04"});
        auto m = ventana();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QCOMPARE(m->boton("Ver")->text(), QStringLiteral("Ver (F5)"));
        auto* doc = new FormaDocumento;
        auto* caja = new QLineEdit(doc);
        auto* otro = new QWidget(doc);
        otro->setFocusPolicy(Qt::StrongFocus);
        abrir_formulario_hijo(doc, false);
        for (QWidget* foco : {static_cast<QWidget*>(caja), otro, static_cast<QWidget*>(doc)}) {
            doc->vistas = doc->impresiones = 0;
            foco->setFocus();
            QCOMPARE(QApplication::focusWidget(), foco);
            // through the window, as the keyboard sends them: the shortcuts are looked up first
            QTest::keyClick(m->windowHandle(), Qt::Key_F5);
            QTest::keyClick(m->windowHandle(), Qt::Key_F6);
            QCOMPARE(doc->vistas, 1);
            QCOMPARE(doc->impresiones, 1);
        }
        for (const char* b : {"Ver", "Imprimir", "Exportar"}) QVERIFY2(m->boton(b)->shortcut().isEmpty(), b);
        doc->parentWidget()->close();
    }

    // The eight forms used most by the user in the program's system, most used first.
    void mas_usados() {
        Entorno en({"04"});
        registrar_formas_prueba();
        Conexion& c = conexion();
        for (int i = 1; i <= 10; ++i)
            c.ejecutar("INSERT INTO mas_usados (id_login, formulario, nombre, sistema, modal, uso) VALUES ('ana', ?, ?, "
                       "'Administrativo', 0, ?)",
                       {QStringLiteral("Frm%1").arg(i), QStringLiteral("Formulario número %1 con nombre largo").arg(i), i});
        c.ejecutar("INSERT INTO mas_usados VALUES ('ana', 'FrmVentasDiarias', 'Ventas Diarias', 'Personal', 0, 99)");
        c.ejecutar("INSERT INTO mas_usados VALUES ('luis', 'FrmOtro', 'Otro', 'Administrativo', 0, 99)");
        auto m = ventana();
        FrmMasUsados u;
        QCOMPARE(u.Lista->count(), 8);
        QCOMPARE(traspaso().cantidad_marcados, 8);
        QCOMPARE(u.Lista->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Frm10"));
        QCOMPARE(u.Lista->item(0)->text(), QStringLiteral("Formulario número 10"));
        QCOMPARE(u.Lista->item(0)->toolTip(), QStringLiteral("Formulario número 10 con nombre largo"));
        // A child form opened from here counts one more use under its own name.
        c.ejecutar("UPDATE mas_usados SET sistema = 'Administrativo', uso = 100 WHERE formulario = 'FrmVentasDiarias'");
        u.cargar_mas_usados();
        QCOMPARE(u.Lista->item(0)->data(Qt::UserRole).toString(), QStringLiteral("FrmVentasDiarias"));
        u.abrir_entrada(u.Lista->item(0));
        QCOMPARE(subventanas(*m, "FrmVentasDiarias"), 1);
        QCOMPARE(en.contar("SELECT uso FROM mas_usados WHERE formulario = 'FrmVentasDiarias'"), 101);
    }

    // The login window: Enter in the password box logs in, the splash prepares the company,
    // the main window opens with the user's menus; "Cambiar Usuario" logs in again over it.
    void ventana_de_login() {
        Entorno en({"04", "04.004"});
        MdiPrincipal* antes = MdiPrincipal::instancia();
        QVERIFY(!antes);
        {
            frmODBCLogon login;
            QCOMPARE(login.listDNS->item(0)->text(), kNinguno);
            login.cboDSNList->setText("PVNVENTANA");
            login.txtUID->setText("ana");
            login.txtPWD->setText("secreta");
            guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, "frmSplash");
            QTest::keyClick(login.txtPWD, Qt::Key_Return);
            guion().verificar();
            QCOMPARE(login.result(), int(QDialog::Accepted));
        }
        std::unique_ptr<MdiPrincipal> m(MdiPrincipal::instancia());
        QVERIFY(m && m->isVisible());
        QVERIFY(m->accion("mn_06")->isEnabled());
        QVERIFY(!m->accion("mn_03")->isEnabled());
        QVERIFY(FrmPrincipal::instancia());
        QCOMPARE(FrmPrincipal::instancia()->lblEmpresa->text(), QStringLiteral("J-1 Comercial Uno"));

        // Another user with other rights, from the toolbar: the same window, refreshed.
        conceder(conexion(), "V", "0020", {"01"});
        guion().responder_modal(
            [](QDialog& d) {
                auto& l = static_cast<frmODBCLogon&>(d);
                l.cboDSNList->setText("PVNVENTANA");
                l.txtUID->setText("luis");
                l.txtPWD->setText("x");
                return l.cmdOK_Click() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            },
            "frmODBCLogon");
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, "frmSplash");
        m->pulsar_boton("Usuario");
        guion().verificar();
        QCOMPARE(MdiPrincipal::instancia(), m.get());
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Luis"));
        QVERIFY(m->accion("mn_03")->isEnabled());
        QVERIFY(!m->accion("mn_06")->isEnabled());
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion = 'Entró al Tarvelin'"), 2);
        // Leaving the login window without logging in changes nothing.
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "frmODBCLogon");
        m->pulsar_boton("Usuario");
        QCOMPARE(sesion().usuario_nombre, QStringLiteral("Luis"));
    }

    // Choosing a company in the login's list: the list drops under the company box, over the
    // boxes below it; the window keeps its size and the password already typed stays.
    void lista_de_empresas_del_login() {
        Entorno en({"04"});
        frmODBCLogon login;
        login.show();
        QApplication::setActiveWindow(&login);
        QCoreApplication::processEvents();
        login.txtUID->setText("ana");
        login.txtPWD->setText("secreta");
        const QSize tamano = login.size();
        QTest::mouseClick(login.cboDSNList, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(login.listDNS->isVisible());
        QCOMPARE(login.size(), tamano);
        QCOMPARE(login.listDNS->geometry().top(), login.cboDSNList->geometry().bottom() + 1);
        const QList<QListWidgetItem*> elegida = login.listDNS->findItems("PVNVENTANA", Qt::MatchExactly);
        QCOMPARE(elegida.size(), 1);
        login.listDNS->scrollToItem(elegida.front());
        QTest::mouseClick(login.listDNS->viewport(), Qt::LeftButton, {}, login.listDNS->visualItemRect(elegida.front()).center());
        QCoreApplication::processEvents();
        QVERIFY(!login.listDNS->isVisible());
        QCOMPARE(login.cboDSNList->text(), QStringLiteral("PVNVENTANA"));
        QCOMPARE(login.size(), tamano);
        QCOMPARE(login.txtPWD->text(), QStringLiteral("secreta"));
        QVERIFY(login.txtPWD->hasFocus());
        QCOMPARE(login.txtUID->selectedText(), QString());
    }

    // Back from the database-kind dialog of "Crear", the focus goes to the login box when it is
    // empty, else to the password box.
    void foco_al_volver_de_crear() {
        Entorno en({"04"});
        frmODBCLogon login;
        login.show();
        QApplication::setActiveWindow(&login);
        QCoreApplication::processEvents();
        for (const QString& usuario : {QStringLiteral("ana"), QString()}) {
            login.txtUID->setText(usuario);
            login.cmdCrear->setFocus();
            guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, "FrmDb");
            QTest::mouseClick(login.cmdCrear, Qt::LeftButton);
            guion().verificar();
            QCoreApplication::processEvents();
            QVERIFY2((usuario.isEmpty() ? login.txtUID : login.txtPWD)->hasFocus(), qPrintable(usuario));
        }
    }

    // The about box: its audit row, its caption without the user's branch, and a plain box with
    // the program's title when no system information tool is set.
    void caja_acerca_de() {
        Entorno en({});
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        {
            frmAcercade a;
            QCOMPARE(a.windowTitle(), QStringLiteral("Acerca de Morvel"));
            QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion = 'Entró a Acerca de Morvel'"), 1);
            guion().esperar_mensaje(QStringLiteral("La información del sistema no está disponible en este momento"));
            a.cmdSysInfo->click();
            const Caja caja = guion().cajas().last();
            guion().verificar();
            QCOMPARE(caja.tipo, TipoMensaje::Sencillo);
            QCOMPARE(caja.titulo, QStringLiteral("Morvel"));
        }
        sesion().usuario_sede_nombre.clear();
    }

    void cajero_que_sale_data() {
        QTest::addColumn<int>("cajero");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("sale");
        QTest::addColumn<QString>("autoriza");
        QTest::newRow("sin clave") << -1 << "" << false << "";
        QTest::newRow("clave de nadie") << -1 << "1111" << false << "";
        QTest::newRow("clave de Luis") << -1 << "4321" << true << "Luis";
        // the cashier's own key authorises as any other user's
        QTest::newRow("clave propia") << -1 << "8765" << true << "Ana";
        QTest::newRow("no es cajero") << 0 << "" << true << "";
    }
    void cajero_que_sale() {
        QFETCH(int, cajero);
        QFETCH(QString, clave);
        QFETCH(bool, sale);
        QFETCH(QString, autoriza);
        Entorno en({"04"}, cajero);
        if (cajero) {
            guion().responder_clave(clave);
            if (!sale) guion().esperar_mensaje(kClaveNoValida);
        }
        QCOMPARE(autorizar_salida(FrmPrincipal::instancia()), sale);
        guion().verificar();
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion LIKE 'Permitió salir%'"),
                 cajero && sale ? 1 : 0);
        if (cajero && sale)
            QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion = ?",
                               {"Permitió salir del sistema " + autoriza + " al usuario Ana"}),
                     1);
    }

    // Loading the home page sets the multi-currency switch from the company option itself.
    void la_pagina_de_inicio_lee_la_multimoneda() {
        Entorno en({});
        for (const int opcion : {-1, 0}) {
            conexion().ejecutar("UPDATE empresa SET multimoneda = ?", {opcion});
            empresa().mm_activo = opcion ? 0 : -1;
            auto m = ventana();
            QVERIFY(FrmPrincipal::instancia());
            QCOMPARE(empresa().mm_activo != 0, opcion != 0);
        }
    }

    // The login writes the information label; an activation rewrites the company's name and
    // address only, so the label keeps the login's moment on its "Hora:" line.
    void activacion_deja_la_hora_del_ingreso() {
        Entorno en({});
        auto m = ventana();
        FrmPrincipal* inicio = FrmPrincipal::instancia();
        QVERIFY(inicio);
        fijar_reloj(QDateTime(QDate(2024, 5, 10), QTime(9, 5)));
        inicio->actualizar_lista();
        const QString informacion = inicio->lblInfo->text();
        QVERIFY2(informacion.contains(QStringLiteral("Hora: 10/05/2024 9:05")), qPrintable(informacion));
        fijar_reloj(QDateTime(QDate(2024, 5, 10), QTime(14, 15)));
        const QString rif = empresa().empresa_rif, razon = empresa().empresa_razon_social, direccion = empresa().empresa_dir_fiscal;
        empresa().empresa_razon_social = QStringLiteral("OTRA RAZON");
        empresa().empresa_dir_fiscal = QStringLiteral("Calle 2");
        inicio->al_activar();
        fijar_reloj(std::nullopt);
        QCOMPARE(inicio->lblEmpresa->text(), rif + QStringLiteral(" OTRA RAZON"));
        QCOMPARE(inicio->lblDireccion->text(), QStringLiteral("Calle 2"));
        QCOMPARE(inicio->lblInfo->text(), informacion);
        empresa().empresa_razon_social = razon;
        empresa().empresa_dir_fiscal = direccion;
    }

    // Closing the home page lets go of the fiscal printer's port, with or without a printer model.
    void la_pagina_de_inicio_cierra_el_puerto_fiscal() {
        Entorno en({});
        auto m = ventana();
        empresa().empresa_impresora_fiscal = 0;
        ImpresoraVirtual& v = impresora_virtual();
        v.bitacora.clear();
        QVERIFY(FrmPrincipal::instancia());
        FrmPrincipal::instancia()->close();
        QVERIFY(v.bitacora.contains(QStringLiteral("CloseFpctrl")));
    }

    // Each activation reloads the date of the first stock movement that is not annulled, the
    // limit below which the document forms refuse to post stock.
    void activacion_recarga_primer_inventario() {
        Entorno en({});
        auto m = ventana();
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m.get(), &activar);
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(1990, 1, 1));
        conexion().ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_fecha, mi_status) VALUES (1, ?, 'ANULADO'), (2, ?, 'PENDIENTE'), "
                            "(3, ?, 'PROCESADO')",
                            {QDate(2024, 1, 5), QDate(2024, 3, 9), QDate(2024, 6, 1)});
        QCoreApplication::sendEvent(m.get(), &activar);
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(2024, 3, 9));
    }

    void paso_de_agenda() {
        Entorno en({});
        Conexion& c = conexion();
        const QDate h = hoy();
        c.ejecutar("INSERT INTO agenda (age_id, age_ini, age_rep, age_cad) VALUES (1, ?, 1, NULL), (2, ?, 0, NULL), "
                   "(3, ?, 1, ?), (4, ?, 1, ?)",
                   {QDate(2024, 1, 1), QDate(2024, 1, 2), QDate(2024, 1, 3), h, QDate(2024, 1, 4), h.addDays(1)});
        for (int id : {1, 2, 3, 4})
            c.ejecutar("INSERT INTO age_usuario (au_id, au_us, au_fi) VALUES (?, 'Ana', ?)", {id, QDate(2023, 12, 1)});
        QCOMPARE(renovar_agenda_usuario(c, "Ana"), 2);  // entries 1 and 4
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM age_usuario WHERE au_fi <> ?", {QDate(2023, 12, 1)}), 2);
        // The next login meets the same rows: rejected by the key, the pass goes on, nothing new.
        QCOMPARE(renovar_agenda_usuario(c, "Ana"), 0);
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM age_usuario"), 6);
        QCOMPARE(renovar_agenda_usuario(c, "Pedro"), 0);
    }

    // The codes earlier versions put on entries and settings buttons that test no right now go,
    // from the catalogue and from every user's rights.
    void codigos_del_catalogo() {
        Entorno en({"04", "06", "06.008"});
        for (const char* k : {"04.020", "05.011", "06.019", "06.021"}) {
            conexion().ejecutar("INSERT INTO menu (codigo, descripcion, principal) VALUES (?, 'x', 0)", {QString::fromUtf8(k)});
            conceder(conexion(), "V", "0012", {QString::fromUtf8(k)});
            conceder(conexion(), "V", "0020", {QString::fromUtf8(k)});
        }
        QCOMPARE(retirar_codigos_menu(conexion()), 4);
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM menu WHERE codigo IN ('04.020', '05.011', '06.019', '06.021')"), 0);
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM permisologia WHERE men_id IN ('04.020', '05.011', '06.019', '06.021')"), 0);
        // the other rights stay
        QCOMPARE(en.contar("SELECT COUNT(*) AS n FROM permisologia WHERE tipo = 'V' AND codigo = '0012' AND men_id IN "
                           "('04', '06', '06.008')"),
                 3);
        QCOMPARE(retirar_codigos_menu(conexion()), 0);
    }
};

MORVEL_TEST_DB(PruebaVentanaPrincipal)

#include "prueba_ventana.moc"
