#include "reports/cxc_cxp/resumen_cxc.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/negocio/monto_tasa.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/entorno.h"
#include "reports/condicion_sql.h"
#include "reports/hoja_tabla.h"
#include "reports/cxc_cxp/posiciones_documento.h"
#include "reports/cxc_cxp/proyeccion_vencimientos.h"
#include "reports/cxc_cxp/resumen_cxp.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>

namespace morvel {

ModoResumenCxc modo_resumen_cxc(const FiltrosCxc& f) {
    if (f.agrupado) return ModoResumenCxc::Agrupado;
    if (f.proyeccion) return ModoResumenCxc::Proyeccion;
    return ModoResumenCxc::Documentos;
}

namespace {

LlaveDocumentoCxc llave(const QString& tipo, qint64 numero) { return {tipo.toUpper(), numero}; }

LlaveDocumentoCxc llave(Recordset& rs) { return llave(rs.texto(QStringLiteral("t")), rs.entero_largo(QStringLiteral("n"))); }

}  // namespace

size_t qHash(const LlaveDocumentoCxc& k, size_t semilla) { return qHashMulti(semilla, k.tipo, k.numero); }

CifrasVentasCxc::CifrasVentasCxc(Conexion& c, const std::optional<QDate>& corte) : corte_(corte) {
    const std::optional<QDate> despues = corte ? std::optional<QDate>(corte->addDays(1)) : std::nullopt;
    // on MariaDB a sum comes as the server's text of it, read without the driver's conversion (as
    // the summaries' documents)
    const auto leida = [&](const QString& expresion) {
        return (c.es_sqlite() ? QStringLiteral("%1") : QStringLiteral("CAST(%1 AS CHAR)")).arg(expresion);
    };
    const auto suma = [&](const QString& expresion) { return leida(QStringLiteral("SUM(%1)").arg(expresion)); };
    auto sumar = [&](QString sql, QVariantList v, const QString& fecha_col, const QString& grupo, QHash<LlaveDocumentoCxc, double>& destino) {
        if (despues) {
            sql += QStringLiteral(" AND %1 < ?").arg(fecha_col);
            v << *despues;
        }
        sql += QStringLiteral(" GROUP BY ") + grupo;
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) destino[llave(rs)] += rs.doble(QStringLiteral("v"));
    };
    {
        // collections, leaving out the lines on the card, debit-card and ISLR accounts
        const AjustesEmpresa& emp = empresa();
        const QString monto = emp.empresa_abono == 0
                                  ? QStringLiteral("r.monto")
                                  : monto_a_su_tasa();
        QString sql = QStringLiteral("SELECT r.tipo_doc AS t, r.numero AS n, %1 AS v FROM enc_cxc e INNER JOIN ren_cxc r "
                                     "ON r.id_mov = e.id_mov WHERE r.tipo_doc IS NOT NULL AND r.numero IS NOT NULL")
                          .arg(suma(monto));
        QVariantList v;
        for (const QString& cuenta : {emp.empresa_cc_td, emp.empresa_cc_tc, emp.empresa_cc_islr}) {
            if (cuenta.isEmpty()) continue;
            sql += QStringLiteral(" AND (r.cc_mov IS NULL OR r.cc_mov <> ?)");
            v << cuenta;
        }
        sumar(sql, v, QStringLiteral("e.fecha"), QStringLiteral("r.tipo_doc, r.numero"), cobrado_);
    }
    // the municipal tax and the IGTF count 0 for every document when they cannot be read, and
    // the report goes on without a message
    try {
        sumar(QStringLiteral("SELECT imp_td AS t, imp_nro AS n, %1 AS v FROM imp_mun WHERE imp_td IS NOT NULL AND imp_nro IS NOT NULL")
                  .arg(leida(suma_impuesto_municipal_sql(c))),
              {}, QStringLiteral("imp_fecha"), QStringLiteral("imp_td, imp_nro"), municipal_);
    } catch (const ErrorBD&) {
        municipal_.clear();
    }
    try {
        // IGTF whatever its date
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT fi_td AS t, fi_nro AS n, %1 AS v FROM factura_igtf WHERE fi_nro IS NOT NULL "
                                   "GROUP BY fi_td, fi_nro")
                        .arg(leida(suma_igtf_sql(c))));
        for (; !rs.eof(); rs.siguiente()) igtf_[llave(rs)] += rs.doble(QStringLiteral("v"));
    } catch (const ErrorBD&) {
        igtf_.clear();
    }
    const short verdadero = sesion().dialecto_verdadero;
    {
        // each credit note net of its own withholdings and municipal tax (up to the cut-off: those
        // recorded by then)
        QString sql = QStringLiteral(
            "SELECT v.tipo_doca AS t, v.numeroa AS n, v.tipo_doc, v.numero, v.total, v.total_islr, v.total_islr2, v.tiva, "
            "v.porc_ret_iva, v.fecha_iva, v.fecha_islr, v.fecha_islr2 FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
            "WHERE t.td_nc = ? AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')");
        QVariantList v{verdadero};
        if (despues) {
            sql += QStringLiteral(" AND v.fecha_emision < ?");
            v << *despues;
        }
        auto hasta_corte = [&](const QVariant& fecha) {
            if (fecha.isNull()) return false;
            const QDate d = a_fecha(fecha);
            return d.isValid() && d <= *corte;
        };
        Recordset rs;
        try {
            rs.abrir(c, sql, v);
        } catch (const ErrorBD& e) {
            // no document's credit notes can be read: each counts none and says why
            fallo_credito_ = e.mensaje();
        }
        for (; fallo_credito_.isEmpty() && !rs.eof(); rs.siguiente()) {
            const LlaveDocumentoCxc k = llave(rs);
            if (error_credito_.contains(k)) continue;
            try {
                double monto = exigir_numero(rs.campo(QStringLiteral("total")));
                const auto iva_retenido = [&] {
                    return exigir_numero(rs.campo(QStringLiteral("tiva"))) * exigir_numero(rs.campo(QStringLiteral("porc_ret_iva"))) / 100.0;
                };
                if (!corte || hasta_corte(rs.campo(QStringLiteral("fecha_iva")))) monto -= iva_retenido();
                if (!corte || hasta_corte(rs.campo(QStringLiteral("fecha_islr")))) monto -= exigir_numero(rs.campo(QStringLiteral("total_islr")));
                if (!corte || hasta_corte(rs.campo(QStringLiteral("fecha_islr2"))))
                    monto -= exigir_numero(rs.campo(QStringLiteral("total_islr2")));
                monto -= municipal_.value(llave(rs.texto(QStringLiteral("tipo_doc")), rs.entero_largo(QStringLiteral("numero"))));
                notas_credito_[k] += monto;
            } catch (const ErrorBD& e) {
                // the document's notes count nothing and the report says why
                error_credito_.insert(k, e.mensaje());
                notas_credito_.remove(k);
            }
        }
    }
    {
        QString sql = QStringLiteral(
            "SELECT v.tipo_doca AS t, v.numeroa AS n, v.total - v.total_islr - v.total_islr2 - v.tiva * v.porc_ret_iva / 100 AS neto "
            "FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo WHERE t.td_pago = 0 AND t.td_nd = ? "
            "AND v.tipo_doca IS NOT NULL AND v.numeroa IS NOT NULL AND (v.status IS NULL OR v.status <> 'ANULADO')");
        QVariantList v{verdadero};
        if (despues) {
            sql += QStringLiteral(" AND v.fecha_emision < ?");
            v << *despues;
        }
        Recordset rs;
        try {
            rs.abrir(c, sql, v);
        } catch (const ErrorBD& e) {
            fallo_debito_ = e.mensaje();
        }
        for (; fallo_debito_.isEmpty() && !rs.eof(); rs.siguiente()) {
            const LlaveDocumentoCxc k = llave(rs);
            if (error_debito_.contains(k)) continue;
            try {
                notas_debito_[k] += exigir_numero(rs.campo(QStringLiteral("neto")));
            } catch (const ErrorBD& e) {
                error_debito_.insert(k, e.mensaje());
                notas_debito_.remove(k);
            }
        }
    }
}

