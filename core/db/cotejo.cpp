#include "core/db/cotejo.h"

#include "core/archivos_texto.h"

#include <sqlite3.h>

#include <array>
#include <vector>

namespace morvel {

namespace {

// The server's weights of the Windows-1252 bytes 0xC0 to 0xFF (below them every byte weighs
// itself, the letters a to z as A to Z).
constexpr unsigned char kPesosAltos[64] = {
    0x41, 0x41, 0x41, 0x41, 0x5C, 0x5B, 0x5C, 0x43, 0x45, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x49,  // C0-CF
    0x44, 0x4E, 0x4F, 0x4F, 0x4F, 0x4F, 0x5D, 0xD7, 0xD8, 0x55, 0x55, 0x55, 0x59, 0x59, 0xDE, 0xDF,  // D0-DF
    0x41, 0x41, 0x41, 0x41, 0x5C, 0x5B, 0x5C, 0x43, 0x45, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x49,  // E0-EF
    0x44, 0x4E, 0x4F, 0x4F, 0x4F, 0x4F, 0x5D, 0xF7, 0xD8, 0x55, 0x55, 0x55, 0x59, 0x59, 0xDE, 0xFF,  // F0-FF
};

constexpr int kEspacio = 0x20;
// Weights above every byte's: a character Windows-1252 lacks.
constexpr int kFuera = 0x100;

int peso_byte(int b)
{
    if (b >= 'a' && b <= 'z')
        return b - 32;
    return b >= 0xC0 ? kPesosAltos[b - 0xC0] : b;
}

// The weights of the code points below 0x100, read once.
const std::array<int, 0x100>& pesos_bajos()
{
    static const std::array<int, 0x100> t = [] {
        std::array<int, 0x100> r{};
        for (int c = 0; c < 0x100; ++c) {
            const int b = byte_en_1252(char32_t(c));
            r[c] = b < 0 ? kFuera + c : peso_byte(b);
        }
        return r;
    }();
    return t;
}

int peso(char32_t c)
{
    if (c < 0x100)
        return pesos_bajos()[c];
    const int b = byte_en_1252(c);
    return b < 0 ? kFuera + int(c) : peso_byte(b);
}

// Reads the weights of a text one character after another.
struct LectorUtf16 {
    QStringView t;
    qsizetype i = 0;
    bool fin() const { return i >= t.size(); }
    int siguiente()
    {
        char32_t u = t.at(i++).unicode();
        if (QChar::isHighSurrogate(u) && i < t.size() && t.at(i).isLowSurrogate())
            u = QChar::surrogateToUcs4(char16_t(u), t.at(i++).unicode());
        return peso(u);
    }
};

struct LectorUtf8 {
    const unsigned char* t;
    int n;
    int i = 0;
    bool fin() const { return i >= n; }
    int siguiente()
    {
        const unsigned char b = t[i++];
        if (b < 0x80)
            return pesos_bajos()[b];
        int resto = 0;
        char32_t u = 0;
        if ((b & 0xE0) == 0xC0)
            resto = 1, u = b & 0x1F;
        else if ((b & 0xF0) == 0xE0)
            resto = 2, u = b & 0x0F;
        else if ((b & 0xF8) == 0xF0)
            resto = 3, u = b & 0x07;
        else
            return kFuera + 0x110000 + b;  // not UTF-8: the byte by itself, after every character
        for (int k = 0; k < resto; ++k) {
            if (i >= n || (t[i] & 0xC0) != 0x80)
                return kFuera + 0x110000 + b;
            u = (u << 6) | (t[i++] & 0x3F);
        }
        return peso(u);
    }
};

// Trailing blanks do not count: the shorter text is compared as if filled with blanks.
template <typename L>
int comparar(L a, L b)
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

int comparar_sqlite(void*, int na, const void* a, int nb, const void* b)
{
    return comparar(LectorUtf8{static_cast<const unsigned char*>(a), na}, LectorUtf8{static_cast<const unsigned char*>(b), nb});
}

// A LIKE pattern's pieces: a character by its weight, "_" or "%".
struct Pieza {
    enum { Letra, Uno, Varios } clase;
    int peso;
};

std::vector<Pieza> piezas(QStringView patron, char32_t escape)
{
    std::vector<Pieza> r;
    for (qsizetype i = 0; i < patron.size();) {
        char32_t u = patron.at(i++).unicode();
        if (QChar::isHighSurrogate(u) && i < patron.size() && patron.at(i).isLowSurrogate())
            u = QChar::surrogateToUcs4(char16_t(u), patron.at(i++).unicode());
        if (escape != 0 && u == escape && i < patron.size()) {
            char32_t v = patron.at(i++).unicode();
            if (QChar::isHighSurrogate(v) && i < patron.size() && patron.at(i).isLowSurrogate())
                v = QChar::surrogateToUcs4(char16_t(v), patron.at(i++).unicode());
            r.push_back({Pieza::Letra, peso(v)});
        } else if (u == U'%') {
            if (r.empty() || r.back().clase != Pieza::Varios)
                r.push_back({Pieza::Varios, 0});
        } else if (u == U'_') {
            r.push_back({Pieza::Uno, 0});
        } else {
            r.push_back({Pieza::Letra, peso(u)});
        }
    }
    return r;
}

void like_sqlite(sqlite3_context* c, int n, sqlite3_value** v)
{
    for (int i = 0; i < n; ++i)
        if (sqlite3_value_type(v[i]) == SQLITE_NULL) {
            sqlite3_result_null(c);
            return;
        }
    const auto texto_de = [](sqlite3_value* x) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(x));
        return QString::fromUtf8(t, sqlite3_value_bytes(x));
    };
    char32_t escape = 0;
    if (n == 3) {
        const QString e = texto_de(v[2]);
        const QList<uint> u = e.toUcs4();
        if (u.size() != 1) {
            sqlite3_result_error(c, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = u.front();
    }
    // like(pattern, text[, escape]) is "text LIKE pattern"
    sqlite3_result_int(c, coincide_like(texto_de(v[1]), texto_de(v[0]), escape) ? 1 : 0);
}

}  // namespace

int peso_cotejo(char32_t caracter) { return peso(caracter); }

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

int comparar_cotejo(QStringView a, QStringView b) { return comparar(LectorUtf16{a}, LectorUtf16{b}); }

bool coincide_like(QStringView texto, QStringView patron, char32_t escape)
{
    std::vector<int> t;
    t.reserve(std::size_t(texto.size()));
    for (LectorUtf16 l{texto}; !l.fin();)
        t.push_back(l.siguiente());
    const std::vector<Pieza> p = piezas(patron, escape);
    // the greedy match with one way back: to the last "%" seen, one character further each time
    std::size_t i = 0, j = 0, varios = p.size(), desde = 0;
    while (i < t.size()) {
        if (j < p.size() && p[j].clase == Pieza::Varios) {
            varios = j++;
            desde = i;
        } else if (j < p.size() && (p[j].clase == Pieza::Uno || p[j].peso == t[i])) {
            ++i, ++j;
        } else if (varios < p.size()) {
            j = varios + 1;
            i = ++desde;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j].clase == Pieza::Varios)
        ++j;
    return j == p.size();
}

void registrar_cotejo_sqlite_como(sqlite3* db, const char* nombre)
{
    sqlite3_create_collation_v2(db, nombre, SQLITE_UTF8, nullptr, &comparar_sqlite, nullptr);
}

void registrar_cotejo_sqlite(sqlite3* db)
{
    registrar_cotejo_sqlite_como(db, kCotejoSqlite);
    for (const int n : {2, 3})
        sqlite3_create_function_v2(db, "like", n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &like_sqlite, nullptr, nullptr, nullptr);
}

}  // namespace morvel
