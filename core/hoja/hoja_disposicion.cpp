#include "core/hoja/hoja.h"

#include <algorithm>

namespace morvel {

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

void Hoja::guardar_alto(int fila, double puntos) const {
    if (fila < 1) return;  // no row of the sheet
    if (size_t(fila) > altos_.size()) altos_.resize(size_t(fila), -1);
    altos_[size_t(fila - 1)] = puntos;
}

void Hoja::set_alto_fila(int fila, double puntos) {
    if (fila == alto_pendiente_.fila) descartar_alto_pendiente();
    guardar_alto(fila, qMax(0.0, puntos));
    asegurar_tamano(0, fila);
    estructura_cambiada();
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

void Hoja::set_area_color_formulario(bool si) {
    if (area_color_formulario_ == si) return;
    area_color_formulario_ = si;
    estructura_cambiada();
}

void Hoja::set_formato_numeros(const QString& formato) {
    if (formato_numeros_ == formato) return;
    medir_alto_pendiente();
    formato_numeros_ = formato;
    altos_estilos_.clear();  // whether a style's numbers are one plain line follows the format
    estructura_cambiada();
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
