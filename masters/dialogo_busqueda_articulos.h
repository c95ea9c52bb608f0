// What the two article searches share ("Consulta Artículos" of the masters and "Busqueda de
// Productos" of the counter sales): the search box, the list of ten columns, the option boxes
// kept under the same saved values, the article's photo and its menu, the "Artículos" button,
// and the hand-over of the chosen row. Each search builds its dialog from these pieces in its
// own order and keeps its own listings and choice rules.
#pragma once

#include <QDialog>

#include <functional>
#include <initializer_list>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

struct FilaArticulo;

class DialogoBusquedaArticulos : public QDialog {
    Q_OBJECT
public:
    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QCheckBox* chkInv;
    QCheckBox* chkMov;
    QCheckBox* chkReferencia;
    QCheckBox* chkLot;
    QCheckBox* chkInactivo;
    QPushButton* cmdAceptar;
    QPushButton* cmdArt;
    QLabel* pFoto;
    QLabel* lblDolar;
    QMenu* mn01;

    // Each activation: the opener's text into txtBuscar and, when not blank, a search.
    virtual void activar() = 0;
    // The three ways of choosing the selected row.
    virtual void aceptar() = 0;
    virtual void doble_clic() = 0;
    virtual void enter_lista() = 0;

protected:
    explicit DialogoBusquedaArticulos(QWidget* padre);

    // Enter on the list chooses its row.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // The search box and the list: "Código", "Descripción", "Existencia", "Almacén", "Disp",
    // "Ubicación", "id_ubic", "Lote", "Vence" and "Precio Base", the stock and the price to the
    // right, a context menu, and Enter handled by the dialog.
    void crear_lista();
    QCheckBox* casilla(const QString& nombre, const QString& texto);
    void crear_foto();
    void crear_dolar();
    // The list's context menu `titulo` with its one action "Ver Imagen", named `nombre_accion`.
    QAction* crear_menu(const QString& titulo, const QString& nombre_accion);
    // The search box and the dollar's value over the list and the photo, then the boxes
    // `marcas`, then "Artículos" and, to the right, "Aceptar" and `salir`.
    void montar(std::initializer_list<QCheckBox*> marcas, QPushButton* salir);
    // A box changed by the program acts as if clicked: "Verificar Inventario", "Existencia
    // Negativa", "Lotes" and "Referencias" are saved as they change, and "Lotes" and
    // "Referencias" keep opposite states.
    void conectar_casillas();
    // A click on a row shows its photo, a double-click chooses it; the context menu opens on a
    // row (with `con_codigo`, only on a row with a code); "Ver Imagen" enlarges the photo and
    // activates again, "Aceptar" chooses, `salir` closes, "Artículos" opens the article record
    // and activates again.
    void conectar_lista(QAction* ver_imagen, QPushButton* salir, bool con_codigo);
    // The dollar's value beside the search box when the company prices by factor.
    void mostrar_dolar();
    // Column 7 heads the references while "Referencias" is ticked, else the lot.
    void encabezado_lote();
    // A row of the list with the texts of `f`.
    static QTreeWidgetItem* item_articulo(const FilaArticulo& f);
    // The list emptied and filled by `listar` while disabled (a database failure is shown);
    // then its first row current and the list focused.
    void llenar_lista(const std::function<void()>& listar);
    // The chosen row's warehouse, location, lot ("Lotes" ticked) and valid expiry into the hand-over.
    void pasar_ubicacion(const QTreeWidgetItem& item);
    // The audit row "Seleccionó <title> <code>".
    void registrar_eleccion(const QTreeWidgetItem& item);
    // The article's photo of the current row.
    void mostrar_foto_articulo();

    // The boxes' saved values, "1" or "0", under the inventory settings.
    static void guardar_casilla(const QString& clave, const QCheckBox* c);
    static bool leer_casilla(const QString& clave, bool por_defecto);
};

}  // namespace morvel
