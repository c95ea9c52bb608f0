// The one writer of money movements: income (enc_cxc / ren_cxc) and expense (enc_cxp / ren_cxp).
//
// A movement is a header row (which account, when, how, from or to whom, voucher number) and its
// lines (how much, against which accounting account, which document is paid); the header holds no
// amount. Every collection, payment, voucher, transfer, advance, commission and IGTF expense is
// written here, inside the caller's transaction, so that a failing step of the caller's save
// leaves no movement behind.
//
// Column names come from the program's code only (a name that is not a plain lower-case column
// name is refused); every value is bound.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;

enum class ClaseMovimiento { Ingreso, Egreso };

// Column and value pairs of one row, in the order given.
using ColumnasMovimiento = std::vector<std::pair<QString, QVariant>>;

struct MovimientoDinero {
    ClaseMovimiento clase = ClaseMovimiento::Ingreso;
    // Header columns without id_mov. When absent: `usuario` is the logged-in user's name and
    // `hr` the server's current time; `status` keeps the table's default ("PENDIENTE").
    ColumnasMovimiento encabezado;
    // When set and `hr` is absent: the id_mov of an income written earlier in the same save (an
    // advance after its income). `hr` is then that income's stored time plus one second, so the
    // movement sorts right after it however long the save took between the two writes.
    int hora_tras_ingreso = 0;
    // Lines without id_mov. A line without `fecha` takes the header's `fecha`.
    std::vector<ColumnasMovimiento> lineas;
    // Writes the movement's value in each currency ("Ingresos" / "Egresos") when the company
    // keeps several currencies.
    bool multimonedas = false;
    // False: a header without `usuario` is written without one (the column's default).
    bool con_usuario = true;
    // The header's id is the highest stored one plus 1. True: when another workstation took it
    // first (the table's key refuses it), the next one is proposed. False: that refusal reaches
    // the caller, in the program's words, and the caller's save is rolled back.
    bool numero_libre = true;
};

// "enc_cxc" / "enc_cxp" and "ren_cxc" / "ren_cxp".
QString tabla_encabezado_movimiento(ClaseMovimiento clase);
QString tabla_renglones_movimiento(ClaseMovimiento clase);

// The account or cash box the header names (`banco`): "La cuenta bancaria o caja "X" no existe";
// an empty text is refused, Null is none. escribir_movimiento_dinero refuses it (CodigoNoValido)
// before it writes.
struct CodigoRechazado;
CodigoRechazado revisar_codigos_movimiento_dinero(Conexion& c, const MovimientoDinero& m);

// Writes the header with the next id_mov (with `numero_libre`, a number another workstation
// takes first is skipped, never shared), then its lines and currency rows. Returns the id.
// Throws ErrorBD; call it inside the caller's unit of work.
int escribir_movimiento_dinero(Conexion& c, const MovimientoDinero& m);

// Adds lines to a stored movement (fecha as above, from the stored header when a line has none).
void agregar_renglones_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov,
                                  const std::vector<ColumnasMovimiento>& lineas);
// Replaces every line of a stored movement.
void reemplazar_renglones_movimiento(Conexion& c, ClaseMovimiento clase, int id_mov,
                                     const std::vector<ColumnasMovimiento>& lineas);

// The party columns of a header by beneficiary kind: 0 client (`tipo` = first character of the
// key, `codcli` = the key without its first two characters), 1 supplier (`codprov`), 2 worker
// (`id_trabajador`), 3 other payee (`id_benef`); the columns of the other kinds are Null.
ColumnasMovimiento columnas_beneficiario_movimiento(short tipo_benef, const QString& clave);

// The card ISLR share of a card collection: `porc_islr` % of the base the caller gives. The direct
// payment of a counter sale takes the whole amount as the base; the payment dialog takes the amount
// without IVA (amount / (1 + IVA rate / 100)). Unrounded; the line stores it negative.
double comision_islr_tarjeta(double base, double porc_islr);

}  // namespace morvel
