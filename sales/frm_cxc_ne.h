// "CXC": one client's account of the sales documents priced in dollars, with the special
// payments made on each, and the payments registered, corrected and deleted; a new payment is
// spread over the checked documents. "Documentos Aplicados": the documents made from a note
// (traspaso().documento_tipo / documento_numero), linked to it or unlinked from it.
#pragma once

#include "sales/consignacion.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmCxcNe : public QDialog {
    Q_OBJECT
public:
    explicit FrmCxcNe(QWidget* padre = nullptr);

    QLineEdit* txtTipo;
    QLineEdit* txtCodigo;
    QLabel* Label1;
    QDateEdit* dtpDesde;
    QDateEdit* DtpHasta;
    QCheckBox* chkTodos;
    QPushButton* cmdVer;
    QTreeWidget* Lista;
    QTreeWidget* Lista2;
    QComboBox* cmbFp;
    QLineEdit* txtNroDepCh;
    QComboBox* cmbBanco;
    QComboBox* cmbIDB;
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtconcepto;
    QLineEdit* txtId;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;

    const std::vector<DocumentoCuentaNe>& documentos() const { return docs_; }
    void listar_documentos_cliente();
    void ver_abonos(const QString& serie, const QString& nro_factura);
    void elegir_documento(QTreeWidgetItem* item);  // a click in Lista
    void corregir_abono(QTreeWidgetItem* item);    // a double-click in Lista2
    void guardar_abono();
    void eliminar_abono();
    void limpiar_abono();
    void cargar_cliente();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<DocumentoCuentaNe> docs_;
};

class FrmDocAplica : public QDialog {
    Q_OBJECT
public:
    explicit FrmDocAplica(QWidget* padre = nullptr);

    QTreeWidget* Listado;
    QPushButton* cmdAvanzado;

    void cargar_documentos_aplicados();
    void procesar();

private:
    std::vector<DocumentoAplicado> docs_;
};

}  // namespace morvel
