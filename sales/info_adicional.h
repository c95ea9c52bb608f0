// The commercial terms of the sale shown in the sales form (payment condition, delivery time,
// validity, addressee, shipping address, consignment mark and external seller) and the dialog
// "Información Adicional" that edits them and the dispatch date of a stored document.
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

// The shared values of the open sale: the sales form's loader fills them from the stored
// header, its new document empties them and its header save writes them back.
struct VentaActual {
    QString info_adicional1;  // condicion
    QString info_adicional2;  // entrega
    QString info_adicional3;  // vigencia
    QString info_adicional4;  // dirigido
    QString info_adicional5;  // direnvio
    bool info_adicional_marca = false;  // consignacion
    int nota_credito_documento = 0;     // codven: the external seller (vendext.ven_id)
    QString cliente_tipo_codigo;        // client type, ";" and code, set before the dialog opens
};
VentaActual& venta_actual();

// The stored dispatch date of a sales document: nullopt-like invalid date when Null; `existe`
// false when there is no such document. Errors reach the caller.
QDate leer_fecha_despacho(const QString& tipo_doc, const QString& numero, bool* existe);
// Stores the dispatch date (a null date writes nothing). Errors reach the caller.
void guardar_fecha_despacho(const QString& tipo_doc, const QString& numero, const QDate& fecha);

class FrmInfAdic : public QDialog {
    Q_OBJECT
public:
    explicit FrmInfAdic(QWidget* parent = nullptr);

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
};

}  // namespace morvel
