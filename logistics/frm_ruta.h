// "Rutas por Transportista": the route-trip editor with its rate, amounts and deduction grid;
// "Montos a Deducir", the editor of a trip's rate deductions; "Rango de Valores", the brackets
// of the trip's rate.
#pragma once

#include "core/negocio/rutas.h"
#include "logistics/transporte.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRuta : public QDialog {
    Q_OBJECT
public:
    explicit FrmRuta(QWidget* padre = nullptr);
    ~FrmRuta() override;

    QGroupBox* fraSeleccion;
    QLineEdit* txtId;
    QComboBox* cmbDestino;
    QComboBox* cmbTransporte;
    QComboBox* cmbTrabajador;
    QComboBox* cmbVehiculo;
    QPushButton* cmdVeh;
    QDateEdit* DTPFecha;
    QCheckBox* chkPago;
    QDateEdit* DTPPago;
    QLineEdit* txtCantidad;
    QLineEdit* txtPorc;
    QLineEdit* txtTarifa;
    QPushButton* cmdTransporte;
    QPushButton* cmdDeduccion;
    QLineEdit* txtguia;
    QLineEdit* txtOrigen;
    QLineEdit* txtComentario;
    QLabel* lblInactivo;
    QFrame* fraGrilla;
    VistaHoja* fpDestino;
    QLineEdit* txtDeduccion;
    QLineEdit* txtGastos;
    QLineEdit* txttotal;
    QLineEdit* txtcomision;
    QToolBar* Toolbar1;
    Hoja& hoja() { return *hoja_; }
    // The last rate lookup and the amounts shown, unrounded.
    const TarifaRuta& tarifa() const { return tarifa_; }
    const MontosRuta& montos() const { return montos_; }

public slots:
    void incluir();
    void guardar_ruta();
    void buscar();
    void inactivar();
    void cancelar();
    void cargar_ruta();
    void calcular_totales();
    void abrir_deducciones();
    void abrir_rangos();
    void eliminar_linea(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_ruta();
    void editar(bool si);
    void buscar_deduccion(int fila, bool dialogo, bool sobrescribir);
    std::unique_ptr<Hoja> hoja_;
    TarifaRuta tarifa_;
    MontosRuta montos_;
};

class FrmTarDec : public QDialog {
    Q_OBJECT
public:
    explicit FrmTarDec(QWidget* padre = nullptr);
    ~FrmTarDec() override;

    QPushButton* cmdActualizar;
    QPushButton* cmdSalir;
    VistaHoja* fpDestino;
    Hoja& hoja() { return *hoja_; }

public slots:
    void guardar_deducciones();
    void eliminar_linea(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Hoja> hoja_;
};

class FrmRango : public QDialog {
    Q_OBJECT
public:
    explicit FrmRango(QWidget* padre = nullptr);
    ~FrmRango() override;

    QPushButton* cmdSalir;
    VistaHoja* fpDestino;
    Hoja& hoja() { return *hoja_; }

private:
    std::unique_ptr<Hoja> hoja_;
};

// The deduction grids of the trip and of its rate: 4 columns "Código", "Deducción", "Monto" and
// the hidden line id, 500 rows.
void preparar_grilla_deducciones(Hoja& h);
std::vector<LineaDeduccion> lineas_grilla_deducciones(const Hoja& h);
// The first code of a row with an amount that is no deduction number (trimmed), or empty.
QString codigo_deduccion_no_numerico(const Hoja& h);
// Finds the deduction of a grid row's code: modo 0 (Enter) the one deduction the typed text names,
// else the search dialog; 1 (F4) the search dialog; 2 (F5) the catalogue editor. Writes the code
// and the description (Enter keeps one typed beforehand). False when nothing was chosen.
bool buscar_deduccion_grilla(Hoja& h, int fila, int modo);
// The view of a deduction grid: "Monto" takes numbers from -99999999,99 to 99999999,99 with two
// decimals; Enter that ends the typing in "Código" finds the deduction of the text typed, then
// `tras_enter` runs (may be empty).
void enlazar_vista_deducciones(VistaHoja* vista, QObject* contexto, std::function<void()> tras_enter);

}  // namespace morvel
