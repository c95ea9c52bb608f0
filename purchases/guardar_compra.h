// Saving a purchase document: the checks before the save, in their order, and the save itself
// (one transaction: numbers, header, customs charges, lines, last costs, account distributions,
// IGTF rows, the documents it absorbs, the audit row).
#pragma once

#include "core/rutinas/codigos_requeridos.h"
#include "purchases/documento_compra.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace morvel {

struct OpcionesGuardarCompra {
    bool documento_cargado = false;     // a stored document is shown (modify right instead of add)
    QString status;                     // lblStatus
    bool modalidad_visible = false;     // cmbModalidad shown (company setting var_iva)
    double tasa_iva_general_apertura = 0;
    double iva_retenido = 0;            // txtTotalIVA
    bool concepto_iva = false, concepto_islr = false, concepto_islr2 = false;  // a concept chosen
    bool con_igtf = false;              // rewrite the IGTF rows from pagos_igtf()
    const QObject* formulario = nullptr;
    QString titulo_formulario = QStringLiteral("Compras");
    // Stored lines removed from the grid: deleted by the save.
    std::vector<int> renglones_eliminados;
    // Purchase documents (type, number) of the supplier that the new document absorbs: they
    // point at it and become "CANCELADO".
    std::vector<std::pair<QString, QString>> documentos_origen;
    // An import purchase: its IVA figures (general rate when a line has a price, reduced rates;
    // the additional IVA as the header carries it), its dollar rate (the dated rate at the
    // declaration date when none is given), the second ISLR voucher numbered "YYYYMM" + 5 digits,
    // and the customs charges spread over the lines by value into their landed cost.
    bool importacion = false;
    // The grid's first row holds no article (its other rows may): refused as a document without
    // products, as when it has no line at all.
    bool primera_fila_vacia = false;
    // Called once the decree's modality has given the lines their rates: the form recomputes its
    // totals from them and hands the document's new subtotal, exempt amount, IVA and total back.
    std::function<void(DocumentoCompra& doc)> totalizar_tras_modalidad;
    // Called before each line is written (tests make one fail).
    std::function<void(int indice)> antes_de_renglon;
    // The place of the document's type in the form's list (-1: none), stored as text in the
    // setting Corvina / RegDsn / NroC just before the commit.
    int indice_tipo_doc = -1;
    // The form's state: the type last applied by leaving its list is numbered by the system. An
    // empty control number is questioned only when it is false; unset, the flag of the saved type
    // is read at the save.
    std::optional<bool> numeracion_automatica;
};

struct ResultadoGuardarCompra {
    bool guardado = false;
    bool registrado = false;  // a new header row ("Registró")
    QString numero, numcontrol;
    QString nro_comp_islr, nro_comp_iva, nro_comp_islr2;  // the vouchers after the save
    QString mensaje;          // why it was not saved (already shown)
    // A new header row: the type's flag read again once it was inserted (the form keeps it as
    // its state).
    std::optional<bool> numeracion_automatica;
};

// The checks before the save, in their order: each refusal is shown and answered false; the
// control-number question is asked. Leaves the header's tax figures computed (and the line
// rates, under the modality).
bool validar_compra(DocumentoCompra& doc, const OpcionesGuardarCompra& op, QString& mensaje);
// The codes the document refers to: its type ("Debe especificar tipo de documento", "El tipo de
// documento "X" no existe"), its supplier ("Debe especificar un proveedor", "El proveedor "X" no
// existe") and the article of each line with one ("El producto "X" del renglón 2 no existe"),
// naming the form's box (cmbtipodoc, txtcodprov, GridCompras). validar_compra runs it.
CodigoRechazado revisar_codigos_compra(const DocumentoCompra& doc);
// The same over the values themselves (receiving notes and the other purchase-shaped documents).
CodigoRechazado revisar_codigos_compra(const QString& tipo_doc, const QString& codprov, const QStringList& articulos);

// The checks, then the transaction. A new document of an automatically numbered type
// ("(Nuevo)") takes its number and control number inside it; due withholding vouchers take
// their numbers inside it too, so a failed save uses up none. A typed number already stored
// for the supplier under the type is refused for a new document. On success the document's
// numbers are in `doc`.
ResultadoGuardarCompra guardar_compra(DocumentoCompra& doc, const OpcionesGuardarCompra& op);

// After a save: when the company validates stock (`val_inv`), the type moves stock and the
// document has stocked articles not posted yet, asks "¿Desea Registrar el documento a
// inventario?" and posts its entry dated `fecha` (refused with a message before the first
// stock movement or with lines without warehouse). True when it posted. A failure says the
// document stays saved, its stock registration was not done and where it can be done later
// (ejecutar_tras_guardado); the steps after it go on.
bool ofrecer_inventario_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha);

// fac_aduana rows of the document (update, else insert): the charges it has, with their letter
// and rate; with `importacion`, every service of the array with its percentage and amount only
// (an inserted row takes the letter and rate defaults). Errors reach the caller.
void guardar_cargos_aduana(const QString& tipo, const QString& numero, const QString& proveedor,
                           const std::vector<CargoAduana>& cargos, bool importacion = false);
// articulos.ult_costo of the article; a failure is ignored.
void actualizar_ultimo_costo(const QString& articulo, double costo);

}  // namespace morvel
