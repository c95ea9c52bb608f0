#include "logistics/frm_rep_ped_alm.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "logistics/frm_log_ped_des.h"

#include <QComboBox>
#include <QDateEdit>

namespace morvel {

namespace {

const QColor kLuz3D(227, 227, 227);

VarianteReporte variante_pedidos_almacenista() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepPedAlm");
    v.titulo = QStringLiteral("Reporte de pedidos por almacenista");
    v.modulo = QStringLiteral("Logística");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.margenes = MargenesImpresion{200, 100, MargenesImpresion::sin_cambio, 200};
    v.bloquear = false;
    return v;
}

void titulos(Hoja& h, std::initializer_list<const char*> textos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    int c = 1;
    for (const char* t : textos) {
        h.escribir_texto(c, f, QString::fromUtf8(t));
        h.modificar_estilo(c, f, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kLuz3D;
        });
        ++c;
    }
}

// The grid as the window is designed: the heading rows and the widths of columns 1 to 8.
void disenar_reporte_almacenistas(Hoja& h) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 8);
    const double anchos[] = {14.3, 9.16, 9.16, 18.39, 11, 15.08, 9.66, 9.5};
    for (int c = 1; c <= 8; ++c) h.set_ancho_columna(c, anchos[c - 1]);
}

void seccion(Hoja& h, const QString& titulo) {
    agregar_fila_hoja(h);
    h.escribir_texto(2, h.filas(), titulo);
}

}  // namespace

FrmRepPedAlm::FrmRepPedAlm(QWidget* padre)
    : MarcoReporte(variante_pedidos_almacenista(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbAlmacenista = new QComboBox(this);
    cmbAlmacenista->setObjectName(QStringLiteral("cmbAlmacenista"));
    agregar_filtro(QStringLiteral("Almacenista"), cmbAlmacenista);
    terminar_carga();
    cargar_almacenistas_reporte(cmbAlmacenista);
    disenar_reporte_almacenistas(hoja());
    fpReporte->aplicar_estructura();
}

void FrmRepPedAlm::llenar(Hoja& h) {
    const QString almacenista = almacenista_elegido(cmbAlmacenista);
    disenar_reporte_almacenistas(h);
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    const QString d = desde.toString(QStringLiteral("yyyy-MM-dd")), a = hasta.toString(QStringLiteral("yyyy-MM-dd"));
    preparar_encabezado_reporte(h,
                                QStringLiteral("Listado pedidos despachados desde ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                8, false, 1, 1, 2, 3, false, 2);
    seccion(h, QStringLiteral("RESUMEN DE PEDIDOS POR ALMACENISTA"));
    titulos(h, {"Almacenista", "Tipo Corto", "Tipo Largo"});
    Recordset rs;
    grupoPedidoAlmacenista(rs, conexion(), d, a, almacenista);
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        escribir_celda_texto(h, 1, f, rs.texto(QStringLiteral("nombre")), false, 9, true, false, false, false);
        // (a Null count stops the build with the failure)
        escribir_celda_numero(h, 2, f, exigir_numero(rs.campo(QStringLiteral("tipocorto"))), false, 9, true, false);
        escribir_celda_numero(h, 3, f, exigir_numero(rs.campo(QStringLiteral("tipolargo"))), false, 9, true, false);
        if (!avanzar()) return;
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    seccion(h, QStringLiteral("DETALLE DE PEDIDOS POR ALMACENISTA"));
    titulos(h, {"Fecha", "Nro. Pedido", "Solicitante", "", "Despacho", "Almacenista", "Pedido", "Acción"});
    h.modificar_estilo(5, h.filas(), [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
    rs.abrir(conexion(),
             QStringLiteral("SELECT emi.mi_fecha, emi.mi_tipo_doc, emi.mi_nro_fv, c.razonsocial AS solicitante, l.fecha_mov, "
                            "v.nombre AS almacenista, CASE WHEN emi.mi_tipo_ped = 1 THEN 'TIPO CORTO' WHEN emi.mi_tipo_ped = 2 "
                            "THEN 'TIPO LARGO' ELSE 'SIN TIPO' END AS tipo_ped, l.status "
                            "FROM enc_mov_inv emi JOIN logistica l ON l.id_mov = emi.mi_id AND l.id_alm = emi.mi_cod_alm "
                            "JOIN vendedores v ON v.tipo = l.tipo AND v.codigo = l.codigo "
                            "JOIN clientes c ON c.tipo = emi.mi_id_tipo AND c.codigo = emi.mi_cod_cliente "
                            "WHERE emi.mi_status = 'CHEQUEADO' AND l.status IN ('AYUDANTE', 'ASIGNADO') "
                            "AND l.fecha_mov BETWEEN ? AND ? AND (? = '' OR v.id_login = ?) ORDER BY v.nombre, l.fecha_mov"),
             {desde, hasta, almacenista, almacenista});
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        auto txt = [&](int c, const QString& t, bool centrada = false, bool multi = false) {
            escribir_celda_texto(h, c, f, t, false, 9, true, multi, centrada, false);
        };
        txt(1, rs.fecha(QStringLiteral("fecha_mov")).toString(QStringLiteral("dd/MM/yyyy")), true);
        txt(2, rs.texto(QStringLiteral("mi_tipo_doc")) + rs.texto(QStringLiteral("mi_nro_fv")));
        h.unir(3, f, 2, 1);
        txt(3, exigir_texto(rs.campo(QStringLiteral("solicitante"))), false, true);  // a Null name stops the build
        txt(5, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")), true);
        txt(6, rs.texto(QStringLiteral("almacenista")));
        txt(7, rs.texto(QStringLiteral("tipo_ped")));
        const QString status = rs.texto(QStringLiteral("status"));
        txt(8, status == QLatin1String("AYUDANTE") ? status : QString());
        if (!avanzar()) return;
    }
}

}  // namespace morvel
