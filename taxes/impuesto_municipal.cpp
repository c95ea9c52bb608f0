#include "taxes/impuesto_municipal.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/numeros_control.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {
const QString kContabilizado = QStringLiteral("impuesto contabilizado no puede ser modificado");
}  // namespace

double LineaImpuestoMunicipal::total() const { return redondear(imp_base * imp_porc / 100 - imp_stndo, 2); }

std::vector<LineaImpuestoMunicipal> cargar_impuestos_documento(const DocumentoImpuestoMunicipal& doc) {
    std::vector<LineaImpuestoMunicipal> r;
    Recordset rs;
    const QString sql = QStringLiteral("SELECT r.ret_descripcion, m.* FROM imp_mun m INNER JOIN ret_islr r ON m.imp_ret = r.ret_id "
                                       "WHERE m.imp_td = ? AND ");
    if (doc.venta)
        rs.abrir(sql + QStringLiteral("m.imp_nro = ? ORDER BY m.imp_id"), {doc.tipo, a_entero(doc.numero)});
    else
        rs.abrir(sql + QStringLiteral("m.imp_nro_fc = ? AND m.imp_codprov = ? ORDER BY m.imp_id"),
                 {doc.tipo, doc.numero, doc.proveedor});
    for (; !rs.eof(); rs.siguiente()) {
        LineaImpuestoMunicipal l;
        l.imp_id = rs.entero(QStringLiteral("imp_id"));
        l.imp_ret = rs.entero(QStringLiteral("imp_ret"));
        l.descripcion = rs.texto(QStringLiteral("ret_descripcion"));
        l.imp_base = rs.doble(QStringLiteral("imp_base"));
        l.imp_porc = rs.doble(QStringLiteral("imp_porc"));
        l.imp_stndo = rs.doble(QStringLiteral("imp_stndo"));
        l.imp_nro_comp = rs.texto(QStringLiteral("imp_nro_comp"));
        l.nro_asi = rs.texto(QStringLiteral("nro_asi"));
        l.imp_fecha = rs.fecha(QStringLiteral("imp_fecha"));
        l.imp_lae = rs.entero(QStringLiteral("imp_lae")) != 0;
        r.push_back(l);
    }
    return r;
}

QString validar_impuesto_municipal(const LineaImpuestoMunicipal& linea, double total) {
    if (total == 0) return QStringLiteral("Total del impuesto es INVALIDO");
    if (linea.imp_base == 0) return QStringLiteral("SubTotal del impuesto es INVALIDO");
    if (linea.imp_porc == 0) return QStringLiteral("Porcentaje del impuesto es INVALIDO");
    if (linea.imp_ret <= 0) return QStringLiteral("Debe seleccionar un impuesto");
    if (!linea.nro_asi.trimmed().isEmpty()) return kContabilizado;
    return {};
}

void guardar_impuesto_municipal(const DocumentoImpuestoMunicipal& doc, LineaImpuestoMunicipal& linea) {
    Conexion& c = conexion();
    const QVariant fecha = linea.imp_fecha.isValid() ? QVariant(linea.imp_fecha) : QVariant(hoy());
    const int lae = linea.imp_lae ? -1 : 0;
    if (linea.imp_id != 0) {
        c.ejecutar(QStringLiteral("UPDATE imp_mun SET imp_ret = ?, imp_porc = ?, imp_stndo = ?, imp_nro_comp = ?, imp_fecha = ?, "
                                  "imp_base = ?, imp_lae = ? WHERE imp_id = ?"),
                   {linea.imp_ret, linea.imp_porc, linea.imp_stndo, linea.imp_nro_comp, fecha, linea.imp_base, lae, linea.imp_id});
        return;
    }
    if (doc.venta) {
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_ret, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, "
                                  "imp_base, imp_lae) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {doc.tipo, a_entero(doc.numero), linea.imp_ret, linea.imp_porc, linea.imp_stndo, linea.imp_nro_comp, fecha,
                    linea.imp_base, lae});
        linea.imp_id = int(c.ultimo_id());
        return;
    }
    // The voucher numbers have no key of their own: the counters row queues two workstations
    // that number a line at once, until the first one's row is committed.
    unidad_de_trabajo(c, [&] {
        bloquear_serie_movimientos();
        linea.imp_nro_comp = siguiente_nro_comprobante_retencion(2);
        c.ejecutar(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_ret, imp_porc, imp_stndo, imp_nro_comp, "
                                  "imp_fecha, imp_base, imp_lae) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {doc.tipo, doc.numero, doc.proveedor, linea.imp_ret, linea.imp_porc, linea.imp_stndo, linea.imp_nro_comp, fecha,
                    linea.imp_base, lae});
        linea.imp_id = int(c.ultimo_id());
    });
}

void eliminar_impuesto_municipal(int imp_id) {
    conexion().ejecutar(QStringLiteral("DELETE FROM imp_mun WHERE imp_id = ?"), {imp_id});
}

}  // namespace morvel
