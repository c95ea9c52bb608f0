#include "integration/movimientos_lote.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/multimonedas.h"
#include "core/rutinas/correlativos.h"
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

int insertar_movimiento_anticipo_lote(const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                      const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                      short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                      const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                      double monto, const QString& cuenta)
{
    if (cliente.trimmed().isEmpty())
        throw ErrorBD(QStringLiteral("El movimiento no tiene cliente"));
    Conexion& c = conexion();
    const int id_mov = unidad_de_trabajo(c, [&] {
        const QVariant voucher = comprobante == QLatin1String("N/A") ? QVariant() : QVariant(comprobante);
        const QString id = insertar_con_numero_libre([] { return QString::number(buscar_ultimo_id_mov_cxp() + 1); },
                                                     [&](const QString& n) {
                                                         c.ejecutar(QStringLiteral(
                                                                        "INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, "
                                                                        "banco_mov, banco_ing, concepto, beneficiario, tipo_benef, codprov, "
                                                                        "id_trabajador, tipo, codcli, id_benef, status, usuario, comp_egr, "
                                                                        "observacion, hr) VALUES (?, ?, ?, ?, ?, NULL, '', ?, ?, ?, ?, ?, ?, "
                                                                        "?, ?, 'PENDIENTE', ?, ?, ?, NOW())"),
                                                                    {n.toInt(), banco, fecha, tipo_mov, numero_mov, concepto,
                                                                     beneficiario, tipo_beneficiario, proveedor, trabajador,
                                                                     cliente.left(1), cliente.mid(2), id_beneficiario,
                                                                     sesion().usuario_nombre.isNull() ? QStringLiteral("")
                                                                                                      : sesion().usuario_nombre,
                                                                     voucher, concepto});
                                                     });
        const int id_mov = id.toInt();
        registrar_multimonedas_documento(QStringLiteral("Egresos"), QString(), QString(), QString(), 0, id_mov, fecha);
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto, fecha, cc_mov) VALUES (?, ?, ?, ?, ?)"),
                   {id_mov, concepto, monto, fecha, cuenta});
        return id_mov;
    });
    traspaso().texto_pasado = concepto;
    return id_mov;
}

}  // namespace morvel
