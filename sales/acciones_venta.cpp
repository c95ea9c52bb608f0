#include "sales/acciones_venta.h"

#include "core/ui/clave_supervisor.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/igtf.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "printing/envio_documento.h"
#include "sales/anulacion_venta.h"
#include "sales/copia_venta.h"
#include "sales/frm_gen_nc.h"
#include "sales/inventario_venta.h"
#include "sales/ordenes_trabajo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace morvel {

namespace {

const QString kExito = QStringLiteral("Proceso realizado con Éxito!!");

void informar(const QString& texto) { ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, texto); }
bool decidir(const QString& texto) { return ui().pregunta(sesion().titulo_decision, texto) == Respuesta::Si; }
bool decidir_informacion(const QString& texto) { return ui().pregunta(sesion().titulo_informacion, texto) == Respuesta::Si; }

bool es_numero(const QString& t) {
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

short permiso(int clase) {
    return tiene_permiso_accion(conexion(), sesion().usuario_tipo_codigo, QString::fromLatin1(kMenuVentas), clase);
}

// The text of a form's child control (a line edit, or the current text of a combo).
void fijar_control(QWidget* f, const QString& nombre, const QString& valor) {
    for (QObject* o : f->findChildren<QObject*>()) {
        if (o->objectName().compare(nombre, Qt::CaseInsensitive) != 0) continue;
        if (auto* e = qobject_cast<QLineEdit*>(o)) {
            e->setText(valor);
            return;
        }
        if (auto* cb = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < cb->count(); ++i)
                if (cb->itemText(i).trimmed() == valor || cb->itemText(i).right(50).trimmed() == valor) {
                    cb->setCurrentIndex(i);
                    return;
                }
            if (cb->isEditable()) cb->setEditText(valor);
            return;
        }
    }
}

// The step shared by the conversions once the conversion form closes.
ResultadoAccion despues_de_conversion(const DocumentoMostrado& d, const QString& familia) {
    const Traspaso& t = traspaso();
    if (t.documento_tipo == d.tipo || t.documento_numero == d.numero) return ResultadoAccion::nada();
    if (empresa().empresa_impresora_fiscal > 0) {
        traspaso().reporte_origen = false;
        traspaso().reporte_modo = 0;
        ResultadoAccion r = ResultadoAccion::de(ResultadoAccion::Despues::CerrarFiscal);
        r.tipo = t.documento_tipo;
        r.numero = t.documento_numero;
        return r;
    }
    return ResultadoAccion::recargar(t.documento_tipo, t.documento_numero, familia);
}

void fijar_clave(const DocumentoMostrado& d) {
    Traspaso& t = traspaso();
    t.documento_tipo = d.tipo;
    t.documento_numero = d.numero;
}

}  // namespace

const QList<EntradaMenuVenta>& entradas_menu_acciones_venta() {
    static const QList<EntradaMenuVenta> entradas{
        {QStringLiteral("Nota de Entrega"), QStringLiteral("mn_nen")},
        {QStringLiteral("Facturar (En Oficial)"), QStringLiteral("mn_enf")},
        {QStringLiteral("Nota de Crédito Devolución"), QStringLiteral("mn_gnc")},
        {QStringLiteral("Nota de Crédito Descuento"), QStringLiteral("mn_ncd")},
        {QStringLiteral("Nota de Débito"), QStringLiteral("mn_gnd")},
        {QStringLiteral("Activar"), QStringLiteral("mn_act")},
        {QStringLiteral("Re-Imprimir(Nuevo Nro Control)"), QStringLiteral("mn_nnc")},
        {QStringLiteral("Aprobar Presupuesto"), QStringLiteral("mn_odp")},
        {QStringLiteral("Procesar Documento"), QStringLiteral("mn_pro")},
        {QStringLiteral("Reversar en Banco"), QStringLiteral("mn_egr")},
        {QStringLiteral("Por Enterar"), QStringLiteral("mn_pen")},
        {QStringLiteral("Clonar Documento"), QString()},
        {QStringLiteral("Impuestos Municipales"), QStringLiteral("mn_imp")},
        {QStringLiteral("Actualizar Dólar"), QStringLiteral("mn_dol")},
        {QStringLiteral("Ajustar Comisión Vendedor"), QStringLiteral("mn_acv")},
        {QStringLiteral("Pedido Almacén"), QStringLiteral("mn_ped")},
        {QStringLiteral("Abono Especial"), QStringLiteral("mn_esp")},
        {QStringLiteral("Devolución por Cliente"), QStringLiteral("mn_dpc")},
        {QStringLiteral("Factura Corporativa"), QStringLiteral("mn_fcs")},
        {QStringLiteral("Certificado"), QStringLiteral("mn_cer")},
        {QStringLiteral("Presupuesto Dólar"), QStringLiteral("mn_pd")},
        {QStringLiteral("Registrar OT"), QStringLiteral("mn_ot")},
    };
    return entradas;
}

