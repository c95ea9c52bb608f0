#include "finance/frm_transferencia.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "finance/campos_banco.h"
#include "finance/cheque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStatusBar>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

bool si_transferencia(const QString& texto)
{
    return ui().pregunta(sesion().titulo_decision, texto) == Respuesta::Si;
}

bool es_caja(const QString& cuenta)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT caja FROM cuentas_bancarias WHERE codigo = ?"), {cuenta});
    return !rs.eof() && a_entero(rs.campo(QStringLiteral("caja"))) != 0;
}

}  // namespace

FrmTransferencia::FrmTransferencia(QWidget* padre) : QDialog(padre), menu_opener_(menu_codigo_actual())
{
    setObjectName(QStringLiteral("FrmTransferencia"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Transferencia"));
    crear_campos_movimiento(this, *this, false, GuardarNoEndosable::AlEntrar);
    Label1 = new QLabel(QStringLiteral("Del Banco/Caja:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Al Banco/Caja:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtDolar = control<QLineEdit>(this, QStringLiteral("txtDolar"));
    limitar_digitos(txtDolar, QStringLiteral("Dólar"));
    txtDolar->setText(QStringLiteral("0"));
    lblDolar = control<QLabel>(this, QStringLiteral("lblDolar"));
    lblDolar->setText(QStringLiteral("Dólar:"));
    cmbTp = control<QComboBox>(this, QStringLiteral("cmbTp"));
    txtcompEgr->hide();
    ChkDifIng = control<QCheckBox>(this, QStringLiteral("ChkDifIng"));
    ChkDifIng->setText(QStringLiteral("Diferido (solo ingreso)"));
    lblidMov = control<QLabel>(this, QStringLiteral("lblidMov"));
    lblComp = control<QLabel>(this, QStringLiteral("lblComp"));
    lblConc = control<QLabel>(this, QStringLiteral("lblConc"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"));
    cmdImprimir = boton_nombre(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    cmdReimp = boton_nombre(this, QStringLiteral("cmdReimp"), QStringLiteral("Re-Imprimir"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* r = new QGridLayout;
    int f = 0;
    r->addWidget(Label1, f, 0);
    r->addWidget(cmbBancoE, f, 1, 1, 3);
    r->addWidget(Label2, ++f, 0);
    r->addWidget(cmbBancoI, f, 1, 1, 3);
    r->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), this), ++f, 0);
    auto* forma = new QHBoxLayout;
    forma->addWidget(cmbFp, 1);
    forma->addWidget(cmbTp, 1);
    forma->addWidget(lblDolar);
    forma->addWidget(txtDolar);
    r->addLayout(forma, f, 1);
    r->addWidget(new QLabel(QStringLiteral("Nro.Mov:"), this), f, 2);
    r->addWidget(txtNroDepCh, f, 3);
    r->addWidget(new QLabel(QStringLiteral("Fecha:"), this), ++f, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(chkDTPFecha);
    fecha->addWidget(DTPFecha, 1);
    r->addLayout(fecha, f, 1);
    auto* etiqueta5 = new EtiquetaAccion(QStringLiteral("Label5"), QStringLiteral("Monto:"), this);
    // the transfer's values are kept on its expense movement
    connect(etiqueta5, &EtiquetaAccion::clicked, this, [this] {
        mostrar_monedas_movimiento(*this, QStringLiteral("Egresos"), id_egreso_, QStringLiteral("Debe especificar una fecha"));
    });
    r->addWidget(etiqueta5, f, 2);
    r->addWidget(txtMonto, f, 3);
    auto* etiqueta7 = new EtiquetaAccion(QStringLiteral("Label7"), QStringLiteral("Concepto:"), this);
    Label7 = etiqueta7;
    connect(etiqueta7, &EtiquetaAccion::clicked, this, [this] {
        editar_informacion_adicional(this, static_cast<int>(contexto_menu().banco_modo), txtconcepto->text(), txtDescBenef->text(),
                                     id_benef2_, beneficiario2_);
    });
    r->addWidget(Label7, ++f, 0);
    r->addWidget(txtconcepto, f, 1, 1, 3);
    r->addWidget(new QLabel(QStringLiteral("Clasificación:"), this), ++f, 0);
    r->addWidget(cmbClasificacion, f, 1);
    r->addWidget(new QLabel(QStringLiteral("Obras:"), this), f, 2);
    r->addWidget(cmbObras, f, 3);
    auto* etiqueta8 = new EtiquetaAccion(QStringLiteral("Label8"), QStringLiteral("Beneficiario:"), this);
    Label8 = etiqueta8;
    connect(etiqueta8, &EtiquetaAccion::clicked, this, &FrmTransferencia::cambiar_beneficiario);
    r->addWidget(Label8, ++f, 0);
    r->addWidget(txtcodBenef, f, 1);
    r->addWidget(txtDescBenef, f, 2, 1, 2);
    r->addWidget(new QLabel(QStringLiteral("C. Contable:"), this), ++f, 0);
    r->addWidget(txtCC, f, 1);
    r->addWidget(lblDescripcc, f, 2, 1, 2);
    auto* marcas = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chkDiferido), static_cast<QWidget*>(ChkDifIng), static_cast<QWidget*>(ChkEndosable),
                       static_cast<QWidget*>(chkrecargo)})
        marcas->addWidget(w);
    marcas->addStretch();
    auto* estado = new QHBoxLayout;
    estado->addWidget(lblidMov);
    estado->addWidget(lblComp);
    estado->addWidget(lblConc);
    estado->addStretch();
    pLogo = control<QLabel>(this, QStringLiteral("pLogo"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(pLogo);
    botones->addStretch();
    for (QPushButton* b : {cmdAdd, cmdImprimir, cmdReimp, cmdSalir})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(r);
    capa->addLayout(marcas);
    capa->addLayout(estado);
    capa->addLayout(botones);
    capa->addWidget(Barra);

    cheque_con_ceros = true;
    vigilar_numero_cheque(*this, [this] { return cargado_ && id_egreso_ == 0; });
    atender_campos_movimiento(*this, txtMonto, txtconcepto, [this] { return cargado_; });
    // the amount written back plainly as the user leaves it
    al_salir(txtMonto, [this] {
        if (cargado_)
            txtMonto->setText(numero_plano_caja(txtMonto->text()));
    });
    connect(cmbTp, qOverload<int>(&QComboBox::activated), this, [this] { valorTp(cmbTp->currentText()); });
    for (QWidget* w : std::initializer_list<QWidget*>{DTPFecha, ChkEndosable, cmdAdd, cmdSalir})
        al_entrar(w, [this] { campo_con_foco = 0; });
    connect(chkDiferido, &QCheckBox::clicked, this, [this](bool m) {
        if (m)
            ChkDifIng->setChecked(false);
    });
    connect(ChkDifIng, &QCheckBox::clicked, this, [this](bool m) {
        if (m)
            chkDiferido->setChecked(false);
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTransferencia::guardar_transferencia);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmTransferencia::imprimir_comprobante);
    connect(cmdReimp, &QPushButton::clicked, this, &FrmTransferencia::reimprimir_cheque);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // opening
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    t.texto_pasado.clear();
    modo_tipo_pago_ = leer_opcion_empresa(QStringLiteral("abono"));
    cmbFp->setVisible(!modo_tipo_pago_);
    cmbTp->setVisible(modo_tipo_pago_);
    lblDolar->setVisible(modo_tipo_pago_);
    txtDolar->setVisible(modo_tipo_pago_);
    if (modo_tipo_pago_) {
        // both movements take "EF"; the payment type goes to the lines
        cmbFp->setCurrentIndex(-1);
        cmbFp->setEditText(QString());
    }
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
    cmbClasificacion->setCurrentIndex(2);
    cargar_tipos_pago(cmbTp);
    if (leer_opcion_empresa(QStringLiteral("val_ant"))) {
        // advances are validated: every transfer is deferred
        chkDiferido->setChecked(true);
        chkDiferido->setEnabled(false);
    }
    aplicar_estilo_formulario(this);
    try {
        // a transfer may be charged to any works, finished ones too
        llenar_listas_movimiento(*this, false);
        if (!t.banco_cuenta.isEmpty())
            elegir_cuenta(cmbBancoE, cmbBancoEID, t.banco_cuenta);
        // the documents the expense pays (advance approval); the last record is the empty one
        double total = 0;
        for (std::size_t i = 0; i + 1 < m.retenciones_documento.size(); ++i) {
            const QVariantMap& d = m.retenciones_documento[i];
            const QStringList clave = d.value(QStringLiteral("documento")).toString().split(QLatin1Char(';'));
            LineaComprobante l;
            l.tipo_doc = clave.value(0);
            l.numero = clave.value(1);
            l.codprov = clave.value(2);
            l.descripcion = d.value(QStringLiteral("descripcion")).toString();
            l.monto = a_numero(d.value(QStringLiteral("monto")));
            total += l.monto;
            documentos_.push_back(l);
        }
        if (!documentos_.empty())
            txtMonto->setText(formatear_numero(total, empresa().formato_numero));
        if (m.banco_modo > 0)
            cargar_transferencia(static_cast<int>(m.banco_modo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargado_ = true;
}

Transferencia FrmTransferencia::transferencia() const
{
    Transferencia t;
    t.cuenta_origen = cmbBancoEID->currentText();
    t.cuenta_destino = cmbBancoIID->currentText();
    if (chkDTPFecha->isChecked())
        t.fecha = DTPFecha->date();
    t.forma = cmbFp->currentText().trimmed();
    t.numero = txtNroDepCh->text().trimmed();
    t.concepto = txtconcepto->text();
    t.beneficiario = txtDescBenef->text();
    t.tipo_benef = static_cast<short>(std::max(0, cmbClasificacion->currentIndex()));
    t.clave_benef = txtcodBenef->text().trimmed();
    double monto = 0;
    if (leer_numero_regional(txtMonto->text(), monto))
        t.monto = monto;
    double tasa = 0;
    if (leer_numero_regional(txtDolar->text(), tasa))
        t.tasa = tasa;
    if (modo_tipo_pago_)
        t.tp_id = std::max(0, cmbTp->currentData().toInt());
    t.diferido = chkDiferido->isChecked();
    t.diferido_ingreso = ChkDifIng->isChecked();
    t.recargo = chkrecargo->isChecked();
    t.observacion = traspaso().texto_pasado;
    t.id_benef2 = id_benef2_.trimmed().toInt();
    t.beneficiario2 = beneficiario2_;
    t.id_obra = obra_elegida(cmbObras);
    t.documentos = documentos_;
    return t;
}

void FrmTransferencia::guardar_transferencia()
{
    if (!lblComp->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Documento contabilizado no puede ser modificado"));
        return;
    }
    menu_codigo_actual() = QStringLiteral("02.002");
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    Transferencia t = transferencia();
    if (!t.fecha.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una fecha"));
        return;
    }
    if (modo_tipo_pago_ && cmbTp->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una forma de pago"));
        return;
    }
    if (!lblConc->text().trimmed().isEmpty() && !si_transferencia(QStringLiteral("¿El documento ya fue conciliado desea continuar?")))
        return;
    if (!es_fecha_posterior_cierre_contable(t.fecha)) {
        mostrar_advertencia(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                            QLocale().toString(empresa().fecha_ultimo_cierre_contable, QLocale::ShortFormat));
        return;
    }
    if (const QString cierre = validar_fecha_ultimo_cierre_adm(t.fecha); !cierre.isEmpty()) {
        mostrar_advertencia(cierre);
        return;
    }
    if (!esta_abierto_mes_administrativo(t.fecha)) {
        mostrar_advertencia(
            QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    ContextoMenu& m = contexto_menu();
    if (m.banco_movimiento != 0)
        return;
    if (tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (const QString rechazo = validar_transferencia(t, !txtMonto->text().trimmed().isEmpty()); !rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    // once the fields pass: a rate that is not a number is saved as 0, and the box says so
    if (double tasa = 0; !leer_numero_regional(txtDolar->text(), tasa))
        txtDolar->setText(QStringLiteral("0"));
    const QString confirmacion =
        QStringLiteral("¿Confirma el egreso del banco ") + cmbBancoE->currentText() + QStringLiteral("\rAl banco ") +
        cmbBancoI->currentText() + QStringLiteral("\rCon forma de pago ") + t.forma + QStringLiteral("\rNro dep/cheque ") + t.numero +
        QStringLiteral("\rDe Fecha ") + t.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\rPor un total de ") +
        numero_plano_texto(t.monto) + QStringLiteral("\rPor concepto de ") + t.concepto + QStringLiteral("\rBeneficiario ") +
        t.beneficiario;
    if (!si_transferencia(confirmacion))
        return;
    const QString forma = t.forma.isEmpty() ? QStringLiteral("EF") : t.forma;
    try {
        const bool sin_igtf = forma == QLatin1String("TR") && !es_caja(t.cuenta_origen) && !es_caja(t.cuenta_destino);
        t.generar_igtf = empresa().empresa_porc_igtf > 0 && !sin_igtf &&
                         si_transferencia(QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
        const TransferenciaGuardada g = morvel::guardar_transferencia(conexion(), t, static_cast<int>(m.banco_modo));
        id_egreso_ = g.id_egreso;
        // one audit row for each movement of the pair
        const QString auditoria = QStringLiteral("Registró ") + windowTitle() + QLatin1Char(' ') + cmbBancoI->currentText() +
                                  QStringLiteral(" al ") + cmbBancoE->currentText() + QStringLiteral("fecha ") +
                                  t.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" monto ") + txtMonto->text();
        registrar_auditoria(auditoria, this);
        registrar_auditoria(auditoria, this);
        if (si_transferencia(QStringLiteral("¿Desea imprimir comprobante de egreso?"))) {
            if (forma == QLatin1String("CH"))
                imprimir_cheque(g.id_egreso, g.comprobante);
            else
                mostrar_comprobante(g.id_egreso);
        }
    } catch (const ErrorBD& e) {
        // a confirmed save closes the form also when its writes failed (nothing of it is kept)
        mostrar_advertencia(QString(), e.mensaje());
    }
    accept();
}

void FrmTransferencia::cargar_transferencia(int id_egreso)
{
    // Each step that fails (a read, a stored value that its list does not hold) shows the warning
    // box with its description and the load goes on with the next one; the control of the failed
    // step keeps what it showed.
    const auto paso = [](const std::function<void()>& f) { paso_carga(FallaPaso::Avisar, f); };
    const auto en_lista = [](bool esta) {
        if (!esta)
            throw ErrorBD(kValorNoValido);
    };
    int id_ingreso = 0;
    id_egreso_ = id_egreso;
    std::optional<Transferencia> leida;
    paso([&] { leida = morvel::cargar_transferencia(conexion(), id_egreso, &id_ingreso); });
    // an expense without its lines or its income loads nothing: the form looks like a new one
    if (!leida)
        return;
    const Transferencia& t = *leida;
    paso([&] {
        en_lista(cmbBancoEID->findText(t.cuenta_origen) >= 0);
        elegir_cuenta(cmbBancoE, cmbBancoEID, t.cuenta_origen);
    });
    paso([&] {
        en_lista(cmbBancoIID->findText(t.cuenta_destino) >= 0);
        elegir_cuenta(cmbBancoI, cmbBancoIID, t.cuenta_destino);
    });
    paso([&] {
        if (!modo_tipo_pago_)
            cmbFp->setCurrentText(t.forma);
        else  // a line without a payment type shows the empty first entry
            cmbTp->setCurrentIndex(t.tp_id > 0 ? std::max(0, cmbTp->findData(t.tp_id)) : 0);
    });
    txtNroDepCh->setText(t.numero);
    chkDTPFecha->setChecked(t.fecha.isValid());
    if (t.fecha.isValid())
        DTPFecha->setDate(t.fecha);
    txtconcepto->setText(t.concepto);
    traspaso().texto_pasado = t.observacion;
    id_benef2_ = t.id_benef2 != 0 ? QString::number(t.id_benef2) : QString();
    beneficiario2_ = t.beneficiario2;
    paso([&] {
        en_lista(t.tipo_benef >= 0 && t.tipo_benef < cmbClasificacion->count());
        cmbClasificacion->setCurrentIndex(t.tipo_benef);
    });
    if (t.tipo_benef >= 0 && t.tipo_benef <= 3)
        txtcodBenef->setText(t.clave_benef);
    txtDescBenef->setText(t.beneficiario);
    txtMonto->setText(formatear_numero(t.monto, empresa().formato_numero));
    txtDolar->setText(formatear_numero(t.tasa, empresa().formato_numero));
    lblidMov->setText(QStringLiteral("Nro Mov. ") + QString::number(id_egreso));
    // the income's journal entry: a posted transfer is not rewritten
    paso([&] {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = ?"), {id_ingreso});
        const QString asiento = rs.eof() ? QString() : rs.texto(QStringLiteral("nro_asi")).trimmed();
        if (!asiento.isEmpty())
            lblComp->setText(QStringLiteral("Comprobante nro ") + asiento);
    });
    paso([&] {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT f_conciliacion FROM enc_cxp WHERE id_mov = ?"), {id_egreso});
        if (!rs.eof() && !rs.nulo(QStringLiteral("f_conciliacion")))
            lblConc->setText(QStringLiteral("Conciliado el ") +
                             rs.campo(QStringLiteral("f_conciliacion")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
    chkDiferido->setChecked(t.diferido);
    ChkDifIng->setChecked(t.diferido_ingreso);
    chkrecargo->setChecked(t.recargo);
    paso([&] { elegir_obra(cmbObras, t.id_obra); });
}

void FrmTransferencia::valorTp(const QString& tipo_pago)
{
    txtMonto->setText(QStringLiteral("0"));
    for (const QVariantMap& e : contexto_menu().caja_cuentas) {
        if (!e.contains(QStringLiteral("descripcion")) || e.value(QStringLiteral("descripcion")).toString() != tipo_pago)
            continue;
        txtMonto->setText(numero_plano_caja(QString::number(a_numero(e.value(QStringLiteral("monto"))), 'f', 10)));
        return;
    }
}

void FrmTransferencia::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves to the next field (in the beneficiary code it has run the search already)
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FrmTransferencia::done(int resultado)
{
    menu_codigo_actual() = menu_opener_;
    QDialog::done(resultado);
}

bool FrmTransferencia::event(QEvent* evento)
{
    // the rights the form tests are those of its own menu, whoever opened it
    if (evento->type() == QEvent::WindowActivate)
        menu_codigo_actual() = QStringLiteral("02.002");
    return QDialog::event(evento);
}

void FrmTransferencia::cambiar_beneficiario()
{
    const int id = static_cast<int>(contexto_menu().banco_modo);
    if (id <= 0) {
        mostrar_advertencia(QStringLiteral("No hay información que actualizar"));
        return;
    }
    // the search of the classification, then the name of the code found
    buscar_beneficiario(*this);
    txtMonto->setFocus();
    completar_nombre_beneficiario(*this);
    if (!si_transferencia(QStringLiteral("Confirma actualizar el beneficiario?")))
        return;
    const QString clave = txtcodBenef->text().trimmed();
    const QString nombre = txtDescBenef->text().trimmed();
    if (clave.isEmpty() || nombre.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un beneficiario"));
        return;
    }
    try {
        corregir_beneficiario_transferencia(conexion(), id, static_cast<short>(std::max(0, cmbClasificacion->currentIndex())), clave,
                                            nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), QStringLiteral("Proceso realizado con éxito!!!"));
}

void FrmTransferencia::imprimir_comprobante()
{
    // the expense voucher of the transfer the form was opened on (movement 0 on a new one)
    mostrar_comprobante(static_cast<int>(contexto_menu().banco_modo));
}

void FrmTransferencia::mostrar_comprobante(int id_egreso)
{
    // the movement stays handed over: "Actualizar" then does nothing until another opener
    // sets it back to 0
    traspaso().busqueda_tipo = 2;
    contexto_menu().banco_movimiento = id_egreso;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"), QStringLiteral("Comprobantes"));
}

void FrmTransferencia::reimprimir_cheque()
{
    if (!si_transferencia(QStringLiteral("¿Desea Re-Imprimir el Documento?")))
        return;
    // the cheque of the transfer the form was opened on, with its stored voucher number
    const int id = static_cast<int>(contexto_menu().banco_modo);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id});
        imprimir_cheque(id, rs.eof() ? QString() : rs.texto(QStringLiteral("comp_egr")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTransferencia::imprimir_cheque(int id_egreso, const QString& comprobante)
{
    traspaso().documento_tipo.clear();
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0) {
        mostrar_advertencia(QStringLiteral("Impresión Cancelada"));
        return;
    }
    const Transferencia t = transferencia();
    DatosCheque d;
    d.cuenta = t.cuenta_origen;
    d.monto = t.monto;
    d.beneficiario = t.beneficiario;
    d.fecha = t.fecha;
    d.id_mov = id_egreso;
    d.numero = t.numero;
    d.texto_cuenta = cmbBancoE->currentText();
    d.comprobante = comprobante;
    d.no_endosable = ChkEndosable->isChecked();
    d.concepto = txtconcepto->text();
    d.codigo_benef = t.clave_benef;
    // a supplier is paid under its record's name (empty when it has none)
    d.pagado_a = t.tipo_benef == 1 ? buscar_razon_social_proveedor(t.clave_benef) : t.beneficiario;
    imprimir_cheque_comprobante(d);
}

}  // namespace morvel
