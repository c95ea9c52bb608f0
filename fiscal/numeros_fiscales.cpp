#include "fiscal/numeros_fiscales.h"

#include "core/db/unidad_trabajo.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QCoreApplication>
#include <QSet>

namespace morvel {

namespace {

QString limpio(QString t) {
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

std::vector<const DocumentoNumeroFiscal*> en_orden(const std::vector<DocumentoNumeroFiscal>& d, bool clasico) {
    std::vector<const DocumentoNumeroFiscal*> r;
    for (const auto& x : d) r.push_back(&x);
    if (!clasico) std::reverse(r.begin(), r.end());
    return r;
}

std::optional<qlonglong> numero_fiscal(const QString& texto) {
    bool ok = false;
    const qlonglong n = limpio(texto).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

}  // namespace

std::vector<DocumentoNumeroFiscal> documentos_con_numero_fiscal(const QString& tipo, std::optional<QDate> desde,
                                                                std::optional<QDate> hasta) {
    QString sql = QStringLiteral("SELECT tipo_doc, numero, nro_fact_z, fecha_emision, status FROM encventa WHERE nro_maquina <> '' "
                                 "AND tipo_doc = ?");
    QVariantList v{tipo};
    if (desde) {
        sql += QStringLiteral(" AND fecha_emision >= ?");
        v << *desde;
    }
    if (hasta) {
        sql += QStringLiteral(" AND fecha_emision < ?");
        v << hasta->addDays(1);
    }
    std::vector<DocumentoNumeroFiscal> r;
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" ORDER BY fecha_emision, nro_fact_z, numero"), v);
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoNumeroFiscal d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.entero_largo(QStringLiteral("numero"));
        d.nro_fiscal = rs.texto(QStringLiteral("nro_fact_z"));
        if (d.nro_fiscal.isEmpty()) d.nro_fiscal = QString::number(d.numero).rightJustified(8, QLatin1Char('0'));
        d.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        d.status = rs.texto(QStringLiteral("status"));
        r.push_back(d);
    }
    return r;
}

QString verificar_numeros_fiscales(const std::vector<DocumentoNumeroFiscal>& documentos, bool clasico) {
    QHash<QString, QSet<qlonglong>> tomados;
    for (const DocumentoNumeroFiscal* d : en_orden(documentos, clasico)) {
        if (!tomados.contains(d->tipo_doc)) {
            QSet<qlonglong>& s = tomados[d->tipo_doc];
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ?"), {d->tipo_doc});
            for (; !rs.eof(); rs.siguiente()) s.insert(rs.entero_largo(QStringLiteral("numero")));
        }
        const auto f = numero_fiscal(d->nro_fiscal);
        if (!f)
            return QStringLiteral("El número fiscal \"") + limpio(d->nro_fiscal) + QStringLiteral("\" del documento ") + d->tipo_doc +
                   QLatin1Char(' ') + QString::number(d->numero) + QStringLiteral(" no es un número válido");
        if (*f == d->numero) continue;
        QSet<qlonglong>& s = tomados[d->tipo_doc];
        if (s.contains(*f))
            return QStringLiteral("El número ") + QString::number(*f) + QStringLiteral(" que corresponde al documento ") + d->tipo_doc +
                   QLatin1Char(' ') + QString::number(d->numero) + QStringLiteral(" ya lo tiene otro documento ") + d->tipo_doc +
                   QStringLiteral("; no se modificó ningún documento");
        s.remove(d->numero);
        s.insert(*f);
    }
    return QString();
}

void reescribir_numeros_fiscales(const std::vector<DocumentoNumeroFiscal>& documentos, bool clasico) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const QString motivo = verificar_numeros_fiscales(documentos, clasico);
        if (!motivo.isEmpty()) throw ErrorBD(motivo);
        for (const DocumentoNumeroFiscal* d : en_orden(documentos, clasico)) {
            const QString t = d->tipo_doc;
            const qlonglong n = d->numero;
            const QString texto = limpio(d->nro_fiscal);
            const qlonglong f = *numero_fiscal(texto);
            c.ejecutar(QStringLiteral("UPDATE encventa SET numero = ?, numcontrol = ?, num_fact = ?, nro_fact_z = CASE WHEN nro_fact_z IS NULL "
                                      "OR nro_fact_z = '' THEN ? ELSE nro_fact_z END WHERE tipo_doc = ? AND numero = ?"),
                       {f, f, texto.right(6), texto, t, n});
            c.ejecutar(QStringLiteral("UPDATE ren_cxc SET numero = ?, descripcion = ? WHERE tipo_doc = ? AND numero = ?"),
                       {f, QStringLiteral("Pago de Factura ") + t + QLatin1Char(' ') + QString::number(f), t, n});
            // The notes and documents that point at it follow it; so does the document itself when
            // it names its own type.
            c.ejecutar(QStringLiteral("UPDATE encventa SET numeroa = ? WHERE tipo_doca = ? AND numeroa = ?"), {f, t, n});
            c.ejecutar(QStringLiteral("UPDATE encventa SET numeroa = ? WHERE tipo_doc = ? AND numero = ? AND tipo_doca = tipo_doc"), {f, t, f});
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_fv = ? WHERE mi_tipo_doc = ? AND mi_nro_fv = ?"), {f, t, n});
            c.ejecutar(QStringLiteral("UPDATE factura_igtf SET fi_nro = ? WHERE fi_td = ? AND fi_nro = ? AND (fi_cpr IS NULL OR fi_cpr = '')"),
                       {f, t, n});
            QCoreApplication::processEvents();
        }
    });
}

}  // namespace morvel
