#include "core/hoja/hoja.h"

#include "core/hoja/hoja_formula.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvel {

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

void Hoja::avisar_estructura() {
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

void Hoja::quitar_filas(int n) {
    // (growing drops nothing, every formula lies within the rows it had: set_filas sets the count)
    n = qMax(0, n);
    medir_alto_pendiente();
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
        if (altos_.size() > size_t(n)) altos_.resize(size_t(n));
        // (an empty hash would be given storage to look through)
        if (!filas_ocultas_.isEmpty()) filas_ocultas_.removeIf([n](const auto& x) { return x.key() > n; });
        saltos_.erase(std::upper_bound(saltos_.begin(), saltos_.end(), n), saltos_.end());
    }
    // the formulas are kept in row order: only those below the new end go (growing drops none)
    ordenar_formulas();
    formulas_.erase(std::lower_bound(formulas_.begin(), formulas_.end(), clave(0, n + 1)), formulas_.end());
    filas_ = n;
    estructura_cambiada();
}

void Hoja::quitar_columnas(int n) {
    n = qMax(0, n);
    // no cell lies beyond the current columns: only a narrower sheet has cells to drop (a report
    // that sizes its sheet at every row stays linear; set_columnas sets a wider count itself)
    medir_alto_pendiente();
    for (auto& f : datos_)
        if (size_t(n) < f.size()) recortar_fila(f, size_t(n));
    std::erase_if(formulas_, [n](quint64 k) { return int(k & 0xffffffffu) > n; });
    columnas_ = n;
    estructura_cambiada();
}

void AlmacenHoja::vaciar() {
    // Freeing a block reads the heap's bookkeeping just before it and just past its end, which after
    // a long fill is seldom still in the cache: asked for every block at once first, so that the
    // frees do not wait on each in turn. The last block taken goes first.
    for (const auto& [b, m] : bloques_) {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<quintptr>(b) - 8), 1);
        __builtin_prefetch(b + m, 0);
    }
    for (auto it = bloques_.rbegin(); it != bloques_.rend(); ++it) ::operator delete(it->first);
    bloques_.clear();
    while (grandes_) {
        Grande* siguiente = grandes_->siguiente;
        ::operator delete(grandes_);
        grandes_ = siguiente;
    }
    for (size_t w = 0; w < std::size(listas_usadas_); ++w) {
        for (quint64 bits = listas_usadas_[w]; bits; bits &= bits - 1) libres_[w * 64 + size_t(std::countr_zero(bits))] = nullptr;
        listas_usadas_[w] = 0;
    }
    libre_ = nullptr;
    queda_ = 0;
    proximo_bloque_ = 0;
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

}  // namespace morvel
