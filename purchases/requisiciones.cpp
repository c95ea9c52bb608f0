#include "purchases/requisiciones.h"

#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/inventario_documentos.h"

#include <QHash>
#include <QSet>

namespace morvel {

namespace {

// The open internal-request lines that no requisition has taken yet, whose requester is on file.
// Aliases: line r, request e, worker t.
const char* kLineasAbiertas =
    " FROM ren_solicitud r INNER JOIN enc_solicitud e ON r.res_id = e.ens_id "
    "INNER JOIN trabajador t ON e.ens_trab = t.id_trabajador "
    "WHERE r.res_req = 0 AND e.ens_req = 0 AND e.ens_status IN ('PENDIENTE', 'EN PROCESO')";

QString lineas_abiertas() { return QString::fromLatin1(kLineasAbiertas); }

// The statement of despachado_por_articulo for every article. Movement lines have no index by
// request, so every line is read once: SQLite walks them in article order and checks each against
// its request's lines by the request key; MariaDB reads them in table order and looks each up in
// the open (article, request) pairs, gathered once with a key of their own (driven from the pairs
// it would reach the lines by article, reading every line of each article once per request).
QString despachado_de_todos() {
    if (conexion().es_sqlite())
        return QStringLiteral("SELECT d.mid_cod_art, SUM(d.mid_cantidad) FROM det_mov_inv d WHERE EXISTS (SELECT 1") +
               lineas_abiertas() + QStringLiteral(" AND r.res_art = d.mid_cod_art AND r.res_id = d.mid_sol) GROUP BY d.mid_cod_art");
    return QStringLiteral("SELECT d.mid_cod_art, SUM(d.mid_cantidad) FROM det_mov_inv d STRAIGHT_JOIN (SELECT DISTINCT r.res_art, "
                          "r.res_id") +
           lineas_abiertas() + QStringLiteral(") s ON s.res_art = d.mid_cod_art AND s.res_id = d.mid_sol GROUP BY d.mid_cod_art");
}

// Dispatched quantity per article against the open requests holding an unrequisitioned line of
// it; `articulo` empty for every article.
QHash<QString, double> despachado_por_articulo(const QString& articulo) {
    QString sql;
    QVariantList v;
    if (articulo.isEmpty()) {
        sql = despachado_de_todos();
    } else {
        // one article: its open pairs lead, reaching its lines by article
        sql = QStringLiteral("SELECT d.mid_cod_art, SUM(d.mid_cantidad) FROM det_mov_inv d INNER JOIN (SELECT DISTINCT r.res_art, "
                             "r.res_id") +
              lineas_abiertas() + QStringLiteral(" AND r.res_art = ?) s ON s.res_art = d.mid_cod_art AND s.res_id = d.mid_sol "
                                                 "GROUP BY d.mid_cod_art");
        v << articulo;
    }
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) r.insert(a_texto(rs.campo(0)).toUpper(), suma_de_columna(rs.campo(1)));
    return r;
}

int siguiente_requisicion() {
    // Inside the unit the locking read queues a second workstation behind the first.
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(req_id) FROM requisicion") + bloqueo_lectura());
    return (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
}

void celda_texto(Hoja& h, int c, int f, const QString& t, bool negrita = false) {
    escribir_celda_texto(h, c, f, t, negrita, 9, true, false, false, false);
}

void celda_numero(Hoja& h, int c, int f, double v, bool bloqueada = true) {
    escribir_celda_numero(h, c, f, v, false, 9, bloqueada, false);
}

const char* kUnidadArticulo = " LEFT JOIN unidad u ON u.uni_id = a.cod_uni";

// One group of a grouped view: its name row and its column-heading row.
void encabezado_grupo(Hoja& h, const QString& nombre, bool con_solicitud) {
    agregar_fila_hoja(h);
    int f = h.filas();
    escribir_celda_texto(h, 1, f, nombre, true, 9, true, false, false, false);
    agregar_fila_hoja(h);
    f = h.filas();
    escribir_celda_texto(h, 1, f, QStringLiteral("Código"), true, 9, true, false, false, true);
    escribir_celda_texto(h, 2, f, QStringLiteral("Descripción"), true, 9, true, false, false, true);
    escribir_celda_texto(h, 3, f, QStringLiteral("Unidad"), true, 9, true, false, false, true);
    if (con_solicitud) {
        escribir_celda_texto(h, 4, f, QStringLiteral("# Solicitud"), true, 9, true, false, false, true);
        escribir_celda_texto(h, 6, f, QStringLiteral("PENDIENTE"), true, 9, true, false, false, true);
    } else {
        escribir_celda_texto(h, 4, f, QString(), true, 9, true, false, false, true);
        escribir_celda_texto(h, 6, f, QStringLiteral("Cantidad"), true, 9, true, false, false, true);
    }
    for (int c : {5, 7}) escribir_celda_texto(h, c, f, QString(), true, 9, true, false, false, true);
}

// The request lines of a grouped view: shown while something is still pending.
void lineas_pendientes(Hoja& h, const QString& sql, const QVariantList& v, ResultadoVistaRequisicion& r) {
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString art = rs.texto(QStringLiteral("res_art"));
        const int solicitud = rs.entero(QStringLiteral("ens_id"));
        const double pendiente = rs.doble(QStringLiteral("res_cantidad")) - cantidad_despachada_solicitud(art, solicitud);
        if (pendiente <= 0) continue;
        agregar_fila_hoja(h);
        const int f = h.filas();
        celda_texto(h, 1, f, art);
        celda_texto(h, 2, f, rs.texto(QStringLiteral("descripcion")));
        celda_texto(h, 3, f, rs.texto(QStringLiteral("uni_des")));
        celda_texto(h, 4, f, QString::number(solicitud));
        celda_numero(h, 6, f, pendiente);
        r.articulos << art;
    }
}

void cerrar_grupo(Hoja& h) { agregar_fila_hoja(h); }

}  // namespace

