#include "production/frm_pt.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/ajustes_empresa.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "production/celdas_produccion.h"
#include "production/productos_terminados.h"
#include "production/trabajador_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kExito = QStringLiteral("Proceso realizado con Éxito!!!");

int id_combo(const QComboBox* c) {
    if (c->currentIndex() < 1) return 0;
    return valor_oculto_combo(c->currentText()).trimmed().toInt();
}

int almacen_combo(const QComboBox* c) { return c->currentIndex() < 1 ? 0 : c->currentData().toInt(); }

void elegir_almacen(QComboBox* c, int id) {
    const int i = c->findData(id);
    if (i > 0) c->setCurrentIndex(i);
}

// A saved list position: one beyond the list falls back to "(Seleccione)".
void elegir_posicion(QComboBox* c, const QVariant& posicion) {
    bool ok = false;
    const int i = posicion.toInt(&ok);
    c->setCurrentIndex(ok && i > 0 && i < c->count() ? i : 0);
}

// A quantity as a box shows it for editing (decimal comma).
QString texto_numero(double v) { return QString::number(v, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(',')); }

bool numero_de(const QLineEdit* c, double& v) { return leer_numero_regional(c->text().trimmed(), v); }

}  // namespace

FrmPt::FrmPt(QWidget* padre) : QDialog(padre), guardado_(std::make_unique<ProductosTerminados>()) {
    setObjectName(QStringLiteral("FrmPt"));
    setWindowTitle(QString::fromUtf8(kTituloProductosTerminados));
    auto* capa = new QVBoxLayout(this);
    SSProd = new QTabWidget(this);
    SSProd->setObjectName(QStringLiteral("SSProd"));
    capa->addWidget(SSProd);
    auto* tab1 = new QWidget(SSProd);
    auto* tab2 = new QWidget(SSProd);
    SSProd->addTab(tab1, QStringLiteral("Producidas"));
    SSProd->addTab(tab2, QStringLiteral("Desviadas"));

    auto caja = [](QWidget* p, const char* n, bool solo_lectura = false, bool derecha = false) {
        auto* c = new QLineEdit(p);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        if (derecha) c->setAlignment(Qt::AlignRight);
        return c;
    };
    auto lista = [](QWidget* p, const char* n) {
        auto* c = new QComboBox(p);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    auto boton = [](QWidget* p, const char* n, const QString& t) {
        auto* b = new QPushButton(t, p);
        b->setObjectName(QLatin1String(n));
        b->setAutoDefault(false);
        return b;
    };
    auto* g = new QGridLayout(tab1);
    CmbOrigen = lista(tab1, "CmbOrigen");
    txtCodart = caja(tab1, "txtCodart");
    txtDescArt = caja(tab1, "txtDescArt", true);
    txtCantidad = caja(tab1, "txtCantidad", true, true);
    DtpFI = new CajaFecha(tab1);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    DtpFI->setCalendarPopup(true);
    DtpFF = new CajaFecha(tab1);
    DtpFF->setObjectName(QStringLiteral("DtpFF"));
    DtpFF->setCalendarPopup(true);
    chkFF = new QCheckBox(tab1);
    chkFF->setObjectName(QStringLiteral("chkFF"));
    DtpHora1 = new QTimeEdit(tab1);
    DtpHora1->setObjectName(QStringLiteral("DtpHora1"));
    DtpHora1->setDisplayFormat(QStringLiteral("HH:mm"));
    DtpHora2 = new QTimeEdit(tab1);
    DtpHora2->setObjectName(QStringLiteral("DtpHora2"));
    DtpHora2->setDisplayFormat(QStringLiteral("HH:mm"));
    txtCodTrab = caja(tab1, "txtCodTrab");
    txtNombre = caja(tab1, "txtNombre", true);
    cmbDpto = lista(tab1, "cmbDpto");
    cmbClas = lista(tab1, "cmbClas");
    cmdClas = boton(tab1, "cmdClas", QStringLiteral("..."));
    txtTipo = caja(tab1, "txtTipo", true, true);
    txtPedido = caja(tab1, "txtPedido", true);
    txtProducido = caja(tab1, "txtProducido", false, true);
    limitar_digitos(txtProducido, QStringLiteral("Cantidad"));
    txtObser = caja(tab1, "txtObser");
    cmbAlmacen = lista(tab1, "cmbAlmacen");
    int f = 0;
    auto etiqueta = [&](QWidget* p, QGridLayout* capa_, const char* t, int fila) {
        auto* l = new QLabel(QString::fromUtf8(t), p);
        l->setObjectName(QStringLiteral("lblEtiqueta"));
        l->installEventFilter(this);
        capa_->addWidget(l, fila, 0);
        return l;
    };
    etiqueta(tab1, g, "Almacén Origen:", f);
    g->addWidget(CmbOrigen, f++, 1, 1, 3);
    etiqueta(tab1, g, "Producto:", f);
    g->addWidget(txtCodart, f, 1);
    g->addWidget(txtDescArt, f++, 2, 1, 2);
    etiqueta(tab1, g, "Existencia:", f);
    g->addWidget(txtCantidad, f++, 1);
    etiqueta(tab1, g, "Fecha Inicio:", f);
    g->addWidget(DtpFI, f++, 1);
    etiqueta(tab1, g, "Fecha Finalización:", f);
    g->addWidget(DtpFF, f, 1);
    g->addWidget(chkFF, f++, 2);
    etiqueta(tab1, g, "Hora Inicio:", f);
    g->addWidget(DtpHora1, f++, 1);
    etiqueta(tab1, g, "Hora Finalización:", f);
    g->addWidget(DtpHora2, f++, 1);
    etiqueta(tab1, g, "Operador:", f);
    g->addWidget(txtCodTrab, f, 1);
    g->addWidget(txtNombre, f++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Departamento:"), tab1), f, 0);
    g->addWidget(cmbDpto, f++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo Tarea:"), tab1), f, 0);
    g->addWidget(cmbClas, f, 1, 1, 2);
    g->addWidget(cmdClas, f++, 3);
    etiqueta(tab1, g, "Pedido:", f);
    g->addWidget(txtTipo, f, 1);
    g->addWidget(txtPedido, f++, 2, 1, 2);
    etiqueta(tab1, g, "Cantidad:", f);
    g->addWidget(txtProducido, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Observaciones:"), tab1), f, 0);
    g->addWidget(txtObser, f++, 1, 1, 3);
    etiqueta(tab1, g, "Almacén Destino:", f);
    g->addWidget(cmbAlmacen, f++, 1, 1, 3);
    auto* b1 = new QHBoxLayout;
    cmdAdd = boton(tab1, "cmdAdd", QStringLiteral("Guardar"));
    cmdEli = boton(tab1, "cmdEli", QStringLiteral("Anular"));
    cmdSalir = boton(tab1, "cmdSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cmdAdd, cmdEli, cmdSalir}) b1->addWidget(b);
    g->addLayout(b1, f, 0, 1, 4);

    auto* g2 = new QGridLayout(tab2);
    txtCdes = caja(tab2, "txtCdes", false, true);
    cmbAlmd = lista(tab2, "cmbAlmd");
    txtobserD = caja(tab2, "txtobserD");
    txtIdD = caja(tab2, "txtIdD", true);
    txtIdD->setText(QStringLiteral("0"));
    txtIdD->hide();
    lblCdes = etiqueta(tab2, g2, "Cantidad Desviada:", 0);
    g2->addWidget(txtCdes, 0, 1);
    etiqueta(tab2, g2, "Almacén Destino:", 1);
    g2->addWidget(cmbAlmd, 1, 1, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("Observaciones:"), tab2), 2, 0);
    g2->addWidget(txtobserD, 2, 1, 1, 2);
    auto* b2 = new QHBoxLayout;
    cmdAdd2 = boton(tab2, "cmdAdd2", QStringLiteral("Guardar"));
    cmdEli2 = boton(tab2, "cmdEli2", QStringLiteral("Anular"));
    cmdSalir2 = boton(tab2, "cmdSalir2", QStringLiteral("Salir"));
    for (QPushButton* b : {cmdAdd2, cmdEli2, cmdSalir2}) b2->addWidget(b);
    g2->addLayout(b2, 3, 0, 1, 3);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmPt::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmPt::anular);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAdd2, &QPushButton::clicked, this, &FrmPt::guardar_desviadas);
    connect(cmdEli2, &QPushButton::clicked, this, &FrmPt::anular_desviadas);
    connect(cmdSalir2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdClas, &QPushButton::clicked, this, &FrmPt::elegir_tipo_tarea);
    connect(txtCodart, &QLineEdit::returnPressed, this, &FrmPt::buscar_producto);
    al_salir(txtCodart, [this] { producto_dejado(); });
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] { entrar_trabajador_produccion(txtCodTrab->text(), txtCodTrab, txtNombre, cmbDpto); });
    txtCodart->installEventFilter(this);

    // Opening.
    aplicar_estilo_formulario(this);
    for (QComboBox* c : {CmbOrigen, cmbAlmacen, cmbAlmd}) llenar_combo_almacenes(c, QStringLiteral("(Seleccione)"), 0);
    elegir_posicion(CmbOrigen, leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegOP"), QStringLiteral("Ao")));
    elegir_posicion(cmbAlmacen, leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegOP"), QStringLiteral("Ad")));
    const QDateTime momento = ahora();
    DtpFI->setDate(momento.date());
    DtpFF->setDate(momento.date());
    chkFF->setChecked(false);
    const QTime hora(momento.time().hour(), momento.time().minute());
    DtpHora1->setTime(hora);
    DtpHora2->setTime(hora);
    cargar_tipos_tarea();
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
    const Traspaso& t = traspaso();
    guardado_->mi_id = t.movimiento_inventario_id;
    guardado_->almacen_destino = t.almacen_actual;
    if (t.movimiento_inventario_id > 0 && t.almacen_actual > 0) cargar();
}

FrmPt::~FrmPt() = default;

void FrmPt::cargar() {
    ProductosTerminados& r = *guardado_;
    try {
        if (!cargar_productos_terminados(r.mi_id, r.almacen_destino, r)) return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtIdD->setText(QString::number(r.desviada_id));
    if (r.almacen_desviada > 0) elegir_almacen(cmbAlmd, r.almacen_desviada);
    if (r.salida_almacen > 0) elegir_almacen(CmbOrigen, r.salida_almacen);
    txtCodart->setText(r.codigo);
    txtDescArt->setText(r.descripcion);
    DtpFI->setDate(r.fecha);
    mostrar_existencia();
    if (r.hora_inicio.isValid()) DtpHora1->setTime(r.hora_inicio);
    if (r.hora_fin.isValid()) DtpHora2->setTime(r.hora_fin);
    if (r.fecha_fin.isValid()) {
        DtpFF->setDate(r.fecha_fin);
        chkFF->setChecked(true);
    }
    txtCodTrab->setText(QString::number(r.trabajador));
    txtNombre->setText(buscar_trabajador_produccion(QString::number(r.trabajador)).nombre);
    asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(r.dpto));
    asignar_texto_combo(cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2 AND cla_id = %1").arg(r.tarea));
    txtProducido->setText(texto_numero(r.cantidad));
    elegir_almacen(cmbAlmacen, r.almacen_destino);
    if (r.estado == QLatin1String("ANULADO"))
        for (QPushButton* b : {cmdAdd, cmdEli, cmdAdd2, cmdEli2}) b->setEnabled(false);
    if (r.desviada_id > 0 && r.almacen_desviada > 0 && r.desviada != 0) {
        txtCdes->setText(texto_numero(r.desviada));
        txtobserD->setText(r.observacion_desviada);
        txtCdes->setEnabled(false);
        cmbAlmd->setEnabled(false);
    }
}

void FrmPt::mostrar_existencia() {
    if (txtCodart->text().trimmed().isEmpty()) return;
    const double e = existencia_articulo_a_fecha(txtCodart->text().trimmed(), DtpFI->date(), almacen_combo(CmbOrigen));
    txtCantidad->setText(formatear_numero(e, empresa().formato_numero));
}

void FrmPt::leer(ProductosTerminados& r) const {
    const ProductosTerminados& g = *guardado_;
    r.mi_id = g.mi_id;
    r.salida_id = g.salida_id;
    r.salida_almacen = g.salida_almacen;
    r.desviada_id = txtIdD->text().toInt();
    r.almacen_origen = almacen_combo(CmbOrigen);
    r.almacen_destino = almacen_combo(cmbAlmacen);
    r.almacen_desviada = almacen_combo(cmbAlmd);
    r.codigo = txtCodart->text().trimmed();
    r.descripcion = txtDescArt->text();
    r.fecha = DtpFI->date();
    r.fecha_fin = chkFF->isChecked() ? DtpFF->date() : QDate();
    r.hora_inicio = DtpHora1->time();
    r.hora_fin = DtpHora2->time();
    r.trabajador = txtCodTrab->text().trimmed().toInt();
    r.trabajador_numerico = es_numerico(txtCodTrab->text());
    r.dpto = id_combo(cmbDpto);
    r.tarea = id_combo(cmbClas);
    r.tipo_doc = txtTipo->text();
    r.pedido = txtPedido->text();
    r.observacion = txtObser->text();
    double v = 0;
    r.cantidad = numero_de(txtProducido, v) ? v : 0;
    r.desviada = numero_de(txtCdes, v) ? v : 0;
    r.cantidad_texto = txtProducido->text();
    r.desviada_texto = txtCdes->text();
    r.observacion_desviada = txtobserD->text();
    r.estado = g.estado;
}

void FrmPt::guardar() {
    if (!tiene_permiso_accion(1) || (guardado_->mi_id > 0 && !tiene_permiso_accion(2))) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    ProductosTerminados r;
    leer(r);
    try {
        double existencia = 0;
        double cantidad = 0;
        const bool hay_existencia = numero_de(txtCantidad, existencia);
        const QString motivo =
            validar_productos_terminados(r, hay_existencia, existencia, numero_de(txtProducido, cantidad), *guardado_);
        if (!motivo.isEmpty()) {
            mostrar_advertencia(motivo);
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma guardar la información suministrada?"))) return;
        guardar_productos_terminados(r, cmbAlmacen->currentText(), windowTitle(), this);
        *guardado_ = r;
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegOP"), QStringLiteral("Ao"), CmbOrigen->currentIndex());
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegOP"), QStringLiteral("Ad"), cmbAlmacen->currentIndex());
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPt::anular() {
    if (guardado_->mi_id == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que anular"));
        return;
    }
    if (!tiene_permiso_accion(3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma anular la cantidad producida?"))) return;
    try {
        ProductosTerminados r = *guardado_;
        r.cantidad_texto = txtProducido->text();
        anular_productos_terminados(r, cmbAlmacen->currentText(), windowTitle(), this);
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPt::guardar_desviadas() {
    double v = 0;
    if (!numero_de(txtCdes, v)) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        return;
    }
    ProductosTerminados r;
    leer(r);
    const QString motivo = validar_productos_desviados(r);
    if (!motivo.isEmpty()) {
        mostrar_advertencia(motivo);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar los productos defectuosos?"))) return;
    try {
        // The registration's stored key and warehouses, with this tab's values.
        ProductosTerminados g = *guardado_;
        g.desviada = r.desviada;
        g.desviada_texto = r.desviada_texto;
        g.desviada_id = r.desviada_id;
        g.almacen_desviada = r.almacen_desviada;
        g.observacion_desviada = r.observacion_desviada;
        g.hora_inicio = r.hora_inicio;
        g.hora_fin = r.hora_fin;
        g.fecha_fin = r.fecha_fin;
        guardar_productos_desviados(g, cmbAlmd->currentText(), windowTitle(), this);
        *guardado_ = g;
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPt::anular_desviadas() {
    if (txtIdD->text().toInt() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que anular"));
        return;
    }
    if (!tiene_permiso_accion(3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma anular la cantidad desviada?"))) return;
    try {
        guardado_->desviada_texto = txtCdes->text();
        anular_productos_desviados(*guardado_, cmbAlmd->currentText(), windowTitle(), this);
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPt::etiqueta_pulsada(QLabel* etiqueta) {
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (etiqueta != lblCdes || txtCdes->isEnabled()) return;
    if (ui().pregunta(QString::fromUtf8(kTituloPrograma), QStringLiteral("¿Confirma actualizar la cantidad desviada?"), false, false) !=
        Respuesta::Si)
        return;
    const auto respuesta = ui().entrada(QStringLiteral("Producción"), QStringLiteral("Introduzca la nueva cantidad desviada"), txtCdes->text());
    double nueva = 0;
    if (!respuesta || !leer_numero_regional(respuesta->trimmed(), nueva)) {
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    try {
        corregir_cantidad_desviada(*guardado_, nueva);
        txtCdes->setText(texto_numero(nueva));
        mostrar_existencia();
        mostrar_informacion(kExito);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmPt::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease)
        if (auto* l = qobject_cast<QLabel*>(objeto)) {
            etiqueta_pulsada(l);
            return true;
        }
    if (objeto == txtCodart && evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        Traspaso& t = traspaso();
        if (tecla == Qt::Key_F4) {
            t.busqueda_codigo.clear();
            t.busqueda_texto = txtCodart->text();
            t.busqueda_tipo = 1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            txtCodart->setText(t.busqueda_codigo);
            // the box, then the start date: leaving the box looks the code up
            txtCodart->setFocus();
            producto_dejado();
            DtpFI->setFocus();
            return true;
        }
        if (tecla == Qt::Key_F5) {
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(QStringLiteral("FrmArt"));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmPt::buscar_producto() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodart->text();
    try {
        const QString unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), txtCodart->text(), 1, 0);
        if (!unico.isEmpty()) {
            t.busqueda_codigo = unico;
        } else {
            t.busqueda_tipo = 1;
            mostrar_formulario_por_nombre(QStringLiteral("frmbArt"));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!t.busqueda_codigo.isEmpty()) {
        txtCodart->setText(t.busqueda_codigo);
        producto_dejado();
        DtpFI->setFocus();
    }
}

void FrmPt::producto_dejado() {
    const QString codigo = txtCodart->text().trimmed();
    if (codigo.isEmpty()) return;
    // Each step that fails is passed over and the next one runs: a failing read still shows
    // the stock.
    bool hallado = true;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {codigo});
        hallado = !rs.eof();
        if (hallado) txtDescArt->setText(rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD&) {
    }
    try {
        if (hallado) mostrar_existencia();
    } catch (const ErrorBD&) {
    }
    DtpFI->setFocus();
}

void FrmPt::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

void FrmPt::cargar_tipos_tarea() {
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2"));
}

void FrmPt::elegir_tipo_tarea() {
    editar_combo_tipos_tarea(cmbClas);
}

}  // namespace morvel
