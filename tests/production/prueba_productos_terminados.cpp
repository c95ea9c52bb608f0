// Finished products registered by an operator: the entry of the destination paired with the
// exit of the origin at the product's average cost, the deviated units with their correction and
// annulment, the annulment of the whole registration, the refusals, and the form and its list.
#include <functional>
#include <tuple>

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "production/frm_lista_pt.h"
#include "production/frm_pt.h"
#include "production/productos_terminados.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 4, 6);

struct Base {
    int origen = 0, destino = 0, defectos = 0, dpto = 0, tarea = 0;
};

Base base() {
    Base x;
    x.origen = almacen_prod(QStringLiteral("Planta"));
    x.destino = almacen_prod(QStringLiteral("Despacho"));
    x.defectos = almacen_prod(QStringLiteral("Defectos"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.origen);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(x.origen, 1, kDia.addDays(-5), QStringLiteral("PT"), 10, 4);
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO dpto (dpt_des) VALUES ('Panadería')"));
    x.dpto = static_cast<int>(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Empaque', 2)"));
    x.tarea = static_cast<int>(c.ultimo_id());
    return x;
}

ProductosTerminados registro(const Base& x, double cantidad) {
    ProductosTerminados r;
    r.almacen_origen = x.origen;
    r.almacen_destino = x.destino;
    r.codigo = QStringLiteral("PT");
    r.descripcion = QStringLiteral("Pan");
    r.fecha = kDia;
    r.hora_inicio = QTime(8, 0);
    r.hora_fin = QTime(12, 30);
    r.trabajador = 5;
    r.dpto = x.dpto;
    r.tarea = x.tarea;
    r.cantidad = cantidad;
    return r;
}

// The registration form as its audit rows name it: its caption with the user's branch, its module.
const QString kCaption = QStringLiteral("Centro / Registrar Productos Terminados");
const QObject* formulario_prueba() {
    static QObject o;
    o.setProperty("Tag", QStringLiteral("Producción"));
    return &o;
}

double linea(int mi_id, int almacen, int signo, const char* columna = "mid_cantidad") {
    return valor_prod(QStringLiteral("SELECT %1 FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?")
                          .arg(QLatin1String(columna)),
                      {mi_id, almacen, signo})
        .toDouble();
}

QString estado(int mi_id, int almacen, int signo) {
    return valor_prod(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                      {mi_id, almacen, signo})
        .toString();
}

double promedio() { return valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'PT'")).toDouble(); }
double existencia_guardada() { return valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = 'PT'")).toDouble(); }
double en(int almacen) { return existencia_articulo_a_fecha(QStringLiteral("PT"), kDia.addDays(30), almacen); }
int movimientos() { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")); }

void permisos(const QString& menu, bool eliminar) {
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                       "VALUES (?, 'V', '1', 0, -1, -1, ?)"),
                        {menu, eliminar ? -1 : 0});
    sesion().usuario_tipo_codigo = QStringLiteral("V;1");
    menu_codigo_actual() = menu;
}

}  // namespace

class PruebaProductosTerminados : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void entrada_salida_y_costo_promedio() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        QCOMPARE(promedio(), 4.0);
        ProductosTerminados r = registro(x, 6);
        const int salida = guardar_productos_terminados(r, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        QVERIFY(r.mi_id > 0);
        QCOMPARE(r.salida_id, salida);
        // The entry and the exit point at each other; both at the product's average cost.
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                             {r.mi_id, x.destino}),
                 salida);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"),
                             {salida, x.origen}),
                 r.mi_id);
        QCOMPARE(linea(r.mi_id, x.destino, 1), 6.0);
        QCOMPARE(linea(salida, x.origen, -1), 6.0);
        QCOMPARE(linea(r.mi_id, x.destino, 1, "mid_precio"), 4.0);
        QCOMPARE(linea(salida, x.origen, -1, "mid_precio_prom"), 4.0);
        QCOMPARE(promedio(), 4.0);
        QCOMPARE(en(x.origen), 4.0);
        QCOMPARE(en(x.destino), 6.0);
        QCOMPARE(existencia_guardada(), 10.0);
        QCOMPARE(estado(r.mi_id, x.destino, 1), QStringLiteral("PROCESADO"));
        QVERIFY(valor_prod(QStringLiteral("SELECT mi_comentario FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = -1"), {salida})
                    .toString()
                    .startsWith(QStringLiteral("Productos registrada del día ")));
        QVERIFY(valor_prod(QStringLiteral("SELECT mi_ffin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id}).isNull());
        QCOMPARE(valor_prod(QStringLiteral("SELECT mi_hfin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id})
                     .toString()
                     .left(5),
                 QStringLiteral("12:30"));

        // Opened and saved again with fewer units and an end date: the same two movements.
        ProductosTerminados g;
        QVERIFY(cargar_productos_terminados(r.mi_id, x.destino, g));
        QCOMPARE(g.almacen_origen, x.origen);
        QCOMPARE(g.cantidad, 6.0);
        QCOMPARE(g.trabajador, 5);
        QCOMPARE(g.tarea, x.tarea);
        const int antes = movimientos();
        g.cantidad = 4;
        g.fecha_fin = kDia.addDays(1);
        QCOMPARE(guardar_productos_terminados(g, QStringLiteral("Despacho"), kCaption, formulario_prueba()), salida);
        QCOMPARE(movimientos(), antes);
        QCOMPARE(linea(salida, x.origen, -1), 4.0);
        QCOMPARE(en(x.origen), 6.0);
        QCOMPARE(promedio(), 4.0);
        QCOMPARE(a_fecha(valor_prod(QStringLiteral("SELECT mi_ffin FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id})),
                 kDia.addDays(1));
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id}), salida);
    }

    void rechazos() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        ProductosTerminados guardado = registro(x, 2);
        guardar_productos_terminados(guardado, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        const int homonimo = almacen_prod(QStringLiteral("Planta"));  // another warehouse of the origin's name
        struct Caso {
            const char* nombre;
            std::function<void(ProductosTerminados&)> cambio;
            double existencia;
            QString mensaje;
        };
        const QList<Caso> casos{
            {"sin origen", [](ProductosTerminados& r) { r.almacen_origen = 0; }, 8, QStringLiteral("Debe especificar un almacén origen")},
            {"sin destino", [](ProductosTerminados& r) { r.almacen_destino = 0; }, 8, QStringLiteral("Debe especificar un almacén destino")},
            {"mismo almacén", [&](ProductosTerminados& r) { r.almacen_destino = x.origen; }, 8,
             QStringLiteral("Al almacén origen no puede ser igual al destino")},
            {"destino del mismo nombre", [&](ProductosTerminados& r) { r.almacen_destino = homonimo; }, 8,
             QStringLiteral("Al almacén origen no puede ser igual al destino")},
            {"otro destino guardado", [&](ProductosTerminados& r) { r.mi_id = 1; r.almacen_destino = x.defectos; }, 8,
             QStringLiteral("No puede cambiar los almacenes de un registro guardado")},
            {"sin producto", [](ProductosTerminados& r) { r.codigo = QStringLiteral(" "); }, 8, QStringLiteral("Debe especificar un producto")},
            {"producto inexistente", [](ProductosTerminados& r) { r.codigo = QStringLiteral("XX"); }, 8,
             QStringLiteral("El producto especificado no existe")},
            {"sin operador", [](ProductosTerminados& r) { r.trabajador_numerico = false; }, 8, QStringLiteral("Debe especificar un operador")},
            // (a number is all the check asks of the operator's box)
            {"operador 0", [](ProductosTerminados& r) { r.trabajador = 0; }, 8, QString()},
            {"sin departamento", [](ProductosTerminados& r) { r.dpto = 0; }, 8, QStringLiteral("Debe especificar un Departamento")},
            {"sin tarea", [](ProductosTerminados& r) { r.tarea = 0; }, 8, QStringLiteral("Debe especificar una Tarea")},
            {"cantidad cero", [](ProductosTerminados& r) { r.cantidad = 0; }, 8, QStringLiteral("La cantidad debe ser mayor a 0")},
            {"cantidad negativa", [](ProductosTerminados& r) { r.cantidad = -3; }, 8, QStringLiteral("La cantidad debe ser mayor a 0")},
            {"sobre la existencia", [](ProductosTerminados& r) { r.cantidad = 9; }, 8,
             QStringLiteral("La cantidad no puede ser mayor a la existencia")},
        };
        for (const Caso& c : casos) {
            ProductosTerminados r = registro(x, 3);
            ProductosTerminados previo;
            c.cambio(r);
            if (r.mi_id > 0) previo = guardado;
            QCOMPARE(validar_productos_terminados(r, true, c.existencia, true, previo), c.mensaje);
        }
        QCOMPARE(validar_productos_terminados(registro(x, 3), false, 0, true, {}), QStringLiteral("Debe especificar una cantidad"));
        QCOMPARE(validar_productos_terminados(registro(x, 3), true, 8, false, {}), QStringLiteral("Debe especificar una cantidad"));
        QCOMPARE(validar_productos_terminados(registro(x, 3), true, 8, true, {}), QString());

        // The deviated units: refused not above 0, without warehouse or registration.
        ProductosTerminados d = guardado;
        d.almacen_desviada = x.defectos;
        for (double q : {0.0, -2.0}) {
            d.desviada = q;
            QCOMPARE(validar_productos_desviados(d), QStringLiteral("Debe especificar una cantidad"));
        }
        d.desviada = 1;
        d.almacen_desviada = 0;
        QCOMPARE(validar_productos_desviados(d), QStringLiteral("Debe especificar un almacén"));
        d.almacen_desviada = x.defectos;
        d.mi_id = 0;
        QCOMPARE(validar_productos_desviados(d), QStringLiteral("No hay productos terminados registrados"));
    }

    void desviadas_correccion_y_anulaciones() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        // Deviated units typed before the first save are already in the exit; saved again with
        // none, the exit holds the accepted units alone.
        ProductosTerminados r = registro(x, 5);
        r.desviada = 3;
        guardar_productos_terminados(r, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        QCOMPARE(linea(r.salida_id, x.origen, -1), 8.0);
        r.desviada = 0;
        guardar_productos_terminados(r, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        QCOMPARE(linea(r.salida_id, x.origen, -1), 5.0);

        // A defective warehouse without a location refuses the line: the exit does not grow.
        conexion().ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Vacío', 0)"));
        const int vacio = static_cast<int>(conexion().ultimo_id());
        const int antes = movimientos();
        ProductosTerminados falla = r;
        falla.desviada = 3;
        falla.almacen_desviada = vacio;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_productos_desviados(falla, QStringLiteral("Vacío"), kCaption, formulario_prueba()));
        QCOMPARE(movimientos(), antes);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 5.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_des FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id}), 0);

        // 3 deviated units: their entry, linked from the registration; the exit carries 8.
        r.desviada = 3;
        r.desviada_texto = QStringLiteral("3,00");
        r.almacen_desviada = x.defectos;
        guardar_productos_desviados(r, QStringLiteral("Defectos"), kCaption, formulario_prueba());
        QVERIFY(r.desviada_id > 0);
        // Its audit row: the caption as shown, "Mov 0" (no defective entry before), the quantity
        // as typed, the form's module.
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'Producción'"),
                             {QStringLiteral("Registró Centro / Registrar Productos Terminados Mov 0 Defectos Cantidad 3,00")}),
                 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_des FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                             {r.mi_id, x.destino}),
                 r.desviada_id);
        QCOMPARE(linea(r.desviada_id, x.defectos, 1), 3.0);
        QCOMPARE(linea(r.desviada_id, x.defectos, 1, "mid_precio"), 4.0);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 8.0);
        QCOMPARE(en(x.origen), 2.0);
        QCOMPARE(promedio(), 4.0);

        // Saving the first tab again keeps the deviated units in the exit.
        ProductosTerminados g;
        QVERIFY(cargar_productos_terminados(r.mi_id, x.destino, g));
        QCOMPARE(g.desviada, 3.0);
        guardar_productos_terminados(g, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        QCOMPARE(linea(r.salida_id, x.origen, -1), 8.0);

        // Corrected from 3 to 4: the defective line, the exit and the stored stock follow.
        corregir_cantidad_desviada(g, 4);
        QCOMPARE(linea(r.desviada_id, x.defectos, 1), 4.0);
        QCOMPARE(linea(r.desviada_id, x.defectos, 1, "mid_producido"), 4.0);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 9.0);
        QCOMPARE(en(x.origen), 1.0);
        QCOMPARE(existencia_guardada(), 10.0);
        // Any number is taken, 0 included: the exit keeps only the accepted units.
        corregir_cantidad_desviada(g, 0);
        QCOMPARE(linea(r.desviada_id, x.defectos, 1), 0.0);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 5.0);
        corregir_cantidad_desviada(g, 4);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 9.0);

        // The deviated units annulled: unlinked, the exit back to 5, the registration processed.
        const int defectuosa = g.desviada_id;
        g.desviada_texto = QStringLiteral("4,00");
        anular_productos_desviados(g, QStringLiteral("Defectos"), kCaption, formulario_prueba());
        QCOMPARE(g.desviada_id, 0);
        QCOMPARE(estado(defectuosa, x.defectos, 1), QStringLiteral("ANULADO"));
        QCOMPARE(linea(defectuosa, x.defectos, 1), 0.0);
        QCOMPARE(linea(defectuosa, x.defectos, 1, "mid_producido"), 0.0);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 5.0);
        QCOMPARE(estado(r.mi_id, x.destino, 1), QStringLiteral("PROCESADO"));
        QCOMPARE(contar_prod(QStringLiteral("SELECT mi_id_des + mi_alm_des FROM enc_mov_inv WHERE mi_id = ? AND mi_tipo_mov = 1"), {r.mi_id}), 0);
        QCOMPARE(en(x.origen), 5.0);
        QCOMPARE(en(x.defectos), 0.0);
        // One audit row; the annulled line keeps its prices and the header takes no reason.
        const auto anulaciones = [] { return contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Anul%'")); };
        QCOMPARE(anulaciones(), 1);
        QCOMPARE(linea(defectuosa, x.defectos, 1, "mid_precio"), 4.0);
        QVERIFY(valor_prod(QStringLiteral("SELECT mi_motivo FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                           {defectuosa, x.defectos})
                    .toString()
                    .isEmpty());

        // A new defective entry, then the whole registration annulled: three movements.
        QVERIFY(cargar_productos_terminados(r.mi_id, x.destino, g));
        g.desviada = 2;
        g.almacen_desviada = x.defectos;
        guardar_productos_desviados(g, QStringLiteral("Defectos"), kCaption, formulario_prueba());
        QVERIFY(g.desviada_id > 0 && g.desviada_id != defectuosa);
        QCOMPARE(linea(r.salida_id, x.origen, -1), 7.0);
        QVERIFY(cargar_productos_terminados(r.mi_id, x.destino, g));
        g.cantidad_texto = QStringLiteral("5,00");
        anular_productos_terminados(g, QStringLiteral("Despacho"), kCaption, formulario_prueba());
        QCOMPARE(estado(r.mi_id, x.destino, 1), QStringLiteral("ANULADO"));
        QCOMPARE(estado(r.salida_id, x.origen, -1), QStringLiteral("ANULADO"));
        QCOMPARE(estado(g.desviada_id, x.defectos, 1), QStringLiteral("ANULADO"));
        for (const auto& [id, alm, signo] : {std::tuple{r.mi_id, x.destino, 1}, std::tuple{r.salida_id, x.origen, -1},
                                             std::tuple{g.desviada_id, x.defectos, 1}}) {
            QCOMPARE(linea(id, alm, signo), 0.0);
            QCOMPARE(linea(id, alm, signo, "mid_producido"), 0.0);
        }
        QCOMPARE(en(x.origen), 10.0);
        QCOMPARE(en(x.destino), 0.0);
        QCOMPARE(existencia_guardada(), 10.0);
        QCOMPARE(promedio(), 4.0);
        QCOMPARE(anulaciones(), 2);  // one for the whole registration
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                             {QStringLiteral("Anuló Centro / Registrar Productos Terminados Mov ") + QString::number(r.mi_id) +
                              QStringLiteral(" Despacho Cantidad 5,00")}),
                 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                             {QStringLiteral("Anuló Centro / Registrar Productos Terminados Mov ") + QString::number(defectuosa) +
                              QStringLiteral(" Defectos Cantidad 4,00")}),
                 1);
    }

    void formulario_y_lista() {
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base();
        permisos(QStringLiteral("05.005"), true);

        // A new registration typed in the form.
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        {
            FrmPt f;
            f.CmbOrigen->setCurrentIndex(f.CmbOrigen->findData(x.origen));
            f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(x.destino));
            f.DtpFI->setDate(kDia);
            f.txtCodart->setText(QStringLiteral("PT"));
            f.producto_dejado();
            QCOMPARE(f.txtDescArt->text(), QStringLiteral("Pan"));
            QVERIFY(!f.txtCantidad->text().isEmpty());
            f.txtCodTrab->setText(QStringLiteral("5"));
            f.cmbDpto->setCurrentIndex(1);
            f.txtProducido->setText(QStringLiteral("4"));
            guion().esperar_mensaje(QStringLiteral("Debe especificar una Tarea"));
            f.guardar();
            f.cmbClas->setCurrentIndex(1);
            guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma guardar la información suministrada?"));
            f.guardar();
            QCOMPARE(movimientos(), 1);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la información suministrada?"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            f.guardar();
        }
        QCOMPARE(en(x.destino), 4.0);

        // The list shows the registration; a double click opens it in the form.
        FrmListaPt l;
        l.DTPDesde->setDate(kDia);
        l.DTPHasta->setDate(kDia);
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 1);
        QCOMPARE(l.lista().texto(4, 2), QStringLiteral("PT Pan"));
        QCOMPARE(l.lista().texto(3, 2), QStringLiteral("Ana Pérez"));
        QCOMPARE(l.lista().numero(8, 2), double(x.destino));
        QCOMPARE(l.lista().ancho_columna(8), 0.0);
        QCOMPARE(l.listado().texto(6, l.listado().filas()), QStringLiteral("Totales"));
        QCOMPARE(l.listado().numero(7, l.listado().filas()), 4.0);
        QCOMPARE(l.listado().formula(7, l.listado().filas()), QStringLiteral("=SUM(G6:G7)"));
        const int mi_id = int(l.lista().numero(1, 2));
        l.cmbAlmacen->setCurrentIndex(l.cmbAlmacen->findData(x.origen));
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 0);
        // A worker box holding 0 is a number: it filters, and names the operator in the title.
        l.cmbAlmacen->setCurrentIndex(0);
        l.txtCodTrab->setText(QStringLiteral("0"));
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 0);
        {
            QString titulo;
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 8; ++c) titulo += l.listado().texto(c, r) + QLatin1Char('|');
            QVERIFY2(titulo.contains(QStringLiteral("Productos Terminados  Operador ")), qPrintable(titulo));
        }
        l.txtCodTrab->clear();
        // F4 in the article box searches articles; the choice filters the list and names it.
        QStringList etiquetas;
        for (const QLabel* e : l.fraSeleccion->findChildren<QLabel*>()) etiquetas << e->text();
        QVERIFY(etiquetas.contains(QStringLiteral("Período:")));
        QVERIFY(etiquetas.contains(QStringLiteral("Status:")));
        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("PT");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        l.cmbAlmacen->setCurrentIndex(0);
        l.txtcodart->setText(QStringLiteral("P"));
        QTest::keyRelease(l.txtcodart, Qt::Key_F4);
        QCOMPARE(tipo, 1);
        QCOMPARE(l.txtcodart->text(), QStringLiteral("PT"));
        QCOMPARE(l.txtdescArt->text(), QStringLiteral("Pan"));
        QCOMPARE(l.focusWidget(), l.txtdescArt);  // the box, then its description
        l.VerReporte();
        QCOMPARE(l.filas_datos(), 1);
        QString cabecera;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 8; ++c) cabecera += l.listado().texto(c, r) + QLatin1Char('|');
        QVERIFY2(cabecera.contains(QStringLiteral("Productos Terminados  Producto Pan Desde ")), qPrintable(cabecera));
        // F6 previews the report sheet as the refresh left it, without an audit row.
        guion().responder_modal([](QDialog&) { return 0; });
        QVERIFY(l.imprimir());
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Entr%Productos Terminados'")), 0);
        // F7 exports the report sheet: its heading, the line from row 7 and the totals.
        {
            QTemporaryDir dir;
            guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
            const QString archivo = l.exportar();
            guion().verificar();
            const auto celdas = celdas_xlsx(archivo);
            QCOMPARE(celdas.value(QStringLiteral("D7")).valor, QStringLiteral("PT Pan"));
            QCOMPARE(celdas.value(QStringLiteral("F8")).valor, QStringLiteral("Totales"));
        }
        l.txtcodart->clear();

        traspaso().movimiento_inventario_id = mi_id;
        traspaso().almacen_actual = x.destino;
        FrmPt g;
        QCOMPARE(g.txtCodart->text(), QStringLiteral("PT"));
        QCOMPARE(g.CmbOrigen->currentData().toInt(), x.origen);
        QCOMPARE(g.txtNombre->text(), QStringLiteral("Ana Pérez"));
        QCOMPARE(g.cmbClas->currentIndex(), 1);
        QCOMPARE(g.txtProducido->text(), QStringLiteral("4"));
        // Deviated units on the second tab, then the correction from the label.
        g.txtCdes->setText(QStringLiteral("2"));
        g.cmbAlmd->setCurrentIndex(g.cmbAlmd->findData(x.defectos));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar los productos defectuosos?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        g.guardar_desviadas();
        QCOMPARE(en(x.defectos), 2.0);
        FrmPt h;
        QVERIFY(!h.txtCdes->isEnabled());
        QCOMPARE(h.txtCdes->text(), QStringLiteral("2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar la cantidad desviada?"));
        guion().responder_entrada(QStringLiteral("3"), QStringLiteral("Introduzca la nueva cantidad desviada"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        h.etiqueta_pulsada(h.lblCdes);
        QCOMPARE(en(x.defectos), 3.0);
        QCOMPARE(en(x.origen), 3.0);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma anular la cantidad producida?"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        h.anular();
        QCOMPARE(en(x.origen), 10.0);
        FrmPt anulado;
        QVERIFY(!anulado.cmdAdd->isEnabled() && !anulado.cmdEli2->isEnabled());

        // The warehouses chosen last come back; a position beyond the list falls back to none.
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = 0;
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegOP"), QStringLiteral("Ao"), 99);
        FrmPt nuevo;
        QCOMPARE(nuevo.CmbOrigen->currentIndex(), 0);
        QCOMPARE(nuevo.cmbAlmacen->currentData().toInt(), x.destino);

        // The product box hands the focus on to the start date: after F4 (a search closed without
        // a choice empties the box) and when it is left with a code, found or not.
        const auto en_fecha = [&nuevo] {
            QWidget* w = nuevo.focusWidget();
            return w && (w == nuevo.DtpFI || nuevo.DtpFI->isAncestorOf(w));
        };
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        nuevo.txtCodart->setText(QStringLiteral("P"));
        nuevo.txtObser->setFocus();
        QTest::keyRelease(nuevo.txtCodart, Qt::Key_F4);
        guion().verificar();
        QVERIFY(nuevo.txtCodart->text().isEmpty());
        QVERIFY(en_fecha());
        for (const char* codigo : {"PT", "NOEXISTE"}) {
            nuevo.txtCodart->setText(QString::fromUtf8(codigo));
            nuevo.txtObser->setFocus();
            nuevo.producto_dejado();
            QVERIFY2(en_fecha(), codigo);
            QCOMPARE(nuevo.txtDescArt->text(), QStringLiteral("Pan"));  // an unknown code keeps what was shown
        }
        // A failing read of the article is passed over: the stock is still shown.
        nuevo.txtCantidad->clear();
        conexion().ejecutar(QStringLiteral("ALTER TABLE articulos RENAME TO articulos_fuera"));
        nuevo.txtCodart->setText(QStringLiteral("PT"));
        nuevo.producto_dejado();
        conexion().ejecutar(QStringLiteral("ALTER TABLE articulos_fuera RENAME TO articulos"));
        QVERIFY(!nuevo.txtCantidad->text().isEmpty());
        QVERIFY(en_fecha());
    }
};

MORVEL_TEST_DB(PruebaProductosTerminados)

#include "prueba_productos_terminados.moc"
