#include "sales/comisiones/frm_comision.h"

#include "config/formularios_config.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_comisiones.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "sales/comisiones/esquemas_comision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kMenuComision = QStringLiteral("06.013");
constexpr int kFilasRangos = 10;

// The bracket grid: Desde, Hasta, Porcentaje and the hidden bracket id.
void preparar_grilla_rangos(Hoja& h, int filas) {
    h.limpiar();
    h.set_columnas(4);
    h.set_filas(filas);
    h.set_titulos_columnas({QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Porcentaje"), QStringLiteral("Id")});
    h.ocultar_columna(4);
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= 3; ++c) h.set_formato(c, f, QStringLiteral("#,##0.00"));
}

void escribir_rango(Hoja& h, int fila, const RangoComision& r) {
    if (fila > h.filas()) h.set_filas(fila);
    h.escribir_numero(1, fila, r.desde);
    h.escribir_numero(2, fila, r.hasta);
    h.escribir_numero(3, fila, r.porcentaje);
    h.escribir_numero(4, fila, r.id);
    for (int c = 1; c <= 3; ++c) h.set_formato(c, fila, QStringLiteral("#,##0.00"));
}

RangoComision leer_rango(const Hoja& h, int fila) {
    RangoComision r;
    r.desde = h.numero(1, fila);
    r.hasta = h.numero(2, fila);
    r.porcentaje = h.numero(3, fila);
    r.id = int(h.numero(4, fila));
    return r;
}

// An item of the schemes' list; a listed scheme shows the first of the main window's small pictures.
QTreeWidgetItem* fila_lista(const QStringList& textos, bool esquema = true) {
    auto* i = new QTreeWidgetItem(textos);
    if (esquema) i->setIcon(0, imagen_cv(1));
    return i;
}

VistaHoja* crear_grilla(QWidget* padre, Hoja& h) {
    auto* v = new VistaHoja(h, padre);
    v->setObjectName(QStringLiteral("fpDestino"));
    v->fijar_rango_columna(3, -99999999.99, 99999999.99);  // "Porcentaje"
    return v;
}

}  // namespace

// ---------------------------------------------------------------- FrmComision
FrmComision::FrmComision(QWidget* padre) : QDialog(padre), destino_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmComision"));
    setWindowTitle(QStringLiteral("Comisión"));
    Lista = crear_lista(this, QStringLiteral("Lista"),
                        {QStringLiteral("Id"), QStringLiteral("Descripción"), QStringLiteral("comision"), QStringLiteral("Base"),
                         QStringLiteral("Activo")});
    fraSeleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    txtId = new QLineEdit(fraSeleccion);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setReadOnly(true);
    txtDescrip = new QLineEdit(fraSeleccion);
    txtDescrip->setObjectName(QStringLiteral("txtDescrip"));
    cmbCom = new QComboBox(fraSeleccion);
    cmbCom->setObjectName(QStringLiteral("cmbCom"));
    cmbCom->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Ventas"), QStringLiteral("Cobranza")});
    cmbBase = new QComboBox(fraSeleccion);
    cmbBase->setObjectName(QStringLiteral("cmbBase"));
    cmbBase->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Cantidad"), QStringLiteral("Montos"), QStringLiteral("Días")});
    ChkActivo = new QCheckBox(QStringLiteral("Activo"), fraSeleccion);
    ChkActivo->setObjectName(QStringLiteral("ChkActivo"));
    fpDestino = crear_grilla(fraSeleccion, *destino_);
    fpDestino->installEventFilter(this);
    auto* f = new QFormLayout(fraSeleccion);
    f->addRow(QStringLiteral("ID:"), txtId);
    f->addRow(QStringLiteral("Descripción:"), txtDescrip);
    f->addRow(QStringLiteral("Comisión:"), cmbCom);
    f->addRow(QStringLiteral("Con base en:"), cmbBase);
    f->addRow(QString(), ChkActivo);
    f->addRow(fpDestino);
    cmdArt = crear_boton(this, QStringLiteral("cmdArt"), QStringLiteral("Grupo Artículo"));
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addWidget(fraSeleccion);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdArt);
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_comision(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmComision::guardar_comision);
    connect(cmdArt, &QPushButton::clicked, this, &FrmComision::grupos_articulo);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    limpiar_comision();
}

FrmComision::~FrmComision() = default;

void FrmComision::limpiar_comision() {
    txtId->clear();
    txtDescrip->clear();
    cmbCom->setCurrentIndex(0);
    cmbBase->setCurrentIndex(0);
    ChkActivo->setChecked(false);
    preparar_grilla_rangos(*destino_, kFilasRangos);
    fpDestino->aplicar_estructura();
    cmdArt->setEnabled(false);
    cargar_lista_comisiones();
}

