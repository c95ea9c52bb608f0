#include "taxes/libro_ventas_variantes.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace morvel {

namespace {

const QString kFormatoMonto = QStringLiteral("#,##0.00");
const QColor kGrisEncabezado(192, 192, 192);

// One sales document as the grouped books read it.
struct DocumentoVenta {
    QDate fecha;
    QString tipo_doc, tipo, codcli, razonsocial, maquina, z, numero, num_fact, dirigido;
    double piva = 0, piva_red = 0;
    double total = 0, exento = 0, base = 0, iva = 0, retenido = 0;  // as the book counts them
};

// The fiscal sales documents that meet `condicion` (its values bound), by issue date.
std::vector<DocumentoVenta> leer_documentos(const QString& condicion, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.fecha_emision, a.tipo_doc, a.tipo, a.codcli, b.razonsocial, a.nro_maquina, a.nro_fact_z, "
                            "a.numero, a.num_fact, a.dirigido, a.piva, a.piva_red, a.total, a.texcenta, a.subtotal, a.biva_red, "
                            "a.tiva, a.porc_ret_iva, a.status, c.td_nc, a.biva_adi, a.piva_adi, a.tiva_adi, a.tiva_red "
                            "FROM encventa a INNER JOIN clientes b ON b.tipo = a.tipo AND b.codigo = a.codcli "
                            "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE c.td_fiscal <> 0 ") +
                 condicion + QStringLiteral(" ORDER BY a.fecha_emision"),
             valores);
    std::vector<DocumentoVenta> docs;
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoVenta d;
        d.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.tipo = rs.texto(QStringLiteral("tipo"));
        d.codcli = rs.texto(QStringLiteral("codcli"));
        d.razonsocial = rs.texto(QStringLiteral("razonsocial"));
        d.maquina = rs.texto(QStringLiteral("nro_maquina"));
        d.z = rs.texto(QStringLiteral("nro_fact_z"));
        d.numero = rs.texto(QStringLiteral("numero")).trimmed();
        d.num_fact = rs.texto(QStringLiteral("num_fact")).trimmed();
        d.dirigido = rs.texto(QStringLiteral("dirigido"));
        d.piva = rs.doble(QStringLiteral("piva"));
        d.piva_red = rs.doble(QStringLiteral("piva_red"));
        const bool anulado =
            rs.texto(QStringLiteral("status")).trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
        const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
        // each amount at two decimals, as a book's cell shows it: a line of several documents adds
        // them so, and so does the summary under the book
        const auto c = [&](double x) { return monto_libro(cifra_contada(x, anulado, nc)); };
        d.total = c(rs.doble(QStringLiteral("total")));
        d.exento = c(rs.doble(QStringLiteral("texcenta")));
        const double retencion = rs.doble(QStringLiteral("porc_ret_iva")) / 100;
        // Each part at a rate of its own (general, additional, reduced) is a line of its own under
        // that rate; the first carries the document's total and exempt amount.
        const auto m = [&](const char* columna) { return rs.doble(QLatin1String(columna)); };
        const std::vector<ParteIvaVenta> partes =
            partes_iva_venta({m("subtotal"), m("tiva"), d.piva, m("biva_adi"), m("piva_adi"), m("tiva_adi"), m("biva_red"),
                              d.piva_red, m("tiva_red")});
        for (size_t i = 0; i < partes.size(); ++i) {
            DocumentoVenta x = d;
            x.piva = partes[i].tasa;
            x.base = c(partes[i].base);
            x.iva = c(partes[i].iva);
            x.retenido = c(retencion * partes[i].iva);
            if (i > 0) x.total = x.exento = 0;
            docs.push_back(std::move(x));
        }
    }
    return docs;
}

QString periodo(const char* columna) {
    return QStringLiteral(" AND a.%1 >= ? AND a.%1 < ?").arg(QLatin1String(columna));
}

// A document number read as a whole number; anything else stops the build.
qint64 numero_entero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(
            (QStringLiteral("El número de documento \"") + texto + QStringLiteral("\" no es un número entero")).toStdString());
    return n;
}

// A text shown with four digits when it is a number ("0000"); other texts as they are.
QString cuatro_digitos(const QString& texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? formatear_numero(n, QStringLiteral("0000")) : t;
}

// The leading number of a text, as a report Val reads it (0 when it starts with no digit).
qint64 valor_inicial(const QString& texto) {
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toLongLong();
}

// One line of a grouped book.
struct Linea {
    QDate fecha;
    QString maquina, nombre, codigo, z;
    qint64 inicial = 0, final_ = 0;
    double total = 0, exento = 0, base = 0, tasa = 0, iva = 0, retenido = 0;
};

