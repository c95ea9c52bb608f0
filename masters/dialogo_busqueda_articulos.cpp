#include "masters/dialogo_busqueda_articulos.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_articulos.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kAplicacion = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Inventario");
}  // namespace

DialogoBusquedaArticulos::DialogoBusquedaArticulos(QWidget* padre) : QDialog(padre) {}

void DialogoBusquedaArticulos::crear_lista()
{
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                            QStringLiteral("Almacén"), QStringLiteral("Disp"), QStringLiteral("Ubicación"),
                            QStringLiteral("id_ubic"), QStringLiteral("Lote"), QStringLiteral("Vence"),
                            QStringLiteral("Precio Base")});
    Lista->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    Lista->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    Lista->installEventFilter(this);
}

QCheckBox* DialogoBusquedaArticulos::casilla(const QString& nombre, const QString& texto)
{
    auto* c = control<QCheckBox>(this, nombre);
    c->setText(texto);
    return c;
}

void DialogoBusquedaArticulos::crear_foto()
{
    pFoto = new QLabel(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    pFoto->setFixedSize(120, 120);
    pFoto->setScaledContents(true);
}

void DialogoBusquedaArticulos::crear_dolar()
{
    lblDolar = new QLabel(this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
}

QAction* DialogoBusquedaArticulos::crear_menu(const QString& titulo, const QString& nombre_accion)
{
    mn01 = new QMenu(titulo, this);
    mn01->setObjectName(QStringLiteral("mn01"));
    QAction* a = mn01->addAction(QStringLiteral("Ver Imagen"));
    a->setObjectName(nombre_accion);
    return a;
}

void DialogoBusquedaArticulos::montar(std::initializer_list<QCheckBox*> marcas_, QPushButton* salir)
{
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
    for (QCheckBox* c : marcas_)
        marcas->addWidget(c);
    marcas->addStretch();
    capa->addLayout(marcas);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdArt);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(salir);
    capa->addLayout(botones);
}

void DialogoBusquedaArticulos::conectar_casillas()
{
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
}

void DialogoBusquedaArticulos::conectar_lista(QAction* ver_imagen, QPushButton* salir, bool con_codigo)
{
    connect(Lista, &QTreeWidget::itemClicked, this, [this] { mostrar_foto_articulo(); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { doble_clic(); });
    connect(Lista, &QWidget::customContextMenuRequested, this, [this, con_codigo](const QPoint& p) {
        if (Lista->currentItem() && (!con_codigo || !Lista->currentItem()->text(0).isEmpty()))
            mn01->popup(Lista->viewport()->mapToGlobal(p));
    });
    connect(ver_imagen, &QAction::triggered, this, [this] {
        mostrar_foto_ampliada(pFoto->pixmap());
        activar();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdArt, &QPushButton::clicked, this, [this] {
        contexto_menu().refrescar_al_volver = false;
        if (QWidget* f = formulario(QStringLiteral("FrmArt")))
            mostrar_formulario_modal(f);
        activar();
    });
}

void DialogoBusquedaArticulos::mostrar_dolar()
{
    if (empresa().empresa_factor != 0)
        lblDolar->setText(QStringLiteral("Valor del Dólar$ ") + formatear_numero(tasa_dolar_vigente(hoy()), empresa().formato_numero));
}

void DialogoBusquedaArticulos::encabezado_lote()
{
    Lista->headerItem()->setText(7, chkReferencia->isChecked() ? QStringLiteral("Referencias") : QStringLiteral("Lote"));
}

QTreeWidgetItem* DialogoBusquedaArticulos::item_articulo(const FilaArticulo& f)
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
    return item;
}

void DialogoBusquedaArticulos::llenar_lista(const std::function<void()>& listar)
{
    Lista->clear();
    Lista->setEnabled(false);
    try {
        listar();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->setEnabled(true);
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void DialogoBusquedaArticulos::pasar_ubicacion(const QTreeWidgetItem& item)
{
    Traspaso& t = traspaso();
    t.almacen_actual = item.text(4).toInt();
    t.ubicacion_actual = item.text(6).toInt();
    t.lote_renglon = chkLot->isChecked() ? item.text(7) : QString();
    const QDate vence = QDate::fromString(item.text(8), QStringLiteral("dd/MM/yyyy"));
    if (vence.isValid())
        t.vencimiento_renglon = item.text(8);
}

void DialogoBusquedaArticulos::registrar_eleccion(const QTreeWidgetItem& item)
{
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QLatin1Char(' ') + item.text(0), this);
}

void DialogoBusquedaArticulos::mostrar_foto_articulo()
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

bool DialogoBusquedaArticulos::eventFilter(QObject* objeto, QEvent* evento)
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

void DialogoBusquedaArticulos::guardar_casilla(const QString& clave, const QCheckBox* c)
{
    guardar_ajuste(kAplicacion, kSeccion, clave, c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool DialogoBusquedaArticulos::leer_casilla(const QString& clave, bool por_defecto)
{
    return leer_ajuste(kAplicacion, kSeccion, clave, por_defecto ? QStringLiteral("1") : QStringLiteral("0")).toString() ==
           QLatin1String("1");
}

}  // namespace morvel
