// Users, rights by module and menu entry, the supervisor key, the agenda, notes and the audit
// report.
#include "app/agenda_usuarios.h"
#include "app/frm_agenda.h"
#include "app/frm_campus.h"
#include "app/frm_rep_auditoria.h"
#include "app/frm_vend.h"
#include "core/ajustes_empresa.h"
#include "app/notas.h"
#include "app/usuarios.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "tests/config/apoyo_config.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTreeWidget>
#include <algorithm>
#include <ctime>
#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int contar(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.campo(0).toInt();
}

DatosUsuario usuario(const QString& codigo, const QString& nombre) {
    DatosUsuario u;
    u.tipo = "V";
    u.codigo = codigo;
    u.nombre = nombre;
    u.sexo = "Femenino";
    u.edocivil = "Soltero";
    u.tel1 = "0414";
    u.direccion = "Caracas";
    u.id_login = nombre.toLower();
    u.activo = u.incluir = u.modificar = u.eliminar = true;
    return u;
}

#define SIN_ERROR_BD(cuerpo)                                                     \
    try {                                                                        \
        cuerpo;                                                                  \
    } catch (const ErrorBD& e) {                                                 \
        QFAIL(qPrintable(e.mensaje() + QStringLiteral(" / ") + e.sql()));         \
    }

}  // namespace

