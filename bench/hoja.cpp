// Report sheet benchmark: fills a sheet of 100,000 rows the way report forms do
// (texts, numbers with formats, dates, a running-balance formula, borders), then
// evaluates it, paginates it, exports it to .xlsx and prints the first pages to PDF, at the rows
// asked and at ten times fewer. The fill (its texts made beforehand, as a report gets them from
// its query) is printed beside the same values stored bare in a sheet, the pagination beside the
// same pagination by plain code with the same fonts, the export beside the same cells written as
// plain numbers straight through the workbook library. MORVEL_BENCH_VOLCADO=FOLDER dumps the filled sheets.
// Then empties a used sheet of as many rows for the next report, beside freeing the blocks its
// storage held (MORVEL_BENCH_VOLCADO=FOLDER dumps the sheet refilled and the same rows on a new one).
// Then a printout whose texts wrap, paginated and printed, at a hundredth and a tenth of the rows.
// Then builds a per-worker report of 50,000 rows through the report helpers.
// Usage: bench_hoja [rows] [output folder] [report rows]

#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/rutinas/reportes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

using namespace morvel;

namespace {

// The print layout of a sheet (column widths, row heights and each page's rows and columns)
// written to MORVEL_BENCH_VOLCADO/NAME.txt when the variable is set.
void volcar_paginas(const Hoja& h, const ImpresionHoja& imp, const QString& nombre) {
    QFile f;
    if (!banco::abrir_volcado(f, nombre)) return;
    QTextStream s(&f);
    s << "escala " << banco::bits_doble(imp.escala()) << '\n';
    for (int c = 1; c <= h.columnas(); ++c) s << "columna " << c << ' ' << banco::bits_doble(imp.ancho_columna_impresion(c)) << '\n';
    for (int r = 1; r <= h.filas(); ++r) s << "fila " << r << ' ' << banco::bits_doble(imp.alto_fila_impresion(r)) << '\n';
    int n = 0;
    for (const ImpresionHoja::Pagina& p : imp.paginar()) {
        s << "página " << ++n << " filas";
        for (const int r : p.filas) s << ' ' << r;
        s << " columnas";
        for (const int c : p.columnas) s << ' ' << c;
        s << '\n';
    }
}

// The styles of the movement rows' amounts and texts.
EstiloCelda estilo_movimiento(bool importe) {
    EstiloCelda e;
    if (importe) e.formato = QStringLiteral("#,##0.00");
    e.tamano = 8;
    return e;
}

// The texts of `filas` rows of account movements from row `primera` on: a document, a client,
// a description and the running balance's formula. A report gets them made from its query; they
// are made here before the sheet is timed, which then measures what the sheet costs.
using TextosMovimiento = std::array<QString, 4>;
std::vector<TextosMovimiento> textos_movimientos(int filas, int primera) {
    std::vector<TextosMovimiento> textos(static_cast<size_t>(filas));
    for (int i = 0; i < filas; ++i) {
        const int f = i + primera;
        textos[size_t(i)] = {QStringLiteral("FV-%1").arg(100000 + i), QStringLiteral("Cliente número %1").arg(i % 977),
                             QStringLiteral("Factura de venta a crédito"),
                             f == primera ? QStringLiteral("=E%1-F%1").arg(f) : QStringLiteral("=G%1+E%2-F%2").arg(f - 1).arg(f)};
    }
    return textos;
}

// Those rows as a report writes them: a date, texts, numbers with a format, a running balance, a
// check box, styles. With `desnudos` the same values stored bare: the formula's text as a plain
// text, no style.
void escribir_movimientos(Hoja& h, const std::vector<TextosMovimiento>& textos, int primera, bool desnudos = false) {
    const EstiloCelda numero = estilo_movimiento(true);
    const EstiloCelda texto = estilo_movimiento(false);
    const QDate inicio(2025, 1, 1);
    for (int i = 0; i < int(textos.size()); ++i) {
        const int f = i + primera;
        const TextosMovimiento& t = textos[size_t(i)];
        h.escribir_fecha(1, f, inicio.addDays(i % 365));
        h.escribir_texto(2, f, t[0]);
        h.escribir_texto(3, f, t[1]);
        h.escribir_texto(4, f, t[2]);
        h.escribir_numero(5, f, (i % 13) * 101.25);
        h.escribir_numero(6, f, (i % 7) * 55.5);
        if (desnudos) {
            h.escribir_texto(7, f, t[3]);
            h.escribir_casilla(8, f, i % 2 == 0);
            continue;
        }
        h.escribir_formula(7, f, t[3]);
        h.escribir_casilla(8, f, i % 2 == 0);
        h.set_estilo(Rango{2, f, 4, f}, texto);
        h.set_estilo(Rango{5, f, 7, f}, numero);
    }
}

// The same rows with their texts made as they are written (the bench's former fill).
void escribir_movimientos(Hoja& h, int filas, int primera) {
    const EstiloCelda numero = estilo_movimiento(true);
    const EstiloCelda texto = estilo_movimiento(false);
    const QDate inicio(2025, 1, 1);
    for (int i = 0; i < filas; ++i) {
        const int f = i + primera;
        h.escribir_fecha(1, f, inicio.addDays(i % 365));
        h.escribir_texto(2, f, QStringLiteral("FV-%1").arg(100000 + i));
        h.escribir_texto(3, f, QStringLiteral("Cliente número %1").arg(i % 977));
        h.escribir_texto(4, f, QStringLiteral("Factura de venta a crédito"));
        h.escribir_numero(5, f, (i % 13) * 101.25);
        h.escribir_numero(6, f, (i % 7) * 55.5);
        h.escribir_formula(7, f, f == primera ? QStringLiteral("=E%1-F%1").arg(f) : QStringLiteral("=G%1+E%2-F%2").arg(f - 1).arg(f));
        h.escribir_casilla(8, f, i % 2 == 0);
        h.set_estilo(Rango{2, f, 4, f}, texto);
        h.set_estilo(Rango{5, f, 7, f}, numero);
    }
}

// A per-worker report of `filas` rows built through the report helpers as the report forms do:
// sized, headed, grown one row at a time, a total row, locked; printed beside its floor, the same
// rows' date, texts and figures stored bare (the figures as plain numbers, no style, heading or
// total), and written to MORVEL_BENCH_VOLCADO. Then the same number of rows is appended to the
// finished sheet (which holds formulas) to show that an append costs the same however long the
// sheet is.
bool informe_por_trabajador(int filas) {
    QElapsedTimer t;
    t.start();
    Hoja h;
    dimensionar_hoja_reporte(h, 5, 8);
    preparar_encabezado_reporte(h, QStringLiteral("Ingresos por Vendedor"), 8, false, 1, 1, 2, 3, false, 2);
    escribir_encabezado_reporte_trabajador(h, {QString(), QString(), QString(), QStringLiteral("Nombre"),
                                               QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                                               QStringLiteral("Subtotal"), QStringLiteral("Total")},
                                           6);
    const QDate inicio(2025, 1, 1);
    qint64 t_agregar = 0;
    QElapsedTimer a;
    for (int i = 0; i < filas; ++i) {
        a.start();
        agregar_fila_hoja(h);
        t_agregar += a.nsecsElapsed();
        escribir_fila_reporte_trabajador(h, inicio.addDays(i % 365), QStringLiteral("FV %1").arg(100000 + i),
                                         QStringLiteral("Cliente número %1").arg(i % 977), QStringLiteral("Vendedor %1").arg(i % 12),
                                         i % 9 + 1, (i % 13) * 101.25, (i % 9 + 1) * (i % 13) * 101.25,
                                         (i % 9 + 1) * (i % 13) * 101.25 * 1.16, false, -1, h.filas());
        if (i % 10 == 0) h.escribir_formula(9, h.filas(), QStringLiteral("=E%1*F%1").arg(h.filas()));
    }
    agregar_fila_hoja(h);
    escribir_fila_reporte_trabajador(h, QDate(), QString(), QString(), QString(), filas, 0, 0, 0, true, 0, h.filas());
    bloquear_hoja_reporte(h);
    const qint64 t_total = t.restart();
    banco::volcar_hoja(h, QStringLiteral("trabajador_%1").arg(filas));
    const double t_suelo = banco::medir_ms([&] {
        Hoja simple;
        for (int i = 0; i < filas; ++i) {
            const int f = 7 + 2 * i;
            simple.escribir_fecha(1, f, inicio.addDays(i % 365));
            simple.escribir_texto(2, f, QStringLiteral("FV %1").arg(100000 + i));
            simple.escribir_texto(3, f, QStringLiteral("Cliente número %1").arg(i % 977));
            simple.escribir_texto(4, f, QStringLiteral("Vendedor %1").arg(i % 12));
            const double cifras[] = {double(i % 9 + 1), (i % 13) * 101.25, (i % 9 + 1) * (i % 13) * 101.25, (i % 9 + 1) * (i % 13) * 101.25 * 1.16};
            for (int c = 0; c < 4; ++c) simple.escribir_numero(5 + c, f, cifras[c]);
            if (i % 10 == 0) simple.escribir_texto(9, f, QStringLiteral("=E%1*F%1").arg(f));
        }
    });

    QElapsedTimer b;
    b.start();
    for (int i = 0; i < filas; ++i) agregar_fila_hoja(h);
    const qint64 t_largo = b.nsecsElapsed();

    std::printf("informe por trabajador: %d filas\n", filas);
    std::printf("  armar y bloquear:   %8lld ms\n", static_cast<long long>(t_total));
    std::printf("  el suelo, las mismas filas guardadas sin más: %.1f ms\n", t_suelo);
    std::printf("  agregar_fila_hoja:  %8.3f µs por fila (hoja creciendo)\n", t_agregar / 1000.0 / filas);
    std::printf("  agregar_fila_hoja:  %8.3f µs por fila (tras %d filas con %d fórmulas)\n", t_largo / 1000.0 / filas, filas,
                (filas + 9) / 10);
    return h.filas() == 7 + 2 * filas && h.texto(2, 7) == QStringLiteral("FV 100000");
}

// The title and headings of the movements' sheet, its rows from row 3 on (`escribir` writes them)
// and the totals row.
template <class F> void llenar_movimientos(Hoja& h, int filas, F&& escribir) {
    h.escribir_texto(1, 1, QStringLiteral("Movimientos de cuentas por cobrar"));
    h.modificar_estilo(1, 1, [](EstiloCelda& e) { e.negrita = true; e.tamano = 12; e.alineacion_h = AlineacionH::Centro; });
    h.unir(1, 1, 8, 1);
    const char* titulos[] = {"Fecha", "Documento", "Cliente", "Descripción", "Debe", "Haber", "Saldo", "Pagado"};
    for (int c = 1; c <= 8; ++c) {
        h.escribir_texto(c, 2, QString::fromUtf8(titulos[c - 1]));
        h.modificar_estilo(c, 2, [](EstiloCelda& e) { e.negrita = true; e.color_fondo = QColor(159, 207, 255); });
    }
    h.set_filas_fijas(2);
    h.impresion().filas_titulo = 2;
    escribir(h);
    const int total = filas + 3;
    h.escribir_texto(4, total, QStringLiteral("Totales"));
    h.escribir_formula(5, total, QStringLiteral("=SUM(E3:E%1)").arg(total - 1));
    h.escribir_formula(6, total, QStringLiteral("=SUM(F3:F%1)").arg(total - 1));
}

// Fills a sheet of `filas` rows as a report does (its texts made beforehand, as a report gets them
// from its query), then computes, paginates, exports and prints it, each figure beside its floor.
// The fill's floor stores the same values bare: the same texts, numbers, dates and checks, each
// formula's text as a plain text, no style, span or total. Printed beside them, labelled: the
// former figure, whose timed part also made the rows' texts, and the former floor, eight plain
// numbers a row. The pagination's floor is that work done directly on the cells' texts and fonts
// gathered before it is timed (paginar_directo: the distinct texts measured once per font, the
// widths and heights found, the pages cut), beside the former floors: the same by plain code
// reading each cell through the sheet's reads (paginar_simple), and before it every cell's text
// made and measured in each pass (paginar_cada_texto).
// What paginating a sheet works on, gathered from it before the floor is timed, as plain values:
// each shown cell's text as the sheet shows it (numbers and dates formatted, formulas computed)
// with its font, whether it wraps and whether it may run over the empty cells to its right; the
// columns' widths and the rows' heights the sheet gives them.
struct CeldasPagina {
    struct Celda {
        qsizetype inicio = 0;  // its text in `letras`
        int largo = 0;
        int fuente = 0;
        bool es_texto = false, ajustar = false, izquierda = false;
    };
    // the texts one after another, each held once
    std::vector<char16_t> letras;
    QString texto(const Celda& x) const { return QString::fromRawData(reinterpret_cast<const QChar*>(letras.data() + x.inicio), x.largo); }
    int filas = 0, columnas = 0;
    std::vector<QFont> fuentes;
    std::vector<QString> claves_fuentes;  // each font's description (QFont::toString)
    std::vector<double> anchos;  // from 1, in points
    std::vector<double> altos;   // from 1
    // row by row, `columnas` a row (the cell of row f, column c at (f - 1) * columnas + c - 1);
    // an empty, image or check box cell, or one in a span, has no text and font -1
    std::vector<Celda> celdas;
    std::vector<char> vacias;  // whether a cell is empty (a text may run over it)
};

CeldasPagina reunir_celdas(const Hoja& h);
// The heights of wrapped texts known before a printout paginates, as the sheet's measures keep
// them across sheets and printouts: by font (its description), then by room and text.
using AltosConocidos = std::map<QString, QHash<QPair<double, QString>, double>>;
void altos_del_llenado(const Hoja& h, const CeldasPagina& g, AltosConocidos& conocidos);
int paginar_directo(const Hoja& h, const CeldasPagina& g, const QPageLayout& diseno, const AltosConocidos* conocidos = nullptr,
                    AltosConocidos* medidos = nullptr);
int paginar_simple(const Hoja& h, const QPageLayout& diseno);
int paginar_cada_texto(const Hoja& h, const QPageLayout& diseno);
bool medir_hoja(int filas, const QString& carpeta, bool exportar) {
    const std::vector<TextosMovimiento> textos = textos_movimientos(filas, 3);
    Hoja h;
    const double t_llenar = banco::medir_ms([&] { llenar_movimientos(h, filas, [&](Hoja& x) { escribir_movimientos(x, textos, 3); }); });
    const double t_suelo = banco::medir_ms([&] {
        Hoja simple;
        const QString titulos[] = {QStringLiteral("Movimientos de cuentas por cobrar"), QStringLiteral("Fecha"), QStringLiteral("Documento"),
                                   QStringLiteral("Cliente"), QString::fromUtf8("Descripción"), QStringLiteral("Debe"),
                                   QStringLiteral("Haber"), QStringLiteral("Saldo"), QStringLiteral("Pagado")};
        simple.escribir_texto(1, 1, titulos[0]);
        for (int c = 1; c <= 8; ++c) simple.escribir_texto(c, 2, titulos[c]);
        escribir_movimientos(simple, textos, 3, true);
    });
    const double t_simples = banco::medir_ms([&] {
        Hoja simple;
        for (int f = 3; f < filas + 3; ++f)
            for (int c = 1; c <= 8; ++c) simple.escribir_numero(c, f, f + c);
    });
    Hoja anterior;
    const double t_anterior = banco::medir_ms([&] { llenar_movimientos(anterior, filas, [&](Hoja& x) { escribir_movimientos(x, filas, 3); }); });
    const QString cuantas = QStringLiteral("%1 filas").arg(filas);
    banco::imprimir("hoja", qPrintable(QStringLiteral("llenar la hoja, ") + cuantas), t_llenar);
    banco::imprimir("hoja", "  los mismos valores guardados sin más (el suelo)", t_suelo);
    banco::imprimir("hoja", "  la cifra anterior, textos hechos al llenar (no es la cifra)", t_anterior);
    banco::imprimir("hoja", "  el suelo anterior, números sueltos (no es el suelo)", t_simples);

    double saldo = 0;
    banco::imprimir("hoja", "calcular fórmulas", banco::medir_ms([&] { saldo = h.numero(7, filas + 2); }));
    std::printf("%-8s   saldo final %.2f\n", "hoja", saldo);

    ImpresionHoja imp(h);
    int paginas = 0;
    banco::imprimir("hoja", "paginar", banco::medir_ms([&] { paginas = imp.paginas(); }));
    std::printf("%-8s   %d páginas\n", "hoja", paginas);
    volcar_paginas(h, imp, QStringLiteral("hoja_%1_paginas").arg(filas));
    const CeldasPagina celdas = reunir_celdas(h);
    int paginas_directas = 0, paginas_simples = 0;
    banco::imprimir("hoja", "  textos distintos medidos, anchos, altos y cortes (el suelo)",
                    banco::medir_mediana_ms([&] { paginas_directas = paginar_directo(h, celdas, imp.diseno()); }));
    banco::imprimir("hoja", "  las celdas leídas por la hoja, por código simple (suelo anterior, no es el suelo)",
                    banco::medir_mediana_ms([&] { paginas_simples = paginar_simple(h, imp.diseno()); }));
    banco::imprimir("hoja", "  cada texto hecho y medido (el suelo anterior, no es el suelo)",
                    banco::medir_mediana_ms([&] { (void)paginar_cada_texto(h, imp.diseno()); }));
    if (paginas_directas != paginas) std::printf("%-8s   el suelo: %d páginas\n", "hoja", paginas_directas);
    if (paginas_simples != paginas) std::printf("%-8s   el suelo anterior: %d páginas\n", "hoja", paginas_simples);
    // the same sheet paginated again by a new printout, as the preview and then the printer do
    // (the widths of the texts already met are kept by font across printouts)
    int otra_vez = 0;
    banco::imprimir("hoja", "paginar otra vez (otra impresión de la misma hoja)", banco::medir_mediana_ms([&] {
                        otra_vez = ImpresionHoja(h).paginas();
                    }));
    if (otra_vez != paginas) std::printf("%-8s   FALLÓ: %d páginas la segunda vez\n", "hoja", otra_vez);
    // the sheet filled and the one filled as before, cell by cell (after their figures: the dump
    // computes every formula)
    banco::volcar_hoja(h, QStringLiteral("hoja_%1").arg(filas));
    banco::volcar_hoja(anterior, QStringLiteral("hoja_%1_anterior").arg(filas));
    if (!exportar) return paginas > 0;

    const QString xlsx = QDir(carpeta).filePath(QStringLiteral("bench_hoja.xlsx"));
    QString error;
    bool ok = false;
    banco::imprimir("hoja", "exportar .xlsx", banco::medir_ms([&] {
                        ok = exportar_hoja_xlsx(h, xlsx, OpcionesXlsx{QStringLiteral("Bench"), false}, &error);
                    }));
    std::printf("%-8s   %s, %lld bytes%s\n", "hoja", ok ? "ok" : "FALLÓ", static_cast<long long>(QFileInfo(xlsx).size()),
                ok ? "" : qPrintable(QStringLiteral(": ") + error));
    // the floor: as many cells, plain numbers, written row by row in constant memory as the
    // export writes a sheet this long
    const QByteArray simple = QFile::encodeName(QDir(carpeta).filePath(QStringLiteral("bench_hoja_simple.xlsx")));
    banco::imprimir("hoja", "  valores simples en el libro (el suelo)", banco::medir_ms([&] {
                        lxw_workbook_options o{};
                        o.constant_memory = LXW_TRUE;
                        lxw_workbook* wb = workbook_new_opt(simple.constData(), &o);
                        lxw_worksheet* ws = workbook_add_worksheet(wb, "Bench");
                        for (int f = 0; f < filas + 3; ++f)
                            for (int c = 0; c < 8; ++c) worksheet_write_number(ws, lxw_row_t(f), lxw_col_t(c), f + c, nullptr);
                        workbook_close(wb);
                    }));

    const QString pdf = QDir(carpeta).filePath(QStringLiteral("bench_hoja.pdf"));
    RangoImpresion r;
    r.tipo = RangoImpresion::Tipo::Paginas;
    r.desde = 1;
    r.hasta = 20;
    bool ok_pdf = false;
    banco::imprimir("hoja", "PDF de 20 páginas", banco::medir_ms([&] { ok_pdf = imp.exportar_pdf(pdf, r); }));
    std::printf("%-8s   %s\n", "hoja", ok_pdf ? "ok" : "FALLÓ");
    return ok && ok_pdf;
}

// The fonts of a sheet's styles as plain code measures texts with them: a font's metrics at 72
// dots per inch, made once, and each distinct text's width, and height in each room, measured
// once.
class MedidasSimples {
public:
    struct Fuente {
        QFontMetricsF metricas;
        QHash<QString, double> anchos;
        QHash<QPair<double, QString>, double> altos;
        int digitos = -1;  // digitos_iguales: -1 not worked out yet
    };
    Fuente& fuente(const EstiloCelda& e) {
        if (&e == ultimo_estilo_) return *ultima_;
        // a sheet's styles stay where they are while it is measured: each one's font found once
        if (const auto i = por_estilo_.find(&e); i != por_estilo_.end()) {
            ultimo_estilo_ = &e;
            ultima_ = i->second;
            return *ultima_;
        }
        const QString clave = e.fuente + QLatin1Char('|') + QString::number(e.tamano, 'g', 17) + QLatin1Char(e.negrita ? 'N' : 'n') +
                              QLatin1Char(e.cursiva ? 'C' : 'c');
        std::unique_ptr<Fuente>& f = fuentes_[clave];
        if (!f) {
            static QImage lienzo = [] {
                QImage i(1, 1, QImage::Format_ARGB32);
                i.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
                i.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
                return i;
            }();
            QFont q(e.fuente);
            q.setPointSizeF(e.tamano);
            q.setBold(e.negrita);
            q.setItalic(e.cursiva);
            f = std::make_unique<Fuente>(Fuente{QFontMetricsF(q, &lienzo), {}, {}, -1});
        }
        ultimo_estilo_ = &e;
        ultima_ = f.get();
        por_estilo_.emplace(&e, f.get());
        return *f;
    }
    double ancho(const EstiloCelda& e, const QString& t) {
        Fuente& f = fuente(e);
        const auto i = f.anchos.constFind(t);
        if (i != f.anchos.cend()) return *i;
        return *f.anchos.insert(t, f.metricas.horizontalAdvance(t));
    }
    // Whether the style's font draws every digit as wide as the others (then a text's or a
    // number's digits can be any others of theirs without changing its width).
    bool digitos_iguales(const EstiloCelda& e) {
        Fuente& f = fuente(e);
        if (f.digitos < 0) {
            f.digitos = 1;
            for (char d = '1'; d <= '9'; ++d)
                if (f.metricas.horizontalAdvance(QLatin1Char(d)) != f.metricas.horizontalAdvance(QLatin1Char('0'))) f.digitos = 0;
        }
        return f.digitos == 1;
    }
    double alto(const EstiloCelda& e, const QString& t, double espacio) {
        Fuente& f = fuente(e);
        const QPair<double, QString> k(espacio, t);
        const auto i = f.altos.constFind(k);
        if (i != f.altos.cend()) return *i;
        return *f.altos.insert(k, f.metricas.boundingRect(QRectF(0, 0, espacio, 1e6), Qt::TextWordWrap, t).height());
    }

private:
    std::map<QString, std::unique_ptr<Fuente>> fuentes_;
    std::unordered_map<const EstiloCelda*, Fuente*> por_estilo_;
    const EstiloCelda* ultimo_estilo_ = nullptr;
    Fuente* ultima_ = nullptr;
};

// The fill's rows' heights as plain code measures them: each row as high as its wrapped texts
// laid out in their columns' room need, and a point (`extra`). With the values stored bare, what
// the fill's result needs besides them.
void altos_simples(Hoja& h, int desde, int hasta, const std::vector<int>& columnas, const EstiloCelda& estilo, double extra) {
    MedidasSimples m;
    for (int f = desde; f <= hasta; ++f) {
        double alto = 0;
        for (const int c : columnas) {
            if (h.tipo(c, f) != TipoCelda::Texto) continue;
            const QString t = h.texto(c, f);
            alto = qMax(alto, m.alto(estilo, t, qMax(1.0, Hoja::ancho_en_puntos(h.ancho_columna(c)) - 4)));
        }
        if (alto > 0) h.set_alto_fila(f, alto + extra);
    }
}

// The height in points the text of a cell needs in a row, wrapped in its column's room (`anchos`):
// 0 for a text that does not wrap and fits its column or the empty cells beside it (`vacia`), which
// takes one line.
double alto_texto(const Hoja& h, MedidasSimples& m, const std::vector<double>& anchos, int c, int f,
                  const std::function<bool(int, int)>& vacia) {
    const EstiloCelda& e = h.estilo(c, f);
    const QString s = h.texto(c, f);
    const double espacio = anchos[size_t(c)] - 4;
    if (!e.ajustar) {
        const double ancho = m.ancho(e, s);
        double sitio = espacio;
        if (e.alineacion_h == AlineacionH::General || e.alineacion_h == AlineacionH::Izquierda)
            for (int k = c + 1; ancho > sitio + 0.5 && vacia(k, f); ++k) sitio += anchos[size_t(k)];
        if (ancho <= sitio + 0.5) return 0;
    }
    return m.alto(e, s, qMax(1.0, espacio)) + 2;
}

// The pages of a sheet whose columns are `anchos` and rows `altos` points: the heights summed and
// cut at the page's height under the repeated title rows, the widths at the page's width.
int cortar_paginas(const Hoja& h, const QPageLayout& diseno, const std::vector<double>& anchos, const std::vector<double>& altos) {
    const int filas = int(altos.size()) - 1, columnas = int(anchos.size()) - 1;
    const QRectF area = diseno.paintRect(QPageLayout::Point);
    double cuerpo = area.height() - (h.impresion().encabezado.isEmpty() ? 0 : 14) - (h.impresion().pie.isEmpty() ? 0 : 14);
    const int titulo = qMin(h.impresion().filas_titulo, filas);
    for (int f = 1; f <= titulo; ++f) cuerpo -= altos[size_t(f)];
    int bloques_filas = 1, bloques_columnas = 1;
    double usado = 0;
    for (int f = titulo + 1; f <= filas; ++f) {
        if (usado > 0 && usado + altos[size_t(f)] > cuerpo + 1e-6) {
            ++bloques_filas;
            usado = 0;
        }
        usado += altos[size_t(f)];
    }
    usado = 0;
    for (int c = 1; c <= columnas; ++c) {
        if (usado > 0 && usado + anchos[size_t(c)] > area.width() + 1e-6) {
            ++bloques_columnas;
            usado = 0;
        }
        usado += anchos[size_t(c)];
    }
    return bloques_filas * bloques_columnas;
}

// The pagination's floor: what paginating a sheet needs, by plain code with the same fonts
// (MedidasSimples), each cell of the sheet looked at once: each column as wide as its widest text
// that does not wrap and does not run over the empty cells to its right, and never narrower than
// the sheet has it, a text measured once for each font and shape (its digits as zeros when the
// font draws every digit alike: a document number), a number or a date once for each style and
// shape (the sign and the digits before the point; a date's format writes its digits at fixed
// places) or else for each value; each row as high as the sheet has it or as the texts that can
// grow it need laid out, wrapped, in their columns' room (the texts of a wrapping style, and
// those of a column whose widest text is wider than it); the heights summed and cut at the page's
// height under the repeated title rows, the widths at the page's width. Returns the pages.
int paginar_simple(const Hoja& h, const QPageLayout& diseno) {
    MedidasSimples m;
    const int filas = h.ultima_fila_usada(), columnas = h.ultima_columna_usada();
    std::vector<double> anchos(size_t(columnas) + 1, 0.0);
    for (int c = 1; c <= columnas; ++c) anchos[size_t(c)] = Hoja::ancho_en_puntos(h.ancho_columna(c));
    const std::vector<double> propios = anchos;
    std::vector<double> mayor_texto(size_t(columnas) + 1, 0.0);
    std::vector<char> ajustadas(size_t(columnas) + 1, 0);
    const bool con_uniones = !h.uniones().empty();
    const auto unida = [&](int c, int f) { return con_uniones && h.union_en(c, f); };
    const auto vacia = [&](int c, int f) { return c <= columnas && h.tipo(c, f) == TipoCelda::Vacia && !unida(c, f); };
    // the measured widths of numbers and dates: by style, kind and shape (or value)
    struct Clave {
        int estilo;
        int clase;
        quint64 forma;
        bool operator==(const Clave& o) const { return estilo == o.estilo && clase == o.clase && forma == o.forma; }
    };
    struct HashClave {
        size_t operator()(const Clave& k) const { return size_t(qHashMulti(0, k.estilo, k.clase, k.forma)); }
    };
    std::unordered_map<Clave, double, HashClave> cifras;
    struct Ultimo {
        QString texto;
        int estilo = -1;
        double ancho = 0;
    };
    std::vector<Ultimo> ultimos(size_t(columnas) + 1);
    QString ceros;
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= columnas; ++c) {
            const TipoCelda t = h.tipo(c, f);
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla || unida(c, f)) continue;
            const int estilo = h.indice_estilo(c, f);
            const EstiloCelda& e = h.estilo_por_indice(estilo);
            if (e.ajustar) {
                ajustadas[size_t(c)] = 1;
                continue;
            }
            double ancho = 0;
            if (t == TipoCelda::Texto) {
                const QString s = h.texto(c, f);
                if (s.isEmpty()) continue;
                // the text the column met last (a text the sheet holds once, or the same text again)
                Ultimo& u = ultimos[size_t(c)];
                if (u.estilo == estilo && (s.constData() == u.texto.constData() || s == u.texto)) {
                    ancho = u.ancho;
                } else if (m.digitos_iguales(e)) {
                    ceros.resize(s.size());
                    QChar* z = ceros.data();
                    for (const QChar q : s) *z++ = q >= QLatin1Char('1') && q <= QLatin1Char('9') ? QLatin1Char('0') : q;
                    ancho = m.ancho(e, ceros);
                } else {
                    ancho = m.ancho(e, s);
                }
                u = {s, estilo, ancho};
                mayor_texto[size_t(c)] = qMax(mayor_texto[size_t(c)], ancho);
                ancho += 4;
                if (e.alineacion_h == AlineacionH::General || e.alineacion_h == AlineacionH::Izquierda)
                    for (int k = c + 1; ancho > propios[size_t(c)] && vacia(k, f); ++k) ancho -= propios[size_t(k)];
            } else {
                Clave k{estilo, int(t), 0};
                const bool forma = m.digitos_iguales(e);
                if (t == TipoCelda::Fecha) {
                    const bool fija = forma && !e.formato.contains(QLatin1String("MMM")) && !e.formato.contains(QLatin1String("ddd"));
                    k.forma = fija ? 0 : quint64(h.dato(c, f).toDate().toJulianDay());
                } else {
                    const double v = h.numero(c, f);
                    if (forma && std::isfinite(v) && std::abs(v) < 1e15) {
                        int digitos = 1;
                        for (double x = std::abs(v); x >= 10; x /= 10) ++digitos;
                        k.forma = quint64(digitos) * 2 + (v < 0 ? 1 : 0);
                        k.clase += 16;
                    } else {
                        std::memcpy(&k.forma, &v, sizeof v);
                    }
                }
                const auto i = cifras.find(k);
                ancho = i != cifras.end() ? i->second : cifras.emplace(k, m.ancho(e, h.texto(c, f)) + 4).first->second;
            }
            anchos[size_t(c)] = qMax(anchos[size_t(c)], ancho);
        }
    std::vector<int> revisar;  // the columns whose texts may grow a row
    for (int c = 1; c <= columnas; ++c)
        if (ajustadas[size_t(c)] || mayor_texto[size_t(c)] > anchos[size_t(c)] - 4 + 0.5) revisar.push_back(c);
    std::vector<double> altos(size_t(filas) + 1, 0.0);
    for (int f = 1; f <= filas; ++f) {
        double alto = h.alto_fila(f);
        for (const int c : revisar) {
            if (h.tipo(c, f) != TipoCelda::Texto || unida(c, f)) continue;
            const EstiloCelda& e = h.estilo(c, f);
            if (!e.ajustar && mayor_texto[size_t(c)] <= anchos[size_t(c)] - 4 + 0.5) continue;
            alto = qMax(alto, alto_texto(h, m, anchos, c, f, vacia));
        }
        altos[size_t(f)] = alto;
    }
    return cortar_paginas(h, diseno, anchos, altos);
}