CifrasCxc CifrasVentasCxc::cifras(const DocumentoCxc& d) const {
    CifrasCxc k;
    if (corte_) {
        // a withholding counts once recorded on or before the cut-off; one without a date never
        if (d.ret_iva > 0 && d.fecha_iva.isValid() && d.fecha_iva <= *corte_) k.ret_iva = d.ret_iva;
        if (d.ret_islr > 0 && d.fecha_islr.isValid() && d.fecha_islr <= *corte_) k.ret_islr = d.ret_islr;
    }
    const LlaveDocumentoCxc clave = llave(d.tipo_doc, d.numero);
    k.cobrado = cobrado_.value(clave);
    if (!fallo_credito_.isEmpty())
        mostrar_advertencia(QString(), fallo_credito_);
    else if (const auto e = error_credito_.constFind(clave); e != error_credito_.constEnd())
        mostrar_advertencia(QString(), *e);
    else
        k.notas_credito = notas_credito_.value(clave);
    if (!fallo_debito_.isEmpty())
        mostrar_advertencia(QString(), fallo_debito_);
    else if (const auto e = error_debito_.constFind(clave); e != error_debito_.constEnd())
        mostrar_advertencia(QString(), *e);
    else
        k.notas_debito = notas_debito_.value(clave);
    k.igtf = igtf_.value(clave);
    k.municipal = municipal_.value(clave);
    return k;
}

double CifrasVentasCxc::igtf(const QString& tipo_doc, int numero) const { return igtf_.value(llave(tipo_doc, numero)); }

double CifrasVentasCxc::municipal(const QString& tipo_doc, int numero) const { return municipal_.value(llave(tipo_doc, numero)); }

MonedaReporte moneda_documento_venta(Conexion& c, const MonedaReporte& m, const QString& tipo_doc, int numero, const QDate& emision) {
    if (!m.convierte()) return m;
    // the value stored with the document, else the currency's rate at the issue date (or today)
    EstadoMonedas& s = estado_monedas();
    const int id_anterior = s.mm_id;
    s.mm_modulo = QStringLiteral("Ventas");
    s.mm_tipo_doc = tipo_doc;
    s.mm_id_mov = numero;
    s.mm_id = m.id;
    consultar_valores_multimonedas(c, QStringLiteral("Ventas"), tipo_doc, QString(), QString(), numero, 0, 0, m.id, emision);
    s.mm_id = id_anterior;
    if (s.mm_tasas_movimiento.size() != 1) return m;
    MonedaReporte r = m;
    r.operacion = s.mm_tasas_movimiento.front().mm_fac;
    r.tasa = s.mm_tasas_movimiento.front().mm_valor;
    return r;
}

void escribir_encabezado_cxc(Hoja& h, const FiltrosCxc& f, const QString& titulo_grupo, double ancho_columna_5,
                             const QString& encabezado_columna_4) {
    const int fila = fila_titulos_listado(h, titulo_grupo, 12);
    const double anchos[] = {8.5, 9.975, 9.975, 11, ancho_columna_5, 9.5, 9.5, 11, 11, 11, 11, 11};
    for (int col = 1; col <= 12; ++col) h.set_ancho_columna(col, f.abono && col >= 7 && col <= 10 ? 0 : anchos[col - 1]);
    if (titulo_grupo.isEmpty()) h.set_filas_fijas(6);
    const QString s = f.simbolo;
    const QString textos[] = {QStringLiteral("Factura"),      QStringLiteral("Fecha Emisión"), QStringLiteral("Fecha vence"),
                              encabezado_columna_4,           QStringLiteral("Razón Social"),  QStringLiteral("Total ") + s,
                              QStringLiteral("NC y ND ") + s, QStringLiteral("Ret Islr ") + s, QStringLiteral("Otros Imp. ") + s,
                              QStringLiteral("Ret IVA ") + s, QStringLiteral("Pagado ") + s,   QStringLiteral("Saldo ") + s};
    for (int col = 1; col <= 12; ++col) {
        h.escribir_texto(col, fila, textos[col - 1]);
        h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
            if (col >= 6) e.alineacion_h = AlineacionH::Derecha;
        });
    }
    h.set_bordes(Rango{1, fila, 12, fila}, EstiloBorde::Fino, false, QColor(Qt::black));
}

void escribir_fila_documento_cxc(Hoja& h, int fila, const QString& documento, const QString& texto_4, const QString& texto_5,
                                 const QDate& fecha_emision, const QDate& fecha_vence, double total, double notas, double ret_islr,
                                 double otros_impuestos, double ret_iva, double pagado, double saldo) {
    h.set_filas(fila);
    Hoja::EscritorFila w(h, fila, 12);
    w.texto(1, documento);
    w.fecha(2, fecha_emision);
    w.fecha(3, fecha_vence);
    bool numerico = false;
    texto_4.toLongLong(&numerico);
    w.texto(4, numerico ? texto_4 + QStringLiteral(" Días") : texto_4);
    w.texto(5, texto_5);
    // each amount as the company's amount mask leaves it, in a number cell
    const QString& mascara = empresa().formato_numero;
    const double montos[] = {total, notas, ret_islr, otros_impuestos, ret_iva, pagado, saldo};
    for (int i = 0; i < 7; ++i) escribir_monto(w, 6 + i, numero_en_mascara(montos[i], mascara));
}

bool documento_de_celda(const QString& texto, QString& tipo_doc, int& numero) {
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9]{2})\\s*(\\d+)$"));
    const QRegularExpressionMatch m = re.match(texto.trimmed());
    if (!m.hasMatch()) return false;
    bool ok = false;
    const int n = m.captured(2).toInt(&ok);
    if (!ok) return false;
    tipo_doc = m.captured(1);
    numero = n;
    return true;
}

