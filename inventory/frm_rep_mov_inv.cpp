#include "inventory/frm_rep_mov_inv.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"

#include <QLayout>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);
const QColor kLuz3d(227, 227, 227);

void etiqueta(Hoja& h, int columna, int fila, const QString& texto) {
    if (!texto.isEmpty()) h.escribir_texto(columna, fila, texto);
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) {
        e.color_fondo = kPlata;
        e.color_texto = Qt::black;
    });
}

// The fixed cells of the sheet's design.
void plantilla(Hoja& h) {
    h.limpiar();
    h.set_columnas(6);
    h.set_filas(12);
    const double anchos[] = {10.33, 36, 12.5, 12.5, 10.33, 10.33};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    const char* const izquierda[] = {"Almacén", "Solicitante", nullptr, "Vehículo"};
    const char* const derecha[] = {"Número", "Fecha", "Movimiento", "Documento"};
    for (int i = 0; i < 4; ++i) {
        const int fila = 6 + i;
        if (izquierda[i]) {
            etiqueta(h, 1, fila, QString::fromUtf8(izquierda[i]));
            etiqueta(h, 2, fila, {});
        }
        etiqueta(h, 5, fila, QString::fromUtf8(derecha[i]));
        etiqueta(h, 6, fila, {});
    }
    const char* const titulos[] = {"Código", "Descripción", "Cantidad", "Obra", "Valor Unitario", "Total"};
    for (int c = 1; c <= 6; ++c) etiqueta(h, c, 11, QString::fromUtf8(titulos[c - 1]));
}

void detalle_reporte(Hoja& h, const QString& codigo, const QString& descripcion, double cantidad, const QString& obra,
                     double valor) {
    const QString& mascara = empresa().formato_numero;
    const int fila = h.filas();
    h.escribir_texto(1, fila, codigo);
    h.escribir_texto(2, fila, descripcion);
    escribir_numero_mascara(h, 3, fila, cantidad, mascara);
    if (!obra.isEmpty()) h.escribir_texto(4, fila, obra);
    escribir_numero_mascara(h, 5, fila, valor, mascara);
    escribir_numero_mascara(h, 6, fila, cantidad * valor, mascara);
    agregar_fila_hoja(h);
}

void pie_reporte(Hoja& h, double cantidad, double ajuste, double monto) {
    const QString& mascara = empresa().formato_numero;
    const int fila = h.filas();
    h.escribir_texto(2, fila, QStringLiteral("Totales"));
    escribir_numero_mascara(h, 3, fila, cantidad, mascara);
    escribir_numero_mascara(h, 4, fila, ajuste, mascara);
    escribir_numero_mascara(h, 5, fila, 0, mascara);
    escribir_numero_mascara(h, 6, fila, monto, mascara);
    h.modificar_estilo(Rango{2, fila, 6, fila}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3d;
    });
    h.set_bordes(Rango{1, 11, 6, fila - 1}, EstiloBorde::Fino, false, kLuz3d);
}

}  // namespace

