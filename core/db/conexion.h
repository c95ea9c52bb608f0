// The connection to one company database, over Qt SQL (QSQLITE or QMYSQL).
#pragma once

#include "core/db/fallas.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <stdexcept>

class QSqlQuery;

namespace morvel {

namespace conexion_interna {
class VigiaConexion;
}

enum class Backend { Ninguno, SQLite, MySQL };

// A database error. Routines that "trap nothing" let it reach their caller;
// routines that trap it show it with mostrar_advertencia or return their neutral value.
// A failure the database reported carries the program's own message (core/db/fallas.h): what
// happened and that nothing was saved; the driver's text is only in texto_original() and the log.
class ErrorBD : public std::runtime_error {
public:
    // A message of the program (legacy flags: a lost connection, a lock conflict).
    explicit ErrorBD(const QString& mensaje, const QString& sql = {}, bool conexion_perdida = false,
                     bool conflicto = false);
    // A failure of the database, with the translated message and the driver's own text.
    ErrorBD(FallaBD falla, const QString& mensaje, const QString& original, const QString& sql = {});
    QString mensaje() const { return mensaje_; }
    QString sql() const { return sql_; }
    FallaBD falla() const { return falla_; }
    // The driver's own text (the message itself for an error of the program): for the log and
    // for the routines that recognise a server's answer, never for the user.
    QString texto_original() const { return original_.isEmpty() ? mensaje_ : original_; }
    // True when the server went away, does not answer or cannot be reached (the connection must
    // be reopened).
    bool conexion_perdida() const
    {
        return falla_ == FallaBD::ConexionPerdida || falla_ == FallaBD::SinRespuesta || falla_ == FallaBD::ServidorInalcanzable;
    }
    // True for a lock conflict with another workstation (MariaDB deadlock 1213 or lock wait
    // time-out 1205, SQLite busy or locked): the whole transaction may succeed when run again.
    bool conflicto() const { return falla_ == FallaBD::Ocupada || falla_ == FallaBD::Interbloqueo; }

private:
    QString mensaje_;
    QString sql_;
    QString original_;
    FallaBD falla_ = FallaBD::Programa;
};

// Where a MariaDB/MySQL server is reached. `servidor` may be "host", "host:port" or a unix
// socket path (beginning with "/"); the port given in `servidor` wins over `puerto`.
struct ParametrosMysql {
    QString servidor;
    int puerto = 3306;
    QString base_datos;  // empty: no database selected
    QString usuario;
    QString clave;
};

// Where the server of a ParametrosMysql is reached: its unix socket (a path), else host (localhost
// when none is written) and port.
struct DireccionMysql {
    QString socket;
    QString host;
    int puerto = 0;
};
DireccionMysql direccion_mysql(const ParametrosMysql& p);

// MariaDB: how long a server that stops answering is waited for, in seconds (the setting
// "Corvina" > "BaseDatos" > "EsperaServidor", 60 by default). A statement runs as long as the
// server works on it; once it has run half this wait, the server is asked over a connection of
// its own whether it answers (and again each half wait after each answer), and a server that has
// answered nothing for the whole wait (its process stopped, the network cut) makes the statement
// fail. Opening a connection waits at most 10 seconds (never more than this wait).
int espera_respuesta_servidor();

// MariaDB: a statement at the server, from its sending to its answer, under the watch over a
// server that stops answering (espera_respuesta_servidor). The statements that Conexion and
// Recordset run hold one; code that talks to the server through Conexion::db() holds one while
// it waits for the server. Nothing on SQLite.
class EnvioServidor {
public:
    ~EnvioServidor() { terminar(); }
    EnvioServidor(const EnvioServidor&) = delete;
    EnvioServidor& operator=(const EnvioServidor&) = delete;
    // The answer (or the failure) came.
    void terminar();

private:
    friend class Conexion;
    explicit EnvioServidor(conexion_interna::VigiaConexion* v) : v_(v) {}
    conexion_interna::VigiaConexion* v_;
};

class Conexion {
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    // Opening. Each throws ErrorBD with the program's message on failure: a server that cannot be
    // reached is named with its port; a company file that exists but cannot be written (the file or
    // its folder) is refused at once (crear: the file may not exist yet and is made).
    void abrir_sqlite(const QString& archivo, bool crear = false);
    void abrir_mysql(const ParametrosMysql& p);
    void cerrar();
    bool abierta() const;
    // MariaDB: a connection the server dropped (a restart, a kill, a network cut, its time-out) is
    // opened again with the session's settings before the next statement; a read or the beginning
    // of a transaction that met the loss runs once more on the new connection. A transaction the
    // loss broke is never resumed: each of its further statements and its commit fail at once
    // (the server rolled it back) and the unit of work reports it not saved.
    // A server that answers nothing for espera_respuesta_servidor() fails the statement
    // (FallaBD::SinRespuesta) and is not asked again at once: for a few seconds after it, or
    // after an opening it did not answer, statements fail at once with the same message, so one
    // action of the user waits for it once; the first statement after that opens the
    // connection again.
    // Opens it again now; throws ErrorBD when the server cannot be reached or does not answer.
    void reabrir();
    // Where the connection points, for the messages that name it.
    DestinoBD destino() const;
    // SQLite: how long a statement waits for another connection's lock before it fails (ms).
    int espera_bloqueo();
    void fijar_espera_bloqueo(int ms);

