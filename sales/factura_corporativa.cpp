#include "sales/factura_corporativa.h"

#include "core/db/conexion.h"
#include "core/ui/interfaz.h"
#include "group/empresas_grupo.h"
#include "printing/formato_usuario.h"

namespace morvel {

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
