// "Artículos Agrupados": the sales lines of a period grouped by an attribute of the sold article
// (kind, presentation, article group or unit of measure): per group a title, the column titles,
// one row per line and a total row. The lines are those of the article report engine (an annulled
// document's listed at 0, a credit note subtracting); an article whose attribute is Null adds no
// line to its group.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

enum class AgrupacionArticulos { Tipo = 0, Presentacion = 1, Grupo = 2, Unidad = 3 };

struct FiltrosArticulosAgrupados {
    AgrupacionArticulos agrupacion = AgrupacionArticulos::Tipo;
    QString filtro;                     // one value of the grouping (kind text or code); empty: all
    QString tipo_doc;                   // one type whatever its flags; empty: fiscal types that are not delivery notes
    int sucursal = 0;                   // branch of the document types; 0: every branch
    std::optional<QDate> desde, hasta;  // an open end when empty
    QString titulo_agrupacion = QStringLiteral("Tipo de Artículos");  // shown in the title
};

struct TotalesArticulosAgrupados {
    int grupos = 0, lineas = 0;
    double total = 0;
};

// Appends a group's title row and its column titles (from column 2 when `primera` is not empty).
void encabezado_reporte_agrupado(Hoja& h, const QString& titulo, const QString& primera);

TotalesArticulosAgrupados generar_articulos_agrupados(Conexion& c, Hoja& h, const FiltrosArticulosAgrupados& f,
                                                      const std::function<bool()>& avanzar = {});

}  // namespace morvel
