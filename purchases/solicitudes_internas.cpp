#include "purchases/solicitudes_internas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/existencias.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/solicitudes.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <cmath>

namespace morvel {

ModoSolicitudAlmacen& modo_solicitud_almacen() {
    static ModoSolicitudAlmacen m;
    return m;
}

bool cargar_solicitud(int numero, Solicitud& s) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.*, t.nombre, t.apellido FROM enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador "
                            "WHERE e.ens_id = ?"),
             {numero});
    const bool encontrada = !rs.eof();
    s = Solicitud{};
    s.numero = numero;
    if (encontrada) {
        s.fecha = rs.fecha(QStringLiteral("ens_fecha"));
        s.trabajador = rs.texto(QStringLiteral("ens_trab"));
        s.departamento = rs.entero(QStringLiteral("ens_dpto"));
        s.comentario = rs.texto(QStringLiteral("ens_comen"));
        s.status = rs.texto(QStringLiteral("ens_status"));
        s.usuario = rs.texto(QStringLiteral("ens_user"));
        s.codprov = rs.texto(QStringLiteral("ens_codprov"));
        s.requisicion = rs.entero(QStringLiteral("ens_req"));
    }
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT r.*, u.uni_des FROM ren_solicitud r LEFT JOIN unidad u ON u.uni_id = r.res_uni WHERE r.res_id = ? "
                            "ORDER BY r.id_renglon"),
             {numero});
    std::vector<std::pair<QVariant, QVariant>> ids;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonSolicitud r;
        r.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        r.codart = rs.texto(QStringLiteral("res_art"));
        r.descripcion = rs.texto(QStringLiteral("res_desart"));
        r.unidad = rs.texto(QStringLiteral("uni_des"));
        r.cantidad = rs.doble(QStringLiteral("res_cantidad"));
        ids.emplace_back(rs.campo(QStringLiteral("res_cc")), rs.campo(QStringLiteral("res_id_obr")));
        s.renglones.push_back(r);
    }
    rs.cerrar();
    for (size_t i = 0; i < s.renglones.size(); ++i) {
        s.renglones[i].centro_costo = ids[i].first.isNull() ? QString() : buscar_descripcion_centro_costo(ids[i].first);
        s.renglones[i].obra = buscar_descripcion_obra(ids[i].second);
    }
    return encontrada;
}

QString comprobar_solicitud(const Solicitud& s) {
    if (s.status != QLatin1String("PENDIENTE"))
        return QStringLiteral("La orden se encuentra ") + s.status + QStringLiteral(" No puede ser modificada");
    bool con_codigo = false;
    for (const RenglonSolicitud& r : s.renglones) con_codigo = con_codigo || !r.codart.isEmpty();
    if (!con_codigo) return QStringLiteral("No hay información que registrar");
    for (const RenglonSolicitud& r : s.renglones)
        if (!r.codart.isEmpty() && !r.descripcion.isEmpty() && r.centro_costo.trimmed().isEmpty())
            return QStringLiteral("Verifique los centros de costos");
    bool numero = false;
    s.trabajador.trimmed().toInt(&numero);
    if (!numero) return QStringLiteral("Debe especificar un solicitante");
    if (s.departamento <= 0) return QStringLiteral("Debe especificar un departamento");
    return {};
}

int guardar_solicitud(const Solicitud& s) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        const int numero = escribir_encabezado_solicitud(s.numero, s.fecha, s.trabajador.trimmed().toInt(), s.departamento, s.comentario,
                                                         s.codprov, s.requisicion);
        for (const RenglonSolicitud& r : s.renglones) {
            if (r.codart.isEmpty() || r.descripcion.isEmpty()) continue;
            int unidad = 0;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT uni_id FROM unidad WHERE uni_des = ?"), {r.unidad.trimmed()});
                if (!rs.eof()) unidad = rs.entero(QStringLiteral("uni_id"));
            }
            const int cc = r.centro_costo.trimmed().isEmpty() ? 0 : buscar_id_centro_costo(r.centro_costo);
            const int obra = r.obra.trimmed().isEmpty() ? 0 : buscar_id_obra(r.obra);
            escribir_renglon_solicitud(r.id_renglon, numero, r.codart, r.descripcion, unidad, r.cantidad, cc, obra);
        }
        return numero;
    });
}

