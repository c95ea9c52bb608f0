// Searches on a large catalogue: 100,000 articles (with 200,000 stock movement lines) and 50,000
// clients, searched by code and by part of a description, through the catalogue search and the
// article search listings.
#include "banco.h"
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

void poblar(Conexion& c)
{
    const QDate ayer = hoy().addDays(-1);
    Transaccion t(c);
    c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (900, 'CENTRAL', 0, 0)");
    c.ejecutar("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, id_almacen) "
               "VALUES (900, 'A', '1', '1', 'PASILLO', -1, -1, 900)");
    for (int i = 0; i < 100000; ++i)
        c.ejecutar("INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, precio, venta, "
                   "inactivo, descuento, foto, id) VALUES (?, ?, '', '', ?, ?, -1, 0, 0, '', ?)",
                   {QStringLiteral("ART%1").arg(i, 6, 10, QChar('0')),
                    QStringLiteral("PRODUCTO %1 MODELO %2").arg(i).arg(i % 977), QStringLiteral("759%1").arg(i),
                    1.5 * (i % 100), i});
    for (int m = 1; m <= 1000; ++m)
        c.ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, 900, 1, ?, -1)",
                   {m, ayer});
    for (int i = 0; i < 200000; ++i)
        c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                   "mid_id_ubicacion) VALUES (?, 900, 1, ?, 1, 900)",
                   {1 + i % 1000, QStringLiteral("ART%1").arg(i % 100000, 6, 10, QChar('0'))});
    for (int i = 0; i < 50000; ++i)
        c.ejecutar("INSERT INTO clientes (tipo, codigo, codcli, nombre, razonsocial, inactivo) VALUES ('V', ?, ?, ?, ?, 0)",
                   {QString::number(10000000 + i), QStringLiteral("C%1").arg(i), QStringLiteral("CLIENTE %1").arg(i),
                    QStringLiteral("CLIENTE %1 C.A.").arg(i)});
    t.confirmar();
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

void medir(const char* nombre)
{
    Conexion& c = sesion().conexion;
    banco::imprimir(nombre, "crear la empresa", banco::medir_ms([&] {
        crear_estructura_empresa(c);
        actualizar_esquema_inicio(c);
    }));
    banco::imprimir(nombre, "100.000 artículos, 200.000 líneas, 50.000 clientes", banco::medir_ms([&] { poblar(c); }));
    int n = 0;
    // the raw floor of each search: a bare SELECT of the rows it finds
    const auto suelo = [&](const QString& sql, const QString& valor) {
        banco::imprimir_suelo(nombre, banco::medir_ms([&] { banco::leer_filas(c, sql, {valor}); }));
    };
    const char* articulos = "SELECT codigo, descripcion, referencias, codigo_barra, precio FROM articulos WHERE ";
    const char* clientes = "SELECT tipo, codigo, codcli, nombre, razonsocial FROM clientes WHERE ";
    banco::imprimir(nombre, "artículos por código (ART054321)",
                    banco::medir_ms([&] { n = contar_catalogo(1, "ART054321"); }));
    suelo(QLatin1String(articulos) + QLatin1String("codigo LIKE ?"), QStringLiteral("ART054321%"));
    banco::imprimir(nombre, "artículos por descripción (MODELO 976, 102 filas)",
                    banco::medir_ms([&] { n = contar_catalogo(1, "MODELO 976"); }));
    suelo(QLatin1String(articulos) + QLatin1String("descripcion LIKE ?"), QStringLiteral("%MODELO 976%"));
    banco::imprimir(nombre, "clientes por número (10043210)", banco::medir_ms([&] { n = contar_catalogo(2, "10043210"); }));
    suelo(QLatin1String(clientes) + QLatin1String("codigo LIKE ?"), QStringLiteral("10043210%"));
    banco::imprimir(nombre, "clientes por nombre (CLIENTE 4321, 11 filas)",
                    banco::medir_ms([&] { n = contar_catalogo(2, "CLIENTE 4321"); }));
    suelo(QLatin1String(clientes) + QLatin1String("razonsocial LIKE ?"), QStringLiteral("%CLIENTE 4321%"));
    banco::imprimir(nombre, "clientes por código de cliente (C4321)", banco::medir_ms([&] { n = contar_catalogo(28, "C4321"); }));
    suelo(QLatin1String(clientes) + QLatin1String("codcli LIKE ?"), QStringLiteral("C4321%"));
    // the listings add each article's stock: its movement lines summed
    const char* con_existencia = "SELECT a.codigo, a.descripcion, a.precio, SUM(d.mid_cantidad * e.mi_tipo_mov) FROM articulos a "
                                 "LEFT JOIN det_mov_inv d ON d.mid_cod_art = a.codigo LEFT JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                 "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE %1 LIKE ? GROUP BY a.codigo, "
                                 "a.descripcion, a.precio";
    OpcionesListado o;
    o.fecha = hoy();
    o.ventas = true;
    o.texto = "ART054321";
    banco::imprimir(nombre, "listado rápido con existencia, por código",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(QString::fromLatin1(con_existencia).arg(QLatin1String("a.codigo")), QStringLiteral("ART054321%"));
    o.texto = "MODELO 976";
    banco::imprimir(nombre, "listado rápido con existencia, por descripción",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(QString::fromLatin1(con_existencia).arg(QLatin1String("a.descripcion")), QStringLiteral("%MODELO 976%"));
    banco::imprimir(nombre, "listado de existencias, por descripción",
                    banco::medir_ms([&] { n = static_cast<int>(listar_existencias(o).size()); }));
    suelo(QString::fromLatin1(con_existencia).arg(QLatin1String("a.descripcion")), QStringLiteral("%MODELO 976%"));
    o.texto = "7591234";
    banco::imprimir(nombre, "listado rápido por código de barras",
                    banco::medir_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo(QString::fromLatin1(con_existencia).arg(QLatin1String("a.codigo_barra")), QStringLiteral("7591234%"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    sesion().fijar(Backend::SQLite);
    sesion().conexion.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
    medir("sqlite");
    sesion().conexion.cerrar();
    ParametrosMysql p;
    if (banco::servidor_mariadb(p)) {
        Conexion s;
        s.abrir_mysql(p);
        s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS pvnbench_busqueda"));
        s.ejecutar(QStringLiteral("CREATE DATABASE pvnbench_busqueda"));
        p.base_datos = QStringLiteral("pvnbench_busqueda");
        sesion().fijar(Backend::MySQL);
        sesion().conexion.abrir_mysql(p);
        medir("mariadb");
        sesion().conexion.cerrar();
        s.ejecutar(QStringLiteral("DROP DATABASE pvnbench_busqueda"));
    }
    return 0;
}
