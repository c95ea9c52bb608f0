#include "reports/compras/frm_comx_art.h"

#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "reports/ventana_articulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");

// The decimals typed (regional form), rounded to a whole number with halves to the even one;
// -1 for a text that is no number, a value of 0 or less, or one beyond a 16-bit whole number.
int decimales_validos(const QString& texto) {
    double v = 0;
    if (!leer_numero_regional(texto, v)) return -1;
    const double d = std::nearbyint(v);
    return d <= 0 || d > 32767 ? -1 : int(d);
}
const QString kSeccion = QStringLiteral("RAP");
const QString kClave = QStringLiteral("Re");

// The report of each item of "Seleccione:".
GrupoArticulos modo(int indice) {
    switch (indice) {
    case 0: return GrupoArticulos::Ninguno;
    case 2: return GrupoArticulos::ListadoGeneral;
    case 3: return GrupoArticulos::Presentacion;
    default: return GrupoArticulos::GrupoArticulo;
    }
}

VarianteReporte variante_comx_art() {
    VarianteReporte v = variante_resumen_articulos(QStringLiteral("FrmComxArt"), QStringLiteral("Compras por Artículos"));
    // the per-article report and the listing put the focus on the sheet as they start (see the
    // build); the grouped one leaves it where it is
    v.foco_en_hoja = false;
    v.columnas_direccion = 7;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.bloquear = false;  // the per-article report and the listing lock their sheets; the grouped one stays open
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto* f = static_cast<const FrmComxArt*>(&m);
        const GrupoArticulos g = modo(f->cmbGrupo->currentIndex());
        // the grouped report writes no audit row
        return g == GrupoArticulos::Ninguno || g == GrupoArticulos::ListadoGeneral ? QStringLiteral("Seleccionó ") + m.windowTitle()
                                                                                   : QString();
    };
    v.auditoria_al_empezar = true;  // before the first query: a build that fails leaves it too
    // the grouped report leaves the mouse pointer as it is
    v.sin_foco_ni_puntero = [](const MarcoReporte& m) {
        const GrupoArticulos g = modo(static_cast<const FrmComxArt*>(&m)->cmbGrupo->currentIndex());
        return g == GrupoArticulos::GrupoArticulo || g == GrupoArticulos::Presentacion;
    };
    return v;
}

}  // namespace

FrmComxArt::FrmComxArt(QWidget* padre)
    : MarcoReporte(variante_comx_art(), [this](MarcoReporte&, Hoja& h) {
          const GrupoArticulos g = modo(cmbGrupo->currentIndex());
          if ((g == GrupoArticulos::Ninguno || g == GrupoArticulos::ListadoGeneral) && fpReporte->isVisible()) fpReporte->setFocus();
          decimales();  // the box is made valid before the report reads it
          totales_ = generar_reporte_articulos(conexion(), h, filtros(), [this] { return avanzar(); });
      }, padre) {
    agregar_presentacion_y_filtro(*this, cmbGrupo, cmbFiltro, QStringLiteral("cmbFiltro"));
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    agregar_filtro(QStringLiteral("Documento:"), cmbDoc);
    ChkResumido = new QCheckBox(QStringLiteral("Resumido"), this);
    ChkResumido->setObjectName(QStringLiteral("ChkResumido"));
    ChkResumido->setChecked(leer_ajuste(kApp, kSeccion, kClave, QStringLiteral("1")).toInt() != 0);
    connect(ChkResumido, &QCheckBox::clicked, this,
            [](bool v) { guardar_ajuste(kApp, kSeccion, kClave, v ? QStringLiteral("1") : QStringLiteral("0")); });
    agregar_filtro(QString(), ChkResumido);
    txtDecimal = new QLineEdit(QStringLiteral("2"), this);
    txtDecimal->setObjectName(QStringLiteral("txtDecimal"));
    agregar_filtro(QStringLiteral("Decimales"), txtDecimal);

    try {
        cargar_combo(QStringLiteral("(Todos)"), cmbDoc,
                     QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_venta = 0 AND (td_fiscal <> 0 OR td_pago <> 0)"));
    } catch (const std::exception&) {
    }
    if (cmbDoc->count() == 0) cmbDoc->addItem(QStringLiteral("(Todos)"));
    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this] { cargar_filtro_grupo(); });
    cargar_filtro_grupo();
    terminar_carga();
}

void FrmComxArt::cargar_filtro_grupo() {
    const int g = cmbGrupo->currentIndex();
    cargar_filtro_grupo_articulos(cmbFiltro, g < 0 ? GrupoArticulos::Ninguno : modo(g));
}

int FrmComxArt::decimales() {
    const int d = decimales_validos(txtDecimal->text());
    if (d < 0) {
        txtDecimal->setText(QStringLiteral("2"));
        return 2;
    }
    return d;
}

FiltrosArticulosPeriodo FrmComxArt::filtros() const {
    FiltrosArticulosPeriodo f;
    f.ventas = false;
    f.desde = desde();
    f.hasta = hasta();
    f.grupo = modo(cmbGrupo->currentIndex());
    // the listing takes every document type in the currency of its document; the other reports
    // the fiscal types that are not delivery notes, the per-article one converted by each rate
    f.todos = f.grupo == GrupoArticulos::ListadoGeneral;
    f.tasa_documento = f.grupo == GrupoArticulos::Ninguno;
    f.listado_sin_impuesto = true;
    f.compras_como_filas = true;
    f.decimales_en_montos = true;
    // article rows: the sum of their lines' prices; every total row: the mean of the prices it closes
    f.precio_sumado = true;
    f.promedio_en_totales = true;
    // the grouped reports take the fiscal types, delivery notes included
    f.fiscal_con_entregas = f.grupo == GrupoArticulos::GrupoArticulo || f.grupo == GrupoArticulos::Presentacion;
    f.codart = f.grupo == GrupoArticulos::Ninguno || f.grupo == GrupoArticulos::ListadoGeneral ? txtcodart->text() : QString();
    f.tipo_doc = cmbDoc->currentIndex() > 0 ? valor_oculto_combo(cmbDoc->currentText()) : QString();
    f.resumido = ChkResumido->isChecked();
    f.filtro = cmbFiltro->currentIndex() > 0 ? valor_oculto_combo(cmbFiltro->currentText()) : QString();
    const int d = decimales_validos(txtDecimal->text());
    f.decimales_precio = d < 0 ? 2 : d;
    return f;
}

}  // namespace morvel
