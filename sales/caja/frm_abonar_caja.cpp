#include "sales/caja/frm_abonar_caja.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/caja/tipos_pago.h"
#include "sales/caja/vista_recibo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

enum ColumnaLista { Id, FP, Numero, TP, Fecha, Monto, Concepto, Dolar, Rant };

// A number as plain text: every digit and the decimal comma.
QString plano(double v) { return numero_editable(v); }

}  // namespace

FrmAbonarCaja::FrmAbonarCaja(int id_mov, double monto_abono, QWidget* padre)
    : QDialog(padre), id_mov_(id_mov), monto_abono_(monto_abono)
{
    setObjectName(QStringLiteral("FrmAbonarCaja"));
    setWindowTitle(QStringLiteral("Abonar a Caja"));
    auto nombre = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    auto linea = [&](const char* n) {
        auto* t = new QLineEdit(this);
        nombre(t, n);
        return t;
    };
    cmbTp = new QComboBox(this);
    nombre(cmbTp, "cmbTp");
    cmdTP = new QPushButton(QStringLiteral("..."), this);
    nombre(cmdTP, "cmdTP");
    txtNumero = linea("txtNumero");
    DtpFecha = new CajaFecha(this);
    nombre(DtpFecha, "DtpFecha");
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtpFecha->setCalendarPopup(true);
    txtMonto = linea("txtMonto");
    txtconcepto = linea("txtconcepto");
    lblDolar = new QLabel(QStringLiteral("Dolar del día:"), this);
    nombre(lblDolar, "lblDolar");
    txtDolar = linea("txtDolar");
    limitar_digitos({{txtMonto, QStringLiteral("Monto")}, {txtDolar, QStringLiteral("Dolar del día")}});
    txtDolar->setToolTip(QStringLiteral("Colocar el monto del dólar solo si el pago es en BS. S"));
    lblDolar->hide();
    txtDolar->hide();
    cmdDolar = new QPushButton(QStringLiteral(">>"), this);
    nombre(cmdDolar, "cmdDolar");
    txtID = linea("txtID");
    txtID->setEnabled(false);
    chkAnticipo = new QCheckBox(QStringLiteral("Anticipo"), this);
    nombre(chkAnticipo, "chkAnticipo");
    cmdAdd = new QPushButton(QStringLiteral("+"), this);
    nombre(cmdAdd, "cmdAdd");
    cmdEliminar = new QPushButton(QStringLiteral("-"), this);
    nombre(cmdEliminar, "cmdEliminar");
    Lista = new QTreeWidget(this);
    nombre(Lista, "Lista");
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("FP"), QStringLiteral("Número"), QStringLiteral("TP"),
                            QStringLiteral("Fecha"), QStringLiteral("Monto"), QStringLiteral("Concepto"), QStringLiteral("dolar"),
                            QStringLiteral("rant")});
    txtAbono = linea("txtAbono");
    txtAbono->setEnabled(false);
    txtSobrante = linea("txtSobrante");
    txtSobrante->setEnabled(false);
    lblmsg = new QLabel(this);
    nombre(lblmsg, "lblmsg");
    txtAnticipo = linea("txtAnticipo");
    txtAnticipo->setEnabled(false);
    cmdAnt = new QPushButton(QStringLiteral("Asociar Anticipo"), this);
    nombre(cmdAnt, "cmdAnt");
    cmdRegistrar = new QPushButton(QStringLiteral("Guardar"), this);
    nombre(cmdRegistrar, "cmdRegistrar");
    cmdImprimir = new QPushButton(QStringLiteral("Ver Recibo"), this);
    nombre(cmdImprimir, "cmdImprimir");
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    nombre(cmdSalir, "cmdSalir");
    construir_marco_recibo(this, true);

    auto* f = new QFormLayout;
    auto* tp = new QHBoxLayout;
    tp->addWidget(cmbTp, 1);
    tp->addWidget(cmdTP);
    f->addRow(QStringLiteral("Forma de Pago:"), tp);
    f->addRow(QStringLiteral("Nro.:"), txtNumero);
    f->addRow(QStringLiteral("Fecha:"), DtpFecha);
    f->addRow(QStringLiteral("Monto:"), txtMonto);
    f->addRow(QStringLiteral("Concepto:"), txtconcepto);
    auto* dol = new QHBoxLayout;
    dol->addWidget(lblDolar);
    dol->addWidget(txtDolar);
    dol->addWidget(cmdDolar);
    f->addRow(QString(), dol);
    f->addRow(QStringLiteral("ID.:"), txtID);
    auto* lb = new QHBoxLayout;
    lb->addWidget(chkAnticipo);
    lb->addStretch();
    lb->addWidget(cmdAdd);
    lb->addWidget(cmdEliminar);
    auto* tot = new QFormLayout;
    tot->addRow(QStringLiteral("Abonado:"), txtAbono);
    tot->addRow(QStringLiteral("Sobrante:"), txtSobrante);
    tot->addRow(lblmsg);
    auto* ant = new QHBoxLayout;
    ant->addWidget(txtAnticipo);
    ant->addWidget(cmdAnt);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdRegistrar);
    b->addWidget(cmdImprimir);
    b->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(lb);
    l->addWidget(Lista, 1);
    l->addLayout(tot);
    l->addLayout(ant);
    l->addWidget(frmImprimir);
    l->addLayout(b);

    connect(cmdTP, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmTipoPago")); });
    connect(cmdDolar, &QPushButton::clicked, this, [this] {
        lblDolar->setVisible(lblDolar->isHidden());
        txtDolar->setVisible(txtDolar->isHidden());
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAbonarCaja::agregar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmAbonarCaja::eliminar);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { editar(Lista->indexOfTopLevelItem(it) + 1); });
    connect(cmdAnt, &QPushButton::clicked, this, &FrmAbonarCaja::asociar_anticipo);
    connect(cmdRegistrar, &QPushButton::clicked, this, &FrmAbonarCaja::registrar);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmAbonarCaja::imprimirDoc);
    connect(cmdPrinter, &QPushButton::clicked, this, &FrmAbonarCaja::imprimir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    try {
        for (const TipoPago& t : leer_tipos_pago(conexion(), false))
            cmbTp->addItem(t.descripcion + QString(500, QLatin1Char(' ')) + QString::number(t.id));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Inicializar();
    cargar_pagos_movimiento();
    const DocumentoCaja d = documento_caja_traspaso();
    txtAnticipo->setText(plano(saldo_anticipos_cliente_referencia(d.cliente_tipo, d.cliente_codigo)));
    if (monto_abono_ <= 0) {
        cmdRegistrar->setEnabled(false);
        cmdAdd->setEnabled(false);
    }
}

DocumentoCaja FrmAbonarCaja::documento() const { return documento_caja_traspaso(); }

std::vector<LineaAbonoCaja> FrmAbonarCaja::lineas() const
{
    std::vector<LineaAbonoCaja> v;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        LineaAbonoCaja l;
        l.id_registro = it->text(Id).toInt();
        l.fp = it->text(FP);
        l.numero = it->text(Numero);
        l.tp_id = it->text(TP).toInt();
        l.fecha = QDate::fromString(it->text(Fecha), QStringLiteral("dd/MM/yyyy"));
        l.monto = a_numero(it->text(Monto));
        l.concepto = it->text(Concepto);
        // a rate that is not a number reads as 0 here; the total and the save stop at its line
        if (!leer_numero_regional(it->text(Dolar), l.tasa)) l.tasa = 0;
        l.rant = it->text(Rant).toInt();
        v.push_back(l);
    }
    return v;
}

