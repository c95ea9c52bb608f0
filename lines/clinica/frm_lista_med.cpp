#include "lines/clinica/frm_lista_med.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/clinica/medicos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace morvel {

namespace {

void poner(QTableWidget* t, int r, int c, const QString& texto)
{
    t->setItem(r, c, new QTableWidgetItem(texto));
}

}  // namespace

FrmListaMed::FrmListaMed(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmListaMed"));
    setWindowTitle(QStringLiteral("Listado de Médicos"));
    txtBuscar = control<QLineEdit>(this, QStringLiteral("txtBuscar"));
    cmbClas = control<QComboBox>(this, QStringLiteral("cmbClas"));
    fpLista = control<QTableWidget>(this, QStringLiteral("fpLista"));
    fpLista->setColumnCount(2);
    fpLista->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre")});
    fpLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fpLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmbSerie = control<QComboBox>(this, QStringLiteral("cmbSerie"));
    cmdVer = boton_nombre(this, QStringLiteral("cmdVer"), QStringLiteral("Documentos"));
    fpFactura = control<QTableWidget>(this, QStringLiteral("fpFactura"));
    fpFactura->setColumnCount(6);
    fpFactura->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Estaus"),
                                          QStringLiteral("Ult. Pago"), QStringLiteral("Total Doc."), QStringLiteral("Saldo")});
    fpFactura->setToolTip(QStringLiteral("Doble clic para ver la información de la factura"));
    fpFactura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fpFactura->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdArt = boton_nombre(this, QStringLiteral("cmdArt"), QStringLiteral("Artículos"));
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));

    auto* g = new QGridLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* sel = new QGridLayout(marco);
    sel->addWidget(new QLabel(QStringLiteral("Buscar:"), marco), 0, 0);
    sel->addWidget(txtBuscar, 0, 1);
    sel->addWidget(new QLabel(QStringLiteral("Especialidad:"), marco), 1, 0);
    sel->addWidget(cmbClas, 1, 1);
    g->addWidget(marco, 0, 0);
    g->addWidget(fpLista, 1, 0, 3, 1);
    auto* docs = new QHBoxLayout;
    docs->addWidget(cmbSerie);
    docs->addWidget(cmdVer);
    docs->addStretch();
    g->addLayout(docs, 0, 1);
    g->addWidget(fpFactura, 1, 1);
    g->addWidget(cmdArt, 2, 1, Qt::AlignLeft);
    g->addWidget(fpReporte, 3, 1);
    g->setColumnStretch(1, 2);
    g->setRowStretch(3, 1);

    connect(txtBuscar, &QLineEdit::returnPressed, this, &FrmListaMed::cargar_medicos);
    connect(cmdVer, &QPushButton::clicked, this, &FrmListaMed::cargar_documentos_medico);
    connect(cmdArt, &QPushButton::clicked, this, &FrmListaMed::cargar_articulos_medico);
    connect(fpLista, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { abrir_medico(r); });
    connect(fpFactura, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { abrir_documento(r); });

    aplicar_estilo_formulario(this);
    // the sales types (td_venta true)
    cargar_tipos_documento_todos(-1, cmbSerie);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT pro_id, pro_des FROM profesion"));
    fpLista->setRowCount(1);
    poner(fpLista, 0, 0, QStringLiteral("(Nuevo)"));
    agregar_encabezado_empresa(this);
}

FrmListaMed::~FrmListaMed() = default;

void FrmListaMed::VerReporte()
{
    try {
        cargar_medicos();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmListaMed::cargar_medicos()
{
    fpLista->setRowCount(1);
    QString sql = QStringLiteral("SELECT med_id, med_des FROM medico");
    QVariantList v;
    const QString texto = txtBuscar->text();
    if (!texto.isEmpty()) {
        sql += QStringLiteral(" WHERE ") +
               condicion_like({QStringLiteral("med_cod"), QStringLiteral("med_des")}, patron_contiene(texto), v);
    } else if (cmbClas->currentIndex() > 0) {
        sql += QStringLiteral(" WHERE med_pro = ?");
        v << valor_oculto_combo(cmbClas->currentText()).trimmed().toInt();
    }
    try {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            const int r = fpLista->rowCount();
            fpLista->setRowCount(r + 1);
            poner(fpLista, r, 0, rs.texto(QStringLiteral("med_id")));
            poner(fpLista, r, 1, rs.texto(QStringLiteral("med_des")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmListaMed::cargar_documentos_medico()
{
    const int r = fpLista->currentRow();
    const int medico = r > 0 && fpLista->item(r, 0) ? fpLista->item(r, 0)->text().toInt() : 0;
    fpFactura->setRowCount(0);
    try {
        const QString tipo = cmbSerie->currentIndex() > 0 ? cmbSerie->currentText().trimmed() : QString();
        for (const DocumentoMedico& d : documentos_medico(medico, tipo)) {
            const int f = fpFactura->rowCount();
            fpFactura->setRowCount(f + 1);
            poner(fpFactura, f, 0, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            poner(fpFactura, f, 1, d.tipo_doc + QLatin1Char(' ') + d.numero);
            poner(fpFactura, f, 2, d.status);
            poner(fpFactura, f, 3, d.ultimo_pago);
            poner(fpFactura, f, 4, formatear_numero(d.total, empresa().formato_numero));
            poner(fpFactura, f, 5, formatear_numero(d.saldo, empresa().formato_numero));
            for (int c : {4, 5})
                fpFactura->item(f, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmListaMed::cargar_articulos_medico()
{
    // the active row, "(Nuevo)" (no doctor, no name) when none is chosen below it
    const int r = qMax(0, fpLista->currentRow());
    const auto celda = [this, r](int c) { return fpLista->item(r, c) ? fpLista->item(r, c)->text() : QString(); };
    try {
        llenar_articulos_medico(*hoja_, celda(0).toInt(), celda(1));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmListaMed::abrir_medico(int fila)
{
    traspaso().medico_id = 0;
    if (fila > 0 && fpLista->item(fila, 0))
        traspaso().medico_id = fpLista->item(fila, 0)->text().toInt();
    mostrar_formulario_por_nombre(QStringLiteral("FrmMed"));
    cargar_medicos();
}

void FrmListaMed::abrir_documento(int fila)
{
    const QTableWidgetItem* i = fila >= 0 ? fpFactura->item(fila, 1) : nullptr;
    if (!i)
        return;
    Traspaso& t = traspaso();
    t.documento_tipo = i->text().left(2);
    t.documento_numero = i->text().mid(2).trimmed();
    try {
        registrar_auditoria(QStringLiteral("Visualizó ") + windowTitle(), this);
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
        t.documento_mov = clase_tipo_documento(t.documento_tipo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    const AjustesEmpresa& emp = empresa();
    if (emp.empresa_distribuidor != 0 || emp.empresa_impresora_fiscal != 0)
        mostrar_formulario_por_nombre(QStringLiteral("FrmVtasD"));
    else
        mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
}

}  // namespace morvel
