#include "sales/pago_directo.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/saldo_documento.h"
#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/traspaso.h"

#include <algorithm>

namespace morvel {

namespace {

bool es_forma_en_dolares(const QString& codigo)
{
    for (const FormaPagoDirecto& f : formas_pago_directo())
        if (f.codigo == codigo)
            return f.dolares;
    return false;
}

// The income-voucher number: ten digits with leading zeros; "" when the counter is off ("N/A").
QString tomar_comprobante_ingreso()
{
    const QString valor = reservar_correlativo(QStringLiteral("comping"));
    if (valor.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return {};
    bool ok = false;
    const qlonglong n = valor.trimmed().toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : valor;
}

}  // namespace

const std::vector<FormaPagoDirecto>& formas_pago_directo()
{
    static const std::vector<FormaPagoDirecto> formas{
        {QStringLiteral("Efectivo"), QStringLiteral("EF"), false},
        {QStringLiteral("Pago Movíl"), QStringLiteral("PM"), false},
        {QStringLiteral("Tarjeta Crédito"), QStringLiteral("TC"), false},
        {QStringLiteral("Tarjeta Débito"), QStringLiteral("TD"), false},
        {QStringLiteral("Transferencia"), QStringLiteral("TR"), false},
        {QStringLiteral("Zelle"), QStringLiteral("ZE"), true},
        {QStringLiteral("Ban Panamá"), QStringLiteral("BA"), true},
        {QStringLiteral("Dólar"), QStringLiteral("DL"), true},
        {QStringLiteral("Otros"), QStringLiteral("OT"), false},
    };
    return formas;
}

double monto_documento_en_dolares(double documento, double tasa)
{
    return redondear(documento / (tasa == 0 ? 1.0 : tasa), 8);
}

TotalesPagoDirecto calcular_totales_pago(double documento, double tasa, const std::vector<RenglonPagoDirecto>& renglones)
{
    TotalesPagoDirecto t;
    t.documento = documento;
    t.documento_dolares = monto_documento_en_dolares(documento, tasa);
    for (const RenglonPagoDirecto& r : renglones) {
        double monto = r.monto;
        if (es_forma_en_dolares(r.codigo) && redondear(r.monto, 2) != 0) {
            // Nothing to collect leaves no dollar total to divide by: the rate converts.
            monto = t.documento_dolares != 0 ? redondear(documento * r.monto / t.documento_dolares, 2)
                                             : redondear(r.monto * (tasa == 0 ? 1.0 : tasa), 2);
        }
        t.cobrado += monto;
    }
    const double diferencia = documento - t.cobrado;
    if (diferencia < 0)
        t.cambio = t.cobrado - documento;
    else if (diferencia > 0)
        t.saldo = diferencia;
    return t;
}

std::vector<CuentaPagoDirecto> cajas_bancos_pago_directo(const QString& caja_empresa)
{
    std::vector<CuentaPagoDirecto> r;
    Recordset rs;
    if (caja_empresa.trimmed().isEmpty())
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias"));
    else
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias WHERE codigo = ?"), {caja_empresa});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion"))});
    return r;
}

