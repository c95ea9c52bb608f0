// Worker lookups, position / employee-type / shift texts, fixed-asset descriptions, and the
// payroll combos, pending periods and totals.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

class QComboBox;

namespace morvel {

// The worker's display text ("V 12345678 " before the names when `con_identidad` is 1, then
// names, a blank and surnames); empty when none. Leaves the worker's department in
// traspaso().codigo_clasificacion and commission in activo_fijo_valor2 (both 0 first). A failure
// shows the warning box and gives empty text.
QString describir_trabajador(int id_trabajador, quint8 con_identidad = 0);
// Identity, a blank and full name; also left in traspaso().despacho_dato1 / despacho_dato2.
QString cargar_trabajador_actual(int id_trabajador);
// First name alone (solo_nombre not 0), else names and surnames in the order that
// traspaso().empresa_flag_servicio chooses (surnames first while it is 0).
QString nombre_trabajador(int id_trabajador, quint8 solo_nombre);
QString descripcion_cargo(int id_cargo);
QString descripcion_tipo_empleado(int id_tipo);
// "(id) description".
QString texto_turno(int id_turno);
QString descripcion_activo_fijo(const QString& grupo, const QString& codigo);

// Combos with the employee types / payroll types (item data: the id); with_todos 1 puts
// "(Todos)" (data 0) first and selects it. Payroll-type filters: 0 all, 1 vacation, 2 loan,
// 3 neither vacation nor loan, 4 benefits, 5 profit sharing, 6 periodic.
void cargar_combo_tipos_empleado(QComboBox* combo, quint8 con_todos);
void cargar_combo_tipos_nomina(QComboBox* combo, quint8 filtro, quint8 con_todos);
// The unpaid periods of a payroll type, newest first: "dd/MM/yyyy  Al  dd/MM/yyyy".
void cargar_periodos_nomina_pendientes(short id_tipo_nomina, QComboBox* combo);
// Total of the payroll run chosen in traspaso() (nomina_proceso, nomina_modo, fecha_reporte,
// fecha_reporte_hasta) over the results table named by the program; `condiciones` (each
// beginning with "and") may name the worker's columns through the alias b. Errors reach the caller.
// `valores` are bound to the marks of `condiciones`, in order.
double sumar_total_nomina_periodo(const QString& condiciones, const QString& tabla = QStringLiteral("trab_nomina"),
                                  const QVariantList& valores = {});
// Absolute ISLR-subject total of a worker in a period (by number and year when both are above
// 0, else by the dates), at one ISLR rate when not 0. 0 on a failure (no message).
double total_nomina_islr_trabajador(int id_trabajador, short periodo, int anio, const QDate& desde, const QDate& hasta,
                                    double tasa_islr);

// The sum of one worker's amount lines in a payroll results table (`tabla`, a name from the
// program) over a period: mode 1 the concepts of the integral salary (payroll type 0: every
// type), mode 0 the assignment concepts that are not loans of the payroll type (always a
// condition). By month (`por_mes` not 0): the month and year of fecha1; else the lines whose whole
// period lies from fecha1 to fecha2. 0 when none. Errors reach the caller.
double sumar_conceptos_nomina_trabajador(int id_trabajador, quint8 modo, short tipo_nomina, const QDate& fecha1,
                                         const QDate& fecha2, const QString& tabla, quint8 por_mes);

}  // namespace morvel
