// The sales form's customer, patient and doctor lookups, the filling of the customer's data and
// the hand-over to the direct payment and corporate invoice forms.
#include "sales/frm_ventas.h"

#include "core/contexto_menu.h"
#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/cobros.h"
#include "core/negocio/precios.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "masters/busqueda_catalogo.h"
#include "masters/clientes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <optional>

namespace morvel {


void FrmVentas::buscar_cliente()
{
    const QString codigo = txtcodcli->text().trimmed();
    if (codigo.isEmpty())
        return;
    // A failing step is passed over: the client found so far stays, the fields keep what they had.
    try {
        // The client of that code whose type letter the box shows (a client chosen in the search
        // keeps the type it was chosen with); else the first client of that code, which gives its
        // type letter.
        const QString tipo = txtTipo->text().trimmed();
        std::optional<QVariantMap> c;
        if (!tipo.isEmpty())
            c = leer_cliente(tipo, codigo, QString());
        if (!c) {
            Recordset rs;
            rs.abrir(primera_fila(QStringLiteral("tipo FROM clientes WHERE codigo = ?")), {codigo});
            if (!rs.eof())
                c = leer_cliente(rs.texto(QStringLiteral("tipo")), codigo, QString());
        }
        if (!c)
            return;
        llenar_cliente(*c);
    } catch (const ErrorBD&) {
        return;
    }
    txtComentarios->setFocus();
}

QString FrmVentas::elegir_cliente(int tecla, int catalogo, const QString& texto, bool& unico)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    unico = false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // The one client the text names (by code, name or part of them), else the search.
        if (!texto.isEmpty()) {
            const QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), texto, 0, 0);
            if (!codigo.isEmpty()) {
                unico = true;
                return codigo;
            }
        }
        return buscar_en_catalogo(catalogo, texto);
    }
    if (tecla == Qt::Key_F4) {
        buscar_en_catalogo(catalogo, texto);
    } else {
        contexto_menu().refrescar_al_volver = false;
        if (!mostrar_formulario_por_nombre(QStringLiteral("FrmCli")))
            return QString();
    }
    if (t.busqueda_valor2.isEmpty() || t.busqueda_codigo.isEmpty())
        return QString();
    return t.busqueda_codigo;
}

void FrmVentas::tecla_cliente(int tecla)
{
    const QString texto = txtcodcli->text().trimmed();
    try {
        bool unico = false;
        const QString codigo = elegir_cliente(tecla, 2, texto, unico);
        if (codigo.isEmpty())
            return;
        if (unico) {
            // The type letter of the one client the text named (its code may be shared by
            // clients of other types).
            QVariantList v{codigo};
            const QString contiene = condicion_like(
                {QStringLiteral("codigo"), QStringLiteral("razonsocial"), QStringLiteral("codcli")}, patron_contiene(texto), v);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo FROM clientes WHERE codigo = ? AND inactivo = 0 AND ") + contiene, v, true);
            txtTipo->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("tipo")));
        } else {
            txtTipo->setText(traspaso().busqueda_valor2);
        }
        txtcodcli->setText(codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    buscar_cliente();
    txtComentarios->setFocus();
}

void FrmVentas::tecla_paciente(int tecla)
{
    const QString texto = txtPac->text().trimmed();
    try {
        bool unico = false;
        const QString codigo = elegir_cliente(tecla, 24, texto, unico);
        if (codigo.isEmpty())
            return;
        txtPac->setText(codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    buscar_paciente();
    cmbVendedor->setFocus();
}

void FrmVentas::buscar_paciente()
{
    const QString texto = txtPac->text().trimmed();
    if (texto.isEmpty())
        return;
    // (a failing step is passed over: the box keeps what it had)
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, cod_med FROM clientes WHERE codigo = ?"), {texto}, true);
        if (rs.eof())
            return;
        txtPac->setText(rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")));
        txtdesPac->setText(rs.texto(QStringLiteral("razonsocial")));
        const QVariant medico = rs.campo(QStringLiteral("cod_med"));
        if (!medico.isNull()) {
            txtMedId->setText(a_texto(medico));
            txtMedDes->setText(buscar_descripcion_por_id(a_entero(medico), QStringLiteral("medico")));
        }
    } catch (const ErrorBD&) {
    }
}

void FrmVentas::tecla_medico()
{
    try {
        const QString codigo = buscar_en_catalogo(23, txtMedId->text().trimmed());
        if (codigo.isEmpty())
            return;
        txtMedId->setText(codigo);
        txtMedDes->setText(buscar_descripcion_por_id(a_entero(codigo), QStringLiteral("medico")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmVentas::pago_directo()
{
    Traspaso& t = traspaso();
    t.documento_total = 0;
    t.documento_tipo = cmbtipodoc->currentText();
    t.documento_numero = txtNrofact->text();
    if (!es_numerico(txtNrofact->text()))
        return;
    t.documento_total = numero_caja(txtTotal);
    t.documento_tipo_pago = txtTipo->text();
    t.documento_cliente = txtcodcli->text();
    t.documento_cliente_nombre = txtNomcli->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmAbonarCajaV2"));
}

void FrmVentas::ver_factura_corporativa()
{
    traspaso().documento_tipo = cmbtipodoc->currentText();
    traspaso().documento_numero = txtNrofact->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmFacturaCorporativo"));
}

void FrmVentas::llenar_cliente(const QVariantMap& c)
{
    auto v = [&](const char* k) { return c.value(QString::fromLatin1(k)); };
    descuento_cliente_ = a_doble(v("descuento"));
    txtTipo->setText(a_texto(v("tipo")));
    txtcodcli->setText(a_texto(v("codigo")));
    txtNomcli->setText(a_texto(v("razonsocial")));
    txtDir->setText(a_texto(v("direccion")));
    txtInformacion->setText(a_texto(v("observacion")));
    info_adicional.direnvio = a_texto(v("dircobro"));
    const int credito = a_entero(v("credito"));
    if (credito > 0) {
        DTPVence->setDate(DTPFecha->date().addDays(credito));
        chkVence->setChecked(true);
    }
    if (!v("tipo_pro").isNull() && !modo_cajas_) {
        const int p = a_entero(v("tipo_pro"));
        if (p >= 0 && p < cmbInicial->count())
            cmbInicial->setCurrentIndex(p);
    }
    if (es_tipo_doc_fiscal(cmbtipodoc->currentText()) && !v("id_iva").isNull()) {
        const int k = cmbIVAID->findText(a_texto(v("id_iva")));
        if (k >= 0)
            cmbIVA->setCurrentIndex(k);
    }
    if (modo_cajas_) {
        cmbInicial->setCurrentIndex(a_entero(v("sel_precio")) - 1);
        cmbInicial->setEnabled(false);
    } else {
        cmbInicial->setEnabled(true);
    }
    if (!v("id_trab").isNull() && (cmbVendedor->currentIndex() < 0 || es_nuevo())) {
        const int k = cmbVendedor->findData(a_entero(v("id_trab")));
        if (k >= 0)
            cmbVendedor->setCurrentIndex(k);
    }
    cambiar_retencion(0);
    recalcular_totales_venta();
}

}  // namespace morvel
