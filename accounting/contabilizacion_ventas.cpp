// The "Ventas" source of the posting engine: pending sales documents and the withholdings and
// municipal tax that clients made on them, and their vouchers.
#include "accounting/contabilizacion.h"

#include "core/db/suma_columna.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/cobros.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace morvel {

namespace {

const QString kCr = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");

QString monto_lista(double v) { return formatear_numero(v, empresa().formato_numero); }

bool mismo_dia(const QDate& a, const QDate& b) { return a.isValid() && b.isValid() && a == b; }

// The join of the sales lists: document, client and document type. Written flat: SQLite compiles
// a parenthesised join as a subquery that it then flattens, several times the cost of the same
// join in a row (and the lists prepare it at every first listing on a connection).
const char* kDesdeVentas =
    " FROM encventa a INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo INNER JOIN tipo_doc c"
    " ON c.td_tipo = a.tipo_doc";

// The kinds of a sales withholding row.
struct ClaseRetencionVenta {
    const char* clase;
    const char* marca;      // column 4
    const char* fecha;      // date column of encventa
    const char* monto;      // amount expression over encventa a
    const char* concepto;   // concept column
    int tipo_concepto;      // 1 ISLR (ret_islr), 0 IVA (ret_iva)
    const char* sello;      // posted marker of encventa
};
const ClaseRetencionVenta kRetencionesVenta[] = {
    {"RET ISLR", "*RET ISLR*", "fecha_islr", "a.total_islr", "ret_islr", 1, "nro_asi_islr"},
    {"RET ISLR 2", "*RET ISLR 2*", "fecha_islr2", "a.total_islr2", "ret_islr2", 1, "nro_asi_islr2"},
    {"RET IVA", "*RET IVA*", "fecha_iva", "(a.porc_ret_iva / 100) * a.tiva", "ret_iva", 0, "nro_asi_iva"},
};

const ClaseRetencionVenta* clase_retencion(const QString& clase) {
    for (const ClaseRetencionVenta& k : kRetencionesVenta)
        if (clase == QLatin1String(k.clase)) return &k;
    return nullptr;
}

struct Concepto {
    QString cuenta;
    QString descripcion;
};
Concepto concepto(Conexion& c, const QVariant& id, int tipo, bool ventas) {
    if (id.isNull()) return {};
    const QString columna = ventas ? QStringLiteral("ret_cc_vta") : QStringLiteral("ret_cc_cpra");
    const QString tabla = tipo == 1 ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva");
    const QStringList v = recordar_consulta(tabla + QLatin1Char('|') + columna + QLatin1Char('|') + id.toString(), [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT %1, ret_descripcion FROM %2 WHERE ret_id = ?").arg(columna, tabla), {id});
        if (rs.eof()) return QStringList();
        return QStringList{rs.campo(0).toString().trimmed(), rs.campo(1).toString()};
    });
    return {v.value(0), v.value(1)};
}

QString cuenta_cxc(Conexion& c, const QString& tipo, const QString& codcli, const QString& serie, const QString& contrato) {
    if (!serie.trimmed().isEmpty() && !contrato.trimmed().isEmpty())
        return recordar_texto(QStringLiteral("serie|") + serie, [&] { return cuenta_cxc_serie_contrato(c, serie); }).trimmed();
    return contrapartida_del_lote(c, 1, tipo + QLatin1Char(' ') + codcli).trimmed();
}

QString mensaje_cxc() {
    return QStringLiteral("La cuenta contable CXC de ventas no existe") + kCr +
           QStringLiteral("chequee en el menú configuración => datos de la empresa ") +
           QStringLiteral("y en la pestaña contable verifique la(s) cuenta(s) ");
}

// ---------------------------------------------------------------- lists

// The warning that ends a withholding list at a row without its concept.
// The client of a read row: "tipo codcli".
QString cliente_de(const Recordset& rs) { return rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")); }

QString sin_concepto(const QString& clase, const Recordset& rs) {
    return aviso_retencion_sin_concepto(rs.texto(QStringLiteral("tipo_doc")), QString::number(rs.entero_largo(QStringLiteral("numero"))),
                                        clase);
}

std::vector<FilaPendiente> listar_retenciones(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    for (const ClaseRetencionVenta& k : kRetencionesVenta) {
        const std::size_t desde = filas.size();
        // The IVA list guards each step on its own: a concept that cannot be read leaves its
        // account and description empty, and a failure after its query ends it without a word.
        const bool paso_a_paso = QLatin1String(k.clase) == QLatin1String("RET IVA");
        bool abierta = false;
        try {
            // A withholding of the document's own day goes with the document's entry: the server
            // leaves it out already (the check below stays for dates it cannot compare), except a
            // first ISLR withholding without its concept, which still ends its list.
            const bool sin_concepto_corta = QLatin1String(k.clase) == QLatin1String("RET ISLR");
            const QString otro_dia = QStringLiteral(" AND (%1COALESCE(DATE(a.%2) = DATE(a.fecha_emision), 0) = 0)")
                                         .arg(sin_concepto_corta ? QStringLiteral("a.%1 IS NULL OR ").arg(QLatin1String(k.concepto))
                                                                 : QString(),
                                              QLatin1String(k.fecha));
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, a.%1 AS fecha_ret, %2 AS monto_ret, "
                                       "a.%3 AS concepto, a.tipo, a.codcli, b.razonsocial%4"
                                       " WHERE a.%1 >= ? AND a.%1 < ? AND a.status <> 'ANULADO' AND c.td_fiscal = ?"
                                       " AND %2 <> 0 AND a.%5 IS NULL%6 ORDER BY a.%1, a.tipo_doc, a.numero")
                            .arg(QLatin1String(k.fecha), QLatin1String(k.monto), QLatin1String(k.concepto),
                                 QLatin1String(kDesdeVentas), QLatin1String(k.sello), otro_dia),
                     {p.desde(), p.hasta().addDays(1), sesion().dialecto_verdadero});
            abierta = true;
            for (; !rs.eof(); rs.siguiente()) {
                if (rs.nulo(QStringLiteral("concepto"))) {
                    // a second withholding without its concept is never listed; a first ISLR
                    // withholding without one ends its list with the warning
                    if (QLatin1String(k.clase) == QLatin1String("RET ISLR")) {
                        avisos << sin_concepto(QStringLiteral("ISLR"), rs);
                        break;
                    }
                    if (QLatin1String(k.clase) == QLatin1String("RET ISLR 2")) continue;
                }
                const QDate fecha = fecha_de(rs.campo(QStringLiteral("fecha_ret")));
                if (mismo_dia(fecha, fecha_de(rs.campo(QStringLiteral("fecha_emision"))))) continue;
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const QString numero = QString::number(rs.entero_largo(QStringLiteral("numero")));
                Concepto con;
                try {
                    con = concepto(c, rs.campo(QStringLiteral("concepto")), k.tipo_concepto, true);
                } catch (const ErrorBD&) {
                    if (!paso_a_paso) throw;
                }
                filas.push_back(fila_retencion(rs, QLatin1String(k.clase), {tipo, numero}, tipo, numero, fecha, QLatin1String(k.marca),
                                               con.cuenta, con.descripcion, cliente_de(rs)));
            }
        } catch (const ErrorBD& e) {
            if (!paso_a_paso || !abierta) avisos << e.mensaje();
        }
        // Withholdings already in the journal are not offered again, also those read before a
        // failure ended their list.
        try {
            quitar_retenciones_en_diario(c, filas, desde, false);
        } catch (const ErrorBD& e) {
            avisos << e.mensaje();
        }
    }
    // Municipal tax of a sales document dated on another day than the document. Only its own
    // posted marker keeps it out: a document may carry several on one concept, so a line of that
    // concept already in the journal does not mean that this one was posted.
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, a.tipo, a.codcli, b.razonsocial, d.imp_id, "
                                   "d.imp_fecha, d.imp_ret, d.imp_base * d.imp_porc / 100 - d.imp_stndo AS monto_ret"
                                   " FROM imp_mun d INNER JOIN encventa a ON a.tipo_doc = d.imp_td AND a.numero = d.imp_nro"
                                   " INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo"
                                   " INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc"
                                   " WHERE d.imp_fecha >= ? AND d.imp_fecha < ? AND a.status <> 'ANULADO'"
                                   " AND c.td_fiscal = ? AND d.nro_asi IS NULL ORDER BY d.imp_fecha, a.tipo_doc, a.numero, d.imp_id"),
                 {p.desde(), p.hasta().addDays(1), sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.nulo(QStringLiteral("imp_ret"))) {
                avisos << sin_concepto(QStringLiteral("impuesto municipal"), rs);
                break;
            }
            const QDate fecha = fecha_de(rs.campo(QStringLiteral("imp_fecha")));
            if (mismo_dia(fecha, fecha_de(rs.campo(QStringLiteral("fecha_emision"))))) continue;
            const Concepto con = concepto(c, rs.campo(QStringLiteral("imp_ret")), 1, true);
            const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
            const QString numero = QString::number(rs.entero_largo(QStringLiteral("numero")));
            filas.push_back(fila_retencion(rs, QStringLiteral("MUN"), {tipo, numero, rs.entero_largo(QStringLiteral("imp_id"))}, tipo,
                                           numero, fecha, QStringLiteral("*IMPUESTO MUNICIPAL*"), con.cuenta, con.descripcion,
                                           cliente_de(rs)));
        }
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

