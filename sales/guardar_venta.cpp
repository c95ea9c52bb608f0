#include "sales/guardar_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/cobros.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"

#include <QHash>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <memory>

namespace morvel {

namespace {

QVariant nulo_si(bool condicion, const QVariant& v) { return condicion ? QVariant() : v; }
QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant texto_o_nulo(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(a_texto(v));
}
QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The texts a sale's check and save write are checked against their columns: the descriptions of
// the tables they write read at once (on a server, the first save of a connection would read each
// apart).
void leer_limites_venta(Conexion& c)
{
    leer_limites_tablas(c, {QStringLiteral("tipo_doc"), QStringLiteral("encventa"), QStringLiteral("renventa"),
                            QStringLiteral("trab_auditoria")});
}

// A refusal found inside the save's transaction: its message is shown as it is.
class RechazoGuardado : public ErrorBD {
public:
    explicit RechazoGuardado(const QString& m) : ErrorBD(m) {}
};

// The columns that a rewrite and a registration both write, with their values (the names left
// out without `columnas`: they are always the same ones, in the same order).
void columnas_comunes(const EncabezadoVenta& e, QStringList* columnas, QVariantList& valores)
{
    const bool servicio = traspaso().empresa_flag_servicio != 0;
    const QString paciente = a_texto(e.paciente);
    const bool sin_paciente = e.paciente.isNull() || paciente.trimmed().isEmpty();
    const QDate fecha_islr2 = e.fecha_islr2.isValid() ? e.fecha_islr2 : e.fecha_emision;
    auto poner = [&](const char* c, const QVariant& v) {
        if (columnas)
            *columnas << QString::fromLatin1(c);
        valores << v;
    };
    const auto de_texto = [&](const QString& t) { return e.textos_nulos ? QVariant(t) : QVariant(texto(t)); };
    poner("tipo", de_texto(e.tipo));
    poner("codcli", de_texto(e.codcli));
    poner("numcontrol", e.numcontrol);
    poner("fecha_emision", fecha_o_nulo(e.fecha_emision));
    poner("subtotal", e.subtotal);
    poner("total", e.total);
    poner("tiva", e.tiva);
    poner("direccion", de_texto(e.direccion));
    poner("fecha_vence", fecha_o_nulo(e.fecha_vence));
    poner("comentarios", texto(e.comentarios));
    poner("contado", e.contado ? -1 : 0);
    poner("texcenta", e.texcenta);
    poner("piva", e.piva);
    poner("tipo_doca", texto(e.tipo_doca));
    poner("numeroa", e.numeroa);
    poner("ret_iva", e.ret_iva);
    poner("ret_islr", e.ret_islr);
    poner("porc_ret_iva", e.porc_ret_iva);
    poner("porc_ret_islr", e.porc_ret_islr);
    poner("fecha_islr", fecha_o_nulo(e.fecha_islr.isValid() ? e.fecha_islr : e.fecha_emision));
    poner("fecha_iva", fecha_o_nulo(e.fecha_iva.isValid() ? e.fecha_iva : e.fecha_emision));
    poner("vendedor", nulo_si(e.vendedor < 0, e.vendedor));
    poner("instalador", nulo_si(servicio || e.instalador < 0, e.instalador));
    poner("cobrador", nulo_si(!servicio || e.cobrador < 0, e.cobrador));
    poner("biva_red", e.biva_red);
    poner("piva_red", e.piva_red);
    poner("tiva_red", e.tiva_red);
    poner("biva_adi", e.biva_adi);
    poner("piva_adi", e.piva_adi);
    poner("tiva_adi", e.tiva_adi);
    poner("descuento", e.descuento);
    poner("nro_fact_z", de_texto(e.nro_fact_z));
    poner("nro_maquina", de_texto(e.nro_maquina));
    poner("inicial", e.inicial);
    poner("ret_islr2", e.ret_islr2);
    poner("fecha_islr2", fecha_islr2);
    poner("porc_ret_islr2", e.porc_ret_islr2);
    poner("nro_comp_islr", texto_o_nulo(e.nro_comp_islr));
    poner("nro_comp_iva", texto_o_nulo(e.nro_comp_iva));
    poner("nro_comp_islr2", texto_o_nulo(e.nro_comp_islr2));
    poner("porc_dcto", e.porc_dcto);
    poner("total_islr", e.total_islr);
    poner("total_islr2", e.total_islr2);
    poner("medico", nulo_si(e.medico == 0, e.medico));
    poner("tipo_pac", sin_paciente ? QVariant() : QVariant(paciente.left(1)));
    poner("cod_pac", sin_paciente ? QVariant() : QVariant(paciente.mid(2)));
    poner("nro_orden", texto(e.nro_orden));
    poner("almacen", e.almacen.isNull() ? QVariant() : QVariant(a_entero(e.almacen)));
    poner("sel_precio", e.sel_precio);
    poner("condicion", texto(e.condicion));
    poner("vigencia", texto(e.vigencia));
    poner("entrega", texto(e.entrega));
    poner("dirigido", texto(e.dirigido));
    poner("dolar", e.dolar);
}


}  // namespace

HechosTipoVenta hechos_tipo_venta(const QString& tipo, bool bloquear, bool registro)
{
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    const auto bandera = [&](const char* columna) {
        return QStringLiteral("CASE WHEN %1 = %2 THEN 1 ELSE 0 END").arg(QLatin1String(columna), verdadero);
    };
    QVariantList valores;
    QString extra;
    if (registro) {
        extra = QStringLiteral(", CASE WHEN EXISTS (SELECT 1 FROM tipo_doc_nro WHERE td_serie = ?) THEN 1 ELSE 0 END, "
                               "(SELECT MAX(numero) FROM encventa WHERE tipo_doc = ?), "
                               "CASE WHEN EXISTS (SELECT 1 FROM factura_igtf WHERE fi_td = ? AND fi_nro > "
                               "COALESCE((SELECT MAX(numero) FROM encventa WHERE tipo_doc = ?), 0)) THEN 1 ELSE 0 END");
        valores = {tipo, tipo, tipo, tipo};
    }
    valores << tipo;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1, %2, %3, %4, %5, td_aplica, mask_factura, td_nro_control%6 FROM tipo_doc WHERE td_tipo = ?")
                     .arg(bandera("td_nc"), bandera("td_nd"), bandera("td_ne"), bandera("td_op"), bandera("td_nci"), extra) +
                 (bloquear ? bloqueo_lectura() : QString()),
             valores);
    HechosTipoVenta h;
    if (rs.eof())
        return h;
    if (registro) {
        h.leidos_registro = true;
        h.con_pool = a_entero(rs.campo(8)) != 0;
        h.ultimo_numero = a_entero(rs.campo(9));
        h.igtf_sobre_ultimo = a_entero(rs.campo(10)) != 0;
    }
    const bool nc = a_entero(rs.campo(0)) != 0, nd = a_entero(rs.campo(1)) != 0, ne = a_entero(rs.campo(2)) != 0;
    h.nota_cd = nc || nd;
    h.orden_produccion = a_entero(rs.campo(3)) != 0;
    h.propia = a_entero(rs.campo(4)) != 0;
    h.nota = !h.propia && (nd || nc || ne);
    h.aplica_leida = rs.texto(QStringLiteral("td_aplica"));
    h.aplica = h.aplica_leida.trimmed();
    const QString mascara = rs.texto(QStringLiteral("mask_factura"));
    h.mascara = mascara.trimmed().isEmpty() ? QString() : mascara;
    h.nro_control = a_entero(rs.campo(QStringLiteral("td_nro_control")));
    return h;
}

