#include "core/negocio/cobros.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QIcon>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
#include <utility>
#include <QTreeWidgetItem>

namespace morvel {

namespace {

// The decimals the server hands the municipal tax's sum at (the rate's five and four more for
// the division).
constexpr int kDecimalesMunicipal = 9;

// The municipal tax of a document, of its type (bound) and what the caller adds.
QString consulta_impuesto_municipal(const Conexion& c) {
    return QStringLiteral("SELECT ") + suma_impuesto_municipal_sql(c) + QStringLiteral(" FROM imp_mun WHERE imp_td = ?");
}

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
        "WHERE t.td_nc = ? AND v.tipo_doca = ? AND v.numeroa = ? AND (v.status IS NULL OR v.status <> 'ANULADO')");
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
        "WHERE t.td_pago = 0 AND t.td_nd = ? AND v.tipo_doca = ? AND v.numeroa = ? AND (v.status IS NULL OR v.status <> 'ANULADO')");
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

QString monto_a_su_tasa(const QString& alias) {
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral("CASE WHEN %1preferencial > 0 THEN %1monto / (%1preferencial * 1e0) ELSE %1monto END").arg(a);
}

double total_abonado_venta(const QString& tipo, int numero) {
    try {
        const QVariant v = valor_consulta(
            QStringLiteral("SELECT SUM(") + monto_a_su_tasa(QString()) +
                QStringLiteral(") FROM ren_cxc WHERE tipo_doc = ? AND numero = ?"),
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
    } catch (const ErrorBD& e) {
        // the save it runs in is lost with a lost connection or a lock conflict: that reaches
        // the caller, which rolls back and says so
        if (e.conexion_perdida() || e.conflicto()) throw;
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
                // every document the receipt pays is reopened, whatever its other receipts pay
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
        const QIcon icono = imagen_cv(8);  // the receipts' small picture of the catalogue lists
        for (; !rs.eof(); rs.siguiente()) {
            auto* item = new QTreeWidgetItem(lista);
            item->setText(0, fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha"))));
            item->setIcon(0, icono);
            item->setText(1, rs.texto(QStringLiteral("tipo_mov")));
            item->setText(2, rs.texto(QStringLiteral("banco")));
            item->setText(3, rs.texto(QStringLiteral("nro_mov")));
            item->setText(4, rs.texto(QStringLiteral("banco_mov")));
            item->setText(5, formatear_numero(rs.doble(QStringLiteral("monto")), empresa().formato_numero));
            item->setText(6, rs.texto(QStringLiteral("id_mov")));
            item->setText(7, rs.texto(QStringLiteral("descripcion")));
            item->setText(8, rs.texto(QStringLiteral("nro_recibo")));
            // the flags times the dialect's true value, as text: 1 for a set flag, 0 otherwise (the
            // flag also kept as the cell's data, which the receipt's entry reads back)
            for (const auto& [columna, campo] : {std::pair{9, "diferido"}, std::pair{10, "recargo"}}) {
                const int valor = rs.entero(QLatin1String(campo)) * verdadero;
                item->setText(columna, QString::number(valor));
                item->setData(columna, Qt::UserRole, valor != 0 ? 1 : 0);
            }
        }
    } catch (const ErrorBD&) {
        // The list keeps what was added.
    }
}

double total_renglones_cobro(int id_mov) {
    return doble_consulta(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {id_mov});
}

QString columnas_deuda_venta() {
    // (the reads of total_impuesto_municipal_documento and consultar_igtf_documento of a sale)
    const Conexion& c = conexion();
    return QStringLiteral("total - (total_islr + total_islr2 + tiva * porc_ret_iva / 100), (%1), (%2)")
        .arg(consulta_impuesto_municipal(c) + QStringLiteral(" AND imp_nro = ?"), consulta_igtf_venta(c));
}

QVariantList valores_deuda_venta(const QString& tipo, int numero) {
    return {tipo, numero_como_valor(QString::number(numero)), tipo, numero};
}

double deuda_venta_leida(const Recordset& rs, int desde) {
    const double deuda = exigir_numero(rs.campo(desde));
    return deuda - a_doble(rs.campo(desde + 1)) + a_doble(rs.campo(desde + 2));
}

double calcular_deuda_venta(const QString& tipo, int numero) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ") + columnas_deuda_venta() + QStringLiteral(" FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             valores_deuda_venta(tipo, numero) + QVariantList{tipo, numero});
    if (!rs.eof()) return deuda_venta_leida(rs, 0);
    // no header: its municipal tax and IGTF alone
    const double municipal = total_impuesto_municipal_documento(tipo, QString::number(numero));
    const double igtf = consultar_igtf_documento(tipo, numero, QString(), QString());
    return igtf - municipal;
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
                                  : QStringLiteral("SUM(") + monto_a_su_tasa() + u')';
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
QString clave_documento(QString tipo, qint64 numero) {
    while (tipo.endsWith(QLatin1Char(' '))) tipo.chop(1);
    return tipo.toUpper() + QChar(0x1f) + QString::number(numero);
}

QString clave_documento(const Recordset& rs) { return clave_documento(a_texto(rs.campo(0)), rs.campo(1).toLongLong()); }

double valor_documento(const QHash<QString, double>& h, const QHash<QString, QString>& errores, const QString& k) {
    if (const auto e = errores.constFind(k); e != errores.constEnd()) {
        mostrar_advertencia(QString(), *e);
        return 0;
    }
    return h.value(k);
}

}  // namespace

