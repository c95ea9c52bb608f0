#include "sales/cargar_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/totales.h"
#include "core/sesion.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "printing/invoice/eleccion_factura.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace morvel {

namespace {

// Descriptions looked up once per id while one document is read.
class Descripciones {
public:
    QString almacen(const QVariant& id)
    {
        if (id.isNull())
            return QString();
        const int n = a_entero(id);
        auto it = almacenes_.constFind(n);
        if (it != almacenes_.constEnd())
            return *it;
        const QString d = buscar_descripcion_almacen(n);
        almacenes_.insert(n, d);
        return d;
    }
    QString unidad(const QVariant& id, bool centro_costo)
    {
        if (id.isNull())
            return QString();
        const int n = a_entero(id);
        auto& mapa = centro_costo ? centros_ : unidades_;
        auto it = mapa.constFind(n);
        if (it != mapa.constEnd())
            return *it;
        const QString d = centro_costo ? buscar_descripcion_centro_costo(n) : buscar_descripcion_por_id(n, QStringLiteral("unidad"));
        mapa.insert(n, d);
        return d;
    }

private:
    QHash<int, QString> almacenes_, centros_, unidades_;
};

}  // namespace

void leer_renglones_venta(const QString& tipo_doc, int numero, const QDate& fecha, std::vector<RenglonVenta>& renglones)
{
    renglones.clear();
    const bool centro_costo = empresa().empresa_unidad != 0;
    const bool clinica = empresa().empresa_clinica != 0;
    const bool exactos = empresa().empresa_lista != 0;
    const int decimales = int(empresa().empresa_decimales);
    Descripciones desc;
    TasasIva tasas(fecha);
    // On the server the amounts are read as its text too (t_ columns), which a_doble parses
    // for less than the driver's own conversion of each value.
    // (each amount's column and the name the line reads it by)
    static const std::pair<const char*, const char*> kCifras[] = {
        {"renventa.cantidad", "cantidad"}, {"renventa.precio", "precio"},     {"renventa.porc_iva", "porc_iva"},
        {"renventa.dcto", "dcto"},         {"renventa.cant_pre", "cant_pre"}, {"renventa.comision", "comision"},
        {"renventa.descontar", "descontar"}, {"renventa.dolar_ref", "dolar_ref"}, {"articulos.multiplo", "art_multiplo"}};
    const bool como_texto = !conexion().es_sqlite();
    QString textos;
    if (como_texto)
        for (const auto& [columna, nombre] : kCifras)
            textos += QStringLiteral(", ") + columna_leida(QLatin1String(columna), QStringLiteral("t_") + QLatin1String(nombre), true);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT renventa.*, articulos.cc_venta AS art_cc_venta, articulos.multiplo AS art_multiplo") + textos +
                 QStringLiteral(" FROM renventa LEFT JOIN articulos ON renventa.codart = articulos.codigo "
                                "WHERE renventa.tipo_doc = ? AND renventa.numero = ? ORDER BY renventa.id_renglon"),
             {tipo_doc, numero});
    if (clinica) {
        traspaso().documento_tipo = tipo_doc;
        traspaso().documento_numero = QString::number(numero);
    }
    if (rs.eof())
        return;
    // the columns' positions, looked up once for all the lines
    const auto k = [&](const char* columna) {
        const QString nombre = QString::fromLatin1(columna);
        if (como_texto)
            for (const auto& c : kCifras)
                if (nombre == QLatin1String(c.second)) return rs.posicion_campo(QStringLiteral("t_") + nombre);
        return rs.posicion_campo(nombre);
    };
    const int k_codart = k("codart"), k_desc = k("desc_art"), k_cantidad = k("cantidad"), k_multiplo = k("art_multiplo"),
              k_precio = k("precio"), k_tipo_iva = k("tipo_iva"), k_porc_iva = k("porc_iva"), k_dcto = k("dcto"),
              k_ubicacion = k("id_ubicacion"), k_almacen = k("id_cod_alm"), k_unidad = k(centro_costo ? "id_cc" : "cod_uni"),
              k_id = k("id_renglon"), k_nota = k("nota"), k_cuenta = k("art_cc_venta"), k_lote = k("nro_lote"),
              k_vcto = k("fecha_vcto"), k_alerta = k("alerta"), k_pre = k("cod_pre"), k_cant_pre = k("cant_pre"),
              k_requisicion = k("requisicion"), k_comi = k("id_comi"), k_comision = k("comision"), k_descontar = k("descontar"),
              k_dolar = k("dolar_ref");
    for (; !rs.eof(); rs.siguiente()) {
        RenglonVenta r;
        r.codigo = a_texto(rs.campo(k_codart));
        r.cod_aux = r.codigo;
        r.descripcion = a_texto(rs.campo(k_desc));
        r.cantidad = a_doble(rs.campo(k_cantidad));
        r.multiplo = a_doble(rs.campo(k_multiplo));
        double precio = clinica ? total_detalle_cirugia_renglon(r.codigo) : 0;
        if (precio == 0)
            precio = a_doble(rs.campo(k_precio));
        r.precio = precio;
        r.tipo_iva = a_texto(rs.campo(k_tipo_iva));
        r.tipo_iva2 = r.tipo_iva;
        r.porc_iva = a_doble(rs.campo(k_porc_iva));
        r.descuento = a_doble(rs.campo(k_dcto));
        r.ubicacion = a_entero(rs.campo(k_ubicacion));
        r.almacen = rs.campo(k_almacen);
        r.almacen_desc = desc.almacen(r.almacen);
        r.unidad = rs.campo(k_unidad);
        r.unidad_desc = desc.unidad(r.unidad, centro_costo);
        r.iva_unidad = iva_unidad_renglon(r.precio, tasas.tasa(r.tipo_iva), decimales);
        r.id_renglon = a_entero(rs.campo(k_id));
        r.nota = a_texto(rs.campo(k_nota));
        r.cuenta_venta = a_texto(rs.campo(k_cuenta));
        r.lote = a_texto(rs.campo(k_lote));
        r.vencimiento = rs.campo(k_vcto);
        r.alerta = a_entero(rs.campo(k_alerta));
        r.presentacion = rs.campo(k_pre);
        r.cajas = a_doble(rs.campo(k_cant_pre));
        r.requisicion = a_texto(rs.campo(k_requisicion));
        r.prestador = a_entero(rs.campo(k_comi));
        r.comision = a_doble(rs.campo(k_comision));
        r.descontar = a_doble(rs.campo(k_descontar));
        r.dolar = a_doble(rs.campo(k_dolar));
        calcular_renglon(r, exactos);
        renglones.push_back(std::move(r));
    }
}

