// "Artículos por Maquinaria": the lines of fiscal purchase documents that name a machine, in a
// period of issue dates, grouped by machine, each machine closed by its "TOTAL:" row. Annulled
// documents are left out; the lines of a credit note count their quantity as negative.
#pragma once

#include <QDate>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosMaquinaria {
    int maquina = 0;  // maq_id; 0 every machine
    std::optional<QDate> desde, hasta;
    QDate hoy;  // the title's date when neither end is given
};

// Rewrites the sheet from its heading; returns the number of machines listed.
int llenar_articulos_maquinaria(Conexion& c, Hoja& h, const FiltrosMaquinaria& f);

}  // namespace morvel
