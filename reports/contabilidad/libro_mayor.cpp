#include "reports/contabilidad/libro_mayor.h"

#include "accounting/mayor_contable.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <QColor>
#include <QHash>
#include <QPalette>

#include <cstdio>
#include <map>
#include <vector>

namespace morvel {

namespace {

const QColor kGrisCuenta(182, 182, 182);

bool seguir(const std::function<bool()>& f) { return !f || f(); }
bool por_tasas(const ConversionContable& c) { return c.modo == ConversionContable::Modo::Tasas; }

// ---- standard ledger

// The conditions the queries of the standard ledger share: entry flags, account range (the list
// and lines only: a balance before takes every code below its account) and third party (on "r."
// ren_asiento, "e." enc_asiento), with their values in order.
struct CondicionesMayor {
    QString sql;
    QVariantList valores;
};

CondicionesMayor condiciones_mayor(const OpcionesLibroMayor& o, bool rango) {
    CondicionesMayor c;
    if (!o.cierre) c.sql += QStringLiteral(" AND e.as_cierre = 0");
    if (!o.reajuste) c.sql += QStringLiteral(" AND e.as_reajuste = 0");
    const QString d = rango ? o.cuenta_desde.trimmed() : QString(), h = rango ? o.cuenta_hasta.trimmed() : QString();
    if (!d.isEmpty()) {
        c.sql += QStringLiteral(" AND r.das_cc_asi >= ?");
        c.valores << d;
    }
    if (!h.isEmpty()) {
        c.sql += QStringLiteral(" AND r.das_cc_asi <= ?");
        c.valores << h;
    }
    const QString t = o.codigo_tercero.trimmed();
    if (!t.isEmpty()) {
        switch (o.tercero) {
        case TerceroMayor::Cliente:
            c.sql += QStringLiteral(" AND r.das_tipo = ? AND r.das_codigo = ?");
            c.valores << t.left(1) << t.mid(2).trimmed();
            break;
        case TerceroMayor::Proveedor:
            c.sql += QStringLiteral(" AND r.das_codprov = ?");
            c.valores << t;
            break;
        case TerceroMayor::Trabajador:
        case TerceroMayor::Beneficiario: {
            // A text that is not a number names no worker or beneficiary: nothing qualifies.
            bool ok = false;
            const int id = t.toInt(&ok);
            c.sql += o.tercero == TerceroMayor::Trabajador ? QStringLiteral(" AND r.das_id_trab = ?") : QStringLiteral(" AND r.das_id_ben = ?");
            c.valores << (ok ? QVariant(id) : QVariant(QMetaType(QMetaType::Int)));
            break;
        }
        case TerceroMayor::Ninguno:
            break;
        }
    }
    return c;
}

QString monto(const QString& columna, const ConversionContable& c) {
    const QString x = QStringLiteral("COALESCE(%1, 0)").arg(columna);
    return por_tasas(c) ? monto_por_tasa_sql(x) : x;
}

// FROM and joins of the journal lines (with the chart, or every line of its code); the
// stored-rate join puts the currency first.
QString origen(const ConversionContable& c, QVariantList& valores, bool con_plan = true) {
    QString s = QStringLiteral(" FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id");
    if (con_plan) s += QStringLiteral(" INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi");
    if (por_tasas(c)) {
        s += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.as_id AND m.modulo = 'Contabilidad' AND m.mm_con = ?");
        valores << c.moneda;
    }
    return s;
}

// The running balance of a line, "=H<row above>+F<row>-G<row>", written without the text
// machinery of arg (a ledger writes one on every line).
QString formula_saldo(int fila) {
    char b[40];
    const int n = std::snprintf(b, sizeof b, "=H%d+F%d-G%d", fila - 1, fila, fila);
    return QString::fromLatin1(b, n);
}

struct CuentaMayor {
    QString codigo, descripcion;
    bool movimiento = true;
};

// The balance cell's format, "#,##0.00" (as set_formato gives it, worked out once per style).
void formato_saldo(Hoja& h, int columna, int fila) {
    static const char etiqueta = 0;
    h.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
}

void encabezado_cuenta(Hoja& h, int& fila, const QString& codigo, const QString& descripcion, double saldo,
                       const ConversionContable& cv) {
    h.set_filas(fila);
    h.escribir_texto(1, fila, codigo);
    h.escribir_texto(2, fila, descripcion);
    h.unir(2, fila, 6, 1);
    // every account's header rows take the same changes of style: each worked out once per style
    static const char gris = 0, negrita = 0, derecha = 0;
    for (int col = 1; col <= 8; ++col)
        h.modificar_estilo(col, fila, &gris, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kGrisCuenta;
        });
    ++fila;
    h.set_filas(fila);
    const double anchos[] = {8, 11, 13, 50, 11, 10, 10, 10};
    for (int col = 1; col <= 8; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    const QString titulos[] = {QStringLiteral("Fecha"), QStringLiteral("Comprobante"), QStringLiteral("Cuenta Contable"),
                               QStringLiteral("Descripción"), QStringLiteral("Documento"), QStringLiteral("Debe ") + cv.simbolo,
                               QStringLiteral("Haber ") + cv.simbolo};
    for (int col = 1; col <= 7; ++col) h.escribir_texto(col, fila, titulos[col - 1]);
    h.escribir_numero(8, fila, saldo);
    for (int col = 1; col <= 8; ++col) h.modificar_estilo(col, fila, &negrita, 0, [](EstiloCelda& e) { e.negrita = true; });
    for (int col : {6, 7, 8})
        h.modificar_estilo(col, fila, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    formato_saldo(h, 8, fila);
}

void preparar_hoja_mayor(Hoja& h, const OpcionesLibroMayor& o) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 11);
    for (int col = 9; col <= 11; ++col) {
        h.set_ancho_columna(col, 0);
        h.ocultar_columna(col);
    }
    preparar_encabezado_reporte(h, QStringLiteral("LIBRO MAYOR Desde ") + fecha_dma(o.desde) + QStringLiteral(" al ") + fecha_dma(o.hasta), 5,
                                false, 1, 1, 2, 3, false, 2);
}

// ---- level-column sheet

struct FilaNivel {
    QString codigo, descripcion;
    bool movimiento = true;
    double anterior = 0, debe = 0, haber = 0;
};

int nivel_de(const OpcionesLibroMayor& o, int largo) {
    for (int i = 0; i < o.longitudes.size(); ++i)
        if (o.longitudes[i] == largo) return i + 1;
    return 0;
}

// The accounts of the chart down to the chosen level (exactly that level with `exacto`) that have
// journal lines under them, with their figures in the report currency.
std::vector<FilaNivel> cuentas_nivel(Conexion& c, const OpcionesLibroMayor& o, bool exacto, QList<SaldoMayor>& saldos,
                                     const std::function<bool()>& avanzar, const PasoReporte& paso = {}) {
    const ConversionContable& cv = o.conversion;
    const int moneda = cv.modo == ConversionContable::Modo::Ninguna ? 0 : cv.moneda;
    const double tasa = cv.modo == ConversionContable::Modo::Valor ? cv.valor : 0;
    const QString factor = cv.modo == ConversionContable::Modo::Valor ? cv.factor : QStringLiteral("*1");
    const int largo = o.longitudes.value(o.nivel - 1);
    ConsultaContable q = armar_sql_saldos_cuentas(o.desde, o.hasta, moneda, tasa, factor, o.reajuste ? 1 : 0);
    q.sql += exacto ? QStringLiteral(" WHERE LENGTH(TRIM(p.codigo)) = ?") : QStringLiteral(" WHERE LENGTH(TRIM(p.codigo)) <= ?");
    q.valores << largo;
    q.sql += QStringLiteral(" ORDER BY p.codigo");
    // Accounts with any journal line under them, read once.
    QStringList con_lineas;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT DISTINCT das_cc_asi FROM ren_asiento WHERE das_cc_asi IS NOT NULL"));
        for (; !rs.eof(); rs.siguiente()) con_lineas << rs.texto(QStringLiteral("das_cc_asi")).trimmed();
    }
    auto tiene_lineas = [&](const QString& codigo) {
        for (const QString& k : con_lineas)
            if (k.startsWith(codigo)) return true;
        return false;
    };
    std::vector<FilaNivel> filas;
    if (!anunciar_paso(paso, QStringLiteral("Realizando consulta.."))) return filas;
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    for (; !rs.eof(); rs.siguiente()) {
        FilaNivel f;
        f.codigo = rs.texto(QStringLiteral("codigo")).trimmed();
        if (!anunciar_paso(paso, QStringLiteral("Verificando cuenta ") + f.codigo)) break;
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.movimiento = rs.entero(QStringLiteral("movimiento")) != 0;
        f.anterior = rs.doble(QStringLiteral("msi"));
        f.debe = rs.doble(QStringLiteral("mdebe"));
        f.haber = rs.doble(QStringLiteral("mhaber"));
        if (!tiene_lineas(f.codigo)) continue;
        if (!f.movimiento && f.codigo.size() == largo) {
            // A summary account of the chosen level takes the movements of everything below it.
            f.debe = total_debe_cuenta_periodo(f.codigo, false, o.desde, o.hasta, true, o.reajuste ? 1 : 0, QString(), moneda, factor);
            f.haber = total_haber_cuenta_periodo(f.codigo, false, o.desde, o.hasta, true, o.reajuste ? 1 : 0, QString(), moneda, factor);
        }
        if (f.codigo.size() == largo) saldos.append(SaldoMayor{f.codigo, f.anterior, f.debe, f.haber});
        filas.push_back(f);
        if (!seguir(avanzar)) break;
    }
    return filas;
}

