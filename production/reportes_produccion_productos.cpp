// The production reports of products: the finished products and the articles invoiced to a
// client.
#include "production/reportes_produccion.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "production/celdas_impresion.h"
#include "production/hoja_reportes_produccion.h"
#include "production/rutinas_produccion.h"

#include <QColor>
#include <QHash>
#include <QVariantList>

#include <vector>

namespace morvel {

using namespace hoja_produccion;

// ---------------------------------------------------------------- finished products

void reporte_productos_terminados(Hoja& h, const FiltroProductosTerminados& f, const std::function<bool()>& avanzar) {
    Condiciones c;
    periodo(c, QStringLiteral("o.op_fecha"), f.desde, f.hasta);
    if (!f.estado.isEmpty()) c.agregar(QStringLiteral("o.op_status = ?"), f.estado);
    if (!f.producto.isEmpty()) c.agregar(QStringLiteral("e.enc_art = ?"), f.producto);

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_ancho_columna(6, 0);
    h.ocultar_columna(6);
    preparar_encabezado_reporte(h, QStringLiteral("Producción detallada "), 1, false, 0, 0, 0, 0, false, 2);
    fila_titulos(h, {{1, "Producto Final"}, {2, "Batch"}, {3, "Cantidad", true}, {4, "Producido", true}, {5, "Pendiente", true}}, 6);

    struct Orden {
        int id = 0, batch = 0, seg = 0, lote = 0;
        QDate fecha;
        double cantidad = 0;
        QString producto;
    };
    const QString base = QStringLiteral("SELECT o.op_id, o.op_fecha, o.op_batch, o.op_seg, o.op_cant, a.descripcion, e.enc_lote "
                                        "FROM orden_prod o INNER JOIN enccomponente e ON e.enc_id = o.op_batch "
                                        "INNER JOIN articulos a ON a.codigo = e.enc_art WHERE (o.op_status IS NULL OR o.op_status <> 'ANULADO')");
    auto leer = [](const Recordset& rs) {
        Orden o;
        o.id = rs.entero(QStringLiteral("op_id"));
        o.fecha = rs.fecha(QStringLiteral("op_fecha"));
        o.batch = rs.entero(QStringLiteral("op_batch"));
        o.seg = rs.entero(QStringLiteral("op_seg"));
        o.cantidad = rs.doble(QStringLiteral("op_cant"));
        o.producto = rs.texto(QStringLiteral("descripcion"));
        o.lote = rs.entero(QStringLiteral("enc_lote"));
        return o;
    };
    std::vector<Orden> principales;
    QHash<int, std::vector<Orden>> siguientes;
    QList<int> ids;
    Recordset rs;
    rs.abrir(base + QStringLiteral(" AND o.op_id = o.op_seg") + c.sql + QStringLiteral(" ORDER BY o.op_id"), c.valores);
    for (; !rs.eof(); rs.siguiente()) {
        principales.push_back(leer(rs));
        ids << principales.back().id;
    }
    rs.cerrar();
    rs.abrir(base + QStringLiteral(" AND o.op_id <> o.op_seg AND o.op_seg IN (SELECT o.op_id FROM orden_prod o INNER JOIN enccomponente e "
                                   "ON e.enc_id = o.op_batch INNER JOIN articulos a ON a.codigo = e.enc_art "
                                   "WHERE (o.op_status IS NULL OR o.op_status <> 'ANULADO') AND o.op_id = o.op_seg") +
                 c.sql + QStringLiteral(") ORDER BY o.op_id"),
             c.valores);
    for (; !rs.eof(); rs.siguiente()) {
        const Orden o = leer(rs);
        siguientes[o.seg].push_back(o);
        ids << o.id;
    }
    rs.cerrar();
    const QHash<int, double> producido = cantidades_producidas_ordenes(ids);
    const QString mascara = empresa().formato_numero;

    for (const Orden& m : principales) {
        const double prod_m = producido.value(m.id);
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, m.producto);
        h.modificar_estilo(1, r, [](EstiloCelda& e) { e.negrita = true; });
        const QString textos[] = {QStringLiteral("Fecha: ") + fecha_dma(m.fecha) + QStringLiteral("  Orden Nro: ") + QString::number(m.id),
                                  QStringLiteral("A producir: ") + formatear_numero(m.cantidad, mascara),
                                  QStringLiteral("Producidas: ") + formatear_numero(prod_m, mascara),
                                  QStringLiteral("Pendientes: ") + formatear_numero(m.cantidad - prod_m, mascara)};
        for (const QString& t : textos) {
            agregar_fila_hoja(h);
            h.escribir_texto(1, h.filas(), t);
        }
        double suma_cant = 0, suma_prod = 0;
        int k = 0;
        for (const Orden& s : siguientes.value(m.id)) {
            int fila = r + k++;
            if (fila > h.filas()) {
                agregar_fila_hoja(h);
                fila = h.filas();
            }
            const double p = producido.value(s.id);
            h.escribir_texto(2, fila, QString::number(s.batch) + QLatin1Char(' ') + s.producto + QStringLiteral("  nro de lote : ") +
                                          QString::number(s.lote));
            numero(h, 3, fila, s.cantidad);
            numero(h, 4, fila, p);
            numero(h, 5, fila, s.cantidad - p);
            entero(h, 6, fila, s.id);
            suma_cant += s.cantidad;
            suma_prod += p;
            if (avanzar && !avanzar()) return;
        }
        agregar_fila_hoja(h);
        const int t = h.filas();
        h.escribir_texto(2, t, QStringLiteral("Totales:"));
        numero(h, 3, t, suma_cant);
        numero(h, 4, t, suma_prod);
        numero(h, 5, t, suma_cant - suma_prod);
        h.modificar_estilo(Rango{1, t, 6, t}, [](EstiloCelda& e) {
            e.negrita = true;
            e.abajo = Borde{EstiloBorde::Fino, kClaro3D};
        });
        agregar_fila_hoja(h);
    }
}

