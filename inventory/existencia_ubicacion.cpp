#include "inventory/existencia_ubicacion.h"

#include "inventory/existencias_a_fecha.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"

#include <QHash>
#include <QSet>

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);

// The joins and the filter shared by both queries (header e, line d, warehouse c).
QString filtro_lineas(const FiltroUbicacion& f, QVariantList& v) {
    QString sql = QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.fecha, v);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND d.mid_cod_alm = ?");
        v << f.almacen;
    }
    if (f.ubicacion > 0) {
        sql += QStringLiteral(" AND d.mid_id_ubicacion = ?");
        v << f.ubicacion;
    }
    if (f.sede > 0) {
        sql += QStringLiteral(" AND c.campus = ?");
        v << f.sede;
    }
    if (!f.articulo.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_cod_art = ?");
        v << f.articulo;
    }
    return sql;
}

const QString kUnion = QStringLiteral(
    " FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov "
    "AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm ");

QString clave(const QString& codigo) { return codigo.toUpper().trimmed(); }

}  // namespace

double ArticuloUbicaciones::subtotal() const {
    double s = 0;
    for (const ExistenciaUbicacion& x : filas) s += x.existencia;
    return s;
}

std::vector<ArticuloUbicaciones> existencias_por_ubicacion(const FiltroUbicacion& f) {
    std::vector<ArticuloUbicaciones> r;
    existencias_por_ubicacion(f, [&r](const ArticuloUbicaciones& a) { r.push_back(a); });
    return r;
}

void existencias_por_ubicacion(const FiltroUbicacion& f, const std::function<void(const ArticuloUbicaciones&)>& cada) {
    // One grouped pass over the lines up to the date: per article, warehouse and location, the
    // confirmed stock and whether any line is confirmed; the names of each warehouse and location
    // joined to the groups. A group without a confirmed line, or whose location does not exist,
    // only tells that its article moved.
    const bool mysql = conexion().es_mysql();
    QVariantList v{sesion().dialecto_verdadero, sesion().dialecto_verdadero};
    const QString sql =
        QStringLiteral("SELECT g.mid_cod_art, g.mid_cod_alm, c.desc_alm, u.descripcion, u.id_ubicacion, u.pasillo, u.estante, u.repisa, "
                       "g.existencia, g.confirmadas FROM (SELECT d.mid_cod_art, d.mid_cod_alm, d.mid_id_ubicacion, "
                       "SUM(CASE WHEN e.mi_confirmado = ? THEN e.mi_tipo_mov * d.mid_cantidad END) AS existencia, "
                       "COUNT(CASE WHEN e.mi_confirmado = ? THEN 1 END) AS confirmadas") +
        kUnion + QStringLiteral("WHERE 1 = 1") + filtro_lineas(f, v) +
        QStringLiteral(" GROUP BY d.mid_cod_art, d.mid_cod_alm, d.mid_id_ubicacion) g INNER JOIN alm_art c ON c.id_alm = g.mid_cod_alm "
                       "LEFT JOIN ubicacion u ON u.id_ubicacion = g.mid_id_ubicacion "
                       "ORDER BY g.mid_cod_art, g.mid_cod_alm, c.desc_alm, u.descripcion, u.id_ubicacion");
    QSet<QString> movidos;  // as the database compares codes
    QHash<QString, std::vector<ExistenciaUbicacion>> grupos;
    {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString codigo = rs.texto(QStringLiteral("mid_cod_art"));
            movidos.insert(clave_codigo_existencia(codigo));
            if (rs.entero(QStringLiteral("confirmadas")) == 0 || rs.nulo(QStringLiteral("id_ubicacion"))) continue;
            ExistenciaUbicacion x;
            x.almacen = rs.entero(QStringLiteral("mid_cod_alm"));
            x.desc_almacen = rs.texto(QStringLiteral("desc_alm"));
            x.ubicacion = rs.entero(QStringLiteral("id_ubicacion"));
            x.pasillo = rs.texto(QStringLiteral("pasillo"));
            x.estante = rs.texto(QStringLiteral("estante"));
            x.repisa = rs.texto(QStringLiteral("repisa"));
            x.desc_ubicacion = rs.texto(QStringLiteral("descripcion"));
            x.existencia = rs.doble(QStringLiteral("existencia"));
            grupos[clave(codigo)].push_back(std::move(x));
        }
    }
    // The articles moved, in code order, each handed on with its rows as it is read.
    {
        QVariantList va;
        QString articulos = QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a");
        if (!f.articulo.isEmpty()) {
            articulos += QStringLiteral(" WHERE a.codigo = ?");
            va << f.articulo;
        }
        Recordset rs;
        rs.abrir(articulos + QStringLiteral(" ORDER BY a.codigo"), va);
        for (; !rs.eof(); rs.siguiente()) {
            ArticuloUbicaciones a;
            a.codigo = rs.texto(QStringLiteral("codigo"));
            if (!movidos.contains(clave_codigo_existencia(a.codigo))) continue;
            a.descripcion = rs.texto(QStringLiteral("descripcion"));
            a.filas = grupos.value(clave(a.codigo));
            cada(a);
        }
    }
}

