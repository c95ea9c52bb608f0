#include "core/hoja/hoja.h"

#include <algorithm>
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
// up to 1 MB. A block starts with its link to the one taken before it (16 bytes, so that the
// pieces after it keep the heap's alignment).
constexpr size_t kPrimerBloque = 4096, kMayorBloque = size_t(1) << 20, kCabeceraBloque = 16;
static_assert(sizeof(void*) <= kCabeceraBloque);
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
        *reinterpret_cast<void**>(libre_) = libres_[queda_ / 8];
        libres_[queda_ / 8] = libre_;
    }
    if (proximo_bloque_ == 0) proximo_bloque_ = kPrimerBloque;
    const size_t bytes = qMax(proximo_bloque_, kCabeceraBloque + m);
    proximo_bloque_ = qMin(proximo_bloque_ * 2, kMayorBloque);
    char* b = static_cast<char*>(::operator new(bytes));
    *reinterpret_cast<void**>(b) = bloques_;
    bloques_ = b;
    libre_ = b + kCabeceraBloque + m;
    queda_ = bytes - kCabeceraBloque - m;
    return b + kCabeceraBloque;
}

void AlmacenHoja::soltar_grande(void* p) {
    Grande* g = static_cast<Grande*>(p) - 1;
    if (g->anterior) g->anterior->siguiente = g->siguiente;
    else grandes_ = g->siguiente;
    if (g->siguiente) g->siguiente->anterior = g->anterior;
    ::operator delete(g);
}

void AlmacenHoja::vaciar() {
    while (bloques_) {
        void* siguiente = *static_cast<void**>(bloques_);
        ::operator delete(bloques_);
        bloques_ = siguiente;
    }
    while (grandes_) {
        Grande* siguiente = grandes_->siguiente;
        ::operator delete(grandes_);
        grandes_ = siguiente;
    }
    std::fill(std::begin(libres_), std::end(libres_), nullptr);
    libre_ = nullptr;
    queda_ = 0;
    proximo_bloque_ = 0;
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
