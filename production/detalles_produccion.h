// The material details of the production forms (the order's lines, a run's materials): shown or
// hidden by their "Detalles" button; showing them needs a supervisor key, and both the
// authorisation and the access are audited. A company that hides recipes opens the forms with
// them hidden.
#pragma once

class QPushButton;
class QWidget;

namespace morvel {

// The button's click: a supervisor key first when the caption is "Detalles >>>" (a refused key
// ends it), then the toggle.
void pulsar_detalles_produccion(QWidget* detalles, QPushButton* boton, QWidget* formulario);
// The key the click asks first: true when the caption is "Detalles <<<" (nothing asked) or a
// supervisor's key was given (its authorisation audited); false after "CLAVE NO VÁLIDA".
bool autorizar_detalles_produccion(QPushButton* boton, QWidget* formulario);
// Hides the details ("Detalles >>>") when shown; shows them ("Detalles <<<", audit row naming the
// supervisor) when hidden.
void alternar_detalles_produccion(QWidget* detalles, QPushButton* boton, QWidget* formulario);
// At opening: hidden when the company hides recipes (empresa_oreceta).
void detalles_produccion_al_abrir(QWidget* detalles, QPushButton* boton, QWidget* formulario);

}  // namespace morvel
