#include "integration/movimientos_lote.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/saldo_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"

namespace morvel {

QString buscar_rif(const QString& codigo_interno)
{
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT tipo, codigo FROM clientes WHERE codcli = ?"), {codigo_interno});
    if (rs.eof())
        return QString();
    return rs.texto(QStringLiteral("tipo")) + u' ' + rs.texto(QStringLiteral("codigo"));
}

namespace {

int escribir_movimiento_lote(ClaseMovimiento clase, const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                      const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                      short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                      const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                      double monto, const QString& cuenta,
                             const QString& tipo_doc, int numero)
{
    if (cliente.trimmed().isEmpty())
        throw ErrorBD(QStringLiteral("El movimiento no tiene cliente"));
    Conexion& c = conexion();
    const int id_mov = unidad_de_trabajo(c, [&] {
        // a payment takes a stored invoice at most down to zero
        if (clase == ClaseMovimiento::Ingreso && !tipo_doc.trimmed().isEmpty()) {
            const DocumentoSaldo documento = documento_venta(tipo_doc, numero);
            bloquear_documentos(c, {documento});
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT 1 FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo_doc, numero});
            if (!rs.eof())
                exigir_saldo_documento(documento, monto, saldo_documento(c, documento));
        }
        const QVariant voucher = comprobante == QLatin1String("N/A") ? QVariant() : QVariant(comprobante);
        MovimientoDinero m;
        m.clase = clase;
        const bool ingreso = clase == ClaseMovimiento::Ingreso;
        m.multimonedas = true;
        m.encabezado = {{QStringLiteral("banco"), banco},
                        {QStringLiteral("fecha"), fecha},
                        {QStringLiteral("tipo_mov"), tipo_mov},
                        {QStringLiteral("nro_mov"), numero_mov},
                        {QStringLiteral("banco_mov"), QVariant()},
                        {ingreso ? QStringLiteral("banco_egr") : QStringLiteral("banco_ing"), QStringLiteral("")},
                        {QStringLiteral("concepto"), concepto},
                        {QStringLiteral("beneficiario"), beneficiario},
                        {QStringLiteral("tipo_benef"), tipo_beneficiario},
                        {QStringLiteral("codprov"), proveedor},
                        {QStringLiteral("id_trabajador"), trabajador},
                        {QStringLiteral("tipo"), cliente.left(1)},
                        {QStringLiteral("codcli"), cliente.mid(2)},
                        {QStringLiteral("id_benef"), id_beneficiario},
                        {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                        {ingreso ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr"), voucher},
                        {QStringLiteral("observacion"), concepto}};
        m.lineas = {{{QStringLiteral("descripcion"), concepto},
                     {QStringLiteral("monto"), monto},
                     {QStringLiteral("fecha"), fecha},
                     {QStringLiteral("cc_mov"), cuenta}}};
        if (ingreso) {
            m.lineas[0].emplace_back(QStringLiteral("tipo_doc"), tipo_doc);
            m.lineas[0].emplace_back(QStringLiteral("numero"), numero);
        }
        const int id_mov = escribir_movimiento_dinero(c, m);
        return id_mov;
    });
    traspaso().texto_pasado = concepto;
    return id_mov;
}

}  // namespace

int insertar_movimiento_anticipo_lote(const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                      const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                      short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                      const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                      double monto, const QString& cuenta)
{
    return escribir_movimiento_lote(ClaseMovimiento::Egreso, banco, fecha, tipo_mov, numero_mov, concepto, beneficiario,
                                    tipo_beneficiario, proveedor, trabajador, cliente, id_beneficiario, comprobante, monto,
                                    cuenta, QString(), 0);
}

int insertar_movimiento_pago_lote(const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                  const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                  short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                  const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                  double monto, const QString& cuenta, const QString& tipo_doc, int numero)
{
    return escribir_movimiento_lote(ClaseMovimiento::Ingreso, banco, fecha, tipo_mov, numero_mov, concepto, beneficiario,
                                    tipo_beneficiario, proveedor, trabajador, cliente, id_beneficiario, comprobante, monto,
                                    cuenta, tipo_doc, numero);
}

}  // namespace morvel
