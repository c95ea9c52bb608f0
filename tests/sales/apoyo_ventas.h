// Support of the sales tests: a started company with the logged-in user's rights on the sales
// menu, a supervisor, IVA rates, two clients that share their code, a warehouse with stock and
// articles; and small readers.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"

#include <QStringList>

namespace morvel::prueba {

inline const QDate kHoy(2025, 3, 10);

struct DatosVentas {
    int almacen = 0;
    int almacen2 = 0;
    int ubicacion = 0;
    int ubicacion2 = 0;
};

inline int contar_ventas(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? 0 : rs.campo(0).toInt();
}

inline QVariant valor_ventas(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// Rows of a query, each as its fields joined by "|".
inline QStringList filas_ventas(const QString& sql, const QVariantList& valores = {})
{
    QStringList r;
    Recordset rs;
    rs.abrir(sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i)
            c << (rs.campo(i).isNull() ? QString() : rs.campo(i).toString());
        r << c.join(u'|');
    }
    return r;
}

inline int almacen_ventas(const QString& nombre, int* ubicacion)
{
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {nombre});
    const int id = int(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
               {id});
    *ubicacion = int(c.ultimo_id());
    return id;
}

inline void articulo_ventas(const QString& codigo, const QString& tipo, double precio, const QString& letra, const QVariant& almacen)
{
    const int id = contar_ventas(QStringLiteral("SELECT MAX(id) FROM articulos")) + 1;
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, cod_alm, id, inactivo) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
                        {codigo, QStringLiteral("Artículo ") + codigo, tipo, precio, letra, almacen, id});
}

// Stock entered through the engine.
inline void entrada_ventas(int almacen, const QString& articulo, double cantidad, double precio)
{
    Traspaso& t = traspaso();
    t.almacen_actual = almacen;
    t.movimiento_signo = 1;
    t.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = QDate(2025, 1, 2);
    e.mi_comentario = QStringLiteral("inicial");
    e.mi_confirmado = -1;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    RenglonMovimiento r;
    r.mid_cod_art = articulo;
    r.mid_desc_art = articulo;
    r.cantidad = cantidad;
    r.precio = precio;
    r.descripcion_ubicacion = QStringLiteral("Principal");
    r.fecha = e.mi_fecha;
    r.mid_tipo_mov = 1;
    guardar_renglon_movimiento(r);
}

// The company of a sales test. Call with the fixture open.
inline DatosVentas preparar_ventas()
{
    fijar_reloj(QDateTime(kHoy, QTime(10, 0)));
    traspaso() = Traspaso{};
    empresa() = AjustesEmpresa{};
    instalar_motor_inventario();
    pagos_igtf().assign(1, PagoIgtf{});
    contexto_menu().retenciones_documento.assign(1, QVariantMap{});
    Sesion& s = sesion();
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_login = QStringLiteral("CONTABLE");
    s.usuario_tipo = 1;
    s.usuario_sede = 0;
    menu_codigo_actual() = QStringLiteral("04.004");
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '04.004' AND tipo = 'V' AND codigo = '000000000'"));
    c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                              "VALUES ('04.004', 'V', '000000000', 0, -1, -1, -1)"));
    c.ejecutar(QStringLiteral("DELETE FROM vendedores WHERE tipo = 'V' AND codigo = '999'"));
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, id_clave) VALUES ('V', '999', 'SUPERVISOR', -1, ?)"),
               {cifrar_secreto(QStringLiteral("1234"))});
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', ?, 16), ('B', ?, 8), ('D', ?, 10), ('$', ?, 36.5)"),
               {QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(2020, 1, 1)});
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion, descuento, credito) "
                              "VALUES ('J', '301234567', 'ACME C.A.', 'Av. Bolívar', 10, 30)"));
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion, descuento, credito) "
                              "VALUES ('V', '301234567', 'Ana Pérez', 'Calle 1', 0, 0)"));
    DatosVentas d;
    d.almacen = almacen_ventas(QStringLiteral("Principal"), &d.ubicacion);
    d.almacen2 = almacen_ventas(QStringLiteral("Sucursal"), &d.ubicacion2);
    articulo_ventas(QStringLiteral("A1"), QStringLiteral("Inventario"), 100, QStringLiteral("A"), d.almacen);
    articulo_ventas(QStringLiteral("B1"), QStringLiteral("Inventario"), 50, QStringLiteral("B"), d.almacen2);
    articulo_ventas(QStringLiteral("S1"), QStringLiteral("Servicio"), 30, QStringLiteral("E"), QVariant());
    entrada_ventas(d.almacen, QStringLiteral("A1"), 10, 60);
    entrada_ventas(d.almacen2, QStringLiteral("B1"), 10, 30);
    traspaso().fecha_inicio_inventario = QDate(2025, 1, 2);
    return d;
}

// A line of an article as the article lookup fills it.
inline RenglonVenta linea(const QString& codigo, double cantidad, double precio, const QString& letra, double tasa,
                          const QVariant& almacen = {})
{
    RenglonVenta r;
    r.codigo = codigo;
    r.cod_aux = codigo;
    r.descripcion = QStringLiteral("Artículo ") + codigo;
    r.cantidad = cantidad;
    r.precio = precio;
    r.tipo_iva = letra;
    r.tipo_iva2 = letra;
    r.porc_iva = tasa;
    r.almacen = almacen;
    calcular_renglon(r, false);
    return r;
}

// A new document of the type for client J 301234567 on kHoy, with its totals, as the form hands it
// to the save.
inline DocumentoVenta documento_venta_prueba(const QString& tipo, std::vector<RenglonVenta> renglones)
{
    DocumentoVenta doc;
    EncabezadoVenta& e = doc.encabezado;
    e.tipo_doc = e.tipo_doca = tipo;
    e.tipo = QStringLiteral("J");
    e.codcli = QStringLiteral("301234567");
    e.fecha_emision = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = kHoy;
    e.fecha_vence = kHoy.addDays(30);
    e.direccion = QStringLiteral("Av. Bolívar");
    doc.renglones = std::move(renglones);
    TasasIva tasas(kHoy);
    const TotalesVenta t = calcular_totales_venta(doc.renglones, EntradaTotales{}, tasas);
    e.subtotal = t.base;
    e.texcenta = t.exento;
    e.tiva = t.iva;
    e.total = t.total;
    return doc;
}

// The same saved with the sales save; its number.
inline int guardar_venta_prueba(const QString& tipo, std::vector<RenglonVenta> renglones)
{
    DocumentoVenta doc = documento_venta_prueba(tipo, std::move(renglones));
    OpcionesGuardarVenta op;
    op.nuevo = true;
    const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
    if (!r.guardado)
        qFatal("document not saved");
    return r.numero;
}

}  // namespace morvel::prueba
