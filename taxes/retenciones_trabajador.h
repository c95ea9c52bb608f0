// The ISLR withheld on workers' pay (trab_retencion): one row per worker and date.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace morvel {

class Conexion;

struct RetencionTrabajador {
    int id_trab = 0;
    QDate fecha;
    double monto = 0;
    double porc = 0;
    QString cod_fiscal;
    QString nombre;  // the worker's names and surnames (read only)
};

// The rows of the worker (0: every worker) joined to their worker, newest first. Throws ErrorBD.
std::vector<RetencionTrabajador> leer_retenciones_trabajador(Conexion& c, int id_trab = 0);
// The workers that have rows: id and "names surnames", each once. Throws ErrorBD.
std::vector<std::pair<int, QString>> trabajadores_con_retencion(Conexion& c);

// Checks of a save, in order; empty when it may go on (numbers in the regional form).
QString validar_retencion_trabajador(const QString& codigo, const QString& monto, const QString& porc,
                                     const QString& cod_fiscal);

// Changes the row of the worker and day, or adds it when there is none, and writes the audit row
// "Modificó"/"Registró" + " " + `texto_auditoria`; one transaction. True when a row was added.
// Throws ErrorBD.
bool guardar_retencion_trabajador(Conexion& c, const RetencionTrabajador& r, const QString& texto_auditoria);
// Deletes the row of the worker and day with the audit row "Eliminó " + `texto_auditoria`; one
// transaction. Throws ErrorBD.
void eliminar_retencion_trabajador(Conexion& c, int id_trab, const QDate& fecha, const QString& texto_auditoria);

// The audit text of a row: name + " fecha " + DD/MM/YYYY + " Monto" + amount + " % " + percentage.
QString texto_auditoria_retencion(const QString& nombre, const QDate& fecha, const QString& monto, const QString& porc);

}  // namespace morvel