// The figures of a sales document that its row shows and its voucher takes.
struct DocumentoVenta {
    QString tipo;
    QString numero;
    QString cliente;
    QString tipo_cli;
    QString codcli;
    QDate emision;
    QDate vence;
    double total = 0;
    double tiva = 0;
    double porc_dcto = 0;
    double igtf = 0;
    double ret_iva = 0;   // withheld on the issue day
    double ret_islr = 0;
    QVariant concepto_iva;
    QVariant concepto_islr;
    QString serie_ctto;
    QString nro_ctto;
    QString numeroa;
    double ret_stndo = 0;
    // Null figures: the list leaves their positions empty.
    bool total_nulo = false, tiva_nulo = false, porc_dcto_nulo = false, ret_stndo_nulo = false;
    int obra = 0;
    bool anulado = false;
    bool contabilizado = false;
};

DocumentoVenta leer_documento(const Recordset& rs) {
    DocumentoVenta d;
    d.tipo = rs.texto(QStringLiteral("tipo_doc"));
    d.numero = QString::number(rs.entero_largo(QStringLiteral("numero")));
    d.cliente = rs.texto(QStringLiteral("razonsocial"));
    d.tipo_cli = rs.texto(QStringLiteral("tipo"));
    d.codcli = rs.texto(QStringLiteral("codcli"));
    d.emision = fecha_de(rs.campo(QStringLiteral("fecha_emision")));
    d.vence = fecha_de(rs.campo(QStringLiteral("fecha_vence")));
    d.total = rs.doble(QStringLiteral("total"));
    d.tiva = rs.doble(QStringLiteral("tiva"));
    d.porc_dcto = rs.doble(QStringLiteral("porc_dcto"));
    d.igtf = rs.doble(QStringLiteral("igtf"));
    if (rs.doble(QStringLiteral("porc_ret_iva")) > 0 && mismo_dia(fecha_de(rs.campo(QStringLiteral("fecha_iva"))), d.emision))
        d.ret_iva = rs.doble(QStringLiteral("porc_ret_iva")) / 100 * d.tiva;
    if (rs.doble(QStringLiteral("porc_ret_islr")) > 0 && mismo_dia(fecha_de(rs.campo(QStringLiteral("fecha_islr"))), d.emision))
        d.ret_islr += rs.doble(QStringLiteral("total_islr"));
    if (rs.doble(QStringLiteral("porc_ret_islr2")) > 0 && mismo_dia(fecha_de(rs.campo(QStringLiteral("fecha_islr2"))), d.emision))
        d.ret_islr += rs.doble(QStringLiteral("total_islr2"));
    d.concepto_iva = rs.campo(QStringLiteral("ret_iva"));
    d.concepto_islr = rs.campo(QStringLiteral("ret_islr"));
    d.serie_ctto = rs.texto(QStringLiteral("tipo_ctto"));
    d.nro_ctto = rs.texto(QStringLiteral("nro_ctto"));
    const QString tipo_a = rs.texto(QStringLiteral("tipo_doca"));
    const QString num_a = rs.campo(QStringLiteral("numeroa")).isNull() ? QString() : rs.campo(QStringLiteral("numeroa")).toString().trimmed();
    if (tipo_a == d.tipo && !num_a.isEmpty() && a_numero(num_a) != d.numero.toLongLong())
        d.numeroa = QString::number(qlonglong(a_numero(num_a)));
    d.ret_stndo = rs.doble(QStringLiteral("ret_stndo"));
    d.total_nulo = rs.nulo(QStringLiteral("total"));
    d.tiva_nulo = rs.nulo(QStringLiteral("tiva"));
    d.porc_dcto_nulo = rs.nulo(QStringLiteral("porc_dcto"));
    d.ret_stndo_nulo = rs.nulo(QStringLiteral("ret_stndo"));
    d.obra = rs.entero(QStringLiteral("cod_obra"));
    d.anulado = rs.texto(QStringLiteral("status")) == QLatin1String("ANULADO");
    d.contabilizado = !rs.nulo(QStringLiteral("nro_asi"));
    return d;
}

