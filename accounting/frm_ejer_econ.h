// "Ejercicio Económico": the company's fiscal years.
#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmEjerEcon : public QDialog {
    Q_OBJECT
public:
    explicit FrmEjerEcon(QWidget* padre = nullptr);

    QLineEdit* txtId = nullptr;
    QLineEdit* txtDescrip = nullptr;
    QDateEdit* DTPFechaIni = nullptr;
    QDateEdit* DTPFechaFin = nullptr;
    QCheckBox* chkActivo = nullptr;
    QPushButton* cmdAdd = nullptr;
    QTreeWidget* Lista = nullptr;

    void cargar_ejercicios();
    void elegir(int fila);
    void guardar();
};

}  // namespace morvel
