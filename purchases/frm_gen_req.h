// "Generar Requisición": the supplier requisition of one supplier for one requisition. The
// stored one is shown, or the articles a view proposes; the ticked lines are saved, and the
// supplier requisition is annulled, printed, sent as a digital requisition or handed to
// "Compras" as a purchase order.
#pragma once

#include "purchases/requisicion_proveedor.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolBar;

namespace morvel {

class VistaHoja;

class FrmGenReq : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenReq(QWidget* parent = nullptr);
    ~FrmGenReq() override;

    // Grid columns (from 0): code, description, unit name, quantity, hidden line id, "Sel".
    enum Columna { Codigo = 0, Descripcion, Unidad, Cantidad, Renglon, Sel };

    QLineEdit* txtId;
    QDateEdit* DTPFecha;
    QLabel* lblStatus;
    QLineEdit* txtcodprov;
    QLineEdit* txtNomcli;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtDir;
    QLineEdit* txtTels;
    QLineEdit* txtcomentarios;
    QComboBox* cmbVer;
    QCheckBox* chkTodos;
    QTableWidget* fpGrid;
    VistaHoja* fpReporte;
    QToolBar* Toolbar1;
    Hoja& reporte() { return *reporte_; }

    double cantidad_requisicion(const QString& articulo, int requisicion);
    bool validar_articulo(const QString& articulo) const;
    // Writes one grid row (adding rows as needed); `fila` from 0.
    void escribir_fila(int fila, const LineaReqProveedor& l);
    std::vector<LineaReqProveedor> lineas() const;

public slots:
    void cargar_requisicion_proveedor();
    void guardar_requisicion_proveedor();
    void anular_requisicion_proveedor();
    bool preparar_hoja_requisicion();
    void imprimir_requisicion_proveedor();
    void enviar_requisicion_digital();
    void generar_orden_compra();
    void borrar_fila(int fila);
    void buscar_datos_articulo(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void datos_proveedor();
    // The article into the row: its description (characteristic when there is one), unit name,
    // the row's quantity again; the row keeps its line id and its tick.
    void poner_articulo(int fila, const QString& codigo);
    // The article the search left in busqueda_codigo, if any, into the row.
    void tomar_articulo_buscado(int fila);
    std::unique_ptr<Hoja> reporte_;
    ProveedorRequisicion proveedor_;
    int ultima_fila_ = 0;
};

}  // namespace morvel
