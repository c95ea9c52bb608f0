// Reconciliation from the bank's statement file: the layouts of the statement files (chosen by
// the first four characters of the account code), the matching of each statement line with a
// movement of the account, and the reconciliation of the ticked lines.
#pragma once

#include "core/negocio/movimientos_dinero.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

// One line of a statement, and the movement found for it.
struct LineaEstadoCuenta {
    QString fecha;        // date text "DD/MM/YYYY"
    QString referencia;   // the reference read as a number (leading zeros dropped)
    QString descripcion;
    double monto = 0;     // positive: money paid in (income); zero or negative: taken out
    // the movement found (id_mov 0: none)
    bool marcada = false;
    int id_mov = 0;
    QDate fecha_mov;
    QString nro_mov;
    QString concepto;
    double total = 0;

    ClaseMovimiento clase() const { return monto > 0 ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso; }
};

struct LecturaEstadoCuenta {
    bool correcto = true;
    QString error;  // "Línea N: ..." of the first line the layout cannot read, or why the file is refused
    std::vector<LineaEstadoCuenta> lineas;  // every line of the file; none when it is refused
};

// Reads a statement file by the layout of the account's bank code ("0134" and "0105" share one,
// "0102" has its own; any other code yields no line). Numbers are read in the regional form
// (decimal comma, thousands point), never with the machine's locale. Every double quote of a
// line is removed before it is split at ";". A "0134"/"0105" date is kept as written; a "0102"
// date is built from its day, month and year digits. The file
// is read whole: a line that does not read (a blank one too, the last ones included) refuses it,
// with no line; a file without data lines gives no line.
LecturaEstadoCuenta leer_estado_cuenta(const QString& ruta, const QString& cuenta);
// The same over lines already in memory (tests and the benchmark).
LecturaEstadoCuenta leer_lineas_estado_cuenta(const QStringList& lineas, const QString& cuenta);

// One matching run over the lines: pass 1 date, number and amount (a line whose movement was
// reconciled before is removed); pass 2 number and amount up to `fecha_conciliacion`; pass 3
// proposes, unticked, a pending movement by amount alone (within one cent) whose number no line
// of the run has got (passes 1 and 2 do not look at the numbers taken). The movements of the
// account are read once.
void buscar_coincidencias(Conexion& c, const QString& cuenta, const QDate& fecha_conciliacion,
                          std::vector<LineaEstadoCuenta>& lineas);
// "Verificar Solo Montos Sin Conciliar": ticks, from the first line down, each unticked line that
// a pending movement fits by amount alone, passing over the numbers this check has given (its own
// taken lists, empty at the start); a line that nothing fits keeps its proposal.
void verificar_montos(Conexion& c, const QString& cuenta, const QDate& fecha_conciliacion,
                      std::vector<LineaEstadoCuenta>& lineas);
// Dates the movements of the ticked lines that are still pending, with one audit row per ticked
// line, in one unit of work. Gives how many movements were dated.
int conciliar_lineas_estado(Conexion& c, const QString& cuenta, const std::vector<LineaEstadoCuenta>& lineas,
                            const QDate& fecha);

}  // namespace morvel
