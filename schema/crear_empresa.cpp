#include "schema/crear_empresa.h"

#include "core/db/claves_servidor.h"
#include "core/db/conexion.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/secretos.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/columnas_ampliadas.h"
#include "schema/ejecucion.h"
#include "schema/lista_pasos.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>


namespace morvel {

namespace {

const char* const kAplicacionAjuste = "Corvina";
const char* const kSeccionAjuste = "CrearEmpresa";
const char* const kClaveAjuste = "ClaveInicial";
const char* const kClaveInicialPorDefecto = "R4MPLOT9";

void avanzar(const AvanceCreacion& avance, const char* lista, int hecho, int total)
{
    if (avance)
        avance(QLatin1String(lista), hecho, total);
}

// The base tables with the foreign keys folded in, translated once per run.
const CreacionSqlite& creacion_sqlite()
{
    static const CreacionSqlite c =
        traducir_tablas_con_claves(textos(lista_tablas_base()), textos(lista_claves_foraneas()));
    return c;
}

void comprobar_listas()
{
    if (lista_tablas_base().isEmpty() || lista_claves_foraneas().isEmpty() || lista_datos_iniciales().isEmpty())
        throw ErrorBD(QStringLiteral("No se encontraron las listas de creación de la empresa"));
}

}  // namespace

QString clave_inicial_empresa()
{
    return leer_ajuste(QLatin1String(kAplicacionAjuste), QLatin1String(kSeccionAjuste), QLatin1String(kClaveAjuste),
                       QLatin1String(kClaveInicialPorDefecto))
        .toString();
}

void fijar_clave_inicial_empresa(const QString& clave)
{
    guardar_ajuste(QLatin1String(kAplicacionAjuste), QLatin1String(kSeccionAjuste), QLatin1String(kClaveAjuste), clave);
}

bool nombre_empresa_valido(const QString& nombre, QString* mensaje, bool vacio_admitido)
{
    auto falla = [&](const QString& m) {
        if (mensaje)
            *mensaje = m;
        return false;
    };
    if (nombre.trimmed().isEmpty() && !vacio_admitido)
        return falla(QStringLiteral("Debe especificar un nombre"));
    for (const QChar c : nombre)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'$' && c != u'-')
            return falla(QStringLiteral("El nombre de la empresa solo puede tener letras, números y los caracteres _ $ -"));
    return true;
}

void preparar_primer_dia(Conexion& c)
{
    // the default user: every menu code (the lists add some after its first rights) and the
    // stock movements of its warehouses
    conceder_codigos_usuario_unico(c, {});
    // The rates in force since the general rate became 16 %, so that documents of the months
    // before the creation are taxed as they were: the lists' 2009 periods end the day before.
    const QDate desde(2018, 9, 1);
    static const std::pair<const char*, double> kTasas[] = {{"A", 16}, {"B", 8}, {"C", 31}};
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE vendedores SET inventario = -1 WHERE tipo = 'V' AND codigo = '000000000'"));
        for (const auto& [letra, valor] : kTasas) {
            const QString l = QString::fromLatin1(letra);
            c.ejecutar(QStringLiteral("UPDATE iva SET fechah = ? WHERE Tipoiva = ? AND fechah IS NULL AND fechad < ?"),
                       {desde.addDays(-1), l, desde});
            c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, fechah, valor) VALUES (?, ?, NULL, ?)"),
                       {l, desde, valor});
        }
    });
}

TiemposCreacion crear_estructura_empresa(Conexion& c, const AvanceCreacion& avance)
{
    comprobar_listas();
    ModoListas modo_listas(c);
    TiemposCreacion tiempos;
    QElapsedTimer reloj;
    const auto& tablas = lista_tablas_base();
    const auto& claves = lista_claves_foraneas();
    const auto& datos = lista_datos_iniciales();
    const QString hash = cifrar_secreto(clave_inicial_empresa());
    if (hash.isEmpty())
        throw ErrorBD(QStringLiteral("No se pudo cifrar la clave inicial del usuario"));
    const QVariantList clave = {hash};

    if (c.es_mysql()) {
        reloj.start();
        for (int i = 0; i < tablas.size(); ++i) {
            avanzar(avance, "T", i, tablas.size());
            c.ejecutar(tablas[i].sql);
        }
        ampliar_columnas(c);
        tiempos.tablas = reloj.restart();
        for (int i = 0; i < claves.size(); ++i) {
            avanzar(avance, "K", i, claves.size());
            c.intentar(claves[i].sql);  // a key the server refuses is passed over
        }
        tiempos.claves = reloj.restart();
        for (int i = 0; i < datos.size(); ++i) {
            avanzar(avance, "D", i, datos.size());
            c.ejecutar(datos[i].sql, contar_parametros(datos[i].sql) > 0 ? clave : QVariantList());
        }
        tiempos.datos = reloj.restart();
    } else {
        const CreacionSqlite& creacion = creacion_sqlite();
        Transaccion transaccion(c);
        reloj.start();
        for (int i = 0; i < creacion.tablas.size(); ++i) {
            avanzar(avance, "T", i, creacion.tablas.size());
            if (creacion.tablas[i].omitida)
                throw ErrorBD(QStringLiteral("%1: %2").arg(tablas[i].etiqueta, creacion.tablas[i].motivo));
            for (const auto& s : creacion.tablas[i].sentencias)
                c.ejecutar(s);
        }
        tiempos.tablas = reloj.restart();
        // the keys went into the tables; the list itself has nothing left to run
        avanzar(avance, "K", 0, claves.size());
        tiempos.omitidas += static_cast<int>(claves.size()) - creacion.claves_plegadas;
        tiempos.claves = reloj.restart();
        for (int i = 0; i < datos.size(); ++i) {
            avanzar(avance, "D", i, datos.size());
            if (ejecutar_sentencia_esquema(c, datos[i].sql, clave) == ResultadoSentencia::Omitida)
                ++tiempos.omitidas;
        }
        tiempos.datos = reloj.restart();
        transaccion.confirmar();
    }
    const int pasos = static_cast<int>(lista_actualizacion().pasos.size());
    int hechos = 0;
    avanzar(avance, "A", 0, pasos);
    QCoreApplication::processEvents();
    reloj.restart();
    const ResultadoLista r = actualizar_estructura_empresa(
        c, [&](const QString&, bool) { avanzar(avance, "A", std::min(++hechos, pasos), pasos); });
    // the list passes over failing steps but stops when the connection is lost: the company is
    // then not finished, and the creation fails
    if (r.conexion_perdida)
        throw ErrorBD(r.error_conexion.isEmpty() ? QStringLiteral("Se perdió la conexión con la base de datos")
                                                 : r.error_conexion,
                      {}, true);
    completar_estructura_agregada(c);
    preparar_primer_dia(c);
    tiempos.actualizacion = reloj.elapsed();
    avanzar(avance, "A", pasos, pasos);
    return tiempos;
}

