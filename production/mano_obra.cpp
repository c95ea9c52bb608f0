#include "production/mano_obra.h"

#include "core/db/suma_columna.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/traspaso.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "production/rutinas_produccion.h"

#include <QLocale>

#include <algorithm>

namespace morvel {

namespace {

QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
    const QString t = v.toString().trimmed();
    if (const QTime r = hora_hh_mm_ss(QStringView(t).left(8)); r.isValid()) return r;
    QTime r = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    if (!r.isValid()) r = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    if (!r.isValid() && t.size() > 10) r = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return r;
}

QString fecha_corta(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

void texto_ajustado(Hoja& h, int columna, int fila, const QString& texto) {
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) { e.ajustar = true; });
    h.escribir_texto(columna, fila, texto.left(2000));
    h.set_alto_fila(fila, h.alto_necesario_fila(fila) + 2);
}

}  // namespace

std::vector<FilaManoObra> leer_mano_obra(const QDate& desde, const QDate& hasta, const QString& estado) {
    std::vector<FilaManoObra> r;
    leer_mano_obra(desde, hasta, estado, [&r](const FilaManoObra& f) { r.push_back(f); });
    return r;
}

void leer_mano_obra(const QDate& desde, const QDate& hasta, const QString& estado, const std::function<void(const FilaManoObra&)>& cada) {
    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT m.mo_id, m.mo_status, m.mo_fecha, m.mo_trab, m.mo_cp, m.mo_cd, m.mo_lote, m.mo_vcto, m.mo_maq, m.mo_hi, m.mo_hf, "
        "m.mo_obser, t.nombre, t.apellido, q.maq_des FROM mano_obra m INNER JOIN trabajador t ON m.mo_trab = t.Id_trabajador "
        "LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq WHERE ");
    sql += condicion_dia(QStringLiteral("m.mo_fecha"), QStringLiteral(">="), desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("m.mo_fecha"), QStringLiteral("<="), hasta, v);
    if (!estado.isEmpty()) {
        sql += QStringLiteral(" AND m.mo_status = ?");
        v << estado;
    }
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaManoObra f;
        f.mo_id = rs.entero(QStringLiteral("mo_id"));
        f.mo_status = rs.texto(QStringLiteral("mo_status"));
        f.mo_fecha = rs.fecha(QStringLiteral("mo_fecha"));
        f.mo_trab = rs.entero(QStringLiteral("mo_trab"));
        f.trabajador = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        f.mo_maq = rs.nulo(QStringLiteral("mo_maq")) ? QVariant() : QVariant(rs.entero(QStringLiteral("mo_maq")));
        f.maquina = rs.texto(QStringLiteral("maq_des"));
        f.mo_cp = rs.doble(QStringLiteral("mo_cp"));
        f.mo_cd = rs.doble(QStringLiteral("mo_cd"));
        f.mo_lote = rs.texto(QStringLiteral("mo_lote"));
        f.mo_vcto = rs.fecha(QStringLiteral("mo_vcto"));
        f.mo_hi = hora(rs.campo(QStringLiteral("mo_hi")));
        f.mo_hf = hora(rs.campo(QStringLiteral("mo_hf")));
        f.mo_obser = rs.texto(QStringLiteral("mo_obser"));
        cada(f);
    }
}

void llenar_impresion_mano_obra(Hoja& h, const std::vector<FilaManoObra>& filas, const QDate& hoy) {
    static const QStringList titulos{QStringLiteral("ID"),         QStringLiteral("Status"),      QStringLiteral("Fecha"),
                                     QStringLiteral("Trabajador"), QStringLiteral("Recurso"),     QStringLiteral("H. inicio"),
                                     QStringLiteral("H. Fin"),     QStringLiteral("H. Duración"), QStringLiteral("Producidas"),
                                     QStringLiteral("Desviadas"),  QStringLiteral("Observación")};
    const QString mascara = empresa().formato_numero;
    dimensionar_hoja_reporte(h, 6, 11);
    preparar_encabezado_reporte(h, QStringLiteral("Reporte de Mano de Obra AL ") + fecha_corta(hoy), 1, true, 1, 1, 2, 3, false, 2);
    for (int c = 1; c <= 11; ++c) {
        h.escribir_texto(c, 6, titulos[c - 1]);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(192, 192, 192);
        });
    }
    const double anchos[] = {0, 0, 0, 8.33, 16.12, 15.86, 5.62, 5.12, 0, 0, 0, 12.25};
    for (int c = 1; c <= 11; ++c)
        if (anchos[c] > 0) h.set_ancho_columna(c, anchos[c]);
    h.set_filas_fijas(6);
    double producidas = 0, desviadas = 0, horas = 0;
    for (const FilaManoObra& f : filas) {
        const double duracion = horas_trabajadas(f.mo_hi, f.mo_hf);
        producidas += f.mo_cp;
        desviadas += f.mo_cd;
        horas += duracion;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, QString::number(f.mo_id));
        h.escribir_texto(2, r, f.mo_status);
        h.escribir_texto(3, r, fecha_corta(f.mo_fecha));
        texto_ajustado(h, 4, r, f.trabajador);
        texto_ajustado(h, 5, r, f.maquina);
        h.escribir_texto(6, r, f.mo_hi.toString(QStringLiteral("HH:mm")));
        h.escribir_texto(7, r, f.mo_hf.toString(QStringLiteral("HH:mm")));
        h.escribir_numero(8, r, duracion);
        h.set_formato(8, r, QStringLiteral("#,##0.00"));
        escribir_numero_mascara(h, 9, r, f.mo_cp, mascara);
        escribir_numero_mascara(h, 10, r, f.mo_cd, mascara);
        texto_ajustado(h, 11, r,
                       (f.mo_lote + QLatin1Char(' ') + fecha_corta(f.mo_vcto) + QLatin1Char(' ') + f.mo_obser).trimmed());
    }
    agregar_fila_hoja(h);
    const int t = h.filas();
    h.escribir_texto(6, t, QStringLiteral("Total General"));
    h.unir(6, t, 2, 1);
    h.modificar_estilo(6, t, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    escribir_numero_mascara(h, 8, t, horas, mascara);
    escribir_numero_mascara(h, 9, t, producidas, mascara);
    escribir_numero_mascara(h, 10, t, desviadas, mascara);
    escribir_numero_mascara(h, 11, t, producidas - desviadas, mascara);
    h.modificar_estilo(Rango{8, t, 11, t}, [](EstiloCelda& e) { e.negrita = true; });
    bloquear_hoja_reporte(h);
}