ResultadoPagoDirecto registrar_pago_directo(Conexion& c, const PagoDirecto& p)
{
    const QString cuenta_cliente =
        buscar_cuenta_contrapartida(1, p.cliente_tipo + QStringLiteral(" ") + p.cliente);
    const QString cuenta_tc = buscar_cuenta_contrapartida(3, {});
    const QString cuenta_td = buscar_cuenta_contrapartida(4, {});
    const QString cuenta_islr = buscar_cuenta_contrapartida(5, {});
    Traspaso& t = traspaso();
    t.comision_porc_tc = t.comision_porc_td = t.comision_porc_islr = 0;
    cargar_comisiones_cuenta_bancaria(p.caja_banco);
    const double porc_tc = t.comision_porc_tc;
    const double porc_td = t.comision_porc_td;
    const double porc_islr = t.comision_porc_islr;

    const double dolares = monto_documento_en_dolares(p.monto_documento, p.tasa);
    const double dolares_2 = redondear(dolares, 2);
    const QString concepto = QStringLiteral("Pago de Factura ") + p.documento_tipo + QStringLiteral(" ") +
                             QString::number(p.documento_numero) + QStringLiteral(" / ") + p.beneficiario;

    // Each row in local currency (dollar rows at the sale's own ratio).
    const auto local = [&](const RenglonPagoDirecto& renglon) {
        if (!es_forma_en_dolares(renglon.codigo)) return renglon.monto;
        return dolares_2 != 0 ? renglon.monto * p.monto_documento / dolares_2 : renglon.monto * (p.tasa == 0 ? 1.0 : p.tasa);
    };
    // What goes to the sale: what was collected less the change, which is handed back from the
    // cash rows first ("EF", "DL", last rows first); change a cash row cannot cover comes out of
    // the other rows and is kept as other income, as the collection of the payment dialog does.
    std::vector<double> aplicado(p.renglones.size(), 0.0), otros(p.renglones.size(), 0.0);
    double cobrado_total = 0;
    for (size_t i = 0; i < p.renglones.size(); ++i)
        if (p.renglones[i].monto > 0) cobrado_total += aplicado[i] = local(p.renglones[i]);
    const double al_documento = std::min(cobrado_total, p.monto_documento);
    double exceso = redondear(cobrado_total - al_documento, 2);
    for (int efectivo = 1; efectivo >= 0 && exceso > 0; --efectivo)
        for (size_t i = p.renglones.size(); i-- > 0 && exceso > 0;) {
            const QString& f = p.renglones[i].codigo;
            if ((f == QLatin1String("EF") || f == QLatin1String("DL")) != bool(efectivo) || !(aplicado[i] > 0)) continue;
            const double quita = std::min(aplicado[i], exceso);
            aplicado[i] = redondear(aplicado[i] - quita, 2);
            if (!efectivo) otros[i] = quita;
            exceso = redondear(exceso - quita, 2);
        }

    const DocumentoSaldo documento = documento_venta(p.documento_tipo, p.documento_numero);
    return unidad_de_trabajo(c, [&] {
        ResultadoPagoDirecto r;
        // what the sale owes now, another workstation's collections included
        exigir_saldo_documento(documento, al_documento, saldo_documento(c, documento));
        QDate fecha = p.fecha;
        for (size_t i = 0; i < p.renglones.size(); ++i) {
            const RenglonPagoDirecto& renglon = p.renglones[i];
            if (renglon.fecha.isValid())
                fecha = renglon.fecha;  // for this row and the rows below it
            if (!(renglon.monto > 0) || !(aplicado[i] > 0 || otros[i] > 0))
                continue;
            const QString comprobante = tomar_comprobante_ingreso();
            r.ultimo_comprobante = comprobante;

            MovimientoDinero m;
            m.clase = ClaseMovimiento::Ingreso;
            m.multimonedas = true;
            m.encabezado = columnas_beneficiario_movimiento(0, p.cliente_tipo + QStringLiteral(" ") + p.cliente);
            const ColumnasMovimiento resto{
                {QStringLiteral("banco"), p.caja_banco},
                {QStringLiteral("fecha"), fecha},
                {QStringLiteral("tipo_mov"), renglon.codigo},
                {QStringLiteral("nro_mov"), renglon.nro_mov.isNull() ? QStringLiteral("") : renglon.nro_mov},
                {QStringLiteral("banco_mov"), QVariant()},
                {QStringLiteral("beneficiario"), p.beneficiario},
                {QStringLiteral("concepto"), concepto.toUpper()},
                {QStringLiteral("nro_recibo"), QStringLiteral("")},
                {QStringLiteral("tipo_benef"), 0},
                {QStringLiteral("nro_asi"), QVariant()},
                {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                {QStringLiteral("f_conciliacion"), p.pago_modo > 0 ? QVariant(fecha) : QVariant()},
                {QStringLiteral("comp_ing"), comprobante.isEmpty() ? QVariant() : QVariant(comprobante)},
                {QStringLiteral("anticipo"), 0}};
            m.encabezado.insert(m.encabezado.end(), resto.begin(), resto.end());

            if (aplicado[i] > 0) {
                ColumnasMovimiento linea{{QStringLiteral("tipo_doc"), p.documento_tipo},
                                         {QStringLiteral("numero"), p.documento_numero},
                                         {QStringLiteral("descripcion"), concepto},
                                         {QStringLiteral("cc_mov"), cuenta_cliente},
                                         {QStringLiteral("td_mov"), renglon.codigo},
                                         {QStringLiteral("monto"), aplicado[i]}};
                if (es_forma_en_dolares(renglon.codigo)) {
                    const double entero = local(renglon);
                    linea.emplace_back(QStringLiteral("preferencial"),
                                       entero > 0 && aplicado[i] < entero ? redondear(renglon.monto * aplicado[i] / entero, 2)
                                                                          : renglon.monto);
                }
                m.lineas.push_back(linea);
            }
            if (otros[i] > 0)
                m.lineas.push_back({{QStringLiteral("tipo_doc"), QStringLiteral("")},
                                    {QStringLiteral("numero"), 0},
                                    {QStringLiteral("descripcion"), concepto},
                                    {QStringLiteral("monto"), otros[i]},
                                    {QStringLiteral("cc_mov"), empresa().empresa_cc_oi}});

            auto comision = [&](double monto, const QString& cuenta, const QString& td_mov) {
                ColumnasMovimiento l{{QStringLiteral("tipo_doc"), QStringLiteral("")},
                                     {QStringLiteral("numero"), 0},
                                     {QStringLiteral("descripcion"), concepto},
                                     {QStringLiteral("monto"), -monto},
                                     {QStringLiteral("cc_mov"), cuenta}};
                if (!td_mov.isEmpty())
                    l.emplace_back(QStringLiteral("td_mov"), td_mov);
                m.lineas.push_back(l);
            };
            if (renglon.codigo == QLatin1String("TC")) {
                if (porc_tc > 0)
                    comision(renglon.monto * porc_tc / 100.0, cuenta_tc, QStringLiteral("TC"));
                if (porc_islr > 0)
                    comision(comision_islr_tarjeta(renglon.monto, porc_islr), cuenta_islr, {});
            } else if (renglon.codigo == QLatin1String("TD") && porc_td > 0) {
                comision(renglon.monto * porc_td / 100.0, cuenta_td, QStringLiteral("TD"));
            }
            r.movimientos.push_back(escribir_movimiento_dinero(c, m));
        }

        const double cobrado = total_cobrado_documento(p.documento_tipo, p.documento_numero);
        const double debe = calcular_deuda_venta(p.documento_tipo, p.documento_numero) +
                            sumar_notas_credito_venta(p.documento_tipo, p.documento_numero) +
                            sumar_notas_debito_venta(p.documento_tipo, p.documento_numero);
        r.pagado = redondear(debe - cobrado, 2) <= 0;
        if (r.pagado)
            c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO' "
                                      "WHERE tipo_doc = ? AND numero = ? AND (status IS NULL OR status <> 'ANULADO')"),
                       {p.documento_tipo, p.documento_numero});
        else
            c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PENDIENTE', status = 'PENDIENTE' "
                                      "WHERE tipo_doc = ? AND numero = ? AND (status IS NULL OR status <> 'ANULADO') AND mig = 0"),
                       {p.documento_tipo, p.documento_numero});
        return r;
    });
}

}  // namespace morvel
