#pragma once
// "Crear Base De Datos": the choice of the kind of company database, opened from the login
// window's "Crear" button; "Proceder" opens the company-creation form.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace morvel {

class FrmDb : public QDialog {
    Q_OBJECT
public:
    explicit FrmDb(QWidget* padre = nullptr);

    QGroupBox* Frame1;
    QRadioButton* Option1;  // SQLite
    QRadioButton* Option2;  // MySql
    QPushButton* cmdAceptar;
    QPushButton* cmdAalir;

private:
    void proceder();
};

}  // namespace morvel