int llenar_reporte_movimiento(Hoja& h, int mi_id, int almacen) {
    plantilla(h);
    int signo = 0;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mi_id, almacen});
        if (!rs.eof()) {
            signo = rs.entero(QStringLiteral("mi_tipo_mov"));
            h.escribir_texto(2, 6, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
            QString solicitante;
            if (!rs.nulo(QStringLiteral("mi_id_trab"))) solicitante = describir_trabajador(rs.entero(QStringLiteral("mi_id_trab")));
            if (!rs.nulo(QStringLiteral("mi_id_tipo")) && !rs.nulo(QStringLiteral("mi_cod_cliente")))
                solicitante = razon_social_cliente(rs.texto(QStringLiteral("mi_id_tipo")), rs.texto(QStringLiteral("mi_cod_cliente")));
            if (!rs.nulo(QStringLiteral("mi_cod_prov")))
                solicitante = buscar_razon_social_proveedor(rs.texto(QStringLiteral("mi_cod_prov")));
            if (!solicitante.isEmpty()) h.escribir_texto(2, 7, solicitante);
            const QString comentario = rs.texto(QStringLiteral("mi_comentario"));
            if (!comentario.isEmpty()) h.escribir_texto(1, 8, comentario);
            h.escribir_numero_entero(6, 6, mi_id);
            h.escribir_fecha(6, 7, rs.fecha(QStringLiteral("mi_fecha")));
            h.set_formato(6, 7, QStringLiteral("dd/mm/yyyy"));
            h.escribir_texto(6, 8, signo > 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
            if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) {
                const QString numero = !rs.nulo(QStringLiteral("mi_nro_fc")) ? rs.texto(QStringLiteral("mi_nro_fc"))
                                                                             : rs.texto(QStringLiteral("mi_nro_fv"));
                if (!rs.nulo(QStringLiteral("mi_nro_fc")) || !rs.nulo(QStringLiteral("mi_nro_fv")))
                    h.escribir_texto(6, 9, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + numero);
            }
            if (!rs.nulo(QStringLiteral("mi_veh"))) {
                const QString veh = buscar_placa_vehiculo(rs.entero(QStringLiteral("mi_veh")));
                if (!veh.isEmpty()) h.escribir_texto(2, 9, veh);
            }
            QString titulo = QStringLiteral("Movimientos de Inventario ");
            const int rel = std::max(0, rs.entero(QStringLiteral("mi_id_rel")));
            const int alm_rel = std::max(0, rs.entero(QStringLiteral("mi_cod_alm_rel")));
            if (rel >= 1 && alm_rel >= 1) titulo += QStringLiteral("Transferencia con ") + buscar_descripcion_almacen(alm_rel);
            preparar_encabezado_reporte(h, titulo, 4, false, 1, 1, 2, 3, false, 2);
        }
    }
    h.set_filas(12);
    h.set_celda_actual(1, 12);
    // (every stored line, also one whose article was deleted since: the totals are the movement's)
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_precio, d.mid_ajuste, o.obr_des "
                            "FROM det_mov_inv d LEFT JOIN articulos a ON a.codigo = d.mid_cod_art "
                            "LEFT JOIN obras o ON o.obr_id = d.mid_id_obr "
                            "WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = ? ORDER BY d.mid_id"),
             {mi_id, almacen, signo});
    double cantidad = 0, ajuste = 0, monto = 0;
    int lineas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        const double q = rs.doble(QStringLiteral("mid_cantidad"));
        const double p = rs.doble(QStringLiteral("mid_precio"));
        cantidad += q;
        ajuste += rs.doble(QStringLiteral("mid_ajuste"));
        monto += q * p;
        detalle_reporte(h, rs.texto(QStringLiteral("mid_cod_art")), rs.texto(QStringLiteral("mid_desc_art")), q,
                        rs.texto(QStringLiteral("obr_des")), p);
        ++lineas;
    }
    rs.cerrar();
    pie_reporte(h, cantidad, ajuste, monto);
    bloquear_hoja_reporte(h);
    return lineas;
}

namespace {

VarianteReporte variante_movimiento() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepMovInv");
    v.titulo = QStringLiteral("Reporte Movimiento de Inventarios");
    // The margins the printout is laid out with: 100 twips left and right, 50 at the top, 1000 at the bottom.
    v.margenes = MargenesImpresion{100, 100, 50, 1000};
    v.etiqueta_empresa = false;
    v.construir_al_cargar = true;
    return v;
}

}  // namespace

FrmRepMovInv::FrmRepMovInv(QWidget* padre)
    : MarcoReporte(variante_movimiento(),
                   [this](MarcoReporte&, Hoja& h) { llenar_reporte_movimiento(h, mi_id_, almacen_); }, padre),
      mi_id_(traspaso().movimiento_inventario_id),
      almacen_(traspaso().almacen_actual) {
    setAttribute(Qt::WA_DeleteOnClose);
    layout()->setContentsMargins(0, 0, 0, 0);
    terminar_carga();
}

}  // namespace morvel
