// The dialog "Información Adicional" of the sale shown in the sales form: its commercial terms
// (payment condition, delivery time, validity, addressee, shipping address, consignment mark and
// external seller) and the dispatch date of a stored document.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace morvel {

// The stored dispatch date of a sales document: nullopt-like invalid date when Null; `existe`
// false when there is no such document. Errors reach the caller.
QDate leer_fecha_despacho(const QString& tipo_doc, const QString& numero, bool* existe);
// Stores the dispatch date (a null date writes nothing). Errors reach the caller.
void guardar_fecha_despacho(const QString& tipo_doc, const QString& numero, const QDate& fecha);

struct InfoAdicionalVenta;

// Opened by the sales form for the document in traspaso().documento_tipo / documento_numero
// ("(Nuevo)" while unsaved): it edits the form's values of the sale, which reach the database
// with the document's next save, and stores the dispatch date of a saved document itself.
class FrmInfAdic : public QDialog {
    Q_OBJECT
public:
    // `cliente_tipo_codigo`: the document's client as its type, ";" and its code.
    FrmInfAdic(InfoAdicionalVenta& valores, const QString& cliente_tipo_codigo, QWidget* parent = nullptr);

    QComboBox* cmbCp;
    QComboBox* cmbTe;
    QComboBox* cmbVi;
    QComboBox* cmbDi;
    QComboBox* cmbEnvio;
    QCheckBox* chkConsignacion;
    QComboBox* cmbVenExt;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QPushButton* cmdDespacho;
    QGroupBox* fraDespacho;
    QDateEdit* DTPDespacho;
    QPushButton* cmdGuardar;

public slots:
    void devolver();
    void mostrar_despacho();
    void guardar_despacho();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    InfoAdicionalVenta& valores_;
};

}  // namespace morvel
