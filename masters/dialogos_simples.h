// Small modal dialogs: the one-text dialog "Información" (FrmConcAdi, texto_pasado), the folder
// picker "Directorio" (FrmDirectorio, ruta_archivo), the document search "Búsqueda" (FrmBuscar,
// documento_tipo / documento_numero / documento_proveedor) and the quick client entry "Clientes
// Ventas" (FrmCliVtas, documento_tipo_pago / documento_cliente).
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace morvel {

class FrmConcAdi : public QDialog {
    Q_OBJECT
public:
    explicit FrmConcAdi(QWidget* padre = nullptr);
    QPlainTextEdit* txtConcepto;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
};

class FrmDirectorio : public QDialog {
    Q_OBJECT
public:
    explicit FrmDirectorio(QWidget* padre = nullptr);
    QComboBox* Drive1;
    QTreeView* Dir1;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The open folder (a double-click opens one; a single click only highlights it).
    QString carpeta_abierta() const { return abierta_; }
    void abrir_carpeta(const QString& ruta);

private:
    QFileSystemModel* modelo_;
    QString abierta_;
};

// A folder as the folder picker returns it: no trailing separator, except a root.
QString carpeta_sin_separador(const QString& ruta);

class FrmBuscar : public QDialog {
    Q_OBJECT
public:
    explicit FrmBuscar(QWidget* padre = nullptr);
    QComboBox* cmbBuscar;
    QLineEdit* txtBuscar;
    QTreeWidget* Lista;
    QPushButton* cmdAceptar;
    QPushButton* CmdSalir;

    void buscar();
    // A double-click anywhere in the list, on a row or not: returns the selected row when the
    // list holds rows, and closes the dialog in every case.
    void doble_clic();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void devolver();
};

class FrmCliVtas : public QDialog {
    Q_OBJECT
public:
    explicit FrmCliVtas(QWidget* padre = nullptr);
    QComboBox* cmbtipo;
    QLineEdit* txtcodigo;
    QLineEdit* txtNombre;
    QLineEdit* txtDir;
    QLineEdit* msktel1;
    QLineEdit* msktel2;
    QPushButton* cmdAceptar;

    // Fills type, name and address from the client with the typed code (any type).
    void cargar_cliente_existente();
    void registrar();
};

}  // namespace morvel
