#include "taxes/libro_compras_importacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros.h"
#include "core/negocio/terceros.h"
#include "core/negocio/textos_unidos.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "taxes/resumen_retenciones_iva.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QPalette>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>

namespace morvel {

namespace {

const Dialecto& d() { return sesion(); }

// The amount as the books count it: zero on an annulled document, minus its size on a credit note,
// as stored otherwise. `nc` is the credit-note flag of the document type.
QString contado(const QString& expr, const QString& alias = QStringLiteral("a"), const QString& nc = QStringLiteral("c.td_nc")) {
    return condicional_libro_sql(alias + QStringLiteral(".status = 'ANULADO'"), QStringLiteral("0"),
                                 condicional_libro_sql(nc + QStringLiteral(" <> 0"), QStringLiteral("-ABS(") + expr + QLatin1Char(')'),
                                                       QLatin1Char('(') + expr + QLatin1Char(')')));
}

// The sum of `expr`, an expression of columns of `decimales` decimals (the most of its columns'),
// over the documents, each at two decimals as a book's line shows it (so the summaries add what
// the lines show), at those decimals as the server hands it.
QString suma(const QString& expr, int decimales = 5) {
    return columna_a_decimales_sql(conexion(), QStringLiteral("SUM(") + monto_libro_sql(contado(expr)) + QLatin1Char(')'), decimales);
}

// Sum of `expr` over the documents that meet `condicion` (its values are bound), as suma.
QString suma_si(const QString& condicion, const QString& expr, int decimales = 5) {
    return columna_a_decimales_sql(
        conexion(),
        QStringLiteral("SUM(") + condicional_libro_sql(condicion, monto_libro_sql(contado(expr)), QStringLiteral("0")) + QLatin1Char(')'),
        decimales);
}

QString col(const char* nombre) { return columna_libro_sql(nombre); }
QString base_neta(const char* base) { return base_neta_libro_sql(base); }

const QString kDesdeCompras = QStringLiteral(
    " FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
    "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
    "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? ");

const QString kDesdeTodasVentas = QStringLiteral(
    " FROM encventa a INNER JOIN clientes b ON b.codigo = a.codcli AND b.tipo = a.tipo "
    "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
    "WHERE c.td_fiscal <> 0 AND a.fecha_emision >= ? AND a.fecha_emision < ? ");
const QString kDesdeVentas = kDesdeTodasVentas + QStringLiteral("AND c.td_ne = 0 ");

double n(const Recordset& rs, int i) { return a_doble(rs.campo(i)); }

}  // namespace

QString cifra_libro_sql(const QString& expr) { return contado(expr); }

QString columna_libro_sql(const char* nombre) { return QStringLiteral("COALESCE(a.%1, 0)").arg(QLatin1String(nombre)); }

QString diferencia_libro_sql(std::initializer_list<const char*> columnas) {
    QStringList partes;
    for (const char* c : columnas) partes << columna_libro_sql(c);
    return partes.join(QStringLiteral(" - "));
}

QString base_neta_libro_sql(const char* base) {
    const auto al_menos_cero = [](const QString& neta) {
        return condicional_libro_sql(neta + QStringLiteral(" > 0"), neta, QStringLiteral("0"));
    };
    const QString b = columna_libro_sql(base), descuento = columna_libro_sql("descuento");
    return condicional_libro_sql(QStringLiteral("c.td_nc <> 0"),
                                 al_menos_cero(QStringLiteral("ABS(%1) - ABS(%2)").arg(b, descuento)),
                                 al_menos_cero(b + QStringLiteral(" - ") + descuento));
}

QString condicional_libro_sql(const QString& condicion, const QString& si_verdadero, const QString& si_falso) {
    if (!conexion().es_sqlite()) return d().condicional(condicion, si_verdadero, si_falso);
    return QStringLiteral("CASE WHEN ") + condicion + QStringLiteral(" THEN ") + si_verdadero + QStringLiteral(" ELSE ") + si_falso +
           QStringLiteral(" END");
}

FilaCifras::FilaCifras(const Recordset& rs, const QStringList& nombres)
    : rs_(rs), nombres_(nombres), columnas_(rs.cantidad_campos()),
      cifras_(rs.tiene_campo(QStringLiteral("cifras")) ? rs.posicion_campo(QStringLiteral("cifras")) : -1),
      piezas_(size_t(nombres.size())), fechas_(size_t(nombres.size())) {}

int FilaCifras::posicion(const QString& nombre) const {
    const qsizetype i = cifras_ >= 0 ? nombres_.indexOf(nombre) : -1;
    return i >= 0 ? columnas_ + int(i) : rs_.posicion_campo(nombre);
}

void FilaCifras::leer() {
    if (cifras_ < 0) return;
    // the texts between the "|", each as a view of the row's text; those past its end null
    texto_ = rs_.campo(cifras_).toString();
    const QChar* t = texto_.constData();
    const qsizetype n = texto_.size();
    qsizetype desde = 0;
    for (QStringView& p : piezas_) {
        if (desde > n) {
            p = QStringView();
            continue;
        }
        qsizetype hasta = desde;
        while (hasta < n && t[hasta] != QLatin1Char('|')) ++hasta;
        p = QStringView(t + desde, hasta - desde);
        desde = hasta + 1;
    }
}

QVariant FilaCifras::campo(int i) const {
    return i < columnas_ ? rs_.campo(i) : QVariant(piezas_[size_t(i - columnas_)].toString());
}

double FilaCifras::numero(int i) const {
    return i < columnas_ ? a_doble(rs_.campo(i)) : a_doble_texto(piezas_[size_t(i - columnas_)]);
}

QDate FilaCifras::fecha(int i) const {
    if (i < columnas_) return a_fecha(rs_.campo(i));
    const QStringView p = piezas_[size_t(i - columnas_)];
    UltimaFecha& u = fechas_[size_t(i - columnas_)];
    if (p != u.texto) {
        u.texto = p.toString();
        u.fecha = a_fecha(QVariant(u.texto));
    }
    return u.fecha;
}

QString FilaCifras::texto(int i) const {
    return i < columnas_ ? a_texto(rs_.campo(i)) : piezas_[size_t(i - columnas_)].toString();
}

void leer_porcentajes_iva(const QString& letra, const QList<QDate>& fechas, QHash<QDate, double>& tasas) {
    QList<QDate> faltan;
    QSet<QDate> vistas;
    for (const QDate& f : fechas)
        if (!tasas.contains(f) && !vistas.contains(f)) {
            vistas.insert(f);
            faltan << f;
        }
    if (faltan.isEmpty()) return;
    if (letra == QLatin1String("E")) {  // as leer_porcentaje_iva: no rate
        for (const QDate& f : faltan) tasas.insert(f, 0);
        return;
    }
    // The letter's rates in the order consulta_porcentaje_iva takes the first of, each with its
    // day as the server writes DATE(fechad): a date's rate is that of the first row whose day is
    // not after it (compared as the texts "yyyy-MM-dd", as the server compares the days), 0 when
    // none is. One statement for all the dates.
    try {
        const bool texto = !conexion().es_sqlite();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1, valor FROM iva WHERE Tipoiva = ? ORDER BY fechad DESC, Id DESC")
                     .arg(texto ? QStringLiteral("CAST(DATE(fechad) AS CHAR(10))") : QStringLiteral("DATE(fechad)")),
                 {letra});
        std::vector<std::pair<QString, double>> historia;  // a Null day is never taken
        for (; !rs.eof(); rs.siguiente())
            if (!rs.campo(0).isNull()) historia.emplace_back(rs.campo(0).toString(), a_doble(rs.campo(1)));
        rs.cerrar();
        for (const QDate& f : faltan) {
            double valor = 0;
            if (f.isValid()) {
                const QString dia = f.toString(Qt::ISODate);
                for (const auto& [desde, v] : historia)
                    if (desde <= dia) {
                        valor = v;
                        break;
                    }
            }
            tasas.insert(f, valor);
        }
    } catch (const ErrorBD&) {
    }
}

