// The listings of the import purchase book: by issue date, by IVA voucher and the section of
// the earlier months' credit notes, each reading its documents and writing their rows.
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_compras_importacion_internos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/terceros.h"
#include "core/negocio/textos_unidos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>

namespace morvel {

using namespace libro_compras_importacion_internos;

namespace {

// The purchases with their suppliers and types, as every listing of the import book reads them. On
// MariaDB the purchases lead the join (STRAIGHT_JOIN): the conditions are theirs, and led by the
// suppliers its planner sorts a temporary table of whole rows instead of the purchases.
QString compras_listadas() {
    const QString unir = conexion().es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN");
    return QStringLiteral(" FROM enccompra a %1 proveedor b ON b.codprov = a.codprov %1 tipo_doc c ON c.td_tipo = a.tipo_doc ")
        .arg(unir);
}

// The listings' order: by issue date and control number. On MariaDB documents tied on both follow
// their keys; its plans list them in no fixed order, which could change from one run to the next.
QString orden_listado() {
    return conexion().es_sqlite() ? QStringLiteral(" ORDER BY a.fecha_emision, a.numcontrol")
                                  : QStringLiteral(" ORDER BY a.fecha_emision, a.numcontrol, a.tipo_doc, a.numero, a.codprov");
}

// The same, declared in the period (its two dates bound).
QString declaradas_listadas() {
    return compras_listadas() + QStringLiteral("WHERE a.fecha_declaracion >= ? AND a.fecha_declaracion < ? ");
}

// The columns every listing of the import book reads, in the order LectorDocumentos takes them,
// `dato` on a date or an amount.
const struct {
    const char* expresion;
    bool dato;
} kColumnasDocumento[] = {
    {"a.tipo_doc", false},   {"a.fecha_emision", true}, {"b.tipo", false},      {"b.codigo", false},   {"b.nombre", false},
    {"a.numero", false},     {"a.numcontrol", false},   {"a.numeroa", false},   {"a.total", true},     {"a.total_excento", true},
    {"a.subtotal", true},    {"a.biva_red", true},      {"a.piva", true},       {"a.piva_adi", true},  {"a.tiva", true},
    {"a.tiva_adi", true},    {"a.tiva_red", true},      {"a.cod_exped", false}, {"a.porc_ret_iva", true}, {"a.nro_comp_iva", false},
    {"c.td_nc", true},       {"c.td_nd", true},         {"a.piva_red", true},   {"a.cod_expor", false}, {"a.fecha_imp", true},
    {"a.ncre", true},        {"a.status", false},       {"a.biva_adi", true},
};
constexpr int kNumColumnasDocumento = int(std::size(kColumnasDocumento));

// The names of the values of kColumnasDocumento, in their order (a column's name in the
// statement; on MariaDB a date's or an amount's, the name of its text in "cifras").
QStringList nombres_documento(bool datos) {
    QStringList r;
    for (const auto& c : kColumnasDocumento)
        if (!datos || c.dato) {
            const QString e = QLatin1String(c.expresion);
            r << e.mid(e.indexOf(QLatin1Char('.')) + 1);
        }
    return r;
}

// On MariaDB the dates and amounts of a document come as the server's text, all of them in one
// column ("|" between them, a Null as nothing), and its texts in another (textos_unidos_sql): its
// driver's reading of a value costs more than the rest of the row, and more the more columns the
// row has.
QString select_documento() {
    const bool texto = !conexion().es_sqlite();
    const QStringList nombres = nombres_documento(false);
    QStringList columnas, cifras, textos;
    for (int i = 0; i < kNumColumnasDocumento; ++i) {
        const auto& c = kColumnasDocumento[i];
        const QString e = QLatin1String(c.expresion);
        if (!texto)
            columnas << (c.dato ? columna_leida(e, nombres[i], false) : e);
        else if (c.dato)
            cifras << e;
        else
            textos << e;
    }
    if (texto)
        columnas << textos_unidos_sql(textos) + QStringLiteral(" AS textos") << cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
    return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", "));
}

