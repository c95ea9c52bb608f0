#include "sales/acciones_frm_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "sales/acciones_impresion_venta.h"
#include "sales/acciones_venta.h"
#include "sales/anulacion_venta.h"
#include "sales/correcciones_venta.h"
#include "sales/frm_ventas.h"
#include "sales/frm_ventas_internos.h"
#include "sales/modelo_renglones_venta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace morvel {

namespace {

QString texto_combo(const QComboBox* c) { return c->currentText().left(200).trimmed(); }

// Clicks on the captions of the sales form.
class ClicsEtiquetas : public QObject {
public:
    ClicsEtiquetas(FrmVentas& f) : QObject(&f), f_(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            auto* l = qobject_cast<QLabel*>(o);
            if (l && l->isEnabled()) {
                try {
                    clic(l->objectName());
                } catch (const ErrorBD& err) {
                    mostrar_advertencia(QString(), err.mensaje());
                }
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    void clic(const QString& nombre) {
        const DocumentoMostrado d = documento_mostrado(f_);
        if (nombre == QLatin1String("Label1_0")) {
            if (auto n = corregir_nro_control_venta(d)) f_.txtnrocontrol->setText(*n);
        } else if (nombre == QLatin1String("Label1_1") || nombre == QLatin1String("Label1_3")) {
            const bool vence = nombre == QLatin1String("Label1_3");
            if (auto fecha = corregir_fecha_venta(d, vence)) (vence ? f_.DTPVence : f_.DTPFecha)->setDate(*fecha);
        } else if (nombre == QLatin1String("Label1_2")) {
            puede_corregir_documento_venta(d);
        } else if (nombre == QLatin1String("Label1_4")) {
            if (!puede_corregir_documento_venta(d)) return;
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_valor2.clear();
            t.busqueda_tipo = 2;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi")) || t.busqueda_codigo.isEmpty()) return;
            if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar el cliente ") + d.cliente_nombre.trimmed() +
                                                            QStringLiteral(" ?")) != Respuesta::Si)
                return;
            f_.txtTipo->setText(t.busqueda_valor2);
            f_.txtcodcli->setText(t.busqueda_codigo);
            f_.buscar_cliente();
        } else if (nombre == QLatin1String("Label1_5")) {
            if (!puede_corregir_documento_venta(d)) return;
            traspaso().documento_tipo = d.tipo;
            traspaso().documento_numero = d.numero;
            mostrar_formulario_por_nombre(QStringLiteral("FrmDocAplica"));
        } else if (nombre == QLatin1String("Label1_6")) {
            if (leer_opcion_empresa(QStringLiteral("cajas"))) {
                if (!puede_corregir_documento_venta(d)) return;
                traspaso().valor_seleccionado = f_.cmbInicial->currentIndex();
                traspaso().lista_seleccion_modo = 7;
                if (!mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"))) return;
                const QVariant v = traspaso().valor_seleccionado;
                if (v.isValid() && !v.isNull()) {
                    // the level chosen here prices the lines as a choice in the list does
                    f_.cmbInicial->setCurrentIndex(a_entero(v));
                    f_.aplicar_nivel_precio();
                }
            } else if (auto p = corregir_forma_pago_venta(d, f_.cmbInicial->currentIndex())) {
                f_.cmbInicial->setCurrentIndex(*p);
            }
        } else if (nombre == QLatin1String("Label18")) {
            if (auto medico = elegir_medico_venta(f_.txtMedId->text())) {
                f_.txtMedId->setText(QString::number(medico->first));
                f_.txtMedDes->setText(medico->second);
            }
        } else if (nombre == QLatin1String("Label6_2")) {
            mostrar_monedas_documento_venta(d);
        } else if (nombre == QLatin1String("Label6_4")) {
            f_.aplicar_porcentaje_descuento(true);
        } else if (nombre == QLatin1String("Label7")) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_valor2.clear();
            t.busqueda_tipo = 24;
            if (!mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi")) || t.busqueda_codigo.isEmpty()) return;
            if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar al paciente ") + f_.txtdesPac->text().trimmed() +
                                                            QStringLiteral(" ?")) != Respuesta::Si)
                return;
            const QString tipo_paciente = t.busqueda_valor2, codigo_paciente = t.busqueda_codigo;
            f_.txtPac->setText(codigo_paciente);
            // the patient's name (and treating doctor) as leaving the box shows them
            f_.buscar_paciente();
            corregir_paciente_venta(d, tipo_paciente, codigo_paciente);
        } else if (nombre == QLatin1String("lblObras0")) {
            if (auto obra = corregir_obra_venta(d)) fijar_obra_en_combo(f_.CmbObras, *obra);
        } else if (nombre == QLatin1String("lblvendedor")) {
            if (corregir_vendedor_venta(d, f_.cmbVendedor->currentText())) f_.cargar_documento_venta(d.tipo, d.numero);
        } else if (nombre == QLatin1String("lblActISLR") || nombre == QLatin1String("lblActIslr2") || nombre == QLatin1String("lblActIVA")) {
            DatosRetencion v;
            Retencion r = Retencion::Iva;
            // the percentage and amount boxes as the numbers they show in the regional form
            const auto numero = [&v](const QLineEdit* caja, double& valor) {
                if (!leer_numero_regional(caja->text(), valor)) v.numeros_validos = false;
            };
            if (nombre == QLatin1String("lblActISLR")) {
                r = Retencion::Islr;
                v.concepto = texto_combo(f_.cmbISLRID);
                numero(f_.txtporcISLR, v.porcentaje);
                numero(f_.txtTotalISLR, v.monto);
                v.fecha = f_.DTPFechaISLR->date();
                v.comprobante = f_.txtNroComp->text();
            } else if (nombre == QLatin1String("lblActIslr2")) {
                r = Retencion::Islr2;
                v.concepto = texto_combo(f_.cmbISLRID2);
                numero(f_.txtporcISLR2, v.porcentaje);
                numero(f_.txtTotalISLR2, v.monto);
                v.fecha = f_.DTPFechaISLR2->date();
                v.comprobante = f_.txtNroComp2->text();
            } else {
                v.concepto = texto_combo(f_.cmbIVAID);
                numero(f_.txtporcIVA, v.porcentaje);
                v.fecha = f_.DTPFechaIVA->date();
                v.comprobante = f_.txtNroCompI->text();
            }
            corregir_retencion_venta(d, r, v);
        }
    }
    FrmVentas& f_;
};