void eliminar_renglon_solicitud(int id_renglon) {
    if (id_renglon <= 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM ren_solicitud WHERE id_renglon = ?"), {id_renglon});
}

void cerrar_solicitud(int numero) {
    conexion().ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'CERRADO' WHERE ens_id = ?"), {numero});
}

QString estado_solicitud(const QString& guardado, double solicitado, double despachado) {
    if (guardado == QLatin1String("CERRADO")) return guardado;
    if (despachado == 0) return guardado;
    if (redondear(despachado, 2) == redondear(solicitado, 2)) return QStringLiteral("PROCESADO");
    return QStringLiteral("EN PROCESO");
}

namespace {

// The conditions of the filters over enc_solicitud as `e`.
QString condiciones(const FiltrosSolicitudes& f, QVariantList& v) {
    QString w = QStringLiteral(" WHERE e.ens_req = ?");
    v << f.tipo;
    if (f.departamento > 0) w += QStringLiteral(" AND e.ens_dpto = ?"), v << f.departamento;
    if (!f.status.isEmpty()) w += QStringLiteral(" AND e.ens_status = ?"), v << f.status;
    if (f.desde.isValid()) w += QStringLiteral(" AND e.ens_fecha >= ?"), v << f.desde;
    if (f.hasta.isValid()) w += QStringLiteral(" AND e.ens_fecha <= ?"), v << f.hasta;
    if (!f.articulo.isEmpty())
        w += QStringLiteral(" AND EXISTS (SELECT 1 FROM ren_solicitud x WHERE x.res_id = e.ens_id AND x.res_art = ?)"), v << f.articulo;
    return w;
}

// What stock movements served each request under the filters (request, or request and article),
// in one grouped pass over the movement lines that name a request.
QHash<QString, double> despachado_por(const FiltrosSolicitudes& f, bool por_articulo) {
    QVariantList v;
    const QString w = condiciones(f, v);
    QString sql = QStringLiteral("SELECT d.mid_sol, ") + (por_articulo ? QStringLiteral("d.mid_cod_art") : QStringLiteral("''")) +
                  QStringLiteral(" AS art, SUM(d.mid_cantidad) AS q FROM det_mov_inv d WHERE d.mid_sol IN (SELECT e.ens_id FROM "
                                 "enc_solicitud e") +
                  w + QStringLiteral(") GROUP BY d.mid_sol") + (por_articulo ? QStringLiteral(", d.mid_cod_art") : QString());
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        r.insert(rs.texto(QStringLiteral("mid_sol")) + QLatin1Char('\n') + rs.texto(QStringLiteral("art")), rs.doble(QStringLiteral("q")));
    return r;
}

QString llave(int solicitud, const QString& articulo) { return QString::number(solicitud) + QLatin1Char('\n') + articulo; }

}  // namespace

std::vector<FilaSolicitud> listar_solicitudes(const FiltrosSolicitudes& f, bool por_solicitud) {
    QVariantList v;
    const QString w = condiciones(f, v);
    const QHash<QString, double> despachado = despachado_por(f, !por_solicitud);
    std::vector<FilaSolicitud> filas;
    std::vector<QString> guardados;
    Recordset rs;
    if (por_solicitud)
        rs.abrir(QStringLiteral("SELECT e.ens_id, e.ens_trab, e.ens_fecha, e.ens_status, t.nombre, t.apellido, "
                                "(SELECT SUM(r.res_cantidad) FROM ren_solicitud r WHERE r.res_id = e.ens_id) AS solicitado "
                                "FROM enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador") +
                     w + QStringLiteral(" ORDER BY e.ens_id"),
                 v);
    else
        rs.abrir(QStringLiteral("SELECT e.ens_id, r.res_art AS ens_trab, e.ens_fecha, e.ens_status, r.res_desart AS nombre, '' AS apellido, "
                                "r.res_cantidad AS solicitado FROM enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador "
                                "INNER JOIN ren_solicitud r ON r.res_id = e.ens_id") +
                     w + QStringLiteral(" ORDER BY e.ens_id, r.id_renglon"),
                 v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaSolicitud r;
        r.numero = rs.entero(QStringLiteral("ens_id"));
        r.solicitante = rs.texto(QStringLiteral("ens_trab"));
        r.nombre = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        r.fecha = rs.fecha(QStringLiteral("ens_fecha"));
        r.solicitado = rs.doble(QStringLiteral("solicitado"));
        r.despachado = despachado.value(llave(r.numero, por_solicitud ? QString() : r.solicitante));
        guardados.push_back(rs.texto(QStringLiteral("ens_status")));
        r.status = estado_solicitud(guardados.back(), r.solicitado, r.despachado);
        filas.push_back(r);
    }
    rs.cerrar();
    if (por_solicitud) {
        Conexion& c = conexion();
        // the statuses that change, one statement per status and block of requests
        QMap<QString, QList<int>> cambios;
        for (size_t i = 0; i < filas.size(); ++i)
            if (filas[i].status != guardados[i]) cambios[filas[i].status] << filas[i].numero;
        if (!cambios.isEmpty())
            unidad_de_trabajo(c, [&] {
                constexpr qsizetype kBloque = 500;
                for (auto it = cambios.cbegin(); it != cambios.cend(); ++it)
                    for (qsizetype desde = 0; desde < it->size(); desde += kBloque) {
                        QVariantList valores{it.key()};
                        const QList<int> bloque = it->mid(desde, kBloque);
                        for (int n : bloque) valores << n;
                        c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = ? WHERE ens_id IN (") +
                                       QStringList(bloque.size(), QStringLiteral("?")).join(u',') + u')',
                                   valores);
                    }
            });
    }
    return filas;
}

void llenar_reporte_solicitudes(Hoja& h, const FiltrosSolicitudes& f, const QString& agrupado) {
    h.set_columnas(10);
    h.set_filas(0);
    h.set_filas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Solicitudes Internas al ") + hoy().toString(QStringLiteral("dd/MM/yyyy")), 10, false, 0, 0,
                                0, 0, false, 2);
    h.set_filas_fijas(5);
    const double anchos[] = {30.5, 27.62, 11.75, 24.5, 10.12};  // columns 2 to 6
    for (int c = 0; c < 5; ++c) h.set_ancho_columna(c + 2, anchos[c]);
    const QHash<QString, double> despachado = despachado_por(f, true);
    QVariantList v;
    const QString w = condiciones(f, v);
    const QString base = QStringLiteral(
        "SELECT e.ens_id, e.ens_fecha, e.ens_status, e.ens_dpto, e.ens_trab, t.nombre, t.apellido, r.res_cantidad, r.res_art, "
        "r.res_desart, d.dpt_des FROM dpto d INNER JOIN (enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador "
        "INNER JOIN ren_solicitud r ON r.res_id = e.ens_id) ON e.ens_dpto = d.dpt_id");
    struct Grupo {
        QString codigo, descripcion;
        QString condicion;
        QVariant valor;
    };
    std::vector<Grupo> grupos;
    int oculta1 = 0, oculta2 = 0;
    if (agrupado.isEmpty() || agrupado == QLatin1String("(Seleccione)")) {
        h.set_filas_fijas(6);
        grupos.push_back({});
    } else {
        QString codigo, descripcion, condicion;
        if (agrupado == QLatin1String("Departamento"))
            codigo = QStringLiteral("d.dpt_id"), descripcion = QStringLiteral("d.dpt_des"), condicion = QStringLiteral("e.ens_dpto"), oculta1 = 3;
        else if (agrupado == QStringLiteral("Artículo"))
            codigo = QStringLiteral("r.res_art"), descripcion = QStringLiteral("r.res_desart"), condicion = QStringLiteral("r.res_art"),
            oculta1 = 4, oculta2 = 5;
        else if (agrupado == QLatin1String("Fecha"))
            codigo = QStringLiteral("e.ens_fecha"), descripcion = QStringLiteral("''"), condicion = QStringLiteral("e.ens_fecha"), oculta1 = 6;
        else
            codigo = QStringLiteral("t.id_trabajador"), descripcion = QStringLiteral("CONCAT(t.nombre, ' ', t.apellido)"),
            condicion = QStringLiteral("e.ens_trab"), oculta1 = 2;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT ") + codigo + QStringLiteral(" AS codigo, ") + descripcion +
                     QStringLiteral(" AS descripcion FROM dpto d INNER JOIN (enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = "
                                    "t.id_trabajador INNER JOIN ren_solicitud r ON r.res_id = e.ens_id) ON e.ens_dpto = d.dpt_id") +
                     w + QStringLiteral(" ORDER BY 1"),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant c = rs.campo(QStringLiteral("codigo"));
            const QString texto = c.typeId() == QMetaType::QDate ? c.toDate().toString(QStringLiteral("dd/MM/yyyy")) : rs.texto(QStringLiteral("codigo"));
            grupos.push_back({texto, rs.texto(QStringLiteral("descripcion")), condicion, c});
        }
    }
    auto negrita = [&](int fila) {
        for (int c = 1; c <= 10; ++c) h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    };
    for (const Grupo& g : grupos) {
        if (!g.condicion.isEmpty()) {
            agregar_fila_hoja(h);
            h.escribir_texto(1, h.filas(), g.codigo + QLatin1Char(' ') + g.descripcion);
            h.unir(1, h.filas(), 10, 1);
            negrita(h.filas());
        }
        agregar_fila_hoja(h);
        const int titulos = h.filas();
        const char* const t[] = {"ID Sol", "Trabajador", "Departamento", "Código", "Artículo", "Fecha", "Status", "Solicitado", "Despachado", "Saldo"};
        for (int c = 0; c < 10; ++c) {
            h.escribir_texto(c + 1, titulos, QString::fromUtf8(t[c]));
            h.modificar_estilo(c + 1, titulos, [](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(227, 227, 227);  // the system's 3-D light
            });
        }
        QVariantList vg = v;
        QString sql = base + w;
        if (!g.condicion.isEmpty()) sql += QStringLiteral(" AND ") + g.condicion + QStringLiteral(" = ?"), vg << g.valor;
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" ORDER BY e.ens_id, r.id_renglon"), vg);
        const int primera = h.filas() + 1;
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int fi = h.filas();
            const int id = rs.entero(QStringLiteral("ens_id"));
            const double pedido = rs.doble(QStringLiteral("res_cantidad"));
            const double servido = despachado.value(llave(id, rs.texto(QStringLiteral("res_art"))));
            h.escribir_numero_entero(1, fi, id);
            h.escribir_texto(2, fi, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
            h.escribir_texto(3, fi, rs.texto(QStringLiteral("dpt_des")));
            h.escribir_texto(4, fi, rs.texto(QStringLiteral("res_art")));
            h.escribir_texto(5, fi, rs.texto(QStringLiteral("res_desart")));
            h.escribir_texto(6, fi, rs.fecha(QStringLiteral("ens_fecha")).toString(QStringLiteral("dd/MM/yyyy")));
            h.escribir_texto(7, fi, rs.texto(QStringLiteral("ens_status")));
            h.escribir_numero(8, fi, pedido);
            h.escribir_numero(9, fi, servido);
            h.escribir_numero(10, fi, pedido - servido);
        }
        agregar_fila_hoja(h);
        const int tot = h.filas();
        h.escribir_texto(7, tot, QStringLiteral("Totales"));
        const QString ult = QString::number(tot - 1), pri = QString::number(primera);
        for (const auto& [c, l] : {std::pair{8, "H"}, std::pair{9, "I"}, std::pair{10, "J"}}) {
            // (a block without lines totals zeros: there is no row to add up)
            if (primera == tot) h.escribir_numero(c, tot, 0.0);
            else
                h.escribir_formula(c, tot, QStringLiteral("=SUM(") + QLatin1String(l) + pri + QLatin1Char(':') + QLatin1String(l) + ult +
                                               QLatin1Char(')'));
        }
        negrita(tot);
    }
    if (oculta1) h.set_ancho_columna(oculta1, 0);
    if (oculta2) h.set_ancho_columna(oculta2, 0);
}

