#include "core/db/conexion.h"

#include "core/db/columnas.h"
#include "core/db/conexion_interna.h"
#include "core/db/cotejo.h"
#include "core/db/cotejo_archivo.h"
#include "core/db/funciones_sqlite.h"
#include "core/db/mantenimiento.h"
#include "core/db/vigia_servidor.h"
#include "core/entorno.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <ctime>

namespace morvel {

using namespace conexion_interna;

namespace {

QAtomicInt contador_conexiones;
QAtomicInteger<quint64> contador_marcas_escrituras;

constexpr const char* kModoEstricto = "SET SESSION sql_mode='STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION'";
// The mode the statement lists of the schema were written for.
constexpr const char* kModoListas = "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'";
// How long an SQLite statement waits for another workstation's write lock (ms); a unit of work
// bounds its whole wait, over its runs, with reintentos_unidad().espera_sqlite_ms.
constexpr int kEsperaBloqueoSqlite = 3000;
// MariaDB: the wait for the server's answer unless the setting names another (seconds), the
// longest wait for a new connection to be greeted, and the longest time a server that did not
// answer is not asked again (statements fail at once meanwhile); neither is longer than the wait
// for an answer.
constexpr int kEsperaRespuestaServidor = 60;
constexpr int kEsperaConexionServidor = 10;
constexpr qint64 kPausaSinRespuestaMs = 5000;

bool es_error_de_conexion(const QSqlError& e)
{
    // 2002/2003/2005: cannot connect; 2006: server has gone away; 2013/2055: lost connection during
    // query; 1927: connection killed; 1053: server shutting down; 4031: closed for inactivity.
    static const QSet<QString> codigos{QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                       QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                       QStringLiteral("1927"), QStringLiteral("1053"), QStringLiteral("4031")};
    return codigos.contains(e.nativeErrorCode());
}
}  // namespace

DireccionMysql direccion_mysql(const ParametrosMysql& p)
{
    // (the port written in the server text wins over the one given apart)
    DireccionMysql d{QString(), p.servidor.trimmed(), p.puerto};
    if (d.host.startsWith(QLatin1Char('/'))) {
        d.socket = d.host;
        d.host = QStringLiteral("localhost");
        return d;
    }
    if (const int dos = d.host.lastIndexOf(QLatin1Char(':')); dos > 0) {
        bool ok = false;
        const int puerto = d.host.mid(dos + 1).toInt(&ok);
        if (ok) {
            d.puerto = puerto;
            d.host = d.host.left(dos);
        }
    }
    if (d.host.isEmpty())
        d.host = QStringLiteral("localhost");
    return d;
}

int espera_respuesta_servidor()
{
    bool ok = false;
    const int s = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"),
                              kEsperaRespuestaServidor)
                      .toInt(&ok);
    return ok && s > 0 ? s : kEsperaRespuestaServidor;
}

namespace conexion_interna {

QAtomicInteger<quint64> contador_marcas_esquema;

// The SQLite library's handle of a QSQLITE connection.
sqlite3* manejador_sqlite(const QSqlDatabase& db)
{
    return *static_cast<sqlite3* const*>(db.driver()->handle().constData());
}

QString texto_error(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    return t;
}

}  // namespace conexion_interna

ErrorBD::ErrorBD(const QString& mensaje, const QString& sql, bool conexion_perdida, bool conflicto)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), sql_(sql),
      falla_(conexion_perdida ? FallaBD::ConexionPerdida : conflicto ? FallaBD::Interbloqueo : FallaBD::Programa)
{
}

ErrorBD::ErrorBD(FallaBD falla, const QString& mensaje, const QString& original, const QString& sql)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), sql_(sql), original_(original), falla_(falla)
{
}

Conexion::Conexion() = default;

Conexion::~Conexion()
{
    cerrar();
}

void Conexion::marcar_escritura()
{
    marca_escrituras_ = contador_marcas_escrituras.fetchAndAddRelaxed(1) + 1;
}

namespace {
void fijar_zona_horaria();
}  // namespace

