#include "reports/cxc_cxp/frm_orden_pago.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "reports/cxc_cxp/controles_cxp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

VarianteReporte variante_orden() {
    VarianteReporte v = variante_documentos_proveedor(QStringLiteral("FrmOrdenPago"), QStringLiteral("Orden de Pago"));
    v.bloquear = false;  // the user completes the order on the sheet
    v.tipo_proveedor = true;
    v.columnas_iniciales = 6;
    v.titulo_inicial = QStringLiteral("Ordenes de Pagos");
    v.columnas_direccion = 6;
    return v;
}

}  // namespace

FrmOrdenPago::FrmOrdenPago(QWidget* padre) : MarcoReporte(variante_orden(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbFiltro = combo_relacion_gastos(this, QStringLiteral("RepOdp"));
    agregar_filtro(QStringLiteral("Filtrar por:"), cmbFiltro)->setObjectName(QStringLiteral("lblFiltro"));
    cmbTM = combo_moneda_documento(this);
    agregar_filtro(QString(), cmbTM);
    cmbClas = combo_clasificaciones_proveedor(this);
    agregar_filtro(QString(), cmbClas);
    cmdAdd = new QPushButton(QStringLiteral("Agregar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    agregar_filtro(QString(), cmdAdd);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmOrdenPago::agregar);
    fraSeleccion->setTitle(QStringLiteral("Seleccione Proveedor"));
    terminar_carga();
}

void FrmOrdenPago::llenar(Hoja& h) {
    FiltrosCxp f;
    f.codprov = txtCodigo->text().trimmed();
    if (f.codprov.isEmpty()) {
        rechazar(QStringLiteral("Debe especificar un proveedor"));
        return;
    }
    leer_filtros_documentos(*this, cmbFiltro, cmbClas, cmbTM, f);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepOdp"), QStringLiteral("Filtro"), QString::number(f.filtro));
    resultado_ = generar_orden_pago(conexion(), h, f, f.filtro == 1);
}

void FrmOrdenPago::agregar() {
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.documento_proveedor = txtCodigo->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDocOP"));
    // the picker leaves n records and one empty record at the end
    std::vector<DocumentoOrdenPago> docs;
    for (size_t i = 0; i + 1 < t.renglones_documento.size(); ++i) {
        const RenglonDocumento& r = t.renglones_documento[i];
        docs.push_back({r.descripcion.toString(), r.vencimiento.toDate(), r.monto});
    }
    agregar_documentos_orden(hoja(), docs, resultado_.fila_primer_documento, hoy());
}

FrmDocOP::FrmDocOP(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDocOP"));
    setWindowTitle(QStringLiteral("Orden de Pago"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Documentos"), this));
    cmbTD = new QComboBox(this);
    cmbTD->setObjectName(QStringLiteral("cmbTD"));
    try {
        cargar_combo(QStringLiteral("(Seleccione)"), cmbTD,
                     QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_pago = 0 AND td_venta = 0 AND td_fiscal = 0 "
                                    "ORDER BY td_desc"));
    } catch (const std::exception& e) {
        cmbTD->addItem(QStringLiteral("(Seleccione)"));
    }
    capa->addWidget(cmbTD);
    ListOP = new QTreeWidget(this);
    ListOP->setObjectName(QStringLiteral("ListOP"));
    ListOP->setHeaderLabels({QStringLiteral("TD"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Total")});
    ListOP->setRootIsDecorated(false);
    // widths of 1058, 2540, 2117 and 2117 twips; the total on the right
    const int anchos[] = {71, 169, 141, 141};
    for (int i = 0; i < 4; ++i) ListOP->setColumnWidth(i, anchos[i]);
    ListOP->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    capa->addWidget(ListOP);
    cmdAdd = new QPushButton(QStringLiteral("Agregar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    capa->addWidget(cmdAdd);
    connect(cmbTD, &QComboBox::currentIndexChanged, this, &FrmDocOP::refrescar_lista_documentos);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDocOP::agregar);
    aplicar_estilo_formulario(this);
}

void FrmDocOP::refrescar_lista_documentos() {
    ListOP->clear();
    if (cmbTD->currentIndex() <= 0) return;
    try {
        const QString tipo = valor_oculto_combo(cmbTD->currentText());
        for (const DocumentoOrdenPago& d : documentos_para_orden(conexion(), traspaso().documento_proveedor, tipo)) {
            auto* item = new QTreeWidgetItem(ListOP);
            item->setText(0, d.etiqueta.section(QLatin1Char(' '), 0, 0));
            item->setText(1, d.etiqueta.section(QLatin1Char(' '), 1));
            item->setText(2, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            item->setText(3, formatear_numero(d.total, empresa().formato_numero));
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            item->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDocOP::agregar() {
    std::vector<RenglonDocumento> elegidos;
    for (int i = 0; i < ListOP->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListOP->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        RenglonDocumento r;
        r.descripcion = item->text(0) + QLatin1Char(' ') + item->text(1);
        r.vencimiento = QDate::fromString(item->text(2), QStringLiteral("dd/MM/yyyy"));
        r.monto = a_numero(item->text(3));  // the amount as the list shows it
        elegidos.push_back(r);
    }
    if (elegidos.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un documento para continuar"));
        return;
    }
    elegidos.push_back(RenglonDocumento{});
    traspaso().renglones_documento = std::move(elegidos);
    accept();
}

}  // namespace morvel