// The pagination's former floor: what paginating a sheet needs, by plain code with the same fonts
// (MedidasSimples): each column as wide as its widest text that does not wrap and does not run
// over the empty cells to its right, and never narrower than the sheet has it; each row as high
// as the sheet has it or as its texts need laid out, wrapped, in their columns' room (those that
// wrap, and the texts wider than their column); the heights summed and cut at the page's height
// under the repeated title rows, the widths at the page's width, every text made and measured
// again in each pass (every number formatted). Returns the pages.
int paginar_cada_texto(const Hoja& h, const QPageLayout& diseno) {
    MedidasSimples m;
    const int filas = h.ultima_fila_usada(), columnas = h.ultima_columna_usada();
    std::vector<double> anchos(size_t(columnas) + 1, 0.0);
    for (int c = 1; c <= columnas; ++c) anchos[size_t(c)] = Hoja::ancho_en_puntos(h.ancho_columna(c));
    const std::vector<double> propios = anchos;
    const auto vacia = [&](int c, int f) { return c <= columnas && h.tipo(c, f) == TipoCelda::Vacia && !h.union_en(c, f); };
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= columnas; ++c) {
            const TipoCelda t = h.tipo(c, f);
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla || h.union_en(c, f)) continue;
            const EstiloCelda& e = h.estilo(c, f);
            if (e.ajustar) continue;
            const QString s = h.texto(c, f);
            if (s.isEmpty()) continue;
            double ancho = m.ancho(e, s) + 4;
            if (t == TipoCelda::Texto && (e.alineacion_h == AlineacionH::General || e.alineacion_h == AlineacionH::Izquierda))
                for (int k = c + 1; ancho > propios[size_t(c)] && vacia(k, f); ++k) ancho -= propios[size_t(k)];
            anchos[size_t(c)] = qMax(anchos[size_t(c)], ancho);
        }
    std::vector<double> altos(size_t(filas) + 1, 0.0);
    for (int f = 1; f <= filas; ++f) {
        double alto = h.alto_fila(f);
        for (int c = 1; c <= columnas; ++c) {
            if (h.tipo(c, f) != TipoCelda::Texto || h.union_en(c, f)) continue;
            alto = qMax(alto, alto_texto(h, m, anchos, c, f, vacia));
        }
        altos[size_t(f)] = alto;
    }
    return cortar_paginas(h, diseno, anchos, altos);
}

