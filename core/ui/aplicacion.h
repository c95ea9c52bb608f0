// The program's application object: a database failure that no handler trapped reaches the user
// as the warning box with the program's message, instead of ending the program.
#pragma once

#include <QApplication>

namespace morvel {

class AplicacionMorvel : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace morvel