// Groups the documents by the key each gives (in the order they come), summing their amounts;
// `primera` fills the texts of a new line from its first document.
template <class Clave, class Primera>
std::vector<Linea> agrupar(const std::vector<DocumentoVenta>& docs, const QString DocumentoVenta::*numero, Clave clave,
                           Primera primera, bool con_montos) {
    std::vector<Linea> lineas;
    QHash<QString, size_t> indice;
    for (const DocumentoVenta& d : docs) {
        const qint64 n = numero_entero(d.*numero);
        const QString k = clave(d);
        auto it = indice.constFind(k);
        if (it == indice.cend()) {
            Linea l;
            l.fecha = d.fecha;
            l.inicial = l.final_ = n;
            l.tasa = d.piva;
            primera(d, l);
            it = indice.insert(k, lineas.size());
            lineas.push_back(l);
        }
        Linea& l = lineas[*it];
        l.inicial = std::min(l.inicial, n);
        l.final_ = std::max(l.final_, n);
        if (con_montos) {
            l.total += d.total;
            l.exento += d.exento;
            l.base += d.base;
            l.iva += d.iva;
        }
        l.retenido += d.retenido;
    }
    return lineas;
}

void ordenar(std::vector<Linea>& lineas) {
    std::stable_sort(lineas.begin(), lineas.end(), [](const Linea& a, const Linea& b) {
        return a.fecha != b.fecha ? a.fecha < b.fecha : a.inicial < b.inicial;
    });
}

QString clave(std::initializer_list<QString> partes) {
    QString k;
    for (const QString& p : partes) k += p + QChar(0x1f);
    return k;
}

QString fecha_clave(const DocumentoVenta& d) { return d.fecha.toString(Qt::ISODate); }

void alinear(Hoja& h, int c, int f, AlineacionH a) {
    h.modificar_estilo(c, f, [a](EstiloCelda& e) { e.alineacion_h = a; });
}
void monto(Hoja& h, int c, int f, double valor) {
    h.escribir_numero(c, f, valor);
    h.modificar_estilo(c, f, [](EstiloCelda& e) {
        e.formato = kFormatoMonto;
        e.alineacion_h = AlineacionH::Derecha;
    });
}

// A heading cell of rows 6 to 8, spanning `columnas` by `filas` when more than one.
struct Titulo {
    int columna, fila;
    const char* texto;
    int columnas = 1, filas = 1;
};

void escribir_encabezado(Hoja& h, int columnas, std::initializer_list<Titulo> titulos,
                         std::initializer_list<std::pair<int, double>> anchos) {
    dimensionar_hoja_reporte(h, 8, columnas);
    h.set_encabezados_visibles(false);
    for (int f = 6; f <= 8; ++f)
        for (int c = 1; c <= columnas; ++c) h.borrar(c, f);
    for (const Titulo& t : titulos) {
        h.escribir_texto(t.columna, t.fila, QString::fromUtf8(t.texto));
        if (t.columnas > 1 || t.filas > 1) h.unir(t.columna, t.fila, t.columnas, t.filas);
    }
    h.modificar_estilo(Rango{1, 6, columnas, 8}, [](EstiloCelda& e) {
        e.color_fondo = kGrisEncabezado;
        e.alineacion_h = AlineacionH::Centro;
        e.negrita = true;
    });
    h.set_bordes(Rango{1, 6, columnas, 8}, EstiloBorde::Fino, true, QColor(Qt::black));
    for (const auto& [c, ancho] : anchos) h.set_ancho_columna(c, ancho);
}

QString titulo_libro(const OpcionesLibroVentasAgrupado& o) {
    return QStringLiteral("LIBRO DE VENTAS Desde el ") + o.desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Al ") +
           o.hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

// The summary blocks under the totals row: the period's sales and, when asked, its purchases.
void agregar_resumenes(Hoja& h, const OpcionesLibroVentasAgrupado& o, bool con_notas_entrega) {
    const quint8 compras = o.compras ? 1 : 0, prorrateo = o.prorrateo ? 1 : 0;
    agregar_resumen_general_libro(h, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), o.desde, compras, 5, o.hasta, prorrateo,
                                  sumas_ventas_libro(o.desde, o.hasta, con_notas_entrega), SumasResumenLibro{});
    // The imports' line takes their IVA with their additional IVA.
    if (o.compras)
        agregar_resumen_general_libro(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), o.desde, compras, 5, o.hasta,
                                      prorrateo, sumas_compras_nacionales(o.desde, o.hasta, true),
                                      sumas_compras_importacion(o.desde, o.hasta, true));
}

}  // namespace