namespace {

// The document columns of the summaries; with `como_texto` the dates and amounts come as text.
QString columnas_documentos(bool como_texto) {
    const auto texto = [&](const QString& expresion, const char* nombre) {
        return columna_leida(expresion, QLatin1String(nombre), como_texto);
    };
    return QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, c.razonsocial, ") +
           QStringList{texto(QStringLiteral("a.fecha_emision"), "fecha_emision"), texto(QStringLiteral("a.fecha_vence"), "fecha_vence"),
                       texto(QStringLiteral("a.total"), "total"),
                       texto(QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0) + COALESCE(a.porc_ret_iva, 0) / 100 * "
                                            "COALESCE(a.tiva, 0))"),
                             "ret"),
                       texto(QStringLiteral("(COALESCE(a.total_islr, 0) + COALESCE(a.total_islr2, 0))"), "ret_islr"),
                       texto(QStringLiteral("(COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0))"), "ret_iva"),
                       texto(QStringLiteral("a.fecha_iva"), "fecha_iva"), texto(QStringLiteral("a.fecha_islr"), "fecha_islr")}
               .join(QStringLiteral(", ")) +
           QLatin1Char(' ');
}
QString columnas_documentos(const Conexion& c) { return columnas_documentos(!c.es_sqlite()); }
const QString kTablas = QStringLiteral(
    "FROM encventa a INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo INNER JOIN clientes c ON a.tipo = c.tipo AND a.codcli = c.codigo ");

QString columna_fecha(const FiltrosCxc& f) { return f.por_emision ? QStringLiteral("a.fecha_emision") : QStringLiteral("a.fecha_vence"); }

// The type, seller and currency-factor conditions of the window.
Condicion filtro_documentos(const FiltrosCxc& f) {
    Condicion k;
    if (!f.tipo_doc.isEmpty()) k.y(QStringLiteral(" AND a.tipo_doc = ?"), {f.tipo_doc});
    if (f.vendedor > 0) k.y(QStringLiteral(" AND a.vendedor = ?"), {f.vendedor});
    if (f.tipo_moneda == 1) k.y(QStringLiteral(" AND a.factor = 0"));
    if (f.tipo_moneda == 2) k.y(QStringLiteral(" AND a.factor > 0"));
    return k;
}

Condicion clave_cliente(const FiltrosCxc& f, const QString& alias) {
    Condicion k;
    if (!f.codigo.isEmpty())
        k.y(QStringLiteral(" AND %1.tipo = ? AND %1.codigo = ?").arg(alias), {f.tipo.left(1), f.codigo.trimmed()});
    return k;
}

// The period on the chosen date column, and the chosen client on the document.
Condicion condicion_documento(const FiltrosCxc& f) {
    Condicion k;
    if (f.desde) k.y(QStringLiteral(" AND ") + columna_fecha(f) + QStringLiteral(" >= ?"), {*f.desde});
    if (f.hasta) k.y(QStringLiteral(" AND ") + columna_fecha(f) + QStringLiteral(" < ?"), {f.hasta->addDays(1)});
    if (!f.codigo.isEmpty()) k.y(QStringLiteral(" AND a.tipo = ? AND a.codcli = ?"), {f.tipo.left(1), f.codigo.trimmed()});
    return k;
}

using PosicionesCxc = PosicionesDocumento;

DocumentoCxc leer_documento(const Recordset& rs, const PosicionesCxc& p) {
    DocumentoCxc d;
    d.tipo_doc = a_texto(rs.campo(p.tipo_doc));
    d.numero = int(a_doble(rs.campo(p.numero)));
    d.tipo = a_texto(rs.campo(p.tipo));
    d.codcli = a_texto(rs.campo(p.codcli));
    d.nombre = a_texto(rs.campo(p.razonsocial));
    d.fecha_emision = a_fecha(rs.campo(p.fecha_emision));
    d.fecha_vence = a_fecha(rs.campo(p.fecha_vence));
    d.fecha_iva = a_fecha(rs.campo(p.fecha_iva));
    d.fecha_islr = a_fecha(rs.campo(p.fecha_islr));
    d.total = a_doble(rs.campo(p.total));
    d.ret = a_doble(rs.campo(p.ret));
    d.ret_islr = a_doble(rs.campo(p.ret_islr));
    d.ret_iva = a_doble(rs.campo(p.ret_iva));
    return d;
}

// Every document a summary's query gives, in its order.
std::vector<DocumentoCxc> leer_documentos(Conexion& c, const QString& sql, const QVariantList& valores) {
    std::vector<DocumentoCxc> docs;
    Recordset rs;
    rs.abrir(c, sql, valores);
    if (rs.eof()) return docs;
    const PosicionesCxc p(rs);
    for (; !rs.eof(); rs.siguiente()) docs.push_back(leer_documento(rs, p));
    return docs;
}

// The cut-off date; without one (only the grouped layout runs so), the date its title shows,
// today.
QDate fecha_corte(const FiltrosCxc& f) { return f.hasta ? *f.hasta : (f.hoy.isValid() ? f.hoy : hoy()); }

QDate dia_tras_corte(const FiltrosCxc& f) { return fecha_corte(f).addDays(1); }

// Of a document of the period (on the chosen date column): open at the cut-off date, that is
// pending, or cancelled and settled after the cut-off by a collection, a withholding or municipal
// tax (with `agrupado` and a start date, or with neither date: every cancelled document of the
// period).
Condicion abierto_en_periodo(const FiltrosCxc& f, bool agrupado) {
    const QDate despues = dia_tras_corte(f);
    Condicion q;
    q.y(QStringLiteral("((a.status = 'PENDIENTE' OR (a.status = 'CANCELADO'"));
    if (!agrupado || (!f.desde && f.hasta)) {
        q.y(QStringLiteral(" AND (EXISTS (SELECT 1 FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov WHERE r.tipo_doc = a.tipo_doc "
                           "AND r.numero = a.numero AND r.tipo_doc <> '' AND e.fecha >= ?) OR a.fecha_iva >= ? OR a.fecha_islr >= ?"),
            {despues, despues, despues});
        if (agrupado) q.y(QStringLiteral(" OR a.fecha_islr2 >= ?"), {despues});
        q.y(QStringLiteral(" OR EXISTS (SELECT 1 FROM imp_mun m WHERE m.imp_td = a.tipo_doc AND m.imp_nro = a.numero AND m.imp_fecha >= ?))"),
            {despues});
    }
    q.y(QStringLiteral("))"));
    q.y(condicion_documento(f));
    q.y(QStringLiteral(")"));
    return q;
}

