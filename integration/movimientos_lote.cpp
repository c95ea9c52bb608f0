#include "integration/movimientos_lote.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/saldo_documento.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/traspaso.h"

#include <QStringList>

namespace morvel {

QString buscar_rif(const QString& codigo_interno)
{
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT tipo, codigo FROM clientes WHERE codcli = ?"), {codigo_interno});
    if (rs.eof())
        return QString();
    return rs.texto(QStringLiteral("tipo")) + u' ' + rs.texto(QStringLiteral("codigo"));
}

void exigir_cliente_lote(const QString& cliente)
{
    if (cliente.trimmed().isEmpty())
        throw ErrorBD(QStringLiteral("El movimiento no tiene cliente"));
}

namespace {

MovimientoDinero movimiento_lote(ClaseMovimiento clase, const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                 const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                 short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                 const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                 double monto, const QString& cuenta, const QString& tipo_doc, int numero)
{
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
    return m;
}

int escribir_movimiento_lote(ClaseMovimiento clase, const QString& banco, const QDate& fecha, const QString& tipo_mov,
                                      const QString& numero_mov, const QString& concepto, const QString& beneficiario,
                                      short tipo_beneficiario, const QVariant& proveedor, const QVariant& trabajador,
                                      const QString& cliente, const QVariant& id_beneficiario, const QString& comprobante,
                                      double monto, const QString& cuenta,
                             const QString& tipo_doc, int numero)
{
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
        const int id_mov = escribir_movimiento_dinero(
            c, movimiento_lote(clase, banco, fecha, tipo_mov, numero_mov, concepto, beneficiario, tipo_beneficiario, proveedor,
                               trabajador, cliente, id_beneficiario, comprobante, monto, cuenta, tipo_doc, numero));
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
    exigir_cliente_lote(cliente);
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
    exigir_cliente_lote(cliente);
    return escribir_movimiento_lote(ClaseMovimiento::Ingreso, banco, fecha, tipo_mov, numero_mov, concepto, beneficiario,
                                    tipo_beneficiario, proveedor, trabajador, cliente, id_beneficiario, comprobante, monto,
                                    cuenta, tipo_doc, numero);
}

void escribir_pagos_lote(Conexion& c, const std::vector<PagoLoteCarga>& pagos)
{
    if (pagos.empty())
        return;
    const QString& nombre = sesion().usuario_nombre;
    const QString usuario = nombre.isNull() ? QStringLiteral("") : nombre;
    int id = buscar_ultimo_id_mov_cxc() + 1;
    std::vector<MovimientoDinero> movimientos;
    movimientos.reserve(pagos.size());
    for (const PagoLoteCarga& p : pagos)
        movimientos.push_back(movimiento_lote(ClaseMovimiento::Ingreso, p.banco, p.fecha, p.tipo_mov, p.numero_mov, p.concepto,
                                              p.beneficiario, 0, QVariant(), QVariant(), p.cliente, QVariant(), p.comprobante,
                                              p.monto, p.cuenta, p.tipo_doc, p.numero));
    // the columns escribir_movimiento_dinero writes for each: the id, the header's own, the
    // user and the server's time; the line's id and its own
    QStringList columnas{QStringLiteral("id_mov")}, columnas_linea{QStringLiteral("id_mov")};
    for (const auto& [columna, valor] : movimientos.front().encabezado)
        columnas << columna;
    columnas << QStringLiteral("usuario") << QStringLiteral("hr");
    for (const auto& [columna, valor] : movimientos.front().lineas.front())
        columnas_linea << columna;
    const QString fila = QLatin1Char('(') + QStringList(columnas.size() - 1, QStringLiteral("?")).join(u',') + QStringLiteral(",NOW())");
    const QString fila_linea = QLatin1Char('(') + QStringList(columnas_linea.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')');
    // SQLite binds each value: a statement stays within its 999 values
    const int por_sentencia = c.es_sqlite() ? int(999 / columnas.size()) : 200;
    const int por_sentencia_linea = c.es_sqlite() ? int(999 / columnas_linea.size()) : 500;
    const auto escribir = [&](const QString& tabla, const QStringList& cols, const QString& tupla, int maximo, auto&& valores_de) {
        for (size_t i = 0; i < movimientos.size();) {
            QVariantList valores;
            int n = 0;
            for (; i < movimientos.size() && n < maximo; ++i, ++n)
                valores_de(i, valores);
            c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                           .arg(tabla, cols.join(QStringLiteral(", ")), QStringList(n, tupla).join(u',')),
                       valores);
        }
    };
    escribir(tabla_encabezado_movimiento(ClaseMovimiento::Ingreso), columnas, fila, por_sentencia, [&](size_t i, QVariantList& v) {
        v << id + int(i);
        for (const auto& [columna, valor] : movimientos[i].encabezado)
            v << valor;
        v << usuario;
    });
    escribir(tabla_renglones_movimiento(ClaseMovimiento::Ingreso), columnas_linea, fila_linea, por_sentencia_linea,
             [&](size_t i, QVariantList& v) {
                 v << id + int(i);
                 for (const auto& [columna, valor] : movimientos[i].lineas.front())
                     v << valor;
             });
    traspaso().texto_pasado = pagos.back().concepto;
}

}  // namespace morvel