// Rows 6 (headings) and 7 (hidden level lengths) and the widths of the level-column sheet.
void encabezado_niveles(Hoja& h, const OpcionesLibroMayor& o, bool folio) {
    const int L = o.nivel;
    const QString s = folio ? QString() : o.conversion.simbolo;
    h.set_filas(6);
    const bool general = o.encabezado_general && !folio;
    h.escribir_texto(1, 6, general ? QStringLiteral("Codigo") : QStringLiteral("Codigo       ") + (folio ? QStringLiteral("Descripción") : QString()));
    const QString t[] = {QStringLiteral("Saldo Inicial "), QStringLiteral("Debe "), QStringLiteral("Haber "), QStringLiteral("Saldo Final ")};
    for (int i = 0; i < 4; ++i) h.escribir_texto(L + 1 + i, 6, t[i] + s);
    h.escribir_texto(L + 5, 6, general ? QStringLiteral("Movimiento") : QStringLiteral("Movimiento "));
    const QColor fondo = general ? QPalette().color(QPalette::Midlight) : QColor(227, 227, 227);
    h.modificar_estilo(Rango{1, 6, L + 5, 6}, [&](EstiloCelda& e) {
        e.negrita = true;
        if (folio) e.tamano = 10;
        else e.color_fondo = fondo;
    });
    h.set_filas_fijas(6);
    h.set_filas(7);
    for (int i = 1; i <= L; ++i) h.escribir_numero_entero(i, 7, o.longitudes.value(i - 1));
    h.ocultar_fila(7);
    for (int i = 1; i < L; ++i) h.set_ancho_columna(i, general ? 8 : 2);
    h.set_ancho_columna(L, 35);
    for (int i = L + 1; i <= L + 4; ++i) h.set_ancho_columna(i, 11);
    h.set_ancho_columna(L + 5, 0);
    h.ocultar_columna(L + 5);
}

