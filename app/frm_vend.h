// The users form "Usuario": users with their login, password, supervisor key and flags; their
// modules, document types and menu rights; their copy into other companies of the server.
#pragma once

#include "app/usuarios.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmVend : public QDialog {
    Q_OBJECT
public:
    explicit FrmVend(QWidget* padre = nullptr);

    QToolBar* Barra;
    QLineEdit* txtDescrip;
    QPushButton* cmdAdd;
    QTreeWidget* ListaC;
    QTabWidget* SSTab1;
    // "Básicos"
    QComboBox* cmbtipo;
    QLineEdit* txtcodigo;
    QLineEdit* txtNombre;
    QComboBox* cmbSexo;
    QComboBox* cmbciv;
    QLineEdit* msktel1;
    QLineEdit* txtDir;
    QLineEdit* txtLogin;
    QLineEdit* txtPass;
    QLineEdit* txtClave;
    QLineEdit* txtcorreo;
    QCheckBox* chkActivo;
    QCheckBox* chkCajero;
    QComboBox* cmbDpto;
    QComboBox* cmbAlmacen;
    QComboBox* cmbSucursal;
    QPushButton* cmdSucursal;
    // "Configuración"
    QCheckBox* chkPrecio;
    QCheckBox* chkPedido;
    QCheckBox* chkLeer;
    QCheckBox* chkIncluir;
    QCheckBox* chkModificar;
    QCheckBox* chkEliminar;
    QCheckBox* chkmInv;
    QCheckBox* chkInv;
    QCheckBox* chkPagos;
    QCheckBox* chkCV;
    QTreeWidget* Lista;
    // "Menú"
    QTreeWidget* ListaCd;
    QTreeWidget* ListaCa;
    QCheckBox* chktcd;
    QCheckBox* chktca;
    QPushButton* cmdAgr;
    QPushButton* cmdEli;
    // "Ventas"
    QComboBox* cmbTipoU;
    QCheckBox* chkAVta;
    // "Exportar "
    QTreeWidget* ListaExpor;
    QCheckBox* chktodos;
    QPushButton* cmdExportar;

    QAction* accion_barra(const QString& clave) const;
    void pulsar(const QString& clave);
    void buscar_lista();
    void cargar_datos();
    void limpiar_datos();
    bool validar() const;
    void guardar_datos();
    void eliminar();
    void modulo_disponibles();
    void conceder();
    void revocar();
    void abrir_menu_modulo(QTreeWidgetItem* item);
    void cargar_documentos_usuario();
    void cargar_empresas_exportar();
    void exportar();
    void elegir_sucursal();
    DatosUsuario datos() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar_sucursales();
};

// The menu-rights editor "Permisologías": the entries of one module for one user.
class FrmMenuQRT : public QDialog {
    Q_OBJECT
public:
    FrmMenuQRT(const QString& modulo, const QString& clave_usuario, QWidget* padre = nullptr);
    QTreeWidget* Lista;
    void cargar_menu_modulo();
    bool validar_permiso(const QString& codigo) const;
    void marcar(QTreeWidgetItem* item);
    void abrir_item(QTreeWidgetItem* item);

private:
    QString modulo_, tipo_, codigo_;
    bool cargando_ = false;
};

// "Permisos Items": the four flags of one menu entry for one user.
class frmPermisoItem : public QDialog {
    Q_OBJECT
public:
    frmPermisoItem(const QString& men_id, const QString& descripcion, const QString& clave_usuario, QWidget* padre = nullptr);
    QLabel* Label1;
    QCheckBox* chkLeer;
    QCheckBox* chkIncluir;
    QCheckBox* chkModificar;
    QCheckBox* chkEliminar;
    QPushButton* cmdguardar;
    void cargar_permiso_item();
    void guardar();

private:
    QString men_id_, tipo_, codigo_;
};

}  // namespace morvel
