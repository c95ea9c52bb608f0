#include "reports/articulos_anuales.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/condicion_sql.h"

#include <QColor>
#include <QDate>
#include <QHash>

#include <array>
#include <map>

namespace morvel {

namespace {

const QColor kGris(192, 192, 192);

struct Lado {
    QString encabezado, renglones, fecha, union_renglon, resumen;
};

Lado lado(LadoAnual l) {
    if (l == LadoAnual::Compras)
        return {QStringLiteral("enccompra"), QStringLiteral("rencompra"), QStringLiteral("fecha_declaracion"),
                QStringLiteral(" AND b.codprov = a.codprov"), QStringLiteral("RESUMEN COMPRAS")};
    return {QStringLiteral("encventa"), QStringLiteral("renventa"), QStringLiteral("fecha_emision"), QString(),
            QStringLiteral("RESUMEN VENTAS")};
}

// The documents of a year whose type counts, lines joined.
QString desde_documentos(const OpcionesAnuales& o) {
    const Lado l = lado(o.lado);
    QString tipo = QStringLiteral("c.td_fiscal <> 0");
    if (o.lado == LadoAnual::Compras && !o.solo_fiscales) tipo = QStringLiteral("(c.td_fiscal <> 0 OR c.td_pago <> 0)");
    return QStringLiteral(" FROM %1 a JOIN %2 b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero%3 "
                          "JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE %4 AND COALESCE(c.td_ne, 0) = 0 "
                          "AND a.%5 >= ? AND a.%5 < ?")
        .arg(l.encabezado, l.renglones, l.union_renglon, tipo, l.fecha);
}

void titulos_anio(Hoja& h, const OpcionesAnuales& o, int fila, const QString& etiqueta) {
    static const std::array<const char*, 12> meses = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                                                      "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    const int base = columnas_articulo_anual(o.lado);
    const int ultima = columnas_hoja_anual(o.lado);
    for (int c = 1; c <= ultima; ++c) {
        h.borrar(c, fila);
        h.borrar(c, fila + 1);
    }
    for (int m = 0; m <= 12; ++m) {
        const int c = base + 1 + 3 * m;
        QString mes = m < 12 ? QString::fromLatin1(meses[size_t(m)]) : lado(o.lado).resumen;
        // the sales sheet's February title carries a line break after the name (a second line
        // in the title cell)
        if (m == 1 && o.lado == LadoAnual::Ventas) {
            mes += QLatin1Char('\n');
            h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.ajustar = true; });
        }
        h.escribir_texto(c, fila, mes);
        h.unir(c, fila, 3, 1);
        h.escribir_texto(c, fila + 1, QStringLiteral("SUBTOTAL"));
        h.escribir_texto(c + 1, fila + 1, QStringLiteral("IVA"));
        h.escribir_texto(c + 2, fila + 1, QStringLiteral("TOTAL"));
    }
    if (o.lado == LadoAnual::Compras) {
        const char* t[] = {"Código", "Artículo / Servicio", "Tipo", "Cta Contable", "Descripción"};
        for (int c = 0; c < 5; ++c) h.escribir_texto(c + 1, fila + 1, QString::fromUtf8(t[c]));
    } else {
        h.escribir_texto(1, fila + 1, QStringLiteral("Artículo / Servicio"));
    }
    if (!etiqueta.isEmpty()) h.escribir_texto(1, fila, etiqueta);
    h.modificar_estilo(Rango{1, fila, ultima, fila + 1}, [](EstiloCelda& e) {
        e.color_fondo = kGris;
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
    });
}

void numero(Hoja& h, int c, int f, double v) {
    h.escribir_numero(c, f, v);
    h.set_formato(c, f, QStringLiteral("#,##0.00"));
}

