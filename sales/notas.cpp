#include "sales/notas.h"

#include "core/rutinas/codigos_requeridos.h"

#include "sales/documento_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/cobros.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/pagos.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "sales/guardar_venta.h"

#include <QHash>
#include <QMap>
#include <cmath>

namespace morvel {

namespace {

// A refusal found inside a registration: nothing is written and its text is shown as it is.
class RechazoNota : public ErrorBD {
public:
    explicit RechazoNota(const QString& m) : ErrorBD(m) {}
};

const QString kSinControles = QStringLiteral("Ya no existen números de controles para esta serie\r\n"
                                             "Vaya al menú configuraciones => tipo de documentos y asignelos");

QVariant nulo_si_vacio(const QVariant& v)
{
    return v.isNull() || a_texto(v).trimmed().isEmpty() ? QVariant() : v;
}

bool es_letra_exenta(const QString& letra)
{
    return letra.trimmed().toUpper() == QLatin1String("E");
}

// Numbers of a new sales document of the series, inside the caller's transaction: an automatic
// series takes the highest number + 1 (the series row is locked first) and a control number
// from the pool or the counter; a typed number already used in the series is refused. `leida`
// is filled for an automatic series.
void numerar_venta(const QString& tipo, bool automatica, const QString& numero_texto, const QString& control_texto,
                   const QString& tipo_control, int& numero, int& numcontrol, NumeracionLeida& leida)
{
    Conexion& c = conexion();
    if (automatica) {
        // the type's row locked first (the series lock), with its flags
        leida.tipo = hechos_tipo_venta(tipo, true);
        leida.leida = true;
        numero = int(ultimo_numero_documento(tipo, 1, true) + 1);
        Traspaso& t = traspaso();
        const QString antes = t.documento_tipo;
        t.documento_tipo = tipo_control;
        // the series of the control numbers, its row locked as its counter's read locks it, with
        // its pool's presence and the type it shares the numbering with
        const HechosTipoVenta control = leida.tipo.propia ? HechosTipoVenta{} : hechos_tipo_venta(tipo_control, true, true);
        if (leida.tipo.propia || (control.leidos_registro ? control.con_pool : existe_serie_nro_control_actual())) {
            QString serie = tipo;
            buscar_nro_control_libre_serie(serie);
            numcontrol = tomar_nro_control_serie(serie, QString::number(numero));
        } else {
            QString aplica = tipo_control;
            numcontrol = control.leidos_registro && control.aplica_leida.trimmed().isEmpty()
                             ? tomar_nro_control_tipo_doc(aplica, control.aplica_leida, control.nro_control)
                             : tomar_nro_control_tipo_doc(aplica);
            leida.serie_sin_pool = tipo_control;
            leida.contador = aplica;
        }
        t.documento_tipo = antes;
        if (numcontrol == 0)
            throw RechazoNota(kSinControles);
        return;
    }
    numero = numero_tecleado(numero_texto);
    numcontrol = numero_tecleado(control_texto);
    bloquear_serie_documento(tipo);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, numero});
    if (!rs.eof() && rs.campo(0).toInt() > 0)
        throw RechazoNota(QStringLiteral("Ya existe el documento ") + tipo + QLatin1Char(' ') + QString::number(numero));
}

// A typed purchase number already used by the supplier in the series is refused; an automatic
// series takes the highest number of the series + 1.
QString numerar_compra(const QString& tipo, const QString& proveedor, bool automatica, const QString& numero_texto)
{
    QString numero = numero_texto.trimmed();
    if (automatica || numero.isEmpty() || numero == QLatin1String("(Nuevo)")) {
        if (!automatica)
            throw RechazoNota(QStringLiteral("Debe especificar un nro. de documento"));
        return QString::number(ultimo_numero_documento(tipo, 2) + 1);
    }
    bloquear_serie_documento(tipo);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo, numero, proveedor});
    if (!rs.eof() && rs.campo(0).toInt() > 0)
        throw RechazoNota(QStringLiteral("Ya existe el documento ") + tipo + QLatin1Char(' ') + numero);
    return numero;
}

QString no_encontrado(const QString& tipo, const QString& numero)
{
    return QStringLiteral("No se encontró el documento ") + tipo + QLatin1Char(' ') + numero.trimmed();
}

// The note's type and the articles of its lines exist (the party comes from the source).
CodigoRechazado revisar_codigos_nota(Conexion& c, const DatosNota& n)
{
    if (CodigoRechazado r = revisar_codigos(c, {tipo_documento_requerido(n.tipo_doc)}))
        return r;
    QStringList articulos;
    for (const RenglonNota& r : n.renglones)
        articulos << r.codigo;
    return revisar_articulos_renglones(c, articulos, QStringLiteral("GridVentas"), true);
}

