// The purchases form's menu actions: the bank reversal, corrections, the supplier's replacement,
// the withholdings' update, freight, currency and customs values, printing, notes, closing, the
// lines' import, the search, IGTF, retention concepts, the paid flag and the digital copy.
#include "purchases/frm_compras.h"

#include "config/servicio_monedas.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/igtf.h"
#include "core/negocio/pagos.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_igtf.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/etiqueta_accion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "purchases/acciones_compra.h"
#include "purchases/cargar_compra.h"
#include "purchases/importacion.h"
#include "purchases/importar_compra.h"
#include "purchases/modelo_renglones_compra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace morvel {

void FrmCompras::registrar_reverso_banco() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    if (permite_pago_tipo_doc(tipo) == 0) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser reversado"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar el reverso en el banco?"))) return;
    const QString concepto = QStringLiteral("Reverso de movimiento ") + tipo + QLatin1Char(' ') + numero;
    ContextoMenu& m = contexto_menu();
    m.retenciones_documento.assign(2, QVariantMap{});
    m.retenciones_documento[0] = QVariantMap{{QStringLiteral("cuenta"), buscar_cuenta_contrapartida(2, proveedor)},
                                             {QStringLiteral("descripcion"), concepto},
                                             {QStringLiteral("monto"), valor_caja(txtTotal)}};
    Traspaso& t = traspaso();
    t.banco_desde_asiento = sesion().dialecto_verdadero;
    m.banco_movimiento = 0;
    t.pago_desde_asiento = 0;
    // the voucher reads the account while it loads: no account of another form is preset
    t.banco_cuenta.clear();
    QWidget* f = formulario_registrado(QStringLiteral("FrmIngEgr")) ? formulario(QStringLiteral("FrmIngEgr")) : nullptr;
    if (!f) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Ingreso/Egreso")));
        return;
    }
    auto caja = [f](const char* nombre, const QString& texto) {
        if (auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(nombre))) c->setText(texto);
    };
    if (auto* fp = f->findChild<QComboBox*>(QStringLiteral("cmbFp"))) {
        for (int i = 0; i < fp->count(); ++i)
            if (fp->itemText(i).trimmed() == QLatin1String("CH")) fp->setCurrentIndex(i);
    }
    if (auto* cl = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion")); cl && cl->count() > 1) cl->setCurrentIndex(1);
    caja("txtNroDepCh", numero);
    caja("txtcodBenef", proveedor);
    caja("txtconcepto", concepto);
    caja("txtDescBenef", txtNomcli->text());
    mostrar_formulario_modal(f);
}