bool FrmAbonarCaja::tasa_legible(int fila) const
{
    double tasa = 0;
    return leer_numero_regional(Lista->topLevelItem(fila)->text(Dolar), tasa);
}

void FrmAbonarCaja::escribir_linea(int fila, const LineaAbonoCaja& l)
{
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    it->setText(Id, QString::number(l.id_registro));
    it->setText(FP, l.fp);
    it->setText(Numero, l.numero);
    it->setText(TP, QString::number(l.tp_id));
    it->setText(Fecha, l.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    it->setText(Monto, plano(l.monto));
    it->setText(Concepto, l.concepto);
    it->setText(Dolar, plano(l.tasa));
    it->setText(Rant, QString::number(l.rant));
}

void FrmAbonarCaja::Inicializar()
{
    editada_ = 0;
    DtpFecha->setDate(hoy());
    txtID->setText(QStringLiteral("0"));
    txtNumero->clear();
    txtMonto->clear();
    txtDolar->setText(QStringLiteral("0"));
    txtSobrante->setText(QStringLiteral("0"));
    cmbTp->setCurrentIndex(-1);
    txtconcepto->clear();
    Lista->setEnabled(true);
    totalAbonado();
}

void FrmAbonarCaja::totalAbonado()
{
    monto_nuevo_ = 0;
    double total = 0;
    const std::vector<LineaAbonoCaja> v = lineas();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const LineaAbonoCaja& l = v[i];
        if (!tasa_legible(int(i))) return;
        total += l.tasa != 0 ? l.monto / l.tasa : l.monto;
        if (l.id_registro == 0)
            monto_nuevo_ += l.tasa != 0 ? l.monto / l.tasa : l.monto;
    }
    txtAbono->setText(plano(total));
}

