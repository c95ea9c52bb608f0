#include "reports/contabilidad/libro_diario.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvel {

namespace {

const QColor kGris(192, 192, 192);
const QColor kLuz3D(227, 227, 227);

QString dmy(const QDate& d) {
    // the entries of a book come day by day: the last day's text is kept
    thread_local QDate ultima;
    thread_local QString texto;
    if (d != ultima || texto.isNull()) {
        texto = d.toString(QStringLiteral("dd/MM/yyyy"));
        ultima = d;
    }
    return texto;
}

// The conditions of the entries of a listing and their values ("e." is enc_asiento).
struct FiltroAsientos {
    QString sql;
    QVariantList valores;
};

FiltroAsientos filtro_asientos(const OpcionesLibroDiario& o, bool modulo, bool reajuste) {
    FiltroAsientos f;
    f.sql = QStringLiteral("e.as_fecha >= ? AND e.as_fecha < ?");
    f.valores = {o.desde, o.hasta.addDays(1)};
    if (modulo && !o.modulo.isEmpty()) {
        f.sql += QStringLiteral(" AND e.as_modulo = ?");
        f.valores << o.modulo;
    }
    if (reajuste && !o.reajuste) f.sql += QStringLiteral(" AND e.as_reajuste = 0");
    return f;
}

bool por_tasas(const ConversionContable& c) { return c.modo == ConversionContable::Modo::Tasas; }

// The join of each entry with its stored rate of the chosen currency (stored-rate mode only).
QString union_tasas(const ConversionContable& c, QVariantList& valores) {
    if (!por_tasas(c)) return QString();
    valores.prepend(c.moneda);
    return QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.as_id AND m.modulo = 'Contabilidad' AND m.mm_con = ?");
}

// An amount column as a listing sums it: in stored-rate mode converted by the entry's rate with
// the currency service's rule (times or divided by a rate above 0, unchanged otherwise).
QString monto_sql(const QString& columna, const ConversionContable& c) {
    const QString x = QStringLiteral("COALESCE(%1, 0)").arg(columna);
    return por_tasas(c) ? monto_por_tasa_sql(x) : x;
}

QString titulo_periodo(const OpcionesLibroDiario& o) {
    return QStringLiteral("Periodo Desde ") + dmy(o.desde) + QStringLiteral(" Al ") + dmy(o.hasta);
}

bool seguir(const std::function<bool()>& f) { return !f || f(); }

bool iguales_2(double a, double b) { return redondear(a, 2) == redondear(b, 2); }

// The totals row of a block or of a summary: bold sums under a thin black rule.
void fila_totales(Hoja& h, int fila, double debe, double haber, const ConversionContable& c, const QColor& fondo) {
    h.set_filas(fila);
    escribir_monto_contable(h, 5, fila, debe, c, true);
    escribir_monto_contable(h, 6, fila, haber, c, true);
    // a book closes thousands of entries with one of a few fills: each is worked out once
    static const char etiqueta = 0;
    const bool nombrable = !fondo.isValid() || (fondo.spec() == QColor::Rgb && fondo == QColor::fromRgba(fondo.rgba()));
    const auto totales = [&](EstiloCelda& e) {
        e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
        if (fondo.isValid()) e.color_fondo = fondo;
    };
    for (int col : {5, 6}) {
        if (nombrable) h.modificar_estilo(col, fila, &etiqueta, fondo.isValid() ? quint64(fondo.rgba()) | 1ull << 32 : 0, totales);
        else h.modificar_estilo(col, fila, totales);
    }
}

void preparar_hoja_estandar(Hoja& h, const OpcionesLibroDiario& o) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 8);
    const double anchos[] = {12, 40, 12, 9, 10, 10, 0, 0};
    for (int col = 1; col <= 8; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    h.ocultar_columna(7);
    h.ocultar_columna(8);
    preparar_encabezado_reporte(h, titulo_periodo(o), 3, true, 1, 1, 2, 3, false, 2);
}

// A journal line as the detailed listing writes it.
struct LineaDiario {
    QString cuenta, descripcion, documento, tipo, codigo, codprov;
    QVariant centro_costo;
    double debe = 0, haber = 0;
    double orden_haber = 0;  // the stored credit, which orders the lines of an entry
    int registro = 0;
    int asiento = 0;
};

// The lines of the entries listed, in one array sorted by entry, and where each entry's run of
// lines starts and ends. One array instead of one per entry: the small arrays growing line by
// line among the texts read left the heap in pieces that freeing the report's sheet afterwards
// paid for.
struct LineasDiario {
    std::vector<LineaDiario> lineas;
    QHash<int, std::pair<size_t, size_t>> por_asiento;
};

