#include "app/arranque.h"

#include "app/despacho.h"
#include "app/menus.h"
#include "config/configuracion_empresa.h"
#include "config/esquema_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "schema/actualizacion.h"

#include <QCoreApplication>

namespace morvel {

AjustesPrincipal& ajustes_principal() {
    static AjustesPrincipal a;
    return a;
}

void cargar_ajustes_empresa(Conexion& c) {
    AjustesEmpresa& e = empresa();
    AjustesPrincipal& a = ajustes_principal();
    // The company settings (config/): every value of the record, each failure shown.
    cargar_configuracion_empresa(c, e);
    a = AjustesPrincipal{};
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM empresa"));
        if (rs.eof()) return;
        auto entero = [&](const char* col) -> short {
            const QString n = QString::fromLatin1(col);
            return rs.tiene_campo(n) ? static_cast<short>(a_entero(rs.campo(n))) : short(0);
        };
        auto texto = [&](const char* col) {
            const QString n = QString::fromLatin1(col);
            return rs.tiene_campo(n) ? rs.texto(n) : QString();
        };
        a.dir_fiscal = texto("dirfiscal");
        a.consulta = entero("consulta");
        a.medico = entero("medico");
        a.clinica = entero("clinica");
        a.cajero = entero("cajero");
        a.oreceta = entero("oreceta");
        a.multimoneda = entero("multimoneda");
    } catch (const std::exception&) {
    }
}

bool autorizar_salida(const QObject* pagina) {
    const auto& s = sesion();
    if (s.usuario_cajero == 0 && ajustes_principal().cajero == 0) return true;
    const QString supervisor = pedir_clave_supervisor();
    if (supervisor.isEmpty()) return false;
    registrar_auditoria(QStringLiteral("Permitió salir del sistema ") + supervisor + QStringLiteral(" al usuario ") +
                            s.usuario_nombre,
                        pagina);
    return true;
}

void terminar_programa() {
    try {
        sesion().conexion.cerrar();
    } catch (const std::exception&) {
    }
    QCoreApplication::quit();
}

}  // namespace morvel

namespace morvel {

int agregar_codigos_menu(Conexion& c) {
    int agregados = 0;
    for (const CodigoMenuAgregado& k : codigos_agregados()) {
        const QString codigo = QString::fromUtf8(k.codigo);
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT codigo FROM menu WHERE codigo = ?"), {codigo});
            if (!rs.eof()) continue;
            rs.cerrar();
            Transaccion t(c);
            c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES (?, ?, 0)"),
                       {codigo, QString::fromUtf8(k.descripcion)});
            const QString origen = QString::fromUtf8(k.heredado_de);
            if (origen.isEmpty()) {
                c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, "
                                          "eliminar) SELECT ?, tipo, codigo, 0, -1, -1, -1 FROM vendedores"),
                           {codigo});
            } else {
                c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, "
                                          "eliminar) SELECT ?, tipo, codigo, lectura, incluir, modificar, eliminar "
                                          "FROM permisologia WHERE men_id = ?"),
                           {codigo, origen});
            }
            t.confirmar();
            ++agregados;
        } catch (const std::exception&) {
            // A catalogue that cannot take the code yet (no table, older shape) is left as it is.
        }
    }
    return agregados;
}

}  // namespace morvel

namespace morvel {

void preparar_empresa(Conexion& c, const std::function<void(const QString& texto, bool pausa)>& aviso) {
    // Each step handles its own failures: a failing upgrade statement is passed over.
    actualizar_esquema_inicio(c, aviso);
    monedas::preparar_esquema_monedas(c);
    agregar_codigos_menu(c);
    cargar_ajustes_empresa(c);
}

}  // namespace morvel