void preparar_hoja_niveles(Hoja& h, const OpcionesLibroMayor& o, bool folio) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, o.nivel + 5);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, o.titulo + QStringLiteral(" Desde ") + fecha_dma(o.desde) + QStringLiteral(" Al ") + fecha_dma(o.hasta), 1,
                                !folio, 1, 1, 2, 3, false, 2);
    encabezado_niveles(h, o, folio);
}

// One account row of the level-column sheet, appended.
void fila_cuenta_nivel(Hoja& h, const OpcionesLibroMayor& o, const FilaNivel& f, bool folio) {
    const int L = o.nivel;
    const int largo = o.longitudes.value(L - 1);
    agregar_fila_hoja(h);
    const int r = h.filas();
    const int i = nivel_de(o, f.codigo.size());
    const bool con_cifras = f.codigo.size() == largo || f.movimiento;
    if (i > 0) {
        const bool negrita = i < L && !f.movimiento;
        const int col = !negrita && folio ? 1 : i;
        h.escribir_texto(col, r, f.codigo + QLatin1Char(' ') + f.descripcion);
        h.modificar_estilo(col, r, [&](EstiloCelda& e) {
            e.negrita = negrita;
            if (folio) e.tamano = 8;
        });
    }
    if (con_cifras) {
        h.set_celda_actual(1, r);
        escribir_fila_mayor(h, r - 1, false, L, folio, f.anterior, f.debe, f.haber);
    }
    // The general ledger's summary keeps the account's movement flag there; the ledger's own
    // marks the rows that carry amounts.
    const bool marca = o.encabezado_general && !folio ? f.movimiento : con_cifras;
    h.escribir_texto(L + 5, r, marca ? QStringLiteral("-1") : QStringLiteral("0"));
}