// The lines of every entry listed, grouped by entry, each entry's lines in their order (credit,
// then the line's key). The server sorting the joined lines of a period by the entries' order
// cost about as much as reading them; within one entry that order is the credit and the key,
// compared here as the server compares them (numbers both).
LineasDiario lineas_por_asiento(Conexion& c, const OpcionesLibroDiario& o, const FiltroAsientos& f) {
    const ConversionContable& cv = o.conversion;
    QVariantList vl = f.valores;
    const QString tasas = union_tasas(cv, vl);
    // on MariaDB the amounts are read as the server's text (see columna_leida)
    const bool como_texto = !c.es_sqlite();
    // the stored credit is the listed one except in stored-rate mode, where it is read apart
    const bool orden_aparte = por_tasas(cv);
    Recordset rs;
    rs.abrir(
        c,
        QStringLiteral(
            "SELECT r.das_id, r.das_registro, r.das_cc_asi, r.das_descripcion, r.das_documento, r.das_tipo, r.das_codigo, "
            "r.das_codprov, r.das_id_cc, %1, %2%5 FROM ren_asiento r "
            "INNER JOIN enc_asiento e ON e.as_id = r.das_id "
            "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi%3 WHERE %4")
            .arg(columna_leida(monto_sql(QStringLiteral("r.das_debe"), cv), QStringLiteral("debe"), como_texto),
                 columna_leida(monto_sql(QStringLiteral("r.das_haber"), cv), QStringLiteral("haber"), como_texto), tasas, f.sql,
                 orden_aparte ? QStringLiteral(", ") + columna_leida(QStringLiteral("COALESCE(r.das_haber, 0)"),
                                                                     QStringLiteral("orden_haber"), como_texto)
                              : QString()),
        vl);
    LineasDiario r;
    if (rs.eof()) return r;
    const auto en = [&rs](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
    const int c_id = en("das_id"), c_registro = en("das_registro"), c_cuenta = en("das_cc_asi"),
              c_descripcion = en("das_descripcion"), c_documento = en("das_documento"), c_tipo = en("das_tipo"),
              c_codigo = en("das_codigo"), c_codprov = en("das_codprov"), c_centro = en("das_id_cc"), c_debe = en("debe"),
              c_haber = en("haber"), c_orden = orden_aparte ? en("orden_haber") : c_haber;
    for (; !rs.eof(); rs.siguiente()) {
        LineaDiario l;
        l.cuenta = a_texto(rs.campo(c_cuenta));
        l.descripcion = a_texto(rs.campo(c_descripcion));
        l.documento = a_texto(rs.campo(c_documento));
        l.tipo = a_texto(rs.campo(c_tipo));
        l.codigo = a_texto(rs.campo(c_codigo));
        l.codprov = a_texto(rs.campo(c_codprov));
        l.centro_costo = rs.campo(c_centro);
        l.debe = a_doble(rs.campo(c_debe));
        l.haber = a_doble(rs.campo(c_haber));
        l.orden_haber = orden_aparte ? a_doble(rs.campo(c_orden)) : l.haber;
        l.registro = a_entero(rs.campo(c_registro));
        l.asiento = a_entero(rs.campo(c_id));
        r.lineas.push_back(std::move(l));
    }
    // by entry; within one by credit and key, equal ones as read
    std::stable_sort(r.lineas.begin(), r.lineas.end(), [](const LineaDiario& x, const LineaDiario& y) {
        if (x.asiento != y.asiento) return x.asiento < y.asiento;
        return x.orden_haber != y.orden_haber ? x.orden_haber < y.orden_haber : x.registro < y.registro;
    });
    for (size_t i = 0; i < r.lineas.size();) {
        size_t fin = i + 1;
        while (fin < r.lineas.size() && r.lineas[fin].asiento == r.lineas[i].asiento) ++fin;
        r.por_asiento.insert(r.lineas[i].asiento, {i, fin});
        i = fin;
    }
    return r;
}

// The party key of a line: type and code of a sales line, the supplier of a purchase line.
QString clave_parte(const QString& modulo, const LineaDiario& l) {
    if (modulo == QLatin1String("Ventas")) {
        const QString tipo = l.tipo.trimmed(), codigo = l.codigo.trimmed();
        return !tipo.isEmpty() && !codigo.isEmpty() ? tipo + QLatin1Char(' ') + codigo : QString();
    }
    if (modulo == QLatin1String("Compras")) return l.codprov.trimmed();
    return QString();
}

void detallado(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar) {
    const ConversionContable& cv = o.conversion;
    const FiltroAsientos f = filtro_asientos(o, true, true);
    const LineasDiario lineas = lineas_por_asiento(c, o, f);
    const bool como_texto = !c.es_sqlite();
    Recordset asientos;
    asientos.abrir(c,
                   QStringLiteral("SELECT e.as_id, e.as_numero, ") +
                       columna_leida(QStringLiteral("e.as_fecha"), QStringLiteral("as_fecha"), como_texto) +
                       QStringLiteral(", e.as_descripcion, e.as_modulo FROM enc_asiento e WHERE ") + f.sql +
                       QStringLiteral(" ORDER BY e.as_fecha, e.as_numero, e.as_id"),
                   f.valores);
    int fila = 6;
    QString clave;
    for (; !asientos.eof(); asientos.siguiente()) {
        const int id = asientos.entero(QStringLiteral("as_id"));
        const QString modulo = asientos.texto(QStringLiteral("as_modulo"));
        const int titulos = escribir_encabezado_asiento(h, asientos.texto(QStringLiteral("as_numero")),
                                                        asientos.texto(QStringLiteral("as_descripcion")),
                                                        asientos.fecha(QStringLiteral("as_fecha")), fila, true, 5, cv);
        fila = titulos + 1;
        double debe = 0, haber = 0;
        const auto suyas = lineas.por_asiento.constFind(id);
        const auto [desde, hasta] = suyas == lineas.por_asiento.cend() ? std::pair<size_t, size_t>{0, 0} : *suyas;
        for (size_t i = desde; i < hasta; ++i) {
            const LineaDiario& l = lineas.lineas[i];
            debe += l.debe;
            haber += l.haber;
            clave = clave_parte(modulo, l);
            escribir_renglon_diario(h, l.cuenta, l.descripcion, l.documento, l.debe, l.haber, fila, clave, modulo, l.centro_costo,
                                    cv);
            ++fila;
            if (!seguir(avanzar)) return;
        }
        fila_totales(h, fila, debe, haber, cv, iguales_2(debe, haber) ? QColor(Qt::white) : QColor(255, 255, 0));
        h.set_bordes(Rango{1, titulos, 6, fila}, EstiloBorde::Fino, false, kLuz3D);
        fila += 2;
        if (!seguir(avanzar)) return;
    }
    traspaso().documento_cliente = clave;
}

// The summary query: per account its debit and credit sums (`pasada` 1 debits only, 2 credits
// only, 0 both side by side).
QString consulta_resumen(const OpcionesLibroDiario& o, int pasada, bool modulo, bool reajuste, bool ordenar, QVariantList& valores) {
    const ConversionContable& cv = o.conversion;
    const FiltroAsientos f = filtro_asientos(o, modulo, reajuste);
    valores = f.valores;
    const QString tasas = union_tasas(cv, valores);
    const QString debe = pasada == 2 ? QStringLiteral("0") : QStringLiteral("SUM(%1)").arg(monto_sql(QStringLiteral("r.das_debe"), cv));
    const QString haber = pasada == 1 ? QStringLiteral("0") : QStringLiteral("SUM(%1)").arg(monto_sql(QStringLiteral("r.das_haber"), cv));
    QString sql = QStringLiteral("SELECT r.das_cc_asi AS cuenta, p.descripcion AS descripcion, %1 AS debe, %2 AS haber "
                                 "FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id "
                                 "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi%3 WHERE %4 GROUP BY r.das_cc_asi, p.descripcion")
                      .arg(debe, haber, tasas, f.sql);
    if (pasada == 1) sql += QStringLiteral(" HAVING SUM(COALESCE(r.das_debe, 0)) <> 0");
    if (pasada == 2) sql += QStringLiteral(" HAVING SUM(COALESCE(r.das_haber, 0)) <> 0");
    if (ordenar) sql += QStringLiteral(" ORDER BY r.das_cc_asi, p.descripcion");
    return sql;
}

void resumen(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar) {
    const ConversionContable& cv = o.conversion;
    escribir_encabezado_asiento(h, QString(), QString(), QDate(), 6, false, 6, cv);
    int fila = 7;
    double debe = 0, haber = 0;
    const std::vector<int> pasadas = o.listado == ListadoDiario::Resumido ? std::vector<int>{0} : std::vector<int>{1, 2};
    for (int pasada : pasadas) {
        QVariantList v;
        const QString sql = consulta_resumen(o, pasada, true, true, true, v);
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const double d = rs.doble(QStringLiteral("debe")), a = rs.doble(QStringLiteral("haber"));
            debe += d;
            haber += a;
            escribir_renglon_diario(h, rs.texto(QStringLiteral("cuenta")), rs.texto(QStringLiteral("descripcion")), QString(), d, a,
                                    fila++, QString(), QString(), QVariant(), cv);
            if (!seguir(avanzar)) return;
        }
    }
    if (debe != 0 || haber != 0) {
        fila_totales(h, fila, debe, haber, cv, QColor());
        h.set_bordes(Rango{1, 6, 6, fila}, EstiloBorde::Fino, false, kLuz3D);
    }
}

