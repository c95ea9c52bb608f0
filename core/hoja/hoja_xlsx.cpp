#include "core/hoja/hoja_xlsx.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_formato.h"
#include "core/hoja/hoja_formula.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace morvel {

namespace {

lxw_color_t color_lxw(const QColor& c) { return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue()); }

uint8_t borde_lxw(EstiloBorde b) {
    switch (b) {
    case EstiloBorde::Fino: return LXW_BORDER_THIN;
    case EstiloBorde::Medio: return LXW_BORDER_MEDIUM;
    case EstiloBorde::Grueso: return LXW_BORDER_THICK;
    case EstiloBorde::Guiones: return LXW_BORDER_DASHED;
    case EstiloBorde::Puntos: return LXW_BORDER_DOTTED;
    case EstiloBorde::Doble: return LXW_BORDER_DOUBLE;
    default: return LXW_BORDER_NONE;
    }
}

// Header/footer codes of the sheet (/l /c /r /p /pc) in the workbook's notation.
QByteArray pie_xlsx(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1String("&"), QLatin1String("&&"));
    t.replace(QLatin1String("/pc"), QLatin1String("&N"));
    t.replace(QLatin1String("/p"), QLatin1String("&P"));
    t.replace(QLatin1String("/l"), QLatin1String("&L"));
    t.replace(QLatin1String("/c"), QLatin1String("&C"));
    t.replace(QLatin1String("/r"), QLatin1String("&R"));
    return t.left(250).toUtf8();
}

