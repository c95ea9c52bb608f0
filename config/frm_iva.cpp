#include "config/frm_iva.h"

#include "config/derechos_config.h"
#include "config/tasas_iva_config.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/entorno.h"

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QString kNadaQueProcesar = QStringLiteral("No hay información que procesar");

QString texto_valor(double v) { return numero_editable(v); }

}  // namespace

FrmIva::FrmIva(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmIva"));
    setWindowTitle(QStringLiteral("IVA"));

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Tipo Iva"), QStringLiteral("Fecha Desde "), QStringLiteral("Fecha Hasta"),
                            QStringLiteral("Valor"), QStringLiteral("Id")});
    Lista->setColumnHidden(4, true);

    fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccione->setObjectName(QStringLiteral("fraSeleccione"));
    txtId = new QLineEdit(fraSeleccione);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    cmbIva = new QComboBox(fraSeleccione);
    cmbIva->setObjectName(QStringLiteral("cmbIva"));
    cmbIva->addItems(letras_iva());
    DtpDesde = new CajaFecha(fraSeleccione);
    DtpDesde->setObjectName(QStringLiteral("DtpDesde"));
    DtpDesde->setCalendarPopup(true);
    DtpDesde->setDisplayFormat(kFormatoFecha);
    DtpHasta = new CajaFecha(fraSeleccione);
    DtpHasta->setObjectName(QStringLiteral("DtpHasta"));
    DtpHasta->setCalendarPopup(true);
    DtpHasta->setDisplayFormat(kFormatoFecha);
    chkHasta = new QCheckBox(DtpHasta);
    chkHasta->setObjectName(QStringLiteral("chkHasta"));
    DtpHasta->setStyleSheet(QStringLiteral("QDateEdit { padding-left: 20px; }"));
    chkHasta->move(4, 4);
    txtValor = new QLineEdit(fraSeleccione);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    limitar_digitos(txtValor, QStringLiteral("Valor (%)"));
    txtValor->setAlignment(Qt::AlignRight);
    auto* f = new QFormLayout(fraSeleccione);
    f->addRow(QStringLiteral("ID"), txtId);
    f->addRow(QStringLiteral("Tipo IVA"), cmbIva);
    f->addRow(QStringLiteral("Fecha Desde"), DtpDesde);
    f->addRow(QStringLiteral("Fecha Hasta"), DtpHasta);
    f->addRow(QStringLiteral("Valor (%)"), txtValor);

    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("Eliminar"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraSeleccione);
    for (QPushButton* b : {cmdGuardar, cmdEli, cmdImportar}) derecha->addWidget(b);
    derecha->addStretch();
    derecha->addWidget(cmdSalir);
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addLayout(derecha);
    resize(640, 380);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmIva::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmIva::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmIva::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    cargar_lista_iva();
}

void FrmIva::cargar_lista_iva() {
    Lista->clear();
    fraSeleccione->setEnabled(false);
    Lista->addTopLevelItem(new QTreeWidgetItem(
        QStringList{QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0"), QStringLiteral("0")}));
    txtId->setText(QStringLiteral("0"));
    cmbIva->setCurrentIndex(-1);
    DtpDesde->setDate(hoy());
    chkHasta->setChecked(false);
    txtValor->setText(QStringLiteral("0"));
    try {
        for (const TasaIva& t : leer_tasas_iva(conexion())) {
            auto* item = new QTreeWidgetItem(QStringList{
                t.letra, t.desde.toString(kFormatoFecha), t.hasta ? t.hasta->toString(kFormatoFecha) : QString(),
                texto_valor(t.valor), QString::number(t.id)});
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(item);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    for (int c = 0; c < 4; ++c) Lista->resizeColumnToContents(c);
}

void FrmIva::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    fraSeleccione->setEnabled(true);
    txtId->setText(item->text(4));
    const int letra = cmbIva->findText(item->text(0));
    if (letra >= 0) cmbIva->setCurrentIndex(letra);
    const QDate desde = QDate::fromString(item->text(1), kFormatoFecha);
    if (desde.isValid()) DtpDesde->setDate(desde);
    const QDate hasta = QDate::fromString(item->text(2), kFormatoFecha);
    if (hasta.isValid()) DtpHasta->setDate(hasta);
    chkHasta->setChecked(hasta.isValid());
    txtValor->setText(item->text(3));
}

void FrmIva::guardar() {
    if (!permiso_escritura(2)) return;
    if (!fraSeleccione->isEnabled()) {
        mostrar_advertencia(kNadaQueProcesar);
        return;
    }
    const int id = txtId->text().toInt();
    try {
        const QString problema = validar_tasa_iva(id, cmbIva->currentIndex() >= 0 ? cmbIva->currentText() : QString());
        if (!problema.isEmpty()) {
            mostrar_advertencia(problema);
            return;
        }
        // a rate that is not a number is saved as 0
        double valor = 0;
        if (!leer_numero_regional(txtValor->text(), valor)) txtValor->setText(QStringLiteral("0"));
        TasaIva t;
        t.id = id;
        t.letra = cmbIva->currentText();
        t.desde = DtpDesde->date();
        if (chkHasta->isChecked()) t.hasta = DtpHasta->date();
        t.valor = valor;
        guardar_tasa_iva(t);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_iva();
}

void FrmIva::eliminar() {
    if (!permiso_escritura(3)) return;
    bool ok = false;
    const int id = txtId->text().toInt(&ok);
    if (!fraSeleccione->isEnabled() || !ok || id == 0) {
        mostrar_advertencia(kNadaQueProcesar);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro seleccionado?"))) return;
    try {
        eliminar_tasa_iva(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_iva();
}

void FrmIva::importar() {
    if (!permiso_escritura(2)) return;
    traspaso().busqueda_tipo = 6;
    abrir_modal_registrado(QStringLiteral("FrmMigrarPC"), QStringLiteral("Importar"));
    cargar_lista_iva();
}

}  // namespace morvel
