// "Componente": the bills of materials of the company's products (machine, yield and its unit,
// execution time, lot, flags, discharge warehouse) with their component grid.
#pragma once

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace morvel {

class Hoja;
class VistaHoja;
struct Formula;

class FrmComponente : public QDialog {
    Q_OBJECT
public:
    explicit FrmComponente(QWidget* padre = nullptr);
    ~FrmComponente() override;

    QToolBar* Barra;
    QTabWidget* SSComponente;
    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QComboBox* cmbMaquina;
    QPushButton* CmdMaq;
    QLineEdit* txtCantidad;
    QComboBox* cmbUnidad;
    QPushButton* cmdUnidad;
    QLineEdit* txtHora;
    QComboBox* cmbEjec;
    QLineEdit* txtObser;
    QLineEdit* txtLote;
    QCheckBox* chkBatch;
    QCheckBox* chkDerivados;
    QComboBox* cmbAlmacen;
    QLineEdit* txtTotal;
    VistaHoja* fpComponente;

    Hoja& grilla() { return *grilla_; }
    int bill() const;  // the current bill id (traspaso_produccion().produccion_componente)

public slots:
    void incluir_formula();
    void guardar_formula();
    void buscar_formula();
    void cargar_formula();
    void eliminar_formula();
    void cancelar_formula();
    // Grid operations.
    void inicializar_fila_componente();
    void reiniciar_grilla_componentes();
    void calcular_total_componentes();
    void quitar_filas_vacias();
    // Grid editing: Enter in column 1 of a row, a new row after the last, Delete of a row,
    // the Up-arrow rule, and leaving a cell.
    void buscar_articulo_fila(int fila);
    void agregar_fila_al_final(int fila);
    void eliminar_fila(int fila);
    void flecha_arriba(int fila);
    // False when the cursor must go back to column 1 of the row (its code is empty).
    bool salir_celda(int columna, int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cargar_maquinas();
    void cargar_unidades(const QString& primer_item);
    void buscar_producto(bool a_descripcion);
    void describir_producto();
    QAction* boton(int n) const;
    std::unique_ptr<Hoja> grilla_;
};

}  // namespace morvel
