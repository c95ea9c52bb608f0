#include "logistics/frm_ruta.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/traspaso_transporte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

QString sql_trabajadores() {
    return QStringLiteral("SELECT id_trabajador, ") + sesion().concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")) +
           QStringLiteral(" FROM trabajador WHERE (cond_laboral IS NULL OR cond_laboral <> 'Liquidado') AND chofer = %1 "
                          "ORDER BY id_trabajador")
               .arg(sesion().dialecto_verdadero);
}

QString sql_vehiculos() {
    return QStringLiteral("SELECT veh_id, ") + sesion().concatenar(QStringLiteral("veh_pla"), QStringLiteral("veh_des")) +
           QStringLiteral(" FROM vehiculo ORDER BY veh_id");
}

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = false) {
    auto* c = control<QLineEdit>(padre, QString::fromLatin1(nombre));
    c->setReadOnly(solo_lectura);
    return c;
}

void escribir_linea(Hoja& h, int fila, const LineaDeduccion& l) {
    if (h.filas() < fila) h.set_filas(fila);
    h.escribir_texto(1, fila, QString::number(l.deduccion));
    h.escribir_texto(2, fila, l.descripcion);
    h.escribir_numero(3, fila, l.monto);
    h.escribir_numero(4, fila, l.id);
}

void quitar_fila(Hoja& h, int fila) {
    for (int f = fila; f < h.filas(); ++f)
        for (int c = 1; c <= h.columnas(); ++c) h.escribir(c, f, h.dato(c, f + 1));
    for (int c = 1; c <= h.columnas(); ++c) h.borrar(c, h.filas());
}

}  // namespace

void preparar_grilla_deducciones(Hoja& h) {
    h.set_filas(0);
    h.set_columnas(4);
    h.set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Deducción"), QStringLiteral("Monto"), QString()});
    h.ocultar_columna(4);
    h.set_filas(500);
    columnas_dos_decimales(h, 3, 3);
}

std::vector<LineaDeduccion> lineas_grilla_deducciones(const Hoja& h) {
    std::vector<LineaDeduccion> l;
    for (int f = 1; f <= h.filas(); ++f) {
        const double monto = numero_celda(h, 3, f);
        const QString codigo = h.texto(1, f).trimmed();
        if (monto == 0 && codigo.isEmpty()) continue;
        l.push_back({int(numero_celda(h, 4, f)), codigo.toInt(), h.texto(2, f), monto});
    }
    return l;
}

QString codigo_deduccion_no_numerico(const Hoja& h) {
    for (int f = 1; f <= h.filas(); ++f) {
        const QString codigo = h.texto(1, f).trimmed();
        bool numero = false;
        codigo.toInt(&numero);
        if (!codigo.isEmpty() && !numero && numero_celda(h, 3, f) != 0) return codigo;
    }
    return {};
}

bool buscar_deduccion_grilla(Hoja& h, int fila, int modo) {
    if (fila < 1 || fila > h.filas()) return false;
    Traspaso& t = traspaso();
    QString codigo;
    if (modo == 0) {
        try {
            codigo = buscar_codigo_unico(QStringLiteral("deduccion"), QStringLiteral("ded_id"), h.texto(1, fila).trimmed(), 0, 1);
        } catch (const ErrorBD&) {
        }
    }
    if (codigo.isEmpty()) {
        t.busqueda_codigo.clear();
        if (modo == 2) {
            t.tabla_codigos = QStringLiteral("Deduccion");
            contexto_menu().tabla_codigos_modo = -1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmNac"));
        } else {
            t.busqueda_tipo = 17;
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        }
        codigo = t.busqueda_codigo;
    }
    if (codigo.isEmpty()) return false;
    h.escribir_texto(1, fila, codigo);
    // Enter keeps a description typed beforehand; F4 and F5 write the catalogue's
    if (modo != 0 || h.texto(2, fila).isEmpty())
        h.escribir_texto(2, fila, descripcion_por_prefijo(codigo.toInt(), QStringLiteral("deduccion")));
    return true;
}

bool tecla_grilla_deducciones(Hoja& h, VistaHoja* vista, QEvent* e) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    const int fila = vista->currentIndex().row() + 1;
    if (vista->currentIndex().column() != 0) return false;
    // Enter that ends the typing in the cell is taken once the cell holds the text typed
    // (enlazar_vista_deducciones)
    if (e->type() == QEvent::KeyPress && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter))
        return !vista->editando() && buscar_deduccion_grilla(h, fila, 0);
    if (e->type() == QEvent::KeyRelease && tecla == Qt::Key_F4) return buscar_deduccion_grilla(h, fila, 1);
    if (e->type() == QEvent::KeyRelease && tecla == Qt::Key_F5) return buscar_deduccion_grilla(h, fila, 2);
    return false;
}

