#include "masters/frm_cli.h"

#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clientes.h"
#include "masters/clientes_rif.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_nac.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace morvel {

namespace {

std::unique_ptr<ServicioRif>& servicio_rif()
{
    static std::unique_ptr<ServicioRif> s;
    return s;
}

int fila_seleccionada(QTreeWidget* l)
{
    QTreeWidgetItem* item = l->currentItem();
    return item ? l->indexOfTopLevelItem(item) + 1 : 0;
}

}  // namespace

void marcar_obligatorio(QWidget* caja)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, color_azul_casa());
    // a list that is not editable draws itself with the button colour
    if (qobject_cast<QComboBox*>(caja))
        p.setColor(QPalette::Button, color_azul_casa());
    caja->setPalette(p);
}

ServicioRif& servicio_rif_maestros()
{
    if (!servicio_rif())
        servicio_rif() = crear_servicio_rif(servidor_consulta_rif(), limite_consulta_rif());
    return *servicio_rif();
}

void fijar_servicio_rif_maestros(std::unique_ptr<ServicioRif> servicio) { servicio_rif() = std::move(servicio); }

bool quitar_fila_detalle(QTreeWidget* lista, int columna_id, const std::function<void(QTreeWidget*, int, int)>& eliminar)
{
    const int fila = fila_seleccionada(lista);
    const int id = fila > 1 ? a_entero(lista->topLevelItem(fila - 1)->text(columna_id)) : 0;
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma eliminar el Registro Seleccionado?")) !=
        Respuesta::Si)
        return false;
    if (fila <= 1)
        return false;
    try {
        eliminar(lista, id, fila);
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    return true;
}

void quitar_contacto(QTreeWidget* lista, int& fila_edicion)
{
    const int fila = fila_seleccionada(lista);
    const int filas = lista->topLevelItemCount();
    quitar_fila_detalle(lista, 5, eliminar_contacto);
    if (lista->topLevelItemCount() == filas)
        return;
    if (fila < fila_edicion)
        --fila_edicion;
    else if (fila == fila_edicion)
        fila_edicion = 0;
}

int editar_fila_contacto(QTreeWidget* lista, const std::array<QLineEdit*, 5>& cajas)
{
    const int fila = fila_seleccionada(lista);
    if (fila > 1) {
        const QTreeWidgetItem* item = lista->topLevelItem(fila - 1);
        for (int i = 0; i < 5; ++i)
            cajas[i]->setText(item->text(i));
    }
    cajas[0]->setFocus();
    return fila > 1 ? fila : 0;
}

void buscar_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion, QWidget* siguiente)
{
    codigo->setText(buscar_en_catalogo(0, codigo->text()));
    describir_cuenta_socio(codigo, descripcion);
    siguiente->setFocus();
}

void describir_cuenta_socio(QLineEdit* codigo, QLineEdit* descripcion)
{
    cerrar_recordsets_formulario();
    try {
        descripcion->setText(codigo->text().trimmed().isEmpty() ? QString() : buscar_descripcion_cuenta_contable(codigo->text()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void cargar_clasificaciones_socio(QComboBox* combo, int clase)
{
    cargar_combo(QStringLiteral("(Seleccione)"), combo,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = %1").arg(clase));
}

void editar_clasificaciones_socio(QComboBox* combo, int clase)
{
    Traspaso& t = traspaso();
    t.clasificacion_seleccionada = combo->currentText();
    t.tabla_codigos = QStringLiteral("Clasificacion");
    t.tabla_codigos_largo = QString::number(clase);
    contexto_menu().tabla_codigos_modo = 0;
    abrir_formulario_registrado(QStringLiteral("FrmClasif"), QStringLiteral("Clasificación"));
    cargar_clasificaciones_socio(combo, clase);
    if (!t.clasificacion_seleccionada.isEmpty() && combo->findText(t.clasificacion_seleccionada) >= 0)
        combo->setCurrentIndex(combo->findText(t.clasificacion_seleccionada));
}

void cargar_ciudades(QComboBox* combo, int estado)
{
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = ?"), {estado});
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("ciu_des")), rs.entero(QStringLiteral("ciu_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

void cargar_zonas(QComboBox* combo, int ciudad)
{
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_ciu = ? OR zon_ciu IS NULL"), {ciudad});
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("zon_des")), rs.entero(QStringLiteral("zon_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

// ---- detail lists ------------------------------------------------------------------------------

void FrmCli::agregar_direccion()
{
    if (txtOdir->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una dirección"));
        return;
    }
    if (fila_direccion > 1 && fila_direccion <= ListaDireccion->topLevelItemCount()) {
        ListaDireccion->topLevelItem(fila_direccion - 1)->setText(0, txtOdir->text());
    } else {
        auto* item = new QTreeWidgetItem(ListaDireccion);
        item->setText(0, txtOdir->text());
        item->setText(1, QStringLiteral("0"));
    }
    fila_direccion = 0;
    txtOdir->clear();
}

void FrmCli::editar_direccion()
{
    const int fila = fila_seleccionada(ListaDireccion);
    if (fila > 1) {
        fila_direccion = fila;
        txtOdir->setText(ListaDireccion->topLevelItem(fila - 1)->text(0));
    } else {
        fila_direccion = 0;
        txtOdir->clear();
    }
    txtOdir->setFocus();
}

void FrmCli::eliminar_direccion()
{
    if (quitar_fila_detalle(ListaDireccion, 1, eliminar_direccion_cliente))
        fila_direccion = 0;  // the edit in progress ends: the remembered row may be another one now
}

void FrmCli::agregar_contacto()
{
    agregar_contacto_lista(fila_contacto, txtNombreC->text(), txtCargo->text(), txtCtel1->text(), txtCtel2->text(),
                           txtCcorreo->text(), ListAutorizados, [this] { inicializar_texto_contactos(); });
}

void FrmCli::editar_contacto()
{
    fila_contacto = editar_fila_contacto(ListAutorizados, {txtNombreC, txtCargo, txtCtel1, txtCtel2, txtCcorreo});
}

void FrmCli::eliminar_contacto_lista() { quitar_contacto(ListAutorizados, fila_contacto); }

}  // namespace morvel
