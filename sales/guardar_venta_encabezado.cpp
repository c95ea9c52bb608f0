// Writing a sales document's header: its columns, its registration with its number and control
// number, and its rewrite.
#include "sales/guardar_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/entorno.h"
#include "core/negocio/multimonedas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "sales/guardar_venta_interno.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace morvel {

using namespace venta_interna;

namespace {

QVariant nulo_si(bool condicion, const QVariant& v) { return condicion ? QVariant() : v; }
QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant texto_o_nulo(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(a_texto(v));
}

}  // namespace

namespace venta_interna {

// The columns that a rewrite and a registration both write, with their values (the names left
// out without `columnas`: they are always the same ones, in the same order). `reescritura` for
// the rewrite, where a patient key of blanks only counts as none too.
void columnas_comunes(const EncabezadoVenta& e, QStringList* columnas, QVariantList& valores, bool reescritura)
{
    const bool servicio = traspaso().empresa_flag_servicio != 0;
    const QString paciente = a_texto(e.paciente);
    const bool sin_paciente = e.paciente.isNull() || paciente.isEmpty() || (reescritura && paciente.trimmed().isEmpty());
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
    poner("fecha_islr", fecha_o_nulo(e.fecha_islr.isValid() || e.fechas_fiscales_vacias ? e.fecha_islr : e.fecha_emision));
    poner("fecha_iva", fecha_o_nulo(e.fecha_iva.isValid() || e.fechas_fiscales_vacias ? e.fecha_iva : e.fecha_emision));
    poner("vendedor", nulo_si(e.vendedor < 0, e.vendedor));
    poner("instalador", nulo_si(servicio || e.instalador < 0, e.instalador));
    poner("cobrador", nulo_si(!servicio || e.cobrador < 0, e.cobrador));
    poner("biva_red", e.biva_red);
    poner("piva_red", e.piva_red);
    poner("tiva_red", e.tiva_red);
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
    poner("cod_pac", sin_paciente ? QVariant() : QVariant(texto(paciente.mid(2))));
    poner("nro_orden", texto(e.nro_orden));
    poner("almacen", e.almacen.isNull() ? QVariant() : QVariant(a_entero(e.almacen)));
    poner("sel_precio", e.sel_precio);
    poner("condicion", texto(e.condicion));
    poner("vigencia", texto(e.vigencia));
    poner("entrega", texto(e.entrega));
    poner("dirigido", texto(e.dirigido));
    poner("dolar", e.dolar);
}
}  // namespace venta_interna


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
    poner("hr", e.sin_hora_usuario ? QVariant() : QVariant(ahora().time().toString(QStringLiteral("HH:mm:ss"))));
    poner("usuario", e.sin_hora_usuario ? QStringLiteral("") : texto(sesion().usuario_login));
}

}  // namespace

namespace venta_interna {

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
void insertar_encabezado(EncabezadoVenta& e, const HechosTipoVenta& h, bool complemento, const QStringList& columnas_extra,
                         const QVariantList& valores_extra)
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
    if (orden_produccion)
        aprobar_orden_produccion(e);
}

void aprobar_orden_produccion(const EncabezadoVenta& e)
{
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'APROBADO' WHERE tipo_doc = ? AND numero = ?"),
                        {e.tipo_doc, e.numero});
    if (e.fecha_aprobado.isNull())
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET fecha_aprobado = ? WHERE tipo_doc = ? AND numero = ?"),
                            {e.fecha_emision, e.tipo_doc, e.numero});
}

}  // namespace venta_interna

namespace {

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

}  // namespace

namespace venta_interna {

// The control-number marking of a new header with what its type holds. A save that has just
// taken the number passes what it knows: `serie_sin_pool` a series whose pool it read without
// rows in this transaction (nothing there to mark) and `contador` the type whose counter it moved
// to e.numcontrol (that counter holds the number already).
void marcar_nro_control(const EncabezadoVenta& e, const HechosTipoVenta& h, const QString& serie_sin_pool,
                        const QString& contador)
{
    const MarcaControl m = marca_control(e, h.aplica.isEmpty() ? e.tipo_doca : h.aplica, h.propia, h.nota);
    if (serie_sin_pool.isNull() || m.serie != serie_sin_pool)
        conexion().ejecutar(m.sql, m.valores);
    if (contador.isNull() || m.dueno != contador)
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = ?"), {e.numcontrol, m.dueno});
}

int reescribir_encabezado(const EncabezadoVenta& e, bool con_usuario)
{
    QStringList columnas;
    QVariantList valores;
    columnas_comunes(e, &columnas, valores, true);
    if (!e.fecha_dec_iva.isNull()) {
        columnas << QStringLiteral("fecha_dec_iva");
        valores << a_fecha(e.fecha_dec_iva);
    }
    QString sql = QStringLiteral("UPDATE encventa SET ") + columnas.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
    if (con_usuario) {
        sql += QStringLiteral(", usuario = CASE WHEN usuario IS NULL OR usuario = '' THEN ? ELSE usuario END");
        valores << texto(sesion().usuario_login);
    }
    sql += QStringLiteral(" WHERE tipo_doc = ? AND numero = ?");
    valores << e.tipo_doc << e.numero;
    return conexion().ejecutar(sql, valores);
}

// guardar_encabezado_venta with the type's facts already read (`conocidos`), else read once when
// a row is registered.
bool guardar_encabezado(EncabezadoVenta& e, bool solo_insertar, bool marcar_control, const HechosTipoVenta* conocidos)
{
    Traspaso& t = traspaso();
    t.auditoria_accion = QStringLiteral("Modificó");
    if (!solo_insertar && reescribir_encabezado(e, true) > 0)
        return false;
    t.auditoria_accion = QStringLiteral("Registró");
    const HechosTipoVenta h = conocidos ? *conocidos : hechos_tipo_venta(e.tipo_doc);
    insertar_encabezado(e, h);
    completar_registro(e, h.orden_produccion);
    if (marcar_control)
        marcar_nro_control(e, h);
    return true;
}

}  // namespace venta_interna

QString numero_impreso_venta(const QString& tipo_doc, int numero)
{
    return numero_impreso_con_mascara(obtener_mascara_factura(tipo_doc), numero);
}

int numero_tecleado(const QString& texto, int minimo, int maximo)
{
    const double n = std::nearbyint(numero_estricto(texto));  // halves to even
    if (n < minimo || n > maximo)
        throw ErrorBD(texto_desbordamiento());
    return int(n);
}

void marcar_nro_control_venta(const EncabezadoVenta& e) { marcar_nro_control(e, hechos_tipo_venta(e.tipo_doc)); }

void columnas_tasa_adicional(const EncabezadoVenta& e, QStringList& columnas, QVariantList& valores)
{
    columnas << QStringLiteral("biva_adi") << QStringLiteral("piva_adi") << QStringLiteral("tiva_adi");
    valores << e.biva_adi << e.piva_adi << e.tiva_adi;
}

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

}  // namespace morvel