CeldasPagina reunir_celdas(const Hoja& h) {
    CeldasPagina g;
    g.filas = h.ultima_fila_usada();
    g.columnas = h.ultima_columna_usada();
    g.anchos.assign(size_t(g.columnas) + 1, 0.0);
    for (int c = 1; c <= g.columnas; ++c) g.anchos[size_t(c)] = Hoja::ancho_en_puntos(h.ancho_columna(c));
    g.altos.assign(size_t(g.filas) + 1, 0.0);
    for (int f = 1; f <= g.filas; ++f) g.altos[size_t(f)] = h.alto_fila(f);
    g.celdas.resize(size_t(g.filas) * size_t(g.columnas));
    g.vacias.assign(g.celdas.size(), 0);
    std::map<QString, int> fuentes;
    QHash<QString, qsizetype> textos;
    for (int f = 1; f <= g.filas; ++f)
        for (int c = 1; c <= g.columnas; ++c) {
            const size_t i = size_t(f - 1) * size_t(g.columnas) + size_t(c - 1);
            CeldasPagina::Celda& x = g.celdas[i];
            x.fuente = -1;
            const TipoCelda t = h.tipo(c, f);
            const bool unida = h.union_en(c, f) != nullptr;
            g.vacias[i] = t == TipoCelda::Vacia && !unida;
            if (t == TipoCelda::Vacia || t == TipoCelda::Imagen || t == TipoCelda::Casilla || unida) continue;
            const EstiloCelda& e = h.estilo(c, f);
            // a text met before is held once, as the sheet holds it
            const QString texto = h.texto(c, f);
            if (texto.isEmpty()) continue;
            auto visto = textos.constFind(texto);
            if (visto == textos.cend()) {
                visto = textos.insert(texto, qsizetype(g.letras.size()));
                g.letras.insert(g.letras.end(), reinterpret_cast<const char16_t*>(texto.constData()),
                                reinterpret_cast<const char16_t*>(texto.constData()) + texto.size());
            }
            x.inicio = *visto;
            x.largo = int(texto.size());
            QFont q(e.fuente);
            q.setPointSizeF(e.tamano);
            q.setBold(e.negrita);
            q.setItalic(e.cursiva);
            fuente_fuera_de_pantalla(q);
            const auto [k, nueva] = fuentes.emplace(q.toString(), int(g.fuentes.size()));
            if (nueva) {
                g.fuentes.push_back(q);
                g.claves_fuentes.push_back(k->first);
            }
            x.fuente = k->second;
            x.es_texto = t == TipoCelda::Texto;
            x.ajustar = e.ajustar;
            x.izquierda = e.alineacion_h == AlineacionH::Izquierda || (e.alineacion_h == AlineacionH::General && x.es_texto);
        }
    return g;
}

