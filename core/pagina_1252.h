// The Windows-1252 code page (what the server's latin1 columns hold), without Qt: the SQLite
// extension of the program's rules (main/morvel_sqlite.cpp) builds it too.
#pragma once

namespace morvel {

// The character of the code page's byte `b` (0 to 255). The five positions the code page leaves
// undefined are read as the control character of the same number, as Windows does.
char16_t caracter_1252(unsigned char b);

// The character's Windows-1252 byte; -1 when the code page lacks it.
int byte_en_1252(char32_t caracter);

}  // namespace morvel
