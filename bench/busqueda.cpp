// Searches on a large catalogue: 100,000 articles (with 200,000 stock movement lines) and 50,000
// clients, searched by code and by part of a description, through the catalogue search and the
// article search listings, each beside its raw SQL floor (a bare SELECT with the search's own
// condition), at the size asked and at ten times fewer rows.
//   bench_busqueda [articles]   (default 100000)
//   MORVEL_BENCH_HUELLA=1 prints the md5 of every listing's rows (each column, price to the bit), to
//   compare two builds; MORVEL_BENCH_VARIADAS=1 adds a few odd articles the listings find (accented
//   and mixed-case codes, Null and empty texts, an inactive one, a kit, movements with batch prices).
#include "banco.h"
#include "core/ajustes_empresa.h"
#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/precios.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "masters/busqueda_articulos.h"
#include "masters/busqueda_catalogo.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCryptographicHash>

#include <cstring>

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

// Odd articles that the description search "MODELO 976" finds.
void poblar_variadas(Conexion& c)
{
    const QDate ayer = hoy().addDays(-1);
    Transaccion t(c);
    c.ejecutar("INSERT INTO articulos (codigo, descripcion, caracteristica, referencias, codigo_barra, precio, precio2, venta, inactivo, "
               "descuento, foto, id) VALUES ('ÁRT-ñ1', 'producto ñandú MODELO 976', '', 'R1;R2', '', 12.345, 1, -1, 0, 0, '', 900001), "
               "('art-Mix', 'Modelo 976 minúsculas', '', '', '', 0, 0, -1, 0, 0, '', 900002), "
               "('ZZ-INACT', 'MODELO 976 INACTIVO', 'x', '', '', 5, 0, -1, -1, 0, '', 900003), "
               "('KIT-976', 'KIT MODELO 976', '', '', '', 7.25, 0, -1, 0, 0, '', 900004)");
    c.ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('KIT-976', 'ÁRT-ñ1', 2)");
    c.ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (2001, 900, 1, ?, -1), "
               "(2002, 900, -1, ?, -1), (2003, 900, 1, ?, 0)",
               {ayer, ayer, ayer});
    c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion, "
               "mid_precio_vta, mid_nro_lote) VALUES (2001, 900, 1, 'ÁRT-ñ1', 2.5, 900, 9.75, 'L1'), "
               "(2001, 900, 1, 'art-Mix', 1, 900, 0, NULL), (2002, 900, -1, 'art-Mix', 3, 900, 0, NULL), "
               "(2001, 900, 1, 'ZZ-INACT', 4, 900, 0, ''), (2003, 900, 1, 'ÁRT-ñ1', 1, 900, 0, NULL)");
    t.confirmar();
}