SumasResumenLibro sumas_compras_nacionales(const QDate& desde, const QDate& hasta, bool credito_nd) {
    // (the sums with a "?" named, as in sumas_ventas_libro)
    const QString sujeta = QStringLiteral("COALESCE(a.ncre, 0) = 0");
    const QString no_sujeta = QStringLiteral("COALESCE(a.ncre, 0) <> 0");
    const QString base = diferencia_libro_sql({"subtotal", "total_excento"});
    const QString iva_general = diferencia_libro_sql({"tiva", "tiva_red", "tiva_adi"});
    const QString iva_nd = col("tiva") + QStringLiteral(" + ") + col("tiva_red");
    const QString sql =
        QStringLiteral("SELECT ") +
        columna_a_decimales_sql(conexion(), suma(col("total_excento")) + QLatin1String(" + ") +
                                                suma_si(no_sujeta, credito_nd ? iva_nd : base), 5) +
        QLatin1String(", ") + suma_si(sujeta, base) + QLatin1String(", ") + suma_si(sujeta, iva_general) + QLatin1String(", ") +
        // the reduced and additional parts of the creditable purchases, which the general line
        // (theirs alone) leaves out
        suma_si(sujeta + QStringLiteral(" AND a.piva_red = ?"), base_neta("biva_red")) + QLatin1String(" AS b_red, ") +
        suma_si(sujeta + QStringLiteral(" AND a.piva_red = ?"), col("tiva_red")) + QLatin1String(" AS t_red, ") +
        suma_si(sujeta + QStringLiteral(" AND a.piva_red = ?"), base_neta("biva_red")) + QLatin1String(" AS b_red_d, ") +
        suma_si(sujeta + QStringLiteral(" AND a.piva_red = ?"), col("tiva_red")) + QLatin1String(" AS t_red_d, ") +
        suma_si(sujeta + QStringLiteral(" AND a.piva_adi = ?"), base_neta("biva_adi")) + QLatin1String(" AS b_adi, ") +
        suma_si(sujeta + QStringLiteral(" AND a.piva_adi = ?"), col("tiva_adi"), 2) + QLatin1String(" AS t_adi") + kDesdeCompras +
        QStringLiteral("AND (a.cod_expor IS NULL OR a.cod_expor = '')");
    const double b = porcentaje_iva_vigente(QStringLiteral("B"), hasta);
    const double dd = porcentaje_iva_vigente(QStringLiteral("D"), hasta);
    const double c = porcentaje_iva_vigente(QStringLiteral("C"), hasta);
    Recordset rs;
    rs.abrir(sql, {b, b, dd, dd, c, c, desde, dia_siguiente(hasta)});
    SumasResumenLibro s;
    if (rs.eof()) return s;
    s.total_exento = n(rs, 0);
    s.total_base = n(rs, 1);
    s.total_iva = n(rs, 2);
    s.base_reducido = n(rs, 3);
    s.total_reducido = n(rs, 4);
    s.base_reducidoD = n(rs, 5);
    s.total_reducidoD = n(rs, 6);
    s.base_adicional = n(rs, 7);
    s.total_adicional = n(rs, 8);
    return s;
}

