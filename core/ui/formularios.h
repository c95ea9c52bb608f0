// The program's forms by name: each library registers the forms it builds, and the
// menus, the home page and the most-used list open them by name. Every form has one
// shared instance: opening a form that is already open shows and focuses it.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QDate;
class QMdiArea;
class QObject;
class QWidget;

namespace morvel {

using FabricaFormulario = std::function<QWidget*()>;

// Registers a form's factory under its name (the form's class name, as the menus give it).
void registrar_formulario(const QString& nombre, FabricaFormulario fabrica);
bool formulario_registrado(const QString& nombre);
QStringList formularios_registrados();

// The shared instance of a form, created when needed (nullptr when no form of that name
// is registered). The instance lives until it is closed.
QWidget* formulario(const QString& nombre);
// The shared instance when it is loaded, else nullptr.
QWidget* formulario_si_cargado(const QString& nombre);
// True when that very form object is loaded: a shared instance, a window, or a form inside a
// window of the workspace.
bool formulario_cargado(const QObject* formulario);
// True when the form has a child whose object name is `nombre` (letter case ignored).
bool formulario_tiene_control(const QObject* formulario, const QString& nombre);

// The main window's workspace, where child forms open (set by the main window).
void fijar_area_mdi(QMdiArea* area);
QMdiArea* area_mdi();

// Shows a form as a child window of the main window and gives it the focus; when
// `contar`, first counts one use under its name and caption (modal 0, sistema_uso()).
void abrir_formulario_hijo(QWidget* formulario, bool contar);
// Printing (through the print preview, with the shared print margins of
// margenes_impresion()) and spreadsheet export of a form's report grid "fpReporte" (letter
// case ignored). Tests may install other actions; empty ones restore the preview and the
// export of the report sheets.
using AccionReporte = std::function<void(QWidget* formulario)>;
void fijar_acciones_reporte(AccionReporte imprimir, AccionReporte exportar);
void imprimir_reporte_formulario(QWidget* formulario);
void exportar_reporte_formulario(QWidget* formulario);

// Shows a form modally (through the user-interface seam for dialogs) and returns when it closes.
void mostrar_formulario_modal(QWidget* formulario);

// Before a form is first shown: its drop-down lists as wide as their longest item (the code
// that an item keeps 500 blanks to the right of its text does not count), and the form at
// least as large as its content and its title need, within `espacio` (the screen or the
// workspace; empty: the screen's). Forms opened through this file get it by themselves.
void ajustar_tamano_formulario(QWidget* formulario, const QSize& espacio = {});
// Widens the visible columns of a list (tree or table view) to their titles and to the texts
// shown in them, up to three fifths of the list's width; never narrows one. Lists in a form that
// ajustar_tamano_formulario prepared follow their rows by themselves.
void ajustar_columnas_lista(QAbstractItemView* lista);
// The visible text of a list item: the item's text up to the blanks before its hidden code.
QString texto_visible_item(const QString& texto);
// Opening a form of another part of the program by its registered name, modally. A library
// that must open a form of a library above it does it this way (or through a hook that the
// higher library installs), never by including the form's header.
// Shows the form (its caption set to `caption` when one is given); false, after the warning
// "no está disponible" with the caption or the name, when no form of that name is registered.
bool mostrar_formulario_por_nombre(const QString& nombre, const QString& caption = {});
// The same opening; a missing form is reported with `titulo`.
void abrir_formulario_registrado(const QString& nombre, const QString& titulo);
// The article's stock at the date in the pick list FrmvMaq (its stock mode): the code and date
// handed over as the list reads them (`lista_seleccion_articulo`, `fecha_reporte`), the code also
// left in `articulo_codigo`.
void mostrar_existencia_articulo(const QString& codigo, const QDate& fecha);

// The message shown for a form that this version of the program does not have yet.
QString mensaje_no_disponible(const QString& titulo);

}  // namespace morvel
