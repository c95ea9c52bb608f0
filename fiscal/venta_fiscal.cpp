#include "fiscal/venta_fiscal.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "fiscal/puerto_fiscal.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "sales/cargar_venta.h"
#include "sales/documento_json.h"
#include "sales/pago_directo.h"

#include <cmath>

namespace morvel {

namespace {

const QString kNuevo = QStringLiteral("(Nuevo)");

bool parar(const QString& mensaje)
{
    mostrar_advertencia(mensaje);
    return false;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace

int VentaFiscal::numero() const
{
    return es_numerico(numero_texto.trimmed()) ? int(std::llround(a_numero(numero_texto.trimmed()))) : 0;
}

std::vector<RenglonVentaFiscal> VentaFiscal::renglones_guardables() const
{
    std::vector<RenglonVentaFiscal> r;
    for (const auto& x : renglones)
        if (!x.codigo.trimmed().isEmpty() && !x.descripcion.trimmed().isEmpty() && x.cantidad != 0 && x.precio != 0)
            r.push_back(x);
    return r;
}

TotalesVentaFiscal totales_venta_fiscal(const VentaFiscal& v)
{
    return calcular_totales_documento(v.renglones, v.porcentaje_descuento, v.fecha);
}

// ---------------------------------------------------------------------------------------------
// The client

bool leer_cliente_venta_fiscal(const QString& codigo, ClienteVentaFiscal& c)
{
    if (codigo.trimmed().isEmpty())
        return false;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descuento, tipo, razonsocial, direccion, credito, id_trab, sel_precio FROM clientes "
                            "WHERE codigo = ?"),
             {codigo});
    if (rs.eof())
        return false;
    c.tipo = rs.texto(QStringLiteral("tipo"));
    c.nombre = rs.texto(QStringLiteral("razonsocial"));
    c.direccion = rs.texto(QStringLiteral("direccion"));
    c.descuento_maximo = rs.doble(QStringLiteral("descuento"));
    c.nivel_precio = rs.nulo(QStringLiteral("sel_precio")) ? 1 : rs.entero(QStringLiteral("sel_precio"));
    c.credito = rs.entero(QStringLiteral("credito"));
    c.vendedor = rs.campo(QStringLiteral("id_trab"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Line entry

bool llenar_renglon_articulo(RenglonVentaFiscal& r, const QString& codigo, const ContextoRenglonFiscal& c,
                             bool cambio_de_articulo)
{
    ArticuloPrecioFiscal a;
    if (!buscar_articulo_precio(codigo, 1, c.nivel_precio, c.precio_por_factor, c.tasa_dolar, r.precio, c.fecha, a))
        return false;
    r.codigo = codigo;
    r.descripcion = a.descripcion;
    r.unidad = a.unidad_descripcion;
    r.cantidad = validar_cantidad(codigo, 1, c.almacen, r.lote_existencia, c.permite_negativo);
    r.precio = a.precio;
    r.letra = a.letra;
    r.porc_iva = a.porc_iva;
    // the selling unit (column L) is the one chosen for the line, never the article's own
    r.unidad_articulo = a.unidad;
    r.codigo_articulo = codigo;
    r.tipo_articulo = a.tipo;
    if (cambio_de_articulo)
        return true;
    r.descuento = a.descuento;
    r.cantidad_almacen = r.cantidad;
    r.requisicion.clear();
    r.trabajador = 0;
    r.porc_comision = 0;
    r.dcto_costo = 0;
    r.precio_dolar = 0;
    return true;
}

void cambiar_cantidad_renglon(RenglonVentaFiscal& r, const ContextoRenglonFiscal& c)
{
    const QString codigo = r.codigo.trimmed();
    if (codigo.isEmpty())
        return;
    r.cantidad = validar_cantidad(codigo, r.cantidad, c.almacen, r.lote_existencia, c.permite_negativo);
    // a line not stored yet takes the price of the quantity's range, else keeps its price
    if (r.id_renglon == 0)
        r.precio = buscar_precio_por_cantidad(codigo, r.cantidad, r.precio);
    r.cantidad_almacen = cantidad_en_unidad_articulo(codigo, r.cantidad, r.unidad_articulo, r.unidad_venta);
}

void elegir_unidad_renglon(RenglonVentaFiscal& r)
{
    r.unidad_venta = buscar_id_por_descripcion(r.unidad, QStringLiteral("unidad"));
    r.cantidad_almacen = cantidad_en_unidad_articulo(r.codigo.trimmed(), r.cantidad, r.unidad_articulo, r.unidad_venta);
}

bool articulo_duplicado(const std::vector<RenglonVentaFiscal>& renglones)
{
    for (size_t i = 0; i < renglones.size(); ++i)
        for (size_t j = i + 1; j < renglones.size(); ++j)
            if (!renglones[i].codigo.isEmpty() && renglones[i].codigo == renglones[j].codigo)
                return true;
    return false;
}

void aplicar_rebaja_decreto(VentaFiscal& v, double base)
{
    for (auto& r : v.renglones) {
        if (r.vacio())
            continue;
        double tasa = porcentaje_iva_vigente(r.letra, v.fecha);
        if (v.modalidad == 1 && r.letra == QLatin1String("A"))
            tasa -= base > 2000000 ? 5 : 3;
        r.porc_iva = tasa;
    }
}

// ---------------------------------------------------------------------------------------------
// The checks

bool revisar_venta_fiscal(VentaFiscal& v, RevisionVentaFiscal& r, const QObject* formulario)
{
    const QString tipo = v.tipo();
    // 1.
    r.porcentaje_iva_general = porcentaje_iva_vigente(QStringLiteral("A"), v.fecha);
    // 2. printed already
    if (!v.fiscal.trimmed().isEmpty())
        return parar(QStringLiteral("Este documento ya fue impreso, no puede ser modificado!!"));
    TotalesVentaFiscal t = totales_venta_fiscal(v);
    // 3., 4. decree modality
    if (v.modalidad_visible && v.modalidad == 0)
        return parar(QStringLiteral("Debe seleccionar una modalidad por el Decreto No. 3.085:"));
    if (v.modalidad_visible && v.modalidad > 0 && t.base_imponible != 0) {
        aplicar_rebaja_decreto(v, t.base_imponible);
        t = totales_venta_fiscal(v);
    }
    if (v.modalidad == 1) {
        const double base = totales_venta_fiscal(v).base_imponible;
        r.porcentaje_iva_general -= base > 2000000 ? 5 : 3;
    }
    // 5. letter B for electronic payments
    if (leer_opcion_empresa(QStringLiteral("iva_tmp")) &&
        (v.cliente_tipo == QLatin1String("V") || v.cliente_tipo == QLatin1String("E")) && t.total_general <= 200000) {
        if (ui().pregunta(sesion().titulo_decision, QStringLiteral("La factura será pagada en tu totalidad por un medio electrónico?"),
                          false, false) == Respuesta::Si) {
            const double tasa_b = porcentaje_iva_vigente(QStringLiteral("B"), v.fecha);
            for (auto& x : v.renglones)
                if (x.letra == QLatin1String("A")) {
                    x.letra = QStringLiteral("B");
                    x.porc_iva = tasa_b;
                }
            t = totales_venta_fiscal(v);
        }
    }
    // 6. the family's registry value
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"),
                   v.familia_presupuesto ? QStringLiteral("NroP") : QStringLiteral("NroF"), v.item_tipo);
    // 7., 8.
    if (v.impreso)
        return parar(QStringLiteral("Este documento ya fue impreso!!"));
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (tiene_permiso_accion(0) != 0)
        return parar(sin_permiso);
    // 9. payments of a shown document; rights and kit components of a new one
    if (v.cargado) {
        if (v.status != QLatin1String("CANCELADO") && es_numerico(v.numero_texto.trimmed()) &&
            total_cobrado_documento(tipo, v.numero(), QDate()) > 0) {
            ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia,
                         QStringLiteral("El documento tiene pagos asociados, no puede ser modificado!!!"));
            return false;
        }
    } else {
        if (tiene_permiso_accion(2) == 0)
            return parar(sin_permiso);
        const auto faltantes = validar_existencia_subarticulos(v.renglones, a_entero(v.almacen));
        if (!faltantes.empty()) {
            if (!autorizar_faltantes_subarticulos(faltantes))
                return false;
            const QString nombre = autorizar_con_clave_supervisor(true);
            if (nombre.isEmpty())
                return false;
            traspaso().clave_supervisor = nombre;
            registrar_auditoria(QStringLiteral("Permitió Facturar en negativo ") + nombre + QStringLiteral(" al usuario ") +
                                    sesion().usuario_nombre,
                                formulario);
        }
    }
    // 10. - 13. closings and status
    const QString cierre = validar_fecha_ultimo_cierre_adm(v.fecha);
    if (!cierre.isEmpty())
        return parar(cierre);
    if (!esta_abierto_mes_administrativo(v.fecha))
        return parar(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
    if (v.status == QLatin1String("CANCELADO")) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Documento cancelado no puedo ser modificado"));
        return false;
    }
    if (!es_fecha_posterior_cierre_contable(v.fecha))
        return parar(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                     empresa().fecha_ultimo_cierre_contable.toString(QStringLiteral("dd/MM/yyyy")));
    // 14. - 18. lines, type, client
    if (t.subtotal_renglones == 0)
        return parar(QStringLiteral("No hay artículos que facturar"));
    if (!validar_precio_renglones(v.renglones))
        return parar(QStringLiteral("Hay productos con precio (0), por favor verificar para poder continuar!!!"));
    if (tipo.isEmpty())
        return parar(QStringLiteral("Seleccione un tipo de documento para continuar"));
    if (v.nombre.isEmpty() || v.cliente.isEmpty() || v.cliente_tipo.isEmpty())
        return parar(QStringLiteral("Verifique los datos del cliente"));
    if (v.direccion.trimmed().isEmpty())
        return parar(QStringLiteral("Verifique la dirección fiscal"));
    // 19. a document discount needs the supervisor's key
    if (v.descuento_numerico) {
        if (v.porcentaje_descuento < 0 || v.porcentaje_descuento > 100)
            return parar(QStringLiteral("Porcentaje de descuento no permitido"));
        if (v.porcentaje_descuento > 0 || v.monto_descuento > 0) {
            ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                         QStringLiteral("Hemos notado un descuento en la factura por favor introduzca la clave"));
            const QString nombre = autorizar_con_clave_supervisor(true);
            if (nombre.isEmpty())
                return false;
            traspaso().clave_supervisor = nombre;
        }
    }
    // 20. duplicated articles
    if (empresa().empresa_uproducto != 0 && articulo_duplicado(v.renglones))
        return parar(QStringLiteral("Existen artículos duplicados en el detalle del documento, por favor validar antes de continuar"));
    // 21. - 23.
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma Guardar el Documento?"), false, false) != Respuesta::Si)
        return false;
    if (v.almacen.isNull())
        return parar(QStringLiteral("No ha seleccionado un almacén"));
    traspaso().documento_tipo = tipo;
    r.toma_pago = permite_pago_tipo_doc(tipo) != 0;
    // 24. numbering: a shown document keeps its numbers; a typed number is its own control number;
    // an automatic one is taken inside the save's transaction.
    const QString falta_control = QStringLiteral("Ya no existen números de controles para esta serie\n"
                                                 "Vaya al menú configuraciones => tipo de documentos y asignelos");
    if (v.cargado) {
        r.numero = v.numero();
        r.numcontrol = int(std::llround(a_numero(v.control_texto)));
        if (r.numcontrol == 0)
            return parar(falta_control);
    } else if (v.automatico()) {
        r.numero = 0;
        r.numcontrol = 0;
    } else {
        r.numero = v.numero();
        r.numcontrol = r.numero;
        if (r.numero == 0)
            return parar(falta_control);
    }
    // 25. IGTF payments
    if (r.toma_pago && leer_opcion_empresa(QStringLiteral("imp_igtf"))) {
        double suma = 0;
        for (const auto& p : pagos_igtf())
            suma += p.fi_monto;
        if (suma == 0)
            return parar(QStringLiteral("Debe especificar los montos de pago"));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The writing

ResultadoGuardarVenta escribir_venta_fiscal(VentaFiscal& v, const RevisionVentaFiscal& r, std::function<void(int)> antes_de_renglon)
{
    const TotalesVentaFiscal t = totales_venta_fiscal(v);
    const QString tipo = v.tipo();
    const bool nuevo_automatico = !v.cargado && v.automatico();
    DocumentoVenta doc;
    EncabezadoVenta& e = doc.encabezado;
    e.tipo_doc = tipo;
    e.numero = r.numero;
    e.numcontrol = r.numcontrol;
    e.tipo = v.cliente_tipo;
    e.codcli = v.cliente;
    e.fecha_emision = v.fecha;
    e.fecha_vence = v.dias == 0 ? v.fecha : v.fecha.addDays(v.dias);
    // the totals as their boxes show them (the company's amount mask)
    const auto mostrado = [](double valor) { return a_numero(formatear_numero(valor, empresa().formato_numero)); };
    e.subtotal = mostrado(t.base_imponible);
    e.total = mostrado(t.total_general);
    e.tiva = mostrado(t.total_iva);
    e.texcenta = mostrado(t.total_exento);
    e.direccion = v.direccion;
    e.comentarios = v.comentarios;
    e.contado = false;
    e.piva = r.porcentaje_iva_general;
    if (v.cargado) {
        e.tipo_doca = v.tipo_doc_origen;
        e.numeroa = v.numero_origen;
    } else {
        // a new document applies to itself (its number is known only inside the transaction)
        e.tipo_doca = tipo;
        e.numeroa = nuevo_automatico ? 0 : r.numero;
    }
    e.ret_iva = v.ret_iva;
    e.ret_islr = v.ret_islr;
    e.ret_islr2 = v.ret_islr2;
    e.porc_ret_iva = v.porc_ret_iva;
    e.porc_ret_islr = v.porc_ret_islr;
    e.porc_ret_islr2 = v.porc_ret_islr2;
    e.fecha_iva = v.fecha_iva.isValid() ? v.fecha_iva : v.fecha;
    e.fecha_islr = v.fecha_islr.isValid() ? v.fecha_islr : v.fecha;
    e.fecha_islr2 = v.fecha_islr2.isValid() ? v.fecha_islr2 : v.fecha;
    e.nro_comp_iva = v.comp_iva;
    e.nro_comp_islr = v.comp_islr;
    e.nro_comp_islr2 = v.comp_islr2;
    e.fecha_dec_iva = v.fecha_declaracion;
    e.vendedor = v.vendedor;
    e.instalador = v.instalador;
    e.cobrador = -1;
    e.biva_red = t.base_letra_b;
    e.piva_red = t.porcentaje_iva_b;
    e.tiva_red = t.base_letra_b > 0 ? t.iva_letra_b : t.total_iva;
    e.descuento = v.monto_descuento;
    e.porc_dcto = t.porcentaje_descuento;
    e.almacen = v.almacen;
    e.sel_precio = 1;
    e.dolar = v.tasa_dolar;
    e.var_iva = v.modalidad;

    const std::vector<RenglonVentaFiscal> lineas = v.renglones_guardables();
    std::vector<FilaRenventa> filas;
    const int almacen = a_entero(v.almacen);
    const QVariant ubicacion = almacen != 0 ? QVariant(buscar_ubicacion_venta(almacen)) : QVariant();
    for (const auto& x : lineas) {
        RenglonVenta rv;
        rv.codigo = x.codigo.trimmed();
        rv.descripcion = x.descripcion.trimmed();
        rv.tipo_iva = x.letra.trimmed();
        rv.cantidad = x.cantidad;
        rv.precio = x.precio;
        rv.porc_iva = x.porc_iva;
        rv.descuento = x.descuento;
        rv.id_renglon = x.id_renglon;
        const bool inventario = x.tipo_articulo == QLatin1String("Inventario");
        rv.almacen = inventario && almacen != 0 ? QVariant(almacen) : QVariant();
        doc.renglones.push_back(rv);
        FilaRenventa f;
        f.id_ubicacion = inventario && a_entero(ubicacion) != 0 ? ubicacion : QVariant();
        f.cod_uni = a_texto(x.unidad_articulo).trimmed().isEmpty() ? QVariant() : x.unidad_articulo;
        f.cod_aux = a_texto(x.unidad_venta).trimmed().isEmpty() ? QVariant() : x.unidad_venta;
        f.cant_alm = x.cantidad_almacen;
        f.nro_lote = x.lote.trimmed();
        f.fecha_vcto = a_texto(x.vencimiento).trimmed().isEmpty() ? QVariant() : x.vencimiento;
        f.alerta = x.alerta;
        f.requisicion = x.requisicion;
        f.id_comi = short(a_entero(x.trabajador));
        f.comision = x.porc_comision;
        f.descontar = x.dcto_costo;
        f.dolar_ref = x.precio_dolar;
        filas.push_back(f);
    }
    OpcionesGuardarVenta op;
    op.nuevo = nuevo_automatico;
    op.titulo_formulario = QStringLiteral("Ventas");
    op.nombre_cliente = v.nombre;
    op.auditar = false;
    op.tasa_adicional = false;  // a stored document keeps its figures at the additional rate
    op.renglones_eliminados = v.renglones_eliminados;
    op.antes_de_renglon = std::move(antes_de_renglon);
    op.ajustar_renglon = [&filas](int i, FilaRenventa& f) {
        const FilaRenventa& g = filas[size_t(i)];
        f.id_ubicacion = g.id_ubicacion;
        f.cod_uni = g.cod_uni;
        f.cod_aux = g.cod_aux;
        f.cant_alm = g.cant_alm;
        f.nro_lote = g.nro_lote;
        f.fecha_vcto = g.fecha_vcto;
        f.alerta = g.alerta;
        f.requisicion = g.requisicion;
        f.id_comi = g.id_comi;
        f.comision = g.comision;
        f.descontar = g.descontar;
        f.dolar_ref = g.dolar_ref;
        f.cod_pre = QVariant();
        f.cant_pre = 0;
        f.nota = QString();
    };
    ResultadoGuardarVenta res = guardar_documento_venta(doc, op);
    if (!res.guardado)
        return res;
    v.numero_texto = QString::number(res.numero);
    v.control_texto = QString::number(res.numcontrol);
    if (!v.cargado) {
        v.tipo_doc_origen = tipo;
        v.numero_origen = res.numero;
    }
    // the lines carry their stored ids; removed lines are gone
    size_t k = 0;
    for (auto& x : v.renglones)
        if (!x.codigo.trimmed().isEmpty() && !x.descripcion.trimmed().isEmpty() && x.cantidad != 0 && x.precio != 0 &&
            k < doc.renglones.size())
            x.id_renglon = doc.renglones[k++].id_renglon;
    v.renglones_eliminados.clear();
    traspaso().documento_total = e.total;
    return res;
}

// ---------------------------------------------------------------------------------------------
// Loading

bool leer_venta_fiscal(const QString& tipo, const QString& numero, VentaFiscal& v)
{
    DocumentoVenta doc;
    const bool hallado = leer_documento_venta(tipo, numero, doc);
    if (hallado) {
        const EncabezadoVenta& e = doc.encabezado;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT impreso FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, a_entero(numero)});
        v.cargado = true;
        v.impreso = !rs.eof() && rs.entero(QStringLiteral("impreso")) != 0;
        Recordset td;
        td.abrir(QStringLiteral("SELECT td_automatico FROM tipo_doc WHERE td_tipo = ?"), {tipo});
        v.item_tipo = item_tipo_documento_fiscal(tipo, !td.eof() && td.entero(QStringLiteral("td_automatico")) != 0);
        v.numero_texto = QString::number(e.numero);
        v.tipo_doc_origen = e.tipo_doca;
        v.numero_origen = e.numeroa;
        v.cliente_tipo = e.tipo;
        v.cliente = e.codcli;
        v.nombre = e.razonsocial;
        v.control_texto = QString::number(e.numcontrol);
        v.status = e.status;
        v.direccion = e.direccion;
        v.comentarios = e.comentarios;
        v.vendedor = e.vendedor;
        v.instalador = e.instalador;
        v.fiscal = e.nro_fact_z.trimmed();
        v.fecha = e.fecha_emision;
        v.dias = e.fecha_vence.isValid() && e.fecha_emision.isValid() ? int(e.fecha_emision.daysTo(e.fecha_vence)) : 0;
        v.porcentaje_descuento = e.porc_dcto;
        v.monto_descuento = e.descuento;
        v.ret_iva = e.ret_iva;
        v.ret_islr = e.ret_islr;
        v.ret_islr2 = e.ret_islr2;
        v.porc_ret_iva = e.porc_ret_iva;
        v.porc_ret_islr = e.porc_ret_islr;
        v.porc_ret_islr2 = e.porc_ret_islr2;
        v.total_islr2 = e.total_islr2;
        v.subtotal_guardado = e.subtotal;
        v.tiva_guardado = e.tiva;
        v.fecha_iva = e.fecha_iva;
        v.fecha_islr = e.fecha_islr;
        v.fecha_islr2 = e.fecha_islr2;
        v.comp_iva = e.nro_comp_iva;
        v.comp_islr = e.nro_comp_islr;
        v.comp_islr2 = e.nro_comp_islr2;
        v.fecha_declaracion = e.fecha_dec_iva;
        v.almacen = e.almacen;
        v.tasa_dolar = e.dolar;
        v.modalidad = e.var_iva;
    }
    cargar_igtf_documento(tipo, a_entero(numero), QString(), QString());
    v.renglones = leer_renglones_venta_fiscal(tipo, a_entero(numero));
    v.renglones_eliminados.clear();
    return hallado;
}

// ---------------------------------------------------------------------------------------------
// Printing

CamposDocumentoVenta campos_venta_fiscal(const VentaFiscal& v)
{
    const TotalesVentaFiscal t = totales_venta_fiscal(v);
    CamposDocumentoVenta c;
    c.tipo_doc = v.tipo();
    c.numero = v.numero_texto;
    c.numeroa = v.numero_texto;
    // the type's automatic-numbering flag travels under "tipodoca"
    c.tipo_doca = v.item_tipo.right(5).trimmed();
    c.fecha = v.fecha;
    c.vence = v.fecha.addDays(v.dias);
    c.credito = QString::number(v.dias);
    c.tipo_cliente = v.cliente_tipo;
    c.codcli = v.cliente;
    c.nomcli = v.nombre;
    c.dircli = v.direccion;
    c.envcli = traspaso().info_adicional5;
    c.comentarios = v.comentarios;
    c.subtotal = monto(t.subtotal_renglones);
    c.pdcto = monto(t.porcentaje_descuento);
    c.dcto = monto(v.monto_descuento);
    c.exento = monto(t.total_exento);
    c.baseiva = monto(t.base_imponible);
    c.iva = monto(t.total_iva);
    c.total = monto(t.total_general);
    for (const auto& x : v.renglones) {
        if (x.codigo.isEmpty())
            continue;
        CamposDocumentoVenta::Linea l;
        l.codigo = x.codigo;
        l.descripcion = x.descripcion;
        l.cantidad = monto(x.cantidad);
        l.tipoiva = x.letra;
        l.precio = x.precio;
        l.dcto = x.descuento;
        l.subtotal = x.neto();
        l.iva = x.porc_iva;
        l.total = x.total();
        c.lineas.push_back(l);
    }
    return c;
}

QString armar_json_documento(const VentaFiscal& v) { return armar_json_documento_venta(campos_venta_fiscal(v)); }

void imprimir_venta_fiscal(const VentaFiscal& v)
{
    try {
        armar_json_documento(v);
        const QString tipo = v.tipo();
        Traspaso& tr = traspaso();
        if (!tipo_doc_usa_puerto_fiscal(tipo)) {
            inventariar_venta_fiscal_guardada(v);
            if (!es_numerico(v.numero_texto.trimmed()))
                return;
            tr.documento_tipo = tipo;
            tr.documento_numero = v.numero_texto;
            if (tipo.isEmpty())
                return;
            mostrar_formulario_por_nombre(es_tipo_doc_fiscal(tipo) ? QStringLiteral("FrmFactSp") : QStringLiteral("FrmRpspto"));
            return;
        }
        if (v.impreso) {
            mostrar_advertencia(QStringLiteral("Este documento ya fue impreso!!"));
            return;
        }
        tr.documento_tipo = tipo;
        tr.documento_numero = v.numero_texto;
        if (!es_tipo_doc_fiscal(tipo))
            mostrar_formulario_por_nombre(QStringLiteral("FrmRpspto"));
        else if (empresa().empresa_impresora_fiscal > 3)
            mostrar_formulario_por_nombre(QStringLiteral("FrmImpFiscalLX"));
        else {
            tr.fiscal_accion = 1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmImpFiscal"));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void reimprimir_venta_fiscal(const VentaFiscal& v)
{
    const QString tipo = v.tipo();
    traspaso().documento_tipo = tipo;
    traspaso().documento_numero = v.fiscal;
    if (v.fiscal.trimmed().isEmpty() || !tipo_doc_usa_puerto_fiscal(tipo))
        return;
    if (!es_numerico(v.fiscal.trimmed()) || a_numero(v.fiscal.trimmed()) <= 0)
        return;
    traspaso().fiscal_accion = 4;
    mostrar_formulario_por_nombre(QStringLiteral("FrmImpFiscal"));
}

// ---------------------------------------------------------------------------------------------
// Stock

namespace {

// The document as a message after its save names it: "FV 7".
QString documento_guardado(const VentaFiscal& v)
{
    return v.tipo() + u' ' + v.numero_texto.trimmed();
}

// The client as the stock posting names it: its type letter, a blank and its code.
QString cliente_inventario(const VentaFiscal& v)
{
    return v.cliente_tipo + QStringLiteral(" ") + v.cliente;
}

// The checks of a stock posting of the document, each refusal shown, and (`confirmar`) the
// question; true when it may be posted.
bool revisar_inventario_venta_fiscal(const VentaFiscal& v, bool confirmar)
{
    const QString tipo = v.tipo();
    const QString numero = v.numero_texto.trimmed();
    const QDate inicio = traspaso().fecha_inicio_inventario;
    if (inicio.isValid() && v.fecha < inicio)
        return parar(QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") +
                     inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" fecha donde se registro el primer inventario "));
    if (numero.isEmpty() || numero == kNuevo || tipo.isEmpty())
        return parar(QStringLiteral("No hay movimientos que inventariar"));
    if (!tiene_articulos_inventario_documento(tipo, numero, QString()))
        return parar(QStringLiteral("No hay movimientos que inventariar"));
    if (documento_ya_inventariado(tipo, numero, cliente_inventario(v), true))
        return parar(QStringLiteral("El documento ya se encuentra inventariado"));
    if (!tipo_doc_mueve_inventario(tipo))
        return parar(QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar"));
    if (confirmar) {
        if (ui().pregunta(sesion().titulo_decision,
                          QStringLiteral("¿Confirma descargar a Inventario el Documento ") + tipo + QStringLiteral(" ") + numero +
                              QStringLiteral("?"),
                          false, false) != Respuesta::Si)
            return false;
        if (hay_articulos_sin_almacen(tipo, numero, QString())) {
            ui().mensaje(TipoMensaje::Sencillo, QString(), QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
            return false;
        }
    }
    return true;
}

// The list's first warehouse leaves each line in its own; another one moves them all there.
QVariant almacen_inventario(const VentaFiscal& v) { return v.almacen_primero || v.almacen.isNull() ? QVariant() : v.almacen; }

}  // namespace

bool cargar_inventario_venta_fiscal(const VentaFiscal& v, bool confirmar)
{
    if (!revisar_inventario_venta_fiscal(v, confirmar))
        return false;
    return registrar_inventario_documento(v.tipo(), v.numero_texto.trimmed(), cliente_inventario(v), true, v.fecha, false, true,
                                          almacen_inventario(v));
}

ResultadoPaso inventariar_venta_fiscal_guardada(const VentaFiscal& v)
{
    const QString tipo = v.tipo(), numero = v.numero_texto.trimmed();
    return ejecutar_tras_guardado(
        {documento_guardado(v), QStringLiteral("su registro en inventario"),
         QStringLiteral("Puede registrarlo luego con «Inventario» del documento o con «Procesar» de Ventas Diarias.")},
        [&] {
            if (!tipo_doc_mueve_inventario(tipo) || falla_tras_guardado() || !revisar_inventario_venta_fiscal(v, false))
                return;
            unidad_de_trabajo(conexion(), [&] {
                registrar_inventario_documento(tipo, numero, cliente_inventario(v), true, v.fecha, false, false, almacen_inventario(v));
            });
        });
}

// ---------------------------------------------------------------------------------------------
// Payment and the counter road

PagoVentaResultado registrar_pago_venta_fiscal(VentaFiscal& v, double total_igtf)
{
    PagoVentaMostrada p;
    p.tipo = v.tipo();
    p.numero = v.numero_texto;
    p.cliente_tipo = v.cliente_tipo;
    p.cliente = v.cliente;
    p.nombre = v.nombre;
    p.dias = v.dias;
    p.fecha = v.fecha;
    p.total_igtf = total_igtf;
    p.tasa_dolar = v.tasa_dolar;
    const PagoVentaResultado r = registrar_pago_venta(p);
    // a document without a rate takes the newest one
    v.tasa_dolar = p.tasa_dolar;
    return r;
}

void despues_de_guardar_venta_fiscal(VentaFiscal& v, const RevisionVentaFiscal& r, double total, double total_igtf)
{
    traspaso().documento_total = total;
    // Each step after the save: a failure says the document stays saved and what was not done.
    const QString documento = documento_guardado(v);
    // A step that fails does not stop the ones after it.
    bool cancelado = false;
    if (v.status == QLatin1String("PENDIENTE") && r.toma_pago)
        ejecutar_tras_guardado({documento, QStringLiteral("su cobro"), QStringLiteral("Puede registrarlo luego con «CxC» del documento.")},
                               [&] { cancelado = registrar_pago_venta_fiscal(v, total_igtf) == PagoVentaResultado::Cancelado; });
    traspaso().fiscal_estado = 0;
    if (!cancelado)
        ejecutar_tras_guardado({documento, QStringLiteral("su impresión"), QStringLiteral("Puede imprimirlo luego con «Imprimir» del documento.")},
                               [&] { imprimir_venta_fiscal(v); });
    if (traspaso().fiscal_estado == 1)
        inventariar_venta_fiscal_guardada(v);
}

}  // namespace morvel
