// Derived runs: a main article split into derived articles, its shares and costs, the links
// between exits and entries, the re-save, the quantity checks, a failing line leaving nothing,
// and the annulment; the writer of one exit with several linked entries.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/frm_pro_dia.h"
#include "production/frm_prod_continua.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 5, 4);

struct Base {
    int a = 0, b = 0, c = 0;
};

Base base() {
    Base x;
    x.a = almacen_prod(QStringLiteral("Matadero"));
    x.b = almacen_prod(QStringLiteral("Cortes"));
    x.c = almacen_prod(QStringLiteral("Frío"));
    articulo_prod(QStringLiteral("RES"), QStringLiteral("Res en canal"), x.a);
    articulo_prod(QStringLiteral("LOM"), QStringLiteral("Lomo"), x.b);
    articulo_prod(QStringLiteral("COS"), QStringLiteral("Costilla"), x.b);
    articulo_prod(QStringLiteral("HUE"), QStringLiteral("Hueso"), x.c);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(x.a, 1, kDia.addDays(-3), QStringLiteral("RES"), 20, 5);
    return x;
}

ProduccionDiaria corrida(const Base& x, double consumo, std::vector<double> cantidades) {
    ProduccionDiaria p;
    p.derivados = true;
    p.almacen = x.a;
    p.fecha = kDia;
    p.hora_inicio = QTime(6, 0);
    p.hora_fin = QTime(12, 0);
    p.trabajador = 5;
    p.dpto = 1;
    p.tarea = 1;
    p.codigo = QStringLiteral("RES");
    p.descripcion = QStringLiteral("Res en canal");
    p.producido = consumo;
    p.cantidad_real = consumo;
    p.lote = QStringLiteral("L7");
    const QString codigos[] = {QStringLiteral("LOM"), QStringLiteral("COS"), QStringLiteral("HUE")};
    const int almacenes[] = {x.b, x.b, x.c};
    for (int i = 0; i < int(cantidades.size()); ++i)
        p.materiales.push_back({codigos[i], codigos[i], cantidades[i], almacenes[i]});
    p.operadores = {{5, 1, 6}};
    return p;
}

double salida_total(const QString& uuid) {
    return valor_prod(QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv WHERE mid_tipo_mov = -1 AND mid_uuid = ?"), {uuid})
        .toDouble();
}

}  // namespace

