#include "logistics/despachos_pedidos.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/inventario_documentos.h"

#include <QVariantList>

#include <algorithm>

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);

// The join and conditions shared by the groups and their lines.
QString origen_y_condicion(const FiltroDespachos& f, QVariantList& v, bool con_articulo) {
    QString s = QStringLiteral(
        " FROM encventa a INNER JOIN renventa d ON d.tipo_doc = a.tipo_doc AND d.numero = a.numero "
        "INNER JOIN tipo_doc c ON c.td_tipo = a.tipo_doc INNER JOIN clientes b ON a.tipo = b.tipo AND a.codcli = b.codigo ");
    if (con_articulo) s += QStringLiteral("INNER JOIN articulos e ON e.codigo = d.codart ");
    s += QStringLiteral("WHERE c.td_op <> 0");
    if (!f.serie.isEmpty()) {
        s += QStringLiteral(" AND a.tipo_doc = ?");
        v << f.serie;
    }
    if (f.estado == 1) s += QStringLiteral(" AND a.status = 'APROBADO'");
    if (f.estado == 2) s += QStringLiteral(" AND a.status = 'PROCESADO'");
    if (f.desde) s += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.fecha_aprobado"), QStringLiteral(">="), *f.desde, v);
    if (f.hasta) s += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.fecha_aprobado"), QStringLiteral("<="), *f.hasta, v);
    if (!f.codcli.isEmpty()) {
        s += QStringLiteral(" AND b.codcli = ?");
        v << f.codcli;
    }
    return s;
}

void fila_titulo(Hoja& h, const QString& texto, const QString& codart) {
    agregar_fila_hoja(h);
    int r = h.filas();
    h.escribir_texto(1, r, texto);
    h.escribir_texto(11, r, codart);
    h.unir(1, r, 10, 1);
    h.modificar_estilo(1, r, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
    agregar_fila_hoja(h);
    r = h.filas();
    const char* const titulos[] = {"Serie", "Número", "Descripción", "Status", "Emisión", "Vence", "Ult. Despacho", "Cantidad",
                                   "Despacho", "Pendiente"};
    for (int c = 1; c <= 10; ++c) h.escribir_texto(c, r, QString::fromUtf8(titulos[c - 1]));
    h.modificar_estilo(Rango{1, r, 11, r}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3d;
    });
}

}  // namespace

