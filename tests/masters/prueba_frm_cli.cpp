// The client and supplier forms: a new client entered and saved with its address and contact, a
// loaded client whose rows removed with the Delete key go at once, the refusal of a
// stored identity typed as a new client, a correction by caption click, the taxpayer lookup, and a
// supplier save that failed and is repeated.
#include "core/contexto_menu.h"
#include "core/permisos.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "masters/clientes_rif.h"
#include "masters/frm_cli.h"
#include "masters/frm_pro.h"
#include "sales/frm_ventas.h"
#include "sales/documento_venta.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/registro_presupuestos.h"
#include "sales/registro_ventas.h"
#include "sales/frm_ppto_mm.h"
#include "tests/core/filas_negocio.h"
#include "tests/masters/apoyo_clientes.h"
#include "tests/masters/servidor_rif.h"
#include "tests/support/vistas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void tecla_suprimir(QTreeWidget* lista, int fila)
{
    lista->setCurrentItem(lista->topLevelItem(fila - 1));
    QTest::keyClick(lista, Qt::Key_Delete);
}

// The client J 301234567 "ACME", internal code 00000007.
void cliente_acme()
{
    conexion().ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, juridico, fec_ncto, codcli) VALUES "
                        "('J', '301234567', 'ACME', 'Ana', 0, '2024-01-01', '00000007')");
}

// The user clicks into a box of the active window.
void pulsar(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QTRY_VERIFY(w->hasFocus());
}

}  // namespace

