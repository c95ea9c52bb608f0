// FrmAFF ("Ver"): renumbers the listed sales documents to their fiscal numbers.
#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmAFF : public QDialog {
    Q_OBJECT
public:
    explicit FrmAFF(QWidget* padre = nullptr);

    QComboBox* cmbDoc;
    QDateEdit* DTPDesde;   // at its minimum date it is empty: no limit
    QDateEdit* DTPHasta;
    QCheckBox* chkClasico;
    QPushButton* Command1;  // "Ver"
    QPushButton* Command2;  // "Ajustar"
    QTreeWidget* Lista;

    void ver();
    void ajustar();
};

}  // namespace morvel
