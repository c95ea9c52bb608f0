// Steps that run on what the user does in a control, not when the program itself fills, refills
// or sets it; and the hidden list of codes that keeps step with a visible list of names.
#pragma once

#include <functional>

class QComboBox;
class QDateEdit;
class QEvent;
class QWidget;

namespace morvel {

// A focus change the user made inside the form (Tab, Enter moving on as Tab, a click, a
// shortcut); not a list or another window opening, nor the form closing.
bool foco_movido_por_usuario(QEvent* e);

// Runs `paso` each time the user leaves `control` for another control of its window
// (foco_movido_por_usuario).
void al_salir(QWidget* control, std::function<void()> paso);

// Runs `paso` each time the user moves into `control` from another control of its window
// (foco_movido_por_usuario): not when a list, a message box or another window gives the focus
// back, nor when the window comes back to the screen.
void al_entrar(QWidget* control, std::function<void()> paso);

// Runs `paso` each time the user clicks the date picker `fecha` with the mouse: a click on the
// box, or a day picked on its calendar (the picker holds that day when `paso` runs).
void al_pulsar_fecha(QDateEdit* fecha, std::function<void()> paso);

// Runs `paso` each time the window `ventana` becomes the active one: when its top-level window is
// activated, and, for a window inside a multiple-document area, each time its sub-window becomes
// the area's active one (a switch between sub-windows tells their widgets nothing). The top-level
// window given back by one of its own boxes (a message, question, input or file dialog: a dialog
// that is its child) is no activation.
void al_activar_ventana(QWidget* ventana, std::function<void()> paso);

// The hidden list `codigos` takes the position of the visible list `nombres` whenever the
// visible one's position changes (the user's choice by click, keys or wheel, and the program's
// own) and when the user leaves it. A position that `codigos` does not hold leaves it as it is.
void emparejar_listas(QComboBox* nombres, QComboBox* codigos);

}  // namespace morvel
