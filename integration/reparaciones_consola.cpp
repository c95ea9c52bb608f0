#include "integration/reparaciones_consola.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/negocio/totales.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "schema/ejecucion.h"
#include "schema/listas.h"

#include <QHash>
#include <QPair>

namespace morvel {

namespace {
void avisar(const AvisoReparacion& aviso, const QString& texto)
{
    if (aviso)
        aviso(texto);
}
}  // namespace

PrevisionPagos prever_pagos_ventas(const AvisoReparacion& aviso)
{
    PrevisionPagos p;
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT COUNT(*) AS n FROM encventa WHERE mig <> 0 AND sta_pago = 'PENDIENTE'"));
    p.migradas = rs.entero(QStringLiteral("n"));
    rs.cerrar();
    // The documents are read whole before their receipts are summed.
    rs.abrir(conexion(),
             QStringLiteral("SELECT DISTINCT e.tipo_doc, e.numero, e.total FROM encventa e INNER JOIN ren_cxc r "
                            "ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero WHERE e.mig = 0 AND e.sta_pago = 'PENDIENTE' "
                            "AND r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL ORDER BY e.tipo_doc, e.numero"));
    QList<VentaCubierta> con_abonos;
    QList<bool> sin_total;
    for (; !rs.eof(); rs.siguiente()) {
        con_abonos.append({rs.texto(QStringLiteral("tipo_doc")), rs.entero(QStringLiteral("numero")),
                           rs.doble(QStringLiteral("total")), 0});
        sin_total.append(rs.nulo(QStringLiteral("total")));
    }
    rs.cerrar();
    p.con_abonos = con_abonos.size();
    for (int i = 0; i < con_abonos.size(); ++i) {
        VentaCubierta& v = con_abonos[i];
        avisar(aviso, QStringLiteral("Procesando ") + v.tipo_doc + u' ' + QString::number(v.numero));
        v.abonado = total_abonado_venta(v.tipo_doc, v.numero);
        if (!sin_total[i] && v.total <= v.abonado)
            p.cubiertas.append(v);
    }
    return p;
}

int aplicar_pagos_ventas(const PrevisionPagos& p, const AvisoReparacion& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int marcadas = 0;
        if (p.migradas > 0)
            marcadas += c.ejecutar(
                QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO' WHERE mig <> 0 AND sta_pago = 'PENDIENTE'"));
        for (const VentaCubierta& v : p.cubiertas) {
            avisar(aviso, QStringLiteral("Procesando ") + v.tipo_doc + u' ' + QString::number(v.numero));
            marcadas += c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO' WHERE tipo_doc = ? AND numero = ? "
                                                  "AND sta_pago = 'PENDIENTE'"),
                                   {v.tipo_doc, v.numero});
        }
        return marcadas;
    });
}

QList<VencimientoRelacion> prever_vencimientos_relaciones()
{
    // Each document read gives its whole relation its own emission date plus one day: the
    // relation ends with the date of the last of its documents read, in the order the database
    // returns them.
    QList<VencimientoRelacion> r;
    QHash<int, qsizetype> lugar;
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT id_rel, fecha_emision FROM enccompra WHERE id_rel > 0"));
    for (; !rs.eof(); rs.siguiente()) {
        const int id_rel = rs.entero(QStringLiteral("id_rel"));
        auto it = lugar.find(id_rel);
        if (it == lugar.end()) {
            it = lugar.insert(id_rel, r.size());
            r.append({id_rel, 0, {}});
        }
        VencimientoRelacion& v = r[*it];
        ++v.documentos;
        const QDateTime emision = rs.fecha_hora(QStringLiteral("fecha_emision"));
        if (emision.isValid())
            v.vence = emision.addDays(1);
    }
    // a relation without emission dates keeps its due dates
    r.removeIf([](const VencimientoRelacion& v) { return !v.vence.isValid(); });
    return r;
}

int aplicar_vencimientos_relaciones(const QList<VencimientoRelacion>& v)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const VencimientoRelacion& x : v)
            n += c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_vence = ? WHERE id_rel = ?"), {x.vence, x.id_rel});
        return n;
    });
}

int recalcular_totales_compras(const AvisoReparacion& aviso)
{
    struct Compra {
        QString tipo, numero, proveedor;
        QDate fecha;
    };
    QList<Compra> compras;
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT tipo_doc, numero, codprov, fecha_emision FROM enccompra "
                                        "WHERE UPPER(status) <> 'ANULADO'"));
    for (; !rs.eof(); rs.siguiente())
        compras.append({rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")),
                        rs.texto(QStringLiteral("codprov")), rs.fecha(QStringLiteral("fecha_emision"))});
    rs.cerrar();
    return unidad_de_trabajo(conexion(), [&] {
        for (const Compra& x : compras) {
            avisar(aviso, x.tipo + QStringLiteral(" - ") + x.numero);
            recalcular_totales_compra_alicuotas(x.tipo, x.numero, x.proveedor, x.fecha);
        }
        return compras.size();
    });
}