QString marcadores_en(int n) {
    if (n <= 0) return QStringLiteral(" IN (NULL)");
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return QStringLiteral(" IN (") + m.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QVariantList valores_texto(const QStringList& textos) {
    QVariantList v;
    for (const QString& t : textos) v << t;
    return v;
}

// ---- analysis and generation

std::vector<ArticuloAnalisis> analizar_articulos_solicitados(const QDate& fecha) {
    const QHash<QString, double> despachado = despachado_por_articulo(QString());
    // the articles still pending, then the stock of all of them in one grouped read
    struct Pendiente {
        QString articulo, descripcion;
        double pendiente;
    };
    std::vector<Pendiente> pendientes;
    // (with the articles on file counted in the same statement)
    qint64 articulos = 0;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.res_art, MAX(r.res_desart), SUM(r.res_cantidad), (SELECT COUNT(*) FROM articulos)") +
                 lineas_abiertas() + QStringLiteral(" GROUP BY r.res_art"));
        if (!rs.eof()) articulos = a_entero_largo(rs.campo(3));
        for (; !rs.eof(); rs.siguiente()) {
            const QString art = a_texto(rs.campo(0));
            // (the requested quantities hold two decimals; both sums as the server hands them)
            const double total = suma_de_columna(rs.campo(2), 2);
            const double desp = despachado.value(art.toUpper());
            if (!(desp < total)) continue;
            pendientes.push_back({art, a_texto(rs.campo(1)), total - desp});
        }
    }
    std::vector<ArticuloAnalisis> r;
    if (pendientes.empty()) return r;
    FiltroExistencias f;
    f.fecha = fecha;
    // The stock of the pending articles, or of every article when they are a good part of the
    // articles on file: one grouped read of all of them then costs less than looking each up (the
    // same figures, found by code as the database compares codes). One statement's articles are
    // first read without building the months of the balances not built yet (their lines through
    // the articles' index, taken when each sum is exact): the balances would sum every article's
    // lines of those months.
    FiltroExistencias pedidos = f;
    for (const Pendiente& p : pendientes) pedidos.articulos << p.articulo;
    if (qsizetype(pendientes.size()) * 4 < articulos) f = pedidos;
    const ExistenciasFecha existencias = pedidos.articulos.size() <= kArticulosPorLista ? existencias_de_articulos_a_fecha(pedidos, f)
                                                                                      : existencias_a_fecha(f);
    for (const Pendiente& p : pendientes) {
        const double stock = existencias.existencia(p.articulo);
        if (!cantidad_excede_existencia(p.pendiente, stock)) continue;
        r.push_back({p.articulo, p.descripcion, p.pendiente, stock, p.pendiente - stock});
    }
    return r;
}