void renglon_folio(Hoja& h, const QString& t1, const QString& t2, double debe, double haber, bool negrita,
                   const ConversionContable& c) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, t1);
    h.escribir_texto(2, f, t2);
    escribir_monto_contable(h, 3, f, debe, c);
    escribir_monto_contable(h, 4, f, haber, c);
    h.modificar_estilo(Rango{1, f, 4, f}, [&](EstiloCelda& e) {
        e.tamano = 10;
        e.negrita = negrita;
    });
}

}  // namespace

ConversionContable conversion_contable(const MonedaReporte& moneda, bool elegida, QString& valor) {
    // typed in the regional form ("1.234,5", "36,5"); the box then shows it with a point
    double v = 0;
    if (!leer_numero_regional(valor, v) || !std::isfinite(v)) v = 0;
    valor = QString::number(v, 'g', 15);
    ConversionContable c;
    c.simbolo = moneda.simbolo;
    if (!elegida) return c;
    if (v == 0) {
        c.modo = ConversionContable::Modo::Tasas;
        c.moneda = moneda.id;
    } else if (v > 0) {
        // The factor is written from the number read, never from the typed text.
        c.modo = ConversionContable::Modo::Valor;
        c.valor = v;
        c.multiplica = moneda.operacion == QLatin1String("Multiplica");
        c.factor = (c.multiplica ? QStringLiteral("*") : QStringLiteral("/")) + QString::number(v, 'g', 15);
    }
    return c;
}

