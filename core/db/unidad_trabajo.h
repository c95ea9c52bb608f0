// One save of several rows as a unit of work: one transaction that commits all or nothing, run
// again from its beginning when another workstation's locks got in the way.
#pragma once

#include "core/db/conexion.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace morvel {

// How often a unit of work is run again after a lock conflict, and the first pause (it doubles
// on each new attempt, with some spread so that two workstations do not meet again). On SQLite a
// conflict is a wait for another workstation's write lock: the unit's whole wait for it, over
// all its runs, stays within espera_sqlite_ms.
struct ReintentosUnidad {
    int intentos = 6;
    int pausa_ms = 25;
    int espera_sqlite_ms = 5000;
};
ReintentosUnidad& reintentos_unidad();

// Runs cuerpo in one transaction on c and commits it. When the database reports a deadlock, a
// lock wait time-out or a busy database, the transaction is rolled back and cuerpo runs again
// from its beginning, up to reintentos_unidad().intentos times (on SQLite while its wait stays
// within espera_sqlite_ms); then the error reaches the caller. Any other error rolls back and
// reaches the caller at once: a unit whose connection was lost is not run again (the server
// rolled it back; the connection is opened again for the next statement).
// cuerpo runs again whole: it shows and asks nothing (questions and messages go before or after
// the unit), and it sets from the start any value of the caller it changes. Inside another
// transaction it joins that one, and the outermost unit is the one run again.
void ejecutar_unidad(Conexion& c, const std::function<void()>& cuerpo);

template <class F>
auto unidad_de_trabajo(Conexion& c, F&& cuerpo) -> std::invoke_result_t<F&>
{
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        ejecutar_unidad(c, std::function<void()>(std::ref(cuerpo)));
    } else {
        std::optional<R> resultado;
        ejecutar_unidad(c, [&] { resultado.emplace(cuerpo()); });
        return std::move(*resultado);
    }
}

// Takes the one row lock that serialises the writers of a series before a numbered save reads
// its highest number: the row of `tabla` where `columna` = valor, held until the transaction
// ends (with no columna, every row of a one-row table). On MariaDB a locking read of that row; on
// SQLite the transaction already holds the database's write lock. Returns false when no such row
// exists (the save then goes on without it). Table and column names come from the program.
bool bloquear_fila(Conexion& c, const QString& tabla, const QString& columna = {}, const QVariant& valor = {});

}  // namespace morvel