CobrosNotasVentas::CobrosNotasVentas(Conexion& c, int figuras) {
    leer(c, figuras, [](const QString&, const QString&) { return QString(); }, {});
}

CobrosNotasVentas::CobrosNotasVentas(Conexion& c, int figuras, const std::vector<std::pair<QString, int>>& documentos) {
    // the numbers of each type, up to a thousand to a statement
    constexpr int kPorSentencia = 1000;
    std::vector<std::pair<QString, QVariantList>> grupos;
    for (const auto& [tipo, numero] : documentos) {
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const auto& g) {
            return g.first.compare(tipo, Qt::CaseInsensitive) == 0 && g.second.size() <= kPorSentencia;
        });
        if (it == grupos.end()) it = grupos.insert(grupos.end(), {tipo, QVariantList{tipo}});
        it->second << numero;
    }
    for (const auto& [tipo, valores] : grupos) {
        const QString en = QStringLiteral(" IN (") + QStringList(int(valores.size()) - 1, QStringLiteral("?")).join(u',') + u')';
        leer(c, figuras, [&](const QString& t, const QString& n) { return QStringLiteral(" AND %1 = ? AND %2").arg(t, n) + en; },
             valores);
    }
}

CobrosNotasVentas::CobrosNotasVentas(Conexion& c, int figuras, const QString& documentos, const QVariantList& valores) {
    leer(c, figuras, [&](const QString& t, const QString& n) { return QStringLiteral(" AND (%1, %2) IN (").arg(t, n) + documentos + u')'; },
         valores);
}