class PruebaUsuarios : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    Conexion& c() { return empresa_->conexion(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        SIN_ERROR_BD(arrancar_empresa(c()));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { entrar_como(c(), "9000", "Administrador", {"06.010"}); }
    void cleanup() { fijar_reloj(std::nullopt); }

    void guardar_y_eliminar_usuarios() { SIN_ERROR_BD(usuarios()); }
    void derechos_por_modulo() { SIN_ERROR_BD(derechos()); }
    void clave_de_supervisor() { SIN_ERROR_BD(clave()); }
    void agenda_con_repeticion() { SIN_ERROR_BD(agenda()); }
    void finalizar_desde_la_agenda() { SIN_ERROR_BD(finalizar_agenda_formulario()); }
    void formulario_de_agenda() { SIN_ERROR_BD(agenda_formulario()); }
    void notas_compartidas() { SIN_ERROR_BD(notas()); }
    void reporte_de_auditoria() { SIN_ERROR_BD(auditoria()); }
    void reporte_de_auditoria_horas_de_la_zona_local() { SIN_ERROR_BD(auditoria_horas_de_la_zona_local()); }
    void formulario_de_usuarios() { SIN_ERROR_BD(formulario()); }
    void escrituras_del_formulario_sin_derechos_propios() { SIN_ERROR_BD(sin_derechos_propios()); }
    void formulario_de_una_sucursal() { SIN_ERROR_BD(formulario_de_sucursal()); }
    void sucursales_desde_el_usuario() { SIN_ERROR_BD(sucursales()); }
    void almacen_del_usuario_cargado() { SIN_ERROR_BD(almacen_usuario()); }
    void copia_a_otra_empresa() {
        if (!c().es_mysql()) QSKIP("the copy reaches other databases of a MariaDB server");
        SIN_ERROR_BD(copia());
    }

private:
    void usuarios() {
        DatosUsuario u = usuario("100", "Maria");
        // A new user with an empty password box stores no password (it cannot log in).
        QCOMPARE(guardar_usuario(c(), u, {}), ResultadoUsuario::Registrado);
        QCOMPARE(contar("SELECT COUNT(*) FROM vendedores WHERE codigo = '100' AND id_password = ''"), 1);
        u.clave = "secreta";
        u.clave_supervisor = " 2222 ";
        QCOMPARE(guardar_usuario(c(), u, {"FV", "NE"}), ResultadoUsuario::Modificado);
        Recordset rs;
        rs.abrir("SELECT id_password, id_clave FROM vendedores WHERE tipo = 'V' AND codigo = '100'");
        const QString hash = rs.texto("id_password");
        QVERIFY(es_secreto_cifrado(hash));
        QVERIFY(verificar_secreto(hash, "secreta"));
        QVERIFY(verificar_secreto(rs.texto("id_clave"), "2222"));
        rs.cerrar();
        QCOMPARE(contar("SELECT COUNT(*) FROM td_vend WHERE tv_codigo = '100'"), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Usuario Maria'"), 1);
        // An update with empty boxes keeps the password and the key.
        u.clave.clear();
        u.clave_supervisor.clear();
        u.direccion = "Valencia";
        QCOMPARE(guardar_usuario(c(), u, {"FV"}), ResultadoUsuario::Modificado);
        rs.abrir("SELECT id_password, direccion FROM vendedores WHERE codigo = '100'");
        QCOMPARE(rs.texto("id_password"), hash);
        QCOMPARE(rs.texto("direccion"), QStringLiteral("Valencia"));
        rs.cerrar();
        QCOMPARE(contar("SELECT COUNT(*) FROM td_vend WHERE tv_codigo = '100'"), 1);

        // The form's menu code opens it; its saves and deletes test no further right, so a
        // user who is read-only there still writes.
        entrar_como(c(), "9100", "Invitado", {"06.010"}, true);
        u.direccion = "Maracay";
        QCOMPARE(guardar_usuario(c(), u, {"FV"}), ResultadoUsuario::Modificado);
        QCOMPARE(contar("SELECT COUNT(*) FROM vendedores WHERE codigo = '100' AND direccion = 'Maracay'"), 1);

        // Deleting removes the user and its module rows; its rights and document types stay,
        // and the user created again under the same identity finds them.
        const int concedidos = conceder_modulos(c(), "V", "100", {"06"}, Banderas{});
        QVERIFY(concedidos > 0);
        eliminar_usuario(c(), "V", "100", "Maria");
        entrar_como(c(), "9000", "Administrador", {"06.010"});
        QCOMPARE(contar("SELECT COUNT(*) FROM vendedores WHERE codigo = '100'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '100'"), concedidos);
        QCOMPARE(contar("SELECT COUNT(*) FROM td_vend WHERE tv_codigo = '100'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Eliminó Usuario Maria'"), 1);
        u.clave.clear();
        QCOMPARE(guardar_usuario(c(), u, {"FV"}), ResultadoUsuario::Registrado);
        QCOMPARE(modulos_usuario(c(), "V", "100", true).size(), 1);
        QVERIFY(validar_documento(c(), "V", "100", "FV"));
        c().ejecutar("DELETE FROM permisologia WHERE codigo = '100'");
        c().ejecutar("DELETE FROM td_vend WHERE tv_codigo = '100'");
        c().ejecutar("DELETE FROM vendedores WHERE codigo = '100'");
    }

    void derechos() {
        const int codigos_06 = contar("SELECT COUNT(*) FROM menu WHERE codigo LIKE '06%'");
        QVERIFY(codigos_06 > 5);
        // A grant that meets a code the user already holds (as a schema upgrade gives every
        // user) fails on the table's key, whole: nothing of the module is granted.
        c().ejecutar("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                     "VALUES ('06.003', 'V', '200', 0, -1, -1, -1)");
        Banderas b;
        b.lectura = true;
        b.incluir = b.modificar = b.eliminar = b.pedido = false;
        bool fallo = false;
        try {
            conceder_modulos(c(), "V", "200", {"01", "06"}, b);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '200'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '200' AND men_id = '06.003' AND incluir = -1"), 1);
        // Without it the grant gives every code of the module the boxes' flags.
        c().ejecutar("DELETE FROM permisologia WHERE codigo = '200'");
        QCOMPARE(conceder_modulos(c(), "V", "200", {"06"}, b), codigos_06);
        QCOMPARE(contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '200' AND lectura = -1 AND incluir = 0 AND pedido = 0"),
                 codigos_06);
        const QList<Modulo> asignados = modulos_usuario(c(), "V", "200", true);
        QCOMPARE(asignados.size(), 1);
        QCOMPARE(asignados.first().codigo, QStringLiteral("06"));
        QVERIFY(tiene_permiso(c(), "V;200", "06.002"));
        QVERIFY(!tiene_permiso(c(), "V;200", "01"));

        // One entry refined in the menu-rights editor.
        const QList<EntradaPermiso> entradas = entradas_modulo(c(), "06", "V", "200");
        QCOMPARE(entradas.size(), codigos_06 - 1);
        QVERIFY(entradas.first().concedida);
        cambiar_entrada(c(), "06.002", "V", "200", false);
        QVERIFY(!tiene_permiso(c(), "V;200", "06.002"));
        cambiar_entrada(c(), "06.002", "V", "200", true);
        QCOMPARE(leer_permiso_item(c(), "06.002", "V", "200")->lectura, false);  // the defaults, not the earlier flags
        Banderas item;
        item.lectura = false;
        item.incluir = true;
        item.modificar = false;
        item.eliminar = true;
        guardar_permiso_item(c(), "06.002", "V", "200", item);
        QCOMPARE(tiene_permiso_accion(c(), "V;200", "06.002", 2), short(0));
        QCOMPARE(tiene_permiso_accion(c(), "V;200", "06.002", 3), short(-1));

        QCOMPARE(revocar_modulos(c(), "V", "200", {"06"}), codigos_06);
        QCOMPARE(contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '200'"), 0);
    }

    void clave() {
        c().ejecutar("UPDATE vendedores SET id_clave = ? WHERE codigo = '9000'", {cifrar_secreto("1111")});
        c().ejecutar("DELETE FROM vendedores WHERE codigo IN ('300', '301')");
        c().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, id_clave) VALUES ('V', '300', 'Supervisora', ?)",
                     {cifrar_secreto("2222")});
        c().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre, id_clave) VALUES ('V', '301', 'Sin Clave', '')");
        // Any user's key authorises, the logged-in user's own included, typed with blanks
        // around it; an empty, all-blank or unknown key gives "CLAVE NO VÁLIDA" and nothing else.
        struct Caso {
            const char* tecleada;
            const char* autoriza;  // nullptr: refused
        };
        const Caso casos[] = {{" 2222 ", "Supervisora"}, {"1111", "Administrador"}, {"", nullptr},
                              {"   ", nullptr},      {"9999", nullptr},           {"2222x", nullptr}};
        for (const Caso& k : casos) {
            traspaso().clave_supervisor = QStringLiteral("anterior");
            guion().responder_clave(QString::fromUtf8(k.tecleada));
            if (!k.autoriza) guion().esperar_mensaje("CLAVE NO VÁLIDA");
            const QString esperado = k.autoriza ? QString::fromUtf8(k.autoriza) : QString();
            QCOMPARE(autorizar_con_clave_supervisor(), esperado);
            QCOMPARE(traspaso().clave_supervisor, esperado);
            guion().verificar();
        }
        // Refused keys in a row lock nothing: each refusal is the same message, and the next
        // right key authorises at once.
        for (int i = 0; i < 5; ++i) {
            guion().responder_clave("9999").esperar_mensaje("CLAVE NO VÁLIDA");
            QCOMPARE(autorizar_con_clave_supervisor(), QString());
        }
        guion().responder_clave("2222");
        QCOMPARE(autorizar_con_clave_supervisor(), QStringLiteral("Supervisora"));
        guion().verificar();
    }

    void agenda() {
        c().ejecutar("DELETE FROM vendedores WHERE codigo IN ('400', '401')");
        c().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre) VALUES ('V', '400', 'Luis'), ('V', '401', 'Rosa')");
        EntradaAgenda e;
        e.tipo = 2;
        e.tema = "Pago mensual";
        e.inicio = QDate(2023, 1, 31);
        e.recordatorio = QDate(2023, 1, 29);
        e.repeticion = 4;
        e.usuario = "Administrador";
        const int id = guardar_entrada_agenda(c(), e);
        QVERIFY(id > 0);
        QCOMPARE(listar_agenda(c(), "Administrador").size(), 1);
        QCOMPARE(asignar_agenda(c(), id, {"Luis", "Rosa"}), 2);
        QCOMPARE(asignar_agenda(c(), id, {"Luis"}), 0);  // already holds it
        QCOMPARE(usuarios_agenda(c(), id, true).size(), 2);
        {
            // The assignment dialog lists each user once, with the login in its hidden column.
            c().ejecutar("UPDATE vendedores SET id_login = 'luis.p' WHERE codigo = '400'");
            FrmAgUser d(id);
            QList<QStringList> asignados;
            for (int i = 0; i < d.ListaCA->topLevelItemCount(); ++i)
                asignados << QStringList{d.ListaCA->topLevelItem(i)->text(0), d.ListaCA->topLevelItem(i)->text(1)};
            std::sort(asignados.begin(), asignados.end());
            QCOMPARE(asignados, (QList<QStringList>{{"Luis", "luis.p"}, {"Rosa", ""}}));
            QVERIFY(d.ListaCA->isColumnHidden(1));
            QVERIFY(d.ListaCd->findItems("Luis", Qt::MatchExactly, 0).isEmpty());
        }

        // Finishing the 31 January occurrence gives both users 3 March (February has no 31st),
        // and the reminder of 29 January runs into 1 March.
        guion().reiniciar();
        finalizar_ocurrencia(c(), id, QDate(2023, 1, 31), QDate(2023, 2, 1), "Pagado", e.nota);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_pu IS NULL",
                        {id, QDate(2023, 3, 3)}),
                 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_ff = ?",
                        {id, QDate(2023, 3, 3), QDate(2023, 3, 1)}),
                 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_nota = 'Pagado'",
                        {id, QDate(2023, 1, 31)}),
                 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                        {QStringLiteral("Notificó cierre de agenda  con fecha ") + QLocale().toString(QDate(2023, 2, 1), QLocale::ShortFormat)}),
                 1);
        const auto o = leer_ocurrencia(c(), id, "Luis", QDate(2023, 1, 31));
        QVERIFY(o && o->realizado == QDate(2023, 2, 1));
        QCOMPARE(o->procesado_por, QStringLiteral("Administrador"));
        // The series goes on from the 3rd.
        finalizar_ocurrencia(c(), id, QDate(2023, 3, 3), QDate(2023, 3, 3), "Pagado", e.nota);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_ff = ?",
                        {id, QDate(2023, 4, 3), QDate(2023, 4, 1)}),
                 2);
        // A next occurrence the database refuses for one user is passed over: the other user
        // gets his, and the finishing keeps its changes and its audit row.
        crear_disparador_falla(c(), "sin_rosa", "INSERT", "age_usuario", "NEW.au_us = 'Rosa'");
        finalizar_ocurrencia(c(), id, QDate(2023, 4, 3), QDate(2023, 4, 4), "Hecho", e.nota);
        c().ejecutar("DROP TRIGGER sin_rosa");
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_nota = 'Hecho'", {id, QDate(2023, 4, 3)}),
                 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_us = 'Luis'", {id, QDate(2023, 5, 3)}), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ?", {id, QDate(2023, 5, 3)}), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?",
                        {QStringLiteral("Notificó cierre de agenda  con fecha ") + QLocale().toString(QDate(2023, 4, 4), QLocale::ShortFormat)}),
                 1);
        // Releasing returns the occurrence to pending; the next one stays.
        liberar_ocurrencia(c(), id, QDate(2023, 3, 3));
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_pu IS NULL", {id, QDate(2023, 3, 3)}),
                 2);
        quitar_agenda(c(), id, {"Rosa"});
        QCOMPARE(usuarios_agenda(c(), id, true).size(), 1);
        QCOMPARE(usuarios_agenda(c(), id, true).first().nombre, QStringLiteral("Luis"));
    }

    // "Finalizar" of the agenda form opens the real finishing dialog on the user's occurrence.
    // The agenda form: only the user's own entries, newest first after "(Nuevo)"; a save the
    // database refuses keeps what was typed; the repetition, reminder and expiry are stored
    // whether or not their boxes are ticked; a kind left at "(Seleccione)" comes back as "Tarea".
    void agenda_formulario() {
        c().ejecutar("DELETE FROM age_usuario");
        c().ejecutar("DELETE FROM agenda");
        const auto filas = [&] {
            QStringList r;
            Recordset rs;
            rs.abrir("SELECT age_tip, age_tem, age_ini, age_rec, age_rep, age_cad, age_usu, age_sta FROM agenda ORDER BY age_id");
            const auto dia = [&](const char* col) { return rs.nulo(col) ? QStringLiteral("-") : rs.fecha(col).toString(Qt::ISODate); };
            for (; !rs.eof(); rs.siguiente())
                r << QStringList{rs.texto("age_tip"), rs.texto("age_tem"), dia("age_ini"), dia("age_rec"), rs.texto("age_rep"),
                                 dia("age_cad"), rs.texto("age_usu"), rs.texto("age_sta")}
                         .join(u'|');
            return r;
        };
        EntradaAgenda ajena;
        ajena.tema = "De otro";
        ajena.inicio = QDate(2024, 9, 1);
        ajena.usuario = "Luis";
        guardar_entrada_agenda(c(), ajena);

        FrmAgenda f;
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QVERIFY(!f.Frame1->isEnabled());
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 0);
        QVERIFY(f.Frame1->isEnabled());
        QVERIFY(!f.cmdAsignar->isEnabled());
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));
        f.txtTema->setText("Pago de alquiler");
        f.DTPRecord->setDate(QDate(2024, 2, 28));
        f.cmbRepetir->setCurrentIndex(4);
        f.DtpCaduca->setDate(QDate(2024, 12, 31));
        // no start date: the database refuses the entry and the form keeps it on screen
        guion().esperar_mensaje();
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(f.txtTema->text(), QStringLiteral("Pago de alquiler"));
        QVERIFY(f.Frame1->isEnabled());
        QCOMPARE(filas().size(), 1);
        f.DtpFecha->setDate(QDate(2024, 3, 1));
        f.cmdAdd->click();
        QVERIFY(!f.Frame1->isEnabled());
        QCOMPARE(filas().last(), QStringLiteral("0|Pago de alquiler|2024-03-01|2024-02-28|4|2024-12-31|Administrador|ACTIVO"));

        EntradaAgenda otra;
        otra.tipo = 1;
        otra.tema = "Declaración";
        otra.inicio = QDate(2024, 5, 2);
        otra.usuario = "Administrador";
        guardar_entrada_agenda(c(), otra);
        f.cargar_lista_agenda();
        QStringList vistas;
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
            vistas << f.Lista->topLevelItem(i)->text(1) + u' ' + f.Lista->topLevelItem(i)->text(2) + u' ' + f.Lista->topLevelItem(i)->text(3);
        QCOMPARE(vistas, (QStringList{"  ", "Obligaciones Declaración 02/05/2024", "Tarea Pago de alquiler 01/03/2024"}));

        // loaded again: the reminder is there with its box unticked; saved, the kind is "Tarea"
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(2), 0);
        QVERIFY(f.cmdAsignar->isEnabled());
        QVERIFY(!f.ChkRecord->isChecked());
        QVERIFY(!f.FRecor->isEnabled());
        QCOMPARE(f.cmbTipo->currentText(), QStringLiteral("Tarea"));
        QCOMPARE(f.DTPRecord->date(), QDate(2024, 2, 28));
        f.cmdAdd->click();
        QCOMPARE(filas()[1], QStringLiteral("3|Pago de alquiler|2024-03-01|2024-02-28|4|2024-12-31|Administrador|ACTIVO"));
    }

    void finalizar_agenda_formulario() {
        c().ejecutar("DELETE FROM vendedores WHERE codigo IN ('400', '401')");
        c().ejecutar("INSERT INTO vendedores (tipo, codigo, nombre) VALUES ('V', '400', 'Luis')");
        const auto entrada = [&](const QString& nota, int repeticion, const QDate& inicio, const QDate& recordatorio) {
            EntradaAgenda e;
            e.tipo = 2;
            e.tema = nota;
            e.nota = nota;
            e.inicio = inicio;
            e.recordatorio = recordatorio;
            e.repeticion = repeticion;
            e.usuario = "Administrador";
            return guardar_entrada_agenda(c(), e);
        };
        const int semanal = entrada("Llamar al banco", 2, QDate(2023, 3, 3), QDate(2023, 3, 1));
        const int unica = entrada("Visitar al cliente", 0, QDate(2023, 3, 5), QDate());
        const int ajena = entrada("Revisar inventario", 0, QDate(2023, 3, 6), QDate());
        asignar_agenda(c(), semanal, {"Administrador", "Luis"});
        asignar_agenda(c(), unica, {"Administrador"});
        asignar_agenda(c(), ajena, {"Luis"});

        FrmAgenda f;
        const auto cargar = [&](int id) {
            const auto filas = f.Lista->findItems(QString::number(id), Qt::MatchExactly, 0);
            QVERIFY(!filas.isEmpty());
            emit f.Lista->itemDoubleClicked(filas.first(), 0);
        };
        QVERIFY(!f.cmdFinalizar->isEnabled());
        // What the dialog showed, and the date handed to it.
        struct Visto {
            QString nota, boton, fecha, observacion, procesado;
            bool activo = false;
        } v;
        const auto abrir = [&](std::function<int(FrmCerrarAg&)> accion) {
            guion().responder_modal(
                [&, accion](QDialog& d) {
                    auto* cierre = qobject_cast<FrmCerrarAg*>(&d);
                    if (!cierre) return int(QDialog::Rejected);
                    v = {cierre->txtNota->text(), cierre->cmdAdd->text(), traspaso().tabla_codigos_largo,
                         cierre->txtObser->text(), cierre->lblProcesado->text(), cierre->cmdAdd->isEnabled()};
                    return accion(*cierre);
                },
                "FrmCerrarAg");
        };
        const auto terminar = [](FrmCerrarAg& d) {
            d.DTPFecha->setDate(QDate(2023, 3, 4));
            d.txtObser->setText("Llamada hecha");
            d.cmdAdd->click();
            return d.result();
        };

        // The oldest pending occurrence of a weekly entry: finished for every user, next week added.
        cargar(semanal);
        QVERIFY(f.cmdFinalizar->isEnabled());
        // An observation longer than its column is refused whole, not cut: nothing is finished.
        abrir([](FrmCerrarAg& d) {
            d.DTPFecha->setDate(QDate(2023, 3, 4));
            d.txtObser->setText(QString(256, QLatin1Char('x')));
            d.cmdAdd->click();
            return d.result();
        });
        guion().responder_pregunta(Respuesta::Si, "irreversible").esperar_mensaje("admite 255 caracteres");
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_pu IS NULL", {semanal}), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ?", {semanal}), 2);
        abrir(terminar);
        guion().responder_pregunta(Respuesta::Si, "irreversible").esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(v.nota, QStringLiteral("Llamar al banco"));
        QCOMPARE(v.boton, QStringLiteral("Guardar"));
        QCOMPARE(v.fecha, QStringLiteral("03/03/2023"));
        QCOMPARE(traspaso().agenda_id, semanal);
        {
            Recordset rs;
            rs.abrir("SELECT au_fp, au_nota, au_pu, au_fs FROM age_usuario WHERE au_id = ? AND au_us = 'Administrador' AND au_fi = ?",
                     {semanal, QDate(2023, 3, 3)});
            QVERIFY(!rs.eof());
            QCOMPARE(rs.fecha("au_fp"), QDate(2023, 3, 4));
            QCOMPARE(rs.texto("au_nota"), QStringLiteral("Llamada hecha"));
            QCOMPARE(rs.texto("au_pu"), QStringLiteral("Administrador"));
            QVERIFY(rs.fecha("au_fs").isValid());
        }
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_pu IS NOT NULL",
                        {semanal, QDate(2023, 3, 3)}),
                 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_fi = ? AND au_ff = ? AND au_pu IS NULL",
                        {semanal, QDate(2023, 3, 10), QDate(2023, 3, 8)}),
                 2);
        // Opened again, it offers the next pending one.
        abrir([](FrmCerrarAg&) { return int(QDialog::Rejected); });
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(v.fecha, QStringLiteral("10/03/2023"));
        QCOMPARE(v.boton, QStringLiteral("Guardar"));

        // A one-time entry: once finished, the newest finished occurrence is offered to its owner to release.
        cargar(unica);
        abrir(terminar);
        guion().responder_pregunta(Respuesta::Si, "irreversible").esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ?", {unica}), 1);
        abrir([](FrmCerrarAg& d) {
            d.cmdAdd->click();
            return d.result();
        });
        guion().responder_pregunta(Respuesta::Si, "liberar la agenda").esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(v.fecha, QStringLiteral("05/03/2023"));
        QCOMPARE(v.boton, QStringLiteral("Liberar"));
        QVERIFY(v.activo);
        QCOMPARE(v.observacion, QStringLiteral("Llamada hecha"));
        QCOMPARE(v.procesado, QStringLiteral("Procesado por:Administrador"));
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_pu IS NULL AND au_fp IS NULL", {unica}), 1);

        // An entry the user holds no occurrence of: the dialog shows no note and finishing marks
        // the other users' occurrence of that date.
        cargar(ajena);
        abrir(terminar);
        guion().responder_pregunta(Respuesta::Si, "irreversible").esperar_mensaje("Proceso Completado con Éxito!!");
        f.cmdFinalizar->click();
        guion().verificar();
        QCOMPARE(v.fecha, QStringLiteral("06/03/2023"));
        QCOMPARE(v.nota, QString());
        QCOMPARE(v.boton, QStringLiteral("Guardar"));
        QCOMPARE(contar("SELECT COUNT(*) FROM age_usuario WHERE au_id = ? AND au_us = 'Luis' AND au_pu = 'Administrador'", {ajena}), 1);
    }

    void notas() {
        guardar_ajuste("Corvina", "RegDsn", "Usr", "admin");
        c().ejecutar("DELETE FROM ncomp");
        c().ejecutar("DELETE FROM cnotas");
        const int id = guardar_nota(c(), 0, "Reunión el lunes", "admin");
        QCOMPARE(id, 1);
        QCOMPARE(guardar_nota(c(), 0, "Otra", "admin"), 2);
        QVERIFY(nota_compartida_con_usuario(c(), id, "admin"));
        compartir_nota(c(), id, "luis", true);
        marcar_nota_leida(c(), id, "luis", true);
        QCOMPARE(contar("SELECT nco_ver FROM ncomp WHERE nco_id = ? AND nco_usu = 'luis'", {id}), 0);
        marcar_nota_leida(c(), id, "rosa", false);  // no row yet: created unread
        QCOMPARE(contar("SELECT nco_ver FROM ncomp WHERE nco_id = ? AND nco_usu = 'rosa'", {id}), 1);
        guardar_nota(c(), id, "Reunión el martes", "otro");
        QCOMPARE(leer_nota(c(), id)->autor, QStringLiteral("admin"));
        QCOMPARE(leer_nota(c(), id)->texto, QStringLiteral("Reunión el martes"));
        eliminar_nota(c(), 2);
        QCOMPARE(guardar_nota(c(), 0, "Tercera", "admin"), 2);  // the id of a deleted last note is used again
        eliminar_nota(c(), id);
        QCOMPARE(contar("SELECT COUNT(*) FROM ncomp WHERE nco_id = ?", {id}), 0);
        QVERIFY(!leer_nota(c(), id));
    }

    void formulario() {
        c().ejecutar("DELETE FROM vendedores WHERE codigo = '500'");
        FrmVend f;
        guion().verificar();
        f.pulsar("Incluir");
        QVERIFY(f.accion_barra("Guardar")->isEnabled());
        // The blue fields are required: exactly those that validar asks for.
        for (QWidget* w : std::initializer_list<QWidget*>{f.txtcodigo, f.txtNombre, f.cmbSexo, f.txtDir, f.cmbtipo, f.cmbciv,
                                                          f.msktel1, f.txtLogin, f.txtcorreo, f.cmbDpto}) {
            w->ensurePolished();
            const bool requerido = w != f.txtLogin && w != f.txtcorreo && w != f.cmbDpto;
            QCOMPARE(w->palette().color(w->foregroundRole()) == QColor(Qt::blue), requerido);
        }
        guion().esperar_mensaje("los campos en Azules son obligatorios ");
        f.pulsar("Guardar");
        guion().verificar();
        f.txtcodigo->setText("500");
        f.txtNombre->setText("Pedro");
        f.cmbSexo->setCurrentIndex(0);
        f.cmbciv->setCurrentIndex(1);
        f.msktel1->setText("0414");
        f.txtDir->setText("Mérida");
        f.txtLogin->setText("pedro");
        f.chkAVta->setChecked(true);
        f.txtPass->setText("clave");
        f.pulsar("Guardar");
        guion().verificar();
        QCOMPARE(contar("SELECT avanzado FROM vendedores WHERE codigo = '500'"), -1);
        QVERIFY(f.txtcodigo->text().isEmpty());  // cleared after saving
        // Loading the user shows its flags and grants a module from the "Menú" tab.
        f.txtcodigo->setText("500");
        f.cargar_datos();
        QCOMPARE(f.txtNombre->text(), QStringLiteral("Pedro"));
        QVERIFY(f.chkAVta->isChecked());
        QVERIFY(f.txtPass->text().isEmpty());
        for (int i = 0; i < f.ListaCd->topLevelItemCount(); ++i)
            if (f.ListaCd->topLevelItem(i)->text(1) == QLatin1String("06")) f.ListaCd->topLevelItem(i)->setCheckState(0, Qt::Checked);
        f.conceder();
        QCOMPARE(f.ListaCa->topLevelItemCount(), 1);
        QVERIFY(tiene_permiso(c(), "V;500", "06.011"));

        // Leaving the code box loads, an empty one too: "Guardar" is offered for the number
        // typed next.
        f.pulsar("Cancelar");
        QVERIFY(!f.accion_barra("Guardar")->isEnabled());
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtcodigo->setFocus();
        f.txtNombre->setFocus(Qt::TabFocusReason);
        QVERIFY(f.accion_barra("Guardar")->isEnabled());
        f.hide();
    }

    // The users form, the menu-rights editor and "Permisos Items" are guarded by the menu code
    // "06.010" when they open; none of their writes asks a further right. A user who holds the
    // code read-only, without incluir, modificar or eliminar, does each of them, and no box
    // refuses it.
    void sin_derechos_propios() {
        c().ejecutar("DELETE FROM vendedores WHERE codigo = '700'");
        c().ejecutar("DELETE FROM permisologia WHERE codigo = '700'");
        entrar_como(c(), "9200", "Lector", {"06.010"}, true);
        c().ejecutar("UPDATE permisologia SET incluir = 0, modificar = 0, eliminar = 0 WHERE codigo = '9200'");
        const int codigos_06 = contar("SELECT COUNT(*) FROM menu WHERE codigo LIKE '06%'");
        FrmVend f;
        const auto marcar = [](QTreeWidget* l, const char* modulo) {
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(1) == QLatin1String(modulo)) l->topLevelItem(i)->setCheckState(0, Qt::Checked);
        };
        const auto entrada = [](QTreeWidget* l, const char* codigo) -> QTreeWidgetItem* {
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(1) == QLatin1String(codigo)) return l->topLevelItem(i);
            return nullptr;
        };
        struct Paso {
            const char* accion;
            std::function<void()> hacer;
            const char* consulta;
            int esperado;
        };
        const Paso pasos[] = {
            {"Guardar (new user)",
             [&] {
                 f.pulsar("Incluir");
                 f.txtcodigo->setText("700");
                 f.txtNombre->setText("Rosa");
                 f.cmbSexo->setCurrentIndex(0);
                 f.cmbciv->setCurrentIndex(1);
                 f.msktel1->setText("0414");
                 f.txtDir->setText("Coro");
                 f.pulsar("Guardar");
             },
             "SELECT COUNT(*) FROM vendedores WHERE codigo = '700' AND nombre = 'Rosa'", 1},
            {"Guardar (stored user)",
             [&] {
                 f.txtcodigo->setText("700");
                 f.cargar_datos();
                 f.txtDir->setText("Punto Fijo");
                 f.pulsar("Guardar");
             },
             "SELECT COUNT(*) FROM vendedores WHERE codigo = '700' AND direccion = 'Punto Fijo'", 1},
            {"> (grant a module)",
             [&] {
                 f.txtcodigo->setText("700");
                 f.cargar_datos();
                 marcar(f.ListaCd, "06");
                 f.conceder();
             },
             "SELECT COUNT(*) FROM permisologia WHERE codigo = '700' AND men_id LIKE '06%'", codigos_06},
            {"untick an entry of the editor",
             [&] {
                 FrmMenuQRT editor("06", "V;700");
                 QTreeWidgetItem* i = entrada(editor.Lista, "06.002");
                 QVERIFY(i);
                 i->setCheckState(0, Qt::Unchecked);
             },
             "SELECT COUNT(*) FROM permisologia WHERE codigo = '700' AND men_id = '06.002'", 0},
            {"Guardar of Permisos Items",
             [&] {
                 frmPermisoItem item("06.003", "Correlativos", "V;700");
                 item.chkLeer->setChecked(true);
                 item.cmdguardar->click();
             },
             "SELECT COUNT(*) FROM permisologia WHERE codigo = '700' AND men_id = '06.003' AND lectura = -1", 1},
            {"< (revoke a module)",
             [&] {
                 f.cargar_datos();
                 marcar(f.ListaCa, "06");
                 f.revocar();
             },
             "SELECT COUNT(*) FROM permisologia WHERE codigo = '700'", 0},
            {"Eliminar",
             [&] {
                 guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?");
                 f.pulsar("Eliminar");
             },
             "SELECT COUNT(*) FROM vendedores WHERE codigo = '700'", 0},
        };
        for (const Paso& p : pasos) {
            p.hacer();
            guion().verificar();
            QVERIFY2(contar(QString::fromLatin1(p.consulta)) == p.esperado, p.accion);
        }
        entrar_como(c(), "9000", "Administrador", {"06.010"});
    }

    // The branches dialog opened by "..." of the users form: refusals, a new branch stored as
    // typed, a branch renamed under its id after a Yes only; back on the form the list holds the
    // branches and the same position stays selected.
    void sucursales() {
        c().ejecutar("DELETE FROM campus");
        c().ejecutar("INSERT INTO campus (cam_des, cam_dir, cam_tel1, cam_tel2, cam_email) VALUES ('Centro', 'Av. 1', '', '', ''), "
                     "('Este', 'Av. 2', '', '', '')");
        const auto filas = [&] {
            QStringList r;
            Recordset rs;
            rs.abrir("SELECT cam_id, cam_des, cam_dir FROM campus ORDER BY cam_id");
            for (; !rs.eof(); rs.siguiente()) r << rs.texto("cam_des") + u'|' + rs.texto("cam_dir");
            return r;
        };
        FrmVend f;
        guion().verificar();
        f.cmbSucursal->setCurrentIndex(2);
        QCOMPARE(f.cmbSucursal->currentText(), QStringLiteral("Este"));
        QStringList vistos;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& k = static_cast<FrmCampus&>(d);
                vistos << QString::number(k.ListCampus->topLevelItemCount()) << k.txtCamId->text();
                k.txtCamDes->setText("   ");
                guion().esperar_mensaje("Debe especificar un nombre");
                k.cmdAceptar->click();
                k.txtCamDes->setText(" Norte ");
                guion().esperar_mensaje("Debe especificar una dirección");
                k.cmdAceptar->click();
                k.txtCamDir->setText("Av. 3");
                guion().responder_pregunta(Respuesta::Si, "¿Confirmar registrar la información?");
                k.cmdAceptar->click();
                vistos << QString::number(k.ListCampus->topLevelItemCount()) << k.txtCamId->text() << k.txtCamDes->text();
                // The second branch renamed: No changes nothing, Yes keeps its id.
                emit k.ListCampus->itemDoubleClicked(k.ListCampus->topLevelItem(2), 0);
                k.txtCamDes->setText("Oeste");
                guion().responder_pregunta(Respuesta::No, "¿Confirmar registrar la información?");
                k.cmdAceptar->click();
                vistos << k.txtCamDes->text();
                guion().responder_pregunta(Respuesta::Si, "¿Confirmar registrar la información?");
                k.cmdAceptar->click();
                return int(QDialog::Rejected);
            },
            "FrmCampus");
        f.cmdSucursal->click();
        guion().verificar();
        QCOMPARE(vistos, (QStringList{"3", "(Nuevo)", "4", "(Nuevo)", "", "Oeste"}));
        QCOMPARE(filas(), (QStringList{"Centro|Av. 1", "Oeste|Av. 2", " Norte |Av. 3"}));
        QCOMPARE(f.cmbSucursal->count(), 4);
        QCOMPARE(f.cmbSucursal->currentIndex(), 2);
        QCOMPARE(f.cmbSucursal->currentText(), QStringLiteral("Oeste"));
    }

    // A logged-in user of a branch sees it in the caption, and the audit rows name the caption
    // as shown; the delete asks with OK and Cancel, and Cancel deletes nothing.
    void formulario_de_sucursal() {
        c().ejecutar("DELETE FROM vendedores WHERE codigo = '520'");
        c().ejecutar("DELETE FROM trab_auditoria");
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = "Centro";
        FrmVend f;
        sesion().usuario_sede_nombre = sede;
        guion().verificar();
        QCOMPARE(f.windowTitle(), QStringLiteral("Usuario / Centro"));
        f.pulsar("Incluir");
        f.txtcodigo->setText("520");
        f.txtNombre->setText("Sara");
        f.cmbSexo->setCurrentIndex(1);
        f.cmbciv->setCurrentIndex(1);
        f.msktel1->setText("0416");
        f.txtDir->setText("Coro");
        f.pulsar("Guardar");
        guion().verificar();
        f.txtcodigo->setText("520");
        f.cargar_datos();
        guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar el siguiente registro?");
        f.pulsar("Eliminar");
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM vendedores WHERE codigo = '520'"), 1);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el siguiente registro?");
        f.pulsar("Eliminar");
        guion().verificar();
        QCOMPARE(contar("SELECT COUNT(*) FROM vendedores WHERE codigo = '520'"), 0);
        QStringList acciones;
        Recordset rs;
        rs.abrir("SELECT ta_accion FROM trab_auditoria ORDER BY ta_id");
        for (; !rs.eof(); rs.siguiente()) acciones << rs.texto("ta_accion");
        QCOMPARE(acciones, (QStringList{"Entró Usuario / Centro", "Registró Usuario / Centro Sara", "Eliminó Usuario / Centro Sara"}));
    }

    // Loading a user shows that user's warehouse: none for a user without one (not the one of
    // the user shown before), and a warehouse of another branch, which the list leaves out, is
    // shown and kept by a save.
    void almacen_usuario() {
        {
            c().ejecutar("DELETE FROM vendedores WHERE codigo IN ('510', '511', '512')");
            c().ejecutar("DELETE FROM alm_art WHERE id_alm IN (71, 72)");
            c().ejecutar("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (71, 'PROPIO', 0, 1), "
                         "(72, 'OTRA SEDE', 0, 2)");
            DatosUsuario a = usuario("510", "Ana");
            a.clave = "x";
            a.id_alm = 71;
            DatosUsuario b = usuario("511", "Beto");
            b.clave = "x";
            DatosUsuario d = usuario("512", "Dora");
            d.clave = "x";
            d.id_alm = 72;
            for (const DatosUsuario& u : {a, b, d}) QCOMPARE(guardar_usuario(c(), u, {}), ResultadoUsuario::Registrado);
            const int sede = sesion().usuario_sede;
            sesion().usuario_sede = 1;
            FrmVend f;
            sesion().usuario_sede = sede;
            guion().verificar();
            f.txtcodigo->setText("510");
            f.cargar_datos();
            QCOMPARE(f.cmbAlmacen->currentText(), QStringLiteral("PROPIO"));
            f.txtcodigo->setText("511");
            f.cargar_datos();
            QCOMPARE(f.cmbAlmacen->currentIndex(), 0);
            f.pulsar("Guardar");
            guion().verificar();
            QCOMPARE(contar("SELECT id_alm FROM vendedores WHERE codigo = '511'"), 0);
            f.txtcodigo->setText("512");
            f.cargar_datos();
            QCOMPARE(f.cmbAlmacen->currentText(), QStringLiteral("OTRA SEDE"));
            f.pulsar("Guardar");
            guion().verificar();
            QCOMPARE(contar("SELECT id_alm FROM vendedores WHERE codigo = '512'"), 72);
        }
    }

    void copia() {
        // Another company database of the server, with the tables the copy writes.
        const QString base = empresa_->nombre() + "_copia";
        c().ejecutar("DROP DATABASE IF EXISTS " + base);
        c().ejecutar("CREATE DATABASE " + base);
        for (const char* t : {"vendedores", "permisologia", "td_vend", "pro_usuario"})
            c().ejecutar(QStringLiteral("CREATE TABLE %1.%2 LIKE %2").arg(base, QLatin1String(t)));
        DatosUsuario u = usuario("600", "Carla");
        u.clave = "uno";
        u.dpto = 3;
        u.avanzado = true;
        QCOMPARE(guardar_usuario(c(), u, {"FV"}), ResultadoUsuario::Registrado);
        QVERIFY(conceder_modulos(c(), "V", "600", {"06"}, Banderas{}) > 0);
        c().ejecutar("INSERT INTO " + base + ".permisologia (men_id, tipo, codigo) VALUES ('01', 'V', '600')");
        u.clave.clear();  // the stored hash travels
        copiar_usuario(c(), base, u);
        Recordset rs;
        rs.abrir(c(), "SELECT dpto, avanzado, id_password FROM " + base + ".vendedores WHERE codigo = '600'");
        QCOMPARE(rs.entero("dpto"), 0);
        QCOMPARE(rs.entero("avanzado"), -1);
        QVERIFY(verificar_secreto(rs.texto("id_password"), "uno"));
        rs.cerrar();
        QCOMPARE(contar("SELECT COUNT(*) FROM " + base + ".permisologia WHERE codigo = '600' AND men_id = '01'"), 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM " + base + ".permisologia WHERE codigo = '600'"),
                 contar("SELECT COUNT(*) FROM permisologia WHERE codigo = '600'"));
        QCOMPARE(contar("SELECT COUNT(*) FROM " + base + ".td_vend WHERE tv_codigo = '600'"), 1);
        c().ejecutar("DROP DATABASE " + base);

        // The current company is never offered: the database the connection is open on, also
        // after a login through a data source, which leaves empresa_seleccionada empty, and the
        // company chosen at a server login.
        const QString sufijo = QString::number(QCoreApplication::applicationPid());
        const QString propia = "PVNPROPIA" + sufijo, otra = "PVNOTRA" + sufijo;
        for (const QString& b : {propia, otra}) c().ejecutar("CREATE DATABASE " + b);
        ParametrosMysql p = servidor_prueba();
        p.base_datos = propia;
        Conexion en_propia;
        en_propia.abrir_mysql(p);
        const QString antes = sesion().empresa_seleccionada;
        const auto ofrecidas = [&](const QString& elegida) {
            sesion().empresa_seleccionada = elegida;
            QStringList r;
            for (const QString& n : empresas_exportables(en_propia)) r << n.toUpper();
            return r;
        };
        QStringList l = ofrecidas(QString());
        QVERIFY(!l.contains(propia));
        QVERIFY(l.contains(otra));
        l = ofrecidas(otra.toLower());
        QVERIFY(!l.contains(propia));
        QVERIFY(!l.contains(otra));
        sesion().empresa_seleccionada = antes;
        en_propia.cerrar();
        for (const QString& b : {propia, otra}) c().ejecutar("DROP DATABASE " + b);
    }

    // The hours shown are those of the stored date-time read in the local zone: its own time,
    // except inside the hour a clock is put forward, which the local date-time moves past. Also
    // in a zone that put its clocks forward at midnight (the day starts at 01:00) and back at
    // midnight (the last hour of a day repeated).
    void auditoria_horas_de_la_zona_local() {
        const struct {
            const char* zona;
            QStringList horas;
            QList<int> movidas;  // the texts inside a gap
        } casos[] = {
            {"America/New_York",
             {"2025-03-08 02:30:00", "2025-03-09 02:30:00", "2025-03-09 01:59:59", "2025-03-09 03:00:00", "2025-11-02 01:30:00",
              "2025-03-10 23:59:59", "2025-03-09T02:05:00"},
             {1, 6}},
            {"America/Sao_Paulo",
             {"2018-11-04 00:30:00", "2018-11-03 23:59:59", "2018-11-04 12:00:00", "2018-11-05 00:00:00", "2019-02-16 23:30:00",
              "2019-02-17 00:00:00", "2018-11-04T00:00:00"},
             {0, 6}},
        };
        for (const auto& caso : casos) {
            if (!QTimeZone(QByteArray(caso.zona)).isValid()) {
                qInfo("no %s zone on this machine", caso.zona);
                continue;
            }
            struct Zona {
                const bool habia = qEnvironmentVariableIsSet("TZ");
                const QByteArray antes = qgetenv("TZ");
                explicit Zona(const char* z) { qputenv("TZ", z), tzset(); }
                ~Zona() { habia ? qputenv("TZ", antes) : qunsetenv("TZ"), tzset(); }
            } zona(caso.zona);
            const QStringList& horas = caso.horas;
            c().ejecutar("DELETE FROM trab_auditoria");
            for (int i = 0; i < horas.size(); ++i)
                c().ejecutar("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                             "VALUES ('Ana', 'pc', ?, 'Ventas', ?, ?)",
                             {QString::number(i), horas[i].left(10), horas[i]});
            Hoja h;
            QCOMPARE(llenar_reporte_auditoria(c(), h, {"(Todos)", "(Todos)", "", QDate(2018, 1, 1), QDate(2025, 12, 31)}), int(horas.size()));
            // what the local date-time of each text gives (inside the gap, not the text's own time)
            const auto local = [](const QString& t) {
                const QDateTime x = a_fecha_hora(t);
                return x.isValid() ? x.toString("HH:mm") : QString();
            };
            for (const int i : caso.movidas) QVERIFY2(local(horas[i]) != horas[i].mid(11, 5), caso.zona);
            for (int fila = 7; fila < 7 + horas.size(); ++fila) {
                const int i = h.texto(3, fila).toInt();
                QCOMPARE(h.texto(6, fila), local(horas[i]));
                if (!caso.movidas.contains(i)) QCOMPARE(h.texto(6, fila), horas[i].mid(11, 5));
            }
        }
    }

    void auditoria() {
        c().ejecutar("DELETE FROM trab_auditoria");
        fijar_reloj(QDateTime(QDate(2024, 6, 1), QTime(9, 15)));
        registrar_auditoria(c(), "Ana", "Entró Usuario", "Configuración");
        fijar_reloj(QDateTime(QDate(2024, 6, 3), QTime(17, 40)));
        registrar_auditoria(c(), "Luis", "Modificó 50% del precio", "Ventas");
        registrar_auditoria(c(), "Ana", "Eliminó Usuario Luis", "Configuración");
        Hoja h;
        QCOMPARE(llenar_reporte_auditoria(c(), h, {"(Todos)", "(Todos)", "", QDate(2024, 6, 1), QDate(2024, 6, 3)}), 3);
        QCOMPARE(h.texto(1, 4), QStringLiteral("REPORTE AUDITORIA DE USUARIOS"));
        // the report heading: the company's settings, bold and locked, the sheet's number format
        // of two decimals and no letters or row numbers around it
        QCOMPARE(h.texto(1, 3), empresa().empresa_dir_fiscal.trimmed());
        for (int fila = 2; fila <= 4; ++fila) QVERIFY(h.estilo(1, fila).negrita && h.estilo(1, fila).bloqueada);
        QCOMPARE(h.formato_numeros(), QStringLiteral("#,##0.00"));
        QVERIFY(!h.encabezados_visibles());
        QCOMPARE(h.texto(3, 6), QStringLiteral("Acción"));
        QCOMPARE(h.estilo(3, 6).color_fondo, QColor(192, 192, 192));  // the titles' light grey
        QCOMPARE(h.texto(3, 7), QStringLiteral("Eliminó Usuario Luis"));  // newest first
        QCOMPARE(h.texto(6, 7), QStringLiteral("17:40"));
        QCOMPARE(h.dato(5, 9).toDate(), QDate(2024, 6, 1));
        QCOMPARE(llenar_reporte_auditoria(c(), h, {"Ana", "Configuración", "", QDate(2024, 6, 1), QDate(2024, 6, 3)}), 2);
        QCOMPARE(h.filas(), 8);  // the earlier rows are gone
        QCOMPARE(llenar_reporte_auditoria(c(), h, {"(Todos)", "(Todos)", "50%", QDate(2024, 6, 3), QDate(2024, 6, 3)}), 1);
        QCOMPARE(llenar_reporte_auditoria(c(), h, {"(Todos)", "(Todos)", "", QDate(2024, 6, 4), QDate(2024, 6, 3)}), 0);
        QCOMPARE(valores_auditoria(c(), "ta_usuario").size(), 2);

        // The form on the report frame: F5 builds from the filters, F6 previews this sheet with
        // the form's margins, F7 exports it; the keys act whichever control has the focus.
        FrmRepAuditoria f;
        QCOMPARE(f.DTPDesde->date(), QDate(2024, 6, 3));
        // The pickers stand in their frame "Fechas"; the user, module and text in "Seleccione".
        for (QWidget* w : std::initializer_list<QWidget*>{f.DTPDesde, f.DTPHasta, f.cmbTrabajador, f.cmbProcesos, f.txtBuscar}) {
            QGroupBox* marco = nullptr;
            for (QWidget* p = w->parentWidget(); p && !marco; p = p->parentWidget()) marco = qobject_cast<QGroupBox*>(p);
            QVERIFY(marco);
            QCOMPARE(marco->title(), QString::fromUtf8(w == f.DTPDesde || w == f.DTPHasta ? "Fechas" : "Seleccione"));
        }
        f.DTPDesde->setDate(QDate(2024, 6, 1));
        f.cmbTrabajador->setCurrentIndex(f.cmbTrabajador->findText("Ana"));
        QTest::keyRelease(f.txtBuscar, Qt::Key_F5);
        QCOMPARE(f.hoja().filas(), 8);
        QCOMPARE(f.hoja().texto(3, 7), QStringLiteral("Eliminó Usuario Luis"));
        QCOMPARE(f.hoja().texto(3, 8), QStringLiteral("Entró Usuario"));
        QVERIFY(f.hoja().bloqueada(3, 8));
        int previas = 0;
        guion().responder_modal([&](QDialog&) { ++previas; return 0; });
        QTest::keyRelease(f.cmbProcesos, Qt::Key_F6, Qt::ShiftModifier);
        guion().verificar();
        QCOMPARE(previas, 1);
        QCOMPARE(hoja_impresion(), &f.hoja());
        QCOMPARE(f.hoja().impresion().margen_inferior, 1000 * 25.4 / 1440);
        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje("Documento generado");
        QTest::keyRelease(f.fpReporte, Qt::Key_F7);
        guion().verificar();
        const QStringList archivos = QDir(dir.path()).entryList({"ReporteRepAuditoria*.xlsx"});
        QCOMPARE(archivos.size(), 1);
        QVERIFY(QFileInfo(QDir(dir.path()).filePath(archivos.first())).size() > 0);
        QCOMPARE(contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Exportó archivo de excel en Reporte de Auditoría'"), 1);
    }
};

