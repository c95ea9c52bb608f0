#include "finance/frm_cxc.h"
#include "finance/frm_oi_ant.h"

#include "config/servicio_monedas.h"
#include "core/rutinas/reportes.h"
#include "core/ui/caja_fecha.h"
#include "finance/cuenta_cliente_moneda.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/cuenta_cliente.h"
#include "core/negocio/saldo_documento.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/impresion_formato_usuario.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace morvel {

namespace {

using namespace cuenta;

const QString kMesCerrado =
    QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");

bool verificar_fecha(const QDate& fecha)
{
    const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
    if (!cierre.isEmpty()) {
        mostrar_advertencia(cierre);
        return false;
    }
    if (!esta_abierto_mes_administrativo(fecha)) {
        mostrar_advertencia(kMesCerrado);
        return false;
    }
    return true;
}

}  // namespace

FrmCxC::FrmCxC(QWidget* padre) : VentanaCuenta(padre)
{
    setObjectName(QStringLiteral("FrmCxC"));
    setWindowTitle(QStringLiteral("CxC"));
    txtTipo = control(new QLineEdit(this), "txtTipo");
    txtTipo->setMaximumWidth(40);
    txtCodigo = control(new QLineEdit(this), "txtCodigo");
    Label1 = control(new QLabel(this), "Label1");
    cmdVer = control(new QPushButton(QStringLiteral("Ver"), this), "cmdVer");
    chkTodos = control(new QCheckBox(QStringLiteral("Ver Cancelados"), this), "chkTodos");
    chkAnulados = control(new QCheckBox(QStringLiteral("Ver Anulados"), this), "chkAnulados");
    chkBs = control(new QCheckBox(QStringLiteral("Ver solo facturas en bs."), this), "chkBs");
    chkDolar = control(new QCheckBox(QStringLiteral("Ver solo facturas en dólares"), this), "chkDolar");
    cmbMoneda = control(new QComboBox(this), "cmbMoneda");
    cmbMoneda->addItem(QStringLiteral("(Selecccione Moneda)"));
    dtpDesde = fecha_opcional(this, "dtpDesde");
    DtpHasta = fecha_opcional(this, "DtpHasta");
    cmbSerie = control(new QComboBox(this), "cmbSerie");
    Lista = control(new QTreeWidget(this), "Lista");
    Lista->setRootIsDecorated(false);
    Lista->setSortingEnabled(false);
    Lista->setHeaderLabels({QStringLiteral("Doc"), QStringLiteral("Número"), QStringLiteral("Emisión"), QStringLiteral("Vence"),
                            QStringLiteral("Monto a Cobrar"), QStringLiteral("Saldo"), QStringLiteral("Status"),
                            QStringLiteral("Inventario"), QStringLiteral("RET ISLR"), QStringLiteral("RET IVA"),
                            QStringLiteral("TC"), QStringLiteral("NC")});
    Lista2 = control(new QTreeWidget(this), "Lista2");
    Lista2->setRootIsDecorated(false);
    Lista2->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("FP"), QStringLiteral("Banco/Caja"),
                             QStringLiteral("Nro Dep/Ch"), QStringLiteral("Banco Dep/Ch"), QStringLiteral("Monto"),
                             QStringLiteral("id_mov"), QStringLiteral("concepto"), QStringLiteral("recibo"),
                             QStringLiteral("DIFERIDOS"), QString()});
    // the receipt's surcharge flag, which has no heading, is read by the form, not shown
    Lista2->setColumnHidden(10, true);
    txtSaldo = control(new QLineEdit(QStringLiteral("0,00"), this), "txtSaldo");
    lblsaldo = control(new QLabel(QStringLiteral("Saldo:"), this), "lblsaldo");
    txtAnticipo = control(new QLineEdit(QStringLiteral("0,00"), this), "txtAnticipo");
    lblAnticipo = control(new QPushButton(QStringLiteral("Anticipo de Clientes:"), this), "lblAnticipo");
    lblAnticipo->setFlat(true);
    cmdVPagos = control(new QPushButton(QStringLiteral("Ver Pagos"), this), "cmdVPagos");
    cmdVPagos->setToolTip(QStringLiteral("Visualizar pagos realizados a los documentos de ventas"));
    cmbFp = control(new QComboBox(this), "cmbFp");
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD"), QStringLiteral("DL"), QStringLiteral("BA"), QStringLiteral("ZE")});
    cmbCB = control(new QComboBox(this), "cmbCB");
    cmbidcb = control(new QComboBox(this), "cmbidcb");
    cmbidcb->setVisible(false);
    cmbBanco = control(new QComboBox(this), "cmbBanco");
    cmbIDB = control(new QComboBox(this), "cmbIDB");
    cmbIDB->setVisible(false);
    txtNroDepCh = control(new QLineEdit(this), "txtNroDepCh");
    DtpFecha = control(new CajaFecha(this), "DtpFecha");
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtpFecha->setCalendarPopup(true);
    txtMonto = control(new QLineEdit(QStringLiteral("0"), this), "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtconcepto = control(new QLineEdit(this), "txtconcepto");
    txtRecibo = control(new QLineEdit(this), "txtRecibo");
    chkDiferido = control(new QCheckBox(QStringLiteral("Diferido"), this), "chkDiferido");
    txtIdMov = control(new QLineEdit(QStringLiteral("0"), this), "txtIdMov");
    txtIdMov->setVisible(false);
    cmdAdd = control(new QPushButton(QStringLiteral("+"), this), "cmdAdd");
    cmdEliminar = control(new QPushButton(QStringLiteral("-"), this), "cmdEliminar");
    cmdBanco = control(new QPushButton(QStringLiteral("..."), this), "cmdBanco");
    cmdAnticipo = control(new QPushButton(QStringLiteral("Asociar con Anticipo"), this), "cmdAnticipo");
    cmdDist = control(new QPushButton(QStringLiteral("Distribuir Pagos"), this), "cmdDist");
    cmdDist->setToolTip(QStringLiteral("Realizar pagos a varias facturas con un solo pago"));
    cmdIVA0 = control(new QPushButton(QStringLiteral("Retención IVA"), this), "cmdIVA0");
    cmdIVA0->setToolTip(QStringLiteral("Asociar retenciones de IVA a varios documentos"));
    cmdIVA1 = control(new QPushButton(QStringLiteral("Retención ISLR"), this), "cmdIVA1");
    cmdIVA1->setToolTip(QStringLiteral("Asociar retenciones de ISLR a varios documentos"));
    cmdNC = control(new QPushButton(QStringLiteral("NC =>"), this), "cmdNC");
    cmdNC->setToolTip(QStringLiteral("Convierte Notas de Créditos en Anticipos"));
    MenuUsuario = new QMenu(QStringLiteral("Menu"), this);
    MenuUsuario->setObjectName(QStringLiteral("MenuUsuario"));
    QAction* mn01 = MenuUsuario->addAction(QStringLiteral("Anticipo Clientes"));
    mn01->setObjectName(QStringLiteral("mn01"));
    QAction* mn03 = MenuUsuario->addAction(QStringLiteral("Factura"));
    mn03->setObjectName(QStringLiteral("mn03"));
    QAction* mn02 = MenuUsuario->addAction(QStringLiteral("Imprimir"));
    mn02->setObjectName(QStringLiteral("mn02"));
    QAction* mn04 = MenuUsuario->addAction(QStringLiteral("Cancelar Con"));
    mn04->setObjectName(QStringLiteral("mn04"));

    // layout
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(txtTipo);
    cliente->addWidget(txtCodigo);
    cliente->addWidget(Label1, 1);
    cliente->addWidget(cmdVer);
    auto* filtros = new QGridLayout;
    filtros->addWidget(chkTodos, 0, 0);
    filtros->addWidget(chkAnulados, 0, 1);
    filtros->addWidget(chkBs, 1, 0);
    filtros->addWidget(chkDolar, 1, 1);
    poner_filtros_periodo(filtros);
    filtros->addWidget(cmdDist, 0, 6);
    filtros->addWidget(cmdVPagos, 1, 6);
    // the balances and the credit note on a third row, so the filters fit a small screen
    filtros->addWidget(lblsaldo, 2, 0);
    filtros->addWidget(txtSaldo, 2, 1);
    filtros->addWidget(lblAnticipo, 2, 2, 1, 2);
    filtros->addWidget(txtAnticipo, 2, 4, 1, 2);
    filtros->addWidget(cmdNC, 2, 6);
    auto* entrada = new QGridLayout;
    int f = 0;
    const auto fila = [&](const QString& texto, QWidget* w) {
        entrada->addWidget(new QLabel(texto, this), f, 0);
        entrada->addWidget(w, f++, 1);
    };
    fila(QStringLiteral("Forma de Pago:"), cmbFp);
    fila(QStringLiteral("Cta Bancaria:"), cmbCB);
    fila(QStringLiteral("Banco:"), cmbBanco);
    entrada->addWidget(cmdBanco, f - 1, 2);
    fila(QStringLiteral("Nro.:"), txtNroDepCh);
    fila(QStringLiteral("Fecha:"), DtpFecha);
    fila(QStringLiteral("Monto:"), txtMonto);
    fila(QStringLiteral("Concepto:"), txtconcepto);
    fila(QStringLiteral("Nro. Recibo:"), txtRecibo);
    entrada->addWidget(chkDiferido, f++, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdAnticipo, cmdIVA0, cmdIVA1})
        botones->addWidget(b);
    entrada->addLayout(botones, f++, 0, 1, 3);
    componer(cliente, filtros, entrada);

    // events
    conectar_filtros(chkBs);
    // A click on a row, its check box included, chooses that row (Qt does not make it current)
    // and totals the ticked rows; ticking a box by itself (the keyboard) changes nothing else.
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionar_documento(i); });
    // A click beside the rows (an empty list, or below the last row) chooses too: it says when
    // there is nothing to choose.
    Lista->viewport()->installEventFilter(this);
    // A click on a column heading sorts the rows by that column's text, ascending and descending
    // in turn.
    Lista->header()->setSectionsClickable(true);
    connect(Lista->header(), &QHeaderView::sectionClicked, this, [this](int columna) {
        orden_lista_ = orden_lista_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        Lista->sortItems(columna, orden_lista_);
    });
    connect(Lista2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionar_recibo(i); });
    conectar_entrada();
    connect(lblAnticipo, &QPushButton::clicked, this, [this] { abrir_con_cliente(QStringLiteral("FrmAntProv"), QStringLiteral("Anticipos")); });
    connect(cmdVPagos, &QPushButton::clicked, this, [this] {
        if (txtTipo->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un cliente"));
            return;
        }
        abrir_con_cliente(QStringLiteral("FrmRCEC"), QStringLiteral("Estado de Cuenta Clientes"));
    });
    connect(cmdAnticipo, &QPushButton::clicked, this, [this] {
        // the ticked pending documents, in list order, with the closing empty entry
        auto& sel = traspaso_pagos().pagos_seleccionados;
        sel.assign(1, {});
        if (!hay_marcados()) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar al menos una factura"));
            return;
        }
        if (a_numero(txtAnticipo->text()) == 0) {
            mostrar_advertencia(QStringLiteral("No hay anticipos que procesar"));
            return;
        }
        sel.clear();
        for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
            QTreeWidgetItem* i = Lista->topLevelItem(n);
            if (i->checkState(0) == Qt::Checked && i->text(6) == QLatin1String("PENDIENTE"))
                sel.emplace_back(i->text(0), i->text(1) + QStringLiteral(";") + i->text(4) + QStringLiteral(";") + i->text(5));
        }
        sel.emplace_back();
        traspaso().documento_tipo_pago = txtTipo->text();
        traspaso().documento_cliente = txtCodigo->text();
        traspaso().pago_desde_asiento = -1;
        traspaso().pago_modo = 0;
        contexto_menu().modo_consulta = -1;
        QWidget* f = formulario_registrado(QStringLiteral("FrmAntCli")) ? formulario(QStringLiteral("FrmAntCli")) : nullptr;
        if (!f) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Anticipo de Clientes")));
            return;
        }
        if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtSel")))
            c->setText(formato(a_numero(txtMonto->text())));
        if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCliente")))
            l->setText(Label1->text());
        mostrar_formulario_modal(f);
        listar();
    });
    connect(cmdDist, &QPushButton::clicked, this, [this] {
        // the pending documents of the list, in list order, with the closing empty entry
        auto& sel = traspaso_pagos().pagos_seleccionados;
        sel.assign(1, {});
        if (txtCodigo->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un cliente"));
            return;
        }
        sel.clear();
        for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
            QTreeWidgetItem* i = Lista->topLevelItem(n);
            if (i->text(6) == QLatin1String("PENDIENTE"))
                sel.emplace_back(i->text(0), i->text(1) + QStringLiteral(";") + i->text(4) + QStringLiteral(";") + i->text(5) +
                                                 QStringLiteral(";") + i->text(2));
        }
        sel.emplace_back();
        traspaso().documento_proveedor = txtTipo->text() + QStringLiteral(" ") + txtCodigo->text();
        contexto_menu().modo_consulta = -1;
        QWidget* f = formulario_registrado(QStringLiteral("FrmAbonos")) ? formulario(QStringLiteral("FrmAbonos")) : nullptr;
        if (!f) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Abonos")));
            return;
        }
        if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCliente")))
            l->setText(Label1->text());
        mostrar_formulario_modal(f);
        listar();
    });
    connect(cmdNC, &QPushButton::clicked, this, [this] {
        if (txtCodigo->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un cliente"));
            return;
        }
        traspaso().documento_proveedor = txtTipo->text() + QStringLiteral(" ") + txtCodigo->text();
        contexto_menu().modo_consulta = -1;
        QWidget* f = formulario_registrado(QStringLiteral("FrmNc")) ? formulario(QStringLiteral("FrmNc")) : nullptr;
        if (!f) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Notas de Créditos")));
            return;
        }
        if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCliente")))
            l->setText(Label1->text());
        mostrar_formulario_modal(f);
        listar();
    });
    connect(cmdIVA0, &QPushButton::clicked, this, [this] { retencion_varios_documentos(false); });
    connect(cmdIVA1, &QPushButton::clicked, this, [this] { retencion_varios_documentos(true); });
    connect(mn01, &QAction::triggered, this, &FrmCxC::abrir_anticipo_documento);
    connect(mn03, &QAction::triggered, this, [this] {
        QTreeWidgetItem* i = Lista->currentItem();
        if (!i)
            return;
        Traspaso& t = traspaso();
        t.documento_tipo = i->text(0);
        t.documento_numero = i->text(1);
        t.reporte_desde_grid = i->text(7).toInt() != 0;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(i->text(0));
        mostrar_formulario_por_nombre(formulario_documento_venta());
    });
    connect(mn02, &QAction::triggered, this, [this] {
        QTreeWidgetItem* i = Lista->currentItem();
        if (!i)
            return;
        try {
            Traspaso& t = traspaso();
            t.documento_tipo = i->text(0);
            t.documento_numero = i->text(1);
            contexto_menu().modo_consulta = -1;
            if (!existe_formato_personalizado()) {
                mostrar_formulario_por_nombre(es_tipo_doc_fiscal(t.documento_tipo) ? QStringLiteral("FrmFactSp") : QStringLiteral("FrmRecibo"));
                return;
            }
            // The type has its own layout: the document goes straight to the printer the user confirms.
            configurar_impresora_documento(this);
            if (t.modo_impresion != 0)
                return;
            const qlonglong n = t.documento_numero.toLongLong();
            imprimir_en_formato_usuario(t.documento_tipo, n, n);
        } catch (const std::exception& e) {
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
    });
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QTreeWidgetItem* i = Lista->currentItem();
        if (Lista->topLevelItemCount() == 0 || !i || i->text(6) == QLatin1String("ANULADO"))
            return;
        MenuUsuario->popup(Lista->viewport()->mapToGlobal(p));
    });
    txtCodigo->installEventFilter(this);
    // the steps of the user coming to or leaving a box (not a list of its own opening, a box or
    // another window)
    al_entrar(txtCodigo, [this] { Barra->showMessage(QStringLiteral("Coloque parte del Rif o Nombre del cliente,F4 para ver catálogo")); });
    al_salir(txtCodigo, [this] { leer_cliente(); });
    al_salir(cmbFp, [this] {
        if (cmbFp->currentText() != QLatin1String("EF"))
            return;
        traspaso().banco_cuenta = cmbidcb->currentText();
        txtNroDepCh->setText(QString::number(siguiente_nro_mov_efectivo()));
    });
    al_salir(txtMonto, [this] { txtMonto->setText(numero_plano(a_numero(txtMonto->text()))); });

    // load
    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    asignar_iconos_lista(Lista2);
    try {
        cargar_tipos_documento_pago(cmbSerie, sesion().dialecto_verdadero, sesion().dialecto_verdadero);
        txtCodigo->setText(traspaso().documento_cliente);
        txtTipo->setText(traspaso().documento_tipo_pago);
        DtpFecha->setDate(hoy());
        dtpDesde->setDate(kSinFecha);
        DtpHasta->setDate(hoy());
        if (multimoneda_activa())
            llenar_combo_monedas(cmbMoneda);
        cargar_combos_bancos(cmbCB, cmbidcb, 1, false);
        cargar_combos_bancos(cmbBanco, cmbIDB, 0, false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmCxC::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Lista->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(evento);
        // (a click on a row is itemClicked's, after its check box took the click)
        if (m->button() == Qt::LeftButton && !Lista->itemAt(m->position().toPoint()))
            QTimer::singleShot(0, this, [this] { seleccionar_documento(); });
        return false;
    }
    if (evento->type() == QEvent::KeyRelease && objeto == txtCodigo && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F4) {
        // F4: the client search; the box takes its answer, empty when nothing was chosen.
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_texto = txtCodigo->text();
        t.busqueda_tipo = 2;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        txtCodigo->setText(t.busqueda_codigo);
        // through the box on to "Ver": the box left reads the client
        leer_cliente();
        txtCodigo->setFocus();
        cmdVer->setFocus();
        return true;
    }
    if (evento->type() == QEvent::KeyPress && objeto == txtCodigo) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = txtCodigo->text();
            try {
                t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 0, 0);
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
            }
            if (t.busqueda_codigo.isEmpty()) {
                t.busqueda_tipo = 2;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            }
            if (!t.busqueda_codigo.isEmpty()) {
                txtCodigo->setText(t.busqueda_codigo);
                leer_cliente();
                cmdVer->setFocus();
            }
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCxC::leer_cliente()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            txtTipo->setText(rs.texto(QStringLiteral("tipo")));
            Label1->setText(rs.texto(QStringLiteral("razonsocial")).trimmed());
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->clear();
}

