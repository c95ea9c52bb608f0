// The editor of the user print layout of a document type ("Formato Personalizado de
// Documentos"): the items of the type in traspaso().documento_tipo, added, changed and
// deleted one by one, and a test print.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class EtiquetaAccion;

class FrmtdPer : public QDialog {
    Q_OBJECT
public:
    explicit FrmtdPer(QWidget* parent = nullptr);

    QComboBox* cmbTipo;
    QCheckBox* chkSistema;
    QComboBox* cmbSistema;
    QLineEdit* txtCampo;
    QLabel* Label1;
    QLineEdit* txtposx;
    QLineEdit* txtposy;
    QLineEdit* txtLongitud;
    QLineEdit* txttam;
    QComboBox* cmbfuente;
    EtiquetaAccion* Label4;
    QLineEdit* txtSeparacion;
    QLineEdit* txtlimite;
    QCheckBox* chkBold;
    QCheckBox* chkLogo;
    QCheckBox* ChkResumen;
    QPushButton* cmdAgr;
    QPushButton* cmdEli;
    QPushButton* cmbVer;
    QTreeWidget* ListFactura;

public slots:
    void campo_sistema();
    void buscar_datos();
    void limpiar_textos();
    void guardar();
    void eliminar();
    void ver();
    void elegir_fila();

private:
    void cargar_fuentes();
    void cambio_sistema();
};

}  // namespace morvel
