// "Resumen CxC": what the clients owed at a cut-off date. The default listing gives one row per
// sales document still owing at that date (a document settled later by a collection, a
// withholding, municipal tax or a credit note is recomputed as of the cut-off); the projection
// spreads each client's pending balance over the seven periods of days past due.
//
// One routine gives a sales document's figures at a cut-off date (collected, credit and debit
// notes, withholdings and municipal tax up to that date, IGTF); every receivables report reads it.
#pragma once

#include "core/rutinas/reportes.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// The filters of the summary window.
struct FiltrosCxc {
    QString tipo, codigo;            // the client (type letter and code); empty code: every client
    std::optional<QDate> desde;      // start of the period
    std::optional<QDate> hasta;      // cut-off date
    bool por_emision = false;        // the period runs on fecha_emision instead of fecha_vence
    QString tipo_doc;                // document type; empty: all
    int vendedor = 0;                // seller id; 0 all
    QString nombre_vendedor;         // printed in the title
    int tipo_moneda = 0;             // documents kept in: 0 any, 1 Bs. (factor 0), 2 dollars
    bool excluir_retenciones = false;  // "Excluir Retenciones fuera del periodo": notes section
    bool incluir_pagos = false;      // "Incluir pagos a la fecha facturas en el período"
    bool agrupado = false;           // "Agrupado por Clientes"
    bool proyeccion = false;         // "Proyección"
    MonedaReporte moneda;            // report currency (id 0: the company's own)
    QString simbolo;                 // printed with the amounts
    bool abono = false;              // columns 7 to 10 hidden
    bool pendientes_ne = false;      // "Incluir NE pendientes" (grouped layout)
    QString nombre_cliente;          // the chosen client's name as the window shows it
    QDate hoy;                       // days past due of the grouped layout count to today
};

enum class ModoResumenCxc { Documentos, Agrupado, Proyeccion };
ModoResumenCxc modo_resumen_cxc(const FiltrosCxc& f);

// One sales document as the summary queries give it.
struct DocumentoCxc {
    QString tipo_doc;
    int numero = 0;
    QString tipo, codcli, nombre;
    QDate fecha_emision, fecha_vence, fecha_iva, fecha_islr;
    double total = 0, ret = 0, ret_islr = 0, ret_iva = 0;
};

// The figures of a sales document at a cut-off date (none: without a date limit; the
// withholdings then count whatever their dates).
struct CifrasCxc {
    double cobrado = 0, notas_credito = 0, notas_debito = 0, igtf = 0, municipal = 0;
    double ret_islr = 0, ret_iva = 0;  // withheld up to the cut-off (a withholding without a date: 0)
    double bruto(const DocumentoCxc& d) const { return d.total + notas_credito + notas_debito + igtf; }
    double deducciones() const { return cobrado + municipal + ret_islr + ret_iva; }
    double saldo(const DocumentoCxc& d) const { return bruto(d) - deducciones(); }
};
// A sales document in the figures below: its type (letter case ignored) and number.
struct LlaveDocumentoCxc {
    QString tipo;
    qint64 numero = 0;
    bool operator==(const LlaveDocumentoCxc&) const = default;
};
size_t qHash(const LlaveDocumentoCxc& k, size_t semilla = 0);

// The figures of every sales document at a cut-off date (none: without a date limit), read in a
// few grouped queries when a report starts instead of five queries for each document: what was
// collected, the credit and debit notes applied (net of their own withholdings and municipal
// tax), the IGTF charged and the municipal tax withheld.
class CifrasVentasCxc {
public:
    CifrasVentasCxc(Conexion& c, const std::optional<QDate>& corte);
    CifrasCxc cifras(const DocumentoCxc& d) const;
    double igtf(const QString& tipo_doc, int numero) const;
    double municipal(const QString& tipo_doc, int numero) const;

private:
    std::optional<QDate> corte_;
    QHash<LlaveDocumentoCxc, double> cobrado_, notas_credito_, notas_debito_, igtf_, municipal_;
    QHash<LlaveDocumentoCxc, QString> error_credito_, error_debito_;  // a note with an empty amount: its message
    QString fallo_credito_, fallo_debito_;  // the notes could not be read at all: the message
};

// The report currency's value for a sales document: the one value the currency service gives
// for it (the value stored with the document, else the rate at its issue date, else today's);
// the currency's own when it gives none or several.
MonedaReporte moneda_documento_venta(Conexion& c, const MonedaReporte& m, const QString& tipo_doc, int numero, const QDate& emision);

// The heading row of the 12-column document layout (with a group title: the title row above it).
void escribir_encabezado_cxc(Hoja& h, const FiltrosCxc& f, const QString& titulo_grupo, double ancho_columna_5,
                             const QString& encabezado_columna_4);
// One document row at `fila`; a numeric `texto_4` is followed by " Días".
void escribir_fila_documento_cxc(Hoja& h, int fila, const QString& documento, const QString& texto_4, const QString& texto_5,
                                 const QDate& fecha_emision, const QDate& fecha_vence, double total, double notas, double ret_islr,
                                 double otros_impuestos, double ret_iva, double pagado, double saldo);

// The document named by column 1 of a row ("FV 000123" or "FV 123"): type and number; false
// for any other text.
bool documento_de_celda(const QString& texto, QString& tipo_doc, int& numero);

struct TotalesResumenCxc {
    double total_documentos = 0, ret_islr_otros = 0, ret_iva = 0, pagado = 0, saldo = 0;
    double anticipos = 0;  // grouped layout: the advances set against the listed clients
    int filas_documento = 0;
};

// Fills the sheet with the report the filters ask for. The listing and the projection need a
// cut-off date: without one nothing is built and ErrorSinCorte is thrown. `avanzar` is called
// once per document; false stops the report.
struct ErrorSinCorte : std::exception {
    const char* what() const noexcept override { return "Debe seleccionar una fecha para continuar"; }
};
TotalesResumenCxc resumen_cxc_documentos(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar = {});
// The general summary of the period, appended below the listing: what the period received on
// documents outside it (IVA, ISLR and second ISLR withholdings, collections), the client
// advances of the period, and the receivables account rolled forward from its balance before
// the period with the listing's totals. Needs both dates.
struct ResumenGeneralCxc {
    double saldo_inicial = 0, ret_iva_anteriores = 0, ret_islr_anteriores = 0, ret_islr2_anteriores = 0, pagos_anteriores = 0,
           anticipos = 0, cierre = 0;
};
ResumenGeneralCxc resumen_general_cxc(Conexion& c, Hoja& h, const FiltrosCxc& f, const TotalesResumenCxc& listado);

// Grouped by client: each client's documents with a balance, its advance set against them, the
// report's totals, the advances of clients not listed and, on request, the delivery notes
// pending processing valued in dollars.
TotalesResumenCxc resumen_cxc_por_cliente(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar = {});
// The totals block from row `fila` on: documents, the advance and the net when it is above 0.
// Gives the row after the block.
int escribir_totales_anticipos_cxc(Hoja& h, int fila, double total_documentos, double anticipo, const QString& simbolo);
TotalesResumenCxc proyeccion_cxc(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar = {});

}  // namespace morvel