QMenu* crear_menu_acciones_venta(QWidget* padre) {
    auto* menu = new QMenu(padre);
    menu->setObjectName(QStringLiteral("mnuAvanzado"));
    for (const EntradaMenuVenta& e : entradas_menu_acciones_venta()) {
        QAction* a = menu->addAction(e.texto);
        a->setObjectName(e.clave.isEmpty() ? QStringLiteral("mn_clo") : e.clave);
    }
    return menu;
}

ResultadoAccion ejecutar_accion_menu_venta(const QString& texto, const DocumentoMostrado& d,
                                           const std::vector<RenglonMostrado>& renglones) {
    Traspaso& t = traspaso();
    t.documento_tipo = d.tipo;
    t.documento_numero = d.numero;
    t.documento_proveedor = d.clave_cliente();
    try {
        if (texto == QStringLiteral("Nota de Entrega")) return convertir_documento_venta(d, Conversion::NotaEntrega);
        if (texto == QStringLiteral("Facturar (En Oficial)")) return convertir_documento_venta(d, Conversion::Factura);
        if (texto == QStringLiteral("Nota de Crédito Devolución")) {
            t.nota_credito_modo = true;
            return generar_nota_venta(d, Nota::CreditoDevolucion);
        }
        if (texto == QStringLiteral("Nota de Crédito Descuento")) {
            t.nota_credito_modo = false;
            return generar_nota_venta(d, Nota::CreditoDescuento);
        }
        if (texto == QStringLiteral("Nota de Débito")) return generar_nota_venta(d, Nota::Debito);
        if (texto == QStringLiteral("Activar")) return activar_documento_anulado(d);
        if (texto == QStringLiteral("Re-Imprimir(Nuevo Nro Control)")) return reemitir_documento_venta(d);
        if (texto == QStringLiteral("Aprobar Presupuesto")) return aprobar_documento_venta(d);
        if (texto == QStringLiteral("Procesar Documento")) return cambiar_estado_documento_venta(d, QStringLiteral("PROCESADO"));
        if (texto == QStringLiteral("Reversar en Banco")) return registrar_reverso_banco(d);
        if (texto == QStringLiteral("Por Enterar")) return cambiar_estado_documento_venta(d, QStringLiteral("POR ENTERAR"));
        if (texto == QStringLiteral("Clonar Documento")) return clonar_documento_venta(d);
        if (texto == QStringLiteral("Impuestos Municipales")) return abrir_impuestos_municipales(d);
        if (texto == QStringLiteral("Actualizar Dólar")) return actualizar_dolar_venta(d, renglones, nullptr, nullptr);
        if (texto == QStringLiteral("Ajustar Comisión Vendedor")) return abrir_descuento_comision(d);
        if (texto == QStringLiteral("Pedido Almacén")) return pedido_almacen(d, renglones);
        if (texto == QStringLiteral("Abono Especial")) return registrar_abono_especial(d, renglones);
        if (texto == QStringLiteral("Devolución por Cliente")) return abrir_devolucion_cliente(d);
        if (texto == QStringLiteral("Factura Corporativa")) return convertir_documento_venta(d, Conversion::FacturaCorporativa);
        if (texto == QStringLiteral("Certificado")) return abrir_certificado_venta(d);
        if (texto == QStringLiteral("Presupuesto Dólar")) {
            enviar_presupuesto_dolar(d.tipo, d.numero);
            return ResultadoAccion::nada();
        }
        if (texto == QStringLiteral("Registrar OT")) return registrar_orden_trabajo_venta(d);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return ResultadoAccion::nada();
}

// ---------------------------------------------------------------- small actions

ResultadoAccion activar_documento_anulado(const DocumentoMostrado& d) {
    fijar_clave(d);
    if (d.status != QLatin1String("ANULADO")) {
        mostrar_advertencia(QStringLiteral("Solo se activan facturas anuladas"));
        return ResultadoAccion::nada();
    }
    if (!d.guardado()) return ResultadoAccion::nada();
    if (!decidir(QStringLiteral("¿Confirma activar la factura ") + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral("?")))
        return ResultadoAccion::nada();
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'PENDIENTE' WHERE tipo_doc = ? AND numero = ?"),
                        {d.tipo, d.numero_entero()});
    // the form goes back to its idle state first, then the box
    ResultadoAccion r = ResultadoAccion::restablecer();
    r.informacion = kExito;
    return r;
}