// A carried or total row of the folio ledger.
void fila_acumulada(Hoja& h, int L, const QString& etiqueta, double anterior, double debe, double haber) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(L, r, etiqueta);
    h.escribir_numero(L + 1, r, anterior);
    h.escribir_numero(L + 2, r, debe);
    h.escribir_numero(L + 3, r, haber);
    h.escribir_numero(L + 4, r, debe + anterior - haber);
    h.modificar_estilo(Rango{1, r, L + 5, r}, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 8;
    });
}

}  // namespace

void generar_libro_mayor(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar,
                         const PasoReporte& paso) {
    const ConversionContable& cv = o.conversion;
    const CondicionesMayor k = condiciones_mayor(o, true);
    dimensionar_hoja_reporte(h, 0, 0);

    // Balances before the period, per account code, from 1 January 1900, under the same options,
    // third party and conversion; an account that takes no postings sums every code below it,
    // in the chart or not, inside the range or not.
    QHash<QString, double> anteriores;
    {
        const CondicionesMayor ka = condiciones_mayor(o, false);
        QVariantList v;
        const QString de = origen(cv, v, false);
        v << QDate(1900, 1, 1) << o.desde;
        v += ka.valores;
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT r.das_cc_asi AS cuenta, SUM(%1 - %2) AS saldo")
                         .arg(monto(QStringLiteral("r.das_debe"), cv), monto(QStringLiteral("r.das_haber"), cv)) +
                     de + QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ?") + ka.sql + QStringLiteral(" GROUP BY r.das_cc_asi"),
                 v);
        for (; !rs.eof(); rs.siguiente()) anteriores.insert(rs.texto(QStringLiteral("cuenta")), rs.doble(QStringLiteral("saldo")));
    }
    auto saldo_anterior = [&](const QString& codigo, bool exacta) {
        double s = 0;
        if (exacta) s = anteriores.value(codigo);
        else
            for (auto it = anteriores.cbegin(); it != anteriores.cend(); ++it)
                if (it.key().startsWith(codigo.trimmed())) s += it.value();
        s = cv.aplicar(s);
        return redondear(s, 2) == 0 ? 0.0 : s;
    };

    // Every line of the period, read at once in account order; the accounts listed are those
    // the lines name, each with its chart description and whether it takes postings.
    if (!anunciar_paso(paso, QStringLiteral("Realizando Consulta.."))) return;
    QVariantList v;
    const QString de = origen(cv, v);
    v << o.desde << o.hasta.addDays(1);
    v += k.valores;
    // on MariaDB the amounts and dates are read as the server's text (see columna_leida)
    const bool como_texto = !c.es_sqlite();
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT r.das_cc_asi, %1, %2, e.as_numero, e.as_id, e.as_modulo, r.das_descripcion, "
                            "r.das_documento, r.das_tipo, r.das_codigo, r.das_codprov, %3, %4, p.descripcion, p.movimiento")
                     .arg(columna_leida(QStringLiteral("r.das_fecha"), QStringLiteral("das_fecha"), como_texto),
                          columna_leida(QStringLiteral("e.as_fecha"), QStringLiteral("as_fecha"), como_texto),
                          columna_leida(monto(QStringLiteral("r.das_debe"), cv), QStringLiteral("debe"), como_texto),
                          columna_leida(monto(QStringLiteral("r.das_haber"), cv), QStringLiteral("haber"), como_texto)) +
                 de + QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ?") + k.sql +
                 QStringLiteral(" ORDER BY r.das_cc_asi, r.das_fecha, COALESCE(r.das_debe, 0) DESC, e.as_numero, "
                                "r.das_registro"),
             v);
    // the columns by position, found once (none are read when there is no row)
    const auto posicion = [&rs](const QString& nombre) { return rs.eof() ? -1 : rs.posicion_campo(nombre); };
    const int c_cuenta = posicion(QStringLiteral("das_cc_asi")), c_das_fecha = posicion(QStringLiteral("das_fecha")),
              c_as_fecha = posicion(QStringLiteral("as_fecha")), c_numero = posicion(QStringLiteral("as_numero")),
              c_id = posicion(QStringLiteral("as_id")), c_modulo = posicion(QStringLiteral("as_modulo")),
              c_descripcion = posicion(QStringLiteral("das_descripcion")),
              c_documento = posicion(QStringLiteral("das_documento")), c_tipo = posicion(QStringLiteral("das_tipo")),
              c_codigo = posicion(QStringLiteral("das_codigo")), c_codprov = posicion(QStringLiteral("das_codprov")),
              c_debe = posicion(QStringLiteral("debe")), c_haber = posicion(QStringLiteral("haber")),
              c_plan = posicion(QStringLiteral("descripcion")), c_movimiento = posicion(QStringLiteral("movimiento"));
    if (rs.eof()) {
        if (o.cuenta_desde.trimmed().isEmpty()) {
            anunciar_paso(paso, QStringLiteral("Actualizando Datos.."));
            bloquear_hoja_reporte(h);
            return;
        }
        preparar_hoja_mayor(h, o);
        int fila = 5;
        encabezado_cuenta(h, fila, o.cuenta_desde.trimmed(), o.descripcion_desde, saldo_anterior(o.cuenta_desde.trimmed(), true), cv);
        anunciar_paso(paso, QStringLiteral("Actualizando Datos.."));
        bloquear_hoja_reporte(h);
        return;
    }
    preparar_hoja_mayor(h, o);
    int fila = 5;
    while (!rs.eof()) {
        const CuentaMayor cta{a_texto(rs.campo(c_cuenta)), a_texto(rs.campo(c_plan)), a_entero(rs.campo(c_movimiento)) != 0};
        ++fila;
        double debe = 0, haber = 0;
        // The running balance is kept here as the sheet computes it (reading it back from the
        // sheet would evaluate its formulas again at every line).
        double saldo = saldo_anterior(cta.codigo, cta.movimiento);
        encabezado_cuenta(h, fila, cta.codigo, cta.descripcion, saldo, cv);
        for (; !rs.eof() && a_texto(rs.campo(c_cuenta)) == cta.codigo; rs.siguiente()) {
            const double d = a_doble(rs.campo(c_debe)), a = a_doble(rs.campo(c_haber));
            debe += d;
            haber += a;
            ++fila;
            h.set_filas(fila);
            const QString modulo = a_texto(rs.campo(c_modulo));
            QString parte;
            if (modulo == QLatin1String("Ventas")) {
                const QString t = a_texto(rs.campo(c_tipo)).trimmed(), co = a_texto(rs.campo(c_codigo)).trimmed();
                if (!t.isEmpty() && !co.isEmpty()) parte = t + QLatin1Char(' ') + co;
            } else if (modulo == QLatin1String("Compras")) {
                parte = a_texto(rs.campo(c_codprov)).trimmed();
            }
            const QVariant das_fecha = rs.campo(c_das_fecha);
            const QDate dia = das_fecha.isNull() ? a_fecha(rs.campo(c_as_fecha)) : a_fecha(das_fecha);
            h.escribir_texto(1, fila, fecha_hoja(dia));
            h.escribir_texto(2, fila, a_texto(rs.campo(c_numero)));
            h.escribir_texto(3, fila, cta.codigo);
            h.escribir_texto(4, fila, a_texto(rs.campo(c_descripcion)));
            h.escribir_texto(5, fila, a_texto(rs.campo(c_documento)));
            escribir_monto_contable(h, 6, fila, d, cv);
            escribir_monto_contable(h, 7, fila, a, cv);
            h.escribir_formula(8, fila, formula_saldo(fila));
            formato_saldo(h, 8, fila);
            saldo += cv.aplicar(d) - cv.aplicar(a);
            h.escribir_texto(9, fila, parte);
            h.escribir_texto(10, fila, modulo);
            h.escribir_numero_entero(11, fila, a_entero(rs.campo(c_id)));
            if (!seguir(avanzar)) return;
        }
        ++fila;
        h.set_filas(fila);
        escribir_monto_contable(h, 6, fila, debe, cv, true);
        escribir_monto_contable(h, 7, fila, haber, cv, true);
        h.escribir_numero(8, fila, saldo);
        formato_saldo(h, 8, fila);
        static const char total = 0;  // every account's totals: worked out once per style
        for (int col : {6, 7, 8})
            h.modificar_estilo(col, fila, &total, 0, [](EstiloCelda& e) {
                e.negrita = true;
                e.alineacion_h = AlineacionH::Derecha;
                e.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
            });
    }
    anunciar_paso(paso, QStringLiteral("Actualizando Datos.."));
    bloquear_hoja_reporte(h);
}

