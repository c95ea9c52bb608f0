// The fiscal sales form's new document, search and cancel, its customer and its lines.
#include "fiscal/frm_vtas_d.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/frm_vtas_d_internos.h"
#include "inventory/almacenes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

namespace morvel {

using namespace frm_vtas_d_internos;

// ---------------------------------------------------------------------------------------------
// New document, search, cancel

void FrmVtasD::iniciar_documento_nuevo()
{
    if (leer_opcion_empresa(QStringLiteral("iva_tmp")))
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                     QStringLiteral("RECUERDA QUE EL IVA DEL ") + monto(porcentaje_iva_vigente(QStringLiteral("B"), hoy())) +
                         QStringLiteral("% DEBE CUMPLIR 3 REQUISITOS:\n1) Personas Naturales\n2) Total del pago por transferencia o "
                                        "Tarjeta Débito\n3) Monto debe ser menor o igual a 200.000,00\nEL TIPO DE IVA A USAR EN EL "
                                        "SISTEMA ES LA LETRA 'B'"));
    tipo_doc_origen_.clear();
    numero_origen_ = 0;
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    documento_cargado_ = false;
    documento_impreso_ = false;
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(1) == 0) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    habilitar_encabezado_documento(true);
    tasa_dolar_ = tasa_dolar_vigente(QDate(1900, 1, 1));
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    lblFiscal->clear();
    DTPFecha->setDate(hoy());
    cmbAlmacen->setCurrentIndex(-1);
    preparar_grilla_ventas();
    renglones_eliminados_.clear();
    cmbModalidad->setCurrentIndex(0);
    if (empresa().empresa_almacen > 0) {
        cmbAlmacen->setEnabled(true);
        llenar_combo_almacen_usuario(cmbAlmacen, QString(), empresa().empresa_almacen);
        const int i = cmbAlmacen->findData(empresa().empresa_almacen);
        if (i >= 0)
            cmbAlmacen->setCurrentIndex(i);
    }
    cargar_igtf_documento(QString(), 0, QString(), QString());
    limpiar_encabezado_venta();
    lblStatus->setText(QStringLiteral("PENDIENTE"));
    habilitar_secciones_documento(true);
    alternar_botones_toolbar(Toolbar1, false);
    cmbtipodoc->setEnabled(true);
    txtcodcli->setEnabled(true);
    txtNrofact->setText(kNuevo);
    const QString ultima = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"),
                                               familia_presupuesto_ ? QStringLiteral("NroP") : QStringLiteral("NroF"), QString()));
    // shown only: leaving the list sets the number up for the type
    cmbtipodoc->setCurrentIndex(ultima.isEmpty() ? -1 : cmbtipodoc->findText(ultima));
    cmbtipodoc->setFocus();
    calcular_totales_documento();
}

void FrmVtasD::buscar_documento_guardado()
{
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    t.documento_numero = QStringLiteral("0");
    t.movimiento_es_entrada = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBuscar"));
    if (!t.documento_tipo.trimmed().isEmpty())
        cargar_documento_guardado(t.documento_tipo, t.documento_numero);
}

void FrmVtasD::cancelar_proceso(int confirmar)
{
    if (confirmar == 1 && lblFiscal->text().trimmed().isEmpty() && lblStatus->text() == QLatin1String("PENDIENTE") &&
        empresa().empresa_cajero != 0) {
        const QString nombre = autorizar_con_clave_supervisor(true);
        if (nombre.isEmpty())
            return;
        traspaso().clave_supervisor = nombre;
        try {
            registrar_auditoria(QStringLiteral("Canceló el proceso de factura  ") + nombre + QStringLiteral(" al usuario ") +
                                    sesion().usuario_nombre,
                                this);
        } catch (const ErrorBD&) {
        }
    }
    limpiar_formulario(this);
    limpiar_encabezado_venta();
    preparar_grilla_ventas();
    renglones_eliminados_.clear();
    documento_cargado_ = false;
    documento_impreso_ = false;
    cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    alternar_botones_toolbar(Toolbar1, true);
    habilitar_secciones_documento(false);
}

// ---------------------------------------------------------------------------------------------
// Client

void FrmVtasD::cargar_cliente_documento()
{
    ClienteVentaFiscal c;
    if (!leer_cliente_venta_fiscal(txtcodcli->text().trimmed(), c))
        return;
    descuento_maximo_cliente_ = c.descuento_maximo;
    txtTipo->setText(c.tipo);
    txtNomcli->setText(c.nombre);
    txtDir->setText(c.direccion);
    nivel_precio_ = c.nivel_precio;
    if (documento_cargado_)
        return;
    txtDias->setText(QString::number(c.credito));
    if (!c.vendedor.isNull())
        mostrar_id_en_lista(cmbVendedor, QStringLiteral("trabajador"), QStringLiteral("id_trabajador"), c.vendedor);
}

// ---------------------------------------------------------------------------------------------
// Lines

