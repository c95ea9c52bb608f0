#include "production/continuous/frm_continua.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/ui/estilo.h"
#include "inventory/almacenes.h"
#include "production/celdas_produccion.h"
#include "production/encabezado_registro_produccion.h"
#include "production/trabajador_produccion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

int clave_combo(const QComboBox* c) { return c->currentIndex() < 1 ? 0 : valor_oculto_combo(c->currentText()).toInt(); }

void elegir_clave(QComboBox* c, int id) {
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)).toInt() == id) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(0);
}

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = false) {
    auto* l = new QLineEdit(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setReadOnly(solo_lectura);
    return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    return boton_nombre(padre, QString::fromLatin1(nombre), texto);  // Enter in a box presses no button
}

QString actividad(int id) {
    return valor_consulta(QStringLiteral("SELECT cla_des FROM clasificacion WHERE cla_id = ?"), {id}).toString();
}

}  // namespace

// ---- FrmOperPd

FrmOperPd::FrmOperPd(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmOperPd"));
    setWindowTitle(QStringLiteral("Operadores por producción"));
    setAttribute(Qt::WA_DeleteOnClose);
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtCodTrab = caja(Frame1, "txtCodTrab");
    txtNombre = caja(Frame1, "txtNombre", true);
    cmbActividad = new QComboBox(Frame1);
    cmbActividad->setObjectName(QStringLiteral("cmbActividad"));
    txtHora = caja(Frame1, "txtHora");
    limitar_digitos(txtHora, QStringLiteral("Horas"));
    auto* g = new QGridLayout(Frame1);
    g->addWidget(new QLabel(QStringLiteral("Trabajador:"), Frame1), 0, 0);
    g->addWidget(txtCodTrab, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nombre"), Frame1), 0, 2);
    g->addWidget(txtNombre, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Actividad"), Frame1), 1, 0);
    g->addWidget(cmbActividad, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Horas"), Frame1), 1, 2);
    g->addWidget(txtHora, 1, 3);
    Frame1->setEnabled(false);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setToolTip(QStringLiteral("Doble clic para crear o modificar los operadores"));
    Lista->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Nombre"), QStringLiteral("Actividad"), QStringLiteral("Horas"),
                            QStringLiteral("Id_Mov"), QStringLiteral("id_alm"), QStringLiteral("id_act")});
    for (int c = 4; c <= 6; ++c) Lista->setColumnHidden(c, true);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(b);
    v->addWidget(Lista, 1);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_fila(); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmOperPd::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    Lista->installEventFilter(this);
    txtCodTrab->installEventFilter(this);
    try {
        cargar_combo(QStringLiteral("(Seleccione)"), cmbActividad,
                     QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2 ORDER BY cla_id"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_operadores();
    aplicar_estilo_formulario(this);
}

bool FrmOperPd::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == Lista && k == Qt::Key_Delete) {
            eliminar();
            return true;
        }
        if (o == txtCodTrab) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = txtCodTrab->text();
            t.busqueda_tipo = 10;
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                buscar_trabajador();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmOperPd::buscar_trabajador() {
    try {
        TrabajadorProduccion t;
        if (!txtCodTrab->text().isEmpty()) t = buscar_trabajador_produccion(txtCodTrab->text());
        if (t.id > 0) {
            txtCodTrab->setText(QString::number(t.id));
            txtNombre->setText(t.nombre);
        } else {
            // the search; left without a choice, both boxes keep their text
            mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            const QString codigo = traspaso().busqueda_codigo;
            if (!codigo.isEmpty()) {
                txtCodTrab->setText(codigo);
                txtNombre->setText(describir_trabajador(codigo.toInt()));
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbActividad->setFocus();
}

void FrmOperPd::cargar_operadores() {
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    try {
        for (const OperadorProduccion& o : produccion_operaciones())
            new QTreeWidgetItem(Lista, QStringList{QString::number(o.trabajador),
                                                   buscar_trabajador_produccion(QString::number(o.trabajador)).nombre,
                                                   actividad(o.actividad), QString::number(o.horas), QStringLiteral("0"),
                                                   QStringLiteral("0"), QString::number(o.actividad)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmOperPd::abrir_fila() {
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it) return;
    Frame1->setEnabled(true);
    const int i = Lista->indexOfTopLevelItem(it);
    editada_ = i - 1;
    txtCodTrab->clear();
    txtNombre->clear();
    cmbActividad->setCurrentIndex(0);
    txtHora->setText(QStringLiteral("0"));
    if (i > 0) {
        txtCodTrab->setText(it->text(0));
        txtNombre->setText(it->text(1));
        elegir_clave(cmbActividad, it->text(6).toInt());
        txtHora->setText(it->text(3));
    }
    txtCodTrab->setFocus();
}

void FrmOperPd::guardar() {
    if (!Frame1->isEnabled()) {
        mostrar_advertencia(QStringLiteral("No hay información que registrar"));
        return;
    }
    bool ok = false;
    const int trabajador = txtCodTrab->text().trimmed().toInt(&ok);
    if (txtNombre->text().isEmpty() || !ok) {
        mostrar_advertencia(QStringLiteral("Debe especificar un trabajador"));
        return;
    }
    if (cmbActividad->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una actividad"));
        return;
    }
    double horas = 0;
    if (!leer_numero_regional(txtHora->text().trimmed(), horas)) {
        mostrar_advertencia(QStringLiteral("Debe especificar las horas trabajadas"));
        return;
    }
    const QString motivo = poner_operador(produccion_operaciones(), {trabajador, clave_combo(cmbActividad), horas}, editada_);
    if (!motivo.isEmpty()) {
        mostrar_advertencia(motivo);
        return;
    }
    cargar_operadores();
    cerrar_edicion();
}

void FrmOperPd::cerrar_edicion() {
    editada_ = -1;
    Frame1->setEnabled(false);
    txtCodTrab->clear();
    txtNombre->clear();
    cmbActividad->setCurrentIndex(0);
    txtHora->setText(QStringLiteral("0"));
}

void FrmOperPd::eliminar() {
    QTreeWidgetItem* it = Lista->currentItem();
    const int i = it ? Lista->indexOfTopLevelItem(it) : 0;
    if (i <= 0) return;
    const Traspaso& t = traspaso();
    try {
        if (t.movimiento_inventario_id > 0 && t.almacen_actual > 0)
            eliminar_operador_movimiento(t.movimiento_inventario_id, t.almacen_actual, it->text(0).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    auto& v = produccion_operaciones();
    const int k = i - 1;
    if (k < int(v.size())) v.erase(v.begin() + k);
    // An operator open for editing stays the one edited: past the removed row it moves up with
    // it; the removed one itself closes the edit.
    if (editada_ > k) {
        --editada_;
    } else if (editada_ == k) {
        cerrar_edicion();
    }
    cargar_operadores();
}

// ---- FrmContinuaProd

FrmContinuaProd::FrmContinuaProd(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmContinuaProd"));
    setWindowTitle(QStringLiteral("Producción Continua"));
    setAttribute(Qt::WA_DeleteOnClose);
    TraspasoContinua& tc = traspaso_continua();
    mi_id_ = traspaso().movimiento_inventario_id;
    almacen_ = traspaso().almacen_actual;
    tc.produccion_continua_id = mi_id_;
    tc.produccion_continua_almacen = almacen_;
    articulo_ = tc.articulo;
    fecha_ = tc.fecha;
    cantidad_ = tc.cantidad;
    lblProducto = new QLabel(this);
    lblProducto->setObjectName(QStringLiteral("lblProducto"));
    listaMovimientos = new QTreeWidget(this);
    listaMovimientos->setObjectName(QStringLiteral("listaMovimientos"));
    listaMovimientos->setRootIsDecorated(false);
    listaMovimientos->setHeaderLabels({QStringLiteral("Mov"), QStringLiteral("Almacén"), QStringLiteral("Fecha"),
                                       QStringLiteral("Observación"), QStringLiteral("Status"), QStringLiteral("idAlm")});
    listaMovimientos->setColumnHidden(5, true);
    txtCa = caja(this, "txtCa", true);
    txtCa->setToolTip(QStringLiteral("Costo del producto: Suma  del costo entre la cantidad a producir"));
    txtCn = caja(this, "txtCn", true);
    txtCn->setToolTip(QStringLiteral("La suma de todos los costos de materia prima e insumos asociados a la producción"));
    cmdActualizar = boton(this, "cmdActualizar", QStringLiteral("Actualizar"));
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Costo Actual:"), this));
    h->addWidget(txtCa);
    h->addWidget(new QLabel(QStringLiteral("Costo Nuevo:"), this));
    h->addWidget(txtCn);
    h->addWidget(cmdActualizar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblProducto);
    v->addWidget(listaMovimientos, 1);
    v->addLayout(h);
    connect(cmdActualizar, &QPushButton::clicked, this, &FrmContinuaProd::actualizar);
    connect(listaMovimientos, &QTreeWidget::itemDoubleClicked, this, [this] { abrir_registro(); });
    try {
        lblProducto->setText(articulo_ + QLatin1Char(' ') + descripcion_articulo(articulo_) + QStringLiteral(" / Cantidad (") +
                             tc.cantidad_texto + QLatin1Char(')'));
    } catch (const ErrorBD&) {
    }
    cargar_movimientos();
    cargar_costos();
    aplicar_estilo_formulario(this);
}

void FrmContinuaProd::cargar_movimientos() {
    listaMovimientos->clear();
    new QTreeWidgetItem(listaMovimientos, QStringList{QStringLiteral("(Nuevo)")});
    try {
        for (const MovimientoRelacionado& m : movimientos_relacionados(mi_id_, almacen_))
            new QTreeWidgetItem(listaMovimientos, QStringList{QString::number(m.mi_id), m.desc_alm,
                                                              m.fecha.toString(QStringLiteral("dd/MM/yyyy")), m.comentario, m.status,
                                                              QString::number(m.almacen)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmContinuaProd::cargar_costos() {
    try {
        const CostosContinua c = costos_produccion_continua(mi_id_, almacen_);
        if (!c.existe) return;
        txtCa->setText(QString::number(c.costo_actual, 'g', 15));
        txtCn->setText(QString::number(c.costo_nuevo, 'g', 15));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmContinuaProd::actualizar() {
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma actualizar el costo del producto?")) != Respuesta::Si) return;
    bool ok = false;
    const double n = txtCn->text().toDouble(&ok);
    try {
        if (!ok) throw ErrorBD(QStringLiteral("El costo nuevo no es un número"));
        actualizar_costo_continua(mi_id_, almacen_, articulo_, fecha_, cantidad_, n);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_costos();
}

void FrmContinuaProd::abrir_registro() {
    QTreeWidgetItem* it = listaMovimientos->currentItem();
    if (!it) return;
    Traspaso& t = traspaso();
    const bool nuevo = listaMovimientos->indexOfTopLevelItem(it) == 0;
    t.movimiento_inventario_id = nuevo ? 0 : it->text(0).toInt();
    t.almacen_actual = nuevo ? 0 : it->text(5).toInt();
    traspaso_continua().produccion_continua_id = mi_id_;
    traspaso_continua().produccion_continua_almacen = almacen_;
    mostrar_formulario_modal(new FrmProdDiaAdic);
    cargar_movimientos();
    cargar_costos();
}

// ---- FrmProdDiaAdic

namespace {
enum ColC { CCodigo, CDescripcion, CAlmacen, CCantidad, CIdAlm, CIdMov, CIdEnc, CPlan, CMerma, CFijo, NColC };
}

FrmProdDiaAdic::FrmProdDiaAdic(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmProdDiaAdic"));
    setWindowTitle(QStringLiteral("Producción Diaria"));
    setAttribute(Qt::WA_DeleteOnClose);
    DtpFI = new CajaFecha(QDate::currentDate(), this);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    txtCodTrab = caja(this, "txtCodTrab");
    txtNombre = caja(this, "txtNombre", true);
    txtObser = caja(this, "txtObser");
    auto combo = [this](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    cmbDpto = combo("cmbDpto");
    cmbClas = combo("cmbClas");
    cmbMaquina = combo("cmbMaquina");
    fpDetalles = new QTableWidget(0, NColC, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"),
                                           QStringLiteral("Cantidad"), QString(), QString(), QString(), QString(),
                                           QStringLiteral("Merma"), QStringLiteral("Fijo")});
    for (int c : {CIdAlm, CIdMov, CIdEnc, CPlan, CFijo}) fpDetalles->setColumnHidden(c, true);
    fijar_anchos_columnas(fpDetalles, {9.75, 18.5, 20, 9.58, -1, -1, -1, -1, 5.12});
    fpDetalles->installEventFilter(this);
    usar_listas_en_celdas(fpDetalles);
    usar_delegado_celdas(fpDetalles, {CCantidad})->fijar_rango_columna(CCantidad, -99999999.99, 99999999.99);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el Formulario"));
    cmdCla = boton(this, "cmdCla", QStringLiteral("..."));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicio:"), this), 0, 0);
    g->addWidget(DtpFI, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Operador:"), this), 0, 2);
    g->addWidget(txtCodTrab, 0, 3);
    g->addWidget(txtNombre, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Departamento:"), this), 1, 0);
    g->addWidget(cmbDpto, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo Tarea:"), this), 1, 2);
    g->addWidget(cmbClas, 1, 3);
    g->addWidget(cmdCla, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Maquinaria:"), this), 2, 0);
    g->addWidget(cmbMaquina, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Observaciones:"), this), 2, 2);
    g->addWidget(txtObser, 2, 3, 1, 2);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(fpDetalles, 1);
    v->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmProdDiaAdic::guardar);
    connect(cmdCla, &QPushButton::clicked, this, [this] { editar_combo_tipos_tarea(cmbClas); });
    retener_celda_codigo(fpDetalles, CCodigo);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    // The article of a row is looked up on Enter in the code column, whether it ends the typing
    // or not; a code typed and left otherwise is not looked up.
    al_terminar_celda_con_enter(fpDetalles, this, [this] {
        if (fpDetalles->currentColumn() == CCodigo && fpDetalles->currentRow() >= 0) articulo_componente(fpDetalles->currentRow());
    });
    connect(fpDetalles, &QTableWidget::cellChanged, this, [this](int f, int c) {
        if (llenando_) return;
        if (c == CAlmacen) {
            llenando_ = true;
            fpDetalles->item(f, CIdAlm)->setText(QString::number(buscar_id_almacen(fpDetalles->item(f, CAlmacen)->text())));
            llenando_ = false;
        }
    });
    enlazar_trabajador_produccion(this, *this);
    try {
        viep_ = llenar_listas_registro_produccion(*this);
        r_.fecha = QDate::currentDate();
        const Traspaso& t = traspaso();
        traspaso_produccion().produccion_orden_ajuste = 0;
        if (t.movimiento_inventario_id > 0) cargar_registro_diario(t.movimiento_inventario_id, t.almacen_actual, r_);
        traspaso_produccion().produccion_orden_ajuste = r_.ajuste;  // the loaded record's adjustment entry
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    r_.continua_id = traspaso_continua().produccion_continua_id;
    r_.continua_almacen = traspaso_continua().produccion_continua_almacen;
    r_.orden = traspaso_produccion().produccion_orden_numero;
    mostrar();
    aplicar_estilo_formulario(this);
}

void FrmProdDiaAdic::preparar(int f) {
    for (int c = 0; c < NColC; ++c)
        fpDetalles->setItem(f, c, new QTableWidgetItem(c >= CCantidad && c != CMerma ? QStringLiteral("0") : QString()));
    // The waste mark is a check box.
    QTableWidgetItem* merma = fpDetalles->item(f, CMerma);
    merma->setFlags((merma->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    merma->setCheckState(Qt::Unchecked);
    // The warehouses that have a production location, of the user's branch.
    try {
        fijar_opciones_celda(fpDetalles->item(f, CAlmacen), opciones_celda([](Hoja& h) { llenar_celda_almacenes_por_uso(1, 1, h, 3); }));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProdDiaAdic::mostrar() {
    llenando_ = true;
    DtpFI->setDate(r_.fecha.isValid() ? r_.fecha : QDate::currentDate());
    // a stored header shows its operator's number, 0 included; a new record, or one whose header
    // is annulled, an empty box
    txtCodTrab->setText(r_.cabecera ? QString::number(r_.trabajador) : QString());
    if (r_.trabajador > 0) txtNombre->setText(buscar_trabajador_produccion(QString::number(r_.trabajador)).nombre);
    txtObser->setText(r_.observacion);
    elegir_clave(cmbDpto, r_.dpto);
    elegir_clave(cmbClas, r_.tarea);
    elegir_clave(cmbMaquina, r_.maquina);
    fpDetalles->setRowCount(0);
    const int n = std::max<int>(1, int(r_.componentes.size()));  // a blank row only when no line was read
    fpDetalles->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        preparar(i);
        if (i >= int(r_.componentes.size())) continue;
        const ComponenteDiario& x = r_.componentes[size_t(i)];
        fpDetalles->item(i, CCodigo)->setText(x.codigo);
        fpDetalles->item(i, CDescripcion)->setText(x.descripcion);
        fpDetalles->item(i, CAlmacen)->setText(buscar_descripcion_almacen(x.almacen));
        fpDetalles->item(i, CCantidad)->setText(QString::number(x.cantidad));
        fpDetalles->item(i, CIdAlm)->setText(QString::number(x.almacen));
        fpDetalles->item(i, CIdMov)->setText(QString::number(x.mid_id));
        fpDetalles->item(i, CIdEnc)->setText(QString::number(x.mi_id));
        fpDetalles->item(i, CPlan)->setText(QString::number(x.planificado));
        fpDetalles->item(i, CMerma)->setCheckState(x.merma ? Qt::Checked : Qt::Unchecked);
        fpDetalles->item(i, CFijo)->setText(x.fijo ? QStringLiteral("1") : QStringLiteral("0"));
    }
    llenando_ = false;
}

void FrmProdDiaAdic::leer() {
    r_.fecha = DtpFI->date();
    r_.trabajador = txtCodTrab->text().trimmed().toInt(&r_.trabajador_numerico);
    r_.observacion = txtObser->text();
    r_.dpto = clave_combo(cmbDpto);
    r_.tarea = clave_combo(cmbClas);
    r_.maquina = clave_combo(cmbMaquina);
    r_.componentes.clear();
    for (int i = 0; i < fpDetalles->rowCount(); ++i) {
        auto t = [&](int c) { return fpDetalles->item(i, c) ? fpDetalles->item(i, c)->text() : QString(); };
        ComponenteDiario x;
        x.codigo = t(CCodigo);
        x.descripcion = t(CDescripcion);
        double q = 0;
        leer_numero_regional(t(CCantidad).trimmed(), q);
        x.cantidad = q;
        x.almacen = t(CIdAlm).toInt();
        x.mid_id = t(CIdMov).toInt();
        x.mi_id = t(CIdEnc).toInt();
        x.planificado = t(CPlan).toDouble();
        x.merma = fpDetalles->item(i, CMerma) && fpDetalles->item(i, CMerma)->checkState() == Qt::Checked;
        x.fijo = t(CFijo) == QLatin1String("1");
        r_.componentes.push_back(x);
    }
}

bool FrmProdDiaAdic::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDetalles && e->type() == QEvent::KeyRelease) {
        // A row without code keeps no description.
        const int f = fpDetalles->currentRow();
        QTableWidgetItem* codigo = f >= 0 ? fpDetalles->item(f, CCodigo) : nullptr;
        QTableWidgetItem* descripcion = f >= 0 ? fpDetalles->item(f, CDescripcion) : nullptr;
        if (codigo && descripcion && codigo->text().trimmed().isEmpty() && !descripcion->text().isEmpty()) {
            llenando_ = true;
            descripcion->setText(QString());
            llenando_ = false;
        }
    }
    if (o == fpDetalles && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int f = fpDetalles->currentRow();
        if (k == Qt::Key_Delete && f >= 0) {
            eliminar_componente(f);
            return true;
        }
        // Up on a row without code drops the last row.
        if (k == Qt::Key_Up && fpDetalles->rowCount() > 1 && f >= 0 && fpDetalles->item(f, CCodigo) &&
            fpDetalles->item(f, CCodigo)->text().trimmed().isEmpty())
            fpDetalles->setRowCount(fpDetalles->rowCount() - 1);
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) && fpDetalles->currentColumn() == CMerma &&
            f == fpDetalles->rowCount() - 1 &&
            fpDetalles->item(f, CCodigo) && !fpDetalles->item(f, CCodigo)->text().trimmed().isEmpty()) {
            llenando_ = true;
            fpDetalles->setRowCount(f + 2);
            preparar(f + 1);
            llenando_ = false;
            fpDetalles->setCurrentCell(f + 1, CCodigo);
            return true;
        }
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && f >= 0 && fpDetalles->currentColumn() == CCodigo &&
            !fpDetalles->indexWidget(fpDetalles->currentIndex())) {
            articulo_componente(f);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmProdDiaAdic::articulo_componente(int f) {
    const QString celda = fpDetalles->item(f, CCodigo)->text();
    const QString tecleado = celda.trimmed();
    if (tecleado.isEmpty()) return;
    const bool con_descripcion = fpDetalles->item(f, CDescripcion) && !fpDetalles->item(f, CDescripcion)->text().isEmpty();
    try {
        const QString codigo = articulo_tecleado_produccion(tecleado);
        if (codigo.isEmpty()) return;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion, cod_alm FROM articulos WHERE codigo = ?"), {codigo});
        if (rs.eof()) return;
        // A row that already holds the article it names, with its description, stays as it is.
        if (rs.texto(QStringLiteral("codigo")) == celda && con_descripcion) return;
        llenando_ = true;
        fpDetalles->item(f, CCodigo)->setText(rs.texto(QStringLiteral("codigo")));
        fpDetalles->item(f, CDescripcion)->setText(rs.texto(QStringLiteral("descripcion")));
        // A default warehouse that is a number (0 included) fills the row's; a stored line keeps
        // its own, whose movement is addressed by it (in another warehouse the line would name a
        // movement that does not exist there, and count in no stock).
        const int alm = rs.entero(QStringLiteral("cod_alm"));
        if (!rs.nulo(QStringLiteral("cod_alm")) && fpDetalles->item(f, CIdMov)->text().toInt() == 0) {
            fpDetalles->item(f, CAlmacen)->setText(buscar_descripcion_almacen(alm));
            fpDetalles->item(f, CIdAlm)->setText(QString::number(alm));
        }
        llenando_ = false;
    } catch (const ErrorBD& e) {
        llenando_ = false;
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProdDiaAdic::eliminar_componente(int f) {
    if (f < 0 || f >= fpDetalles->rowCount()) return;
    if (fpDetalles->item(f, CFijo) && fpDetalles->item(f, CFijo)->text() == QLatin1String("1")) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("El producto está bloqueado no se puede eliminar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    // A stored line goes with the save, not before.
    const int mid = fpDetalles->item(f, CIdMov) ? fpDetalles->item(f, CIdMov)->text().toInt() : 0;
    if (mid > 0) r_.eliminados.push_back(mid);
    fpDetalles->removeRow(f);
}

void FrmProdDiaAdic::guardar() {
    const std::vector<int> eliminados = r_.eliminados;
    leer();
    r_.eliminados = eliminados;
    const QString menu = menu_codigo_actual();
    // a posted record is refused before the rights are looked at: adding, and changing a stored
    // record (the read-only mark refuses nothing here)
    const auto validar = [this, &menu] {
        if (registro_diario_contabilizado(r_)) return kProduccionContabilizada;
        if (!permiso_escritura(menu, 1, false) || (r_.mi_id > 0 && !permiso_escritura(menu, 2, false))) return kSinPermisoAccion;
        return validar_registro_diario(r_, viep_);
    };
    if (registrar_movimiento_produccion(*this, validar, [this] { guardar_registro_diario(r_); })) accept();
}

void FrmOperPd::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

void FrmProdDiaAdic::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

}  // namespace morvel
