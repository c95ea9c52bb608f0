// The supplier and client browsers (FrmDetProv, FrmDetClientes): their lists and the histories
// of the supplier or client chosen, written into report sheets.
//
// The list sheet: row 1 the column heads, row 2 "(Nuevo)", one row per supplier or client from
// row 3; columns 4 and 5 (hidden) hold the identification type and number. The documents and
// payments sheets: row 1 the heads, one row per document or payment from row 2. The article
// sheet: the report heading in rows 1 to 5, then per article a title row, a row of column heads,
// its lines and one empty row.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Hoja;

inline const QString kNuevoSocio = QStringLiteral("(Nuevo)");
inline const QString kTodosSocios = QStringLiteral("(Todos)");

constexpr int kFilaTitulosLista = 1;
constexpr int kFilaNuevoLista = 2;
constexpr int kPrimeraFilaLista = 3;
constexpr int kPrimeraFilaDocumentos = 2;
constexpr int kPrimeraFilaPagos = 2;
constexpr int kPrimeraFilaArticulosSocio = 6;

// ---- shared layout
// The list with its heads and only the "(Nuevo)" row, columns 4 and 5 hidden, locked.
void limpiar_lista_socios(Hoja& lista);
void agregar_fila_lista(Hoja& lista, const QString& codigo, const QString& nombre, const QString& clasificacion,
                        const QString& tipo, const QString& numero);
// The documents sheet with its heads and no documents.
void limpiar_documentos_socio(Hoja& documentos);
void agregar_fila_documento(Hoja& documentos, const QString& fecha, const QString& documento, const QString& status,
                            const QString& ultimo_pago, double total, double saldo);
// The payments sheet with its heads and no payments.
void limpiar_pagos_socio(Hoja& pagos);
// An empty article sheet (no rows).
void limpiar_hoja_articulos_socio(Hoja& hoja);
// The article sheet's heading in rows 1 to 5: 7 columns, title "Información General " + name.
void preparar_hoja_articulos_socio(Hoja& hoja, const QString& nombre);
// The two rows that open an article's block: "code description" (bold, size 12), then the heads.
void agregar_encabezado_articulo(Hoja& hoja, const QString& texto);
// One document line of the article: date, document, quantity, price, sub-total, IVA %, total.
// Returns the row written.
int agregar_fila_renglon(Hoja& hoja, const QString& fecha, const QString& documento, double cantidad, double precio,
                         double porc_iva);

// The document type and number of a documents row's "Documento" text (type, blank, number).
void separar_documento(const QString& texto, QString& tipo, QString& numero);

// ---- suppliers
// Rebuilds the supplier list: those of the classification (0: all) whose `codigo` or `nombre`
// contains the text (empty: all). Returns the number listed. Errors reach the caller.
int cargar_lista_proveedores(Hoja& lista, int clasificacion, const QString& texto);
// The supplier's purchase documents (of one type unless `tipo_doc` is empty or "(Todos)"), newest
// first, each with its last payment and its balance: total − (paid + withheld) + credit notes,
// rounded to cents. Errors reach the caller (the rows written stay).
int cargar_documentos_proveedor(Hoja& documentos, const QString& codprov, const QString& tipo_doc);
// The supplier's payments grouped by bank, date, line description, type and number, newest
// first: only movements up to `limite` when valid, of one type unless "(Todos)"; lines of amount
// 0 left out.
int cargar_pagos_proveedor(Hoja& pagos, const QString& codprov, const QDate& limite, const QString& tipo_mov);
// The articles bought from the supplier, each with every purchase line, newest first.
int cargar_articulos_proveedor(Hoja& hoja, const QString& codprov, const QString& nombre);

// ---- clients
// Rebuilds the client list: those of the classification (0: all) whose `codcli`, `codigo`,
// `razonsocial`, `direccion` or `dircobro` contains the text, ordered by `codcli`.
int cargar_lista_clientes(Hoja& lista, int clasificacion, const QString& texto);
// The client's sales documents (billed to it or naming it as the patient), newest first, each with
// its last collection and its balance: total − (withheld + collected).
int cargar_documentos_cliente(Hoja& documentos, const QString& tipo, const QString& codigo, const QString& tipo_doc);
// The articles sold to the client (documents billed to it), each with every sales line; with
// `con_descripcion` an 8th column holds each line's own description.
int cargar_articulos_cliente(Hoja& hoja, const QString& tipo, const QString& codigo, const QString& nombre,
                             bool con_descripcion);

}  // namespace morvel
