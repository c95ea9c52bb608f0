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

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_cxp() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepCxP");
    v.titulo = QStringLiteral("Resumen Cxp");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Vacia;
    v.caja_proveedor = true;
    v.foco_tras_codigo = QStringLiteral("DTPHasta");
    v.moneda = true;
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.filas_iniciales = 6;
    v.columnas_iniciales = 9;
    v.titulo_inicial = QStringLiteral("RESUMEN CXP");
    v.columnas_direccion = 7;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        // the document listings are audited; the grouped report and the projection are not
        const auto* f = static_cast<const FrmRepCxP*>(&m);
        if (f->chkProv->isChecked() || f->chkProyeccion->isChecked()) return QString();
        const std::optional<QDate> h = m.hasta();
        return QStringLiteral("Seleccionó Resumen Cxp Período ") + (h ? h->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    };
    return v;
}

}  // namespace

FrmRepCxP::FrmRepCxP(QWidget* padre) : MarcoReporte(variante_cxp(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbTM = new QComboBox(this);
    cmbTM->setObjectName(QStringLiteral("cmbTM"));
    cmbTM->addItems({QStringLiteral("(Todos)"), QStringLiteral("Bs."), QStringLiteral("Dólar")});
    agregar_filtro(QStringLiteral("Moneda Doc.:"), cmbTM);
    cmbFiltro = new QComboBox(this);
    cmbFiltro->setObjectName(QStringLiteral("cmbFiltro"));
    cmbFiltro->addItems({QStringLiteral("(Todos)"), QStringLiteral("Solo Documentos Fiscales"), QStringLiteral("Solo Relación de Gastos")});
    const int guardado = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepCxp"), QStringLiteral("Filtro"), 0).toInt();
    cmbFiltro->setCurrentIndex(guardado >= 0 && guardado <= 2 ? guardado : 0);
    agregar_filtro(QStringLiteral("Filtrar por:"), cmbFiltro);
    cmbClas = new QComboBox(this);
    cmbClas->setObjectName(QStringLiteral("cmbClas"));
    try {
        cargar_combo(QStringLiteral("(Todas las Clasificaciones)"), cmbClas,
                     QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 0 ORDER BY cla_des"));
    } catch (const std::exception&) {
        cmbClas->addItem(QStringLiteral("(Todas las Clasificaciones)"));
    }
    agregar_filtro(QStringLiteral("Clasificación:"), cmbClas);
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
    f.desde = desde();
    f.hasta = hasta();
    f.solo_pendientes = chkpagos->isChecked();
    f.agrupado = chkProv->isChecked();
    f.proyeccion = chkProyeccion->isChecked();
    f.filtro = cmbFiltro->currentIndex();
    f.clasificacion = cmbClas->currentIndex() > 0 ? valor_oculto_combo(cmbClas->currentText()).toInt() : 0;
    f.tipo_moneda = cmbTM->currentIndex();
    f.moneda = moneda();
    f.simbolo = f.moneda.convierte() ? f.moneda.simbolo : empresa().empresa_id_mon;
    if (f.tipo_moneda == 2) f.simbolo = QStringLiteral("$");
    if (f.tipo_moneda == 1) f.simbolo = QStringLiteral("Bs.");
    f.hoy = hoy();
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
        mostrar_advertencia(QStringLiteral("Debe seleccionar una fecha para continuar"));
        rechazar();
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
