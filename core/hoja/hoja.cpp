#include "core/hoja/hoja.h"

#include "core/hoja/hoja_formato.h"
#include "core/hoja/hoja_formula.h"
#include "core/valores.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace morvel {

bool EstiloCelda::operator==(const EstiloCelda& o) const {
    return fuente == o.fuente && tamano == o.tamano && negrita == o.negrita && cursiva == o.cursiva &&
           subrayado == o.subrayado && color_texto == o.color_texto && color_fondo == o.color_fondo &&
           alineacion_h == o.alineacion_h && alineacion_v == o.alineacion_v && ajustar == o.ajustar &&
           bloqueada == o.bloqueada && formato == o.formato && izquierda == o.izquierda && derecha == o.derecha &&
           arriba == o.arriba && abajo == o.abajo;
}

size_t qHash(const EstiloCelda& e, size_t seed) {
    auto color = [](const QColor& c) { return c.isValid() ? uint(c.rgba()) : 0x12345u; };
    auto borde = [&](const Borde& b) { return uint(b.estilo) * 31u + color(b.color); };
    QtPrivate::QHashCombine h;
    seed = h(seed, e.fuente);
    seed = h(seed, e.tamano);
    seed = h(seed, uint(e.negrita) | uint(e.cursiva) << 1 | uint(e.subrayado) << 2 | uint(e.ajustar) << 3 | uint(e.bloqueada) << 4 |
                       uint(e.alineacion_h) << 5 | uint(e.alineacion_v) << 8);
    seed = h(seed, color(e.color_texto));
    seed = h(seed, color(e.color_fondo));
    seed = h(seed, e.formato);
    seed = h(seed, borde(e.izquierda) ^ (borde(e.derecha) << 7) ^ (borde(e.arriba) << 14) ^ (borde(e.abajo) << 21));
    return seed;
}

// A formula's text and the places [desde, hasta) of its references' row numbers in it, with
// those numbers: the text of the same formula moved by some rows is written from it.
struct PlantillaFilas {
    QString texto;
    std::vector<std::pair<qsizetype, qsizetype>> lugares;
    std::vector<int> filas;
};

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

void fuente_fuera_de_pantalla(QFont& fuente) {
    // Qt keeps one font engine for each pixel size (and family, weight, style and strategy),
    // whatever the resolution it was asked at, and the engine keeps the point size of the request
    // that opened it. A 12 pt font measured at 72 dpi, or printed at 12 / k points on a device of
    // k times 72 dpi, would share the engine of the screen's 9 pt font (12 pixels at 96 dpi),
    // which would then tell QFontInfo it is 12 pt (or less than 3): the style draws menu items in
    // the point size QFontInfo tells, not in the one they were laid out with, and cuts their
    // captions. A style strategy that the screen's fonts never ask for keeps these engines apart;
    // on this platform it changes nothing of how a text is measured or drawn.
    fuente.setStyleStrategy(QFont::PreferQuality);
}

QString letras_columna(int columna) {
    QString r;
    while (columna > 0) {
        int m = (columna - 1) % 26;
        r.prepend(QChar('A' + m));
        columna = (columna - 1) / 26;
    }
    return r;
}

QString nombre_celda(int columna, int fila) { return letras_columna(columna) + QString::number(fila); }

Hoja::Hoja() { registrar_estilo(EstiloCelda()); }

Hoja::~Hoja() = default;

int Hoja::registrar_estilo(const EstiloCelda& e) {
    // A report styles cell after cell with the same few styles: comparing them costs less than
    // hashing the style.
    if (!estilos_.empty())  // the first is the default style, registered by the constructor
        for (const int r : recientes_)
            if (estilos_[size_t(r)] == e) return r;
    int i;
    auto it = indice_estilos_.constFind(e);
    if (it != indice_estilos_.constEnd()) {
        i = it.value();
    } else {
        i = int(estilos_.size());
        estilos_.push_back(e);
        indice_estilos_.insert(e, i);
    }
    recientes_[reciente_] = i;
    reciente_ = (reciente_ + 1) % 4;
    return i;
}