void FrmAbonarCaja::cargar_pagos_movimiento()
{
    Lista->clear();
    try {
        const DocumentoCaja d = documento();
        for (const LineaAbonoCaja& l : lineas_abono_caja(conexion(), id_mov_, d.tipo, d.numero)) {
            new QTreeWidgetItem(Lista);
            escribir_linea(Lista->topLevelItemCount() - 1, l);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmdImprimir->setEnabled(id_mov_ != 0);
    totalAbonado();
    editada_ = 0;
}

void FrmAbonarCaja::actualizarSaldo()
{
    try {
        const DocumentoCaja d = documento();
        monto_abono_ = d.total - pagado_documento_caja(conexion(), d.tipo, d.numero);
        cmdRegistrar->setEnabled(monto_abono_ != 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAbonarCaja::agregar()
{
    if (cmbTp->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una forma de pago"));
        return;
    }
    if (txtNumero->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de movimiento"));
        return;
    }
    bool ok = false;
    double monto = 0;
    const bool regional = leer_numero_regional(txtMonto->text(), monto);
    if (!regional) {
        monto = txtMonto->text().trimmed().toDouble(&ok);
        if (!ok) {
            mostrar_advertencia(QStringLiteral("Debe especificar un monto"));
            return;
        }
    }
    if (editada_ == 0) {
        new QTreeWidgetItem(Lista);
        editada_ = Lista->topLevelItemCount();
        Lista->topLevelItem(editada_ - 1)->setText(Id, txtID->text());
    }
    LineaAbonoCaja l;
    l.id_registro = Lista->topLevelItem(editada_ - 1)->text(Id).toInt();
    l.fp = cmbTp->currentText();
    l.numero = txtNumero->text();
    l.tp_id = cmbTp->currentText().right(10).trimmed().toInt();
    l.fecha = DtpFecha->date();
    l.monto = monto;
    l.concepto = txtconcepto->text();
    l.rant = chkAnticipo->isChecked() ? int(sesion().dialecto_verdadero) : 0;
    escribir_linea(editada_ - 1, l);
    // the amount as typed (in the regional form, which the list reads back the same); the rate
    // as typed: one that is not a number stops the total there and fails the save
    if (regional)
        Lista->topLevelItem(editada_ - 1)->setText(Monto, txtMonto->text());
    Lista->topLevelItem(editada_ - 1)->setText(Dolar, txtDolar->text());
    Inicializar();
    if (monto_nuevo_ > monto_abono_) {
        const double s = monto_nuevo_ - monto_abono_;
        lblmsg->setText(QStringLiteral("El registrará el siguiente anticipo ") + formatear_numero(s, empresa().formato_numero));
        txtSobrante->setText(plano(s));
    } else {
        cmdRegistrar->setEnabled(true);
        lblmsg->clear();
    }
}

void FrmAbonarCaja::editar(int fila)
{
    if (fila < 1 || fila > Lista->topLevelItemCount() || !Lista->isEnabled())
        return;
    editada_ = fila;
    const QTreeWidgetItem* it = Lista->topLevelItem(fila - 1);
    txtID->setText(it->text(Id));
    cmbTp->setCurrentIndex(cmbTp->findText(it->text(FP)));
    txtNumero->setText(it->text(Numero));
    DtpFecha->setDate(QDate::fromString(it->text(Fecha), QStringLiteral("dd/MM/yyyy")));
    txtMonto->setText(it->text(Monto));
    txtconcepto->setText(it->text(Concepto));
    txtDolar->setText(it->text(Dolar));
    chkAnticipo->setChecked(it->text(Rant).toInt() == sesion().dialecto_verdadero);
}

void FrmAbonarCaja::eliminar()
{
    if (editada_ == 0)
        return;
    QTreeWidgetItem* it = Lista->topLevelItem(editada_ - 1);
    const int id = it->text(Id).toInt();
    if (id > 0 && Lista->topLevelItemCount() == 1) {
        mostrar_advertencia(QStringLiteral("El movimiento no puede ser modificado ya que ocasionaría un descuadre en el registro"));
        return;
    }
    // A stored line is removed from the database at once; one not yet stored only from the list.
    if (id > 0) {
        try {
            quitar_linea_abono_caja(conexion(), id_mov_, id);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        const double tasa = a_numero(it->text(Dolar)), monto = a_numero(it->text(Monto));
        monto_abono_ += tasa > 0 ? monto / tasa : monto;
    }
    delete it;
    actualizarSaldo();
    Inicializar();
}

void FrmAbonarCaja::asociar_anticipo()
{
    const double anticipo = a_numero(txtAnticipo->text());
    if (!(monto_abono_ > 0) || !(anticipo > 0))
        return;
    const double monto = anticipo > monto_abono_ ? monto_abono_ : anticipo;
    if (!preguntar(QStringLiteral("¿Desea asociar el anticipo al documento?")))
        return;
    // The fourth payment type, as the cash desk keeps it; with fewer types, the last one.
    if (cmbTp->count() == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una forma de pago"));
        return;
    }
    cmbTp->setCurrentIndex(qMin(3, cmbTp->count() - 1));
    new QTreeWidgetItem(Lista);
    editada_ = Lista->topLevelItemCount();
    LineaAbonoCaja l;
    l.fp = cmbTp->currentText();
    l.numero = hoy().toString(QStringLiteral("yyyyMMdd"));
    l.tp_id = l.fp.right(10).trimmed().toInt();
    l.fecha = DtpFecha->date();
    l.monto = monto;
    l.concepto = QStringLiteral("PAGO CON ANTICIPO CLIENTE ") + traspaso().documento_cliente_nombre;
    l.rant = sesion().dialecto_verdadero;
    escribir_linea(editada_ - 1, l);
    Inicializar();
    Lista->setEnabled(false);
}

void FrmAbonarCaja::registrar()
{
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (empresa().empresa_caja.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    const DocumentoCaja d = documento();
    AbonoCaja a;
    a.documento = d;
    a.caja = empresa().empresa_caja;
    a.id_mov = id_mov_;
    a.fecha = DtpFecha->date();
    a.anticipo = chkAnticipo->isChecked();
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (!tasa_legible(i)) {
            mostrar_advertencia(texto_tipos_no_coinciden());
            return;
        }
    a.lineas = lineas();
    a.sobrante = a_numero(txtSobrante->text());
    a.texto_auditoria = QStringLiteral("Registró ") + windowTitle() + QStringLiteral(" cuenta ") + a.caja +
                        QStringLiteral(" documento asociado ") + d.tipo + QLatin1Char(' ') + traspaso().documento_numero;
    traspaso().texto_pasado = QStringLiteral("Registro de movimientos a caja ") + a.caja;
    try {
        // A failed save of a new movement leaves the form on a new movement: the id is only kept
        // once its header is stored.
        id_mov_ = guardar_abono_caja(conexion(), a).id_mov;
    } catch (const AnticipoExcedido& e) {
        // another workstation drew on the advance meanwhile: what it holds now is shown
        mostrar_advertencia(QString(), e.mensaje());
        txtAnticipo->setText(plano(e.saldo));
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    Inicializar();
    cargar_pagos_movimiento();
    actualizarSaldo();
    txtAnticipo->setText(plano(saldo_anticipos_cliente_referencia(d.cliente_tipo, d.cliente_codigo)));
    cmdImprimir->setEnabled(id_mov_ != 0);
}

void FrmAbonarCaja::imprimirDoc()
{
    recibo_ = recibo_abono_caja(documento(), id_mov_, DtpFecha->date(), lineas(), monto_abono_);
    hay_recibo_ = true;
    static const char* const kTitulos[4] = {"Número", "Documento", "Fecha", "Cliente"};
    escribir_encabezado_recibo(recibo_, kTitulos, false);
    auto celda = [this](int f, int c, const QString& t) { fpImprimir->setItem(f, c, new QTableWidgetItem(t)); };
    // the stored lines, then two rows: an empty one and the balance in bold
    for (size_t i = 0; i < recibo_.vista.size(); ++i) {
        const auto& [texto, monto] = recibo_.vista[i];
        const bool cierre = i + 1 == recibo_.vista.size();
        if (cierre)
            fpImprimir->setRowCount(fpImprimir->rowCount() + 1);
        const int f = fpImprimir->rowCount();
        fpImprimir->insertRow(f);
        if (cierre)
            escribir_cierre_recibo(fpImprimir, f, texto);
        else
            celda(f, 0, texto);
        if (!std::isnan(monto))
            escribir_monto_recibo(fpImprimir, f, monto);
    }
    frmImprimir->show();
}

void FrmAbonarCaja::imprimir()
{
    TotalesReciboCobro t;
    t.por_pagar = traspaso().documento_total;
    t.saldo_documento = monto_abono_;
    imprimir_recibo_mostrado(this, hay_recibo_, recibo_, t);
}

// ---------------------------------------------------------------- FrmAbonoCaja

FrmAbonoCaja::FrmAbonoCaja(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAbonoCaja"));
    setWindowTitle(QStringLiteral("Abono a Documentos"));
    setProperty("Tag", QStringLiteral("Ventas"));
    lblDoc = new QLabel(this);
    lblDoc->setObjectName(QStringLiteral("lblDoc"));
    auto caja = [this](const char* n) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(n));
        t->setEnabled(false);
        return t;
    };
    txtTotal = caja("txtTotal");
    txtAbono = caja("txtAbono");
    txtSaldo = caja("txtSaldo");
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Monto"),
                            QStringLiteral("Concepto")});
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* f = new QFormLayout;
    f->addRow(lblDoc);
    f->addRow(QStringLiteral("Total Doc:"), txtTotal);
    f->addRow(QStringLiteral("Abonado:"), txtAbono);
    f->addRow(QStringLiteral("Saldo:"), txtSaldo);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(Lista, 1);
    l->addWidget(cmdSalir, 0, Qt::AlignRight);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { abrir(Lista->indexOfTopLevelItem(it)); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    Inicializar();
}

void FrmAbonoCaja::Inicializar()
{
    const Traspaso& t = traspaso();
    txtTotal->setText(plano(t.documento_total));
    lblDoc->setText(QStringLiteral("Documento ") + t.documento_tipo + QLatin1Char(' ') + t.documento_numero);
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    double pagado = 0;
    try {
        for (const MovimientoDocumentoCaja& m : movimientos_documento_caja(conexion(), t.documento_tipo, t.documento_numero.toInt())) {
            // the date in the SQL dialect's date mask
            new QTreeWidgetItem(Lista, {QString::number(m.id_mov), m.nro_mov,
                                        formatear_fecha_mascara(m.fecha, sesion().dialecto_formato_fecha_sql), plano(m.monto),
                                        m.concepto});
            pagado += m.monto;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // the balance handed on and tested is the one shown, with the number format's decimals
    saldo_ = numero_en_mascara(t.documento_total - pagado, empresa().formato_numero);
    txtAbono->setText(formatear_numero(pagado, empresa().formato_numero));
    txtSaldo->setText(formatear_numero(t.documento_total - pagado, empresa().formato_numero));
}

void FrmAbonoCaja::abrir(int fila)
{
    if (fila < 0 || fila >= Lista->topLevelItemCount())
        return;
    int id = 0;
    if (fila > 0) {
        id = Lista->topLevelItem(fila)->text(0).toInt();
    } else if (saldo_ == 0) {
        mostrar_advertencia(QStringLiteral("El documento ya está pagado"));
        return;
    }
    {
        FrmAbonarCaja f(id, saldo_, this);
        ui().ejecutar_modal(f);
    }
    Inicializar();
}

}  // namespace morvel