void FrmCxC::limpiar_texto()
{
    txtMonto->setText(QStringLiteral("0"));
    DtpFecha->setDate(hoy());
    cmbFp->setCurrentIndex(0);
    cmbCB->setCurrentIndex(-1);
    cmbidcb->setCurrentIndex(-1);
    cmbBanco->setCurrentIndex(-1);
    cmbIDB->setCurrentIndex(-1);
    txtNroDepCh->clear();
    txtRecibo->clear();
    txtconcepto->clear();
    chkDiferido->setChecked(false);
}

void FrmCxC::listar()
{
    QApplication::processEvents();
    limpiar_texto();
    // another currency than the base one only shows the account: no entries in it
    EstadoMonedas& monedas = estado_monedas();
    monedas.mm_id = 0;
    monedas.mm_tasas_movimiento.clear();
    const bool otra_moneda = cmbMoneda->currentIndex() > 0;
    const MonedaReporte moneda = moneda_reporte(cmbMoneda->currentIndex());
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdAnticipo})
        b->setEnabled(!otra_moneda);
    const QString simbolo = otra_moneda ? moneda.simbolo : empresa().empresa_id_mon;
    lblsaldo->setText(QStringLiteral("Saldo ") + simbolo);
    lblAnticipo->setText(QStringLiteral("Anticipo de Clientes ") + simbolo);
    FiltroCuentaCliente f;
    f.tipo = txtTipo->text();
    f.codigo = txtCodigo->text();
    f.cancelados = chkTodos->isChecked();
    f.anulados = chkAnulados->isChecked();
    f.desde = fecha_de(dtpDesde);
    f.hasta = fecha_de(DtpHasta);
    f.dolar = chkDolar->isChecked();
    f.bs = chkBs->isChecked();
    f.serie = cmbSerie->currentText().trimmed();
    f.sucursal = traspaso().sucursal_filtro;
    f.id_mov_recibo = filtro_cobro_;
    filtro_cobro_ = 0;
    // the rows of an earlier listing go first, also when this one fails
    Lista->clear();
    try {
        CuentaCliente cc = listar_cuenta_cliente(f);
        if (otra_moneda && moneda.convierte())
            convertir_cuenta_cliente_moneda(conexion(), cc, moneda.id, DtpFecha->date(), moneda.tasa, moneda.operacion);
        const QString verdadero = QString::number(sesion().dialecto_verdadero);
        const QIcon documento = imagen_cv(1), anulado = imagen_cv(2);
        for (const DocumentoCuentaCliente& d : cc.documentos) {
            auto* i = new QTreeWidgetItem(Lista);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(0, Qt::Unchecked);
            i->setIcon(0, d.status_listado == QLatin1String("ANULADO") ? anulado : documento);
            i->setText(0, d.tipo_doc);
            i->setText(1, QString::number(d.numero));
            i->setText(2, d.emision.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(3, d.vence.toString(QStringLiteral("dd/MM/yyyy")));
            i->setText(4, formato(d.neto));
            i->setText(5, formato(d.saldo));
            i->setText(6, d.status_listado);
            i->setText(7, d.inventario ? verdadero : QStringLiteral("0"));
            i->setText(8, formato(d.ret_islr));
            i->setText(9, formato(d.ret_iva));
            i->setText(10, d.tipo_ctto);
            i->setText(11, d.nro_ctto);
        }
        txtSaldo->setText(formato(cc.saldo_total));
        txtAnticipo->setText(formato(cc.anticipo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCxC::seleccionar_documento(QTreeWidgetItem* fila)
{
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay documentos seleccionados"));
        return;
    }
    QTreeWidgetItem* actual = fila ? fila : Lista->currentItem();
    if (!actual) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("No hay datos disponibles"));
        return;
    }
    // the row chosen is the current one (its menu acts on it)
    if (Lista->currentItem() != actual)
        Lista->setCurrentItem(actual, 0, QItemSelectionModel::NoUpdate);
    traspaso().cantidad_marcados = Lista->indexOfTopLevelItem(actual) + 1;
    txtIdMov->setText(QStringLiteral("0"));
    sumar_marcados();
    try {
        listar_cobros_documento(actual->text(0), actual->text(1), Lista2);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCxC::sumar_marcados()
{
    saldo_seleccionado = 0;
    monto_notas_credito = 0;
    try {
        for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
            QTreeWidgetItem* i = Lista->topLevelItem(n);
            if (i->checkState(0) != Qt::Checked)
                continue;
            const double saldo = numero_texto(i->text(5));
            saldo_seleccionado += saldo;
            if (es_tipo_doc_nota_credito(i->text(0)))
                monto_notas_credito += saldo;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtMonto->setText(formato(saldo_seleccionado));
}

void FrmCxC::seleccionar_recibo(QTreeWidgetItem* fila)
{
    if (!fila)
        return;
    const int id = fila->text(6).toInt();
    txtIdMov->setText(QString::number(id));
    filtro_cobro_ = id;
    listar();
    cmbIDB->setCurrentIndex(-1);
    cmbidcb->setCurrentIndex(cmbidcb->findText(fila->text(2)));
    cmbCB->setCurrentIndex(cmbidcb->currentIndex());
    cmbFp->setCurrentIndex(cmbFp->findText(fila->text(1)));
    txtNroDepCh->setText(fila->text(3));
    txtconcepto->setText(fila->text(7));
    txtRecibo->setText(fila->text(8));
    chkDiferido->setChecked(casilla_marcada(fila, 9));
    const QDate d = QDate::fromString(fila->text(0), QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        DtpFecha->setDate(d);
    cmbIDB->setCurrentIndex(fila->text(4).isEmpty() ? -1 : cmbIDB->findText(fila->text(4)));
    cmbBanco->setCurrentIndex(cmbIDB->currentIndex());
    try {
        txtMonto->setText(numero_plano(total_renglones_cobro(id)));
        // the receipt's documents are ticked: the amount stays the receipt's
        for (int n = 0; n < Lista->topLevelItemCount(); ++n)
            Lista->topLevelItem(n)->setCheckState(0, Qt::Unchecked);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo_doc, numero FROM ren_cxc WHERE id_mov = ? AND tipo_doc IS NOT NULL"), {id});
        for (; !rs.eof(); rs.siguiente())
            for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
                QTreeWidgetItem* i = Lista->topLevelItem(n);
                if (i->text(0) == rs.texto(QStringLiteral("tipo_doc")) && i->text(1) == rs.texto(QStringLiteral("numero")))
                    i->setCheckState(0, Qt::Checked);
            }
    } catch (const ErrorBD&) {
    }
}

void FrmCxC::guardar()
{
    const int id_mov = txtIdMov->text().trimmed().toInt();
    const QDate fecha = DtpFecha->date();
    try {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        if (!verificar_fecha(fecha))
            return;
        if (id_mov != 0) {
            QString n = QString::number(id_mov);
            if (tiene_asiento_contable_documento(QString(), n, 3, QString(), false, QDate())) {
                mostrar_advertencia(QStringLiteral("Movimiento contabilizado no puede ser Modificado!!!"));
                return;
            }
        }
        EntradaCobroMarcados e;
        for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
            QTreeWidgetItem* i = Lista->topLevelItem(n);
            if (i->checkState(0) != Qt::Checked)
                continue;
            DocumentoMarcado d;
            d.tipo_doc = i->text(0);
            d.numero = i->text(1).toInt();
            d.emision = QDate::fromString(i->text(2), QStringLiteral("dd/MM/yyyy"));
            d.monto_cobrar = numero_texto(i->text(4));
            d.tipo_ctto = i->text(10);
            d.nro_ctto = i->text(11);
            e.documentos.push_back(d);
        }
        if (e.documentos.empty()) {
            mostrar_advertencia(QStringLiteral("No hay Facturas seleccionadas"));
            return;
        }
        if (cmbCB->currentText().trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe Seleccionar un banco"));
            return;
        }
        const QString cuenta = cmbidcb->itemText(cmbCB->currentIndex());
        if (verificar_movimiento_ingreso_repetido(txtNroDepCh->text(), cuenta))
            return;
        e.cliente_tipo = txtTipo->text();
        e.cliente_codigo = txtCodigo->text();
        e.cliente_nombre = Label1->text();  // the payer, as the window shows it
        e.forma = cmbFp->currentText();
        e.cuenta = cuenta;
        e.banco_mov = cmbIDB->currentIndex() >= 0 ? QVariant(cmbIDB->currentText()) : QVariant();
        e.nro_mov = txtNroDepCh->text();
        e.fecha = fecha;
        e.monto = a_numero(txtMonto->text());
        e.notas_credito = monto_notas_credito;
        e.concepto = txtconcepto->text();
        e.recibo = txtRecibo->text();
        e.diferido = chkDiferido->isChecked();
        e.id_mov = id_mov;
        if (!preguntar(QStringLiteral("¿Desea Agregar el cobro por ") + numero_plano(e.monto - e.notas_credito) +
                       QStringLiteral(" de fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?"))) {
            contexto_menu().banco_movimiento = 0;
            return;
        }
        if (id_mov == 0 && tiene_permiso_accion(1) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        // The surplus is settled before anything is written, so no transaction waits on the user;
        // its window closed without a choice leaves no cash box: the surplus is other income.
        const double sobrante = sobrante_cobro_marcados(e);
        if (sobrante > 0) {
            contexto_menu().modo_consulta = -1;
            elegir_sobrante(sobrante);
            e.caja_anticipo = traspaso().banco_cuenta;
            e.sobrante_elegido = sobrante;
        }
        const ResultadoCobroMarcados r = guardar_cobro_marcados(conexion(), e);
        if (r.contabilizado) {
            mostrar_advertencia(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser modificado(s)"));
            return;
        }
        if (preguntar(QStringLiteral("¿Desea imprimir comprobante de ingreso?"))) {
            traspaso().busqueda_tipo = 1;
            contexto_menu().banco_movimiento = r.id_mov;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"));
        }
        limpiar_texto();
        listar();
        contexto_menu().banco_movimiento = 0;
    } catch (const SobranteNoElegido& err) {
        // the list was old: it shows what the documents owe now
        mostrar_advertencia(QString(), err.mensaje());
        listar();
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
    }
}

void FrmCxC::eliminar()
{
    const int id_mov = txtIdMov->text().trimmed().toInt();
    try {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        if (!verificar_fecha(DtpFecha->date()))
            return;
        QString n = QString::number(id_mov);
        if (id_mov > 0 && tiene_asiento_contable_documento(QString(), n, 3, QString(), false, QDate())) {
            mostrar_advertencia(QStringLiteral("Movimiento contabilizado no puede ser Modificado!!!"));
            return;
        }
        if (preguntar(QStringLiteral("¿Desea Anular el Registro?"))) {
            // (a receipt posted meanwhile from another workstation is annulled all the same)
            const AnulacionCobro a = anular_cobro_cliente(conexion(), id_mov);
            if (a == AnulacionCobro::AnticipoUsado) {
                mostrar_advertencia(QStringLiteral("El anticipo generado por el sobrante de este cobro ya fue utilizado; "
                                                   "el cobro no puede ser anulado"));
                return;
            }
        }
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        return;
    }
    txtIdMov->setText(QStringLiteral("0"));
    limpiar_texto();
    txtMonto->setText(QStringLiteral("0"));
    listar();
}

bool FrmCxC::hay_marcados() const
{
    for (int n = 0; n < Lista->topLevelItemCount(); ++n)
        if (Lista->topLevelItem(n)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

void FrmCxC::retencion_varios_documentos(bool islr)
{
    // every ticked document, whatever its status, in list order, with the closing empty entry
    auto& sel = traspaso_pagos().pagos_seleccionados;
    sel.assign(1, {});
    if (!hay_marcados()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos una factura"));
        return;
    }
    sel.clear();
    for (int n = 0; n < Lista->topLevelItemCount(); ++n) {
        QTreeWidgetItem* i = Lista->topLevelItem(n);
        if (i->checkState(0) == Qt::Checked)
            sel.emplace_back(i->text(0), i->text(1));
    }
    sel.emplace_back();
    contexto_menu().permiso_retenciones = islr ? -1 : 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmRetLote"));
    listar();
}

void FrmCxC::abrir_con_cliente(const QString& nombre, const QString& titulo)
{
    // the advances list and the statement write nothing: the listing stays as it is
    traspaso().documento_tipo_pago = txtTipo->text();
    traspaso().documento_cliente = txtCodigo->text();
    contexto_menu().modo_consulta = -1;
    mostrar_formulario_por_nombre(nombre, titulo);
}

void FrmCxC::abrir_anticipo_documento()
{
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i)
        return;
    Traspaso& t = traspaso();
    t.documento_tipo = i->text(0);
    t.documento_numero = i->text(1);
    t.documento_tipo_pago = txtTipo->text();
    t.documento_cliente = txtCodigo->text();
    t.pago_desde_asiento = 0;
    t.documento_dato4 = i->text(8);
    saldo_seleccionado = numero_texto(i->text(5));
    // the advance window takes its side from the shared mode: a client's here
    contexto_menu().modo_consulta = -1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmAntCli"), QStringLiteral("Anticipo de Clientes"));
    listar();
}

}  // namespace morvel
