// The sales document form "Ventas" (FrmVentas): every sales document type, its header, its
// lines grid, totals, withholdings and IGTF, the save, the stock posting and the loading of a
// stored document. The rules live in sales/ (documento_venta, entrada_venta, guardar_venta,
// cargar_venta, inventario_venta); the form reads its controls into them and shows the results.
#pragma once

#include "sales/controles_documento_venta.h"
#include "sales/documento_venta.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolBar;
class QToolButton;
class QMenu;

namespace morvel {

class ModeloRenglonesVenta;
class FrmVentas;
struct ContextoLinea;

// The actions of the form that other parts of the program provide (annulment, printing,
// payment, warehouse order, the "Avanzado." menu entries by key). An action not installed
// tells the user that the option is not available.
struct AccionesVentas {
    std::function<void(FrmVentas&)> anular;
    std::function<void(FrmVentas&)> imprimir;
    std::function<void(FrmVentas&)> pedido;
    std::function<void(FrmVentas&)> informacion_adicional;
    std::map<QString, std::function<void(FrmVentas&)>> avanzado;  // "mn_nen", "mn_enf", ...
    // Run once the form is built (the document actions connect their clickable captions).
    std::function<void(FrmVentas&)> al_construir;
};
AccionesVentas& acciones_ventas();

// The additional information of the sale (condition, delivery, validity, addressee, delivery
// address; consignment mark; external seller).
struct InfoAdicionalVenta {
    QString condicion, entrega, vigencia, dirigido, direnvio;
    bool consignacion = false;
    int codven = 0;
};

// The totals boxes (txtSubtotalI ... CmdIgtf) come from controles_venta::CajasTotalesVenta.
class FrmVentas : public QDialog, public controles_venta::CajasTotalesVenta {
    Q_OBJECT
public:
    explicit FrmVentas(QWidget* padre = nullptr);
    ~FrmVentas() override;

    // ---- controls
    QToolBar* Toolbar1;
    QToolButton* btnAvanzado;
    QMenu* mnuAvanzado;
    QGroupBox* Frame1;  // "Encabezado"
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QPushButton* cmdAnt;
    QPushButton* cmdSig;
    QLineEdit* txtnrocontrol;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QCheckBox* chkVence;  // the due date's tick box: unticked, no due date
    QLabel* lblStatus;
    QLineEdit* txtTipo;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QLineEdit* txtDir;
    QComboBox* txtComentarios;
    QLineEdit* txtOC;
    QComboBox* cmbInicial;
    QLineEdit* txtCtto;
    QComboBox* cmbtipodoca;
    QLineEdit* txtNroFactA;
    QComboBox* cmbVendedor;
    QComboBox* cmbInstalador;
    QComboBox* cmbChofer;
    QComboBox* CmbObras;
    QLineEdit* txtPrecinto;
    QComboBox* cmbModalidad;
    QLineEdit* txtPac;
    QLineEdit* txtdesPac;
    QLineEdit* txtMedId;
    QLineEdit* txtMedDes;
    QLineEdit* txtInformacion;
    QCheckBox* chkPago;
    QLineEdit* txtFactor;
    QLabel* Label13;
    QPushButton* cmdVer;
    QLabel* lblvendedor;
    QLabel* lblInstalador;
    QLabel* lblObras0;
    QLabel* lblObras1;
    QLabel* lblMod;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label18;
    QLabel* Label1_6;
    QGroupBox* Frame2;  // "Detalles"
    QTableView* GridVentas;
    QGroupBox* fRetencion;  // "Retenciones"
    QComboBox* cmbIVA;
    QComboBox* cmbIVAID;
    QLineEdit* txtporcIVA;
    QLineEdit* txtTotalIVA;
    QDateEdit* DTPFechaIVA;
    QLineEdit* txtNroCompI;
    QPushButton* cmdIVA;
    QPushButton* cmdFDec;
    QLabel* lblActIVA;
    QComboBox* cmbISLR;
    QComboBox* cmbISLRID;
    QLineEdit* txtporcISLR;
    QLineEdit* txtTotalISLR;
    QLineEdit* txtIslrD1;
    QDateEdit* DTPFechaISLR;
    QLineEdit* txtNroComp;
    QPushButton* cmdISLR;
    QLabel* lblActISLR;
    QComboBox* cmbISLR2;
    QComboBox* cmbISLRID2;
    QLineEdit* txtporcISLR2;
    QLineEdit* txtTotalISLR2;
    QLineEdit* txtIslrD2;
    QDateEdit* DTPFechaISLR2;
    QLineEdit* txtNroComp2;
    QPushButton* cmdISLR2;
    QLabel* lblActIslr2;
    QPushButton* cmdAE;
    QPushButton* cmdAlmacen;
    QPushButton* cmdArt;
    QPushButton* cmdLogistica;
    QLineEdit* txtDolar;
    QLabel* lbldolar;
    QLabel* lblComp;
    QStatusBar* Barra;

    // The toolbar action by key ("Incluir", "Guardar", "Buscar", "Eliminar", "Cancelar", "Imprimir",
    // "Cxc", "Inventariar", "Cerrar Doc.", "Salir").
    QAction* boton(const QString& clave) const;
    ModeloRenglonesVenta* modelo() const { return modelo_; }

