#include "production/frm_pro_dia.h"

#include "core/ui/formularios.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "production/formulas.h"
#include "production/frm_aju_ord.h"
#include "production/orden_produccion.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "production/continuous/produccion_continua.h"
#include "production/rutinas_produccion.h"
#include "production/trabajador_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
constexpr int kColumnas = 12;

int clave_combo(const QComboBox* c) {
    if (c->currentIndex() < 1) return 0;
    return valor_oculto_combo(c->currentText()).toInt();
}

void elegir_clave(QComboBox* c, int id) {
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)).toInt() == id) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(0);
}

// The company switch "Validar Inventario en producción diaria".
bool validar_existencia_en_produccion() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT viep FROM empresa"));
    return !rs.eof() && a_entero(rs.campo(0)) != 0;
}

double cifra(const QLineEdit* c) {
    double v = 0;
    return leer_numero_regional(c->text().trimmed(), v) ? v : 0;
}

}  // namespace

FrmProDia::FrmProDia(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmProDia"));
    setWindowTitle(QStringLiteral("Producción Diaria"));
    auto* capa = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    capa->addLayout(g);
    auto caja = [&](const char* n, bool solo_lectura = false) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        return c;
    };
    auto lista = [&](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    txtNro = caja("txtNro", true);
    txtNroOrden = caja("txtNroOrden", true);
    DtpFI = new QDateEdit(QDate::currentDate(), this);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    DtpFI->setCalendarPopup(true);
    DtpFF = new QDateEdit(QDate::currentDate(), this);
    DtpFF->setObjectName(QStringLiteral("DtpFF"));
    DtpFF->setCalendarPopup(true);
    DtpHora1 = new QTimeEdit(QTime::currentTime(), this);
    DtpHora1->setObjectName(QStringLiteral("DtpHora1"));
    DtpHora1->setDisplayFormat(QStringLiteral("HH:mm"));
    DtpHora2 = new QTimeEdit(QTime::currentTime(), this);
    DtpHora2->setObjectName(QStringLiteral("DtpHora2"));
    DtpHora2->setDisplayFormat(QStringLiteral("HH:mm"));
    txtHora = caja("txtHora");
    txtCodTrab = caja("txtCodTrab");
    txtNombre = caja("txtNombre", true);
    txtcodart = caja("txtcodart", true);
    txtDescArt = caja("txtDescArt", true);
    txtCodigo = caja("txtCodigo", true);
    txtCant = caja("txtCant");
    txtTotal = caja("txtTotal");
    txtLote = caja("txtLote");
    txtObser = caja("txtObser");
    cmbAlmacen = lista("cmbAlmacen");
    cmbDpto = lista("cmbDpto");
    cmbClas = lista("cmbClas");
    cmbMaquina = lista("cmbMaquina");
    chkDerivados = new QCheckBox(QStringLiteral("Derivados"), this);
    chkDerivados->setObjectName(QStringLiteral("chkDerivados"));
    int f = 0;
    auto etiqueta = [&](const char* t, int fila, int col) { g->addWidget(new QLabel(QString::fromUtf8(t), this), fila, col); };
    etiqueta("Nro:", f, 0);
    g->addWidget(txtNro, f, 1);
    etiqueta("Orden:", f, 2);
    g->addWidget(txtNroOrden, f, 3);
    etiqueta("Batch/PT:", f, 4);
    g->addWidget(txtCodigo, f++, 5);
    etiqueta("Producto:", f, 0);
    g->addWidget(txtcodart, f, 1);
    g->addWidget(txtDescArt, f, 2, 1, 3);
    g->addWidget(chkDerivados, f++, 5);
    etiqueta("Inicio:", f, 0);
    g->addWidget(DtpFI, f, 1);
    g->addWidget(DtpHora1, f, 2);
    etiqueta("Fin:", f, 3);
    g->addWidget(DtpFF, f, 4);
    g->addWidget(DtpHora2, f++, 5);
    etiqueta("Responsable:", f, 0);
    g->addWidget(txtCodTrab, f, 1);
    g->addWidget(txtNombre, f, 2, 1, 2);
    etiqueta("Descanso:", f, 4);
    g->addWidget(txtHora, f++, 5);
    etiqueta("Departamento:", f, 0);
    g->addWidget(cmbDpto, f, 1, 1, 2);
    etiqueta("Tarea:", f, 3);
    g->addWidget(cmbClas, f++, 4, 1, 2);
    etiqueta("Maquinaria:", f, 0);
    g->addWidget(cmbMaquina, f, 1, 1, 2);
    lblAlmacen = new QLabel(QStringLiteral("Almacén Destino:"), this);
    lblAlmacen->setObjectName(QStringLiteral("lblEtiqueta10"));
    g->addWidget(lblAlmacen, f, 3);
    g->addWidget(cmbAlmacen, f++, 4, 1, 2);
    etiqueta("Cantidad Producida:", f, 0);
    g->addWidget(txtCant, f, 1);
    etiqueta("Cantidad Real:", f, 2);
    g->addWidget(txtTotal, f, 3);
    etiqueta("Lote:", f, 4);
    g->addWidget(txtLote, f++, 5);
    etiqueta("Observación:", f, 0);
    g->addWidget(txtObser, f++, 1, 1, 5);
    grilla_->set_columnas(kColumnas);
    grilla_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                   QStringLiteral("Cantidad"), QStringLiteral("Almacén")});
    fpDetalles = new VistaHoja(*grilla_, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    capa->addWidget(fpDetalles, 1);
    auto* botones = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEli = new QPushButton(QStringLiteral("Anular"), this);
    cmdEli->setObjectName(QStringLiteral("cmdEli"));
    cmdAjuste = new QPushButton(QStringLiteral("Ajustar"), this);
    cmdAjuste->setObjectName(QStringLiteral("cmdAjuste"));
    cmdOpe = new QPushButton(QStringLiteral("..."), this);
    cmdOpe->setObjectName(QStringLiteral("cmdOpe"));
    cmdOpe->setToolTip(QStringLiteral("Asignar más operadores a la producción diaria"));
    cmdVerMas = new QPushButton(QStringLiteral("Ver más"), this);
    cmdVerMas->setObjectName(QStringLiteral("cmdVerMas"));
    cmdVerMas->setToolTip(QStringLiteral("Agrega más insumos o materia prima a la producción en fechas posteriores"));
    for (QPushButton* b : {cmdAdd, cmdEli, cmdAjuste, cmdOpe, cmdVerMas}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    capa->addLayout(botones);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmProDia::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmProDia::anular);
    connect(cmdAjuste, &QPushButton::clicked, this, &FrmProDia::abrir_ajuste_orden);
    connect(cmdOpe, &QPushButton::clicked, this, &FrmProDia::abrir_operadores);
    connect(cmdVerMas, &QPushButton::clicked, this, &FrmProDia::ver_mas);
    produccion_operaciones().clear();
    connect(txtCodTrab, &QLineEdit::editingFinished, this, &FrmProDia::validar_trabajador_caja);
    connect(chkDerivados, &QCheckBox::clicked, this, &FrmProDia::cambiar_derivados);

    aplicar_estilo_formulario(this);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto ORDER BY dpt_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion ORDER BY cla_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMaquina, QStringLiteral("SELECT maq_id, maq_des FROM maquinaria ORDER BY maq_des"));
    txtNro->setText(QStringLiteral("0"));
}