void conectar_etiquetas(FrmVentas& f) {
    auto* filtro = new ClicsEtiquetas(f);
    const char* nombres[] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4", "Label1_5", "Label1_6", "Label6_2", "Label6_4",
                             "Label7",   "Label18",   "lblObras0", "lblvendedor", "lblActISLR", "lblActIslr2", "lblActIVA"};
    for (const char* n : nombres)
        if (auto* l = f.findChild<QLabel*>(QString::fromLatin1(n))) {
            l->installEventFilter(filtro);
            l->setCursor(Qt::PointingHandCursor);
        }
    if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label1_4")))
        l->setToolTip(QStringLiteral("Actualiza la cédula o RIF del cliente en la factura seleccionada"));
    if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label6_4"))) l->setToolTip(QStringLiteral("Recalcula el porcentaje de descuento"));
}

}  // namespace

DocumentoMostrado documento_mostrado(const FrmVentas& f) {
    DocumentoMostrado d;
    d.tipo = texto_combo(f.cmbtipodoc);
    d.numero = f.txtNrofact->text().trimmed();
    d.tipo_doca = texto_combo(f.cmbtipodoca);
    d.numeroa = f.txtNroFactA->text().trimmed();
    d.cliente_tipo = f.txtTipo->text().trimmed();
    d.cliente_codigo = f.txtcodcli->text().trimmed();
    d.cliente_nombre = f.txtNomcli->text();
    d.direccion = f.txtDir->text();
    d.status = f.lblStatus->text().trimmed();
    d.fecha = f.DTPFecha->date();
    d.vence = f.DTPVence->date();
    d.nro_control = f.txtnrocontrol->text().trimmed();
    d.orden_compra = f.txtOC->text();
    d.subtotal_lineas = a_numero(f.txtSubtotalI->text());
    d.total = a_numero(f.txtTotal->text());
    d.caption = f.windowTitle();
    d.instalador = frm_ventas_internos::id_combo(f.cmbInstalador);
    d.chofer = f.cmbChofer->currentIndex() > 0 ? f.cmbChofer->currentText() : QString();
    d.dirigido = f.info_adicional.dirigido;
    return d;
}

