#include "app/usuarios.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cstdlib>

namespace morvel {

namespace {

const QString kModulo = QStringLiteral("Configuración");

int bandera(bool b) { return b ? int(sesion().dialecto_verdadero) : 0; }

// An empty box stores an empty text (never Null), on both back ends.
QString hash_o_vacio(const QString& secreto) { return secreto.isEmpty() ? QStringLiteral("") : cifrar_secreto(secreto); }

void auditar(Conexion& c, const QString& accion) { registrar_auditoria(c, sesion().usuario_nombre, accion, kModulo); }

struct Secretos {
    QString clave;
    QString supervisor;
};

Secretos secretos_guardados(Conexion& c, const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT id_password, id_clave FROM vendedores WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof()) return {};
    return {rs.texto(QStringLiteral("id_password")), rs.texto(QStringLiteral("id_clave"))};
}

// The row's values in the insert order of the copy and the save.
QVariantList valores_insercion(const DatosUsuario& u, const QString& clave, const QString& supervisor, int dpto, int id_alm) {
    return {u.tipo, u.codigo, u.nombre, u.sexo, u.edocivil, u.tel1, u.direccion, u.id_login, clave,
            bandera(u.activo), supervisor, bandera(u.alerta_inv), bandera(u.lectura), bandera(u.incluir),
            bandera(u.modificar), bandera(u.eliminar), bandera(u.inventario), dpto, bandera(u.pagos), u.email,
            bandera(u.mod_cv), bandera(u.pedido), bandera(u.cajero), id_alm, u.tipou, bandera(u.pre_vta), u.campus,
            bandera(u.avanzado)};
}

const QString kColumnasInsercion = QStringLiteral(
    "tipo, codigo, nombre, sexo, edocivil, tel1, direccion, id_login, id_password, activo, id_clave, alerta_inv, "
    "lectura, incluir, modificar, eliminar, inventario, dpto, pagos, email, mod_cv, pedido, cajero, id_alm, tipou, "
    "pre_vta, campus, avanzado");
const QString kMarcasInsercion = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");

}  // namespace

ResultadoUsuario guardar_usuario(Conexion& c, const DatosUsuario& u, const QStringList& documentos, const QString& titulo) {
    const QString clave = hash_o_vacio(u.clave);
    const QString supervisor = hash_o_vacio(u.clave_supervisor.trimmed());

    const bool nuevo = unidad_de_trabajo(c, [&] {
        QString sql = QStringLiteral(
            "UPDATE vendedores SET activo = ?, cajero = ?, id_login = ?, direccion = ?, tel1 = ?, edocivil = ?, sexo = ?, "
            "nombre = ?, email = ?, alerta_inv = ?, lectura = ?, pedido = ?, incluir = ?, modificar = ?, eliminar = ?, "
            "inventario = ?, pagos = ?, avanzado = ?, pre_vta = ?, dpto = ?, id_alm = ?, tipou = ?, campus = ?, mod_cv = ?");
        QVariantList v{bandera(u.activo), bandera(u.cajero), u.id_login, u.direccion, u.tel1, u.edocivil, u.sexo, u.nombre,
                       u.email, bandera(u.alerta_inv), bandera(u.lectura), bandera(u.pedido), bandera(u.incluir),
                       bandera(u.modificar), bandera(u.eliminar), bandera(u.inventario), bandera(u.pagos),
                       bandera(u.avanzado), bandera(u.pre_vta), u.dpto, u.id_alm, u.tipou, u.campus, bandera(u.mod_cv)};
        if (!clave.isEmpty()) {
            sql += QStringLiteral(", id_password = ?");
            v << clave;
        }
        if (!supervisor.isEmpty()) {
            sql += QStringLiteral(", id_clave = ?");
            v << supervisor;
        }
        sql += QStringLiteral(" WHERE tipo = ? AND codigo = ?");
        v << u.tipo << u.codigo;
        const bool nuevo = c.ejecutar(sql, v) == 0;
        if (nuevo)
            c.ejecutar(QStringLiteral("INSERT INTO vendedores (%1) VALUES (%2)").arg(kColumnasInsercion, kMarcasInsercion),
                       valores_insercion(u, clave, supervisor, u.dpto, u.id_alm));
        guardar_documentos_usuario(c, u.tipo, u.codigo, documentos);
        auditar(c, (nuevo ? QStringLiteral("Registró ") : QStringLiteral("Modificó ")) + titulo + QLatin1Char(' ') + u.nombre);
        return nuevo;
    });
    return nuevo ? ResultadoUsuario::Registrado : ResultadoUsuario::Modificado;
}

