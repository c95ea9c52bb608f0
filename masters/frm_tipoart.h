// FrmTipoart, "Tipo de Artículos": the article types with their accounts, alias and tax class.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmTipoart : public QDialog {
    Q_OBJECT
public:
    explicit FrmTipoart(QWidget* padre = nullptr);

    QTreeWidget* ListaC;
    QLineEdit *txtCodigo, *txtNombre, *txtccVenta, *txtccCompra, *txtAlias;
    QComboBox* cmbLae;
    QPushButton *cmdLae, *cmdAdd, *cmdImportar, *CmdSalir;

    bool validar() const;
    void llenar_lista_tipos_articulo();
    void cargar_tipo_articulo();
    void limpiar_tipo_articulo();
    void guardar();
    void eliminar();
    void importar();
    void elegir(QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void llenar_lae();
};

}  // namespace morvel
