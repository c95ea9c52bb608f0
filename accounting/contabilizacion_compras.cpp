// The "Compras" source of the posting engine: pending purchase documents and the withholdings
// the company made on them, and their vouchers.
#include "accounting/contabilizacion.h"

#include "core/db/suma_columna.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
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
bool mismo_mes(const QDate& a, const QDate& b) {
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

// The tables in the order of the nested join they stand for, without its parentheses: the same
// rows and plan, where SQLite prepares a join of nested parentheses several times slower.
const char* kDesdeCompras =
    " FROM tipo_doc c INNER JOIN enccompra a ON c.td_tipo = a.tipo_doc INNER JOIN proveedor b ON a.codprov = b.codprov";

struct ClaseRetencionCompra {
    const char* clase;
    const char* nombre;  // in the warning of a withholding without its concept
    const char* marca;
    const char* fecha;
    const char* monto;
    const char* filtro;
    const char* concepto;
    int tipo_concepto;
    const char* sello;
    const char* orden;  // the date the list is ordered by: the second ISLR's by the first one's
};
const ClaseRetencionCompra kRetencionesCompra[] = {
    {"RET ISLR", "ISLR", "*RET ISLR*", "fecha_islr", "((a.porc_ret_islr / 100) * a.total_islr) - a.ret_stndo",
     "((a.porc_ret_islr / 100) * a.total_islr) - a.ret_stndo", "ret_islr", 1, "nro_asi_islr", "fecha_islr"},
    {"RET ISLR 2", "ISLR 2", "*RET ISLR 2*", "fecha_islr2", "((a.porc_ret_islr2 / 100) * a.total_islr2) - a.ret_stndo2",
     "((a.porc_ret_islr2 / 100) * a.total_islr2) - a.ret_stndo2", "ret_islr2", 1, "nro_asi_islr2", "fecha_islr"},
    // (the IVA withheld: iva_retenible_compra_sql × porc_ret_iva, given where it is read)
    {"RET IVA", "IVA", "*RET IVA*", "fecha_iva", nullptr, "(a.porc_ret_iva / 100) * a.tiva",
     "ret_iva", 0, "nro_asi_iva", "fecha_iva"},
};
// The amount a kind of withholding takes from a purchase (a.), as SQL.
QString monto_retencion(const ClaseRetencionCompra& k) {
    return k.monto ? QString::fromLatin1(k.monto)
                   : iva_retenible_compra_sql(QStringLiteral("a.")) + QStringLiteral(" * (a.porc_ret_iva / 100)");
}
const ClaseRetencionCompra* clase_retencion(const QString& clase) {
    for (const ClaseRetencionCompra& k : kRetencionesCompra)
        if (clase == QLatin1String(k.clase)) return &k;
    return nullptr;
}

struct Concepto {
    QString cuenta;
    QString descripcion;
};
Concepto concepto(Conexion& c, const QVariant& id, int tipo) {
    if (id.isNull()) return {};
    const QString tabla = tipo == 1 ? QStringLiteral("ret_islr") : QStringLiteral("ret_iva");
    const QStringList v = recordar_consulta(tabla + QStringLiteral("|ret_cc_cpra|") + id.toString(), [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT ret_cc_cpra, ret_descripcion FROM %1 WHERE ret_id = ?").arg(tabla), {id});
        if (rs.eof()) return QStringList();
        return QStringList{rs.campo(0).toString().trimmed(), rs.campo(1).toString()};
    });
    return {v.value(0), v.value(1)};
}

std::vector<FilaPendiente> listar_retenciones(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    std::vector<FilaPendiente> filas;
    for (const ClaseRetencionCompra& k : kRetencionesCompra) {
        const std::size_t desde = filas.size();
        try {
            const QString monto = monto_retencion(k);
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_declaracion, a.%1 AS fecha_ret, "
                                       "%2 AS monto_ret, a.%3 AS concepto, b.nombre AS razonsocial%4"
                                       " WHERE a.%1 >= ? AND a.%1 < ? AND a.status <> 'ANULADO' AND %5 <> 0"
                                       " AND a.%6 IS NULL AND COALESCE(DATE(a.%1) = DATE(a.fecha_declaracion), 0) = 0"
                                       " ORDER BY a.%7, a.tipo_doc, a.numero")
                            .arg(QLatin1String(k.fecha), monto, QLatin1String(k.concepto), QLatin1String(kDesdeCompras),
                                 QLatin1String(k.filtro), QLatin1String(k.sello), QLatin1String(k.orden)),
                     {p.desde(), p.hasta().addDays(1)});
            for (; !rs.eof(); rs.siguiente()) {
                // a withholding of the declaration's day goes with the document's entry (the
                // server leaves those out already; this check stays for dates it cannot compare)
                const QDate fecha = fecha_de(rs.campo(QStringLiteral("fecha_ret")));
                if (mismo_dia(fecha, fecha_de(rs.campo(QStringLiteral("fecha_declaracion"))))) continue;
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const QString numero = rs.texto(QStringLiteral("numero"));
                const QString prov = rs.texto(QStringLiteral("codprov"));
                if (rs.nulo(QStringLiteral("concepto"))) {
                    // a withholding without its concept cannot be posted: its list ends here
                    avisos << aviso_retencion_sin_concepto(tipo, numero, QLatin1String(k.nombre));
                    break;
                }
                const Concepto con = concepto(c, rs.campo(QStringLiteral("concepto")), k.tipo_concepto);
                filas.push_back(fila_retencion(rs, QLatin1String(k.clase), {tipo, numero, prov}, tipo, numero, fecha,
                                               QLatin1String(k.marca), con.cuenta, con.descripcion, prov));
            }
        } catch (const ErrorBD& e) {
            avisos << e.mensaje();
        }
        // Withholdings already in the journal are not offered again, also those read before a
        // failure ended their list.
        try {
            quitar_retenciones_en_diario(c, filas, desde, true);
        } catch (const ErrorBD& e) {
            avisos << e.mensaje();
        }
    }
    // Municipal withholdings dated in another month than the declaration. Only their own posted
    // marker keeps them out: a document may carry several on one concept, so a line of that
    // concept already in the journal does not mean that this one was posted.
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_declaracion, d.imp_id, d.imp_fecha, d.imp_ret, "
                                   "d.imp_base * d.imp_porc / 100 AS monto_ret, b.nombre AS razonsocial"
                                   " FROM imp_mun d INNER JOIN enccompra a ON a.tipo_doc = d.imp_td AND a.numero = d.imp_nro_fc"
                                   " AND a.codprov = d.imp_codprov INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc"
                                   " INNER JOIN proveedor b ON a.codprov = b.codprov WHERE d.imp_fecha >= ? AND d.imp_fecha < ? AND a.status <> 'ANULADO'"
                                   " AND d.nro_asi IS NULL ORDER BY a.fecha_islr, a.tipo_doc, a.numero, d.imp_id"),
                 {p.desde(), p.hasta().addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            const QDate fecha = fecha_de(rs.campo(QStringLiteral("imp_fecha")));
            if (mismo_mes(fecha, fecha_de(rs.campo(QStringLiteral("fecha_declaracion"))))) continue;
            const QString tipo = rs.texto(QStringLiteral("tipo_doc")), numero = rs.texto(QStringLiteral("numero"));
            const QString prov = rs.texto(QStringLiteral("codprov"));
            const QVariantList clave{tipo, numero, prov, rs.entero_largo(QStringLiteral("imp_id"))};
            if (rs.nulo(QStringLiteral("imp_ret"))) {
                // The row is listed before its concept is looked up: it stays, without the
                // concept's account and description nor the supplier, and its list ends here.
                filas.push_back(fila_retencion(rs, QStringLiteral("MUN"), clave, tipo, numero, fecha, QStringLiteral("*RET MUNICIPAL*"),
                                               QString(), QString(), QString()));
                avisos << aviso_retencion_sin_concepto(tipo, numero, QStringLiteral("retención municipal"));
                break;
            }
            const Concepto con = concepto(c, rs.campo(QStringLiteral("imp_ret")), 1);
            filas.push_back(fila_retencion(rs, QStringLiteral("MUN"), clave, tipo, numero, fecha, QStringLiteral("*RET MUNICIPAL*"),
                                           con.cuenta, con.descripcion, prov));
        }
    } catch (const ErrorBD& e) {
        avisos << e.mensaje();
    }
    return filas;
}

