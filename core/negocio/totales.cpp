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
#include <functional>
#include <vector>

namespace morvel {

namespace {

double r2(double v) { return redondear(v, 2); }

void totales_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha,
                    bool alicuotas) {
    const double general = porcentaje_iva_vigente(QStringLiteral("A"), fecha);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT precio, cantidad, tipo_iva, porc_iva FROM rencompra "
                            "WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo, numero, proveedor});
    double subtotal = 0, exento = 0, iva = 0, tasa_reducida = 0, base_reducida = 0, iva_reducido = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const double monto = exigir_numero(rs.campo(QStringLiteral("precio"))) *
                             exigir_numero(rs.campo(QStringLiteral("cantidad")));
        const QString letra = rs.texto(QStringLiteral("tipo_iva"));
        const double porc = exigir_numero(rs.campo(QStringLiteral("porc_iva")));
        subtotal += monto;
        if (letra == QLatin1String("E")) exento += monto;
        if (letra != QLatin1String("E") && letra != QLatin1String("A") && porc < general) {
            tasa_reducida = porc;
            base_reducida += monto;
            iva_reducido += tasa_reducida * monto / 100.0;
        }
        iva += porc * monto / 100.0;
    }
    rs.cerrar();
    const double total = r2(subtotal + iva);
    const double piva_red = iva_reducido == 0 ? 0 : r2(tasa_reducida);
    QString sql = QStringLiteral("UPDATE enccompra SET total = ?, subtotal = ?, total_excento = ?, tiva = ?, "
                                 "piva_red = ?, tiva_red = ?, biva_red = ?");
    QVariantList valores{total, r2(subtotal), r2(exento), r2(iva), piva_red, r2(iva_reducido), r2(base_reducida)};
    if (alicuotas) {
        sql += QStringLiteral(", piva = ?, piva_adi = 0, tiva_adi = 0, biva_adi = 0");
        valores << general;
    }
    sql += QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?");
    valores << tipo << numero << proveedor;
    conexion().ejecutar(sql, valores);
}

}  // namespace

