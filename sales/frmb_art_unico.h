// "Busqueda de Productos": the product finder of the counter sales form. It lists the articles
// matching a text, plainly or with their stock per warehouse, location and lot followed by the
// kits, and hands the chosen code back in busqueda_codigo (with warehouse, location, lot and
// expiry when the sale validates stock).
#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace morvel {

struct FilaArticulo;

class FrmbArtUnico : public QDialog {
    Q_OBJECT
public:
    explicit FrmbArtUnico(QWidget* padre = nullptr);

    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QCheckBox* chkInv;
    QCheckBox* chkMov;
    QCheckBox* chkReferencia;
    QCheckBox* chkLot;
    QCheckBox* chkInactivo;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
    QPushButton* cmdArt;
    QLabel* pFoto;
    QLabel* lblDolar;
    QMenu* mn01;
    QAction* mn02;

    // Each activation: the opener's text into txtBuscar and, when not blank, a search.
    void activar();
    void buscar_productos();
    void listar_articulos();
    void listar_existencias();
    void aceptar();
    void doble_clic();
    void enter_lista();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Via { Aceptar, DobleClic, Enter };
    void elegir(Via via);
    void llenar(bool existencias);
    void agregar(const FilaArticulo& f, bool existencias);
    void mostrar_foto_articulo();
    void encabezado_lote();
};

}  // namespace morvel
