#include "reports/contabilidad/frm_asi_diarios.h"

#include "config/servicio_monedas.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_asi_diarios() {
    VarianteReporte v = variante_periodo_contable(QStringLiteral("FrmAsiDiarios"), QStringLiteral("Asientos Diarios"));
    v.auditoria_entrada = true;
    v.auditoria_antes_del_estilo = true;
    // the standard listings put the focus on the sheet as they start (see the build); the folios
    // leave it where it is
    v.foco_en_hoja = false;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.f6_pie_sin_fecha = true;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 8;
    v.encabezado_inicial = true;  // the company heading, with no title, from the start
    v.columnas_direccion = 3;
    return v;
}

}  // namespace

FrmAsiDiarios::FrmAsiDiarios(QWidget* padre)
    : MarcoReporte(variante_asi_diarios(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbModulo = new QComboBox(this);
    cmbModulo->setObjectName(QStringLiteral("cmbModulo"));
    ChkResumido = casilla_reporte(this, "ChkResumido", QStringLiteral("Resumido"));
    chkCA = casilla_reporte(this, "chkCA", QStringLiteral("Resumido cargos y abonos"));
    chkFolio = casilla_reporte(this, "chkFolio", QStringLiteral("Folio cargos y abonos"));
    chkfResumen = casilla_reporte(this, "chkfResumen", QStringLiteral("Folio Resumidos"));
    chkReajuste = casilla_reporte(this, "chkReajuste", QStringLiteral("Incluir ReAjuste"));
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    txtValor = new QLineEdit(QStringLiteral("0"), this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->setAlignment(Qt::AlignRight);
    agregar_filtro(QString(), cmbModulo);
    auto* listados = new QWidget(this);
    auto* l = new QHBoxLayout(listados);
    l->setContentsMargins(0, 0, 0, 0);
    for (QCheckBox* c : {ChkResumido, chkCA, chkFolio, chkfResumen, chkReajuste}) l->addWidget(c);
    agregar_filtro(QString(), listados);
    agregar_filtro(QStringLiteral("Moneda"), fila_moneda_reporte(this, cmbMoneda, txtValor));

    for (QCheckBox* c : {ChkResumido, chkCA, chkFolio, chkfResumen})
        connect(c, &QCheckBox::clicked, this, [this, c] { elegir_listado(c); });
    connect(chkReajuste, &QCheckBox::clicked, this,
            [](bool b) { guardar_casilla_contable(QStringLiteral("RA"), b); });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });

    cargar_modulos_contables(cmbModulo, 1);
    cmbModulo->setCurrentIndex(0);
    chkReajuste->setChecked(leer_casilla_contable(QStringLiteral("RA")));
    terminar_carga();
    txtValor->setReadOnly(false);
    txtValor->setText(QStringLiteral("0"));
    hoja().set_ancho_columna(7, 0);
    hoja().set_ancho_columna(8, 0);
}

void FrmAsiDiarios::elegir_listado(QCheckBox* marcada) {
    if (!marcada->isChecked()) return;
    for (QCheckBox* c : {ChkResumido, chkCA, chkFolio, chkfResumen})
        if (c != marcada) c->setChecked(false);
}

OpcionesLibroDiario FrmAsiDiarios::opciones() {
    OpcionesLibroDiario o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    if (cmbModulo->currentText() != QLatin1String("(Todos)")) o.modulo = cmbModulo->currentText();
    o.reajuste = chkReajuste->isChecked();
    o.listado = chkFolio->isChecked()      ? ListadoDiario::FolioCargosAbonos
                : chkfResumen->isChecked() ? ListadoDiario::FolioResumido
                : ChkResumido->isChecked() ? ListadoDiario::Resumido
                : chkCA->isChecked()       ? ListadoDiario::CargosAbonos
                                           : ListadoDiario::Detallado;
    o.conversion = conversion_reporte(cmbMoneda, txtValor);
    return o;
}

void FrmAsiDiarios::llenar(Hoja& h) {
    const OpcionesLibroDiario o = opciones();
    const bool folio = o.listado == ListadoDiario::FolioCargosAbonos || o.listado == ListadoDiario::FolioResumido;
    if (!folio && fpReporte->isVisible()) fpReporte->setFocus();
    if (!folio)
        registrar_auditoria(QStringLiteral("Consultó ") + windowTitle() + QLatin1Char(' ') + cmbModulo->currentText() +
                                QStringLiteral(" de periodo ") + o.desde.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                                o.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                            this);
    auto avance = [this] { return avanzar(); };
    if (folio) generar_folio_diario(conexion(), h, o, avance);
    else generar_libro_diario(conexion(), h, o, avance);
}

void FrmAsiDiarios::abrir_fila(int fila) {
    Traspaso& t = traspaso();
    t.reporte_desde_grid = true;
    if (fila < 1 || fila > hoja().filas() || hoja().columnas() < 8) return;
    const QString documento = hoja().texto(4, fila).trimmed();
    const QString modulo = hoja().texto(8, fila);
    t.documento_proveedor = hoja().texto(7, fila);
    abrir_documento_reporte(documento, modulo);
}

}  // namespace morvel
