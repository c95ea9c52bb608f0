// The sales form's lines: the article lookup of a line, added and removed lines, the totals,
// the discount and withholdings, a line's advanced detail and presentation, the decree modality.
#include "sales/frm_ventas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/cobros.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/igtf.h"
#include "core/negocio/precios.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "inventory/inventario_documentos.h"
#include "masters/busqueda_catalogo.h"
#include "sales/entrada_venta.h"
#include "sales/frm_ventas_internos.h"
#include "sales/modelo_renglones_venta.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

namespace morvel {

using namespace frm_ventas_internos;

ContextoLinea FrmVentas::contexto_linea()
{
    ContextoLinea c;
    c.fecha = DTPFecha->date();
    tasas_->fijar_fecha(c.fecha);
    c.cliente_tipo = txtTipo->text();
    c.cliente_codigo = txtcodcli->text();
    c.modo_cajas = modo_cajas_;
    c.lista_precio = modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1;
    c.valida_inventario = traspaso().valida_inventario != 0;
    c.permite_negativo = leer_opcion_empresa(QStringLiteral("negativo"));
    c.precios_exactos = empresa().empresa_lista != 0;
    c.decimales = int(empresa().empresa_decimales);
    c.descuento_cliente = descuento_cliente_;
    c.centro_costo_en_ventas = empresa().empresa_unidad != 0;
    c.tasas = tasas_.get();
    return c;
}

void FrmVentas::buscar_articulo_renglon(int fila, const QString& texto_escrito)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    RenglonVenta& actual = modelo_->renglon(fila);
    const QString texto = texto_escrito.trimmed();
    const QString anterior = actual.cod_aux;
    const QString descripcion_anterior = actual.descripcion.trimmed();
    if (texto.isEmpty()) {
        actual.descripcion.clear();
        modelo_->renglon_cambiado(fila);
        return;
    }
    try {
        Traspaso& t = traspaso();
        const ContextoLinea c = contexto_linea();
        QString codigo = identificar_articulo(texto, actual.id_renglon != 0);
        // Entering an unchanged code again changes nothing while it still names that active
        // article; one made inactive or deleted since is looked for as any text that names none.
        if (texto == anterior && codigo == anterior && !descripcion_anterior.isEmpty())
            return;
        int almacen = 0;
        bool buscar = codigo.isEmpty();
        if (!buscar && contar_almacenes_con_movimientos(codigo) > 0) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT cod_alm FROM articulos WHERE codigo = ?"), {codigo});
            buscar = !rs.eof() && rs.entero(QStringLiteral("cod_alm")) == 0;
        }
        bool elegido = false;
        if (buscar) {
            t.busqueda_texto = texto;
            t.busqueda_codigo.clear();
            // (a text that names no article keeps the row's warehouse for the one chosen in the
            // search; an article without its own warehouse starts from none)
            t.almacen_actual = codigo.isEmpty() ? a_entero(actual.almacen) : 0;
            // The search starts from the line's lot and expiry and may choose others.
            t.lote_renglon = actual.lote;
            t.vencimiento_renglon = texto_vencimiento(actual.vencimiento);
            if (codigo.isEmpty()) {
                // the row with no article: empty code, description and letter, quantity 1, price 0
                RenglonVenta vacio;
                vacio.id_renglon = actual.id_renglon;
                vacio.cantidad = 1;
                vacio.tipo_iva.clear();
                modelo_->fijar_renglon(fila, vacio);
            }
            if (QWidget* f = formulario(QStringLiteral("frmbArt")))
                mostrar_formulario_modal(f);
            if (!t.busqueda_codigo.isEmpty()) {
                codigo = t.busqueda_codigo;
                almacen = t.almacen_actual;
                elegido = true;
            } else if (codigo.isEmpty()) {
                recalcular_totales_venta();
                return;
            }
        }
        if (productos_adicionales(codigo, fila)) {
            recalcular_totales_venta();
            return;
        }
        RenglonVenta r = modelo_->renglon(fila);
        if (elegido) {
            // the lot and expiry the search chose (or the line's own, which it started from)
            r.lote = t.lote_renglon;
            r.vencimiento = vencimiento_de_texto(t.vencimiento_renglon);
        }
        if (!cargar_articulo_renglon(codigo, almacen, r, c))
            return;
        modelo_->fijar_renglon(fila, r);
        recalcular_totales_venta();
        ir_a_celda(fila, col_venta::Descripcion - 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmVentas::productos_adicionales(const QString& codigo, int fila_kit)
{
    if (codigo.isEmpty())
        return false;
    try {
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("cod_art FROM sub_articulos WHERE cod_art = ?")), {codigo});
        if (rs.eof())
            return false;
    } catch (const ErrorBD&) {
        return false;
    }
    if (ui().pregunta(QString(), QStringLiteral("¿Existen articulos relacionados con el producto desea agregarlos?"), false, false) !=
        Respuesta::Si)
        return false;
    // From here each step goes on when it fails: a component whose row cannot be filled leaves that
    // row as it was, and the kit's related articles stand in its place all the same.
    const ContextoLinea c = contexto_linea();
    // (a kit typed over an earlier line: that line, not the last one, takes the first component)
    int fila = fila_kit >= 0 && fila_kit < modelo_->rowCount() ? fila_kit : modelo_->rowCount() - 1;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT sub_articulos.cod_det, sub_articulos.cantidad, sub_articulos.precio, sub_articulos.cod_uni, "
                                "articulos.descripcion, articulos.tipoiva, articulos.cod_alm, articulos.cc_venta, articulos.cod_pre, "
                                "articulos.multiplo FROM sub_articulos INNER JOIN articulos ON articulos.codigo = sub_articulos.cod_det "
                                "WHERE sub_articulos.cod_art = ? ORDER BY sub_articulos.sa_id"),
                 {codigo});
        for (; !rs.eof(); rs.siguiente()) {
            try {
                RenglonVenta r;
                r.codigo = rs.texto(QStringLiteral("cod_det"));
                r.cod_aux = r.codigo;
                r.descripcion = rs.texto(QStringLiteral("descripcion"));
                r.almacen = rs.nulo(QStringLiteral("cod_alm")) ? QVariant() : QVariant(rs.entero(QStringLiteral("cod_alm")));
                r.almacen_desc = r.almacen.isNull() ? QString() : buscar_descripcion_almacen(a_entero(r.almacen));
                r.cantidad = rs.doble(QStringLiteral("cantidad"));
                r.precio = rs.doble(QStringLiteral("precio"));
                r.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
                r.tipo_iva2 = r.tipo_iva;
                r.porc_iva = c.tasa(r.tipo_iva);
                r.cuenta_venta = rs.texto(QStringLiteral("cc_venta"));
                if (!c.centro_costo_en_ventas) {
                    r.unidad = rs.campo(QStringLiteral("cod_uni"));
                    if (!r.unidad.isNull() && a_entero(r.unidad) != 0)
                        r.unidad_desc = buscar_descripcion_por_id(a_entero(r.unidad), QStringLiteral("unidad"));
                }
                r.presentacion = rs.campo(QStringLiteral("cod_pre"));
                r.multiplo = rs.doble(QStringLiteral("multiplo"));
                // the sale location of the component's own warehouse
                r.ubicacion = r.almacen.isNull() ? 0 : buscar_ubicacion_venta(a_entero(r.almacen));
                recalcular_renglon(r, c);
                modelo_->fijar_renglon(fila, r);
            } catch (const ErrorBD&) {
            }
            fila = modelo_->agregar_renglon();
        }
    } catch (const ErrorBD&) {
    }
    // the row added after the last component (none read: the kit's own row)
    modelo_->quitar_renglon(fila);
    if (modelo_->rowCount() == 0)
        modelo_->agregar_renglon();
    ir_a_celda(modelo_->rowCount() - 1, 0);
    return true;
}