int llenar_lista_despachos(Hoja& h, const FiltroDespachos& f, const PasosListaDespachos& pasos) {
    const auto seguir = [&pasos] { return !pasos.eventos || pasos.eventos(); };
    if (!seguir()) return 0;
    dimensionar_hoja_reporte(h, 0, 11);
    dimensionar_hoja_reporte(h, 5, 11);
    h.set_ancho_columna(11, 0);
    h.ocultar_columna(11);
    const auto fecha = [](const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    preparar_encabezado_reporte(h, QStringLiteral("Despacho de Mercancia Desde ") + fecha(f.desde) + QStringLiteral(" Al ") + fecha(f.hasta),
                                10, false, 1, 1, 2, 3, false, 2);
    h.set_filas_fijas(5);
    const QString& mascara = empresa().formato_numero;

    QVariantList vg;
    const QString origen = origen_y_condicion(f, vg, f.por_producto);
    const QString sql_grupos =
        f.por_producto ? QStringLiteral("SELECT d.codart AS clave, MAX(e.descripcion) AS nombre, MIN(a.fecha_emision) AS orden") +
                             origen + QStringLiteral(" GROUP BY d.codart ORDER BY orden, clave")
                       : QStringLiteral("SELECT b.codcli AS clave, MAX(b.razonsocial) AS nombre, MIN(a.fecha_emision) AS orden") +
                             origen + QStringLiteral(" GROUP BY b.codcli ORDER BY orden, clave");
    Recordset grupos;
    grupos.abrir(sql_grupos, vg);
    int lineas = 0;
    for (; !grupos.eof(); grupos.siguiente()) {
        const QString clave = grupos.texto(QStringLiteral("clave"));
        fila_titulo(h, clave + QLatin1Char(' ') + grupos.texto(QStringLiteral("nombre")), f.por_producto ? clave : QString());
        const int primera = h.filas() + 1;
        // The group's lines with the quantity ordered and the quantity dispatched from the order.
        QVariantList vl;
        QString sql = QStringLiteral(
                          "SELECT d.codart, d.desc_art, a.tipo_doc, a.numero, a.status, a.fecha_emision, a.fecha_vence, "
                          "b.razonsocial, b.codcli, "
                          "(SELECT SUM(r.cantidad) FROM renventa r INNER JOIN encventa x ON x.tipo_doc = r.tipo_doc AND "
                          "x.numero = r.numero INNER JOIN tipo_doc t ON t.td_tipo = x.tipo_doc WHERE x.td_pre = a.tipo_doc AND "
                          "x.nro_pre = a.numero AND r.codart = d.codart AND t.td_inventario <> 0 AND "
                          "(x.status IS NULL OR x.status <> 'ANULADO')) AS despachado, "
                          "(SELECT SUM(o.cantidad) FROM renventa o WHERE o.tipo_doc = a.tipo_doc AND o.numero = a.numero AND "
                          "o.codart = d.codart) AS pedido") +
                      origen_y_condicion(f, vl, false);
        if (f.por_producto) {
            sql += QStringLiteral(" AND d.codart = ?");
            vl << clave;
        } else {
            sql += QStringLiteral(" AND b.codcli = ?");
            vl << clave;
        }
        sql += QStringLiteral(" ORDER BY a.tipo_doc, a.numero, d.codart");
        Recordset rs;
        bool parar = false, fallo = false;
        try {
            rs.abrir(sql, vl);
            for (; !rs.eof(); rs.siguiente()) {
                if (!seguir()) {
                    parar = true;
                    break;
                }
                const double pedido = rs.doble(QStringLiteral("pedido"));
                const double despachado = rs.doble(QStringLiteral("despachado"));
                if (f.estado == 1 && pedido - despachado <= 0) continue;
                agregar_fila_hoja(h);
                const int r = h.filas();
                const QString tipo = rs.texto(QStringLiteral("tipo_doc"));
                const int numero = rs.entero(QStringLiteral("numero"));
                h.escribir_texto(1, r, tipo);
                h.escribir_numero_entero(2, r, numero);
                h.escribir_texto(3, r, f.por_producto ? rs.texto(QStringLiteral("codcli")) + QStringLiteral("     ") +
                                                            rs.texto(QStringLiteral("razonsocial"))
                                                      : rs.texto(QStringLiteral("codart")) + QLatin1Char(' ') +
                                                            rs.texto(QStringLiteral("desc_art")));
                h.escribir_texto(4, r, rs.texto(QStringLiteral("status")));
                h.escribir_texto(5, r, rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")));
                h.escribir_texto(6, r, rs.fecha(QStringLiteral("fecha_vence")).toString(QStringLiteral("dd/MM/yyyy")));
                h.escribir_texto(7, r, fecha_ultima_factura_presupuesto(tipo, numero));
                escribir_numero_mascara(h, 8, r, pedido, mascara);
                escribir_numero_mascara(h, 9, r, despachado, mascara);
                escribir_numero_mascara(h, 10, r, pedido - despachado, mascara);
                h.escribir_texto(11, r, rs.texto(QStringLiteral("codart")));
                ++lineas;
            }
        } catch (const ErrorBD& e) {
            if (!pasos.fallo_grupo) throw;
            rs.cerrar();
            pasos.fallo_grupo(e.mensaje());
            fallo = true;
        }
        rs.cerrar();
        if (!fallo && !parar && pasos.auditar) pasos.auditar(fecha(f.desde) + QLatin1Char(' ') + fecha(f.hasta));
        const int ultima = h.filas();
        if (ultima < primera) {
            h.set_filas(ultima - 2);  // a group without lines leaves no rows
            if (parar) break;
            continue;
        }
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(7, r, QStringLiteral("Resumen "));
        h.modificar_estilo(7, r, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Derecha;
        });
        for (const char* letra : {"H", "I", "J"}) {
            const int c = letra[0] - 'A' + 1;
            h.escribir_formula(c, r, QStringLiteral("SUM(%1%2:%1%3)").arg(QLatin1String(letra)).arg(primera).arg(ultima));
            h.set_formato(c, r, formato_hoja_mascara(mascara));
            h.modificar_estilo(c, r, [](EstiloCelda& e) { e.negrita = true; });
        }
        if (parar) break;
    }
    grupos.cerrar();
    seguir();
    return lineas;
}

namespace {

QString texto_articulo(const Recordset& rs) {
    QString t = rs.texto(QStringLiteral("codart")) + QLatin1Char(' ') + rs.texto(QStringLiteral("desc_art"));
    if (!rs.texto(QStringLiteral("nota")).isEmpty()) t += QStringLiteral(" / ") + rs.texto(QStringLiteral("nota"));
    return t + QLatin1Char(' ') + rs.texto(QStringLiteral("uni_des"));
}

// The row of one order line from `primera_columna` on, its text spanning columns 1 to 3 (its
// height fitted to the text plus `extra`). The quantities show two decimals, as the totals.
void fila_pedido(Hoja& h, int primera_columna, const QString& texto, const Recordset& rs, double procesada, double extra) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(1, r, texto.left(2000));
    h.unir(1, r, 3, 1);
    h.modificar_estilo(1, r, [](EstiloCelda& e) { e.ajustar = true; });
    h.set_alto_fila_necesario(r, extra);
    const double pedido = rs.doble(QStringLiteral("cantidad"));
    const double pendiente = std::max(0.0, pedido - procesada);
    int c = primera_columna;
    h.escribir_numero_entero(c++, r, rs.entero(QStringLiteral("numero")));
    h.escribir_texto(c++, r, rs.texto(QStringLiteral("status")));
    h.escribir_texto(c++, r, rs.fecha(QStringLiteral("fecha_aprobado")).toString(QStringLiteral("dd/MM/yyyy")));
    h.escribir_texto(c++, r, rs.fecha(QStringLiteral("fecha_vence")).toString(QStringLiteral("dd/MM/yyyy")));
    h.escribir_texto(c++, r, fecha_ultima_factura_presupuesto(rs.texto(QStringLiteral("tipo_doc")), rs.campo(QStringLiteral("numero"))));
    for (const double cantidad : {pedido, pendiente}) {
        h.escribir_numero(c, r, cantidad);
        h.set_formato(c++, r, QStringLiteral("#,##0.00"));
    }
}

void totales_pedidos(Hoja& h, int columna, int primera) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(columna - 1, r, QStringLiteral("Totales:"));
    for (int c : {columna, columna + 1}) {
        const QString l = letras_columna(c);
        h.escribir_formula(c, r, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(primera).arg(r - 1));
        h.set_formato(c, r, QStringLiteral("#,##0.00"));
    }
    h.modificar_estilo(Rango{1, r, h.columnas(), r}, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, kLuz3d};
    });
}

}  // namespace

