// The classes of the activity tax (saved, changed, refused and deleted; the article-type form
// refilling its list after them) and the monthly return: the worked figures of a class with
// sales, one below its minimum and one without sales, the divisor before 2019, the withheld tax
// shared out, then saving, showing the saved period, replacing it whole, "Re-Calcular" and
// deleting.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "masters/frm_tipoart.h"
#include "taxes/declaracion_lae.h"
#include "taxes/frm_lae.h"
#include "taxes/frm_rep_lae.h"
#include "taxes/registro_impuestos.h"
#include "tests/masters/empresa_busqueda.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The year the user picks from the list.
void elegir_anio(QComboBox* c, const QString& anio) {
    c->setCurrentIndex(c->findText(anio));
    emit c->activated(c->currentIndex());
}

QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

QStringList filas(const QString& sql) {
    QStringList r;
    Recordset rs;
    rs.abrir(sql);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            const QVariant v = rs.campo(i);
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float) {
                c << v.toString();
                continue;
            }
            QString t = QString::number(v.toDouble(), 'f', 2);  // 1000000.00 -> "1000000"
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
            c << t;
        }
        r << c.join(u'|');
    }
    return r;
}

double dos(double v) { return std::round(v * 100) / 100; }

// Columns 3 to 15 of a row of the return, rounded to cents.
QList<double> fila_hoja(Hoja& h, int fila) {
    QList<double> r;
    for (int c = 3; c <= 15; ++c) r << dos(h.numero(c, fila));
    return r;
}

int auditorias(const QString& accion) {
    return valor("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?", {accion}).toInt();
}

void retencion(Conexion& c, double base, const QDate& fecha) {
    c.ejecutar("INSERT INTO imp_mun (imp_td, imp_nro, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base, imp_lae) "
               "VALUES ('FV', 1, 2, 0, 'R1', ?, ?, ?)",
               {fecha, base, sesion().dialecto_verdadero});
}

}  // namespace

