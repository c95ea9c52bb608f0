// Saving internal requests (a department's request for goods) and requisitions: the header
// in `enc_solicitud`, one line per article in `ren_solicitud`. One statement per call; the
// calling form decides whether they run inside its transaction.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

// The highest request id + 1; 1 when there is none. Database errors reach the caller.
int siguiente_id_solicitud();

// Saves a request header: a new one when `id` is 0 (created by the logged-in user), else
// the request `id` (its creator and status are kept). Returns the request's id; 0 when the
// statement failed, after showing the error.
int guardar_encabezado_solicitud(int id, const QDate& fecha, int trabajador, int departamento, const QString& comentario,
                                 const QString& codprov, int requisicion);

// Saves a request line: a new one of request `solicitud` when `id_renglon` is 0, else the
// line `id_renglon` (its request and dispatched quantity are kept). A cost centre of 0 is stored
// as none. Returns the line id it was given (0 for a new line); 0 when the statement failed,
// after showing the error.
int guardar_renglon_solicitud(int id_renglon, int solicitud, const QString& articulo, const QString& descripcion,
                              int unidad, double cantidad, int centro_costo, int obra);

// The same two saves for a caller that handles the failure itself (a save running in its own
// transaction): a failing statement reaches the caller as ErrorBD, nothing is shown.
int escribir_encabezado_solicitud(int id, const QDate& fecha, int trabajador, int departamento, const QString& comentario,
                                  const QString& codprov, int requisicion);
int escribir_renglon_solicitud(int id_renglon, int solicitud, const QString& articulo, const QString& descripcion,
                               int unidad, double cantidad, int centro_costo, int obra);

}  // namespace morvel
