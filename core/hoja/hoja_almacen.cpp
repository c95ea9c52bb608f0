#include "core/hoja/hoja.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvel {

QVariant DatoCelda::variante() const {
    switch (clase_) {
    case kTexto: return QVariant(texto_->copia());
    case kNumero: return QVariant(numero_);
    case kFecha: return QVariant(QDate::fromJulianDay(dia_));
    case kCasilla: return QVariant(marcada_);
    default: return QVariant();
    }
}

namespace {
// The blocks pieces are cut from: the first small (most sheets are), each next one twice as large
// up to 1 MB.
constexpr size_t kPrimerBloque = 4096, kMayorBloque = size_t(1) << 20;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 8);
}  // namespace

void* AlmacenHoja::tomar_aparte(size_t m) {
    if (m > kMayorPieza) {
        static_assert(sizeof(Grande) % 8 == 0);
        Grande* g = static_cast<Grande*>(::operator new(sizeof(Grande) + m));
        g->anterior = nullptr;
        g->siguiente = grandes_;
        if (grandes_) grandes_->anterior = g;
        grandes_ = g;
        return g + 1;
    }
    // what the current block has left (a multiple of 8, less than m) waits for a piece of its size
    if (queda_ >= 8) {
        guardar_libre(libre_, queda_ / 8);
    }
    if (proximo_bloque_ == 0) proximo_bloque_ = kPrimerBloque;
    const size_t bytes = qMax(proximo_bloque_, m);
    proximo_bloque_ = qMin(proximo_bloque_ * 2, kMayorBloque);
    if (bloques_.size() == bloques_.capacity()) bloques_.reserve(qMax(size_t(16), 2 * bloques_.size()));  // (a block never lost)
    char* b = static_cast<char*>(::operator new(bytes));
    bloques_.emplace_back(b, bytes);
    libre_ = b + m;
    queda_ = bytes - m;
    return b;
}

void AlmacenHoja::soltar_grande(void* p) {
    Grande* g = static_cast<Grande*>(p) - 1;
    if (g->anterior) g->anterior->siguiente = g->siguiente;
    else grandes_ = g->siguiente;
    if (g->siguiente) g->siguiente->anterior = g->anterior;
    ::operator delete(g);
}

TextoHoja* AlmacenHoja::poner_texto(TextoHoja* t, const QString& texto, TextoHoja* igual) {
    const qsizetype n = texto.size();
    const qint32 largo = texto.isNull() ? -1 : qint32(n);
    if (igual && igual->largo == largo && (n == 0 || std::memcmp(igual->letras(), texto.constData(), size_t(n) * sizeof(QChar)) == 0)) {
        if (igual == t) return t;
        soltar_texto(t);
        ++igual->usos;
        return igual;
    }
    if (t && t->usos > 1) {  // other cells keep it as it is
        --t->usos;
        t = nullptr;
    }
    if (!t || t->capacidad < n) {
        soltar_texto(t);
        const size_t m = medida(sizeof(TextoHoja) + 2 * size_t(n));
        t = static_cast<TextoHoja*>(tomar(m));
        t->capacidad = qint32((m - sizeof(TextoHoja)) / 2);
        t->usos = 1;
    }
    t->largo = largo;
    t->ascii = 0;
    if (n) std::memcpy(t->letras(), texto.constData(), size_t(n) * sizeof(QChar));
    return t;
}

}  // namespace morvel