namespace {

// The printed number of `numero` with the type's own mask `mascara_tipo` (its mask_factura).
QString numero_impreso_con_mascara(const QString& mascara_tipo, int numero)
{
    QString mascara = mascara_tipo.trimmed();
    if (mascara.isEmpty())
        mascara = empresa().empresa_mask_factura.trimmed();
    if (mascara.isEmpty())
        return QString::number(numero);
    return formatear_numero(numero, mascara);
}

// The columns and values of a new header; `nota` for a credit or debit note's type and
// `mascara_tipo` its type's mask (the names left out without `columnas`).
void columnas_registro(EncabezadoVenta& e, bool nota, const QString& mascara_tipo, QStringList* columnas, QVariantList& valores)
{
    if (e.fecha_dec_iva.isNull())
        e.fecha_dec_iva = e.fecha_iva.isValid() ? e.fecha_iva : e.fecha_emision;
    if (columnas)
        *columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero");
    valores << e.tipo_doc << e.numero;
    columnas_comunes(e, columnas, valores);
    auto poner = [&](const char* c, const QVariant& v) {
        if (columnas)
            *columnas << QString::fromLatin1(c);
        valores << v;
    };
    poner("status", nota ? QStringLiteral("CANCELADO") : QStringLiteral("PENDIENTE"));
    poner("num_fact", numero_impreso_con_mascara(mascara_tipo, e.numero_factura > 0 ? e.numero_factura : e.numero));
    poner("ret_stndo", 0);
    poner("tipo_ctto", texto(e.tipo_ctto));
    poner("nro_ctto", texto(e.nro_ctto));
    poner("fecha_dec_iva", a_fecha(e.fecha_dec_iva));
    poner("fecha_aprobado", e.fecha_aprobado.isNull() ? QVariant() : QVariant(a_fecha(e.fecha_aprobado)));
    poner("td_pre", e.td_pre.trimmed().isEmpty() ? QVariant() : QVariant(e.td_pre));
    poner("nro_pre", e.nro_pre.trimmed().isEmpty() ? QVariant() : QVariant(a_entero(e.nro_pre)));
    poner("hr", ahora().time().toString(QStringLiteral("HH:mm:ss")));
    poner("usuario", texto(sesion().usuario_login));
}

// The figures of a header that the sales form's save writes after the registration (or the
// rewrite) of its row.
void columnas_complemento(const EncabezadoVenta& e, QStringList& columnas, QVariantList& valores)
{
    columnas << QStringLiteral("var_iva") << QStringLiteral("direnvio") << QStringLiteral("precinto") << QStringLiteral("factor")
             << QStringLiteral("codven") << QStringLiteral("cho_id") << QStringLiteral("consignacion");
    valores << e.var_iva << texto(e.direnvio) << texto(e.precinto) << e.factor << e.codven << e.cho_id
            << (e.consignacion ? int(sesion().dialecto_verdadero) : 0);
}

// With `complemento` the row is registered with columnas_complemento as well, and with
// `columnas_extra` / `valores_extra` (none of those) too.
void insertar_encabezado(EncabezadoVenta& e, const HechosTipoVenta& h, bool complemento = false, const QStringList& columnas_extra = {},
                         const QVariantList& valores_extra = {})
{
    QStringList columnas;
    QVariantList valores;
    columnas_registro(e, h.nota_cd, h.mascara, &columnas, valores);
    if (complemento)
        columnas_complemento(e, columnas, valores);
    columnas += columnas_extra;
    valores += valores_extra;
    conexion().ejecutar(QStringLiteral("INSERT INTO encventa (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')'),
                        valores);
}

// Everything a registration does after its insert but the control number; `orden_produccion`
// when its type is a production order's.
void completar_registro(const EncabezadoVenta& e, bool orden_produccion)
{
    // A sales document is found by its type and integer number (nro_fv), as every reader looks for it.
    registrar_multimonedas_documento(QStringLiteral("Ventas"), e.tipo_doc, QString(), QString(), e.numero, 0,
                                     e.fecha_emision);
    if (orden_produccion) {
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'APROBADO' WHERE tipo_doc = ? AND numero = ?"),
                            {e.tipo_doc, e.numero});
        if (e.fecha_aprobado.isNull())
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_aprobado = ? WHERE tipo_doc = ? AND numero = ?"),
                                {e.fecha_emision, e.tipo_doc, e.numero});
    }
}

// Marking the header's control number used in the pool of its series: the pool row's update
// (the row of td_nro = numcontrol whose td_serie is `serie`; a note's row passes to its own type)
// and the type whose counter (td_nro_control) takes the number. `aplicada` is the series that
// owns the pool row, `propia` a type with control numbers of its own and `nota` (read when not
// `propia`) a note's type.
struct MarcaControl {
    QString sql;
    QVariantList valores;
    QString serie;
    QString dueno;
};

MarcaControl marca_control(const EncabezadoVenta& e, const QString& aplicada, bool propia, bool nota)
{
    MarcaControl m;
    if (propia || !nota) {
        m.sql = QStringLiteral("UPDATE tipo_doc_nro SET td_numero = ? WHERE td_serie = ? AND td_nro = ?");
        m.valores = {e.numero, e.tipo_doc, e.numcontrol};
        m.serie = e.tipo_doc;
    } else {
        m.sql = QStringLiteral("UPDATE tipo_doc_nro SET td_numero = ?, td_serie = ? WHERE td_serie = ? AND td_nro = ?");
        m.valores = {e.numero, e.tipo_doc, aplicada, e.numcontrol};
        m.serie = aplicada;
    }
    if (propia || e.modo_contador == 1)
        m.dueno = e.tipo_doc;
    else if (e.modo_contador == 0)
        m.dueno = aplicada;
    else
        m.dueno = nota ? aplicada : e.tipo_doc;
    return m;
}

// The control-number marking of a new header with what its type holds. A save that has just
// taken the number passes what it knows: `serie_sin_pool` a series whose pool it read without
// rows in this transaction (nothing there to mark) and `contador` the type whose counter it moved
// to e.numcontrol (that counter holds the number already).
void marcar_nro_control(const EncabezadoVenta& e, const HechosTipoVenta& h, const QString& serie_sin_pool = QString(),
                        const QString& contador = QString())
{
    const MarcaControl m = marca_control(e, h.aplica.isEmpty() ? e.tipo_doca : h.aplica, h.propia, h.nota);
    if (serie_sin_pool.isNull() || m.serie != serie_sin_pool)
        conexion().ejecutar(m.sql, m.valores);
    if (contador.isNull() || m.dueno != contador)
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = ?"), {e.numcontrol, m.dueno});
}

// guardar_encabezado_venta with the type's facts already read (`conocidos`), else read once when
// a row is registered.
bool guardar_encabezado(EncabezadoVenta& e, bool solo_insertar, bool marcar_control, const HechosTipoVenta* conocidos)
{
    Traspaso& t = traspaso();
    t.auditoria_accion = QStringLiteral("Modificó");
    if (!solo_insertar) {
        QStringList columnas;
        QVariantList valores;
        columnas_comunes(e, &columnas, valores);
        QString sql = QStringLiteral("UPDATE encventa SET ");
        for (int i = 0; i < columnas.size(); ++i)
            sql += columnas[i] + QStringLiteral(" = ?, ");
        if (!e.fecha_dec_iva.isNull()) {
            sql += QStringLiteral("fecha_dec_iva = ?, ");
            valores << a_fecha(e.fecha_dec_iva);
        }
        sql += QStringLiteral("usuario = CASE WHEN usuario IS NULL OR usuario = '' THEN ? ELSE usuario END "
                              "WHERE tipo_doc = ? AND numero = ?");
        valores << texto(sesion().usuario_login) << e.tipo_doc << e.numero;
        if (conexion().ejecutar(sql, valores) > 0)
            return false;
    }
    t.auditoria_accion = QStringLiteral("Registró");
    const HechosTipoVenta h = conocidos ? *conocidos : hechos_tipo_venta(e.tipo_doc);
    insertar_encabezado(e, h);
    completar_registro(e, h.orden_produccion);
    if (marcar_control)
        marcar_nro_control(e, h);
    return true;
}

}  // namespace

