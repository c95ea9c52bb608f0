#include "taxes/frm_islr_m.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/declaracion_iva.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "taxes/islr_varios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QDate kSinFecha(1900, 1, 1);

double numero_caja(const QLineEdit* c) {
    double v = 0;
    return leer_numero_regional(c->text(), v) ? v : 0;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setAlignment(Qt::AlignRight);
    return c;
}

}  // namespace

FrmIslrM::FrmIslrM(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmIslrM"));
    setWindowTitle(QStringLiteral("ISLR"));

    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    CmbMes = new QComboBox(marco);
    CmbMes->setObjectName(QStringLiteral("CmbMes"));
    CmbMes->addItems({QStringLiteral("Seleccione"), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                      QStringLiteral("Abril"), QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"),
                      QStringLiteral("Agosto"), QStringLiteral("Septiembre"), QStringLiteral("Octubre"),
                      QStringLiteral("Noviembre"), QStringLiteral("Diciembre")});
    cmbAnio = new QComboBox(marco);
    cmbAnio->setObjectName(QStringLiteral("cmbAnio"));
    chkRet = new QCheckBox(QStringLiteral("Incluir Facturas con Retenciones"), marco);
    chkRet->setObjectName(QStringLiteral("chkRet"));
    cmdVer = boton_nombre(marco, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    cmbIslr = new QComboBox(marco);
    cmbIslr->setObjectName(QStringLiteral("cmbIslr"));
    DtpFecha = new CajaFecha(marco);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(kFormatoFecha);
    preparar_fecha_opcional(DtpFecha, kSinFecha);
    txtComprobante = new QLineEdit(marco);
    txtComprobante->setObjectName(QStringLiteral("txtComprobante"));
    txtComprobante->setMaxLength(10);
    auto* fm = new QFormLayout(marco);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(CmbMes);
    periodo->addWidget(cmbAnio);
    periodo->addWidget(chkRet);
    periodo->addWidget(cmdVer);
    // (the frame holds the boxes alone, without captions of their own)
    fm->addRow(periodo);
    fm->addRow(cmbIslr);
    fm->addRow(DtpFecha);
    fm->addRow(txtComprobante);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Fecha Emisión"),
                            QStringLiteral("Fecha Declaración"), QStringLiteral("Monto Base")});
    // widths of the design, in pixels at 15 twips each
    for (const auto& [columna, ancho] : {std::pair{0, 94}, {1, 188}, {2, 212}, {3, 212}, {4, 235}})
        Lista->setColumnWidth(columna, ancho);
    chktodos = new QCheckBox(QStringLiteral("Todos"), this);
    chktodos->setObjectName(QStringLiteral("chktodos"));

    txtISLRM = caja(this, "txtISLRM");
    txtporcISLR = caja(this, "txtporcISLR");
    txtRetenido = caja(this, "txtRetenido");
    txtStndo = caja(this, "txtStndo");
    txtTotalIslr = caja(this, "txtTotalIslr");
    limitar_digitos({{txtISLRM, QStringLiteral("Monto Base")},
                     {txtporcISLR, QStringLiteral("Porcentaje")},
                     {txtStndo, QStringLiteral("Sustraendo")},
                     {txtTotalIslr, QStringLiteral("Total Retención")}});
    auto* cifras = new QFormLayout;
    cifras->addRow(QStringLiteral("Monto Base"), txtISLRM);
    cifras->addRow(QStringLiteral("Porcentaje"), txtporcISLR);
    cifras->addRow(QStringLiteral("Retenido"), txtRetenido);
    cifras->addRow(QStringLiteral("Sustraendo"), txtStndo);
    cifras->addRow(QStringLiteral("Total Retención"), txtTotalIslr);
    cmdConfirmar = boton_nombre(this, QStringLiteral("cmdConfirmar"), QStringLiteral("Confirmar"));

    auto* abajo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(chktodos);
    izquierda->addWidget(new QLabel(QStringLiteral("Se Aplicará la retención a la factura con numeración mayor"), this));
    izquierda->addStretch();
    abajo->addLayout(izquierda, 1);
    abajo->addLayout(cifras);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(Lista, 1);
    capa->addLayout(abajo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdConfirmar);
    capa->addLayout(botones);
    resize(760, 520);

    connect(cmdVer, &QPushButton::clicked, this, &FrmIslrM::cargar_documentos_mes);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int columna) {
        if (columna == 0) calcular_monto_base();
    });
    connect(chktodos, &QCheckBox::clicked, this, [this](bool marcado) {
        const QSignalBlocker b(Lista);
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
        calcular_monto_base();
    });
    cmbIslr->installEventFilter(this);
    al_salir(cmbIslr, [this] { cargar_concepto(); });
    connect(cmdConfirmar, &QPushButton::clicked, this, &FrmIslrM::confirmar);

    // Load.
    aplicar_estilo_formulario(this);
    proveedor_ = traspaso().documento_proveedor;
    DtpFecha->setDate(kSinFecha);
    cargar_retenciones_por_tabla(cmbIslr, QStringLiteral("ret_islr"));
    cmbIslr->setItemData(0, 0);
    cmbIslr->setCurrentIndex(-1);
    const int anio = hoy().year();
    cmbAnio->addItems({QString::number(anio - 1), QString::number(anio)});
    cmbAnio->setCurrentIndex(1);
    CmbMes->setCurrentIndex(hoy().month());
}