    Backend backend() const { return backend_; }
    bool es_sqlite() const { return backend_ == Backend::SQLite; }
    bool es_mysql() const { return backend_ == Backend::MySQL; }
    QSqlDatabase& db() { return db_; }
    // MariaDB: a statement goes to the server now (see EnvioServidor).
    [[nodiscard]] EnvioServidor enviar();
    // The SQLite file, or the MariaDB database name.
    QString base_datos() const;
    // MariaDB: the database the connection works in while it is switched into another company of
    // the group (group/empresas_grupo.h), empty while it works in its own.
    void fijar_base_en_uso(const QString& base) { base_en_uso_ = base; }
    // True while the connection works inside a company database other than the one it was
    // opened on.
    bool en_otra_base() const;
    const ParametrosMysql& parametros_mysql() const { return mysql_; }

    // Runs a statement that returns no rows; values are bound in order to the "?" of sql.
    // Returns the number of rows it changed (matched rows on MariaDB). Throws ErrorBD.
    int ejecutar(const QString& sql, const QVariantList& valores = {});
    // The same, reporting failure as false (the message is left in ultimo_error()).
    bool intentar(const QString& sql, const QVariantList& valores = {}, int* filas = nullptr);
    QString ultimo_error() const { return ultimo_error_; }

    // Transactions. Nested calls join the outermost transaction: only the outermost
    // confirmar() commits; a deshacer() at any depth rolls the whole transaction back.
    // On SQLite the transaction begins with BEGIN IMMEDIATE (it takes the write lock at once,
    // waiting the busy timeout for another workstation's). A save of several rows does not
    // call these: it runs through unidad_de_trabajo (core/db/unidad_trabajo.h).
    void iniciar_transaccion();
    void confirmar();
    void deshacer();
    // Rolls back the transaction whatever its depth.
    void deshacer_todo();
    bool en_transaccion() const { return profundidad_ > 0; }
    // Counts the outermost transactions begun on this connection: what a routine keeps in memory
    // under the current transaction's locks is valid while this number stays the same.
    quint64 numero_transaccion() const { return transacciones_; }
    // Changes each time the connection is opened and each time it creates, changes or drops a
    // table, view, index or trigger through ejecutar: what a routine keeps about the schema it
    // saw through this connection holds while this number stays the same.
    quint64 marca_esquema() const { return marca_esquema_; }
    // Changes with every statement run through ejecutar (or a SentenciaPreparada), every rollback
    // and every opening or closing: what a routine read through this connection still holds, as
    // far as this connection's own writes go, while this number stays the same (another
    // connection's writes are not seen here).
    quint64 marca_escrituras() const { return marca_escrituras_; }

    // MariaDB runs every statement in strict mode (STRICT_TRANS_TABLES): the server refuses a
    // value it would otherwise cut to the column or replace by "?". The statement lists of the
    // schema rely on the lenient mode; they run between entrar_modo_listas() and
    // salir_modo_listas() (see ModoListas). Nested calls switch once. Nothing on SQLite.
    void entrar_modo_listas();
    void salir_modo_listas();
    bool en_modo_listas() const { return modo_listas_ > 0; }

    // The statement as this back end must receive it. On SQLite, Left( and Right( (keywords
    // there) become the registered functions Izquierda( and Derecha(.
    QString adaptar(const QString& sql) const;

    // MariaDB: the statement with each "?" (outside quotes and comments) replaced by its value,
    // written as the driver writes it, so that a statement costs one round trip to the server.
    QString con_valores(const QString& sql, const QVariantList& valores) const;

    // Converts a value for binding on this back end (dates as text on SQLite).
    QVariant valor_para_enlazar(const QVariant& v) const;

