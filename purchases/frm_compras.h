// "Compras": the purchase document form. It enters a purchase document of any purchase type with
// its supplier, lines, IVA, withholdings and customs charges, saves it, loads a stored one,
// deletes (annuls) it, and hands it to the payment, stock, voucher, note and conversion actions.
#pragma once

#include "purchases/documento_compra.h"
#include "purchases/nucleo_formulario_compra.h"
#include "purchases/guardar_compra.h"

#include <QVariant>
#include <QVector>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace morvel {

class Recordset;

class EtiquetaAccion;
class ModeloRenglonesCompra;

class FrmCompras : public QWidget, public ControlesCompra {
    Q_OBJECT
public:
    explicit FrmCompras(QWidget* parent = nullptr);

    // Header
    QLineEdit* txtFactor;
    QComboBox* cmbModalidad;
    QLabel* lblMod;
    QLineEdit* txtReqId;
    QCheckBox* chkCre;
    QCheckBox* ChkPro;
    // "Obras:" first item "(Seleccione)", then the open works (id after the padding).
    QComboBox* CmbObras;
    // "Documento Digital": its "ruta" property holds the path of the document's digital copy;
    // cmdSig "..." asks for it.
    EtiquetaAccion* lblDoc;
    QPushButton* cmdSig;
    QGroupBox* fraEncabezado;
    // Freight and advance (non-fiscal types)
    QGroupBox* fOc;
    QLineEdit* txtFobs;
    QLineEdit* txtFlete;
    QLineEdit* txtAp;
    QLabel* lblPagos;
    QLabel* lblAprobado;
    // Withholdings (fiscal types)
    QGroupBox* fRetencion;
    // The withholding concept buttons ("Ret. IVA", "Ret. ISLR") and the IGTF button.
    QPushButton* cmdIVA;
    QPushButton* cmdISLR;
    QPushButton* cmdISLR2;
    QPushButton* CmdIgtf;
    // Lines and totals
    QGroupBox* fraDetalles;
    QPushButton* cmdImportar;
    QLineEdit* txtTotalIgtf;
    // Toolbar
    QToolBar* Toolbar1;
    QAction* Incluir;
    QAction* Guardar;
    QAction* Buscar;
    QAction* Eliminar;
    QAction* Cancelar;
    QAction* ISLR;
    QAction* IVA;
    QAction* Cxp;
    QAction* Imprimir;
    QAction* Inventariar;
    QAction* Avanzado;
    QAction* Salir;
    // Drop-down of "Avanzado", in its order, and of "ISLR".
    QAction* mn_ne;
    QAction* mn_doc_ofi;
    QAction* mn_ncor;
    QAction* mn_ncd;
    QAction* mn_nd;
    QAction* mn_dislr;
    QAction* mn_acrg;
    QAction* mn_islr;
    QAction* mn_fletes;
    QAction* mn_cerrar;
    QAction* mn_vm;
    QAction* mn_im;
    QAction* mn_reb;
    QAction* mn_cc;
    QAction* mn_islr1;
    QAction* mn_islr2;
    QStatusBar* StatusBar1;
    // Captions that correct a stored document: Label1 by index (0 control number, 1 issue date,
    // 2 type and number, 3 due date, 5 applied document, 6 declaration date; the others only
    // check), Label5 the supplier, Label7 / Label8 the ISLR / IVA withholding of a paid document.
    QVector<EtiquetaAccion*> Label1;
    EtiquetaAccion* Label5;
    EtiquetaAccion* Label7;
    EtiquetaAccion* Label8;
    EtiquetaAccion* lblFlete;

    ModeloRenglonesCompra& modelo() { return *modelo_; }
    bool documento_cargado() const { return documento_cargado_; }

