#include "inventory/seriales.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

namespace {

int unidades_de(double cantidad) { return static_cast<int>(std::nearbyint(cantidad)); }  // halves to even

}  // namespace

std::vector<UnidadSerial> consultarSeriales(int mi_id, int almacen) {
    std::vector<UnidadSerial> r;
    consultarSeriales(mi_id, almacen, [&r](const UnidadSerial& u) { r.push_back(u); });
    return r;
}

void consultarSeriales(int mi_id, int almacen, const std::function<void(const UnidadSerial&)>& cada) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT s.vence, e.mi_tipo_doc, e.mi_nro_fv, e.mi_id_tipo, e.mi_cod_cliente, c.RazonSocial AS nombre, "
                            "s.cod_art, d.mid_desc_art, s.serial, s.id_ser FROM seriales s INNER JOIN det_mov_inv d ON d.mid_id = s.id_mov "
                            "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                            "AND e.mi_tipo_mov = d.mid_tipo_mov LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo "
                            "AND c.codigo = e.mi_cod_cliente WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? ORDER BY s.cod_art, s.id_ser"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        UnidadSerial u;
        u.vence = rs.fecha(QStringLiteral("vence"));
        u.mi_tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        u.mi_nro_fv = rs.texto(QStringLiteral("mi_nro_fv"));
        u.mi_id_tipo = rs.texto(QStringLiteral("mi_id_tipo"));
        u.mi_cod_cliente = rs.texto(QStringLiteral("mi_cod_cliente"));
        u.nombre = rs.texto(QStringLiteral("nombre"));
        u.cod_art = rs.texto(QStringLiteral("cod_art"));
        u.mid_desc_art = rs.texto(QStringLiteral("mid_desc_art"));
        u.serial = rs.texto(QStringLiteral("serial"));
        u.id_ser = rs.entero(QStringLiteral("id_ser"));
        cada(u);
    }
}

void registrarSeriales(const QString& serial, const QString& usuario, const QDate& fecha, int id_mov, int id_ser) {
    Conexion& c = conexion();
    const QVariant dia = fecha.isValid() ? QVariant(fecha) : QVariant();
    if (id_ser > 0) {
        c.ejecutar(QStringLiteral("UPDATE seriales SET serial = ?, vence = ? WHERE id_ser = ?"), {serial, dia, id_ser});
        return;
    }
    if (c.ejecutar(QStringLiteral("INSERT INTO seriales (cod_art, serial, id_mod, vence, usuario, id_mov) "
                                  "SELECT mid_cod_art, ?, mid_cod_pre, ?, ?, mid_id FROM det_mov_inv WHERE mid_id = ?"),
                   {serial, dia, usuario, id_mov}) != 1)
        throw ErrorBD(QStringLiteral("El renglón %1 no existe").arg(id_mov));
}

void eliminarSeriales(int id_ser, int, int) { conexion().ejecutar(QStringLiteral("DELETE FROM seriales WHERE id_ser = ?"), {id_ser}); }

std::vector<LineaSerial> consultarItemsSeriales(int mi_id, int almacen, bool solo_verdadero) {
    std::vector<LineaSerial> r;
    QVariantList v{mi_id, almacen};
    if (solo_verdadero) v << sesion().dialecto_verdadero;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.mid_id, a.mid_cod_art, a.mid_desc_art, a.mid_cantidad FROM det_mov_inv a INNER JOIN articulos b "
                            "ON a.mid_cod_art = b.codigo WHERE a.mid_id_mov = ? AND a.mid_cod_alm = ? AND ") +
                 (solo_verdadero ? QStringLiteral("b.serial = ?") : QStringLiteral("b.serial <> 0")) + QStringLiteral(" ORDER BY a.mid_id"),
             v);
    for (; !rs.eof(); rs.siguiente()) {
        LineaSerial l;
        l.mid_id = rs.entero(QStringLiteral("mid_id"));
        l.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        l.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        r.push_back(l);
    }
    return r;
}

int fncExisteId(int id_mov) {
    try {
        return valor_consulta(QStringLiteral("SELECT 1 FROM seriales WHERE id_mov = ?"), {id_mov}).isNull() ? 0 : 1;
    } catch (const ErrorBD&) {
        return 1;
    }
}

