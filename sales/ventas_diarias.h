// The daily sales browser's rules: the list of fiscal sales documents under the browser's
// filters with their stock state, the summary sheet "RESUMEN DE VENTAS", the batch stock
// registration and recalculation of listed documents, and the lines handed to a new document
// from ticked documents.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace morvel {

class Hoja;

struct FiltrosVentasDiarias {
    int sucursal = 0;               // campus id; 0 none
    std::optional<QDate> desde;     // emission date from
    std::optional<QDate> hasta;     // emission date to
    QString codcli;                 // the client's own code (clientes.codcli); empty: all
    int vendedor = 0;               // trabajador id; 0: all
    QString nombre_vendedor;        // for the summary's title
    QString status;                 // empty: "(Todos)"
    QString usuario_nombre;         // empty: "(Todos)"; a document matches the name or the login
    QString usuario_login;
    QString tipo_doc;               // empty: every type
    enum class Inventario { Todos, EnInventario, SinInventario };
    Inventario inventario = Inventario::Todos;
    // Delivery notes instead of fiscal documents: the types that move stock without being
    // fiscal, or are flagged as delivery notes.
    bool notas_entrega = false;
};

// One listed document.
struct FilaVentaDiaria {
    QString tipo_doc;
    qlonglong numero = 0;
    QString tipo;
    QString codcli;
    QString razonsocial;
    QString status;
    QDate emision;
    QDate vence;
    double total = 0;
    QString tipo_doca;
    QVariant numeroa;
    QString direccion;
    double mcant = 0;     // stock lines less stock movements (0 when they match)
    QVariant mcant2;      // surgery lines against movements; Null when either sum is empty
    bool mr = false;      // a stock movement exists

    QString cliente() const { return tipo + QLatin1Char('-') + codcli; }
    QString condicion() const;           // "CONTADO" / "CREDITO"
    QString inventario() const;          // "No Inventariado", "OK", "Verificar n"
    bool negrita() const { return mr; }
    QString asociado() const;            // "tipo_doca numeroa" when of another type
    QString oculto() const;              // tipo;codcli;direccion;razonsocial
};

// The documents of fiscal types under the filters, ordered by control number, type and number,
// the stock filter applied. Errors reach the caller.
std::vector<FilaVentaDiaria> consultar_ventas_diarias(const FiltrosVentasDiarias& f);

// The summary sheet "RESUMEN DE VENTAS" of the documents under the filters (types that are
// fiscal, or with no fiscal printer also those that move stock or take payment; no branch and
// no stock filter): heading, one row per document from row 7 and the "Total General" row.
// Returns the total. Errors reach the caller with the rows written so far.
double llenar_resumen_ventas(Hoja& hoja, const FiltrosVentasDiarias& f);

// Registers one sales document into stock, once per (warehouse, line date) pair of its lines,
// with `fecha` (or, when absent, the date of the first pair) and the pair's warehouse. A
// document already registered is left alone (with `sin_devoluciones_cliente`, a client's return
// of its goods does not make it registered). `cliente`: type letter, a separator and the code.
// Errors of the stock engine reach the caller (ErrorBD), which must roll back.
void procesar_movimientos(const QString& tipo_doc, const QString& numero, const QString& cliente,
                          std::optional<QDate> fecha, bool sin_devoluciones_cliente = false);

// "Procesar": for each listed document not annulled, lines without warehouse take `almacen`,
// then the document is registered (each document in a transaction of its own), dated
// `fecha_mov` or its emission date. A document whose registration fails shows the warning box
// and the batch goes on; a failing warehouse update shows it and ends the batch there (the
// documents before it stay registered), and -1 is returned. Returns the documents registered.
// With `por_vencimiento` a document without `fecha_mov` is dated by its due date.
int procesar_documentos_lista(const std::vector<FilaVentaDiaria>& filas, int almacen, std::optional<QDate> fecha_mov,
                              bool por_vencimiento = false);

// "Re-Calcular": for each listed document whose stock state reads "Verificar", its own
// movements are annulled ("Descuadre al momento de registrar en el inventario", zero quantities
// and prices; a client's return of its goods is left as it is) and it is registered again dated
// by its lines, all documents in one transaction: a failure of an annulment rolls the whole pass
// back and the warning box says why (-1 returned). A document that cannot be registered again
// keeps its old movements annulled without new ones, its failure told in the warning box once
// the pass is committed, and the pass goes on. Returns the documents recalculated.
int recalcular_documentos_lista(const std::vector<FilaVentaDiaria>& filas);

// The lines of the given documents (type, number) as records of renglones_documento, in the
// order given and read. With `con_articulo`, lines whose article no longer exists are left out
// and each record takes its article's sale multiple; without it every line of the document is
// handed over. Also hands over the client of the last document through `oculto` of its row.
void renglones_documentos_marcados(const std::vector<FilaVentaDiaria>& marcadas, bool con_articulo = true);

}  // namespace morvel
