#include "core/db/reglas_sqlite.h"

#include "core/pagina_1252.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace morvel {

namespace regla_cotejo {

namespace {

// The server's weights of the Windows-1252 bytes 0xC0 to 0xFF (below them every byte weighs
// itself, the letters a to z as A to Z).
constexpr unsigned char kPesosAltos[64] = {
    0x41, 0x41, 0x41, 0x41, 0x5C, 0x5B, 0x5C, 0x43, 0x45, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x49,  // C0-CF
    0x44, 0x4E, 0x4F, 0x4F, 0x4F, 0x4F, 0x5D, 0xD7, 0xD8, 0x55, 0x55, 0x55, 0x59, 0x59, 0xDE, 0xDF,  // D0-DF
    0x41, 0x41, 0x41, 0x41, 0x5C, 0x5B, 0x5C, 0x43, 0x45, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x49,  // E0-EF
    0x44, 0x4E, 0x4F, 0x4F, 0x4F, 0x4F, 0x5D, 0xF7, 0xD8, 0x55, 0x55, 0x55, 0x59, 0x59, 0xDE, 0xFF,  // F0-FF
};

// A byte that is not UTF-8 weighs after every character.
constexpr int kNoUtf8 = kFuera + 0x110000;

int peso_byte(int b)
{
    if (b >= 'a' && b <= 'z')
        return b - 32;
    return b >= 0xC0 ? kPesosAltos[b - 0xC0] : b;
}

int peso_de(char32_t c)
{
    const int b = byte_en_1252(c);
    return b < 0 ? kFuera + int(c) : peso_byte(b);
}

// The weights of the code points below 0x100, worked out once.
const std::array<int, 0x100>& pesos_bajos()
{
    static const std::array<int, 0x100> t = [] {
        std::array<int, 0x100> r{};
        for (int c = 0; c < 0x100; ++c)
            r[c] = peso_de(char32_t(c));
        return r;
    }();
    return t;
}

// The next code point of a UTF-8 text at `i`; -1 for a byte that does not begin a whole UTF-8
// sequence (`i` then past it and the continuation bytes read before the sequence broke off).
long siguiente_punto(const unsigned char* t, int n, int& i)
{
    const unsigned char b = t[i++];
    if (b < 0x80)
        return b;
    int resto = 0;
    char32_t u = 0;
    if ((b & 0xE0) == 0xC0)
        resto = 1, u = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        resto = 2, u = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        resto = 3, u = b & 0x07;
    else
        return -1;
    for (int k = 0; k < resto; ++k) {
        if (i >= n || (t[i] & 0xC0) != 0x80)
            return -1;
        u = (u << 6) | (t[i++] & 0x3F);
    }
    return long(u);
}

// A LIKE pattern's pieces: a character by its weight, "_" or "%".
struct Pieza {
    enum { Letra, Uno, Varios } clase;
    int peso;
};

std::vector<Pieza> piezas(std::u32string_view patron, char32_t escape)
{
    std::vector<Pieza> r;
    for (std::size_t i = 0; i < patron.size();) {
        const char32_t u = patron[i++];
        if (escape != 0 && u == escape && i < patron.size()) {
            r.push_back({Pieza::Letra, peso(patron[i++])});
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

}  // namespace

int peso(char32_t c)
{
    return c < 0x100 ? pesos_bajos()[c] : peso_de(c);
}

int LectorUtf8::siguiente()
{
    const unsigned char b = t[i];
    if (b < 0x80) {
        ++i;
        return pesos_bajos()[b];
    }
    const long u = siguiente_punto(t, n, i);
    return u < 0 ? kNoUtf8 + b : peso(char32_t(u));
}

int comparar_utf8(const unsigned char* a, int na, const unsigned char* b, int nb)
{
    return comparar(LectorUtf8{a, na}, LectorUtf8{b, nb});
}

std::u32string puntos_utf8(const unsigned char* t, int n)
{
    std::u32string r;
    r.reserve(std::size_t(n));
    for (int i = 0; i < n;) {
        const long u = siguiente_punto(t, n, i);
        r.push_back(u < 0 ? U'\uFFFD' : char32_t(u));
    }
    return r;
}

bool coincide_like(const std::vector<int>& t, std::u32string_view patron, char32_t escape)
{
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

}  // namespace regla_cotejo

double suma_a_decimales(double s, int decimales)
{
    if (!std::isfinite(s) || s == std::floor(s) || decimales < 0)
        return s;
    // The server writes the sum's decimal digits from its exact binary value and the driver reads
    // them back: the same digits are written and read here. (A value stored into such a column is
    // rounded another way, as como_columna does: 0.33333 * 0.5, 0.1666650000000000076, is handed
    // as a sum at 0.16667 and stored into a column at 0.16666.)
    // Away from a half of the last decimal (the usual sum of amounts of those decimals, off by the
    // noise of its additions) the digits are the nearest whole number of units, and the double they
    // read back as is that number over 10^D (a correctly rounded quotient of two exact doubles):
    // no text needed.
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimales <= 15) {
        const double x = s * kPotencias[decimales];
        if (std::abs(x) < 0x1p40 && std::abs(x - std::floor(x) - 0.5) > 0.01)
            return std::nearbyint(x) / kPotencias[decimales];
    }
    char texto[512];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, s, std::chars_format::fixed, decimales);
    double leido = s;
    if (escrito.ec != std::errc() || std::from_chars(texto, escrito.ptr, leido).ec != std::errc())
        return s;
    return leido;
}

}  // namespace morvel
