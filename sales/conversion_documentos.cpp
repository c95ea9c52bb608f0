#include "sales/conversion_documentos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/fallas.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"
#include "sales/guardar_venta.h"
#include "sales/notas.h"
#include "sales/factura_corporativa.h"
#include "group/empresas_grupo.h"
#include "group/pedidos_corporativos.h"
#include "core/rutinas/tasa_iva_fecha.h"

#include <QHash>
#include <cmath>

namespace morvel {

namespace {

class RechazoConversion : public ErrorBD {
public:
    explicit RechazoConversion(const QString& m) : ErrorBD(m) {}
};

const QString kSinControles = QStringLiteral("Ya no existen números de controles para esta serie\r\n"
                                             "Vaya al menú configuraciones => tipo de documentos y asignelos");
const QString kSinAlmacen = QStringLiteral("Existen artículos sin almacenes no se puede procesar en inventario");
const QString kNoMueve = QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar");

// The shared document key the stock lookups read, set for the length of a scope.
class ClaveDocumento {
public:
    ClaveDocumento(const QString& tipo, const QString& numero, const QString& proveedor)
    {
        Traspaso& t = traspaso();
        tipo_ = t.documento_tipo;
        numero_ = t.documento_numero;
        proveedor_ = t.documento_proveedor;
        t.documento_tipo = tipo;
        t.documento_numero = numero;
        t.documento_proveedor = proveedor;
    }
    ~ClaveDocumento()
    {
        Traspaso& t = traspaso();
        t.documento_tipo = tipo_;
        t.documento_numero = numero_;
        t.documento_proveedor = proveedor_;
    }
    ClaveDocumento(const ClaveDocumento&) = delete;
    ClaveDocumento& operator=(const ClaveDocumento&) = delete;

private:
    QString tipo_, numero_, proveedor_;
};

// Number and control number of a new sales document inside the transaction; `leida` is filled
// for an automatic series. The conversion by quantities (`por_cantidades`) takes the type's
// counter plus one, never a pool's number, and goes on with a control number of 0, which
// refuses the other conversions.
void numerar(const DatosConversion& d, int& numero, int& numcontrol, NumeracionLeida& leida, bool por_cantidades = false)
{
    if (d.automatica) {
        // the type's row locked first (the series lock), with what the numbering needs of it
        leida.tipo = hechos_tipo_venta(d.tipo_doc, true, true);
        leida.leida = true;
        numero = int(ultimo_numero_documento(d.tipo_doc, 1, true) + 1);
        ClaveDocumento clave(d.tipo_doc, QString(), QString());
        const HechosTipoVenta& h = leida.tipo;
        if (!por_cantidades && (h.leidos_registro ? h.con_pool : existe_serie_nro_control_actual())) {
            QString serie = d.tipo_doc;
            buscar_nro_control_libre_serie(serie);
            numcontrol = tomar_nro_control_serie(serie, QString::number(numero));
        } else {
            QString serie = d.tipo_doc;
            numcontrol = h.leidos_registro ? tomar_nro_control_tipo_doc(serie, h.aplica_leida, h.nro_control) : tomar_nro_control_tipo_doc(serie);
            leida.serie_sin_pool = d.tipo_doc;
            leida.contador = serie;
        }
    } else {
        numero = numero_tecleado(d.numero_texto);
        numcontrol = numero_tecleado(d.nro_control_texto);
        bloquear_serie_documento(d.tipo_doc);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = ? AND numero = ?"), {d.tipo_doc, numero});
        if (!rs.eof() && rs.campo(0).toInt() > 0)
            throw RechazoConversion(QStringLiteral("Ya existe el documento ") + d.tipo_doc + QLatin1Char(' ') + QString::number(numero));
    }
    if (numcontrol == 0 && !por_cantidades)
        throw RechazoConversion(kSinControles);
}

QString no_encontrado(const QString& tipo, const QString& numero)
{
    return QStringLiteral("No se encontró el documento ") + tipo + QLatin1Char(' ') + numero.trimmed();
}

// The new sales header from the source's row. A conversion gives an IVA or ISLR date the source
// lacks its own date; `fechas_del_origen` (an approval) copies both as the source holds them and
// leaves the declaration date to the header save (the IVA date, else the issue date).
EncabezadoVenta encabezado_desde_origen(const Recordset& rs, const DatosConversion& d, int numero, int numcontrol,
                                        bool fechas_del_origen = false)
{
    EncabezadoVenta e;
    e.tipo_doc = d.tipo_doc;
    e.numero = numero;
    e.numcontrol = numcontrol;
    copiar_cabecera_origen(rs, e, -1);
    e.fecha_emision = d.fecha;
    e.fecha_vence = d.vence;
    e.comentarios = rs.texto(QStringLiteral("comentarios"));
    e.tipo_doca = d.origen_tipo;
    e.numeroa = int(a_numero(d.origen_numero));
    e.ret_iva = rs.entero(QStringLiteral("ret_iva"));
    e.ret_islr = rs.entero(QStringLiteral("ret_islr"));
    e.porc_ret_iva = rs.doble(QStringLiteral("porc_ret_iva"));
    e.porc_ret_islr = rs.doble(QStringLiteral("porc_ret_islr"));
    e.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
    e.fecha_iva = rs.fecha(QStringLiteral("fecha_iva"));
    if (!e.fecha_iva.isValid() && !fechas_del_origen)
        e.fecha_iva = d.fecha;
    if (!e.fecha_islr.isValid() && !fechas_del_origen)
        e.fecha_islr = d.fecha;
    e.fecha_islr2 = QDate(1899, 12, 30);
    e.fecha_dec_iva = fechas_del_origen ? QVariant() : QVariant(e.fecha_iva);
    e.fechas_fiscales_vacias = fechas_del_origen;
    e.inicial = rs.entero(QStringLiteral("inicial"));
    e.porc_dcto = rs.doble(QStringLiteral("porc_dcto"));
    e.nro_orden = rs.texto(QStringLiteral("nro_orden"));
    e.fecha_aprobado = rs.campo(QStringLiteral("fecha_aprobado"));
    if (d.modo == 1) {
        e.td_pre = d.origen_tipo;
        e.nro_pre = QString::number(e.numeroa);
    }
    e.sel_precio = 1;
    e.modo_contador = 2;
    return e;
}

// A new line copied from a source line with another quantity.
FilaRenventa fila_desde_origen(const Recordset& r, const EncabezadoVenta& e, double cantidad, double precio)
{
    FilaRenventa f;
    f.tipo_doc = e.tipo_doc;
    f.numero = e.numero;
    f.codart = r.texto(QStringLiteral("codart"));
    f.desc_art = r.texto(QStringLiteral("desc_art"));
    f.tipo_iva = r.texto(QStringLiteral("tipo_iva"));
    f.porc_iva = r.doble(QStringLiteral("porc_iva"));
    f.cantidad = f.cant_alm = cantidad;
    f.precio = precio;
    f.fecha = e.fecha_emision;
    f.id_cod_alm = a_entero(r.campo(QStringLiteral("id_cod_alm"))) == 0 ? QVariant() : r.campo(QStringLiteral("id_cod_alm"));
    f.id_ubicacion = r.campo(QStringLiteral("id_ubicacion"));
    f.dcto = r.doble(QStringLiteral("dcto"));
    f.nota = r.texto(QStringLiteral("nota"));
    f.id_cc = r.campo(QStringLiteral("id_cc"));
    f.cod_uni = r.campo(QStringLiteral("cod_uni"));
    f.cod_aux = r.campo(QStringLiteral("cod_aux"));
    f.nro_lote = r.texto(QStringLiteral("nro_lote"));
    f.fecha_vcto = r.campo(QStringLiteral("fecha_vcto"));
    f.alerta = r.entero(QStringLiteral("alerta"));
    f.cod_pre = r.campo(QStringLiteral("cod_pre"));
    f.cant_pre = r.doble(QStringLiteral("cant_pre"));
    f.requisicion = r.texto(QStringLiteral("requisicion"));
    f.id_comi = r.entero(QStringLiteral("id_comi"));
    f.comision = r.doble(QStringLiteral("comision"));
    f.descontar = r.doble(QStringLiteral("descontar"));
    f.dolar_ref = r.doble(QStringLiteral("dolar_ref"));
    f.es_nuevo = true;
    return f;
}

// The stock posting of the new document inside the conversion's transaction: a failure reaches
// the caller and undoes the whole conversion; the two refusals only warn. True when posted.
bool descargar_inventario(const QString& tipo, const QString& numero, const QString& tercero, bool venta, const QDate& fecha,
                          QStringList& avisos)
{
    if (!tipo_doc_mueve_inventario(tipo)) {
        avisos << kNoMueve;
        return false;
    }
    if (hay_articulos_sin_almacen(tipo, numero, venta ? QString() : tercero)) {
        avisos << kSinAlmacen;
        return false;
    }
    registrar_inventario_documento(tipo, numero, tercero, venta, fecha, false, false);
    return true;
}

// Holds back the boxes of a routine run inside the conversion's transaction (no box while the
// transaction is open): warnings join the notices shown after the commit; information boxes are
// kept for after the commit where a list is given for them, else dropped (the conversion ends
// with its own "Proceso Completado").
class MensajesRetenidos : public Interfaz {
public:
    explicit MensajesRetenidos(QStringList& avisos, QStringList* informaciones = nullptr)
        : anterior_(ui()), avisos_(avisos), informaciones_(informaciones)
    {
        instalar_interfaz(this);
    }
    ~MensajesRetenidos() override { instalar_interfaz(&anterior_); }
    MensajesRetenidos(const MensajesRetenidos&) = delete;
    MensajesRetenidos& operator=(const MensajesRetenidos&) = delete;