QString numero_impreso_venta(const QString& tipo_doc, int numero)
{
    return numero_impreso_con_mascara(obtener_mascara_factura(tipo_doc), numero);
}

void marcar_nro_control_venta(const EncabezadoVenta& e) { marcar_nro_control(e, hechos_tipo_venta(e.tipo_doc)); }

void registrar_encabezado_con_columnas(EncabezadoVenta& e, const NumeracionLeida& leida, const QStringList& columnas,
                                       const QVariantList& valores)
{
    if (!leida.leida) {
        guardar_encabezado_venta(e, true);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET ") + columnas.join(QStringLiteral(" = ?, ")) +
                                QStringLiteral(" = ? WHERE tipo_doc = ? AND numero = ?"),
                            valores + QVariantList{e.tipo_doc, e.numero});
        return;
    }
    const HechosTipoVenta& h = leida.tipo;
    traspaso().auditoria_accion = QStringLiteral("Registró");
    insertar_encabezado(e, h, false, columnas, valores);
    completar_registro(e, h.orden_produccion);
    marcar_nro_control(e, h, leida.serie_sin_pool, leida.contador);
}

void registrar_encabezados_venta(std::vector<EncabezadoVenta>& encabezados, bool marcar_control)
{
    Conexion& c = conexion();
    QHash<QString, HechosTipoVenta> hechos;
    const auto de_tipo = [&](const QString& tipo) -> const HechosTipoVenta& {
        auto it = hechos.find(tipo);
        if (it == hechos.end())
            it = hechos.insert(tipo, hechos_tipo_venta(tipo));
        return *it;
    };
    // the rows in their order, many to a statement (on SQLite within its 999 values; each text
    // is prepared once per connection)
    int por_sentencia = 100;
    QString cabecera, fila;
    QVariantList valores;
    int pendientes = 0;
    const auto vaciar = [&] {
        if (pendientes == 0)
            return;
        c.ejecutar(cabecera + QStringList(pendientes, fila).join(u','), valores);
        valores.clear();
        pendientes = 0;
    };
    for (EncabezadoVenta& e : encabezados) {
        const HechosTipoVenta& h = de_tipo(e.tipo_doc);
        // every header has the same columns: their names are taken from the first
        if (cabecera.isEmpty()) {
            QStringList columnas;
            columnas_registro(e, h.nota_cd, h.mascara, &columnas, valores);
            cabecera = QStringLiteral("INSERT INTO encventa (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES ");
            fila = QLatin1Char('(') + QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
            if (c.es_sqlite())
                por_sentencia = std::max(1, 999 / int(columnas.size()));
            valores.reserve(qsizetype(por_sentencia) * columnas.size());
        } else {
            columnas_registro(e, h.nota_cd, h.mascara, nullptr, valores);
        }
        if (++pendientes >= por_sentencia)
            vaciar();
    }
    vaciar();
    if (!marcar_control) {
        for (const EncabezadoVenta& e : encabezados)
            completar_registro(e, de_tipo(e.tipo_doc).orden_produccion);
        traspaso().auditoria_accion = QStringLiteral("Registró");
        return;
    }
    // The pool rows of the headers' control numbers, read once and locked: a header whose
    // number has no row there, or a row of another series, has nothing to mark (td_nro is the
    // key; the series is compared as the server does, without case or trailing blanks).
    QHash<int, QString> pool;
    {
        QList<int> controles;
        QSet<int> vistos;
        for (const EncabezadoVenta& e : encabezados)
            if (!vistos.contains(e.numcontrol)) {
                vistos.insert(e.numcontrol);
                controles << e.numcontrol;
            }
        QVariantList v;
        for (const int n : controles)
            v << n;
        leer_por_partes(conexion(), QStringLiteral("SELECT td_nro, td_serie FROM tipo_doc_nro WHERE td_nro IN (%1)") + bloqueo_lectura(),
                        {}, v, [&](const Recordset& rs) {
                            pool.insert(rs.entero(QStringLiteral("td_nro")), rs.texto(QStringLiteral("td_serie")));
                        });
    }
    const auto serie_igual = [](QString a, QString b) {
        while (a.endsWith(u' ')) a.chop(1);
        while (b.endsWith(u' ')) b.chop(1);
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    // each series' counter ends at the control number of its last header, as one write per
    // header leaves it
    QStringList duenos;
    QHash<QString, int> ultimo_control;
    for (const EncabezadoVenta& e : encabezados) {
        const HechosTipoVenta& h = de_tipo(e.tipo_doc);
        completar_registro(e, h.orden_produccion);
        const MarcaControl m = marca_control(e, h.aplica.isEmpty() ? e.tipo_doca : h.aplica, h.propia, h.nota);
        const auto fila = pool.find(e.numcontrol);
        if (fila != pool.end() && serie_igual(*fila, m.serie) && c.ejecutar(m.sql, m.valores) > 0)
            *fila = e.tipo_doc;
        if (!ultimo_control.contains(m.dueno))
            duenos << m.dueno;
        ultimo_control[m.dueno] = e.numcontrol;
    }
    for (const QString& dueno : duenos)
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = ?"), {ultimo_control.value(dueno), dueno});
    traspaso().auditoria_accion = QStringLiteral("Registró");
}

bool guardar_encabezado_venta(EncabezadoVenta& e, bool solo_insertar, bool marcar_control)
{
    return guardar_encabezado(e, solo_insertar, marcar_control, nullptr);
}

FilaRenventa fila_renventa(const QString& tipo_doc, int numero, const RenglonVenta& r, const QDate& fecha,
                           bool centro_costo_en_ventas)
{
    FilaRenventa f;
    f.tipo_doc = tipo_doc;
    f.numero = numero;
    f.codart = r.codigo;
    f.desc_art = r.descripcion;
    f.tipo_iva = r.tipo_iva;
    f.cantidad = r.cantidad;
    f.precio = r.precio;
    f.porc_iva = r.porc_iva;
    f.fecha = fecha;
    f.id_cod_alm = a_entero(r.almacen) == 0 ? QVariant() : QVariant(a_entero(r.almacen));
    f.id_renglon = r.id_renglon;
    f.id_ubicacion = r.ubicacion;
    f.dcto = r.descuento;
    f.nota = r.nota;
    if (centro_costo_en_ventas) {
        f.id_cc = r.unidad;
    } else {
        f.cod_uni = r.unidad;
        f.cod_aux = r.unidad;
    }
    f.nro_lote = r.lote;
    f.fecha_vcto = r.vencimiento;
    f.alerta = r.alerta;
    f.cod_pre = r.presentacion;
    f.cant_pre = r.cajas;
    f.requisicion = r.requisicion;
    f.id_comi = r.prestador;
    f.comision = r.comision;
    f.descontar = r.descontar;
    f.dolar_ref = r.dolar;
    return f;
}

namespace {

QVariant entero_o_nulo(const QVariant& v, bool cero_nulo)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    const int n = a_entero(v);
    return cero_nulo && n == 0 ? QVariant() : QVariant(n);
}

QVariant lote(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }

QVariant vencimiento(const QVariant& v)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return QVariant(a_fecha(v));
    const QString s = a_texto(v).trimmed();
    QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = a_fecha(s);
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns the rewrite and the insert of a line share (renventa, or ren_cir when `cirugia`;
// the names left out without `columnas`).
void columnas_renglon(const FilaRenventa& f, bool cirugia, QStringList* columnas, QVariantList& valores)
{
    auto poner = [&](const char* c, const QVariant& v) {
        if (columnas)
            *columnas << QString::fromLatin1(c);
        valores << v;
    };
    poner("codart", f.codart);
    poner("desc_art", texto(f.desc_art));
    poner("tipo_iva", texto(f.tipo_iva));
    poner("cantidad", f.cantidad);
    poner("precio", f.precio);
    poner("porc_iva", f.porc_iva);
    poner("id_cod_alm", f.id_cod_alm.isNull() ? QVariant() : QVariant(a_entero(f.id_cod_alm)));
    poner("id_ubicacion", entero_o_nulo(f.id_ubicacion, true));
    poner("id_cc", entero_o_nulo(f.id_cc, true));
    poner("dcto", f.dcto);
    poner("nota", texto(f.nota));
    poner("cod_uni", entero_o_nulo(f.cod_uni, false));
    poner("cod_aux", entero_o_nulo(f.cod_aux, false));
    poner("nro_lote", lote(f.nro_lote));
    poner("fecha_vcto", vencimiento(f.fecha_vcto));
    poner("alerta", f.alerta);
    if (cirugia) {
        poner("codpri", texto(f.codpri));
        return;
    }
    poner("cod_pre", entero_o_nulo(f.cod_pre, false));
    poner("cant_pre", f.cant_pre);
    poner("requisicion", texto(f.requisicion));
    poner("id_comi", f.id_comi);
    poner("comision", f.comision);
    poner("descontar", f.descontar);
    poner("dolar_ref", f.dolar_ref);
}

// The rewrite of a stored line (by its document and id) and the insert of a new one, in renventa
// or, with `cirugia`, in ren_cir: columnas_renglon gives every line the same columns, so each
// text is built once.
struct TextosRenglon {
    QString reescribir, insertar;
};

TextosRenglon armar_textos_renglon(bool cirugia)
{
    const QString tabla = cirugia ? QStringLiteral("ren_cir") : QStringLiteral("renventa");
    QStringList columnas;
    QVariantList valores;
    columnas_renglon(FilaRenventa(), cirugia, &columnas, valores);
    TextosRenglon t;
    t.reescribir = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ");
    for (const QString& c : columnas)
        t.reescribir += c + QStringLiteral(" = ?, ");
    t.reescribir += QStringLiteral("cant_alm = ? WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?");
    columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("fecha") << QStringLiteral("cant_alm");
    t.insertar = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(QLatin1Char(',')) +
                 QStringLiteral(") VALUES (") + QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    return t;
}

const TextosRenglon& textos_renglon(bool cirugia)
{
    static const TextosRenglon venta = armar_textos_renglon(false), cirugia_ = armar_textos_renglon(true);
    return cirugia ? cirugia_ : venta;
}

// Without `leer_id` a new line's id is not read back (0 is given for it).
int escribir_renglon(const FilaRenventa& f, bool cirugia, bool leer_id = true)
{
    const TextosRenglon& textos = textos_renglon(cirugia);
    QVariantList valores;
    valores.reserve(32);
    columnas_renglon(f, cirugia, nullptr, valores);
    if (!f.es_nuevo && f.id_renglon > 0) {
        const qsizetype comunes = valores.size();
        valores << f.cant_alm << f.tipo_doc << f.numero << f.id_renglon;
        if (conexion().ejecutar(textos.reescribir, valores) > 0)
            return f.id_renglon;
        valores.resize(comunes);
    }
    valores << f.tipo_doc << f.numero << f.fecha << (f.cant_alm == 0 ? f.cantidad : f.cant_alm);
    conexion().ejecutar(textos.insertar, valores);
    return leer_id ? int(conexion().ultimo_id()) : 0;
}

}  // namespace

int guardar_renglon_venta(const FilaRenventa& f) { return escribir_renglon(f, false); }

std::vector<int> escribir_renglones_venta(const std::vector<FilaRenventa>& filas, bool leer_ids)
{
    Conexion& c = conexion();
    std::vector<int> ids(filas.size(), 0);
    // The new lines many to a statement, in their order (the ids they are given follow it); a
    // line that may rewrite a stored one goes alone, as guardar_renglon_venta writes it. SQLite
    // binds each value: a statement stays within its 999 values.
    QString cabecera, fila;
    int por_sentencia = 200;
    QVariantList valores;
    std::vector<size_t> pendientes;
    const auto vaciar = [&] {
        if (pendientes.empty())
            return;
        const int n = int(pendientes.size());
        c.ejecutar(cabecera + QStringList(n, fila).join(u','), valores);
        valores.clear();
        if (leer_ids) {
            if (c.es_sqlite()) {
                // the statement held the write lock: its rows took the numbers after the last
                // one given, one each, the last of them is the connection's last id
                const int ultimo = int(c.ultimo_id());
                for (int k = 0; k < n; ++k)
                    ids[pendientes[size_t(k)]] = ultimo - n + 1 + k;
            } else {
                // this transaction's own rows of the document from the statement's first id on:
                // the server numbers a statement's rows in their order
                const FilaRenventa& f = filas[pendientes.front()];
                Recordset rs;
                rs.abrir(c,
                         QStringLiteral("SELECT id_renglon FROM renventa WHERE tipo_doc = ? AND numero = ? "
                                        "AND id_renglon >= LAST_INSERT_ID() ORDER BY id_renglon LIMIT %1")
                             .arg(n),
                         {f.tipo_doc, f.numero});
                for (int k = 0; k < n && !rs.eof(); ++k, rs.siguiente())
                    ids[pendientes[size_t(k)]] = rs.entero(QStringLiteral("id_renglon"));
            }
        }
        pendientes.clear();
    };
    // MariaDB: the stored lines whose row is still the document's (read and locked first, one
    // read per document) are rewritten many to a statement, each row by its id with the columns
    // the single rewrite sets, instead of one round trip each; a line whose row is gone or is
    // another document's goes alone as before (written again as a new line). SQLite runs each
    // rewrite as its own prepared statement, no slower than the batch.
    QHash<QPair<QString, int>, QSet<int>> guardados;  // the rows read, by document
    if (!c.es_sqlite()) {
        QHash<QPair<QString, int>, QVariantList> por_documento;
        for (const FilaRenventa& f : filas)
            if (!f.es_nuevo && f.id_renglon > 0)
                por_documento[{f.tipo_doc, f.numero}] << f.id_renglon;
        for (auto it = por_documento.cbegin(); it != por_documento.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            Recordset rs;
            rs.abrir(c,
                     QStringLiteral("SELECT id_renglon FROM renventa WHERE tipo_doc = ? AND numero = ? AND id_renglon IN (") +
                         QStringList(int(it.value().size()), QStringLiteral("?")).join(u',') + QStringLiteral(") FOR UPDATE"),
                     QVariantList{it.key().first, it.key().second} + it.value());
            for (; !rs.eof(); rs.siguiente())
                guardados[it.key()].insert(rs.entero(QStringLiteral("id_renglon")));
        }
    }
    QString cabecera_reescritura, fila_reescritura, cola_reescritura;
    QVariantList valores_reescritura;
    int reescritas = 0;
    const auto vaciar_reescritura = [&] {
        if (reescritas == 0)
            return;
        c.ejecutar(cabecera_reescritura + QStringList(reescritas, fila_reescritura).join(u',') + cola_reescritura, valores_reescritura);
        valores_reescritura.clear();
        reescritas = 0;
    };
    for (size_t i = 0; i < filas.size(); ++i) {
        const FilaRenventa& f = filas[i];
        if (!f.es_nuevo && f.id_renglon > 0 && guardados.value({f.tipo_doc, f.numero}).contains(f.id_renglon)) {
            vaciar();
            if (cabecera_reescritura.isEmpty()) {
                QStringList columnas;
                QVariantList v;
                columnas_renglon(f, false, &columnas, v);
                columnas << QStringLiteral("cant_alm");
                QStringList asignaciones;
                for (const QString& col : columnas)
                    asignaciones << col + QStringLiteral(" = VALUES(") + col + u')';
                // the key only completes the row the server would insert: every row was read
                // above, so each is rewritten in place
                columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("id_renglon");
                cabecera_reescritura = QStringLiteral("INSERT INTO renventa (") + columnas.join(u',') + QStringLiteral(") VALUES ");
                fila_reescritura = u'(' + QStringList(columnas.size(), QStringLiteral("?")).join(u',') + u')';
                cola_reescritura = QStringLiteral(" ON DUPLICATE KEY UPDATE ") + asignaciones.join(QStringLiteral(", "));
            }
            columnas_renglon(f, false, nullptr, valores_reescritura);
            valores_reescritura << f.cant_alm << f.tipo_doc << f.numero << f.id_renglon;
            ids[i] = leer_ids ? f.id_renglon : 0;
            if (++reescritas >= por_sentencia)
                vaciar_reescritura();
            continue;
        }
        vaciar_reescritura();
        if (!f.es_nuevo && f.id_renglon > 0) {
            vaciar();
            ids[i] = escribir_renglon(f, false, leer_ids);
            continue;
        }
        // every new line has the same columns: their names are taken from the first
        if (cabecera.isEmpty()) {
            QStringList columnas;
            QVariantList v;
            columnas_renglon(f, false, &columnas, v);
            columnas << QStringLiteral("tipo_doc") << QStringLiteral("numero") << QStringLiteral("fecha") << QStringLiteral("cant_alm");
            cabecera = QStringLiteral("INSERT INTO renventa (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES ");
            fila = QLatin1Char('(') + QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
            if (c.es_sqlite())
                por_sentencia = std::max(1, 999 / int(columnas.size()));
            valores.reserve(qsizetype(por_sentencia) * columnas.size());
        }
        // the lines of one statement belong to one document (their ids are read by it)
        if (leer_ids && !pendientes.empty() && (filas[pendientes.front()].tipo_doc != f.tipo_doc || filas[pendientes.front()].numero != f.numero))
            vaciar();
        columnas_renglon(f, false, nullptr, valores);
        valores << f.tipo_doc << f.numero << f.fecha << (f.cant_alm == 0 ? f.cantidad : f.cant_alm);
        pendientes.push_back(i);
        if (int(pendientes.size()) >= por_sentencia)
            vaciar();
    }
    vaciar();
    vaciar_reescritura();
    return ids;
}

void agregar_renglones_venta(const std::vector<FilaRenventa>& filas) { escribir_renglones_venta(filas, false); }

void guardar_renglon_cirugia(FilaRenventa& f)
{
    const int id = escribir_renglon(f, true);
    if (id > 0)
        f.id_renglon = id;
}

// ---------------------------------------------------------------------------------------------
// The checks before a save

namespace {

bool parar(const QString& mensaje)
{
    mostrar_advertencia(mensaje);
    return false;
}

bool parar_informacion(const QString& mensaje)
{
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, mensaje);
    return false;
}

// A refusal that names a box of the form: the message, then the cursor in that box.
bool parar_en(const QString& mensaje, const QObject* formulario, const QString& campo)
{
    mostrar_advertencia(mensaje);
    enfocar_campo(formulario, campo);
    return false;
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// Supervisor key of a guarded check; the audit row at once. False when refused.
bool clave_supervisor_y_auditoria(const QString& texto_auditoria_sin_nombre_prefijo, const QString& resto, const QObject* formulario)
{
    const QString nombre = autorizar_con_clave_supervisor(true);
    if (nombre.isEmpty())
        return false;
    registrar_auditoria(texto_auditoria_sin_nombre_prefijo + nombre + resto, formulario);
    return true;
}

}  // namespace

bool validar_documento_venta(DocumentoVenta& doc, ContextoValidacionVenta& c, const OpcionesGuardarVenta& op)
{
    EncabezadoVenta& e = doc.encabezado;
    const QString tipo = e.tipo_doc.trimmed();
    const bool fiscal = !tipo.isEmpty() && es_tipo_doc_fiscal(tipo);

    // 2. zero amounts
    if (c.status != QLatin1String("ANULADO") && empresa().empresa_mto_cero != 0 && fiscal) {
        const QString t = articulos_monto_cero(doc.renglones);
        if (!t.trimmed().isEmpty())
            return parar(QStringLiteral("Verificar los siguientes productos \n") + t);
    }
    // 3. annulled
    if (c.status.toUpper() == QLatin1String("ANULADO"))
        return parar(QStringLiteral("Documento Anulado no se puede Guardar"));
    // 4. rights
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0)
        return parar(sin_permiso);
    // 5. decree letter "D"
    if (leer_opcion_empresa(QStringLiteral("iva_tmp"))) {
        const double tasa_d = porcentaje_iva_vigente(QStringLiteral("D"), hoy());
        const bool natural = e.tipo == QLatin1String("V") || e.tipo == QLatin1String("E");
        if (tiene_iva_d(doc.renglones)) {
            if (!natural)
                return parar(QStringLiteral("El cliente seleccionado no aplica el IVA de  ") + monto(tasa_d) + QStringLiteral("%"));
            if (e.total > 200000)
                return parar(QStringLiteral("El monto supera los ") + monto(200000) + QStringLiteral(" la tasa del IVA de  ") +
                             monto(tasa_d) + QStringLiteral("% no puede ser aplicada"));
        } else if (natural && e.total <= 200000) {
            ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                         QStringLiteral("RECUERDA QUE EL IVA DEL ") + monto(tasa_d) +
                             QStringLiteral("% DEBE CUMPLIR 3 REQUISITOS:\n1) Personas Naturales\n2) Total del pago por "
                                            "transferencia o Tarjeta Débito\n3) Monto debe ser menor o igual a 200.000,00\n"
                                            "EL TIPO DE IVA A USAR EN EL SISTEMA ES LA LETRA 'D'"));
        }
    }
    // 6. seller
    if (c.vendedor_obligatorio && !c.vendedor_elegido)
        return parar(QStringLiteral("Debe especificar un vendedor"));
    // the type and the client exist before anything is asked of the client
    if (const CodigoRechazado r = revisar_codigos_venta(e.tipo_doc, e.tipo, e.codcli, {})) {
        parar(r.mensaje);
        enfocar_campo(c.formulario, r.campo);
        return false;
    }
    const QString clave_cliente = e.tipo + QStringLiteral(" ") + e.codcli;
    // 7. client advances
    if (leer_opcion_empresa(QStringLiteral("val_ant")) && op.nuevo) {
        if (fiscal) {
            const double diferidos = saldo_anticipos_cliente_diferidos(clave_cliente);
            if (diferidos != 0)
                return parar(QStringLiteral("El Cliente tiene anticipos pendientes sin conciliar (") + monto(diferidos) +
                             QStringLiteral(") por favor consulte con contabilidad para continuar"));
        }
        const double anticipos = std::fabs(saldo_anticipos_cliente(clave_cliente));
        const int con_retencion = contar_ventas_retencion_cliente(e.tipo, e.codcli);
        const double requerido = e.total - (con_retencion > 0 ? e.total * 75 / 100 : 0);
        if (anticipos < requerido) {
            if (ui().pregunta(sesion().titulo_decision,
                              QStringLiteral("El monto del anticipo (") + monto(anticipos) +
                                  QStringLiteral(") es menor que el total de la factura, ¿Desea Continuar? "),
                              false, false) != Respuesta::Si)
                return false;
            if (!clave_supervisor_y_auditoria(QStringLiteral("Acceso permitido por "),
                                              QStringLiteral(" al cliente ") + op.nombre_cliente +
                                                  QStringLiteral(" documentos pendientes (0)"),
                                              c.formulario))
                return false;
        }
    }
    // 8. pending documents
    if (leer_opcion_empresa(QStringLiteral("pendiente")) && op.nuevo && fiscal) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT COUNT(*) FROM encventa INNER JOIN tipo_doc ON tipo_doc.td_tipo = encventa.tipo_doc "
                                "WHERE encventa.tipo = ? AND encventa.codcli = ? AND encventa.status = 'PENDIENTE' "
                                "AND tipo_doc.td_pago <> 0"),
                 {e.tipo, e.codcli});
        const int pendientes = rs.eof() ? 0 : a_entero(rs.campo(0));
        if (pendientes > 0) {
            if (ui().pregunta(sesion().titulo_decision,
                              QStringLiteral("El cliente ") + op.nombre_cliente + QStringLiteral(" tiene (") +
                                  QString::number(pendientes) +
                                  QStringLiteral(") documento(s) pendiente(s) de pago(s),¿Desea Continuar?"),
                              false, false) != Respuesta::Si)
                return false;
            if (!clave_supervisor_y_auditoria(QStringLiteral("Acceso permitido por "),
                                              QStringLiteral(" al cliente ") + op.nombre_cliente +
                                                  QStringLiteral(" documentos pendientes (") + QString::number(pendientes) +
                                                  QStringLiteral(")"),
                                              c.formulario))
                return false;
        }
    }
    // 9. stored document, modify right
    if (!op.nuevo && tiene_permiso_accion(2) == 0)
        return parar(sin_permiso);
    // 10. administrative closing
    const QString cierre = validar_fecha_ultimo_cierre_adm(e.fecha_emision);
    if (!cierre.isEmpty())
        return parar(cierre);
    if (!esta_abierto_mes_administrativo(e.fecha_emision))
        return parar(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
    // 11. processed documents
    if (!es_tipo_doc_nota_credito(tipo) && !es_tipo_doc_nota_debito(tipo) && !op.modificacion_especial &&
        (c.status == QLatin1String("PROCESADO") || c.status == QLatin1String("CANCELADO")) && tipo != QLatin1String("DC"))
        return parar_informacion(QStringLiteral("Documento ") + c.status + QStringLiteral(" no puedo ser modificado"));
    // 12. accounting closing
    if (!es_fecha_posterior_cierre_contable(e.fecha_emision))
        return parar(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                     empresa().fecha_ultimo_cierre_contable.toString(QStringLiteral("dd/MM/yyyy")));
    // 13. tax figures
    {
        TasasIva tasas(e.fecha_emision);
        e.piva = tasa_con_decreto(QStringLiteral("A"), tasas.tasa(QStringLiteral("A")), c.modalidad, c.base_mostrada, true);
        const ResumenReducido red = resumen_iva_reducido(doc.renglones, c.porcentaje_iva_general, tasas);
        e.piva_red = red.porcentaje;
        e.tiva_red = red.iva;
        e.biva_red = red.base;
        const ResumenReducido adi = resumen_iva_adicional(doc.renglones, c.porcentaje_iva_general, e.porc_dcto, tasas);
        e.piva_adi = adi.porcentaje;
        e.tiva_adi = adi.iva;
        e.biva_adi = adi.porcentaje > 0 ? adi.base : 0;
    }
    // a negative document discount is not accepted
    if (e.porc_dcto < 0)
        return parar(QStringLiteral("El porcentaje de descuento no puede ser negativo"));
    // 14. duplicate lines
    if (empresa().empresa_uproducto != 0 && articulos_duplicados(doc.renglones))
        return parar(QStringLiteral("Existen artículos duplicados en el detalle del documento, por favor validar antes de continuar"));
    // 15. sales multiples
    const QString multiplos = articulos_fuera_de_multiplo(doc.renglones);
    if (!multiplos.isEmpty())
        return parar(QStringLiteral("Por favor verificar lo siguiente:\n") + multiplos);
    // 16. due date
    if (c.fecha_vence_vacia || !e.fecha_vence.isValid())
        return parar(QStringLiteral("Debe seleccionar una fecha de vencimiento"));
    if (e.fecha_vence < e.fecha_emision)
        return parar(QStringLiteral("La fecha de vencimiento no puede ser menor a la fecha de emisión"));
    // 17. type
    if (tipo.isEmpty() || e.tipo_doca.trimmed().isEmpty())
        return parar_en(QStringLiteral("Debe especificar tipo de documento"), c.formulario, QStringLiteral("cmbtipodoc"));
    // 18. number
    if (c.numero_texto.trimmed().isEmpty())
        return parar_en(QStringLiteral("Debe Especificar el número del documento"), c.formulario, QStringLiteral("txtNrofact"));
    // 19. posted documents
    if (!op.nuevo) {
        QString numero = c.numero_texto;
        if (tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, QDate()))
            return parar(QStringLiteral("Documento contabilizado no puede ser modificado"));
    }
    // 20. lines
    if (doc.renglones.empty() || doc.renglones.front().codigo.trimmed().isEmpty())
        return parar(QStringLiteral("La factura no tiene productos por favor chequee "));
    // the lines' articles exist (and still the type and the client)
    if (const CodigoRechazado r = revisar_codigos_venta(doc)) {
        parar(r.mensaje);
        enfocar_campo(c.formulario, r.campo);
        return false;
    }
    // 21. numbering: a stored or typed number as it stands; a new one is taken by the save.
    if (!op.nuevo) {
        e.numero = c.numero_texto.trimmed().toInt();
        e.numcontrol = int(std::lround(a_numero(c.nro_control_texto)));
        if (c.numero_aplica_texto.trimmed().isEmpty())
            return parar_en(QStringLiteral("Debe Especificar el número del documento aplica"), c.formulario,
                            QStringLiteral("txtNroFactA"));
        if (c.nro_control_texto.trimmed().isEmpty())
            return parar_en(QStringLiteral("Debe Especificar el número de control"), c.formulario, QStringLiteral("txtnrocontrol"));
        e.numeroa = c.numero_aplica_texto.trimmed().toInt();
    } else {
        if (fiscal && existe_venta_posterior(e.fecha_emision, tipo))
            return parar_informacion(QStringLiteral("Existen documentos de serie ") + tipo +
                                     QStringLiteral(" con fecha mayor a la seleccionada "));
        if (c.numero_aplica_texto.trimmed().isEmpty())
            e.tipo_doca = tipo;  // a document applies to itself unless the user named another
        else
            e.numeroa = c.numero_aplica_texto.trimmed().toInt();
    }
    // What was typed is stored whole or refused, on both back ends alike, naming the field.
    {
        static const QHash<QString, QString> etiquetas{{QStringLiteral("comentarios"), QStringLiteral("Comentarios")},
                                                       {QStringLiteral("numcontrol"), QStringLiteral("Nro. Control")},
                                                       {QStringLiteral("direccion"), QStringLiteral("Dirección")}};
        QStringList columnas;
        QVariantList valores;
        columnas_comunes(e, &columnas, valores);
        leer_limites_venta(conexion());
        QString m = revisar_fila(conexion(), QStringLiteral("encventa"), columnas, valores, etiquetas);
        for (std::size_t i = 0; m.isEmpty() && i < doc.renglones.size(); ++i)
            m = revisar_textos(conexion(), QStringLiteral("renventa"),
                               {{QStringLiteral("desc_art"), doc.renglones[i].descripcion,
                                 QStringLiteral("Descripción (renglón %1)").arg(i + 1)}});
        if (!m.isEmpty())
            return parar(m);
    }
    // 25. fully paid
    if (c.abono_especial && !op.nuevo) {
        const double cobrado = total_cobrado_documento(tipo, e.numero, QDate());
        if (c.total_igtf <= cobrado)
            return parar_informacion(QStringLiteral("El documento está pagado en su totalidad!!, no puede ser modificado"));
    }
    // 26. already in stock
    if (op.abono && !op.nuevo && documento_ya_inventariado(tipo, QString::number(e.numero), clave_cliente, true))
        return parar(QStringLiteral("El documento ya está registrado en inventario\n!No puede ser modificado¡"));
    return true;
}

