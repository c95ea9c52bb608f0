// The cash-desk collection of a saved sales document by payment types (FrmAbonarCajaV2,
// "Abono a Caja"): one line per payment type, the totals, the recorded payments with their
// receipts, the client's advances and the collection ticket. The document and its client come
// in traspaso(): documento_tipo, documento_numero, documento_total, documento_tipo_pago (the
// client's type letter), documento_cliente and documento_cliente_nombre.
#pragma once

#include "sales/caja/cobro_caja.h"

#include "sales/caja/vista_recibo.h"

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace morvel {

class EtiquetaAccion;
class ModeloPagosCaja;

class FrmAbonarCajaV2 : public QDialog, public MarcoRecibo {
    Q_OBJECT
public:
    explicit FrmAbonarCajaV2(QWidget* padre = nullptr);

    QLabel* Label2;
    QLabel* lblTotal;
    QLabel* lblDolar;
    QLabel* lblDocumento;
    EtiquetaAccion* Label1;
    QDateEdit* dtpFecha;  // the movement date (the grid's "Fecha:" cell)
    QTableView* fpPagos;
    QLineEdit* txtPendiente;
    QLineEdit* txtCobrado;
    QLineEdit* txtDescuento;
    QLineEdit* txtSobrante;
    QLineEdit* txtSaldo;
    QLineEdit* txtAnticipo;
    QPushButton* cmdAnt;
    QTableWidget* fpAbonos;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
    QPushButton* Command1;

    ModeloPagosCaja* modelo() const { return modelo_; }
    const ReciboCaja& recibo() const { return recibo_; }
    double sobrante_cobro() const { return sobrante_cobro_; }
    double monto_abono() const { return monto_abono_; }
    QString descripcion_pago() const { return descripcion_pago_; }

    void cargar_tp();
    void actualizar_pagos_documento();
    void asignar_resumen();
    // "Guardar": the collection of the typed lines.
    void guardar();
    // The button of a payment line: the whole pending amount with that type.
    void cobrar_tipo(int fila);
    // "Asociar Anticipo".
    void asociar_anticipo();
    void procesar_sobrantes();
    // The receipt of a recorded payment (a row of fpAbonos), shown in the frame.
    void reimprimir(int fila);
    // "Imprimir" of the frame.
    void imprimir_recibo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Enter in the payment grid: the next editable cell of the line, then the next line's amount.
    void siguiente_celda();
    DocumentoCaja documento() const;
    CobroCaja nuevo_cobro() const;
    // Runs the save; false when it failed (the warning was shown).
    bool ejecutar_cobro(CobroCaja& cobro);
    void mostrar_recibo();
    // Writes the receipt built last into the preview grid (the frame is shown by mostrar_recibo).
    void escribir_vista_recibo();
    // "Registró ... cuenta <caja> documento asociado ...", the box the movement is written to
    QString texto_auditoria(const QString& caja) const;

    ModeloPagosCaja* modelo_;
    ReciboCaja recibo_;
    QString descripcion_pago_;
    double sobrante_cobro_ = 0;
    double monto_abono_ = 0;
    bool refrescando_ = false;
};

}  // namespace morvel
