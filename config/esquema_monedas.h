// The currency schema `monedas`: currencies, the currencies in use with their conversion word,
// and dated values per currency. On a MariaDB server it is one schema shared by every company
// database of the server, with the procedures and functions its callers name; an SQLite company
// holds the same tables in its own file, and these routines do the procedures' work there.
//
// The value in force at a date is the value of the latest date not after it (of two values of
// the same date, the later entered). Before a currency's first value, that first value applies,
// so a document dated before the first rate is registered and read at a rate that does not
// move; a currency with no value at all has no value at any date.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace morvel {

class Conexion;

namespace monedas {

struct Moneda {
    int id = 0;
    QString codigo;
    QString descripcion;
    QString simbolo;
};
struct MonedaUso {
    int mm_pri = 0;  // row id
    int mm_con = 0;  // currency id
    QString mon_des;
    QString mm_fac;  // "Multiplica" or "Divide"
};
struct ValorFecha {
    int mmv_id = 0;
    QDate mmv_fec;
    double mmv_valor = 0;
};
// A currency in use with its value in force at a date (moneda_en_uso of the currency service).
struct MonedaActual {
    QString mm_pri;
    int mm_con = 0;
    QString mon_des;
    QString mm_fac;
    QString sim_mm;
    double valor = 0;
};

// Creates what is missing of the schema (tables, procedures, functions). Each statement that
// fails (an account without the right to create the schema, for example) is passed over;
// returns false when any did.
bool preparar_esquema_monedas(Conexion& c);

// Every routine below passes its values as bound parameters; database errors reach the caller.
QList<Moneda> consultarMonedas(Conexion& c, int id);                   // 0: every currency
void actualizarMoneda(Conexion& c, int id, const QString& codigo, const QString& descripcion,
                      const QString& simbolo);                          // id 0: a new currency
// Deletes a currency unless it is in use or has dated values; the message says which.
QString eliminarMoneda(Conexion& c, int id);
QList<MonedaUso> consultarMultiMonedas(Conexion& c, int id);
// id 0: a new currency in use (a currency already in use only takes the new word).
void actualizarMultiMoneda(Conexion& c, int id, int moneda, const QString& conversion);
void eliminarMultiMoneda(Conexion& c, int moneda);
QList<ValorFecha> consultarMMValor(Conexion& c, int moneda);            // newest first
void actualizarMMvalor(Conexion& c, int id, int moneda, const QDate& fecha, double valor);
void eliminarMMValor(Conexion& c, int id);
// Each currency in use (only `moneda` when above 0) with its value in force at the date; a
// currency with no value at all is left out.
QList<MonedaActual> consultarMMActual(Conexion& c, int moneda, const QDate& fecha);
// The value of a currency in force at a date; Null when the currency has no value.
QVariant fValorMoneda(Conexion& c, int moneda, const QDate& fecha);

}  // namespace monedas
}  // namespace morvel
