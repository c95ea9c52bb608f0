// The classification lists (table clasificacion, one short code list per kind cla_cod) and the
// external sellers (vendext): their writers and the classification import file.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace morvel {

struct Clasificacion {
    int id = 0;
    QString descripcion;
    double monto = 0;
};

// The caption of the classification editor for a kind ("Clasificación", "Tipo de Tarea", ...).
QString titulo_clasificacion(int clase);
// True when the kind shows its "Precio Venta:" amount.
bool clasificacion_con_monto(int clase);
// The entries of one kind, in the order the database returns them.
std::vector<Clasificacion> leer_clasificaciones(int clase);
// Updates entry `id`, or inserts a new one of the kind (id 0); returns the entry's id.
int guardar_clasificacion(int id, const QString& descripcion, int clase, double monto);
void eliminar_clasificacion(int id);
// Loads the kind from a text file of lines "id;description" (the first line skipped when it
// is a title), in one transaction; with `reemplazar` the kind's entries are deleted first,
// unless the file holds no data line (it then changes nothing). A failure leaves the entries as they were and reaches the caller. Returns the lines loaded.
int importar_clasificaciones(const QString& archivo, int clase, bool con_titulo, bool reemplazar);

struct VendedorExterno {
    int id = 0;
    QString codigo, nombre, direccion, correo, telefono1, telefono2;
    double comision = 0;
    int estado = 0;  // 0 Activo, 1 Inactivo
};
// Every external seller in id order. The walk hands each row over as it is read, so a failure
// (which reaches the caller) leaves the rows already handed over with the caller.
void recorrer_vendedores_externos(const std::function<void(const VendedorExterno&)>& fila);
std::vector<VendedorExterno> leer_vendedores_externos();
// Updates the seller (id not 0) or inserts a new one; returns its id.
int guardar_vendedor_externo(const VendedorExterno& v);

}  // namespace morvel