class Exportador {
public:
    Exportador(const Hoja& h, lxw_workbook* wb, const OpcionesXlsx& op) : h_(h), wb_(wb) {
        formatos_.assign(size_t(h.cantidad_estilos()), nullptr);
        // rows of the file: a browser's "(Nuevo)" row is left out and the rows below move up
        destino_.assign(size_t(h.filas()) + 2, 0);
        int d = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            bool omitir = false;
            if (op.omitir_fila_nuevo)
                for (int c = 1; c <= h.columnas() && !omitir; ++c)
                    omitir = h.tipo(c, f) == TipoCelda::Texto && h.dato(c, f).toString().trimmed() == QLatin1String("(Nuevo)");
            destino_[size_t(f)] = omitir ? -1 : d++;
            if (omitir) filas_omitidas_ = true;
        }
    }

    // The row of the file of sheet row f (from 0); -1 when it is left out.
    int fila_destino(int f) const { return f >= 1 && f < int(destino_.size()) ? destino_[size_t(f)] : f - 1; }

    // A format that adds a number format to a cell's style (for texts written as numbers or dates).
    lxw_format* formato_tipado(int indice, const QString& numero) {
        const QString clave = QString::number(indice) + QLatin1Char('|') + numero;
        auto it = tipados_.find(clave);
        if (it != tipados_.end()) return it.value();
        EstiloCelda e = h_.estilo_por_indice(indice);
        e.formato = numero;
        lxw_format* f = nuevo_formato(e);
        tipados_.insert(clave, f);
        return f;
    }

    lxw_format* formato(int indice) {
        lxw_format*& f = formatos_[size_t(indice)];
        if (!f) f = nuevo_formato(h_.estilo_por_indice(indice));
        return f;
    }

    lxw_format* nuevo_formato(const EstiloCelda& e) {
        lxw_format* f = workbook_add_format(wb_);
        QByteArray fuente = e.fuente.toUtf8();
        format_set_font_name(f, fuente.constData());
        format_set_font_size(f, e.tamano);
        if (e.negrita) format_set_bold(f);
        if (e.cursiva) format_set_italic(f);
        if (e.subrayado) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (e.color_texto.isValid()) format_set_font_color(f, color_lxw(e.color_texto));
        if (e.color_fondo.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, color_lxw(e.color_fondo));
        }
        switch (e.alineacion_h) {
        case AlineacionH::Izquierda: format_set_align(f, LXW_ALIGN_LEFT); break;
        case AlineacionH::Centro: format_set_align(f, LXW_ALIGN_CENTER); break;
        case AlineacionH::Derecha: format_set_align(f, LXW_ALIGN_RIGHT); break;
        default: break;
        }
        switch (e.alineacion_v) {
        case AlineacionV::Arriba: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
        case AlineacionV::Centro: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
        default: break;
        }
        if (e.ajustar) format_set_text_wrap(f);
        if (!e.bloqueada) format_set_unlocked(f);
        if (!e.formato.isEmpty()) {
            QByteArray nf = e.formato.toUtf8();
            format_set_num_format(f, nf.constData());
        }
        auto borde = [&](const Borde& b, void (*estilo)(lxw_format*, uint8_t), void (*color)(lxw_format*, lxw_color_t)) {
            if (b.estilo == EstiloBorde::Ninguno) return;
            estilo(f, borde_lxw(b.estilo));
            if (b.color.isValid()) color(f, color_lxw(b.color));
        };
        borde(e.izquierda, format_set_left, format_set_left_color);
        borde(e.derecha, format_set_right, format_set_right_color);
        borde(e.arriba, format_set_top, format_set_top_color);
        borde(e.abajo, format_set_bottom, format_set_bottom_color);
        return f;
    }

    bool unir(lxw_worksheet* ws, const Rango& u, QString& error) {
        // a span over a row left out of the file, or of one cell, is not written
        if (fila_destino(u.fila1) < 0 || fila_destino(u.fila2) < 0) return true;
        if (u.fila1 == u.fila2 && u.columna1 == u.columna2) return true;
        lxw_error r = worksheet_merge_range(ws, lxw_row_t(fila_destino(u.fila1)), lxw_col_t(u.columna1 - 1), lxw_row_t(fila_destino(u.fila2)),
                                            lxw_col_t(u.columna2 - 1), "", formato(h_.indice_estilo(u.columna1, u.fila1)));
        if (r != LXW_NO_ERROR) { error = QString::fromUtf8(lxw_strerror(r)); return false; }
        return true;
    }

    bool escribir(lxw_worksheet* ws, QString& error, bool por_filas) {
        const int filas = h_.filas(), columnas = h_.columnas();
        // columns
        for (int c = 1; c <= columnas; ++c) {
            bool oculta = h_.columna_oculta(c);
            double ancho = h_.ancho_columna(c);
            if (!oculta && ancho == Hoja::ancho_predeterminado) continue;
            lxw_row_col_options o{};
            o.hidden = oculta ? 1 : 0;
            worksheet_set_column_opt(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), ancho, nullptr, &o);
        }
        // Spans first, their top-left value written over them below. A workbook written row by
        // row merges each span when its last row is written: the earlier rows are out of reach
        // by then, and their cells were written as they came.
        std::vector<Rango> uniones = h_.uniones();
        size_t siguiente_union = 0;
        if (por_filas)
            std::stable_sort(uniones.begin(), uniones.end(), [](const Rango& a, const Rango& b) { return a.fila2 < b.fila2; });
        else
            for (const Rango& u : uniones)
                if (!unir(ws, u, error)) return false;
        for (int f = 1; f <= filas; ++f) {
            if (fila_destino(f) < 0) continue;
            bool oculta = h_.fila_oculta(f);
            if (oculta || h_.alto_fila_fijado(f)) {
                lxw_row_col_options o{};
                o.hidden = oculta ? 1 : 0;
                worksheet_set_row_opt(ws, lxw_row_t(fila_destino(f)), h_.alto_fila(f), nullptr, &o);
            }
            for (; por_filas && siguiente_union < uniones.size() && uniones[siguiente_union].fila2 <= f; ++siguiente_union)
                if (!unir(ws, uniones[siguiente_union], error)) return false;
            for (int c = 1; c <= columnas; ++c) {
                if (!escribir_celda(ws, c, f, error)) return false;
            }
        }
        return true;
    }

    bool escribir_celda(lxw_worksheet* ws, int c, int f, QString& error) {
        TipoCelda t = h_.tipo(c, f);
        int ie = h_.indice_estilo(c, f);
        const Rango* u = h_.union_en(c, f);
        if (u && (u->columna1 != c || u->fila1 != f)) return true;
        if (t == TipoCelda::Vacia && ie == 0) return true;
        const lxw_row_t fila = lxw_row_t(fila_destino(f));
        const lxw_col_t col = lxw_col_t(c - 1);
        lxw_format* fmt = ie == 0 ? nullptr : formato(ie);
        lxw_error r = LXW_NO_ERROR;
        if (h_.es_formula(c, f) && filas_omitidas_) {
            // rows were left out: the references would point elsewhere, so the result goes alone
            const ValorHoja v = h_.valor(c, f);
            if (v.tipo == ValorHoja::Tipo::Numero) r = worksheet_write_number(ws, fila, col, mostrado(v.numero, ie), formato_numero(ie, fmt));
            else if (v.tipo == ValorHoja::Tipo::Logico) r = worksheet_write_boolean(ws, fila, col, v.logico ? 1 : 0, fmt);
            else {
                QByteArray s = v.texto.toUtf8();
                r = worksheet_write_string(ws, fila, col, s.constData(), fmt);
            }
        } else if (h_.es_formula(c, f)) {
            auto arbol = h_.arbol_formula(c, f);
            QByteArray texto = (QLatin1Char('=') + escribir_formula(*arbol)).toUtf8();
            ValorHoja v = h_.valor(c, f);
            if (v.tipo == ValorHoja::Tipo::Numero) {
                r = worksheet_write_formula_num(ws, fila, col, texto.constData(), formato_numero(ie, fmt), mostrado(v.numero, ie));
            } else if (v.tipo == ValorHoja::Tipo::Logico) {
                r = worksheet_write_formula_num(ws, fila, col, texto.constData(), fmt, v.logico ? 1 : 0);
            } else {
                QByteArray s = v.texto.toUtf8();
                r = worksheet_write_formula_str(ws, fila, col, texto.constData(), fmt, s.constData());
            }
        } else {
            switch (t) {
            case TipoCelda::Texto: {
                const QString texto = h_.dato(c, f).toString();
                ValorTipado v;
                if (texto_como_valor(texto, v)) {
                    lxw_format* tf = formato_tipado(ie, v.formato);
                    r = v.es_fecha ? worksheet_write_number(ws, fila, col, fecha_a_serie(v.fecha), tf)
                                   : worksheet_write_number(ws, fila, col, v.numero, tf);
                    break;
                }
                QByteArray s = texto.left(32767).toUtf8();
                r = worksheet_write_string(ws, fila, col, s.constData(), fmt);
                break;
            }
            case TipoCelda::Numero: {
                double v = h_.dato(c, f).toDouble();
                if (std::isfinite(v)) r = worksheet_write_number(ws, fila, col, mostrado(v, ie), formato_numero(ie, fmt));
                break;
            }
            case TipoCelda::Fecha:
                r = worksheet_write_number(ws, fila, col, fecha_a_serie(h_.dato(c, f).toDate()), fmt);
                break;
            case TipoCelda::Casilla: r = worksheet_write_boolean(ws, fila, col, h_.dato(c, f).toBool() ? 1 : 0, fmt); break;
            case TipoCelda::Imagen: r = insertar_imagen(ws, c, f); if (fmt && !u) worksheet_write_blank(ws, fila, col, fmt); break;
            case TipoCelda::Vacia:
                if (!u) r = worksheet_write_blank(ws, fila, col, fmt);
                break;
            }
        }
        if (r != LXW_NO_ERROR) {
            error = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(lxw_strerror(r)), nombre_celda(c, f));
            return false;
        }
        return true;
    }

    // A number as its cell shows it (the decimals of its format): the file holds what the sheet
    // showed, not the binary remainders of the sums behind it.
    double mostrado(double v, int indice_estilo) const {
        return valor_mostrado_hoja(v, h_.formato_numero(h_.estilo_por_indice(indice_estilo)));
    }

    // The format of a number in a cell of style `indice` (`fmt` its own): with no number format
    // of its own, the style with the sheet's number form.
    lxw_format* formato_numero(int indice, lxw_format* fmt) {
        if (h_.formato_numeros().isEmpty() || !h_.estilo_por_indice(indice).formato.isEmpty()) return fmt;
        return formato_tipado(indice, h_.formato_numeros());
    }

    lxw_error insertar_imagen(lxw_worksheet* ws, int c, int f) {
        imagenes_.push_back(h_.imagen(c, f));
        const QByteArray& bytes = imagenes_.back();
        QImage img = h_.imagen_decodificada(c, f);
        if (bytes.isEmpty() || img.isNull()) return LXW_NO_ERROR;
        int c2 = c, f2 = f;
        if (const Rango* u = h_.union_en(c, f)) { c2 = u->columna2; f2 = u->fila2; }
        double ancho_px = 0, alto_px = 0;
        for (int k = c; k <= c2; ++k)
            if (!h_.columna_oculta(k)) ancho_px += Hoja::ancho_en_puntos(h_.ancho_columna(k)) / 0.75;
        for (int k = f; k <= f2; ++k)
            if (!h_.fila_oculta(k)) alto_px += h_.alto_fila(k) * 4.0 / 3.0;
        auto dpi = [](int dpm) { double d = dpm * 0.0254; return d > 1 ? d : 96.0; };
        double w = img.width() * 96.0 / dpi(img.dotsPerMeterX());
        double hgt = img.height() * 96.0 / dpi(img.dotsPerMeterY());
        lxw_image_options o{};
        o.x_scale = w > 0 ? ancho_px / w : 1;
        o.y_scale = hgt > 0 ? alto_px / hgt : 1;
        if (!h_.imagen_estirada(c, f) && w > 0 && hgt > 0) {
            // centred at its own size, smaller in proportion when it does not fit
            const QRectF r = Hoja::rect_imagen(img, QRectF(0, 0, ancho_px, alto_px), false, 1);
            o.x_scale = o.y_scale = r.width() / w;
            o.x_offset = int32_t(std::lround(r.x()));
            o.y_offset = int32_t(std::lround(r.y()));
        }
        o.object_position = LXW_OBJECT_MOVE_AND_SIZE;
        return worksheet_insert_image_buffer_opt(ws, lxw_row_t(fila_destino(f)), lxw_col_t(c - 1),
                                                 reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), &o);
    }

    void pagina(lxw_worksheet* ws, const OpcionesXlsx& op) {
        const ConfigImpresion& p = h_.impresion();
        if (p.papel > 0 && p.papel < 256) worksheet_set_paper(ws, uint8_t(p.papel));
        if (p.horizontal) worksheet_set_landscape(ws);
        worksheet_set_margins(ws, p.margen_izquierdo / 25.4, p.margen_derecho / 25.4, p.margen_superior / 25.4, p.margen_inferior / 25.4);
        if (p.filas_titulo > 0 && fila_destino(p.filas_titulo) >= 0) worksheet_repeat_rows(ws, 0, lxw_row_t(fila_destino(p.filas_titulo)));
        if (p.ajustar_ancho) worksheet_fit_to_pages(ws, 1, 0);
        else if (p.escala > 0 && std::fabs(p.escala - 1.0) > 1e-6) worksheet_set_print_scale(ws, uint16_t(qBound(10, int(std::lround(p.escala * 100)), 400)));
        if (!p.encabezado.isEmpty()) { QByteArray e = pie_xlsx(p.encabezado); worksheet_set_header(ws, e.constData()); }
        if (!p.pie.isEmpty()) { QByteArray e = pie_xlsx(p.pie); worksheet_set_footer(ws, e.constData()); }
        worksheet_gridlines(ws, p.imprimir_cuadricula ? LXW_SHOW_ALL_GRIDLINES : LXW_SHOW_SCREEN_GRIDLINES);
        if (p.imprimir_encabezados_filas || p.imprimir_encabezados_columnas) worksheet_print_row_col_headers(ws);
        if (!h_.saltos_pagina().empty()) {
            saltos_.clear();
            for (int s : h_.saltos_pagina())
                if (fila_destino(s) > 0) saltos_.push_back(lxw_row_t(fila_destino(s)));
            saltos_.push_back(0);
            worksheet_set_h_pagebreaks(ws, saltos_.data());
        }
        if (h_.filas_fijas() > 0 || h_.columnas_fijas() > 0)
            worksheet_freeze_panes(ws, lxw_row_t(h_.filas_fijas()), lxw_col_t(h_.columnas_fijas()));
        if (op.proteger) worksheet_protect(ws, nullptr, nullptr);
    }