ResultadoAccion cambiar_estado_documento_venta(const DocumentoMostrado& d, const QString& nuevo_estado) {
    fijar_clave(d);
    if (!d.guardado()) return ResultadoAccion::nada();
    if (!decidir(QStringLiteral("Confirmar procesar el documento ") + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral("?")))
        return ResultadoAccion::nada();
    conexion().ejecutar(
        QStringLiteral("UPDATE encventa SET status = ? WHERE tipo_doc = ? AND numero = ? AND status = 'PENDIENTE'"),
        {nuevo_estado, d.tipo, d.numero_entero()});
    informar(kExito);
    return ResultadoAccion::recargar(d.tipo, d.numero);
}

ResultadoAccion abrir_impuestos_municipales(const DocumentoMostrado& d) {
    if (!d.guardado()) {
        mostrar_advertencia(QStringLiteral("El documento debe estar registrado para poder continuar"));
        return ResultadoAccion::nada();
    }
    fijar_clave(d);
    traspaso().subtotal_documento = d.subtotal_lineas;
    contexto_menu().modo_consulta = -1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmImpMun"));
    return ResultadoAccion::nada();
}

std::vector<double> actualizar_precios_dolar(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones,
                                             QString* dolar) {
    std::vector<double> precios;
    const int almacen = traspaso().almacen_actual;
    for (const RenglonMostrado& r : renglones) {
        const double lista = precio_venta_articulo_lista(r.articulo, almacen, QString(), QString(), d.fecha, 1, d.cliente_tipo,
                                                         d.cliente_codigo);
        precios.push_back(buscar_precio_por_cantidad(r.articulo, r.cantidad, lista));
    }
    if (dolar) *dolar = formatear_numero(porcentaje_iva_vigente(QStringLiteral("$"), d.fecha), empresa().formato_numero);
    return precios;
}

ResultadoAccion actualizar_dolar_venta(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones,
                                       std::vector<double>* precios, QString* dolar) {
    mostrar_formulario_por_nombre(QStringLiteral("FrmDolar"));
    if (empresa().empresa_factor != 0 && decidir_informacion(QStringLiteral("¿Confirma actualizar los precios?"))) {
        ResultadoAccion r;
        r.precios = actualizar_precios_dolar(d, renglones, &r.dolar);
        r.actualizar_precios = true;
        if (precios) *precios = r.precios;
        if (dolar) *dolar = r.dolar;
        return r;
    }
    return ResultadoAccion::nada();
}

double total_dolares_renglones(const std::vector<RenglonMostrado>& renglones) {
    double total = 0;
    for (const RenglonMostrado& r : renglones)
        total = total + r.cantidad * r.precio_dolar - r.cantidad * r.precio_dolar * r.descuento / 100.0;
    return total;
}

ResultadoAccion registrar_abono_especial(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones) {
    Traspaso& t = traspaso();
    t.documento_total = 0;
    fijar_clave(d);
    if (!d.guardado()) return ResultadoAccion::nada();
    t.documento_total = total_dolares_renglones(renglones);
    if (!leer_opcion_empresa(QStringLiteral("abono"))) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmAbonoNE"));
        return ResultadoAccion::nada();
    }
    t.documento_total = d.total;
    t.documento_tipo_pago = d.cliente_tipo;
    t.documento_cliente = d.cliente_codigo;
    t.documento_cliente_nombre = d.cliente_nombre;
    mostrar_formulario_por_nombre(QStringLiteral("FrmAbonarCajaV2"));
    return ResultadoAccion::nada();
}

ResultadoAccion abrir_devolucion_cliente(const DocumentoMostrado& d) {
    fijar_clave(d);
    if (!d.guardado()) return ResultadoAccion::nada();
    Traspaso& t = traspaso();
    t.documento_tipo_pago = d.cliente_tipo;
    t.documento_cliente = d.cliente_codigo;
    t.documento_cliente_nombre = d.cliente_nombre;
    mostrar_formulario_por_nombre(QStringLiteral("FrmDevCte"));
    return ResultadoAccion::recargar(d.tipo, d.numero);
}

