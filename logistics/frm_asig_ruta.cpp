#include "logistics/frm_asig_ruta.h"

#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/frm_ruta.h"
#include "logistics/transporte.h"
#include "logistics/traspaso_transporte.h"

#include <QComboBox>
#include <QDateEdit>

namespace morvel {

QString sql_choferes_transporte() {
    return QStringLiteral("SELECT id_trabajador, ") + sesion().concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")) +
           QStringLiteral(" FROM trabajador WHERE (cond_laboral IS NULL OR cond_laboral <> 'Liquidado') AND chofer = %1 "
                          "ORDER BY id_trabajador")
               .arg(sesion().dialecto_verdadero);
}

namespace {

VarianteReporte variante_rutas(const QString& nombre, const QString& titulo) {
    return variante_periodo(nombre, titulo, QStringLiteral("Transporte"));
}

}  // namespace

FrmAsigRuta::FrmAsigRuta(QWidget* padre)
    : MarcoReporte(variante_rutas(QStringLiteral("FrmAsigRuta"), QStringLiteral("Asignar Ruta")), [this](MarcoReporte&, Hoja& h) { llenar(h); },
                   padre) {
    cmbDestino = control<QComboBox>(this, QStringLiteral("cmbDestino"));
    cmbTransporte = control<QComboBox>(this, QStringLiteral("cmbTransporte"));
    cmbTrabajador = control<QComboBox>(this, QStringLiteral("cmbTrabajador"));
    agregar_filtro(QStringLiteral("Destino"), cmbDestino);
    agregar_filtro(QStringLiteral("Transporte"), cmbTransporte);
    agregar_filtro(QStringLiteral("Transportista"), cmbTrabajador);
    fpLista = fpReporte;
    terminar_carga();
    cargar_combo(QStringLiteral("(Todos)"), cmbDestino, QStringLiteral("SELECT des_id, des_des FROM destino ORDER BY des_id"));
    cargar_combo(QStringLiteral("(Todos)"), cmbTransporte, QStringLiteral("SELECT tra_id, tra_des FROM transporte ORDER BY tra_id"));
    cargar_combo(QStringLiteral("(Todos)"), cmbTrabajador, sql_choferes_transporte());
    iniciar_lista(hoja());
    fpReporte->aplicar_estructura();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
}

void FrmAsigRuta::iniciar_lista(Hoja& h) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 1, 8);
    h.set_titulos_columnas({QStringLiteral("Fecha"), QStringLiteral("Origen"), QStringLiteral("Destino"), QStringLiteral("Transporte"),
                            QStringLiteral("Transportista"), QStringLiteral("Total"), QStringLiteral("Comisión"), QStringLiteral("Id")});
    const double anchos[] = {7.6, 18.4, 21.8, 14.3, 28.9, 10.5, 10, 10};
    for (int c = 1; c <= 8; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    h.escribir_texto(1, 1, QStringLiteral("(Nuevo)"));
}

void FrmAsigRuta::llenar(Hoja& h) {
    iniciar_lista(h);
    FiltroRutas f{DTPDesde->date(), DTPHasta->date(), id_combo(cmbDestino), id_combo(cmbTransporte), id_combo(cmbTrabajador)};
    for (const FilaRuta& r : listar_rutas(f)) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        h.escribir_texto(1, fila, r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(2, fila, r.origen);
        h.escribir_texto(3, fila, r.destino);
        h.escribir_texto(4, fila, r.transporte);
        h.escribir_texto(5, fila, r.transportista);
        h.escribir_numero(6, fila, r.total);
        h.escribir_numero(7, fila, r.comision);
        h.escribir_numero(8, fila, r.id);
        for (int c : {6, 7, 8}) h.set_formato(c, fila, QStringLiteral("#,##0.00"));
        if (r.inactiva)
            for (int c = 1; c <= 8; ++c) h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.color_texto = QColor(255, 0, 0); });
        if (!avanzar()) return;
    }
}

void FrmAsigRuta::abrir_fila(int fila) {
    if (fila < 1 || fila > hoja().filas()) return;
    if (fila == 1) {
        registro_transporte_id() = 0;
    } else {
        if (hoja().tipo(8, fila) != TipoCelda::Numero) return;
        registro_transporte_id() = int(hoja().numero(8, fila));
    }
    FrmRuta dlg(this);
    mostrar_formulario_modal(&dlg);
}

// ---- carrier reports

FrmReporteRutas::FrmReporteRutas(bool pago, QWidget* padre)
    : MarcoReporte(pago ? variante_rutas(QStringLiteral("FrmRPN"), QStringLiteral("Pago a Transportista"))
                        : variante_rutas(QStringLiteral("FrmRPT"), QStringLiteral("Rutas por Transportista")),
                   [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre),
      pago_(pago) {
    cmbTrabajador = control<QComboBox>(this, QStringLiteral("cmbTrabajador"));
    cmbAgrupar = control<QComboBox>(this, QStringLiteral("cmbAgrupar"));
    cmbFiltro = control<QComboBox>(this, QStringLiteral("cmbFiltro"));
    const QStringList items{QStringLiteral("(Seleccione)"), QStringLiteral("Destino"), QStringLiteral("Transporte"), QStringLiteral("Vehículo")};
    cmbAgrupar->addItems(items);
    cmbFiltro->addItems(items);
    agregar_filtro(QStringLiteral("Transportista"), cmbTrabajador);
    agregar_filtro(QStringLiteral("Agrupar por"), cmbAgrupar);
    agregar_filtro(QStringLiteral("Filtrar Por"), cmbFiltro);
    terminar_carga();
    cargar_combo(QStringLiteral("(Todos)"), cmbTrabajador, sql_choferes_transporte());
    dimensionar_hoja_reporte(hoja(), 0, 10);
    fpReporte->aplicar_estructura();
}

void FrmReporteRutas::llenar(Hoja& h) {
    FiltroReporteRutas f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.por_pago = pago_;
    f.trabajador = id_combo(cmbTrabajador);
    f.agrupar = AgruparRutas(std::max(0, cmbAgrupar->currentIndex()));
    f.filtrar = FiltrarRutas(std::max(0, cmbFiltro->currentIndex()));
    if (f.filtrar != FiltrarRutas::Ninguno) {
        static const char* const avisos[] = {"", "Introduzca el destino a filtrar", "Introduzca el transporte a filtrar",
                                             "Introduzca el vehículo a filtrar"};
        const auto texto = ui().entrada(cmbFiltro->currentText(), QString::fromUtf8(avisos[int(f.filtrar)]), QString());
        if (!texto || texto->isEmpty()) {
            mostrar_advertencia(QStringLiteral("Proceso cancelado por el usuario"));
            f.filtrar = FiltrarRutas::Ninguno;
        } else {
            f.texto_filtro = *texto;
        }
    }
    reporte_rutas_hoja(h, f);
}

}  // namespace morvel