Hoja::DerivadoReciente& Hoja::derivado_directo(const ClaveDerivado& k) {
    constexpr size_t kRanuras = 1024;
    if (derivados_directos_.empty()) derivados_directos_.resize(kRanuras);
    quint64 x = quint64(quintptr(k.etiqueta)) ^ (k.variante * 0x9E3779B97F4A7C15ull) ^ (quint64(quint32(k.indice)) * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 32;
    return derivados_directos_[size_t(x) & (kRanuras - 1)];
}

int Hoja::buscar_derivado(int indice, const void* etiqueta, quint64 variante) {
    const ClaveDerivado k{etiqueta, variante, indice};
    DerivadoReciente& d = derivado_directo(k);
    if (d.clave == k) return d.resultado;
    const auto it = derivados_.constFind(k);
    if (it == derivados_.cend()) return -1;
    d = {k, *it};
    return *it;
}

void Hoja::guardar_derivado(int indice, const void* etiqueta, quint64 variante, int resultado) {
    const ClaveDerivado k{etiqueta, variante, indice};
    derivados_.insert(k, resultado);
    derivado_directo(k) = {k, resultado};
}

void Hoja::set_indice_estilo(int columna, int fila, int indice) {
    if (indice < 0 || size_t(indice) >= estilos_.size()) return;
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    c->estilo = indice;
    cambiado(columna, fila);
}

void Hoja::bloquear_celdas(const Rango& r) {
    if (!r.valido()) return;
    static const char etiqueta = 0;
    asegurar_tamano(r.columna2, r.fila2);
    if (datos_.size() < size_t(r.fila2)) datos_.resize(size_t(r.fila2));
    // the locked form of each style met (-1: not yet looked up; the style itself when locked)
    std::vector<int> hacia(estilos_.size(), -1);
    bool cambio = false;
    for (int f = r.fila1; f <= r.fila2; ++f) {
        FilaDatos& celdas = datos_[size_t(f - 1)];
        propia(celdas);
        if (celdas.size() < size_t(r.columna2)) ensanchar_fila(celdas, size_t(r.columna2));
        for (int c = r.columna1; c <= r.columna2; ++c) {
            Celda& x = celdas[size_t(c - 1)];
            int& h = hacia[size_t(x.estilo)];
            if (h < 0)
                h = estilos_[size_t(x.estilo)].bloqueada ? x.estilo
                                                         : estilo_derivado(x.estilo, &etiqueta, 0, [](EstiloCelda& e) { e.bloqueada = true; });
            if (h == x.estilo) continue;
            x.estilo = h;
            cambio = true;
        }
    }
    if (cambio) cambiado(r);
}

void Hoja::set_indices_estilo_fila(int fila, const int* indices, int n) {
    if (fila < 1 || n < 1) return;
    for (int i = 0; i < n; ++i)
        if (indices[i] < 0 || size_t(indices[i]) >= estilos_.size()) return;
    asegurar_tamano(n, fila);
    if (datos_.size() < size_t(fila)) datos_.resize(size_t(fila));
    FilaDatos& celdas = datos_[size_t(fila - 1)];
    propia(celdas);
    if (celdas.size() < size_t(n)) ensanchar_fila(celdas, size_t(n), true);
    for (int i = 0; i < n; ++i) celdas[size_t(i)].estilo = indices[i];
    cambiado(Rango{1, fila, n, fila});
}

void Hoja::copiar_fila(int desde, int hacia) {
    if (desde < 1 || hacia < 1 || desde == hacia) return;
    const size_t n = size_t(desde) <= datos_.size() ? datos_[size_t(desde - 1)].size() : 0;
    asegurar_tamano(int(n), hacia);
    if (datos_.size() < size_t(hacia)) datos_.resize(size_t(hacia));
    FilaDatos& destino = datos_[size_t(hacia - 1)];
    recortar_fila(destino, 0);
    if (n > 0) {
        FilaDatos& origen = datos_[size_t(desde - 1)];
        if (std::none_of(origen.begin(), origen.end(), [](const Celda& c) { return c.formula != nullptr; })) {
            // both rows hold the same cells (the first copy moves the row's own into a shared piece)
            if (!origen.compartida()) {
                const size_t bytes = sizeof(CeldasCompartidas) + n * sizeof(Celda);
                CeldasCompartidas* cabeza = static_cast<CeldasCompartidas*>(almacen_.tomar(bytes));
                cabeza->filas = 1;
                cabeza->cuantas = quint32(n);
                Celda* celdas = reinterpret_cast<Celda*>(cabeza + 1);
                std::memcpy(static_cast<void*>(celdas), origen.celdas, n * sizeof(Celda));
                almacen_.soltar(origen.celdas, origen.capacidad * sizeof(Celda));
                origen.celdas = celdas;
                origen.capacidad = 0;
            }
            ++cabecera(origen)->filas;
            destino = origen;
        } else {
            // the cells as they are, room for them only; then each text held once more, and each
            // formula written again from its text (its cell empty until then)
            const size_t bytes = AlmacenHoja::medida(n * sizeof(Celda));
            destino.celdas = static_cast<Celda*>(almacen_.tomar(bytes));
            destino.capacidad = quint32(bytes / sizeof(Celda));
            destino.cuantas = quint32(n);
            std::memcpy(static_cast<void*>(destino.celdas), origen.celdas, n * sizeof(Celda));
            for (Celda& c : destino) {
                if (c.formula) {
                    c.formula = nullptr;
                    c.dato.vaciar();
                    c.tipo = TipoCelda::Vacia;
                } else if (TextoHoja* t = c.dato.texto()) {
                    ++t->usos;
                }
            }
            for (size_t i = 0; i < n; ++i)
                if (datos_[size_t(desde - 1)][i].formula) escribir_formula(int(i) + 1, hacia, formula(int(i) + 1, desde));
        }
    }
    // the pictures, lists and notes of the row's places, those of `hacia` replaced
    if (!extras_.isEmpty())
        for (int c = 1; c <= columnas_; ++c) {
            if (const auto it = extras_.constFind(clave(c, desde)); it != extras_.cend()) {
                const Extra copia = *it;
                extras_.insert(clave(c, hacia), copia);
            } else {
                extras_.remove(clave(c, hacia));
            }
        }
    cambiado(Rango{1, hacia, qMax(1, int(n)), hacia});
}

void Hoja::set_indice_estilo(const Rango& r, int indice) {
    if (indice < 0 || size_t(indice) >= estilos_.size()) return;
    // the block's cells of the sheet (from column and row 1), each row made wide enough once
    const int columna1 = qMax(1, r.columna1), fila1 = qMax(1, r.fila1);
    if (columna1 <= r.columna2 && fila1 <= r.fila2) {
        asegurar_tamano(r.columna2, r.fila2);
        if (datos_.size() < size_t(r.fila2)) datos_.resize(size_t(r.fila2));
        for (int f = fila1; f <= r.fila2; ++f) {
            FilaDatos& celdas = datos_[size_t(f - 1)];
            propia(celdas);
            if (celdas.size() < size_t(r.columna2)) ensanchar_fila(celdas, size_t(r.columna2));
            for (int c = columna1; c <= r.columna2; ++c) celdas[size_t(c - 1)].estilo = indice;
        }
    }
    cambiado(r);
}

void Hoja::agregar_observador(ObservadorHoja* o) { observadores_.push_back(o); }

void Hoja::quitar_observador(ObservadorHoja* o) {
    observadores_.erase(std::remove(observadores_.begin(), observadores_.end(), o), observadores_.end());
}

void Hoja::cambiado_avisando(int columna, int fila) {
    // a cell written while the listeners wait: the block widened in place (a report writes its
    // cells by the hundred thousand)
    if (juntando_ > 0 && columna >= 1 && fila >= 1 && juntado_.valido()) {
        ++generacion_;
        juntado_.columna1 = qMin(juntado_.columna1, columna);
        juntado_.fila1 = qMin(juntado_.fila1, fila);
        juntado_.columna2 = qMax(juntado_.columna2, columna);
        juntado_.fila2 = qMax(juntado_.fila2, fila);
        return;
    }
    cambiado(Rango{columna, fila, columna, fila});
}

void Hoja::cambiado(const Rango& r) {
    ++generacion_;
    if (juntando_ == 0 && observadores_.empty()) return;
    // the block's cells of the sheet (a block given from column or row 0 changed only those),
    // so that a listener widening its pending block with it keeps a block
    Rango k = r;
    k.columna1 = qMax(1, k.columna1);
    k.fila1 = qMax(1, k.fila1);
    if (!k.valido()) return;
    if (juntando_ > 0) {
        juntado_.ampliar(k);
        return;
    }
    for (auto* o : observadores_) o->hoja_celdas_cambiadas(k);
}

void Hoja::estructura_cambiada() {
    ++generacion_;
    if (juntando_ > 0) {
        estructura_juntada_ = true;
        return;
    }
    for (auto* o : observadores_) o->hoja_estructura_cambiada();
}

void Hoja::soltar_avisos() {
    if (--juntando_ > 0) return;
    const Rango r = juntado_;
    const bool estructura = estructura_juntada_;
    juntado_ = Rango();
    estructura_juntada_ = false;
    if (estructura)
        for (auto* o : observadores_) o->hoja_estructura_cambiada();
    if (r.valido())
        for (auto* o : observadores_) o->hoja_celdas_cambiadas(r);
}

void Hoja::asegurar_tamano(int columna, int fila) {
    bool crece = false;
    if (fila > filas_) { filas_ = fila; crece = true; }
    if (columna > columnas_) { columnas_ = columna; crece = true; }
    if (crece) estructura_cambiada();
}

Hoja::Celda* Hoja::celda(int columna, int fila, bool crear) {
    if (columna < 1 || fila < 1) return nullptr;
    // a cell that exists lies within the sheet's size (shrinking drops the cells beyond it); it is
    // given to be written, so a row that shares its cells takes its own
    if (size_t(fila) <= datos_.size()) {
        FilaDatos& c = datos_[size_t(fila - 1)];
        if (size_t(columna) <= c.size()) {
            propia(c);
            return &c[size_t(columna - 1)];
        }
    }
    if (!crear) return nullptr;
    asegurar_tamano(columna, fila);
    if (size_t(fila) > datos_.size()) datos_.resize(size_t(fila));
    FilaDatos& c = datos_[size_t(fila - 1)];
    if (size_t(columna) > c.size()) ensanchar_fila(c, size_t(columna));
    return &c[size_t(columna - 1)];
}

void Hoja::ensanchar_fila(FilaDatos& fila, size_t n, bool justa) {
    propia(fila);
    if (n <= fila.cuantas) return;
    if (n > fila.capacidad) {
        // a row is written cell after cell up to the sheet's width: room for all of them at once
        const size_t quiere = justa && fila.capacidad == 0 ? n : qMax(qMax(n, size_t(qMax(columnas_, 0))), size_t(fila.capacidad) * 2);
        const size_t bytes = AlmacenHoja::medida(quiere * sizeof(Celda));
        Celda* nuevas = static_cast<Celda*>(almacen_.tomar(bytes));
        if (fila.cuantas) std::memcpy(static_cast<void*>(nuevas), fila.celdas, fila.cuantas * sizeof(Celda));
        almacen_.soltar(fila.celdas, fila.capacidad * sizeof(Celda));
        fila.celdas = nuevas;
        fila.capacidad = quint32(bytes / sizeof(Celda));
    }
    // an empty cell is all zero bits (no value, no type, the default style, no formula)
    std::memset(static_cast<void*>(fila.celdas + fila.cuantas), 0, (n - fila.cuantas) * sizeof(Celda));
    fila.cuantas = quint32(n);
}

void Hoja::recortar_fila(FilaDatos& fila, size_t n) {
    if (fila.compartida()) {
        if (n >= fila.cuantas) return;
        if (n == 0) return soltar_compartidas(fila);
        copiar_compartidas(fila);
    }
    for (size_t i = n; i < fila.cuantas; ++i) {
        soltar_texto(fila.celdas[i]);
        soltar_formula(fila.celdas[i]);
    }
    if (n >= fila.cuantas) return;
    fila.cuantas = quint32(n);
    if (n == 0) {
        almacen_.soltar(fila.celdas, fila.capacidad * sizeof(Celda));
        fila = FilaDatos();
    }
}

void Hoja::copiar_compartidas(FilaDatos& fila) {
    const size_t n = fila.cuantas;
    const size_t bytes = AlmacenHoja::medida(n * sizeof(Celda));
    Celda* propias = static_cast<Celda*>(almacen_.tomar(bytes));
    std::memcpy(static_cast<void*>(propias), fila.celdas, n * sizeof(Celda));
    for (size_t i = 0; i < n; ++i)
        if (TextoHoja* t = propias[i].dato.texto()) ++t->usos;
    soltar_compartidas(fila);
    fila.celdas = propias;
    fila.cuantas = quint32(n);
    fila.capacidad = quint32(bytes / sizeof(Celda));
}

void Hoja::soltar_compartidas(FilaDatos& fila) {
    CeldasCompartidas* cabeza = cabecera(fila);
    if (--cabeza->filas == 0) {
        // shared cells hold no formula (a row with formulas is copied cell by cell)
        for (size_t i = 0; i < cabeza->cuantas; ++i) soltar_texto(fila.celdas[i]);
        almacen_.soltar(cabeza, sizeof(CeldasCompartidas) + cabeza->cuantas * sizeof(Celda));
    }
    fila = FilaDatos();
}

void Hoja::poner_texto(Celda& c, const QString& texto, Celda* arriba) {
    c.dato.poner_texto(almacen_.poner_texto(c.dato.texto(), texto, arriba ? arriba->dato.texto() : nullptr));
}

void Hoja::soltar_texto(Celda& c) {
    TextoHoja* t = c.dato.texto();
    if (!t) return;
    almacen_.soltar_texto(t);
    c.dato.vaciar();
}

Hoja::FormulaCelda* Hoja::nueva_formula(const FormulaCompacta* compacta) {
    if (!compacta) return new (almacen_.tomar(sizeof(FormulaCelda))) FormulaCelda();
    // the compact form right after it, in the same piece
    void* p = almacen_.tomar(sizeof(FormulaCelda) + sizeof(FormulaCompacta));
    FormulaCelda* f = new (p) FormulaCelda();
    f->compacta = new (f + 1) FormulaCompacta(*compacta);
    return f;
}

const FormulaCompacta& Hoja::compacta_de(const FormulaCelda& f) {
    static const FormulaCompacta ninguna;
    return f.compacta ? *f.compacta : ninguna;
}

void Hoja::soltar_formula(Celda& c) {
    FormulaCelda* f = c.formula;
    if (!f) return;
    almacen_.soltar_texto(f->texto);
    almacen_.soltar_texto(f->cache_texto);
    if (f->arbol >= 0) {
        arboles_[size_t(f->arbol)].reset();
        arboles_libres_.push_back(f->arbol);
    }
    almacen_.soltar(f, sizeof(FormulaCelda) + (f->compacta ? sizeof(FormulaCompacta) : 0));
    c.formula = nullptr;
}

const Hoja::Celda* Hoja::celda(int columna, int fila) const {
    if (columna < 1 || fila < 1 || size_t(fila) > datos_.size()) return nullptr;
    const FilaDatos& c = datos_[size_t(fila - 1)];
    if (size_t(columna) > c.size()) return nullptr;
    return &c[size_t(columna - 1)];
}

void Hoja::quitar_filas_de_una_vez(size_t n) {
    // what the kept rows hold, outside the storage
    struct Guardada {
        size_t fila, columna;
        QString texto;
        bool con_formula = false;
        FormulaCelda formula;
        FormulaCompacta compacta;
        QString texto_formula, cache;
        bool con_cache = false;
        std::shared_ptr<const NodoFormula> arbol;
    };
    std::vector<std::vector<Celda>> filas(n);
    std::vector<quint32> capacidades(n);
    std::vector<Guardada> guardadas;
    for (size_t f = 0; f < n; ++f) {
        FilaDatos& fila = datos_[f];
        propia(fila);  // each kept row written again with cells of its own
        filas[f].assign(fila.begin(), fila.end());
        capacidades[f] = fila.capacidad;
        for (size_t i = 0; i < fila.cuantas; ++i) {
            const Celda& c = fila[i];
            const TextoHoja* t = c.dato.texto();
            if (!t && !c.formula) continue;
            Guardada g;
            g.fila = f;
            g.columna = i;
            if (t) g.texto = t->copia();
            if (const FormulaCelda* x = c.formula) {
                g.con_formula = true;
                g.formula = *x;
                if (x->compacta) g.compacta = *x->compacta;
                g.texto_formula = x->texto ? x->texto->copia() : QString();
                g.con_cache = x->cache_texto != nullptr;
                if (x->cache_texto) g.cache = x->cache_texto->copia();
                if (x->arbol >= 0) g.arbol = arboles_[size_t(x->arbol)];
            }
            guardadas.push_back(std::move(g));
        }
    }
    datos_.clear();
    almacen_.vaciar();
    arboles_.clear();
    arboles_libres_.clear();
    datos_.resize(n);
    for (size_t f = 0; f < n; ++f) {
        if (!capacidades[f]) continue;
        FilaDatos& fila = datos_[f];
        fila.celdas = static_cast<Celda*>(almacen_.tomar(size_t(capacidades[f]) * sizeof(Celda)));
        fila.capacidad = capacidades[f];
        fila.cuantas = quint32(filas[f].size());
        if (fila.cuantas) std::memcpy(static_cast<void*>(fila.celdas), filas[f].data(), fila.cuantas * sizeof(Celda));
    }
    for (Guardada& g : guardadas) {
        Celda& c = datos_[g.fila][g.columna];
        if (c.dato.texto()) c.dato.poner_texto(almacen_.poner_texto(nullptr, g.texto));
        if (!g.con_formula) continue;
        FormulaCelda* x = nueva_formula(g.formula.compacta ? &g.compacta : nullptr);
        FormulaCompacta* compacta = x->compacta;
        *x = g.formula;
        x->compacta = compacta;
        x->texto = g.formula.texto ? almacen_.poner_texto(nullptr, g.texto_formula) : nullptr;
        x->cache_texto = g.con_cache ? almacen_.poner_texto(nullptr, g.cache) : nullptr;
        if (g.arbol) {
            x->arbol = int(arboles_.size());
            arboles_.push_back(std::move(g.arbol));
        }
        c.formula = x;
    }
}

void Hoja::set_filas(int n) {
    n = qMax(0, n);
    if (n < filas_ || size_t(n) < datos_.size()) medir_alto_pendiente();
    if (n >= filas_ && size_t(n) >= datos_.size()) {
        // a report adds its rows one by one: growing drops nothing (every formula lies within the
        // rows it had)
        filas_ = n;
        estructura_cambiada();
        return;
    }
    if (size_t(n) < datos_.size()) {
        // most of a long sheet dropped (a report listed again): what stays is written again into
        // the emptied storage, cheaper than giving back each piece of the rows dropped
        const size_t quitadas = datos_.size() - size_t(n);
        if (quitadas >= 256 && quitadas >= 4 * size_t(n)) {
            quitar_filas_de_una_vez(size_t(n));
        } else {
            for (size_t f = size_t(n); f < datos_.size(); ++f) recortar_fila(datos_[f], 0);
            datos_.resize(size_t(n));
        }
    }
    if (n < filas_) {
        // the rows dropped take their spans, heights, hidden marks and page breaks with them (a
        // report refilled on its sheet would otherwise hide a new row's cells under an old span)
        bool cambio = false;
        for (size_t i = 0; i < uniones_.size();) {
            Rango& u = uniones_[i];
            if (u.fila2 > n) {
                cambio = true;
                u.fila2 = n;
                if (u.fila1 > n || (u.fila1 == u.fila2 && u.columna1 == u.columna2)) {
                    uniones_.erase(uniones_.begin() + long(i));
                    continue;
                }
            }
            ++i;
        }
        if (cambio) indexar_uniones();
        altos_.removeIf([n](const auto& x) { return x.key() > n; });
        filas_ocultas_.removeIf([n](const auto& x) { return x.key() > n; });
        saltos_.erase(std::upper_bound(saltos_.begin(), saltos_.end(), n), saltos_.end());
    }
    // the formulas are kept in row order: only those below the new end go (growing drops none)
    ordenar_formulas();
    formulas_.erase(std::lower_bound(formulas_.begin(), formulas_.end(), clave(0, n + 1)), formulas_.end());
    filas_ = n;
    estructura_cambiada();
}

void Hoja::set_columnas(int n) {
    n = qMax(0, n);
    if (n < columnas_) medir_alto_pendiente();
    // no cell lies beyond the current columns: only a narrower sheet has cells to drop (a report
    // that sizes its sheet at every row stays linear)
    if (n < columnas_) {
        for (auto& f : datos_)
            if (size_t(n) < f.size()) recortar_fila(f, size_t(n));
        std::erase_if(formulas_, [n](quint64 k) { return int(k & 0xffffffffu) > n; });
    }
    columnas_ = n;
    estructura_cambiada();
}

void Hoja::limpiar() {
    descartar_alto_pendiente();
    // the rows, formulas and texts all lie in the storage, given back at once
    datos_.clear();
    almacen_.vaciar();
    arboles_.clear();
    arboles_libres_.clear();
    plantillas_.clear();
    uniones_.clear();
    primer_tramo_.clear();
    tramos_.clear();
    extras_.clear();
    anchos_.clear();
    altos_.clear();
    columnas_ocultas_.clear();
    filas_ocultas_.clear();
    saltos_.clear();
    formulas_.clear();
    formulas_desordenadas_ = false;
    filas_fijas_ = columnas_fijas_ = 0;
    estructura_cambiada();
}

int Hoja::ultima_fila_usada() const {
    for (size_t f = datos_.size(); f > 0; --f)
        for (const auto& c : datos_[f - 1])
            if (c.tipo != TipoCelda::Vacia) return int(f);
    return 0;
}

int Hoja::ultima_columna_usada() const {
    int m = 0;
    for (const auto& f : datos_)
        for (size_t c = f.size(); c > size_t(m); --c)
            if (f[c - 1].tipo != TipoCelda::Vacia) { m = int(c); break; }
    return m;
}

void Hoja::agregar_formula(quint64 k) {
    if (!formulas_.empty() && k <= formulas_.back()) {
        if (k == formulas_.back()) return;
        formulas_desordenadas_ = true;
    }
    formulas_.push_back(k);
}

void Hoja::ordenar_formulas() const {
    if (!formulas_desordenadas_) return;
    std::sort(formulas_.begin(), formulas_.end());
    formulas_.erase(std::unique(formulas_.begin(), formulas_.end()), formulas_.end());
    std::erase_if(formulas_, [this](quint64 k) {
        const Celda* c = celda(int(k & 0xffffffffu), int(k >> 32));
        return !c || !c->formula;
    });
    formulas_desordenadas_ = false;
}

void Hoja::escribir_texto(int columna, int fila, const QString& texto) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    // the same text as the cell above is kept once for both (the cell above is only read: a row
    // that shares its cells keeps sharing them)
    poner_texto(*c, texto, fila > 1 ? const_cast<Celda*>(static_cast<const Hoja*>(this)->celda(columna, fila - 1)) : nullptr);
    c->tipo = texto.isEmpty() ? TipoCelda::Vacia : TipoCelda::Texto;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

void Hoja::escribir_numero(int columna, int fila, double valor) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    soltar_texto(*c);
    c->dato.poner_numero(valor);
    c->tipo = TipoCelda::Numero;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

bool Hoja::poner_fecha(Celda& c, const QDate& fecha) {
    soltar_texto(c);
    c.dato.poner_fecha(fecha);
    c.tipo = fecha.isValid() ? TipoCelda::Fecha : TipoCelda::Vacia;
    soltar_formula(c);  // its key stays in formulas_ until the keys are next sorted out
    if (c.tipo != TipoCelda::Fecha || !estilos_[size_t(c.estilo)].formato.isEmpty()) return false;
    // a report writes dates by the thousand: the dated form of each style is worked out once
    static const char etiqueta = 0;
    c.estilo = estilo_derivado(c.estilo, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
    return true;
}

void Hoja::escribir_fecha(int columna, int fila, const QDate& fecha) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    if (poner_fecha(*c, fecha)) cambiado(columna, fila);  // as a change of the cell's format
    cambiado(columna, fila);
}

void Hoja::escribir_casilla(int columna, int fila, bool marcada) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    soltar_texto(*c);
    c->dato.poner_casilla(marcada);
    c->tipo = TipoCelda::Casilla;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    cambiado(columna, fila);
}

