#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_compras_importacion_internos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros.h"
#include "core/negocio/terceros.h"
#include "core/negocio/textos_unidos.h"
#include "core/rutinas/signo_documento.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QHash>
#include <QLocale>
#include <QSet>

namespace morvel {

namespace libro_compras_importacion_internos {

const Dialecto& d() { return sesion(); }

}  // namespace libro_compras_importacion_internos

using namespace libro_compras_importacion_internos;

namespace {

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

// A purchase whose lines at the additional rate kept their base: their IVA is inside its tiva.
const QString kLineasAdicionales = QStringLiteral("COALESCE(a.biva_adi, 0) <> 0 AND a.piva_adi > 0");

// A purchase's IVA with its additional IVA counted once: an import's additional IVA is outside
// its tiva, the IVA of lines at the additional rate (kLineasAdicionales) inside it.
QString iva_con_adicional() {
    return col("tiva") + QStringLiteral(" + ") + condicional_libro_sql(kLineasAdicionales, QStringLiteral("0"), col("tiva_adi"));
}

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

SumasResumenLibro sumas_compras_importacion(const QDate& desde, const QDate& hasta, bool con_iva_adicional) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ") + suma(col("total_excento")) + QLatin1String(", ") +
                 suma(diferencia_libro_sql({"subtotal", "total_excento"})) + QLatin1String(", ") +
                 suma(con_iva_adicional ? iva_con_adicional() : col("tiva")) + kDesdeCompras + QStringLiteral("AND a.cod_expor IS NOT NULL AND a.cod_expor <> ''"),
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
    // The lines at the additional rate (their IVA inside tiva) have a line of their own.
    const QString sql = QStringLiteral("SELECT ") + suma(col("total_excento")) + QLatin1String(", ") + suma(base) +
                        QLatin1String(", ") + suma(iva_con_adicional()) + QLatin1String(", ") + suma(col("biva_red")) +
                        QLatin1String(", ") + suma(col("tiva_red")) + QLatin1String(", ") +
                        suma_si(kLineasAdicionales, col("biva_adi")) + QLatin1String(", ") +
                        suma_si(kLineasAdicionales, col("tiva_adi"), 2) + kDesdeCompras;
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

SumasResumenLibro sumas_ventas_libro(const QDate& desde, const QDate& hasta, bool con_notas_entrega, bool reducida_al_menos_cero) {
    const QString reducida = reducida_al_menos_cero ? base_neta("biva_red") : diferencia_libro_sql({"biva_red", "descuento"});
    // the sums with a "?" named (read by position): SQLite's reader would otherwise prepare the
    // statement again to name those columns as the SQL module does
    const QString sql = QStringLiteral("SELECT ") + suma(col("texcenta")) + QLatin1String(", ") + suma(col("subtotal")) +
                        QLatin1String(", ") + suma(col("tiva")) + QLatin1String(", ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), reducida) + QLatin1String(" AS b_red, ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), col("tiva_red")) + QLatin1String(" AS t_red, ") +
                        suma_si(QStringLiteral("a.piva_red = ?"), reducida) + QLatin1String(" AS b_red_d, ") +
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
    // The deductible, adjusted and prorated credits together take the sales factor; the total
    // is that same amount.
    c.parciales = (c.deducibles + c.ajuste + c.prorrateables) * c.factor;
    c.total = c.parciales;
    return c;
}

std::vector<LineaResumenTerceros> lineas_resumen_ventas_terceros(const TotalesLibroTerceros& t, const QString& tipo,
                                                                 const QString& tipo_titulo, double tasa_general) {
    const bool compras = tipo == QLatin1String("COMPRAS");
    // The own sales at every rate (reduced and additional parts included) are the general line.
    return {
        {QStringLiteral("TOTAL ") + tipo + QStringLiteral(" INTERNAS EXENTAS, EXONERADAS Y NO SUJETAS:"), t.exento, 0, 0, false},
        {tipo + (compras ? QStringLiteral(" DE IMPORTACION") : QStringLiteral(" DE EXPORTACION")), 0, 0, 0, false},
        {tipo_titulo + QStringLiteral(" interna afectadas solo por alicuota general ") + QLocale().toString(tasa_general) +
             QStringLiteral(" %"),
         t.base_propia, t.iva_propio, t.retenido_propio, false},
        {tipo_titulo + QStringLiteral(" quelvora terceros "), t.base_terceros, t.iva_terceros, t.retenido_terceros, false},
        {QStringLiteral("TOTAL GENERAL"), t.exento + t.base_propia + t.base_terceros, t.iva_propio + t.iva_terceros,
         t.retenido_propio + t.retenido_terceros, true},
    };
}

}  // namespace morvel
