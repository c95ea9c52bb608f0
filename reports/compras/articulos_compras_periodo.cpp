#include "reports/compras/articulos_compras_periodo.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/valores.h"
#include "reports/hoja_tabla.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace morvel {

namespace {

struct Flete {
    QString nombre, tipo, numero;
    QDate fecha;
    double monto = 0;
};

using ClaveDocumento = std::tuple<QString, QString, QString>;

bool seguir(const std::function<bool()>& avanzar) { return !avanzar || avanzar(); }

// The conditions of the selection, on the header `e`, the line `r`, the article `a` and the type `t`.
QString condiciones(const FiltrosArticulosComprasPeriodo& f, QVariantList& v) {
    QString w = QStringLiteral(" WHERE 1 = 1");
    if (f.desde) {
        w += QStringLiteral(" AND e.fecha_declaracion >= ?");
        v << *f.desde;
    }
    if (f.hasta) {
        w += QStringLiteral(" AND e.fecha_declaracion < ?");
        v << f.hasta->addDays(1);
    }
    if (!f.codart.isEmpty()) {
        w += QStringLiteral(" AND r.codart = ?");
        v << f.codart;
    }
    if (!f.cuenta.isEmpty()) {
        w += QStringLiteral(" AND a.cc_compra = ?");
        v << f.cuenta;
    }
    if (!f.tipoart.isEmpty()) {
        w += QStringLiteral(" AND a.tipoart = ?");
        v << f.tipoart;
    }
    if (f.tipo_doc.isEmpty()) {
        w += QStringLiteral(" AND t.td_venta = 0 AND (t.td_fiscal <> 0 OR t.td_pago <> 0)");
    } else {
        w += QStringLiteral(" AND t.td_tipo = ?");
        v << f.tipo_doc;
    }
    if (!f.grupo.isEmpty()) {
        w += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    return w + condicion_sin_anulados(QStringLiteral("e.status"));
}

// The sheet grows to row `r` (rows only: the columns stay as the heading set them).
void crecer(Hoja& h, int r) {
    if (h.filas() < r) h.set_filas(r);
}

void fila_montos(Hoja& h, int r, const QString (&textos)[10], const double (&m)[5], bool negrita) {
    crecer(h, r);
    for (int i = 0; i < 10; ++i)
        if (!textos[i].isEmpty()) h.escribir_texto(i + 1, r, textos[i]);
    for (int i = 0; i < 5; ++i) escribir_monto(h, 11 + i, r, m[i], negrita);
    if (negrita)
        for (int col = 1; col <= 15; ++col) h.modificar_estilo(col, r, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

double monto_flete(double monto, double porcentaje, double ajuste) { return ajuste != 0 ? ajuste : monto * porcentaje; }

TotalesArticulosComprasPeriodo generar_articulos_compras_periodo(Conexion& c, Hoja& h, const FiltrosArticulosComprasPeriodo& f,
                                                                 const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 15);
    preparar_encabezado_reporte(h,
                                QStringLiteral("RESUMEN ARTICULOS DE COMPRAS Desde ") + (f.desde ? fecha_hoja(*f.desde) : QString()) +
                                    QStringLiteral(" Al ") + (f.hasta ? fecha_hoja(*f.hasta) : QString()),
                                7, false, 1, 1, 2, 3, false, 2);
    dimensionar_hoja_reporte(h, 6, 15);
    escribir_titulos_tabla(h, 6, {{"Documento", 10}, {"Fecha", 10}, {"RIF", 15}, {"Razón Social", 30}, {"Código", 10},
                                  {"Artículo", 30}, {"Descripcion Documento", 30}, {"Cta Contable", 12}, {"Descripcion", 16},
                                  // the unit and the amounts at the grid's default width
                                  {"Unidad", Hoja::ancho_predeterminado}, {"Cantidad", Hoja::ancho_predeterminado},
                                  {"Precio", Hoja::ancho_predeterminado}, {"Subtotal", Hoja::ancho_predeterminado},
                                  {"IVA", Hoja::ancho_predeterminado}, {"Total", Hoja::ancho_predeterminado}}, true, EstiloTitulos::de_la_hoja);
    for (int col = 11; col <= 15; ++col) h.modificar_estilo(col, 6, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });

    // the freight assigned to the documents of the period, by the document it is assigned to
    std::map<ClaveDocumento, std::vector<Flete>> fletes;
    {
        QVariantList v;
        QString s = QStringLiteral(
            "SELECT fl.fl_td, fl.fl_numero, fl.fl_td2, fl.fl_numero2, fl.fl_codprov2, fl.fl_monto, fl.fl_porc, fl.fl_ajuste, p.nombre, "
            "e.fecha_emision FROM fletes fl INNER JOIN proveedor p ON p.codprov = fl.fl_codprov "
            "INNER JOIN enccompra e ON e.tipo_doc = fl.fl_td2 AND e.numero = fl.fl_numero2 AND e.codprov = fl.fl_codprov2 WHERE 1 = 1");
        if (f.desde) {
            s += QStringLiteral(" AND e.fecha_declaracion >= ?");
            v << *f.desde;
        }
        if (f.hasta) {
            s += QStringLiteral(" AND e.fecha_declaracion < ?");
            v << f.hasta->addDays(1);
        }
        s += QStringLiteral(" ORDER BY fl.fl_id");
        Recordset rs;
        rs.abrir(c, s, v);
        for (; !rs.eof(); rs.siguiente()) {
            Flete x{rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("fl_td")), rs.texto(QStringLiteral("fl_numero")),
                    rs.fecha(QStringLiteral("fecha_emision")),
                    monto_flete(rs.doble(QStringLiteral("fl_monto")), rs.doble(QStringLiteral("fl_porc")), rs.doble(QStringLiteral("fl_ajuste")))};
            fletes[{rs.texto(QStringLiteral("fl_td2")), rs.texto(QStringLiteral("fl_numero2")), rs.texto(QStringLiteral("fl_codprov2"))}]
                .push_back(std::move(x));
        }
    }

    TotalesArticulosComprasPeriodo t;
    int r = 6;
    ClaveDocumento actual;
    bool hay_actual = false;
    double inventario = 0;
    // the freight block of the document whose lines end here
    auto bloque_fletes = [&] {
        auto it = fletes.find(actual);
        if (it != fletes.end() && !it->second.empty()) {
            for (const Flete& x : it->second) {
                ++r;
                crecer(h, r);
                escribir_celda_texto(h, 7, r, QStringLiteral("Documento Asociado:"), true, 8, true, false, false, false);
                escribir_celda_texto(h, 8, r, x.nombre, true, 8, true, false, false, false);
                escribir_celda_texto(h, 10, r, x.tipo, true, 8, true, false, false, false);
                escribir_celda_texto(h, 11, r, x.numero, true, 8, true, false, false, false);
                escribir_celda_texto(h, 12, r, fecha_hoja(x.fecha), true, 8, true, false, false, false);
                escribir_celda_numero(h, 13, r, x.monto, true, 8, true, false);
                inventario += x.monto;
                ++t.fletes;
            }
            ++r;
            crecer(h, r);
            escribir_celda_texto(h, 12, r, QStringLiteral("Total INV."), true, 8, true, false, false, false);
            escribir_celda_numero(h, 13, r, inventario, true, 8, true, false);
        }
        inventario = 0;
    };

    // the lines the report counts, each with its article, its header and its document type
    const QString lineas_contadas = QStringLiteral(
        "FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
        "INNER JOIN enccompra e ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc AND e.codprov = r.codprov "
        "INNER JOIN tipo_doc t ON t.td_tipo = r.tipo_doc");
    // the articles none of whose lines (listed or not) has its quantity, price and rate: their IVA
    // and total sums are Null, and the build stops on reaching one, before any of its lines
    std::set<QString> sin_cifras;
    {
        QVariantList v;
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT r.codart ") + lineas_contadas + condiciones(f, v) +
                     QStringLiteral(" GROUP BY r.codart HAVING SUM(CASE WHEN r.cantidad IS NULL OR r.precio IS NULL OR "
                                    "r.porc_iva IS NULL THEN 0 ELSE 1 END) = 0"),
                 v);
        for (; !rs.eof(); rs.siguiente()) sin_cifras.insert(clave_cotejo(a_texto(rs.campo(0))));
    }

