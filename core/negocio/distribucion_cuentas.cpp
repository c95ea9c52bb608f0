#include "core/negocio/distribucion_cuentas.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <vector>

namespace morvel {

namespace {

const QString kDistribucion = QStringLiteral(
    "SELECT a.tipo_doc, a.numero, a.codprov, a.cta_cble, a.id_cc, a.porc, p.descripcion FROM art_cc a "
    "INNER JOIN plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art = ?");

bool tiene_distribucion(const QString& tipo_doc, const QString& numero, const QString& codprov, const QString& articulo)
{
    Recordset rs;
    rs.abrir(kDistribucion + QStringLiteral(" AND a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
             {articulo, tipo_doc, numero, codprov});
    return !rs.eof();
}

struct Cuota {
    QVariant cuenta, centro, porcentaje;
};

}  // namespace

bool existe_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo)
{
    try {
        return tiene_distribucion(tipo_doc, numero, codprov, articulo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
        return false;
    }
}

void copiar_distribucion_cuenta_articulo(const QString& tipo_doc, const QString& numero, const QString& codprov,
                                         const QString& articulo)
{
    Conexion& c = conexion();
    // One unit of work: inside the caller's save it is part of it, so a failed copy fails the
    // save, which reports it and leaves nothing.
    unidad_de_trabajo(c, [&] {
        if (tiene_distribucion(tipo_doc, numero, codprov, articulo))
            return;
        std::vector<Cuota> cuotas;
        {
            Recordset rs;
            rs.abrir(kDistribucion + QStringLiteral(" ORDER BY a.fecha DESC, a.tipo_doc, a.numero, a.codprov"), {articulo});
            QString primero;
            for (bool inicio = true; !rs.eof(); rs.siguiente(), inicio = false) {
                const QString n = rs.texto(QStringLiteral("numero"));
                if (!inicio && n != primero)
                    break;
                primero = n;
                cuotas.push_back({rs.campo(QStringLiteral("cta_cble")), rs.campo(QStringLiteral("id_cc")),
                                  rs.campo(QStringLiteral("porc"))});
            }
        }
        for (const Cuota& q : cuotas)
            c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {tipo_doc, numero, codprov, articulo, q.cuenta, q.centro, q.porcentaje, hoy()});
    });
}

bool alguno_con_distribucion_cuenta(const QStringList& articulos)
{
    constexpr int kPorSentencia = 500;
    for (qsizetype i = 0; i < articulos.size(); i += kPorSentencia) {
        const QStringList parte = articulos.mid(i, kPorSentencia);
        QVariantList v;
        for (const QString& a : parte)
            v << a;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 1 FROM art_cc a INNER JOIN plan_cuentas p ON p.codigo = a.cta_cble WHERE a.cod_art IN (%1)")
                     .arg(QStringList(parte.size(), QStringLiteral("?")).join(u',')),
                 v);
        if (!rs.eof())
            return true;
    }
    return false;
}

}  // namespace morvel