// The documents of a statement of select_documento, read row by row; the positions of their
// values found once.
class LectorDocumentos {
public:
    explicit LectorDocumentos(const Recordset& rs)
        : rs_(rs), fila_(rs, nombres_documento(true)),
          textos_(rs.tiene_campo(QStringLiteral("textos")) ? rs.posicion_campo(QStringLiteral("textos")) : -1), unidos_(0) {
        const QStringList nombres = nombres_documento(false);
        int t = 0;  // a text of "textos" by its place there
        for (int i = 0; i < kNumColumnasDocumento; ++i)
            p_[size_t(i)] = textos_ >= 0 && !kColumnasDocumento[i].dato ? t++ : fila_.posicion(nombres[i]);
        unidos_ = TextosUnidos(t);
    }
    DocumentoLibroCompras leer();

private:
    QString texto(int i) const { return textos_ >= 0 ? unidos_.texto(p_[size_t(i)]) : fila_.texto(p_[size_t(i)]); }

    const Recordset& rs_;
    FilaCifras fila_;
    int textos_;
    TextosUnidos unidos_;  // the current row's "textos"
    std::array<int, kNumColumnasDocumento> p_{};
};

DocumentoLibroCompras LectorDocumentos::leer() {
    fila_.leer();
    if (textos_ >= 0) unidos_.leer(rs_.campo(textos_));
    const auto texto = [&](int i) { return this->texto(i); };
    const auto numero = [&](int i) { return fila_.numero(p_[size_t(i)]); };
    DocumentoLibroCompras d;
    d.tipo_doc = texto(0);
    d.fecha = fila_.fecha(p_[1]);
    d.tipo = texto(2);
    d.codigo = texto(3);
    d.razonsocial = texto(4);
    d.numero = texto(5);
    d.numcontrol = texto(6);
    d.numeroa = texto(7);
    d.total = numero(8);
    d.texcenta = numero(9);
    d.subtotal = numero(10);
    d.biva_red = numero(11);
    d.piva = numero(12);
    d.piva_adi = numero(13);
    d.tiva = numero(14);
    d.tiva_adi = numero(15);
    d.tiva_red = numero(16);
    d.cod_exped = texto(17);
    d.porc_ret_iva = numero(18);
    d.nro_comp_iva = texto(19);
    d.td_nc = numero(20) != 0;
    d.td_nd = numero(21) != 0;
    d.piva_red = numero(22);
    d.cod_expor = texto(23);
    // a Null date of the server's text is an empty text: no date
    const QDate fi = fila_.fecha(p_[24]);
    d.fecha_imp = fi.isValid() ? fecha_dma(fi) : QString();
    d.ncre = int(numero(25));
    d.status = texto(26);
    d.biva_adi = numero(27);
    return d;
}

// A document listed without its withholding: the withholding has a row of its own.
DocumentoLibroCompras sin_retencion(DocumentoLibroCompras d) {
    d.porc_ret_iva = 0;
    d.nro_comp_iva.clear();
    d.iva_retenible = 0;
    return d;
}

// Marks the section's documents read in `a` for the period, on the current connection as it is now.
void marcar_ajustes_leidos(AjustesLibroComprasImp& a, const QDate& desde, const QDate& hasta) {
    a.leidas = true;
    a.desde = desde;
    a.hasta = hasta;
    a.conexion = &conexion();
    a.escrituras = conexion().marca_escrituras();
}

// Whether `a` holds the section's documents of the period as the current connection reads them.
bool ajustes_leidos(const AjustesLibroComprasImp* a, const QDate& desde, const QDate& hasta) {
    return a && a->leidas && a->desde == desde && a->hasta == hasta && a->conexion == &conexion() &&
           a->escrituras == conexion().marca_escrituras();
}

// The condition of the section "Ajuste Meses Anteriores" after declaradas_listadas (the first day
// of the period bound): fiscal credit notes issued before the period.
QString condicion_ajustes_libro_compras_imp() {
    return QStringLiteral("AND a.fecha_emision < ? AND c.td_nc <> 0 AND c.td_fiscal <> 0");
}

}  // namespace

QStringList letras_totales_libro_compras_imp() {
    return {QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M"), QString(),          QStringLiteral("O"),
            QStringLiteral("P"), QString(),          QStringLiteral("R"), QStringLiteral("S"), QString(),
            QStringLiteral("U"), QString(),          QString(),          QString(),          QStringLiteral("Y")};
}

