#include "sales/caja/frm_cxc_abono.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/caja/tipos_pago.h"
#include "sales/caja/vista_recibo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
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

// ---------------------------------------------------------------- the grid

int ModeloCxcAbono::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(filas_.size()); }
int ModeloCxcAbono::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : Columnas; }

QVariant ModeloCxcAbono::headerData(int s, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    static const char* const t[] = {"Tipo Doc.", "Número", "Fecha Doc.", "Vencido", "Total", "Saldo Doc.",
                                    "Abono", "Saldo Nvo", "Descuento", "Pago"};
    return s >= 0 && s < Columnas ? QString::fromUtf8(t[s]) : QVariant();
}

QVariant ModeloCxcAbono::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= int(filas_.size()))
        return {};
    const DocumentoPendiente& d = filas_[size_t(i.row())];
    if (rol == kRolBotonCelda)
        return i.column() == Pago;  // "Directo", a button per row
    if (rol == Qt::EditRole && i.column() == Abono)
        return d.abono;
    if (rol == Qt::TextAlignmentRole)
        return i.column() >= Total && i.column() <= Descuento ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    const int dec = int(empresa().empresa_decimales);
    switch (i.column()) {
    case TipoDoc: return d.tipo_doc;
    case Numero: return d.numero_texto();
    case Fecha: return d.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    case Vencido: return QString::number(d.fecha.daysTo(hoy())) + QStringLiteral(" días");
    case Total: return formatear_decimales(d.total, dec);
    case Saldo: return formatear_decimales(d.saldo, dec);
    case Abono: return formatear_decimales(d.abono, dec);
    case SaldoNuevo: return formatear_decimales(d.saldo_nuevo, dec);
    case Descuento: return formatear_decimales(d.descuento, dec);
    case Pago: return QStringLiteral("Directo");
    default: return {};
    }
}

double ModeloCxcAbono::cifra_mostrada(int fila, Columna columna) const
{
    return a_numero(data(index(fila, columna), Qt::DisplayRole).toString());
}

TotalesPendientes ModeloCxcAbono::totales_mostrados() const
{
    TotalesPendientes t;
    for (int f = 0; f < rowCount(); ++f) {
        t.total += cifra_mostrada(f, Total);
        t.saldo += cifra_mostrada(f, Saldo);
        t.abono += cifra_mostrada(f, Abono);
        t.saldo_nuevo += cifra_mostrada(f, SaldoNuevo);
        t.descuento += cifra_mostrada(f, Descuento);
    }
    return t;
}

bool ModeloCxcAbono::setData(const QModelIndex& i, const QVariant& valor, int rol)
{
    if (!i.isValid() || rol != Qt::EditRole || i.column() != Abono || i.row() >= int(filas_.size()))
        return false;
    fijar_abono(i.row(), valor.typeId() == QMetaType::QString ? a_numero(valor) : valor.toDouble());
    return true;
}

Qt::ItemFlags ModeloCxcAbono::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.column() == Abono && editable_)
        f |= Qt::ItemIsEditable;
    return f;
}

void ModeloCxcAbono::fijar_filas(std::vector<DocumentoPendiente> filas)
{
    beginResetModel();
    filas_ = std::move(filas);
    endResetModel();
    emit totales_cambiados();
}

void ModeloCxcAbono::fijar_condiciones(double tasa, double aumento, double descuento)
{
    tasa_ = tasa;
    aumento_ = aumento;
    descuento_ = descuento;
}

void ModeloCxcAbono::fijar_abono(int fila, double abono)
{
    DocumentoPendiente& d = filas_[size_t(fila)];
    d.abono = abono;
    recalcular_documento_pendiente(d, tasa_, aumento_, descuento_);
    emit dataChanged(index(fila, 0), index(fila, Columnas - 1));
    emit totales_cambiados();
}

void ModeloCxcAbono::fijar_directo(int fila, double abono, double descuento)
{
    DocumentoPendiente& d = filas_[size_t(fila)];
    d.abono = abono;
    d.saldo_nuevo = 0;
    d.descuento = descuento;
    emit dataChanged(index(fila, 0), index(fila, Columnas - 1));
    emit totales_cambiados();
}

// ---------------------------------------------------------------- the form