void eliminar_usuario(Conexion& c, const QString& tipo, const QString& codigo, const QString& nombre, const QString& titulo) {
    unidad_de_trabajo(c, [&] {
        // The menu rights and document types stay with the identity: a user created again
        // under the same letter and number finds them.
        c.ejecutar(QStringLiteral("DELETE FROM pro_usuario WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
        c.ejecutar(QStringLiteral("DELETE FROM vendedores WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    });
    auditar(c, QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + nombre);
}

std::optional<DatosUsuario> cargar_usuario(Conexion& c, const QString& codigo) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT * FROM vendedores WHERE codigo = ?"), {codigo});
    if (rs.eof()) return std::nullopt;
    const auto txt = [&](const char* n) {
        const QString k = QString::fromLatin1(n);
        return rs.tiene_campo(k) ? rs.texto(k) : QString();
    };
    const auto num = [&](const char* n) {
        const QString k = QString::fromLatin1(n);
        return rs.tiene_campo(k) ? rs.entero(k) : 0;
    };
    DatosUsuario u;
    u.tipo = txt("tipo");
    u.codigo = txt("codigo");
    u.nombre = txt("nombre");
    u.sexo = txt("sexo");
    u.edocivil = txt("edocivil");
    u.tel1 = txt("tel1");
    u.direccion = txt("direccion");
    u.id_login = txt("id_login");
    u.email = txt("email");
    u.activo = num("activo") != 0;
    u.cajero = num("cajero") != 0;
    u.alerta_inv = num("alerta_inv") != 0;
    u.inventario = num("inventario") != 0;
    u.lectura = num("lectura") != 0;
    u.incluir = num("incluir") != 0;
    u.modificar = num("modificar") != 0;
    u.eliminar = num("eliminar") != 0;
    u.pagos = num("pagos") != 0;
    u.pedido = num("pedido") != 0;
    u.mod_cv = num("mod_cv") != 0;
    u.avanzado = num("avanzado") != 0;
    u.pre_vta = num("pre_vta") != 0;
    u.dpto = num("dpto");
    u.id_alm = num("id_alm");
    u.tipou = num("tipou");
    u.campus = num("campus");
    return u;
}

QList<Modulo> modulos_usuario(Conexion& c, const QString& tipo, const QString& codigo, bool asignados) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, descripcion FROM menu WHERE LENGTH(codigo) = 2 AND codigo %1 IN "
                            "(SELECT men_id FROM permisologia WHERE tipo = ? AND codigo = ?) ORDER BY codigo")
                 .arg(asignados ? QString() : QStringLiteral("NOT")),
             {tipo, codigo});
    QList<Modulo> r;
    for (; !rs.eof(); rs.siguiente()) r.append({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion"))});
    return r;
}

int conceder_modulos(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& modulos,
                     const Banderas& b) {
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const QString& m : modulos)
            n += c.ejecutar(
                QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar, pedido) "
                               "SELECT m.codigo, ?, ?, ?, ?, ?, ?, ? FROM menu m WHERE m.codigo LIKE ?"),
                {tipo, codigo, bandera(b.lectura), bandera(b.incluir), bandera(b.modificar), bandera(b.eliminar),
                 bandera(b.pedido), m + QLatin1Char('%')});
        return n;
    });
}

int revocar_modulos(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& modulos) {
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const QString& m : modulos)
            n += c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE tipo = ? AND codigo = ? AND men_id LIKE ?"),
                            {tipo, codigo, m + QLatin1Char('%')});
        return n;
    });
}

bool validar_documento(Conexion& c, const QString& tipo, const QString& codigo, const QString& tipo_doc) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tv_td FROM td_vend WHERE tv_tipo = ? AND tv_codigo = ? AND tv_td = ?"),
             {tipo, codigo, tipo_doc});
    return !rs.eof();
}

void guardar_documentos_usuario(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& documentos) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM td_vend WHERE tv_tipo = ? AND tv_codigo = ?"), {tipo, codigo});
        for (const QString& d : documentos)
            c.ejecutar(QStringLiteral("INSERT INTO td_vend (tv_tipo, tv_codigo, tv_td) VALUES (?, ?, ?)"), {tipo, codigo, d});
    });
}

