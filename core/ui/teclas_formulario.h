// Keys a form sees before its controls.
#pragma once

#include <initializer_list>

class QWidget;

namespace morvel {

// The form sees the releases of these keys before the control that has the focus (a text box
// keeps the releases it gets): each reaches the form's keyReleaseEvent once, and not the control.
// Dialogs opened from the form keep their own keys; a form in a window of the workspace works alike.
void teclas_antes_que_controles(QWidget* formulario, std::initializer_list<int> teclas);

}  // namespace morvel
