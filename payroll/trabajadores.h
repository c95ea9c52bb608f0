// The worker record (trabajador) with its additional fields, and the catalogues a worker names:
// job positions, employee types (with their import from a text file) and work shifts with their
// weekly timetable.
//
// Each save takes the connection and the values and runs as one unit of work; a new code is the
// highest code plus 1, taken again when another workstation stored it first. Questions, messages
// and audit rows of the forms belong to the forms; database errors reach the caller (ErrorBD).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;

struct Trabajador {
    int id = 0;  // 0: a new worker
    QString cedula, nombre, apellido, direccion, telefono_1, telefono_2;
    QDate fecha_nac, fecha_ing, fecha_egr, fecha_vcto;  // an invalid date is stored Null
    QString edo_civil, sexo, cond_laboral;               // empty when none is chosen
    bool venezolano = true;                              // "V", else "E"
    int tipotrabajador = -1, tipocargo = -1, tipoturno = -1;  // -1 when none is chosen
    bool vendedor = false, cobrador = false, instalador = false, chofer = false;
    QString rif;
    int socio = 1;  // -1 "Socio", 0 "Agregado", 1 "Ninguno"
    double porc_con = 0, porc_est = 0, comision = 0;
    double sueldo = 0;  // read only: a new worker stores 0, an update leaves it
};

// Inserts a new worker (id 0: the highest id + 1, with one row of every additional field that
// exists) or updates the stored one (every field but the salary). One unit of work; returns the id.
// A missing or unknown employee type, job position or shift is refused first (CodigoNoValido:
// "Debe especificar un tipo de empleado", "El cargo "9" no existe").
int guardar_trabajador(Conexion& c, const Trabajador& t);
// The first worker whose identity number is the text or, for a whole number, whose id is it.
std::optional<Trabajador> buscar_trabajador(Conexion& c, const QString& cedula_o_id);
// Deletes the worker with its additional fields; the database refuses a worker that payroll
// lines, maintenance requests or routes still name (ErrorBD, nothing deleted).
void eliminar_trabajador(Conexion& c, int id);

// ---- additional fields (trab_datos_adicionales)
struct DatoAdicional {
    QString clave;        // id_adicional
    QString descripcion;
    int tipo = 0;         // 1 number, 2 text, 3 yes/no, 4 date
    QString letra;        // "N", "T", "L", "F"
    QString valor;        // as the list shows it: a number in the regional form with all its digits
    QDate fecha;          // the date of a date field
};
// "A" followed by the typed key, trimmed and in capitals.
QString clave_dato_adicional(const QString& tecleada);
bool existe_dato_adicional(Conexion& c, const QString& clave);
// One row of the new field for every worker, in one unit of work.
void definir_dato_adicional(Conexion& c, const QString& clave, const QString& descripcion, int tipo);
std::vector<DatoAdicional> listar_datos_adicionales(Conexion& c, int id_trabajador);
// Writes the value of one field of a worker in the column of its letter ("N" a number read from
// the text, "T" the text, "L" a whole number, "F" the date). Throws ErrorBD for a text that is not
// a number where one is wanted.
void guardar_dato_adicional(Conexion& c, int id_trabajador, const QString& clave, const QString& letra,
                            const QString& texto, const QDate& fecha);

// ---- job positions, employee types and shifts: code 0 inserts with a new code; returns the code
int guardar_cargo(Conexion& c, int id_cargo, const QString& descripcion);
void eliminar_cargo(Conexion& c, int id_cargo);
int guardar_tipo_empleado(Conexion& c, int id_tipo_e, const QString& descripcion, bool variable, int id_cc);
// Imports "code;description" lines (further fields ignored; the first line skipped when
// `con_titulo`), emptying the table first when `vaciar` (a file without data lines changes
// nothing); each line updates its code or inserts it
// (a code given again updates what the earlier line wrote) and writes its audit row (`modulo`).
// One unit of work: a bad line, a blank one too, leaves the table as it was.
// Returns the number of lines taken.
int importar_tipos_empleado(Conexion& c, const QString& ruta, bool con_titulo, bool vaciar, const QString& modulo);

struct Turno {
    int id = 0;
    QString descripcion;
    QTime inicio, fin;
    int tipo = 0;  // 1 "Nocturno", 2 "Mixto", 3 "Diurno", 0 none chosen
    int horas = 0;
};
QString texto_tipo_turno(int tipo);
std::vector<Turno> listar_turnos(Conexion& c);
int guardar_turno(Conexion& c, const Turno& t);

struct DiaHorario {
    int dia = 0;  // 1 Sunday .. 7 Saturday
    QTime entrada1, salida1, entrada2, salida2;
};
std::vector<DiaHorario> leer_horario(Conexion& c, int id_turno);
// Updates the day of the shift or inserts it when it has no row, with its audit row, in one
// unit of work. True when the day existed.
bool guardar_dia_horario(Conexion& c, int id_turno, const DiaHorario& d, const QString& modulo);

}  // namespace morvel
