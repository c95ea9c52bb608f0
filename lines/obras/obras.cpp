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
        // The number in hand is rewritten when a work has it; otherwise the work is created under
        // it (also one deleted on another station), or under the next number when it is 0.
        if (obra.id > 0) {
            const int filas = c.ejecutar(QStringLiteral("UPDATE obras SET obr_des = ?, obr_obs = ?, obr_fi = ?, obr_ff = ?, obr_mon = ?, "
                                                        "obr_cc = ? WHERE obr_id = ?"),
                                         valores + QVariantList{obra.id});
            if (filas == 0)
                c.ejecutar(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs, obr_fi, obr_ff, obr_mon, obr_cc) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{obra.id} + valores);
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

void eliminar_obra(int id)
{
    // The documents, lines and movements that name the work keep its number.
    conexion().ejecutar(QStringLiteral("DELETE FROM obras WHERE obr_id = ?"), {id});
}

double saldo_obra(const Obra& obra)
{
    return obra.monto - total_abonado_obra(obra.id);
}

}  // namespace morvel