double costo_produccion(int mo_id) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT SUM(ren_costo) FROM ren_mod WHERE ren_mo = ?"), {mo_id});
        return rs.eof() ? 0 : suma_de_columna(rs.campo(0));
    } catch (const ErrorBD&) {
        return 0;
    }
}

namespace {

struct MaterialProceso {
    QString codigo;
    double cantidad = 0;
    int almacen = 0;
    int ubicacion = 0;
    double costo = 0;  // of the line
    QString lote;
    QVariant vencimiento;
};

// A new confirmed entry (signo 1) or exit (-1) header in `almacen`, linked to `relacion` when
// above 0; returns its id.
int movimiento_proceso(int almacen, int signo, const QDate& fecha, int trabajador, const QVariant& dpto, const QString& comentario,
                       int relacion, int almacen_relacion) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = 0;
    t.almacen_actual = almacen;
    t.movimiento_signo = signo;
    EncabezadoMovimiento e;
    e.mi_fecha = fecha;
    e.mi_id_trab = trabajador;
    e.mi_comentario = comentario;
    e.mi_confirmado = -1;
    e.mi_prod = -1;
    e.mi_mov = signo > 0 ? 3 : 5;
    e.mi_dpto = dpto;
    if (relacion > 0) {
        e.mi_id_rel = relacion;
        e.mi_cod_alm_rel = almacen_relacion;
    }
    guardar_encabezado_movimiento(e);
    return t.movimiento_inventario_id;
}

void linea_proceso(const QString& codigo, const QString& descripcion, double cantidad, double precio, int ubicacion, int signo,
                   const QDate& fecha, const QString& lote, const QVariant& vencimiento) {
    RenglonMovimiento r;
    r.mid_cod_art = codigo;
    r.mid_desc_art = descripcion;
    r.cantidad = cantidad;
    r.precio = precio;
    r.id_ubicacion = ubicacion;
    r.exigir_ubicacion = true;
    if (!lote.trimmed().isEmpty()) r.mid_nro_lote = lote.trimmed();
    if (vencimiento.toDate().isValid()) r.mid_fecha_vcto = vencimiento.toDate();
    r.fecha = fecha;
    r.mid_tipo_mov = signo;
    guardar_renglon_movimiento(r);
}

int ubicacion_entrada(int almacen) {
    const int u = ubicacion_de_uso(almacen, UsoUbicacion::CompraOProduccion);
    return u > 0 ? u : ubicacion_de_uso(almacen, UsoUbicacion::Venta);
}

}  // namespace