std::vector<PendienteSolicitud> pendientes_departamento(int departamento, int almacen) {
    std::vector<PendienteSolicitud> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.res_id, r.res_art, r.res_desart, r.res_cantidad, e.ens_fecha, "
                            "(SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_sol = r.res_id AND d.mid_cod_art = r.res_art) AS servido "
                            "FROM ren_solicitud r INNER JOIN enc_solicitud e ON e.ens_id = r.res_id "
                            "WHERE e.ens_status IN ('PENDIENTE', 'EN PROCESO') AND e.ens_dpto = ? ORDER BY r.res_id, r.id_renglon"),
             {departamento});
    for (; !rs.eof(); rs.siguiente()) {
        PendienteSolicitud p;
        p.codart = rs.texto(QStringLiteral("res_art"));
        p.descripcion = rs.texto(QStringLiteral("res_desart"));
        p.saldo = rs.doble(QStringLiteral("res_cantidad")) - rs.doble(QStringLiteral("servido"));
        p.solicitud = rs.entero(QStringLiteral("res_id"));
        p.fecha = rs.fecha(QStringLiteral("ens_fecha"));
        if (p.saldo > 0) r.push_back(p);
    }
    rs.cerrar();
    QHash<QString, double> existencias;
    for (PendienteSolicitud& p : r) {
        if (!existencias.contains(p.codart)) existencias.insert(p.codart, existencia_articulo_a_fecha(p.codart, hoy(), almacen));
        p.existencia = existencias.value(p.codart);
    }
    return r;
}

