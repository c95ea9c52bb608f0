// Small helpers shared by the forms of the company settings.
#pragma once

#include <QString>

class QPushButton;
class QTreeWidget;
class QWidget;

namespace morvel {

inline const QString kSinPermisoAccionConfig = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

// A number typed in the regional form ("1.234,56"; a plain "1234.5" is read too); false
// when the text is not a number.
bool leer_numero_texto(const QString& texto, double* valor);

// A report-style list with the given columns.
QTreeWidget* crear_lista(QWidget* padre, const QString& nombre, const QStringList& columnas);
// A button with its object name and caption, not a default button.
QPushButton* crear_boton(QWidget* padre, const QString& nombre, const QString& texto);

}  // namespace morvel
