#include "core/db/suma_columna.h"
#include "core/negocio/totales.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

namespace morvel {

namespace {

double r2(double v) { return redondear(v, 2); }

LineaTotalesCompra linea_compra(const Recordset& rs) {
    LineaTotalesCompra l;
    l.monto = exigir_numero(rs.campo(QStringLiteral("precio"))) * exigir_numero(rs.campo(QStringLiteral("cantidad")));
    l.letra = rs.texto(QStringLiteral("tipo_iva"));
    l.porc = exigir_numero(rs.campo(QStringLiteral("porc_iva")));
    return l;
}

const QString kLineasCompra = QStringLiteral("SELECT precio, cantidad, tipo_iva, porc_iva FROM rencompra "
                                             "WHERE tipo_doc = ? AND numero = ? AND codprov = ?");
const QString kTotalesCompra = QStringLiteral("UPDATE enccompra SET total = ?, subtotal = ?, total_excento = ?, tiva = ?, "
                                              "piva_red = ?, tiva_red = ?, biva_red = ?");

void totales_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha,
                    bool alicuotas) {
    const double general = porcentaje_iva_vigente(QStringLiteral("A"), fecha);
    std::vector<LineaTotalesCompra> lineas;
    {
        Recordset rs;
        rs.abrir(kLineasCompra, {tipo, numero, proveedor});
        for (; !rs.eof(); rs.siguiente()) lineas.push_back(linea_compra(rs));
    }
    QString sql = kTotalesCompra;
    QVariantList valores = totales_de_compra(lineas, general);
    if (alicuotas) {
        sql += QStringLiteral(", piva = ?, piva_adi = 0, tiva_adi = 0, biva_adi = 0");
        valores << general;
    }
    sql += QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?");
    valores << tipo << numero << proveedor;
    conexion().ejecutar(sql, valores);
}

}  // namespace

QVariantList totales_de_compra(const std::vector<LineaTotalesCompra>& lineas, double general) {
    double subtotal = 0, exento = 0, iva = 0, tasa_reducida = 0, base_reducida = 0, iva_reducido = 0;
    for (const LineaTotalesCompra& l : lineas) {
        subtotal += l.monto;
        if (l.letra == QLatin1String("E")) exento += l.monto;
        if (l.letra != QLatin1String("E") && l.letra != QLatin1String("A") && l.porc < general) {
            tasa_reducida = l.porc;
            base_reducida += l.monto;
            iva_reducido += tasa_reducida * l.monto / 100.0;
        }
        iva += l.porc * l.monto / 100.0;
    }
    const double piva_red = iva_reducido == 0 ? 0 : r2(tasa_reducida);
    return {r2(subtotal + iva), r2(subtotal), r2(exento), r2(iva), piva_red, r2(iva_reducido), r2(base_reducida)};
}

namespace {

// A line of lineas_totales(), its columns by position.
LineaTotalesVenta linea_totales(const Recordset& rs) {
    LineaTotalesVenta l;
    l.precio = exigir_numero(rs.campo(2));
    l.cantidad = exigir_numero(rs.campo(3));
    l.dcto = exigir_numero(rs.campo(4));
    l.tipo_iva = a_texto(rs.campo(5));
    l.porc_iva = exigir_numero(rs.campo(6));
    l.porc_dcto = a_doble(rs.campo(7));
    return l;
}

}  // namespace

// The header totals, in the columns' order of the update (see totales.h).
QVariantList totales_de_venta(const std::vector<LineaTotalesVenta>& lineas, double general,
                              const std::function<double(const QString&)>& tasa) {
    double subtotal = 0, exento = 0, iva = 0, tasa_reducida = 0, base_reducida = 0, iva_reducido = 0, general_dcto = 0;
    for (const LineaTotalesVenta& l : lineas) {
        const double neto = l.precio * l.cantidad * (1 - l.dcto / 100.0);
        subtotal += neto;
        if (l.tipo_iva == QLatin1String("E")) exento += neto;
        if (l.tipo_iva != QLatin1String("E") && l.tipo_iva != QLatin1String("A") && l.porc_iva < general) {
            tasa_reducida = tasa(l.tipo_iva);
            base_reducida += neto;
            iva_reducido += tasa_reducida * neto / 100.0;
        }
        iva += l.porc_iva * neto / 100.0;
        general_dcto = l.porc_dcto;
    }

    double total = r2(subtotal + iva);
    exento = r2(exento);
    subtotal = r2(subtotal) - exento;
    double descuento = 0;
    if (general_dcto != 0) {
        const double k = 1 - general_dcto / 100.0;
        descuento = r2((subtotal + exento) * general_dcto / 100.0);
        exento = r2(k * exento);
        subtotal = r2(k * subtotal);
        iva = r2(k * iva);
        total = r2(k * total);
        iva_reducido = r2(k * iva_reducido);
        base_reducida = r2(k * base_reducida);
    } else {
        iva = r2(iva);
        total = r2(total);
        iva_reducido = r2(iva_reducido);
        base_reducida = r2(base_reducida);
    }
    const double piva_red = iva_reducido == 0 ? 0 : r2(tasa_reducida);
    return {total, subtotal, exento, descuento, iva, piva_red, iva_reducido, base_reducida};
}

