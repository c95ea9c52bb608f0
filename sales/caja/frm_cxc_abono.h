// The collection of a client's pending documents (FrmCxcAbono, "CXC"): the client, the
// documents that still owe, the payment type, the amount of each document (typed, filled by a
// row's "Directo" or from the client's advance), the save and the payment voucher. The client
// may come in traspaso().documento_tipo_pago and documento_cliente.
#pragma once

#include "sales/caja/cobro_pendientes.h"

#include <QAbstractTableModel>
#include "sales/caja/vista_recibo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace morvel {

// The documents grid: "Tipo Doc.", "Número", "Fecha Doc.", "Vencido", "Total", "Saldo Doc.",
// "Abono" (typed), "Saldo Nvo", "Descuento", "Pago" ("Directo").
class ModeloCxcAbono : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { TipoDoc, Numero, Fecha, Vencido, Total, Saldo, Abono, SaldoNuevo, Descuento, Pago, Columnas };
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void fijar_filas(std::vector<DocumentoPendiente> filas);
    // The payment type's percentages and the rate that the next typed amounts use.
    void fijar_condiciones(double tasa, double aumento, double descuento);
    // Sets a row's Abono (and, for a direct payment, its balance and discount) and recomputes it.
    void fijar_abono(int fila, double abono);
    void fijar_directo(int fila, double abono, double descuento);
    const std::vector<DocumentoPendiente>& filas() const { return filas_; }
    // A row's amount as its cell shows it, read back as a number.
    double cifra_mostrada(int fila, Columna columna) const;
    // The five totals: the texts the cells of each column show, read as numbers and summed.
    TotalesPendientes totales_mostrados() const;
    void fijar_editable(bool e) { editable_ = e; }
    // The grid is open: its amounts may be typed and its "Directo" buttons pressed.
    bool editable() const { return editable_; }

signals:
    void totales_cambiados();

private:
    std::vector<DocumentoPendiente> filas_;
    double tasa_ = 0, aumento_ = 0, descuento_ = 0;
    bool editable_ = false;
};

class FrmCxcAbono : public QDialog, public MarcoRecibo {
    Q_OBJECT
public:
    explicit FrmCxcAbono(QWidget* padre = nullptr);

    QLineEdit* txtCodigo;
    QLineEdit* txtTipo;
    QLabel* Label1;
    QPushButton* cmdVer;
    QTableView* fpCxc;
    QLineEdit* txtTotal;
    QLineEdit* txtSaldo;
    QLineEdit* txtAbono;
    QLineEdit* txtSaldoN;
    QLineEdit* txtTDescuento;
    QLineEdit* txtAnticipo;
    QPushButton* cmdAnt;
    QLineEdit* txtNumero;
    QDateEdit* DTPFecha;
    QLineEdit* txtconcepto;
    QComboBox* cmbTp;
    QLineEdit* txtDolar;
    QPushButton* cmdDolar;
    QLineEdit* txtAumento;
    QLineEdit* txtDescuento;
    QCheckBox* chkAnticipo;
    QPushButton* cmdRegistrar;
    QPushButton* cmdVPago;
    QPushButton* cmdSalir;

    ModeloCxcAbono* modelo() const { return modelo_; }
    const ReciboCaja& recibo() const { return recibo_; }

    void Inicializar();
    void cargarTP();
    void buscar_cliente();
    void listar();
    void aplicar_tipo_pago();
    void calcular_totales();
    void directo(int fila);
    void asociar_anticipo();
    void registrar();
    void imprimir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    double tasa() const;
    void mostrar_recibo();
    // Enter (after the quick lookup) and F4: the search dialog of clients.
    void buscar_con_dialogo(bool rapido);

    ModeloCxcAbono* modelo_;
    ReciboCaja recibo_;
    bool hay_recibo_ = false;
};

}  // namespace morvel
