#include "purchases/costos_compra.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"

#include <QMap>

namespace morvel {

namespace {

QVariantList clave(const ClaveCompra& k) { return {k.tipo, k.numero, k.proveedor}; }

QStringList columna(const QString& sql, const QVariantList& v = {}) {
    QStringList r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) r << rs.campo(0).toString();
    return r;
}

}  // namespace

std::vector<LineaCostoAdicional> lineas_costo_adicional(const ClaveCompra& flete) {
    std::vector<LineaCostoAdicional> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.ca, r.desc_art, r.codart, r.precio * r.cantidad AS monto FROM rencompra r "
                            "INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? "
                            "ORDER BY r.id_renglon"),
             clave(flete));
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")), rs.doble(QStringLiteral("monto")),
                     rs.entero(QStringLiteral("ca")) == 1});
    return r;
}

double guardar_marcas_costo_adicional(const std::vector<LineaCostoAdicional>& lineas) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        double total = 0;
        for (const LineaCostoAdicional& l : lineas) {
            if (l.marcada) total += a_numero(formatear_numero(l.monto, empresa().formato_numero));
            c.ejecutar(QStringLiteral("UPDATE articulos SET ca = ? WHERE codigo = ?"), {l.marcada ? 1 : 0, l.codart});
        }
        return total;
    });
}

std::vector<DestinoFlete> destinos_flete(const ClaveCompra& flete) {
    std::vector<DestinoFlete> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT f.fl_id, f.fl_td2, f.fl_numero2, f.fl_codprov2, f.fl_monto, f.fl_porc, f.fl_ajuste, "
                            "(SELECT e.fecha_emision FROM enccompra e WHERE e.tipo_doc = f.fl_td2 AND e.numero = f.fl_numero2 "
                            "AND e.codprov = f.fl_codprov2) AS fl_fecha FROM fletes f WHERE fl_td = ? AND fl_numero = ? AND fl_codprov = ? ORDER BY fl_id"),
             clave(flete));
    for (; !rs.eof(); rs.siguiente()) {
        DestinoFlete d;
        d.fl_id = rs.entero(QStringLiteral("fl_id"));
        d.destino = {rs.texto(QStringLiteral("fl_td2")), rs.texto(QStringLiteral("fl_numero2")), rs.texto(QStringLiteral("fl_codprov2"))};
        d.porc = rs.doble(QStringLiteral("fl_porc"));
        d.ajuste = rs.doble(QStringLiteral("fl_ajuste"));
        d.monto = d.ajuste > 0 ? d.ajuste : rs.doble(QStringLiteral("fl_monto")) * d.porc;
        d.fecha = rs.fecha(QStringLiteral("fl_fecha"));
        r.push_back(d);
    }
    rs.cerrar();
    for (DestinoFlete& d : r) d.nombre = buscar_razon_social_proveedor(d.destino.proveedor);
    return r;
}

void calcular_porcentajes_fletes(const ClaveCompra& flete) {
    Conexion& c = conexion();
    std::vector<std::pair<int, double>> filas;
    double suma = 0;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT f.fl_id, e.subtotal FROM fletes f INNER JOIN enccompra e ON e.tipo_doc = f.fl_td2 AND "
                                "e.numero = f.fl_numero2 AND e.codprov = f.fl_codprov2 WHERE f.fl_td = ? AND f.fl_numero = ? AND "
                                "f.fl_codprov = ? ORDER BY f.fl_id"),
                 clave(flete));
        for (; !rs.eof(); rs.siguiente()) {
            filas.emplace_back(rs.entero(QStringLiteral("fl_id")), rs.doble(QStringLiteral("subtotal")));
            suma += filas.back().second;
        }
    }
    if (filas.empty()) return;
    if (suma == 0) throw ErrorBD(texto_division_por_cero());
    for (const auto& [id, subtotal] : filas)
        c.ejecutar(QStringLiteral("UPDATE fletes SET fl_porc = ? WHERE fl_id = ?"), {redondear(subtotal / suma, 6), id});
}

void agregar_destino_flete(const ClaveCompra& flete, const ClaveCompra& destino, double total) {
    Conexion& c = conexion();
    QVariantList v = clave(flete);
    v << destino.tipo << destino.numero << destino.proveedor << total;
    c.ejecutar(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_monto, fl_porc, "
                              "fl_ajuste) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
               v);
    unidad_de_trabajo(c, [&] { calcular_porcentajes_fletes(flete); });
}

