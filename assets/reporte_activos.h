// The fixed-asset report: per group and asset, the depreciation instalments of a period with what
// is depreciated and pending (detailed layout), or one row per asset with its counts and amounts
// (summarised layout). Fills a report sheet from the connection and the filters; no window.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltroReporteActivos {
    std::optional<QDate> desde, hasta;
    int grupo = -1;   // -1: every group
    QString activo;   // asset code within the group; empty: every asset
    bool contabilizado = false;   // summarised: split by posted state
    bool todos = false;           // also assets whose figures are all zero
    bool solo_depreciado = false; // detailed: only rows of posted instalments
    int decimales = 2;
    QString titulo;
};

// "ACTIVOS FIJOS AL dd/MM/yyyy", "ACTIVOS FIJOS DESDE ... AL ...".
QString titulo_reporte_activos(const std::optional<QDate>& desde, const std::optional<QDate>& hasta, const QDate& hoy);
// The decimals box: not a number gives "2", a negative number loses its sign, above 10 gives "10".
QString normalizar_decimales(const QString& texto);

void generar_reporte_activos_detallado(Conexion& c, Hoja& h, const FiltroReporteActivos& f);
void generar_reporte_activos_resumido(Conexion& c, Hoja& h, const FiltroReporteActivos& f);

}  // namespace morvel
