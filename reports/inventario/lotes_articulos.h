// "Reporte de Inventarios por lotes": article by article, the stock of each lot at a date,
// the dates of its last entry and last exit up to that date and how long ago each happened.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosLotes {
    QString codart;   // trimmed; empty: every article
    QString grupo;    // article type code; empty: every one
    int almacen = 0;  // warehouse id; 0: every one
    QDate fecha;      // the report date
    bool todos = false;  // "Incluir Movimientos en Ceros": articles whatever their stock
    QDate hoy;
};

// The date of the last confirmed movement of the direction (1 entry, -1 exit) of the article's
// lot up to the date, in the warehouse when above 0; "-" when none.
QString ult_fecha(Conexion& c, const QString& codart, int almacen, const QString& lote, int direccion, const QDate& hasta);

// The interval from `desde` to `hasta` in years, months and days.
struct Edad {
    int anios = 0, meses = 0, dias = 0;
};
Edad edad_entre(const QDate& desde, const QDate& hasta);
// A part of the interval with at least two digits ("03", "14", "-01").
QString dos_digitos(int v);

// Fills the sheet; gives the number of articles listed.
int generar_reporte_lotes(Conexion& c, Hoja& h, const FiltrosLotes& f);

}  // namespace morvel