struct DocumentoCompra {
    QString tipo;
    QString numero;
    QString codprov;
    QString proveedor;
    QDate declaracion;
    QDate emision;
    QDate vence;
    double total = 0;
    double igtf = 0;
    double iva = 0;
    double ret_islr = 0;
    double ret_iva = 0;
    QVariant concepto_islr;
    QVariant concepto_iva;
    QString dpro;
    int ncre = 0;
    bool anulado = false;
};

const char* kCamposCompra =
    "SELECT a.tipo_doc, a.numero, a.codprov, a.fecha_declaracion, a.fecha_emision, a.fecha_vence, a.total, a.tiva, a.tiva_adi, a.piva_adi, a.biva_adi,"
    " a.ret_islr, a.porc_ret_islr, a.total_islr, a.ret_stndo, a.fecha_islr, a.porc_ret_islr2, a.total_islr2, a.ret_stndo2,"
    " a.ret_iva, a.porc_ret_iva, a.fecha_iva, a.dpro, a.ncre, a.status, a.nro_asi, b.nombre AS razonsocial,"
    " (SELECT SUM(fi_adic) FROM factura_igtf WHERE fi_td = a.tipo_doc AND fi_doc = a.numero AND fi_cpr = a.codprov) AS igtf";

DocumentoCompra leer_documento(const Recordset& rs) {
    DocumentoCompra d;
    d.tipo = rs.texto(QStringLiteral("tipo_doc"));
    d.numero = rs.texto(QStringLiteral("numero"));
    d.codprov = rs.texto(QStringLiteral("codprov"));
    d.proveedor = rs.texto(QStringLiteral("razonsocial"));
    d.declaracion = fecha_de(rs.campo(QStringLiteral("fecha_declaracion")));
    d.emision = fecha_de(rs.campo(QStringLiteral("fecha_emision")));
    d.vence = fecha_de(rs.campo(QStringLiteral("fecha_vence")));
    d.total = rs.doble(QStringLiteral("total"));
    d.igtf = rs.doble(QStringLiteral("igtf"));
    // the IVA the purchase bears once: a purchase's additional-rate lines have theirs inside tiva
    const double tiva = iva_retenible_compra(rs.doble(QStringLiteral("tiva")), rs.doble(QStringLiteral("tiva_adi")),
                                             rs.doble(QStringLiteral("piva_adi")), rs.doble(QStringLiteral("biva_adi")));
    d.iva = redondear(tiva, 2);
    if (mismo_dia(fecha_de(rs.campo(QStringLiteral("fecha_islr"))), d.declaracion))
        d.ret_islr = redondear((rs.doble(QStringLiteral("porc_ret_islr")) / 100 * rs.doble(QStringLiteral("total_islr")) -
                                rs.doble(QStringLiteral("ret_stndo"))) +
                                   (rs.doble(QStringLiteral("porc_ret_islr2")) / 100 * rs.doble(QStringLiteral("total_islr2")) -
                                    rs.doble(QStringLiteral("ret_stndo2"))),
                               2);
    if (mismo_dia(fecha_de(rs.campo(QStringLiteral("fecha_iva"))), d.declaracion))
        d.ret_iva = redondear(tiva * rs.doble(QStringLiteral("porc_ret_iva")) / 100, 2);
    d.concepto_islr = rs.campo(QStringLiteral("ret_islr"));
    d.concepto_iva = rs.campo(QStringLiteral("ret_iva"));
    d.dpro = rs.texto(QStringLiteral("dpro"));
    d.ncre = rs.entero(QStringLiteral("ncre"));
    d.anulado = rs.texto(QStringLiteral("status")) == QLatin1String("ANULADO");
    return d;
}

