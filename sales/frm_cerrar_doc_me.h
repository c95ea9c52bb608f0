// The group-invoicing form (FrmCerrarDocME, "Generar Factura Corporativo"). Sales side: turns the
// order of the current company into an invoice of another company of the group
// (generar_factura_corporativa). Purchase side: closes a purchase document into another type of
// the current company (convertir_compra).
//
// Hand-over values read at load, as for FrmCerrarDoc: traspaso().documento_tipo,
// documento_numero, documento_proveedor (sales: the client key), fecha_reporte,
// fecha_reporte_hasta, cierre_documento_modo, info_adicional5; contexto_menu().modo_consulta
// (non-zero: sales side) and compra_genera_nota. After an invoice, the preview FrmDocOE is shown
// with documento_tipo / documento_numero naming it and empresa_destino() its company;
// then they name the order again.
#pragma once

#include "sales/conversion_documentos.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmCerrarDocME : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerrarDocME(QWidget* padre = nullptr);

    QLabel* lblStep3;
    QLineEdit* cboDSNList;
    QListWidget* listDNS;
    QGroupBox* FHeader;
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QComboBox* cmbVendedor;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QDateEdit* DTPDeclaracion;
    QTableWidget* fpGrid;
    QLabel* Label2;
    QLineEdit* txtCantidad;
    QLineEdit* txtSaldo;
    QLineEdit* txtProcesar;
    QLabel* lblNota;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    // Fills listDNS with the companies of the group (the current one is never offered).
    void ShowDBMySql();
    // The company box clicked: shows or hides the list of companies.
    void alternar_lista();
    // A company of the list chosen: its series, sellers and the lines against its articles.
    void empresa_elegida(const QString& empresa);
    void serie_elegida();
    // The order's lines against the target's articles, and their totals.
    void cargar_renglones();
    void registrar();
    QString destino() const { return empresa_destino_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // "Procesar" total: the sum of the grid's column 5 (Enter in the grid, leaving a cell).
    void totalizar_cantidad_procesar();
    void cargar_vendedores();
    void registrar_factura();
    // The purchase side of "Registrar": the source closed into the chosen type.
    void cerrar_documento_compra();
    bool venta_ = true;
    bool automatica_ = false;
    bool vendedor_obligatorio_ = false;
    QString empresa_destino_;
    QString tipo_doc_pedido_;
    int numero_pedido_ = 0;
    std::vector<RenglonConversion> filas_;
};

}  // namespace morvel
