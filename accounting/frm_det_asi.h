// "Asientos": the journal browser (entries of a month by module, text, unbalanced or free
// entries), with the deletion of marked entries, the closings and the loads from text files;
// and "Ejercicio a Cerrar", the choice of the fiscal year to close.
#pragma once

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class FrmDetAsi : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetAsi(QWidget* padre = nullptr);

    QComboBox* cmbMes = nullptr;
    QComboBox* cmbAno = nullptr;
    QComboBox* cmbModulo = nullptr;
    QLineEdit* txtBuscar = nullptr;
    QCheckBox* chkDescuadre = nullptr;
    QCheckBox* chkMov = nullptr;
    QCheckBox* chkTodos = nullptr;
    QTableWidget* fpAsientos = nullptr;
    QTableWidget* fpDetalle = nullptr;
    QPushButton* cmdCierre = nullptr;
    QPushButton* cmdPro = nullptr;
    QPushButton* cmdEnc = nullptr;
    QPushButton* cmdDet = nullptr;

    double descuadre(int id);
    int buscar_id_comprobante(const QString& numero);
    // The lines of the entry of a list row (0 is the "(Nuevo)" row).
    void cargar_detalle_asiento(int fila);
    // Opens the entry of a list row in the entry form.
    void abrir_asiento(int fila);
    void cierre_anual();
    void cierre_mensual();
    void migrar_encabezados();
    void migrar_renglones();

public slots:
    void VerReporte();
    void Eliminar();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void limpiar_grilla_asientos();
    bool sin_permiso(int clase_extra);
};

class FrmVerEjer : public QDialog {
    Q_OBJECT
public:
    explicit FrmVerEjer(QWidget* padre = nullptr);
    QTreeWidget* Lista = nullptr;
    QPushButton* cmdSalir = nullptr;
    // Takes the year of the row (its days into fecha_desde_reporte / fecha_hasta_reporte) and closes;
    // a row that is not there closes with nothing chosen.
    void elegir(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace morvel
