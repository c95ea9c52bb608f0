// The few tables of a company that the login, the main window and the print query of
// sales documents read, created with the columns they use (both back ends).
#pragma once

#include "core/db/conexion.h"

#include <QString>
#include <QStringList>

namespace morvel::prueba {

inline void crear_tablas_inicio(Conexion& c) {
    const bool lite = c.es_sqlite();
    const QString autoinc = lite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                 : QStringLiteral("INT NOT NULL AUTO_INCREMENT PRIMARY KEY");
    const QStringList sql = {
        "CREATE TABLE vendedores (tipo VARCHAR(1) NOT NULL, codigo VARCHAR(10) NOT NULL, nombre VARCHAR(50), "
        "id_login VARCHAR(50), id_password VARCHAR(255), id_clave VARCHAR(255), cajero INT DEFAULT 0, "
        "alerta_inv INT DEFAULT 0, campus INT DEFAULT 0, dpto INT, id_alm INT, tipou INT DEFAULT 0, "
        "pre_vta INT DEFAULT 0, inventario INT DEFAULT 0, pagos INT DEFAULT 0, mod_cv INT DEFAULT 0, "
        "pedido INT DEFAULT 0, avanzado INT DEFAULT 0, PRIMARY KEY (tipo, codigo))",
        "CREATE TABLE campus (cam_id INT NOT NULL PRIMARY KEY, cam_des VARCHAR(50))",
        "CREATE TABLE menu (codigo VARCHAR(20) NOT NULL PRIMARY KEY, descripcion VARCHAR(200) NOT NULL DEFAULT '', "
        "principal INT NOT NULL DEFAULT 0)",
        "CREATE TABLE permisologia (men_id VARCHAR(20) NOT NULL, tipo VARCHAR(1) NOT NULL, codigo VARCHAR(10) NOT NULL, "
        "lectura INT DEFAULT 0, incluir INT DEFAULT 0, modificar INT DEFAULT 0, eliminar INT DEFAULT 0, "
        "PRIMARY KEY (men_id, tipo, codigo))",
        "CREATE TABLE mas_usados (id_login VARCHAR(50), formulario VARCHAR(50), nombre VARCHAR(100), "
        "sistema VARCHAR(15), modal INT, uso INT)",
        "CREATE TABLE trab_auditoria (ta_id " + autoinc + ", ta_usuario VARCHAR(50), ta_maquina VARCHAR(15), "
        "ta_accion VARCHAR(250), ta_modulo VARCHAR(50), ta_fecha DATETIME, ta_hora DATETIME)",
        "CREATE TABLE empresa (rif VARCHAR(20), razonsocial VARCHAR(150), dirfiscal VARCHAR(250), impresora INT DEFAULT 0, "
        "tel1 VARCHAR(12), tel2 VARCHAR(12), tel3 VARCHAR(12), ciudad VARCHAR(100), nro_maquina VARCHAR(150), "
        "abono INT DEFAULT 0, consulta INT DEFAULT 0, medico INT DEFAULT 0, clinica INT DEFAULT 0, cajero INT DEFAULT 0, "
        "oreceta INT DEFAULT 0, multimoneda INT DEFAULT 0, foto LONGBLOB)",
        "CREATE TABLE cy_correlativos (codpro VARCHAR(10), pro_aut INT NOT NULL DEFAULT 0)",
        "CREATE TABLE agenda (age_id INT NOT NULL PRIMARY KEY, age_ini DATETIME NOT NULL, age_rep INT, age_cad DATETIME)",
        "CREATE TABLE age_usuario (au_id INT NOT NULL, au_us VARCHAR(50) NOT NULL, au_fi DATETIME NOT NULL, "
        "au_ff DATETIME, au_pu VARCHAR(50), PRIMARY KEY (au_id, au_us, au_fi))",
        "CREATE TABLE enc_asiento (as_id INT, as_fecha DATETIME, as_cierre INT)",
        "CREATE TABLE cnotas (cno_id INT, cno_des VARCHAR(250), cno_usu VARCHAR(50), cno_fec DATETIME)",
        "CREATE TABLE ncomp (nco_id INT, nco_usu VARCHAR(50), nco_ver INT)",
        "CREATE TABLE enc_mov_inv (mi_id INT, mi_fecha DATETIME, mi_status VARCHAR(20))",
    };
    for (const QString& s : sql) c.ejecutar(s);
}

// A user row: password and key as given (clear text or hash).
inline void crear_usuario(Conexion& c, const QString& tipo, const QString& codigo, const QString& nombre,
                          const QString& login, const QString& clave, const QString& clave_supervisor = {},
                          int cajero = 0) {
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, id_password, id_clave, cajero, "
                              "tipou) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
               {tipo, codigo, nombre, login, clave, clave_supervisor.isEmpty() ? QVariant() : QVariant(clave_supervisor),
                cajero});
}

inline void conceder(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& codigos) {
    for (const QString& m : codigos)
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, ?, ?, 0, -1, -1, -1)"),
                   {m, tipo, codigo});
}

}  // namespace morvel::prueba
