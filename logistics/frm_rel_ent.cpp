#include "logistics/frm_rel_ent.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/traspaso_transporte.h"

#include <QDateEdit>
#include <algorithm>
#include <optional>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kFecha = QStringLiteral("dd/MM/yyyy");

QDate leer_fecha(const QString& t) {
    QDate d = QDate::fromString(t.trimmed(), kFecha);
    if (!d.isValid()) d = QDate::fromString(t.trimmed(), QStringLiteral("d/M/yyyy"));
    return d;
}

bool es_numero(const QString& t) {
    bool ok = false;
    t.trimmed().toInt(&ok);
    return ok;
}

// The code of the client that a typed text names: the one active client it designates, else the
// one chosen in the search dialog (which leaves its type in busqueda_valor2); empty when none.
QString elegir_codigo_cliente(const QString& texto) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = texto;
    QString codigo;
    try {
        codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), texto, 0, 0);
        if (!codigo.isEmpty()) {
            // the same code under two types: the search dialog tells them apart
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT tipo FROM clientes WHERE codigo = ?"), {codigo}, true);
            if (rs.cantidad_filas() != 1) codigo.clear();
        }
    } catch (const ErrorBD&) {
    }
    if (codigo.isEmpty()) {
        t.busqueda_tipo = 2;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        codigo = t.busqueda_codigo;
    }
    return codigo;
}

struct ClienteRelacion {
    QString tipo;
    QString nombre;
};

// The type and legal name of the client with that code, one of the preferred type first; none
// when no client has the code or the lookup fails.
std::optional<ClienteRelacion> cliente_por_codigo(const QString& codigo, const QString& tipo_preferido) {
    if (codigo.isEmpty()) return std::nullopt;
    try {
        Recordset rs;
        QString sql = QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ?");
        QVariantList v{codigo};
        if (!tipo_preferido.isEmpty()) sql += QStringLiteral(" ORDER BY CASE WHEN tipo = ? THEN 0 ELSE 1 END"), v << tipo_preferido;
        rs.abrir(sql, v);
        if (rs.eof()) return std::nullopt;
        return ClienteRelacion{rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("razonsocial"))};
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
}

}  // namespace

