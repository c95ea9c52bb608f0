#include "reports/cxc_cxp/resumen_cxp.h"

#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "reports/condicion_sql.h"
#include "reports/cxc_cxp/posiciones_documento.h"
#include "reports/hoja_tabla.h"

#include <QColor>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace morvel {

ModoResumenCxp modo_resumen_cxp(const FiltrosCxp& f) {
    if (f.agrupado) return ModoResumenCxp::Agrupado;
    if (f.proyeccion) return ModoResumenCxp::Proyeccion;
    if (!f.solo_pendientes && !f.desde) return ModoResumenCxp::Documentos;
    return ModoResumenCxp::Periodo;
}

const FilaDocumentoCxp* TotalesResumenCxp::documento_en(int fila) const {
    for (const FilaDocumentoCxp& d : filas)
        if (d.fila == fila) return &d;
    return nullptr;
}

namespace {

// A withholding made after the cut-off was still owed to the supplier at that date.
double pendientes_al_corte(const DocumentoResumenCxp& d, const std::optional<QDate>& corte) {
    double p = 0;
    if (!corte) return p;
    if (d.ret_iva > 0 && d.fecha_iva.isValid() && d.fecha_iva > *corte) p += d.ret_iva;
    if (d.ret_islr > 0 && d.fecha_islr.isValid() && d.fecha_islr > *corte) p += d.ret_islr + d.ret_islr2;
    return p;
}

CifrasCxp cifras_documento(const DocumentoResumenCxp& d, const std::optional<QDate>& corte, const std::optional<QDate>& limite_pagos,
                           bool con_pendientes, const BusquedasCxp& b) {
    CifrasCxp c;
    if (con_pendientes) c.pendientes = pendientes_al_corte(d, corte);
    c.igtf = b.igtf_leido ? *b.igtf_leido : consultar_igtf_documento(d.tipo_doc, 0, d.numero, d.codprov);
    c.pagado = b.pagado ? *b.pagado : total_pagado_proveedor(d.tipo_doc, d.numero, d.codprov, limite_pagos.value_or(QDate()));
    if (b.notas_nulas)
        mostrar_advertencia(QString(), ErrorBD(texto_uso_no_valido_null()).mensaje());  // as its look-up, which then gives 0
    else
        c.notas = b.notas_leidas ? *b.notas_leidas : sumar_notas_credito_compra(d.tipo_doc, d.numero, d.codprov, corte.value_or(QDate()));
    c.municipal = b.municipal_leido ? *b.municipal_leido
                                    : total_impuesto_municipal_documento(d.tipo_doc, d.numero, corte.value_or(QDate()), d.codprov);
    c.ultimo_pago = b.pagado ? b.ultimo_pago : fecha_ultimo_pago_documento_proveedor(d.codprov, d.tipo_doc, d.numero);
    return c;
}

}  // namespace

CifrasCxp cifras_documento_cxp(const DocumentoResumenCxp& d, const std::optional<QDate>& corte, const std::optional<QDate>& limite_pagos,
                               bool con_pendientes) {
    return cifras_documento(d, corte, limite_pagos, con_pendientes, {});
}

namespace {

QString llave(const QString& tipo, const QString& numero, const QString& codprov) {
    return tipo + QChar(0x1f) + numero + QChar(0x1f) + codprov;
}

}  // namespace

CifrasComprasCxp::CifrasComprasCxp(Conexion& c, const QString& codprov, const std::optional<QDate>& corte,
                                   const std::optional<QDate>& limite_pagos, bool con_ultimo_pago, bool notas_al_limite,
                                   bool solo_pagado)
    : corte_(corte), con_ultimo_pago_(con_ultimo_pago) {
    // on MariaDB the amounts come as the server's text of them, read without the driver's
    // conversion (as the documents' columns)
    const bool texto = !c.es_sqlite();
    const auto suma = [&](const QString& expresion) { return columna_leida(QStringLiteral("SUM(%1)").arg(expresion), QStringLiteral("v"), texto); };
    // Each document's figures are kept by its key, in any order: MariaDB, which sorts a grouped
    // result by its groups unless told otherwise, is told not to (one sort of every document
    // paid saved).
    const QString sin_orden = texto ? QStringLiteral(" ORDER BY NULL") : QString();
    auto leer = [&](const QString& sql, QVariantList v, const QString& prov_col, const std::optional<QDate>& limite,
                    const QString& fecha_col, const QString& grupo, double Figuras::*destino) {
        QString q = sql;
        if (!codprov.isEmpty()) {
            q += QStringLiteral(" AND %1 = ?").arg(prov_col);
            v << codprov;
        }
        if (limite) {
            q += QStringLiteral(" AND %1 < ?").arg(fecha_col);
            v << limite->addDays(1);
        }
        q += QStringLiteral(" GROUP BY ") + grupo + sin_orden;
        Recordset rs;
        rs.abrir(c, q, v);
        // the columns by position: the key's three, then the sum
        for (; !rs.eof(); rs.siguiente())
            figuras_[llave(a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2)))].*destino = a_doble(rs.campo(3));
    };
    if (!con_ultimo_pago) {
        leer(QStringLiteral("SELECT r.tipo_doc AS t, r.numero AS n, r.codprov AS p, ") + suma(QStringLiteral("r.monto")) +
                 QStringLiteral(" FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE 1 = 1"),
             {}, QStringLiteral("r.codprov"), limite_pagos, QStringLiteral("e.fecha"), QStringLiteral("r.tipo_doc, r.numero, r.codprov"),
             &Figuras::pagado);
    } else {
        // what was paid up to the limit and the newest payment, whatever its date, in one pass
        QString q = QStringLiteral("SELECT r.tipo_doc AS t, r.numero AS n, r.codprov AS p, ") +
                    suma(limite_pagos ? QStringLiteral("CASE WHEN e.fecha < ? THEN r.monto END") : QStringLiteral("r.monto")) +
                    QStringLiteral(", ") + columna_leida(QStringLiteral("MAX(e.fecha)"), QStringLiteral("u"), texto) +
                    QStringLiteral(" FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE 1 = 1");
        QVariantList v;
        if (limite_pagos) v << limite_pagos->addDays(1);
        if (!codprov.isEmpty()) {
            q += QStringLiteral(" AND r.codprov = ?");
            v << codprov;
        }
        q += QStringLiteral(" GROUP BY r.tipo_doc, r.numero, r.codprov") + sin_orden;
        Recordset rs;
        rs.abrir(c, q, v);
        for (; !rs.eof(); rs.siguiente()) {
            Figuras& x = figuras_[llave(a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_texto(rs.campo(2)))];
            const QVariant v = rs.campo(3);
            if (!v.isNull()) x.pagado = a_doble(v);
            x.ultimo_pago = a_fecha(rs.campo(4));
            x.con_pago = true;
        }
    }
    if (solo_pagado) return;
    leer(QStringLiteral("SELECT imp_td AS t, imp_nro_fc AS n, imp_codprov AS p, ") + columna_leida(suma_impuesto_municipal_sql(c), QStringLiteral("v"), texto) +
             QStringLiteral(" FROM imp_mun WHERE imp_codprov IS NOT NULL AND imp_codprov <> ''"),
         {}, QStringLiteral("imp_codprov"), corte, QStringLiteral("imp_fecha"), QStringLiteral("imp_td, imp_nro_fc, imp_codprov"),
         &Figuras::municipal);
    leer(QStringLiteral("SELECT fi_td AS t, fi_doc AS n, fi_cpr AS p, ") + columna_leida(suma_igtf_sql(c), QStringLiteral("v"), texto) +
             QStringLiteral(" FROM factura_igtf WHERE fi_cpr IS NOT NULL AND fi_cpr <> ''"),
         {},
         QStringLiteral("fi_cpr"), std::nullopt, QString(), QStringLiteral("fi_td, fi_doc, fi_cpr"), &Figuras::igtf);
    {
        // each credit note with its withholdings and the money the supplier returned for it
        QString q = QStringLiteral("SELECT a.tipo_doca AS t, a.numeroa AS n, a.codprov AS p, ") +
                    QStringList{columna_leida(QStringLiteral("a.total"), QStringLiteral("total"), texto),
                                columna_leida(QStringLiteral("a.total_islr * a.porc_ret_islr / 100"), QStringLiteral("islr"), texto),
                                columna_leida(QStringLiteral("a.tiva * a.porc_ret_iva / 100"), QStringLiteral("iva"), texto),
                                columna_leida(QStringLiteral("(SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                                             "WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero)"),
                                              QStringLiteral("devuelto"), texto)}
                        .join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo WHERE t.td_nc <> 0 "
                                   "AND (a.status IS NULL OR a.status <> 'ANULADO')");
        QVariantList v;
        if (!codprov.isEmpty()) {
            q += QStringLiteral(" AND a.codprov = ?");
            v << codprov;
        }
        if (const std::optional<QDate>& notas_hasta = notas_al_limite ? limite_pagos : corte) {
            q += QStringLiteral(" AND a.fecha_declaracion < ?");
            v << notas_hasta->addDays(1);
        }
        Recordset rs;
        rs.abrir(c, q, v);
        for (; !rs.eof(); rs.siguiente())
            figuras_[llave(rs.texto(QStringLiteral("t")), rs.texto(QStringLiteral("n")), rs.texto(QStringLiteral("p")))].notas +=
                rs.doble(QStringLiteral("total")) + std::fabs(rs.doble(QStringLiteral("islr"))) + std::fabs(rs.doble(QStringLiteral("iva"))) +
                rs.doble(QStringLiteral("devuelto"));
    }
}

