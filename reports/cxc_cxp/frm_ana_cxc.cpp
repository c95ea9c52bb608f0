#include "reports/cxc_cxp/frm_ana_cxc.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/ui/caja_numero.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_analisis() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmAnaCxc");
    v.titulo = QStringLiteral("Análisis CXC");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("Al:");
    v.fechas_vacias = true;
    v.desde_inicial = FechaInicial::Hoy;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 10;
    v.nombres.desde = QStringLiteral("DtpHasta");  // the one picker is the cut-off date
    v.ensanchar_tras_construir = false;
    v.puntero_espera = false;  // the run leaves the mouse pointer as it is
    return v;
}

VarianteReporte variante_detalle() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmDetDeuda");
    v.titulo = QStringLiteral("Detalle de la deuda");
    v.modulo = QStringLiteral("Reportes");
    v.dialogo = true;
    v.error_impresion_sencillo = true;
    v.bloquear = false;
    v.construir_al_cargar = true;
    v.etiqueta_empresa = false;
    v.teclas = false;  // only its two buttons act
    return v;
}

}  // namespace

FrmAnaCxc::FrmAnaCxc(QWidget* padre) : MarcoReporte(variante_analisis(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione "));
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    try {
        cargar_combo(QStringLiteral("(Todos)"), cmbDoc,
                     QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_pago = %1 AND td_venta = %1 ORDER BY td_desc")
                         .arg(sesion().dialecto_verdadero));
    } catch (const std::exception&) {
        if (cmbDoc->count() == 0) cmbDoc->addItem(QStringLiteral("(Todos)"));
    }
    agregar_filtro(QStringLiteral("Documento:"), cmbDoc);
    cmbAgrupar = new QComboBox(this);
    cmbAgrupar->setObjectName(QStringLiteral("cmbAgrupar"));
    cmbFiltrar = new QComboBox(this);
    cmbFiltrar->setObjectName(QStringLiteral("cmbFiltrar"));
    for (const char* g : kGruposAnalisisCxc) {
        cmbAgrupar->addItem(QString::fromUtf8(g));
        cmbFiltrar->addItem(QString::fromUtf8(g));
    }
    agregar_filtro(QStringLiteral("Agrupar por:"), cmbAgrupar);
    agregar_filtro(QStringLiteral("Filtrar por:"), cmbFiltrar);
    chkProyeccion = new QCheckBox(QStringLiteral("Proyección"), this);
    chkProyeccion->setObjectName(QStringLiteral("chkProyeccion"));
    agregar_filtro(QString(), chkProyeccion);
    txtValor = new QLineEdit(QStringLiteral("0"), this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    limitar_digitos(txtValor, QStringLiteral("Valor Referencial"));
    Label4 = new QLabel(QStringLiteral("Valor Referencial "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    agregar_filtro(QString(), Label4);
    agregar_filtro(QString(), txtValor);
    auto visible = [this](bool si) {
        txtValor->setVisible(si);
        Label4->setVisible(si);
    };
    visible(false);
    connect(chkProyeccion, &QCheckBox::toggled, this, visible);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
    terminar_carga();
}

OpcionesAnalisisCxc FrmAnaCxc::opciones() const {
    OpcionesAnalisisCxc o;
    if (cmbDoc->currentIndex() > 0) {
        o.tipo_doc = cmbDoc->currentText().right(5).trimmed();
        o.fiscal = es_tipo_doc_fiscal(o.tipo_doc);
    }
    o.agrupar = cmbAgrupar->currentIndex();
    o.filtrar = cmbFiltrar->currentIndex();
    o.hasta = desde();
    // the reference rate in the regional form ("1.234,56"); anything else is 0
    if (!leer_numero_regional(txtValor->text(), o.valor)) o.valor = 0;
    return o;
}

void FrmAnaCxc::llenar(Hoja& h) {
    double valor = 0;
    if (chkProyeccion->isChecked() && !leer_numero_regional(txtValor->text(), valor)) txtValor->setText(QStringLiteral("0"));
    OpcionesAnalisisCxc o = opciones();
    // asked once the sheet is emptied and headed
    o.pedir_texto_filtro = [] {
        return ui().entrada(QStringLiteral("Análisis de CXC"), QStringLiteral("Introduzca el texto a buscar"), QString()).value_or(QString());
    };
    try {
        if (chkProyeccion->isChecked())
            proyeccion_analisis_cxc(conexion(), h, o);
        else
            analisis_cxc_por_grupo(conexion(), h, o);
    } catch (const NegativaAnalisisCxc& e) {
        // a refusal ends the run unlocked; any other error reaches the frame as a failed build
        rechazar(QString::fromUtf8(e.what()));
    }
}

void FrmAnaCxc::abrir_fila(int fila) {
    // only the projection has a detail
    if (!chkProyeccion->isChecked()) return;
    deuda_grupo_seleccionado() = hoja().texto(1, fila);
    mostrar_formulario_por_nombre(QStringLiteral("FrmDetDeuda"));
}

FrmDetDeuda::FrmDetDeuda(QWidget* padre)
    : MarcoReporte(variante_detalle(),
                   [](MarcoReporte&, Hoja& h) { cargar_detalle_deuda(h, deuda_grupo_seleccionado(), deuda_documentos(), hoy()); }, padre) {
    // the detail has two buttons: "Excel" (the export) and "Imprimir"
    cmbExcel->setText(QStringLiteral("Excel"));
    cmbExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdSalir->hide();
    terminar_carga();
}

}  // namespace morvel
