// The storage locations of a warehouse ("Ubicación de Almacenes"): listing, deleting a location no
// line names, and placing the movement lines that have no location into one.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace morvel {

struct Ubicacion {
    int id = 0;
    QString pasillo, estante, repisa, descripcion;
    bool venta = false, compra = false, produccion = false;
};
// The locations of the warehouse, by id. Errors reach the caller.
std::vector<Ubicacion> ubicaciones_almacen(int almacen);

// Deletes the location; refused (RechazoInventario) while a movement, sales or purchase line
// names it, so no stock is left pointing at a location that is gone.
void eliminar_ubicacion(int id_ubicacion);

struct LineaSinUbicacion {
    int mid_id = 0;
    int mi_id = 0;
    int signo = 0;
    QString codigo, descripcion;
    double cantidad = 0;
    QDate fecha;
};
// The movement lines of the warehouse without a location, whatever the movement's status.
std::vector<LineaSinUbicacion> lineas_sin_ubicacion(int almacen);
// Places the lines into the location, all or none; refused (RechazoInventario) unless the
// location is a saved location of the warehouse and each line is a line of that warehouse.
void asignar_ubicacion(const std::vector<int>& mid_ids, int id_ubicacion, int almacen);


// Loads an opening-balance file ("code;description;quantity;cost;worker;date;lot;expiry;alert
// days;unit;direction", regional numbers and dates, no heading line) into the location of the
// warehouse as one confirmed movement "Inventario Inicial " whose direction, date and worker come
// from the first line. Blank lines and codes after the first line are skipped; blanks inside a
// code are removed; missing articles are created. An empty file writes nothing and returns 0.
// The file is read by the import reader and checked whole before anything is written: a first
// line that is blank or lacks its eleven fields, a later line with a code that lacks them, a
// number or date that does not read, a direction other than 1 or -1, or a code, description or
// lot longer than its column throws ErrorBD naming the line and field and leaves no movement
// and no article. An expiry that is no date leaves the lot without one, and alert days that are
// no number are 0.
// Returns the movement's number.
// `progreso` receives, for each line written, its code as read, " ( " and its line number " )".
int cargar_saldo_inicial(const QString& ruta, int almacen, const QString& ubicacion,
                         const std::function<void(const QString&)>& progreso = {});
// The fields of the opening-balance file, as the user is told them.
QStringList campos_saldo_inicial();

}  // namespace morvel
