#pragma once
// The stored procedures of dispatch logistics, called by their names. On MariaDB each routine
// calls the procedure that crear_procedimientos_logistica creates; on SQLite the program runs
// the same statement itself. Every routine that returns rows opens them on the given recordset,
// with the same columns on both back ends. Dates are texts "YYYY-MM-DD". Database errors reach
// the caller as ErrorBD.

#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;
class Recordset;

// MariaDB: drops and creates every logistics procedure (false when one could not be created);
// SQLite: nothing to create.
bool crear_procedimientos_logistica(Conexion& c);
QStringList nombres_procedimientos_logistica();

// Appends one `logistica` row; `momento` is "YYYYMMDDHHMMSS" and gives the row's date and time.
void registrarLogistica(Conexion& c, int id_mov, int id_alm, const QString& tipo, const QString& codigo,
                        const QString& status, const QString& usuario, const QString& momento);
// The logistics rows of the movements of a source document: status, hora_mov, usuario, oldest first.
void seguimientoPedido(Recordset& rs, Conexion& c, const QString& tipo, int numero);
// The transport companies (suppliers marked as transport): transporte = "code | name".
void consultarTransporte(Recordset& rs, Conexion& c, const QString& texto);
// Exit movements with a "PENDIENTE" row and no warehouse clerk yet.
void consultarPedidosPendientes(Recordset& rs, Conexion& c);
// One order with its dispatch data.
void consultarPedido(Recordset& rs, Conexion& c, int id_mov, int id_alm);
// Warehouse clerks (users of type 5 or 6): column 0 the login, column 1 the name.
void listaAlmacenista(Recordset& rs, Conexion& c);
// Orders with a clerk whose history has a step after "PENDIENTE" in the period, one row each.
void reporteDespachos(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta, const QString& almacenista,
                      const QString& status, const QString& buscar);
// Orders assigned in the period per clerk, short and long.
void grupoPedidoAlmacenista(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta,
                            const QString& almacenista);
// Exit documents in a dispatch status (or of one guide when `guia` > 0), grouped by transport.
void reporteGuiasTransportes(Recordset& rs, Conexion& c, const QString& desde, const QString& hasta,
                             const QString& transporte, const QString& status, int guia);

}  // namespace morvel
