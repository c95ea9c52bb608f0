// "Cuentas Contables": the chart of accounts editor (list, flat or grouped tree, one account's
// fields, save, delete, code change, case conversion, concepts and import).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

// Shows the concept editor (classification 8, "Conceptos") modally; it stays open after each save.
void editar_conceptos_cuentas();

class FrmCtaCont : public QDialog {
    Q_OBJECT
public:
    explicit FrmCtaCont(QWidget* padre = nullptr);

    QTreeWidget* Lista = nullptr;
    QTreeWidget* ArbolCC = nullptr;
    QCheckBox* chkverCla = nullptr;
    QLineEdit* txtBuscar = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtDescrip = nullptr;
    QComboBox* cmbMov = nullptr;
    QComboBox* cmbDebe = nullptr;
    QCheckBox* chkEdoRes = nullptr;
    QCheckBox* chkBalGen = nullptr;
    QCheckBox* chkBoC = nullptr;
    QCheckBox* chkApI = nullptr;
    QCheckBox* chkDep = nullptr;
    QComboBox* cmbDpto = nullptr;
    QPushButton* cmdConcepto = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdActN = nullptr;
    QPushButton* cmdImportar = nullptr;
    QLabel* lblProcesando = nullptr;

    // 255 when a journal line names the code, else 0.
    int fcnColor(const QString& codigo);
    void cargar_lista_cuentas();
    void cargar_arbol_plano();
    void cargar_arbol_agrupado();
    void guardar();
    void eliminar();
    void cambiar_codigo();
    void convertir();
    void buscar();
    void importar();
    void elegir_item(QTreeWidgetItem* item);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar_conceptos_cuenta();
    void limpiar_campos_cuenta();
    void importar_plan_archivo();
    bool puede_modificar();
    bool caja_cerrada_ = false;  // a message or input box of the form has just closed
};

}  // namespace morvel