ResultadoVendedores asignar_vendedor_ventas(const AvisoReparacion& aviso)
{
    struct Cliente {
        QString tipo, codigo;
        int vendedor;
    };
    QList<Cliente> clientes;
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT tipo, codigo, id_trab FROM clientes"));
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant v = rs.campo(QStringLiteral("id_trab"));
        if (v.isNull() || a_texto(v).trimmed().isEmpty())
            continue;  // a client without a seller leaves its documents as they are
        clientes.append({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")), a_entero(v)});
    }
    rs.cerrar();
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        ResultadoVendedores r;
        for (const Cliente& x : clientes) {
            avisar(aviso, x.tipo + u' ' + x.codigo);
            r.documentos += c.ejecutar(QStringLiteral("UPDATE encventa SET vendedor = ? WHERE tipo = ? AND codcli = ?"),
                                       {x.vendedor, x.tipo, x.codigo});
            ++r.clientes;
        }
        return r;
    });
}

QStringList corregir_status_movimientos(int* filas_actualizadas)
{
    Conexion& c = conexion();
    QStringList fallos;
    int filas = 0;
    const QStringList tablas{QStringLiteral("enc_cxc"), QStringLiteral("enc_cxp")};
    // The empty statuses first: a column made required while it holds Null would take the
    // empty text, not 'PENDIENTE'.
    try {
        unidad_de_trabajo(c, [&] {
            filas = 0;
            for (const QString& tabla : tablas)
                filas += c.ejecutar(QStringLiteral("UPDATE %1 SET status = 'PENDIENTE' WHERE status IS NULL").arg(tabla));
        });
    } catch (const ErrorBD& e) {
        filas = 0;
        fallos << e.mensaje();
    }
    for (const QString& tabla : tablas) {
        try {
            ejecutar_sentencia_esquema(c, QStringLiteral("ALTER TABLE `%1` MODIFY `status` varchar(9) CHARACTER SET latin1 "
                                                         "COLLATE latin1_swedish_ci NOT NULL DEFAULT 'PENDIENTE'")
                                              .arg(tabla));
        } catch (const ErrorBD& e) {
            fallos << tabla + QStringLiteral(": ") + e.mensaje();
        }
    }
    if (filas_actualizadas)
        *filas_actualizadas = filas;
    return fallos;
}

int crear_reportes_z_por_dia()
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // Emptied with a delete, not a truncation, so that a failure below gives the rows back.
        c.ejecutar(QStringLiteral("DELETE FROM cy_dia"));
        const int n = c.ejecutar(QStringLiteral("INSERT INTO cy_dia (codart, fecha) SELECT DISTINCT dirigido, fecha_emision "
                                                "FROM encventa WHERE TRIM(dirigido) <> ''"));
        return n;
    });
}

QDate fecha_consola(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

int aplicar_total_aduana(const QDate& desde)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        return c.ejecutar(QStringLiteral("UPDATE rencompra SET total_aduana = 0 WHERE total_aduana > 0 AND fecha >= ?"),
                          {desde});
    });
}

QString mascara_rif(const QString& codigo)
{
    QString t = codigo;
    t.remove(u'-');
    bool numero = !t.isEmpty();
    for (const QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > 127)
            numero = false;
    if (!numero)
        return t;
    while (t.size() > 1 && t.startsWith(u'0'))
        t.remove(0, 1);
    if (t.size() < 9)
        t = QString(9 - t.size(), u'0') + t;
    return t.left(t.size() - 1) + u'-' + t.right(1);
}

namespace {
// The rows whose number the mask changes; with `todas`, every row (its number as the mask writes
// it, the same or not).
QList<CambioRif> prever_rif(const QString& sql, bool todas = false)
{
    QList<CambioRif> r;
    Recordset rs;
    rs.abrir(conexion(), sql);
    for (; !rs.eof(); rs.siguiente()) {
        const QString anterior = rs.texto(QStringLiteral("codigo"));
        const QString nuevo = mascara_rif(anterior);
        if (todas || nuevo != anterior)
            r.append({rs.texto(QStringLiteral("clave")), anterior, nuevo});
    }
    return r;
}
}  // namespace