FrmRelEnt::FrmRelEnt(QWidget* padre) : QWidget(padre), detalles_(std::make_unique<Hoja>()), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRelEnt"));
    setWindowTitle(QStringLiteral("Relación de Entregas de Materia Prima"));
    auto* v = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    cmdAdd = boton_imagen(this, QStringLiteral("cmdAdd"), QStyle::SP_FileIcon, QStringLiteral("Incluir una relación"));
    cmdGuardar = boton_imagen(this, QStringLiteral("cmdGuardar"), QStyle::SP_DialogSaveButton,
                              QStringLiteral("Guarda las modificaciones hechas a una relación"));
    cmdBuscar = boton_imagen(this, QStringLiteral("cmdBuscar"), QStyle::SP_FileDialogContentsView, QStringLiteral("Busca las relaciones ya generadas"));
    cmdEliminar = boton_imagen(this, QStringLiteral("cmdEliminar"), QStyle::SP_TrashIcon, QStringLiteral("Elimina una relación procesada"));
    cmdCancelar = boton_imagen(this, QStringLiteral("cmdCancelar"), QStyle::SP_DialogCancelButton, QStringLiteral("Cancela la Operacion Realizada"));
    for (QPushButton* p : {cmdAdd, cmdGuardar, cmdBuscar, cmdEliminar, cmdCancelar}) b->addWidget(p);
    b->addStretch();
    v->addLayout(b);

    fraRelacion = new QGroupBox(QStringLiteral("Relación"), this);
    fraRelacion->setObjectName(QStringLiteral("fraRelacion"));
    auto* g = new QGridLayout(fraRelacion);
    txtIdrel = control<QLineEdit>(fraRelacion, QStringLiteral("txtIdrel"));
    dtpDesde = control<CajaFecha>(fraRelacion, QStringLiteral("dtpDesde"));
    DtpHasta = control<CajaFecha>(fraRelacion, QStringLiteral("DtpHasta"));
    dtpDesde->setCalendarPopup(true);
    DtpHasta->setCalendarPopup(true);
    txtTipo = control<QLineEdit>(fraRelacion, QStringLiteral("txtTipo"));
    txtTipo->setMaximumWidth(30);
    txtcodcli = control<QLineEdit>(fraRelacion, QStringLiteral("txtcodcli"));
    txtNomcli = control<QLineEdit>(fraRelacion, QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    txtDescrip = control<QLineEdit>(fraRelacion, QStringLiteral("txtDescrip"));
    g->addWidget(new QLabel(QStringLiteral("Nro:"), fraRelacion), 0, 0), g->addWidget(txtIdrel, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Desde:"), fraRelacion), 0, 2), g->addWidget(dtpDesde, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Hasta:"), fraRelacion), 0, 4), g->addWidget(DtpHasta, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Efectuadas a:"), fraRelacion), 1, 0), g->addWidget(txtTipo, 1, 1), g->addWidget(txtcodcli, 1, 2),
        g->addWidget(txtNomcli, 1, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Concepto de:"), fraRelacion), 2, 0), g->addWidget(txtDescrip, 2, 1, 1, 5);
    v->addWidget(fraRelacion);

    fraDetalles = new QGroupBox(QStringLiteral("Detalles"), this);
    fraDetalles->setObjectName(QStringLiteral("fraDetalles"));
    auto* d = new QGridLayout(fraDetalles);
    detalles_->set_columnas(10);
    detalles_->set_titulos_columnas({QStringLiteral("Fecha"), QStringLiteral("Documento"), QStringLiteral("Destino"), QStringLiteral("Materia Prima"),
                                     QStringLiteral("Cantidad"), QStringLiteral("Precio Unitario"), QStringLiteral("Total Bs."),
                                     QStringLiteral("Conductor"), QStringLiteral("Placa"), QString()});
    detalles_->ocultar_columna(10);
    fpDetalles = new VistaHoja(*detalles_, fraDetalles);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->installEventFilter(this);
    txtSubtotal = control<QLineEdit>(fraDetalles, QStringLiteral("txtSubtotal"));
    txtIva = control<QLineEdit>(fraDetalles, QStringLiteral("txtIva"));
    txtTotal = control<QLineEdit>(fraDetalles, QStringLiteral("txtTotal"));
    for (QLineEdit* t : {txtSubtotal, txtIva, txtTotal}) t->setReadOnly(true);
    d->addWidget(fpDetalles, 0, 0, 1, 6);
    d->addWidget(new QLabel(QStringLiteral("Sub Total:"), fraDetalles), 1, 0), d->addWidget(txtSubtotal, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("IVA:"), fraDetalles), 1, 2), d->addWidget(txtIva, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("Total General:"), fraDetalles), 1, 4), d->addWidget(txtTotal, 1, 5);
    v->addWidget(fraDetalles, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();
    v->addWidget(fpReporte);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmRelEnt::nueva);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmRelEnt::guardar);
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmRelEnt::buscar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmRelEnt::eliminar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmRelEnt::cancelar);
    connect(fpDetalles->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { calcular_totales_relacion(); });
    al_salir(txtIdrel, [this] { cargar_relacion(); });
    txtcodcli->installEventFilter(this);
    al_salir(txtcodcli, [this] { describir_cliente(); });
    // Enter in the lines grid moves on to the next cell, also when it ends the typing in a cell
    al_terminar_celda_con_enter(fpDetalles, this, [this] {
        tecla_detalles(Qt::Key_Return);
        mover_a_siguiente_celda(fpDetalles);
    });

    aplicar_estilo_formulario(this);
    limpiar();
    preparar_fila(1);
    habilitar_botones_relacion(true);
}

FrmRelEnt::~FrmRelEnt() = default;

void FrmRelEnt::habilitar_botones_relacion(bool inactivo) {
    cmdAdd->setEnabled(inactivo);
    cmdGuardar->setEnabled(!inactivo);
    fraRelacion->setEnabled(!inactivo);
    fraDetalles->setEnabled(!inactivo);
}

void FrmRelEnt::limpiar() {
    for (QLineEdit* t : {txtIdrel, txtTipo, txtcodcli, txtNomcli, txtDescrip, txtSubtotal, txtIva, txtTotal}) t->clear();
    dtpDesde->setDate(hoy());
    DtpHasta->setDate(hoy());
    detalles_->limpiar();
    // the line id, the save's key, stays out of reach (emptying the sheet shows its columns again)
    detalles_->ocultar_columna(10);
    detalles_->set_filas(1);
    fpDetalles->aplicar_estructura();
}