FilaPendiente fila_documento(Conexion& c, const DocumentoCompra& d, double pagado) {
    FilaPendiente f = nueva_fila_pendiente();
    f.clase = QStringLiteral("DOC");
    f.clave = {d.tipo, d.numero, d.codprov};
    const Concepto islr = concepto(c, d.concepto_islr, 1);
    const Concepto iva = concepto(c, d.concepto_iva, 0);
    f.columnas[0] = d.tipo;
    f.columnas[1] = d.numero;
    f.columnas[2] = d.proveedor;
    f.columnas[3] = fecha_dma(d.declaracion);
    f.columnas[4] = d.emision.isValid() && d.emision == d.vence ? QStringLiteral("CONTADO") : QStringLiteral("CREDITO");
    f.columnas[5] = monto_lista(d.total + d.igtf);
    f.columnas[6] = cifra_lista(d.iva);
    f.columnas[7] = d.codprov;
    f.columnas[8] = cifra_lista(redondear(pagado + d.ret_iva + d.ret_islr, 2));
    f.columnas[9] = islr.cuenta;
    f.columnas[10] = islr.descripcion;
    f.columnas[11] = cifra_lista(d.ret_islr);
    f.columnas[12] = iva.cuenta;
    f.columnas[13] = iva.descripcion;
    f.columnas[14] = cifra_lista(d.ret_iva);
    f.columnas[15] = d.dpro;
    f.columnas[16] = QString::number(d.ncre);
    return f;
}

// What a purchase voucher reads: the document, its unposted municipal withholdings, its lines
// grouped by account (by article text too unless the run groups by accounts) and the account
// distributions of its articles.
struct LineaCompra {
    QString cc_compra;
    QString cc_art;
    QString desc_art;
    QVariant id_cc;
    int id_obr = 0;
    QString codart;
    double subtotal = 0;
    double aduana = 0;
};
struct DistribucionCompra {
    QString cuenta;
    int id_cc = 0;
    double porc = 0;
    QString descripcion;
};
struct LecturaCompra {
    DocumentoCompra d;
    std::vector<MunicipalDocumento> municipales;
    std::vector<LineaCompra> lineas;
    QHash<QString, std::vector<DistribucionCompra>> distribuciones;  // by article code (clave_texto)
};

// Texts compared as both back ends compare them (without case, trailing spaces left out).
QString clave_texto(const QString& t) { return t.trimmed().toUpper(); }
QString clave_compra(const QString& tipo, const QString& numero, const QString& codprov) {
    return clave_texto(tipo) + QLatin1Char('|') + clave_texto(numero) + QLatin1Char('|') + clave_texto(codprov);
}

const char* kCamposMunicipalCompra =
    "SELECT d.imp_td, d.imp_nro_fc, d.imp_codprov, d.imp_id, d.imp_fecha, r.ret_cc_cpra, r.ret_descripcion, "
    "d.imp_base * d.imp_porc / 100 - d.imp_stndo AS monto FROM imp_mun d LEFT JOIN ret_islr r ON d.imp_ret = r.ret_id ";
MunicipalDocumento leer_municipal(const Recordset& m) { return leer_municipal_documento(m, QStringLiteral("ret_cc_cpra")); }

QString sql_lineas_compra(const Conexion& c, bool agrupado, const QString& filtro) {
    // (each line's price times quantity to 3 decimals, rounded alike on both back ends)
    const QString subtotal = QStringLiteral("SUM(%1) AS subtotal, SUM(r.total_aduana) AS aduana ")
                                 .arg(redondeo_sql(c, QStringLiteral("r.precio * r.cantidad"), 3));
    if (agrupado)
        return QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, ar.cc_compra, r.cc_art, '' AS desc_art, r.id_cc, r.id_obr, r.codart, ") +
               subtotal + QStringLiteral("FROM rencompra r INNER JOIN articulos ar ON r.codart = ar.codigo WHERE ") + filtro +
               QStringLiteral(" GROUP BY r.tipo_doc, r.numero, r.codprov, ar.cc_compra, r.id_cc, r.cc_art, r.id_obr, r.codart "
                              "ORDER BY r.tipo_doc, r.numero, r.codprov, MIN(r.id_renglon)");
    return QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov, ar.cc_compra, MAX(r.cc_art) AS cc_art, r.desc_art, r.id_cc, r.id_obr, "
                          "r.codart, ") +
           subtotal + QStringLiteral("FROM rencompra r INNER JOIN articulos ar ON r.codart = ar.codigo WHERE ") + filtro +
           QStringLiteral(" GROUP BY r.tipo_doc, r.numero, r.codprov, ar.cc_compra, r.desc_art, r.id_cc, r.id_obr, r.codart "
                          "ORDER BY r.tipo_doc, r.numero, r.codprov, MIN(r.id_renglon)");
}