SumasResumenLibro sumas_compras_importacion(const QDate& desde, const QDate& hasta) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ") + suma(col("total_excento")) + QLatin1String(", ") +
                 suma(diferencia_libro_sql({"subtotal", "total_excento"})) + QLatin1String(", ") +
                 suma(col("tiva")) + kDesdeCompras + QStringLiteral("AND a.cod_expor IS NOT NULL AND a.cod_expor <> ''"),
             {desde, dia_siguiente(hasta)});
    SumasResumenLibro s;
    if (rs.eof()) return s;
    s.total_exento = n(rs, 0);
    s.total_base = n(rs, 1);
    s.total_iva = n(rs, 2);
    return s;
}

SumasResumenLibro sumas_compras_libro_terceros(const QDate& desde, const QDate& hasta, SumasResumenLibro& importaciones) {
    const QString base = diferencia_libro_sql({"subtotal", "total_excento"});
    // An import's additional IVA is outside its tiva; a purchase's lines at the additional rate
    // (their base kept) have theirs inside it, and a line of their own.
    const QString lineas_adicionales = QStringLiteral("COALESCE(a.biva_adi, 0) <> 0 AND a.piva_adi > 0");
    const QString iva = col("tiva") + QStringLiteral(" + ") + condicional_libro_sql(lineas_adicionales, QStringLiteral("0"), col("tiva_adi"));
    const QString sql = QStringLiteral("SELECT ") + suma(col("total_excento")) + QLatin1String(", ") + suma(base) +
                        QLatin1String(", ") + suma(iva) + QLatin1String(", ") + suma(col("biva_red")) + QLatin1String(", ") +
                        suma(col("tiva_red")) + QLatin1String(", ") + suma_si(lineas_adicionales, col("biva_adi")) +
                        QLatin1String(", ") + suma_si(lineas_adicionales, col("tiva_adi"), 2) + kDesdeCompras;
    const auto leer = [&](const QString& aduana, SumasResumenLibro& s) {
        Recordset rs;
        rs.abrir(sql + aduana, {desde, dia_siguiente(hasta)});
        if (rs.eof()) return;
        s.total_exento = n(rs, 0);
        s.total_base = n(rs, 1);
        s.total_iva = n(rs, 2);
        s.base_reducido = n(rs, 3);
        s.total_reducido = n(rs, 4);
        s.base_adicional = n(rs, 5);
        s.total_adicional = n(rs, 6);
    };
    SumasResumenLibro s;
    leer(QStringLiteral("AND (a.cod_expor IS NULL OR a.cod_expor = '')"), s);
    // Non-deductible purchases: their base and IVA move to the exempt total.
    s.total_exento += total_libro_compras_por_concepto(desde, hasta, 1);
    s.total_base -= total_libro_compras_por_concepto(desde, hasta, 0);
    s.total_iva -= total_libro_compras_por_concepto(desde, hasta, 2);
    importaciones = SumasResumenLibro{};
    leer(QStringLiteral("AND a.cod_expor IS NOT NULL AND a.cod_expor <> ''"), importaciones);
    importaciones.base_reducido = importaciones.total_reducido = 0;
    importaciones.base_adicional = importaciones.total_adicional = 0;
    return s;
}