bool precios_exactos_documento(const QString& numero)
{
    if (numero.trimmed().toLongLong() > 765)
        return false;
    const QString propio = normalizar_rif_factura(empresa().empresa_rif);
    if (propio.isEmpty())
        return false;
    const QStringList rifs = a_texto(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Ventas"), QStringLiteral("RifPreciosExactos")))
                                 .split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
    for (const QString& rif : rifs)
        if (normalizar_rif_factura(rif) == propio)
            return true;
    return false;
}

bool leer_documento_venta(const QString& tipo_doc, const QString& numero_texto, DocumentoVenta& doc, bool con_renglones)
{
    doc = DocumentoVenta{};
    EncabezadoVenta& e = doc.encabezado;
    const int numero = numero_texto.trimmed().toInt();
    e.tipo_doc = tipo_doc;
    e.numero = numero;
    e.tipo_doca = tipo_doc;
    bool encontrado = false;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT encventa.*, clientes.razonsocial AS cli_razonsocial, clientes.observacion AS cli_observacion "
                                "FROM encventa INNER JOIN clientes ON encventa.tipo = clientes.tipo AND encventa.codcli = clientes.codigo "
                                "WHERE encventa.tipo_doc = ? AND encventa.numero = ?"),
                 {tipo_doc, numero});
        if (!rs.eof()) {
            encontrado = true;
            auto t = [&](const char* c) { return rs.texto(QString::fromLatin1(c)); };
            auto d = [&](const char* c) { return rs.doble(QString::fromLatin1(c)); };
            auto n = [&](const char* c) { return rs.entero(QString::fromLatin1(c)); };
            auto v = [&](const char* c) { return rs.campo(QString::fromLatin1(c)); };
            auto id = [&](const char* c) { return rs.nulo(QString::fromLatin1(c)) ? -1 : rs.entero(QString::fromLatin1(c)); };
            e.tipo = t("tipo");
            e.codcli = t("codcli");
            e.numcontrol = n("numcontrol");
            e.numcontrol_nulo = rs.nulo(QStringLiteral("numcontrol"));
            e.fecha_emision = rs.fecha(QStringLiteral("fecha_emision"));
            e.subtotal = d("subtotal");
            e.total = d("total");
            e.tiva = d("tiva");
            e.direccion = t("direccion");
            e.fecha_vence = rs.fecha(QStringLiteral("fecha_vence"));
            e.comentarios = t("comentarios");
            e.contado = a_bandera(v("contado"));
            e.texcenta = d("texcenta");
            e.piva = d("piva");
            e.tipo_doca = t("tipo_doca");
            e.numeroa = n("numeroa");
            e.numeroa_nulo = rs.nulo(QStringLiteral("numeroa"));
            e.ret_iva = n("ret_iva");
            e.ret_islr = n("ret_islr");
            e.porc_ret_iva = d("porc_ret_iva");
            e.porc_ret_islr = d("porc_ret_islr");
            e.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
            e.fecha_iva = rs.fecha(QStringLiteral("fecha_iva"));
            e.vendedor = id("vendedor");
            e.instalador = id("instalador");
            e.cobrador = id("cobrador");
            e.biva_red = d("biva_red");
            e.piva_red = d("piva_red");
            e.tiva_red = d("tiva_red");
            e.biva_adi = d("biva_adi");
            e.piva_adi = d("piva_adi");
            e.tiva_adi = d("tiva_adi");
            e.descuento = d("descuento");
            e.nro_fact_z = t("nro_fact_z");
            e.nro_maquina = t("nro_maquina");
            e.tipo_ctto = t("tipo_ctto");
            e.nro_ctto = t("nro_ctto");
            e.inicial = n("inicial");
            e.ret_islr2 = n("ret_islr2");
            e.fecha_islr2 = rs.fecha(QStringLiteral("fecha_islr2"));
            e.porc_ret_islr2 = d("porc_ret_islr2");
            e.nro_comp_islr = v("nro_comp_islr");
            e.nro_comp_iva = v("nro_comp_iva");
            e.nro_comp_islr2 = v("nro_comp_islr2");
            e.fecha_dec_iva = rs.nulo(QStringLiteral("fecha_dec_iva")) ? QVariant() : QVariant(rs.fecha(QStringLiteral("fecha_dec_iva")));
            e.porc_dcto = d("porc_dcto");
            e.total_islr = d("total_islr");
            e.total_islr2 = d("total_islr2");
            e.paciente = rs.nulo(QStringLiteral("tipo_pac")) ? QVariant() : QVariant(t("tipo_pac") + QStringLiteral(" ") + t("cod_pac"));
            e.medico = n("medico");
            e.fecha_aprobado = v("fecha_aprobado");
            e.nro_orden = t("nro_orden");
            e.td_pre = t("td_pre");
            e.nro_pre = t("nro_pre");
            e.almacen = v("almacen");
            e.sel_precio = n("sel_precio");
            e.condicion = t("condicion");
            e.vigencia = t("vigencia");
            e.entrega = t("entrega");
            e.dirigido = t("dirigido");
            e.dolar = d("dolar");
            e.var_iva = n("var_iva");
            e.direnvio = t("direnvio");
            e.precinto = t("precinto");
            e.factor = d("factor");
            e.codven = n("codven");
            e.cho_id = n("cho_id");
            e.consignacion = n("consignacion") != 0;
            e.cod_obra = n("cod_obra");
            e.status = t("status");
            e.num_fact = t("num_fact");
            e.razonsocial = t("cli_razonsocial");
            e.observacion = t("cli_observacion");
            e.nro_asi = v("nro_asi");
            e.nro_asi_islr = v("nro_asi_islr");
            e.nro_asi_iva = v("nro_asi_iva");
            e.usuario = t("usuario");
        }
    }
    if (!con_renglones)
        return encontrado;
    // (the unit IVA at the date the form shows: the document's, or today's when it is not found)
    leer_renglones_venta(tipo_doc, numero, encontrado && e.fecha_emision.isValid() ? e.fecha_emision : hoy(), doc.renglones);
    return encontrado;
}

}  // namespace morvel
