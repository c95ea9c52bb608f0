// Sheets and other results written out for comparing what two builds (or two back ends) give:
//   MORVEL_BENCH_VOLCADO=FOLDER   each benchmark that calls volcar_hoja or abrir_volcado writes
//   FOLDER/NAME.txt (values to 17 digits, formulas, shown texts, styles, spans, heights, widths,
//   breaks, notes). Without the variable nothing is written. Two folders compare with `diff -r`.
#pragma once

#include "core/hoja/hoja.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QHash>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace morvel::banco {

// The file FOLDER/NAME.txt opened for writing, or not open when MORVEL_BENCH_VOLCADO is unset.
inline bool abrir_volcado(QFile& volcado, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("MORVEL_BENCH_VOLCADO");
    if (carpeta.isEmpty()) return false;
    QDir().mkpath(carpeta);
    volcado.setFileName(QDir(carpeta).filePath(nombre + QStringLiteral(".txt")));
    return volcado.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// A double's bits, so two builds' figures compare exactly.
inline QString bits_doble(double n) {
    quint64 b;
    std::memcpy(&b, &n, 8);
    return QString::number(b, 16);
}

inline QString texto_estilo(const EstiloCelda& e) {
    const auto color = [](const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); };
    const auto borde = [&](const Borde& b) { return QString::number(int(b.estilo)) + QLatin1Char('/') + color(b.color); };
    return QStringLiteral("%1|%2|%3%4%5|%6|%7|h%8 v%9|aj%10|bl%11|%12|%13 %14 %15 %16")
        .arg(e.fuente, QString::number(e.tamano, 'g', 17))
        .arg(int(e.negrita))
        .arg(int(e.cursiva))
        .arg(int(e.subrayado))
        .arg(color(e.color_texto), color(e.color_fondo))
        .arg(int(e.alineacion_h))
        .arg(int(e.alineacion_v))
        .arg(int(e.ajustar))
        .arg(int(e.bloqueada))
        .arg(e.formato, borde(e.izquierda), borde(e.derecha), borde(e.arriba), borde(e.abajo));
}

inline QString texto_valor(const ValorHoja& v) {
    switch (v.tipo) {
    case ValorHoja::Tipo::Vacio: return QStringLiteral("vacío");
    case ValorHoja::Tipo::Numero: {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", v.numero);
        return QStringLiteral("n ") + QString::fromLatin1(b);
    }
    case ValorHoja::Tipo::Texto: return QStringLiteral("t ") + v.texto;
    case ValorHoja::Tipo::Logico: return v.logico ? QStringLiteral("l 1") : QStringLiteral("l 0");
    case ValorHoja::Tipo::Error: return QStringLiteral("e ") + v.texto;
    }
    return QString();
}

// The values a report left in its sheet, cell by cell: texts as texts, everything else (numbers,
// formulas, dates) as the number it holds; and of each wrapped text outside a span, its font and
// the room its column gives it. A floor writes them into a bare sheet (see llenar_valores) for the
// part of a report's time that is its cells themselves.
struct ValoresHoja {
    struct Celda {
        int columna, fila;
        bool es_texto;
        double numero;
        QString texto;
        int fuente = -1;  // a wrapped text: its font in `fuentes`
        double sitio = 0;
    };
    std::vector<Celda> celdas;
    std::vector<QFont> fuentes;
};

inline ValoresHoja valores_de_hoja(const Hoja& h) {
    ValoresHoja v;
    QHash<QString, int> fuentes;
    for (int f = 1; f <= h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) {
            const TipoCelda t = h.tipo(c, f);
            if ((t == TipoCelda::Vacia && !h.es_formula(c, f)) || t == TipoCelda::Imagen) continue;
            if (t != TipoCelda::Texto) {
                v.celdas.push_back({c, f, false, h.numero(c, f), QString()});
                continue;
            }
            v.celdas.push_back({c, f, true, 0, h.valor(c, f).texto});
            const EstiloCelda& e = h.estilo(c, f);
            if (!e.ajustar || h.union_en(c, f)) continue;
            const QString clave = e.fuente + QLatin1Char('|') + QString::number(e.tamano, 'g', 17) + QLatin1Char(e.negrita ? 'N' : 'n') +
                                  QLatin1Char(e.cursiva ? 'C' : 'c');
            auto i = fuentes.constFind(clave);
            if (i == fuentes.cend()) {
                QFont q(e.fuente);
                q.setPointSizeF(e.tamano);
                q.setBold(e.negrita);
                q.setItalic(e.cursiva);
                i = fuentes.insert(clave, int(v.fuentes.size()));
                v.fuentes.push_back(q);
            }
            v.celdas.back().fuente = *i;
            v.celdas.back().sitio = qMax(1.0, Hoja::ancho_en_puntos(h.ancho_columna(c)) - 4);
        }
    return v;
}

