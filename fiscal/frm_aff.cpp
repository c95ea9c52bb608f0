#include "fiscal/frm_aff.h"

#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "fiscal/numeros_fiscales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);

std::optional<QDate> fecha_opcional(const QDateEdit* d) {
    if (d->date() == kSinFecha) return std::nullopt;
    return d->date();
}

}  // namespace

FrmAFF::FrmAFF(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAFF"));
    setWindowTitle(QStringLiteral("Ver"));
    cmbDoc = control<QComboBox>(this, QStringLiteral("cmbDoc"));
    DTPDesde = control<CajaFecha>(this, QStringLiteral("DTPDesde"));
    DTPHasta = control<CajaFecha>(this, QStringLiteral("DTPHasta"));
    for (QDateEdit* d : {DTPDesde, DTPHasta}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        preparar_fecha_opcional(d, kSinFecha);
    }
    chkClasico = control<QCheckBox>(this, QStringLiteral("chkClasico"));
    chkClasico->setText(QStringLiteral("Clásico"));
    Command1 = boton_nombre(this, QStringLiteral("Command1"), QStringLiteral("Ver"));
    Command2 = boton_nombre(this, QStringLiteral("Command2"), QStringLiteral("Ajustar"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Nro Fiscal"), QStringLiteral("Fecha"),
                            QStringLiteral("Status")});
    auto* r = new QGridLayout(this);
    r->addWidget(cmbDoc, 0, 0);
    r->addWidget(DTPDesde, 0, 1);
    r->addWidget(DTPHasta, 0, 2);
    r->addWidget(chkClasico, 0, 3);
    r->addWidget(Command1, 0, 4);
    r->addWidget(Command2, 0, 5);
    r->addWidget(Lista, 1, 0, 1, 6);
    connect(Command1, &QPushButton::clicked, this, &FrmAFF::ver);
    connect(Command2, &QPushButton::clicked, this, &FrmAFF::ajustar);
    aplicar_estilo_formulario(this);
    DTPDesde->setDate(kSinFecha);
    DTPHasta->setDate(kSinFecha);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDoc,
                 QStringLiteral("SELECT DISTINCT tipo_doc, tipo_doc FROM encventa WHERE nro_fact_z <> '' ORDER BY tipo_doc"));
}

void FrmAFF::ver() {
    Lista->clear();
    if (cmbDoc->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un documento"));
    try {
        const QString tipo = cmbDoc->currentText().left(20).trimmed();
        for (const DocumentoNumeroFiscal& d : documentos_con_numero_fiscal(tipo, fecha_opcional(DTPDesde), fecha_opcional(DTPHasta)))
            new QTreeWidgetItem(Lista, {d.tipo_doc, QString::number(d.numero), d.nro_fiscal, d.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                        d.status});
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmAFF::ajustar() {
    std::vector<DocumentoNumeroFiscal> docs;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        DocumentoNumeroFiscal d;
        d.tipo_doc = it->text(0);
        d.numero = it->text(1).toLongLong();
        d.nro_fiscal = it->text(2);
        docs.push_back(d);
    }
    try {
        // an empty list commits nothing
        if (!docs.empty()) {
            const QString motivo = verificar_numeros_fiscales(docs, chkClasico->isChecked());
            if (!motivo.isEmpty()) return mostrar_advertencia(motivo);
            reescribir_numeros_fiscales(docs, chkClasico->isChecked());
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso completado"));
}

}  // namespace morvel
