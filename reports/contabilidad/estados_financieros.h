// The financial statements that list accounts of the chart: "Estado de Situación Financiera"
// (accounts flagged bal_gen) and "Estado de Resultados" (edo_resul). Each account's figure stands
// in the column of its level (top-level accounts rightmost); the statement ends with the period
// result and, for the statement of financial position, "PASIVO + CAPITAL".
#pragma once

#include "core/rutinas/reportes.h"
#include "reports/contabilidad/libro_diario.h"

#include <QList>

namespace morvel {

enum class EstadoFinanciero { Ninguno = -1, Situacion = 0, Resultados = 1, Flujo = 2, Patrimonio = 3 };

struct OpcionesEstado {
    QDate desde, hasta;
    EstadoFinanciero estado = EstadoFinanciero::Ninguno;
    QString titulo;          // the statement's name in the heading
    bool acumulado = false;  // balances from the start of the books
    bool cierre = true;      // closing entries count
    bool reajuste = false;   // readjustment entries count
    bool ceros = false;      // rows without figures are listed too
    bool resumen = false;    // only summary accounts (the level does not apply)
    int longitud_nivel = 0;  // code length of the chosen level; 0: every level
    ConversionContable conversion;
};

struct CifrasEstado {
    double resultado = 0;        // the period result (negative for a profit), to the cent
    double total_no_activo = 0;  // balances of the top-level accounts other than "1"
};

// The heading rows 2-4 of a statement and its column heading row 6 (eight columns, the last hidden).
void encabezado_estado(Hoja& h, const OpcionesEstado& o);
// The rows from row 7, then the result lines. Nothing is written (false) when no statement of
// these two is chosen. `paso` is told "Realizando Consulta.." before the sums are read,
// "Actualizando Datos.." before the rows and, for each summary account, "Actualizando Datos.. "
// with its code and description.
bool generar_estado_financiero(Conexion& c, Hoja& h, const OpcionesEstado& o, CifrasEstado& cifras,
                               const std::function<bool()>& avanzar = {}, const PasoReporte& paso = {});
// The "A Terceros" layout of the statement (every account of the chart when none is chosen):
// the accounts down to level `nivel` (code lengths of the levels in `longitudes`, shortest
// first), each in the column of its level, the balance of the chosen level's accounts and of
// movement accounts in column nivel + 1 (rows whose balance is zero left out), a "Total " row
// closing each group of a summary account above that level (column nivel + 2), a blank row and
// the result lines. False (nothing written) when no level is chosen.
bool generar_estado_terceros(Conexion& c, Hoja& h, const OpcionesEstado& o, int nivel, const QList<int>& longitudes,
                             CifrasEstado& cifras, const std::function<bool()>& avanzar = {});
// "Flujo de Efectivo": per cash-flow line its linked accounts with their debits minus credits
// of the period (negated for a line whose fe_monto_inverso is set), the line totals, then the
// bank and cash balances with the variation and the difference. A posted code counts under the
// deepest linked account that covers it only. Returns the grand total. `paso` is told
// "Calculando Saldo Inicial...", "Calculando Saldo Final..." and "Procesando Información..." as
// the three steps begin.
double generar_flujo_efectivo(Conexion& c, Hoja& h, const OpcionesEstado& o, const PasoReporte& paso = {});
// "Movimiento del Patrimonio": one column per equity movement account (codes beginning with
// "3"), the opening balances, each account's movement of the period, the closing balances and
// the totals as sheet formulas. Returns the number of accounts.
int generar_movimiento_patrimonio(Conexion& c, Hoja& h, const OpcionesEstado& o);
// The result line at row `fila` (label in column `columna_etiqueta` spanning two columns, amount
// in `columna_monto`) and, for the statement of financial position, the "PASIVO + CAPITAL" line
// below it. Returns the last row written.
int escribir_resultado_periodo(Hoja& h, int fila, double resultado, double otros, int columna_etiqueta, int columna_monto,
                               bool situacion, const QString& simbolo);
// The column of an account's figure by the length of its trimmed code: 1 → 7 ... 4 → 4, longer → 3.
int columna_nivel_estado(int largo);

}  // namespace morvel
