// Credit notes turned into advances (FrmNc, "Notas de Créditos"): a party's fiscal credit notes,
// pending and processed; "Procesar" hands the marked note to the voucher form FrmIngEgr, whose
// saved movement names the note and so processes it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmNc : public QDialog {
    Q_OBJECT
public:
    explicit FrmNc(QWidget* padre = nullptr);

    QLabel* lblCliente;
    QTreeWidget* Lista;
    QTreeWidget* Lista2;
    QLineEdit* txtTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void cargar_notas_credito();
    void calcular_total_marcado(QTreeWidgetItem* marcada);
    void procesar();
};

}  // namespace morvel
