// Labour records: saved with the materials of a formula, reopened with their resource, formula
// and materials and saved again unchanged; the refusals; the labour details of an order.
#include <functional>

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/frm_v_maq.h"
#include "masters/registro_maestros.h"
#include "production/formulas.h"
#include "production/frm_dmo.h"
#include "production/frm_mano_obra.h"
#include "production/registro_mano_obra.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 9);

struct Base {
    int almacen = 0, dpto = 0, tarea = 0, formula = 0;
};

Base base() {
    Base x;
    x.almacen = almacen_prod(QStringLiteral("Planta"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.almacen);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), x.almacen);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), 0);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(x.almacen, 1, kDia.addDays(-3), QStringLiteral("HAR"), 50, 3);
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
    x.dpto = static_cast<int>(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Amasado', 2)"));
    x.tarea = static_cast<int>(c.ultimo_id());
    const int unidad = unidad_prod(QStringLiteral("KG"));
    Formula f;
    f.enc_art = QStringLiteral("PT");
    f.enc_maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    f.enc_uni = unidad;
    f.enc_cant = 1;
    f.enc_obser = QStringLiteral("Pan base");
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), unidad, 2, false, false},
                   {0, QStringLiteral("SAL"), QStringLiteral("Sal"), unidad, 0.5, false, false}};
    x.formula = guardar_formula(f);
    return x;
}

ManoObra registro(const Base& x) {
    ManoObra m;
    m.fecha = kDia;
    m.trabajador = 5;
    m.dpto = x.dpto;
    m.orden = 7;
    m.producida = 4;
    m.hora_inicio = QTime(7, 0);
    m.hora_fin = QTime(15, 0);
    m.tarea = x.tarea;
    m.observacion = QStringLiteral("masa");
    return m;
}

int lineas(int mo) { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_mod WHERE ren_mo = ?"), {mo}); }

}  // namespace

