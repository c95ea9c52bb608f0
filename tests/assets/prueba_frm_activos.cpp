// The fixed-asset and maintenance forms: the groups form opens the assets of a group, the asset
// form saves an asset with its schedule and refuses a posted one, the commitment form's values
// reach "Generar Activo Fijos", and the request dialog saves, processes and approves.
#include "assets/frm_activos_fijos.h"
#include "assets/frm_gaf.h"
#include "assets/frm_mantenimiento.h"
#include "assets/registro_activos.h"
#include "core/negocio/nomina.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "core/traspaso_activos.h"
#include "core/valores.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmActivos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_activos();
        Sesion& s = sesion();
        s.usuario_tipo_codigo = QStringLiteral("V;000000000");
        for (const char* m : {"03.008", "02.007.001"}) {
            sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"), {QString::fromLatin1(m)});
            sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                               "VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                {QString::fromLatin1(m)});
        }
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (41, 'Ana', 'Paz')"));
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { menu_codigo_actual() = QStringLiteral("03.008"); }
    void cleanup() { guion().verificar(); }

    // The groups form opens with the first three list columns as wide as the boxes above them.
    void columnas_tan_anchas_como_las_cajas() {
        FrmActivosFijos g;
        g.resize(900, 400);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(g.txtDescrip->width() > 2 * g.txtDebe->width());
        int c = 0;
        for (QLineEdit* caja : {g.txtDescrip, g.txtDebe, g.txtHaber}) QCOMPARE(g.Lista->columnWidth(c++), caja->width());
    }

    void grupo_y_activo_con_calendario() {
        FrmActivosFijos g;
        g.txtDescrip->setText(QStringLiteral("VEHICULOS"));
        g.txtDebe->setText(QStringLiteral("5201"));
        g.txtHaber->setText(QStringLiteral("1101"));
        g.Guardar();
        QCOMPARE(g.Lista->topLevelItemCount(), 2);
        g.elegir(1);
        QCOMPARE(traspaso_activos().activo_fijo_modo, g.Lista->topLevelItem(1)->text(3).toInt());

        FrmDetActFijo d;
        d.elegir(0);  // "(Nuevo)": the next code and the group's accounts
        QCOMPARE(d.txtCodigo->text(), QStringLiteral("0000001"));
        QCOMPARE(d.txtDebe->text(), QStringLiteral("5201"));
        d.txtDes->setText(QStringLiteral("Camioneta"));
        d.txtMonto->setText(QStringLiteral("1.200,00"));
        d.txtCantidad->setText(QStringLiteral("3"));
        d.cmbModo->setCurrentIndex(2);
        d.DTPFecha->setDate(QDate(2024, 1, 31));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
        d.guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = '0000001' AND afd_monto = 400")), 3);
        QCOMPARE(d.Lista->topLevelItemCount(), 2);
        d.elegir(1);
        QCOMPARE(d.Listadet->topLevelItemCount(), 3);
        QVERIFY(d.txtajuste->isHidden());
        // the amount box shows the number in the regional form, as its box reads it back
        sql(QStringLiteral("UPDATE activo_fijo SET af_monto = 1200.5"));
        d.elegir(1);
        QCOMPARE(d.txtMonto->text(), QStringLiteral("1200,5"));
        sql(QStringLiteral("UPDATE activo_fijo SET af_monto = 1200"));
        d.elegir(1);

        // A posted instalment: the update is refused and the schedule stays.
        sql(QStringLiteral("UPDATE activo_fijo_dep SET nro_asi = '20240131-0001' WHERE afd_fecha < ?"), {QDate(2024, 2, 1)});
        d.txtCantidad->setText(QStringLiteral("6"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
        guion().esperar_mensaje(QStringLiteral("El Activo ya tiene registro(s) contabilizado(s) no se puede actualizar"));
        d.guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep")), 3);
        // The context menu refuses the posted instalment among the ticked ones.
        d.elegir(1);
        d.Listadet->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Registro no puede ser procesado, ya que se encuentra contabilizado"));
        d.marcar_no_contabilizar();

        // A new amount for the ticked instalments is typed the regional way; a text that is no
        // number asks nothing and changes nothing.
        d.Listadet->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        d.Listadet->topLevelItem(2)->setCheckState(0, Qt::Checked);
        guion().responder_entrada(QStringLiteral("1.500,25"), QStringLiteral("Introduzca el nuevo monto"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma modificar el monto a los meses seleccionados?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        d.modificar_monto();
        QCOMPARE(valor(QStringLiteral("SELECT afd_monto FROM activo_fijo_dep WHERE afd_fecha > ?"), {QDate(2024, 3, 1)}).toDouble(), 1500.25);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_monto = 400")), 2);
        d.Listadet->topLevelItem(2)->setCheckState(0, Qt::Checked);
        guion().responder_entrada(QStringLiteral("mil"), QStringLiteral("Introduzca el nuevo monto"));
        d.modificar_monto();
        QCOMPARE(valor(QStringLiteral("SELECT afd_monto FROM activo_fijo_dep WHERE afd_fecha > ?"), {QDate(2024, 3, 1)}).toDouble(), 1500.25);

        // A new asset with a quantity of 0, or one that is no number, fails before anything is written.
        for (const auto& [cantidad, error] : {std::pair{"0", "División por cero"}, std::pair{"tres", "No coinciden los tipos"}}) {
            d.elegir(0);
            d.txtDes->setText(QStringLiteral("Montacarga"));
            d.txtMonto->setText(QStringLiteral("900"));
            d.txtCantidad->setText(QString::fromUtf8(cantidad));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
            guion().esperar_mensaje(QString::fromUtf8(error));
            d.guardar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo")), 1);
        }
        // The delete takes the asset with its whole schedule, the posted instalment too.
        d.elegir(1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el activo \r0000001 Camioneta ?"));
        d.eliminar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep")), 0);
        QCOMPARE(d.Lista->topLevelItemCount(), 1);
        QCOMPARE(d.txtCodigo->text(), QString());
    }

    // "Actualizar" of the additional months reads the year and the months as whole numbers: an
    // empty or other cell adds nothing and keeps the form open with the error; whole numbers add
    // the months, day 31 running on into the next month.
    void meses_adicionales_con_enteros() {
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_id, act_Des) VALUES (77, 'MAQUINAS')"));
        sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, foto) VALUES (77, '0000077', 'Torno', '')"));
        TraspasoActivos& t = traspaso_activos();
        const TraspasoActivos antes = t;
        t.articulo_codigo = QStringLiteral("0000077");
        t.codigo_movimiento = QDate(2024, 10, 31);
        t.mes_movimiento = 11;
        t.activo_fijo_valor = 250;
        t.dia_movimiento = 31;
        t.activo_fijo_modo = 77;
        const auto cuotas = [&] { return contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = '0000077'")); };
        for (const auto& [fila, texto] : {std::pair{5, ""}, std::pair{4, "dos mil"}, std::pair{6, "12,5"}}) {
            FrmActMeses f;
            f.fpAvanzado->item(fila - 1, 4)->setText(QString::fromUtf8(texto));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma generar las cuotas de depreciación?"));
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            f.generar_meses_adicionales();
            QCOMPARE(f.result(), int(QDialog::Rejected));
            QCOMPARE(cuotas(), 0);
        }
        FrmActMeses f;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma generar las cuotas de depreciación?"));
        f.generar_meses_adicionales();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = '0000077' AND afd_monto = 250 AND afd_fecha IN (?, ?)"),
                        {QDateTime(QDate(2024, 12, 1), QTime(0, 0)), QDateTime(QDate(2025, 1, 1), QTime(0, 0))}),
                 2);
        sql(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_art = '0000077'"));
        sql(QStringLiteral("DELETE FROM activo_fijo WHERE af_art = '0000077'"));
        sql(QStringLiteral("DELETE FROM grupo_activo_fijo WHERE act_id = 77"));
        t = antes;
    }

    // Reloading the plans clears the form: the "Activo" box a new plan ticked is unticked again,
    // and the week combo shows no item until a row is chosen.
    void recargar_planes_limpia_activo() {
        FrmPlanMtto f;
        QVERIFY(!f.chkActivo->isChecked());
        QCOMPARE(f.cmbSemana->currentIndex(), -1);
        f.elegir(0);
        QVERIFY(f.chkActivo->isChecked());
        QCOMPARE(f.cmbSemana->currentText(), QStringLiteral("(Semana)"));
        f.cmbSemana->setCurrentIndex(2);
        f.cargar_planes_mantenimiento();
        QVERIFY(!f.chkActivo->isChecked());
        QVERIFY(!f.fraSel->isEnabled());
        QCOMPARE(f.cmbSemana->currentIndex(), -1);
        QVERIFY(f.cmbSemana->currentText().isEmpty());
    }

    // The groups form has no report sheet: F6 and F7 print and export nothing, its list neither.
    void grupos_sin_hoja_que_imprimir() {
        FrmActivosFijos g;
        g.show();
        QVERIFY(!lista_reporte_formulario(&g));
        for (Qt::Key k : {Qt::Key_F6, Qt::Key_F7}) QTest::keyRelease(&g, k);
        guion().verificar();
    }

    void activo_desde_compromiso() {
        menu_codigo_actual() = QStringLiteral("02.007.001");
        QVERIFY(formulario_registrado(QStringLiteral("FrmGAF")));
        traspaso_activos().activo_fijo_modo = 99;  // left by another fixed-asset form
        FrmGAF dialogo;
        FrmGAF* f = &dialogo;
        // The names the commitment form fills.
        for (const char* n : {"txtDes", "txtDeuda", "txtGaa", "txtMonto", "txtCantidad"}) QVERIFY(f->findChild<QLineEdit*>(QString::fromLatin1(n)));
        // The form's own load leaves no group of another form behind; choosing one, by the program
        // as by the user, brings its accounts.
        QCOMPARE(traspaso_activos().activo_fijo_modo, 0);
        f->CmbActivoFijo->setCurrentIndex(1);
        QCOMPARE(f->txtDebe->text(), QStringLiteral("5201"));
        f->txtDes->setText(QStringLiteral("Poliza"));
        f->txtDeuda->setText(QStringLiteral("100"));
        f->txtGaa->setText(QStringLiteral("20"));
        f->txtMonto->setText(QStringLiteral("120"));
        f->txtCantidad->setText(QStringLiteral("12"));
        f->DTPFecha->setDate(QDate(2024, 3, 1));
        // A month box without a number and a cancelled or unreadable entry date fail with the
        // conversion's message, and nothing is written.
        const struct {
            const char* meses;
            std::optional<QString> fecha;  // the answer to the entry date prompt, when asked
        } fallos[] = {{"doce", {}}, {"12", std::nullopt}, {"12", QStringLiteral("31/02/2024")}};
        const QString escritos = QStringLiteral("SELECT (SELECT COUNT(*) FROM activo_fijo) + (SELECT COUNT(*) FROM enc_asiento)");
        const int antes = contar(escritos);
        for (const auto& caso : fallos) {
            f->txtCantidad->setText(QString::fromLatin1(caso.meses));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
            if (qstrcmp(caso.meses, "12") == 0) {
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea generar el asiento inicial?"));
                guion().responder_entrada(caso.fecha, QStringLiteral("Introduzca la fecha"));
            }
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            f->generar();
            guion().verificar();
            QCOMPARE(contar(escritos), antes);
        }
        f->txtCantidad->setText(QStringLiteral("12"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea generar el asiento inicial?"));
        guion().esperar_mensaje(QStringLiteral("Vaya a compras => activos fijos"));
        f->generar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = '0000001' AND afd_monto = 10")), 12);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);

        // The entry date is read in any day/month/year form; "Total" is rewritten as the plain
        // number it holds.
        registrar_formulario(QStringLiteral("FrmAsientos"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmAsientos"));
            return static_cast<QWidget*>(d);
        });
        FrmGAF otro;
        otro.CmbActivoFijo->setCurrentIndex(1);
        otro.txtDes->setText(QStringLiteral("Seguro"));
        otro.txtDeuda->setText(QStringLiteral("1200"));
        otro.txtGaa->setText(QStringLiteral("0"));
        otro.txtMonto->setText(QStringLiteral("1.234,50"));
        otro.txtCantidad->setText(QStringLiteral("2"));
        otro.DTPFecha->setDate(QDate(2024, 3, 1));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar el activo"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea generar el asiento inicial?"));
        guion().responder_entrada(QStringLiteral("5/3/2024"), QStringLiteral("Introduzca la fecha"));
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmAsientos"));
        guion().esperar_mensaje(QStringLiteral("Vaya a compras => activos fijos"));
        otro.generar();
        guion().verificar();
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT as_fecha FROM enc_asiento"))), QDate(2024, 3, 5));
        QCOMPARE(otro.txtMonto->text(), QStringLiteral("1234,5"));
    }

    void solicitud_procesada_y_aprobada() {
        mantenimiento_id() = 0;
        {
            FrmSolMtto s;
            QCOMPARE(s.txtMov->text(), QStringLiteral("0"));
            guion().esperar_mensaje(QStringLiteral("No hay información que aprobar"));
            s.aprobar();
            s.txtCodTrab->setText(QStringLiteral("41"));
            s.cmbDpto->setCurrentIndex(1);
            s.txtComentarios->setText(QStringLiteral("   "));
            guion().esperar_mensaje(QStringLiteral("Debe especificar una observación"));
            s.guardar();
            s.txtComentarios->setText(QStringLiteral("Fuga"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            s.guardar();
        }
        mantenimiento_id() = valor(QStringLiteral("SELECT man_id FROM sol_mtto")).toInt();
        {
            FrmSolMtto s;
            QCOMPARE(s.txtStatus2->text(), QStringLiteral("PENDIENTE"));
            guion().esperar_mensaje(QStringLiteral("La Solicitud se encuentra en status PENDIENTE No puede ser modificada"));
            s.aprobar();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            s.procesar();
            QCOMPARE(s.txtStatus2->text(), QStringLiteral("PROCESADO"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma aprobar la Solicitud?"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            s.aprobar();
        }
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(man_status, '/', man_status2) FROM sol_mtto")), QStringLiteral("APROBADO/PROCESADO"));
        // The buttons go by the statuses loaded with the dialog: a request processed and approved
        // at another workstation since the dialog opened is still deleted.
        sql(QStringLiteral("INSERT INTO sol_mtto (man_fecha, man_trab, man_dpto, man_tipo, man_obs, man_usuario) "
                           "VALUES (?, 41, 1, 0, 'Otra', '')"),
            {QDate(2024, 5, 2)});
        mantenimiento_id() = valor(QStringLiteral("SELECT MAX(man_id) FROM sol_mtto")).toInt();
        {
            FrmSolMtto s;
            sql(QStringLiteral("UPDATE sol_mtto SET man_status = 'APROBADO', man_status2 = 'PROCESADO' WHERE man_id = ?"),
                {mantenimiento_id()});
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar la Solicitud?"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            s.eliminar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM sol_mtto")), 1);
        // A number that names no request is not a new one: its approval meets the kept statuses.
        mantenimiento_id() = 999;
        {
            FrmSolMtto s;
            guion().esperar_mensaje(QStringLiteral("La Solicitud se encuentra en status"));
            s.aprobar();
        }
        // The list shows it, with its notes reachable from the selected row.
        FrmDetMtto l;
        l.DTPDesde->setDate(QDate(2000, 1, 1));
        l.VerReporte();
        QCOMPARE(l.Lista->topLevelItemCount(), 2);
        QCOMPARE(l.Lista->topLevelItem(1)->text(5), QStringLiteral("Predictivo"));
    }

    // The requester box with nothing typed opens the worker search at once; closed without a
    // choice, the department is still the one of the worker described last.
    void solicitante_sin_eleccion() {
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        sql(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des) VALUES (77, 'TALLER')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, dpto) VALUES (43, 'Eva', 'Sol', 77)"));
        mantenimiento_id() = 0;
        FrmSolMtto s;
        QCOMPARE(s.cmbDpto->currentIndex(), 0);
        QCOMPARE(describir_trabajador(43), QStringLiteral("Eva Sol"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(s.txtCodTrab, Qt::Key_Return);
        QCOMPARE(s.txtCodTrab->text(), QString());
        QCOMPARE(s.cmbDpto->currentText().left(50).trimmed(), QStringLiteral("TALLER"));
    }

    // The users to notify: the stored logins come checked (letter case counts), "Aceptar" hands
    // back the checked ones from the top down, and an empty list checks nobody, not even a user
    // without a login.
    void usuarios_a_notificar() {
        sql(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login) VALUES ('V', '501', 'Rosa', 'rosa'), "
                           "('V', '502', 'Luis', 'LUIS'), ('V', '503', 'Sin Login', '')"));
        auto marcados = [](FrmCompMtto& d) {
            QStringList r;
            for (int i = 0; i < d.Lista->topLevelItemCount(); ++i)
                if (d.Lista->topLevelItem(i)->checkState(0) == Qt::Checked) r << d.Lista->topLevelItem(i)->text(1);
            return r;
        };
        traspaso_activos().mantenimiento_notificar = QStringLiteral("LUIS;Rosa");
        {
            FrmCompMtto d;
            QCOMPARE(marcados(d), QStringList{QStringLiteral("LUIS")});
            for (int i = 0; i < d.Lista->topLevelItemCount(); ++i)
                if (d.Lista->topLevelItem(i)->text(1) == QStringLiteral("rosa")) d.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
            d.aceptar();
        }
        QCOMPARE(traspaso_activos().mantenimiento_notificar, QStringLiteral("rosa;LUIS"));
        traspaso_activos().mantenimiento_notificar.clear();
        FrmCompMtto d;
        QCOMPARE(marcados(d), QStringList());
        d.aceptar();
        QCOMPARE(traspaso_activos().mantenimiento_notificar, QString());
    }
};

MORVEL_TEST_DB(PruebaFrmActivos)
#include "prueba_frm_activos.moc"