int listar_libro_compras_imp(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc, bool van_vienen,
                             AjustesLibroComprasImp* ajustes) {
    hoja.set_filas(9);
    const QString union_ = declaradas_listadas();
    QVariantList v{desde, dia_siguiente(hasta)};
    QString condicion;
    if (!tipo_doc.isEmpty()) {
        condicion = QStringLiteral("AND a.tipo_doc = ?");
        v << tipo_doc;
    } else {
        const auto mes = [](const char* col) {
            return d().dialecto_funcion_formato + QStringLiteral("(a.%1, ").arg(QLatin1String(col)) + d().dialecto_mascara_anio_mes +
                   QLatin1Char(')');
        };
        condicion = QStringLiteral("AND ((c.td_fiscal <> 0 AND c.td_nc = 0) OR (c.td_nc <> 0 AND ") + mes("fecha_emision") +
                    QStringLiteral(" = ") + mes("fecha_declaracion") + QStringLiteral("))");
    }
    // The documents are read first, so that the sheet is sized for them before their rows are
    // written (without counting them in a statement of their own).
    std::vector<DocumentoLibroCompras> leidos;
    // On MariaDB the section of earlier months' credit notes is read with the book's documents, by
    // one statement: both are declared in the period and listed in the same order, which there is
    // a whole key (on SQLite documents tied on it come in the order of the plan, which another
    // statement could change). "parte" is 1 for a row of the book, 2 for a note of that section, 3
    // for both.
    const bool con_ajustes = ajustes && tipo_doc.isEmpty() && !conexion().es_sqlite();
    if (ajustes) *ajustes = {};
    {
        Recordset rs;
        if (con_ajustes) {
            const QString del_libro = condicion.mid(4);  // without its "AND "
            const QString ajuste = condicion_ajustes_libro_compras_imp().mid(4);
            rs.abrir(select_documento() + QStringLiteral(", CASE WHEN %1 THEN 1 ELSE 0 END + CASE WHEN %2 THEN 2 ELSE 0 END AS parte")
                                              .arg(del_libro, ajuste) +
                         union_ + QStringLiteral("AND (%1 OR %2)").arg(del_libro, ajuste) + orden_listado(),
                     {desde, desde, dia_siguiente(hasta), desde});
        } else {
            rs.abrir(select_documento() + union_ + condicion + orden_listado(), v);
        }
        LectorDocumentos lector(rs);
        const int parte = con_ajustes ? rs.posicion_campo(QStringLiteral("parte")) : -1;
        for (; !rs.eof(); rs.siguiente()) {
            if (parte < 0) {
                leidos.push_back(lector.leer());
                continue;
            }
            const int p = a_entero(rs.campo(parte));
            DocumentoLibroCompras d = lector.leer();
            if (p & 2) ajustes->notas.push_back(sin_retencion(d));
            if (p & 1) leidos.push_back(std::move(d));
        }
    }
    if (con_ajustes) marcar_ajustes_leidos(*ajustes, desde, hasta);
    hoja.set_filas(9 + int(leidos.size()));
    const QStringList letras = letras_totales_libro_compras_imp();
    QHash<QDate, double> tasas;  // rate of letter "A" by date, looked up once per day
    {
        QList<QDate> fechas;
        for (const DocumentoLibroCompras& d : leidos) fechas << d.fecha;
        if (con_ajustes)  // the notes' days read with the book's
            for (const DocumentoLibroCompras& d : ajustes->notas) fechas << d.fecha;
        leer_porcentajes_iva(QStringLiteral("A"), fechas, tasas);
    }
    // the rates as read together: a day whose read failed is read again (and reported) by the section
    if (con_ajustes) ajustes->tasas = tasas;
    EstadoLibroComprasImp e;
    e.fila_actual = 10;
    int primera_pagina = 10, en_pagina = 0, documentos = 0;
    for (DocumentoLibroCompras& d : leidos) {
        d.iva_retenible = d.tiva;
        auto t = tasas.constFind(d.fecha);
        if (t == tasas.cend()) t = tasas.insert(d.fecha, porcentaje_iva_vigente(QStringLiteral("A"), d.fecha));
        e.fila_adicional = false;
        escribir_renglon_libro_compras_imp(hoja, d, e, *t);
        ++documentos;
        if (van_vienen && en_pagina == 24) {
            hoja.set_filas(hoja.filas() + 2);
            total_libro_ventas_compras_imp(hoja, 11, letras, primera_pagina, e.fila_actual + 1, QStringLiteral("Van...."));
            total_libro_ventas_compras_imp(hoja, 11, letras, e.fila_actual + 1, e.fila_actual + 2, QStringLiteral("Vienen...."));
            hoja.agregar_salto_pagina(e.fila_actual + 2);
            primera_pagina = e.fila_actual + 2;
            e.fila_actual += 2;
            en_pagina = 1;
        }
        ++en_pagina;
        ++e.numero_renglon;
        ++e.fila_actual;
    }
    total_libro_ventas_compras_imp(hoja, 11, letras, van_vienen ? primera_pagina : 9, 0, QStringLiteral("TOTALES:"));
    return documentos;
}

