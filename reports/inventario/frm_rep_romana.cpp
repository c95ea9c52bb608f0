#include "reports/inventario/frm_rep_romana.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"

#include <QCheckBox>
#include <QComboBox>

namespace morvel {

namespace {

VarianteReporte variante_romana() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepRomana");
    v.titulo = QStringLiteral("Reporte Romana");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.filas_iniciales = 4;
    v.columnas_iniciales = 6;
    v.titulo_inicial = QStringLiteral("Reporte Romana");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepRomana::FrmRepRomana(QWidget* padre)
    : MarcoReporte(variante_romana(), [this](MarcoReporte& m, Hoja& h) {
          totales_ = generar_reporte_romana(conexion(), h, filtros(), [&m] { return m.avanzar(); });
      }, padre) {
    cmbMov = new QComboBox(this);
    cmbMov->setObjectName(QStringLiteral("cmbMov"));
    cmbMov->addItems({QStringLiteral("(Todos Movimientos)"), QStringLiteral("Entrada"), QStringLiteral("Salida")});
    agregar_filtro(QString(), cmbMov);
    ChkResumido = new QCheckBox(QStringLiteral("Resumido"), this);
    ChkResumido->setObjectName(QStringLiteral("ChkResumido"));
    agregar_filtro(QString(), ChkResumido);
    terminar_carga();
}

FiltrosRomana FrmRepRomana::filtros() const {
    FiltrosRomana f;
    f.desde = desde().value_or(hoy());
    f.hasta = hasta().value_or(hoy());
    f.movimiento = std::max(0, cmbMov->currentIndex());
    f.texto_movimiento = cmbMov->currentText();
    f.resumido = ChkResumido->isChecked();
    return f;
}

}  // namespace morvel
