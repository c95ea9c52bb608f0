// "Generar Activo Fijos": a payment commitment becomes a fixed asset written off in equal monthly
// instalments, with an initial journal entry when the user asks for it.
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmGAF : public QDialog {
    Q_OBJECT
public:
    explicit FrmGAF(QWidget* padre = nullptr);
    QComboBox* CmbActivoFijo = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtDes = nullptr;
    QLineEdit* txtDeuda = nullptr;
    QLineEdit* txtGaa = nullptr;
    QLineEdit* txtMonto = nullptr;
    QDateEdit* DTPFecha = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QLineEdit* txtDebe = nullptr;
    QLineEdit* txtHaber = nullptr;
    QPushButton* CmdAdd = nullptr;

    void elegir_grupo();
    void generar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void generar_activo_fijo();
};

}  // namespace morvel
