#include "assets/frm_activos_fijos.h"

#include "assets/activos.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_activos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kExito = QStringLiteral("Proceso realizado con Éxito!!!");

QTreeWidget* lista(QWidget* padre, const QString& nombre, const QStringList& titulos) {
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    return l;
}

// Every row of these lists shows the first of the main window's small pictures.
QTreeWidgetItem* fila(QTreeWidget* l, const QStringList& textos) {
    auto* i = new QTreeWidgetItem(l, textos);
    i->setIcon(0, imagen_cv(1));
    return i;
}

QLineEdit* caja(QWidget* padre, const QString& nombre) { return control<QLineEdit>(padre, nombre); }

// The account search on Enter or F4: the box's text is searched and the box gets the code chosen.
void buscar_cuenta(QLineEdit* c) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = 0;
    t.busqueda_texto = c->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    c->setText(t.busqueda_codigo);
}

class BusquedaCuenta : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
                buscar_cuenta(static_cast<QLineEdit*>(o));
                return true;
            }
        }
        return false;
    }
};

void con_busqueda_cuenta(QLineEdit* c) { c->installEventFilter(new BusquedaCuenta(c)); }

bool fallo(const std::exception& e) {
    if (auto* a = dynamic_cast<const ErrorActivo*>(&e)) mostrar_advertencia(a->mensaje());
    else if (auto* b = dynamic_cast<const ErrorBD*>(&e)) mostrar_advertencia(QString(), b->mensaje());
    else mostrar_advertencia(QString(), QString::fromStdString(e.what()));
    return false;
}

int grupo_actual() { return traspaso_activos().activo_fijo_modo; }

}  // namespace

// ---------------------------------------------------------------- FrmActivosFijos

FrmActivosFijos::FrmActivosFijos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmActivosFijos"));
    setWindowTitle(QStringLiteral("Grupo Activos Fijos"));
    // no report sheet: F6 and F7 (and the toolbar's print and export) have nothing to act on
    setProperty("sin_lista_reporte", true);
    auto* v = new QVBoxLayout(this);
    auto* f = new QHBoxLayout;
    txtDescrip = caja(this, QStringLiteral("txtDescrip"));
    txtDebe = caja(this, QStringLiteral("txtDebe"));
    txtHaber = caja(this, QStringLiteral("txtHaber"));
    f->addWidget(txtDescrip, 3);
    f->addWidget(txtDebe, 1);
    f->addWidget(txtHaber, 1);
    v->addLayout(f);
    Lista = lista(this, QStringLiteral("Lista"), {QStringLiteral("Descripción"), QStringLiteral("Cta Debe"), QStringLiteral("Cta Haber"),
                                                  QStringLiteral("ID")});
    Lista->setToolTip(QStringLiteral("Doble clic sobre el ítem para agregar información"));
    v->addWidget(Lista, 1);
    StatusBar1 = control<QStatusBar>(this, QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);
    con_busqueda_cuenta(txtDebe);
    con_busqueda_cuenta(txtHaber);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir_activos(Lista->indexOfTopLevelItem(i)); });
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró a ") + windowTitle(), this);
    inicializar_lista();
    cargar_grupos_activos();
}

