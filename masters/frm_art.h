// FrmArt, the article master ("Artículos"): one article at a time on ten tabs, with its
// components, price brackets and derived products, history, figures, change log, picture,
// corrections and the import of articles. The rules live in masters/articulos.h.
#pragma once

#include "core/ui/etiqueta_accion.h"
#include "masters/articulos.h"

#include <QDialog>
#include <QLabel>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmArt : public QDialog {
    Q_OBJECT
public:
    explicit FrmArt(QWidget* padre = nullptr);
    ~FrmArt() override;

    // ---- state, loading and saving
    void bloquear_campos(bool bloquear, int conservar);
    void limpiar_articulo();
    void cargar_articulo();
    void mostrar_articulo() { cargar_articulo(); }
    void guardar_articulo();
    // The toolbar by button key ("Incluir", "Guardar", "Buscar", "Eliminar", "Cancelar", "Salir").
    void accion_barra(const QString& clave);

    // ---- detail lists
    void agregar_componente();   // cmdAgr
    void agregar_rango();        // cmdAdd2
    void agregar_derivado();     // cmdAddDer
    void mostrar_componente(int fila);
    void mostrar_rango_precio(int fila);
    void mostrar_precio(int fila) { mostrar_rango_precio(fila); }
    void mostrar_derivado(int fila);
    void limpiar_componente();
    void limpiar_campos_componente() { limpiar_componente(); }
    void limpiar_derivado();
    void limpiar_campos_derivado() { limpiar_derivado(); }
    void limpiar_precio();
    void limpiar_campos_rango() { limpiar_precio(); }
    // The Delete key on a list: after the question the row leaves the list and a stored row is
    // deleted at once (a component's deletion writes its audit row).
    void quitar_componente();
    void quitar_derivado();
    void quitar_rango();
    void buscar_componente();   // the component lookup when txtCodArt is left
    void salir_cantidad();      // txtCantidad left
    void describir_derivado();  // txtCodDer left
    void cargar_componentes(const QString& codigo);
    void cargar_derivados(const QString& codigo);
    void cargar_lista_precios(const QString& codigo);
    void cargar_unidades_derivado();
    void llenar_combo_unidades_derivado() { cargar_unidades_derivado(); }
    void cargar_niveles_recalculo();
    void llenar_combo_recalculo() { cargar_niveles_recalculo(); }
    void cargar_clasificacion();
    void cargar_clasificacion_asociada();
    // The columns of the component and derived-product lists, and of the price brackets, take the
    // widths of the entry boxes above them (again whenever a box changes its width).
    void ajustar_columnas_listas();
    void ajustar_columnas_precios();
    void llenar_combo_clasificacion() { cargar_clasificacion(); }
    void llenar_combo_clasificacion2() { cargar_clasificacion_asociada(); }

    // ---- corrections
    void corregir_precio(int n);        // Label2, Label22, Label23, Label28
    void corregir_costo();              // Label12
    void cambiar_codigo();              // lblCodigo
    void reclasificar();                // mn_01

    // ---- history, figures and log
    void cargar_estadisticas();
    void cargar_log_articulo();
    void consultar_compras();           // cmdVer
    void consultar_ventas();            // cmdVer2
    void llenar_proveedores();          // Label15
    void llenar_clientes();             // Label18
    // A data row of the history sheets: true when column 1 of the row holds a date; leaves the
    // document's key in documento_tipo and documento_numero, and column 8 (the supplier, or the
    // client's type and code) in documento_proveedor for a purchase or when `con_socio` is set.
    bool tomar_documento_historial(bool ventas, int fila, bool con_socio = false);
    void abrir_documento_historial(bool ventas, int fila);
    // A right press at `en_vista` (viewport coordinates) on a history grid: the re-classification
    // menu for the document of the grid's active row, when it is a document row.
    void menu_historial(bool ventas, const QPoint& en_vista);

    // ---- side actions
    void busqueda_rapida();             // cmdAdd
    void elegir_foto();                 // cmdFoto
    void borrar_foto();                 // cmdBorrar
    void importar();                    // cmdImportar
    void copiar_cuentas_tipo_articulo();
    void buscar_cuenta(QLineEdit* caja);
    QString archivo_foto() const { return ruta_foto_; }

    // ---- controls
    QToolBar* Barra;
    QGroupBox* Frame1;
    QTabWidget* SSTab1;
    // Producto
    QLineEdit *txtCodigo, *txtDes, *txtSmax, *txtSmin, *txtExistencia, *txtPre, *txtPre2, *txtPre3, *txtPre4;
    QLineEdit *txtFactor2, *txtFactor3, *txtFactor4, *txtDcto, *txtccCompra, *txtccVenta;
    QComboBox *cmbGru, *cmbtip, *cmbIVA, *cmbAlm, *cmbPres, *cmbUnidad, *cmbLista, *txtMarca, *cmbClas;
    EtiquetaAccion *Label2, *Label22, *Label23, *Label28, *lblCodigo, *Label12;
    QLabel* lblporc;
    QCheckBox *chkVenta, *chkImportado, *chkSerial;
    QGroupBox* FraDoc;
    QRadioButton *OptNone, *optCon, *OptEst;
    QPushButton *cmdUnidad, *cmdPres, *cmdtA, *cmdClas, *cmdConver, *cmdUbicacion, *cmdCosto, *cmdImportar;
    QPushButton *CB, *CB2, *Cb3;
    QLineEdit* txtDescrip;
    QPushButton* cmdAdd;
    QTreeWidget* ListaC;
    // Análisis
    QLineEdit *txtCosto, *txttotV, *txtTotC, *txtultfv, *txtUltfc, *txtUltpv, *txtUltpc;
    // Productos Compuestos
    QTreeWidget* Lista;
    QLineEdit *txtCodArt, *txtdescArt, *txtCantidad, *txtconver, *txtPrecio, *txtiSubtotal, *txtIIva, *txtunidad, *txtId;
    QComboBox* cmbMedida;
    QPushButton* cmdAgr;
    // Lista de Precios
    QTreeWidget* ListPrecio;
    QLineEdit *txtDesde, *txtHasta, *txtMonto, *txtIdp;
    QPushButton* cmdAdd2;
    // Avanzado
    QLineEdit *txtMultiplo, *txtReferencias, *txtccDev, *txtCvta, *txtccDif, *txtCavidad, *txtPlano, *txtCarac;
    QComboBox* cmbClas2;
    QPushButton *cmdClas2, *cmdBuscar, *cmdFoto, *cmdBorrar, *cmdAmpliar;
    QCheckBox *chkDir, *chkInd, *chkInces, *chkDsto, *chkInactivo;
    QLabel* pFoto;
    EtiquetaAccion* Label21;
    // Proveedores / Clientes
    QComboBox *cmbtipodoc, *cmbProveedor, *cmbtipoDoc2, *cmbCliente;
    QDateEdit *DTPDesde, *DTPHasta, *dtpDesde2, *DtpHasta2;
    QCheckBox *chkDTPDesde, *chkDTPHasta, *chkdtpDesde2, *chkDtpHasta2;
    QPushButton *cmdVer, *cmdVer2, *cmdImprimir, *cmdImprimir2;
    EtiquetaAccion *Label15, *Label18;
    std::unique_ptr<Hoja> hoja_compras_, hoja_ventas_;
    VistaHoja *fpReporte, *fpReporte2;
    QMenu* mn_00;
    QAction* mn_01;
    // Derivados
    QTreeWidget* ListaDer;
    QLineEdit *txtCodDer, *txtDesDer, *txtPorcDer, *txtIdDer;
    QComboBox* CmbUniDer;
    QPushButton* cmdAddDer;
    // Especificaciones
    QLineEdit *txtCodBarra, *txtCap, *txtBot, *txtGl, *txtPeso;
    QComboBox* cmbRecalculo;
    QPushButton* cmdRecalculo;
    QPlainTextEdit* txtEspecificacion;
    // Log
    QTableWidget* Datalog;

    int indice_componente = 0;
    int indice_precio = 0;
    int indice_derivado = 0;
    bool busqueda_terminada = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    void conectar();
    void cargar_combos_articulo();
    void llenar_marcas();
    void llenar_almacenes();
    void pasar_foco();
    bool reunir_datos(DatosArticulo& d);
    void abrir_modal(const QString& nombre);
    void refrescar_historial_actual();
    void entrar_codigo();
    void salir_codigo();

    QString ruta_foto_;
    double porcentaje_iva_renglon_ = 0;
    std::vector<FilaComponente> componentes_quitados_;  // stored rows the kit copy replaced
};

}  // namespace morvel
