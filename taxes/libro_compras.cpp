#include "taxes/libro_compras.h"

#include "core/db/conexion.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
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
#include "taxes/libro_ventas.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace morvel {

namespace {

const QString kFormatoMonto = QStringLiteral("#,##0.00");
const QColor kLuz3d(227, 227, 227);

// The pro-rata factor as the partial line's text shows it: its whole number text (up to fifteen
// significant digits), with the decimal comma of the amounts beside it.
QString texto_factor_prorrateo(double f) { return QString::number(f, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

void centro(Hoja& h, int c, int f) {
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}
void monto(Hoja& h, int c, int f, double v) {
    h.escribir_numero(c, f, v);
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.formato = kFormatoMonto; });
}

QString entre(const QString& columna, const QDate& desde, const QDate& hasta) {
    const Sesion& s = sesion();
    return QStringLiteral(" AND %1 >= %2 AND %1 < %3").arg(columna, s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
}
QString sucursal(int s, const QString& columna = QStringLiteral("tipo_doc.campus")) {
    return s > 0 ? QStringLiteral(" AND %1 = %2").arg(columna).arg(s) : QString();
}

// The key of a letter's rate at a date in EstadoLibroCompras::tasas.
QString clave_tasa(const QString& letra, const QDate& fecha) { return letra + QLatin1Char('|') + QString::number(fecha.toJulianDay()); }

// The letter of the rate a line shows when it has no general part.
QString letra_sin_parte_general(const LineaLibroCompras& l) { return l.tiva_red > 0 ? QStringLiteral("B") : QStringLiteral("A"); }

bool es_anulado(const QString& status) {
    return status.trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
}

// The dates and amounts the book's statement reads on MariaDB in one column of texts
// (cifras_unidas_sql), in its order; the declaration date last, read only when asked.
constexpr const char* kCifrasLibro[] = {"factor",    "fecha_emision", "total",    "total_excento", "subtotal", "tiva",
                                        "piva",      "porc_ret_iva",  "piva_red", "biva_red",      "tiva_red", "biva_adi",
                                        "piva_adi",  "tiva_adi",      "fecha_iva", "fecha_declaracion"};
constexpr int kNumCifrasLibro = int(std::size(kCifrasLibro));

// The names of those texts as the book reads them (with the declaration date when
// `con_declaracion`), the IGTF after them: the book's name of the exempt amount is "texcenta".
QStringList nombres_cifras_libro(bool con_declaracion) {
    QStringList r;
    for (int i = 0; i < kNumCifrasLibro; ++i) {
        const char* c = kCifrasLibro[i];
        if (con_declaracion || i < kNumCifrasLibro - 1)
            r << (std::strcmp(c, "total_excento") == 0 ? QStringLiteral("texcenta") : QString::fromLatin1(c));
    }
    r << QStringLiteral("IGTF");
    return r;
}

// The positions of the book query's columns, found once per query: a read by name looks the
// name up again for every value of every row.
struct ColumnasLibroCompras {
    int tipo_doc, fecha_emision, tipo, codigo, razonsocial, num_fact, numcontrol, numeroa, status, td_nc, td_nd, factor, total,
        texcenta, subtotal, biva_red, biva_adi, tiva, tiva_adi, tiva_red, piva, piva_adi, piva_red, cod_exped, ncre, igtf;
    explicit ColumnasLibroCompras(const FilaCifras& rs) {
        const auto en = [&](const char* nombre) { return rs.posicion(QLatin1String(nombre)); };
        tipo_doc = en("tipo_doc");
        fecha_emision = en("fecha_emision");
        tipo = en("tipo");
        codigo = en("codigo");
        razonsocial = en("razonsocial");
        num_fact = en("num_fact");
        numcontrol = en("numcontrol");
        numeroa = en("numeroa");
        status = en("status");
        td_nc = en("td_nc");
        td_nd = en("td_nd");
        factor = en("factor");
        total = en("total");
        texcenta = en("texcenta");
        subtotal = en("subtotal");
        biva_red = en("biva_red");
        biva_adi = en("biva_adi");
        tiva = en("tiva");
        tiva_adi = en("tiva_adi");
        tiva_red = en("tiva_red");
        piva = en("piva");
        piva_adi = en("piva_adi");
        piva_red = en("piva_red");
        cod_exped = en("cod_exped");
        ncre = en("ncre");
        igtf = en("IGTF");
    }
};

// The withholding columns of a query (the book's or the vouchers').
struct ColumnasRetencion {
    int porc_ret_iva, nro_comp_iva, fecha_iva;
    explicit ColumnasRetencion(const FilaCifras& rs)
        : porc_ret_iva(rs.posicion(QStringLiteral("porc_ret_iva"))), nro_comp_iva(rs.posicion(QStringLiteral("nro_comp_iva"))),
          fecha_iva(rs.posicion(QStringLiteral("fecha_iva"))) {}
};

// A document read from the book query, with its amounts as the book counts them.
LineaLibroCompras linea_de(const FilaCifras& rs, const ColumnasLibroCompras& p) {
    LineaLibroCompras l;
    l.tipo_doc = rs.texto(p.tipo_doc);
    l.fecha = rs.fecha(p.fecha_emision);
    l.tipo = rs.texto(p.tipo);
    l.codigo = rs.texto(p.codigo);
    l.razonsocial = rs.texto(p.razonsocial);
    l.num_fact = rs.texto(p.num_fact);
    l.numcontrol = rs.texto(p.numcontrol);
    l.numeroa = rs.texto(p.numeroa);
    l.status = rs.texto(p.status);
    l.td_nc = a_entero(rs.campo(p.td_nc)) != 0;
    l.td_nd = a_entero(rs.campo(p.td_nd)) != 0;
    const double f = rs.numero(p.factor);
    const double factor = f > 0 ? f : 1.0;
    const bool anulado = es_anulado(l.status);
    const auto m = [&](int columna) {
        const double x = rs.numero(columna);
        return factor * cifra_contada(x, anulado, l.td_nc);
    };
    l.total = m(p.total);
    l.texcenta = m(p.texcenta);
    l.subtotal = m(p.subtotal);
    l.biva_red = m(p.biva_red);
    l.biva_adi = m(p.biva_adi);
    l.tiva = m(p.tiva);
    l.tiva_adi = m(p.tiva_adi);
    l.tiva_red = m(p.tiva_red);
    l.piva = rs.numero(p.piva);
    l.piva_adi = rs.numero(p.piva_adi);
    l.piva_red = rs.numero(p.piva_red);
    l.cod_exped = rs.texto(p.cod_exped);
    l.ncre = a_entero(rs.campo(p.ncre));
    l.igtf = rs.numero(p.igtf);
    return l;
}

void con_retencion(LineaLibroCompras& l, const FilaCifras& rs, const ColumnasRetencion& p, FechasLibro& fechas) {
    l.porc_ret_iva = rs.numero(p.porc_ret_iva);
    l.nro_comp_iva = rs.texto(p.nro_comp_iva);
    const QDate f = rs.fecha(p.fecha_iva);
    l.fecha_comprobante_iva = !l.nro_comp_iva.isEmpty() && f.isValid() ? fechas.texto(f) : QString();
}

// A document of the book with the day it was declared.
struct DocumentoDeclarado {
    LineaLibroCompras linea;
    QDate declaracion;
};

QString condicion_libro(const OpcionesLibroCompras& o) {
    return entre(QStringLiteral("enccompra.fecha_declaracion"), o.desde, o.hasta) + sucursal(o.sucursal);
}

// The book's statement (armar_sql_libro_compras). On MariaDB with only the columns the lines write,
// over the same tables, conditions and order: its driver works out every column's length again for
// each value it returns. The dates and amounts come as the server's texts, all in one column
// (kCifrasLibro, then the IGTF); the flags and the credit mark, whole numbers, are read as the
// numbers they are, which its driver converts exactly.
QString sql_documentos(const OpcionesLibroCompras& o, bool declaracion) {
    if (conexion().es_sqlite()) return armar_sql_libro_compras(o.tipo_doc, condicion_libro(o), o.desde, o.hasta);
    QStringList columnas{QStringLiteral("proveedor.tipo"), QStringLiteral("proveedor.codigo"),
                         QStringLiteral("proveedor.nombre AS razonsocial"), QStringLiteral("enccompra.tipo_doc"),
                         QStringLiteral("enccompra.numero AS num_fact"), QStringLiteral("enccompra.numcontrol"),
                         QStringLiteral("enccompra.numeroa"), QStringLiteral("enccompra.nro_comp_iva"), QStringLiteral("enccompra.cod_exped"),
                         QStringLiteral("enccompra.status"), QStringLiteral("tipo_doc.td_nc"), QStringLiteral("tipo_doc.td_nd"),
                         QStringLiteral("enccompra.ncre")};
    QStringList cifras;
    for (int i = 0; i < kNumCifrasLibro; ++i)
        if (declaracion || i < kNumCifrasLibro - 1) cifras << QStringLiteral("enccompra.") + QLatin1String(kCifrasLibro[i]);
    cifras << igtf_sql_libro_compras(o.desde, o.hasta);
    columnas << cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
    return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
           desde_sql_libro_compras(o.tipo_doc, condicion_libro(o), o.desde, o.hasta);
}

// The book's documents in its order, each with the day it was declared; with `retencion` also
// with its withholding.
std::vector<DocumentoDeclarado> documentos_libro(const OpcionesLibroCompras& o, bool retencion, FechasLibro& fechas) {
    std::vector<DocumentoDeclarado> r;
    Recordset rs;
    rs.abrir(sql_documentos(o, !retencion));
    if (rs.eof()) return r;
    FilaCifras fila(rs, nombres_cifras_libro(!retencion));
    const ColumnasLibroCompras columnas(fila);
    const ColumnasRetencion ret(fila);
    const int declaracion = retencion ? -1 : fila.posicion(QStringLiteral("fecha_declaracion"));
    for (; !rs.eof(); rs.siguiente()) {
        fila.leer();
        r.push_back({linea_de(fila, columnas), declaracion < 0 ? QDate() : fila.fecha(declaracion)});
        if (retencion) con_retencion(r.back().linea, fila, ret, fechas);
    }
    return r;
}

void preparar(Hoja& h, const OpcionesLibroCompras& o) {
    h.quitar_saltos_pagina();
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 14, 2, 3, 3);
    escribir_encabezado_libro_compras(h, o.igtf);
    preparar_encabezado_reporte(h,
                                QStringLiteral("LIBRO DE COMPRAS Desde el ") + o.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + o.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                7, false, 0, 0, 0, 0, false, 2);
}

void cerrar(Hoja& h, const OpcionesLibroCompras& o) {
    if (o.lineas && h.filas() > 10) h.set_bordes(Rango{1, 10, 25, h.filas()}, EstiloBorde::Fino, true, kLuz3d);
    agregar_totales_libro_fiscal(h, 11,
                                 {QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("O"),
                                  QStringLiteral("P"), QString(), QStringLiteral("R"), QString(), QStringLiteral("T")},
                                 9, 0, QStringLiteral("TOTALES:"), QStringLiteral("Y;"));
}

// Writes a line in a row appended for it.
void escribir_agregada(Hoja& h, const LineaLibroCompras& l, EstadoLibroCompras& e) {
    e.fila_general_escrita = false;
    agregar_fila_hoja(h);
    e.fila_actual = h.filas();
    escribir_linea_libro_compras(h, l, e);
    ++e.numero_operacion;
}

}  // namespace

