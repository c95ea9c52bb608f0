#include "masters/tipos_articulo.h"

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"

#include <QFile>

#include <algorithm>

namespace morvel {

namespace {

TipoArticulo tipo_de(const Recordset& rs)
{
    return {rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")),
            rs.texto(QStringLiteral("cc_venta")), rs.texto(QStringLiteral("cc_compra")),
            rs.texto(QStringLiteral("alias")),    rs.texto(QStringLiteral("id_lae"))};
}

const QString kColumnas = QStringLiteral("codigo, descripcion, cc_venta, cc_compra, alias, id_lae");

}  // namespace

std::vector<TipoArticulo> leer_tipos_articulo()
{
    std::vector<TipoArticulo> l;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM tipoart ORDER BY descripcion").arg(kColumnas));
    for (; !rs.eof(); rs.siguiente())
        l.push_back(tipo_de(rs));
    return l;
}

std::optional<TipoArticulo> leer_tipo_articulo(const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM tipoart WHERE codigo = ?").arg(kColumnas), {codigo});
    if (rs.eof())
        return std::nullopt;
    return tipo_de(rs);
}

QString guardar_tipo_articulo(const TipoArticulo& t, const QString& titulo, const PreguntaCuentas& preguntar)
{
    Conexion& c = conexion();
    const bool existe = leer_tipo_articulo(t.codigo).has_value();
    // The questions come before anything is written, so that no transaction waits on the user.
    const bool poner_venta = existe && !t.cc_venta.trimmed().isEmpty() && preguntar && preguntar(true);
    const bool poner_compra = existe && !t.cc_compra.trimmed().isEmpty() && preguntar && preguntar(false);
    return unidad_de_trabajo(c, [&] {
        QString accion;
        if (existe) {
            accion = QStringLiteral("Modificó");
            c.ejecutar(QStringLiteral("UPDATE tipoart SET descripcion = ?, cc_venta = ?, cc_compra = ?, alias = ?, id_lae = ? "
                                      "WHERE codigo = ?"),
                       {t.descripcion, t.cc_venta.trimmed(), t.cc_compra.trimmed(), t.alias.trimmed(), t.id_lae, t.codigo});
            // The type's articles without an account take the type's one in any case; the answer to the
            // question decides only over those that already name one.
            for (const bool venta : {true, false}) {
                const QString& cuenta = venta ? t.cc_venta : t.cc_compra;
                if (cuenta.trimmed().isEmpty())
                    continue;
                const QString columna = venta ? QStringLiteral("cc_venta") : QStringLiteral("cc_compra");
                const bool todas = venta ? poner_venta : poner_compra;
                c.ejecutar(QStringLiteral("UPDATE articulos SET %1 = ? WHERE gruart = ?%2")
                               .arg(columna, todas ? QString() : QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(columna)),
                           {cuenta, t.codigo});
            }
        } else {
            accion = QStringLiteral("Registró");
            c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion, cc_venta, cc_compra, alias, id_lae) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {t.codigo, t.descripcion, t.cc_venta.trimmed(), t.cc_compra.trimmed(), t.alias, t.id_lae});
            c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET tipoart = ?"), {t.codigo});
        }
        registrar_auditoria(c, sesion().usuario_nombre, accion + QLatin1Char(' ') + titulo + QLatin1Char(' ') + t.descripcion,
                            QStringLiteral("Maestros"));
        return accion;
    });
}

void eliminar_tipo_articulo(const QString& codigo, const QString& descripcion, const QString& titulo)
{
    // The list's "(Nuevo)" row carries no code: there is no type to delete.
    if (codigo.isEmpty())
        throw ErrorBD(QStringLiteral("No existe el tipo de artículo \"%1\"").arg(codigo));
    Conexion& c = conexion();
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("codigo FROM articulos WHERE gruart = ?")), {codigo});
    if (!rs.eof())
        throw ErrorBD(QStringLiteral("El tipo de artículo ") + codigo +
                      QStringLiteral(" tiene artículos asignados, no se puede eliminar"));
    rs.cerrar();
    unidad_de_trabajo(c, [&] {
        // a type another workstation deleted meanwhile deletes nothing and is audited all the same
        c.ejecutar(QStringLiteral("DELETE FROM tipoart WHERE codigo = ?"), {codigo});
        registrar_auditoria(c, sesion().usuario_nombre, QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + descripcion,
                            QStringLiteral("Maestros"));
    });
}

ResultadoImportacionTipos importar_tipos_articulo(const QString& ruta, bool con_titulo, bool borrar)
{
    ResultadoImportacionTipos r;
    Conexion& c = conexion();
    // A file without data lines imports nothing; blank lines are skipped as lines without a code.
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        r.error = archivo.error;
        return r;
    }
    // Nor is the deletion asked for run when no line gives a type to write.
    const bool con_datos = std::any_of(archivo.lineas.cbegin(), archivo.lineas.cend(),
                                       [](const LineaImportacion& l) { return !l.campo(0).trimmed().isEmpty(); });
    int linea = 0;
    try {
        const auto limite = [&](const char* columna) {
            return limite_columna(c, QStringLiteral("tipoart"), QLatin1String(columna));
        };
        unidad_de_trabajo(c, [&] {
            r.lineas = 0;
            if (borrar && con_datos)
                c.ejecutar(QStringLiteral("DELETE FROM tipoart"));
            for (const LineaImportacion& l : archivo.lineas) {
                linea = l.numero();
                if (l.campo(0).trimmed().isEmpty())
                    continue;
                l.exigir_campos(5);
                const QVariantList f{l.texto(0, QStringLiteral("Código"), limite("codigo")),
                                     l.texto(1, QStringLiteral("Descripción"), limite("descripcion")),
                                     l.texto(2, QStringLiteral("Alias"), limite("alias")),
                                     l.texto(3, QStringLiteral("CC Venta"), limite("cc_venta")),
                                     l.texto(4, QStringLiteral("CC Compra"), limite("cc_compra"))};
                if (c.ejecutar(QStringLiteral("UPDATE tipoart SET descripcion = ?, alias = ?, cc_venta = ?, cc_compra = ? "
                                              "WHERE codigo = ?"),
                               {f[1], f[2], f[3], f[4], f[0]}) == 0) {
                    c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion, alias, cc_venta, cc_compra) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               f);
                    c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET tipoart = ?"), {f[0]});
                }
                ++r.lineas;
            }
        });
        r.ok = true;
    } catch (const ErrorLinea& e) {
        r.lineas = 0;
        r.error = e.texto();
    } catch (const ErrorBD& e) {
        r.lineas = 0;
        r.error = ErrorLinea{linea, e.mensaje()}.texto();
    }
    return r;
}

}  // namespace morvel