QList<CambioRif> prever_rif_clientes()
{
    return prever_rif(QStringLiteral("SELECT tipo AS clave, codigo FROM clientes ORDER BY tipo, codigo"));
}

QList<CambioRif> prever_rif_proveedores()
{
    // every supplier: its purchase headers take its number also when the mask leaves it as it is
    return prever_rif(QStringLiteral("SELECT codprov AS clave, codigo FROM proveedor ORDER BY codprov"), true);
}

int aplicar_rif_clientes(const QList<CambioRif>& cambios, const AvisoReparacion& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // The numbers each type ends with: a number taken twice refuses the whole change.
        QHash<QString, QString> final;  // "type|number" -> the number it came from
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT tipo, codigo FROM clientes"));
        QHash<QString, QString> nuevos;
        for (const CambioRif& x : cambios)
            nuevos.insert(x.clave + u'|' + x.anterior, x.nuevo);
        for (; !rs.eof(); rs.siguiente()) {
            const QString tipo = rs.texto(QStringLiteral("tipo"));
            const QString codigo = rs.texto(QStringLiteral("codigo"));
            const QString termina = nuevos.value(tipo + u'|' + codigo, codigo);
            const QString k = tipo + u'|' + termina;
            if (final.contains(k))
                throw ErrorBD(QStringLiteral("Los clientes %1 %2 y %1 %3 quedarían con el mismo número %1 %4: no se cambió nada")
                                  .arg(tipo, final.value(k), codigo, termina));
            final.insert(k, codigo);
        }
        rs.cerrar();
        // First to passing numbers, then to the new ones, so that no two clients meet on the way.
        for (int i = 0; i < cambios.size(); ++i)
            c.ejecutar(QStringLiteral("UPDATE clientes SET codigo = ? WHERE tipo = ? AND codigo = ?"),
                       {QStringLiteral("#%1").arg(i), cambios[i].clave, cambios[i].anterior});
        int n = 0;
        for (int i = 0; i < cambios.size(); ++i) {
            avisar(aviso, cambios[i].nuevo);
            n += c.ejecutar(QStringLiteral("UPDATE clientes SET codigo = ? WHERE tipo = ? AND codigo = ?"),
                            {cambios[i].nuevo, cambios[i].clave, QStringLiteral("#%1").arg(i)});
        }
        return n;
    });
}

int aplicar_rif_proveedores(const QList<CambioRif>& cambios, const AvisoReparacion& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const CambioRif& x : cambios) {
            avisar(aviso, x.nuevo);
            n += c.ejecutar(QStringLiteral("UPDATE proveedor SET codigo = ? WHERE codprov = ?"), {x.nuevo, x.clave});
            c.ejecutar(QStringLiteral("UPDATE enccompra SET codcli = ? WHERE codprov = ?"), {x.nuevo, x.clave});
        }
        return n;
    });
}

int renumerar_codigos_clientes(const AvisoReparacion& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        QList<QPair<QString, QString>> clientes;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT tipo, codigo FROM clientes ORDER BY tipo, codigo"));
        for (; !rs.eof(); rs.siguiente())
            clientes.append({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo"))});
        rs.cerrar();
        // The internal codes are unique: they are cleared before they are given again.
        c.ejecutar(QStringLiteral("UPDATE clientes SET codcli = NULL"));
        int n = 0;
        for (const auto& [tipo, codigo] : clientes) {
            avisar(aviso, codigo);
            ++n;
            c.ejecutar(QStringLiteral("UPDATE clientes SET codcli = ? WHERE tipo = ? AND codigo = ?"),
                       {QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')), tipo, codigo});
        }
        return n;
    });
}

QList<SentenciaLista> lista_claves_indice()
{
    QList<SentenciaLista> lista = lista_claves_foraneas();
    for (SentenciaLista& s : lista) {
        if (s.etiqueta == QLatin1String("K28"))
            s.sql += QStringLiteral(",\n  ADD CONSTRAINT `fk_rv_evta` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `encventa` "
                                    "(`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE");
        else if (s.etiqueta == QLatin1String("K55"))
            s.sql.replace(QStringLiteral("`fk_adiccct`"), QStringLiteral("`fk_adicc`"));
    }
    return lista;
}

ResultadoIndices reaplicar_claves_foraneas(const AvisoReparacion& aviso)
{
    ResultadoIndices r;
    Conexion& c = conexion();
    if (!c.es_mysql()) {
        r.sqlite = true;
        return r;
    }
    for (const SentenciaLista& s : lista_claves_indice()) {
        avisar(aviso, s.tabla);
        (c.intentar(s.sql) ? r.agregadas : r.rechazadas) << s.tabla;
    }
    return r;
}

}  // namespace morvel
