// The label-printer formats ("Formato Zebra"): a list of size configurations and format texts, one
// of them marked active.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmFormatoZebra : public QDialog {
    Q_OBJECT
public:
    explicit FrmFormatoZebra(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit* txtID;
    QPlainTextEdit* txtConfig;
    QPlainTextEdit* txtFormato;
    QCheckBox* chkFormato;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void cargar_formatos_zebra();
    void mostrar_formato_zebra(int numero, int activo, const QString& configuracion, const QString& formato);
    void elegir(QTreeWidgetItem* item);
    void guardar();
};

}  // namespace morvel
