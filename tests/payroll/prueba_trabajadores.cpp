// The worker record (new id, columns written, reload, update keeping the salary, delete refused
// while payroll lines name the worker), the additional fields, the catalogues with their new
// codes, the weekly timetable, and the import of employee types.
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "payroll/frm_catalogos_trab.h"
#include "payroll/frm_trab.h"
#include "payroll/registro_nomina.h"
#include "payroll/traspaso_nomina.h"
#include "payroll/trabajadores.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

void fijar_fecha(QDateEdit* d, const QDate& fecha) { d->setDate(fecha); }

Trabajador nuevo(const QString& cedula, const QString& nombre)
{
    Trabajador t;
    t.cedula = cedula;
    t.nombre = nombre;
    t.apellido = QStringLiteral("Pérez");
    t.fecha_ing = QDate(2015, 3, 20);
    t.edo_civil = QStringLiteral("Casado");
    t.tipotrabajador = 1;
    t.tipocargo = 2;
    t.tipoturno = 1;
    t.vendedor = true;
    t.comision = 12.5;
    return t;
}

// The payroll forms registered and the user allowed to add, change and delete workers in the
// worker record's menu, which is the current one.
void preparar_ficha_trabajador()
{
    registrar_formularios_nomina();
    sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '06.010'"));
    insertar(QStringLiteral("permisologia"), {{"men_id", "06.010"}, {"tipo", "V"}, {"codigo", "000000000"}, {"lectura", 0},
                                              {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
    menu_codigo_actual() = QStringLiteral("06.010");
}

}  // namespace

class PruebaTrabajadores : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() { empresa_ = std::make_unique<EmpresaIniciada>(); }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        vaciar({QStringLiteral("trab_nomina"), QStringLiteral("trab_datos_adicionales"), QStringLiteral("trabajador")});
    }
    void cleanup() { guion().verificar(); }

    void guardar_recargar_y_eliminar()
    {
        Conexion& c = conexion();
        // a field defined before the worker exists reaches him when he is created
        const int primero = guardar_trabajador(c, nuevo(QStringLiteral("111"), QStringLiteral("Ana")));
        QCOMPARE(primero, 1);
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral(" ci ")), QStringLiteral("Carnet"), 2);
        sql(QStringLiteral("UPDATE trabajador SET Id_trabajador = 7, sueldo = 500 WHERE Id_trabajador = 1"));
        const int id = guardar_trabajador(c, nuevo(QStringLiteral("222"), QStringLiteral("Luis")));
        QCOMPARE(id, 8);  // the highest id + 1
        QCOMPARE(texto(QStringLiteral("SELECT id_adicional FROM trab_datos_adicionales WHERE Id_trabajador = 8")), QStringLiteral("ACI"));

        const std::optional<Trabajador> t = buscar_trabajador(c, QStringLiteral("222"));
        QVERIFY(t);
        QCOMPARE(t->id, 8);
        QCOMPARE(t->fecha_ing, QDate(2015, 3, 20));
        QVERIFY(!t->fecha_nac.isValid());
        QCOMPARE(t->edo_civil, QStringLiteral("Casado"));
        QVERIFY(t->vendedor && !t->cobrador && t->venezolano);
        QCOMPARE(t->socio, 1);
        QCOMPARE_MONTO(t->comision, 12.5);
        QCOMPARE(contar(QStringLiteral("SELECT vendedor FROM trabajador WHERE Id_trabajador = 8")), -1);
        QCOMPARE(numero(QStringLiteral("SELECT sueldo FROM trabajador WHERE Id_trabajador = 8")), 0.0);
        // the id when no identity number matches; nothing for an unknown text
        QCOMPARE(buscar_trabajador(c, QStringLiteral("7"))->nombre, QStringLiteral("Ana"));
        QVERIFY(!buscar_trabajador(c, QStringLiteral("999")));
        // the identity number is compared as typed
        sql(QStringLiteral("UPDATE trabajador SET Cedula = 'V222' WHERE Id_trabajador = 8"));
        QCOMPARE(buscar_trabajador(c, QStringLiteral("V222"))->id, 8);
        QVERIFY(!buscar_trabajador(c, QStringLiteral(" V222")));
        sql(QStringLiteral("UPDATE trabajador SET Cedula = '222' WHERE Id_trabajador = 8"));

        // an update changes every field but the salary
        Trabajador ana = *buscar_trabajador(c, QStringLiteral("7"));
        ana.apellido = QStringLiteral("Gómez");
        ana.fecha_ing = QDate();
        ana.sueldo = 0;
        QCOMPARE(guardar_trabajador(c, ana), 7);
        QCOMPARE(texto(QStringLiteral("SELECT Apellido FROM trabajador WHERE Id_trabajador = 7")), QStringLiteral("Gómez"));
        QVERIFY(valor(QStringLiteral("SELECT fecha_ing FROM trabajador WHERE Id_trabajador = 7")).isNull());
        QCOMPARE(numero(QStringLiteral("SELECT sueldo FROM trabajador WHERE Id_trabajador = 7")), 500.0);

        // payroll lines keep the worker; without them he goes with his additional fields
        insertar(QStringLiteral("trab_nomina"), {{"id_proceso", 1}, {"id_nomina", 1}, {"id_trabajador", 8}, {"monto", 10}});
        bool rechazado = false;
        try {
            eliminar_trabajador(c, 8);
        } catch (const ErrorBD&) {
            rechazado = true;
        }
        QVERIFY(rechazado);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador WHERE Id_trabajador = 8")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales WHERE Id_trabajador = 8")), 1);
        vaciar({QStringLiteral("trab_nomina")});
        eliminar_trabajador(c, 8);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales WHERE Id_trabajador = 8")), 0);
    }

    void campos_adicionales()
    {
        Conexion& c = conexion();
        guardar_trabajador(c, nuevo(QStringLiteral("1"), QStringLiteral("Ana")));
        guardar_trabajador(c, nuevo(QStringLiteral("2"), QStringLiteral("Eva")));
        QVERIFY(!existe_dato_adicional(c, QStringLiteral("AHIJOS")));
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("hijos")), QStringLiteral("Hijos"), 1);
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("vence")), QStringLiteral("Vence"), 4);
        QVERIFY(existe_dato_adicional(c, clave_dato_adicional(QStringLiteral(" HIJOS"))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales")), 4);

        guardar_dato_adicional(c, 1, QStringLiteral("AHIJOS"), QStringLiteral("N"), QStringLiteral("2,5"), {});
        guardar_dato_adicional(c, 1, QStringLiteral("AVENCE"), QStringLiteral("F"), QStringLiteral("ignorado"), QDate(2027, 1, 31));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT valor_1 FROM trab_datos_adicionales WHERE Id_trabajador = 1 AND id_adicional = 'AHIJOS'")),
                       2.5);
        // a number or yes/no item whose text holds no number fails with the type mismatch
        for (const char* letra : {"N", "L"}) {
            QString error;
            try {
                guardar_dato_adicional(c, 1, QStringLiteral("AHIJOS"), QString::fromLatin1(letra), QStringLiteral("dos"), {});
            } catch (const ErrorBD& e) {
                error = e.mensaje();
            }
            QCOMPARE(error, QStringLiteral("No coinciden los tipos"));
        }
        std::vector<DatoAdicional> d = listar_datos_adicionales(c, 1);
        QCOMPARE(d.size(), std::size_t(2));
        for (const DatoAdicional& x : d) {
            if (x.clave == QLatin1String("AVENCE")) {
                QCOMPARE(x.letra, QStringLiteral("F"));
                QCOMPARE(x.fecha, QDate(2027, 1, 31));
            } else {
                QCOMPARE(x.letra, QStringLiteral("N"));
            }
        }
        // the other worker's values are untouched
        QVERIFY(valor(QStringLiteral("SELECT valor_4 FROM trab_datos_adicionales WHERE Id_trabajador = 2 AND id_adicional = 'AVENCE'")).isNull());
        // a field of a type the dialog does not make is listed as a date and takes no value
        sql(QStringLiteral("UPDATE trab_datos_adicionales SET tipo = 5 WHERE Id_trabajador = 2 AND id_adicional = 'AVENCE'"));
        for (const DatoAdicional& x : listar_datos_adicionales(c, 2))
            if (x.clave == QLatin1String("AVENCE"))
                QCOMPARE(x.letra, QStringLiteral("F"));
        guardar_dato_adicional(c, 2, QStringLiteral("AVENCE"), QStringLiteral("F"), QString(), QDate(2027, 1, 31));
        QVERIFY(valor(QStringLiteral("SELECT valor_4 FROM trab_datos_adicionales WHERE Id_trabajador = 2 AND id_adicional = 'AVENCE'")).isNull());
    }

    // "Eliminar" of the additional fields' dialog has no action: no box, and the field stays
    // with every worker.
    void eliminar_del_dialogo_no_actua()
    {
        Conexion& c = conexion();
        guardar_trabajador(c, nuevo(QStringLiteral("111"), QStringLiteral("Ana")));
        guardar_trabajador(c, nuevo(QStringLiteral("222"), QStringLiteral("Luis")));
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("hijos")), QStringLiteral("Hijos"), 1);
        FrmAdicTrab f;
        for (const QString& clave : {QString(), QStringLiteral(" hijos "), QStringLiteral("nada")}) {
            f.txtCodigo->setText(clave);
            f.cmdEliminar->click();
            guion().verificar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales WHERE id_adicional = 'AHIJOS'")), 2);
    }

    // A new worker gets one row per additional field, also when the rows of a field disagree on
    // its description or type; a number shows in the regional form with all its digits and is
    // saved back unchanged from what the list shows.
    void campos_de_un_trabajador_nuevo_y_sus_valores()
    {
        Conexion& c = conexion();
        guardar_trabajador(c, nuevo(QStringLiteral("1"), QStringLiteral("Ana")));
        guardar_trabajador(c, nuevo(QStringLiteral("2"), QStringLiteral("Eva")));
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("ci")), QStringLiteral("Carnet"), 2);
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("monto")), QStringLiteral("Monto"), 1);
        sql(QStringLiteral("UPDATE trab_datos_adicionales SET descripcion = 'Carnet viejo', tipo = 4 "
                           "WHERE Id_trabajador = 2 AND id_adicional = 'ACI'"));
        const int id = guardar_trabajador(c, nuevo(QStringLiteral("3"), QStringLiteral("Rosa")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales WHERE Id_trabajador = ?"), {id}), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_datos_adicionales WHERE Id_trabajador = ? AND id_adicional = 'ACI'"),
                        {id}),
                 1);

        guardar_dato_adicional(c, 1, QStringLiteral("AMONTO"), QStringLiteral("N"), QStringLiteral("1234567.25"), {});
        QString mostrado;
        for (const DatoAdicional& d : listar_datos_adicionales(c, 1))
            if (d.clave == QLatin1String("AMONTO"))
                mostrado = d.valor;
        QCOMPARE(mostrado, QStringLiteral("1234567,25"));
        guardar_dato_adicional(c, 1, QStringLiteral("AMONTO"), QStringLiteral("N"), mostrado, {});
        QCOMPARE(numero(QStringLiteral("SELECT valor_1 FROM trab_datos_adicionales WHERE Id_trabajador = 1 AND id_adicional = 'AMONTO'")),
                 1234567.25);
    }

    // The value box of the "Otros Datos" tab takes, for a number field, only digits and the
    // point, for a yes/no field only 0 or 1 as its first character; Esc closes the form from it.
    void filtro_del_valor_adicional()
    {
        registrar_formularios_nomina();
        Conexion& c = conexion();
        const int id = guardar_trabajador(c, nuevo(QStringLiteral("1"), QStringLiteral("Ana")));
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("hijos")), QStringLiteral("Hijos"), 1);
        definir_dato_adicional(c, clave_dato_adicional(QStringLiteral("casa")), QStringLiteral("Casa"), 3);
        auto* f = qobject_cast<FrmTrab*>(formulario(QStringLiteral("frmTrab")));
        QVERIFY(f);
        f->show();
        f->txtCedula->setText(QString::number(id));
        f->buscar();
        f->SSTab1->setCurrentIndex(1);
        const struct {
            const char* letra;
            const char* tecleado;
            const char* queda;
        } casos[] = {{"N", "1a,2.5 ", "12.5"}, {"L", "2x1", "1"}};
        for (const auto& caso : casos) {
            QTreeWidgetItem* it = nullptr;
            for (int i = 0; i < f->lista->topLevelItemCount(); ++i)
                if (f->lista->topLevelItem(i)->text(1) == QLatin1String(caso.letra))
                    it = f->lista->topLevelItem(i);
            QVERIFY(it);
            f->lista->setCurrentItem(it);
            f->elegir_dato_adicional();
            f->txtvalor->clear();
            QTest::keyClicks(f->txtvalor, QString::fromUtf8(caso.tecleado));
            QCOMPARE(f->txtvalor->text(), QString::fromUtf8(caso.queda));
        }
        QTest::keyClick(f->txtvalor, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        delete f;
    }

    // The job positions' delete question carries the application's own title; No keeps the row.
    void eliminar_cargo_pregunta_con_el_titulo_propio()
    {
        const int id = guardar_cargo(conexion(), 0, QStringLiteral("Vigilante"));
        FrmCargo f;
        QTreeWidgetItem* fila = nullptr;
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->data(0, Qt::UserRole).toInt() == id)
                fila = f.Lista->topLevelItem(i);
        QVERIFY(fila);
        for (const Respuesta r : {Respuesta::No, Respuesta::Si}) {
            f.elegir(fila);
            guion().responder_pregunta(r, QStringLiteral("¿Confirma eliminar el registro seleccionado?"));
            f.eliminar();
            QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_cargos WHERE id_cargo = ?"), {id}), r == Respuesta::Si ? 0 : 1);
        }
    }

    void catalogos_y_horario()
    {
        Conexion& c = conexion();
        const int maximo = contar(QStringLiteral("SELECT MAX(id_cargo) FROM trab_cargos"));
        const int a = guardar_cargo(c, 0, QStringLiteral("Chofer"));
        const int b = guardar_cargo(c, 0, QStringLiteral("Chofer"));
        QCOMPARE(a, maximo + 1);
        QCOMPARE(b, maximo + 2);
        QCOMPARE(guardar_cargo(c, a, QStringLiteral("Chofer de carga")), a);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM trab_cargos WHERE id_cargo = ?"), {a}), QStringLiteral("Chofer de carga"));
        eliminar_cargo(c, b);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_cargos WHERE id_cargo = ?"), {b}), 0);

        const int tipo = guardar_tipo_empleado(c, 0, QStringLiteral("PASANTES"), true, 0);
        QCOMPARE(contar(QStringLiteral("SELECT variable FROM trab_tipo_empleado WHERE id_tipo_e = ?"), {tipo}), -1);

        Turno t;
        t.descripcion = QStringLiteral("Noche");
        t.inicio = QTime(22, 0);
        t.fin = QTime(6, 30);
        t.tipo = 1;
        t.horas = 40;
        const int turno = guardar_turno(c, t);
        QVERIFY(turno > 1);
        bool hallado = false;
        for (const Turno& x : listar_turnos(c)) {
            if (x.id != turno)
                continue;
            hallado = true;
            QCOMPARE(x.inicio, QTime(22, 0));
            QCOMPARE(x.fin, QTime(6, 30));
            QCOMPARE(texto_tipo_turno(x.tipo), QStringLiteral("Nocturno"));
        }
        QVERIFY(hallado);

        // a day is inserted once and then updated, also with the same times
        const DiaHorario lunes{2, QTime(7, 0), QTime(12, 0), QTime(13, 0), QTime(17, 0)};
        QVERIFY(!guardar_dia_horario(c, turno, lunes, QStringLiteral("Nómina")));
        QVERIFY(guardar_dia_horario(c, turno, lunes, QStringLiteral("Nómina")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_turno_renglon WHERE id_turno = ?"), {turno}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Actualizó el día de la semana Lunes'")), 1);
        const std::vector<DiaHorario> h = leer_horario(c, turno);
        QCOMPARE(h.size(), std::size_t(1));
        QCOMPARE(h[0].salida2, QTime(17, 0));
        // the seeded shift: Monday to Friday
        QCOMPARE(leer_horario(c, 1).size(), std::size_t(5));
    }

    void formulario_del_trabajador()
    {
        preparar_ficha_trabajador();
        auto* f = qobject_cast<FrmTrab*>(formulario(QStringLiteral("frmTrab")));
        QVERIFY(f);
        // locked and empty: nothing to save
        guion().esperar_mensaje(QStringLiteral("Los Campos en Azules son obligatorios"));
        f->accion_barra(2);
        f->accion_barra(1);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("0"));
        f->txtCedula->setText(QStringLiteral("V-9"));
        f->txtNombre->setText(QStringLiteral("Rosa"));
        f->txtApellido->setText(QStringLiteral("Mora"));
        f->txtcomision->setText(QStringLiteral("abc"));
        f->cmbCargo->setCurrentIndex(f->cmbCargo->findText(QStringLiteral("Vendedor")));
        f->cmbTurno->setCurrentIndex(0);
        f->cmbTipot->setCurrentIndex(0);
        fijar_fecha(f->DTPingreso, QDate(2015, 3, 20));
        f->accion_barra(2);
        QVERIFY(f->txtCodigo->text().isEmpty());  // emptied and locked after the save
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador WHERE Cedula = 'V-9' AND comision = 0")), 1);

        // "Eliminar" on the empty form still asks, and then deletes no worker
        const int auditoria = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar al Trabajador?"));
        f->accion_barra(4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador WHERE Cedula = 'V-9'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%'")), auditoria + 1);

        // another form hands a worker over by its id; the focus ends in the name box
        traspaso().trabajador_id = contar(QStringLiteral("SELECT Id_trabajador FROM trabajador WHERE Cedula = 'V-9'"));
        f->activar();
        QCOMPARE(traspaso().trabajador_id, 0);
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa"));
        QCOMPARE(f->focusWidget(), f->txtNombre);
        QCOMPARE(f->cmbCargo->currentText(), QStringLiteral("Vendedor"));
        QVERIFY(f->lblFechaTrab->text().startsWith(QStringLiteral("Años ")));
        // an unknown identity number leaves the form as it is
        f->txtCedula->setText(QStringLiteral("nadie"));
        f->buscar();
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Rosa"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar al Trabajador?"));
        f->accion_barra(4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trabajador WHERE Cedula = 'V-9'")), 0);
        delete f;

        // the timetable does not open for a shift not saved yet
        auto* t = qobject_cast<FrmTurno*>(formulario(QStringLiteral("FrmTurno")));
        QVERIFY(t);
        t->abrir_horario(t->Lista->topLevelItem(0));
        QCOMPARE(t->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QCOMPARE(t->Lista->topLevelItem(1)->text(2), QStringLiteral("Diurno"));
        // the seeded shift's timetable, opened by a double-click: corner text, widths and days
        bool abierto = false;
        guion().responder_modal(
            [&](QDialog& d) {
                auto* g = d.findChild<QTableWidget*>(QStringLiteral("GridDatos"));
                auto* esquina = g->findChild<QLabel*>(QStringLiteral("lblEsquina"));
                abierto = esquina && esquina->text() == QStringLiteral("Dias/Horario");
                const int doce = g->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 8;
                for (int c = 0; c < 4; ++c)
                    abierto = abierto && g->columnWidth(c) == doce;
                abierto = abierto && g->verticalHeader()->width() == doce && g->rowCount() == 7 &&
                          g->verticalHeaderItem(0)->text() == QStringLiteral("Lunes") &&
                          g->verticalHeaderItem(4)->text() == QStringLiteral("Viernes") && g->item(1, 3)->text() == QStringLiteral("16:00") &&
                          !g->item(5, 0);
                return 0;
            },
            QStringLiteral("FrmHsemana"));
        QTreeWidgetItem* semanal = t->Lista->topLevelItem(1);
        emit t->Lista->itemDoubleClicked(semanal, 0);
        QVERIFY(abierto);
        QCOMPARE(traspaso_nomina().turno_id, 1);
        delete t;
    }

    // A worker whose position shares its name with another position is shown and saved again
    // with his own position.
    void cargo_de_nombre_repetido()
    {
        preparar_ficha_trabajador();
        sql(QStringLiteral("INSERT INTO trab_cargos (id_cargo, descripcion) VALUES (77, 'Vendedor')"));
        Trabajador t = nuevo(QStringLiteral("555"), QStringLiteral("Iris"));
        t.tipocargo = 77;
        const int id = guardar_trabajador(conexion(), t);
        auto* f = qobject_cast<FrmTrab*>(formulario(QStringLiteral("frmTrab")));
        QVERIFY(f);
        traspaso().trabajador_id = id;
        f->activar();
        QCOMPARE(f->cmbCargo->currentData().toInt(), 77);
        f->accion_barra(2);
        QCOMPARE(contar(QStringLiteral("SELECT tipocargo FROM trabajador WHERE Id_trabajador = ?"), {id}), 77);
        delete f;
        sql(QStringLiteral("DELETE FROM trabajador"));
        sql(QStringLiteral("DELETE FROM trab_cargos WHERE id_cargo = 77"));
    }

    void importar_tipos_de_empleado_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<int>("codigo_nuevo");  // the code the file adds
        QTest::newRow("buenas") << QByteArray("Codigo;Nombre\r\n2;OBREROS;x\r\n40;PASANTES\r\n") << true << true << 40;
        QTest::newRow("código cero") << QByteArray("2;OBREROS\r\n0;GENERAL\r\n") << false << true << 0;
        QTest::newRow("código negativo") << QByteArray("2;OBREROS\r\n-5;GENERAL\r\n") << false << true << -5;
        QTest::newRow("título tomado como datos") << QByteArray("Codigo;Nombre\r\n2;OBREROS\r\n") << false << false << 0;
        QTest::newRow("línea vacía") << QByteArray("2;OBREROS\r\n\r\n40;PASANTES\r\n") << false << false << 0;
        QTest::newRow("un solo campo") << QByteArray("2;OBREROS\r\n40\r\n") << false << false << 0;
    }
    // The employee type's cost centre reads "type / centre" on MariaDB and "type/centre" on
    // SQLite, and clicking a type chooses its centre in the combo; a save leaves no centre chosen.
    void tipo_de_empleado_con_su_centro_de_costo()
    {
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (70, 'Operaciones')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (71, 'Planta Norte', 70)"));
        sql(QStringLiteral("UPDATE trab_tipo_empleado SET id_cc = 71 WHERE id_tipo_e = 3"));
        {
            Frm_tipo_empleado f;
            int elegido = -1;
            for (int i = 1; i < f.cmbCosto->count(); ++i)
                if (valor_visible_combo(f.cmbCosto->itemText(i)).trimmed() ==
                    (conexion().es_mysql() ? QLatin1String("Operaciones / Planta Norte") : QLatin1String("Operaciones/Planta Norte")))
                    elegido = i;
            QVERIFY(elegido > 0);
            QCOMPARE(f.cmbCosto->currentIndex(), 0);
            QTreeWidgetItem* tipo = nullptr;
            for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
                if (f.Lista->topLevelItem(i)->text(2) == QLatin1String("3"))
                    tipo = f.Lista->topLevelItem(i);
            QVERIFY(tipo);
            QCOMPARE(tipo->text(3), QStringLiteral("71"));
            f.elegir(tipo);
            QCOMPARE(f.cmbCosto->currentIndex(), elegido);
            f.guardar();
            QCOMPARE(contar(QStringLiteral("SELECT id_cc FROM trab_tipo_empleado WHERE id_tipo_e = 3")), 71);
            QCOMPARE(f.cmbCosto->currentIndex(), -1);
        }
        sql(QStringLiteral("UPDATE trab_tipo_empleado SET id_cc = 0 WHERE id_tipo_e = 3"));
        sql(QStringLiteral("DELETE FROM centro_costo WHERE cc_id = 71"));
        sql(QStringLiteral("DELETE FROM tipo_centro_costo WHERE tcc_id = 70"));
    }
    void importar_tipos_de_empleado()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, titulo);
        QFETCH(bool, correcto);
        QFETCH(int, codigo_nuevo);
        Conexion& c = conexion();
        sql(QStringLiteral("UPDATE trab_tipo_empleado SET variable = -1, id_cc = 3 WHERE id_tipo_e = 2"));
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM trab_tipo_empleado"));
        const int auditoria = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("tipos.txt"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        bool fallo = false;
        try {
            QCOMPARE(importar_tipos_empleado(c, ruta, titulo, false, QString()), 2);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QCOMPARE(fallo, !correcto);
        if (correcto) {
            QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM trab_tipo_empleado WHERE id_tipo_e = 2")), QStringLiteral("OBREROS"));
            QCOMPARE(contar(QStringLiteral("SELECT variable + id_cc FROM trab_tipo_empleado WHERE id_tipo_e = 2")), 0);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_tipo_empleado")), antes + 1);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditoria + 2);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_tipo_empleado WHERE id_tipo_e = ?"), {codigo_nuevo}), 1);
            sql(QStringLiteral("DELETE FROM trab_tipo_empleado WHERE id_tipo_e = ?"), {codigo_nuevo});
            sql(QStringLiteral("UPDATE trab_tipo_empleado SET descripcion = 'OPERATIVO' WHERE id_tipo_e = 2"));
        } else {
            // nothing of the file stays, not even its audit rows
            QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM trab_tipo_empleado WHERE id_tipo_e = 2")), QStringLiteral("OPERATIVO"));
            QCOMPARE(contar(QStringLiteral("SELECT variable FROM trab_tipo_empleado WHERE id_tipo_e = 2")), -1);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_tipo_empleado")), antes);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditoria);
        }
    }
};

MORVEL_TEST_DB(PruebaTrabajadores)
#include "prueba_trabajadores.moc"
