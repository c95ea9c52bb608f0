#include "inventory/frm_rep_prod.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);
const QColor kLuz3d(227, 227, 227);

void plantilla(Hoja& h) {
    h.limpiar();
    h.set_columnas(6);
    h.set_filas(11);
    const double anchos[] = {10.33, 36, 16, 8.58, 10.33, 10.33};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    const char* izq[] = {"Almacén", "Solicitante", nullptr, "Vehículo"};
    const char* der[] = {"Número", "Fecha", "Movimiento", "Documento"};
    auto plata = [&h](int c, int f) { h.modificar_estilo(c, f, [](EstiloCelda& e) { e.color_fondo = kPlata; }); };
    for (int i = 0; i < 4; ++i) {
        if (izq[i]) h.escribir_texto(1, 6 + i, QString::fromUtf8(izq[i]));
        h.escribir_texto(4, 6 + i, QString::fromUtf8(der[i]));
        for (int c : {1, 2, 4, 5}) plata(c, 6 + i);
    }
    const char* titulos[] = {"Código", "Descripción", "Centro Costo", "Cantidad", "Valor Unitario", "Total"};
    for (int c = 1; c <= 6; ++c) {
        h.escribir_texto(c, 11, QString::fromUtf8(titulos[c - 1]));
        plata(c, 11);
    }
}

}  // namespace

int llenar_reporte_produccion(Hoja& h, int mi_id, int almacen) {
    plantilla(h);
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mi_id, almacen});
        if (!rs.eof()) {
            h.escribir_texto(2, 6, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
            if (!rs.nulo(QStringLiteral("mi_id_trab"))) h.escribir_texto(2, 7, describir_trabajador(rs.entero(QStringLiteral("mi_id_trab"))));
            if (!rs.nulo(QStringLiteral("mi_id_tipo")) && !rs.nulo(QStringLiteral("mi_cod_cliente")))
                h.escribir_texto(2, 7, razon_social_cliente(rs.texto(QStringLiteral("mi_id_tipo")), rs.texto(QStringLiteral("mi_cod_cliente"))));
            if (!rs.nulo(QStringLiteral("mi_cod_prov"))) h.escribir_texto(2, 7, buscar_razon_social_proveedor(rs.texto(QStringLiteral("mi_cod_prov"))));
            h.escribir_texto(1, 8, rs.texto(QStringLiteral("mi_comentario")));
            h.escribir_numero_entero(5, 6, mi_id);
            h.escribir_fecha(5, 7, rs.fecha(QStringLiteral("mi_fecha")));
            h.escribir_texto(5, 8, rs.entero(QStringLiteral("mi_tipo_mov")) > 0 ? QStringLiteral("Entrada") : QStringLiteral("Salida"));
            if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) {
                const QVariant n = !rs.nulo(QStringLiteral("mi_nro_fc")) ? rs.campo(QStringLiteral("mi_nro_fc")) : rs.campo(QStringLiteral("mi_nro_fv"));
                if (!n.isNull()) h.escribir_texto(5, 9, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + a_texto(n));
            }
            if (!rs.nulo(QStringLiteral("mi_veh"))) h.escribir_texto(2, 9, buscar_placa_vehiculo(rs.entero(QStringLiteral("mi_veh"))));
            const int rel = a_entero(rs.campo(QStringLiteral("mi_id_rel")));
            const int alm_rel = a_entero(rs.campo(QStringLiteral("mi_cod_alm_rel")));
            const QString sufijo = rel >= 1 && alm_rel >= 1 ? QStringLiteral("Transferencia con ") + buscar_descripcion_almacen(alm_rel) : QString();
            preparar_encabezado_reporte(h, QStringLiteral("Movimientos de Inventario ") + sufijo, 1, false, 0, 0, 0, 0, false, 2);
        }
    }
    h.set_filas(12);
    const QString m = empresa().formato_numero;
    double cantidad = 0, monto = 0;
    int n = 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_desc_art, d.mid_cc, d.mid_cantidad, d.mid_precio FROM det_mov_inv d "
                            "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? ORDER BY d.mid_id"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const double q = rs.doble(QStringLiteral("mid_cantidad"));
        const double p = rs.doble(QStringLiteral("mid_precio"));
        cantidad += q;
        monto += q * p;
        const int r = h.filas();
        h.escribir_texto(1, r, rs.texto(QStringLiteral("mid_cod_art")));
        h.escribir_texto(2, r, rs.texto(QStringLiteral("mid_desc_art")));
        h.escribir_texto(3, r, buscar_descripcion_centro_costo(rs.campo(QStringLiteral("mid_cc"))));
        escribir_numero_mascara(h, 4, r, q, m);
        escribir_numero_mascara(h, 5, r, p, m);
        escribir_numero_mascara(h, 6, r, q * p, m);
        agregar_fila_hoja(h);
    }
    // Whole pages of 57 rows, then 46 more a page; the totals stand on the last row, always
    // below the last line (a page more when the count would fall on the lines).
    const int filas = h.filas();
    int paginas = filas <= 57 ? 1 : static_cast<int>(std::nearbyint(filas / 57.0 + 0.5));
    while (46 * paginas + 11 < filas) ++paginas;
    h.set_filas(46 * paginas + 11);
    const int t = h.filas();
    h.escribir_texto(3, t, QStringLiteral("Totales"));
    escribir_numero_mascara(h, 4, t, cantidad, m);
    escribir_numero_mascara(h, 5, t, 0, m);
    escribir_numero_mascara(h, 6, t, monto, m);
    h.modificar_estilo(Rango{3, t, 6, t}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3d;
    });
    h.set_bordes(Rango{1, 11, 6, t - 1}, EstiloBorde::Fino, false, kLuz3d);
    bloquear_hoja_reporte(h);
    return n;
}

FrmRepProd::FrmRepProd(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRepProd"));
    setWindowTitle(QStringLiteral("Reporte de Producción"));
    setAttribute(Qt::WA_DeleteOnClose);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* b = new QHBoxLayout;
    b->addWidget(cmdImprimir);
    b->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpReporte, 1);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir_reporte_formulario(this); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    cargar_datos();
}

FrmRepProd::~FrmRepProd() { delete fpReporte; }

void FrmRepProd::cargar_datos() {
    try {
        llenar_reporte_produccion(*hoja_, traspaso().movimiento_inventario_id, traspaso().almacen_actual);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

}  // namespace morvel