void FrmCompras::accion_menu(const QString& texto) {
    copiar_clave();
    const Traspaso& t = traspaso();
    const ClaveCompra k{t.documento_tipo, t.documento_numero, t.documento_proveedor};
    const Sesion& s = sesion();
    try {
        if (texto == QStringLiteral("En Oficial") || texto == QStringLiteral("Nota de Entrega")) {
            contexto_menu().compra_genera_nota = texto == QStringLiteral("Nota de Entrega");
            cerrar_documento();
        } else if (texto == QStringLiteral("Nota de Crédito Devolución") || texto == QStringLiteral("Nota de Crédito Descuento")) {
            traspaso().nota_credito_modo = texto == QStringLiteral("Nota de Crédito Devolución");
            generar_nota(true);
        } else if (texto == QStringLiteral("Nota de Débito")) {
            traspaso().nota_credito_modo = false;
            generar_nota(false);
        } else if (texto == QStringLiteral("Declarar ISLR")) {
            declarar_islr_compra(k, declarar_islr_);
        } else if (texto == QStringLiteral("Asociar con Relación de Gastos")) {
            asociar_relacion_gastos_compra(k, relacion_gastos_);
        } else if (texto == QStringLiteral("ISLR Varios Documentos")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmIslrM"));
            cancelar_compra();
        } else if (texto == QStringLiteral("ISLR 1")) {
            mostrar_comprobante_islr();
        } else if (texto == QStringLiteral("ISLR 2")) {
            mostrar_comprobante_islr2();
        } else if (texto == QStringLiteral("Monto de Fletes (Asociar con Facturas)")) {
            if (!documento_cargado_) {
                mostrar_advertencia(QStringLiteral("Debe guardar el documento para asociarlo con Factura(s)"));
                return;
            }
            mostrar_formulario_por_nombre(QStringLiteral("FrmFleteLot"));
        } else if (texto == QStringLiteral("Cerrar Documento")) {
            if (permite_pago_tipo_doc(k.tipo) == s.dialecto_verdadero) {
                mostrar_advertencia(QStringLiteral("Este Documento no puede ser cerrado"));
                return;
            }
            const QString status = lblStatus->text();
            if (status != QLatin1String("PENDIENTE")) {
                mostrar_advertencia(QStringLiteral("Este Documento ya fue ") + status + QStringLiteral(" no puede ser modificado"));
                return;
            }
            const QString autorizado = pedir_clave_supervisor();
            if (autorizado.isEmpty()) return;
            traspaso().clave_supervisor = autorizado;
            if (!preguntar(QStringLiteral("¿Confirma cerrar el documento de forma manual?"))) return;
            traspaso().campo_presupuesto.clear();
            traspaso().fecha_reporte = hoy();
            mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarOc"));
            const QString motivo = traspaso().campo_presupuesto;
            if (motivo.isEmpty()) return;
            cerrar_compra_manual(k, traspaso().fecha_reporte, motivo, autorizado, this);
            cancelar_compra();
        } else if (texto == QStringLiteral("Verificar Monto")) {
            if (!preguntar(QStringLiteral("¿Confirma Verificar la factura?"))) return;
            if (pedir_clave_supervisor().isEmpty()) return;
            // The document's totals from its lines; its rates and additional-rate figures stay.
            unidad_de_trabajo(conexion(), [&] { recalcular_totales_compra(k.tipo, k.numero, k.proveedor, DTPFecha->date()); });
            mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
        } else if (texto == QStringLiteral("Impuesto Municipal")) {
            if (!documento_cargado_) {
                mostrar_advertencia(QStringLiteral("Debe guardar la factura para realizar el impuesto municipal"));
                return;
            }
            traspaso().subtotal_documento = valor_caja(txtSubtotal);
            contexto_menu().modo_consulta = 0;
            mostrar_formulario_por_nombre(QStringLiteral("FrmImpMun"));
        } else if (texto == QStringLiteral("Reversar en Banco")) {
            registrar_reverso_banco();
        } else if (texto == QStringLiteral("Centro de Costos")) {
            mostrar_formulario_por_nombre(QStringLiteral("FrmAsigCCC"));
            cargar_compra(k.tipo, k.numero, k.proveedor);
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::corregir_compra(int indice) {
    const ClaveCompra k = clave_compra_mostrada(*this);
    const QString &tipo = k.tipo, &numero = k.numero, &proveedor = k.proveedor;
    const QString titulo = QStringLiteral("Actualizar Compras");
    auto auditoria = [&](const QString& inicio) { return auditoria_correccion_compra(*this, this, k, inicio); };
    try {
        // 1. Rights, open month, no accounting entry.
        const short v = sesion().dialecto_verdadero;
        if (tiene_permiso_accion(2) != v || tiene_permiso_accion(7) != v) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPDeclaracion->date())) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        QString n = numero;
        if (tiene_asiento_contable_documento(tipo, n, 2, proveedor, false, DTPFecha->date())) {
            mostrar_advertencia(QStringLiteral("Documento contabilizado no puede ser modificado"));
            return;
        }
        auto hecho = [&](bool ok) {
            if (!ok) mostrar_advertencia(QStringLiteral("El documento ") + tipo + QLatin1Char(' ') + numero + QStringLiteral(" no está registrado"));
            return ok;
        };
        if (indice == 0 || indice == 2 || indice == 5) {
            // 2. Control number, type and number, applied document.
            if (indice != 0 && cmbtipodoc->isEnabled()) return;
            const std::optional<QString> r = pedir_numero_corregido(*this, indice, titulo, QStringLiteral("\n"));
            if (!r) return;
            if (!hecho(escribir_numero_corregido(*this, this, k, indice, *r))) return;
            if (indice == 0) txtnrocontrol->setText(*r);
            mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
            if (indice != 0) cancelar_compra();
        } else if (indice == 1 || indice == 3 || indice == 6) {
            // 3. Dates.
            const QString inicio = indice == 1   ? QStringLiteral("Modificó la fecha emisión Proveedor ")
                                   : indice == 3 ? QStringLiteral("Modificó la fecha de vencimiento Proveedor ")
                                                 : QStringLiteral("Modificó la fecha de declaración Proveedor ");
            copiar_clave();
            const std::optional<QDate> nueva = pedir_fecha_corregida(*this, indice, titulo);
            if (!nueva) return;
            if (!hecho(escribir_fecha_corregida(k, indice, *nueva, auditoria(inicio), this))) return;
            fecha_corregida(*this, indice)->setDate(*nueva);
            mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
        } else if (indice == 9) {
            // 4. Works: shown alone and fixed afterwards, without a success box.
            const std::optional<int> obra = elegir_obra_documento();
            if (!obra) return;
            if (!hecho(corregir_columnas_compra(k, QStringLiteral("cod_obra = ?"), {*obra}, auditoria(QStringLiteral("Modificó la obra Proveedor ")), this)))
                return;
            fijar_obra_en_combo(CmbObras, *obra);
            obras_fijas_ = true;
        }
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::reemplazar_proveedor() {
    const short v = sesion().dialecto_verdadero;
    try {
        if (tiene_permiso_accion(2) != v || tiene_permiso_accion(7) != v) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_texto.clear();
        t.busqueda_tipo = 3;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        const QString codigo = t.busqueda_codigo;
        if (codigo.isEmpty() || !preguntar(QStringLiteral("¿Confirma reemplazar al proveedor?"))) return;
        const ClaveCompra k = clave_compra_mostrada(*this);
        if (!reemplazar_proveedor_compra(k, codigo)) return;
        // The form shows the new supplier's identity; the stored dates, flags and concepts stay.
        txtcodprov->setText(codigo);
        modelo_->fijar_proveedor(codigo);
        Recordset rs;
        mostrar_identidad_proveedor(codigo, rs);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::actualizar_retencion(bool iva) {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    try {
        if (lblStatus->text().trimmed() != QLatin1String("CANCELADO")) {
            mostrar_advertencia(QStringLiteral("Opción activa para documentos cancelados"));
            return;
        }
        if (!esta_abierto_mes_administrativo(DTPDeclaracion->date())) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        QLineEdit* comprobante = iva ? txtNroCompI : txtNroComp;
        const QString repetido = comprobante->text().trimmed().isEmpty()
                                     ? QString()
                                     : verificar_comprobante_retencion_repetido(proveedor, comprobante->text().trimmed(), iva ? 1 : 0);
        if (iva && cmbIVA->currentIndex() > 0 && valor_caja(txtporcIVA) != 0 && valor_caja(txtTotalIVA) == 0) {
            mostrar_advertencia(QStringLiteral("No se puede aplicar retención IVA a documentos exentos"));
            return;
        }
        if (!repetido.isEmpty()) {
            mostrar_advertencia(repetido);
            return;
        }
        if (!preguntar(iva ? QStringLiteral("¿Confirma actualizar la Retención de IVA?") : QStringLiteral("¿Confirma actualizar la Retención de ISLR?")))
            return;
        const ClaveCompra k{tipo, numero, proveedor};
        const QString auditoria = auditoria_correccion_compra(
            *this, this, k, iva ? QStringLiteral("Modificó la retención de IVA Proveedor ") : QStringLiteral("Modificó la retención de ISLR Proveedor "));
        auto concepto = [](QComboBox* ids, QComboBox* d) {
            const int id = id_combo(ids, d);
            return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int));
        };
        const bool ok = iva ? corregir_columnas_compra(k, QStringLiteral("ret_iva = ?, porc_ret_iva = ?, fecha_iva = ?, nro_comp_iva = ?"),
                                                       {concepto(cmbIVAID, cmbIVA), valor_caja(txtporcIVA), DTPFechaIVA->date(),
                                                        txtNroCompI->text().trimmed()},
                                                       auditoria, this)
                            : corregir_columnas_compra(k, QStringLiteral("ret_islr = ?, porc_ret_islr = ?, ret_stndo = ?, total_islr = ?, "
                                                                         "fecha_islr = ?, nro_comp_islr = ?"),
                                                       {concepto(cmbISLRID, cmbISLR), valor_caja(txtporcISLR), valor_caja(txtStndo), valor_caja(txtISLRM),
                                                        DTPFechaISLR->date(), txtNroComp->text().trimmed()},
                                                       auditoria, this);
        if (!ok) {
            mostrar_advertencia(QStringLiteral("El documento ") + tipo + QLatin1Char(' ') + numero + QStringLiteral(" no está registrado"));
            return;
        }
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito"));
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::salir_numero() {
    try {
        const QString tipo = cmbtipodoc->currentText().trimmed();
        if (!tipo_automatico_ && txtNroFactA->text().trimmed().isEmpty()) txtNroFactA->setText(txtNrofact->text());
        if (documento_cargado_) return;
        // Lines handed over by another form: the grid is built from them again, no stored
        // document is looked up.
        if (hay_renglones_entregados()) {
            cargar_renglones_entregados();
            return;
        }
        const QString numero = txtNrofact->text().trimmed(), proveedor = txtcodprov->text().trimmed();
        if (!tipo.isEmpty() && !numero.isEmpty() && numero != QLatin1String(kNumeroNuevoCompra) && !proveedor.isEmpty())
            cargar_compra(tipo, numero, proveedor);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::fletes_compra() {
    double flete = 0;
    if (!leer_numero_regional(txtFlete->text().trimmed(), flete)) txtFlete->setText(QStringLiteral("0"));
    Traspaso& t = traspaso();
    // The notes travel after the first ";": a ";" in them comes back whole.
    t.campo_presupuesto = txtFlete->text() + QLatin1Char(';') + txtFobs->text();
    copiar_clave();
    mostrar_formulario_por_nombre(QStringLiteral("FrmFletes"));
    const qsizetype corte = t.campo_presupuesto.indexOf(QLatin1Char(';'));
    txtFlete->setText(corte < 0 ? t.campo_presupuesto : t.campo_presupuesto.left(corte));
    txtFobs->setText(corte < 0 ? QString() : t.campo_presupuesto.mid(corte + 1));
}

void FrmCompras::valores_moneda_compra() {
    EstadoMonedas& m = estado_monedas();
    double total = 0;
    m.mm_monto = leer_numero_regional(txtTotal->text().trimmed(), total) ? total : 0;
    m.mm_modulo = QStringLiteral("Compras");
    m.mm_tipo_doc = cmbtipodoc->currentText().trimmed();
    m.mm_numero = txtNrofact->text().trimmed();
    m.mm_proveedor = txtcodprov->text().trimmed();
    m.mm_id_mov = 0;  // a purchase has no movement ids: none left by an earlier movement counts
    m.mm_id_asiento = 0;
    m.mm_id = 0;
    m.mm_moneda = DTPFecha->date();
    mostrar_formulario_por_nombre(QStringLiteral("FrmMM"));
}

void FrmCompras::cargos_aduana_compra() {
    const QString tipo = cmbtipodoc->currentText().trimmed(), numero = txtNrofact->text().trimmed(),
                  proveedor = txtcodprov->text().trimmed();
    if (proveedor.isEmpty() || tipo.isEmpty() || numero == QLatin1String(kNumeroNuevoCompra)) return;
    try {
        copiar_clave();
        // The dialog works on the shared customs-charge array; "Registrar" stamps every charge
        // with the document's key, and the save writes them.
        if (cargos_.empty()) cargos_ = cargar_cargos_aduana(tipo, numero, proveedor);
        arreglo_desde_cargos(cargos_, tipo, numero, proveedor);
        traspaso().subtotal_documento = valor_caja(txtSubtotal) - valor_caja(txtexcento) - total_cargos_aduana_gravados(tipo, numero, proveedor);
        mostrar_formulario_por_nombre(QStringLiteral("FrmFacAdu"));
        cargos_ = cargos_desde_arreglo(tipo, numero, proveedor);
        totalizar_compra();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::imprimir_compra() { imprimir_documento_compra(*this, QStringLiteral("Recibo")); }

void FrmCompras::generar_nota(bool credito) {
    // The note is made for the key shown, loaded or typed: the note's form finds the document.
    const QString tipo = cmbtipodoc->currentText().trimmed(), tipoa = cmbtipodoca->currentText().trimmed();
    traspaso().nota_credito_devolucion = credito;
    if (tipoa != tipo && es_tipo_doc_fiscal(tipoa) && !preguntar(QStringLiteral("Este Documento ya fue procesado,Desea Continuar?")))
        return;
    if (!es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    abrir_con_documento_compra(*this, QStringLiteral("FrmGenNC"));
    if (cmbtipodoc->currentText().trimmed().isEmpty()) cancelar_compra();
}

void FrmCompras::cerrar_documento() {
    // The conversion works on the key shown, loaded or typed; it refuses a key never saved.
    const QString tipo = cmbtipodoc->currentText().trimmed(), status = lblStatus->text().trimmed();
    if (status == QLatin1String("CERRADO")) {
        mostrar_advertencia(QStringLiteral("Este documento no puede ser procesado se encuentra CERRADO"));
        return;
    }
    if (cmbtipodoca->currentText().trimmed() != tipo && status == QLatin1String("CANCELADO")) {
        mostrar_advertencia(QStringLiteral("Este Documento ya fue procesado"));
        return;
    }
    if (es_tipo_doc_fiscal(tipo)) {
        mostrar_advertencia(QStringLiteral("Documento no puede ser cerrado"));
        return;
    }
    traspaso().cierre_documento_modo = 0;
    abrir_con_documento_compra(*this, QStringLiteral("FrmCerrarDoc"));
    if (cmbtipodoc->currentText().trimmed().isEmpty()) cancelar_compra();
}

void FrmCompras::importar_renglones() {
    if (txtcodprov->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un proveedor para poder continuar"));
        return;
    }
    if (txtNrofact->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de documento para continuar"));
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\nCantidad\nPrecio\n"
                                       "Tipo IVA (A=Actual, B=Reducido, E=Exento, C=Especial)\n"));
    // The end of the import, also when no file is loaded: the totals again and the closing message.
    const auto terminar = [this] {
        totalizar_compra();
        mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    };
    if (!preguntar(QStringLiteral("¿Desea cargar los movimientos?"))) return terminar();
    const QString ruta = ui().abrir_archivo(QStringLiteral("Importar"), QString(), QStringLiteral("Texto (*.csv *.txt);;Todos (*)"));
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return terminar();
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    QString error;
    try {
        const auto renglones = leer_renglones_compra(ruta, titulo, txtcodprov->text().trimmed(), hoy(), error);
        if (!renglones) {
            mostrar_advertencia(error);
            return;
        }
        for (const RenglonCompra& r : modelo_->renglones())
            if (r.id_renglon > 0) eliminados_.push_back(r.id_renglon);
        // a file's line names no unit: its unit cell stays empty (it carries the article's unit)
        modelo_->fijar_renglones(*renglones, true);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    terminar();
}

void FrmCompras::quitar_renglones_vacios() {
    // rows without an article add nothing: the totals shown (a loaded document's stored ones) stay
    const QScopedValueRollback<bool> sin_totales(cargando_, true);
    for (const int id : modelo_->quitar_renglones_vacios()) eliminados_.push_back(id);
}

QString FrmCompras::resolver_articulo(const QString& texto, bool nuevo) { return resolver_articulo_compra(texto, nuevo); }

void FrmCompras::buscar_compra() {
    buscar_documento_compra([this](const QString& tipo, const QString& numero, const QString& proveedor) { cargar_compra(tipo, numero, proveedor); });
}

void FrmCompras::asignar_igtf() {
    if (!(valor_caja(txtTotal) > 0)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    traspaso_igtf().documento_total_igtf = valor_caja(txtTotal);
    abrir_con_documento_compra(*this, QStringLiteral("FrmVentasIGTF"), QStringLiteral("Asignar IGTF a Factura"));
    totalizar_compra();
}

void FrmCompras::conceptos_retencion(int cual) {
    contexto_menu().permiso_retenciones = cual == 0 ? 0 : -1;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmRetenciones"))) return;
    try {
        if (cual == 0)
            cargar_conceptos_retencion(cmbIVA, cmbIVAID, 0);
        else if (cual == 1)
            cargar_conceptos_retencion(cmbISLR, cmbISLRID, 1);
        else
            cargar_conceptos_retencion(cmbISLR2, cmbISLRID2, 1);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
    }
}

void FrmCompras::bandera_pagada(bool credito) {
    // A paid document takes the flag at once; otherwise the save stores it.
    if (lblStatus->text().trimmed() != QLatin1String("CANCELADO")) return;
    const ClaveCompra k = clave_compra_mostrada(*this);
    try {
        marcar_bandera_compra_pagada(k, credito ? BanderaCompra::CreditoNoDeducible : BanderaCompra::Prorratear,
                                     (credito ? chkCre : ChkPro)->isChecked());
    } catch (const ErrorBD&) {
        // the box stays as the user left it; the flag is not stored
    }
}

void FrmCompras::abrir_digital() {
    const QString ruta = lblDoc->property("ruta").toString().trimmed();
    if (!ruta.isEmpty()) lanzador().abrir_documento(ruta);
}

void FrmCompras::ruta_digital() {
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Compras"), QStringLiteral("Introduzca la ruta del documento"), lblDoc->property("ruta").toString());
    lblDoc->setProperty("ruta", r.value_or(QString()));
}

}  // namespace morvel