const char* kCamposVenta =
    "SELECT a.tipo_doc, a.numero, a.fecha_emision, a.fecha_vence, a.total, a.tiva, a.porc_dcto, a.ret_iva, a.porc_ret_iva,"
    " a.fecha_iva, a.ret_islr, a.porc_ret_islr, a.fecha_islr, a.total_islr, a.porc_ret_islr2, a.fecha_islr2, a.total_islr2,"
    " a.ret_stndo, a.tipo, a.codcli, a.tipo_ctto, a.nro_ctto, a.tipo_doca, a.numeroa, a.status, a.nro_asi, a.cod_obra,"
    " b.razonsocial, (SELECT SUM(fi_adic) FROM factura_igtf WHERE fi_td = a.tipo_doc AND fi_nro = a.numero) AS igtf";

FilaPendiente fila_documento(Conexion& c, const DocumentoVenta& d, double cobrado) {
    FilaPendiente f = nueva_fila_pendiente();
    f.clase = QStringLiteral("DOC");
    f.clave = {d.tipo, d.numero};
    // A concept that cannot be read leaves its account and description empty: the row is listed.
    auto leido = [&](const QVariant& id, int tipo) {
        try {
            return concepto(c, id, tipo, true);
        } catch (const ErrorBD&) {
            return Concepto{};
        }
    };
    const Concepto islr = leido(d.concepto_islr, 1);
    const Concepto iva = leido(d.concepto_iva, 0);
    f.columnas[0] = d.tipo;
    f.columnas[1] = d.numero;
    f.columnas[2] = d.cliente;
    f.columnas[3] = fecha_dma(d.emision);
    f.columnas[4] = d.vence.isValid() && d.vence == d.emision ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO");
    f.columnas[5] = d.total_nulo ? QString() : monto_lista(d.total + d.igtf);
    f.columnas[6] = d.tiva_nulo ? QString() : monto_lista(d.tiva);
    f.columnas[7] = d.porc_dcto_nulo ? QString() : monto_lista(d.porc_dcto);
    f.columnas[8] = cifra_lista(cobrado);
    f.columnas[9] = islr.cuenta;
    f.columnas[10] = islr.descripcion;
    f.columnas[11] = cifra_lista(d.ret_islr);
    f.columnas[12] = iva.cuenta;
    f.columnas[13] = iva.descripcion;
    f.columnas[14] = cifra_lista(d.ret_iva);
    f.columnas[15] = d.ret_stndo_nulo ? QString() : cifra_lista(d.ret_stndo);
    f.columnas[16] = d.tipo_cli + QLatin1Char(' ') + d.codcli;
    f.columnas[17] = d.serie_ctto;
    f.columnas[18] = d.nro_ctto;
    f.columnas[19] = d.numeroa;
    return f;
}

