#pragma once
// Small windows of the start-up: the splash that prepares the company, the image viewer
// and the about box.

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvel {

// "Versión " + major.minor.revision of the running program.
QString texto_version();

// Shown by the login once the user is known: shows the company and the version while it
// prepares the company database (upgrade, settings), then closes itself.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    // Runs the work (what the window's activation does) and closes.
    void ejecutar();
    // False when the company could not be prepared (the connection was lost; already said).
    bool preparada() const { return preparada_; }

    QLabel* lblfin;
    QLabel* lblNombre;   // "Autorizo a" and the company's legal name
    QLabel* lblVersion;
    QLabel* lblProducto;
    QLabel* Image1;
    QLabel* lblActualizando;
    QLabel* lblproceso;  // the first line of the upgrade statement under way

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool hecho_ = false;
    bool preparada_ = false;
};

// Shows a photo large.
class Frmimagen : public QDialog {
    Q_OBJECT
public:
    explicit Frmimagen(QWidget* parent = nullptr);
    QLabel* pImagen;
};

class frmAcercade : public QDialog {
    Q_OBJECT
public:
    explicit frmAcercade(QWidget* parent = nullptr);
    // Starts the system information tool (a setting: Corvina/Sistema/InfoSistema) when it is
    // present; otherwise says it is not available.
    void StartSysInfo();

    QLabel* lblTitulo;
    QLabel* lblDescripcion;
    QLabel* lblContacto;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    QPushButton* cmdAyuda;
};

}  // namespace morvel