// The pagination's floor: what paginating the gathered cells needs, in the most direct form. Each
// font's metrics at 72 dots per inch; each cell's text (with its digits as zeros when the font
// draws every digit alike, so that numbers, dates and document numbers of one shape share their
// width) compared with the one its column met last, else looked up among its font's texts, a
// text first met measured once; each column as wide as its widest text that does not wrap and
// does not run over the empty cells to its right, never narrower than the sheet has it; each row
// as high as the sheet has it or as its texts that do not fit need wrapped in their column's room
// (a text of a wrapping style always); the heights summed and cut at the page's height under the
// repeated title rows, the widths at the page's width. Returns the pages.
int paginar_directo(const Hoja& h, const CeldasPagina& g, const QPageLayout& diseno, const AltosConocidos* conocidos, AltosConocidos* medidos) {
    static QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        return i;
    }();
    struct Fuente {
        QFontMetricsF metricas;
        bool digitos_iguales;
        QHash<QString, double> anchos;
        QHash<QPair<double, QString>, double> altos;
        const QHash<QPair<double, QString>, double>* conocidos;  // measured before the printout
    };
    std::vector<Fuente> fuentes;
    for (size_t i = 0; i < g.fuentes.size(); ++i) {
        QFontMetricsF m(g.fuentes[i], &lienzo);
        bool iguales = true;
        for (char d = '1'; d <= '9' && iguales; ++d) iguales = m.horizontalAdvance(QLatin1Char(d)) == m.horizontalAdvance(QLatin1Char('0'));
        const auto k = conocidos ? conocidos->find(g.claves_fuentes[i]) : AltosConocidos::const_iterator{};
        fuentes.push_back({m, iguales, {}, {}, conocidos && k != conocidos->end() ? &k->second : nullptr});
    }
    const int columnas = g.columnas;
    QString ceros;
    struct Ultimo {
        QString texto;
        int fuente = -1;
        double ancho = 0;
    };
    std::vector<Ultimo> ultimos(size_t(columnas) + 1);
    // the width of a cell's text: the text its column met last, else found among its font's
    // texts, a text first met measured
    const auto medir = [&](const CeldasPagina::Celda& x, int c) {
        Fuente& m = fuentes[size_t(x.fuente)];
        const char16_t* t = g.letras.data() + x.inicio;
        if (m.digitos_iguales) {
            ceros.resize(x.largo);
            char16_t* z = reinterpret_cast<char16_t*>(ceros.data());
            for (int i = 0; i < x.largo; ++i) z[i] = t[i] >= u'1' && t[i] <= u'9' ? u'0' : t[i];
            t = z;
        }
        Ultimo& u = ultimos[size_t(c)];
        if (u.fuente != x.fuente || u.texto.size() != x.largo || std::memcmp(u.texto.constData(), t, size_t(x.largo) * sizeof(char16_t)) != 0) {
            const QString clave = QString::fromRawData(reinterpret_cast<const QChar*>(t), x.largo);
            auto k = m.anchos.constFind(clave);
            if (k == m.anchos.cend()) {
                const QString copia(clave.constData(), clave.size());
                k = m.anchos.insert(copia, m.metricas.horizontalAdvance(copia));
            }
            u = {k.key(), x.fuente, *k};
        }
        return u.ancho;
    };
    std::vector<double> anchos = g.anchos, mayor_texto(size_t(columnas) + 1, 0.0);
    std::vector<char> ajustadas(size_t(columnas) + 1, 0);
    const CeldasPagina::Celda* x = g.celdas.data();
    for (int f = 1; f <= g.filas; ++f)
        for (int c = 1; c <= columnas; ++c, ++x) {
            if (x->fuente < 0) continue;
            if (x->ajustar) {
                ajustadas[size_t(c)] = 1;
                continue;
            }
            const double medido = medir(*x, c);
            double a = medido + 4;
            if (x->es_texto) mayor_texto[size_t(c)] = qMax(mayor_texto[size_t(c)], medido);
            if (x->izquierda)
                for (int d = c + 1; a > g.anchos[size_t(c)] && d <= columnas && g.vacias[size_t(x - g.celdas.data()) + size_t(d - c)]; ++d)
                    a -= g.anchos[size_t(d)];
            anchos[size_t(c)] = qMax(anchos[size_t(c)], a);
        }
    // the rows: their texts that do not fit (in the columns that hold one, or wrap) laid out
    std::vector<int> revisar;
    for (int c = 1; c <= columnas; ++c)
        if (ajustadas[size_t(c)] || mayor_texto[size_t(c)] > anchos[size_t(c)] - 4 + 0.5) revisar.push_back(c);
    std::vector<double> altos = g.altos;
    for (int f = 1; f <= g.filas && !revisar.empty(); ++f)
        for (const int c : revisar) {
            const size_t i = size_t(f - 1) * size_t(columnas) + size_t(c - 1);
            const CeldasPagina::Celda& y = g.celdas[i];
            if (y.fuente < 0 || !y.es_texto) continue;
            const double espacio = anchos[size_t(c)] - 4;
            if (espacio <= 0) continue;
            if (!y.ajustar) {
                const double medido = medir(y, c);
                if (medido <= espacio + 0.5) continue;
                double sitio = anchos[size_t(c)];
                if (y.izquierda)
                    for (int d = c + 1; sitio < medido + 4 - 0.5 && d <= columnas && g.vacias[i + size_t(d - c)]; ++d) sitio += anchos[size_t(d)];
                if (sitio >= medido + 4 - 0.5) continue;
            }
            Fuente& m = fuentes[size_t(y.fuente)];
            const QPair<double, QString> k(espacio, g.texto(y));
            if (m.conocidos)
                if (const auto c = m.conocidos->constFind(k); c != m.conocidos->cend()) {
                    altos[size_t(f)] = qMax(altos[size_t(f)], *c + 2);
                    continue;
                }
            auto a = m.altos.constFind(k);
            if (a == m.altos.cend()) {
                const QString copia(k.second.constData(), k.second.size());
                a = m.altos.insert({espacio, copia}, m.metricas.boundingRect(QRectF(0, 0, qMax(1.0, espacio), 1e6), Qt::TextWordWrap, copia).height());
            }
            altos[size_t(f)] = qMax(altos[size_t(f)], *a + 2);
        }
    if (medidos)
        for (size_t i = 0; i < fuentes.size(); ++i) {
            auto& destino = (*medidos)[g.claves_fuentes[i]];
            for (auto a = fuentes[i].altos.cbegin(); a != fuentes[i].altos.cend(); ++a) destino.insert(a.key(), *a);
        }
    return cortar_paginas(h, diseno, anchos, altos);
}

