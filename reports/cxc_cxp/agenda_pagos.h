// "Agenda de Pagos": what falls due to each supplier, spread over day ranges from a reference
// date, in the section "Vencidas" (due before it) and "Próximas a Vencer" (due within the
// chosen dates).
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesAgendaPagos {
    QString codprov;             // trimmed; empty: every supplier
    std::optional<QDate> desde;  // the reference date when set
    std::optional<QDate> hasta;
    bool vencidas = false;       // "Incluir Vencidas": the overdue section first
    QDate hoy;                   // the title's date when "Hasta" is empty
    QDate referencia() const { return desde ? *desde : hasta.value_or(hoy); }
};

// Builds the sheet (one or two sections, each with its totals row); the hidden column 11 of a
// supplier row holds its code. Gives the sum of the balances listed. `espera`, when given, is
// told true as a section reads its documents (the waiting label shown) and false before the
// failure of the overdue section is shown (the label and the hourglass put away).
double generar_agenda_pagos(Conexion& c, Hoja& h, const OpcionesAgendaPagos& o, const std::function<void(bool)>& espera = {});

}  // namespace morvel
