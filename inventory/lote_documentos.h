// What the daily sales and purchases browsers share when they register listed documents into
// stock: the documents in units of work that commit them or name the one that fails, and the
// annulment of a document's stock movements before it is registered again (or when it is
// deleted).
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace morvel {

// A document whose stock movements are looked up: a sale by type and number (mi_nro_fv), a
// purchase by type, number and supplier (mi_nro_fc, mi_cod_prov).
struct DocumentoInventario {
    QString tipo_doc;
    QString numero;
    QString proveedor;  // empty for a sale
    bool es_venta() const { return proveedor.isEmpty(); }
};

// The document's stock movements (those not annulled yet, or every one when `todos`) as the text
// of a query after its SELECT: columns mi_id, mi_cod_alm, mi_tipo_mov; bound the document's type
// and number, and for a purchase its supplier.
QString movimientos_de_documento(bool venta, bool todos);
// Annuls the document's stock movements (those not annulled yet, or every one when `todos`):
// annulment date today, status "ANULADO", the reason given, and their lines' quantity and price
// set to 0. Runs in the caller's transaction; errors reach the caller. Returns the movements.
int anular_movimientos_documento(const DocumentoInventario& d, const QString& motivo, bool todos = false);
// The same of movements already found (number, warehouse, direction), in the order given. Inside
// a batch whose lines wait together (RenglonesJuntos) their lines' annulment waits with them: the
// caller then reads the movements' lines only through the stock engine until they are written.
// With `encabezados_al_final`, inside a unit of work of registrar_documentos_en_lote on MariaDB,
// the headers' annulment (date, status, reason, the values of now) waits too and is written at
// the end of the unit of work, many to a statement: for a caller that reads nothing of these
// headers meanwhile (not whether their document has a movement not annulled). Elsewhere it is
// written at once.
void anular_movimientos(const std::vector<std::array<int, 3>>& movimientos, const QString& motivo, bool encabezados_al_final = false);
// Annuls one movement header (number, warehouse, direction) at once: annulment date `fecha`,
// status "ANULADO", the reason given; its lines are left as they are. Runs in the caller's
// transaction; errors reach the caller.
void anular_encabezado_movimiento(const std::array<int, 3>& movimiento, const QDate& fecha, const QString& motivo);

// What a failing document does to a batch of registrar_documentos_en_lote.
enum class ModoLote {
    PorDocumento,  // it is rolled back alone; the batch goes on with the next document
    HastaLaFalla,  // it is rolled back alone and ends the batch: the documents before it stay done
    UnaUnidad,     // the whole batch is one unit of work, rolled back whole
};

// Runs `registrar(i)` for i from 0 to cantidad - 1, in order, a block of documents in each unit
// of work: a document that fails is rolled back whole (the others of its block are posted again
// one by one), the warning box names it and says why, and the batch goes on or ends as `modo`
// says. `registrar` may
// therefore run more than once for a document; it shows nothing and sets from the start what it
// changes. `nombre(i)` names the document in that box. Returns the documents done.
// With `juntar_renglones` the stock lines of a whole block wait and are written together
// (RenglonesJuntos): only for a `registrar` that reads no movements but through the line writer.
// `avance(i)`, when given, is told of each document before it is posted (to show the progress).
// `preparar(desde, hasta)`, when given, runs in each unit of work before its documents, those
// from `desde` to `hasta` - 1 (one alone when a block is posted again document by document).
// With ModoLote::UnaUnidad the whole run is one unit of work instead (its blocks prepared and
// written in turn inside it): a failure rolls back every document of the run, the warning box
// names the document it stopped at and says why, and nothing is done (-1 returned).
int registrar_documentos_en_lote(int cantidad, const std::function<bool(int)>& registrar,
                                 const std::function<QString(int)>& nombre, bool juntar_renglones = false,
                                 const std::function<void(int)>& avance = {},
                                 const std::function<void(int, int)>& preparar = {},
                                 ModoLote modo = ModoLote::PorDocumento);

}  // namespace morvel