// The heights of the wrapped texts that filling the sheet measured, by font, room and text (as
// the fill keeps them for the printouts after it): each text of a wrapping style laid out in its
// column's room as the sheet has it, except a one-line text (its characters all drawn in the
// font itself, narrower than its room by more than the font's line height and a point), whose
// row takes the font's line without a layout, and except the row's last cell of a wrapping
// style: a report measures the row after each wrapped cell it writes, before it gives that cell
// its font, so the last one was laid out in the font it had before. The last row so measured is
// measured when its height is first read (by the printout): none of its heights is known before.
void altos_del_llenado(const Hoja& h, const CeldasPagina& g, AltosConocidos& conocidos) {
    static QImage lienzo = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        return i;
    }();
    std::vector<QFontMetricsF> metricas;
    for (const QFont& q : g.fuentes) metricas.emplace_back(q, &lienzo);
    std::vector<int> ultimas(size_t(g.filas) + 1, 0);  // each row's last column of a wrapping style
    int ultima_fila = 0;
    for (int f = 1; f <= g.filas; ++f)
        for (int c = 1; c <= g.columnas; ++c)
            if (h.estilo(c, f).ajustar) {
                ultimas[size_t(f)] = c;
                ultima_fila = f;
            }
    const CeldasPagina::Celda* x = g.celdas.data();
    for (int f = 1; f <= g.filas; ++f) {
        for (int c = 1; c <= g.columnas; ++c, ++x) {
            if (x->fuente < 0 || !x->es_texto || !x->ajustar || c == ultimas[size_t(f)] || f == ultima_fila) continue;
            const QFontMetricsF& m = metricas[size_t(x->fuente)];
            const double espacio = qMax(1.0, g.anchos[size_t(c)] - 4);
            const QString t = g.texto(*x);
            const bool propia = std::all_of(t.cbegin(), t.cend(), [&](QChar k) {
                const char16_t u = k.unicode();
                return (u >= 0x20 && u < 0x7f) || (u >= 0xa1 && u <= 0xff && u != 0xad && m.inFont(k));
            });
            if (propia && m.horizontalAdvance(t) + m.height() + 1 <= espacio) continue;
            auto& altos = conocidos[g.claves_fuentes[size_t(x->fuente)]];
            const QPair<double, QString> k(espacio, t);
            if (!altos.contains(k)) altos.insert({espacio, QString(t.constData(), t.size())}, m.boundingRect(QRectF(0, 0, espacio, 1e6), Qt::TextWordWrap, t).height());
        }
    }
}