std::pair<bool, bool> EstadoLibroCompras::notas(const QString& tipo_doc) {
    if (tipo_doc.isEmpty()) return {false, false};
    if (tipo_doc == ultimo_tipo) return ultimas_notas;
    const auto i = notas_por_tipo.constFind(tipo_doc);
    const std::pair<bool, bool> r =
        i != notas_por_tipo.cend() ? *i : std::pair<bool, bool>{es_tipo_doc_nota_credito(tipo_doc), es_tipo_doc_nota_debito(tipo_doc)};
    if (i == notas_por_tipo.cend()) notas_por_tipo.insert(tipo_doc, r);
    ultimo_tipo = tipo_doc;
    ultimas_notas = r;
    return r;
}

double EstadoLibroCompras::tasa(const QString& letra, const QDate& fecha) {
    if (fecha == ultima_fecha && letra == ultima_letra && !ultima_letra.isEmpty()) return ultima_tasa;
    const QString clave = clave_tasa(letra, fecha);
    auto i = tasas.constFind(clave);
    if (i == tasas.cend()) i = tasas.insert(clave, porcentaje_iva_vigente(letra, fecha));
    ultima_letra = letra;
    ultima_fecha = fecha;
    ultima_tasa = *i;
    return ultima_tasa;
}

void EstadoLibroCompras::leer_tasas(const std::vector<const LineaLibroCompras*>& lineas) {
    for (const QString& letra : {QStringLiteral("A"), QStringLiteral("B")}) {
        QList<QDate> fechas;
        for (const LineaLibroCompras* l : lineas)
            if (letra_sin_parte_general(*l) == letra) fechas << l->fecha;
        QHash<QDate, double> leidas;
        leer_porcentajes_iva(letra, fechas, leidas);
        for (auto i = leidas.cbegin(); i != leidas.cend(); ++i)
            tasas.insert(clave_tasa(letra, i.key()), i.value());
    }
}

