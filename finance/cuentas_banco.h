// The company's bank accounts and cash boxes, the banks and payees lists, opening balances, the
// ledger of an account and its reconciliation by hand (the statement file is in
// estado_cuenta_banco.h).
//
// The rules take the connection and the values the forms hold; questions, rights and messages
// belong to the forms. A save of several rows runs as one unit of work and throws ErrorBD (or
// gives the refusal) without leaving anything behind.
#pragma once

#include "core/negocio/movimientos_dinero.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;

// ---- accounts
struct CuentaBancaria {
    QString codigo;
    QString descripcion;
    bool caja = false;
    QVariant id_banco;  // Null for none
    QString cc_banco;
    double porc_tc = 0, porc_td = 0, porc_islr = 0;
    QVariant monto_tr;  // Null while never set
    double min_ob = 0, min_bs = 0, porc_ob = 0;
    int campus = 0;
};

std::optional<CuentaBancaria> leer_cuenta_bancaria(Conexion& c, const QString& codigo);
// The refusal of an account before it is saved (code, description, bank); empty when it may be.
QString validar_cuenta_bancaria(const CuentaBancaria& cta, const QString& nombre_banco);
// Updates the account with that code or, when none has it, inserts it. Gives the audit word
// ("Modificó" or "Registró"). A failing update throws: it never falls through to the insert. A bank
// that the list does not hold is refused first (CodigoNoValido: "El banco "X" no existe").
QString guardar_cuenta_bancaria(Conexion& c, const CuentaBancaria& cta);
// Deletes the account; the database refuses it while movements, statement balances or cheques
// name it (ErrorBD).
void eliminar_cuenta_bancaria(Conexion& c, const QString& codigo);

// Balances of the accounts list. Basis: 0 none, 1 by reconciliations, 2 by the journal, 3 by
// income and expense. Shown: 0 all, 1 bank accounts, 2 cash boxes. `sede` above 0 keeps the
// accounts of that branch.
struct SaldoCuentaBancaria {
    QString codigo;
    QString descripcion;
    bool caja = false;
    double saldo = 0;
    double ingreso_diferido = 0;
    double egreso_diferido = 0;
};
std::vector<SaldoCuentaBancaria> saldos_cuentas_bancarias(Conexion& c, const QDate& fecha, int base, int ver,
                                                          int sede);

// ---- banks and payees
enum class ListaBancaria { Bancos, Beneficiarios };
struct FilaBancaria {
    int id = 0;
    QString descripcion;
};
std::vector<FilaBancaria> leer_lista_bancaria(Conexion& c, ListaBancaria lista);
// Updates the row `id` or, with id 0, inserts one (the database gives the number).
void guardar_fila_bancaria(Conexion& c, ListaBancaria lista, int id, const QString& descripcion);
void eliminar_fila_bancaria(Conexion& c, ListaBancaria lista, int id);

// The outcome of a file import: the whole file or nothing.
struct ResultadoImportacionBanco {
    bool ok = false;
    int filas = 0;
    QString error;  // names the line
    QString aviso;  // the file's code page, when it was not UTF-8
};
// "number;description" lines; `vaciar` empties the table first (payees), in the same unit. A
// file without data lines changes nothing, in both.
ResultadoImportacionBanco importar_lista_bancaria(Conexion& c, ListaBancaria lista, const QString& ruta,
                                                  bool con_titulo, bool vaciar);
// "code;description;bank id;cash flag;ledger account" lines replace every account.
ResultadoImportacionBanco importar_cuentas_bancarias(Conexion& c, const QString& ruta, bool con_titulo);

// ---- opening balances ("*Saldo Inicial*" in nro_asi)
extern const char* const kMarcaSaldoInicial;
struct LineaSaldoInicial {
    QString forma;      // tipo_mov
    QString numero;     // nro_mov
    QDate fecha;
    short clasificacion = 0;  // 0 client, 1 supplier, 2 worker, 3 other payee
    QString codigo;     // the party's key as the code box holds it
    QString nombre;
    double monto = 0;
    QString concepto;
    bool ingreso = false;  // "Saldo Inicial" ticked: a reconciled income
};
// Writes every line as a movement of the account in one unit of work; gives the ids.
std::vector<int> guardar_saldos_iniciales(Conexion& c, const QString& cuenta, const std::vector<LineaSaldoInicial>& lineas);
// "type;tax number;name;balance;date" lines: above 0 a reconciled income, else an expense.
ResultadoImportacionBanco importar_saldos_iniciales(Conexion& c, const QString& cuenta, const QString& ruta,
                                                    bool con_titulo);
