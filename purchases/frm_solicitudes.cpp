#include "purchases/frm_solicitudes.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos_manuales.h"
#include "masters/busqueda_catalogo.h"
#include "purchases/costos_compra.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QDateEdit* fecha(QWidget* p, const char* n) {
    auto* d = control<CajaFecha>(p, QString::fromLatin1(n));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(hoy());
    return d;
}

// Departments by name, each item carrying its id.
void llenar_departamentos(QComboBox* c, const QString& primero) {
    c->clear();
    c->addItem(primero, 0);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des"));
    for (; !rs.eof(); rs.siguiente()) c->addItem(rs.texto(QStringLiteral("dpt_des")), rs.entero(QStringLiteral("dpt_id")));
}

QString celda(const QTableWidget* g, int f, int c) {
    if (auto* cb = qobject_cast<QComboBox*>(g->cellWidget(f, c))) return cb->currentText();
    const QTableWidgetItem* it = g->item(f, c);
    return it ? it->text() : QString();
}

// The worker search opened from a requester box; the worker chosen goes into the box.
bool elegir_trabajador(QLineEdit* caja) {
    const QString codigo = buscar_en_catalogo(10, caja->text());
    if (codigo.isEmpty()) return false;
    caja->setText(codigo);
    return true;
}

QComboBox* lista_celda(QTableWidget* g, int f, int c, const QStringList& items) {
    auto* cb = new QComboBox(g);
    cb->setEditable(true);
    cb->addItem(QString());
    cb->addItems(items);
    g->setCellWidget(f, c, cb);
    return cb;
}

QStringList unidades() {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT uni_des FROM unidad ORDER BY uni_des"));
    for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("uni_des"));
    return r;
}

QHBoxLayout* fila_botones(std::initializer_list<QWidget*> w) {
    auto* h = new QHBoxLayout;
    h->addStretch();
    for (QWidget* b : w) h->addWidget(b);
    return h;
}

constexpr int kFilasSolicitud = 50;

}  // namespace

// ---- FrmSolInt

