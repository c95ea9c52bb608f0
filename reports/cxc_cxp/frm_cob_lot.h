// "Cobro de Quelvora en Lotes": the pending sales documents of a series, collector or seller,
// ticked and collected in one income through the advance form, and their printout
// (FrmRCobLote).
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/cobro_lote.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmCobLot : public QWidget {
    Q_OBJECT
public:
    explicit FrmCobLot(QWidget* padre = nullptr);
    // The ticks handed over go with the form: a movement form opened later elsewhere collects
    // none of them.
    ~FrmCobLot() override;

    QComboBox* cmbtipodoc = nullptr;
    QComboBox* cmbCobrador = nullptr;
    QComboBox* cmbVendedor = nullptr;
    QTreeWidget* ListDoc = nullptr;
    QCheckBox* chkTodos = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdEF = nullptr;
    QPushButton* CmdDP = nullptr;
    QPushButton* cmdOt = nullptr;
    QPushButton* cmdImp = nullptr;
    QPushButton* cmdVer = nullptr;
    QLabel* pLogo = nullptr;  // the company logo

public slots:
    // Also the main window's "Ver (F5)".
    void VerReporte();

public:
    void cargar_documentos_cobro();
    void totalizar_seleccion();
    // The three ways of collecting: 0 "Efectivo", 1 "Depósito", 2 "Otros".
    void cobrar(int forma);
    void imprimir_relacion_cobro();
    void abrir_documento(QTreeWidgetItem* item);

private:
    std::vector<DocumentoCobroLote> documentos_;
};

class FrmRCobLote : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRCobLote(QWidget* padre = nullptr);
};

}  // namespace morvel
