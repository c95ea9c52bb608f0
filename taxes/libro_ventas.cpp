#include "taxes/libro_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/libros.h"
#include "core/negocio/libros_fiscales.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "taxes/libro_compras_importacion.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace morvel {

namespace {

const QString kFormatoMonto = QStringLiteral("#,##0.00");
const QColor kLuz3d(227, 227, 227);  // the system colour "3-D light" of the summary frames
const QColor kGrisEncabezado(192, 192, 192);

TotalesLibroFiscal g_totales;

void negrita(Hoja& h, int c, int f) {
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.negrita = true; });
}
void alinear(Hoja& h, int c, int f, AlineacionH a) {
    h.modificar_estilo(c, f, [a](EstiloCelda& e) { e.alineacion_h = a; });
}
// An amount of a summary block at the two decimals it shows (a sum of such amounts, without the
// last bits its additions leave).
void monto(Hoja& h, int c, int f, double valor, bool en_negrita = false) {
    h.escribir_numero(c, f, monto_libro(valor));
    h.modificar_estilo(c, f, [en_negrita](EstiloCelda& e) {
        e.formato = kFormatoMonto;
        e.alineacion_h = AlineacionH::Derecha;
        if (en_negrita) e.negrita = true;
    });
}

// Column number of a letter ("A" 1, "Z" 26, "AA" 27).
int columna_de_letras(const QString& letras) {
    int n = 0;
    for (const QChar ch : letras.trimmed().toUpper()) n = n * 26 + (ch.unicode() - 'A' + 1);
    return n;
}

// A number as its mask shows it ("000123" for 123 with "000000"); a text that is no number, or
// an empty mask, is shown as it is, without the blanks around it.
QString con_mascara(const QVariant& valor, const QString& mascara) {
    // a Null number shows nothing (a Null read as a number converts to the text "0")
    if (valor.isNull()) return {};
    const QString t = valor.toString().trimmed();
    const QString m = mascara.trimmed();
    if (m.isEmpty() || t.isEmpty()) return t;
    return numero_libro_en_mascara(t, m).value_or(t);
}

// The flags of a document type, looked up once per build.
struct BanderasTipo {
    bool nc = false, nd = false, ne = false, fiscal_no_nota = false, fiscal = false;
};
class TiposLibro {
public:
    // By value: a later look-up may add a type and move the entries a reference would point at.
    BanderasTipo de(const QString& tipo) {
        auto i = cache_.constFind(tipo);
        if (i != cache_.cend()) return *i;
        BanderasTipo b;
        if (!tipo.isEmpty()) {
            b.nc = es_tipo_doc_nota_credito(tipo);
            b.nd = es_tipo_doc_nota_debito(tipo);
            b.ne = es_tipo_doc_nota_entrega(tipo);
            b.fiscal_no_nota = es_tipo_doc_fiscal_no_nota(tipo);
            b.fiscal = es_tipo_doc_fiscal(tipo);
        }
        return *cache_.insert(tipo, b);
    }

private:
    QHash<QString, BanderasTipo> cache_;
};

// One row of the book query.
struct FilaVenta {
    bool ajuste = false;  // a withholding row (it carries only the withholding)
    QDate fecha;          // the date shown in column 2
    QDate emision;
    QString tipo, codcli, razonsocial, tipo_doc, tipo_doca, status, nro_comp_iva, mask_factura, mask_control;
    QVariant numero, numeroa, num_fact, numcontrol;
    double factor = 0, total = 0, texcenta = 0, subtotal = 0, tiva = 0, piva = 0, piva_red = 0, biva_red = 0;
    double biva_adi = 0, piva_adi = 0, tiva_adi = 0;  // the part at the additional rate (in subtotal and tiva)
    double tiva_red = 0;                               // the IVA of the reduced-rate part (in tiva)
    double descuento = 0, porc_ret_iva = 0, igtf = 0;
    bool td_nc = false, td_nd = false;
    QDate fecha_iva, fecha_dec_iva;
};