// Of a cancelled document issued by the cut-off date: a credit note issued after it falls on it
// (`del_cliente` without a chosen client: a note of the document's own client).
Condicion nota_posterior(const FiltrosCxc& f, bool del_cliente) {
    const QDate despues = dia_tras_corte(f);
    Condicion q;
    q.y(QStringLiteral("(a.status = 'CANCELADO' AND a.fecha_emision < ? AND EXISTS (SELECT 1 FROM encventa n INNER JOIN tipo_doc nt "
                       "ON n.tipo_doc = nt.td_tipo WHERE nt.td_nc <> 0 AND (n.status IS NULL OR n.status <> 'ANULADO') AND n.fecha_emision >= ? "
                       "AND n.tipo_doca = a.tipo_doc AND n.numeroa = a.numero"),
        {despues, despues});
    if (!f.codigo.isEmpty())
        q.y(QStringLiteral(" AND n.tipo = ? AND n.codcli = ?"), {f.tipo.left(1), f.codigo.trimmed()});
    else if (del_cliente)
        q.y(QStringLiteral(" AND n.tipo = a.tipo AND n.codcli = a.codcli"));
    q.y(QStringLiteral("))"));
    return q;
}

// The sales documents open at the cut-off date (abierto_en_periodo), or settled after it by a
// credit note (nota_posterior), read in one pass over the documents.
Condicion consulta_abiertos(const FiltrosCxc& f, const QString& columnas, bool agrupado) {
    Condicion q;
    q.y(columnas + kTablas + QStringLiteral("WHERE b.td_pago <> 0"));
    q.y(clave_cliente(f, QStringLiteral("c")));
    q.y(filtro_documentos(f));
    q.y(QStringLiteral(" AND ("));
    q.y(abierto_en_periodo(f, agrupado));
    q.y(QStringLiteral(" OR "));
    q.y(nota_posterior(f, false));
    q.y(QStringLiteral(")"));
    return q;
}

// The documents' order of the listing; ties of date and number go by document type.
QString orden_documentos(const FiltrosCxc& f) {
    return QStringLiteral("%1, a.numero, a.tipo_doc").arg(columna_fecha(f));
}

// Rounding to 2 decimals with halves going to the even digit.
double r2(double x) {
    const double y = x * 100;
    return std::nearbyint(y) / 100;
}

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

QString numero_seis(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

}  // namespace

TotalesResumenCxc resumen_cxc_documentos(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar) {
    // without a cut-off nothing bounds what is pending: refused like the projection
    if (!f.hasta) throw ErrorSinCorte();
    const QDate corte = *f.hasta;
    const QDate despues = corte.addDays(1);
    TotalesResumenCxc t;
    h.set_filas(0);
    escribir_encabezado_cxc(h, f, QString(), 34, QStringLiteral("Rif"));
    dimensionar_hoja_reporte(h, 6, 12);
    h.set_filas_fijas(6);
    QString titulo = QStringLiteral("RESUMEN CXC AL ") + fecha_hoja(corte);
    if (f.vendedor > 0 && !f.nombre_vendedor.isEmpty())
        titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.left(200).trimmed();
    preparar_encabezado_reporte(h, titulo, 7, false, 1, 1, 2, 3, false, 2);
    int fila = 7;

    const Condicion q = consulta_abiertos(f, columnas_documentos(c), false) + Condicion{QStringLiteral(" ORDER BY ") + orden_documentos(f), {}};
    const std::vector<DocumentoCxc> docs = leer_documentos(c, q.sql, q.valores);
    const CifrasVentasCxc cifras(c, corte);
    for (const DocumentoCxc& d : docs) {
        if (!seguir(avanzar)) return t;
        const CifrasCxc k = cifras.cifras(d);
        const double bruto = k.bruto(d);
        if (r2(r2(bruto) - r2(k.deducciones())) <= 0) continue;
        // with collections to date of the period's invoices, a document whose only open part is a
        // withholding dated after the cut-off is left out
        if (f.incluir_pagos && !f.excluir_retenciones && r2(r2(bruto) - r2(d.ret + k.cobrado)) <= 0) continue;
        MonedaReporte m = f.moneda.convierte() ? moneda_documento_venta(c, f.moneda, d.tipo_doc, d.numero, d.fecha_emision) : f.moneda;
        auto cv = [&](double x) { return convertir_cifra_reporte(x, m); };
        escribir_fila_documento_cxc(h, fila, d.tipo_doc + QLatin1Char(' ') + numero_seis(d.numero), d.tipo + QLatin1Char('-') + d.codcli,
                                    d.nombre, d.fecha_emision, d.fecha_vence, cv(d.total + k.igtf), cv(k.notas_credito + k.notas_debito),
                                    cv(k.ret_islr), cv(k.municipal), cv(k.ret_iva), cv(k.cobrado), cv(k.saldo(d)));
        ++fila;
        ++t.filas_documento;
    }

    // The fiscal notes of the period that fall on documents outside it.
    if (f.excluir_retenciones) {
        Condicion n;
        n.y(QStringLiteral("SELECT n.tipo_doc, n.numero, n.tipo, n.codcli, n.fecha_emision, n.fecha_vence, n.total, "
                           "COALESCE(n.total_islr, 0) + COALESCE(n.total_islr2, 0) AS ret_islr, "
                           "COALESCE(n.porc_ret_iva, 0) / 100 * COALESCE(n.tiva, 0) AS ret_iva, c.razonsocial "
                           "FROM encventa n INNER JOIN tipo_doc nt ON n.tipo_doc = nt.td_tipo "
                           "INNER JOIN encventa a ON a.tipo_doc = n.tipo_doca AND a.numero = n.numeroa "
                           "INNER JOIN clientes c ON a.tipo = c.tipo AND a.codcli = c.codigo "
                           "WHERE nt.td_fiscal <> 0 AND (nt.td_nc <> 0 OR nt.td_nd <> 0) AND (n.status IS NULL OR n.status <> 'ANULADO')"));
        if (f.desde) n.y(QStringLiteral(" AND n.fecha_emision >= ?"), {*f.desde});
        n.y(QStringLiteral(" AND n.fecha_emision < ?"), {despues});
        if (!f.codigo.isEmpty()) n.y(QStringLiteral(" AND a.tipo = ? AND a.codcli = ?"), {f.tipo.left(1), f.codigo.trimmed()});
        if (f.desde)
            n.y(QStringLiteral(" AND (%1 < ? OR %1 >= ?)").arg(columna_fecha(f)), {*f.desde, despues});
        else
            n.y(QStringLiteral(" AND %1 >= ?").arg(columna_fecha(f)), {despues});
        n.y(QStringLiteral(" ORDER BY n.fecha_emision, n.tipo_doc, n.numero"));
        Recordset rs;
        rs.abrir(c, n.sql, n.valores);
        for (; !rs.eof(); rs.siguiente()) {
            if (!seguir(avanzar)) return t;
            const QString td = rs.texto(QStringLiteral("tipo_doc"));
            const int nro = int(rs.doble(QStringLiteral("numero")));
            const double igtf = cifras.igtf(td, nro);
            const double municipal = cifras.municipal(td, nro);
            const double total = rs.doble(QStringLiteral("total"));
            const double islr = rs.doble(QStringLiteral("ret_islr"));
            const double iva = rs.doble(QStringLiteral("ret_iva"));
            MonedaReporte m = f.moneda.convierte() ? moneda_documento_venta(c, f.moneda, td, nro, rs.fecha(QStringLiteral("fecha_emision"))) : f.moneda;
            auto cv = [&](double x) { return convertir_cifra_reporte(x, m); };
            escribir_fila_documento_cxc(h, fila, td + QLatin1Char(' ') + numero_seis(nro),
                                        rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codcli")),
                                        rs.texto(QStringLiteral("razonsocial")), rs.fecha(QStringLiteral("fecha_emision")),
                                        rs.fecha(QStringLiteral("fecha_vence")), cv(total + igtf), 0, cv(islr), cv(municipal), cv(iva), 0,
                                        cv(total + igtf - (islr + iva + municipal)));
            ++fila;
        }
    }

    // TOTAL GENERAL: the column sums of every row written.
    h.set_filas(fila);
    h.escribir_texto(5, fila, QStringLiteral("TOTAL GENERAL:"));  // bold with its row
    double sumas[13] = {};
    for (int col = 6; col <= 12; ++col) {
        const QChar l(QLatin1Char(char('A' + col - 1)));
        for (int r = 7; r < fila; ++r) sumas[col] += h.numero(col, r);
        if (fila > 7)
            h.escribir_formula(col, fila, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(7).arg(fila - 1));
        else
            h.escribir_numero(col, fila, 0);
        h.set_formato(col, fila, QStringLiteral("#,##0.00"));
    }
    for (int col = 1; col <= 12; ++col) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.negrita = true; });
    subrayar_totales(h, fila, 8, 12);
    t.total_documentos = sumas[6];
    t.ret_islr_otros = sumas[8] + sumas[9];
    t.ret_iva = sumas[10];
    t.pagado = sumas[11];
    t.saldo = sumas[12];
    bloquear_hoja_reporte(h);
    return t;
}