ResultadoNota fallo(const ErrorBD& e)
{
    ResultadoNota r;
    r.mensaje = e.mensaje();
    r.rechazo = dynamic_cast<const RechazoNota*>(&e) != nullptr;
    return r;
}

}  // namespace

double tasa_renglon_nota(const QString& letra, double tasa_letra, int modalidad, double base, bool base_numerica,
                         double tasa_forzada)
{
    if (letra.trimmed().toUpper() != QLatin1String("A") || modalidad != 1)
        return tasa_letra;
    double tasa = tasa_con_decreto(letra, tasa_letra, modalidad, base, base_numerica);
    if (tasa_forzada > 0)
        tasa = tasa_forzada;
    return tasa;
}

double total_renglon_nota(const RenglonNota& r, double tasa, bool precios_exactos)
{
    const double monto = (1 - r.descuento / 100) * r.precio * r.cantidad;
    return redondear(monto + monto * tasa / 100, precios_exactos ? 0 : 2);
}

TotalesNota calcular_totales_nota(const std::vector<RenglonNota>& renglones, const EntradaTotalesNota& e, TasasIva& tasas)
{
    TotalesNota t;
    double neto = 0, exento = 0, gravado = 0, iva_exacto = 0;
    QMap<double, double> base_por_tasa;
    for (const RenglonNota& r : renglones) {
        const double base = (1 - r.descuento / 100) * r.precio * r.cantidad;
        neto += base;
        if (es_letra_exenta(r.tipo_iva)) {
            exento = redondear(exento + base, 2);
            continue;
        }
        const double tasa = tasa_renglon_nota(r.tipo_iva, tasas.tasa(r.tipo_iva), e.modalidad, e.base_anterior,
                                              e.base_anterior_numerica, e.tasa_forzada);
        gravado += base;
        base_por_tasa[tasa] += base;
        if (e.decimales_empresa == 2 && e.precios_exactos)
            iva_exacto += r.total - base;
    }
    t.subtotal_bruto = redondear(neto, 2);
    // The document discount, once: by its percentage, else by the amount the source carried.
    const double p = e.porcentaje_descuento;
    double factor = 1;
    if (p != 0) {
        factor = 1 - std::fabs(p) / 100;
        t.descuento = redondear(p * (gravado + exento) / 100, 2);
        t.exento = redondear(exento * factor, 2);
        t.base = redondear(gravado * factor, 2);
    } else {
        t.descuento = redondear(e.monto_descuento, 2);
        t.exento = redondear(exento, 2);
        t.base = redondear(gravado - std::fabs(e.monto_descuento) * (gravado < 0 ? -1 : 1), 2);
        if (gravado != 0)
            factor = (gravado - std::fabs(e.monto_descuento) * (gravado < 0 ? -1 : 1)) / gravado;
    }
    if (e.precios_exactos) {
        t.iva = e.decimales_empresa == 2 ? redondear(iva_exacto, 2) : 0;
    } else {
        double iva = 0;
        for (auto it = base_por_tasa.cbegin(); it != base_por_tasa.cend(); ++it)
            iva += redondear(it.value() * factor, 2) * it.key() / 100;
        t.iva = redondear(iva, 2);
    }
    t.total = redondear(t.iva + t.exento + t.base, 2);
    t.retencion_iva = redondear(e.porc_ret_iva / 100 * t.iva, 2);
    t.retencion_islr = e.porc_ret_islr / 100 * t.base;
    return t;
}

TotalesNota recalcular_iva_reducido(std::vector<RenglonNota>& renglones, const EntradaTotalesNota& e, TasasIva& tasas)
{
    for (RenglonNota& r : renglones) {
        const double tasa = tasa_renglon_nota(r.tipo_iva, tasas.tasa(r.tipo_iva), e.modalidad, e.base_anterior,
                                              e.base_anterior_numerica, e.tasa_forzada);
        r.total = total_renglon_nota(r, tasa, e.precios_exactos);
    }
    return calcular_totales_nota(renglones, e, tasas);
}

bool llenar_renglon_articulo(const QString& codigo, int signo, RenglonNota& r)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, tipoiva, precio FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof())
        return false;
    r.codigo = rs.texto(QStringLiteral("codigo"));
    r.descripcion = rs.texto(QStringLiteral("descripcion"));
    r.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
    r.precio = rs.doble(QStringLiteral("precio"));
    r.cantidad = signo;
    r.descuento = 0;
    const double monto = r.precio * r.cantidad;
    r.total = monto + monto * porcentaje_iva_vigente(r.tipo_iva, hoy()) / 100;
    return true;
}

bool es_renglon_nota_vacio(size_t indice, const QString& codigo) { return indice > 0 && codigo.trimmed().isEmpty(); }

// ---------------------------------------------------------------- the source copied

