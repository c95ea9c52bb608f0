#include "masters/frm_cli.h"

#include "core/ui/caja_fecha.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clientes.h"
#include "masters/clientes_correcciones.h"
#include "masters/clientes_documentos.h"
#include "masters/clientes_importacion.h"
#include "masters/clientes_rif.h"
#include "masters/dialogos_simples.h"
#include "masters/frm_bus_asi.h"
#include "masters/frm_ciudad.h"
#include "masters/frm_nac.h"
#include "masters/frm_v_maq.h"

#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace morvel {

bool FrmCli::event(QEvent* e)
{
    // Back from a form it opened, the rights asked for are again those of "Clientes".
    if (e->type() == QEvent::WindowActivate)
        menu_codigo_actual() = kMenuClientes;
    return QDialog::event(e);
}

void FrmCli::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmCli::conectar_salidas()
{
    al_entrar(txtCodCli, [this] {
        if (txtCodCli->text().trimmed() == kNuevo)
            txtCodCli->clear();
    });
    al_salir(txtCodCli, [this] { salir_codigo_cliente(); });
    al_salir(txtCodigo, [this] { salir_numero(); });
    al_salir(txtCodCta, [this] { salir_cuenta(); });
    al_salir(txtDescuento,
             [this] { txtDescuento->setText(formatear_numero(a_numero(txtDescuento->text()), empresa().formato_numero)); });
    al_salir(txtDir, [this] {
        if (txtDirCobro->toPlainText().isEmpty())
            txtDirCobro->setPlainText(txtDir->toPlainText());
    });
    al_salir(txtNombre, [this] {
        if (txtRazon->text().isEmpty())
            txtRazon->setText(txtNombre->text());
    });
    // A key pressed in the state combo and left with it (Tab) is not released there.
    al_salir(cmbEdo, [this] { tecla_estado_ = 0; });
}