CifrasCxp CifrasComprasCxp::cifras(const DocumentoResumenCxp& d, bool con_pendientes) const {
    CifrasCxp c;
    if (con_pendientes) c.pendientes = pendientes_al_corte(d, corte_);
    const auto x = figuras_.constFind(llave(d.tipo_doc, d.numero, d.codprov));
    if (x == figuras_.constEnd()) {
        if (con_ultimo_pago_) c.ultimo_pago = QStringLiteral("-");
        return c;
    }
    c.igtf = x->igtf;
    c.pagado = x->pagado;
    c.notas = x->notas;
    c.municipal = x->municipal;
    // "-" when no payment names the document; the newest date, or an empty text when none of its
    // payments has one (as fecha_ultimo_pago_documento_proveedor gives them)
    if (con_ultimo_pago_) c.ultimo_pago = !x->con_pago ? QStringLiteral("-") : fecha_dma(x->ultimo_pago);
    return c;
}

namespace {

// The sum of `cifras` added one by one from 0, when every order of adding them gives the same
// double (always for two; checked for up to six): nothing otherwise.
std::optional<double> suma_en_cualquier_orden(std::vector<double> cifras) {
    const auto sumar = [&] {
        double s = 0;
        for (const double x : cifras) s += x;
        return s;
    };
    if (cifras.size() <= 2) return sumar();
    if (cifras.size() > 6 || std::any_of(cifras.begin(), cifras.end(), [](double x) { return std::isnan(x); })) return std::nullopt;
    std::sort(cifras.begin(), cifras.end());
    const double primera = sumar();
    while (std::next_permutation(cifras.begin(), cifras.end()))
        if (std::bit_cast<quint64>(sumar()) != std::bit_cast<quint64>(primera)) return std::nullopt;
    return primera;
}

// A document's key as any back end's comparison of texts could take it: letter case and trailing
// spaces left out; empty for a key with other than plain ASCII (it may match what it does not
// spell, by a server's accents).
QString llave_suelta(const QString& tipo, const QString& numero) {
    QString k = tipo.toUpper() + QChar(0x1f) + numero.toUpper();
    for (const QChar ch : k)
        if (ch.unicode() > 0x7e || (ch.unicode() < 0x20 && ch.unicode() != 0x1f)) return {};
    while (k.endsWith(QLatin1Char(' '))) k.chop(1);
    const qsizetype sep = k.indexOf(QChar(0x1f));
    qsizetype fin = sep;
    while (fin > 0 && k.at(fin - 1) == QLatin1Char(' ')) --fin;
    return k.left(fin) + k.mid(sep);
}

}  // namespace