// A printout whose texts wrap, as the production and order printouts write them: a worker, a
// description and an observation in cells that wrap at words (many of them repeated, some
// unique, long, accented, empty or none), and a plain text too wide for its column with a
// number beside it, which wraps on paper only. The fill beside the same values stored bare with
// the rows' heights measured by plain code (altos_simples); paginated (every row's height
// measured) beside the same pagination by plain code (paginar_simple) and beside the cutting
// alone; printed to PDF. MORVEL_BENCH_VOLCADO dumps the sheet and the print layout (widths,
// heights, pages); the PDF is kept in `carpeta` to compare its pages' images between two builds.
bool medir_hoja_ajustada(int filas, const QString& carpeta) {
    static const char* const trabajadores[] = {"Pérez Rodríguez, José Gregorio", "Ana", "MARÍA DE LOS ÁNGELES GONZÁLEZ",
                                               "", "Juan Carlos Hernández (turno de la noche)"};
    static const char* const observaciones[] = {"Revisar la mezcla antes de envasar; la viscosidad quedó por encima de lo previsto",
                                                "", "OK", "Pendiente por aprobación del supervisor de planta y de calidad",
                                                "Lote devuelto—ver la nota de crédito NC-000123 y el acta del día"};
    const char* titulos[] = {"Movimiento", "Trabajador", "Descripción", "Cantidad", "Observación", "Referencia"};
    auto descripcion = [](int i) {
        return i % 7 == 3 ? QStringLiteral("ART%1 Producto terminado número %1 de la familia %2, presentación de %3 kg")
                                .arg(i).arg(i % 31).arg(i % 9 + 1)
                          : QStringLiteral("ART%1 Mezcla base %2").arg(i % 40).arg(i % 40 == 7 ? QStringLiteral("sin color") : QString());
    };
    const double anchos[] = {8.58, 14, 23, 9, 18, 6};
    Hoja h;
    const double t_llenar = banco::medir_ms([&] {
        dimensionar_hoja_reporte(h, 6, 6);
        preparar_encabezado_reporte(h, QStringLiteral("Reporte de Producción con observaciones"), 1, false, 0, 0, 0, 0, false, 2);
        for (int c = 1; c <= 6; ++c) {
            h.escribir_texto(c, 6, QString::fromUtf8(titulos[c - 1]));
            h.set_ancho_columna(c, anchos[c - 1]);
        }
        for (int i = 0; i < filas; ++i) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(1, r, QString::number(100000 + i));
            escribir_celda_texto(h, 2, r, QString::fromUtf8(trabajadores[i % 5]), false, 8, true, true, false, false);
            escribir_celda_texto(h, 3, r, descripcion(i), false, 8, true, true, false, false);
            h.escribir_numero(4, r, (i % 13) * 101.25 - 300);
            if (i % 11 != 5) escribir_celda_texto(h, 5, r, QString::fromUtf8(observaciones[i % 5]), i % 3 == 0, 8, true, true, false, false);
            // a plain text wider than its column, with a number beside it: it wraps on paper
            if (i % 4 == 0) h.escribir_texto(6, r, QStringLiteral("Referencia externa %1 del pedido").arg(i % 97));
            else h.escribir_numero(6, r, i);
        }
        h.impresion().filas_titulo = 6;
    });
    // the fill's floor: the same values (the headings, texts made as the fill makes them, numbers)
    // in the same cells of a sheet, bare: no style, width, title or wrap
    const auto valores_simples = [&](Hoja& simple) {
        simple.escribir_texto(1, 1, QStringLiteral("Reporte de Producción con observaciones"));
        for (int c = 1; c <= 6; ++c) simple.escribir_texto(c, 6, QString::fromUtf8(titulos[c - 1]));
        for (int i = 0; i < filas; ++i) {
            const int r = i + 7;
            simple.escribir_texto(1, r, QString::number(100000 + i));
            simple.escribir_texto(2, r, QString::fromUtf8(trabajadores[i % 5]));
            simple.escribir_texto(3, r, descripcion(i));
            simple.escribir_numero(4, r, (i % 13) * 101.25 - 300);
            if (i % 11 != 5) simple.escribir_texto(5, r, QString::fromUtf8(observaciones[i % 5]));
            if (i % 4 == 0) simple.escribir_texto(6, r, QStringLiteral("Referencia externa %1 del pedido").arg(i % 97));
            else simple.escribir_numero(6, r, i);
        }
    };
    const double t_suelo = banco::medir_ms([&] {
        Hoja simple;
        valores_simples(simple);
    });
    // the same with the columns' widths and the rows' heights the fill sets: the wrapped texts laid
    // out in their columns at the size the fill gives them
    const double t_suelo_altos = banco::medir_ms([&] {
        Hoja simple;
        for (int c = 1; c <= 6; ++c) simple.set_ancho_columna(c, anchos[c - 1]);
        valores_simples(simple);
        EstiloCelda e;
        e.tamano = 8;
        altos_simples(simple, 7, filas + 6, {2, 3, 5}, e, 0.5);
    });
    const double t_simples = banco::medir_ms([&] {
        Hoja simple;
        for (int f = 7; f < filas + 7; ++f)
            for (int c = 1; c <= 6; ++c) simple.escribir_numero(c, f, f + c);
    });
    const QString cuantas = QStringLiteral("%1 filas").arg(filas);
    banco::imprimir("hoja", qPrintable(QStringLiteral("textos ajustados: llenar la hoja, ") + cuantas), t_llenar);
    banco::imprimir("hoja", "  los mismos valores y los altos de sus filas (el suelo)", t_suelo_altos);
    banco::imprimir("hoja", "  los mismos valores sin los altos (el suelo anterior)", t_suelo);
    banco::imprimir("hoja", "  números sueltos (el suelo de antes, no es el suelo)", t_simples);
    banco::volcar_hoja(h, QStringLiteral("ajustada_%1").arg(filas));
    ImpresionHoja imp(h);
    int paginas = 0;
    banco::imprimir("hoja", "textos ajustados: paginar", banco::medir_ms([&] { paginas = imp.paginas(); }));
    const CeldasPagina celdas = reunir_celdas(h);
    // The printout lays out only the wrapped texts whose heights are not known yet: those the fill
    // measured, and those earlier printouts of this process measured, it finds again. So does the
    // floor, given the same heights gathered before it is timed.
    static AltosConocidos conocidos;
    altos_del_llenado(h, celdas, conocidos);
    int paginas_directas = 0, paginas_simples = 0, paginas_todos = 0;
    banco::imprimir("hoja", "  textos distintos medidos, anchos, altos no sabidos y cortes (el suelo)",
                    banco::medir_mediana_ms([&] { paginas_directas = paginar_directo(h, celdas, imp.diseno(), &conocidos); }));
    banco::imprimir("hoja", "  todos los altos medidos de nuevo (suelo anterior, no es el suelo)",
                    banco::medir_ms([&] { paginas_todos = paginar_directo(h, celdas, imp.diseno()); }));
    (void)paginar_directo(h, celdas, imp.diseno(), &conocidos, &conocidos);
    banco::imprimir("hoja", "  las celdas leídas por la hoja, por código simple (suelo anterior, no es el suelo)",
                    banco::medir_ms([&] { paginas_simples = paginar_simple(h, imp.diseno()); }));
    banco::imprimir("hoja", "  cada texto hecho y medido (el suelo anterior, no es el suelo)",
                    banco::medir_ms([&] { (void)paginar_cada_texto(h, imp.diseno()); }));
    // the cutting alone: the heights and widths the printout found, summed and cut (no text
    // measured: less than a pagination needs)
    int paginas_cortes = 0;
    const double t_cortes = banco::medir_ms([&] {
        const QRectF area = imp.diseno().paintRect(QPageLayout::Point);
        const double cuerpo = area.height() - 14 - [&] {
            double t = 0;
            for (int f = 1; f <= h.impresion().filas_titulo; ++f) t += imp.alto_fila_impresion(f);
            return t;
        }();
        int bloques = 1;
        double usado = 0;
        for (int f = h.impresion().filas_titulo + 1; f <= h.filas(); ++f) {
            const double alto = imp.alto_fila_impresion(f);
            if (usado > 0 && usado + alto > cuerpo + 1e-6) {
                ++bloques;
                usado = 0;
            }
            usado += alto;
        }
        int bloques_columnas = 1;
        usado = 0;
        for (int c = 1; c <= h.columnas(); ++c) {
            const double ancho = imp.ancho_columna_impresion(c);
            if (usado > 0 && usado + ancho > area.width() + 1e-6) {
                ++bloques_columnas;
                usado = 0;
            }
            usado += ancho;
        }
        paginas_cortes = bloques * bloques_columnas;
    });
    banco::imprimir("hoja", "  los cortes solos, sin medir textos (no es el suelo)", t_cortes);
    banco::imprimir("hoja", "  valores simples en una hoja (el suelo anterior, no es el suelo)", t_simples);
    std::printf("%-8s   %d páginas (el suelo: %d; los altos medidos de nuevo: %d; el suelo anterior: %d; los cortes solos: %d)\n", "hoja", paginas,
                paginas_directas, paginas_todos, paginas_simples, paginas_cortes);
    volcar_paginas(h, imp, QStringLiteral("ajustada_%1_paginas").arg(filas));
    int otra_vez = 0;
    banco::imprimir("hoja", "textos ajustados: paginar otra vez", banco::medir_ms([&] { otra_vez = ImpresionHoja(h).paginas(); }));
    if (otra_vez != paginas) std::printf("%-8s   FALLÓ: %d páginas la segunda vez\n", "hoja", otra_vez);
    const QString pdf = QDir(carpeta).filePath(QStringLiteral("bench_hoja_ajustada_%1.pdf").arg(filas));
    RangoImpresion r;
    r.tipo = RangoImpresion::Tipo::Paginas;
    r.desde = 1;
    r.hasta = 20;
    bool ok_pdf = false;
    banco::imprimir("hoja", "textos ajustados: PDF de 20 páginas", banco::medir_ms([&] { ok_pdf = ImpresionHoja(h).exportar_pdf(pdf, r); }));
    std::printf("%-8s   %s\n", "hoja", ok_pdf ? "ok" : "FALLÓ");
    return paginas > 0 && ok_pdf && otra_vez == paginas;
}

