// The steps that follow a completed save (printing, collection, stock registration, a bank
// reversal): a failure of one says what stays saved, what was not done and where it can be done
// later, instead of the database's "nothing was saved", which the save itself would seem to deny.
#pragma once

#include <QString>

#include <functional>

namespace morvel {

struct PasoTrasGuardado {
    QString documento;  // the saved document: "FV 7"
    QString paso;       // what the step does to it: "su registro en inventario"
    QString despues;    // where it can be done later ("Puede registrarlo luego con ..."), or empty
};

// "El documento FV 7 quedó registrado, pero no se completó: su registro en inventario", then on a
// line of its own the cause (without its "nothing was saved") and where it can be done later.
QString mensaje_falla_tras_guardado(const PasoTrasGuardado& p, const QString& causa);

enum class ResultadoPaso {
    Hecho,
    Rechazado,  // the program refused it with a message of its own (the steps after it may go on)
    Fallado,    // it failed (the steps after it are not run)
};

// Runs a step that follows a completed save. While it runs, a failure that its routines show as
// the description of the error being handled (mostrar_advertencia with an empty text) and an
// ErrorBD that leaves it are shown in the words of mensaje_falla_tras_guardado, once: a later
// failure of the same step is not shown again. Fallado then; Rechazado for a refusal of the
// program (an ErrorBD of its own words) that left it.
ResultadoPaso ejecutar_tras_guardado(const PasoTrasGuardado& p, const std::function<void()>& paso);

// Inside the step: whether it has met a failure (its routines go on with a neutral value; the
// step asks nothing more once it has).
bool falla_tras_guardado();

// While it lives no step is running: a form a step opens (a collection, a print) is a work of
// its own and says its own failures. mostrar_formulario_modal holds one.
class FueraDePasoTrasGuardado {
public:
    FueraDePasoTrasGuardado();
    ~FueraDePasoTrasGuardado();
    FueraDePasoTrasGuardado(const FueraDePasoTrasGuardado&) = delete;
    FueraDePasoTrasGuardado& operator=(const FueraDePasoTrasGuardado&) = delete;

private:
    void* anterior_;
};

// For mostrar_advertencia: the description of an error shown while a step runs, reworded (true:
// shown or, the step's failure already said, passed over).
bool mostrar_falla_tras_guardado(const QString& descripcion_error);

}  // namespace morvel