CifrasDocumentosCxp::CifrasDocumentosCxp(Conexion& c, const std::vector<DocumentoResumenCxp>& docs, const std::optional<QDate>& corte,
                                         const std::optional<QDate>& limite_pagos)
    : docs_(docs), corte_(corte), limite_(limite_pagos), busquedas_(docs.size()) {
    // Each supplier's payments, credit notes, IGTF and municipal tax read in one statement each,
    // grouped by the document they name as the back end compares texts: a document no group
    // names has no rows in that look-up, whose figure is then 0 without asking. The payments are
    // summed through the payment lines' index by supplier.
    QStringList proveedores;
    for (const DocumentoResumenCxp& d : docs)
        if (!proveedores.contains(d.codprov)) proveedores << d.codprov;
    if (proveedores.size() > 10) return;  // many suppliers: each document asked in full
    const bool texto = !c.es_sqlite();
    // Grouped as the back end compares texts, so each group holds the rows a document's own
    // look-up would sum; whether all its rows spell the document alike, byte for byte, and how
    // many they are come with it (else its documents are looked up).
    const auto agrupada = [&](const char* tabla, const char* tipo, const char* numero, const QString& suma, const QString& extra,
                              const QString& condicion) {
        const auto exacta = [&](const char* col) {
            return texto ? QStringLiteral("MIN(BINARY %1) = MAX(BINARY %1)").arg(QLatin1String(col))
                         : QStringLiteral("MIN(%1 COLLATE BINARY) = MAX(%1 COLLATE BINARY)").arg(QLatin1String(col));
        };
        return QStringLiteral("SELECT MIN(%1), MIN(%2), %3, %4, CASE WHEN %5 AND %6 THEN 1 ELSE 0 END, COUNT(*) FROM %7 WHERE %8 "
                              "AND %1 IS NOT NULL AND %2 IS NOT NULL GROUP BY %1, %2")
                   .arg(QLatin1String(tipo), QLatin1String(numero), suma, extra, exacta(tipo), exacta(numero), QLatin1String(tabla),
                        condicion) +
               (texto ? QStringLiteral(" ORDER BY NULL") : QString());
    };
    // The payments up to the limit, with the newest date, through the lines' index by supplier:
    // a document's lines come in their key's order there, as its own look-up reads them.
    // a limit that is not a date limits nothing, as in total_pagado_proveedor
    const bool con_limite = limite_pagos && limite_pagos->isValid();
    const QString pagos = agrupada(
        "enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov", "r.tipo_doc", "r.numero",
        columna_leida(con_limite ? QStringLiteral("SUM(CASE WHEN e.fecha < ? THEN r.monto END)") : QStringLiteral("SUM(r.monto)"),
                      QStringLiteral("v"), texto),
        columna_leida(QStringLiteral("MAX(e.fecha)"), QStringLiteral("u"), texto), QStringLiteral("r.codprov = ?"));
    // IGTF and municipal tax as their look-ups sum them, for documents of at most two rows (whose
    // sum does not depend on the order the rows are read in)
    const QString igtf = agrupada("factura_igtf", "fi_td", "fi_doc", suma_igtf_sql(c), QStringLiteral("NULL"),
                                  QStringLiteral("fi_cpr = ?"));
    const QString municipal =
        agrupada("imp_mun", "imp_td", "imp_nro_fc", suma_impuesto_municipal_sql(c), QStringLiteral("NULL"),
                 corte && corte->isValid() ? QStringLiteral("imp_codprov = ? AND imp_fecha < ?") : QStringLiteral("imp_codprov = ?"));
    struct Grupo {
        QString tipo, numero;
        bool unica = false;
        int filas = 0;
        double suma = 0;
        QString ultimo;
    };
    // by the document's loose key; empty when a key has other than ASCII (every document looked up)
    const auto leer_grupos = [&](const QString& sql, const QVariantList& v, bool fecha) {
        QHash<QString, std::vector<Grupo>> g;
        bool sueltos = false;
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            Grupo x{a_texto(rs.campo(0)), a_texto(rs.campo(1)), a_numero(rs.campo(4)) != 0, int(a_numero(rs.campo(5))),
                    a_doble(rs.campo(2)), fecha ? fecha_dd_mm_aaaa(rs.campo(3)) : QString()};
            const QString l = llave_suelta(x.tipo, x.numero);
            if (l.isEmpty()) {
                sueltos = true;
                g.clear();
                break;
            }
            g[l].push_back(std::move(x));
        }
        return std::pair{sueltos, g};
    };
    // A group spelt one way holds every row the document's look-up matches when the back end
    // takes its spelling for the document's: MariaDB with the same loose key (letter case and
    // trailing spaces aside), SQLite letter case aside only. Both keys are plain ASCII here.
    const auto alike = [texto](const QString& guardado, const QString& documento) {
        return texto || guardado.compare(documento, Qt::CaseInsensitive) == 0;
    };
    // The supplier's credit notes with the figures sumar_notas_credito_compra adds for each, under
    // its conditions; a document's notes spelt one way give its figure here when their sum does
    // not depend on the order they are read in, and its look-up's message when one has no amount.
    QString notas = consulta_notas_credito_compra(QStringLiteral("a.tipo_doca, a.numeroa, "), QStringLiteral("a.codprov = ?")) +
                    QStringLiteral(" AND a.tipo_doca IS NOT NULL AND a.numeroa IS NOT NULL");
    if (corte && corte->isValid()) notas += QStringLiteral(" AND a.fecha_declaracion < ?");
    for (const QString& prov : proveedores) {
        if (prov.isEmpty()) continue;
        struct Nota {
            QString tipo, numero;
            double cifra = 0;
            bool nula = false;
        };
        QHash<QString, std::vector<Nota>> notas_de;
        bool notas_sueltas = false;
        {
            Recordset rs;
            QVariantList v{sesion().dialecto_verdadero, prov};
            if (corte && corte->isValid()) v << dia_siguiente(*corte);
            rs.abrir(c, notas, v);
            for (; !rs.eof(); rs.siguiente()) {
                Nota n{a_texto(rs.campo(0)), a_texto(rs.campo(1))};
                n.nula = rs.campo(2).isNull() || rs.campo(3).isNull() || rs.campo(4).isNull();
                if (!n.nula)
                    n.cifra = a_doble(rs.campo(2)) + std::fabs(a_doble(rs.campo(3))) + std::fabs(a_doble(rs.campo(4))) + a_doble(rs.campo(5));
                const QString l = llave_suelta(n.tipo, n.numero);
                if (l.isEmpty())
                    notas_sueltas = true;
                else
                    notas_de[l].push_back(std::move(n));
            }
        }
        const auto [pagos_sueltos, pagados] =
            leer_grupos(pagos, con_limite ? QVariantList{dia_siguiente(*limite_pagos), prov} : QVariantList{prov}, true);
        const auto [igtf_sueltos, igtf_de] = leer_grupos(igtf, {prov}, false);
        const auto [municipal_sueltos, municipal_de] = leer_grupos(
            municipal, corte && corte->isValid() ? QVariantList{prov, dia_siguiente(*corte)} : QVariantList{prov}, false);
        for (size_t i = 0; i < docs.size(); ++i) {
            const DocumentoResumenCxp& d = docs[i];
            // without a type or number the look-ups read other rows: asked in full; so is a key
            // with other than plain ASCII
            if (d.codprov != prov || d.tipo_doc.isEmpty() || d.numero.isEmpty()) continue;
            const QString l = llave_suelta(d.tipo_doc, d.numero);
            if (l.isEmpty()) continue;
            if (!notas_sueltas) {
                const auto n = notas_de.constFind(l);
                if (n == notas_de.constEnd()) {
                    busquedas_[i].notas_leidas = 0.0;  // none under its conditions
                } else if (std::all_of(n->begin(), n->end(), [&](const Nota& x) {
                               return x.tipo == n->front().tipo && x.numero == n->front().numero && alike(x.tipo, d.tipo_doc) &&
                                      alike(x.numero, d.numero);
                           })) {
                    // the rows its look-up reads: one without an amount stops it with its message
                    if (std::any_of(n->begin(), n->end(), [](const Nota& x) { return x.nula; })) {
                        busquedas_[i].notas_nulas = true;
                    } else {
                        std::vector<double> cifras;
                        cifras.reserve(n->size());
                        for (const Nota& x : *n) cifras.push_back(x.cifra);
                        if (const std::optional<double> suma = suma_en_cualquier_orden(cifras)) busquedas_[i].notas_leidas = *suma;
                    }
                }
            }
            // the document's group when the back end's look-up would sum exactly its rows
            const auto grupo = [&](const QHash<QString, std::vector<Grupo>>& g, int filas) -> const Grupo* {
                const auto x = g.constFind(l);
                if (x == g.constEnd() || x->size() != 1) return nullptr;
                const Grupo& y = x->front();
                return y.unica && y.filas <= filas && alike(y.tipo, d.tipo_doc) && alike(y.numero, d.numero) ? &y : nullptr;
            };
            if (!igtf_sueltos) {
                if (!igtf_de.contains(l)) busquedas_[i].igtf_leido = 0.0;
                else if (const Grupo* y = grupo(igtf_de, 2)) busquedas_[i].igtf_leido = y->suma;
            }
            if (!municipal_sueltos) {
                if (!municipal_de.contains(l)) busquedas_[i].municipal_leido = 0.0;  // none up to the cut-off
                else if (const Grupo* y = grupo(municipal_de, 2)) busquedas_[i].municipal_leido = y->suma;
            }
            if (pagos_sueltos) continue;
            if (!pagados.contains(l)) {
                // no payment line spells it in any way a back end could match
                busquedas_[i].pagado = 0.0;
                busquedas_[i].ultimo_pago = QStringLiteral("-");
            } else if (const Grupo* y = grupo(pagados, std::numeric_limits<int>::max())) {
                busquedas_[i].pagado = y->suma;
                busquedas_[i].ultimo_pago = y->ultimo;
            }
        }
    }
}

CifrasCxp CifrasDocumentosCxp::cifras(size_t i, bool con_pendientes) const {
    return cifras_documento(docs_[i], corte_, limite_, con_pendientes, busquedas_[i]);
}

MonedaReporte moneda_documento_compra(Conexion& c, const MonedaReporte& m, const QString& tipo_doc, const QString& numero,
                                      const QString& codprov) {
    if (!m.convierte() || !multimoneda_activa()) return m;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT mm_fac, mm_valor FROM multimonedas WHERE modulo = 'Compras' AND tipo_doc = ? AND nro_fc = ? "
                            "AND codprov = ? AND mm_con = ?"),
             {tipo_doc, numero, codprov, m.id});
    if (rs.eof()) return m;
    MonedaReporte r = m;
    r.operacion = rs.texto(QStringLiteral("mm_fac"));
    r.tasa = rs.doble(QStringLiteral("mm_valor"));
    rs.siguiente();
    return rs.eof() ? r : m;  // only one stored value replaces the currency's own
}

namespace {

QString llave_moneda(const QString& tipo, const QString& numero, const QString& codprov, bool mysql) {
    // as the database compares them: without letter case (MariaDB also without trailing spaces)
    const auto k = [&](const QString& t) {
        QString u = t.toUpper();
        if (mysql)
            while (u.endsWith(QLatin1Char(' '))) u.chop(1);
        return u;
    };
    return llave(k(tipo), k(numero), k(codprov));
}

}  // namespace

