#include "sales/frmb_art_unico.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "masters/busqueda_articulos.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
// The article search keeps its boxes under the same values: what is set in one is the other's default.
const QString kAplicacion = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Inventario");
const QColor kRojo(255, 0, 0);

QCheckBox* casilla(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* c = control<QCheckBox>(padre, nombre);
    c->setText(texto);
    return c;
}

void guardar_casilla(const QString& clave, const QCheckBox* c)
{
    guardar_ajuste(kAplicacion, kSeccion, clave, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool leer_casilla(const QString& clave, bool por_defecto)
{
    return leer_ajuste(kAplicacion, kSeccion, clave, por_defecto ? QStringLiteral("1") : QStringLiteral("0"))
               .toString() == QLatin1String("1");
}
}  // namespace

FrmbArtUnico::FrmbArtUnico(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmbArtUnico"));
    setWindowTitle(QStringLiteral("Busqueda de Productos"));

    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                            QStringLiteral("Almacén"), QStringLiteral("Disp"), QStringLiteral("Ubicación"),
                            QStringLiteral("id_ubic"), QStringLiteral("Lote"), QStringLiteral("Vence"),
                            QStringLiteral("Precio Base")});
    for (int c = 3; c <= 8; ++c)
        Lista->setColumnHidden(c, true);
    Lista->setColumnWidth(0, 120);
    Lista->setColumnWidth(1, 380);
    Lista->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    Lista->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    Lista->installEventFilter(this);
    chkInv = casilla(QStringLiteral("chkInv"), QStringLiteral("Verificar Inventario"), this);
    chkMov = casilla(QStringLiteral("chkMov"), QStringLiteral("Existencia Negativa"), this);
    chkReferencia = casilla(QStringLiteral("chkReferencia"), QStringLiteral("Referencias"), this);
    chkLot = casilla(QStringLiteral("chkLot"), QStringLiteral("Lotes"), this);
    chkLot->hide();
    chkInactivo = casilla(QStringLiteral("chkInactivo"), QStringLiteral("Todos los Artículos"), this);
    chkInactivo->hide();
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdArt = boton_nombre(this, QStringLiteral("cmdArt"), QStringLiteral("Artículos"));
    pFoto = new QLabel(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    pFoto->setFixedSize(120, 120);
    pFoto->setScaledContents(true);
    lblDolar = new QLabel(this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    mn01 = new QMenu(QStringLiteral("Menú"), this);
    mn01->setObjectName(QStringLiteral("mn01"));
    mn02 = mn01->addAction(QStringLiteral("Ver Imagen"));
    mn02->setObjectName(QStringLiteral("mn02"));

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(txtBuscar, 1);
    arriba->addWidget(lblDolar);
    capa->addLayout(arriba);
    auto* medio = new QHBoxLayout;
    medio->addWidget(Lista, 1);
    medio->addWidget(pFoto, 0, Qt::AlignTop);
    capa->addLayout(medio);
    auto* marcas = new QHBoxLayout;
    for (QCheckBox* c : {chkInv, chkMov, chkReferencia})
        marcas->addWidget(c);
    marcas->addStretch();
    capa->addLayout(marcas);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdArt);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(820, 460);

    // A box changed by the program acts as if clicked: its value is saved and "Lotes" and
    // "Referencias" keep opposite states. No box searches again.
    connect(chkInv, &QCheckBox::toggled, this, [this] { guardar_casilla(QStringLiteral("IN"), chkInv); });
    connect(chkMov, &QCheckBox::toggled, this, [this] { guardar_casilla(QStringLiteral("EC"), chkMov); });
    connect(chkLot, &QCheckBox::toggled, this, [this] {
        guardar_casilla(QStringLiteral("LO"), chkLot);
        chkReferencia->setChecked(!chkLot->isChecked());
        encabezado_lote();
    });
    connect(chkReferencia, &QCheckBox::toggled, this, [this] {
        guardar_casilla(QStringLiteral("RE"), chkReferencia);
        chkLot->setChecked(!chkReferencia->isChecked());
        encabezado_lote();
    });
    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
        if (!txtBuscar->text().trimmed().isEmpty())
            buscar_productos();
    });
    connect(Lista, &QTreeWidget::itemClicked, this, [this] { mostrar_foto_articulo(); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { doble_clic(); });
    connect(Lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (Lista->currentItem() && !Lista->currentItem()->text(0).isEmpty())
            mn01->popup(Lista->viewport()->mapToGlobal(p));
    });
    connect(mn02, &QAction::triggered, this, [this] {
        mostrar_foto_ampliada(pFoto->pixmap());
        activar();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdArt, &QPushButton::clicked, this, [this] {
        contexto_menu().refrescar_al_volver = false;
        if (QWidget* f = formulario(QStringLiteral("FrmArt")))
            mostrar_formulario_modal(f);
        activar();
    });

    // Load.
    try {
        aplicar_estilo_formulario(this);
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        chkInv->setChecked(traspaso().valida_inventario != 0);
        chkLot->setChecked(leer_casilla(QStringLiteral("LO"), false));
        chkReferencia->setChecked(leer_casilla(QStringLiteral("RE"), false));
        chkMov->setChecked(leer_casilla(QStringLiteral("EC"), true));
        if (empresa().empresa_factor != 0)
            lblDolar->setText(QStringLiteral("Valor del Dólar$ ") +
                              formatear_numero(tasa_dolar_vigente(hoy()), empresa().formato_numero));
        if (empresa().empresa_almacen > 0)
            setWindowTitle(windowTitle() + QStringLiteral(" / ") + buscar_descripcion_almacen(empresa().empresa_almacen));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    activar();
}

void FrmbArtUnico::encabezado_lote()
{
    Lista->headerItem()->setText(7, chkReferencia->isChecked() ? QStringLiteral("Referencias") : QStringLiteral("Lote"));
}

void FrmbArtUnico::activar()
{
    txtBuscar->setText(traspaso().busqueda_texto);
    if (!txtBuscar->text().trimmed().isEmpty())
        buscar_productos();
}

void FrmbArtUnico::buscar_productos()
{
    if (chkInv->isChecked())
        listar_existencias();
    else
        listar_articulos();
}

void FrmbArtUnico::agregar(const FilaArticulo& f, bool existencias)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, f.codigo);
    item->setText(1, f.descripcion);
    item->setText(2, formatear_existencia(f.existencia));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(3, f.almacen);
    item->setText(4, f.disp);
    item->setText(5, f.ubicacion);
    item->setText(6, f.id_ubicacion);
    item->setText(7, f.lote);
    item->setText(8, f.vence);
    item->setText(9, f.precio ? formatear_numero(*f.precio, empresa().formato_numero) : QString());
    item->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    if (f.kit) {
        for (int c = 0; c < Lista->columnCount(); ++c) {
            QFont n = item->font(c);
            n.setBold(true);
            item->setFont(c, n);
        }
    } else if (f.rojo) {
        const QList<int> celdas = existencias ? QList<int>{0, 1, 2, 3, 5, 6} : QList<int>{0, 1, 2, 3, 9};
        for (int c : celdas)
            item->setForeground(c, kRojo);
    }
    Lista->addTopLevelItem(item);
    QCoreApplication::processEvents();
}