    // The document as the controls hold it.
    DocumentoCompra documento() const;
    // Shows a stored document; false when there is none of that key.
    bool cargar_compra(const QString& tipo, const QString& numero, const QString& proveedor);
    // Fills cmbtipodoc with the purchase types of a family ("FI", "NE", "PS", "TD").
    void cargarTipoDocumento(const QString& familia);

public slots:
    void nueva_compra();
    // Asks "¿Confirma guardar el Documento?" first when `confirmar`.
    bool guardar_compra(bool confirmar = true);
    void eliminar_compra();
    void cancelar_compra();
    void registrar_pago();
    void cargar_inventario();
    void mostrar_comprobante_islr();
    void mostrar_comprobante_iva();
    void mostrar_comprobante_islr2();
    // The drop-down entry chosen (by its text), after copying the document key.
    void accion_menu(const QString& texto);
    // Prepares the bank voucher that reverses the document (FrmIngEgr).
    void registrar_reverso_banco();
    void corregir_compra(int indice);
    void reemplazar_proveedor();
    void actualizar_retencion(bool iva);
    // Leaving the number box: the applied number and the stored document of that key.
    void salir_numero();
    // The caption clicks: freight and other costs, currency values, customs charges.
    void fletes_compra();
    void valores_moneda_compra();
    void cargos_aduana_compra();
    void imprimir_compra();
    void generar_nota(bool credito);
    void cerrar_documento();
    void importar_renglones();
    void totalizar_compra();
    void elegir_tipo();
    void buscar_proveedor();
    // "Buscar(F3)": the document search, then the chosen document.
    void buscar_compra();
    // "Total General IGTF": the IGTF of the document's payments, then the totals.
    void asignar_igtf();
    // The concept buttons: 0 IVA, 1 ISLR, 2 second ISLR.
    void conceptos_retencion(int cual);
    // A click on "Crédito fiscal no deducible" or "Prorratear Documento".
    void bandera_pagada(bool credito);
    // "Documento Digital": opens the digital copy; "...": asks for its path.
    void abrir_digital();
    void ruta_digital();
    // Line dialogs: F1 advanced data, F6 machine, F7 sale price, a double click on the row
    // header the presentation; Delete removes the line.
    void detalle_renglon(int fila);
    void maquina_renglon(int fila);
    void precio_venta_renglon(int fila);
    void presentacion_renglon(int fila);
    void eliminar_renglon(int fila);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construir();
    void habilitar_marcos_compra(bool si);
    // Every toolbar action first drops the grid's empty rows.
    void quitar_renglones_vacios();
    // False (with its warning) when the modality list is shown and the stored document has none.
    bool modalidad_elegida();
    // The article code of a typed text: the one article it identifies, else the article search.
    QString resolver_articulo(const QString& texto, bool nuevo);
    void ofrecer_obras_abiertas();
    bool obras_fijas_ = false;  // the works list holds only the loaded document's works
    void alternar_botones(bool vacio);
    // What leaving each withholding concept works out (retencion_islr also ends every totalling).
    void retencion_islr();
    void retencion_islr2();
    void retencion_iva();
    QString concepto_islr2_al_entrar_;  // the second concept's text when the user came to it
    // The ISLR amounts of a base typed in the first (or second) withholding row.
    void base_islr_tecleada(bool segunda);
    void copiar_clave();
    void abrir_con_renglones();
    // Whether another form handed lines over (traspaso().renglones_documento).
    static bool hay_renglones_entregados();
    // The grid rebuilt from the lines handed over, with their source documents for the save.
    void cargar_renglones_entregados();
    // The header of a stored document in the form (step 4 of cargar_compra), its totals and
    // withholdings as stored.
    void mostrar_compra_guardada(const QString& tipo, const EncabezadoCompra& e);
    void mostrar_cifras_guardadas(const EncabezadoCompra& e);
    // Reads the supplier's row into `rs` and shows its name, RIF, address and notes; false when
    // no supplier has the code.
    bool mostrar_identidad_proveedor(const QString& codigo, Recordset& rs);
    QString numero_mostrado(double v) const;
    // The payment dialog for `saldo` with the document's second ISLR and comments handed over.
    void abrir_pagos(double saldo);
    // What follows a committed save: voucher printing, stock posting, bank reversal, payment.
    void despues_de_guardar(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2);
    int declarar_islr_ = 0;
    QVariant relacion_gastos_;
    bool documento_cargado_ = false;
    bool tipo_automatico_ = false;  // the type last left in cmbtipodoc is numbered automatically
    bool cargando_ = false;  // cargar_compra is filling the form
    bool base_islr_fija_ = false;
    double tasa_apertura_ = 0;
    bool abierto_ = false;
    std::vector<CargoAduana> cargos_;
    std::vector<int> eliminados_;
    std::vector<std::pair<QString, QString>> origenes_;
    ModeloRenglonesCompra* modelo_;
};

}  // namespace morvel