MonedasComprasCxp::MonedasComprasCxp(Conexion& c, const MonedaReporte& m, const QString& codprov) : m_(m), mysql_(!c.es_sqlite()) {
    // with the company's multi-currency switch off no stored value counts
    if (!m.convierte() || !multimoneda_activa()) return;
    QString q = QStringLiteral("SELECT tipo_doc, nro_fc, codprov, COUNT(*) AS n, MAX(mm_fac) AS fac, MAX(mm_valor) AS valor FROM multimonedas "
                               "WHERE modulo = 'Compras' AND mm_con = ?");
    QVariantList v{m.id};
    if (!codprov.isEmpty()) {
        q += QStringLiteral(" AND codprov = ?");
        v << codprov;
    }
    q += QStringLiteral(" GROUP BY tipo_doc, nro_fc, codprov");
    Recordset rs;
    rs.abrir(c, q, v);
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.nulo(QStringLiteral("tipo_doc")) || rs.nulo(QStringLiteral("nro_fc")) || rs.nulo(QStringLiteral("codprov"))) continue;
        Valor& x = valores_[llave_moneda(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("nro_fc")),
                                         rs.texto(QStringLiteral("codprov")), mysql_)];
        x.filas += rs.entero(QStringLiteral("n"));
        x.operacion = rs.texto(QStringLiteral("fac"));
        x.tasa = rs.doble(QStringLiteral("valor"));
    }
}

MonedaReporte MonedasComprasCxp::de(const QString& tipo_doc, const QString& numero, const QString& codprov) const {
    if (!m_.convierte()) return m_;
    const auto x = valores_.constFind(llave_moneda(tipo_doc, numero, codprov, mysql_));
    if (x == valores_.constEnd() || x->filas != 1) return m_;  // only one stored value replaces the currency's own
    MonedaReporte r = m_;
    r.operacion = x->operacion;
    r.tasa = x->tasa;
    return r;
}

MonedaReporte MonedasComprasCxp::de_o_fecha(Conexion& c, const QString& tipo_doc, const QString& numero, const QString& codprov,
                                            const QDate& fecha) const {
    if (!m_.convierte() || !multimoneda_activa() || valores_.contains(llave_moneda(tipo_doc, numero, codprov, mysql_)))
        return de(tipo_doc, numero, codprov);
    // nothing stored: the currency's value in force at the document's date, else today's
    const QVariant valor = fecha.isValid() ? monedas::fValorMoneda(c, m_.id, fecha) : QVariant();
    if (valor.isNull()) return m_;
    MonedaReporte r = m_;
    r.tasa = a_doble(valor);
    return r;
}

namespace {

// The document columns of the summaries. On MariaDB the dates and amounts come as text (the same
// calendar days and numbers, without the driver's conversion); a text date sorts as the date does.
QString columnas_cxp(const Conexion& c) {
    const bool texto = !c.es_sqlite();
    QStringList fechas;
    for (const char* n : {"fecha_emision", "fecha_vence", "fecha_declaracion", "fecha_iva", "fecha_islr"})
        fechas << columna_leida(QStringLiteral("a.") + QLatin1String(n), QLatin1String(n), texto);
    QStringList montos;
    const QString iva = iva_retenible_compra_sql(QStringLiteral("a."));
    for (const auto& [expresion, nombre] :
         {std::pair{QStringLiteral("a.total * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)"), "total"},
          {QStringLiteral("((a.porc_ret_islr / 100 * a.total_islr) + (a.porc_ret_islr2 / 100 * a.total_islr2) + (a.porc_ret_iva / 100 * "
                          "%1) - (a.ret_stndo + a.ret_stndo2))")
               .arg(iva),
           "ret"},
          {QStringLiteral("(a.porc_ret_islr / 100 * a.total_islr) - a.ret_stndo"), "ret_islr"},
          {QStringLiteral("(a.porc_ret_islr2 / 100 * a.total_islr2) - a.ret_stndo2"), "ret_islr2"},
          {QStringLiteral("(a.porc_ret_iva / 100 * %1)").arg(iva), "ret_iva"}})
        montos << columna_leida(expresion, QLatin1String(nombre), texto);
    return QStringLiteral("SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, ") + fechas.join(QStringLiteral(", ")) +
           QStringLiteral(", c.nombre AS razonsocial, c.codprov, ") + montos.join(QStringLiteral(", ")) + QLatin1Char(' ');
}
// The document types that are paid, credit notes left out: a purchase credit note is saved
// "PENDIENTE" like any purchase and its type is marked as paid, yet it owes the supplier
// nothing; it lowers the document it points at (the NC column), and listed as a document of its
// own it would be counted a second time, as a debt.
const QString kTiposAPagar = QStringLiteral("b.td_pago <> 0 AND COALESCE(b.td_nc, 0) = 0");
const QString kTablas = QStringLiteral(
    "FROM proveedor c INNER JOIN enccompra a ON a.codprov = c.codprov INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo ");
// Documents that a payment dated after the cut-off names (bound: the day after the cut-off; with
// `del_proveedor` then the supplier the documents are of, whose payments alone are looked at:
// the join takes no other's).
QString pagados_despues(bool del_proveedor = false) {
    return QStringLiteral("INNER JOIN (SELECT DISTINCT r.tipo_doc, r.numero, r.codprov FROM ren_cxp r INNER JOIN enc_cxp d "
                          "ON d.id_mov = r.id_mov WHERE d.fecha >= ? AND r.tipo_doc IS NOT NULL AND r.tipo_doc <> ''%1) x "
                          "ON x.tipo_doc = a.tipo_doc AND x.numero = a.numero AND x.codprov = a.codprov ")
        .arg(del_proveedor ? QStringLiteral(" AND r.codprov = ?") : QString());
}

// The relation, classification and document-currency conditions of the window.
Condicion condiciones_ventana(const FiltrosCxp& f) {
    Condicion k;
    if (f.tipo_moneda == 1) k.y(QStringLiteral(" AND a.factor = 0"));
    if (f.tipo_moneda == 2) k.y(QStringLiteral(" AND a.factor > 0"));
    if (f.filtro == 1) k.y(QStringLiteral(" AND a.id_rel IS NULL"));
    if (f.filtro == 2) k.y(QStringLiteral(" AND a.id_rel IS NOT NULL"));
    if (f.clasificacion > 0) k.y(QStringLiteral(" AND c.cla_id = ?"), {f.clasificacion});
    return k;
}

// The summaries' document columns and those of the payables.
struct PosicionesCxp : PosicionesDocumento {
    int codprov, fecha_declaracion, ret_islr2;
    explicit PosicionesCxp(const Recordset& rs)
        : PosicionesDocumento(rs),
          codprov(rs.posicion_campo("codprov")),
          fecha_declaracion(rs.posicion_campo("fecha_declaracion")),
          ret_islr2(rs.posicion_campo("ret_islr2")) {}
};

// With `exigir` an amount that is Null stops the reading with the error of its use.
DocumentoResumenCxp leer_documento(const Recordset& rs, const PosicionesCxp& p, bool exigir = false) {
    DocumentoResumenCxp d;
    d.tipo_doc = a_texto(rs.campo(p.tipo_doc));
    d.numero = a_texto(rs.campo(p.numero));
    d.tipo = a_texto(rs.campo(p.tipo));
    d.codcli = a_texto(rs.campo(p.codcli));
    d.codprov = a_texto(rs.campo(p.codprov));
    d.nombre = a_texto(rs.campo(p.razonsocial));
    d.fecha_vence = a_fecha(rs.campo(p.fecha_vence));
    d.fecha_emision = a_fecha(rs.campo(p.fecha_emision));
    d.fecha_declaracion = a_fecha(rs.campo(p.fecha_declaracion));
    d.fecha_iva = a_fecha(rs.campo(p.fecha_iva));
    d.fecha_islr = a_fecha(rs.campo(p.fecha_islr));
    // ret adds the three withholdings: one of them Null leaves it Null too
    const auto monto = [&](int posicion) { return exigir ? exigir_numero(rs.campo(posicion)) : a_doble(rs.campo(posicion)); };
    d.total = monto(p.total);
    d.ret = monto(p.ret);
    d.ret_islr = a_doble(rs.campo(p.ret_islr));
    d.ret_islr2 = a_doble(rs.campo(p.ret_islr2));
    d.ret_iva = a_doble(rs.campo(p.ret_iva));
    return d;
}

std::vector<DocumentoResumenCxp> leer_documentos(Conexion& c, const QString& sql, const QVariantList& v) {
    std::vector<DocumentoResumenCxp> docs;
    Recordset rs;
    rs.abrir(c, sql, v);
    if (rs.eof()) return docs;
    const PosicionesCxp p(rs);
    for (; !rs.eof(); rs.siguiente()) docs.push_back(leer_documento(rs, p));
    return docs;
}

double conv(double x, const MonedaReporte& m) { return convertir_cifra_reporte(x, m); }

// The sheet of the summary and its running totals (the form-level state of the reports).
class HojaCxp {
public:
    HojaCxp(Hoja& h, const FiltrosCxp& f) : h_(h), f_(f), mascara_(empresa().formato_numero), textos_(mascara_) {}