    void mensaje(TipoMensaje tipo, const QString&, const QString& texto) override
    {
        if (tipo != TipoMensaje::Informacion)
            avisos_ << texto;
        else if (informaciones_)
            *informaciones_ << texto;
    }
    Respuesta pregunta(const QString& titulo, const QString& texto, bool con_cancelar, bool no_por_defecto) override
    {
        return anterior_.pregunta(titulo, texto, con_cancelar, no_por_defecto);
    }
    std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& valor_inicial) override
    {
        return anterior_.entrada(titulo, texto, valor_inicial);
    }
    QString clave_supervisor() override { return anterior_.clave_supervisor(); }
    QString abrir_archivo(const QString& t, const QString& c, const QString& f) override { return anterior_.abrir_archivo(t, c, f); }
    QString guardar_archivo(const QString& t, const QString& r, const QString& f) override { return anterior_.guardar_archivo(t, r, f); }
    QString elegir_carpeta(const QString& t, const QString& c) override { return anterior_.elegir_carpeta(t, c); }
    bool elegir_impresora(QPrinter& impresora) override { return anterior_.elegir_impresora(impresora); }
    int ejecutar_modal(QDialog& dialogo) override { return anterior_.ejecutar_modal(dialogo); }

private:
    Interfaz& anterior_;
    QStringList& avisos_;
    QStringList* informaciones_;
};

ResultadoConversion fallo(const ErrorBD& e)
{
    ResultadoConversion r;
    r.mensaje = e.mensaje();
    r.rechazo = dynamic_cast<const RechazoConversion*>(&e) != nullptr;
    return r;
}

// The seller, transport and factor columns the header save does not write (and the shipping
// address with `con_direnvio`).
void columnas_extra(const Recordset& rs, const QString& direnvio, bool con_direnvio, QStringList& columnas, QVariantList& v)
{
    columnas << QStringLiteral("var_iva") << QStringLiteral("cho_id") << QStringLiteral("factor") << QStringLiteral("codven");
    v << rs.entero(QStringLiteral("var_iva")) << rs.entero(QStringLiteral("cho_id")) << rs.doble(QStringLiteral("factor"))
      << rs.entero(QStringLiteral("codven"));
    if (con_direnvio) {
        columnas << QStringLiteral("direnvio");
        v << (direnvio.isNull() ? QStringLiteral("") : direnvio);
    }
}

// Registers the new header with the columns of columnas_extra (registrar_encabezado_con_columnas).
void registrar_encabezado(EncabezadoVenta& e, const NumeracionLeida& leida, const Recordset& rs, const QString& direnvio,
                          bool con_direnvio)
{
    QStringList columnas;
    QVariantList v;
    columnas_extra(rs, direnvio, con_direnvio, columnas, v);
    registrar_encabezado_con_columnas(e, leida, columnas, v);
}

}  // namespace