void escribir_linea_libro_compras(Hoja& h, const LineaLibroCompras& l, EstadoLibroCompras& e) {
    const auto [nc, nd] = e.notas(l.tipo_doc);
    // The same few style changes on every line, each worked out once per prior style.
    static const char cambios = 0;
    const auto centro = [](Hoja& hoja, int c, int fila) {
        hoja.modificar_estilo(c, fila, &cambios, 1, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Centro; });
    };
    // An amount as the cell shows it: the totals row and the summary (read from the cells) add
    // what the lines show.
    const auto monto = [](Hoja& hoja, int c, int fila, double v) {
        hoja.escribir_numero(c, fila, monto_libro(v));
        hoja.modificar_estilo(c, fila, &cambios, 2, [](EstiloCelda& s) { s.formato = kFormatoMonto; });
    };
    // A rate as it is (the summary finds its row by it).
    const auto tasa_en = [](Hoja& hoja, int c, int fila, double v) {
        hoja.escribir_numero(c, fila, v);
        hoja.modificar_estilo(c, fila, &cambios, 2, [](EstiloCelda& s) { s.formato = kFormatoMonto; });
    };
    int f = e.fila_actual;
    if (h.filas() < f) h.set_filas(f);
    h.escribir_numero_entero(1, f, e.numero_operacion);
    centro(h, 1, f);
    h.escribir_texto(2, f, e.fechas.texto(l.fecha));
    centro(h, 2, f);
    h.escribir_texto(3, f, l.tipo + QLatin1Char('-') + l.codigo);
    centro(h, 3, f);
    h.escribir_texto(4, f, l.razonsocial.left(2000));
    h.modificar_estilo(4, f, &cambios, 3, [](EstiloCelda& s) { s.ajustar = true; });
    h.set_alto_fila(f, h.alto_necesario_fila(f) + 4);
    if (!nc && !nd) h.escribir_texto(5, f, l.num_fact);
    h.escribir_texto(6, f, l.numcontrol);
    h.modificar_estilo(6, f, &cambios, 4, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Izquierda; });
    if (nd) h.escribir_texto(7, f, l.num_fact);
    if (nc) h.escribir_texto(8, f, l.num_fact);
    // the line's status is never passed: an annulled document reads as any other ("01 -Reg" ...)
    h.escribir_texto(9, f, tipo_transaccion_libro(QStringLiteral("PENDIENTE"), l.td_nc, l.td_nd));
    centro(h, 9, f);
    h.escribir_texto(10, f, nc || nd ? l.numeroa : QString());
    monto(h, 11, f, l.total);
    monto(h, 12, f, l.texcenta);

    const auto parte = [&](int fila, double base, double tasa, double iva) {
        const int c = l.ncre == 0 ? 13 : 16, otra = l.ncre == 0 ? 16 : 13;
        monto(h, c, fila, base);
        tasa_en(h, c + 1, fila, tasa);
        monto(h, c + 2, fila, iva);
        for (int i = 0; i < 3; ++i) monto(h, otra + i, fila, 0);
    };
    const auto cola = [&](int fila) {
        h.escribir_texto(19, fila, l.cod_exped);
        h.escribir_texto(21, fila, l.nro_comp_iva);
        h.escribir_texto(22, fila, l.tipo_doc);
        h.escribir_texto(23, fila, l.fecha_comprobante_iva);
        h.escribir_numero_entero(24, fila, l.ncre);
    };
    if (redondear(l.biva_red, 2) != redondear(l.subtotal - l.texcenta, 2)) {
        e.fila_general_escrita = true;
        const double iva_general = l.tiva - l.tiva_adi - l.tiva_red;
        if (l.ncre == 0)
            parte(f, l.subtotal - l.texcenta - l.biva_red - l.biva_adi, l.piva, iva_general);
        else
            parte(f, l.subtotal - l.texcenta - l.biva_red, l.piva, iva_general);
        monto(h, 20, f, redondear(iva_general * (l.porc_ret_iva / 100), 3));
    } else {
        monto(h, 13, f, 0);
        tasa_en(h, 14, f, l.tasa_comprobante > 0 ? l.tasa_comprobante : e.tasa(letra_sin_parte_general(l), l.fecha));
        for (int c = 15; c <= 18; ++c) monto(h, c, f, 0);
        monto(h, 20, f, l.iva_sujeto_retencion != 0 ? redondear(l.iva_sujeto_retencion * l.porc_ret_iva / 100, 2) : 0);
    }
    cola(f);
    monto(h, 25, f, l.igtf);

    const auto adicional = [&](double base, double tasa, double iva, double igtf) {
        if (e.fila_general_escrita) {
            h.set_filas(h.filas() + 1);
            ++e.numero_operacion;
            f = ++e.fila_actual;
        }
        parte(f, base, tasa, iva);
        monto(h, 20, f, redondear(l.porc_ret_iva / 100 * iva, 3));
        cola(f);
        monto(h, 25, f, igtf);
    };
    if (l.piva_adi > 0) adicional(l.biva_adi, l.piva_adi, l.tiva_adi, l.igtf);
    if (l.piva_red > 0) adicional(l.biva_red, l.piva_red, l.tiva_red, 0);
}

