// Month closings (the window, the month checks of document saves, the rule for a month with
// two rows) and the buttons of the tax and commission settings menus.

#include "config/cierres_config.h"
#include "config/frm_cierre_adm.h"
#include "config/frm_conf_ret.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/ui/formularios.h"
#include "taxes/registro_impuestos.h"
#include "tests/config/empresa_config.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int fila_de(QTableWidget* g, const QString& mes) {
    for (int f = 1; f < g->rowCount(); ++f)
        if (g->item(f, 0)->text() == mes) return f;
    return -1;
}

}  // namespace

class PruebaCierresAdm : public QObject {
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

    // A locked month refuses a document date and the next month accepts it.
    void mes_cerrado_y_mes_siguiente() {
        EmpresaConfig e;
        e.conceder("01.005");
        e.conexion().ejecutar("DELETE FROM cierre_adm");  // the month the start-up list opened
        // an older row of March that leaves it open
        e.conexion().ejecutar("INSERT INTO cierre_adm (ca_fecha, ca_activo, ca_contable) VALUES (?, -1, -1)", {QDate(2024, 3, 1)});
        fijar_reloj(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
        auto f = std::make_unique<FrmCierreAdm>();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró al módulo de cierre administrativo'"), 1);
        QCOMPARE(f->fpLista->item(0, 0)->text(), QStringLiteral("(Nuevo)"));

        // two closings through the closing dialog
        for (const QDate& d : {QDate(2024, 3, 31), QDate(2024, 4, 30)}) {
            guion().responder_modal(
                [d](QDialog& dlg) {
                    // the declaration-date dialog in its closing mode
                    if (dlg.windowTitle() != QStringLiteral("Cierre Administrativo")) return int(QDialog::Rejected);
                    dlg.findChild<QDateEdit*>("DTPFecha")->setDate(d);
                    dlg.findChild<QPushButton*>("cmdAdd")->click();
                    return dlg.result();
                },
                "FrmFDec");
            guion().responder_pregunta(Respuesta::Si, "¿Desea crear el cierre administrativo con fecha " +
                                                          d.toString("dd/MM/yyyy") + "?");
            guion().esperar_mensaje("Proceso completado con Éxito!!");
            f->crear_cierre(0);
        }
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = "
                          "'Registró el cierre administrativo con fecha 31/03/2024'"),
                 1);
        const int marzo = fila_de(f->fpLista, "03/2024");
        QCOMPARE(marzo, 2);  // the row of 31/03, above the row of 01/03 that shows the same month
        QCOMPARE(fila_de(f->fpLista, "04/2024"), 1);  // newest first
        QCOMPARE(f->fpLista->item(marzo, 1)->checkState(), Qt::Checked);
        QVERIFY(!(f->fpLista->item(marzo, 0)->flags() & Qt::ItemIsEditable));

        // lock the row of 31/03 for administrative work only: March is governed by its first row,
        // the older one of 01/03, which leaves it open
        f->fpLista->item(marzo, 1)->setCheckState(Qt::Unchecked);
        f->fpLista->item(0, 1)->setCheckState(Qt::Checked);  // the "(Nuevo)" row is never saved
        guion().esperar_mensaje("Proceso realizado con Éxito!!!");
        f->modificar();
        QVERIFY(esta_abierto_mes_administrativo(QDate(2024, 3, 15)));
        QVERIFY(esta_abierto_mes_contable(QDate(2024, 3, 15)));
        QVERIFY(esta_abierto_mes_administrativo(QDate(2024, 4, 2)));
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2024, 4, 30)), QString());
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2024, 5, 1)), QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));

        f->cargar_lista_cierres();
        QCOMPARE(f->fpLista->rowCount(), 4);
        QCOMPARE(f->fpLista->item(2, 1)->checkState(), Qt::Unchecked);
        QCOMPARE(f->fpLista->item(3, 1)->checkState(), Qt::Checked);

        // deleting: Delete on "(Nuevo)" does nothing; on a row, after the question
        f->fpLista->setCurrentCell(0, 0);
        QTest::keyClick(f->fpLista, Qt::Key_Delete);
        f->fpLista->setCurrentCell(1, 0);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar la fecha 04/2024 para los cierres administrativos/contable?");
        QTest::keyClick(f->fpLista, Qt::Key_Delete);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM cierre_adm WHERE ca_fecha = ?", {QDate(2024, 4, 30)}), 0);
        QCOMPARE(validar_fecha_ultimo_cierre_adm(QDate(2024, 4, 1)), QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));

        // read-only rights: saving, creating and deleting give the message
        e.conceder("01.005", true);
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f->modificar();
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f->crear_cierre(0);
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f->eliminar_cierre(1);
    }
};

class PruebaMenusConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        usar_empresa_iniciada();
        // stand-ins for the windows of other modules
        for (const char* n : {"FrmRetenciones", "FrmDolar", "FrmIgtf", "FrmComision", "FrmComxProd", "FrmComCon", "FrmIva"}) {
            const QString nombre = QString::fromLatin1(n);
            registrar_formulario(nombre, [nombre] {
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        }
    }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // Each button tests its menu code, which becomes the current one, and opens its window only
    // when the right is held.
    void cada_boton_prueba_su_codigo() {
        EmpresaConfig e;
        const auto cerrar = [](QDialog&) { return int(QDialog::Rejected); };
        auto ret = std::make_unique<FrmConfRet>();
        // without "06.008": neither IVA, dollar nor IGTF open
        for (int i : {3, 4, 5}) {
            guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
            ret->boton_pulsado(i);
            guion().verificar();
        }
        // "06.008" alone opens the three, the dollar rate among them (its main menu entry tests "06.009")
        e.conceder("06.008");
        guion().responder_modal(cerrar, "FrmIva").responder_modal(cerrar, "FrmDolar").responder_modal(cerrar, "FrmIgtf");
        for (int i : {3, 4, 5}) {
            tiene_permiso(QStringLiteral("01.001"));
            ret->boton_pulsado(i);
            QCOMPARE(menu_codigo_actual(), QStringLiteral("06.008"));
        }
        guion().verificar();

        // both withholding buttons test "06.005" (not "06.006") and choose the side they open
        e.conceder("06.006");
        for (int i : {1, 2}) {
            guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
            ret->boton_pulsado(i);
            guion().verificar();
        }
        e.conceder("06.005");
        guion().responder_modal(cerrar, "FrmRetenciones");
        ret->boton_pulsado(1);
        QCOMPARE(contexto_menu().permiso_retenciones, short(0));
        guion().responder_modal(cerrar, "FrmRetenciones");
        ret->boton_pulsado(2);
        QCOMPARE(contexto_menu().permiso_retenciones, short(-1));
        ret->boton_pulsado(9);  // no such button: nothing

        // commissions: "Comisión Productos" tests "06.014" and "Comisión Consulta" "06.015"
        auto com = std::make_unique<FrmConfComision>();
        guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
        com->cmdIVa->click();
        guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
        com->cmdRetIslr->click();
        guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
        com->cmdretIva->click();
        guion().verificar();
        e.conceder("06.014");
        guion().responder_modal(cerrar, "FrmComxProd");
        com->cmdRetIslr->click();
        guion().esperar_mensaje("Usted no tiene suficientes permisos para realizar esta operación!!");
        com->cmdIVa->click();
        guion().verificar();
        e.conceder("06.015");
        e.conceder("06.013");
        guion().responder_modal(cerrar, "FrmComCon").responder_modal(cerrar, "FrmComision");
        com->cmdIVa->click();
        QCOMPARE(menu_codigo_actual(), QStringLiteral("06.015"));
        com->cmdretIva->click();
        QCOMPARE(menu_codigo_actual(), QStringLiteral("06.013"));
    }
};

MORVEL_TEST_DB(PruebaCierresAdm)
MORVEL_TEST_DB(PruebaMenusConfiguracion)

#include "prueba_cierres_menus.moc"