void escribir_encabezado_libro_compras_imp(Hoja& hoja) {
    struct Columna {
        const char* textos[4];
        double ancho;
    };
    static const Columna columnas[26] = {
        {{"", "Nro.", "", ""}, 3.37},
        {{"", "Fecha", "", ""}, 7.0},
        {{"", "Rif", "", ""}, 8.5},
        {{"", "Nombre ó Razón Social", "", ""}, 33.35},
        {{"", "Nro. Factura", "", ""}, 8.08},
        {{"", "Nro. Control", "", ""}, 7.87},
        {{"", "Nro. Nota", "de Débito", ""}, 6.87},
        {{"", "Nro. Nota", "de Crédito", ""}, 7.0},
        {{"", "Tipo de", "Transacción", ""}, 6.87},
        {{"Nro. de", "Factura", "Afectada", ""}, 7.75},
        {{"Total de Compras", "", "Incluyendo", "IVA"}, 8.5},
        {{"", "", "No", "Gravadas"}, 7.5},
        {{"Compras Nacionales", "Sujetas", "Base", ""}, 7.87},
        {{"", "", "Alicuota", ""}, 5.37},
        {{"", "", "Crédito", "Fiscal"}, 0},
        {{"", "No Sujetas", "Base", ""}, 7.37},
        {{"", "", "Alicuota", ""}, 5.37},
        {{"", "", "Crédito", "Fiscal"}, 0},
        {{"Compras Importación", "", "Base", ""}, 0},
        {{"", "", "Alicuota", ""}, 5.5},
        {{"", "", "Crédito ", "Fiscal"}, 0},
        {{"", "Número ", "Expediente", ""}, 8.25},
        {{"", "Número ", "Planilla", "Importación"}, 9.58},
        {{"", "Fecha", "Planilla", "Importación"}, 0},
        {{"", "Ret IVA", "", ""}, 5.87},
        {{"", "Comprobante ", "IVA", ""}, 9.33},
    };
    if (hoja.columnas() < 27) hoja.set_columnas(27);
    if (hoja.filas() < 9) hoja.set_filas(9);
    for (int c = 1; c <= 26; ++c) {
        const Columna& col = columnas[c - 1];
        for (int f = 0; f < 4; ++f) {
            const QString t = QString::fromUtf8(col.textos[f]);
            if (!t.isEmpty()) hoja.escribir_texto(c, 6 + f, t);
        }
        hoja.modificar_estilo(Rango{c, 6, c, 9}, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Centro;
        });
        if (col.ancho > 0) hoja.set_ancho_columna(c, col.ancho);
    }
    hoja.unir(11, 6, 2, 1);
    hoja.unir(13, 6, 6, 1);
    hoja.unir(13, 7, 3, 1);
    hoja.unir(16, 7, 3, 1);
    hoja.unir(19, 6, 3, 1);
    hoja.set_ancho_columna(27, 0);
    hoja.ocultar_columna(27);
}

namespace {

// The rate of letter "A" by date, looked up once per day.
class TasasGenerales {
public:
    explicit TasasGenerales(const QHash<QDate, double>& conocidas = {}) : tasas_(conocidas) {}
    const QHash<QDate, double>& conocidas() const { return tasas_; }
    // the rates of the given dates read together
    void leer(const QList<QDate>& fechas) { leer_porcentajes_iva(QStringLiteral("A"), fechas, tasas_); }
    double operator()(const QDate& fecha) {
        auto t = tasas_.constFind(fecha);
        if (t == tasas_.cend()) t = tasas_.insert(fecha, porcentaje_iva_vigente(QStringLiteral("A"), fecha));
        return *t;
    }

private:
    QHash<QDate, double> tasas_;
};

// One more row at the end of the sheet, written from the document.
void agregar_renglon(Hoja& hoja, const DocumentoLibroCompras& d, EstadoLibroComprasImp& e, TasasGenerales& tasa) {
    e.fila_adicional = false;
    ++e.fila_actual;
    ++e.numero_renglon;
    hoja.set_filas(e.fila_actual);
    escribir_renglon_libro_compras_imp(hoja, d, e, tasa(d.fecha));
}

}  // namespace