TiemposCreacion crear_base_datos_empresa(const QString& nombre_base, const AvanceCreacion& avance)
{
    return crear_base_datos_empresa(sesion().conexion, nombre_base, avance);
}

TiemposCreacion crear_base_datos_empresa(Conexion& servidor, const QString& nombre_base, const AvanceCreacion& avance)
{
    QString mensaje;
    // The name becomes an identifier of the server: an empty name and its characters are
    // refused here with the program's words, its length is the server's to refuse.
    if (!nombre_empresa_valido(nombre_base, &mensaje))
        throw ErrorBD(mensaje);
    Sesion& s = sesion();
    if (!servidor.abierta() || !servidor.es_mysql())
        throw ErrorBD(QStringLiteral("No hay conexión con el servidor de base de datos"));
    const QString nombre_sql = identificador(nombre_base, Backend::MySQL);
    // A database of that name makes the server refuse this, and nothing else happens.
    servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + nombre_sql);
    try {
        ParametrosMysql p = servidor.parametros_mysql();
        p.base_datos = nombre_base;
        s.conexion2.abrir_mysql(p);
        TiemposCreacion t = crear_estructura_empresa(s.conexion2, avance);
        s.conexion2.cerrar();
        return t;
    } catch (const ErrorBD&) {
        s.conexion2.cerrar();
        // the database this call made goes away again, so that no half-built company is listed
        servidor.intentar(QStringLiteral("DROP DATABASE ") + nombre_sql);
        throw;
    }
}

QString crear_empresa_sqlite(const QString& nombre_carpeta, const AvanceCreacion& avance, TiemposCreacion* tiempos)
{
    QString mensaje;
    const QString nombre = nombre_carpeta.trimmed();
    if (nombre.isEmpty() || nombre.contains(u'/') || nombre.contains(u'\\') || nombre == QLatin1String(".") ||
        nombre == QLatin1String(".."))
        throw ErrorBD(QStringLiteral("El nombre de la carpeta de la empresa no es válido: %1").arg(nombre_carpeta));
    // (the folder as named, a blank at its end included)
    const QString carpeta = ruta_en_datos(nombre_carpeta);
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
    if (QFileInfo::exists(archivo))
        throw ErrorBD(QStringLiteral("Ya existe el archivo %1").arg(QDir::toNativeSeparators(archivo)));
    const bool carpeta_nueva = !QFileInfo::exists(carpeta);
    if (carpeta_nueva && !QDir().mkpath(carpeta))
        throw ErrorBD(QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
    Conexion c;
    try {
        c.abrir_sqlite(archivo, true);
        const TiemposCreacion t = crear_estructura_empresa(c, avance);
        if (tiempos)
            *tiempos = t;
        c.cerrar();
    } catch (const ErrorBD&) {
        c.cerrar();
        if (carpeta_nueva) {
            QDir(carpeta).removeRecursively();
        } else {
            for (const char* sufijo : {"", "-wal", "-shm", "-journal"})
                QFile::remove(archivo + QLatin1String(sufijo));
        }
        throw;
    }
    return archivo;
}

bool registrar_fuente_empresa_mysql(const QString& nombre_fuente, const QString& servidor, const QString& usuario,
                                    const QString& clave, const QString& base_datos, QString* error)
{
    ParametrosMysql cuenta;
    cuenta.servidor = servidor;
    cuenta.usuario = usuario;
    cuenta.clave = clave;
    // (one the station cannot keep is asked for at the login)
    if (!guardar_clave_servidor(cuenta))
        qWarning("No se pudo guardar la clave del servidor en %s", qPrintable(ruta_claves_servidores()));
    return registrar_fuente_odbc(nombre_fuente, QString::fromLatin1(kControladorMysql),
                                 {{QStringLiteral("Description"), QStringLiteral("Nuevo_DSN_de_sistema")},
                                  {QStringLiteral("Server"), servidor},
                                  {QStringLiteral("User"), usuario},
                                  {QStringLiteral("Database"), base_datos}},
                                 error);
}

bool registrar_fuente_empresa_sqlite(const QString& nombre_fuente, const QString& archivo, QString* error)
{
    return registrar_fuente_odbc(nombre_fuente, QString::fromLatin1(kControladorSqlite),
                                 {{QStringLiteral("Description"), QStringLiteral("PVN usuario para SQLite")},
                                  {QStringLiteral("Database"), archivo}},
                                 error);
}

}  // namespace morvel
