#include "inventory/nota_entrega.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/almacenes.h"

namespace morvel {

namespace {

const QColor kLuz3d(227, 227, 227);

void plantilla(Hoja& h) {
    if (h.columnas() != 5 || h.filas() < 15) {
        h.limpiar();
        h.set_columnas(5);
        h.set_filas(15);
        const double anchos[] = {10.33, 46.25, 16, 8.58, 10.33};
        for (int c = 1; c <= 5; ++c) h.set_ancho_columna(c, anchos[c - 1]);
        h.unir(1, 6, 2, 1);
        h.unir(3, 6, 3, 1);
        h.unir(2, 11, 4, 2);
        const char* const izquierda[] = {"Almacén", "Solicitante", "Chofer", "Vehículo"};
        const char* const derecha[] = {"Número", "Fecha", "Movimiento", "Documento"};
        for (int i = 0; i < 4; ++i) {
            h.escribir_texto(1, 7 + i, QString::fromUtf8(izquierda[i]));
            h.escribir_texto(4, 7 + i, QString::fromUtf8(derecha[i]));
        }
        h.escribir_texto(1, 11, QStringLiteral("Entrega"));
        h.escribir_texto(1, 13, QStringLiteral("Teléfonos"));
        const char* const columnas[] = {"Código", "Descripción", "Unidad", "Cantidad", "Nro Lote"};
        for (int c = 1; c <= 5; ++c) h.escribir_texto(c, 15, QString::fromUtf8(columnas[c - 1]));
        h.modificar_estilo(Rango{1, 15, 5, 15}, [](EstiloCelda& e) { e.negrita = true; });
    }
}

QString unir_textos(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }

}  // namespace

double llenar_nota_entrega(Hoja& h, int mi_id, int almacen, const OpcionesNotaEntrega& o) {
    plantilla(h);
    Traspaso& t = traspaso();
    if (o.guia) {
        h.borrar(1, 6);
        h.escribir_texto(3, 6, QStringLiteral("GUÍA DE DESPACHO"));
    } else {
        h.escribir_texto(1, 6, QStringLiteral("Movimientos de Inventario"));
        h.escribir_texto(3, 6, QStringLiteral("NOTA DE ENTREGA"));
    }
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mi_id, almacen});
        if (!rs.eof()) {
            t.despacho_dato1 = rs.texto(QStringLiteral("mi_ced_cho"));
            t.despacho_dato2 = rs.texto(QStringLiteral("mi_nom_cho"));
            t.despacho_dato3 = rs.texto(QStringLiteral("mi_pla_cho"));
            t.despacho_dato4 = rs.texto(QStringLiteral("mi_veh_cho"));
            h.escribir_texto(2, 7, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
            QString solicitante;
            if (!rs.nulo(QStringLiteral("mi_id_trab"))) solicitante = describir_trabajador(rs.entero(QStringLiteral("mi_id_trab")));
            if (!rs.nulo(QStringLiteral("mi_id_tipo")) && !rs.nulo(QStringLiteral("mi_cod_cliente")))
                solicitante = razon_social_cliente(rs.texto(QStringLiteral("mi_id_tipo")), rs.texto(QStringLiteral("mi_cod_cliente")));
            if (!rs.nulo(QStringLiteral("mi_cod_prov")))
                solicitante = buscar_razon_social_proveedor(rs.texto(QStringLiteral("mi_cod_prov")));
            h.escribir_texto(2, 8, solicitante);
            h.escribir_texto(1, 14, rs.texto(QStringLiteral("mi_comentario")));
            h.escribir_numero_entero(5, 7, mi_id);
            h.escribir_fecha(5, 8, rs.fecha(QStringLiteral("mi_fecha")));
            h.set_formato(5, 8, QStringLiteral("dd/mm/yyyy"));
            h.escribir_texto(5, 9, rs.entero(QStringLiteral("mi_tipo_mov")) > 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
            h.escribir_texto(2, 11, rs.texto(QStringLiteral("mi_dir")));
            h.escribir_texto(2, 13, rs.texto(QStringLiteral("mi_tel")));
            h.borrar(5, 10);
            if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) {
                const QString tipo = rs.texto(QStringLiteral("mi_tipo_doc"));
                if (!rs.nulo(QStringLiteral("mi_nro_fc")))
                    h.escribir_texto(5, 10, unir_textos(tipo, rs.texto(QStringLiteral("mi_nro_fc"))));
                else if (!rs.nulo(QStringLiteral("mi_nro_fv")))
                    h.escribir_texto(5, 10, unir_textos(tipo, rs.texto(QStringLiteral("mi_nro_fv"))));
            }
            if (!t.despacho_dato1.isEmpty() && !t.despacho_dato2.isEmpty())
                h.escribir_texto(2, 9, unir_textos(t.despacho_dato1, t.despacho_dato2));
            else if (!rs.nulo(QStringLiteral("mi_id_chofer")))
                h.escribir_texto(2, 9, cargar_trabajador_actual(rs.entero(QStringLiteral("mi_id_chofer"))));
            if (!t.despacho_dato3.isEmpty() && !t.despacho_dato4.isEmpty())
                h.escribir_texto(2, 10, unir_textos(t.despacho_dato3, t.despacho_dato4));
            else if (!rs.nulo(QStringLiteral("mi_veh")))
                h.escribir_texto(2, 10, buscar_placa_vehiculo(rs.entero(QStringLiteral("mi_veh"))));
            // Heading and row 15 in the chosen layout.
            for (int f = 2; f <= 4; ++f)
                for (int c = 1; c <= 5; ++c) {
                    h.separar(c, f);
                    h.borrar(c, f);
                }
            h.separar(2, 15);
            h.separar(4, 15);
            if (o.guia) {
                h.borrar(3, 15);
                h.unir(2, 15, 2, 1);
                h.escribir_texto(2, 15, QStringLiteral("Descripción"));
                h.unir(4, 15, 2, 1);
                h.escribir_texto(4, 15, QStringLiteral("Cantidad"));
                h.escribir_texto(5, 15, QStringLiteral("Cantidad"));
            } else {
                h.escribir_texto(2, 15, QStringLiteral("Descripción"));
                h.escribir_texto(3, 15, QStringLiteral("Unidad"));
                h.escribir_texto(4, 15, QStringLiteral("Cantidad"));
                h.escribir_texto(5, 15, QStringLiteral("Nro Lote"));
            }
            preparar_encabezado_reporte(h, empresa().empresa_telefonos, 4, o.guia, 1, 1, 2, 3, false, 2);
        }
    }
    h.set_filas(15);
    h.set_filas(16);
    h.set_celda_actual(1, 16);
    QString sql = QStringLiteral(
        "SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_nro_lote, a.cod_uni FROM det_mov_inv d INNER JOIN "
        "articulos a ON d.mid_cod_art = a.codigo WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ?");
    if (o.principales) sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM sub_articulos s WHERE s.cod_det = a.codigo)");
    sql += QStringLiteral(" ORDER BY d.mid_id");
    Recordset rs;
    rs.abrir(sql, {mi_id, almacen});
    const QString& mascara = empresa().formato_numero;
    double total = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const QString unidad = rs.nulo(QStringLiteral("cod_uni"))
                                   ? QString()
                                   : buscar_descripcion_por_id(rs.entero(QStringLiteral("cod_uni")), QStringLiteral("unidad"));
        const double q = rs.doble(QStringLiteral("mid_cantidad"));
        total += q;
        const int r = h.filas();
        h.escribir_texto(1, r, rs.texto(QStringLiteral("mid_cod_art")));
        if (o.guia) {
            h.unir(2, r, 2, 1);
            h.escribir_texto(2, r, rs.texto(QStringLiteral("mid_desc_art")));
            escribir_numero_mascara(h, 5, r, q, mascara);
        } else {
            h.escribir_texto(2, r, rs.texto(QStringLiteral("mid_desc_art")).left(2000));
            h.modificar_estilo(2, r, [](EstiloCelda& e) { e.ajustar = true; });
            h.escribir_texto(3, r, unidad);
            escribir_numero_mascara(h, 4, r, q, mascara);
            h.escribir_texto(5, r, rs.texto(QStringLiteral("mid_nro_lote")));
            h.set_alto_fila(r, h.alto_necesario_fila(r));
        }
        agregar_fila_hoja(h);
    }
    rs.cerrar();
    // Totals and signatures.
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    const int fila_total = h.filas();
    h.escribir_texto(2, fila_total, QStringLiteral("Totales"));
    const int columna_total = o.guia ? 5 : 4;
    escribir_numero_mascara(h, columna_total, fila_total, total, mascara);
    for (int c : {2, columna_total})
        h.modificar_estilo(c, fila_total, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3d;
        });
    h.set_bordes(Rango{1, 11, 5, fila_total - 1}, EstiloBorde::Fino, false, kLuz3d);
    h.set_filas(fila_total + 9);
    const QString raya(29, QLatin1Char('_'));
    h.escribir_texto(1, fila_total + 4, raya);
    h.escribir_texto(4, fila_total + 4, raya);
    h.escribir_texto(1, fila_total + 5, QStringLiteral("           ENTREGADO POR"));
    h.escribir_texto(4, fila_total + 5, QStringLiteral("             RECIBIDO POR"));
    h.escribir_texto(2, fila_total + 6, raya);
    h.escribir_texto(2, fila_total + 7, QStringLiteral("AUTORIZADO POR            "));
    h.modificar_estilo(Rango{2, fila_total + 6, 2, fila_total + 7}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    bloquear_hoja_reporte(h);
    return total;
}

