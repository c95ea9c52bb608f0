#include "tests/production/datos_produccion.h"

#include <QDialog>

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "production/formulas.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/empresa_prueba.h"

namespace morvel::prueba {

namespace {

const bool empresa_iniciada = [] {
    EmpresaPrueba::constructor_completa() = [](Conexion& c) {
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
    };
    return true;
}();

}  // namespace

void reiniciar_produccion() {
    traspaso() = Traspaso{};
    traspaso_produccion() = TraspasoProduccion{};
    sesion().usuario_sede = 0;
    empresa().empresa_almacen = 0;
    instalar_motor_inventario();
}

int almacen_prod(const QString& nombre) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, 0)"), {nombre});
    const int id = static_cast<int>(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
               {id});
    return id;
}

void articulo_prod(const QString& codigo, const QString& descripcion, int cod_alm, const QVariant& cod_uni) {
    const int id = contar_prod(QStringLiteral("SELECT MAX(id) FROM articulos")) + 1;
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, cod_alm, cod_uni, id) "
                                       "VALUES (?, ?, 'Inventario', 0, ?, ?, ?)"),
                        {codigo, descripcion, cod_alm > 0 ? QVariant(cod_alm) : QVariant(), cod_uni, id});
}

int unidad_prod(const QString& descripcion) {
    conexion().ejecutar(QStringLiteral("INSERT INTO unidad (uni_des) VALUES (?)"), {descripcion});
    return static_cast<int>(conexion().ultimo_id());
}

int maquina_prod(const QString& codigo, const QString& descripcion) {
    conexion().ejecutar(QStringLiteral("INSERT INTO maquinaria (maq_cod, maq_des, maq_car) VALUES (?, ?, '')"), {codigo, descripcion});
    return static_cast<int>(conexion().ultimo_id());
}

int formula_pan_prod(int maquina, int unidad) {
    Formula f;
    f.enc_art = QStringLiteral("PT");
    f.enc_maq = maquina;
    f.enc_uni = unidad;
    f.enc_cant = 1;
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), unidad, 1, false, false}};
    return guardar_formula(f);
}

void trabajador_prod(int id, const QString& nombre, const QString& apellido) {
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (?, ?, ?)"), {id, nombre, apellido});
}

int movimiento_prod(int alm, int signo, const QDate& fecha, const QString& art, double cantidad, double precio) {
    Traspaso& t = traspaso();
    t.almacen_actual = alm;
    t.movimiento_signo = signo;
    t.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = fecha;
    e.mi_comentario = QStringLiteral("prueba");
    e.mi_confirmado = -1;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    RenglonMovimiento r;
    r.mid_cod_art = art;
    r.mid_desc_art = art;
    r.cantidad = cantidad;
    r.precio = precio;
    r.descripcion_ubicacion = QStringLiteral("Principal");
    r.fecha = fecha;
    r.mid_tipo_mov = signo;
    guardar_renglon_movimiento(r);
    return t.movimiento_inventario_id;
}

int entrada_produccion(int alm, const QDate& fecha, const QString& producto, double producido, int orden) {
    const int mov = movimiento_prod(alm, 1, fecha, producto, producido, 1);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                        {orden, mov, alm});
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = ? WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                       "AND mid_tipo_mov = 1"),
                        {producido, mov, alm});
    return mov;
}

int orden_prod(int batch, const QString& producto, double cantidad, const QDate& fecha, const QString& estado, int trabajador,
               const QVariant& fin_real, int esbatch, int seg) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_fecha, op_fin, op_rfin, op_hora, op_tipo, op_cant, op_batch, op_trab, op_alm, "
                              "op_obser, op_art, op_status, op_esbatch) VALUES (?, ?, ?, '08:00:00', 'OP', ?, ?, ?, 1, 'nota', ?, ?, ?)"),
               {fecha, fecha, fin_real, cantidad, batch, trabajador, producto, estado, esbatch});
    const int id = static_cast<int>(c.ultimo_id());
    c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_seg = ? WHERE op_id = ?"), {seg > 0 ? seg : id, id});
    return id;
}

int mano_obra_prod(const QDate& fecha, int trabajador, const QVariant& maquina, const QTime& inicio, const QTime& fin,
                   double producidas, double desviadas, const QString& estado, const QString& lote, const QVariant& vencimiento,
                   const QString& observacion) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO mano_obra (mo_fecha, mo_trab, mo_dpto, mo_op, mo_obser, mo_hi, mo_hf, mo_tipo, mo_status, "
                              "mo_id_mov, mo_maq, mo_cp, mo_cd, mo_lote, mo_vcto) VALUES (?, ?, 1, 0, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?)"),
               {fecha, trabajador, texto_sql(observacion), inicio.toString(QStringLiteral("HH:mm:ss")), fin.toString(QStringLiteral("HH:mm:ss")),
                estado, maquina, producidas, desviadas, lote.isEmpty() ? QVariant() : QVariant(lote), vencimiento});
    return static_cast<int>(c.ultimo_id());
}

QVariant valor_prod(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

int contar_prod(const QString& sql, const QVariantList& valores) { return a_entero(valor_prod(sql, valores)); }

void registrar_dialogo_prod(const QString& nombre) {
    registrar_formulario(nombre, [nombre] {
        auto* d = new QDialog;
        d->setObjectName(nombre);
        return d;
    });
}

}  // namespace morvel::prueba
