// "Resumen Cxp": what the company owed its suppliers at a cut-off date, in four reports over one
// sheet layout: grouped by supplier, projected over due-date ranges, and the document listing
// (all documents up to the cut-off, or those of a period) ending with a section of payments of
// documents declared outside the period.
//
// One routine gives a purchase document's figures at a cut-off date (IGTF, payments, credit
// notes, municipal tax, withholdings made after the cut-off, last payment); the four reports
// and the payment order read it.
#pragma once

#include "core/rutinas/reportes.h"
#include "reports/cxc_cxp/proyeccion_vencimientos.h"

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
struct FiltrosCxp {
    QString codprov;               // trimmed; empty: every supplier
    std::optional<QDate> desde;    // start of the period
    std::optional<QDate> hasta;    // cut-off date
    bool solo_pendientes = true;   // "Solo Documentos Pendientes de pago"
    bool agrupado = false;         // "Agrupado por Proveedor"
    bool proyeccion = false;       // "Proyección"
    int filtro = 0;                // 0 all, 1 no expense relation, 2 expense relation
    int clasificacion = 0;         // supplier classification id; 0 all
    int tipo_moneda = 0;           // documents kept in: 0 any, 1 Bs. (factor 0), 2 dollars
    MonedaReporte moneda;          // report currency (id 0: the company's own)
    QString simbolo;               // printed with the amounts
    QDate hoy;                     // today (days overdue of the grouped report)
};

enum class ModoResumenCxp { Agrupado, Proyeccion, Documentos, Periodo };
// The report the filters ask for: grouped, projection, the listing at a cut-off date (pending
// only off and no start date) or the listing of a period.
ModoResumenCxp modo_resumen_cxp(const FiltrosCxp& f);

// One purchase document as the summary queries give it. Amounts in the company's currency:
// `total` is the stored total × `dolar` when above 0; `ret` all IVA and ISLR withholdings.
struct DocumentoResumenCxp {
    QString tipo_doc, numero, tipo, codcli, codprov, nombre;
    QDate fecha_emision, fecha_vence, fecha_declaracion, fecha_iva, fecha_islr;
    double total = 0, ret = 0, ret_islr = 0, ret_islr2 = 0, ret_iva = 0;
};

// The figures of a document at a cut-off date.
struct CifrasCxp {
    double igtf = 0;        // IGTF charged
    double pagado = 0;      // payments up to `limite_pagos` (all when none)
    double notas = 0;       // credit notes applied up to the cut-off
    double municipal = 0;   // municipal tax withheld up to the cut-off
    double pendientes = 0;  // withholdings made after the cut-off (added back)
    QString ultimo_pago;    // "DD/MM/YYYY" of the newest payment, "-" when none
};
CifrasCxp cifras_documento_cxp(const DocumentoResumenCxp& d, const std::optional<QDate>& corte, const std::optional<QDate>& limite_pagos,
                               bool con_pendientes);

// The figures of a document already read in place of cifras_documento_cxp's look-ups: each
// figure it does not hold is looked up, its payments unless `pagado` (with `ultimo_pago`) holds
// them.
struct BusquedasCxp {
    bool notas_nulas = false;  // its notes' look-up meets a note without an amount (its message, 0)
    std::optional<double> pagado;
    QString ultimo_pago;
    std::optional<double> notas_leidas, igtf_leido, municipal_leido;  // figures already read
};

// cifras_documento_cxp of many documents, the same figures and messages: each supplier's
// payments, IGTF, municipal tax and credit notes are read grouped by document (one statement for
// each table), and a document they do not name has no rows in them. A document they name in more
// than one spelling, in one its look-up would not match, or with rows whose sum could depend on
// the order they are added in (IGTF and municipal tax: more than two; notes: a sum that differs
// between orders, or more than six) is looked up by itself; a note without an amount gives the
// message its look-up gives. `docs` must outlive the object.
class CifrasDocumentosCxp {
public:
    CifrasDocumentosCxp(Conexion& c, const std::vector<DocumentoResumenCxp>& docs, const std::optional<QDate>& corte,
                        const std::optional<QDate>& limite_pagos);
    CifrasCxp cifras(size_t i, bool con_pendientes) const;

private:
    const std::vector<DocumentoResumenCxp>& docs_;
    std::optional<QDate> corte_, limite_;
    std::vector<BusquedasCxp> busquedas_;
};