namespace {

// The names of the warehouses and cost centres of a document's lines: the cost centres each
// looked up once, the warehouses of every line (`almacenes`, one id per line) read together once
// the lines are loaded (poner_almacenes).
struct NombresOrigen {
    std::vector<int> almacenes;
    QHash<QString, QString> centros;
};

void cargar_renglon_origen(const Recordset& rs, RenglonNota& r, int signo, NombresOrigen& nombres)
{
    r.codigo = rs.texto(QStringLiteral("codart"));
    r.descripcion = rs.texto(QStringLiteral("desc_art"));
    const int almacen = a_entero(rs.campo(QStringLiteral("id_cod_alm")));
    nombres.almacenes.push_back(almacen);
    traspaso().almacen_actual = almacen;
    if (!rs.nulo(QStringLiteral("id_cc"))) {
        const QVariant cc = rs.campo(QStringLiteral("id_cc"));
        const QString k = cc.toString();
        const auto c = nombres.centros.constFind(k);
        r.centro_costo = c != nombres.centros.constEnd() ? *c : *nombres.centros.insert(k, buscar_descripcion_centro_costo(cc));
    }
    r.cantidad = rs.doble(QStringLiteral("cantidad")) * signo;
    r.precio = rs.doble(QStringLiteral("precio"));
    r.tipo_iva = rs.texto(QStringLiteral("tipo_iva"));
    r.ubicacion = rs.campo(QStringLiteral("id_ubicacion"));
    r.cod_uni = rs.campo(QStringLiteral("cod_uni"));
    r.cod_aux = rs.campo(QStringLiteral("cod_aux"));
    r.cant_alm = rs.doble(QStringLiteral("cant_alm"));
    r.lote = rs.texto(QStringLiteral("nro_lote"));
    r.vencimiento = rs.campo(QStringLiteral("fecha_vcto"));
    r.alerta = rs.entero(QStringLiteral("alerta"));
}

// Column 3 of the loaded lines: each line's warehouse description, all of them in one read (a
// missing warehouse gives an empty text, as buscar_descripcion_almacen).
void poner_almacenes(std::vector<RenglonNota>& renglones, const NombresOrigen& nombres)
{
    QList<int> ids;
    for (const int id : nombres.almacenes)
        if (!ids.contains(id))
            ids << id;
    const QHash<int, QString> descripciones = descripciones_almacenes(ids);
    for (size_t i = 0; i < renglones.size() && i < nombres.almacenes.size(); ++i)
        renglones[i].almacen = descripciones.value(nombres.almacenes[i]);
}

void cargar_retenciones_origen(const Recordset& rs, OrigenNota& o, bool con_islr2)
{
    o.ret_iva = rs.entero(QStringLiteral("ret_iva"));
    o.ret_islr = rs.entero(QStringLiteral("ret_islr"));
    o.porc_ret_iva = o.ret_iva > 0 ? rs.doble(QStringLiteral("porc_ret_iva")) : 0;
    o.porc_ret_islr = o.ret_islr > 0 ? rs.doble(QStringLiteral("porc_ret_islr")) : 0;
    if (con_islr2) {
        o.ret_islr2 = rs.entero(QStringLiteral("ret_islr2"));
        o.porc_ret_islr2 = o.ret_islr2 > 0 ? rs.doble(QStringLiteral("porc_ret_islr2")) : 0;
    }
    o.modalidad = rs.entero(QStringLiteral("var_iva"));
}

// A source figure as the amount mask shows it (rounded to the mask's decimals).
double como_se_muestra(double valor)
{
    return a_numero(formatear_numero(valor, empresa().formato_numero));
}

// The header figures of the source (`exento`: its exempt column, texcenta or total_excento).
void cargar_totales_origen(const Recordset& rs, OrigenNota& o, const QString& exento)
{
    o.subtotal = rs.doble(QStringLiteral("subtotal"));
    o.exento = rs.doble(exento);
    o.iva = rs.doble(QStringLiteral("tiva"));
    o.total = rs.doble(QStringLiteral("total"));
}

}  // namespace

