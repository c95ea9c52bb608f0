// The session: the connection, the SQL-dialect pieces, the login values, message titles and
// paths. Set at login, read by every module until the next login.
#pragma once

#include "core/db/conexion.h"
#include "core/db/recordset.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace morvel {

// The small texts from which SQL is composed where the back ends differ.
struct Dialecto {
    QString dialecto_formato_fecha_sql;
    QString dialecto_formato_fecha;
    QString dialecto_delimitador_fecha;
    short dialecto_verdadero = -1;
    QString dialecto_top_1;
    QString dialecto_limit_1;
    QString dialecto_funcion_longitud;
    QString dialecto_funcion_formato;
    QString dialecto_mascara_anio_mes;
    QString dialecto_concat_abre;
    QString dialecto_concat_separador;
    QString dialecto_concat_cierra;
    QString dialecto_funcion_si;

    static Dialecto para(Backend b);
    void fijar(Backend b) { *this = para(b); }

    // A date written as an SQL literal: delimiter + date in dialecto_formato_fecha_sql + delimiter.
    QString fecha_sql(const QDate& d) const;
    // The same with dialecto_formato_fecha.
    QString fecha_valor(const QDate& d) const;
    // "SELECT " + top_1 + " " + resto + " " + limit_1
    QString primera_fila(const QString& resto) const;
    // concat_abre + a + concat_separador + b + concat_cierra
    QString concatenar(const QString& a, const QString& b) const;
    // funcion_si + "(" + condicion + "," + si_verdadero + "," + si_falso + ")"
    QString condicional(const QString& condicion, const QString& si_verdadero, const QString& si_falso) const;
};

// Formats a date with a mask written as "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY"...
QString formatear_fecha_mascara(const QDate& d, const QString& mascara);

// Who works and where, read from the user's row of `vendedores` at login.
struct ValoresLogin {
    QString usuario_nombre;
    QString usuario_login;
    short usuario_cajero = 0;
    QString usuario_clave_autorizacion;
    short usuario_alerta_inventario = 0;
    QString usuario_tipo_codigo;  // tipo + ";" + codigo
    int usuario_sede = 0;
    QString usuario_sede_nombre;
    int usuario_departamento = 0;
    int usuario_almacen = 0;
    int usuario_tipo = 0;
};

struct Sesion : Dialecto, ValoresLogin {
    Conexion conexion;
    Conexion conexion2;  // second connection (company creation, group companies)
    QString cadena_conexion;
    QString palabra_linea_comandos;  // "", "MySql", "PVNA" or "PVNM"
    QString empresa_seleccionada;
    QString nombre_empresa_elegida;
    QString ruta_datos;
    QString ruta_aplicacion;
    QString titulo_advertencia = QStringLiteral("Morvel Advertencia");
    QString titulo_informacion = QStringLiteral("Morvel Información");
    QString titulo_decision = QStringLiteral("Morvel Decisión");
    QString consulta_impresion_ventas;
    // Server and account of company creation on a MariaDB server.
    QString servidor_mysql;
    QString usuario_mysql;
    QString clave_mysql;

    // Shared recordsets, each with its fixed role; closed between uses.
    Recordset rs_general, rs_auxiliar, rs_formulario, rs_formulario2, rs_reporte, rs_nomina, rs_permisos,
        rs_combos;
    std::vector<std::unique_ptr<Recordset>> pool_recordsets;
};

Sesion& sesion();
// The session's connection (shorthand).
inline Conexion& conexion() { return sesion().conexion; }

}  // namespace morvel