    // The id given to the last inserted row by an auto-increment column.
    qlonglong ultimo_id();

private:
    friend class Recordset;
    friend class PuntoRetorno;
    void comprobar_mysql();
    [[noreturn]] void lanzar(const QSqlError& e, const QString& sql);
    // The error the back end reported, in the program's words (the driver's text is logged).
    ErrorBD traducir(const QSqlError& e, const QString& sql) const;
    // Before a statement: a lost MariaDB connection outside a transaction is opened again.
    void reabrir_si_perdida();
    // Whether the error says the MariaDB connection is gone (and marks it lost); one that the
    // watch caused, the server having answered nothing for the whole wait, marks the server as
    // not answering.
    bool marcar_si_perdida(const QSqlError& e);
    // MariaDB: BEGIN (false when it failed) and ROLLBACK at the server.
    bool comenzar_mysql();
    void deshacer_en_servidor();
    // Whether the server did not answer the last failed statement (or the last opening).
    bool sin_respuesta() const { return sin_respuesta_; }
    // After a lock conflict, a lost connection or a failure that ended the transaction at the
    // back end inside a transaction (which the server may have rolled back already) every further
    // statement fails with the same error until the transaction ends, so nothing runs outside it.
    void comprobar_conflicto(const QString& sql) const;
    // Reads on SQLite: a statement prepared before for the same text and not in use, or a new one
    // prepared (`ok` false when preparing failed). The reader owns it until it gives it back with
    // devolver_lectura, so a read still open is never handed out twice. A read without values is
    // kept only when it is a SELECT (or WITH) without parameter names: for any other (a PRAGMA)
    // this gives null and the read runs on a statement of its own. MariaDB reads travel with their
    // values and are not kept.
    std::shared_ptr<QSqlQuery> tomar_lectura(const QString& sql, bool con_valores, bool& ok);
    // Keeps a read taken from the connection `conexion` for the next one of the same text; it is
    // dropped when that connection has closed since (or one of that text is kept already).
    static void devolver_lectura(const QString& conexion, const QString& sql, std::shared_ptr<QSqlQuery> q);

    QSqlDatabase db_;
    QString nombre_;
    Backend backend_ = Backend::Ninguno;
    ParametrosMysql mysql_;
    QString archivo_sqlite_;
    QString ultimo_error_;
    int profundidad_ = 0;
    quint64 transacciones_ = 0;
    quint64 marca_esquema_ = 0;
    quint64 marca_escrituras_ = 0;
    void marcar_escritura();
    bool deshecha_ = false;
    // The failure that broke the current transaction (a lock conflict, a lost connection, a
    // failure the back end rolled the whole transaction back on): every further statement of it
    // fails with it.
    std::optional<ErrorBD> falla_transaccion_;
    bool perdida_ = false;  // MariaDB: the server dropped the connection
    // MariaDB: the wait for an answer of this connection (seconds), the watch over its
    // statements (none when the driver's client library does not let it end them: a read
    // time-out of the wait then, and the time the last statement was sent), whether the server
    // did not answer the last one, and since when it is not asked again.
    int espera_respuesta_ = 0;
    std::unique_ptr<conexion_interna::VigiaConexion> vigia_;
    QElapsedTimer envio_;
    bool sin_respuesta_ = false;
    QElapsedTimer pausa_sin_respuesta_;
    int modo_listas_ = 0;
    QString base_en_uso_;
};

// A statement run many times with different values (the lines of a batch). On SQLite it is
// prepared once per connection and run again with each set of values; on MariaDB each run is one
// round trip with its values in the text (as Conexion::ejecutar). Errors as Conexion::ejecutar.
class SentenciaPreparada {
public:
    SentenciaPreparada(Conexion& c, QString sql);
    SentenciaPreparada(const SentenciaPreparada&) = delete;
    SentenciaPreparada& operator=(const SentenciaPreparada&) = delete;
    // Returns the number of rows it changed.
    int ejecutar(const QVariantList& valores);

private:
    Conexion& c_;
    QString sql_;
};

// The lenient mode of the statement lists for as long as it lives.
class ModoListas {
public:
    explicit ModoListas(Conexion& c) : c_(c) { c_.entrar_modo_listas(); }
    ~ModoListas() { c_.salir_modo_listas(); }
    ModoListas(const ModoListas&) = delete;
    ModoListas& operator=(const ModoListas&) = delete;

private:
    Conexion& c_;
};

// A step inside the open transaction that may fail on its own (SAVEPOINT): when it goes out of
// scope without confirmar(), what the step wrote is rolled back and the transaction goes on as
// it stood before the step (a failure inside a nested unit of work no longer dooms it). What a
// routine kept under the transaction (numero_transaccion) is then no longer valid. A lost
// connection or a lock conflict still ends the whole transaction. Outside a transaction it does
// nothing.
class PuntoRetorno {
public:
    explicit PuntoRetorno(Conexion& c);
    ~PuntoRetorno();
    void confirmar();
    PuntoRetorno(const PuntoRetorno&) = delete;
    PuntoRetorno& operator=(const PuntoRetorno&) = delete;

private:
    Conexion& c_;
    QString nombre_;
    int profundidad_ = 0;
    bool deshecha_ = false;
    bool hecho_ = false;
};

// Commits on confirmar(); rolls back when it goes out of scope without it.
class Transaccion {
public:
    explicit Transaccion(Conexion& c);
    ~Transaccion();
    void confirmar();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

private:
    Conexion& c_;
    bool hecha_ = false;
};

// The statement without the qualifier "monedas." of the currency schema (SQLite companies
// hold its tables and functions themselves); quoted texts are left as they are.
QString quitar_esquema_monedas(const QString& sql);

// Quotes an identifier (table, column or database name) for the back end.
QString identificador(const QString& nombre, Backend b);

}  // namespace morvel
