#include "accounting/detalle_cuenta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/valores.h"

namespace morvel {

QString documento_asiento(Conexion& c, const QString& modulo, const QString& numero, QString* tercero) {
    if (tercero) tercero->clear();
    const QString m = modulo.trimmed();
    QString sql;
    if (m == QLatin1String("Ventas"))
        sql = QStringLiteral("SELECT tipo_doc, numero, codcli FROM encventa WHERE nro_asi = ?");
    else if (m == QLatin1String("Compras"))
        sql = QStringLiteral("SELECT tipo_doc, numero, codprov FROM enccompra WHERE nro_asi = ?");
    else
        return QStringLiteral("N/A");
    try {
        Recordset rs;
        rs.abrir(c, sql, {numero});
        if (rs.eof()) return QStringLiteral("N/A");
        if (tercero) *tercero = a_texto(rs.campo(2));
        return a_texto(rs.campo(0)) + u' ' + a_texto(rs.campo(1));
    } catch (const ErrorBD&) {
        return QStringLiteral("N/A");
    }
}

std::vector<MovimientoCuenta> movimientos_cuenta(Conexion& c, const QString& cuenta, int anio) {
    std::vector<MovimientoCuenta> r;
    movimientos_cuenta(c, cuenta, anio, [&](const MovimientoCuenta& m) { r.push_back(m); });
    return r;
}

void movimientos_cuenta(Conexion& c, const QString& cuenta, int anio, const std::function<void(const MovimientoCuenta&)>& cada) {
    QString sql = QStringLiteral("SELECT a.as_numero, a.as_fecha, r.das_cc_asi, r.das_descripcion, r.das_debe, r.das_haber, "
                                 "r.das_registro, a.as_modulo FROM enc_asiento a INNER JOIN ren_asiento r ON a.as_id = r.das_id "
                                 "WHERE r.das_cc_asi = ?");
    QVariantList v{cuenta};
    if (anio > 0) {
        sql += QStringLiteral(" AND a.as_fecha >= ? AND a.as_fecha < ?");
        v << QDate(anio, 1, 1) << QDate(anio + 1, 1, 1);
    }
    sql += QStringLiteral(" ORDER BY a.as_fecha DESC, r.das_registro");
    Recordset rs;
    rs.abrir(c, sql, v, true);
    for (; !rs.eof(); rs.siguiente()) {
        MovimientoCuenta m;
        m.numero = rs.texto(QStringLiteral("as_numero"));
        m.fecha = rs.fecha(QStringLiteral("as_fecha"));
        m.cuenta = rs.texto(QStringLiteral("das_cc_asi"));
        m.descripcion = rs.texto(QStringLiteral("das_descripcion"));
        m.debe = rs.doble(QStringLiteral("das_debe"));
        m.haber = rs.doble(QStringLiteral("das_haber"));
        m.registro = rs.entero_largo(QStringLiteral("das_registro"));
        m.modulo = rs.texto(QStringLiteral("as_modulo"));
        m.documento = documento_asiento(c, m.modulo, m.numero, &m.tercero);
        cada(m);
    }
}

int mover_renglones_cuenta(Conexion& c, const std::vector<qlonglong>& registros, const QString& cuenta) {
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (qlonglong r : registros)
            n += c.ejecutar(QStringLiteral("UPDATE ren_asiento SET das_cc_asi = ? WHERE das_registro = ?"), {cuenta, r});
        return n;
    });
}

bool leer_datos_renglon(Conexion& c, qlonglong registro, DatosRenglon& d) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT das_codprov, das_tipo, das_codigo, das_id_trab, das_id_ben, das_id_obr, das_cc_banco, "
                               "das_documento FROM ren_asiento WHERE das_registro = ?"),
             {registro});
    if (rs.eof()) return false;
    d.codprov = rs.texto(QStringLiteral("das_codprov"));
    d.tipo = rs.texto(QStringLiteral("das_tipo"));
    d.codigo = rs.texto(QStringLiteral("das_codigo"));
    d.id_trab = rs.campo(QStringLiteral("das_id_trab"));
    d.id_ben = rs.campo(QStringLiteral("das_id_ben"));
    d.id_obr = rs.entero(QStringLiteral("das_id_obr"));
    d.cc_banco = rs.texto(QStringLiteral("das_cc_banco"));
    d.documento = rs.texto(QStringLiteral("das_documento"));
    return true;
}

void guardar_datos_renglon(Conexion& c, qlonglong registro, const DatosRenglon& d) {
    // the texts as typed, an empty one as an empty text (a null text would be written as NULL)
    auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    c.ejecutar(QStringLiteral("UPDATE ren_asiento SET das_codprov = ?, das_id_trab = ?, das_id_ben = ?, das_id_obr = ?, "
                              "das_cc_banco = ?, das_tipo = ?, das_codigo = ?, das_documento = ? WHERE das_registro = ?"),
               {texto(d.codprov), d.id_trab, d.id_ben, d.id_obr, texto(d.cc_banco), texto(d.tipo), texto(d.codigo),
                texto(d.documento), registro});
}

}  // namespace morvel
