// The receivables window of one client (FrmCxC, "CxC"): the client's documents that accept
// payments with what each still owes, the receipts applied to the chosen document, and the
// collection entry that applies one receipt to the ticked documents, edits or annuls it.
#pragma once

#include "finance/ventana_cuenta.h"

#include <QString>

class QLabel;
class QMenu;
class QTreeWidgetItem;

namespace morvel {

class FrmCxC : public VentanaCuenta {
    Q_OBJECT
public:
    explicit FrmCxC(QWidget* padre = nullptr);

    // client and listing
    QLineEdit* txtTipo;
    QLabel* Label1;
    QCheckBox* chkBs;
    QLabel* lblsaldo;
    QPushButton* cmdVPagos;
    // collection entry
    QLineEdit* txtRecibo;
    QPushButton* cmdIVA0;
    QPushButton* cmdIVA1;
    QMenu* MenuUsuario;

    double saldo_seleccionado = 0;
    double monto_notas_credito = 0;

    void listar() override;
    void guardar() override;
    void eliminar() override;
    void limpiar_texto();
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
    Qt::SortOrder orden_lista_ = Qt::DescendingOrder;  // the next heading click sorts ascending
};

}  // namespace morvel
