#include "group/empresas_grupo.h"

#include "core/db/conexion.h"
#include "core/db/empresas.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/movimientos.h"

namespace morvel {

QString rechazo_grupo_sin_mysql()
{
    if (conexion().es_mysql())
        return {};
    return QStringLiteral("La facturación corporativa necesita que las empresas del grupo estén en un servidor MariaDB; "
                          "esta empresa es un archivo SQLite");
}

QString base_empresa_actual() { return conexion().base_datos(); }

QStringList empresas_grupo()
{
    QStringList lista;
    Conexion& c = conexion();
    if (!c.es_mysql())
        return lista;
    const QString actual = base_empresa_actual().toUpper();
    Recordset rs;
    rs.abrir(QStringLiteral("SHOW DATABASES"));
    for (; !rs.eof(); rs.siguiente()) {
        const QString nombre = rs.campo(0).toString().toUpper();
        if (nombre.startsWith(QLatin1String("PVN")) && nombre != actual)
            lista << nombre;
    }
    return lista;
}

void empresas_grupo_login(QStringList& lista)
{
    if (!conexion().es_mysql())
        return;
    const std::optional<LineaLogin> linea = leer_login_txt();
    if (!linea)
        return;
    const QString actual = base_empresa_actual().toUpper();
    try {
        for (const QString& nombre : bases_servidor_login(*linea))
            if (nombre.startsWith(QLatin1String("PVN")) && nombre != actual)
                lista << nombre;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool es_empresa_grupo(const QString& base)
{
    return !base.trimmed().isEmpty() && empresas_grupo().contains(base.trimmed().toUpper());
}

void asegurar_tabla_enlaces_grupo()
{
    Conexion& c = conexion();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'corporativo' "
                                "AND TABLE_NAME = 'pedidos_facturas'"));
        if (!rs.eof())
            return;
        rs.cerrar();
        c.ejecutar(QStringLiteral("CREATE DATABASE IF NOT EXISTS corporativo"));
        c.ejecutar(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS corporativo.pedidos_facturas ("
            "id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, td_ped VARCHAR(10) NOT NULL, nro_ped INT NOT NULL, "
            "td_fac VARCHAR(10) NOT NULL, nro_fac INT NOT NULL, emp_ped VARCHAR(64) NOT NULL, emp_fac VARCHAR(64) NOT NULL, "
            "fecha DATE NULL, usuario VARCHAR(50) NULL, KEY pedido (td_ped, nro_ped, emp_ped), "
            "KEY factura (td_fac, nro_fac, emp_fac)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"));
    } catch (const ErrorBD& e) {
        throw ErrorBD(QStringLiteral("No existe la tabla corporativo.pedidos_facturas del grupo y no se pudo crear: ") +
                      e.mensaje());
    }
}

EnEmpresaGrupo::EnEmpresaGrupo(const QString& base)
{
    Conexion& c = conexion();
    if (!c.es_mysql() || base.trimmed().isEmpty())
        return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DATABASE()"));
    anterior_ = rs.eof() ? QString() : rs.campo(0).toString();
    rs.cerrar();
    if (anterior_.compare(base.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // figures the stock engine keeps belong to the database they were read from
    LoteMovimientos::olvidar();
    c.ejecutar(QStringLiteral("USE ") + identificador(base.trimmed(), Backend::MySQL));
    c.fijar_base_en_uso(base.trimmed());
    activo_ = true;
}

EnEmpresaGrupo::~EnEmpresaGrupo()
{
    if (!activo_)
        return;
    LoteMovimientos::olvidar();
    Conexion& c = conexion();
    if (c.intentar(QStringLiteral("USE ") + identificador(anterior_, Backend::MySQL)))
        c.fijar_base_en_uso(anterior_);
}

QString& empresa_destino()
{
    static QString valor;
    return valor;
}

QString tabla_empresa(const QString& base, const QString& tabla)
{
    return identificador(base, conexion().backend()) + QLatin1Char('.') + tabla;
}

}  // namespace morvel