void Hoja::escribir_formula(int columna, int fila, const QString& formula) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    // trimmed only when it has blanks at an end (a report writes its formulas without)
    QString f = !formula.isEmpty() && (formula.front().isSpace() || formula.back().isSpace()) ? formula.trimmed() : formula;
    if (!f.startsWith(QLatin1Char('='))) f.prepend(QLatin1Char('='));
    // The amounts and running balances that reports write on every line are kept compact,
    // without a tree of their own.
    // A tree is never changed once parsed, and a reference in it names the same cell wherever
    // the formula stands: cells with the same text share one tree. A report writes the same
    // few totals over and over, so the last texts are looked up first.
    FormulaCompacta compacta;
    std::shared_ptr<const NodoFormula> arbol;
    if (!leer_formula_compacta(f, compacta)) {
        for (const auto& r : formulas_recientes_)
            if (r.arbol && r.texto == f) { arbol = r.arbol; break; }
        if (!arbol) {
            // the shapes of the formulas parsed last, for any sheet: a tree names no sheet
            thread_local FormaFormula formas[6];
            thread_local int forma_siguiente = 0;
            arbol = analizar_formula(f, formas, int(std::size(formas)), forma_siguiente);
            formulas_recientes_[formula_reciente_] = {f, arbol};
            formula_reciente_ = (formula_reciente_ + 1) % int(std::size(formulas_recientes_));
        }
    }
    poner_formula(*c, columna, fila, f, compacta, std::move(arbol));
    cambiado(columna, fila);
}

int Hoja::indice_plantilla(const std::shared_ptr<const PlantillaFilas>& p) {
    // a list writes one or two formulas row after row: the last ones are the ones met
    for (size_t i = plantillas_.size(), visto = 0; i > 0 && visto < 4; --i, ++visto)
        if (plantillas_[i - 1] == p) return int(i - 1);
    plantillas_.push_back(p);
    return int(plantillas_.size() - 1);
}

void Hoja::poner_formula(Celda& celda_f, int columna, int fila, const QString& f, const FormulaCompacta& compacta,
                         std::shared_ptr<const NodoFormula> arbol, int filas_movidas, int plantilla) {
    Celda* c = &celda_f;
    // the compact form kept only by a formula without a tree
    const FormulaCompacta* propia = !arbol && compacta.clase != FormulaCompacta::Clase::Ninguna ? &compacta : nullptr;
    if (c->formula) {
        // its text's room kept for the new one
        FormulaCelda* x = c->formula;
        TextoHoja* t = std::exchange(x->texto, nullptr);
        soltar_formula(*c);
        c->formula = nueva_formula(propia);
        c->formula->texto = t;
    } else {
        c->formula = nueva_formula(propia);
        agregar_formula(clave(columna, fila));
    }
    FormulaCelda& x = *c->formula;
    if (arbol) {
        if (arboles_libres_.empty()) {
            x.arbol = int(arboles_.size());
            arboles_.push_back(std::move(arbol));
        } else {
            x.arbol = arboles_libres_.back();
            arboles_libres_.pop_back();
            arboles_[size_t(x.arbol)] = std::move(arbol);
        }
    }
    x.filas_movidas = filas_movidas;
    x.plantilla = plantilla;
    if (plantilla >= 0) {
        almacen_.soltar_texto(x.texto);
        x.texto = nullptr;
    } else {
        x.texto = almacen_.poner_texto(x.texto, f);
    }
    soltar_texto(*c);
    c->dato.vaciar();
    c->tipo = TipoCelda::Numero;
}

FormulaDeFilas::FormulaDeFilas(const QString& formula, int fila) : fila_(fila) {
    texto_ = !formula.isEmpty() && (formula.front().isSpace() || formula.back().isSpace()) ? formula.trimmed() : formula;
    if (!texto_.startsWith(QLatin1Char('='))) texto_.prepend(QLatin1Char('='));
    auto forma = std::make_unique<FormaFormula>();
    if (!leer_forma_formula(texto_, *forma)) return;
    for (const auto& [desde, hasta] : forma->filas) {
        fijas_.push_back(texto_[desde - 1] == QLatin1Char('$'));
        filas_.push_back(QStringView(texto_).mid(desde, hasta - desde).toInt());
    }
    alguna_fija_ = std::find(fijas_.begin(), fijas_.end(), true) != fijas_.end();
    if (!alguna_fija_ && forma->arbol) plantilla_ = std::make_shared<const PlantillaFilas>(PlantillaFilas{texto_, forma->filas, filas_});
    forma_ = std::move(forma);
}

FormulaDeFilas::~FormulaDeFilas() = default;

void Hoja::escribir_formula(int columna, int fila, const FormulaDeFilas& formula) {
    Celda* c = celda(columna, fila, true);
    if (c && poner_formula_de_filas(*c, columna, fila, formula)) cambiado(columna, fila);
}