// ---------------------------------------------------------------- vouchers

// What a sales voucher reads: the document, its unposted municipal tax rows and its lines
// grouped by account (by article text too unless the run groups by accounts).
struct LineaVenta {
    QString cc_venta;
    QString cc_dev;
    QString desc_art;
    QVariant id_cc;
    double subtotal = 0;
};
struct LecturaVenta {
    DocumentoVenta d;
    std::vector<MunicipalDocumento> municipales;
    std::vector<LineaVenta> lineas;
};

const char* kCamposMunicipalVenta =
    "SELECT d.imp_td, d.imp_nro, d.imp_id, d.imp_fecha, r.ret_cc_vta, r.ret_descripcion, "
    "d.imp_base * d.imp_porc / 100 - d.imp_stndo AS monto FROM imp_mun d LEFT JOIN ret_islr r ON d.imp_ret = r.ret_id ";
MunicipalDocumento leer_municipal(const Recordset& m) { return leer_municipal_documento(m, QStringLiteral("ret_cc_vta")); }

// The grouped lines of the documents that `filtro` (over renventa r) chooses, each document's in order.
QString sql_lineas_venta(bool agrupado, const QString& filtro) {
    if (agrupado)
        return QStringLiteral("SELECT r.tipo_doc, r.numero, ar.cc_venta, ar.cc_dev, MAX(r.id_cc) AS id_cc, '' AS desc_art, "
                              "SUM(r.precio * r.cantidad - r.precio * r.cantidad * r.dcto / 100) AS subtotal "
                              "FROM renventa r INNER JOIN articulos ar ON r.codart = ar.codigo WHERE ") +
               filtro +
               QStringLiteral(" GROUP BY r.tipo_doc, r.numero, ar.cc_venta, r.cc_art, ar.cc_dev "
                              "ORDER BY r.tipo_doc, r.numero, ar.cc_venta, r.cc_art, ar.cc_dev");
    return QStringLiteral("SELECT r.tipo_doc, r.numero, ar.cc_venta, MAX(ar.cc_dev) AS cc_dev, r.desc_art, r.id_cc, "
                          "SUM(r.precio * r.cantidad - r.precio * r.cantidad * r.dcto / 100) AS subtotal "
                          "FROM renventa r INNER JOIN articulos ar ON r.codart = ar.codigo WHERE ") +
           filtro +
           QStringLiteral(" GROUP BY r.tipo_doc, r.numero, ar.cc_venta, r.desc_art, ar.cc_dif, r.id_cc, r.cc_art "
                          "ORDER BY r.tipo_doc, r.numero, MIN(r.id_renglon)");
}
LineaVenta leer_linea(const Recordset& g) {
    return {g.texto(QStringLiteral("cc_venta")), g.texto(QStringLiteral("cc_dev")), g.texto(QStringLiteral("desc_art")),
            g.nulo(QStringLiteral("id_cc")) ? QVariant() : QVariant(g.entero(QStringLiteral("id_cc"))),
            // (the server hands the sum of the lines net of discount at nine decimals: five, and four
            // more for the quotient)
            suma_de_columna(g.campo(QStringLiteral("subtotal")), 9)};
}

