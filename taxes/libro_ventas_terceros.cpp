#include "taxes/libro_ventas_terceros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/textos_unidos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <algorithm>
#include <iterator>

namespace morvel {

namespace {

const QString kColumnas = QStringLiteral(
    "SELECT a.contado, a.fecha_emision, a.tipo, a.codcli, b.razonsocial, a.tipo_doc, a.numero, "
    "a.num_fact, a.numcontrol, a.numeroa, a.total, a.subtotal, a.texcenta, a.tiva, a.piva, a.biva_red, "
    "a.piva_red, a.status, a.porc_ret_iva, a.fecha_iva, a.fecha_dec_iva, a.nro_comp_iva, c.td_nc, c.td_nd, "
    "c.td_ne, a.biva_adi, a.piva_adi, a.tiva_adi, a.tiva_red, ");

const QString kDesde = QStringLiteral(
    " FROM encventa a INNER JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
    "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE c.td_fiscal <> 0 ");

// On MariaDB each part of the book is read by a statement of its own, its texts as one column
// (textos_unidos_sql) and its dates and numbers as another of the server's texts
// (cifras_unidas_sql): its driver's reading of each value costs more than the rest of the row.
// The fields of those columns, by the names the code reads them with, in their order there.
struct Campo {
    const char* nombre;
    const char* expresion;
};
constexpr Campo kTextos[] = {{"tipo", "a.tipo"},         {"codcli", "a.codcli"}, {"razonsocial", "b.razonsocial"},
                             {"tipo_doc", "a.tipo_doc"}, {"num_fact", "a.num_fact"}, {"status", "a.status"},
                             {"nro_comp_iva", "a.nro_comp_iva"}};
constexpr Campo kDatos[] = {
    {"fecha_emision", "a.fecha_emision"}, {"total", "a.total"},         {"subtotal", "a.subtotal"},
    {"texcenta", "a.texcenta"},           {"tiva", "a.tiva"},           {"piva", "a.piva"},
    {"biva_red", "a.biva_red"},           {"piva_red", "a.piva_red"},   {"porc_ret_iva", "a.porc_ret_iva"},
    {"fecha_iva", "a.fecha_iva"},         {"fecha_dec_iva", "a.fecha_dec_iva"}, {"biva_adi", "a.biva_adi"},
    {"piva_adi", "a.piva_adi"},           {"tiva_adi", "a.tiva_adi"},   {"contado", "a.contado"},
    {"numero", "a.numero"},               {"numcontrol", "a.numcontrol"}, {"numeroa", "a.numeroa"},
    {"td_nc", "c.td_nc"},                 {"td_nd", "c.td_nd"},         {"td_ne", "c.td_ne"},
    {"tiva_red", "a.tiva_red"}};

// One part as MariaDB reads it, in the book's order. Its documents lead the join (by
// STRAIGHT_JOIN): led by the clients, the server looks each client's documents up by its index
// and then filters them by date.
QString parte_como_texto(const QString& condicion) {
    QStringList textos, datos;
    for (const Campo& c : kTextos) textos << QLatin1String(c.expresion);
    for (const Campo& c : kDatos) datos << QLatin1String(c.expresion);
    return QStringLiteral("SELECT ") + textos_unidos_sql(textos) + QStringLiteral(" AS textos, ") + cifras_unidas_sql(datos) +
           QStringLiteral(" AS cifras FROM encventa a STRAIGHT_JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
                          "STRAIGHT_JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE c.td_fiscal <> 0 ") +
           condicion + QStringLiteral("ORDER BY a.fecha_emision, a.numcontrol, a.tipo_doc, a.numero");
}

// The invoice or control number in the company's mask; a number that is not one, or any under
// an empty mask, stays as it is (with its blanks).
QString en_mascara(const QString& numero, const QString& mascara) {
    if (mascara.isEmpty()) return numero;
    return numero_libro_en_mascara(numero, mascara).value_or(numero);
}

// The alignments and wrapping of the book's rows, each change worked out once per style.
void centrar(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
}

void a_la_derecha(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void ajustado(Hoja& h, int c, int f) {
    static const char etiqueta = 0;
    h.modificar_estilo(c, f, &etiqueta, 0, [](EstiloCelda& e) { e.ajustar = true; });
}

}  // namespace

void escribir_encabezado_libro_ventas_terceros(Hoja& hoja) {
    struct Columna {
        const char* textos[3];
        double ancho;
    };
    static const Columna columnas[22] = {
        {{"", "Nro.", ""}, 3.75},
        {{"", "Fecha", ""}, 0},
        {{"", "Rif", ""}, 10.25},
        {{"", "Nombre ó Razón Social", ""}, 40.35},
        {{"", "Nro. Factura", ""}, 9.08},
        {{"", "Nro. Control", ""}, 9.08},
        {{"", "Nro. Nota", "Débito"}, 0},
        {{"", "Nro. Nota", "Crédito"}, 0},
        {{"", "Tipo de", "Transacción"}, 9.25},
        {{"Nro. De", "Factura", "Afectada"}, 8.58},
        {{"Total de Ventas", "Incluyendo", "Iva"}, 8.83},
        {{"", "Ventas No", "Gravadas"}, 7.87},
        {{"Ventas Internas", "Gravadas o Exportación", "Base"}, 0},
        {{"", "", "Alicuota"}, 0},
        {{"", "", "Impuesto"}, 0},
        {{"Quelvora", "Terceros", "Base"}, 0},
        {{"", "", "Alicuota"}, 0},
        {{"", "", "Impuesto"}, 0},
        {{"", "Ret IVA", "P/Comprador"}, 9.33},
        {{"", "", ""}, 0},
        {{"", "Comprobante", "RET IVA"}, 12.58},
        {{"", "FECHA", "RET IVA"}, 9.75},
    };
    if (hoja.columnas() < 22) hoja.set_columnas(22);
    if (hoja.filas() < 8) hoja.set_filas(8);
    for (int c = 1; c <= 22; ++c) {
        const Columna& col = columnas[c - 1];
        for (int f = 0; f < 3; ++f) {
            const QString t = QString::fromUtf8(col.textos[f]);
            if (!t.isEmpty()) hoja.escribir_texto(c, 6 + f, t);
        }
        hoja.modificar_estilo(Rango{c, 6, c, 8}, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Centro;
        });
        if (col.ancho > 0) hoja.set_ancho_columna(c, col.ancho);
    }
    hoja.unir(11, 6, 2, 1);
    hoja.unir(13, 6, 3, 1);
    hoja.unir(13, 7, 3, 1);
    hoja.unir(16, 6, 3, 1);
    hoja.unir(16, 7, 3, 1);
    hoja.ocultar_columna(20);
}

ResultadoLibroTerceros listar_libro_ventas_terceros(Hoja& hoja, const QDate& desde, const QDate& hasta,
                                                    const QString& tipo_doc) {
    hoja.set_filas(8);
    if (hoja.columnas() < 22) hoja.set_columnas(22);
    const QVariant desde_v = desde, hasta_v = dia_siguiente(hasta);
    const QString filtro = tipo_doc.isEmpty() ? QString() : QStringLiteral("AND a.tipo_doc = ? ");
    const QString retencion = QStringLiteral(
        "AND a.fecha_emision < ? AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva > 0 ");
    const QString periodo = QStringLiteral("AND a.fecha_emision >= ? AND a.fecha_emision < ? ");
    QVariantList v_ret{desde_v, desde_v, hasta_v}, v_per{desde_v, hasta_v};
    if (!tipo_doc.isEmpty()) {
        v_ret << tipo_doc;
        v_per << tipo_doc;
    }
    // The statements of the book with their values, and on MariaDB the part each reads ("A", the
    // earlier documents withheld in the period, before "R", those issued in it). On SQLite the parts
    // are united and sorted by the one statement. On MariaDB, whose sort of the united rows went
    // through a temporary table of whole rows, each part is read in the book's order by a statement
    // of its own: every adjustment document was issued before the period and every regular one in
    // it, so the adjustment part's rows in order, then the regular part's, are the united rows in
    // order. Documents tied on date and control number follow their type and number on both (SQLite
    // left them in the order it read them, MariaDB in no fixed order).
    struct Lectura {
        QString sql;
        QVariantList valores;
        bool ajuste;
    };
    std::vector<Lectura> lecturas;
    if (conexion().es_sqlite())
        lecturas.push_back({kColumnas + QStringLiteral("'A' AS ajuste") + kDesde + retencion + filtro + QStringLiteral(" UNION ALL ") +
                                kColumnas + QStringLiteral("'R' AS ajuste") + kDesde + periodo + filtro +
                                QStringLiteral(" ORDER BY fecha_emision, numcontrol, tipo_doc, numero"),
                            v_ret + v_per, false});
    else
        lecturas = {{parte_como_texto(retencion + filtro), v_ret, true}, {parte_como_texto(periodo + filtro), v_per, false}};
    Recordset rs;
    rs.abrir(lecturas[0].sql, lecturas[0].valores);

    const AjustesEmpresa& emp = empresa();
    // The sheet grows with the rows (each document takes one or two): counting them first would
    // read the period twice more.
    ResultadoLibroTerceros r;
    FechasLibro fechas;
    // The fields by position, looked up once (the same in every statement; on MariaDB the texts
    // by their places in the row's "textos", the dates and numbers from its "cifras").
    QStringList nombres;
    for (const Campo& c : kDatos) nombres << QLatin1String(c.nombre);
    FilaCifras fila(rs, nombres);
    const bool unidos = rs.tiene_campo(QStringLiteral("textos"));
    TextosUnidos unidas(int(std::size(kTextos)));
    const int c_textos = unidos ? rs.posicion_campo(QStringLiteral("textos")) : -1;
    const auto campo = [&fila](const char* nombre) { return fila.posicion(QLatin1String(nombre)); };
    const auto de_texto = [&](const char* nombre) {
        if (!unidos) return fila.posicion(QLatin1String(nombre));
        const auto i = std::find_if(std::begin(kTextos), std::end(kTextos), [&](const Campo& c) { return qstrcmp(c.nombre, nombre) == 0; });
        return int(i - std::begin(kTextos));
    };
    const int c_ajuste = unidos ? -1 : campo("ajuste"), c_contado = campo("contado"), c_td_nc = campo("td_nc"),
              c_td_nd = campo("td_nd"), c_td_ne = campo("td_ne"), c_status = de_texto("status"), c_subtotal = campo("subtotal"),
              c_biva_red = campo("biva_red"), c_piva_red = campo("piva_red"), c_piva = campo("piva"),
              c_num_fact = de_texto("num_fact"), c_fecha_emision = campo("fecha_emision"), c_tipo = de_texto("tipo"),
              c_codcli = de_texto("codcli"), c_razonsocial = de_texto("razonsocial"), c_numcontrol = campo("numcontrol"),
              c_numero = campo("numero"), c_numeroa = campo("numeroa"), c_fecha_iva = campo("fecha_iva"),
              c_porc_ret_iva = campo("porc_ret_iva"), c_tipo_doc = de_texto("tipo_doc"), c_piva_adi = campo("piva_adi"),
              c_tiva = campo("tiva"), c_tiva_adi = campo("tiva_adi"), c_biva_adi = campo("biva_adi"),
              c_nro_comp_iva = de_texto("nro_comp_iva"), c_fecha_dec_iva = campo("fecha_dec_iva"), c_total = campo("total"),
              c_texcenta = campo("texcenta"), c_tiva_red = campo("tiva_red");
    const auto texto = [&](int c) { return unidos ? unidas.texto(c) : fila.texto(c); };
    const auto doble = [&fila](int c) { return fila.numero(c); };
    const auto fecha = [&fila](int c) { return fila.fecha(c); };
    int f = 8;
    for (size_t l = 0; l < lecturas.size(); ++l) {
        if (l > 0) {
            rs.cerrar();
            rs.abrir(lecturas[l].sql, lecturas[l].valores);
        }
        for (; !rs.eof(); rs.siguiente()) {
            fila.leer();
            if (unidos) unidas.leer(rs.campo(c_textos));
            ++f;
            ++r.documentos;
            if (hoja.filas() < f) hoja.set_filas(f);
            const bool ajuste = unidos ? lecturas[l].ajuste : fila.texto(c_ajuste) == QLatin1String("A");
            const bool terceros = a_entero(fila.campo(c_contado)) != 0;
            const bool nc = doble(c_td_nc) != 0, nd = doble(c_td_nd) != 0,
                       ne = doble(c_td_ne) != 0;
            const QString status = texto(c_status);
            const bool anulado = status.trimmed().toUpper() == QLatin1String("ANULADO");
            // As the book counts it: zero when annulled, negative on a credit note; each amount at
            // two decimals, as its cell shows it, which is what the totals and the summary add.
            const auto cuenta = [&](double x) { return monto_libro(cifra_documento_reporte(x, status, nc)); };
            const auto cifra = [&](int c) { return ajuste ? 0.0 : cuenta(doble(c)); };
            const QString num_fact = en_mascara(texto(c_num_fact), emp.empresa_mask_factura);

            hoja.escribir_numero_entero(1, f, r.documentos);
            centrar(hoja, 1, f);
            hoja.escribir_texto(2, f, fechas.texto(fecha(c_fecha_emision)));
            hoja.escribir_texto(3, f, texto(c_tipo) + QLatin1Char('-') + texto(c_codcli));
            hoja.escribir_texto(4, f, anulado ? QStringLiteral("**ANULADO**") : texto(c_razonsocial).left(2000));
            ajustado(hoja, 4, f);
            if (!ajuste) {
                if (!nc && !nd && !ne) hoja.escribir_texto(5, f, num_fact);
                hoja.escribir_texto(6, f, en_mascara(fila.texto(c_numcontrol), emp.empresa_mask_control));
                a_la_derecha(hoja, 6, f);
            }
            if (nd) hoja.escribir_texto(7, f, num_fact);
            if (nc) hoja.escribir_texto(8, f, num_fact);
            hoja.escribir_texto(9, f, tipo_transaccion_libro(status, nc, nd));
            centrar(hoja, 9, f);
            if (ajuste)
                hoja.escribir_texto(10, f, formatear_numero(doble(c_numero), QStringLiteral("000000")));
            else if (nc || nd)
                hoja.escribir_texto(10, f, formatear_numero(doble(c_numeroa), QStringLiteral("000000")));
            hoja.escribir_numero(11, f, cifra(c_total));
            hoja.escribir_numero(12, f, cifra(c_texcenta));
            const QDate fecha_iva = fecha(c_fecha_iva);
            const bool retenida = fecha_iva.isValid() && fecha_iva >= desde && fecha_iva <= hasta;
            const double porc = doble(c_porc_ret_iva);
            const auto retencion = [&](double iva) {
                if (!retenida) return 0.0;
                const double v = cuenta(iva * porc / 100);
                (terceros ? r.totales.retenido_terceros : r.totales.retenido_propio) += v;
                return v;
            };
            // Each part at a rate of its own (general, additional, reduced) in one group of columns,
            // the first on the document's row and the others on rows below it.
            const auto parte = [&](int fila, const ParteIvaVenta& p) {
                const double base = ajuste ? 0.0 : cuenta(p.base);
                const double iva = ajuste ? 0.0 : cuenta(p.iva);
                hoja.escribir_numero(13, fila, terceros ? 0 : base);
                hoja.escribir_numero(14, fila, terceros ? 0 : p.tasa);
                hoja.escribir_numero(15, fila, terceros ? 0 : iva);
                hoja.escribir_numero(16, fila, terceros ? base : 0);
                hoja.escribir_numero(17, fila, terceros ? p.tasa : 0);
                hoja.escribir_numero(18, fila, terceros ? iva : 0);
                const double retenido = retencion(p.iva);
                hoja.escribir_numero(19, fila, retenido);
                hoja.escribir_texto(20, fila, texto(c_tipo_doc));
            };
            const std::vector<ParteIvaVenta> partes =
                partes_iva_venta({doble(c_subtotal), doble(c_tiva), doble(c_piva), doble(c_biva_adi), doble(c_piva_adi),
                                  doble(c_tiva_adi), doble(c_biva_red), doble(c_piva_red), doble(c_tiva_red)});
            parte(f, partes.front());
            const QString comprobante = texto(c_nro_comp_iva);
            if (retenida && porc > 0) {
                hoja.escribir_texto(21, f, comprobante);
                centrar(hoja, 21, f);
                if (!comprobante.trimmed().isEmpty())
                    hoja.escribir_texto(22, f, fechas.texto(fecha(c_fecha_dec_iva)));
            }
            hoja.set_alto_fila(f, hoja.alto_necesario_fila(f) + 2);
            for (size_t i = 1; i < partes.size(); ++i) {
                ++f;
                if (hoja.filas() < f) hoja.set_filas(f);
                parte(f, partes[i]);
            }
        }
    }
    rs.cerrar();

    total_libro_ventas_compras_imp(hoja, 11,
                                   {QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M"), QString(),
                                    QStringLiteral("O"), QStringLiteral("P"), QString(), QStringLiteral("R"),
                                    QStringLiteral("S")},
                                   9, 0, QStringLiteral("TOTALES:"));
    r.fila_totales = hoja.filas();
    r.totales.exento = hoja.numero(12, r.fila_totales);
    r.totales.base_propia = hoja.numero(13, r.fila_totales);
    r.totales.iva_propio = hoja.numero(15, r.fila_totales);
    r.totales.base_terceros = hoja.numero(16, r.fila_totales);
    r.totales.iva_terceros = hoja.numero(18, r.fila_totales);
    return r;
}

}  // namespace morvel
