// The views of a sales document of another company of the group: FrmFacturaCorporativo
// ("Factura Corporativo"), opened from the sales form's "Ver" on an order invoiced in another
// company (traspaso().documento_tipo / documento_numero name the order), and FrmDocOE ("Vista
// Previa Otros Documentos"), the preview of the invoice just registered there
// (documento_tipo / documento_numero name the invoice, empresa_destino() its company). Both
// print on that company's own layout of the type.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmFacturaCorporativo : public QDialog {
    Q_OBJECT
public:
    explicit FrmFacturaCorporativo(QWidget* padre = nullptr);

    QLineEdit* txtEmpresa;
    QLineEdit* txtUsuario;
    QLineEdit* txtFecha;
    QLineEdit* txtTd;
    QLineEdit* txtNrofact;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    // Fills the boxes from the link row of the order of the current company.
    void consultar_pedido_corporativo(const QString& tipo, int numero);
    void imprimir();
};

class FrmDocOE : public QDialog {
    Q_OBJECT
public:
    explicit FrmDocOE(QWidget* padre = nullptr);

    QLabel* lbldoc;
    QLabel* lblControl;
    QLabel* lblFecha;
    QLabel* lblCliente;
    QLabel* lblDireccion;
    QLineEdit* txtTotal;
    QTableWidget* fpGrid;
    QPushButton* cmdAvanzado;

    void cargar_documento_otra_empresa();
    void imprimir();
};

}  // namespace morvel
