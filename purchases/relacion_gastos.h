// Expense relations: a numbered list of small supplier invoices of a period, each recorded as an
// ordinary purchase document (enccompra / rencompra) tagged with the relation's number in id_rel.
// The rules of the form FrmRelGto: the line amounts, the check of documents that belong
// elsewhere, the save, the load, the annulment, marking the purchases paid and the balance
// offered for payment. Database errors reach the caller unless a routine says otherwise.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace morvel {

// One line of the relation as the form's list holds it.
struct RenglonRelacion {
    QString tipo_doc;
    QString numero;
    QString numcontrol;
    QDate fecha;        // document date
    QString codprov;
    QString codart;
    QString desc_art;
    double cantidad = 0;
    double precio = 0;
    QString tipo_iva;   // the letter, or "7%" / "9%" for the two reduced rates
    double porc_iva = 0;
    double subtotal = 0;  // quantity × price, 2 decimals
    double total = 0;     // with IVA, 2 decimals
    QDate fecha_vence;
    double iporc_iva = 0;  // the document's general rate
    double iexcento = 0;   // exempt amount
    int id_renglon = 0;    // rencompra row; 0 for a line not saved yet
    QString cc;            // cost centre of the line; empty: none

    bool mismo_documento(const RenglonRelacion& o) const {
        return tipo_doc == o.tipo_doc && numero == o.numero && codprov == o.codprov;
    }
};

struct EncabezadoRelacion {
    int id_rel = 0;  // 0: a new relation ("(Nuevo)")
    QDateTime fecha_rel;
    QString descrip;
    QDate fecha_dec;  // declaration period; invalid: none
    int id_cc = 0;
    int id_obr = 0;
};

// The IVA percentage of a line's letter: 7 and 9 for "7%" and "9%", else the rate of the
// letter valid at the date.
double porcentaje_iva_relacion(const QString& letra, const QDate& fecha);
// Fills subtotal, total, fecha_vence, iporc_iva and iexcento of a line from its date, quantity,
// price, letter and percentage, as the "+" button stores it.
void completar_renglon_relacion(RenglonRelacion& r);
// The "Total" of every line added up.
double total_lista_relacion(const std::vector<RenglonRelacion>& renglones);

// Positions (from 0) of the lines whose document already exists in enccompra outside the
// relation `id_rel` (outside every relation, in another one, or detached by an annulment).
std::vector<int> renglones_de_otra_relacion(const std::vector<RenglonRelacion>& renglones, int id_rel);

// The checks of a save, in their order; an empty text when the save may go on. `rojos` gets the
// lines whose document belongs elsewhere. `procesada`: the relation shows a payment.
QString validar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones,
                                bool procesada, std::vector<int>* rojos = nullptr);

// Writes the relation in one unit of work: the header (a new relation takes its number inside
// the unit, so two workstations never share one), every document and line (a saved line is
// updated by its document and line id; a saved line moved to another document leaves its old
// document), each document's totals recomputed at `fecha_totales`, and the audit row.
// Returns the relation's number; nothing is written on a failure (ErrorBD reaches the caller).
int guardar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones,
                            const QDate& fecha_totales, const QString& caption);
// A relation without lines: the header alone, as answered Yes to "sin facturas".
int guardar_encabezado_relacion(const EncabezadoRelacion& e);

struct PagoRelacion {
    QString fecha, banco, forma, monto, beneficiario;
};

struct RelacionCargada {
    bool existe = false;
    EncabezadoRelacion e;
    std::vector<RenglonRelacion> renglones;  // the lines of one document together
    double total = 0;
    bool hay_pendiente = false;  // some document is not "CANCELADO"
    int obra = 0;                // work of the relation or of its documents
    int centro_costo = 0;
    PagoRelacion pago;           // the first document's payment; empty when none
};
RelacionCargada cargar_relacion_gastos(int id_rel);

// "tipo numero Comprobante nro_asi\r\n" for each posted document of the relation.
QString validar_contabilizados(int id_rel);
// The annulment text of the concept: "Anulado por <user> de fecha <today>".
QString texto_anulacion_relacion(const QString& usuario, const QDate& hoy);
// Annuls the relation in one unit of work: the concept replaced, its documents deleted (with
// their lines) or detached (id_rel 0), and the audit row; a number that no relation holds goes
// the same way (nothing to replace, its documents, if any, deleted or detached).
void anular_relacion_gastos(int id_rel, bool eliminar_documentos, const QString& concepto_mostrado,
                            const QString& caption);
// Marks every document of the lines "CANCELADO", all in one unit of work.
void marcar_relacion_pagada(const std::vector<RenglonRelacion>& renglones);

// The documents of the list, once each in list order (a new document where the key changes).
std::vector<RenglonRelacion> documentos_relacion(const std::vector<RenglonRelacion>& renglones);
// The balance offered for payment: the list total less each document's withholdings, payments
// and municipal tax, plus its credit notes.
double monto_por_pagar_relacion(const std::vector<RenglonRelacion>& renglones, double total_lista);
// The withholdings of the documents added up.
double retenciones_relacion(const std::vector<RenglonRelacion>& renglones);

}  // namespace morvel