namespace {

QLineEdit* caja_total(QWidget* p, const char* n)
{
    auto* t = new QLineEdit(QStringLiteral("0"), p);
    t->setObjectName(QString::fromLatin1(n));
    t->setEnabled(false);
    return t;
}

// A number as plain text: every digit, the decimal comma and no thousands separators.
QString plano(double v) { return numero_editable(v); }

}  // namespace

FrmCxcAbono::FrmCxcAbono(QWidget* padre) : QDialog(padre), modelo_(new ModeloCxcAbono(this))
{
    setObjectName(QStringLiteral("FrmCxcAbono"));
    setWindowTitle(QStringLiteral("CXC"));
    auto nombre = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    txtCodigo = new QLineEdit(this);
    nombre(txtCodigo, "txtCodigo");
    txtTipo = new QLineEdit(this);
    nombre(txtTipo, "txtTipo");
    txtTipo->setEnabled(false);
    txtTipo->setMaximumWidth(30);
    Label1 = new QLabel(this);
    nombre(Label1, "Label1");
    cmdVer = new QPushButton(QStringLiteral("Ver"), this);
    nombre(cmdVer, "cmdVer");
    fpCxc = new QTableView(this);
    nombre(fpCxc, "fpCxc");
    fpCxc->setModel(modelo_);
    usar_delegado_celdas(fpCxc)->fijar_rango_columna(ModeloCxcAbono::Abono, -9999999999999.99, 9999999999999.99);
    fpCxc->setEditTriggers(QAbstractItemView::AllEditTriggers);
    txtTotal = caja_total(this, "txtTotal");
    txtSaldo = caja_total(this, "txtSaldo");
    txtAbono = caja_total(this, "txtAbono");
    txtSaldoN = caja_total(this, "txtSaldoN");
    txtTDescuento = caja_total(this, "txtTDescuento");
    txtAnticipo = caja_total(this, "txtAnticipo");
    cmdAnt = new QPushButton(QStringLiteral("Asociar Anticipo"), this);
    nombre(cmdAnt, "cmdAnt");
    txtNumero = new QLineEdit(this);
    nombre(txtNumero, "txtNumero");
    DTPFecha = new CajaFecha(this);
    nombre(DTPFecha, "DTPFecha");
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPFecha->setCalendarPopup(true);
    txtconcepto = new QLineEdit(this);
    nombre(txtconcepto, "txtconcepto");
    cmbTp = new QComboBox(this);
    nombre(cmbTp, "cmbTp");
    cmbTp->setEditable(true);
    txtDolar = new QLineEdit(QStringLiteral("0"), this);
    nombre(txtDolar, "txtDolar");
    limitar_digitos(txtDolar, QStringLiteral("Conversión"));
    txtDolar->setToolTip(QStringLiteral("Colocar el monto del dólar solo si el pago es en BS. S"));
    cmdDolar = new QPushButton(QStringLiteral(">>"), this);
    nombre(cmdDolar, "cmdDolar");
    txtAumento = new QLineEdit(QStringLiteral("0"), this);
    nombre(txtAumento, "txtAumento");
    txtAumento->hide();
    txtDescuento = new QLineEdit(QStringLiteral("0"), this);
    nombre(txtDescuento, "txtDescuento");
    txtDescuento->hide();
    chkAnticipo = new QCheckBox(QStringLiteral("Anticipo"), this);
    nombre(chkAnticipo, "chkAnticipo");
    chkAnticipo->setEnabled(false);
    cmdRegistrar = new QPushButton(QStringLiteral("Guardar"), this);
    nombre(cmdRegistrar, "cmdRegistrar");
    cmdVPago = new QPushButton(QStringLiteral("Imprimir Pago"), this);
    nombre(cmdVPago, "cmdVPago");
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    nombre(cmdSalir, "cmdSalir");
    construir_marco_recibo(this, false);

    auto* cli = new QHBoxLayout;
    cli->addWidget(txtTipo);
    cli->addWidget(txtCodigo);
    cli->addWidget(Label1, 1);
    cli->addWidget(cmdVer);
    auto* tot = new QGridLayout;
    int col = 0;
    for (auto [t, caja] : {std::pair{"Total", txtTotal}, {"Saldo", txtSaldo}, {"Abono", txtAbono}, {"Saldo Nvo", txtSaldoN},
                           {"Descuento", txtTDescuento}, {"Anticipo", txtAnticipo}}) {
        tot->addWidget(new QLabel(QString::fromLatin1(t), this), 0, col);
        tot->addWidget(caja, 1, col++);
    }
    tot->addWidget(cmdAnt, 1, col);
    auto* pago = new QGroupBox(QStringLiteral("Datos del Pago"), this);
    auto* fp = new QFormLayout(pago);
    fp->addRow(QStringLiteral("Número:"), txtNumero);
    fp->addRow(QStringLiteral("Fecha:"), DTPFecha);
    fp->addRow(QStringLiteral("Concepto:"), txtconcepto);
    fp->addRow(QStringLiteral("Tipo Fago:"), cmbTp);
    auto* dolar = new QHBoxLayout;
    dolar->addWidget(txtDolar);
    dolar->addWidget(cmdDolar);
    fp->addRow(QStringLiteral("Conversión:"), dolar);
    fp->addRow(QString(), chkAnticipo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdRegistrar);
    botones->addWidget(cmdVPago);
    botones->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(cli);
    l->addWidget(fpCxc, 2);
    l->addLayout(tot);
    l->addWidget(pago);
    l->addWidget(frmImprimir, 1);
    l->addLayout(botones);

    al_salir(txtCodigo, [this] { buscar_cliente(); });
    connect(cmdVer, &QPushButton::clicked, this, &FrmCxcAbono::listar);
    // a type typed or set by the form, and a type the user picks, the one shown included: a
    // listing closes the grid and picking the same type again opens it
    connect(cmbTp, &QComboBox::currentTextChanged, this, &FrmCxcAbono::aplicar_tipo_pago);
    connect(cmbTp, &QComboBox::activated, this, &FrmCxcAbono::aplicar_tipo_pago);
    connect(modelo_, &ModeloCxcAbono::totales_cambiados, this, &FrmCxcAbono::calcular_totales);
    connect(txtDolar, &QLineEdit::textChanged, this, [this] {
        modelo_->fijar_condiciones(tasa(), a_numero(txtAumento->text()), a_numero(txtDescuento->text()));
    });
    // (a closed grid, after a listing and until a payment type is chosen, takes no click)
    connect(fpCxc, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == ModeloCxcAbono::Pago && modelo_->editable())
            directo(i.row());
    });
    connect(cmdAnt, &QPushButton::clicked, this, &FrmCxcAbono::asociar_anticipo);
    connect(cmdDolar, &QPushButton::clicked, this, [this] { txtDolar->setVisible(txtDolar->isHidden()); });
    connect(cmdRegistrar, &QPushButton::clicked, this, &FrmCxcAbono::registrar);
    connect(cmdVPago, &QPushButton::clicked, this, [this] { mostrar_recibo(); });
    connect(cmdPrinter, &QPushButton::clicked, this, &FrmCxcAbono::imprimir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    txtCodigo->installEventFilter(this);
    aplicar_estilo_formulario(this);
    cargarTP();
    Inicializar();
}