int listar_libro_compras_imp_por_comprobante(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc,
                                             AjustesLibroComprasImp* ajustes) {
    hoja.set_filas(9);
    const QVariant desde_v = desde, hasta_v = dia_siguiente(hasta);
    QString tipo_cond;
    QVariantList tipo_v;
    if (!tipo_doc.isEmpty()) {
        tipo_cond = QStringLiteral("AND a.tipo_doc = ? ");
        tipo_v << tipo_doc;
    }
    // Issued before the period and declared in it (credit notes are the adjustments section). On
    // MariaDB those notes are read by the same statement, as listar_libro_compras_imp does: "parte"
    // 1 for a document listed here, 2 for a note of that section.
    const bool con_ajustes = ajustes && tipo_doc.isEmpty() && !conexion().es_sqlite();
    if (ajustes) *ajustes = {};
    std::vector<DocumentoLibroCompras> anteriores;
    Recordset antes;
    if (con_ajustes)
        antes.abrir(select_documento() + QStringLiteral(", CASE WHEN c.td_nc = 0 THEN 1 ELSE 2 END AS parte") +
                        declaradas_listadas() + QStringLiteral("AND a.fecha_emision < ? AND c.td_fiscal <> 0 AND c.td_nc IS NOT NULL") +
                        orden_listado(),
                    {desde_v, hasta_v, desde_v});
    else
        antes.abrir(select_documento() + declaradas_listadas() + QStringLiteral("AND a.fecha_emision < ? ") +
                        (tipo_doc.isEmpty() ? QStringLiteral("AND c.td_nc = 0 AND c.td_fiscal <> 0 ") : tipo_cond) + orden_listado(),
                    QVariantList{desde_v, hasta_v, desde_v} + tipo_v);
    {
        LectorDocumentos lector(antes);
        const int parte = con_ajustes ? antes.posicion_campo(QStringLiteral("parte")) : -1;
        for (; !antes.eof(); antes.siguiente())
            (parte >= 0 && a_entero(antes.campo(parte)) == 2 ? ajustes->notas : anteriores).push_back(sin_retencion(lector.leer()));
    }
    antes.cerrar();
    if (con_ajustes) marcar_ajustes_leidos(*ajustes, desde, hasta);
    // Issued in the period and declared by its last day.
    Recordset del_periodo;
    del_periodo.abrir(select_documento() +
                          compras_listadas() +
                          QStringLiteral("WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND a.fecha_declaracion < ? ") +
                          (tipo_doc.isEmpty() ? QStringLiteral("AND c.td_fiscal <> 0 ") : tipo_cond) + orden_listado(),
                      QVariantList{desde_v, hasta_v, hasta_v} + tipo_v);
    std::vector<DocumentoLibroCompras> emitidas;
    {
        LectorDocumentos lector(del_periodo);
        for (; !del_periodo.eof(); del_periodo.siguiente()) emitidas.push_back(sin_retencion(lector.leer()));
    }
    del_periodo.cerrar();

    // The IVA withholdings of the period, one row per document and line rate. The rate row
    // withholds the IVA of its own lines; the document's additional IVA is added once, to its
    // general-rate row (or its first row when it has none).
    struct Retencion {
        QDate dia;
        DocumentoLibroCompras d;
        QString letra;
        QString clave;
        bool lineas_adicionales = false;  // the purchase's lines at the additional rate kept their base
    };
    std::vector<Retencion> retenciones;
    {
        // the columns read (the grouped query's key and the values alike on each group's lines),
        // `dato` on a date or an amount
        static const struct {
            const char* expresion;
            bool dato;
        } kColumnas[] = {
            {"a.tipo_doc", false},   {"a.numero", false},       {"a.codprov", false},   {"a.fecha_iva", true},
            {"b.tipo", false},       {"b.codigo", false},       {"b.nombre", false},    {"a.numcontrol", false},
            {"a.numeroa", false},    {"l.tipo_iva", false},     {"l.porc_iva", true},   {"a.piva_adi", true},
            {"a.tiva_adi", true},    {"a.porc_ret_iva", true},  {"a.nro_comp_iva", false}, {"a.ncre", true},
            {"a.cod_exped", false},  {"a.cod_expor", false},    {"a.fecha_imp", true},  {"c.td_nc", true},
            {"c.td_nd", true},       {"a.status", false},       {"a.biva_adi", true},
        };
        // On MariaDB the grouped rows are read through an outer statement that sends their texts
        // as one column (textos_unidos_sql) and their dates and amounts as another of the server's
        // texts (cifras_unidas_sql), ordered by the same names: its driver's reading of each value
        // costs more than the rest of the row.
        constexpr int kNumColumnas = int(std::size(kColumnas));
        const bool unidos = !conexion().es_sqlite();
        QStringList columnas, cifras, textos;
        // a value's place: a text's in "textos" on MariaDB (in the row on SQLite), a date's or an
        // amount's in `cifras`; the sum of IVA last
        std::array<int, kNumColumnas + 1> lugar{};
        for (int k = 0; k < kNumColumnas; ++k) {
            const QString e = QLatin1String(kColumnas[k].expresion);
            columnas << e;
            QStringList& lista = kColumnas[k].dato ? cifras : textos;
            lugar[size_t(k)] = kColumnas[k].dato || unidos ? int(lista.size()) : k;
            lista << e.mid(2);
        }
        // at the nine decimals the server gives that product of five-decimal columns over 100
        columnas << columna_a_decimales_sql(conexion(), QStringLiteral("SUM(COALESCE(l.precio, 0) * COALESCE(l.cantidad, 0) * l.porc_iva / 100)"), 9) +
                        QStringLiteral(" AS iva");
        lugar[size_t(kNumColumnas)] = int(cifras.size());
        cifras << QStringLiteral("iva");
        Conexion& cx = conexion();
        const QString filtro = traspaso().retencion_filtro.trimmed();
        const QVariantList valores = QVariantList{desde_v, hasta_v} + (filtro.isEmpty() ? QVariantList() : traspaso().retencion_filtro_valores);
        // The period's documents lead the join (MariaDB by STRAIGHT_JOIN): with stale statistics its
        // planner may start from the vouchers and suppliers and join every pair of them.
        const QString unir = cx.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN");
        // Grouped by the order's own key: the columns of the document, its supplier and type (each
        // by its key) are the same on all its lines, so the server sorts once. The letter settles
        // two letters at one rate.
        const QString resto =
            QStringLiteral(" FROM enccompra a %1 ret_iva r ON r.ret_id = a.ret_iva "
                           "%1 rencompra l ON l.tipo_doc = a.tipo_doc AND l.numero = a.numero "
                           "AND l.codprov = a.codprov "
                           "%1 proveedor b ON b.codprov = a.codprov ").arg(unir) + QStringLiteral(
                           "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                           "WHERE COALESCE(l.porc_iva, 0) <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ? "
                           "AND COALESCE(a.porc_ret_iva, 0) <> 0 ") +
            // the conditions the withholding summaries last left (none until one has run)
            (filtro.isEmpty() ? QString() : QStringLiteral("AND (") + filtro + QStringLiteral(") ")) +
            QStringLiteral("GROUP BY a.nro_comp_iva, a.tipo_doc, a.numero, a.codprov, l.porc_iva, l.tipo_iva");
        Recordset rs;
        if (unidos) {
            const auto de_u = [](const QStringList& nombres) {
                QStringList r;
                for (const QString& n : nombres) r << QStringLiteral("u.") + n;
                return r;
            };
            rs.abrir(QStringLiteral("SELECT ") + textos_unidos_sql(de_u(textos)) + QStringLiteral(" AS textos, ") +
                         cifras_unidas_sql(de_u(cifras)) + QStringLiteral(" AS cifras FROM (SELECT ") +
                         columnas.join(QStringLiteral(", ")) + resto +
                         QStringLiteral(" ORDER BY NULL) u ORDER BY u.nro_comp_iva, u.tipo_doc, u.numero, u.codprov, "
                                        "u.porc_iva DESC, u.tipo_iva"),
                     valores);
        } else {
            rs.abrir(consulta_agrupada_cifras_texto(cx, columnas, resto, cifras,
                                                    QStringLiteral("a.nro_comp_iva, a.tipo_doc, a.numero, a.codprov, l.porc_iva DESC, l.tipo_iva")),
                     valores);
        }
        // the dates and amounts by their names (on MariaDB in "cifras"), the texts by their places
        FilaCifras fila(rs, cifras);
        std::array<int, kNumColumnas + 1> p{};
        for (int k = 0; k <= kNumColumnas; ++k)
            if (k == kNumColumnas || kColumnas[k].dato) p[size_t(k)] = fila.posicion(cifras[lugar[size_t(k)]]);
        TextosUnidos unidas(int(textos.size()));
        const int c_textos = unidos ? rs.posicion_campo(QStringLiteral("textos")) : -1;
        const auto texto = [&](int k) { return unidos ? unidas.texto(lugar[size_t(k)]) : rs.campo(lugar[size_t(k)]).toString(); };
        const auto numero = [&](int k) { return fila.numero(p[size_t(k)]); };
        for (; !rs.eof(); rs.siguiente()) {
            fila.leer();
            if (unidos) unidas.leer(rs.campo(c_textos));
            Retencion r;
            DocumentoLibroCompras& d = r.d;
            d.tipo_doc = texto(0);
            d.numero = texto(1);
            r.clave = d.tipo_doc + QLatin1Char('\x1f') + d.numero + QLatin1Char('\x1f') + texto(2);
            r.dia = fila.fecha(p[3]);
            d.fecha = r.dia;
            d.tipo = texto(4);
            d.codigo = texto(5);
            d.razonsocial = texto(6);
            d.numcontrol = texto(7);
            d.numeroa = texto(8);
            r.letra = texto(9).trimmed().toUpper();
            d.piva_adi = numero(11);
            d.tiva_adi = numero(12);
            d.porc_ret_iva = numero(13);
            d.nro_comp_iva = texto(14);
            d.ncre = int(numero(15));
            d.cod_exped = texto(16);
            d.cod_expor = texto(17);
            const QDate fi = fila.fecha(p[18]);
            d.fecha_imp = fi.isValid() ? fi.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            d.td_nc = numero(19) != 0;
            d.td_nd = numero(20) != 0;
            d.status = texto(21);
            r.lineas_adicionales = numero(22) != 0;
            d.tiva = numero(kNumColumnas);
            d.iva_retenible = d.tiva;
            retenciones.push_back(std::move(r));
        }
        QHash<QString, size_t> general;  // the row of each document that takes its additional IVA
        for (size_t i = 0; i < retenciones.size(); ++i) {
            const Retencion& r = retenciones[i];
            const auto g = general.constFind(r.clave);
            if (g == general.cend())
                general.insert(r.clave, i);
            else if (r.letra == QLatin1String("A") && retenciones[*g].letra != QLatin1String("A"))
                general[r.clave] = i;
        }
        // (an import's additional IVA, outside its lines: a purchase's lines at the additional
        // rate, with their base kept, withhold on their own row)
        for (auto g = general.cbegin(); g != general.cend(); ++g)
            if (!retenciones[*g].lineas_adicionales) retenciones[*g].d.iva_retenible += retenciones[*g].d.tiva_adi;

        Recordset anuladas;
        anuladas.abrir(QStringLiteral("SELECT ra_fecha, ra_numero FROM ret_anuladas WHERE ra_tipo = 0 AND ra_fecha >= ? "
                                      "AND ra_fecha < ?"),
                       {desde_v, hasta_v});
        for (; !anuladas.eof(); anuladas.siguiente()) {
            Retencion r;
            r.dia = a_fecha(anuladas.campo(0));
            r.d.fecha = r.dia;
            r.d.razonsocial = QStringLiteral("**ANULADO**");
            r.d.nro_comp_iva = anuladas.campo(1).toString();
            retenciones.push_back(std::move(r));
        }
        // by day and voucher: a stable sort of their positions, the rows then moved once into place
        std::vector<size_t> orden(retenciones.size());
        std::iota(orden.begin(), orden.end(), size_t(0));
        std::stable_sort(orden.begin(), orden.end(), [&](size_t i, size_t j) {
            const Retencion& x = retenciones[i];
            const Retencion& y = retenciones[j];
            return x.dia != y.dia ? x.dia < y.dia : x.d.nro_comp_iva < y.d.nro_comp_iva;
        });
        std::vector<Retencion> ordenadas;
        ordenadas.reserve(retenciones.size());
        for (const size_t i : orden) ordenadas.push_back(std::move(retenciones[i]));
        retenciones = std::move(ordenadas);
    }

    TasasGenerales tasa;
    {
        QList<QDate> fechas;
        for (const auto* lista : {&anteriores, &emitidas})
            for (const DocumentoLibroCompras& d : *lista) fechas << d.fecha;
        for (const Retencion& r : retenciones) fechas << r.d.fecha;
        if (con_ajustes)  // the notes' days read with these
            for (const DocumentoLibroCompras& d : ajustes->notas) fechas << d.fecha;
        tasa.leer(fechas);
    }
    if (con_ajustes) ajustes->tasas = tasa.conocidas();  // as read together, as listar_libro_compras_imp
    EstadoLibroComprasImp e;
    e.fila_actual = 9;
    e.numero_renglon = 0;
    int renglones = 0;
    for (const DocumentoLibroCompras& d : anteriores) {
        agregar_renglon(hoja, d, e, tasa);
        ++renglones;
    }
    // Day by day: the purchases issued that day, then the withholdings of the day by voucher number.
    size_t r = 0, k = 0;
    for (QDate dia = desde; dia <= hasta; dia = dia.addDays(1)) {
        for (; k < emitidas.size() && emitidas[k].fecha <= dia; ++k, ++renglones) agregar_renglon(hoja, emitidas[k], e, tasa);
        for (; r < retenciones.size() && retenciones[r].dia <= dia; ++r, ++renglones) agregar_renglon(hoja, retenciones[r].d, e, tasa);
    }
    total_libro_ventas_compras_imp(hoja, 11, letras_totales_libro_compras_imp(), 9, 0, QStringLiteral("TOTALES:"));
    return renglones;
}

