// Support of the client and supplier tests: the logged-in user with its rights on the two master
// forms and a supervisor key, a client as the form gives it, and small readers.
#pragma once

#include "core/db/recordset.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "masters/clientes.h"
#include "tests/masters/empresa_busqueda.h"

#include <QStringList>

namespace morvel::prueba {

// The company's user "CONTABLE" logged in, with every right on clients and suppliers (or read-only
// there), and another user "SUPERVISOR" whose supervisor key is "1234" (a key is accepted only
// from a user other than the one asking).
inline void preparar_usuario(bool solo_lectura = false)
{
    Sesion& s = sesion();
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    s.usuario_nombre = QStringLiteral("CONTABLE");
    Conexion& c = conexion();
    for (const QString& menu : {QStringLiteral("04.003"), QStringLiteral("03.002")}) {
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"), {menu});
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, 'V', '000000000', ?, -1, -1, -1)"),
                   {menu, solo_lectura ? -1 : 0});
    }
    c.ejecutar(QStringLiteral("DELETE FROM vendedores WHERE tipo = 'V' AND codigo = '999'"));
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, id_clave) "
                              "VALUES ('V', '999', 'SUPERVISOR', -1, ?)"),
               {cifrar_secreto(QStringLiteral("1234"))});
    // the profession the clients of cliente() name (a save refuses one the list does not hold)
    c.ejecutar(QStringLiteral("DELETE FROM profesion WHERE pro_id = 1"));
    c.ejecutar(QStringLiteral("INSERT INTO profesion (pro_id, pro_des) VALUES (1, 'Comerciante')"));
}

inline DatosCliente cliente(const QString& tipo, const QString& codigo, const QString& razon)
{
    DatosCliente d;
    d.tipo = tipo;
    d.codigo = codigo;
    d.codcli = kNuevo;
    d.nombre = QStringLiteral("Contacto ") + razon;
    d.razonsocial = razon;
    d.tel1 = QStringLiteral("0241-5550000");
    d.direccion = QStringLiteral("Av. Bolívar\nValencia");
    d.cod_pro = 1;
    d.fec_ncto = QDate(2024, 5, 2);
    d.tipo_pro = QVariant(QMetaType(QMetaType::Int));
    for (QVariant* v : {&d.id_iva, &d.cod_zona, &d.id_trab, &d.cod_div, &d.cod_edo, &d.cod_ciu, &d.cla_id, &d.cod_med})
        *v = QVariant(QMetaType(QMetaType::Int));
    return d;
}

// Rows of a query, each as its fields joined by "|".
inline QStringList filas(const QString& sql, const QVariantList& valores = {})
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

inline int contar(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? 0 : rs.campo(0).toInt();
}

}  // namespace morvel::prueba
