// Fiscal years, the monthly consumer price index and the rows of the inflation-adjustment report.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// ---- fiscal years (ejer_economico)
struct EjercicioEconomico {
    int id = 0;  // 0: a new year
    QString descripcion;
    QDate inicio;
    QDate fin;
    bool activo = false;
};
// Every year, by first and last day.
std::vector<EjercicioEconomico> listar_ejercicios(Conexion& c);
// Inserts (id 0) or updates the year, the description in upper case, with its audit row
// ("Registró" / "Modificó" + " " + caption + " " + the description as typed) in one unit of
// work. Returns the id. Errors reach the caller and leave nothing.
int guardar_ejercicio(Conexion& c, const EjercicioEconomico& e, const QString& caption);

// ---- consumer price index (ipc)
QStringList periodos_ipc(Conexion& c);
// The twelve values of a period (month 1 in slot 0); Null where no row is stored.
std::array<QVariant, 12> valores_ipc(Conexion& c, int periodo);
// Inserts the twelve months of the period with value 0, in one unit of work (a period that
// exists is refused by the key and nothing is inserted).
void crear_periodo_ipc(Conexion& c, int periodo);
// The decimals an index value is shown with: those it has at the column's five, at least two.
int decimales_ipc(double valor);
// Writes the values of the months given (month, value) in one unit of work, each at the
// column's five decimals on both back ends.
void guardar_valores_ipc(Conexion& c, int periodo, const std::vector<std::pair<int, double>>& valores);
// The index of a month; Null when no row or no value is stored.
QVariant valor_ipc(Conexion& c, int periodo, int mes);

// ---- inflation adjustment
struct FilaAjusteInflacion {
    QString descripcion;
    QDate adquisicion;        // the date of the account's first journal line (null: not found)
    QVariant ipc_final;       // Null where the value cannot be found: left for the user to type
    QVariant ipc_adquisicion;
    QVariant costo_historico;
    QVariant depreciacion_historica;
};
// The accounts marked for adjustment, depreciable or not, with their inputs for `anio`: the
// closing index is that of the last month of the year with a value, the acquisition index that
// of the month of the first journal line, the historic cost the account's balance at the end of
// the year. The historic depreciation is not kept per account: it is left for the user.
std::vector<FilaAjusteInflacion> filas_ajuste_inflacion(Conexion& c, bool depreciable, int anio);
// Writes the report sheet: heading, one row per account from row 8, the totals row.
QString titulo_ajuste_inflacion(bool depreciable);
void inicializar_reporte_ajuste(Hoja& h, bool depreciable);
void detalle_reporte_ajuste(Hoja& h, const FilaAjusteInflacion& f);
void sub_totales_ajuste(Hoja& h);

}  // namespace morvel
