#include "sales/caja/frm_abonar_caja_v2.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/caja/frm_sel_ant.h"
#include "sales/caja/modelo_pagos_caja.h"
#include "sales/caja/tipos_pago.h"
#include "sales/caja/vista_recibo.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

QLineEdit* caja_resumen(QWidget* padre, const char* nombre)
{
    auto* t = new QLineEdit(QStringLiteral("0"), padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setEnabled(false);
    t->setAlignment(Qt::AlignRight);
    return t;
}

QString montos(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace

FrmAbonarCajaV2::FrmAbonarCajaV2(QWidget* padre) : QDialog(padre), modelo_(new ModeloPagosCaja(this))
{
    setObjectName(QStringLiteral("FrmAbonarCajaV2"));
    setWindowTitle(QStringLiteral("Abono a Caja"));
    auto nombre = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); return w; };

    Label2 = new QLabel(QStringLiteral("=> Total Documento $"), this);
    lblTotal = new QLabel(QStringLiteral("0,00"), this);
    lblDolar = new QLabel(QStringLiteral("=> Documento #"), this);
    lblDocumento = new QLabel(this);
    nombre(Label2, "Label2");
    nombre(lblTotal, "lblTotal");
    nombre(lblDolar, "lblDolar");
    nombre(lblDocumento, "lblDocumento");
    Label1 = new EtiquetaAccion(QStringLiteral("Label1"), QStringLiteral("Tipo de Pagos"), this);
    dtpFecha = new CajaFecha(this);
    nombre(dtpFecha, "dtpFecha");
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setCalendarPopup(true);

    fpPagos = new QTableView(this);
    nombre(fpPagos, "fpPagos");
    fpPagos->setModel(modelo_);
    usar_delegado_celdas(fpPagos);
    for (int c = ModeloPagosCaja::E; c < ModeloPagosCaja::Columnas; ++c)
        fpPagos->setColumnHidden(c, true);
    fpPagos->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // the widths of A to D in characters of the grid's font
    const int caracter = fpPagos->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const std::pair<int, double> anchos[] = {
        {ModeloPagosCaja::A, 38.2}, {ModeloPagosCaja::B, 13.5}, {ModeloPagosCaja::C, 16.19}, {ModeloPagosCaja::D, 13.66}};
    for (const auto& [columna, caracteres] : anchos)
        fpPagos->setColumnWidth(columna, qRound(caracteres * caracter));

    txtPendiente = caja_resumen(this, "txtPendiente");
    txtCobrado = caja_resumen(this, "txtCobrado");
    txtDescuento = caja_resumen(this, "txtDescuento");
    txtSobrante = caja_resumen(this, "txtSobrante");
    txtSaldo = caja_resumen(this, "txtSaldo");
    txtAnticipo = caja_resumen(this, "txtAnticipo");
    cmdAnt = new QPushButton(QStringLiteral("Asociar Anticipo"), this);
    nombre(cmdAnt, "cmdAnt");

    fpAbonos = new QTableWidget(0, 5, this);
    nombre(fpAbonos, "fpAbonos");
    fpAbonos->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Monto"), QStringLiteral("Opción")});
    fpAbonos->setEditTriggers(QAbstractItemView::NoEditTriggers);

    cmdAceptar = new QPushButton(imagen_cv(2), QStringLiteral("Guardar"), this);
    nombre(cmdAceptar, "cmdAceptar");
    cmdAceptar->setToolTip(QStringLiteral("Guarda la información suministrada"));
    cmdSalir = new QPushButton(imagen_cv(6), QStringLiteral("Salir"), this);
    nombre(cmdSalir, "cmdSalir");
    cmdSalir->setToolTip(QStringLiteral("Cierra el formulario de pagos"));
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    nombre(Command1, "Command1");
    Command1->hide();

    construir_marco_recibo(this, false);

    auto* cab = new QGridLayout;
    cab->addWidget(Label2, 0, 0);
    cab->addWidget(lblTotal, 0, 1);
    cab->addWidget(lblDolar, 1, 0);
    cab->addWidget(lblDocumento, 1, 1);
    cab->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 2, 0);
    cab->addWidget(dtpFecha, 2, 1);
    cab->addWidget(new QLabel(QStringLiteral("Nro. Mov:"), this), 3, 0);
    cab->addWidget(Label1, 4, 0);
    auto* res = new QGridLayout;
    const std::pair<const char*, QLineEdit*> cajas[] = {{"Pendiente", txtPendiente}, {"Cobrado", txtCobrado},
                                                        {"Descuento", txtDescuento}, {"Sobrante", txtSobrante},
                                                        {"Saldo", txtSaldo}};
    int col = 0;
    for (const auto& [t, caja] : cajas) {
        res->addWidget(new QLabel(QString::fromLatin1(t), this), 0, col);
        res->addWidget(caja, 1, col++);
    }
    res->addWidget(txtAnticipo, 2, 0);
    res->addWidget(cmdAnt, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cab);
    principal->addWidget(fpPagos, 2);
    principal->addLayout(res);
    principal->addWidget(fpAbonos, 1);
    principal->addWidget(frmImprimir, 1);
    principal->addLayout(botones);

    connect(modelo_, &ModeloPagosCaja::totales_cambiados, this, &FrmAbonarCajaV2::asignar_resumen);
    // Enter moves on: on a cell, and in a cell's editor once the value is taken (the delegate
    // closes such an editor with SubmitModelCache; Tab, Escape and a click elsewhere do not).
    fpPagos->installEventFilter(this);
    connect(fpPagos->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QMetaObject::invokeMethod(this, [this] { siguiente_celda(); }, Qt::QueuedConnection);
            });
    connect(fpPagos, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == ModeloPagosCaja::A)
            cobrar_tipo(i.row());
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAbonarCajaV2::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &FrmAbonarCajaV2::procesar_sobrantes);
    connect(cmdAnt, &QPushButton::clicked, this, &FrmAbonarCajaV2::asociar_anticipo);
    connect(cmdPrinter, &QPushButton::clicked, this, &FrmAbonarCajaV2::imprimir_recibo);
    connect(Label1, &EtiquetaAccion::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmTipoPago")); });

    aplicar_estilo_formulario(this);
    cargar_tp();
}

