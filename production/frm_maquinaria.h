// "Maquinarias": the company's machines, kept one by one or loaded from a text file.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmMaquinaria : public QDialog {
    Q_OBJECT
public:
    explicit FrmMaquinaria(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* Frame1;
    QLineEdit* txtId;
    QLineEdit* txtPlaca;
    QPlainTextEdit* txtDescripcion;
    QComboBox* cmbMarca;
    QPushButton* cmdPres;
    QPlainTextEdit* txtCarac;
    QLineEdit* txtftc;
    QLineEdit* txtftr;
    QPushButton* cmdFicha;
    QLineEdit* txtlor;
    QPushButton* cmdVer;
    QLabel* lblFicha;   // "Ficha Técnica:", opens the technical sheet
    QLabel* lblImagen;  // "Imagen:", opens the image
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir;

public slots:
    void cargar_lista();
    // Double click on a list item (the first is "(Nuevo)").
    void editar(int indice);
    void guardar();
    void eliminar();
    void importar();
    void abrir_ficha();
    void abrir_imagen();

private:
    void cargar_marcas();
    void limpiar();
    void abrir_archivo(const QString& ruta);
};

}  // namespace morvel
