#include "core/negocio/cobros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace morvel {

namespace {

// A withholding counts up to the limit when its date is recorded and not later.
bool hasta_limite(const QVariant& fecha, const QDate& limite) {
    if (fecha.isNull()) return false;
    const QDate d = a_fecha(fecha);
    return d.isValid() && d <= limite;
}

// Net credit notes applied to a document; errors (and Null amounts) reach the caller.
double notas_credito_venta(const QString& tipo, int numero, const QDate& limite) {
    QString sql = QStringLiteral(
        "SELECT v.tipo_doc, v.numero, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva, "
        "v.fecha_iva, v.fecha_islr, v.fecha_islr2 FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
        "WHERE t.td_nc = ? AND v.tipo_doca = ? AND v.numeroa = ? AND COALESCE(v.status, '') <> 'ANULADO'");
    QVariantList valores{sesion().dialecto_verdadero, tipo, numero};
    const bool con_limite = limite.isValid();
    if (con_limite) {
        sql += QStringLiteral(" AND v.fecha_emision < ?");
        valores << dia_siguiente(limite);
    }
    Recordset rs;
    rs.abrir(sql, valores);
    double suma = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const QString tipo_nota = rs.texto(QStringLiteral("tipo_doc"));
        const QString numero_nota = rs.texto(QStringLiteral("numero"));
        double monto = exigir_numero(rs.campo(QStringLiteral("total")));
        const auto iva_retenido = [&] {
            return exigir_numero(rs.campo(QStringLiteral("tiva"))) *
                   exigir_numero(rs.campo(QStringLiteral("porc_ret_iva"))) / 100.0;
        };
        if (!con_limite) {
            monto -= exigir_numero(rs.campo(QStringLiteral("total_islr")));
            monto -= exigir_numero(rs.campo(QStringLiteral("total_islr2")));
            monto -= iva_retenido();
            monto -= total_impuesto_municipal_documento(tipo_nota, numero_nota);
        } else {
            if (hasta_limite(rs.campo(QStringLiteral("fecha_iva")), limite)) monto -= iva_retenido();
            if (hasta_limite(rs.campo(QStringLiteral("fecha_islr")), limite))
                monto -= exigir_numero(rs.campo(QStringLiteral("total_islr")));
            if (hasta_limite(rs.campo(QStringLiteral("fecha_islr2")), limite))
                monto -= exigir_numero(rs.campo(QStringLiteral("total_islr2")));
            monto -= total_impuesto_municipal_documento(tipo_nota, numero_nota, limite);
        }
        suma += monto;
    }
    return suma;
}

double notas_debito_venta(const QString& tipo, int numero, const QDate& limite) {
    QString sql = QStringLiteral(
        "SELECT v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 AS neto "
        "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
        "WHERE t.td_pago = 0 AND t.td_nd = ? AND v.tipo_doca = ? AND v.numeroa = ? AND COALESCE(v.status, '') <> 'ANULADO'");
    QVariantList valores{sesion().dialecto_verdadero, tipo, numero};
    if (limite.isValid()) {
        sql += QStringLiteral(" AND v.fecha_emision < ?");
        valores << dia_siguiente(limite);
    }
    Recordset rs;
    rs.abrir(sql, valores);
    double suma = 0;
    for (; !rs.eof(); rs.siguiente()) suma += exigir_numero(rs.campo(0));
    return suma;
}

}  // namespace

double total_abonado_venta(const QString& tipo, int numero) {
    try {
        const QVariant v = valor_consulta(
            QStringLiteral("SELECT SUM(CASE WHEN preferencial > 0 THEN monto / preferencial ELSE monto END) "
                           "FROM ren_cxc WHERE tipo_doc = ? AND numero = ?"),
            {tipo, numero});
        return v.isNull() ? 0 : redondear(a_doble(v), 2);
    } catch (const ErrorBD&) {
        return 0;
    }
}

bool marcar_ventas_pagadas(const QString& tipo, int numero) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT DISTINCT e.tipo_doc, e.numero, e.total FROM encventa e INNER JOIN ren_cxc r "
                     "ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero WHERE e.tipo_doc = ? AND e.numero = ? "
                     "AND r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL AND e.sta_pago = 'PENDIENTE'"),
                 {tipo, numero}, true);
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant total = rs.campo(QStringLiteral("total"));
            if (total.isNull() || a_doble(total) > total_abonado_venta(tipo, numero)) continue;
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO' WHERE numero = ? AND tipo_doc = ?"),
                                {numero, tipo});
        }
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

