// "Producción Derivados": a derived production being entered or loaded (its number handed over in
// traspaso_produccion().produccion_orden_numero, 0 for a new one); "Derivados" shows and edits
// the derived products of a raw material; "Producción Derivados" (FrmProPorcDet) lists them.
#pragma once

#include "production/derived/produccion_por.h"
#include "production/lista_produccion.h"
#include "production/encabezado_registro_produccion.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QCheckBox;

namespace morvel {

class FrmProdPor : public QDialog, public ControlesRegistroProduccion {
    Q_OBJECT
public:
    explicit FrmProdPor(QWidget* padre = nullptr);

    QLineEdit* txtNroOrden;
    QLineEdit* txtLote;
    QTimeEdit* DtpHora1;
    QCheckBox* chkFF;
    QDateEdit* DtpFF;
    QTimeEdit* DtpHora2;
    QLineEdit* txtHora;
    QLineEdit* txtCantidad;
    QLineEdit* txtTotal;

    ProduccionPor& produccion() { return p_; }

public slots:
    void guardar();
    void ver_derivados(int fila);
    void articulo_renglon(int fila);
    void eliminar_renglon(int fila);
    void calcular_totales();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostrar();
    void leer();
    void preparar_renglon(int fila);
    ProduccionPor p_;
    bool viep_ = false;
    bool llenando_ = false;
};

class FrmDerivados : public QDialog {
    Q_OBJECT
public:
    // The derived products of raw material `codigo` among `derivados`, edited in place on "Guardar".
    FrmDerivados(std::vector<DerivadoPor>& derivados, const QString& codigo, double cantidad, double kg, QWidget* padre = nullptr);
    QLabel* lblProducto;
    QTableWidget* fpDetalles;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
public slots:
    void guardar();
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    std::vector<DerivadoPor>& derivados_;
    QString codigo_;
};

class FrmProPorcDet : public ListaProduccion {
    Q_OBJECT
public:
    explicit FrmProPorcDet(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;

protected:
    void llenar_lista() override;
    // The list has no printout: F6 and the toolbar's "Imprimir" do nothing.
    bool con_impresion() const override { return false; }
    bool avisar_fallo_lista() const override { return false; }  // a failing rebuild leaves what it listed
    void abrir_fila(int fila) override;
};

}  // namespace morvel
