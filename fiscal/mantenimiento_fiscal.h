// The fiscal printer's memories: the command texts of the maintenance form, the range checks
// and the report files the printer writes.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace morvel {

// "I2A"/"U2A" + from and to as day, month and two-digit year.
QString comando_memoria_fiscal_fechas(const QString& prefijo, const QDate& desde, const QDate& hasta);
// "Rf" + "0" + from as year, month, day (two digits each) + "0" + to likewise.
QString comando_auditoria_fechas(const QDate& desde, const QDate& hasta);
// `prefijo` + both ends, a whole number padded to `ancho` digits ("I3A"/"U3A" 6, "RF" 7), any
// other text as typed.
QString comando_rango(const QString& prefijo, const QString& desde, const QString& hasta, int ancho);
// "U4F" + "000" + from + "000" + to, the numbers as typed.
QString comando_subir_facturas(const QString& desde, const QString& hasta);
// True when the range is in order, the ends compared as texts (equal texts pass; 9 sorts after 10).
bool rango_en_orden(const QString& desde, const QString& hasta);
// The first `maximo` lines of a report file; nullopt with the reason when it cannot be read.
std::optional<QStringList> leer_archivo_reporte(const QString& ruta, int maximo, QString* error = nullptr);

}  // namespace morvel
