#include "reports/ventas/frm_vtax_art.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "reports/series_venta.h"
#include "reports/ventana_articulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("RAP");

VarianteReporte variante_ventas_articulo() {
    VarianteReporte v = variante_resumen_articulos(QStringLiteral("FrmVtaxArt"), QStringLiteral("Ventas por Artículos"));
    v.modulo = QStringLiteral("Reportes");
    v.nombres.seleccion = QStringLiteral("Frame1");
    v.bloquear = false;  // the per-article report and the listing lock their sheets; the grouped one stays open
    // written before the lines are read, so a build that fails leaves it too; the caption as the
    // window shows it (with the user's branch)
    v.auditoria_al_empezar = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const int g = static_cast<const FrmVtaxArt*>(&m)->cmbGrupo->currentIndex();
        // the grouped presentations write no audit row
        return g == 0 || g == 2 ? QStringLiteral("Seleccionó ") + m.windowTitle() : QString();
    };
    // the grouped presentations leave the focus and the pointer as they are
    v.sin_foco_ni_puntero = [](const MarcoReporte& m) {
        const int g = static_cast<const FrmVtaxArt*>(&m)->cmbGrupo->currentIndex();
        return g != 0 && g != 2;
    };
    return v;
}

}  // namespace

FiltrosArticulosPeriodo filtros_ventas_por_articulo(int presentacion, bool resumido, bool validar_cantidad, int orden) {
    FiltrosArticulosPeriodo f;
    f.ventas = true;
    f.resumido = resumido;
    f.cantidad = validar_cantidad ? FiltrosArticulosPeriodo::Cantidad::ConAlmacen : FiltrosArticulosPeriodo::Cantidad::Documento;
    f.por_descripcion = orden == 2;
    switch (presentacion) {
    case 1: f.grupo = GrupoArticulos::GrupoArticulo; break;
    case 2: f.grupo = GrupoArticulos::ListadoGeneral; break;
    case 3: f.grupo = GrupoArticulos::Presentacion; break;
    default: f.grupo = GrupoArticulos::Ninguno; break;
    }
    // per article: fiscal types that are not delivery notes; the listing and the groups: every type
    f.todos = f.grupo != GrupoArticulos::Ninguno;
    f.precio_sumado = true;
    f.detalle_por_renglon = true;
    f.listado_precio_referencia = false;
    f.listado_precio_con_signo = false;  // the listing shows every line's price as stored
    f.articulo_de_grupo = true;
    f.columnas_cliente = true;
    f.nombre_cliente = true;  // the detail, the listing and the grouped detail name the client by its `nombre`
    f.solo_tipo_elegido = true;  // a series chosen counts alone
    f.filas_solo_con_cliente = true;
    // every row names its document by the internal number its lines are ordered by
    f.documento_numero_interno = true;
    f.agrupado_numero_interno = true;
    return f;
}

FrmVtaxArt::FrmVtaxArt(QWidget* padre)
    : MarcoReporte(variante_ventas_articulo(), [this](MarcoReporte&, Hoja& h) {
          totales_ = generar_reporte_articulos(conexion(), h, filtros(), [this] { return avanzar(); });
      }, padre) {
    agregar_presentacion_y_filtro(*this, cmbGrupo, cmbfiltro, QStringLiteral("cmbfiltro"));
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    cmbOrdenar = new QComboBox(this);
    cmbOrdenar->setObjectName(QStringLiteral("cmbOrdenar"));
    cmbOrdenar->addItems({QStringLiteral("Ordenar Por"), QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QString(), cmbOrdenar);
    ChkResumido = new QCheckBox(QStringLiteral("Resumido"), this);
    ChkResumido->setObjectName(QStringLiteral("ChkResumido"));
    ChkResumido->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("Re"), QStringLiteral("1")).toString() != QLatin1String("0"));
    connect(ChkResumido, &QCheckBox::toggled, this,
            [](bool v) { guardar_ajuste(kApp, kSeccion, QStringLiteral("Re"), v ? QStringLiteral("1") : QStringLiteral("0")); });
    agregar_filtro(QString(), ChkResumido);
    chkCantidad = new QCheckBox(QStringLiteral("Validar Cantidad"), this);
    chkCantidad->setObjectName(QStringLiteral("chkCantidad"));
    agregar_filtro(QString(), chkCantidad);

    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this] { cargar_filtro_grupo(); });
    cargar_filtro_grupo();
    cargar_series_venta(cmbtipodoc);
    terminar_carga();
}

void FrmVtaxArt::cargar_filtro_grupo() {
    const int g = cmbGrupo->currentIndex();
    cargar_filtro_grupo_articulos(cmbfiltro, g == 1 ? GrupoArticulos::GrupoArticulo
                                             : g == 3 ? GrupoArticulos::Presentacion
                                                      : GrupoArticulos::Ninguno);
    if (g == 1 || g == 3) {
        if (cmbfiltro->count() == 0) cmbfiltro->addItem(QStringLiteral("(Todos)"));
        cmbfiltro->setCurrentIndex(0);
    }
}

FiltrosArticulosPeriodo FrmVtaxArt::filtros() const {
    FiltrosArticulosPeriodo f = filtros_ventas_por_articulo(cmbGrupo->currentIndex(), ChkResumido->isChecked(),
                                                            chkCantidad->isChecked(), cmbOrdenar->currentIndex());
    f.desde = desde();
    f.hasta = hasta();
    f.codart = txtcodart->text().trimmed();
    f.tipo_doc = cmbtipodoc->currentIndex() > 0 ? cmbtipodoc->currentText().trimmed() : QString();
    f.filtro = cmbfiltro->currentIndex() > 0 ? valor_oculto_combo(cmbfiltro->currentText()) : QString();
    return f;
}

}  // namespace morvel