ResultadoAccion abrir_certificado_venta(const DocumentoMostrado& d) {
    Traspaso& t = traspaso();
    t.documento_tipo_pago = d.cliente_tipo;
    t.documento_cliente = d.cliente_codigo;
    t.documento_cliente_nombre = d.cliente_nombre;
    t.documento_cliente_direccion = d.direccion;
    if (!d.guardado()) {
        mostrar_advertencia(QStringLiteral("Debe guardar el documento para continuar"));
        return ResultadoAccion::nada();
    }
    // The document's certificate row, made the first time. Each step passes over its own
    // failure: the certificate form opens all the same, with no row when none was read.
    Conexion& c = conexion();
    const auto leer = [&]() -> QString {
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT id FROM certificado WHERE tipo_doc = ? AND nro_doc = ?"), {d.tipo, d.numero_entero()});
            return rs.eof() ? QString() : rs.texto(QStringLiteral("id"));
        } catch (const ErrorBD&) {
            return {};
        }
    };
    t.documento_certificado.clear();
    QString id = leer();
    if (id.isEmpty()) {
        try {
            c.ejecutar(QStringLiteral("INSERT INTO certificado (id, tipo_doc, nro_doc, rif_comp, nom_comp, ave_comp, plantilla, "
                                      "fecha_planilla, ano_fab, ano_mod, nro_puesto, nro_ejes, peso, cap_carga) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0)"),
                       {nuevo_uuid(), d.tipo, d.numero_entero(), d.cliente_tipo + QLatin1Char('-') + d.cliente_codigo, d.cliente_nombre,
                        d.direccion, hoy()});
        } catch (const ErrorBD&) {
        }
        id = leer();
    }
    t.documento_certificado = id;
    mostrar_formulario_por_nombre(empresa().empresa_factor2 != 0 ? QStringLiteral("FrmCertificadoConc") : QStringLiteral("FrmCertificado"));
    return ResultadoAccion::nada();
}

ResultadoAccion registrar_orden_trabajo_venta(const DocumentoMostrado& d) {
    if (d.tipo.isEmpty() || !d.guardado()) {
        mostrar_advertencia(QStringLiteral("El documento debe estar registrado"));
        return ResultadoAccion::nada();
    }
    fijar_clave(d);
    const QString proveedor = d.cliente_tipo + QLatin1Char('|') + d.cliente_codigo;
    traspaso().documento_proveedor = proveedor;
    const qlonglong existente = buscar_orden_trabajo_documento(d.tipo, d.numero);
    if (existente > 0) {
        mostrar_advertencia(QStringLiteral("El documento ya tiene una OT asociada Nro. ") +
                            QStringLiteral("%1").arg(existente, 8, 10, QLatin1Char('0')));
        return ResultadoAccion::nada();
    }
    if (ui().pregunta(sesion().titulo_informacion, QStringLiteral("¿Confirma crear una ot desde el documento ") + d.tipo +
                                                       QLatin1Char(' ') + d.numero + QLatin1Char('?')) != Respuesta::Si)
        return ResultadoAccion::nada();
    const OrdenTrabajoCreada creada = crear_orden_trabajo_desde_documento(d.tipo, d.numero, proveedor, sesion().usuario_nombre);
    if (!creada.error.isEmpty()) {
        mostrar_advertencia(creada.error);
        return ResultadoAccion::nada();
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 QStringLiteral("Se ha generado la OT Nro. ") + QStringLiteral("%1").arg(creada.id, 8, 10, QLatin1Char('0')));
    return ResultadoAccion::nada();
}

ResultadoAccion abrir_descuento_comision(const DocumentoMostrado& d) {
    if (!d.guardado()) return ResultadoAccion::nada();
    fijar_clave(d);
    mostrar_formulario_por_nombre(QStringLiteral("FrmDctoComi"));
    return ResultadoAccion::nada();
}

// ---------------------------------------------------------------- conversion, approval, warehouse order

