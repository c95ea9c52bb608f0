// The production month readjustment: the month's labour and factory-overhead balances spread
// over the accounts that the month's stock movements touch, in proportion to those accounts'
// own balances, and posted as one journal entry.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

struct FilaReajusteProduccion {
    QString cuenta;
    QString descripcion;
    double cantidad = 0;    // the quantity that brought the account into the list
    double monto = 0;       // the account's balance of the month (debits - credits)
    double porcentaje = 0;  // its share, a fraction of 1
    double ajuste = 0;      // its part of the total
    double ajuste_mo = 0;   // of which from the labour account
    double ajuste_cf = 0;   // and from the overhead account
};

struct Reajuste {
    QString aviso;  // not empty: the evaluation was refused with this message
    QDate desde;
    QDate hasta;
    QString cuenta_mo;
    QString cuenta_cf;
    double saldo_mo = 0;
    double saldo_cf = 0;
    double total = 0;     // |saldo_mo| + |saldo_cf|
    double parte_mo = 0;  // |saldo_mo| / total
    double parte_cf = 0;
    std::vector<FilaReajusteProduccion> filas;
};

// The account's balance over the period: debits minus credits of exactly that account, closing
// entries counted, readjustment entries left out.
double saldo_cuenta_periodo(const QString& cuenta, const QDate& desde, const QDate& hasta);

// The evaluation of month `mes` (1-12) of `anio`. Each share is rounded to 2 decimals and the
// row's amounts are its share of the total, split by the two balances' parts, unrounded.
Reajuste evaluar_reajuste(const QString& cuenta_mo, const QString& cuenta_cf, int anio, int mes);

// "ASIENTO DE AJUSTE MES PRODUCCION dd/mm/yyyy al dd/mm/yyyy".
QString descripcion_reajuste(const QDate& desde, const QDate& hasta);
// Posts the entry in one unit of work, dated the period's last day, module "Contabilidad": for
// each row with a part, a debit to the labour account, a debit to the overhead account and a
// credit to the row's account (an unset main account's line has an empty account, which the
// chart refuses: nothing is posted); a row without a part is passed over. Returns the entry's id.
int contabilizar_reajuste(const Reajuste& r);

}  // namespace morvel