LineaCompra leer_linea(const Recordset& g) {
    return {g.texto(QStringLiteral("cc_compra")), g.texto(QStringLiteral("cc_art")), g.texto(QStringLiteral("desc_art")),
            g.nulo(QStringLiteral("id_cc")) ? QVariant() : QVariant(g.entero(QStringLiteral("id_cc"))),
            g.entero(QStringLiteral("id_obr")), g.texto(QStringLiteral("codart")), suma_de_columna(g.campo(QStringLiteral("subtotal")), 3),
            suma_de_columna(g.campo(QStringLiteral("aduana")))};
}

const char* kCamposDistribucion =
    "SELECT x.cod_art, x.tipo_doc, x.numero, x.codprov, x.cta_cble, x.id_cc, x.porc, x.descripcion FROM art_cc x "
    "INNER JOIN plan_cuentas pc ON pc.codigo = x.cta_cble WHERE ";
DistribucionCompra leer_distribucion(const Recordset& x) {
    return {x.texto(QStringLiteral("cta_cble")), x.entero(QStringLiteral("id_cc")), x.doble(QStringLiteral("porc")),
            x.texto(QStringLiteral("descripcion"))};
}

struct LoteCompras {
    quint64 transaccion = 0;
    bool agrupado = false;
    QHash<QString, LecturaCompra> documentos;
};
LoteCompras& lote_compras() {
    static LoteCompras l;
    return l;
}

// The rows' documents by type and supplier (the municipal rows left out), each number once.
struct GrupoCompras {
    QString tipo;
    QString codprov;
    QStringList numeros;
};
std::vector<GrupoCompras> agrupar_documentos(const std::vector<const FilaPendiente*>& filas) {
    std::vector<GrupoCompras> grupos;
    QHash<QString, std::size_t> indice;  // "tipo|codprov"
    for (const FilaPendiente* f : filas) {
        if (f->clase == QLatin1String("MUN")) continue;
        const QString tipo = f->clave.value(0).toString();
        const QString codprov = f->clave.value(2).toString();
        const QString g = tipo + QLatin1Char('|') + codprov;
        auto it = indice.find(g);
        if (it == indice.end()) {
            it = indice.insert(g, grupos.size());
            grupos.push_back({tipo, codprov, {}});
        }
        QStringList& numeros = grupos[it.value()].numeros;
        if (!numeros.contains(f->clave.value(1).toString())) numeros << f->clave.value(1).toString();
    }
    return grupos;
}

// The documents of the rows with their municipal withholdings, lines and distributions, in four
// reads for each type and supplier of the rows.
void leer_lote_compras(Conexion& c, const std::vector<const FilaPendiente*>& filas, const PeriodoContable& p) {
    LoteCompras& l = lote_compras();
    l.documentos.clear();
    l.transaccion = c.numero_transaccion();
    l.agrupado = p.agrupado_cuentas;
    std::vector<QDate> fechas;  // each entry is dated on its document's declaration
    for (const GrupoCompras& grupo : agrupar_documentos(filas)) {
        const QString& tipo = grupo.tipo;
        const QString& codprov = grupo.codprov;
        const QStringList& numeros = grupo.numeros;
        const QString marcas = QStringList(int(numeros.size()), QStringLiteral("?")).join(QLatin1Char(','));
        QVariantList v{tipo, codprov};
        for (const QString& n : numeros) v << n;
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(kCamposCompra) + QLatin1String(kDesdeCompras) +
                        QStringLiteral(" WHERE a.tipo_doc = ? AND a.codprov = ? AND a.numero IN (%1)").arg(marcas), v);
        QHash<QString, LecturaCompra> leidos;
        for (; !rs.eof(); rs.siguiente()) {
            LecturaCompra x;
            x.d = leer_documento(rs);
            leidos.insert(clave_compra(x.d.tipo, x.d.numero, x.d.codprov), x);
        }
        Recordset m;
        m.abrir(c, QString::fromLatin1(kCamposMunicipalCompra) +
                       QStringLiteral("WHERE d.imp_td = ? AND d.imp_codprov = ? AND d.imp_nro_fc IN (%1) AND d.nro_asi IS NULL "
                                      "ORDER BY d.imp_nro_fc, d.imp_id").arg(marcas), v);
        for (; !m.eof(); m.siguiente()) {
            auto it = leidos.find(clave_compra(m.texto(QStringLiteral("imp_td")), m.texto(QStringLiteral("imp_nro_fc")),
                                               m.texto(QStringLiteral("imp_codprov"))));
            if (it != leidos.end()) it->municipales.push_back(leer_municipal(m));
        }
        Recordset r;
        r.abrir(c, sql_lineas_compra(c, p.agrupado_cuentas, QStringLiteral("r.tipo_doc = ? AND r.codprov = ? AND r.numero IN (%1)").arg(marcas)), v);
        for (; !r.eof(); r.siguiente()) {
            auto it = leidos.find(clave_compra(r.texto(QStringLiteral("tipo_doc")), r.texto(QStringLiteral("numero")),
                                               r.texto(QStringLiteral("codprov"))));
            if (it != leidos.end()) it->lineas.push_back(leer_linea(r));
        }
        // The distributions are looked up by the trimmed texts.
        QVariantList vt{tipo.trimmed(), codprov.trimmed()};
        for (const QString& n : numeros) vt << n.trimmed();
        Recordset x;
        x.abrir(c, QString::fromLatin1(kCamposDistribucion) +
                       QStringLiteral("x.tipo_doc = ? AND x.codprov = ? AND x.numero IN (%1) ORDER BY x.cta_cble, x.id_cc").arg(marcas),
                vt);
        for (; !x.eof(); x.siguiente()) {
            auto it = leidos.find(clave_compra(x.texto(QStringLiteral("tipo_doc")), x.texto(QStringLiteral("numero")),
                                               x.texto(QStringLiteral("codprov"))));
            if (it != leidos.end()) it->distribuciones[clave_texto(x.texto(QStringLiteral("cod_art")))].push_back(leer_distribucion(x));
        }
        for (auto it = leidos.cbegin(); it != leidos.cend(); ++it) {
            fechas.push_back(it->d.declaracion);
            l.documentos.insert(it.key(), it.value());
        }
    }
    // the day numbers of the declaration dates, read at once when the first entry is numbered
    anticipar_fechas_asiento(c, fechas);
}

