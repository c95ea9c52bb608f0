// Values the transport forms hand one another, and the small helpers the logistics forms share.
#pragma once

#include "logistics/transporte.h"

#include <QString>
#include <QStyle>
#include <vector>

class QComboBox;
class QObject;
class QPushButton;
class QWidget;

namespace morvel {

class Hoja;
class VistaHoja;

// The id of the transport record one form hands to the next: a rate's tar_id for the rate editor
// and the bracket view, a trip's rut_id for the trip editor and the rate-deduction editor; 0 none.
int& registro_transporte_id();
// The rate deductions of the trip on display in the trip editor (its editor replaces them).
std::vector<LineaDeduccion>& deducciones_tarifa_ruta();

// The action's right of the menu code in force: refused (with the warning) for a read-only user
// or without the right of `clase` (1 incluir, 2 modificar, 3 eliminar).
bool permiso_transporte(int clase);
// The id carried by the chosen item of a list filled by cargar_combo; 0 on its first item.
int id_combo(const QComboBox* combo);
// A grid cell as a number: a number cell's value, or a text read in the regional form; 0 otherwise.
double numero_celda(const Hoja& h, int columna, int fila);
// An amount in the company's mask.
QString monto_transporte(double v);
// The columns from `desde` to `hasta` of every row of an entry grid show their numbers with two
// decimals.
void columnas_dos_decimales(Hoja& h, int desde, int hasta);
// A picture button with its tool tip (no caption), named `nombre`.
QPushButton* boton_imagen(QWidget* padre, const QString& nombre, QStyle::StandardPixmap imagen, const QString& ayuda);
// The columns from `desde` to `hasta` of a grid's view take numbers of eight whole digits with
// `decimales` decimals (from -99999999,99 to 99999999,99 with two, from -99999999 to 99999999
// with none; a number past them is not taken), a typed number kept to those decimals; with
// `solo_numeros` a text that is no number is not taken either.
void columnas_montos_vista(VistaHoja* vista, QObject* contexto, int desde, int hasta, bool solo_numeros, int decimales = 2);

}  // namespace morvel
