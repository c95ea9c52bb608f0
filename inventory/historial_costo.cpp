#include "inventory/historial_costo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include <QHash>
#include <cmath>

namespace morvel {

namespace {

// The article's lines up to the day, entries before exits of one day; every warehouse, status
// and confirmation. Read through the article index of det_mov_inv.
const QString kLineas = QStringLiteral(
    "SELECT e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_nro_fc, d.mid_id, d.mid_precio_prom, "
    "d.mid_cantidad * e.mi_tipo_mov AS cantidad, d.mid_precio, e.mi_cod_prov, e.mi_prod, e.mi_cod_alm_rel "
    "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art = ? AND ");
const QString kOrden = QStringLiteral(" ORDER BY e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id");

}  // namespace

double corte_promedio_anterior(double promedio) {
    const QString texto = QString::number(redondear(promedio, 10), 'f', 10);
    // The whole part (and its sign) always stays; only decimals beyond the tenth character go.
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    const QString corto = texto.left(std::max<qsizetype>(10, punto));
    return corto.toDouble();
}

std::vector<FilaHistorialCosto> historial_costo(const QString& articulo, const QDate& hasta) {
    QVariantList v{articulo};
    // without an end date, every movement of the article
    const QString sql = kLineas + (hasta.isValid() ? condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v) : QStringLiteral("1 = 1")) +
                        kOrden;
    std::vector<FilaHistorialCosto> filas;
    double existencia = 0, promedio = 0;
    double e_prom = 0, c_llevada = 0;
    QDate referencia;
    bool primera_entrada = true;
    QHash<QString, bool> notas_credito;
    QHash<int, QString> almacenes;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double q = rs.doble(QStringLiteral("cantidad"));
        const double mid_precio = rs.doble(QStringLiteral("mid_precio"));
        const QDate fecha = rs.fecha(QStringLiteral("mi_fecha"));
        if (q > 0) {
            if (primera_entrada) {
                e_prom = mid_precio;
                c_llevada = q;
                referencia = fecha.isValid() ? fecha : hoy();
                promedio = como_columna(mid_precio, 5);
                primera_entrada = false;
            } else {
                QVariantList cv;
                QString cond = QStringLiteral(" AND b.mi_mov IN (1, 2, 3, 4, 5) AND ");
                cond += condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral(">="), referencia, cv);
                cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<"), fecha, cv);
                c_llevada += sumar_movimientos_articulo_tipo(articulo, cond, -1, cv);
                referencia = fecha;
                if (c_llevada > 0) {
                    e_prom = promedio_movil(e_prom, c_llevada, q, mid_precio, ExistenciaNegativa::Cuenta);
                    c_llevada += q;
                } else {
                    e_prom = mid_precio;
                    c_llevada = q;
                }
            }
        }
        if (q == 0) continue;
        FilaHistorialCosto f;
        f.fecha = fecha;
        f.tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        f.documento = f.tipo_doc + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")) + rs.texto(QStringLiteral("mi_nro_fc"));
        f.cantidad = q;
        f.proveedor = rs.texto(QStringLiteral("mi_cod_prov"));
        const bool produccion = a_entero(rs.campo(QStringLiteral("mi_prod"))) != 0;
        // A stored price is taken as its five-decimal column holds it (on either back end); the
        // running average is carried unrounded.
        f.precio = produccion || !f.proveedor.trimmed().isEmpty() ? como_columna(mid_precio, 5) : promedio;
        f.costo = q > 0 ? f.precio * q : 0;
        f.costo_entradas = e_prom;
        f.mid_id = rs.entero(QStringLiteral("mid_id"));
        existencia += q;
        f.existencia = existencia;
        const int relacionado = a_entero(rs.campo(QStringLiteral("mi_cod_alm_rel")));
        auto alm = almacenes.find(relacionado);
        if (alm == almacenes.end()) alm = almacenes.insert(relacionado, buscar_descripcion_almacen(relacionado));
        f.almacen_destino = alm.value();
        bool nota_credito = false;
        if (q > 0) {
            const QString tipo = f.documento.left(2);
            auto it = notas_credito.find(tipo);
            if (it == notas_credito.end()) it = notas_credito.insert(tipo, es_tipo_doc_nota_credito(tipo));
            nota_credito = it.value();
        }
        // the average so far to ten decimals; an entry that is no credit note replaces it with the
        // new average, unrounded
        f.costo_ajustado = redondear(promedio, 10);
        if (q > 0 && !nota_credito) {
            promedio = promedio_movil(corte_promedio_anterior(promedio), existencia - q, q, f.precio, ExistenciaNegativa::Cuenta);
            f.costo_ajustado = promedio;
        }
        filas.push_back(f);
    }
    return filas;
}

