// The works: saved (also under a number typed), listed (all or of one cost centre) with their
// receipts and balance, refused without a description, and deleted leaving the rows that name
// them; the form's rights for saving and deleting.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "accounting/frm_centros_costo.h"
#include "lines/obras/frm_obras.h"
#include "lines/registro_lineas.h"
#include "lines/obras/obras.h"
#include "tests/config/apoyo_config.h"
#include "tests/masters/empresa_busqueda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QVariant valor(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

QStringList textos_lista(const QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(0) + u'|' + l->topLevelItem(i)->text(1);
    return r;
}

void permisos(Conexion& c, int lectura, int modificar, int eliminar)
{
    c.ejecutar("UPDATE permisologia SET lectura = ?, modificar = ?, eliminar = ? WHERE men_id = '04.014' AND codigo = '9201'",
               {lectura, modificar, eliminar});
}

int nueva_obra(const QString& des, double monto, int cc = 0)
{
    Obra o;
    o.descripcion = des;
    o.monto = monto;
    o.centro_costo = cc;
    o.inicio = QDate(2026, 3, 1);
    if (guardar_obra(o) != ResultadoObra::Guardada)
        return 0;
    return o.id;
}

void abono(Conexion& c, int id_mov, int obra, double monto)
{
    c.ejecutar("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, id_obr) VALUES (?, 'J', '1', ?, 0, 'EF', ?)",
               {id_mov, QDate(2026, 3, 5), obra});
    c.ejecutar("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (?, 'FV', 1, ?, ?, 'Cobro')",
               {id_mov, monto, QDate(2026, 3, 5)});
}

}  // namespace