private:
    const Hoja& h_;
    lxw_workbook* wb_;
    std::vector<lxw_format*> formatos_;
    std::vector<QByteArray> imagenes_;
    std::vector<lxw_row_t> saltos_;
    std::vector<int> destino_;
    bool filas_omitidas_ = false;
    QHash<QString, lxw_format*> tipados_;
};

}  // namespace

bool texto_como_valor(const QString& texto, ValorTipado& v) {
    static const QRegularExpression numero(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d*),(\\d+)$"));
    static const QRegularExpression miles(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    static const QRegularExpression fecha(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    // only digits, ".", ",", "/" and "-" between the blanks can match: any other text (most of a
    // report's texts) is passed over without the expressions
    const QStringView vista = QStringView(texto).trimmed();
    if (vista.isEmpty() || vista.size() > 30) return false;
    for (const QChar c : vista) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u',' || u == u'/' || u == u'-')) return false;
    }
    const QString t = texto.trimmed();
    QRegularExpressionMatch m = fecha.match(t);
    if (m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (!d.isValid()) return false;
        v.es_fecha = true;
        v.fecha = d;
        v.formato = QStringLiteral("dd/mm/yyyy");
        return true;
    }
    m = numero.match(t);
    const bool con_decimales = m.hasMatch();
    if (!con_decimales && !miles.match(t).hasMatch()) return false;
    QString n = t;
    n.remove(QLatin1Char('.'));
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v.numero = n.toDouble(&ok);
    if (!ok || !std::isfinite(v.numero)) return false;
    const int decimales = con_decimales ? int(m.captured(3).size()) : 0;
    v.es_fecha = false;
    v.formato = decimales > 0 ? QStringLiteral("#,##0.") + QString(decimales, QLatin1Char('0')) : QStringLiteral("#,##0");
    return true;
}

