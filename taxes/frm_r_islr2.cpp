#include "taxes/frm_r_islr2.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "taxes/resumen_islr2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace morvel {

FrmResumenRetencion::FrmResumenRetencion(bool municipal, QWidget* padre)
    : QWidget(padre), municipal_(municipal), hoja_(std::make_unique<Hoja>()) {
    setObjectName(municipal ? QStringLiteral("FrmRImpMun") : QStringLiteral("FrmrIslr2"));
    setWindowTitle(municipal ? QStringLiteral("Impuestos Municipales") : QStringLiteral("Reporte de ISLR 2"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbModulo = new QComboBox(marco);
    cmbModulo->setObjectName(QStringLiteral("cmbModulo"));
    cmbModulo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    cmbRet = new QComboBox(marco);
    cmbRet->setObjectName(QStringLiteral("cmbRet"));
    txtTipo = new QLineEdit(marco);
    txtTipo->setObjectName(QStringLiteral("txtTipo"));
    txtTipo->setMaximumWidth(30);
    txtCodigo = new QLineEdit(marco);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->installEventFilter(this);
    lblNombre = new QLabel(marco);
    lblNombre->setObjectName(QStringLiteral("lblNombre"));
    DTPDesde = new CajaFecha(marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new CajaFecha(marco);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (QDateEdit* f : {DTPDesde, DTPHasta}) f->setCalendarPopup(true);
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Módulo:"), marco), 0, 0);
    g->addWidget(cmbModulo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Retención:"), marco), 0, 2);
    g->addWidget(cmbRet, 0, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rif:"), marco), 1, 0);
    g->addWidget(txtTipo, 1, 1);
    g->addWidget(txtCodigo, 1, 2);
    g->addWidget(lblNombre, 1, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Periodo"), marco), 2, 0);
    g->addWidget(DTPDesde, 2, 1);
    g->addWidget(DTPHasta, 2, 2);

    dimensionar_hoja_reporte(*hoja_, 6, 10);
    escribir_encabezado_resumen_retencion(*hoja_, municipal_);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(fpReporte, 1);
    resize(1000, 600);

    // Load.
    DTPDesde->setDate(QDate(hoy().year(), hoy().month(), 1));
    DTPHasta->setDate(hoy());
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    aplicar_estilo_formulario(this);
    cmbRet->addItem(QStringLiteral("(Todos)"), 0);
    try {
        Recordset rs;
        rs.abrir(municipal_ ? QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr WHERE ret_id IN "
                                             "(SELECT DISTINCT imp_ret FROM imp_mun) ORDER BY ret_descripcion")
                            : QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr ORDER BY ret_descripcion"));
        for (; !rs.eof(); rs.siguiente()) cmbRet->addItem(a_texto(rs.campo(1)), a_entero(rs.campo(0)));
    } catch (const ErrorBD&) {
    }
    cmbRet->setCurrentIndex(0);
    cmbModulo->setCurrentIndex(0);
    if (municipal_) {
        if (contexto_menu().modo_consulta == 0) cmbModulo->setCurrentIndex(1);
        cmbModulo->setEnabled(false);
    }
    try {
        preparar_encabezado_reporte(*hoja_, municipal_ ? QStringLiteral("RESUMEN IMPUESTOS MUNICIPALES") : QStringLiteral("RESUMEN DE ISLR"),
                                    7, false, 1, 1, 2, 3, false, 2);
    } catch (const ErrorBD&) {
    }
    fpReporte->aplicar_estructura();
    agregar_encabezado_empresa(this);
}

FrmResumenRetencion::~FrmResumenRetencion() = default;

void FrmResumenRetencion::VerReporte() {
    FiltroResumenRetencion f;
    f.compras = cmbModulo->currentIndex() == 1;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.tipo = txtTipo->text();
    f.codigo = txtCodigo->text();
    f.concepto = cmbRet->currentData().toInt();
    Hoja& h = *hoja_;
    try {
        h.set_filas(6);
        preparar_encabezado_reporte(h,
                                    cmbModulo->currentText().toUpper() +
                                        (municipal_ ? QStringLiteral(" RESUMEN IMPUESTOS MUNICIPALES ")
                                                    : QStringLiteral(" RESUMEN RETENCION ISLR ")) +
                                        QString::number(f.hasta.year()) + QLatin1Char('-') + QString::number(f.hasta.month()),
                                    7, false, 1, 1, 2, 3, false, 2);
        escribir_encabezado_resumen_retencion(h, municipal_);
        escribir_resumen_retencion(h, municipal_ ? filas_resumen_impuestos_municipales(f) : filas_resumen_islr2(f));
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtTipo->clear();
    txtCodigo->clear();
    lblNombre->clear();
    bloquear_hoja_reporte(h);
    fpReporte->aplicar_estructura();
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                            QString::number(f.hasta.month()) + QLatin1Char('/') + QString::number(f.hasta.year()) +
                            QLatin1Char(' ') + cmbModulo->currentText(),
                        this);
}

void FrmResumenRetencion::buscar_tercero() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodigo->text();
    t.busqueda_tipo = cmbModulo->currentIndex() == 0 ? 2 : 3;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtCodigo->setText(t.busqueda_codigo);
    mostrar_tercero();
    (municipal_ ? static_cast<QWidget*>(cmbRet) : cmbModulo)->setFocus();
}

void FrmResumenRetencion::mostrar_tercero() {
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        if (cmbModulo->currentIndex() == 0)
            rs.abrir(QStringLiteral("SELECT tipo, nombre FROM clientes WHERE codigo = ?"), {codigo});
        else
            rs.abrir(QStringLiteral("SELECT tipo, nombre FROM proveedor WHERE codprov = ?"), {codigo});
        if (rs.eof()) return;
        txtTipo->setText(a_texto(rs.campo(0)));
        lblNombre->setText(a_texto(rs.campo(1)));
    } catch (const ErrorBD&) {
    }
}

bool FrmResumenRetencion::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtCodigo) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F4) {
                buscar_tercero();
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            mostrar_tercero();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmResumenRetencion::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5)
        VerReporte();
    else if (e->key() == Qt::Key_F6)
        imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7)
        exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
