// Saving a sales document: the header and line writers that every form storing a sales
// document uses, the checks before a save, and the save itself (one transaction: header,
// numbers, lines, IGTF, advances, closed documents).
#pragma once

#include "core/rutinas/codigos_requeridos.h"
#include "core/traspaso.h"
#include "sales/documento_venta.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

class QObject;

namespace morvel {

// ---- writers (no message, no transaction, no audit row; database errors reach the caller)

// Writes the header: rewrites the row of (tipo_doc, numero) when it exists, else registers it
// (first status, printed number, currency record, production-order approval, control number
// marked used). With `solo_insertar` it never rewrites: a taken key fails as a duplicate.
// Without `marcar_control` a new header keeps its own control number and the live series is left
// as it is (documents brought from another system). Leaves "Modificó" or "Registró" in
// traspaso().auditoria_accion and returns true for a new row.
bool guardar_encabezado_venta(EncabezadoVenta& e, bool solo_insertar = false, bool marcar_control = true);
// Registers new headers in their order as guardar_encabezado_venta(e, true) does each (a taken
// key fails as a duplicate): what each needs of its type read once, on MariaDB the rows many to
// a statement, each series' counter written once with the control number of its last header.
// Without `marcar_control` the headers keep their own control numbers and no series is touched,
// as guardar_encabezado_venta(e, true, false) leaves them.
void registrar_encabezados_venta(std::vector<EncabezadoVenta>& encabezados, bool marcar_control = true);
// What saving a header needs of its document type.
struct HechosTipoVenta {
    bool nota_cd = false;  // credit or debit note: the first status
    QString mascara;       // mask_factura
    bool orden_produccion = false;
    QString aplica;        // td_aplica, trimmed
    QString aplica_leida;  // td_aplica as stored
    bool propia = false;   // control numbers of its own
    bool nota = false;     // debit, credit or delivery note (without control numbers of its own)
    int nro_control = 0;   // td_nro_control (Null as 0)
    // Read for a registration only (`leidos_registro`): whether the pool of the type's own series
    // holds any control number, the type's highest document number, and whether the IGTF rows
    // hold any of the type numbered above it.
    bool leidos_registro = false;
    bool con_pool = false;
    int ultimo_numero = 0;
    bool igtf_sobre_ultimo = false;
};
// The type's row in one read, its flags compared as the type tests compare them (set is exactly
// the dialect's true value); a type without a row has every flag clear. With `bloquear` the row
// is read for update (on MariaDB inside a transaction): the series lock a numbered save takes
// before it reads the highest number. With `registro` the row brings the figures a new
// document's save reads besides (HechosTipoVenta::leidos_registro); they are plain reads of the
// same moment (on MariaDB the subqueries of a locking read take no locks), taken after the row's
// lock is held.
HechosTipoVenta hechos_tipo_venta(const QString& tipo, bool bloquear = false, bool registro = false);
// What the numbering of a new document on an automatic series read and took inside its unit of
// work (`leida` false for a typed number): the facts of the document's type, read once with its
// row locked (hechos_tipo_venta), a series whose pool of control numbers it read without rows
// (Null: none known; nothing there to mark) and the type whose counter it moved to the control
// number (Null: none; that counter holds the number already).
struct NumeracionLeida {
    bool leida = false;
    HechosTipoVenta tipo;
    QString serie_sin_pool;
    QString contador;
};
// Registers a new header its caller numbered inside its transaction, as
// guardar_encabezado_venta(e, true) does, with `columnas` / `valores`, more columns of the row
// than a registration writes: in the row itself with what an automatic numbering read
// (`leida`), else by the registration and then an update of those columns.
void registrar_encabezado_con_columnas(EncabezadoVenta& e, const NumeracionLeida& leida, const QStringList& columnas,
                                       const QVariantList& valores);
// The control-number marking of a new header (pool row and counter of its series).
void marcar_nro_control_venta(const EncabezadoVenta& e);
// The part of a header at the additional (luxury) rate, biva_adi, piva_adi and tiva_adi, as
// columns and values: the header writer leaves them to the callers that work them out (the sales
// form's save, OpcionesGuardarVenta::tasa_adicional, and the notes), which write them with
// statements of their own.
void columnas_tasa_adicional(const EncabezadoVenta& e, QStringList& columnas, QVariantList& valores);
// The printed number (num_fact) of a document of the type.
QString numero_impreso_venta(const QString& tipo_doc, int numero);
// A typed number or control number of a new document read as a whole number: the number the
// text writes in the regional form (numero_estricto), rounded with halves to even ("12,5" is 12).
// A text that writes no number, an empty one included, fails with the type error; one that rounds
// beyond minimo..maximo (a whole number's range unless given) with the overflow error (ErrorBD).
int numero_tecleado(const QString& texto, int minimo = std::numeric_limits<int>::min(),
                    int maximo = std::numeric_limits<int>::max());

// One renventa line as the writer stores it (optional values are null QVariants).
struct FilaRenventa {
    QString tipo_doc;
    int numero = 0;
    QString codart, desc_art, tipo_iva;
    double cantidad = 0, precio = 0, porc_iva = 0;
    QDate fecha;
    QDateTime fecha_hora;  // when valid, the date and time a new line is written with (in place of fecha)
    QVariant id_cod_alm;
    bool es_nuevo = false;  // insert only
    int id_renglon = 0;
    QVariant id_ubicacion;
    double dcto = 0;
    QString nota;
    QVariant id_cc, cod_uni, cod_aux;
    double cant_alm = 0;
    QString nro_lote;
    QVariant fecha_vcto;
    int alerta = 0;
    QVariant cod_pre;
    double cant_pre = 0;
    QString requisicion;
    int id_comi = 0;
    double comision = 0, descontar = 0, dolar_ref = 0;
    QString codpri;  // surgery lines only
};
// A grid line as the form's save hands it to the writer.
FilaRenventa fila_renventa(const QString& tipo_doc, int numero, const RenglonVenta& r, const QDate& fecha,
                           bool centro_costo_en_ventas);
// Rewrites the line (tipo_doc, numero, id_renglon) or inserts it; returns the line's id (the new
// id after an insert).
int guardar_renglon_venta(const FilaRenventa& f);
// Writes the lines in their order as guardar_renglon_venta does, the new ones many to a
// statement (with `leer_ids`, the lines of one document); gives each line's id (0 for every line
// without `leer_ids`).
std::vector<int> escribir_renglones_venta(const std::vector<FilaRenventa>& filas, bool leer_ids = true);
// The same without reading the ids back.
void agregar_renglones_venta(const std::vector<FilaRenventa>& filas);
// The same for a surgery detail line (ren_cir); `f.id_renglon` receives a new line's id.
void guardar_renglon_cirugia(FilaRenventa& f);

// ---- the save of the sales form

// What the save needs besides the document's values.
struct OpcionesGuardarVenta {
    bool nuevo = false;               // the number box read "(Nuevo)": numbers taken in the transaction
    bool modificacion_especial = false;
    bool abono = false;               // company setting `abono`, read by the checks
    QString titulo_formulario = QStringLiteral("Ventas");
    QString documento_mov;            // "FI", "NE", "PS": the registry value of the family
    QString nombre_cliente;           // txtNomcli
    // The "Registró"/"Modificó" audit row, written with the document (the fiscal-printer form's
    // save writes none).
    bool auditar = true;
    // The part at the additional rate (biva_adi, piva_adi, tiva_adi), which the sales form works
    // out; without it the save leaves those columns as they are (the fiscal-printer form's save).
    bool tasa_adicional = true;
    // Stored lines removed from the grid: deleted by the save.
    std::vector<int> renglones_eliminados;
    // Documents a pre-invoice gathered (type, number): closed by the save.
    std::vector<std::pair<QString, QString>> documentos_cerrados;
    // Surgery detail lines (line id 0: new).
    std::vector<RenglonDocumento> renglones_cirugia;
    // Called before each line is written (tests make one fail).
    std::function<void(int indice)> antes_de_renglon;
    // Completes the stored row of line `indice` with what the form's grid holds beyond the
    // sales form's columns (the fiscal-printer form: units, stock quantity, location).
    std::function<void(int indice, FilaRenventa& fila)> ajustar_renglon;
};

struct ResultadoGuardarVenta {
    bool guardado = false;
    bool registrado = false;  // a new header row (audit "Registró")
    int numero = 0;
    int numcontrol = 0;
    QString mensaje;          // why it was not saved (already shown)
};

// The checks before writing, in their order; shows each refusal and answers false. Fills the
// tax figures (piva, reduced rate) and, for a stored or typed document, the numbers.
// `encabezado.tipo_doca` / `numeroa` are filled for a document that applies to itself.
struct ContextoValidacionVenta {
    QString status;                // lblStatus
    bool vendedor_elegido = false;
    bool vendedor_obligatorio = false;
    bool abono_especial = false;
    double total_igtf = 0;         // txtTotalIgtf
    double porcentaje_iva_general = 0;
    int modalidad = 0;             // cmbModalidad
    double base_mostrada = 0;      // txtSubtotal
    bool fecha_vence_vacia = false;
    QString numero_texto;          // txtNrofact
    QString nro_control_texto;     // txtnrocontrol
    QString numero_aplica_texto;   // txtNroFactA
    const QObject* formulario = nullptr;  // for the supervisor's audit rows
};
bool validar_documento_venta(DocumentoVenta& doc, ContextoValidacionVenta& c, const OpcionesGuardarVenta& op);

// The codes the document refers to, before anything is written: its type ("Debe especificar
// tipo de documento", "El tipo de documento "X" no existe"), its client ("Debe especificar un
// cliente", "El cliente "X" no existe") and the article of each line ("El producto "X" del
// renglón 2 no existe"); the refusal names the form's box (cmbtipodoc, txtcodcli, GridVentas).
// A stored line of the document (its id) that keeps its stored code is passed over: it is
// written back as it was loaded, also when its article was deleted since.
// validar_documento_venta and guardar_documento_venta both run it.
CodigoRechazado revisar_codigos_venta(const DocumentoVenta& doc);
// The same over the values themselves, the lines in `pasar` (counted from 0) passed over.
CodigoRechazado revisar_codigos_venta(const QString& tipo_doc, const QString& tipo_cliente, const QString& cliente,
                                      const QStringList& articulos, const QSet<qsizetype>& pasar = {});

// The transaction: header (new documents take their number and control number here, safe
// against another workstation), work, advances, second header update, IGTF, lines (removed
// lines deleted), surgery lines, closed documents; commit; audit row; the family's registry
// value. A failure rolls everything back and is shown.
ResultadoGuardarVenta guardar_documento_venta(DocumentoVenta& doc, const OpcionesGuardarVenta& op);

// The automatic application of the client's advances to a new document (inside the save's
// transaction). Returns the number of application lines written.
int aplicar_anticipos_documento(const EncabezadoVenta& e, const QString& nombre_cliente, const QString& titulo_formulario);

}  // namespace morvel
