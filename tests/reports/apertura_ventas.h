// The real sales form opened from a report, for the tests of the forms that hand it a document.
#pragma once

#include "sales/registro_ventas.h"
#include "tests/support/guion_ui.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

#include <functional>

namespace morvel::prueba {

// The real sales form that `abrir` opens: its name and the number of the document it shows
// ("FrmVentas|12"); it is closed without saving.
inline QString venta_abierta(const std::function<void()>& abrir) {
    registrar_formularios_ventas();
    QString abierto;
    guion().responder_modal(
        [&](QDialog& d) {
            auto* numero = d.findChild<QLineEdit*>(QStringLiteral("txtNrofact"));
            abierto = d.objectName() + QLatin1Char('|') + (numero ? numero->text() : QString());
            return int(QDialog::Rejected);
        },
        QStringLiteral("FrmVentas"));
    abrir();
    guion().verificar();
    return abierto;
}

}  // namespace morvel::prueba
