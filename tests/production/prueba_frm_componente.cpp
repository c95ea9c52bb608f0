// The bill-of-materials window: its checks, the grid operations, a save, the lookup that loads a
// bill back, deleting a line and the bill, and the rights of its menu entry.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "production/frm_componente.h"
#include "production/registro_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void derechos(bool incluir, bool modificar, bool eliminar) {
    conexion().ejecutar(QStringLiteral("DELETE FROM permisologia"));
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                       "VALUES ('09.001.002', 'V', '1', 0, ?, ?, ?)"),
                        {incluir ? -1 : 0, modificar ? -1 : 0, eliminar ? -1 : 0});
    sesion().usuario_tipo_codigo = QStringLiteral("V;1");
}

void renglon(Hoja& g, int fila, const char* codigo, const char* descripcion, const char* cantidad, bool fijo, bool merma) {
    g.escribir_texto(1, fila, QLatin1String(codigo));
    g.escribir_texto(2, fila, QString::fromUtf8(descripcion));
    g.escribir_texto(3, fila, QStringLiteral("KG"));
    g.escribir_texto(4, fila, QLatin1String(cantidad));
    g.escribir_casilla(7, fila, fijo);
    g.escribir_casilla(8, fila, merma);
}

}  // namespace

class PruebaFrmComponente : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void guardar_buscar_y_eliminar() {
        EmpresaPrueba e(Esquema::Completa);
        registrar_formularios_produccion();
        derechos(true, true, true);
        const int alm = almacen_prod(QStringLiteral("Planta"));
        const int kg = unidad_prod(QStringLiteral("KG"));
        maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
        articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), alm);
        articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), alm, kg);
        articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), alm);

        FrmComponente f;
        QVERIFY(f.SSComponente->isEnabled());  // as designed: only a clearing disables it
        f.cancelar_formula();
        QVERIFY(!f.SSComponente->isEnabled());
        f.incluir_formula();
        QVERIFY(f.SSComponente->isEnabled());
        QVERIFY(!f.Barra->actions().at(0)->isEnabled() && f.Barra->actions().at(1)->isEnabled());
        // The checks, in their order.
        guion().esperar_mensaje(QStringLiteral("Debe especificar un batch"));
        f.guardar_formula();
        f.txtcodart->setText(QStringLiteral("  "));  // only an empty code is refused: blanks go on to the machine
        guion().esperar_mensaje(QStringLiteral("Debe especificar una maquinaria"));
        f.guardar_formula();
        f.txtcodart->setText(QStringLiteral("PT"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una maquinaria"));
        f.guardar_formula();
        f.cmbMaquina->setCurrentIndex(1);
        f.txtCantidad->setText(QStringLiteral("10"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una unidad"));
        f.guardar_formula();
        f.cmbUnidad->setCurrentIndex(1);
        f.txtHora->setText(QStringLiteral("dos"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar la ejecución"));
        f.guardar_formula();
        f.txtHora->setText(QStringLiteral("1,5"));
        f.txtLote->setText(QStringLiteral("x"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una descripción"));
        f.guardar_formula();
        QCOMPARE(f.txtLote->text(), QStringLiteral("0"));  // a lot that is not a number becomes 0
        f.txtObser->setText(QStringLiteral("   "));  // a description of blanks passes to the question
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma guardar los componentes?"));
        f.guardar_formula();
        guion().verificar();
        f.txtObser->setText(QStringLiteral("Receta"));

        // The grid: rows added after a row with a code, empty rows dropped, the total.
        Hoja& g = f.grilla();
        QCOMPARE(g.filas(), 1);
        f.agregar_fila_al_final(1);
        QCOMPARE(g.filas(), 1);  // no code: no new row
        // Part of a description and Enter: the one matching article fills the row, with its unit.
        g.escribir_texto(1, 1, QStringLiteral("Harin"));
        g.escribir_texto(4, 1, QStringLiteral("8,5"));
        f.buscar_articulo_fila(1);
        QCOMPARE(g.texto(1, 1), QStringLiteral("HAR"));
        QCOMPARE(g.texto(2, 1), QStringLiteral("Harina"));
        QCOMPARE(g.texto(3, 1), QStringLiteral("KG"));
        QCOMPARE(g.texto(5, 1), QString::number(kg));
        QCOMPARE(g.texto(4, 1), QStringLiteral("8,5"));  // the quantity is kept
        renglon(g, 1, "HAR", "Harina", "8,5", true, false);
        f.agregar_fila_al_final(1);
        renglon(g, 2, "SAL", "Sal", "0,25", false, true);
        f.agregar_fila_al_final(2);
        QCOMPARE(g.filas(), 3);
        QVERIFY(!f.salir_celda(1, 3));  // an empty code holds the cursor
        f.quitar_filas_vacias();
        QCOMPARE(g.filas(), 2);
        f.calcular_total_componentes();
        QCOMPARE(f.txtTotal->text(), QStringLiteral("8,75"));

        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar los componentes?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito"));
        f.guardar_formula();
        QCOMPARE(f.bill(), 0);
        QVERIFY(!f.SSComponente->isEnabled());
        QCOMPARE(g.filas(), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT enc_lote FROM enccomponente WHERE enc_id = 1")), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT enc_alm FROM enccomponente WHERE enc_id = 1")), 0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT enc_hora FROM enccomponente WHERE enc_id = 1")).toDouble(), 1.5);
        QCOMPARE(contar_prod(QStringLiteral("SELECT ren_fijo FROM rencomponente WHERE ren_art = 'HAR'")), -1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT ren_merma FROM rencomponente WHERE ren_art = 'SAL'")), 1);

        // The lookup chooses bill 1 and loads it.
        guion().responder_modal([](QDialog&) { traspaso().busqueda_valor2 = QStringLiteral("1"); return 1; }, QStringLiteral("FrmBPro"));
        f.buscar_formula();
        QCOMPARE(f.bill(), 1);
        QCOMPARE(f.txtcodart->text(), QStringLiteral("PT"));
        QCOMPARE(f.txtdescArt->text(), QStringLiteral("Pan"));
        // the base quantity and the time as stored
        QCOMPARE(f.txtCantidad->text(), QStringLiteral("10"));
        QCOMPARE(f.txtHora->text(), QStringLiteral("1,5"));
        QCOMPARE(f.cmbAlmacen->currentIndex(), 0);
        QCOMPARE(g.filas(), 2);
        QVERIFY(g.dato(7, 1).toBool() && !g.dato(8, 1).toBool());
        QVERIFY(!g.dato(7, 2).toBool() && g.dato(8, 2).toBool());
        QCOMPARE(f.txtTotal->text(), QStringLiteral("8,75"));
        // A search closed without a choice changes nothing.
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmBPro"));
        f.buscar_formula();
        QCOMPARE(f.bill(), 1);

        // The Delete key deletes a stored line at once.
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente?"));
        f.eliminar_fila(2);
        QCOMPARE(g.filas(), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM rencomponente WHERE ren_com = 1")), 1);
        f.eliminar_fila(1);  // the only row: nothing, no question

        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el componente Pan?"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.eliminar_formula();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enccomponente")), 0);
        f.eliminar_formula();  // nothing loaded: nothing asked

        derechos(false, false, false);
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        f.incluir_formula();
        QVERIFY(!f.SSComponente->isEnabled());
    }
};

MORVEL_TEST_DB(PruebaFrmComponente)
#include "prueba_frm_componente.moc"