    QVariantList v;
    // MariaDB's dates and the amounts declared DOUBLE(15,5) from the start come as the server's
    // text (see columna_leida); the customs amount, once a FLOAT, is read as it was
    const bool como_texto = !c.es_sqlite();
    const auto leida = [&](const char* tabla, const char* columna) {
        return columna_leida(QLatin1String(tabla) + QLatin1String(columna), QLatin1String(columna), como_texto);
    };
    const QString s =
        QStringLiteral("SELECT r.codart, a.descripcion, r.desc_art, %1, %2, %3, r.total_aduana, e.tipo_doc, e.numero, "
                       "e.codprov, %4, p.codprov AS p_codprov, p.tipo, p.codigo, p.nombre, a.cc_compra, pc.descripcion AS desc_cta, u.uni_des, t.td_nc ")
            .arg(leida("r.", "cantidad"), leida("r.", "precio"), leida("r.", "porc_iva"), leida("e.", "fecha_emision")) +
        lineas_contadas +
        QStringLiteral(" LEFT JOIN proveedor p ON p.codprov = e.codprov "
                       "LEFT JOIN plan_cuentas pc ON pc.codigo = a.cc_compra LEFT JOIN unidad u ON u.uni_id = a.cod_uni") +
        condiciones(f, v) + QStringLiteral(" ORDER BY r.codart, a.descripcion, e.fecha_emision, e.numero, r.id_renglon");
    Recordset rs;
    rs.abrir(c, s, v);
    const int k_codart = rs.posicion_campo(QStringLiteral("codart")), k_descripcion = rs.posicion_campo(QStringLiteral("descripcion")),
              k_desc_art = rs.posicion_campo(QStringLiteral("desc_art")), k_cantidad = rs.posicion_campo(QStringLiteral("cantidad")),
              k_precio = rs.posicion_campo(QStringLiteral("precio")), k_porc = rs.posicion_campo(QStringLiteral("porc_iva")),
              k_aduana = rs.posicion_campo(QStringLiteral("total_aduana")), k_tipo_doc = rs.posicion_campo(QStringLiteral("tipo_doc")),
              k_numero = rs.posicion_campo(QStringLiteral("numero")), k_codprov = rs.posicion_campo(QStringLiteral("codprov")),
              k_fecha = rs.posicion_campo(QStringLiteral("fecha_emision")), k_tipo = rs.posicion_campo(QStringLiteral("tipo")),
              k_codigo = rs.posicion_campo(QStringLiteral("codigo")), k_nombre = rs.posicion_campo(QStringLiteral("nombre")),
              k_cuenta = rs.posicion_campo(QStringLiteral("cc_compra")), k_desc_cta = rs.posicion_campo(QStringLiteral("desc_cta")),
              k_unidad = rs.posicion_campo(QStringLiteral("uni_des")), k_nc = rs.posicion_campo(QStringLiteral("td_nc")),
              k_proveedor = rs.posicion_campo(QStringLiteral("p_codprov"));
    QString articulo;
    bool primero = true;
    for (; !rs.eof(); rs.siguiente()) {
        const QString codart = a_texto(rs.campo(k_codart));
        if (primero || codart != articulo) {
            if (!primero && !seguir(avanzar)) return t;
            // an article with Null sums stops the build as it starts: the freight block still
            // pending from the article before is not written
            if (sin_cifras.count(clave_cotejo(codart))) throw ErrorBD(texto_uso_no_valido_null());
        }
        primero = false;
        articulo = codart;
        // a credit note's quantity and amounts subtract, whatever sign its line was stored with;
        // any other line counts as stored, sign included; the unit price is the one stored
        const bool nc = a_entero(rs.campo(k_nc)) != 0;
        const double cantidad_leida = a_doble(rs.campo(k_cantidad));
        const double cantidad = cifra_con_signo(cantidad_leida, nc);
        const double precio = a_doble(rs.campo(k_precio));
        const double porc = a_doble(rs.campo(k_porc));
        const double base = cifra_con_signo(precio * cantidad_leida, nc);
        if (rs.campo(k_proveedor).isNull()) {
            // a line whose supplier has no record is not listed; its article's sums still count it,
            // without its customs amount (a figure it lacks adds nothing, as in a SUM)
            t.cantidad += cantidad;
            t.precio += precio;
            t.subtotal += base;
            t.iva += base * porc / 100.0;
            if (!rs.campo(k_porc).isNull()) t.total += base * (1 + porc / 100.0);
            continue;
        }
        // another document closes the one before with its freight block, before this line's row
        const ClaveDocumento clave{a_texto(rs.campo(k_tipo_doc)), a_texto(rs.campo(k_numero)), a_texto(rs.campo(k_codprov))};
        if (!hay_actual) {
            actual = clave;
            hay_actual = true;
        } else if (clave != actual) {
            bloque_fletes();
            actual = clave;
        }
        // a listed line that lacks a figure or a text of its row stops the build, the rows written
        // kept; only the account, its description and the unit may be empty
        for (const int k : {k_cantidad, k_precio, k_porc}) exigir_numero(rs.campo(k));
        for (const int k : {k_fecha, k_tipo, k_codigo, k_nombre, k_descripcion, k_desc_art}) exigir_texto(rs.campo(k));
        const double aduana_leida = a_doble(rs.campo(k_aduana));
        const double aduana = cifra_con_signo(aduana_leida, nc);
        // the row shows the line as stored; the sums below count a credit note's against the others
        const double base_leida = precio * cantidad_leida;
        const double m[5] = {cantidad_leida, precio + aduana_leida, base_leida + aduana_leida, base_leida * porc / 100.0,
                             base_leida * (1 + porc / 100.0)};
        // (by article the descriptions and accounts repeat line after line: the sheet keeps a text
        // equal to the one above once)
        const QString textos[10] = {std::get<0>(clave) + QLatin1Char(' ') + std::get<1>(clave),
                                    fecha_hoja(a_fecha(rs.campo(k_fecha))),
                                    a_texto(rs.campo(k_tipo)) + QLatin1Char(' ') + a_texto(rs.campo(k_codigo)),
                                    a_texto(rs.campo(k_nombre)),
                                    codart,
                                    a_texto(rs.campo(k_descripcion)),
                                    a_texto(rs.campo(k_desc_art)),
                                    a_texto(rs.campo(k_cuenta)),
                                    a_texto(rs.campo(k_desc_cta)),
                                    a_texto(rs.campo(k_unidad))};
        ++r;
        fila_montos(h, r, textos, m, false);
        t.cantidad += cantidad;
        t.precio += precio;
        t.subtotal += base + aduana;
        t.iva += base * porc / 100.0;
        t.total += base * (1 + porc / 100.0) + aduana;
        inventario += base + aduana;
        ++t.lineas;
    }
    if (hay_actual) bloque_fletes();
    ++r;
    const QString vacios[10] = {QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                QStringLiteral("Total General:"), QString()};
    const double suma[5] = {t.cantidad, t.precio, t.subtotal, t.iva, t.total};
    // "Total General:" stands in column 9
    fila_montos(h, r, vacios, suma, true);
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
