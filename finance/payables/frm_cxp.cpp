#include "finance/payables/frm_cxp.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/bancos.h"
#include "core/negocio/pagos.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/cheque.h"
#include "finance/payables/cuentas_pagar.h"
#include "finance/frm_oi_ant.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <initializer_list>

namespace morvel {

namespace {

using namespace cuenta;

// The columns' widths as the design gives them, in twips (15 to a pixel on the screen).
void anchos_en_twips(QTreeWidget* lista, std::initializer_list<int> twips)
{
    int c = 0;
    for (const int t : twips) {
        if (t > 0)
            lista->setColumnWidth(c, t / 15);
        ++c;
    }
}

void llenar_retenciones(QComboBox* combo, const QString& tabla)
{
    combo->clear();
    combo->addItem(QString(), 0);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ret_id, ret_descripcion FROM %1").arg(tabla));
    for (; !rs.eof(); rs.siguiente())
        combo->addItem(rs.texto(QStringLiteral("ret_descripcion")), rs.entero(QStringLiteral("ret_id")));
}

enum Col { cDoc, cNumero, cEmision, cVence, cMonto, cSaldo, cStatus, cDescIslr, cIslr, cDescIva, cIva, cInventario, cVencidos, cSubtotal };

}  // namespace

FrmCXP::FrmCXP(QWidget* padre) : VentanaCuenta(padre)
{
    setObjectName(QStringLiteral("FrmCXP"));
    setWindowTitle(QStringLiteral("CxP"));
    txtCodigo = control(new QLineEdit(this), "txtCodigo");
    lblNombre = control(new QLabel(this), "lblNombre");
    cmdVer = control(new QPushButton(QStringLiteral("Ver"), this), "cmdVer");
    chkAnulados = control(new QCheckBox(QStringLiteral("Ver Anulados"), this), "chkAnulados");
    chkTodos = control(new QCheckBox(QStringLiteral("Ver Cancelados"), this), "chkTodos");
    chkDolar = control(new QCheckBox(QStringLiteral("Ver solo facturas en dólar"), this), "chkDolar");
    chkbs = control(new QCheckBox(QStringLiteral("Ver solo facturas en bs."), this), "chkbs");
    dtpDesde = fecha_opcional(this, "dtpDesde");
    DtpHasta = fecha_opcional(this, "DtpHasta");
    cmbSerie = control(new QComboBox(this), "cmbSerie");
    cmbMoneda = control(new QComboBox(this), "cmbMoneda");
    Lista = control(new QTreeWidget(this), "Lista");
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Doc"), QStringLiteral("Número"), QStringLiteral("Emisión"), QStringLiteral("Vence"),
                            QStringLiteral("Monto a Pagar"), QStringLiteral("Saldo"), QStringLiteral("Status"),
                            QStringLiteral("desc_islr"), QStringLiteral("Ret ISLR"), QStringLiteral("desc_iva"),
                            QStringLiteral("Ret IVA"), QStringLiteral("inventario"), QStringLiteral("Vencidos"),
                            QStringLiteral("Subtotal")});
    for (int c : {int(cDescIslr), int(cDescIva), int(cInventario), int(cSubtotal)})
        Lista->setColumnHidden(c, true);
    anchos_en_twips(Lista, {1411, 2540, 1676, 1676, 2117, 2117, 2117, 0, 1765, 0, 1765, 0, 1677, 0});
    lblAnticipo = control(new QPushButton(QStringLiteral("Anticipos:"), this), "lblAnticipo");
    lblAnticipo->setFlat(true);
    txtAnticipo = control(new QLineEdit(QStringLiteral("0,00"), this), "txtAnticipo");
    lblSaldo = control(new QLabel(QStringLiteral("Saldo:"), this), "lblSaldo");
    txtSaldo = control(new QLineEdit(QStringLiteral("0,00"), this), "txtSaldo");
    Lista2 = control(new QTreeWidget(this), "Lista2");
    Lista2->setRootIsDecorated(false);
    Lista2->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Banco/Caja"), QStringLiteral("FP"), QStringLiteral("Nro."),
                             QStringLiteral("Monto"), QStringLiteral("id_registro"), QStringLiteral("id_mov"),
                             QStringLiteral("Beneficiario"), QStringLiteral("comp_egr"), QStringLiteral("banco_mov"),
                             QStringLiteral("concepto"), QStringLiteral("diferido"), QStringLiteral("Recargo")});
    for (int c : {1, 5, 6, 7, 8, 9, 10, 11})
        Lista2->setColumnHidden(c, true);
    anchos_en_twips(Lista2, {2117, 0, 882, 1764, 1764, 0, 0, 0, 0, 0, 0, 0, 2540});
    mncb = new QMenu(QStringLiteral("menucb"), this);
    mncb->setObjectName(QStringLiteral("mncb"));
    QAction* mnaca = mncb->addAction(QStringLiteral("Factura de Compras"));
    mnaca->setObjectName(QStringLiteral("mnaca"));
    QAction* mn_act = mncb->addAction(QStringLiteral("Asociar con Anticipo"));
    mn_act->setObjectName(QStringLiteral("mn_act"));
    Barra = control(new QStatusBar(this), "Barra");

    txtBeneficiario = control(new QLineEdit(this), "txtBeneficiario");
    cmbFp = control(new QComboBox(this), "cmbFp");
    cmbFp->setEditable(true);
    cmbFp->addItems({QStringLiteral("CH"), QStringLiteral("TR"), QStringLiteral("EF"), QStringLiteral("DP")});
    cmbFp->setCurrentIndex(-1);
    chkDiferido = control(new QCheckBox(QStringLiteral("Diferido"), this), "chkDiferido");
    chkrecargo = control(new QCheckBox(QStringLiteral("Recargo Comisión"), this), "chkrecargo");
    ChkEndosable = control(new QCheckBox(QStringLiteral("No Endosable"), this), "ChkEndosable");
    cmbCB = control(new QComboBox(this), "cmbCB");
    cmbidcb = control(new QComboBox(this), "cmbidcb");
    cmbidcb->setVisible(false);
    cmdBanco = control(new QPushButton(QStringLiteral("..."), this), "cmdBanco");
    txtIdMov = control(new QLineEdit(QStringLiteral("0"), this), "txtIdMov");
    txtIdMov->setReadOnly(true);
    txtcompEgr = control(new QLineEdit(this), "txtcompEgr");
    cmdAnticipo = control(new QPushButton(QStringLiteral("Asociar Con Anticipo"), this), "cmdAnticipo");
    txtNroDepCh = control(new QLineEdit(this), "txtNroDepCh");
    cmbBanco = control(new QComboBox(this), "cmbBanco");
    cmbIDB = control(new QComboBox(this), "cmbIDB");
    cmbIDB->setVisible(false);
    DtpFecha = control(new CajaFecha(this), "DtpFecha");
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtpFecha->setCalendarPopup(true);
    txtMonto = control(new QLineEdit(QStringLiteral("0"), this), "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtconcepto = control(new QLineEdit(this), "txtconcepto");
    cmbISLR = control(new QComboBox(this), "cmbISLR");
    cmbIVA = control(new QComboBox(this), "cmbIVA");
    cmdActualizar = control(new QPushButton(QStringLiteral("Re-Calcular"), this), "cmdActualizar");
    cmdAdd = control(new QPushButton(QStringLiteral("+"), this), "cmdAdd");
    cmdEliminar = control(new QPushButton(QStringLiteral("-"), this), "cmdEliminar");
    cmdDist = control(new QPushButton(QStringLiteral("Distribuir Pagos"), this), "cmdDist");
    cmdNC = control(new QPushButton(QStringLiteral("NC =>"), this), "cmdNC");
    cmdNC->setToolTip(QStringLiteral("Convierte Notas de Créditos en Anticipos"));

    // layout
    auto* proveedor = new QHBoxLayout;
    proveedor->addWidget(txtCodigo);
    proveedor->addWidget(lblNombre, 1);
    proveedor->addWidget(cmdVer);
    auto* filtros = new QGridLayout;
    filtros->addWidget(chkAnulados, 0, 0);
    filtros->addWidget(chkTodos, 0, 1);
    filtros->addWidget(chkDolar, 1, 0);
    filtros->addWidget(chkbs, 1, 1);
    poner_filtros_periodo(filtros);
    filtros->addWidget(lblAnticipo, 0, 6);
    filtros->addWidget(txtAnticipo, 0, 7);
    filtros->addWidget(lblSaldo, 1, 6);
    filtros->addWidget(txtSaldo, 1, 7);
    auto* entrada = new QGridLayout;
    int f = 0;
    const auto fila = [&](const QString& texto, QWidget* w, QWidget* extra = nullptr) {
        entrada->addWidget(new QLabel(texto, this), f, 0);
        entrada->addWidget(w, f, 1);
        if (extra)
            entrada->addWidget(extra, f, 2);
        ++f;
    };
    fila(QStringLiteral("Beneficiario:"), txtBeneficiario);
    fila(QStringLiteral("Forma de Pago:"), cmbFp, chkDiferido);
    fila(QStringLiteral("Cta Bancaria:"), cmbCB, cmdBanco);
    fila(QStringLiteral("Nro Mov:"), txtNroDepCh, ChkEndosable);
    fila(QStringLiteral("Banco Mov:"), cmbBanco, chkrecargo);
    fila(QStringLiteral("Fecha:"), DtpFecha, txtcompEgr);
    fila(QStringLiteral("Monto:"), txtMonto, txtIdMov);
    fila(QStringLiteral("Concepto:"), txtconcepto);
    auto* marco = new QGroupBox(QStringLiteral("Retenciones"), this);
    auto* r = new QGridLayout(marco);
    r->addWidget(new QLabel(QStringLiteral("ISLR"), marco), 0, 0);
    r->addWidget(cmbISLR, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("IVA"), marco), 1, 0);
    r->addWidget(cmbIVA, 1, 1);
    r->addWidget(cmdActualizar, 2, 1);
    entrada->addWidget(marco, f++, 0, 1, 3);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdAnticipo, cmdDist, cmdNC})
        botones->addWidget(b);
    entrada->addLayout(botones, f++, 0, 1, 3);
    componer(proveedor, filtros, entrada);

    // events
    conectar_filtros(chkbs);
    connect(Lista, &QTreeWidget::itemClicked, this, [this] { seleccionar_documento(); });
    connect(Lista2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionar_pago(i); });
    // (the list starts in ascending order: the first click on a heading sorts descending)
    Lista->header()->setSortIndicator(-1, Qt::AscendingOrder);
    Lista->header()->setSectionsClickable(true);
    // (the order is kept here: the clicked header has already moved its own indicator)
    connect(Lista->header(), &QHeaderView::sectionClicked, this, [this, actual = Qt::AscendingOrder](int columna) mutable {
        const Qt::SortOrder orden = actual == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        actual = orden;
        Lista->sortItems(columna, orden);
        Lista->header()->setSortIndicator(columna, orden);
    });
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Lista, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mncb->popup(Lista->viewport()->mapToGlobal(p)); });
    connect(mnaca, &QAction::triggered, this, &FrmCXP::abrir_factura_compras);
    connect(mn_act, &QAction::triggered, this, &FrmCXP::asociar_anticipo_documento);
    conectar_entrada();
    connect(cmdActualizar, &QPushButton::clicked, this, &FrmCXP::recalcular_retenciones);
    // The user's choice of account brings its transfer surcharge settings.
    connect(cmbCB, qOverload<int>(&QComboBox::activated), this, [this] { cargar_recargo_otros_bancos(cmbidcb->currentText()); });
    connect(ChkEndosable, &QCheckBox::clicked, this, [this] {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"),
                       ChkEndosable->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(lblAnticipo, &QPushButton::clicked, this, [this] {
        contexto_menu().modo_consulta = 0;
        traspaso().documento_proveedor = txtCodigo->text();
        abrir_formulario_registrado(QStringLiteral("FrmAntProv"), QStringLiteral("Anticipos"));
    });
    // the hand-offs to the other payment forms
    const auto pendientes = [this](bool solo_marcados, bool con_fecha) {
        auto& sel = traspaso_pagos().pagos_seleccionados;
        sel.clear();
        for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
            QTreeWidgetItem* i = Lista->topLevelItem(n);
            if (i->text(cStatus) != QLatin1String("PENDIENTE") || (solo_marcados && i->checkState(0) != Qt::Checked))
                continue;
            QString datos = i->text(cNumero) + QLatin1Char(';') + i->text(cMonto) + QLatin1Char(';') + i->text(cSaldo);
            if (con_fecha)
                datos += QLatin1Char(';') + i->text(cEmision);
            sel.emplace_back(i->text(cDoc), datos);
        }
        sel.emplace_back();
    };
    connect(cmdDist, &QPushButton::clicked, this, [this, pendientes] {
        traspaso_pagos().pagos_seleccionados.clear();
        if (txtCodigo->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un proveedor"));
            return;
        }
        pendientes(false, true);
        traspaso().documento_proveedor = txtCodigo->text();
        contexto_menu().modo_consulta = 0;
        abrir_con_proveedor(QStringLiteral("FrmAbonos"), QStringLiteral("Abonos"));
    });
    connect(cmdAnticipo, &QPushButton::clicked, this, [this, pendientes] {
        traspaso_pagos().pagos_seleccionados.clear();
        int marcados = 0;
        for (int n = 0; n < Lista->topLevelItemCount(); ++n)
            marcados += Lista->topLevelItem(n)->checkState(0) == Qt::Checked;
        if (marcados == 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar al menos una factura"));
            return;
        }
        if (numero_texto(txtAnticipo->text()) == 0) {
            mostrar_advertencia(QStringLiteral("No hay anticipos que procesar"));
            return;
        }
        pendientes(true, false);
        traspaso().pago_desde_asiento = -1;
        traspaso().pago_modo = 0;
        contexto_menu().modo_consulta = 0;
        traspaso().documento_proveedor = txtCodigo->text();
        QWidget* destino = formulario_registrado(QStringLiteral("FrmAntCli")) ? formulario(QStringLiteral("FrmAntCli")) : nullptr;
        if (destino)
            if (auto* c = destino->findChild<QLineEdit*>(QStringLiteral("txtSel")))
                c->setText(formato(a_numero(txtMonto->text())));
        abrir_con_proveedor(QStringLiteral("FrmAntCli"), QStringLiteral("Anticipo a Proveedores"));
    });
    connect(cmdNC, &QPushButton::clicked, this, [this] {
        if (txtCodigo->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un proveedor"));
            return;
        }
        traspaso().documento_proveedor = txtCodigo->text();
        contexto_menu().modo_consulta = 0;
        abrir_con_proveedor(QStringLiteral("FrmNc"), QStringLiteral("Notas de Créditos"));
    });
    txtCodigo->installEventFilter(this);
    Lista->viewport()->installEventFilter(this);
    // the steps of the user coming to or leaving a box (not a list of its own opening, nor another window)
    al_entrar(txtCodigo, [this] { Barra->showMessage(QStringLiteral("Coloque parte del Rif o Nombre del proveedor,F4 para ver catálogo")); });
    al_salir(txtCodigo, [this] { leer_proveedor(); });
    al_salir(cmbCB, [this] {
        cmbidcb->setCurrentIndex(cmbCB->currentIndex());
        const QString n = txtNroDepCh->text().trimmed();
        if (cmbFp->currentText() == QLatin1String("CH") && (n.isEmpty() || n == QLatin1String("0")))
            proponer_cheque();
    });
    al_salir(cmbFp, [this] {
        if (cmbFp->currentText() == QLatin1String("EF")) {
            traspaso().banco_cuenta = cmbidcb->currentText();
            txtNroDepCh->setText(QString::number(siguiente_nro_mov_efectivo()));
        } else if (cmbFp->currentText() == QLatin1String("CH") && txtNroDepCh->text().trimmed().isEmpty()) {
            proponer_cheque();
        }
    });
    al_salir(txtMonto, [this] { txtMonto->setText(numero_plano(a_numero(txtMonto->text()))); });

    // load
    aplicar_estilo_formulario(this);
    ChkEndosable->setChecked(
        leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), ChkEndosable->isChecked() ? 1 : 0)
            .toInt() != 0);
    // (the type and bank fillers warn of their own failures; the load goes on after each)
    cargar_tipos_documento_pago(cmbSerie, 0, sesion().dialecto_verdadero);
    try {
        llenar_retenciones(cmbISLR, QStringLiteral("ret_islr"));
        llenar_retenciones(cmbIVA, QStringLiteral("ret_iva"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    asignar_iconos_lista(Lista);
    asignar_iconos_lista(Lista2);
    cargar_combos_bancos(cmbCB, cmbidcb, 1, false);
    cargar_combos_bancos(cmbBanco, cmbIDB, 0, false);
    DtpFecha->setDate(hoy());
    dtpDesde->setDate(kSinFecha);
    DtpHasta->setDate(hoy());
    txtCodigo->setText(traspaso().documento_proveedor);
    llenar_combo_monedas(cmbMoneda);
}

void FrmCXP::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    al_activarse();
}

void FrmCXP::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // (also on coming back from a window it opened)
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        al_activarse();
}

