// The one cell editor of the program's line grids. A cell with choices is edited in a drop-down;
// a number cell shows its value the regional way (thousands dot, decimal comma, the company's
// decimals) and is edited as text read the regional way, so the model receives a double; a cell
// of a column of texts of several lines is edited in a box of several lines; every other cell
// keeps Qt's own editor.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>

#include <initializer_list>

class QAbstractItemView;

namespace morvel {

// The role under which a cell gives its drop-down choices (a QStringList; empty: a plain cell).
constexpr int kRolListaCelda = Qt::UserRole + 1;
// The role under which a number cell gives the decimals it shows (an int). A cell without it
// is a number cell when its edit value is a number, and a fractional value there shows the
// company's decimals.
constexpr int kRolDecimalesCelda = Qt::UserRole + 2;
// The role under which a cell says it is a button cell (true): drawn as a flat button, a white
// face with its border and shading and no shadow, its text on it.
constexpr int kRolBotonCelda = Qt::UserRole + 3;

class DelegadoCeldas : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every cell of the column is a number cell (grids whose cells hold texts), showing
    // `decimales` decimals (-1: the company's).
    void fijar_columna_numero(int columna, int decimales = -1);
    // A number typed in the column outside [minimo, maximo] is not taken: the cell keeps its value.
    void fijar_rango_columna(int columna, double minimo, double maximo);
    // Every cell of the column is a text of several lines of at most `maximo` characters, edited
    // in a box of several lines: Enter ends the typing as in any other cell, Shift+Enter or
    // Ctrl+Enter starts a new line, and what is typed or pasted past `maximo` characters is not
    // taken.
    void fijar_columna_varias_lineas(int columna, int maximo);
    // True for a cell edited and shown as a number: a column set so, a cell giving
    // kRolDecimalesCelda, or one whose edit value is a number.
    bool es_celda_numero(const QModelIndex& i) const;
    // The text a number cell shows: a number value in the regional form; in a column set as
    // numbers or a cell giving its decimals, a text too, read as the program reads it. "" for a
    // cell without a value; any other text as it is (the model wrote it).
    QString texto_numero(const QModelIndex& i) const;

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    // A number cell hands the model a double; an untouched text stores nothing (the value keeps
    // the decimals the cell does not show); a text that is no number, or a number of more whole
    // digits than the program shows (numero_mostrable), is refused with a warning naming the
    // column and the cell keeps its value.
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    // A button cell (kRolBotonCelda) is drawn as a flat button; every other cell as Qt draws it.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;
    // Enter in the box of several lines ends its typing; Shift+Enter or Ctrl+Enter is a new line.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int decimales(const QModelIndex& i, const QVariant& valor) const;
    QHash<int, int> columnas_numero_;
    QHash<int, QPair<double, double>> rangos_;
    QHash<int, int> columnas_varias_lineas_;  // column -> most characters
};

// How a message names a cell's field: its column's heading, else "Número".
QString campo_de_celda(const QModelIndex& i);

// The grid's cells edited and shown through DelegadoCeldas (the delegate is owned by the grid);
// `columnas_numero`: columns whose every cell is a number cell showing `decimales` decimals
// (-1: the company's), for grids whose cells hold texts.
DelegadoCeldas* usar_delegado_celdas(QAbstractItemView* grilla, std::initializer_list<int> columnas_numero = {}, int decimales = -1);

// For every grid of the program, whatever its delegate (called once at start, once the
// QApplication exists):
// - a date cell is edited in the program's date box (core/ui/caja_fecha.h);
// - Escape in a cell's editor only leaves the editor: the cell keeps the value it had, and the
//   key (pressed and released) goes no further, so the form does not take it as its own
//   Escape. In a widget that a grid keeps in a cell, Escape hands the focus back to the grid.
//   The editor's drop-down list or calendar, when open, still closes first on Escape.
// - a key released in another window than the one where it was pressed goes nowhere: the window
//   behind a dialog that closed on Escape (or on Enter) does not take the release as its own key.
void instalar_editores_celdas();

// Escape in a cell's editor of this grid leaves the editor as above and then closes `formulario`
// (the grid's form, which Escape closes even in the middle of a cell's edit).
void cerrar_ventana_con_escape(QAbstractItemView* grilla, QWidget* formulario);

}  // namespace morvel