QList<EntradaPermiso> entradas_modulo(Conexion& c, const QString& modulo, const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT m.codigo, m.descripcion, m.principal, (SELECT COUNT(*) FROM permisologia p WHERE "
                            "p.men_id = m.codigo AND p.tipo = ? AND p.codigo = ?) AS n FROM menu m "
                            "WHERE m.codigo LIKE ? AND LENGTH(m.codigo) > 2 ORDER BY m.codigo"),
             {tipo, codigo, modulo + QLatin1Char('%')});
    QList<EntradaPermiso> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")),
                  rs.entero(QStringLiteral("principal")) != 0, rs.entero(QStringLiteral("n")) > 0});
    return r;
}

void cambiar_entrada(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo, bool conceder) {
    if (conceder)
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, ?, ?, 0, -1, -1, -1)"),
                   {men_id, tipo, codigo});
    else
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = ? AND codigo = ?"), {men_id, tipo, codigo});
}

std::optional<Banderas> leer_permiso_item(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT lectura, incluir, modificar, eliminar FROM permisologia WHERE men_id = ? AND tipo = ? "
                            "AND codigo = ?"),
             {men_id, tipo, codigo});
    if (rs.eof()) return std::nullopt;
    const auto uno = [&](const char* n) { return std::abs(rs.entero(QString::fromLatin1(n))) == 1; };
    Banderas b;
    b.lectura = uno("lectura");
    b.incluir = uno("incluir");
    b.modificar = uno("modificar");
    b.eliminar = uno("eliminar");
    return b;
}

void guardar_permiso_item(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo, const Banderas& b) {
    c.ejecutar(QStringLiteral("UPDATE permisologia SET lectura = ?, incluir = ?, modificar = ?, eliminar = ? WHERE men_id = ? "
                              "AND tipo = ? AND codigo = ?"),
               {bandera(b.lectura), bandera(b.incluir), bandera(b.modificar), bandera(b.eliminar), men_id, tipo, codigo});
}

QStringList empresas_exportables(Conexion& c) {
    QStringList r;
    if (!c.es_mysql()) return r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SHOW DATABASES"));
    const QString actual = sesion().empresa_seleccionada.toUpper();
    // The database the connection is open on is the current company too, also after a login
    // through a data source, which leaves empresa_seleccionada as it was: a copy into it would
    // delete the user's rights and then copy them from the rows it has just deleted.
    const QString propia = c.base_datos().toUpper();
    for (; !rs.eof(); rs.siguiente()) {
        const QString n = rs.campo(0).toString();
        const QString m = n.toUpper();
        if (m.left(3) == QLatin1String("PVN") && m != actual && m != propia) r << n;
    }
    return r;
}

void copiar_usuario(Conexion& c, const QString& base, const DatosUsuario& u) {
    const Secretos guardados = secretos_guardados(c, u.tipo, u.codigo);
    const QString clave = u.clave.isEmpty() ? guardados.clave : cifrar_secreto(u.clave);
    const QString supervisor = u.clave_supervisor.trimmed().isEmpty() ? guardados.supervisor
                                                                      : cifrar_secreto(u.clave_supervisor.trimmed());
    const QString d = identificador(base, c.backend()) + QLatin1Char('.');
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM %1pro_usuario WHERE tipo = ? AND codigo = ?").arg(d), {u.tipo, u.codigo});
        c.ejecutar(QStringLiteral("DELETE FROM %1td_vend WHERE tv_tipo = ? AND tv_codigo = ?").arg(d), {u.tipo, u.codigo});
        c.ejecutar(QStringLiteral("DELETE FROM %1permisologia WHERE tipo = ? AND codigo = ?").arg(d), {u.tipo, u.codigo});
        c.ejecutar(QStringLiteral("DELETE FROM %1vendedores WHERE tipo = ? AND codigo = ?").arg(d), {u.tipo, u.codigo});
        c.ejecutar(QStringLiteral("INSERT INTO %1vendedores (%2) VALUES (%3)").arg(d, kColumnasInsercion, kMarcasInsercion),
                   valores_insercion(u, clave, supervisor, 0, 0));
        c.ejecutar(QStringLiteral("INSERT INTO %1permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar, pedido) "
                                  "SELECT men_id, tipo, codigo, lectura, incluir, modificar, eliminar, pedido FROM permisologia "
                                  "WHERE tipo = ? AND codigo = ?")
                       .arg(d),
                   {u.tipo, u.codigo});
        c.ejecutar(QStringLiteral("INSERT INTO %1td_vend (tv_tipo, tv_codigo, tv_td) SELECT tv_tipo, tv_codigo, tv_td FROM td_vend "
                                  "WHERE tv_tipo = ? AND tv_codigo = ?")
                       .arg(d),
                   {u.tipo, u.codigo});
    });
}

}  // namespace morvel
