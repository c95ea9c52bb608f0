// "Compras Diarias": the purchase documents of a period with their stock state. From the list
// the staff open a document (or a new one) in "Compras", build a new document from ticked
// ones, register the listed documents into stock in one run and repair unbalanced ones.
#pragma once

#include "purchases/compras_diarias.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmComprasDiarias : public QWidget {
    Q_OBJECT
public:
    explicit FrmComprasDiarias(QWidget* parent = nullptr);
    ~FrmComprasDiarias() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdMA;
    QPushButton* cmdDA;
    QPushButton* cmdMS;
    QComboBox* cmbStatus;
    QComboBox* cmbtipodoc;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QPushButton* cmdFacturar;
    QComboBox* cmbAlmacen;
    QDateEdit* DTPFechaAlm;  // its minimum date shows empty: each document's own date
    QPushButton* cmdProcesar;
    QPushButton* cmdRecalcular;
    QTableWidget* fpLista;
    QLabel* pLogo;
    VistaHoja* fpReporte;  // the summary sheet, hidden: printed with F6, exported with F7
    Hoja& reporte() { return *reporte_; }

    const std::vector<FilaCompraDiaria>& filas() const { return filas_; }
    FiltrosComprasDiarias filtros() const;
    // The ticked rows (list order).
    std::vector<FilaCompraDiaria> marcadas() const;

public slots:
    void VerReporte();
    // Rebuilds the summary sheet under the filters; with `vista` it then shows the print preview.
    void imprimir(bool vista);
    void procesar();
    void recalcular();
    void facturar();
    // Opens the document of a list row (row 0 is "(Nuevo)") in "Compras".
    void abrir_fila(int fila);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void limpiar_lista();
    std::vector<FilaCompraDiaria> filas_;
    std::unique_ptr<Hoja> reporte_;
    bool abierto_ = false;
};

}  // namespace morvel