// Appends the rows of one statement of the book.
void leer_filas(const QString& sql, std::vector<FilaVenta>& filas) {
    Recordset rs;
    rs.abrir(sql);
    if (rs.eof()) return;
    // the columns by position, found once: a read by name looks the name up for every value
    enum Columna {
        c_ajuste,
        c_fecha_emision,
        c_tipo,
        c_codcli,
        c_razonsocial,
        c_tipo_doc,
        c_tipo_doca,
        c_status,
        c_nro_comp_iva,
        c_mask_factura,
        c_mask_control,
        c_numero,
        c_numeroa,
        c_num_fact,
        c_numcontrol,
        c_factor,
        c_total,
        c_texcenta,
        c_subtotal,
        c_tiva,
        c_piva,
        c_piva_red,
        c_biva_red,
        c_biva_adi,
        c_piva_adi,
        c_tiva_adi,
        c_tiva_red,
        c_descuento,
        c_porc_ret_iva,
        c_igtf,
        c_td_nc,
        c_td_nd,
        c_fecha_iva,
        c_fecha_dec_iva,
        kColumnas
    };
    static const char* const nombres[kColumnas] = {
        "ajuste",     "fecha_emision", "tipo",         "codcli",       "razonsocial",  "tipo_doc",  "tipo_doca",
        "status",     "nro_comp_iva",  "mask_factura", "mask_control", "numero",       "numeroa",   "num_fact",
        "numcontrol", "factor",        "total",        "texcenta",     "subtotal",     "tiva",      "piva",
        "piva_red",   "biva_red",      "biva_adi",     "piva_adi",     "tiva_adi",     "tiva_red",  "descuento", "porc_ret_iva",
        "IGTF",       "td_nc",         "td_nd",        "fecha_iva",    "fecha_dec_iva"};
    // on MariaDB the dates and amounts are the texts of one column, "cifras"
    FilaCifras fila(rs, nombres_cifras_libro_ventas());
    int p[kColumnas];
    for (int i = 0; i < kColumnas; ++i) p[i] = fila.posicion(QLatin1String(nombres[i]));
    const auto texto = [&](Columna c) { return fila.texto(p[c]); };
    const auto numero = [&](Columna c) { return fila.numero(p[c]); };
    for (; !rs.eof(); rs.siguiente()) {
        fila.leer();
        FilaVenta f;
        f.ajuste = texto(c_ajuste) == QLatin1String("A");
        f.emision = fila.fecha(p[c_fecha_emision]);
        f.fecha = f.emision;
        f.tipo = texto(c_tipo);
        f.codcli = texto(c_codcli);
        f.razonsocial = texto(c_razonsocial);
        f.tipo_doc = texto(c_tipo_doc);
        f.tipo_doca = texto(c_tipo_doca).trimmed();
        f.status = texto(c_status);
        f.nro_comp_iva = texto(c_nro_comp_iva);
        f.mask_factura = texto(c_mask_factura);
        f.mask_control = texto(c_mask_control);
        f.numero = fila.campo(p[c_numero]);
        f.numeroa = fila.campo(p[c_numeroa]);
        f.num_fact = fila.campo(p[c_num_fact]);
        f.numcontrol = fila.campo(p[c_numcontrol]);
        f.factor = numero(c_factor);
        f.total = numero(c_total);
        f.texcenta = numero(c_texcenta);
        f.subtotal = numero(c_subtotal);
        f.tiva = numero(c_tiva);
        f.piva = numero(c_piva);
        f.piva_red = numero(c_piva_red);
        f.biva_red = numero(c_biva_red);
        f.biva_adi = numero(c_biva_adi);
        f.piva_adi = numero(c_piva_adi);
        f.tiva_adi = numero(c_tiva_adi);
        f.tiva_red = numero(c_tiva_red);
        f.descuento = numero(c_descuento);
        f.porc_ret_iva = numero(c_porc_ret_iva);
        f.igtf = numero(c_igtf);
        f.td_nc = a_entero(fila.campo(p[c_td_nc])) != 0;
        f.td_nd = a_entero(fila.campo(p[c_td_nd])) != 0;
        f.fecha_iva = fila.fecha(p[c_fecha_iva]);
        f.fecha_dec_iva = fila.fecha(p[c_fecha_dec_iva]);
        filas.push_back(std::move(f));
    }
}

// The rows of the book's statements, one statement's after the other's.
std::vector<FilaVenta> leer_filas(const QStringList& sentencias) {
    std::vector<FilaVenta> filas;
    for (const QString& sql : sentencias) leer_filas(sql, filas);
    return filas;
}

