// Base64 texts of the web addresses that the program opens (the digital requisition).
#pragma once

#include <QString>

namespace morvel {

// The standard Base64 text (A-Z a-z 0-9 + /, "=" padding) of one byte per character: the
// character's code when below 256, else the code of "?".
QString codificar_base64(const QString& texto);

}  // namespace morvel