double ConversionContable::aplicar(double monto) const {
    if (modo != Modo::Valor || !(valor > 0)) return monto;
    return multiplica ? monto * valor : monto / valor;
}

QString formula_monto(double monto, const QString& factor) {
    // "=", the amount as QString::number(monto, 'f', 6) writes it without its trailing zeros, and the factor
    const QString n = cifras_sin_ceros(monto, 6);
    QString f;
    f.reserve(1 + n.size() + factor.size());
    f += QLatin1Char('=');
    f += n;
    f += factor;
    return f;
}

void escribir_monto_contable(Hoja& h, int columna, int fila, double monto, const ConversionContable& c, bool negrita) {
    h.escribir_formula(columna, fila, formula_monto(monto, c.factor));
    // a book writes this style change on every amount: it is worked out once per style
    static const char etiqueta = 0;
    h.modificar_estilo(columna, fila, &etiqueta, negrita ? 1 : 0, [negrita](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Derecha;
        if (e.formato.isEmpty()) e.formato = QStringLiteral("#,##0.00");
        if (negrita) e.negrita = true;
    });
}

int escribir_encabezado_asiento(Hoja& h, const QString& numero, const QString& descripcion, const QDate& fecha, int fila,
                                bool bloque, int fijas, const ConversionContable& c) {
    h.set_filas(bloque ? fila + 4 : fila);
    h.set_filas_fijas(fijas);
    int titulos = fila;
    if (bloque) {
        escribir_celda_texto(h, 1, fila, QStringLiteral("Comprobante:"), true, 10, true, false, false, false);
        h.escribir_texto(2, fila, numero);
        escribir_celda_texto(h, 1, fila + 1, QStringLiteral("Fecha:"), true, 10, true, false, false, false);
        h.escribir_texto(2, fila + 1, dmy(fecha));
        escribir_celda_texto(h, 1, fila + 2, QStringLiteral("Descripción"), true, 10, true, false, false, false);
        h.escribir_texto(2, fila + 2, descripcion);
        h.unir(2, fila + 2, 5, 1);
        titulos = fila + 3;
    }
    const QString nombres[] = {QStringLiteral("Cuenta Contable"), QStringLiteral("Concepto"), QStringLiteral("Centro de Costo"),
                               QStringLiteral("Documento"),       QStringLiteral("Debe ") + c.simbolo,
                               QStringLiteral("Haber ") + c.simbolo};
    for (int col = 1; col <= 6; ++col) {
        h.escribir_texto(col, titulos, nombres[col - 1]);
        static const char etiqueta = 0;
        h.modificar_estilo(col, titulos, &etiqueta, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kGris;
        });
    }
    return titulos;
}

