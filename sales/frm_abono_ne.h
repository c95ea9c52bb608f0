// "Abono Especial NE": the special payments in dollars of the document open in the sales form
// (traspaso().documento_tipo / documento_numero, its dollar total in documento_total), its
// statement with the applied credit notes, its dollar balance and printout; and "Distribuir
// Pago Abono", the spread of one saved payment over the document's articles.
#pragma once

#include "sales/consignacion.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Hoja;
class VistaHoja;

// The payment handed to the spread window: its id and its saved amount.
struct AbonoAsignado {
    int id = 0;
    double monto = 0;
};
AbonoAsignado& abono_asignado();

class FrmAbonoNE : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbonoNE(QWidget* padre = nullptr);
    ~FrmAbonoNE() override;

    QLineEdit* txtId;
    QComboBox* cmbFp;
    QLineEdit* txtNumero;
    QComboBox* cmbBanco;
    QComboBox* cmbIDB;
    QPushButton* cmdBanco;
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtconcepto;
    QLabel* lblDolar;
    QLineEdit* txtDolar;
    QPushButton* cmdDolar;
    QTreeWidget* Lista;
    QLineEdit* txtTotal;
    QLineEdit* txtAbono;
    QLineEdit* txtFacturado;
    QLineEdit* txtSaldo;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdNCInv;
    QPushButton* cmdNCDcto;
    QPushButton* cmdAsignar;
    QPushButton* cmdImprimir;
    VistaHoja* fpReporte;

    Hoja& reporte() { return *reporte_; }
    double totalFacturado();
    void cargar_estado_cuenta();
    void grabar_abono();
    void borrar_abono();
    void editar(QTreeWidgetItem* item);
    void limpiar_editor_abono();
    void asignar();
    void imprimir();

private:
    void cargar_bancos();
    void agregar_fila_estado(const QString& fp, const QString& numero, const QString& fecha, const QString& concepto, double monto);
    QString tipo_doc() const;
    qlonglong numero() const;

    std::unique_ptr<Hoja> reporte_;
};

class FrmAbonoXArt : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbonoXArt(QWidget* padre = nullptr);
    ~FrmAbonoXArt() override;

    QLineEdit* txtMonto;
    QPushButton* cmdGuardar;
    VistaHoja* fpPagos;

    Hoja& pagos() { return *pagos_; }
    void cargarArticulos();
    bool validarMonto() const;
    void guardar();

private:
    std::unique_ptr<Hoja> pagos_;
    std::vector<RepartoArticulo> filas_;
};

}  // namespace morvel
