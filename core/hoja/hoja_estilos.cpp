#include "core/hoja/hoja.h"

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

}  // namespace morvel