void copiar_formato_nota(Hoja& h) {
    const int n = h.filas(), c = h.columnas();
    const std::vector<Rango> uniones = h.uniones();
    h.set_filas(2 * n);
    for (int f = 1; f <= n; ++f) {
        if (h.alto_fila_fijado(f)) h.set_alto_fila(f + n, h.alto_fila(f));
        for (int col = 1; col <= c; ++col) {
            if (h.es_formula(col, f)) h.escribir_formula(col, f + n, h.formula(col, f).mid(1));
            else h.escribir(col, f + n, h.dato(col, f));
            h.set_estilo(col, f + n, h.estilo(col, f));
        }
    }
    for (const Rango& r : uniones)
        if (r.fila2 <= n) h.unir(r.columna1, r.fila1 + n, r.columna2 - r.columna1 + 1, r.fila2 - r.fila1 + 1);
}

void guardar_chofer_movimiento(int mi_id, int almacen) {
    const Traspaso& t = traspaso();
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_ced_cho = ?, mi_nom_cho = ?, mi_pla_cho = ?, mi_veh_cho = ? "
                                       "WHERE mi_id = ? AND mi_cod_alm = ?"),
                        {t.despacho_dato1, t.despacho_dato2, t.despacho_dato3, t.despacho_dato4, mi_id, almacen});
}

}  // namespace morvel