std::vector<PendienteSolicitud> pendientes_solicitud(int numero) {
    std::vector<PendienteSolicitud> r;
    std::vector<QVariant> centros;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.res_art, r.res_desart, r.res_cantidad, r.res_cc, r.res_id_obr, a.pro_costo, "
                            "(SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_sol = r.res_id AND d.mid_cod_art = r.res_art) AS servido "
                            "FROM ren_solicitud r INNER JOIN articulos a ON a.codigo = r.res_art WHERE r.res_id = ? ORDER BY r.id_renglon"),
             {numero});
    for (; !rs.eof(); rs.siguiente()) {
        PendienteSolicitud p;
        p.codart = rs.texto(QStringLiteral("res_art"));
        p.descripcion = rs.texto(QStringLiteral("res_desart"));
        p.saldo = rs.doble(QStringLiteral("res_cantidad")) - rs.doble(QStringLiteral("servido"));
        p.solicitud = numero;
        p.obra = rs.entero(QStringLiteral("res_id_obr"));
        p.costo = rs.doble(QStringLiteral("pro_costo"));
        if (p.saldo <= 0) continue;
        centros.push_back(rs.campo(QStringLiteral("res_cc")));
        r.push_back(p);
    }
    rs.cerrar();
    for (size_t i = 0; i < r.size(); ++i) r[i].centro_costo = centros[i].isNull() ? QString() : buscar_descripcion_centro_costo(centros[i]);
    return r;
}

