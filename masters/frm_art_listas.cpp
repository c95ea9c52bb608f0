#include "masters/frm_art.h"

#include "masters/frm_art_valores.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>

namespace morvel {

using namespace frm_art_valores;

namespace {

// The Delete key on a detail list: after "Sí" `eliminar` deletes the row (with its id from column
// `columna_id`, 0 for a row not yet stored) and the row leaves the list. A failure is shown and
// leaves the row. True when the row left the list.
bool quitar_fila_lista(QTreeWidget* lista, int columna_id, const QString& pregunta,
                       const std::function<void(qlonglong, const QTreeWidgetItem&)>& eliminar)
{
    QTreeWidgetItem* it = lista->currentItem();
    const qlonglong id = it ? it->text(columna_id).toLongLong() : 0;
    if (ui().pregunta(sesion().titulo_decision, pregunta) != Respuesta::Si || !it)
        return false;
    try {
        eliminar(id, *it);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    delete it;
    return true;
}

}  // namespace

// ------------------------------------------------------------------ components

// A picture chosen and not yet stored stays pending: it is still on the screen, and forgetting it
// here would drop it from the next save without a word.
void FrmArt::limpiar_componente()
{
    for (QLineEdit* c : {txtCodArt, txtdescArt, txtCantidad, txtconver, txtPrecio, txtIIva, txtiSubtotal})
        c->clear();
    if (cmbMedida->count() > 0)
        cmbMedida->setCurrentIndex(0);
    txtunidad->setText(QStringLiteral("0"));
    txtId->setText(QStringLiteral("0"));
}

void FrmArt::cargar_componentes(const QString& codigo)
{
    Lista->clear();
    try {
        for (const FilaComponente& f : leer_componentes(codigo)) {
            const double p = porcentaje_iva_vigente(f.tiva, hoy());
            QString medida;
            double conversion = f.cantidad;
            if (!f.unidad.isNull()) {
                const QString nombre = buscar_descripcion_por_id(f.unidad.toInt(), QStringLiteral("unidad"));
                medida = item_combo_relleno(nombre, f.unidad.toString());
                traspaso().articulo_codigo = f.codigo;
                traspaso().conversion_unidad = f.unidad_propia;
                cargar_conversion_unidad(f.unidad.toInt());
                conversion = convertir_cantidad_unidad(f.cantidad);
            }
            Lista->addTopLevelItem(new QTreeWidgetItem(
                {f.codigo, f.descripcion, medida, numero_plano(f.cantidad), numero_plano(conversion), numero_plano(f.precio),
                 numero_plano(f.precio * f.cantidad * (1 + p / 100.0)), f.tiva, QString::number(f.unidad_propia),
                 QString::number(f.id)}));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_componente(int fila)
{
    QTreeWidgetItem* it = Lista->topLevelItem(fila - 1);
    if (!it)
        return;
    txtCodArt->setText(it->text(0));
    txtdescArt->setText(it->text(1));
    if (!it->text(2).isEmpty())
        elegir_clave(cmbMedida, valor_oculto_combo(it->text(2)));
    txtCantidad->setText(it->text(3));
    txtconver->setText(it->text(4));
    txtPrecio->setText(it->text(5));
    txtiSubtotal->setText(it->text(6));
    txtIIva->setText(it->text(7));
    txtunidad->setText(it->text(8));
    txtId->setText(it->text(9));
    txtCodArt->setEnabled(false);
}

void FrmArt::agregar_componente()
{
    const int nueva = Lista->topLevelItemCount() + 1;
    if (txtCodArt->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un producto"));
        txtCodArt->setFocus();
        return;
    }
    if (txtdescArt->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        txtdescArt->setFocus();
        return;
    }
    if (!es_numero(txtCantidad->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        txtCantidad->setFocus();
        return;
    }
    if (!es_numero(txtPrecio->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar un precio"));
        txtPrecio->setFocus();
        return;
    }
    if (indice_componente <= 0 || indice_componente > Lista->topLevelItemCount()) {
        auto* it = new QTreeWidgetItem(QStringList{txtCodArt->text()});
        Lista->addTopLevelItem(it);
        indice_componente = nueva;
    }
    QTreeWidgetItem* it = Lista->topLevelItem(indice_componente - 1);
    it->setText(0, txtCodArt->text());
    it->setText(1, txtdescArt->text());
    if (cmbMedida->currentIndex() > 0)
        it->setText(2, cmbMedida->currentText());
    it->setText(3, txtCantidad->text());
    it->setText(4, txtconver->text());
    it->setText(5, txtPrecio->text());
    it->setText(6, txtiSubtotal->text());
    it->setText(7, txtIIva->text());
    it->setText(8, txtunidad->text());
    it->setText(9, txtId->text().trimmed().isEmpty() ? QStringLiteral("0") : txtId->text());
    indice_componente = 0;
    txtCodArt->setEnabled(true);
    limpiar_componente();
    txtCodArt->setFocus();
}

void FrmArt::buscar_componente()
{
    const QString codigo = txtCodArt->text();
    if (codigo.trimmed().isEmpty())
        return;
    // Each step that fails is skipped without a message and the next one runs.
    bool kit = false;
    paso_carga(FallaPaso::Callar, [&] { kit = es_articulo_compuesto(codigo); });
    if (kit && ui().pregunta(QStringLiteral("Morvel"), QStringLiteral("¿Existen articulos relacionados con el producto desea agregarlos?")) ==
                   Respuesta::Si) {
        // The list is replaced by the other kit's rows, stored as new rows of this article; the
        // stored rows it showed are deleted when the article is saved.
        for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = Lista->topLevelItem(i);
            if (it->text(9).toLongLong() != 0)
                componentes_quitados_.push_back({it->text(0), it->text(1), {}, 0, 0, {}, 0, it->text(9).toLongLong()});
        }
        cargar_componentes(codigo);
        for (int i = 0; i < Lista->topLevelItemCount(); ++i)
            Lista->topLevelItem(i)->setText(9, QStringLiteral("0"));
        return;
    }
    ArticuloBasico a;
    if (!paso_carga(FallaPaso::Callar, [&] { a = leer_articulo_basico(codigo); }) || !a.existe)
        return;
    txtdescArt->setText(a.descripcion);
    txtIIva->setText(a.tipoiva);
    paso_carga(FallaPaso::Callar, [&] { porcentaje_iva_renglon_ = porcentaje_iva_vigente(a.tipoiva, hoy()); });
    txtCantidad->setText(QStringLiteral("1"));
    txtPrecio->setText(numero_plano(a.precio));
    txtunidad->setText(QString::number(a.cod_uni));
    txtiSubtotal->setText(numero_plano(a.precio * 1 * (1 + porcentaje_iva_renglon_ / 100.0)));
    txtdescArt->setFocus();
}

void FrmArt::salir_cantidad()
{
    // Each step that fails is skipped without a message and the next one runs.
    const double cantidad = leer_numero(txtCantidad->text());
    txtCantidad->setText(numero_plano(cantidad));
    paso_carga(FallaPaso::Callar, [&] { porcentaje_iva_renglon_ = porcentaje_iva_vigente(txtIIva->text(), hoy()); });
    txtiSubtotal->setText(numero_plano(leer_numero(txtPrecio->text()) * cantidad * (1 + porcentaje_iva_renglon_ / 100.0)));
    traspaso().articulo_codigo = txtCodArt->text();
    traspaso().conversion_unidad = txtunidad->text().toInt();
    if (cmbMedida->currentIndex() > 0) {
        paso_carga(FallaPaso::Callar, [&] { cargar_conversion_unidad(valor_oculto_combo(cmbMedida->currentText()).toInt()); });
        txtconver->setText(numero_plano(convertir_cantidad_unidad(cantidad)));
    } else {
        txtconver->setText(txtCantidad->text());
    }
}

void FrmArt::quitar_componente()
{
    if (!quitar_fila_lista(Lista, 9, QStringLiteral("¿Desea eliminar el Item?"), [this](qlonglong id, const QTreeWidgetItem& it) {
            eliminar_componente_articulo(id, txtCodigo->text(), it.text(0), it.text(1));
        }))
        return;
    txtCodArt->setEnabled(true);
    limpiar_componente();
    indice_componente = 0;
}

// ------------------------------------------------------------------ derived products

// Leaving the derived product's code box: a code that is not blank shows its article's
// description (empty when no article has it); a blank one leaves the description as it is.
void FrmArt::describir_derivado()
{
    if (txtCodDer->text().trimmed().isEmpty())
        return;
    paso_carga(FallaPaso::Callar, [this] { txtDesDer->setText(leer_articulo_basico(txtCodDer->text()).descripcion); });
}

void FrmArt::limpiar_derivado()
{
    txtCodDer->clear();
    txtDesDer->clear();
    if (CmbUniDer->count() > 0)
        CmbUniDer->setCurrentIndex(0);
    txtPorcDer->setText(QStringLiteral("0"));
    txtIdDer->setText(QStringLiteral("0"));
}

void FrmArt::cargar_derivados(const QString& codigo)
{
    ListaDer->clear();
    try {
        for (const FilaDerivado& f : leer_derivados(codigo))
            ListaDer->addTopLevelItem(new QTreeWidgetItem(
                {f.codigo, f.descripcion, f.medida, numero_plano(f.porcentaje), QString(), QString::number(f.id)}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_derivado(int fila)
{
    QTreeWidgetItem* it = ListaDer->topLevelItem(fila - 1);
    if (!it)
        return;
    txtCodDer->setText(it->text(0));
    txtDesDer->setText(it->text(1));
    if (!it->text(2).isEmpty())
        CmbUniDer->setCurrentText(it->text(2));
    txtPorcDer->setText(it->text(3));
    txtIdDer->setText(it->text(5));
    txtCodDer->setFocus();
}

void FrmArt::agregar_derivado()
{
    const int nueva = ListaDer->topLevelItemCount() + 1;
    if (txtCodDer->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un producto"));
        txtCodDer->setFocus();
        return;
    }
    if (txtDesDer->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        txtDesDer->setFocus();
        return;
    }
    if (CmbUniDer->currentIndex() == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una unidad de medida"));
        CmbUniDer->setFocus();
        return;
    }
    if (!es_numero(txtPorcDer->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        txtPorcDer->setFocus();
        return;
    }
    if (indice_derivado <= 0 || indice_derivado > ListaDer->topLevelItemCount()) {
        ListaDer->addTopLevelItem(new QTreeWidgetItem(QStringList{txtCodDer->text()}));
        indice_derivado = nueva;
    }
    QTreeWidgetItem* it = ListaDer->topLevelItem(indice_derivado - 1);
    it->setText(0, txtCodDer->text());
    it->setText(1, txtDesDer->text());
    if (CmbUniDer->currentIndex() > 0)
        it->setText(2, CmbUniDer->currentText());
    it->setText(3, txtPorcDer->text());
    it->setText(5, txtIdDer->text().trimmed().isEmpty() ? QStringLiteral("0") : txtIdDer->text());
    indice_derivado = 0;
    limpiar_derivado();
    txtCodDer->setFocus();
}

void FrmArt::quitar_derivado()
{
    if (!quitar_fila_lista(ListaDer, 5, QStringLiteral("¿Desea eliminar el Item?"),
                           [](qlonglong id, const QTreeWidgetItem&) { eliminar_derivado_articulo(id); }))
        return;
    limpiar_derivado();
    indice_derivado = 0;
}

// ------------------------------------------------------------------ price brackets

void FrmArt::limpiar_precio()
{
    txtDesde->clear();
    txtHasta->clear();
    txtMonto->clear();
    txtIdp->setText(QStringLiteral("0"));
    indice_precio = 0;
    txtDesde->setFocus();
}

void FrmArt::cargar_lista_precios(const QString& codigo)
{
    ListPrecio->clear();
    try {
        for (const FilaRangoPrecio& f : leer_rangos_precio(codigo))
            ListPrecio->addTopLevelItem(
                new QTreeWidgetItem({formato(f.desde), formato(f.hasta), formato(f.precio), QString::number(f.id)}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_rango_precio(int fila)
{
    QTreeWidgetItem* it = ListPrecio->topLevelItem(fila - 1);
    if (!it)
        return;
    txtDesde->setText(it->text(0));
    txtHasta->setText(it->text(1));
    txtMonto->setText(it->text(2));
    txtIdp->setText(it->text(3));
}

void FrmArt::agregar_rango()
{
    if (!es_numero(txtDesde->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad inicial"));
        txtDesde->setFocus();
        return;
    }
    if (!es_numero(txtHasta->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad final"));
        txtHasta->setFocus();
        return;
    }
    if (!es_numero(txtMonto->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar un precio"));
        txtMonto->setFocus();
        return;
    }
    if (leer_numero(txtHasta->text()) < leer_numero(txtDesde->text())) {
        mostrar_advertencia(QStringLiteral("La cantidad inicial no puede ser mayor a la final"));
        txtDesde->setFocus();
        return;
    }
    if (indice_precio <= 0 || indice_precio > ListPrecio->topLevelItemCount()) {
        ListPrecio->addTopLevelItem(new QTreeWidgetItem(QStringList{QString()}));
        indice_precio = ListPrecio->topLevelItemCount();
    }
    QTreeWidgetItem* it = ListPrecio->topLevelItem(indice_precio - 1);
    it->setText(0, formato(leer_numero(txtDesde->text())));
    it->setText(1, formato(leer_numero(txtHasta->text())));
    it->setText(2, formato(leer_numero(txtMonto->text())));
    it->setText(3, txtIdp->text().trimmed().isEmpty() ? QStringLiteral("0") : txtIdp->text());
    limpiar_precio();
}

void FrmArt::quitar_rango()
{
    if (quitar_fila_lista(ListPrecio, 3, QStringLiteral("¿Desea eliminar el Item de precios?"),
                          [](qlonglong id, const QTreeWidgetItem&) { eliminar_rango_precio_articulo(id); }))
        limpiar_precio();
}

}  // namespace morvel