void escribir_encabezado_libro_ventas_cf(Hoja& hoja) {
    escribir_encabezado(hoja, 14,
                        {{1, 7, "Nro."},
                         {2, 7, "Fecha"},
                         {3, 7, "Nombre ó Razón Social"},
                         {4, 7, "Nota de"},
                         {4, 8, "Crédito"},
                         {5, 6, "Factura", 2, 1},
                         {5, 7, "Inicial", 1, 2},
                         {6, 7, "Final", 1, 2},
                         {7, 7, "Tipo de"},
                         {7, 8, "Transacción"},
                         {8, 6, "Total de Ventas", 2, 1},
                         {8, 7, "Incluyendo"},
                         {8, 8, "Iva"},
                         {9, 7, "Ventas No"},
                         {9, 8, "Gravadas"},
                         {10, 6, "Ventas internas ", 3, 1},
                         {10, 7, "Gravadas o Exportación", 3, 1},
                         {10, 8, "Base"},
                         {11, 8, "Alicuota"},
                         {12, 8, "Impuesto"},
                         {13, 7, "Ret ISLR"},
                         {13, 8, "P/Comprador"},
                         {14, 7, "Ret IVA"},
                         {14, 8, "P/Comprador"}},
                        {{1, 3.75}, {3, 33.35}, {4, 7.75}, {5, 10.25}, {6, 8.5}, {7, 9.25}, {8, 8.25}, {9, 8.83}, {10, 7.87}});
}

void escribir_encabezado_libro_ventas_mf(Hoja& hoja) {
    escribir_encabezado(hoja, 16,
                        {{1, 7, "Nro."},
                         {2, 7, "Fecha"},
                         {3, 6, "Nro"},
                         {3, 7, "Maquina"},
                         {3, 8, "Fiscal"},
                         {4, 7, "Nombre o Razón Social"},
                         {5, 7, "Rif"},
                         {6, 7, "Reporte Z"},
                         {7, 6, "Factura", 2, 1},
                         {7, 7, "Inicial", 1, 2},
                         {8, 7, "Final", 1, 2},
                         {9, 7, "Tipo de"},
                         {9, 8, "Transacción"},
                         {10, 6, "Total de Ventas", 2, 1},
                         {10, 7, "Incluyendo"},
                         {10, 8, "Iva"},
                         {11, 7, "Ventas No"},
                         {11, 8, "Gravadas"},
                         {12, 6, "Ventas internas ", 3, 1},
                         {12, 7, "Gravadas o Exportación", 3, 1},
                         {12, 8, "Base"},
                         {13, 8, "Alicuota"},
                         {14, 8, "Impuesto"},
                         {15, 7, "Ret ISLR"},
                         {15, 8, "P/Comprador"},
                         {16, 7, "Ret IVA"},
                         {16, 8, "P/Comprador"}},
                        {{1, 3.75}, {3, 10.25}, {4, 36.1}, {5, 10.25}, {6, 8.5}, {7, 9.25}, {8, 8.25}, {9, 8.83}, {10, 7.87}});
}

