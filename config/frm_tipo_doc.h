// The document-type editor "Tipo de Documentos": lists every type, loads one into its fields,
// saves, deletes with the Delete key, looks up the IVA accounts and opens the control
// numbers, the print layout and the import of the types of another company.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

struct TipoDoc;

class FrmTipoDoc : public QDialog {
    Q_OBJECT
public:
    explicit FrmTipoDoc(QWidget* padre = nullptr);

    QLineEdit* txtTipoDoc;
    QLineEdit* txtDesc;
    QLineEdit* txtTipoDa;
    QLineEdit* txtNroControl;
    QLineEdit* txtTp;
    QLineEdit* txtLineas;
    QLineEdit* txtFactura;
    QLineEdit* txtControl;
    QComboBox* cmbSucursal;
    QLineEdit* txtIvaV;
    QLineEdit* txtIvaC;
    QLineEdit* txtIVANd;
    QLineEdit* txtIvaP;
    QCheckBox* chkVenta;
    QCheckBox* chkFiscal;
    QCheckBox* chkInv;
    QCheckBox* chkNc;
    QCheckBox* chkNd;
    QCheckBox* chkAut;
    QCheckBox* chkpago;
    QCheckBox* chkNe;
    QCheckBox* chkUltCto;
    QCheckBox* chkop;
    QCheckBox* ChkNci;
    QCheckBox* chkDi;
    QCheckBox* chkCom;
    QTreeWidget* Lista;
    QPushButton* cmdAdd;
    QPushButton* cmdNroC;
    QPushButton* cmdPer;
    QPushButton* cmdCerrar;
    QPushButton* cmdSalir;

    void cargar_lista_tipos_doc();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
    void buscar_cuenta(QLineEdit* caja);
    void elegir_tamano();
    void numeros_control();
    void personalizar();
    void importar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void limpiar_campos();
    TipoDoc tipo_en_pantalla(bool& ok);
    QList<QCheckBox*> banderas() const;
};

}  // namespace morvel
