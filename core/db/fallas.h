// The one translation of the failures a database reports into the program's own messages. The
// user reads what happened and that nothing was saved; the driver's own text goes to the log only.
#pragma once

#include <QString>

namespace morvel {

enum class Backend;

// What kind of failure the database reported.
enum class FallaBD {
    Programa,              // a message of the program itself (not a database failure)
    ConexionPerdida,       // the server dropped the connection (restart, kill, network cut, its idle time-out)
    SinRespuesta,          // the server did not answer within the wait (its process stopped, the network cut)
    ServidorInalcanzable,  // the server could not be reached
    AccesoDenegado,        // the server refused the user or the password
    BaseInexistente,       // the database or company file does not exist
    Ocupada,               // another workstation holds the lock (busy, lock wait time-out)
    Interbloqueo,          // a deadlock with another workstation
    SoloLectura,           // the file, its folder or the server admits no writes
    DiscoLleno,            // no room left on the database's disk
    Danada,                // the file is not a company database or is damaged; a read or write error of the disk
    ClaveDuplicada,        // a row with the same key exists
    ValorRechazado,        // a value the database refuses (missing code, empty required field, out of range)
    Otra,                  // any other failure of the database
};

// Where the failing connection points, for the messages that name it.
struct DestinoBD {
    QString servidor;  // MariaDB: host or socket path
    int puerto = 0;
    QString base;      // MariaDB: database name; SQLite: the file
};

struct FallaTraducida {
    FallaBD falla = FallaBD::Otra;
    QString mensaje;
};

// The failure the back end reported with its native code and text while running `sql` (empty
// when opening), in the program's words.
FallaTraducida traducir_falla(Backend b, const QString& codigo, const QString& texto, const QString& sql,
                              const DestinoBD& destino = {});

// The message of a server that cannot be reached, naming it ("servidor" may be "host", a socket path).
QString mensaje_servidor_inalcanzable(const QString& servidor, int puerto);

// A server that did not answer a statement (or the opening of a connection) within `segundos`
// (0: not said). `al_guardar`: what did not come was the answer to a commit or to a write of
// its own, which the server may still carry out once it answers, so the message says the save
// may or may not be stored instead of "nothing was saved".
FallaTraducida falla_sin_respuesta(const DestinoBD& destino, int segundos, bool al_guardar);

// A failure's message without the words that say nothing was saved, for a step that follows a
// completed save: the save itself stays stored, which those words would seem to deny.
QString causa_sin_guardado(const QString& mensaje);

// Writes the driver's own text of a failure to the program's log (never shown to the user).
// `esperada`: a failure the caller expects (a step of the statement lists already applied),
// written only when the log asks for it.
void registrar_falla(Backend b, const QString& codigo, const QString& texto, const QString& sql, bool esperada = false);

}  // namespace morvel
