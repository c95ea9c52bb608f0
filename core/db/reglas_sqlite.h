// The program's own rules that a company file names and SQLite lacks: the text collation of its
// columns (core/db/cotejo.h) with its LIKE, and COMO_COLUMNA, which its stock triggers call. They
// are free of Qt, so that the SQLite extension (main/morvel_sqlite.cpp, `.load` in another SQLite
// client) builds the same code as the program; core/db/registro_reglas_sqlite.h registers them.
#pragma once

#include <string_view>
#include <vector>

namespace morvel {

// The name of the collation on SQLite.
inline constexpr char kCotejoSqlite[] = "MORVEL_CI";

namespace regla_cotejo {

// The weight of a blank, which a shorter text is filled with.
inline constexpr int kEspacio = 0x20;
// Weights from here on: a character Windows-1252 lacks, by its code point.
inline constexpr int kFuera = 0x100;

// The weight of one character (core/db/cotejo.h).
int peso(char32_t caracter);

// Reads the weights of a UTF-8 text (as SQLite hands it) one character after another; a byte that
// is not UTF-8 weighs by itself, after every character.
struct LectorUtf8 {
    const unsigned char* t;
    int n;
    int i = 0;
    bool fin() const { return i >= n; }
    int siguiente();
};

// Negative, 0 or positive as `a` sorts before, with or after `b`; trailing blanks do not count
// (the shorter text is compared as if filled with blanks).
template <typename Lector>
int comparar(Lector a, Lector b)
{
    for (;;) {
        const bool fa = a.fin(), fb = b.fin();
        if (fa && fb)
            return 0;
        const int pa = fa ? kEspacio : a.siguiente();
        const int pb = fb ? kEspacio : b.siguiente();
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
}

int comparar_utf8(const unsigned char* a, int na, const unsigned char* b, int nb);

// Whether the text of `pesos` matches the LIKE `patron` (code points: "%" any run, "_" one
// character, `escape` before either of them or itself to take it as written; 0 for none), each
// character compared by its weight, trailing blanks counting (LIKE pads nothing).
bool coincide_like(const std::vector<int>& pesos, std::u32string_view patron, char32_t escape);

// The code points of a UTF-8 text; a byte that is not UTF-8 reads as U+FFFD.
std::u32string puntos_utf8(const unsigned char* t, int n);

}  // namespace regla_cotejo

// The sum `s` at `decimales` decimals as the server hands it: its decimal text at those decimals,
// rounded from the exact binary value, read back (not como_columna, the rounding of a value
// stored into such a column); a whole sum, and one that is not finite, stay as they are
// (core/db/suma_columna.h).
double suma_a_decimales(double s, int decimales);

}  // namespace morvel
