#include "config/datos_empresa.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/sesion.h"

#include <QComboBox>
#include <QFile>
#include <QStringList>

namespace morvel {

void guardar_registro_empresa(Conexion& c, const QVariantMap& valores) {
    QStringList columnas;
    QVariantList datos;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        columnas << it.key();
        datos << it.value();
    }
    unidad_de_trabajo(c, [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) AS n FROM empresa"));
        const bool hay = rs.entero(QStringLiteral("n")) > 0;
        rs.cerrar();
        if (hay) {
            QStringList asignaciones;
            for (const QString& k : columnas) asignaciones << k + QStringLiteral(" = ?");
            c.ejecutar(QStringLiteral("UPDATE empresa SET ") + asignaciones.join(QStringLiteral(", ")), datos);
        } else {
            QStringList marcas;
            for (qsizetype i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
            c.ejecutar(QStringLiteral("INSERT INTO empresa (%1) VALUES (%2)")
                           .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                       datos);
        }
    });
}

QVariant foto_logo(const QString& ruta_logo) {
    if (ruta_logo.isEmpty()) return QByteArray("");
    QFile f(ruta_logo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int asignar_cuenta_movimientos_bancos(Conexion& c, bool pagos, const QString& cuenta) {
    const QString tabla = pagos ? QStringLiteral("ren_cxp") : QStringLiteral("ren_cxc");
    return c.ejecutar(QStringLiteral("UPDATE %1 SET cc_mov = ? WHERE numero IS NOT NULL").arg(tabla), {cuenta});
}

void actualizar_centro_costo_igtf(Conexion& c, const QVariant& centro) {
    c.ejecutar(QStringLiteral("UPDATE empresa SET igtf_cc = ?"), {centro});
}

QString descripcion_cuenta(Conexion& c, const QString& codigo) { return buscar_descripcion_cuenta_contable(c, codigo); }

QString descripcion_articulo(Conexion& c, const QString& codigo) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {codigo});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion"));
}

QStringList codigos_cajas(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo FROM cuentas_bancarias WHERE caja = ?"), {sesion().dialecto_verdadero});
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("codigo"));
    return r;
}

}  // namespace morvel
