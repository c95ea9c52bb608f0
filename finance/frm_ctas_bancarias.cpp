#include "finance/frm_ctas_bancarias.h"

#include "core/rutinas/codigos_requeridos.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/bancos.h"
#include "core/negocio/sedes.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/cuentas_banco.h"
#include "finance/frm_mov_bancos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString dinero(double v) { return formatear_numero(v, empresa().formato_numero); }

QLineEdit* caja_monto(QWidget* padre, const QString& nombre)
{
    auto* c = control<QLineEdit>(padre, nombre);
    c->setAlignment(Qt::AlignRight);
    c->setText(QStringLiteral("0,000"));
    return c;
}

}  // namespace

// ---- the editor

FrmCtasBancarias::FrmCtasBancarias(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCtasBancarias"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cuentas Bancarias"));
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtDescripcion = control<QLineEdit>(this, QStringLiteral("txtDescripcion"));
    cmbCB = control<QComboBox>(this, QStringLiteral("cmbCB"));
    cmbidcb = control<QComboBox>(this, QStringLiteral("cmbidcb"));
    cmbidcb->hide();
    cmdBancos = boton_nombre(this, QStringLiteral("cmdBancos"), QStringLiteral("..."));
    txtCC = control<QLineEdit>(this, QStringLiteral("txtCC"));
    txtCC->installEventFilter(this);
    chkCaja = control<QCheckBox>(this, QStringLiteral("chkCaja"));
    chkCaja->setText(QStringLiteral("Caja"));
    cmbSucursal = control<QComboBox>(this, QStringLiteral("cmbSucursal"));
    auto* comisiones = new QGroupBox(QStringLiteral("Comisiones Bancarias"), this);
    txtporctc = caja_monto(comisiones, QStringLiteral("txtporctc"));
    txtporctd = caja_monto(comisiones, QStringLiteral("txtporctd"));
    txtporcIslr = caja_monto(comisiones, QStringLiteral("txtporcIslr"));
    txtmontoTr = caja_monto(comisiones, QStringLiteral("txtmontoTr"));
    auto* recargo = new QGroupBox(QStringLiteral("Comisión Recargo Alto Valor Otros Bancos"), comisiones);
    txtporc = caja_monto(recargo, QStringLiteral("txtporc"));
    txtMM = caja_monto(recargo, QStringLiteral("txtMM"));
    txtBs = caja_monto(recargo, QStringLiteral("txtBs"));
    limitar_digitos({{txtporctc, QStringLiteral("Tarjeta de Crédito (TC) %")},
                     {txtporctd, QStringLiteral("Tarjeta de Débito (TD) %")},
                     {txtporcIslr, QStringLiteral("ISLR (TC) %")},
                     {txtmontoTr, QStringLiteral("Monto Transferencia")},
                     {txtporc, QStringLiteral("% del Recargo Fijo")},
                     {txtMM, QStringLiteral("A partir de")},
                     {txtBs, QStringLiteral("Monto. del Recargo")}});
    auto* fr = new QFormLayout(recargo);
    fr->addRow(QStringLiteral("% del Recargo Fijo"), txtporc);
    fr->addRow(QStringLiteral("A partir de"), txtMM);
    fr->addRow(QStringLiteral("Monto. del Recargo"), txtBs);
    auto* fc = new QFormLayout(comisiones);
    fc->addRow(QStringLiteral("Tarjeta de Crédito (TC) %"), txtporctc);
    fc->addRow(QStringLiteral("Tarjeta de Débito (TD) %"), txtporctd);
    fc->addRow(QStringLiteral("ISLR (TC) %"), txtporcIslr);
    fc->addRow(QStringLiteral("Monto Transferencia"), txtmontoTr);
    fc->addRow(recargo);
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdNroCheques = boton_nombre(this, QStringLiteral("cmdNroCheques"), QStringLiteral("Nro Chequera"));
    cmdCheque = boton_nombre(this, QStringLiteral("cmdCheque"), QStringLiteral("Conf .Chequera"));
    cmdSaldos = boton_nombre(this, QStringLiteral("cmdSaldos"), QStringLiteral("Saldo Inicial"));
    auto* barra = control<QStatusBar>(this, QStringLiteral("Barra"));

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    datos->addWidget(txtCodigo, 0, 1);
    datos->addWidget(chkCaja, 0, 2);
    datos->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 1, 0);
    datos->addWidget(txtDescripcion, 1, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Entidad Bancaria:"), this), 2, 0);
    datos->addWidget(cmbCB, 2, 1);
    datos->addWidget(cmdBancos, 2, 2);
    datos->addWidget(new QLabel(QStringLiteral("Cuenta Contable:"), this), 3, 0);
    datos->addWidget(txtCC, 3, 1, 1, 2);
    datos->addWidget(cmbSucursal, 4, 1, 1, 2);
    auto* botones = new QGridLayout;
    botones->addWidget(cmdAceptar, 0, 0);
    botones->addWidget(cmdEli, 0, 1);
    botones->addWidget(cmdSalir, 0, 2);
    botones->addWidget(cmdNroCheques, 1, 0);
    botones->addWidget(cmdCheque, 1, 1);
    botones->addWidget(cmdSaldos, 1, 2);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(comisiones);
    capa->addLayout(botones);
    capa->addWidget(barra);

    emparejar_listas(cmbCB, cmbidcb);
    connect(cmdBancos, &QPushButton::clicked, this, &FrmCtasBancarias::abrir_bancos);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCtasBancarias::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmCtasBancarias::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    // the user leaving the code box reads the account again, changed or not
    al_salir(txtCodigo, [this] { cargar_cuenta(); });
    al_entrar(txtCC, [this] {
        if (auto* b = findChild<QStatusBar*>(QStringLiteral("Barra")))
            b->showMessage(QStringLiteral("F4 para ver las cuentas contables."));
    });
    connect(txtCC, &QLineEdit::returnPressed, this, [this] { buscar_cuenta_contable(false); });
    // the three forms take the account the editor was opened with
    connect(cmdNroCheques, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmNroCheques")); });
    connect(cmdCheque, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmCheque")); });
    connect(cmdSaldos, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmSaldoIni")); });

    cerrar_recordsets_formulario();
    aplicar_estilo_formulario(this);
    try {
        cargar_sucursales(cmbSucursal);
    } catch (const ErrorBD&) {
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    llenar_bancos();
    txtCodigo->setText(traspaso().banco_cuenta);
    cargar_cuenta();
}

void FrmCtasBancarias::llenar_bancos()
{
    cargar_combos_bancos(cmbCB, cmbidcb, 0, false);
}

void FrmCtasBancarias::abrir_bancos()
{
    const QString nombre = cmbCB->currentText();
    abrir_formulario_registrado(QStringLiteral("FrmBancos"), QStringLiteral("Bancos/Cajas"));
    llenar_bancos();
    if (!nombre.isEmpty())
        cmbCB->setCurrentIndex(qMax(0, cmbCB->findText(nombre)));
}

void FrmCtasBancarias::cargar_cuenta()
{
    const QString codigo = traspaso().banco_cuenta;
    if (codigo.isEmpty())
        return;
    std::optional<CuentaBancaria> cta;
    try {
        cta = leer_cuenta_bancaria(conexion(), codigo);
    } catch (const ErrorBD&) {
        return;
    }
    if (!cta)
        return;
    txtDescripcion->setText(cta->descripcion);
    chkCaja->setChecked(cta->caja);
    // a Null bank cannot be shown: the combos stay as they were
    const int pos = cta->id_banco.isNull() ? -1 : cmbidcb->findText(cta->id_banco.toString());
    if (pos >= 0)
        cmbCB->setCurrentIndex(pos);
    txtCC->setText(cta->cc_banco);
    txtporctc->setText(dinero(cta->porc_tc));
    txtporctd->setText(dinero(cta->porc_td));
    txtporcIslr->setText(dinero(cta->porc_islr));
    txtMM->setText(dinero(cta->min_ob));
    txtBs->setText(dinero(cta->min_bs));
    if (!cta->monto_tr.isNull())
        txtmontoTr->setText(dinero(cta->monto_tr.toDouble()));
    txtporc->setText(numero_editable(cta->porc_ob));
    const int suc = cmbSucursal->findData(cta->campus);
    cmbSucursal->setCurrentIndex(suc >= 0 ? suc : 0);
}

void FrmCtasBancarias::guardar()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    CuentaBancaria cta;
    cta.codigo = txtCodigo->text();
    cta.descripcion = txtDescripcion->text();
    const QString rechazo = validar_cuenta_bancaria(cta, cmbCB->currentText());
    if (!rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    cta.caja = chkCaja->isChecked();
    bool ok = false;
    const int banco = cmbidcb->currentText().toInt(&ok);
    cta.id_banco = ok ? QVariant(banco) : QVariant();
    cta.cc_banco = txtCC->text();
    cta.porc_tc = a_numero(txtporctc->text());
    cta.porc_td = a_numero(txtporctd->text());
    cta.porc_islr = a_numero(txtporcIslr->text());
    cta.monto_tr = a_numero(txtmontoTr->text());
    cta.min_ob = a_numero(txtMM->text());
    cta.min_bs = a_numero(txtBs->text());
    cta.porc_ob = a_numero(txtporc->text());
    cta.campus = cmbSucursal->currentData().toInt();
    QString accion;
    try {
        accion = guardar_cuenta_bancaria(conexion(), cta);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const ErrorBD& e) {
        // reported, and the form stays open: nothing was written
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    traspaso().auditoria_accion = accion;
    registrar_auditoria(accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + cta.codigo, this);
    close();
}

void FrmCtasBancarias::eliminar()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (preguntar(QStringLiteral("¿Confirma eliminar la cuenta bancaria?"))) {
        try {
            eliminar_cuenta_bancaria(conexion(), txtCodigo->text());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    close();
}

void FrmCtasBancarias::buscar_cuenta_contable(bool con_dialogo)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = txtCC->text();
    if (!con_dialogo) {
        try {
            t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("plan_cuentas"), QStringLiteral("codigo"), txtCC->text(), 0, 0);
        } catch (const ErrorBD&) {
        }
    }
    if (t.busqueda_codigo.isEmpty())
        abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Buscar"));
    txtCC->setText(t.busqueda_codigo);
}

bool FrmCtasBancarias::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtCC && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_cuenta_contable(true);
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

// ---- the list

FrmCtasBancDet::~FrmCtasBancDet() = default;

FrmCtasBancDet::FrmCtasBancDet(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmCtasBancDet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cuentas Bancarias"));
    cmbMoneda = control<QComboBox>(this, QStringLiteral("cmbMoneda"));
    txtValor = control<QLineEdit>(this, QStringLiteral("txtValor"));
    txtValor->setText(QStringLiteral("0"));
    DtpFecha = control<CajaFecha>(this, QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    CmbSaldos = control<QComboBox>(this, QStringLiteral("CmbSaldos"));
    CmbSaldos->addItems({QStringLiteral("(Seleccione ver Saldos)"), QStringLiteral("Según Conciliaciones"),
                         QStringLiteral("Según Contabilidad"), QStringLiteral("Según Ingresos-Egresos")});
    cmbVer = control<QComboBox>(this, QStringLiteral("cmbVer"));
    cmbVer->addItems({QStringLiteral("(Ver Todos Bancos/Cajas)"), QStringLiteral("(Solo Bancos)"), QStringLiteral("(Solo Cajas)")});
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar Cuentas"));
    cmdTrans = boton_nombre(this, QStringLiteral("cmdTrans"), QStringLiteral("Transferencias"));
    cmdIng = boton_nombre(this, QStringLiteral("cmdIng"), QStringLiteral("Ingresos"));
    cmdEgr = boton_nombre(this, QStringLiteral("cmdEgr"), QStringLiteral("Egresos"));
    cmdMovBan = boton_nombre(this, QStringLiteral("cmdMovBan"), QStringLiteral("Movimientos"));
    cmdModificar = boton_nombre(this, QStringLiteral("cmdModificar"), QStringLiteral("Modificar"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Cuenta Bancaria"), QStringLiteral("Descripción"), QStringLiteral("Saldo"),
                            QStringLiteral("Ingresos Dif."), QStringLiteral("Egresos Dif."), QStringLiteral("Total")});
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbMoneda);
    arriba->addWidget(txtValor);
    arriba->addWidget(DtpFecha);
    arriba->addWidget(CmbSaldos);
    arriba->addWidget(cmbVer);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdImportar, cmdTrans, cmdIng, cmdEgr, cmdMovBan, cmdModificar})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addLayout(botones);
    capa->addWidget(Lista, 1);
    resize(900, 520);

    asignar_iconos_lista(Lista);
    aplicar_estilo_formulario(this);
    DtpFecha->setDate(hoy());
    llenando_ = true;
    llenar_combo_monedas(cmbMoneda);
    cmbMoneda->setCurrentIndex(0);
    llenando_ = false;
    connect(cmbMoneda, &QComboBox::currentIndexChanged, this, &FrmCtasBancDet::cargar_saldos_cuentas);
    connect(CmbSaldos, &QComboBox::currentIndexChanged, this, &FrmCtasBancDet::cargar_saldos_cuentas);
    connect(cmbVer, &QComboBox::currentIndexChanged, this, &FrmCtasBancDet::cargar_saldos_cuentas);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (Lista->indexOfTopLevelItem(it) == 0)
            abrir_editor(QString());
    });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { movimientos(true); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] {
        if (Lista->currentItem() && Lista->indexOfTopLevelItem(Lista->currentItem()) > 0)
            abrir_editor(codigo_elegido());
    });
    connect(cmdIng, &QPushButton::clicked, this, [this] { comprobante(true); });
    connect(cmdEgr, &QPushButton::clicked, this, [this] { comprobante(false); });
    connect(cmdMovBan, &QPushButton::clicked, this, [this] { movimientos(false); });
    connect(cmdTrans, &QPushButton::clicked, this, [] {
        contexto_menu().banco_movimiento = 0;
        contexto_menu().banco_modo = 0;
        traspaso().banco_cuenta.clear();
        contexto_menu().retenciones_documento.assign(1, QVariantMap{});
        contexto_menu().caja_cuentas.assign(1, QVariantMap{});
        // the forms keep their own captions
        abrir_formulario_registrado(QStringLiteral("FrmTransferencia"), QStringLiteral("Transferencias"));
    });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCtasBancDet::importar_cuentas);
    cargar_saldos_cuentas();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    // the company's label, placed again at every resize
    agregar_encabezado_empresa(this);
}

