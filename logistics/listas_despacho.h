// The lists shared by the dispatch windows: transport companies, active external drivers and
// the order-type list, and copying a driver entry into the driver boxes.
#pragma once

#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace morvel {

// `primer_item` then the `transporte` text of every row of consultarTransporte. Errors reach the caller.
void cargar_transportes(QComboBox* combo, const QString& primer_item);
// `primer_item` then one entry per active external driver by name: code/name/plate/vehicle
// (and /telephone with `con_telefono`). Errors reach the caller.
void cargar_choferes_externos(QComboBox* combo, const QString& primer_item, bool con_telefono = false);
// "(Seleccione)", "Tipo Corto", "Tipo Largo".
void cargar_tipos_pedido(QComboBox* combo);
// Selects the entry equal to the order's transport text: the first entry when the text is
// empty; an order whose company is not among the entries gets its own entry, so that saving
// keeps that company and no other.
void seleccionar_transporte(QComboBox* combo, const QString& transporte);
// The driver entry split at "/" into the boxes, in order; a missing part leaves its box.
void mostrar_datos_transportista(const QString& entrada, std::initializer_list<QLineEdit*> cajas);
// A list view in report view with these column titles.
void preparar_lista(QTreeWidget* lista, std::initializer_list<const char*> columnas);

}  // namespace morvel
