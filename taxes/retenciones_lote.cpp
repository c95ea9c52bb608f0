#include "taxes/retenciones_lote.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"

namespace morvel {

std::vector<DocumentoRetencionLote> documentos_retencion_lote(Conexion& c,
                                                              const std::vector<std::pair<QString, QString>>& seleccion) {
    std::vector<DocumentoRetencionLote> filas;
    for (const auto& [tipo, datos] : seleccion) {
        const QString numero = datos.section(QLatin1Char(';'), 0, 0).trimmed();
        if (tipo.isEmpty() && numero.isEmpty()) continue;  // the closing entry
        bool ok = false;
        const qlonglong n = numero.toLongLong(&ok);
        if (!ok) continue;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT subtotal, tiva, total FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, n});
        if (rs.eof()) continue;
        DocumentoRetencionLote d;
        d.tipo = tipo;
        d.numero = numero;
        d.subtotal = rs.doble(QStringLiteral("subtotal"));
        d.tiva = rs.doble(QStringLiteral("tiva"));
        d.total = rs.doble(QStringLiteral("total"));
        filas.push_back(d);
    }
    return filas;
}

void registrar_retencion_lote(Conexion& c, bool islr, int concepto, double porcentaje, const QDate& fecha,
                              const QString& comprobante, const std::vector<DocumentoRetencionLote>& documentos) {
    unidad_de_trabajo(c, [&] {
        for (const DocumentoRetencionLote& d : documentos) {
            if (islr)
                c.ejecutar(QStringLiteral("UPDATE encventa SET ret_islr = ?, porc_ret_islr = ?, total_islr = ?, fecha_islr = ?, "
                                          "nro_comp_islr = ? WHERE tipo_doc = ? AND numero = ?"),
                           {concepto, porcentaje, d.retenido, fecha, comprobante, d.tipo, d.numero.toLongLong()});
            else
                c.ejecutar(QStringLiteral("UPDATE encventa SET ret_iva = ?, porc_ret_iva = ?, fecha_iva = ?, nro_comp_iva = ? "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {concepto, porcentaje, fecha, comprobante, d.tipo, d.numero.toLongLong()});
        }
    });
}

}  // namespace morvel