// The article rows of one year, from the row after the sheet's last; false when stopped.
bool articulos_anio(Conexion& cn, Hoja& h, const OpcionesAnuales& o, int anio, const std::function<bool()>& avanzar) {
    const QString desde = desde_documentos(o);
    QString valor = QStringLiteral("b.precio * b.cantidad");
    if (o.aplicar_dolar) valor += QStringLiteral(" * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)");
    const QString neto = cifra_con_signo_sql(valor, QStringLiteral("c.td_nc"));

    // One query gives every article of the year with its twelve months; an article sold only on
    // annulled documents stays in the list with zeros.
    const QString cuenta = QStringLiteral("CASE WHEN (a.status IS NULL OR a.status <> 'ANULADO') THEN %1 ELSE 0 END");
    const QString sumas = QStringLiteral("SUM(%1) AS subtotal, SUM(%2) AS iva").arg(cuenta.arg(neto), cuenta.arg(neto + QStringLiteral(" * b.porc_iva / 100")));
    std::map<QString, std::array<std::pair<double, double>, 12>> meses;
    // the server hands the lines' values at their columns' five decimals, their IVA (a quotient)
    // at nine
    // (an article's code as the database compares it: the lines that spell it otherwise are the
    // same article's)
    auto leer = [&meses, &cn](Recordset& rs, int mes) {
        for (; !rs.eof(); rs.siguiente()) {
            auto& m = meses[clave_como_bd(a_texto(rs.campo(0)))][size_t(mes < 0 ? a_entero(rs.campo(1)) : mes)];
            m.first += suma_de_columna(cn, rs.campo(2), 5);
            m.second += suma_de_columna(cn, rs.campo(3), 9);
        }
    };
    if (cn.es_sqlite()) {
        // One grouped read of the year by article and month, the month told by the same date
        // ranges the months' own reads would take. SQLite plans a range without looking at its
        // bounds and groups through a sort that keeps the order rows come in, so each month adds
        // an article's lines as a read of that month alone would.
        QString mes = QStringLiteral("CASE");
        QVariantList v;
        for (int m = 1; m < 12; ++m) {
            mes += QStringLiteral(" WHEN a.%1 < ? THEN %2").arg(lado(o.lado).fecha).arg(m - 1);
            v << QDate(anio, m + 1, 1);
        }
        Recordset rs;
        rs.abrir(cn, QStringLiteral("SELECT b.codart AS codart, ") + mes + QStringLiteral(" ELSE 11 END AS mes, ") + sumas + desde +
                         QStringLiteral(" GROUP BY 1, 2"),
                 v + QVariantList{QDate(anio, 1, 1), QDate(anio + 1, 1, 1)});
        leer(rs, -1);
    } else {
        // One grouped read per month (a date range, no function over the dates): the server
        // picks its path by the size of the range, and a month's path adds an article's lines
        // in the order a year's might not.
        const QString sql = QStringLiteral("SELECT b.codart AS codart, 0 AS mes, ") + sumas + desde + QStringLiteral(" GROUP BY b.codart");
        for (int m = 1; m <= 12; ++m) {
            Recordset rs;
            rs.abrir(cn, sql, {QDate(anio, m, 1), QDate(anio, m, 1).addMonths(1)});
            leer(rs, m - 1);
        }
    }
    // The articles' texts.
    QHash<QString, QStringList> textos;
    {
        Recordset t;
        t.abrir(cn,
                QStringLiteral("SELECT codigo, descripcion, tipoart, cc_compra, "
                               "(SELECT p.descripcion FROM plan_cuentas p WHERE p.codigo = articulos.cc_compra) AS cuenta FROM articulos"));
        for (; !t.eof(); t.siguiente()) {
            const QString codigo = t.texto(QStringLiteral("codigo"));
            if (meses.count(clave_como_bd(codigo)))
                textos.insert(clave_como_bd(codigo), {t.texto(QStringLiteral("descripcion")), t.texto(QStringLiteral("tipoart")),
                                              t.texto(QStringLiteral("cc_compra")), t.texto(QStringLiteral("cuenta")), codigo});
        }
    }

    const bool compras = o.lado == LadoAnual::Compras;
    const int base = columnas_articulo_anual(o.lado);
    for (const auto& [articulo, montos] : meses) {
        const auto texto = textos.constFind(articulo);
        if (texto == textos.cend()) continue;  // a line of an article that is not on file
        const QString& codigo = (*texto)[4];  // as the article's record spells it
        agregar_fila_hoja(h);
        const int f = h.filas();
        if (compras) {
            h.escribir_texto(1, f, codigo);
            for (int k = 0; k < 4; ++k) h.escribir_texto(2 + k, f, (*texto)[k]);
        } else {
            h.escribir_texto(1, f, codigo + QLatin1Char(' ') + (*texto)[0]);
        }
        double subtotal = 0, iva = 0;
        for (int m = 0; m < 12; ++m) {
            const auto [s, i] = montos[size_t(m)];
            const int c = base + 1 + 3 * m;
            numero(h, c, f, s);
            numero(h, c + 1, f, i);
            numero(h, c + 2, f, s + i);
            subtotal += s;
            iva += i;
        }
        numero(h, base + 37, f, subtotal);
        numero(h, base + 38, f, iva);
        numero(h, base + 39, f, subtotal + iva);
        if (avanzar && !avanzar()) return false;
    }
    return true;
}

