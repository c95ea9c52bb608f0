#include "masters/frm_cli.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clientes.h"
#include "masters/clientes_documentos.h"
#include "masters/clientes_rif.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace morvel {

namespace {

QVariant dato_elegido(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentData() : QVariant(QMetaType(QMetaType::Int));
}

QVariant dato_si_texto(const QComboBox* c)
{
    return c->currentText().isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : dato_elegido(c);
}

void elegir_dato(QComboBox* c, const QVariant& v)
{
    c->setCurrentIndex(v.isNull() ? -1 : c->findData(a_entero(v)));
}

}  // namespace

void FrmCli::cargar_vendedores()
{
    cmbVendedor->clear();
    cmbVendedor->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE Vendedor = ?"),
                 {int(sesion().dialecto_verdadero)});
        for (; !rs.eof(); rs.siguiente())
            cmbVendedor->addItem(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")),
                                 rs.entero(QStringLiteral("id_trabajador")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbVendedor->setCurrentIndex(-1);
}

void FrmCli::limpiar_cliente()
{
    alternar(true);
    for (QLineEdit* e : {txtCodCli, txtCodigo, txtNombre, txtRazon, txtObser, txtEmail, mskTel1, mskTel2, txtCodCta,
                         txtDescCta, txtMedId, txtMedDes, txtLicencia, txtRegistro})
        e->clear();
    txtDir->clear();
    txtDirCobro->clear();
    lblNota->clear();
    txtNroCasa->setText(QStringLiteral("0"));
    chkProspecto->setChecked(false);
    // A new client does not inherit the previous client's classes and flags either.
    for (QCheckBox* c : {chkJuridico, chkInactivo, chkPac})
        c->setChecked(false);
    OptP1->setChecked(true);
    for (QComboBox* c : {cmbTipop, cmbProf, cmbVendedor, cmbEdo, cmbciu, cmbzona, cmbdivision})
        c->setCurrentIndex(-1);
    cmbClas->setCurrentIndex(cmbClas->count() > 0 ? 0 : -1);
    cmbIVA->setCurrentIndex(-1);
    DTPFNacto->setDate(hoy());
    txtDescuento->setText(QStringLiteral("0,00"));
    txtCredito->setText(QStringLiteral("1"));
    txtEdad->setText(QStringLiteral("0"));
    txtDir->setEnabled(true);
}

void FrmCli::cargar_listas_vacias()
{
    cargar_direcciones(kNuevo, kNuevo);
    cargar_contactos_lista(QString(), kNuevo, kNuevo, ListAutorizados);
    fila_contacto = 0;
}

void FrmCli::cargar_direcciones(const QString& tipo, const QString& codigo)
{
    ListaDireccion->clear();
    auto* nuevo = new QTreeWidgetItem(ListaDireccion);
    nuevo->setText(0, kNuevo);
    nuevo->setText(1, QStringLiteral("0"));
    fila_direccion = 0;
    if (tipo == kNuevo)
        return;
    for (const auto& d : leer_direcciones(tipo, codigo)) {
        auto* item = new QTreeWidgetItem(ListaDireccion);
        item->setText(0, d.texto);
        item->setText(1, QString::number(d.id));
    }
}

void FrmCli::cargar_cliente(const QString& tipo, const QString& codigo, const QString& codcli)
{
    Lista->clear();
    hoja_ventas_->set_filas(0);
    std::optional<QVariantMap> fila;
    try {
        fila = leer_cliente(tipo, codigo, codcli);
    } catch (const ErrorBD&) {
    }
    if (fila) {
        const QVariantMap& m = *fila;
        const auto v = [&m](const char* c) { return m.value(QLatin1String(c)); };
        const auto lleno = [&](const char* c) { return !v(c).isNull() && !a_texto(v(c)).isEmpty(); };
        Frame1->setEnabled(true);
        limpiar_cliente();
        alternar(false);
        txtCodCli->setText(a_texto(v("codcli")));
        estado_nuevo(false);
        if (lleno("tipo") && cmbTipo->findText(a_texto(v("tipo"))) >= 0)
            cmbTipo->setCurrentIndex(cmbTipo->findText(a_texto(v("tipo"))));
        const std::pair<const char*, QLineEdit*> textos[] = {{"codigo", txtCodigo}, {"nombre", txtNombre},
                                                            {"razonsocial", txtRazon}, {"tel1", mskTel1},
                                                            {"tel2", mskTel2}, {"email", txtEmail}};
        for (const auto& [c, caja] : textos)
            if (lleno(c))
                caja->setText(a_texto(v(c)));
        if (lleno("direccion"))
            txtDir->setPlainText(a_texto(v("direccion")));
        if (a_entero(v("nro_casa")) != 0)
            txtNroCasa->setText(a_texto(v("nro_casa")));
        if (!v("tipo_pro").isNull() && a_entero(v("tipo_pro")) >= 0 && a_entero(v("tipo_pro")) < cmbTipop->count())
            cmbTipop->setCurrentIndex(a_entero(v("tipo_pro")));
        txtDirCobro->setPlainText(a_texto(v("dircobro")));
        chkJuridico->setChecked(a_entero(v("juridico")) != 0);
        chkInactivo->setChecked(a_entero(v("inactivo")) != 0);
        txtDir->setEnabled(false);
        DTPFNacto->setDate(v("fec_ncto").isNull() ? hoy() : a_fecha(v("fec_ncto")));
        elegir_dato(cmbIVA, v("id_iva"));
        elegir_dato(cmbProf, v("cod_pro"));
        elegir_dato(cmbdivision, v("cod_div"));
        if (!v("cc_cxc").isNull()) {
            txtCodCta->setText(a_texto(v("cc_cxc")));
            try {
                txtDescCta->setText(txtCodCta->text().trimmed().isEmpty() ? QString()
                                                                           : buscar_descripcion_cuenta_contable(txtCodCta->text()));
            } catch (const ErrorBD&) {
            }
        }
        if (v("cla_id").isNull())
            cmbClas->setCurrentIndex(0);
        else
            for (int i = 0; i < cmbClas->count(); ++i)
                if (i > 0 && valor_oculto_combo(cmbClas->itemText(i)).toInt() == a_entero(v("cla_id")))
                    cmbClas->setCurrentIndex(i);
        elegir_dato(cmbEdo, v("cod_edo"));
        if (!v("cod_edo").isNull())
            elegir_estado();
        elegir_dato(cmbciu, v("cod_ciu"));
        if (!v("cod_ciu").isNull())
            elegir_ciudad();
        elegir_dato(cmbzona, v("cod_zona"));
        elegir_dato(cmbVendedor, v("id_trab"));
        txtDescuento->setText(v("descuento").isNull() ? QStringLiteral("0,00")
                                                      : formatear_numero(a_doble(v("descuento")), empresa().formato_numero));
        if (!v("cod_med").isNull()) {
            txtMedId->setText(a_texto(v("cod_med")));
            try {
                txtMedDes->setText(buscar_descripcion_por_id(a_entero(v("cod_med")), QStringLiteral("medico")));
            } catch (const ErrorBD&) {
            }
        }
        chkProspecto->setChecked(a_entero(v("prospecto")) == -1);
        chkPac->setChecked(a_entero(v("paciente")) == -1);
        Frame5->setEnabled(chkPac->isChecked());
        txtCredito->setText(a_texto(v("credito")));
        txtEdad->setText(a_texto(v("edad")));
        lblNota->setText(a_texto(v("notas")));
        txtObser->setText(a_texto(v("observacion")));
        txtLicencia->setText(a_texto(v("licencia")));
        txtRegistro->setText(a_texto(v("registro")));
        const int precio = a_entero(v("sel_precio"));
        (precio == 2 ? OptP2 : precio == 3 ? OptP3 : precio == 4 ? OptP4 : OptP1)->setChecked(true);
    }
    cargar_log_cliente(tipo, codigo, codcli);
    try {
        cargar_direcciones(cmbTipo->currentText(), txtCodigo->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_contactos_lista(QString(), cmbTipo->currentText(), txtCodigo->text(), ListAutorizados);
    fila_contacto = 0;
}

void FrmCli::cargar_log_cliente(const QString& tipo, const QString& codigo, const QString& codcli)
{
    try {
        llenar_log_socio(Datalog, QStringLiteral("log_clientes"), QStringLiteral("codcli"), tipo, codigo, codcli, false);
    } catch (const ErrorBD&) {
    }
}

void FrmCli::leer_formulario(DatosCliente& d) const
{
    d.tipo = cmbTipo->currentText();
    d.codigo = txtCodigo->text();
    d.codcli = txtCodCli->text();
    d.nombre = txtNombre->text();
    d.razonsocial = txtRazon->text();
    d.tel1 = mskTel1->text();
    d.tel2 = mskTel2->text();
    d.direccion = txtDir->toPlainText();
    d.email = txtEmail->text();
    d.nro_casa = txtNroCasa->text();
    d.tipo_pro = cmbTipop->currentIndex() >= 0 ? QVariant(cmbTipop->currentIndex()) : QVariant(QMetaType(QMetaType::Int));
    d.juridico = chkJuridico->isChecked();
    d.cc_cxc = txtCodCta->text();
    d.id_iva = cmbIVA->currentIndex() > 0 ? cmbIVA->currentData() : QVariant(QMetaType(QMetaType::Int));
    d.cod_pro = dato_elegido(cmbProf);
    d.fec_ncto = DTPFNacto->date();
    d.cod_zona = dato_elegido(cmbzona);
    d.id_trab = dato_elegido(cmbVendedor);
    d.descuento = txtDescuento->text();
    d.cod_div = dato_si_texto(cmbdivision);
    d.inactivo = chkInactivo->isChecked();
    d.licencia = txtLicencia->text();
    d.registro = txtRegistro->text();
    d.sel_precio = OptP2->isChecked() ? 2 : OptP3->isChecked() ? 3 : OptP4->isChecked() ? 4 : 1;
    d.paciente = chkPac->isChecked();
    bool ok = false;
    d.edad = txtEdad->text().trimmed().toInt(&ok);
    if (!ok)
        d.edad = 0;
    const int medico = txtMedId->text().trimmed().toInt(&ok);
    d.cod_med = ok ? QVariant(medico) : QVariant(QMetaType(QMetaType::Int));
    d.cod_edo = dato_si_texto(cmbEdo);
    d.cod_ciu = dato_si_texto(cmbciu);
    d.cla_id = cmbClas->currentIndex() > 0 ? QVariant(valor_oculto_combo(cmbClas->currentText()).toInt())
                                           : QVariant(QMetaType(QMetaType::Int));
    d.dircobro = txtDirCobro->toPlainText();
    d.notas = lblNota->text();
    d.observacion = txtObser->text();
    d.prospecto = chkProspecto->isChecked();
}

bool FrmCli::validar() const
{
    DatosCliente d;
    leer_formulario(d);
    return validar_cliente(d);
}

void FrmCli::guardar_clientes()
{
    DatosCliente d;
    leer_formulario(d);
    DetallesCliente det;
    for (int i = 1; i < ListaDireccion->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListaDireccion->topLevelItem(i);
        det.direcciones.push_back({a_entero(item->text(1)), item->text(0)});
    }
    det.contactos = ListAutorizados;
    // A new client is entered while the key fields are open.
    // Past the rights and the key, a credit-days box that holds no number reads "0"; the days are
    // the number the box holds.
    const auto al_leer = [this](DatosCliente& datos) {
        double dias = 0;
        if (!leer_numero_regional(txtCredito->text(), dias))
            txtCredito->setText(QStringLiteral("0"));
        datos.credito = dias_credito_cliente(txtCredito->text());
    };
    if (!guardar_cliente(d, det, txtCodigo->isEnabled(), windowTitle(), this, al_leer))
        return;
    limpiar_cliente();
    cargar_listas_vacias();
    alternar(true);
    Frame1->setEnabled(false);
    if (!contexto_menu().refrescar_al_volver)
        accept();
}

void FrmCli::inicializar_texto_contactos()
{
    for (QLineEdit* e : {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo})
        e->clear();
    txtNombreC->setFocus();
}

void FrmCli::salir_codigo_cliente()
{
    const QString t = txtCodCli->text().trimmed();
    if (t.isEmpty())
        txtCodCli->setText(kNuevo);
    else if (t != kNuevo)
        cargar_cliente(QString(), QString(), txtCodCli->text());
}

void FrmCli::salir_numero()
{
    if (!txtCodigo->isEnabled())
        return;
    txtCodigo->setText(rellenar_cedula(cmbTipo->currentText(), txtCodigo->text()));
    cargar_cliente(cmbTipo->currentText(), txtCodigo->text(), QString());
}

}  // namespace morvel
