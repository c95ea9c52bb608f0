// The lists of receiving notes and purchase orders: "Nota de Recepción" (FrmDetNR: the documents
// of non-fiscal series that move stock, opened in the receiving-note form, registered into stock
// and repaired from the list), and the two lists of the purchases menu, "Nota de Recepción"
// (FrmNotasRecepcion) and "Ordenes de Compras" (FrmOrdenesCompras), whose rows open in
// "Compras". Ticked documents of one supplier become one purchase invoice ("Facturar").
// "Generar NC" (FrmGenNR) lists a supplier's documents that move no stock whose associated
// document has no stock movement.
#pragma once

#include "purchases/compras_diarias.h"

#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class Hoja;
class OrdenEncabezado;
class VistaHoja;

class FrmListaNotas : public QWidget {
    Q_OBJECT
public:
    enum class Modo { GenerarNota, NotasRecepcion, OrdenesCompras };
    explicit FrmListaNotas(Modo modo, QWidget* parent = nullptr);
    ~FrmListaNotas() override;

    QGroupBox* Frame1;  // "Seleccione": the filters
    QGroupBox* Frame3;  // "Almacén": the stock posting (null in the orders list)
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdMA;
    QPushButton* cmdDA;
    QPushButton* cmdMS;
    QComboBox* Cmbstatus;
    QComboBox* cmbtipodoc;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QPushButton* cmdFacturar;
    QComboBox* cmbAlmacen;       // null in the orders list
    QDateEdit* DTPFechaAlm;      // null in the orders list; its minimum date shows empty
    QPushButton* cmdProcesar;    // null in the orders list
    QPushButton* cmdRecalcular;  // null in the orders list
    QLabel* Label2;              // "Generar documento desde una factura" (FrmDetNR only)
    QLabel* pLogo;
    QTableWidget* fpLista;
    VistaHoja* fpReporte;
    Hoja& reporte() { return *reporte_; }

    const std::vector<FilaCompraDiaria>& filas() const { return filas_; }
    FiltrosComprasDiarias filtros() const;
    std::vector<FilaCompraDiaria> marcadas() const;

public slots:
    void VerReporte();
    void imprimir(bool vista);
    void procesar();
    void recalcular();
    void facturar();
    void abrir_fila(int fila);

protected:
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void limpiar_lista();
    QStringList textos_fila(const FilaCompraDiaria& f) const;
    void escribir_filas();
    Modo modo_;
    std::vector<FilaCompraDiaria> filas_;
    std::unique_ptr<Hoja> reporte_;
    bool abierto_ = false;
    // A click on a heading: the documents by that column, ascending, then descending on a
    // second click of the same heading.
    void ordenar_por_columna(int columna, bool descendente);
    OrdenEncabezado* orden_ = nullptr;
};

// A view: "Generar" has no action and the form writes nothing.
class FrmGenNR : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenNR(QWidget* parent = nullptr);
    QGroupBox* Frame1;  // "Seleccione": the supplier box
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QPushButton* cmdVer;
    QPushButton* cmdGenerar;
    QPushButton* cmdSalir;
    QTreeWidget* ListaFactura;
public slots:
    void listar_documentos_proveedor();
};

}  // namespace morvel