void total_anio(Hoja& h, const OpcionesAnuales& o, int primera) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, QStringLiteral("Total General:"));
    const int ultima = columnas_hoja_anual(o.lado);
    for (int c = 2; c <= ultima; ++c) {
        const QString l = letras_columna(c);
        // a year without article rows: its sums are 0 (a formula would reach the heading and itself)
        if (primera <= f - 1)
            h.escribir_formula(c, f, QStringLiteral("=SUM(%1%2:%1%3)").arg(l).arg(primera).arg(f - 1));
        else
            h.escribir_numero(c, f, 0);
        h.set_formato(c, f, QStringLiteral("#,##0.00"));
    }
    h.modificar_estilo(Rango{1, f, ultima, f}, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

int columnas_articulo_anual(LadoAnual l) { return l == LadoAnual::Compras ? 5 : 1; }
int columnas_hoja_anual(LadoAnual l) { return columnas_articulo_anual(l) + 39; }

QList<int> anios_documentos(Conexion& c, LadoAnual l) {
    const Lado d = lado(l);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT YEAR(%1) AS anio FROM %2 WHERE %1 IS NOT NULL ORDER BY anio DESC").arg(d.fecha, d.encabezado));
    QList<int> r;
    for (; !rs.eof(); rs.siguiente())
        if (const int a = rs.entero(QStringLiteral("anio")); a > 0) r << a;
    return r;
}

void plantilla_reporte_anual(Hoja& h, LadoAnual lado) {
    OpcionesAnuales o;
    o.lado = lado;
    const int ultima = columnas_hoja_anual(lado);
    dimensionar_hoja_reporte(h, 7, ultima);
    // (the purchases' sheet comes with its own widths; the sales' keeps the default ones)
    if (lado == LadoAnual::Compras) {
        h.set_ancho_columna(2, 40.35);
        h.set_ancho_columna(4, 9.08);
        h.set_ancho_columna(5, 13.75);
        for (int k = columnas_articulo_anual(lado) + 1; k <= ultima; ++k) h.set_ancho_columna(k, 9.83);
    }
    titulos_anio(h, o, 6, QString());
}

void generar_reporte_anual(Conexion& c, Hoja& h, const OpcionesAnuales& o, const std::function<bool()>& avanzar) {
    const int ultima = columnas_hoja_anual(o.lado);
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 7, ultima);
    preparar_encabezado_reporte(h, o.titulo, ultima - 2, false, 0, 0, 0, 0, false, 2);
    h.set_ancho_columna(1, o.lado == LadoAnual::Compras ? Hoja::ancho_predeterminado : 40);
    if (o.lado == LadoAnual::Compras) {
        h.set_ancho_columna(2, 40.35);
        for (int k = 3; k <= 5; ++k) {
            h.set_ancho_columna(k, k == 5 ? 15 : 12);
            h.ocultar_columna(k, !o.mostrar_cuenta);
        }
    }
    // the purchases keep the month columns at the template's width
    const double ancho_meses = o.lado == LadoAnual::Compras ? 9.83 : 11;
    for (int k = columnas_articulo_anual(o.lado) + 1; k <= ultima; ++k) h.set_ancho_columna(k, ancho_meses);

    if (o.anio) {
        // One year: its rows under the column titles; the year is only in the title.
        titulos_anio(h, o, 6, QString());
        if (articulos_anio(c, h, o, *o.anio, avanzar)) total_anio(h, o, 8);
        return;
    }
    const QList<int> anios = o.anios.isEmpty() ? anios_documentos(c, o.lado) : o.anios;
    const bool titulos_arriba = anios.size() == 1 && o.titulos_sobre_un_anio;
    if (anios.isEmpty() || titulos_arriba) titulos_anio(h, o, 6, QString());
    // Each year: an empty row (none before the first, unless the column titles stay above it),
    // its two title rows with the year, its articles and its total.
    for (int i = 0; i < anios.size(); ++i) {
        const int fila = i == 0 && !titulos_arriba ? 6 : h.filas() + 2;
        h.set_filas(fila + 1);
        titulos_anio(h, o, fila, QString::number(anios[i]));
        if (!articulos_anio(c, h, o, anios[i], avanzar)) return;
        total_anio(h, o, fila + 2);
    }
}

}  // namespace morvel
