#include "masters/frmb_art.h"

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
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kAplicacion = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Inventario");
const QColor kRojo(255, 0, 0);

QCheckBox* casilla(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    return c;
}

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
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

frmbArt::frmbArt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmbArt"));
    setWindowTitle(QStringLiteral("Consulta Artículos"));
    setProperty("Tag", QStringLiteral("Movimientos"));

    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                            QStringLiteral("Almacén"), QStringLiteral("Disp"), QStringLiteral("Ubicación"),
                            QStringLiteral("id_ubic"), QStringLiteral("Lote"), QStringLiteral("Vence"),
                            QStringLiteral("Precio Base")});
    Lista->setColumnHidden(4, true);
    Lista->setColumnHidden(6, true);
    Lista->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    Lista->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    Lista->installEventFilter(this);
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    CmdSalir = boton(QStringLiteral("CmdSalir"), QStringLiteral("Salir"), this);
    cmdArt = boton(QStringLiteral("cmdArt"), QStringLiteral("Artículos"), this);
    chkInv = casilla(QStringLiteral("chkInv"), QStringLiteral("Verificar Inventario"), this);
    chkLot = casilla(QStringLiteral("chkLot"), QStringLiteral("Lotes"), this);
    chkReferencia = casilla(QStringLiteral("chkReferencia"), QStringLiteral("Referencias"), this);
    chkMov = casilla(QStringLiteral("chkMov"), QStringLiteral("Existencia Negativa"), this);
    chkInactivo = casilla(QStringLiteral("chkInactivo"), QStringLiteral("Todos los Artículos"), this);
    chkVer = casilla(QStringLiteral("chkVer"), QStringLiteral("Ver Código"), this);
    chkVer->setChecked(true);
    lblDolar = new QLabel(this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    pFoto = new QLabel(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    pFoto->setFixedSize(120, 120);
    pFoto->setScaledContents(true);
    mn01 = new QMenu(QStringLiteral("Menu"), this);
    mn01->setObjectName(QStringLiteral("mn01"));
    mno2 = mn01->addAction(QStringLiteral("Ver Imagen"));
    mno2->setObjectName(QStringLiteral("mno2"));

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
    for (QCheckBox* c : {chkInv, chkLot, chkReferencia, chkMov, chkInactivo, chkVer})
        marcas->addWidget(c);
    marcas->addStretch();
    capa->addLayout(marcas);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdArt);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);
    resize(900, 480);

    // A box changed by the program acts as if clicked: its value is saved and "Lotes" and
    // "Referencias" keep opposite states.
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
    connect(chkVer, &QCheckBox::clicked, this, [this] {
        if (traspaso().valida_inventario != 0)
            listar_existencias();
        else
            listar_articulos();
    });
    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
        if (!txtBuscar->text().trimmed().isEmpty())
            buscar_articulos();
    });
    connect(Lista, &QTreeWidget::itemClicked, this, [this] { mostrar_foto_articulo(); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { doble_clic(); });
    connect(Lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (Lista->currentItem())
            mn01->popup(Lista->viewport()->mapToGlobal(p));
    });
    connect(mno2, &QAction::triggered, this, [this] {
        mostrar_foto_ampliada(pFoto->pixmap());
        activar();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdArt, &QPushButton::clicked, this, [this] {
        contexto_menu().refrescar_al_volver = false;
        if (QWidget* f = formulario(QStringLiteral("FrmArt")))
            mostrar_formulario_modal(f);
        activar();
    });

    // Load.
    try {
        aplicar_estilo_formulario(this);
        tipo_guardado_ = traspaso().busqueda_tipo + 1;
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        chkInv->setChecked(leer_casilla(QStringLiteral("IN"), traspaso().valida_inventario != 0));
        chkLot->setChecked(leer_casilla(QStringLiteral("LO"), chkLot->isChecked()));
        chkReferencia->setChecked(leer_casilla(QStringLiteral("RE"), chkReferencia->isChecked()));
        chkMov->setChecked(leer_casilla(QStringLiteral("EC"), true));
        if (empresa().empresa_factor != 0)
            lblDolar->setText(QStringLiteral("Valor del Dólar$ ") +
                              formatear_numero(tasa_dolar_vigente(hoy()), empresa().formato_numero));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    activar();
}

void frmbArt::encabezado_lote()
{
    Lista->headerItem()->setText(7, chkReferencia->isChecked() ? QStringLiteral("Referencias") : QStringLiteral("Lote"));
}

void frmbArt::activar()
{
    txtBuscar->setText(traspaso().busqueda_texto);
    if (!txtBuscar->text().trimmed().isEmpty())
        buscar_articulos();
}

void frmbArt::buscar_articulos()
{
    if (chkInv->isChecked())
        listar_existencias();
    else
        listar_articulos();
}

void frmbArt::agregar(const FilaArticulo& f, bool existencias)
{
    traspaso().cantidad_marcados = Lista->topLevelItemCount() + 1;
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
    const QList<int> celdas = existencias ? QList<int>{0, 1, 2, 3, 5, 6} : QList<int>{0, 1, 2, 3, 9};
    if (f.kit) {
        QFont n = item->font(0);
        n.setBold(true);
        item->setFont(0, n);
    } else if (f.rojo) {
        for (int c : celdas)
            item->setForeground(c, kRojo);
    } else if (!existencias) {
        for (int c : celdas) {
            QFont n = item->font(c);
            n.setBold(true);
            item->setFont(c, n);
        }
    }
    Lista->addTopLevelItem(item);
    if (Lista->topLevelItemCount() % 100 == 0)
        QCoreApplication::processEvents();
}

namespace {
OpcionesListado opciones(const frmbArt& f)
{
    OpcionesListado o;
    o.texto = f.txtBuscar->text();
    o.todos = f.chkInactivo->isChecked();
    o.lotes = f.chkLot->isChecked();
    o.negativa = f.chkMov->isChecked();
    o.ventas = contexto_menu().modo_consulta != 0;
    o.sede = sesion().usuario_sede;
    o.fecha = hoy();
    o.precio_factor = empresa().empresa_factor != 0;
    o.presupuesto_monto = traspaso().presupuesto_monto;
    return o;
}
}  // namespace

void frmbArt::listar_articulos()
{
    cerrar_recordset(sesion().rs_formulario);
    if (txtBuscar->text().isEmpty())
        return;
    Lista->clear();
    Lista->setEnabled(false);
    lista_de_existencias_ = false;
    try {
        morvel::listar_articulos(opciones(*this), [this](const FilaArticulo& f) { agregar(f, false); });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->setEnabled(true);
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void frmbArt::listar_existencias()
{
    cerrar_recordset(sesion().rs_formulario);
    // The variant: plain (0) unless "Existencia Negativa" is ticked.
    traspaso().busqueda_tipo = chkMov->isChecked() ? tipo_guardado_ : 0;
    OpcionesListado o = opciones(*this);
    o.negativa = traspaso().busqueda_tipo != 0;
    Lista->clear();
    Lista->setEnabled(false);
    lista_de_existencias_ = true;
    try {
        morvel::listar_existencias(o, [this](const FilaArticulo& f) { agregar(f, true); });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->setEnabled(true);
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void frmbArt::elegir(Via via)
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (Lista->topLevelItemCount() == 0 || !item)
        return;
    Traspaso& t = traspaso();
    // An article without stock cannot be taken while the document validates stock, whichever
    // way it is chosen.
    if (t.valida_inventario != 0 && item->text(4) == QLatin1String("N")) {
        mostrar_advertencia(QStringLiteral("No se puede utilizar este artículo tiene inventario negativo"));
        return;
    }
    // Warehouse, location, lot and expiry: only from a row of the stock listing.
    if (t.valida_inventario != 0 && chkInv->isChecked() && lista_de_existencias_) {
        t.almacen_actual = item->text(4).toInt();
        t.ubicacion_actual = item->text(6).toInt();
        t.lote_renglon = chkLot->isChecked() ? item->text(7) : QString();
        const QDate vence = QDate::fromString(item->text(8), QStringLiteral("dd/MM/yyyy"));
        if (vence.isValid())
            t.vencimiento_renglon = item->text(8);
    }
    t.busqueda_codigo = item->text(0);
    if (via == Via::Enter)
        t.busqueda_valor2 = item->text(1);
    else
        registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QLatin1Char(' ') + item->text(0), this);
    accept();
}

void frmbArt::aceptar()
{
    elegir(Via::Aceptar);
}

void frmbArt::doble_clic()
{
    elegir(Via::DobleClic);
}

void frmbArt::enter_lista()
{
    elegir(Via::Enter);
}

void frmbArt::mostrar_foto_articulo()
{
    pFoto->clear();
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item)
        return;
    Recordset& rs = sesion().rs_reporte;
    try {
        rs.abrir(QStringLiteral("SELECT foto FROM articulos WHERE codigo = ?"), {item->text(0)});
        if (!rs.eof()) {
            QPixmap p;
            if (p.loadFromData(rs.campo(QStringLiteral("foto")).toByteArray()))
                pFoto->setPixmap(p);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cerrar_recordset(rs);
}

bool frmbArt::eventFilter(QObject* objeto, QEvent* evento)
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