void FrmVentas::ir_a_celda(int fila, int columna)
{
    // (the program's move leaves no cell of the user's)
    const auto mover = [this, fila, columna] {
        if (fila < 0 || fila >= modelo_->rowCount())
            return;
        ++moviendo_celda_;
        GridVentas->setCurrentIndex(modelo_->index(fila, columna));
        --moviendo_celda_;
    };
    // While a cell's editor hands its value over, or the view moves to the cell the user chose,
    // moving now would close that editor or that move under the view's feet: the move waits.
    if (editor_confirmando || saliendo_de_celda_ > 0) {
        QTimer::singleShot(0, this, mover);
        return;
    }
    mover();
}

void FrmVentas::enter_en_codigo(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount() || !Frame2->isEnabled())
        return;
    const QString texto = modelo_->renglon(fila).codigo.trimmed();
    if (texto.isEmpty()) {
        ir_a_celda(fila, col_venta::Codigo - 1);
        return;
    }
    buscar_articulo_renglon(fila, texto);
    GridVentas_Coltotal(col_venta::Codigo, fila);
    if (fila < modelo_->rowCount() && !modelo_->renglon(fila).sin_codigo())
        ir_a_celda(fila, col_venta::Descripcion - 1);
}

void FrmVentas::GridVentas_Coltotal(int columna, int fila)
{
    if (en_paso_ || fila < 0 || fila >= modelo_->rowCount())
        return;
    en_paso_ = true;
    Barra->clearMessage();
    try {
        RenglonVenta& r = modelo_->renglon(fila);
        const bool excedida = paso_columna_renglon(columna, r, contexto_linea(), modelo_->cantidades_bloqueadas());
        modelo_->renglon_cambiado(fila);
        // a quantity above the stock leaves the cursor on the line's amount
        if (excedida)
            ir_a_celda(fila, col_venta::Subtotal - 1);
        recalcular_totales_venta();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    en_paso_ = false;
}

bool FrmVentas::agregar_renglon()
{
    const int ultima = modelo_->rowCount() - 1;
    if (ultima >= 0 && modelo_->renglon(ultima).sin_codigo())
        return false;
    if (maximo_lineas_ > 0 && modelo_->rowCount() + 1 > maximo_lineas_) {
        mostrar_advertencia(QStringLiteral("Llegó al máximo de items permitido"));
        return false;
    }
    if (maximo_lineas_ < 0)
        return false;
    const int n = modelo_->agregar_renglon();
    ir_a_celda(n, 0);
    return true;
}

void FrmVentas::eliminar_renglon(int fila)
{
    if (modelo_->rowCount() <= 1 || fila < 0 || fila >= modelo_->rowCount())
        return;
    const QString tipo = cmbtipodoc->currentText();
    QString numero = txtNrofact->text();
    traspaso().documento_tipo = tipo;
    traspaso().documento_numero = numero;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el registro ?"), false, false) != Respuesta::Si)
        return;
    try {
        if (tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, QDate())) {
            mostrar_advertencia(QStringLiteral("El Documento ya ha sido contabilizado, no se puede elimimar el registro"));
            return;
        }
        const QString clave = txtTipo->text() + QStringLiteral(" ") + txtcodcli->text();
        const QString aplica = cmbtipodoca->currentText();
        if (aplica != tipo && !es_tipo_doc_nota_credito(tipo) &&
            documento_ya_inventariado(aplica, txtNroFactA->text(), clave, true)) {
            mostrar_advertencia(QStringLiteral("El documento ") + aplica + QStringLiteral(" ") + txtNroFactA->text() +
                                QStringLiteral(" ya se encuentra registrado en inventario"));
            return;
        }
        if (documento_ya_inventariado(tipo, txtNrofact->text(), clave, true)) {
            mostrar_advertencia(QStringLiteral("El documento ") + tipo + QStringLiteral(" ") + txtNrofact->text() +
                                QStringLiteral(" ya se encuentra registrado en inventario"));
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // A stored line goes with the next save, not before.
    const int id = modelo_->renglon(fila).id_renglon;
    if (id > 0 && !es_nuevo())
        renglones_eliminados_.push_back(id);
    modelo_->quitar_renglon(fila);
    recalcular_totales_venta();
}

void FrmVentas::quitar_lineas_vacias()
{
    std::vector<RenglonVenta> r = modelo_->renglones();
    const size_t antes = r.size();
    std::vector<int> ids;
    for (const RenglonVenta& x : r)
        ids.push_back(x.id_renglon);
    morvel::quitar_lineas_vacias(r, empresa().empresa_pev != 0);
    if (r.size() == antes)
        return;
    // stored lines dropped here go with the save too
    for (int id : ids) {
        if (id <= 0)
            continue;
        bool queda = false;
        for (const RenglonVenta& x : r)
            queda = queda || x.id_renglon == id;
        if (!queda && !es_nuevo())
            renglones_eliminados_.push_back(id);
    }
    modelo_->fijar_renglones(std::move(r));
}

double FrmVentas::numero_caja(const QLineEdit* c) const { return a_numero(c->text()); }

void FrmVentas::poner_monto(QLineEdit* c, double v) { c->setText(formatear_numero(v, empresa().formato_numero)); }

void FrmVentas::recalcular_totales_venta()
{
    try {
        EntradaTotales e;
        const QString pct = txtpdcto->text().trimmed();
        e.porcentaje_descuento = es_numerico(pct) ? a_numero(pct) : 0;
        e.precios_exactos = empresa().empresa_lista != 0;
        e.decimales_empresa = int(empresa().empresa_decimales);
        e.decimales_renglon = e.decimales_empresa;  // the "Sub Total" cells as the grid shows them
        const QString mascara = empresa().formato_numero;
        e.decimales_mascara = mascara.contains(QLatin1Char('.')) ? int(mascara.size() - mascara.indexOf(QLatin1Char('.')) - 1) : 0;
        e.modalidad = cmbModalidad->isVisible() || !cmbModalidad->isHidden() ? cmbModalidad->currentIndex() : 0;
        e.base_anterior_numerica = es_numerico(txtSubtotal->text());
        e.base_anterior = numero_caja(txtSubtotal);
        e.porcentaje_retencion_iva = numero_caja(txtporcIVA);
        e.igtf_adicional = sumar_igtf_adicional();
        tasas_->fijar_fecha(DTPFecha->date());
        const TotalesVenta t = calcular_totales_venta(modelo_->renglones(), e, *tasas_);
        poner_monto(txtSubtotalI, t.bruto);
        if (!es_numerico(pct))
            txtpdcto->setText(formatear_numero(0, mascara));
        else
            txtpdcto->setText(formatear_numero(a_numero(pct), mascara));
        poner_monto(txtDescuento, t.descuento);
        poner_monto(txtExcenta, t.exento);
        poner_monto(txtSubtotal, t.base);
        poner_monto(txtIva, t.iva);
        poner_monto(txtTotal, t.total);
        poner_monto(txtTotalIVA, t.retencion_iva);
        poner_monto(txtTotalIgtf, t.total_igtf);
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
    }
}

void FrmVentas::aplicar_porcentaje_descuento(bool tambien_guardado)
{
    if (!tambien_guardado && es_numerico(txtnrocontrol->text()))
        return;
    const QString texto = txtpdcto->text().trimmed();
    if (!es_numerico(texto))
        return;
    const double pct = a_numero(texto);
    if (descuento_cliente_ > 0 && pct > descuento_cliente_) {
        mostrar_advertencia(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        txtpdcto->setText(formatear_numero(descuento_cliente_, empresa().formato_numero));
    }
    recalcular_totales_venta();
}

void FrmVentas::cambiar_retencion(int tipo)
{
    QComboBox* nombres = tipo == 0 ? cmbIVA : tipo == 1 ? cmbISLR : cmbISLR2;
    QComboBox* ids = tipo == 0 ? cmbIVAID : tipo == 1 ? cmbISLRID : cmbISLRID2;
    QLineEdit* porcentaje = tipo == 0 ? txtporcIVA : tipo == 1 ? txtporcISLR : txtporcISLR2;
    ids->setCurrentIndex(nombres->currentIndex());
    const int id = int(a_numero(ids->currentText()));
    const QString mascara = empresa().formato_numero;
    const auto plano = [](double v) { return numero_editable(v); };
    // Each lookup that fails leaves its box as it was and the next step goes on.
    double p = numero_caja(porcentaje);
    try {
        p = porcentaje_retencion(id, tipo == 0 ? 0 : 1);
        porcentaje->setText(tipo == 2 ? plano(p) : formatear_numero(p, mascara));
    } catch (const ErrorBD&) {
    }
    if (tipo == 0) {
        txtTotalIVA->setText(formatear_numero(numero_caja(txtIva) * p / 100, mascara));
        return;
    }
    double sustraendo = 0;
    try {
        sustraendo = sustraendo_concepto_retencion(id, 1);
    } catch (const ErrorBD&) {
    }
    const double bruto = numero_caja(txtSubtotalI);
    if (tipo == 1) {
        const double m = redondear(bruto * p / 100 - sustraendo, 2);
        txtTotalISLR->setText(formatear_numero(m, mascara));
        txtIslrD1->setText(formatear_numero(m * p / 100, mascara));
    } else {
        const double m = bruto * p / 100 - sustraendo;
        txtTotalISLR2->setText(plano(m));
        txtIslrD2->setText(formatear_numero(m * p / 100, mascara));
    }
}

void FrmVentas::detalle_avanzado_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount())
        return;
    Traspaso& t = traspaso();
    RenglonVenta& r = modelo_->renglon(fila);
    const bool clinica = empresa().empresa_medico != 0 && empresa().empresa_clinica != 0;
    if (clinica && !es_tipo_doc_fiscal(cmbtipodoc->currentText())) {
        // The surgery detail of a clinic's budget.
        t.documento_tipo = cmbtipodoc->currentText();
        t.documento_numero = txtNrofact->text();
        t.articulo_codigo = r.codigo;
        const QString principal = r.codigo;
        // A stored budget brings its stored surgery lines; a new one keeps those entered so far.
        const bool guardado = es_numerico(txtNrofact->text());
        if (guardado) {
            try {
                cargar_detalle_cirugia_documento();
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
                return;
            }
        }
        QWidget* detalle = formulario_registrado(QStringLiteral("FrmCirDet")) ? formulario(QStringLiteral("FrmCirDet")) : nullptr;
        if (!detalle) {
            mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Detalles de la Cirugia")));
            return;
        }
        detalle->setWindowTitle(QStringLiteral("Detalles de la Cirugia"));
        if (auto* paciente = detalle->findChild<QLabel*>(QStringLiteral("lblPaciente"))) {
            paciente->setText(txtdesPac->text() + QStringLiteral(" Presupuesto: ") +
                              (guardado ? txtNrofact->text() : QStringLiteral("POR DEFINIR")));
            QPalette azul = paciente->palette();
            azul.setColor(QPalette::WindowText, QColor(0, 0, 255));
            paciente->setPalette(azul);
        }
        mostrar_formulario_modal(detalle);
        // The line is priced at what its surgery detail adds up to.
        double suma = 0;
        for (size_t i = 0; i + 1 < t.renglones_documento.size(); ++i)
            if (t.renglones_documento[i].articulo_principal == principal)
                suma += t.renglones_documento[i].precio * t.renglones_documento[i].cantidad;
        if (suma > 0 && fila < modelo_->rowCount()) {
            RenglonVenta& l = modelo_->renglon(fila);
            l.precio = suma;
            recalcular_renglon(l, contexto_linea());
            modelo_->renglon_cambiado(fila);
            recalcular_totales_venta();
        }
        return;
    }
    t.articulo_codigo = r.codigo;
    t.lote_renglon = r.lote;
    t.vencimiento_renglon = texto_vencimiento(r.vencimiento);
    t.recordatorio_renglon = r.alerta;
    t.requisicion_renglon = r.requisicion;
    t.comision_trabajador = r.prestador;
    t.comision_porcentaje = r.comision;
    t.comision_descontar = r.descontar;
    t.dolar_referencia_renglon = QString::number(r.dolar, 'g', 15);
    t.cuenta_renglon = r.cuenta_venta;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado")))
        return;
    RenglonVenta& l = modelo_->renglon(fila);  // the dialog may have run events: read the row again
    l.lote = t.lote_renglon;
    l.vencimiento = vencimiento_de_texto(t.vencimiento_renglon);
    l.alerta = t.recordatorio_renglon;
    l.requisicion = t.requisicion_renglon;
    l.prestador = a_entero(t.comision_trabajador);
    l.comision = a_doble(t.comision_porcentaje);
    l.descontar = a_doble(t.comision_descontar);
    l.dolar = a_numero(t.dolar_referencia_renglon);
    try {
        if (l.id_renglon == 0 && !l.sin_codigo()) {
            // A line not stored yet takes the price of its lot and warehouse.
            const ContextoLinea c = contexto_linea();
            l.precio = precio_venta_articulo_lista(l.codigo, a_entero(l.almacen), l.lote, a_texto(l.vencimiento), c.fecha,
                                                   modo_cajas_ ? cmbInicial->currentIndex() + 1 : 1, c.cliente_tipo,
                                                   c.cliente_codigo);
            recalcular_renglon(l, c);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    modelo_->renglon_cambiado(fila);
    recalcular_totales_venta();
}

void FrmVentas::presentacion_renglon(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount() || !Frame2->isEnabled())
        return;
    Traspaso& t = traspaso();
    const RenglonVenta& r = modelo_->renglon(fila);
    t.articulo_codigo = r.codigo;
    t.presentacion_renglon = r.presentacion;
    t.cantidad_presentacion_renglon = r.cajas;
    t.requisicion_renglon = r.requisicion;
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmPresen"), QStringLiteral("Presentación")))
        return;
    RenglonVenta& l = modelo_->renglon(fila);
    l.presentacion = t.presentacion_renglon;
    l.cajas = t.cantidad_presentacion_renglon;
    l.requisicion = t.requisicion_renglon;
    modelo_->renglon_cambiado(fila);
}

void FrmVentas::aplicar_modalidad_decreto(double base)
{
    // A failure is told here and the step ends; the save that called it goes on.
    try {
        const ContextoLinea c = contexto_linea();
        for (int i = 0; i < modelo_->rowCount(); ++i) {
            RenglonVenta& r = modelo_->renglon(i);
            const QString letra = r.tipo_iva2.isEmpty() ? r.tipo_iva : r.tipo_iva2;
            r.porc_iva = tasa_con_decreto(letra, c.tasa(letra), cmbModalidad->currentIndex(), base, true);
            recalcular_renglon(r, c);
            modelo_->renglon_cambiado(i);
        }
        recalcular_totales_venta();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace morvel