int llenar_despachos_mercancia(Hoja& h, const FiltroDespachosMercancia& f) {
    QVariantList v;
    QString cond = QStringLiteral(" WHERE d.td_op <> 0");
    QString palabras;
    if (!f.codcli.trimmed().isEmpty()) {
        palabras += QStringLiteral("Cliente ") + f.cliente_nombre + QLatin1Char(' ');
        cond += QStringLiteral(" AND a.codcli = ?");
        v << f.codcli.trimmed();
    }
    if (!f.codart.trimmed().isEmpty()) {
        palabras += QStringLiteral("Artículo ") + f.articulo_descripcion;
        cond += QStringLiteral(" AND c.codart = ?");
        v << f.codart.trimmed();
    }
    if (f.desde) cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.fecha_aprobado"), QStringLiteral(">="), *f.desde, v);
    if (f.hasta) cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.fecha_aprobado"), QStringLiteral("<="), *f.hasta, v);
    if (f.estado == 1) cond += QStringLiteral(" AND b.status = 'APROBADO'");
    if (f.estado == 2) cond += QStringLiteral(" AND b.status = 'PROCESADO'");
    if (!f.grupo.isEmpty()) {
        cond += QStringLiteral(" AND e.gruart = ?");
        v << f.grupo;
    }
    if (f.presentacion > 0) {
        cond += QStringLiteral(" AND e.cod_pre = ?");
        v << f.presentacion;
    }
    const QString origen = QStringLiteral(
        " FROM encventa b INNER JOIN renventa c ON c.tipo_doc = b.tipo_doc AND c.numero = b.numero INNER JOIN clientes a ON "
        "a.tipo = b.tipo AND a.codigo = b.codcli INNER JOIN tipo_doc d ON d.td_tipo = b.tipo_doc INNER JOIN articulos e ON "
        "e.codigo = c.codart LEFT JOIN unidad un ON un.uni_id = e.cod_uni");
    // The grouped layouts: what the stock-moving documents made from the order (through either
    // link), neither annulled nor processed, took of the line's article. The flat layout counts
    // the documents made from the order with its own rule (cantidad_procesada_pedido).
    const QString procesado = QStringLiteral(
        "(SELECT SUM(r.cantidad) FROM renventa r INNER JOIN encventa x ON x.tipo_doc = r.tipo_doc AND x.numero = r.numero "
        "INNER JOIN tipo_doc t ON t.td_tipo = x.tipo_doc WHERE r.codart = c.codart AND t.td_inventario <> 0 AND "
        "COALESCE(x.status, '') NOT IN ('ANULADO', 'PROCESADO') AND ((x.td_pre = b.tipo_doc AND x.nro_pre = b.numero) OR "
        "(x.tipo_doca = b.tipo_doc AND x.numeroa = b.numero AND x.tipo_doc <> x.tipo_doca))) AS procesado");
    const QString columnas = QStringLiteral(
        "SELECT a.tipo, a.codigo, a.razonsocial, a.codcli, c.codart, c.desc_art, c.nota, b.numero, b.tipo_doc, b.status, "
        "b.fecha_aprobado, b.fecha_vence, c.cantidad, un.uni_des, ") + procesado;
    const QString orden = QStringLiteral(" ORDER BY b.fecha_emision, b.numero, c.codart");
    const QString fecha = f.hasta ? f.hasta->toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const int columnas_hoja = f.agrupado == 0 ? 13 : 10;
    dimensionar_hoja_reporte(h, 5, columnas_hoja);
    preparar_encabezado_reporte(h, QStringLiteral("Listado de Pedidos al ") + fecha + QLatin1Char(' ') + palabras, columnas_hoja, true, 1,
                                1, 2, 3, false, 2);
    const auto cliente = [](const Recordset& rs, const QString& antes, const QString& cierre = QStringLiteral(" ) ")) {
        return antes + rs.texto(QStringLiteral("codcli")) + cierre + rs.texto(QStringLiteral("tipo")) +
               QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("razonsocial"));
    };
    int lineas = 0;
    if (f.agrupado == 0) {
        agregar_fila_hoja(h);
        const QStringList t = {QStringLiteral("Cliente"), {}, {}, QStringLiteral("Artículo"), {}, {}, QStringLiteral("Pedido #"),
                               QStringLiteral("Status"), QStringLiteral("Fecha"), QStringLiteral("Entrega"),
                               QStringLiteral("Ult. Despacho"), QStringLiteral("Cantidad"), QStringLiteral("Pendiente")};
        for (int c = 1; c <= 13; ++c)
            if (!t[c - 1].isEmpty()) h.escribir_texto(c, 6, t[c - 1]);
        h.modificar_estilo(Rango{1, 6, 13, 6}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3d;
        });
        h.modificar_estilo(Rango{12, 6, 13, 6}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.set_filas_fijas(6);
        Recordset rs;
        rs.abrir(columnas + origen + cond + orden, v);
        for (; !rs.eof(); rs.siguiente()) {
            ++lineas;
            traspaso().documento_tipo = rs.texto(QStringLiteral("tipo_doc"));
            traspaso().documento_numero = rs.texto(QStringLiteral("numero"));
            const double procesada = cantidad_procesada_pedido(rs.texto(QStringLiteral("codart")), true);
            fila_pedido(h, 7, cliente(rs, QStringLiteral(" ( ")), rs, procesada, 5);
            const int r = h.filas();
            h.escribir_texto(4, r, texto_articulo(rs).left(2000));
            h.unir(4, r, 3, 1);
            h.modificar_estilo(4, r, [](EstiloCelda& e) { e.ajustar = true; });
            h.set_alto_fila_necesario(r, 5);
        }
        totales_pedidos(h, 12, 7);
        return lineas;
    }
    // Grouped: one group per client or per article.
    const bool por_cliente = f.agrupado == 1;
    Recordset grupos;
    grupos.abrir(por_cliente ? QStringLiteral("SELECT a.tipo, a.codigo, MAX(a.razonsocial) AS razonsocial, MAX(a.codcli) AS codcli, "
                                              "MIN(b.fecha_emision) AS orden") +
                                   origen + cond + QStringLiteral(" GROUP BY a.tipo, a.codigo ORDER BY orden, a.codigo")
                             // one group per article and line unit, titled with that unit
                             : QStringLiteral("SELECT c.codart, c.cod_uni, MAX(e.descripcion) AS descripcion, "
                                              "MAX(ul.uni_des) AS uni_des, MIN(b.fecha_emision) AS orden") +
                                   origen + QStringLiteral(" LEFT JOIN unidad ul ON ul.uni_id = c.cod_uni") + cond +
                                   QStringLiteral(" GROUP BY c.codart, c.cod_uni ORDER BY orden, c.codart, c.cod_uni"),
                 v);
    for (; !grupos.eof(); grupos.siguiente()) {
        agregar_fila_hoja(h);
        int r = h.filas();
        h.escribir_texto(1, r, por_cliente ? cliente(grupos, QStringLiteral("( "))
                                           : grupos.texto(QStringLiteral("codart")) + QLatin1Char(' ') +
                                                 grupos.texto(QStringLiteral("descripcion")) + QLatin1Char(' ') +
                                                 grupos.texto(QStringLiteral("uni_des")));
        h.modificar_estilo(1, r, [](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 10;
        });
        agregar_fila_hoja(h);
        r = h.filas();
        const QStringList t = {por_cliente ? QStringLiteral("Artículos") : QStringLiteral("Clientes"), {}, {},
                               QStringLiteral("Pedido #"), QStringLiteral("Status"), QStringLiteral("Fecha"), QStringLiteral("Entrega"),
                               QStringLiteral("Últ. Despacho"), QStringLiteral("Cantidad"), QStringLiteral("Pendiente")};
        for (int c = 1; c <= 10; ++c)
            if (!t[c - 1].isEmpty()) h.escribir_texto(c, r, t[c - 1]);
        h.modificar_estilo(Rango{1, r, 10, r}, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3d;
        });
        h.modificar_estilo(Rango{9, r, 10, r}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        const int primera = r + 1;
        QVariantList vl = v;
        QString cl = cond;
        if (por_cliente) {
            cl += QStringLiteral(" AND a.tipo = ? AND a.codigo = ?");
            vl << grupos.texto(QStringLiteral("tipo")) << grupos.texto(QStringLiteral("codigo"));
        } else {
            cl += QStringLiteral(" AND c.codart = ?");
            vl << grupos.texto(QStringLiteral("codart"));
        }
        Recordset rs;
        rs.abrir(columnas + origen + cl + orden, vl);
        for (; !rs.eof(); rs.siguiente()) {
            ++lineas;
            traspaso().documento_tipo = rs.texto(QStringLiteral("tipo_doc"));
            traspaso().documento_numero = rs.texto(QStringLiteral("numero"));
            fila_pedido(h, 4, por_cliente ? texto_articulo(rs) : cliente(rs, QStringLiteral("( "), QStringLiteral(" )  ")), rs,
                        rs.doble(QStringLiteral("procesado")), 2);
        }
        totales_pedidos(h, 9, primera);
    }
    return lineas;
}

