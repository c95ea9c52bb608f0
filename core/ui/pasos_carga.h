// The steps of a form's load that go on past a failing one.
#pragma once

#include <QString>

#include <functional>

namespace morvel {

// What a form shows when it puts a stored value into a list that holds no such item.
inline const QString kValorNoValido = QStringLiteral("Valor de propiedad no válido");

enum class FallaPaso {
    Callar,  // the step is skipped without a message
    Avisar,  // the warning box shows the failure's description
};

// Runs one step of a load (or of a handler whose steps go on past a failing one). A failure of
// the step (a database error, a stored value that its list does not hold) skips the rest of it
// as `falla` says, and the caller goes on. True when the step ran whole; `perdida`, when given,
// tells whether the failure was a lost connection.
bool paso_carga(FallaPaso falla, const std::function<void()>& paso, bool* perdida = nullptr);

}  // namespace morvel
