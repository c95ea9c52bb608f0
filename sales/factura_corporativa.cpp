#include "sales/factura_corporativa.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/multimonedas.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "group/empresas_grupo.h"
#include "printing/formato_usuario.h"
#include "sales/guardar_venta_interno.h"

#include <QSet>

namespace morvel {

namespace {

// The columns of a client that a company of the group copies from another (codcli aside).
const char* const kColumnasCliente[] = {
    "tipo", "codigo", "nombre", "razonsocial", "tel1", "tel2", "direccion", "email", "nro_casa", "tipo_pro", "juridico",
    "cc_cxc", "id_iva", "cod_pro", "fec_ncto", "cod_zona", "id_trab", "descuento", "cod_div", "inactivo", "licencia",
    "registro", "sel_precio", "paciente", "edad", "cod_med", "tipo_pac", "cod_pac", "cod_edo", "cod_ciu", "cla_id",
    "id_islr", "credito", "dircobro", "notas", "observacion", "prospecto"};

// Inside the target company: copies the document's client from the company `origen` when the
// target has no client with that identification, with the target's next client code. The caller
// holds the target's counters lock, so two registrations never give the same code.
void copiar_cliente_faltante(const QString& origen, const QString& tipo, const QString& codigo)
{
    Conexion& c = conexion();
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codcli FROM clientes WHERE codigo = ?"), {codigo});
    if (!rs.eof())
        return;
    rs.cerrar();
    QSet<QString> existentes;
    rs.abrir(c, QStringLiteral("SHOW COLUMNS FROM clientes"));
    for (; !rs.eof(); rs.siguiente())
        existentes.insert(rs.campo(0).toString().toLower());
    rs.cerrar();
    QStringList columnas;
    for (const char* col : kColumnasCliente)
        if (existentes.contains(QString::fromLatin1(col)))
            columnas << QString::fromLatin1(col);
    const QString codcli = siguiente_codigo_cliente();
    c.ejecutar(QStringLiteral("INSERT INTO clientes (%1, codcli) SELECT %1, ? FROM %2 WHERE tipo = ? AND codigo = ?")
                   .arg(columnas.join(QStringLiteral(", ")), tabla_empresa(origen, QStringLiteral("clientes"))),
               {codcli, tipo, codigo});
}

}  // namespace

void guardar_encabezado_venta_corporativo(const QString& base_datos, EncabezadoVenta& e)
{
    // a header the target holds already is only rewritten (without a user of this company)
    traspaso().auditoria_accion = QStringLiteral("Modificó");
    const QString origen = base_empresa_actual();
    {
        EnEmpresaGrupo en_destino(base_datos);
        if (venta_interna::reescribir_encabezado(e, false) > 0)
            return;
        // a new header: its client, when the target lacks it, from the current company
        copiar_cliente_faltante(origen, e.tipo, e.codcli);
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