std::optional<LecturaCompra> leer_compra(Conexion& c, const QString& tipo, const QString& numero, const QString& codprov,
                                         const PeriodoContable& p) {
    const LoteCompras& l = lote_compras();
    if (lectura_vigente(c, l.transaccion) && l.agrupado == p.agrupado_cuentas) {
        auto it = l.documentos.constFind(clave_compra(tipo, numero, codprov));
        if (it != l.documentos.constEnd()) return it.value();
    }
    Recordset rs;
    rs.abrir(c, QString::fromLatin1(kCamposCompra) + QLatin1String(kDesdeCompras) +
                    QStringLiteral(" WHERE a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
             {tipo, numero, codprov});
    if (rs.eof()) return std::nullopt;
    LecturaCompra x;
    x.d = leer_documento(rs);
    const QVariantList clave{x.d.tipo, x.d.numero, x.d.codprov};
    Recordset m;
    m.abrir(c, QString::fromLatin1(kCamposMunicipalCompra) +
                   QStringLiteral("WHERE d.imp_td = ? AND d.imp_nro_fc = ? AND d.imp_codprov = ? AND d.nro_asi IS NULL ORDER BY d.imp_id"),
            clave);
    for (; !m.eof(); m.siguiente()) x.municipales.push_back(leer_municipal(m));
    Recordset r;
    r.abrir(c, sql_lineas_compra(c, p.agrupado_cuentas, QStringLiteral("r.tipo_doc = ? AND r.numero = ? AND r.codprov = ?")), clave);
    for (; !r.eof(); r.siguiente()) x.lineas.push_back(leer_linea(r));
    Recordset d;
    d.abrir(c, QString::fromLatin1(kCamposDistribucion) +
                   QStringLiteral("x.tipo_doc = ? AND x.numero = ? AND x.codprov = ? ORDER BY x.cta_cble, x.id_cc"),
            {x.d.tipo.trimmed(), x.d.numero.trimmed(), x.d.codprov.trimmed()});
    for (; !d.eof(); d.siguiente()) x.distribuciones[clave_texto(d.texto(QStringLiteral("cod_art")))].push_back(leer_distribucion(d));
    return x;
}

ComprobanteContable armar_documento(Conexion& c, const FilaPendiente& fila, const PeriodoContable& p) {
    const QString tipo = fila.clave.value(0).toString();
    const QString numero = fila.clave.value(1).toString();
    const QString codprov = fila.clave.value(2).toString();
    const std::optional<LecturaCompra> lectura = leer_compra(c, tipo, numero, codprov, p);
    if (!lectura) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 ya no existe").arg(tipo, numero));
    const DocumentoCompra& d = lectura->d;
    if (d.anulado) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 está anulado").arg(tipo, numero));

    const QString td = d.tipo.trimmed();
    const QString nt = d.numero.trimmed();
    ComprobanteContable k;
    k.documento = td + QLatin1Char(' ') + nt + QStringLiteral(" DE ") + d.proveedor.trimmed();
    k.fecha = d.declaracion;
    k.modulo = QStringLiteral("Compras");
    k.descripcion = QStringLiteral("REG. COMPRA FACT ") + k.documento;
    k.texto_documento = td + QLatin1Char(' ') + nt;
    k.codprov = d.codprov;
    k.ajustar_diferencia = true;
    // The total as the list shows it, in the amount mask.
    const double t = monto_en_lista(d.total + d.igtf);
    k.mm_monto = t;
    k.mm_tipo_doc = d.tipo;
    k.mm_numero = d.numero;
    k.mm_proveedor = d.codprov;

    const QString cxp = contrapartida_del_lote(c, 2, d.codprov).trimmed();
    if (cxp.isEmpty())
        throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable de cuentas por pagar ") + kCrLf +
                                   QStringLiteral(" vaya a configuracion/datos empresa/contable") + kCrLf);

    // Municipal withholdings dated in the declaration month and not posted yet: they lower the
    // payable and have their own lines, so both take the same rows.
    std::vector<GrupoMunicipal> municipales;
    const double m_total =
        agrupar_municipales(lectura->municipales, [&](const QDate& f) { return mismo_mes(f, d.declaracion); }, municipales, k);

    const QString sufijo = QStringLiteral(" FACT # ") + td + QLatin1Char(' ') + nt;
    // 1 payable.
    if (t != 0) {
        const double pagar = t - (m_total + d.ret_islr + d.ret_iva);
        k.agregar_monto(cxp, QStringLiteral("CXP ") + d.proveedor.trimmed().toUpper(), pagar, true);
    }
    // 2 municipal withholdings.
    for (const GrupoMunicipal& g : municipales) k.agregar(g.cuenta, g.descripcion + sufijo, 0, g.monto);
    // 3 ISLR withheld on the declaration day.
    const Concepto islr = concepto(c, d.concepto_islr, 1);
    if (d.ret_islr != 0) {
        if (islr.cuenta.isEmpty())
            throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable del ISLR ") + islr.descripcion + kCrLf +
                                       QStringLiteral(" vaya a Configuracion/Retenciones de ISLR") + kCrLf);
        k.agregar_monto(islr.cuenta, islr.descripcion, d.ret_islr, true);
    }
    // 4 IGTF.
    if (d.igtf > 0) k.agregar(empresa().empresa_cc_cigtf, QStringLiteral("IGTF Factura # ") + td + QLatin1Char(' ') + nt, d.igtf, 0);
    // 5 IVA withheld on the declaration day.
    const Concepto iva = concepto(c, d.concepto_iva, 0);
    if (d.ret_iva != 0) {
        if (iva.cuenta.isEmpty())
            throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable de la retención IVA ") + kCrLf +
                                       QStringLiteral(" vaya a Configuracion/Retenciones de IVA") + kCrLf);
        k.agregar_monto(iva.cuenta, iva.descripcion, d.ret_iva, true);
    }
    // 6 articles, with their customs and their account distributions.
    for (const LineaCompra& g : lectura->lineas) {
        const double s = g.subtotal;
        if (s == 0) continue;
        const double aduana = g.aduana;
        const QString texto = p.agrupado_cuentas ? td + QLatin1Char(' ') + nt + QLatin1Char('/') + d.proveedor : g.desc_art;
        const QString compra = g.cc_compra.trimmed();
        const QString propia = g.cc_art.trimmed();
        QString cuenta = compra;
        if (s > 0) {
            if (compra.isEmpty() && propia.isEmpty())
                throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable del Producto/Servicio ") + texto + kCrLf +
                                           QStringLiteral(" vaya a Compras/Artículos") + kCrLf);
            if (!propia.isEmpty()) cuenta = propia;
        }
        const double valor = std::fabs(s) + aduana;
        const std::vector<DistribucionCompra> ninguna;
        const auto dist = lectura->distribuciones.constFind(clave_texto(g.codart));
        const std::vector<DistribucionCompra>& partes = dist == lectura->distribuciones.constEnd() ? ninguna : dist.value();
        if (partes.empty()) {
            RenglonAsiento& r = k.agregar(cuenta, texto, s > 0 ? valor : 0, s > 0 ? 0 : valor);
            r.id_cc = g.id_cc;
            r.id_obr = g.id_obr;
        }
        for (const DistribucionCompra& x : partes) {
            const double parte = valor * x.porc / 100;
            const QString desc = x.descripcion.trimmed();
            RenglonAsiento& r = k.agregar(x.cuenta, desc.isEmpty() ? texto : desc, s > 0 ? parte : 0, s > 0 ? 0 : parte);
            r.id_cc = x.id_cc;
            r.id_obr = g.id_obr;
        }
    }
    // 7 IVA.
    if (d.iva != 0) {
        const QString credito = cuenta_iva_del_lote(c, d.tipo, 2).trimmed();
        if (credito.isEmpty())
            throw ErrorContabilizacion(QStringLiteral("Falta la cuenta contable de Crédito Fiscal ") + kCrLf +
                                       QStringLiteral(" vaya a Configuracion/Tipo de Documentos") + kCrLf);
        const QString cuenta = d.ncre == 0 ? credito : cuenta_iva_del_lote(c, d.tipo, 3).trimmed();
        k.agregar_monto(cuenta, descripcion_cuenta_del_lote(c, cuenta) + sufijo, d.iva, false);
    }
    k.sellos.insert(k.sellos.begin(), SelloOrigen{QStringLiteral("enccompra"), QStringLiteral("nro_asi"),
                                                  QStringLiteral("tipo_doc = ? AND numero = ? AND codprov = ?"),
                                                  {d.tipo, d.numero, d.codprov}, true, true});
    return k;
}