bool Hoja::poner_formula_de_filas(Celda& c, int columna, int fila, const FormulaDeFilas& formula) {
    // a formula that does not read is written as it is on every row
    if (!formula.forma_ || fila == formula.fila_) {
        escribir_formula(columna, fila, formula.texto_);
        return false;
    }
    // each row number moved by as many rows as the formula moved (but those marked "$")
    const FormaFormula& forma = *formula.forma_;
    const qint64 movida = qint64(fila) - formula.fila_;
    if (formula.plantilla_) {
        // every reference moved alike, and still within the sheet's numbers: the cell keeps the
        // shape's own tree, its text's shape and how far they moved
        bool fuera = false;
        for (const int f : formula.filas_) fuera = fuera || f + movida < 1 || f + movida > 999999999;
        if (!fuera) {
            poner_formula(c, columna, fila, QString(), FormulaCompacta(), forma.arbol, int(movida), indice_plantilla(formula.plantilla_));
            return true;
        }
    }
    thread_local std::vector<int> filas;
    thread_local QString texto;
    filas.clear();
    const QStringView t(formula.texto_);
    bool fuera = false;
    // the moved rows and the text's length first, then its characters written in place
    qsizetype largo = t.size();
    for (size_t i = 0; i < forma.filas.size(); ++i) {
        if (formula.fijas_[i]) {
            filas.push_back(formula.filas_[i]);
            continue;
        }
        const qint64 n = formula.filas_[i] + movida;
        fuera = fuera || n < 1 || n > 999999999;
        filas.push_back(int(n));
        char cifras[24];
        largo += std::to_chars(cifras, cifras + sizeof cifras, n).ptr - cifras - (forma.filas[i].second - forma.filas[i].first);
    }
    texto.resize(largo);
    QChar* escrito = texto.data();
    qsizetype desde = 0;
    for (size_t i = 0; i < forma.filas.size(); ++i) {
        const auto [inicio, fin] = forma.filas[i];
        const qsizetype hasta = formula.fijas_[i] ? fin : inicio;
        escrito = std::copy(t.data() + desde, t.data() + hasta, escrito);
        desde = fin;
        if (formula.fijas_[i]) continue;
        char cifras[24];
        const auto fin_cifras = std::to_chars(cifras, cifras + sizeof cifras, formula.filas_[i] + movida).ptr;
        for (const char* p = cifras; p != fin_cifras; ++p) *escrito++ = QLatin1Char(*p);
    }
    std::copy(t.data() + desde, t.data() + t.size(), escrito);
    // a row out of the sheet's numbers (no longer a reference), or a formula whose tree comes
    // another way: its text read as any formula's
    if (fuera || !forma.arbol) {
        escribir_formula(columna, fila, texto);
        return false;
    }
    // every reference moved alike: the cell keeps the shape's own tree and how far it moved
    if (!formula.alguna_fija_)
        poner_formula(c, columna, fila, texto, FormulaCompacta(), forma.arbol, int(movida));
    else
        poner_formula(c, columna, fila, texto, FormulaCompacta(), arbol_de_forma(forma, filas.data()));
    return true;
}

Hoja::EscritorFila::EscritorFila(Hoja& h, int fila, int columnas, int fila_igual)
    : h_(h), fila_(fila), fila_igual_(fila_igual >= 1 && fila_igual != fila ? fila_igual : fila - 1) {
    if (fila < 1) return;
    // the cells made as writing the last of them would make them (a row not made yet, when none
    // is asked for, is made by the first cell written)
    if (columnas >= 1) h.celda(columnas, fila, true);
    if (size_t(fila) > h.datos_.size()) return;
    celdas_ = &h.datos_[size_t(fila - 1)];
    h.propia(*celdas_);
    if (fila_igual_ >= 1 && size_t(fila_igual_) <= h.datos_.size()) arriba_ = &h.datos_[size_t(fila_igual_ - 1)];
}

Hoja::EscritorFila::~EscritorFila() {
    if (primera_ > 0) h_.cambiado(Rango{primera_, fila_, ultima_, fila_});
}

Hoja::Celda* Hoja::EscritorFila::celda(int columna) {
    if (fila_ < 1 || columna < 1) return nullptr;
    if (!celdas_ || size_t(columna) > celdas_->size()) {
        // the row made or widened by the sheet (its entry stays where it is)
        Celda* c = h_.celda(columna, fila_, true);
        if (!celdas_) {
            celdas_ = &h_.datos_[size_t(fila_ - 1)];
            if (fila_igual_ >= 1 && size_t(fila_igual_) <= h_.datos_.size()) arriba_ = &h_.datos_[size_t(fila_igual_ - 1)];
        }
        return c;
    }
    return &(*celdas_)[size_t(columna - 1)];
}

void Hoja::EscritorFila::texto(int columna, const QString& texto) {
    Celda* c = celda(columna);
    if (!c) return;
    // the same text as the cell above (or of the row named) is kept once for both
    Celda* encima = arriba_ && size_t(columna) <= arriba_->size() ? const_cast<Celda*>(&(*arriba_)[size_t(columna - 1)]) : nullptr;
    h_.poner_texto(*c, texto, encima);
    c->tipo = texto.isEmpty() ? TipoCelda::Vacia : TipoCelda::Texto;
    h_.soltar_formula(*c);
    escrita(columna);
}

void Hoja::EscritorFila::numero(int columna, double valor) {
    Celda* c = celda(columna);
    if (!c) return;
    h_.soltar_texto(*c);
    c->dato.poner_numero(valor);
    c->tipo = TipoCelda::Numero;
    h_.soltar_formula(*c);
    escrita(columna);
}

void Hoja::EscritorFila::fecha(int columna, const QDate& fecha) {
    Celda* c = celda(columna);
    if (!c) return;
    h_.poner_fecha(*c, fecha);
    escrita(columna);
}

void Hoja::EscritorFila::formula(int columna, const FormulaDeFilas& formula) {
    Celda* c = celda(columna);
    if (!c) return;
    if (h_.poner_formula_de_filas(*c, columna, fila_, formula)) escrita(columna);
}

void Hoja::EscritorFila::formula(int columna, const QString& formula) {
    if (fila_ >= 1) h_.escribir_formula(columna, fila_, formula);
}

int Hoja::EscritorFila::indice_estilo(int columna) const {
    return celdas_ && columna >= 1 && size_t(columna) <= celdas_->size() ? (*celdas_)[size_t(columna - 1)].estilo : h_.indice_estilo(columna, fila_);
}

void Hoja::EscritorFila::set_indice_estilo(int desde, int hasta, int indice) {
    if (indice < 0 || size_t(indice) >= h_.estilos_.size() || fila_ < 1) return;
    desde = qMax(1, desde);
    if (desde > hasta) return;
    if (!celdas_ || size_t(hasta) > celdas_->size()) celda(hasta);
    for (int c = desde; c <= hasta; ++c) (*celdas_)[size_t(c - 1)].estilo = indice;
    escrita(desde);
    escrita(hasta);
}

void Hoja::escribir(int columna, int fila, const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::QString: {
        QString s = valor.toString();
        if (s.startsWith(QLatin1Char('=')) && s.size() > 1) escribir_formula(columna, fila, s);
        else escribir_texto(columna, fila, s);
        break;
    }
    case QMetaType::Bool: escribir_casilla(columna, fila, valor.toBool()); break;
    case QMetaType::QDate: escribir_fecha(columna, fila, valor.toDate()); break;
    case QMetaType::QDateTime: escribir_fecha(columna, fila, valor.toDateTime().date()); break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        escribir_numero(columna, fila, valor.toDouble());
        break;
    default:
        if (valor.isNull() || !valor.isValid()) borrar(columna, fila);
        else escribir_texto(columna, fila, valor.toString());
    }
}

bool Hoja::escribir_imagen(int columna, int fila, const QByteArray& bytes) {
    QImage img;
    if (!img.loadFromData(bytes)) return false;
    Celda* c = celda(columna, fila, true);
    if (!c) return false;
    c->tipo = TipoCelda::Imagen;
    soltar_texto(*c);
    c->dato.vaciar();
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    Extra& x = extras_[clave(columna, fila)];
    QBuffer lector;
    lector.setData(bytes);
    lector.open(QIODevice::ReadOnly);
    const QByteArray formato = QImageReader(&lector).format();
    if (formato == "png" || formato == "jpeg" || formato == "jpg" || formato == "bmp") {
        x.imagen = bytes;
    } else {  // keep a form that every renderer and the workbook accept
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        x.imagen = png;
    }
    x.decodificada = img;
    cambiado(columna, fila);
    return true;
}

void Hoja::borrar(int columna, int fila) {
    Celda* c = celda(columna, fila, false);
    if (!c) return;
    soltar_texto(*c);
    c->dato.vaciar();
    c->tipo = TipoCelda::Vacia;
    soltar_formula(*c);  // its key stays in formulas_ until the keys are next sorted out
    auto it = extras_.find(clave(columna, fila));
    if (it != extras_.end()) { it->imagen.clear(); it->decodificada = QImage(); }
    cambiado(columna, fila);
}

TipoCelda Hoja::tipo(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c ? c->tipo : TipoCelda::Vacia;
}

bool Hoja::es_formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c && c->formula;
}

QString Hoja::formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c || !c->formula) return QString();
    const FormulaCelda& x = *c->formula;
    if (x.texto) return x.texto->copia();
    // a formula copied down: its shape's text with each row moved
    const PlantillaFilas& p = *plantillas_[size_t(x.plantilla)];
    QString t;
    t.reserve(p.texto.size() + 4 * qsizetype(p.filas.size()));
    qsizetype desde = 0;
    for (size_t i = 0; i < p.filas.size(); ++i) {
        t += QStringView(p.texto).mid(desde, p.lugares[i].first - desde);
        t += QString::number(qint64(p.filas[i]) + x.filas_movidas);
        desde = p.lugares[i].second;
    }
    t += QStringView(p.texto).mid(desde);
    return t;
}

std::shared_ptr<const NodoFormula> Hoja::arbol_formula(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c || !c->formula) return nullptr;
    const FormulaCelda& f = *c->formula;
    return f.arbol >= 0 ? arbol_movido(arboles_[size_t(f.arbol)], f.filas_movidas) : arbol_compacto(compacta_de(f));
}

QVariant Hoja::dato(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c ? c->dato.variante() : QVariant();
}

ValorHoja Hoja::evaluar_celda(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c) return ValorHoja();
    if (!c->formula) {
        switch (c->tipo) {
        case TipoCelda::Texto: return ValorHoja::de_texto(c->dato.toString());
        case TipoCelda::Numero: return ValorHoja::de_numero(c->dato.toDouble());
        case TipoCelda::Fecha: return ValorHoja::de_numero(fecha_a_serie(c->dato.toDate()));
        case TipoCelda::Casilla: return ValorHoja::de_logico(c->dato.toBool());
        default: return ValorHoja();
        }
    }
    const FormulaCelda& fc = *c->formula;
    if (fc.generacion == generacion_) {
        ValorHoja v;
        v.tipo = fc.cache_tipo;
        v.numero = fc.cache_numero;
        v.logico = fc.cache_logico;
        if (fc.cache_texto) v.texto = fc.cache_texto->copia();
        return v;
    }
    if (fc.evaluando || profundidad_ > 1500) return ValorHoja::de_error(QStringLiteral("#REF!"));
    if (profundidad_ == 0 && generacion_repaso_ != generacion_) {
        // Evaluate the earlier formulas first, in row order, so that long chains
        // (running balances) are computed without deep recursion.
        generacion_repaso_ = generacion_;
        const quint64 hasta = clave(columna, fila);
        ordenar_formulas();
        for (quint64 k : formulas_) {
            if (k >= hasta) break;
            (void)evaluar_celda(int(k & 0xffffffffu), int(k >> 32));
        }
    }
    fc.evaluando = true;
    ++profundidad_;
    ValorHoja v = fc.arbol >= 0 ? evaluar_formula(*arboles_[size_t(fc.arbol)], *this, fc.filas_movidas) : evaluar_compacta(compacta_de(fc), *this);
    --profundidad_;
    fc.evaluando = false;
    fc.cache_tipo = v.tipo;
    fc.cache_numero = v.numero;
    fc.cache_logico = v.logico;
    // a text kept only when there is one (a number's result keeps none)
    if (!v.texto.isNull() || fc.cache_texto) {
        if (v.texto.isNull()) {
            almacen_.soltar_texto(fc.cache_texto);
            fc.cache_texto = nullptr;
        } else {
            fc.cache_texto = almacen_.poner_texto(fc.cache_texto, v.texto);
        }
    }
    fc.generacion = generacion_;
    return v;
}

