// "Generar TXT": the certificates of a period as records of the tape file and rows of a sheet
// (exported with "Excel"), marked by the user, given the tape number and written to the file.
#pragma once

#include "lines/certificados/archivo_cinta.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmCertTxt : public QDialog {
    Q_OBJECT
public:
    explicit FrmCertTxt(QWidget* padre = nullptr);
    ~FrmCertTxt() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QLineEdit* txtNroDoc;
    QLineEdit* txtCinta;
    QLineEdit* txtRuta;
    QPushButton* cmddir;  // "...": the folder dialog
    QCheckBox* chkTodos;
    QPushButton* cmdVer;
    QCheckBox* chkSel;
    QPushButton* cmdConfirmar;
    QPushButton* cmdGenerar;
    QPushButton* cmdImprimir;  // "Excel"
    QTreeWidget* lwTxt;
    VistaHoja* fpReporte;

    Hoja& reporte() { return *reporte_; }

    bool ver();
    void marcar_todos();
    // Writes the file of the marked certificates and offers to open it; false when there is
    // nothing to write or the file failed (its warning shown).
    bool generar();
    void confirmar();

private:
    // The marked items that hold a certificate, in list order: their ids, or their texts.
    QStringList marcados(int columna = 1) const;
    std::unique_ptr<Hoja> reporte_;
    EmpresaCertificado empresa_;  // the issuing company, read at load
};

}  // namespace morvel
