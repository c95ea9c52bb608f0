// The IVA withholdings of a period: what clients withheld on the company's sales documents, or
// what the company withheld on its purchases (with the vouchers that were annulled), and the
// amounts per withholding code that an expense voucher pays.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace morvel {

class Conexion;

struct FiltroResumenIva {
    bool compras = false;  // false: sales documents
    QDate desde, hasta;    // withholding dates, both inclusive
    QString tipo, codigo;  // the client (letter and code) or supplier (code); empty code: all
    std::optional<double> porc_retencion;  // the chosen code's percentage: every code with it
    std::optional<int> vendedor;           // sales only
};

struct FilaResumenIva {
    QDate fecha_documento, fecha_iva;
    QString tipo_doc, numero, control;
    QString rif, nombre;  // the party's letter, a blank and number; "**ANULADO**" names an annulled voucher
    QString retencion;    // the code's description
    double porc_retencion = 0, porc_iva = 0;
    double retenido = 0;  // with the additional IVA; negative on a credit note, 0 on an annulled document
    QString comprobante;
    QString proveedor;  // the purchase's supplier code; empty on sales and annulled vouchers
    bool voucher_anulado = false;
};

struct ResumenIva {
    std::vector<FilaResumenIva> filas;
    double total = 0;  // the rows' amounts as they show them (the company's amount mask), added
};

// Sales: one row per withheld document (never "PS") and part at a rate of its own (general,
// additional, reduced), by issue date. Purchases: one row per
// document and (rate, letter) of its taxed lines, with the IVA supplier in place of the supplier
// when the purchase names one, and one row per annulled IVA voucher of the period (no filter
// applies to those), all by voucher number. An import's additional IVA (rounded to 3 decimals)
// and its rate go to the letter "A" row. Database errors reach the caller.
ResumenIva leer_resumen_retenciones_iva(Conexion& c, const FiltroResumenIva& filtro);

struct ElementoLiquidacionIva {
    QString cuenta, descripcion;
    double monto = 0;
};

// The IVA withheld on the purchases of the period per withholding code, by description:
// (price x quantity rounded to 3 decimals) x rate x withholding percentage; no filter but the
// period; the additional IVA left out; credit notes subtract, annulled documents count nothing.
std::vector<ElementoLiquidacionIva> liquidacion_retenciones_iva(Conexion& c, const QDate& desde, const QDate& hasta);

// The codes of tipo_doc whose flag column (td_nc, td_nd ...) is set.
QSet<QString> tipos_doc_con_bandera(Conexion& c, const QString& columna);

// A grouped read of purchases whose rows are one per group: "SELECT " + `columnas` (each
// `expresion` or `expresion AS nombre`) + `resto` (from FROM to GROUP BY) + " ORDER BY " + `orden`
// (columns written as `a.nombre`, each also a column of the list by that name). On SQLite that is
// the statement. On MariaDB the grouped statement is read through an outer one that sends the
// columns named in `cifras` (dates and amounts) as the server's text, ordered by the same names:
// the driver's conversion of those values costs more than the rest of the row, and made text
// inside the grouped statement they would widen the temporary table that groups the lines.
QString consulta_agrupada_cifras_texto(const Conexion& c, const QStringList& columnas, const QString& resto,
                                       const QStringList& cifras, const QString& orden);

}  // namespace morvel
