#include "core/negocio/libros_fiscales.h"

#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {

// A text value written into a composed statement.
QString literal_texto(const QString& valor)
{
    QString v = valor;
    if (conexion().es_mysql())
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

QString parte_libro_ventas(const QString& ajuste, const QString& filtro_tipo, const QString& condicion, const QDate& desde,
                           const QDate& hasta)
{
    const Sesion& s = sesion();
    return QStringLiteral(
               "SELECT encventa.factor, encventa.fecha_emision, encventa.tipo, encventa.codcli, clientes.razonsocial, "
               "encventa.tipo_doc, encventa.num_fact, encventa.numcontrol, encventa.total, encventa.subtotal, encventa.tiva, "
               "encventa.texcenta, encventa.piva, encventa.tipo_doca, encventa.numeroa, encventa.numero, encventa.status, "
               "encventa.porc_ret_islr, encventa.porc_ret_iva, tipo_doc.td_nc, tipo_doc.td_nd, encventa.descuento, "
               "encventa.fecha_iva, encventa.fecha_dec_iva, encventa.nro_comp_iva, '%1' AS ajuste, encventa.biva_red, "
               "encventa.piva_red, encventa.biva_adi, encventa.piva_adi, encventa.tiva_adi, tipo_doc.mask_factura, tipo_doc.mask_control, "
               "ifnull((SELECT SUM(factura_igtf.fi_adic) FROM factura_igtf WHERE factura_igtf.fi_td = encventa.tipo_doc "
               "AND factura_igtf.fi_nro = encventa.numero AND factura_igtf.fi_fecha >= %2 AND factura_igtf.fi_fecha < %3), 0) "
               "AS IGTF "
               "FROM (encventa INNER JOIN clientes ON clientes.tipo = encventa.tipo AND clientes.codigo = encventa.codcli) "
               "INNER JOIN tipo_doc ON tipo_doc.td_tipo = encventa.tipo_doc "
               "WHERE %4tipo_doc.td_fiscal = %5")
               .arg(ajuste, s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)), filtro_tipo, verdadero()) +
           condicion;
}

}  // namespace

QString armar_sql_libro_ventas(const QString& tipo_doc, const QString& condicion_regular,
                               const QString& condicion_ajuste, const QDate& desde, const QDate& hasta)
{
    const QString filtro =
        tipo_doc.isEmpty() ? QString() : QStringLiteral("encventa.tipo_doc = ") + literal_texto(tipo_doc) + QStringLiteral(" AND ");
    return parte_libro_ventas(QStringLiteral("A"), filtro, condicion_ajuste, desde, hasta) + QStringLiteral(" UNION ") +
           parte_libro_ventas(QStringLiteral("R"), filtro, condicion_regular, desde, hasta) +
           QStringLiteral(" ORDER BY fecha_emision, numcontrol");
}

QString armar_sql_libro_compras(const QString& tipo_doc, const QString& condicion, const QDate& desde,
                                const QDate& hasta)
{
    const Sesion& s = sesion();
    const QString filtro = tipo_doc.isEmpty()
                               ? QStringLiteral("tipo_doc.td_fiscal = ") + verdadero()
                               : QStringLiteral("enccompra.tipo_doc = ") + literal_texto(tipo_doc);
    return QStringLiteral(
               "SELECT enccompra.factor, enccompra.fecha_emision, proveedor.tipo, proveedor.codigo, "
               "proveedor.nombre AS razonsocial, enccompra.tipo_doc, enccompra.numero AS num_fact, enccompra.numcontrol, "
               "enccompra.total, enccompra.total_excento AS texcenta, enccompra.subtotal, enccompra.tiva, enccompra.piva, "
               "enccompra.tipo_doca, enccompra.numeroa, enccompra.nro_comp_iva, enccompra.porc_ret_iva, tipo_doc.td_nc, "
               "tipo_doc.td_nd, enccompra.fecha_declaracion, enccompra.porc_ret_islr, enccompra.ret_stndo, "
               "enccompra.piva_red, enccompra.biva_red, enccompra.tiva_red, enccompra.biva_adi, enccompra.piva_adi, "
               "enccompra.tiva_adi, enccompra.cod_exped, enccompra.ncre, enccompra.fecha_iva, enccompra.status, "
               "ifnull((SELECT SUM(factura_igtf.fi_adic) FROM factura_igtf WHERE factura_igtf.fi_cpr = enccompra.codprov "
               "AND factura_igtf.fi_td = enccompra.tipo_doc AND factura_igtf.fi_doc = enccompra.numero "
               "AND factura_igtf.fi_fecha >= %1 AND factura_igtf.fi_fecha < %2), 0) AS IGTF "
               "FROM (enccompra INNER JOIN proveedor ON proveedor.codprov = enccompra.codprov) "
               "INNER JOIN tipo_doc ON tipo_doc.td_tipo = enccompra.tipo_doc "
               "WHERE %3")
               .arg(s.fecha_sql(desde), s.fecha_sql(hasta.addDays(1)), filtro) +
           condicion + QStringLiteral(" ORDER BY enccompra.fecha_emision, enccompra.numcontrol, enccompra.numero");
}

const QString& FechasLibro::texto(const QDate& fecha)
{
    auto i = textos_.constFind(fecha);
    if (i == textos_.cend())
        i = textos_.insert(fecha, fecha.toString(QStringLiteral("dd/MM/yyyy")));
    return *i;
}

// ---- Summary

namespace {

const QString kNoSujetas = QStringLiteral("NO SUJETAS");
const QString kGravadasVentas = QStringLiteral("Ventas interna afectadas solo por alicuota general ");
const QString kGravadasCompras = QStringLiteral("Compras interna afectadas solo por alicuota general ");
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

// Every distinct rate of `iva`, whatever its letter or period, highest first.
std::vector<double> alicuotas_iva()
{
    std::vector<double> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT valor FROM iva WHERE valor IS NOT NULL ORDER BY valor DESC"));
    for (; !rs.eof(); rs.siguiente())
        r.push_back(rs.doble(QStringLiteral("valor")));
    return r;
}

RenglonResumenLibro renglon(const QString& etiqueta, double alicuota = 0) { return {etiqueta, alicuota, 0, 0, 0, 0}; }

void agregar_tasas(std::vector<RenglonResumenLibro>& r, const std::vector<double>& tasas, const QString& prefijo)
{
    for (double t : tasas)
        r.push_back(renglon(prefijo + texto_alicuota(t) + QLatin1Char('%'), t));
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
        if (es_no_sujeto(r[i]) == no_sujeto && r[i].alicuota == alicuota) {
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
    agregar_tasas(r, alicuotas_iva(), kGravadasVentas);
    r.push_back(renglon({}));
}

void preparar_resumen_libro_compras()
{
    auto& r = resumen_libro_fiscal();
    r.clear();
    r.push_back(renglon(kTotalExentasCompras));
    r.push_back(renglon(QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:")));
    r.push_back(renglon(QStringLiteral("TOTAL COMPRAS IMPORTACIÓN")));
    const std::vector<double> tasas = alicuotas_iva();
    agregar_tasas(r, tasas, kNoSujetasCompras);
    agregar_tasas(r, tasas, kGravadasCompras);
    r.push_back(renglon({}));
}

void preparar_resumen_libro_compras_simple()
{
    auto& r = resumen_libro_fiscal();
    r.clear();
    r.push_back(renglon(kTotalExentasCompras));
    const std::vector<double> tasas = alicuotas_iva();
    agregar_tasas(r, tasas, kNoSujetasCompras);
    agregar_tasas(r, tasas, kGravadasCompras);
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
