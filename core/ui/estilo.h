// The house style every form applies when it loads, and small form utilities.
#pragma once

#include <QColor>

class QLineEdit;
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

// Adds the company header label "lblDinamic" (RIF and name) to a report form; a second
// call adds nothing.
void agregar_encabezado_empresa(QWidget* formulario);

// Clears a data-entry form for a new record: texts, combo choices, date pickers,
// check boxes and lists; report grids, option buttons and labels keep their contents.
void limpiar_formulario(QWidget* formulario);

// Caret placement of an amount box when it gets the focus: after a non-zero amount,
// the whole text selected otherwise.
void seleccionar_texto_al_entrar(QLineEdit* caja);

}  // namespace morvel
