// "Despachos" (FrmListDes): the dispatcher's list of order lines with ordered, dispatched and
// pending quantities, grouped by client or product; and "Detalles del Despacho"
// (FrmDetDesArt), the documents that dispatched one article of one order.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDialog>

namespace morvel {

class FrmListDes : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmListDes(QWidget* padre = nullptr);
    QComboBox* cmbtipodoc;
    QComboBox* cmbStatus;
    QComboBox* cmbGrupo;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QLineEdit* txtTipo;
    QLabel* lblProcesando;

    void cargar_tipo_doc();
    // The double-click on a line row: column 9 the dispatch details, another column the
    // dispatch options of the order.
    void doble_clic(int columna, int fila);
    // Client box: Enter (search), F4 (search dialog), F5 (client form), leaving it (name).
    void buscar_cliente(bool dialogo);
    void ficha_cliente();
    void describir_cliente();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class VistaHoja;
class Hoja;

class FrmDetDesArt : public QDialog {
    Q_OBJECT
public:
    explicit FrmDetDesArt(QWidget* padre = nullptr);
    ~FrmDetDesArt() override;
    VistaHoja* fpLista;
    QPushButton* cmdSalir;
    Hoja& hoja() { return *hoja_; }

private:
    Hoja* hoja_;
};

}  // namespace morvel
