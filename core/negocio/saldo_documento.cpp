#include "core/negocio/saldo_documento.h"

#include "core/db/recordset.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace morvel {

QString DocumentoSaldo::texto() const
{
    return tipo.trimmed() + QLatin1Char(' ') + numero.trimmed();
}

DocumentoSaldo documento_venta(const QString& tipo, int numero)
{
    DocumentoSaldo d;
    d.tipo = tipo;
    d.numero = QString::number(numero);
    return d;
}

DocumentoSaldo documento_compra(const QString& tipo, const QString& numero, const QString& proveedor)
{
    DocumentoSaldo d;
    d.compra = true;
    d.tipo = tipo;
    d.numero = numero;
    d.proveedor = proveedor;
    return d;
}

void bloquear_documentos(Conexion& c, std::vector<DocumentoSaldo> documentos)
{
    if (!c.en_transaccion())
        throw ErrorBD(QStringLiteral("El documento se bloquea dentro de una transacción"));
    if (!c.es_mysql())
        return;
    const auto orden = [](const DocumentoSaldo& d) {
        // sales numbers are integers: ordered as numbers, so that every workstation locks alike
        return std::make_tuple(d.compra, d.tipo.trimmed(), d.compra ? 0LL : d.numero.trimmed().toLongLong(),
                               d.numero.trimmed(), d.proveedor);
    };
    std::sort(documentos.begin(), documentos.end(),
              [&](const DocumentoSaldo& a, const DocumentoSaldo& b) { return orden(a) < orden(b); });
    documentos.erase(std::unique(documentos.begin(), documentos.end(),
                                 [&](const DocumentoSaldo& a, const DocumentoSaldo& b) { return orden(a) == orden(b); }),
                     documentos.end());
    // documents of one type (purchases: of one type and supplier) are locked many to a
    // statement: the rows of a statement are locked in key order
    constexpr int kPorSentencia = 1000;
    for (size_t i = 0; i < documentos.size();) {
        const DocumentoSaldo& d = documentos[i];
        Recordset rs;
        if (d.compra) {
            QVariantList valores{d.tipo, d.proveedor};
            QStringList marcas;
            for (; i < documentos.size() && documentos[i].compra && documentos[i].tipo == d.tipo &&
                   documentos[i].proveedor == d.proveedor && marcas.size() < kPorSentencia;
                 ++i) {
                valores << documentos[i].numero;
                marcas << QStringLiteral("?");
            }
            rs.abrir(c,
                     QStringLiteral("SELECT 1 FROM enccompra WHERE tipo_doc = ? AND codprov = ? AND numero IN (%1) FOR UPDATE")
                         .arg(marcas.join(u',')),
                     valores);
            continue;
        }
        QVariantList valores{d.tipo};
        QStringList marcas;
        for (; i < documentos.size() && !documentos[i].compra && documentos[i].tipo.trimmed() == d.tipo.trimmed() &&
               marcas.size() < kPorSentencia;
             ++i) {
            valores << documentos[i].numero.trimmed().toLongLong();
            marcas << QStringLiteral("?");
        }
        rs.abrir(c, QStringLiteral("SELECT 1 FROM encventa WHERE tipo_doc = ? AND numero IN (%1) FOR UPDATE").arg(marcas.join(u',')),
                 valores);
    }
}

double saldo_documento(Conexion& c, const DocumentoSaldo& d, int excluir_mov)
{
    bloquear_documentos(c, {d});
    if (d.compra)
        return calcular_deuda_compra(d.tipo, d.numero, d.proveedor) + calcular_nota_credito_compra(d.tipo, d.numero, d.proveedor) -
               total_pagado_proveedor(d.tipo, d.numero, d.proveedor, {}, QStringLiteral("(Todos)"), excluir_mov);
    return saldo_documento_venta(d.tipo, d.numero.trimmed().toInt(), excluir_mov);
}

SaldoExcedido::SaldoExcedido(const DocumentoSaldo& d, double m, double s)
    : ErrorBD(QStringLiteral("El monto %1 supera el saldo del documento %2, que es %3 (otra estación pudo haberlo pagado "
                             "o cobrado). No se guardó el movimiento.")
                  .arg(formatear_decimales(m), d.texto(), formatear_decimales(redondear(s, 2) == 0 ? 0.0 : s))),
      documento(d),
      monto(m),
      saldo(s)
{
}

