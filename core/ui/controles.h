// Building a form's controls: each control is created in its parent with its objectName, so
// that tests and the form registry find it by its given name.
#pragma once

#include <QDate>
#include <QString>

#include <initializer_list>

class QAbstractItemView;
class QDateEdit;
class QPushButton;
class QTableView;
class QTreeWidgetItem;
class QWidget;

namespace morvel {

// A new control of type T in `padre`, named `nombre`.
template <class T> T* control(QWidget* padre, const QString& nombre)
{
    auto* w = new T(padre);
    w->setObjectName(nombre);
    return w;
}

// Several controls side by side as one control of a form's row (under one label): a plain widget
// in `padre` that takes them over, left-aligned, the rest of the row left empty.
QWidget* fila_de_controles(QWidget* padre, std::initializer_list<QWidget*> controles);

// A push button named `nombre` with its caption; it is never the dialog's default button (Enter
// moves on in the form's boxes instead of pressing it).
QPushButton* boton_nombre(QWidget* padre, const QString& nombre, const QString& texto);

// A document's line grid: rows as high as the font needs, `filas` rows shown when its window
// opens with room for them (the grid takes the free height of its window beyond them), never
// fewer than kFilasMinimasRenglones when the screen is small, and, with `ancho_de_titulos`,
// every column at least as wide as its heading (without it the widths stay as they were set).
// Call again after the columns' widths are set.
inline constexpr int kFilasMinimasRenglones = 3;
void preparar_grilla_renglones(QTableView* grilla, int filas = 8, bool ancho_de_titulos = true);
// The widths of a grid's columns in characters of its font, from the first column (a negative
// width leaves that column as it is).
void fijar_anchos_columnas(QTableView* grilla, std::initializer_list<double> caracteres);

// What the calendar of a picker that holds no date offers when it opens (the program's clock):
// today's month with no day chosen, or that day chosen (today, or the first of today's month),
// which Enter or a click then takes; closing the calendar otherwise leaves the picker empty.
enum class FechaOfrecida { MesDeHoy, Hoy, PrimeroDelMes };

// A date picker that may hold no date: its lowest date `sin_fecha` stands for "no date" and
// shows blank, and while it holds no date its calendar opens on what `ofrecida` says, not on the
// month of that lowest date.
void preparar_fecha_opcional(QDateEdit* fecha, const QDate& sin_fecha = QDate(1900, 1, 1),
                             FechaOfrecida ofrecida = FechaOfrecida::MesDeHoy);
// Only the calendar part: a picker at its lowest date opens its calendar on today's month.
void abrir_calendario_en_hoy(QDateEdit* fecha);

// A flag column of a list: the row's cell shows a check box (ticked when `marcada`) in place of
// the stored -1, 1 or 0, which stays readable as the cell's Qt::UserRole value (1 or 0). The user
// cannot tick the list's boxes (its rows have no other check box).
void casilla_en_columna(QTreeWidgetItem* fila, int columna, bool marcada);
// The flag a casilla_en_columna cell shows (or a cell whose Qt::UserRole value holds it as 1 or 0).
bool casilla_marcada(const QTreeWidgetItem* fila, int columna);

// One cell of a document form's grid (`columna`, `fila` as its model counts them, from 0): its
// text as the grid shows it, empty for a cell that holds nothing.
QString leer_texto_celda_grilla(const QAbstractItemView* grilla, int columna, int fila);
// The number a grid cell holds, read in the regional form (numero_estricto): an empty cell or
// one that holds no number fails with ErrorBD(texto_tipos_no_coinciden()), for the caller.
double leer_numero_celda_grilla(const QAbstractItemView* grilla, int columna, int fila);

}  // namespace morvel