void FrmActivosFijos::inicializar_lista() {
    traspaso_activos().activo_fijo_modo = 0;
    Lista->clear();
    fila(Lista, {QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0")});
    anchos_de_lista();
}

void FrmActivosFijos::anchos_de_lista() {
    int c = 0;
    for (QLineEdit* caja : {txtDescrip, txtDebe, txtHaber}) Lista->setColumnWidth(c++, caja->width());
}

void FrmActivosFijos::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // the boxes have their widths only once the form is laid out for its first showing
    if (!mostrada_) anchos_de_lista();
    mostrada_ = true;
}

void FrmActivosFijos::cargar_grupos_activos() {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT act_id, act_Des, act_debe, act_haber FROM grupo_activo_fijo ORDER BY act_id"));
        for (; !rs.eof(); rs.siguiente())
            fila(Lista, {rs.texto(QStringLiteral("act_Des")), rs.texto(QStringLiteral("act_debe")), rs.texto(QStringLiteral("act_haber")),
                         rs.texto(QStringLiteral("act_id"))});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmActivosFijos::elegir(int f) {
    StatusBar1->clearMessage();
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (!i) return;
    traspaso_activos().activo_fijo_modo = i->text(3).toInt();
    txtDescrip->setText(traspaso_activos().activo_fijo_modo == 0 ? QString() : i->text(0));
    txtDebe->setText(i->text(1));
    txtHaber->setText(i->text(2));
    txtDescrip->setFocus();
    if (f != 0) StatusBar1->showMessage(QStringLiteral("Doble clic al grupo activo fijos para agregarle detalles"));
}

void FrmActivosFijos::abrir_activos(int f) {
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (!i || i->text(3).toInt() == 0) return;
    traspaso_activos().activo_fijo_modo = i->text(3).toInt();
    FrmDetActFijo d(this);
    ui().ejecutar_modal(d);
}

void FrmActivosFijos::Guardar() {
    if (txtDescrip->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe escribir una descripción"));
    if (tiene_permiso_accion(0) != 0) return mostrar_advertencia(kSinPermiso);
    const int id = traspaso_activos().activo_fijo_modo;
    if (tiene_permiso_accion(id != 0 ? 2 : 1) == 0) return mostrar_advertencia(kSinPermiso);
    try {
        guardar_grupo_activo(conexion(), id, txtDescrip->text(), txtDebe->text(), txtHaber->text());
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    registrar_auditoria((id != 0 ? QStringLiteral("Actualizó ") : QStringLiteral("Registró ")) + windowTitle() + QLatin1Char(' ') +
                            txtDescrip->text(),
                        this);
    txtDescrip->clear();
    txtDebe->clear();
    txtHaber->clear();
    txtDescrip->setFocus();
    inicializar_lista();
    cargar_grupos_activos();
}

void FrmActivosFijos::Eliminar() {
    if (!(tiene_permiso_accion(0) == 0 && tiene_permiso_accion(3) != 0)) return mostrar_advertencia(kSinPermiso);
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma eliminar el grupo de activo \r") + txtDescrip->text().trimmed() + QStringLiteral(" ?")) ==
        Respuesta::Si) {
        try {
            eliminar_grupo_activo(conexion(), traspaso_activos().activo_fijo_modo);
            registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + txtDescrip->text(), this);
        } catch (const ErrorBD& e) {
            return mostrar_advertencia(QString(), e.mensaje());
        }
    }
    txtDescrip->clear();
    txtDebe->clear();
    txtHaber->clear();
    inicializar_lista();
    cargar_grupos_activos();
}

void FrmActivosFijos::keyReleaseEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F5: {
        const int id = traspaso_activos().activo_fijo_modo;
        Lista->clear();
        fila(Lista, {QStringLiteral("(Nuevo)"), QString(), QString(), QStringLiteral("0")});
        cargar_grupos_activos();
        traspaso_activos().activo_fijo_modo = id;
        break;
    }
    case Qt::Key_F6: imprimir_reporte_formulario(this); break;
    case Qt::Key_F7: exportar_reporte_formulario(this); break;
    default: QWidget::keyReleaseEvent(e);
    }
}

// ---------------------------------------------------------------- FrmDetActFijo