class PruebaProduccionDerivada : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void partes_costos_y_enlaces() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        struct Caso {
            double consumo;
            std::vector<double> cantidades;
            std::vector<double> partes;
        };
        // 10 over 3, 3 and 4 splits exactly; over 1, 1 and 1 the last share takes the remainder.
        const QList<Caso> casos{{10, {3, 3, 4}, {3, 3, 4}}, {10, {1, 1, 1}, {3.33, 3.33, 3.34}}};
        double consumido = 0;
        for (const Caso& caso : casos) {
            ProduccionDiaria p = corrida(x, caso.consumo, caso.cantidades);
            guardar_produccion_derivados(p);
            consumido += caso.consumo;
            QVERIFY(!p.uuid.isEmpty());
            QCOMPARE(salida_total(p.uuid), caso.consumo);
            for (int i = 0; i < 3; ++i) {
                const MaterialProduccion& m = p.materiales[i];
                QVERIFY(m.mi_id > 0 && m.mid_id > 0);
                // Each entry has its own exit of the main article, linked both ways.
                const int salida = contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? "
                                                              "AND mi_tipo_mov = 1"),
                                               {m.mi_id, m.almacen});
                QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1 "
                                                    "AND mi_uuid = ? AND mi_der <> 0 AND mi_receta <> 0 AND mi_mov = 5"),
                                     {salida, p.uuid}),
                         m.mi_id);
                QCOMPARE(valor_prod(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = -1 "
                                                   "AND mid_cod_alm = ?"),
                                    {salida, x.a})
                             .toDouble(),
                         caso.partes[i]);
                // The entry carries the cost of its share of the main article (5 a unit).
                QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {m.mid_id}).toDouble(),
                         5 * caso.partes[i] / caso.cantidades[i]);
            }
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_uuid = ?"), {p.uuid}), 6);
            QCOMPARE(valor_prod(QStringLiteral("SELECT mi_hfin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"),
                                {p.materiales[2].mi_id})
                         .toString()
                         .left(5),
                     QStringLiteral("12:00"));
        }
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 20 - consumido);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOM"), kDia, x.b), 4.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HUE"), kDia, x.c), 5.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'RES'")), 0);
    }

    void regrabar_cargar_y_anular() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 10, {3, 3, 4});
        guardar_produccion_derivados(p);
        const int lomo = p.materiales[0].mi_id, hueso = p.materiales[2].mi_id;

        // Reloaded by its identifier: the main article, what it consumed and the derived rows.
        ProduccionDiaria leida;
        QVERIFY(cargar_produccion_derivada(p.uuid, leida));
        QVERIFY(leida.derivados);
        QCOMPARE(leida.codigo, QStringLiteral("RES"));
        QCOMPARE(leida.almacen, x.a);
        QCOMPARE(leida.producido, 10.0);
        QCOMPARE(int(leida.materiales.size()), 3);
        QCOMPARE(leida.materiales[2].mi_id, hueso);
        QCOMPARE(int(leida.operadores.size()), 1);
        QCOMPARE(leida.hora_inicio, QTime(6, 0));
        {
            // One of its entries opened by its number (as the order's produced list does): the
            // window shows the run, "Derivados" ticked, and addresses it by its identifier.
            traspaso_produccion().produccion_uuid.clear();
            traspaso().movimiento_inventario_id = p.materiales[1].mi_id;
            traspaso().almacen_actual = x.b;
            FrmProDia f;
            f.cargar();
            QVERIFY(f.chkDerivados->isChecked());
            QCOMPARE(f.txtcodart->text(), QStringLiteral("RES"));
            QCOMPARE(f.grilla().filas(), 3);
            QCOMPARE(traspaso_produccion().produccion_uuid, p.uuid);
            traspaso_produccion().produccion_uuid.clear();
        }

        // Saved again with more consumed and the bone row at 0: the exits are written again,
        // the entries keep their numbers; the bone entry stays and loses its exit.
        leida.producido = 12;
        leida.materiales[0].cantidad = 6;
        leida.materiales[2].cantidad = 0;
        // The stock check counts what the run took already: 10 of the 10 left plus its own 10.
        QCOMPARE(validar_cantidades_derivados(leida, consumo_derivados(leida.uuid)), QString());
        guardar_produccion_derivados(leida);
        QCOMPARE(leida.materiales[0].mi_id, lomo);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_uuid = ? AND mi_tipo_mov = -1"), {p.uuid}), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_uuid = ? AND mi_tipo_mov = 1"), {p.uuid}), 3);
        QCOMPARE(salida_total(p.uuid), 12.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 8.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOM"), kDia, x.b), 6.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'RES'")), 8);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod")), 1);

        // The loin's entry annulled from the window opened on it: that entry and the exit of the
        // main article linked to it (8 of the 12, its share of 6 over 9); the rest of the run
        // stays as it is.
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        traspaso_produccion().produccion_uuid = p.uuid;
        traspaso().movimiento_inventario_id = lomo;
        traspaso().almacen_actual = x.b;
        {
            FrmProDia f;
            f.cargar();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma ANULAR el Movimiento?"));
            guion().responder_entrada(QStringLiteral("error de pesaje"), QStringLiteral("Introduzca el motivo de la anulación"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
            f.anular();
        }
        traspaso_produccion().produccion_uuid.clear();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_uuid = ? AND mi_status = 'ANULADO' "
                                            "AND mi_motivo = 'error de pesaje'"),
                             {p.uuid}),
                 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_cod_alm_rel = ? "
                                            "AND mi_status = 'ANULADO'"),
                             {lomo, x.b}),
                 1);
        QCOMPARE(salida_total(p.uuid), 4.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 16.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOM"), kDia, x.b), 0.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("COS"), kDia, x.b), 3.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'RES'")), 16);
        QCOMPARE(contar_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'LOM'")), 0);
        // Only the entry's own line loses its produced quantity.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_uuid = ? AND mid_producido = 0"), {p.uuid}), 1);
    }

    void rechazos_y_fallos_no_dejan_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        struct Caso {
            double consumo;
            std::vector<double> cantidades;
            int almacen;
            QString mensaje;
        };
        const QList<Caso> casos{
            {10, {0, 0, 0}, x.a, QStringLiteral("todos los productos con cantidad cero")},
            {0, {3, 3, 4}, x.a, QStringLiteral("La cantidad del producto no puede ser cero")},
            {25, {3, 3, 4}, x.a, QStringLiteral("La cantidad del producto (25) RES  excede la existencia (20)")},
            {10, {3, 3, 4}, 0, QStringLiteral("Debe seleccionar un Almacén Descarga")},
        };
        for (const Caso& c : casos) {
            ProduccionDiaria p = corrida(x, c.consumo, c.cantidades);
            p.almacen = c.almacen;
            try {
                guardar_produccion_derivados(p);
                QFAIL("a refused run was saved");
            } catch (const ErrorBD& err) {
                QCOMPARE(err.mensaje(), c.mensaje);
            }
        }
        // A derived row in a warehouse without locations: the rows before it go too.
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Vacío', 0)"));
        ProduccionDiaria p = corrida(x, 10, {3, 3, 4});
        p.materiales[2].almacen = static_cast<int>(conexion().ultimo_id());
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_derivados(p));
        QVERIFY(p.uuid.isEmpty());
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM oper_prod")), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 20.0);
    }

    // A main article whose stock is summed from fractional lines (0,1 + 2,05 + 2,8, a residue
    // below the 4,95 shown): consuming 4,95 passes the stock check, 0,00001 more does not.
    void existencia_fraccionaria() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        articulo_prod(QStringLiteral("FRA"), QStringLiteral("Recorte"), x.a);
        for (double q : {0.1, 2.05, 2.8}) movimiento_prod(x.a, 1, kDia.addDays(-2), QStringLiteral("FRA"), q, 5);
        ProduccionDiaria p = corrida(x, 4.95, {2, 2.95});
        p.codigo = QStringLiteral("FRA");
        p.descripcion = QStringLiteral("Recorte");
        QCOMPARE(validar_cantidades_derivados(p, 0), QString());
        // The message quotes the quantity box as typed, the formula's description and the stock.
        p.producido = 4.95001;
        p.producido_texto = QStringLiteral("4,95001");
        p.descripcion_formula = QStringLiteral("Despiece / Nro Lote: 1");
        QCOMPARE(validar_cantidades_derivados(p, 0),
                 QStringLiteral("La cantidad del producto (4,95001) FRA Despiece / Nro Lote: 1 excede la existencia (4,95)"));
    }

    void una_salida_con_varias_entradas() {
        // The layout of one raw article leaving with all its derived articles: every entry
        // points to the exit, the exit to the last entry; prices and percentages as given.
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        DatosDerivados d;
        d.fecha = kDia;
        d.trabajador = 5;
        d.nro_op = 77;
        d.comentario_salida = d.comentario_entrada = QStringLiteral("Producción asociada a la orden número 77");
        d.lote = QStringLiteral("L9");
        SalidaDerivada s;
        s.almacen = x.a;
        s.codigo = QStringLiteral("RES");
        s.descripcion = QStringLiteral("Res en canal");
        s.cantidad = 10;
        s.producido = 10;
        s.precio = 2;
        s.entradas = {{0, 0, x.b, QStringLiteral("LOM"), QStringLiteral("Lomo"), 5, 5, 2.4, 60},
                      {0, 0, x.c, QStringLiteral("HUE"), QStringLiteral("Hueso"), 4, 0, 2, 40}};
        unidad_de_trabajo(conexion(), [&] { guardar_salida_derivada(d, s); });
        QVERIFY(s.mi_id > 0 && s.mid_id > 0);
        for (const EntradaDerivada& en : s.entradas)
            QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1 "
                                                "AND mi_nro_op = 77"),
                                 {en.mi_id, en.almacen}),
                     s.mi_id);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1"), {s.mi_id}),
                 s.entradas[1].mi_id);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {s.entradas[0].mid_id}).toDouble(), 2.4);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_porc FROM det_mov_inv WHERE mid_id = ?"), {s.entradas[1].mid_id}).toDouble(), 40.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("HUE"), kDia, x.c), 4.0);

        // Written again in place: same numbers, nothing added.
        const int antes = contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv"));
        s.cantidad = 8;
        unidad_de_trabajo(conexion(), [&] { guardar_salida_derivada(d, s); });
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), antes);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 12.0);
    }

    void corrida_contabilizada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProduccionDiaria p = corrida(x, 10, {3, 3, 4});
        guardar_produccion_derivados(p);
        // One derived entry posted to accounting: the run is neither saved again nor annulled,
        // by the rules or from the window (before any right or question).
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '15' WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                            {p.materiales[1].mi_id, x.b});
        ProduccionDiaria leida;
        QVERIFY(cargar_produccion_derivada(p.uuid, leida));
        leida.producido = 12;
        QCOMPARE(validar_produccion_diaria(leida), QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_produccion_derivados(leida));
        QCOMPARE(salida_total(p.uuid), 10.0);
        // The window opened on the posted entry refuses to annul it.
        traspaso_produccion().produccion_uuid = p.uuid;
        traspaso().movimiento_inventario_id = p.materiales[1].mi_id;
        traspaso().almacen_actual = x.b;
        FrmProDia f;
        f.cargar();
        guion().esperar_mensaje(QStringLiteral("Movimiento contabilizado no puede ser eliminado"));
        f.anular();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO'")), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 10.0);
    }

    void formulario_derivados() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        conexion().ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Despiece')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Corte', 2)"));
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('09.005', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("09.005");
        FrmProDia f;
        f.cargar();
        auto* etiqueta = f.findChild<QLabel*>(QStringLiteral("lblEtiqueta10"));
        QVERIFY(etiqueta);
        f.chkDerivados->click();
        QCOMPARE(etiqueta->text(), QStringLiteral("Almacén Descarga"));
        f.chkDerivados->click();
        QCOMPARE(etiqueta->text(), QStringLiteral("Almacén Destino"));
        f.chkDerivados->click();
        f.txtcodart->setText(QStringLiteral("RES"));
        f.txtDescArt->setText(QStringLiteral("Res en canal"));
        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(x.a));
        f.txtCodTrab->setText(QStringLiteral("5"));
        f.txtCant->setText(QStringLiteral("6"));
        f.txtTotal->setText(QStringLiteral("6"));
        f.cmbDpto->setCurrentIndex(1);
        f.cmbClas->setCurrentIndex(1);
        f.DtpFI->setDate(kDia);
        Hoja& h = f.grilla();
        h.set_filas(2);
        h.escribir_texto(1, 1, QStringLiteral("LOM"));
        h.escribir_texto(2, 1, QStringLiteral("Lomo"));
        h.escribir_numero(4, 1, 2);
        h.escribir_numero(5, 1, x.b);
        h.escribir_texto(1, 2, QStringLiteral("HUE"));
        h.escribir_texto(2, 2, QStringLiteral("Hueso"));
        h.escribir_numero(4, 2, 1);
        h.escribir_numero(5, 2, x.c);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar el movimiento en inventario?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.guardar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("RES"), kDia, x.a), 14.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("LOM"), kDia, x.b), 2.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_der <> 0")), 4);

        // The production browser opens a derived entry as its derived run, by its identifier: the
        // main article consumed and the derived articles.
        registrar_formulario(QStringLiteral("FrmProDia"), [] { return new FrmProDia; });
        FrmProdContinua l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 2);
        bool derivada = false;
        QString producto, cantidad;
        QStringList articulos;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& g = static_cast<FrmProDia&>(d);
                derivada = g.chkDerivados->isChecked();
                producto = g.txtcodart->text();
                cantidad = g.txtCant->text();
                for (int r = 1; r <= g.grilla().filas(); ++r) articulos << g.grilla().texto(1, r);
                return 0;
            },
            QStringLiteral("FrmProDia"));
        l.abrir(3);
        QVERIFY(derivada);
        QCOMPARE(producto, QStringLiteral("RES"));
        QCOMPARE(cantidad, QStringLiteral("6,00"));
        QCOMPARE(articulos, QStringList({QStringLiteral("LOM"), QStringLiteral("HUE")}));
        QVERIFY(!traspaso_produccion().produccion_uuid.isEmpty());
        // "(Nuevo)" opens an empty run, whatever was opened before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
        guion().responder_modal(
            [&](QDialog& d) {
                derivada = static_cast<FrmProDia&>(d).chkDerivados->isChecked();
                return 0;
            },
            QStringLiteral("FrmProDia"));
        l.abrir(1);
        QVERIFY(!derivada);
        QVERIFY(traspaso_produccion().produccion_uuid.isEmpty());
    }
};

MORVEL_TEST_DB(PruebaProduccionDerivada)
#include "prueba_produccion_derivada.moc"
