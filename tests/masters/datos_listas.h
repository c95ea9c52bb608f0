// The small company of the master list tests: four articles with units, accounts, photos,
// references and stock in two warehouses; two suppliers with purchases, a credit note and
// payments; three clients with sales, a patient's document and a collection. Today is 31/03/2025.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"

#include <QByteArray>
#include <QStringList>

namespace morvel::prueba {

struct DatosListas {
    int almacen1 = 0, almacen2 = 0;
    int unidad = 0;
    int clas_articulo = 0, clas_proveedor = 0, clas_cliente = 0;
};

inline int ultimo_id() { return int(conexion().ultimo_id()); }

// A confirmed (or pending) movement of one line written by the stock engine.
inline void mover(int almacen, int signo, const QString& articulo, double cantidad, double precio, bool confirmado = true) {
    Traspaso& t = traspaso();
    t.almacen_actual = almacen;
    t.movimiento_signo = signo;
    t.movimiento_inventario_id = 0;
    EncabezadoMovimiento e;
    e.mi_fecha = QDate(2025, 1, 2);
    e.mi_comentario = QStringLiteral("prueba");
    e.mi_confirmado = confirmado ? -1 : 0;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    RenglonMovimiento r;
    r.mid_cod_art = articulo;
    r.mid_desc_art = articulo;
    r.cantidad = cantidad;
    r.precio = precio;
    r.descripcion_ubicacion = QStringLiteral("Principal");
    r.fecha = e.mi_fecha;
    r.mid_tipo_mov = signo;
    guardar_renglon_movimiento(r);
}

inline void articulo_lista(const QString& codigo, const QString& nombre, const QString& tipo, const QString& iva,
                           const QVariant& precio, int inactivo, const QVariant& unidad, const QVariant& almacen,
                           const QString& referencias, const QString& caracteristica, const QString& cc_venta,
                           const QVariant& clasificacion, bool con_foto, double costo) {
    static int id = 900;
    conexion().ejecutar(
        QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, tipoiva, precio, venta, inactivo, cc_venta, cc_compra, "
                       "cod_alm, cod_uni, descuento, foto, id, marca, cavidad, referencias, caracteristica, cla_id2, "
                       "pro_costo, factor) VALUES (?, ?, ?, ?, ?, 0, ?, ?, '', ?, ?, 0, ?, ?, 'ACME', '12', ?, ?, ?, ?, 2)"),
        {codigo, nombre, tipo, iva, precio, inactivo, texto_sql(cc_venta), almacen, unidad,
         con_foto ? QByteArray("\x89PNG", 4) : QByteArray(""), ++id, texto_sql(referencias), texto_sql(caracteristica),
         clasificacion, costo});
}