class PruebaFormulariosClientes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        preparar_usuario();
        conexion().ejecutar("DELETE FROM profesion");
        conexion().ejecutar("INSERT INTO profesion (pro_id, pro_des) VALUES (4, 'COMERCIANTE')");
        traspaso().busqueda_valor2.clear();
        traspaso().busqueda_codigo.clear();
        traspaso().documento_proveedor.clear();
        contexto_menu().refrescar_al_volver = false;
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    void cliente_nuevo_y_filas_quitadas()
    {
        {
            FrmCli f;
            QVERIFY(!f.Frame1->isEnabled());
            QVERIFY(!f.boton("Guardar")->isEnabled());
            f.boton("Incluir")->trigger();
            QCOMPARE(f.txtCodCli->text(), QStringLiteral("(Nuevo)"));
            f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
            f.txtCodigo->setText("301234567");
            f.txtNombre->setText("Ana");
            f.txtRazon->setText("ACME");
            f.txtDir->setPlainText("Av. 1\nValencia");
            f.cmbProf->setCurrentIndex(f.cmbProf->findData(4));
            f.txtOdir->setText("Galpón 1");
            f.cmdOd->click();
            f.txtOdir->setText("Galpón 2");
            f.cmdOd->click();
            f.txtNombreC->setText("Luis");
            f.txtCtel1->setText("0414");
            f.cmdAdic->click();
            QCOMPARE(f.ListaDireccion->topLevelItemCount(), 3);
            f.boton("Guardar")->trigger();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(filas("SELECT codcli, nombre, razonsocial, direccion, cod_pro FROM clientes"),
                 QStringList{"00000001|Ana|ACME|Av. 1 Valencia|4"});
        QCOMPARE(contar("SELECT COUNT(*) FROM ot_direccion"), 2);
        QCOMPARE(filas("SELECT con_nombre, con_tel1, con_tipo, con_codcli FROM contactos"), QStringList{"Luis|0414|J|301234567"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró Clientes' AND ta_modulo = 'Maestros'"), 1);

        // Opened on the client: the Delete key deletes a stored address or contact at once, and
        // "Cancelar" does not bring it back.
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        {
            FrmCli f;
            QVERIFY(!f.txtCodigo->isEnabled());
            QCOMPARE(f.txtCodCli->text(), QStringLiteral("00000001"));
            QCOMPARE(f.ListaDireccion->topLevelItemCount(), 3);
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
            tecla_suprimir(f.ListaDireccion, 2);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
            tecla_suprimir(f.ListAutorizados, 2);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
            tecla_suprimir(f.ListaDireccion, 1);  // "(Nuevo)" stays
            QCOMPARE(f.ListaDireccion->topLevelItemCount(), 2);
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 1);
            QCOMPARE(filas("SELECT otd_direccion FROM ot_direccion"), QStringList{"Galpón 2"});
            QCOMPARE(contar("SELECT COUNT(*) FROM contactos"), 0);
            f.boton("Cancelar")->trigger();
        }
        QCOMPARE(filas("SELECT otd_direccion FROM ot_direccion"), QStringList{"Galpón 2"});
        QCOMPARE(contar("SELECT COUNT(*) FROM contactos"), 0);

        // The Delete key asks no right: a read-only user without the right to modify deletes too.
        conexion().ejecutar("UPDATE permisologia SET modificar = 0, lectura = -1 WHERE men_id = '04.003'");
        {
            FrmCli f;
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
            tecla_suprimir(f.ListaDireccion, 2);
            QCOMPARE(f.ListaDireccion->topLevelItemCount(), 1);
        }
        QCOMPARE(contar("SELECT COUNT(*) FROM ot_direccion"), 0);
    }

    // Leaving the contact name for the empty legal name box copies the name there as it stands: a
    // click in the box selects nothing of it, and what is typed there goes where the caret is. A
    // legal name already there stays.
    void razon_social_tras_la_copia_del_contacto()
    {
        FrmCli f;
        f.show();
        QApplication::setActiveWindow(&f);
        f.boton("Incluir")->trigger();
        f.txtNombre->setFocus();
        QTest::keyClicks(f.txtNombre, QStringLiteral("Cliente Ocasional"));
        QTest::mouseClick(f.txtRazon, Qt::LeftButton, {}, f.txtRazon->rect().center());
        QTRY_VERIFY(f.txtRazon->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(f.txtRazon->text(), QStringLiteral("Cliente Ocasional"));
        QCOMPARE(f.txtRazon->selectedText(), QString());
        QTest::keyClick(f.txtRazon, Qt::Key_End);
        QTest::keyClicks(f.txtRazon, QStringLiteral(" C.A."));
        QCOMPARE(f.txtRazon->text(), QStringLiteral("Cliente Ocasional C.A."));
        // a legal name already there stays
        f.txtNombre->setFocus();
        QTest::keyClicks(f.txtNombre, QStringLiteral(" 2"));
        QTest::mouseClick(f.txtRazon, Qt::LeftButton, {}, f.txtRazon->rect().center());
        QTRY_VERIFY(f.txtRazon->hasFocus());
        QCOMPARE(f.txtRazon->text(), QStringLiteral("Cliente Ocasional C.A."));
    }

    // The supplier's stored contact goes at once with the Delete key, also when the supplier is
    // then abandoned; a contact added on screen only leaves the list.
    void proveedor_contacto_suprimido()
    {
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('00000007', 'J', '409', 'UNO')");
        conexion().ejecutar("INSERT INTO contactos (con_nombre, con_cargo, con_tel1, con_tel2, con_correo, con_prov, con_tipo, "
                            "con_codcli) VALUES ('Rosa', '', '0414', '', '', '00000007', '', '')");
        traspaso().documento_proveedor = "00000007";
        FrmPro f;
        QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
        f.txtNombreC->setText("Pedro");
        f.txtCtel1->setText("0412");
        f.cmdAdic->click();
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
        tecla_suprimir(f.ListAutorizados, 3);
        QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM contactos"), 1);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
        tecla_suprimir(f.ListAutorizados, 2);
        QCOMPARE(f.ListAutorizados->topLevelItemCount(), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM contactos"), 0);
        f.boton("Cancelar")->trigger();
        QCOMPARE(contar("SELECT COUNT(*) FROM contactos"), 0);
    }

    // A contact is being edited (double-click) when another row is deleted with the Delete key, on
    // the client and on the supplier form: the row leaves the list whether or not its delete
    // succeeds, and "+" then writes the boxes into the contact the user chose, in place, or adds
    // them as a new one when the edited row itself went. The save stores each contact under its
    // own id; a contact whose delete failed stays in the table.
    void contacto_en_edicion_tras_una_eliminacion_data()
    {
        QTest::addColumn<int>("editada");   // list rows: 2 Ana, 3 Beto, 4 Caro
        QTest::addColumn<int>("quitada");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<QStringList>("guardados");
        QTest::newRow("la de arriba, fallida") << 3 << 2 << true << QStringList{"Ana|", "Beto|b@x", "Caro|"};
        QTest::newRow("la de arriba de la última, fallida") << 4 << 3 << true << QStringList{"Ana|", "Beto|", "Caro|b@x"};
        QTest::newRow("la de debajo, fallida") << 2 << 4 << true << QStringList{"Ana|b@x", "Beto|", "Caro|"};
        QTest::newRow("la de arriba") << 3 << 2 << false << QStringList{"Beto|b@x", "Caro|"};
        QTest::newRow("la misma") << 3 << 3 << false << QStringList{"Ana|", "Caro|", "Beto|b@x"};
    }
    void contacto_en_edicion_tras_una_eliminacion()
    {
        QFETCH(int, editada);
        QFETCH(int, quitada);
        QFETCH(bool, falla);
        QFETCH(QStringList, guardados);
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, direccion, cod_pro, juridico, fec_ncto, codcli) "
                   "VALUES ('J', '301234567', 'ACME', 'Ana', 'Centro', 4, 0, '2024-01-01', '00000007')");
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES ('P1', 'J', '401', 'UNO', 'Norte')");
        for (const char* nombre : {"Ana", "Beto", "Caro"})
            c.ejecutar("INSERT INTO contactos (con_nombre, con_cargo, con_tel1, con_tel2, con_correo, con_prov, con_tipo, con_codcli) "
                       "VALUES (?, '', '0414', '', '', '', 'J', '301234567'), (?, '', '0414', '', '', 'P1', '', '')",
                       {QString::fromLatin1(nombre), QString::fromLatin1(nombre)});
        if (falla)
            crear_disparador_falla(c, QStringLiteral("contactos_sin_borrar"), QStringLiteral("DELETE"), QStringLiteral("contactos"));
        const auto editar_y_quitar = [&](QWidget& f) {
            auto* lista = f.findChild<QTreeWidget*>("ListAutorizados");
            QCOMPARE(lista->topLevelItemCount(), 4);
            lista->setCurrentItem(lista->topLevelItem(editada - 1));
            emit lista->itemDoubleClicked(lista->currentItem(), 0);
            f.findChild<QLineEdit*>("txtCcorreo")->setText("b@x");
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el Registro Seleccionado?");
            if (falla)
                guion().esperar_mensaje("falla inyectada");
            tecla_suprimir(lista, quitada);
            guion().verificar();
            QCOMPARE(lista->topLevelItemCount(), 3);
            f.findChild<QPushButton*>("cmdAdic")->click();
        };
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        {
            FrmCli f;
            editar_y_quitar(f);
            f.boton("Guardar")->trigger();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        traspaso().documento_proveedor = "P1";
        {
            FrmPro f;
            editar_y_quitar(f);
            f.boton("Guardar")->trigger();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(filas("SELECT con_nombre, con_correo FROM contactos WHERE con_codcli = '301234567' ORDER BY con_id"), guardados);
        QCOMPARE(filas("SELECT con_nombre, con_correo FROM contactos WHERE con_prov = 'P1' ORDER BY con_id"), guardados);
    }

    // A new client typed with a stored identity (the number box never left) is saved over the
    // stored client, whose internal code stays ("(Nuevo)" is never stored).
    void identidad_existente_como_nuevo()
    {
        cliente_acme();
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("301234567");
        f.txtNombre->setText("Otro");
        f.txtRazon->setText("OTRA EMPRESA");
        f.txtDir->setPlainText("Calle");
        f.cmbProf->setCurrentIndex(0);
        f.boton("Guardar")->trigger();
        QCOMPARE(filas("SELECT codcli, razonsocial, nombre FROM clientes"), QStringList{"00000007|OTRA EMPRESA|Otro"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó %301234567 '"), 1);
    }

    // A click on "Rif/Cédula:" of a shown client corrects its identity, and the form is cleared with
    // "Guardar" the enabled button.
    void correccion_por_rotulo()
    {
        cliente_acme();
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        FrmCli f;
        guion()
            .responder_entrada(QStringLiteral("J 302222222"), "Especifique el nuevo Rif/Cédula")
            .responder_pregunta(Respuesta::Si, "¿Confirma realizar el cambio")
            .esperar_mensaje("Proceso Completado con Éxito!!");
        // the form is already empty when the message shows
        QString al_mensaje;
        guion().al_mostrarse([&] { al_mensaje = f.txtCodigo->text() + u'|' + f.txtRazon->text(); });
        QTest::mouseClick(f.Label1[0], Qt::LeftButton);
        QCOMPARE(al_mensaje, QStringLiteral("|"));
        QCOMPARE(filas("SELECT tipo, codigo FROM clientes"), QStringList{"J|302222222"});
        QVERIFY(f.txtCodigo->text().isEmpty());
        QVERIFY(f.Frame1->isEnabled());
        QVERIFY(!f.boton("Incluir")->isEnabled());
        QVERIFY(f.boton("Guardar")->isEnabled());
    }

    // The corrections by caption run while a new client is being entered too (its number typed):
    // the identity change carries the typed identity into the payments that hold it and clears the
    // form; with no number the captions do nothing. The address change keeps the line breaks typed.
    void correcciones_de_un_cliente_nuevo()
    {
        conexion().ejecutar("INSERT INTO enc_cxc (id_mov, tipo, codcli, anticipo) VALUES (1, 'J', '309999999', 0)");
        conexion().ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, juridico, fec_ncto, codcli, direccion) VALUES "
                            "('J', '301234567', 'ACME', 'Ana', 0, '2024-01-01', '00000007', 'Vieja')");
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, direccion) "
                            "VALUES ('FV', 1, 'J', '301234567', '2024-03-01', '2024-03-01', 'PENDIENTE', 'Vieja')");
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("309999999");
        QVERIFY(f.txtCodigo->isEnabled());
        guion()
            .responder_entrada(QStringLiteral("J 308888888"), "Especifique el nuevo Rif/Cédula")
            .responder_pregunta(Respuesta::Si, "¿Confirma realizar el cambio del RIF/Cédula J 309999999")
            .esperar_mensaje("Proceso Completado con Éxito!!");
        QTest::mouseClick(f.Label1[2], Qt::LeftButton);
        guion().verificar();
        QCOMPARE(filas("SELECT tipo, codcli FROM enc_cxc"), QStringList{"J|308888888"});
        QVERIFY(f.txtCodigo->text().isEmpty());
        for (QLabel* rotulo : {f.Label1[0], f.Label2, f.Label4, f.Label8, f.Label14})
            QTest::mouseClick(rotulo, Qt::LeftButton);  // nothing asked: no number
        guion().verificar();

        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        FrmCli g;
        guion()
            .responder_modal(
                [](QDialog& d) {
                    d.findChild<QPlainTextEdit*>("txtConcepto")->setPlainText("Calle 1\nPiso 2");
                    d.findChild<QPushButton*>("cmdAceptar")->click();
                    return d.result();
                },
                "FrmConcAdi")
            .responder_pregunta(Respuesta::Si, "¿Confirma actualizar la direccion del cliente?")
            .esperar_mensaje("Proceso realizado con Éxito!!!");
        QTest::mouseClick(g.Label2, Qt::LeftButton);
        QCOMPARE(filas("SELECT direccion FROM clientes WHERE codigo = '301234567'"), QStringList{"Calle 1\r\nPiso 2"});
        QCOMPARE(filas("SELECT direccion FROM encventa"), QStringList{"Calle 1\r\nPiso 2"});
        QCOMPARE(g.txtDir->toPlainText(), QStringLiteral("Calle 1\nPiso 2"));
    }

    // The caption clicks of a shown client write at once with no supervisor key and no right, also
    // for a read-only user: the credit days (pending documents fall due again), the internal code,
    // and refusals that write nothing.
    void correcciones_sin_clave_data()
    {
        QTest::addColumn<bool>("solo_lectura");
        QTest::newRow("con derechos") << false;
        QTest::newRow("solo lectura") << true;
    }
    void correcciones_sin_clave()
    {
        QFETCH(bool, solo_lectura);
        if (solo_lectura)
            preparar_usuario(true);
        conexion().ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, juridico, fec_ncto, codcli, credito) VALUES "
                            "('J', '301234567', 'ACME', 'Ana', 0, '2024-01-01', '00000007', 1), "
                            "('V', '012345678', 'PEREZ', 'Luis', 0, '2024-01-01', '00000008', 1)");
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status) VALUES "
                            "('FV', 1, 'J', '301234567', '2024-03-01', '2024-03-01', 'PENDIENTE')");
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        FrmCli f;
        struct Caso {
            QLabel* rotulo;
            QString entrada, pregunta, mensaje;
            QString esperado;  // credito|codcli of the client afterwards
        };
        const Caso casos[] = {
            {f.Label8, "0", {}, "Los días tienen que ser mayor que cero(0)", "1|00000007"},
            {f.Label8, "abc", {}, {}, "1|00000007"},
            {f.Label8, "30", "¿Confirma actualizar los días de créditos?", "Proceso realizado con Éxito!!!", "30|00000007"},
            {f.Label14, "00000008", {}, "Código del cliente ya existe 00000008 V 012345678 PEREZ", "30|00000007"},
            {f.Label14, "C-9", {}, {}, "30|C-9"},
        };
        for (const Caso& c : casos) {
            guion().responder_entrada(c.entrada);
            if (!c.pregunta.isEmpty())
                guion().responder_pregunta(Respuesta::Si, c.pregunta);
            if (!c.mensaje.isEmpty())
                guion().esperar_mensaje(c.mensaje);
            QTest::mouseClick(c.rotulo, Qt::LeftButton);
            guion().verificar();
            QCOMPARE(filas("SELECT credito, codcli FROM clientes WHERE codigo = '301234567'"), QStringList{c.esperado});
        }
        QCOMPARE(f.txtCredito->text(), QStringLiteral("30"));
        QCOMPARE(f.txtCodCli->text(), QStringLiteral("C-9"));
        QCOMPARE(filas("SELECT fecha_vence FROM encventa").value(0).left(10), QStringLiteral("2024-03-31"));
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Autorizado%' OR ta_accion LIKE 'Modificó%'"), 0);
    }

    // The identity corrections by caption ask no right: a read-only user changes a client's and a
    // supplier's identity.
    void identidad_sin_derecho()
    {
        preparar_usuario(true);
        cliente_acme();
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('00000009', 'J', '409', 'UNO')");
        const auto corregir = [](QLabel* rotulo, const QString& entrada) {
            guion()
                .responder_entrada(entrada, "Especifique el nuevo Rif/Cédula")
                .responder_pregunta(Respuesta::Si, "¿Confirma realizar el cambio")
                .esperar_mensaje("Proceso Completado con Éxito!!");
            QTest::mouseClick(rotulo, Qt::LeftButton);
            guion().verificar();
        };
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        {
            FrmCli f;
            corregir(f.Label1[0], QStringLiteral("J 302222222"));
        }
        QCOMPARE(filas("SELECT tipo, codigo FROM clientes"), QStringList{"J|302222222"});
        traspaso().documento_proveedor = "00000009";
        {
            FrmPro f;
            corregir(f.Label1[0], QStringLiteral("G 2000"));
        }
        QCOMPARE(filas("SELECT tipo, codigo FROM proveedor WHERE codprov = '00000009'"), QStringList{"G|2000"});
        // with no number shown the caption does nothing: a foreign supplier without an identity
        // keeps it
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, extranjero) VALUES ('00000010', '', '', 'DOS', -1)");
        traspaso().documento_proveedor.clear();
        preparar_usuario();
        {
            FrmPro f;
            f.accion_barra(QStringLiteral("Incluir"));
            QTest::mouseClick(f.Label1[0], Qt::LeftButton);
        }
        QCOMPARE(filas("SELECT tipo, codigo FROM proveedor WHERE codprov = '00000010'"), QStringList{"|"});
    }

    // A key pressed and released in the state combo refills its cities, a character typed in the
    // city combo its zones, as their clicks do (a city chosen before is then no longer chosen); a
    // key whose press moved the focus into the state combo refills nothing there.
    void cascada_por_teclas()
    {
        const int estado = contar("SELECT MIN(est_id) FROM estado");
        conexion().ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (901, 'MARACAY', ?)", {estado});
        conexion().ejecutar("INSERT INTO zonas (zon_id, zon_cod, zon_des, zon_ciu) VALUES (77, '77', 'CENTRO', 901)");
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbciu->clear();
        f.cmbEdo->setCurrentIndex(f.cmbEdo->findData(estado));
        QKeyEvent suelta_tab(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(f.cmbEdo, &suelta_tab);
        QCOMPARE(f.cmbciu->count(), 0);
        QTest::keyClick(f.cmbEdo, Qt::Key_Shift);
        QVERIFY(f.cmbciu->findText("MARACAY") >= 0);
        f.cmbciu->setCurrentIndex(f.cmbciu->findText("MARACAY"));
        f.cmbzona->clear();
        QTest::keyClick(f.cmbciu, Qt::Key_X);
        QVERIFY(f.cmbzona->findText("CENTRO") >= 0);
        QTest::keyClick(f.cmbEdo, Qt::Key_Shift);
        QCOMPARE(f.cmbciu->currentIndex(), -1);
    }

    // Credit days that are not a number read "0" in their box only once the save's rights have
    // passed: a save refused for rights leaves the box as typed.
    void dias_de_credito_tras_los_derechos()
    {
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.txtCredito->setText("abc");
        conexion().ejecutar("UPDATE permisologia SET modificar = 0 WHERE men_id = '04.003'");
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f.boton("Guardar")->trigger();
        guion().verificar();
        QCOMPARE(f.txtCredito->text(), QStringLiteral("abc"));
        conexion().ejecutar("UPDATE permisologia SET modificar = -1 WHERE men_id = '04.003'");
        guion().esperar_mensaje("Los campos en Azules son obligatorios ");
        f.boton("Guardar")->trigger();
        QCOMPARE(f.txtCredito->text(), QStringLiteral("0"));
    }

    // The discount and credit-days boxes of a new client at "Guardar": the discount must be a
    // number, else the save ends with the one warning and nothing is stored; credit days that hold
    // no number read "0" in their box (a new client with 0 is stored with 1), a number is stored as
    // typed, a fraction as the whole-number column stores it, and the box keeps it.
    void descuento_y_dias_de_credito_data()
    {
        QTest::addColumn<QString>("descuento");
        QTest::addColumn<QString>("credito");
        QTest::addColumn<QString>("aviso");         // empty: saved
        QTest::addColumn<QString>("caja_credito");  // the credit box after a refused save
        QTest::addColumn<QString>("guardado");      // descuento|credito
        QTest::newRow("números") << "15" << "30" << "" << "" << "15|30";
        QTest::newRow("ceros") << "0,00" << "0" << "" << "" << "0|1";
        QTest::newRow("fracciones regionales") << ",50" << "2,5" << "" << "" << "0.5|3";
        QTest::newRow("miles") << "1.234,5" << "1.000,4" << "" << "" << "1234.5|1000";
        QTest::newRow("días que no son un número") << "0" << "abc" << "" << "" << "0|1";
        QTest::newRow("días vacíos") << "0" << "" << "" << "" << "0|1";
        QTest::newRow("descuento con comas de más") << "1,2,3" << "2,5" << texto_tipos_no_coinciden() << "2,5" << "";
        QTest::newRow("descuento de letras") << "abc" << "abc" << texto_tipos_no_coinciden() << "0" << "";
        QTest::newRow("días fuera de rango") << "0" << "99999999999" << texto_desbordamiento() << "99999999999" << "";
    }
    void descuento_y_dias_de_credito()
    {
        QFETCH(QString, descuento);
        QFETCH(QString, credito);
        QFETCH(QString, aviso);
        QFETCH(QString, caja_credito);
        QFETCH(QString, guardado);
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("301234567");
        f.txtNombre->setText("Ana");
        f.txtRazon->setText("ACME");
        f.txtDir->setPlainText("Centro");
        f.cmbProf->setCurrentIndex(f.cmbProf->findData(4));
        f.txtDescuento->setText(descuento);
        f.txtCredito->setText(credito);
        if (!aviso.isEmpty())
            guion().esperar_mensaje(aviso);
        f.boton("Guardar")->trigger();
        guion().verificar();
        QCOMPARE(filas("SELECT descuento, credito FROM clientes"), guardado.isEmpty() ? QStringList() : QStringList{guardado});
        QCOMPARE(f.result(), aviso.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!aviso.isEmpty())
            QCOMPARE(f.txtCredito->text(), caja_credito);
    }

    // "Eliminar" asks first and then checks that a client is shown; a client that a sales document
    // names stays (the database refuses); a deleted client's fields stay on screen.
    void eliminar_cliente_del_formulario()
    {
        conexion().ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre, juridico, fec_ncto, codcli) VALUES "
                            "('J', '301234567', 'ACME', 'Ana', 0, '2024-01-01', '00000007'), "
                            "('J', '302222222', 'BETA', 'Eva', 0, '2024-01-01', '00000008')");
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status) VALUES "
                            "('FV', 1, 'J', '302222222', '2024-03-01', '2024-03-01', 'PENDIENTE')");
        {
            FrmCli f;
            guion()
                .responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?")
                .esperar_mensaje("No Informacion que eliminar");
            f.boton("Eliminar")->trigger();
            guion().verificar();
        }
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "302222222";
        {
            FrmCli f;
            guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?").esperar_mensaje();
            f.boton("Eliminar")->trigger();
            guion().verificar();
        }
        traspaso().busqueda_codigo = "301234567";
        FrmCli f;
        guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar el siguiente registro?");
        f.boton("Eliminar")->trigger();
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?");
        f.boton("Eliminar")->trigger();
        guion().verificar();
        QCOMPARE(filas("SELECT codigo FROM clientes"), QStringList{"302222222"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Clientes 301234567 '"), 1);
        QCOMPARE(f.txtRazon->text(), QStringLiteral("ACME"));
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("301234567"));
    }

    // The "Cotización" tab: the client's quotes with their totals, filtered by status; a double-click
    // on the first row of a quote block opens that quote in the real quote form with the client's
    // data, one on another row of the block opens nothing.
    void cotizaciones_del_cliente()
    {
        registrar_formularios_presupuestos();
        cliente_acme();
        conexion().ejecutar("INSERT INTO cotizacion (cot_id, cot_fec, cot_tipo, cot_codcli, cot_status, cot_nota) VALUES "
                            "(41, '2024-05-01', 'J', '301234567', 'Pendiente', 'Primera'), "
                            "(42, '2024-06-01', 'J', '301234567', 'Aprobado', 'Segunda'), "
                            "(43, '2024-06-02', 'V', '012345678', 'Aprobado', 'Otro cliente')");
        conexion().ejecutar("INSERT INTO ren_cotizacion (idrenglon, codart, descart, cantidad, precio, caracteristica, idcot, "
                            "tipoiva, poriva, moneda) VALUES (1, 'A1', 'Uno', 2, 100, '', 41, 'A', 16, ''), "
                            "(2, 'A2', 'Dos', 1, 50, '', 41, 'E', 0, '')");
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        FrmCli f;
        const Hoja& h = f.fpCotizar->hoja();
        const auto bloques = [&h] {
            QStringList r;
            for (int fila = 6; fila <= h.filas(); fila += 6)
                r << QStringLiteral("%1|%2|%3").arg(h.texto(3, fila), h.texto(3, fila + 2)).arg(h.numero(3, fila + 4));
            return r;
        };
        f.cmdVerCot->click();
        QCOMPARE(bloques(), (QStringList{"0000000042|Aprobado|0", "0000000041|Pendiente|282"}));
        f.cmbCotStatus->setCurrentIndex(f.cmbCotStatus->findText("Aprobado"));
        f.cmdVerCot->click();
        QCOMPARE(bloques(), QStringList{"0000000042|Aprobado|0"});
        f.cmbCotStatus->setCurrentIndex(0);
        f.cmdVerCot->click();

        QStringList abiertos;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& p = static_cast<FrmPptoMM&>(d);
                abiertos << p.txtCodigo->text() + '|' + p.txtRazon->text() + '|' + p.txtppto->text();
                return int(QDialog::Rejected);
            },
            "FrmPptoMM");
        emit f.fpCotizar->doubleClicked(f.fpCotizar->model()->index(12, 0));  // "Fecha" of the second quote
        emit f.fpCotizar->doubleClicked(f.fpCotizar->model()->index(11, 0));  // its "Cotización" row
        guion().verificar();
        QCOMPARE(abiertos, QStringList{"301234567|ACME|0000000041"});
    }

    // The change-log tab: the client's rows oldest first, the supplier's newest first, each with the
    // time of the change; the grid is read-only.
    void registro_de_cambios()
    {
        cliente_acme();
        conexion().ejecutar("INSERT INTO log_clientes (tipo, codigo, razonsocial, codcli, fec_ncto, usuario, modificado) VALUES "
                            "('J', '301234567', 'SEGUNDA', '00000007', '2024-01-01', 'ANA', '2024-05-02 14:05:09'), "
                            "('J', '301234567', 'PRIMERA', '00000007', '2024-01-01', 'ANA', '2024-05-01 08:00:00'), "
                            "('J', '309999999', 'OTRO', '00000009', '2024-01-01', 'ANA', '2024-05-01 09:00:00')");
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '401', 'UNO')");
        conexion().ejecutar("INSERT INTO log_proveedor (codprov, tipo, codigo, nombre, usuario, modificado) VALUES "
                            "('P1', 'J', '401', 'ANTES', 'ANA', '2024-05-01 08:00:00'), "
                            "('P1', 'J', '401', 'DESPUES', 'ANA', '2024-05-02 14:05:09')");
        const auto columna = [](QTableWidget* g, const QString& nombre) {
            QStringList r;
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->horizontalHeaderItem(c)->text().compare(nombre, Qt::CaseInsensitive) == 0)
                    for (int f = 0; f < g->rowCount(); ++f)
                        r << g->item(f, c)->text();
            return r;
        };
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        {
            FrmCli f;
            QCOMPARE(columna(f.Datalog, "razonsocial"), (QStringList{"PRIMERA", "SEGUNDA"}));
            QCOMPARE(columna(f.Datalog, "hora"), (QStringList{"08:00:00", "14:05:09"}));
            QCOMPARE(f.Datalog->editTriggers(), QAbstractItemView::NoEditTriggers);
            // back from another form, the rights asked for are those of "Clientes" again
            menu_codigo_actual() = QStringLiteral("04.001");
            QEvent activada(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&f, &activada);
            QCOMPARE(menu_codigo_actual(), QStringLiteral("04.003"));
        }
        traspaso().busqueda_valor2.clear();
        traspaso().busqueda_codigo.clear();
        traspaso().documento_proveedor = "P1";
        FrmPro p;
        QCOMPARE(columna(p.Datalog, "nombre"), (QStringList{"DESPUES", "ANTES"}));
        QCOMPARE(columna(p.Datalog, "hora"), (QStringList{"14:05:09", "08:00:00"}));
    }

    // The lookup fills an empty legal name and the contact, the condition and the observation.
    void consulta_rif_en_el_formulario()
    {
        ServidorRif servidor([](const QUrlQuery&) { return pagina_contribuyente("J301234567", "ACME, C.A. (ACME, C.A.)"); });
        fijar_servicio_rif_maestros(crear_servicio_rif(servidor.direccion(), 5000));
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("301234567");
        guion().responder_modal(
            [](QDialog& d) {
                d.findChild<QLineEdit*>("txtCodigo")->setText("k9");
                return int(QDialog::Accepted);
            },
            "FrmCaptcha");
        f.cmdConsultar->click();
        fijar_servicio_rif_maestros(nullptr);
        QCOMPARE(f.txtRazon->text(), QStringLiteral("ACME, C.A."));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("ACME, C.A."));
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("301234567"));
        QCOMPARE(f.txtObser->text(), QStringLiteral("AGENTE DE RETENCIÓN DEL IVA"));
        QVERIFY(f.lblNota->text().startsWith(QStringLiteral("LA CONDICIÓN DE ESTE CONTRIBUYENTE")));
    }

    // The city and zone buttons: refused without a state or a city; the city editor is captioned
    // "Ciudad" and keeps the chosen state's cities, which the combo shows again on return.
    void editores_de_ciudades_y_zonas()
    {
        conexion().ejecutar("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) SELECT 901, 'MARACAY', MIN(est_id) FROM estado");
        FrmCli f;
        f.boton("Incluir")->trigger();
        f.cmbEdo->setCurrentIndex(-1);
        guion().esperar_mensaje("Seleccione un estado para continuar");
        f.editar_ciudades();
        f.cmbciu->setCurrentIndex(-1);
        guion().esperar_mensaje("Seleccione una Ciudad para continuar");
        f.editar_zonas();
        f.cmbEdo->setCurrentIndex(f.cmbEdo->findData(contar("SELECT MIN(est_id) FROM estado")));
        QString visto;
        guion().responder_modal(
            [&](QDialog& d) {
                visto = d.windowTitle() + QLatin1Char('|') + QString::number(traspaso().agenda_id);
                return int(QDialog::Rejected);
            },
            "FrmCiudad");
        f.editar_ciudades();
        QCOMPARE(visto, QStringLiteral("Ciudad|") + QString::number(contar("SELECT MIN(est_id) FROM estado")));
        QVERIFY(f.cmbciu->findText("MARACAY") >= 0);
    }

    // "Documentos" opens the template list for the client in hand: client templates, its type and
    // code handed over.
    void documentos_del_cliente()
    {
        if (!formulario_registrado("FrmlstDoc"))
            registrar_formulario("FrmlstDoc", [] {
                auto* d = new QDialog;
                d->setObjectName("FrmlstDoc");
                return d;
            });
        FrmCli f;
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("301234567");
        traspaso().plantilla_tipo = 0;
        QString abierto_con;
        guion().responder_modal(
            [&](QDialog&) {
                const Traspaso& t = traspaso();
                abierto_con = QString("%1|%2|%3").arg(t.plantilla_tipo).arg(t.busqueda_valor2, t.busqueda_codigo);
                return int(QDialog::Rejected);
            },
            "FrmlstDoc");
        f.boton("Doc")->trigger();
        QCOMPARE(abierto_con, QString("2|J|301234567"));
    }

    // "Facturar" hands the marked rows of the client's last invoice to the real sales form, which
    // starts a new document with that client and those lines only.
    void facturar_lineas_de_la_ultima_factura()
    {
        registrar_formularios_ventas();
        insertar_cliente(QStringLiteral("J"), QStringLiteral("301234567"), QStringLiteral("Ferretería Uno"));
        insertar_fila("articulos", {{"codigo", QStringLiteral("A1")}, {"id", 9101}, {"descripcion", QStringLiteral("Tornillo")},
                                    {"tipoart", QStringLiteral("Inventario")}, {"precio", 10}, {"tipoiva", QStringLiteral("A")}});
        insertar_fila("articulos", {{"codigo", QStringLiteral("A2")}, {"id", 9102}, {"descripcion", QStringLiteral("Tuerca")},
                                    {"tipoart", QStringLiteral("Inventario")}, {"precio", 4}, {"tipoiva", QStringLiteral("A")}});
        insertar_fila("encventa", {{"tipo_doc", QStringLiteral("FV")}, {"numero", 7}, {"tipo", QStringLiteral("J")},
                                   {"codcli", QStringLiteral("301234567")}, {"fecha_emision", QDate(2024, 5, 2)},
                                   {"status", QStringLiteral("PENDIENTE")}, {"total", 40}});
        insertar_fila("renventa", {{"tipo_doc", QStringLiteral("FV")}, {"numero", 7}, {"codart", QStringLiteral("A1")},
                                   {"desc_art", QStringLiteral("Tornillo")}, {"cantidad", 3}, {"precio", 10}, {"porc_iva", 16},
                                   {"tipo_iva", QStringLiteral("A")}});
        insertar_fila("renventa", {{"tipo_doc", QStringLiteral("FV")}, {"numero", 7}, {"codart", QStringLiteral("A2")},
                                   {"desc_art", QStringLiteral("Tuerca")}, {"cantidad", 2}, {"precio", 4}, {"porc_iva", 16},
                                   {"tipo_iva", QStringLiteral("A")}});
        FrmCli f;
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("301234567");
        f.txtRazon->setText("Ferretería Uno");
        f.chkultimo->setChecked(true);
        f.ver_productos();
        Hoja& h = f.fpVentas->hoja();
        QCOMPARE(h.filas(), 2);
        const int fila = h.texto(2, 1) == QLatin1String("A2") ? 1 : 2;
        h.escribir_numero(1, fila, 1);
        QStringList visto;
        guion().responder_pregunta(Respuesta::Si, "¿Confirma generar el documento?");
        guion().responder_modal(
            [&](QDialog& d) {
                auto& v = static_cast<FrmVentas&>(d);
                visto << v.txtTipo->text() + ' ' + v.txtcodcli->text() + ' ' + v.txtNomcli->text();
                for (const RenglonVenta& r : v.modelo()->renglones())
                    if (!r.codigo.isEmpty()) visto << QString("%1 %2 %3").arg(r.codigo).arg(r.cantidad).arg(r.precio);
                return int(QDialog::Rejected);
            },
            "FrmVentas");
        f.facturar();
        guion().verificar();
        QCOMPARE(visto, (QStringList{"J 301234567 Ferretería Uno", "A2 2 4"}));
        QCOMPARE(traspaso().renglones_documento.size(), size_t(1));
        // The most bought products up to "Hasta": a fraction equals no position and lets every
        // product through; a text that is not a number ends the list after the first product.
        f.chkultimo->setChecked(false);
        f.chkmas->setChecked(true);
        for (const auto& [tope, filas_vistas] : {std::pair{QStringLiteral("1"), 1}, {QStringLiteral("1,5"), 2}, {QStringLiteral("x"), 1}}) {
            f.txtTope->setText(tope);
            if (tope == QLatin1String("x"))
                guion().esperar_mensaje("No coinciden los tipos");
            f.ver_productos();
            QCOMPARE(h.filas(), filas_vistas);
            QCOMPARE(h.texto(2, 1), QStringLiteral("A1"));  // the larger quantity first
            QCOMPARE(h.numero(4, 1), 1.0);
        }
    }

    // The documents tab: each document with its dates as day/month/year, "CONTADO" or "CREDITO",
    // and the picture 1, or 4 when annulled; the required fields drawn in the house blue.
    void documentos_del_cliente_en_su_lista()
    {
        cliente_acme();
        conexion().ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status) VALUES "
                            "('FV', 1, 'J', '301234567', '2024-03-01', '2024-03-01', 'PROCESADO'), "
                            "('FV', 2, 'J', '301234567', '2024-03-02', '2024-04-01 10:30:00', 'ANULADO')");
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        FrmCli f;
        for (QWidget* w : std::initializer_list<QWidget*>{f.txtCodCli, f.mskTel1, f.mskTel2, f.txtRazon})
            QCOMPARE(w->palette().color(QPalette::Base), color_azul_casa());
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QStringList vistos;
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem* it = f.Lista->topLevelItem(i);
            vistos << QStringList{it->text(1), it->text(2), it->text(3), it->text(5)}.join(u'|');
            const int imagen = it->text(4) == QLatin1String("ANULADO") ? 4 : 1;
            QCOMPARE(it->icon(0).pixmap(16, 16).toImage(), imagen_cv(imagen).pixmap(16, 16).toImage());
        }
        vistos.sort();
        QCOMPARE(vistos, (QStringList{"1|01/03/2024|01/03/2024|CONTADO", "2|02/03/2024|01/04/2024 10:30:00|CREDITO"}));
    }

    // A supplier's stored flags must be the true value or 0: another value stops the load with the
    // warning (what follows is not shown); a classification the list does not hold (a client's) is
    // said and the load goes on.
    void proveedor_con_valores_fuera_de_sus_listas_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<bool>("detiene");
        QTest::newRow("marcado") << "dpro = -1" << false << false;
        QTest::newRow("bandera 1") << "extranjero = 1" << true << true;
        QTest::newRow("clasificación de clientes") << "cla_id = 60" << true << false;
    }
    void proveedor_con_valores_fuera_de_sus_listas()
    {
        QFETCH(QString, cambio);
        QFETCH(bool, aviso);
        QFETCH(bool, detiene);
        conexion().ejecutar("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (60, 'MAYORISTA', 1)");
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, cta_ban, notas) VALUES "
                            "('P1', 'J', '401', 'UNO', '0102-1', 'NOTA')");
        conexion().ejecutar(QStringLiteral("UPDATE proveedor SET ") + cambio + QStringLiteral(" WHERE codprov = 'P1'"));
        traspaso().documento_proveedor = "P1";
        if (aviso)
            guion().esperar_mensaje("Valor de propiedad no válido");
        FrmPro f;
        guion().verificar();
        QCOMPARE(f.txtNombre->text(), QStringLiteral("UNO"));
        QCOMPARE(f.txtCta->text(), detiene ? QString() : QStringLiteral("0102-1"));
        QCOMPARE(f.ChkPro->isChecked(), cambio == QLatin1String("dpro = -1"));
        QCOMPARE(f.cmbClas->currentIndex(), 0);
    }

    // "Eliminar" on the supplier form: a stored supplier is deleted by its code with its audit row;
    // a new one (its identity typed, nothing stored) deletes nothing, writes no audit row and the
    // form is emptied; with no identity there is nothing to delete.
    void eliminar_proveedor_del_formulario()
    {
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '401', 'UNO'), "
                            "('P2', 'J', '401', 'OTRO DE LA MISMA IDENTIDAD')");
        traspaso().documento_proveedor = "P1";
        FrmPro f;
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?");
        f.boton("Eliminar")->trigger();
        guion().verificar();
        QCOMPARE(filas("SELECT codprov FROM proveedor"), QStringList{"P2"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Proveedores J 401 UNO'"), 1);
        QVERIFY(!f.Frame1->isEnabled());

        f.boton("Incluir")->trigger();
        f.txtCodigo->setText("402");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?");
        f.boton("Eliminar")->trigger();
        guion().verificar();
        QCOMPARE(filas("SELECT codprov FROM proveedor"), QStringList{"P2"});
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Proveedores%'"), 1);
        QVERIFY(!f.Frame1->isEnabled());
        QVERIFY(f.txtCodigo->text().isEmpty());

        guion()
            .responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?")
            .esperar_mensaje("No hay Información que eliminar");
        f.boton("Eliminar")->trigger();
    }

    // An answer without the taxpayer's condition: the names are taken, then the lookup ends as a
    // failure (the client form's "NO SE REALIZO LA OPERACIÓN", the supplier form's description).
    void consulta_rif_sin_condicion()
    {
        ServidorRif servidor([](const QUrlQuery&) {
            return QByteArray("<html><body><table><tr><td><b>J301234567&nbsp;ACME, C.A.</b></td></tr></table></body></html>");
        });
        fijar_servicio_rif_maestros(crear_servicio_rif(servidor.direccion(), 5000));
        const auto captcha = [] {
            guion().responder_modal(
                [](QDialog& d) {
                    d.findChild<QLineEdit*>("txtCodigo")->setText("k9");
                    return int(QDialog::Accepted);
                },
                "FrmCaptcha");
        };
        {
            FrmCli f;
            f.boton("Incluir")->trigger();
            f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
            f.txtCodigo->setText("301234567");
            captcha();
            guion().esperar_mensaje("NO SE REALIZO LA OPERACIÓN");
            f.cmdConsultar->click();
            guion().verificar();
            QCOMPARE(f.txtRazon->text(), QStringLiteral("ACME, C.A."));
            QVERIFY(f.lblNota->text().isEmpty());
        }
        FrmPro p;
        p.boton("Incluir")->trigger();
        p.cmbTipo->setCurrentIndex(p.cmbTipo->findText("J"));
        p.txtCodigo->setText("301234567");
        captcha();
        guion().esperar_mensaje(kRespuestaRifIncompleta);
        p.cmdConsultar->click();
        fijar_servicio_rif_maestros(nullptr);
        guion().verificar();
        QCOMPARE(p.txtNombre->text(), QStringLiteral("ACME, C.A."));
    }

    // A new supplier whose save failed keeps "(Nuevo)": the second "Guardar" inserts a new supplier
    // and leaves the one that took the next code meanwhile untouched.
    void proveedor_tras_guardado_fallido()
    {
        FrmPro f;
        f.boton("Incluir")->trigger();
        f.cmbTipo->setCurrentIndex(f.cmbTipo->findText("J"));
        f.txtCodigo->setText("401234567");
        f.txtNombre->setText("NUEVO");
        f.txtDir->setPlainText("Zona Industrial");
        conexion().ejecutar("ALTER TABLE log_proveedor RENAME TO log_proveedor_x");
        guion().esperar_mensaje();
        f.boton("Guardar")->trigger();
        QCOMPARE(f.txtProv->text(), QStringLiteral("(Nuevo)"));
        conexion().ejecutar("ALTER TABLE log_proveedor_x RENAME TO log_proveedor");
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('00000001', 'J', '409', 'OTRO')");
        f.boton("Guardar")->trigger();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(filas("SELECT codprov, codigo, nombre FROM proveedor ORDER BY codprov"),
                 (QStringList{"00000001|409|OTRO", "00000002|401234567|NUEVO"}));
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("00000002"));
    }

    // The supplier form in its window. The user changes a loaded supplier and saves with the
    // identity box focused; the warning box takes the focus and gives it back, which is not the
    // user leaving the box: what the user typed is still on screen, and nothing is saved.
    // Leaving the box by Tab with another supplier's identity shows that supplier.
    void proveedor_en_su_ventana_tras_un_aviso()
    {
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES "
                            "('P1', 'J', '401', 'UNO', 'Centro'), ('P2', 'J', '402', 'DOS', 'Norte')");
        traspaso().documento_proveedor = "P1";
        FrmPro f;
        QVERIFY(activar_ventana(f));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("UNO"));

        pulsar(f.txtNombre);
        f.txtNombre->selectAll();
        QTest::keyClicks(f.txtNombre, QStringLiteral("UNO REFORMADO"));
        pulsar(f.txtDir);
        f.txtDir->selectAll();
        QTest::keyClick(f.txtDir, Qt::Key_Delete);
        pulsar(f.txtCodigo);
        bool mostrada = false;
        guion().esperar_mensaje(kCamposObligatorios).al_mostrarse([&] {
            QMessageBox caja(QMessageBox::Warning, f.windowTitle(), kCamposObligatorios, QMessageBox::Ok, &f);
            mostrada = activar_ventana(caja);
            caja.close();
            mostrada = mostrada && activar_ventana(f);
        });
        f.boton("Guardar")->trigger();
        guion().verificar();
        QVERIFY(mostrada);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtCodigo));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("UNO REFORMADO"));
        QVERIFY(f.txtDir->toPlainText().isEmpty());
        QCOMPARE(f.txtProv->text(), QStringLiteral("P1"));
        QCOMPARE(filas("SELECT nombre, direccion FROM proveedor WHERE codprov = 'P1'"), QStringList{"UNO|Centro"});

        f.txtCodigo->selectAll();
        QTest::keyClicks(f.txtCodigo, QStringLiteral("402"));
        QTest::keyClick(f.txtCodigo, Qt::Key_Tab);
        QVERIFY(!f.txtCodigo->hasFocus());
        QCOMPARE(f.txtProv->text(), QStringLiteral("P2"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("DOS"));
        QCOMPARE(f.txtDir->toPlainText(), QStringLiteral("Norte"));
    }

    // The boxes of the client and supplier forms whose step runs as the user enters or leaves
    // them: another window taking the focus and giving it back runs none of them; the user's
    // Tab out of the box runs it.
    void cajas_de_codigo_en_su_ventana()
    {
        cliente_acme();
        conexion().ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '401', 'UNO')");
        const auto cliente_nuevo = [] {
            auto f = std::make_unique<FrmCli>();
            f->boton("Incluir")->trigger();
            f->cmbTipo->setCurrentIndex(f->cmbTipo->findText("J"));
            return std::unique_ptr<QDialog>(std::move(f));
        };
        const auto proveedor_p1 = [] {
            traspaso().documento_proveedor = "P1";
            return std::unique_ptr<QDialog>(std::make_unique<FrmPro>());
        };
        struct Caso {
            const char* caja;                             // the box the user types in
            QString texto;                                // what the user types
            std::function<std::unique_ptr<QDialog>()> abrir;
            const char* resultado;                        // the box the step fills
            QString antes, despues;                       // it, before the user leaves, and after
        };
        const Caso casos[] = {
            // entering the internal code empties "(Nuevo)"; leaving it loads that client
            {"txtCodCli", "00000007", cliente_nuevo, "txtRazon", "", "ACME"},
            // leaving the identity number loads the client of that identity
            {"txtCodigo", "301234567", cliente_nuevo, "txtCodCli", "(Nuevo)", "00000007"},
            // leaving the payable account shows its description
            {"txtCodCta", "9.9.99", proveedor_p1, "txtDescCta", "", "NO ESPECIFICADA"},
        };
        for (const Caso& c : casos) {
            const std::unique_ptr<QDialog> f = c.abrir();
            QVERIFY(activar_ventana(*f));
            auto* caja = f->findChild<QLineEdit*>(c.caja);
            auto* resultado = f->findChild<QLineEdit*>(c.resultado);
            pulsar(caja);
            QTest::keyClicks(caja, c.texto);
            QCOMPARE(caja->text(), c.texto);

            QDialog otra;
            new QLineEdit(&otra);
            QVERIFY(activar_ventana(otra));
            otra.close();
            QVERIFY(activar_ventana(*f));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(caja));
            QCOMPARE(caja->text(), c.texto);
            QCOMPARE(resultado->text(), c.antes);

            QTest::keyClick(caja, Qt::Key_Tab);
            QVERIFY(!caja->hasFocus());
            QCOMPARE(resultado->text(), c.despues);
        }
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaFormulariosClientes)

#include "prueba_frm_cli.moc"
