#include "reports/cxc_cxp/frm_cob_lot.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "finance/payables/cuentas_pagar.h"
#include "reports/hoja_tabla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace morvel {

namespace {

int codigo_trabajador(const QComboBox* c) {
    return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).toInt() : 0;
}

QString sql_trabajadores(const char* columna) {
    const Sesion& s = sesion();
    return QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE %2 = %3")
        .arg(s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")), QString::fromLatin1(columna))
        .arg(s.dialecto_verdadero);
}

template <typename T>
T* control(QWidget* f, const char* nombre) {
    return f->findChild<T*>(QString::fromLatin1(nombre));
}

}  // namespace

FrmCobLot::FrmCobLot(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmCobLot"));
    setWindowTitle(QStringLiteral("Cobro de Quelvora en Lotes"));
    auto* capa = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* filtros = new QGridLayout(marco);
    cmbtipodoc = new QComboBox(marco);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbCobrador = new QComboBox(marco);
    cmbCobrador->setObjectName(QStringLiteral("cmbCobrador"));
    cmbVendedor = new QComboBox(marco);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    filtros->addWidget(new QLabel(QStringLiteral("Serie:"), marco), 0, 0);
    filtros->addWidget(cmbtipodoc, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Cobrador:"), marco), 1, 0);
    filtros->addWidget(cmbCobrador, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Vendedor:"), marco), 2, 0);
    filtros->addWidget(cmbVendedor, 2, 1);
    cmdVer = new QPushButton(QStringLiteral("Ver"), marco);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    filtros->addWidget(cmdVer, 2, 2);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(marco, 1);
    pLogo = new QLabel(this);
    pLogo->setObjectName(QStringLiteral("pLogo"));
    cabeza->addWidget(pLogo);
    capa->addLayout(cabeza);
    ListDoc = new QTreeWidget(this);
    ListDoc->setObjectName(QStringLiteral("ListDoc"));
    ListDoc->setRootIsDecorated(false);
    ListDoc->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Documento"), QStringLiteral("Fecha"), QStringLiteral("Vence"),
                              QStringLiteral("Días Vencidos"), QStringLiteral("Cliente"), QStringLiteral("Saldo")});
    // the columns' widths (in twips, 15 to a pixel) and alignments
    const int anchos[7] = {900, 1000, 1100, 1100, 1440, 3400, 1300};
    const Qt::Alignment alineaciones[7] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                           Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight};
    for (int i = 0; i < 7; ++i) {
        ListDoc->header()->resizeSection(i, anchos[i] / 15);
        ListDoc->headerItem()->setTextAlignment(i, alineaciones[i] | Qt::AlignVCenter);
    }
    capa->addWidget(ListDoc);
    auto* pie = new QHBoxLayout;
    chkTodos = new QCheckBox(QStringLiteral("Seleccionar Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    pie->addWidget(chkTodos);
    pie->addWidget(new QLabel(QStringLiteral("Total:"), this));
    txtTotal = new QLineEdit(QStringLiteral("0,00"), this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    pie->addWidget(txtTotal);
    auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        pie->addWidget(b);
    };
    boton(cmdEF, "cmdEF", QStringLiteral("Efectivo"));
    boton(CmdDP, "CmdDP", QStringLiteral("Depósito"));
    boton(cmdOt, "cmdOt", QStringLiteral("Otros"));
    boton(cmdImp, "cmdImp", QStringLiteral("Imprimir"));
    capa->addLayout(pie);
    for (QPushButton* b : {cmdEF, CmdDP, cmdOt}) b->setEnabled(false);

    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
    if (const QPixmap logo = pLogo->pixmap(); !logo.isNull() && logo.height() > 60)
        pLogo->setPixmap(logo.scaledToHeight(60, Qt::SmoothTransformation));
    try {
        cargar_combo(QStringLiteral("(Seleccione)"), cmbVendedor, sql_trabajadores("vendedor"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbCobrador, sql_trabajadores("cobrador"));
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, 0, -1, 0, 0, 0);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    cmbtipodoc->setCurrentIndex(0);
    connect(cmdVer, &QPushButton::clicked, this, [this] { cargar_documentos_cobro(); });
    connect(ListDoc, &QTreeWidget::itemChanged, this, [this] { totalizar_seleccion(); });
    connect(ListDoc, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_documento(i); });
    connect(chkTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        const QSignalBlocker b(ListDoc);
        for (int i = 0; i < ListDoc->topLevelItemCount(); ++i) ListDoc->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
        totalizar_seleccion();
    });
    connect(cmdEF, &QPushButton::clicked, this, [this] { cobrar(0); });
    connect(CmdDP, &QPushButton::clicked, this, [this] { cobrar(1); });
    connect(cmdOt, &QPushButton::clicked, this, [this] { cobrar(2); });
    connect(cmdImp, &QPushButton::clicked, this, [this] { imprimir_relacion_cobro(); });
    aplicar_estilo_formulario(this);
}