namespace {

// The lines' read up to its condition: tipo_doc, numero, precio, cantidad, dcto, tipo_iva, porc_iva
// and the header's porc_dcto, in this order; on MariaDB the amounts come as the server's text
// (the driver's own conversion of each amount costs most of a long read).
QString lineas_totales(const Conexion& c) {
    const bool texto = c.es_mysql();
    return QStringLiteral("SELECT r.tipo_doc, r.numero, %1, %2, %3, r.tipo_iva, %4, %5 "
                          "FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero ")
        .arg(columna_leida(QStringLiteral("r.precio"), QStringLiteral("precio"), texto),
             columna_leida(QStringLiteral("r.cantidad"), QStringLiteral("cantidad"), texto),
             columna_leida(QStringLiteral("r.dcto"), QStringLiteral("dcto"), texto),
             columna_leida(QStringLiteral("r.porc_iva"), QStringLiteral("porc_iva"), texto),
             columna_leida(QStringLiteral("e.porc_dcto"), QStringLiteral("porc_dcto"), texto));
}
// The totals of totales_de_venta, in its order; `descuento` false leaves the stored discount as it is.
QString actualizar_totales(bool descuento = true) {
    return QStringLiteral("UPDATE encventa SET total = ?, subtotal = ?, texcenta = ?, %1tiva = ?, "
                          "piva_red = ?, tiva_red = ?, biva_red = ? WHERE tipo_doc = ? AND numero = ?")
        .arg(descuento ? QStringLiteral("descuento = ?, ") : QString());
}

}  // namespace

void recalcular_totales_venta_guardada(const QString& tipo, const QString& numero, const QDate& fecha,
                                       short marcador_iva_variable, const std::function<double(const QString&)>& tasa_dada,
                                       bool descuento_general) {
    const QVariant nro = numero_como_valor(numero);
    const auto tasa = [&](const QString& letra) { return tasa_dada ? tasa_dada(letra) : porcentaje_iva_vigente(letra, fecha); };
    double general = tasa(QStringLiteral("A"));
    if (marcador_iva_variable == 1) {
        const QVariant base = valor_consulta(QStringLiteral("SELECT SUM(precio * cantidad) FROM renventa "
                                                            "WHERE tipo_doc = ? AND numero = ? AND tipo_iva = 'A'"),
                                             {tipo, nro});
        general -= (!base.isNull() && suma_de_columna(base) <= 2000000) ? 3 : 5;
    }
    std::vector<LineaTotalesVenta> lineas;
    {
        Recordset rs;
        rs.abrir(lineas_totales(conexion()) + QStringLiteral("WHERE r.tipo_doc = ? AND r.numero = ?"), {tipo, nro});
        for (; !rs.eof(); rs.siguiente()) {
            lineas.push_back(linea_totales(rs));
            if (!descuento_general) lineas.back().porc_dcto = 0;
        }
    }
    QVariantList v = totales_de_venta(lineas, general, tasa);
    if (!descuento_general) v.removeAt(3);  // descuento
    conexion().ejecutar(actualizar_totales(descuento_general), v << tipo << nro);
}

