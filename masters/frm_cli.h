// The client form "Clientes" (FrmCli): one client at a time with its places, delivery addresses,
// contacts, documents, quotes, invoicing tools, change log, corrections and taxpayer lookup.
#pragma once

#include "core/ui/formularios.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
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
struct DatosCliente;
class ServicioRif;

// A detail list (delivery addresses, contacts): the Delete key asks "¿Confirma eliminar el
// Registro Seleccionado?" and runs `eliminar` with the selected row's id (0 for a row not yet
// stored) and position, which deletes the stored row at once and takes the row out of the list.
// Row 1 ("(Nuevo)") is never removed; no right is asked. A failure is shown; the row stays unless
// `eliminar` took it out before it failed. True when `eliminar` ended without a failure.
bool quitar_fila_detalle(QTreeWidget* lista, int columna_id, const std::function<void(QTreeWidget*, int, int)>& eliminar);

// The Delete key on a contact list (eliminar_contacto: the row leaves the list, then its contact is
// deleted). `fila_edicion`, the position of the contact being edited (0 for none), follows the
// list whenever a row left it, also when the delete then failed: one less when the row removed
// stood above it, 0 when it was that row, so that "+" never writes into another contact.
void quitar_contacto(QTreeWidget* lista, int& fila_edicion);

// A double-click on a contact list: the position of the chosen contact, whose five texts go into
// the entry boxes (name, position, two telephones, e-mail), or 0 for the "(Nuevo)" row, which
// leaves the boxes as they are. The focus goes to the name box.
int editar_fila_contacto(QTreeWidget* lista, const std::array<QLineEdit*, 5>& cajas);

// The receivable or payable account box: Enter or F4 looks the code up in the chart of accounts
// (an empty code when the search closes without a choice), then the description is shown and the
// focus moves on to `siguiente`. Leaving the box shows the description: empty for an empty code,
// "NO ESPECIFICADA" for a code that is not in the chart.
void buscar_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion, QWidget* siguiente);
void describir_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion);

// The classification combo of a client (kind 1) or supplier (kind 0): "(Seleccione)" and the
// classifications of that kind.
void cargar_clasificaciones_socio(QComboBox* combo, int clase);
// The "..." button beside it: the classification editor of that kind, then the combo refilled
// with the text it showed chosen again when that entry still exists.
void editar_clasificaciones_socio(QComboBox* combo, int clase);

// Fills the city combo with the cities of a state, and the zone combo with the zones of a city and
// those that belong to no city (item data: the id).
void cargar_ciudades(QComboBox* combo, int estado);
void cargar_zonas(QComboBox* combo, int ciudad);

// Paints a box in the colour of the required fields.
void marcar_obligatorio(QWidget* caja);

// The lookup service the client and supplier forms use (the HTTP one by default; tests may set one).
ServicioRif& servicio_rif_maestros();
void fijar_servicio_rif_maestros(std::unique_ptr<ServicioRif> servicio);

class FrmCli : public QDialog {
    Q_OBJECT
public:
    explicit FrmCli(QWidget* padre = nullptr);
    ~FrmCli() override;

