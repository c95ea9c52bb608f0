// Start of the program: the login window for the command-line word, then the main window.
#pragma once

#include <QString>

class QApplication;

namespace morvel {

// Registers the forms of this library (each library has such a function; registrar_todos_los_formularios
// of app/registro_formularios.h calls them all).
void registrar_formularios_app();

// Loads Qt's own Spanish translations (standard dialogs and buttons). False when they are not
// installed; the program then runs with Qt's English texts.
bool instalar_traducciones_qt();
// Shows the login for the command-line word; after a successful login runs the program
// until the main window closes.
int iniciar_programa(QApplication& app, const QString& palabra);

}  // namespace morvel
