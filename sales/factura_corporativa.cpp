#include "sales/factura_corporativa.h"

#include "core/db/conexion.h"
#include "core/negocio/multimonedas.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "group/empresas_grupo.h"
#include "printing/formato_usuario.h"
#include "sales/guardar_venta_interno.h"

namespace morvel {

void guardar_encabezado_venta_corporativo(const QString& base_datos, EncabezadoVenta& e)
{
    // a header the target holds already is only rewritten (without a user of this company)
    traspaso().auditoria_accion = QStringLiteral("Modificó");
    {
        EnEmpresaGrupo en_destino(base_datos);
        if (venta_interna::reescribir_encabezado(e, false) > 0)
            return;
    }
    // the type as this company knows it (no row: neither a note nor a production order, the
    // company's own mask)
    const HechosTipoVenta actual = hechos_tipo_venta(e.tipo_doc);
    {
        EnEmpresaGrupo en_destino(base_datos);
        const HechosTipoVenta destino = hechos_tipo_venta(e.tipo_doc);
        HechosTipoVenta registro = destino;
        registro.nota_cd = actual.nota_cd;
        registro.mascara = actual.mascara;
        venta_interna::insertar_encabezado(e, registro);
        if (actual.orden_produccion)
            venta_interna::aprobar_orden_produccion(e);
        venta_interna::marcar_nro_control(e, destino);
    }
    registrar_multimonedas_documento(QStringLiteral("Ventas"), e.tipo_doc, QString(), QString(), e.numero, 0, e.fecha_emision);
    traspaso().auditoria_accion = QStringLiteral("Registró");
}

void imprimir_venta_corporativa(QPainter& p, QPagedPaintDevice& dispositivo, const QString& base, const QString& tipo_doc,
                                qlonglong desde, qlonglong hasta)
{
    try {
        EnEmpresaGrupo en_empresa(base);
        imprimir_documentos_rango(p, dispositivo, tipo_doc, desde, hasta, ReglasFormato::Grupo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void imprimir_venta_corporativa(const QString& base, const QString& tipo_doc, qlonglong desde, qlonglong hasta)
{
    try {
        EnEmpresaGrupo en_empresa(base);
        imprimir_documentos_rango(tipo_doc, desde, hasta, 0, ReglasFormato::Grupo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
