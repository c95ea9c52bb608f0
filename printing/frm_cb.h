// The label makers of the article form, each for the article in traspaso().articulo_codigo
// with its price (articulo_precio_etiqueta) and VAT amount (articulo_precio_etiqueta2):
// FrmCb previews a Code 128 label and prints a ZPL II label on a label printer, FrmCb2 draws a
// Code 39 label picture (also copied to the clipboard) and FrmCb3 lays a small sheet label out.
#pragma once

#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmCb : public QDialog {
    Q_OBJECT
public:
    explicit FrmCb(QWidget* padre = nullptr);

    QLabel* CB;
    QRadioButton* optA;
    QRadioButton* optB;
    QLineEdit* Altura;
    QLineEdit* Densidad;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QCheckBox* ImprimirTexto;
    QDateEdit* DtpFecha;
    QComboBox* Impresora;
    QLineEdit* txtCopias;
    QPushButton* bImprimir;
    QPushButton* cmdSalir;

    void generar();
    void RellenarImpresoras();
    void imprimir();
    // The preview as last drawn (in pixels, 15 twips each).
    const QImage& imagen() const { return imagen_; }

private:
    QImage imagen_;
};

class FrmCb2 : public QDialog {
    Q_OBJECT
public:
    explicit FrmCb2(QWidget* padre = nullptr);

    QLineEdit* Text1;
    QLineEdit* Altura;
    QRadioButton* optSize[3];
    QLabel* Picture1;
    QDateEdit* DtpFecha;
    QLabel* Label2;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;

    void redibujar();
    void imprimir();
    const QImage& imagen() const { return imagen_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QImage imagen_;
};

class FrmCb3 : public QDialog {
    Q_OBJECT
public:
    explicit FrmCb3(QWidget* padre = nullptr);
    ~FrmCb3() override;

    QLineEdit* Text1;
    QDateEdit* DtpFecha;
    QLabel* Label2;
    VistaHoja* fpImprimir;
    QPushButton* Command1;
    QPushButton* cmdExit;

    Hoja& hoja() { return *hoja_; }
    void imprimir();

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