void FrmCXP::al_activarse()
{
    cerrar_recordsets_formulario();
    if (!traspaso().documento_proveedor.isEmpty()) {
        leer_proveedor();
        cmdVer->setFocus();
    } else {
        txtCodigo->setFocus();
    }
}

bool FrmCXP::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && objeto == Lista->viewport()) {
        // a click on the list away from its rows (an empty list, the space below them) totals
        // the ticked rows as a click on a row does
        const auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::LeftButton && !Lista->itemAt(m->position().toPoint()))
            seleccionar_documento();
    } else if (evento->type() == QEvent::KeyPress && objeto == txtCodigo) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        traspaso().busqueda_codigo.clear();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            buscar_proveedor(false);
            return true;
        }
        if (k->key() == Qt::Key_F4) {
            buscar_proveedor(true);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCXP::buscar_proveedor(bool siempre_catalogo)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodigo->text();
    if (!siempre_catalogo) {
        try {
            t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), txtCodigo->text(), 0, 0);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    if (t.busqueda_codigo.isEmpty()) {
        t.busqueda_tipo = 3;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    }
    txtCodigo->setText(t.busqueda_codigo);
    leer_proveedor();
    cmdVer->setFocus();
}

void FrmCXP::leer_proveedor()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {codigo});
        if (!rs.eof()) {
            lblNombre->setText(rs.texto(QStringLiteral("nombre")));
            txtBeneficiario->setText(lblNombre->text());
        }
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
    }
}