// Enter in the concept box moves on as Tab does (and so loads the concept).
bool FrmIslrM::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cmbIslr) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool FrmIslrM::fecha_vacia() const { return DtpFecha->date() == kSinFecha; }

void FrmIslrM::cargar_documentos_mes() {
    txtComprobante->clear();
    const QSignalBlocker b(Lista);
    Lista->clear();
    try {
        for (const DocumentoIslrMes& d :
             documentos_islr_mes(conexion(), proveedor_, CmbMes->currentIndex(), cmbAnio->currentText().toInt(), chkRet->isChecked())) {
            if (!d.comprobante.isEmpty()) {
                txtComprobante->setText(d.comprobante);
                DtpFecha->setDate(d.fecha_islr.isValid() ? d.fecha_islr : kSinFecha);
                const int i = cmbIslr->findData(d.concepto);
                cmbIslr->setCurrentIndex(i);
            }
            auto* it = new QTreeWidgetItem(QStringList{d.tipo_doc, d.numero, d.emision.toString(kFormatoFecha),
                                                       d.declaracion.toString(kFormatoFecha), monto(d.subtotal)});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
            it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(it);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (!cmbIslr->currentText().isEmpty()) cargar_concepto();
}

void FrmIslrM::calcular_monto_base() {
    double suma = 0;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        double v = 0;
        if (it->checkState(0) == Qt::Checked && leer_numero_regional(it->text(4), v)) suma += v;
    }
    txtISLRM->setText(monto(suma));
    calcular_retencion();
}

void FrmIslrM::cargar_concepto() {
    const int id = cmbIslr->currentData().toInt();
    try {
        txtporcISLR->setText(monto(porcentaje_retencion(id, 1)));
    } catch (const ErrorBD&) {
    }
    try {
        txtStndo->setText(monto(sustraendo_concepto_retencion(id, 1)));
    } catch (const ErrorBD&) {
    }
    try {
        monto_minimo = numero_en_mascara(monto_minimo_retencion(id, 1), empresa().formato_numero);
    } catch (const ErrorBD&) {
    }
    calcular_retencion();
}

void FrmIslrM::calcular_retencion() {
    const CifrasIslr r =
        cifras_islr_varios(numero_caja(txtISLRM), numero_caja(txtporcISLR), numero_caja(txtStndo), monto_minimo,
                                empresa().formato_numero);
    txtRetenido->setText(monto(r.retenido));
    txtTotalIslr->setText(monto(r.total));
}

void FrmIslrM::confirmar() {
    if (cmbIslr->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar el tipo de retención a aplicar"));
        return;
    }
    if (fecha_vacia()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha de declaración"));
        return;
    }
    double total = 0;
    if (!leer_numero_regional(txtTotalIslr->text(), total)) {
        mostrar_advertencia(QStringLiteral("Debe especificar el monto total de la retención"));
        return;
    }
    const QDate fecha = DtpFecha->date();
    const QDate ultima = ultima_fecha_comprobante_retencion(0);
    if (ultima > fecha) {
        mostrar_advertencia(QStringLiteral("Ya existen comprobantes de ISLR mayores a la fecha seleccionada, ultima fecha ") +
                            ultima.toString(kFormatoFecha));
        return;
    }
    if (total <= 0) {
        mostrar_advertencia(QStringLiteral("Verifique el total de la retención"));
        return;
    }
    if (!esta_abierto_mes_administrativo(fecha)) {
        mostrar_advertencia(
            QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        return;
    }
    AplicacionIslr a;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked) a.documentos.emplace_back(it->text(0), it->text(1));
    }
    if (!preguntar(QStringLiteral("¿Confirma Generar La retención de ISLR a los documentos seleccionados?"))) return;
    // With no document ticked no row would take the voucher (a number spent and the success told
    // for nothing written).
    if (a.documentos.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar los documentos a los que se aplicará la retención"));
        return;
    }
    a.proveedor = proveedor_;
    a.concepto = cmbIslr->currentData().toInt();
    // The percentage must be a number; the subtrahend and the base too, or empty for 0. Another
    // text stops the save with the type error, the form open and nothing written.
    const auto leer = [](const QLineEdit* caja, bool vacio_es_cero, double& valor) {
        valor = 0;
        return (vacio_es_cero && caja->text().isEmpty()) || leer_numero_regional(caja->text(), valor);
    };
    if (!leer(txtporcISLR, false, a.porcentaje) || !leer(txtStndo, true, a.sustraendo) || !leer(txtISLRM, true, a.base)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    a.fecha = fecha;
    a.comprobante = txtComprobante->text();
    try {
        aplicar_islr_varios_documentos(conexion(), a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito"));
    accept();
}

}  // namespace morvel