ResultadoAccion convertir_documento_venta(const DocumentoMostrado& d, Conversion clase) {
    Traspaso& t = traspaso();
    auto valores = [&] {
        fijar_clave(d);
        t.documento_proveedor = d.clave_cliente();
        t.fecha_reporte = d.fecha;
        t.fecha_reporte_hasta = d.vence;
    };
    valores();
    if (clase == Conversion::FacturaCorporativa &&
        !documento_ya_inventariado(d.tipo, d.numero, d.clave_cliente(), true)) {
        mostrar_advertencia(QStringLiteral("Para generar la factura primero confirme en la opción: pedido almacén"));
        return ResultadoAccion::nada();
    }
    const bool abierto = d.status == QStringLiteral("APROBADO") || d.status == QStringLiteral("PENDIENTE");
    if (!abierto && !d.independiente()) {
        mostrar_advertencia(QStringLiteral("Este documento ya fue procesado"));
        return ResultadoAccion::nada();
    }
    const bool fiscal = es_tipo_doc_fiscal(d.tipo);
    const bool tipo_valido = clase == Conversion::NotaEntrega ? !fiscal : (!fiscal || es_tipo_doc_nota_entrega(d.tipo));
    if (!((abierto || empresa().empresa_impresora_fiscal > 0) && tipo_valido)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return ResultadoAccion::nada();
    }
    t.documento_proveedor = d.clave_cliente();
    t.cierre_documento_tipo = clase == Conversion::NotaEntrega ? 3 : 0;
    t.cierre_documento_modo = 1;
    mostrar_formulario_por_nombre(clase == Conversion::FacturaCorporativa ? QStringLiteral("FrmCerrarDocME") : QStringLiteral("FrmCerrarDoc"));
    switch (clase) {
    case Conversion::NotaEntrega: return despues_de_conversion(d, QStringLiteral("NE"));
    case Conversion::Factura: return despues_de_conversion(d, QStringLiteral("FI"));
    case Conversion::FacturaCorporativa: return despues_de_conversion(d, QStringLiteral("*"));
    }
    return ResultadoAccion::nada();
}

ResultadoAccion aprobar_documento_venta(const DocumentoMostrado& d) {
    fijar_clave(d);
    if (!(d.independiente() && d.status == QStringLiteral("PENDIENTE"))) return ResultadoAccion::nada();
    if (es_tipo_doc_fiscal(d.tipo)) return ResultadoAccion::nada();
    if (!decidir(QStringLiteral("¿Confirma aprobar el documento ") + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral("?")))
        return ResultadoAccion::nada();
    mostrar_formulario_por_nombre(QStringLiteral("FrmAprobar"));
    return ResultadoAccion::restablecer();
}

QString validar_existencia_renglones(const std::vector<RenglonMostrado>& renglones) {
    Traspaso& t = traspaso();
    QString lista;
    for (const RenglonMostrado& r : renglones) {
        t.almacen_actual = buscar_id_almacen(r.almacen);
        t.ubicacion_actual = buscar_ubicacion_venta(t.almacen_actual);
        const double existencia =
            redondear(existencia_articulo_a_fecha(r.articulo, hoy(), t.almacen_actual, t.ubicacion_actual, QString(), 0, 0), 2);
        if (r.cantidad > existencia)
            lista += r.articulo + QStringLiteral(" existencia (") + QString::number(existencia, 'g', 15) + QStringLiteral("),") +
                     QStringLiteral("\r\n");
    }
    return lista;
}

