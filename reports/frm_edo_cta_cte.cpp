#include "reports/frm_edo_cta_cte.h"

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

VarianteReporte variante_edo_cta(bool de_cuentas) {
    VarianteReporte v;
    v.nombre = de_cuentas ? QStringLiteral("FrmRCEC") : QStringLiteral("FrmEdoCtaCte");
    v.titulo = de_cuentas ? QStringLiteral("Estado de Cuenta Clientes") : QStringLiteral("Estado de Cuenta");
    v.modulo = QStringLiteral("Ventas");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_cliente = true;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{500, 100, 100, 500};
    return v;
}

}  // namespace

FrmEdoCtaCte::FrmEdoCtaCte(bool de_cuentas, QWidget* padre)
    : MarcoReporte(variante_edo_cta(de_cuentas), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    terminar_carga();
    if (de_cuentas) {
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
    o.tipo = txtTipo->text().trimmed();
    o.codigo = txtCodigo->text().trimmed();
    if (o.tipo.isEmpty() || o.codigo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un cliente"));
        return;
    }
    if (const std::optional<QDate> d = desde()) o.desde = *d;
    o.hasta = hasta().value_or(hoy());
    estado_ = estado_cuenta_cliente(conexion(), o);
    escribir_estado_cuenta(h, estado_, o, lblNombre->text());
}

}  // namespace morvel
