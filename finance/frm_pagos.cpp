#include "finance/frm_pagos.h"

#include "core/ui/caja_fecha.h"
#include "finance/cheque.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/pagos.h"
#include "core/negocio/pagos_documento.h"
#include "core/negocio/saldo_documento.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/reportes.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermisos = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kMesCerrado =
    QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");

double numero_caja(const QLineEdit* caja)
{
    double v = 0;
    return leer_numero_regional(caja->text().trimmed(), v) ? v : 0;
}

QString formato(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

// A number as the regional plain text of a question: decimal comma, no thousands separator.
QString numero_plano(double v)
{
    return QString::number(redondear(v, 10), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

void seleccionar_par(QComboBox* visible, QComboBox* oculto)
{
    oculto->setCurrentIndex(visible->currentIndex() < oculto->count() ? visible->currentIndex() : -1);
}

QLabel* etiqueta(const QString& texto, const char* nombre, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

template <class T>
T* control(T* c, const char* nombre)
{
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

FrmPagos::FrmPagos(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPagos"));
    setWindowTitle(QStringLiteral("Pagos "));
    Label1 = etiqueta(QStringLiteral("Beneficiario:"), "Label1", this);
    txtBeneficiario = control(new QLineEdit(this), "txtBeneficiario");
    Label2 = etiqueta(QStringLiteral("Saldo:"), "Label2", this);
    txtSaldo = control(new QLineEdit(this), "txtSaldo");
    Label3 = etiqueta(QStringLiteral("Monto:"), "Label3", this);
    txtMonto = control(new QLineEdit(QStringLiteral("0,00"), this), "txtMonto");
    Label9 = etiqueta(QStringLiteral("Cambio:"), "Label9", this);
    txtCambio = control(new QLineEdit(QStringLiteral("0,00"), this), "txtCambio");
    cmbFp = control(new QComboBox(this), "cmbFp");
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"),
                     QStringLiteral("TC"), QStringLiteral("TD")});
    cmbFp->setCurrentIndex(-1);
    cmbcb = control(new QComboBox(this), "cmbcb");
    cmbidcb = control(new QComboBox(this), "cmbidcb");
    cmbidcb->setVisible(false);
    cmbBanco = control(new QComboBox(this), "cmbBanco");
    cmbIDB = control(new QComboBox(this), "cmbIDB");
    cmbIDB->setVisible(false);
    cmdBanco = control(new QPushButton(QStringLiteral("..."), this), "cmdBanco");
    txtNroDepCh = control(new QLineEdit(this), "txtNroDepCh");
    DtpFecha = control(new CajaFecha(this), "DtpFecha");
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkDiferido = control(new QCheckBox(QStringLiteral("Diferido"), this), "chkDiferido");
    chkrecargo = control(new QCheckBox(QStringLiteral("Recargo Comisión"), this), "chkrecargo");
    Chkendosable = control(new QCheckBox(QStringLiteral("No Endosable"), this), "Chkendosable");
    Chkendosable->setVisible(false);
    chkIslr = control(new QCheckBox(QStringLiteral("Incluir Retención 2 Pago en el pago"), this), "chkIslr");
    chkIslr->setChecked(true);
    chkIslr->setVisible(false);
    lblAnticipo = etiqueta(QString(), "lblAnticipo", this);
    txtSobrante = control(new QLineEdit(QStringLiteral("0,00"), this), "txtSobrante");
    limitar_digitos({{txtSaldo, QStringLiteral("Saldo")},
                     {txtMonto, QStringLiteral("Monto")},
                     {txtCambio, QStringLiteral("Cambio")},
                     {txtSobrante, QStringLiteral("Sobrante")}});
    Lista2 = control(new QTreeWidget(this), "Lista2");
    Lista2->setRootIsDecorated(false);
    Lista2->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("FP"), QStringLiteral("Banco/Caja"),
                             QStringLiteral("Nro Mov."), QStringLiteral("Banco Dep/Ch"), QStringLiteral("Monto"),
                             QStringLiteral("id_mov"), QStringLiteral("concepto"), QStringLiteral("recibo"),
                             QStringLiteral("Diferido"), QStringLiteral("recargo")});
    cmdAdd = control(new QPushButton(QStringLiteral("+"), this), "cmdAdd");
    cmdEliminar = control(new QPushButton(QStringLiteral("-"), this), "cmdEliminar");
    cmdCancelar = control(new QPushButton(QStringLiteral("Cancelar"), this), "cmdCancelar");
    cmdAnticipo = control(new QPushButton(QStringLiteral("Asociar con Anticipo"), this), "cmdAnticipo");
    cmdSalir = control(new QPushButton(QStringLiteral("Salir"), this), "cmdSalir");

    auto* rejilla = new QGridLayout;
    int f = 0;
    rejilla->addWidget(Label1, f, 0);
    rejilla->addWidget(txtBeneficiario, f++, 1, 1, 3);
    rejilla->addWidget(Label2, f, 0);
    rejilla->addWidget(txtSaldo, f, 1);
    rejilla->addWidget(lblAnticipo, f++, 2, 1, 2);
    rejilla->addWidget(etiqueta(QStringLiteral("Forma de Pago:"), "Label4", this), f, 0);
    rejilla->addWidget(cmbFp, f, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Fecha:"), "Label8", this), f, 2);
    rejilla->addWidget(DtpFecha, f++, 3);
    rejilla->addWidget(etiqueta(QStringLiteral("Banco:"), "Label5", this), f, 0);
    rejilla->addWidget(cmbcb, f++, 1, 1, 3);
    rejilla->addWidget(etiqueta(QStringLiteral("Banco Mov:"), "Label6", this), f, 0);
    rejilla->addWidget(cmbBanco, f, 1, 1, 2);
    rejilla->addWidget(cmdBanco, f++, 3);
    rejilla->addWidget(etiqueta(QStringLiteral("Nro Mov.:"), "Label7", this), f, 0);
    rejilla->addWidget(txtNroDepCh, f++, 1);
    rejilla->addWidget(Label3, f, 0);
    rejilla->addWidget(txtMonto, f, 1);
    rejilla->addWidget(Label9, f, 2);
    rejilla->addWidget(txtCambio, f++, 3);
    rejilla->addWidget(etiqueta(QStringLiteral("Sobrante:"), "Label10", this), f, 2);
    rejilla->addWidget(txtSobrante, f++, 3);
    auto* marcas = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chkDiferido), static_cast<QWidget*>(chkrecargo),
                       static_cast<QWidget*>(Chkendosable), static_cast<QWidget*>(chkIslr)})
        marcas->addWidget(w);
    marcas->addStretch();
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdCancelar, cmdAnticipo})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(rejilla);
    principal->addLayout(marcas);
    principal->addWidget(Lista2);
    principal->addLayout(botones);

    connect(txtMonto, &QLineEdit::textChanged, this, [this] { cambiar_monto(); });
    // The account the user chooses brings its transfer surcharge settings (an account the row
    // click, "Cancelar" or the load sets keeps those of the last one chosen).
    emparejar_listas(cmbcb, cmbidcb);
    connect(cmbcb, &QComboBox::activated, this, [this] { cargar_recargo_otros_bancos(cmbidcb->currentText()); });
    conectar_banco_movimiento(this, *this);
    connect(Lista2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionar_fila(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmPagos::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmPagos::eliminar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmPagos::cancelar);
    connect(cmdAnticipo, &QPushButton::clicked, this, &FrmPagos::asociar_anticipo);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    connect(Chkendosable, &QCheckBox::clicked, this, [this] {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), Chkendosable->isChecked() ? 1 : 0);
    });
    // the user leaving the lists (not their own popups, a box or another window)
    al_salir(cmbcb, [this] { salir_cuenta(); });
    al_salir(cmbFp, [this] { salir_forma_pago(); });
    cargar();
}