FrmSolInt::FrmSolInt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSolInt"));
    setWindowTitle(QStringLiteral("Solicitudes Internas"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    DTPFecha = fecha(this, "DTPFecha");
    txtCodTrab = control<QLineEdit>(this, QStringLiteral("txtCodTrab"));
    txtNombre = control<QLineEdit>(this, QStringLiteral("txtNombre"));
    txtNombre->setEnabled(false);
    cmbClasificacion = control<QComboBox>(this, QStringLiteral("cmbClasificacion"));
    txtComentarios = control<QPlainTextEdit>(this, QStringLiteral("txtComentarios"));
    txtComentarios->setMaximumHeight(60);
    txtStatus = control<QLineEdit>(this, QStringLiteral("txtStatus"));
    txtStatus->setEnabled(false);
    txtUsuario = control<QLineEdit>(this, QStringLiteral("txtUsuario"));
    txtUsuario->hide();
    txtMov = control<QLineEdit>(this, QStringLiteral("txtMov"));
    txtMov->setEnabled(false);
    f->addRow(QStringLiteral("Fecha:"), DTPFecha);
    f->addRow(QStringLiteral("Solicitante:"), txtCodTrab);
    f->addRow(QString(), txtNombre);
    f->addRow(QStringLiteral("Departamento:"), cmbClasificacion);
    f->addRow(QStringLiteral("Comentario:"), txtComentarios);
    f->addRow(QStringLiteral("Status:"), txtStatus);
    f->addRow(QStringLiteral("Nro. Mov:"), txtMov);
    v->addLayout(f);
    auto* marco = new QGroupBox(QStringLiteral("Detalles"), this);
    auto* mv = new QVBoxLayout(marco);
    GridVentas = control<QTableWidget>(this, QStringLiteral("GridVentas"));
    GridVentas->setColumnCount(7);
    DelegadoCeldas* celdas = usar_delegado_celdas(GridVentas, {5});
    GridVentas->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Centro Costo"),
                                           QStringLiteral("Obras/Proyecto"), QStringLiteral("Unidad"), QStringLiteral("Cantidad")});
    GridVentas->setColumnHidden(6, true);
    fijar_anchos_columnas(GridVentas, {11.33, 40.6, 20.87, 20.87, 12.58, 9.5});
    GridVentas->installEventFilter(this);
    // The user coming to the grid (not the focus coming back with the window, once the article
    // search closes or the window is activated again: the cell the choice moved to stays).
    al_entrar(GridVentas, [this] {
        Barra->showMessage(QStringLiteral("F5 ver lista de artículos"));
        if (GridVentas->currentRow() >= 0 && GridVentas->currentColumn() != 0)
            GridVentas->setCurrentCell(GridVentas->currentRow(), 0);
    });
    // Enter in the code's editor looks the article up; in the quantity's, it moves on to the code
    // of the next row.
    connect(celdas, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        const int columna = GridVentas->currentColumn();
        if (hint != QAbstractItemDelegate::SubmitModelCache || (columna != 0 && columna != 5)) return;
        const int fila = GridVentas->currentRow();
        QTimer::singleShot(0, this, [this, fila, columna] {
            if (columna == 0) buscar_articulo(fila);
            else siguiente_renglon(fila);
        });
    });
    mv->addWidget(GridVentas);
    v->addWidget(marco, 1);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    CmdAnular = boton_nombre(this, QStringLiteral("CmdAnular"), QStringLiteral("Cerrar"));
    cmdSolI = boton_nombre(this, QStringLiteral("cmdSolI"), QStringLiteral("Consumo Interno"));
    cmdDespacho = boton_nombre(this, QStringLiteral("cmdDespacho"), QStringLiteral("Despacho"));
    cmdTrans = boton_nombre(this, QStringLiteral("cmdTrans"), QStringLiteral("Transferir"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    for (QPushButton* b : {cmdSolI, cmdDespacho, cmdTrans}) b->setVisible(false);
    v->addLayout(fila_botones({cmdAdd, CmdAnular, cmdSolI, cmdDespacho, cmdTrans, cmdSalir}));
    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    v->addWidget(Barra);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmSolInt::guardar);
    connect(CmdAnular, &QPushButton::clicked, this, &FrmSolInt::cerrar);
    connect(cmdSolI, &QPushButton::clicked, this, [this] { entregar(0); });
    connect(cmdDespacho, &QPushButton::clicked, this, [this] { entregar(1); });
    connect(cmdTrans, &QPushButton::clicked, this, [this] { entregar(2); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    al_salir(txtCodTrab, [this] { mostrar_trabajador(txtCodTrab->text().trimmed()); });
    txtCodTrab->installEventFilter(this);
}

void FrmSolInt::buscar_articulo(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount()) return;
    const QString texto = celda(GridVentas, fila, 0).trimmed();
    if (texto.isEmpty()) return;
    Traspaso& t = traspaso();
    try {
        const QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        if (!codigo.isEmpty()) {
            poner_articulo(fila, codigo);
            return;
        }
        t.busqueda_codigo.clear();
        t.busqueda_texto = texto;
        t.busqueda_tipo = 1;
        if (QWidget* fb = formulario(QStringLiteral("frmbArt"))) mostrar_formulario_modal(fb);
        // (an article chosen in the search: on to its description)
        if (!t.busqueda_codigo.isEmpty() && poner_articulo(fila, t.busqueda_codigo)) enfocar_descripcion(fila);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmSolInt::siguiente_renglon(int fila) {
    if (fila + 1 < GridVentas->rowCount()) GridVentas->setCurrentCell(fila + 1, 0);
}

void FrmSolInt::enfocar_descripcion(int fila) {
    QTimer::singleShot(0, this, [this, fila] {
        if (fila < GridVentas->rowCount()) GridVentas->setCurrentCell(fila, 1);
    });
}

void FrmSolInt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    txtUsuario->setText(sesion().usuario_nombre);
    txtStatus->setText(QStringLiteral("PENDIENTE"));
    DTPFecha->setDate(hoy());
    DTPFecha->setEnabled(true);
    txtMov->setText(QString::number(t.cantidad_marcados));
    cargada_ = Solicitud{};
    try {
        limpiar_grid_solicitud();
        llenar_departamentos(cmbClasificacion, QStringLiteral("(Seleccione)"));
        const bool inventario = tiene_permiso_accion(4) != 0;
        for (QPushButton* b : {cmdSolI, cmdDespacho, cmdTrans}) b->setVisible(inventario);
        if (t.cantidad_marcados > 0) {
            // (a request whose header or worker is missing shows its lines under the header as loaded)
            if (cargar_solicitud(t.cantidad_marcados, cargada_)) {
                DTPFecha->setDate(cargada_.fecha);
                DTPFecha->setEnabled(false);
                txtCodTrab->setText(cargada_.trabajador);
                mostrar_trabajador(cargada_.trabajador, false);
                cmbClasificacion->setCurrentIndex(qMax(0, cmbClasificacion->findData(cargada_.departamento)));
                txtComentarios->setPlainText(cargada_.comentario);
                txtStatus->setText(cargada_.status);
                txtUsuario->setText(cargada_.usuario);
            } else {
                cargada_.status = txtStatus->text();
                cargada_.usuario = txtUsuario->text();
            }
            for (size_t i = 0; i < cargada_.renglones.size() && int(i) < kFilasSolicitud; ++i) {
                const RenglonSolicitud& r = cargada_.renglones[i];
                const int fila = int(i);
                poner_texto(fila, 0, r.codart);
                poner_texto(fila, 1, r.descripcion);
                poner_texto(fila, 2, r.centro_costo);
                poner_texto(fila, 3, r.obra);
                poner_texto(fila, 4, r.unidad);
                poner_texto(fila, 5, numero_editable(r.cantidad));
                poner_texto(fila, 6, QString::number(r.id_renglon));
            }
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmSolInt::limpiar_grid_solicitud() {
    const QSignalBlocker b(GridVentas);
    GridVentas->setRowCount(0);
    GridVentas->setRowCount(kFilasSolicitud);
    const QStringList centros = centros_costo_con_cuenta(), obras = obras_de_centro_costo(0), unis = unidades();
    for (int f = 0; f < kFilasSolicitud; ++f) {
        for (int c : {0, 1}) GridVentas->setItem(f, c, new QTableWidgetItem);
        lista_celda(GridVentas, f, 2, centros);
        lista_celda(GridVentas, f, 3, obras);
        lista_celda(GridVentas, f, 4, unis);
        GridVentas->setItem(f, 5, new QTableWidgetItem(QStringLiteral("0")));
        GridVentas->setItem(f, 6, new QTableWidgetItem(QStringLiteral("0")));
    }
}

void FrmSolInt::poner_texto(int fila, int columna, const QString& texto) {
    const QSignalBlocker b(GridVentas);
    if (auto* cb = qobject_cast<QComboBox*>(GridVentas->cellWidget(fila, columna))) cb->setCurrentText(texto);
    else GridVentas->setItem(fila, columna, new QTableWidgetItem(texto));
}

bool FrmSolInt::poner_articulo(int fila, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.codigo, a.descripcion, a.caracteristica, u.uni_des FROM articulos a LEFT JOIN unidad u "
                            "ON a.cod_uni = u.uni_id WHERE a.codigo = ?"),
             {codigo});
    if (rs.eof()) return false;
    const QString caracteristica = rs.texto(QStringLiteral("caracteristica")).trimmed();
    poner_texto(fila, 0, rs.texto(QStringLiteral("codigo")));
    poner_texto(fila, 1, caracteristica.isEmpty() ? rs.texto(QStringLiteral("descripcion")) : rs.texto(QStringLiteral("caracteristica")));
    poner_texto(fila, 4, rs.texto(QStringLiteral("uni_des")));
    poner_texto(fila, 5, QStringLiteral("1"));
    return true;
}

void FrmSolInt::mostrar_trabajador(const QString& codigo, bool departamento) {
    bool numero = false;
    const int id = codigo.toInt(&numero);
    if (!numero) return;  // (a text that is no worker number names no worker)
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido, dpto FROM trabajador WHERE id_trabajador = ?"), {id});
        if (rs.eof()) return;
        if (departamento) txtCodTrab->setText(rs.texto(QStringLiteral("id_trabajador")));
        txtNombre->setText(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
        const int i = cmbClasificacion->findData(rs.entero(QStringLiteral("dpto")));
        if (i > 0 && departamento) cmbClasificacion->setCurrentIndex(i);
    } catch (const ErrorBD&) {
    }
}

QString FrmSolInt::validar_grid() const {
    for (int f = 0; f < GridVentas->rowCount(); ++f)
        if (!celda(GridVentas, f, 0).isEmpty()) return celda(GridVentas, f, 0);
    return {};
}

bool FrmSolInt::validar_centro_costo() const {
    for (int f = 0; f < GridVentas->rowCount(); ++f)
        if (!celda(GridVentas, f, 0).isEmpty() && !celda(GridVentas, f, 1).isEmpty() && celda(GridVentas, f, 2).trimmed().isEmpty())
            return false;
    return true;
}

Solicitud FrmSolInt::solicitud() const {
    Solicitud s = cargada_;
    s.numero = txtMov->text().toInt();
    s.fecha = DTPFecha->date();
    s.trabajador = txtCodTrab->text();
    s.departamento = cmbClasificacion->currentIndex() > 0 ? cmbClasificacion->currentData().toInt() : 0;
    s.comentario = txtComentarios->toPlainText();
    s.status = txtStatus->text();
    s.renglones.clear();
    for (int f = 0; f < GridVentas->rowCount(); ++f) {
        RenglonSolicitud r;
        r.codart = celda(GridVentas, f, 0);
        r.descripcion = celda(GridVentas, f, 1);
        r.centro_costo = celda(GridVentas, f, 2);
        r.obra = celda(GridVentas, f, 3);
        r.unidad = celda(GridVentas, f, 4);
        r.cantidad = a_numero(celda(GridVentas, f, 5));
        r.id_renglon = celda(GridVentas, f, 6).toInt();
        s.renglones.push_back(r);
    }
    return s;
}

void FrmSolInt::guardar() {
    const Solicitud s = solicitud();
    const QString rechazo = comprobar_solicitud(s);
    if (!rechazo.isEmpty()) {
        mostrar_advertencia(rechazo);
        return;
    }
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar la información solicitada?"))) return;
    int numero = 0;
    try {
        numero = guardar_solicitud(s);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
    registrar_auditoria((s.numero == 0 ? QStringLiteral("Registró") : QStringLiteral("Modificó")) + QStringLiteral(" requisición nro ") +
                            QString::number(numero),
                        this);
    accept();
}

void FrmSolInt::cerrar() {
    const int numero = txtMov->text().toInt();
    if (numero <= 0) {
        mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
        return;
    }
    if (tiene_permiso_accion(3) == 0) {
        mostrar_advertencia(QStringLiteral("No tiene permiso para realizar esta operación"));
        return;
    }
    if (txtUsuario->text() != sesion().usuario_nombre) {
        const QString autorizado = pedir_clave_supervisor();
        if (autorizado.isEmpty()) return;
        traspaso().clave_supervisor = autorizado;
    }
    if (!preguntar(QStringLiteral("¿Confirma Cerrar la solicitud?"))) return;
    try {
        cerrar_solicitud(numero);
        registrar_auditoria(QStringLiteral("Cerró la solicitud nro ") + QString::number(numero) + QStringLiteral(" de fecha ") +
                                dmy(DTPFecha->date()),
                            this);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
    accept();
}

void FrmSolInt::eliminar_renglon(int fila) {
    if (fila < 0 || fila >= GridVentas->rowCount()) return;
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) return;
    // A stored line leaves the database at once, whatever the request's status and whether or
    // not the request is saved afterwards.
    try {
        eliminar_renglon_solicitud(celda(GridVentas, fila, 6).toInt());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    GridVentas->removeRow(fila);
    GridVentas->insertRow(GridVentas->rowCount());
    const int f = GridVentas->rowCount() - 1;
    const QSignalBlocker b(GridVentas);
    for (int c : {0, 1}) GridVentas->setItem(f, c, new QTableWidgetItem);
    try {
        lista_celda(GridVentas, f, 2, centros_costo_con_cuenta());
        lista_celda(GridVentas, f, 3, obras_de_centro_costo(0));
        lista_celda(GridVentas, f, 4, unidades());
    } catch (const ErrorBD&) {
    }
    GridVentas->setItem(f, 5, new QTableWidgetItem(QStringLiteral("0")));
    GridVentas->setItem(f, 6, new QTableWidgetItem(QStringLiteral("0")));
}

void FrmSolInt::entregar(int modo) {
    if (modo == 2 && cmbClasificacion->currentIndex() <= 0) {
        // (no department's id can be read from the list's first entry)
        mostrar_advertencia(QString(), texto_tipos_no_coinciden());
        return;
    }
    ModoSolicitudAlmacen& m = modo_solicitud_almacen();
    m.consumo = modo == 0;
    m.transferencia = modo == 2;
    Traspaso& t = traspaso();
    if (cmbClasificacion->currentIndex() > 0) t.codigo_clasificacion = cmbClasificacion->currentData().toInt();
    t.cantidad_marcados = txtMov->text().toInt();
    mostrar_formulario_por_nombre(QStringLiteral("FrmTransAlm"));
}

bool FrmSolInt::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodTrab && e->type() == QEvent::KeyPress) {
        // Enter and F4 open the worker search; the worker chosen goes into the box and leaving it
        // shows the worker's name and department.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_F4) return false;
        if (elegir_trabajador(txtCodTrab)) {
            cmbClasificacion->setFocus();
            mostrar_trabajador(txtCodTrab->text().trimmed());
        }
        return true;
    }
    if (o == GridVentas && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            eliminar_renglon(GridVentas->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_F5 && GridVentas->currentColumn() == 0) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = celda(GridVentas, GridVentas->currentRow(), 0);
            t.busqueda_tipo = 1;
            if (QWidget* fb = formulario(QStringLiteral("frmbArt"))) mostrar_formulario_modal(fb);
            const int fila = GridVentas->currentRow();
            if (!t.busqueda_codigo.isEmpty() && poner_articulo(fila, t.busqueda_codigo)) enfocar_descripcion(fila);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GridVentas->currentColumn() == 5) {
            siguiente_renglon(GridVentas->currentRow());
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GridVentas->currentColumn() == 0) {
            buscar_articulo(GridVentas->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- FrmDesSol

FrmDesSol::FrmDesSol(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDesSol"));
    setWindowTitle(QStringLiteral("Despacho de Solicitudes Internas"));
    auto* v = new QVBoxLayout(this);
    cmbClasificacion = control<QComboBox>(this, QStringLiteral("cmbClasificacion"));
    v->addWidget(cmbClasificacion);
    fpGrid = control<QTableWidget>(this, QStringLiteral("fpGrid"));
    usar_delegado_celdas(fpGrid, {2, 3, 4});
    fpGrid->setColumnCount(7);
    fpGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                                       QStringLiteral("Saldo"), QStringLiteral("Procesar"), QStringLiteral("# Solicitud"),
                                       QStringLiteral("Fecha")});
    v->addWidget(fpGrid, 1);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    v->addLayout(fila_botones({cmdAdd, cmdSalir}));
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDesSol::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbClasificacion, &QComboBox::activated, this, &FrmDesSol::cargar_pendientes_departamento);
}

void FrmDesSol::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    aplicar_estilo_formulario(this);
    try {
        llenar_departamentos(cmbClasificacion, QStringLiteral("(Seleccione Departamento)"));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    cmbClasificacion->setCurrentIndex(0);
    cargar_pendientes_departamento();
}

void FrmDesSol::cargar_pendientes_departamento() {
    fpGrid->setRowCount(0);
    if (cmbClasificacion->currentIndex() <= 0) return;
    try {
        for (const PendienteSolicitud& p : pendientes_departamento(cmbClasificacion->currentData().toInt(), traspaso().almacen_actual)) {
            const int f = fpGrid->rowCount();
            fpGrid->insertRow(f);
            const QStringList t{p.codart, p.descripcion, numero_editable(p.existencia), numero_editable(p.saldo), QStringLiteral("0"),
                                QString::number(p.solicitud), dmy(p.fecha)};
            for (int c = 0; c < 7; ++c) {
                auto* it = new QTableWidgetItem(t[c]);
                if (c != 4) it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                fpGrid->setItem(f, c, it);
            }
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

double FrmDesSol::totales() const {
    double t = 0;
    for (int f = 0; f < fpGrid->rowCount(); ++f) t += a_numero(celda(fpGrid, f, 4));
    return t;
}

void FrmDesSol::guardar() {
    if (totales() == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar las cantidades a despachar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma procesar la información seleccionada?"))) return;
    std::vector<DespachoSolicitud>& r = retenciones_documento();
    if (!r.empty()) r.pop_back();
    for (int f = 0; f < fpGrid->rowCount(); ++f) {
        const double q = a_numero(celda(fpGrid, f, 4));
        if (!(q > 0)) continue;
        r.push_back({celda(fpGrid, f, 0), celda(fpGrid, f, 1), q, celda(fpGrid, f, 5).toInt(), cmbClasificacion->currentData().toInt()});
    }
    r.emplace_back();
    registrar_auditoria(QStringLiteral("Seleccionó el departamento ") + cmbClasificacion->currentText().left(150).trimmed() +
                            QStringLiteral(" para despacho mercancia"),
                        this);
    accept();
}

// ---- FrmDetSol

FrmDetSol::FrmDetSol(QWidget* parent) : QWidget(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDetSol"));
    setWindowTitle(QStringLiteral("Solicitudes Internas"));
    auto* v = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* g = new QGridLayout(marco);
    DTPDesde = fecha(this, "DTPDesde");
    DTPHasta = fecha(this, "DTPHasta");
    cmdMA = boton_nombre(this, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(this, QStringLiteral("cmdMS"), QStringLiteral(">"));
    cmdDA = boton_nombre(this, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmbStatus = control<QComboBox>(this, QStringLiteral("cmbStatus"));
    cmbDpto = control<QComboBox>(this, QStringLiteral("cmbDpto"));
    txtcodart = control<QLineEdit>(this, QStringLiteral("txtcodart"));
    txtdescart = control<QLineEdit>(this, QStringLiteral("txtdescart"));
    cmbGrupo = control<QComboBox>(this, QStringLiteral("cmbGrupo"));
    cmbGrupo->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Departamento"), QStringLiteral("Artículo"), QStringLiteral("Fecha"),
                        QStringLiteral("Trabajador")});
    cmdOC = boton_nombre(this, QStringLiteral("cmdOC"), QStringLiteral("Artículos a Requisición"));
    cmdOC->setToolTip(QStringLiteral("Artículos cuya existencia está por debajo de lo solicitado"));
    cmdOC->setIcon(imagen_blue(5));
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Desde"), this), 0, 1), g->addWidget(DTPDesde, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), this), 0, 3), g->addWidget(DTPHasta, 0, 4);
    g->addWidget(cmdMA, 0, 5), g->addWidget(cmdMS, 0, 6), g->addWidget(cmdDA, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Status"), this), 1, 0), g->addWidget(cmbStatus, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Departamento"), this), 1, 3), g->addWidget(cmbDpto, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Artículo:"), this), 2, 0), g->addWidget(txtcodart, 2, 1, 1, 2), g->addWidget(txtdescart, 2, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Agrupado por"), this), 3, 0), g->addWidget(cmbGrupo, 3, 1, 1, 2), g->addWidget(cmdOC, 3, 4);
    v->addWidget(marco);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Número"), QStringLiteral("Solicitante"), QStringLiteral("Nombre"), QStringLiteral("Fecha"),
                            QStringLiteral("Solicitado"), QStringLiteral("Despachado"), QStringLiteral("Status")});
    // "Nombre" about two and a half times as wide as the others
    for (int c = 0; c < 7; ++c) Lista->setColumnWidth(c, c == 2 ? Lista->header()->defaultSectionSize() * 5 / 2 : Lista->header()->defaultSectionSize());
    v->addWidget(Lista, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);
    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this] {
        Lista->clear();
        reporte_->set_filas(0);
        fpReporte->aplicar_estructura();
    });
    connect(cmdOC, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmArtReq"), QStringLiteral("Artículos a Requisición")); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) { abrir_fila(Lista->indexOfTopLevelItem(it)); });
    connect(txtcodart, &QLineEdit::returnPressed, this, [this] { buscar_articulo(DTPHasta); });
    txtcodart->installEventFilter(this);
    al_salir(txtcodart, [this] { describir_articulo(); });
}