void FrmRelEnt::preparar_fila(int fila) {
    inicializar_fila_relacion(*detalles_, fila);
    // the drivers and the plates offered in the row's cells
    QString choferes, placas;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + sesion().concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")) +
                 QStringLiteral(" AS n FROM trabajador WHERE (cond_laboral IS NULL OR cond_laboral <> 'Liquidado') AND chofer = ? "
                                "ORDER BY apellido"),
                 {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente()) choferes += QLatin1Char('\t') + rs.texto(QStringLiteral("n"));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT veh_pla FROM vehiculo ORDER BY veh_id"));
        for (; !rs.eof(); rs.siguiente()) placas += QLatin1Char('\t') + rs.texto(QStringLiteral("veh_pla"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    detalles_->set_lista(8, fila, choferes);
    detalles_->set_lista(9, fila, placas);
}

std::vector<LineaRelacionMateria> FrmRelEnt::lineas() const {
    std::vector<LineaRelacionMateria> l;
    const Hoja& h = *detalles_;
    for (int f = 1; f <= h.filas(); ++f)
        l.push_back({int(numero_celda(h, 10, f)), leer_fecha(h.texto(1, f)), h.texto(2, f), h.texto(3, f), h.texto(4, f), numero_celda(h, 5, f),
                     numero_celda(h, 6, f), h.texto(8, f), h.texto(9, f)});
    return l;
}

void FrmRelEnt::calcular_totales_relacion() {
    const TotalesRelacion t = totales_relacion_materia(lineas(), hoy());
    txtSubtotal->setText(monto_transporte(t.subtotal));
    txtIva->setText(monto_transporte(t.iva));
    txtTotal->setText(monto_transporte(t.total));
}

void FrmRelEnt::imprimir() {
    if (!es_numero(txtIdrel->text())) return;
    try {
        imprimir_relacion_materia_hoja(*reporte_, txtIdrel->text().trimmed().toInt(), dtpDesde->date(), DtpHasta->date(), txtNomcli->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmRelEnt::cargar_relacion() {
    // leaving the number box without a number loads nothing and keeps the typed lines
    if (!es_numero(txtIdrel->text())) return;
    try {
        const RelacionMateria r = cargar_relacion_materia(txtIdrel->text().trimmed().toInt());
        detalles_->limpiar();
        detalles_->ocultar_columna(10);
        detalles_->set_filas(1);
        preparar_fila(1);
        if (r.existe) {
            dtpDesde->setDate(r.desde);
            DtpHasta->setDate(r.hasta);
            txtTipo->setText(r.tipo);
            txtcodcli->setText(r.codcli);
            txtNomcli->setText(r.nombre_cliente);
            txtDescrip->setText(r.concepto);
        }
        int f = 1;
        for (const LineaRelacionMateria& l : r.lineas) {
            if (f > 1) preparar_fila(f);
            escribir_linea_relacion(*detalles_, f++, l);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpDetalles->aplicar_estructura();
    calcular_totales_relacion();
    imprimir();
}

void FrmRelEnt::nueva() {
    if (!permiso_transporte(1)) return;
    limpiar();
    reporte_->set_filas(0);
    reporte_->set_columnas(0);
    fpReporte->aplicar_estructura();
    preparar_fila(1);
    habilitar_botones_relacion(false);
    txtIdrel->setText(QStringLiteral("(Nuevo)"));
    dtpDesde->setFocus();
}

void FrmRelEnt::buscar() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 27;
    t.busqueda_texto = txtIdrel->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_valor2.isEmpty()) return;
    habilitar_botones_relacion(false);
    txtIdrel->setText(t.busqueda_valor2);
    cargar_relacion();
}

void FrmRelEnt::guardar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0 || tiene_permiso_accion(1) == 0)
        return mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
    if (txtcodcli->text().isEmpty() || txtTipo->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un cliente"));
    if (preguntar(QStringLiteral("¿Confirma guarda la relación?"))) {
        RelacionMateria r;
        r.id = es_numero(txtIdrel->text()) ? txtIdrel->text().trimmed().toInt() : 0;
        r.desde = dtpDesde->date();
        r.hasta = DtpHasta->date();
        r.tipo = txtTipo->text();
        r.codcli = txtcodcli->text();
        r.concepto = txtDescrip->text();
        r.lineas = lineas();
        try {
            ultimo_guardado_ = guardar_relacion_materia(r);
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());  // the form keeps what was typed
        }
    }
    limpiar();
    habilitar_botones_relacion(true);
    if (ultimo_guardado_ > 0) {
        habilitar_botones_relacion(false);
        txtIdrel->setText(QString::number(ultimo_guardado_));
        cargar_relacion();
    }
}

void FrmRelEnt::eliminar() {
    if (!es_numero(txtIdrel->text())) return;
    if (!permiso_transporte(3)) return;
    const int id = txtIdrel->text().trimmed().toInt();
    if (!preguntar(QStringLiteral("¿Confirma Eliminar la relación número ") + QString::number(id) + QStringLiteral("?"))) return;
    try {
        eliminar_relacion_materia(id);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
    cancelar();
}

void FrmRelEnt::cancelar() {
    ultimo_guardado_ = 0;
    limpiar();
    habilitar_botones_relacion(true);
    reporte_->set_filas(0);
    reporte_->set_columnas(0);
    fpReporte->aplicar_estructura();
}

void FrmRelEnt::tecla_detalles(int tecla) {
    Hoja& h = *detalles_;
    const int fila = fpDetalles->currentIndex().row() + 1;
    const int col = fpDetalles->currentIndex().column() + 1;
    // a grid laid out again loses its active cell: it goes back where it was, in the rows left
    const auto volver = [this, &h, fila, col] {
        if (fila >= 1 && col >= 1)
            fpDetalles->setCurrentIndex(fpDetalles->model()->index(std::min(fila, h.filas()) - 1, col - 1));
    };
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) && col == 9 && fila == h.filas() &&
        !h.texto(1, h.filas()).isEmpty()) {
        h.set_filas(h.filas() + 1);
        preparar_fila(h.filas());
        fpDetalles->aplicar_estructura();
        volver();
    }
    if (tecla == Qt::Key_Up && h.filas() > 1 && fila >= 1 && h.texto(1, fila).isEmpty()) {
        h.set_filas(h.filas() - 1);
        fpDetalles->aplicar_estructura();
        volver();
    }
    if (tecla == Qt::Key_Delete && h.filas() > 1 && fila >= 1 && fila <= h.filas()) {
        const int id = int(numero_celda(h, 10, fila));
        if (id > 0 && !permiso_transporte(3)) return;
        if (!preguntar(QStringLiteral("¿Confirma eliminar el item seleccionado?"))) return;
        try {
            if (id > 0) eliminar_linea_relacion_materia(id, txtIdrel->text().trimmed().toInt());
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());
        }
        for (int f = fila; f < h.filas(); ++f) {
            for (int c = 1; c <= 10; ++c)
                if (c != 7) h.escribir(c, f, h.dato(c, f + 1));
            h.set_lista(8, f, h.lista(8, f + 1));
            h.set_lista(9, f, h.lista(9, f + 1));
        }
        h.set_filas(h.filas() - 1);
        fpDetalles->aplicar_estructura();
        volver();
    }
}

void FrmRelEnt::describir_cliente() {
    if (const auto c = cliente_por_codigo(txtcodcli->text(), txtTipo->text())) {
        txtTipo->setText(c->tipo);
        txtNomcli->setText(c->nombre);
    }
}

void FrmRelEnt::elegir_cliente() {
    const QString codigo = elegir_codigo_cliente(txtcodcli->text());
    if (!traspaso().busqueda_valor2.isEmpty()) txtTipo->setText(traspaso().busqueda_valor2);
    if (codigo.isEmpty()) return;
    txtcodcli->setText(codigo);
    describir_cliente();
    txtDescrip->setFocus();
}

bool FrmRelEnt::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcodcli && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            elegir_cliente();
            return true;
        }
        if (k == Qt::Key_F4 || k == Qt::Key_F5) {
            // F4 the client search, F5 the client master: both hand back the type and the code
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_valor2.clear();
            t.busqueda_texto = txtcodcli->text();
            t.busqueda_tipo = 2;
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(k == Qt::Key_F4 ? QStringLiteral("FrmBusAsi") : QStringLiteral("FrmCli"));
            if (!t.busqueda_valor2.isEmpty()) {
                txtTipo->setText(t.busqueda_valor2);
                txtcodcli->setText(t.busqueda_codigo);
                describir_cliente();
                txtDescrip->setFocus();
            }
            return true;
        }
    }
    // the keys typed into a cell's editor come on to the grid: they are the editor's (Enter there
    // is taken once the editor has handed its text to the cell)
    if (o == fpDetalles && e->type() == QEvent::KeyPress && !fpDetalles->editando()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        tecla_detalles(k);
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            mover_a_siguiente_celda(fpDetalles);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- the report

namespace {

VarianteReporte variante_rep_rel_ent() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepRelEnt");
    // built, printed and exported from the main toolbar only: F4 and F5 belong to the client box
    v.teclas = false;
    v.titulo = QStringLiteral("Reporte de Relación de Entregas");
    v.modulo = QStringLiteral("Transporte");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_cliente = true;
    v.etiqueta_cliente = QStringLiteral("Efectuadas a:");
    v.nombres.nombre = QStringLiteral("txtNomcli");
    v.auditoria_reporte = [](const MarcoReporte& m) {
        return QStringLiteral("Consultó reporte Relación de entregas de Materia Prima periodo ") + m.DTPDesde->date().toString(kFecha) +
               QStringLiteral(" Al ") + m.DTPHasta->date().toString(kFecha);
    };
    v.auditoria_al_empezar = true;
    return v;
}

}  // namespace

