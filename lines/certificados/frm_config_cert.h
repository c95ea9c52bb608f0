// "ImprimirCertificado" (FrmConfigCert): the editor of the certificate print layout. A row of the
// list is picked with a double click ("(Nuevo)" for a new one), edited in the frame "Seleccione"
// and saved or deleted.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmConfigCert : public QDialog {
    Q_OBJECT
public:
    explicit FrmConfigCert(QWidget* padre = nullptr);

    QGroupBox* fraSeleccione;
    QComboBox* cmbSistema;
    QLineEdit* txttam;
    QComboBox* cmbfuente;
    QLabel* lblFuente;
    QLineEdit* txtposx;
    QLineEdit* txtposy;
    QLineEdit* txtId;
    QLineEdit* txtResaltada;
    QCheckBox* chkSistema;
    QTreeWidget* lista;
    QPushButton* cmdGuardar;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;

    void cargar_formato();
    void cargar_fuentes();
    void cargar_variables();
    void preparar_variable();
    void limpiar_variable();
    // A line of the list picked: "(Nuevo)" prepares a new row, any other loads its row.
    void elegir(QTreeWidgetItem* linea);
    void fuentes();
    // False (and the warning) when a check refuses or the database fails.
    bool guardar();
    void eliminar();
};

}  // namespace morvel