void FrmCXP::proponer_cheque()
{
    traspaso().banco_cuenta = cmbidcb->currentText();
    txtNroDepCh->setText(QStringLiteral("%1").arg(buscar_siguiente_cheque_libre(cmbidcb->currentText()), 8, 10, QLatin1Char('0')));
}

void FrmCXP::listar()
{
    QApplication::processEvents();
    chkDiferido->setChecked(false);
    const bool moneda_propia = cmbMoneda->currentIndex() < 1;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdAnticipo, cmdActualizar})
        b->setEnabled(moneda_propia);
    const MonedaReporte moneda = moneda_reporte(cmbMoneda->currentIndex());
    const QString simbolo = moneda.simbolo;
    EstadoMonedas& mm = estado_monedas();
    mm.mm_moneda_simbolo = simbolo;
    mm.mm_id = 0;
    mm.mm_tasas_movimiento.clear();
    lblSaldo->setText(QStringLiteral("Saldo ") + simbolo);
    lblAnticipo->setText(QStringLiteral("Anticipos ") + simbolo);
    traspaso().pago_modo = 0;
    FiltroDocumentosCxp f;
    f.proveedor = txtCodigo->text();
    f.anulados = chkAnulados->isChecked();
    f.cancelados = chkTodos->isChecked();
    f.solo_dolar = chkDolar->isChecked();
    f.solo_bs = chkbs->isChecked();
    f.desde = fecha_de(dtpDesde);
    f.hasta = fecha_de(DtpHasta);
    f.tipo = cmbSerie->currentText();
    f.pago_a_incluir = pago_a_incluir;
    pago_a_incluir = 0;
    Lista->clear();
    try {
        const std::vector<DocumentoCxp> docs = listar_documentos_cxp(conexion(), f, hoy());
        double total = 0;
        QString operacion = moneda.operacion;
        double tasa = moneda.tasa;
        for (const DocumentoCxp& d : docs) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setCheckState(0, Qt::Unchecked);
            i->setData(0, Qt::UserRole, d.tipo + d.numero);
            i->setText(cDoc, d.tipo);
            i->setIcon(cDoc, imagen_cv(d.status == QLatin1String("ANULADO") ? 2 : 1));
            i->setText(cNumero, d.numero);
            i->setText(cEmision, d.emision.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(cVence, d.vence.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(cMonto, formato(d.neto));
            i->setText(cSaldo, formato(d.saldo));
            i->setText(cStatus, d.status);
            i->setText(cDescIslr, d.desc_islr);
            i->setText(cIslr, formato(d.islr));
            i->setText(cDescIva, d.desc_iva);
            i->setText(cIva, formato(d.iva));
            i->setText(cInventario, d.inventario ? QString::number(sesion().dialecto_verdadero) : QStringLiteral("0"));
            i->setText(cVencidos, QString::number(d.vencidos));
            i->setText(cSubtotal, QString::number(d.subtotal, 'g', 15));
            if (moneda.convierte()) {
                // the document's stored currency values, else the conversion last in force (the
                // listing starts from the chosen currency's own rate)
                mm.mm_modulo = QStringLiteral("Compras");
                mm.mm_tipo_doc = d.tipo;
                mm.mm_numero = d.numero;
                mm.mm_proveedor = f.proveedor;
                mm.mm_id = moneda.id;
                consultar_valores_multimonedas(conexion(), mm.mm_modulo, mm.mm_tipo_doc, mm.mm_numero, mm.mm_proveedor, 0, 0, 0,
                                               mm.mm_id, DtpFecha->date());
                if (mm.mm_tasas_movimiento.size() == 1) {
                    operacion = mm.mm_tasas_movimiento.front().mm_fac;
                    tasa = mm.mm_tasas_movimiento.front().mm_valor;
                    mm.mm_operacion = operacion;
                    mm.mm_moneda_id2 = mm.mm_tasas_movimiento.front().mon_sim;
                    mm.mm_tasa = tasa;
                }
                const auto conv = [&](double v) { return convertir_monto_moneda(tasa, operacion, v); };
                i->setText(cMonto, formato(redondear(conv(d.neto_sin_redondear), 2)));
                i->setText(cSaldo, formato(conv(d.saldo)));
                i->setText(cIslr, formato(conv(d.islr)));
                i->setText(cIva, formato(conv(d.iva)));
                i->setText(cSubtotal, QString::number(conv(d.subtotal), 'g', 15));
            }
            for (int c : {int(cMonto), int(cSaldo), int(cIslr), int(cIva), int(cVencidos)})
                i->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            total += numero_texto(i->text(cSaldo));
        }
        // once a heading was clicked the list stays sorted by it
        if (const int orden = Lista->header()->sortIndicatorSection(); orden >= 0 && orden < Lista->columnCount())
            Lista->sortItems(orden, Lista->header()->sortIndicatorOrder());
        txtMonto->setText(QStringLiteral("0"));
        txtcompEgr->clear();
        cmbCB->setCurrentIndex(-1);
        cmbidcb->setCurrentIndex(-1);
        txtSaldo->setText(formato(total));
        const double anticipos = saldo_anticipos_proveedor(txtCodigo->text());
        if (moneda.convierte()) {
            mm.mm_operacion = moneda.operacion;
            mm.mm_tasa = moneda.tasa;
        }
        txtAnticipo->setText(formato(moneda.convierte() ? convertir_monto_moneda(moneda.tasa, moneda.operacion, anticipos)
                                                        : anticipos));
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
    }
}

