#include "core/hoja/hoja_impresion.h"

#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include "core/hoja/hoja.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QSet>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace morvel {

namespace {

constexpr double alto_pie = 14;           // points reserved for a header or footer line
constexpr double ancho_cabecera_fila = 30;
constexpr double alto_cabecera_columna = 14;

QColor gris_si(const QColor& c, bool color) {
    if (color || !c.isValid()) return c;
    int g = qGray(c.rgb());
    return QColor(g, g, g);
}

Qt::PenStyle estilo_pluma(EstiloBorde b) {
    switch (b) {
    case EstiloBorde::Guiones: return Qt::DashLine;
    case EstiloBorde::Puntos: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

double grosor(EstiloBorde b) {
    switch (b) {
    case EstiloBorde::Medio: return 1.0;
    case EstiloBorde::Grueso: return 1.5;
    case EstiloBorde::Doble: return 0.5;
    default: return 0.5;
    }
}

}  // namespace

ImpresionHoja::ImpresionHoja(const Hoja& hoja) : hoja_(hoja) {}

QPageLayout ImpresionHoja::diseno() const {
    const ConfigImpresion& c = hoja_.impresion();
    QPageSize tam(QPageSize::id(c.papel));
    if (!tam.isValid() || tam.id() == QPageSize::Custom) tam = QPageSize(QPageSize::Letter);
    return QPageLayout(tam, c.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(c.margen_izquierdo, c.margen_superior, c.margen_derecho, c.margen_inferior), QPageLayout::Millimeter);
}

double ImpresionHoja::alto_reservado_arriba() const {
    return hoja_.impresion().encabezado.isEmpty() ? 0 : alto_pie;
}

double ImpresionHoja::alto_reservado_abajo() const { return hoja_.impresion().pie.isEmpty() ? 0 : alto_pie; }

double ImpresionHoja::escala() const {
    preparar();
    return escala_;
}

double ImpresionHoja::ancho_columna_impresion(int columna) const {
    preparar();
    return columna >= 1 && columna < int(anchos_.size()) ? anchos_[size_t(columna)] : 0;
}

double ImpresionHoja::alto_fila_impresion(int fila) const {
    preparar();
    return fila >= 1 && fila < int(altos_.size()) ? altos_[size_t(fila)] : hoja_.alto_fila(fila);
}

void ImpresionHoja::preparar() const {
    if (preparado_) return;
    preparado_ = true;
    const ConfigImpresion& c = hoja_.impresion();
    int ultima = qMax(hoja_.ultima_columna_usada(), 1);
    for (const Rango& u : hoja_.uniones()) ultima = qMax(ultima, u.columna2);
    ultima = qMax(ultima, hoja_.columnas());
    // Each column gets the room its texts need (never less than the sheet gives it).
    // `minimo`: the sheet's width or what its numbers and dates need (they cannot wrap).
    std::vector<double> base(size_t(ultima) + 1, 0.0), minimo(size_t(ultima) + 1, 0.0), necesario(size_t(ultima) + 1, 0.0);
    // the widest plain text of each column, measured on its first kFilasMedidas rows
    constexpr int kFilasMedidas = 1 << 20;
    std::vector<double> mayor_texto(size_t(ultima) + 1, 0.0);
    double total_base = 0, total_minimo = 0, total_necesario = 0;
    std::vector<int> medidas;  // the columns shown with room: measured in one pass over the rows
    for (int col = 1; col <= ultima; ++col) {
        if (hoja_.columna_oculta(col)) continue;
        base[size_t(col)] = Hoja::ancho_en_puntos(hoja_.ancho_columna(col));
        if (base[size_t(col)] > 0) medidas.push_back(col);
    }
    const std::vector<Hoja::AnchosColumna> anchos = hoja_.anchos_columnas(medidas, kFilasMedidas);
    for (size_t i = 0; i < medidas.size(); ++i) {
        const size_t col = size_t(medidas[i]);
        const Hoja::AnchosColumna& a = anchos[i];
        minimo[col] = qMax(base[col], a.sin_textos);
        necesario[col] = qMax(minimo[col], a.todos);
        mayor_texto[col] = a.mayor_texto;
    }
    for (int col = 1; col <= ultima; ++col) {
        total_base += base[size_t(col)];
        total_minimo += minimo[size_t(col)];
        total_necesario += necesario[size_t(col)];
    }
    anchos_ = necesario;
    escala_ = c.escala > 0 ? c.escala : 1.0;
    if (c.ajustar_ancho) {
        // Fitted to the page width: the font shrinks down to kEscalaMinima; past it, the widened
        // columns give back part of their extra room and their texts wrap.
        constexpr double kEscalaMinima = 0.7;
        const QRectF area = diseno().paintRect(QPageLayout::Point);
        const double disponible = area.width() - (c.imprimir_encabezados_filas ? ancho_cabecera_fila : 0);
        escala_ = 1.0;
        if (total_necesario > disponible && total_necesario > 0) {
            if (total_necesario * kEscalaMinima <= disponible) {
                escala_ = disponible / total_necesario;
            } else if (total_minimo * kEscalaMinima <= disponible) {
                // the texts give back room (and wrap); numbers and dates keep theirs
                escala_ = kEscalaMinima;
                const double objetivo = disponible / kEscalaMinima;
                const double factor = (objetivo - total_minimo) / (total_necesario - total_minimo);
                for (int col = 1; col <= ultima; ++col)
                    anchos_[size_t(col)] = minimo[size_t(col)] + (necesario[size_t(col)] - minimo[size_t(col)]) * factor;
            } else {
                anchos_ = base;
                escala_ = disponible / total_base;
            }
        }
    }
    // Rows whose texts wrap in a column narrower than they are grow to show every line.
    const int filas = qMax(hoja_.ultima_fila_usada(), hoja_.filas());
    altos_.assign(size_t(filas) + 1, 0.0);
    // Without a wrapping style, a column whose every plain text fits holds nothing to measure on
    // its first kFilasMedidas rows.
    bool hay_ajuste = false;
    for (int i = 0; i < hoja_.cantidad_estilos() && !hay_ajuste; ++i) hay_ajuste = hoja_.estilo_por_indice(i).ajustar;
    std::vector<int> revisar;  // the columns whose texts may grow a row
    for (int col = 1; col <= ultima && col <= hoja_.columnas(); ++col) {
        if (hay_ajuste || mayor_texto[size_t(col)] > anchos_[size_t(col)] - 4 + 0.5) revisar.push_back(col);
    }
    altos_ = hoja_.altos_impresion(anchos_, mayor_texto, revisar, filas, kFilasMedidas);
}

bool ImpresionHoja::cortar(const RangoImpresion& rango, Cortes& cortes) const {
    const ConfigImpresion& c = hoja_.impresion();
    const double s = escala();
    QRectF area = diseno().paintRect(QPageLayout::Point);
    double ancho = area.width() / s - (c.imprimir_encabezados_filas ? ancho_cabecera_fila : 0);
    double alto = (area.height() - alto_reservado_arriba() - alto_reservado_abajo()) / s -
                  (c.imprimir_encabezados_columnas ? alto_cabecera_columna : 0);

    int f1 = 1, f2 = hoja_.ultima_fila_usada(), c1 = 1, c2 = hoja_.ultima_columna_usada();
    for (const Rango& u : hoja_.uniones()) { f2 = qMax(f2, u.fila2); c2 = qMax(c2, u.columna2); }
    if (rango.tipo == RangoImpresion::Tipo::Seleccion) {
        Rango b = hoja_.seleccion();
        if (!b.valido()) return false;
        f1 = b.fila1; f2 = b.fila2; c1 = b.columna1; c2 = b.columna2;
    }
    if (f2 < f1 || c2 < c1) return false;

    // title rows repeated on every page
    std::vector<int>& titulo = cortes.titulo;
    double alto_titulo = 0;
    if (rango.tipo != RangoImpresion::Tipo::Seleccion) {
        for (int f = 1; f <= qMin(c.filas_titulo, f2); ++f)
            if (!hoja_.fila_oculta(f)) { titulo.push_back(f); alto_titulo += alto_fila_impresion(f); }
        if (alto_titulo > alto * 0.8) { titulo.clear(); alto_titulo = 0; }
    }
    const double alto_cuerpo = alto - alto_titulo;

    std::vector<std::vector<int>>& bloques_filas = cortes.filas;
    std::vector<int> actual;
    double usado = 0;
    const auto& saltos = hoja_.saltos_pagina();
    const int primera_cuerpo = titulo.empty() ? f1 : qMax(f1, c.filas_titulo + 1);
    for (int f = primera_cuerpo; f <= f2; ++f) {
        bool salto = std::binary_search(saltos.begin(), saltos.end(), f);
        if (hoja_.fila_oculta(f)) continue;
        double h = alto_fila_impresion(f);
        if (!actual.empty() && (salto || usado + h > alto_cuerpo + 1e-6)) {
            bloques_filas.push_back(actual);
            actual.clear();
            usado = 0;
        }
        actual.push_back(f);
        usado += h;
    }
    if (!actual.empty() || bloques_filas.empty()) bloques_filas.push_back(actual);

    std::vector<std::vector<int>>& bloques_columnas = cortes.columnas;
    actual.clear();
    usado = 0;
    for (int col = c1; col <= c2; ++col) {
        if (hoja_.columna_oculta(col)) continue;
        double w = ancho_columna_impresion(col);
        if (!actual.empty() && usado + w > ancho + 1e-6) {
            bloques_columnas.push_back(actual);
            actual.clear();
            usado = 0;
        }
        actual.push_back(col);
        usado += w;
    }
    if (!actual.empty() || bloques_columnas.empty()) bloques_columnas.push_back(actual);
    return true;
}

std::vector<ImpresionHoja::Pagina> ImpresionHoja::paginar(const RangoImpresion& rango) const {
    Cortes cortes;
    if (!cortar(rango, cortes)) return {};
    const std::vector<int>& titulo = cortes.titulo;
    std::vector<Pagina> r;
    for (const auto& bc : cortes.columnas)
        for (const auto& bf : cortes.filas) {
            Pagina p;
            p.filas = titulo;
            p.filas.insert(p.filas.end(), bf.begin(), bf.end());
            p.columnas = bc;
            r.push_back(std::move(p));
        }
    return r;
}

// the pages counted from the cuts, none of them built
int ImpresionHoja::paginas(const RangoImpresion& rango) const {
    Cortes cortes;
    return cortar(rango, cortes) ? int(cortes.filas.size() * cortes.columnas.size()) : 0;
}

ImpresionHoja::Partes ImpresionHoja::partes_pie(const QString& pie, int pagina, int total) {
    Partes r;
    QString* destino = &r.centro;
    bool hay_codigo = false;
    for (int i = 0; i < pie.size(); ++i) {
        if (pie[i] == QLatin1Char('/') && i + 1 < pie.size()) {
            QChar k = pie[i + 1].toLower();
            if (k == QLatin1Char('l')) { destino = &r.izquierda; ++i; hay_codigo = true; continue; }
            if (k == QLatin1Char('c')) { destino = &r.centro; ++i; hay_codigo = true; continue; }
            if (k == QLatin1Char('r')) { destino = &r.derecha; ++i; hay_codigo = true; continue; }
            if (k == QLatin1Char('p')) {
                if (i + 2 < pie.size() && pie[i + 2].toLower() == QLatin1Char('c')) {
                    *destino += QString::number(total);
                    i += 2;
                } else {
                    *destino += QString::number(pagina);
                    ++i;
                }
                continue;
            }
        }
        *destino += pie[i];
    }
    Q_UNUSED(hay_codigo);
    return r;
}

void ImpresionHoja::dibujar_pagina(QPainter& p, const Pagina& pagina, int numero, int total, double k) const {
    const ConfigImpresion& cfg = hoja_.impresion();
    const bool color = cfg.imprimir_color;
    const double s = escala();
    QRectF area = diseno().paintRect(QPageLayout::Point);  // relative to the paint rect
    area.moveTo(0, 0);

    p.save();
    p.scale(k, k);  // from here on, units are points
    // Fonts are resolved against the device's resolution and then scaled by the painter's
    // transform: a size of n points is set as n / k so that it prints at n points.
    const double a_puntos = 1.0 / k;

    QFont fuente_pie(QStringLiteral("Arial"));
    fuente_pie.setPointSizeF(8 * a_puntos);
    fuente_fuera_de_pantalla(fuente_pie);
    auto dibujar_partes = [&](const QString& texto, const QRectF& r) {
        if (texto.isEmpty()) return;
        Partes pt = partes_pie(texto, numero, total);
        p.setFont(fuente_pie);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, pt.izquierda.trimmed());
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, pt.centro.trimmed());
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, pt.derecha.trimmed());
    };
    dibujar_partes(cfg.encabezado, QRectF(area.left(), area.top(), area.width(), alto_pie));
    dibujar_partes(cfg.pie, QRectF(area.left(), area.bottom() - alto_pie, area.width(), alto_pie));

    p.translate(area.left(), area.top() + alto_reservado_arriba());
    p.scale(s, s);
    const double x0 = cfg.imprimir_encabezados_filas ? ancho_cabecera_fila : 0;
    const double y0 = cfg.imprimir_encabezados_columnas ? alto_cabecera_columna : 0;

    // positions of the page's rows and columns
    QHash<int, double> px, py;
    double x = x0;
    for (int col : pagina.columnas) { px.insert(col, x); x += ancho_columna_impresion(col); }
    const double x_fin = x;
    double y = y0;
    for (int f : pagina.filas) { py.insert(f, y); y += alto_fila_impresion(f); }
    const double y_fin = y;
    if (pagina.columnas.empty() || pagina.filas.empty()) { p.restore(); return; }

    QFont fuente_cab(QStringLiteral("Arial"));
    fuente_cab.setPointSizeF(8 * a_puntos);
    fuente_fuera_de_pantalla(fuente_cab);
    if (cfg.imprimir_encabezados_columnas || cfg.imprimir_encabezados_filas) {
        p.setFont(fuente_cab);
        p.setPen(QPen(Qt::gray, 0.5));
        if (cfg.imprimir_encabezados_columnas)
            for (int col : pagina.columnas) {
                QRectF r(px[col], 0, ancho_columna_impresion(col), alto_cabecera_columna);
                p.drawRect(r);
                p.drawText(r, Qt::AlignCenter, letras_columna(col));
            }
        if (cfg.imprimir_encabezados_filas)
            for (int f : pagina.filas) {
                QRectF r(0, py[f], ancho_cabecera_fila, alto_fila_impresion(f));
                p.drawRect(r);
                p.drawText(r, Qt::AlignCenter, QString::number(f));
            }
    }

    const QRectF zona(x0, y0, x_fin - x0, y_fin - y0);
    p.setClipRect(zona);

    // rectangle of a cell or span, measured from the page's positions (a span may start before them)
    auto rect_de = [&](int c1, int f1, int c2, int f2) {
        auto pos_x = [&](int col) {
            if (px.contains(col)) return px[col];
            double xx = px[pagina.columnas.front()];
            if (col < pagina.columnas.front()) {
                for (int k2 = col; k2 < pagina.columnas.front(); ++k2)
                    if (!hoja_.columna_oculta(k2)) xx -= ancho_columna_impresion(k2);
            } else {
                xx = x_fin;
                for (int k2 = pagina.columnas.back() + 1; k2 < col; ++k2)
                    if (!hoja_.columna_oculta(k2)) xx += ancho_columna_impresion(k2);
            }
            return xx;
        };
        auto pos_y = [&](int f) {
            if (py.contains(f)) return py[f];
            double yy = py[pagina.filas.front()];
            if (f < pagina.filas.front()) {
                for (int k2 = f; k2 < pagina.filas.front(); ++k2)
                    if (!hoja_.fila_oculta(k2)) yy -= alto_fila_impresion(k2);
            } else {
                yy = y_fin;
                for (int k2 = pagina.filas.back() + 1; k2 < f; ++k2)
                    if (!hoja_.fila_oculta(k2)) yy += alto_fila_impresion(k2);
            }
            return yy;
        };
        double xa = pos_x(c1), ya = pos_y(f1);
        double xb = pos_x(c2) + (hoja_.columna_oculta(c2) ? 0 : ancho_columna_impresion(c2));
        double yb = pos_y(f2) + (hoja_.fila_oculta(f2) ? 0 : alto_fila_impresion(f2));
        return QRectF(QPointF(xa, ya), QPointF(xb, yb));
    };

    struct Caja { int col, fila; QRectF r; };
    std::vector<Caja> cajas;
    QSet<const Rango*> uniones_vistas;
    for (int f : pagina.filas)
        for (int col : pagina.columnas) {
            if (const Rango* u = hoja_.union_en(col, f)) {
                if (uniones_vistas.contains(u)) continue;
                uniones_vistas.insert(u);
                cajas.push_back({u->columna1, u->fila1, rect_de(u->columna1, u->fila1, u->columna2, u->fila2)});
            } else {
                cajas.push_back({col, f, rect_de(col, f, col, f)});
            }
        }

    // fills and grid lines
    for (const Caja& b : cajas) {
        const EstiloCelda& e = hoja_.estilo(b.col, b.fila);
        if (e.color_fondo.isValid()) p.fillRect(b.r, gris_si(e.color_fondo, color));
    }
    if (cfg.imprimir_cuadricula) {
        p.setPen(QPen(QColor(192, 192, 192), 0.25));
        for (const Caja& b : cajas) p.drawRect(b.r);
    }
    // contents
    for (const Caja& b : cajas) {
        const EstiloCelda& e = hoja_.estilo(b.col, b.fila);
        TipoCelda t = hoja_.tipo(b.col, b.fila);
        if (t == TipoCelda::Vacia) continue;
        if (t == TipoCelda::Imagen) {
            QImage img = hoja_.imagen_decodificada(b.col, b.fila);
            if (!img.isNull())
                p.drawImage(Hoja::rect_imagen(img, b.r, hoja_.imagen_estirada(b.col, b.fila), 0.75),
                            color ? img : img.convertToFormat(QImage::Format_Grayscale8));
            continue;
        }
        QRectF r = b.r.adjusted(2, 1, -2, -1);
        if (t == TipoCelda::Casilla && !hoja_.es_formula(b.col, b.fila)) {
            double lado = qMin(8.0, qMin(r.width(), r.height()));
            QRectF caja(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
            p.setPen(QPen(Qt::black, 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(caja);
            if (hoja_.dato(b.col, b.fila).toBool()) {
                p.drawLine(caja.topLeft(), caja.bottomRight());
                p.drawLine(caja.topRight(), caja.bottomLeft());
            }
            continue;
        }
        QString texto = hoja_.texto(b.col, b.fila);
        if (texto.isEmpty()) continue;
        QFont f(e.fuente);
        f.setPointSizeF(e.tamano * a_puntos);
        f.setBold(e.negrita);
        f.setItalic(e.cursiva);
        f.setUnderline(e.subrayado);
        fuente_fuera_de_pantalla(f);
        p.setFont(f);
        p.setPen(e.color_texto.isValid() ? gris_si(e.color_texto, color) : QColor(Qt::black));
        int al = 0;
        ValorHoja::Tipo tv = hoja_.valor(b.col, b.fila).tipo;
        switch (e.alineacion_h) {
        case AlineacionH::Izquierda: al |= Qt::AlignLeft; break;
        case AlineacionH::Centro: al |= Qt::AlignHCenter; break;
        case AlineacionH::Derecha: al |= Qt::AlignRight; break;
        default:
            al |= tv == ValorHoja::Tipo::Numero ? Qt::AlignRight : (tv == ValorHoja::Tipo::Logico || tv == ValorHoja::Tipo::Error ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        switch (e.alineacion_v) {
        case AlineacionV::Arriba: al |= Qt::AlignTop; break;
        case AlineacionV::Centro: al |= Qt::AlignVCenter; break;
        default: al |= Qt::AlignBottom;
        }
        if (e.ajustar) al |= Qt::TextWordWrap;
        const double ancho_texto = hoja_.ancho_texto(e, texto);
        bool envuelto = false;
        if (tv != ValorHoja::Tipo::Texto && !e.ajustar && ancho_texto > r.width() + 0.5) {
            // a number, date or result that does not fit is printed smaller, never cut
            f.setPointSizeF(e.tamano * a_puntos * qMax(0.3, r.width() / ancho_texto));
            p.setFont(f);
        } else if (tv == ValorHoja::Tipo::Texto && !e.ajustar && ancho_texto > r.width() + 0.5 && !hoja_.union_en(b.col, b.fila) &&
                   !hoja_.cabe_a_la_derecha(anchos_, b.col, b.fila, ancho_texto + 4)) {
            // a text that neither fits its column nor the empty cells beside it wraps (its row grew)
            al = (al & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop | Qt::TextWordWrap;
            envuelto = true;
        }
        p.save();
        // a text longer than its cell may run over the empty cells beside it; numbers never do
        QRectF clip = b.r;
        if (!e.ajustar && !envuelto && tv == ValorHoja::Tipo::Texto && !hoja_.union_en(b.col, b.fila)) {
            double extra = 0;
            auto it = std::find(pagina.columnas.begin(), pagina.columnas.end(), b.col);
            for (++it; it != pagina.columnas.end(); ++it) {
                if (hoja_.tipo(*it, b.fila) != TipoCelda::Vacia || hoja_.union_en(*it, b.fila)) break;
                extra += ancho_columna_impresion(*it);
            }
            if (!(al & (Qt::AlignHCenter | Qt::AlignRight))) { clip.setRight(clip.right() + extra); r.setRight(r.right() + extra); }
        }
        p.setClipRect(clip.intersected(zona));
        p.drawText(r, al, texto);
        p.restore();
    }
    // borders
    p.setBrush(Qt::NoBrush);
    for (const Caja& b : cajas) {
        const EstiloCelda& e = hoja_.estilo(b.col, b.fila);
        const Rango* u = hoja_.union_en(b.col, b.fila);
        // a span takes its right and bottom borders from its last cells
        const EstiloCelda& ed = u ? hoja_.estilo(u->columna2, u->fila1) : e;
        const EstiloCelda& ea = u ? hoja_.estilo(u->columna1, u->fila2) : e;
        auto linea = [&](const Borde& bd, QPointF a, QPointF z) {
            if (bd.estilo == EstiloBorde::Ninguno) return;
            QPen pen(gris_si(bd.color.isValid() ? bd.color : QColor(Qt::black), color), grosor(bd.estilo), estilo_pluma(bd.estilo));
            p.setPen(pen);
            p.drawLine(a, z);
            if (bd.estilo == EstiloBorde::Doble) {
                QPointF d = (a.x() == z.x()) ? QPointF(1.2, 0) : QPointF(0, 1.2);
                p.drawLine(a + d, z + d);
            }
        };
        linea(e.izquierda, b.r.topLeft(), b.r.bottomLeft());
        linea(e.arriba, b.r.topLeft(), b.r.topRight());
        linea(ed.derecha.estilo != EstiloBorde::Ninguno ? ed.derecha : e.derecha, b.r.topRight(), b.r.bottomRight());
        linea(ea.abajo.estilo != EstiloBorde::Ninguno ? ea.abajo : e.abajo, b.r.bottomLeft(), b.r.bottomRight());
    }
    p.setClipping(false);
    if (cfg.imprimir_borde) {
        p.setPen(QPen(Qt::black, 0.75));
        p.drawRect(zona);
    }
    p.restore();
}

bool ImpresionHoja::imprimir(QPagedPaintDevice* dispositivo, const RangoImpresion& rango, int copias, int* paginas) const {
    if (!dispositivo) return false;
    if (copias <= 0) return true;
    std::vector<Pagina> todas = paginar(rango.tipo == RangoImpresion::Tipo::Seleccion ? rango : RangoImpresion{});
    const int total = int(todas.size());
    if (paginas) *paginas = total;
    std::vector<int> elegidas;  // indexes into todas
    switch (rango.tipo) {
    case RangoImpresion::Tipo::Todas:
    case RangoImpresion::Tipo::Seleccion:
        for (int i = 0; i < total; ++i) elegidas.push_back(i);
        break;
    case RangoImpresion::Tipo::PaginaActual: {
        for (int i = 0; i < total; ++i) {
            const auto& pg = todas[size_t(i)];
            bool f = std::find(pg.filas.begin(), pg.filas.end(), hoja_.fila_actual()) != pg.filas.end();
            bool c = std::find(pg.columnas.begin(), pg.columnas.end(), hoja_.columna_actual()) != pg.columnas.end();
            if (f && c) { elegidas.push_back(i); break; }
        }
        if (elegidas.empty() && total > 0) elegidas.push_back(0);
        break;
    }
    case RangoImpresion::Tipo::Paginas:
        for (int i = qMax(1, rango.desde); i <= qMin(total, rango.hasta); ++i) elegidas.push_back(i - 1);
        break;
    }
    if (elegidas.empty()) return false;
    dispositivo->setPageLayout(diseno());
    QPainter p;
    if (!p.begin(dispositivo)) return false;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double k = dispositivo->logicalDpiX() / 72.0;
    bool primera = true;
    for (int copia = 0; copia < copias; ++copia)
        for (int i : elegidas) {
            if (!primera && !dispositivo->newPage()) { p.end(); return false; }
            primera = false;
            dibujar_pagina(p, todas[size_t(i)], i + 1, total, k);
        }
    return p.end();
}

bool ImpresionHoja::exportar_pdf(const QString& ruta, const RangoImpresion& rango, QString* error) const {
    const QString temporal = QFileInfo(ruta).absolutePath() + QStringLiteral("/.") + QFileInfo(ruta).fileName() + QStringLiteral(".parcial");
    bool ok;
    {
        QPdfWriter pdf(temporal);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Morvel"));
        pdf.setTitle(hoja_.impresion().nombre_trabajo);
        ok = imprimir(&pdf, rango, 1);
    }
    if (ok) ok = std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) == 0;
    if (!ok) {
        QFile::remove(temporal);
        if (error) *error = QStringLiteral("No se pudo escribir el archivo %1").arg(ruta);
    }
    return ok;
}

void mostrar_vista_previa_hoja(const Hoja& hoja, QWidget* padre, const QString& titulo) {
    // The program's preview form (FrmVistaPrevia) when the printing library registered it: it
    // shows hoja_impresion() modally through the user-interface seam.
    if (formulario_registrado(QStringLiteral("FrmVistaPrevia"))) {
        hoja_impresion() = const_cast<Hoja*>(&hoja);
        if (QWidget* f = formulario(QStringLiteral("FrmVistaPrevia"))) {
            mostrar_formulario_modal(f);
            return;
        }
    }
    QPrinter impresora(QPrinter::HighResolution);
    ImpresionHoja imp(hoja);
    impresora.setPageLayout(imp.diseno());
    if (!hoja.impresion().nombre_trabajo.isEmpty()) impresora.setDocName(hoja.impresion().nombre_trabajo);
    QPrintPreviewDialog d(&impresora, padre);
    d.setWindowTitle(titulo);
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&](QPrinter* pr) {
        RangoImpresion r;
        if (pr->printRange() == QPrinter::PageRange) {
            r.tipo = RangoImpresion::Tipo::Paginas;
            r.desde = pr->fromPage();
            r.hasta = pr->toPage();
        }
        imp.imprimir(pr, r, 1);
    });
    ui().ejecutar_modal(d);
}

void precargar_fuentes_impresion() {
    // a sample of what reports write: every printable ASCII character and the accented letters
    // of Spanish, so that their glyphs are loaded too; measured as the sheet measures its texts'
    // widths and its rows' heights (one line, and wrapped at words)
    QString muestra;
    for (char16_t ch = 0x20; ch < 0x7f; ++ch) muestra += QChar(ch);
    muestra += QStringLiteral("ÁÉÍÓÚÜÑáéíóúüñ°ºª¿¡");
    Hoja hoja;
    int fila = 0;
    for (const double tamano : {7.0, 8.0, 9.0, 9.6, 10.0, 11.0, 12.0})
        for (const bool negrita : {false, true}) {
            EstiloCelda e;
            e.tamano = tamano;
            e.negrita = negrita;
            hoja.ancho_texto(e, muestra);
            for (const bool ajustar : {false, true}) {
                e.ajustar = ajustar;
                hoja.escribir_texto(1, ++fila, muestra);
                hoja.set_estilo(1, fila, e);
                hoja.alto_necesario_fila(fila);
            }
        }
}

}  // namespace morvel
