#include "app/valores_login.h"

#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {
// A value of the user's row that must be there and not Null (ErrorBD otherwise).
QVariant obligatorio(const Recordset& rs, const char* campo)
{
    const QVariant v = rs.campo(QString::fromLatin1(campo));
    if (v.isNull())
        throw ErrorBD(texto_uso_no_valido_null() + QStringLiteral(" (%1)").arg(QString::fromLatin1(campo)));
    return v;
}

// A column that the start-up upgrade adds to `vendedores`: the login runs before that upgrade,
// so a company that has not had it yet (a new one at its first login) lacks the column, which
// then reads as Null (0 or empty) without a message. A Null the column holds is a failure where
// the value must not be Null.
QVariant agregado_por_arranque(const Recordset& rs, const char* campo, bool obligado)
{
    if (!existe_campo_recordset(rs, QString::fromLatin1(campo)))
        return QVariant();
    return obligado ? obligatorio(rs, campo) : rs.campo(QString::fromLatin1(campo));
}

// One step of the login values: a failure is shown and the value keeps what it held; the next
// step runs.
template <class F>
void paso(const FalloLogin& fallo, F&& f)
{
    try {
        f();
    } catch (const ErrorBD& e) {
        if (fallo)
            fallo(e.mensaje());
    }
}
}  // namespace

void fijar_piezas_dialecto(Backend b)
{
    Sesion& s = sesion();
    s.dialecto_top_1.clear();
    s.dialecto_limit_1.clear();
    static_cast<Dialecto&>(s) = Dialecto::para(b);
}

void fijar_valores_login(const Recordset& usuario, const FalloLogin& fallo)
{
    Sesion& s = sesion();
    s.usuario_departamento = 0;
    paso(fallo, [&] { s.usuario_clave_autorizacion = a_texto(agregado_por_arranque(usuario, "id_clave", false)); });
    paso(fallo, [&] { s.usuario_nombre = a_texto(obligatorio(usuario, "nombre")); });
    paso(fallo, [&] { s.usuario_cajero = static_cast<short>(a_entero(agregado_por_arranque(usuario, "cajero", true))); });
    paso(fallo, [&] { s.usuario_login = a_texto(obligatorio(usuario, "id_login")); });
    paso(fallo, [&] {
        s.usuario_alerta_inventario = static_cast<short>(a_entero(agregado_por_arranque(usuario, "alerta_inv", true)));
    });
    paso(fallo, [&] {
        s.usuario_tipo_codigo =
            a_texto(obligatorio(usuario, "tipo")) + QLatin1Char(';') + a_texto(obligatorio(usuario, "codigo"));
    });
    s.usuario_sede = 0;
    s.usuario_sede_nombre.clear();
    if (existe_campo_recordset(usuario, QStringLiteral("campus"))) {
        paso(fallo, [&] {
            s.usuario_sede = a_entero(obligatorio(usuario, "campus"));
            if (s.usuario_sede >= 1) {
                Recordset& rs = s.rs_formulario;
                cerrar_recordset(rs);
                rs.abrir(QStringLiteral("SELECT cam_des FROM campus WHERE cam_id = ?"), {s.usuario_sede});
                if (!rs.eof())
                    s.usuario_sede_nombre = a_texto(rs.campo(QStringLiteral("cam_des")));
                rs.cerrar();
            }
        });
    }
    paso(fallo, [&] {
        const QVariant dpto = agregado_por_arranque(usuario, "dpto", false);
        if (!dpto.isNull())
            s.usuario_departamento = a_entero(dpto);
    });
    s.usuario_almacen = 0;
    paso(fallo, [&] {
        const QVariant alm = agregado_por_arranque(usuario, "id_alm", false);
        if (!alm.isNull())
            s.usuario_almacen = a_entero(alm);
    });
    paso(fallo, [&] { s.usuario_tipo = a_entero(agregado_por_arranque(usuario, "tipou", true)); });
}

}  // namespace morvel