void escribir_encabezado_libro_compras(Hoja& hoja, bool igtf) {
    struct Columna {
        const char* textos[4];
        double ancho;
    };
    static const Columna columnas[25] = {
        {{"", "Nro.", "", ""}, 3.75},
        {{"", "Fecha", "", ""}, 6.9},
        {{"", "Rif", "", ""}, 9.58},
        {{"", "Nombre ó Razón Social", "", ""}, 40.35},
        {{"", "Nro. Factura", "", ""}, 8.83},
        {{"", "Nro. Control", "", ""}, 8.83},
        {{"", "Nro. Nota", "de Débito", ""}, 0},
        {{"", "Nro. Nota", "de Crédito", ""}, 0},
        {{"", "Tipo de", "Transacción", ""}, 9.25},
        {{"Nro. de", "Factura", "Afectada", ""}, 8.25},
        {{"Total de Compras", "", "Incluyendo", "IVA"}, 8.83},
        {{"", "Exentas/", "No", "Gravadas"}, 7.87},
        {{"Compras Internas Gravadas ó", " Importación", "Base", ""}, 0},
        {{"", "", "Alicuota", ""}, 5.58},
        {{"", "", "Crédito", "Fiscal"}, 0},
        {{"Compras Internas ", "No Sujetas", "Base", ""}, 0},
        {{"", "", "Alicuota", ""}, 6.9},
        {{"", "", "Crédito ", "Fiscal N/D"}, 0},
        {{"", "Número ", "Expediente", ""}, 8.75},
        {{"", "Ret IVA", "", ""}, 7.9},
        {{"", "Comprobante IVA", "", ""}, 11.16},
        {{"", "", "", ""}, 0},
        {{"", "Fecha IVA", "", ""}, 6.4},
        {{"", "", "", ""}, 0},
        {{"", "(3%) IGTF", "", ""}, 9},
    };
    dimensionar_hoja_reporte(hoja, 9, 25);
    hoja.set_encabezados_visibles(false);
    for (int c = 1; c <= 25; ++c) {
        const Columna& col = columnas[c - 1];
        for (int f = 0; f < 4; ++f) {
            const QString t = QString::fromUtf8(col.textos[f]);
            if (!t.isEmpty()) hoja.escribir_texto(c, 6 + f, t);
        }
        if (c != 22 && c != 24) {
            hoja.modificar_estilo(Rango{c, 6, c, 9}, [](EstiloCelda& e) {
                e.color_fondo = QColor(192, 192, 192);
                e.alineacion_h = AlineacionH::Centro;
            });
            hoja.set_bordes(Rango{c, 6, c, 9}, EstiloBorde::Fino, true, QColor(Qt::black));
        }
        if (col.ancho > 0) hoja.set_ancho_columna(c, col.ancho);
    }
    hoja.unir(11, 6, 2, 1);
    hoja.unir(13, 6, 3, 1);
    hoja.unir(13, 7, 3, 1);
    hoja.unir(16, 6, 3, 1);
    hoja.unir(16, 7, 3, 1);
    for (int c : {22, 24}) {
        hoja.set_ancho_columna(c, 0);
        hoja.ocultar_columna(c);
    }
    hoja.set_ancho_columna(25, igtf ? 9 : 0);
    hoja.ocultar_columna(25, !igtf);
}