void repetir_encabezado_libro_compras_imp(Hoja& hoja, EstadoLibroComprasImp& e) {
    const int primera = hoja.filas() + 1, desplazamiento = primera - 6;
    hoja.set_filas(hoja.filas() + 4);
    for (int f = 6; f <= 9; ++f)
        for (int c = 1; c <= hoja.columnas(); ++c) {
            const QVariant v = hoja.dato(c, f);
            if (v.isValid() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                hoja.escribir(c, f + desplazamiento, v);
            hoja.set_estilo(c, f + desplazamiento, hoja.estilo(c, f));
        }
    const std::vector<Rango> uniones = hoja.uniones();
    for (const Rango& u : uniones)
        if (u.fila1 >= 6 && u.fila2 <= 9)
            hoja.unir(u.columna1, u.fila1 + desplazamiento, u.columna2 - u.columna1 + 1, u.fila2 - u.fila1 + 1);
    e.fila_actual = hoja.filas();
}

QString proveedor_fila_libro_compras_imp(const Hoja& hoja, int fila, const QString& tipo_doc, const QString& numero) {
    const QString expediente = hoja.texto(22, fila).trimmed();
    if (expediente.isEmpty()) {
        const QString rif = hoja.texto(3, fila);
        return codprov_de_proveedor(rif.left(1), rif.mid(2));
    }
    return valor_consulta(QStringLiteral("SELECT codprov FROM enccompra WHERE tipo_doc = ? AND numero = ? AND cod_exped = ? "
                                         "ORDER BY codprov"),
                          {tipo_doc, numero, expediente})
        .toString();
}

int listar_ajustes_libro_compras_imp(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc,
                                     bool lineas, const AjustesLibroComprasImp* leidas) {
    int renglones = 0;
    // With a type chosen, the listing of the book already holds that type's notes of earlier months.
    if (tipo_doc.isEmpty()) {
        std::vector<DocumentoLibroCompras> notas;
        const bool leidos = ajustes_leidos(leidas, desde, hasta);
        if (leidos) {
            notas = leidas->notas;
        } else {
            Recordset rs;
            rs.abrir(select_documento() + declaradas_listadas() + condicion_ajustes_libro_compras_imp() + orden_listado(),
                     {desde, dia_siguiente(hasta), desde});
            LectorDocumentos lector(rs);
            for (; !rs.eof(); rs.siguiente()) notas.push_back(sin_retencion(lector.leer()));
        }
        if (!notas.empty()) {
            EstadoLibroComprasImp e;
            e.fila_actual = hoja.filas() + 1;
            hoja.set_filas(e.fila_actual);
            hoja.escribir_texto(1, e.fila_actual, QStringLiteral("Ajuste Meses Anteriores"));
            hoja.modificar_estilo(1, e.fila_actual, [](EstiloCelda& s) {
                s.negrita = true;
                s.tamano = 16;
            });
            repetir_encabezado_libro_compras_imp(hoja, e);
            const int encabezado = e.fila_actual;
            e.numero_renglon = 0;
            TasasGenerales tasa(leidos ? leidas->tasas : QHash<QDate, double>());
            QList<QDate> fechas;
            for (const DocumentoLibroCompras& d : notas) fechas << d.fecha;
            tasa.leer(fechas);
            for (const DocumentoLibroCompras& d : notas) {
                agregar_renglon(hoja, d, e, tasa);
                ++renglones;
            }
            total_libro_ventas_compras_imp(hoja, 11, letras_totales_libro_compras_imp(), encabezado, 0, QStringLiteral("TOTALES:"));
        }
    }
    if (lineas && hoja.filas() > 10)
        hoja.set_bordes(Rango{1, 10, hoja.columnas(), hoja.filas()}, EstiloBorde::Fino, true, luz_3d());
    return renglones;
}

}  // namespace morvel
