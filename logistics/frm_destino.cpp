#include "logistics/frm_destino.h"

#include "core/entorno.h"
#include "core/sesion.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/transporte.h"
#include "logistics/traspaso_transporte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSqlDestinos = QStringLiteral("SELECT des_id, des_des FROM destino ORDER BY des_id");
const QString kSqlTransportes = QStringLiteral("SELECT tra_id, tra_des FROM transporte ORDER BY tra_id");

// An amount as the box holds it: a text with a comma in the regional form (one that does not
// read shows the warning and gives 0), any other text as the number it starts with, read with a
// decimal point (0 when it starts with none). The number read goes back into the box.
double leer_monto(QLineEdit* caja) {
    const double v = a_numero(caja->text());
    caja->setText(numero_editable(v));
    return v;
}

}  // namespace

FrmDestino::FrmDestino(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDestino"));
    setWindowTitle(QStringLiteral("Destinos"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    Toolbar1->addAction(QStringLiteral("Incluir"), this, &FrmDestino::incluir)->setToolTip(QStringLiteral("Incluye un nuevo documento de venta"));
    Toolbar1->addAction(QStringLiteral("Guardar"), this, &FrmDestino::guardar_tarifa)->setToolTip(QStringLiteral("Guardar el documento"));
    Toolbar1->addAction(QStringLiteral("Buscar"), this, &FrmDestino::buscar)->setToolTip(QStringLiteral("Buscar los documentos de ventas"));
    Toolbar1->addAction(QStringLiteral("Inactivar"), this, &FrmDestino::inactivar)->setToolTip(QStringLiteral("Inactiva el documento seleccionado"));
    Toolbar1->addAction(QStringLiteral("Cancelar"), this, &FrmDestino::cancelar)->setToolTip(QStringLiteral("Cancela la operación en proceso"));
    Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::close)->setToolTip(QStringLiteral("Sale del formulario de ventas"));
    v->addWidget(Toolbar1);
    fraSeleccion = control<QGroupBox>(this, QStringLiteral("fraSeleccion"));
    fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    auto* g = new QGridLayout(fraSeleccion);
    cmbDestino = control<QComboBox>(fraSeleccion, QStringLiteral("cmbDestino"));
    cmdDestino = boton_nombre(fraSeleccion, QStringLiteral("cmdDestino"), QStringLiteral("..."));
    cmbTransporte = control<QComboBox>(fraSeleccion, QStringLiteral("cmbTransporte"));
    cmdTransporte = boton_nombre(fraSeleccion, QStringLiteral("cmdTransporte"), QStringLiteral("..."));
    txtPorc = control<QLineEdit>(fraSeleccion, QStringLiteral("txtPorc"));
    txtTarifa = control<QLineEdit>(fraSeleccion, QStringLiteral("txtTarifa"));
    limitar_digitos({{txtPorc, QStringLiteral("Porcentaje")}, {txtTarifa, QStringLiteral("Tarifa")}});
    chkVar = control<QCheckBox>(fraSeleccion, QStringLiteral("chkVar"));
    chkVar->setText(QStringLiteral("Variable"));
    txtId = control<QLineEdit>(fraSeleccion, QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    lblInactivo = control<QLabel>(this, QStringLiteral("lblInactivo"));
    lblInactivo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    g->addWidget(new QLabel(QStringLiteral("Destino"), fraSeleccion), 0, 0), g->addWidget(cmbDestino, 0, 1), g->addWidget(cmdDestino, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Transporte"), fraSeleccion), 1, 0), g->addWidget(cmbTransporte, 1, 1),
        g->addWidget(cmdTransporte, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Porcentaje"), fraSeleccion), 2, 0), g->addWidget(txtPorc, 2, 1), g->addWidget(chkVar, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Tarifa"), fraSeleccion), 3, 0), g->addWidget(txtTarifa, 3, 1), g->addWidget(txtId, 3, 2);
    v->addWidget(fraSeleccion);
    v->addWidget(lblInactivo);
    fraGrilla = control<QFrame>(this, QStringLiteral("fraGrilla"));
    auto* vg = new QVBoxLayout(fraGrilla);
    hoja_->set_columnas(5);
    hoja_->set_titulos_columnas({QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Tarifa"), QStringLiteral("Porcentaje"), QString()});
    hoja_->ocultar_columna(5);
    fpDestino = new VistaHoja(*hoja_, fraGrilla);
    fpDestino->setObjectName(QStringLiteral("fpDestino"));
    fpDestino->installEventFilter(this);
    columnas_montos_vista(fpDestino, this, 1, 4, true);
    vg->addWidget(fpDestino);
    v->addWidget(fraGrilla, 1);
    // leaving the destination or the transport of a rate being edited checks that pair
    for (QComboBox* c : {cmbDestino, cmbTransporte})
        al_salir(c, [this] {
            if (fraSeleccion->isEnabled()) comprobar_destino_transporte();
        });
    connect(cmdDestino, &QPushButton::clicked, this, [this] { recargar_lista(cmbDestino, QStringLiteral("Destino")); });
    connect(cmdTransporte, &QPushButton::clicked, this, [this] { recargar_lista(cmbTransporte, QStringLiteral("Transporte")); });

    aplicar_estilo_formulario(this);
    habilitar_campos(false);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    asignar_imagenes_toolbar(Toolbar1, 1);
    cargar_combo(QStringLiteral("Seleccione"), cmbDestino, kSqlDestinos);
    cargar_combo(QStringLiteral("Seleccione"), cmbTransporte, kSqlTransportes);
    limpiar_tarifa();
    editar(false);
    txtId->setText(QString::number(registro_transporte_id()));
    cargar_tarifa();
}

FrmDestino::~FrmDestino() = default;

void FrmDestino::habilitar_campos(bool si) {
    fraSeleccion->setEnabled(si);
    fraGrilla->setEnabled(si);
}

void FrmDestino::editar(bool si) {
    alternar_botones_toolbar(Toolbar1, !si);
    habilitar_campos(si);
}

void FrmDestino::limpiar_tarifa() {
    cmbDestino->setCurrentIndex(0);
    cmbTransporte->setCurrentIndex(0);
    txtId->setText(QStringLiteral("0"));
    txtPorc->setText(QStringLiteral("00,00"));
    txtTarifa->setText(QStringLiteral("00,00"));
    chkVar->setChecked(false);
    hoja_->set_filas(0);
    hoja_->set_filas(500);
    columnas_dos_decimales(*hoja_, 1, 4);
    fpDestino->aplicar_estructura();
    lblInactivo->clear();
}

void FrmDestino::cargar_tarifa() {
    try {
        const auto t = morvel::cargar_tarifa(txtId->text().toInt());
        if (!t) return;
        limpiar_tarifa();
        editar(true);
        txtId->setText(QString::number(t->id));
        asignar_texto_combo(cmbDestino, QStringLiteral("SELECT des_id, des_des FROM destino WHERE des_id = %1").arg(t->destino));
        asignar_texto_combo(cmbTransporte, QStringLiteral("SELECT tra_id, tra_des FROM transporte WHERE tra_id = %1").arg(t->transporte));
        txtPorc->setText(monto_transporte(t->porcentaje));
        txtTarifa->setText(monto_transporte(t->monto));
        lblInactivo->setText(t->inactiva ? QStringLiteral("INACTIVO") : QString());
        chkVar->setChecked(t->variable);
        int f = 1;
        for (const RangoTarifa& r : t->rangos) {
            hoja_->escribir_numero(1, f, r.desde);
            hoja_->escribir_numero(2, f, r.hasta);
            hoja_->escribir_numero(3, f, r.monto);
            hoja_->escribir_numero(4, f, r.porcentaje);
            hoja_->escribir_numero(5, f, r.id);
            if (++f > hoja_->filas()) hoja_->set_filas(f);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDestino::comprobar_destino_transporte() {
    try {
        registro_transporte_id() = validar_destino(txtId->text().toInt(), id_combo(cmbDestino), id_combo(cmbTransporte));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        registro_transporte_id() = 0;
    }
    if (registro_transporte_id() > 0) {
        if (preguntar(QStringLiteral("El Destino + Transporte ya existen, ¿Desea Visualizarlo?"))) {
            txtId->setText(QString::number(registro_transporte_id()));
            cargar_tarifa();
        } else {
            editar(false);
            limpiar_tarifa();
        }
    }
    registro_transporte_id() = 0;
}

void FrmDestino::recargar_lista(QComboBox* combo, const QString& tabla) {
    const QString antes = combo->currentText();
    traspaso().tabla_codigos = tabla;
    contexto_menu().tabla_codigos_modo = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmNac"));
    cargar_combo(QStringLiteral("Seleccione"), combo, tabla == QLatin1String("Destino") ? kSqlDestinos : kSqlTransportes);
    const int i = combo->findText(antes);
    if (i >= 0) combo->setCurrentIndex(i);
}

void FrmDestino::incluir() {
    if (!permiso_transporte(1)) return;
    limpiar_tarifa();
    editar(true);
}

void FrmDestino::guardar_tarifa() {
    if (!permiso_transporte(2)) return;
    if (cmbDestino->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un destino"));
    if (cmbTransporte->currentIndex() <= 0) return mostrar_advertencia(QStringLiteral("Debe seleccionar un transporte"));
    Tarifa t;
    t.porcentaje = leer_monto(txtPorc);
    t.monto = leer_monto(txtTarifa);
    t.id = txtId->text().toInt();
    t.destino = id_combo(cmbDestino);
    t.transporte = id_combo(cmbTransporte);
    t.inactiva = !lblInactivo->text().isEmpty();
    t.variable = chkVar->isChecked();
    for (int f = 1; f <= hoja_->filas(); ++f)
        t.rangos.push_back({int(numero_celda(*hoja_, 5, f)), numero_celda(*hoja_, 1, f), numero_celda(*hoja_, 2, f),
                            numero_celda(*hoja_, 3, f), numero_celda(*hoja_, 4, f)});
    try {
        registro_transporte_id() = morvel::guardar_tarifa(t);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
    limpiar_tarifa();
    editar(false);
}

void FrmDestino::buscar() {
    traspaso().busqueda_codigo.clear();
    traspaso().busqueda_tipo = 16;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (traspaso().busqueda_codigo.isEmpty()) return;
    txtId->setText(traspaso().busqueda_codigo);
    cargar_tarifa();
}

void FrmDestino::inactivar() {
    if (!permiso_transporte(3)) return;
    const int id = txtId->text().toInt();
    if (id == 0) return mostrar_advertencia(QStringLiteral("No hay Tarifa que inhabilitar"));
    const bool inactiva = !lblInactivo->text().isEmpty();
    if (!preguntar(inactiva ? QStringLiteral("¿confirma re-activar la tarifa?") : QStringLiteral("¿confirma inhabilitar la tarifa?"))) return;
    try {
        inactivar_tarifa(id, !inactiva);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_decision, QStringLiteral("Proceso realizado con Éxito!!"));
    limpiar_tarifa();
    editar(false);
}

void FrmDestino::cancelar() {
    limpiar_tarifa();
    editar(false);
}

void FrmDestino::eliminar_rango(int fila) {
    if (fila < 1 || fila > hoja_->filas()) return;
    if (!(numero_celda(*hoja_, 1, fila) > 0 && numero_celda(*hoja_, 2, fila) > 0)) return;
    if (!permiso_transporte(3)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el rango de la tarifa seleccionado?"))) return;
    const int id = int(numero_celda(*hoja_, 5, fila));
    try {
        if (id > 0) eliminar_rango_tarifa(id);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    for (int f = fila; f < hoja_->filas(); ++f)
        for (int c = 1; c <= 5; ++c) hoja_->escribir(c, f, hoja_->dato(c, f + 1));
    for (int c = 1; c <= 5; ++c) hoja_->borrar(c, hoja_->filas());
}

bool FrmDestino::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDestino && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        eliminar_rango(fpDestino->currentIndex().row() + 1);
    return QDialog::eventFilter(o, e);
}

// ---- the rate list

namespace {

VarianteReporte variante_destinos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmDestinoDiario");
    v.titulo = QStringLiteral("Destino Listado");
    v.modulo = QStringLiteral("Transporte");
    return v;
}

}  // namespace

FrmDestinoDiario::FrmDestinoDiario(QWidget* padre)
    : MarcoReporte(variante_destinos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbDestino = control<QComboBox>(this, QStringLiteral("cmbDestino"));
    cmbTransporte = control<QComboBox>(this, QStringLiteral("cmbTransporte"));
    agregar_filtro(QStringLiteral("Destino"), cmbDestino);
    agregar_filtro(QStringLiteral("Transporte"), cmbTransporte);
    fpLista = fpReporte;
    terminar_carga();
    cargar_combo(QStringLiteral("(Todos)"), cmbDestino, kSqlDestinos);
    cargar_combo(QStringLiteral("(Todos)"), cmbTransporte, kSqlTransportes);
    iniciar_lista(hoja());
    fpReporte->aplicar_estructura();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
}

void FrmDestinoDiario::iniciar_lista(Hoja& h) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 1, 4);
    h.set_titulos_columnas({QStringLiteral("Id"), QStringLiteral("Destino"), QStringLiteral("Transporte"), QStringLiteral("Status")});
    const double anchos[] = {7, 30, 36, 22};
    for (int c = 1; c <= 4; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    h.escribir_texto(1, 1, QStringLiteral("(Nuevo)"));
}

void FrmDestinoDiario::llenar(Hoja& h) {
    iniciar_lista(h);
    for (const FilaTarifa& t : listar_tarifas(id_combo(cmbDestino), id_combo(cmbTransporte))) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_numero(1, f, t.id);
        h.escribir_texto(2, f, t.destino);
        h.escribir_texto(3, f, t.transporte);
        h.escribir_texto(4, f, t.inactiva ? QStringLiteral("INACTIVO") : QStringLiteral("ACTIVO"));
    }
}

void FrmDestinoDiario::abrir_fila(int fila) {
    if (fila < 1 || fila > hoja().filas()) return;
    if (fila == 1) {
        registro_transporte_id() = 0;
    } else {
        if (hoja().tipo(1, fila) != TipoCelda::Numero) return;  // opens nothing on a row without a rate
        registro_transporte_id() = int(hoja().numero(1, fila));
    }
    FrmDestino dlg(this);
    mostrar_formulario_modal(&dlg);
}

}  // namespace morvel
