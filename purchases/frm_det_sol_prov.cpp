#include "purchases/frm_det_sol_prov.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "purchases/caja_proveedor.h"
#include "purchases/frm_gen_req.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QDateEdit* fecha(QWidget* p, const char* n) {
    auto* d = control<CajaFecha>(p, QString::fromLatin1(n));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

}  // namespace

FrmDetSolProv::FrmDetSolProv(QWidget* parent) : QWidget(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDetSolProv"));
    setWindowTitle(QStringLiteral("Solicitudes realizadas a proveedores"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    txtcodcli = control<QLineEdit>(marco, QStringLiteral("txtcodcli"));
    txtNomcli = control<QLineEdit>(marco, QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    DTPDesde = fecha(marco, "DTPDesde");
    DTPHasta = fecha(marco, "DTPHasta");
    cmdMA = boton_nombre(marco, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(marco, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmdDA = boton_nombre(marco, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmbStatus = control<QComboBox>(marco, QStringLiteral("cmbStatus"));
    g->addWidget(new QLabel(QStringLiteral("Proveedor:"), marco), 0, 0), g->addWidget(txtcodcli, 0, 1),
        g->addWidget(txtNomcli, 0, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Período"), marco), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Desde"), marco), 1, 1), g->addWidget(DTPDesde, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), marco), 1, 3), g->addWidget(DTPHasta, 1, 4);
    g->addWidget(cmdMA, 1, 5), g->addWidget(cmdDA, 1, 6), g->addWidget(cmdMS, 1, 7);
    g->addWidget(new QLabel(QStringLiteral("Status"), marco), 2, 0), g->addWidget(cmbStatus, 2, 1);
    v->addWidget(marco);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Número"), QStringLiteral("Solicitante"), QStringLiteral("Nombre"),
                            QStringLiteral("Fecha"), QStringLiteral("Solicitado"), QStringLiteral("Despachado"),
                            QStringLiteral("Status"), QStringLiteral("req_id"), QStringLiteral("proveedor")});
    // the columns' widths as designed, in twips
    const int anchos[] = {2646, 2293, 7056, 2646, 2646, 2646, 3175};
    for (int c = 0; c < 7; ++c) Lista->setColumnWidth(c, anchos[c] / 15);
    Lista->setColumnHidden(7, true);
    Lista->setColumnHidden(8, true);
    v->addWidget(Lista, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    conectar_caja_proveedor(txtcodcli, DTPHasta, [this] {
        const QString c = txtcodcli->text().trimmed();
        if (c.isEmpty()) return;
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT nombre FROM proveedor WHERE codprov = ?"), {c});
            if (!rs.eof()) txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
        } catch (const ErrorBD&) {
        }
    });
    // (ahead of the box's own keys: F4 here works as told in eventFilter)
    txtcodcli->installEventFilter(this);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { abrir_requisicion(Lista->indexOfTopLevelItem(it)); });
}

FrmDetSolProv::~FrmDetSolProv() = default;

void FrmDetSolProv::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    if (contexto_menu().compras_modo == -1) setWindowTitle(QStringLiteral("Requisición a Proveedor"));
    cmbStatus->clear();
    cmbStatus->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT ens_status FROM enc_solicitud WHERE ens_status IS NOT NULL ORDER BY ens_status"));
        for (; !rs.eof(); rs.siguiente()) cmbStatus->addItem(rs.texto(QStringLiteral("ens_status")));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    cmbStatus->setCurrentIndex(0);
    registrar_auditoria(QStringLiteral("Entró a requisiciones realizadas a proveedores"), this);
}

// F4 in the supplier box: the box takes what the search gives, nothing after a cancelled search,
// and keeps the focus (the supplier's name shows when the user leaves it). F5 there does nothing
// (the box opens no supplier master here).
bool FrmDetSolProv::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcodcli && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5) return true;
    if (o == txtcodcli && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_tipo = 3;
        t.busqueda_texto = txtcodcli->text();
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        txtcodcli->setText(t.busqueda_codigo);
        txtcodcli->setFocus();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

FiltrosReqProveedor FrmDetSolProv::filtros() const {
    FiltrosReqProveedor f;
    f.codprov = txtcodcli->text().trimmed();
    if (cmbStatus->currentIndex() > 0) f.status = cmbStatus->currentText().trimmed();
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    return f;
}

void FrmDetSolProv::VerReporte() {
    Lista->clear();
    const FiltrosReqProveedor f = filtros();
    try {
        for (const FilaReqProveedor& r : listar_requisiciones_proveedor(f)) {
            auto* it = new QTreeWidgetItem(Lista, {QString::number(r.numero), r.codprov, r.nombre,
                                                   r.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                                   numero_editable(r.solicitado), numero_editable(r.comprado),
                                                   r.status, QString::number(r.requisicion), r.proveedor});
            it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
            if (contexto_menu().compras_modo == -1) it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD&) {
        return;  // the listing reports nothing; the sheet is not rebuilt
    }
    try {
        preparar_reporte_requisiciones_proveedor(*reporte_, f, hoy());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmDetSolProv::abrir_requisicion(int fila) {
    Traspaso& t = traspaso();
    t.cantidad_marcados = 0;
    QTreeWidgetItem* it = Lista->topLevelItem(fila);
    if (!it) return;
    t.cantidad_marcados = it->text(7).toInt();
    empresa().empresa_intranet = it->text(8);
    registrar_auditoria(QStringLiteral("Visualizó la requisiciones nro ") + it->text(7) + QStringLiteral(" del  proveedor ") +
                            it->text(2),
                        this);
    {
        FrmGenReq dlg(this);
        mostrar_formulario_modal(&dlg);
    }
    traspaso().cantidad_marcados = 0;
    empresa().empresa_intranet = QStringLiteral("0");
}

}  // namespace morvel