SobranteNoElegido::SobranteNoElegido(const std::vector<DocumentoSaldo>& documentos, double saldo, double s, double e)
    : ErrorBD([&] {
          QStringList nombres;
          for (const DocumentoSaldo& d : documentos)
              nombres << d.texto();
          const QString limpio = formatear_decimales(redondear(saldo, 2) == 0 ? 0.0 : saldo);
          return (e > 0 ? QStringLiteral("Los documentos marcados (%1) deben ahora %2: el monto deja un sobrante de %3, mayor que el de %4 "
                                         "cuyo registro se eligió")
                                .arg(nombres.join(QStringLiteral(", ")), limpio, formatear_decimales(s), formatear_decimales(e))
                        : QStringLiteral("Los documentos marcados (%1) deben ahora %2: el monto deja un sobrante de %3 cuyo registro no "
                                         "se eligió")
                              .arg(nombres.join(QStringLiteral(", ")), limpio, formatear_decimales(s))) +
                 QStringLiteral(" (otra estación pudo haberlos pagado o cobrado). No se guardó el movimiento.");
      }()),
      sobrante(s),
      elegido(e)
{
}

void exigir_sobrante_elegido(const std::vector<DocumentoSaldo>& documentos, double saldo, double sobrante, double elegido)
{
    if (redondear(sobrante, 2) - redondear(elegido, 2) >= 0.005)
        throw SobranteNoElegido(documentos, saldo, sobrante, elegido);
}

void exigir_saldo_documento(const DocumentoSaldo& d, double monto, double saldo)
{
    if (redondear(monto, 2) - redondear(saldo, 2) >= 0.005)
        throw SaldoExcedido(d, monto, saldo);
}

QString AnticipoSaldo::texto() const
{
    QString t = cliente ? QStringLiteral("del cliente ") + tipo.trimmed() + QLatin1Char(' ') + codigo.trimmed()
                        : QStringLiteral("del proveedor ") + proveedor.trimmed();
    if (!nombre.trimmed().isEmpty())
        t += QStringLiteral(" (") + nombre.trimmed() + QLatin1Char(')');
    if (!detalle.trimmed().isEmpty())
        t += QStringLiteral(", ") + detalle.trimmed() + QLatin1Char(',');
    if (!caja.trimmed().isEmpty())
        t += QStringLiteral(" en la caja ") + caja.trimmed();
    return t;
}

AnticipoSaldo anticipo_cliente(const QString& tipo, const QString& codigo, const QString& caja)
{
    AnticipoSaldo a;
    a.tipo = tipo;
    a.codigo = codigo;
    a.caja = caja;
    return a;
}

AnticipoSaldo anticipo_proveedor(const QString& proveedor, const QString& caja)
{
    AnticipoSaldo a;
    a.cliente = false;
    a.proveedor = proveedor;
    a.caja = caja;
    return a;
}

void bloquear_anticipos(Conexion& c, AnticipoSaldo& a)
{
    if (!c.en_transaccion())
        throw ErrorBD(QStringLiteral("Los anticipos se bloquean dentro de una transacción"));
    const QString bloqueo = c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString();
    Recordset rs;
    if (a.cliente)
        rs.abrir(c, QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = ? AND codigo = ?") + bloqueo,
                 {a.tipo.trimmed(), a.codigo.trimmed()});
    else
        rs.abrir(c, QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?") + bloqueo, {a.proveedor});
    if (!rs.eof())
        a.nombre = rs.campo(0).toString();
}

double saldo_anticipo(Conexion& c, AnticipoSaldo& a)
{
    bloquear_anticipos(c, a);
    return a.cliente ? saldo_anticipos_cliente(a.tipo.trimmed() + QLatin1Char(' ') + a.codigo.trimmed(), a.caja)
                     : saldo_anticipos_proveedor(a.proveedor, a.caja);
}

AnticipoExcedido::AnticipoExcedido(const AnticipoSaldo& a, double m, double s)
    : ErrorBD(QStringLiteral("El monto %1 supera el anticipo disponible %2, que es %3 (otra estación pudo haberlo usado). "
                             "No se guardó el movimiento.")
                  .arg(formatear_decimales(m), a.texto(), formatear_decimales(redondear(s, 2) == 0 ? 0.0 : s))),
      anticipo(a),
      monto(m),
      saldo(s)
{
}

void exigir_saldo_anticipo(const AnticipoSaldo& a, double monto, double saldo)
{
    if (redondear(monto, 2) - redondear(saldo, 2) >= 0.005)
        throw AnticipoExcedido(a, monto, saldo);
}

void exigir_anticipo_tras_lineas(const AnticipoSaldo& a, double antes, double despues)
{
    if (redondear(despues, 2) <= -0.01 && redondear(despues, 2) < redondear(antes, 2))
        throw AnticipoExcedido(a, antes - despues, antes > 0 ? antes : 0);
}

}  // namespace morvel
