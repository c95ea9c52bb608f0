// "Pedidos a Almacén": the warehouse order of one stock movement (movimiento_inventario_id,
// almacen_actual), as a long sheet printed through the preview and as a reduced sheet printed as
// a ticket; "Avanzado" opens the pre-dispatch and stores it in the movement.
#pragma once

#include "printing/tickets.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QFrame;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmNP : public QDialog {
    Q_OBJECT
public:
    explicit FrmNP(QWidget* padre = nullptr);
    ~FrmNP() override;

    VistaHoja* fpReporte;
    QFrame* frmImprimir;
    VistaHoja* fpImprimir;
    QCheckBox* chkPrincipal;
    QCheckBox* chkCopia;
    QCheckBox* chkReducido;
    QPushButton* cmdAvanzado;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    Hoja& hoja_larga() { return *larga_; }
    Hoja& hoja_reducida() { return *reducida_; }
    const ListaImpresion& lineas_encabezado() const { return lineas_encabezado_; }
    const ListaImpresion& lineas_detalle() const { return lineas_detalle_; }

    void cargar_datos();
    void detalle_reporte(const QString& codigo, const QString& descripcion, double cantidad);
    void pie_reporte(double total);
    void avanzado();
    void imprimir();
    void formato_reducido();
    void copiar_formato();

protected:
    // Becoming active sets the left and right print margins back to 100.
    void changeEvent(QEvent* e) override;

private:
    void cargar();
    void preparar_hojas();
    void encabezado_ticket();

    std::unique_ptr<Hoja> larga_;
    std::unique_ptr<Hoja> reducida_;
    ListaImpresion lineas_encabezado_;
    ListaImpresion lineas_detalle_;
    int fila_larga_ = 14;
    int fila_reducida_ = 12;
    int productos_ = 0;
    // What the ticket header repeats of the order.
    QString numero_, fecha_, direccion_texto_, envio_;
    QStringList solicitantes_;
    QString chofer_, vehiculo_;
};

}  // namespace morvel
