// The catalogue search: for each search kind, the query that lists the matching records as rows
// of `codigo` (returned in busqueda_codigo), `descripcion` (shown) and `tipo` (returned in
// busqueda_valor2), and the text shown for a row.
#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace morvel {

struct ConsultaBusqueda {
    QString sql;
    QVariantList valores;
};

struct ParametrosBusqueda {
    int tipo = 0;                     // the search kind, 0 to 34
    QString texto;                    // the text typed (bound as a parameter wherever it is used)
    bool incluir_todos = false;       // "Incluir Inactivos" (kind 1) / "Incluir Liquidados" (kind 10)
    QString cirugia_paciente;         // kind 25: RIF letter, one separator, number
    int produccion_lista_indice = 0;  // kind 29: the production lot
};

// The query of the kind, or nothing when the kind builds none for this text (a kind that needs
// a text gets an empty or blank one, kind 26 a text that is not a number, a kind outside 0-34).
// Kind 34 returns its own columns (see texto_item_produccion).
std::optional<ConsultaBusqueda> consulta_busqueda(const ParametrosBusqueda& p);

// True for a text of digits (with an optional sign and decimals); a text with letters is not.
bool es_numero_busqueda(const QString& texto);

// The list text of a row: with the code shown, a code of digits padded with zeros to ten
// places, two blanks, "-", two blanks and the description; otherwise the description alone.
QString texto_item_busqueda(const QString& codigo, const QString& descripcion, bool ver_codigo);

// Kind 34 (finished-production entries): the item text and the composite code
// "warehouse;article observation;batch" the opener splits at ";".
struct FilaProduccion {
    QString texto;
    QString tipo;
    QString codigo;
};
class Recordset;
FilaProduccion fila_produccion(const Recordset& rs);

// Opens the catalogue search for a kind and a text as the openers do: empties busqueda_codigo,
// sets busqueda_tipo and busqueda_texto, shows the search window (FrmBusAsi) modally and gives
// busqueda_codigo (empty: nothing chosen).
QString buscar_en_catalogo(int tipo, const QString& texto);

}  // namespace morvel
