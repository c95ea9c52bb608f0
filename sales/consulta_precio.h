// Price lookup ("Consultar Precios"): an article's price, IVA at today's rate, total, total in
// dollars and stock, by its code or barcode.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

// The dollar rate the openers hand to the lookup (the newest rate of all).
double& precio_articulo_elegido();

struct ConsultaPrecio {
    bool encontrado = false;
    // how far the lookup went: the price known (with the description), the IVA and totals, the
    // stock
    bool con_precio = false, con_iva = false, con_existencia = false;
    QString descripcion;
    double precio = 0;
    double iva = 0;
    double total = 0;
    double total_dolar = 0;
    double existencia = 0;
};

// The lookup for a typed or scanned text. `por_factor`: the company's price-by-factor switch;
// `tasa`: the dollar rate. `avance`, when given, is handed the result as each step adds to it
// (the price, then the IVA and totals, then the stock), so that a caller shows what is known
// before a later step fails. Errors reach the caller.
ConsultaPrecio consultar_precio_articulo(const QString& texto, bool por_factor, double tasa,
                                         const std::function<void(const ConsultaPrecio&)>& avance = {});

class FrmConsultaPrecio : public QDialog {
    Q_OBJECT
public:
    explicit FrmConsultaPrecio(QWidget* parent = nullptr);
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscar;
    QLabel* lblDescripcion;
    QLabel* lblPrecio;
    QLabel* lblIVa;
    QLabel* lblTotal;
    QLabel* lblExistencia;
    QLabel* lblDolar;
    QLabel* lblTdolar;

public slots:
    void consultar(const QString& texto);

private:
    bool por_factor_ = false;
};

// What the openers do: the newest dollar rate into precio_articulo_elegido, then the lookup
// shown modally.
void abrir_consulta_precio();

}  // namespace morvel
