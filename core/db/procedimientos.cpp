#include "core/db/procedimientos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"

#include <QStringList>
#include <QUuid>

namespace morvel {

namespace {

// The server's procedure with its values. They travel in session variables: the driver cannot
// read the rows of a CALL sent as a prepared statement.
QString llamada(Conexion& c, const char* rutina, const QVariantList& valores)
{
    QStringList variables, asignaciones;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        variables.append(QStringLiteral("@morvel_p%1").arg(i + 1));
        asignaciones.append(variables.last() + QStringLiteral(" = ?"));
    }
    if (!valores.isEmpty())
        c.ejecutar(QStringLiteral("SET ") + asignaciones.join(QStringLiteral(", ")), valores);
    return QStringLiteral("CALL %1(%2)").arg(QLatin1String(rutina), variables.join(QStringLiteral(", ")));
}

QVariant fecha_o_nulo(const QDate& f)
{
    return f.isValid() ? QVariant(f) : QVariant();
}

bool es_modulo(const QString& modulo, const char* nombre)
{
    return modulo.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// The condition that finds the rows of a document or movement (without the currency).
QString condicion_documento(const ClaveMultimoneda& k, QVariantList* valores, bool depreciacion_por_documento,
                            const QString& p = QStringLiteral("mm."))
{
    *valores << k.modulo;
    if (es_modulo(k.modulo, "Ventas")) {
        *valores << k.tipo_doc << k.nro_fv;
        return QString(QStringLiteral("mm.modulo = ? AND mm.tipo_doc = ? AND mm.nro_fv = ?")).replace(QLatin1String("mm."), p);
    }
    if (es_modulo(k.modulo, "Compras")) {
        *valores << k.tipo_doc << k.nro_fc << k.codprov;
        return QString(QStringLiteral("mm.modulo = ? AND mm.tipo_doc = ? AND mm.nro_fc = ? AND mm.codprov = ?")).replace(QLatin1String("mm."), p);
    }
    if (depreciacion_por_documento && es_modulo(k.modulo, "Depreciacion")) {
        *valores << k.tipo_doc << k.nro_fc;
        return QString(QStringLiteral("mm.modulo = ? AND mm.tipo_doc = ? AND mm.nro_fc = ?")).replace(QLatin1String("mm."), p);
    }
    *valores << k.id_mov;
    return QString(QStringLiteral("mm.modulo = ? AND mm.id_mov = ?")).replace(QLatin1String("mm."), p);
}

void eliminar_sqlite(Conexion& c, const ClaveMultimoneda& k, int mon_id)
{
    if (mon_id < 0)
        return;
    QVariantList valores;
    QString sql = QStringLiteral("DELETE FROM multimonedas WHERE ") + condicion_documento(k, &valores, false, QString());
    if (mon_id > 0) {
        sql += QStringLiteral(" AND mm_con = ?");
        valores << mon_id;
    }
    c.ejecutar(sql, valores);
}

}  // namespace

double convertir_multimoneda(double tasa, const QString& palabra, double monto)
{
    if (!(tasa > 0))
        return monto;
    // The word as written: "multiplica" or "MULTIPLICA" divide, as any other word does.
    return palabra == QLatin1String("Multiplica") ? monto * tasa : monto / tasa;
}

void eliminar_multimonedas(Conexion& c, const ClaveMultimoneda& k, const QDate& fecha, int mon_id)
{
    if (c.es_sqlite()) {
        eliminar_sqlite(c, k, mon_id);
        return;
    }
    c.ejecutar(llamada(c, "eliminar_multimonedas", {k.modulo, k.tipo_doc, k.nro_fc, k.nro_fv, k.codprov, k.id_mov, fecha_o_nulo(fecha), mon_id}));
}

void registrar_multimonedas(Conexion& c, const ClaveMultimoneda& k, const QDate& fecha, int mm_con,
                            const QString& mm_fac, double mm_valor)
{
    // The old rate is deleted and the new one inserted together: a failed insert must not leave
    // the document without its rate.
    Transaccion t(c);
    if (c.es_sqlite()) {
        eliminar_sqlite(c, k, mm_con);
        c.ejecutar(QStringLiteral("INSERT INTO multimonedas (id, modulo, tipo_doc, nro_fc, nro_fv, codprov, id_mov, fecha, "
                                  "mm_con, mm_fac, mm_valor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QUuid::createUuid().toString(QUuid::WithoutBraces), k.modulo, k.tipo_doc, k.nro_fc, k.nro_fv,
                    k.codprov, k.id_mov, fecha_o_nulo(fecha), mm_con, mm_fac, mm_valor});
    } else {
        c.ejecutar(llamada(c, "registrar_multimonedas", {k.modulo, k.tipo_doc, k.nro_fc, k.nro_fv, k.codprov, k.id_mov,
                                                           fecha_o_nulo(fecha), mm_con, mm_fac, mm_valor}));
    }
    t.confirmar();
}

QList<ValorMultimoneda> consultarMMValor(Conexion& c, const ClaveMultimoneda& k, double valor, int mon_id)
{
    QList<ValorMultimoneda> r;
    Recordset rs;
    if (c.es_sqlite()) {
        QVariantList valores;
        QString sql = QStringLiteral("SELECT m.mon_id, m.mon_des, mm.mm_fac, m.mon_sim, mm.mm_valor FROM multimonedas mm "
                                     "INNER JOIN monedas.moneda m ON m.mon_id = mm.mm_con WHERE ") +
                      condicion_documento(k, &valores, true) + QStringLiteral(" AND (? = 0 OR mm.mm_con = ?)");
        valores << mon_id << mon_id;
        rs.abrir(c, sql, valores);
    } else {
        rs.abrir(c, llamada(c, "consultarMMValor", {k.modulo, k.tipo_doc, k.nro_fc, k.codprov, k.nro_fv, k.id_mov, valor, mon_id}));
    }
    for (; !rs.eof(); rs.siguiente()) {
        ValorMultimoneda v;
        v.mon_id = rs.entero(QStringLiteral("mon_id"));
        v.mon_des = rs.texto(QStringLiteral("mon_des"));
        v.mm_fac = rs.texto(QStringLiteral("mm_fac"));
        v.mon_sim = rs.texto(QStringLiteral("mon_sim"));
        v.mm_valor = rs.doble(QStringLiteral("mm_valor"));
        v.valor = c.es_sqlite() ? convertir_multimoneda(v.mm_valor, v.mm_fac, valor) : rs.doble(QStringLiteral("valor"));
        r.append(v);
    }
    return r;
}

QList<NivelRecalculo> trae_recalculo(Conexion& c, int id)
{
    Recordset rs;
    if (c.es_sqlite()) {
        if (id == 0)
            rs.abrir(c, QStringLiteral("SELECT rec_id, rec_desc, rec_nivel FROM recalculo ORDER BY rec_nivel"));
        else
            rs.abrir(c, QStringLiteral("SELECT rec_id, rec_desc, rec_nivel FROM recalculo WHERE rec_id = ?"), {id});
    } else {
        rs.abrir(c, llamada(c, "trae_recalculo", {id}));
    }
    QList<NivelRecalculo> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("rec_id")), rs.texto(QStringLiteral("rec_desc")), rs.entero(QStringLiteral("rec_nivel"))});
    return r;
}