QString entre(const QString& columna, const QDate& desde, const QDate& hasta) {
    const Sesion& s = sesion();
    return QStringLiteral(" AND %1 >= %2 AND %1 < %3").arg(columna, s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
}

QString condicion_sucursal(int sucursal) {
    return sucursal > 0 ? QStringLiteral(" AND tipo_doc.campus = %1").arg(sucursal) : QString();
}

// Earlier documents withheld in the period ("A"), then documents issued in it ("R").
QStringList sql_libro(const OpcionesLibroVentas& o) {
    return armar_sql_partes_libro_ventas(o.tipo_doc, o.desde, o.hasta, condicion_sucursal(o.sucursal));
}

// How a line is written (the two orders differ in a few cells).
enum class Orden { Documento, Comprobante };

class EscritorLibroVentas {
public:
    EscritorLibroVentas(Hoja& h, const OpcionesLibroVentas& o, Orden orden) : h_(h), o_(o), orden_(orden) {
        const AjustesEmpresa& e = empresa();
        nombre_anulados_ = e.empresa_nombrelv != 0;
        mask_factura_ = e.empresa_mask_factura;
        mask_control_ = e.empresa_mask_control;
    }

    // Writes the line in the current row and returns the withholding it counts.
    void escribir(const FilaVenta& r, bool al_resumen) {
        const BanderasTipo b = tipos_.de(r.tipo_doc);
        const BanderasTipo ba = tipos_.de(r.tipo_doca);
        const bool anulado = r.status.trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
        const double multiplicador = o_.multiplicar_factor && r.factor > 0 ? r.factor : 1.0;
        const bool anulada = r.ajuste || (b.ne && ba.fiscal_no_nota);
        // As the book counts it: a credit note lowers, an annulled document is zero; at two
        // decimals, as its cell shows it, which is what the totals and the summary add.
        const auto cuenta = [&](double x) { return anulado ? 0.0 : monto_libro(multiplicador * cifra_con_signo(x, b.nc)); };
        const auto importe = [&](double x) { return anulada ? 0.0 : cuenta(x); };
        const QString mf = r.mask_factura.trimmed().isEmpty() ? mask_factura_ : r.mask_factura;
        const QString mc = r.mask_control.trimmed().isEmpty() ? mask_control_ : r.mask_control;
        const bool retenido = r.fecha_iva.isValid() && r.fecha_iva >= o_.desde && r.fecha_iva <= o_.hasta;
        const bool nota = b.nc || b.nd;
        const bool por_comprobante = orden_ == Orden::Comprobante;
        // In the voucher order a document line never shows its withholding.
        const bool muestra_retencion = r.ajuste || !por_comprobante;

        const int f = fila_;
        if (h_.filas() < f) h_.set_filas(f);
        h_.escribir_numero_entero(1, f, contador_);
        alinear(1, f, AlineacionH::Centro);
        h_.escribir_texto(2, f, fechas_.texto(r.fecha));
        h_.escribir_texto(3, f, r.tipo + QLatin1Char('-') + r.codcli);
        alinear(3, f, AlineacionH::Centro);
        h_.escribir_texto(4, f, (anulado && !nombre_anulados_ ? QStringLiteral("**ANULADO**") : r.razonsocial).left(2000));
        cambiar_estilo(4, f, 20, [](EstiloCelda& e) { e.ajustar = true; });
        if (!r.ajuste) {
            if (!nota && !b.ne) h_.escribir_texto(5, f, con_mascara(r.num_fact, mf));
            h_.escribir_texto(6, f, con_mascara(r.numcontrol, mc));
            alinear(6, f, AlineacionH::Derecha);
        }
        if (b.nd) h_.escribir_texto(7, f, con_mascara(r.num_fact, mf));
        if (b.nc) h_.escribir_texto(8, f, con_mascara(r.num_fact, mf));
        if (!r.tipo_doca.isEmpty() && ba.ne && ba.fiscal) h_.escribir_texto(9, f, con_mascara(r.numeroa, mask_factura_));
        if (b.ne) h_.escribir_texto(9, f, con_mascara(r.num_fact, mf));
        h_.escribir_texto(10, f, tipo_transaccion_libro(r.status, r.td_nc, r.td_nd));
        alinear(10, f, AlineacionH::Centro);
        const QString mascara_afectada = por_comprobante ? QStringLiteral("000000") : mf;
        if (r.ajuste)
            h_.escribir_texto(11, f, con_mascara(nota ? r.numeroa : r.numero, mascara_afectada));
        else if (nota)
            h_.escribir_texto(11, f, con_mascara(r.numeroa, mascara_afectada));
        const double col13 = importe(r.texcenta);
        monto(12, f, importe(r.total));
        monto(13, f, col13);
        // Each part of the document at a rate of its own (the general, the additional and the
        // reduced part) is a line under that rate, counted in its summary row: the first part on
        // the document's line, the others on rows below it.
        const auto parte = [&](int fila, const ParteIvaVenta& p, bool con_comprobante) {
            const double base = importe(p.base), iva = importe(p.iva);
            const double retenido_parte = retenido ? cuenta(p.iva * r.porc_ret_iva / 100) : 0.0;
            monto(14, fila, base);
            cifra(15, fila, p.tasa);
            monto(16, fila, iva);
            if (muestra_retencion) monto(17, fila, retenido_parte);
            h_.escribir_texto(18, fila, r.tipo_doc);
            if (con_comprobante && muestra_retencion && retenido && r.porc_ret_iva > 0) {
                h_.escribir_texto(19, fila, r.nro_comp_iva);
                alinear(19, fila, AlineacionH::Centro);
                if (!r.nro_comp_iva.trimmed().isEmpty() && r.fecha_dec_iva.isValid())
                    h_.escribir_texto(20, fila, fechas_.texto(r.fecha_dec_iva));
            }
            // the summary adds the amounts as the line shows them
            if (al_resumen) acumular_resumen_libro(p.tasa, base, fila == f ? col13 : 0, retenido_parte, iva);
        };
        const std::vector<ParteIvaVenta> partes = partes_iva_venta(
            {r.subtotal, r.tiva, r.piva, r.biva_adi, r.piva_adi, r.tiva_adi, r.biva_red, r.piva_red, r.tiva_red});
        parte(f, partes.front(), true);
        monto(21, f, r.igtf);
        h_.set_alto_fila(f, h_.alto_necesario_fila(f) + 4);
        for (size_t i = 1; i < partes.size(); ++i) {
            const int g = ++fila_;
            if (h_.filas() < g) h_.set_filas(g);
            parte(g, partes[i], false);
        }
    }

    // After a line: the carried-forward pair when the page is full and more lines follow.
    void siguiente(bool ultima) {
        if (o_.van_vienen && pagina_ == 22 && !ultima) {
            h_.set_filas(std::max(h_.filas(), fila_) + 2);
            agregar_totales_libro_fiscal(h_, 12, letras(), inicio_, fila_ + 1, QStringLiteral("Van...."));
            agregar_totales_libro_fiscal(h_, 12, letras(), fila_ + 1, fila_ + 2, QStringLiteral("Vienen...."));
            h_.agregar_salto_pagina(fila_ + 2);
            inicio_ = fila_ + 2;
            pagina_ = 1;
            fila_ += 2;
        }
        ++pagina_;
        ++contador_;
        ++fila_;
    }

    void cerrar() {
        if (o_.lineas && h_.filas() > 9)
            h_.set_bordes(Rango{1, 9, 21, h_.filas()}, EstiloBorde::Fino, true, QColor(Qt::black));
        agregar_totales_libro_fiscal(h_, 12, letras(), inicio_, 0, QStringLiteral("TOTALES:"));
        agregar_resumen_libro_iva(h_, 6, QStringLiteral("VENTAS"));
        if (o_.compras) agregar_resumen_compras_libro_ventas(h_, o_.desde, o_.hasta, o_.sucursal);
        bloquear_hoja_reporte(h_);
    }

    int lineas() const { return contador_ - 1; }

    static const QStringList& letras() {
        static const QStringList l{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("P"),
                                   QStringLiteral("Q"), QString(),          QString(),          QString(),
                                   QStringLiteral("U")};
        return l;
    }

private:
    // The alignments and the amount format of the lines, each worked out once per prior style.
    void alinear(int c, int f, AlineacionH a) {
        cambiar_estilo(c, f, 1 + int(a), [a](EstiloCelda& e) { e.alineacion_h = a; });
    }
    // An amount as the cell shows it, so that the totals row adds what the lines show.
    void monto(int c, int f, double valor) { cifra(c, f, monto_libro(valor)); }
    // A number in the amount format as it is (a rate).
    void cifra(int c, int f, double valor) {
        h_.escribir_numero(c, f, valor);
        cambiar_estilo(c, f, 10, [](EstiloCelda& e) {
            e.formato = kFormatoMonto;
            e.alineacion_h = AlineacionH::Derecha;
        });
    }
    // A column's cells of one line mostly have the same style before the same change: the last
    // result of each column is given again while the style before it is the same.
    template <class F> void cambiar_estilo(int c, int f, int clave, F&& cambio) {
        Derivado& d = derivados_[size_t(c)];
        const int antes = h_.indice_estilo(c, f);
        if (d.clave == clave && d.antes == antes) {
            h_.set_indice_estilo(c, f, d.despues);
            return;
        }
        estilos_.cambiar(h_, c, f, clave, cambio);
        d = {clave, antes, h_.indice_estilo(c, f)};
    }
    struct Derivado {
        int clave = -1, antes = -1, despues = -1;
    };

    Hoja& h_;
    const OpcionesLibroVentas& o_;
    Orden orden_;
    EstilosLibro estilos_;
    Derivado derivados_[22];
    FechasLibro fechas_;
    TiposLibro tipos_;
    bool nombre_anulados_ = false;
    QString mask_factura_, mask_control_;
    int fila_ = 9, contador_ = 1, pagina_ = 0, inicio_ = 9;
};

void preparar_hoja(Hoja& h, const OpcionesLibroVentas& o) {
    h.quitar_saltos_pagina();
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
    escribir_encabezado_libro_ventas(h, o.igtf);
    preparar_encabezado_reporte(h,
                                QStringLiteral("LIBRO DE VENTAS Desde el ") + o.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + o.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                7, false, 0, 0, 0, 0, false, 2);
}

}  // namespace