std::vector<RenglonConversion> cargar_renglones_documento(bool venta, const QString& tipo, const QString& numero,
                                                          const QString& proveedor)
{
    std::vector<RenglonConversion> filas;
    ClaveDocumento clave(tipo, numero, proveedor);
    Recordset rs;
    const QVariant nro = venta ? QVariant(int(a_numero(numero))) : QVariant(numero);
    // What later documents took of each line's article, for every line at once. A sale's lines
    // come with whether any document is linked to it (the two probes that spare that read when
    // none is), in the one statement.
    QHash<qlonglong, double> procesadas;
    bool enlazados = false;
    if (venta) {
        QVariantList v;
        const QString enlace = consulta_documentos_enlazados_venta(v);
        rs.abrir(QStringLiteral("SELECT id_renglon, codart, desc_art, cantidad, id_cod_alm, %1 AS enlazados FROM renventa WHERE tipo_doc = ? "
                                "AND numero = ? ORDER BY id_renglon")
                     .arg(enlace),
                 v << tipo << nro);
    } else {
        procesadas = cantidades_procesadas_renglones(venta, tipo, nro, proveedor);
        rs.abrir(QStringLiteral("SELECT id_renglon, codart, desc_art, cantidad, id_cod_alm FROM rencompra WHERE tipo_doc = ? AND numero = ? "
                                "AND codprov = ? ORDER BY id_renglon"),
                 {tipo, nro, proveedor});
    }
    std::vector<int> almacenes;
    // (each line's quantity and id until what was taken of it is known)
    std::vector<std::pair<double, qlonglong>> cantidades;
    for (; !rs.eof(); rs.siguiente()) {
        RenglonConversion f;
        f.codigo = rs.texto(QStringLiteral("codart"));
        f.descripcion = rs.texto(QStringLiteral("desc_art"));
        f.id_renglon = rs.entero_largo(QStringLiteral("id_renglon"));
        almacenes.push_back(a_entero(rs.campo(QStringLiteral("id_cod_alm"))));
        cantidades.emplace_back(rs.doble(QStringLiteral("cantidad")), rs.entero_largo(QStringLiteral("id_renglon")));
        if (venta && cantidades.size() == 1) enlazados = a_entero(rs.campo(QStringLiteral("enlazados"))) != 0;
        filas.push_back(f);
    }
    rs.cerrar();
    if (enlazados) procesadas = cantidades_procesadas_renglones_enlazados(tipo, nro);
    for (size_t i = 0; i < filas.size(); ++i) filas[i].pendiente = cantidades[i].first - procesadas.value(cantidades[i].second);
    if (filas.empty()) return filas;
    // today's stock of every line's article in its warehouse (or in all of them), two grouped
    // reads for the whole document; each line alone when they fail (with the warning it gives)
    const QDate dia = hoy();
    std::optional<ExistenciasFecha> por_almacen, en_todos;
    try {
        FiltroExistencias uno, todos;
        uno.fecha = todos.fecha = dia;
        uno.por_almacen = true;
        for (size_t i = 0; i < filas.size(); ++i) (almacenes[i] > 0 ? uno : todos).articulos << filas[i].codigo;
        if (!uno.articulos.isEmpty() && !todos.articulos.isEmpty()) {
            auto [a, b] = existencias_a_fecha(uno, todos);
            por_almacen = std::move(a);
            en_todos = std::move(b);
        } else if (!uno.articulos.isEmpty()) {
            por_almacen = existencias_a_fecha(uno);
        } else {
            en_todos = existencias_a_fecha(todos);
        }
    } catch (const ErrorBD&) {
        por_almacen.reset();
        en_todos.reset();
    }
    const bool agrupadas = por_almacen || en_todos;
    for (size_t i = 0; i < filas.size(); ++i) {
        const int almacen = almacenes[i];
        traspaso().almacen_actual = almacen;
        filas[i].existencia = !agrupadas ? existencia_articulo_a_fecha(filas[i].codigo, dia, almacen)
                              : almacen > 0 ? por_almacen->existencia(filas[i].codigo, almacen)
                                            : en_todos->existencia(filas[i].codigo);
    }
    return filas;
}

QString validarCodigo(const std::vector<RenglonConversion>& renglones, bool avanzado)
{
    QString lista;
    for (const RenglonConversion& r : renglones) {
        const double cantidad = avanzado ? r.procesar : r.pendiente;
        if (cantidad_excede_existencia(cantidad, r.existencia))
            lista += r.codigo + QStringLiteral(" existencia (") + QString::number(r.existencia, 'g', 15) +
                     QStringLiteral("),\r\n");
    }
    return lista;
}

bool validar_grid(const std::vector<RenglonConversion>& renglones)
{
    for (const RenglonConversion& r : renglones)
        if (r.procesar > 0)
            return true;
    return false;
}

int dias_creditos(const QString& clave_cliente)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT credito FROM clientes WHERE tipo = ? AND codigo = ?"),
             {clave_cliente.left(1), clave_cliente.mid(1).trimmed()});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

int dias_vencimiento_cierre(const QString& clave_cliente, const QDate& desde, const QDate& hasta)
{
    int dias = 0;
    try {
        dias = dias_creditos(clave_cliente);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    return dias != 0 ? dias : int(std::abs(desde.daysTo(hasta)));
}

double actualizar_status_ventas(const QString& tipo, const QString& numero)
{
    const int n = int(a_numero(numero));
    // what the documents made from it took and what it holds, in one read
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT (SELECT SUM(r.cantidad) FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "WHERE ((e.tipo_doca = ? AND e.numeroa = ? AND e.tipo_doc <> e.tipo_doca) OR (e.td_pre = ? AND e.nro_pre = ?)) "
                            "AND e.status NOT IN ('ANULADO', 'PROCESADO') AND e.nro_pre IS NOT NULL AND e.nro_pre <> ''), "
                            "(SELECT SUM(cantidad) FROM renventa WHERE tipo_doc = ? AND numero = ?)"),
             {tipo, n, tipo, n, tipo, n});
    const double procesado = rs.eof() ? 0 : a_numero(rs.campo(0));
    const double pedido = rs.eof() ? 0 : a_numero(rs.campo(1));
    return procesado - pedido;
}

