#include "core/db/cotejo.h"

#include "core/db/registro_reglas_sqlite.h"

#include <sqlite3.h>

#include <vector>

namespace morvel {

namespace {

using regla_cotejo::kEspacio;
using regla_cotejo::kFuera;

// The code point of a text at `i`, moving past it (an unpaired surrogate stands for itself).
char32_t punto(QStringView t, qsizetype& i)
{
    char32_t u = t.at(i++).unicode();
    if (QChar::isHighSurrogate(u) && i < t.size() && t.at(i).isLowSurrogate())
        u = QChar::surrogateToUcs4(char16_t(u), t.at(i++).unicode());
    return u;
}

// Reads the weights of a text one character after another.
struct LectorUtf16 {
    QStringView t;
    qsizetype i = 0;
    bool fin() const { return i >= t.size(); }
    int siguiente() { return regla_cotejo::peso(punto(t, i)); }
};

}  // namespace

int peso_cotejo(char32_t caracter) { return regla_cotejo::peso(caracter); }

QString clave_cotejo(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype desde = i;
        LectorUtf16 l{texto, i};
        const int p = l.siguiente();
        i = l.i;
        if (p < kFuera) {
            r += QChar(char16_t(p));
        } else {
            // (a mark no weight below kFuera uses, then the character itself)
            r += QChar(char16_t(0xFFFF));
            r += texto.mid(desde, i - desde);
        }
    }
    while (r.endsWith(QChar(char16_t(kEspacio))))
        r.chop(1);
    return r;
}

int comparar_cotejo(QStringView a, QStringView b) { return regla_cotejo::comparar(LectorUtf16{a}, LectorUtf16{b}); }

bool coincide_like(QStringView texto, QStringView patron, char32_t escape)
{
    std::vector<int> pesos;
    pesos.reserve(std::size_t(texto.size()));
    for (LectorUtf16 l{texto}; !l.fin();)
        pesos.push_back(l.siguiente());
    std::u32string p;
    p.reserve(std::size_t(patron.size()));
    for (qsizetype i = 0; i < patron.size();)
        p.push_back(punto(patron, i));
    return regla_cotejo::coincide_like(pesos, p, escape);
}

void registrar_cotejo_sqlite_como(sqlite3* db, const char* nombre) { registro_sqlite::registrar_cotejo_como(db, nombre); }

void registrar_cotejo_sqlite(sqlite3* db) { registro_sqlite::registrar_cotejo(db); }

}  // namespace morvel
