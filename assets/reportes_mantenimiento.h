// Maintenance reports on a report sheet: the supplies that stock movements carried for each
// request (one block per request, or grouped by an attribute of the request), and the
// maintenance lines per fixed asset and per machine.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

// 0 one block per request; 1 department, 2 maintenance type, 3 kind of repair, 4 area.
enum class AgrupacionInsumos { Solicitud = 0, Departamento, Tipo, Reparacion, Area };

// The supplies sheet before a build: 5 rows (the heading's, whatever they hold) of 8 columns,
// rows 1 to 5 frozen, column 8 hidden. A build without dates stops there.
void preparar_hoja_insumos(Hoja& h);
// The title is "Listado de Insumos por mantenimiento " with " desde " / " Al " and the dates.
// A request without a value of the grouping column is listed under an empty heading.
void generar_reporte_insumos(Conexion& c, Hoja& h, const std::optional<QDate>& desde, const std::optional<QDate>& hasta,
                             AgrupacionInsumos agrupacion);

// Per fixed asset: `codigo` empty for every asset; with a code and no group, the asset of that
// code in whichever group holds it. Lines of movements without a request show an empty "MTTO".
void generar_reporte_mantenimiento_activos(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                           const std::optional<QDate>& hasta, const QString& codigo, const QString& grupo);
// Per machine: `maquina` empty for every machine.
void generar_reporte_mantenimiento_maquinas(Conexion& c, Hoja& h, const std::optional<QDate>& desde,
                                            const std::optional<QDate>& hasta, const QString& maquina);

}  // namespace morvel
