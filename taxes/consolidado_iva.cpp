#include "taxes/consolidado_iva.h"

#include "accounting/diario.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "taxes/cuentas_iva.h"
#include "taxes/libro_compras_importacion.h"

namespace morvel {

namespace {

QString col(const char* nombre) { return columna_libro_sql(nombre); }
QString suma(const QString& expr) { return QStringLiteral("SUM(") + cifra_libro_sql(expr) + QLatin1Char(')'); }
QString suma_si(const QString& condicion, const QString& expr) {
    return QStringLiteral("SUM(") + condicional_libro_sql(condicion, cifra_libro_sql(expr), QStringLiteral("0")) + QLatin1Char(')');
}
QString resta(std::initializer_list<const char*> columnas) { return diferencia_libro_sql(columnas); }
QString base_neta(const char* base) { return base_neta_libro_sql(base); }

const QString kCompras = QStringLiteral(
    " FROM enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov "
    "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
    "WHERE c.td_fiscal <> 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ? ");

std::vector<double> fila(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    std::vector<double> v(size_t(rs.cantidad_campos()), 0.0);
    if (!rs.eof())
        for (int i = 0; i < rs.cantidad_campos(); ++i) v[size_t(i)] = a_doble(rs.campo(i));
    return v;
}

// Rows of the sheet: line number, label, item numbers and what columns G and I hold:
// nullptr nothing, "" a number typed by the user, "*" a computed number, "=..." a formula.
struct LineaHoja {
    int fila;
    int linea;
    const char* etiqueta;
    const char* item_f;
    const char* item_h;
    const char* g;
    const char* i;
};

const LineaHoja kLineas[] = {
    {9, 1, "Ventas Internas No Gravadas:", "40", nullptr, "*", nullptr},
    {10, 2, "Ventas de Exportación:", "41", nullptr, "", nullptr},
    {11, 3, "Ventas Internas gravadas por alícuota general:", "42", "43", "*", "*"},
    {12, 4, "Ventas Internas gravadas por alícuota general mas alícuota adicional:", "442", "452", "", ""},
    {13, 5, "Ventas Internas gravadas por alícuota reducida:", "443", "453", "*", "*"},
    {14, 6, "Total ventas y débitos fiscal para efectos de determinación:", "46", "47", "=SUM(G9:G13)", "=SUM(I11:I13)"},
    {15, 7, "Ajustes a los débitos fiscales de periodos anteriores:", nullptr, "48", nullptr, ""},
    {16, 8, "Ajustes a los débitos fiscales exonerados (recibido de entes exonerados):", nullptr, "80", nullptr, ""},
    {17, 9, "Total Débitos Fiscales:", nullptr, "49", nullptr, "=SUM(I14:I16)"},
    {20, 10, "Compras no Gravadas y/o sin derecho a crédito fiscal:", "30", nullptr, "*", ""},
    {21, 11, "Importación Gravada por alícuota General :", "31", "32", "*", "*"},
    {22, 12, "Importaciones Gravadas por alícuota General mas alícuota adicional:", "312", "322", "", ""},
    {23, 13, "Importaciones gravadas por alícuota reducida:", "313", "323", "*", "*"},
    {24, 14, "Compras internas gravadas por alícuota general:", "33", "34", "*", "*"},
    {25, 15, "Compras internas gravadas por alícuota general mas alícuota adicional:", "332", "342", "*", "*"},
    {26, 16, "Compras internas gravadas por alícuota reducida:", "333", "343", "*", "*"},
    {27, 17, "Total compras y créditos fiscales del periodo:", "35", "36", "=SUM(G20:G26)", "=SUM(I20:I26)"},
    {28, 18, "Créditos Fiscales totalmente deducibles:", nullptr, "70", nullptr, "*"},
    {29, 19, "Créditos Fiscales productos de la aplicación del porcentaje de la prorrata:", nullptr, "37", nullptr, "*"},
    {30, 20, "Total créditos fiscales deducibles:", nullptr, "71", nullptr, "*"},
    {31, 21, "Excedentes créditos fiscales del mes anterior:", nullptr, "20", nullptr, "*"},
    {32, 22, "Reintegro solicitado (solo exportadores):", nullptr, "21", nullptr, ""},
    {33, 23, "Reintegro solicitado (Solo quién suministre bienes o presten servicio a entes exonerados):", nullptr, "81",
     nullptr, ""},
    {34, 24, "Ajuste de los créditos fiscales de periodos anteriores:", nullptr, "38", nullptr, "*"},
    {35, 25, "Certificados de Débitos Fiscales Exonerados (Emitidos por Entes Exonerados):", nullptr, "82", nullptr, ""},
    {36, 26, "Total Créditos Fiscales Deducibles:", nullptr, "39", nullptr, "=SUM(I30:I35)"},
    {38, 27, "Total Cuota Tributaria del Periodo ( si 49 es mayor que 39):", nullptr, "53", nullptr, "=IF(I17>I36,I17-I36,0)"},
    {39, 28, "Excedente de crédito fiscal para el mes siguiente (si 39 es mayor que 49):", nullptr, "60", nullptr,
     "=IF(I36>I17,I36-I17,0)"},
    {40, 29, "Impuesto pagado en declaración sustitutiva:", "22", nullptr, "", nullptr},
    {41, 30, "Retenciones descontadas en declaración sustitutiva:", "51", nullptr, "", nullptr},
    {42, 31, "Retenciones Descontadas en Exceso de Períodos Anteriores", "52", nullptr, "", nullptr},
    {43, 32, "Percepciones descontadas en declaración sustitutiva:", "24", nullptr, "", nullptr},
    {44, 33, "Sub-Total Impuesto a Pagar:", nullptr, "78", nullptr, "=IF(I38>SUM(G40:G43),I38-SUM(G40:G43),0)"},
    {45, 34, "Retenciones acumuladas por descontar:", "54", nullptr, "*", nullptr},
    {46, 35, "Retenciones del periodo:", "66", nullptr, "*", nullptr},
    {47, 36, "Retenciones Dejadas de Descontar", "59", nullptr, "", nullptr},
    {48, 37, "Créditos adquiridos por cesión de retenciones:", "72", nullptr, "", nullptr},
    {49, 38, "Recuperación de retenciones solicitado:", "73", nullptr, "", nullptr},
    {50, 39, "Total Retenciones:", "74", nullptr, "=SUM(G45:G49)", ""},
    {51, 40, "Retenciones soportadas y descontadas:", nullptr, "55", nullptr, "=IF(I38>G50,G50,I38)"},
    {52, 41, "Saldo retenciones de IVA no aplicado:", "67", nullptr, "=G50-I51", nullptr},
    {53, 42, "Sub-Total Impuesto a Pagar:", nullptr, "56", nullptr, "=I44-I51"},
    {54, 43, "Percepciones Acumuladas en importaciones por descontar:", "57", nullptr, "", nullptr},
    {55, 44, "Percepciones del periodo:", "68", nullptr, "", nullptr},
    {56, 45, "Créditos adquiridos por cesión de percepciones:", "75", nullptr, "", nullptr},
    {57, 46, "Recuperación de percepciones solicitado:", "76", nullptr, "", nullptr},
    {58, 47, "Total Percepciones:", "77", nullptr, "=SUM(G54:G57)", nullptr},
    {59, 48, "Percepciones en adunas descontadas:", nullptr, "58", nullptr, "=IF(G58>I53,I53,0)"},
    {60, 49, "Saldo de Percepciones en Aduanas no aplicado:", "69", nullptr, "", nullptr},
    {61, 50, "TOTAL A PAGAR:", nullptr, "90", nullptr, "=I53-I59"},
};

const QString kFormato = QStringLiteral("#,##0.00");

}  // namespace

CifrasConsolidado calcular_cifras_consolidado(const QDate& desde, const QDate& hasta, bool no_sujetas_ajuste) {
    CifrasConsolidado c;
    const QVariant desde_v = desde, hasta_v = dia_siguiente(hasta);

    // Sales.
    // (the part at the additional rate stays in line 3; line 4 is typed)
    const SumasResumenLibro v = sumas_ventas_libro(desde, hasta, false, false);
    c.g9 = v.total_exento;
    c.g11 = v.total_base - (v.base_reducido + v.base_reducidoD);
    c.i11 = v.total_iva - (v.total_reducido + v.total_reducidoD);
    c.g13 = v.base_reducido + v.base_reducidoD;
    c.i13 = v.total_reducido + v.total_reducidoD;
    c.factor = v.total_exento > 0 ? v.total_base / (v.total_exento + v.total_base) : 1;
    c.g46 = fila(QStringLiteral("SELECT ") + suma(col("tiva") + QStringLiteral(" * ") + col("porc_ret_iva") + QStringLiteral(" / 100")) +
                     QStringLiteral(" FROM encventa a INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
                                    "WHERE c.td_fiscal <> 0 AND a.fecha_iva >= ? AND a.fecha_iva < ?"),
                 {desde_v, hasta_v})[0];

    // The purchases in one read: the national ones (k), the imports and the credits of the book's
    // fiscal types (td_fiscal true), each sum over its documents (the others add 0).
    const double b = porcentaje_iva_vigente(QStringLiteral("B"), hasta);
    const double dd = porcentaje_iva_vigente(QStringLiteral("D"), hasta);
    const QString nsj = QStringLiteral("COALESCE(a.ncre, 0) <> 0");
    const QString reducida = QStringLiteral("a.piva_red = ?");
    const QString nacional = QStringLiteral("(a.cod_expor IS NULL OR a.cod_expor = '')");
    const QString importada = QStringLiteral("(a.cod_expor IS NOT NULL AND a.cod_expor <> '')");
    // Each sum named: a column named by an expression with a "?" has SQLite's reader prepare the
    // statement a second time to name it as the SQL module would (the sums are read by position).
    QStringList sumas;
    const auto de = [&](const QString& grupo, const QString& expr, const QString& condicion = QString()) {
        sumas << suma_si(condicion.isEmpty() ? grupo : grupo + QStringLiteral(" AND ") + condicion, expr) +
                     QStringLiteral(" AS n%1").arg(sumas.size());
    };
    de(nacional, col("total_excento"));
    de(nacional, resta({"subtotal", "total_excento"}));
    de(nacional, col("tiva"));
    de(nacional, col("biva_adi"));
    de(nacional, col("tiva_adi"));
    de(nacional, base_neta("biva_red"), reducida);
    de(nacional, col("tiva_red"), reducida);
    de(nacional, base_neta("biva_red"), reducida);
    de(nacional, col("tiva_red"), reducida);
    de(nacional, col("biva_red"));
    de(nacional, col("tiva_red"));
    de(nacional, resta({"tiva", "tiva_red", "tiva_adi"}));
    de(nacional, resta({"subtotal", "total_excento"}), nsj);
    de(nacional, col("tiva"), nsj);
    de(nacional, col("biva_red"), nsj);
    de(nacional, col("tiva_red"), nsj);
    de(nacional, resta({"tiva", "tiva_red", "tiva_adi"}), nsj);
    de(importada, col("total_excento"));
    de(importada, resta({"subtotal", "total_excento"}));
    de(importada, col("tiva"));
    de(importada, col("biva_red"));
    de(importada, col("tiva_red"));
    const QString fiscal = QStringLiteral("c.td_fiscal = ?");
    de(fiscal, col("tiva"), QStringLiteral("COALESCE(a.ncre, 0) = 0 AND COALESCE(a.dpro, 0) = 0"));
    de(fiscal, col("tiva"), QStringLiteral("COALESCE(a.dpro, 0) <> 0"));
    const QVariant verdadero = sesion().dialecto_verdadero;
    const std::vector<double> n = fila(QStringLiteral("SELECT ") + sumas.join(QStringLiteral(", ")) + kCompras,
                                       {b, b, dd, dd, verdadero, verdadero, desde_v, hasta_v});
    const double exento = n[0], base = n[1], iva = n[2], base_adi = n[3], iva_adi = n[4];
    const double red_base = n[5] + n[7], red_iva = n[6] + n[8], todo_biva_red = n[9], todo_tiva_red = n[10];
    // The stored `tiva` of a purchase is its whole IVA, reduced rates included: the non-deductible
    // documents' IVA (k1) is their `tiva` alone, and what leaves the general-rate line (k2) is
    // their general-rate part, their reduced IVA leaving the reduced-rate line through k4.
    const double iva_general = n[11], k0 = n[12], k1 = n[13], k3 = n[14], k4 = n[15], k2 = n[16];
    if (no_sujetas_ajuste) {
        c.g20 = exento;
        c.g24 = base - red_base - base_adi;
        c.i24 = iva - red_iva - iva_adi;
        c.g26 = red_base;
        c.i26 = red_iva;
        c.i34 = -k1;
    } else {
        c.g20 = exento + k0 + k1;
        c.g24 = (base - k0) - (todo_biva_red - k3) - base_adi;
        c.i24 = iva_general - k2;
        c.g26 = todo_biva_red - k3;
        c.i26 = todo_tiva_red - k4;
    }
    c.g25 = base_adi;
    c.i25 = iva_adi;

    // Imports: the reduced base is the imports' own, never lowered by national figures.
    c.g20 += n[17];
    c.g21 = n[18];
    c.i21 = n[19];
    c.g23 = n[20];
    c.i23 = n[21];

    c.deducible = n[22];
    c.prorrateado = n[23];

    // The last saved month before the period.
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT exced, reten FROM consolidado WHERE fecha < ? ORDER BY fecha DESC"), {desde});
    if (!rs.eof()) {
        c.i31 = a_doble(rs.campo(0));
        c.g45 = a_doble(rs.campo(1));
    }
    return c;
}

void disenar_hoja_consolidado(Hoja& hoja) {
    hoja.limpiar();
    hoja.set_columnas(9);
    hoja.set_filas(61);
    const std::pair<int, double> anchos[] = {{1, 4.5}, {2, 26.5}, {7, 11.08}, {8, 5.12}, {9, 9.83}};
    for (const auto& [c, a] : anchos) hoja.set_ancho_columna(c, a);
    const auto negrita = [&](int c, int f) { hoja.modificar_estilo(c, f, [](EstiloCelda& e) { e.negrita = true; }); };
    const QColor gris(192, 192, 192);
    const std::pair<int, const char*> secciones[] = {{7, "DÉBITOS FISCALES"}, {18, "CRÉDITOS FISCALES"}, {37, "AUTOLIQUIDACIÓN"}};
    for (const auto& [f, texto] : secciones) {
        hoja.escribir_texto(2, f, QString::fromUtf8(texto));
        hoja.modificar_estilo(Rango{1, f, 9, f}, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = gris;
        });
    }
    for (const int f : {7, 8, 18, 19}) {
        hoja.escribir_texto(7, f, QStringLiteral("Base Imponible"));
        hoja.escribir_texto(8, f, QStringLiteral("Item"));
        hoja.escribir_texto(9, f, f < 18 ? QStringLiteral("Débito Fiscal") : QStringLiteral("Crédito Fiscal"));
    }
    for (const LineaHoja& l : kLineas) {
        hoja.escribir_numero_entero(1, l.fila, l.linea);
        hoja.escribir_texto(2, l.fila, QString::fromUtf8(l.etiqueta));
        hoja.unir(2, l.fila, 4, 1);
        if (l.item_f) hoja.escribir_texto(6, l.fila, QLatin1String(l.item_f));
        if (l.item_h) hoja.escribir_texto(8, l.fila, QLatin1String(l.item_h));
        const std::pair<int, const char*> montos[] = {{7, l.g}, {9, l.i}};
        for (const auto& [c, m] : montos) {
            if (!m) continue;
            if (m[0] == '=')
                hoja.escribir_formula(c, l.fila, QLatin1String(m));
            else
                hoja.escribir_numero(c, l.fila, 0);
            hoja.set_formato(c, l.fila, kFormato);
        }
        const QString e = QString::fromUtf8(l.etiqueta);
        if (e.startsWith(QLatin1String("Total")) || e.startsWith(QLatin1String("Sub-Total")) || e.startsWith(QLatin1String("TOTAL")))
            for (int c = 1; c <= 9; ++c) negrita(c, l.fila);
    }
    const QColor azul(0, 128, 192);
    for (const auto& [c, f] : {std::pair{7, 45}, std::pair{7, 46}, std::pair{9, 39}})
        hoja.modificar_estilo(c, f, [&](EstiloCelda& e) { e.color_fondo = azul; });
    hoja.ocultar_fila(8);
    hoja.ocultar_fila(19);
}

