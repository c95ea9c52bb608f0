// The supplier form "Proveedores" (FrmPro): one supplier at a time with its contacts, documents,
// digital documents, change log, identity correction, taxpayer lookup and import.
#pragma once

#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;

namespace morvel {

struct DatosProveedor;

class FrmPro : public QDialog {
    Q_OBJECT
public:
    explicit FrmPro(QWidget* padre = nullptr);

    QToolBar* Barra;
    QWidget* Frame1;
    QTabWidget* SSTab1;
    // "Básicos"
    QLineEdit* txtProv;
    QComboBox* cmbTipo;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QLineEdit* mskTel1;
    QLineEdit* mskTel2;
    QPlainTextEdit* txtDir;
    QLineEdit* txtEmail;
    QLineEdit* txtCodCta;
    QLineEdit* txtDescCta;
    QComboBox* cmbIVA;
    QComboBox* cmbISLR;
    QComboBox* cmbClas;
    QPushButton* cmdClas;
    QLineEdit* txtCredito;
    QLineEdit* txtCta;
    QCheckBox* ChkPro;
    QCheckBox* chkCre;
    QCheckBox* chkExtranjero;
    QCheckBox* chkTransporte;
    QLabel* lblNota;
    QPushButton* cmdConsultar;
    QPushButton* cmdImportar;
    std::vector<QLabel*> Label1;  // "Rif/Cédula:", "Nombre:", "E-Mail:", "Tlf. #1:", "Tlf. #2:"
    // "Documentos"
    QPushButton* cmdVer;
    QTreeWidget* Lista;
    // "Contactos"
    QTreeWidget* ListAutorizados;
    QLineEdit* txtNombreC;
    QLineEdit* txtCargo;
    QLineEdit* txtCtel1;
    QLineEdit* txtCtel2;
    QLineEdit* txtCcorreo;
    QPushButton* cmdAdic;
    // "Documentos Digitales"
    QTreeWidget* lista_dig;
    // "Log"
    QTableWidget* Datalog;

    QAction* boton(const QString& clave) const;
    void accion_barra(const QString& clave);

    void cargar_proveedor(const QString& tipo, const QString& codigo, const QString& codprov);
    void cargar_log_proveedor(const QString& tipo, const QString& codigo, const QString& codprov);
    void limpiar_proveedor();
    bool validar() const;
    void guardar_proveedor();
    void inicializar_texto_contactos();

    void salir_numero();
    void corregir_identidad();
    void agregar_contacto();
    void editar_contacto();
    void eliminar_contacto_lista();
    void editar_clasificaciones();
    void buscar_cuenta();
    void salir_cuenta();
    void ver_documentos();
    void abrir_documento();
    void abrir_digital();
    void consultar_rif();
    void importar();

    int indice_contacto = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    void leer_formulario(DatosProveedor& d) const;
    void alternar(bool incluir);
    void listas_vacias();

};

}  // namespace morvel