// The movement number of an imported balance: day, month and two-digit year, then the day of
// the year without leading zeros.
QString numero_saldo_inicial(const QDate& fecha);
// True when the movement carries the opening-balance mark (letter case ignored).
bool es_saldo_inicial(Conexion& c, ClaseMovimiento clase, int id_mov);
// Deletes an opening-balance movement with its lines; false (nothing deleted) for another one.
bool eliminar_saldo_inicial(Conexion& c, ClaseMovimiento clase, int id_mov);

// ---- the ledger of an account
struct FiltroLibroBanco {
    QDate hasta;
    bool incluir_cero = false;
    bool ver_todos_conciliados = false;
    bool solo_conciliados_mes = false;
    int ver = 0;  // 0 all, 1 income, 2 expense
    short clasificacion = 0;
    QString codigo_benef;  // empty: no payee filter
    // The ledger printout's reading of "Ver solo conciliados del mes": reconciled in the month, or
    // pending, or dated in the month and reconciled at any date.
    bool mes_impresion = false;
};
struct MovimientoLibroBanco {
    int id_mov = 0;
    ClaseMovimiento clase = ClaseMovimiento::Ingreso;
    QString descripcion;  // upper case "payee / concept", "**** ANULADO ****" when annulled
    QString concepto;     // as stored
    QDate fecha;
    QString tipo_mov;
    QString nro_mov;
    bool sin_numero = false;  // nro_mov is Null
    QString banco;  // the other party's bank
    double monto = 0;  // negative for an expense
    QDate f_conciliacion;
    QString comprobante;  // nro_asi, "*NO CONTABILIZA*" for the expense side of a transfer
    int pareja = 0;       // the other side of a transfer whose account exists
    QString tipo() const { return clase == ClaseMovimiento::Ingreso ? QStringLiteral("ingreso") : QStringLiteral("egreso"); }
};
std::vector<MovimientoLibroBanco> movimientos_libro_banco(Conexion& c, const QString& cuenta, const FiltroLibroBanco& f);

// The frame "Totales" of the ledger at the Hasta date.
struct TotalesConciliacion {
    double libro_mayor = 0;        // LM
    double ingresos_sin_conciliar = 0;  // IT
    double egresos_sin_conciliar = 0;   // ET (zero or negative)
    double estado_cuenta = 0;      // EC
    double saldo_real = 0;         // LM - ET - IT
    double diferencia = 0;         // saldo_real - EC
    double ingresos_egresos = 0;   // book balance to the end of the month
    double conciliado_mes = 0;
    double total_conciliado = 0;
};
TotalesConciliacion totales_conciliacion(const QString& cuenta, const QDate& hasta);

// ---- reconciliation by hand
struct MovimientoMarcado {
    ClaseMovimiento clase = ClaseMovimiento::Ingreso;
    int id_mov = 0;
    QString descripcion;  // for the audit row
};
// Dates the pending movements among `marcados` (a reconciled one keeps its date) and clears
// their deferred mark, with one audit row each, in one unit of work. Gives how many were dated.
int conciliar_movimientos(Conexion& c, const QString& cuenta, const std::vector<MovimientoMarcado>& marcados,
                          const QDate& fecha);
// Clears the reconciliation date of the movements, with one audit row each, in one unit.
int desconciliar_movimientos(Conexion& c, const QString& cuenta, const std::vector<MovimientoMarcado>& marcados);
// The statement balance of the account on the day: replaces the day's row or adds it.
void guardar_saldo_estado_cuenta(Conexion& c, const QString& cuenta, const QDate& fecha, double monto);
double leer_saldo_estado_cuenta(Conexion& c, const QString& cuenta, const QDate& fecha);

}  // namespace morvel
