#include "reports/cxc_cxp/frm_edo_cta_cte.h"

#include "core/entorno.h"
#include "core/negocio/terceros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_edo_cta(ModoEstadoCuenta modo) {
    VarianteReporte v;
    switch (modo) {
    case ModoEstadoCuenta::Cliente:
        v.nombre = QStringLiteral("FrmEdoCtaCte");
        v.titulo = QStringLiteral("Estado de Cuenta");
        break;
    case ModoEstadoCuenta::CuentasPorCobrar:
        v.nombre = QStringLiteral("FrmRCEC");
        v.titulo = QStringLiteral("Estado de Cuenta Clientes");
        break;
    case ModoEstadoCuenta::Proveedor:
        v.nombre = QStringLiteral("FrmEdoCtaProv");
        v.titulo = QStringLiteral("Estado de Cuenta Proveedores");
        break;
    }
    const bool proveedor = modo == ModoEstadoCuenta::Proveedor;
    v.modulo = proveedor ? QStringLiteral("Compras") : QStringLiteral("Ventas");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_cliente = !proveedor;
    v.caja_proveedor = proveedor;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{500, 100, 100, 500};
    return v;
}

}  // namespace

FrmEdoCtaCte::FrmEdoCtaCte(ModoEstadoCuenta modo, QWidget* padre)
    : MarcoReporte(variante_edo_cta(modo), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre), modo_(modo) {
    terminar_carga();
    if (modo == ModoEstadoCuenta::CuentasPorCobrar) {
        // the client of the receivables window
        const Traspaso& t = traspaso();
        txtTipo->setText(t.documento_tipo_pago);
        txtCodigo->setText(t.documento_cliente);
        try {
            lblNombre->setText(razon_social_cliente(t.documento_tipo_pago, t.documento_cliente));
        } catch (const ErrorBD&) {
        }
        if (!t.documento_tipo_pago.trimmed().isEmpty() && !t.documento_cliente.trimmed().isEmpty()) construir();
    }
}

void FrmEdoCtaCte::llenar(Hoja& h) {
    OpcionesEstadoCuenta o;
    const bool proveedor = modo_ == ModoEstadoCuenta::Proveedor;
    o.tipo = proveedor ? QString() : txtTipo->text().trimmed();
    o.codigo = txtCodigo->text().trimmed();
    // The heading names the party of the codes in the boxes, read now: the label may still show
    // a party looked up before the code was changed.
    QString nombre;
    if ((proveedor || !o.tipo.isEmpty()) && !o.codigo.isEmpty())
        nombre = proveedor ? buscar_razon_social_proveedor(o.codigo) : razon_social_cliente(o.tipo, o.codigo);
    if (nombre.isEmpty()) {
        mostrar_advertencia(proveedor ? QStringLiteral("Debe especificar un proveedor") : QStringLiteral("Debe especificar un cliente"));
        return;
    }
    lblNombre->setText(nombre);
    if (const std::optional<QDate> d = desde()) o.desde = *d;
    o.hasta = hasta().value_or(hoy());
    estado_ = proveedor ? estado_cuenta_proveedor(conexion(), o) : estado_cuenta_cliente(conexion(), o);
    escribir_estado_cuenta(h, estado_, o, nombre);
}

}  // namespace morvel