double actualizar_status_compras(const QString& tipo, const QString& numero, const QString& proveedor)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e "
                            "ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov "
                            "WHERE e.td_oc = ? AND e.numero_oc = ? AND e.codprov = ?"),
             {tipo, numero, proveedor});
    const double procesado = rs.eof() ? 0 : a_numero(rs.campo(0));
    Recordset propio;
    propio.abrir(QStringLiteral("SELECT SUM(cantidad) FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {tipo, numero, proveedor});
    const double pedido = propio.eof() ? 0 : a_numero(propio.campo(0));
    return procesado - pedido;
}

ResultadoConversion comprobar_numeracion_conversion(const DatosConversion& d, bool por_cantidades)
{
    try {
        if (!d.automatica) {
            numero_tecleado(d.numero_texto);
            if (numero_tecleado(d.nro_control_texto) == 0 && !por_cantidades)
                throw RechazoConversion(kSinControles);
        } else if (!por_cantidades) {
            // the series' pool as numerar reads it, without taking a number
            ClaveDocumento clave(d.tipo_doc, QString(), QString());
            const HechosTipoVenta h = hechos_tipo_venta(d.tipo_doc, false, true);
            if (h.leidos_registro ? h.con_pool : existe_serie_nro_control_actual()) {
                QString serie = d.tipo_doc;
                if (buscar_nro_control_libre_serie(serie) == 0) {
                    ResultadoConversion r = fallo(RechazoConversion(kSinControles));
                    r.numero = QString::number(ultimo_numero_documento(d.tipo_doc, 1, true) + 1);
                    return r;
                }
            }
        }
    } catch (const ErrorBD& e) {
        return fallo(e);
    }
    return ResultadoConversion{};
}

bool ofrecer_inventario_conversion(bool venta, const DatosConversion& d, bool por_cantidades)
{
    if (por_cantidades && d.modo != 1)
        return false;
    if (!leer_opcion_empresa(QStringLiteral("val_inv")))
        return false;
    return !documento_ya_inventariado(d.origen_tipo, d.origen_numero, d.origen_proveedor, venta);
}

ResultadoConversion convertir_venta_completa(const DatosConversion& d)
{
    ResultadoConversion res;
    Conexion& c = conexion();
    const bool clinica = empresa().empresa_medico != 0 || empresa().empresa_clinica != 0;
    // the numbers an automatic series took, shown by the form also when the conversion fails
    int tomado = 0, control_tomado = 0;
    try {
        unidad_de_trabajo(c, [&] {
            res = ResultadoConversion{};
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                     {d.origen_tipo, int(a_numero(d.origen_numero))});
            if (rs.eof())
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            int& numero = tomado;
            int& numcontrol = control_tomado;
            numero = numcontrol = 0;
            NumeracionLeida leida;
            numerar(d, numero, numcontrol, leida);
            EncabezadoVenta e = encabezado_desde_origen(rs, d, numero, numcontrol);
            e.subtotal = rs.doble(QStringLiteral("subtotal"));
            e.total = rs.doble(QStringLiteral("total"));
            e.tiva = rs.doble(QStringLiteral("tiva"));
            e.texcenta = rs.doble(QStringLiteral("texcenta"));
            e.piva_red = rs.doble(QStringLiteral("piva_red"));
            e.tiva_red = rs.doble(QStringLiteral("tiva_red"));
            e.biva_red = rs.doble(QStringLiteral("biva_red"));
            e.descuento = rs.doble(QStringLiteral("descuento"));
            const QString clave = e.tipo + QLatin1Char(' ') + e.codcli;
            registrar_encabezado(e, leida, rs, d.direnvio, true);
            const short var_iva = short(rs.entero(QStringLiteral("var_iva")));
            ClaveDocumento origen(d.origen_tipo, d.origen_numero, clave);
            Recordset lineas;
            lineas.abrir(c, QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"),
                         {d.origen_tipo, e.numeroa});
            for (; !lineas.eof(); lineas.siguiente()) {
                const QString articulo = lineas.texto(QStringLiteral("codart"));
                double precio = lineas.doble(QStringLiteral("precio"));
                if (clinica) {
                    const double cirugia = total_detalle_cirugia_renglon(articulo);
                    if (cirugia != 0)
                        precio = cirugia;
                }
                const double pendiente = lineas.doble(QStringLiteral("cantidad")) - cantidad_procesada_pedido(articulo, true);
                if (pendiente <= 0)
                    continue;
                FilaRenventa fila = fila_desde_origen(lineas, e, pendiente, precio);
                // what leaves stock is the source line's own stock quantity (its unit's), its share
                // of the pending quantity where part of the line was carried into another document
                const double ordenada = lineas.doble(QStringLiteral("cantidad")), almacen = lineas.doble(QStringLiteral("cant_alm"));
                fila.cant_alm = ordenada != 0 ? almacen * pendiente / ordenada : almacen;
                guardar_renglon_venta(fila);
            }
            recalcular_totales_venta_guardada(e.tipo_doc, QString::number(e.numero), d.fecha, var_iva);
            c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ?, status = 'CANCELADO', sta_pago = 'PAGADO' "
                                      "WHERE tipo_doc = ? AND numero = ?"),
                       {e.tipo_doc, e.numero, d.origen_tipo, e.numeroa});
            res.estado_origen = QStringLiteral("CANCELADO");
            if (d.descargar_inventario && descargar_inventario(e.tipo_doc, QString::number(e.numero), clave, true, d.fecha, res.avisos)
                && clinica) {
                // a clinic also takes the source's surgery lines out of stock, in the same
                // transaction; its completion box is shown after the commit
                MensajesRetenidos retenidos(res.avisos, &res.informaciones);
                registrar_inventario_cirugia(d.origen_tipo, d.origen_numero.trimmed(), clave, true, d.fecha, false, false, QVariant(),
                                             QStringLiteral("Asociado a la factura ") + e.tipo_doc + QLatin1Char(' ') +
                                                 QString::number(e.numero) + QStringLiteral(" de fecha: ") + QLatin1Char(' ') +
                                                 d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            }
            res.tipo_doc = e.tipo_doc;
            res.numero = QString::number(e.numero);
            res.numcontrol = e.numcontrol;
        });
    } catch (const ErrorBD& err) {
        ResultadoConversion f = fallo(err);
        if (d.automatica && tomado != 0) {
            f.numero = QString::number(tomado);
            f.numcontrol = control_tomado;
        }
        return f;
    }
    res.hecha = true;
    return res;
}