OrigenNota llenar_grid_ventas(const QString& tipo, const QString& numero, int signo, bool precios_exactos)
{
    OrigenNota o;
    const int n = numero.trimmed().isEmpty() ? 0 : int(a_numero(numero.trimmed()));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"), {tipo, n});
    if (!rs.eof()) {
        o.encontrado = true;
        o.monto_descuento = como_se_muestra(signo * rs.doble(QStringLiteral("descuento")));
        o.porcentaje_descuento = como_se_muestra(signo * rs.doble(QStringLiteral("porc_dcto")));
        cargar_retenciones_origen(rs, o, true);
        if (o.ret_islr2 > 0)
            o.total_islr2 = signo * rs.doble(QStringLiteral("subtotal")) * o.porc_ret_islr2 / 100;
        cargar_totales_origen(rs, o, QStringLiteral("texcenta"));
    }
    Recordset lineas;
    lineas.abrir(QStringLiteral("SELECT r.*, a.cc_compra FROM renventa r LEFT JOIN articulos a ON a.codigo = r.codart "
                                "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
                 {tipo, n});
    NombresOrigen nombres;
    for (; !lineas.eof(); lineas.siguiente()) {
        RenglonNota r;
        cargar_renglon_origen(lineas, r, signo, nombres);
        r.descuento = lineas.doble(QStringLiteral("dcto"));
        r.dolar = lineas.doble(QStringLiteral("dolar_ref"));
        const double porc = lineas.doble(QStringLiteral("porc_iva"));
        r.total = redondear((1 + porc / 100) * (1 - r.descuento / 100) * r.precio * r.cantidad, precios_exactos ? 0 : 2);
        o.renglones.push_back(r);
    }
    poner_almacenes(o.renglones, nombres);
    return o;
}

double descuento_maximo_nota(const QString& tipo, const QString& numero)
{
    const int n = numero.trimmed().isEmpty() ? 0 : int(a_numero(numero.trimmed()));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT c.descuento FROM encventa e JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                            "WHERE e.tipo_doc = ? AND e.numero = ?"),
             {tipo, n});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("descuento"));
}

OrigenNota llenar_grid_compras(const QString& tipo, const QString& numero, const QString& proveedor, int signo)
{
    OrigenNota o;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"), {tipo, numero, proveedor});
    if (!rs.eof()) {
        o.encontrado = true;
        o.monto_descuento = como_se_muestra(signo * rs.doble(QStringLiteral("descuento")));
        cargar_retenciones_origen(rs, o, true);
        if (o.ret_islr2 > 0)
            o.total_islr2 = signo * rs.doble(QStringLiteral("subtotal")) * o.porc_ret_islr2 / 100;
        cargar_totales_origen(rs, o, QStringLiteral("total_excento"));
    }
    Recordset lineas;
    lineas.abrir(QStringLiteral("SELECT r.*, a.cc_compra FROM rencompra r LEFT JOIN articulos a ON a.codigo = r.codart "
                                "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? ORDER BY r.id_renglon"),
                 {tipo, numero, proveedor});
    NombresOrigen nombres;
    for (; !lineas.eof(); lineas.siguiente()) {
        RenglonNota r;
        cargar_renglon_origen(lineas, r, signo, nombres);
        const double porc = lineas.doble(QStringLiteral("porc_iva"));
        r.total = (1 + porc / 100) * r.precio * r.cantidad;
        o.renglones.push_back(r);
    }
    poner_almacenes(o.renglones, nombres);
    return o;
}

// ---------------------------------------------------------------- registration

double tasa_registro_nota(const DatosNota& n, const QString& letra, TasasIva& tasas)
{
    return tasa_renglon_nota(letra, tasas.tasa(letra), n.modalidad, n.totales.base, true, n.tasa_forzada);
}

