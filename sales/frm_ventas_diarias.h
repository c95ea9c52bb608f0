// "Ventas Diarias": the list of the fiscal sales documents of a period under filters, from which
// the staff open a document (or a new one), invoice ticked documents, register documents into
// stock in batch, recalculate unbalanced stock movements, print the summary and look up prices.
#pragma once

#include "sales/ventas_diarias.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class OrdenEncabezado;
class VistaHoja;

class FrmVentasDiarias : public QWidget {
    Q_OBJECT
public:
    explicit FrmVentasDiarias(QWidget* parent = nullptr);
    ~FrmVentasDiarias() override;

    QComboBox* cmbSucursal;
    QComboBox* cmbtipodoc;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdDA;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QComboBox* cmbVendedor;
    QComboBox* cmbStatus;
    QComboBox* cmbUsuario;
    QComboBox* cmbMov;
    QPushButton* cmdFacturar;
    QPushButton* cmdConsulta;
    QGroupBox* fraAlmacen;
    QComboBox* cmbAlmacen;
    QDateEdit* DTPFechaAlm;
    QPushButton* cmdProcesar;
    QPushButton* cmdRecalcular;
    VistaHoja* fpLista;
    VistaHoja* fpReporte;

    Hoja& lista() { return *lista_; }
    Hoja& reporte() { return *reporte_; }
    // The documents shown, in list order (list row 2 onwards).
    const std::vector<FilaVentaDiaria>& filas() const { return filas_; }
    // The filters as the controls hold them.
    FiltrosVentasDiarias filtros() const;

public slots:
    void VerReporte();
    void imprimir(bool visible);
    void procesar_movimientos(const QString& tipo_doc, const QString& numero, const QString& cliente,
                              const QVariant& fecha = {});
    void abrir_documento(int fila);  // a list row (1 is "(Nuevo)")
    void facturar();
    void procesar();
    void recalcular();
    void consultar_precios();

protected:
    // With `notas_entrega` the window is the delivery-note browser "Nota de Entregas".
    FrmVentasDiarias(QWidget* parent, bool notas_entrega);
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void cargar();
    void limpiar_lista_ventas();
    void agregar_fila_venta(int fila, const FilaVentaDiaria& f);
    void tomar_cliente(const QString& codigo);
    void nombre_cliente();
    void abrir_formulario_venta();
    void colocar_encabezado();
    void ordenar_lista(int columna, bool descendente);  // the notes by a heading's column

    std::unique_ptr<Hoja> lista_;
    std::unique_ptr<Hoja> reporte_;
    std::vector<FilaVentaDiaria> filas_;
    bool notas_ = false;
    OrdenEncabezado* orden_ = nullptr;  // a heading click sorts the notes, a second one reverses
    QString texto_encabezado_;  // the company header's whole text, before any cut
};

// "Nota de Entregas": the same browser over the delivery notes; "Facturar" invoices notes of
// one client not yet invoiced, "Procesar" dates a note by its due date, "Re-Calcular" leaves
// annulled notes alone.
class FrmNotasEntrega : public FrmVentasDiarias {
    Q_OBJECT
public:
    explicit FrmNotasEntrega(QWidget* parent = nullptr) : FrmVentasDiarias(parent, true) {}
};

}  // namespace morvel
