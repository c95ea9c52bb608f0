// The window "Número de Controles a Serie": the pool of control numbers of the series in
// documento_tipo, and the assignment of a range of numbers to it.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmNroControl : public QDialog {
    Q_OBJECT
public:
    explicit FrmNroControl(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraSeleccione;
    QLineEdit* txtDesde;
    QLineEdit* txtHasta;
    QCheckBox* chkUsados;
    QPushButton* cmdAsignar;

    void cargar_lista_nro_control();
    void asignar();
    const QString& serie() const { return serie_; }

private:
    QString serie_;
};

}  // namespace morvel
