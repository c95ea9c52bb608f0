// The cost-centre forms: types ("Tipo de Centros de Costo"), the centres of a type ("Centro de
// Costo"), one centre with its accounts ("Centro Costo"), the copy of another centre's accounts
// ("Importar Centro Costo") and the monthly budget ("Presupuesto ").
#pragma once

#include <QDialog>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

// The codes (second column) of the ticked rows of a list.
QStringList codigos_marcados(const QTreeWidget* lista);

class FrmGcc : public QWidget {
    Q_OBJECT
public:
    explicit FrmGcc(QWidget* padre = nullptr);
    QLineEdit* txtDescrip = nullptr;
    QTreeWidget* Lista = nullptr;
    QPushButton* cmdCc = nullptr;
    QPushButton* cmdpspto = nullptr;

    void inicializar_lista_tipo_cc();
    void elegir(int fila);
    void centros();
    void presupuesto();

public slots:
    void Guardar();
    void Eliminar();
};

class FrmCtoCto : public QDialog {
    Q_OBJECT
public:
    explicit FrmCtoCto(QWidget* padre = nullptr);
    QTreeWidget* ListaCC = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdSalir = nullptr;

    void inicializar_lista_cc();
    void abrir_centro(int fila);
    void importar();
};

class FrmCentroCosto : public QDialog {
    Q_OBJECT
public:
    explicit FrmCentroCosto(QWidget* padre = nullptr);
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtDescripcion = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdObras = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdPpto = nullptr;
    QPushButton* cmdSalir = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* cmbTipo = nullptr;
    QComboBox* cmbFTipo = nullptr;
    QLineEdit* txtBuscar = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QTreeWidget* ListaCd = nullptr;
    QTreeWidget* ListaCA = nullptr;
    QCheckBox* chktcd = nullptr;
    QCheckBox* chktca = nullptr;
    QPushButton* cmdAgr = nullptr;
    QPushButton* cmdEli = nullptr;

    void buscar_Centro_costo();
    void cargar_cuentas(QTreeWidget* lista, const QString& operador, int filtro);
    void recargar_listas();
    void guardar();
    void eliminar();
    void agregar();
    void quitar();
    // Sets the kind of the ticked assigned accounts (1-4), after the user confirms.
    void cambiar_tipo(int tipo);
    // The context menu's "Cambiar tipo de Centro Costo": rights, the kind picker, then cambiar_tipo.
    void cambiar_tipo_elegido();
    void importar();
    void buscar();

private:
    bool sin_permiso(int clase);
};

class FrmICC : public QDialog {
    Q_OBJECT
public:
    explicit FrmICC(QWidget* padre = nullptr);
    QComboBox* cmbCC = nullptr;
    QTreeWidget* ListaCd = nullptr;
    QCheckBox* chktcd = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdSalir = nullptr;
    QLineEdit* txtBuscar = nullptr;
    QPushButton* cmdBuscar = nullptr;

    void procesar();
public slots:
    void VerReporte();
};

class Frmptomes : public QDialog {
    Q_OBJECT
public:
    explicit Frmptomes(QWidget* padre = nullptr);
    QComboBox* cmbperiodo = nullptr;
    QTableWidget* fpLista = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdGuardar = nullptr;
    QPushButton* cmdSalir = nullptr;

    void cargar_montos_presupuesto();
    void guardar();
};

}  // namespace morvel
