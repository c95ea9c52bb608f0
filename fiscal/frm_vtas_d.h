// "Ventas" (FrmVtasD): the sales form of fiscal-printer and distributor installations. A thin
// window over fiscal/venta_fiscal.h: it reads its controls into a VentaFiscal, calls the rules
// and shows what they give back. Opened modally by name; it reads the hand-over values
// documento_tipo / documento_numero (a stored document), reporte_origen (a pre-invoice from
// renglones_documento) and reporte_modo (the quotes).
#pragma once

#include "fiscal/venta_fiscal.h"
#include "sales/controles_documento_venta.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolBar;

namespace morvel {

class ModeloRenglonesVentaFiscal;

// The totals boxes (txtSubtotalI ... CmdIgtf) come from controles_venta::CajasTotalesVenta.
class FrmVtasD : public QDialog, public controles_venta::CajasTotalesVenta {
    Q_OBJECT
public:
    explicit FrmVtasD(QWidget* padre = nullptr);
    ~FrmVtasD() override;

    // ---- controls
    QToolBar* Toolbar1;
    QMenu* mnuAvanzado;
    QGroupBox* Frame1;  // "Encabezado"
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QLabel* lblFiscal;
    QLabel* lblStatus;
    QDateEdit* DTPFecha;
    QLineEdit* txtDias;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QLineEdit* txtDir;
    QLineEdit* txtComentarios;
    QComboBox* cmbAlmacen;
    QComboBox* cmbVendedor;
    QComboBox* cmbInstalador;
    QComboBox* cmbModalidad;
    QLabel* lblMod;
    QLabel* Label5;  // "Almacén:"
    QLabel* Label8;  // "Vendedor:"
    QLabel* Label1_4;  // "Rif:": another client for the document shown
    QGroupBox* Frame2;  // "Detalles"
    QTableView* GridVentas;
    QGroupBox* Frame3;  // "Retenciones"
    QComboBox* cmbIVA;
    QComboBox* cmbISLR;
    QComboBox* cmbISLR2;
    QLineEdit* txtporcIVA;
    QLineEdit* txtporcISLR;
    QLineEdit* txtporcISLR2;
    QLineEdit* txtTotalIVA;
    QLineEdit* txtTotalISLR;
    QLineEdit* txtTotalISLR2;
    QDateEdit* DTPFechaIVA;
    QDateEdit* DTPFechaISLR;
    QDateEdit* DTPFechaISLR2;
    QLineEdit* txtNroCompI;
    QLineEdit* txtNroComp;
    QLineEdit* txtNroComp2;
    QLabel* lblActISLR;   // "Actualiza": rewrite the stored withholding
    QLabel* lblActIslr2;
    QLabel* lblActIVA;
    QPushButton* cmdISLR;
    QPushButton* cmdISLR2;
    QPushButton* cmdIVa;
    QPushButton* cmdFDec;  // the IVA declaration date
    QLabel* lblTdolar;
    QLabel* lblRutaFiscal;
    QPushButton* cmdArt;
    QPushButton* cmdReimprimir;
    QStatusBar* Barra;

    QAction* boton(const QString& clave) const;
    ModeloRenglonesVentaFiscal* modelo() const { return modelo_; }

    // ---- operations (toolbar, keys and the other forms)
    void iniciar_documento_nuevo();
    void guardar_documento_fiscal();
    void buscar_documento_guardado();
    void anular_documento();
    void imprimir_documento_guardado();
    void reimprimir_documento_fiscal();
    void registrar_pago();
    void cancelar_proceso(int confirmar);
    void cargar_inventario(int confirmacion);
    void Cerrar_Documento();
    void Generar_NC();
    void Generar_ND();
    void cargar_prefactura();
    void cargar_documento_guardado(const QString& tipo, const QString& numero);
    void cargar_cliente_documento();
    void calcular_totales_documento();
    // 50 empty lines with the locks of the company options.
    void preparar_grilla_ventas();
    // The totals, then the document discount % checked against the client's maximum (a warning and
    // the maximum above it) and the discount amount that follows it.
    void validar_descuento_cliente();
    // Leaving the discount amount: the % that gives it ("0,00" in both boxes when it cannot be had).
    void salir_monto_descuento();
    // F1 on a line: lot, expiry, alert, requisition, commission and reference price in FrmArtDeta.
    void detalle_renglon(int fila);
    // Enter in the code cell of `fila`: the article found (or chosen in the search) fills the line.
    // False when it stops there: an empty code, nothing chosen, or a stored line's own article
    // entered again (a stored line is not filled again).
    bool entrar_codigo(int fila);
    // The code cell of `fila` left: a line without a quantity in the stock unit takes the quantity.
    void salir_codigo(int fila);
    // The unit cell of `fila` left: the selling unit of its description and the quantity in the
    // article's unit.
    void salir_unidad(int fila);
    // The quantity cell of `fila` left: stock cap, range price, stock unit.
    void salir_cantidad(int fila);
    // The cell (fila, columna) left by the cursor, whether or not it was edited: the step of its
    // column, then the totals and the document discount's check.
    void salir_celda(int fila, int columna);
    // Enter in the line grid at (fila, columna): a code looks its article up and (`confirmado`: the
    // cell's editor has already settled its value), without price changes, the quantity is settled and the
    // cursor goes to the next line's code; with them, on to the next cell.
    void enter_en_grilla(int fila, int columna, bool confirmado);
    // Delete of the current line: refusals, question, key; the stored line goes with the next save.
    void eliminar_renglon(int fila);
    bool salir_formulario();

    // The document as the controls show it.
    VentaFiscal documento() const;
    bool documento_cargado() const { return documento_cargado_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void al_cargar();
    void limpiar_encabezado_venta();
    void habilitar_secciones_documento(bool habilitado);
    void habilitar_encabezado_documento(bool habilitado);
    void elegir_tipo_documento();
    // The form's function keys (F2, F3, F6, F8, F11, F12), wherever the focus is; false for any other key.
    bool tecla_funcion(int tecla);
    void mostrar_documento(const VentaFiscal& v);
    void abrir_impuestos_municipales();
    void ejecutar(const std::function<void()>& f);
    ContextoRenglonFiscal contexto_renglon() const;
    void clic_vendedor();
    void clic_almacen();
    void clic_rif();
    // The client handed back by a search or the client master (busqueda_valor2 / busqueda_codigo).
    void tomar_cliente_elegido();
    // A concept chosen: its percentage and amount (`clase` 0 ISLR, 1 second ISLR, 2 IVA).
    void calcular_retencion(int clase);
    void actualizar_retencion(int clase);

    ModeloRenglonesVentaFiscal* modelo_ = nullptr;
    bool documento_cargado_ = false;
    bool documento_impreso_ = false;
    // The form moves the grid's cursor itself: the cell it leaves runs no leaving step.
    bool moviendo_celda_ = false;
    void mover_celda(int fila, int columna);
    QString tipo_doc_origen_;
    int numero_origen_ = 0;
    double tasa_dolar_ = 0;
    int nivel_precio_ = 1;
    double descuento_maximo_cliente_ = 0;
    bool modificar_precio_ = false, modificar_descuento_ = false, precio_por_factor_ = false;
    bool permiso_eliminar_ = false;
    int almacen_inicial_ = 0;
    bool familia_presupuesto_ = false;
    bool cerrando_ = false;
    QVariant fecha_declaracion_;
    std::vector<int> renglones_eliminados_;
};

}  // namespace morvel