int llenar_libro_ventas_cf(Hoja& h, const OpcionesLibroVentasAgrupado& o) {
    escribir_encabezado_libro_ventas_cf(h);
    preparar_encabezado_reporte(h, titulo_libro(o), 1, false, 0, 0, 0, 0, false, 2);
    const std::vector<DocumentoVenta> docs = leer_documentos(periodo("fecha_emision"), {o.desde, dia_siguiente(o.hasta)});
    const bool resumido = o.resumido;
    std::vector<Linea> lineas = agrupar(
        docs, &DocumentoVenta::numero,
        [resumido](const DocumentoVenta& d) {
            return resumido ? clave({fecha_clave(d), d.tipo_doc, QString::number(d.piva), d.z, d.maquina})
                            : clave({fecha_clave(d), d.tipo_doc, QString::number(d.piva), d.z, d.tipo, d.codcli, d.razonsocial,
                                     d.maquina});
        },
        [resumido](const DocumentoVenta& d, Linea& l) {
            l.nombre = resumido ? QStringLiteral("Resumen deVentas Diarias") : d.razonsocial;
        },
        true);
    ordenar(lineas);
    int f = 9, n = 1;
    for (const Linea& l : lineas) {
        h.set_filas(f);
        h.escribir_numero_entero(1, f, n);
        alinear(h, 1, f, AlineacionH::Centro);
        h.escribir_texto(2, f, l.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(3, f, l.nombre);
        h.escribir_texto(4, f, QStringLiteral("N/A"));
        h.escribir_numero_entero(5, f, double(l.inicial));
        h.escribir_numero_entero(6, f, double(l.final_));
        alinear(h, 5, f, AlineacionH::Derecha);
        alinear(h, 6, f, AlineacionH::Derecha);
        h.escribir_texto(7, f, tipo_transaccion_libro(QStringLiteral("PENDIENTE"), false, false));
        alinear(h, 7, f, AlineacionH::Centro);
        const double montos[] = {l.total, l.exento, l.base, l.tasa, l.iva, 0, 0};
        for (int i = 0; i < 7; ++i) monto(h, 8 + i, f, montos[i]);
        ++f, ++n;
    }
    agregar_totales_libro_fiscal(h, 8,
                                 {QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("J"), QStringLiteral("L"),
                                  QStringLiteral("M"), QStringLiteral("N")},
                                 9, 0, QStringLiteral("TOTALES:"));
    agregar_resumenes(h, o, true);
    bloquear_hoja_reporte(h);
    return n - 1;
}

int llenar_libro_ventas_mf(Hoja& h, const OpcionesLibroVentasAgrupado& o) {
    escribir_encabezado_libro_ventas_mf(h);
    preparar_encabezado_reporte(h, titulo_libro(o), 1, false, 0, 0, 0, 0, false, 2);
    const auto z_dirigido = [](const DocumentoVenta& d) { return d.dirigido.mid(88, 4); };
    // One line per document: its client, its own Z report.
    const auto por_documento = [&](const DocumentoVenta& d) {
        return clave({fecha_clave(d), d.tipo_doc, d.num_fact, QString::number(d.piva_red), QString::number(d.piva), d.maquina,
                      d.tipo, d.codcli, d.razonsocial, z_dirigido(d)});
    };
    const auto del_documento = [](const DocumentoVenta& d, Linea& l) {
        l.maquina = d.maquina;
        l.nombre = d.razonsocial;
        l.codigo = d.codcli;
        l.z = d.z.trimmed().isEmpty() ? QString() : cuatro_digitos(d.z);
    };

    // The IVA withheld in the period on documents issued before it, amounts 0.
    std::vector<Linea> lineas =
        agrupar(leer_documentos(QStringLiteral(" AND a.fecha_emision < ?") + periodo("fecha_iva") +
                                    QStringLiteral(" AND a.porc_ret_iva > 0"),
                                {o.desde, o.desde, dia_siguiente(o.hasta)}),
                &DocumentoVenta::num_fact, por_documento, del_documento, false);
    ordenar(lineas);

    const std::vector<DocumentoVenta> docs = leer_documentos(periodo("fecha_emision"), {o.desde, dia_siguiente(o.hasta)});
    std::vector<Linea> ventas =
        o.resumido ? agrupar(
                         docs, &DocumentoVenta::num_fact,
                         [&](const DocumentoVenta& d) {
                             return clave({fecha_clave(d), d.tipo_doc, QString::number(d.piva), d.maquina, z_dirigido(d)});
                         },
                         [&](const DocumentoVenta& d, Linea& l) {
                             l.maquina = d.maquina;
                             l.nombre = QStringLiteral("CONTRIBUYENTE FINAL");
                             l.codigo = QStringLiteral("S/R");
                             l.z = formatear_numero(double(valor_inicial(z_dirigido(d)) + 1), QStringLiteral("0000"));
                         },
                         true)
                   : agrupar(docs, &DocumentoVenta::num_fact, por_documento, del_documento, true);
    ordenar(ventas);
    lineas.insert(lineas.end(), ventas.begin(), ventas.end());

    int f = 9, n = 1;
    for (const Linea& l : lineas) {
        h.set_filas(f);
        h.escribir_numero_entero(1, f, n);
        alinear(h, 1, f, AlineacionH::Centro);
        h.escribir_texto(2, f, l.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(3, f, l.maquina);
        h.escribir_texto(4, f, l.nombre);
        h.escribir_texto(5, f, l.codigo);
        h.escribir_texto(6, f, l.z);
        h.escribir_numero_entero(7, f, double(l.inicial));
        h.escribir_numero_entero(8, f, double(l.final_));
        alinear(h, 7, f, AlineacionH::Derecha);
        alinear(h, 8, f, AlineacionH::Derecha);
        h.escribir_texto(9, f, tipo_transaccion_libro(QStringLiteral("PENDIENTE"), false, false));
        alinear(h, 9, f, AlineacionH::Centro);
        const double montos[] = {l.total, l.exento, l.base, l.tasa, l.iva, 0, l.retenido};
        for (int i = 0; i < 7; ++i) monto(h, 10 + i, f, montos[i]);
        ++f, ++n;
    }
    agregar_totales_libro_fiscal(h, 10,
                                 {QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("N"),
                                  QStringLiteral("O"), QStringLiteral("P")},
                                 9, 0, QStringLiteral("TOTALES:"));
    agregar_resumenes(h, o, false);
    bloquear_hoja_reporte(h);
    return n - 1;
}

}  // namespace morvel