void FrmCXP::seleccionar_documento()
{
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay documentos seleccionados"));
        return;
    }
    double saldo = 0;
    total_notas_credito_marcadas = 0;
    txtIdMov->setText(QStringLiteral("0"));
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        QTreeWidgetItem* i = Lista->topLevelItem(n);
        if (i->checkState(0) != Qt::Checked)
            continue;
        const double s = numero_texto(i->text(cSaldo));
        saldo += s;
        if (es_tipo_doc_nota_credito(i->text(cDoc)))
            total_notas_credito_marcadas += s;
    }
    traspaso().saldo_seleccionado = saldo;
    if (QTreeWidgetItem* i = Lista->currentItem())
        cargar_pagos_documento(i->text(cDoc), i->text(cNumero), txtCodigo->text());
    txtMonto->setText(numero_plano(saldo));
}

void FrmCXP::cargar_pagos_documento(const QString& tipo, const QString& numero, const QString& proveedor)
{
    Lista2->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.id_registro, r.id_mov, r.monto, e.banco, e.tipo_mov, e.nro_mov, e.fecha, "
                                "e.beneficiario, e.comp_egr, e.banco_mov, e.concepto, e.diferido, e.recargo "
                                "FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov WHERE r.tipo_doc = ? "
                                "AND r.numero = ? AND r.codprov = ? AND e.status <> 'ANULADO'"),
                 {tipo, numero, proveedor});
        const int v = sesion().dialecto_verdadero;
        for (; !rs.eof(); rs.siguiente()) {
            auto* i = new QTreeWidgetItem(Lista2);
            i->setText(0, rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy")));
            i->setIcon(0, imagen_cv(3));
            i->setText(1, rs.texto(QStringLiteral("banco")));
            i->setText(2, rs.texto(QStringLiteral("tipo_mov")));
            i->setText(3, rs.texto(QStringLiteral("nro_mov")));
            i->setText(4, formato(rs.doble(QStringLiteral("monto"))));
            i->setText(5, rs.texto(QStringLiteral("id_registro")));
            i->setText(6, rs.texto(QStringLiteral("id_mov")));
            i->setText(7, rs.texto(QStringLiteral("beneficiario")));
            i->setText(8, rs.texto(QStringLiteral("comp_egr")));
            i->setText(9, rs.texto(QStringLiteral("banco_mov")));
            i->setText(10, rs.texto(QStringLiteral("concepto")));
            // the flags times the dialect's true value: 1 or 0, the values of a check box
            i->setText(11, QString::number(rs.entero(QStringLiteral("diferido")) * v));
            i->setText(12, QString::number(rs.entero(QStringLiteral("recargo")) * v));
        }
    } catch (const ErrorBD& e) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
    }
}