bool FrmPagos::es_venta() const
{
    return contexto_menu().modo_consulta != 0;
}

void FrmPagos::cargar()
{
    const Traspaso& t = traspaso();
    documento_tipo_ = t.documento_tipo;
    documento_numero_ = t.documento_numero;
    cliente_tipo_ = t.documento_tipo_pago;
    cliente_codigo_ = t.documento_cliente;
    proveedor_ = t.documento_proveedor;
    aplicar_estilo_formulario(this);
    id_mov_actual = 0;
    Chkendosable->setChecked(a_numero(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), 0)) != 0);
    asignar_iconos_lista(Lista2);
    DtpFecha->setDate(hoy());
    // Openers that write no boxes hand the balance over in documento_total.
    if (t.documento_total > 0) {
        txtSaldo->setText(formato(t.documento_total));
        txtMonto->setText(txtSaldo->text());
    }
    try {
        cargar_combos_bancos(cmbcb, cmbidcb, 1, false);
        cargar_combos_bancos(cmbBanco, cmbIDB, 0, false);
        if (es_venta()) {
            Label1->setText(QStringLiteral("        Cliente:"));
            lblAnticipo->setText(QStringLiteral("Anticipo del Cliente:    ") +
                                 formato(saldo_anticipos_cliente(cliente_tipo_ + QStringLiteral(" ") + cliente_codigo_)));
        } else {
            lblAnticipo->setText(QStringLiteral("Anticipo del Proveedor:  ") + formato(saldo_anticipos_proveedor(proveedor_)));
            Label9->setText(QStringLiteral("Resta:"));
            txtBeneficiario->setText(buscar_razon_social_proveedor(proveedor_));
            Chkendosable->setVisible(true);
        }
        listar();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPagos::listar()
{
    if (es_venta())
        listar_cobros_documento(documento_tipo_, documento_numero_, Lista2);
    else
        listar_pagos_documento();
}

void FrmPagos::listar_pagos_documento()
{
    Lista2->clear();
    const QIcon icono = imagen_cv(9);  // the payments' small picture of the catalogue lists
    try {
        for (const PagoDocumentoCompra& p : pagos_documento_compra(documento_tipo_, documento_numero_, proveedor_)) {
            auto* fila = new QTreeWidgetItem(Lista2);
            fila->setText(0, p.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            fila->setIcon(0, icono);
            fila->setText(1, p.banco);
            fila->setText(2, p.tipo_mov);
            fila->setText(3, p.nro_mov);
            fila->setText(4, p.banco_mov);
            fila->setText(5, formato(p.monto));
            fila->setText(6, QString::number(p.id_mov));
            fila->setText(7, p.beneficiario);
            fila->setText(8, p.comp_egr);
            // the flags times the dialect's true value, as text (1 for a set flag), and as the
            // cell's data, which a row click reads back
            for (const auto& [columna, valor] : {std::pair{9, p.diferido}, std::pair{10, p.recargo}}) {
                fila->setText(columna, QString::number(valor));
                fila->setData(columna, Qt::UserRole, valor != 0 ? 1 : 0);
            }
            QApplication::processEvents();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPagos::salir_cuenta()
{
    seleccionar_par(cmbcb, cmbidcb);
    if (es_venta())
        return;
    try {
        const int n = buscar_siguiente_cheque_libre(cmbidcb->currentText());
        txtNroDepCh->setText(QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPagos::salir_forma_pago()
{
    if (cmbFp->currentText() != QLatin1String("EF"))
        return;
    traspaso().banco_cuenta = cmbidcb->currentText();
    txtNroDepCh->setText(QString::number(siguiente_nro_mov_efectivo()));
}

void FrmPagos::cambiar_monto()
{
    txtCambio->setText(QStringLiteral("0,00"));
    double monto = 0;
    if (!leer_numero_regional(txtMonto->text().trimmed(), monto))
        return;
    const double saldo = numero_caja(txtSaldo);
    if (Label9->text() == QLatin1String("Cambio:")) {
        if (saldo >= monto)
            return;
        txtCambio->setText(formato(monto - saldo));
    } else {
        txtCambio->setText(formato(saldo - monto));
    }
}

void FrmPagos::seleccionar_fila(QTreeWidgetItem* fila)
{
    if (!fila)
        return;
    const auto paso = [](const auto& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // The balance and the amount are never left from another row: a failed read empties them
    // and is shown.
    const auto saldos = [this](const auto& f) {
        try {
            f();
        } catch (const ErrorBD& e) {
            txtSaldo->clear();
            txtMonto->clear();
            mostrar_advertencia(QString(), e.mensaje());
        }
    };
    paso([&] {
        DtpFecha->setDate(QDate::fromString(fila->text(0), QStringLiteral("dd/MM/yyyy")));
        txtNroDepCh->setText(fila->text(3));
    });
    paso([&] {
        const int i = fila->text(4).isEmpty() ? -1 : cmbIDB->findText(fila->text(4));
        cmbIDB->setCurrentIndex(i);
        cmbBanco->setCurrentIndex(i);
    });
    chkDiferido->setChecked(casilla_marcada(fila, 9));
    chkrecargo->setChecked(casilla_marcada(fila, 10));
    id_mov_actual = fila->text(6).toInt();
    if (es_venta()) {
        const int i = cmbidcb->findText(fila->text(2));
        cmbidcb->setCurrentIndex(i);
        cmbcb->setCurrentIndex(i);
        cmbFp->setCurrentIndex(cmbFp->findText(fila->text(1)));
        saldos([&] {
            const int n = documento_numero_.trimmed().toInt();
            txtSaldo->setText(formato(calcular_deuda_venta(documento_tipo_, n) + sumar_notas_credito_venta(documento_tipo_, n) +
                                      sumar_notas_debito_venta(documento_tipo_, n)));
            txtMonto->setText(formato(total_renglones_cobro(id_mov_actual)));
        });
    } else {
        txtBeneficiario->setText(fila->text(7));
        cmbFp->setCurrentIndex(cmbFp->findText(fila->text(2)));
        const int i = cmbidcb->findText(fila->text(1));
        cmbidcb->setCurrentIndex(i);
        cmbcb->setCurrentIndex(i);
        saldos([&] { txtMonto->setText(numero_plano(total_renglones_pago(id_mov_actual))); });
    }
}

EntradaPagoDocumento FrmPagos::leer_entrada() const
{
    const Traspaso& t = traspaso();
    EntradaPagoDocumento e;
    e.documento_tipo = documento_tipo_;
    e.documento_numero = documento_numero_;
    e.cliente_tipo = cliente_tipo_;
    e.cliente_codigo = cliente_codigo_;
    e.proveedor = proveedor_;
    e.fecha_documento = t.fecha_reporte;
    const TraspasoPagos& tp = traspaso_pagos();
    e.islr_monto = tp.islr_monto;
    e.islr_concepto = tp.islr_concepto;
    e.islr_concepto_id = tp.islr_concepto_id;
    e.islr_concepto_nombre = tp.islr_concepto_nombre;
    e.incluir_islr = chkIslr->isChecked();
    e.cuenta = cmbcb->currentIndex() >= 0 ? cmbidcb->itemText(cmbcb->currentIndex()) : QString();
    e.forma = cmbFp->currentText();
    e.nro_mov = txtNroDepCh->text();
    e.banco_mov = cmbIDB->currentIndex() >= 0 ? QVariant(cmbIDB->currentText()) : QVariant();
    e.beneficiario = txtBeneficiario->text();
    e.fecha = DtpFecha->date();
    e.diferido = chkDiferido->isChecked();
    e.recargo = chkrecargo->isChecked();
    e.monto = numero_caja(txtMonto);
    e.cambio = numero_caja(txtCambio);
    e.saldo = numero_caja(txtSaldo);
    e.id_mov = id_mov_actual;
    e.alto_valor_umbral = t.alto_valor_umbral;
    e.alto_valor_recargo = t.alto_valor_recargo;
    e.alto_valor_porcentaje = t.alto_valor_porcentaje;
    return e;
}

void FrmPagos::guardar()
{
    try {
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        const QString cierre = validar_fecha_ultimo_cierre_adm(DtpFecha->date());
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return;
        }
        if (!esta_abierto_mes_administrativo(DtpFecha->date())) {
            mostrar_advertencia(kMesCerrado);
            return;
        }
        if (es_venta())
            guardar_cobro();
        else
            guardar_pago();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

std::optional<ResultadoPagoDocumento> FrmPagos::guardar_entrada(GuardarPagoDocumento guardar, const EntradaPagoDocumento& e)
{
    ResultadoPagoDocumento r;
    try {
        r = guardar(conexion(), e);
    } catch (const GuardadoInterrumpido&) {
        return std::nullopt;
    } catch (const SaldoExcedido& err) {
        // the balance shown was old: the box shows what the document owes now
        mostrar_advertencia(err.mensaje());
        txtSaldo->setText(formato(err.saldo));
        cambiar_monto();
        return std::nullopt;
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        return std::nullopt;
    }
    if (r.contabilizado) {
        mostrar_advertencia(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser modificado(s)"));
        return std::nullopt;
    }
    return r;
}

void FrmPagos::guardar_cobro()
{
    const EntradaPagoDocumento e = leer_entrada();
    const double monto = e.id_mov == 0 ? e.monto - e.cambio : e.monto;
    if (cmbcb->currentText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar un banco"));
        return;
    }
    if (verificar_movimiento_ingreso_repetido(e.nro_mov, e.cuenta))
        return;
    if (!preguntar(QStringLiteral("¿Desea Agregar el cobro por ") + numero_plano(monto) + QStringLiteral(" de fecha ") +
                   e.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?")))
        return;
    if (e.forma.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar una forma de pago"));
        return;
    }
    const std::optional<ResultadoPagoDocumento> guardado = guardar_entrada(guardar_cobro_documento, e);
    if (!guardado)
        return;
    const ResultadoPagoDocumento& r = *guardado;
    monto_pagado = r.pagado;
    monto_deuda = r.deuda;
    cmbBanco->setCurrentIndex(-1);
    txtNroDepCh->clear();
    txtMonto->setText(QStringLiteral("0"));
    id_mov_actual = 0;
    if (preguntar(QStringLiteral("¿Desea imprimir comprobante de ingreso?"))) {
        traspaso().busqueda_tipo = 1;
        contexto_menu().banco_movimiento = r.id_mov;
        mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"));
    }
    const double resta = redondear(monto_deuda - monto_pagado, 2);
    if (empresa().empresa_consulta != 0 && resta != 0) {
        listar();
        txtSaldo->setText(formato(monto_deuda - monto_pagado));
        txtMonto->setText(QStringLiteral("0,00"));
        txtCambio->setText(QStringLiteral("0,00"));
        return;
    }
    accept();
}

void FrmPagos::guardar_pago()
{
    if (cmbFp->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar una forma de pago"));
        return;
    }
    if (cmbcb->currentText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar un banco"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma Guardar los datos Registrados?")))
        return;
    const EntradaPagoDocumento e = leer_entrada();
    if (e.forma == QLatin1String("CH") && e.id_mov == 0) {
        if (e.nro_mov.trimmed().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un número de cheque"));
            txtNroDepCh->setFocus();
            return;
        }
        if (existe_cheque_registrado(e.nro_mov, e.cuenta, e.forma)) {
            txtNroDepCh->setFocus();
            return;
        }
    }
    const std::optional<ResultadoPagoDocumento> guardado = guardar_entrada(guardar_pago_documento, e);
    if (!guardado)
        return;
    const ResultadoPagoDocumento& r = *guardado;
    id_mov_actual = 0;
    if (preguntar(QStringLiteral("¿Desea Imprimir el Documento?"))) {
        if (e.forma != QLatin1String("CH")) {
            traspaso().busqueda_tipo = 2;
            contexto_menu().banco_movimiento = r.id_mov;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"));
        } else {
            imprimir_cheque(e, r);
        }
    }
    accept();
}

void FrmPagos::imprimir_cheque(const EntradaPagoDocumento& e, const ResultadoPagoDocumento& r)
{
    DatosCheque d;
    d.cuenta = e.cuenta;
    d.monto = monto_cheque_pago_documento(e);
    d.beneficiario = e.beneficiario;
    d.fecha = e.fecha;
    d.id_mov = r.id_mov;
    d.numero = txtNroDepCh->text();
    d.texto_cuenta = cmbcb->currentText();
    d.comprobante = r.comprobante;
    d.no_endosable = Chkendosable->isChecked();
    d.concepto = r.descripcion;
    d.codigo_benef = e.proveedor;
    imprimir_cheque_pago(this, d, documento_tipo_);
}

void FrmPagos::eliminar()
{
    try {
        const QString cierre = validar_fecha_ultimo_cierre_adm(DtpFecha->date());
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return;
        }
        if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) {
            mostrar_advertencia(kSinPermisos);
            return;
        }
        if (!esta_abierto_mes_administrativo(DtpFecha->date())) {
            mostrar_advertencia(kMesCerrado);
            return;
        }
        if (es_venta())
            eliminar_cobros();
        else
            eliminar_pagos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmPagos::movimiento_contabilizado(int clase)
{
    QString numero = QString::number(id_mov_actual);
    if (id_mov_actual <= 0 || !tiene_asiento_contable_documento(QString(), numero, clase, QString(), false, QDate())) return false;
    mostrar_advertencia(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser eliminado(s)"));
    listar();
    return true;
}

void FrmPagos::eliminar_cobros()
{
    // a posted movement is refused before the question
    if (movimiento_contabilizado(3)) return;
    const bool anular = preguntar(QStringLiteral("¿Desea Anular el Registro?"));
    try {
        const ResultadoPagoDocumento r = anular_cobro_documento(conexion(), documento_tipo_, documento_numero_, id_mov_actual, anular);
        if (r.contabilizado) {
            mostrar_advertencia(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser eliminado(s)"));
        } else {
            monto_pagado = r.pagado;
            monto_deuda = r.deuda;
            limpiar_entrada();
            txtSaldo->setText(formato(monto_deuda - monto_pagado));
            txtMonto->setText(formato(0));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    listar();
}

void FrmPagos::eliminar_pagos()
{
    if (movimiento_contabilizado(4)) return;
    const bool anular = preguntar(QStringLiteral("¿Desea Anular el Registro?"));
    try {
        const ResultadoPagoDocumento r =
            anular_pago_documento(conexion(), documento_tipo_, documento_numero_, proveedor_, id_mov_actual, anular);
        if (r.contabilizado) {
            mostrar_advertencia(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser eliminado(s)"));
        } else {
            limpiar_entrada();
            txtMonto->setText(QStringLiteral("0"));
            monto_pagado = r.pagado;
            monto_deuda = r.deuda;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    listar();
}

void FrmPagos::limpiar_entrada()
{
    id_mov_actual = 0;
    txtNroDepCh->clear();
    cmbFp->setCurrentIndex(-1);
    cmbcb->setCurrentIndex(-1);
    cmbidcb->setCurrentIndex(-1);
}

void FrmPagos::cancelar()
{
    try {
        listar();
        id_mov_actual = 0;
        txtNroDepCh->clear();
        cmbFp->setCurrentIndex(-1);
        const ResultadoPagoDocumento r = es_venta() ? estado_cobro_documento(documento_tipo_, documento_numero_)
                                                    : estado_pago_documento(documento_tipo_, documento_numero_, proveedor_);
        monto_pagado = r.pagado;
        monto_deuda = r.deuda;
        txtSaldo->setText(formato(monto_deuda - monto_pagado));
        txtMonto->setText(formato(monto_deuda - monto_pagado));
        cmbcb->setCurrentIndex(-1);
        cmbidcb->setCurrentIndex(-1);
        txtBeneficiario->setFocus();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPagos::asociar_anticipo()
{
    const QString saldo = formato(numero_caja(txtSaldo));
    ContextoMenu& cm = contexto_menu();
    // The advance form reads the document as one entry of the selection, with the closing empty entry.
    traspaso_pagos().pagos_seleccionados = {{documento_tipo_, documento_numero_ + QStringLiteral(";") + saldo + QStringLiteral(";") + saldo},
                             {QString(), QString()}};
    cm.banco_movimiento = 0;
    QWidget* f = formulario_registrado(QStringLiteral("FrmAntCli")) ? formulario(QStringLiteral("FrmAntCli")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Anticipo de Clientes")));
        return;
    }
    if (auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtSel")))
        c->setText(saldo);
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCliente")))
        l->setText(txtBeneficiario->text());
    mostrar_formulario_modal(f);
    if (cm.banco_movimiento > 0)
        accept();
}

}  // namespace morvel
