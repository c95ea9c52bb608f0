// The daily purchases browser's rules: the purchase documents of a period with their stock
// state, their batch registration into stock and recalculation, and the lines handed to a new
// purchase made from ticked documents.
#pragma once

#include "inventory/inventario_documentos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;

struct FiltrosComprasDiarias {
    QDate desde, hasta;       // declaration date, both included
    QString status;           // empty: "(Todos)"
    QString tipo_doc;         // empty: every type of `tipos`
    QStringList tipos;        // the types the user may use (empty: all)
    QString codprov;          // empty: every supplier
    int sucursal = 0;         // the user's branch; 0 none
    bool importacion = false; // the import purchases (a dollar rate above 0) instead of the others
    bool solo_notas = false;  // only series that are not fiscal and move stock (receiving notes)
    bool pendiente_sin_movimientos = false;  // a document without movement lines is pending by its lines (else 0)
};

struct FilaCompraDiaria {
    QString tipo_doc, numero, codprov, tipo, codcli, razonsocial, direccion, status, tipo_doca, numeroa;
    QDate emision, vence;
    double total = 0;
    double mcant = 0;         // stored quantity with warehouse less the quantity registered (negative: more registered)
    int mov_registrado = 0;   // stock movements not annulled
    bool marcable = false;       // pending or its own associate, of a series that is not fiscal
    bool toma_pagos = false;     // its series takes payments
    bool seleccionable = false;  // may be ticked for a new document: marcable, of a series that takes no payments
    bool mueve_inventario = false;  // its series moves stock

    QString cliente() const { return tipo + QLatin1Char('-') + codcli; }
    QString condicion() const;   // "CONTADO" / "CREDITO"
    QString inventario() const;  // "OK", "Verificar n", "No Registrado"
    QString oculto() const;      // codprov;tipo;codcli;name;address
};

// The documents under the filters (never those in a foreign currency). Errors reach the caller.
std::vector<FilaCompraDiaria> consultar_compras_diarias(const FiltrosComprasDiarias& f);

// The summary sheet "RESUMEN DE COMPRAS" of the documents under the filters (every branch):
// heading, column headings on row 6, one row per document from row 7 and the "Total General"
// row; the sheet is locked. Returns the total (credit notes subtract, annulled documents add
// nothing). Errors reach the caller with the rows written so far.
double llenar_resumen_compras(Hoja& hoja, const FiltrosComprasDiarias& f);

// Registers one purchase document into stock (entries; exits for a credit note), dated `fecha`
// or, when absent, by its first line's date (left in `fecha`). A document already registered is
// left alone. Errors reach the caller, which rolls back. With `lineas_como_guardadas` its lines
// enter as stored: their quantity at their price, entries whatever the series or in the series'
// direction (see registrar_inventario_documento); otherwise at their landed cost in the article's unit.
void registrar_movimientos(const QString& tipo, const QString& numero, const QString& proveedor, std::optional<QDate>& fecha,
                           LineasGuardadas lineas_como_guardadas = LineasGuardadas::no);

// "Procesar": each listed document not annulled gives `almacen` to its lines without one (with
// `solo_inventario`, only those of "Inventario" articles; without it, whatever the article) and is
// registered (dated `fecha_mov`, or its issue date), all of it or nothing; a failing one is named
// in the warning box and skipped. `avance(i)` is told of each document before it is posted.
// Returns the documents processed. `lineas_como_guardadas`: see registrar_movimientos.
int procesar_compras_lista(const std::vector<FilaCompraDiaria>& filas, int almacen, std::optional<QDate> fecha_mov,
                           bool solo_inventario = true, const std::function<void(int)>& avance = {},
                           LineasGuardadas lineas_como_guardadas = LineasGuardadas::no);

// "Re-Calcular": each listed document whose stock state reads "Verificar" has its movements
// annulled and is registered again, the whole pass in one transaction: a failure rolls it all
// back and the warning box names the document and says why. Returns the documents recalculated
// (-1 after a failure). `lineas_como_guardadas`: see registrar_movimientos.
int recalcular_compras_lista(const std::vector<FilaCompraDiaria>& filas, LineasGuardadas lineas_como_guardadas = LineasGuardadas::no);

}  // namespace morvel