bool generar_mayor_folio(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar) {
    if (o.nivel <= 0) return false;
    const int L = o.nivel;
    QList<SaldoMayor> saldos;
    // the sheet is set up before the accounts are read: a failed read leaves the headings alone
    preparar_hoja_niveles(h, o, true);
    const std::vector<FilaNivel> cuentas = cuentas_nivel(c, o, true, saldos, avanzar);
    double anterior = 0, debe = 0, haber = 0;
    int contador = 0;
    bool ultima_acumulada = false;
    for (const FilaNivel& f : cuentas) {
        // An account whose four figures are all 0.00 is left out.
        if (redondear(f.anterior, 2) == 0 && redondear(f.debe, 2) == 0 && redondear(f.haber, 2) == 0 &&
            redondear(f.anterior + f.debe - f.haber, 2) == 0)
            continue;
        fila_cuenta_nivel(h, o, f, true);
        anterior += f.anterior;
        debe += f.debe;
        haber += f.haber;
        ultima_acumulada = false;
        if (++contador == kFilasFolioMayor) {
            fila_acumulada(h, L, QStringLiteral("VAN....."), anterior, debe, haber);
            fila_acumulada(h, L, QStringLiteral("VIENEN....."), anterior, debe, haber);
            h.agregar_salto_pagina(h.filas());
            // The carried rows count as the first two of the next folio.
            contador = 2;
            ultima_acumulada = true;
        }
    }
    // Carried rows left at the very end (their label stands off column 1) are dropped.
    if (ultima_acumulada && L > 1) {
        h.set_filas(h.filas() - 2);
        h.quitar_saltos_pagina();
        // the breaks before the dropped row go with it; the earlier ones are put back
        for (int r = 8; r <= h.filas(); ++r)
            if (h.texto(L, r) == QLatin1String("VIENEN.....")) h.agregar_salto_pagina(r);
    }
    // The general total carries the period's debits and credits; its balance before is 0.
    fila_acumulada(h, L, QStringLiteral("TOTAL GENERAL....."), 0, debe, haber);
    h.modificar_estilo(Rango{1, 1, 4, 5}, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
    return true;
}

bool generar_reporte_terceros(Conexion& c, Hoja& h, const OpcionesLibroMayor& o, const std::function<bool()>& avanzar,
                              const PasoReporte& paso) {
    if (o.nivel <= 0) return false;
    const int L = o.nivel;
    QList<SaldoMayor> saldos;
    // the new heading first: a read that fails leaves it, not the previous report
    preparar_hoja_niveles(h, o, false);
    const std::vector<FilaNivel> cuentas = cuentas_nivel(c, o, false, saldos, avanzar, paso);
    // Summary accounts above the chosen level stay open until an account of their level or
    // above follows; each then closes with its subtotal, the deepest first.
    struct Abierta {
        int nivel;
        FilaNivel cuenta;
    };
    std::vector<Abierta> abiertas;
    // The ledger's own summary names each subtotal it works out; the general ledger's does not.
    const bool pasos_subtotales = !o.encabezado_general;
    auto cerrar = [&](int nivel, const QString& texto_paso) {
        while (!abiertas.empty() && abiertas.back().nivel >= nivel) {
            const Abierta a = abiertas.back();
            abiertas.pop_back();
            if (pasos_subtotales) anunciar_paso(paso, texto_paso + a.cuenta.codigo);
            const SaldoMayor t = totalizar_cuenta_en_arreglo_saldos(saldos, a.cuenta.codigo);
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(a.nivel, r, QStringLiteral("Total ") + a.cuenta.codigo + QLatin1Char(' ') + a.cuenta.descripcion);
            h.modificar_estilo(a.nivel, r, [](EstiloCelda& e) {
                e.negrita = true;
                e.tamano = 10;
            });
            h.set_celda_actual(a.nivel, r);
            escribir_fila_mayor(h, r - 1, true, L, false, t.anterior, t.debe, t.haber);
            h.set_celda_actual(1, r);
        }
    };
    const int largo = o.longitudes.value(L - 1);
    if (pasos_subtotales && L > 1) anunciar_paso(paso, QStringLiteral("Creando sub totales ..."));
    for (const FilaNivel& f : cuentas) {
        const int nivel = nivel_de(o, f.codigo.size());
        if (nivel > 0) cerrar(nivel, QStringLiteral("Realizando calculo sub totales ..."));
        fila_cuenta_nivel(h, o, f, false);
        if (nivel > 0 && nivel < L && !f.movimiento && f.codigo.size() != largo) abiertas.push_back({nivel, f});
    }
    // The groups still open at the end close with the sheet's last rows.
    if (pasos_subtotales && !abiertas.empty()) anunciar_paso(paso, QStringLiteral("Realizando totales ..."));
    cerrar(1, QStringLiteral("Realizando totales ... "));
    if (cuentas.empty() && o.encabezado_general) {
        // No account with lines: the general ledger's summary still closes with its totals, all
        // zero (the ledger's own summary then holds its headings alone).
        agregar_fila_hoja(h);
        h.escribir_texto(1, h.filas(), QStringLiteral("Total "));
        h.modificar_estilo(1, h.filas(), [](EstiloCelda& e) { e.negrita = true; });
        escribir_fila_mayor(h, h.filas() - 1, true, L, false, 0, 0, 0);
    }
    return true;
}

}  // namespace morvel
