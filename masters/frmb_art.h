// The article search "Consulta Artículos": finds an article by part of its code, description,
// characteristics or references, or by its exact barcode, shows its stock and base price and
// returns the chosen one in busqueda_codigo (with warehouse, location, lot and expiry when the
// document validates stock).
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

struct FilaArticulo;

class frmbArt : public QDialog {
    Q_OBJECT
public:
    explicit frmbArt(QWidget* padre = nullptr);

    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QPushButton* cmdAceptar;
    QPushButton* CmdSalir;
    QPushButton* cmdArt;
    QCheckBox* chkInv;
    QCheckBox* chkLot;
    QCheckBox* chkReferencia;
    QCheckBox* chkMov;
    QCheckBox* chkInactivo;
    QCheckBox* chkVer;
    QLabel* lblDolar;
    QLabel* pFoto;
    QMenu* mn01;
    QAction* mno2;

    // Each activation: the opener's text into txtBuscar and, when not blank, a search.
    void activar();
    // The stock listing when "Verificar Inventario" is ticked, else the quick listing.
    void buscar_articulos();
    void listar_articulos();
    void listar_existencias();
    // The three ways of choosing the selected row.
    void aceptar();
    void doble_clic();
    void enter_lista();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Via { Aceptar, DobleClic, Enter };
    void elegir(Via via);
    void agregar(const FilaArticulo& f, bool existencias);
    void mostrar_foto_articulo();
    void encabezado_lote();
    int tipo_guardado_ = 1;
    bool lista_de_existencias_ = false;
};

}  // namespace morvel