void reajustar_historial_costo(std::vector<FilaHistorialCosto>& filas) {
    QHash<QString, bool> notas_credito;
    for (FilaHistorialCosto& f : filas) {
        if (f.cantidad <= 0) continue;
        const QString tipo = f.documento.left(2);
        auto it = notas_credito.find(tipo);
        if (it == notas_credito.end()) it = notas_credito.insert(tipo, es_tipo_doc_nota_credito(tipo));
        if (it.value()) {
            f.precio = f.costo_ajustado;
            f.costo = f.costo_ajustado * f.cantidad;
        }
        f.costo_entradas = f.costo_ajustado;
    }
}

void guardar_historial_costo(const QString& articulo, const std::vector<FilaHistorialCosto>& filas) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const FilaHistorialCosto& f : filas)
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                       {como_columna(f.precio, 5), como_columna(f.costo_ajustado, 5), f.mid_id});
        c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"),
                   {filas.empty() ? 0.0 : como_columna(filas.back().costo_ajustado, 5), articulo});
    });
    completar_saldos_inventario();
}

void eliminar_lineas_sin_promedio(const std::vector<FilaHistorialCosto>& filas) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const FilaHistorialCosto& f : filas)
            if (f.costo_entradas == 0) c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id = ?"), {f.mid_id});
    });
    completar_saldos_inventario();
}

double primer_costo(const QString& articulo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_precio FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                            "WHERE d.mid_cod_art = ? AND d.mid_precio > 0 ORDER BY e.mi_fecha, d.mid_id"),
             {articulo});
    return rs.eof() ? 0.0 : rs.doble(QStringLiteral("mid_precio"));
}