void recalcular_totales_ventas_guardadas(const QList<QPair<QString, qlonglong>>& documentos, const QDate& fecha,
                                         const LineasVentaConocidas& conocidas) {
    if (documentos.isEmpty()) return;
    Conexion& c = conexion();
    const double general = porcentaje_iva_vigente(QStringLiteral("A"), fecha);
    QHash<QString, double> tasas;
    const auto tasa = [&](const QString& letra) {
        auto it = tasas.find(letra);
        if (it == tasas.end()) it = tasas.insert(letra, porcentaje_iva_vigente(letra, fecha));
        return *it;
    };
    constexpr int kPorBloque = 500;
    for (qsizetype inicio = 0; inicio < documentos.size(); inicio += kPorBloque) {
        const QList<QPair<QString, qlonglong>> bloque = documentos.mid(inicio, kPorBloque);
        // each document's lines in their order, read for the whole block but those known
        QHash<QPair<QString, qlonglong>, std::vector<LineaTotalesVenta>> lineas;
        std::vector<const std::vector<LineaTotalesVenta>*> dadas(bloque.size(), nullptr);
        QStringList tipos;
        QHash<QString, QVariantList> numeros;
        for (qsizetype i = 0; i < bloque.size(); ++i) {
            const auto& d = bloque[i];
            if (conocidas && (dadas[size_t(i)] = conocidas(d)))
                continue;
            if (!numeros.contains(d.first)) tipos << d.first;
            numeros[d.first] << d.second;
        }
        const std::vector<LineaTotalesVenta> ninguna;
        const auto de = [&](qsizetype i) -> const std::vector<LineaTotalesVenta>& {
            if (dadas[size_t(i)]) return *dadas[size_t(i)];
            const auto l = lineas.constFind(bloque[i]);
            return l == lineas.cend() ? ninguna : *l;
        };
        for (const QString& tipo : tipos) {
            const QVariantList& n = numeros[tipo];
            Recordset rs;
            rs.abrir(lineas_totales(c) + QStringLiteral("WHERE r.tipo_doc = ? AND r.numero IN (") +
                         QStringList(n.size(), QStringLiteral("?")).join(u',') + QStringLiteral(") ORDER BY r.numero, r.id_renglon"),
                     QVariantList{tipo} + n);
            for (; !rs.eof(); rs.siguiente())
                lineas[{a_texto(rs.campo(0)), a_entero_largo(rs.campo(1))}].push_back(linea_totales(rs));
        }
        if (c.es_sqlite()) {
            SentenciaPreparada actualizar(c, actualizar_totales());
            for (qsizetype i = 0; i < bloque.size(); ++i) {
                QVariantList v = totales_de_venta(de(i), general, tasa);
                actualizar.ejecutar(v << bloque[i].first << bloque[i].second);
            }
            continue;
        }
        // MariaDB: the block's headers in one statement joined to their new figures
        const QStringList nombres{QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("x"),
                                  QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("pr"), QStringLiteral("ir"), QStringLiteral("br")};
        QVariantList v;
        for (qsizetype i = 0; i < bloque.size(); ++i) v << bloque[i].first << bloque[i].second << totales_de_venta(de(i), general, tasa);
        c.ejecutar(QStringLiteral("UPDATE encventa t INNER JOIN (%1) s ON t.tipo_doc = s.td AND t.numero = s.nu SET t.total = s.t, "
                                  "t.subtotal = s.s, t.texcenta = s.x, t.descuento = s.d, t.tiva = s.i, t.piva_red = s.pr, "
                                  "t.tiva_red = s.ir, t.biva_red = s.br")
                       .arg(tabla_de_valores(nombres, bloque.size())),
                   v);
    }
}

void recalcular_totales_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha) {
    totales_compra(tipo, numero, proveedor, fecha, false);
}

void recalcular_totales_compra_alicuotas(const QString& tipo, const QString& numero, const QString& proveedor,
                                         const QDate& fecha) {
    totales_compra(tipo, numero, proveedor, fecha, true);
}