double llenar_detalle_despacho(Hoja& h, const QString& tipo, const QString& numero, const QString& codart) {
    dimensionar_hoja_reporte(h, 0, 5);
    h.set_titulos_columnas({QStringLiteral("Fecha"), QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cantidad"),
                            QStringLiteral("Doc. Asociado")});
    h.set_ancho_columna(5, 10);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.cantidad, r.codart, x.tipo_doc, x.numero, x.tipo_doca, x.numeroa, x.fecha_emision FROM renventa r "
                            "INNER JOIN encventa x ON x.tipo_doc = r.tipo_doc AND x.numero = r.numero INNER JOIN tipo_doc t ON "
                            "t.td_tipo = x.tipo_doc WHERE t.td_inventario <> 0 AND x.td_pre = ? AND x.nro_pre = ? AND "
                            "(x.status IS NULL OR x.status <> 'ANULADO') AND r.codart = ? ORDER BY x.fecha_emision DESC, x.numero DESC"),
             {tipo, numero, codart});
    double total = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const double q = rs.doble(QStringLiteral("cantidad"));
        total += q;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(2, r, rs.texto(QStringLiteral("tipo_doc")));
        h.escribir_numero(3, r, rs.entero(QStringLiteral("numero")));
        h.escribir_numero(4, r, q);
        h.set_formato(4, r, QStringLiteral("#,##0.00"));
        h.escribir_texto(5, r, rs.texto(QStringLiteral("tipo_doca")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numeroa")));
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(2, r, QStringLiteral("TOTAL DESPACHO"));
    h.escribir_numero(4, r, total);
    h.set_formato(4, r, QStringLiteral("#,##0.00"));
    h.modificar_estilo(Rango{2, r, 4, r}, [](EstiloCelda& e) { e.negrita = true; });
    return total;
}

}  // namespace morvel
