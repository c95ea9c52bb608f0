// Import of clients and of suppliers from text files: one record a line, fields separated by ";"
// with no quoting, an optional title line. The file is read by leer_archivo_texto (core/archivos_texto.h):
// UTF-8 with or without its byte-order mark, else Windows-1252. Every line is checked first: when any line is
// bad, each bad line is reported with its number and nothing is applied. The records then go in
// one transaction, each with its change-log copy. A client already stored, or given by an
// earlier line, is updated; suppliers are only inserted, so a supplier code given twice in the
// file, or already stored when the table is not emptied first, refuses the file. A file without
// data lines imports nothing and ends well; a blank line, the last ones too, refuses it.
#pragma once

#include "masters/tablas_codigo.h"

#include <QString>

namespace morvel {

// Clients (16 fields). With `borrar` every client is deleted first, in the same transaction; a
// file without data lines changes nothing.
ResultadoImportacion importar_clientes(const QString& ruta, bool con_titulo, bool borrar);
// Suppliers (10 fields), alike.
ResultadoImportacion importar_proveedores(const QString& ruta, bool con_titulo, bool borrar);

// The "Importar" button of the client form and of the supplier form: the layout box, the
// questions, the file choice (kept in ruta_archivo), the import and its final box. True when
// records were imported.
bool dialogo_importar_clientes();
bool dialogo_importar_proveedores();

}  // namespace morvel
