// "Presupuesto" (FrmPresupuesto): the quotes and orders by series, status, client, dates and
// branch, opened in the sales form, annulled in batch under the supervisor key and printed as a
// summary; "Apartado de Mercancias" (FrmDetApdo): the layaway documents with the amounts
// collected, requested and dispatched.
#pragma once

#include "core/hoja/hoja.h"
#include "sales/lista_presupuestos.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class VistaHoja;

class FrmListaPresupuestos : public QWidget {
    Q_OBJECT
public:
    FrmListaPresupuestos(ClaseLista clase, QWidget* padre);

    QGroupBox* Frame1;
    QComboBox* cmbtipodoc;
    QComboBox* cmbStatus;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QPushButton* cmdDA;
    QComboBox* cmbSucursal = nullptr;
    QCheckBox* chkTodos = nullptr;
    QPushButton* cmdAnular = nullptr;
    QPushButton* cmdClasico = nullptr;
    QTreeWidget* Lista;

    FiltroPresupuestos filtro() const;
    void abrir_documento();
    void marcar_todos();

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void construir_resumen();

    ClaseLista clase_;
    Hoja hoja_;
    VistaHoja* vista_ = nullptr;
};

class FrmPresupuesto : public FrmListaPresupuestos {
    Q_OBJECT
public:
    explicit FrmPresupuesto(QWidget* padre = nullptr);
    VistaHoja* fpReporte;
    Hoja& hoja() { return hoja_; }
    void anular();
    void abrir_clasico();
public slots:
    void imprimir(bool mostrar);
};

class FrmDetApdo : public FrmListaPresupuestos {
    Q_OBJECT
public:
    explicit FrmDetApdo(QWidget* padre = nullptr);
    VistaHoja* fpRListado;
    Hoja& hoja() { return hoja_; }
public slots:
    void imprimir();
};

}  // namespace morvel