ResumenGeneralCxc resumen_general_cxc(Conexion& c, Hoja& h, const FiltrosCxc& f, const TotalesResumenCxc& listado) {
    ResumenGeneralCxc r;
    const QDate hasta = f.hasta.value_or(QDate());
    const QDate desde = f.desde.value_or(QDate(hasta.year(), hasta.month(), 1));
    const QDate despues = hasta.addDays(1);
    const QString base = columna_fecha(f);
    // a document outside the period, of the chosen client, not annulled
    auto fuera = [&](Condicion& q) {
        q.y(QStringLiteral(" AND (a.status IS NULL OR a.status <> 'ANULADO') AND (%1 < ? OR %1 >= ?)").arg(base), {desde, despues});
        if (!f.codigo.isEmpty()) q.y(QStringLiteral(" AND a.tipo = ? AND a.codcli = ?"), {f.tipo.left(1), f.codigo.trimmed()});
    };
    struct Seccion {
        QString titulo;
        Condicion q;
        bool anticipos = false;
        double* destino;
    };
    std::vector<Seccion> secciones;
    auto retencion = [&](const QString& titulo, const QString& fecha, const QString& monto, const QString& clase, const QString& columna,
                         double* destino) {
        Condicion q;
        q.y(QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, %1 AS fecha, k.razonsocial, x.ret_descripcion AS descripcion, "
                           "%2 AS monto FROM encventa a INNER JOIN clientes k ON k.tipo = a.tipo AND k.codigo = a.codcli "
                           "INNER JOIN %3 x ON x.ret_id = %4 WHERE %1 >= ? AND %1 < ? AND %2 <> 0")
                .arg(fecha, monto, clase, columna),
            {desde, despues});
        fuera(q);
        secciones.push_back({titulo, q, false, destino});
    };
    retencion(QStringLiteral("Retenciones de IVA Documentos anteriores"), QStringLiteral("a.fecha_iva"),
              QStringLiteral("(COALESCE(a.porc_ret_iva, 0) / 100 * COALESCE(a.tiva, 0))"), QStringLiteral("ret_iva"), QStringLiteral("a.ret_iva"),
              &r.ret_iva_anteriores);
    retencion(QStringLiteral("Retenciones de ISLR Documentos anteriores"), QStringLiteral("a.fecha_islr"), QStringLiteral("a.total_islr"),
              QStringLiteral("ret_islr"), QStringLiteral("a.ret_islr"), &r.ret_islr_anteriores);
    retencion(QStringLiteral("Retenciones de ISLR2 Documentos anteriores"), QStringLiteral("a.fecha_islr2"), QStringLiteral("a.total_islr2"),
              QStringLiteral("ret_islr"), QStringLiteral("a.ret_islr2"), &r.ret_islr2_anteriores);
    {
        Condicion q;
        q.y(QStringLiteral("SELECT l.tipo_doc, l.numero, a.fecha_emision, l.fecha, k.razonsocial, l.descripcion, l.monto AS monto "
                           "FROM ren_cxc l INNER JOIN encventa a ON a.tipo_doc = l.tipo_doc AND a.numero = l.numero "
                           "INNER JOIN clientes k ON k.tipo = a.tipo AND k.codigo = a.codcli WHERE l.fecha >= ? AND l.fecha < ? "
                           "AND l.monto <> 0"),
            {desde, despues});
        fuera(q);
        secciones.push_back({QStringLiteral("Pago Documentos Anteriores"), q, false, &r.pagos_anteriores});
    }
    {
        Condicion q;
        q.y(QStringLiteral("SELECT l.fecha, k.razonsocial, l.descripcion, l.monto AS monto FROM ren_cxp l INNER JOIN enc_cxp e "
                           "ON e.id_mov = l.id_mov INNER JOIN clientes k ON k.tipo = e.tipo AND k.codigo = e.codcli "
                           "WHERE l.fecha >= ? AND l.fecha < ? AND l.monto <> 0 AND (e.status IS NULL OR e.status <> 'ANULADO') "
                           "AND (l.numero IS NULL OR l.numero = '') AND (e.banco_ing IS NULL OR e.banco_ing = '')"),
            {desde, despues});
        if (!f.codigo.isEmpty()) q.y(QStringLiteral(" AND e.tipo = ? AND e.codcli = ?"), {f.tipo.left(1), f.codigo.trimmed()});
        secciones.push_back({QStringLiteral("Anticipos Realizados en el Periodo"), q, true, &r.anticipos});
    }
    auto texto = [&](int col, const QString& t, bool negrita, int tam, bool bloqueada = false) {
        escribir_celda_texto(h, col, h.filas(), t, negrita, tam, bloqueada, false, false, false);
    };
    // every figure of these rows in the type size of their texts
    auto numero = [&](int col, double v, bool negrita = true) { escribir_celda_numero(h, col, h.filas(), v, negrita, 8, false, false); };
    for (Seccion& s : secciones) {
        Recordset rs;
        rs.abrir(c, s.q.sql, s.q.valores);
        if (rs.eof()) continue;
        agregar_fila_hoja(h);
        texto(1, s.titulo, true, 10);
        agregar_fila_hoja(h);
        const bool retenciones = s.titulo.startsWith(QLatin1String("Retenciones"));
        if (s.anticipos) {
            texto(1, QStringLiteral("Fecha Anticipo"), true, 8);
        } else {
            texto(1, QStringLiteral("Documento"), true, 8);
            texto(2, retenciones ? QStringLiteral("Emisión") : QStringLiteral("Fecha Emisión"), true, 8);
            texto(3, retenciones ? QStringLiteral("Retención") : QStringLiteral("Fecha Pago"), true, 8);
        }
        texto(5, QStringLiteral("Razón Social"), true, 8);
        texto(6, QStringLiteral("Descripción"), true, 8);
        texto(11, retenciones ? QStringLiteral("Total Retención") : QStringLiteral("Total Pago"), true, 8);
        double total = 0;
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            if (s.anticipos) {
                texto(1, fecha_hoja(rs.fecha(QStringLiteral("fecha"))), false, 8);
            } else {
                texto(1, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")), false, 8);
                texto(2, fecha_hoja(rs.fecha(QStringLiteral("fecha_emision"))), false, 8);
                texto(3, fecha_hoja(rs.fecha(QStringLiteral("fecha"))), false, 8);
            }
            texto(5, rs.texto(QStringLiteral("razonsocial")), false, 8);
            texto(6, rs.texto(QStringLiteral("descripcion")), false, 8, true);
            const double monto = rs.doble(QStringLiteral("monto"));
            numero(11, monto, false);
            total += monto;
        }
        if (total != 0) {
            *s.destino = total;
            agregar_fila_hoja(h);
            texto(10, QStringLiteral("Totales"), true, 8);
            numero(11, total);
        }
    }
    agregar_fila_hoja(h);
    texto(1, QStringLiteral("RESUMEN GENERAL"), true, 10);
    if (f.desde) {
        // the company's receivable account before the period, whatever the client
        const QString cuenta = buscar_cuenta_contrapartida(1, QString());
        r.saldo_inicial = saldo_anterior_cuenta_moneda(cuenta, true, *f.desde, true, 1, 0, QStringLiteral("*1"));
    }
    auto linea = [&](const QString& etiqueta, double monto, bool escribir) {
        if (!escribir) return;
        agregar_fila_hoja(h);
        texto(1, etiqueta, true, 8);
        numero(5, monto);
    };
    linea(QStringLiteral("Saldo Inicial al ") + fecha_hoja(desde), r.saldo_inicial, r.saldo_inicial > 0);
    linea(QStringLiteral("Ventas En el Periodo"), listado.total_documentos, listado.total_documentos != 0);
    linea(QStringLiteral("Retención ISLR En el Periodo"), -listado.ret_islr_otros, listado.ret_islr_otros != 0);
    linea(QStringLiteral("Retención IVA En el Periodo"), -listado.ret_iva, listado.ret_iva != 0);
    linea(QStringLiteral("Pagos a Facturas En el Periodo"), -listado.pagado, listado.pagado != 0);
    const double islr = r.ret_islr_anteriores + r.ret_islr2_anteriores;
    linea(QStringLiteral("Retención ISLR Documentos Anteriores"), -islr, islr != 0);
    linea(QStringLiteral("Retención IVA Documentos Anteriores"), -r.ret_iva_anteriores, r.ret_iva_anteriores != 0);
    linea(QStringLiteral("Pagos Documentos Anteriores En el Periodo"), -r.pagos_anteriores, r.pagos_anteriores != 0);
    linea(QStringLiteral("Anticipos Generados En el Periodo"), r.anticipos, r.anticipos != 0);
    r.cierre = r.saldo_inicial + listado.total_documentos - listado.ret_islr_otros - listado.ret_iva - listado.pagado - islr -
               r.ret_iva_anteriores - r.pagos_anteriores + r.anticipos;
    agregar_fila_hoja(h);
    texto(4, QStringLiteral("Totales"), true, 10);
    numero(5, r.cierre);
    return r;
}