// What a withholding voucher reads of its document.
struct RetencionLeida {
    QString razonsocial;
    QString status;
    QDate fecha;
    double monto = 0;
    QVariant concepto;
};

struct LoteRetenciones {
    quint64 transaccion = 0;
    QHash<QString, RetencionLeida> retenciones;  // "clase|" + clave_compra
    QHash<qlonglong, RetencionLeida> municipales;  // by imp_id
};
LoteRetenciones& lote_retenciones() {
    static LoteRetenciones l;
    return l;
}

const char* kCamposMunicipal =
    "SELECT d.imp_id, b.nombre AS razonsocial, a.status, d.imp_fecha, d.imp_ret, d.imp_base * d.imp_porc / 100 AS monto_ret";
const char* kDesdeMunicipal =
    " INNER JOIN imp_mun d ON a.tipo_doc = d.imp_td AND a.numero = d.imp_nro_fc AND a.codprov = d.imp_codprov";
RetencionLeida leer_retencion_municipal(const Recordset& rs) {
    return {rs.texto(QStringLiteral("razonsocial")), rs.texto(QStringLiteral("status")), fecha_de(rs.campo(QStringLiteral("imp_fecha"))),
            rs.doble(QStringLiteral("monto_ret")), rs.campo(QStringLiteral("imp_ret"))};
}

