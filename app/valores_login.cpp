#include "app/valores_login.h"

#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {
QVariant obligatorio(const Recordset& rs, const char* campo)
{
    const QVariant v = rs.campo(QString::fromLatin1(campo));
    if (v.isNull())
        throw ErrorBD(QStringLiteral("Uso no válido de Null (%1)").arg(QString::fromLatin1(campo)));
    return v;
}

// A flag or number that the start-up upgrade adds to `vendedores`: the login runs before the
// upgrade, so a company that has not had it yet lacks the column, which then reads as 0.
QVariant agregado_por_arranque(const Recordset& rs, const char* campo)
{
    if (!existe_campo_recordset(rs, QString::fromLatin1(campo)))
        return 0;
    const QVariant v = rs.campo(QString::fromLatin1(campo));
    if (v.isNull())
        throw ErrorBD(QStringLiteral("Uso no válido de Null (%1)").arg(QString::fromLatin1(campo)));
    return v;
}
}  // namespace

void fijar_piezas_dialecto(Backend b)
{
    Sesion& s = sesion();
    s.dialecto_top_1.clear();
    s.dialecto_limit_1.clear();
    static_cast<Dialecto&>(s) = Dialecto::para(b);
}

void fijar_valores_login(const Recordset& usuario)
{
    Sesion& s = sesion();
    s.usuario_departamento = 0;
    s.usuario_clave_autorizacion = existe_campo_recordset(usuario, QStringLiteral("id_clave"))
                                       ? a_texto(usuario.campo(QStringLiteral("id_clave")))
                                       : QString();
    s.usuario_nombre = a_texto(obligatorio(usuario, "nombre"));
    s.usuario_cajero = static_cast<short>(a_entero(agregado_por_arranque(usuario, "cajero")));
    s.usuario_login = a_texto(obligatorio(usuario, "id_login"));
    s.usuario_alerta_inventario = static_cast<short>(a_entero(agregado_por_arranque(usuario, "alerta_inv")));
    s.usuario_tipo_codigo =
        a_texto(obligatorio(usuario, "tipo")) + QLatin1Char(';') + a_texto(obligatorio(usuario, "codigo"));
    s.usuario_sede = 0;
    s.usuario_sede_nombre.clear();
    if (existe_campo_recordset(usuario, QStringLiteral("campus"))) {
        s.usuario_sede = a_entero(usuario.campo(QStringLiteral("campus")));
        if (s.usuario_sede >= 1) {
            Recordset& rs = s.rs_formulario;
            cerrar_recordset(rs);
            rs.abrir(QStringLiteral("SELECT cam_des FROM campus WHERE cam_id = ?"), {s.usuario_sede});
            if (!rs.eof())
                s.usuario_sede_nombre = a_texto(rs.campo(QStringLiteral("cam_des")));
            rs.cerrar();
        }
    }
    const QVariant dpto = existe_campo_recordset(usuario, QStringLiteral("dpto")) ? usuario.campo(QStringLiteral("dpto"))
                                                                                  : QVariant();
    if (!dpto.isNull())
        s.usuario_departamento = a_entero(dpto);
    s.usuario_almacen = 0;
    const QVariant alm = existe_campo_recordset(usuario, QStringLiteral("id_alm"))
                             ? usuario.campo(QStringLiteral("id_alm"))
                             : QVariant();
    if (!alm.isNull())
        s.usuario_almacen = a_entero(alm);
    s.usuario_tipo = a_entero(agregado_por_arranque(usuario, "tipou"));
}

}  // namespace morvel
