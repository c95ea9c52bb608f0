#include "lines/obras/obras.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/sesion.h"

#include <QVariant>

namespace morvel {

namespace {

QVariant fecha_o_nulo(const std::optional<QDate>& f)
{
    return f && f->isValid() ? QVariant(*f) : QVariant(QMetaType(QMetaType::QDate));
}

// The rows of other tables that name a work (0 there means none).
struct Referencia {
    const char* tabla;
    const char* columna;
};
constexpr Referencia kReferencias[] = {
    {"encventa", "cod_obra"},      {"enccompra", "cod_obra"}, {"rencompra", "id_obr"},   {"rel_gto", "id_obr"},
    {"det_mov_inv", "mid_id_obr"}, {"trab_nomina", "id_obr"}, {"enc_cxc", "id_obr"},     {"enc_cxp", "id_obr"},
    {"ren_asiento", "das_id_obr"}, {"ren_solicitud", "res_id_obr"},
};

bool obra_referida(Conexion& c, int id)
{
    for (const Referencia& r : kReferencias) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(QLatin1String(r.tabla), QLatin1String(r.columna));
        // A company whose schema lacks one of these tables or columns has no row naming the work there.
        if (!columna_disponible(QLatin1String(r.tabla), QLatin1String(r.columna)))
            continue;
        Recordset rs;
        rs.abrir(sql, {id});
        if (!rs.eof())
            return true;
    }
    return false;
}

bool obra_existe(Conexion& c, int id)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT obr_id FROM obras WHERE obr_id = ?"), {id});
    return !rs.eof();
}

}  // namespace

bool columna_disponible(const QString& tabla, const QString& columna)
{
    return conexion().intentar(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(columna, tabla));
}

std::vector<Obra> leer_obras(int centro_costo)
{
    std::vector<Obra> obras;
    Recordset rs;
    const QString sql = QStringLiteral(
        "SELECT o.obr_id, o.obr_des, o.obr_obs, o.obr_fi, o.obr_ff, o.obr_mon, o.obr_cc, c.descripcion "
        "FROM obras o LEFT JOIN centro_costo c ON c.cc_id = o.obr_cc ");
    if (centro_costo > 0)
        rs.abrir(sql + QStringLiteral("WHERE o.obr_cc = ? ORDER BY o.obr_id"), {centro_costo});
    else
        rs.abrir(sql + QStringLiteral("ORDER BY o.obr_id"));
    for (; !rs.eof(); rs.siguiente()) {
        Obra o;
        o.id = rs.entero(QStringLiteral("obr_id"));
        o.descripcion = rs.texto(QStringLiteral("obr_des"));
        o.ubicacion = rs.texto(QStringLiteral("obr_obs"));
        if (!rs.nulo(QStringLiteral("obr_fi")))
            o.inicio = rs.fecha(QStringLiteral("obr_fi"));
        if (!rs.nulo(QStringLiteral("obr_ff")))
            o.fin = rs.fecha(QStringLiteral("obr_ff"));
        o.monto = rs.doble(QStringLiteral("obr_mon"));
        o.centro_costo = rs.entero(QStringLiteral("obr_cc"));
        o.centro_descripcion = rs.texto(QStringLiteral("descripcion"));
        obras.push_back(std::move(o));
    }
    return obras;
}

ResultadoObra guardar_obra(Obra& obra)
{
    if (obra.descripcion.trimmed().isEmpty())
        return ResultadoObra::SinDescripcion;
    Conexion& c = conexion();
    const QVariant cc = obra.centro_costo > 0 ? QVariant(obra.centro_costo) : QVariant(QMetaType(QMetaType::Int));
    const QVariantList valores{obra.descripcion, texto_columna(obra.ubicacion), fecha_o_nulo(obra.inicio), fecha_o_nulo(obra.fin), obra.monto, cc};
    return unidad_de_trabajo(c, [&] {
        if (obra.id > 0) {
            if (!obra_existe(c, obra.id))
                return ResultadoObra::NoExiste;
            c.ejecutar(QStringLiteral("UPDATE obras SET obr_des = ?, obr_obs = ?, obr_fi = ?, obr_ff = ?, obr_mon = ?, obr_cc = ? "
                                      "WHERE obr_id = ?"),
                       valores + QVariantList{obra.id});
            return ResultadoObra::Guardada;
        }
        c.ejecutar(QStringLiteral("INSERT INTO obras (obr_des, obr_obs, obr_fi, obr_ff, obr_mon, obr_cc) VALUES (?, ?, ?, ?, ?, ?)"),
                   valores);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MAX(obr_id) AS id FROM obras"));
        obra.id = rs.entero(QStringLiteral("id"));
        return ResultadoObra::Guardada;
    });
}

ResultadoObra eliminar_obra(int id)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        if (!obra_existe(c, id))
            return ResultadoObra::NoExiste;
        if (obra_referida(c, id))
            return ResultadoObra::EnUso;
        c.ejecutar(QStringLiteral("DELETE FROM obras WHERE obr_id = ?"), {id});
        return ResultadoObra::Eliminada;
    });
}

double saldo_obra(const Obra& obra)
{
    return obra.monto - total_abonado_obra(obra.id);
}

}  // namespace morvel