MORVEL_TEST_DB(PruebaUsuarios)

// The repetition rule of agenda entries, without a database.
class PruebaRepeticionAgenda : public QObject {
    Q_OBJECT
private slots:
    void siguiente_data() {
        QTest::addColumn<int>("repeticion");
        QTest::addColumn<QDate>("inicio_entrada");
        QTest::addColumn<QDate>("ultimo");
        QTest::addColumn<QDate>("caduca");
        QTest::addColumn<QDate>("esperado");
        QTest::newRow("semanal") << 2 << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QDate() << QDate(2024, 3, 10);
        QTest::newRow("mensual 31 en año bisiesto") << 4 << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QDate() << QDate(2024, 3, 2);
        QTest::newRow("mensual 31 en año común") << 4 << QDate(2023, 1, 31) << QDate(2023, 1, 31) << QDate() << QDate(2023, 3, 3);
        QTest::newRow("mensual sigue desde el 2") << 4 << QDate(2024, 1, 31) << QDate(2024, 3, 2) << QDate() << QDate(2024, 4, 2);
        QTest::newRow("mensual 31 de marzo") << 4 << QDate(2024, 3, 31) << QDate(2024, 3, 31) << QDate() << QDate(2024, 5, 1);
        QTest::newRow("mensual cambio de año") << 4 << QDate(2023, 12, 15) << QDate(2023, 12, 15) << QDate() << QDate(2024, 1, 15);
        QTest::newRow("quincena desde el día") << 3 << QDate(2024, 1, 10) << QDate(2024, 1, 10) << QDate() << QDate(2024, 1, 25);
        QTest::newRow("quincena al mes siguiente") << 3 << QDate(2024, 1, 10) << QDate(2024, 1, 25) << QDate() << QDate(2024, 2, 10);
        QTest::newRow("quincena cruzando el mes") << 3 << QDate(2024, 1, 20) << QDate(2024, 2, 4) << QDate() << QDate(2024, 2, 20);
        QTest::newRow("caducada") << 2 << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QDate(2024, 3, 9) << QDate();
        QTest::newRow("una sola vez") << 0 << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QDate() << QDate();
        QTest::newRow("diaria") << 1 << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QDate() << QDate();
    }
    void siguiente() {
        QFETCH(int, repeticion);
        QFETCH(QDate, inicio_entrada);
        QFETCH(QDate, ultimo);
        QFETCH(QDate, caduca);
        QFETCH(QDate, esperado);
        EntradaAgenda e;
        e.repeticion = repeticion;
        e.inicio = inicio_entrada;
        e.caduca = caduca;
        const auto r = siguiente_ocurrencia(e, ultimo, QDate());
        QCOMPARE(r ? r->first : QDate(), esperado);
        if (r) QVERIFY(!r->second.isValid());  // no reminder without the entry's reminder
    }
    void recordatorio_semanal() {
        EntradaAgenda e;
        e.repeticion = 2;
        e.inicio = QDate(2024, 3, 3);
        e.recordatorio = QDate(2024, 3, 1);
        QCOMPARE(siguiente_ocurrencia(e, QDate(2024, 3, 3), QDate(2024, 3, 1))->second, QDate(2024, 3, 8));
    }
};

MORVEL_TEST(PruebaRepeticionAgenda)

#include "prueba_usuarios.moc"
