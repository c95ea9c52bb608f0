#pragma once
// Screen view of a report sheet: a table model over the sheet and a QTableView that
// shows its spans, widths, heights, hidden rows and columns, frozen rows, borders,
// pictures, check boxes and drop-down cells, and writes the user's edits back.

#include "core/hoja/hoja.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

namespace morvel {

class ModeloHoja : public QAbstractTableModel, public ObservadorHoja {
    Q_OBJECT
public:
    explicit ModeloHoja(Hoja& hoja, QObject* padre = nullptr);
    ~ModeloHoja() override;

    Hoja& hoja() { return hoja_; }
    const Hoja& hoja() const { return hoja_; }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void hoja_celdas_cambiadas(const Rango& rango) override;
    void hoja_estructura_cambiada() override;

    // Applies pending changes now (they are otherwise applied once per event-loop turn).
    void actualizar();
    // While suspended the changes wait (a report being built shows them once it is done, instead
    // of laying the whole sheet out again at every turn of the event loop its progress gives).
    void suspender(bool si);

signals:
    void estructura_cambiada();
    void contenido_cambiado();
    // A cell the user's edit wrote (1-based), after the sheet took it; the program's own writes
    // do not emit it.
    void celda_editada(int columna, int fila);

private:
    void programar();

    Hoja& hoja_;
    Rango pendiente_;
    bool estructura_pendiente_ = false;
    bool programado_ = false;
    bool suspendido_ = false;
    int filas_ = 0, columnas_ = 0;
};

class DelegadoHoja : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // With `cuadricula` the delegate draws the grid's lines itself (its view shows none): the
    // line between a text that runs over the empty cells to its right and those cells is left out,
    // as on a spreadsheet.
    DelegadoHoja(QObject* padre, bool cuadricula) : QStyledItemDelegate(padre), cuadricula_(cuadricula) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    // A number typed in the sheet column `columna` (1-based) outside [minimo, maximo] is not
    // taken: the cell keeps its value. With `solo_numeros` a text that is no number is not taken
    // either (an empty text still empties the cell).
    void fijar_rango_columna(int columna, double minimo, double maximo, bool solo_numeros = false) {
        rangos_.insert(columna, {minimo, maximo});
        if (solo_numeros) solo_numeros_.insert(columna);
    }

    // True when the text of the cell may run over the empty cell to its right.
    static bool desborda_a_la_derecha(const Hoja& h, int columna, int fila);

private:
    // The option a cell without the wrapping style is drawn with: its text on one line, or
    // wrapped where its row holds every line.
    static void una_linea_salvo_fila_alta(QStyleOptionViewItem& opcion, const Hoja& h, int columna, int fila);
    // Draws the part of the text of `columna_texto` that falls in the cell of `columna_pintada`
    // (clipped to `recorte`); gives the x where the text ends.
    int pintar_texto_desbordado(QPainter* p, const QStyleOptionViewItem& opcion, const QRect& recorte, const QModelIndex& fuente,
                                const QTableView& vista, const Hoja& h, int columna_texto, int fila, int columna_pintada,
                                const QString& texto) const;
    bool cuadricula_ = false;
    QHash<int, QPair<double, double>> rangos_;
    QSet<int> solo_numeros_;
};

class VistaHoja : public QTableView {
    Q_OBJECT
public:
    explicit VistaHoja(Hoja& hoja, QWidget* padre = nullptr);
    ~VistaHoja() override;

    Hoja& hoja() { return modelo_->hoja(); }
    ModeloHoja* modelo() { return modelo_; }
    // Spans, sizes, hidden rows and columns, frozen rows and headings from the sheet.
    void aplicar_estructura();
    // Widens the columns whose texts (or titles) need more room than the sheet gives them.
    void ajustar_anchos();
    // A number typed in the sheet column `columna` (1-based) outside [minimo, maximo] is not
    // taken: the cell keeps its value. With `solo_numeros` a text that is no number is not taken
    // either.
    void fijar_rango_columna(int columna, double minimo, double maximo, bool solo_numeros = false);
    // A view that opens with room for `filas` rows of the sheet's usual height (its own rows
    // when they take more) and for its visible columns; 0, as at first, keeps the table's own
    // size hint.
    void fijar_filas_preferidas(int filas);
    // Lets the user set the rows' heights on screen: the row numbers show, also on a sheet that
    // hides its headings, and a row the user resizes keeps that height in the sheet (what prints
    // or reads the sheet takes it). Off at first.
    void permitir_altos_de_usuario(bool si);
    QSize sizeHint() const override;
    // True while the editor of a cell is open (the keys typed there reach the view too).
    bool editando() const { return state() == QAbstractItemView::EditingState; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // With the sheet's area_color_formulario, the area beyond the last row and column takes the
    // window colour of the form that shows the view.
    void paintEvent(QPaintEvent* e) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void selectionChanged(const QItemSelection& elegidos, const QItemSelection& quitados) override;
    void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;

private:
    void ubicar_congelada();

    ModeloHoja* modelo_;
    QTableView* congelada_ = nullptr;
    bool aplicando_ = false;  // inside aplicar_estructura
    int filas_preferidas_ = 0;
    bool altos_de_usuario_ = false;
    class ModeloFilasFijas* modelo_fijas_ = nullptr;
};

// Pixels of a column width in characters and of a row height in points, on screen.
int pixeles_ancho(double caracteres);
int pixeles_alto(double puntos);

}  // namespace morvel
