// The journal entry form: an entry typed, saved, corrected (a removed line goes only with the
// save), refused and printed; the chart of accounts editor's save and grouped tree.
#include "accounting/frm_asientos.h"
#include "accounting/frm_cta_cont.h"
#include "accounting/registro_contabilidad.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "masters/frm_clasif.h"
#include "masters/registro_maestros.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kFecha(2024, 5, 10);

void celda(QTableWidget* g, int fila, int columna, const QVariant& v) {
    if (!g->item(fila, columna)) g->setItem(fila, columna, new QTableWidgetItem);
    g->item(fila, columna)->setData(Qt::EditRole, v);
}

// Types one line in the last row and, when more follow, adds a row the way the keyboard does
// (Enter in the credit cell of the last row). A code that other accounts' codes or names also
// hold (1101, inside 110101) opens the account search, where it is chosen.
void escribir_linea(FrmAsientos& f, const QString& cuenta, double debe, double haber, bool otra) {
    QTableWidget* g = f.FpAsientos;
    const int fila = g->rowCount() - 1;
    celda(g, fila, 0, cuenta);
    g->setCurrentCell(fila, 0);
    if (cuenta == QLatin1String("1101"))
        guion().responder_modal(
            [cuenta](QDialog&) {
                traspaso().busqueda_codigo = cuenta;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
    QTest::keyClick(g, Qt::Key_Return);  // the account lookup fills the name
    celda(g, fila, 5, debe);
    celda(g, fila, 6, haber);
    if (otra) {
        g->setCurrentCell(fila, 6);
        QTest::keyClick(g, Qt::Key_Return);
    }
}

}  // namespace

class PruebaFrmAsientos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

    std::unique_ptr<FrmAsientos> abrir(const QString& numero = {}, int id = 0) {
        traspaso().reporte_cuenta_desde = numero;
        traspaso().reporte_cuenta_hasta = id ? QString::number(id) : QString();
        return std::make_unique<FrmAsientos>();
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_contabilidad();
        registrar_formularios_maestros();
        vaciar({QStringLiteral("cierre_adm")});
        fijar_reloj(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.002', 'V', 'T1', 0, -1, -1, -1)"));
        tiene_permiso(QStringLiteral("01.002"));
    }
    void cleanupTestCase() {
        fijar_reloj(std::nullopt);
        empresa_.reset();
    }
    void init() { vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento")}); }
    void cleanup() { guion().verificar(); }

    void entrar_corregir_e_imprimir() {
        auto f = abrir();
        QVERIFY(qobject_cast<FrmAsientos*>(formulario(QStringLiteral("FrmAsientos"))));
        f->accion_barra(QStringLiteral("Incluir"));
        QCOMPARE(f->txtNumero->text(), QStringLiteral("(Nuevo)"));
        f->DTPFecha->setDate(kFecha);
        f->txtDescripcion->setText(QStringLiteral("Venta de contado"));
        escribir_linea(*f, QStringLiteral("1101"), 100, 0, true);
        escribir_linea(*f, QStringLiteral("4101"), 0, 60, true);
        escribir_linea(*f, QStringLiteral("4101"), 0, 40, false);
        QCOMPARE(f->FpAsientos->item(0, 1)->text(), QStringLiteral("Caja"));  // from the lookup
        f->calcular_totales_asiento();
        QCOMPARE(f->txtDebe->text(), f->txtHaber->text());
        // the audit row names the caption as the house style left it (a branch user's ends in it)
        f->setWindowTitle(QStringLiteral("Asientos / Centro"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_numero = '20240510-0001'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 3);
        // the manual entry writes no party: its columns keep their Null defaults
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_tipo IS NOT NULL OR das_codigo IS NOT NULL "
                                       "OR das_codprov IS NOT NULL")),
                 0);
        QCOMPARE(texto(QStringLiteral("SELECT das_fecha FROM ren_asiento WHERE das_cc_asi = '1101'")).left(10),
                 QStringLiteral("2024-05-10"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento")), QStringLiteral("Contabilidad"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró Asientos / Centro Contabilidad Nro 20240510-0001%'")), 1);

        // Corrected: the Delete key deletes the third line at once, and cancelling does not bring
        // it back (the stored entry is out of balance until it is saved again); the second line
        // then takes its amount.
        const int id = contar(QStringLiteral("SELECT as_id FROM enc_asiento"));
        auto g = abrir(QStringLiteral("20240510-0001"), id);
        QCOMPARE(g->FpAsientos->rowCount(), 3);
        const int fila40 = g->FpAsientos->item(1, 6)->data(Qt::EditRole).toDouble() == 40 ? 1 : 2;
        g->FpAsientos->setCurrentCell(fila40, 1);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
        QTest::keyClick(g->FpAsientos, Qt::Key_Delete);
        QCOMPARE(g->FpAsientos->rowCount(), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 2);
        g->accion_barra(QStringLiteral("Cancelar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 2);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(das_haber) FROM ren_asiento")), 60);
        g = abrir(QStringLiteral("20240510-0001"), id);
        QCOMPARE(g->FpAsientos->rowCount(), 2);
        const int credito = g->FpAsientos->item(0, 6)->data(Qt::EditRole).toDouble() > 0 ? 0 : 1;
        celda(g->FpAsientos, credito, 6, 100.0);  // the remaining credit line
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        g->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 2);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(das_haber) FROM ren_asiento")), 100);
        QCOMPARE(texto(QStringLiteral("SELECT as_numero FROM enc_asiento")), QStringLiteral("20240510-0001"));

        // The printout: heading, lines and the sum row.
        QStringList impresos;
        fijar_acciones_reporte([&](QWidget* w) { impresos << w->objectName(); }, {});
        auto p = abrir(QStringLiteral("20240510-0001"), id);
        p->accion_barra(QStringLiteral("Imprimir"));
        fijar_acciones_reporte({}, {});
        QCOMPARE(impresos, QStringList{QStringLiteral("FrmAsientos")});
        Hoja& h = p->reporte();
        QCOMPARE(h.texto(2, 5), QStringLiteral("20240510-0001"));
        QCOMPARE(h.texto(4, 5), QStringLiteral("Contabilidad"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("Cuenta Contable"));
        QCOMPARE(h.formula(6, 11), QStringLiteral("=SUM(F9:F10)"));
        QCOMPARE(h.numero(6, 11), 100.0);
        QCOMPARE(h.numero(7, 11), 100.0);
    }

    // The cost-centre cell of a line is a list of the cost centres linked to an account, given
    // when the account is looked up and when a stored entry is shown; the chosen centre is saved.
    void centro_de_costo_de_la_linea() {
        vaciar({QStringLiteral("ctroc_ctac"), QStringLiteral("centro_costo"), QStringLiteral("tipo_centro_costo")});
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'OPERATIVO')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (10, 'VENTAS', 1), (11, 'ALMACEN', 1), "
                           "(12, 'SIN CUENTAS', 1)"));
        sql(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable) VALUES (10, '4101'), (11, '1101'), (10, '1101')"));
        const auto lista = [](FrmAsientos& f, int fila) {
            QStringList v = f.FpAsientos->item(fila, 3)->data(kRolListaCelda).toStringList();
            v.sort();
            return v;
        };
        auto f = abrir();
        f->accion_barra(QStringLiteral("Incluir"));
        f->DTPFecha->setDate(kFecha);
        f->txtDescripcion->setText(QStringLiteral("Con centro"));
        escribir_linea(*f, QStringLiteral("1101"), 10, 0, true);
        QCOMPARE(lista(*f, 0), (QStringList{QStringLiteral("ALMACEN"), QStringLiteral("VENTAS")}));
        escribir_linea(*f, QStringLiteral("4101"), 0, 10, false);
        celda(f->FpAsientos, 1, 3, QStringLiteral("VENTAS"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(contar(QStringLiteral("SELECT das_id_cc FROM ren_asiento WHERE das_cc_asi = '4101'")), 10);
        auto g = abrir(texto(QStringLiteral("SELECT as_numero FROM enc_asiento")), contar(QStringLiteral("SELECT as_id FROM enc_asiento")));
        QCOMPARE(g->FpAsientos->rowCount(), 2);
        for (int fila : {0, 1}) QCOMPARE(lista(*g, fila), (QStringList{QStringLiteral("ALMACEN"), QStringLiteral("VENTAS")}));
        vaciar({QStringLiteral("ctroc_ctac"), QStringLiteral("centro_costo"), QStringLiteral("tipo_centro_costo")});
    }

    // A line is not left from its empty account cell, an empty last line goes when the cursor
    // moves up from it, and debits show three decimals while credits show two.
    void renglon_sin_cuenta_y_decimales() {
        auto f = abrir();
        f->accion_barra(QStringLiteral("Incluir"));
        QTableWidget* g = f->FpAsientos;
        const auto actual = [g] { return QPair<int, int>(g->currentRow(), g->currentColumn()); };
        g->setCurrentCell(0, 5);
        QCOMPARE(actual(), (QPair<int, int>(0, 0)));
        escribir_linea(*f, QStringLiteral("1101"), 1.2346, 0.456, true);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(actual(), (QPair<int, int>(1, 0)));
        g->setCurrentCell(0, 2);  // the new line has no account yet
        QCOMPARE(actual(), (QPair<int, int>(1, 0)));
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(actual(), (QPair<int, int>(0, 0)));
        g->setCurrentCell(0, 5);  // a line with its account is left freely
        QCOMPARE(actual(), (QPair<int, int>(0, 5)));
        auto* d = qobject_cast<DelegadoCeldas*>(g->itemDelegate());
        QVERIFY(d);
        QCOMPARE(d->texto_numero(g->model()->index(0, 5)), QStringLiteral("1,235"));
        QCOMPARE(d->texto_numero(g->model()->index(0, 6)), QStringLiteral("0,46"));
        // Enter in the account cell moves on to the text, also when the lookup leaves the row as
        // it was (the one account that holds the text is a grouping one)
        g->setCurrentCell(0, 6);
        QTest::keyClick(g, Qt::Key_Return);  // a new last row
        QCOMPARE(g->rowCount(), 2);
        celda(g, 1, 0, QStringLiteral("CIRCULANTE"));
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("CIRCULANTE"));
        QCOMPARE(actual(), (QPair<int, int>(1, 1)));
    }

    void rechazos() {
        auto f = abrir();
        f->accion_barra(QStringLiteral("Incluir"));
        f->DTPFecha->setDate(kFecha);
        escribir_linea(*f, QStringLiteral("1101"), 100, 0, true);
        escribir_linea(*f, QStringLiteral("4101"), 0, 90, false);
        guion().esperar_mensaje(QStringLiteral("No se pueden guardar comprobantes descuadrados"));
        f->accion_barra(QStringLiteral("Guardar"));
        // A line whose account is not in the chart: the database refuses, nothing stays and the
        // entry is still new.
        celda(f->FpAsientos, 1, 0, QStringLiteral("9999"));
        celda(f->FpAsientos, 1, 6, 100.0);
        guion().esperar_mensaje();
        f->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(f->txtNumero->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        // Corrected, the second try saves it as a new entry.
        celda(f->FpAsientos, 1, 0, QStringLiteral("4101"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado"));
        f->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        // A date after the administrative period (today, none recorded) is refused.
        f->accion_barra(QStringLiteral("Incluir"));
        f->DTPFecha->setDate(QDate(2024, 7, 1));
        escribir_linea(*f, QStringLiteral("1101"), 5, 0, true);
        escribir_linea(*f, QStringLiteral("4101"), 0, 5, false);
        guion().esperar_mensaje(QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));
        f->accion_barra(QStringLiteral("Guardar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
    }

    // "Plantilla" copies a template into a new entry: its texts, module and accounts, no amount,
    // key nor mark; "Buscar" then loads a stored entry with its marks.
    void plantilla_y_busqueda() {
        const int id = asentar(kFecha, {{"1101", 10, 0}, {"4101", 0, 10}}, QStringLiteral("Ventas"), true, true);
        sql(QStringLiteral("UPDATE enc_asiento SET as_plantilla = -1 WHERE as_id = ?"), {id});
        const QString numero = texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id});
        auto f = abrir();
        const auto elegir = [&](const QString& codigo, const QString& id_texto) {
            guion().responder_modal(
                [=](QDialog&) {
                    traspaso().busqueda_codigo = codigo;
                    traspaso().busqueda_valor2 = id_texto;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        elegir(numero, QString::number(id));
        f->accion_barra(QStringLiteral("Plantilla"));
        QCOMPARE(f->txtNumero->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(f->txtidasi->text(), QStringLiteral("0"));
        QCOMPARE(f->DTPFecha->date(), hoy());
        QCOMPARE(f->cmbModulo->currentText(), QStringLiteral("Ventas"));
        QCOMPARE(f->txtDescripcion->text(), QStringLiteral("Prueba"));
        QVERIFY(!f->chkCierre->isChecked() && !f->chkPlantilla->isChecked() && !f->chkReajuste->isChecked());
        QCOMPARE(f->FpAsientos->rowCount(), 2);
        for (int fila : {0, 1}) {
            QCOMPARE(f->FpAsientos->item(fila, 5)->data(Qt::EditRole).toDouble(), 0.0);
            QCOMPARE(f->FpAsientos->item(fila, 7)->data(Qt::EditRole).toInt(), 0);
        }
        elegir(numero, QString::number(id));
        f->accion_barra(QStringLiteral("Buscar"));
        QCOMPARE(f->txtNumero->text(), numero);
        QCOMPARE(f->DTPFecha->date(), kFecha);
        QVERIFY(f->chkCierre->isChecked() && f->chkPlantilla->isChecked() && f->chkReajuste->isChecked());
        QCOMPARE(f->txtDebe->text(), f->txtHaber->text());
        QVERIFY(f->FpAsientos->item(0, 7)->data(Qt::EditRole).toInt() != 0);
        // "Cancelar" clears the form: no module, today's date, no marks
        f->accion_barra(QStringLiteral("Cancelar"));
        QCOMPARE(f->cmbModulo->currentIndex(), -1);
        QCOMPARE(f->DTPFecha->date(), hoy());
        QVERIFY(!f->chkCierre->isChecked());
    }

    void eliminar_desde_el_formulario() {
        const int id = asentar(kFecha, {{"1101", 10, 0}, {"4101", 0, 10}});
        auto f = abrir(QStringLiteral("20240510-0001"), id);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar el Asiento 20240510-0001 ?"));
        f->accion_barra(QStringLiteral("Eliminar"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        QCOMPARE(f->txtNumero->text(), QString());
    }

    // The chart of accounts starts at the code box each time it is activated: when it opens and
    // when another window gives it back, not when one of its own boxes closes.
    void plan_de_cuentas_al_activarse() {
        FrmCtaCont f;
        QVERIFY(activar_ventana(f));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtCodigo));
        struct Caso {
            bool propia;  // a box of the form's own, or another window
            QWidget* foco;
        } casos[] = {{true, f.txtDescrip}, {false, f.txtCodigo}};
        for (const Caso& k : casos) {
            f.txtDescrip->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtDescrip));
            {
                QMessageBox propia(&f);
                QDialog otra;
                QDialog& caja = k.propia ? static_cast<QDialog&>(propia) : otra;
                QVERIFY(activar_ventana(caja));
                caja.close();
            }
            QVERIFY(activar_ventana(f));
            QTRY_COMPARE(QApplication::focusWidget(), k.foco);
        }
    }

    void plan_de_cuentas() {
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.001', 'V', 'T1', 0, -1, -1, -1)"));
        tiene_permiso(QStringLiteral("01.001"));
        FrmCtaCont f;
        const int antes = f.Lista->topLevelItemCount();
        QVERIFY(antes >= 12);
        f.txtCodigo->setText(QStringLiteral("110102"));
        f.txtDescrip->setText(QStringLiteral("caja dos"));
        f.cmbMov->setCurrentIndex(0);
        f.cmbDebe->setCurrentIndex(0);
        f.guardar();
        QCOMPARE(f.Lista->topLevelItemCount(), antes + 1);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '110102'")), QStringLiteral("Caja Dos"));
        // The grouped tree: 1 > 11 > 1101 is no grouping account, so its movement accounts hang
        // under the last grouping account read (11).
        f.chkverCla->setChecked(true);
        QTreeWidgetItem* raiz = f.ArbolCC->topLevelItem(0);
        QCOMPARE(raiz->text(0), QStringLiteral("Plan de Cuentas"));
        QTreeWidgetItem* uno = raiz->child(0);
        QVERIFY(uno->text(0).startsWith(QStringLiteral("<1>- ")));
        QCOMPARE(uno->child(0)->text(0), QStringLiteral("<11>- ACTIVO CIRCULANTE"));
        QVERIFY(uno->child(0)->childCount() >= 3);

        // "Conceptos" opens the real concept editor on the account concepts, which stays open
        // after a save even when another form left the closing mode
        QVERIFY(guardar_concepto_en_editor(f.cmdConcepto, QStringLiteral("Gastos de ventas")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 8 AND cla_des = 'Gastos de ventas'")), 1);
        QVERIFY(f.cmbDpto->findText(QStringLiteral("Gastos de ventas"), Qt::MatchStartsWith) > 0);

        // A double click opens the real account detail form on the account, its label naming
        // the code and the description the editor shows.
        asentar(kFecha, {{"1101", 12, 0}, {"4101", 0, 12}});
        QTreeWidgetItem* caja = nullptr;
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i)
            if (f.Lista->topLevelItem(i)->text(5) == QLatin1String("1101")) caja = f.Lista->topLevelItem(i);
        QVERIFY(caja);
        emit f.Lista->itemClicked(caja, 0);
        QString etiqueta;
        int renglones = -1;
        guion().responder_modal(
            [&](QDialog& d) {
                etiqueta = d.findChild<QLabel*>(QStringLiteral("lblCuenta"))->text();
                renglones = d.findChild<QTreeWidget*>(QStringLiteral("Lista"))->topLevelItemCount();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmDetCta"));
        emit f.Lista->itemDoubleClicked(caja, 0);
        QCOMPARE(etiqueta, QStringLiteral("1101 Caja"));
        QVERIFY(renglones >= 1);

        // A code change answered with nothing, or not confirmed, changes no code and still
        // reads the list again with the fields emptied.
        for (const bool confirmar : {false, true}) {
            emit f.Lista->itemClicked(caja, 0);
            QCOMPARE(f.txtCodigo->text(), QStringLiteral("1101"));
            if (confirmar) {
                guion().responder_entrada(QStringLiteral("1109"), QStringLiteral("Introduzca el nuevo código contable"));
                guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma reemplazar la cuenta contable?"));
            } else {
                guion().responder_entrada(QString(), QStringLiteral("Introduzca el nuevo código contable"));
            }
            QTest::mouseClick(f.Label1, Qt::LeftButton);
            QCOMPARE(f.txtCodigo->text(), QString());
            QCOMPARE(f.txtDescrip->text(), QString());
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '1101'")), 1);
            caja = f.Lista->findItems(QStringLiteral("    1101 Caja"), Qt::MatchExactly).value(0);
            QVERIFY(caja);
        }

        // The file import writes the accounts and ends with its message; the list is read again
        // only by the next save, delete or code change.
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("plan.txt"));
        {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write("7101;Otros gastos;-1;-1;0;-1\r\n");
        }
        const int filas = f.Lista->topLevelItemCount();
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea importar desde un archivo?"))
            .esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar el plan de cuenta?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar las cuentas contables?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.cmdImportar->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '7101'")), QStringLiteral("Otros gastos"));
        QCOMPARE(f.Lista->topLevelItemCount(), filas);
        sql(QStringLiteral("DELETE FROM plan_cuentas WHERE codigo = '7101'"));
        tiene_permiso(QStringLiteral("01.002"));
    }
};

MORVEL_TEST_DB(PruebaFrmAsientos)
#include "prueba_frm_asientos.moc"