int procesar_mano_obra(const std::vector<int>& ids, int terminados, int defectuosos) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int procesados = 0;
        for (int id : ids) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT m.mo_status, m.mo_fecha, m.mo_trab, m.mo_dpto, m.mo_art, m.mo_cp, m.mo_cd, m.mo_lote, "
                                    "m.mo_vcto, a.descripcion, a.cod_alm FROM mano_obra m LEFT JOIN articulos a ON a.codigo = m.mo_art "
                                    "WHERE m.mo_id = ?"),
                     {id});
            if (rs.eof() || rs.texto(QStringLiteral("mo_status")) != QLatin1String("PENDIENTE")) continue;
            const QString n = QString::number(id);
            const QDate fecha = rs.campo(QStringLiteral("mo_fecha")).toDate();
            const int trabajador = rs.entero(QStringLiteral("mo_trab"));
            const QVariant dpto = rs.campo(QStringLiteral("mo_dpto"));
            const QString articulo = rs.texto(QStringLiteral("mo_art")).trimmed();
            const QString descripcion = rs.texto(QStringLiteral("descripcion"));
            const double producidas = rs.doble(QStringLiteral("mo_cp"));
            const double desviadas = std::max(0.0, rs.doble(QStringLiteral("mo_cd")));
            const QString lote = rs.texto(QStringLiteral("mo_lote"));
            const QVariant vence = rs.campo(QStringLiteral("mo_vcto"));
            const int propio = rs.entero(QStringLiteral("cod_alm"));
            const bool existe = !rs.campo(QStringLiteral("descripcion")).isNull();
            rs.cerrar();
            if (!esta_abierto_mes_administrativo(fecha))
                throw ErrorBD(QStringLiteral("El registro ") + n +
                              QStringLiteral(" es de un mes cerrado: ya existe un cierre administrativo superior a esa fecha"));
            if (articulo.isEmpty() || !existe) throw ErrorBD(QStringLiteral("El registro ") + n + QStringLiteral(" no tiene un artículo producido"));
            if (producidas <= 0 || desviadas > producidas)
                throw ErrorBD(QStringLiteral("El registro ") + n + QStringLiteral(" no tiene una cantidad producida válida"));
            const int almacen = propio > 0 ? propio : terminados;
            if (almacen <= 0)
                throw ErrorBD(QStringLiteral("El artículo ") + articulo + QStringLiteral(" del registro ") + n +
                              QStringLiteral(" no tiene almacén: seleccione el almacén de Productos Terminados"));
            if (desviadas > 0 && defectuosos <= 0)
                throw ErrorBD(QStringLiteral("El registro ") + n +
                              QStringLiteral(" tiene unidades desviadas: seleccione el almacén de Productos Defectuosos"));

            std::vector<MaterialProceso> materiales;
            rs.abrir(QStringLiteral("SELECT ren_art, ren_cantidad, ren_alm, ren_ubic, ren_costo, ren_lote, ren_vcto FROM ren_mod "
                                    "WHERE ren_mo = ? ORDER BY ren_id"),
                     {id});
            double costo = 0;
            for (; !rs.eof(); rs.siguiente()) {
                MaterialProceso m;
                m.codigo = rs.texto(QStringLiteral("ren_art"));
                m.cantidad = rs.doble(QStringLiteral("ren_cantidad"));
                m.almacen = rs.entero(QStringLiteral("ren_alm"));
                m.ubicacion = rs.entero(QStringLiteral("ren_ubic"));
                m.costo = rs.doble(QStringLiteral("ren_costo"));
                m.lote = rs.texto(QStringLiteral("ren_lote"));
                m.vencimiento = rs.campo(QStringLiteral("ren_vcto"));
                costo += m.costo;
                materiales.push_back(m);
            }
            rs.cerrar();
            const double unitario = costo / producidas;
            const QString comentario = QStringLiteral("Mano de obra número ") + n;

            // The good units, then the deviated ones, then the materials by warehouse.
            const int entrada = movimiento_proceso(almacen, 1, fecha, trabajador, dpto, comentario, 0, 0);
            if (producidas - desviadas > 0)
                linea_proceso(articulo, descripcion, producidas - desviadas, unitario, ubicacion_entrada(almacen), 1, fecha, lote, vence);
            if (desviadas > 0) {
                movimiento_proceso(defectuosos, 1, fecha, trabajador, dpto, comentario + QStringLiteral(" (defectuosos)"), entrada, almacen);
                linea_proceso(articulo, descripcion, desviadas, unitario, ubicacion_entrada(defectuosos), 1, fecha, lote, vence);
            }
            QList<int> almacenes;
            for (const MaterialProceso& m : materiales)
                if (!almacenes.contains(m.almacen)) almacenes << m.almacen;
            for (int a : almacenes) {
                movimiento_proceso(a, -1, fecha, trabajador, dpto, comentario, entrada, almacen);
                for (const MaterialProceso& m : materiales) {
                    if (m.almacen != a) continue;
                    const QString desc =
                        a_texto(valor_consulta(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {m.codigo}));
                    const int ubicacion = m.ubicacion > 0 ? m.ubicacion : ubicacion_de_uso(a, UsoUbicacion::CompraOProduccion);
                    linea_proceso(m.codigo, desc, m.cantidad, m.cantidad != 0 ? m.costo / m.cantidad : 0, ubicacion, -1, fecha, m.lote,
                                  m.vencimiento);
                }
            }
            c.ejecutar(QStringLiteral("UPDATE mano_obra SET mo_id_mov = ?, mo_alm = ?, mo_status = 'PROCESADO' WHERE mo_id = ?"),
                       {entrada, almacen, id});
            ++procesados;
        }
        return procesados;
    });
}

}  // namespace morvel