void Conexion::abrir_sqlite(const QString& archivo, bool crear)
{
    fijar_zona_horaria();
    cerrar();
    marcar_escritura();
    if (!crear && !QFileInfo::exists(archivo))
        throw ErrorBD(QStringLiteral("No se ha encontrado el archivo %1").arg(archivo));
    if (!crear) {
        // Every save writes the file, and the journal beside it in the same folder: a company that
        // cannot be written is said at once, not at its first save.
        const QFileInfo archivo_info(archivo);
        const QFileInfo carpeta(archivo_info.absolutePath());
        if (!archivo_info.isWritable() || !carpeta.isWritable())
            throw ErrorBD(FallaBD::SoloLectura,
                          QStringLiteral("No se puede escribir en la base de datos de la empresa %1: %2 es de solo lectura para "
                                         "esta estación. Pida permiso de escritura sobre el archivo y su carpeta, o copie la "
                                         "empresa a una carpeta donde pueda escribir.")
                              .arg(QDir::toNativeSeparators(archivo),
                                   archivo_info.isWritable() ? QStringLiteral("su carpeta") : QStringLiteral("el archivo")),
                          QStringLiteral("not writable"));
    }
    nombre_ = QStringLiteral("morvel_%1").arg(contador_conexiones.fetchAndAddRelaxed(1));
    marca_esquema_ = contador_marcas_esquema.fetchAndAddRelaxed(1) + 1;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db_.setDatabaseName(archivo);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaBloqueoSqlite));
    archivo_sqlite_ = archivo;
    backend_ = Backend::SQLite;
    // (closed without the statistics' upkeep of cerrar: a file that was not converted is left as it was)
    const auto desechar = [this] {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        nombre_.clear();
        backend_ = Backend::Ninguno;
    };
    if (!db_.open()) {
        const ErrorBD e = traducir(db_.lastError(), {});
        desechar();
        throw e;
    }
    registrar_funciones_mysql(manejador_sqlite(db_));
    registrar_cotejo_sqlite(manejador_sqlite(db_));
    try {
        preparar_cotejo_archivo(manejador_sqlite(db_), archivo);
    } catch (const ErrorBD&) {
        desechar();
        throw;
    }
    QSqlQuery q(db_);
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    ajustar_memoria_sqlite(*this);
}

