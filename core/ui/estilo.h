// The house style every form applies when it loads, and small form utilities.
#pragma once

#include <initializer_list>

#include <QColor>

class QAbstractItemView;
class QIcon;
class QComboBox;
class QLineEdit;
class QToolBar;
class QWidget;

namespace morvel {

// Colours of the house style.
QColor color_azul_casa();  // replaces the legacy grey and yellow back colours
QColor color_gris_antiguo();
QColor color_amarillo_antiguo();

// Applies the house style to a form: the main window's icon, legacy back colours in
// house blue, the company name in the second panel of a status bar, transparent labels,
// flat list views in "Century Gothic" 9, combos in "Century Gothic" 8, frames, check
// boxes and option buttons on the 3D highlight colour, date-picker title colours, the
// form's back colour, and the user's branch appended to the caption after " / ".
// Each step that fails is skipped; call it once per form load.
void aplicar_estilo_formulario(QWidget* formulario);

// Keeps a combo's drop-down list as wide as its items' visible texts (and the combo), not as wide
// as the screen: an item padded with blanks before a hidden code would otherwise stretch it.
// Every combo of a styled form gets it; a second call adds nothing.
void ajustar_lista_combo(QComboBox* combo);

// Adds the company header label "lblDinamic" (RIF and name) to a report form, and room for it
// above the controls of the form's layout; a second call adds nothing. With `seguir_ancho` the
// label keeps to 70 % of whatever width the form is given later; without it the label keeps the
// left edge the form's width at this first call gave it, later calls change nothing, and the
// form's edge only cuts its text where the form is too narrow for it.
void agregar_encabezado_empresa(QWidget* formulario, bool seguir_ancho = true);

// Clears a data-entry form for a new record: texts, combo choices, date pickers,
// check boxes and lists; report grids, option buttons and labels keep their contents.
void limpiar_formulario(QWidget* formulario);

// Caret placement of an amount box when it gets the focus: after a non-zero amount,
// the whole text selected otherwise.
void seleccionar_texto_al_entrar(QLineEdit* caja);

// The shared pictures of toolbars and catalogue lists, by position (1 to 16): 1 new, 2 save,
// 3 search, 4 delete or annul, 5 cancel, 6 exit, 7 print, ...
QIcon imagen_cv(int posicion);
// The pictures of the child forms' toolbars, by position (1 to 12) in the main window's second
// picture list: 2 view, 4 print, 5 details, 6 exit, 7 include, 8 save, 11 cancel, 12 delete, ...
QIcon imagen_blue(int posicion);
// A toolbar's buttons (its actions without the separators) take those pictures, in order.
void asignar_imagenes_blue(QToolBar* barra, std::initializer_list<int> posiciones);

// Pictures of the master forms' toolbar "Barra": buttons 1 to 6 take pictures 1 to 6,
// button 7 picture 6, button 8 picture 8; a toolbar with fewer buttons takes what it can.
void asignar_imagenes_barra(QToolBar* barra);
// Pictures of the document forms' toolbar "Toolbar1": buttons 1 to 5 pictures 1 to 5,
// button 6 picture 7, then by kind (1 sales-like, 2 purchases, 3 journal entries).
// Returns false when the toolbar has fewer buttons than its kind needs.
bool asignar_imagenes_toolbar(QToolBar* barra, int tipo);
// The shared pictures for a catalogue list's icons.
void asignar_iconos_lista(QAbstractItemView* lista);

}  // namespace morvel
