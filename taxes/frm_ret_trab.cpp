#include "taxes/frm_ret_trab.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_retenciones.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/retenciones_trabajador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

double numero_o_cero(const QString& t) {
    double v = 0;
    return leer_numero_regional(t, v) ? v : 0;
}

}  // namespace

FrmRetTrab::FrmRetTrab(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmRetTrab"));
    setWindowTitle(QStringLiteral("Retenciones trabajador"));

    cmbTrab = new QComboBox(this);
    cmbTrab->setObjectName(QStringLiteral("cmbTrab"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Trabajador"), QStringLiteral("Monto"), QStringLiteral("Porc(%)"),
                            QStringLiteral("Cod. Fiscal"), QStringLiteral("Código"), QStringLiteral("Fecha")});
    Lista->setColumnHidden(4, true);
    // widths of the design, in pixels at 15 twips each
    for (const auto& [columna, ancho] : {std::pair{0, 200}, {1, 67}, {2, 50}, {3, 33}, {5, 73}}) Lista->setColumnWidth(columna, ancho);
    Lista->installEventFilter(this);

    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtCodigo = caja(Frame1, "txtCodigo");
    txtCodigo->installEventFilter(this);
    txtNombre = caja(Frame1, "txtNombre");
    txtNombre->setReadOnly(true);
    txtMonto = caja(Frame1, "txtMonto");
    txtPorc = caja(Frame1, "txtPorc");
    limitar_digitos({{txtMonto, QStringLiteral("Monto Total")}, {txtPorc, QStringLiteral("Porcentaje")}});
    TxtCf = caja(Frame1, "TxtCf");
    TxtCf->setMaxLength(5);
    DTPFecha = new CajaFecha(Frame1);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(kFormatoFecha);
    auto* f = new QFormLayout(Frame1);
    f->addRow(QStringLiteral("Código:"), txtCodigo);
    f->addRow(QStringLiteral("Nombre:"), txtNombre);
    f->addRow(QStringLiteral("Monto Total:"), txtMonto);
    f->addRow(QStringLiteral("Porcentaje:"), txtPorc);
    f->addRow(QStringLiteral("Cod. Fiscal:"), TxtCf);
    f->addRow(QStringLiteral("Fecha:"), DTPFecha);

    cmdGuardar = boton_nombre(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdRegistrar = boton_nombre(this, QStringLiteral("cmdRegistrar"), QStringLiteral("Liquidar"));
    cmdImprimir = boton_nombre(this, QStringLiteral("cmdImprimir"), QStringLiteral("Comp ISLR."));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));

    auto* arriba = new QFormLayout;
    arriba->addRow(QStringLiteral("Trabajador:"), cmbTrab);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(arriba);
    izquierda->addWidget(Lista, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Frame1);
    for (QPushButton* b : {cmdGuardar, cmdRegistrar, cmdImprimir}) derecha->addWidget(b);
    derecha->addStretch();
    derecha->addWidget(cmdSalir);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha);
    resize(820, 420);

    connect(cmbTrab, &QComboBox::activated, this, [this] { inicializar_lista(); });
    connect(DTPFecha, &QDateEdit::dateChanged, this, [this] { inicializar_lista(); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmRetTrab::guardar_retencion);
    connect(cmdRegistrar, &QPushButton::clicked, this, &FrmRetTrab::liquidar);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmRetTrab::imprimir_comprobante);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    {
        const QSignalBlocker b(DTPFecha);
        DTPFecha->setDate(hoy());
    }
    Frame1->setEnabled(false);
    aplicar_estilo_formulario(this);
    inicializar_lista();
    cargar_trabajador();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

