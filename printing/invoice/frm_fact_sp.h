// The invoice printout "Factura" (FrmFactSp): one saved sales document, named by the hand-over
// values documento_tipo and documento_numero, laid out on the invoice sheet the installation's
// rules choose, printed on every page it takes, sent, or printed on its type's user layout.
#pragma once

#include "printing/invoice/diseno_factura.h"
#include "printing/invoice/eleccion_factura.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;
class QTimer;

namespace morvel {

class Hoja;
class VistaHoja;

// The standard sheet's options: the company heading (rows 1 to 5), the logo and the signature
// block at the end of the sheet. `firmas` tells whether the block is on the sheet.
void aplicar_opciones_factura_estandar(Hoja& h, bool empresa, bool logo, bool detalles, bool& firmas);

class FrmFactSp : public QDialog {
    Q_OBJECT
public:
    explicit FrmFactSp(QWidget* parent = nullptr);
    ~FrmFactSp() override;

    Hoja& hoja() { return *hoja_; }
    const EleccionFactura& eleccion() const { return eleccion_; }
    double alto_detalle() const { return alto_detalle_; }
    bool firmas_agregadas() const { return firmas_agregadas_; }

    VistaHoja* fpHoja;  // named after the sheet in use ("fpDefault", "fpCajas", ...)
    QPushButton* cmdImprimir;
    QPushButton* cmdEnviar;
    QPushButton* cmdSalir;
    QCheckBox* chkEmpresa;
    QCheckBox* chkLogo;
    QCheckBox* ChkDetalles;
    QCheckBox* ChkResumen;

public slots:
    void imprimir();
    // Prints the sheet in use on the printer the user picks, every page it takes, without
    // border and with the headers its sheet keeps.
    void imprimir_default();
    // Prints the document on the first installation rule's sheet, without border.
    void imprimir_personal01();
    void aplicar_opciones();
    // Draws the sheet in use again after the form changed its size (never reports an error).
    void redimensionar();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void cargar();
    void imprimir_hoja(Hoja& h);
    void mostrar_factura_();
    // Row 1 of a sheet that keeps its height takes the saved one (none saved: it keeps its own).
    void alto_fila1_guardado(const DisenoFactura& d);
    void llenar_factura_();

    std::unique_ptr<Hoja> hoja_;
    EleccionFactura eleccion_;
    bool usa_cajas_ = false;
    double alto_detalle_ = 0;
    bool firmas_agregadas_ = false;
    bool restaurando_ = false;
    bool cargado_ = false;
    QTimer* redibujo_ = nullptr;
};

}  // namespace morvel
