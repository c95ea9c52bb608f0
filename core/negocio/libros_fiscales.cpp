#include "core/negocio/libros_fiscales.h"

#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace morvel {

namespace {

// A text value written into a composed statement, as the connection's driver quotes it.
QString literal_texto(const QString& valor)
{
    return conexion().con_valores(QStringLiteral("?"), {valor});
}

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

// On MariaDB the book's dates and amounts are read as the server's text: its driver turns each
// of them into a date or a number through the local time zone and the locale machinery, which
// costs more than the rest of a book's row; the text gives the same days and amounts.
bool columnas_como_texto() { return !conexion().es_sqlite(); }

// The select list of the given columns: each "expression name" (a bare name is a column of
// `tabla`) read as text when `como_texto`.
QString lista_columnas(const QString& tabla, std::initializer_list<const char*> columnas, bool como_texto)
{
    QStringList r;
    for (const char* c : columnas) {
        const QString t = QString::fromLatin1(c);
        const qsizetype espacio = t.lastIndexOf(QLatin1Char(' '));
        if (espacio < 0)
            r << columna_leida(tabla + QLatin1Char('.') + t, t, como_texto);
        else
            r << columna_leida(t.left(espacio), t.mid(espacio + 1), como_texto);
    }
    return r.join(QStringLiteral(", "));
}

// The columns of the sales book, in order; those read as text on MariaDB are marked.
struct ColumnaLibroVentas {
    const char* expresion;  // its select-list expression in a part ("" for the adjustment mark)
    const char* nombre;
    bool dato;  // a date or an amount
};
const ColumnaLibroVentas kColumnasLibroVentas[] = {
    {"encventa.factor", "factor", true},         {"encventa.fecha_emision", "fecha_emision", true},
    {"encventa.tipo", "tipo", false},            {"encventa.codcli", "codcli", false},
    {"clientes.razonsocial", "razonsocial", false}, {"encventa.tipo_doc", "tipo_doc", false},
    {"encventa.num_fact", "num_fact", false},    {"encventa.numcontrol", "numcontrol", false},
    {"encventa.total", "total", true},           {"encventa.subtotal", "subtotal", true},
    {"encventa.tiva", "tiva", true},             {"encventa.texcenta", "texcenta", true},
    {"encventa.piva", "piva", true},             {"encventa.tipo_doca", "tipo_doca", false},
    {"encventa.numeroa", "numeroa", false},      {"encventa.numero", "numero", false},
    {"encventa.status", "status", false},        {"encventa.porc_ret_islr", "porc_ret_islr", true},
    {"encventa.porc_ret_iva", "porc_ret_iva", true}, {"tipo_doc.td_nc", "td_nc", true},
    {"tipo_doc.td_nd", "td_nd", true},           {"encventa.descuento", "descuento", true},
    {"encventa.fecha_iva", "fecha_iva", true},   {"encventa.fecha_dec_iva", "fecha_dec_iva", true},
    {"encventa.nro_comp_iva", "nro_comp_iva", false}, {"", "ajuste", false},
    {"encventa.biva_red", "biva_red", true},     {"encventa.piva_red", "piva_red", true},
    {"encventa.biva_adi", "biva_adi", true},     {"encventa.piva_adi", "piva_adi", true},
    {"encventa.tiva_adi", "tiva_adi", true},     {"encventa.tiva_red", "tiva_red", true},
    {"tipo_doc.mask_factura", "mask_factura", false},
    {"tipo_doc.mask_control", "mask_control", false}, {"", "IGTF", true},
};

// One part of the sales book. On MariaDB the IGTF of the period comes from its rows grouped
// once by document and joined (a subquery run for every document costs the server more than
// the rest of the read); on SQLite each document sums its own rows. With `como_texto` the dates
// and amounts are read as one column of the server's texts (cifras_unidas_sql, named "cifras").
QString parte_libro_ventas(const QString& ajuste, const QString& filtro_tipo, const QString& condicion, const QDate& desde,
                           const QDate& hasta, bool como_texto = false)
{
    const Sesion& s = sesion();
    const bool agrupado = !conexion().es_sqlite();
    QStringList columnas, cifras;
    for (const ColumnaLibroVentas& c : kColumnasLibroVentas) {
        const QString nombre = QLatin1String(c.nombre);
        if (nombre == QLatin1String("ajuste")) {
            columnas << QStringLiteral("'%1' AS ajuste").arg(ajuste);
            continue;
        }
        if (nombre == QLatin1String("IGTF") && !agrupado) {
            // (summed as a document's own IGTF look-up sums it, as the grouped one below)
            columnas << QStringLiteral("ifnull((SELECT %1 FROM factura_igtf WHERE "
                                       "factura_igtf.fi_td = encventa.tipo_doc AND factura_igtf.fi_nro = encventa.numero "
                                       "AND factura_igtf.fi_fecha >= %2 AND factura_igtf.fi_fecha < %3), 0) AS IGTF")
                            .arg(suma_igtf_sql(conexion()), s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
            continue;
        }
        const QString expresion =
            nombre == QLatin1String("IGTF") ? QStringLiteral("ifnull(igtf.suma, 0)") : QString(QLatin1String(c.expresion));
        if (como_texto && c.dato)
            cifras << expresion;
        else if (nombre == QLatin1String("IGTF"))
            columnas << columna_leida(expresion, nombre, false);
        else
            columnas << expresion;
    }
    if (!cifras.isEmpty())
        columnas << cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
    // Read as text, the part is a statement of its own that MariaDB orders by the documents'
    // columns alone: the documents lead its joins (by STRAIGHT_JOIN) and are sorted before the
    // others are joined to them.
    const QString union_tablas = como_texto ? QStringLiteral("STRAIGHT_JOIN") : QStringLiteral("INNER JOIN");
    QString desde_tablas = QStringLiteral(
        "(encventa %1 clientes ON clientes.tipo = encventa.tipo AND clientes.codigo = encventa.codcli) "
        "%1 tipo_doc ON tipo_doc.td_tipo = encventa.tipo_doc").arg(union_tablas);
    if (agrupado)
        desde_tablas = QLatin1Char('(') + desde_tablas +
                       QStringLiteral(") LEFT JOIN (SELECT fi_td, fi_nro, SUM(fi_adic) AS suma FROM factura_igtf WHERE fi_fecha >= %1 "
                                      "AND fi_fecha < %2 GROUP BY fi_td, fi_nro) igtf ON igtf.fi_td = encventa.tipo_doc AND "
                                      "igtf.fi_nro = encventa.numero")
                           .arg(s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
    return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + desde_tablas +
           QStringLiteral(" WHERE %1tipo_doc.td_fiscal = %2").arg(filtro_tipo, verdadero()) + condicion;
}

// The condition of a book of one document type ("" for every fiscal type).
QString filtro_tipo_libro_ventas(const QString& tipo_doc)
{
    return tipo_doc.isEmpty() ? QString() : QStringLiteral("encventa.tipo_doc = ") + literal_texto(tipo_doc) + QStringLiteral(" AND ");
}

}  // namespace

QString armar_sql_libro_ventas(const QString& tipo_doc, const QString& condicion_regular,
                               const QString& condicion_ajuste, const QDate& desde, const QDate& hasta)
{
    const QString filtro = filtro_tipo_libro_ventas(tipo_doc);
    // The two parts never share a row (one holds documents issued in the period, the other earlier
    // ones) and each row is one document, so they are united without looking for repeated rows.
    // The order is the issue date and control number, its ties broken by the book's columns in
    // their order up to the document's key (SQLite's UNION compared whole rows in that order): a
    // sort of whole rows on every column is what it cost.
    const QString union_partes = parte_libro_ventas(QStringLiteral("A"), filtro, condicion_ajuste, desde, hasta) +
                                 QStringLiteral(" UNION ALL ") +
                                 parte_libro_ventas(QStringLiteral("R"), filtro, condicion_regular, desde, hasta);
    const bool texto = columnas_como_texto();
    QStringList orden;
    for (const char* n : {"fecha_emision", "numcontrol"})
        orden << (texto ? QStringLiteral("u.") + QLatin1String(n) : QLatin1String(n));
    int posicion = 0;
    for (const ColumnaLibroVentas& c : kColumnasLibroVentas) {
        ++posicion;
        const QLatin1String nombre(c.nombre);
        if (nombre == QLatin1String("fecha_emision") || nombre == QLatin1String("numcontrol"))
            continue;
        // by position on SQLite: a bare name such as "tipo" belongs to more than one table there
        orden << (texto ? QStringLiteral("u.") + nombre : QString::number(posicion));
        if (nombre == QLatin1String("numero"))
            break;
    }
    const QString orden_libro = QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
    if (!texto)
        return union_partes + orden_libro;
    // The text is made over the united rows: made inside the parts, the UNION would keep every
    // text in a wide column of its temporary table, which costs the server more than it saves.
    QStringList columnas;
    for (const ColumnaLibroVentas& c : kColumnasLibroVentas)
        columnas << columna_leida(QStringLiteral("u.") + QLatin1String(c.nombre), QLatin1String(c.nombre), c.dato);
    return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + union_partes +
           QStringLiteral(") u") + orden_libro;
}

QStringList armar_sql_partes_libro_ventas(const QString& tipo_doc, const QDate& desde, const QDate& hasta,
                                          const QString& condicion_extra)
{
    const Sesion& s = sesion();
    const auto entre = [&](const char* columna) {
        return QStringLiteral(" AND %1 >= %2 AND %1 < %3")
            .arg(QLatin1String(columna), s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
    };
    const QString regular = entre("encventa.fecha_emision") + condicion_extra;
    const QString ajuste = QStringLiteral(" AND encventa.fecha_emision < ") + s.fecha_sql(desde) + entre("encventa.fecha_iva") +
                           QStringLiteral(" AND encventa.porc_ret_iva > 0") + condicion_extra;
    if (!columnas_como_texto())
        return {armar_sql_libro_ventas(tipo_doc, regular, ajuste, desde, hasta)};
    // On MariaDB each part is read by a statement of its own, ordered by the server: united
    // first, every row of the book went through a temporary table to be sorted, then again to
    // be made text, which cost the server about as much as reading the rows. Every adjustment
    // row was issued before the period and every regular one inside it, so the united rows in
    // the book's order are the adjustment part's rows in order, then the regular part's. The
    // client's name is left out of the order: documents of the same client type and code join
    // the same client (its key compares as the order does), so it never breaks a tie.
    const QString filtro = filtro_tipo_libro_ventas(tipo_doc);
    QStringList orden;
    for (const char* n : {"fecha_emision", "numcontrol"})
        orden << QStringLiteral("encventa.") + QLatin1String(n);
    for (const ColumnaLibroVentas& c : kColumnasLibroVentas) {
        const QLatin1String n(c.nombre);
        if (n == QLatin1String("fecha_emision") || n == QLatin1String("numcontrol") || n == QLatin1String("razonsocial"))
            continue;
        orden << QLatin1String(c.expresion);
        if (n == QLatin1String("numero"))
            break;
    }
    const QString orden_libro = QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
    return {parte_libro_ventas(QStringLiteral("A"), filtro, ajuste, desde, hasta, true) + orden_libro,
            parte_libro_ventas(QStringLiteral("R"), filtro, regular, desde, hasta, true) + orden_libro};
}

QStringList nombres_cifras_libro_ventas()
{
    QStringList r;
    for (const ColumnaLibroVentas& c : kColumnasLibroVentas)
        if (c.dato)
            r << QLatin1String(c.nombre);
    return r;
}

QString cifras_unidas_sql(const QStringList& expresiones)
{
    QStringList partes;
    for (const QString& e : expresiones)
        partes << QStringLiteral("IFNULL(CAST(%1 AS CHAR(64)), '')").arg(e);
    return QStringLiteral("CONCAT_WS('|', ") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString desde_sql_libro_compras(const QString& tipo_doc, const QString& condicion, const QDate& desde,
                                const QDate& hasta)
{
    const Sesion& s = sesion();
    const QString filtro = tipo_doc.isEmpty()
                               ? QStringLiteral("tipo_doc.td_fiscal = ") + verdadero()
                               : QStringLiteral("enccompra.tipo_doc = ") + literal_texto(tipo_doc);
    const bool texto = columnas_como_texto();
    QString desde_tablas = QStringLiteral("(enccompra INNER JOIN proveedor ON proveedor.codprov = enccompra.codprov) "
                                          "INNER JOIN tipo_doc ON tipo_doc.td_tipo = enccompra.tipo_doc");
    if (texto) {
        // The purchases lead the join (by STRAIGHT_JOIN): the conditions are theirs, and led by the
        // suppliers MariaDB sorts a temporary table of whole rows instead of the purchases. The IGTF
        // of the period is grouped once and joined, as in the sales book.
        desde_tablas = QStringLiteral("((enccompra STRAIGHT_JOIN proveedor ON proveedor.codprov = enccompra.codprov) "
                                      "STRAIGHT_JOIN tipo_doc ON tipo_doc.td_tipo = enccompra.tipo_doc) LEFT JOIN "
                                      "(SELECT fi_cpr, fi_td, fi_doc, SUM(fi_adic) AS suma FROM factura_igtf WHERE "
                                      "fi_fecha >= %1 AND fi_fecha < %2 GROUP BY fi_cpr, fi_td, fi_doc) igtf ON "
                                      "igtf.fi_cpr = enccompra.codprov AND igtf.fi_td = enccompra.tipo_doc AND "
                                      "igtf.fi_doc = enccompra.numero")
                           .arg(s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
    }
    return QStringLiteral(" FROM ") + desde_tablas + QStringLiteral(" WHERE ") + filtro + condicion +
           QStringLiteral(" ORDER BY enccompra.fecha_emision, enccompra.numcontrol, enccompra.numero") +
           // On MariaDB documents tied on all three (another supplier or type) follow their keys: its
           // sort lists them in no fixed order, which moves with the width of the row.
           (texto ? QStringLiteral(", enccompra.tipo_doc, enccompra.codprov") : QString());
}

QString igtf_sql_libro_compras(const QDate& desde, const QDate& hasta)
{
    if (columnas_como_texto())
        return QStringLiteral("ifnull(igtf.suma, 0)");
    const Sesion& s = sesion();
    // (summed as a document's own IGTF look-up sums it, as the grouped one)
    return QStringLiteral("ifnull((SELECT %1 FROM factura_igtf WHERE factura_igtf.fi_cpr = enccompra.codprov "
                          "AND factura_igtf.fi_td = enccompra.tipo_doc AND factura_igtf.fi_doc = enccompra.numero "
                          "AND factura_igtf.fi_fecha >= %2 AND factura_igtf.fi_fecha < %3), 0)")
        .arg(suma_igtf_sql(conexion()), s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)));
}

QString armar_sql_libro_compras(const QString& tipo_doc, const QString& condicion, const QDate& desde,
                                const QDate& hasta)
{
    const bool texto = columnas_como_texto();
    const auto leidas = [&](std::initializer_list<const char*> columnas) {
        return lista_columnas(QStringLiteral("enccompra"), columnas, texto);
    };
    return QStringLiteral("SELECT ") + leidas({"factor", "fecha_emision"}) +
           QStringLiteral(", proveedor.tipo, proveedor.codigo, proveedor.nombre AS razonsocial, enccompra.tipo_doc, "
                          "enccompra.numero AS num_fact, enccompra.numcontrol, ") +
           leidas({"total", "enccompra.total_excento texcenta", "subtotal", "tiva", "piva"}) +
           QStringLiteral(", enccompra.tipo_doca, enccompra.numeroa, enccompra.nro_comp_iva, ") +
           leidas({"porc_ret_iva", "tipo_doc.td_nc td_nc", "tipo_doc.td_nd td_nd", "fecha_declaracion", "porc_ret_islr",
                   "ret_stndo", "piva_red", "biva_red", "tiva_red", "biva_adi", "piva_adi", "tiva_adi"}) +
           QStringLiteral(", enccompra.cod_exped, ") + leidas({"ncre", "fecha_iva"}) + QStringLiteral(", enccompra.status, ") +
           columna_leida(igtf_sql_libro_compras(desde, hasta), QStringLiteral("IGTF"), texto) +
           desde_sql_libro_compras(tipo_doc, condicion, desde, hasta);
}

const QString& FechasLibro::texto(const QDate& fecha)
{
    auto i = textos_.constFind(fecha);
    if (i == textos_.cend())
        i = textos_.insert(fecha, fecha.toString(QStringLiteral("dd/MM/yyyy")));
    return *i;
}

std::optional<QString> numero_libro_en_mascara(QStringView numero, const QString& mascara)
{
    const QStringView t = numero.trimmed();
    // The usual case, a document number under a mask of zeros: its digits without leading zeros,
    // padded with zeros to the mask's length (what the mask's formatting gives to a whole number
    // below 10^14), without reading the text as a number.
    const auto solo = [](QStringView x, char16_t desde, char16_t hasta) {
        return std::all_of(x.cbegin(), x.cend(), [&](QChar c) { return c.unicode() >= desde && c.unicode() <= hasta; });
    };
    if (!t.isEmpty() && t.size() <= 14 && !mascara.isEmpty() && solo(t, u'0', u'9') && solo(mascara, u'0', u'0')) {
        qsizetype i = 0;
        while (i + 1 < t.size() && t.at(i) == QLatin1Char('0'))
            ++i;
        const qsizetype digitos = t.size() - i;
        if (digitos >= mascara.size())
            return t.mid(i).toString();
        QString r(mascara.size(), QLatin1Char('0'));  // the zeros in front made with the text
        std::copy(t.cbegin() + i, t.cend(), r.begin() + (mascara.size() - digitos));
        return r;
    }
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return formatear_numero(n, mascara);
}

void EstilosLibro::cambiar(Hoja& hoja, int columna, int fila, int clave, const std::function<void(EstiloCelda&)>& cambio)
{
    if (&hoja != hoja_) {  // style indices belong to one sheet
        resultados_.clear();
        hoja_ = &hoja;
    }
    const quint64 k = (quint64(quint32(clave)) << 32) | quint32(hoja.indice_estilo(columna, fila));
    const auto i = resultados_.constFind(k);
    if (i != resultados_.cend()) {
        hoja.set_indice_estilo(Rango{columna, fila, columna, fila}, *i);
        return;
    }
    hoja.modificar_estilo(columna, fila, cambio);
    resultados_.insert(k, hoja.indice_estilo(columna, fila));
}

double monto_libro(double valor)
{
    // An amount far from a half cent, as nearly all are, rounds the same taken as it is or as its
    // 15-digit decimal (which redondear_lejos_de_cero reads, at a cost a book pays on every cell):
    // the two differ by less than a thousandth of a cent below 10^9.
    const double a = std::fabs(valor);
    if (a < 1e9) {
        const long double escalado = static_cast<long double>(a) * 100;
        long double entero = std::floor(escalado);
        const long double resto = escalado - entero;
        if (std::fabs(resto - 0.5L) > 1e-3L) {
            if (resto > 0.5L)
                entero += 1;
            const double r = static_cast<double>(entero / 100.0L);
            return valor < 0 ? -r : r;
        }
    }
    return redondear_lejos_de_cero(valor, 2);
}

QString monto_libro_sql(const QString& expresion)
{
    return redondeo_sql(conexion(), expresion, 2);
}

std::vector<ParteIvaVenta> partes_iva_venta(const MontosIvaVenta& m)
{
    std::vector<ParteIvaVenta> r;
    const double base = std::fabs(m.subtotal), iva = std::fabs(m.tiva);
    const bool adicional = m.piva_adi > 0;
    const double base_adi = adicional ? std::fabs(m.biva_adi) : 0, iva_adi = adicional ? std::fabs(m.tiva_adi) : 0;
    double base_red = 0, iva_red = 0;
    if (m.piva_red > 0) {
        base_red = std::min(std::fabs(m.biva_red), std::max(base - base_adi, 0.0));
        // a document that kept no IVA of its own for the part (tiva_red written later) has the
        // part's base at its rate
        const double propio = m.tiva_red != 0 ? std::fabs(m.tiva_red) : base_red * m.piva_red / 100;
        iva_red = std::min(propio, std::max(iva - iva_adi, 0.0));
    }
    const bool reducida = redondear(base_red, 2) != 0 || redondear(iva_red, 2) != 0;
    const double base_general = base - base_adi - base_red, iva_general = iva - iva_adi - iva_red;
    const double sb = m.subtotal < 0 ? -1 : 1, si = m.tiva < 0 ? -1 : 1;
    if ((!adicional && !reducida) || redondear(base_general, 2) != 0 || redondear(iva_general, 2) != 0)
        r.push_back({ClaseParteIva::General, m.piva, sb * base_general, si * iva_general});
    if (adicional)
        r.push_back({ClaseParteIva::Adicional, m.piva_adi, sb * base_adi, si * iva_adi});
    if (reducida)
        r.push_back({ClaseParteIva::Reducida, m.piva_red, sb * base_red, si * iva_red});
    return r;
}

// ---- Summary

namespace {

const QString kNoSujetas = QStringLiteral("NO SUJETAS");
const QString kNoSujetasCompras = QStringLiteral("TOTAL COMPRAS EXONERADAS Y NO SUJETAS: ");
const QString kTotalExentasCompras = QStringLiteral("TOTAL COMPRAS EXENTAS, EXONERADAS Y NO SUJETAS:");

// The rate as the labels show it: rounded to two decimals, no needless zeros, decimal comma.
QString texto_alicuota(double valor)
{
    QString t = QString::number(redondear(valor, 2), 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A rate of `iva` with the kind of rate its letters make it: the general rate ("A", and any
// letter that is no IVA class), the additional rate ("C", the general plus the additional rate)
// or a reduced rate ("B", "D"). A value that several letters share is general when one of them
// is "A", else additional when one is "C".
struct AlicuotaIva {
    double valor = 0;
    ClaseParteIva clase = ClaseParteIva::General;
};

// Every distinct rate of `iva`, whatever its letter or period, highest first.
std::vector<AlicuotaIva> alicuotas_iva()
{
    std::vector<AlicuotaIva> r;
    std::vector<QSet<QString>> letras;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT valor, tipoiva FROM iva WHERE valor IS NOT NULL ORDER BY valor DESC"));
    for (; !rs.eof(); rs.siguiente()) {
        const double v = rs.doble(QStringLiteral("valor"));
        if (r.empty() || r.back().valor != v) {
            r.push_back({v, ClaseParteIva::General});
            letras.emplace_back();
        }
        letras.back().insert(rs.texto(QStringLiteral("tipoiva")).trimmed().toUpper());
    }
    for (size_t i = 0; i < r.size(); ++i) {
        const QSet<QString>& l = letras[i];
        const bool general = l.contains(QStringLiteral("A")) ||
                             std::any_of(l.cbegin(), l.cend(), [](const QString& x) {
                                 return x != QLatin1String("B") && x != QLatin1String("C") && x != QLatin1String("D");
                             });
        if (!general)
            r[i].clase = l.contains(QStringLiteral("C")) ? ClaseParteIva::Adicional : ClaseParteIva::Reducida;
    }
    return r;
}

// The label of a taxed rate row: "Ventas" or "Compras", then the kind of rate and the rate. The
// sales rows name the kind of rate their letters make it (`por_clase`); the purchase rows are all
// labelled with the general rate.
QString etiqueta_gravada(const char* libro, const AlicuotaIva& a, bool por_clase)
{
    const ClaseParteIva clase = por_clase ? a.clase : ClaseParteIva::General;
    const char* tipo = clase == ClaseParteIva::Reducida    ? " interna afectadas solo por alicuota reducida "
                       : clase == ClaseParteIva::Adicional ? " interna afectadas por alicuota general mas alicuota adicional "
                                                           : " interna afectadas solo por alicuota general ";
    return QLatin1String(libro) + QLatin1String(tipo) + texto_alicuota(a.valor) + QLatin1Char('%');
}

RenglonResumenLibro renglon(const QString& etiqueta, double alicuota = 0) { return {etiqueta, alicuota, 0, 0, 0, 0}; }

void agregar_tasas(std::vector<RenglonResumenLibro>& r, const std::vector<AlicuotaIva>& tasas, const char* libro,
                   bool por_clase)
{
    for (const AlicuotaIva& t : tasas)
        r.push_back(renglon(etiqueta_gravada(libro, t, por_clase), t.valor));
}

void agregar_tasas_no_sujetas(std::vector<RenglonResumenLibro>& r, const std::vector<AlicuotaIva>& tasas)
{
    for (const AlicuotaIva& t : tasas)
        r.push_back(renglon(kNoSujetasCompras + texto_alicuota(t.valor) + QLatin1Char('%'), t.valor));
}

bool es_no_sujeto(const RenglonResumenLibro& r) { return r.etiqueta.contains(kNoSujetas, Qt::CaseSensitive); }

void sumar(RenglonResumenLibro& r, double base, double retenido, double iva)
{
    r.base_imponible += base;
    r.monto_retenido += retenido;
    r.monto_iva += iva;
}

// Adds to the first row from `desde` of the wanted class (non-subject or taxed) whose rate is
// exactly `alicuota`.
void sumar_en_tasa(size_t desde, bool no_sujeto, double alicuota, double base, double retenido, double iva)
{
    auto& r = resumen_libro_fiscal();
    for (size_t i = desde; i < r.size(); ++i) {
        // the rate first: it rules out most rows without searching their label
        if (r[i].alicuota == alicuota && es_no_sujeto(r[i]) == no_sujeto) {
            sumar(r[i], base, retenido, iva);
            return;
        }
    }
}

}  // namespace

std::vector<RenglonResumenLibro>& resumen_libro_fiscal()
{
    static std::vector<RenglonResumenLibro> r;
    return r;
}

void preparar_resumen_libro_ventas()
{
    auto& r = resumen_libro_fiscal();
    r.clear();
    r.push_back(renglon(QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:")));
    agregar_tasas(r, alicuotas_iva(), "Ventas", true);
    r.push_back(renglon({}));
}

void preparar_resumen_libro_compras()
{
    auto& r = resumen_libro_fiscal();
    r.clear();
    r.push_back(renglon(kTotalExentasCompras));
    r.push_back(renglon(QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:")));
    r.push_back(renglon(QStringLiteral("TOTAL COMPRAS IMPORTACIÓN")));
    const std::vector<AlicuotaIva> tasas = alicuotas_iva();
    agregar_tasas_no_sujetas(r, tasas);
    agregar_tasas(r, tasas, "Compras", false);
    r.push_back(renglon({}));
}

void preparar_resumen_libro_compras_simple()
{
    auto& r = resumen_libro_fiscal();
    r.clear();
    r.push_back(renglon(kTotalExentasCompras));
    const std::vector<AlicuotaIva> tasas = alicuotas_iva();
    agregar_tasas_no_sujetas(r, tasas);
    agregar_tasas(r, tasas, "Compras", false);
    r.push_back(renglon({}));
}

void acumular_resumen_libro(double alicuota, double base, double exento, double retenido, double iva)
{
    auto& r = resumen_libro_fiscal();
    if (r.empty())
        return;
    r[0].monto_exento += exento;
    for (size_t i = 1; i < r.size(); ++i) {
        if (r[i].alicuota == alicuota) {
            sumar(r[i], base, retenido, iva);
            return;
        }
    }
}

void acumular_resumen_libro_compras(double alicuota, double base, double exento, double retenido, double iva,
                                    int no_sujeto, const QString& expediente)
{
    auto& r = resumen_libro_fiscal();
    if (r.size() < 3)
        return;
    if (!expediente.isEmpty()) {
        RenglonResumenLibro& importacion = r[2];
        importacion.base_imponible += base + exento;
        importacion.monto_exento += base + exento;
        importacion.monto_retenido += retenido;
        importacion.monto_iva += iva;
        importacion.alicuota = alicuota;
        return;
    }
    r[no_sujeto != 0 ? 0 : 1].monto_exento += exento;
    if (no_sujeto == 0)
        sumar_en_tasa(3, false, alicuota, base, retenido, iva);
    else if (no_sujeto == -1)
        sumar_en_tasa(3, true, alicuota, base, retenido, iva);
}

void acumular_resumen_libro_compras_simple(double alicuota, double base, double exento, double retenido, double iva,
                                           int no_sujeto)
{
    auto& r = resumen_libro_fiscal();
    if (r.empty())
        return;
    r[0].monto_exento += exento;
    if (no_sujeto == 0)
        sumar_en_tasa(1, false, alicuota, base, retenido, iva);
    else if (no_sujeto == -1)
        sumar_en_tasa(1, true, alicuota, base, retenido, iva);
}

}  // namespace morvel
