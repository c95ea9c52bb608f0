#include "finance/frm_nro_cheques.h"
#include "core/numeros.h"

#include "core/db/conexion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "finance/comprobantes_banco.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmNroCheques::FrmNroCheques(QWidget* padre) : QDialog(padre), cuenta_(traspaso().banco_cuenta)
{
    setObjectName(QStringLiteral("FrmNroCheques"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Chequeras"));
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Número"), QStringLiteral("Usado")});
    auto* serie = new QGroupBox(QStringLiteral("Serie"), this);
    txtdesde = control<QLineEdit>(serie, QStringLiteral("txtdesde"));
    txtHasta = control<QLineEdit>(serie, QStringLiteral("txtHasta"));
    chkVer = control<QCheckBox>(serie, QStringLiteral("chkVer"));
    chkVer->setText(QStringLiteral("Ver Usados"));
    cmdVer = boton_nombre(serie, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    cmdAceptar = boton_nombre(serie, QStringLiteral("cmdAceptar"), QStringLiteral("Generar"));
    auto* rejilla = new QGridLayout(serie);
    rejilla->addWidget(new QLabel(QStringLiteral("Desde:"), serie), 0, 0);
    rejilla->addWidget(txtdesde, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Hasta:"), serie), 0, 2);
    rejilla->addWidget(txtHasta, 0, 3);
    rejilla->addWidget(chkVer, 1, 0, 1, 2);
    rejilla->addWidget(cmdVer, 1, 2);
    rejilla->addWidget(cmdAceptar, 1, 3);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista, 1);
    capa->addWidget(serie);
    resize(360, 420);
    connect(cmdVer, &QPushButton::clicked, this, &FrmNroCheques::ver);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmNroCheques::generar);

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + cuenta_);
    ver();
}

void FrmNroCheques::ver()
{
    Lista->clear();
    try {
        for (const ChequeLibro& ch : listar_cheques(conexion(), cuenta_, chkVer->isChecked()))
            new QTreeWidgetItem(Lista, {QString::number(ch.numero), ch.usado ? QStringLiteral("Si") : QStringLiteral("No")});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Visualizó ") + windowTitle() + QLatin1Char(' ') + cuenta_, this);
}

void FrmNroCheques::generar()
{
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma Generar la Serie \rdesde ") + txtdesde->text() +
                                                    QStringLiteral(" al ") + txtHasta->text() + QStringLiteral("?")) ==
        Respuesta::Si) {
        bool ok_desde = false, ok_hasta = false;
        const int hasta = txtHasta->text().trimmed().toInt(&ok_hasta);
        const int desde = txtdesde->text().trimmed().toInt(&ok_desde);
        if (!ok_desde || !ok_hasta) {
            mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            return;
        }
        try {
            // a first number above the last registers nothing
            generar_serie_cheques(conexion(), cuenta_, desde, hasta);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        registrar_auditoria(QStringLiteral("Generó ") + windowTitle() + QLatin1Char(' ') + cuenta_, this);
    }
    ver();
}

}  // namespace morvel
