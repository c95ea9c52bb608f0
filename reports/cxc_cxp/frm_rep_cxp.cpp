#include "reports/cxc_cxp/frm_rep_cxp.h"

#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "reports/cxc_cxp/controles_cxp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_cxp() {
    VarianteReporte v = variante_documentos_proveedor(QStringLiteral("FrmRepCxP"), QStringLiteral("Resumen Cxp"));
    v.modulo = QStringLiteral("Reportes");
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("RESUMEN CXP");
    v.columnas_direccion = 7;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        // the document listings are audited; the grouped report and the projection are not
        const auto* f = static_cast<const FrmRepCxP*>(&m);
        if (f->chkProv->isChecked() || f->chkProyeccion->isChecked()) return QString();
        const std::optional<QDate> h = m.hasta();
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") +
               (h ? h->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    };
    return v;
}

}  // namespace

FrmRepCxP::FrmRepCxP(QWidget* padre) : MarcoReporte(variante_cxp(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbTM = combo_moneda_documento(this);
    agregar_filtro(QString(), cmbTM);
    cmbFiltro = combo_relacion_gastos(this, QStringLiteral("RepCxp"));
    agregar_filtro(QStringLiteral("Filtrar por:"), cmbFiltro)->setObjectName(QStringLiteral("lblFiltro"));
    cmbClas = combo_clasificaciones_proveedor(this);
    agregar_filtro(QString(), cmbClas);
    chkpagos = new QCheckBox(QStringLiteral("Solo Documentos Pendientes de pago"), this);
    chkpagos->setObjectName(QStringLiteral("chkpagos"));
    chkpagos->setChecked(true);
    agregar_filtro(QString(), chkpagos);
    chkProv = new QCheckBox(QStringLiteral("Agrupado por Proveedor"), this);
    chkProv->setObjectName(QStringLiteral("chkProv"));
    agregar_filtro(QString(), chkProv);
    chkProyeccion = new QCheckBox(QStringLiteral("Proyección"), this);
    chkProyeccion->setObjectName(QStringLiteral("chkProyeccion"));
    agregar_filtro(QString(), chkProyeccion);
    fraSeleccion->setTitle(QStringLiteral("Seleccione Proveedor"));
    // the grouped report and the projection exclude each other
    connect(chkProv, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado) chkProyeccion->setChecked(false);
    });
    connect(chkProyeccion, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado) chkProv->setChecked(false);
    });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
}

FiltrosCxp FrmRepCxP::filtros() const {
    FiltrosCxp f;
    f.codprov = txtCodigo->text().trimmed();
    f.solo_pendientes = chkpagos->isChecked();
    f.agrupado = chkProv->isChecked();
    f.proyeccion = chkProyeccion->isChecked();
    leer_filtros_documentos(*this, cmbFiltro, cmbClas, cmbTM, f);
    f.simbolo = f.moneda.convierte() ? f.moneda.simbolo : empresa().empresa_id_mon;
    if (f.tipo_moneda == 2) f.simbolo = QStringLiteral("$");
    if (f.tipo_moneda == 1) f.simbolo = QStringLiteral("Bs.");
    return f;
}

void FrmRepCxP::llenar(Hoja& h) {
    const FiltrosCxp f = filtros();
    // the report currency stays for the forms that follow: the symbol always, the rate and the
    // operation word when a currency is chosen
    EstadoMonedas& mm = estado_monedas();
    mm.mm_moneda_simbolo = f.simbolo;
    if (f.moneda.convierte()) {
        mm.mm_tasa = f.moneda.tasa;
        mm.mm_operacion = f.moneda.operacion;
    }
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepCxp"), QStringLiteral("Filtro"), cmbFiltro->currentIndex());
    if (modo_resumen_cxp(f) == ModoResumenCxp::Proyeccion && !f.hasta) {
        rechazar(QStringLiteral("Debe seleccionar una fecha para continuar"));
        return;
    }
    totales_ = generar_resumen_cxp(conexion(), h, f, [this] { return avanzar(); });
}

void FrmRepCxP::abrir_celda(int columna, int fila) {
    if (columna != 1) return;
    // only a document row opens its document
    const FilaDocumentoCxp* d = totales_.documento_en(fila);
    if (!d) return;
    Traspaso& t = traspaso();
    t.documento_tipo = d->tipo_doc;
    t.documento_numero = d->numero;
    t.documento_proveedor = d->codprov;
    t.documento_mov = clase_tipo_documento(d->tipo_doc);
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().modo_consulta = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
