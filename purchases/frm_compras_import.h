// "Compras de Importación" (browser): the import purchases of a period with their stock state.
// A double click opens a document (or a new one) in the import purchase form; the listed
// documents are posted to stock in one run, unbalanced postings repaired, the period's summary
// printed, the monthly ISLR withholding file made and the ISLR withheld reported.
#pragma once

#include "purchases/compras_diarias.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmComprasImport : public QWidget {
    Q_OBJECT
public:
    explicit FrmComprasImport(QWidget* parent = nullptr);
    ~FrmComprasImport() override;

    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QComboBox* cmbtipodoc;
    QTableWidget* fpLista;
    QComboBox* cmbAlmacen;
    QDateEdit* DTPFechaAlm;  // its minimum date shows empty: each document's own date
    QPushButton* cmdProcesar;
    QPushButton* cmdRecalcular;
    QComboBox* cmbAnio;
    QComboBox* cmbMes;
    QLineEdit* txtRuta;
    QPushButton* cmddir;
    QPushButton* cmdXmlRet;
    QPushButton* cmdVerISLR;
    VistaHoja* fpReporte;
    QLabel* pLogo;  // the company logo
    Hoja& reporte() { return *reporte_; }
    const std::vector<FilaCompraDiaria>& filas() const { return filas_; }
    FiltrosComprasDiarias filtros() const;

public slots:
    void VerReporte();
    void imprimir(bool vista);
    void procesar();
    void recalcular();
    void abrir_fila(int fila);
    // Sorts the listed documents by a column (0-based), ascending.
    void ordenar(int columna);
    void elegir_carpeta();
    void generar_xml();
    void ver_islr();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void reiniciar_lista();
    void mostrar_filas();
    void cargar_anios_islr();
    std::vector<FilaCompraDiaria> filas_;
    std::unique_ptr<Hoja> reporte_;
    bool abierto_ = false;
};

}  // namespace morvel