std::vector<RenglonMostrado> renglones_mostrados(const FrmVentas& f) {
    std::vector<RenglonMostrado> filas;
    for (const RenglonVenta& r : f.modelo()->renglones()) {
        if (r.sin_codigo()) continue;
        filas.push_back({r.codigo, r.almacen_desc, r.cantidad, r.precio, r.descuento, r.dolar});
    }
    return filas;
}

void aplicar_resultado_accion(FrmVentas& f, const ResultadoAccion& r) {
    if (r.barra_consulta) alternar_botones_toolbar(f.Toolbar1, true);
    if (r.actualizar_precios) {
        int i = 0;
        const auto& renglones = f.modelo()->renglones();
        for (int fila = 0; fila < static_cast<int>(renglones.size()) && i < static_cast<int>(r.precios.size()); ++fila) {
            if (renglones[fila].sin_codigo()) continue;
            RenglonVenta nuevo = renglones[fila];
            nuevo.precio = r.precios[i++];
            f.modelo()->fijar_renglon(fila, nuevo);
        }
        f.txtDolar->setText(r.dolar);
        f.recalcular_totales_venta();
    }
    switch (r.despues) {
    case ResultadoAccion::Despues::Nada: break;
    case ResultadoAccion::Despues::Recargar:
        if (r.familia_tipos == QLatin1String("*"))
            cargar_tipos_doc_vendedor(f.cmbtipodoc, -1, 0, 0, 0, 0, 0, 0, 0, 0);  // every sales type of the user
        else if (!r.familia_tipos.isEmpty())
            f.cargarTipoDocumento(r.familia_tipos);
        f.cargar_documento_venta(r.tipo, r.numero);
        f.recalcular_totales_venta();
        break;
    case ResultadoAccion::Despues::Restablecer:
    case ResultadoAccion::Despues::Limpiar: f.restablecer_formulario_ventas(); break;
    case ResultadoAccion::Despues::CerrarFiscal:
        f.close();
        traspaso().documento_tipo = r.tipo;
        traspaso().documento_numero = r.numero;
        mostrar_formulario_por_nombre(QStringLiteral("FrmVtasD"));
        break;
    }
    if (!r.informacion.isEmpty()) ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, r.informacion);
}

void instalar_acciones_formulario_ventas() {
    AccionesVentas& a = acciones_ventas();
    a.anular = [](FrmVentas& f) { aplicar_resultado_accion(f, anular_documento_venta(documento_mostrado(f))); };
    a.pedido = [](FrmVentas& f) {
        traspaso().documento_mov = f.familia();
        aplicar_resultado_accion(f, pedido_almacen(documento_mostrado(f), renglones_mostrados(f)));
    };
    for (const EntradaMenuVenta& e : entradas_menu_acciones_venta()) {
        const QString clave = e.clave.isEmpty() ? QStringLiteral("mn_clo") : e.clave;
        const QString texto = e.texto;
        a.avanzado[clave] = [texto](FrmVentas& f) {
            traspaso().documento_mov = f.familia();
            traspaso().info_adicional5 = f.info_adicional.direnvio;
            // "Presupuesto Dólar" sends the document as the form shows it.
            if (texto == QStringLiteral("Presupuesto Dólar")) {
                try {
                    armar_json_formulario_venta(f);
                } catch (const ErrorBD& e) {
                    mostrar_advertencia(QString(), e.mensaje());
                    return;
                }
            }
            aplicar_resultado_accion(f, ejecutar_accion_menu_venta(texto, documento_mostrado(f), renglones_mostrados(f)));
        };
    }
    a.al_construir = [](FrmVentas& f) { conectar_etiquetas(f); };
}

}  // namespace morvel
