// The amounts that patients' insurance policies cover, day by day (table `poliza`), and their
// report over a period.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Hoja;

// One row of a day's list: the visible values and the key of the record it was loaded from.
struct FilaPoliza {
    QString tipo;          // client's identity-type letter
    QString cliente;       // client's `codigo`
    QString nombre;        // client's `razonsocial` (shown only)
    QString poliza;        // the policy's description (`profesion`.`pro_des`)
    int poliza_id = -1;    // its pro_id when known (0: none chosen); -1: found by the description
    QString estudio;       // article code
    QString descripcion;   // study description as typed or looked up
    double monto = 0;
    QString clave_cliente;  // stored key: type letter, one blank, client code
    QString clave_estudio;  // stored key: article code
    int cargada = 0;        // 1 when loaded from the database

    bool vacia() const { return cliente.trimmed().isEmpty() && estudio.trimmed().isEmpty(); }
};

// The records of one day, with their client's legal name (records whose client is missing are
// left out), in the order the database returns them.
std::vector<FilaPoliza> cargar_polizas_dia(const QDate& dia);

// Saves a day's list in one transaction: each row rewrites the record of its stored key (a new
// row's key is its visible client and study) or inserts one. Rows naming neither a client nor a
// study are skipped. Database errors reach the caller and nothing is written.
void guardar_polizas_dia(std::vector<FilaPoliza>& filas, const QDate& dia);

// Deletes the stored record of a loaded row (by its stored key, not its edited cells); a new
// row touches nothing. Returns the rows deleted.
int borrar_poliza(const FilaPoliza& fila, const QDate& dia);

// The report sheet as the window shows it before any build: 6 rows, the column widths and the
// titles of row 6 on silver.
void preparar_hoja_polizas(Hoja& hoja);
// The report "Reporte de Pólizas": heading, one row per record from row 7 ordered by date, and
// the grand total row. Returns the grand total.
double llenar_reporte_polizas(Hoja& hoja, const QDate& desde, const QDate& hasta);

}  // namespace morvel
