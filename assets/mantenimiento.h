// Maintenance: requests with their two statuses (the request's and the maintenance
// department's), the department's processing of a request, the stock movements that serve a
// request, the notes of a request, and the maintenance plans of assets and machines.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel {

class Conexion;

// "Correctivo" (1), "Preventivo" (2), "Predictivo" (any other value).
QString nombre_tipo_mantenimiento(int tipo);

// A request as its dialog loaded it.
struct SolicitudMantenimiento {
    int id = 0;  // 0: a new request
    QDate fecha;
    int trabajador = 0;
    int departamento = 0;
    QString observacion;
    QString status = QStringLiteral("PENDIENTE");
    QString status2 = QStringLiteral("PENDIENTE");
};

// The request numbered id (id 0 when there is none).
SolicitudMantenimiento leer_solicitud(Conexion& c, int id);

// The refusal of an action on a request in its loaded state; empty when it may go on.
QString motivo_no_guardar(const SolicitudMantenimiento& s);
QString motivo_no_aprobar(const SolicitudMantenimiento& s);
QString motivo_no_eliminar(const SolicitudMantenimiento& s);

// Inserts (id 0; type 0, the user given) or corrects date, requester, department and comment.
// Returns the request's number. The refusals above are the caller's, on the statuses it loaded.
int guardar_solicitud(Conexion& c, const SolicitudMantenimiento& s, const QString& usuario);
void aprobar_solicitud(Conexion& c, int id);
// Deletes the request (its notes stay).
void eliminar_solicitud(Conexion& c, int id);

// The maintenance department's processing: status "PROCESADO", closing date, area and kind of
// repair (classification codes, null for none). Refused once the request is approved.
void procesar_solicitud(Conexion& c, int id, const QDate& cierre, const QVariant& area, const QVariant& reparacion);
// Ties the stock movement (number, warehouse, sign) to the request (0: unties it). False when
// no such movement exists.
bool asignar_movimiento_solicitud(Conexion& c, int movimiento, int almacen, int signo, int solicitud);

// ---- notes
int guardar_nota_mantenimiento(Conexion& c, int id, int solicitud, const QDate& fecha, const QString& nota);
void eliminar_nota_mantenimiento(Conexion& c, int id);

// ---- plans
// The months of a plan saved on `hoy` with frequency 1..7 and week 1..4: ";"-joined month numbers.
QString meses_plan_mantenimiento(int frecuencia, int semana, const QDate& hoy);
struct PlanMantenimiento {
    int id = 0;
    QVariant activo;  // pm_af (null: none)
    QVariant grupo;   // pm_gaf
    QVariant maquina; // pm_mtto
    int frecuencia = 0;
    int semana = 0;
    QString comentario;
    bool activo_plan = true;
    QString notificar;
};
// Updates the plan numbered id or, when none has it, inserts it with the user's name; returns
// its number.
int guardar_plan_mantenimiento(Conexion& c, const PlanMantenimiento& p, const QDate& hoy, const QString& usuario);

}  // namespace morvel
