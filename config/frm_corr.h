// The numbering counters window "Correlativos": one box per counter of `cy_correlativos` and
// the two switches of automatic article codes and supplier-code mask.
#pragma once

#include "config/contadores_config.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmCorr : public QDialog {
    Q_OBJECT
public:
    explicit FrmCorr(QWidget* padre = nullptr);

    QLineEdit* txtGruart;
    QLineEdit* txtArt;
    QLineEdit* txtPro;
    QLineEdit* txtCom;
    QLineEdit* txtVen;
    QLineEdit* txtCon;
    QLineEdit* txtComprE;
    QLineEdit* txtEfec;
    QLineEdit* txtcompISLR;
    QLineEdit* txtCompIVA;
    QLineEdit* txtComprI;
    QCheckBox* chkAut;
    QCheckBox* chkPro;
    QPushButton* cmdActualizar;
    QPushButton* cmdSalir;

    void cargar();
    void guardar();

private:
    std::array<QLineEdit*, 11> cajas_;
    Contadores guardados_;
};

}  // namespace morvel