double cantidad_despachada_analisis(const QString& articulo) {
    return despachado_por_articulo(articulo).value(articulo.toUpper());
}

int ultimo_afectado() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(req_id) FROM requisicion"));
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

int generar_requisicion(const std::vector<LineaNuevaRequisicion>& lineas, int trabajador, const QString& comentario,
                        const QDate& fecha) {
    if (lineas.empty()) return 0;
    Conexion& c = conexion();
    const QString usuario = texto_columna(sesion().usuario_nombre);
    const QString comen = texto_columna(comentario);
    return unidad_de_trabajo(c, [&] {
        // the lines from `inicio` to `fin` in one statement
        auto insertar = [&](int numero, size_t inicio, size_t fin) {
            QVariantList v;
            for (size_t i = inicio; i < fin; ++i) v << numero << fecha << lineas[i].articulo << lineas[i].saldo << trabajador << comen << usuario;
            c.ejecutar(QStringLiteral("INSERT INTO requisicion (req_id, req_fecha, req_art, req_cantidad, req_trab, req_comen, "
                                      "req_user) VALUES ") +
                           QStringList(qsizetype(fin - inicio), QStringLiteral("(?, ?, ?, ?, ?, ?, ?)")).join(u','),
                       v);
        };
        const int numero = insertar_con_numero_libre([] { return QString::number(siguiente_requisicion()); },
                                                     [&](const QString& n) { insertar(n.toInt(), 0, 1); })
                               .toInt();
        // the other lines many to a statement, and the open request lines of every article tied
        // to the requisition together
        constexpr size_t kPorSentencia = 200;
        for (size_t inicio = 1; inicio < lineas.size(); inicio += kPorSentencia)
            insertar(numero, inicio, std::min(lineas.size(), inicio + kPorSentencia));
        for (size_t inicio = 0; inicio < lineas.size(); inicio += 500) {
            const size_t fin = std::min(lineas.size(), inicio + 500);
            QVariantList v{numero};
            for (size_t i = inicio; i < fin; ++i) v << lineas[i].articulo;
            c.ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_req = ? WHERE res_req = 0 AND res_art") + marcadores_en(int(fin - inicio)) +
                           QStringLiteral(" AND res_id IN (SELECT e.ens_id FROM enc_solicitud e INNER JOIN trabajador t ON e.ens_trab = "
                                          "t.id_trabajador WHERE e.ens_req = 0 AND e.ens_status IN ('PENDIENTE', 'EN PROCESO'))"),
                       v);
        }
        return numero;
    });
}

// ---- views

QStringList nombres_vistas_requisicion() {
    return {QStringLiteral("Ver Requisición"), QStringLiteral("Agrupado por Departamento"),
            QStringLiteral("Agrupado por Centro de Costo"), QStringLiteral("Agrupado por Grupo de Artículos"),
            QStringLiteral("Ver Requisición por Empleado")};
}

std::vector<std::pair<QString, QString>> filtros_vista_requisicion(VistaRequisicion vista, int requisicion) {
    QString sql;
    QVariantList v;
    switch (vista) {
    case VistaRequisicion::Requisicion:
    case VistaRequisicion::GrupoArticulos:
        sql = QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion");
        break;
    case VistaRequisicion::Departamento:
        sql = QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des");
        break;
    case VistaRequisicion::CentroCosto:
        sql = QStringLiteral("SELECT cc_id, descripcion FROM centro_costo ORDER BY descripcion");
        break;
    case VistaRequisicion::Empleado:
        sql = QStringLiteral("SELECT DISTINCT t.id_trabajador, ") +
              sesion().concatenar(QStringLiteral("t.nombre"), QStringLiteral("t.apellido")) +
              QStringLiteral(" AS nombre_completo FROM trabajador t INNER JOIN enc_solicitud e ON e.ens_trab = t.id_trabajador "
                             "INNER JOIN ren_solicitud r ON r.res_id = e.ens_id WHERE e.ens_status <> 'ANULADO' "
                             "AND r.res_req = ? ORDER BY nombre_completo");
        v << requisicion;
        break;
    }
    std::vector<std::pair<QString, QString>> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) r.emplace_back(a_texto(rs.campo(0)), a_texto(rs.campo(1)));
    return r;
}