SumasResumenLibro sumas_ventas_libro(const QDate& desde, const QDate& hasta, bool con_notas_entrega) {
    // the sums with a "?" named (read by position): SQLite's reader would otherwise prepare the
    // statement again to name those columns as the SQL module does
    const QString sql = QStringLiteral("SELECT ") + suma(col("texcenta")) + QLatin1String(", ") + suma(col("subtotal")) +
                        QLatin1String(", ") + suma(col("tiva")) + QLatin1String(", ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), base_neta("biva_red")) + QLatin1String(" AS b_red, ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), col("tiva_red")) + QLatin1String(" AS t_red, ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), base_neta("biva_red")) + QLatin1String(" AS b_red_d, ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), col("tiva_red")) + QLatin1String(" AS t_red_d, ") +
                        suma_si(QStringLiteral("a.piva_adi > 0"), col("biva_adi")) + QLatin1String(", ") +
                        suma_si(QStringLiteral("a.piva_adi > 0"), col("tiva_adi"), 2) +
                        (con_notas_entrega ? kDesdeTodasVentas : kDesdeVentas);
    const double b = porcentaje_iva_vigente(QStringLiteral("B"), hasta);
    const double dd = porcentaje_iva_vigente(QStringLiteral("D"), hasta);
    Recordset rs;
    rs.abrir(sql, {b, b, dd, dd, desde, dia_siguiente(hasta)});
    SumasResumenLibro s;
    if (rs.eof()) return s;
    s.total_exento = n(rs, 0);
    s.total_base = n(rs, 1);
    s.total_iva = n(rs, 2);
    s.base_reducido = n(rs, 3);
    s.total_reducido = n(rs, 4);
    s.base_reducidoD = n(rs, 5);
    s.total_reducidoD = n(rs, 6);
    // the part at the additional rate that the sale keeps (in total_base and total_iva)
    s.base_adicional = n(rs, 7);
    s.total_adicional = n(rs, 8);
    return s;
}

double factor_ventas_gravadas(const QDate& desde, const QDate& hasta) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ") + suma(col("subtotal")) + QLatin1String(", ") + suma(col("texcenta")) + kDesdeVentas,
             {desde, dia_siguiente(hasta)});
    if (rs.eof() || rs.campo(0).isNull()) return 1;
    const double gravadas = n(rs, 0), total = gravadas + n(rs, 1);
    return total == 0 ? 1 : gravadas / total;
}