    int fila_reporte = 6;
    double total_documentos = 0, total_notas = 0, total_pagos = 0, total_saldo = 0;

    void encabezado(const QString& titulo) { preparar_encabezado_reporte(h_, titulo, 7, false, 1, 1, 2, 3, false, 2); }

    void titulos_documentos(const QString& titulo, int ancho_rif, const QString& titulo_columna5) {
        const int fila = fila_titulos_listado(h_, titulo, 10);
        if (!titulo.isEmpty()) ++fila_reporte;
        const double anchos[] = {10, 9, 9, double(ancho_rif), ancho_rif == 11 ? 34.25 : 11, 10, 10, 10, 10, 10};
        for (int col = 1; col <= 10; ++col) h_.set_ancho_columna(col, anchos[col - 1]);
        if (titulo.isEmpty()) h_.set_filas_fijas(6);
        const QString s = f_.simbolo;
        const QString textos[] = {QStringLiteral("Factura"), QStringLiteral("Emisión"), QStringLiteral("Vence"), QStringLiteral("Rif"),
                                  titulo_columna5, QStringLiteral("Total ") + s, QStringLiteral("NC ") + s, QStringLiteral("Ult. pago"),
                                  QStringLiteral("Pagos ") + s, QStringLiteral("Saldo ") + s};
        // the headings are written again for every supplier: each change is worked out once per style
        static const char etiqueta_titulo = 0;
        for (int col = 1; col <= 10; ++col) {
            h_.escribir_texto(col, fila, textos[col - 1]);
            const quint64 alineacion = col == 6 || col >= 9 ? 1 : col == 7 || col == 8 ? 2 : 0;
            h_.modificar_estilo(col, fila, &etiqueta_titulo, alineacion, [alineacion](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(227, 227, 227);
                if (alineacion == 1) e.alineacion_h = AlineacionH::Derecha;
                if (alineacion == 2) e.alineacion_h = AlineacionH::Centro;
            });
        }
        h_.set_bordes(Rango{1, fila, 10, fila}, EstiloBorde::Fino, false, QColor(Qt::black));
    }