namespace {

// One movement line as the verification reads it.
struct LineaCruda {
    QDate fecha;
    QString tipo_doc, nro_fc;
    int mid_id = 0;
    double cantidad = 0;  // signed
    double precio = 0;
    bool produccion = false;
};

// The lines of the articles under `condicion` (aliases d, e, a), every date, warehouse and
// status, in article, date, direction (entries first) and movement order. One query, through
// the article index of det_mov_inv and the primary key of enc_mov_inv.
// The date and figures come as the server's text on MariaDB (the same dates and numbers, without
// the driver's conversion of every value).
// With `falla`, a read that fails part way is held there and gives the articles whose lines were
// all read before it (the one being read is left out); without it, the failure is thrown.
QHash<QString, std::vector<LineaCruda>> lineas_articulos(const QString& condicion, const QVariantList& valores,
                                                         std::exception_ptr* falla = nullptr) {
    QHash<QString, std::vector<LineaCruda>> r;
    const bool texto = !conexion().es_sqlite();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, %1, e.mi_tipo_doc, e.mi_nro_fc, d.mid_id, %2, %3, e.mi_prod "
                            "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN articulos a "
                            "ON a.codigo = d.mid_cod_art WHERE 1 = 1")
                     .arg(columna_leida(QStringLiteral("e.mi_fecha"), QStringLiteral("mi_fecha"), texto),
                          columna_leida(QStringLiteral("d.mid_cantidad * e.mi_tipo_mov"), QStringLiteral("cantidad"), texto),
                          columna_leida(QStringLiteral("d.mid_precio"), QStringLiteral("mid_precio"), texto)) +
                 condicion + QStringLiteral(" ORDER BY d.mid_cod_art, e.mi_fecha, e.mi_tipo_mov DESC, e.mi_id, d.mid_id"),
             valores);
    const int i_art = rs.posicion_campo(QStringLiteral("mid_cod_art")), i_fecha = rs.posicion_campo(QStringLiteral("mi_fecha")),
              i_tipo = rs.posicion_campo(QStringLiteral("mi_tipo_doc")), i_fc = rs.posicion_campo(QStringLiteral("mi_nro_fc")),
              i_id = rs.posicion_campo(QStringLiteral("mid_id")), i_cantidad = rs.posicion_campo(QStringLiteral("cantidad")),
              i_precio = rs.posicion_campo(QStringLiteral("mid_precio")), i_prod = rs.posicion_campo(QStringLiteral("mi_prod"));
    std::vector<LineaCruda>* de_articulo = nullptr;
    QString articulo;
    const std::exception_ptr fallo = leer_hasta_falla([&] {
        for (; !rs.eof(); rs.siguiente()) {
            LineaCruda l;
            l.fecha = a_fecha(rs.campo(i_fecha));
            l.tipo_doc = a_texto(rs.campo(i_tipo));
            l.nro_fc = a_texto(rs.campo(i_fc)).trimmed();
            l.mid_id = a_entero(rs.campo(i_id));
            l.cantidad = a_doble(rs.campo(i_cantidad));
            l.precio = a_doble(rs.campo(i_precio));
            l.produccion = a_entero(rs.campo(i_prod)) != 0;
            // (the rows of one stored code come together: its key is worked out once for them)
            const QString codigo = a_texto(rs.campo(i_art));
            if (!de_articulo || codigo != articulo) {
                articulo = codigo;
                de_articulo = &r[codigo.toUpper().trimmed()];
            }
            de_articulo->push_back(l);
        }
    });
    if (fallo) {
        if (!falla) std::rethrow_exception(fallo);
        *falla = fallo;
        if (de_articulo) r.remove(articulo.toUpper().trimmed());
    }
    return r;
}

// The pass of one article over its lines (all dates, in the order above).
std::vector<LineaVerificacion> pasar_articulo(const QString& codigo, const QString& descripcion, const std::vector<LineaCruda>& lineas,
                                              const FiltroVerificacion& f) {
    const int dec = f.decimales;
    auto cifra = [dec](double x) { return redondear_lejos_de_cero(x, dec); };
    // The first price above 0 by date and line, whatever the date asked.
    const LineaCruda* primera = nullptr;
    for (const LineaCruda& l : lineas)
        if (l.precio > 0 && (!primera || l.fecha < primera->fecha || (l.fecha == primera->fecha && l.mid_id < primera->mid_id)))
            primera = &l;
    double p = primera ? primera->precio : 0;
    double a = p;
    double s = 0;
    std::vector<LineaVerificacion> r;
    for (const LineaCruda& x : lineas) {
        if (x.cantidad == 0 || x.fecha > f.fecha) continue;
        const double q = x.cantidad;
        if (q > 0 && (x.produccion || !x.nro_fc.isEmpty())) {
            p = x.precio;
            a = promedio_movil(a, s, q, p, f.negativos ? ExistenciaNegativa::CuentaDivisorUno : ExistenciaNegativa::ComoCero);
        }
        if (s > 0 || (s < 0 && f.negativos))
            s += q;
        else
            s = q;
        LineaVerificacion l;
        l.mid_id = x.mid_id;
        l.fecha = x.fecha;
        l.codigo = codigo;
        l.descripcion = descripcion;
        l.cantidad = cifra(q);
        l.existencia = cifra(s);
        l.precio = cifra(x.produccion && !x.nro_fc.isEmpty() ? x.precio : (q < 0 ? a : p));
        l.costo = cifra(a);
        l.entrada = x.produccion && !x.nro_fc.isEmpty() ? cifra(q) : 0;
        l.documento = (x.tipo_doc + QLatin1Char(' ') + x.nro_fc).trimmed();
        r.push_back(l);
    }
    return r;
}

}  // namespace