CodigoRechazado revisar_codigos_venta(const DocumentoVenta& doc)
{
    QStringList articulos;
    for (const RenglonVenta& r : doc.renglones)
        articulos << r.codigo;
    return revisar_codigos_venta(doc.encabezado.tipo_doc, doc.encabezado.tipo, doc.encabezado.codcli, articulos);
}

CodigoRechazado revisar_codigos_venta(const QString& tipo_doc, const QString& tipo_cliente, const QString& cliente,
                                      const QStringList& articulos)
{
    Conexion& c = conexion();
    const CodigoRequerido del_cliente = codigo_requerido(QStringLiteral("cliente"), false, QStringLiteral("clientes"),
                                                         {QStringLiteral("tipo"), QStringLiteral("codigo")},
                                                         {tipo_cliente, cliente}, QStringLiteral("txtcodcli"));
    if (CodigoRechazado r = revisar_codigos(c, {tipo_documento_requerido(tipo_doc), del_cliente}))
        return r;
    return revisar_articulos_renglones(c, articulos, QStringLiteral("GridVentas"));
}

// ---------------------------------------------------------------------------------------------
// The save

int aplicar_anticipos_documento(const EncabezadoVenta& e, const QString& nombre_cliente, const QString& titulo_formulario)
{
    const double saldo = redondear(saldo_anticipos_cliente_referencia(e.tipo, e.codcli), 2);
    if (!(saldo > 0))
        return 0;
    cargar_anticipos_cliente_por_pago(e.tipo, e.codcli);
    const QString caja = empresa().empresa_caja_ant;
    if (caja.trimmed().isEmpty())
        return 0;
    const QString documento = e.tipo_doc + QStringLiteral(" ") + QString::number(e.numero);
    traspaso().texto_pasado = QStringLiteral("Anticipo a Doc ") + documento;
    const QString nro_mov = hoy().toString(QStringLiteral("ddMMyyyy"));
    Conexion& c = conexion();
    MovimientoDinero m;
    m.clase = ClaseMovimiento::Ingreso;
    m.encabezado = {{QStringLiteral("banco"), caja},
                    {QStringLiteral("fecha"), e.fecha_emision},
                    {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                    {QStringLiteral("nro_mov"), nro_mov},
                    {QStringLiteral("banco_mov"), QVariant()},
                    {QStringLiteral("banco_egr"), QStringLiteral("")},
                    {QStringLiteral("concepto"), QStringLiteral("ANTICIPO AUTOMÁTICO")},
                    {QStringLiteral("beneficiario"), texto(nombre_cliente)},
                    {QStringLiteral("tipo_benef"), 0},
                    {QStringLiteral("codprov"), QVariant()},
                    {QStringLiteral("id_trabajador"), QVariant()},
                    {QStringLiteral("tipo"), e.tipo},
                    {QStringLiteral("codcli"), e.codcli},
                    {QStringLiteral("id_benef"), QVariant()},
                    {QStringLiteral("status"), QStringLiteral("PROCESADO")},
                    {QStringLiteral("usuario"), texto(sesion().usuario_nombre)},
                    {QStringLiteral("comp_ing"), QStringLiteral("N/A")},
                    {QStringLiteral("observacion"), QStringLiteral("ANTICIPO AUTOMÁTICO")},
                    {QStringLiteral("hr"), ahora().addSecs(1)},
                    {QStringLiteral("anticipo"), sesion().dialecto_verdadero}};
    const int id_mov = escribir_movimiento_dinero(c, m);
    auto linea = [&](const QString& descripcion, double monto_linea, int tp_id, bool rant) {
        agregar_renglones_movimiento(c, ClaseMovimiento::Ingreso, id_mov,
                                     {{{QStringLiteral("tipo_doc"), e.tipo_doc},
                                       {QStringLiteral("numero"), e.numero},
                                       {QStringLiteral("descripcion"), descripcion},
                                       {QStringLiteral("monto"), monto_linea},
                                       {QStringLiteral("fecha"), hoy()},
                                       {QStringLiteral("cc_mov"), QStringLiteral("")},
                                       {QStringLiteral("tp_id"), tp_id},
                                       {QStringLiteral("nro_mov"), nro_mov},
                                       {QStringLiteral("preferencial"), 0},
                                       {QStringLiteral("rant"), rant ? int(sesion().dialecto_verdadero) : 0}}});
    };
    double resta = e.total;
    int lineas = 0;
    const auto& lista = anticipos_seleccionados();
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        if (!(resta > 0))
            continue;
        const AnticipoDisponible& a = lista[i];
        const double disponible = a.saldo;
        if (a.porc_aumento == 0) {
            double aplicado;
            if (resta >= disponible) {
                aplicado = disponible;
                resta -= disponible;
            } else {
                aplicado = resta;
                resta = 0;
            }
            linea(QStringLiteral("Anticipo a Doc ") + documento, aplicado, a.tp_id, true);
            ++lineas;
            traspaso().auditoria_accion = QStringLiteral("Registró");
            registrar_auditoria(conexion(), sesion().usuario_nombre,
                                QStringLiteral("Registró ") + titulo_formulario + QStringLiteral(" cuenta ") + caja +
                                    QStringLiteral(" documento asociado ") + documento,
                                QStringLiteral("Movimientos"));
        } else {
            const double objetivo = redondear(resta - resta * a.porc_descuento / 100, 2);
            double descuento, aplicado;
            if (objetivo < disponible) {
                descuento = redondear(resta * a.porc_descuento / 100, 2);
                aplicado = resta - descuento;
                resta = 0;
            } else {
                descuento = redondear(disponible * a.porc_aumento / 100, 2);
                aplicado = disponible;
                resta = resta - disponible - descuento;
            }
            linea(QStringLiteral("Anticipo a Doc ") + documento, aplicado, a.tp_id, true);
            linea(QStringLiteral("DESCUENTO PRONTO PAGO  Doc ") + documento, descuento, 0, false);
            lineas += 2;
        }
    }
    return lineas;
}

