// Controls shared by the accounting report forms: check boxes, text boxes and rows of the filter
// band, the account-code boxes with their description (Enter or F4 opens the account search),
// and the report conversion read from the currency box and the "Valor" box; the opening of the
// document a report row names.
#pragma once

#include "reports/contabilidad/libro_diario.h"

#include <QList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace morvel {

struct VarianteReporte;

// An accounting report over a period: "Desde" and "Hasta" with the month and today buttons.
VarianteReporte variante_periodo_contable(const QString& nombre, const QString& titulo);

// A check box of the accounting reports kept in the user's settings ("RA": readjustment entries).
bool leer_casilla_contable(const QString& clave);
void guardar_casilla_contable(const QString& clave, bool marcada);

QCheckBox* casilla_reporte(QWidget* padre, const char* nombre, const QString& texto, bool marcada = false);
QLineEdit* caja_reporte(QWidget* padre, const char* nombre, bool solo_lectura = false);
QWidget* fila_reporte(QWidget* padre, std::initializer_list<QWidget*> controles);
// The currency row: the currency list, "Valor" and the value box.
QWidget* fila_moneda_reporte(QWidget* padre, QComboBox* moneda, QLineEdit* valor);
// Fills the box with the levels of the chart of accounts and gives their code lengths; a failure
// of the database is shown and gives none.
QList<int> cargar_niveles_reporte(QComboBox* niveles);

// Enter or F4 in `codigo` opens the account search and puts the chosen code in the box (empty
// when closed); a description text box then takes the focus, which leaves the box, while beside
// a description label the focus stays in the box. Each time the user leaves the box it shows the
// description of the account with that code (empty box: empty description; an unknown code keeps
// what was shown).
void enlazar_caja_cuenta(QLineEdit* codigo, QLineEdit* descripcion);
void enlazar_caja_cuenta(QLineEdit* codigo, QLabel* descripcion);

// How a report reads the value typed beside its currency.
enum class ReglaValor {
    Diario,    // with a currency: 0 the stored rates, above 0 the value, below 0 no conversion
    Balance,   // with a currency: above 0 the value, else the stored rates
    Estados,   // as Balance; without a currency a value above 0 divides the amounts
};
// The conversion of the report: the currency chosen in `moneda` (item 0: the company's own) and
// the value typed in `valor` (normalised in the box), read by `regla`.
ConversionContable conversion_reporte(QComboBox* moneda, QLineEdit* valor, ReglaValor regla = ReglaValor::Diario);

// The code length of the level chosen in a box filled by llenar_combo_niveles_cuenta (the last
// ten characters of its text); 0 for item 0 or none.
int longitud_nivel_elegido(QComboBox* niveles);

// Opens the sales or purchase document named in a report row: `documento` is the type, a
// separator and the number ("FA 123"), `modulo` is "Ventas" or "Compras"; any other module, or a
// text too short for a type, a separator and a number, opens nothing.
void abrir_documento_reporte(const QString& documento, const QString& modulo);

}  // namespace morvel
