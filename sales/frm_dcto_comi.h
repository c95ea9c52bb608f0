// The commission discount of one saved sale (FrmDctoComi, "Descuento Comisión"): a percentage
// and a note on the header, read by the commission reports.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

// Writes com_dcto and com_nota of the sale. A percentage that is not a number is refused
// (ErrorBD with the conversion message) and nothing is written.
void guardar_descuento_comision(const QString& tipo, int numero, const QString& porcentaje, const QString& nota);

class FrmDctoComi : public QDialog {
    Q_OBJECT
public:
    explicit FrmDctoComi(QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* txtporc;
    QLabel* Label2;
    QLineEdit* txtNota;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;

    void cargar_descuento_comision();
    void actualizar();
};

}  // namespace morvel