inline DatosListas preparar_datos_listas() {
    fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(10, 0)));
    traspaso() = Traspaso{};
    sesion().usuario_sede = 0;
    sesion().usuario_nombre = QStringLiteral("CONTABLE");
    AjustesEmpresa& emp = empresa();
    emp.formato_numero = QStringLiteral("###,###.00");
    emp.empresa_factor = 0;
    emp.empresa_impresora_fiscal = 0;
    emp.empresa_distribuidor = 0;
    emp.empresa_alm_art = 0;
    emp.empresa_abono = 0;
    emp.empresa_cc_td.clear();
    emp.empresa_cc_tc.clear();
    emp.empresa_cc_islr.clear();
    instalar_motor_inventario();

    Conexion& c = conexion();
    DatosListas d;
    c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('G', '2025-01-01', 16), ('$', '2025-01-01', 40)"));
    for (const char* nombre : {"Depósito Norte", "Depósito Sur"}) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, 0)"), {QString::fromUtf8(nombre)});
        const int alm = ultimo_id();
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                                  "id_almacen) VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {alm});
        (d.almacen1 == 0 ? d.almacen1 : d.almacen2) = alm;
    }
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_des) VALUES ('Caja')"));
    d.unidad = ultimo_id();
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Asociado Lara', 4)"));
    d.clas_articulo = ultimo_id();
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Nacional', 0)"));
    d.clas_proveedor = ultimo_id();
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Mayorista', 1)"));
    d.clas_cliente = ultimo_id();
    c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                              "aju_inf, depreciable) VALUES ('4.1.01', 'Ventas nacionales', -1, 0, 0, 0, 0, 0, 0)"));

    const QVariant nulo(QMetaType(QMetaType::Int));
    const QVariant sin_precio(QMetaType(QMetaType::Double));
    articulo_lista(QStringLiteral("A1"), QStringLiteral("Tornillo"), QStringLiteral("Inventario"), QStringLiteral("G"), 10.0, 0,
                   d.unidad, d.almacen1, QStringLiteral("R1;R2"), QString(), QStringLiteral("4.1.01"), d.clas_articulo, false, 6);
    articulo_lista(QStringLiteral("A2"), QStringLiteral("Martillo"), QStringLiteral("Inventario"), QStringLiteral("E"), sin_precio,
                   -1, nulo, nulo, QString(), QString(), QString(), nulo, false, 0);
    articulo_lista(QStringLiteral("A3"), QStringLiteral("Servicio técnico"), QStringLiteral("Servicio"), QStringLiteral("G"), 50.5,
                   0, nulo, nulo, QString(), QStringLiteral("atención urgente"), QString(), nulo, true, 0);
    articulo_lista(QStringLiteral("A4Ñ"), QStringLiteral("Clavo"), QStringLiteral("Inventario"), QStringLiteral("G"), 1.25, 0, nulo,
                   nulo, QString(), QString(), QString(), nulo, false, 0);
    // Stock today: A1 5 + 3 (a pending entry does not count), A2 0.001, A4Ñ -4.
    mover(d.almacen1, 1, QStringLiteral("A1"), 5, 6);
    mover(d.almacen2, 1, QStringLiteral("A1"), 3, 6);
    mover(d.almacen1, 1, QStringLiteral("A1"), 100, 6, false);
    mover(d.almacen1, 1, QStringLiteral("A2"), 0.001, 1);
    mover(d.almacen1, -1, QStringLiteral("A4Ñ"), 4, 1);

    // Suppliers, their purchases (one annulled), a credit note and payments.
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tipo, codigo, cla_id) VALUES "
                              "('P001', 'Distribuidora Lara', 'J', '301', ?), ('P002', 'Ferretería Sur', 'V', '555', NULL)"),
               {d.clas_proveedor});
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status, total, tiva, porc_ret_iva) "
                              "VALUES ('FC', '100', 'P001', '2025-01-10', 'PAGADA', 1160, 160, 75)"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status, total) "
                              "VALUES ('FC', '101', 'P001', '2025-02-05', 'ANULADO', 232.5)"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status, total, tiva, total_islr, "
                              "porc_ret_islr, porc_ret_iva, tipo_doca, numeroa) VALUES ('DC', '5', 'P001', '2025-02-10', "
                              "'PENDIENTE', -100, 0, 0, 0, 0, 'FC', '100')"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status, total) "
                              "VALUES ('FC', '7', 'P002', '2025-01-15', 'PENDIENTE', 10)"));
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('Banesco', 'Banesco', 0), "
                              "('Mercantil', 'Mercantil', 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, tipo_mov, nro_mov, concepto, anticipo) VALUES "
                              "(1, 'P001', 'Banesco', '2025-01-20', 'TR', 'T1', 'Abono', 0), "
                              "(2, 'P001', 'Mercantil', '2025-02-15', 'CH', 'C9', 'Pago', 0), "
                              "(3, 'P002', 'Banesco', '2025-02-16', 'TR', 'T2', 'Pago', 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, descripcion, monto) VALUES "
                              "(1, 'FC', '100', 'P001', 'Pago FC 100', 500), (2, 'FC', '101', 'P001', 'Pago FC 101', 50), "
                              "(2, 'FC', '101', 'P001', 'Pago FC 101', 25), (2, 'FC', '101', 'P001', 'Ajuste', 0), "
                              "(3, 'FC', '7', 'P002', 'Pago FC 7', 10)"));
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, fecha, cantidad, precio, porc_iva) "
                              "VALUES ('FC', '100', 'P001', 'A1', 'Tornillo', '2025-01-10', 10, 6, 16), "
                              "('FC', '101', 'P001', 'A1', 'Tornillo', '2025-02-05', 2, 7, 16), "
                              "('FC', '100', 'P001', 'A3', 'Servicio', '2025-01-10', 1, 50, 0), "
                              "('FC', '7', 'P002', 'A4Ñ', 'Clavo', '2025-01-15', 8, 1.25, 16)"));

    // Clients (one without codcli), their sales, a document naming a client as its patient, a collection.
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, codcli, razonsocial, direccion, dircobro, cla_id) VALUES "
                              "('J', '401', '00000002', 'Comercial Andes', 'Av. Lara', 'Zona Industrial Norte', ?), "
                              "('V', '777', NULL, 'Ana Pérez', 'Calle 1', '', NULL), "
                              "('J', '402', '00000001', 'Bodega Centro', 'Calle 2', '', NULL)"),
               {d.clas_cliente});
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, total, tiva, "
                              "porc_ret_iva, total_islr) VALUES ('FV', 1, 'J', '401', '2025-01-05', 'PAGADA', 116, 16, 75, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, tipo_pac, cod_pac, fecha_emision, status, "
                              "total) VALUES ('FV', 2, 'J', '402', 'J', '401', '2025-02-01', 'ANULADO', 33.333)"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, tipo_mov, nro_mov, anticipo) "
                              "VALUES (1, 'J', '401', 'Banesco', '2025-01-25', 'TR', 'X1', 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (tipo_doc, numero, monto, id_mov) VALUES ('FV', 1, 50, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, fecha, cantidad, precio, porc_iva) VALUES "
                              "('FV', 1, 'A1', 'Tornillo galvanizado de tres pulgadas con cabeza hexagonal y arandela', "
                              "'2025-01-05', 2, 20, 16), ('FV', 2, 'A3', 'Servicio', '2025-02-01', 1, 30, 16)"));
    return d;
}

// The texts of one column of a sheet from a row on.
inline QStringList columna_hoja(const Hoja& h, int columna, int desde) {
    QStringList r;
    for (int f = desde; f <= h.filas(); ++f) r << h.texto(columna, f);
    return r;
}

}  // namespace morvel::prueba