FrmDetSol::~FrmDetSol() = default;

void FrmDetSol::buscar_articulo(QWidget* siguiente) {
    txtcodart->setText(buscar_en_catalogo(1, txtcodart->text()));
    siguiente->setFocus();
    describir_articulo();
}

void FrmDetSol::describir_articulo() {
    const QString codigo = txtcodart->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {codigo});
        txtdescart->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

bool FrmDetSol::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcodart && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_articulo(txtdescart);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmDetSol::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (abierto_) return;
    abierto_ = true;
    aplicar_estilo_formulario(this);
    if (contexto_menu().compras_modo == -1) setWindowTitle(QStringLiteral("Requisición a Compras"));
    tipo_solicitud_ = windowTitle() == QStringLiteral("Requisición a Compras") ? -1 : 0;
    try {
        cmbStatus->clear();
        cmbStatus->addItem(QStringLiteral("(Todos)"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT ens_status FROM enc_solicitud ORDER BY ens_status"));
        for (; !rs.eof(); rs.siguiente()) cmbStatus->addItem(rs.texto(QStringLiteral("ens_status")));
        rs.cerrar();
        llenar_departamentos(cmbDpto, QStringLiteral("(Todos)"));
        const int propio = sesion().usuario_departamento;
        if (propio > 0) {
            cmbDpto->setCurrentIndex(qMax(0, cmbDpto->findData(propio)));
            cmbDpto->setEnabled(false);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("(Nuevo)")}));
}

