#include "sales/impresion_venta.h"

#include "core/ui/clave_supervisor.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/negocio/declaracion_iva.h"
#include "core/entorno.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "printing/formato_usuario.h"
#include "sales/documento_json.h"

namespace morvel {

namespace {

bool es_numerico(const QString& s) {
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}

void abrir(const QString& nombre, const QString& titulo) {
    if (QWidget* f = formulario(nombre))
        mostrar_formulario_modal(f);
    else
        mostrar_informacion(mensaje_no_disponible(titulo));
}

}  // namespace

bool formato_usuario_no_fiscal() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Impresion"), QStringLiteral("FormatoUsuarioNoFiscal"),
                       QStringLiteral("0"))
               .toString()
               .trimmed() == QLatin1String("1");
}

QString lineas_monto_cero(const CamposDocumentoVenta& c) {
    QString t;
    for (const auto& l : c.lineas) {
        if (l.vacia) continue;
        double cantidad = 0;
        {
            QString s = l.cantidad;
            s.remove(QLatin1Char('.'));
            cantidad = s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
        if (cantidad == 0 || l.precio == 0) t += l.descripcion + QLatin1Char('\n');
    }
    return t;
}

PrintoutVenta printout_no_fiscal(const QString& tipo) {
    if (permite_pago_tipo_doc(tipo) == 0 && !tipo_doc_mueve_inventario(tipo)) return PrintoutVenta::Rpspto;
    if (tipo == QLatin1String("PD") || tipo == QLatin1String("PE")) return PrintoutVenta::FactSp;
    if (tipo == QLatin1String("PV") || tipo == QLatin1String("RB") || empresa().empresa_medico != 0 || empresa().empresa_clinica != 0)
        return PrintoutVenta::Rpspto;
    if (!tipo.startsWith(QLatin1Char('N'))) return PrintoutVenta::Recibo;
    return PrintoutVenta::FactSp;
}

PrintoutVenta imprimir_documento_venta(const CamposDocumentoVenta& c, const DatosImpresionVenta& d) {
    const QString tipo = c.tipo_doc;
    const bool fiscal = es_tipo_doc_fiscal(tipo);
    if (d.status != QLatin1String("ANULADO") && empresa().empresa_mto_cero != 0 && fiscal) {
        const QString ceros = lineas_monto_cero(c);
        if (!ceros.trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Verificar los siguientes productos ") + QLatin1Char('\n') + ceros);
            return PrintoutVenta::Ninguna;
        }
    }
    armar_json_documento_venta(c);
    if (!es_numerico(c.numero)) return PrintoutVenta::Ninguna;
    Traspaso& t = traspaso();
    t.documento_tipo = tipo;
    t.documento_numero = c.numero.trimmed();
    contexto_menu().modo_consulta = -1;
    if (fiscal) {
        if (d.modalidad_visible && iva_variable_venta() == 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad para continuar"));
            return PrintoutVenta::Ninguna;
        }
        abrir(QStringLiteral("FrmFactSp"), QStringLiteral("Factura"));
        return PrintoutVenta::FactSp;
    }
    if (formato_usuario_no_fiscal()) {
        if (existe_formato_personalizado()) {
            configurar_impresora_documento(nullptr);
            if (t.modo_impresion != 0) return PrintoutVenta::Ninguna;
            const qlonglong n = t.documento_numero.toLongLong();
            imprimir_documentos_rango(tipo, n, n, 0);
            return PrintoutVenta::FormatoUsuario;
        }
        abrir(QStringLiteral("FrmFactSp"), QStringLiteral("Factura"));
        return PrintoutVenta::FactSp;
    }
    const PrintoutVenta p = printout_no_fiscal(tipo);
    switch (p) {
    case PrintoutVenta::Rpspto: abrir(QStringLiteral("FrmRpspto"), QStringLiteral("Presupuesto")); break;
    case PrintoutVenta::FactSp: abrir(QStringLiteral("FrmFactSp"), QStringLiteral("Factura")); break;
    case PrintoutVenta::Recibo: abrir(QStringLiteral("FrmRecibo"), QStringLiteral("Recibo")); break;
    default: break;
    }
    return p;
}

}  // namespace morvel