bool Hoja::sumar_numeros(const Rango& r, double& suma, ValorHoja& error) const {
    for (int f = r.fila1; f <= r.fila2; ++f) {
        const FilaDatos* celdas = size_t(f) <= datos_.size() && f >= 1 ? &datos_[size_t(f - 1)] : nullptr;
        for (int c = r.columna1; c <= r.columna2; ++c) {
            const Celda* x = celdas && c >= 1 && size_t(c) <= celdas->size() ? &(*celdas)[size_t(c - 1)] : nullptr;
            if (!x) continue;
            if (!x->formula) {
                if (x->tipo == TipoCelda::Numero) suma += x->dato.toDouble();
                else if (x->tipo == TipoCelda::Fecha) suma += fecha_a_serie(x->dato.toDate());
                continue;
            }
            ValorHoja v = evaluar_celda(c, f);
            if (v.es_error()) {
                error = std::move(v);
                return false;
            }
            if (v.tipo == ValorHoja::Tipo::Numero) suma += v.numero;
        }
    }
    return true;
}

ValorHoja Hoja::valor(int columna, int fila) const { return evaluar_celda(columna, fila); }

double Hoja::numero(int columna, int fila) const {
    // a stored value is read as it is (a report reads its grid back cell by cell)
    const Celda* c = celda(columna, fila);
    if (!c) return 0;
    if (!c->formula) {
        switch (c->tipo) {
        case TipoCelda::Numero: return c->dato.toDouble();
        case TipoCelda::Fecha: return fecha_a_serie(c->dato.toDate());
        case TipoCelda::Casilla: return c->dato.toBool() ? 1 : 0;
        default: return 0;
        }
    }
    ValorHoja v = evaluar_celda(columna, fila);
    if (v.tipo == ValorHoja::Tipo::Numero) return v.numero;
    if (v.tipo == ValorHoja::Tipo::Logico) return v.logico ? 1 : 0;
    return 0;
}

QString Hoja::texto_sin_formula(const Celda& c) const {
    const EstiloCelda& e = estilos_[size_t(c.estilo)];
    switch (c.tipo) {
    case TipoCelda::Texto: return c.dato.toString();
    case TipoCelda::Numero: return formatear_numero_hoja(c.dato.toDouble(), e.formato, decimal_, miles_);
    case TipoCelda::Fecha: return formatear_fecha_hoja(c.dato.toDate(), e.formato);
    default: return QString();
    }
}

QString Hoja::texto(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    if (!c) return QString();
    if (!c->formula) return texto_sin_formula(*c);
    const EstiloCelda& e = estilos_[size_t(c->estilo)];
    ValorHoja v = evaluar_celda(columna, fila);
    switch (v.tipo) {
    case ValorHoja::Tipo::Numero: return formatear_numero_hoja(v.numero, e.formato, decimal_, miles_);
    case ValorHoja::Tipo::Logico: return v.logico ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
    case ValorHoja::Tipo::Texto:
    case ValorHoja::Tipo::Error: return v.texto;
    default: return QString();
    }
}

QByteArray Hoja::imagen(int columna, int fila) const {
    auto it = extras_.constFind(clave(columna, fila));
    return it == extras_.constEnd() ? QByteArray() : it->imagen;
}

QImage Hoja::imagen_decodificada(int columna, int fila) const {
    auto it = extras_.constFind(clave(columna, fila));
    return it == extras_.constEnd() ? QImage() : it->decodificada;
}

void Hoja::set_lista(int columna, int fila, const QString& lista_tabulada) {
    celda(columna, fila, true);
    extras_[clave(columna, fila)].lista = lista_tabulada;
    cambiado(columna, fila);
}

QString Hoja::lista(int columna, int fila) const {
    auto it = extras_.constFind(clave(columna, fila));
    return it == extras_.constEnd() ? QString() : it->lista;
}

void Hoja::set_nota(int columna, int fila, const QString& nota) {
    if (columna < 1 || fila < 1) return;
    if (nota.isEmpty()) {
        auto it = extras_.find(clave(columna, fila));
        if (it == extras_.end() || it->nota.isEmpty()) return;
        it->nota.clear();
    } else {
        asegurar_tamano(columna, fila);
        extras_[clave(columna, fila)].nota = nota;
    }
    cambiado(columna, fila);
}

QString Hoja::nota(int columna, int fila) const {
    auto it = extras_.constFind(clave(columna, fila));
    return it == extras_.constEnd() ? QString() : it->nota;
}

const EstiloCelda& Hoja::estilo(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return estilos_[size_t(c ? c->estilo : 0)];
}

int Hoja::indice_estilo(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c ? c->estilo : 0;
}

void Hoja::set_estilo(int columna, int fila, const EstiloCelda& e) {
    Celda* c = celda(columna, fila, true);
    if (!c) return;
    c->estilo = registrar_estilo(e);
    cambiado(columna, fila);
}

void Hoja::set_estilo(const Rango& r, const EstiloCelda& e) {
    int i = registrar_estilo(e);
    for (int f = r.fila1; f <= r.fila2; ++f)
        for (int c = r.columna1; c <= r.columna2; ++c)
            if (Celda* x = celda(c, f, true)) x->estilo = i;
    cambiado(r);
}

void Hoja::set_formato(int columna, int fila, const QString& formato) {
    modificar_estilo(columna, fila, [&](EstiloCelda& e) { e.formato = formato; });
}

void Hoja::set_bloqueada(int columna, int fila, bool b) {
    modificar_estilo(columna, fila, [&](EstiloCelda& e) { e.bloqueada = b; });
}

void Hoja::set_bordes(const Rango& r, EstiloBorde b, bool rejilla, const QColor& color) {
    Borde borde{b, color};
    // A cell's new style depends only on its old one and on which sides of the block it lies:
    // each pair is worked out once per sheet (a bordered report has as many cells as rows times
    // columns, and gives many blocks the same borders), and a run of cells alike looks it up once.
    static const char etiqueta = 0;
    // the line names the change when its colour is none or plain 8-bit RGB (what the reports
    // use); another colour is applied without the table
    const bool nombrable = !color.isValid() || (color.spec() == QColor::Rgb && color == QColor::fromRgba(color.rgba()));
    const quint64 linea = quint64(quint8(b)) << 4 | quint64(color.isValid()) << 12 | quint64(color.isValid() ? color.rgba() : 0u) << 13;
    const int c1 = qMax(1, r.columna1), f1 = qMax(1, r.fila1);
    if (r.columna2 < c1 || r.fila2 < f1) return;
    asegurar_tamano(r.columna2, r.fila2);
    if (datos_.size() < size_t(r.fila2)) datos_.resize(size_t(r.fila2));
    // the changes worked out in this call, by style and sides (a block's cells repeat a few pairs)
    struct Visto {
        int estilo = -1;
        quint64 lados = 0;
        int resultado = 0;
    };
    Visto vistos[32];
    Visto ultimo;  // the last one, for a run of cells alike
    for (int f = f1; f <= r.fila2; ++f) {
        FilaDatos& celdas = datos_[size_t(f - 1)];
        propia(celdas);
        if (celdas.size() < size_t(r.columna2)) ensanchar_fila(celdas, size_t(r.columna2));
        for (int c = c1; c <= r.columna2; ++c) {
            const bool izquierda = rejilla || c == r.columna1, derecha = rejilla || c == r.columna2;
            const bool arriba = rejilla || f == r.fila1, abajo = rejilla || f == r.fila2;
            Celda& x = celdas[size_t(c - 1)];
            const quint64 lados = quint64(izquierda) | quint64(derecha) << 1 | quint64(arriba) << 2 | quint64(abajo) << 3;
            const auto bordear = [&](EstiloCelda& e) {
                if (izquierda) e.izquierda = borde;
                if (derecha) e.derecha = borde;
                if (arriba) e.arriba = borde;
                if (abajo) e.abajo = borde;
            };
            if (nombrable) {
                if (x.estilo != ultimo.estilo || lados != ultimo.lados) {
                    Visto& v = vistos[(size_t(x.estilo) * 16 + lados) % std::size(vistos)];
                    if (v.estilo != x.estilo || v.lados != lados) v = {x.estilo, lados, estilo_derivado(x.estilo, &etiqueta, linea | lados, bordear)};
                    ultimo = v;
                }
                x.estilo = ultimo.resultado;
            } else {
                EstiloCelda e = estilos_[size_t(x.estilo)];
                bordear(e);
                x.estilo = registrar_estilo(e);
            }
        }
    }
    cambiado(r);
}

void Hoja::indexar_union(int indice) {
    const Rango& u = uniones_[size_t(indice)];
    if (primer_tramo_.size() < size_t(u.fila2)) primer_tramo_.resize(size_t(u.fila2), -1);
    for (int f = u.fila1; f <= u.fila2; ++f) {
        int& primero = primer_tramo_[size_t(f - 1)];
        tramos_.push_back({indice, primero});
        primero = int(tramos_.size()) - 1;
    }
}

void Hoja::indexar_uniones() {
    primer_tramo_.clear();
    tramos_.clear();
    for (size_t i = 0; i < uniones_.size(); ++i) indexar_union(int(i));
}

void Hoja::unir(int columna, int fila, int ncolumnas, int nfilas) {
    if (ncolumnas < 1 || nfilas < 1 || (ncolumnas == 1 && nfilas == 1)) return;
    medir_alto_pendiente();
    const Rango r{columna, fila, columna + ncolumnas - 1, fila + nfilas - 1};
    agregar_union(r);
    asegurar_tamano(r.columna2, r.fila2);
    estructura_cambiada();
}

void Hoja::unir_varios(const std::vector<Rango>& uniones, int filas) {
    int columna2 = 0, fila2 = 0;
    bool alguna = false;
    for (const Rango& u : uniones) {
        const Rango r{u.columna1, u.fila1 + filas, u.columna2, u.fila2 + filas};
        if (r.fila1 < 1 || r.columna2 < r.columna1 || r.fila2 < r.fila1 || (r.columna1 == r.columna2 && r.fila1 == r.fila2)) continue;
        if (!alguna) medir_alto_pendiente();
        alguna = true;
        agregar_union(r);
        columna2 = qMax(columna2, r.columna2);
        fila2 = qMax(fila2, r.fila2);
    }
    if (!alguna) return;
    asegurar_tamano(columna2, fila2);
    estructura_cambiada();
}

void Hoja::agregar_union(const Rango& r) {
    // A new span replaces the spans it overlaps; an overlapping span covers a row of it, so the
    // rows' index finds them without walking every span (a report may hold thousands).
    bool cruza = false;
    for (int f = r.fila1; f <= r.fila2 && !cruza && size_t(f) <= primer_tramo_.size(); ++f)
        for (int i = primer_tramo_[size_t(f - 1)]; i >= 0; i = tramos_[size_t(i)].siguiente) {
            const Rango& u = uniones_[size_t(tramos_[size_t(i)].indice)];
            if (!(u.columna2 < r.columna1 || u.columna1 > r.columna2)) { cruza = true; break; }
        }
    if (cruza) {
        for (size_t i = 0; i < uniones_.size();) {
            const Rango& u = uniones_[i];
            if (!(u.columna2 < r.columna1 || u.columna1 > r.columna2 || u.fila2 < r.fila1 || u.fila1 > r.fila2))
                uniones_.erase(uniones_.begin() + long(i));
            else
                ++i;
        }
        uniones_.push_back(r);
        indexar_uniones();
    } else {
        uniones_.push_back(r);
        indexar_union(int(uniones_.size()) - 1);
    }
}

