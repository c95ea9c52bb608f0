#include "inventory/pre_despacho.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);
const QColor kLuz3d(227, 227, 227);

void etiqueta(Hoja& h, int c, int f, const QString& t) {
    if (!t.isEmpty()) h.escribir_texto(c, f, t);
    h.modificar_estilo(c, f, [](EstiloCelda& e) { e.color_fondo = kPlata; });
}

}  // namespace

void plantilla_pre_despacho(Hoja& h) {
    h.limpiar();
    h.set_columnas(8);
    h.set_filas(13);
    const double anchos[] = {10.33, 36.5, 9, 10, 7.37, 10.08, 10.33, 0};
    for (int c = 1; c <= 8; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    h.escribir_texto(1, 6, QStringLiteral("Predespacho por Carga y por Producto"));
    const char* izq[] = {"Almacén", "Chofer", nullptr, "Vehículo"};
    const char* der[] = {"Número", "Fecha", "Movimiento", "Documento"};
    for (int i = 0; i < 4; ++i) {
        if (izq[i]) {
            etiqueta(h, 1, 7 + i, QString::fromUtf8(izq[i]));
            etiqueta(h, 2, 7 + i, {});
        }
        etiqueta(h, 6, 7 + i, QString::fromUtf8(der[i]));
        etiqueta(h, 7, 7 + i, {});
    }
    const char* titulos[] = {"Código", "Descripción", "Cantidad", "Peso", "Ubicación", "Lotes", "Precio"};
    for (int c = 1; c <= 7; ++c) etiqueta(h, c, 13, QString::fromUtf8(titulos[c - 1]));
}

int llenar_pre_despacho(Hoja& h, int mi_id, int almacen, bool solo_principales) {
    Traspaso& t = traspaso();
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"), {mi_id, almacen});
        if (!rs.eof()) {
            h.escribir_texto(2, 7, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
            if (!rs.nulo(QStringLiteral("mi_id_chofer")))
                h.escribir_texto(2, 8, cargar_trabajador_actual(rs.entero(QStringLiteral("mi_id_chofer"))));
            h.escribir_texto(1, 9, rs.texto(QStringLiteral("mi_comentario")));
            h.escribir_numero_entero(7, 7, mi_id);
            h.escribir_fecha(7, 8, rs.fecha(QStringLiteral("mi_fecha")));
            h.escribir_texto(7, 9, rs.entero(QStringLiteral("mi_tipo_mov")) > 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
            if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) {
                const QVariant numero = !rs.nulo(QStringLiteral("mi_nro_fc")) ? rs.campo(QStringLiteral("mi_nro_fc")) : rs.campo(QStringLiteral("mi_nro_fv"));
                if (!numero.isNull()) h.escribir_texto(7, 10, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + a_texto(numero));
            }
            if (!rs.nulo(QStringLiteral("mi_veh"))) h.escribir_texto(2, 10, buscar_placa_vehiculo(rs.entero(QStringLiteral("mi_veh"))));
            preparar_encabezado_reporte(h, empresa().empresa_telefonos, 1, false, 0, 0, 0, 0, false, 2);
        }
    }
    h.set_filas(14);
    QString sql = QStringLiteral(
        "SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_precio, d.mid_nro_lote, a.peso, u.descripcion AS ubicacion "
        "FROM det_mov_inv d INNER JOIN articulos a ON a.codigo = d.mid_cod_art INNER JOIN ubicacion u "
        "ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = -1");
    if (solo_principales) sql += QStringLiteral(" AND d.mid_cod_art NOT IN (SELECT cod_det FROM sub_articulos WHERE cod_det IS NOT NULL)");
    sql += QStringLiteral(" ORDER BY d.mid_id");
    const QString m = empresa().formato_numero;
    double cantidad_total = 0, peso_total = 0;
    int n = 0;
    Recordset rs;
    rs.abrir(sql, {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const double q = rs.doble(QStringLiteral("mid_cantidad"));
        const double peso = rs.doble(QStringLiteral("peso"));
        cantidad_total += q;
        peso_total += q * peso;
        const int r = h.filas();
        h.escribir_texto(1, r, rs.texto(QStringLiteral("mid_cod_art")));
        h.escribir_texto(2, r, rs.texto(QStringLiteral("mid_desc_art")).left(2000));
        h.modificar_estilo(2, r, [](EstiloCelda& e) { e.ajustar = true; });
        h.set_alto_fila(r, h.alto_necesario_fila(r));  // the row grows to its description
        escribir_numero_mascara(h, 3, r, q, m);
        escribir_numero_mascara(h, 4, r, q * peso, m);
        h.escribir_texto(5, r, rs.texto(QStringLiteral("ubicacion")));
        h.escribir_texto(6, r, rs.texto(QStringLiteral("mid_nro_lote")));
        escribir_numero_mascara(h, 7, r, q * rs.doble(QStringLiteral("mid_precio")), m);
        agregar_fila_hoja(h);
    }
    // Totals and signatures.
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    const int total = h.filas();
    h.escribir_texto(2, total, QStringLiteral("Totales"));
    escribir_numero_mascara(h, 3, total, cantidad_total, m);
    escribir_numero_mascara(h, 4, total, peso_total, m);
    h.modificar_estilo(Rango{2, total, 4, total}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3d;
    });
    h.set_bordes(Rango{1, 11, 7, total - 1}, EstiloBorde::Fino, false, kLuz3d);
    for (int i = 0; i < 4; ++i) agregar_fila_hoja(h);
    const QString raya(29, QLatin1Char('_'));
    h.escribir_texto(1, h.filas(), raya);
    h.escribir_texto(6, h.filas(), raya);
    agregar_fila_hoja(h);
    h.escribir_texto(1, h.filas(), QStringLiteral("ALMACENISTA"));
    h.escribir_texto(7, h.filas(), QStringLiteral("CONDUCTOR"));
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    bloquear_hoja_reporte(h);
    Q_UNUSED(t);
    return n;
}

void duplicar_hoja(Hoja& h) {
    const int m = h.filas();
    const int c = h.columnas();
    h.set_filas(2 * m);
    for (int f = 1; f <= m; ++f)
        for (int col = 1; col <= c; ++col) {
            h.escribir(col, m + f, h.dato(col, f));
            h.set_estilo(col, m + f, h.estilo(col, f));
        }
}

bool leer_posiciones_almacen(int almacen, PosicionesAlmacen& p) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT pos_x1, pos_y1, pos_x2, pos_y2, pos_x3, pos_y3, pos_x4, pos_y4 FROM alm_art WHERE id_alm = ?"), {almacen});
    if (rs.eof()) return false;
    for (int i = 0; i < 4; ++i) {
        p.x[i] = rs.doble(QStringLiteral("pos_x%1").arg(i + 1));
        p.y[i] = rs.doble(QStringLiteral("pos_y%1").arg(i + 1));
    }
    return true;
}

