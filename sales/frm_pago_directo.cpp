#include "sales/frm_pago_directo.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/negocio/cobros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "sales/consulta_precio.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

double leer_monto(const QString& texto)
{
    double v = 0;
    return leer_numero_regional(texto.trimmed(), v) ? v : 0;
}

QDate leer_fecha(const QString& texto)
{
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, kFormatoFecha);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

// The code kept to the right of an item's 500 blanks.
QString codigo_item(const QString& item)
{
    return item.right(100).trimmed();
}

}  // namespace

FrmPagoDirecto::FrmPagoDirecto(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPagoDirecto"));
    setWindowTitle(QStringLiteral("Pago Directo"));
    setModal(true);
    cargando_ = true;

    fpPagos = new QTableWidget(19, 5, this);
    fpPagos->setObjectName(QStringLiteral("fpPagos"));
    usar_delegado_celdas(fpPagos);
    fpPagos->horizontalHeader()->setVisible(false);
    fpPagos->verticalHeader()->setVisible(false);
    fpPagos->setColumnHidden(4, true);
    for (int f = 0; f < fpPagos->rowCount(); ++f)
        for (int col = 0; col < fpPagos->columnCount(); ++col)
            poner_celda(f, col, QString(), false);
    poner_celda(kFilaBeneficiario, 0, QStringLiteral("Beneficiario:"), false);
    poner_celda(kFilaBeneficiario, 1, QString(), true);
    poner_celda(kFilaCajaBanco, 0, QStringLiteral("Caja/Banco:"), false);
    poner_celda(kFilaFecha, 0, QStringLiteral("Fecha:"), false);
    poner_celda(kFilaFecha, 1, QString(), true);
    const QStringList titulos{QStringLiteral("Movimiento"), QStringLiteral("Monto"), QStringLiteral("Nro Mov"),
                              QStringLiteral("Fecha")};
    for (int col = 0; col < titulos.size(); ++col)
        poner_celda(5, col, titulos[col], false);
    const auto& formas = formas_pago_directo();
    for (int i = 0; i < int(formas.size()); ++i) {
        const int f = kPrimeraForma + i;
        poner_celda(f, 0, formas[size_t(i)].nombre, false);
        poner_celda(f, 1, QString(), true);
        fpPagos->item(f, 1)->setData(kRolDecimalesCelda, int(empresa().empresa_decimales));  // the amount
        poner_celda(f, 2, QString(), true);
        poner_celda(f, 3, QString(), true);
        poner_celda(f, 4, formas[size_t(i)].codigo, false);
    }
    poner_celda(kFilaTotalDocumento, 1, QStringLiteral("Total Documento"), false);
    poner_celda(kFilaCobrado, 1, QStringLiteral("Total Cobrado"), false);
    poner_celda(kFilaCambio, 1, QStringLiteral("Cambio"), false);
    poner_celda(kFilaSaldo, 1, QStringLiteral("Saldo"), false);
    cmbCajaBanco = new QComboBox(fpPagos);
    cmbCajaBanco->setObjectName(QStringLiteral("cmbCajaBanco"));
    fpPagos->setCellWidget(kFilaCajaBanco, 1, cmbCajaBanco);

    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Guardar"));
    cmdAceptar->setToolTip(QStringLiteral("Guarda la información suministrada"));
    cmdCancelar = boton_nombre(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    cmdCancelar->setToolTip(QStringLiteral("Cancela la operación y no registra la factura"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el formulario de pagos"));
    lblDolar = new QLabel(QStringLiteral("=> Total $"), this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    lblTdolar = new QLabel(QStringLiteral("0,00"), this);
    lblTdolar->setObjectName(QStringLiteral("lblTdolar"));

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(fpPagos);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblDolar);
    pie->addWidget(lblTdolar);
    pie->addStretch();
    pie->addWidget(cmdAceptar);
    pie->addWidget(cmdCancelar);
    pie->addWidget(cmdSalir);
    columna->addLayout(pie);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmPagoDirecto::guardar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmPagoDirecto::cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmPagoDirecto::salir);
    connect(fpPagos, &QTableWidget::itemChanged, this, [this] {
        if (!cargando_)
            calcular_totales_pago();
    });

    aplicar_estilo_formulario(this);
    cargando_ = false;
    calcular_totales_pago();
    cargar_cajas_bancos();
    traspaso().fiscal_accion_texto = QString();
    resize(620, 560);
}

void FrmPagoDirecto::poner_celda(int fila, int columna, const QString& texto, bool editable)
{
    auto* item = fpPagos->item(fila, columna);
    if (!item) {
        item = new QTableWidgetItem;
        fpPagos->setItem(fila, columna, item);
    }
    item->setText(texto);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
}

QString FrmPagoDirecto::texto_celda(int fila, int columna) const
{
    const auto* item = fpPagos->item(fila, columna);
    return item ? item->text() : QString();
}

double FrmPagoDirecto::tasa() const
{
    return precio_articulo_elegido();
}

void FrmPagoDirecto::preparar(const QString& beneficiario, const QDate& fecha, double monto_documento)
{
    cargando_ = true;
    fpPagos->item(kFilaBeneficiario, 1)->setText(beneficiario);
    fpPagos->item(kFilaFecha, 1)->setText(fecha.toString(kFormatoFecha));
    fpPagos->item(kFilaTotalDocumento, 3)->setText(formatear_decimales(monto_documento, 2));
    cargando_ = false;
    calcular_totales_pago();
    fpPagos->setCurrentCell(kPrimeraForma, 1);
    lblTdolar->setText(formatear_numero(monto_documento_en_dolares(monto_documento, tasa()), empresa().formato_numero_base));
}

std::vector<RenglonPagoDirecto> FrmPagoDirecto::renglones() const
{
    std::vector<RenglonPagoDirecto> r;
    for (int i = 0; i < int(formas_pago_directo().size()); ++i) {
        const int f = kPrimeraForma + i;
        r.push_back({texto_celda(f, 4), leer_monto(texto_celda(f, 1)), texto_celda(f, 2).trimmed(),
                     leer_fecha(texto_celda(f, 3))});
    }
    return r;
}

void FrmPagoDirecto::calcular_totales_pago()
{
    const TotalesPagoDirecto t =
        morvel::calcular_totales_pago(leer_monto(texto_celda(kFilaTotalDocumento, 3)), tasa(), renglones());
    const bool antes = cargando_;
    cargando_ = true;
    fpPagos->item(kFilaCobrado, 3)->setText(formatear_decimales(t.cobrado, 2));
    fpPagos->item(kFilaCambio, 3)->setText(formatear_decimales(t.cambio, 2));
    fpPagos->item(kFilaSaldo, 3)->setText(formatear_decimales(t.saldo, 2));
    cargando_ = antes;
}

void FrmPagoDirecto::cargar_cajas_bancos()
{
    cmbCajaBanco->clear();
    try {
        const QString caja = leer_texto_empresa(QStringLiteral("caja"));
        for (const CuentaPagoDirecto& cuenta : cajas_bancos_pago_directo(caja))
            cmbCajaBanco->addItem(cuenta.descripcion + QString(500, u' ') + cuenta.codigo);
        // The company's cash box comes preselected (the list then holds it alone); without one
        // the cell starts empty.
        cmbCajaBanco->setCurrentIndex(!caja.trimmed().isEmpty() && cmbCajaBanco->count() > 0 ? 0 : -1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPagoDirecto::guardar()
{
    if (texto_celda(kFilaBeneficiario, 1).trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un beneficiario"));
        fpPagos->setCurrentCell(kFilaBeneficiario, 1);
        return;
    }
    if (cmbCajaBanco->currentText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una Caja/Banco"));
        fpPagos->setCurrentCell(kFilaCajaBanco, 1);
        return;
    }
    const QDate fecha = leer_fecha(texto_celda(kFilaFecha, 1));
    if (!fecha.isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una Fecha"));
        fpPagos->setCurrentCell(kFilaFecha, 1);
        return;
    }
    calcular_totales_pago();
    const double saldo = leer_monto(texto_celda(kFilaSaldo, 3));
    if (redondear(saldo, 2) > 0 &&
        !preguntar(QStringLiteral("Queda un saldo pendiente de ") + formatear_numero(saldo, empresa().formato_numero) +
                   QStringLiteral(" ¿Desea continuar?")))
        return;

    const Traspaso& t = traspaso();
    PagoDirecto p;
    p.documento_tipo = t.documento_tipo;
    p.documento_numero = a_entero(t.documento_numero);
    p.cliente_tipo = t.documento_tipo_pago;
    p.cliente = t.documento_cliente;
    p.tasa = tasa();
    p.beneficiario = texto_celda(kFilaBeneficiario, 1).trimmed();
    p.caja_banco = codigo_item(cmbCajaBanco->currentText());
    p.fecha = fecha;
    p.monto_documento = leer_monto(texto_celda(kFilaTotalDocumento, 3));
    p.renglones = renglones();
    // a movement of the payment form in hand: the receipts are reconciled on their date
    p.pago_modo = short(t.pago_modo);
    traspaso().fiscal_accion_texto = QString();
    try {
        resultado_ = registrar_pago_directo(conexion(), p);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    accept();
}

void FrmPagoDirecto::cancelar()
{
    if (!preguntar(QStringLiteral("¿Confirma cancelar la operación en proceso?")))
        return;
    traspaso().fiscal_accion_texto = QStringLiteral("Anular");
    reject();
}

void FrmPagoDirecto::salir()
{
    traspaso().fiscal_accion_texto = QString();
    reject();
}

bool tomar_pago_directo(const QString& beneficiario, const QDate& fecha, double monto_documento)
{
    auto* f = new FrmPagoDirecto;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->preparar(beneficiario, fecha, monto_documento);
    mostrar_formulario_modal(f);
    const bool cancelada = traspaso().fiscal_accion_texto == QLatin1String("Anular");
    traspaso().fiscal_accion_texto = QString();
    return cancelada;
}

PagoVentaResultado registrar_pago_venta(PagoVentaMostrada& v)
{
    if (v.tasa_dolar == 0)
        v.tasa_dolar = tasa_dolar_vigente(QDate(1900, 1, 1));
    precio_articulo_elegido() = v.tasa_dolar;
    Traspaso& t = traspaso();
    t.documento_tipo_pago = v.cliente_tipo;
    t.documento_cliente = v.cliente;
    t.documento_tipo = t.tipo_doc_seleccionado = v.tipo;
    if (permite_pago_tipo_doc(v.tipo) == 0)
        return PagoVentaResultado::NoAplica;
    t.documento_numero = v.numero;
    const int numero = a_entero(v.numero);
    const double cobrado = total_cobrado_documento(v.tipo, numero);
    const double saldo = calcular_deuda_venta(v.tipo, numero) + sumar_notas_credito_venta(v.tipo, numero) +
                         sumar_notas_debito_venta(v.tipo, numero) - cobrado;
    if (!(saldo > 0)) {
        abrir_formulario_registrado(QStringLiteral("FrmCxC"), QStringLiteral("Cuentas por Cobrar"));
        return PagoVentaResultado::Consultado;
    }
    t.valida_abono = v.dias == 0;
    if (empresa().empresa_impresora_fiscal < 1) {
        t.fecha_reporte = v.fecha;
        QWidget* f = formulario(QStringLiteral("FrmPagos"));
        if (!f) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Pagos")));
            return PagoVentaResultado::Pagos;
        }
        const QString texto_saldo = formatear_numero(saldo, empresa().formato_numero);
        for (const auto& [control, texto] : {std::pair{"txtBeneficiario", v.nombre}, std::pair{"txtSaldo", texto_saldo},
                                             std::pair{"txtMonto", texto_saldo}})
            if (auto* caja = f->findChild<QLineEdit*>(QString::fromLatin1(control)))
                caja->setText(texto);
        QCoreApplication::processEvents();
        mostrar_formulario_modal(f);
        return PagoVentaResultado::Pagos;
    }
    return tomar_pago_directo(v.nombre, v.fecha, v.total_igtf - cobrado) ? PagoVentaResultado::Cancelado
                                                                         : PagoVentaResultado::Directo;
}

}  // namespace morvel
