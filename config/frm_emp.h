// The company form "Organización": shows the single row of `empresa` in nine tabs, saves it
// ("Actualizar") and reloads the company settings.
#pragma once

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace morvel {

class FrmEmp : public QDialog {
    Q_OBJECT
public:
    explicit FrmEmp(QWidget* padre = nullptr);

    QTabWidget* SSEmp;
    QPushButton* cmdActualiizar;
    QPushButton* cmdLogo;
    QPushButton* cmddir;
    QLabel* pLogo;
    QLabel* Label16;
    QLineEdit* txtRif;
    QLineEdit* txtRazon;
    QLineEdit* txtDecimal;
    QLineEdit* txtmfiscal;
    QLineEdit* txtdcto;
    QLineEdit* txtpigtf;
    QLineEdit* txtRuta;
    QLineEdit* txtccVenta;
    QLineEdit* txtccCompra;
    QLineEdit* txtMo;
    QLineEdit* TxtCf;
    QComboBox* cmbMoneda;
    QComboBox* cmbImpresora;
    QComboBox* cmbAlmacen;
    QComboBox* cmbAlmMtto;
    QComboBox* cmbAlmOt;
    QComboBox* cmbCaja;
    QComboBox* cmbAnt;
    QComboBox* cmbCajaOT;
    QDateEdit* DtpFechaIGTF;
    QCheckBox* chkCProd;
    QCheckBox* ChkFifo;

    // Every text box, description label and check box by its name.
    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }
    QLabel* etiqueta(const QString& nombre) const { return etiquetas_.value(nombre); }
    QCheckBox* casilla(const QString& nombre) const { return casillas_.value(nombre); }

    void cargar();
    void cargar_cajas();
    int actualizarCombo(int id) const;
    // "Actualizar". Returns true when the record was written.
    bool guardar();
    void elegir_logo();
    void elegir_carpeta_fiscal();
    // The caption links: index 5 "C.C CxP:", 6 "C.C CxC", 14 "C.C Mano de Obra", 15 "C.C Carga Fabril".
    void Label1_Click(int indice);
    void Label16_Click();
    // Enter or F4 in a code box: the catalogue search; F5 in an article box: the article form.
    void buscar_codigo(QLineEdit* campo);
    void describir(QLineEdit* campo);

    QString ruta_logo;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fijar_fecha_igtf(const QVariant& fecha);
    QHash<QString, QLineEdit*> cajas_;
    QHash<QString, QLabel*> etiquetas_;
    QHash<QString, QCheckBox*> casillas_;
};

}  // namespace morvel
