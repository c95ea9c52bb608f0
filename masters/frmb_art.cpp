#include "masters/frmb_art.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_articulos.h"
#include "core/ui/controles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace morvel {

namespace {
const QColor kRojo(255, 0, 0);
}  // namespace

frmbArt::frmbArt(QWidget* padre) : DialogoBusquedaArticulos(padre)
{
    setObjectName(QStringLiteral("frmbArt"));
    setWindowTitle(QStringLiteral("Consulta Artículos"));
    setProperty("Tag", QStringLiteral("Movimientos"));

    crear_lista();
    Lista->setColumnHidden(4, true);
    Lista->setColumnHidden(6, true);
    cmdAceptar = boton_nombre(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    CmdSalir = boton_nombre(this, QStringLiteral("CmdSalir"), QStringLiteral("Salir"));
    cmdArt = boton_nombre(this, QStringLiteral("cmdArt"), QStringLiteral("Artículos"));
    chkInv = casilla(QStringLiteral("chkInv"), QStringLiteral("Verificar Inventario"));
    chkLot = casilla(QStringLiteral("chkLot"), QStringLiteral("Lotes"));
    chkReferencia = casilla(QStringLiteral("chkReferencia"), QStringLiteral("Referencias"));
    chkMov = casilla(QStringLiteral("chkMov"), QStringLiteral("Existencia Negativa"));
    chkInactivo = casilla(QStringLiteral("chkInactivo"), QStringLiteral("Todos los Artículos"));
    chkVer = casilla(QStringLiteral("chkVer"), QStringLiteral("Ver Código"));
    chkVer->setChecked(true);
    crear_dolar();
    crear_foto();
    mno2 = crear_menu(QStringLiteral("Menu"), QStringLiteral("mno2"));

    montar({chkInv, chkLot, chkReferencia, chkMov, chkInactivo, chkVer}, CmdSalir);
    resize(900, 480);

    conectar_casillas();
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
    conectar_lista(mno2, CmdSalir, false);

    // Load.
    try {
        aplicar_estilo_formulario(this);
        tipo_guardado_ = traspaso().busqueda_tipo + 1;
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
        chkInv->setChecked(leer_casilla(QStringLiteral("IN"), traspaso().valida_inventario != 0));
        chkLot->setChecked(leer_casilla(QStringLiteral("LO"), chkLot->isChecked()));
        chkReferencia->setChecked(leer_casilla(QStringLiteral("RE"), chkReferencia->isChecked()));
        chkMov->setChecked(leer_casilla(QStringLiteral("EC"), true));
        mostrar_dolar();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    activar();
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
    QTreeWidgetItem* item = item_articulo(f);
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
    lista_de_existencias_ = false;
    llenar_lista([this] { morvel::listar_articulos(opciones(*this), [this](const FilaArticulo& f) { agregar(f, false); }); });
}

void frmbArt::listar_existencias()
{
    cerrar_recordset(sesion().rs_formulario);
    // The variant: plain (0) unless "Existencia Negativa" is ticked.
    traspaso().busqueda_tipo = chkMov->isChecked() ? tipo_guardado_ : 0;
    OpcionesListado o = opciones(*this);
    o.negativa = traspaso().busqueda_tipo != 0;
    lista_de_existencias_ = true;
    llenar_lista([&] { morvel::listar_existencias(o, [this](const FilaArticulo& f) { agregar(f, true); }); });
}

void frmbArt::elegir(Via via)
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (Lista->topLevelItemCount() == 0 || !item) {
        // Enter closes the dialog even with no row to take; "Aceptar" and a double-click stay.
        if (via == Via::Enter)
            accept();
        return;
    }
    Traspaso& t = traspaso();
    // "Aceptar" refuses an article without stock while the document validates stock; a
    // double-click or Enter takes it.
    if (via == Via::Aceptar && t.valida_inventario != 0 && item->text(4) == QLatin1String("N")) {
        mostrar_advertencia(QStringLiteral("No se puede utilizar este artículo tiene inventario negativo"));
        return;
    }
    // Warehouse, location, lot and expiry: only from a row of the stock listing.
    if (t.valida_inventario != 0 && chkInv->isChecked() && lista_de_existencias_)
        pasar_ubicacion(*item);
    t.busqueda_codigo = item->text(0);
    if (via == Via::Enter)
        t.busqueda_valor2 = item->text(1);
    else
        registrar_eleccion(*item);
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

}  // namespace morvel