bool validar_fechas_documento(const QDate& fecha, const QDate& vence, const QString& serie, const QString& tipo_posterior)
{
    try {
        const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return false;
        }
        if (!esta_abierto_mes_administrativo(fecha)) {
            mostrar_advertencia(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return false;
        }
        if (vence.isValid() && vence < fecha) {
            mostrar_advertencia(QStringLiteral("La fecha de vencimiento no puede ser menor a la fecha de emisión"));
            return false;
        }
        if (!serie.isEmpty() && es_tipo_doc_fiscal(serie) && existe_venta_posterior(fecha, tipo_posterior)) {
            mostrar_informacion(QStringLiteral("Existen documentos de serie ") + serie + QStringLiteral(" con fecha mayor a la seleccionada "));
            return false;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    return true;
}

namespace {

// saldo_documento_con_notas with the document's debt (calcular_deuda_venta) already read.
double saldo_con_notas(const QString& tipo, int numero, double deuda)
{
    const double debito = sumar_notas_debito_venta(tipo, numero);
    const double cobrado = total_cobrado_documento(tipo, numero);
    const double credito = sumar_notas_credito_venta(tipo, numero);
    return (deuda + debito) - (cobrado - credito);
}

}  // namespace

double saldo_documento_con_notas(const QString& tipo, int numero)
{
    return saldo_con_notas(tipo, numero, calcular_deuda_venta(tipo, numero));
}

void copiar_cabecera_origen(const Recordset& rs, EncabezadoVenta& e, int sin_persona)
{
    e.tipo = rs.texto(QStringLiteral("tipo"));
    e.codcli = rs.texto(QStringLiteral("codcli"));
    e.direccion = rs.texto(QStringLiteral("direccion"));
    e.contado = rs.entero(QStringLiteral("contado")) != 0;
    e.piva = rs.doble(QStringLiteral("piva"));
    e.nro_fact_z = rs.texto(QStringLiteral("nro_fact_z"));
    e.nro_maquina = rs.texto(QStringLiteral("nro_maquina"));
    e.tipo_ctto = rs.texto(QStringLiteral("tipo_ctto"));
    e.nro_ctto = rs.texto(QStringLiteral("nro_ctto"));
    auto persona = [&](const char* col) {
        return rs.nulo(QString::fromLatin1(col)) ? sin_persona : rs.entero(QString::fromLatin1(col));
    };
    e.vendedor = persona("vendedor");
    e.instalador = persona("instalador");
    e.cobrador = persona("cobrador");
    e.medico = rs.entero(QStringLiteral("medico"));
    if (!rs.texto(QStringLiteral("tipo_pac")).trimmed().isEmpty() && !rs.texto(QStringLiteral("cod_pac")).trimmed().isEmpty())
        e.paciente = rs.texto(QStringLiteral("tipo_pac")) + QLatin1Char(' ') + rs.texto(QStringLiteral("cod_pac"));
}

namespace {

// The source's link to the note and its status by its balance (sales side), its debt `deuda`.
QString actualizar_origen_venta(const QString& tipo, int numero, const QString& nota_tipo, int nota_numero, double deuda)
{
    const double saldo = saldo_con_notas(tipo, numero, deuda);
    const QString estado = saldo <= 0 ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE");
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ?, status = ? WHERE tipo_doc = ? AND numero = ?"),
                        {nota_tipo, nota_numero, estado, tipo, numero});
    return estado;
}

// The source's header row with what its debt reads (columnas_deuda_venta, its last three
// fields), read once by the note's unit of work: neither the row nor its municipal tax and IGTF
// change in it before the source is linked.
void leer_origen_venta(Recordset& rs, const QString& tipo, int numero)
{
    rs.abrir(conexion(), QStringLiteral("SELECT *, ") + columnas_deuda_venta() + QStringLiteral(" FROM encventa WHERE tipo_doc = ? AND numero = ?"),
             valores_deuda_venta(tipo, numero) + QVariantList{tipo, numero});
}

// The source (its row `origen` as leer_origen_venta read it) linked to the sales note just
// written, and what the caller is told.
void cerrar_nota_venta(ResultadoNota& res, const EncabezadoVenta& e, const QString& origen_tipo, int origen_numero,
                       const Recordset& origen)
{
    res.estado_origen = actualizar_origen_venta(origen_tipo, origen_numero, e.tipo_doc, e.numero,
                                                deuda_venta_leida(origen, origen.cantidad_campos() - 3));
    res.tipo_doc = e.tipo_doc;
    res.numero = QString::number(e.numero);
    res.numcontrol = e.numcontrol;
    res.clave_cliente = e.tipo + QLatin1Char(' ') + e.codcli;
}

}  // namespace

ResultadoNota registrar_nota_venta(const DatosNota& n)
{
    ResultadoNota res;
    Conexion& c = conexion();
    const int origen_numero = int(a_numero(n.origen_numero.trimmed()));
    TasasIva tasas(n.fecha);
    try {
        exigir(revisar_codigos_nota(c, n));
        unidad_de_trabajo(c, [&] {
            res = ResultadoNota{};
            Recordset rs;
            leer_origen_venta(rs, n.origen_tipo, origen_numero);
            if (rs.eof())
                throw RechazoNota(no_encontrado(n.origen_tipo, n.origen_numero));
            EncabezadoVenta e;
            e.tipo_doc = n.tipo_doc;
            NumeracionLeida leida;
            numerar_venta(n.tipo_doc, n.automatica, n.numero_texto, n.nro_control_texto, n.origen_tipo, e.numero, e.numcontrol, leida);
            copiar_cabecera_origen(rs, e, n.credito ? -1 : 1);
            e.fecha_emision = n.fecha;
            e.fecha_vence = n.vence;
            e.subtotal = n.totales.base;
            e.total = n.totales.total;
            e.tiva = n.totales.iva;
            e.texcenta = n.totales.exento;
            e.descuento = n.totales.descuento;
            e.porc_dcto = n.porcentaje_descuento;
            e.comentarios = rs.texto(QStringLiteral("comentarios"));
            e.piva_red = rs.doble(QStringLiteral("piva_red"));
            e.tipo_doca = n.origen_tipo;
            e.numeroa = origen_numero;
            e.td_pre = n.origen_tipo;
            e.nro_pre = QString::number(origen_numero);
            e.ret_iva = n.ret_iva;
            e.ret_islr = n.ret_islr;
            e.ret_islr2 = n.ret_islr2;
            e.porc_ret_iva = n.porc_ret_iva;
            e.porc_ret_islr = n.porc_ret_islr;
            e.porc_ret_islr2 = n.porc_ret_islr2;
            e.fecha_iva = n.fecha_iva.isValid() ? n.fecha_iva : n.fecha;
            e.fecha_islr = n.fecha_islr.isValid() ? n.fecha_islr : n.fecha;
            e.fecha_islr2 = n.fecha_islr2.isValid() ? n.fecha_islr2 : n.fecha;
            e.fecha_dec_iva = e.fecha_iva;
            e.biva_red = e.piva_red > 0 ? n.totales.base : 0;
            e.tiva_red = e.piva_red > 0 ? n.totales.total : 0;
            // the part at the additional (luxury) rate, signed as the note's amounts, for the books
            {
                std::vector<RenglonVenta> lineas;
                for (const RenglonNota& r : n.renglones) {
                    RenglonVenta v;
                    v.tipo_iva = r.tipo_iva;
                    v.subtotal = r.cantidad * r.precio * (1 - r.descuento / 100);
                    lineas.push_back(v);
                }
                const ResumenReducido adi =
                    resumen_iva_adicional(lineas, tasas.tasa(QStringLiteral("A")), n.porcentaje_descuento, tasas);
                e.piva_adi = adi.porcentaje;
                e.tiva_adi = adi.iva;
                e.biva_adi = adi.porcentaje > 0 ? adi.base : 0;
            }
            e.sel_precio = 1;
            res.codven = rs.entero(QStringLiteral("codVen"));
            e.modo_contador = 0;
            // the modality, the seller and the part at the additional rate in the header's row
            QStringList extra{QStringLiteral("var_iva"), QStringLiteral("codven")};
            QVariantList valores_extra{n.modalidad, res.codven};
            columnas_tasa_adicional(e, extra, valores_extra);
            registrar_encabezado_con_columnas(e, leida, extra, valores_extra);
            // the warehouses and cost centres named by the lines, each looked up once, and the
            // locations of those warehouses in one read: a sale location, else one for purchase or
            // production
            QHash<QString, int> almacenes, centros;
            QList<int> con_almacen;
            for (const RenglonNota& r : n.renglones)
                if (!r.almacen.trimmed().isEmpty() && !almacenes.contains(r.almacen)) {
                    const int id = buscar_id_almacen(r.almacen);
                    almacenes.insert(r.almacen, id);
                    if (id != 0 && !con_almacen.contains(id))
                        con_almacen << id;
                }
            const QHash<int, std::vector<int>> ubicaciones =
                ubicaciones_de_uso(con_almacen, {UsoUbicacion::Venta, UsoUbicacion::CompraOProduccion});
            std::vector<FilaRenventa> lineas;
            for (const RenglonNota& r : n.renglones) {
                FilaRenventa f;
                f.tipo_doc = e.tipo_doc;
                f.numero = e.numero;
                f.codart = r.codigo;
                f.desc_art = r.descripcion;
                f.tipo_iva = r.tipo_iva;
                f.cantidad = r.cantidad;
                f.cant_alm = r.cantidad;
                f.precio = r.precio;
                f.porc_iva = es_letra_exenta(r.tipo_iva) ? 0 : tasa_registro_nota(n, r.tipo_iva, tasas);
                f.fecha = n.fecha;
                const int almacen = r.almacen.trimmed().isEmpty() ? 0 : almacenes.value(r.almacen);
                f.id_cod_alm = almacen == 0 ? QVariant() : QVariant(almacen);
                int cc = 0;
                if (!r.centro_costo.trimmed().isEmpty()) {
                    const auto k = centros.constFind(r.centro_costo);
                    cc = k != centros.constEnd() ? *k : *centros.insert(r.centro_costo, buscar_id_centro_costo(r.centro_costo));
                }
                f.id_cc = cc == 0 ? QVariant() : QVariant(cc);
                f.dcto = r.descuento;
                traspaso().almacen_actual = almacen;
                int ubicacion = 0;
                if (const auto u = ubicaciones.constFind(almacen); almacen != 0 && u != ubicaciones.constEnd())
                    ubicacion = (*u)[0] != 0 ? (*u)[0] : (*u)[1];
                f.id_ubicacion = ubicacion;
                f.cod_uni = nulo_si_vacio(r.cod_uni);
                f.cod_aux = nulo_si_vacio(r.cod_aux);
                f.nro_lote = r.lote;
                f.fecha_vcto = nulo_si_vacio(r.vencimiento);
                f.alerta = r.alerta;
                f.dolar_ref = r.dolar;
                f.es_nuevo = true;
                lineas.push_back(std::move(f));
            }
            agregar_renglones_venta(lineas);
            cerrar_nota_venta(res, e, n.origen_tipo, origen_numero, rs);
        });
    } catch (const ErrorBD& err) {
        return fallo(err);
    }
    res.registrada = true;
    return res;
}

ResultadoNota registrar_nota_compra(const DatosNota& n)
{
    ResultadoNota res;
    Conexion& c = conexion();
    TasasIva tasas(n.fecha);
    try {
        exigir(revisar_codigos_nota(c, n));
        unidad_de_trabajo(c, [&] {
            res = ResultadoNota{};
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT * FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                     {n.origen_tipo, n.origen_numero, n.origen_proveedor});
            if (rs.eof())
                throw RechazoNota(no_encontrado(n.origen_tipo, n.origen_numero));
            const QString numero = numerar_compra(n.tipo_doc, n.origen_proveedor, n.automatica, n.numero_texto);
            // The header rate: each attempt starts from the general rate as it was handed over, and
            // the decree or forced rate applies when the grid's last line is of letter "A".
            const QString ultima_letra = n.renglones.empty() ? QString() : n.renglones.back().tipo_iva;
            const double piva =
                tasa_renglon_nota(ultima_letra, n.porcentaje_iva_general, n.modalidad, n.totales.base, true, n.tasa_forzada);
            const QDate declaracion = n.declaracion.isValid() ? n.declaracion : n.fecha;
            c.ejecutar(
                QStringLiteral(
                    "INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, subtotal, total, tiva, "
                    "direccion, status, fecha_vence, comentarios, total_excento, piva, tipo_doca, numeroa, ret_iva, ret_islr, "
                    "porc_ret_iva, porc_ret_islr, fecha_islr, fecha_iva, nro_comp_islr, nro_comp_iva, fecha_declaracion, total_islr, "
                    "piva_red, tiva_red, biva_red, ret_stndo, descuento, hr, var_iva) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?)"),
                {n.tipo_doc, numero, n.origen_proveedor, rs.campo(QStringLiteral("tipo")), rs.campo(QStringLiteral("codcli")),
                 n.nro_control_texto.trimmed(), n.fecha, n.totales.subtotal_bruto, n.totales.total, n.totales.iva,
                 rs.campo(QStringLiteral("direccion")), n.credito ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"),
                 n.vence, rs.campo(QStringLiteral("comentarios")), n.totales.exento, piva, n.origen_tipo, n.origen_numero,
                 n.ret_iva, n.ret_islr, n.porc_ret_iva, n.porc_ret_islr, n.fecha_islr.isValid() ? n.fecha_islr : n.fecha,
                 n.fecha_iva.isValid() ? n.fecha_iva : n.fecha, a_texto(rs.campo(QStringLiteral("nro_comp_islr"))),
                 a_texto(rs.campo(QStringLiteral("nro_comp_iva"))), declaracion, n.islr_elegido ? n.totales.base : 0.0,
                 ahora().time().toString(QStringLiteral("HH:mm:ss")), n.modalidad});
            registrar_multimonedas_documento(QStringLiteral("Compras"), n.tipo_doc, numero, n.origen_proveedor, 0, 0, n.fecha);
            for (const RenglonNota& r : n.renglones) {
                const int almacen = r.almacen.trimmed().isEmpty() ? 0 : buscar_id_almacen(r.almacen);
                const int cc = r.centro_costo.trimmed().isEmpty() ? 0 : buscar_id_centro_costo(r.centro_costo);
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, "
                                          "precio, porc_iva, fecha, id_cod_alm, id_cc, id_ubicacion, dcto, cod_uni, cod_aux, cant_alm, "
                                          "nro_lote, fecha_vcto, alerta) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {n.tipo_doc, numero, n.origen_proveedor, r.codigo, r.descripcion, r.tipo_iva, r.cantidad, r.precio,
                            es_letra_exenta(r.tipo_iva) ? 0.0 : tasa_registro_nota(n, r.tipo_iva, tasas), n.fecha,
                            almacen == 0 ? QVariant() : QVariant(almacen), cc == 0 ? QVariant() : QVariant(cc),
                            nulo_si_vacio(r.ubicacion), r.descuento, nulo_si_vacio(r.cod_uni), nulo_si_vacio(r.cod_aux), r.cantidad,
                            r.lote.trimmed().isEmpty() ? QVariant() : QVariant(r.lote), nulo_si_vacio(r.vencimiento), r.alerta});
            }
            if (n.credito) {
                // The source's balance: its debt (already net of its municipal withholding) less
                // what was paid less the credit notes, the new one included.
                const double deuda = calcular_deuda_compra(n.origen_tipo, n.origen_numero, n.origen_proveedor);
                const double pagado = total_pagado_proveedor(n.origen_tipo, n.origen_numero, n.origen_proveedor);
                const double notas = sumar_notas_credito_compra(n.origen_tipo, n.origen_numero, n.origen_proveedor);
                const double saldo = deuda - (pagado - notas);
                res.estado_origen = saldo <= 0 ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE");
                c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = ?, numeroa = ?, status = ? "
                                          "WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           {n.tipo_doc, numero, res.estado_origen, n.origen_tipo, n.origen_numero, n.origen_proveedor});
            }
            res.tipo_doc = n.tipo_doc;
            res.numero = numero;
            res.numcontrol = int(a_numero(n.nro_control_texto));
        });
    } catch (const ErrorBD& err) {
        return fallo(err);
    }
    res.registrada = true;
    return res;
}

