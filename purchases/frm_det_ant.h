// FrmDetAnt ("Aprobar anticipos"): the purchase documents that ask for an advance, approved,
// reversed or given a new percentage; and FrmAntApr ("Anticipos aprobados"): the approved advances
// not paid yet, paid together through one transfer.
#pragma once

#include "purchases/anticipos_proveedor.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmDetAnt : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetAnt(QWidget* padre = nullptr);

    QComboBox* cmbStatus;
    QDateEdit *DTPDesde, *DTPHasta;
    QPushButton *cmdDA, *cmdMA, *cmdMS, *cmdAprobar, *cmdReversar;
    QTreeWidget* Lista;

public slots:
    void VerReporte();
    void aprobar();
    void reversar();
    void cambiar_porcentaje();

private:
    void aplicar(bool aprobar);
    std::vector<AnticipoDocumento> filas_;
};

class FrmAntApr : public QWidget {
    Q_OBJECT
public:
    explicit FrmAntApr(QWidget* padre = nullptr);

    QDateEdit *DTPDesde, *DTPHasta;
    QPushButton *cmdDA, *cmdMA, *cmdMS, *cmdAprobar;
    QTreeWidget* Lista;

public slots:
    void VerReporte();
    void procesar();

private:
    void marcado(QTreeWidgetItem* item);
    std::vector<AnticipoDocumento> filas_;
    bool llenando_ = false;
};

}  // namespace morvel
