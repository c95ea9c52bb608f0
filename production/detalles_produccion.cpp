#include "production/detalles_produccion.h"

#include "core/ajustes_empresa.h"
#include "core/permisos.h"
#include "core/traspaso.h"

#include <QPushButton>
#include <QWidget>

namespace morvel {

bool autorizar_detalles_produccion(QPushButton* boton, QWidget* formulario) {
    if (boton->text() != QLatin1String("Detalles >>>")) return true;
    const QString supervisor = autorizar_con_clave_supervisor();
    if (supervisor.isEmpty()) return false;
    registrar_auditoria(QStringLiteral("Autorizado por ") + supervisor + QStringLiteral(" Visualizar recetas"), formulario);
    return true;
}

void pulsar_detalles_produccion(QWidget* detalles, QPushButton* boton, QWidget* formulario) {
    if (autorizar_detalles_produccion(boton, formulario)) alternar_detalles_produccion(detalles, boton, formulario);
}

void alternar_detalles_produccion(QWidget* detalles, QPushButton* boton, QWidget* formulario) {
    if (!detalles->isHidden()) {
        detalles->hide();
        boton->setText(QStringLiteral("Detalles >>>"));
    } else {
        registrar_auditoria(QStringLiteral("acceso permitido por ") + traspaso().clave_supervisor +
                                QStringLiteral(" detalles de cantidad producida "),
                            formulario);
        detalles->show();
        boton->setText(QStringLiteral("Detalles <<<"));
    }
}

void detalles_produccion_al_abrir(QWidget* detalles, QPushButton* boton, QWidget*) {
    boton->setText(QStringLiteral("Detalles >>>"));
    boton->setToolTip(QStringLiteral("Visualiza información detallada"));
    if (empresa().empresa_oreceta != 0) detalles->hide();
}

}  // namespace morvel