void escribir_cifras_consolidado(Hoja& hoja, const CifrasConsolidado& c) {
    const std::tuple<int, int, double> celdas[] = {
        {7, 9, c.g9},    {7, 11, c.g11},  {9, 11, c.i11}, {7, 13, c.g13}, {9, 13, c.i13}, {7, 20, c.g20},
        {7, 21, c.g21},  {9, 21, c.i21},  {7, 23, c.g23}, {9, 23, c.i23}, {7, 24, c.g24}, {9, 24, c.i24},
        {7, 25, c.g25},  {9, 25, c.i25},  {7, 26, c.g26}, {9, 26, c.i26}, {9, 28, c.deducible},
        {9, 31, c.i31},  {9, 34, c.i34},  {7, 45, c.g45}, {7, 46, c.g46},
    };
    for (const auto& [columna, f, v] : celdas) hoja.escribir_numero(columna, f, v);
    // Line 19: the prorated credits, or what the period's credits exceed line 18, by the factor.
    const double base_prorrata = c.prorrateado != 0 ? c.prorrateado : hoja.numero(9, 27) - c.deducible;
    const double i29 = c.factor * base_prorrata;
    hoja.escribir_numero(9, 29, i29);
    hoja.escribir_numero(9, 30, i29 + c.deducible);
}