// A sheet that held a report of `filas` rows of mixed cells (dates, texts, numbers, formulas,
// check boxes, styles, spans, row heights) emptied for the next report as report forms do it
// (dimensionar_hoja_reporte to 0 x 0, then to the new report's size), beside the floor: freeing
// the blocks the sheet's storage held, as many and of the same sizes (4 KB, each next twice as
// large up to 1 MB, then 1 MB each: as many as make up what the emptying gave back to the heap,
// by the heap's own count), each written and then read once as the sheet's were before it is
// emptied, and freed the last one first, as the storage frees them; a piece taken after them
// stays, as the program's other objects lie after the sheet's storage, so that neither gives
// memory back to the system; and the bookkeeping the emptying must reset besides: the heads of as
// many free lists as the sizes of pieces the cells took, and the list of blocks and the rows'
// index left empty (their room kept, as the sheet keeps its own). Printed beside it, labelled,
// the former floors: as many bytes as the cells, texts and formulas take in 1 MB blocks just
// written, and the same bytes in one block, which the heap gives back to the system page by page,
// work the sheet's emptying does not do.
// The time with the next report's rows written is printed too, beside the same rows written to
// a new sheet.
bool vaciar_hoja_usada(int filas) {
    Hoja h;
    escribir_movimientos(h, filas, 1);
    for (int f = 1; f <= filas; f += 10) {
        h.escribir_texto(9, f, QStringLiteral("Subtotal del grupo %1").arg(f / 10));
        h.unir(2, f, 2, 1);
        h.set_alto_fila(f, 22.5);
    }
    // (the heap's count, which walks its free pieces, taken before the cells are read as the
    // floor's blocks are read: after them, not between the read and the emptying)
    const size_t en_uso = mallinfo2().uordblks;
    // what the cells hold: 24 bytes a cell, each text's characters and header, each formula with
    // its text; and the sizes of the storage's pieces they took (a text's header and characters in
    // 8-byte steps; the rows' cells and the formulas one size each), each size a free list the
    // storage resets as it empties
    qint64 bytes = 0;
    std::set<size_t> tallas{0, 1};
    const auto talla_texto = [](qsizetype largo) { return (12 + 2 * size_t(largo) + 7) / 8 + 1; };
    for (int f = 1; f <= h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) {
            bytes += 24;
            if (h.es_formula(c, f)) {
                const qsizetype largo = h.formula(c, f).size();
                bytes += 160 + 2 * largo;
                tallas.insert(talla_texto(largo));
            } else if (h.tipo(c, f) == TipoCelda::Texto) {
                const qsizetype largo = h.dato(c, f).toString().size();
                bytes += 32 + 2 * largo;
                tallas.insert(talla_texto(largo));
            }
        }
    QElapsedTimer t;
    t.start();
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 8);
    const double t_vaciar = t.nsecsElapsed() / 1e6;
    const size_t soltados = en_uso - std::min(en_uso, mallinfo2().uordblks);
    escribir_movimientos(h, filas, 1);
    const double t_llenar = t.nsecsElapsed() / 1e6;
    Hoja* nueva = new Hoja;
    const double t_nueva = banco::medir_ms([&] { escribir_movimientos(*nueva, filas, 1); });
    // the sheet refilled reads as the new one, cell by cell (both dumped to compare two builds)
    banco::volcar_hoja(h, QStringLiteral("hoja_%1_vaciada_y_llena").arg(filas));
    banco::volcar_hoja(*nueva, QStringLiteral("hoja_%1_nueva").arg(filas));
    delete nueva;
    constexpr size_t kBloque = size_t(1) << 20;
    std::vector<std::unique_ptr<char[]>> bloques;
    for (qint64 resto = bytes; resto > 0; resto -= qint64(kBloque)) {
        bloques.emplace_back(new char[kBloque]);
        std::memset(bloques.back().get(), 1, kBloque);
    }
    const double t_suelo_1mb = banco::medir_ms([&] { bloques.clear(); });
    // the storage's blocks: taken in its sizes until they hold what the emptying gave back (the
    // heap may give a block a few bytes more than it gave the sheet's, less than its smallest)
    std::vector<std::pair<char*, size_t>> del_almacen;
    del_almacen.reserve(soltados / kBloque + 16);
    const size_t base = mallinfo2().uordblks;
    for (size_t m = 4096; mallinfo2().uordblks - base + 2048 < soltados; m = std::min(2 * m, kBloque)) {
        del_almacen.emplace_back(static_cast<char*>(::operator new(m)), m);
        std::memset(del_almacen.back().first, 1, m);
    }
    const size_t tomados = mallinfo2().uordblks - base;
    // pieces taken until one lies after the last block (the heap gives the first ones from
    // room freed before), all kept until the blocks are freed
    std::vector<void*> despues;
    despues.reserve(10000);
    const auto fin = reinterpret_cast<quintptr>(del_almacen.back().first) + del_almacen.back().second;
    while (despues.size() < 10000) {
        despues.push_back(::operator new(4000));
        if (reinterpret_cast<quintptr>(despues.back()) > fin) break;
    }
    // What the emptying resets besides: the heads of the free lists the sheet's pieces took (as
    // many as the sizes above, each marked as used), the list of blocks and the rows' index.
    constexpr size_t kListas = 4096 / 8 + 1;
    std::array<void*, kListas> libres{};
    std::array<quint64, (kListas + 63) / 64> usadas{};
    for (const size_t x : tallas) {
        if (x >= kListas) continue;  // (a larger piece is taken apart)
        libres[x] = &libres;
        usadas[x / 64] |= quint64(1) << (x % 64);
    }
    std::vector<std::pair<char*, quint32>> indice(size_t(filas), {nullptr, 8});
    const size_t tomados_bloques = del_almacen.size();
    quint64 leido = 0;
    for (const auto& [b, m] : del_almacen)
        for (size_t i = 0; i < m; i += 8) {
            quint64 x;
            std::memcpy(&x, b + i, 8);
            leido += x;
        }
    const double t_suelo = banco::medir_ms([&] {
        for (auto it = del_almacen.rbegin(); it != del_almacen.rend(); ++it) ::operator delete(it->first);
        del_almacen.clear();
        for (size_t w = 0; w < usadas.size(); ++w) {
            for (quint64 bits = usadas[w]; bits; bits &= bits - 1) libres[w * 64 + size_t(std::countr_zero(bits))] = nullptr;
            usadas[w] = 0;
        }
        indice.clear();
    });
    for (void* p : despues) ::operator delete(p);
    std::vector<char>* bloque = new std::vector<char>(size_t(bytes), 1);
    const double t_un_bloque = banco::medir_ms([&] { delete bloque; });
    const bool iguales = tomados + 2048 > soltados && tomados < soltados + 2048;
    const bool vacia = leido != 0 && iguales && h.filas() == filas && h.columnas() == 8 && h.uniones().empty() && !h.alto_fila_fijado(1) && h.tipo(9, 1) == TipoCelda::Vacia;
    const QString cuantas = QStringLiteral("%1 filas").arg(filas);
    // (the emptying and its floors take well under a millisecond: in microseconds)
    banco::imprimir_us("hoja", qPrintable(QStringLiteral("vaciar y dimensionar una hoja usada, ") + cuantas), t_vaciar);
    banco::imprimir("hoja", "  y llenarla de nuevo", t_llenar);
    banco::imprimir("hoja", "  las mismas filas en una hoja nueva", t_nueva);
    banco::imprimir_us("hoja", qPrintable(QStringLiteral("  soltar sus %1 bloques, %2 MB (el suelo)").arg(tomados_bloques).arg(tomados / 1e6, 0, 'f', 1)), t_suelo);
    banco::imprimir_us("hoja", qPrintable(QStringLiteral("  soltar %1 MB en bloques de 1 MB (el suelo anterior, no es el suelo)").arg(bytes / 1e6, 0, 'f', 1)), t_suelo_1mb);
    banco::imprimir_us("hoja", "  los mismos bytes en un bloque (un suelo anterior, no es el suelo)", t_un_bloque);
    if (!iguales) std::printf("%-8s   FALLÓ: el vaciado soltó %zu bytes, los bloques del suelo toman %zu\n", "hoja", soltados, tomados);
    return vacia;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int filas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir tmp;
    const QString carpeta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    if (!QDir().mkpath(carpeta)) {
        std::fprintf(stderr, "no se puede crear la carpeta %s\n", qPrintable(carpeta));
        return 1;
    }
    // as the program has them before its first print preview
    banco::abrir_fuentes_del_programa();
    // at ten times fewer rows first, so a cost that grows faster than the work shows
    bool ok = medir_hoja(std::max(1, filas / 10), carpeta, false);
    ok = medir_hoja(filas, carpeta, true) && ok;
    ok = medir_hoja_ajustada(std::max(1, filas / 100), carpeta) && ok;
    ok = medir_hoja_ajustada(std::max(1, filas / 10), carpeta) && ok;
    ok = vaciar_hoja_usada(std::max(1, filas / 10)) && ok;
    ok = vaciar_hoja_usada(filas) && ok;
    const bool ok_informe = informe_por_trabajador(argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 50000);
    return ok && ok_informe ? 0 : 1;
}