// ---------------------------------------------------------------- articles invoiced to a client

QString orden_prod(const QString& tipo_doc, const QString& numero) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_pre, nro_pre FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             {tipo_doc, numero.trimmed().isEmpty() ? 0 : numero.trimmed().toInt()});
    if (rs.eof()) return QStringLiteral("N/A");
    return rs.texto(QStringLiteral("td_pre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_pre"));
}

void reporte_articulos_despachados(Hoja& h, const FiltroArticulosDespachados& f) {
    Condiciones c;
    c.sql = QStringLiteral(" AND e.tipo_doc IN (SELECT td_tipo FROM tipo_doc WHERE td_ne = 0 AND td_fiscal <> 0)");
    if (!f.tipo_doc.trimmed().isEmpty()) c.agregar(QStringLiteral("e.tipo_doc = ?"), f.tipo_doc.trimmed());
    periodo(c, QStringLiteral("e.fecha_emision"), f.desde, f.hasta);
    if (!f.articulo.isEmpty()) c.agregar(QStringLiteral("a.codigo = ?"), f.articulo);

    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QStringLiteral("Información General ") + f.nombre_cliente, 1, false, 0, 0, 0, 0, false, 2);

    QVariantList valores{f.tipo_cliente, f.cliente};
    valores << c.valores;
    Recordset rs;
    // A credit note gives back what was invoiced: its quantities count negative.
    rs.abrir(QStringLiteral("SELECT r.codart, a.descripcion, e.nro_orden, r.fecha, r.cantidad, r.tipo_doc, r.nota, e.numero, e.status, "
                            "COALESCE(t.td_nc, 0) AS td_nc, p.numero AS pre_numero, p.td_pre AS pre_td, p.nro_pre AS pre_nro "
                            "FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                            "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                            "LEFT JOIN encventa p ON p.tipo_doc = e.td_pre AND p.numero = e.nro_pre "
                            "WHERE e.tipo = ? AND e.codcli = ?") +
                 condicion_sin_anulados(QStringLiteral("e.status")) + c.sql + QStringLiteral(" ORDER BY r.codart, r.fecha DESC, e.numero DESC"),
             valores);
    QString actual;
    bool abierto = false;
    double suma = 0;
    auto cerrar = [&] {
        agregar_fila_hoja(h);
        const int t = h.filas();
        h.modificar_estilo(Rango{1, t, 6, t}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Puntos, kClaro3D}; });
        h.escribir_texto(2, t, QStringLiteral("Total: "));
        numero(h, 3, t, suma);
        h.modificar_estilo(Rango{2, t, 3, t}, [](EstiloCelda& e) { e.negrita = true; });
        agregar_fila_hoja(h);
    };
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codart"));
        if (!abierto || codigo != actual) {
            if (abierto) cerrar();
            fila_titulo_grupo(h, codigo + QLatin1Char(' ') + rs.texto(QStringLiteral("descripcion")));
            h.modificar_estilo(1, h.filas(), [](EstiloCelda& e) { e.tamano = 12; });
            fila_titulos(h, {{1, "Fecha"}, {2, "Documento"}, {3, "Cantidad", true}, {4, "Orden Prod."}, {5, "Oc. Cliente"}, {6, "Notas", false, 20}}, 6);
            actual = codigo;
            abierto = true;
            suma = 0;
        }
        const double cantidad = cifra_documento_reporte(rs.doble(QStringLiteral("cantidad")), rs.texto(QStringLiteral("status")),
                                                        rs.entero(QStringLiteral("td_nc")) != 0);
        suma += cantidad;
        agregar_fila_hoja(h);
        const int f2 = h.filas();
        h.escribir_texto(1, f2, fecha_dma(rs.fecha(QStringLiteral("fecha"))));
        h.escribir_texto(2, f2, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        numero(h, 3, f2, cantidad);
        h.escribir_texto(4, f2, rs.nulo(QStringLiteral("pre_numero"))
                                    ? QStringLiteral("N/A")
                                    : rs.texto(QStringLiteral("pre_td")) + QLatin1Char(' ') + rs.texto(QStringLiteral("pre_nro")));
        h.escribir_texto(5, f2, rs.texto(QStringLiteral("nro_orden")));
        h.escribir_texto(6, f2, rs.texto(QStringLiteral("nota")));
    }
    if (abierto) cerrar();
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
