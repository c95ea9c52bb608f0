// Warehouses (alm_art) and their storage locations (ubicacion): lookups between ids and names,
// the default location of a warehouse for sales, purchases and production, list fillers, the
// location writer and the rules of the warehouse record.
//
// Location flags hold -1 (true) or 0; only -1 counts as true. Where several rows match a lookup
// the lowest id wins.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

class QComboBox;

namespace morvel {

class Hoja;
class Recordset;

// ---- lookups that show a database failure in the warning box and give 0 / empty text
// The location of traspaso().almacen_actual named `descripcion`.
int buscar_id_ubicacion_por_descripcion(const QString& descripcion);
// Name of a location (Null counts as 0).
QString buscar_descripcion_ubicacion(const QVariant& id_ubicacion);
// A sale location of the warehouse (0: traspaso().almacen_actual).
int buscar_ubicacion_venta(int almacen);
// A location of traspaso().almacen_actual flagged for purchase or for production.
int buscar_ubicacion_compra();
// A production location of the warehouse.
int buscar_ubicacion_produccion(int almacen);

// ---- lookups whose database failures reach the caller
QString buscar_descripcion_almacen(int id_alm);
// The same for several warehouses, read together (500 to a statement): id -> description (a
// missing warehouse has none, i.e. "").
QHash<int, QString> descripciones_almacenes(const QList<int>& ids);
int buscar_id_almacen(const QString& desc_alm);
// "plate description" of the vehicle; also leaves both in traspaso().despacho_dato3 / _dato4.
// Empty text (and the two values unchanged) when there is no such vehicle.
QString buscar_placa_vehiculo(int veh_id);
// True for an existing article whose type is not "Servicio".
bool articulo_no_es_servicio(const QString& codigo);

// The same location lookups for the stock engine: throw ErrorBD; `base` names another company
// database of the group (empty: the company's own).
int ubicacion_por_descripcion(const QString& descripcion, int almacen, const QString& base = {});
QString descripcion_de_ubicacion(int id_ubicacion);
enum class UsoUbicacion { Venta, Compra, Produccion, CompraOProduccion };
int ubicacion_de_uso(int almacen, UsoUbicacion uso);
// ubicacion_de_uso for each of several warehouses and several uses, read together: the
// warehouse's first location of each use in `usos`' order (0 where none); a warehouse without
// locations is missing.
QHash<int, std::vector<int>> ubicaciones_de_uso(const QList<int>& almacenes, const std::vector<UsoUbicacion>& usos);
// The statement ubicaciones_de_uso reads with, its warehouses' list left as "%1", for a caller
// that reads it joined to a statement of its own; leer_ubicaciones_de_uso takes one of its rows,
// read from field `desde` on, into such a result.
QString consulta_ubicaciones_de_uso(const std::vector<UsoUbicacion>& usos);
void leer_ubicaciones_de_uso(const Recordset& rs, int desde, size_t usos, QHash<int, std::vector<int>>& r);

// ---- list fillers (item text the name, item data the id; a first item carries 0). A failure
// shows the warning box; the items added so far stay.
// filtro 0 every warehouse, 1 those with a location whose `compra` is 0, 2 those of tipo_alm 2;
// only the user's branch when the user has one.
void llenar_combo_almacenes(QComboBox* combo, const QString& primer_item, short filtro);
// Shows warehouse `id_alm` in such a combo: its item, or, for a warehouse the list leaves out
// (another branch's), an item of its own added at the end, so the combo shows its name and holds
// its id. A warehouse that does not exist leaves the combo as it was. Database failures reach the
// caller.
void mostrar_almacen_en_combo(QComboBox* combo, int id_alm);
// The warehouse given, else the login's default warehouse, else all (no branch filter).
void llenar_combo_almacen_usuario(QComboBox* combo, const QString& primer_item, int almacen);
void llenar_combo_ubicaciones(QComboBox* combo, const QString& primer_item, int almacen);
// The drop-down choices of one cell: an empty choice, then the warehouses that own a location of
// the use (0 any, 1 sale, 2 purchase, 3 production), of the user's branch when there is one.
// `descripciones`, when given, also receives the id -> description of the listed warehouses and
// of those `tambien` names (a missing one has none), read with the list.
void llenar_celda_almacenes_por_uso(int fila, int columna, Hoja& grilla, int uso, QHash<int, QString>* descripciones = nullptr,
                                    const QList<int>& tambien = {});

// ---- writers (database failures reach the caller)
// Updates location `id_ubicacion`, or inserts a new one (id 0) into warehouse `almacen`; a new
// location given warehouse 0 goes to the warehouse with the highest id, which is written back.
void guardar_ubicacion(int id_ubicacion, const QString& pasillo, const QString& estante, const QString& repisa,
                       const QString& descripcion, short venta, short compra, short produccion, int& almacen);

// The warehouse record. A new warehouse (id 0) is inserted together with its first location
// "Ubicación Inicial" (one transaction); returns the warehouse's id.
int guardar_almacen(int id_alm, const QString& desc_alm, const QString& ubic_alm, int tipo_alm, const QString& cc_alm,
                    int campus);
// Deletes the warehouse and its locations (one transaction); the stock movements that name it
// are left as they are.
void eliminar_almacen(int id_alm);

}  // namespace morvel