FrmCobLot::~FrmCobLot() { cobros_lote_seleccionados().clear(); }

void FrmCobLot::VerReporte() { cargar_documentos_cobro(); }

void FrmCobLot::cargar_documentos_cobro() {
    chkTodos->setChecked(false);
    txtTotal->setText(QStringLiteral("0,00"));
    for (QPushButton* b : {cmdEF, CmdDP, cmdOt}) b->setEnabled(false);
    if (cmbtipodoc->currentText().trimmed().isEmpty() && cmbCobrador->currentIndex() <= 0 && cmbVendedor->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Seleccione una de las opciones para continuar"));
        return;
    }
    FiltrosCobroLote f;
    f.tipo_doc = cmbtipodoc->currentText().trimmed().isEmpty() ? QString() : valor_oculto_combo(cmbtipodoc->currentText()).trimmed();
    if (f.tipo_doc.isEmpty()) f.tipo_doc = cmbtipodoc->currentText().trimmed();
    f.cobrador = codigo_trabajador(cmbCobrador);
    f.vendedor = codigo_trabajador(cmbVendedor);
    const QSignalBlocker b(ListDoc);
    ListDoc->clear();
    documentos_.clear();
    try {
        documentos_ = documentos_cobro_lote(conexion(), f);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    const QDate dia = hoy();
    // every row carries the first of the shared pictures as its small icon
    const QIcon icono = imagen_cv(1);
    const QString mascara = empresa().formato_numero;
    for (const DocumentoCobroLote& d : documentos_) {
        auto* item = new QTreeWidgetItem(ListDoc);
        item->setIcon(0, icono);
        item->setText(0, d.tipo_doc);
        item->setText(1, QString::number(d.numero));
        item->setText(2, fecha_hoja(d.fecha_emision));
        item->setText(3, fecha_hoja(d.fecha_vence));
        item->setText(4, QString::number(d.fecha_vence.isValid() ? d.fecha_vence.daysTo(dia) : 0));
        item->setText(5, d.cliente);
        item->setText(6, formatear_numero(d.saldo, mascara));
        item->setTextAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

void FrmCobLot::totalizar_seleccion() {
    double total = 0;
    std::vector<CobroLote>& lote = cobros_lote_seleccionados();
    lote.clear();
    // each ticked balance is the number its text in the list reads as
    for (int i = 0; i < ListDoc->topLevelItemCount() && i < int(documentos_.size()); ++i) {
        const QTreeWidgetItem* item = ListDoc->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        const DocumentoCobroLote& d = documentos_[size_t(i)];
        const double saldo = a_numero(item->text(6));
        total += saldo;
        lote.push_back({d.tipo_doc, QString::number(d.numero), saldo});
    }
    for (QPushButton* b : {cmdEF, CmdDP, cmdOt}) b->setEnabled(total > 0);
    txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmCobLot::cobrar(int forma) {
    totalizar_seleccion();
    if (cobros_lote_seleccionados().empty()) return;
    Traspaso& t = traspaso();
    t.banco_desde_asiento = -1;
    contexto_menu().permiso_relacion_gastos = 0;
    const bool cargado = formulario_si_cargado(QStringLiteral("FrmAnticipo")) != nullptr;
    QWidget* f = formulario(QStringLiteral("FrmAnticipo"));
    if (!f) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmAnticipo"), QStringLiteral("Cobranza en Lotes"));
        return;
    }
    try {
        auto* clasificacion = control<QComboBox>(f, "cmbClasificacion");
        auto* cod = control<QLineEdit>(f, "txtcodBenef");
        auto* desc = control<QLineEdit>(f, "txtDescBenef");
        auto* fp = control<QComboBox>(f, "cmbFp");
        auto* nro = control<QLineEdit>(f, "txtNroDepCh");
        auto* monto = control<QLineEdit>(f, "txtMonto");
        auto* cc = control<QLineEdit>(f, "txtCC");
        auto* concepto = control<QLineEdit>(f, "txtconcepto");
        if (clasificacion) {
            clasificacion->setCurrentIndex(2);
            clasificacion->setEnabled(false);
        }
        if (cod) cod->setEnabled(true);
        if (desc) desc->setEnabled(false);
        static const char* const kConceptos[3] = {"Relación de Cobros de Facturas en Lotes pago por Efectivo",
                                                  "Relación de Cobros de Facturas en Lotes pago por Depósito",
                                                  "Relación de Cobros de Facturas en Lotes"};
        if (fp && forma < 2) {
            fp->setCurrentText(forma == 0 ? QStringLiteral("EF") : QStringLiteral("DP"));
            fp->setEnabled(false);
        }
        if (nro) nro->setEnabled(forma != 0);
        // the collector wins over the seller; with neither, worker 1
        const QComboBox* quien = cmbCobrador->currentIndex() >= 1 ? cmbCobrador : (cmbVendedor->currentIndex() >= 1 ? cmbVendedor : nullptr);
        if (cod && desc) {
            if (quien) {
                cod->setText(valor_oculto_combo(quien->currentText()).trimmed());
                desc->setText(valor_visible_combo(quien->currentText()).trimmed());
            } else {
                if (clasificacion) clasificacion->setEnabled(true);
                cod->setText(QStringLiteral("1"));
                desc->setText(describir_trabajador(1, 0));
            }
        }
        if (monto) monto->setText(txtTotal->text());
        if (cc) cc->setText(buscar_cuenta_contrapartida(1, QString()));
        for (QLineEdit* l : {monto, cc})
            if (l) {
                if (forma < 2) l->setEnabled(false);
                else l->setReadOnly(true);
            }
        if (concepto) concepto->setText(QString::fromUtf8(kConceptos[forma]));
        f->setWindowTitle(QStringLiteral("Cobranza en Lotes"));
    } catch (const std::exception& e) {
        // the movement form could not be prepared: nothing collected, the list and its ticks
        // left as they are (a movement form loaded here goes again)
        if (!cargado) f->deleteLater();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    try {
        mostrar_formulario_modal(f);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    cobros_lote_seleccionados().clear();
    VerReporte();
}

void FrmCobLot::imprimir_relacion_cobro() {
    QString titulo = QStringLiteral("Reporte de Cobranza al ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (cmbVendedor->currentIndex() > 0)
        titulo += QStringLiteral(" Vendedor ") + valor_visible_combo(cmbVendedor->currentText()).left(200).trimmed();
    if (cmbCobrador->currentIndex() > 0)
        titulo += QStringLiteral(" Cobrador ") + valor_visible_combo(cmbCobrador->currentText()).left(200).trimmed();
    titulo_cobro_lote() = titulo;
    std::vector<FilaCobroLote>& filas = filas_cobro_lote();
    filas.clear();
    for (int i = 0; i < ListDoc->topLevelItemCount() && i < int(documentos_.size()); ++i) {
        const QTreeWidgetItem* it = ListDoc->topLevelItem(i);
        FilaCobroLote f;
        for (int col = 0; col < 6; ++col) f.textos[size_t(col)] = it->text(col);
        // the balance as the list shows it: an exact half cent counts as its text reads
        f.saldo = a_numero(it->text(6));
        filas.push_back(f);
    }
    mostrar_formulario_por_nombre(QStringLiteral("FrmRCobLote"));
    filas.clear();
}

void FrmCobLot::abrir_documento(QTreeWidgetItem* item) {
    if (!item) return;
    Traspaso& t = traspaso();
    t.documento_tipo = item->text(0);
    t.documento_numero = item->text(1);
    t.reporte_modo = 0;
    t.reporte_origen = false;
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    const AjustesEmpresa& e = empresa();
    mostrar_formulario_por_nombre(e.empresa_distribuidor != 0 || e.empresa_impresora_fiscal != 0 ? QStringLiteral("FrmVtasD")
                                                                                                   : QStringLiteral("FrmVentas"));
}

namespace {

VarianteReporte variante_impresion() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRCobLote");
    v.estilo = false;  // the printout keeps its empty caption, without the user's branch
    v.dialogo = true;
    v.dialogo_fijo = true;  // a fixed border, no minimise or maximise, in the middle of the screen
    v.teclas = false;  // its three buttons only: F5, F6 and F7 do nothing
    v.error_impresion_sencillo = true;
    v.construir_al_cargar = true;
    v.etiqueta_empresa = false;
    return v;
}

}  // namespace

FrmRCobLote::FrmRCobLote(QWidget* padre)
    : MarcoReporte(variante_impresion(), [](MarcoReporte&, Hoja& h) { llenar_cobranza_lote(h, titulo_cobro_lote(), filas_cobro_lote()); },
                   padre) {
    // the buttons read "Exportar", "Imprimir", "Salir" from the left
    if (auto* capa = qobject_cast<QBoxLayout*>(layout()); capa && capa->count() > 0)
        if (auto* botones = qobject_cast<QBoxLayout*>(capa->itemAt(capa->count() - 1)->layout())) {
            botones->removeWidget(cmdImprimir);
            botones->insertWidget(botones->indexOf(cmbExcel) + 1, cmdImprimir);
            setTabOrder(cmbExcel, cmdImprimir);
            setTabOrder(cmdImprimir, cmdSalir);
        }
    terminar_carga();
}

}  // namespace morvel
