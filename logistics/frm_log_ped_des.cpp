#include "logistics/frm_log_ped_des.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_despachos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmLogPedDes");
    v.titulo = QStringLiteral("Pedidos Despachados");
    v.modulo = QStringLiteral("Logística");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.margenes = MargenesImpresion{1000, 100, MargenesImpresion::sin_cambio, 1000};
    v.bloquear = false;
    return v;
}

}  // namespace

void cargar_almacenistas_reporte(QComboBox* combo) {
    combo->clear();
    combo->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        listaAlmacenista(rs, conexion());
        for (; !rs.eof(); rs.siguiente()) combo->addItem(item_combo_relleno(a_texto(rs.campo(1)), a_texto(rs.campo(0))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}

QString almacenista_elegido(const QComboBox* combo) {
    // An empty text, never NULL: the statements compare it with ''.
    const QString login = combo->currentIndex() < 1 ? QString() : valor_oculto_combo(combo->currentText());
    return login.isNull() ? QStringLiteral("") : login;
}

namespace {

// The grid as the window is designed: the heading rows, the column headings in row 6, the widths
// and the two hidden key columns.
void disenar_lista_despachos(Hoja& h) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 10);
    const double anchos[] = {9.9, 11.66, 20.19, 39.2, 32.39, 20.5, 5.2, 12, 0, 0};
    for (int c = 1; c <= 10; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    h.ocultar_columna(9);
    h.ocultar_columna(10);
    const char* titulos[] = {"Fecha", "Documento", "Status", "Cliente", "Dirección", "Transporte", "Bultos", "Usuario", "ID", "Almacen"};
    for (int c = 1; c <= 10; ++c) escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, true);
    h.set_alto_fila(6, 20.34);
}

}  // namespace

FrmLogPedDes::FrmLogPedDes(QWidget* padre)
    : MarcoReporte(variante_despachos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbAlmacenista = new QComboBox(this);
    cmbAlmacenista->setObjectName(QStringLiteral("cmbAlmacenista"));
    cmbVer = new QComboBox(this);
    cmbVer->setObjectName(QStringLiteral("cmbVer"));
    cmbVer->addItems({QStringLiteral("(Todos)"), QStringLiteral("LISTO PARA DESPACHAR"), QStringLiteral("DESPACHADO")});
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    agregar_filtro(QStringLiteral("Almacenista"), cmbAlmacenista);
    agregar_filtro(QStringLiteral("Ver:"), cmbVer);
    agregar_filtro(QStringLiteral("Que contengan"), txtBuscar);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    terminar_carga();
    cargar_almacenistas_reporte(cmbAlmacenista);
    cmbVer->setCurrentIndex(0);
    disenar_lista_despachos(hoja());
    fpReporte->aplicar_estructura();
}

void FrmLogPedDes::llenar(Hoja& h) {
    const QString almacenista = almacenista_elegido(cmbAlmacenista);
    const QString status = cmbVer->currentIndex() < 1 ? QString() : cmbVer->currentText();
    disenar_lista_despachos(h);
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    preparar_encabezado_reporte(h,
                                QStringLiteral("Listado pedidos despachados desde ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                8, false, 1, 1, 2, 3, false, 2);
    Recordset rs;
    reporteDespachos(rs, conexion(), desde.toString(QStringLiteral("yyyy-MM-dd")), hasta.toString(QStringLiteral("yyyy-MM-dd")),
                     almacenista, status, txtBuscar->text().trimmed());
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        auto txt = [&](int c, const QString& t, bool centrada = false, bool multi = false) {
            escribir_celda_texto(h, c, f, t, false, 9, true, multi, centrada, false);
        };
        txt(1, rs.fecha(QStringLiteral("fecha_mov")).toString(QStringLiteral("dd/MM/yyyy")), true);
        txt(2, rs.texto(QStringLiteral("mi_tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mi_nro_fv")), true);
        txt(3, rs.texto(QStringLiteral("status")));
        txt(4, rs.texto(QStringLiteral("solicitante")));
        txt(5, rs.texto(QStringLiteral("direccion")), false, true);
        txt(6, rs.texto(QStringLiteral("transporte")));
        txt(7, rs.texto(QStringLiteral("bultos")));
        // a clerk without a name, or an order without its key, stops the list at its row
        txt(8, exigir_texto(rs.campo(QStringLiteral("almacenista"))));
        txt(9, exigir_texto(rs.campo(QStringLiteral("id_mov"))));
        txt(10, exigir_texto(rs.campo(QStringLiteral("id_alm"))));
        if (!avanzar()) return;
    }
}

void FrmLogPedDes::abrir_fila(int fila) {
    Hoja& h = hoja();
    if (fila <= 6 || fila > h.filas()) return;
    bool ok1 = false, ok2 = false;
    const int id = h.texto(9, fila).toInt(&ok1);
    const int alm = h.texto(10, fila).toInt(&ok2);
    if (!ok1 || !ok2) {
        mostrar_advertencia(QStringLiteral("El registro seleccionado no identifica un pedido"));
        return;
    }
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = id;
    t.almacen_actual = alm;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCambioDespacho"));
    if (t.movimiento_inventario_id > 0) VerReporte();
}

}  // namespace morvel
