#include "taxes/islr_varios.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/numeros_control.h"

namespace morvel {

std::vector<DocumentoIslrMes> documentos_islr_mes(Conexion& c, const QString& proveedor, int mes, int anio,
                                                  bool con_retencion) {
    std::vector<DocumentoIslrMes> filas;
    if (mes < 1 || mes > 12) return filas;
    const QDate desde(anio, mes, 1);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tipo_doc, numero, subtotal, fecha_emision, fecha_declaracion, nro_comp_islr, ret_islr, fecha_islr "
                               "FROM enccompra WHERE codprov = ? AND fecha_declaracion >= ? AND fecha_declaracion < ? "
                               "ORDER BY numero DESC"),
             {proveedor, desde, desde.addMonths(1)});
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoIslrMes d;
        d.comprobante = rs.texto(QStringLiteral("nro_comp_islr")).trimmed();
        if (!con_retencion && !d.comprobante.isEmpty()) continue;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.subtotal = rs.doble(QStringLiteral("subtotal"));
        d.emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.declaracion = rs.fecha(QStringLiteral("fecha_declaracion"));
        d.concepto = rs.entero(QStringLiteral("ret_islr"));
        d.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
        filas.push_back(d);
    }
    return filas;
}

CifrasIslr cifras_islr_varios(double base, double porcentaje, double sustraendo, double minimo, const QString& mascara) {
    CifrasIslr r;
    if (base < minimo) return r;
    r.retenido = numero_en_mascara(base * porcentaje / 100, mascara);
    r.total = r.retenido - sustraendo;
    return r;
}

QString aplicar_islr_varios_documentos(Conexion& c, const AplicacionIslr& a) {
    return unidad_de_trabajo(c, [&] {
        QString numero = a.comprobante;
        if (numero.isEmpty()) {
            numero = leer_siguiente_nro_comprobante_retencion(0);
            c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET cornroc = ?"), {numero.toLongLong()});
        }
        for (int i = 0; i < static_cast<int>(a.documentos.size()); ++i) {
            const auto& [tipo, nro] = a.documentos[i];
            if (i == 0)
                c.ejecutar(QStringLiteral("UPDATE enccompra SET ret_islr = ?, porc_ret_islr = ?, ret_stndo = ?, total_islr = ?, "
                                          "fecha_islr = ?, nro_comp_islr = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {a.concepto, a.porcentaje, a.sustraendo, a.base, a.fecha, numero, tipo, nro, a.proveedor});
            else
                c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_islr = ?, nro_comp_islr = ? "
                                          "WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {a.fecha, numero, tipo, nro, a.proveedor});
        }
        return numero;
    });
}

}  // namespace morvel