// A supplier's documents open at the cut-off date (still pending, or named by a payment dated
// after it) with the window's filters, by declaration and due date; `solo_fiscales` keeps the
// fiscal types only.
std::vector<DocumentoResumenCxp> documentos_abiertos_cxp(Conexion& c, const FiltrosCxp& f, const QString& codprov,
                                                         bool solo_fiscales = false);

// The same figures for many documents, read with a few grouped queries instead of five
// queries per document (of one supplier when `codprov` is not empty). The figures are those of
// cifras_documento_cxp for the same cut-off and payment limit; without `con_ultimo_pago` the
// newest payment is not read and `ultimo_pago` stays empty. With `notas_al_limite` the credit
// notes count up to the payment limit (all of them when there is none) instead of the cut-off.
// With `solo_pagado` only the payments are read: municipal tax, IGTF and credit notes stay 0.
class CifrasComprasCxp {
public:
    CifrasComprasCxp(Conexion& c, const QString& codprov, const std::optional<QDate>& corte, const std::optional<QDate>& limite_pagos,
                     bool con_ultimo_pago = true, bool notas_al_limite = false, bool solo_pagado = false);
    CifrasCxp cifras(const DocumentoResumenCxp& d, bool con_pendientes) const;

private:
    std::optional<QDate> corte_;
    bool con_ultimo_pago_ = true;
    // a document's figures, found with one look-up
    struct Figuras {
        double pagado = 0, notas = 0, municipal = 0, igtf = 0;
        QDate ultimo_pago;
        bool con_pago = false;  // its newest payment was read
    };
    QHash<QString, Figuras> figuras_;
};

// The report currency's value for a purchase document: the value stored with it when exactly
// one exists in that currency, else the currency's own.
MonedaReporte moneda_documento_compra(Conexion& c, const MonedaReporte& m, const QString& tipo_doc, const QString& numero,
                                      const QString& codprov);

// moneda_documento_compra for many documents, read in one grouped query (of one supplier when
// `codprov` is not empty); nothing is read when `m` converts nothing.
class MonedasComprasCxp {
public:
    MonedasComprasCxp(Conexion& c, const MonedaReporte& m, const QString& codprov = QString());
    MonedaReporte de(const QString& tipo_doc, const QString& numero, const QString& codprov) const;
    // `de`, but a document with no value stored in the currency takes the currency's value in
    // force at `fecha` (today's, the report currency's own, when it has none then).
    MonedaReporte de_o_fecha(Conexion& c, const QString& tipo_doc, const QString& numero, const QString& codprov,
                             const QDate& fecha) const;

private:
    struct Valor {
        int filas = 0;
        QString operacion;
        double tasa = 0;
    };
    MonedaReporte m_;
    bool mysql_ = false;
    QHash<QString, Valor> valores_;
};

// A document row of the sheet, for the double click that opens it.
struct FilaDocumentoCxp {
    int fila = 0;
    QString tipo_doc, numero, codprov;
};

struct TotalesResumenCxp {
    double documentos = 0, notas = 0, pagos = 0, saldo = 0;  // in the company's currency
    std::vector<FilaDocumentoCxp> filas;                     // the document rows written
    const FilaDocumentoCxp* documento_en(int fila) const;
};

// Fills the sheet with the report of `modo` (rows 1-5 the heading). `avanzar` is called once
// per document; false stops the report.
TotalesResumenCxp generar_resumen_cxp(Conexion& c, Hoja& h, const FiltrosCxp& f, const std::function<bool()>& avanzar = {});

}  // namespace morvel