// The same values in the same cells of a new sheet, no style, width, span or formula. With
// `altos`, each row holding a wrapped text as high as that text laid out in its room by plain Qt
// calls (its width, and its wrapped height when it does not fit), at 72 dots per inch: every text
// measured on its own, more than a sheet needs where texts of one shape share their width.
inline void llenar_valores(const ValoresHoja& v, bool altos = false) {
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
    lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
    std::vector<QFontMetricsF> metricas;
    for (const QFont& f : v.fuentes) metricas.emplace_back(f, &lienzo);
    Hoja simple;
    int fila_alta = 0;
    double alto = 0;
    for (const ValoresHoja::Celda& c : v.celdas) {
        if (c.fila != fila_alta && alto > 0) {
            simple.set_alto_fila(fila_alta, alto);
            alto = 0;
        }
        if (!c.es_texto) {
            simple.escribir_numero(c.columna, c.fila, c.numero);
            continue;
        }
        simple.escribir_texto(c.columna, c.fila, c.texto);
        if (!altos || c.fuente < 0) continue;
        const QFontMetricsF& m = metricas[size_t(c.fuente)];
        fila_alta = c.fila;
        alto = qMax(alto, m.horizontalAdvance(c.texto) <= c.sitio
                              ? m.height()
                              : m.boundingRect(QRectF(0, 0, c.sitio, 1e6), Qt::TextWordWrap, c.texto).height());
    }
    if (alto > 0) simple.set_alto_fila(fila_alta, alto);
}

// Writes `h` to MORVEL_BENCH_VOLCADO/NAME.txt when the variable is set.
inline void volcar_hoja(const Hoja& h, const QString& nombre) {
    QFile f;
    if (!abrir_volcado(f, nombre)) return;
    QTextStream s(&f);
    // styles numbered in the order the cells first use them, so that two builds that register
    // them in another order still compare equal
    QHash<QString, int> estilos;
    std::vector<QString> tabla;
    const auto estilo = [&](const EstiloCelda& e) {
        const QString t = texto_estilo(e);
        auto it = estilos.constFind(t);
        if (it != estilos.cend()) return *it;
        const int i = int(tabla.size());
        estilos.insert(t, i);
        tabla.push_back(t);
        return i;
    };
    s << "filas " << h.filas() << " columnas " << h.columnas() << " fijas " << h.filas_fijas() << ' ' << h.columnas_fijas()
      << " protegida " << int(h.protegida()) << '\n';
    for (int c = 1; c <= h.columnas(); ++c)
        s << "columna " << c << " ancho " << QString::number(h.ancho_columna(c), 'g', 17) << " oculta " << int(h.columna_oculta(c))
          << '\n';
    for (int f = 1; f <= h.filas(); ++f) {
        s << "fila " << f << " alto " << QString::number(h.alto_fila(f), 'g', 17) << " fijado " << int(h.alto_fila_fijado(f))
          << " oculta " << int(h.fila_oculta(f)) << '\n';
        for (int c = 1; c <= h.columnas(); ++c) {
            const TipoCelda t = h.tipo(c, f);
            const int e = estilo(h.estilo(c, f));
            const QString nota = h.nota(c, f), lista = h.lista(c, f);
            if (t == TipoCelda::Vacia && e == 0 && nota.isEmpty() && lista.isEmpty() && !h.es_formula(c, f)) continue;
            s << ' ' << c << " t" << int(t) << " s" << e;
            if (h.es_formula(c, f)) s << " f " << h.formula(c, f);
            s << " = " << texto_valor(h.valor(c, f)) << " | " << h.texto(c, f);
            if (t == TipoCelda::Imagen) s << " img " << h.imagen(c, f).size();
            if (!nota.isEmpty()) s << " nota " << nota;
            if (!lista.isEmpty()) s << " lista " << lista;
            s << '\n';
        }
    }
    for (const Rango& u : h.uniones()) s << "unión " << u.columna1 << ' ' << u.fila1 << ' ' << u.columna2 << ' ' << u.fila2 << '\n';
    for (const int r : h.saltos_pagina()) s << "salto " << r << '\n';
    const ConfigImpresion& p = h.impresion();
    s << "impresión " << p.papel << ' ' << int(p.horizontal) << ' ' << p.filas_titulo << ' ' << int(p.ajustar_ancho) << ' '
      << QString::number(p.escala, 'g', 17) << ' ' << p.encabezado << " / " << p.pie << '\n';
    for (size_t i = 0; i < tabla.size(); ++i) s << "estilo " << i << ' ' << tabla[i] << '\n';
}

}  // namespace morvel::banco
