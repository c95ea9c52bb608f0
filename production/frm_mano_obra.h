// "Mano de Obra": one labour record, opened with mano_obra_modo (0 for a new record), with the
// materials of the work on the tab "Avanzado".
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace morvel {

class Hoja;
class VistaHoja;
struct ManoObra;

class FrmManoObra : public QDialog {
    Q_OBJECT
public:
    explicit FrmManoObra(QWidget* padre = nullptr);
    ~FrmManoObra() override;

    QTabWidget* SSTab1;
    QComboBox* cmbClas;
    QPushButton* cmdCla;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QComboBox* cmbDpto;
    QLineEdit* txtOp;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QCheckBox* chkVence;  // "Fecha Fin" given
    QTimeEdit* DtpHora1;
    QTimeEdit* DtpHora2;
    QLineEdit* txtCp;
    QLineEdit* txtHora;
    QComboBox* cmbMaquina;
    QLineEdit* txtObser;
    QLineEdit* txtcodart;
    QLineEdit* txtDescArt;
    QComboBox* cmbComponente;
    QLineEdit* txtNroLote;
    QLineEdit* txtCd;
    QLabel* lblStatus;
    QLabel* lblArt;  // "Cod Recurso:": a click replaces the resource of a loaded record
    QLabel* Label5;  // "Componentes:": a click picks the formula of a loaded record
    VistaHoja* fpComponente;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    Hoja& componentes() { return *grilla_; }

public slots:
    void validar_mano_obra();
    void eliminar_mano_obra();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
    void cargar_tipos_tarea();
    void cargar_formulas_recurso();
    void cargar_componentes();
    // The article search for the resource box (Enter or F4).
    void buscar_recurso();
    // "Cod Recurso:" on a loaded record: another resource, after a confirmation.
    void reemplazar_recurso();
    // "Componentes:" on a loaded record: the formula from the pick list, and its materials.
    void elegir_formula();
    // F1 in the material grid: the lot and expiry of the row in the article details.
    void detalles_lote(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString elegir_articulo(const QString& texto);
    void cargar();
    void leer(ManoObra& m) const;
    void mostrar_materiales(const ManoObra& m);
    std::unique_ptr<Hoja> grilla_;
    int mo_id_ = 0;
};

}  // namespace morvel
