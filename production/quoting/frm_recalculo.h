// "ReCálculo": the recalculation levels that label articles (table recalculo, through the
// routines trae_recalculo and crear_recalculo).
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmRecalculo : public QDialog {
    Q_OBJECT
public:
    explicit FrmRecalculo(QWidget* padre = nullptr);

    QLineEdit* txtNivel;
    QPlainTextEdit* txtDescripcion;
    QLineEdit* txtId;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;

public slots:
    void limpiar();
    void cargar_niveles();
    void elegir();
    void guardar();
};

}  // namespace morvel
