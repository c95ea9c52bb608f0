#include "app/login.h"

#include "app/consulta_impresion.h"
#include "app/valores_login.h"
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
    // failed attempt leaves the session as it was. Each step shows its own failure and the
    // next one runs: on a company that does not open, the look-up and its test fail in turn
    // and the login ends with the unknown-user warning.
    {
        Conexion prueba;
        bool abierta = true;
        try {
            abrir_cadena_conexion(prueba, cadena, linea.clave());
        } catch (const std::exception& e) {
            mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
            abierta = false;
        }
        bool hallado = false;
        try {
            Recordset rs;
            hallado = buscar_usuario(prueba, login, clave, rs);
        } catch (const std::exception& e) {
            mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
            // the test of the look-up's result, which never opened
            mostrar_advertencia(kHaSucedidoError + kObjetoCerrado);
        }
        if (!hallado) {
            mostrar_advertencia(kUsuarioNoExiste);
            return abierta ? ResultadoLogin::UsuarioInvalido : ResultadoLogin::EmpresaNoAbre;
        }
    }

    // The session moves to the company. Should a later step fail, the earlier company, values
    // and pieces are put back.
    const QString cadena_anterior = s.cadena_conexion;
    const bool abierta_antes = s.conexion.abierta();
    const ValoresLogin valores_anteriores = s;
    const Dialecto piezas_anteriores = s;
    try {
        if (s.conexion.abierta()) s.conexion.cerrar();
        s.cadena_conexion = cadena;
        abrir_cadena_conexion(s.conexion, cadena, linea.clave());
        // a data source listed beside the server's databases may hold an SQLite company
        fijar_piezas_dialecto(palabra == QLatin1String("MySql") ? Backend::MySQL : s.conexion.backend());
        Recordset rs;
        if (!buscar_usuario(s.conexion, login, clave, rs)) throw ErrorBD(kUsuarioNoExiste);
        // a value that cannot be set is shown and keeps what it held: the login goes on
        fijar_valores_login(rs, [](const QString& m) { mostrar_advertencia(kHaSucedidoError + m); });
    } catch (const std::exception& e) {
        mostrar_advertencia(kHaSucedidoError + QString::fromUtf8(e.what()));
        static_cast<ValoresLogin&>(s) = valores_anteriores;
        static_cast<Dialecto&>(s) = piezas_anteriores;
        s.cadena_conexion = cadena_anterior;
        s.conexion.cerrar();
        if (abierta_antes) {
            try {
                abrir_cadena_conexion(s.conexion, cadena_anterior, linea.clave());
            } catch (const std::exception&) {
            }
        }
        return ResultadoLogin::Error;
    }
    if (palabra == QLatin1String("PVNM")) s.empresa_seleccionada = empresa;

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