std::pair<QDate, QDate> ventana_consumo(const QDate& hoy, int meses) {
    const QDate primero_mes(hoy.year(), hoy.month(), 1);
    const QDate hasta = primero_mes.addDays(-1);
    if (meses <= 0) return {primero_mes, hasta};
    const QDate inicio = QDate(hasta.year(), hasta.month(), 1).addMonths(-(meses - 1));
    return {inicio, hasta};
}

ResultadoVistaRequisicion construir_vista_requisicion(Hoja& h, VistaRequisicion vista, int requisicion,
                                                      const QString& filtro, int meses, const QDate& hoy,
                                                      const QString& titulo) {
    ResultadoVistaRequisicion r;
    h.limpiar();
    h.set_filas(0);
    h.set_columnas(7);
    h.set_filas_fijas(0);
    h.set_protegida(true);
    const bool con_filtro = !filtro.trimmed().isEmpty();
    const QString unidad = QString::fromLatin1(kUnidadArticulo);

    if (vista == VistaRequisicion::Requisicion) {
        const auto [desde, hasta] = ventana_consumo(hoy, meses);
        QString sql = QStringLiteral("SELECT q.req_art, q.req_fecha, q.req_status, q.req_cantidad, q.req_solicitada, "
                                     "a.descripcion, a.stock_min, u.uni_des FROM requisicion q INNER JOIN articulos a "
                                     "ON q.req_art = a.codigo") +
                      unidad + QStringLiteral(" WHERE q.req_id = ?");
        QVariantList v{requisicion};
        if (con_filtro) sql += QStringLiteral(" AND a.gruart = ?"), v << filtro.trimmed();
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" ORDER BY q.req_art"), v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString art = rs.texto(QStringLiteral("req_art"));
            r.fecha = rs.fecha(QStringLiteral("req_fecha"));
            const QString status = rs.texto(QStringLiteral("req_status"));
            if (status == QLatin1String("ANULADO")) r.anulado = true;
            r.articulos << art;
            const double deficit = rs.doble(QStringLiteral("req_cantidad"));
            const double minimo = rs.doble(QStringLiteral("stock_min"));
            double solicitar = rs.doble(QStringLiteral("req_solicitada"));
            if (meses > 0) {
                const double consumo = std::abs(sumar_movimientos_articulo_tipo(
                    art, QStringLiteral(" AND b.mi_fecha >= ? AND b.mi_fecha < ? AND (b.mi_id_rel IS NULL OR b.mi_prod <> 0)"),
                    -1, {desde, hasta.addDays(1)}));
                solicitar = consumo != 0 ? deficit + consumo : std::max(minimo, deficit);
            }
            agregar_fila_hoja(h);
            const int f = h.filas();
            celda_texto(h, 1, f, art);
            celda_texto(h, 2, f, rs.texto(QStringLiteral("descripcion")));
            celda_texto(h, 3, f, rs.texto(QStringLiteral("uni_des")));
            celda_numero(h, 4, f, deficit);
            celda_numero(h, 5, f, minimo);
            celda_numero(h, 6, f, solicitar, false);
            celda_texto(h, 7, f, status);
        }
        return r;
    }

    dimensionar_hoja_reporte(h, 5, 7);
    preparar_encabezado_reporte(h, titulo, 7, true, 1, 1, 1, 4, false, 2);
    h.set_filas_fijas(5);
    const QString lineas_base =
        QStringLiteral("SELECT r.res_art, r.res_cantidad, e.ens_id, a.descripcion AS descripcion_articulo, "
                       "r.res_desart AS descripcion, u.uni_des FROM ren_solicitud r INNER JOIN enc_solicitud e ON r.res_id = "
                       "e.ens_id LEFT JOIN articulos a ON a.codigo = r.res_art") +
        unidad + QStringLiteral(" WHERE r.res_req = ?");
    Recordset grupos;
    QVariantList v{requisicion};
    switch (vista) {
    case VistaRequisicion::Departamento: {
        QString sql = QStringLiteral("SELECT DISTINCT d.dpt_id, d.dpt_des FROM dpto d INNER JOIN enc_solicitud e ON e.ens_dpto = "
                                     "d.dpt_id INNER JOIN ren_solicitud r ON r.res_id = e.ens_id WHERE r.res_req = ?");
        if (con_filtro) sql += QStringLiteral(" AND d.dpt_id = ?"), v << filtro.trimmed().toInt();
        grupos.abrir(sql + QStringLiteral(" ORDER BY d.dpt_des"), v);
        for (; !grupos.eof(); grupos.siguiente()) {
            encabezado_grupo(h, a_texto(grupos.campo(1)), true);
            lineas_pendientes(h, lineas_base + QStringLiteral(" AND e.ens_dpto = ? ORDER BY r.res_art"),
                              {requisicion, grupos.campo(0)}, r);
            cerrar_grupo(h);
        }
        break;
    }
    case VistaRequisicion::CentroCosto: {
        QString sql = QStringLiteral("SELECT DISTINCT c.cc_id, c.descripcion FROM centro_costo c INNER JOIN ren_solicitud r "
                                     "ON r.res_cc = c.cc_id WHERE r.res_req = ?");
        if (con_filtro) sql += QStringLiteral(" AND c.cc_id = ?"), v << filtro.trimmed().toInt();
        grupos.abrir(sql + QStringLiteral(" ORDER BY c.descripcion"), v);
        for (; !grupos.eof(); grupos.siguiente()) {
            encabezado_grupo(h, a_texto(grupos.campo(1)), true);
            lineas_pendientes(h, lineas_base + QStringLiteral(" AND r.res_cc = ? ORDER BY r.res_art"),
                              {requisicion, grupos.campo(0)}, r);
            cerrar_grupo(h);
        }
        break;
    }
    case VistaRequisicion::Empleado: {
        QString sql = QStringLiteral("SELECT DISTINCT t.id_trabajador, t.nombre, t.apellido FROM trabajador t INNER JOIN "
                                     "enc_solicitud e ON e.ens_trab = t.id_trabajador INNER JOIN ren_solicitud r ON r.res_id = "
                                     "e.ens_id WHERE e.ens_status <> 'ANULADO' AND r.res_req = ?");
        if (con_filtro) sql += QStringLiteral(" AND t.id_trabajador = ?"), v << filtro.trimmed().toInt();
        grupos.abrir(sql + QStringLiteral(" ORDER BY t.nombre"), v);
        const QString lineas_trab =
            QStringLiteral("SELECT r.res_art, r.res_cantidad, e.ens_id, a.descripcion, u.uni_des FROM ren_solicitud r "
                           "INNER JOIN enc_solicitud e ON r.res_id = e.ens_id LEFT JOIN articulos a ON a.codigo = r.res_art") +
            unidad +
            QStringLiteral(" WHERE r.res_req = ? AND e.ens_trab = ? AND e.ens_status <> 'ANULADO' ORDER BY r.res_art");
        for (; !grupos.eof(); grupos.siguiente()) {
            encabezado_grupo(h, a_texto(grupos.campo(1)) + QLatin1Char(' ') + a_texto(grupos.campo(2)), true);
            lineas_pendientes(h, lineas_trab, {requisicion, grupos.campo(0)}, r);
            cerrar_grupo(h);
        }
        break;
    }
    case VistaRequisicion::GrupoArticulos: {
        QString sql = QStringLiteral("SELECT DISTINCT g.codigo, g.descripcion FROM tipoart g INNER JOIN articulos a ON a.gruart = "
                                     "g.codigo INNER JOIN requisicion q ON q.req_art = a.codigo WHERE q.req_id = ?");
        if (con_filtro) sql += QStringLiteral(" AND a.gruart = ?"), v << filtro.trimmed();
        grupos.abrir(sql + QStringLiteral(" ORDER BY g.descripcion"), v);
        for (; !grupos.eof(); grupos.siguiente()) {
            encabezado_grupo(h, a_texto(grupos.campo(1)), false);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT q.req_art, q.req_cantidad, a.descripcion, u.uni_des FROM requisicion q INNER JOIN "
                                    "articulos a ON q.req_art = a.codigo") +
                         unidad + QStringLiteral(" WHERE q.req_id = ? AND a.gruart = ?"),
                     {requisicion, grupos.campo(0)});
            for (; !rs.eof(); rs.siguiente()) {
                agregar_fila_hoja(h);
                const int f = h.filas();
                const QString art = rs.texto(QStringLiteral("req_art"));
                celda_texto(h, 1, f, art);
                celda_texto(h, 2, f, rs.texto(QStringLiteral("descripcion")));
                celda_texto(h, 3, f, rs.texto(QStringLiteral("uni_des")));
                celda_numero(h, 6, f, rs.doble(QStringLiteral("req_cantidad")));
                r.articulos << art;
            }
            cerrar_grupo(h);
        }
        break;
    }
    case VistaRequisicion::Requisicion:
        break;
    }
    return r;
}

