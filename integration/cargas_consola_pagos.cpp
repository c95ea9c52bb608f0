// The load of a batch of client payments.
#include "integration/cargas_consola_comun.h"

#include "core/ajustes_empresa.h"
#include "core/db/tabla_valores.h"
#include "core/lectura_importacion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/saldo_documento.h"
#include "integration/movimientos_lote.h"
#include "sales/guardar_venta.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace morvel::carga_interna {

void CargaPagos::leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo)
{
    constexpr auto k = CargaConsola::PagosLotes;
    juntos = empresa().mm_activo == 0;
    QSet<QString> internos;
    const QHash<QString, QSet<int>> numeros = documentos_archivo(lineas_archivo, k, "ren_cxc", true);
    for (const LineaImportacion& l : lineas_archivo) {
        try {
            internos.insert(l.codigo(2, campo(k, 2), limite("clientes", "codcli")));
        } catch (const ErrorLinea&) {
        } catch (const ErrorCampo&) {
        }
    }
    // a code that one client alone holds, written as it is stored (a code held by several
    // clients, or found by the database under another spelling, is read alone)
    {
        QHash<QString, int> veces;
        QHash<QString, QString> hallados;
        leer_por_partes(c, QStringLiteral("SELECT codcli, tipo, codigo FROM clientes WHERE codcli IN (%1)"), {}, lista_valores(internos),
                        [&](const Recordset& rs) {
                            const QString codcli = a_texto(rs.campo(0));
                            ++veces[codcli.trimmed().toUpper()];
                            hallados.insert(codcli, a_texto(rs.campo(1)) + u' ' + a_texto(rs.campo(2)));
                        });
        for (auto h = hallados.cbegin(); h != hallados.cend(); ++h)
            if (internos.contains(h.key()) && veces.value(h.key().trimmed().toUpper()) == 1)
                clientes.insert(h.key(), h.value());
    }
    // the invoices: stored or not, and their debt when nothing else makes up their balance
    QSet<QPair<QString, int>> solos;
    for (auto t = numeros.cbegin(); t != numeros.cend(); ++t) {
        const QVariantList lista = lista_valores(t.value());
        const QString tipo = t.key();
        const auto aparte = [&](const Recordset& rs) { solos.insert({tipo, int(rs.campo(0).toLongLong())}); };
        leer_por_partes(c,
                        QStringLiteral("SELECT numero, total - (total_islr + total_islr2 + tiva * porc_ret_iva / 100) AS deuda "
                                       "FROM encventa WHERE tipo_doc = ? AND numero IN (%1)"),
                        {tipo}, lista, [&](const Recordset& rs) {
                            const QPair<QString, int> d(tipo, int(rs.campo(0).toLongLong()));
                            existentes.insert(d);
                            if (!rs.campo(1).isNull())
                                deudas.insert(d, exigir_numero(rs.campo(1)));
                        });
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT imp_nro FROM imp_mun WHERE imp_td = ? AND imp_nro IN (%1)"), {tipo},
                        lista, aparte);
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT fi_nro FROM factura_igtf WHERE fi_td = ? AND fi_nro IN (%1)"), {tipo},
                        lista, aparte);
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT r.numero FROM ren_cxc r WHERE r.tipo_doc = ? AND r.numero IN (%1)"),
                        {tipo}, lista, aparte);
        const short verdadero = sesion().dialecto_verdadero;
        leer_por_partes(c,
                        QStringLiteral("SELECT DISTINCT v.numeroa FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
                                       "WHERE (t.td_nc = ? OR t.td_nd = ?) AND v.tipo_doca = ? AND v.numeroa IN (%1)"),
                        {verdadero, verdadero, tipo}, lista, aparte);
    }
    for (const auto& d : std::as_const(solos))
        deudas.remove(d);
}

// A client's payment against an earlier invoice: one pending income movement with its line.
Efecto pago(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaPagos& carga)
{
    constexpr auto k = CargaConsola::PagosLotes;
    // a line of no amount is counted and nothing else of it is read
    const double monto = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    if (monto <= 0)
        return Efecto::Pasada;
    const QString tipo_doc = l.texto(0, campo(k, 0), limite("ren_cxc", "tipo_doc"));
    const int numero = int(l.entero(1, campo(k, 1), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const QDate fecha = fecha_campo(l, 4, campo(k, 4), carga.fechas);
    const QString interno = l.texto(2, campo(k, 2), limite("clientes", "codcli"));
    const QString nombre = l.texto(3, campo(k, 3), limite("enc_cxc", "beneficiario"));
    const QString banco = l.texto(6, campo(k, 6), limite("enc_cxc", "banco"));
    const QString cuenta = l.texto(7, campo(k, 7), limite("ren_cxc", "cc_mov"));
    const QString cliente = carga.cliente(interno).trimmed();
    if (aviso)
        aviso(cliente);
    const QString concepto = QStringLiteral("ABONOS A FACTURAS ANTERIORES");
    auto numero_mov = carga.numeros_mov.constFind(fecha);
    if (numero_mov == carga.numeros_mov.cend())
        numero_mov = carga.numeros_mov.insert(fecha, fecha.toString(QStringLiteral("ddMMyyyy")));
    // A movement the writer refuses (no client has that internal code, a payment beyond the
    // invoice's balance) or the database refuses is told after the load and passed over, with
    // nothing of it left; the load goes on with the next line.
    if (!carga.juntos) {
        const bool escrito = pasar_si_falla(c, r, [&] {
            insertar_movimiento_pago_lote(banco, fecha, QStringLiteral("TR"), *numero_mov, concepto, nombre, 0, QVariant(), QVariant(),
                                          cliente, QVariant(), QStringLiteral("N/A"), monto, cuenta, tipo_doc, numero);
        });
        return escrito ? Efecto::Aplicada : Efecto::Pasada;
    }
    // the writer's own checks, made here for the movements written together
    const QString clave = clave_comparada(tipo_doc, numero);
    try {
        exigir_cliente_lote(cliente);
        // a payment takes a stored invoice at most down to zero (the invoices were locked before
        // the load read anything)
        if (!tipo_doc.trimmed().isEmpty()) {
            const DocumentoSaldo documento = documento_venta(tipo_doc, numero);
            if (tipo_doc != l.campo(0).trimmed())
                bloquear_documentos(c, {documento});
            if (carga.existentes.contains({tipo_doc, numero})) {
                const auto deuda = carga.deudas.constFind({tipo_doc, numero});
                double saldo = 0;
                if (deuda != carga.deudas.constEnd() && !carga.pagados.contains(clave)) {
                    saldo = *deuda;
                } else {
                    // what the load paid on it is counted as the database counts it
                    carga.escribir(c, r);
                    saldo = saldo_documento_venta(tipo_doc, numero);
                }
                exigir_saldo_documento(documento, monto, saldo);
            }
        }
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida() || e.conflicto())
            throw;
        r.fallos_pasados << e.mensaje();
        return Efecto::Pasada;
    }
    carga.pendientes.push_back({banco, fecha, QStringLiteral("TR"), *numero_mov, concepto, nombre,
                                cliente, QStringLiteral("N/A"), cuenta, tipo_doc, numero, monto});
    carga.lineas.push_back(l.numero());
    carga.pagados.insert(clave);
    if (carga.pendientes.size() >= kFilasJuntas)
        carga.escribir(c, r);
    return Efecto::Aplicada;
}

}  // namespace morvel::carga_interna