ResultadoConversion convertir_venta_por_cantidades(const DatosConversion& d)
{
    ResultadoConversion res;
    Conexion& c = conexion();
    // the numbers an automatic series took, shown by the form also when the conversion fails
    int tomado = 0, control_tomado = 0;
    try {
        unidad_de_trabajo(c, [&] {
            res = ResultadoConversion{};
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                     {d.origen_tipo, int(a_numero(d.origen_numero))});
            if (rs.eof())
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            int& numero = tomado;
            int& numcontrol = control_tomado;
            numero = numcontrol = 0;
            NumeracionLeida leida;
            numerar(d, numero, numcontrol, leida, true);
            EncabezadoVenta e = encabezado_desde_origen(rs, d, numero, numcontrol);
            const QString clave = e.tipo + QLatin1Char(' ') + e.codcli;
            const double porc_dcto = e.porc_dcto;
            // The source's lines, read once: each grid row copies the one line it shows (two lines
            // of one code and description are two rows); a row that names no line, those of its
            // code and description.
            QHash<qlonglong, FilaRenventa> por_id;
            QHash<QString, std::vector<FilaRenventa>> por_clave;
            {
                Recordset lineas;
                lineas.abrir(c, QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"),
                             {d.origen_tipo, e.numeroa});
                for (; !lineas.eof(); lineas.siguiente()) {
                    const FilaRenventa f = fila_desde_origen(lineas, e, 0, lineas.doble(QStringLiteral("precio")));
                    por_id.insert(lineas.entero_largo(QStringLiteral("id_renglon")), f);
                    por_clave[lineas.texto(QStringLiteral("codart")) + QChar(1) + lineas.texto(QStringLiteral("desc_art"))].push_back(f);
                }
            }
            double neto = 0, exento = 0, gravado = 0, iva = 0;
            std::vector<FilaRenventa> nuevas;
            for (const RenglonConversion& fila : d.renglones) {
                if (fila.procesar <= 0)
                    continue;
                const auto propia = por_id.constFind(fila.id_renglon);
                const std::vector<FilaRenventa> origen = fila.id_renglon > 0 && propia != por_id.cend()
                                                             ? std::vector<FilaRenventa>{*propia}
                                                             : por_clave.value(fila.codigo + QChar(1) + fila.descripcion);
                for (FilaRenventa f : origen) {
                    // The document discount is taken once, in each line's amount.
                    const double monto = fila.procesar * f.precio * (1 - porc_dcto / 100);
                    neto += monto;
                    if (f.tipo_iva.trimmed().toUpper() == QLatin1String("E")) {
                        exento += monto;
                    } else {
                        gravado += monto;
                        iva += monto * f.porc_iva / 100;
                    }
                    f.cantidad = f.cant_alm = fila.procesar;
                    nuevas.push_back(std::move(f));
                }
            }
            // The discount the amounts already carry, over their gross; the totals go into the
            // header's row with it.
            const double bruto = porc_dcto < 100 ? neto / (1 - porc_dcto / 100) : 0;
            e.total = neto + iva;
            e.subtotal = gravado;
            e.texcenta = exento;
            e.tiva = iva;
            e.descuento = bruto - neto;
            registrar_encabezado(e, leida, rs, QString(), false);
            agregar_renglones_venta(nuevas);
            if (actualizar_status_ventas(d.origen_tipo, d.origen_numero) >= 0) {
                c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ?, status = 'PROCESADO' WHERE tipo_doc = ? AND numero = ?"),
                           {e.tipo_doc, e.numero, d.origen_tipo, e.numeroa});
                res.estado_origen = QStringLiteral("PROCESADO");
            }
            if (d.descargar_inventario)
                descargar_inventario(e.tipo_doc, QString::number(e.numero), clave, true, d.fecha, res.avisos);
            res.tipo_doc = e.tipo_doc;
            res.numero = QString::number(e.numero);
            res.numcontrol = e.numcontrol;
        });
    } catch (const ErrorBD& err) {
        ResultadoConversion f = fallo(err);
        if (d.automatica && tomado != 0) {
            f.numero = QString::number(tomado);
            f.numcontrol = control_tomado;
        }
        return f;
    }
    res.hecha = true;
    return res;
}