QString FrmCtasBancDet::codigo_elegido() const
{
    QTreeWidgetItem* it = Lista->currentItem();
    return it ? it->text(0) : QString();
}

void FrmCtasBancDet::VerReporte() { cargar_saldos_cuentas(); }

void FrmCtasBancDet::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5: VerReporte(); return;
    case Qt::Key_F6: imprimir_reporte_formulario(this); return;
    case Qt::Key_F7: exportar_reporte_formulario(this); return;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void FrmCtasBancDet::cargar_saldos_cuentas()
{
    if (llenando_)
        return;  // a fill already runs
    llenando_ = true;
    const MonedaReporte moneda = moneda_reporte(cmbMoneda->currentIndex());
    // the chosen currency stays in the shared values after the fill: none gives id and rate 0
    // and the company's symbol, and keeps the last operation word
    EstadoMonedas& mm = estado_monedas();
    mm.mm_moneda_id = moneda.id;
    mm.mm_tasa = moneda.convierte() ? moneda.tasa : 0;
    mm.mm_moneda_simbolo = moneda.convierte() ? moneda.simbolo : empresa().empresa_id_mon;
    if (moneda.convierte())
        mm.mm_operacion = moneda.operacion;
    txtValor->setText(dinero(mm.mm_tasa));
    auto convertir = [&](double v) { return convertir_cifra_reporte(v, moneda); };
    // the printable copy: heading, currency line, column heads
    Hoja& h = *hoja_;
    dimensionar_hoja_reporte(h, 6, 6);
    const QString simbolo = mm.mm_moneda_simbolo;
    h.escribir_texto(1, 5, moneda.convierte() ? cmbMoneda->currentText() + QStringLiteral(" Tasa ") + dinero(moneda.tasa) +
                                                    QLatin1Char(' ') + empresa().empresa_id_mon
                                              : QString());
    const QStringList cabeceras{QStringLiteral("Cuenta bancaria"), QStringLiteral("Descripción"), QStringLiteral("Saldo ") + simbolo,
                                QStringLiteral("Ingreso  Diferido ") + simbolo, QStringLiteral("Egreso Diferido ") + simbolo,
                                QStringLiteral("Total ") + simbolo};
    for (int i = 0; i < cabeceras.size(); ++i)
        escribir_celda_texto(h, i + 1, 6, cabeceras[i], true, 10, true, false, false, false);
    h.modificar_estilo(Rango{1, 6, int(cabeceras.size()), 6}, [](EstiloCelda& e) { e.color_fondo = color_gris_antiguo(); });
    preparar_encabezado_reporte(h, QStringLiteral("Resumen de Saldos CuentasBancarias/Bancos al ") +
                                       DtpFecha->date().toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 1, 1, 2, 3, false, 2);
    auto fila_hoja = [&](const QString& codigo, const QString& descripcion, double b, double i, double e, bool negrita) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        escribir_celda_texto(h, 1, f, codigo, negrita, 10, true, false, false, false);
        escribir_celda_texto(h, 2, f, descripcion, negrita, 10, true, false, false, false);
        escribir_celda_numero(h, 3, f, convertir(b), negrita, 10, true, false);
        escribir_celda_numero(h, 4, f, convertir(-i), negrita, 10, true, false);
        escribir_celda_numero(h, 5, f, convertir(e), negrita, 10, true, false);
        escribir_celda_numero(h, 6, f, convertir(b) + convertir(-i) + convertir(e), negrita, 10, true, false);
    };
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    double saldo = 0, ing = 0, egr = 0;
    try {
        for (const SaldoCuentaBancaria& s : saldos_cuentas_bancarias(conexion(), DtpFecha->date(), CmbSaldos->currentIndex(),
                                                                     cmbVer->currentIndex(), sesion().usuario_sede)) {
            auto* it = new QTreeWidgetItem(Lista, {s.codigo.toUpper(), s.descripcion.toUpper(), dinero(convertir(s.saldo)),
                                                   dinero(convertir(s.ingreso_diferido)), dinero(convertir(s.egreso_diferido)),
                                                   dinero(convertir(s.saldo - s.ingreso_diferido + s.egreso_diferido))});
            it->setIcon(0, imagen_cv(s.caja ? 13 : 14));
            fila_hoja(s.codigo.toUpper(), s.descripcion.toUpper(), s.saldo, s.ingreso_diferido, s.egreso_diferido, false);
            saldo += s.saldo;
            ing += s.ingreso_diferido;
            egr += s.egreso_diferido;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        llenando_ = false;
        return;
    }
    auto* total = new QTreeWidgetItem(Lista, {QString(), QStringLiteral("TOTAL GENERAL"), dinero(convertir(saldo)), dinero(convertir(ing)),
                                              dinero(convertir(egr)), dinero(convertir(saldo - ing + egr))});
    fila_hoja(QString(), QStringLiteral("TOTAL GENERAL"), saldo, ing, egr, true);
    fpReporte->aplicar_estructura();
    QFont negrita = total->font(1);
    negrita.setBold(true);
    for (int i = 0; i < Lista->columnCount(); ++i)
        total->setFont(i, negrita);
    for (int i = 2; i < Lista->columnCount(); ++i)
        for (int r = 0; r < Lista->topLevelItemCount(); ++r)
            Lista->topLevelItem(r)->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    llenando_ = false;
}

