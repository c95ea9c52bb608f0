// "Notas de Recepción" (FrmNR): one receiving note, its header and its lines by warehouse
// (without prices); it saves the note, posts it into stock ("Inventariar"), prints its movement
// and gives a stored note another supplier (a click on "Proveedor:").
#pragma once

#include "purchases/notas_recepcion.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QTableWidget;
class QToolBar;

namespace morvel {

class FrmNR : public QDialog {
    Q_OBJECT
public:
    explicit FrmNR(QWidget* parent = nullptr);

    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtDir;
    QLineEdit* txtComentarios;
    QDateEdit* DTPFecha;
    QLabel* lblStatus;
    QLabel* Label5;  // "Proveedor:": a click replaces the supplier of the stored note
    QLineEdit* txtTotal;
    QTableWidget* fpDetalles;
    QToolBar* Toolbar1;
    // Carried by the form without any action of their own.
    QLabel* lblDoc;   // "Documento Digital"
    QLabel* lblComp;
    QPushButton* cmdSig;
    QGroupBox* fraEspere;  // "Espere Procesando....." (never shown)

    // The note as the form shows it.
    NotaRecepcion nota() const;
    // Appends an empty line (the grid's last row) and returns its row.
    int agregar_renglon();
    // Puts an article on a row: code, description, the article's warehouse, VAT letter.
    bool poner_articulo(int fila, const QString& codigo);
    // Chooses the warehouse of a row by its name.
    void poner_almacen(int fila, const QString& nombre);
    // Enter on a code cell: the article the typed text names (the search dialog when it names
    // none or several) fills the row.
    void buscar_articulo(int fila);

    bool validar_almacen() const;

public slots:
    void guardar_nota();
    void nueva_nota();
    void cargar_inventario();
    void imprimir_movimiento();
    void calcular_total();
    void eliminar_renglon(int fila);
    void reemplazar_proveedor();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Enter in the editor of a cell: the active cell moves on from it.
    void siguiente_celda(int fila, int columna);
    void numeracion();
    void cargar_nota();
    // Fills the supplier's data from the code box; with `pasar_foco` the focus then goes to the series.
    void buscar_proveedor(bool pasar_foco = true);
    bool abierto_ = false;
};

}  // namespace morvel