void enlazar_vista_deducciones(VistaHoja* vista, QObject* contexto, std::function<void()> tras_enter) {
    columnas_montos_vista(vista, contexto, 3, 3, false);
    al_terminar_celda_con_enter(vista, contexto, [vista, tras_enter = std::move(tras_enter)] {
        const QModelIndex i = vista->currentIndex();
        if (i.isValid() && i.column() == 0) buscar_deduccion_grilla(vista->hoja(), i.row() + 1, 0);
        if (tras_enter) tras_enter();
    });
}

// ---- the trip editor

FrmRuta::FrmRuta(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRuta"));
    setWindowTitle(QStringLiteral("Rutas por Transportista"));
    auto* v = new QVBoxLayout(this);
    Toolbar1 = control<QToolBar>(this, QStringLiteral("Toolbar1"));
    Toolbar1->addAction(QStringLiteral("Incluir"), this, &FrmRuta::incluir);
    Toolbar1->addAction(QStringLiteral("Guardar"), this, &FrmRuta::guardar_ruta);
    Toolbar1->addAction(QStringLiteral("Buscar"), this, &FrmRuta::buscar);
    Toolbar1->addAction(QStringLiteral("Inactivar"), this, &FrmRuta::inactivar);
    Toolbar1->addAction(QStringLiteral("Cancelar"), this, &FrmRuta::cancelar);
    Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::close);
    v->addWidget(Toolbar1);
    fraSeleccion = control<QGroupBox>(this, QStringLiteral("fraSeleccion"));
    fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    auto* g = new QGridLayout(fraSeleccion);
    txtId = caja(fraSeleccion, "txtId", true);
    cmbDestino = control<QComboBox>(fraSeleccion, QStringLiteral("cmbDestino"));
    cmbTransporte = control<QComboBox>(fraSeleccion, QStringLiteral("cmbTransporte"));
    cmbTrabajador = control<QComboBox>(fraSeleccion, QStringLiteral("cmbTrabajador"));
    cmbVehiculo = control<QComboBox>(fraSeleccion, QStringLiteral("cmbVehiculo"));
    cmdVeh = boton_nombre(fraSeleccion, QStringLiteral("cmdVeh"), QStringLiteral("..."));
    DTPFecha = control<CajaFecha>(fraSeleccion, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    chkPago = control<QCheckBox>(fraSeleccion, QStringLiteral("chkPago"));
    DTPPago = control<CajaFecha>(fraSeleccion, QStringLiteral("DTPPago"));
    DTPPago->setCalendarPopup(true);
    txtCantidad = caja(fraSeleccion, "txtCantidad");
    limitar_digitos(txtCantidad, QStringLiteral("Cantidad"));
    txtPorc = caja(fraSeleccion, "txtPorc", true);
    txtTarifa = caja(fraSeleccion, "txtTarifa", true);
    cmdTransporte = boton_nombre(fraSeleccion, QStringLiteral("cmdTransporte"), QStringLiteral("Rango"));
    cmdTransporte->setToolTip(QStringLiteral("Ver tabla de calculo para las tarifas"));
    cmdDeduccion = boton_nombre(fraSeleccion, QStringLiteral("cmdDeduccion"), QStringLiteral("..."));
    cmdDeduccion->setToolTip(QStringLiteral("Deducciones aplicadas al monto de la tarifa"));
    txtguia = caja(fraSeleccion, "txtguia");
    txtOrigen = caja(fraSeleccion, "txtOrigen");
    txtComentario = caja(fraSeleccion, "txtComentario");
    int r = 0;
    auto fila = [&](const char* etiqueta, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(etiqueta), fraSeleccion), r, 0);
        g->addWidget(a, r, 1);
        if (b) g->addWidget(b, r, 2);
        ++r;
    };
    fila("Nro.", txtId);
    fila("Destino", cmbDestino);
    fila("Transporte", cmbTransporte);
    fila("Transportista", cmbTrabajador);
    fila("Vehículo", cmbVehiculo, cmdVeh);
    fila("Fecha", DTPFecha);
    fila("Fecha Pago", DTPPago, chkPago);
    fila("Cantidad", txtCantidad);
    fila("Porcentaje", txtPorc, cmdTransporte);
    fila("Tarifa", txtTarifa, cmdDeduccion);
    fila("Nro. Guia", txtguia);
    fila("Origen", txtOrigen);
    fila("Comentario", txtComentario);
    v->addWidget(fraSeleccion);
    lblInactivo = control<QLabel>(this, QStringLiteral("lblInactivo"));
    lblInactivo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    v->addWidget(lblInactivo);
    fraGrilla = control<QFrame>(this, QStringLiteral("fraGrilla"));
    auto* vg = new QVBoxLayout(fraGrilla);
    preparar_grilla_deducciones(*hoja_);
    fpDestino = new VistaHoja(*hoja_, fraGrilla);
    fpDestino->setObjectName(QStringLiteral("fpDestino"));
    fpDestino->installEventFilter(this);
    enlazar_vista_deducciones(fpDestino, this, [this] { calcular_totales(); });
    vg->addWidget(fpDestino);
    v->addWidget(fraGrilla, 1);
    auto* t = new QGridLayout;
    txtDeduccion = caja(this, "txtDeduccion", true);
    txtGastos = caja(this, "txtGastos", true);
    txttotal = caja(this, "txttotal", true);
    txtcomision = caja(this, "txtcomision", true);
    t->addWidget(new QLabel(QStringLiteral("Deducciones"), this), 0, 0), t->addWidget(txtDeduccion, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("Gastos"), this), 0, 2), t->addWidget(txtGastos, 0, 3);
    t->addWidget(new QLabel(QStringLiteral("Total"), this), 1, 0), t->addWidget(txttotal, 1, 1);
    t->addWidget(new QLabel(QStringLiteral("Comisión"), this), 1, 2), t->addWidget(txtcomision, 1, 3);
    v->addLayout(t);

    for (QWidget* w : {static_cast<QWidget*>(cmbDestino), static_cast<QWidget*>(cmbTransporte), static_cast<QWidget*>(txtCantidad)})
        al_salir(w, [this] { calcular_totales(); });
    connect(cmdVeh, &QPushButton::clicked, this, [this] {
        const QString antes = cmbVehiculo->currentText();
        mostrar_formulario_por_nombre(QStringLiteral("FrmVehiculo"), QStringLiteral("Vehículo"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbVehiculo, sql_vehiculos());
        const int i = cmbVehiculo->findText(antes);
        if (i >= 0) cmbVehiculo->setCurrentIndex(i);
    });
    connect(cmdDeduccion, &QPushButton::clicked, this, &FrmRuta::abrir_deducciones);
    connect(cmdTransporte, &QPushButton::clicked, this, &FrmRuta::abrir_rangos);
    connect(chkPago, &QCheckBox::toggled, DTPPago, &QWidget::setEnabled);
    // an amount typed into the grid counts as soon as the cell takes it
    connect(fpDestino->modelo(), &ModeloHoja::contenido_cambiado, this, [this] {
        if (fraGrilla->isEnabled()) calcular_totales();
    });

    aplicar_estilo_formulario(this);
    deducciones_tarifa_ruta().clear();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    asignar_imagenes_toolbar(Toolbar1, 1);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDestino, QStringLiteral("SELECT des_id, des_des FROM destino ORDER BY des_id"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbTransporte, QStringLiteral("SELECT tra_id, tra_des FROM transporte ORDER BY tra_id"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbTrabajador, sql_trabajadores());
    cargar_combo(QStringLiteral("(Seleccione)"), cmbVehiculo, sql_vehiculos());
    limpiar_ruta();
    editar(false);
    txtId->setText(QString::number(registro_transporte_id()));
    cargar_ruta();
}

FrmRuta::~FrmRuta() = default;

void FrmRuta::editar(bool si) {
    alternar_botones_toolbar(Toolbar1, !si);
    fraSeleccion->setEnabled(si);
    fraGrilla->setEnabled(si);
}

void FrmRuta::limpiar_ruta() {
    for (QComboBox* c : {cmbDestino, cmbTransporte, cmbTrabajador, cmbVehiculo}) c->setCurrentIndex(0);
    txtId->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtCantidad, txtPorc, txtTarifa, txttotal, txtcomision}) c->setText(QStringLiteral("00,00"));
    for (QLineEdit* c : {txtDeduccion, txtGastos, txtguia, txtOrigen, txtComentario}) c->clear();
    preparar_grilla_deducciones(*hoja_);
    fpDestino->aplicar_estructura();
    lblInactivo->clear();
    DTPFecha->setDate(hoy());
    DTPPago->setDate(hoy());
    chkPago->setChecked(false);
    DTPPago->setEnabled(false);
    deducciones_tarifa_ruta().clear();
    tarifa_ = {};
    montos_ = {};
}