bool FrmVtasD::entrar_codigo(int fila)
{
    bool lleno = false;
    ejecutar([this, fila, &lleno] {
        RenglonVentaFiscal& r = modelo_->renglon(fila);
        const QString texto = r.codigo.trimmed();
        if (texto.isEmpty())
            return;
        Traspaso& t = traspaso();
        t.busqueda_codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        // an article picked from the search leaves the quantity in the stock unit as it was (leaving
        // the code cell sets it when it is 0)
        const bool de_la_busqueda = t.busqueda_codigo.isEmpty();
        const double cantidad_almacen = r.cantidad_almacen;
        QString lote;
        if (!t.busqueda_codigo.isEmpty()) {
            if (r.codigo_articulo == t.busqueda_codigo && r.id_renglon != 0) {
                // a stored line is not filled again
                r.codigo = t.busqueda_codigo;
                if (!permiso_eliminar_)
                    r.codigo_fijo = true;
                modelo_->renglon_cambiado(fila);
                return;
            }
        } else {
            t.busqueda_texto = texto;
            // the lot of the row chosen in the search limits this line's stock
            t.lote_renglon.clear();
            const int almacen = cmbAlmacen->currentIndex() >= 0 ? a_entero(cmbAlmacen->currentData()) : 0;
            empresa().empresa_almacen = almacen;
            mostrar_formulario_por_nombre(QStringLiteral("FrmbArtUnico"));
            empresa().empresa_almacen = almacen_inicial_;
            if (t.busqueda_codigo.isEmpty())
                return;
            lote = t.lote_renglon;
        }
        r.lote_existencia = lote;
        if (!llenar_renglon_articulo(r, t.busqueda_codigo, contexto_renglon()))
            return;
        if (de_la_busqueda)
            r.cantidad_almacen = cantidad_almacen;
        // leaving the code: a line without a quantity in the stock unit takes the quantity
        if (r.cantidad_almacen == 0)
            r.cantidad_almacen = r.cantidad;
        if (!permiso_eliminar_)
            r.codigo_fijo = true;  // such a user changes the article by deleting the line
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
        lleno = true;
    });
    return lleno;
}

void FrmVtasD::mover_celda(int fila, int columna)
{
    const bool antes = moviendo_celda_;
    moviendo_celda_ = true;
    GridVentas->setCurrentIndex(modelo_->index(fila, columna));
    moviendo_celda_ = antes;
}

void FrmVtasD::enter_en_grilla(int fila, int columna, bool confirmado)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    // the grid's own Enter: on to the next cell (the cell left runs its leaving step)
    auto siguiente_celda = [this, fila, columna] {
        if (columna + 1 < kVfLetra)
            GridVentas->setCurrentIndex(modelo_->index(fila, columna + 1));
        else if (fila + 1 < modelo_->rowCount())
            GridVentas->setCurrentIndex(modelo_->index(fila + 1, kVfCodigo));
    };
    // to the start of the next line, the quantity of this one settled as if its cell were left
    auto siguiente_linea = [this, fila] {
        if (fila + 1 < modelo_->rowCount())
            mover_celda(fila + 1, kVfCodigo);
        salir_cantidad(fila);
    };
    if (columna == kVfCantidad && !modificar_precio_) {
        siguiente_linea();
        return;
    }
    if (columna != kVfCodigo) {
        siguiente_celda();
        return;
    }
    if (!confirmado) {
        // a stored line's own article entered again, or no article: Enter stops here
        if (!entrar_codigo(fila))
            return;
    } else {
        const RenglonVentaFiscal& r = modelo_->renglon(fila);
        if (r.codigo.trimmed().isEmpty() || r.codigo != r.codigo_articulo)
            return;  // no article came to the line
    }
    if (modificar_precio_)
        siguiente_celda();
    else
        siguiente_linea();
}

void FrmVtasD::salir_celda(int fila, int columna)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    if (columna == kVfCodigo)
        salir_codigo(fila);
    else if (columna == kVfUnidad)
        salir_unidad(fila);
    else if (columna == kVfCantidad)
        salir_cantidad(fila);
    else
        ejecutar([this] { validar_descuento_cliente(); });
}

void FrmVtasD::salir_codigo(int fila)
{
    ejecutar([this, fila] {
        RenglonVentaFiscal& r = modelo_->renglon(fila);
        if (r.cantidad_almacen == 0)
            r.cantidad_almacen = r.cantidad;
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
    });
}

void FrmVtasD::salir_unidad(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    ejecutar([this, fila] {
        elegir_unidad_renglon(modelo_->renglon(fila));
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
    });
}

void FrmVtasD::salir_cantidad(int fila)
{
    ejecutar([this, fila] {
        cambiar_cantidad_renglon(modelo_->renglon(fila), contexto_renglon());
        modelo_->renglon_cambiado(fila);
        validar_descuento_cliente();
    });
}

void FrmVtasD::eliminar_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    if (!lblFiscal->text().trimmed().isEmpty() || lblStatus->text() == QLatin1String("CANCELADO")) {
        mostrar_advertencia(QStringLiteral("Documento procesado, no se puede modificar"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el registro ?"), false, false) != Respuesta::Si)
        return;
    const RenglonVentaFiscal r = modelo_->renglon(fila);
    if (!permiso_eliminar_ || empresa().empresa_cajero != 0) {
        const QString nombre = autorizar_con_clave_supervisor(true);
        if (nombre.isEmpty())
            return;
        traspaso().clave_supervisor = nombre;
        registrar_auditoria(QStringLiteral("Eliminó items ") + r.descripcion + QStringLiteral(" de factura ") + nombre +
                                QStringLiteral(" al usuario ") + sesion().usuario_nombre,
                            this);
    }
    const QString tipo = codigo_item_tipo_documento(cmbtipodoc->currentText());
    QString numero = txtNrofact->text();
    if (documento_cargado_ && tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, DTPFecha->date())) {
        mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
        return;
    }
    // the stored line is deleted by the next save, together with the rest of the document
    if (r.id_renglon > 0)
        renglones_eliminados_.push_back(r.id_renglon);
    modelo_->quitar_renglon(fila);
    validar_descuento_cliente();
}

}  // namespace morvel