std::vector<FilaReporteSerial> reporteSeriales(const QString& serial, const QDate& desde, const QDate& hasta, const QString& texto) {
    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_id_tipo, e.mi_cod_cliente, e.mi_id_trab, "
        "CONCAT(t.nombre, ' ', t.apellido) AS trabajador, c.RazonSocial AS cliente, e.mi_cod_prov, p.nombre AS Proveedor, "
        "d.mid_desc_art, d.mid_cantidad, d.mid_id_mov, d.mid_cod_alm, s.serial FROM det_mov_inv d "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art LEFT JOIN seriales s ON s.id_mov = d.mid_id "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
        "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "LEFT JOIN trabajador t ON t.id_trabajador = e.mi_id_trab LEFT JOIN clientes c ON c.tipo = e.mi_id_tipo "
        "AND c.codigo = e.mi_cod_cliente LEFT JOIN proveedor p ON p.codprov = e.mi_cod_prov WHERE ");
    if (!serial.isEmpty()) {
        sql += QStringLiteral("s.serial = ?");
        v << serial;
    } else {
        sql += QStringLiteral("a.serial <> 0 AND ") + condicion_like(QStringLiteral("COALESCE(s.serial, '')"));
        v << patron_contiene(texto);
        if (desde.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), desde, v);
        if (hasta.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    }
    sql += QStringLiteral(" ORDER BY e.mi_fecha, d.mid_id_mov, d.mid_id, s.id_ser");
    std::vector<FilaReporteSerial> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaReporteSerial f;
        f.mi_fecha = rs.fecha(QStringLiteral("mi_fecha"));
        f.mi_tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        f.mi_nro_fv = rs.texto(QStringLiteral("mi_nro_fv"));
        f.mi_id_tipo = rs.texto(QStringLiteral("mi_id_tipo"));
        f.mi_cod_cliente = rs.texto(QStringLiteral("mi_cod_cliente"));
        f.mi_id_trab = rs.campo(QStringLiteral("mi_id_trab"));
        f.trabajador = rs.texto(QStringLiteral("trabajador"));
        f.cliente = rs.texto(QStringLiteral("cliente"));
        f.mi_cod_prov = rs.texto(QStringLiteral("mi_cod_prov"));
        f.proveedor = rs.texto(QStringLiteral("Proveedor"));
        f.mid_desc_art = rs.texto(QStringLiteral("mid_desc_art"));
        f.mid_cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        f.mid_id_mov = rs.entero(QStringLiteral("mid_id_mov"));
        f.mid_cod_alm = rs.entero(QStringLiteral("mid_cod_alm"));
        f.serial = rs.texto(QStringLiteral("serial"));
        r.push_back(f);
    }
    return r;
}

int crear_unidades_movimiento(int mi_id, int almacen, const QString& usuario, const QDate& fecha) {
    return unidad_de_trabajo(conexion(), [&] {
        int n = 0;
        for (const LineaSerial& l : consultarItemsSeriales(mi_id, almacen)) {
            if (fncExisteId(l.mid_id) == 1) continue;
            for (int i = 0; i < unidades_de(l.cantidad); ++i, ++n) registrarSeriales(QString(), usuario, fecha, l.mid_id, 0);
        }
        return n;
    });
}

int crear_unidades_lineas(const std::vector<int>& mid_ids, const QString& usuario) {
    return unidad_de_trabajo(conexion(), [&] {
        int n = 0;
        for (const int id : mid_ids) {
            if (fncExisteId(id) == 1) continue;
            const QVariant v = valor_consulta(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {id});
            if (v.isNull()) throw ErrorBD(QStringLiteral("El renglón %1 no existe").arg(id));
            const double cantidad = a_doble(v);
            for (int i = 0; i < unidades_de(cantidad); ++i, ++n) registrarSeriales(QString(), usuario, QDate(), id, 0);
        }
        return n;
    });
}

void guardar_seriales(const std::vector<std::pair<int, QString>>& unidades, const QDate& fecha) {
    unidad_de_trabajo(conexion(), [&] {
        for (const auto& [id, serial] : unidades) registrarSeriales(serial, QString(), fecha, 0, id);
    });
}

void eliminar_unidades(const std::vector<int>& ids) {
    unidad_de_trabajo(conexion(), [&] {
        for (const int id : ids) eliminarSeriales(id, 0, 0);
    });
}

}  // namespace morvel
