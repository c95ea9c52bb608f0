// Small helpers of the payroll forms: date pickers that may hold no date, and reading a
// combo item's hidden code.
#pragma once

#include <QDate>
#include <QString>

class QComboBox;
class QDateEdit;
class QWidget;

namespace morvel {

// A date picker that shows a blank while it holds no date.
QDateEdit* fecha_opcional(QWidget* padre, const QString& nombre);
QDate leer_fecha_opcional(const QDateEdit* d);
void fijar_fecha_opcional(QDateEdit* d, const QDate& fecha);
// The hidden code at the right end of the chosen item of a combo filled by cargar_combo, trimmed.
QString codigo_elegido_combo(const QComboBox* combo);

}  // namespace morvel