FrmRepRelEnt::FrmRepRelEnt(QWidget* padre)
    : MarcoReporte(variante_rep_rel_ent(),
                   [](MarcoReporte& m, Hoja& h) {
                       // a client is chosen by its type and code together
                       const QString tipo = m.txtTipo->text().trimmed(), codigo = m.txtCodigo->text().trimmed();
                       const bool cliente = !tipo.isEmpty() && !codigo.isEmpty();
                       reporte_relaciones_materia_hoja(h, m.DTPDesde->date(), m.DTPHasta->date(), cliente ? tipo : QString(),
                                                       cliente ? codigo : QString());
                   },
                   padre) {
    terminar_carga();
    txtCodigo->setObjectName(QStringLiteral("txtcodcli"));
    // F5 reaches the box (the client master) instead of the report keys
    txtCodigo->setProperty("teclas_propias", true);
    // a code typed by hand: its client's type and name (one of the type in the box first)
    al_salir(txtCodigo, [this] { describir_cliente(); });
}

void FrmRepRelEnt::describir_cliente() {
    if (const auto c = cliente_por_codigo(txtCodigo->text().trimmed(), txtTipo->text())) {
        txtTipo->setText(c->tipo);
        lblNombre->setText(c->nombre);
    }
}

void FrmRepRelEnt::elegir_cliente() {
    const QString codigo = elegir_codigo_cliente(txtCodigo->text());
    // the type chosen in the search stays with its code
    if (!traspaso().busqueda_valor2.isEmpty()) txtTipo->setText(traspaso().busqueda_valor2);
    if (codigo.isEmpty()) return;
    txtCodigo->setText(codigo);
    describir_cliente();
    fpReporte->setFocus();
}