CreditosFiscales creditos_fiscales_compras(const QDate& desde, const QDate& hasta) {
    const QString iva = suma(col("tiva"));
    const auto t = [&](const QString& condicion, const QVariantList& valores = {}) {
        return total_libro_compras_periodo(iva, condicion, desde, hasta, valores);
    };
    CreditosFiscales c;
    c.periodo = t(QStringLiteral("AND c.td_ne = 0"));
    c.ajuste = t(QStringLiteral("AND c.td_nc <> 0 AND a.fecha_emision < ?"), {desde});
    c.deducibles = t(QStringLiteral("AND COALESCE(a.ncre, 0) = 0 AND COALESCE(a.dpro, 0) = 0")) + qAbs(c.ajuste);
    c.prorrateables = t(QStringLiteral("AND COALESCE(a.dpro, 0) <> 0"));
    c.factor = factor_ventas_gravadas(desde, hasta);
    // Only the prorated credits take the sales factor; the rest count in full.
    c.parciales = c.prorrateables * c.factor;
    c.total = c.deducibles + c.ajuste + c.parciales;
    return c;
}

std::vector<LineaResumenTerceros> lineas_resumen_ventas_terceros(const TotalesLibroTerceros& t, const QString& tipo,
                                                                 const QString& tipo_titulo, double tasa_general) {
    const bool compras = tipo == QLatin1String("COMPRAS");
    const TotalesLibroTerceros::Parte& adi = t.adicional_propia;
    const TotalesLibroTerceros::Parte& red = t.reducida_propia;
    std::vector<LineaResumenTerceros> r{
        {QStringLiteral("TOTAL ") + tipo + QStringLiteral(" INTERNAS EXENTAS, EXONERADAS Y NO SUJETAS:"), t.exento, 0, 0, false},
        {tipo + (compras ? QStringLiteral(" DE IMPORTACION") : QStringLiteral(" DE EXPORTACION")), 0, 0, 0, false},
        {tipo_titulo + QStringLiteral(" interna afectadas solo por alicuota general ") + QLocale().toString(tasa_general) +
             QStringLiteral(" %"),
         t.base_propia - adi.base - red.base, t.iva_propio - adi.iva - red.iva, t.retenido_propio - adi.retenido - red.retenido,
         false},
    };
    if (adi.hay())
        r.push_back({tipo_titulo + QStringLiteral(" interna afectadas por alicuota general mas alicuota adicional ") +
                         QLocale().toString(adi.tasa) + QStringLiteral(" %"),
                     adi.base, adi.iva, adi.retenido, false});
    if (red.hay())
        r.push_back({tipo_titulo + QStringLiteral(" afectadas solo por alicuota reducida ") + QLocale().toString(red.tasa) +
                         QStringLiteral(" %"),
                     red.base, red.iva, red.retenido, false});
    r.push_back({tipo_titulo + QStringLiteral(" quelvora terceros "), t.base_terceros, t.iva_terceros, t.retenido_terceros, false});
    r.push_back({QStringLiteral("TOTAL GENERAL"), t.exento + t.base_propia + t.base_terceros, t.iva_propio + t.iva_terceros,
                 t.retenido_propio + t.retenido_terceros, true});
    return r;
}

namespace {

QColor luz_3d() { return QApplication::palette().color(QPalette::Light); }

int fila_nueva(Hoja& hoja) {
    hoja.set_filas(hoja.filas() + 1);
    return hoja.filas();
}

// The same change on the cells of every total row, worked out once per style.
void negrita(Hoja& hoja, int columna, int fila) {
    static const char etiqueta = 0;
    hoja.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.negrita = true; });
}

void derecha(Hoja& hoja, int columna, int fila) {
    static const char etiqueta = 0;
    hoja.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

}  // namespace

void total_libro_ventas_compras_imp(Hoja& hoja, int columna, const QStringList& letras, int fila_inicial, int fila,
                                    const QString& etiqueta) {
    if (fila == 0) fila = fila_nueva(hoja);
    hoja.escribir_texto(columna - 2, fila, etiqueta);
    negrita(hoja, columna - 2, fila);
    // the rows' numbers written once for every letter
    const QString desde = QString::number(fila_inicial), hasta = QString::number(fila - 1);
    for (int n = 0; n < letras.size() && n < 15; ++n) {
        const QString& l = letras[n];
        if (l.isEmpty()) continue;
        // A book without rows has nothing to sum (a range ending above its start would read the row itself).
        if (fila - 1 < fila_inicial)
            hoja.escribir_numero(columna + n, fila, 0);
        else  // "SUM(K10:K32)", made in one piece
            hoja.escribir_formula(columna + n, fila, QStringLiteral("SUM(%1%2:%1%3)").arg(l, desde, hasta));
        negrita(hoja, columna + n, fila);
    }
}

