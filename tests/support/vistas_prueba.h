// Checks of what a window shows, for the tests of forms and grids.
#pragma once

#include <QStringList>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QSize;
class QString;
class QWidget;

namespace morvel {
class MarcoReporte;
class VistaHoja;
}

namespace morvel::prueba {

// The cells of a sheet's view whose text is wider than the room it has on screen (its column, or
// the empty cells beside a left-aligned text), as "A1 text"; spans, wrapped cells and hidden
// rows and columns are passed over.
QStringList textos_cortados(const VistaHoja& vista);

// A window shown at `tam` keeps that size, has no minimise or maximise button (its close button
// stays) and stands in the middle of its screen (its border aside); it is hidden again after.
bool fija_en_medio_de_la_pantalla(QWidget& ventana, const QSize& tam);

// The visible children of a window that do not lie inside it (nor inside their own parent), by
// their object name or class, once the window has its size.
QStringList hijos_fuera_de_vista(const QWidget& ventana);

// Types `texto` into a grid's cell as the user does: the view opens the cell's editor (its
// delegate's), the text is typed over the editor's own with the keyboard and Enter commits it.
// The name of the editor's class, "" when the cell opened none.
QString escribir_en_celda(QAbstractItemView& grilla, int fila, int columna, const QString& texto);

// The user picks item `i` of a list (a click, the keys or the wheel): the list moves there and
// then reports the choice (activated).
void elegir_en_lista(QComboBox* lista, int i);
// The user comes to `control`, or leaves it for the next control, with Tab (the control sees its
// focus come or go).
void entrar_en(QWidget* control);
void salir_de(QWidget* control);
// Another window comes to the screen and takes the focus, then closes and hands it back to
// `ventana` (shown), as a message box or a search dialog does. False when either window did not
// become the active one.
bool otra_ventana_toma_el_foco(QWidget* ventana);
// The window shown and made the active one, as a window the user brings to the screen (a form,
// a box, a dialog): false when it did not become active.
bool activar_ventana(QWidget& ventana);

// The report form shown and active, the focus put in `control`, the first list of its
// "Seleccione" frame (a `Caja` box when it has none; null when neither), and "Ver" pressed: the
// widget that then has the focus. The form stays open.
template <class Caja>
QWidget* foco_tras_ver(MarcoReporte& reporte, QWidget*& control);

// The rows of a report form's "Seleccione" frame as the user reads them: each row's label and
// the object names of its controls, left to right, joined by blanks ("Período: txtAnio cmbMov");
// controls hidden by the form are left out.
QStringList filas_de_filtros(MarcoReporte& reporte);

// Runs `abrir` (an opener that shows the form registered as `nombre`, a window that is not a
// dialog, modally, as the program does) and, once the form is on screen, hands it to `leer` and
// closes it. False when the form did not show.
bool leer_formulario_abierto(const QString& nombre, const std::function<void()>& abrir, const std::function<void(QWidget&)>& leer);

}  // namespace morvel::prueba