FrmDetActFijo::FrmDetActFijo(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDetActFijo"));
    setWindowTitle(QStringLiteral("Activos Fijos"));
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* f = new QFormLayout;
    txtCodigo = caja(this, QStringLiteral("txtCodigo"));
    txtDes = caja(this, QStringLiteral("txtDes"));
    txtMonto = caja(this, QStringLiteral("txtMonto"));
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    cmbModo = control<QComboBox>(this, QStringLiteral("cmbModo"));
    cmbModo->addItems({QStringLiteral("Semanal"), QStringLiteral("Quincenal"), QStringLiteral("Mensual"), QStringLiteral("Anual")});
    DTPFecha = control<CajaFecha>(this, QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    txtCantidad = caja(this, QStringLiteral("txtCantidad"));
    txtDebe = caja(this, QStringLiteral("txtDebe"));
    txtHaber = caja(this, QStringLiteral("txtHaber"));
    DtpAdqui = control<CajaFecha>(this, QStringLiteral("DtpAdqui"));
    DtpAdqui->setCalendarPopup(true);
    for (QDateEdit* d : {DTPFecha, DtpAdqui}) d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbCC = control<QComboBox>(this, QStringLiteral("cmbCC"));
    txtajuste = caja(this, QStringLiteral("txtajuste"));
    lblajuste = new QLabel(QStringLiteral("Ajustado"), this);
    lblajuste->setObjectName(QStringLiteral("lblajuste"));
    lblDebe = boton_nombre(this, QStringLiteral("lblDebe"), QStringLiteral("CC Debe"));
    lblHaber = boton_nombre(this, QStringLiteral("lblHaber"), QStringLiteral("CC Haber"));
    lblCC = boton_nombre(this, QStringLiteral("lblCC"), QStringLiteral("Ctro Costo"));
    for (QPushButton* b : {lblDebe, lblHaber, lblCC}) b->setFlat(true);
    f->addRow(QStringLiteral("Código:"), txtCodigo);
    f->addRow(QStringLiteral("Descripción:"), txtDes);
    f->addRow(QStringLiteral("Monto"), txtMonto);
    f->addRow(QStringLiteral("Modalidad"), cmbModo);
    f->addRow(QStringLiteral("A Partir"), DTPFecha);
    f->addRow(QStringLiteral("Cantidad"), txtCantidad);
    f->addRow(lblDebe, txtDebe);
    f->addRow(lblHaber, txtHaber);
    f->addRow(QStringLiteral("Adquirido"), DtpAdqui);
    f->addRow(lblCC, cmbCC);
    f->addRow(lblajuste, txtajuste);
    arriba->addLayout(f, 2);
    auto* foto = new QVBoxLayout;
    pFoto = control<QLabel>(this, QStringLiteral("pFoto"));
    pFoto->setMinimumSize(160, 120);
    pFoto->setScaledContents(true);
    cmdFoto = boton_nombre(this, QStringLiteral("cmdFoto"), QStringLiteral("Imagen"));
    cmdAmpliar = boton_nombre(this, QStringLiteral("cmdAmpliar"), QStringLiteral("Ampliar"));
    cmdBorrar = boton_nombre(this, QStringLiteral("cmdBorrar"), QStringLiteral("Borrar"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    cmdEli = boton_nombre(this, QStringLiteral("cmdEli"), QStringLiteral("-"));
    foto->addWidget(pFoto, 1);
    for (QPushButton* b : {cmdFoto, cmdAmpliar, cmdBorrar, cmdAdd, cmdEli}) foto->addWidget(b);
    arriba->addLayout(foto, 1);
    v->addLayout(arriba);
    auto* listas = new QHBoxLayout;
    Lista = lista(this, QStringLiteral("Lista"), {QStringLiteral("Activo Fijo"), QStringLiteral("cod_Art")});
    Listadet = lista(this, QStringLiteral("Listadet"), {QStringLiteral("Fecha"), QStringLiteral("Monto"), QStringLiteral("Comprobante")});
    listas->addWidget(Lista, 1);
    listas->addWidget(Listadet, 1);
    v->addLayout(listas, 1);

    mn01 = new QMenu(QStringLiteral("Menu"), this);
    mn01->setObjectName(QStringLiteral("mn01"));
    auto accion = [this](const char* nombre, const QString& texto, void (FrmDetActFijo::*f)()) {
        QAction* a = mn01->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, f);
    };
    accion("mn_02", QStringLiteral("Marcar Como **No Contabilizar** Seleccionados"), &FrmDetActFijo::marcar_no_contabilizar);
    accion("mn_03", QStringLiteral("Marcar Como **Disponible Contabilizar** Seleccionados"), &FrmDetActFijo::marcar_disponibles);
    accion("mn_04", QStringLiteral("Eliminar Seleccionados"), &FrmDetActFijo::eliminar_seleccionados);
    accion("mn_05", QStringLiteral("Modificar Monto Seleccionados"), &FrmDetActFijo::modificar_monto);
    accion("mn_06", QStringLiteral("Agregar Meses"), &FrmDetActFijo::agregar_meses);
    Listadet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Listadet, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mn01->popup(Listadet->viewport()->mapToGlobal(p)); });

    con_busqueda_cuenta(txtDebe);
    con_busqueda_cuenta(txtHaber);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    al_salir(txtMonto, [this] { txtMonto->setText(numero_editable(a_numero(txtMonto->text()))); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDetActFijo::guardar);
    connect(cmdEli, &QPushButton::clicked, this, &FrmDetActFijo::eliminar);
    connect(lblDebe, &QPushButton::clicked, this, [this] { cambiar_cuenta(true); });
    connect(lblHaber, &QPushButton::clicked, this, [this] { cambiar_cuenta(false); });
    connect(lblCC, &QPushButton::clicked, this, &FrmDetActFijo::cambiar_centro_costo);
    connect(cmdFoto, &QPushButton::clicked, this, [this] {
        archivo_foto.clear();
        const QString a = ui().abrir_archivo(QStringLiteral("Imagen"), QString(), QStringLiteral("Imágenes (*.bmp *.JPEG *.JPG *.jpg *.jpeg)"));
        if (a.isEmpty()) return;
        archivo_foto = a;
        pFoto->setPixmap(QPixmap(a));
    });
    connect(cmdAmpliar, &QPushButton::clicked, this, [this] { mostrar_foto_ampliada(pFoto->pixmap()); });
    connect(cmdBorrar, &QPushButton::clicked, this, [this] {
        pFoto->clear();
        archivo_foto.clear();
        try {
            conexion().ejecutar(QStringLiteral("UPDATE activo_fijo SET foto = '' WHERE af_gaf = ? AND af_art = ?"), {grupo_actual(), txtCodigo->text()});
            registrar_auditoria(QStringLiteral("Eliminó imagen al activo fijo ") + txtCodigo->text() + QLatin1Char(' ') + txtDes->text(), this);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    });
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    inicializar_lista();
    cargar_combo(QStringLiteral("(Seleccione)"), cmbCC, QStringLiteral("SELECT cc_id, descripcion FROM centro_costo ORDER BY descripcion"));
    cargar_activos_grupo();
    limpiar();
}

bool FrmDetActFijo::validar_activo_detalle() {
    return cuotas_contabilizadas(conexion(), grupo_actual(), txtCodigo->text()) > 0;
}

void FrmDetActFijo::inicializar_lista() {
    Lista->clear();
    fila(Lista, {QStringLiteral("(Nuevo)"), QStringLiteral("0")});
    Listadet->clear();
}

void FrmDetActFijo::cargar_activos_grupo() {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT af_art, af_des FROM activo_fijo WHERE af_gaf = ? ORDER BY af_art"), {grupo_actual()});
        for (; !rs.eof(); rs.siguiente()) fila(Lista, {rs.texto(QStringLiteral("af_des")), rs.texto(QStringLiteral("af_art"))});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDetActFijo::limpiar() {
    txtCodigo->clear();
    txtCodigo->setEnabled(true);
    txtDes->clear();
    txtMonto->setText(QStringLiteral("0"));
    cmbModo->setCurrentIndex(0);
    DTPFecha->setDate(hoy());
    DtpAdqui->setDate(hoy());
    txtCantidad->setText(QStringLiteral("0"));
    txtDebe->clear();
    txtHaber->clear();
    cmbCC->setCurrentIndex(0);
    pFoto->clear();
    txtajuste->hide();
    lblajuste->hide();
}

void FrmDetActFijo::elegir(int f) {
    Listadet->clear();
    archivo_foto.clear();
    QTreeWidgetItem* i = Lista->topLevelItem(f);
    if (!i) return;
    Lista->setCurrentItem(i);
    if (i->text(1) != QStringLiteral("0")) return mostrar_activo_fijo(i->text(1));
    limpiar();
    try {
        txtCodigo->setText(proponer_codigo_activo());
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT act_debe, act_haber FROM grupo_activo_fijo WHERE act_id = ?"), {grupo_actual()});
        if (!rs.eof()) {
            txtDebe->setText(rs.texto(QStringLiteral("act_debe")));
            txtHaber->setText(rs.texto(QStringLiteral("act_haber")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtCodigo->setFocus();
}

void FrmDetActFijo::mostrar_activo_fijo(const QString& codigo) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM activo_fijo WHERE af_gaf = ? AND af_art = ?"), {grupo_actual(), codigo});
        if (!rs.eof()) {
            cmbCC->setCurrentIndex(0);
            txtCodigo->setText(rs.texto(QStringLiteral("af_art")));
            txtCodigo->setEnabled(false);
            txtDes->setText(rs.texto(QStringLiteral("af_des")));
            txtMonto->setText(numero_editable(rs.doble(QStringLiteral("af_monto"))));
            const int m = cmbModo->findText(rs.texto(QStringLiteral("af_periodo")));
            cmbModo->setCurrentIndex(m < 0 ? 0 : m);
            DTPFecha->setDate(rs.fecha(QStringLiteral("af_fecha")));
            txtCantidad->setText(QString::number(rs.entero(QStringLiteral("af_cantidad"))));
            txtDebe->setText(rs.texto(QStringLiteral("af_debe")));
            txtHaber->setText(rs.texto(QStringLiteral("af_haber")));
            DtpAdqui->setDate(rs.nulo(QStringLiteral("af_adqui")) ? rs.fecha(QStringLiteral("af_fecha")) : rs.fecha(QStringLiteral("af_adqui")));
            pFoto->clear();
            if (!rs.nulo(QStringLiteral("af_cc")))
                asignar_texto_combo(cmbCC, QStringLiteral("SELECT cc_id, descripcion FROM centro_costo WHERE cc_id = %1").arg(rs.entero(QStringLiteral("af_cc"))));
            mostrar_foto_registro(rs, pFoto, QStringLiteral("af"));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_cuotas_depreciacion();
}

void FrmDetActFijo::cargar_cuotas_depreciacion() {
    Listadet->clear();
    QTreeWidgetItem* sel = Lista->currentItem();
    const QString codigo = sel ? sel->text(1) : txtCodigo->text();
    double suma = 0;
    try {
        for (const CuotaDepreciacion& q : leer_cuotas(conexion(), grupo_actual(), codigo)) {
            auto* i = fila(Listadet, {fecha_dma(q.fecha), formatear_numero(redondear(q.monto, 4), empresa().formato_numero), q.nro_asi.toString()});
            i->setCheckState(0, Qt::Unchecked);
            i->setData(0, Qt::UserRole, q.fecha);
            suma += q.monto;
        }
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    const double monto = a_numero(txtMonto->text());
    const bool ajustado = std::nearbyint(suma) != std::nearbyint(monto);
    txtajuste->setVisible(ajustado);
    lblajuste->setVisible(ajustado);
    if (ajustado) txtajuste->setText(formatear_numero(suma - monto, empresa().formato_numero));
}

void FrmDetActFijo::guardar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) return mostrar_advertencia(kSinPermiso);
    const std::pair<QLineEdit*, const char*> vacios[] = {{txtCodigo, "Tiene que seleccionar un producto"},
                                                          {txtDes, "Tiene que seleccionar una descripción"},
                                                          {txtMonto, "Tiene que especificar un monto"},
                                                          {txtCantidad, "Tiene que seleccionar una cantidad"}};
    for (const auto& [c, m] : vacios) {
        // the modalidad is checked after the amount, before the quantity
        if (c == txtCantidad && cmbModo->currentText().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Tiene que seleccionar un periodo"));
            txtCodigo->setFocus();
            return;
        }
        if (c->text().isEmpty()) {
            mostrar_advertencia(QString::fromUtf8(m));
            txtCodigo->setFocus();
            return;
        }
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar el activo \r") + txtCodigo->text() + QLatin1Char(' ') + txtDes->text() + QLatin1Char('\r') +
                   txtCantidad->text() + QLatin1Char(' ') + cmbModo->currentText() + QLatin1Char('\r') + fecha_dma(DTPFecha->date()) +
                   QLatin1Char('\r') + txtMonto->text() + QStringLiteral(" ?")))
        return;
    ActivoFijo a;
    a.grupo = grupo_actual();
    a.codigo = txtCodigo->text();
    a.descripcion = txtDes->text();
    txtMonto->setText(numero_editable(a_numero(txtMonto->text())));
    a.monto = a_numero(txtMonto->text());
    bool ok = false;
    a.cantidad = txtCantidad->text().trimmed().toInt(&ok);
    // a quantity that is no whole number fails its conversion, before anything is written
    if (!ok) return mostrar_advertencia(QString(), texto_tipos_no_coinciden());
    a.fecha = DTPFecha->date();
    a.periodo = cmbModo->currentText();
    a.debe = txtDebe->text();
    a.haber = txtHaber->text();
    a.adquirido = DtpAdqui->date();
    if (cmbCC->currentIndex() > 0) a.centro_costo = valor_oculto_combo(cmbCC->currentText()).toInt();
    QTreeWidgetItem* sel = Lista->currentItem();
    const bool nuevo = !sel || sel->text(1) == QStringLiteral("0");
    try {
        if (guardar_activo_fijo(conexion(), a, nuevo, archivo_foto) == ResultadoGuardarActivo::Contabilizado) {
            archivo_foto.clear();
            return mostrar_advertencia(QStringLiteral("El Activo ya tiene registro(s) contabilizado(s) no se puede actualizar"));
        }
    } catch (const std::exception& e) {
        fallo(e);
        return;
    }
    archivo_foto.clear();
    registrar_auditoria((nuevo ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + windowTitle() + a.codigo + QLatin1Char(' ') +
                            a.descripcion,
                        this);
    if (!nuevo) limpiar();
    inicializar_lista();
    cargar_activos_grupo();
}

void FrmDetActFijo::eliminar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) return mostrar_advertencia(kSinPermiso);
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma eliminar el activo \r") + txtCodigo->text().trimmed() + QLatin1Char(' ') +
                                     txtDes->text().trimmed() + QStringLiteral(" ?")) == Respuesta::Si) {
        try {
            eliminar_activo_fijo(conexion(), grupo_actual(), txtCodigo->text());
            registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + txtCodigo->text() + QLatin1Char(' ') + txtDes->text(), this);
            limpiar();
        } catch (const std::exception& e) {
            fallo(e);
        }
    }
    inicializar_lista();
    cargar_activos_grupo();
}

std::vector<QDate> FrmDetActFijo::fechas_marcadas() const {
    std::vector<QDate> r;
    for (int i = 0; i < Listadet->topLevelItemCount(); ++i)
        if (Listadet->topLevelItem(i)->checkState(0) == Qt::Checked) r.push_back(Listadet->topLevelItem(i)->data(0, Qt::UserRole).toDate());
    return r;
}

bool FrmDetActFijo::hay_comprobante_marcado(bool solo_marcador) const {
    auto malo = [&](QTreeWidgetItem* i) { return solo_marcador ? i->text(2) != kNoContabilizar : !i->text(2).isEmpty(); };
    if (QTreeWidgetItem* s = Listadet->currentItem(); s && malo(s)) return true;
    for (int i = 0; i < Listadet->topLevelItemCount(); ++i)
        if (Listadet->topLevelItem(i)->checkState(0) == Qt::Checked && malo(Listadet->topLevelItem(i))) return true;
    return false;
}

void FrmDetActFijo::marcar_no_contabilizar() {
    if (Listadet->topLevelItemCount() == 0) return;
    if (hay_comprobante_marcado(false))
        return mostrar_advertencia(QStringLiteral("Registro no puede ser procesado, ya que se encuentra contabilizado"));
    const QString fecha = Listadet->currentItem() ? Listadet->currentItem()->text(0) : QString();
    if (preguntar(QStringLiteral("¿Confirma marcar los registros para **no contabilizar** de fecha ") + fecha + QLatin1Char('?'))) {
        try {
            morvel::marcar_no_contabilizar(conexion(), grupo_actual(), txtCodigo->text(), fechas_marcadas());
        } catch (const std::exception& e) {
            fallo(e);
        }
    }
    mostrar_activo_fijo(txtCodigo->text());
}

void FrmDetActFijo::marcar_disponibles() {
    if (Listadet->topLevelItemCount() == 0) return;
    if (hay_comprobante_marcado(true))
        return mostrar_advertencia(QStringLiteral("Registro no puede ser procesado, ya que se encuentra contabilizado"));
    const QString fecha = Listadet->currentItem() ? Listadet->currentItem()->text(0) : QString();
    if (preguntar(QStringLiteral("¿Confirma colocar los registros disponible de fecha ") + fecha + QLatin1Char('?'))) {
        try {
            morvel::marcar_disponibles(conexion(), grupo_actual(), txtCodigo->text(), fechas_marcadas());
        } catch (const std::exception& e) {
            fallo(e);
        }
    }
    mostrar_activo_fijo(txtCodigo->text());
}

void FrmDetActFijo::eliminar_seleccionados() {
    if (!preguntar(QStringLiteral("¿Confirma eliminar los meses seleccionados?"))) return;
    try {
        eliminar_cuotas(conexion(), grupo_actual(), txtCodigo->text(), fechas_marcadas());
    } catch (const std::exception& e) {
        fallo(e);
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    mostrar_activo_fijo(txtCodigo->text());
}

void FrmDetActFijo::modificar_monto() {
    const std::optional<QString> r = ui().entrada(QStringLiteral("Activo Fijo"), QStringLiteral("Introduzca el nuevo monto"));
    if (!r) return;
    // typed the regional way: "1.500,25" is one thousand five hundred and a quarter
    double monto = 0;
    if (!leer_numero_regional(r->trimmed(), monto)) return;
    if (!preguntar(QStringLiteral("¿Confirma modificar el monto a los meses seleccionados?"))) return;
    try {
        modificar_monto_cuotas(conexion(), grupo_actual(), txtCodigo->text(), fechas_marcadas(), monto);
    } catch (const std::exception& e) {
        fallo(e);
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    mostrar_activo_fijo(txtCodigo->text());
}

void FrmDetActFijo::agregar_meses() {
    const int n = Listadet->topLevelItemCount();
    if (n == 0) return;
    QTreeWidgetItem* ultima = Listadet->topLevelItem(n - 1);
    TraspasoActivos& t = traspaso_activos();
    t.articulo_codigo = txtCodigo->text();
    t.codigo_movimiento = ultima->data(0, Qt::UserRole).toDate();
    t.mes_movimiento = t.codigo_movimiento.month() % 12 + 1;
    t.activo_fijo_valor = a_numero(ultima->text(1));
    t.dia_movimiento = DTPFecha->date().day();
    FrmActMeses f(this);
    ui().ejecutar_modal(f);
    mostrar_activo_fijo(txtCodigo->text());
}

void FrmDetActFijo::cambiar_cuenta(bool debe) {
    QLineEdit* c = debe ? txtDebe : txtHaber;
    const std::optional<QString> r = ui().entrada(QStringLiteral("Activo Fijo"), QStringLiteral("Introduzca la nueva cuenta"), c->text());
    if (!r || r->isEmpty() || *r == c->text()) return;
    try {
        conexion().ejecutar(debe ? QStringLiteral("UPDATE activo_fijo SET af_debe = ? WHERE af_gaf = ? AND af_art = ?")
                                 : QStringLiteral("UPDATE activo_fijo SET af_haber = ? WHERE af_gaf = ? AND af_art = ?"),
                            {*r, grupo_actual(), txtCodigo->text()});
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    c->setText(*r);
    mostrar_informacion(kExito);
}

void FrmDetActFijo::cambiar_centro_costo() {
    Traspaso& t = traspaso();
    t.valor_seleccionado = cmbCC->currentIndex() > 0 ? QVariant(valor_oculto_combo(cmbCC->currentText()).toInt()) : QVariant();
    t.lista_seleccion_modo = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    if (!preguntar(QStringLiteral("¿Confirma Actualizar el Centro de Costo?"))) return;
    const QVariant v = t.valor_seleccionado;
    try {
        conexion().ejecutar(QStringLiteral("UPDATE activo_fijo SET af_cc = ? WHERE af_gaf = ? AND af_art = ?"),
                            {v.isNull() || !v.isValid() || a_texto(v).trimmed().isEmpty() ? QVariant() : QVariant(a_entero(v)), grupo_actual(),
                             txtCodigo->text()});
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_activo_fijo(txtCodigo->text());
}

// ---------------------------------------------------------------- FrmActMeses

FrmActMeses::FrmActMeses(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmActMeses"));
    setWindowTitle(QStringLiteral("Meses Adicionales"));
    auto* v = new QVBoxLayout(this);
    fpAvanzado = control<QTableWidget>(this, QStringLiteral("fpAvanzado"));
    fpAvanzado->setRowCount(7);
    fpAvanzado->setColumnCount(5);
    usar_delegado_celdas(fpAvanzado);
    v->addWidget(fpAvanzado, 1);
    auto* b = new QHBoxLayout;
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(CmdSalir);
    v->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmActMeses::generar_meses_adicionales);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    preparar_hoja_meses();
}

void FrmActMeses::preparar_hoja_meses() {
    const TraspasoActivos& t = traspaso_activos();
    auto celda = [this](int fila, int col, const QString& texto, bool editable) {
        auto* i = new QTableWidgetItem(texto);
        if (!editable) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        fpAvanzado->setItem(fila - 1, col - 1, i);
    };
    celda(1, 1, QStringLiteral("Código"), false);
    celda(1, 2, t.articulo_codigo, false);
    celda(2, 1, QStringLiteral("Descripción"), false);
    celda(4, 1, QStringLiteral("Año de Depreciación"), false);
    celda(5, 1, QStringLiteral("Mes Inicial"), false);
    celda(6, 1, QStringLiteral("Mes Final"), false);
    celda(7, 1, QStringLiteral("Monto a Depreciar "), false);
    celda(4, 5, QString::number(t.codigo_movimiento.year() + (t.mes_movimiento == 1 ? 1 : 0)), true);
    celda(5, 5, QString::number(t.mes_movimiento), true);
    celda(6, 5, QStringLiteral("12"), true);
    celda(7, 5, QString::number(t.activo_fijo_valor, 'f', -1), true);
    fpAvanzado->item(6, 4)->setData(kRolDecimalesCelda, int(empresa().empresa_decimales));  // the amount, edited the regional way
}

void FrmActMeses::generar_meses_adicionales() {
    if (!preguntar(QStringLiteral("¿Confirma generar las cuotas de depreciación?"))) return reject();
    auto valor = [this](int fila) { return fpAvanzado->item(fila - 1, 4) ? fpAvanzado->item(fila - 1, 4)->text() : QString(); };
    const TraspasoActivos& t = traspaso_activos();
    try {
        // The year and the months must be whole numbers: an empty or other cell fails and adds nothing.
        agregar_meses_adicionales(conexion(), grupo_actual(), t.articulo_codigo, entero_estricto(valor(4)), entero_estricto(valor(5)),
                                  entero_estricto(valor(6)), t.dia_movimiento, a_numero(valor(7)));
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    accept();
}

}  // namespace morvel
