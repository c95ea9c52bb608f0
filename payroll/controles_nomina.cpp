#include "payroll/controles_nomina.h"

#include "core/rutinas/listas.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"

#include <QComboBox>
#include <QDateEdit>

namespace morvel {

namespace {
const QDate kSinFecha(1753, 1, 1);
}

QDateEdit* fecha_opcional(QWidget* padre, const QString& nombre)
{
    auto* d = control<CajaFecha>(padre, nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(d, kSinFecha);
    d->setDate(kSinFecha);
    return d;
}

QDate leer_fecha_opcional(const QDateEdit* d)
{
    return d->date() == d->minimumDate() && !d->specialValueText().isEmpty() ? QDate() : d->date();
}

void fijar_fecha_opcional(QDateEdit* d, const QDate& fecha)
{
    d->setDate(fecha.isValid() ? fecha : d->minimumDate());
}

QString codigo_elegido_combo(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : valor_oculto_combo(combo->currentText());
}

}  // namespace morvel