void CobrosNotasVentas::leer(Conexion& c, int figuras, const std::function<QString(const QString&, const QString&)>& condicion,
                             const QVariantList& documentos) {
    const QString cobro = condicion(QStringLiteral("r.tipo_doc"), QStringLiteral("r.numero"));
    const QString nota = condicion(QStringLiteral("v.tipo_doca"), QStringLiteral("v.numeroa"));
    if (figuras & Cobrado) {
        QVariantList valores;
        QString filtro;
        const QString suma = suma_cobrada(filtro, valores);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT r.tipo_doc, r.numero, %1 FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                "WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL")
                         .arg(suma) +
                     filtro + cobro + QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                 valores + documentos);
        for (; !rs.eof(); rs.siguiente()) cobrado_[clave_documento(rs)] += a_doble(rs.campo(2));
    }
    const short verdadero = sesion().dialecto_verdadero;
    // the municipal tax and IGTF of a document summed as their one-document look-ups give them
    const QString suma_municipal = suma_impuesto_municipal_sql(c);
    if (figuras & NotasCredito) {
        // each note net of its withholdings and of the municipal tax withheld on it
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total, v.total_islr, v.total_islr2, v.tiva, v.porc_ret_iva, m.municipal "
                                "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo LEFT JOIN (SELECT imp_td, imp_nro, "
                                "%1 AS municipal FROM imp_mun GROUP BY imp_td, imp_nro) m "
                                "ON m.imp_td = v.tipo_doc AND m.imp_nro = v.numero WHERE t.td_nc = ? AND v.tipo_doca IS NOT NULL "
                                "AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')")
                         .arg(suma_municipal) +
                     nota,
                 QVariantList{verdadero} + documentos);
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = clave_documento(rs);
            if (error_credito_.contains(k)) continue;
            try {
                double monto = exigir_numero(rs.campo(2));
                monto -= exigir_numero(rs.campo(3));
                monto -= exigir_numero(rs.campo(4));
                monto -= exigir_numero(rs.campo(5)) * exigir_numero(rs.campo(6)) / 100.0;
                monto -= rs.campo(7).isNull() ? 0.0 : a_doble(rs.campo(7));
                credito_[k] += monto;
            } catch (const ErrorBD& e) {
                error_credito_.insert(k, e.mensaje());
                credito_.remove(k);
            }
        }
    }
    if (figuras & NotasDebito) {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT v.tipo_doca, v.numeroa, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 "
                                "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo WHERE t.td_pago = 0 AND t.td_nd = ? "
                                "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')") +
                     nota,
                 QVariantList{verdadero} + documentos);
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = clave_documento(rs);
            if (error_debito_.contains(k)) continue;
            try {
                debito_[k] += exigir_numero(rs.campo(2));
            } catch (const ErrorBD& e) {
                error_debito_.insert(k, e.mensaje());
                debito_.remove(k);
            }
        }
    }
    if (figuras & UltimoCobro) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT r.tipo_doc, r.numero, MAX(e.fecha) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                   "WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL") +
                        cobro + QStringLiteral(" GROUP BY r.tipo_doc, r.numero"),
                 documentos);
        for (; !rs.eof(); rs.siguiente()) ultimo_.insert(clave_documento(rs), fecha_dd_mm_aaaa(rs.campo(2)));
    }
    const auto sumar_sin_aviso = [&](const QString& sql, QHash<QString, double>& destino) {
        QHash<QString, double> sumas;
        try {
            Recordset rs;
            rs.abrir(c, sql, documentos);
            for (; !rs.eof(); rs.siguiente()) sumas[clave_documento(rs)] += a_doble(rs.campo(2));
        } catch (const ErrorBD&) {
            return;  // counts 0, as the one-document routines do
        }
        for (auto it = sumas.cbegin(); it != sumas.cend(); ++it) destino[it.key()] += it.value();
    };
    if (figuras & Igtf)
        sumar_sin_aviso(QStringLiteral("SELECT fi_td, fi_nro, %1 FROM factura_igtf WHERE fi_td IS NOT NULL AND fi_nro IS NOT NULL")
                                .arg(suma_igtf_sql(c)) +
                            condicion(QStringLiteral("fi_td"), QStringLiteral("fi_nro")) + QStringLiteral(" GROUP BY fi_td, fi_nro"),
                        igtf_);
    if (figuras & Municipal)
        sumar_sin_aviso(QStringLiteral("SELECT imp_td, imp_nro, %1 FROM imp_mun WHERE imp_td IS NOT NULL AND imp_nro IS NOT NULL")
                                .arg(suma_municipal) +
                            condicion(QStringLiteral("imp_td"), QStringLiteral("imp_nro")) + QStringLiteral(" GROUP BY imp_td, imp_nro"),
                        municipal_);
}

double CobrosNotasVentas::igtf(const QString& tipo, int numero) const { return igtf_.value(clave_documento(tipo, numero)); }

double CobrosNotasVentas::municipal(const QString& tipo, int numero) const { return municipal_.value(clave_documento(tipo, numero)); }

double CobrosNotasVentas::cobrado(const QString& tipo, int numero) const { return cobrado_.value(clave_documento(tipo, numero)); }

double CobrosNotasVentas::notas_credito(const QString& tipo, int numero) const {
    return valor_documento(credito_, error_credito_, clave_documento(tipo, numero));
}

double CobrosNotasVentas::notas_debito(const QString& tipo, int numero) const {
    return valor_documento(debito_, error_debito_, clave_documento(tipo, numero));
}

CobrosNotasVentas::Sumas CobrosNotasVentas::sumas(const QString& tipo, int numero) const {
    const QString k = clave_documento(tipo, numero);
    Sumas s;
    s.notas_credito = valor_documento(credito_, error_credito_, k);
    s.notas_debito = valor_documento(debito_, error_debito_, k);
    s.igtf = igtf_.value(k);
    s.municipal = municipal_.value(k);
    s.cobrado = cobrado_.value(k);
    return s;
}

QString CobrosNotasVentas::ultimo_cobro(const QString& tipo, int numero) const {
    return ultimo_.value(clave_documento(tipo, numero), QStringLiteral("-"));
}

double saldo_documento_venta(const QString& tipo, int numero, int excluir_mov) {
    return calcular_deuda_venta(tipo, numero) + notas_credito_venta(tipo, numero, {}) +
           notas_debito_venta(tipo, numero, {}) - total_cobrado_documento(tipo, numero, {}, excluir_mov);
}

QString suma_impuesto_municipal_sql(const Conexion& c) {
    return columna_a_decimales_sql(c, QStringLiteral("SUM(imp_base * imp_porc / 100 - imp_stndo)"), kDecimalesMunicipal);
}

double total_impuesto_municipal_documento(const QString& tipo, const QString& numero, const QDate& limite,
                                          const QString& proveedor, const QString& interruptor) {
    try {
        QString sql = consulta_impuesto_municipal(conexion());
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
