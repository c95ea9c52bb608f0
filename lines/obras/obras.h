// The works (projects, job sites) of table `obras`: listed, saved and deleted, each tied to a
// cost centre and an agreed amount, with the receipts linked to it and its balance.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace morvel {

struct Obra {
    int id = 0;                     // `obr_id`; 0 for a new work
    QString descripcion;            // `obr_des`
    QString ubicacion;              // `obr_obs`
    std::optional<QDate> inicio;    // `obr_fi`
    std::optional<QDate> fin;       // `obr_ff`; none while the work is open
    double monto = 0;               // `obr_mon`
    int centro_costo = 0;           // `obr_cc`; 0 for none (stored as null)
    QString centro_descripcion;     // the cost centre's description (read only)
};

// The works in key order; with centro_costo > 0 only the works of that cost centre.
std::vector<Obra> leer_obras(int centro_costo = 0);

enum class ResultadoObra { Guardada, SinDescripcion };

// Saves a work in one transaction: a new one (id 0) gets the database's next number, written
// back into `obra.id`; any other number rewrites the work that has it whole, or creates the work
// under that number when none has it. A blank description is refused. Database errors reach the
// caller.
ResultadoObra guardar_obra(Obra& obra);

// Deletes a work; the rows of other tables that name it are left as they are. Database errors
// reach the caller.
void eliminar_obra(int id);

// True when the company's schema has that column of that table (older companies lack some of
// the tables and columns that name a work).
bool columna_disponible(const QString& tabla, const QString& columna);

// The amount of the work less the receipts linked to it.
double saldo_obra(const Obra& obra);

}  // namespace morvel
