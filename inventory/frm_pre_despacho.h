// "Pre Despacho": the pre-dispatch sheet of the exit movement traspaso().movimiento_inventario_id
// of traspaso().almacen_actual, the driver's data and their printing on the invoice; and
// "Almacén personalizado" (FrmAlmPer), the warehouse's print positions of those data.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmPreDespacho : public QDialog {
    Q_OBJECT
public:
    explicit FrmPreDespacho(QWidget* padre = nullptr);
    ~FrmPreDespacho() override;

    QCheckBox* chkPrincipal;
    QCheckBox* chkCopia;
    QPushButton* cmdChofer;
    QPushButton* cmdAvanzado;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;
    VistaHoja* fpReporte;
    Hoja& hoja() { return *hoja_; }

public slots:
    void cargar_datos();
    void chofer();
    // "Imprimir en Factura": on the printer chosen (a PDF file in tests).
    void imprimir_en_factura();

private:
    std::unique_ptr<Hoja> hoja_;
};

class FrmAlmPer : public QDialog {
    Q_OBJECT
public:
    explicit FrmAlmPer(QWidget* padre = nullptr);

    QLineEdit* txtposx[4];
    QLineEdit* txtposy[4];
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

public slots:
    void guardar();
};

}  // namespace morvel