bool reabrir_ventas_de_cobro(int id_mov) {
    try {
        unidad_de_trabajo(conexion(), [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT DISTINCT tipo_doc, numero FROM ren_cxc WHERE id_mov = ? "
                                    "AND tipo_doc IS NOT NULL AND numero IS NOT NULL"),
                     {id_mov}, true);
            for (; !rs.eof(); rs.siguiente()) {
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int numero = rs.entero(QStringLiteral("numero"));
                bool pagado = false;
                try {
                    pagado = redondear(saldo_documento_venta(tipo, numero, id_mov), 2) <= 0;
                } catch (const ErrorBD& e) {
                    // A document whose amounts cannot be computed (a Null amount) is reopened.
                    if (e.mensaje() != kUsoNoValidoNull) throw;
                }
                if (pagado) continue;
                if (es_tipo_doc_fiscal(tipo))
                    conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ?"),
                                        {tipo, numero});
                else
                    conexion().ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ?"),
                                        {tipo, numero});
            }
        });
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

void listar_cobros_documento(const QString& tipo, const QString& numero, QTreeWidget* lista) {
    if (!lista) return;
    lista->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT e.fecha, e.tipo_mov, e.banco, e.nro_mov, e.banco_mov, r.monto, e.id_mov, r.descripcion, "
                     "e.nro_recibo, e.diferido, e.recargo FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                     "WHERE r.tipo_doc = ? AND r.numero = ? AND e.status <> 'ANULADO'"),
                 {tipo, numero_como_valor(numero)});
        const short verdadero = sesion().dialecto_verdadero;
        for (; !rs.eof(); rs.siguiente()) {
            auto* item = new QTreeWidgetItem(lista);
            item->setText(0, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha"))));
            item->setText(1, rs.texto(QStringLiteral("tipo_mov")));
            item->setText(2, rs.texto(QStringLiteral("banco")));
            item->setText(3, rs.texto(QStringLiteral("nro_mov")));
            item->setText(4, rs.texto(QStringLiteral("banco_mov")));
            item->setText(5, formatear_numero(rs.doble(QStringLiteral("monto")), empresa().formato_numero));
            item->setText(6, rs.texto(QStringLiteral("id_mov")));
            item->setText(7, rs.texto(QStringLiteral("descripcion")));
            item->setText(8, rs.texto(QStringLiteral("nro_recibo")));
            item->setText(9, QString::number(rs.entero(QStringLiteral("diferido")) * verdadero));
            item->setText(10, QString::number(rs.entero(QStringLiteral("recargo")) * verdadero));
        }
    } catch (const ErrorBD&) {
        // The list keeps what was added.
    }
}

double total_renglones_cobro(int id_mov) {
    return doble_consulta(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {id_mov});
}

double calcular_deuda_venta(const QString& tipo, int numero) {
    const double municipal = total_impuesto_municipal_documento(tipo, QString::number(numero));
    const double igtf = consultar_igtf_documento(tipo, numero, QString(), QString());
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT total - (total_islr + total_islr2 + tiva * porc_ret_iva / 100) AS deuda "
                            "FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             {tipo, numero});
    const double deuda = rs.eof() ? 0 : exigir_numero(rs.campo(0));
    return deuda - municipal + igtf;
}