void guardar_posiciones_almacen(int almacen, const PosicionesAlmacen& p) {
    conexion().ejecutar(QStringLiteral("UPDATE alm_art SET pos_x1 = ?, pos_y1 = ?, pos_x2 = ?, pos_y2 = ?, pos_x3 = ?, pos_y3 = ?, "
                                       "pos_x4 = ?, pos_y4 = ? WHERE id_alm = ?"),
                        {p.x[0], p.y[0], p.x[1], p.y[1], p.x[2], p.y[2], p.x[3], p.y[3], almacen});
}

bool imprimir_datos_chofer(QPainter& pintor, int almacen) {
    PosicionesAlmacen pos;
    if (!leer_posiciones_almacen(almacen, pos)) return false;
    const Traspaso& t = traspaso();
    const QString textos[4] = {t.despacho_dato2, t.despacho_dato1, t.despacho_dato3, t.despacho_dato4};
    QFont f(QStringLiteral("Roman 12cpi"));  // the printer's font
    f.setPointSizeF(8);
    pintor.setFont(f);
    const double puntos_cm = pintor.device()->logicalDpiX() / 2.54;
    const double puntos_cm_y = pintor.device()->logicalDpiY() / 2.54;
    for (int i = 0; i < 4; ++i) pintor.drawText(QPointF(pos.x[i] * puntos_cm, pos.y[i] * puntos_cm_y), textos[i]);
    return true;
}

}  // namespace morvel
