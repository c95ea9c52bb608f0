#include "core/hoja/hoja.h"

#include "core/hoja/hoja_formato.h"
#include "core/hoja/hoja_formula.h"

#include <algorithm>

namespace morvel {

TipoCelda Hoja::tipo(int columna, int fila) const {
    const Celda* c = celda(columna, fila);
    return c ? c->tipo : TipoCelda::Vacia;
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
    case TipoCelda::Numero: return formatear_numero_hoja(c.dato.toDouble(), formato_numero(e), decimal_, miles_);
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
    case ValorHoja::Tipo::Numero: return formatear_numero_hoja(v.numero, formato_numero(e), decimal_, miles_);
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

bool Hoja::imagen_estirada(int columna, int fila) const {
    auto it = extras_.constFind(clave(columna, fila));
    return it == extras_.constEnd() || it->estirar;
}

QRectF Hoja::rect_imagen(const QImage& imagen, const QRectF& celda, bool estirada, double por_pixel) {
    if (estirada || imagen.isNull()) return celda;
    const auto dpi = [](int dpm) {
        const double d = dpm * 0.0254;
        return d > 1 ? d : 96.0;
    };
    double ancho = imagen.width() * 96.0 / dpi(imagen.dotsPerMeterX()) * por_pixel;
    double alto = imagen.height() * 96.0 / dpi(imagen.dotsPerMeterY()) * por_pixel;
    if (ancho <= 0 || alto <= 0) return celda;
    const double escala = std::min({1.0, celda.width() / ancho, celda.height() / alto});
    ancho *= escala;
    alto *= escala;
    return QRectF(celda.center().x() - ancho / 2, celda.center().y() - alto / 2, ancho, alto);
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

}  // namespace morvel