double calcular_deuda_venta_actual() {
    try {
        return calcular_deuda_venta(traspaso().documento_tipo, a_entero(traspaso().documento_numero));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double sumar_notas_credito_venta(const QString& tipo, int numero, const QDate& limite) {
    try {
        return notas_credito_venta(tipo, numero, limite);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

double sumar_notas_debito_venta(const QString& tipo, int numero, const QDate& limite) {
    try {
        return notas_debito_venta(tipo, numero, limite);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString fecha_ultimo_cobro_documento(const QString& tipo, const QString& numero) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.fecha FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY e.fecha DESC"),
                 {tipo, numero_como_valor(numero)});
        if (rs.eof()) return QStringLiteral("-");
        return fecha_dd_mm_aaaa(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

namespace {

// The sum of total_cobrado_documento and the lines it leaves out, as SQL over enc_cxc e and ren_cxc r.
QString suma_cobrada(QString& filtro, QVariantList& valores) {
    const AjustesEmpresa& emp = empresa();
    for (const QString& cuenta : {emp.empresa_cc_td, emp.empresa_cc_tc, emp.empresa_cc_islr}) {
        if (cuenta.isEmpty()) continue;
        filtro += QStringLiteral(" AND (r.cc_mov IS NULL OR r.cc_mov <> ?)");
        valores << cuenta;
    }
    return emp.empresa_abono == 0 ? QStringLiteral("SUM(r.monto)")
                                  : QStringLiteral("SUM(CASE WHEN r.preferencial > 0 THEN r.monto / r.preferencial ELSE r.monto END)");
}

}  // namespace

double total_cobrado_documento(const QString& tipo, int numero, const QDate& limite, int excluir_mov) {
    QVariantList valores{tipo, numero};
    QString filtro;
    const QString suma = suma_cobrada(filtro, valores);
    QString sql = QStringLiteral("SELECT %1 FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                 "WHERE r.tipo_doc = ? AND r.numero = ?")
                      .arg(suma) +
                  filtro;
    if (limite.isValid()) {
        sql += QStringLiteral(" AND e.fecha < ?");
        valores << dia_siguiente(limite);
    }
    if (excluir_mov != 0) {
        sql += QStringLiteral(" AND e.id_mov <> ?");
        valores << excluir_mov;
    }
    return doble_consulta(sql, valores);
}

QHash<QString, double> totales_cobrados_documentos_emitidos(const QDate& desde, const QDate& hasta) {
    QVariantList valores{desde, dia_siguiente(hasta)};
    QString filtro;
    const QString suma = suma_cobrada(filtro, valores);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, %1 FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                            "INNER JOIN encventa a ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero "
                            "WHERE a.fecha_emision >= ? AND a.fecha_emision < ?")
                     .arg(suma) +
                 filtro + QStringLiteral(" GROUP BY a.tipo_doc, a.numero"),
             valores);
    QHash<QString, double> totales;
    for (; !rs.eof(); rs.siguiente())
        totales.insert(a_texto(rs.campo(0)) + QLatin1Char(' ') + QString::number(rs.campo(1).toLongLong()), a_doble(rs.campo(2)));
    return totales;
}

namespace {

// The key of a document in the grouped figures: its type as the databases compare it (without
// case or trailing blanks) and its number.
QString clave_documento(QString tipo, qlonglong numero) {
    while (tipo.endsWith(QLatin1Char(' '))) tipo.chop(1);
    return tipo.toUpper() + QChar(0x1f) + QString::number(numero);
}

QString clave_documento(const Recordset& rs) {
    return clave_documento(rs.texto(QStringLiteral("tipo_doc")), rs.entero_largo(QStringLiteral("numero")));
}

}  // namespace

CobrosDocumentosVenta::CobrosDocumentosVenta(Conexion& c, const QString& documentos, const QVariantList& valores, int lecturas) {
    const QString docs = QStringLiteral(" INNER JOIN (") + documentos + QStringLiteral(") d ");
    const short verdadero = sesion().dialecto_verdadero;
    if (lecturas & Cobrado) {
        QVariantList v = valores;
        QString filtro;
        const QString suma = suma_cobrada(filtro, v);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT d.tipo_doc, d.numero, %1 AS v FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov").arg(suma) +
                     docs + QStringLiteral("ON d.tipo_doc = r.tipo_doc AND d.numero = r.numero WHERE 1 = 1") + filtro +
                     QStringLiteral(" GROUP BY d.tipo_doc, d.numero"),
                 v);
        for (; !rs.eof(); rs.siguiente()) cobrado_.insert(clave_documento(rs), a_doble(rs.campo(QStringLiteral("v"))));
    }
    if (lecturas & UltimoCobro) {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT d.tipo_doc, d.numero, MAX(e.fecha) AS fecha FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov") +
                     docs + QStringLiteral("ON d.tipo_doc = r.tipo_doc AND d.numero = r.numero GROUP BY d.tipo_doc, d.numero"),
                 valores);
        for (; !rs.eof(); rs.siguiente()) ultimo_.insert(clave_documento(rs), fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha"))));
    }
    if (!(lecturas & Notas)) return;
    // the municipal tax withheld on each credit note of these documents
    QHash<QString, double> municipal;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT v.tipo_doc, v.numero, SUM(m.imp_base * m.imp_porc / 100 - m.imp_stndo) AS v FROM imp_mun m "
                                "INNER JOIN encventa v ON v.tipo_doc = m.imp_td AND v.numero = m.imp_nro "
                                "INNER JOIN tipo_doc t ON t.td_tipo = v.tipo_doc") +
                     docs + QStringLiteral("ON d.tipo_doc = v.tipo_doca AND d.numero = v.numeroa WHERE t.td_nc = ? "
                                           "GROUP BY v.tipo_doc, v.numero"),
                 valores + QVariantList{verdadero});
        for (; !rs.eof(); rs.siguiente()) municipal.insert(clave_documento(rs), a_doble(rs.campo(QStringLiteral("v"))));
    }
    {
        // each credit note net of its withholdings and municipal tax
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT d.tipo_doc AS ta, d.numero AS na, v.tipo_doc, v.numero, v.total, v.total_islr, v.total_islr2, "
                                "v.tiva, v.porc_ret_iva FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo") +
                     docs + QStringLiteral("ON d.tipo_doc = v.tipo_doca AND d.numero = v.numeroa WHERE t.td_nc = ? "
                                           "AND COALESCE(v.status, '') <> 'ANULADO'"),
                 valores + QVariantList{verdadero});
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = clave_documento(rs.texto(QStringLiteral("ta")), rs.entero_largo(QStringLiteral("na")));
            if (error_credito_.contains(k)) continue;
            try {
                double monto = exigir_numero(rs.campo(QStringLiteral("total")));
                monto -= exigir_numero(rs.campo(QStringLiteral("total_islr")));
                monto -= exigir_numero(rs.campo(QStringLiteral("total_islr2")));
                monto -= exigir_numero(rs.campo(QStringLiteral("tiva"))) * exigir_numero(rs.campo(QStringLiteral("porc_ret_iva"))) / 100.0;
                monto -= municipal.value(clave_documento(rs));
                credito_[k] += monto;
            } catch (const ErrorBD&) {
                error_credito_.insert(k);
                credito_.remove(k);
            }
        }
    }
    {
        // debit notes without payment of their own
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT d.tipo_doc, d.numero, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 AS neto "
                                "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo") +
                     docs + QStringLiteral("ON d.tipo_doc = v.tipo_doca AND d.numero = v.numeroa WHERE t.td_pago = 0 AND t.td_nd = ? "
                                           "AND COALESCE(v.status, '') <> 'ANULADO'"),
                 valores + QVariantList{verdadero});
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = clave_documento(rs);
            if (error_debito_.contains(k)) continue;
            if (rs.nulo(QStringLiteral("neto"))) {
                error_debito_.insert(k);
                debito_.remove(k);
            } else {
                debito_[k] += a_doble(rs.campo(QStringLiteral("neto")));
            }
        }
    }
}