void FrmCXP::seleccionar_pago(QTreeWidgetItem* fila)
{
    if (!fila)
        return;
    const QStringList datos = [fila] {
        QStringList d;
        for (int c = 0; c < 13; ++c)
            d << fila->text(c);
        return d;
    }();
    const int id_mov = datos[6].toInt();
    txtIdMov->setText(datos[6]);
    pago_a_incluir = id_mov;
    listar();
    QApplication::processEvents();
    if (!chkTodos->isChecked()) {
        chkTodos->setChecked(true);
        listar();
    }
    try {
        txtcompEgr->setText(datos[8]);
        txtBeneficiario->setText(datos[7]);
        cmbFp->setCurrentText(datos[2]);
        cmbidcb->setCurrentIndex(cmbidcb->findText(datos[1]));
        cmbCB->setCurrentIndex(cmbidcb->currentIndex());
        txtNroDepCh->setText(datos[3]);
        DtpFecha->setDate(QDate::fromString(datos[0], QStringLiteral("dd/MM/yyyy")));
        txtIdMov->setText(datos[6]);
        txtMonto->setText(numero_plano(total_renglones_pago(id_mov)));
        cmbIDB->setCurrentIndex(datos[9].isEmpty() ? -1 : cmbIDB->findText(datos[9]));
        cmbBanco->setCurrentIndex(cmbIDB->currentIndex());
        txtconcepto->setText(datos[10]);
        chkDiferido->setChecked(datos[11].toInt() != 0);
        chkrecargo->setChecked(datos[12].toInt() != 0);
        for (int n = 0; n < Lista->topLevelItemCount(); ++n)
            Lista->topLevelItem(n)->setCheckState(0, Qt::Unchecked);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_doc, numero FROM ren_cxp WHERE id_mov = ?"), {id_mov});
        for (; !rs.eof(); rs.siguiente())
            for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
                QTreeWidgetItem* i = Lista->topLevelItem(n);
                if (i->text(cDoc) == rs.texto(QStringLiteral("tipo_doc")) && i->text(cNumero) == rs.texto(QStringLiteral("numero")))
                    i->setCheckState(0, Qt::Checked);
            }
    } catch (const ErrorBD&) {
        cerrar_recordsets_formulario();
    }
}