void crear_recalculo(Conexion& c, int id, const QString& descripcion, int nivel)
{
    if (!c.es_sqlite()) {
        c.ejecutar(llamada(c, "crear_recalculo", {id, descripcion, nivel}));
    } else if (id == 0) {
        c.ejecutar(QStringLiteral("INSERT INTO recalculo (rec_desc, rec_nivel) VALUES (?, ?)"), {descripcion, nivel});
    } else {
        c.ejecutar(QStringLiteral("UPDATE recalculo SET rec_desc = ?, rec_nivel = ? WHERE rec_id = ?"), {descripcion, nivel, id});
    }
}

void actualizar_beneficiario(Conexion& c, int id_mov, int tipo_beneficiario, const QString& tipo, const QString& codcli,
                             const QString& codprov, int trabajador, int otros, const QString& beneficiario)
{
    Transaccion t(c);
    if (!c.es_sqlite()) {
        c.ejecutar(llamada(c, "actualizar_beneficiario", {id_mov, tipo_beneficiario, tipo, codcli, codprov, trabajador, otros, beneficiario}));
        t.confirmar();
        return;
    }
    QString columnas;
    QVariantList valores;
    switch (tipo_beneficiario) {
    case 0:
        columnas = QStringLiteral("tipo_benef = 0, codprov = '', id_trabajador = 0, id_benef = 0, tipo = ?, codcli = ?, beneficiario = ?");
        valores = {tipo, codcli, beneficiario};
        break;
    case 1:
        columnas = QStringLiteral("tipo_benef = 1, tipo = '', codcli = '', id_trabajador = 0, id_benef = 0, codprov = ?, beneficiario = ?");
        valores = {codprov, beneficiario};
        break;
    case 2:
        columnas = QStringLiteral("tipo_benef = 2, tipo = '', codcli = '', codprov = '', id_benef = 0, id_trabajador = ?, beneficiario = ?");
        valores = {trabajador, beneficiario};
        break;
    case 3:
        columnas = QStringLiteral("tipo_benef = 3, tipo = '', codcli = '', codprov = '', id_trabajador = 0, id_benef = ?, beneficiario = ?");
        valores = {otros, beneficiario};
        break;
    default:
    {
        // the server's routine refuses a kind it has no case for (error 1339)
        const QString texto = QStringLiteral("Case not found for CASE statement");
        const FallaTraducida t = traducir_falla(Backend::MySQL, QStringLiteral("1339"), texto, {});
        throw ErrorBD(t.falla, t.mensaje, texto, QStringLiteral("actualizar_beneficiario"));
    }
    }
    c.ejecutar(QStringLiteral("UPDATE enc_cxp SET ") + columnas + QStringLiteral(" WHERE id_mov = ?"), valores + QVariantList{id_mov});
    c.ejecutar(QStringLiteral("UPDATE enc_cxc SET ") + columnas + QStringLiteral(" WHERE id_mov_be = ?"), valores + QVariantList{id_mov});
    t.confirmar();
}

