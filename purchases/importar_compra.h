// Purchase lines read from a text file: code;description;quantity;price;IVA letter per line.
#pragma once

#include "purchases/documento_compra.h"

#include <QString>
#include <optional>
#include <vector>

namespace morvel {

// The lines of the file (the first one skipped when `con_titulo`), each with the rate of its
// letter at `fecha` and its article's warehouse and unit, for the supplier. Every line is read
// by the import reader: codes and descriptions within their columns, quantity and price
// finite numbers in the regional form, a letter A, B, C, D or E. A line that cannot be read
// gives nullopt and `error` names it and its field ("Línea n: ..."), a blank line too, the last
// ones included; nothing is returned in part. A file without data lines gives no line.
std::optional<std::vector<RenglonCompra>> leer_renglones_compra(const QString& ruta, bool con_titulo,
                                                                const QString& proveedor, const QDate& fecha,
                                                                QString& error);

}  // namespace morvel