class PruebaLae : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        usar_empresa_iniciada();
        registrar_formularios_impuestos();
    }
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void clases() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        c.ejecutar("DELETE FROM lae");
        FrmLae f;
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QString("(Nuevo)"));
        guion().esperar_mensaje("No hay información que guardar");
        f.guardar();

        f.elegir(f.Lista->topLevelItem(0));
        QVERIFY(f.Frame1->isEnabled());
        QCOMPARE(f.txtporc->text(), QString("0"));
        guion().esperar_mensaje("Debe especificar un código");
        f.guardar();
        f.txtCodigo->setText("4711");
        f.txtDes->setText("  ");
        guion().esperar_mensaje("Debe especificar una descripción");
        f.guardar();
        f.txtDes->setText("Comercio al por menor");
        f.txtporc->setText("abc");
        guion().esperar_mensaje("Debe especificar un porcentaje");
        f.guardar();
        guion().verificar();
        QCOMPARE(valor("SELECT COUNT(*) FROM lae").toInt(), 0);
        f.txtporc->setText("1,5");
        f.txtmut->setText("10");
        f.txtaut->setText("xx");
        f.txtrebaja->setText("20");
        f.guardar();
        QCOMPARE(filas("SELECT lae_id, lae_des, lae_por, lae_mut, lae_aut, lae_reb FROM lae"),
                 QStringList{"4711|Comercio al por menor|1.5|10|0|20"});
        QCOMPARE(auditorias("Actualizó los datos del LAE código 4711"), 1);
        QVERIFY(!f.Frame1->isEnabled());
        QCOMPARE(f.Lista->topLevelItem(1)->text(2), QString("1,5"));

        // a changed description updates the class; a changed code adds a class
        f.elegir(f.Lista->topLevelItem(1));
        QCOMPARE(f.txtDes->text(), QString("Comercio al por menor"));
        QCOMPARE(f.txtmut->text(), QString("10"));
        f.txtDes->setText("Comercio");
        f.guardar();
        f.elegir(f.Lista->topLevelItem(1));
        f.txtCodigo->setText("4712");
        f.guardar();
        QCOMPARE(filas("SELECT lae_id, lae_des FROM lae ORDER BY lae_id"), (QStringList{"4711|Comercio", "4712|Comercio"}));
        QCOMPARE(auditorias("Actualizó los datos del LAE código 4711"), 2);

        // deleting: nothing chosen, a "No", a free class, and a class that an article type uses
        // (deleted at once, the type keeping its code)
        f.cargar_lista();
        guion().esperar_mensaje("No hay información que eliminar!!!");
        f.eliminar();
        c.ejecutar("INSERT INTO tipoart (codigo, descripcion, id_lae) VALUES ('T1', 'VIVERES', '4711')");
        f.elegir(f.Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::No, "¿Confirma eliminar la información seleccionada?");
        f.eliminar();
        QCOMPARE(valor("SELECT COUNT(*) FROM lae").toInt(), 2);
        f.elegir(f.Lista->topLevelItem(2));
        guion().responder_pregunta(Respuesta::Si);
        f.eliminar();
        QCOMPARE(filas("SELECT lae_id FROM lae"), QStringList{"4711"});
        QCOMPARE(auditorias("Eliminó Lae Código 4712"), 1);
        f.elegir(f.Lista->topLevelItem(1));
        guion().responder_pregunta(Respuesta::Si);
        f.eliminar();
        QCOMPARE(valor("SELECT COUNT(*) FROM lae").toInt(), 0);
        QCOMPARE(filas("SELECT id_lae FROM tipoart WHERE codigo = 'T1'"), QStringList{"4711"});
        QCOMPARE(auditorias("Eliminó Lae Código 4711"), 1);

        // the article-type form opens the dialog from "..." and lists what it saved
        FrmTipoart t;
        const int antes = t.cmbLae->count();
        guion().responder_modal(
            [&c](QDialog&) {
                c.ejecutar("INSERT INTO lae (lae_id, lae_des) VALUES ('9999', 'Servicios')");
                return int(QDialog::Rejected);
            },
            "FrmLae");
        t.cmdLae->click();
        QCOMPARE(t.cmbLae->count(), antes + 1);
    }

    void declaracion_mensual() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        fijar_reloj(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        c.ejecutar("DELETE FROM lae");
        c.ejecutar("INSERT INTO lae (lae_id, lae_des, lae_por, lae_mut, lae_reb) VALUES ('A1', 'Comercio', 1.5, 10, 10), "
                   "('B2', 'Servicios', 1, 100, 0), ('C3', 'Industria', 2, 5, 20), ('D4', 'Sin tipos', 3, 1, 0)");
        c.ejecutar("INSERT INTO tipoart (codigo, descripcion, id_lae) VALUES ('T1', 'VIVERES', 'A1'), ('T2', 'SERVICIOS', 'B2'), "
                   "('T3', 'FABRICA', 'C3'), ('T4', 'SIN CLASE', '')");
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, gruart, id) VALUES ('X1', 'uno', 'T1', 1), ('X2', 'dos', 'T2', 2), "
                   "('X4', 'cuatro', 'T4', 4)");
        c.ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('V', '1', 'Cliente', 'C1')");
        c.ejecutar("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, status, fecha_emision) VALUES "
                   "('FV', 1, 'V', '1', 'PROCESADO', '2023-03-10 10:00:00'), ('NC', 2, 'V', '1', 'PROCESADO', '2023-03-11 10:00:00'), "
                   "('FV', 3, 'V', '1', 'PROCESADO', '2023-03-31 18:00:00'), ('FV', 4, 'V', '1', 'ANULADO', '2023-03-12 10:00:00'), "
                   "('NE', 5, 'V', '1', 'PROCESADO', '2023-03-12 10:00:00'), ('FV', 6, 'V', '1', 'PROCESADO', '2023-04-01 00:00:00'), "
                   "('FV', 7, 'V', '1', 'PROCESADO', '2018-03-05 10:00:00')");
        c.ejecutar("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, dcto) VALUES "
                   "('FV', 1, 'X1', 10, 110000, 10), ('FV', 1, 'X1', 1, 10000, 0), ('FV', 1, 'X2', 1, 1000, 0), "
                   "('FV', 1, 'X4', 1, 50, 0), ('NC', 2, 'X1', 1, 5000, 0), ('FV', 3, 'X1', 1, 5000, 0), "
                   "('FV', 4, 'X1', 1, 999999, 0), ('NE', 5, 'X1', 1, 777, 0), ('FV', 6, 'X1', 1, 333, 0), "
                   "('FV', 7, 'X1', 10, 100000, 0)");
        retencion(c, 100100, QDate(2023, 3, 15));  // 2,002.00 withheld in March
        retencion(c, 4500, QDate(2023, 5, 15));    // 90.00 in May, a month without sales

        FrmRepLae f;
        QCOMPARE(f.windowTitle(), QString("Declaracion Impuestos Municipales Impuesto A Las Actividades Económicas"));
        QCOMPARE(f.cmbMes->currentIndex(), 4);  // the month before today's
        QCOMPARE(f.cmbAnio->currentText(), QString("2024"));
        QCOMPARE(f.txtUt->text(), QString("177"));

        // "(Seleccione)" is not a month
        f.cmbMes->setCurrentIndex(0);
        guion().esperar_mensaje("Debe seleccionar un mes");
        f.VerReporte();
        guion().esperar_mensaje("Debe seleccionar un mes");
        f.Guardar();
        guion().verificar();

        f.cmbMes->setCurrentIndex(3);
        elegir_anio(f.cmbAnio, "2023");
        f.txtUt->setText("9");
        f.VerReporte();
        Hoja& h = f.hoja();
        QCOMPARE(f.retenciones_mes(), 2002.0);
        QCOMPARE(h.texto(1, 4), QString("IMPUESTO A LAS ACTIVIDADES ECONÓMICAS Marzo / 2023"));
        QCOMPARE(h.texto(1, 7), QString("Grupo CIIU"));
        QCOMPARE(f.filas_clase(), 3);
        QCOMPARE(h.texto(1, 8), QString("A1"));
        QCOMPARE(h.texto(2, 8), QString("Comercio"));
        // a class with sales (the credit note takes back the invoice of the 31st)
        QCOMPARE(fila_hoja(h, 8), (QList<double>{1.5, 1000000, 15000, 900000, 13500, 10, 90, 10, 1500, 1350, 2000, 10150, 1350}));
        QCOMPARE(h.formula(14, 8), QString("=IF(E8<I8,I8,G8-L8- M8)"));
        // below its minimum: the minimum amount, nothing deferred
        QCOMPARE(fila_hoja(h, 9), (QList<double>{1, 1000, 10, 900, 9, 100, 900, 0, 0, 0, 2, 900, 0}));
        // without sales: the minimum amount less its rebate
        QCOMPARE(fila_hoja(h, 10), (QList<double>{2, 0, 0, 0, 0, 5, 45, 20, 9, 8.1, 0, 36, 0}));
        QCOMPARE(h.texto(1, 12), QString("GRUPO DE ARTICULOS SIN CÓDIGO L.A.E"));
        QCOMPARE(h.texto(1, 13), QString("SIN CLASE"));
        QCOMPARE(h.texto(2, 14), QString("Totales:"));
        QCOMPARE(h.formula(4, 14), QString("=SUM(D8:D13)"));
        QCOMPARE(dos(h.numero(4, 14)), 1001000.0);
        QCOMPARE(dos(h.numero(14, 14)), 11086.0);
        QCOMPARE(dos(h.numero(15, 14)), 1350.0);

        // a month without income: the withheld tax shared out evenly
        f.cmbMes->setCurrentIndex(5);
        f.VerReporte();
        for (int r = 8; r <= 10; ++r) QCOMPARE(dos(h.numero(13, r)), 30.0);
        QCOMPARE(h.filas(), 11);
        // before 2019 the rate is per thousand
        f.cmbMes->setCurrentIndex(3);
        elegir_anio(f.cmbAnio, "2018");
        f.VerReporte();
        QCOMPARE(dos(h.numero(5, 8)), 1500.0);
        f.cmbAnio->setEditText("2023");  // a year typed: the grid stays until one is chosen
        QCOMPARE(f.filas_clase(), 3);

        // saving
        elegir_anio(f.cmbAnio, "2023");
        QCOMPARE(h.filas(), 7);  // another period empties the grid
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.Guardar();  // an emptied grid writes nothing
        QCOMPARE(valor("SELECT COUNT(*) FROM mes_lae").toInt(), 0);
        f.VerReporte();
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.Guardar();
        QCOMPARE(filas("SELECT mes_lae, mes_ut, mes_ali, mes_monto, mes_mut, mes_reb, mes_ret, mes_pagar, mes_dif FROM mes_lae "
                       "WHERE mes_id = 3 AND mes_anio = 2023 ORDER BY mes_lae"),
                 (QStringList{"A1|9|1.5|1000000|10|10|2000|10150|1350", "B2|9|1|1000|100|0|2|900|0", "C3|9|2|0|5|20|0|36|0"}));
        QCOMPARE(a_fecha(valor("SELECT MAX(mes_reg) FROM mes_lae")), QDate(2024, 5, 20));

        // the saved period is shown from its rows, with its tax unit
        f.cmbMes->setCurrentIndex(4);
        QVERIFY(f.lblFecha->text().isEmpty());
        f.cmbMes->setCurrentIndex(3);
        QVERIFY(f.lblFecha->text().startsWith("Guardado el "));
        c.ejecutar("DELETE FROM renventa WHERE codart = 'X2'");
        c.ejecutar("UPDATE tipoart SET id_lae = '' WHERE codigo = 'T3'");
        f.txtUt->setText("5");
        f.VerReporte();
        QCOMPARE(f.txtUt->text(), QString("9"));
        QCOMPARE(f.filas_clase(), 2);  // a class no article type uses any more has no row
        QCOMPARE(fila_hoja(h, 9), (QList<double>{1, 1000, 10, 900, 9, 100, 900, 0, 0, 0, 2, 900, 0}));

        // replacing: "No" writes nothing; a failing save keeps the former one; "Si" updates the
        // rows shown, with the tax unit the box holds, and keeps the row of the class not shown
        fijar_reloj(QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        f.txtUt->setText("7");
        guion().responder_pregunta(Respuesta::No, "¿El periodo Marzo / 2023 ya existe desea reemplazarlo?");
        f.Guardar();
        QCOMPARE(valor("SELECT COUNT(*) FROM mes_lae WHERE mes_ut = 9").toInt(), 3);
        if (c.es_sqlite())
            c.ejecutar("CREATE TRIGGER falla_lae BEFORE UPDATE ON mes_lae WHEN NEW.mes_lae = 'B2' BEGIN "
                       "SELECT RAISE(ABORT, 'falla'); END");
        else
            c.ejecutar("CREATE TRIGGER falla_lae BEFORE UPDATE ON mes_lae FOR EACH ROW BEGIN IF NEW.mes_lae = 'B2' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END");
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje("falla");
        f.Guardar();
        QVERIFY(!guion().cajas().last().texto.contains("No se guardó el periodo"));  // the error's description alone
        QCOMPARE(valor("SELECT COUNT(*) FROM mes_lae WHERE mes_ut = 9").toInt(), 3);
        c.ejecutar("DROP TRIGGER falla_lae");
        guion().responder_pregunta(Respuesta::Si).esperar_mensaje("Proceso completado con Éxito!!!");
        f.Guardar();
        QCOMPARE(filas("SELECT mes_lae, mes_ut FROM mes_lae ORDER BY mes_lae"), (QStringList{"A1|7", "B2|7", "C3|9"}));
        QCOMPARE(a_fecha(valor("SELECT MAX(mes_reg) FROM mes_lae")), QDate(2024, 5, 20));

        // "Re-Calcular" forgets the saved period and computes from the sales
        guion().responder_pregunta(Respuesta::Si, "¿Confirma re-calcular los montos generados Marzo / 2023?");
        f.recalcular();
        QCOMPARE(valor("SELECT COUNT(*) FROM mes_lae").toInt(), 0);
        QVERIFY(!f.periodo());
        QCOMPARE(dos(h.numero(4, 9)), 0.0);  // B2 has no sales left
        QCOMPARE(auditorias("Re-Calculo impuesto municipales periodo Marzo / 2023"), 1);
        QVERIFY(f.lblFecha->text().startsWith("Guardado el "));  // as it was

        // deleting a saved period
        guion().esperar_mensaje("Proceso completado con Éxito!!!");
        f.Guardar();
        QVERIFY(f.periodo());
        QCOMPARE(a_fecha(valor("SELECT MIN(mes_reg) FROM mes_lae")), QDate(2024, 6, 3));  // rows new again
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar los montos generados del periodo Marzo / 2023?")
            .esperar_mensaje("Proceso realizado con Éxito!!!");
        f.Eliminar();
        QVERIFY(!f.periodo());
        QCOMPARE(auditorias("Eliminó impuesto municipales periodo Marzo / 2023"), 1);
    }
};

MORVEL_TEST_DB(PruebaLae)
#include "prueba_lae.moc"