QString clave_venta(const QString& tipo, qlonglong numero) { return tipo + QLatin1Char(' ') + QString::number(numero); }

// The records of the rows read by leer_lote_ventas, and the transaction they serve.
struct LoteVentas {
    quint64 transaccion = 0;
    bool agrupado = false;
    QHash<QString, LecturaVenta> documentos;
};
LoteVentas& lote_ventas() {
    static LoteVentas l;
    return l;
}

// The documents of the rows, their municipal tax rows and their lines, in three reads.
void leer_lote_ventas(Conexion& c, const std::vector<const FilaPendiente*>& filas, const PeriodoContable& p) {
    LoteVentas& l = lote_ventas();
    l.documentos.clear();
    l.transaccion = c.numero_transaccion();
    l.agrupado = p.agrupado_cuentas;
    // Documents by type: "tipo = ? AND numero IN (...)" for each type of the rows.
    QHash<QString, QVariantList> por_tipo;
    QStringList tipos;
    for (const FilaPendiente* f : filas) {
        const QString tipo = f->clave.value(0).toString();
        if (!por_tipo.contains(tipo)) tipos << tipo;
        por_tipo[tipo] << f->clave.value(1).toString().toLongLong();
    }
    for (const QString& tipo : tipos) {
        const QVariantList& numeros = por_tipo[tipo];
        QVariantList v{tipo};
        v += numeros;
        const QString marcas = QStringList(int(numeros.size()), QStringLiteral("?")).join(QLatin1Char(','));
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(kCamposVenta) + QLatin1String(kDesdeVentas) +
                        QStringLiteral(" WHERE a.tipo_doc = ? AND a.numero IN (%1)").arg(marcas), v);
        QHash<QString, LecturaVenta> leidos;
        for (; !rs.eof(); rs.siguiente()) {
            LecturaVenta x;
            x.d = leer_documento(rs);
            leidos.insert(clave_venta(tipo, rs.entero_largo(QStringLiteral("numero"))), x);
        }
        Recordset m;
        m.abrir(c, QString::fromLatin1(kCamposMunicipalVenta) +
                       QStringLiteral("WHERE d.imp_td = ? AND d.imp_nro IN (%1) AND d.nro_asi IS NULL ORDER BY d.imp_nro, d.imp_id").arg(marcas),
                v);
        for (; !m.eof(); m.siguiente()) {
            auto it = leidos.find(clave_venta(tipo, m.entero_largo(QStringLiteral("imp_nro"))));
            if (it != leidos.end()) it->municipales.push_back(leer_municipal(m));
        }
        Recordset g;
        g.abrir(c, sql_lineas_venta(p.agrupado_cuentas, QStringLiteral("r.tipo_doc = ? AND r.numero IN (%1)").arg(marcas)), v);
        for (; !g.eof(); g.siguiente()) {
            auto it = leidos.find(clave_venta(tipo, g.entero_largo(QStringLiteral("numero"))));
            if (it != leidos.end()) it->lineas.push_back(leer_linea(g));
        }
        for (auto it = leidos.cbegin(); it != leidos.cend(); ++it) l.documentos.insert(it.key(), it.value());
    }
}