void escribir_creditos_fiscales_compras(Hoja& hoja, const CreditosFiscales& c) {
    fila_nueva(hoja);
    const std::pair<const char*, double> filas[] = {
        {"Créditos Fiscales del período", c.periodo},
        {"Créditos Fiscales ajuste meses anteriores", c.ajuste},
        {"Créditos Fiscales del período deducibles", c.deducibles},
        {"Créditos Fiscales parcialmente deducibles", c.parciales},
        {"Total Créditos Fiscales", c.total},
    };
    int primera = 0, f = 0;
    for (const auto& [etiqueta, monto] : filas) {
        f = fila_nueva(hoja);
        if (!primera) primera = f;
        hoja.escribir_texto(4, f, QString::fromUtf8(etiqueta));
        hoja.escribir_numero(5, f, monto);
    }
    const QLocale l;
    hoja.escribir_texto(6, f - 1, QStringLiteral("(") + l.toString(c.prorrateables) + QStringLiteral(" * ") + l.toString(c.factor) +
                                      QStringLiteral(")"));
    negrita(hoja, 4, f);
    negrita(hoja, 5, f);
    hoja.set_bordes(Rango{4, primera, 6, f}, EstiloBorde::Fino, true, luz_3d());
}

void resumen_libro_ventas_terceros(Hoja& hoja, const std::vector<LineaResumenTerceros>& lineas, const QString& tipo,
                                   int columna) {
    const int c = columna;
    hoja.set_filas(hoja.filas() + 2);
    const int encabezado = hoja.filas();
    const QString titulos[] = {QStringLiteral("BASE IMPONIBLE"),
                               tipo == QLatin1String("COMPRAS") ? QStringLiteral("CRÉDITO FISCAL") : QStringLiteral("DÉBITO FISCAL"),
                               QStringLiteral("RETENCIONES")};
    for (int i = 0; i < 3; ++i) {
        hoja.escribir_texto(c + 2 * i, encabezado, titulos[i]);
        derecha(hoja, c + 2 * i, encabezado);
    }
    hoja.set_bordes(Rango{c, encabezado, c + 5, encabezado}, EstiloBorde::Fino, true, luz_3d());
    int primera = 0, f = 0;
    for (const LineaResumenTerceros& l : lineas) {
        f = fila_nueva(hoja);
        if (!primera) primera = f;
        hoja.escribir_texto(c - 2, f, l.etiqueta);
        hoja.unir(c - 2, f, 2, 1);
        const double montos[] = {l.base, l.iva, l.retenido};
        for (int i = 0; i < 3; ++i) {
            hoja.escribir_numero(c + 2 * i, f, montos[i]);
            hoja.unir(c + 2 * i, f, 2, 1);
            if (l.total) negrita(hoja, c + 2 * i, f);
        }
        if (l.total) {
            negrita(hoja, c - 2, f);
            derecha(hoja, c - 2, f);
        }
    }
    if (primera) hoja.set_bordes(Rango{c - 2, primera, c + 5, f}, EstiloBorde::Fino, true, luz_3d());
}

