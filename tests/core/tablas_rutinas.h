// Small tables of the company database that the shared-routine tests need, with the columns
// those routines read (the whole company comes from company creation).
#pragma once

#include "core/db/conexion.h"

#include <QStringList>

namespace morvel::prueba {

inline void crear_tablas_rutinas(Conexion& c) {
    const QString blob = c.es_mysql() ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
    const QStringList sql{
        QStringLiteral("CREATE TABLE cy_correlativos (codart varchar(10), codpro varchar(10), numcompra varchar(10), numventa varchar(10), "
                       "tipoart varchar(10), numcontrol varchar(10), compegr varchar(10), corefec varchar(10), cornroc int, cornroi int, "
                       "codigo int, art_aut int, pro_aut int, internet varchar(10), comping varchar(10) NOT NULL DEFAULT 'N/A')"),
        QStringLiteral("INSERT INTO cy_correlativos (codart, codpro, numcompra, numventa, tipoart, numcontrol, compegr, corefec, cornroc, "
                       "cornroi, codigo, art_aut) VALUES ('0000000','0000000','0000000','0000000','001','0000000','0000000','0000000',0,0,0,-1)"),
        QStringLiteral("CREATE TABLE clientes (tipo varchar(1) NOT NULL, codigo varchar(10) NOT NULL, codcli varchar(10), "
                       "razonsocial varchar(150), inactivo int DEFAULT 0, PRIMARY KEY (tipo, codigo))"),
        QStringLiteral("CREATE TABLE proveedor (codprov varchar(10) NOT NULL PRIMARY KEY, nombre varchar(100))"),
        QStringLiteral("CREATE TABLE articulos (codigo varchar(30) NOT NULL PRIMARY KEY, id int, gruart varchar(10), descripcion varchar(100), "
                       "caracteristica varchar(100), codigo_barra varchar(30), inactivo int DEFAULT 0, tipoart varchar(20), marca varchar(50), "
                       "foto %1)").arg(blob),
        QStringLiteral("CREATE TABLE enc_cxc (id_mov int, tipo_mov varchar(5), banco varchar(20), nro_mov varchar(50), nro_asi varchar(20))"),
        QStringLiteral("CREATE TABLE enc_cxp (id_mov int, banco varchar(20), nro_mov varchar(50), tipo_mov varchar(5), comp_egr varchar(10), "
                       "fecha date, beneficiario varchar(100), concepto varchar(200), nro_asi varchar(20))"),
        QStringLiteral("CREATE TABLE activo_fijo (af_gaf int, af_art varchar(30), af_des varchar(255), foto %1)").arg(blob),
        QStringLiteral("CREATE TABLE enc_relmat (rel_id int)"),
        QStringLiteral("CREATE TABLE enc_compromiso (com_id int)"),
        QStringLiteral("CREATE TABLE rel_gto (id_rel int)"),
        QStringLiteral("CREATE TABLE centro_costo (cc_id int, descripcion varchar(50))"),
        QStringLiteral("CREATE TABLE enc_mov_inv (mi_id int, mi_cod_alm int, nro_asi varchar(20))"),
        QStringLiteral("CREATE TABLE tipo_pago (tp_id int, tp_descripcion varchar(50))"),
        QStringLiteral("CREATE TABLE enc_asiento (as_id int, as_fecha date, as_cierre int)"),
        QStringLiteral("CREATE TABLE ubicacion (id_ubicacion int, id_almacen int, descripcion varchar(50))"),
        QStringLiteral("CREATE TABLE unidad (uni_id int, uni_des varchar(50))"),
        QStringLiteral("CREATE TABLE zonas (zon_id int, zon_des varchar(50))"),
        QStringLiteral("CREATE TABLE plan_cuentas (codigo varchar(30), descripcion varchar(100))"),
        QStringLiteral("CREATE TABLE deduccion (ded_id int, ded_des varchar(100))"),
        QStringLiteral("CREATE TABLE tipo_doc (td_tipo varchar(2) NOT NULL PRIMARY KEY, td_desc varchar(50), td_venta int DEFAULT 0, "
                       "td_fiscal int DEFAULT 0, td_inventario int DEFAULT 0, td_nc int DEFAULT 0, td_nd int DEFAULT 0, td_ne int DEFAULT 0, "
                       "td_op int DEFAULT 0, td_nci int DEFAULT 0, td_automatico int DEFAULT 0, td_pago int DEFAULT 0, td_di int DEFAULT 0, "
                       "td_uci int DEFAULT 0, td_ml int DEFAULT 0, td_tamano int DEFAULT 0, td_cc_iva_v varchar(50), td_cc_iva_c varchar(50), "
                       "td_cc_iva_nd varchar(50), td_aplica varchar(2) DEFAULT '', td_nro_control int DEFAULT 0, campus int DEFAULT 0)"),
        QStringLiteral("CREATE TABLE tipo_doc_pers (tipo_doc varchar(2))"),
        QStringLiteral("CREATE TABLE renventa (tipo_doc varchar(2), numero int, codart varchar(30))"),
        QStringLiteral("CREATE TABLE ren_cir (tipo_doc varchar(2), numero int, codart varchar(30))"),
        QStringLiteral("CREATE TABLE rencompra (tipo_doc varchar(2), numero varchar(50), codprov varchar(10), codart varchar(30))"),
        QStringLiteral("CREATE TABLE sub_articulos (cod_art varchar(30), cod_det varchar(30))"),
        QStringLiteral("CREATE TABLE td_vend (tv_tipo varchar(1), tv_Codigo varchar(10), tv_td varchar(2))"),
        QStringLiteral("CREATE TABLE vendedores (tipo varchar(1), codigo varchar(10), nombre varchar(50))"),
        QStringLiteral("CREATE TABLE empresa (excel int, abono int, caja varchar(30), inv_iva int, foto %1)").arg(blob),
        QStringLiteral("INSERT INTO empresa (excel, abono, caja, inv_iva) VALUES (0, 1, NULL, NULL)"),
        QStringLiteral("CREATE TABLE cierre_adm (ca_fecha date, ca_activo int, ca_contable int)"),
        QStringLiteral("CREATE TABLE encventa (tipo_doc varchar(2), numero int, numcontrol int, fecha_emision datetime, nro_asi varchar(20))"),
        QStringLiteral("CREATE TABLE enccompra (tipo_doc varchar(2), numero varchar(50), codprov varchar(10), nro_asi varchar(20), "
                       "nro_comp_islr varchar(20), fecha_islr date, nro_comp_iva varchar(20), fecha_iva date, nro_comp_islr2 varchar(20), "
                       "fecha_islr2 date, fecha_emision datetime)"),
        QStringLiteral("CREATE TABLE tipo_doc_nro (td_nro int, td_serie varchar(2), td_numero varchar(20))"),
        QStringLiteral("CREATE TABLE imp_mun (imp_nro_comp varchar(20), imp_codprov varchar(10))"),
        QStringLiteral("CREATE TABLE cb_nro_cheques (id_cb varchar(20), numero int, usado int)"),
        QStringLiteral("CREATE TABLE iva (Id int NOT NULL PRIMARY KEY, Tipoiva varchar(1), fechad date, valor double)"),
        QStringLiteral("CREATE TABLE ret_islr (ret_id int, ret_descripcion varchar(100), ret_porc double, ret_min_monto double, "
                       "ret_cc_vta varchar(30), ret_cc_cpra varchar(30))"),
        QStringLiteral("CREATE TABLE ret_iva (ret_id int, ret_descripcion varchar(100), ret_porc double, ret_min_monto double, "
                       "ret_cc_vta varchar(30), ret_cc_cpra varchar(30))"),
    };
    for (const QString& s : sql) c.ejecutar(s);
}

}  // namespace morvel::prueba
