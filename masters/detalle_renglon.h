// Dialogs about one document line or one article: the line details "Artículos Avanzado"
// (FrmArtDeta), the line's presentation "Presentación" (FrmPresen) and the article's unit
// conversions "Conversión" (FrmConversion). The opener puts the article in articulo_codigo and
// the line's values in the line-detail hand-over values; the dialogs rewrite them only when the
// user accepts ("Actualizar").
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace morvel {

class FrmArtDeta : public QDialog {
    Q_OBJECT
public:
    explicit FrmArtDeta(QWidget* padre = nullptr);
    QTabWidget* SSTab1;
    QTableWidget* fpAvanzado;
    QComboBox* cmbLote;   // drop-down of the lot cell
    QComboBox* cmbObra;   // drop-down of the works cell
    QPushButton* Label1;  // "Trabajador": opens the worker search
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QLineEdit* txtComision;
    QCheckBox* chkDescontar;
    QLineEdit* txtDescontar;
    QPushButton* cmdDetCC;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;

    // Rows of fpAvanzado.
    enum Fila { Codigo, Descripcion, Cuenta, Lote, Vencimiento, Recordatorio, Requisicion, Obra, CantidadReal, Dolar };
    QString celda(int fila) const;
    void fijar_celda(int fila, const QString& texto);

    void buscar_cuenta();
    void buscar_trabajador();
    void salir_codigo_trabajador();
    void actualizar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrar_detalle_renglon();
};

class FrmPresen : public QDialog {
    Q_OBJECT
public:
    explicit FrmPresen(QWidget* padre = nullptr);
    QTableWidget* fpAvanzado;
    QComboBox* cmbPresentacion;  // drop-down of the "Presentación" cell
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;

    enum Fila { Codigo, Descripcion, Vacia, Presentacion, Cantidad, Requisicion };
    QString celda(int fila) const;
    void fijar_celda(int fila, const QString& texto);
    void actualizar();
};

class FrmConversion : public QDialog {
    Q_OBJECT
public:
    explicit FrmConversion(QWidget* padre = nullptr);
    QTableWidget* fpReporte;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    // Row of a unit (from 1; row 0 holds the titles), -1 when the unit is not listed.
    int fila_unidad(int uni_id) const;
    void fijar_conversion(int fila, const QString& valor, const QString& operacion);
    void guardar();
};

// The article's conversion rows: deletes every row of the article and inserts one per unit with
// a factor other than 0 and an operation, in one transaction. Gives the rows written.
struct ConversionUnidad {
    int cod_adi = 0;
    double monto = 0;
    QString operacion;
};
int guardar_conversiones(const QString& articulo, int unidad, const std::vector<ConversionUnidad>& filas);

}  // namespace morvel
