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
class QTreeWidgetItem;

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
    // Enter or a double-click on a line: the article search (frmbArt) replaces its article and
    // ticks it; quantity, price and amounts stay the quote's.
    void sustituir_articulo(QTreeWidgetItem* linea);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::vector<RenglonAprobacion> filas_;
};

}  // namespace morvel