// The withholdings (all three kinds) of the documents of the rows, one read for each type and
// supplier of the rows, and the municipal ones of the municipal rows, in one read; then the day
// numbers of the dates their entries take, at once.
void leer_lote_retenciones(Conexion& c, const std::vector<const FilaPendiente*>& filas, const PeriodoContable&) {
    LoteRetenciones& l = lote_retenciones();
    l.retenciones.clear();
    l.municipales.clear();
    l.transaccion = c.numero_transaccion();
    QString campos = QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, b.nombre AS razonsocial, a.status");
    int i = 0;
    for (const ClaseRetencionCompra& k : kRetencionesCompra) {
        campos += QStringLiteral(", a.%1 AS f%4, %2 AS m%4, a.%3 AS c%4")
                      .arg(QLatin1String(k.fecha), monto_retencion(k), QLatin1String(k.concepto))
                      .arg(i++);
    }
    for (const GrupoCompras& grupo : agrupar_documentos(filas)) {
        QVariantList v{grupo.tipo, grupo.codprov};
        for (const QString& n : grupo.numeros) v << n;
        const QStringList& numeros = grupo.numeros;
        Recordset rs;
        rs.abrir(c, campos + QLatin1String(kDesdeCompras) +
                        QStringLiteral(" WHERE a.tipo_doc = ? AND a.codprov = ? AND a.numero IN (%1)")
                            .arg(QStringList(int(numeros.size()), QStringLiteral("?")).join(QLatin1Char(','))),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString doc = clave_compra(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")),
                                             rs.texto(QStringLiteral("codprov")));
            int j = 0;
            for (const ClaseRetencionCompra& k : kRetencionesCompra) {
                const QString n = QString::number(j++);
                l.retenciones.insert(QLatin1String(k.clase) + QLatin1Char('|') + doc,
                                     {rs.texto(QStringLiteral("razonsocial")), rs.texto(QStringLiteral("status")),
                                      fecha_de(rs.campo(QStringLiteral("f") + n)), rs.doble(QStringLiteral("m") + n),
                                      rs.campo(QStringLiteral("c") + n)});
            }
        }
    }
    QVariantList ids;
    for (const FilaPendiente* f : filas)
        if (f->clase == QLatin1String("MUN")) ids << f->clave.value(3);
    if (!ids.isEmpty()) {
        leer_por_partes(c, QString::fromLatin1(kCamposMunicipal) + QLatin1String(kDesdeCompras) + QLatin1String(kDesdeMunicipal) +
                               QStringLiteral(" WHERE d.imp_id IN (%1)"),
                        {}, ids, [&](const Recordset& rs) {
                            const qlonglong id = rs.entero_largo(QStringLiteral("imp_id"));
                            if (!l.municipales.contains(id)) l.municipales.insert(id, leer_retencion_municipal(rs));
                        });
    }
    std::vector<QDate> fechas;  // each entry is dated on its withholding
    for (const FilaPendiente* f : filas) {
        if (f->clase == QLatin1String("MUN")) {
            auto it = l.municipales.constFind(f->clave.value(3).toLongLong());
            if (it != l.municipales.constEnd()) fechas.push_back(it->fecha);
            continue;
        }
        auto it = l.retenciones.constFind(f->clase + QLatin1Char('|') + clave_compra(f->clave.value(0).toString(),
                                                                                     f->clave.value(1).toString(),
                                                                                     f->clave.value(2).toString()));
        if (it != l.retenciones.constEnd()) fechas.push_back(it->fecha);
    }
    anticipar_fechas_asiento(c, fechas);
}

