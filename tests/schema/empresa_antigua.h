// An old company database for the schema tests and benchmarks: the base tables only, holding the
// modules and the default user with every module, as databases made before the upgrade lists do.
#pragma once

#include "core/db/conexion.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"

namespace morvel::prueba {

inline void crear_empresa_antigua(Conexion& c)
{
    if (c.es_sqlite()) {
        const CreacionSqlite creacion = traducir_tablas_con_claves(textos(lista_tablas_base()), {});
        for (const auto& t : creacion.tablas)
            for (const QString& s : t.sentencias)
                c.ejecutar(s);
    } else {
        for (const auto& s : lista_tablas_base())
            c.ejecutar(s.sql);
    }
    c.ejecutar(QStringLiteral("INSERT INTO proceso (pro_id, pro_desc) VALUES (1, 'Maestros'), (2, 'Nómina'), "
                              "(3, 'Contabilidad'), (4, 'Movimientos'), (5, 'Compras'), (6, 'Ventas'), (7, 'Inventario'), "
                              "(8, 'Configuración'), (9, 'Transporte')"));
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo, alerta_inv) "
                              "VALUES ('V', '000000000', 'CONTABLE', 'CONTABLE', -1, 0)"));
    for (int m = 1; m <= 9; ++m)
        c.ejecutar(QStringLiteral("INSERT INTO pro_usuario (id_pro, tipo, codigo) VALUES (?, 'V', '000000000')"), {m});
}

}  // namespace morvel::prueba