bool FrmCxcAbono::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCodigo && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
            buscar_con_dialogo(k != Qt::Key_F4);
            return true;
        }
        traspaso().busqueda_codigo.clear();
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCxcAbono::buscar_con_dialogo(bool rapido)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodigo->text();
    if (rapido) {
        try {
            t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 0, 0);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    if (t.busqueda_codigo.isEmpty()) {
        t.busqueda_tipo = 2;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    }
    // F4 takes whatever the dialog answered, an empty code included.
    if (!t.busqueda_codigo.isEmpty() || !rapido) {
        txtCodigo->setText(t.busqueda_codigo);
        buscar_cliente();
        cmdVer->setFocus();
    }
}

double FrmCxcAbono::tasa() const
{
    double r = 0;
    return leer_numero_regional(txtDolar->text(), r) ? r : 0;
}

void FrmCxcAbono::cargarTP()
{
    cmbTp->clear();
    try {
        for (const TipoPago& t : leer_tipos_pago(conexion(), false))
            cmbTp->addItem(t.descripcion + QString(500, QLatin1Char(' ')) + QStringLiteral(";%1;%2;%3").arg(t.id).arg(t.aumento).arg(t.descuento));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbTp->setCurrentIndex(-1);
}

void FrmCxcAbono::Inicializar()
{
    contexto_menu().banco_movimiento = 0;
    DTPFecha->setDate(hoy());
    txtDolar->hide();
    txtDolar->setText(QStringLiteral("0"));
    cmbTp->setCurrentIndex(-1);
    txtconcepto->clear();
    txtNumero->clear();
    for (QLineEdit* t : {txtTotal, txtSaldo, txtAbono, txtSaldoN, txtDescuento})
        t->setText(QStringLiteral("0"));
    txtCodigo->setText(traspaso().documento_cliente);
    txtTipo->setText(traspaso().documento_tipo_pago);
    // the focus passes through the code box and on to "Ver", which looks the client up: only
    // once the form is on screen (at load the name waits for the code box to be left)
    if (!txtCodigo->text().isEmpty() && isVisible()) {
        buscar_cliente();
        cmdVer->setFocus();
    }
}

void FrmCxcAbono::buscar_cliente()
{
    if (!txtCodigo->text().isEmpty()) {
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ?"), {txtCodigo->text()});
            if (!rs.eof()) {
                txtTipo->setText(rs.texto(QStringLiteral("tipo")));
                Label1->setText(rs.texto(QStringLiteral("razonsocial")).trimmed());
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    modelo_->fijar_filas({});
}

void FrmCxcAbono::listar()
{
    chkAnticipo->setChecked(false);
    modelo_->fijar_editable(false);
    if (txtCodigo->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar a un cliente"));
        return;
    }
    txtAnticipo->setText(plano(redondear(saldo_anticipos_cliente_referencia(txtTipo->text(), txtCodigo->text()), 2)));
    try {
        modelo_->fijar_filas(documentos_pendientes_cliente(conexion(), txtTipo->text(), txtCodigo->text()));
    } catch (const ErrorBD& e) {
        modelo_->fijar_filas({});
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCxcAbono::aplicar_tipo_pago()
{
    txtAumento->setText(QStringLiteral("0"));
    txtDescuento->setText(QStringLiteral("0"));
    modelo_->fijar_editable(true);
    const QStringList partes = cmbTp->currentText().split(QLatin1Char(';'));
    if (partes.size() >= 4) {
        txtAumento->setText(partes[2]);
        txtDescuento->setText(partes[3]);
    }
    modelo_->fijar_condiciones(tasa(), partes.size() >= 4 ? partes[2].toDouble() : 0, partes.size() >= 4 ? partes[3].toDouble() : 0);
}

void FrmCxcAbono::calcular_totales()
{
    const TotalesPendientes t = modelo_->totales_mostrados();
    txtTotal->setText(plano(t.total));
    txtSaldo->setText(plano(t.saldo));
    txtAbono->setText(plano(t.abono));
    txtSaldoN->setText(plano(t.saldo_nuevo));
    txtTDescuento->setText(plano(t.descuento));
}

void FrmCxcAbono::directo(int fila)
{
    if (fila < 0 || fila >= int(modelo_->filas().size()))
        return;
    // the balance as its cell shows it
    const double s = modelo_->cifra_mostrada(fila, ModeloCxcAbono::Saldo);
    const double d = redondear(a_numero(txtDescuento->text()) * s / 100.0, 2);
    if (!preguntar(QStringLiteral("Confirma realizar un pago por ") + plano(s - d)))
        return;
    // With a rate the amount is typed in local money: the fill is converted likewise.
    const double r = tasa();
    modelo_->fijar_directo(fila, r > 0 ? (s - d) * r : s - d, r > 0 ? 0 : d);
    registrar();
}

void FrmCxcAbono::asociar_anticipo()
{
    if (modelo_->filas().empty() || !(a_numero(txtSaldo->text()) > 0) || !(a_numero(txtAnticipo->text()) > 0))
        return;
    if (!preguntar(QStringLiteral("¿Desea asociar el anticipo al documento?")))
        return;
    chkAnticipo->setChecked(true);
    double resto = a_numero(txtAnticipo->text());
    const double r = tasa();
    for (int i = 0; i < int(modelo_->filas().size()) && resto > 0; ++i) {
        const double s = modelo_->filas()[size_t(i)].saldo;
        const double usado = s > resto ? resto : s;
        resto -= usado;
        modelo_->fijar_abono(i, r > 0 ? usado * r : usado);
    }
    modelo_->fijar_editable(true);
}

void FrmCxcAbono::registrar()
{
    const TotalesPendientes t = modelo_->totales_mostrados();
    const QStringList partes = cmbTp->currentText().split(QLatin1Char(';'));
    if (cmbTp->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una forma de pago"));
        return;
    }
    if (txtNumero->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de pago"));
        return;
    }
    if (txtconcepto->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un concepto"));
        return;
    }
    if (t.abono == 0) {
        mostrar_advertencia(QStringLiteral("Debe realizar un abono para continuar"));
        return;
    }
    if (chkAnticipo->isChecked() && a_numero(txtAnticipo->text()) < t.abono) {
        mostrar_advertencia(QStringLiteral("El monto abonado no puede superar el monto del anticipo"));
        return;
    }
    CobroPendientes c;
    c.caja = empresa().empresa_caja;
    c.caja_anticipos = empresa().empresa_caja_ant;
    c.anticipo = chkAnticipo->isChecked();
    if (caja_cobro_pendientes(c).isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    // a typed text that is no item of the list carries no payment type id: the save fails on it,
    // with nothing written
    if (partes.size() < 2) {
        mostrar_advertencia(QString(), texto_subindice_fuera_del_intervalo());
        return;
    }
    bool ok = false;
    const int tp = partes[1].trimmed().toInt(&ok);
    if (!ok) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    contexto_menu().banco_movimiento = 0;
    Traspaso& tr = traspaso();
    tr.documento_tipo_pago = txtTipo->text();
    tr.documento_cliente = txtCodigo->text();
    tr.documento_cliente_nombre = Label1->text();
    tr.texto_pasado = txtconcepto->text();
    c.cliente_tipo = txtTipo->text();
    c.cliente_codigo = txtCodigo->text();
    c.cliente_nombre = Label1->text();
    c.fecha = DTPFecha->date();
    c.concepto = txtconcepto->text();
    c.numero = txtNumero->text();
    c.tp_id = tp;
    c.tasa = tasa();
    c.filas = modelo_->filas();
    try {
        const ResultadoCobroCaja r = guardar_cobro_pendientes(conexion(), c);
        contexto_menu().banco_movimiento = r.id_mov;
    } catch (const AnticipoExcedido& e) {
        // another workstation drew on the advance meanwhile: what it holds now is shown
        mostrar_advertencia(QString(), e.mensaje());
        txtAnticipo->setText(plano(redondear(e.saldo, 2)));
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    double monto_abono = 0;
    recibo_ = recibo_cobro_pendientes(c, int(contexto_menu().banco_movimiento), partes[0], monto_abono);
    hay_recibo_ = true;
    mostrar_recibo();
    Inicializar();
    listar();
}

void FrmCxcAbono::mostrar_recibo()
{
    static const char* const kTitulos[4] = {"Número", "Forma Pago", "Fecha", "Cliente"};
    escribir_encabezado_recibo(recibo_, kTitulos, false);
    auto celda = [this](int f, int c, const QString& t) { fpImprimir->setItem(f, c, new QTableWidgetItem(t)); };
    // the body (the rows with an amount), then an empty row, the rate's row followed by another
    // empty row when there is a rate, and the balance of the documents paid
    for (const auto& [texto, monto] : recibo_.vista) {
        if (std::isnan(monto))
            continue;
        const int f = fpImprimir->rowCount();
        fpImprimir->insertRow(f);
        celda(f, 0, texto);
        escribir_monto_recibo(fpImprimir, f, monto);
    }
    fpImprimir->insertRow(fpImprimir->rowCount());
    for (const auto& [texto, monto] : recibo_.vista) {
        if (!std::isnan(monto))
            continue;
        if (texto.startsWith(QLatin1String("Cambio ("))) {
            escribir_cierre_recibo(fpImprimir, fpImprimir->rowCount() - 1, texto);
            fpImprimir->insertRow(fpImprimir->rowCount());
        } else {
            fpImprimir->insertRow(fpImprimir->rowCount());
            escribir_cierre_recibo(fpImprimir, fpImprimir->rowCount() - 1, texto);
        }
    }
    frmImprimir->show();
}

void FrmCxcAbono::imprimir()
{
    imprimir_recibo_mostrado(this, hay_recibo_, recibo_, {});
}

}  // namespace morvel
