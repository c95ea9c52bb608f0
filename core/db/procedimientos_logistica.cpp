#include "core/db/procedimientos_logistica.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/rutinas_servidor.h"

#include <QDateTime>
#include <QUuid>

#include <iterator>

namespace morvel {

namespace {

#define TRANSPORTE_DE(p) "CASE WHEN " p ".codprov IS NULL THEN NULL ELSE CONCAT(" p ".codprov, ' | ', COALESCE(" p ".nombre, '')) END"
// The columns of the carriers' guides.
#define GUIAS_COLUMNAS                                                                                                            \
    TRANSPORTE_DE("p") " AS transporte, COALESCE(l.fecha_mov, DATE(e.mi_fecha)) AS fecha_mov, e.mi_tipo_doc, "                   \
                       "e.mi_nro_fv, e.mi_nom_cho AS chofer, COALESCE(c.razonsocial, '') AS solicitante, e.mi_dir AS direccion, " \
                       "e.mi_zona AS zona, e.mi_factura AS factura, e.mi_monto AS monto, e.mi_bultos AS bultos, e.mi_guia AS guia, " \
                       "e.mi_id AS id_mov, e.mi_cod_alm AS id_alm, e.mi_id_tipo AS id_tipo, e.mi_cod_cliente AS cod_cliente"

const RutinaServidor kRutinas[] = {
    {"registrarLogistica",
     "id_mov INT, id_alm INT, tipo VARCHAR(1), codigo VARCHAR(10), status VARCHAR(30), usuario VARCHAR(50), momento VARCHAR(14)",
     "INSERT INTO logistica (id_mov, id_alm, tipo, codigo, status, fecha_mov, hora_mov, usuario, idd) "
     "VALUES (:id_mov, :id_alm, :tipo, :codigo, :status, STR_TO_DATE(LEFT(:momento, 8), '%Y%m%d'), "
     "STR_TO_DATE(:momento, '%Y%m%d%H%i%s'), :usuario, UUID())"},
    {"seguimientoPedido", "tipo VARCHAR(2), numero INT",
     "SELECT l.status, l.hora_mov, l.usuario FROM enc_mov_inv e "
     "JOIN logistica l ON l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm "
     "WHERE e.mi_tipo_doc = :tipo AND (e.mi_nro_fv = :numero OR e.mi_nro_fc = CAST(:numero AS CHAR)) "
     "ORDER BY l.hora_mov, l.id"},
    {"consultarTransporte", "texto VARCHAR(150)",
     "SELECT CONCAT(p.codprov, ' | ', COALESCE(p.nombre, '')) AS transporte FROM proveedor p "
     "WHERE p.transporte <> 0 AND (:texto = '' OR p.nombre LIKE CONCAT('%', :texto, '%') ESCAPE '!') ORDER BY p.nombre, p.codprov"},
    {"consultarPedidosPendientes", "",
     "SELECT " TRANSPORTE_DE("p") " AS transporte, e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, "
     "COALESCE(c.razonsocial, '') AS RazonSocial, "
     "(SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
     "AND d.mid_tipo_mov = e.mi_tipo_mov) AS Items, "
     "(SELECT COUNT(*) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
     "AND d.mid_tipo_mov = e.mi_tipo_mov) AS productos, "
     "e.mi_id, e.mi_cod_alm, e.mi_comentario, e.mi_tel, e.mi_dir, a.desc_alm, e.mi_ced_cho, e.mi_nom_cho, e.mi_pla_cho, "
     "e.mi_veh_cho, e.mi_tipo_ped, "
     "(SELECT CONCAT(COALESCE(t.Nombre, ''), ' ', COALESCE(t.Apellido, '')) FROM encventa v "
     "JOIN trabajador t ON t.Id_trabajador = v.vendedor WHERE v.tipo_doc = e.mi_tipo_doc AND v.numero = e.mi_nro_fv "
     "LIMIT 1) AS vendedor "
     "FROM enc_mov_inv e LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
     "LEFT JOIN alm_art a ON a.id_alm = e.mi_cod_alm LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans "
     "WHERE e.mi_tipo_mov = -1 AND e.mi_status NOT IN ('ASIGNADO', 'EN ALMACEN', 'CHEQUEADO', 'ANULADO') "
     "AND COALESCE(e.mi_codi_alm, '') = '' AND e.mi_fecha IS NOT NULL "
     "AND EXISTS (SELECT 1 FROM logistica l WHERE l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm AND l.status = 'PENDIENTE') "
     "ORDER BY e.mi_fecha, e.mi_id"},
    {"consultarPedido", "id_mov INT, id_alm INT",
     "SELECT a.desc_alm, e.mi_tipo_doc, e.mi_nro_fv, COALESCE(c.razonsocial, '') AS RazonSocial, e.mi_dir AS direccion, "
     "e.mi_tel, e.mi_comentario, e.mi_tipo_alm, e.mi_codi_alm, e.mi_status2, e.mi_bultos, e.mi_ced_cho, e.mi_nom_cho, "
     "e.mi_pla_cho, e.mi_veh_cho, e.mi_imp, e.mi_tipo_ped, e.mi_mesas, " TRANSPORTE_DE("p") " AS transporte "
     "FROM enc_mov_inv e LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
     "LEFT JOIN alm_art a ON a.id_alm = e.mi_cod_alm LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans "
     "WHERE e.mi_id = :id_mov AND e.mi_cod_alm = :id_alm"},
    {"listaAlmacenista", "",
     "SELECT id_login, nombre FROM vendedores WHERE tipou IN (5, 6) AND COALESCE(id_login, '') <> '' ORDER BY nombre"},
    {"reporteDespachos", "desde VARCHAR(10), hasta VARCHAR(10), almacenista VARCHAR(50), status VARCHAR(30), buscar VARCHAR(100)",
     "SELECT l.fecha_mov, e.mi_tipo_doc, e.mi_nro_fv, COALESCE(NULLIF(e.mi_status2, ''), e.mi_status) AS status, "
     "COALESCE(c.razonsocial, '') AS solicitante, e.mi_dir AS direccion, " TRANSPORTE_DE("p") " AS transporte, "
     "e.mi_bultos AS bultos, v.nombre AS almacenista, e.mi_id AS id_mov, e.mi_cod_alm AS id_alm "
     "FROM (SELECT id_mov, id_alm, MAX(fecha_mov) AS fecha_mov FROM logistica "
     "WHERE fecha_mov BETWEEN :desde AND :hasta AND status <> 'PENDIENTE' GROUP BY id_mov, id_alm) l "
     "JOIN enc_mov_inv e ON e.mi_id = l.id_mov AND e.mi_cod_alm = l.id_alm "
     "LEFT JOIN vendedores v ON v.tipo = e.mi_tipo_alm AND v.codigo = e.mi_codi_alm "
     "LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
     "LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans "
     "WHERE COALESCE(e.mi_codi_alm, '') <> '' AND e.mi_status <> 'ANULADO' "
     "AND (:almacenista = '' OR v.id_login = :almacenista) AND (:status = '' OR e.mi_status2 = :status) "
     "AND (:buscar = '' OR CONCAT(e.mi_tipo_doc, ' ', COALESCE(e.mi_nro_fv, '')) LIKE CONCAT('%', :buscar, '%') ESCAPE '!' "
     "OR c.razonsocial LIKE CONCAT('%', :buscar, '%') ESCAPE '!' OR e.mi_dir LIKE CONCAT('%', :buscar, '%') ESCAPE '!' "
     "OR p.nombre LIKE CONCAT('%', :buscar, '%') ESCAPE '!') "
     "ORDER BY l.fecha_mov, e.mi_id, e.mi_cod_alm"},
    {"grupoPedidoAlmacenista", "desde VARCHAR(10), hasta VARCHAR(10), almacenista VARCHAR(50)",
     "SELECT MAX(v.nombre) AS nombre, "
     "COUNT(DISTINCT CASE WHEN e.mi_tipo_ped = 1 THEN CONCAT(e.mi_id, '-', e.mi_cod_alm) END) AS tipocorto, "
     "COUNT(DISTINCT CASE WHEN e.mi_tipo_ped = 2 THEN CONCAT(e.mi_id, '-', e.mi_cod_alm) END) AS tipolargo "
     "FROM logistica l JOIN enc_mov_inv e ON e.mi_id = l.id_mov AND e.mi_cod_alm = l.id_alm "
     "JOIN vendedores v ON v.tipo = l.tipo AND v.codigo = l.codigo "
     "WHERE l.status IN ('ASIGNADO', 'AYUDANTE') AND l.fecha_mov BETWEEN :desde AND :hasta "
     "AND (:almacenista = '' OR v.id_login = :almacenista) "
     "GROUP BY v.tipo, v.codigo ORDER BY MAX(v.nombre)"},
    {"reporteGuiasTransportes", "desde VARCHAR(10), hasta VARCHAR(10), transporte VARCHAR(10), status VARCHAR(30), guia INT",
     "SELECT " GUIAS_COLUMNAS " FROM enc_mov_inv e "
     "LEFT JOIN (SELECT id_mov, id_alm, MAX(fecha_mov) AS fecha_mov FROM logistica "
     "WHERE status = :status AND fecha_mov BETWEEN :desde AND :hasta GROUP BY id_mov, id_alm) l "
     "ON l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm "
     "LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
     "LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans "
     "WHERE e.mi_tipo_mov = -1 AND (:transporte = '' OR e.mi_cod_trans = :transporte) AND ("
     "(:guia > 0 AND e.mi_guia = :guia) OR (:guia <= 0 AND e.mi_status2 = :status AND l.id_mov IS NOT NULL)) "
     "ORDER BY COALESCE(p.nombre, ''), e.mi_cod_trans, fecha_mov, e.mi_id, e.mi_cod_alm"},
    // reporteGuiasTransportes without a guide number: the orders of a state with history rows of
    // that state in the period, found from the period's history rows (SQLite joins a CROSS JOIN in
    // its written order, and takes no index for a column under a unary plus, which keeps its value
    // and collation on both back ends: it reads the period by date instead of every row of the
    // state, and then each order by its key instead of every exit movement).
    {"reporteGuiasTransportesEstado", "desde VARCHAR(10), hasta VARCHAR(10), transporte VARCHAR(10), status VARCHAR(30)",
     "SELECT " GUIAS_COLUMNAS " FROM (SELECT id_mov, id_alm, MAX(fecha_mov) AS fecha_mov FROM logistica "
     "WHERE +status = :status AND fecha_mov BETWEEN :desde AND :hasta GROUP BY id_mov, id_alm) l "
     "CROSS JOIN enc_mov_inv e ON l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm "
     "LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo AND c.codigo = e.mi_cod_cliente "
     "LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans "
     "WHERE e.mi_tipo_mov = -1 AND (:transporte = '' OR e.mi_cod_trans = :transporte) AND e.mi_status2 = :status "
     "ORDER BY COALESCE(p.nombre, ''), e.mi_cod_trans, fecha_mov, e.mi_id, e.mi_cod_alm"},
};

#undef GUIAS_COLUMNAS
#undef TRANSPORTE_DE

const RutinaServidor& rutina(const char* nombre) {
    for (const RutinaServidor& r : kRutinas)
        if (qstrcmp(r.nombre, nombre) == 0) return r;
    throw ErrorBD(QStringLiteral("Procedimiento desconocido: ") + QLatin1String(nombre));
}

// A search for a text no column can hold finds nothing: the routine is not called.
void abrir_sin_filas(Recordset& rs, Conexion& c) { rs.abrir(c, QStringLiteral("SELECT 1 AS ninguna FROM empresa WHERE 1 = 0")); }

void abrir_rutina(Recordset& rs, Conexion& c, const char* nombre, const QVariantList& valores = {}) {
    abrir_rutina_servidor(rs, c, rutina(nombre), valores);
}

}  // namespace

QStringList nombres_procedimientos_logistica() {
    QStringList n;
    for (const RutinaServidor& r : kRutinas) n.append(QLatin1String(r.nombre));
    return n;
}

bool crear_procedimientos_logistica(Conexion& c) {
    return crear_rutinas_servidor(c, std::begin(kRutinas), std::end(kRutinas));
}

void registrarLogistica(Conexion& c, int id_mov, int id_alm, const QString& tipo, const QString& codigo,
                        const QString& status, const QString& usuario, const QString& momento) {
    if (c.es_mysql()) {
        ejecutar_rutina_servidor(c, rutina("registrarLogistica"), {id_mov, id_alm, tipo, codigo, status, usuario, momento});
        return;
    }
    const QDateTime hora = QDateTime::fromString(momento, QStringLiteral("yyyyMMddHHmmss"));
    if (!hora.isValid()) throw ErrorBD(QStringLiteral("Fecha y hora incorrectas: ") + momento);
    c.ejecutar(QStringLiteral("INSERT INTO logistica (id_mov, id_alm, tipo, codigo, status, fecha_mov, hora_mov, usuario, idd) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               valores_sin_nulos({id_mov, id_alm, tipo, codigo, status, hora.date(), hora, usuario,
                                  QUuid::createUuid().toString(QUuid::WithoutBraces)}));
}