FrmProDia::~FrmProDia() = default;

void FrmProDia::llenar_materiales(const ProduccionDiaria& p) {
    Hoja& h = *grilla_;
    h.set_filas(0);
    h.set_filas(int(p.materiales.size()));
    int r = 1;
    for (const MaterialProduccion& m : p.materiales) {
        h.escribir_texto(1, r, m.codigo);
        h.escribir_texto(2, r, m.descripcion);
        h.escribir_numero(4, r, m.cantidad);
        h.escribir_numero(5, r, m.almacen);
        h.escribir_numero(6, r, m.mid_id);
        h.escribir_numero(7, r, m.mi_id);
        h.escribir_numero(8, r, m.base);
        h.escribir_texto(9, r, m.merma ? QStringLiteral("1") : QStringLiteral("0"));
        h.escribir_texto(11, r, m.lote);
        if (m.vencimiento.toDate().isValid()) h.escribir_texto(12, r, m.vencimiento.toDate().toString(Qt::ISODate));
        ++r;
    }
    for (int c = 6; c <= kColumnas; ++c) h.ocultar_columna(c);
    fpDetalles->aplicar_estructura();
}

void FrmProDia::cargar() {
    try {
        Traspaso& t = traspaso();
        ProduccionDiaria p;
        const QString uuid = traspaso_produccion().produccion_uuid.trimmed();
        const bool derivada = !uuid.isEmpty() && cargar_produccion_derivada(uuid, p);
        if (derivada || (t.movimiento_inventario_id > 0 && cargar_produccion_diaria(t.movimiento_inventario_id, t.almacen_actual, p))) {
            entrada_ = p.mi_id;
            almacen_entrada_ = p.almacen;
            // The stored operators, so that a save keeps them.
            produccion_operaciones() = cargar_operadores_movimiento(entrada_, almacen_entrada_);
            if (derivada) {
                uuid_ = p.uuid;
                cantidad_anterior_ = p.producido;
                chkDerivados->setChecked(true);
                cambiar_derivados();
            }
            txtNro->setText(QString::number(p.mi_id));
            DtpFI->setDate(p.fecha);
            DtpHora1->setTime(p.hora_inicio);
            if (p.fecha_fin.isValid()) DtpFF->setDate(p.fecha_fin);
            DtpHora2->setTime(p.hora_fin);
            txtHora->setText(formatear_decimales(p.horas_descanso, 2));
            txtCant->setText(formatear_decimales(p.producido, 2));
            txtTotal->setText(formatear_decimales(p.cantidad_real, 2));
            txtLote->setText(p.lote);
            txtObser->setText(p.observacion);
            cmbAlmacen->setEnabled(false);
        } else {
            const int orden = traspaso_produccion().produccion_orden_numero;
            OrdenProduccion o;
            if (orden <= 0 || !cargar_orden_produccion(orden, o)) return;
            p.op_id = orden;
            p.almacen = o.op_alm;
            p.trabajador = o.op_trab;
            p.batch = o.op_batch;
            p.codigo = o.op_art;
            const double pendiente = std::max(0.0, o.op_cant - cantidad_producida_orden(orden));
            Formula f;
            const int descarga = cargar_formula(o.op_batch, f) && f.enc_alm > 0 ? f.enc_alm : o.op_alm;
            for (const RenglonOrden& r : renglones_formula_orden(o.op_batch, pendiente))
                p.materiales.push_back({r.ren_art, r.ren_des, r.ren_cant, descarga, 0, 0, r.enc_cant});
            txtCant->setText(formatear_decimales(pendiente, 2));
            txtTotal->setText(formatear_decimales(pendiente, 2));
        }
        txtNroOrden->setText(p.op_id > 0 ? QString::number(p.op_id) : QString());
        txtCodTrab->setText(p.trabajador > 0 ? QString::number(p.trabajador) : QString());
        validar_trabajador_caja();
        txtcodart->setText(p.codigo);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {p.codigo});
        txtDescArt->setText(rs.eof() ? p.descripcion : rs.texto(QStringLiteral("descripcion")));
        rs.cerrar();
        txtCodigo->setText(p.batch > 0 ? QString::number(p.batch) : QString());
        cmbAlmacen->setCurrentIndex(std::max(0, cmbAlmacen->findData(p.almacen)));
        elegir_clave(cmbDpto, p.dpto);
        elegir_clave(cmbClas, p.tarea);
        elegir_clave(cmbMaquina, p.maquina);
        llenar_materiales(p);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::leer(ProduccionDiaria& p) const {
    p.derivados = chkDerivados->isChecked();
    p.uuid = uuid_;
    p.mi_id = entrada_;
    p.almacen = entrada_ > 0 ? almacen_entrada_ : cmbAlmacen->currentData().toInt();
    p.fecha = DtpFI->date();
    p.hora_inicio = DtpHora1->time();
    p.hora_fin = DtpHora2->time();
    p.fecha_fin = DtpFF->date();
    p.horas_descanso = cifra(txtHora);
    p.maquina = clave_combo(cmbMaquina);
    p.trabajador = txtCodTrab->text().trimmed().toInt();
    p.op_id = txtNroOrden->text().trimmed().toInt();
    p.dpto = clave_combo(cmbDpto);
    p.tarea = clave_combo(cmbClas);
    p.batch = txtCodigo->text().trimmed().toInt();
    p.observacion = txtObser->text();
    p.codigo = txtcodart->text().trimmed();
    p.descripcion = txtDescArt->text();
    p.producido = cifra(txtCant);
    p.cantidad_real = cifra(txtTotal);
    p.lote = txtLote->text().trimmed();
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r) {
        MaterialProduccion m;
        m.codigo = h.texto(1, r).trimmed();
        m.descripcion = h.texto(2, r);
        m.cantidad = h.numero(4, r);
        m.almacen = int(h.numero(5, r));
        m.mid_id = int(h.numero(6, r));
        m.mi_id = int(h.numero(7, r));
        m.base = h.numero(8, r);
        m.merma = h.texto(9, r) == QLatin1String("1");
        m.lote = h.texto(11, r);
        const QDate vence = QDate::fromString(h.texto(12, r), Qt::ISODate);
        if (vence.isValid()) m.vencimiento = vence;
        p.materiales.push_back(m);
    }
    // The run's own operator, unless the operators window lists that worker, and the others.
    p.operadores.clear();
    bool propio = false;
    for (const OperadorProduccion& o : produccion_operaciones()) propio = propio || o.trabajador == p.trabajador;
    if (!propio) p.operadores.push_back({p.trabajador, p.tarea, 0});
    for (const OperadorProduccion& o : produccion_operaciones()) p.operadores.push_back(o);
}