void FrmbArtUnico::llenar(bool existencias)
{
    cerrar_recordset(sesion().rs_formulario);
    if (!existencias && txtBuscar->text().isEmpty())
        return;
    OpcionesListado o;
    o.texto = txtBuscar->text();
    o.todos = chkInactivo->isChecked();
    o.lotes = chkLot->isChecked();
    o.negativa = chkMov->isChecked();
    o.ventas = contexto_menu().modo_consulta != 0;
    o.fecha = hoy();
    o.precio_factor = leer_opcion_empresa(QStringLiteral("factor"));
    o.presupuesto_monto = traspaso().presupuesto_monto;
    // The lookup kind left by the last search dialog: after any but the article search the
    // listing counts unconfirmed movements and ignores the locations' sale and purchase flags.
    o.todos_movimientos = traspaso().busqueda_tipo != 0;
    o.almacen = empresa().empresa_almacen;
    Lista->clear();
    Lista->setEnabled(false);
    try {
        if (existencias) {
            morvel::listar_existencias(o, [this](const FilaArticulo& f) { agregar(f, true); });
        } else {
            // The plain listing tells no stock: every row is 0, not available, in red.
            morvel::listar_articulos(o, [this](const FilaArticulo& fila) {
                FilaArticulo f = fila;
                f.existencia = 0;
                f.disp = QStringLiteral("N");
                f.rojo = true;
                agregar(f, false);
            });
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->setEnabled(true);
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void FrmbArtUnico::listar_articulos()
{
    llenar(false);
}

void FrmbArtUnico::listar_existencias()
{
    llenar(true);
}

void FrmbArtUnico::elegir(Via via)
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (Lista->topLevelItemCount() == 0 || !item) {
        if (via == Via::Enter)
            reject();
        return;
    }
    Traspaso& t = traspaso();
    if (via == Via::Aceptar && t.valida_inventario != 0 && item->text(4) == QLatin1String("N")) {
        mostrar_advertencia(QStringLiteral("No se puede utilizar este artículo tiene inventario negativo"));
        return;
    }
    if (t.valida_inventario != 0 && chkInv->isChecked()) {
        t.almacen_actual = item->text(4).toInt();
        t.ubicacion_actual = item->text(6).toInt();
        t.lote_renglon = chkLot->isChecked() ? item->text(7) : QString();
        const QDate vence = QDate::fromString(item->text(8), QStringLiteral("dd/MM/yyyy"));
        if (vence.isValid())
            t.vencimiento_renglon = item->text(8);
    }
    t.busqueda_codigo = item->text(0);
    if (via != Via::Enter)
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QLatin1Char(' ') + item->text(0), this);
    accept();
}

void FrmbArtUnico::aceptar()
{
    elegir(Via::Aceptar);
}

void FrmbArtUnico::doble_clic()
{
    elegir(Via::DobleClic);
}

void FrmbArtUnico::enter_lista()
{
    elegir(Via::Enter);
}

void FrmbArtUnico::mostrar_foto_articulo()
{
    pFoto->clear();
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item)
        return;
    Recordset& rs = sesion().rs_reporte;
    try {
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = ?"), {item->text(0)});
        if (!rs.eof())
            mostrar_foto_registro(rs, pFoto, item->text(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cerrar_recordset(rs);
}

bool FrmbArtUnico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Lista && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            enter_lista();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace morvel
