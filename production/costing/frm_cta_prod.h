// "Cuentas para Cierre Mensual Producción": the movement accounts of one main production
// account (handed over in traspaso().texto_pasado by the company form).
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmCtaProd : public QDialog {
    Q_OBJECT
public:
    explicit FrmCtaProd(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraCuenta;
    QLineEdit* txtCta;
    QLabel* lblcta;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    QString principal() const { return principal_; }

public slots:
    void cargar_lista();
    void elegir();
    void guardar();
    void eliminar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool validar();
    void describir();
    QString principal_;
};

}  // namespace morvel
