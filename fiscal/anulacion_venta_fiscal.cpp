#include "fiscal/anulacion_venta_fiscal.h"
#include "core/numeros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "fiscal/puerto_fiscal.h"
#include "inventory/inventario_documentos.h"
#include "sales/anulacion_venta.h"

namespace morvel {

namespace {

const QString kAnulado = QStringLiteral("ANULADO");

QString documento(const AnulacionVentaFiscal& a) { return a.tipo + QLatin1Char(' ') + QString::number(a.numero); }

// The void on the fiscal printer; true when it succeeded (or the type does not print there).
bool anular_en_impresora(const AnulacionVentaFiscal& a)
{
    if (!tipo_doc_usa_puerto_fiscal(a.tipo))
        return true;
    Traspaso& t = traspaso();
    t.documento_tipo = a.tipo;
    t.documento_numero = QString::number(a.numero);
    if (empresa().empresa_impresora_fiscal > 3) {
        // This printer takes no annul command, and its print form would send the document again as
        // a new sale: the cashier voids the document on the printer and says so.
        return ui().pregunta(sesion().titulo_decision,
                             QStringLiteral("¿Se anuló el documento ") + documento(a) +
                                 QStringLiteral(" en la impresora fiscal?")) == Respuesta::Si;
    }
    t.fiscal_estado = 0;
    t.fiscal_accion = 1;
    t.fiscal_accion_texto = QStringLiteral("Anular");
    const bool abierto = mostrar_formulario_por_nombre(QStringLiteral("FrmImpFiscal"));
    // the annul command is for this document only
    t.fiscal_accion_texto.clear();
    return abierto && t.fiscal_estado == 1;
}

}  // namespace

QString revisar_anulacion_venta_fiscal(const AnulacionVentaFiscal& a, bool solo_lectura, bool permiso_eliminar)
{
    if (solo_lectura || !permiso_eliminar)
        return QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    const QString cierre = validar_fecha_ultimo_cierre_adm(a.fecha);
    if (!cierre.isEmpty())
        return cierre;
    if (!esta_abierto_mes_administrativo(a.fecha))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (!a.numero_valido)
        throw ErrorBD(texto_tipos_no_coinciden());
    if (total_cobrado_documento(a.tipo, a.numero) > 0)
        return QStringLiteral("El documento tiene pago(s) asociado(s) por favor eliminar(los) para poder continuar");
    QString numero = QString::number(a.numero);
    if (tiene_asiento_contable_documento(a.tipo, numero, 1, QString(), false, QDate()))
        return QStringLiteral("No se puede anular un documento ya contabilizado");
    return {};
}

void escribir_anulacion_venta_fiscal(Conexion& c, const AnulacionVentaFiscal& a, bool revertir_inventario)
{
    const QString modulo = modulo_auditoria(QStringLiteral("0"));
    const QString usuario = sesion().usuario_nombre;
    unidad_de_trabajo(c, [&] {
        if (revertir_inventario) {
            anular_movimientos_documento_venta(a.tipo, a.numero, a.cliente_tipo, a.cliente,
                                               QStringLiteral("Se anuló el documento ") + documento(a));
            registrar_auditoria(c, usuario,
                                QStringLiteral("Anuló movimiento de inventario por anulación de documento ") + documento(a), modulo);
        }
        c.ejecutar(QStringLiteral("UPDATE encventa SET status = ?, texcenta = 0, subtotal = 0, total = 0, tiva = 0 "
                                  "WHERE tipo_doc = ? AND numero = ?"),
                   {kAnulado, a.tipo, a.numero});
        c.ejecutar(QStringLiteral("UPDATE renventa SET precio = 0 WHERE tipo_doc = ? AND numero = ?"), {a.tipo, a.numero});
        c.ejecutar(QStringLiteral("UPDATE serv_diarios SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ? "
                                  "AND COALESCE(status, '') <> ?"),
                   {a.tipo, a.numero, kAnulado});
        c.ejecutar(QStringLiteral("UPDATE serv_diarios SET tipo_doc = NULL, numero = NULL WHERE tipo_doc = ? AND numero = ?"),
                   {a.tipo, a.numero});
        registrar_auditoria(c, usuario, QStringLiteral("Anuló ") + a.caption + QLatin1Char(' ') + documento(a), modulo);
        // documents converted into this one become their own source again
        struct Origen {
            QString tipo;
            QVariant numero;
        };
        QList<Origen> origenes;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo_doc, numero FROM encventa WHERE tipo_doca = ? AND numeroa = ? AND tipo_doc <> tipo_doca"),
                     {a.tipo, a.numero});
            for (; !rs.eof(); rs.siguiente())
                origenes.append({rs.texto(QStringLiteral("tipo_doc")), rs.campo(QStringLiteral("numero"))});
        }
        for (const Origen& o : origenes) {
            c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc, numeroa = numero, status = 'PENDIENTE' "
                                      "WHERE tipo_doc = ? AND numero = ?"),
                       {o.tipo, o.numero});
            c.ejecutar(QStringLiteral("UPDATE rencontrato SET status = 'EMITIDA' WHERE tipo = ? AND nro_fact = ?"), {o.tipo, o.numero});
        }
        c.ejecutar(QStringLiteral("UPDATE rencontrato SET adicional = 0, status = 'PENDIENTE', tipo = NULL, nro_fact = NULL "
                                  "WHERE tipo = ? AND nro_fact = ?"),
                   {a.tipo, a.numero});
        c.ejecutar(QStringLiteral("UPDATE enccontrato SET tipo_fac = NULL, nro_fac = NULL WHERE tipo_fac = ? AND nro_fac = ?"),
                   {a.tipo, a.numero});
    });
}

bool anular_documento_guardado(const AnulacionVentaFiscal& a, bool solo_lectura, bool permiso_eliminar)
{
    try {
        const QString motivo = revisar_anulacion_venta_fiscal(a, solo_lectura, permiso_eliminar);
        if (!motivo.isEmpty()) {
            mostrar_advertencia(motivo);
            return false;
        }
        const QString titulo = sesion().titulo_decision;
        if (ui().pregunta(titulo, QStringLiteral("¿Confirma que desea anular el documento") + QLatin1Char('\r') + documento(a) +
                                      QStringLiteral(" ?")) != Respuesta::Si)
            return false;
        bool revertir = false;
        if (documento_ya_inventariado(a.tipo, QString::number(a.numero), a.cliente_tipo + QLatin1Char(' ') + a.cliente, true))
            revertir = ui().pregunta(titulo, QStringLiteral("El documento ya tiene movimiento en inventario") + QLatin1Char('\n') +
                                                 QStringLiteral("¿Desea Revertir ese movimiento?")) == Respuesta::Si &&
                       tipo_doc_mueve_inventario(a.tipo);
        if (!anular_en_impresora(a))
            return false;
        escribir_anulacion_venta_fiscal(conexion(), a, revertir);
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

}  // namespace morvel
