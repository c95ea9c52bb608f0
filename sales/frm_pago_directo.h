// "Pago Directo" (FrmPagoDirecto): how a counter sale was paid, one amount per kind of payment,
// written as receipts of the sale. The opener sets traspaso().documento_tipo, documento_numero,
// documento_tipo_pago, documento_cliente and precio_articulo_elegido(), calls preparar() and
// shows the dialog modally; afterwards traspaso().fiscal_accion_texto is "Anular" when the
// cashier cancelled the sale.
#pragma once

#include "sales/pago_directo.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmPagoDirecto : public QDialog {
    Q_OBJECT
public:
    explicit FrmPagoDirecto(QWidget* padre = nullptr);

    // Rows of fpPagos (0-based).
    static constexpr int kFilaBeneficiario = 0, kFilaCajaBanco = 1, kFilaFecha = 2, kPrimeraForma = 6,
                         kFilaTotalDocumento = 15, kFilaCobrado = 16, kFilaCambio = 17, kFilaSaldo = 18;

    QTableWidget* fpPagos;
    QComboBox* cmbCajaBanco;  // the drop-down list of column 2, row 2
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QLabel* lblDolar;
    QLabel* lblTdolar;

    // The payer, the sale's date and the amount to collect; the cursor goes to the cash row.
    void preparar(const QString& beneficiario, const QDate& fecha, double monto_documento);
    void calcular_totales_pago();
    void cargar_cajas_bancos();
    // The rows as typed (kinds 7 to 15).
    std::vector<RenglonPagoDirecto> renglones() const;
    // The id_mov written by the last Guardar.
    const ResultadoPagoDirecto& resultado() const { return resultado_; }

    void guardar();
    void cancelar();
    void salir();

private:
    QString texto_celda(int fila, int columna) const;
    void poner_celda(int fila, int columna, const QString& texto, bool editable);
    double tasa() const;
    ResultadoPagoDirecto resultado_;
    bool cargando_ = false;
};

// What the sales form does to take the payment of the sale named in traspaso(): shows the dialog
// for the payer, the sale's date and the amount to collect, and returns true when the cashier
// cancelled the sale ("Cancelar"), so that this save skips its fiscal print. The cancellation is
// not left behind in traspaso().fiscal_accion_texto for a later print.
bool tomar_pago_directo(const QString& beneficiario, const QDate& fecha, double monto_documento);


}  // namespace morvel