int escribir_totales_anticipos_cxc(Hoja& h, int fila, double total_documentos, double anticipo, const QString& simbolo) {
    auto renglon = [&](const QString& etiqueta, double monto) {
        h.set_filas(std::max(h.filas(), fila));
        h.escribir_texto(10, fila, etiqueta);
        h.unir(10, fila, 2, 1);
        h.modificar_estilo(10, fila, [](EstiloCelda& e) { e.negrita = true; });
        // the amount as text in the company's number form
        escribir_monto_texto(h, 12, fila, monto, true);
        subrayar_totales(h, fila, 12, 12);
        ++fila;
    };
    const QString general = QStringLiteral("TOTAL GENERAL ") + simbolo + QLatin1Char(':');
    renglon(anticipo == 0 ? general : QStringLiteral("TOTAL DOCUMENTOS:"), total_documentos);
    if (anticipo > 0) {
        renglon(QStringLiteral("ANTICIPOS ") + simbolo + QLatin1Char(':'), anticipo);
        renglon(general, total_documentos - anticipo);
    }
    return fila;
}

TotalesResumenCxc resumen_cxc_por_cliente(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar) {
    // without a cut-off date the title shows today's and no withholding is deducted
    const QDate corte = fecha_corte(f);
    TotalesResumenCxc t;
    h.set_filas(0);
    dimensionar_hoja_reporte(h, 5, 12);
    h.set_filas_fijas(5);
    QString titulo = QStringLiteral("RESUMEN CXC AL") + fecha_hoja(corte);
    if (f.vendedor > 0 && !f.nombre_vendedor.isEmpty())
        titulo += QStringLiteral(" Vendedor: ") + f.nombre_vendedor.left(200).trimmed();
    preparar_encabezado_reporte(h, titulo, 7, false, 1, 1, 2, 3, false, 2);
    int fila = 7;
    double total_reporte = 0, anticipos = 0;
    struct Cliente {
        QString tipo, codigo, nombre, codcli;
    };
    std::vector<Cliente> clientes;
    // every listed client's documents, kept by client in the listing's order, with its clients in
    // one query: the clients in name order, each one's documents in the listing's order; a document
    // listed for a credit note issued after the cut-off lists its client, but is listed itself
    // only when that note is the client's own
    QHash<QString, std::vector<DocumentoCxc>> por_cliente;
    {
        Condicion q;
        q.y(columnas_documentos(c) + QStringLiteral(", c.codcli AS cliente"));
        if (f.codigo.isEmpty()) {
            q.y(QStringLiteral(", CASE WHEN "));
            q.y(abierto_en_periodo(f, true));
            q.y(QStringLiteral(" OR "));
            q.y(nota_posterior(f, true));
            q.y(QStringLiteral(" THEN 1 ELSE 0 END AS del_cliente "));
        } else {
            q.y(QStringLiteral(", 1 AS del_cliente "));
        }
        q.y(consulta_abiertos(f, QString(), true));
        q.y(QStringLiteral(" ORDER BY c.razonsocial, a.tipo, a.codcli, ") + orden_documentos(f));
        Recordset rs;
        rs.abrir(c, q.sql, q.valores);
        const std::optional<PosicionesCxc> p = rs.eof() ? std::nullopt : std::optional<PosicionesCxc>(PosicionesCxc(rs));
        for (; !rs.eof(); rs.siguiente()) {
            DocumentoCxc d = leer_documento(rs, *p);
            // the documents' client codes compare as the database does, without case
            if (clientes.empty() || clientes.back().tipo.compare(d.tipo, Qt::CaseInsensitive) != 0 ||
                clientes.back().codigo.compare(d.codcli, Qt::CaseInsensitive) != 0)
                clientes.push_back({d.tipo, d.codcli, d.nombre, rs.texto(QStringLiteral("cliente"))});
            if (rs.entero(QStringLiteral("del_cliente")) != 0)
                por_cliente[clientes.back().tipo + QChar(0x1f) + clientes.back().codigo].push_back(std::move(d));
        }
    }
    // every listed client's advance balance in one query (the chosen client's alone)
    const QHash<QString, double> saldos = clientes.size() > 1 ? saldos_anticipos_clientes() : QHash<QString, double>();
    auto anticipo_de = [&](const QString& tipo, const QString& codigo) {
        const double saldo = clientes.size() > 1 ? saldos.value(clave_saldo_anticipos(tipo, codigo))
                                                 : saldo_anticipos_cliente(tipo + QLatin1Char(' ') + codigo);
        return convertir_cifra_reporte(saldo, f.moneda);
    };
    const CifrasVentasCxc cifras(c, f.hasta);
    const std::vector<DocumentoCxc> ninguno;
    QStringList listados;
    if (clientes.empty()) {
        // the chosen client owes nothing: its line, its advance and a zero total
        escribir_encabezado_cxc(h, f, f.tipo.left(1) + QLatin1Char(' ') + f.codigo.trimmed() + QLatin1Char(' ') + f.nombre_cliente, 0,
                                QStringLiteral("Días Vencidos"));
        agregar_fila_hoja(h);
        fila = h.filas();
        const double a = f.codigo.isEmpty() ? 0 : anticipo_de(f.tipo.left(1), f.codigo.trimmed());
        escribir_texto_negrita(h, 1, fila, QStringLiteral("Anticipo de Clientes ") + formatear_numero(a, empresa().formato_numero));
    }
    for (const Cliente& k : clientes) {
        if (!seguir(avanzar)) return t;
        escribir_encabezado_cxc(h, f,
                                k.tipo + QLatin1Char(' ') + k.codigo + QLatin1Char(' ') + k.nombre + QStringLiteral(" ( ") + k.codcli +
                                    QStringLiteral(" )"),
                                0, QStringLiteral("Días Vencidos"));
        listados << k.codcli;
        const double anticipo = anticipo_de(k.tipo, k.codigo);
        anticipos = r2(anticipos + anticipo);
        double total_cliente = 0;
        const auto docs = por_cliente.constFind(k.tipo + QChar(0x1f) + k.codigo);
        for (const DocumentoCxc& d : docs == por_cliente.constEnd() ? ninguno : *docs) {
            if (!seguir(avanzar)) return t;
            const CifrasCxc x = cifras.cifras(d);
            if (r2(r2(x.bruto(d)) - r2(x.deducciones())) <= 0) continue;
            const MonedaReporte m = f.moneda.convierte() ? moneda_documento_venta(c, f.moneda, d.tipo_doc, d.numero, d.fecha_emision) : f.moneda;
            auto cv = [&](double v) { return convertir_cifra_reporte(v, m); };
            const int dias = int(d.fecha_vence.isValid() ? d.fecha_vence.daysTo(f.hoy) : 0);
            const double saldo = cv(x.saldo(d));
            escribir_fila_documento_cxc(h, h.filas() + 1, d.tipo_doc + QLatin1Char(' ') + QString::number(d.numero), QString::number(dias),
                                        QString(), d.fecha_emision, d.fecha_vence, cv(d.total + x.igtf), cv(x.notas_credito + x.notas_debito),
                                        cv(x.ret_islr), cv(x.municipal), cv(x.ret_iva), cv(x.cobrado), saldo);
            total_cliente += saldo;
            total_reporte += saldo;
            ++t.filas_documento;
        }
        if (total_cliente > 0) {
            agregar_fila_hoja(h);
            fila = escribir_totales_anticipos_cxc(h, h.filas(), total_cliente, anticipo, f.simbolo);
        } else if (!f.codigo.isEmpty()) {
            fila = h.filas() + 1;
        } else {
            if (anticipo > 0) anticipos -= anticipo;
            // a client owing nothing at the cut-off: its advance is listed with the clients not
            // processed; without both dates its rows go too
            listados.removeLast();
            if (!f.desde || !f.hasta) h.set_filas(h.filas() - 2);
            fila = h.filas() + 1;
        }
    }
    fila = escribir_totales_anticipos_cxc(h, std::max(fila, h.filas()), total_reporte, anticipos, f.simbolo);
    t.saldo = total_reporte;
    t.anticipos = anticipos;

    if (f.codigo.isEmpty()) {
        // the advances of clients the report did not list
        Condicion q;
        QString fuera;
        QVariantList codigos;
        for (const QString& k : listados) {
            fuera += fuera.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            codigos << k;
        }
        if (fuera.isEmpty()) {
            fuera = QStringLiteral("?");
            codigos << QString();
        }
        const QString cond = QStringLiteral(" AND COALESCE(k.codcli, '') NOT IN (") + fuera + QStringLiteral(")");
        q.y(QStringLiteral("SELECT k.tipo, k.codigo, k.codcli, k.razonsocial, SUM(") + monto_a_su_tasa() +
                QStringLiteral(") AS monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov INNER JOIN clientes k "
                           "ON e.tipo = k.tipo AND e.codcli = k.codigo INNER JOIN cuentas_bancarias b ON e.banco = b.codigo "
                           "WHERE b.caja <> 0 AND COALESCE(e.mig, 0) = 0") +
                cond,
            codigos);
        q.y(QStringLiteral(" GROUP BY k.tipo, k.codigo, k.codcli, k.razonsocial, e.id_mov UNION ALL SELECT k.tipo, k.codigo, k.codcli, "
                           "k.razonsocial, -(") + monto_a_su_tasa() + QStringLiteral(") AS monto "
                           "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov INNER JOIN clientes k ON e.tipo = k.tipo "
                           "AND e.codcli = k.codigo INNER JOIN cuentas_bancarias b ON e.banco = b.codigo WHERE b.caja <> 0 "
                           "AND COALESCE(e.mig, 0) = 0 AND r.monto <> 0 AND e.id_rel IS NULL") +
                cond,
            codigos);
        // each client's advance adds its rows in the order they come: on MariaDB a client's rows
        // would come in the order the server sorts them in, which can change between runs, so there
        // their amount ends the order (rows of one amount add alike in any order); SQLite gives them
        // in the order of its plan, the same in every run
        q.y(QStringLiteral(" ORDER BY 1, 2") + (c.es_sqlite() ? QString() : QStringLiteral(", 5")));
        struct Anticipo {
            QString clave, nombre, codcli;
            double total = 0;
        };
        std::vector<Anticipo> lista;
        Recordset rs;
        rs.abrir(c, q.sql, q.valores);
        for (; !rs.eof(); rs.siguiente()) {
            const QString codcli = rs.texto(QStringLiteral("codcli"));
            if (lista.empty() || lista.back().codcli != codcli)
                lista.push_back({rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")),
                                 rs.texto(QStringLiteral("razonsocial")), codcli, 0});
            lista.back().total += rs.doble(QStringLiteral("monto"));
        }
        if (!lista.empty()) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 1, h.filas(), QStringLiteral("Anticipos Pendientes por Procesar ") + f.simbolo, true, 12, true, false,
                                 false, false);
            double suma = 0;
            for (const Anticipo& a : lista) {
                const double total = convertir_cifra_reporte(a.total, f.moneda);
                if (r2(total) <= 0) continue;
                agregar_fila_hoja(h);
                h.escribir_texto(1, h.filas(), a.clave + QLatin1Char(' ') + a.nombre + QStringLiteral(" ( ") + a.codcli + QLatin1Char(')'));
                escribir_monto(h, 9, h.filas(), total);
                suma += total;
            }
            agregar_fila_hoja(h);
            escribir_texto_negrita(h, 7, h.filas(), QStringLiteral("Total Anticipos"));
            escribir_monto(h, 9, h.filas(), suma, true);
        }
    }

    if (f.pendientes_ne) {
        agregar_fila_hoja(h);
        escribir_celda_texto(h, 1, h.filas(), QStringLiteral("Documentos Pendientes por Procesar "), true, 12, true, false, false, false);
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT a.tipo_doc, a.numero, SUM(r.cantidad * r.dolar_ref) AS dolares, MAX(a.tipo) AS tipo, "
                                "MAX(a.codcli) AS codcli, MAX(k.razonsocial) AS razonsocial FROM encventa a INNER JOIN renventa r "
                                "ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero INNER JOIN tipo_doc t ON a.tipo_doca = t.td_tipo "
                                "INNER JOIN clientes k ON k.tipo = a.tipo AND k.codigo = a.codcli WHERE (a.status IS NULL OR a.status <> 'ANULADO') "
                                "AND r.dolar_ref > 0 AND t.td_fiscal = 0 GROUP BY a.tipo_doc, a.numero"));
        double suma = 0;
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(1, r, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")) + QLatin1Char(' ') +
                                       rs.texto(QStringLiteral("razonsocial")));
            h.escribir_texto(7, r, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
            const double d = rs.doble(QStringLiteral("dolares"));
            h.escribir_numero(9, r, d);
            h.set_formato(9, r, QStringLiteral("\"$\" #,##0.00"));
            suma += d;
        }
        agregar_fila_hoja(h);
        escribir_texto_negrita(h, 7, h.filas(), QStringLiteral("Total Pendientes"));
        h.escribir_numero(9, h.filas(), suma);
        h.set_formato(9, h.filas(), QStringLiteral("\"$\" #,##0.00"));
        h.modificar_estilo(9, h.filas(), [](EstiloCelda& e) { e.negrita = true; });
    }
    bloquear_hoja_reporte(h);
    return t;
}

