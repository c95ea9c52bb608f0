#include "inventory/alerta_inventario.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"

#include <QSet>

namespace morvel {

namespace {
const QString kApp = QStringLiteral("Pavlond");
const QString kSeccion = QStringLiteral("RegInv");
const QString kClave = QStringLiteral("Re");
}  // namespace

bool alerta_silenciada(const QDate& hoy) {
    const QString texto = leer_ajuste(kApp, kSeccion, kClave).toString();
    if (texto.isEmpty()) return false;
    QDateTime momento = QDateTime::fromString(texto, Qt::ISODate);
    if (!momento.isValid()) momento = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!momento.isValid()) momento = QDateTime(QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy")), QTime());
    return momento.isValid() && hoy.daysTo(momento.date()) > 0;
}

void recordar_alerta(bool recordar, const QDateTime& ahora) {
    const QDateTime momento = recordar ? ahora : ahora.addDays(1);
    guardar_ajuste(kApp, kSeccion, kClave, momento.toString(Qt::ISODate));
}

std::vector<LoteVencer> lotes_por_vencer(const QDateTime& ahora) {
    std::vector<LoteVencer> r;
    lotes_por_vencer(ahora, [&r](const LoteVencer& l) { r.push_back(l); });
    return r;
}

void lotes_por_vencer(const QDateTime& ahora, const std::function<void(const LoteVencer&)>& cada) {
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT d.mid_cod_alm, c.desc_alm, a.codigo, a.descripcion, u.descripcion AS ubicacion, u.id_ubicacion, "
                 "d.mid_nro_lote, SUM(e.mi_tipo_mov * d.mid_cantidad) AS total FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                 "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                 "INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                 "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                 "WHERE d.mid_nro_lote IS NOT NULL AND e.mi_confirmado = ? AND c.tipo_alm <> 2 "
                 "GROUP BY d.mid_cod_alm, c.desc_alm, a.codigo, a.descripcion, u.descripcion, u.id_ubicacion, d.mid_nro_lote "
                 "HAVING SUM(e.mi_tipo_mov * d.mid_cantidad) <> 0"),
             {sesion().dialecto_verdadero});
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        const QString lote = rs.texto(QStringLiteral("mid_nro_lote"));
        Recordset v;
        v.abrir(QStringLiteral("SELECT mid_fecha_vcto, mid_alerta FROM det_mov_inv WHERE mid_cod_art = ? AND mid_nro_lote = ? "
                               "AND mid_fecha_vcto IS NOT NULL"),
                {codigo, lote});
        if (v.eof()) continue;
        const QDate vence = v.fecha(QStringLiteral("mid_fecha_vcto"));
        const int alerta = v.entero(QStringLiteral("mid_alerta"));
        if (vence > ahora.date().addDays(alerta)) continue;
        LoteVencer l;
        l.articulo = rs.texto(QStringLiteral("descripcion"));
        l.almacen = rs.texto(QStringLiteral("desc_alm"));
        l.lote = lote;
        l.vence = vence;
        l.cantidad = rs.doble(QStringLiteral("total"));
        cada(l);
    }
}

QString estado_stock_minimo(double stock_min, double existencia, const QString& texto_cercano) {
    if (stock_min > existencia) return QStringLiteral("Necesitas Comprar");
    if (existencia < stock_min + 5) return texto_cercano;
    return {};
}

std::vector<GrupoMinimo> articulos_stock_minimo(const QDate& hoy) {
    std::vector<GrupoMinimo> r;
    articulos_stock_minimo(
        hoy, [&r](const QString& titulo) { r.push_back(GrupoMinimo{titulo, {}}); },
        [&r](const ArticuloMinimo& a) { r.back().articulos.push_back(a); });
    return r;
}

void articulos_stock_minimo(const QDate& hoy, const std::function<void(const QString&)>& grupo,
                            const std::function<void(const ArticuloMinimo&)>& articulo) {
    QSet<QString> vistos;
    const struct {
        const char* titulo;
        const char* condicion;
        const char* cercano;
    } grupos[] = {{"Materia Prima", "e.mi_prod = ?", "Cercano al Stock Mínimo"},
                  {"Consumo Interno", "e.mi_prod = 0", "cercano al Stock Mínimo"}};
    for (const auto& g : grupos) {
        // production movements are those whose flag holds the true value (one holding 1 is neither)
        QVariantList v{-1};
        if (g.condicion == grupos[0].condicion) v << sesion().dialecto_verdadero;
        QString sql = QStringLiteral(
                          "SELECT DISTINCT a.codigo, a.descripcion, a.stock_min FROM articulos a INNER JOIN det_mov_inv d "
                          "ON d.mid_cod_art = a.codigo INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                          "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE a.stock_min > 0 AND e.mi_tipo_mov = ? AND %1 ORDER BY a.codigo")
                          .arg(QString::fromLatin1(g.condicion));
        std::vector<ArticuloMinimo> candidatos;
        {
            Recordset rs;
            rs.abrir(sql, v);
            for (; !rs.eof(); rs.siguiente()) {
                ArticuloMinimo a;
                a.codigo = rs.texto(QStringLiteral("codigo"));
                if (vistos.contains(a.codigo.toUpper())) continue;
                a.descripcion = rs.texto(QStringLiteral("descripcion"));
                a.stock_min = rs.doble(QStringLiteral("stock_min"));
                candidatos.push_back(a);
            }
        }
        if (candidatos.empty()) continue;
        grupo(QString::fromUtf8(g.titulo));
        for (ArticuloMinimo& a : candidatos) {
            a.existencia = existencia_articulo_a_fecha(a.codigo, hoy);
            a.estado = estado_stock_minimo(a.stock_min, a.existencia, QString::fromUtf8(g.cercano));
            if (a.estado.isEmpty()) continue;
            vistos.insert(a.codigo.toUpper());
            articulo(a);
        }
    }
}

}  // namespace morvel