    void renglon_documento(const DocumentoResumenCxp& d, const QString& texto_columna5, double notas, const QString& ultimo_pago, double pagos,
                           double total, double saldo, int fila, TotalesResumenCxp& t) {
        h_.set_filas(fila);
        {
            Hoja::EscritorFila w(h_, fila, 10);
            w.texto(1, d.tipo_doc + QLatin1Char(' ') + d.numero);
            w.fecha(2, d.fecha_emision);
            w.fecha(3, d.fecha_vence);
            w.texto(4, d.tipo + QLatin1Char('-') + d.codcli);
            w.texto(5, texto_columna5);
            // Total and Pagos are numbers as the company's amount mask leaves them, NC the figure
            // itself, Saldo the mask's text
            escribir_monto(w, 6, numero_en_mascara(total, mascara_));
            escribir_monto(w, 7, notas);
            w.texto(8, ultimo_pago);
            static const char etiqueta_centro = 0;
            w.modificar_estilo(8, &etiqueta_centro, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
            escribir_monto(w, 9, numero_en_mascara(pagos, mascara_));
            w.texto(10, textos_.texto(saldo));
            static const char etiqueta_derecha = 0;
            w.modificar_estilo(10, &etiqueta_derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        }
        t.filas.push_back({fila, d.tipo_doc, d.numero, d.codprov});
    }

    // The totals row at fila_reporte, in the report currency.
    void totales_moneda(const QString& etiqueta, double documentos, double notas, double pagos, double saldo) {
        const double v[] = {documentos, notas, pagos, saldo};
        double w[4];
        for (int i = 0; i < 4; ++i) {
            const double x = conv(v[i], f_.moneda);
            w[i] = x != 0 ? x : v[i];
        }
        h_.set_filas(fila_reporte);
        h_.escribir_texto(4, fila_reporte, etiqueta + QLatin1Char(' ') + f_.simbolo);
        h_.unir(4, fila_reporte, 2, 1);
        static const char etiqueta_negrita = 0;
        h_.modificar_estilo(4, fila_reporte, &etiqueta_negrita, 0, [](EstiloCelda& e) { e.negrita = true; });
        escribir_monto_texto(h_, 6, fila_reporte, w[0], true);
        escribir_monto_texto(h_, 7, fila_reporte, w[1], true);
        escribir_monto_texto(h_, 9, fila_reporte, w[2], true);
        escribir_monto_texto(h_, 10, fila_reporte, w[3], true);
        subrayar_totales(h_, fila_reporte, 10, 10);
        ++fila_reporte;
    }
    void totales_moneda(const QString& etiqueta) { totales_moneda(etiqueta, total_documentos, total_notas, total_pagos, total_saldo); }

    Hoja& hoja() { return h_; }

private:
    Hoja& h_;
    const FiltrosCxp& f_;
    QString mascara_;  // the company's amount mask
    NumerosEnMascara textos_;
};

QString titulo_resumen(const FiltrosCxp& f) {
    return QStringLiteral("RESUMEN CXP AL") + fecha_hoja(f.hasta.value_or(f.hoy));
}

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

}  // namespace

namespace {

// The documents open at the cut-off date of one supplier, or of every supplier when none is
// given, by declaration and due date (then type and number, so suppliers read together keep
// the order each would have alone). With `por_proveedor` they come by supplier name and code
// first, each with its supplier's key, type and code (`prov_codprov`, `prov_tipo`, `prov_codigo`) and whether it
// lists its supplier in the grouped layout (`listado`: pending, or cancelled and paid after
// the cut-off).
Condicion consulta_abiertos_cxp(Conexion& c, const FiltrosCxp& f, const std::optional<QString>& codprov, bool solo_fiscales,
                                bool por_proveedor = false) {
    Condicion filtro;
    if (codprov) filtro.y(QStringLiteral(" AND a.codprov = ?"), {*codprov});
    if (f.desde) filtro.y(QStringLiteral(" AND a.fecha_declaracion >= ?"), {*f.desde});
    if (f.hasta) filtro.y(QStringLiteral(" AND a.fecha_declaracion < ?"), {f.hasta->addDays(1)});
    filtro.y(condiciones_ventana(f));
    if (solo_fiscales) filtro.y(QStringLiteral(" AND b.td_fiscal <> 0"));
    const auto proveedor = [&](const QString& listado) {
        return por_proveedor ? QStringLiteral(", c.codprov AS prov_codprov, c.tipo AS prov_tipo, c.codigo AS prov_codigo, %1 AS listado ")
                                   .arg(listado)
                             : QString();
    };
    Condicion q;
    if (f.hasta) {
        // the pending ones come from the second part: no document is listed twice
        q.y(columnas_cxp(c) + proveedor(QStringLiteral("CASE WHEN a.status = 'CANCELADO' THEN 1 ELSE 0 END")) + kTablas +
                pagados_despues(codprov.has_value()) +
                QStringLiteral("WHERE ") + kTiposAPagar + QStringLiteral(" AND COALESCE(a.status, '') <> 'PENDIENTE'"),
            codprov ? QVariantList{f.hasta->addDays(1), *codprov} : QVariantList{f.hasta->addDays(1)});
        q.y(filtro);
        q.y(QStringLiteral(" UNION ALL "));
    }
    q.y(columnas_cxp(c) + proveedor(QStringLiteral("1")) + kTablas +
        QStringLiteral("WHERE ") + kTiposAPagar + QStringLiteral(" AND a.status = 'PENDIENTE'"));
    q.y(filtro);
    q.y(QStringLiteral(" ORDER BY ") + (por_proveedor ? QStringLiteral("razonsocial, prov_codprov, ") : QString()) +
        QStringLiteral("fecha_declaracion, fecha_vence, tipo_doc, numero"));
    return q;
}

std::vector<DocumentoResumenCxp> abiertos_cxp(Conexion& c, const FiltrosCxp& f, const std::optional<QString>& codprov, bool solo_fiscales) {
    const Condicion q = consulta_abiertos_cxp(c, f, codprov, solo_fiscales);
    return leer_documentos(c, q.sql, q.valores);
}

}  // namespace

std::vector<DocumentoResumenCxp> documentos_abiertos_cxp(Conexion& c, const FiltrosCxp& f, const QString& codprov, bool solo_fiscales) {
    return abiertos_cxp(c, f, codprov, solo_fiscales);
}

namespace {

// ---- Grouped by supplier ----------------------------------------------------------------

TotalesResumenCxp agrupado_proveedor(Conexion& c, Hoja& h, const FiltrosCxp& f, const std::function<bool()>& avanzar) {
    TotalesResumenCxp t;
    HojaCxp s(h, f);
    dimensionar_hoja_reporte(h, 5, 10);
    h.set_filas_fijas(5);
    s.encabezado(titulo_resumen(f));
    struct Proveedor {
        QString codprov, tipo, codigo, nombre;
    };
    std::vector<Proveedor> proveedores;
    // every open document in one query, by supplier name and code, kept by supplier in the
    // listing's order; the suppliers listed in name order: those with a pending document or a
    // cancelled one paid after the cut-off (with no cut-off only the pending ones)
    QHash<QString, std::vector<DocumentoResumenCxp>> por_proveedor;
    {
        const Condicion q =
            consulta_abiertos_cxp(c, f, f.codprov.isEmpty() ? std::nullopt : std::optional<QString>(f.codprov), false, true);
        Recordset rs;
        rs.abrir(c, q.sql, q.valores);
        if (!rs.eof()) {
            const PosicionesCxp p(rs);
            for (; !rs.eof(); rs.siguiente()) {
                DocumentoResumenCxp d = leer_documento(rs, p);
                if (rs.entero(QStringLiteral("listado")) != 0 && (proveedores.empty() || proveedores.back().codprov != d.codprov))
                    proveedores.push_back({d.codprov, rs.texto(QStringLiteral("prov_tipo")), rs.texto(QStringLiteral("prov_codigo")), d.nombre});
                por_proveedor[d.codprov].push_back(std::move(d));
            }
        }
    }
    double general = 0, general_doc = 0, general_notas = 0, general_pagos = 0;
    const std::optional<QDate> limite = f.solo_pendientes ? std::nullopt : f.hasta;
    const CifrasComprasCxp cifras(c, f.codprov, f.hasta, limite);
    const MonedasComprasCxp monedas(c, f.moneda, f.codprov);
    const std::vector<DocumentoResumenCxp> ninguno;
    for (const Proveedor& p : proveedores) {
        s.titulos_documentos(p.tipo + QLatin1Char(' ') + p.codigo + QLatin1Char(' ') + p.nombre, 0, QStringLiteral("Días Vencidos"));
        s.total_saldo = s.total_documentos = s.total_pagos = s.total_notas = 0;
        const auto docs = por_proveedor.constFind(p.codprov);
        for (const DocumentoResumenCxp& d : docs == por_proveedor.constEnd() ? ninguno : *docs) {
            if (!seguir(avanzar)) return t;
            const CifrasCxp k = cifras.cifras(d, true);
            s.total_pagos += k.pagado;
            s.total_notas += k.notas;
            const double base = redondear(d.total + k.igtf);
            s.total_documentos += base + k.pendientes - d.ret - k.municipal;
            const double prueba = redondear(redondear(d.total + k.igtf + k.pendientes - d.ret) - k.pagado);
            if (f.solo_pendientes && prueba < 0) continue;
            if (f.hasta && !(d.fecha_declaracion.isValid() && d.fecha_declaracion <= *f.hasta) &&
                !(d.fecha_emision.isValid() && d.fecha_emision <= *f.hasta))
                continue;
            const int dias = int(d.fecha_vence.isValid() ? d.fecha_vence.daysTo(f.hoy) : 0);
            double total, notas = k.notas, pagos = k.pagado, saldo;
            const double saldo_local = base - (k.pagado + d.ret + k.municipal) + k.notas;
            if (!f.moneda.convierte()) {
                total = base + k.pendientes - d.ret - k.municipal;
                saldo = base + k.pendientes - (d.ret + k.pagado + k.municipal) + k.notas;
                s.total_saldo += saldo;
            } else {
                // the stored value, else the currency's value at the document's issue date
                const MonedaReporte m = monedas.de_o_fecha(c, d.tipo_doc, d.numero, d.codprov, d.fecha_emision);
                total = conv(base - d.ret - k.municipal, m);
                notas = conv(k.notas, m);
                pagos = conv(k.pagado, m);
                saldo = f.hasta ? conv(redondear(d.total + k.igtf - d.ret) - (k.pagado + k.municipal) + k.notas, m) : conv(saldo_local, m);
                s.total_saldo += saldo_local;
            }
            s.renglon_documento(d, QString::number(dias), notas, k.ultimo_pago, pagos, total, saldo, h.filas() + 1, t);
        }
        general += s.total_saldo;
        general_doc += s.total_documentos;
        general_notas += s.total_notas;
        general_pagos += s.total_pagos;
        agregar_fila_hoja(h);
        s.fila_reporte = h.filas();
        s.totales_moneda(QStringLiteral("Total Proveedor"));
    }
    // the general row sums every supplier, not the last one's figures
    if (general > 0) {
        agregar_fila_hoja(h);
        s.fila_reporte = h.filas();
        s.totales_moneda(QStringLiteral("TOTAL GENERAL:"), general_doc, general_notas, general_pagos, general);
    }
    t.documentos = general_doc;
    t.notas = general_notas;
    t.pagos = general_pagos;
    t.saldo = general;
    bloquear_hoja_reporte(h);
    return t;
}

// ---- Projection by due date -------------------------------------------------------------

TotalesResumenCxp proyeccion(Conexion& c, Hoja& h, const FiltrosCxp& f, const std::function<bool()>& avanzar) {
    TotalesResumenCxp t;
    const QDate hasta = *f.hasta;
    ProyeccionVencimientos p(h, QStringLiteral("RESUMEN CXP AL ") + fecha_hoja(hasta), titulos_vencimiento(), QStringLiteral("Total ") + f.simbolo);
    Condicion q;
    q.y(columnas_cxp(c) + kTablas + QStringLiteral("WHERE ") + kTiposAPagar);
    if (!f.codprov.isEmpty()) q.y(QStringLiteral(" AND c.codprov = ?"), {f.codprov});
    if (f.solo_pendientes) q.y(QStringLiteral(" AND a.status <> 'CANCELADO'"));
    q.y(condicion_sin_anulados(QStringLiteral("a.status")));
    if (f.desde) q.y(QStringLiteral(" AND a.fecha_vence >= ?"), {*f.desde});
    q.y(condiciones_ventana(f));
    // Each range adds its documents' balances in the order they come, which for documents tied on
    // the dates is made total (a sum of doubles depends on its order): on SQLite the order they
    // were written, the one its plan gives them in, on MariaDB by type and number.
    q.y(QStringLiteral(" ORDER BY c.codprov, a.fecha_vence, a.fecha_declaracion, ") +
        (c.es_sqlite() ? QStringLiteral("a.rowid") : QStringLiteral("a.tipo_doc, a.numero")));
    const std::optional<QDate> limite = f.solo_pendientes ? std::nullopt : f.hasta;
    // payments and credit notes up to the cut-off, or all of them with pending only; the
    // municipal tax always up to the cut-off
    const CifrasComprasCxp cifras(c, f.codprov, f.hasta, limite, false, true);
    const MonedasComprasCxp monedas(c, f.moneda, f.codprov);
    for (const DocumentoResumenCxp& d : leer_documentos(c, q.sql, q.valores)) {
        if (!seguir(avanzar)) {
            t.saldo = p.saldo();
            return t;
        }
        p.cambiar(d.tipo + QLatin1Char(' ') + d.codcli, d.nombre);
        const CifrasCxp x = cifras.cifras(d, false);
        const double saldo = redondear(d.total + x.igtf) - (d.ret + x.pagado + x.municipal - x.notas);
        if (redondear(saldo) <= 0) continue;
        const int dias = int(d.fecha_vence.isValid() ? d.fecha_vence.daysTo(hasta) : 0);
        const MonedaReporte m = monedas.de_o_fecha(c, d.tipo_doc, d.numero, d.codprov, d.fecha_emision);
        p.sumar(dias, f.moneda.convierte() ? conv(saldo, m) : saldo);
    }
    p.terminar(QStringLiteral("Totales ") + f.simbolo);
    t.saldo = p.saldo();
    bloquear_hoja_reporte(h);
    return t;
}

// ---- Document listings and payment sections --------------------------------------------

void seccion_pagos(Conexion& c, HojaCxp& s, const FiltrosCxp& f, bool anteriores) {
    Hoja& h = s.hoja();
    Condicion q;
    if (anteriores)
        q.y(QStringLiteral("SELECT r.tipo_doc, r.numero, a.fecha_emision, r.fecha, r.descripcion, r.monto, p.nombre AS razonsocial, "
                           "e.id_mov FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov INNER JOIN enccompra a "
                           "ON a.tipo_doc = r.tipo_doc AND a.numero = r.numero AND a.codprov = r.codprov "
                           "INNER JOIN proveedor p ON p.codprov = a.codprov WHERE (a.status IS NULL OR a.status <> 'ANULADO')"));
    else
        // the few documents declared after the cut-off lead the join, through their date and then
        // their payment lines (MariaDB by STRAIGHT_JOIN: its planner may otherwise read every
        // supplier's documents first)
        q.y(QStringLiteral("SELECT r.tipo_doc, r.numero, a.fecha_emision, r.fecha, r.descripcion, r.monto, p.nombre AS razonsocial, "
                           "e.id_mov FROM enccompra a %1 ren_cxp r ON r.tipo_doc = a.tipo_doc AND r.numero = a.numero "
                           "AND r.codprov = a.codprov %1 enc_cxp e ON e.id_mov = r.id_mov %1 proveedor p ON p.codprov = a.codprov "
                           "WHERE (a.status IS NULL OR a.status <> 'ANULADO')")
                .arg(c.es_sqlite() ? QStringLiteral("INNER JOIN") : QStringLiteral("STRAIGHT_JOIN")));
    if (anteriores) q.y(QStringLiteral(" AND e.fecha >= ?"), {*f.desde});
    q.y(QStringLiteral(" AND e.fecha < ?"), {f.hasta->addDays(1)});
    if (!f.codprov.isEmpty()) q.y(QStringLiteral(" AND a.codprov = ?"), {f.codprov});
    if (anteriores)
        q.y(QStringLiteral(" AND (a.fecha_declaracion < ? OR a.fecha_declaracion >= ?)"), {*f.desde, f.hasta->addDays(1)});
    else
        q.y(QStringLiteral(" AND a.fecha_declaracion >= ?"), {f.hasta->addDays(1)});
    q.y(QStringLiteral(" AND r.monto <> 0 ORDER BY e.fecha, e.id_mov, r.id_registro"));
    Recordset rs;
    rs.abrir(c, q.sql, q.valores);
    if (rs.eof()) return;
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, h.filas(),
                         anteriores ? QStringLiteral("Pago Documentos Anteriores")
                                    : QStringLiteral("Pago Documentos Posteriores a ") + fecha_hoja(*f.hasta),
                         true, 10, true, false, false, false);
    agregar_fila_hoja(h);
    const int fh = h.filas();
    const std::pair<int, QString> titulos[] = {
        {1, QStringLiteral("Documento")},   {2, QStringLiteral("Fecha Emisión")}, {3, QStringLiteral("Fecha Pago")},
        {5, QStringLiteral("Razón Social")}, {6, QStringLiteral("Descripción")},
        {10, (anteriores ? QStringLiteral("Total Pago ") : QStringLiteral("Total Pago")) + f.simbolo}};
    for (const auto& [col, texto] : titulos) escribir_celda_texto(h, col, fh, texto, true, 8, true, false, false, false);
    // A payment movement with exactly one value stored in the report currency is converted at
    // that value; one with none at the currency's value in force at its document's issue date
    // (else the rate of the day); one with several at the rate of the day (as the totals row
    // always is).
    QHash<qlonglong, MonedaReporte> guardadas;
    QSet<qlonglong> con_valores;
    QHash<QDate, MonedaReporte> al_dia;
    const bool por_fecha = f.moneda.convierte() && multimoneda_activa();
    const auto moneda_del_pago = [&](qlonglong id_mov, const QDate& emision) {
        if (const auto g = guardadas.constFind(id_mov); g != guardadas.constEnd()) return *g;
        if (!por_fecha || con_valores.contains(id_mov) || !emision.isValid()) return f.moneda;
        auto d = al_dia.find(emision);
        if (d == al_dia.end()) {
            MonedaReporte x = f.moneda;
            const QVariant valor = monedas::fValorMoneda(c, f.moneda.id, emision);
            if (!valor.isNull()) x.tasa = a_doble(valor);
            d = al_dia.insert(emision, x);
        }
        return *d;
    };
    if (por_fecha) {
        Recordset m;
        m.abrir(c, QStringLiteral("SELECT id_mov, COUNT(*) AS n, MAX(mm_fac) AS fac, MAX(mm_valor) AS valor FROM multimonedas "
                                  "WHERE modulo = 'Egresos' AND mm_con = ? AND id_mov IS NOT NULL GROUP BY id_mov"),
                {f.moneda.id});
        for (; !m.eof(); m.siguiente()) {
            con_valores.insert(a_entero_largo(m.campo(QStringLiteral("id_mov"))));
            if (m.entero(QStringLiteral("n")) != 1) continue;
            MonedaReporte x = f.moneda;
            x.operacion = m.texto(QStringLiteral("fac"));
            x.tasa = m.doble(QStringLiteral("valor"));
            guardadas.insert(a_entero_largo(m.campo(QStringLiteral("id_mov"))), x);
        }
    }
    double total = 0;
    const auto texto = [&](int col, int r, const QString& t) { escribir_celda_texto(h, col, r, t, false, 8, true, false, false, false); };
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        const double monto = rs.doble(QStringLiteral("monto"));
        texto(1, r, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        texto(2, r, fecha_hoja(rs.fecha(QStringLiteral("fecha_emision"))));
        texto(3, r, fecha_hoja(rs.fecha(QStringLiteral("fecha"))));
        texto(5, r, rs.texto(QStringLiteral("razonsocial")));
        texto(6, r, rs.texto(QStringLiteral("descripcion")));
        const MonedaReporte m = moneda_del_pago(a_entero_largo(rs.campo(QStringLiteral("id_mov"))), rs.fecha(QStringLiteral("fecha_emision")));
        escribir_celda_numero(h, 10, r, conv(monto, m), false, 8, true, false);
        total += monto;
    }
    if (total == 0) return;
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 9, h.filas(), QStringLiteral("Totales ") + f.simbolo, true, 8, true, false, false, false);
    escribir_celda_numero(h, 10, h.filas(), conv(total, f.moneda), true, 8, true, false);
}

// The listings add their documents' figures in the order they come: documents of several suppliers
// with the same declaration date, type and number come on MariaDB in the order the server sorts
// them in, which can change between runs, so there the supplier ends the order. SQLite gives them
// in the order of its plan, the same in every run.
QString empates_listado_cxp(const Conexion& c, const QString& proveedor) {
    return c.es_sqlite() ? QString() : QStringLiteral(", ") + proveedor;
}

TotalesResumenCxp documentos(Conexion& c, Hoja& h, const FiltrosCxp& f, bool periodo, const std::function<bool()>& avanzar) {
    TotalesResumenCxp t;
    HojaCxp s(h, f);
    dimensionar_hoja_reporte(h, 5, 10);
    s.fila_reporte = 7;
    s.titulos_documentos(f.codprov, 11, QStringLiteral("Razón Social"));
    s.encabezado(titulo_resumen(f));
    Condicion comunes;
    if (!f.codprov.isEmpty()) comunes.y(QStringLiteral(" AND c.codprov = ?"), {f.codprov});
    Condicion q;
    if (!periodo) {
        Condicion cond = comunes;
        if (f.hasta) cond.y(QStringLiteral(" AND a.fecha_declaracion < ?"), {f.hasta->addDays(1)});
        cond.y(condiciones_ventana(f));
        if (f.hasta) {
            // the two parts hold different statuses: no document is listed twice
            q.y(columnas_cxp(c) + kTablas + pagados_despues() + QStringLiteral("WHERE a.status = 'CANCELADO' AND ") + kTiposAPagar,
                {f.hasta->addDays(1)});
            q.y(cond);
            q.y(QStringLiteral(" UNION ALL "));
        }
        q.y(columnas_cxp(c) + kTablas + QStringLiteral("WHERE a.status = 'PENDIENTE' AND ") + kTiposAPagar);
        q.y(cond);
        q.y(QStringLiteral(" ORDER BY fecha_declaracion, tipo_doc, numero") + empates_listado_cxp(c, QStringLiteral("codprov")));
    } else {
        q.y(columnas_cxp(c) + kTablas + QStringLiteral("WHERE ") + kTiposAPagar);
        q.y(comunes);
        // every status of the period, the annulled ones too
        if (f.solo_pendientes) q.y(QStringLiteral(" AND a.status <> 'CANCELADO'"));
        if (f.desde) q.y(QStringLiteral(" AND a.fecha_declaracion >= ?"), {*f.desde});
        if (f.hasta) q.y(QStringLiteral(" AND a.fecha_declaracion < ?"), {f.hasta->addDays(1)});
        q.y(condiciones_ventana(f));
        q.y(QStringLiteral(" ORDER BY a.fecha_declaracion, a.tipo_doc, a.numero") + empates_listado_cxp(c, QStringLiteral("a.codprov")));
    }
    const std::optional<QDate> limite = periodo && f.solo_pendientes ? std::nullopt : f.hasta;
    const CifrasComprasCxp cifras(c, f.codprov, f.hasta, limite);
    const MonedasComprasCxp monedas(c, f.moneda, f.codprov);
    // read as they are listed: an amount that is Null stops the listing there, the rows before
    // it written
    Recordset filas;
    filas.abrir(c, q.sql, q.valores);
    const std::optional<PosicionesCxp> posiciones = filas.eof() ? std::nullopt : std::optional<PosicionesCxp>(PosicionesCxp(filas));
    for (; !filas.eof(); filas.siguiente()) {
        if (!seguir(avanzar)) return t;
        const DocumentoResumenCxp d = leer_documento(filas, *posiciones, true);
        const CifrasCxp k = cifras.cifras(d, !periodo);
        s.total_notas += k.notas;
        const double base = redondear(d.total + k.igtf);
        double total = base - d.ret + k.pendientes - k.municipal;
        s.total_documentos += total;
        const double b = redondear(redondear(d.total + k.igtf - d.ret + k.pendientes) - k.pagado);
        if (periodo && f.solo_pendientes && b <= 0) continue;
        double saldo = f.hasta ? redondear(d.total + k.igtf - d.ret + k.pendientes) - k.pagado - k.municipal + k.notas
                               : base - d.ret - k.pagado - k.municipal + k.notas;
        double notas = k.notas, pagos = k.pagado;
        if (f.moneda.convierte()) {
            const MonedaReporte m = monedas.de(d.tipo_doc, d.numero, d.codprov);
            notas = conv(notas, m);
            pagos = conv(pagos, m);
            total = conv(total, m);
            saldo = conv(saldo, m);
        }
        s.renglon_documento(d, d.nombre, notas, k.ultimo_pago, pagos, total, saldo, s.fila_reporte, t);
        s.total_saldo += base - d.ret + k.pendientes - k.pagado - k.municipal + k.notas;
        ++s.fila_reporte;
        s.total_pagos += k.pagado;
    }
    filas.cerrar();
    // Notes of the period applied to documents declared outside it.
    if (periodo && !f.solo_pendientes && f.desde && f.hasta) {
        Condicion n;
        n.y(QStringLiteral("SELECT b.tipo_doc, b.numero, b.tipo, b.codcli, b.fecha_emision, b.fecha_vence, b.total, x.razonsocial, "
                           "x.codprov FROM tipo_doc d INNER JOIN enccompra b ON d.td_tipo = b.tipo_doc INNER JOIN "
                           "(SELECT a.tipo_doc, a.numero, p.nombre AS razonsocial, p.codprov FROM enccompra a INNER JOIN proveedor p "
                           "ON a.codprov = p.codprov WHERE (a.status IS NULL OR a.status <> 'ANULADO')"));
        if (!f.codprov.isEmpty()) n.y(QStringLiteral(" AND a.codprov = ?"), {f.codprov});
        n.y(QStringLiteral(" AND (a.fecha_declaracion < ? OR a.fecha_declaracion >= ?)) x ON b.tipo_doca = x.tipo_doc "
                           "AND b.numeroa = x.numero WHERE (b.status IS NULL OR b.status <> 'ANULADO') AND b.fecha_declaracion >= ? "
                           "AND b.fecha_declaracion < ? AND d.td_fiscal <> 0 AND (d.td_nc <> 0 OR d.td_nd <> 0)"),
            {*f.desde, f.hasta->addDays(1), *f.desde, f.hasta->addDays(1)});
        Recordset rs;
        rs.abrir(c, n.sql, n.valores);
        for (; !rs.eof(); rs.siguiente()) {
            DocumentoResumenCxp d;
            d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
            bool ok = false;
            const qlonglong num = rs.texto(QStringLiteral("numero")).toLongLong(&ok);
            d.numero = ok ? QStringLiteral("%1").arg(num, 6, 10, QLatin1Char('0')) : rs.texto(QStringLiteral("numero"));
            d.tipo = rs.texto(QStringLiteral("tipo"));
            d.codcli = rs.texto(QStringLiteral("codcli"));
            d.codprov = rs.texto(QStringLiteral("codprov"));
            d.fecha_emision = rs.fecha(QStringLiteral("fecha_emision"));
            d.fecha_vence = rs.fecha(QStringLiteral("fecha_vence"));
            const double total = rs.doble(QStringLiteral("total"));
            const double g = consultar_igtf_documento(d.tipo_doc, 0, rs.texto(QStringLiteral("numero")), d.codprov);
            const MonedaReporte m = monedas.de(d.tipo_doc, rs.texto(QStringLiteral("numero")), d.codprov);
            s.renglon_documento(d, rs.texto(QStringLiteral("razonsocial")), conv(total + g, m), QStringLiteral("-"), 0, 0, 0, s.fila_reporte,
                                t);
            t.filas.pop_back();  // a note row is not a document of the listing
            s.total_notas += total;
            ++s.fila_reporte;
        }
    }
    s.totales_moneda(QStringLiteral("TOTAL GENERAL:"));
    if (!f.solo_pendientes && f.desde && f.hasta) seccion_pagos(c, s, f, true);
    else if (!f.solo_pendientes && f.hasta && !f.desde) seccion_pagos(c, s, f, false);
    t.documentos = s.total_documentos;
    t.notas = s.total_notas;
    t.pagos = s.total_pagos;
    t.saldo = s.total_saldo;
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace

TotalesResumenCxp generar_resumen_cxp(Conexion& c, Hoja& h, const FiltrosCxp& f, const std::function<bool()>& avanzar) {
    switch (modo_resumen_cxp(f)) {
    case ModoResumenCxp::Agrupado:
        return agrupado_proveedor(c, h, f, avanzar);
    case ModoResumenCxp::Proyeccion:
        return proyeccion(c, h, f, avanzar);
    case ModoResumenCxp::Documentos:
        return documentos(c, h, f, false, avanzar);
    case ModoResumenCxp::Periodo:
        break;
    }
    return documentos(c, h, f, true, avanzar);
}

}  // namespace morvel
