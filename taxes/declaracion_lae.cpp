#include "taxes/declaracion_lae.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

namespace morvel {

namespace {

// Fiscal sales documents issued in [desde, hasta) that are not annulled: the joins and
// conditions shared by the class sums and the types without class.
const QString kLineasFiscales = QStringLiteral(
    "FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
    "INNER JOIN tipo_doc d ON d.td_tipo = e.tipo_doc "
    "INNER JOIN articulos a ON a.codigo = r.codart "
    "INNER JOIN tipoart t ON t.codigo = a.gruart "
    "WHERE d.td_fiscal <> 0 AND e.fecha_emision >= ? AND e.fecha_emision < ?");

QDate primer_dia(int anio, int mes) { return QDate(anio, mes, 1); }

}  // namespace

std::vector<ClaseDeclaracionLae> leer_clases_lae_usadas(Conexion& c) {
    std::vector<ClaseDeclaracionLae> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT lae_id, lae_des, lae_por, lae_mut, lae_reb FROM lae "
                               "WHERE EXISTS (SELECT 1 FROM tipoart t WHERE t.id_lae = lae.lae_id) ORDER BY lae_id"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back(ClaseDeclaracionLae{rs.texto(QStringLiteral("lae_id")), rs.texto(QStringLiteral("lae_des")),
                                        rs.doble(QStringLiteral("lae_por")), rs.doble(QStringLiteral("lae_mut")),
                                        rs.doble(QStringLiteral("lae_reb"))});
    return r;
}

double divisor_lae(int anio) { return anio < 2019 ? 1000 : 100; }

QHash<QString, double> ventas_clases_lae(Conexion& c, int anio, int mes) {
    // Summed per document first, so that a credit note counts against the sales by its size.
    const QString sql =
        QStringLiteral("SELECT x.id_lae, SUM(%1) AS monto FROM (").arg(cifra_con_signo_sql(QStringLiteral("x.monto"), QStringLiteral("x.nc"))) +
        QStringLiteral("SELECT t.id_lae, e.tipo_doc, e.numero, d.td_nc AS nc, "
                       "SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) AS monto ") +
        kLineasFiscales +
        QStringLiteral(" AND t.id_lae <> '' AND (d.td_pago <> 0 OR d.td_nc <> 0 OR d.td_nd <> 0)") +
        condicion_sin_anulados(QStringLiteral("e.status")) +
        QStringLiteral(" GROUP BY t.id_lae, e.tipo_doc, e.numero, d.td_nc) x GROUP BY x.id_lae");
    const QDate desde = primer_dia(anio, mes);
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(c, sql, {desde, desde.addMonths(1)});
    for (; !rs.eof(); rs.siguiente()) r[clave_clase_lae(rs.texto(QStringLiteral("id_lae")))] += rs.doble(QStringLiteral("monto"));
    return r;
}

QStringList tipos_sin_lae_vendidos(Conexion& c, int anio, int mes) {
    const QString sql = QStringLiteral("SELECT DISTINCT t.descripcion ") + kLineasFiscales +
                        QStringLiteral(" AND COALESCE(t.id_lae, '') = ''") + condicion_sin_anulados(QStringLiteral("e.status")) +
                        QStringLiteral(" ORDER BY t.descripcion");
    const QDate desde = primer_dia(anio, mes);
    QStringList r;
    Recordset rs;
    rs.abrir(c, sql, {desde, desde.addMonths(1)});
    for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("descripcion"));
    return r;
}

bool periodo_lae_guardado(Conexion& c, int mes, int anio) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT 1 FROM mes_lae WHERE mes_id = ? AND mes_anio = ? LIMIT 1"), {mes, anio});
    return !rs.eof();
}

std::vector<FilaMesLae> leer_periodo_lae(Conexion& c, int mes, int anio) {
    std::vector<FilaMesLae> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM mes_lae WHERE mes_id = ? AND mes_anio = ? ORDER BY mes_lae"), {mes, anio});
    for (; !rs.eof(); rs.siguiente()) {
        FilaMesLae f;
        f.mes_lae = rs.texto(QStringLiteral("mes_lae"));
        f.mes_ut = rs.doble(QStringLiteral("mes_ut"));
        f.mes_ali = rs.doble(QStringLiteral("mes_ali"));
        f.mes_monto = rs.doble(QStringLiteral("mes_monto"));
        f.mes_mut = rs.doble(QStringLiteral("mes_mut"));
        f.mes_reb = rs.doble(QStringLiteral("mes_reb"));
        f.mes_ret = rs.doble(QStringLiteral("mes_ret"));
        f.mes_pagar = rs.doble(QStringLiteral("mes_pagar"));
        f.mes_dif = rs.doble(QStringLiteral("mes_dif"));
        f.mes_reg = rs.fecha(QStringLiteral("mes_reg"));
        r.push_back(std::move(f));
    }
    return r;
}

void guardar_periodo_lae(Conexion& c, int mes, int anio, const std::vector<FilaMesLae>& filas, const QDate& hoy) {
    unidad_de_trabajo(c, [&] {
        for (const FilaMesLae& f : filas) {
            const QVariantList montos{redondear(f.mes_ut),  redondear(f.mes_ali), redondear(f.mes_monto), redondear(f.mes_mut),
                                      redondear(f.mes_reb), redondear(f.mes_ret), redondear(f.mes_pagar), redondear(f.mes_dif)};
            const int cambiadas = c.ejecutar(
                QStringLiteral("UPDATE mes_lae SET mes_ut = ?, mes_ali = ?, mes_monto = ?, mes_mut = ?, mes_reb = ?, mes_ret = ?, "
                               "mes_pagar = ?, mes_dif = ? WHERE mes_lae = ? AND mes_id = ? AND mes_anio = ?"),
                montos + QVariantList{f.mes_lae, mes, anio});
            if (cambiadas == 0)
                c.ejecutar(QStringLiteral("INSERT INTO mes_lae (mes_id, mes_anio, mes_lae, mes_ut, mes_ali, mes_monto, mes_mut, mes_reb, "
                                          "mes_ret, mes_pagar, mes_dif, mes_reg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{mes, anio, f.mes_lae} + montos + QVariantList{hoy});
        }
    });
}

void eliminar_periodo_lae(Conexion& c, int mes, int anio) {
    c.ejecutar(QStringLiteral("DELETE FROM mes_lae WHERE mes_id = ? AND mes_anio = ?"), {mes, anio});
}

}  // namespace morvel
