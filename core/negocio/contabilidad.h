// Ledger balances, the result of a period, account lookups, and the translation between ids
// and descriptions of cost centres and works.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QStringList>

#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// An amount expression converted by its journal entry's currency row `m` (multiplied by a rate
// above 0 when the row's word is exactly "Multiplica", divided by it otherwise, left as it is when
// the rate is not above 0). The rate is read as a plain double: on MariaDB a
// product or quotient of a DOUBLE(M,D) column otherwise takes a fixed number of decimals (D + 4
// for a quotient), which its text keeps, so that the figure lost digits SQLite keeps.
QString monto_por_tasa_sql(const QString& expresion);

// Debit minus credit of the account and its sub-accounts (codes that begin with it, present in
// plan_cuentas) over the entries dated before the day. Errors reach the caller.
double saldo_anterior_cuenta(const QString& cuenta, const QDate& fecha);
// Debit minus credit of exactly this account over the entries dated up to the day.
double saldo_cuenta_a_fecha(const QString& cuenta, const QDate& fecha);
// Result of the period over the income-statement accounts. `factor` is an operator ("*" or "/")
// and a number with a decimal point, applied to the sum; with "*1" and a currency above 0 the
// lines are converted to that currency instead. A result from −0.5 to 0.5 (rounded to a whole
// number, halves to even, it is 0) gives exactly 0. A failure shows the warning box and gives 0.
double resultado_ejercicio_periodo(const QDate& desde, const QDate& hasta, bool con_cierre, bool con_reajuste,
                                   int moneda, const QString& factor);

// Balance and movement queries of the journal (lines of ren_asiento by the date of their
// entry, as_fecha). The account code is trimmed; with `exacta` only lines posted to exactly that
// code count, else every line whose code begins with it. Closing entries count only with
// `con_cierre`; readjustment entries only when `con_reajuste` is not 0. `factor` is the
// fixed-rate term ("*" or "/" and a number, "*1" for none); with "*1" and a currency above 0
// the amounts are converted line by line with the entry's stored currency row of module
// "Contabilidad" (entries without one are left out). Results that round to 0.00 are exactly 0.
// Database errors reach the caller; an invalid term is an ErrorBD.
struct TerceroAsiento {
    QString codprov;  // the line's supplier code, or
    QString tipo;     // the line's client type and code
    QString codigo;
    bool vacio() const { return codprov.isEmpty() && tipo.isEmpty() && codigo.isEmpty(); }
};
// Balance (debit − credit) over the entries dated from 01/01/1900 to the day before `desde`.
double saldo_anterior_cuenta_moneda(const QString& cuenta, bool exacta, const QDate& desde, bool con_cierre,
                                    int con_reajuste, int moneda, const QString& factor,
                                    const TerceroAsiento& tercero = {});
// Debits / credits over the entries dated from `desde` to `hasta`, both included; a bank
// account (trimmed) when not empty keeps only the lines of that account.
double total_debe_cuenta_periodo(const QString& cuenta, bool exacta, const QDate& desde, const QDate& hasta,
                                 bool con_cierre, int con_reajuste, const QString& banco, int moneda,
                                 const QString& factor);
double total_haber_cuenta_periodo(const QString& cuenta, bool exacta, const QDate& desde, const QDate& hasta,
                                  bool con_cierre, int con_reajuste, const QString& banco, int moneda,
                                  const QString& factor);
// Debits and credits of several accounts at once, each posted to exactly its code (trimmed),
// as total_debe_cuenta_periodo and total_haber_cuenta_periodo give them with `exacta` and no
// bank account: one grouped read instead of two per account. The result follows `cuentas`.
struct TotalesCuentaPeriodo {
    double debe = 0;
    double haber = 0;
};
std::vector<TotalesCuentaPeriodo> totales_cuentas_periodo(const QStringList& cuentas, const QDate& desde, const QDate& hasta,
                                                          bool con_cierre, int con_reajuste, int moneda, const QString& factor);

// A query with its values bound in order; a caller may append text and values.
struct ConsultaContable {
    QString sql;
    QVariantList valores;
};
// Per-account figures over plan_cuentas p: codigo, descripcion, movimiento, msi (balance of the
// account and its sub-accounts before `desde`), mdebe and mhaber (debits and credits posted to
// exactly the account in the period); NULL where no line counts. Closing entries always count.
// Stored rates apply when `tasa_fija` is 0 and `moneda` is above 0, else the term applies.
// One row per account of the chart; the caller appends its condition on p and "ORDER BY p.codigo".
ConsultaContable armar_sql_saldos_cuentas(const QDate& desde, const QDate& hasta, int moneda, double tasa_fija,
                                          const QString& factor, int con_reajuste);
// One row per journal line of the period: das_cc_asi and ms_i (debit − credit, converted).
ConsultaContable armar_sql_movimientos_cuentas(const QDate& desde, const QDate& hasta, bool con_cierre,
                                               int con_reajuste, const QString& banco, int moneda,
                                               const QString& factor);
// True when a journal line names the account or an account below it.
bool cuenta_tiene_asientos(const QString& cuenta);
// True when plan_cuentas has exactly that code (not trimmed); false on a database error.
bool existe_codigo_plan_cuentas(const QString& cuenta);
// Latest / earliest entry date; now when the journal is empty. A failure shows the warning box
// and gives a null date.
QDateTime fecha_ultimo_asiento();
QDateTime fecha_primer_asiento();

// A failure shows the warning box and gives false.
bool existe_cuenta_contable(const QString& cuenta);
// "NO ESPECIFICADA" when the account does not exist. Errors reach the caller.
QString buscar_descripcion_cuenta_contable(const QString& cuenta);
QString buscar_descripcion_cuenta_contable(Conexion& c, const QString& cuenta);
QString cuenta_cxc_serie_contrato(const QString& serie);
QString cuenta_cxc_serie_contrato(Conexion& c, const QString& serie);
QString cuenta_contable_trabajador(int clase, int id_trabajador);
// The journal text of a receipt (kind 0) or payment (kind 1): party name, a blank and the
// line's description; empty text when none or on any failure (no message). The line is the
// movement's first (by its id) that names a stored document, not whichever the database reads
// first; of a payment's suppliers sharing the purchase's identification, its own, else the first
// by code as the text columns compare codes (orden_por_cotejo), on both back ends.
QString concepto_movimiento_pago(int id_mov, quint8 clase);

// Cost centres and works by id and description; empty text or 0 when none. A failure shows the
// warning box and gives the empty value.
QString buscar_descripcion_centro_costo(const QVariant& id);
int buscar_id_centro_costo(const QVariant& descripcion);
int buscar_id_obra(const QVariant& descripcion);
QString buscar_descripcion_obra(const QVariant& id);
// The worker's cost centre (its department's, else its employee type's when above 0), also left
// in traspaso().obra_id (Null when none).
QString buscar_centro_costo_trabajador(int id_trabajador);

// Drop-down list of a sheet cell: the cost centres linked to the account (every linked one
// when `todos`), or the works of a cost centre (every works when it is not a number above 0).
void cargar_lista_centros_costo_celda(const QString& cuenta, int fila, int columna, Hoja& grilla, bool todos);
void cargar_lista_obras_celda(int fila, int columna, Hoja& grilla, const QVariant& centro_costo);

}  // namespace morvel
