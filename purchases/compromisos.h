// Payment commitments (loans and instalment plans, enc_compromiso) and their instalments
// (ren_compromiso): the three schedules (fixed instalment, fixed capital, custom), the import of
// a custom schedule from a text file, the save and delete, and the links between instalments
// and the expense movements that paid them. Amounts round to 2 decimals, halves to even.
#pragma once

#include "core/traspaso_activos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

// The commitment the list hands to the commitment form is mantenimiento_id() (0: a new one).

struct CuotaCompromiso {
    QDate fecha;
    double capital = 0;
    double interes = 0;
    double total = 0;
    double saldo = 0;
    int id = 0;  // ren_id of a stored row (custom plans); 0 for a computed row
};

// The interest share of instalment i (from 1) of a level-payment loan of pv over n periods at
// the periodic rate r, as a positive amount (0 at a zero rate).
double interes_cuota_nivelada(double r, int i, int n, double pv);

// Figures of a fixed-instalment plan: price, initial payment, months and annual rate.
struct CifrasCuotaFija {
    double total_intereses = 0;  // over the financed amount (price less the initial payment)
    double total_financiado = 0;
    double pago = 0;  // total financed / months, unrounded (shown in the amount format); 0 below 0 months
    bool sin_pago = false;  // 0 months: the division fails, the figures before it stand
};
CifrasCuotaFija calcular_cuota_fija(double precio, double inicial, int meses, double tasa_anual);
// The schedule: a first row for the initial payment (when above 0), then `meses` rows dated a
// month apart from the first due date, each paying `pago` with the interest computed on the price.
std::vector<CuotaCompromiso> generar_tabla_cuota_fija(double precio, double inicial, double pago, int meses, double tasa_anual,
                                                      const QDate& primera);
// The fixed-capital instalment: the price over the months less the interest-only months (over 1
// when the months are not above 0), rounded to cents. Throws std::runtime_error when that division
// is by zero (months above 0 equal to the interest-only months).
double cuota_capital_fijo(double precio, int meses, int meses_interes);
// Fixed capital: `meses_interes` interest-only rows of `monto_interes`, then equal capital shares
// with the interest of the month on the balance. Throws std::runtime_error when the share's
// division is by zero (the months equal the interest-only months, 0 and 0 included).
std::vector<CuotaCompromiso> generar_tabla_capital_fijo(double precio, int meses, double tasa_anual, int meses_interes,
                                                        double monto_interes, const QDate& primera);
// The stored rows of a custom plan by due date, the balance starting at `total_financiado`.
std::vector<CuotaCompromiso> llenar_lista_personalizadas(int com_id, double total_financiado);

// A schedule read from a file: one line per instalment, "date;capital;interest".
struct ImportacionCuotas {
    bool correcto = false;
    QString error;  // names the line that stopped the import
    int meses = 0;
    double precio = 0;            // capital sum
    double intereses = 0;         // interest sum
    double total_financiado = 0;  // capital plus interest of the lines with capital
    double pago = 0;
    std::vector<CuotaCompromiso> cuotas;
};
// Reads the whole file before anything is returned: the first bad line stops it and is named.
ImportacionCuotas importar_cuotas_compromiso(const QString& ruta, bool con_titulo);

struct Compromiso {
    int com_id = 0;  // 0: a new commitment
    QDate com_fecha;
    QString com_des;
    int com_clas = 0;
    double com_monto = 0;
    int com_meses = 0;
    double com_int = 0;
    QString com_ccd, com_cci, com_cch;
    double com_saldo = 0;
    double com_cuota = 0;
    bool com_aleman = false;
    int com_imes = 0;
    double com_imonto = 0;
    bool com_personalizado = false;
    double com_ini = 0;
    double com_gaa = 0;
    QVariant com_cost;
};
// false when there is no such commitment.
bool leer_compromiso(int com_id, Compromiso& c);
// Instalments of the commitment linked to a payment (0 for a new commitment).
int cuotas_pagadas_compromiso(int com_id);
// Saves header and schedule in one unit of work (a new commitment takes its number inside it,
// so two workstations never share one); returns the number. Nothing is written on a failure.
int guardar_compromiso(const Compromiso& c, const std::vector<CuotaCompromiso>& cuotas);
void eliminar_compromiso(int com_id);
void fijar_centro_costo_compromiso(int com_id, const QVariant& centro);

// Links every instalment of the commitment due on `fecha` to the movement `id_mov` as typed
// (whether such a movement exists is not looked at), with its audit row, in one unit of work.
void asociar_cuota_pago(int com_id, const QDate& fecha, int id_mov, const QString& descripcion);
void liberar_cuota(int com_id, const QDate& fecha, const QString& descripcion);

// Unpaid instalments of a commitment, by due date, for the payment form.
struct CuotaPendiente {
    QDate fecha;
    double capital = 0, interes = 0;
    QString cc_debe, cc_int;
    int id_cuota = 0;
    QVariant com_cost;
    QString ren_cuota;  // "n/meses"
};
std::vector<CuotaPendiente> cuotas_pendientes(int com_id);
// The voucher lines of the chosen instalments into contexto_menu().retenciones_documento (an
// empty last record): a capital line and an interest line per instalment, those of amount 0 left
// out. `texto` is the commitment's text.
void preparar_pago_cuotas(const std::vector<CuotaPendiente>& cuotas, const QString& texto);
// Links the paid instalments to the saved movement in one unit of work.
void vincular_cuotas_pagadas(const std::vector<int>& ids_cuota, int id_mov);

}  // namespace morvel
