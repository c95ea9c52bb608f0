// The approval form (FrmAprobar): a pending quote approved into a production-order document with
// the lines ticked in its list (sales/conversion_documentos.h).
//
// Hand-over values, set by the opener before showing the form modally:
//   traspaso().documento_tipo, documento_numero   the quote
// After an approval documento_tipo / documento_numero name the new production order.
#pragma once

#include "sales/conversion_documentos.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmAprobar : public QDialog {
    Q_OBJECT
public:
    explicit FrmAprobar(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QLineEdit* txtOrden;
    QTreeWidget* Lista;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    std::vector<RenglonAprobacion> renglones() const;
    void aprobar();

private:
    std::vector<RenglonAprobacion> filas_;
};

}  // namespace morvel
