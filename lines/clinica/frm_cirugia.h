// "Cirugías": one planned surgery of the clinic with its patient, doctor, supplier, place, date
// and status, the lines and invoice of its quote and the materials used.
#pragma once

#include "lines/clinica/cirugias.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QTimeEdit;
class QToolBar;

namespace morvel {

class EtiquetaAccion;
class Hoja;
class VistaHoja;

class FrmCirugia : public QDialog {
    Q_OBJECT
public:
    explicit FrmCirugia(QWidget* padre = nullptr);
    ~FrmCirugia() override;

    QToolBar* Toolbar1;
    QTabWidget* SSTab1;
    QGroupBox* fraDatos;
    QDateEdit* DTPFecha;  // its minimum date stands for "no date"
    QLabel* lbldia;
    QTimeEdit* DtpHora;
    QLineEdit* txtHora;
    QLineEdit* txtPac;
    QLineEdit* txtdesPac;
    QComboBox* cmbCirugia;
    QComboBox* cmbLugar;
    QComboBox* cmbInstru;
    QLineEdit* txtMedId;
    QLineEdit* txtMedDes;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    EtiquetaAccion* Label2;  // "Presupuesto:"
    QLineEdit* txtPresupuesto;
    QLineEdit* txtFactura;
    QLineEdit* txtTotal;
    QLineEdit* txtObser;
    QComboBox* cmbStatus;
    VistaHoja* fpReporte;
    QLineEdit* txtTotalBs;
    VistaHoja* fpAdicionales;
    QStatusBar* Barra;

    QAction* boton(int posicion) const;  // 1 to 10
    // The date of the date box (null when empty) and setting it.
    QDate fecha() const;
    void fijar_fecha(const QDate& d);

    void cargar_cirugia();
    void nueva_cirugia();
    void validar_cirugia();
    void anular_cirugia();
    void procesar_cirugia();
    void cancelar_cirugia();
    // Look-ups of the boxes.
    void buscar_paciente();
    // Leaving the patient box: the client whose code is the box's text (one client only).
    // Clears the form's controls (limpiar_formulario) but the quote total, which stays with its
    // grid until the next fill.
    void limpiar_datos();
    void completar_paciente();
    // A patient chosen in a search or a form: the client of that type and code.
    void completar_paciente(const QString& tipo, const QString& codigo);
    void buscar_medico();
    void buscar_proveedor();
    void completar_proveedor();
    // The quote: Enter in its box, and the "Presupuesto:" label on a loaded surgery.
    void elegir_presupuesto();
    void reemplazar_presupuesto();
    // The three fills show a failure in the warning box; the surgery's load (`avisar` false)
    // passes over it.
    void cargar_renglones_presupuesto(const QString& tipo, int numero, bool avisar = true);
    void buscar_factura_presupuesto(const QString& tipo, int numero, bool avisar = true);
    void cargar_materiales_cirugia(bool avisar = true);
    // Double-click on a line of the quote: its surgery detail.
    void abrir_detalle(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilitar_datos(bool si);
    void llenar_sugerencias();
    void mostrar_dia();
    Cirugia cirugia_formulario() const;
    std::unique_ptr<Hoja> renglones_, adicionales_;
};

}  // namespace morvel