// ---- quantities, annulment, suppliers

void guardar_cantidades_solicitadas(int requisicion, const QDate& fecha,
                                    const std::vector<std::pair<QString, double>>& cantidades) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const auto& [articulo, cantidad] : cantidades)
            c.ejecutar(QStringLiteral("UPDATE requisicion SET req_solicitada = ? WHERE req_id = ? AND req_fecha = ? AND req_art = ?"),
                       {cantidad, requisicion, fecha, articulo});
    });
}

void anular_requisiciones(const std::vector<int>& requisiciones) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (int n : requisiciones)
            c.ejecutar(QStringLiteral("UPDATE requisicion SET req_status = 'ANULADO' WHERE req_id = ?"), {n});
    });
}

QStringList listar_proveedores_requisicion(const QStringList& articulos, int requisicion) {
    QStringList unicos;
    QSet<QString> vistos;
    for (const QString& a : articulos)
        if (!vistos.contains(a)) vistos.insert(a), unicos << a;
    QVariantList v = valores_texto(unicos);
    v << requisicion;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codprov FROM rencompra WHERE codart") + marcadores_en(int(unicos.size())) +
                 QStringLiteral(" UNION SELECT ens_codprov FROM enc_solicitud WHERE ens_req = ? AND ens_codprov IS NOT NULL"),
             v);
    QStringList r;
    QSet<QString> ya;
    for (; !rs.eof(); rs.siguiente()) {
        const QString p = a_texto(rs.campo(0));
        if (p.isEmpty() || ya.contains(p.toUpper())) continue;
        ya.insert(p.toUpper());
        r << p;
    }
    return r;
}

