// Searches on a large catalogue: 100,000 articles (with 200,000 stock movement lines) and 50,000
// clients, searched by code and by part of a description, through the catalogue search and the
// article search listings, each beside its raw SQL floor (a bare SELECT with the search's own
// condition), at the size asked and at ten times fewer rows.
//   bench_busqueda [articles]   (default 100000)
#include "banco.h"
#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "masters/busqueda_articulos.h"
#include "masters/busqueda_catalogo.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

void poblar(Conexion& c, int articulos)
{
    const QDate ayer = hoy().addDays(-1);
    Transaccion t(c);
    c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (900, 'CENTRAL', 0, 0)");
    c.ejecutar("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, id_almacen) "
               "VALUES (900, 'A', '1', '1', 'PASILLO', -1, -1, 900)");
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, precio, venta, "
                                        "inactivo, descuento, foto, id) VALUES "),
                      QStringLiteral("(?, ?, '', '', ?, ?, -1, 0, 0, '', ?)"));
        for (int i = 0; i < articulos; ++i)
            l.agregar({QStringLiteral("ART%1").arg(i, 6, 10, QChar('0')), QStringLiteral("PRODUCTO %1 MODELO %2").arg(i).arg(i % 977),
                       QStringLiteral("759%1").arg(i), 1.5 * (i % 100), i});
    }
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES "),
                      QStringLiteral("(?, 900, 1, ?, -1)"));
        for (int m = 1; m <= 1000; ++m)
            l.agregar({m, ayer});
    }
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                        "mid_id_ubicacion) VALUES "),
                      QStringLiteral("(?, 900, 1, ?, 1, 900)"));
        for (int i = 0; i < 2 * articulos; ++i)
            l.agregar({1 + i % 1000, QStringLiteral("ART%1").arg(i % articulos, 6, 10, QChar('0'))});
    }
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO clientes (tipo, codigo, codcli, nombre, razonsocial, inactivo) VALUES "),
                      QStringLiteral("('V', ?, ?, ?, ?, 0)"));
        for (int i = 0; i < articulos / 2; ++i)
            l.agregar({QString::number(10000000 + i), QStringLiteral("C%1").arg(i), QStringLiteral("CLIENTE %1").arg(i),
                       QStringLiteral("CLIENTE %1 C.A.").arg(i)});
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"articulos", "enc_mov_inv", "det_mov_inv", "clientes"});
}

int contar_catalogo(int tipo, const QString& texto)
{
    ParametrosBusqueda p;
    p.tipo = tipo;
    p.texto = texto;
    const auto q = consulta_busqueda(p);
    Recordset rs;
    rs.abrir(q->sql, q->valores);
    int n = 0;
    for (; !rs.eof(); rs.siguiente())
        ++n;
    return n;
}

void medir(const char* nombre, int articulos)
{
    Conexion& c = sesion().conexion;
    banco::imprimir(nombre, "crear la empresa", banco::medir_ms([&] {
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
    }));
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 artículos, %2 líneas, %3 clientes").arg(articulos).arg(2 * articulos).arg(articulos / 2)),
                    banco::medir_ms([&] { poblar(c, articulos); }));
    int n = 0;
    // The raw floor of each search: a bare SELECT of the rows it finds, with its condition (the
    // text contained in any of the searched columns, which no index serves).
    const auto suelo = [&](const QString& sql, const QStringList& columnas, const QString& texto, const QString& resto = {}) {
        QVariantList v;
        const QString donde = condicion_like(columnas, patron_contiene(texto), v);
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { banco::leer_filas(c, sql + donde + resto, v); }));
    };
    const QString articulos_sql = QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE ");
    const QStringList columnas_articulos{QStringLiteral("codigo"), QStringLiteral("descripcion"), QStringLiteral("caracteristica"),
                                         QStringLiteral("referencias")};
    const QString clientes_sql = QStringLiteral("SELECT codigo, codcli, razonsocial, tipo FROM clientes WHERE ");
    const QStringList columnas_clientes{QStringLiteral("codcli"), QStringLiteral("codigo"), QStringLiteral("nombre"),
                                        QStringLiteral("razonsocial")};
    banco::imprimir(nombre, "artículos por código (ART054321)",
                    banco::medir_ms([&] { n = contar_catalogo(1, "ART054321"); }));
    suelo(articulos_sql, columnas_articulos, QStringLiteral("ART054321"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "artículos por descripción (MODELO 976)",
                    banco::medir_ms([&] { n = contar_catalogo(1, "MODELO 976"); }));
    suelo(articulos_sql, columnas_articulos, QStringLiteral("MODELO 976"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por número (10043210)", banco::medir_ms([&] { n = contar_catalogo(2, "10043210"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("10043210"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por nombre (CLIENTE 4321)",
                    banco::medir_ms([&] { n = contar_catalogo(2, "CLIENTE 4321"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("CLIENTE 4321"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por código de cliente (C4321)", banco::medir_ms([&] { n = contar_catalogo(28, "C4321"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("C4321"), QStringLiteral(" ORDER BY codcli"));
    // the listings add each article's stock: the movement lines of the articles found, summed
    const QString con_existencia = QStringLiteral(
        "SELECT a.codigo, a.descripcion, a.precio, (SELECT SUM(d.mid_cantidad * e.mi_tipo_mov) FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "WHERE d.mid_cod_art = a.codigo) FROM articulos a WHERE ");
    const QStringList columnas_listado{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("a.caracteristica"),
                                       QStringLiteral("a.referencias")};
    const QString agrupado = QStringLiteral(" ORDER BY a.codigo");
    OpcionesListado o;
    o.fecha = hoy();
    o.ventas = true;
    o.texto = "ART054321";
    banco::imprimir(nombre, "listado rápido con existencia, por código",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(con_existencia, columnas_listado, o.texto, agrupado);
    o.texto = "MODELO 976";
    banco::imprimir(nombre, "listado rápido con existencia, por descripción",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(con_existencia, columnas_listado, o.texto, agrupado);
    banco::imprimir(nombre, "listado de existencias, por descripción",
                    banco::medir_ms([&] { n = static_cast<int>(listar_existencias(o).size()); }));
    suelo(con_existencia, columnas_listado, o.texto, agrupado);
    o.texto = "7591234";
    banco::imprimir(nombre, "listado rápido por código de barras",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(con_existencia, columnas_listado, o.texto, agrupado);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int articulos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(sesion().conexion, QStringLiteral("busqueda"), [&](const char* nombre) {
            sesion().fijar(sesion().conexion.backend());
            medir(nombre, std::max(1000, articulos / parte));
        });
    return 0;
}
