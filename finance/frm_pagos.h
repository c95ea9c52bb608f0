// The payment dialog of one document (FrmPagos, "Pagos "): the collections of a sales document
// or the payments of a purchase document, with their entry, correction and annulment. The side
// is contexto_menu().modo_consulta at each event (-1 sale, 0 purchase); the document comes from
// the hand-over values its opener sets before it first touches a control.
#pragma once

#include "finance/entrada_pago.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Conexion;
struct EntradaPagoDocumento;
struct ResultadoPagoDocumento;

class FrmPagos : public QDialog, public ControlesEntradaPago {
    Q_OBJECT
public:
    explicit FrmPagos(QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* txtBeneficiario;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label9;
    QLineEdit* txtCambio;
    QComboBox* cmbcb;
    QCheckBox* chkrecargo;
    QCheckBox* Chkendosable;
    QCheckBox* chkIslr;
    QLabel* lblAnticipo;
    QLineEdit* txtSobrante;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;

    int id_mov_actual = 0;
    double monto_pagado = 0;
    double monto_deuda = 0;

    void guardar();
    void eliminar();
    void cancelar();
    void asociar_anticipo();
    void eliminar_cobros();
    void eliminar_pagos();
    void listar_pagos_documento();
    void seleccionar_fila(QTreeWidgetItem* fila);

private:
    bool es_venta() const;
    void cargar();
    void guardar_cobro();
    void guardar_pago();
    using GuardarPagoDocumento = ResultadoPagoDocumento (*)(Conexion&, const EntradaPagoDocumento&);
    // Saves the entry with `guardar` (the collection's or the payment's save). A refusal is
    // shown, with a stale balance replaced by what the document owes now, and gives nothing.
    std::optional<ResultadoPagoDocumento> guardar_entrada(GuardarPagoDocumento guardar, const EntradaPagoDocumento& e);
    // The cheque of a saved payment with its voucher, once per copy the printer set-up asks for.
    void imprimir_cheque(const EntradaPagoDocumento& e, const ResultadoPagoDocumento& r);
    void cambiar_monto();
    void salir_cuenta();
    void salir_forma_pago();
    void listar();
    void limpiar_entrada();
    // True (after the warning and a fresh list) when the selected movement has a journal entry
    // of that kind (3 collections, 4 payments).
    bool movimiento_contabilizado(int clase);
    EntradaPagoDocumento leer_entrada() const;

    // The document and party as they were handed over when the dialog loaded: a voucher form
    // shown in between may change the shared values, never this dialog's document.
    QString documento_tipo_;
    QString documento_numero_;
    QString cliente_tipo_;
    QString cliente_codigo_;
    QString proveedor_;
};

}  // namespace morvel