FiltrosSolicitudes FrmDetSol::filtros() const {
    FiltrosSolicitudes f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    if (cmbStatus->currentIndex() > 0) f.status = cmbStatus->currentText().trimmed();
    if (cmbDpto->currentIndex() > 0) f.departamento = cmbDpto->currentData().toInt();
    f.articulo = txtcodart->text().trimmed();
    f.tipo = windowTitle() == QStringLiteral("Requisición a Compras") ? -1 : 0;
    return f;
}

void FrmDetSol::VerReporte() {
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("(Nuevo)")}));
    try {
        const bool inventario = tiene_permiso_accion(4) != 0;
        for (const FilaSolicitud& r : listar_solicitudes(filtros(), inventario)) {
            auto* it = new QTreeWidgetItem({QString::number(r.numero), r.solicitante, r.nombre, dmy(r.fecha), numero_editable(r.solicitado),
                                            numero_editable(r.despachado), r.status});
            it->setTextAlignment(4, Qt::AlignRight);
            it->setTextAlignment(5, Qt::AlignRight);
            Lista->addTopLevelItem(it);
        }
        llenar_reporte_solicitudes(*reporte_, filtros(), cmbGrupo->currentText());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    fpReporte->aplicar_estructura();
}

void FrmDetSol::abrir_fila(int fila) {
    if (fila < 0) return;
    contexto_menu().compras_modo = windowTitle() == QStringLiteral("Requisición a Compras") ? -1 : 0;
    Traspaso& t = traspaso();
    t.cantidad_marcados = 0;
    if (fila > 0) t.cantidad_marcados = Lista->topLevelItem(fila)->text(0).toInt();
    mostrar_formulario_por_nombre(QStringLiteral("FrmSolInt"));
}

