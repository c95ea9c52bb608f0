// The company the purchase benchmarks start from: a started company whose user CONTABLE works
// on a purchase menu, one warehouse with its location, supplier P001 and the articles
// ART00000, ART00001, ... of one IVA letter.
#pragma once

#include "banco.h"
#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <cstdio>
#include <functional>

namespace morvel::banco {

// Messages go to the error output; every question is answered "Sí".
class InterfazCompras : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

inline QString codigo_articulo(int i) { return QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')); }

struct EmpresaCompras {
    QString menu = QStringLiteral("03.003");  // the menu whose rights the user works with
    bool permisos = true;                    // grant the user that menu's writing rights
    int articulos = 200;
    QString tipoiva = QStringLiteral("A");   // the articles' IVA letter
    QString iva;                             // the rows of the iva table ("(...), (...)"); empty: as created
    std::function<void(Conexion&)> extra;    // more rows, in the same transaction
};

inline void preparar_empresa_compras(Conexion& c, const EmpresaCompras& e) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    menu_codigo_actual() = e.menu;
    instalar_motor_inventario();
    Transaccion t(c);
    if (e.permisos) {
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"), {e.menu});
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                   {e.menu});
    }
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P001', 'J', '1', 'Proveedor')"));
    if (!e.iva.isEmpty()) {
        c.ejecutar(QStringLiteral("DELETE FROM iva"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ") + e.iva);
    }
    for (int i = 0; i < e.articulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                  "VALUES (?, ?, 'Inventario', 10, ?, ?, 1)"),
                   {codigo_articulo(i), QStringLiteral("Artículo %1").arg(i), e.tipoiva, i + 1});
    if (e.extra) e.extra(c);
    t.confirmar();
}

}  // namespace morvel::banco
