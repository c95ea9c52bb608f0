// The X and Z report forms ("Reportes X y Z"): FrmRepXZ writes the command files through the
// fiscal print form; FrmRepXZLX sends the command through the port (models up to 3) or the
// printer control (model 4).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvel {

class FrmRepXZ : public QDialog {
    Q_OBJECT
public:
    explicit FrmRepXZ(QWidget* padre = nullptr, bool lx = false);

    QPushButton* cmdx;
    QPushButton* cmdZ;
    QLabel* Label1;

    void reporte_x();
    void reporte_z();

private:
    void reporte(bool cierre);
    bool lx_;
};

class FrmRepXZLX : public FrmRepXZ {
    Q_OBJECT
public:
    explicit FrmRepXZLX(QWidget* padre = nullptr) : FrmRepXZ(padre, true) {}
};

}  // namespace morvel
