#include "app/login.h"

#include "app/consulta_impresion.h"
#include "core/db/cadena_conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

bool buscar_usuario(Conexion& c, const QString& login, const QString& clave, Recordset& rs) {
    rs.abrir(c, QStringLiteral("SELECT * FROM vendedores WHERE id_login = ?"), {login}, true);
    for (; !rs.eof(); rs.siguiente()) {
        const QString guardada = rs.texto(QStringLiteral("id_password"));
        if (!verificar_secreto(guardada, clave)) continue;
        rehacer_secreto_si_claro(c, QStringLiteral("id_password"), guardada, clave, rs.texto(QStringLiteral("tipo")),
                                 rs.texto(QStringLiteral("codigo")));
        return true;
    }
    return false;
}

void cargar_valores_login(Conexion& c, const Recordset& fila, ValoresLogin& v) {
    // A column that is missing throws (the login stops); a Null flag or number reads as 0.
    v.usuario_departamento = 0;
    v.usuario_clave_autorizacion = fila.texto(QStringLiteral("id_clave"));
    v.usuario_nombre = fila.texto(QStringLiteral("nombre"));
    v.usuario_cajero = static_cast<short>(fila.entero(QStringLiteral("cajero")));
    v.usuario_login = fila.texto(QStringLiteral("id_login"));
    v.usuario_alerta_inventario = static_cast<short>(fila.entero(QStringLiteral("alerta_inv")));
    v.usuario_tipo_codigo = fila.texto(QStringLiteral("tipo")) + QLatin1Char(';') + fila.texto(QStringLiteral("codigo"));
    v.usuario_sede = 0;
    v.usuario_sede_nombre.clear();
    if (existe_campo_recordset(fila, QStringLiteral("campus"))) {
        v.usuario_sede = fila.entero(QStringLiteral("campus"));
        if (v.usuario_sede >= 1) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT cam_des FROM campus WHERE cam_id = ?"), {v.usuario_sede});
            if (!rs.eof()) v.usuario_sede_nombre = rs.texto(QStringLiteral("cam_des"));
        }
    }
    v.usuario_departamento = fila.entero(QStringLiteral("dpto"));
    v.usuario_almacen = fila.entero(QStringLiteral("id_alm"));
    v.usuario_tipo = fila.entero(QStringLiteral("tipou"));
}

ResultadoLogin iniciar_sesion(const QString& palabra, const QString& empresa, const QString& login,
                              const QString& clave, const LineaLogin& linea) {
    if (empresa.trimmed().isEmpty()) {
        mostrar_advertencia(kDebeSeleccionarEmpresa);
        return ResultadoLogin::SinEmpresa;
    }
    if (empresa == kNinguno) return ResultadoLogin::Ninguno;

    Sesion& s = sesion();
    const QString cadena = cadena_conexion_empresa(palabra, empresa, linea);

    // The company is opened and the user checked on a connection of their own, so that a
    // failed attempt leaves the session as it was.
    ValoresLogin valores;
    Backend backend = Backend::Ninguno;
    {
        Conexion prueba;
        try {
            abrir_cadena_conexion(prueba, cadena, linea.clave());
        } catch (const std::exception& e) {
            mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
            return ResultadoLogin::EmpresaNoAbre;
        }
        try {
            Recordset rs;
            if (!buscar_usuario(prueba, login, clave, rs)) {
                mostrar_advertencia(kUsuarioNoExiste);
                return ResultadoLogin::UsuarioInvalido;
            }
            cargar_valores_login(prueba, rs, valores);
        } catch (const std::exception& e) {
            mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
            return ResultadoLogin::Error;
        }
        backend = prueba.backend();
    }

    try {
        if (s.conexion.abierta()) s.conexion.cerrar();
        s.cadena_conexion = cadena;
        abrir_cadena_conexion(s.conexion, cadena, linea.clave());
    } catch (const std::exception& e) {
        mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
        return ResultadoLogin::EmpresaNoAbre;
    }
    if (palabra == QLatin1String("PVNM")) s.empresa_seleccionada = empresa;

    const bool mysql = palabra == QLatin1String("MySql") || palabra == QLatin1String("PVNM");
    s.fijar(mysql ? Backend::MySQL : backend);
    static_cast<ValoresLogin&>(s) = valores;

    s.nombre_empresa_elegida = empresa;
    s.ruta_datos = carpeta_datos();
    if (palabra == QLatin1String("PVNM") && !linea.carpeta_datos().isEmpty()) s.ruta_datos = linea.carpeta_datos();

    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Dsn"), empresa);
    guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr"), login);

    s.consulta_impresion_ventas = construir_consulta_impresion_ventas(
        {s.dialecto_top_1, s.dialecto_limit_1, s.dialecto_concat_abre, s.dialecto_concat_separador,
         s.dialecto_concat_cierra, s.dialecto_funcion_si});
    return ResultadoLogin::Correcto;
}

}  // namespace morvel
