// Fillers of combo boxes, check-box lists and drop-down cells of report sheets, and the
// lookups between id and description of the small code tables.
//
// Padded combo item: the visible value, 500 blanks and the hidden value; the hidden value
// is read back as the trimmed last 50 characters, the visible one as the trimmed first 200.
#pragma once

#include "core/ui/interfaz.h"

#include <QVariant>

#include <optional>

#include <QString>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QToolBar;
class QTreeWidget;

namespace morvel {

class Hoja;

// ---- padded items
QString item_combo_relleno(const QString& visible, const QString& oculto);
QString valor_oculto_combo(const QString& texto_item, int caracteres = 50);
QString valor_visible_combo(const QString& texto_item, int caracteres = 200);

// ---- combo fillers from the database
// `caja_falla`: the box that shows a failure, with its description (the warning box, or
// TipoMensaje::Sencillo: a plain box under the program's name); the items added so far stay.
void cargar_combo(const QString& primer_item, QComboBox* combo, const QString& sql,
                  TipoMensaje caja_falla = TipoMensaje::Advertencia);
// The works list of a document charged to a works: only that works, shown and fixed.
void fijar_obra_en_combo(QComboBox* combo, int obra);
// The pick list FrmvMaq in mode `modo`, starting on `actual`: the value picked (Null: none).
QVariant elegir_en_lista_seleccion(int modo, const QVariant& actual);
// A saved document's works corrected: an open works picked in the pick list and confirmed
// ("¿Confirma actualizar la obra?"); its id, or nothing.
std::optional<int> elegir_obra_documento();
// Shows the item that a saved record names: the query's first row (code, description) in the
// padded form of cargar_combo's items. No row: the combo stays as it is. A pick-only list that
// holds no such item is a failure, shown in the box `caja_falla` (as cargar_combo's); the
// caller goes on.
void asignar_texto_combo(QComboBox* combo, const QString& sql, const QVariantList& valores = {},
                         TipoMensaje caja_falla = TipoMensaje::Advertencia);
void cargar_combo_itemdata(QComboBox* combo, const QString& tabla, const QString& primer_item);
void cargar_tipos_pago(QComboBox* combo);
void cargar_anios_asientos(QComboBox* combo);

// ---- fixed lists
void cargar_modulos_contables(QComboBox* combo, int tipo);
void cargar_combo_estatus_produccion(QComboBox* combo);
void cargar_combo_estatus_cirugia(QComboBox* combo);

// ---- reading and helping with combos
int obtener_itemdata_seleccionado(QComboBox* combo);
void copiar_fechas_periodo_combo(QComboBox* combo, QDateEdit* fecha1, QDateEdit* fecha2);
void autocompletar_combo(QComboBox* combo, int codigo_tecla);
void alternar_botones_toolbar(QToolBar* barra, bool habilitado);

// ---- check-box lists (items numbered from 1)
// Number of checked items; the index of the last checked one is left in cantidad_marcados
// (traspaso().cantidad_marcados; unchanged when none is checked).
int contar_items_marcados(QTreeWidget* lista);
bool esta_lista_sin_marcas(QTreeWidget* lista);
int buscar_en_listview(QTreeWidget* lista, const QString& texto, int columna, bool exacto);
// Sets the text of column `columna` (from 1) of item `item` (from 1).
void asignar_subitem_lista(QTreeWidget* lista, int item, int columna, const QString& texto);

// ---- drop-down cells of report sheets
void cargar_ubicaciones_celda(int fila, int columna, Hoja& grilla, int almacen);
void cargar_lista_unidades_celda(int fila, int columna, Hoja& grilla);

// ---- lookups by the three-letter column prefix (zonas: zon_id / zon_des)
QString buscar_descripcion_por_id(int id, const QString& tabla);
int buscar_id_por_descripcion(const QString& texto, const QString& tabla);
QString descripcion_por_prefijo(int id, const QString& tabla);

// ---- report filters
// The brands of the articles (blank ones left out), after `primer_item` when it is not empty
// (selected); with no first item nothing is selected.
void cargar_marcas_articulos(QComboBox* combo, const QString& primer_item = QStringLiteral("(Todos)"));
void cargar_anios_documentos(QComboBox* combo);

// ---- standard button pictures by position (1 to 16): the pictures of imagen_cv (core/ui/estilo.h)
void asignar_imagen_boton(QAbstractButton* boton, int posicion);

}  // namespace morvel
