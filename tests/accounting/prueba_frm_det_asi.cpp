// The journal browser form and the accounting tool forms: their wiring to the rules, the
// questions and messages they show, and the rights they test.
#include "accounting/centros_costo.h"
#include "accounting/ejercicios.h"
#include "accounting/frm_centros_costo.h"
#include "accounting/frm_asientos.h"
#include "accounting/frm_det_asi.h"
#include "accounting/frm_ejer_econ.h"
#include "accounting/frm_herramientas_contables.h"
#include "accounting/grupos_cuentas.h"
#include "accounting/registro_contabilidad.h"
#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/ui/delegado_celdas.h"
#include "core/permisos.h"
#include "core/contexto_menu.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/formularios.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QDir>
#include <QToolTip>
#include <QHelpEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmDetAsi : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    QTemporaryDir dir_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }
    void derechos(const char* menu, int lectura, int incluir, int modificar, int eliminar) {
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = ?"), {QString::fromLatin1(menu)});
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) VALUES (?, 'V', 'T1', ?, ?, ?, ?)"),
            {QString::fromLatin1(menu), lectura, incluir, modificar, eliminar});
        tiene_permiso(QString::fromLatin1(menu));
    }
    std::unique_ptr<FrmDetAsi> browser(int mes, const QString& modulo = QStringLiteral("(Todos)")) {
        auto f = std::make_unique<FrmDetAsi>();
        f->cmbMes->setCurrentIndex(mes - 1);
        f->cmbAno->setCurrentText(QStringLiteral("2024"));
        f->cmbModulo->setCurrentIndex(f->cmbModulo->findText(modulo));
        return f;
    }
    static void marcar(FrmDetAsi& f, const QString& numero) {
        for (int r = 1; r < f.fpAsientos->rowCount(); ++r)
            if (f.fpAsientos->item(r, 1)->text() == numero) f.fpAsientos->item(r, 0)->setCheckState(Qt::Checked);
    }
    QString numero_de(int id) { return texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id}); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_contabilidad();
        fijar_reloj(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        guion().reiniciar();
    }
    void cleanupTestCase() {
        fijar_reloj(std::nullopt);
        empresa_.reset();
    }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("cta_prod"), QStringLiteral("ejer_economico"),
                QStringLiteral("trab_ppto_mes"), QStringLiteral("cc_ppto_mes"), QStringLiteral("ctroc_ctac"), QStringLiteral("centro_costo"),
                QStringLiteral("tipo_centro_costo")});
        derechos("01.002", 0, -1, -1, -1);
    }
    void cleanup() { guion().verificar(); }

    void registrados_por_nombre() {
        for (const char* n : {"FrmDetAsi", "FrmEjerEcon", "FrmGcc", "FrmRpsto", "FrmTasaInt", "FrmAjuxInf", "FrmDetCta", "FrmAsiAvan", "FrmFE",
                              "FrmAsmde"})
            QVERIFY2(formulario_registrado(QString::fromLatin1(n)), n);
    }

    // F6 and F7 print and export the entry list, without its hidden id column; every cell of a
    // row carries the row's tip.
    void lista_impresa_y_exportada() {
        const int a = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        auto f = browser(3);
        f->VerReporte();
        QCOMPARE(f->fpAsientos->rowCount(), 2);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(f->fpAsientos->item(0, c)->toolTip(), QStringLiteral("Presione doble clic para agregar un nuevo asiento"));
            QCOMPARE(f->fpAsientos->item(1, c)->toolTip(), QStringLiteral("Presione doble clic para visualizar el asiento"));
        }
        QCOMPARE(lista_reporte_formulario(f.get()), static_cast<QAbstractItemView*>(f->fpAsientos));
        Hoja h;
        hoja_de_lista(*f->fpAsientos, h);
        QCOMPARE(h.columnas(), 5);
        QCOMPARE(h.texto(2, 1), QStringLiteral("Nro. Asiento"));
        QCOMPARE(h.texto(5, 1), QStringLiteral("Descripción"));
        QCOMPARE(h.texto(2, 2), QStringLiteral("(Nuevo)"));
        QCOMPARE(h.texto(2, 3), numero_de(a));
        QVERIFY(h.estilo(2, 1).negrita);

        QWidget* impreso = nullptr;
        fijar_acciones_reporte([&](QWidget* w) { impreso = w; }, {});
        QTest::keyClick(f->fpAsientos, Qt::Key_F6);
        fijar_acciones_reporte({}, {});
        QCOMPARE(impreso, static_cast<QWidget*>(f.get()));

        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        QTest::keyClick(f->fpAsientos, Qt::Key_F7);
        guion().verificar();
        const QStringList archivos = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")});
        QCOMPARE(archivos.size(), 1);
        const auto celdas = prueba::celdas_xlsx(dir.filePath(archivos[0]));
        QCOMPARE(celdas.value(QStringLiteral("B1")).valor, QStringLiteral("Nro. Asiento"));
        // the workbook leaves out the "(Nuevo)" row, as every exported list does
        QCOMPARE(celdas.value(QStringLiteral("B2")).valor, numero_de(a));
        QCOMPARE(celdas.value(QStringLiteral("D2")).valor, QStringLiteral("Contabilidad"));
        QVERIFY(!celdas.contains(QStringLiteral("F1")));  // "Registro" is hidden
    }

    void listado_y_eliminacion() {
        asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        const int b = asentar(QDate(2024, 3, 6), {{"1101", 20, 0}, {"4101", 0, 19}});
        auto f = browser(3);
        QCOMPARE(f->fpAsientos->rowCount(), 1);  // not listed at load
        QCOMPARE(f->fpAsientos->item(0, 1)->text(), QStringLiteral("(Nuevo)"));
        f->VerReporte();
        QCOMPARE(f->fpAsientos->rowCount(), 3);
        f->chkDescuadre->setChecked(true);
        f->VerReporte();
        QCOMPARE(f->fpAsientos->rowCount(), 2);
        QCOMPARE(f->fpAsientos->item(1, 1)->text(), numero_de(b));
        f->cargar_detalle_asiento(1);
        QCOMPARE(f->fpDetalle->rowCount(), 2);
        // Free entries need a module.
        f->chkDescuadre->setChecked(false);
        f->chkMov->setChecked(true);
        guion().esperar_mensaje(QStringLiteral("Debe especificar un módulo para continuar"));
        f->VerReporte();
        QCOMPARE(f->fpAsientos->rowCount(), 2);  // left as it was
        f->chkMov->setChecked(false);
        f->VerReporte();
        // Marking all never marks the "(Nuevo)" row; deleting asks first.
        f->chkTodos->click();
        QCOMPARE(f->fpAsientos->item(0, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(f->fpAsientos->item(2, 0)->checkState(), Qt::Checked);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea eliminar los asientos seleccionados?"));
        f->Eliminar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar los asientos seleccionados?"));
        f->Eliminar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(f->fpAsientos->rowCount(), 1);  // rebuilt

        // A closed period: the entry stays and the user is told; a user without the delete right
        // is refused before the question.
        asentar(QDate(2024, 3, 31), {{"4101", 1, 0}, {"3101", 0, 1}}, QStringLiteral("Contabilidad"), true);
        f->VerReporte();
        f->chkTodos->click();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea eliminar"))
            .esperar_mensaje(QStringLiteral("Ya Existe un cierre de ejercicio"));
        f->Eliminar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        derechos("01.002", 0, -1, -1, 0);
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f->Eliminar();
    }

    // A heading click sorts the listed entries, ascending first and descending on the next click,
    // keeping "(Nuevo)" first; the lines of an entry show their amounts the regional way.
    void lista_ordenada_y_detalle_regional() {
        const int a = asentar(QDate(2024, 3, 5), {{"1101", 1234.5, 0}, {"4101", 0, 1234.5}});
        const int b = asentar(QDate(2024, 3, 6), {{"1101", 20, 0}, {"4101", 0, 20}});
        sql(QStringLiteral("UPDATE enc_asiento SET as_descripcion = ? WHERE as_id = ?"), {QStringLiteral("Zeta"), a});
        sql(QStringLiteral("UPDATE enc_asiento SET as_descripcion = ? WHERE as_id = ?"), {QStringLiteral("Alfa"), b});
        auto f = browser(3);
        f->show();
        f->VerReporte();
        QHeaderView* cab = f->fpAsientos->horizontalHeader();
        const auto orden = [&] {
            QStringList t;
            for (int r = 0; r < f->fpAsientos->rowCount(); ++r) t << f->fpAsientos->item(r, 1)->text();
            return t;
        };
        const QPoint centro(cab->sectionViewportPosition(4) + cab->sectionSize(4) / 2, cab->height() / 2);
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {}, centro);
        QCOMPARE(orden(), (QStringList{QStringLiteral("(Nuevo)"), numero_de(b), numero_de(a)}));
        QCOMPARE(cab->sortIndicatorOrder(), Qt::AscendingOrder);
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, {}, centro);
        QCOMPARE(orden(), (QStringList{QStringLiteral("(Nuevo)"), numero_de(a), numero_de(b)}));

        f->cargar_detalle_asiento(1);
        auto* d = qobject_cast<DelegadoCeldas*>(f->fpDetalle->itemDelegate());
        QVERIFY(d);
        QCOMPARE(d->texto_numero(f->fpDetalle->model()->index(0, 1)), QStringLiteral("1.234,50"));
        QCOMPARE(d->texto_numero(f->fpDetalle->model()->index(1, 2)), QStringLiteral("1.234,50"));
    }

    // A double-click opens the real journal-entry form on that entry, or blank on "(Nuevo)".
    void doble_clic_abre_el_asiento() {
        const int a = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        sql(QStringLiteral("UPDATE enc_asiento SET as_descripcion = ? WHERE as_id = ?"), {QStringLiteral("Venta de marzo"), a});
        auto f = browser(3);
        f->VerReporte();
        QStringList visto;
        const auto mirar = [&visto](QDialog& d) {
            auto* e = qobject_cast<FrmAsientos*>(&d);
            visto << (e ? e->txtNumero->text() + u'|' + e->txtidasi->text() + u'|' + e->txtDescripcion->text() : QStringLiteral("otro"));
            return int(QDialog::Rejected);
        };
        for (int fila : {1, 0}) {
            guion().responder_modal(mirar, QStringLiteral("FrmAsientos"));
            f->abrir_asiento(fila);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed form goes, as between two clicks
        }
        QCOMPARE(visto, (QStringList{numero_de(a) + u'|' + QString::number(a) + QStringLiteral("|Venta de marzo"),
                                     QStringLiteral("(Nuevo)|0|")}));
    }

    void cierre_mensual_solo_con_asiento() {
        sql(QStringLiteral("UPDATE empresa SET cc_mo = '', cc_cf = ''"));
        auto f = browser(2);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el cierre mensual del periodo Febrero/2024?"))
            .esperar_mensaje(QStringLiteral("No ha configurado las cuentas"));
        f->cierre_mensual();
        sql(QStringLiteral("UPDATE empresa SET cc_cf = '5301'"));
        sql(QStringLiteral("INSERT INTO cta_prod (cta_prin, cta_mov) VALUES ('5301', '52')"));
        asentar(QDate(2024, 2, 10), {{"5201", 30, 0}, {"1101", 0, 30}});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el cierre mensual"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f->cierre_mensual();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_fecha >= ?"), {QDate(2024, 2, 29)}), 1);
        derechos("01.002", -1, -1, -1, -1);
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f->cierre_mensual();
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f->cierre_anual();
    }

    void cierre_anual_desde_el_dialogo() {
        sql(QStringLiteral("UPDATE empresa SET cc_resul = '3101', cc_deficit = '3102'"));
        // With no year to list, a double click on the list closes the dialog, and the closing ends silently.
        {
            auto f = browser(3);
            bool cerrado = false;
            guion().responder_modal(
                [&](QDialog& d) {
                    auto& v = static_cast<FrmVerEjer&>(d);
                    d.setResult(-1);
                    QTest::mouseDClick(v.Lista->viewport(), Qt::LeftButton);
                    cerrado = d.result() == QDialog::Accepted;
                    return d.result();
                },
                QStringLiteral("FrmVerEjer"));
            f->cierre_anual();
            QVERIFY(cerrado);
        }
        EjercicioEconomico e;
        e.descripcion = QStringLiteral("Año 2023");
        e.inicio = QDate(2023, 1, 1);
        e.fin = QDate(2023, 12, 31);
        guardar_ejercicio(conexion(), e, QStringLiteral("Ejercicio Económico"));
        asentar(QDate(2023, 5, 10), {{"1101", 100, 0}, {"4101", 0, 100}});
        auto f = browser(3);
        // The dialog closed without a choice ends silently.
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmVerEjer"));
        f->cierre_anual();
        // Choosing the year asks first; No posts nothing.
        int anios = -1;
        const auto elegir = [&](QDialog& d) {
            auto& v = static_cast<FrmVerEjer&>(d);
            anios = v.Lista->topLevelItemCount();
            v.elegir(0);
            return d.result();
        };
        guion().responder_modal(elegir, QStringLiteral("FrmVerEjer"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma el Cierre del Ejercicio \rDesde el 01/01/2023 al 31/12/2023 ?"));
        f->cierre_anual();
        // a double click on the list takes the year selected
        guion().responder_modal(
                   [&](QDialog& d) {
                       auto& v = static_cast<FrmVerEjer&>(d);
                       v.Lista->setCurrentItem(v.Lista->topLevelItem(0));
                       QTest::mouseDClick(v.Lista->viewport(), Qt::LeftButton);
                       return d.result();
                   },
                   QStringLiteral("FrmVerEjer"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma el Cierre del Ejercicio \rDesde el 01/01/2023 al 31/12/2023 ?"));
        f->cierre_anual();
        QCOMPARE(anios, 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó  Ejercicio a Cerrar Periodo 01/01/2023 31/12/2023")}),
                 2);
        // Yes posts the closing entry dated the last day, which brings the income account to zero.
        guion().responder_modal(elegir, QStringLiteral("FrmVerEjer"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el Cierre del Ejercicio"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->cierre_anual();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_fecha = ? AND as_cierre <> 0"), {QDate(2023, 12, 31)}), 1);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(das_debe - das_haber) FROM ren_asiento WHERE das_cc_asi = '4101'")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(das_haber - das_debe) FROM ren_asiento WHERE das_cc_asi IN ('3101', '3102')")), 100.0);
        // The same year again is refused by the closing itself.
        guion().responder_modal(elegir, QStringLiteral("FrmVerEjer"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el Cierre del Ejercicio"))
            .esperar_mensaje(QStringLiteral("Ya existe un cierre de este período"));
        f->cierre_anual();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
    }

    void carga_de_encabezados() {
        const int a = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        const QString ruta = dir_.filePath(QStringLiteral("enc.txt"));
        QVERIFY(escribir_archivo_texto(ruta, {QStringLiteral("Z1;05/03/2024;Uno;Contabilidad;0;1")}));
        auto f = browser(3);
        // Deleting every entry first: the journal then holds the file's entry alone.
        guion().esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar encabezado del asiento?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Eliminar todos los asientos?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f->migrar_encabezados();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {a}), 0);
        QCOMPARE(texto(QStringLiteral("SELECT as_numero FROM enc_asiento")), QStringLiteral("Z1"));
        // Without deleting: the file's entry is added.
        guion().esperar_mensaje(QStringLiteral("El archivo a migrar"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar encabezado"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Eliminar todos los asientos?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f->migrar_encabezados();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
        // No file chosen.
        guion().esperar_mensaje(QStringLiteral("El archivo a migrar"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar detalle del asiento?"))
            .responder_archivo(QString())
            .esperar_mensaje(QStringLiteral("No seleccionó ningún archivo"));
        f->migrar_renglones();
    }

    void ejercicios_del_formulario() {
        derechos("06.001", 0, -1, 0, 0);
        FrmEjerEcon f;
        f.txtDescrip->setText(QStringLiteral("año uno"));
        f.DTPFechaIni->setDate(QDate(2023, 1, 1));
        f.chkActivo->setChecked(true);
        f.cmdAdd->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("AÑO UNO"));
        // the save clears the dialog: a next save is a new year with today's dates
        QVERIFY(f.txtDescrip->text().isEmpty());
        QVERIFY(f.txtId->text().isEmpty());
        QCOMPARE(f.DTPFechaIni->date(), QDate(2024, 6, 1));
        QVERIFY(!f.chkActivo->isChecked());
        // Without the modify right an existing year is not changed.
        f.elegir(0);
        f.txtDescrip->setText(QStringLiteral("otro"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f.cmdAdd->click();
        QCOMPARE(texto(QStringLiteral("SELECT ejer_descrip FROM ejer_economico")), QStringLiteral("AÑO UNO"));
        // A failed save keeps what was typed.
        derechos("06.001", 0, -1, -1, 0);
        f.txtDescrip->setText(QString(101, u'x'));  // more than the column holds
        guion().esperar_mensaje();
        f.cmdAdd->click();
        QCOMPARE(f.txtDescrip->text(), QString(101, u'x'));
        // A year no row has any more: the save changes nothing and goes on as a save does.
        f.txtId->setText(QStringLiteral("999"));
        f.txtDescrip->setText(QStringLiteral("otro"));
        f.cmdAdd->click();
        QVERIFY(f.txtDescrip->text().isEmpty());
        QCOMPARE(texto(QStringLiteral("SELECT ejer_descrip FROM ejer_economico")), QStringLiteral("AÑO UNO"));
    }

    void centros_y_presupuesto() {
        derechos("01.003.001", 0, -1, -1, -1);
        FrmGcc g;
        QCOMPARE(g.Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una tipo de centro de costo"));
        g.Guardar();
        g.txtDescrip->setText(QStringLiteral("Planta"));
        g.Guardar();
        QCOMPARE(g.Lista->topLevelItemCount(), 2);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un tipo de centro de costo para continuar"));
        g.centros();
        g.elegir(1);
        const int tipo = traspaso().tipo_centro_costo_actual;
        QVERIFY(tipo > 0);
        // A new centre: frame disabled until saved, code given on save.
        traspaso().centro_costo_actual = 0;
        FrmCentroCosto c;
        QVERIFY(!c.Frame2->isEnabled());
        QVERIFY(!c.cmdPpto->isEnabled());
        c.txtDescripcion->setText(QStringLiteral("Corte"));
        c.guardar();
        QCOMPARE(c.txtCodigo->text(), QStringLiteral("1"));
        QVERIFY(c.Frame2->isEnabled());
        QVERIFY(c.cmdPpto->isEnabled());
        {
            // The code of an existing centre typed into a new one renames that centre; the frame
            // stays as it was.
            traspaso().centro_costo_actual = 0;
            FrmCentroCosto n;
            n.txtCodigo->setText(QStringLiteral("1"));
            n.txtDescripcion->setText(QStringLiteral("Corte fino"));
            n.guardar();
            QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = 1")), QStringLiteral("Corte fino"));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 1);
            QVERIFY(!n.Frame2->isEnabled());
            // A search that finds nothing says so under the program's own title.
            n.txtBuscar->setText(QStringLiteral("no hay tal cuenta"));
            guion().esperar_mensaje(QStringLiteral("Registro no encontrado"));
            n.buscar();
            QCOMPARE(guion().cajas().last().titulo, QString::fromLatin1(kTituloPrograma));
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Advertencia);
        }
        c.recargar_listas();
        c.ListaCd->topLevelItem(0)->setCheckState(0, Qt::Checked);
        const QString cuenta = c.ListaCd->topLevelItem(0)->text(1);
        guion().esperar_mensaje(QStringLiteral("Tiene que selecciona un tipo"));
        c.agregar();
        c.cmbTipo->setCurrentIndex(4);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("de clasificación Gastos Operativos?"));
        c.agregar();
        QCOMPARE(c.ListaCA->topLevelItemCount(), 1);
        QCOMPARE(contar(QStringLiteral("SELECT gasto_op FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = ?"), {cuenta}), 1);
        // "Marcar Todos" ticks every available account; the lists reloaded come unticked all the same
        c.chktcd->click();
        QVERIFY(c.ListaCd->topLevelItemCount() > 1);
        QCOMPARE(c.ListaCd->topLevelItem(1)->checkState(0), Qt::Checked);
        c.recargar_listas();
        for (int i = 0; i < c.ListaCd->topLevelItemCount(); ++i) QCOMPARE(c.ListaCd->topLevelItem(i)->checkState(0), Qt::Unchecked);
        QVERIFY(!c.ListaCd->topLevelItem(0)->icon(0).isNull());
        c.chktcd->click();
        // The kind of a ticked assigned account is changed through the kind picker; closing the
        // picker without a kind changes nothing.
        registrar_formulario(QStringLiteral("FrmvMaq"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmvMaq"));
            return d;
        });
        c.ListaCA->topLevelItem(0)->setCheckState(0, Qt::Checked);
        int modo = -1;
        for (const int elegido : {0, 3}) {
            guion().responder_modal(
                [&modo, elegido](QDialog&) {
                    modo = traspaso().lista_seleccion_modo;
                    traspaso().valor_seleccionado = elegido;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmvMaq"));
            if (elegido > 0)
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar las cuentas seleccionadas?"))
                    .esperar_mensaje(QStringLiteral("Proceso realizado con exito!!!"));
            c.cambiar_tipo_elegido();
            QCOMPARE(modo, 13);
            QCOMPARE(contar(QStringLiteral("SELECT carga_fabril FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = ?"), {cuenta}),
                     elegido > 0 ? 1 : 0);
        }
        QCOMPARE(contar(QStringLiteral("SELECT gasto_op FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = ?"), {cuenta}), 0);

        // The monthly budget of the centre.
        traspaso().campo_presupuesto = QStringLiteral("trab_ppto_mes");
        Frmptomes p;
        QCOMPARE(p.cmbperiodo->currentText(), QStringLiteral("2024"));
        p.fpLista->item(1, 1)->setText(QStringLiteral("1.500,50"));
        p.txtTotal->setText(QStringLiteral("abc"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar el total del presupuesto"));
        p.guardar();
        p.txtTotal->setText(QStringLiteral("18.000,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar los montos del presupuesto?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        p.guardar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_ppto_mes WHERE tpm_par = 1")), 12);
        QCOMPARE(numero(QStringLiteral("SELECT tpm_mon FROM trab_ppto_mes WHERE tpm_fec = ?"), {QDate(2024, 2, 29)}), 1500.5);
        QCOMPARE(numero(QStringLiteral("SELECT tpm_tot FROM trab_ppto_mes WHERE tpm_fec = ?"), {QDate(2024, 2, 29)}), 18000.0);
        // A month's amount shows two decimals, and one the table cannot hold is not taken.
        auto* d = qobject_cast<DelegadoCeldas*>(p.fpLista->itemDelegate());
        QVERIFY(d);
        const QModelIndex febrero = p.fpLista->model()->index(1, 1);
        QCOMPARE(d->texto_numero(febrero), QStringLiteral("1.500,50"));
        for (const auto& [escrito, queda] : {std::pair{"100.000.000,00", "1.500,50"}, std::pair{"-99.999.999,99", "-99.999.999,99"},
                                             std::pair{"2,345", "2,35"}}) {
            QLineEdit ed;
            d->setEditorData(&ed, febrero);
            ed.setText(QString::fromUtf8(escrito));
            d->setModelData(&ed, p.fpLista->model(), febrero);
            QCOMPARE(d->texto_numero(febrero), QString::fromUtf8(queda));
        }

        // The report form asks for a year first.
        FrmRpsto r;
        guion().esperar_mensaje(QStringLiteral("Seleccione el año del presupuesto"));
        r.VerReporte();
    }

    void importaciones_de_centros_del_formulario() {
        derechos("01.003.001", 0, -1, -1, -1);
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("Planta"));
        guardar_centro_costo(c, 1, QStringLiteral("Corte"), t);
        guardar_centro_costo(c, 2, QStringLiteral("Pintura"), t);
        vincular_cuentas_centro(c, 2, {QStringLiteral("5201"), QStringLiteral("5202")}, MateriaPrima);
        vincular_cuentas_centro(c, 1, {QStringLiteral("5202")}, ManoObra);
        traspaso().tipo_centro_costo_actual = t;
        FrmCtoCto lista;
        QCOMPARE(lista.ListaCC->topLevelItemCount(), 3);
        QCOMPARE(lista.ListaCC->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        // A row opens the editor on its centre.
        int fila_corte = 1;
        while (lista.ListaCC->topLevelItem(fila_corte)->text(0) != QStringLiteral("Corte")) ++fila_corte;
        QString abierto;
        guion().responder_modal(
            [&](QDialog& d) {
                abierto = static_cast<FrmCentroCosto&>(d).txtCodigo->text();
                return 0;
            },
            QStringLiteral("FrmCentroCosto"));
        lista.abrir_centro(fila_corte);
        QCOMPARE(abierto, QStringLiteral("1"));

        // "No" to the file question copies ticked links of another centre; an account the
        // centre has keeps its kind.
        traspaso().centro_costo_actual = 1;
        FrmCentroCosto e;
        int ofrecidos = 0, filas = 0;
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma importar desde un archivo?"))
            .responder_modal(
                [&](QDialog& d) {
                    auto& icc = static_cast<FrmICC&>(d);
                    ofrecidos = icc.cmbCC->count();
                    icc.cmbCC->setCurrentIndex(1);
                    icc.VerReporte();
                    filas = icc.ListaCd->topLevelItemCount();
                    icc.chktcd->click();
                    icc.procesar();
                    return d.result();
                },
                QStringLiteral("FrmICC"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar los datos seleccionados?"));
        e.importar();
        QCOMPARE(ofrecidos, 2);  // "(Seleccione Centro Costo)" and the other centre with links
        QCOMPARE(filas, 2);
        QCOMPARE(contar(QStringLiteral("SELECT materia_prima FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = '5201'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT mano_obra FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = '5202'")), 1);
        QCOMPARE(e.ListaCA->topLevelItemCount(), 2);

        // "Yes" loads the file in place of the centre's links.
        const QString ruta = dir_.filePath(QStringLiteral("ctas_cc.txt"));
        QVERIFY(escribir_archivo_texto(ruta, {QStringLiteral("5101;MO;0"), QStringLiteral("5301;CF;2")}));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma importar desde un archivo?"))
            .esperar_mensaje(QStringLiteral("Tipo de Movimiento (0=> MO, 1=>MP, 2=>CF)"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los centros de costos?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        e.importar();
        QCOMPARE(e.ListaCA->topLevelItemCount(), 2);
        QCOMPARE(contar(QStringLiteral("SELECT carga_fabril FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable = '5301'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 1 AND id_cta_contable IN ('5201', '5202')")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 2")), 2);

        // The file of centres: refused while centres have links, then loaded in place of all.
        const QString centros = dir_.filePath(QStringLiteral("centros.txt"));
        QVERIFY(escribir_archivo_texto(centros, {QStringLiteral("Código;Descripción;Tipo"), QStringLiteral("7;Ensamble;%1").arg(t)}));
        const auto cargar = [&](const QString& final) {
            guion().esperar_mensaje(QStringLiteral("Cod. Clafisicación"))
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los centros de costos?"))
                .responder_archivo(centros)
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿El archivo tiene título?"))
                .esperar_mensaje(final);
            lista.importar();
        };
        cargar(QString());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 2);
        vaciar({QStringLiteral("ctroc_ctac")});
        cargar(QStringLiteral("Proceso Realizado Con Éxito!!"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 1);
        QCOMPARE(lista.ListaCC->topLevelItemCount(), 2);
        QCOMPARE(lista.ListaCC->topLevelItem(1)->text(0), QStringLiteral("Ensamble"));
    }

    void reporte_de_presupuesto_del_formulario() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("Planta"));
        guardar_centro_costo(c, 1, QStringLiteral("Corte"), t);
        vincular_cuentas_centro(c, 1, {QStringLiteral("5201")}, MateriaPrima);
        PresupuestoAnual p;
        p.montos[2] = 100;
        p.total = 1200;
        guardar_presupuesto(c, kPresupuestoCentro, 1, 2024, p);
        const int id = asentar(QDate(2024, 3, 10), {{"5201", 30, 0}, {"1101", 0, 30}});
        sql(QStringLiteral("UPDATE ren_asiento SET das_id_cc = 1 WHERE das_id = ? AND das_cc_asi = '5201'"), {id});
        // The years offered are those of the payroll periods.
        sql(QStringLiteral("DELETE FROM trab_nomina"));
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO trab_nomina (id_trabajador, fecha_inicio) VALUES (1, ?)"), {QDate(2024, 3, 1)});
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        FrmRpsto r;
        QCOMPARE(r.cmbAnio->count(), 2);
        QCOMPARE(r.cmbPartida->count(), 2);  // "(Todos)" and "Planta / Corte"
        r.cmbAnio->setCurrentIndex(1);
        r.cmbMes->setCurrentIndex(3);
        r.cmbcalculos->setCurrentIndex(Contable);
        r.VerReporte();
        QCOMPARE(r.hoja().texto(1, 4), QStringLiteral("Presupuesto año 2024 mes Marzo"));
        QCOMPARE(r.hoja().numero(9, 8), 100.0);
        QCOMPARE(r.hoja().numero(11, 8), 30.0);
        QCOMPARE(r.hoja().numero(12, 8), 70.0);
        // The administrative mode reads purchases: none here.
        r.cmbcalculos->setCurrentIndex(Administrativo);
        r.VerReporte();
        QCOMPARE(r.hoja().numero(11, 8), 0.0);
        sql(QStringLiteral("DELETE FROM trab_nomina"));
    }

    void detalle_de_cuenta_sin_marcas() {
        derechos("01.001", 0, -1, -1, -1);
        asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        traspaso().tabla_codigos_largo = QStringLiteral("1101");
        FrmDetCta f;
        QCOMPARE(f.lblCuenta->text(), QStringLiteral("1101 Caja"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        // F4 released in the new account's box looks the account up and names it.
        f.txtCodDesde->setText(QStringLiteral("21"));
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        QString buscado;
        guion().responder_modal(
            [&buscado](QDialog&) {
                Traspaso& t = traspaso();
                buscado = QString::number(t.busqueda_tipo) + u'|' + t.busqueda_texto;
                t.busqueda_codigo = QStringLiteral("2101");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtCodDesde, Qt::Key_F4);
        QCOMPARE(buscado, QStringLiteral("0|21"));
        QCOMPARE(f.txtCodDesde->text(), QStringLiteral("2101"));
        QCOMPARE(f.txtDescripD->text(), QStringLiteral("Proveedores"));
        // With no line ticked the replacement is still confirmed and moves nothing.
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar la cuenta contable 1101 Caja por 2101 Proveedores?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.reemplazar();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_cc_asi = '2101'")), 0);
        f.chkTodos->click();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar la cuenta contable 1101 Caja por 2101 Proveedores?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.reemplazar();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_cc_asi = '2101'")), 1);

        // A purchase line opens the purchase form on its document: lines another form left for a
        // new document are not handed on, and the form works on suppliers.
        auto* fila = new QTreeWidgetItem(f.Lista);
        fila->setText(7, QStringLiteral("FC A-1"));
        fila->setText(8, QStringLiteral("P1"));
        fila->setText(9, QStringLiteral("Compras"));
        traspaso().renglones_documento.assign(2, RenglonDocumento{});
        traspaso().renglones_documento[0].articulo = QStringLiteral("A1");
        contexto_menu().modo_consulta = -1;
        registrar_formulario(QStringLiteral("FrmCompras"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCompras"));
            return d;
        });
        QString visto;
        guion().responder_modal(
            [&visto](QDialog&) {
                const Traspaso& t = traspaso();
                visto = t.documento_tipo + QLatin1Char('|') + t.documento_numero + QLatin1Char('|') + t.documento_proveedor +
                        QLatin1Char('|') + QString::number(t.renglones_documento.size()) + QLatin1Char('|') +
                        a_texto(t.renglones_documento[0].articulo) + QLatin1Char('|') + QString::number(contexto_menu().modo_consulta);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCompras"));
        f.abrir_documento(0);
        QCOMPARE(visto, QStringLiteral("FC|A-1|P1|1||0"));
    }

    // A document of the account detail opens as the saved document, whatever an earlier opener
    // left in the hand-over values (lines of a new purchase, a pre-invoice).
    void detalle_de_cuenta_abre_el_documento_guardado() {
        traspaso().tabla_codigos_largo = QStringLiteral("1101");
        FrmDetCta f;
        f.Lista->clear();
        for (const auto& [doc, socio, modulo] : {std::tuple{"FC 5", "P1", "Compras"}, std::tuple{"FV 1", "", "Ventas"}}) {
            auto* i = new QTreeWidgetItem(f.Lista);
            i->setText(7, QString::fromLatin1(doc));
            i->setText(8, QString::fromLatin1(socio));
            i->setText(9, QString::fromLatin1(modulo));
        }
        QString visto;
        for (const char* n : {"FrmCompras", "FrmVentas"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
            guion().responder_modal(
                [&visto](QDialog& d) {
                    const Traspaso& t = traspaso();
                    visto += QStringList{d.objectName(), t.documento_tipo, t.documento_numero,
                                         QString::number(t.renglones_documento.size()), t.reporte_origen ? "origen" : "",
                                         t.reporte_desde_grid ? "grid" : ""}
                                 .join('|') +
                             QLatin1Char(';');
                    return int(QDialog::Rejected);
                },
                nombre);
        }
        Traspaso& t = traspaso();
        RenglonDocumento viejo;
        viejo.articulo = QStringLiteral("A1");
        t.renglones_documento = {RenglonDocumento{}, viejo, RenglonDocumento{}};
        t.reporte_origen = true;
        t.reporte_desde_grid = false;
        f.abrir_documento(0);
        t.renglones_documento = {RenglonDocumento{}, viejo, RenglonDocumento{}};
        // a sale opens the sales form, also where the company sells through a fiscal printer
        empresa().empresa_impresora_fiscal = 1;
        f.abrir_documento(1);
        empresa().empresa_impresora_fiscal = 0;
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("FrmCompras|FC|5|1|origen|;FrmVentas|FV|1|3||grid;"));
    }

    void indice_y_ajuste_por_inflacion() {
        vaciar({QStringLiteral("ipc")});
        FrmTasaInt f;
        QCOMPARE(f.cmbperiodo->count(), 0);
        guion().esperar_mensaje(QStringLiteral("Seleccione un periodo para continuar"));
        f.guardar();
        guion().responder_entrada(QStringLiteral("2024"), QStringLiteral("Especifique el Año"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma crear el Período 2024 ?"));
        f.crear_periodo();
        QCOMPARE(f.cmbperiodo->count(), 1);
        // The same year again is refused by the key; a text that is no year by the conversion.
        guion().responder_entrada(QStringLiteral("2024")).responder_pregunta(Respuesta::Si).esperar_mensaje();
        f.crear_periodo();
        guion().responder_entrada(QStringLiteral("dos mil")).esperar_mensaje();
        f.crear_periodo();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ipc")), 12);
        f.cmbperiodo->setCurrentIndex(0);
        f.ver_interes();
        QCOMPARE(f.fpTasa->item(0, 1)->text(), QStringLiteral("0,00"));
        f.fpTasa->item(11, 1)->setText(QStringLiteral("1.234,5"));
        f.fpTasa->item(2, 1)->setText(QStringLiteral("x"));  // a value that is no number saves nothing
        guion().esperar_mensaje(QStringLiteral("no es un número"));
        f.guardar();
        QCOMPARE(numero(QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_mes = 12")), 0.0);
        f.fpTasa->item(2, 1)->setText(QStringLiteral("50"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        f.guardar();
        QCOMPARE(numero(QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_mes = 12")), 1234.5);
        // A year typed into the box is loaded at every key stroke (key down, key typed and key up,
        // each load audited), and a text changed without a key is loaded once; a text that is no
        // year warns, loads nothing and writes no audit row.
        const QString visto = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Visualizó los períodos de IPC '");
        const struct {
            const char* antes;
            std::function<void(QComboBox*)> hecho;
            int avisos;
            int vistos;
            const char* diciembre;  // what the grid then shows
        } casos[] = {
            {"202", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_4); }, 0, 3, "1.234,50"},
            {"2024", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Backspace); }, 0, 3, "0,00"},  // the last load is of 202
            {"", [](QComboBox* b) { b->lineEdit()->insert(QStringLiteral("2024")); }, 0, 1, "1.234,50"},
            {"", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Shift); }, 2, 0, "9"},  // an empty box: down and up
            {"20x", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Left); }, 2, 0, "9"},
        };
        for (const auto& k : casos) {
            f.cmbperiodo->setEditText(QString::fromLatin1(k.antes));
            f.cmbperiodo->lineEdit()->end(false);
            f.fpTasa->item(11, 1)->setText(QStringLiteral("9"));
            const int vistos = contar(visto);
            for (int i = 0; i < k.avisos; ++i) guion().esperar_mensaje(QStringLiteral("El período no es válido"));
            k.hecho(f.cmbperiodo);
            guion().verificar();
            QCOMPARE(contar(visto), vistos + k.vistos);
            QCOMPARE(f.fpTasa->item(11, 1)->text(), QString::fromLatin1(k.diciembre));
        }
        // a year with no period shows 0 everywhere and is not added to the periods by Enter
        f.cmbperiodo->setEditText(QStringLiteral("203"));
        f.cmbperiodo->lineEdit()->end(false);
        QTest::keyClick(f.cmbperiodo, Qt::Key_0);
        QCOMPARE(f.fpTasa->item(11, 1)->text(), QStringLiteral("0,00"));
        QTest::keyClick(f.cmbperiodo, Qt::Key_Return);
        QCOMPARE(f.cmbperiodo->count(), 1);
        // Values with more decimals than two are shown whole and saved back unchanged; one typed
        // with more than the column's five is kept at five on both back ends.
        sql(QStringLiteral("UPDATE ipc SET ipc_valor = 1.23456 WHERE ipc_mes = 1"));
        sql(QStringLiteral("UPDATE ipc SET ipc_valor = 98.7 WHERE ipc_mes = 2"));
        f.cmbperiodo->setCurrentIndex(0);
        emit f.cmbperiodo->activated(0);
        QCOMPARE(f.fpTasa->item(0, 1)->text(), QStringLiteral("1,23456"));
        QCOMPARE(f.fpTasa->item(1, 1)->text(), QStringLiteral("98,70"));
        f.fpTasa->item(3, 1)->setData(Qt::EditRole, 2.1234567);
        QCOMPARE(f.fpTasa->item(3, 1)->data(kRolDecimalesCelda).toInt(), 5);
        for (int i = 0; i < 2; ++i) {  // opened and saved twice
            guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
            f.guardar();
            emit f.cmbperiodo->activated(0);
        }
        QCOMPARE(numero(QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_mes = 1")), 1.23456);
        QCOMPARE(numero(QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_mes = 2")), 98.7);
        QCOMPARE(numero(QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_mes = 4")), 2.12346);
        QCOMPARE(f.fpTasa->item(3, 1)->text(), QStringLiteral("2,12346"));
        // A new period leaves no period chosen: the values still shown are not saved into another one.
        guion().responder_entrada(QStringLiteral("2025")).responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma crear el Período 2025 ?"));
        f.crear_periodo();
        QCOMPARE(f.cmbperiodo->count(), 2);
        QCOMPARE(f.cmbperiodo->currentText(), QString());
        guion().esperar_mensaje(QStringLiteral("Seleccione un periodo para continuar"));
        f.guardar();
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ipc_valor) FROM ipc WHERE ipc_periodo = 2025")), 0.0);

        sql(QStringLiteral("UPDATE plan_cuentas SET aju_inf = 0, depreciable = 0"));
        sql(QStringLiteral("UPDATE plan_cuentas SET aju_inf = ? WHERE codigo IN ('1101', '2101')"), {int(sesion().dialecto_verdadero)});
        FrmAjuxInf a;
        a.cmbAno->setCurrentText(QStringLiteral("2024"));
        a.VerReporte();
        QCOMPARE(a.hoja().texto(1, 4), QStringLiteral("Ajuste por Inflación Activo fijo No Depreciable"));
        QCOMPARE(a.hoja().filas(), 10);
        QCOMPARE(a.hoja().numero(3, 8), 1234.5);  // the closing index of the year
        QCOMPARE(a.hoja().nota(5, 8), QStringLiteral("=C8/D8"));
        QCOMPARE(a.hoja().nota(12, 9), QStringLiteral("=J9-K9"));
        // the grid's tip is the cell's note, Arial 9 bold, black on yellow
        a.resize(1400, 600);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        const QModelIndex celda = a.fpReporte->model()->index(8 - 1, 5 - 1);
        static_cast<QAbstractItemView*>(a.fpReporte)->scrollTo(celda);
        const QPoint punto = a.fpReporte->visualRect(celda).center();
        QHelpEvent ayuda(QEvent::ToolTip, punto, a.fpReporte->viewport()->mapToGlobal(punto));
        QCoreApplication::sendEvent(a.fpReporte->viewport(), &ayuda);
        QTRY_VERIFY(QToolTip::isVisible());
        for (const char* t : {"=C8/D8", "#ffff00", "font-family:Arial", "font-size:9pt", "font-weight:bold", "color:#000000"})
            QVERIFY2(QToolTip::text().contains(QLatin1String(t)), t);
        QToolTip::hideText();
        // the window's activation sets this report's print margins
        margenes_impresion() = MargenesImpresion{};
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&a, &activa);
        QCOMPARE(margenes_impresion().derecho, 150L);
        QCOMPARE(margenes_impresion().inferior, 1000L);
        a.chkDep->setChecked(true);
        a.VerReporte();
        QCOMPARE(a.hoja().texto(1, 4), QStringLiteral("Ajuste por Inflación Activo Fijo Depreciable"));
        QCOMPARE(a.hoja().filas(), 8);  // no account: only the totals row
    }

    void grupos_y_conceptos_del_formulario() {
        vaciar({QStringLiteral("flujo_efectivo"), QStringLiteral("clasificacion")});
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL, dpto = 0"));
        menu_codigo_actual() = QStringLiteral("01.002");
        FrmFE f;
        guion().responder_entrada(QStringLiteral("Operación"), QStringLiteral("Introduzca el nombre del grupo a Crear"));
        f.nuevo_grupo();
        QCOMPARE(f.cmbFe->count(), 1);
        f.cmbFe->setCurrentIndex(0);
        f.elegir_grupo();
        QVERIFY(f.ListaCd->topLevelItemCount() > 0);
        QCOMPARE(f.ListaCA->topLevelItemCount(), 0);
        f.ListaCd->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.asignar();
        QCOMPARE(f.ListaCA->topLevelItemCount(), 1);
        // a new group refills the group box and leaves the lists as they were
        const int disponibles = f.ListaCd->topLevelItemCount();
        guion().responder_entrada(QStringLiteral("Inversión"), QStringLiteral("Introduzca el nombre del grupo a Crear"));
        f.nuevo_grupo();
        QCOMPARE(f.cmbFe->count(), 2);
        QCOMPARE(f.cmbFe->currentIndex(), -1);
        QCOMPARE(f.ListaCA->topLevelItemCount(), 1);
        QCOMPARE(f.ListaCd->topLevelItemCount(), disponibles);
        f.cmbFe->setCurrentIndex(0);
        f.elegir_grupo();
        f.cmbMov->setCurrentIndex(2);
        f.cmbTrans->setCurrentIndex(1);
        f.guardar();
        QCOMPARE(contar(QStringLiteral("SELECT fe_monto_inverso * 10 + fe_transf FROM flujo_efectivo WHERE fe_descripcion = 'Operación'")), 21);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el Grupo Operación?"));
        f.eliminar_grupo();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM flujo_efectivo")), 1);
        QCOMPARE(f.ListaCA->topLevelItemCount(), 0);  // no group chosen any more
        QCOMPARE(f.ListaCd->topLevelItemCount(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE id_fe IS NOT NULL")), 0);

        sql(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Alquiler', 8)"));
        FrmAsmde m;
        QCOMPARE(m.cmbDpto->count(), 2);
        m.cmbDpto->setCurrentIndex(1);
        m.cargar_cuentas_concepto();
        // Ticking the title account 1 carries the tick to the accounts filed under it.
        QCOMPARE(m.ListaCd->topLevelItem(0)->text(1), QStringLiteral("1"));
        m.ListaCd->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(m.ListaCd->topLevelItem(1)->checkState(0), Qt::Checked);  // 11
        QCOMPARE(m.ListaCd->topLevelItem(3)->checkState(0), Qt::Checked);  // 110101
        QCOMPARE(m.ListaCd->topLevelItem(4)->text(1), QStringLiteral("2101"));
        QCOMPARE(m.ListaCd->topLevelItem(4)->checkState(0), Qt::Unchecked);
        m.asignar();
        QCOMPARE(m.ListaCA->topLevelItemCount(), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE dpto <> 0")), 4);
        // "..." opens the real concept editor, which stays open after a save whatever mode another
        // form left; the new concept is listed and the chosen one stays chosen
        QVERIFY(guardar_concepto_en_editor(m.cmdConcepto, QStringLiteral("Publicidad")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM clasificacion WHERE cla_cod = 8 AND cla_des = 'Publicidad'")), 1);
        QCOMPARE(m.cmbDpto->count(), 3);
        QVERIFY(m.cmbDpto->currentText().startsWith(QStringLiteral("Alquiler")));
        QCOMPARE(m.ListaCA->topLevelItemCount(), 4);
    }

    // The group box of the cash-flow groups: typing leaves no group chosen and empties the lists;
    // leaving the box loads the chosen group again, dropping the settings not saved.
    void grupo_de_flujo_al_teclear_y_al_salir() {
        vaciar({QStringLiteral("flujo_efectivo")});
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL"));
        crear_grupo_flujo(conexion(), QStringLiteral("Operación"));
        FrmFE f;
        f.cmbFe->setCurrentIndex(0);
        emit f.cmbFe->activated(0);
        QVERIFY(f.ListaCd->topLevelItemCount() > 0);
        QTest::keyClick(f.cmbFe, Qt::Key_X);
        QCOMPARE(f.cmbFe->currentIndex(), -1);
        QCOMPARE(f.cmbFe->currentText(), QStringLiteral("Operaciónx"));
        QCOMPARE(f.ListaCd->topLevelItemCount(), 0);
        // the program's own choice loads nothing; the user leaving the box does
        f.cmbFe->setCurrentIndex(0);
        QCOMPARE(f.ListaCd->topLevelItemCount(), 0);
        f.cmbMov->setCurrentIndex(2);
        salir_de(f.cmbFe);
        QVERIFY(f.ListaCd->topLevelItemCount() > 0);
        QCOMPARE(f.cmbMov->currentIndex(), 0);
    }

    void datos_avanzados_del_renglon() {
        const int id = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        traspaso().asiento_renglon_registro = contar(QStringLiteral("SELECT MIN(das_registro) FROM ren_asiento WHERE das_id = ?"), {id});
        FrmAsiAvan f;
        QCOMPARE(f.cmbObras->currentText(), QStringLiteral("(Seleccione)"));
        f.txtDocumento->setText(QStringLiteral("  DOC-9 "));
        f.txtidtrab->setText(QStringLiteral("abc"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Actualizar la información Suministrada?"));
        f.aceptar();
        QCOMPARE(texto(QStringLiteral("SELECT das_documento FROM ren_asiento WHERE das_registro = ?"), {traspaso().asiento_renglon_registro}),
                 QString());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Actualizar"));
        f.aceptar();
        QCOMPARE(texto(QStringLiteral("SELECT das_documento FROM ren_asiento WHERE das_registro = ?"), {traspaso().asiento_renglon_registro}),
                 QStringLiteral("DOC-9"));
        QVERIFY(valor(QStringLiteral("SELECT das_id_trab FROM ren_asiento WHERE das_registro = ?"), {traspaso().asiento_renglon_registro}).isNull());
        QCOMPARE(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_registro = ?"), {traspaso().asiento_renglon_registro}), 10.0);
        // "(Seleccione)" in the bank list is an empty text, not NULL
        const QString banco = QStringLiteral("SELECT das_cc_banco FROM ren_asiento WHERE das_registro = ?");
        const QVariantList registro{traspaso().asiento_renglon_registro};
        QVERIFY(!valor(banco, registro).isNull());
        QCOMPARE(texto(banco, registro), QString());
        // a stored bank code that no bank account has any more is shown and saved again
        sql(QStringLiteral("UPDATE ren_asiento SET das_cc_banco = 'ZZ-99' WHERE das_registro = ?"), registro);
        FrmAsiAvan g;
        QCOMPARE(g.cmbBanco->currentText(), QStringLiteral("ZZ-99"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Actualizar"));
        g.aceptar();
        QCOMPARE(texto(banco, registro), QStringLiteral("ZZ-99"));
    }

    // A code box names its party when the user leaves it, not when a search fills it; each box
    // names only its own party, and the name boxes take typing.
    void datos_avanzados_nombran_al_salir() {
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'PZ1'"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PZ1', 'J', 'J7', 'COMERCIAL SUR')"));
        sql(QStringLiteral("DELETE FROM clientes WHERE tipo = 'V' AND codigo = 'CZ1'"));
        sql(QStringLiteral("INSERT INTO clientes (codigo, tipo, razonsocial) VALUES ('CZ1', 'V', 'Cliente Zeta')"));
        const int id = asentar(QDate(2024, 3, 5), {{"1101", 10, 0}, {"4101", 0, 10}});
        traspaso().asiento_renglon_registro = contar(QStringLiteral("SELECT MIN(das_registro) FROM ren_asiento WHERE das_id = ?"), {id});
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        FrmAsiAvan f;
        for (QLineEdit* n : {f.txtNProv, f.txtNCte, f.txtNTrab, f.txtNBenef}) QVERIFY(!n->isReadOnly());
        f.txtIdBenef->setText(QStringLiteral("999999"));  // no beneficiary: its lookup would empty the name
        struct Caso {
            QLineEdit* codigo;
            QLineEdit* nombre;
            const char* tipo;      // busqueda_valor2 the search leaves
            const char* elegido;   // busqueda_codigo
            const char* en_caja;
            const char* al_salir;
        };
        const Caso casos[] = {{f.txtcodprov, f.txtNProv, "", "PZ1", "PZ1", "COMERCIAL SUR"},
                              {f.txtCliente, f.txtNCte, "V", "CZ1", "V CZ1", "Cliente Zeta"}};
        for (const Caso& c : casos) {
            guion().responder_modal(
                [&c](QDialog&) {
                    traspaso().busqueda_valor2 = QString::fromLatin1(c.tipo);
                    traspaso().busqueda_codigo = QString::fromLatin1(c.elegido);
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
            QTest::keyClick(c.codigo, Qt::Key_Return);
            QCOMPARE(c.codigo->text(), QString::fromLatin1(c.en_caja));
            QCOMPARE(c.nombre->text(), QString());
            // leaving the box names its party and no other
            f.txtNBenef->setText(QStringLiteral("a mano"));
            salir_de(c.codigo);
            QCOMPARE(c.nombre->text(), QString::fromUtf8(c.al_salir));
            QCOMPARE(f.txtNBenef->text(), QStringLiteral("a mano"));
        }
    }
};

MORVEL_TEST_DB(PruebaFrmDetAsi)
#include "prueba_frm_det_asi.moc"
