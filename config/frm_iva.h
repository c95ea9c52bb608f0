// The IVA rate periods window "IVA": lists every row of `iva`, adds, changes and deletes IVA
// periods and replaces them by those of another company database.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmIva : public QDialog {
    Q_OBJECT
public:
    explicit FrmIva(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraSeleccione;  // the frame "Seleccione"
    QLineEdit* txtId;
    QComboBox* cmbIva;
    QDateEdit* DtpDesde;
    QDateEdit* DtpHasta;
    QCheckBox* chkHasta;       // the check box of DtpHasta: unchecked, no end date
    QLineEdit* txtValor;
    QPushButton* cmdGuardar;
    QPushButton* cmdEli;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir;

    void cargar_lista_iva();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
    void importar();
};

}  // namespace morvel