// ---- list of requisitions

std::vector<FilaRequisicion> listar_requisiciones(const QString& status, const QDate& hasta) {
    QString sql = QStringLiteral("SELECT q.req_id, MAX(q.req_trab), MAX(t.nombre), MAX(t.apellido), MAX(q.req_fecha), "
                                 "SUM(q.req_cantidad), MAX(q.req_status), MAX(q.req_comen) FROM requisicion q INNER JOIN "
                                 "trabajador t ON q.req_trab = t.id_trabajador WHERE ");
    QVariantList v;
    if (status.trimmed().isEmpty()) {
        sql += QStringLiteral("q.req_status IN ('PENDIENTE', 'EN PROCESO')");
    } else {
        sql += QStringLiteral("q.req_status = ?");
        v << status.trimmed();
    }
    if (hasta.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("q.req_fecha"), QStringLiteral("<="), hasta, v);
    sql += QStringLiteral(" GROUP BY q.req_id ORDER BY q.req_id");
    std::vector<FilaRequisicion> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaRequisicion f;
        f.numero = a_entero(rs.campo(0));
        f.trabajador = a_entero(rs.campo(1));
        f.nombre = a_texto(rs.campo(2)) + QLatin1Char(' ') + a_texto(rs.campo(3));
        f.fecha = a_fecha(rs.campo(4));
        f.solicitado = a_doble(rs.campo(5));
        f.status = a_texto(rs.campo(6));
        f.comentario = a_texto(rs.campo(7));
        r.push_back(f);
    }
    return r;
}

}  // namespace morvel