ResultadoConversion convertir_compra(const DatosConversion& d)
{
    ResultadoConversion res;
    Conexion& c = conexion();
    try {
        unidad_de_trabajo(c, [&] {
            res = ResultadoConversion{};
            QString numero = d.numero_texto.trimmed();
            if (d.automatica || numero == QLatin1String("(Nuevo)")) {
                numero = QString::number(ultimo_numero_documento(d.tipo_doc, 2) + 1);
            } else {
                if (numero.isEmpty())
                    throw RechazoConversion(QStringLiteral("Debe especificar un nro. de documento"));
                bloquear_serie_documento(d.tipo_doc);
                Recordset rs;
                rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                         {d.tipo_doc, numero, d.origen_proveedor});
                if (!rs.eof() && rs.campo(0).toInt() > 0)
                    throw RechazoConversion(QStringLiteral("Ya existe el documento ") + d.tipo_doc + QLatin1Char(' ') + numero);
            }
            const QDate declaracion = d.declaracion.isValid() ? d.declaracion : d.fecha;
            const int filas = c.ejecutar(
                QStringLiteral(
                    "INSERT INTO enccompra (tipo_doc, numero, codprov, numcontrol, fecha_emision, fecha_vence, fecha_declaracion, "
                    "tipo_doca, numeroa, td_oc, numero_oc, hr, tipo, codcli, codven, direccion, status, "
                    "comentarios, piva, nro_asi, ret_islr, ret_iva, porc_ret_islr, porc_ret_iva, fecha_islr, fecha_iva, nro_comp_islr, "
                    "nro_comp_iva, total_islr, id_rel, nro_fact_z, nro_maquina, ret_stndo, descuento, dpro, ncre, var_iva, %1"
                    "subtotal, total, tiva, total_excento, piva_red, biva_red, tiva_red) "
                    "SELECT ?, ?, codprov, ?, ?, ?, ?, tipo_doc, numero, tipo_doc, numero, ?, tipo, codcli, codven, direccion, "
                    "status, comentarios, piva, nro_asi, ret_islr, ret_iva, porc_ret_islr, porc_ret_iva, fecha_islr, fecha_iva, "
                    "nro_comp_islr, nro_comp_iva, total_islr, id_rel, nro_fact_z, nro_maquina, ret_stndo, descuento, dpro, ncre, var_iva, "
                    "%1subtotal, total, tiva, total_excento, piva_red, biva_red, tiva_red "
                    "FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?")
                    .arg(d.factor_y_ubicacion ? QStringLiteral("factor, ") : QString()),
                {d.tipo_doc, numero, d.nro_control_texto.trimmed(), d.fecha, d.vence, declaracion,
                 ahora().time().toString(QStringLiteral("HH:mm:ss")), d.origen_tipo, d.origen_numero, d.origen_proveedor});
            if (filas == 0)
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            registrar_multimonedas_documento(QStringLiteral("Compras"), d.tipo_doc, numero, d.origen_proveedor, 0, 0, d.fecha);
            for (const RenglonConversion& fila : d.renglones) {
                const double cantidad = d.avanzado ? fila.procesar : fila.pendiente;
                if (cantidad <= 0)
                    continue;
                // One line per row, copied from the source line the row shows: two source lines
                // of one code and description stay two lines, not four.
                QVariantList v{d.tipo_doc, numero, cantidad, d.origen_tipo, d.origen_numero, d.origen_proveedor};
                QString cual;
                if (fila.id_renglon > 0) {
                    cual = QStringLiteral("id_renglon = ?");
                    v << fila.id_renglon;
                } else {
                    cual = QStringLiteral("id_renglon = (SELECT MIN(id_renglon) FROM rencompra WHERE tipo_doc = ? AND numero = ? "
                                          "AND codprov = ? AND codart = ? AND desc_art = ?)");
                    v << d.origen_tipo << d.origen_numero << d.origen_proveedor << fila.codigo << fila.descripcion;
                }
                const QString ubicacion = d.factor_y_ubicacion ? QStringLiteral("id_ubicacion, ") : QString();
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, codart, desc_art, tipo_iva, precio, "
                                          "porc_iva, fecha, id_cc, id_cod_alm, %1maq_id, cod_pre, cant_pre) "
                                          "SELECT ?, ?, codprov, ?, codart, desc_art, tipo_iva, precio, porc_iva, fecha, id_cc, id_cod_alm, "
                                          "%1maq_id, cod_pre, cant_pre FROM rencompra "
                                          "WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND ")
                                   .arg(ubicacion) +
                               cual,
                           v);
            }
            res.estado_origen = actualizar_status_compras(d.origen_tipo, d.origen_numero, d.origen_proveedor) >= 0
                                    ? QStringLiteral("CANCELADO")
                                    : QStringLiteral("PENDIENTE");
            c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = ?, numeroa = ?, status = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                       {d.tipo_doc, numero, res.estado_origen, d.origen_tipo, d.origen_numero, d.origen_proveedor});
            recalcular_totales_compra(d.tipo_doc, numero, d.origen_proveedor, d.fecha);
            if (d.descargar_inventario && d.inventario_aparte) {
                // the posting as a step of its own: its failure is its own warning (held for after
                // the commit), its movements are undone and the closing goes on
                PuntoRetorno punto(c);
                try {
                    descargar_inventario(d.tipo_doc, numero, d.origen_proveedor, false, d.fecha, res.avisos);
                    punto.confirmar();
                } catch (const RechazoInventario& err) {
                    res.avisos << err.mensaje();
                } catch (const ErrorBD& err) {
                    if (err.conexion_perdida() || err.conflicto())
                        throw;
                    MensajesRetenidos retenidos(res.avisos);
                    mostrar_advertencia(QString(), causa_sin_guardado(err.mensaje()));
                }
            } else if (d.descargar_inventario) {
                descargar_inventario(d.tipo_doc, numero, d.origen_proveedor, false, d.fecha, res.avisos);
            }
            res.tipo_doc = d.tipo_doc;
            res.numero = numero;
            res.numcontrol = int(a_numero(d.nro_control_texto));
        });
    } catch (const ErrorBD& err) {
        return fallo(err);
    }
    res.hecha = true;
    return res;
}

// ---------------------------------------------------------------- invoice in another company of the group

