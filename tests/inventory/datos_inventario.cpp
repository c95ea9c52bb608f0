#include "tests/inventory/datos_inventario.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/empresa_prueba.h"

namespace morvel::prueba {

namespace {

// The company of the stock tests: created, then started once (start-up list).
const bool empresa_iniciada = [] {
    EmpresaPrueba::constructor_completa() = [](Conexion& c) {
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
    };
    return true;
}();

}  // namespace

void reiniciar_estado() {
    traspaso() = Traspaso{};
    sesion().usuario_sede = 0;
    empresa().empresa_almacen = 0;
    instalar_motor_inventario();
}

int ubicacion(int alm, const QString& descripcion, int venta, int compra, int produccion) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', ?, ?, ?, ?, ?)"),
               {descripcion, venta, compra, produccion, alm});
    return static_cast<int>(c.ultimo_id());
}

int almacen(const QString& nombre, int campus, bool con_ubicacion, int* id_ubicacion) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, ?)"), {nombre, campus});
    const int id = static_cast<int>(c.ultimo_id());
    if (con_ubicacion) {
        const int u = ubicacion(id, QStringLiteral("Principal"), -1, -1, 0);
        if (id_ubicacion) *id_ubicacion = u;
    }
    return id;
}

void articulo(const QString& codigo, const QString& tipo, double precio, const QVariant& cod_alm) {
    const int id = contar(QStringLiteral("SELECT MAX(id) FROM articulos")) + 1;
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, cod_alm, id) VALUES (?, ?, ?, ?, ?, ?)"),
                        {codigo, QStringLiteral("Artículo ") + codigo, tipo, precio, cod_alm, id});
}

int movimiento(int alm, int signo, const QDate& fecha, const QString& art, double cantidad, double precio, bool confirmado,
               const QString& ubic, bool usar_costo_anterior, const QString& tipo_doc) {
    Traspaso& t = traspaso();
    t.almacen_actual = alm;
    t.movimiento_signo = signo;
    t.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = fecha;
    e.mi_comentario = QStringLiteral("prueba");
    e.mi_confirmado = confirmado ? -1 : 0;
    e.mi_mov = 1;
    e.mi_tipo_doc = tipo_doc;
    guardar_encabezado_movimiento(e);
    RenglonMovimiento r;
    r.mid_cod_art = art;
    r.mid_desc_art = art;
    r.cantidad = cantidad;
    r.precio = precio;
    r.descripcion_ubicacion = ubic;
    r.fecha = fecha;
    r.usar_costo_anterior = usar_costo_anterior;
    r.tipo_doc = tipo_doc;
    r.mid_tipo_mov = signo;
    guardar_renglon_movimiento(r);
    return t.movimiento_inventario_id;
}

QVariant valor(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

int contar(const QString& sql, const QVariantList& valores) { return a_entero(valor(sql, valores)); }

double pro_costo(const QString& art) {
    return a_doble(valor(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {art}));
}

double existencia_guardada(const QString& art) {
    return a_doble(valor(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {art}));
}

void factura(const QString& tipo, int numero, const QString& cliente_tipo, const QString& cliente, const QDate& fecha, double factor) {
    if (contar(QStringLiteral("SELECT COUNT(*) FROM clientes WHERE tipo = ? AND codigo = ?"), {cliente_tipo, cliente}) == 0)
        conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES (?, ?, 'Cliente')"),
                            {cliente_tipo, cliente});
    conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, factor) "
                                       "VALUES (?, ?, ?, ?, ?, 'PENDIENTE', ?)"),
                        {tipo, numero, cliente_tipo, cliente, fecha, factor});
}

void renglon_venta(const QString& tipo, int numero, const QString& art, double cantidad, double precio, const QVariant& alm,
                   const QVariant& ubic, double cant_alm) {
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, id_cod_alm, "
                                       "id_ubicacion, cant_alm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {tipo, numero, art, QStringLiteral("Artículo ") + art, cantidad, precio, alm, ubic, cant_alm});
}

QList<QDate> meses_construidos() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT sip_desde FROM saldo_inv_periodo ORDER BY sip_desde"));
    QList<QDate> r;
    for (; !rs.eof(); rs.siguiente()) r << rs.fecha(QStringLiteral("sip_desde"));
    return r;
}

}  // namespace morvel::prueba
