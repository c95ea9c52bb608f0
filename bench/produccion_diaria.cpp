// Daily production: the save and reload of a run of 100 materials in three warehouses (one
// consumption exit per warehouse, the product valued at the cost of its materials), its re-save
// in place and its window, and the load of a production order with 500 production entries in its
// window (the order, its material lines with what was used, the produced list) and in its report.
//   bench_produccion_diaria [materials] [entries]   (default 100 500)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "core/traspaso.h"
#include "production/frm_orden_producc.h"
#include "production/frm_pro_dia.h"
#include "production/orden_produccion.h"
#include "production/produccion_diaria.h"
#include "production/reporte_orden_produccion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

using namespace morvel;

namespace {

const QDate kDia(2026, 5, 20);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

QString material(int i) { return QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')); }

void preparar(Conexion& c, int materiales, int entradas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    instalar_motor_inventario();
    Transaccion t(c);
    for (int a = 1; a <= 3; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm) VALUES (?, ?)"), {a, QStringLiteral("Almacén %1").arg(a)});
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                  "id_almacen) VALUES (?, '01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {a, a});
    }
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'KG')"));
    c.ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_cod, maq_des, maq_car) VALUES (1, 'M1', 'Mezcladora', '')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm) VALUES ('PT', 'Producto', 'Inventario', 10, 1, 1)"));
    banco::Lote art(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES "),
                    QStringLiteral("(?, ?, 'Inventario', 1, ?, ?, 1)"));
    for (int i = 0; i < materiales; ++i) art.agregar({material(i), QStringLiteral("Material %1").arg(i), i + 2, 1 + i % 3});
    art.vaciar();
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                              "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (1, 'PT', 1, 1, 1, 1, 0, 'Receta', 1, 0, 1, 0, 0)"));
    banco::Lote ren(c, QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES "),
                    QStringLiteral("(1, ?, 'x', 1, ?)"));
    for (int i = 0; i < materiales; ++i) ren.agregar({material(i), 1 + i % 5});
    ren.vaciar();
    // The materials' stock: one entry per warehouse.
    for (int a = 1; a <= 3; ++a)
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, 1, ?, -1)"),
                   {a, a, kDia.addDays(-60)});
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    QStringLiteral("(?, ?, 1, ?, 100000, ?, ?, ?)"));
    for (int i = 0; i < materiales; ++i) {
        const int a = 1 + i % 3;
        det.agregar({a, a, material(i), 1.5 + i % 3, 1.5 + i % 3, a});
    }
    det.vaciar();
    // The order with its material lines and `entradas` production entries of one line each.
    c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, "
                              "op_alm, op_obser, op_art, op_status, op_esbatch) "
                              "VALUES (1, 1, ?, ?, '08:00:00', 'OP', 9000, 1, 1, 1, '', 'PT', 'PENDIENTE', 0)"),
               {kDia, kDia});
    banco::Lote rop(c, QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, ren_cant, ren_cant_com, enc_cant) VALUES "),
                    QStringLiteral("(1, ?, 'x', 1, ?, ?, 1)"));
    for (int i = 0; i < materiales; ++i) rop.agregar({material(i), 9000 * (1 + i % 5), 1 + i % 5});
    rop.vaciar();
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                      "mi_prod, mi_mov, mi_id_trab) VALUES "),
                    QStringLiteral("(?, 1, 1, ?, -1, 1, -1, 3, 1)"));
    banco::Lote lin(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_producido, mid_id_ubicacion) VALUES "),
                    QStringLiteral("(?, 1, 1, 'PT', 10, 10, 1)"));
    for (int e = 0; e < entradas; ++e) {
        enc.agregar({100 + e, kDia.addDays(-(e % 30))});
        lin.agregar({100 + e});
    }
    enc.vaciar();
    lin.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"orden_prod", "ren_op", "enc_mov_inv", "det_mov_inv", "enccomponente", "rencomponente", "articulos"});
}

void medir(Conexion& c, const char* nombre, int materiales, int entradas) {
    preparar(c, materiales, entradas);
    ProduccionDiaria p;
    p.almacen = 1;
    p.fecha = kDia;
    p.hora_inicio = QTime(7, 0);
    p.hora_fin = QTime(15, 0);
    p.trabajador = 1;
    p.op_id = 1;
    p.dpto = 1;
    p.tarea = 1;
    p.batch = 1;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("Producto");
    p.cantidad_real = p.producido = 10;
    for (int i = 0; i < materiales; ++i)
        p.materiales.push_back({material(i), QStringLiteral("Material %1").arg(i), double(1 + i % 5), 1 + i % 3, 0, 0, 1});
    p.operadores = {{1, 1, 8}};
    const QString que = QStringLiteral("corrida de %1 materiales en 3 almacenes").arg(materiales);
    banco::imprimir(nombre, qPrintable(QStringLiteral("guardar ") + que), banco::medir_ms([&] { guardar_produccion_diaria(p); }));
    ProduccionDiaria leida;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar ") + que),
                    banco::medir_ms([&] { cargar_produccion_diaria(p.mi_id, 1, leida); }));
    if (int(leida.materiales.size()) != materiales) std::fprintf(stderr, "corrida incorrecta: %d materiales\n", int(leida.materiales.size()));
    banco::imprimir(nombre, qPrintable(QStringLiteral("guardar de nuevo ") + que), banco::medir_ms([&] { guardar_produccion_diaria(leida); }));
    {
        traspaso().movimiento_inventario_id = p.mi_id;
        traspaso().almacen_actual = 1;
        FrmProDia d;
        banco::imprimir(nombre, qPrintable(QStringLiteral("ventana de la ") + que), banco::medir_ms([&] { d.cargar(); }));
        if (d.grilla().filas() != materiales) std::fprintf(stderr, "ventana incorrecta: %d materiales\n", d.grilla().filas());
    }

    FrmOrdenProducc f;
    banco::imprimir(nombre, qPrintable(QStringLiteral("ventana de la orden con %1 entradas").arg(entradas + 1)), banco::medir_ms([&] {
                        f.txtNro->setText(QStringLiteral("1"));
                        f.buscar_datos();
                    }));
    if (f.lstProducido->count() != entradas + 2) std::fprintf(stderr, "lista incorrecta: %d filas\n", f.lstProducido->count());
    Hoja h;
    banco::imprimir(nombre, qPrintable(QStringLiteral("reporte de la orden con %1 entradas").arg(entradas + 1)),
                    banco::medir_ms([&] { llenar_reporte_orden_produccion(h, 1); }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int materiales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int entradas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    banco::en_cada_base(conexion(), QStringLiteral("produccion_diaria"),
                        [&](const char* nombre) { medir(conexion(), nombre, materiales, entradas); });
    return 0;
}