// ---- FrmSolProv

FrmSolProv::FrmSolProv(QWidget* parent) : QDialog(parent), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmSolProv"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* v = new QVBoxLayout(this);
    lblProceso = control<QLabel>(this, QStringLiteral("lblProceso"));
    v->addWidget(lblProceso);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    v->addWidget(fpReporte, 1);
    cmdImprimir = boton_nombre(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    v->addLayout(fila_botones({cmdImprimir, cmdSalir}));
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        preparar_impresion_hoja(*reporte_);
        mostrar_vista_previa_hoja(*reporte_, this);
    });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });
}

FrmSolProv::~FrmSolProv() = default;

void FrmSolProv::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        lblProceso->setText(descripcion_articulo(traspaso().articulo_codigo));
        cargar_proveedores();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmSolProv::cargar_proveedores() {
    Hoja& h = *reporte_;
    h.set_columnas(7);
    h.set_filas(0);
    agregar_fila_hoja(h);
    escribir_celda_texto(h, 1, 1, QStringLiteral("Lo Sentimos No Hay Proveedores"), true, 12, true, false, false, false);
    const QString articulo = traspaso().articulo_codigo;
    const QString union_ = QStringLiteral(
        "FROM proveedor p INNER JOIN (tipo_doc t INNER JOIN (enccompra e INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND "
        "r.numero = e.numero AND r.codprov = e.codprov) ON t.td_tipo = e.tipo_doc) ON p.codprov = e.codprov "
        "WHERE t.td_pago <> 0 AND r.codart = ?");
    std::vector<std::pair<QString, QString>> proveedores;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT p.codprov, p.nombre ") + union_ + QStringLiteral(" ORDER BY p.codprov"), {articulo});
        for (; !rs.eof(); rs.siguiente()) proveedores.emplace_back(rs.texto(QStringLiteral("codprov")), rs.texto(QStringLiteral("nombre")));
    }
    if (!proveedores.empty()) h.set_filas(0);
    const auto texto = [&h](int c, int f, const QString& t, bool negrita, int tamano, bool sombreada = false) {
        escribir_celda_texto(h, c, f, t, negrita, tamano, true, false, false, sombreada);
    };
    for (const auto& [codigo, nombre] : proveedores) {
        agregar_fila_hoja(h);
        texto(1, h.filas(), codigo + QLatin1Char(' ') + nombre, true, 10);
        agregar_fila_hoja(h);
        const char* const t[] = {"Fecha", "Documento", "Cantidad", "Precio", "Teléfono", "Correo", ""};
        for (int c = 1; c <= 7; ++c) texto(c, h.filas(), QString::fromUtf8(t[c - 1]), true, 8, true);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.fecha_emision, r.cantidad, r.precio, p.tel1, p.tel2, p.email, e.tipo_doc, e.numero, p.codprov ") +
                     union_ + QStringLiteral(" AND p.codprov = ? ORDER BY e.fecha_emision DESC LIMIT 5"),
                 {articulo, codigo});
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int f = h.filas();
            texto(1, f, dmy(rs.fecha(QStringLiteral("fecha_emision"))), false, 8);
            texto(2, f, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")), false, 8);
            escribir_celda_numero(h, 3, f, rs.doble(QStringLiteral("cantidad")), false, 8, true, false);
            escribir_celda_numero(h, 4, f, rs.doble(QStringLiteral("precio")), false, 8, true, false);
            texto(5, f, rs.texto(QStringLiteral("tel1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("tel2")), false, 8);
            texto(6, f, rs.texto(QStringLiteral("email")), false, 8);
            texto(7, f, rs.texto(QStringLiteral("codprov")), false, 8);
        }
    }
    h.set_ancho_columna(7, 0);
    bloquear_hoja_reporte(h);
    fpReporte->aplicar_estructura();
}

void FrmSolProv::abrir_fila(int fila) {
    const QString doc = reporte_->texto(2, fila);
    if (doc.size() < 3) return;
    Traspaso& t = traspaso();
    t.documento_tipo = doc.left(2);
    t.documento_numero = doc.mid(2).trimmed();
    t.documento_proveedor = reporte_->texto(7, fila);
    t.renglones_documento.assign(1, RenglonDocumento{});
    contexto_menu().modo_consulta = 0;
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

// ---- FrmTransAlm

FrmTransAlm::FrmTransAlm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTransAlm"));
    setWindowTitle(QStringLiteral("Transferencia entre Almacenes"));
    auto* v = new QVBoxLayout(this);
    auto* seleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    seleccione->setObjectName(QStringLiteral("Frame1"));
    Frame1 = seleccione;
    auto* f = new QFormLayout(seleccione);
    DTPFecha = fecha(this, "DTPFecha");
    txtCodTrab = control<QLineEdit>(this, QStringLiteral("txtCodTrab"));
    txtNombre = control<QLineEdit>(this, QStringLiteral("txtNombre"));
    txtComentarios = control<QLineEdit>(this, QStringLiteral("txtComentarios"));
    f->addRow(QStringLiteral("Fecha:"), DTPFecha);
    f->addRow(QStringLiteral("Trabajador:"), txtCodTrab);
    f->addRow(QString(), txtNombre);
    f->addRow(QStringLiteral("Comentario:"), txtComentarios);
    v->addWidget(seleccione);
    auto* h = new QHBoxLayout;
    auto* salida = new QGroupBox(QStringLiteral("Salida"), this);
    salida->setObjectName(QStringLiteral("Frame2"));
    Frame2 = salida;
    auto* fs = new QFormLayout(salida);
    cmbAlmSal = control<QComboBox>(this, QStringLiteral("cmbAlmSal"));
    cmbUbiSal = control<QComboBox>(this, QStringLiteral("cmbUbiSal"));
    fs->addRow(QStringLiteral("Almacén:"), cmbAlmSal);
    fs->addRow(QStringLiteral("Ubicación:"), cmbUbiSal);
    auto* entrada = new QGroupBox(QStringLiteral("Entrada"), this);
    entrada->setObjectName(QStringLiteral("Frame3"));
    Frame3 = entrada;
    auto* fe = new QFormLayout(entrada);
    cmbAlmEnt = control<QComboBox>(this, QStringLiteral("cmbAlmEnt"));
    cmbUbiEnt = control<QComboBox>(this, QStringLiteral("cmbUbiEnt"));
    fe->addRow(QStringLiteral("Almacén:"), cmbAlmEnt);
    fe->addRow(QStringLiteral("Ubicación:"), cmbUbiEnt);
    h->addWidget(salida);
    h->addWidget(entrada);
    v->addLayout(h);
    GridVentas = control<QTableWidget>(this, QStringLiteral("GridVentas"));
    GridVentas->setColumnCount(5);
    DelegadoCeldas* celdas = usar_delegado_celdas(GridVentas, {2, 3, 4}, 5);
    for (int c : {2, 3, 4}) celdas->fijar_rango_columna(c, -99999999.99, 99999999.99);
    QFont fuente = GridVentas->font();
    fuente.setPointSize(12);
    GridVentas->setFont(fuente);
    GridVentas->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                                           QStringLiteral("Saldo"), QStringLiteral("Despachar")});
    fijar_anchos_columnas(GridVentas, {14.83, 40.35, 11.33, 11.25, 11.08});
    v->addWidget(GridVentas, 1);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    v->addLayout(fila_botones({cmdAdd, CmdSalir}));
    connect(cmdAdd, &QPushButton::clicked, this, &FrmTransAlm::Guardar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbAlmSal, &QComboBox::activated, this, [this] {
        traspaso().almacen_actual = cmbAlmSal->currentData().toInt();
        try {
            llenar_combo_ubicaciones(cmbUbiSal, QString(), cmbAlmSal->currentData().toInt());
        } catch (const ErrorBD&) {
        }
        calcular_existencias();
    });
    // leaving the exit warehouse makes it the current warehouse; the locations and the stock
    // column are refreshed only when a warehouse is picked
    al_salir(cmbAlmSal, [this] { traspaso().almacen_actual = cmbAlmSal->currentData().toInt(); });
    connect(cmbUbiSal, &QComboBox::activated, this, [this] { traspaso().ubicacion_actual = cmbUbiSal->currentData().toInt(); });
    connect(cmbAlmEnt, &QComboBox::activated, this, [this] {
        try {
            llenar_combo_ubicaciones(cmbUbiEnt, QString(), cmbAlmEnt->currentData().toInt());
        } catch (const ErrorBD&) {
        }
    });
    connect(txtCodTrab, &QLineEdit::returnPressed, this, [this] {
        Traspaso& t = traspaso();
        const int clasificacion = t.codigo_clasificacion;
        // (the worker routine leaves the worker's own department; the save needs the request's)
        if (elegir_trabajador(txtCodTrab)) txtNombre->setText(describir_trabajador(t.busqueda_codigo.toInt()));
        t.codigo_clasificacion = clasificacion;
    });
}