std::vector<LineaVerificacion> verificar_articulo(const QString& codigo, const QString& descripcion, const FiltroVerificacion& f) {
    const auto lineas = lineas_articulos(QStringLiteral(" AND d.mid_cod_art = ?"), {codigo});
    return pasar_articulo(codigo, descripcion, lineas.value(codigo.toUpper().trimmed()), f);
}

void verificar_almacenes(const FiltroVerificacion& f, const std::function<void(const LineaVerificacion&)>& cada) {
    QString filtro;
    QVariantList vf;
    if (!f.grupo.isEmpty()) {
        filtro += QStringLiteral(" AND a.gruart = ?");
        vf << f.grupo;
    }
    if (!f.articulo.isEmpty()) {
        filtro += QStringLiteral(" AND a.codigo = ?");
        vf << f.articulo;
    }
    // The articles of the filter with a confirmed line at an existing location (in the warehouse),
    // each looked for through the article index of det_mov_inv, not by listing every line moved.
    QVariantList v{sesion().dialecto_verdadero};
    QString sql = QStringLiteral(
        "SELECT a.codigo, a.descripcion FROM articulos a WHERE EXISTS (SELECT 1 FROM det_mov_inv d INNER JOIN enc_mov_inv e "
        "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN ubicacion u ON d.mid_id_ubicacion = u.id_ubicacion WHERE d.mid_cod_art = a.codigo AND e.mi_confirmado = ?");
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QLatin1Char(')') + filtro + QStringLiteral(" ORDER BY a.codigo");
    // A read that fails part way (the articles or their lines) hands on the articles whose lines
    // were all read before the failure, in their order, and then throws it.
    std::vector<std::pair<QString, QString>> articulos;
    std::exception_ptr falla = leer_hasta_falla([&] {
        Recordset rs;
        rs.abrir(sql, v + vf);
        for (; !rs.eof(); rs.siguiente())
            articulos.emplace_back(rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")));
    });
    if (!articulos.empty()) {
        std::exception_ptr falla_lineas;
        const auto lineas = lineas_articulos(filtro, vf, &falla_lineas);
        for (const auto& [codigo, descripcion] : articulos) {
            const auto de_articulo = lineas.constFind(codigo.toUpper().trimmed());
            // (the lines come in article order: the first article without its lines is where they failed)
            if (falla_lineas && de_articulo == lineas.constEnd()) break;
            for (const LineaVerificacion& l : pasar_articulo(codigo, descripcion, lineas.value(codigo.toUpper().trimmed()), f)) cada(l);
        }
        if (falla_lineas) falla = falla_lineas;
    }
    if (falla) std::rethrow_exception(falla);
}

std::vector<LineaVerificacion> verificar_almacenes(const FiltroVerificacion& f) {
    std::vector<LineaVerificacion> r;
    verificar_almacenes(f, [&r](const LineaVerificacion& l) { r.push_back(l); });
    return r;
}

void procesar_verificacion(const std::vector<LineaVerificacion>& lineas) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        QHash<QString, double> ultimo;
        QStringList orden;
        for (const LineaVerificacion& l : lineas) {
            // (the figures as their five-decimal columns hold them on either back end, whatever
            // the decimals of the mask they were rounded to)
            const double costo = como_columna(l.costo, 5);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                       {como_columna(l.precio, 5), costo, l.mid_id});
            if (!ultimo.contains(l.codigo)) orden << l.codigo;
            ultimo[l.codigo] = costo;
        }
        for (const QString& codigo : orden)
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {ultimo.value(codigo), codigo});
    });
    completar_saldos_inventario();
}

}  // namespace morvel