ResultadoConversion generar_factura_corporativa(const DatosFacturaCorporativa& f)
{
    ResultadoConversion res;
    const QString sin_servidor = rechazo_grupo_sin_mysql();
    if (!sin_servidor.isEmpty()) {
        res.mensaje = sin_servidor;
        return res;
    }
    Conexion& c = conexion();
    const QString destino = f.empresa_destino.trimmed().toUpper();
    const QString origen = base_empresa_actual();
    const bool clinica = empresa().empresa_medico != 0 || empresa().empresa_clinica != 0;
    DatosConversion d;
    d.origen_tipo = f.pedido_tipo;
    d.origen_numero = QString::number(f.pedido_numero);
    d.tipo_doc = f.tipo_doc.trimmed();
    d.automatica = f.automatica;
    d.numero_texto = f.numero_texto;
    d.nro_control_texto = f.nro_control_texto;
    d.fecha = f.fecha;
    d.vence = f.vence;
    d.modo = f.modo;
    d.direnvio = f.direnvio;
    // the number an automatic series gave, shown again when the registration fails
    int numero = 0;
    try {
        if (!es_empresa_grupo(destino))
            throw RechazoConversion(QStringLiteral("Seleccione otra empresa del grupo para generar la factura"));
        if (d.tipo_doc.isEmpty())
            throw RechazoConversion(QStringLiteral("Debe especificar una serie"));
        asegurar_tabla_enlaces_grupo();
        unidad_de_trabajo(c, [&] {
            res = ResultadoConversion{};
            // Locks first (before any read of this transaction): the movements of the current
            // company, then the target's series and counters.
            bloquear_serie_movimientos();
            std::vector<double> pendientes, precios_cirugia;
            {
                ClaveDocumento clave(d.origen_tipo, d.origen_numero, QString());
                Recordset lineas;
                const QHash<qlonglong, double> procesadas = cantidades_procesadas_renglones(true, d.origen_tipo, f.pedido_numero);
                lineas.abrir(c, QStringLiteral("SELECT id_renglon, codart, cantidad FROM renventa WHERE tipo_doc = ? AND numero = ? "
                                               "ORDER BY id_renglon"),
                             {d.origen_tipo, f.pedido_numero});
                for (; !lineas.eof(); lineas.siguiente()) {
                    const QString articulo = lineas.texto(QStringLiteral("codart"));
                    pendientes.push_back(lineas.doble(QStringLiteral("cantidad")) -
                                         procesadas.value(lineas.entero_largo(QStringLiteral("id_renglon"))));
                    precios_cirugia.push_back(clinica ? total_detalle_cirugia_renglon(articulo) : 0);
                }
            }
            EnEmpresaGrupo en_destino(destino);
            bloquear_serie_documento(d.tipo_doc);
            bloquear_serie_movimientos();
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT * FROM %1 WHERE tipo_doc = ? AND numero = ?").arg(tabla_empresa(origen, QStringLiteral("encventa"))),
                     {d.origen_tipo, f.pedido_numero});
            if (rs.eof())
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            int numcontrol = 0;
            numero = 0;
            NumeracionLeida leida;
            numerar(d, numero, numcontrol, leida);
            // the order's IVA and ISLR dates as they stand (the declaration date, which the table
            // requires, the IVA date, else the issue date), its patient as its kind, a blank and
            // its code
            EncabezadoVenta e = encabezado_desde_origen(rs, d, numero, numcontrol, true);
            e.paciente = rs.texto(QStringLiteral("tipo_pac")) + QLatin1Char(' ') + rs.texto(QStringLiteral("cod_pac"));
            e.vendedor = f.vendedor;
            e.instalador = -1;
            e.cobrador = -1;
            e.descuento = rs.doble(QStringLiteral("descuento"));
            e.sin_hora_usuario = true;  // the user and the time are this company's, not the target's
            {
                EnEmpresaGrupo en_origen(origen);
                guardar_encabezado_venta_corporativo(destino, e);
            }
            const short var_iva = short(rs.entero(QStringLiteral("var_iva")));
            c.ejecutar(QStringLiteral("UPDATE encventa SET var_iva = ?, cho_id = ?, direnvio = ? WHERE tipo_doc = ? AND numero = ?"),
                       {var_iva, rs.entero(QStringLiteral("cho_id")), d.direnvio.isNull() ? QStringLiteral("") : d.direnvio,
                        e.tipo_doc, e.numero});
            const QString clave = e.tipo + QLatin1Char(' ') + e.codcli;
            Recordset lineas;
            lineas.abrir(c, QStringLiteral("SELECT r.*, a.codigo AS art_destino, a.precio AS precio_destino, a.tipoiva AS iva_destino, "
                                           "a.cod_alm AS alm_destino FROM %1 r LEFT JOIN articulos a ON a.codigo = r.codart "
                                           "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon")
                                .arg(tabla_empresa(origen, QStringLiteral("renventa"))),
                         {d.origen_tipo, f.pedido_numero});
            // A lookup that handles its own failure: the warning (shown after the commit) and its
            // default, and the registration goes on.
            const auto o_bien = [&](auto&& lectura, auto por_defecto) {
                try {
                    return lectura();
                } catch (const ErrorBD& err) {
                    if (err.conexion_perdida())
                        throw;
                    MensajesRetenidos retenidos(res.avisos);
                    mostrar_advertencia(QString(), err.mensaje());
                    return decltype(lectura())(por_defecto);
                }
            };
            // the rate of a VAT letter at the issue date, from the current company's rates
            QHash<QString, double> tasas;
            const auto tasa_origen = [&](const QString& letra) {
                auto t = tasas.constFind(letra);
                if (t == tasas.constEnd()) {
                    EnEmpresaGrupo en_origen(origen);
                    t = tasas.insert(letra, o_bien([&] { return leer_porcentaje_iva(letra, d.fecha); }, 0.0));
                }
                return *t;
            };
            QHash<int, int> ubicaciones_venta;  // the sales location of each warehouse, read once
            std::vector<FilaRenventa> filas;
            for (size_t i = 0; !lineas.eof(); lineas.siguiente(), ++i) {
                if (i >= pendientes.size() || pendientes[i] <= 0)
                    continue;
                // (an article the target lacks has no price there)
                if (lineas.nulo(QStringLiteral("art_destino")))
                    throw ErrorBD(texto_uso_no_valido_null());
                const double precio = precios_cirugia[i] != 0 ? precios_cirugia[i] : lineas.doble(QStringLiteral("precio_destino"));
                FilaRenventa fila = fila_desde_origen(lineas, e, pendientes[i], precio);
                fila.tipo_iva = lineas.texto(QStringLiteral("iva_destino"));
                fila.porc_iva = tasa_origen(fila.tipo_iva);  // the target's letter at this company's rate
                const int almacen = a_entero(lineas.campo(QStringLiteral("alm_destino")));
                int ubicacion = 0;
                if (almacen != 0) {
                    auto u = ubicaciones_venta.constFind(almacen);
                    if (u == ubicaciones_venta.cend())
                        u = ubicaciones_venta.insert(almacen, o_bien([&] { return ubicacion_de_uso(almacen, UsoUbicacion::Venta); }, 0));
                    ubicacion = *u;
                }
                fila.id_cod_alm = almacen == 0 ? QVariant() : QVariant(almacen);
                fila.id_ubicacion = ubicacion == 0 ? QVariant() : QVariant(ubicacion);
                filas.push_back(std::move(fila));
            }
            // the lines in their order, many to a statement
            agregar_renglones_venta(filas);
            // the totals at the rates the lines carry: the general rate of the reduced-rate test
            // and the reduced rate itself are this company's too; the header's discount stays as
            // the header writer set it
            recalcular_totales_venta_guardada(e.tipo_doc, QString::number(e.numero), d.fecha, var_iva, tasa_origen, false);
            c.ejecutar(QStringLiteral("UPDATE %1 SET tipo_doca = ?, numeroa = ?, status = 'PROCESADO' WHERE tipo_doc = ? AND numero = ?")
                           .arg(tabla_empresa(origen, QStringLiteral("encventa"))),
                       {e.tipo_doc, e.numero, d.origen_tipo, f.pedido_numero});
            EnlacePedidoFactura enlace;
            enlace.td_ped = d.origen_tipo;
            enlace.nro_ped = f.pedido_numero;
            enlace.td_fac = e.tipo_doc;
            enlace.nro_fac = e.numero;
            enlace.emp_ped = origen;
            enlace.emp_fac = destino;
            enlace.fecha = d.fecha;
            enlace.usuario = sesion().usuario_nombre;
            insertar_enlace_pedido_corporativo(enlace);
            bool con_inventario = false;
            {
                MensajesRetenidos retenidos(res.avisos);
                con_inventario = leer_opcion_empresa(QStringLiteral("val_inv"));
            }
            if (con_inventario) {
                MensajesRetenidos retenidos(res.avisos);
                if (descargar_inventario(e.tipo_doc, QString::number(e.numero), clave, true, d.fecha, res.avisos)) {
                    EnEmpresaGrupo en_origen(origen);
                    if (!hay_articulos_sin_almacen(d.origen_tipo, d.origen_numero, QString()))
                        registrar_inventario_documento(d.origen_tipo, d.origen_numero, clave, true, d.fecha, false, false);
                }
            }
            res.tipo_doc = e.tipo_doc;
            res.numero = QString::number(e.numero);
            res.numcontrol = e.numcontrol;
            res.estado_origen = QStringLiteral("PROCESADO");
        });
    } catch (const ErrorBD& err) {
        ResultadoConversion f = fallo(err);
        if (d.automatica && numero != 0)
            f.numero = QString::number(numero);
        return f;
    }
    res.hecha = true;
    return res;
}

