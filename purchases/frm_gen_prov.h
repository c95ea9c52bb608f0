// The purchase history of a requisition's articles: "Generar Requisición" lists the candidate
// suppliers with what each sold of those articles and opens the supplier requisition of the one
// double-clicked; "Artículos por Proveedor" lists the suppliers of one article with the last
// purchase and the price figures of the one clicked.
#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QFrame;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmGenProv : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenProv(QWidget* parent = nullptr);
    ~FrmGenProv() override;

    QTreeWidget* Lista;
    QComboBox* cmbOrdenar;
    VistaHoja* fpArticulo;
    QPushButton* cmdImp2;
    QPushButton* cmdExcel2;
    QToolBar* Toolbar1;
    QFrame* Frame1;
    Hoja& articulos() { return *articulos_; }

public slots:
    void cargar_proveedores();
    void mostrar_compras_proveedor(int fila);
    void abrir_requisicion_proveedor(int fila);

private:
    std::unique_ptr<Hoja> articulos_;
    QString proveedor_;
};

class FrmArtProv : public QDialog {
    Q_OBJECT
public:
    explicit FrmArtProv(QWidget* parent = nullptr);
    ~FrmArtProv() override;

    VistaHoja* fpProveedor;
    VistaHoja* fpArticulo;
    QPushButton* cmdImp1;
    QPushButton* cmdExcel1;
    QPushButton* cmdImp2;
    QPushButton* cmdExcel2;
    Hoja& proveedores() { return *proveedores_; }
    Hoja& detalle() { return *detalle_; }

public slots:
    void cargar_proveedores_articulo();
    void mostrar_detalle_compras();
    // A click on a row of the supplier sheet (row 1 is the titles).
    void elegir_proveedor(int fila);

private:
    std::unique_ptr<Hoja> proveedores_;
    std::unique_ptr<Hoja> detalle_;
};

}  // namespace morvel
