// Corrections of single fields of a saved sales document (the clickable captions of the sales
// form) and of its withholdings. Each correction is one statement on the document's header row,
// after its question; the dialogs it needs (input boxes, pick lists, the supervisor key) are
// shown here, so the form only hands over the document shown and applies the values returned.
#pragma once

#include "sales/documento_mostrado.h"

#include <QDate>
#include <QVariant>
#include <optional>
#include <utility>

namespace morvel {

// The guard of the "Label1" captions: the mod_cv right (kind 7) and a document not yet posted to
// accounting. Shows the refusal and answers false.
bool puede_corregir_documento_venta(const DocumentoMostrado& d);

// "Nro. control:": the new control number (asked in an input box) written to numcontrol; the
// number written, or nothing when the user gave none, said No or the guard refused.
std::optional<QString> corregir_nro_control_venta(const DocumentoMostrado& d);
// "Fecha Emisión:" / "Fecha Vence:": the new date written; nothing when not changed.
std::optional<QDate> corregir_fecha_venta(const DocumentoMostrado& d, bool vencimiento);
// "Forma de Pago:": the payment form picked in the pick list (positions 0 to 3); written after the
// question when it differs from `actual`. The position to select in cmbInicial, or nothing.
std::optional<int> corregir_forma_pago_venta(const DocumentoMostrado& d, int actual);
// "Paciente:" once the user chose a patient (type and code) and confirmed: written when the
// document is saved.
void corregir_paciente_venta(const DocumentoMostrado& d, const QString& tipo_pac, const QString& cod_pac);
// "Obras:": the work picked in the pick list, written after the question; its id or nothing.
std::optional<int> corregir_obra_venta(const DocumentoMostrado& d);
// "Vendedor:" (company setting blo_ven): the supervisor key, the seller picked in the pick list,
// the question, the write and the two audit rows. `vendedor_actual` is the seller's text shown.
// True when the seller changed (the form then loads the document again).
bool corregir_vendedor_venta(const DocumentoMostrado& d, const QString& vendedor_actual);
// "Médico:": the doctor chosen in the search dialog (doctors, starting from `medico_actual`) and
// confirmed; its id and name for the form, or nothing. Nothing is written: the doctor reaches the
// header when the document is saved.
std::optional<std::pair<int, QString>> elegir_medico_venta(const QString& medico_actual);
// "Total General:": the currency context of the shown document (module "Ventas", its type,
// number, total and issue date; no other document's context left behind) and the currency view
// FrmMM, modally.
void mostrar_monedas_documento_venta(const DocumentoMostrado& d);

// ---- withholdings ("Actualiza" of the frame "Retenciones")
enum class Retencion { Islr, Islr2, Iva };
struct DatosRetencion {
    QString concepto;      // the concept id combo's text; empty: no withholding (stored as Null)
    double porcentaje = 0;
    double monto = 0;      // not written for IVA
    QDate fecha;
    QString comprobante;
    bool auditar = true;   // the fiscal-printer sales form writes no audit row for it
    // false when the percentage or amount box held no number: after the question the click ends
    // with the conversion error, writing nothing
    bool numeros_validos = true;
};
// After the question: one UPDATE of the withholding's columns, the audit row (unless
// `v.auditar` is false) and "Proceso realizado con Éxito". A document not saved or a box without
// a number (`v.numeros_validos` false) ends there with the conversion error, writing nothing.
bool corregir_retencion_venta(const DocumentoMostrado& d, Retencion r, const DatosRetencion& v);

}  // namespace morvel