std::vector<DocumentoPago> FrmCXP::documentos_lista() const
{
    std::vector<DocumentoPago> docs;
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        const QTreeWidgetItem* i = Lista->topLevelItem(n);
        DocumentoPago d;
        d.tipo = i->text(cDoc);
        d.numero = i->text(cNumero);
        d.emision_texto = i->text(cEmision);
        d.neto = numero_texto(i->text(cMonto));
        d.saldo = numero_texto(i->text(cSaldo));
        d.marcado = i->checkState(0) == Qt::Checked;
        docs.push_back(d);
    }
    return docs;
}

void FrmCXP::guardar()
{
    try {
        if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(2) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        PagoProveedor p;
        p.id_mov = txtIdMov->text().trimmed().toInt();
        p.proveedor = txtCodigo->text();
        p.nombre_proveedor = lblNombre->text();
        p.beneficiario = txtBeneficiario->text();
        p.fecha = DtpFecha->date();
        p.forma = cmbFp->currentText();
        p.numero = txtNroDepCh->text();
        p.texto_cuenta = cmbCB->currentText();
        p.cuenta = cmbCB->currentIndex() >= 0 ? cmbidcb->itemText(cmbCB->currentIndex()) : QString();
        p.banco_mov = cmbIDB->currentIndex() >= 0 ? cmbIDB->currentText().trimmed() : QString();
        p.monto = a_numero(txtMonto->text());
        p.concepto = txtconcepto->text();
        p.diferido = chkDiferido->isChecked();
        p.recargo = chkrecargo->isChecked();
        p.notas_credito_marcadas = total_notas_credito_marcadas;
        p.documentos = documentos_lista();
        p.pago_modo = traspaso().pago_modo;
        const QString rechazo = validar_pago_proveedor(p);
        if (!rechazo.isEmpty()) {
            mostrar_advertencia(rechazo);
            return;
        }
        if (p.forma == QLatin1String("CH") && p.id_mov == 0) {
            if (p.numero.trimmed().isEmpty()) {
                mostrar_advertencia(QStringLiteral("Debe especificar un número de cheque"));
                txtNroDepCh->setFocus();
                return;
            }
            if (existe_cheque_registrado(p.numero, p.cuenta, p.forma)) {
                txtNroDepCh->setFocus();
                return;
            }
        }
        const bool incluir = p.id_mov == 0;
        if (tiene_permiso_accion(incluir ? 1 : 2) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        // a surplus: the user chooses between a supplier advance and another expense
        const double pendiente = calcular_pendiente_seleccion(p);
        contexto_menu().modo_consulta = 0;
        // the surplus window closed without a choice leaves no cash box: another expense
        if (pendiente < p.monto) {
            elegir_sobrante(p.monto - pendiente);
            p.caja_anticipo = traspaso().banco_cuenta;
            p.excedente_elegido = p.monto - pendiente;
        }
        const PagoGuardado g = guardar_pago_proveedor(conexion(), p);
        traspaso().pago_modo = 0;
        if (preguntar(QStringLiteral("¿Desea Imprimir el Documento?"))) {
            if (p.forma == QLatin1String("CH")) {
                traspaso().documento_tipo.clear();
                configurar_impresora_documento(this);
                if (traspaso().modo_impresion != 0) {
                    mostrar_advertencia(QStringLiteral("Impresión Cancelada"));
                } else {
                    DatosCheque d;
                    d.cuenta = p.cuenta;
                    d.monto = p.monto;
                    d.beneficiario = p.beneficiario;
                    d.fecha = p.fecha;
                    d.id_mov = g.id_mov;
                    d.numero = p.numero;
                    d.texto_cuenta = p.texto_cuenta;
                    d.comprobante = g.comprobante;
                    d.no_endosable = ChkEndosable->isChecked();
                    d.concepto = g.concepto;
                    d.codigo_benef = p.proveedor;
                    d.pagado_a = p.nombre_proveedor;
                    imprimir_cheque_comprobante(d);
                }
            } else {
                traspaso().busqueda_tipo = 2;
                contexto_menu().banco_movimiento = g.id_mov;
                abrir_formulario_registrado(QStringLiteral("FrmCIngEgr"), QStringLiteral("Comprobantes"));
            }
        }
        listar();
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, e.mensaje());
        // the list was old: it shows what the documents owe now
        if (dynamic_cast<const SaldoExcedido*>(&e) || dynamic_cast<const SobranteNoElegido*>(&e))
            listar();
    }
}