void recalcular_totales_compras(const std::vector<DocumentoCompraClave>& documentos, double general) {
    if (documentos.empty()) return;
    Conexion& c = conexion();
    const bool sqlite = c.es_sqlite();
    // SQLite reads one document at a time: the statement is then the same for each and prepared
    // once, where a long derived table would cost more to prepare than the reads
    const std::size_t kPorBloque = sqlite ? 1 : 500;
    std::unique_ptr<SentenciaPreparada> actualizar;
    if (sqlite)
        actualizar = std::make_unique<SentenciaPreparada>(c, kTotalesCompra + QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?"));
    for (std::size_t inicio = 0; inicio < documentos.size(); inicio += kPorBloque) {
        const std::size_t fin = std::min(documentos.size(), inicio + kPorBloque);
        // every document's lines in the order the read of one document gives them (the line id),
        // matched to the block's documents by the database (which compares the keys its way)
        std::vector<std::vector<LineaTotalesCompra>> lineas(fin - inicio);
        {
            // the types and numbers named again as lists of values let the planner measure the
            // index on them (with stale statistics MariaDB may take the type's index alone)
            QVariantList v, tipos, numeros;
            QSet<QString> vistos_tipo, vistos_numero;
            for (std::size_t i = inicio; i < fin; ++i) {
                const DocumentoCompraClave& d = documentos[i];
                v << qlonglong(i - inicio) << d.tipo << d.numero << d.proveedor;
                if (!vistos_tipo.contains(d.tipo)) vistos_tipo.insert(d.tipo), tipos << d.tipo;
                if (!vistos_numero.contains(d.numero)) vistos_numero.insert(d.numero), numeros << d.numero;
            }
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT s.i, r.precio, r.cantidad, r.tipo_iva, r.porc_iva FROM (%1) s INNER JOIN rencompra r ON "
                                    "r.tipo_doc = s.td AND r.numero = s.nu AND r.codprov = s.cp WHERE r.tipo_doc IN (%2) AND "
                                    "r.numero IN (%3) ORDER BY s.i, r.id_renglon")
                         .arg(tabla_de_valores({QStringLiteral("i"), QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp")},
                                               qsizetype(fin - inicio)),
                              QStringList(tipos.size(), QStringLiteral("?")).join(u','),
                              QStringList(numeros.size(), QStringLiteral("?")).join(u',')),
                     v + tipos + numeros);
            for (; !rs.eof(); rs.siguiente()) lineas[std::size_t(a_entero(rs.campo(0)))].push_back(linea_compra(rs));
        }
        if (sqlite) {
            for (std::size_t i = inicio; i < fin; ++i) {
                QVariantList v = totales_de_compra(lineas[i - inicio], general);
                actualizar->ejecutar(v << documentos[i].tipo << documentos[i].numero << documentos[i].proveedor);
            }
            continue;
        }
        QVariantList v;
        for (std::size_t i = inicio; i < fin; ++i)
            v << documentos[i].tipo << documentos[i].numero << documentos[i].proveedor << totales_de_compra(lineas[i - inicio], general);
        c.ejecutar(QStringLiteral("UPDATE enccompra t INNER JOIN (%1) s ON t.tipo_doc = s.td AND t.numero = s.nu AND t.codprov = s.cp "
                                  "SET t.total = s.t, t.subtotal = s.s, t.total_excento = s.x, t.tiva = s.i, t.piva_red = s.pr, "
                                  "t.tiva_red = s.ir, t.biva_red = s.br")
                       .arg(tabla_de_valores({QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("cp"), QStringLiteral("t"),
                                              QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("i"), QStringLiteral("pr"),
                                              QStringLiteral("ir"), QStringLiteral("br")},
                                             qsizetype(fin - inicio))),
                   v);
    }
}

double total_detalle_cirugia_renglon(const QString& articulo_principal) {
    try {
        const Traspaso& tr = traspaso();
        return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(precio * cantidad) FROM ren_cir WHERE codpri = ? "
                                                             "AND tipo_doc = ? AND numero = ?"),
                                              {articulo_principal, tr.documento_tipo, numero_como_valor(tr.documento_numero)}));
    } catch (const ErrorBD&) {
        return 0;
    }
}

void cargar_detalle_cirugia_documento() {
    Traspaso& tr = traspaso();
    tr.renglones_documento.assign(1, RenglonDocumento{});
    // Every stored line, also one whose article was deleted since (its multiple is then 0):
    // the detail saved again must not lose it.
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.id_cod_alm, r.cantidad, r.precio, r.tipo_iva, r.porc_iva, "
                            "r.dcto, r.id_ubicacion, r.id_cc, r.nro_lote, r.fecha_vcto, r.alerta, r.codpri, r.id_renglon, "
                            "a.multiplo FROM ren_cir r LEFT JOIN articulos a ON a.codigo = r.codart "
                            "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
             {tr.documento_tipo, numero_como_valor(tr.documento_numero)});
    for (; !rs.eof(); rs.siguiente()) {
        tr.renglones_documento.emplace_back();
        RenglonDocumento& r = tr.renglones_documento[tr.renglones_documento.size() - 2];
        r.articulo = rs.campo(QStringLiteral("codart"));
        r.descripcion = rs.campo(QStringLiteral("desc_art"));
        r.almacen = rs.campo(QStringLiteral("id_cod_alm"));
        r.cantidad = exigir_numero(rs.campo(QStringLiteral("cantidad")));
        r.precio = exigir_numero(rs.campo(QStringLiteral("precio")));
        r.tipo_iva = rs.campo(QStringLiteral("tipo_iva"));
        r.porc_iva = exigir_numero(rs.campo(QStringLiteral("porc_iva")));
        r.descuento = exigir_numero(rs.campo(QStringLiteral("dcto")));
        r.monto = r.cantidad * r.precio;
        if (!rs.nulo(QStringLiteral("id_ubicacion"))) r.ubicacion = rs.campo(QStringLiteral("id_ubicacion"));
        r.centro_costo = rs.campo(QStringLiteral("id_cc"));
        r.lote = rs.texto(QStringLiteral("nro_lote"));
        r.vencimiento = rs.campo(QStringLiteral("fecha_vcto"));
        r.alerta = rs.entero(QStringLiteral("alerta"));
        r.articulo_principal = rs.texto(QStringLiteral("codpri"));
        r.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        r.precio_dolar = 0;
        r.multiplo = rs.doble(QStringLiteral("multiplo"));
    }
}

}  // namespace morvel
