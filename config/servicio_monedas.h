// The currency service: the value of each document or money movement in every currency in
// use (rows of `multimonedas`), conversions, currency combos and the rates of a date.
// Everything it stores or loads depends on the company switch `multimoneda`
// (empresa().mm_activo, mm_indice); conversion and the company form's combo work regardless.
#pragma once

#include "config/esquema_monedas.h"
#include "core/rutinas/reportes.h"

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;

namespace morvel {

class Conexion;

using MonedaEnUso = monedas::MonedaActual;  // moneda_en_uso

// One currency value of a movement.
struct ValorMonedaMovimiento {
    int mon_id = 0;
    QString mon_des;
    QString mon_sim;
    QString mm_fac;
    double mm_valor = 0;  // rate applied to the movement
    double valor = 0;     // the movement's amount in that currency
};

// The service's shared values and the movement context that callers set.
struct EstadoMonedas {
    QList<MonedaEnUso> mm_monedas;             // currencies in use at today's rates (combos)
    QList<MonedaEnUso> mm_tasas_fecha;         // rates of the date being worked on
    QList<ValorMonedaMovimiento> mm_tasas_movimiento;
    MonedaEnUso mm_moneda_actual;
    // Movement context.
    QString mm_modulo;
    QString mm_tipo_doc;
    QString mm_numero;
    QString mm_proveedor;
    int mm_id_mov = 0;      // sales document number
    int mm_id_asiento = 0;  // movement or journal entry id
    double mm_monto = 0;
    int mm_id = 0;          // currency filter: 0 every currency in use
    QDate mm_moneda;        // the date worked on
    int mm_moneda_valor_id = 0;  // currency handed to FrmMMValor
    // The report currency a report form last chose: its id, rate, operation word and symbol.
    int mm_moneda_id = 0;
    double mm_tasa = 0;
    QString mm_operacion;
    QString mm_moneda_simbolo;
    QString mm_moneda_id2;  // the symbol of the one stored value a listing last converted with
};
EstadoMonedas& estado_monedas();

// mm_indice: the switch, as the home page and the company save set it.
bool multimoneda_activa();

// amount x rate for "Multiplica", amount / rate for any other word; the amount unchanged when
// the rate is not above 0.
double convertir_monto_moneda(double tasa, const QString& conversion, double monto);

// Fill mm_monedas / mm_tasas_fecha; every failure leaves the list empty.
void cargar_monedas_uso(Conexion& c, bool forzar);
void cargar_tasas_fecha(Conexion& c);
void aplicar_tasas_movimiento(Conexion& c);

// Stores the movement's value in every currency in use at the rates in force on `fecha`
// (nothing while the switch is off), whatever currency filter mm_id holds. For "Ventas" the integer number, for "Compras" the number
// text and supplier, for other modules the movement id identify the movement. Failures reach
// the caller. This is the writer that core's registrar_multimonedas_documento calls.
void registrar_valores_documento(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                 const QString& proveedor, int numero_entero, int id_mov, const QDate& fecha);
// A journal entry: the rates of the source document that the movement context describes,
// else those of the date.
void registrar_multimonedas_asiento(Conexion& c, const QString& modulo, int id_mov, const QDate& fecha);
// The rates the user typed (mm_tasas_movimiento), else those of the date.
void registrar_multimonedas_tasas(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                  const QString& proveedor, int numero_entero, int id_mov, const QDate& fecha);
void eliminar_multimonedas_documento(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                     const QString& proveedor, int numero_entero, int id_mov);
// Fills mm_tasas_movimiento: the stored values of the movement, else values at the rates of
// its date, else at today's rates.
void consultar_valores_multimonedas(Conexion& c, const QString& modulo, const QString& tipo_doc, const QString& numero,
                                    const QString& proveedor, int numero_entero, int id_mov, double monto, int filtro,
                                    const QDate& fecha);

// "(Selecccione Moneda)" then the currencies in use ("description(symbol)", item data the id).
void llenar_combo_monedas(QComboBox* combo, bool forzar = false);
// "(Selecccione Moneda)" then every currency of the schema, whatever the switch.
void llenar_combo_monedas_empresa(QComboBox* combo);

// The report currency of the item `indice` of a currency box filled by llenar_combo_monedas:
// 0 (the first item) or an index past the list gives the company's own currency (id 0,
// symbol empresa_id_mon); else the currency of mm_monedas at indice - 1, with its rate and word.
MonedaReporte moneda_reporte(int indice);
// (convertir_cifra_reporte, core/rutinas/reportes.h, converts a figure to it.)

// Installs registrar_valores_documento as the writer of core's registrar_multimonedas_documento.
// and the currency box of the report forms (filled by llenar_combo_monedas, read by moneda_reporte).
void instalar_servicio_monedas();

}  // namespace morvel