TotalesLibroFiscal& totales_libro_fiscal() { return g_totales; }

int agregar_totales_libro_fiscal(Hoja& hoja, int columna, const QStringList& letras, int fila_inicial, int fila,
                                 const QString& etiqueta, const QString& letras_extra) {
    int r = fila;
    if (r == 0) {
        hoja.set_filas(hoja.filas() + 1);
        r = hoja.filas();
    }
    hoja.escribir_texto(columna - 2, r, etiqueta);
    negrita(hoja, columna - 2, r);
    static const int desplazamientos[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
    // The carried-forward rows are for the sheet only: reading each of their sums would evaluate
    // every formula written before it again, page after page, and the closing row sets the totals.
    const bool arrastre = etiqueta == QLatin1String("Van....") || etiqueta == QLatin1String("Vienen....");
    const auto suma = [&](int c, const QString& letra) {
        // "=SUM(L9:L30)", put together without a pass of arg() for each piece
        const QString l = letra.trimmed();
        QString f;
        f.reserve(16 + 2 * l.size());
        f += QLatin1String("=SUM(");
        f += l;
        f += QString::number(fila_inicial);
        f += QLatin1Char(':');
        f += l;
        f += QString::number(r - 1);
        f += QLatin1Char(')');
        hoja.escribir_formula(c, r, f);
        static const char etiqueta = 0;  // two rows of sums a page: the change worked out once per style
        hoja.modificar_estilo(c, r, &etiqueta, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = kFormatoMonto;
            e.alineacion_h = AlineacionH::Derecha;
        });
    };
    // Every sum is written before any is read: a read after each write would compute every
    // formula above it again (the carried-forward pairs of each page) once per column.
    std::vector<int> leidas;
    for (int i = 0; i < 9 && i < letras.size(); ++i) {
        const QString letra = letras.at(i).trimmed();
        if (letra.isEmpty()) continue;
        suma(columna + desplazamientos[i], letra);
        leidas.push_back(desplazamientos[i]);
    }
    for (const QString& pieza : letras_extra.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (pieza.trimmed().isEmpty()) continue;
        suma(columna_de_letras(pieza), pieza);
    }
    if (arrastre) return r;
    TotalesLibroFiscal& t = g_totales;
    for (const int d : leidas) {
        const double v = hoja.numero(columna + d, r);
        switch (d) {
            case 0: t.total_reporte = v; break;
            case 1: t.total_reporte4 = v; break;
            case 2: t.total_reporte2 = v; break;
            case 4: t.total_reporte3 = v; break;
            case 5: t.total_libro = t.total_libro2 = v; break;
            case 7: t.total_libro3 = v; break;
            case 9: t.total_libro += v; break;
            default: break;
        }
    }
    return r;
}