void FrmTransAlm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Traspaso& t = traspaso();
    solicitud_ = t.cantidad_marcados;
    departamento_ = t.codigo_clasificacion;
    consumo_ = modo_solicitud_almacen().consumo;
    transferencia_ = modo_solicitud_almacen().transferencia;
    if (solicitud_ == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    t.id_ultimo_movimiento_entrada = t.id_ultimo_movimiento_salida = 0;
    DTPFecha->setDate(hoy());
    aplicar_estilo_formulario(this);
    try {
        t.valida_inventario = leer_opcion_empresa(QStringLiteral("val_inv")) ? -1 : 0;
        llenar_combo_almacenes(cmbAlmSal, QString(), 0);
        llenar_combo_almacenes(cmbAlmEnt, QString(), 0);
        cmbAlmSal->setCurrentIndex(-1);
        cmbAlmEnt->setCurrentIndex(-1);
        cmbUbiSal->clear();
        cmbUbiEnt->clear();
        Frame3->setVisible(transferencia_);
        if (!transferencia_) setWindowTitle(QStringLiteral("Despacho de artículos"));
        lineas_ = pendientes_solicitud(solicitud_);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
    GridVentas->setRowCount(0);
    for (const PendienteSolicitud& p : lineas_) {
        const int f = GridVentas->rowCount();
        GridVentas->insertRow(f);
        const QStringList t2{p.codart, p.descripcion, QStringLiteral("0"), QString::number(p.saldo, 'f', 5), QStringLiteral("0")};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(t2[c]);
            // (stock and balance are locked; code, description and quantity may be typed)
            if (c == 2 || c == 3) it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) it->setBackground(QColor(Qt::lightGray));
            GridVentas->setItem(f, c, it);
        }
    }
}

