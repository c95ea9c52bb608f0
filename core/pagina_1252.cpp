#include "core/pagina_1252.h"

namespace morvel {

namespace {

// Windows-1252 differs from Latin-1 in 0x80-0x9F.
constexpr char16_t kAltos1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t caracter_1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? kAltos1252[b - 0x80] : char16_t(b);
}

int byte_en_1252(char32_t caracter)
{
    if (caracter < 0x80 || (caracter >= 0xA0 && caracter <= 0xFF))
        return int(caracter);
    for (int i = 0; i < 32; ++i)
        if (kAltos1252[i] == caracter)
            return 0x80 + i;
    return -1;
}

}  // namespace morvel
