// "Libro de Ventas (Quelvora Terceros)": the sales book with the company's own sales and the
// sales on behalf of third parties in separate column groups, and its summary.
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

class FrmLibroTros : public QWidget {
    Q_OBJECT
public:
    explicit FrmLibroTros(QWidget* padre = nullptr);
    ~FrmLibroTros() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbtipodoc;
    QCheckBox* chkCompras;
    QCheckBox* ChkPro;
    VistaHoja* fpReporte;

    Hoja& hoja() { return *hoja_; }
    // IVA withheld in the period on the company's own sales and on sales for third parties,
    // as the last build added them up.
    double total_retenido_propio = 0;
    double total_retenido_terceros = 0;

    // Opens the sales document of a row when the double click is in column 5.
    void abrir_documento(int columna, int fila);

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
