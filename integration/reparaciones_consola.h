// The support console's repairs of the open company's data (the session's connection). Each
// writes in one transaction: it either does all its changes or none. The repairs that change
// many documents on a rule first work out what they will change (prever_*), then apply it.
#pragma once

#include "schema/listas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace morvel {

// Told of the document or code being worked on (the console shows it in its caption).
using AvisoReparacion = std::function<void(const QString& texto)>;

// ---- "Pagos": sales documents marked "PAGADO"
struct VentaCubierta {
    QString tipo_doc;
    int numero = 0;
    double total = 0;
    double abonado = 0;
};
struct PrevisionPagos {
    int migradas = 0;                 // pending documents flagged as migrated (mig <> 0): taken as paid
    QList<VentaCubierta> cubiertas;   // pending documents whose receipt lines cover their total
    int con_abonos = 0;               // pending documents with receipt lines (covered or not)
};
PrevisionPagos prever_pagos_ventas(const AvisoReparacion& aviso = {});
// Marks what the forecast found; returns the documents marked.
int aplicar_pagos_ventas(const PrevisionPagos& p, const AvisoReparacion& aviso = {});

// ---- "Relacion ": one due date for the purchase documents of each expense relation
struct VencimientoRelacion {
    int id_rel = 0;
    int documentos = 0;
    QDateTime vence;  // the emission date of the last of its documents read, plus one day
};
QList<VencimientoRelacion> prever_vencimientos_relaciones();
int aplicar_vencimientos_relaciones(const QList<VencimientoRelacion>& v);

// ---- "Ajustar Compra": the totals of every purchase document not annulled, from its lines and
// the VAT rates valid at its date. Returns the documents recomputed.
int recalcular_totales_compras(const AvisoReparacion& aviso = {});

// ---- "Vendedor": each client's seller on the client's sales documents
struct ResultadoVendedores {
    int clientes = 0;    // clients with a seller
    int documentos = 0;  // sales documents given their client's seller
};
ResultadoVendedores asignar_vendedor_ventas(const AvisoReparacion& aviso = {});

// ---- "Status EncCxc": `status` of the money movements required, 'PENDIENTE' by default. The
// empty statuses are filled before the column becomes required. Returns the statements that
// failed ("enc_cxc: message"); rows_actualizadas receives the statuses filled.
QStringList corregir_status_movimientos(int* filas_actualizadas = nullptr);

// ---- "Nro Reporte Z": the list of Z report numbers per day rebuilt from the sales headers.
// Returns the rows written.
int crear_reportes_z_por_dia();

// ---- "Total Aduana": the customs cost of the purchase lines dated on or after a day set to zero.
// A date the user typed ("dd/mm/aaaa"); invalid when the text is not one.
QDate fecha_consola(const QString& texto);
// Sets the customs cost above zero of the purchase lines dated on or after `desde` to zero;
// returns the lines changed.
int aplicar_total_aduana(const QDate& desde);

// ---- "Clientes" / "Proveedores": the tax-id numbers written with the mask "00000000-0". A number
// (once its dashes are removed) gets its digits zero-filled to nine places with a "-" before the
// last (more than nine digits are all kept); any other text only loses its dashes.
QString mascara_rif(const QString& codigo);
struct CambioRif {
    QString clave;     // clients: the type letter; suppliers: the supplier code
    QString anterior;  // the tax-id number as stored
    QString nuevo;     // as the mask writes it
};
// The clients (by type and number) whose number the mask changes, and every supplier with its
// number as the mask writes it.
QList<CambioRif> prever_rif_clientes();
QList<CambioRif> prever_rif_proveedores();
// Applies the changes in one transaction. A client change that would give two clients of one
// type the same number is refused whole (ErrorBD naming the pair). Documents that name the client
// follow through the keys' update cascade; a supplier's purchase headers get its new number.
int aplicar_rif_clientes(const QList<CambioRif>& cambios, const AvisoReparacion& aviso = {});
int aplicar_rif_proveedores(const QList<CambioRif>& cambios, const AvisoReparacion& aviso = {});

// ---- "Clientes Código": every client's internal code renumbered 00000001, 00000002, ... in the
// order of type and number, in one transaction. Returns the clients renumbered.
int renumerar_codigos_clientes(const AvisoReparacion& aviso = {});

// ---- "Índice": the foreign keys of the company's tables applied again, each table's statement
// whole or not at all. On SQLite the keys come with the tables: nothing is run.
struct ResultadoIndices {
    bool sqlite = false;
    QStringList agregadas;   // the tables whose keys were added
    QStringList rechazadas;  // the tables whose statement the server refused
};
ResultadoIndices reaplicar_claves_foraneas(const AvisoReparacion& aviso = {});
// The statements it runs: the company's key list, with the sales lines' third key to their
// header (fk_rv_evta) and the contract additions' key under the name of the contract
// authorisations' (fk_adicc), which the server refuses once that one stands.
QList<SentenciaLista> lista_claves_indice();

}  // namespace morvel