void FrmRepRelEnt::buscar_cliente() {
    // the boxes change only when a client is chosen
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = txtCodigo->text();
    t.busqueda_tipo = 2;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (t.busqueda_valor2.isEmpty()) return;
    txtTipo->setText(t.busqueda_valor2);
    txtCodigo->setText(t.busqueda_codigo);
    describir_cliente();
    fpReporte->setFocus();
}

void FrmRepRelEnt::cliente_nuevo() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    contexto_menu().refrescar_al_volver = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
    if (t.busqueda_valor2.isEmpty()) return;
    txtTipo->setText(t.busqueda_valor2);
    txtCodigo->setText(t.busqueda_codigo);
    describir_cliente();
    fpReporte->setFocus();
}

bool FrmRepRelEnt::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodigo) {
        const auto tecla = [e] { return static_cast<QKeyEvent*>(e)->key(); };
        if (e->type() == QEvent::KeyPress && (tecla() == Qt::Key_Return || tecla() == Qt::Key_Enter)) {
            elegir_cliente();
            return true;
        }
        if (e->type() == QEvent::KeyRelease && tecla() == Qt::Key_F5) {
            cliente_nuevo();
            return true;
        }
        if (e->type() == QEvent::KeyRelease && tecla() == Qt::Key_F4) {
            buscar_cliente();
            return true;
        }
    }
    return MarcoReporte::eventFilter(o, e);
}

}  // namespace morvel