namespace {

// A stored sales line as the header totals read it.
struct LineaTotales {
    double precio = 0, cantidad = 0, dcto = 0, porc_iva = 0, porc_dcto = 0;
    QString tipo_iva;
};

LineaTotales linea_totales(const Recordset& rs) {
    LineaTotales l;
    l.precio = exigir_numero(rs.campo(QStringLiteral("precio")));
    l.cantidad = exigir_numero(rs.campo(QStringLiteral("cantidad")));
    l.dcto = exigir_numero(rs.campo(QStringLiteral("dcto")));
    l.tipo_iva = rs.texto(QStringLiteral("tipo_iva"));
    l.porc_iva = exigir_numero(rs.campo(QStringLiteral("porc_iva")));
    l.porc_dcto = rs.doble(QStringLiteral("porc_dcto"));
    return l;
}

// The header totals of a sales document from its lines, in the columns' order of the update
// (total, subtotal, texcenta, descuento, tiva, piva_red, tiva_red, biva_red); `general` is the
// general rate and `tasa(letra)` a reduced rate, both at the document's date.
QVariantList totales_venta(const std::vector<LineaTotales>& lineas, double general, const std::function<double(const QString&)>& tasa) {
    double subtotal = 0, exento = 0, iva = 0, tasa_reducida = 0, base_reducida = 0, iva_reducido = 0, general_dcto = 0;
    for (const LineaTotales& l : lineas) {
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

const QString kLineasTotales = QStringLiteral("SELECT r.tipo_doc, r.numero, r.precio, r.cantidad, r.dcto, r.tipo_iva, r.porc_iva, e.porc_dcto "
                                              "FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero ");
const QString kActualizarTotales = QStringLiteral("UPDATE encventa SET total = ?, subtotal = ?, texcenta = ?, descuento = ?, tiva = ?, "
                                                  "piva_red = ?, tiva_red = ?, biva_red = ? WHERE tipo_doc = ? AND numero = ?");

}  // namespace

void recalcular_totales_venta_guardada(const QString& tipo, const QString& numero, const QDate& fecha,
                                       short marcador_iva_variable) {
    const QVariant nro = numero_como_valor(numero);
    double general = porcentaje_iva_vigente(QStringLiteral("A"), fecha);
    if (marcador_iva_variable == 1) {
        const QVariant base = valor_consulta(QStringLiteral("SELECT SUM(precio * cantidad) FROM renventa "
                                                            "WHERE tipo_doc = ? AND numero = ? AND tipo_iva = 'A'"),
                                             {tipo, nro});
        general -= (!base.isNull() && a_doble(base) <= 2000000) ? 3 : 5;
    }
    std::vector<LineaTotales> lineas;
    {
        Recordset rs;
        rs.abrir(kLineasTotales + QStringLiteral("WHERE r.tipo_doc = ? AND r.numero = ?"), {tipo, nro});
        for (; !rs.eof(); rs.siguiente()) lineas.push_back(linea_totales(rs));
    }
    QVariantList v = totales_venta(lineas, general, [&](const QString& letra) { return porcentaje_iva_vigente(letra, fecha); });
    conexion().ejecutar(kActualizarTotales, v << tipo << nro);
}

void recalcular_totales_ventas_guardadas(const QList<QPair<QString, qlonglong>>& documentos, const QDate& fecha) {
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
        // each document's lines in their order, read for the whole block
        QHash<QPair<QString, qlonglong>, std::vector<LineaTotales>> lineas;
        QStringList tipos;
        QHash<QString, QVariantList> numeros;
        for (const auto& d : bloque) {
            if (!numeros.contains(d.first)) tipos << d.first;
            numeros[d.first] << d.second;
        }
        for (const QString& tipo : tipos) {
            const QVariantList& n = numeros[tipo];
            Recordset rs;
            rs.abrir(kLineasTotales + QStringLiteral("WHERE r.tipo_doc = ? AND r.numero IN (") +
                         QStringList(n.size(), QStringLiteral("?")).join(u',') + QStringLiteral(") ORDER BY r.numero, r.id_renglon"),
                     QVariantList{tipo} + n);
            for (; !rs.eof(); rs.siguiente())
                lineas[{rs.texto(QStringLiteral("tipo_doc")), rs.entero_largo(QStringLiteral("numero"))}].push_back(linea_totales(rs));
        }
        if (c.es_sqlite()) {
            SentenciaPreparada actualizar(c, kActualizarTotales);
            for (const auto& d : bloque) {
                QVariantList v = totales_venta(lineas.value(d), general, tasa);
                actualizar.ejecutar(v << d.first << d.second);
            }
            continue;
        }
        // MariaDB: the block's headers in one statement joined to their new figures
        const QStringList nombres{QStringLiteral("td"), QStringLiteral("nu"), QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("x"),
                                  QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("pr"), QStringLiteral("ir"), QStringLiteral("br")};
        QVariantList v;
        for (const auto& d : bloque) v << d.first << d.second << totales_venta(lineas.value(d), general, tasa);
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

double total_detalle_cirugia_renglon(const QString& articulo_principal) {
    try {
        const Traspaso& tr = traspaso();
        return doble_consulta(QStringLiteral("SELECT SUM(precio * cantidad) FROM ren_cir WHERE codpri = ? "
                                             "AND tipo_doc = ? AND numero = ?"),
                              {articulo_principal, tr.documento_tipo, numero_como_valor(tr.documento_numero)});
    } catch (const ErrorBD&) {
        return 0;
    }
}

void cargar_detalle_cirugia_documento() {
    Traspaso& tr = traspaso();
    tr.renglones_documento.assign(1, RenglonDocumento{});
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.id_cod_alm, r.cantidad, r.precio, r.tipo_iva, r.porc_iva, "
                            "r.dcto, r.id_ubicacion, r.id_cc, r.nro_lote, r.fecha_vcto, r.alerta, r.codpri, r.id_renglon, "
                            "a.multiplo FROM ren_cir r INNER JOIN articulos a ON a.codigo = r.codart "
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