namespace {

void negrita(Hoja& h, int c, int f, bool fondo) {
    h.modificar_estilo(c, f, [fondo](EstiloCelda& e) {
        e.negrita = true;
        if (fondo) e.color_fondo = kLuz3d;
    });
}

}  // namespace

double escribir_articulo_ubicaciones(Hoja& h, const ArticuloUbicaciones& a) {
    double total = 0;
    int fila = h.filas();
    h.escribir_texto(1, fila, a.codigo + QLatin1Char(' ') + a.descripcion);
    h.unir(1, fila, 9, 1);
    h.modificar_estilo(1, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
        e.color_fondo = kLuz3d;
        e.alineacion_h = AlineacionH::Izquierda;
    });
    QString almacen_previo;
    for (const ExistenciaUbicacion& x : a.filas) {
        const QString texto_alm = QString::number(x.almacen) + QLatin1Char(' ') + x.desc_almacen;
        if (texto_alm != almacen_previo) {
            if (!almacen_previo.isEmpty()) agregar_fila_hoja(h);
            agregar_fila_hoja(h);
            fila = h.filas();
            h.escribir_texto(2, fila, texto_alm);
            h.unir(2, fila, 7, 1);
            negrita(h, 2, fila, false);
            h.escribir_texto(9, fila, QStringLiteral("TOTAL"));
            h.modificar_estilo(9, fila, [](EstiloCelda& e) {
                e.negrita = true;
                e.alineacion_h = AlineacionH::Derecha;
            });
            almacen_previo = texto_alm;
        }
        agregar_fila_hoja(h);
        fila = h.filas();
        h.escribir_texto(3, fila, x.pasillo + QLatin1Char('-') + x.estante + QLatin1Char('-') + x.repisa + QLatin1Char(' ') +
                                      x.desc_ubicacion);
        h.unir(3, fila, 5, 1);
        h.escribir_numero(9, fila, x.existencia);
        total += x.existencia;
    }
    // An article without location rows takes its heading row only.
    if (!a.filas.empty()) {
        agregar_fila_hoja(h);
        fila = h.filas();
        h.escribir_numero(9, fila, a.subtotal());
        negrita(h, 9, fila, false);
    }
    agregar_fila_hoja(h);
    return total;
}

void escribir_total_ubicaciones(Hoja& h, double total) {
    const int fila = h.filas();
    h.escribir_texto(8, fila, QStringLiteral("Total General:"));
    negrita(h, 8, fila, true);
    h.escribir_numero(9, fila, total);
    negrita(h, 9, fila, true);
    agregar_fila_hoja(h);
}

double llenar_inventario_ubicacion(Hoja& h, const std::vector<ArticuloUbicaciones>& articulos) {
    double total = 0;
    for (const ArticuloUbicaciones& a : articulos) total += escribir_articulo_ubicaciones(h, a);
    escribir_total_ubicaciones(h, total);
    return total;
}

}  // namespace morvel
