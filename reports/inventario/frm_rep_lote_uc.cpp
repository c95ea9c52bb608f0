#include "reports/inventario/frm_rep_lote_uc.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "inventory/almacenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_lotes() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepLoteUC");
    v.titulo = QStringLiteral("Reporte de Inventarios por lotes");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.fechas = true;
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("Al");
    v.caja_articulo = true;
    v.etiqueta_empresa = false;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmRepLoteUC::FrmRepLoteUC(QWidget* padre)
    : MarcoReporte(variante_lotes(), [this](MarcoReporte&, Hoja& h) { articulos_ = generar_reporte_lotes(conexion(), h, filtros()); }, padre) {
    cmbGruArt = new QComboBox(this);
    cmbGruArt->setObjectName(QStringLiteral("cmbGruArt"));
    cargar_combo(QStringLiteral("(Todos)"), cmbGruArt, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículo:"), cmbGruArt);
    cmbAlmacen = new QComboBox(this);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Todos)"), 0);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    chkTodos = new QCheckBox(QStringLiteral("Incluir Movimientos en Ceros"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    agregar_filtro(QString(), chkTodos);
    fraSeleccion->setTitle(QStringLiteral("Articulos"));
    terminar_carga();
}

FiltrosLotes FrmRepLoteUC::filtros() const {
    FiltrosLotes f;
    f.codart = txtcodart->text().trimmed();
    f.grupo = cmbGruArt->currentIndex() > 0 ? valor_oculto_combo(cmbGruArt->currentText()) : QString();
    f.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    f.fecha = desde().value_or(hoy());
    f.todos = chkTodos->isChecked();
    f.hoy = hoy();
    return f;
}

}  // namespace morvel
