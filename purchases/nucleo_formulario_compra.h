// What the purchase and import purchase forms share: the controls both have (under the same
// names), reading and showing the common part of the document header, the key handed to the
// forms they open, the payment of the shown document, its posting to stock and the prompts that
// correct a stored document.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QObject;
class QTableView;
class QVariant;
class QWidget;

namespace morvel {

struct ClaveCompra;
struct EncabezadoCompra;
struct OpcionesGuardarCompra;
struct ResultadoGuardarCompra;

// The controls of a purchase document that both forms build; each form fills them in its
// construction.
struct ControlesCompra {
    // Header
    QComboBox* cmbtipodoc = nullptr;
    QLineEdit* txtNrofact = nullptr;
    QLineEdit* txtnrocontrol = nullptr;
    QLineEdit* txtcodprov = nullptr;
    QLineEdit* txtNomcli = nullptr;
    QLineEdit* txtTipo = nullptr;
    QLineEdit* txtcodcli = nullptr;
    QLineEdit* txtDir = nullptr;
    QDateEdit* DTPFecha = nullptr;
    QDateEdit* DTPVence = nullptr;
    QDateEdit* DTPDeclaracion = nullptr;
    QComboBox* cmbtipodoca = nullptr;
    QLineEdit* txtNroFactA = nullptr;
    QLineEdit* txtComentarios = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblComp = nullptr;
    QLineEdit* txtExpediente = nullptr;
    QLineEdit* txtImportacion = nullptr;
    QDateEdit* DtpFImp = nullptr;
    // Withholdings
    QComboBox* cmbIVA = nullptr;
    QComboBox* cmbIVAID = nullptr;
    QLineEdit* txtporcIVA = nullptr;
    QLineEdit* txtTotalIVA = nullptr;
    QLineEdit* txtNroCompI = nullptr;
    QDateEdit* DTPFechaIVA = nullptr;
    QComboBox* cmbISLR = nullptr;
    QComboBox* cmbISLRID = nullptr;
    QLineEdit* txtISLRM = nullptr;
    QLineEdit* txtporcISLR = nullptr;
    QLineEdit* txtTotalISLR = nullptr;
    QLineEdit* txtStndo = nullptr;
    QLineEdit* txtTISLR2 = nullptr;
    QLineEdit* txtNroComp = nullptr;
    QDateEdit* DTPFechaISLR = nullptr;
    QComboBox* cmbISLR2 = nullptr;
    QComboBox* cmbISLRID2 = nullptr;
    QLineEdit* txtISLRM2 = nullptr;
    QLineEdit* txtporcISLR2 = nullptr;
    QLineEdit* txtTotalISLR2 = nullptr;
    QLineEdit* txtStndo2 = nullptr;
    QLineEdit* txtTISLR3 = nullptr;
    QLineEdit* txtNroComp2 = nullptr;
    QDateEdit* DTPFechaISLR2 = nullptr;
    // Lines and totals
    QTableView* GridCompras = nullptr;
    QLineEdit* txtSubtotal = nullptr;
    QLineEdit* txtexcento = nullptr;
    QLineEdit* txtIva = nullptr;
    QLineEdit* txtpaIva = nullptr;
    QLineEdit* txtIvaA = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* lblNota = nullptr;
};

// The number a box holds in the regional form; 0 when it holds none.
double valor_caja(const QLineEdit* caja);
// The id beside the chosen description (0 for the first, empty, item or none).
int id_combo(const QComboBox* ids, const QComboBox* descripciones);
// Chooses the description of an id (none for 0 or an id not listed).
void elegir_id(QComboBox* descripciones, QComboBox* ids, int id);
// The supplier's own withholding concepts in a fiscal document: each concept list still without
// a concept takes the supplier's (`id_iva`, `id_islr`) and then works out its withholding as
// leaving the list does (`retencion_iva`, `retencion_islr`). With `cada_paso_aparte` the IVA and
// the ISLR concept are two steps, each with its own fiscal check, and a failing one is skipped
// without a message; otherwise a failure reaches the caller.
void conceptos_del_proveedor(const ControlesCompra& c, int id_iva, int id_islr, const std::function<void()>& retencion_iva,
                             const std::function<void()>& retencion_islr, bool cada_paso_aparte = false);
// A date box with its calendar and the day/month/year form.
QDateEdit* caja_fecha_compra(QWidget* padre, const char* nombre);
// An amount in the company's number form.
QString monto_compra(double v);

// The article code a typed text names: the single article it matches, else what the article
// search answers ("" when cancelled). `nuevo`: the text is typed in a new row.
QString resolver_articulo_compra(const QString& texto, bool nuevo);
// The document search of purchases; the document chosen is handed to `cargar`.
void buscar_documento_compra(const std::function<void(const QString&, const QString&, const QString&)>& cargar);

// Connects each toolbar button of a purchase form to what it does; every button first runs
// `antes` (the forms drop the grid's empty rows).
void conectar_botones_compra(QObject* ventana, const std::function<void()>& antes,
                             std::initializer_list<std::pair<QAction*, std::function<void()>>> botones);

// The header values that both forms read alike; the control number and what only one form
// holds are left to the form. The document number is taken trimmed, or, with
// `numero_tal_cual`, as it stands in its box (the import purchase form).
void leer_encabezado_compra(const ControlesCompra& c, EncabezadoCompra& e, bool numero_tal_cual = false);
// Shows the number, control number, supplier, dates, applied document, comments and status.
void mostrar_encabezado_compra(const ControlesCompra& c, const EncabezadoCompra& e);
// The withholding voucher numbers and dates of the header (a date only when stored).
void mostrar_comprobantes_compra(const ControlesCompra& c, const EncabezadoCompra& e);
// The save options that both forms take alike from `formulario`: status, IVA withheld, the
// withholding concepts chosen, the form and its title, the type's place in its list (which the
// save remembers).
void opciones_guardar_formulario(const ControlesCompra& c, const QWidget* formulario, OpcionesGuardarCompra& op);
// After a document is saved: runs `despues` (what follows the save); a database failure there is
// shown and ends that sequence, the document staying saved.
void concluir_guardado_compra(const std::function<void()>& despues);
// The type a new document starts with: the place in the form's list `tipos` that the last save
// remembered (setting Corvina / RegDsn / NroC read as a number, -1 when absent). A value that is
// no number, or no place of the list, gives the error's description in `falla` ("No coinciden
// los tipos", "Valor de propiedad no válido") and the place -1.
struct TipoDocRecordado {
    int indice = -1;
    QString falla;
};
TipoDocRecordado indice_tipo_doc_recordado(const QComboBox* tipos);
// The steps after a purchase's save that both forms take, on the saved document `documento`
// ("FC 123"): each runs through ejecutar_tras_guardado, so that its failure says the document
// stays saved, what was not done and where it can be done later. True unless it failed (the
// steps after it are then not run).
struct PasoCompra {
    explicit PasoCompra(QString d) : documento(std::move(d)) {}
    bool comprobantes(const std::function<void()>& f) const;  // the withholding vouchers' printing
    bool reverso(const std::function<void()>& f) const;       // the bank reversal of an internal document
    // The payment offered on the document the shared keys name: when its type takes payments and
    // something is still owed, "¿Desea agregarle un pago al documento?"; Yes hands the balance
    // to `abrir_pagos`.
    bool pago(const std::function<void(double)>& abrir_pagos) const;
    QString documento;
};
// After a save, offers to print each withholding voucher the save numbered (its number differs
// from the one shown before: `islr`, `iva`, `islr2`).
void ofrecer_comprobantes_guardados(const ResultadoGuardarCompra& r, const QString& islr, const QString& iva, const QString& islr2,
                                    const std::function<void()>& imprimir_islr, const std::function<void()>& imprimir_iva,
                                    const std::function<void()>& imprimir_islr2);
// The key of the shown document: type, number and supplier as the boxes hold them, trimmed.
ClaveCompra clave_compra_mostrada(const ControlesCompra& c);
// The key of the shown document handed to the forms it opens.
void copiar_clave_compra(const ControlesCompra& c);
// Opens the form `nombre` (captioned `titulo`) on the shown document, on the purchase side: the
// key handed over and the query mode cleared. False when it could not be shown.
bool abrir_con_documento_compra(const ControlesCompra& c, const QString& nombre, const QString& titulo = {});

// Pays the shown document: the list of payables when nothing is owed, else, when the user agrees,
// `abrir_pagos` for what is owed and `recargar` for the key afterwards.
void pagar_documento_compra(const ControlesCompra& c, const std::function<void(double)>& abrir_pagos,
                            const std::function<void(const QString&, const QString&, const QString&)>& recargar);
// The payment form for `saldo`, with the second ISLR withholding and the comments handed over.
void abrir_pagos_compra(const ControlesCompra& c, double saldo);

// Posts the shown document to stock after its checks (the key shown, whether or not the form
// loaded it); `revisar_anulado_y_aplicado`: an annulled document and an applied document already
// posted are refused too.
void inventariar_documento_compra(const ControlesCompra& c, bool revisar_anulado_y_aplicado);

// "Declarar ISLR": once confirmed, marks the document for the ISLR declaration (when `marca` is
// 0) or frees it, and keeps the new mark in `marca`.
void declarar_islr_compra(const ClaveCompra& k, int& marca);
// "Asociar con Relación de Gastos": the number of the expense relation typed (the current one
// offered, 0 when none) associated with the document and kept in `relacion`.
void asociar_relacion_gastos_compra(const ClaveCompra& k, QVariant& relacion);

// The prompts that correct a stored document. The new control number (indice 0), type and number
// (2) or applied document (5), confirmed; `salto` breaks the question's line.
std::optional<QString> pedir_numero_corregido(const ControlesCompra& c, int indice, const QString& titulo, const QString& salto);
// The new issue (1), due (3) or declaration (6) date, valid and confirmed.
std::optional<QDate> pedir_fecha_corregida(const ControlesCompra& c, int indice, const QString& titulo);
// The date box that `indice` corrects.
QDateEdit* fecha_corregida(const ControlesCompra& c, int indice);
// The audit text of a correction made in `formulario`: `inicio`, the supplier's name, the form's
// title and the document's type and number.
QString auditoria_correccion_compra(const ControlesCompra& c, const QWidget* formulario, const ClaveCompra& k, const QString& inicio);
// Writes the control number (indice 0), type and number (2) or applied document (5) typed as
// `nuevo` with its audit row (none without `auditar`); false when the document is not stored.
bool escribir_numero_corregido(const ControlesCompra& c, const QWidget* formulario, const ClaveCompra& k, int indice, const QString& nuevo,
                               bool auditar = true);
// Writes the issue (1), due (3) or declaration (6) date with the audit row `auditoria`; false when
// the document is not stored.
bool escribir_fecha_corregida(const ClaveCompra& k, int indice, const QDate& nueva, const QString& auditoria, const QWidget* formulario);

// The printout of the shown document: the purchase order when the company uses them, else the
// receipt captioned `titulo_recibo`.
void imprimir_documento_compra(const ControlesCompra& c, const QString& titulo_recibo);

}  // namespace morvel