int llenar_libro_compras(Hoja& hoja, const OpcionesLibroCompras& o) {
    preparar(hoja, o);
    // The documents are read first, so that the sheet is sized for them before their lines are written.
    EstadoLibroCompras e;
    const std::vector<DocumentoDeclarado> lineas = documentos_libro(o, true, e.fechas);
    {
        std::vector<const LineaLibroCompras*> todas;
        for (const DocumentoDeclarado& d : lineas) todas.push_back(&d.linea);
        e.leer_tasas(todas);
    }
    hoja.set_filas(9 + int(lineas.size()));
    for (const DocumentoDeclarado& d : lineas) {
        e.fila_general_escrita = false;
        escribir_linea_libro_compras(hoja, d.linea, e);
        ++e.numero_operacion;
        ++e.fila_actual;
    }
    cerrar(hoja, o);
    return int(lineas.size());
}

int llenar_libro_compras_por_comprobante(Hoja& hoja, const OpcionesLibroCompras& o) {
    preparar(hoja, o);
    EstadoLibroCompras e;
    int lineas = 0;
    // Documents declared in the period: those issued before it first, the others by their day.
    std::vector<LineaLibroCompras> anteriores;
    std::map<QDate, std::vector<LineaLibroCompras>> por_dia;
    for (DocumentoDeclarado& d : documentos_libro(o, false, e.fechas)) {
        if (d.linea.fecha < o.desde)
            anteriores.push_back(std::move(d.linea));
        else
            por_dia[d.declaracion].push_back(std::move(d.linea));
    }
    Recordset rs;
    // The withholding vouchers of the period: one line per document, rate and letter of its taxed
    // lines (its amounts converted by its factor), and the annulled vouchers.
    struct Comprobante {
        QString numero;
        LineaLibroCompras linea;
    };
    std::map<QDate, std::vector<Comprobante>> comprobantes;
    // On MariaDB the dates and amounts come as the server's text (consulta_agrupada_cifras_texto).
    // The period's vouchers lead the join (MariaDB by STRAIGHT_JOIN): its planner may otherwise
    // read every purchase line first, or lead by the suppliers and group the lines of all their
    // purchases through a temporary table.
    const QString resto =
        QStringLiteral(" FROM ((enccompra a %1 rencompra d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero "
                       "AND d.codprov = a.codprov) %1 proveedor b ON b.codprov = a.codprov) "
                       "%1 tipo_doc c ON c.td_tipo = a.tipo_doc %1 ret_iva r ON r.ret_id = a.ret_iva "
                       "WHERE d.porc_iva <> 0 AND a.porc_ret_iva <> 0")
            .arg(conexion().es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN")) +
        entre(QStringLiteral("a.fecha_iva"), o.desde, o.hasta) + sucursal(o.sucursal, QStringLiteral("c.campus")) +
        QStringLiteral(" GROUP BY a.tipo_doc, a.numero, a.codprov, a.numcontrol, a.numeroa, a.fecha_iva, "
                       "a.nro_comp_iva, a.porc_ret_iva, a.piva_adi, a.tiva_adi, a.biva_adi, a.tiva_red, a.ncre, a.factor, "
                       "a.status, b.tipo, b.codigo, b.nombre, d.porc_iva, d.tipo_iva");
    // One row per document, rate and letter of its taxed lines. Documents that share a voucher and
    // a rate follow their key (the order SQLite's grouping gave them), so both back ends list them
    // alike.
    rs.abrir(consulta_agrupada_cifras_texto(
        conexion(),
        {QStringLiteral("a.tipo_doc"), QStringLiteral("a.numero"), QStringLiteral("a.codprov"), QStringLiteral("a.numcontrol"),
         QStringLiteral("a.numeroa"), QStringLiteral("a.fecha_iva"), QStringLiteral("a.nro_comp_iva"), QStringLiteral("a.porc_ret_iva"),
         QStringLiteral("a.piva_adi"), QStringLiteral("a.tiva_adi"), QStringLiteral("a.biva_adi"), QStringLiteral("a.tiva_red"),
         QStringLiteral("a.ncre"),
         QStringLiteral("a.factor"), QStringLiteral("a.status"), QStringLiteral("b.tipo"), QStringLiteral("b.codigo"),
         QStringLiteral("b.nombre"), QStringLiteral("d.porc_iva"), QStringLiteral("d.tipo_iva"),
         // at the nine decimals the server gives that product of five-decimal columns over 100
         columna_a_decimales_sql(conexion(), QStringLiteral("SUM(d.precio * d.cantidad * d.porc_iva / 100)"), 9) +
             QStringLiteral(" AS iva_tasa")},
        resto,
        {QStringLiteral("fecha_iva"), QStringLiteral("porc_ret_iva"), QStringLiteral("piva_adi"), QStringLiteral("tiva_adi"),
         QStringLiteral("biva_adi"), QStringLiteral("tiva_red"), QStringLiteral("ncre"), QStringLiteral("factor"), QStringLiteral("porc_iva"), QStringLiteral("iva_tasa")},
        QStringLiteral("a.nro_comp_iva, d.porc_iva, a.tipo_doc, a.numero, a.codprov, d.tipo_iva")));
    if (!rs.eof()) {
        // the columns by position, found once
        const FilaCifras fila(rs, {});
        const ColumnasRetencion retencion(fila);
        const auto posicion = [&rs](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
        const int c_tipo_doc = posicion("tipo_doc"), c_fecha_iva = posicion("fecha_iva"), c_tipo = posicion("tipo"),
                  c_codigo = posicion("codigo"), c_nombre = posicion("nombre"), c_numero = posicion("numero"),
                  c_numcontrol = posicion("numcontrol"), c_numeroa = posicion("numeroa"), c_status = posicion("status"),
                  c_factor = posicion("factor"), c_porc_iva = posicion("porc_iva"),
                  c_iva_tasa = posicion("iva_tasa"), c_tiva_adi = posicion("tiva_adi"), c_tiva_red = posicion("tiva_red"),
                  c_ncre = posicion("ncre"), c_biva_adi = posicion("biva_adi"), c_codprov = posicion("codprov");
        // the row of each document that withholds its additional IVA: the one at its highest rate
        QHash<QString, std::pair<QDate, size_t>> con_adicional;
        for (; !rs.eof(); rs.siguiente()) {
            LineaLibroCompras l;
            l.tipo_doc = a_texto(rs.campo(c_tipo_doc));
            l.fecha = a_fecha(rs.campo(c_fecha_iva));
            l.tipo = a_texto(rs.campo(c_tipo));
            l.codigo = a_texto(rs.campo(c_codigo));
            l.razonsocial = a_texto(rs.campo(c_nombre));
            l.num_fact = a_texto(rs.campo(c_numero));
            l.numcontrol = a_texto(rs.campo(c_numcontrol));
            l.numeroa = a_texto(rs.campo(c_numeroa));
            l.status = a_texto(rs.campo(c_status));
            std::tie(l.td_nc, l.td_nd) = e.notas(l.tipo_doc);
            const double f = a_doble(rs.campo(c_factor));
            const double factor = f > 0 ? f : 1.0;
            const bool anulado = es_anulado(l.status);
            const auto m = [&](double x) { return factor * cifra_contada(x, anulado, l.td_nc); };
            l.piva = a_doble(rs.campo(c_porc_iva));
            // A purchase's lines at the additional rate (their base kept) are a rate row of their
            // own here; an import's additional IVA, outside its lines, is withheld once, on the
            // document's row at its highest rate. A row shows the rate of its lines and the
            // withholding of its whole base (no additional part written over it).
            const bool adicional_aparte = a_doble(rs.campo(c_biva_adi)) == 0;
            const double iva_adicional = adicional_aparte ? m(a_doble(rs.campo(c_tiva_adi))) : 0;
            l.tiva = m(a_doble(rs.campo(c_iva_tasa)));
            l.tiva_red = m(a_doble(rs.campo(c_tiva_red)));
            l.ncre = a_entero(rs.campo(c_ncre));
            l.iva_sujeto_retencion = l.tiva;
            // the row's withholding counts under the rate of its lines
            l.tasa_comprobante = l.piva;
            con_retencion(l, fila, retencion, e.fechas);
            std::vector<Comprobante>& del_dia = comprobantes[l.fecha];
            if (iva_adicional != 0) {
                const QString clave = l.tipo_doc + QLatin1Char('\x1f') + l.num_fact + QLatin1Char('\x1f') + a_texto(rs.campo(c_codprov));
                const auto i = con_adicional.constFind(clave);
                if (i == con_adicional.cend()) {
                    l.iva_sujeto_retencion += iva_adicional;
                    con_adicional.insert(clave, {l.fecha, del_dia.size()});
                } else if (Comprobante& antes = comprobantes[i->first][i->second]; l.piva > antes.linea.piva) {
                    antes.linea.iva_sujeto_retencion -= iva_adicional;
                    l.iva_sujeto_retencion += iva_adicional;
                    con_adicional.insert(clave, {l.fecha, del_dia.size()});
                }
            }
            del_dia.push_back({l.nro_comp_iva, l});
        }
    }
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0") +
             entre(QStringLiteral("ra_fecha"), o.desde, o.hasta));
    for (; !rs.eof(); rs.siguiente()) {
        LineaLibroCompras l;
        l.fecha = rs.fecha(QStringLiteral("ra_fecha"));
        l.razonsocial = QStringLiteral("**ANULADO**");
        l.nro_comp_iva = rs.texto(QStringLiteral("ra_numero"));
        l.fecha_comprobante_iva = e.fechas.texto(l.fecha);
        comprobantes[l.fecha].push_back({l.nro_comp_iva, l});
    }
    rs.cerrar();

    {
        std::vector<const LineaLibroCompras*> todas;
        for (const LineaLibroCompras& l : anteriores) todas.push_back(&l);
        for (const auto& [dia, lineas_dia] : por_dia)
            for (const LineaLibroCompras& l : lineas_dia) todas.push_back(&l);
        for (const auto& [dia, del_dia] : comprobantes)
            for (const Comprobante& c : del_dia) todas.push_back(&c.linea);
        e.leer_tasas(todas);
    }
    for (const LineaLibroCompras& l : anteriores) {
        escribir_agregada(hoja, l, e);
        ++lineas;
    }
    for (QDate d = o.desde; o.desde.isValid() && d <= o.hasta; d = d.addDays(1)) {
        if (const auto i = por_dia.find(d); i != por_dia.end())
            for (const LineaLibroCompras& l : i->second) {
                escribir_agregada(hoja, l, e);
                ++lineas;
            }
        if (auto i = comprobantes.find(d); i != comprobantes.end()) {
            std::stable_sort(i->second.begin(), i->second.end(),
                             [](const Comprobante& a, const Comprobante& b) { return a.numero < b.numero; });
            for (const Comprobante& c : i->second) {
                escribir_agregada(hoja, c.linea, e);
                ++lineas;
            }
        }
    }
    cerrar(hoja, o);
    return lineas;
}

void acumular_resumen_desde_grilla(const Hoja& h, bool seniat) {
    for (int f = 10; f < h.filas(); ++f) {
        const double exento = h.numero(12, f);
        const double base = h.numero(13, f) + h.numero(16, f);
        const double tasa = h.numero(14, f) + h.numero(17, f);
        const double iva = h.numero(15, f) + h.numero(18, f);
        const double retenido = h.numero(20, f);
        const int no_sujeta = int(h.numero(24, f));
        if (seniat)
            acumular_resumen_libro_compras_simple(tasa, base, exento, retenido, iva, no_sujeta);
        else
            acumular_resumen_libro_compras(tasa, base, exento, retenido, iva, no_sujeta, h.texto(19, f).trimmed());
    }
}

BloqueCreditosFiscales calcular_creditos_fiscales(const QDate& desde, const QDate& hasta, int suc) {
    // IVA as the book counts it: a credit note lowers, an annulled document is zero.
    const QString agregado =
        QStringLiteral("SUM(%1)").arg(cifra_contada_sql(QStringLiteral("a.tiva"), QStringLiteral("a.status"), QStringLiteral("c.td_nc")));
    const QString rama = suc > 0 ? QStringLiteral(" and c.campus = ?") : QString();
    QVariantList v;
    if (suc > 0) v << suc;
    const auto total = [&](const QString& extra) { return total_libro_compras_periodo(agregado, rama + extra, desde, hasta, v); };
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    BloqueCreditosFiscales b;
    b.factor = factor_prorrateo_ventas(desde, hasta, rama, v);
    b.periodo = total({});
    b.deducibles = total(QStringLiteral(" and a.ncre = 0 and a.dpro = 0"));
    // "Compras no Sujetas como Ajustes en el periodo" (stored by the consolidated IVA summary): a
    // period without deductible credit counts 1 of it, on its line and in the lines below.
    if (b.deducibles == 0 && a_doble(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Pvn"), QStringLiteral("ns"), 0)) != 0)
        b.deducibles = 1;
    const double prorrateables = total(QStringLiteral(" and a.dpro = ") + verdadero);
    b.parciales = b.factor * (prorrateables != 0 ? prorrateables : b.periodo - b.deducibles);
    b.no_deducibles = total(QStringLiteral(" and a.ncre = ") + verdadero);
    b.total = b.deducibles + b.parciales - b.no_deducibles;
    return b;
}

void agregar_bloque_creditos_fiscales(Hoja& h, const QDate& desde, const QDate& hasta, int suc) {
    const BloqueCreditosFiscales b = calcular_creditos_fiscales(desde, hasta, suc);
    h.set_filas(h.filas() + 2);
    const int primera = h.filas();
    const auto fila = [&](const QString& etiqueta, double valor) {
        const int f = h.filas();
        h.escribir_texto(4, f, etiqueta);
        monto(h, 5, f, valor);
        return f;
    };
    fila(QStringLiteral("Créditos Fiscales del período"), b.periodo);
    agregar_fila_hoja(h);
    fila(QStringLiteral("Créditos Fiscales del período deducibles"), b.deducibles);
    agregar_fila_hoja(h);
    const int f = fila(QStringLiteral("Créditos Fiscales parcialmente deducibles"), b.parciales);
    h.escribir_texto(6, f, QStringLiteral("(") + formatear_numero(b.periodo, empresa().formato_numero) + QStringLiteral(" - ") +
                               formatear_numero(b.deducibles, empresa().formato_numero) + QStringLiteral(") * ") +
                               texto_factor_prorrateo(b.factor));
    agregar_fila_hoja(h);
    fila(QStringLiteral("Créditos Fiscales no deducibles"), -b.no_deducibles);
    agregar_fila_hoja(h);
    const int t = fila(QStringLiteral("Total Créditos Fiscales"), b.total);
    h.modificar_estilo(Rango{4, t, 5, t}, [](EstiloCelda& e) { e.negrita = true; });
    h.set_bordes(Rango{4, primera, 6, t}, EstiloBorde::Fino, true, QColor(Qt::black));
}

}  // namespace morvel
