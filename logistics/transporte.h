// Transport: carrier rates with their brackets, vehicles, route trips with their deduction
// lines, the trip list, the carrier reports, the rate adjustment and the raw-material delivery
// relations. The forms of the "Transporte" menu stay thin over these rules. The commission of a
// trip is always core/negocio/rutas.h's. Database errors reach the caller unless told otherwise.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;

// ---- rates
struct RangoTarifa {
    int id = 0;  // ren_id; 0 for a bracket not stored yet
    double desde = 0, hasta = 0, monto = 0, porcentaje = 0;
};
struct Tarifa {
    int id = 0;  // tar_id; 0 for a new rate
    int destino = 0, transporte = 0;
    double porcentaje = 0, monto = 0;
    bool inactiva = false, variable = false;
    std::vector<RangoTarifa> rangos;  // by ren_des
};
// The highest tar_id plus 1 (1 for an empty table).
int ultima_tarifa();
// The rate already kept for the destination and transport (0 when none, or when `id_actual` is a
// stored rate).
int validar_destino(int id_actual, int destino, int transporte);
std::optional<Tarifa> cargar_tarifa(int id);
// Saves the rate and its brackets in one unit of work; brackets with "Desde" or "Hasta" not above
// 0 are left out. A new rate takes the next free id (never one another workstation took).
// Returns the rate's id.
int guardar_tarifa(const Tarifa& t);
void inactivar_tarifa(int id, bool inactiva);
void eliminar_rango_tarifa(int id_rango);

struct FilaTarifa {
    int id = 0;
    QString destino, transporte;
    bool inactiva = false;
};
// The rate list, by tar_id; 0 filters nothing.
std::vector<FilaTarifa> listar_tarifas(int destino, int transporte);

// ---- vehicles
// Inserts (id 0) or updates a vehicle; chofer 0 stores no driver. Returns the id.
int guardar_vehiculo(int id, const QString& placa, const QString& descripcion, int chofer);
void eliminar_vehiculo(int id);

// ---- trips
struct LineaDeduccion {
    int id = 0;  // ren_id; 0 for a line not stored yet
    int deduccion = 0;
    QString descripcion;
    double monto = 0;
};
struct Ruta {
    int id = 0;  // rut_id; 0 for a new trip
    QDate fecha;
    int trabajador = 0, destino = 0, transporte = 0, vehiculo = 0;
    double cantidad = 0, porcentaje = 0, monto = 0;
    QDate pago;  // invalid: not paid
    QString comentario, guia, origen;
    bool inactiva = false;
    std::vector<LineaDeduccion> deducciones;          // trip deductions (kind 0)
    std::vector<LineaDeduccion> deducciones_tarifa;  // rate deductions (kind true)
};
int ultima_ruta();
std::optional<Ruta> cargar_ruta(int id);
// The first refusal of a save ("Debe seleccionar un Trabajador", ...), or empty.
QString validar_ruta(const Ruta& r);
// Saves the trip in one unit of work: the trip row (a new one takes the next free number), for a
// new trip its rate deductions, and its trip deduction lines whose amount is not 0 (a line with
// an id is updated, one without inserted; lines without a deduction code are left out). Returns
// the trip's number; nothing is written on a failure.
int guardar_ruta(const Ruta& r);
// The rate deductions kept from an editor's lines: amount above 0 and a code. For a stored trip
// (id_ruta > 0) they replace its rate-deduction lines in one unit of work.
std::vector<LineaDeduccion> guardar_deducciones_tarifa(int id_ruta, const std::vector<LineaDeduccion>& lineas);
void inactivar_ruta(int id, bool inactiva);
void eliminar_linea_ruta(int id_linea);

struct FiltroRutas {
    QDate desde, hasta;
    int destino = 0, transporte = 0, trabajador = 0;  // 0: every one
};
struct FilaRuta {
    int id = 0;
    QDate fecha;
    QString origen, destino, transporte, transportista;
    double total = 0, comision = 0;
    bool inactiva = false;
};
// The trip list of a period, newest first, with each trip's total and commission (the
// deductions read with the trips).
std::vector<FilaRuta> listar_rutas(const FiltroRutas& f);