class PruebaObras : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init()
    {
        guion().reiniciar();
        menu_codigo_actual() = QStringLiteral("04.014");
        traspaso().obra_id = 0;
    }
    void cleanup() { guion().verificar(); }

    // The rules: a new work gets its number, the cost centre none is null, an end date is kept,
    // a blank description is refused, a number no work has creates the work under it, and the
    // works of one cost centre are listed alone with their balance after receipts.
    void guardadas_listadas_y_saldo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("INSERT INTO centro_costo (cc_id, descripcion) VALUES (5, 'Construcción'), (6, 'Mantenimiento')");
        const int a = nueva_obra(" Galpón Norte", 1000, 5);
        const int b = nueva_obra("Torre Sur", 250.5);
        QVERIFY(a > 0 && b > a);
        QCOMPARE(valor("SELECT obr_des FROM obras WHERE obr_id = ?", {a}).toString(), QString(" Galpón Norte"));
        QVERIFY(valor("SELECT obr_cc FROM obras WHERE obr_id = ?", {b}).isNull());
        QVERIFY(valor("SELECT obr_ff FROM obras WHERE obr_id = ?", {b}).isNull());

        Obra blanca;
        blanca.descripcion = "   ";
        QCOMPARE(guardar_obra(blanca), ResultadoObra::SinDescripcion);
        Obra perdida;
        perdida.id = b + 40;
        perdida.descripcion = "Borrada en otra estación";
        perdida.monto = 75;
        QCOMPARE(guardar_obra(perdida), ResultadoObra::Guardada);
        QCOMPARE(valor("SELECT obr_des FROM obras WHERE obr_id = ?", {b + 40}).toString(), QString("Borrada en otra estación"));
        QCOMPARE(valor("SELECT obr_mon FROM obras WHERE obr_id = ?", {b + 40}).toDouble(), 75.0);
        const int siguiente = nueva_obra("Después", 1);
        QCOMPARE(siguiente, b + 41);
        c.ejecutar("DELETE FROM obras WHERE obr_id >= ?", {b + 40});

        std::vector<Obra> de5 = leer_obras(5);
        QCOMPARE(de5.size(), size_t(1));
        QCOMPARE(de5[0].id, a);
        QCOMPARE(de5[0].centro_descripcion, QString("Construcción"));
        de5[0].fin = QDate(2026, 12, 31);
        de5[0].monto = 1200;
        QCOMPARE(guardar_obra(de5[0]), ResultadoObra::Guardada);
        QCOMPARE(leer_obras()[0].fin, std::optional<QDate>(QDate(2026, 12, 31)));
        QCOMPARE(leer_obras().size(), size_t(2));

        abono(c, 1, a, 200);
        abono(c, 2, a, 100);
        abono(c, 3, b, 50);
        QCOMPARE(saldo_obra(leer_obras(5)[0]), 900.0);
    }

    // A work is deleted even while rows of other tables name it; those rows keep its number.
    void eliminar_deja_las_referencias()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        const int id = nueva_obra("Obra con gastos", 10);
        c.ejecutar("INSERT INTO rel_gto (id_rel, descrip_rel, id_obr) VALUES (9, 'Cemento', ?)", {id});
        eliminar_obra(id);
        QCOMPARE(valor("SELECT COUNT(*) FROM obras WHERE obr_id = ?", {id}).toInt(), 0);
        QCOMPARE(valor("SELECT id_obr FROM rel_gto WHERE id_rel = 9").toInt(), id);
    }

    // The form from the menu: every work, "(Nuevo)" first; a new work saved with the amount typed
    // regionally; the receipts and balance of a work picked; a text amount saved as 0.
    void formulario_guarda_y_muestra_saldo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        entrar_como(c, "9201", "Capataz", {"04.014"});
        c.ejecutar("INSERT INTO centro_costo (cc_id, descripcion) VALUES (5, 'Construcción'), (6, 'Mantenimiento')");
        FrmObras f;
        QCOMPARE(textos_lista(f.Lista), QStringList{"(Nuevo)|"});
        QVERIFY(!f.fraSeleccion->isEnabled());
        guion().esperar_mensaje("No hay información que procesar");
        f.guardar();

        f.cargar_fila(f.Lista->topLevelItem(0));
        QCOMPARE(f.cmbCC->currentText(), QString("(Seleccione)"));  // two cost centres: none proposed
        QCOMPARE(f.txtMonto->text(), QString("0"));
        guion().esperar_mensaje("Debe especificar una descripción de la obra");
        f.guardar();
        f.txtDesc->setText("Galpón Norte");
        f.txtMonto->setText("1.000,00");
        f.cmbCC->setCurrentIndex(f.cmbCC->findText("Mantenimiento"));
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.guardar();
        const int id = valor("SELECT MAX(obr_id) FROM obras").toInt();
        QCOMPARE(valor("SELECT obr_mon FROM obras WHERE obr_id = ?", {id}).toDouble(), 1000.0);
        QCOMPARE(valor("SELECT obr_cc FROM obras WHERE obr_id = ?", {id}).toInt(), 6);
        QCOMPARE(textos_lista(f.Lista), (QStringList{"(Nuevo)|", QString("%1|Galpón Norte").arg(id)}));
        QVERIFY(!f.fraSeleccion->isEnabled());
        // back to browsing with empty fields and no cost centre chosen
        for (QLineEdit* campo : {f.txtId, f.txtDesc, f.txtMonto, f.txtAbono, f.txtSaldo})
            QCOMPARE(campo->text(), QString());
        QCOMPARE(f.cmbCC->currentIndex(), -1);
        QCOMPARE(f.cmbCC->count(), 3);

        abono(c, 1, id, 300);
        f.cargar_fila(f.Lista->topLevelItem(1));
        QCOMPARE(f.txtAbono->text(), QString("300,00"));
        QCOMPARE(f.txtSaldo->text(), QString("700,00"));
        QCOMPARE(f.cmbCC->currentText(), QString("Mantenimiento"));
        f.txtMonto->setText("1.500,50");
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.guardar();
        QCOMPARE(valor("SELECT obr_mon FROM obras WHERE obr_id = ?", {id}).toDouble(), 1500.5);
        f.cargar_fila(f.Lista->topLevelItem(1));
        f.txtMonto->setText("mil");
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.guardar();
        QCOMPARE(valor("SELECT obr_mon FROM obras WHERE obr_id = ?", {id}).toDouble(), 0.0);

        // A number typed into "Código:" saves onto the work that has it, or creates one under it.
        f.cargar_fila(f.Lista->topLevelItem(0));
        f.txtId->setText(QString::number(id));
        f.txtDesc->setText("Galpón Norte II");
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.guardar();
        QCOMPARE(valor("SELECT COUNT(*) FROM obras").toInt(), 1);
        QCOMPARE(valor("SELECT obr_des FROM obras WHERE obr_id = ?", {id}).toString(), QString("Galpón Norte II"));
        f.cargar_fila(f.Lista->topLevelItem(0));
        f.txtId->setText("77");
        f.txtDesc->setText("Patio");
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.guardar();
        QCOMPARE(valor("SELECT obr_des FROM obras WHERE obr_id = 77").toString(), QString("Patio"));

        // Named by a receipt: deleted all the same, the receipt keeps the number.
        f.cargar_fila(f.Lista->topLevelItem(1));
        QCOMPARE(f.txtId->text(), QString::number(id));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar la información seleccionada?");
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        f.eliminar();
        QCOMPARE(valor("SELECT COUNT(*) FROM obras WHERE obr_id = ?", {id}).toInt(), 0);
        QCOMPARE(valor("SELECT id_obr FROM enc_cxc WHERE id_mov = 1").toInt(), id);
    }

    // Opened for one cost centre: its works alone, and that cost centre proposed for a new one.
    // Rights: read-only or no change right stops a save and a delete, whatever the delete right.
    void formulario_de_un_centro_y_derechos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        entrar_como(c, "9201", "Capataz", {"04.014"});
        c.ejecutar("INSERT INTO centro_costo (cc_id, descripcion) VALUES (5, 'Construcción'), (6, 'Mantenimiento')");
        const int a = nueva_obra("Galpón Norte", 100, 5);
        nueva_obra("Torre Sur", 100, 6);
        traspaso().obra_id = QStringLiteral("5");
        FrmObras f;
        QCOMPARE(textos_lista(f.Lista), (QStringList{"(Nuevo)|", QString("%1|Galpón Norte").arg(a)}));
        f.cargar_fila(f.Lista->topLevelItem(0));
        QCOMPARE(f.cmbCC->currentText(), QString("Construcción"));

        const struct {
            int lectura, modificar, eliminar;
            bool guarda, elimina;
        } casos[] = {{-1, -1, -1, false, false}, {0, 0, -1, false, false}, {0, -1, 0, true, true}};
        for (const auto& k : casos) {
            permisos(c, k.lectura, k.modificar, k.eliminar);
            f.cargar_fila(f.Lista->topLevelItem(1));
            f.txtDesc->setText("Galpón Sur");
            guion().esperar_mensaje(k.guarda ? "Proceso completado con Éxito!!!"
                                             : "No posee los suficientes permisos para realizar esta operación");
            f.guardar();
            QCOMPARE(valor("SELECT obr_des FROM obras WHERE obr_id = ?", {a}).toString(),
                     QString(k.guarda ? "Galpón Sur" : "Galpón Norte"));
            c.ejecutar("UPDATE obras SET obr_des = 'Galpón Norte' WHERE obr_id = ?", {a});
            f.cargar_lista_obras();
            f.cargar_fila(f.Lista->topLevelItem(1));
            if (k.elimina) {
                guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar la información seleccionada?");
            } else {
                guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
            }
            f.eliminar();
            QCOMPARE(valor("SELECT COUNT(*) FROM obras WHERE obr_id = ?", {a}).toInt(), 1);
            guion().verificar();
        }
        permisos(c, 0, -1, -1);
        f.cargar_fila(f.Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar");
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        f.eliminar();
        QCOMPARE(valor("SELECT COUNT(*) FROM obras WHERE obr_id = ?", {a}).toInt(), 0);
        QCOMPARE(textos_lista(f.Lista), QStringList{"(Nuevo)|"});
    }

    // "Obras /Proyectos" of the cost-centre form opens the real works form on that cost centre:
    // its works alone, and that cost centre alone in the combo, proposed for a new work.
    void abierta_desde_el_centro_de_costo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        registrar_formularios_lineas();
        c.ejecutar("INSERT INTO centro_costo (cc_id, descripcion) VALUES (5, 'Construcción'), (6, 'Mantenimiento')");
        const int a = nueva_obra("Galpón Norte", 100, 5);
        nueva_obra("Torre Sur", 100, 6);
        FrmCentroCosto centro;
        centro.txtCodigo->setText("5");
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* f = qobject_cast<FrmObras*>(&d);
                if (!f) {
                    visto = "?";
                    return int(QDialog::Rejected);
                }
                f->cargar_fila(f->Lista->topLevelItem(0));
                visto = textos_lista(f->Lista).join(u';') + u'|' + QString::number(f->cmbCC->count()) + u'|' + f->cmbCC->currentText();
                return int(QDialog::Rejected);
            },
            "FrmObras");
        centro.cmdObras->click();
        guion().verificar();
        QCOMPARE(visto, QString("(Nuevo)|;%1|Galpón Norte|2|Construcción").arg(a));
    }
};

MORVEL_TEST_DB(PruebaObras)

#include "prueba_obras.moc"
