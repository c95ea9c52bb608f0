// "Listado de Certificados": the certificates of a period, a certificate made from scratch, the
// opening of a certificate in its form, and the batch, release and configuration tools.
#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmCertificados : public QDialog {
    Q_OBJECT
public:
    explicit FrmCertificados(QWidget* padre = nullptr);

    QDateEdit* DTPDesde;
    QDateEdit* DtpHasta;
    QLineEdit* txtBuscar;
    QPushButton* cmdBuscar;
    QPushButton* cmdNuevo;
    QPushButton* cmdTxt;
    QPushButton* cmdLiberar;
    QPushButton* cmdCertConf;
    QTreeWidget* Lista;

    void buscar_certificados();
    void nuevo();
    // Opens the certificate of the list row in the company or the dealer variant of its form.
    void abrir(int fila);
};

}  // namespace morvel