// ---------------------------------------------------------------- approval

std::vector<RenglonAprobacion> cargar_renglones_aprobacion(const QString& tipo, const QString& numero)
{
    std::vector<RenglonAprobacion> filas;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"), {tipo, int(a_numero(numero))});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonAprobacion r;
        r.codigo = rs.texto(QStringLiteral("codart"));
        r.descripcion = rs.texto(QStringLiteral("desc_art"));
        r.cantidad = rs.doble(QStringLiteral("cantidad"));
        r.precio = rs.doble(QStringLiteral("precio"));
        r.descuento = rs.doble(QStringLiteral("dcto"));
        const double porc = rs.doble(QStringLiteral("porc_iva"));
        r.neto = r.cantidad * r.precio * (1 - r.descuento / 100);
        r.iva = r.neto * porc / 100;
        r.total = r.neto * (1 + porc / 100);
        r.requisicion = rs.texto(QStringLiteral("requisicion"));
        r.dolar_ref = rs.doble(QStringLiteral("dolar_ref"));
        filas.push_back(r);
    }
    return filas;
}

ResultadoConversion aprobar_documento(const DatosAprobacion& d)
{
    ResultadoConversion res;
    if (d.tipo_doc.trimmed().isEmpty()) {
        res.mensaje = QStringLiteral("No existe una serie de orden de producción");
        return res;
    }
    Conexion& c = conexion();
    const int origen = int(a_numero(d.origen_numero));
    try {
        unidad_de_trabajo(c, [&] {
            res = ResultadoConversion{};
            if (c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'APROBADO', fecha_aprobado = ?, nro_orden = ? "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {d.fecha, d.orden, d.origen_tipo, origen}) == 0)
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"), {d.origen_tipo, origen});
            if (rs.eof())
                throw RechazoConversion(no_encontrado(d.origen_tipo, d.origen_numero));
            DatosConversion datos;
            datos.origen_tipo = d.origen_tipo;
            datos.origen_numero = d.origen_numero;
            datos.tipo_doc = d.tipo_doc;
            datos.automatica = true;
            datos.fecha = d.fecha;
            datos.vence = d.entrega;
            datos.modo = 1;
            const int numero = int(ultimo_numero_documento(d.tipo_doc, 1) + 1);
            QString serie = d.tipo_doc;
            const int numcontrol = tomar_nro_control_tipo_doc(serie);
            EncabezadoVenta e = encabezado_desde_origen(rs, datos, numero, numcontrol, true);
            e.modo_contador = 1;
            guardar_encabezado_venta(e, true);
            double neto = 0, gravado = 0, exento = 0, iva = 0;
            const double r = e.porc_dcto;
            for (const RenglonAprobacion& l : d.renglones) {
                if (!l.marcado)
                    continue;
                Recordset art;
                art.abrir(c, QStringLiteral("SELECT codigo, descripcion, tipoiva, cod_alm, cod_uni FROM articulos WHERE codigo = ?"), {l.codigo});
                if (art.eof())
                    continue;
                const double monto = (1 - l.descuento / 100) * l.precio * l.cantidad;
                neto += monto;
                const QString letra = art.texto(QStringLiteral("tipoiva"));
                const double tasa = letra.trimmed().toUpper() == QLatin1String("E") ? 0 : porcentaje_iva_vigente(letra, d.fecha);
                if (tasa == 0 && letra.trimmed().toUpper() == QLatin1String("E")) {
                    exento += monto;
                } else {
                    gravado += monto;
                    iva += monto * tasa / 100;
                }
                bool numerico = false;
                const int almacen = art.texto(QStringLiteral("cod_alm")).trimmed().toInt(&numerico);
                traspaso().almacen_actual = numerico ? almacen : 0;
                const int ubicacion = numerico && almacen != 0 ? buscar_ubicacion_venta(almacen) : 0;
                FilaRenventa f;
                f.tipo_doc = e.tipo_doc;
                f.numero = e.numero;
                f.codart = art.texto(QStringLiteral("codigo"));
                f.desc_art = art.texto(QStringLiteral("descripcion"));
                f.tipo_iva = letra;
                f.cantidad = f.cant_alm = l.cantidad;
                f.precio = l.precio;
                f.dcto = l.descuento;
                f.porc_iva = tasa;
                f.fecha = d.fecha;
                f.id_cod_alm = numerico && almacen != 0 ? QVariant(almacen) : QVariant();
                f.id_ubicacion = ubicacion == 0 ? QVariant() : QVariant(ubicacion);
                f.cod_uni = art.campo(QStringLiteral("cod_uni"));
                f.cod_aux = art.campo(QStringLiteral("cod_uni"));
                f.requisicion = l.requisicion;
                f.dolar_ref = l.dolar_ref;
                f.cant_pre = 9;
                f.es_nuevo = true;
                guardar_renglon_venta(f);
            }
            const double descuento = r * neto / 100;
            c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'APROBADO', total = ?, subtotal = ?, texcenta = ?, tiva = ?, descuento = ? "
                                      "WHERE tipo_doc = ? AND numero = ?"),
                       {neto - descuento + iva, gravado, exento, iva, descuento, e.tipo_doc, e.numero});
            c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ?, status = 'PROCESADO' WHERE tipo_doc = ? AND numero = ?"),
                       {e.tipo_doc, e.numero, d.origen_tipo, origen});
            res.estado_origen = QStringLiteral("PROCESADO");
            res.tipo_doc = e.tipo_doc;
            res.numero = QString::number(e.numero);
            res.numcontrol = numcontrol;
        });
    } catch (const ErrorBD& err) {
        return fallo(err);
    }
    res.hecha = true;
    return res;
}

}  // namespace morvel
