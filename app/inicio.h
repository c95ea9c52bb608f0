// Start of the program: the login window for the command-line word, then the main window.
#pragma once

#include <QString>

class QApplication;

namespace morvel {

int iniciar_programa(QApplication& app, const QString& palabra);

}  // namespace morvel