QString comprobar_despacho(const DespachoAlmacen& d, QString* control) {
    const auto rechazo = [control](const char* mensaje, const char* nombre) {
        if (control) *control = QString::fromLatin1(nombre);
        return QString::fromUtf8(mensaje);
    };
    if (d.almacen_salida <= 0) return rechazo("Debe seleccionar una almacén de salida", "cmbAlmSal");
    if (d.ubicacion_salida.isEmpty()) return rechazo("Debe seleccionar una ubicación de salida", "cmbUbiSal");
    if (d.transferencia && d.almacen_entrada <= 0) return rechazo("Debe seleccionar una almacén de entrada", "cmbAlmEnt");
    if (d.transferencia && d.ubicacion_entrada.isEmpty()) return rechazo("Debe seleccionar una ubicación de entrada", "cmbUbiEnt");
    if (d.trabajador.isEmpty()) return rechazo("Debe seleccionar un(a) trabajador(a)", "txtCodTrab");
    double suma = 0;
    for (const DespachoAlmacen::Linea& l : d.lineas) suma += l.cantidad;
    if (suma == 0) return rechazo("Debe Especificar la cantidad a despachar", "GridVentas");
    for (const DespachoAlmacen::Linea& l : d.lineas)
        if (l.cantidad > redondear(l.existencia, 5) || l.cantidad > redondear(l.saldo, 5))
            return rechazo("La cantidad a despachar no puede ser mayor a la existencia o al saldo", "GridVentas");
    return {};
}