void escribir_renglon_diario(Hoja& h, const QString& cuenta, const QString& concepto, const QString& documento, double debe,
                             double haber, int fila, const QString& clave, const QString& modulo, const QVariant& centro_costo,
                             const ConversionContable& c) {
    h.set_filas(fila);
    h.escribir_texto(1, fila, cuenta);
    h.escribir_texto(2, fila, concepto);
    if (!centro_costo.isNull() && centro_costo.toInt() != 0) h.escribir_texto(3, fila, buscar_descripcion_centro_costo(centro_costo));
    h.escribir_texto(4, fila, documento);
    escribir_monto_contable(h, 5, fila, debe, c);
    escribir_monto_contable(h, 6, fila, haber, c);
    h.escribir_texto(7, fila, clave);
    h.escribir_texto(8, fila, modulo);
}

void generar_libro_diario(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar) {
    preparar_hoja_estandar(h, o);
    if (o.listado == ListadoDiario::Detallado) detallado(c, h, o, avanzar);
    else resumen(c, h, o, avanzar);
    bloquear_hoja_reporte(h);
}

void generar_folio_diario(Conexion& c, Hoja& h, const OpcionesLibroDiario& o, const std::function<bool()>& avanzar) {
    const ConversionContable& cv = o.conversion;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 4);
    const double anchos[] = {18, 45, 13, 13};
    for (int col = 1; col <= 4; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    preparar_encabezado_reporte(h, QStringLiteral("Libro Diario ") + titulo_periodo(o), 3, false, 1, 1, 2, 3, false, 2);
    const QString nombres[] = {QStringLiteral("Cuenta Contable"), QStringLiteral("Concepto"), QStringLiteral("Debe "),
                               QStringLiteral("Haber ")};
    for (int col = 1; col <= 4; ++col) {
        h.escribir_texto(col, 6, nombres[col - 1]);
        h.modificar_estilo(col, 6, [col](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 10;
            if (col >= 3) e.alineacion_h = AlineacionH::Derecha;
        });
    }
    h.set_filas_fijas(6);

    const bool cargos_abonos = o.listado == ListadoDiario::FolioCargosAbonos;
    double debe = 0, haber = 0;
    int contador = 0;
    const std::vector<int> pasadas = cargos_abonos ? std::vector<int>{1, 2} : std::vector<int>{0};
    // Every pass is read before the first row is written: a read that fails leaves the headings
    // alone, never a folio that looks whole.
    std::vector<Recordset> lecturas(pasadas.size());
    for (size_t i = 0; i < pasadas.size(); ++i) {
        QVariantList v;
        const QString sql = consulta_resumen(o, pasadas[i], !cargos_abonos, false, true, v);
        lecturas[i].abrir(c, sql, v, true);
    }
    for (size_t i = 0; i < pasadas.size(); ++i) {
        // The debit pass of "Folio cargos y abonos" carries "VAN.......", its credit pass "VAN.....".
        const QString puntos = pasadas[i] == 2 ? QStringLiteral(".....") : QStringLiteral(".......");
        Recordset& rs = lecturas[i];
        for (; !rs.eof(); rs.siguiente()) {
            if (contador == kFilasFolioDiario) {
                renglon_folio(h, QString(), QStringLiteral("VAN") + puntos, debe, haber, true, cv);
                renglon_folio(h, QString(), QStringLiteral("VIENEN") + puntos, debe, haber, true, cv);
                h.agregar_salto_pagina(h.filas());
                contador = 1;
            }
            debe += rs.doble(QStringLiteral("debe"));
            haber += rs.doble(QStringLiteral("haber"));
            renglon_folio(h, rs.texto(QStringLiteral("cuenta")), rs.texto(QStringLiteral("descripcion")), rs.doble(QStringLiteral("debe")),
                          rs.doble(QStringLiteral("haber")), false, cv);
            ++contador;
            if (!seguir(avanzar)) return;
        }
    }
    h.modificar_estilo(Rango{1, 1, 4, 5}, [](EstiloCelda& e) {
        e.tamano = 10;
        e.negrita = true;
    });
    renglon_folio(h, QString(), QStringLiteral("TOTAL ") + cv.simbolo + QStringLiteral(" ............"), debe, haber, true, cv);
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 2, h.filas(), QStringLiteral("RESUMEN MOVIMIENTOS DEL MES"), true, 10, true, false, false, false);
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