void FrmComision::cargar_lista_comisiones() {
    fraSeleccion->setEnabled(false);
    Lista->clear();
    Lista->addTopLevelItem(
        fila_lista(QStringList{QStringLiteral("(Nuevo)"), QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}, false));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT enc_id, enc_des, enc_com, enc_base, enc_act FROM enccomision ORDER BY enc_id"));
        for (; !rs.eof(); rs.siguiente())
            Lista->addTopLevelItem(fila_lista(
                QStringList{rs.texto(QStringLiteral("enc_id")), rs.texto(QStringLiteral("enc_des")), rs.texto(QStringLiteral("enc_com")),
                            rs.texto(QStringLiteral("enc_base")),
                            rs.entero(QStringLiteral("enc_act")) == -1 ? QStringLiteral("1") : QStringLiteral("0")}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmComision::mostrar_rangos(const std::vector<RangoComision>& rangos) {
    preparar_grilla_rangos(*destino_, std::max<int>(kFilasRangos, int(rangos.size())));
    int fila = 1;
    for (const RangoComision& r : rangos) escribir_rango(*destino_, fila++, r);
    fpDestino->aplicar_estructura();
}

void FrmComision::abrir_comision(QTreeWidgetItem* item) {
    if (!item) return;
    fraSeleccion->setEnabled(true);
    const bool nuevo = Lista->indexOfTopLevelItem(item) == 0;
    id_comision_ = nuevo ? 0 : item->text(0).toInt();
    txtId->setText(QString::number(id_comision_));
    cmdArt->setEnabled(!nuevo);
    try {
        mostrar_rangos(nuevo ? std::vector<RangoComision>{} : rangos_esquema_por_id(conexion(), id_comision_));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtDescrip->setText(item->text(1));
    cmbCom->setCurrentIndex(nuevo ? 0 : qBound(0, item->text(2).toInt(), 2));
    cmbBase->setCurrentIndex(nuevo ? 0 : qBound(0, item->text(3).toInt(), 3));
    ChkActivo->setChecked(item->text(4) == QLatin1String("1"));
}

void FrmComision::guardar_comision() {
    if (!permiso_escritura(kMenuComision, 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    EsquemaEditado e;
    e.id = fraSeleccion->isEnabled() ? id_comision_ : 0;
    e.descripcion = txtDescrip->text();
    e.tipo = fraSeleccion->isEnabled() ? cmbCom->currentIndex() : 0;
    e.base = cmbBase->currentIndex();
    e.activo = ChkActivo->isChecked();
    const QString error = validar_esquema(e);
    if (!error.isEmpty()) {
        mostrar_advertencia(error);
        (e.tipo < 1 ? static_cast<QWidget*>(cmbCom) : e.base < 1 ? static_cast<QWidget*>(cmbBase) : txtDescrip)->setFocus();
        return;
    }
    for (int f = 1; f <= destino_->filas(); ++f) e.filas.push_back(leer_rango(*destino_, f));
    try {
        guardar_esquema_comision(conexion(), e);
    } catch (const ErrorBD& x) {
        mostrar_advertencia(QString(), x.mensaje());
        return;
    }
    limpiar_comision();
}

void FrmComision::eliminar_rango(int fila) {
    if (fila < 1 || fila > destino_->filas()) return;
    const RangoComision r = leer_rango(*destino_, fila);
    if (!(r.desde > 0 && r.hasta > 0)) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el rango de la comisión seleccionado?"))) return;
    if (r.id > 0) {
        try {
            eliminar_rango_comision(conexion(), r.id);
        } catch (const ErrorBD& x) {
            mostrar_advertencia(QString(), x.mensaje());
            return;
        }
    }
    // the row leaves the grid and the rows below it move up one as they stand (a cell left blank
    // stays blank); the grid keeps its 10 rows
    const int filas = destino_->filas();
    for (int f = fila; f < filas; ++f) destino_->copiar_fila(f + 1, f);
    if (filas > kFilasRangos) {
        destino_->set_filas(filas - 1);
    } else {
        for (int c = 1; c <= 4; ++c) destino_->borrar(c, filas);
    }
    fpDestino->aplicar_estructura();
}

void FrmComision::grupos_articulo() {
    traspaso_comisiones().comision_seleccionada = txtId->text().toLong();
    mostrar_formulario_por_nombre(QStringLiteral("FrmCGArt"));
}

bool FrmComision::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDestino && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminar_rango(fpDestino->currentIndex().row() + 1);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- FrmCGArt
FrmCGArt::FrmCGArt(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCGArt"));
    setWindowTitle(QStringLiteral("Grupo de Artículos"));
    Lista = crear_lista(this, QStringLiteral("Lista"), {QStringLiteral("Grupo"), QStringLiteral("Descripción"), QStringLiteral("ok")});
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_grupo(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmCGArt::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_grupos_comision();
}

void FrmCGArt::cargar_grupos_comision() {
    Lista->clear();
    try {
        for (const GrupoEsquema& g : grupos_esquema(conexion(), int(traspaso_comisiones().comision_seleccionada))) {
            auto* i = new QTreeWidgetItem(QStringList{g.codigo, g.descripcion, g.asignado ? QStringLiteral("1") : QStringLiteral("0")});
            i->setCheckState(0, g.asignado ? Qt::Checked : Qt::Unchecked);
            Lista->addTopLevelItem(i);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCGArt::guardar() {
    std::vector<std::pair<QString, bool>> cambios;
    for (int k = 0; k < Lista->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* i = Lista->topLevelItem(k);
        const bool marcado = i->checkState(0) == Qt::Checked, guardado = i->text(2) == QLatin1String("1");
        if (marcado != guardado) cambios.emplace_back(i->text(0), marcado);
    }
    for (const QString& fallo : guardar_grupos_esquema(conexion(), int(traspaso_comisiones().comision_seleccionada), cambios))
        mostrar_advertencia(QString(), fallo);
    cargar_grupos_comision();
    mostrar_informacion(QStringLiteral("Proceso completado!!"));
}

void FrmCGArt::abrir_grupo(QTreeWidgetItem* item) {
    if (!item || item->text(2) == QLatin1String("0")) return;
    traspaso_comisiones().grupo_articulo_seleccionado = item->text(0);
    mostrar_formulario_por_nombre(QStringLiteral("FrmCGArtRenglones"));
}

// ---------------------------------------------------------------- FrmCGArtRenglones
FrmCGArtRenglones::FrmCGArtRenglones(QWidget* padre) : QDialog(padre), destino_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmCGArtRenglones"));
    setWindowTitle(QStringLiteral("Artículos personalizados"));
    Lista = crear_lista(this, QStringLiteral("Lista"), {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("ok")});
    lblDescripcion = new QLabel(this);
    lblDescripcion->setObjectName(QStringLiteral("lblDescripcion"));
    fpDestino = crear_grilla(this, *destino_);
    Actualizar = crear_boton(this, QStringLiteral("Actualizar"), QStringLiteral("Actualizar"));
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addWidget(lblDescripcion);
    capa->addWidget(fpDestino);
    auto* b = new QHBoxLayout;
    b->addWidget(Actualizar);
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir_articulo(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmCGArtRenglones::guardar);
    connect(Actualizar, &QPushButton::clicked, this, &FrmCGArtRenglones::actualizar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar_articulos_grupo();
}

FrmCGArtRenglones::~FrmCGArtRenglones() = default;

void FrmCGArtRenglones::cargar_articulos_grupo() {
    traspaso().articulo_codigo.clear();
    Lista->clear();
    try {
        for (const auto& [codigo, descripcion] : articulos_grupo(conexion(), traspaso_comisiones().grupo_articulo_seleccionado))
            Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{codigo, descripcion, QString()}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_rangos_articulo(QString());
}

void FrmCGArtRenglones::mostrar_rangos_articulo(const QString& codigo) {
    try {
        const std::vector<RangoComision> r =
            rangos_articulo_esquema(conexion(), int(traspaso_comisiones().comision_seleccionada), codigo);
        preparar_grilla_rangos(*destino_, int(r.size()));
        int fila = 1;
        for (const RangoComision& x : r) escribir_rango(*destino_, fila++, x);
    } catch (const ErrorBD&) {
        preparar_grilla_rangos(*destino_, 0);
    }
    fpDestino->aplicar_estructura();
}

void FrmCGArtRenglones::elegir_articulo(QTreeWidgetItem* item) {
    if (!item) return;
    traspaso().articulo_codigo = item->text(0);
    lblDescripcion->setText(item->text(1));
    mostrar_rangos_articulo(item->text(0));
}

void FrmCGArtRenglones::guardar() {
    const QString codigo = traspaso().articulo_codigo;
    if (codigo.isEmpty()) return;
    std::vector<RangoComision> filas;
    for (int f = 1; f <= destino_->filas(); ++f) filas.push_back(leer_rango(*destino_, f));
    try {
        guardar_rangos_articulo(conexion(), codigo, filas);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    lblDescripcion->clear();
    cargar_articulos_grupo();
    mostrar_informacion(QStringLiteral("Proceso completado!!!"));
}

void FrmCGArtRenglones::actualizar() {
    const QString codigo = traspaso().articulo_codigo;
    if (!preguntar(QStringLiteral("¿Confirma actualizar la información?"))) return;
    try {
        quitar_rangos_articulo(conexion(), codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_rangos_articulo(codigo);
}

}  // namespace morvel
