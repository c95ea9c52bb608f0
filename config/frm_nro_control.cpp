#include "config/frm_nro_control.h"

#include "config/series_control.h"
#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmNroControl::FrmNroControl(QWidget* padre) : QDialog(padre), serie_(traspaso().documento_tipo) {
    setObjectName(QStringLiteral("FrmNroControl"));
    setWindowTitle(QStringLiteral("Número de Controles a Serie"));

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Nro Control")});
    fraSeleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccione->setObjectName(QStringLiteral("fraSeleccione"));
    txtDesde = new QLineEdit(fraSeleccione);
    txtDesde->setObjectName(QStringLiteral("txtDesde"));
    txtHasta = new QLineEdit(fraSeleccione);
    txtHasta->setObjectName(QStringLiteral("txtHasta"));
    chkUsados = new QCheckBox(QStringLiteral("Ver Usados"), fraSeleccione);
    chkUsados->setObjectName(QStringLiteral("chkUsados"));
    cmdAsignar = new QPushButton(QStringLiteral("Asignar"), fraSeleccione);
    cmdAsignar->setObjectName(QStringLiteral("cmdAsignar"));
    cmdAsignar->setAutoDefault(false);
    auto* f = new QFormLayout(fraSeleccione);
    f->addRow(QStringLiteral("Desde"), txtDesde);
    f->addRow(QStringLiteral("Hasta"), txtHasta);
    f->addRow(chkUsados);
    f->addRow(cmdAsignar);
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(Lista, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraSeleccione);
    derecha->addStretch();
    capa->addLayout(derecha);
    resize(520, 420);

    connect(chkUsados, &QCheckBox::clicked, this, &FrmNroControl::cargar_lista_nro_control);
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmNroControl::asignar);

    // Load.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + serie_);
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_lista_nro_control();
}

void FrmNroControl::cargar_lista_nro_control() {
    Lista->clear();
    try {
        for (const NumeroControl& n : leer_numeros_control(serie_, chkUsados->isChecked())) {
            const QString documento = n.documento ? n.serie + QLatin1Char(' ') + QString::number(*n.documento) : QString();
            Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{documento, QString::number(n.nro)}));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmNroControl::asignar() {
    const ResultadoAsignacion r = validar_rango_control(txtDesde->text(), txtHasta->text());
    if (r != ResultadoAsignacion::Asignado) {
        mostrar_advertencia(mensaje_asignacion(r));
        (r == ResultadoAsignacion::HastaNoNumerico ? txtHasta : txtDesde)->setFocus();
        return;
    }
    const int desde = numero_control_de_texto(txtDesde->text());
    const int hasta = numero_control_de_texto(txtHasta->text());
    const QString pregunta = QStringLiteral("¿Confirma Crear los número de controles \ndesde ") + txtDesde->text() +
                             QStringLiteral(" al ") + txtHasta->text() + QStringLiteral("\na la serie ") + serie_ +
                             QStringLiteral("?");
    if (!preguntar(pregunta)) return;
    try {
        const ResultadoAsignacion hecho = asignar_numeros_control(serie_, desde, hasta);
        if (hecho != ResultadoAsignacion::Asignado) {
            mostrar_advertencia(mensaje_asignacion(hecho));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_lista_nro_control();
}

}  // namespace morvel