// ---- carrier reports
enum class AgruparRutas { Transportista = 0, Destino = 1, Transporte = 2, Vehiculo = 3 };
enum class FiltrarRutas { Ninguno = 0, Destino = 1, Transporte = 2, Vehiculo = 3 };
struct FiltroReporteRutas {
    QDate desde, hasta;
    bool por_pago = false;  // the period applies to the payment date (the payment report)
    int trabajador = 0;
    AgruparRutas agrupar = AgruparRutas::Transportista;
    FiltrarRutas filtrar = FiltrarRutas::Ninguno;
    QString texto_filtro;
};
// Builds the routes-per-carrier report (11 columns) or the carrier payment report (8 columns,
// por_pago) into the sheet: heading block, then per group its label, headings, trips and total.
// Inactive trips are left out. Does not lock the sheet.
void reporte_rutas_hoja(Hoja& h, const FiltroReporteRutas& f);

// ---- rate adjustment
enum class AjusteTarifa { Ninguno = 0, Tarifa = 1, Porcentaje = 2 };
struct FilaAjusteTarifa {
    int id = 0;      // ren_id of a bracket, tar_id of a rate without brackets
    int id_tar = 0;
    bool detalle = false;  // a bracket row ("detalle"), else a rate alone ("solo")
    QString destino, transporte;
    double porcentaje = 0, desde = 0, hasta = 0, tarifa = 0;
    std::optional<double> nueva;  // the new value; none when the percentage typed does not read
    bool marcada = false;
};
// The rates of a transport (0: all) with the new value by the option and the percentage typed.
std::vector<FilaAjusteTarifa> listar_ajuste_tarifas(int transporte, AjusteTarifa opcion, const QString& porcentaje);
// Writes the ticked rows with a new value in one unit of work; returns how many were written.
int aplicar_ajuste_tarifas(AjusteTarifa opcion, const std::vector<FilaAjusteTarifa>& filas);

// ---- raw-material delivery relations
struct LineaRelacionMateria {
    int id = 0;
    QDate fecha;
    QString documento, destino, materia;
    double cantidad = 0, precio = 0;
    QString conductor, placa;
};
struct RelacionMateria {
    bool existe = false;
    int id = 0;  // 0: a new relation
    QDate desde, hasta;
    QString tipo, codcli, nombre_cliente, concepto;
    std::vector<LineaRelacionMateria> lineas;  // by ren_id
};
// Saves the relation in one unit of work: the header (a new relation takes the next free number)
// and the lines with a valid date (updated by id, or inserted), with the audit row. Returns the
// relation's number.
int guardar_relacion_materia(const RelacionMateria& r);
// The relation with its lines; existe false when there is no header with its client.
RelacionMateria cargar_relacion_materia(int id);
void eliminar_relacion_materia(int id);
void eliminar_linea_relacion_materia(int id_linea, int id_relacion);
// Subtotal, IVA at the general rate of `fecha_iva` and total of lines.
struct TotalesRelacion {
    double subtotal = 0, tasa = 0, iva = 0, total = 0;
};
TotalesRelacion totales_relacion_materia(const std::vector<LineaRelacionMateria>& lineas, const QDate& fecha_iva);
// Prepares a delivery-line row of a sheet: number cells, the amount formula, id 0.
void inicializar_fila_relacion(Hoja& h, int fila);
// Writes a line into a prepared row.
void escribir_linea_relacion(Hoja& h, int fila, const LineaRelacionMateria& l);
// The printout of a stored relation (the lines from the table, IVA at the period's last day).
void imprimir_relacion_materia_hoja(Hoja& h, int id, const QDate& desde, const QDate& hasta, const QString& nombre_cliente);
// The report of the relations whose period starts in [desde, hasta]; tipo/codcli empty: every client.
void reporte_relaciones_materia_hoja(Hoja& h, const QDate& desde, const QDate& hasta, const QString& tipo,
                                     const QString& codcli);

}  // namespace morvel