void FrmCXP::eliminar()
{
    try {
        if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        const QDate fecha = DtpFecha->date();
        const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
        if (!cierre.isEmpty()) {
            mostrar_advertencia(traspaso().mensaje_error.isEmpty() ? cierre : traspaso().mensaje_error);
            return;
        }
        if (!esta_abierto_mes_administrativo(fecha)) {
            mostrar_advertencia(
                QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        QString id = txtIdMov->text().trimmed();
        if (tiene_asiento_contable_documento(QString(), id, 4, QString(), false, {})) {
            mostrar_advertencia(QStringLiteral("Movimiento contabilizado no puede ser Modificado!!!"));
            return;
        }
        const int id_mov = txtIdMov->text().trimmed().toInt();
        const std::vector<DocumentoPago> docs = documentos_lista();
        if (preguntar(QStringLiteral("¿Desea Anular el Registro?")))
            anular_pago_proveedor(conexion(), id_mov, txtCodigo->text(), docs);
        else
            actualizar_estados_documentos(conexion(), txtCodigo->text(), docs);
        txtIdMov->setText(QStringLiteral("0"));
        txtNroDepCh->clear();
        cmbFp->setCurrentIndex(-1);
        cmbCB->setCurrentIndex(-1);
        cmbidcb->setCurrentIndex(-1);
        txtMonto->setText(QStringLiteral("0"));
        listar();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCXP::recalcular_retenciones()
{
    if (cmbISLR->currentIndex() <= 0 && cmbIVA->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Para recalcular debe seleccionar al menos una retención!!"));
        return;
    }
    if (!preguntar(QStringLiteral("Este proceso recalcula el monto a pagar de las facturas seleccionadas,¿Desea Continuar ?")))
        return;
    if (!preguntar(QStringLiteral("¿Confirma realizar la retencion(es) Seleccionada(s)  ?")))
        return;
    std::vector<DocumentoRetencion> docs;
    auto& sel = traspaso_pagos().pagos_seleccionados;
    sel.clear();
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        QTreeWidgetItem* i = Lista->topLevelItem(n);
        if (i->checkState(0) != Qt::Checked)
            continue;
        docs.push_back({i->text(cDoc), i->text(cNumero), numero_texto(i->text(cSaldo)), i->text(cSubtotal).toDouble()});
        sel.emplace_back(i->text(cDoc), i->text(cNumero));
    }
    if (docs.empty()) {
        mostrar_advertencia(QStringLiteral("No hay Facturas seleccionadas"));
        return;
    }
    try {
        asignar_retenciones(conexion(), txtCodigo->text(), cmbISLR->currentData().toInt(), cmbIVA->currentData().toInt(),
                            DtpFecha->date(), docs);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    listar();
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        QTreeWidgetItem* i = Lista->topLevelItem(n);
        for (const auto& [tipo, numero] : sel)
            if (i->text(cDoc) == tipo && i->text(cNumero) == numero)
                i->setCheckState(0, Qt::Checked);
    }
    seleccionar_documento();
}

void FrmCXP::abrir_con_proveedor(const QString& nombre, const QString& titulo)
{
    QWidget* f = formulario_registrado(nombre) ? formulario(nombre) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(titulo));
    } else {
        if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCliente")))
            l->setText(lblNombre->text());
        mostrar_formulario_modal(f);
    }
    listar();
}

void FrmCXP::abrir_factura_compras()
{
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i) {
        mostrar_advertencia(QStringLiteral("No hay documentos seleccionados"));
        return;
    }
    Traspaso& t = traspaso();
    t.documento_proveedor = txtCodigo->text();
    t.documento_tipo = i->text(cDoc);
    t.documento_numero = i->text(cNumero);
    contexto_menu().modo_consulta = 0;
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.documento_mov = clase_tipo_documento(i->text(cDoc));
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

void FrmCXP::asociar_anticipo_documento()
{
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i)
        return;
    Traspaso& t = traspaso();
    t.documento_proveedor = txtCodigo->text();
    t.documento_tipo = i->text(cDoc);
    t.documento_numero = i->text(cNumero);
    t.saldo_seleccionado = numero_texto(i->text(cSaldo));
    t.pago_desde_asiento = 0;
    abrir_formulario_registrado(QStringLiteral("FrmAsoAnt"), QStringLiteral("Asociar Con Anticipos"));
    listar();
}

}  // namespace morvel
