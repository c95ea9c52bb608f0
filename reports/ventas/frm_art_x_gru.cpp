#include "reports/ventas/frm_art_x_gru.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/sedes.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QGroupBox>

namespace morvel {

namespace {

VarianteReporte variante_agrupados() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmArtXGru");
    v.titulo = QStringLiteral("Artículos Agrupados");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.bloquear = false;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 7;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmArtXGru::FrmArtXGru(QWidget* padre)
    : MarcoReporte(variante_agrupados(), [this](MarcoReporte&, Hoja& h) {
          const FiltrosArticulosAgrupados f = filtros();
          // the branch chosen stays the list filter of the other windows that follow it
          traspaso().sucursal_filtro = f.sucursal;
          totales_ = generar_articulos_agrupados(conexion(), h, f, [this] { return avanzar(); });
      }, padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    const auto lista = [this](const char* nombre, const QString& etiqueta) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        agregar_filtro(etiqueta, c);
        return c;
    };
    cmbGrupo = lista("cmbGrupo", QStringLiteral("Agrupado Por:"));
    cmbGrupo->addItems({QStringLiteral("Tipo de Artículos"), QStringLiteral("Presentación/Linea"), QStringLiteral("Grupo Artículos"),
                        QStringLiteral("Unidad Medida")});
    cmbFiltro = lista("cmbFiltro", QStringLiteral("Filtrar Por:"));
    cmbTd = lista("cmbTd", QStringLiteral("Tipo Doc:"));
    cmbSucursal = lista("cmbSucursal", QString());
    cmbTd->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta <> 0 ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) cmbTd->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
        cargar_sucursales(cmbSucursal);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (cmbSucursal->count() == 0) cmbSucursal->addItem(QStringLiteral("(Seleccione Sucursal)"), 0);
    const int sede = sesion().usuario_sede;
    if (sede != 0) {
        // a user bound to a branch always sees its own branch
        const int i = cmbSucursal->findData(sede);
        cmbSucursal->setCurrentIndex(i >= 0 ? i : 0);
        cmbSucursal->setVisible(false);
    }
    // any change of the grouping refills the values, the program's own included
    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this] { cargar_filtro_grupo(); });
    cmbGrupo->setCurrentIndex(0);
    cargar_filtro_grupo();
    terminar_carga();
}

void FrmArtXGru::cargar_filtro_grupo() {
    cmbFiltro->clear();
    try {
        switch (cmbGrupo->currentIndex()) {
        case 1: cargar_combo(QStringLiteral("(Todos)"), cmbFiltro, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des")); break;
        case 2: cargar_combo(QStringLiteral("(Todos)"), cmbFiltro, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion")); break;
        case 3: cargar_combo(QStringLiteral("(Todos)"), cmbFiltro, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des")); break;
        default: cmbFiltro->addItems({QStringLiteral("(Todos)"), QStringLiteral("Inventario"), QStringLiteral("Servicio")}); break;
        }
    } catch (const std::exception&) {
    }
    if (cmbFiltro->count() == 0) cmbFiltro->addItem(QStringLiteral("(Todos)"));
    cmbFiltro->setCurrentIndex(0);
}

FiltrosArticulosAgrupados FrmArtXGru::filtros() const {
    FiltrosArticulosAgrupados f;
    f.agrupacion = AgrupacionArticulos(qMax(0, cmbGrupo->currentIndex()));
    f.titulo_agrupacion = cmbGrupo->currentText();
    if (cmbFiltro->currentIndex() > 0)
        f.filtro = f.agrupacion == AgrupacionArticulos::Tipo ? cmbFiltro->currentText() : valor_oculto_combo(cmbFiltro->currentText(), 100);
    f.tipo_doc = cmbTd->currentIndex() > 0 ? cmbTd->currentText().trimmed() : QString();
    f.sucursal = cmbSucursal->currentData().toInt();
    f.desde = desde();
    f.hasta = hasta();
    return f;
}

}  // namespace morvel