void FrmRetTrab::inicializar_lista() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(Nuevo)")}));
    const int filtro = cmbTrab->currentIndex() >= 1 ? cmbTrab->currentData().toInt() : 0;
    try {
        const QString mascara = empresa().formato_numero;
        for (const RetencionTrabajador& r : leer_retenciones_trabajador(conexion(), filtro)) {
            auto* it = new QTreeWidgetItem(QStringList{r.nombre, formatear_numero(r.monto, mascara), formatear_numero(r.porc, mascara),
                                                       r.cod_fiscal, QString::number(r.id_trab), r.fecha.toString(kFormatoFecha)});
            it->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            Lista->addTopLevelItem(it);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmRetTrab::cargar_trabajador() {
    const QString actual = cmbTrab->currentText();
    cmbTrab->clear();
    cmbTrab->addItem(QStringLiteral("(Todos)"), 0);
    try {
        for (const auto& [id, nombre] : trabajadores_con_retencion(conexion())) cmbTrab->addItem(nombre, id);
    } catch (const ErrorBD&) {
        // the list stays with "(Todos)"
    }
    const int i = cmbTrab->findText(actual);
    cmbTrab->setCurrentIndex(i >= 0 ? i : 0);
}

void FrmRetTrab::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    Frame1->setEnabled(true);
    if (Lista->indexOfTopLevelItem(item) > 0) {
        txtCodigo->setEnabled(false);
        txtCodigo->setText(item->text(4));
        txtNombre->setText(describir_trabajador(item->text(4).toInt()));
        txtMonto->setText(item->text(1));
        txtPorc->setText(item->text(2));
        TxtCf->setText(item->text(3));
        const QSignalBlocker b(DTPFecha);
        DTPFecha->setDate(QDate::fromString(item->text(5), kFormatoFecha));
        txtMonto->setFocus();
        return;
    }
    txtCodigo->setEnabled(true);
    txtCodigo->clear();
    txtNombre->clear();
    txtMonto->clear();
    txtPorc->clear();
    TxtCf->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegCf"), QStringLiteral("cf")).toString());
    txtCodigo->setFocus();
}

void FrmRetTrab::limpiar() {
    for (QLineEdit* c : {txtCodigo, txtNombre, txtMonto, txtPorc, TxtCf}) c->clear();
    cmbTrab->setCurrentIndex(-1);
    const QSignalBlocker b(DTPFecha);
    DTPFecha->setDate(fecha_recordada_);
}

void FrmRetTrab::guardar_retencion() {
    const QString problema = validar_retencion_trabajador(txtCodigo->text(), txtMonto->text(), txtPorc->text(), TxtCf->text());
    if (!problema.isEmpty()) {
        mostrar_advertencia(problema);
        return;
    }
    RetencionTrabajador r;
    r.id_trab = static_cast<int>(numero_o_cero(txtCodigo->text()));
    r.fecha = DTPFecha->date();
    r.monto = numero_o_cero(txtMonto->text());
    r.porc = numero_o_cero(txtPorc->text());
    r.cod_fiscal = TxtCf->text();
    try {
        guardar_retencion_trabajador(conexion(), r,
                                     texto_auditoria_retencion(txtNombre->text(), r.fecha, txtMonto->text(), txtPorc->text()));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegCf"), QStringLiteral("cf"), r.cod_fiscal);
    fecha_recordada_ = r.fecha;
    limpiar();
    Frame1->setEnabled(false);
    inicializar_lista();
}

void FrmRetTrab::eliminar(QTreeWidgetItem* item) {
    if (!item || Lista->indexOfTopLevelItem(item) <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la retención del trabajador ") + item->text(0) + QStringLiteral("?"))) return;
    fecha_recordada_ = DTPFecha->date();
    const QDate fecha = QDate::fromString(item->text(5), kFormatoFecha);
    try {
        eliminar_retencion_trabajador(conexion(), item->text(4).toInt(), fecha,
                                      texto_auditoria_retencion(item->text(0), fecha, item->text(1), item->text(2)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar();
    inicializar_lista();
}

void FrmRetTrab::buscar_trabajador() {
    Traspaso& t = traspaso();
    t.busqueda_texto = txtCodigo->text();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 10;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_codigo.isEmpty()) return;
    txtCodigo->setText(t.busqueda_codigo);
    txtNombre->setText(describir_trabajador(t.busqueda_codigo.toInt()));
}

void FrmRetTrab::liquidar() {
    Traspaso& t = traspaso();
    ContextoMenu& m = contexto_menu();
    const double monto = numero_o_cero(txtMonto->text());
    const double porc = numero_o_cero(txtPorc->text());
    traspaso_retenciones().retencion_trabajador_monto = monto;
    traspaso_retenciones().retencion_trabajador_porcentaje = porc;
    // Two lines and the empty element that ends the list.
    m.retenciones_documento.assign(3, QVariantMap{});
    m.retenciones_documento[0] = QVariantMap{{QStringLiteral("cuenta"), QString()},
                                             {QStringLiteral("descripcion"), QStringLiteral("Sueldo Nómina ")},
                                             {QStringLiteral("monto"), monto}};
    m.retenciones_documento[1] = QVariantMap{{QStringLiteral("cuenta"), QString()},
                                             {QStringLiteral("descripcion"), QStringLiteral("Retención")},
                                             {QStringLiteral("monto"), -(porc * monto / 100)}};
    t.pago_desde_asiento = 0;
    t.banco_desde_asiento = 0;
    m.banco_movimiento = 0;
    t.banco_cuenta.clear();
    abrir_formulario_registrado(QStringLiteral("FrmIngEgr"), QStringLiteral("Liquidar"));
}

void FrmRetTrab::imprimir_comprobante() {
    Traspaso& t = traspaso();
    t.trabajador_id = 0;
    traspaso_retenciones().retencion_trabajador_monto = 0;
    traspaso_retenciones().retencion_trabajador_porcentaje = 0;
    double v = 0;
    if (leer_numero_regional(txtCodigo->text(), v)) {
        t.trabajador_id = static_cast<int>(v);
        t.fecha_reporte_hasta = DTPFecha->date();
    }
    traspaso_retenciones().retencion_trabajador_monto = numero_o_cero(txtMonto->text());
    traspaso_retenciones().retencion_trabajador_porcentaje = numero_o_cero(txtPorc->text());
    abrir_formulario_registrado(QStringLiteral("FrmCompPN"), QStringLiteral("Comp ISLR."));
}

bool FrmRetTrab::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == txtCodigo && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            buscar_trabajador();
            return true;
        }
        if (objeto == Lista && tecla == Qt::Key_Delete) {
            eliminar(Lista->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
