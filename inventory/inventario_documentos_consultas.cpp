#include "inventory/inventario_documentos.h"
#include "inventory/inventario_documentos_internos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/existencias.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"

#include <QHash>
#include <QStringList>

namespace morvel {

using namespace inventario_documentos_internos;

QString fecha_ultima_factura_presupuesto(const QString& tipo, const QVariant& numero) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MAX(fecha_emision) FROM encventa WHERE td_pre = ? AND nro_pre = ? AND tipo_doc <> tipo_doca"),
                 {tipo, a_entero_largo(numero)});
        if (rs.eof() || rs.campo(0).isNull()) return QStringLiteral("N/A");
        return a_fecha(rs.campo(0)).toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QStringLiteral("N/A");
    }
}

double cantidad_procesada_pedido(const QString& codigo, bool es_venta) {
    const Traspaso& t = traspaso();
    Recordset rs;
    if (es_venta) {
        const qlonglong nro = a_entero_largo(t.documento_numero.trimmed());
        rs.abrir(QStringLiteral("SELECT SUM(ABS(r.cantidad)) FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc "
                                "AND e.numero = r.numero INNER JOIN tipo_doc td ON td.td_tipo = e.tipo_doc WHERE r.codart = ? "
                                "AND ((e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca) OR (e.td_pre = ? "
                                "AND e.nro_pre = ?)) AND e.status <> 'ANULADO' AND e.status <> 'PROCESADO' AND e.dnc <> 0 "
                                "AND e.td_pre <> ''"),
                 {codigo, t.documento_tipo, nro, t.documento_tipo, nro});
    } else {
        rs.abrir(QStringLiteral("SELECT SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc "
                                "AND e.numero = r.numero AND e.codprov = r.codprov WHERE r.codart = ? AND e.td_oc = ? "
                                "AND e.numero_oc = ? AND e.codprov = ?"),
                 {codigo, t.documento_tipo, t.documento_numero, t.documento_proveedor});
    }
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

QString consulta_documentos_enlazados_venta(QVariantList& valores) {
    const Traspaso& t = traspaso();
    const qlonglong nro = a_entero_largo(t.documento_numero.trimmed());
    valores << t.documento_tipo << nro << t.documento_tipo << nro;
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM encventa e WHERE e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca) "
                          "OR EXISTS (SELECT 1 FROM encventa e WHERE e.td_pre = ? AND e.nro_pre = ?) THEN 1 ELSE 0 END");
}

QHash<qlonglong, double> cantidades_procesadas_renglones_enlazados(const QString& tipo, const QVariant& numero) {
    const Traspaso& t = traspaso();
    const qlonglong nro = a_entero_largo(t.documento_numero.trimmed());
    QHash<qlonglong, double> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.id_renglon, SUM(ABS(r.cantidad)) AS procesada FROM renventa o INNER JOIN renventa r "
                            "ON r.codart = o.codart INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "INNER JOIN tipo_doc td ON td.td_tipo = e.tipo_doc WHERE o.tipo_doc = ? AND o.numero = ? "
                            "AND ((e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca) OR (e.td_pre = ? "
                            "AND e.nro_pre = ?)) AND e.status <> 'ANULADO' AND e.status <> 'PROCESADO' AND e.dnc <> 0 "
                            "AND e.td_pre <> '' GROUP BY o.id_renglon"),
             {tipo, numero, t.documento_tipo, nro, t.documento_tipo, nro});
    for (; !rs.eof(); rs.siguiente()) r.insert(rs.entero_largo(QStringLiteral("id_renglon")), rs.doble(QStringLiteral("procesada")));
    return r;
}

QHash<qlonglong, double> cantidades_procesadas_renglones(bool es_venta, const QString& tipo, const QVariant& numero, const QString& proveedor) {
    const Traspaso& t = traspaso();
    // each line of the document joined to the lines of the same article of the documents made
    // from the one handed over: the figure cantidad_procesada_pedido gives for the line's article
    QHash<qlonglong, double> r;
    Recordset rs;
    if (es_venta) {
        // The join reaches the linked documents through every line of each article: when no
        // document is linked to the one handed over (a document not converted yet), two index
        // probes tell it and nothing is summed.
        QVariantList v;
        rs.abrir(QStringLiteral("SELECT ") + consulta_documentos_enlazados_venta(v), v);
        const bool enlazados = !rs.eof() && a_entero(rs.campo(0)) != 0;
        rs.cerrar();
        return enlazados ? cantidades_procesadas_renglones_enlazados(tipo, numero) : r;
    }
    rs.abrir(QStringLiteral("SELECT o.id_renglon, SUM(r.cantidad) AS procesada FROM rencompra o INNER JOIN rencompra r "
                            "ON r.codart = o.codart INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "AND e.codprov = r.codprov WHERE o.tipo_doc = ? AND o.numero = ? AND o.codprov = ? AND e.td_oc = ? "
                            "AND e.numero_oc = ? AND e.codprov = ? GROUP BY o.id_renglon"),
             {tipo, numero, proveedor, t.documento_tipo, t.documento_numero, t.documento_proveedor});
    for (; !rs.eof(); rs.siguiente()) r.insert(rs.entero_largo(QStringLiteral("id_renglon")), rs.doble(QStringLiteral("procesada")));
    return r;
}

double cantidad_despachada_solicitud(const QString& codigo, int id_solicitud) {
    QString sql = QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv WHERE mid_sol = ?");
    QVariantList v{id_solicitud};
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND mid_cod_art = ?");
        v << codigo;
    }
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

double cantidad_comprada_requisicion(const QString& codigo, int id_requisicion) {
    QString sql = QStringLiteral("SELECT SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov "
                                 "AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc WHERE e.req_id = ?");
    QVariantList v{id_requisicion};
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND r.codart = ?");
        v << codigo;
    }
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0.0 : a_doble(rs.campo(0));
}

}  // namespace morvel
