#include "reports/compras/frm_rep_maq.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"

#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_maquinaria() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepMaq");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.puntero_espera = false;  // the run leaves the mouse pointer as it is
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.titulo = QStringLiteral("Artículos por Maquinaria");
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.etiqueta_periodo = QStringLiteral("Período:");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::Hoy;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.bloquear = false;
    v.filas_iniciales = 5;
    v.columnas_iniciales = 7;
    return v;
}

}  // namespace

FrmRepMaq::FrmRepMaq(QWidget* padre)
    : MarcoReporte(variante_maquinaria(), [this](MarcoReporte&, Hoja& h) { llenar_articulos_maquinaria(conexion(), h, filtros()); },
                   padre) {
    fraSeleccion->setTitle(QStringLiteral("Seleccione "));
    cmbMaquina = new QComboBox(this);
    cmbMaquina->setObjectName(QStringLiteral("cmbMaquina"));
    agregar_filtro(QStringLiteral("Maquinaria:"), cmbMaquina);
    const Sesion& s = sesion();
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMaquina,
                 QStringLiteral("SELECT maq_id, %1maq_des%2maq_cod%3 FROM maquinaria ORDER BY maq_des")
                     .arg(s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra));
    terminar_carga();
}

FiltrosMaquinaria FrmRepMaq::filtros() const {
    FiltrosMaquinaria f;
    if (cmbMaquina->currentIndex() > 0) f.maquina = valor_oculto_combo(cmbMaquina->currentText()).toInt();
    f.desde = desde();
    f.hasta = hasta();
    f.hoy = hoy();
    return f;
}

}  // namespace morvel