// The records of one document: from the run's reads when they serve, else read now.
std::optional<LecturaVenta> leer_venta(Conexion& c, const QString& tipo, const QString& numero, const PeriodoContable& p) {
    const LoteVentas& l = lote_ventas();
    if (lectura_vigente(c, l.transaccion) && l.agrupado == p.agrupado_cuentas) {
        auto it = l.documentos.constFind(clave_venta(tipo, numero.toLongLong()));
        if (it != l.documentos.constEnd()) return it.value();
    }
    Recordset rs;
    rs.abrir(c, QString::fromLatin1(kCamposVenta) + QLatin1String(kDesdeVentas) + QStringLiteral(" WHERE a.tipo_doc = ? AND a.numero = ?"),
             {tipo, numero.toLongLong()});
    if (rs.eof()) return std::nullopt;
    LecturaVenta x;
    x.d = leer_documento(rs);
    const QVariantList clave{x.d.tipo, x.d.numero.toLongLong()};
    Recordset m;
    m.abrir(c, QString::fromLatin1(kCamposMunicipalVenta) + QStringLiteral("WHERE d.imp_td = ? AND d.imp_nro = ? AND d.nro_asi IS NULL ORDER BY d.imp_id"),
            clave);
    for (; !m.eof(); m.siguiente()) x.municipales.push_back(leer_municipal(m));
    Recordset g;
    g.abrir(c, sql_lineas_venta(p.agrupado_cuentas, QStringLiteral("r.tipo_doc = ? AND r.numero = ?")), clave);
    for (; !g.eof(); g.siguiente()) x.lineas.push_back(leer_linea(g));
    return x;
}

ComprobanteContable armar_documento(Conexion& c, const FilaPendiente& fila, const PeriodoContable& p) {
    const QString tipo = fila.clave.value(0).toString();
    const QString numero = fila.clave.value(1).toString();
    const std::optional<LecturaVenta> lectura = leer_venta(c, tipo, numero, p);
    if (!lectura) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 ya no existe").arg(tipo, numero));
    const DocumentoVenta& d = lectura->d;
    if (d.anulado) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 está anulado").arg(tipo, numero));

    ComprobanteContable k;
    const QString n = d.numeroa.isEmpty() ? d.numero : d.numeroa;
    const QString td = d.tipo.trimmed();
    k.documento = td + QLatin1Char(' ') + d.numero + QStringLiteral(" DE ") + d.cliente.trimmed();
    k.fecha = d.emision;
    k.modulo = QStringLiteral("Ventas");
    k.descripcion = QStringLiteral("REG. VENTA FACT ") + td + QLatin1Char(' ') + n + QStringLiteral(" DE ") + d.cliente.trimmed();
    k.texto_documento = td + QLatin1Char(' ') + d.numero;
    k.tipo = d.tipo_cli.left(1);
    k.codigo = d.codcli;
    // The total, the IVA and the discount percentage as the list shows them, in the amount mask;
    // the withholdings at issue, the IGTF and the municipal tax with all their decimals.
    const double monto = monto_en_lista(d.total + d.igtf);
    const double tiva = monto_en_lista(d.tiva);
    const double porc_dcto = monto_en_lista(d.porc_dcto);
    k.mm_monto = monto;
    k.mm_tipo_doc = d.tipo;
    k.mm_id_mov = d.numero.toInt();

    // Accounts.
    const QString cxc = cuenta_cxc(c, d.tipo_cli, d.codcli, d.serie_ctto, d.nro_ctto);
    if (!existe_cuenta_plan(c, cxc)) throw ErrorContabilizacion(mensaje_cxc(), QString::fromLatin1(kPasoCuenta));
    const QString iva = cuenta_iva_del_lote(c, d.tipo, 1).trimmed();
    if (!existe_cuenta_plan(c, iva))
        throw ErrorContabilizacion(QStringLiteral("La cuenta contable del Débito Fiscal no existe") + kCr +
                                       QStringLiteral("chequee en el menú configuración => Tipo de Documentos ") +
                                       QStringLiteral("y  verifique la cuenta "),
                                   QString::fromLatin1(kPasoCuenta));
    // The party of the document at hand is left for the forms opened next.
    traspaso().documento_tipo_pago = k.tipo;
    traspaso().documento_cliente = k.codigo;

    // Municipal tax withheld on the issue day and not posted yet: it lowers the receivable and
    // has its own lines, so both take the same rows.
    std::vector<GrupoMunicipal> municipales;
    const double total_municipal =
        agrupar_municipales(lectura->municipales, [&](const QDate& f) { return mismo_dia(f, d.emision); }, municipales, k);

    // 1 receivable.
    const double cobrar = monto - d.ret_iva - d.ret_islr - total_municipal;
    if (monto != 0)
        k.agregar_monto(cxc, QStringLiteral("CXC ") + d.cliente.trimmed().toUpper(), cobrar, false);

    // 2 sales and returns by article group.
    for (const LineaVenta& g : lectura->lineas) {
        const double subtotal = g.subtotal;
        if (subtotal == 0) continue;
        const QString texto = p.agrupado_cuentas ? d.tipo + QLatin1Char(' ') + d.numero + QLatin1Char('/') + d.cliente : g.desc_art;
        const double v = subtotal * (1 - porc_dcto / 100);
        const QString venta = g.cc_venta.trimmed();
        QString cuenta = venta;
        if (subtotal < 0) {
            const QString dev = g.cc_dev.trimmed();
            if (!dev.isEmpty()) cuenta = dev;
        }
        if (!existe_cuenta_plan(c, cuenta))
            throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable del Producto/Servicio ") + texto + kCrLf +
                                       QStringLiteral(" vaya a Compras/Artículos") + kCrLf);
        RenglonAsiento& r = k.agregar(cuenta, texto, subtotal < 0 ? std::fabs(v) : 0, subtotal > 0 ? v : 0);
        if (subtotal > 0 && !g.id_cc.isNull()) r.id_cc = g.id_cc;
        r.id_obr = d.obra;
    }

    const QString sufijo = QStringLiteral(" FACT # ") + td + QLatin1Char(' ') + n;
    // 3 IGTF.
    if (d.igtf > 0) k.agregar(empresa().empresa_cc_vigtf, QStringLiteral("IGTF Factura # ") + td + QLatin1Char(' ') + n, 0, d.igtf);
    // 4 debit-fiscal IVA.
    if (tiva > 0) k.agregar(iva, descripcion_cuenta_del_lote(c, iva) + sufijo, 0, tiva);
    else if (tiva < 0)
        k.agregar(iva, descripcion_cuenta_del_lote(c, iva) + QStringLiteral(" FACT # ") + td + QLatin1Char(' ') + d.numero,
                  -tiva, 0);
    // 5, 6 withholdings made at issue.
    if (d.ret_iva != 0) {
        const Concepto con = concepto(c, d.concepto_iva, 0, true);
        k.agregar_monto(con.cuenta, con.descripcion + sufijo, d.ret_iva, false);
    }
    if (d.ret_islr != 0) {
        const Concepto con = concepto(c, d.concepto_islr, 1, true);
        k.agregar_monto(con.cuenta, con.descripcion + sufijo, d.ret_islr, false);
    }
    // 7 municipal tax.
    for (const GrupoMunicipal& g : municipales) k.agregar(g.cuenta, g.descripcion + sufijo, g.monto, 0);

    k.sellos.insert(k.sellos.begin(), SelloOrigen{QStringLiteral("encventa"), QStringLiteral("nro_asi"),
                                                  QStringLiteral("tipo_doc = ? AND numero = ?"), {d.tipo, d.numero.toLongLong()}, true, true});
    return k;
}