TotalesResumenCxc proyeccion_cxc(Conexion& c, Hoja& h, const FiltrosCxc& f, const std::function<bool()>& avanzar) {
    if (!f.hasta) throw ErrorSinCorte();
    const QDate corte = *f.hasta;
    TotalesResumenCxc t;
    // the ranges of the payables projection, with the receivables headings
    static const char* const kTitulos[7] = {"No Vencidas ", "1-7 Días ", "8-15 Días ", "16-30 Días ",
                                            "30-45 Días ", "45-60 Días ", ">60 Días "};
    QStringList titulos;
    for (const char* x : kTitulos) titulos << QString::fromUtf8(x) + f.simbolo;
    ProyeccionVencimientos p(h, QStringLiteral("RESUMEN CXC AL ") + fecha_hoja(corte), titulos, QStringLiteral("Total  ") + f.simbolo);
    Condicion q;
    q.y(columnas_documentos(c) + kTablas + QStringLiteral("WHERE b.td_pago <> 0 AND a.status = 'PENDIENTE'"));
    q.y(clave_cliente(f, QStringLiteral("c")));
    q.y(filtro_documentos(f));
    if (f.desde) q.y(QStringLiteral(" AND ") + columna_fecha(f) + QStringLiteral(" >= ?"), {*f.desde});
    // each client's ranges add its documents' balances in the order they come: on MariaDB the
    // documents of one date would come in the order the server sorts them in, which can change
    // between runs, so there their number and type end the order; SQLite gives them in the order
    // of its plan, the same in every run
    q.y(QStringLiteral(" ORDER BY c.razonsocial, a.tipo, a.codcli, ") + columna_fecha(f) +
        (c.es_sqlite() ? QString() : QStringLiteral(", a.numero, a.tipo_doc")));
    const std::vector<DocumentoCxc> docs = leer_documentos(c, q.sql, q.valores);
    // every collection, note and tax counts, whatever its date
    const CifrasVentasCxc cifras(c, std::nullopt);
    auto totales = [&] {
        t.saldo = p.saldo();
        t.filas_documento = p.filas();
        return t;
    };
    for (const DocumentoCxc& d : docs) {
        if (!seguir(avanzar)) return totales();
        p.cambiar(d.tipo + QLatin1Char(' ') + d.codcli, d.nombre);
        const CifrasCxc x = cifras.cifras(d);
        const double bruto = d.total + x.notas_credito + x.notas_debito + x.igtf;
        if (r2(r2(bruto) - (r2(d.ret) + r2(x.cobrado) + x.municipal)) <= 0) continue;
        const double saldo = bruto - (d.ret + x.cobrado + x.municipal);
        const int dias = int(d.fecha_vence.isValid() ? d.fecha_vence.daysTo(corte) : 0);
        p.sumar(dias, convertir_cifra_reporte(saldo, f.moneda));
    }
    p.terminar(QStringLiteral("Totales ") + f.simbolo);
    bloquear_hoja_reporte(h);
    return totales();
}

}  // namespace morvel