void seguimientoPedido(Recordset& rs, Conexion& c, const QString& tipo, int numero) {
    abrir_rutina(rs, c, "seguimientoPedido", {tipo, numero});
}

void consultarTransporte(Recordset& rs, Conexion& c, const QString& texto) {
    if (!cabe_en_columnas(texto)) return abrir_sin_filas(rs, c);
    abrir_rutina(rs, c, "consultarTransporte", {escapar_like(texto)});
}

void consultarPedidosPendientes(Recordset& rs, Conexion& c) { abrir_rutina(rs, c, "consultarPedidosPendientes"); }

void consultarPedido(Recordset& rs, Conexion& c, int id_mov, int id_alm) {
    abrir_rutina(rs, c, "consultarPedido", {id_mov, id_alm});
}

void listaAlmacenista(Recordset& rs, Conexion& c) { abrir_rutina(rs, c, "listaAlmacenista"); }

void reporteDespachos(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta, const QString& almacenista,
                      const QString& status, const QString& buscar) {
    if (!cabe_en_columnas(buscar)) return abrir_sin_filas(rs, c);
    abrir_rutina(rs, c, "reporteDespachos", {desde, hasta, almacenista, status, escapar_like(buscar)});
}

void grupoPedidoAlmacenista(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta,
                            const QString& almacenista) {
    abrir_rutina(rs, c, "grupoPedidoAlmacenista", {desde, hasta, almacenista});
}

void reporteGuiasTransportes(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta,
                             const QString& transporte, const QString& status, int guia) {
    if (guia > 0)
        abrir_rutina(rs, c, "reporteGuiasTransportes", {desde, hasta, transporte, status, guia});
    else
        abrir_rutina(rs, c, "reporteGuiasTransportesEstado", {desde, hasta, transporte, status});
}

}  // namespace morvel
