// "Libro de Compras Importación": the purchase book that keeps national taxed, national
// non-subject and import purchases apart, on the report grid.
#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmLibroComprasImp : public QWidget {
    Q_OBJECT
public:
    explicit FrmLibroComprasImp(QWidget* padre = nullptr);
    ~FrmLibroComprasImp() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbtipodoc;
    QCheckBox* chkRetIva;
    QCheckBox* ChkVV;
    QCheckBox* ChkLinea;
    QCheckBox* chkCND;
    QCheckBox* chkVentas;
    QCheckBox* ChkPro;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    // Opens the purchase document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
