#include "app/arranque.h"

#include "app/despacho.h"
#include "app/menus.h"
#include "config/configuracion_empresa.h"
#include "config/esquema_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "schema/actualizacion.h"

#include <QCoreApplication>
#include <QStringList>

namespace morvel {

void cargar_ajustes_empresa(Conexion& c) {
    // The company settings (config/): every value of the record, each failure shown.
    cargar_configuracion_empresa(c, empresa());
}

bool autorizar_salida(const QObject* pagina) {
    const auto& s = sesion();
    if (s.usuario_cajero == 0 && empresa().empresa_cajero == 0) return true;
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
    borrar_archivos_temporales();
    QCoreApplication::quit();
}

}  // namespace morvel

namespace morvel {

int retirar_codigos_menu(Conexion& c) {
    QStringList marcas;
    QVariantList codigos;
    for (const char* k : codigos_retirados()) {
        marcas << QStringLiteral("?");
        codigos << QString::fromUtf8(k);
    }
    const QString lista = marcas.join(QLatin1Char(','));
    try {
        return unidad_de_trabajo(c, [&] {
            c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id IN (%1)").arg(lista), codigos);
            return c.ejecutar(QStringLiteral("DELETE FROM menu WHERE codigo IN (%1)").arg(lista), codigos);
        });
    } catch (const std::exception&) {
        // A catalogue that cannot be changed yet (no table, older shape) is left as it is.
        return 0;
    }
}

}  // namespace morvel

namespace morvel {

namespace {

// MariaDB only: the tables the triggers watch exist but a trigger is missing after the start-up
// upgrade, which creates them, so the database user may not create triggers.
bool faltan_disparadores(Conexion& c) {
    if (c.es_sqlite() || (disparadores_saldos_presentes(c) && indice_texto_articulos_presente(c))) return false;
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND "
                                   "TABLE_NAME IN ('articulos', 'articulos_texto', 'det_mov_inv', 'enc_mov_inv', "
                                   "'saldo_inv_periodo')"));
        return rs.campo(0).toInt() == 5;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace

QString texto_conexion_perdida(const QString& paso, const QString& error) {
    return QStringLiteral("Se perdió la conexión con la base de datos mientras se actualizaba la empresa") +
           (paso.isEmpty() ? QString() : QStringLiteral(" (paso %1)").arg(paso)) + QStringLiteral(": ") + error +
           QStringLiteral("\rLa actualización no terminó. Entre de nuevo a la empresa.");
}

bool preparar_empresa(Conexion& c, const std::function<void(const QString& texto, bool pausa)>& aviso) {
    // Each step handles its own failures: a failing upgrade statement is passed over. A lost
    // connection is not: nothing after it could work.
    const ResultadoLista r = actualizar_esquema_inicio(c, aviso);
    if (r.conexion_perdida) {
        mostrar_advertencia(texto_conexion_perdida(r.etiqueta_conexion, r.error_conexion));
        return false;
    }
    monedas::preparar_esquema_monedas(c);
    retirar_codigos_menu(c);
    cargar_ajustes_empresa(c);
    // (nothing is shown: the figures are right without the triggers, only slower; the log says why)
    if (faltan_disparadores(c)) qWarning("%s", qUtf8Printable(texto_sin_disparadores()));
    return true;
}

QString texto_sin_disparadores() {
    return QStringLiteral("El usuario de la base de datos no tiene permiso para crear disparadores (TRIGGER) en esta "
                          "empresa: las cifras son correctas, pero las existencias a una fecha y la búsqueda de artículos "
                          "serán más lentas.\rPida al administrador de la base de datos el permiso TRIGGER sobre esta base "
                          "de datos y entre de nuevo a la empresa.");
}

}  // namespace morvel