    // ---- public procedures
    void preparar_documento_nuevo();
    void restablecer_formulario_ventas();
    void habilitar_edicion_documento(bool habilitar);
    void buscar_documento_venta();
    void cargar_documento_venta(const QString& tipo, const QString& numero);
    void recalcular_totales_venta();
    void inicializar_grid();
    void cargarTipoDocumento(const QString& familia);
    void cargar_prefactura();
    void cargar_inventario();
    // "CxC (F7)": offers a payment for the document shown, or opens the client's receivables
    // when nothing is owed.
    void registrar_pago();
    void modificacionEspecial();
    // The save: the toolbar's button and F2 both run this (decree modality, cost rule, empty lines,
    // the question, the checks and the transaction).
    void guardar_desde_toolbar();
    // The save itself (checks and transaction); `modificacion_especial` as the special re-save.
    bool guardar_documento_venta(bool modificacion_especial);
    // Line entry.
    void buscar_articulo_renglon(int fila, const QString& texto);
    // Enter in the code cell of a row: its code looked up (an empty cell keeps the cursor there),
    // then the cursor on the row's description.
    void enter_en_codigo(int fila);
    void GridVentas_Coltotal(int columna, int fila);
    // Makes the cell current (after the editor closes when a cell is being edited).
    void ir_a_celda(int fila, int columna);
    bool agregar_renglon();
    // Delete on a row: asks, checks, takes the row out; a stored line is deleted by the next save.
    void eliminar_renglon(int fila);
    void quitar_lineas_vacias();
    // The related articles of a kit in place of the kit: the first in the kit's row (`fila`; the
    // last row when none is given), the others in rows added after the last.
    bool productos_adicionales(const QString& codigo, int fila = -1);
    // Client lookup of the header (type letter and code).
    void buscar_cliente();
    // The client code a key in a client box picks: on Enter the one client the text names (`unico`
    // set) or else the catalogue search `catalogo`; on F4 that search; on another key the clients'
    // form, both leaving the client's type in busqueda_valor2. Empty: nothing picked.
    QString elegir_cliente(int tecla, int catalogo, const QString& texto, bool& unico);
    // Keys of the client code box: Enter finds the one client the text names or opens the client
    // search; F4 opens the search; F5 the client master to add one.
    void tecla_cliente(int tecla);
    // Clinics: the patient box (a client: Enter, F4, F5 as the client box; leaving it shows the
    // patient and the treating doctor) and the doctor box (Enter opens the doctor search).
    void tecla_paciente(int tecla);
    void buscar_paciente();
    // The choice of cmbInicial: with the price levels of the cash desks ("Precio 1" to "Precio 4")
    // every line is priced again at the level chosen and the totals follow; otherwise nothing.
    void aplicar_nivel_precio();
    void tecla_medico();
    // F1 on a line: the line details (lot, expiry, reminder, requisition, provider, commission,
    // cost to deduct, dollar reference); a line not stored yet is priced again.
    void detalle_avanzado_renglon(int fila);
    // A click on a row header: the line's presentation and number of boxes.
    void presentacion_renglon(int fila);
    // The buttons beside the grid: the direct payment of a stored document and the group invoice.
    void pago_directo();
    void ver_factura_corporativa();
    // Document discount typed (a stored document's box leaves its totals alone); the caption
    // "Descuento %:" applies it to any document shown (`tambien_guardado`).
    void aplicar_porcentaje_descuento(bool tambien_guardado = false);
    // The decree rate of every line (save button) and its totals.
    void aplicar_modalidad_decreto(double base);
    // Lines priced below their last cost (empty when none); warns.
    QString validar_costo();

    // The document as the controls hold it.
    DocumentoVenta documento() const;
    QString familia() const { return documento_mov_; }
    bool es_nuevo() const;
    InfoAdicionalVenta info_adicional;
    // Stored lines taken out of the grid since the document was loaded.
    const std::vector<int>& renglones_eliminados() const { return renglones_eliminados_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    void limpiar();
    void construir_encabezado(QWidget* padre);
    void construir_retenciones(QWidget* padre);
    void construir_totales(QWidget* padre);
    void construir_toolbar();
    void abrir();
    void cargar_personal_venta();
    void cargar_choferes(int chofer);
    void tipo_elegido();
    void numero_escrito();
    void llenar_cliente(const QVariantMap& c);
    void cambiar_retencion(int tipo);
    void cargar_listas_grilla();
    void precargar_productos_venta();
    void documento_anterior_siguiente(int paso);
    void accion(const std::function<void(FrmVentas&)>& f, const QString& titulo);
    void despues_de_guardar(const DocumentoVenta& doc, bool especial);
    // The payment form on the document shown, with the client, the balance and the amount filled in.
    bool abrir_pagos(double saldo);
    ContextoLinea contexto_linea();
    void llenar_encabezado(const EncabezadoVenta& e);
    double numero_caja(const QLineEdit* caja) const;
    void poner_monto(QLineEdit* caja, double v);

    ModeloRenglonesVenta* modelo_ = nullptr;
    std::unique_ptr<TasasIva> tasas_;
    QString documento_mov_;
    bool vendedor_bloqueado_ = false;
    bool vendedor_obligatorio_ = false;
    bool abono_especial_ = false;
    bool modo_cajas_ = false;
    bool precios_bloqueados_ = false;
    bool numeracion_automatica_ = false;
    int maximo_lineas_ = 0;
    QString serie_guardada_;
    double descuento_cliente_ = 0;
    double porcentaje_iva_general_ = 0;
    QVariant fecha_declaracion_;
    std::vector<int> renglones_eliminados_;
    std::vector<std::pair<QString, QString>> documentos_cerrados_;
    bool abierto_ = false;
    bool en_paso_ = false;
    // While a pre-invoice starts its document: its own lines stand in place of the preloaded products.
    bool en_prefactura_ = false;
    // The grid's own moves of its current cell under way (no cell is left by the user then).
    int moviendo_celda_ = 0;
    // The step of a cell left by the user under way (a move it asks for waits until it ends).
    int saliendo_de_celda_ = 0;
    // The cell (row, column) whose step the typing of a value ran last: leaving it does not run it again.
    std::pair<int, int> paso_de_celda_{-1, -1};
};

}  // namespace morvel