ComprobanteContable armar_retencion(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const QString tipo = fila.clave.value(0).toString();
    const QString numero = fila.clave.value(1).toString();
    Recordset rs;
    double monto = 0;
    QDate fecha;
    Concepto con;
    SelloOrigen sello;
    if (fila.clase == QLatin1String("MUN")) {
        rs.abrir(c, QStringLiteral("SELECT a.tipo, a.codcli, b.razonsocial, a.status, d.imp_fecha, d.imp_ret, "
                                   "d.imp_base * d.imp_porc / 100 - d.imp_stndo AS monto_ret") +
                        QLatin1String(kDesdeVentas) +
                        QStringLiteral(" INNER JOIN imp_mun d ON a.tipo_doc = d.imp_td AND a.numero = d.imp_nro WHERE d.imp_id = ?"),
                 {fila.clave.value(2)});
        if (rs.eof()) throw ErrorContabilizacion(QStringLiteral("El impuesto municipal de %1 %2 ya no existe").arg(tipo, numero));
        monto = rs.doble(QStringLiteral("monto_ret"));
        fecha = fecha_de(rs.campo(QStringLiteral("imp_fecha")));
        con = concepto(c, rs.campo(QStringLiteral("imp_ret")), 1, true);
        sello = {QStringLiteral("imp_mun"), QStringLiteral("nro_asi"), QStringLiteral("imp_id = ?"), {fila.clave.value(2)}, true};
    } else {
        const ClaseRetencionVenta* k = clase_retencion(fila.clase);
        if (!k) throw ErrorContabilizacion(QStringLiteral("Retención desconocida: %1").arg(fila.clase));
        rs.abrir(c, QStringLiteral("SELECT a.tipo, a.codcli, b.razonsocial, a.status, a.%1 AS fecha_ret, %2 AS monto_ret, a.%3 AS concepto")
                            .arg(QLatin1String(k->fecha), QLatin1String(k->monto), QLatin1String(k->concepto)) +
                        QLatin1String(kDesdeVentas) + QStringLiteral(" WHERE a.tipo_doc = ? AND a.numero = ?"),
                 {tipo, numero.toLongLong()});
        if (rs.eof()) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 ya no existe").arg(tipo, numero));
        monto = rs.doble(QStringLiteral("monto_ret"));
        fecha = fecha_de(rs.campo(QStringLiteral("fecha_ret")));
        con = concepto(c, rs.campo(QStringLiteral("concepto")), k->tipo_concepto, true);
        sello = {QStringLiteral("encventa"), QLatin1String(k->sello), QStringLiteral("tipo_doc = ? AND numero = ?"),
                 {tipo, numero.toLongLong()}, true};
    }
    if (rs.texto(QStringLiteral("status")) == QLatin1String("ANULADO"))
        throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 está anulado").arg(tipo, numero));
    monto = monto_en_lista(monto);
    const QString cliente = rs.texto(QStringLiteral("razonsocial")).trimmed();
    const QString tipo_cli = rs.texto(QStringLiteral("tipo"));
    const QString codcli = rs.texto(QStringLiteral("codcli"));
    // The party of the last withholding taken is left for the forms opened next.
    traspaso().documento_tipo_pago = tipo_cli.left(1);
    traspaso().documento_cliente = codcli;

    ComprobanteContable k;
    k.documento = tipo.trimmed() + QLatin1Char(' ') + numero + QStringLiteral(" DE ") + cliente;
    k.fecha = fecha;
    k.modulo = QStringLiteral("Ventas");
    k.descripcion = QStringLiteral("REG. RETENCIONES FACT ") + tipo.trimmed() + QLatin1Char(' ') + numero.trimmed() +
                    QStringLiteral(" DE ") + cliente;
    k.texto_documento = tipo.trimmed() + QLatin1Char(' ') + numero.trimmed();
    k.tipo = tipo_cli.left(1);
    k.codigo = codcli;
    // The withholding's own document names the currency rows.
    k.mm_monto = monto;
    k.mm_tipo_doc = tipo;
    k.mm_id_mov = numero.toInt();

    const QString cxc = contrapartida_del_lote(c, 1, tipo_cli + QLatin1Char(' ') + codcli).trimmed();
    if (!existe_cuenta_plan(c, cxc)) throw ErrorContabilizacion(mensaje_cxc());
    if (!existe_cuenta_plan(c, con.cuenta)) {
        // Every sales withholding but the first ISLR one is checked under IVA.
        const QString marca = fila.columna(4);
        throw ErrorContabilizacion(aviso_falta_cuenta_retencion(marca, marca == QLatin1String("*RET ISLR*")));
    }
    const QString nombre = cliente.toUpper();
    lineas_retencion(k, cxc, QStringLiteral("CXC ") + nombre, con.cuenta,
                     con.descripcion + QLatin1Char('\\') + tipo.trimmed() + QLatin1Char(' ') + numero.trimmed() + QLatin1Char('\\') + nombre,
                     monto, false, sello);
    return k;
}

}  // namespace

