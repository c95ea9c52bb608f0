#include "taxes/retenciones.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

}  // namespace

QString tabla_conceptos_retencion(bool islr) { return islr ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva"); }

std::vector<ConceptoRetencion> leer_conceptos_retencion(Conexion& c, bool islr) {
    std::vector<ConceptoRetencion> filas;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ret_id, ret_descripcion, ret_porc, ret_cc_vta, ret_cc_cpra, ret_cod_fiscal, ret_min_monto, "
                               "ret_stndo FROM %1 ORDER BY ret_id")
                    .arg(tabla_conceptos_retencion(islr)));
    for (; !rs.eof(); rs.siguiente()) {
        ConceptoRetencion r;
        r.id = rs.entero(QStringLiteral("ret_id"));
        r.descripcion = rs.texto(QStringLiteral("ret_descripcion"));
        const auto numero = [&rs](const QString& columna) -> std::optional<double> {
            if (rs.nulo(columna)) return std::nullopt;
            return rs.doble(columna);
        };
        r.porcentaje = numero(QStringLiteral("ret_porc"));
        r.cuenta_venta = rs.texto(QStringLiteral("ret_cc_vta"));
        r.cuenta_compra = rs.texto(QStringLiteral("ret_cc_cpra"));
        r.codigo_fiscal = rs.texto(QStringLiteral("ret_cod_fiscal"));
        r.monto_minimo = numero(QStringLiteral("ret_min_monto"));
        r.sustraendo = numero(QStringLiteral("ret_stndo"));
        filas.push_back(r);
    }
    return filas;
}

QString validar_concepto_retencion(const QString& descripcion, const QString& porcentaje, const QString& monto) {
    double v = 0;
    if (descripcion.isEmpty()) return QStringLiteral("Debe colocar un concepto de retención");
    if (porcentaje.isEmpty()) return QStringLiteral("Debe colocar un %(0-100) de retención");
    if (!leer_numero_regional(porcentaje, v)) return QStringLiteral("Debe colocar % entre (0-100)");
    if (monto.isEmpty()) return QStringLiteral("Debe colocar un monto de retención");
    if (!leer_numero_regional(monto, v)) return QStringLiteral("Debe colocar solo valores númericos en el monto de retención ");
    return {};
}

int guardar_concepto_retencion(Conexion& c, bool islr, const ConceptoRetencion& r, const QString& titulo) {
    const QString tabla = tabla_conceptos_retencion(islr);
    const QVariantList valores{r.descripcion,   r.porcentaje.value_or(0),   r.cuenta_venta,         r.cuenta_compra,
                               r.codigo_fiscal, r.monto_minimo.value_or(0), r.sustraendo.value_or(0)};
    return unidad_de_trabajo(c, [&] {
        int id = r.id;
        if (id == 0) {
            c.ejecutar(QStringLiteral("INSERT INTO %1 (ret_descripcion, ret_porc, ret_cc_vta, ret_cc_cpra, ret_cod_fiscal, "
                                      "ret_min_monto, ret_stndo) VALUES (?, ?, ?, ?, ?, ?, ?)")
                           .arg(tabla),
                       valores);
            id = static_cast<int>(c.ultimo_id());
        } else {
            QVariantList v = valores;
            v << id;
            c.ejecutar(QStringLiteral("UPDATE %1 SET ret_descripcion = ?, ret_porc = ?, ret_cc_vta = ?, ret_cc_cpra = ?, "
                                      "ret_cod_fiscal = ?, ret_min_monto = ?, ret_stndo = ? WHERE ret_id = ?")
                           .arg(tabla),
                       v);
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            (r.id == 0 ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + titulo + QLatin1Char(' ') +
                                r.descripcion,
                            QStringLiteral("Movimientos"));
        return id;
    });
}

std::vector<RetencionAnulada> leer_retenciones_anuladas(Conexion& c, bool islr) {
    std::vector<RetencionAnulada> filas;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ra_id, ra_fecha, ra_numero, ra_motivo, ra_tipo FROM ret_anuladas WHERE ra_tipo = ? "
                               "ORDER BY ra_id"),
             {islr ? sesion().dialecto_verdadero : 0});
    for (; !rs.eof(); rs.siguiente()) {
        RetencionAnulada r;
        r.id = rs.entero(QStringLiteral("ra_id"));
        r.fecha = rs.fecha(QStringLiteral("ra_fecha"));
        r.numero = rs.texto(QStringLiteral("ra_numero"));
        r.motivo = rs.texto(QStringLiteral("ra_motivo"));
        r.islr = islr;
        filas.push_back(r);
    }
    return filas;
}

int guardar_retencion_anulada(Conexion& c, const RetencionAnulada& r, const QString& titulo) {
    return unidad_de_trabajo(c, [&] {
        int id = r.id;
        if (id == 0) {
            c.ejecutar(QStringLiteral("INSERT INTO ret_anuladas (ra_fecha, ra_numero, ra_motivo, ra_tipo) VALUES (?, ?, ?, ?)"),
                       {r.fecha, r.numero, r.motivo, r.islr ? sesion().dialecto_verdadero : 0});
            id = static_cast<int>(c.ultimo_id());
        } else {
            c.ejecutar(QStringLiteral("UPDATE ret_anuladas SET ra_fecha = ?, ra_motivo = ?, ra_numero = ? WHERE ra_id = ?"),
                       {r.fecha, r.motivo, r.numero, id});
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            (r.id == 0 ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + titulo + QLatin1Char(' ') +
                                r.numero,
                            QString());
        return id;
    });
}

bool eliminar_retencion_anulada(Conexion& c, int id) {
    return c.ejecutar(QStringLiteral("DELETE FROM ret_anuladas WHERE ra_id = ?"), {id}) > 0;
}

int actualizar_fecha_declaracion(Conexion& c, const QString& tipo, const QString& numero, const QDate& fecha) {
    bool es_numero = false;
    const qlonglong n = numero.trimmed().toLongLong(&es_numero);
    const QString nro = es_numero ? numero : QStringLiteral("0");
    return unidad_de_trabajo(c, [&] {
        const int filas = c.ejecutar(QStringLiteral("UPDATE encventa SET fecha_dec_iva = ? WHERE tipo_doc = ? AND numero = ?"),
                                     {fecha, tipo, es_numero ? n : 0});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Actualizó la fecha de declaración de la retención de IVA ") + fecha.toString(kFormatoFecha) +
                                QStringLiteral(" Factura ") + tipo + QLatin1Char(' ') + nro,
                            QString());
        return filas;
    });
}

}  // namespace morvel
