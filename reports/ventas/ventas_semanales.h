// "Ventas Semanales": the sales of seven-day weeks counted from a start date, one row per seller
// (or one row for all sales), each with its total, and a totals row. A week's amount is the net
// sales (subtotal + exempt − discount), with the IVA added and the IVA withheld taken off on
// request; an annulled document counts zero and a credit note subtracts.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace morvel {

class Conexion;
class Hoja;

using SemanaReporte = std::pair<QDate, QDate>;  // first and last day, both included

struct OpcionesVentasSemanales {
    QDate desde;                 // first day of week 1
    int semanas = 5;             // number of seven-day weeks
    bool solo_mes = false;       // "Solo Semanas del Mes": a last, partial week up to the month's end
    bool resumido = false;       // one row "Total de Ventas" for all sellers
    int vendedor = 0;            // one seller's id_trabajador; 0: every seller
    bool iva = false;            // "Incluir IVA"
    bool retenciones = false;    // "Incluir Retenciones": the IVA withheld taken off
};

// The whole seven-day weeks from `desde` that end within its month.
int contar_semanas_mes(const QDate& desde);
// The weeks of the report: `semanas` seven-day weeks, and the partial week when `solo_mes`
// asks for it and the next week would reach the month's end.
QList<SemanaReporte> semanas_reporte(const QDate& desde, int semanas, bool solo_mes);
// The sales amount of one seller (every seller when 0 or less) from `primero` to `ultimo`.
double resumen_ventas(Conexion& c, const OpcionesVentasSemanales& o, int vendedor, const QDate& primero, const QDate& ultimo);
// The year, the number of the day's week in its year (weeks counted from 1 January, each
// beginning on the day's weekday) and the weekday (1 Sunday .. 7 Saturday), joined: "2025105".
QString no_semana_anno(const QDate& dia = QDate::currentDate());

// Builds the report; gives the sellers written.
int generar_ventas_semanales(Conexion& c, Hoja& h, const OpcionesVentasSemanales& o, const std::function<bool()>& avanzar = {});

}  // namespace morvel
