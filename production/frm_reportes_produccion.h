// The production report forms, on the report frame: labour, production orders, continuous
// production, components versus produced, detailed production cost, finished products and the
// articles invoiced to a client.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace morvel {

struct FiltroListadoProduccion;

// The frame of the labour, orders and continuous production reports: period with its shortcut
// buttons, worker box, status and "Agrupado:" combos kept in a registry section.
class ListadoProduccion : public MarcoReporte {
    Q_OBJECT
public:
    QComboBox* cmbStatus = nullptr;
    QComboBox* cmbGrupo = nullptr;
    // The responsible worker: its code, typed or chosen with Enter or F4 (the worker search), and
    // beside it (lblNombre) the name of a numeric code, shown when the box is left.
    QLineEdit* txtcodcli = nullptr;

    void buscar_trabajador(bool f4);
    void describir_trabajador_elegido();

protected:
    ListadoProduccion(const char* nombre, const QString& titulo, const QString& seccion, const QStringList& grupos,
                      std::function<void(ListadoProduccion&, Hoja&, const FiltroListadoProduccion&)> listar, bool articulo = false);
    // The combos from the registry (an index that names no item gives the first item).
    void cargar_ajustes();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The control that takes the focus once the worker search has given a code.
    QWidget* foco_tras_trabajador = nullptr;

private:
    QString seccion_;
};

class FrmRepMot : public ListadoProduccion {
    Q_OBJECT
public:
    FrmRepMot();
    QComboBox* cmbTarea = nullptr;
    // Double-click on a listed record: the labour entry form on it.
    void abrir_fila(int fila);
};

class FrmProdRep : public ListadoProduccion {
    Q_OBJECT
public:
    FrmProdRep();
    void buscar_batch();
    void describir_batch();
};

class FrmRepPC : public ListadoProduccion {
    Q_OBJECT
public:
    FrmRepPC();
    QCheckBox* chkCom = nullptr;
};

class FrmProdvsRec : public MarcoReporte {
    Q_OBJECT
public:
    FrmProdvsRec();
    QComboBox* cmbClas = nullptr;
    QLineEdit* txtcodcom = nullptr;
    QLineEdit* txtdescComp = nullptr;
    QLineEdit* txtcodprod = nullptr;
    QLineEdit* txtdescprod = nullptr;
    QLineEdit* txtDolar = nullptr;
    QStringList datos_produccion;
    void buscar_produccion();
    void buscar_formula_comparativo();
};

class FrmRCPD : public MarcoReporte {
    Q_OBJECT
public:
    FrmRCPD();
    QLineEdit* txtCantidad = nullptr;
};

class FrmRepPT : public MarcoReporte {
    Q_OBJECT
public:
    FrmRepPT();
    QComboBox* cmbStatus = nullptr;
    // Double-click on a follow-on line: the production order form on that order.
    void abrir_fila(int fila);
};

class FrmArtDesp : public MarcoReporte {
    Q_OBJECT
public:
    FrmArtDesp();
    QComboBox* cmbtipodoc = nullptr;
    QLineEdit* txtNomcli = nullptr;  // the client's name, filled by the lookups

    // The client box: Enter (a code that names one client needs no search), F4 (the search
    // dialog) and F5 (the client master); leaving the box shows the client the code names.
    void buscar_cliente(bool exacto_primero);
    void describir_cliente();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void tomar_cliente(const QString& codigo, const QString& tipo);
};

}  // namespace morvel