bool exportar_hoja_xlsx(const Hoja& hoja, const QString& ruta, const OpcionesXlsx& opciones, QString* error) {
    QString err;
    QFileInfo destino(ruta);
    if (!destino.absoluteDir().exists()) {
        if (error) *error = QStringLiteral("No existe la carpeta %1").arg(destino.absolutePath());
        return false;
    }
    const QString temporal = destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".parcial");
    QFile::remove(temporal);
    QByteArray ruta_tmp = QFile::encodeName(temporal);
    const bool por_filas = hoja.filas() >= opciones.filas_memoria_constante;
    lxw_workbook_options opciones_libro{};
    opciones_libro.constant_memory = por_filas ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(ruta_tmp.constData(), &opciones_libro);
    if (!wb) {
        if (error) *error = QStringLiteral("No se pudo crear el archivo %1").arg(ruta);
        return false;
    }
    QString nombre = opciones.nombre_hoja;
    for (QChar c : QStringLiteral("[]:*?/\\")) nombre.replace(c, QLatin1Char('_'));
    nombre = nombre.left(31);
    if (nombre.isEmpty()) nombre = QStringLiteral("Hoja1");
    QByteArray nombre8 = nombre.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, nombre8.constData());
    bool ok = ws != nullptr;
    Exportador x(hoja, wb, opciones);
    if (ok) {
        ok = x.escribir(ws, err, por_filas);
        x.pagina(ws, opciones);
    } else {
        err = QStringLiteral("Nombre de hoja no válido");
    }
    lxw_error r = workbook_close(wb);
    if (ok && r != LXW_NO_ERROR) {
        ok = false;
        err = QString::fromUtf8(lxw_strerror(r));
    }
    if (ok) {
        if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
            ok = false;
            err = QStringLiteral("No se pudo escribir el archivo %1").arg(ruta);
        }
    }
    if (!ok) {
        QFile::remove(temporal);
        if (error) *error = err;
    }
    return ok;
}

}  // namespace morvel