ResultadoGuardarVenta guardar_documento_venta(DocumentoVenta& doc, const OpcionesGuardarVenta& op)
{
    ResultadoGuardarVenta res;
    EncabezadoVenta& e = doc.encabezado;
    const EncabezadoVenta original = e;
    Conexion& c = conexion();
    const bool centro_costo = empresa().empresa_unidad != 0;
    std::vector<int> ids_renglones;
    for (const auto& r : doc.renglones)
        ids_renglones.push_back(r.id_renglon);
    const QString accion_antes = traspaso().auditoria_accion;
    QString accion;
    leer_limites_venta(c);
    try {
        // A missing or unknown code is refused before anything is written, whoever saves.
        if (const CodigoRechazado r = revisar_codigos_venta(doc))
            throw RechazoGuardado(r.mensaje);
        unidad_de_trabajo(c, [&] {
            // A new attempt starts from the document as the form handed it over.
            e = original;
            // The client's advances that the sale draws on are held from the start, so that what
            // they hold is read as it is now and another workstation does not draw on it meanwhile.
            if (op.nuevo && op.abono) {
                AnticipoSaldo anticipo = anticipo_cliente(e.tipo, e.codcli, empresa().empresa_caja_ant);
                bloquear_anticipos(c, anticipo);
            }
            for (size_t i = 0; i < doc.renglones.size() && i < ids_renglones.size(); ++i)
                doc.renglones[i].id_renglon = ids_renglones[i];
            traspaso().auditoria_accion = accion_antes;
            res.registrado = false;
            // what the registration of a new header wrote already: the figures of
            // columnas_complemento and the control number (its value), and whether the number can
            // have no IGTF rows stored
            bool complemento_registrado = false;
            int control_registrado = 0;
            bool sin_igtf_guardado = false;
            if (op.nuevo) {
                // What the save needs of the document type, read once here, inside the unit of
                // work (another workstation may change the type between saves); the read takes
                // the series lock too, before the highest number is read.
                const HechosTipoVenta h = hechos_tipo_venta(e.tipo_doc, true, true);
                // The control number: the lowest free one of the type's pool (the pool of the
                // document's own type), or the next of its counter, marked used in this transaction.
                // A pool row records the document's number, so it is taken once the header is in;
                // a counter's number is taken first and registered with the header.
                traspaso().documento_tipo = e.tipo_doc;
                const bool pool = h.leidos_registro ? h.con_pool : existe_serie_nro_control_actual();
                QString contador;  // the type whose counter gave the number
                int control = 0;
                // (until the header is in, a failure leaves the document without one)
                e.numcontrol = 0;
                if (!pool) {
                    // of the document's own type, the series it shares is known already
                    contador = e.tipo_doca;
                    // (the type's own counter was read with its row, which the save holds locked)
                    control = e.tipo_doca == e.tipo_doc ? tomar_nro_control_tipo_doc(contador, h.aplica_leida, h.nro_control)
                                                        : tomar_nro_control_tipo_doc(contador);
                }
                // The figures written after the registration go into the row itself unless the
                // client's advances, applied in between, are drawn on first.
                complemento_registrado = !op.abono;
                // The number: the highest stored + 1, inserted at once; a number another workstation
                // took in between is refused by the key and the next one is tried.
                insertar_con_numero_libre(
                    [&] { return QString::number(ultimo_numero_documento(e.tipo_doc, 1, true) + 1); },
                    [&](const QString& n) {
                        e.numero = n.toInt();
                        if (original.numeroa == 0)
                            e.numeroa = e.numero;
                        e.numcontrol = control;
                        try {
                            insertar_encabezado(e, h, complemento_registrado);
                        } catch (const ErrorBD&) {
                            e.numcontrol = 0;
                            throw;
                        }
                    });
                control_registrado = control;
                traspaso().auditoria_accion = QStringLiteral("Registró");
                res.registrado = true;
                if (pool)
                    e.numcontrol = tomar_nro_control_serie(e.tipo_doc, QString::number(e.numero));
                if (e.numcontrol == 0)
                    throw RechazoGuardado(QStringLiteral("Ya no existen números de controles para esta serie\n"
                                                         "Vaya al menú configuraciones => tipo de documentos y asignelos"));
                // IGTF rows of the new number can only be left over from an earlier document of
                // it: none when the type had none above its highest number as the row was read
                // (another workstation numbers after this save's series lock).
                sin_igtf_guardado = h.leidos_registro && !h.igtf_sobre_ultimo && e.numero > h.ultimo_numero;
                completar_registro(e, h.orden_produccion);
                marcar_nro_control(e, h, pool ? QString() : e.tipo_doc, contador);
            } else {
                res.registrado = guardar_encabezado_venta(e);
                if (res.registrado && e.numcontrol == 0)
                    throw RechazoGuardado(QStringLiteral("Debe Especificar el número de control"));
            }
            accion = traspaso().auditoria_accion;
            if (e.cod_obra > 0)
                c.ejecutar(QStringLiteral("UPDATE encventa SET cod_obra = ? WHERE tipo_doc = ? AND numero = ?"),
                           {e.cod_obra, e.tipo_doc, e.numero});
            if (op.nuevo && op.abono)
                aplicar_anticipos_documento(e, op.nombre_cliente, op.titulo_formulario);
            if (!complemento_registrado) {
                QStringList columnas;
                QVariantList valores;
                if (op.nuevo) {
                    columnas << QStringLiteral("numcontrol");
                    valores << e.numcontrol;
                }
                columnas_complemento(e, columnas, valores);
                c.ejecutar(QStringLiteral("UPDATE encventa SET ") + columnas.join(QStringLiteral(" = ?, ")) +
                               QStringLiteral(" = ? WHERE tipo_doc = ? AND numero = ?"),
                           valores + QVariantList{e.tipo_doc, e.numero});
            } else if (e.numcontrol != control_registrado) {
                c.ejecutar(QStringLiteral("UPDATE encventa SET numcontrol = ? WHERE tipo_doc = ? AND numero = ?"),
                           {e.numcontrol, e.tipo_doc, e.numero});
            }
            guardar_igtf_venta(e.tipo_doc, e.numero, QString(), QString(), sin_igtf_guardado);
            for (int id : op.renglones_eliminados)
                if (id > 0)
                    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?"),
                               {e.tipo_doc, e.numero, id});
            std::vector<FilaRenventa> filas;
            filas.reserve(doc.renglones.size());
            for (size_t i = 0; i < doc.renglones.size(); ++i) {
                if (op.antes_de_renglon)
                    op.antes_de_renglon(int(i));
                filas.push_back(fila_renventa(e.tipo_doc, e.numero, doc.renglones[i], e.fecha_emision, centro_costo));
                if (op.ajustar_renglon)
                    op.ajustar_renglon(int(i), filas.back());
            }
            const std::vector<int> ids = escribir_renglones_venta(filas);
            for (size_t i = 0; i < doc.renglones.size(); ++i)
                doc.renglones[i].id_renglon = ids[i];
            for (size_t i = 0; i + 1 < op.renglones_cirugia.size(); ++i) {
                const RenglonDocumento& r = op.renglones_cirugia[i];
                if (r.id_renglon != 0)
                    continue;
                FilaRenventa f;
                f.tipo_doc = e.tipo_doc;
                f.numero = e.numero;
                f.codart = a_texto(r.articulo);
                f.desc_art = a_texto(r.descripcion);
                f.tipo_iva = a_texto(r.tipo_iva);
                f.cantidad = r.cantidad;
                f.precio = r.precio;
                f.porc_iva = r.porc_iva;
                f.fecha = hoy();
                f.id_cod_alm = a_entero(r.almacen) == 0 ? QVariant() : r.almacen;
                f.id_ubicacion = r.ubicacion;
                f.dcto = r.descuento;
                f.id_cc = r.centro_costo;
                f.nro_lote = r.lote;
                f.fecha_vcto = r.vencimiento;
                f.alerta = r.alerta;
                f.codpri = r.articulo_principal;
                guardar_renglon_cirugia(f);
            }
            for (const auto& [tipo, numero] : op.documentos_cerrados) {
                if (tipo.trimmed().isEmpty() || !es_numerico(numero))
                    continue;
                c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO', tipo_doca = ?, numeroa = ? "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {e.tipo_doc, e.numero, tipo, a_entero(numero)});
            }
            // The audit row goes with the document: both are stored or neither.
            registrar_auditoria(c, sesion().usuario_nombre,
                                accion + QStringLiteral(" ") + op.titulo_formulario + QStringLiteral(" ") + e.tipo_doc +
                                    QStringLiteral(" ") + QString::number(e.numero),
                                QStringLiteral("Movimientos"));
        });
        traspaso().auditoria_accion = accion;
    } catch (const ErrorBD& err) {
        // the form keeps the document as it was: a new one is still unnumbered
        const int control = e.numcontrol;
        e = original;
        // lines written in the rolled-back transaction are not stored: they keep their old ids
        for (size_t i = 0; i < doc.renglones.size() && i < ids_renglones.size(); ++i)
            doc.renglones[i].id_renglon = ids_renglones[i];
        if (op.nuevo)
            e.numcontrol = control;
        res.mensaje = err.mensaje();
        if (dynamic_cast<const RechazoGuardado*>(&err))
            mostrar_advertencia(res.mensaje);
        else
            mostrar_advertencia(QString(), res.mensaje);
        return res;
    }
    res.guardado = true;
    res.numero = e.numero;
    res.numcontrol = e.numcontrol;
    const QString clave = op.documento_mov == QLatin1String("PS")   ? QStringLiteral("NroP")
                          : op.documento_mov == QLatin1String("NE") ? QStringLiteral("NroN")
                          : op.documento_mov == QLatin1String("FI") ? QStringLiteral("NroF")
                                                                    : QString();
    if (!clave.isEmpty())
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), clave, e.tipo_doc);
    return res;
}

}  // namespace morvel
