// The small code tables (a key, a description and, for units and presentations, a quantity),
// the cities of a state and the zones of a city: their reading, saving, deleting and import from
// text files. Table and column names come only from the fixed list below, never from a value
// handed in by a form.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace morvel {

struct TablaCodigo {
    const char* tabla;    // the table's name in the database
    const char* prefijo;  // its column prefix: prefijo_id, prefijo_des (prefijo_can)
    bool cantidad;        // has the quantity column (units, presentations)
    bool generado;        // the database gives the key of a new row
    QString id() const { return QLatin1String(prefijo) + QStringLiteral("_id"); }
    QString des() const { return QLatin1String(prefijo) + QStringLiteral("_des"); }
    QString can() const { return QLatin1String(prefijo) + QStringLiteral("_can"); }
    QString nombre() const { return QLatin1String(tabla); }
};

// The code table named `nombre` (letter case ignored), or nullptr when it is not one of the
// program's code tables.
const TablaCodigo* tabla_codigo(const QString& nombre);

struct FilaCodigo {
    int id = 0;
    QString descripcion;
    double cantidad = 1;
};

// Rows ordered by description.
std::vector<FilaCodigo> leer_tabla_codigo(const TablaCodigo& t);
// Updates the row `id` or, with id 0, inserts one; gives the key of the saved row. A new
// division (whose key the database does not give) takes the highest key plus one.
int guardar_fila_codigo(const TablaCodigo& t, int id, const QString& descripcion, double cantidad = 1);
void eliminar_fila_codigo(const TablaCodigo& t, int id);
// The description of a key, and the key of a description (0 when none).
QString descripcion_codigo(const TablaCodigo& t, int id);
int id_codigo(const TablaCodigo& t, const QString& descripcion);

// Import of a text file: one row a line, fields separated by ";" with no quoting, further fields
// ignored, an optional first line of titles. The whole file is one transaction: on any failure
// nothing is applied and `error` names the line ("Línea 3: ...").
struct ResultadoImportacion {
    bool ok = false;
    int filas = 0;
    QString error;
    QString aviso;  // how the file was read, when it matters ("se leyó como Windows-1252")
};

// Lines "key;description". With `borrar` the table's rows go first, and for the states every
// city before them (a zone that names a city makes the database refuse it, and nothing is
// changed). A file without data lines imports nothing and deletes nothing (here and in the two
// below); a blank line refuses the file.
ResultadoImportacion importar_tabla_codigo(const TablaCodigo& t, const QString& ruta, bool con_titulo, bool borrar);
// Lines "key;name;state key": every city is replaced.
ResultadoImportacion importar_ciudades(const QString& ruta, bool con_titulo);
// Lines "code;name": every zone, of every city, is replaced, and the imported zones belong to no
// city.
ResultadoImportacion importar_zonas(const QString& ruta, bool con_titulo);

// The import dialogue of the code-table windows: the fields box, the question whether to load
// `etiqueta`, the file choice (kept in ruta_archivo), the title question, the deletion question
// when `preguntar_borrar`, the import and its final box. False when the import failed (the
// window keeps its list as it is); true otherwise (the window refills its list).
bool dialogo_importacion(const QStringList& campos, const QString& etiqueta, bool preguntar_borrar,
                         const std::function<ResultadoImportacion(const QString& ruta, bool titulo, bool borrar)>& importar);

}  // namespace morvel