// ---------------------------------------------------------------- discount note

TotalesNotaDescuento calcular_totales_nota_descuento(double subtotal, double tasa, int decimales)
{
    TotalesNotaDescuento t;
    t.iva = redondear_lejos_de_cero(-subtotal * tasa / 100, decimales);
    t.total = redondear_lejos_de_cero(-subtotal + t.iva, decimales);
    return t;
}

ResultadoNota registrar_nota_descuento(const DatosNotaDescuento& n)
{
    ResultadoNota res;
    Conexion& c = conexion();
    const int origen_numero = int(a_numero(n.origen_numero.trimmed()));
    // the numbers an automatic series took, shown by the form also when the note fails
    int tomado = 0, control_tomado = 0;
    try {
        unidad_de_trabajo(c, [&] {
            res = ResultadoNota{};
            Recordset rs;
            leer_origen_venta(rs, n.origen_tipo, origen_numero);
            if (rs.eof())
                throw RechazoNota(no_encontrado(n.origen_tipo, n.origen_numero));
            EncabezadoVenta e;
            e.tipo_doc = n.tipo_doc;
            NumeracionLeida leida;
            tomado = control_tomado = 0;
            numerar_venta(n.tipo_doc, n.automatica, n.numero_texto, n.nro_control_texto, n.origen_tipo, tomado, control_tomado, leida);
            e.numero = tomado;
            e.numcontrol = control_tomado;
            const bool exenta = es_letra_exenta(n.tipo_iva);
            copiar_cabecera_origen(rs, e, -1);
            e.fecha_emision = e.fecha_islr = e.fecha_iva = e.fecha_islr2 = n.fecha;
            e.fecha_dec_iva = n.fecha;
            e.fecha_vence = n.vence;
            e.subtotal = exenta ? 0 : -n.subtotal;
            e.texcenta = exenta ? -n.subtotal : 0;
            e.tiva = n.iva;
            e.total = n.total;
            e.comentarios = n.observacion;
            e.tipo_doca = n.origen_tipo;
            e.numeroa = origen_numero;
            e.sel_precio = 1;
            res.codven = rs.entero(QStringLiteral("codven"));
            guardar_encabezado_venta(e, true);
            c.ejecutar(QStringLiteral("UPDATE encventa SET codven = ? WHERE tipo_doc = ? AND numero = ?"),
                       {res.codven, e.tipo_doc, e.numero});
            FilaRenventa f;
            f.tipo_doc = e.tipo_doc;
            f.numero = e.numero;
            f.codart = n.articulo;
            f.desc_art = n.motivo;
            f.tipo_iva = n.tipo_iva;
            f.cantidad = f.cant_alm = -1;
            f.precio = n.subtotal;
            f.porc_iva = exenta ? 0 : porcentaje_iva_vigente(n.tipo_iva, n.fecha);
            f.fecha = n.fecha;
            f.es_nuevo = true;
            guardar_renglon_venta(f);
            cerrar_nota_venta(res, e, n.origen_tipo, origen_numero, rs);
        });
    } catch (const ErrorBD& err) {
        ResultadoNota f = fallo(err);
        if (n.automatica && tomado != 0) {
            f.numero = QString::number(tomado);
            f.numcontrol = control_tomado;
        }
        return f;
    }
    res.registrada = true;
    return res;
}

void avisar_paso_fallido_nota(const ResultadoNota& r, const QString& paso, const QString& error)
{
    mostrar_advertencia(mensaje_falla_tras_guardado({r.tipo_doc + QLatin1Char(' ') + r.numero, paso, {}}, error));
}

bool anticipo_tras_nota(const ResultadoNota& r, const QString& origen_tipo, const QString& origen_numero)
{
    try {
        generar_anticipo_nota_credito(razon_social_cliente(r.clave_cliente.left(1), r.clave_cliente.mid(1, 20).trimmed()),
                                      r.numero, r.tipo_doc, origen_tipo, origen_numero);
        return true;
    } catch (const ErrorBD& e) {
        avisar_paso_fallido_nota(r, QStringLiteral("el anticipo del cliente"), e.mensaje());
        return false;
    }
}

}  // namespace morvel