void FrmCtasBancDet::abrir_editor(const QString& codigo)
{
    traspaso().banco_cuenta = codigo;
    abrir_formulario_registrado(QStringLiteral("FrmCtasBancarias"), QStringLiteral("Cuentas Bancarias"));
    cargar_saldos_cuentas();
}

void FrmCtasBancDet::comprobante(bool ingreso)
{
    traspaso().banco_desde_asiento = ingreso ? sesion().dialecto_verdadero : 0;
    traspaso().pago_desde_asiento = 0;
    contexto_menu().banco_movimiento = 0;
    if (!Lista->currentItem() || Lista->indexOfTopLevelItem(Lista->currentItem()) == 0)
        return;
    traspaso().banco_cuenta = codigo_elegido();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Ingresos y Egresos"));
    cargar_saldos_cuentas();
}

void FrmCtasBancDet::movimientos(bool hijo)
{
    if (!Lista->currentItem() || Lista->indexOfTopLevelItem(Lista->currentItem()) == 0)
        return;
    const QString codigo = codigo_elegido();
    if (hijo && codigo.isEmpty())
        return;
    traspaso().banco_cuenta = codigo;
    if (hijo)
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QLatin1Char(' ') + codigo, this);
    // one ledger window per opening, each knowing its account by its Tag
    auto* f = new FrmMovBancos;
    f->setProperty("Tag", codigo);
    abrir_formulario_hijo(f, hijo);
}

void FrmCtasBancDet::importar_cuentas()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\nCuenta Bancaria\r\nDescripción\r\nId Bancos\r\n"
                                       "Caja (SI=-1,NO=0)\r\nCuenta Contable\r\n"));
    if (preguntar(QStringLiteral("¿Desea cargar las cuentas bancarias?"))) {
        // the home window's open-file dialog, with no title nor filter of its own
        const QString ruta = ui().abrir_archivo(QString(), traspaso().ruta_archivo, QString());
        traspaso().ruta_archivo = ruta;
        if (ruta.isEmpty()) {
            mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        } else {
            const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
            const ResultadoImportacionBanco r = importar_cuentas_bancarias(conexion(), ruta, titulo);
            if (!r.ok) {
                mostrar_advertencia(QString(), r.error);
                return;
            }
            mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
        }
    }
    cargar_saldos_cuentas();
}

}  // namespace morvel
