// "Detalles Requisición": the requisitions with their requester, date, quantity, status and
// comment; the marked ones are annulled together and one is opened in "Requisición".
#pragma once

#include "purchases/requisiciones.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmDetReq : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetReq(QWidget* parent = nullptr);

    QComboBox* cmbStatus;
    QDateEdit* DTPHasta;
    QCheckBox* chkTodos;
    QPushButton* cmbAnular;
    QTreeWidget* Lista;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;

    // True as soon as a row is marked.
    bool sinMarcar() const;

public slots:
    void VerReporte();
    void anular_seleccionados();
    void abrir_requisicion(int fila);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool abierto_ = false;
};

}  // namespace morvel
