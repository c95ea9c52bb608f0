#include "sales/frmb_art_unico.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/controles.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "masters/busqueda_articulos.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

namespace {
const QColor kRojo(255, 0, 0);
}  // namespace

FrmbArtUnico::FrmbArtUnico(QWidget* padre) : DialogoBusquedaArticulos(padre)
{
    setObjectName(QStringLiteral("FrmbArtUnico"));
    setWindowTitle(QStringLiteral("Busqueda de Productos"));

    crear_lista();
    for (int c = 3; c <= 8; ++c)
        Lista->setColumnHidden(c, true);
    Lista->setColumnWidth(0, 120);
    Lista->setColumnWidth(1, 380);
    chkInv = casilla(QStringLiteral("chkInv"), QStringLiteral("Verificar Inventario"));
    chkMov = casilla(QStringLiteral("chkMov"), QStringLiteral("Existencia Negativa"));
    chkReferencia = casilla(QStringLiteral("chkReferencia"), QStringLiteral("Referencias"));
    chkLot = casilla(QStringLiteral("chkLot"), QStringLiteral("Lotes"));
    chkLot->hide();
    chkInactivo = casilla(QStringLiteral("chkInactivo"), QStringLiteral("Todos los Artículos"));
    chkInactivo->hide();
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdArt = boton_nombre(this, QStringLiteral("cmdArt"), QStringLiteral("Artículos"));
    crear_foto();
    crear_dolar();
    mn02 = crear_menu(QStringLiteral("Menú"), QStringLiteral("mn02"));

    montar({chkInv, chkMov, chkReferencia}, cmdSalir);
    resize(820, 460);

    // No box searches again.
    conectar_casillas();
    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
        if (!txtBuscar->text().trimmed().isEmpty())
            buscar_productos();
    });
    // The menu opens only on a row with a code.
    conectar_lista(mn02, cmdSalir, true);

    // Load.
    try {
        aplicar_estilo_formulario(this);
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        chkInv->setChecked(traspaso().valida_inventario != 0);
    // The article search keeps its boxes under the same values: what is set in one is the other's default.
        chkLot->setChecked(leer_casilla(QStringLiteral("LO"), false));
        chkReferencia->setChecked(leer_casilla(QStringLiteral("RE"), false));
        chkMov->setChecked(leer_casilla(QStringLiteral("EC"), true));
        mostrar_dolar();
        if (empresa().empresa_almacen > 0)
            setWindowTitle(windowTitle() + QStringLiteral(" / ") + buscar_descripcion_almacen(empresa().empresa_almacen));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    activar();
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
    QTreeWidgetItem* item = item_articulo(f);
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
    llenar_lista([&] {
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
    });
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
    if (t.valida_inventario != 0 && chkInv->isChecked())
        pasar_ubicacion(*item);
    t.busqueda_codigo = item->text(0);
    if (via != Via::Enter)
        registrar_eleccion(*item);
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

}  // namespace morvel
