// The receipt of a saved sales or purchase document ("Recibo"): the company heading, the
// document and its counterpart, one row per line and the totals block, laid out on a report
// sheet of 84 narrow columns.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

// What the filling step read, for the caller and the shared working amounts.
struct TotalesRecibo {
    double descuento = 0;    // total_reporte5
    double exento = 0;       // total_reporte4
    double dolar = 0;        // presupuesto_monto
    double base = 0;   // the lines' subtotal; for a purchase less the exempt amount
    double iva = 0;    // the lines' IVA: rate times each unrounded line total / 100, unrounded
    double total = 0;  // that IVA plus the lines' subtotal
    double subtotal_renglones = 0;  // sum of the line totals, each to 2 decimals
    int lineas = 0;
    int fila_totales = 0;  // R, the first row of the totals block
};

// The layout step: 84 columns, the heading (title: the description of the document type in
// capitals), the logo and the fixed labels of rows 5 to 12.
void preparar_hoja_recibo(Hoja& hoja, const QString& tipo_doc);
// The filling step: the document's values, its lines from row 13 and the totals block: the
// document's discount and exempt amount as stored, the base, IVA and total to pay worked out
// from the lines (TotalesRecibo). `ventas` reads encventa and renventa, otherwise enccompra and
// rencompra of supplier `proveedor`. Errors (a line without quantity, price, discount or IVA
// rate among them) reach the caller (ErrorBD), with the sheet as far as it was written.
TotalesRecibo llenar_hoja_recibo(Hoja& hoja, bool ventas, const QString& tipo_doc, const QString& numero,
                                 const QString& proveedor);

class FrmRecibo : public QDialog {
    Q_OBJECT
public:
    explicit FrmRecibo(QWidget* parent = nullptr);
    ~FrmRecibo() override;

    Hoja& hoja() { return *hoja_; }
    VistaHoja* fpFactura;
    QPushButton* cmdImprimir;
    QPushButton* cmdEnviar;
    QPushButton* cmdSalir;

public slots:
    void activar();
    void imprimir();

protected:
    void showEvent(QShowEvent* e) override;
    // Each activation of the receipt (also once the preview over it closes) sets its margins.
    bool event(QEvent* e) override;

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