namespace {

// The MySQL driver turns every DATETIME value it hands over into a local date and time, and
// while TZ is unset the C library checks the zone file again (a file-system call) for each one:
// reading many dated rows spends most of its time there. Naming the same default file in TZ
// keeps the same zone and lets the library read it once (the program's own local times, such as
// the time of day a save stamps on each row, gain the same). Done once, before the first
// connection; a TZ the user set is kept.
void fijar_zona_horaria()
{
    static const bool fijada = [] {
        if (!qEnvironmentVariableIsEmpty("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
            return false;
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
        tzset();
        return true;
    }();
    Q_UNUSED(fijada);
}

}  // namespace

void Conexion::abrir_mysql(const ParametrosMysql& p)
{
    cerrar();
    nombre_ = QStringLiteral("morvel_%1").arg(contador_conexiones.fetchAndAddRelaxed(1));
    marca_esquema_ = contador_marcas_esquema.fetchAndAddRelaxed(1) + 1;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre_);
    espera_respuesta_ = espera_respuesta_servidor();
    sin_respuesta_ = false;
    pausa_sin_respuesta_.invalidate();
    // A statement waits for the server as long as it works on it: the watch ends it when the
    // server stops answering (without the watch, a read time-out of the wait does).
    const bool vigilada = hay_vigia(db_);
    QString opciones = QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=%1")
                           .arg(qMin(kEsperaConexionServidor, espera_respuesta_));
    if (!vigilada)
        opciones += QStringLiteral(";MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1").arg(espera_respuesta_);
    preparar_mysql(db_, p, opciones);
    fijar_zona_horaria();
    backend_ = Backend::MySQL;
    mysql_ = p;
    if (!db_.open()) {
        const ErrorBD e = traducir(db_.lastError(), {});
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        nombre_.clear();
        backend_ = Backend::Ninguno;
        throw e;
    }
    perdida_ = false;
    if (vigilada) {
        vigia_ = std::make_unique<VigiaConexion>(p, espera_respuesta_);
        vigia_->fijar_socket(socket_mysql(db_));
    }
    try {
        comprobar_mysql();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::comprobar_mysql()
{
    QSqlQuery q(db_);
    EnvioServidor envio = enviar();
    const bool leido = q.exec(QStringLiteral("SELECT @@lower_case_table_names")) && q.next();
    envio.terminar();
    if (!leido)
        lanzar(q.lastError(), q.lastQuery());
    if (q.value(0).toInt() != 1)
        throw ErrorBD(QStringLiteral(
            "El servidor de base de datos debe funcionar con lower_case_table_names=1 "
            "(los nombres de tablas se comparan sin distinguir mayúsculas). "
            "Configure el servidor y vuelva a intentarlo."));
    // Strict: a value the column cannot hold whole is refused, never cut or replaced.
    EnvioServidor estricto = enviar();
    const bool hecho = q.exec(QString::fromLatin1(kModoEstricto));
    estricto.terminar();
    if (!hecho)
        lanzar(q.lastError(), q.lastQuery());
    const EnvioServidor nombres = enviar();
    q.exec(QStringLiteral("SET NAMES utf8mb4"));
}

EnvioServidor Conexion::enviar()
{
    envio_.start();
    if (vigia_)
        vigia_->empezar();
    return EnvioServidor(vigia_.get());
}

void EnvioServidor::terminar()
{
    if (v_)
        v_->terminar();
    v_ = nullptr;
}

void Conexion::cerrar()
{
    marcar_escritura();
    base_en_uso_.clear();
    if (nombre_.isEmpty())
        return;
    optimizar_sqlite(*this, false);
    olvidar_sentencias(nombre_);
    if (backend_ == Backend::SQLite && db_.isOpen())
        finalizar_lecturas_sqlite(manejador_sqlite(db_));
    vigia_.reset();  // (before the socket closes)
    if (db_.isOpen())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
    nombre_.clear();
    backend_ = Backend::Ninguno;
    profundidad_ = 0;
    deshecha_ = false;
    falla_transaccion_.reset();
    perdida_ = false;
    modo_listas_ = 0;
}

void Conexion::reabrir()
{
    if (backend_ != Backend::MySQL || nombre_.isEmpty())
        return;
    // The transaction the loss broke is gone with the old session (the server rolled it back).
    profundidad_ = 0;
    deshecha_ = false;
    falla_transaccion_.reset();
    marcar_escritura();
    marca_esquema_ = contador_marcas_esquema.fetchAndAddRelaxed(1) + 1;
    perdida_ = true;
    // A server that just did not answer is not asked again yet: one action waits for it once.
    if (pausa_sin_respuesta_.isValid() &&
        pausa_sin_respuesta_.elapsed() < qMin(kPausaSinRespuestaMs, qint64(espera_respuesta_) * 1000)) {
        sin_respuesta_ = true;
        const FallaTraducida t = falla_sin_respuesta(destino(), 0, false);
        ultimo_error_ = t.mensaje;
        throw ErrorBD(t.falla, t.mensaje, QStringLiteral("server not answering, not asked again yet"));
    }
    if (vigia_)
        vigia_->fijar_socket(-1);
    db_.close();
    if (!db_.open()) {
        const QSqlError e = db_.lastError();
        registrar_falla(backend_, e.nativeErrorCode(), texto_error(e), QStringLiteral("reconnect"));
        db_.close();
        // 2013: the server took the connection and never greeted it
        sin_respuesta_ = e.nativeErrorCode() == QLatin1String("2013");
        const FallaTraducida t = sin_respuesta_ ? falla_sin_respuesta(destino(), 0, false)
                                                : FallaTraducida{FallaBD::ServidorInalcanzable,
                                                                 mensaje_servidor_inalcanzable(db_.hostName(), db_.port())};
        if (sin_respuesta_)
            pausa_sin_respuesta_.start();
        ultimo_error_ = t.mensaje;
        throw ErrorBD(t.falla, t.mensaje, texto_error(e));
    }
    perdida_ = false;
    sin_respuesta_ = false;
    pausa_sin_respuesta_.invalidate();
    if (vigia_)
        vigia_->fijar_socket(socket_mysql(db_));
    comprobar_mysql();
    if (modo_listas_ > 0)
        ejecutar(QString::fromLatin1(kModoListas));
}

void Conexion::reabrir_si_perdida()
{
    if (perdida_ && profundidad_ == 0 && !nombre_.isEmpty())
        reabrir();
}

bool Conexion::marcar_si_perdida(const QSqlError& e)
{
    if (backend_ != Backend::MySQL || !es_error_de_conexion(e))
        return false;
    perdida_ = true;
    // The connection the watch shut, the server having answered nothing for the wait; without the
    // watch, the driver says "lost connection" (2013) when the read time-out of the wait ran out.
    sin_respuesta_ = vigia_ ? vigia_->cortada()
                            : e.nativeErrorCode() == QLatin1String("2013") && envio_.isValid() && espera_respuesta_ > 0 &&
                                  envio_.elapsed() >= qint64(espera_respuesta_) * 1000 - 250;
    if (sin_respuesta_)
        pausa_sin_respuesta_.start();
    return true;
}

DestinoBD Conexion::destino() const
{
    if (backend_ == Backend::SQLite)
        return {QString(), 0, archivo_sqlite_};
    DestinoBD d{db_.hostName(), db_.port(), mysql_.base_datos};
    if (const QString s = mysql_.servidor.trimmed(); s.startsWith(QLatin1Char('/')))
        d = {s, 0, mysql_.base_datos};
    return d;
}

int Conexion::espera_bloqueo()
{
    if (!es_sqlite() || !abierta())
        return 0;
    QSqlQuery q(db_);
    return q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next() ? q.value(0).toInt() : kEsperaBloqueoSqlite;
}

void Conexion::fijar_espera_bloqueo(int ms)
{
    if (es_sqlite() && abierta())
        sqlite3_busy_timeout(manejador_sqlite(db_), qMax(0, ms));
}

void Conexion::entrar_modo_listas()
{
    if (modo_listas_ == 0 && es_mysql() && abierta())
        ejecutar(QString::fromLatin1(kModoListas));
    ++modo_listas_;
}

void Conexion::salir_modo_listas()
{
    if (modo_listas_ == 0 || --modo_listas_ > 0)
        return;
    olvidar_columnas();  // the lists may have changed the tables
    if (!es_mysql() || !abierta())
        return;
    // Called from destructors: a failure here is left for the next statement to meet.
    intentar(QString::fromLatin1(kModoEstricto));
}

bool Conexion::abierta() const
{
    return !nombre_.isEmpty() && db_.isOpen();
}

QString Conexion::base_datos() const
{
    return backend_ == Backend::SQLite ? archivo_sqlite_ : mysql_.base_datos;
}

bool Conexion::en_otra_base() const
{
    return !base_en_uso_.isEmpty() && base_en_uso_.compare(base_datos(), Qt::CaseInsensitive) != 0;
}

}  // namespace morvel