void Hoja::separar(int columna, int fila) {
    const Rango* u = union_en(columna, fila);
    if (!u) return;
    medir_alto_pendiente();
    uniones_.erase(uniones_.begin() + (u - uniones_.data()));
    indexar_uniones();
    estructura_cambiada();
}

const Rango* Hoja::union_en(int columna, int fila) const {
    if (fila < 1 || size_t(fila) > primer_tramo_.size()) return nullptr;
    for (int i = primer_tramo_[size_t(fila - 1)]; i >= 0; i = tramos_[size_t(i)].siguiente) {
        const Rango& u = uniones_[size_t(tramos_[size_t(i)].indice)];
        if (columna >= u.columna1 && columna <= u.columna2) return &u;
    }
    return nullptr;
}

void Hoja::set_ancho_columna(int columna, double caracteres) {
    medir_alto_pendiente();
    anchos_.insert(columna, qMax(0.0, caracteres));
    asegurar_tamano(columna, 0);
    estructura_cambiada();
}

double Hoja::ancho_columna(int columna) const { return anchos_.value(columna, ancho_predeterminado); }

void Hoja::set_alto_fila(int fila, double puntos) {
    if (fila == alto_pendiente_.fila) descartar_alto_pendiente();
    altos_.insert(fila, qMax(0.0, puntos));
    asegurar_tamano(0, fila);
    estructura_cambiada();
}

void Hoja::set_alto_fila_necesario(int fila, double extra) {
    if (fila == alto_pendiente_.fila) descartar_alto_pendiente();
    else medir_alto_pendiente();
    const FilaDatos* celdas = fila >= 1 && size_t(fila) <= datos_.size() ? &datos_[size_t(fila - 1)] : nullptr;
    const int n = celdas ? qMin(columnas_, int(celdas->size())) : 0;
    // a formula's text depends on other cells: measured at once
    for (int c = 0; c < n; ++c)
        if ((*celdas)[size_t(c)].formula) return set_alto_fila(fila, alto_necesario_fila(fila) + extra);
    if (fila < 1) return set_alto_fila(fila, alto_necesario_fila(fila) + extra);
    alto_pendiente_.fila = fila;
    alto_pendiente_.extra = extra;
    alto_pendiente_.celdas.assign(celdas ? celdas->begin() : nullptr, celdas ? celdas->begin() + n : nullptr);
    for (Celda& c : alto_pendiente_.celdas)
        if (TextoHoja* t = c.dato.texto()) ++t->usos;
    altos_.insert(fila, 0);  // set (alto_fila_fijado), its value measured when read
    asegurar_tamano(0, fila);
    estructura_cambiada();
}

void Hoja::medir_alto_pendiente_ahora() const {
    const AltoPendiente& p = alto_pendiente_;
    altos_.insert(p.fila, qMax(0.0, alto_necesario_celdas(p.fila, p.celdas.data(), int(p.celdas.size())) + p.extra));
    descartar_alto_pendiente();
}

void Hoja::descartar_alto_pendiente() const {
    for (Celda& c : alto_pendiente_.celdas) almacen_.soltar_texto(c.dato.texto());
    alto_pendiente_.celdas.clear();
    alto_pendiente_.fila = 0;
}

void Hoja::ocultar_columna(int columna, bool oculta) {
    if (oculta) columnas_ocultas_.insert(columna, true);
    else columnas_ocultas_.remove(columna);
    estructura_cambiada();
}

bool Hoja::columna_oculta(int columna) const { return columnas_ocultas_.contains(columna); }

void Hoja::ocultar_fila(int fila, bool oculta) {
    if (oculta) filas_ocultas_.insert(fila, true);
    else filas_ocultas_.remove(fila);
    estructura_cambiada();
}

bool Hoja::fila_oculta(int fila) const { return filas_ocultas_.contains(fila); }

double Hoja::ancho_en_puntos(double caracteres) {
    // one character is the width of a digit of the default font (7 px at 96 dpi) plus 5 px of padding
    if (caracteres <= 0) return 0;
    return std::trunc(caracteres * 7 + 5) * 0.75;
}

namespace {

// Fonts are measured at 72 dots per inch, so that one dot is one point.
const QImage& lienzo_puntos() {
    static QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        return i;
    }();
    return lienzo;
}

QFont fuente_estilo(const EstiloCelda& e) {
    QFont f(e.fuente);
    f.setPointSizeF(e.tamano);
    f.setBold(e.negrita);
    f.setItalic(e.cursiva);
    fuente_fuera_de_pantalla(f);
    return f;
}

// The widths of the texts measured so far, by font: a report repeats the same texts, numbers and
// dates on many rows, and laying a text out costs far more than finding it again. Each font keeps
// its metrics (built once) and at most kTextosPorFuente widths.
struct MedidasFuente {
    QFontMetricsF metricas;
    QHash<QString, double> anchos;
    // the heights by room and wrapping, then by text (alto_texto): a font meets very few rooms
    struct Altos {
        double ancho;
        bool ajustar;
        QHash<QString, double> por_texto;
    };
    std::vector<Altos> altos;
    double alto_linea = -1;        // one line of plain text (alto_linea), measured on first use
    // Whether the ten digits are drawn alike: each as wide as "0", and every pair of digits as
    // wide as "00" (-1: not yet measured). Then a text's width does not depend on which digits
    // it holds, only on where, as long as each character next to a digit kerns with every digit
    // as with "0" (`junto_digitos`, by Latin-1 character; -1: not yet measured).
    signed char digitos = -1;
    std::array<signed char, 256> junto_digitos = filled(-1);
    // whether each Latin-1 character from 0xA1 is drawn in the font itself (-1: not yet asked)
    std::array<signed char, 256> propio = filled(-1);
    // the texts measured last with their widths (as keys of `anchos`), tried before it
    struct Reciente {
        QString texto;
        double ancho = 0;
    };
    Reciente recientes[4];
    size_t siguiente_reciente = 0;
    static std::array<signed char, 256> filled(signed char v) {
        std::array<signed char, 256> a{};
        a.fill(v);
        return a;
    }
};

// Appends the exact value of `x` to a key, as four characters of its bits.
void agregar_bits(QString& clave, double x) {
    quint64 b = 0;
    std::memcpy(&b, &x, sizeof b);
    for (int i = 0; i < 4; ++i) clave += QChar(char16_t((b >> (16 * i)) & 0xffff));
}

MedidasFuente& medidas_fuente(const EstiloCelda& e) {
    // The fonts asked for last, compared before a key is composed for the table (a row asks
    // for the fonts of its cells, and a report uses very few).
    struct Reciente {
        QString fuente;
        double tamano = 0;
        bool negrita = false, cursiva = false;
        MedidasFuente* medidas = nullptr;
    };
    thread_local Reciente recientes[4];
    thread_local int siguiente = 0;
    for (const Reciente& r : recientes)
        if (r.medidas && std::memcmp(&r.tamano, &e.tamano, sizeof(double)) == 0 && r.negrita == e.negrita && r.cursiva == e.cursiva && r.fuente == e.fuente)
            return *r.medidas;
    thread_local QHash<QString, std::shared_ptr<MedidasFuente>> fuentes;
    QString clave = e.fuente;
    clave += QChar(0x1f);
    agregar_bits(clave, e.tamano);
    clave += QChar(e.negrita ? u'N' : u'n');
    clave += QChar(e.cursiva ? u'C' : u'c');
    std::shared_ptr<MedidasFuente>& m = fuentes[clave];
    if (!m) {
        QImage& lienzo = const_cast<QImage&>(lienzo_puntos());
        m = std::make_shared<MedidasFuente>(MedidasFuente{QFontMetricsF(fuente_estilo(e), &lienzo), {}});
    }
    // the table keeps every font it met: the pointer stays valid
    recientes[siguiente] = Reciente{e.fuente, e.tamano, e.negrita, e.cursiva, m.get()};
    siguiente = (siguiente + 1) % 4;
    return *m;
}

bool es_digito(char16_t u) { return u >= u'0' && u <= u'9'; }

bool digitos_iguales(MedidasFuente& m) {
    if (m.digitos < 0) {
        const double uno = m.metricas.horizontalAdvance(QStringLiteral("0"));
        const double dos = m.metricas.horizontalAdvance(QStringLiteral("00"));
        bool iguales = true;
        for (char16_t a = u'0'; a <= u'9' && iguales; ++a) {
            iguales = m.metricas.horizontalAdvance(QString(QChar(a))) == uno;
            for (char16_t b = u'0'; b <= u'9' && iguales; ++b) {
                const QChar par[2] = {QChar(a), QChar(b)};
                iguales = m.metricas.horizontalAdvance(QString(par, 2)) == dos;
            }
        }
        m.digitos = iguales ? 1 : 0;
    }
    return m.digitos == 1;
}

// Whether `c` (printable Latin-1, not a digit) kerns with every digit on either side as with "0".
bool neutro_junto_a_digitos(MedidasFuente& m, char16_t c) {
    signed char& r = m.junto_digitos[c];
    if (r < 0) {
        const QChar antes[2] = {QChar(c), QChar(u'0')}, despues[2] = {QChar(u'0'), QChar(c)};
        const double a0 = m.metricas.horizontalAdvance(QString(antes, 2)), d0 = m.metricas.horizontalAdvance(QString(despues, 2));
        bool neutro = true;
        for (char16_t d = u'1'; d <= u'9' && neutro; ++d) {
            const QChar a[2] = {QChar(c), QChar(d)}, b[2] = {QChar(d), QChar(c)};
            neutro = m.metricas.horizontalAdvance(QString(a, 2)) == a0 && m.metricas.horizontalAdvance(QString(b, 2)) == d0;
        }
        r = neutro ? 1 : 0;
    }
    return r == 1;
}

// The text with each digit written as "0" in `clave`, when the font draws it as wide as the text
// itself (printable Latin-1 only, every neighbour of a digit checked): numbers, dates and
// document numbers of a report then share a few widths instead of one layout each. False when
// the text holds no digit or may not be written so.
bool con_digitos_en_cero(MedidasFuente& m, const QString& texto, QString& clave) {
    const qsizetype n = texto.size();
    const char16_t* t = reinterpret_cast<const char16_t*>(texto.constData());
    qsizetype i = 0;
    while (i < n && !es_digito(t[i])) ++i;
    if (i == n || !digitos_iguales(m)) return false;
    clave.resize(n);
    char16_t* k = reinterpret_cast<char16_t*>(clave.data());
    bool anterior_digito = false;
    for (i = 0; i < n; ++i) {
        const char16_t u = t[i];
        if (es_digito(u)) {
            if (i > 0 && !anterior_digito && !neutro_junto_a_digitos(m, t[i - 1])) return false;
            k[i] = u'0';
            anterior_digito = true;
        } else {
            if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad || u > 0xff) return false;
            if (anterior_digito && !neutro_junto_a_digitos(m, u)) return false;
            k[i] = u;
            anterior_digito = false;
        }
    }
    return true;
}

