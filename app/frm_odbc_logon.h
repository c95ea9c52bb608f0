#pragma once
// The login window "Inicio de sesión": pick a company of the back end chosen on the command
// line, type the login and password, and enter. Shown at start and again from the main
// window's toolbar to change user or company.

#include "core/db/empresas.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvel {

class frmODBCLogon : public QDialog {
    Q_OBJECT
public:
    explicit frmODBCLogon(QWidget* parent = nullptr);

    // Fills the company list for the command-line word (preselecting a single company).
    void llenar_lista_empresas(bool preseleccionar);
    // Logs in; on success the splash runs, the main window opens (or is refreshed) with
    // the user's menus, and the window closes. False when the login stopped.
    bool cmdOK_Click();
    // True when the window closed because the company could not be prepared after the user
    // was accepted (the connection was lost): the start shows the login again.
    bool reintentar() const { return reintentar_; }

    QLineEdit* cboDSNList;
    QListWidget* listDNS;
    QLineEdit* txtUID;
    QLineEdit* txtPWD;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdCrear;
    QLabel* lblStep3[4];
    QLabel* lblfin;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Activate: the focus to the login box when it is empty, else to the password box; when the
    // window is first shown and when the database-kind dialog of "Crear" has closed over it.
    void al_activarse();
    void elegir_empresa(QListWidgetItem* item);
    // Shows the company list as a drop-down of the company box.
    void mostrar_lista_empresas();
    LineaLogin linea_;
    bool reintentar_ = false;
};

}  // namespace morvel
