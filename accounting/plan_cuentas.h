// The chart of accounts (plan_cuentas): saving, deleting and recoding accounts, the case of the
// descriptions, the levels by code length, the parent of a grouping account in the grouped
// tree, and the import from a ";"-separated text file. The editor FrmCtaCont calls these.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;

struct CuentaContable {
    QString codigo;
    QString descripcion;
    bool movimiento = false;
    bool edo_resul = false;
    bool bal_gen = false;
    int haber = 0;  // the nature list's index: 0 debit ("DEBE"), 1 credit, -1 none chosen
    bool banco_caja = false;
    bool aju_inf = false;
    bool depreciable = false;
    int dpto = 0;
};

// Updates the account with that code, else inserts it (a movement account's description in
// proper case). True when it inserted. Runs in one unit of work; errors reach the caller.
bool guardar_cuenta_contable(Conexion& c, const CuentaContable& cuenta);
// Moves the journal lines of the account to `sustituta` (when not empty), then deletes the
// account; one unit of work. The database refuses an account still named by lines or links.
void eliminar_cuenta_contable(Conexion& c, const QString& codigo, const QString& sustituta);
// The account and every account below it (codes that begin with `viejo`) get `nuevo` in place
// of that beginning; journal lines and cost-centre links follow by their update rule. Returns
// the number of accounts changed; one unit of work (a code that exists refuses the whole change).
int cambiar_codigo_cuenta(Conexion& c, const QString& viejo, const QString& nuevo);
// Movement accounts' descriptions in proper case, grouping accounts' in upper case.
void convertir_descripciones_cuentas(Conexion& c);

// The levels of the chart: the distinct lengths of the trimmed codes, shortest first.
QList<int> niveles_cuenta(Conexion& c);
// The code of the parent of a grouping account in the grouped tree: the longest proper prefix
// of its trimmed code that is an account of `codigos`; empty for a one-character code or
// when none is.
QString padre_cuenta_agrupada(const QString& codigo, const QStringList& codigos);

// The file import: one account per line, fields code; description; movement; income statement;
// balance sheet; debit nature (-1 yes, 0 no). Blanks are removed from the code; lines whose
// code is empty or "0" are skipped. An existing account is updated (description trimmed), a new
// one inserted; a code given again updates the account the earlier line wrote. With
// `eliminar_todas` every account is deleted first, unless the file holds no account to write (it
// then changes nothing). One unit of work: any failure (the file, a
// line with fewer than six fields or a flag that is no number, a database refusal) leaves the
// chart as it was and returns false with `error` naming the line.
struct ResultadoImportacionPlan {
    bool ok = false;
    int cuentas = 0;
    QString error;
};
ResultadoImportacionPlan importar_plan_archivo(Conexion& c, const QString& ruta, bool eliminar_todas, bool con_titulo);

}  // namespace morvel
