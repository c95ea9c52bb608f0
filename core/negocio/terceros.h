// Names and addresses of clients and suppliers, zone texts, article types, the contacts list of
// the client and supplier forms, and the supplier's documents with a digital copy.
//
// The contacts list (ListAutorizados) has six columns: name, position, phone 1, phone 2,
// e-mail and the contact id; its first row is "(Nuevo)" with the id "0". Rows are numbered
// from 1.
#pragma once

#include <QString>
#include <functional>

class QTreeWidget;

namespace morvel {

// Lookups; empty text when there is no row. Errors reach the caller.
// The address; "No tiene una Direccion especifica" when it is Null.
QString direccion_cliente(const QString& tipo, const QString& codigo);
// The legal name; "NO TIENE NOMBRE" when it is Null.
QString razon_social_cliente(const QString& tipo, const QString& codigo);
QString buscar_razon_social_proveedor(const QString& codprov);
QString codprov_de_proveedor(const QString& tipo, const QString& codigo);
QString descripcion_tipo_articulo(const QString& codigo);
// The zone's id as text; a failure shows the warning box and gives empty text.
QString id_zona_por_codigo(const QString& codigo_zona);
// "STATE / CITY" (modes 1 and 2) or "STATE / CITY / ZONE" (mode 3) in capitals; "SIN ZONA"
// when the zone does not exist (or for another mode).
QString texto_zona(int id_zona, quint8 modo);

// Puts the five values into the list: a new row when `indice` is 0, else into row `indice`;
// then sets `indice` to 0 and calls `inicializar_texto_contactos`. An empty name or both phones
// blank show their warning and change nothing.
void agregar_contacto_lista(int& indice, const QString& nombre, const QString& cargo, const QString& telefono1,
                            const QString& telefono2, const QString& correo, QTreeWidget* lista,
                            const std::function<void()>& inicializar_texto_contactos);
// Fills the list with "(Nuevo)" and the contacts of the supplier (when its code is not empty)
// or of the client (none when the client's code is empty too). A failure shows the warning box;
// the rows added stay.
void cargar_contactos_lista(const QString& codprov, const QString& tipo_cliente, const QString& codigo_cliente,
                            QTreeWidget* lista);
// Writes rows 2 onward of the list to `contactos` (update by id, insert when none matched, with
// an audit row for each insert), all in one transaction: a failure shows the warning box, leaves
// nothing written (the caller's transaction, when there is one, is rolled back) and gives false.
bool guardar_contactos_lista(const QString& codprov, const QString& tipo_cliente, const QString& codigo_cliente,
                             QTreeWidget* lista);
// Removes row `fila` from the list and then deletes the contact from the table (nothing for the
// "(Nuevo)" row). Database errors reach the caller; the row is gone from the list, the contact
// stays in the table until the next load shows it again.
void eliminar_contacto(QTreeWidget* lista, int id_contacto, int fila);
// Fills the list with the supplier's purchase documents that have a digital copy, newest first.
void cargar_documentos_digitales_proveedor(const QString& codprov, QTreeWidget* lista);

}  // namespace morvel