std::vector<FilaPendiente> listar_retenciones_ventas_pendientes(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    return listar_retenciones(c, p, avisos);
}

std::vector<FilaPendiente> listar_ventas_pendientes_contabilizar(Conexion& c, const PeriodoContable& p) {
    return filas_documentos_pendientes(
        c, p,
        QString::fromLatin1(kCamposVenta) + QLatin1String(kDesdeVentas), QStringLiteral("a.fecha_emision"),
        QStringLiteral("c.td_fiscal = ? AND c.td_ne = 0"),
        {sesion().dialecto_verdadero},
        // What was collected on each, in one read; when it cannot be read, nothing collected.
        [&] {
            try {
                return totales_cobrados_documentos_emitidos(p.desde(), p.hasta());
            } catch (const ErrorBD&) {
                return QHash<QString, double>{};
            }
        },
        [&](const Recordset& rs, const QHash<QString, double>& cobrado) {
            const DocumentoVenta d = leer_documento(rs);
            return fila_documento(c, d, cobrado.value(d.tipo + QLatin1Char(' ') + d.numero));
        });
}

void registrar_fuente_ventas() {
    registrar_fuente_retenciones_y_documentos(QStringLiteral("Ventas"), listar_retenciones, listar_ventas_pendientes_contabilizar,
                                              {{}, armar_retencion, false}, {{}, armar_documento, true, leer_lote_ventas});
}

}  // namespace morvel