bool FrmAbonarCajaV2::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == fpPagos && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            siguiente_celda();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmAbonarCajaV2::siguiente_celda()
{
    const QModelIndex i = fpPagos->currentIndex();
    if (!i.isValid())
        return;
    int fila = i.row();
    int columna = i.column() + 1;
    while (columna < ModeloPagosCaja::Columnas && (fpPagos->isColumnHidden(columna) || !(modelo_->flags(modelo_->index(fila, columna)) & Qt::ItemIsEditable)))
        ++columna;
    if (columna >= ModeloPagosCaja::Columnas) {
        if (fila + 1 >= modelo_->rowCount())
            return;
        ++fila;
        columna = ModeloPagosCaja::B;
    }
    fpPagos->setCurrentIndex(modelo_->index(fila, columna));
}

DocumentoCaja FrmAbonarCajaV2::documento() const
{
    return documento_caja_traspaso();
}

void FrmAbonarCajaV2::cargar_tp()
{
    lblDocumento->setText(traspaso().documento_tipo + QLatin1Char(' ') + traspaso().documento_numero);
    lblTotal->setText(montos(traspaso().documento_total));
    dtpFecha->setDate(hoy());
    std::vector<LineaPagoCaja> lineas;
    try {
        for (const TipoPago& t : leer_tipos_pago(conexion())) {
            LineaPagoCaja l;
            l.tp_id = t.id;
            l.tipo = t.descripcion;
            l.aumento = t.aumento;
            l.porc_descuento = t.descuento;
            lineas.push_back(l);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    modelo_->fijar_lineas(std::move(lineas));
    actualizar_pagos_documento();
    asignar_resumen();
}

void FrmAbonarCajaV2::actualizar_pagos_documento()
{
    const DocumentoCaja d = documento();
    try {
        txtAnticipo->setText(numero_editable(redondear(saldo_anticipos_cliente_referencia(d.cliente_tipo, d.cliente_codigo), 2)));
        fpAbonos->setRowCount(0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.id_mov AS id_mov, MAX(e.nro_mov) AS nro_mov, MAX(e.fecha) AS fecha, "
                                "SUM(") + monto_a_su_tasa() + QStringLiteral(") AS monto "
                                "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                "WHERE r.tipo_doc = ? AND r.numero = ? GROUP BY e.id_mov ORDER BY e.id_mov"),
                 {d.tipo, d.numero});
        for (; !rs.eof(); rs.siguiente()) {
            const int fila = fpAbonos->rowCount();
            fpAbonos->insertRow(fila);
            fpAbonos->setItem(fila, 0, new QTableWidgetItem(rs.texto(QStringLiteral("id_mov"))));
            fpAbonos->setItem(fila, 1, new QTableWidgetItem(rs.texto(QStringLiteral("nro_mov"))));
            fpAbonos->setItem(fila, 2, new QTableWidgetItem(rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy"))));
            auto* monto = new QTableWidgetItem(formatear_decimales(rs.doble(QStringLiteral("monto")), int(empresa().empresa_decimales)));
            monto->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fpAbonos->setItem(fila, 3, monto);
            auto* b = new QPushButton(QStringLiteral("Imprimir"), fpAbonos);
            connect(b, &QPushButton::clicked, this, [this, b] {
                for (int f = 0; f < fpAbonos->rowCount(); ++f)
                    if (fpAbonos->cellWidget(f, 4) == b) {
                        reimprimir(f);
                        return;
                    }
            });
            fpAbonos->setCellWidget(fila, 4, b);
        }
        const double pendiente = d.total - pagado_documento_caja(conexion(), d.tipo, d.numero);
        modelo_->fijar_pendiente(pendiente);
        // The summary boxes keep what they show until the next change of a line.
        refrescando_ = true;
        modelo_->limpiar();
        refrescando_ = false;
        cmdAceptar->setEnabled(pendiente > 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAbonarCajaV2::asignar_resumen()
{
    if (refrescando_)
        return;
    const TotalesCobroCaja t = modelo_->totales();
    txtPendiente->setText(montos(t.pendiente));
    txtCobrado->setText(montos(t.cobrado));
    txtDescuento->setText(montos(t.descuento));
    txtSobrante->setText(montos(t.sobrante));
    txtSaldo->setText(montos(t.saldo));
}

QString FrmAbonarCajaV2::texto_auditoria(const QString& caja) const
{
    return QStringLiteral("Registró ") + windowTitle() + QStringLiteral(" cuenta ") + caja +
           QStringLiteral(" documento asociado ") + traspaso().documento_tipo + QLatin1Char(' ') + traspaso().documento_numero;
}

CobroCaja FrmAbonarCajaV2::nuevo_cobro() const
{
    CobroCaja c;
    c.documento = documento();
    c.caja = empresa().empresa_caja;
    c.caja_anticipos = empresa().empresa_caja_ant;
    c.fecha = dtpFecha->date();
    c.pendiente = modelo_->pendiente();
    c.lineas = modelo_->lineas();
    c.texto_auditoria = texto_auditoria(c.caja);
    c.modulo_auditoria = modulo_auditoria(property("Tag").toString());
    return c;
}

bool FrmAbonarCajaV2::ejecutar_cobro(CobroCaja& cobro)
{
    contexto_menu().banco_movimiento = 0;
    traspaso().texto_pasado = QStringLiteral("Pago documento ") + cobro.documento.tipo + QLatin1Char(' ') +
                              QString::number(cobro.documento.numero);
    // The surplus is offered before anything is written, so that the collection, its advance and
    // the document's paid mark are stored together.
    const double s = sobrante_cobro_caja(cobro);
    if (s > 0)
        cobro.anticipo_sobrante =
            ui().pregunta(QCoreApplication::applicationName(), QStringLiteral("Hay un sobrante de ") + montos(s) +
                                                                   QStringLiteral(" ¿Desea registrarlo como anticipo?")) ==
            Respuesta::Si;
    try {
        const ResultadoCobroCaja r = guardar_cobro_caja(conexion(), cobro);
        contexto_menu().banco_movimiento = r.id_mov;
        sobrante_cobro_ = r.sobrante;
        traspaso().cantidad_marcados = 0;
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}


void FrmAbonarCajaV2::guardar()
{
    const TotalesCobroCaja tot = modelo_->totales();
    if (empresa().empresa_caja.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    if (tot.cobrado == 0) {
        mostrar_advertencia(QStringLiteral("No hay pagos que procesar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma realizar el pago al documento ") + traspaso().documento_tipo + QLatin1Char(' ') +
                   traspaso().documento_numero + QStringLiteral(" por ") + montos(tot.cobrado) + QStringLiteral("?")))
        return;
    cmdAceptar->setEnabled(false);
    CobroCaja cobro = nuevo_cobro();
    procesar_sobrantes();
    if (!ejecutar_cobro(cobro)) {
        cmdAceptar->setEnabled(true);
        return;
    }
    recibo_ = recibo_cobro_nuevo(cobro.documento, contexto_menu().banco_movimiento, cobro.fecha, descripcion_pago_, 0, 0, 0,
                                 cobro.lineas);
    escribir_vista_recibo();
    monto_abono_ = tot.saldo;
    TotalesReciboCobro t;
    t.por_pagar = tot.pendiente;
    t.saldo_documento = monto_abono_;
    t.monto_descuento = descuento_pronto_pago(cobro.lineas);
    t.saldo_a_favor = redondear(sobrante_cobro_, 2);
    t.total_pv = traspaso().documento_total;
    t.total_abonado = tot.cobrado;
    if (!imprimir_ticket_caja(this, recibo_, t, true) && traspaso().modo_impresion == 1)
        return;
    frmImprimir->hide();
    cmdAceptar->setEnabled(true);
    txtPendiente->setText(txtSaldo->text());
    for (QLineEdit* t : {txtDescuento, txtCobrado, txtSobrante, txtSaldo})
        t->setText(QStringLiteral("0"));
    actualizar_pagos_documento();
}

void FrmAbonarCajaV2::cobrar_tipo(int fila)
{
    if (fila < 0 || fila >= int(modelo_->lineas().size()))
        return;
    const LineaPagoCaja l = modelo_->lineas()[size_t(fila)];
    descripcion_pago_ = l.tipo;
    const double p = modelo_->pendiente();
    if (!(p > 0)) {
        mostrar_advertencia(QStringLiteral("No tiene monto pendiente"));
        return;
    }
    const double descuento = l.porc_descuento > 0 ? p * l.porc_descuento / 100.0 : 0;
    if (!preguntar(QStringLiteral("¿Se realizará un pago ") + descripcion_pago_ + QStringLiteral(" por ") + montos(p - descuento) +
                   QStringLiteral("?")))
        return;
    if (empresa().empresa_caja.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    CobroCaja cobro = nuevo_cobro();
    cobro.tp_unico = l.tp_id;
    cobro.tipo_unico = l.tipo;
    cobro.monto_unico = p - descuento;
    cobro.descuento_unico = descuento;
    if (!ejecutar_cobro(cobro))
        return;
    recibo_ = recibo_cobro_nuevo(cobro.documento, contexto_menu().banco_movimiento, cobro.fecha, descripcion_pago_,
                                 cobro.monto_unico, descuento, 0, {});
    escribir_vista_recibo();
    monto_abono_ = 0;
    TotalesReciboCobro t;
    t.por_pagar = p;
    t.saldo_documento = monto_abono_;
    t.monto_descuento = descuento;
    t.saldo_a_favor = a_numero(txtSobrante->text());
    t.total_pv = traspaso().documento_total;
    t.total_abonado = modelo_->totales().cobrado;
    if (!imprimir_ticket_caja(this, recibo_, t, true) && traspaso().modo_impresion == 1)
        return;
    frmImprimir->hide();
    actualizar_pagos_documento();
}

void FrmAbonarCajaV2::procesar_sobrantes()
{
    std::vector<LineaPagoCaja> lineas = modelo_->lineas();
    distribuir_sobrantes(lineas, modelo_->pendiente());
    // L and M shown on the lines; the typed values stay.
    const double p = modelo_->pendiente();
    modelo_->fijar_lineas(std::move(lineas));
    modelo_->fijar_pendiente(p);
}

void FrmAbonarCajaV2::asociar_anticipo()
{
    {
        FrmSelAnt picker(this);
        if (ui().ejecutar_modal(picker) != QDialog::Accepted)
            vaciar_lista_anticipos();
    }
    if (anticipos_seleccionados().size() <= 1)
        return;
    const QDate fecha = dtpFecha->date();
    if (empresa().empresa_caja.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    contexto_menu().banco_movimiento = 0;
    traspaso().texto_pasado.clear();
    const TotalesCobroCaja tot = modelo_->totales();
    if (!preguntar(QStringLiteral("¿Desea asociar el anticipo al documento?")))
        return;
    if (redondear(tot.saldo, 2) == 0)
        return;
    AsociacionAnticipos a;
    a.documento = documento();
    a.caja = empresa().empresa_caja;
    a.caja_anticipos = empresa().empresa_caja_ant;
    a.fecha = fecha;
    a.saldo = tot.saldo;
    a.anticipos.assign(anticipos_seleccionados().begin(), anticipos_seleccionados().end() - 1);
    a.texto_auditoria = texto_auditoria(a.caja_anticipos.isEmpty() ? a.caja : a.caja_anticipos);
    a.modulo_auditoria = modulo_auditoria(property("Tag").toString());
    ResultadoAsociacion r;
    try {
        r = asociar_anticipos_documento(conexion(), a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        actualizar_pagos_documento();
        return;
    }
    contexto_menu().banco_movimiento = r.id_mov;
    traspaso().texto_pasado = QStringLiteral("Anticipo a Doc ") + a.documento.tipo + QLatin1Char(' ') + QString::number(a.documento.numero);
    descripcion_pago_ = QStringLiteral("Anticipado en $");
    recibo_ = recibo_cobro_nuevo(a.documento, r.id_mov, fecha, descripcion_pago_, r.porcentaje, r.descuento, r.completo,
                                 modelo_->lineas());
    escribir_vista_recibo();
    monto_abono_ = r.porcentaje > 0 ? 0 : tot.saldo;
    TotalesReciboCobro t;
    t.por_pagar = tot.pendiente;
    t.saldo_documento = r.saldo;
    t.monto_descuento = r.descuento;
    t.saldo_a_favor = tot.sobrante;
    t.total_pv = traspaso().documento_total;
    t.total_abonado = tot.cobrado;
    if (imprimir_ticket_caja(this, recibo_, t, true))
        frmImprimir->hide();
    actualizar_pagos_documento();
}

void FrmAbonarCajaV2::mostrar_recibo()
{
    escribir_vista_recibo();
    frmImprimir->show();
}

void FrmAbonarCajaV2::escribir_vista_recibo()
{
    static const char* const kTitulos[4] = {"Número", "Documento", "Fecha", "Cliente"};
    escribir_encabezado_recibo(recibo_, kTitulos, true);
    auto celda = [this](int fila, int col, const QString& texto) { fpImprimir->setItem(fila, col, new QTableWidgetItem(texto)); };
    // A recorded payment closes with what the document owes now, in bold in the last of the two
    // rows that end the preview.
    size_t lineas = recibo_.vista.size();
    const bool con_cierre = lineas > 0 && recibo_.vista.back().first.startsWith(QLatin1String("Saldo pendiente ("));
    if (con_cierre)
        --lineas;
    for (size_t i = 0; i < lineas; ++i) {
        const auto& [texto, monto] = recibo_.vista[i];
        const int fila = fpImprimir->rowCount();
        fpImprimir->insertRow(fila);
        celda(fila, 0, texto);
        if (!std::isnan(monto))
            escribir_monto_recibo(fpImprimir, fila, monto);
    }
    fpImprimir->setRowCount(fpImprimir->rowCount() + 2);
    if (con_cierre)
        escribir_cierre_recibo(fpImprimir, fpImprimir->rowCount() - 1, recibo_.vista.back().first);
}

void FrmAbonarCajaV2::reimprimir(int fila)
{
    if (fila < 0 || fila >= fpAbonos->rowCount())
        return;
    monto_abono_ = modelo_->pendiente();
    const int id = fpAbonos->item(fila, 0)->text().toInt();
    const QDate fecha = QDate::fromString(fpAbonos->item(fila, 2)->text(), QStringLiteral("dd/MM/yyyy"));
    // (a read that fails leaves what was built so far of this receipt)
    try {
        recibo_cobro_registrado(conexion(), documento(), id, fecha, monto_abono_, recibo_);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    contexto_menu().banco_movimiento = 0;
    mostrar_recibo();
}

void FrmAbonarCajaV2::imprimir_recibo()
{
    TotalesReciboCobro t;
    t.por_pagar = traspaso().documento_total;
    t.saldo_documento = monto_abono_;
    t.total_pv = traspaso().documento_total;
    if (imprimir_ticket_caja(this, recibo_, t))
        frmImprimir->hide();
}

}  // namespace morvel
