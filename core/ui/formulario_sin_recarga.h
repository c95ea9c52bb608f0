// Opening a form from a document's grid without the list reload it does when shown.
#pragma once

#include <QString>

namespace morvel {

// Shows the form `nombre` modally with the reload of its list on showing turned off (the article
// form opened from a document's lines keeps its rows); nothing when no such form is registered.
void mostrar_formulario_sin_recarga(const QString& nombre);

}  // namespace morvel