void quitar_destino_flete(const ClaveCompra& flete, int fl_id) {
    Conexion& c = conexion();
    if (fl_id > 0) c.ejecutar(QStringLiteral("DELETE FROM fletes WHERE fl_id = ?"), {fl_id});
    unidad_de_trabajo(c, [&] { calcular_porcentajes_fletes(flete); });
}

bool ajustar_monto_flete(const ClaveCompra& flete, const ClaveCompra& destino, double monto) {
    if (!(monto > 0)) return false;
    QVariantList v{monto};
    v << clave(flete) << clave(destino);
    conexion().ejecutar(QStringLiteral("UPDATE fletes SET fl_ajuste = ? WHERE fl_td = ? AND fl_numero = ? AND fl_codprov = ? AND "
                                       "fl_td2 = ? AND fl_numero2 = ? AND fl_codprov2 = ?"),
                        v);
    return true;
}

int ajustar_inventario_fletes(const ClaveCompra& flete) {
    const std::vector<DestinoFlete> destinos = destinos_flete(flete);
    Traspaso& t = traspaso();
    const int hechos = registrar_documentos_en_lote(
        int(destinos.size()),
        [&](int i) {
            const ClaveCompra& d = destinos[size_t(i)].destino;
            t.documento_tipo = d.tipo, t.documento_numero = d.numero, t.documento_proveedor = d.proveedor;
            QDate fecha;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT mi_fecha FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fc = ? AND mi_cod_prov = ? "
                                        "AND (mi_status IS NULL OR mi_status <> 'ANULADO') ORDER BY mi_id DESC"),
                         clave(d));
                if (!rs.eof()) fecha = rs.fecha(QStringLiteral("mi_fecha"));
                rs.cerrar();
                if (!fecha.isValid()) {
                    rs.abrir(QStringLiteral("SELECT fecha_emision FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                             clave(d));
                    if (!rs.eof()) fecha = rs.fecha(QStringLiteral("fecha_emision"));
                }
            }
            anular_movimientos_documento({d.tipo, d.numero, d.proveedor},
                                         QStringLiteral("Modificación en el monto de los fletes al momento de registrar en el inventario"));
            registrar_inventario_documento(d.tipo, d.numero, d.proveedor, false, fecha, false, false);
            return true;
        },
        [&](int i) { return destinos[size_t(i)].destino.tipo + QLatin1Char(' ') + destinos[size_t(i)].destino.numero; }, false, {}, {},
        ModoLote::HastaLaFalla);
    t.documento_tipo = flete.tipo, t.documento_numero = flete.numero, t.documento_proveedor = flete.proveedor;
    return hechos;
}

void guardar_flete_documento(const ClaveCompra& k, double monto, const QString& observacion) {
    QVariantList v{monto, observacion};
    v << clave(k);
    conexion().ejecutar(QStringLiteral("UPDATE enccompra SET fletes = ?, flete_obs = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                        v);
}

std::vector<AsignacionRenglon> renglones_asignacion(const ClaveCompra& k) {
    std::vector<AsignacionRenglon> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.id_renglon, r.codart, r.desc_art, r.precio, r.cantidad, "
                            "(SELECT c.descripcion FROM centro_costo c WHERE c.cc_id = r.id_cc) AS centro, "
                            "(SELECT o.obr_des FROM obras o WHERE o.obr_id = r.id_obr) AS obra "
                            "FROM rencompra r WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? ORDER BY r.id_renglon"),
             clave(k));
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("id_renglon")), rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")),
                     rs.texto(QStringLiteral("centro")), rs.texto(QStringLiteral("obra")),
                     rs.doble(QStringLiteral("precio")) * rs.doble(QStringLiteral("cantidad"))});
    return r;
}

void guardar_asignacion_renglones(const ClaveCompra& k, const std::vector<AsignacionRenglon>& renglones) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const AsignacionRenglon& r : renglones) {
            const QVariant centro = r.centro_costo.trimmed().isEmpty() ? QVariant() : QVariant(buscar_id_centro_costo(r.centro_costo));
            const int obra = r.obra.trimmed().isEmpty() ? 0 : buscar_id_obra(r.obra);
            QVariantList v{centro, obra};
            v << clave(k) << r.id_renglon;
            c.ejecutar(QStringLiteral("UPDATE rencompra SET id_cc = ?, id_obr = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ? "
                                      "AND id_renglon = ?"),
                       v);
        }
    });
}

