// "Asientos": one journal entry entered, corrected, copied from a template, printed or deleted
// by hand. The opener sets reporte_cuenta_desde (number) and reporte_cuenta_hasta (id).
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolBar;

namespace morvel {

class Hoja;
class VistaHoja;
struct AsientoManual;

class FrmAsientos : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsientos(QWidget* padre = nullptr);
    ~FrmAsientos() override;

    QToolBar* Toolbar1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtNumero = nullptr;
    QLineEdit* txtidasi = nullptr;
    QDateEdit* DTPFecha = nullptr;
    QComboBox* cmbModulo = nullptr;
    QLineEdit* txtDescripcion = nullptr;
    QCheckBox* chkCierre = nullptr;
    QCheckBox* chkPlantilla = nullptr;
    QCheckBox* chkReajuste = nullptr;
    QTableWidget* FpAsientos = nullptr;
    QLineEdit* txtDebe = nullptr;
    QLineEdit* txtHaber = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblCuadre = nullptr;
    QLabel* lblCuenta = nullptr;
    VistaHoja* FpReporte = nullptr;

    // Toolbar buttons by caption ("Incluir", "Guardar", ...).
    void accion_barra(const QString& boton);
    // The account lookup of the grid (Enter in the account cell of a row).
    void buscar_cuenta_renglon(int fila);
    // Removes the grid row (a stored line is deleted when the entry is saved).
    void quitar_renglon(int fila);
    void calcular_totales_asiento();
    Hoja& reporte() { return *reporte_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void bloquear_edicion(bool bloquear);
    void limpiar();
    void cargar_asiento();
    void cargar_plantilla_asiento(const QString& numero);
    void preparar_grid_asiento();
    void inicializar_renglon_asiento(int fila);
    void cargar_renglones_asiento(int id, bool con_montos);
    void quitar_renglones_vacios();
    AsientoManual leer_pantalla() const;
    void guardar_asiento();
    void eliminar_asiento();
    void imprimir_asiento();
    bool elegir_asiento(int tipo);
    void mostrar_cuenta_actual();

    std::unique_ptr<Hoja> reporte_;
    // Non-zero while the form itself moves the grid's cursor or changes its rows: the guard of
    // the account cell only answers the user's moves.
    int moviendo_grilla_ = 0;
};

}  // namespace morvel