void FrmProDia::abrir_operadores() {
    const Traspaso& t = traspaso();
    if (entrada_ > 0 && almacen_entrada_ > 0) {
        try {
            produccion_operaciones() = cargar_operadores_movimiento(entrada_, almacen_entrada_);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    Q_UNUSED(t);
    traspaso().movimiento_inventario_id = entrada_;
    traspaso().almacen_actual = almacen_entrada_;
    mostrar_formulario_por_nombre(QStringLiteral("FrmOperPd"));
}

void FrmProDia::ver_mas() {
    Traspaso& t = traspaso();
    const int mov = t.movimiento_inventario_id, alm = t.almacen_actual;
    t.movimiento_inventario_id = entrada_;
    t.almacen_actual = almacen_entrada_;
    TraspasoContinua& c = traspaso_continua();
    c.articulo = txtcodart->text().trimmed();
    c.fecha = DtpFI->date();
    c.cantidad = cifra(txtTotal);
    mostrar_formulario_por_nombre(QStringLiteral("FrmContinuaProd"));
    t.movimiento_inventario_id = mov;
    t.almacen_actual = alm;
}

void FrmProDia::guardar() {
    if (!tiene_permiso_accion(1) || (entrada_ > 0 && !tiene_permiso_accion(2))) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    ProduccionDiaria p;
    leer(p);
    try {
        const QString motivo = validar_produccion_diaria(p);
        if (!motivo.isEmpty()) {
            mostrar_advertencia(motivo);
            return;
        }
        if (p.derivados) {
            const QString falta = validar_cantidades_derivados(p, cantidad_anterior_);
            if (!falta.isEmpty()) {
                mostrar_advertencia(falta);
                return;
            }
        } else if (entrada_ == 0 && validar_existencia_en_produccion()) {
            const QString faltan = validar_inventario_produccion(p);
            if (!faltan.isEmpty()) {
                mostrar_advertencia(QStringLiteral("Verifique los siguientes artículos en los almacenes:\n") + faltan);
                return;
            }
        }
        if (!preguntar(QStringLiteral("¿Confirma registrar el movimiento en inventario?"))) return;
        if (p.derivados) {
            guardar_produccion_derivados(p);
            uuid_ = p.uuid;
            entrada_ = p.mi_id;
        } else {
            entrada_ = guardar_produccion_diaria(p).mi_id;
        }
        almacen_entrada_ = p.almacen;
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::anular() {
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (entrada_ == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma ANULAR el Movimiento?"))) return;
    const auto motivo = ui().entrada(QStringLiteral("Anulación"), QStringLiteral("Introduzca el motivo de la anulación"), {});
    try {
        if (!uuid_.isEmpty())
            anular_produccion_derivada(uuid_, motivo ? *motivo : QString());
        else
            anular_produccion_diaria(entrada_, almacen_entrada_, motivo ? *motivo : QString());
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::abrir_ajuste_orden() {
    if (entrada_ == 0) {
        mostrar_advertencia(QStringLiteral("No hay movimientos que ajustar"));
        return;
    }
    if (!tiene_permiso_accion(2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    try {
        if (autorizar_con_clave_supervisor().isEmpty()) return;
        ProduccionDiaria p;
        leer(p);
        AjusteProduccion a;
        a.entrada = entrada_;
        a.almacen = almacen_entrada_;
        a.op_id = p.op_id;
        a.batch = p.batch;
        a.fecha = p.fecha;
        a.hora_inicio = p.hora_inicio;
        a.hora_fin = p.hora_fin;
        a.fecha_fin = p.fecha_fin;
        a.trabajador = p.trabajador;
        a.dpto = p.dpto;
        a.tarea = p.tarea;
        FrmAjuOrd f(this);
        f.preparar(a, p.codigo + QLatin1Char(' ') + p.descripcion);
        ui().ejecutar_modal(f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProDia::cambiar_derivados() {
    lblAlmacen->setText(chkDerivados->isChecked() ? QStringLiteral("Almacén Descarga") : QStringLiteral("Almacén Destino"));
}

void FrmProDia::validar_trabajador_caja() {
    try {
        const TrabajadorProduccion t = buscar_trabajador_produccion(txtCodTrab->text());
        if (t.id > 0) txtCodTrab->setText(QString::number(t.id));
        txtNombre->setText(t.nombre);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