    QToolBar* Barra;
    QWidget* Frame1;
    QTabWidget* SSTab1;
    // "Básicos"
    QLineEdit* txtCodCli;
    QComboBox* cmbTipo;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QLineEdit* txtRazon;
    QLineEdit* mskTel1;
    QLineEdit* mskTel2;
    QPlainTextEdit* txtDir;
    QPlainTextEdit* txtDirCobro;
    QComboBox* cmbProf;
    QComboBox* cmbClas;
    QDateEdit* DTPFNacto;
    QLineEdit* txtEmail;
    QLineEdit* txtObser;
    QLabel* lblNota;
    QLabel* lblPro;
    QCheckBox* chkJuridico;
    QCheckBox* chkInactivo;
    QCheckBox* chkProspecto;
    QCheckBox* chkPac;
    QPushButton* cmdProf;
    QPushButton* cmdClas;
    QPushButton* cmdConsultar;
    QPushButton* cmdImportar;
    std::vector<QLabel*> Label1;  // "Rif/Cédula:", "Contacto:", "Razón Social:", "Tel #1:", "Tel #2:", "E-maill:", "Observación:"
    QLabel* Label14;              // "Código:"
    QLabel* Label2;               // "Dirección:"
    QLabel* Label4;               // "Forma de Pago:"
    QLabel* Label8;               // "Días Crédito:"
    // "Otros Datos"
    QComboBox* cmbTipop;
    QComboBox* cmbIVA;
    QLineEdit* txtCodCta;
    QLineEdit* txtDescCta;
    QLineEdit* txtDescuento;
    QLineEdit* txtCredito;
    QLineEdit* txtNroCasa;
    QComboBox* cmbEdo;
    QComboBox* cmbciu;
    QComboBox* cmbzona;
    QComboBox* cmbdivision;
    QComboBox* cmbVendedor;
    QLabel* lblVend;
    QPushButton* cmdEdo;
    QPushButton* cmdCiu;
    QPushButton* cmdZona;
    QPushButton* CmdDivision;
    QGroupBox* Frame5;
    QLineEdit* txtEdad;
    QLineEdit* txtMedId;
    QLineEdit* txtMedDes;
    QPushButton* cmdMed;
    QRadioButton* OptP1;
    QRadioButton* OptP2;
    QRadioButton* OptP3;
    QRadioButton* OptP4;
    QLineEdit* txtLicencia;
    QLineEdit* txtRegistro;
    // "Documentos"
    QPushButton* cmdVer;
    QTreeWidget* Lista;
    // "Facturar"
    QLineEdit* txtNumero;
    QLineEdit* txtTope;
    QCheckBox* chkultimo;
    QCheckBox* chkmas;
    QPushButton* cmdAct;
    QPushButton* cmdFact;
    VistaHoja* fpVentas;
    // "Contactos"
    QTreeWidget* ListAutorizados;
    QLineEdit* txtNombreC;
    QLineEdit* txtCargo;
    QLineEdit* txtCtel1;
    QLineEdit* txtCtel2;
    QLineEdit* txtCcorreo;
    QPushButton* cmdAdic;
    // "Otras Direcciones"
    QTreeWidget* ListaDireccion;
    QLineEdit* txtOdir;
    QPushButton* cmdOd;
    // "Cotización"
    QComboBox* cmbCotStatus;
    QPushButton* cmdVerCot;
    QPushButton* cmdCotizar;
    QPushButton* cmdImp;
    VistaHoja* fpCotizar;
    // "Log"
    QTableWidget* Datalog;

    // The toolbar button of a key ("Incluir", "Guardar", "Buscar", "Eliminar", "Imprimir",
    // "Cancelar", "Salir", "Doc").
    QAction* boton(const QString& clave) const;
    void accion_barra(const QString& clave);

    void cargar_cliente(const QString& tipo, const QString& codigo, const QString& codcli);
    void limpiar_cliente();
    void cargar_log_cliente(const QString& tipo, const QString& codigo, const QString& codcli);
    void cargar_vendedores();
    void cargar_direcciones(const QString& tipo, const QString& codigo);
    void guardar_clientes();
    bool validar() const;
    void inicializar_texto_contactos();

    // The steps run when the user enters or leaves the boxes (the codes, the account, the
    // discount, the address and the contact's name).
    void conectar_salidas();
    // Leaving the internal-code box and the number box.
    void salir_codigo_cliente();
    void salir_numero();
    // Corrections started by a click on a caption.
    void corregir_identidad();
    void corregir_codigo();
    void corregir_direccion();
    void corregir_forma_pago();
    void corregir_credito();
    // Detail lists.
    void agregar_direccion();
    void editar_direccion();
    void eliminar_direccion();
    void agregar_contacto();
    void editar_contacto();
    void eliminar_contacto_lista();
    // Places.
    void elegir_estado();
    void elegir_ciudad();
    void editar_tabla(QComboBox* combo, const QString& tabla);
    void editar_ciudades();
    void editar_zonas();
    void editar_clasificaciones();
    // Other tabs.
    void ver_documentos();
    void abrir_documento();
    void ver_cotizaciones();
    void abrir_cotizacion(int fila);
    void cotizar_web();
    void ver_productos();
    bool seleccion() const;
    void facturar();
    void buscar_cuenta();
    void salir_cuenta();
    void buscar_medico();
    void consultar_rif();
    void importar();
    // Document templates ("Doc").
    void documentos_plantilla();

    int fila_direccion = 0;
    int fila_contacto = 0;
    // The key last pressed in the state combo (0 when none or once its release was seen there).
    int tecla_estado_ = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    // The client's values as the boxes hold them, the credit days aside (the save reads them).
    void leer_formulario(DatosCliente& d) const;
    void estado_nuevo(bool nuevo);
    void alternar(bool incluir);
    void cargar_listas_vacias();
    void abrir_venta();
    QStringList datos_agenda() const;

    std::unique_ptr<Hoja> hoja_ventas_;
    std::unique_ptr<Hoja> hoja_cotizaciones_;
};

}  // namespace morvel
