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
};

// "Despachos de Mercancia": order lines with their last dispatch date and pending quantity,
// flat or grouped by client or article.
class FrmRepDesp : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepDesp(QWidget* padre = nullptr);
    QLineEdit* txtCodCli;
    QLineEdit* txtNomCli;
    QComboBox* cmbStatus;
    QComboBox* cmbGrupo;
    QComboBox* cmbGru;
    QComboBox* cmbPres;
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