ComprobanteContable armar_retencion(Conexion& c, const FilaPendiente& fila, const PeriodoContable&) {
    const QString tipo = fila.clave.value(0).toString();
    const QString numero = fila.clave.value(1).toString();
    const QString codprov = fila.clave.value(2).toString();
    double monto = 0;
    QDate fecha;
    Concepto con;
    SelloOrigen sello;
    RetencionLeida leida;
    if (fila.clase == QLatin1String("MUN")) {
        const LoteRetenciones& l = lote_retenciones();
        auto it = lectura_vigente(c, l.transaccion) ? l.municipales.constFind(fila.clave.value(3).toLongLong())
                                                    : l.municipales.constEnd();
        if (it != l.municipales.constEnd()) {
            leida = it.value();
        } else {
            Recordset rs;
            rs.abrir(c, QString::fromLatin1(kCamposMunicipal) + QLatin1String(kDesdeCompras) + QLatin1String(kDesdeMunicipal) +
                            QStringLiteral(" WHERE d.imp_id = ?"),
                     {fila.clave.value(3)});
            if (rs.eof()) throw ErrorContabilizacion(QStringLiteral("La retención municipal de %1 %2 ya no existe").arg(tipo, numero));
            leida = leer_retencion_municipal(rs);
        }
        con = concepto(c, leida.concepto, 1);
        sello = {QStringLiteral("imp_mun"), QStringLiteral("nro_asi"), QStringLiteral("imp_id = ?"), {fila.clave.value(3)}, true, true};
    } else {
        const ClaseRetencionCompra* k = clase_retencion(fila.clase);
        if (!k) throw ErrorContabilizacion(QStringLiteral("Retención desconocida: %1").arg(fila.clase));
        const LoteRetenciones& l = lote_retenciones();
        auto it = lectura_vigente(c, l.transaccion)
                      ? l.retenciones.constFind(fila.clase + QLatin1Char('|') + clave_compra(tipo, numero, codprov))
                      : l.retenciones.constEnd();
        if (it != l.retenciones.constEnd()) {
            leida = it.value();
        } else {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT b.nombre AS razonsocial, a.status, a.%1 AS fecha_ret, %2 AS monto_ret, a.%3 AS concepto")
                                .arg(QLatin1String(k->fecha), monto_retencion(*k), QLatin1String(k->concepto)) +
                            QLatin1String(kDesdeCompras) + QStringLiteral(" WHERE a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
                     {tipo, numero, codprov});
            if (rs.eof()) throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 ya no existe").arg(tipo, numero));
            leida = {rs.texto(QStringLiteral("razonsocial")), rs.texto(QStringLiteral("status")),
                     fecha_de(rs.campo(QStringLiteral("fecha_ret"))), rs.doble(QStringLiteral("monto_ret")),
                     rs.campo(QStringLiteral("concepto"))};
        }
        con = concepto(c, leida.concepto, k->tipo_concepto);
        sello = {QStringLiteral("enccompra"), QLatin1String(k->sello), QStringLiteral("tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {tipo, numero, codprov}, true, true};
    }
    monto = leida.monto;
    fecha = leida.fecha;
    if (leida.status == QLatin1String("ANULADO"))
        throw ErrorContabilizacion(QStringLiteral("El documento %1 %2 está anulado").arg(tipo, numero));
    monto = monto_en_lista(monto);
    const QString proveedor = leida.razonsocial.trimmed();
    // The supplier of the last withholding taken is left for the forms opened next.
    traspaso().documento_cliente = codprov;

    ComprobanteContable k;
    k.documento = tipo.trimmed() + QLatin1Char(' ') + numero.trimmed() + QStringLiteral(" DE ") + proveedor;
    k.fecha = fecha;
    k.modulo = QStringLiteral("Compras");
    k.descripcion = QStringLiteral("REG. RETENCIONES ") + k.documento;
    k.texto_documento = tipo.trimmed() + QLatin1Char(' ') + numero.trimmed();
    k.codprov = codprov;
    k.mm_monto = monto;
    k.mm_tipo_doc = tipo;
    k.mm_numero = numero;
    k.mm_proveedor = codprov;

    const QString cxp = contrapartida_del_lote(c, 2, codprov).trimmed();
    if (!existe_cuenta_plan(c, cxp))
        throw ErrorContabilizacion(QStringLiteral("La cuenta contable CXP de compras no existe") + kCr +
                                   QStringLiteral("chequee en el menú configuración => datos de la empresa ") +
                                   QStringLiteral("y en la pestaña contable verifique la(s) cuenta(s) "));
    if (!existe_cuenta_plan(c, con.cuenta)) {
        // Every purchase withholding but the IVA one is checked under ISLR.
        const QString marca = fila.columna(4);
        throw ErrorContabilizacion(aviso_falta_cuenta_retencion(marca, marca != QLatin1String("*RET IVA*")));
    }
    const QString nombre = proveedor.toUpper();
    lineas_retencion(k, cxp, QStringLiteral("CXP ") + nombre, con.cuenta,
                     con.descripcion + QLatin1Char('\\') + tipo.trimmed() + QLatin1Char(' ') + numero.trimmed() + QLatin1Char('\\') +
                         nombre + QLatin1Char(' ') + fila.columna(0) + QLatin1Char(' ') + fila.columna(1) + QLatin1Char('/') + proveedor,
                     monto, true, sello);
    return k;
}

}  // namespace

std::vector<FilaPendiente> listar_retenciones_compras_pendientes(Conexion& c, const PeriodoContable& p, QStringList& avisos) {
    return listar_retenciones(c, p, avisos);
}

std::vector<FilaPendiente> listar_compras_pendientes_contabilizar(Conexion& c, const PeriodoContable& p) {
    return filas_documentos_pendientes(
        c, p,
        QString::fromLatin1(kCamposCompra) + QLatin1String(kDesdeCompras), QStringLiteral("a.fecha_declaracion"),
        QStringLiteral("(c.td_fiscal = ? OR c.td_pago = ?) AND c.td_di = 0"),
        {sesion().dialecto_verdadero, sesion().dialecto_verdadero},
        // What was paid on each, in one read.
        [&] { return totales_pagados_documentos_declarados(p.desde(), p.hasta()); },
        [&](const Recordset& rs, const QHash<QString, double>& pagado) {
            const DocumentoCompra d = leer_documento(rs);
            return fila_documento(c, d, pagado.value(d.tipo + QLatin1Char(' ') + d.numero + QLatin1Char(' ') + d.codprov));
        });
}

void registrar_fuente_compras() {
    registrar_fuente_retenciones_y_documentos(QStringLiteral("Compras"), listar_retenciones, listar_compras_pendientes_contabilizar,
                                              {{}, armar_retencion, false, leer_lote_retenciones}, {{}, armar_documento, false, leer_lote_compras});
}

void registrar_fuente_ventas();
void registrar_fuente_depreciacion();
void registrar_fuente_nominas();
void registrar_fuente_aportes();
void registrar_fuente_bancos();
void registrar_fuente_almacenes();

void registrar_fuentes_contables() {
    registrar_fuente_ventas();
    registrar_fuente_compras();
    registrar_fuente_depreciacion();
    registrar_fuente_nominas();
    registrar_fuente_aportes();
    registrar_fuente_bancos();
    registrar_fuente_almacenes();
}

}  // namespace morvel