namespace {

int escribir_mitad(const DespachoAlmacen& d, int almacen, int signo, const QString& ubicacion, int solicitud) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = 0;
    t.almacen_actual = almacen;
    t.movimiento_signo = signo;
    EncabezadoMovimiento e;
    e.mi_fecha = d.fecha;
    e.mi_id_trab = entero_estricto(d.trabajador);  // (a worker box without a whole number fails the save)
    e.mi_comentario = d.comentario;
    e.mi_confirmado = sesion().dialecto_verdadero;
    e.mi_mov = d.transferencia ? 4 : 5;
    e.mi_dpto = d.departamento;
    if (d.consumo && signo < 0) e.marca_estado = QStringLiteral("*NO CONTABILIZA*");
    guardar_encabezado_movimiento(e);
    const int id = t.movimiento_inventario_id;
    const QVariant cc_departamento = centro_costo_departamento(d.departamento);
    const QString cc_dpto = cc_departamento.isNull() ? QString() : buscar_descripcion_centro_costo(cc_departamento);
    for (const DespachoAlmacen::Linea& l : d.lineas) {
        if (!(l.cantidad > 0)) continue;
        RenglonMovimiento r;
        r.mid_cod_art = l.codart;
        r.mid_desc_art = l.descripcion;
        r.descripcion_centro_costo = l.centro_costo.isEmpty() ? cc_dpto : l.centro_costo;
        r.cantidad = l.cantidad;
        r.precio = costo_promedio_anterior(l.codart, d.fecha, 0, l.costo, 0, false, 0);
        r.descripcion_ubicacion = ubicacion;
        r.fecha = d.fecha;
        r.mid_sol = solicitud;
        r.mid_id_obr = l.obra;
        r.mid_tipo_mov = signo;
        r.exigir_ubicacion = true;
        guardar_renglon_movimiento(r);
    }
    return id;
}

}  // namespace

ResultadoDespacho guardar_despacho_solicitud(const DespachoAlmacen& d) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        ResultadoDespacho r;
        r.salida = escribir_mitad(d, d.almacen_salida, -1, d.ubicacion_salida, d.solicitud);
        if (d.transferencia) {
            r.entrada = escribir_mitad(d, d.almacen_entrada, 1, d.ubicacion_entrada, 0);
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                       {r.entrada, d.almacen_entrada, r.salida, d.almacen_salida});
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                       {r.salida, d.almacen_salida, r.entrada, d.almacen_entrada});
        }
        Traspaso& t = traspaso();
        t.id_ultimo_movimiento_salida = r.salida;
        t.id_ultimo_movimiento_entrada = r.entrada;
        return r;
    });
}

}  // namespace morvel
