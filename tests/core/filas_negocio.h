// Rows of a company database written by the business-routine tests: one insert per row,
// naming only the columns the test needs (plus the ones the table requires).
#pragma once

#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "tests/support/empresa_prueba.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

namespace morvel::prueba {

using Columna = std::pair<const char*, QVariant>;

// A complete company at the structure the program works on: created, then upgraded as the
// splash does at start.
inline std::unique_ptr<EmpresaPrueba> empresa_al_dia()
{
    auto e = std::make_unique<EmpresaPrueba>(Esquema::Completa);
    actualizar_esquema_inicio(e->conexion());
    return e;
}

inline void insertar_fila(const QString& tabla, std::initializer_list<Columna> columnas)
{
    QStringList nombres, marcas;
    QVariantList valores;
    for (const Columna& c : columnas) {
        nombres << QString::fromLatin1(c.first);
        marcas << QStringLiteral("?");
        valores << c.second;
    }
    conexion().ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabla, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        valores);
}

inline void insertar_cliente(const QString& tipo, const QString& codigo, const QString& razonsocial,
                             const QString& email = {})
{
    insertar_fila(QStringLiteral("clientes"), {{"tipo", tipo}, {"codigo", codigo}, {"nombre", razonsocial},
                                               {"razonsocial", razonsocial}, {"email", email}, {"juridico", 0},
                                               {"fec_ncto", QDate(1980, 1, 1)}});
}

inline void insertar_proveedor(const QString& codprov, const QString& tipo, const QString& codigo, const QString& nombre)
{
    insertar_fila(QStringLiteral("proveedor"),
                  {{"codprov", codprov}, {"tipo", tipo}, {"codigo", codigo}, {"nombre", nombre}});
}

}  // namespace morvel::prueba
