// The receivables window of one client (FrmCxC, "CxC"): the client's documents that accept
// payments with what each still owes, the receipts applied to the chosen document, and the
// collection entry that applies one receipt to the ticked documents, edits or annuls it.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmCxC : public QDialog {
    Q_OBJECT
public:
    explicit FrmCxC(QWidget* padre = nullptr);

    // client and listing
    QLineEdit* txtTipo;
    QLineEdit* txtCodigo;
    QLabel* Label1;
    QPushButton* cmdVer;
    QCheckBox* chkTodos;
    QCheckBox* chkAnulados;
    QCheckBox* chkBs;
    QCheckBox* chkDolar;
    QComboBox* cmbMoneda;
    QDateEdit* dtpDesde;
    QDateEdit* DtpHasta;
    QComboBox* cmbSerie;
    QTreeWidget* Lista;
    QTreeWidget* Lista2;
    QStatusBar* Barra;
    QLineEdit* txtSaldo;
    QLabel* lblsaldo;
    QLineEdit* txtAnticipo;
    QPushButton* lblAnticipo;
    QPushButton* cmdVPagos;
    // collection entry
    QComboBox* cmbFp;
    QComboBox* cmbCB;
    QComboBox* cmbidcb;
    QComboBox* cmbBanco;
    QComboBox* cmbIDB;
    QLineEdit* txtNroDepCh;
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtconcepto;
    QLineEdit* txtRecibo;
    QCheckBox* chkDiferido;
    QLineEdit* txtIdMov;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdBanco;
    QPushButton* cmdAnticipo;
    QPushButton* cmdDist;
    QPushButton* cmdIVA0;
    QPushButton* cmdIVA1;
    QPushButton* cmdNC;
    QMenu* MenuUsuario;

    double saldo_seleccionado = 0;
    double monto_notas_credito = 0;

    void listar();
    void limpiar_texto();
    void guardar();
    void eliminar();
    // The row clicked (the current one when null): its collections below, the ticked total.
    void seleccionar_documento(QTreeWidgetItem* fila = nullptr);
    // txtMonto: the balance of the ticked rows (credit notes counted apart).
    void sumar_marcados();
    void seleccionar_recibo(QTreeWidgetItem* fila);
    void leer_cliente();
    void abrir_anticipo_documento();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // "Retención IVA" / "Retención ISLR": the ticked documents to the withholdings on several
    // documents (FrmRetLote), of the kind asked.
    void retencion_varios_documentos(bool islr);
    bool hay_marcados() const;
    void abrir_con_cliente(const QString& nombre, const QString& titulo);
    int filtro_cobro_ = 0;
};

}  // namespace morvel
