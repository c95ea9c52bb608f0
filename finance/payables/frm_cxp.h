// The payables window of one supplier (FrmCXP, "CxP"): the supplier's purchase documents that
// take payments with what each still owes after withholdings, the payments recorded on the
// document under the cursor, and the payment entry that records, rewrites or annuls a payment,
// assigns withholding vouchers and hands documents to the other payment forms.
#pragma once

#include "finance/ventana_cuenta.h"

#include <QString>
#include <vector>

class QLabel;
class QMenu;
class QTreeWidgetItem;

namespace morvel {

struct DocumentoPago;

class FrmCXP : public VentanaCuenta {
    Q_OBJECT
public:
    explicit FrmCXP(QWidget* padre = nullptr);

    // supplier and listing
    QLabel* lblNombre;
    QCheckBox* chkbs;
    QLabel* lblSaldo;
    QMenu* mncb;
    // payment entry
    QLineEdit* txtBeneficiario;
    QCheckBox* chkrecargo;
    QCheckBox* ChkEndosable;
    QLineEdit* txtcompEgr;
    QComboBox* cmbISLR;
    QComboBox* cmbIVA;
    QPushButton* cmdActualizar;

    int pago_a_incluir = 0;
    double total_notas_credito_marcadas = 0;

    void listar() override;
    void guardar() override;
    void eliminar() override;
    void seleccionar_documento();
    void cargar_pagos_documento(const QString& tipo, const QString& numero, const QString& proveedor);
    void seleccionar_pago(QTreeWidgetItem* fila);
    void recalcular_retenciones();
    void leer_proveedor();
    void asociar_anticipo_documento();
    void abrir_factura_compras();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::vector<DocumentoPago> documentos_lista() const;
    void abrir_con_proveedor(const QString& nombre, const QString& titulo);
    void proponer_cheque();
    void buscar_proveedor(bool siempre_catalogo);
    void al_activarse();
};

}  // namespace morvel
