// Company settings read by column name, administrative and accounting closings, and the
// checks that forms make before they accept a date or change a saved record.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace morvel {

// A column of `empresa` (a name from the program's own code). Failures and a Null flag or
// number show the warning box and give false / 0; a Null text gives "" silently. A connection
// lost or a server that does not answer is thrown instead: the action that asked stops with that
// message, rather than going on with a default value and, once the server answers again, saving
// what the user was told was not saved.
bool leer_opcion_empresa(const QString& columna);
int leer_entero_empresa(const QString& columna);
QString leer_texto_empresa(const QString& columna);

// "" when the date is not later than the last administrative period (today when none),
// else "La fecha seleccionada es mayor al ultimo cierre" (also left in traspaso().mensaje_error).
QString validar_fecha_ultimo_cierre_adm(const QDate& fecha);
// A month is closed when the first row of cierre_adm in that month and year locks it (ca_activo,
// or ca_contable for the accounting check, 0); a month without rows is open.
bool esta_abierto_mes_administrativo(const QDate& fecha);
bool esta_abierto_mes_contable(const QDate& fecha);
// Date of the newest year-end closing entry; 01/01/1900 when none.
QDate buscar_fecha_ultimo_cierre_contable();
// True when the date is strictly later than the last closing entry, whose date is left in
// empresa().fecha_ultimo_cierre_contable.
bool es_fecha_posterior_cierre_contable(const QDate& fecha);
bool es_fecha_posterior_cierre_contable(const QDateTime& momento);
bool existe_cierre_contable_fecha(const QDate& fecha);

bool existe_venta_posterior(const QDate& fecha, const QString& tipo);
QDate ultima_fecha_venta_fiscal(const QDate& fecha, const QString& tipo);
// 0 ISLR, 1 IVA, 2 second ISLR; 01/01/2000 when none.
QDate ultima_fecha_comprobante_retencion(int tipo);
// Kinds: 1 sale, 2 purchase, 3 bank income, 4 bank egress, 5 payroll run (reads the payroll
// hand-over values), 6 stock movement (tipo carries the movement id, numero the warehouse).
// A number "(Nuevo)" becomes "0", also in the caller's variable.
bool tiene_asiento_contable_documento(const QString& tipo, QString& numero, int clase, const QString& proveedor,
                                      bool por_control, const QDate& fecha);

}  // namespace morvel