void agregar_resumen_libro_iva(Hoja& hoja, int columna, const QString& tipo) {
    const int c = columna;
    hoja.set_filas(hoja.filas() + 2);
    const int encabezado = hoja.filas();
    hoja.escribir_texto(c - 2, encabezado, QStringLiteral("DESCRIPCIÓN"));
    hoja.unir(c - 2, encabezado, 2, 1);
    alinear(hoja, c - 2, encabezado, AlineacionH::Centro);
    const QString titulos[] = {QStringLiteral("BASE IMPONIBLE"),
                               tipo == QLatin1String("COMPRAS") ? QStringLiteral("CRÉDITO FISCAL") : QStringLiteral("DÉBITO FISCAL"),
                               QStringLiteral("RETENCIONES")};
    for (int i = 0; i < 3; ++i) {
        hoja.escribir_texto(c + 2 * i, encabezado, titulos[i]);
        hoja.unir(c + 2 * i, encabezado, 2, 1);
        alinear(hoja, c + 2 * i, encabezado, AlineacionH::Derecha);
    }
    hoja.set_bordes(Rango{c, encabezado, c + 5, encabezado}, EstiloBorde::Fino, true, kLuz3d);
    double sumas[3] = {0, 0, 0};
    for (const RenglonResumenLibro& r : resumen_libro_fiscal()) {
        // A row without amounts is left out; one whose credit notes outweigh its documents (a
        // negative base or exempt amount) stays, so that the total agrees with the book's.
        if (r.base_imponible == 0 && r.monto_exento == 0) continue;
        agregar_fila_hoja(hoja);
        const int f = hoja.filas();
        hoja.escribir_texto(c - 2, f, r.etiqueta);
        hoja.unir(c - 2, f, 2, 1);
        const double montos[] = {r.alicuota == 0 ? r.monto_exento : r.base_imponible, r.monto_iva, r.monto_retenido};
        for (int i = 0; i < 3; ++i) {
            monto(hoja, c + 2 * i, f, montos[i]);
            hoja.unir(c + 2 * i, f, 2, 1);
            sumas[i] += montos[i];
        }
    }
    agregar_fila_hoja(hoja);
    const int f = hoja.filas();
    hoja.escribir_texto(c - 2, f, QStringLiteral("TOTAL GENERAL"));
    hoja.unir(c - 2, f, 2, 1);
    hoja.modificar_estilo(c - 2, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (int i = 0; i < 3; ++i) {
        monto(hoja, c + 2 * i, f, sumas[i], true);
        hoja.unir(c + 2 * i, f, 2, 1);
    }
    hoja.set_bordes(Rango{c - 2, encabezado, c + 5, f}, EstiloBorde::Fino, true, kLuz3d);
}

void escribir_encabezado_libro_ventas(Hoja& hoja, bool igtf) {
    struct Columna {
        const char* textos[3];
        double ancho;  // 0: the standard width
    };
    static const Columna columnas[21] = {
        {{"", "Nro.", ""}, 3.75},
        {{"", "Fecha", ""}, 0},
        {{"", "Rif", ""}, 10.25},
        {{"", "Nombre o Razón Social", ""}, 40.35},
        {{"", "Nro. Factura", ""}, 9.08},
        {{"", "Nro. Control", ""}, 9.08},
        {{"", "Nro. Nota", "Débito"}, 0},
        {{"", "Nro. Nota", "Crédito"}, 0},
        {{"", "Nro. Nota", "Entrega"}, 0},
        {{"", "Tipo de", "Transacción"}, 9.25},
        {{"Nro. De", "Factura", "Afectada"}, 8.58},
        {{"Total de Ventas", "Incluyendo", "Iva"}, 8.83},
        {{"", "Ventas No", "Gravadas"}, 7.87},
        {{"Ventas Internas", "Gravadas o Exportación", "Base"}, 0},
        {{"", "", "Alicuota"}, 0},
        {{"", "", "Impuesto"}, 0},
        {{"", "Ret IVA", "P/Comprador"}, 9.33},
        {{"", "", ""}, 0},
        {{"", "Comprobante", "RET IVA"}, 12.58},
        {{"", "FECHA", "RET IVA"}, 9.75},
        {{"", "(3%) IGTF", ""}, 9},
    };
    dimensionar_hoja_reporte(hoja, 8, 21);
    hoja.set_encabezados_visibles(false);
    for (int c = 1; c <= 21; ++c) {
        const Columna& col = columnas[c - 1];
        for (int f = 0; f < 3; ++f) {
            const QString t = QString::fromUtf8(col.textos[f]);
            if (!t.isEmpty()) hoja.escribir_texto(c, 6 + f, t);
        }
        hoja.modificar_estilo(Rango{c, 6, c, 8}, [](EstiloCelda& e) {
            e.color_fondo = kGrisEncabezado;
            e.alineacion_h = AlineacionH::Centro;
        });
        if (col.ancho > 0) hoja.set_ancho_columna(c, col.ancho);
    }
    hoja.set_ancho_columna(18, 0);
    hoja.ocultar_columna(18);
    hoja.set_ancho_columna(21, igtf ? 9 : 0);
    hoja.ocultar_columna(21, !igtf);
}

int llenar_libro_ventas(Hoja& hoja, const OpcionesLibroVentas& o) {
    preparar_hoja(hoja, o);
    const std::vector<FilaVenta> filas = leer_filas(sql_libro(o));
    hoja.set_filas(8 + int(filas.size()));
    EscritorLibroVentas e(hoja, o, Orden::Documento);
    for (size_t i = 0; i < filas.size(); ++i) {
        e.escribir(filas[i], true);
        e.siguiente(i + 1 == filas.size());
    }
    e.cerrar();
    return e.lineas();
}

int llenar_libro_ventas_por_comprobante(Hoja& hoja, const OpcionesLibroVentas& o) {
    preparar_hoja(hoja, o);
    // Earlier withholdings and the period's documents, then the period's own withholdings: the
    // documents of the period withheld in it, each again as a withholding line at its date.
    const std::vector<FilaVenta> libro = leer_filas(sql_libro(o));
    std::vector<FilaVenta> retenciones;
    for (const FilaVenta& r : libro) {
        if (r.ajuste || !r.fecha_iva.isValid() || r.fecha_iva < o.desde || r.fecha_iva > o.hasta || !(r.porc_ret_iva > 0))
            continue;
        retenciones.push_back(r);
        retenciones.back().ajuste = true;
        retenciones.back().fecha = r.fecha_iva;
    }
    std::stable_sort(retenciones.begin(), retenciones.end(),
                     [](const FilaVenta& a, const FilaVenta& b) { return a.fecha < b.fecha; });

    // The order of the book: earlier withholdings; then per day its documents and its vouchers.
    std::vector<std::pair<const FilaVenta*, bool>> orden;  // row, added to the summary
    for (const FilaVenta& r : libro)
        if (r.ajuste) orden.emplace_back(&r, true);
    auto ret = retenciones.cbegin();
    auto doc = libro.cbegin();
    for (QDate d = o.desde; o.desde.isValid() && d <= o.hasta; d = d.addDays(1)) {
        for (; doc != libro.cend() && (doc->ajuste || doc->emision <= d); ++doc)
            if (!doc->ajuste && doc->emision == d) orden.emplace_back(&*doc, true);
        for (; ret != retenciones.cend() && ret->fecha <= d; ++ret)
            if (ret->fecha == d) orden.emplace_back(&*ret, false);
    }
    hoja.set_filas(8);
    EscritorLibroVentas e(hoja, o, Orden::Comprobante);
    for (size_t i = 0; i < orden.size(); ++i) {
        agregar_fila_hoja(hoja);
        e.escribir(*orden[i].first, orden[i].second);
        e.siguiente(i + 1 == orden.size());
    }
    e.cerrar();
    return e.lineas();
}

void escribir_resumen_libro_fiscal(Hoja& hoja, const QString& tipo, const QString& tipo_titulo, const QDate& desde,
                                   quint8 incluir_excedente, int columna, const QDate& hasta, quint8 incluir_prorrateo,
                                   const SumasResumenLibro& sumas, const SumasResumenLibro& importaciones) {
    // Every figure of the block at two decimals, as its cell shows it: "TOTAL GENERAL" adds them so.
    const auto vistas = [](SumasResumenLibro x) {
        for (double* v : {&x.total_exento, &x.total_base, &x.total_iva, &x.base_reducido, &x.total_reducido, &x.base_reducidoD,
                          &x.total_reducidoD, &x.base_adicional, &x.total_adicional})
            *v = monto_libro(*v);
        return x;
    };
    const SumasResumenLibro s = vistas(sumas), imp = vistas(importaciones);
    const bool compras = tipo == QLatin1String("COMPRAS");
    const int libro = compras ? 0 : 1;
    TotalesLibroFiscal& t = g_totales;
    t.total_reporte4 = s.total_exento;
    t.total_reporte2 = s.total_base - s.base_reducido - s.base_reducidoD - s.base_adicional;
    t.total_reporte3 = s.total_iva - s.total_reducido - s.total_reducidoD - s.total_adicional;
    const auto retenido = [&](const char* letra) {
        return monto_libro(total_retenido_libro_mes(libro, desde, hasta, QLatin1String(letra)));
    };
    const double ret_a = retenido("A"), ret_b = retenido("B"), ret_d = retenido("D"), ret_c = retenido("C");
    t.total_libro = ret_a;
    double base_ns = 0, iva_ns = 0, excedente = 0;
    if (compras) {
        // The general credit: the period's purchases as the book counts them (credit notes lower,
        // annulled documents count zero; each at two decimals, as a line shows it) that are
        // neither non-deductible, prorated nor imports, less the non-deductible ones, plus the
        // prorated ones.
        const QString agregado =
            QStringLiteral("SUM(") +
            monto_libro_sql(cifra_contada_sql(QStringLiteral("a.tiva"), QStringLiteral("a.status"), QStringLiteral("c.td_nc"))) +
            QLatin1Char(')');
        const QString v = QString::number(sesion().dialecto_verdadero);
        const auto total = [&](const QString& condicion) { return total_libro_compras_periodo(agregado, condicion, desde, hasta); };
        const double ordinario =
            total(QStringLiteral(" and a.ncre = 0 and a.dpro = 0 and (a.cod_exped is null or a.cod_exped = '')")) -
            total(QStringLiteral(" and a.ncre = ") + v);
        const double prorrateado = total(QStringLiteral(" and a.dpro = ") + v);
        t.total_reporte3 = ordinario + prorrateado - s.total_reducido - s.total_reducidoD - s.total_adicional;
        base_ns = monto_libro(total_libro_compras_por_concepto(desde, hasta, 0));
        iva_ns = monto_libro(total_libro_compras_por_concepto(desde, hasta, 1));
        if (incluir_excedente == 1) excedente = monto_libro(excedente_iva_mes(QDate(desde.year(), desde.month(), 1).addMonths(-1)));
    }
    const auto texto_tasa = [&](const char* letra) {
        return QString::number(porcentaje_iva_vigente(QLatin1String(letra), desde)).replace(QLatin1Char('.'), QLatin1Char(','));
    };

    const int c = columna;
    hoja.set_filas(hoja.filas() + 2);
    const int encabezado = hoja.filas();
    const QString titulos[] = {QStringLiteral("BASE IMPONIBLE"),
                               compras ? QStringLiteral("CRÉDITO FISCAL") : QStringLiteral("DÉBITO FISCAL"),
                               QStringLiteral("RETENCIONES")};
    for (int i = 0; i < 3; ++i) {
        hoja.escribir_texto(c + 2 * i, encabezado, titulos[i]);
        alinear(hoja, c + 2 * i, encabezado, AlineacionH::Derecha);
    }
    hoja.set_bordes(Rango{c, encabezado, c + 5, encabezado}, EstiloBorde::Fino, true, kLuz3d);
    int primera = 0, f = 0;
    const auto linea = [&](const QString& etiqueta, double base, double iva, double ret, bool total = false) {
        agregar_fila_hoja(hoja);
        f = hoja.filas();
        if (!primera) primera = f;
        hoja.escribir_texto(c - 2, f, etiqueta);
        hoja.unir(c - 2, f, 2, 1);
        if (total)
            hoja.modificar_estilo(c - 2, f, [](EstiloCelda& e) {
                e.negrita = true;
                e.alineacion_h = AlineacionH::Derecha;
            });
        const double montos[] = {base, iva, ret};
        for (int i = 0; i < 3; ++i) {
            monto(hoja, c + 2 * i, f, montos[i], total);
            hoja.unir(c + 2 * i, f, 2, 1);
        }
    };
    linea(QStringLiteral("TOTAL ") + tipo + QStringLiteral(" INTERNAS EXENTAS:"), s.total_exento, 0, 0);
    if (compras) linea(QStringLiteral("TOTAL ") + tipo + QStringLiteral(" EXONERADAS Y NO SUJETAS:"), base_ns, iva_ns, 0);
    if (compras)
        linea(tipo + QStringLiteral(" DE IMPORTACION"), imp.total_exento + imp.total_base, imp.total_iva, 0);
    else
        linea(tipo + QStringLiteral(" DE EXPORTACION"), 0, 0, 0);
    linea(tipo_titulo + QStringLiteral(" interna afectadas solo por alicuota general ") + texto_tasa("A") + QStringLiteral(" %"),
          t.total_reporte2, t.total_reporte3, ret_a);
    // The part at the additional rate, when the period has one (the general row leaves it out).
    const bool con_adicional = s.base_adicional != 0 || s.total_adicional != 0;
    if (con_adicional)
        linea(tipo_titulo + QStringLiteral(" interna afectadas por alicuota general mas alicuota adicional ") + texto_tasa("C") +
                  QStringLiteral(" %"),
              s.base_adicional, s.total_adicional, ret_c);
    // Both reduced rates (the general row leaves them out too).
    const double base_reducida = s.base_reducido + s.base_reducidoD, iva_reducido = s.total_reducido + s.total_reducidoD;
    linea(tipo_titulo + QStringLiteral(" afectadas solo por alicuota reducida ") + texto_tasa("B") + QStringLiteral(" %"),
          base_reducida, iva_reducido, ret_b + ret_d);
    const bool con_excedente = compras && incluir_excedente == 1;
    if (con_excedente) {
        linea(QStringLiteral("Excedente Créditos Fiscales del Mes Anterior"), 0, excedente, 0);
        alinear(hoja, c - 2, f, AlineacionH::Izquierda);
    }
    // Every line of the block in the totals: the general, additional and reduced parts add up to
    // the documents' taxable amounts and IVA.
    const double base_total = t.total_reporte2 + s.total_exento + base_ns + (compras ? imp.total_exento + imp.total_base : 0) +
                              base_reducida + s.base_adicional;
    const double iva_total = t.total_reporte3 + (compras ? imp.total_iva : 0) + (con_excedente ? excedente : 0) + iva_ns +
                             iva_reducido + s.total_adicional;
    linea(QStringLiteral("TOTAL GENERAL"), base_total, iva_total, ret_a + ret_b + ret_c + ret_d, true);
    hoja.set_bordes(Rango{c - 2, primera, c + 5, f}, EstiloBorde::Fino, true, kLuz3d);
    const double base_prorrateo = t.total_reporte2 + s.total_exento;
    if (!compras && incluir_prorrateo == 1 && s.total_exento > 0 && base_prorrateo != 0) {
        agregar_fila_hoja(hoja);
        const int p = hoja.filas();
        hoja.escribir_texto(c - 2, p, QStringLiteral("PRORRATEO"));
        // The ratio unrounded, not in the sheet's number form.
        hoja.escribir_numero(c, p, t.total_reporte2 / base_prorrateo);
        hoja.set_formato(c, p, QStringLiteral("General"));
        hoja.unir(c, p, 2, 1);
        for (int col : {c - 2, c})
            hoja.modificar_estilo(col, p, [](EstiloCelda& e) {
                e.negrita = true;
                e.alineacion_h = AlineacionH::Derecha;
            });
    }
}

void agregar_resumen_general_libro(Hoja& hoja, const QString& tipo, const QString& tipo_titulo, const QDate& desde,
                                   quint8 incluir_excedente, int columna, const QDate& hasta, quint8 incluir_prorrateo,
                                   const SumasResumenLibro& sumas, const SumasResumenLibro& importaciones) {
    escribir_resumen_libro_fiscal(hoja, tipo, tipo_titulo, desde, incluir_excedente, columna, hasta, incluir_prorrateo, sumas,
                                  importaciones);
}

void agregar_resumen_ventas_libro_compras(Hoja& hoja, const QDate& desde, const QDate& hasta, int sucursal,
                                          bool multiplicar_factor) {
    OpcionesLibroVentas o;
    o.desde = desde;
    o.hasta = hasta;
    o.sucursal = sucursal;
    o.multiplicar_factor = multiplicar_factor;
    preparar_resumen_libro_ventas();
    // The lines are counted exactly as the sales book counts them, on a sheet of their own.
    Hoja borrador;
    borrador.set_columnas(21);
    EscritorLibroVentas e(borrador, o, Orden::Documento);
    for (const FilaVenta& r : leer_filas(sql_libro(o))) {
        e.escribir(r, true);
        e.siguiente(true);
    }
    agregar_resumen_libro_iva(hoja, 6, QStringLiteral("VENTAS"));
}

void agregar_resumen_compras_libro_ventas(Hoja& hoja, const QDate& desde, const QDate& hasta, int sucursal) {
    preparar_resumen_libro_compras();
    TiposLibro tipos;
    Recordset rs;
    rs.abrir(armar_sql_libro_compras({}, entre(QStringLiteral("enccompra.fecha_declaracion"), desde, hasta) +
                                             condicion_sucursal(sucursal),
                                         desde, hasta));
    for (; !rs.eof(); rs.siguiente()) {
        const bool anulado =
            rs.texto(QStringLiteral("status")).trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
        const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
        // at two decimals, as the purchase book's cells show each amount
        const auto cuenta = [&](double x) { return monto_libro(cifra_contada(x, anulado, nc)); };
        const auto valor = [&](const char* columna) { return rs.doble(QLatin1String(columna)); };
        const double porc = rs.doble(QStringLiteral("porc_ret_iva"));
        const int ncre = rs.entero(QStringLiteral("ncre"));
        double exento = valor("texcenta");
        // Each part under its own rate, as the purchase book counts it: the general part, the
        // part at the additional rate and the part at the reduced rate.
        const auto parte = [&](double tasa, double base, double iva) {
            acumular_resumen_libro_compras(tasa, cuenta(base), cuenta(exento), cuenta(redondear(iva * porc / 100, 3)), cuenta(iva),
                                           ncre, QString());
            exento = 0;  // the document's exempt amount counts once
        };
        const double piva_adi = rs.doble(QStringLiteral("piva_adi")), piva_red = rs.doble(QStringLiteral("piva_red"));
        const double base_adi = piva_adi > 0 ? valor("biva_adi") : 0, iva_adi = piva_adi > 0 ? valor("tiva_adi") : 0;
        const double base_red = piva_red > 0 ? valor("biva_red") : 0, iva_red = piva_red > 0 ? valor("tiva_red") : 0;
        const double base_general = valor("subtotal") - exento - base_adi - base_red;
        const double iva_general = valor("tiva") - iva_adi - iva_red;
        if ((piva_adi <= 0 && piva_red <= 0) || redondear(base_general, 2) != 0 || redondear(iva_general, 2) != 0)
            parte(rs.doble(QStringLiteral("piva")), base_general, iva_general);
        if (piva_adi > 0) parte(piva_adi, base_adi, iva_adi);
        if (piva_red > 0) parte(piva_red, base_red, iva_red);
    }
    rs.cerrar();
    agregar_resumen_libro_iva(hoja, 6, QStringLiteral("COMPRAS"));
}

}  // namespace morvel