class PruebaRegistroManoObra : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void guardado_reabierto_y_guardado_otra_vez() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        // The formula's materials for 4 units: 8 of flour at its last entry price, 2 of salt
        // without a default warehouse.
        std::vector<MaterialManoObra> mat = componentes_formula(x.formula, 4);
        QCOMPARE(int(mat.size()), 2);
        QCOMPARE(mat[0].cantidad, 8.0);
        QCOMPARE(mat[0].almacen, x.almacen);
        QCOMPARE(mat[0].costo, 3.0);
        QVERIFY(mat[0].ubicacion > 0);
        QCOMPARE(mat[1].cantidad, 2.0);
        QCOMPARE(mat[1].almacen, 0);

        ManoObra m = registro(x);
        m.articulo = QStringLiteral("PT");
        m.formula = x.formula;
        m.materiales = mat;
        m.materiales[1].almacen = x.almacen;
        m.materiales[1].lote = QStringLiteral("L9");
        const int id = guardar_mano_obra(m);
        QVERIFY(id > 0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_art FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("PT"));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_status FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("PENDIENTE"));
        QCOMPARE(lineas(id), 2);

        // Reopened in the form: resource, formula and materials come back; saved again, kept.
        traspaso_produccion().mano_obra_modo = id;
        {
            FrmManoObra f;
            QCOMPARE(f.txtcodart->text(), QStringLiteral("PT"));
            QCOMPARE(valor_oculto_combo(f.cmbComponente->currentText(), 10).toInt(), x.formula);
            QCOMPARE(f.componentes().filas(), 2);
            QCOMPARE(f.componentes().numero(4, 1), 8.0);
            QCOMPARE(f.componentes().texto(6, 2), QStringLiteral("L9"));
            QCOMPARE(f.cmbClas->currentIndex(), 1);
            // the lot, the deviated units and the status are kept but never shown
            for (QWidget* w : {static_cast<QWidget*>(f.txtNroLote), static_cast<QWidget*>(f.txtCd), static_cast<QWidget*>(f.lblStatus)})
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
            // a worker box that holds no number stops the save
            const QString codigo = f.txtCodigo->text();
            f.txtCodigo->setText(QStringLiteral("x"));
            guion().esperar_mensaje(QStringLiteral("Debe especificar un trabajador"));
            f.validar_mano_obra();
            f.txtCodigo->setText(codigo);
            f.txtObser->setText(QStringLiteral("masa fina"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("Ana Pérez"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            f.validar_mano_obra();
        }
        QCOMPARE(lineas(id), 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT SUM(ren_cantidad) FROM ren_mod WHERE ren_mo = ?"), {id}).toDouble(), 10.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT ren_lote FROM ren_mod WHERE ren_mo = ? AND ren_art = 'SAL'"), {id}).toString(),
                 QStringLiteral("L9"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT mo_com FROM mano_obra WHERE mo_id = ?"), {id}), x.formula);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_obser FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("masa fina"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mano_obra")), 1);

        // "Cod Recurso:" offers another resource for the loaded record, after a confirmation.
        FrmManoObra g;
        // "Componentes:" picks the loaded record's formula in the pick list: nothing chosen empties
        // the materials, a formula brings its lines for the produced quantity.
        QVERIFY(!g.cmbComponente->isEnabled());
        registrar_formularios_maestros();
        auto formula = [&x](int entrada) {
            return [&x, entrada](QDialog& d) {
                auto& v = static_cast<FrmvMaq&>(d);
                if (entrada < 0) {
                    for (int i = 1; i < v.cmbMaquina->count(); ++i)
                        if (clave_entrada(v.cmbMaquina->itemData(i, Qt::UserRole + 1).toString()) == QString::number(x.formula))
                            v.cmbMaquina->setCurrentIndex(i);
                } else {
                    v.cmbMaquina->setCurrentIndex(entrada);
                }
                v.aceptar();
                return 1;
            };
        };
        guion().responder_modal(formula(0), QStringLiteral("FrmvMaq"));
        g.elegir_formula();
        QCOMPARE(g.cmbComponente->currentIndex(), 0);
        QCOMPARE(g.componentes().filas(), 0);
        guion().responder_modal(formula(-1), QStringLiteral("FrmvMaq"));
        g.elegir_formula();
        QCOMPARE(valor_oculto_combo(g.cmbComponente->currentText(), 10).toInt(), x.formula);
        QCOMPARE(g.componentes().filas(), 2);
        QCOMPARE(g.componentes().numero(4, 1), 8.0);
        // The formulas refilled for the resource keep the one chosen, whose lines fill the grid again.
        g.componentes().escribir_numero(4, 1, 99);
        g.cargar_formulas_recurso();
        QCOMPARE(valor_oculto_combo(g.cmbComponente->currentText(), 10).toInt(), x.formula);
        QCOMPARE(g.componentes().numero(4, 1), 8.0);
        // "Cod Recurso:" offers another resource for the loaded record, after a confirmation.
        QVERIFY(!g.txtcodart->isEnabled());
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        auto elegir = [](QDialog&) {
            traspaso().busqueda_codigo = QStringLiteral("HAR");
            return 1;
        };
        guion().responder_modal(elegir, QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma reemplazar el recurso actual?"));
        g.reemplazar_recurso();
        QCOMPARE(g.txtcodart->text(), QStringLiteral("PT"));
        guion().responder_modal(elegir, QStringLiteral("FrmBusAsi"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma reemplazar el recurso actual?"));
        g.reemplazar_recurso();
        QCOMPARE(g.txtcodart->text(), QStringLiteral("HAR"));
        QCOMPARE(g.txtDescArt->text(), QStringLiteral("Harina"));

        // Deleted with its lines.
        eliminar_mano_obra(id);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mano_obra")), 0);
        QCOMPARE(lineas(id), 0);
    }

    void rechazos() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        struct Caso {
            const char* nombre;
            std::function<void(ManoObra&)> cambio;
            bool orden, producida;
            QString mensaje;
        };
        const QList<Caso> casos{
            {"procesado", [](ManoObra& m) { m.estado = QStringLiteral("PROCESADO"); }, true, true,
             QStringLiteral("Movimiento PROCESADO no puede ser modificado ")},
            {"sin tarea", [](ManoObra& m) { m.tarea = 0; }, true, true, QStringLiteral("Debe especificar un tipo de tarea")},
            {"trabajador no numérico", [](ManoObra& m) { m.trabajador_numerico = false; }, true, true,
             QStringLiteral("Debe especificar un trabajador")},
            // a number passes, 0 and below included: the database has the last word on it
            {"trabajador 0", [](ManoObra& m) { m.trabajador = 0; }, true, true, QString()},
            {"trabajador negativo", [](ManoObra& m) { m.trabajador = -3; }, true, true, QString()},
            {"orden no numérica", [](ManoObra&) {}, false, true, QStringLiteral("Debe especificar una orden de producción")},
            {"cantidad no numérica", [](ManoObra&) {}, true, false, QStringLiteral("Debe especificar la cantidad producida")},
            {"completo", [](ManoObra&) {}, true, true, QString()},
        };
        for (const Caso& c : casos) {
            ManoObra m = registro(x);
            c.cambio(m);
            QVERIFY2(validar_mano_obra(m, c.orden, c.producida) == c.mensaje, c.nombre);
        }
        // A material without warehouse, or a record without department: nothing is written.
        ManoObra sin_almacen = registro(x);
        sin_almacen.materiales = componentes_formula(x.formula, 1);
        try {
            guardar_mano_obra(sin_almacen);
            QFAIL("a material without warehouse was saved");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("Debe especificar el almacén del material SAL"));
        }
        ManoObra sin_dpto = registro(x);
        sin_dpto.dpto = 0;
        sin_dpto.materiales = componentes_formula(x.formula, 1);
        sin_dpto.materiales.pop_back();
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_mano_obra(sin_dpto));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mano_obra")), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM ren_mod")), 0);
    }

    void detalles_de_la_orden() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ManoObra m = registro(x);
        const int id = guardar_mano_obra(m);
        m = registro(x);
        m.orden = 8;
        guardar_mano_obra(m);
        registrar_formulario(QStringLiteral("FrmManoObra"), [] { return new FrmManoObra; });
        traspaso_produccion().produccion_orden_numero = 7;
        FrmDmo d;
        QCOMPARE(d.lista().filas(), 2);
        QCOMPARE(d.lista().texto(1, 1), QStringLiteral("(Nuevo)"));
        QCOMPARE(d.lista().texto(1, 2).toInt(), id);
        QCOMPARE(d.lista().texto(4, 2), QStringLiteral("Ana Pérez"));
        // The headings hold no record number: a double click there warns and opens nothing.
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        emit d.fpLista->horizontalHeader()->sectionDoubleClicked(0);
        // A record opens with the order's box fixed to the order.
        bool fija = false;
        QString trabajador;
        guion().responder_modal(
            [&](QDialog& f) -> int {
                auto* op = f.findChild<QLineEdit*>(QStringLiteral("txtOp"));
                fija = op->text() == QStringLiteral("7") && !op->isEnabled();
                trabajador = f.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->text();
                return 0;
            },
            QStringLiteral("FrmManoObra"));
        d.abrir(2);
        QVERIFY(fija);
        QCOMPARE(trabajador, QStringLiteral("5"));
        QCOMPARE(traspaso_produccion().mano_obra_modo, id);
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmManoObra"));
        d.abrir(1);
        QCOMPARE(traspaso_produccion().mano_obra_modo, 0);
    }
};

MORVEL_TEST_DB(PruebaRegistroManoObra)

#include "prueba_registro_mano_obra.moc"