void FrmTransAlm::calcular_existencias() {
    const int almacen = cmbAlmSal->currentData().toInt();
    for (int f = 0; f < GridVentas->rowCount(); ++f)
        GridVentas->item(f, 2)->setText(QString::number(existencia_articulo_a_fecha(celda(GridVentas, f, 0), DTPFecha->date(), almacen), 'f', 5));
}

DespachoAlmacen FrmTransAlm::despacho() const {
    DespachoAlmacen d;
    d.solicitud = solicitud_;
    d.departamento = departamento_;
    d.fecha = DTPFecha->date();
    d.trabajador = txtCodTrab->text();
    d.comentario = txtComentarios->text();
    d.almacen_salida = cmbAlmSal->currentText().isEmpty() ? 0 : cmbAlmSal->currentData().toInt();
    d.ubicacion_salida = cmbUbiSal->currentText();
    d.transferencia = transferencia_;
    d.consumo = consumo_;
    if (transferencia_) {
        d.almacen_entrada = cmbAlmEnt->currentText().isEmpty() ? 0 : cmbAlmEnt->currentData().toInt();
        d.ubicacion_entrada = cmbUbiEnt->currentText();
    }
    for (int f = 0; f < GridVentas->rowCount() && f < int(lineas_.size()); ++f) {
        DespachoAlmacen::Linea l;
        l.codart = celda(GridVentas, f, 0);
        l.descripcion = celda(GridVentas, f, 1);
        l.existencia = a_numero(celda(GridVentas, f, 2));
        l.saldo = a_numero(celda(GridVentas, f, 3));
        l.cantidad = a_numero(celda(GridVentas, f, 4));
        l.centro_costo = lineas_[size_t(f)].centro_costo;
        l.obra = lineas_[size_t(f)].obra;
        l.costo = lineas_[size_t(f)].costo;
        d.lineas.push_back(l);
    }
    return d;
}