// `en_ceros`, when given, tells whether the text was measured with its digits as "0"
// (con_digitos_en_cero): any text that differs from it only in which digits it holds is then as wide.
// A font's first kTextosSinCeros texts are measured as they are: telling whether its digits and
// their neighbours are drawn alike lays out up to a hundred short texts the first time, more than
// a small sheet (a quote, a heading) measures in all; a report's many rows pay it once.
double medir_texto(MedidasFuente& m, const QString& texto, bool* en_ceros = nullptr) {
    constexpr qsizetype kTextosPorFuente = 500000;
    constexpr qsizetype kTextosSinCeros = 16;
    thread_local QString ceros;  // never shared: the table keeps copies of it
    const bool con_ceros = m.anchos.size() >= kTextosSinCeros && con_digitos_en_cero(m, texto, ceros);
    if (en_ceros) *en_ceros = con_ceros;
    const QString& clave = con_ceros ? ceros : texto;
    // the texts measured last, compared before the table is searched
    for (const MedidasFuente::Reciente& r : m.recientes)
        if (r.texto.size() == clave.size() && std::memcmp(r.texto.constData(), clave.constData(), size_t(clave.size()) * sizeof(QChar)) == 0)
            return r.ancho;
    MedidasFuente::Reciente& nuevo = m.recientes[m.siguiente_reciente];
    m.siguiente_reciente = (m.siguiente_reciente + 1) % std::size(m.recientes);
    const auto i = m.anchos.constFind(clave);
    if (i != m.anchos.cend()) {
        nuevo = {i.key(), *i};
        return *i;
    }
    if (m.anchos.size() >= kTextosPorFuente) m.anchos.clear();
    const double ancho = m.metricas.horizontalAdvance(clave);
    const QString copia(clave.constData(), clave.size());
    m.anchos.insert(copia, ancho);
    nuevo = {copia, ancho};
    return ancho;
}

double medir_texto(const EstiloCelda& e, const QString& texto) { return medir_texto(medidas_fuente(e), texto); }

// The height of a text laid out in `ancho` points (wrapped at words with `ajustar`), kept as the
// widths are.
double alto_texto(MedidasFuente& m, double ancho, bool ajustar, const QString& texto) {
    constexpr qsizetype kTextosPorFuente = 500000;
    MedidasFuente::Altos* a = nullptr;
    for (MedidasFuente::Altos& k : m.altos)
        if (std::memcmp(&k.ancho, &ancho, sizeof ancho) == 0 && k.ajustar == ajustar) { a = &k; break; }
    if (!a) a = &m.altos.emplace_back(MedidasFuente::Altos{ancho, ajustar, {}});
    const auto i = a->por_texto.constFind(texto);
    if (i != a->por_texto.cend()) return *i;
    if (a->por_texto.size() >= kTextosPorFuente) a->por_texto.clear();
    const double alto = m.metricas.boundingRect(QRectF(0, 0, ancho, 1e6), ajustar ? int(Qt::TextWordWrap) : 0, texto).height();
    a->por_texto.insert(texto, alto);
    return alto;
}

// The height of one line of printable ASCII text: the line height of the font, whatever its
// characters (all of them are drawn in the font itself, none in a fallback font).
double alto_linea(MedidasFuente& m) {
    if (m.alto_linea < 0) m.alto_linea = m.metricas.boundingRect(QRectF(0, 0, 100, 1e6), 0, QStringLiteral("0")).height();
    return m.alto_linea;
}

bool ascii_imprimible(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }

// Whether a text is one line drawn in the font itself: printable ASCII, and the printable
// Latin-1 characters (accented letters, "ñ", "º", "¿") that the font holds. Such a text takes
// the font's line, as plain ASCII does.
bool una_linea_propia(MedidasFuente& m, const QString& t) {
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) continue;
        if (u < 0xa1 || u > 0xff || u == 0xad) return false;
        signed char& p = m.propio[u];
        if (p < 0) p = m.metricas.inFont(c) ? 1 : 0;
        if (!p) return false;
    }
    return true;
}

// The text a text cell holds, without copying it: to be read while the sheet does not change,
// never kept.
QString texto_guardado(const DatoCelda& v) {
    const TextoHoja* t = v.texto();
    if (!t || t->largo <= 0) return QString();
    return QString::fromRawData(t->letras(), t->largo);
}

// ascii_imprimible of a text cell's text (true for none), worked out once for the text: a list
// measures thousands of rows, and a text repeated down a column is held once by all its cells.
bool ascii_imprimible(const TextoHoja* t) {
    if (!t || t->largo <= 0) return true;
    if (t->ascii == 0) t->ascii = morvel::ascii_imprimible(QStringView(t->letras(), t->largo)) ? 1 : 2;
    return t->ascii == 1;
}

}  // namespace

double Hoja::ancho_texto(const EstiloCelda& e, const QString& texto) const { return medir_texto(e, texto); }

double Hoja::alto_texto_ajustado(const EstiloCelda& e, const QString& texto, double ancho) const {
    return alto_texto(medidas_fuente(e), ancho, true, texto);
}

double Hoja::ancho_necesario_columna(int columna, int filas_max, bool sin_textos) const {
    const AnchosColumna a = anchos_columna(columna, filas_max);
    return sin_textos ? a.sin_textos : a.todos;
}

Hoja::AnchosColumna Hoja::anchos_columna(int columna, int filas_max) const { return anchos_columnas({columna}, filas_max)[0]; }

std::vector<Hoja::AnchosColumna> Hoja::anchos_columnas(const std::vector<int>& columnas, int filas_max) const {
    std::vector<AnchosColumna> r(columnas.size());
    // The measured room (with the inner margins) of each number and date met, by style and value:
    // a column repeats them, and formatting one costs more than finding it again. A number whose
    // text has a known shape (forma_numero_hoja) is kept by its shape instead, when its font
    // draws every digit alike: all the numbers of that shape are then as wide (a running balance
    // has a different value on every row, and a handful of shapes). A text is kept by the font's
    // own table. -1: an empty text.
    // A date whose format writes every date with its digits at the same places (and a year from
    // 1000 to 9999) is kept by its style alone, as a number by its shape.
    enum : quint8 { kValor, kFecha, kForma, kFormaFecha };
    struct Clave {
        int estilo;
        quint8 clase;
        quint64 valor;
        bool operator==(const Clave& o) const { return estilo == o.estilo && clase == o.clase && valor == o.valor; }
    };
    struct HashClave {
        size_t operator()(const Clave& k) const { return size_t(qHashMulti(0, k.estilo, k.clase, k.valor)); }
    };
    struct Columna {
        int columna = 0;
        bool medir = false;
        double propio = 0, necesario = 0, necesario_sin_textos = 0, mayor_texto = 0;
        std::unordered_map<Clave, double, HashClave> medidos;
        // the last of `medidos` met, compared before the table (the cells of a column mostly
        // share a style and a shape)
        Clave ultima_medida{-1, 0, 0};
        double ultimo_ancho = 0;
        // the numbers met, by their style and bits, with their room (what the steps below give for
        // them, which depends on nothing else): a list repeats its prices and amounts
        struct PorValor {
            quint64 bits = 0;
            int estilo = -1;
            double ancho = 0;
        };
        std::vector<PorValor> por_valor;  // by a hash of both, made at the column's first number
        int estilo_medidas = -1;
        MedidasFuente* medidas = nullptr;
        int estilo_fecha = -1;  // the style fecha_fija was worked out for
        bool fecha_fija = false;
        // the last plain texts measured (cells' own, in the sheet's storage): a report repeats them,
        // or a few shapes of them in turn (an article's row and its brackets' rows)
        struct Medido {
            const QChar* texto = nullptr;
            qsizetype largo = -1;
            int estilo = -1;
            double ancho = 0;
            bool en_ceros = false;  // measured with its digits as "0": other digits at its digits' places give its width
        };
        Medido ultimos[4];
        int siguiente_ultimo = 0;
        std::vector<int> formulas;  // rows of the formulas to measure, after the other cells
    };
    std::vector<Columna> cols(columnas.size());
    for (size_t i = 0; i < columnas.size(); ++i) {
        Columna& k = cols[i];
        k.columna = columnas[i];
        k.medir = k.columna >= 1 && k.columna <= columnas_ && !columna_oculta(k.columna);
        if (k.medir) k.propio = ancho_en_puntos(ancho_columna(k.columna));
    }
    int ultima_columna = -1;  // worked out when a text runs over its cell
    // the numbers' table of each column: about as many places as rows measured, from 16 to 1024
    const int filas_medidas = qMin(qMin(filas_, filas_max), int(datos_.size()));
    int bits_por_valor = 4;
    while (bits_por_valor < 10 && (1 << bits_por_valor) < filas_medidas) ++bits_por_valor;
    thread_local QString ceros;
    const bool hay_ocultas = !filas_ocultas_.isEmpty();
    // One cell of a column (its text, or a number or date as stored, or a formula's result).
    const auto medir_celda = [&](Columna& k, int f, const Celda* x) {
        const int columna = k.columna;
        const int ie = x->estilo;
        const EstiloCelda& e = estilo_por_indice(ie);
        if (e.ajustar) return;
        const auto fuente = [&]() -> MedidasFuente& {
            if (ie != k.estilo_medidas) {
                k.medidas = &medidas_fuente(e);
                k.estilo_medidas = ie;
            }
            return *k.medidas;
        };
        bool es_texto;
        double ancho;
        if (!x->formula && x->tipo == TipoCelda::Texto) {
            es_texto = true;
            const QString s = texto_guardado(x->dato);
            if (s.isEmpty()) return;
            const auto como = [&](const Columna::Medido& m) {
                if (s.size() != m.largo || ie != m.estilo) return false;
                const char16_t* a = reinterpret_cast<const char16_t*>(s.constData());
                const char16_t* b = reinterpret_cast<const char16_t*>(m.texto);
                if (!m.en_ceros) return std::memcmp(a, b, size_t(s.size()) * sizeof(QChar)) == 0;
                for (qsizetype i = 0; i < s.size(); ++i)
                    if (a[i] != b[i] && !(es_digito(a[i]) && es_digito(b[i]))) return false;
                return true;
            };
            const Columna::Medido* visto = nullptr;
            for (const Columna::Medido& m : k.ultimos)
                if (como(m)) {
                    visto = &m;
                    break;
                }
            double crudo;
            if (visto) {
                crudo = visto->ancho;
            } else {
                Columna::Medido& m = k.ultimos[k.siguiente_ultimo];
                k.siguiente_ultimo = (k.siguiente_ultimo + 1) % int(std::size(k.ultimos));
                crudo = medir_texto(fuente(), s, &m.en_ceros);
                m.texto = s.constData();
                m.largo = s.size();
                m.estilo = ie;
                m.ancho = crudo;
            }
            k.mayor_texto = qMax(k.mayor_texto, crudo);
            ancho = crudo + 4;  // the cell's inner margins
        } else {
            // what texto() of the cell gives
            bool es_numero = false;
            double n = 0;
            Clave c{ie, kValor, 0};
            if (x->formula) {
                const ValorHoja v = evaluar_celda(columna, f);
                es_texto = v.tipo == ValorHoja::Tipo::Texto;
                es_numero = v.tipo == ValorHoja::Tipo::Numero;
                n = v.numero;
            } else {
                es_texto = false;
                if (x->tipo == TipoCelda::Numero) {
                    es_numero = true;
                    n = x->dato.toDouble();  // a stored number is read without conversion
                } else {
                    const QDate d = x->dato.toDate();
                    if (ie != k.estilo_fecha) {
                        k.fecha_fija = fecha_de_cifras_fijas(e.formato);
                        k.estilo_fecha = ie;
                    }
                    static const qint64 kDesde = QDate(1000, 1, 1).toJulianDay(), kHasta = QDate(9999, 12, 31).toJulianDay();
                    const qint64 dia = d.toJulianDay();
                    if (k.fecha_fija && dia >= kDesde && dia <= kHasta) {
                        c.clase = kFormaFecha;
                    } else {
                        c.clase = kFecha;
                        c.valor = quint64(dia);
                    }
                }
            }
            Columna::PorValor* por_valor = nullptr;
            if (es_numero) {
                quint64 bits;
                std::memcpy(&bits, &n, sizeof n);
                if (k.por_valor.empty()) k.por_valor.resize(size_t(1) << bits_por_valor);
                por_valor = &k.por_valor[size_t(((bits ^ quint64(quint32(ie))) * 0x9E3779B97F4A7C15ull) >> (64 - bits_por_valor))];
                if (por_valor->estilo == ie && por_valor->bits == bits) {
                    ancho = por_valor->ancho;
                    por_valor = nullptr;
                } else {
                    por_valor->bits = bits;
                    por_valor->estilo = ie;
                    if (const quint32 forma = forma_numero_hoja(n, e.formato)) {
                        c.clase = kForma;
                        c.valor = forma;
                    } else {
                        c.valor = bits;
                    }
                }
            }
            const bool es_fecha = c.clase == kFecha || c.clase == kFormaFecha;
            if (es_numero && !por_valor) {
                if (ancho < 0) return;  // as met before
            } else if (!es_numero && !es_fecha) {
                const QString s = texto(columna, f);
                if (s.isEmpty()) return;
                ancho = medir_texto(fuente(), s) + 4;
            } else if (c == k.ultima_medida) {
                ancho = k.ultimo_ancho;
                if (por_valor) por_valor->ancho = ancho;
                if (ancho < 0) return;
            } else {
                auto it = k.medidos.find(c);
                if (it != k.medidos.end()) {
                    ancho = it->second;
                    k.ultima_medida = c;
                    k.ultimo_ancho = ancho;
                } else {
                    const QString s = es_numero ? formatear_numero_hoja(n, e.formato, decimal_, miles_)
                                                : formatear_fecha_hoja(x->dato.toDate(), e.formato);
                    ancho = s.isEmpty() ? -1.0 : medir_texto(fuente(), s) + 4;
                    // a shape stands for its numbers or dates only when the font measures them with their
                    // digits as "0"
                    if ((c.clase != kForma && c.clase != kFormaFecha) || con_digitos_en_cero(fuente(), s, ceros)) {
                        k.medidos.emplace(c, ancho);
                        k.ultima_medida = c;
                        k.ultimo_ancho = ancho;
                    }
                }
                if (por_valor) por_valor->ancho = ancho;
                if (ancho < 0) return;
            }
        }
        // a cell narrower than what is already needed changes nothing (running over cells only
        // takes room away)
        if (ancho <= k.necesario && (es_texto || ancho <= k.necesario_sin_textos)) return;
        const bool izquierda = e.alineacion_h == AlineacionH::Izquierda || (e.alineacion_h == AlineacionH::General && es_texto);
        if (izquierda && ancho > k.propio) {
            if (ultima_columna < 0) ultima_columna = ultima_columna_usada();
            for (int c = columna + 1; c <= ultima_columna && ancho > k.propio; ++c) {
                if (tipo(c, f) != TipoCelda::Vacia || union_en(c, f)) break;
                ancho -= ancho_en_puntos(ancho_columna(c));
            }
        }
        k.necesario = qMax(k.necesario, ancho);
        if (!es_texto) k.necesario_sin_textos = qMax(k.necesario_sin_textos, ancho);
    };
    // The rows once for every column. The formulas are measured afterwards, column after column
    // and down each, so that they are computed in the order they always were.
    const int filas = filas_medidas;
    for (int f = 1; f <= filas; ++f) {
        if (hay_ocultas && fila_oculta(f)) continue;
        const FilaDatos& fila = datos_[size_t(f - 1)];
        // the spans are looked for only on a row that holds one
        const bool con_uniones = size_t(f) <= primer_tramo_.size() && primer_tramo_[size_t(f - 1)] >= 0;
        for (Columna& k : cols) {
            if (!k.medir || size_t(k.columna) > fila.size()) continue;
            const Celda* x = &fila[size_t(k.columna - 1)];
            const TipoCelda t = x->tipo;
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla) continue;
            if (con_uniones && union_en(k.columna, f)) continue;
            if (x->formula) k.formulas.push_back(f);
            else medir_celda(k, f, x);
        }
    }
    for (size_t i = 0; i < cols.size(); ++i) {
        Columna& k = cols[i];
        for (const int f : k.formulas) medir_celda(k, f, &datos_[size_t(f - 1)][size_t(k.columna - 1)]);
        r[i] = {k.necesario_sin_textos, k.necesario, k.mayor_texto};
    }
    return r;
}

