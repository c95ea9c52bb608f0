// "Compras de Importación": the document form of one import purchase. Lines priced in dollars
// with the day's dollar rate, the customs declaration and file numbers, customs services spread
// into the landed cost of the lines, an additional IVA and up to three withholdings; it saves,
// loads, corrects, deletes, pays, posts and converts the document. The browser of import
// purchases sets the document keys and shows it modally.
#pragma once

#include "purchases/documento_compra.h"
#include "purchases/nucleo_formulario_compra.h"

#include <QDialog>
#include <QVariant>
#include <QVector>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolBar;

namespace morvel {

class EtiquetaAccion;
class ModeloRenglonesCompra;
struct ResultadoGuardarCompra;

class FrmImportacion : public QDialog, public ControlesCompra {
    Q_OBJECT
public:
    explicit FrmImportacion(QWidget* parent = nullptr);

    // Header ("Encabezado")
    QGroupBox* Frame1;
    QGroupBox* Frame5;  // "Importación"
    // Captions: Label1 corrects the stored document (0 control number, 1 issue date, 2 type and
    // number, 3 due date, 5 applied document, 6 declaration date); Label5 replaces the supplier;
    // Label6 by index: 3 "Subtotal $:" opens the customs services, 5 "IVA Adicional:" the
    // additional IVA.
    QVector<EtiquetaAccion*> Label1;
    EtiquetaAccion* Label5;
    QVector<EtiquetaAccion*> Label6;
    // captions: "Dirección:", "Status:", "Comentarios:", "Precio del Dólar al realizar la compra"
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label10;
    // Lines ("Detalles")
    QGroupBox* Frame2;
    // Amounts
    QLineEdit* txtDolar;
    QLineEdit* txtSubtotalCA;
    QLineEdit* txtSubtotalCR;
    // Withholdings ("Retenciones")
    QGroupBox* fRetencion;
    QPushButton* cmdISLR;
    QPushButton* cmdISLR2;
    QPushButton* cmdIVa;
    QStatusBar* Barra;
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
    QAction* Cerrar;
    QAction* Salir;
    QAction* mn_islr1;
    QAction* mn_islr2;
    QAction* mn_doc_ofi;
    QAction* mn_nc;
    QAction* mn_ncd;
    QAction* mn_dislr;
    QAction* mn_acrg;
    QAction* mn_islr;
    QAction* mn_dolar;

    ModeloRenglonesCompra& modelo() { return *modelo_; }
    int documento_existente() const { return documento_existente_; }
    // The document as the controls hold it.
    DocumentoCompra documento() const;
    // Shows a stored document; false when there is none of that key.
    bool cargar_documento_importacion(const QString& tipo, const QString& numero, const QString& proveedor);

public slots:
    void preparar_importacion_nueva();
    // Asks "¿Confirma guardar la Factura?" first when `confirmar`.
    bool guardar_documento_importacion(bool confirmar = true);
    void eliminar_documento_importacion();
    void restablecer_formulario_importacion();
    void buscar_documento_importacion();
    void imprimir_documento_importacion();
    void recalcular_totales_importacion();
    void registrar_pago();
    void Cerrar_Documento();
    void Generar_NC();
    void cargar_inventario();
    void imprimir_retencion_islr();
    void imprimir_retencion_islr2();
    void imprimir_retencion_iva();
    void accion_menu(const QString& texto);
    void corregir_importacion(int indice);
    void reemplazar_proveedor();
    void servicios_aduana();
    void iva_adicional();
    void eliminar_renglon(int fila);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void habilitar_edicion_documento(bool si);
    void habilitar_campos_clave(bool si);
    void alternar_botones(bool vacio);
    void elegir_tipo();
    // The supplier of the code box into the header: identification, name, address and notes;
    // unless `solo_datos`, also the due date by its credit days and its withholding concepts, and
    // the focus goes to the document type.
    void buscar_proveedor(bool solo_datos = false);
    void salir_numero();
    // What leaving each withholding concept works out (retencion_islr also ends every totalling
    // and the supplier's load, with retencion_iva).
    void retencion_islr();
    void retencion_islr2();
    void retencion_islr_fila(bool segunda);
    void retencion_iva();
    void conceptos_retencion(int cual);
    void copiar_clave();
    void quitar_renglones_vacios();
    QString resolver_articulo(const QString& texto, bool nuevo);
    QString mostrado(double v) const;
    void despues_de_guardar(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2);
    void abrir_pagos(double saldo);
    ModeloRenglonesCompra* modelo_;
    int documento_existente_ = 0;
    int marca_declaracion_islr_ = 0;
    bool numeracion_automatica_ = false;  // the type last applied is numbered by the system
    QVariant relacion_gastos_id_;
    double porc_iva_general_ = 0;
    double minimo_retencion_islr_ = 0;
    std::vector<int> eliminados_;
    bool abierto_ = false;
};

}  // namespace morvel
