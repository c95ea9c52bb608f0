// Article types (tipoart): reading, saving with the push of their accounts to the articles of
// the type, deleting and the import from a text file.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace morvel {

struct TipoArticulo {
    QString codigo;
    QString descripcion;
    QString cc_venta;
    QString cc_compra;
    QString alias;
    QString id_lae;
};

// Every type ordered by description.
std::vector<TipoArticulo> leer_tipos_articulo();
std::optional<TipoArticulo> leer_tipo_articulo(const QString& codigo);

// Questions the save asks about an existing type: whether to set the sales (venta true) or the
// purchase account on every article of the type.
using PreguntaCuentas = std::function<bool(bool venta)>;

// Saves the type in one transaction and writes its audit row (the action word, a blank,
// `titulo`, a blank, the description). An existing type is updated; for each account that is
// not blank the question is asked first, and only a Yes sets that account on the articles of the
// type. A new type is inserted and its code becomes the counter "tipoart". Returns the action
// word ("Registró" or "Modificó").
QString guardar_tipo_articulo(const TipoArticulo& t, const QString& titulo, const PreguntaCuentas& preguntar);
// Deletes the type of that code (none when another workstation deleted it meanwhile) and writes
// its audit row; throws ErrorBD when articles still use it, or for an empty code ("(Nuevo)").
void eliminar_tipo_articulo(const QString& codigo, const QString& descripcion, const QString& titulo);

struct ResultadoImportacionTipos {
    bool ok = false;
    int lineas = 0;
    QString error;
};
// Lines "code;description;alias;sales account;purchase account" (further fields ignored; a
// blank code skips the line), one transaction, after deleting every type when `borrar`; a file
// with no line to write changes nothing.
ResultadoImportacionTipos importar_tipos_articulo(const QString& ruta, bool con_titulo, bool borrar);

}  // namespace morvel