double CobrosDocumentosVenta::notas_credito(const QString& tipo, int numero) const {
    const QString k = clave_documento(tipo, numero);
    return error_credito_.contains(k) ? sumar_notas_credito_venta(tipo, numero) : credito_.value(k);
}

double CobrosDocumentosVenta::notas_debito(const QString& tipo, int numero) const {
    const QString k = clave_documento(tipo, numero);
    return error_debito_.contains(k) ? sumar_notas_debito_venta(tipo, numero) : debito_.value(k);
}

double CobrosDocumentosVenta::cobrado(const QString& tipo, int numero) const { return cobrado_.value(clave_documento(tipo, numero)); }

QString CobrosDocumentosVenta::ultimo_cobro(const QString& tipo, int numero) const {
    return ultimo_.value(clave_documento(tipo, numero), QStringLiteral("-"));
}

double saldo_documento_venta(const QString& tipo, int numero, int excluir_mov) {
    return calcular_deuda_venta(tipo, numero) + notas_credito_venta(tipo, numero, {}) +
           notas_debito_venta(tipo, numero, {}) - total_cobrado_documento(tipo, numero, {}, excluir_mov);
}

double total_impuesto_municipal_documento(const QString& tipo, const QString& numero, const QDate& limite,
                                          const QString& proveedor, const QString& interruptor) {
    try {
        QString sql = QStringLiteral("SELECT SUM(imp_base * imp_porc / 100 - imp_stndo) FROM imp_mun WHERE imp_td = ?");
        QVariantList valores{tipo};
        if (!proveedor.isEmpty()) {
            sql += QStringLiteral(" AND imp_nro_fc = ? AND imp_codprov = ?");
            valores << numero << proveedor;
        } else {
            sql += QStringLiteral(" AND imp_nro = ?");
            valores << numero_como_valor(numero);
        }
        if (limite.isValid()) {
            sql += QStringLiteral(" AND imp_fecha < ?");
            valores << dia_siguiente(limite);
        }
        if (!interruptor.isEmpty()) sql += QStringLiteral(" AND nro_asi IS NULL");
        return doble_consulta(sql, valores);
    } catch (const ErrorBD&) {
        return 0;
    }
}

}  // namespace morvel
