// The conversion form (FrmCerrarDoc, "Cerrar Documentos"): turns an open sales or purchase
// document into a document of another series, whole or by the quantities typed in its grid
// (sales/conversion_documentos.h).
//
// Hand-over values, set by the opener before showing the form modally:
//   traspaso().documento_tipo, documento_numero   the source document
//   traspaso().documento_proveedor                sales: the client key (type letter, blank, code);
//                                                 purchases: the supplier code
//   contexto_menu().modo_consulta                 non-zero: sales side; 0: purchase side
//   traspaso().fecha_reporte, fecha_reporte_hasta the source's issue and due dates (sales: the
//                                                 proposed term when the client has no credit days)
//   traspaso().cierre_documento_tipo              series offered on the sales side: 0 and 2 fiscal,
//                                                 1 and 3 stock-moving non-fiscal or delivery notes
//   traspaso().cierre_documento_modo              1: the new document names the source as its order
//   contexto_menu().compra_genera_nota            purchase side: true offers delivery-note series
// After a sales conversion documento_tipo / documento_numero name the new document; after a
// purchase conversion they still name the source and the open FrmCompras is cleared.
#pragma once

#include "sales/conversion_documentos.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmCerrarDoc : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerrarDoc(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QDateEdit* DTPDeclaracion;
    QTableWidget* fpGrid;
    QLabel* Label2;
    QLineEdit* txtCantidad;
    QLineEdit* txtSaldo;
    QLineEdit* txtProcesar;
    QPushButton* cmdAdd;
    QPushButton* cmdAvanzado;
    QPushButton* cmdSalir;

    bool avanzado() const;
    std::vector<RenglonConversion> renglones() const;
    void serie_elegida();
    void registrar();
    // The due date chosen, null while the box holds none.
    QDate fecha_vence() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cargar_renglones();
    void totalizar();
    void poner_modo(bool avanzado);
    bool venta_ = true;
    bool automatica_ = false;
    std::vector<RenglonConversion> filas_;
};

}  // namespace morvel