QStringList centros_costo_con_cuenta() {
    return columna(QStringLiteral("SELECT DISTINCT c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac l ON l.id_cc = c.cc_id "
                                  "ORDER BY c.descripcion"));
}

QStringList obras_de_centro_costo(int centro_costo) {
    if (centro_costo > 0) return columna(QStringLiteral("SELECT obr_des FROM obras WHERE obr_cc = ? ORDER BY obr_des"), {centro_costo});
    return columna(QStringLiteral("SELECT obr_des FROM obras ORDER BY obr_des"));
}

std::vector<FilaDistribucion> cargar_distribucion(const ClaveCompra& k, const QString& articulo) {
    std::vector<FilaDistribucion> r;
    std::vector<QVariant> centros;
    auto leer = [&](Recordset& rs) {
        FilaDistribucion f;
        f.cuenta = rs.texto(QStringLiteral("cta_cble"));
        f.descripcion = rs.texto(QStringLiteral("descripcion")).trimmed().isEmpty() ? rs.texto(QStringLiteral("desc_cuenta"))
                                                                                   : rs.texto(QStringLiteral("descripcion"));
        f.porc = rs.doble(QStringLiteral("porc"));
        centros.push_back(rs.campo(QStringLiteral("id_cc")));
        r.push_back(f);
    };
    const QString base = QStringLiteral("SELECT a.*, p.descripcion AS desc_cuenta FROM art_cc a INNER JOIN plan_cuentas p "
                                        "ON p.codigo = a.cta_cble WHERE a.cod_art = ?");
    Recordset rs;
    QVariantList v{articulo};
    v << clave(k);
    rs.abrir(base + QStringLiteral(" AND a.tipo_doc = ? AND a.numero = ? AND a.codprov = ? ORDER BY a.cta_cble, a.id_cc"), v);
    for (; !rs.eof(); rs.siguiente()) leer(rs);
    rs.cerrar();
    if (r.empty()) {
        rs.abrir(base + QStringLiteral(" ORDER BY a.fecha DESC, a.tipo_doc, a.numero, a.codprov, a.cta_cble, a.id_cc"), {articulo});
        QString anterior;
        bool primero = true;
        for (; !rs.eof(); rs.siguiente()) {
            const QString numero = rs.texto(QStringLiteral("numero"));
            if (!primero && numero != anterior) break;
            primero = false;
            anterior = numero;
            leer(rs);
        }
        rs.cerrar();
    }
    for (size_t i = 0; i < r.size(); ++i) r[i].centro_costo = buscar_descripcion_centro_costo(centros[i]);
    return r;
}

double total_distribucion(const std::vector<FilaDistribucion>& filas) {
    double t = 0;
    for (const FilaDistribucion& f : filas)
        if (!f.cuenta.trimmed().isEmpty() && !f.descripcion.trimmed().isEmpty()) t += f.porc;
    return a_numero(formatear_numero(t, empresa().formato_numero));
}

void guardar_distribucion(const ClaveCompra& k, const QString& articulo, const std::vector<FilaDistribucion>& filas) {
    // account and cost centre -> (percentage, description)
    QMap<QPair<QString, int>, QPair<double, QString>> filas_guardadas;
    QList<QPair<QString, int>> orden;
    for (const FilaDistribucion& f : filas) {
        if (f.cuenta.trimmed().isEmpty() || f.descripcion.trimmed().isEmpty()) continue;
        const QPair<QString, int> llave(f.cuenta.trimmed(), f.centro_costo.trimmed().isEmpty() ? 0 : buscar_id_centro_costo(f.centro_costo));
        if (!filas_guardadas.contains(llave)) orden << llave;
        QPair<double, QString>& g = filas_guardadas[llave];
        g.first += f.porc;
        g.second = f.descripcion;
    }
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        QVariantList v = clave(k);
        v << articulo;
        c.ejecutar(QStringLiteral("DELETE FROM art_cc WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND cod_art = ?"), v);
        for (const auto& llave : orden) {
            const QPair<double, QString>& g = filas_guardadas[llave];
            QVariantList w = clave(k);
            w << articulo << llave.first << llave.second << redondear(g.first, 2) << hoy() << g.second;
            c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha, descripcion) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       w);
        }
    });
}

}  // namespace morvel