void Hoja::set_titulo_columna(int columna, const QString& titulo) {
    if (columna < 1) return;
    titulos_.insert(columna, titulo);
    estructura_cambiada();
}

void Hoja::set_titulos_columnas(const QStringList& titulos) {
    titulos_.clear();
    for (int i = 0; i < titulos.size(); ++i) titulos_.insert(i + 1, titulos[i]);
    estructura_cambiada();
}

void Hoja::set_encabezados_visibles(bool visibles) {
    if (encabezados_visibles_ == visibles) return;
    encabezados_visibles_ = visibles;
    estructura_cambiada();
}

const Hoja::AltoEstilo& Hoja::preparar_alto_estilo(int indice) const {
    if (altos_estilos_.size() <= size_t(indice)) altos_estilos_.resize(estilos_.size());
    AltoEstilo& a = altos_estilos_[size_t(indice)];
    if (a.linea < 0) {
        const EstiloCelda& e = estilos_[size_t(indice)];
        MedidasFuente& m = medidas_fuente(e);
        a.ajustar = e.ajustar;
        a.formato_simple = !e.formato.contains(QLatin1Char(';')) && ascii_imprimible(e.formato);
        a.margen = m.metricas.height() + 1;
        a.linea = alto_linea(m);
    }
    return a;
}

double Hoja::alto_necesario_fila(int fila) const {
    if (fila < 1 || size_t(fila) > datos_.size()) return 0;
    const FilaDatos& celdas = datos_[size_t(fila - 1)];
    return alto_necesario_celdas(fila, celdas.begin(), qMin(columnas_, int(celdas.size())));
}

double Hoja::alto_necesario_celdas(int fila, const Celda* celdas, int hasta) const {
    double alto = 0;
    const bool numeros_ascii = ascii_imprimible(decimal_) && ascii_imprimible(miles_);
    const bool con_uniones = size_t(fila) <= primer_tramo_.size() && primer_tramo_[size_t(fila - 1)] >= 0;
    for (int c = 1; c <= hasta; ++c) {
        const Celda& x = celdas[size_t(c - 1)];
        if (x.tipo == TipoCelda::Vacia || x.tipo == TipoCelda::Imagen) continue;
        const Rango* u = con_uniones ? union_en(c, fila) : nullptr;
        if (u && (u->columna1 != c || u->fila1 != fila || u->fila2 != u->fila1)) continue;
        const AltoEstilo& a = alto_estilo(x.estilo);
        const EstiloCelda& e = estilo_por_indice(x.estilo);
        double ancho = -1;
        const auto espacio = [&] {
            if (ancho < 0) {
                ancho = 0;
                if (u)
                    for (int k = u->columna1; k <= u->columna2; ++k) ancho += ancho_en_puntos(ancho_columna(k));
                else
                    ancho = ancho_en_puntos(ancho_columna(c));
            }
            return qMax(1.0, ancho - 4);
        };
        // A text takes one line when it does not wrap, or when it is narrower than its room by
        // more than its font's line height (far more than the last character may reach past its
        // advance, which the layout counts), and when
        // all its characters are drawn in the font itself (plain ASCII, or Latin-1 the font
        // holds): its height is then the font's line, known without laying it out. A number
        // whose format and separators are plain ASCII, without sections, is one such line too
        // (its text is never empty).
        if (!x.formula) {
            if (!a.ajustar && x.tipo == TipoCelda::Numero && numeros_ascii && a.formato_simple) {
                alto = qMax(alto, a.linea);
                continue;
            }
            // So is a date whose format writes only digits and the format's own characters
            // (fecha_de_cifras_fijas: no day or month names), when that format is plain ASCII
            // without sections: its text is printable ASCII, never empty. Wrapped, it must fit
            // as a text does; from 1000 to 9999 every date then has the width of any other
            // where the font draws its digits alike (con_digitos_en_cero), measured once.
            if (x.tipo == TipoCelda::Fecha && a.formato_simple) {
                thread_local QString formato_visto;
                thread_local bool fijo_visto = true;
                if (e.formato != formato_visto) {
                    fijo_visto = fecha_de_cifras_fijas(e.formato);
                    formato_visto = e.formato;
                }
                const QDate d = x.dato.toDate();
                if (fijo_visto && d.isValid()) {
                    if (!a.ajustar) {
                        alto = qMax(alto, a.linea);
                        continue;
                    }
                    if (d.year() >= 1000 && d.year() <= 9999) {
                        MedidasFuente& m = medidas_fuente(e);
                        thread_local struct {
                            QString formato;
                            MedidasFuente* medidas = nullptr;
                            double ancho = -1;  // -1: its dates are not all as wide
                        } muestra;
                        if (muestra.medidas != &m || muestra.formato != e.formato) {
                            const QString t = formatear_fecha_hoja(QDate(2000, 1, 1), e.formato);
                            thread_local QString ceros;
                            muestra.formato = e.formato;
                            muestra.medidas = &m;
                            muestra.ancho = con_digitos_en_cero(m, t, ceros) ? medir_texto(m, t) : -1.0;
                        }
                        if (muestra.ancho >= 0 && muestra.ancho + a.margen <= espacio()) {
                            alto = qMax(alto, a.linea);
                            continue;
                        }
                    }
                }
            }
            if (x.tipo == TipoCelda::Texto) {
                const QString t = texto_guardado(x.dato);
                if ((!a.ajustar || !t.isEmpty()) && (ascii_imprimible(x.dato.texto()) || una_linea_propia(medidas_fuente(e), t)) &&
                    (!a.ajustar || medir_texto(e, t) + a.margen <= espacio())) {
                    alto = qMax(alto, a.linea);
                    continue;
                }
            }
        }
        alto = qMax(alto, alto_texto(medidas_fuente(e), espacio(), e.ajustar, x.formula ? texto(c, fila) : texto_sin_formula(x)));
    }
    return alto;
}

void Hoja::set_filas_fijas(int n) {
    filas_fijas_ = qMax(0, n);
    estructura_cambiada();
}

void Hoja::set_columnas_fijas(int n) {
    columnas_fijas_ = qMax(0, n);
    estructura_cambiada();
}

void Hoja::agregar_salto_pagina(int fila) {
    if (fila <= 1) return;
    auto it = std::lower_bound(saltos_.begin(), saltos_.end(), fila);
    if (it == saltos_.end() || *it != fila) saltos_.insert(it, fila);
}

void Hoja::set_celda_actual(int columna, int fila) {
    columna_actual_ = qMax(1, columna);
    fila_actual_ = qMax(1, fila);
}

}  // namespace morvel
