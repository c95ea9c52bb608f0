// "Retenciones trabajador": the ISLR withheld on workers' pay, its settlement voucher and the
// worker's withholding certificate.
#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmRetTrab : public QDialog {
    Q_OBJECT
public:
    explicit FrmRetTrab(QWidget* padre = nullptr);

    QComboBox* cmbTrab;
    QTreeWidget* Lista;
    QGroupBox* Frame1;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QLineEdit* txtMonto;
    QLineEdit* txtPorc;
    QLineEdit* TxtCf;
    QDateEdit* DTPFecha;
    QPushButton* cmdGuardar;
    QPushButton* cmdRegistrar;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    void inicializar_lista();
    void cargar_trabajador();
    void guardar_retencion();
    void elegir(QTreeWidgetItem* item);
    void eliminar(QTreeWidgetItem* item);
    void buscar_trabajador();
    void liquidar();
    void imprimir_comprobante();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void limpiar();
    QDate fecha_recordada_;
};

}  // namespace morvel
