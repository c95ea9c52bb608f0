#include "reports/compras/frm_artx_com.h"

#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "reports/ventana_articulos.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_artx_com() {
    VarianteReporte v = variante_reporte_articulos(QStringLiteral("FrmArtxCom"), QStringLiteral("Artículos en un período"));
    v.filas_iniciales = 0;
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.columnas_iniciales = 15;
    v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Seleccionó ") + m.windowTitle(); };
    v.auditoria_al_empezar = true;  // before the first query: a build that fails leaves it too
    return v;
}

}  // namespace

FrmArtxCom::FrmArtxCom(QWidget* padre)
    : MarcoReporte(variante_artx_com(), [this](MarcoReporte&, Hoja& h) {
          totales_ = generar_articulos_compras_periodo(conexion(), h, filtros(), [this] { return avanzar(); });
      }, padre) {
    cmbTipo = new QComboBox(this);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("(Todos)"), QStringLiteral("Inventario"), QStringLiteral("Servicio")});
    agregar_filtro(QStringLiteral("Tipo:"), cmbTipo);
    cmbGru = new QComboBox(this);
    cmbGru->setObjectName(QStringLiteral("cmbGru"));
    agregar_filtro(QStringLiteral("Grupo:"), cmbGru);
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    agregar_filtro(QStringLiteral("Documento:"), cmbDoc);
    txtCodDesde = new QLineEdit(this);
    txtCodDesde->setObjectName(QStringLiteral("txtCodDesde"));
    agregar_filtro(QStringLiteral("Cta Contable:"), txtCodDesde);
    txtDescripD = new QLineEdit(this);
    txtDescripD->setObjectName(QStringLiteral("txtDescripD"));
    agregar_filtro(QString(), txtDescripD);
    txtCodDesde->installEventFilter(this);
    al_salir(txtCodDesde, [this] { describir_cuenta(); });

    for (auto [combo, consulta] : {std::pair{cmbDoc, QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_venta = 0 AND "
                                                                      "(td_fiscal <> 0 OR td_pago <> 0)")},
                                   std::pair{cmbGru, QStringLiteral("SELECT codigo, descripcion AS nombre FROM tipoart ORDER BY descripcion")}}) {
        try {
            cargar_combo(QStringLiteral("(Todos)"), combo, consulta);
        } catch (const std::exception&) {
        }
        if (combo->count() == 0) combo->addItem(QStringLiteral("(Todos)"));
        combo->setCurrentIndex(0);
    }
    terminar_carga();
}

bool FrmArtxCom::eventFilter(QObject* o, QEvent* e) {
    // the account box searches the chart of accounts, not the frame's code boxes
    if (o != txtCodDesde) return MarcoReporte::eventFilter(o, e);
    const bool pulsada = e->type() == QEvent::KeyPress, soltada = e->type() == QEvent::KeyRelease;
    if (pulsada || soltada) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((pulsada && (k == Qt::Key_Return || k == Qt::Key_Enter)) || (soltada && k == Qt::Key_F4)) {
            buscar_cuenta();
            return true;
        }
    }
    return false;
}

void FrmArtxCom::buscar_cuenta() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = txtCodDesde->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtCodDesde->setText(t.busqueda_codigo);
    // the focus goes on to the sheet: the box is left
    txtCodDesde->setFocus();
    fpReporte->setFocus();
    describir_cuenta();
}

void FrmArtxCom::describir_cuenta() {
    if (txtCodDesde->text().trimmed().isEmpty()) {
        txtDescripD->clear();
        return;
    }
    try {
        txtDescripD->setText(buscar_descripcion_cuenta_contable(txtCodDesde->text()));
    } catch (const std::exception&) {
    }
}

FiltrosArticulosComprasPeriodo FrmArtxCom::filtros() const {
    FiltrosArticulosComprasPeriodo f;
    f.desde = desde();
    f.hasta = hasta();
    if (cmbTipo->currentIndex() > 0) f.tipoart = cmbTipo->currentText();
    if (cmbGru->currentIndex() > 0) f.grupo = valor_oculto_combo(cmbGru->currentText());
    if (cmbDoc->currentIndex() > 0) f.tipo_doc = valor_oculto_combo(cmbDoc->currentText());
    f.cuenta = txtCodDesde->text();
    f.codart = txtcodart->text();
    return f;
}

}  // namespace morvel