int sp_esConsolidado(Conexion& c, const QString& tipo_cliente, const QString& codigo_cliente)
{
    Recordset rs;
    if (c.es_sqlite())
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS total FROM encventa WHERE tipo = ? AND codcli = ? AND porc_ret_iva <> 0"),
                 {tipo_cliente, codigo_cliente});
    else
        rs.abrir(c, llamada(c, "sp_esConsolidado", {tipo_cliente, codigo_cliente}));
    return rs.eof() ? 0 : rs.entero(QStringLiteral("total"));
}

void ActualizarFactura(Conexion& c, int factura)
{
    Transaccion t(c);
    if (!c.es_sqlite()) {
        c.ejecutar(llamada(c, "ActualizarFactura", {factura}));
        t.confirmar();
        return;
    }
    QList<qlonglong> numeros;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = 'FV' AND numero >= ? ORDER BY numero DESC"), {factura});
        for (; !rs.eof(); rs.siguiente())
            numeros.append(rs.entero_largo(QStringLiteral("numero")));
    }
    // from the highest number down, so that every new number is free when it is written
    for (const qlonglong a : numeros) {
        c.ejecutar(QStringLiteral("UPDATE encventa SET numero = ? WHERE numero = ? AND tipo_doc = 'FV'"), {a + 1, a});
        c.ejecutar(QStringLiteral("UPDATE ren_cxc SET numero = ? WHERE numero = ? AND tipo_doc = 'FV'"), {a + 1, a});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_fv = ? WHERE mi_nro_fv = ? AND mi_tipo_doc = 'FV'"), {a + 1, a});
    }
    t.confirmar();
}

}  // namespace morvel
