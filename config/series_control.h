// The pool of control numbers of a document series (`tipo_doc_nro`): listing it and adding
// a range of numbers to it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace morvel {

struct NumeroControl {
    int nro = 0;              // td_nro
    QString serie;            // td_serie
    std::optional<int> documento;  // td_numero: the document that used it; none while free
};

// The numbers of the series by number: the free ones, or every one when `usados`. Throws ErrorBD.
std::vector<NumeroControl> leer_numeros_control(const QString& serie, bool usados);

// The outcome of adding a range.
enum class ResultadoAsignacion {
    Asignado,
    DesdeNoNumerico,  // "Debe especificar un valor numérico" (focus on Desde)
    HastaNoNumerico,  // the same message (focus on Hasta)
    FueraDeRango,     // a number beyond the column's range
    Invertido,        // "El número inicial no puede ser mayor que el final"
    YaAsignados,      // "Los números de controles ya se encuentran asignados "
};

// The checks of Asignar on the two texts typed, in order; Asignado when they pass.
ResultadoAsignacion validar_rango_control(const QString& desde, const QString& hasta);
// Whole number of a text that passed the checks.
int numero_control_de_texto(const QString& texto);

// Adds every number from desde to hasta to the series, in one transaction. A number that any
// series holds already makes the database refuse it: nothing is added and the answer is
// YaAsignados. Other database errors reach the caller.
ResultadoAsignacion asignar_numeros_control(const QString& serie, int desde, int hasta);

// The message of an outcome (empty for Asignado).
QString mensaje_asignacion(ResultadoAsignacion r);

}  // namespace morvel