bool FrmCli::eventFilter(QObject* o, QEvent* e)
{
    const auto tipo = e->type();
    if (tipo == QEvent::MouseButtonRelease) {
        if (o == Label14)
            corregir_codigo();
        else if (o == Label2)
            corregir_direccion();
        else if (o == Label4)
            corregir_forma_pago();
        else if (o == Label8)
            corregir_credito();
        else if (std::find(Label1.begin(), Label1.end(), o) != Label1.end())
            corregir_identidad();
    } else if (tipo == QEvent::KeyRelease && o == cmbEdo) {
        // Any key pressed and released in the state combo refills the cities of the state shown.
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (!tecla->isAutoRepeat() && tecla->key() == tecla_estado_) {
            tecla_estado_ = 0;
            elegir_estado();
        }
    } else if (tipo == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        const int k = tecla->key();
        if (o == cmbEdo && !tecla->isAutoRepeat() && k != Qt::Key_Tab && k != Qt::Key_Backtab)
            tecla_estado_ = k;
        // A character typed in the city combo refills the zones of the city shown (before the
        // combo takes the character).
        if (o == cmbciu && !tecla->text().isEmpty() && k != Qt::Key_Tab && k != Qt::Key_Backtab)
            elegir_ciudad();
        if (k == Qt::Key_Delete && o == ListaDireccion) {
            eliminar_direccion();
            return true;
        }
        if (k == Qt::Key_Delete && o == ListAutorizados) {
            eliminar_contacto_lista();
            return true;
        }
        if (o == txtCodCta && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4)) {
            buscar_cuenta();
            return true;
        }
        if (o == txtMedId) {
            traspaso().busqueda_codigo.clear();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                buscar_medico();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmCli::accion_barra(const QString& clave)
{
    try {
        if (clave == QLatin1String("Incluir")) {
            if (!permiso_maestro(kMenuClientes, 1))
                return;
            Frame1->setEnabled(true);
            limpiar_cliente();
            estado_nuevo(true);
            alternar(false);
            txtCodCli->setText(kNuevo);
            cargar_listas_vacias();
            cmbTipo->setFocus();
        } else if (clave == QLatin1String("Guardar")) {
            guardar_clientes();
        } else if (clave == QLatin1String("Buscar")) {
            const QString codigo = buscar_en_catalogo(2, traspaso().busqueda_texto);
            if (codigo.isEmpty())
                return;  // no choice: the form stays as it was
            cmbTipo->setCurrentIndex(cmbTipo->findText(traspaso().busqueda_valor2));
            txtCodigo->setText(codigo);
            cargar_cliente(traspaso().busqueda_valor2, codigo, QString());
        } else if (clave == QLatin1String("Eliminar")) {
            if (!permiso_maestro(kMenuClientes, 3) ||
                ui().pregunta_aceptar(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?")) !=
                    Respuesta::Si)
                return;
            if (txtCodigo->text().isEmpty()) {
                mostrar_advertencia(QStringLiteral("No Informacion que eliminar"));
                return;
            }
            // the deleted client's fields stay on screen
            eliminar_cliente(cmbTipo->currentText(), txtCodigo->text(), windowTitle(), this);
        } else if (clave == QLatin1String("Cancelar")) {
            limpiar_cliente();
            cargar_listas_vacias();
            alternar(true);
            Frame1->setEnabled(false);
        } else if (clave == QLatin1String("Salir")) {
            close();
        } else if (clave == QLatin1String("Doc")) {
            documentos_plantilla();
        }
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

// ---- corrections -------------------------------------------------------------------------------

void FrmCli::corregir_identidad()
{
    // With no number the statements would rewrite the documents of every party without one.
    if (txtCodigo->text().isEmpty())
        return;
    const QString tipo = cmbTipo->currentText();
    const QString codigo = txtCodigo->text();
    const auto entrada = ui().entrada(QStringLiteral("Actualización Datos"), QStringLiteral("Especifique el nuevo Rif/Cédula"),
                                      tipo + QLatin1Char(' ') + codigo);
    if (!entrada || entrada->trimmed().isEmpty())
        return;
    // Once the change is stored the form is emptied, before the message: the client is searched
    // again under its new identity.
    cambiar_identidad_cliente(tipo, codigo, *entrada, txtRazon->text(), windowTitle(), this, [this] {
        Frame1->setEnabled(true);
        limpiar_cliente();
        alternar(false);
    });
}

void FrmCli::corregir_codigo()
{
    if (txtCodigo->isEnabled() || txtCodigo->text().isEmpty())
        return;
    const auto entrada = ui().entrada(QStringLiteral("Clientes"), QStringLiteral("Introduzca el nuevo código"), txtCodCli->text());
    if (!entrada || entrada->isEmpty() || *entrada == txtCodCli->text())
        return;
    if (cambiar_codigo_cliente(cmbTipo->currentText(), txtCodigo->text(), *entrada))
        txtCodCli->setText(*entrada);
}

void FrmCli::corregir_direccion()
{
    // With no number the statements would rewrite the documents of every party without one.
    if (txtCodigo->text().isEmpty())
        return;
    const QString actual = txtDir->toPlainText();
    traspaso().texto_pasado = actual;
    FrmConcAdi dialogo(this);
    ui().ejecutar_modal(dialogo);
    // The new text is stored as the dialog returns it, its line breaks included.
    const QString nueva = traspaso().texto_pasado;
    const QString mostrada = QString(nueva).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (nueva.isEmpty() || mostrada == actual)
        return;
    if (cambiar_direccion_cliente(cmbTipo->currentText(), txtCodigo->text(), nueva))
        txtDir->setPlainText(mostrada);
}

void FrmCli::corregir_forma_pago()
{
    // With no number the statements would rewrite the documents of every party without one.
    if (txtCodigo->text().isEmpty())
        return;
    Traspaso& t = traspaso();
    t.valor_seleccionado = cmbTipop->currentIndex();
    t.lista_seleccion_modo = 8;
    FrmvMaq lista(this);
    ui().ejecutar_modal(lista);
    const int posicion = a_entero(t.valor_seleccionado);
    if (posicion < 0 || posicion == cmbTipop->currentIndex())
        return;
    if (cambiar_forma_pago_cliente(cmbTipo->currentText(), txtCodigo->text(), posicion))
        cmbTipop->setCurrentIndex(posicion);
}

void FrmCli::corregir_credito()
{
    // With no number the statements would rewrite the documents of every party without one.
    if (txtCodigo->text().isEmpty())
        return;
    const auto entrada =
        ui().entrada(QStringLiteral("Días de Créditos"), QStringLiteral("Introduzca los días de créditos"), txtCredito->text());
    if (!entrada)
        return;
    bool ok = false;
    const double dias = QString(*entrada).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok)
        return;
    if (cambiar_credito_cliente(cmbTipo->currentText(), txtCodigo->text(), int(dias)))
        txtCredito->setText(QString::number(int(dias)));
}

// ---- places ------------------------------------------------------------------------------------

void FrmCli::elegir_estado() { cargar_ciudades(cmbciu, cmbEdo->currentIndex() >= 0 ? a_entero(cmbEdo->currentData()) : 0); }

void FrmCli::elegir_ciudad() { cargar_zonas(cmbzona, cmbciu->currentIndex() >= 0 ? a_entero(cmbciu->currentData()) : 0); }

void FrmCli::editar_tabla(QComboBox* combo, const QString& tabla)
{
    Traspaso& t = traspaso();
    t.clasificacion_seleccionada = combo->currentText();
    t.tabla_codigos = tabla;
    contexto_menu().tabla_codigos_modo = 0;
    {
        FrmNac editor(this);
        ui().ejecutar_modal(editor);
    }
    cargar_combo_itemdata(combo, tabla, QString());
    combo->setCurrentIndex(t.clasificacion_seleccionada.isEmpty() ? -1 : combo->findText(t.clasificacion_seleccionada));
}

void FrmCli::editar_clasificaciones() { editar_clasificaciones_socio(cmbClas, 1); }

void FrmCli::editar_ciudades()
{
    if (cmbEdo->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Seleccione un estado para continuar"));
        cmbEdo->setFocus();
        return;
    }
    traspaso().agenda_id = a_entero(cmbEdo->currentData());
    traspaso().tabla_codigos = QStringLiteral("Ciudad");
    {
        FrmCiudad editor(this);
        ui().ejecutar_modal(editor);
    }
    elegir_estado();
}

void FrmCli::editar_zonas()
{
    if (cmbciu->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Seleccione una Ciudad para continuar"));
        cmbEdo->setFocus();
        return;
    }
    traspaso().tabla_codigos = QStringLiteral("Zonas");
    contexto_menu().zona_modo = a_entero(cmbciu->currentData());
    {
        frmZonas editor(this);
        ui().ejecutar_modal(editor);
    }
    elegir_ciudad();
}

// ---- documents, quotes and invoicing -----------------------------------------------------------

void FrmCli::ver_documentos()
{
    try {
        llenar_lista_documentos(Lista, documentos_cliente(cmbTipo->currentText(), txtCodigo->text()));
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmCli::abrir_venta()
{
    abrir_formulario_registrado(formulario_documento_venta(), QStringLiteral("Ventas"));
}

void FrmCli::abrir_documento()
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item || item->text(0).isEmpty())
        return;
    Traspaso& t = traspaso();
    t.documento_tipo = item->text(0);
    t.documento_numero = item->text(1);
    t.reporte_desde_grid = true;
    t.reporte_origen = false;
    t.reporte_modo = 0;
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    abrir_venta();
}

QStringList FrmCli::datos_agenda() const
{
    return {cmbTipo->currentText(), txtCodigo->text(), txtNombre->text(), txtRazon->text(), mskTel1->text(),
            mskTel2->text(),        txtEmail->text(),  txtDir->toPlainText()};
}

void FrmCli::ver_cotizaciones()
{
    try {
        cargar_cotizaciones(*hoja_cotizaciones_, cmbTipo->currentText(), txtCodigo->text(), txtRazon->text(),
                            cmbCotStatus->currentIndex() > 0 ? cmbCotStatus->currentText() : QString());
        fpCotizar->aplicar_estructura();
    } catch (const std::exception& e) {
        avisar_error(e);
    }
}

void FrmCli::abrir_cotizacion(int fila)
{
    const Hoja& h = *hoja_cotizaciones_;
    if (h.filas() == 0 || fila < 1 || fila > h.filas() || h.texto(1, fila).trimmed() != QStringLiteral("Cotización"))
        return;
    traspaso().cliente_texto_agenda = texto_agenda_cliente(datos_agenda(), hoy(), hoy().addDays(1), h.texto(3, fila));
    abrir_formulario_registrado(QStringLiteral("FrmPptoMM"), QStringLiteral("Presupuesto"));
}

void FrmCli::cotizar_web()
{
    traspaso().cliente_texto_agenda = texto_agenda_cliente(datos_agenda(), hoy(), hoy().addDays(1), QStringLiteral("0"));
    abrir_formulario_registrado(QStringLiteral("FrmPptoMM"), QStringLiteral("Presupuesto"));
}

void FrmCli::ver_productos()
{
    Hoja& h = *hoja_ventas_;
    h.set_filas(0);
    const auto agregar = [&h](const std::vector<RenglonFacturar>& renglones) {
        for (const auto& r : renglones) {
            const int f = h.filas() + 1;
            h.set_filas(f);
            h.escribir_casilla(1, f, false);
            h.escribir_texto(2, f, r.codigo);
            h.escribir_texto(3, f, r.descripcion);
            h.escribir_numero(4, f, r.cantidad);
            h.escribir_numero(5, f, r.precio);
            h.escribir_numero(6, f, r.porc_iva);
            h.escribir_formula(7, f, QStringLiteral("=D%1*E%1*(1+F%1/100)").arg(f));
            h.escribir_texto(8, f, r.letra_iva);
            h.escribir_texto(9, f, a_texto(r.cod_uni));
            h.escribir_texto(10, f, a_texto(r.cod_aux));
            h.escribir_texto(11, f, a_texto(r.tipoart));
        }
    };
    try {
        const QString tipo = cmbTipo->currentText();
        const QString codigo = txtCodigo->text();
        if (!txtNumero->text().isEmpty()) {
            bool ok = false;
            const long numero = long(txtNumero->text().trimmed().toDouble(&ok));
            if (!ok)
                mostrar_advertencia(QStringLiteral("Debe especificar solo números"));
            else
                agregar(renglones_ultima_factura(tipo, codigo, numero));
        }
        if (chkultimo->isChecked())
            agregar(renglones_ultima_factura(tipo, codigo, 0));
        else if (chkmas->isChecked()) {
            double tope = 0;
            if (leer_numero_regional(txtTope->text().trimmed(), tope)) {
                // a value that no position equals (0, negative, a fraction) lets every product through
                agregar(renglones_mas_comprados(tipo, codigo, tope >= 1 && tope <= 1e9 && tope == std::floor(tope) ? int(tope) : 0));
            } else {
                // "Hasta" is read after the first product: a text that is not a number ends the list there
                const std::vector<RenglonFacturar> primero = renglones_mas_comprados(tipo, codigo, 1);
                agregar(primero);
                if (!primero.empty())
                    mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            }
        }
    } catch (const std::exception& e) {
        avisar_error(e);
    }
    fpVentas->aplicar_estructura();
}

bool FrmCli::seleccion() const
{
    const Hoja& h = *hoja_ventas_;
    for (int f = 1; f <= h.filas(); ++f)
        if (h.dato(1, f).toBool() || h.numero(1, f) == 1)
            return true;
    return false;
}

void FrmCli::facturar()
{
    if (!seleccion()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un producto para facturar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma generar el documento?")))
        return;
    Traspaso& t = traspaso();
    t.renglones_documento.assign(1, RenglonDocumento{});
    t.reporte_origen = true;
    t.reporte_desde_grid = true;
    t.documento_tipo_pago = cmbTipo->currentText();
    t.documento_cliente = txtCodigo->text();
    t.documento_dato4 = txtRazon->text();
    t.documento_serie = txtDir->toPlainText();
    const Hoja& h = *hoja_ventas_;
    for (int f = 1; f <= h.filas(); ++f) {
        if (!(h.dato(1, f).toBool() || h.numero(1, f) == 1))
            continue;
        RenglonDocumento r;
        r.articulo = h.texto(2, f);
        r.descripcion = h.texto(3, f);
        r.cantidad = h.numero(4, f);
        r.precio = h.numero(5, f);
        r.porc_iva = h.numero(6, f);
        r.tipo_iva = h.texto(8, f);
        r.cod_uni = h.texto(9, f);
        r.cod_aux = h.texto(10, f);
        t.renglones_documento.push_back(r);
    }
    t.reporte_modo = 0;
    t.documento_mov = QStringLiteral("FI");
    abrir_venta();
}

// ---- account, doctor, lookup, import, templates ------------------------------------------------

void FrmCli::buscar_cuenta() { buscar_cuenta_socio(txtCodCta, txtDescCta, cmbIVA); }

void FrmCli::salir_cuenta() { describir_cuenta_socio(txtCodCta, txtDescCta); }

void FrmCli::buscar_medico()
{
    const QString id = buscar_en_catalogo(23, txtMedId->text());
    if (id.isEmpty())
        return;
    txtMedId->setText(id);
    txtMedDes->setText(buscar_descripcion_por_id(id.toInt(), QStringLiteral("medico")));
}

void FrmCli::consultar_rif()
{
    QString error;
    const auto r = morvel::consultar_rif(servicio_rif_maestros(), cmbTipo->currentText(), txtCodigo->text(), true, error);
    if (!r) {
        if (!error.isEmpty())
            mostrar_advertencia(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        return;
    }
    const QString tipo = cmbTipo->currentText();
    if (!r->existe) {
        mostrar_advertencia(r->nombre);
    } else {
        if ((tipo == QLatin1String("V") || tipo == QLatin1String("E")) && txtCodigo->isEnabled() && !r->codigo.isEmpty())
            txtCodigo->setText(r->codigo);
        if (txtRazon->text().trimmed().isEmpty()) {
            txtNombre->setText(seniat_nombre(r->nombre));
            txtRazon->setText(seniat_nombre(r->nombre));
            mskTel1->setFocus();
        } else if (preguntar(QStringLiteral("¿Desea sustituir la razón social actual?"))) {
            txtRazon->setText(seniat_nombre(r->nombre));
            mskTel1->setFocus();
        } else {
            mostrar_informacion(r->nombre);
        }
    }
    if (txtObser->text().trimmed().isEmpty() && r->agente_retencion)
        txtObser->setText(QStringLiteral("AGENTE DE RETENCIÓN DEL IVA"));
    if (r->condicion.isEmpty())
        mostrar_advertencia(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));  // the answer has no condition text
    else
        lblNota->setText(r->condicion);
}

void FrmCli::importar() { dialogo_importar_clientes(); }

void FrmCli::documentos_plantilla()
{
    Traspaso& t = traspaso();
    t.plantilla_tipo = 2;
    t.busqueda_valor2 = cmbTipo->currentText();
    t.busqueda_codigo = txtCodigo->text();
    abrir_formulario_registrado(QStringLiteral("FrmlstDoc"), QStringLiteral("Documentos"));
}

}  // namespace morvel