void recalcular_hoja_consolidado(Hoja& hoja) {
    hoja.escribir_numero(7, 46, 0);
    hoja.escribir_numero(9, 31, 0);
}

MesConsolidado leer_mes_consolidado(const QDate& fecha) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT nro_asi FROM consolidado WHERE fecha = ?"), {fecha});
    MesConsolidado m;
    if (rs.eof()) return m;
    m.existe = true;
    const QVariant v = rs.campo(0);
    if (!v.isNull() && !a_texto(v).trimmed().isEmpty()) m.nro_asi = a_texto(v);
    return m;
}

void guardar_mes_consolidado(const QDate& fecha, double exced, double reten) {
    Conexion& cx = conexion();
    unidad_de_trabajo(cx, [&] {
        if (doble_consulta(QStringLiteral("SELECT COUNT(*) FROM consolidado WHERE fecha = ?"), {fecha}) > 0)
            cx.ejecutar(QStringLiteral("UPDATE consolidado SET exced = ?, reten = ? WHERE fecha = ?"), {exced, reten, fecha});
        else
            cx.ejecutar(QStringLiteral("INSERT INTO consolidado (fecha, exced, reten) VALUES (?, ?, ?)"), {fecha, exced, reten});
    });
}

std::vector<RenglonAsiento> renglones_cierre_iva(const Hoja& h, const CuentasIva& cu, const QDate& desde, const QDate& hasta,
                                                 bool clasico) {
    const double i17 = h.numero(9, 17), i27 = h.numero(9, 27), i31 = h.numero(9, 31), i38 = h.numero(9, 38),
                 i39 = h.numero(9, 39), i50 = h.numero(9, 50), i51 = h.numero(9, 51), i61 = h.numero(9, 61),
                 g45 = h.numero(7, 45), g46 = h.numero(7, 46), g50 = h.numero(7, 50), g52 = h.numero(7, 52);
    const QString periodo = desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" / ") +
                            hasta.toString(QStringLiteral("dd/MM/yyyy"));
    std::vector<RenglonAsiento> r;
    const auto linea = [&](const QString& cuenta, double debe, double haber, const char* etiqueta) {
        RenglonAsiento l;
        l.cuenta = cuenta;
        l.descripcion = QString::fromUtf8(etiqueta) + periodo;
        l.debe = debe;
        l.haber = haber;
        l.fecha = hasta;
        r.push_back(std::move(l));
    };
    if (i17 > 0) linea(cu.cc_df, i17, 0, "Débito Fiscal periodo ");
    if (i27 > 0) linea(cu.cc_cf, 0, i27, "Crédito Fiscal periodo ");
    if (clasico) {
        if (i61 > 0)
            linea(cu.cc_ip, 0, i61, "IVA a Pagar periodo ");
        else if (i61 == 0 && g52 > 0)
            linea(cu.cc_ra, g52, 0, "Retenciones Acumuladas periodo ");
        if (i39 > 0) linea(cu.cc_ef, i39, 0, "Excedente Crédito Fiscal periodo ");
        if (i31 > 0) linea(cu.cc_ef, 0, i31, "Excedente Crédito Fiscal periodo ");
        if (g45 >= g50 && g46 > 0) linea(cu.cc_ra, 0, g46, "Retenciones Acumuladas");
        if (g50 > 0 && g45 > 0) linea(cu.cc_ra, 0, g45, "Retenciones Acumuladas periodo ");
        if (g50 > 0 && g46 > 0) linea(cu.cc_ra, 0, g46, "IVA Retenido ");
        if (i50 > 0) linea(cu.cc_ra, i50, 0, "Retenciones Acumuladas periodo ");
    } else {
        if (i38 > 0)
            linea(cu.cc_ip, 0, i38, "IVA a Pagar periodo ");
        else
            linea(cu.cc_ip, qAbs(i27 - i17), 0, "Retenciones Acumuladas periodo ");
        if (i38 > 0 && i51 > 0) {
            linea(cu.cc_ir, 0, i51, "Retencioes de IVA en periodo ");
            // pairs with the withholdings applied, so that the entry balances
            linea(cu.cc_ip, i51, 0, "IVA a pagar periodo ");
        }
    }
    return r;
}