void FrmTransAlm::Guardar() {
    const DespachoAlmacen d = despacho();
    QString control;
    const QString rechazo = comprobar_despacho(d, &control);
    if (!rechazo.isEmpty()) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, rechazo);
        if (auto* w = findChild<QWidget*>(control)) w->setFocus();
        return;
    }
    const QString pregunta =
        d.transferencia ? QStringLiteral("¿Confirma la Transferencia del ") + cmbAlmSal->currentText() + QStringLiteral("\r Al ") +
                              cmbAlmEnt->currentText() + QStringLiteral("\rde fecha ") + dmy(d.fecha) + QLatin1Char('?')
                        : QStringLiteral("¿Confirma la Salida del Almacén ") + cmbAlmSal->currentText() + QStringLiteral("\r\r\nde fecha ") +
                              dmy(d.fecha) + QLatin1Char('?');
    if (!preguntar(pregunta)) return;
    ResultadoDespacho r;
    try {
        r = guardar_despacho_solicitud(d);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Realizó salidas del Almacén ") + cmbAlmSal->currentText(), this);
    if (preguntar(QStringLiteral("¿Desea imprimir el Movimiento?"))) {
        Traspaso& t = traspaso();
        t.movimiento_inventario_id = r.salida;
        t.almacen_actual = d.almacen_salida;
        mostrar_formulario_por_nombre(QStringLiteral("FrmNE"));
    }
    accept();
}

}  // namespace morvel