// The md5 of a listing's rows: every column, the amounts to the bit.
QByteArray huella(const std::vector<FilaArticulo>& filas)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    const auto bits = [](double d) {
        quint64 b;
        std::memcpy(&b, &d, 8);
        return QByteArray::number(b, 16);
    };
    for (const FilaArticulo& f : filas) {
        for (const QString& t : {f.codigo, f.descripcion, f.almacen, f.disp, f.ubicacion, f.id_ubicacion, f.lote, f.vence})
            h.addData((t.isNull() ? QStringLiteral("<null>") : t).toUtf8() + '|');
        h.addData(bits(f.existencia) + '|' + bits(f.total) + '|' + (f.precio ? bits(*f.precio) : QByteArray("-")) + '|' +
                  QByteArray::number(int(f.rojo)) + QByteArray::number(int(f.kit)) + '\n');
    }
    return h.result().toHex();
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
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"))
        poblar_variadas(c);
    const bool huellas = !qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA");
    // the rows of the listings with the options `o`, by both sides, lots, negative stock and every article
    const auto huellas_listados = [&](const OpcionesListado& base) {
        if (!huellas)
            return;
        for (int k = 0; k < 7; ++k) {
            OpcionesListado x = base;
            x.ventas = k != 1;
            x.lotes = k == 2 || k == 6;
            const short lotes = empresa().empresa_lotes;
            if (k == 6)
                empresa().empresa_lotes = -1;  // the batches' sale prices count
            x.negativa = k == 3;
            x.todos = k == 4;
            if (k == 5)
                x.todos_movimientos = true;
            std::printf("%-8s huella %s  existencias %s %d\n", nombre, huella(listar_existencias(x)).constData(), qPrintable(x.texto), k);
            std::printf("%-8s huella %s  rápido %s %d\n", nombre, huella(listar_articulos(x)).constData(), qPrintable(x.texto), k);
            empresa().empresa_lotes = lotes;
        }
    };
    int n = 0;
    // The raw floor of each search: a bare SELECT of the rows it finds, with its condition (the
    // text contained in any of the searched columns, which no index serves), every value read as
    // the program reads the columns it selects; the floor before, its rows unread, beside it.
    // With `kits`, also the bare SELECT of the articles with components that the text finds (the
    // stock listing lists them after the rows with stock).
    const auto suelo = [&](const QString& sql, const QStringList& columnas, const QString& texto, const QString& resto = {},
                           bool kits = false, bool anterior = false) {
        QVariantList v;
        const QString donde = condicion_like(columnas, patron_contiene(texto), v);
        QVariantList vk;
        const QString donde_kits = condicion_like(columnas, patron_contiene(texto), vk);
        const auto medir_suelo = [&](bool con_kits) {
            return banco::medir_mediana_ms([&] {
                banco::leer_filas_suelo(c, sql + donde + resto, v);
                if (con_kits)
                    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.codigo, a.descripcion, a.referencias, a.precio FROM articulos a "
                                                              "INNER JOIN sub_articulos s ON s.cod_art = a.codigo WHERE ") + donde_kits, vk);
            });
        };
        if (anterior) {
            banco::imprimir(nombre, "    suelo anterior: el texto en cada artículo, sin los de la búsqueda guardada", medir_suelo(kits));
            return;
        }
        banco::imprimir_suelo(nombre, medir_suelo(kits));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return medir_suelo(false); });
    };
    const QString articulos_sql = QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE ");
    const QStringList columnas_articulos{QStringLiteral("codigo"), QStringLiteral("descripcion"), QStringLiteral("caracteristica"),
                                         QStringLiteral("referencias")};
    const QString clientes_sql = QStringLiteral("SELECT codigo, codcli, razonsocial, tipo FROM clientes WHERE ");
    const QStringList columnas_clientes{QStringLiteral("codcli"), QStringLiteral("codigo"), QStringLiteral("nombre"),
                                        QStringLiteral("razonsocial")};
    banco::imprimir(nombre, "artículos por código (ART054321)",
                    banco::medir_mediana_ms([&] { n = contar_catalogo(1, "ART054321"); }));
    suelo(articulos_sql, columnas_articulos, QStringLiteral("ART054321"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "artículos por descripción (MODELO 976)",
                    banco::medir_mediana_ms([&] { n = contar_catalogo(1, "MODELO 976"); }));
    suelo(articulos_sql, columnas_articulos, QStringLiteral("MODELO 976"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por número (10043210)", banco::medir_mediana_ms([&] { n = contar_catalogo(2, "10043210"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("10043210"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por nombre (CLIENTE 4321)",
                    banco::medir_mediana_ms([&] { n = contar_catalogo(2, "CLIENTE 4321"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("CLIENTE 4321"), QStringLiteral(" ORDER BY codigo"));
    banco::imprimir(nombre, "clientes por código de cliente (C4321)", banco::medir_mediana_ms([&] { n = contar_catalogo(28, "C4321"); }));
    suelo(clientes_sql, columnas_clientes, QStringLiteral("C4321"), QStringLiteral(" ORDER BY codcli"));
    // the listings add each article's stock: the movement lines of the articles found, summed
    const QString con_existencia = QStringLiteral(
        "SELECT a.codigo, a.descripcion, a.precio, (SELECT SUM(d.mid_cantidad * e.mi_tipo_mov) FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "WHERE d.mid_cod_art = a.codigo) FROM articulos a WHERE ");
    const QStringList columnas_listado{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("a.caracteristica"),
                                       QStringLiteral("a.referencias")};
    const QString agrupado = QStringLiteral(" ORDER BY a.codigo");
    // The quick listing's floor: its statement as it is composed (the articles the kept search text
    // may find, joined to the articles, with the text condition; each one's confirmed stock at the
    // date summed from its movement lines, its presentation), every value read; the floor before,
    // the text looked for in every article and its stock from every movement line, beside it.
    const auto suelo_listado = [&](const QString& texto, const QDate& fecha) {
        const QString verdadero = QString::number(sesion().dialecto_verdadero);
        QVariantList v{fecha.addDays(1)};
        const QString desde = origen_busqueda_articulos(c, texto, true, v);
        QStringList columnas{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("a.caracteristica"),
                             QStringLiteral("a.referencias")};
        QString donde = condicion_like(columnas, patron_contiene(texto), v);
        v << valor_comparable(texto);
        donde = donde.chopped(1) + QStringLiteral(" OR a.codigo_barra = ?)");
        const QString sql = QStringLiteral(
                                "SELECT a.codigo, a.descripcion, p.pre_des, a.marca, a.directo, a.indirecto, a.precio, a.referencias, "
                                "a.sel_precio, a.factor, a.factor2, a.factor3, a.factor4, (SELECT SUM(mi.mi_tipo_mov * dmi.mid_cantidad) "
                                "FROM det_mov_inv dmi INNER JOIN enc_mov_inv mi ON mi.mi_id = dmi.mid_id_mov AND mi.mi_cod_alm = dmi.mid_cod_alm "
                                "AND mi.mi_tipo_mov = dmi.mid_tipo_mov INNER JOIN ubicacion u ON u.id_ubicacion = dmi.mid_id_ubicacion "
                                "INNER JOIN alm_art al ON al.id_alm = mi.mi_cod_alm WHERE dmi.mid_cod_art = a.codigo AND mi.mi_fecha < ? "
                                "AND mi.mi_confirmado = %1) AS existencia FROM ")
                                .arg(verdadero) +
                            desde + QStringLiteral(" LEFT JOIN presentacion p ON a.cod_pre = p.pre_id WHERE ") + donde +
                            QStringLiteral(" AND a.inactivo = 0 AND a.venta = %1 ORDER BY a.codigo").arg(verdadero);
        banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { banco::leer_filas_suelo(c, sql, v); }));
    };
    // The stock listing's floor: its statement as it is composed (the articles the text finds, each
    // one's confirmed lines in the warehouses and sale locations grouped by warehouse and location,
    // with its prices' columns; on MariaDB from the articles the kept search may find, on SQLite
    // from the lines of the articles found) and its kits, every value read.
    const auto suelo_existencias = [&](const QString& texto) {
        const QString verdadero = QString::number(sesion().dialecto_verdadero);
        const bool servidor = !c.es_sqlite();
        const QString lineas = QStringLiteral("det_mov_inv dmi INNER JOIN enc_mov_inv mi ON mi.mi_id = dmi.mid_id_mov AND mi.mi_cod_alm = "
                                              "dmi.mid_cod_alm AND mi.mi_tipo_mov = dmi.mid_tipo_mov INNER JOIN ubicacion u ON "
                                              "u.id_ubicacion = dmi.mid_id_ubicacion INNER JOIN alm_art al ON al.id_alm = mi.mi_cod_alm");
        const auto condicion = [&](QVariantList& v, const QString& alias) {
            const QString d = condicion_like({alias + QStringLiteral(".codigo"), alias + QStringLiteral(".descripcion"),
                                              alias + QStringLiteral(".caracteristica"), alias + QStringLiteral(".referencias")},
                                             patron_contiene(texto), v);
            v << valor_comparable(texto);
            return d.chopped(1) + QStringLiteral(" OR %1.codigo_barra = ?)").arg(alias);
        };
        QStringList precios = PreciosVentaLista::kColumnas.split(QStringLiteral(", "));
        for (QString& p : precios) p = QStringLiteral("MAX(") + p + u')';
        QVariantList v;
        const QString desde = servidor ? origen_busqueda_articulos(c, texto, true, v) + QStringLiteral(" STRAIGHT_JOIN ") +
                                       QString(lineas).replace(QStringLiteral("det_mov_inv dmi INNER JOIN"),
                                                               QStringLiteral("det_mov_inv dmi ON dmi.mid_cod_art = a.codigo INNER JOIN"))
                                 : lineas + QStringLiteral(" INNER JOIN articulos a ON a.codigo = dmi.mid_cod_art");
        QString sql = QStringLiteral("SELECT SUM(mi.mi_tipo_mov * dmi.mid_cantidad), dmi.mid_cod_alm, al.desc_alm, a.codigo, a.descripcion, "
                                     "u.descripcion, u.id_ubicacion, NULL, NULL, MAX(a.referencias), ") +
                      precios.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + desde + QStringLiteral(" WHERE ") + condicion(v, QStringLiteral("a"));
        if (!servidor) {
            sql += QStringLiteral(" AND dmi.mid_cod_art IN (SELECT a2.codigo FROM ") +
                   origen_busqueda_articulos(c, texto, true, v, QStringLiteral("a2"));
            sql += QStringLiteral(" WHERE ") + condicion(v, QStringLiteral("a2")) + u')';
        }
        sql += QStringLiteral(" AND al.tipo_alm <> 2 AND mi.mi_confirmado = %1 AND a.inactivo = 0 AND u.venta = %1 AND a.venta = %1 "
                              "GROUP BY dmi.mid_cod_alm, al.desc_alm, a.codigo, a.descripcion, u.descripcion, u.id_ubicacion "
                              "HAVING SUM(mi.mi_tipo_mov * dmi.mid_cantidad) <> 0").arg(verdadero);
        QVariantList vk;
        const QString kits = QStringLiteral("SELECT DISTINCT a.codigo, a.descripcion, a.referencias, ") + PreciosVentaLista::kColumnas +
                             QStringLiteral(" FROM articulos a INNER JOIN sub_articulos s ON s.cod_art = a.codigo WHERE ") +
                             condicion(vk, QStringLiteral("a")) + QStringLiteral(" AND a.inactivo = 0 AND a.venta = ") + verdadero;
        banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] {
                                  banco::leer_filas_suelo(c, sql, v);
                                  banco::leer_filas_suelo(c, kits, vk);
                              }));
    };
    OpcionesListado o;
    o.fecha = hoy();
    o.ventas = true;
    o.texto = "ART054321";
    banco::imprimir(nombre, "listado rápido con existencia, por código",
                    banco::medir_mediana_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo_listado(o.texto, o.fecha);
    suelo(con_existencia, columnas_listado, o.texto, agrupado, false, true);
    o.texto = "MODELO 976";
    banco::imprimir(nombre, "listado rápido con existencia, por descripción",
                    banco::medir_mediana_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo_listado(o.texto, o.fecha);
    suelo(con_existencia, columnas_listado, o.texto, agrupado, false, true);
    banco::imprimir(nombre, "listado de existencias, por descripción",
                    banco::medir_mediana_ms([&] { n = static_cast<int>(listar_existencias(o).size()); }));
    suelo_existencias(o.texto);
    suelo(con_existencia, columnas_listado, o.texto, agrupado, true, true);
    huellas_listados(o);
    o.texto = "7591234";
    banco::imprimir(nombre, "listado rápido por código de barras",
                    banco::medir_mediana_ms([&] { n = static_cast<int>(listar_articulos(o).size()); }));
    suelo_listado(o.texto, o.fecha);
    suelo(con_existencia, columnas_listado, o.texto, agrupado, false, true);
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