void FrmRuta::cargar_ruta() {
    try {
        const auto r = morvel::cargar_ruta(txtId->text().toInt());
        if (r) {
            limpiar_ruta();
            editar(true);
            txtId->setText(QString::number(r->id));
            asignar_texto_combo(cmbTrabajador, QStringLiteral("SELECT id_trabajador, ") +
                                                   sesion().concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")) +
                                                   QStringLiteral(" FROM trabajador WHERE id_trabajador = %1").arg(r->trabajador));
            asignar_texto_combo(cmbDestino, QStringLiteral("SELECT des_id, des_des FROM destino WHERE des_id = %1").arg(r->destino));
            asignar_texto_combo(cmbTransporte, QStringLiteral("SELECT tra_id, tra_des FROM transporte WHERE tra_id = %1").arg(r->transporte));
            asignar_texto_combo(cmbVehiculo, QStringLiteral("SELECT veh_id, ") +
                                                 sesion().concatenar(QStringLiteral("veh_pla"), QStringLiteral("veh_des")) +
                                                 QStringLiteral(" FROM vehiculo WHERE veh_id = %1").arg(r->vehiculo));
            txtPorc->setText(monto_transporte(r->porcentaje));
            txtTarifa->setText(monto_transporte(r->monto));
            txtCantidad->setText(monto_transporte(r->cantidad));
            txtOrigen->setText(r->origen);
            txtComentario->setText(r->comentario);
            txtguia->setText(r->guia);
            chkPago->setChecked(r->pago.isValid());
            if (r->pago.isValid()) DTPPago->setDate(r->pago);
            DTPFecha->setDate(r->fecha);
            lblInactivo->setText(r->inactiva ? QStringLiteral("INACTIVO") : QString());
            deducciones_tarifa_ruta() = r->deducciones_tarifa;
            int f = 1;
            for (const LineaDeduccion& l : r->deducciones) escribir_linea(*hoja_, f++, l);
            fpDestino->aplicar_estructura();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    calcular_totales();
}

void FrmRuta::calcular_totales() {
    double gastos = 0;
    for (const LineaDeduccion& l : deducciones_tarifa_ruta()) gastos += l.monto;
    double cantidad = 0;
    if (!leer_numero_regional(txtCantidad->text().trimmed(), cantidad)) {
        cantidad = 0;
        txtCantidad->setText(QStringLiteral("0,00"));
    }
    double deducciones = 0;
    for (int f = 1; f <= hoja_->filas(); ++f) deducciones += numero_celda(*hoja_, 3, f);
    // a failing read leaves what the reads before it found, and the figures follow from that
    try {
        buscar_tarifa_ruta(tarifa_, id_combo(cmbDestino), id_combo(cmbTransporte), cantidad, gastos);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // Each figure counts as its box shows it: the commission is worked out from the shown
    // percentage, rate amount and totals, and the save stores the shown percentage and amount.
    const auto mostrado = [](double v) { return numero_en_mascara(v, empresa().formato_numero); };
    tarifa_.porcentaje = mostrado(tarifa_.porcentaje);
    tarifa_.monto = mostrado(tarifa_.monto);
    montos_ = calcular_montos_ruta(tarifa_, mostrado(deducciones), mostrado(gastos));
    txtPorc->setText(monto_transporte(montos_.porcentaje));
    txtTarifa->setText(monto_transporte(montos_.tarifa));
    txtDeduccion->setText(tarifa_.variable ? monto_transporte(montos_.deducciones) : QStringLiteral("00,00"));
    txtGastos->setText(tarifa_.variable ? monto_transporte(montos_.gastos) : QStringLiteral("0,00"));
    txttotal->setText(monto_transporte(montos_.total));
    txtcomision->setText(monto_transporte(montos_.comision));
}

void FrmRuta::incluir() {
    if (!permiso_transporte(1)) return;
    limpiar_ruta();
    editar(true);
}

void FrmRuta::guardar_ruta() {
    if (!permiso_transporte(2)) return;
    calcular_totales();
    Ruta r;
    r.id = txtId->text().toInt();
    r.trabajador = id_combo(cmbTrabajador);
    r.destino = id_combo(cmbDestino);
    r.transporte = id_combo(cmbTransporte);
    r.vehiculo = id_combo(cmbVehiculo);
    leer_numero_regional(txtCantidad->text().trimmed(), r.cantidad);
    const QString rechazo = validar_ruta(r);
    if (!rechazo.isEmpty()) return mostrar_advertencia(rechazo);
    r.fecha = DTPFecha->date();
    r.pago = chkPago->isChecked() ? DTPPago->date() : QDate();
    r.porcentaje = montos_.porcentaje;
    r.monto = montos_.tarifa;
    r.comentario = txtComentario->text();
    r.guia = txtguia->text();
    r.origen = txtOrigen->text();
    r.deducciones_tarifa = deducciones_tarifa_ruta();
    // a code that is no deduction number refuses the save, nothing written
    const QString codigo_erroneo = codigo_deduccion_no_numerico(*hoja_);
    if (!codigo_erroneo.isEmpty())
        return mostrar_advertencia(QStringLiteral("El código de deducción \"") + codigo_erroneo + QStringLiteral("\" no es un número"));
    for (const LineaDeduccion& l : lineas_grilla_deducciones(*hoja_)) {
        if (l.monto == 0) continue;
        if (l.deduccion <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar una deducción"));
            continue;
        }
        r.deducciones.push_back(l);
    }
    try {
        registro_transporte_id() = morvel::guardar_ruta(r);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_decision, QStringLiteral("Proceso completado con Éxito!!"));
    limpiar_ruta();
    editar(false);
}

void FrmRuta::buscar() {
    traspaso().busqueda_codigo.clear();
    traspaso().busqueda_tipo = 18;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (traspaso().busqueda_codigo.isEmpty()) return;
    txtId->setText(traspaso().busqueda_codigo);
    cargar_ruta();
}

void FrmRuta::inactivar() {
    if (!permiso_transporte(3)) return;
    const int id = txtId->text().toInt();
    if (id == 0) return mostrar_advertencia(QStringLiteral("No hay Tarifa que inhabilitar"));
    const bool inactiva = !lblInactivo->text().isEmpty();
    if (!preguntar(inactiva ? QStringLiteral("¿confirma re-activar la tarifa?") : QStringLiteral("¿confirma inhabilitar la tarifa?"))) return;
    try {
        inactivar_ruta(id, !inactiva);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_decision, QStringLiteral("Proceso realizado con Éxito!!"));
    limpiar_ruta();
    editar(false);
}

void FrmRuta::cancelar() {
    limpiar_ruta();
    editar(false);
}

void FrmRuta::abrir_deducciones() {
    registro_transporte_id() = txtId->text().toInt();
    {
        FrmTarDec dlg(this);
        mostrar_formulario_modal(&dlg);
    }
    calcular_totales();
}

void FrmRuta::abrir_rangos() {
    registro_transporte_id() = 0;
    double cantidad = 0;
    leer_numero_regional(txtCantidad->text().trimmed(), cantidad);
    if (cmbDestino->currentIndex() <= 0 || cmbTransporte->currentIndex() <= 0) return;
    TarifaRuta t;
    try {
        buscar_tarifa_ruta(t, id_combo(cmbDestino), id_combo(cmbTransporte), cantidad, 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    registro_transporte_id() = t.id;
    FrmRango dlg(this);
    dlg.setWindowTitle(QStringLiteral("Rango de Valores ") + valor_visible_combo(cmbDestino->currentText()).trimmed() + QStringLiteral(" / ") +
                       valor_visible_combo(cmbTransporte->currentText()).trimmed());
    mostrar_formulario_modal(&dlg);
}

void FrmRuta::buscar_deduccion(int fila, bool dialogo, bool sobrescribir) {
    buscar_deduccion_grilla(*hoja_, fila, !dialogo ? 0 : sobrescribir ? 1 : 2);
}

void FrmRuta::eliminar_linea(int fila) {
    if (fila < 1 || fila > hoja_->filas()) return;
    const int id = int(numero_celda(*hoja_, 4, fila));
    if (id > 0 && !permiso_transporte(3)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la deducción seleccionada?"))) return;
    try {
        if (id > 0) eliminar_linea_ruta(id);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    quitar_fila(*hoja_, fila);
    calcular_totales();
}

bool FrmRuta::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDestino && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        const int fila = fpDestino->currentIndex().row() + 1;
        const int col = fpDestino->currentIndex().column() + 1;
        Q_UNUSED(col);
        tecla_grilla_deducciones(*hoja_, fpDestino, e);
        if (e->type() == QEvent::KeyPress) {
            const bool r = QDialog::eventFilter(o, e);
            calcular_totales();
            return r;
        }
        if (tecla == Qt::Key_Delete) eliminar_linea(fila);
    }
    return QDialog::eventFilter(o, e);
}

// ---- the rate-deduction editor

FrmTarDec::FrmTarDec(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmTarDec"));
    setWindowTitle(QStringLiteral("Montos a Deducir"));
    auto* v = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    cmdActualizar = boton_nombre(this, QStringLiteral("cmdActualizar"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addWidget(cmdActualizar), b->addWidget(cmdSalir), b->addStretch();
    v->addLayout(b);
    preparar_grilla_deducciones(*hoja_);
    fpDestino = new VistaHoja(*hoja_, this);
    fpDestino->setObjectName(QStringLiteral("fpDestino"));
    fpDestino->installEventFilter(this);
    enlazar_vista_deducciones(fpDestino, this, {});
    v->addWidget(fpDestino, 1);
    connect(cmdActualizar, &QPushButton::clicked, this, [this] {
        guardar_deducciones();
        close();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    aplicar_estilo_formulario(this);
    int f = 1;
    for (const LineaDeduccion& l : deducciones_tarifa_ruta()) escribir_linea(*hoja_, f++, l);
    fpDestino->aplicar_estructura();
}

FrmTarDec::~FrmTarDec() = default;

void FrmTarDec::guardar_deducciones() {
    std::vector<LineaDeduccion>& lista = deducciones_tarifa_ruta();
    lista.clear();
    try {
        for (int f = 1; f <= hoja_->filas(); ++f) {
            const double monto = numero_celda(*hoja_, 3, f);
            const QString codigo = hoja_->texto(1, f).trimmed();
            // a kept row whose code is no number ends the save before anything is written: the
            // stored lines stay, the list keeps the rows before it
            if (monto > 0 && !codigo.isEmpty())
                lista.push_back({int(numero_celda(*hoja_, 4, f)), entero_estricto(codigo), hoja_->texto(2, f), monto});
        }
        lista = guardar_deducciones_tarifa(registro_transporte_id(), lista);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmTarDec::eliminar_linea(int fila) {
    if (fila < 1 || fila > hoja_->filas()) return;
    const int id = int(numero_celda(*hoja_, 4, fila));
    if (id > 0 && !permiso_transporte(3)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la deducción seleccionada?"))) return;
    // the stored line goes at once, by itself, before the save of the rest
    try {
        if (id > 0) eliminar_linea_ruta(id);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    quitar_fila(*hoja_, fila);
    guardar_deducciones();
}

bool FrmTarDec::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDestino && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) tecla_grilla_deducciones(*hoja_, fpDestino, e);
    if (o == fpDestino && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        eliminar_linea(fpDestino->currentIndex().row() + 1);
    return QDialog::eventFilter(o, e);
}

// ---- the bracket view

FrmRango::FrmRango(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRango"));
    setWindowTitle(QStringLiteral("Rango de Valores"));
    auto* v = new QVBoxLayout(this);
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdSalir->setToolTip(QStringLiteral("Ver tabla de Calculos"));
    v->addWidget(cmdSalir);
    hoja_->set_columnas(5);
    hoja_->set_titulos_columnas({QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Tarifa"), QStringLiteral("Porcentaje"), QString()});
    hoja_->ocultar_columna(5);
    hoja_->set_filas(500);
    columnas_dos_decimales(*hoja_, 1, 4);
    fpDestino = new VistaHoja(*hoja_, this);
    fpDestino->setObjectName(QStringLiteral("fpDestino"));
    v->addWidget(fpDestino, 1);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    aplicar_estilo_formulario(this);
    try {
        const auto t = cargar_tarifa(registro_transporte_id());
        int f = 1;
        if (t)
            for (const RangoTarifa& r : t->rangos) {
                if (f > hoja_->filas()) hoja_->set_filas(f);
                hoja_->escribir_numero(1, f, r.desde);
                hoja_->escribir_numero(2, f, r.hasta);
                hoja_->escribir_numero(3, f, r.monto);
                hoja_->escribir_numero(4, f, r.porcentaje);
                hoja_->escribir_numero(5, f, r.id);
                ++f;
            }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    bloquear_hoja_reporte(*hoja_);
    fpDestino->aplicar_estructura();
}

FrmRango::~FrmRango() = default;

}  // namespace morvel