QString motivo_rechazo_cierre_iva(const QDate& hasta) {
    const MesConsolidado m = leer_mes_consolidado(hasta);
    if (!m.existe) return QStringLiteral("Primero guarde el Resumen Consolidado para continuar");
    if (!m.nro_asi.isNull())
        return QStringLiteral("Resumen consolidado ya fue registrado en la contabilidad número del comprobante ") + m.nro_asi.toString();
    if (!leer_cuentas_iva().completas())
        return QStringLiteral("Faltan cuentas contables por configurar seleccionelas en el botón configurar");
    return QString();
}

namespace {

QString registrar(const Hoja& hoja, const QDate& desde, const QDate& hasta, bool clasico) {
    const QString rechazo = motivo_rechazo_cierre_iva(hasta);
    if (!rechazo.isEmpty()) throw ErrorBD(rechazo);
    const CuentasIva cuentas = leer_cuentas_iva();
    EncabezadoAsiento e;
    e.fecha = hasta;
    e.modulo = QStringLiteral("Ventas");
    e.descripcion = (QStringLiteral("Asiento del Cierre del mes de IVA periodo ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" / ") + hasta.toString(QStringLiteral("dd/MM/yyyy")))
                        .toUpper();
    const std::vector<RenglonAsiento> renglones = renglones_cierre_iva(hoja, cuentas, desde, hasta, clasico);
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // The id and day number are taken inside the transaction, and a month posted meanwhile
        // by another workstation is refused.
        const NumeroAsiento n = escribir_asiento(c, e, renglones);
        if (c.ejecutar(QStringLiteral("UPDATE consolidado SET nro_asi = ? WHERE fecha = ? AND (nro_asi IS NULL OR nro_asi = '')"),
                       {n.numero, hasta}) == 0)
            throw ErrorBD(QStringLiteral("Resumen consolidado ya fue registrado en la contabilidad"));
        return n.numero;
    });
}

}  // namespace

QString registrar_cierre_iva_clasico(const Hoja& hoja, const QDate& desde, const QDate& hasta) {
    return registrar(hoja, desde, hasta, true);
}

QString registrar_cierre_iva(const Hoja& hoja, const QDate& desde, const QDate& hasta) {
    return registrar(hoja, desde, hasta, false);
}

}  // namespace morvel