void escribir_renglon_libro_compras_imp(Hoja& hoja, const DocumentoLibroCompras& d, EstadoLibroComprasImp& e,
                                        double tasa_general) {
    const bool anulado = d.status.compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0;
    // As the book counts it, at two decimals as the cell shows it (the totals row adds that).
    const auto m = [&](double x) { return monto_libro(cifra_contada(x, anulado, d.td_nc)); };
    // The same few changes on every row, each worked out once per style.
    static const char centrado = 0, ajustado = 0, izquierda = 0;
    const auto centro = [&](int c, int f) {
        hoja.modificar_estilo(c, f, &centrado, 0, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Centro; });
    };
    const bool nota = d.td_nc || d.td_nd;
    int f = e.fila_actual;
    if (hoja.filas() < f) hoja.set_filas(f);

    hoja.escribir_numero(1, f, e.numero_renglon);
    centro(1, f);
    hoja.escribir_texto(2, f, e.fechas.texto(d.fecha));
    hoja.escribir_texto(3, f, d.cod_exped.trimmed().isEmpty() ? d.tipo + QLatin1Char('-') + d.codigo : d.cod_exped);
    centro(3, f);
    hoja.escribir_texto(4, f, d.razonsocial.left(2000));
    hoja.modificar_estilo(4, f, &ajustado, 0, [](EstiloCelda& s) { s.ajustar = true; });
    if (!nota) hoja.escribir_texto(5, f, d.numero);
    hoja.escribir_texto(6, f, d.numcontrol);
    hoja.modificar_estilo(6, f, &izquierda, 0, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Izquierda; });
    if (d.td_nd) hoja.escribir_texto(7, f, d.numero);
    if (d.td_nc) hoja.escribir_texto(8, f, d.numero);
    hoja.escribir_texto(9, f, tipo_transaccion_libro(anulado ? QStringLiteral("ANULADO") : QStringLiteral("PENDIENTE"), d.td_nc, d.td_nd));
    centro(9, f);
    if (nota) hoja.escribir_texto(10, f, d.numeroa);
    hoja.escribir_numero(11, f, m(d.total));
    hoja.escribir_numero(12, f, m(d.texcenta));
    for (const int c : {13, 16}) {
        hoja.escribir_numero(c, f, 0);
        hoja.escribir_numero(c + 1, f, tasa_general);
        hoja.escribir_numero(c + 2, f, 0);
    }
    for (int c = 19; c <= 21; ++c) {
        hoja.escribir_texto(c, f, QStringLiteral("-"));
        centro(c, f);
    }
    // A purchase's lines at the additional rate are a part of their own, on a row under that rate
    // (as the reduced part); an import's additional IVA goes with its general part.
    const bool adicional_propia = d.piva_adi > 0 && d.biva_adi != 0;
    const double base_adi = adicional_propia ? d.biva_adi : 0;
    const double base_general = d.subtotal - d.texcenta - d.biva_red - base_adi;
    const int g = !d.cod_exped.trimmed().isEmpty() ? 19 : (d.ncre != 0 ? 16 : 13);
    if (d.subtotal - d.texcenta != d.biva_red + base_adi) {
        e.fila_adicional = true;
        hoja.escribir_numero(g, f, m(base_general));
        hoja.escribir_numero(g + 1, f, d.piva + (adicional_propia ? 0 : d.piva_adi));
        hoja.escribir_numero(g + 2, f, m(adicional_propia ? d.tiva - d.tiva_adi - d.tiva_red : d.tiva + d.tiva_adi - d.tiva_red));
    }
    const auto cola = [&](int fila) {
        hoja.escribir_texto(22, fila, d.cod_exped);
        hoja.escribir_texto(23, fila, d.cod_expor);
        hoja.escribir_texto(24, fila, d.cod_expor.trimmed().isEmpty() ? QString() : d.fecha_imp);
        hoja.escribir_texto(26, fila, d.nro_comp_iva);
        hoja.escribir_texto(27, fila, d.tipo_doc);
    };
    cola(f);
    hoja.set_alto_fila(f, hoja.alto_necesario_fila(f) + 4);
    hoja.escribir_numero(25, f, d.iva_retenible != 0 ? m(d.iva_retenible * d.porc_ret_iva / 100) : 0);

    if (adicional_propia) {
        if (e.fila_adicional) {
            hoja.set_filas(hoja.filas() + 1);
            ++e.numero_renglon;
            f = ++e.fila_actual;
            cola(f);
        }
        e.fila_adicional = true;
        hoja.escribir_numero(g, f, m(d.biva_adi));
        hoja.escribir_numero(g + 1, f, d.piva_adi);
        hoja.escribir_numero(g + 2, f, m(d.tiva_adi));
    }
    if (d.piva_red > 0) {
        if (e.fila_adicional) {
            hoja.set_filas(hoja.filas() + 1);
            ++e.numero_renglon;
            f = ++e.fila_actual;
            cola(f);
        }
        hoja.escribir_numero(13, f, m(d.biva_red));
        hoja.escribir_numero(14, f, d.piva_red);
        hoja.escribir_numero(15, f, m(d.tiva_red));
    }
}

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