ResultadoAccion pedido_almacen(const DocumentoMostrado& d, const std::vector<RenglonMostrado>& renglones) {
    if (permiso(8) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return ResultadoAccion::nada();
    }
    Traspaso& t = traspaso();
    if (t.documento_mov != QStringLiteral("PS")) return ResultadoAccion::nada();
    fijar_clave(d);
    const bool sin_movimiento = !documento_ya_inventariado(d.tipo, d.numero, d.clave_cliente(), true);
    if (!((sin_movimiento && d.status != QStringLiteral("ANULADO")) || (d.independiente() && d.status == QStringLiteral("PENDIENTE"))))
        return ResultadoAccion::nada();
    if (es_tipo_doc_fiscal(d.tipo)) return ResultadoAccion::nada();
    if (!decidir(QStringLiteral("¿Confirma aprobar el documento ") + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral("?")))
        return ResultadoAccion::nada();
    const QString faltantes = validar_existencia_renglones(renglones);
    if (!faltantes.isEmpty()) {
        mostrar_advertencia(QStringLiteral("Verifique la existencia de los productos: ") + QStringLiteral("\r\n") + faltantes +
                            QStringLiteral("No hay stock suficiente"));
        return ResultadoAccion::nada();
    }
    Conexion& c = conexion();
    try {
        unidad_de_trabajo(c, [&] {
            c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'APROBADO', fecha_aprobado = ?, nro_orden = ? WHERE tipo_doc = ? AND numero = ?"),
                       {hoy(), d.orden_compra, d.tipo, d.numero_entero()});
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return ResultadoAccion::nada();
    }
    // The order's stock exit with its driver and vehicle, then the warehouse order of the
    // movement just written.
    DocumentoInventarioVenta inv = documento_inventario_de(d);
    inv.status = QStringLiteral("APROBADO");
    if (cargar_inventario_venta(inv, true)) mostrar_formulario_por_nombre(QStringLiteral("FrmNP"));
    return ResultadoAccion::restablecer();
}

ResultadoAccion procesar_documento(const DocumentoMostrado& d) {
    fijar_clave(d);
    if (!d.independiente()) {
        mostrar_advertencia(QStringLiteral("Este documento ya fue procesado"));
        return ResultadoAccion::nada();
    }
    if (es_tipo_doc_fiscal(d.tipo) && !es_tipo_doc_nota_entrega(d.tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return ResultadoAccion::nada();
    }
    Traspaso& t = traspaso();
    t.documento_proveedor = d.clave_cliente();
    t.cierre_documento_tipo = 0;
    t.cierre_documento_modo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarDoc"));
    return ResultadoAccion::nada();
}

// ---------------------------------------------------------------- notes

ResultadoAccion generar_nota_venta(const DocumentoMostrado& d, Nota clase) {
    Traspaso& t = traspaso();
    fijar_clave(d);
    if (!d.independiente()) {
        if (!decidir(QStringLiteral("Ya Este Documento fue procesado,¿Desea Continuar?"))) return ResultadoAccion::nada();
    } else if (!es_tipo_doc_fiscal(d.tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return ResultadoAccion::nada();
    }
    contexto_menu().modo_consulta = -1;
    switch (clase) {
    case Nota::CreditoDevolucion:
        t.nota_credito_devolucion = true;
        mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"));
        break;
    case Nota::CreditoDescuento:
        t.nota_credito_devolucion = true;
        mostrar_formulario_por_nombre(QStringLiteral("FrmGNCD"));
        break;
    case Nota::Debito:
        t.nota_credito_devolucion = false;
        t.nota_credito_modo = false;
        // named before it is shown: its entry is audited as a debit note
        fijar_titulo_proxima_nota(QStringLiteral("Nota de Débito"));
        mostrar_formulario_por_nombre(QStringLiteral("FrmGenNC"), QStringLiteral("Nota de Débito"));
        fijar_titulo_proxima_nota(QString());
        return ResultadoAccion::nada();
    }
    if (t.documento_tipo != d.tipo && t.documento_numero != d.numero) return ResultadoAccion::recargar(t.documento_tipo, t.documento_numero);
    return ResultadoAccion::nada();
}

// ---------------------------------------------------------------- bank reversal

ResultadoAccion registrar_reverso_banco(const DocumentoMostrado& d) {
    if (permite_pago_tipo_doc(d.tipo) == 0) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser reversado"));
        return ResultadoAccion::nada();
    }
    if (!decidir(QStringLiteral("¿Confirma registrar el reverso en el banco?"))) return ResultadoAccion::nada();
    const QString concepto = QStringLiteral("Reverso de movimiento ") + d.tipo + QLatin1Char(' ') + d.numero;
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento.assign(2, QVariantMap{});
    m.retenciones_documento[0] = QVariantMap{{QStringLiteral("cuenta"), buscar_cuenta_contrapartida(1, d.clave_cliente())},
                                             {QStringLiteral("descripcion"), concepto},
                                             {QStringLiteral("monto"), d.total}};
    m.banco_movimiento = 0;
    Traspaso& t = traspaso();
    t.pago_desde_asiento = 0;
    t.banco_desde_asiento = 0;
    // the voucher reads the account while it loads: no account of another form is preset
    t.banco_cuenta.clear();
    QWidget* f = formulario_registrado(QStringLiteral("FrmIngEgr")) ? formulario(QStringLiteral("FrmIngEgr")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        return ResultadoAccion::nada();
    }
    fijar_control(f, QStringLiteral("cmbFp"), QStringLiteral("CH"));
    fijar_control(f, QStringLiteral("txtNroDepCh"), d.numero);
    fijar_control(f, QStringLiteral("txtcodBenef"), d.clave_cliente());
    fijar_control(f, QStringLiteral("txtconcepto"), concepto);
    fijar_control(f, QStringLiteral("txtDescBenef"), d.cliente_nombre);
    mostrar_formulario_modal(f);
    return ResultadoAccion::nada();
}

}  // namespace morvel
