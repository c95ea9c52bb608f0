#pragma once
// MariaDB: the watch over a server that stops answering. A statement runs as long as the server
// works on it (the connection has no read time-out). While one has run half the wait for an
// answer (espera_respuesta_servidor) since the server last gave a sign of life, the watch asks the
// server over a connection of its own; a server that answers keeps the statement running, and
// one that has answered nothing for the whole wait (its process stopped, the network cut) has
// the statement ended: the watch shuts its connection's socket, the statement fails as on a lost
// connection and the connection knows that the server did not answer. One thread for the whole
// program, started with the first MariaDB connection; a statement only writes a few numbers.
// What the source files of Conexion share; its users include conexion.h only.

#include "core/db/conexion.h"

#include <atomic>
#include <mutex>

class QSqlDatabase;

namespace morvel::conexion_interna {

// The server, port or socket, user and password of `p` (no database) set on `db`, with the
// driver's `opciones` ("KEY=value;..."); the port written in `p.servidor` wins over `p.puerto`.
void preparar_mysql(QSqlDatabase& db, const ParametrosMysql& p, QString opciones);

// One MariaDB connection under the watch, from its opening to its closing.
class VigiaConexion {
public:
    // `p`: where the watch asks the server (its database is not used); `espera`: seconds.
    VigiaConexion(const ParametrosMysql& p, int espera);
    ~VigiaConexion();
    VigiaConexion(const VigiaConexion&) = delete;
    VigiaConexion& operator=(const VigiaConexion&) = delete;

    // The socket of the connection as opened now (-1 before it closes: the watch never shuts a
    // socket the connection no longer owns).
    void fijar_socket(int socket);
    // A statement goes to the server / its answer (or its failure) came back.
    void empezar();
    void terminar() { en_curso_.store(0, std::memory_order_release); }
    // Whether the watch ended the last statement because the server did not answer.
    bool cortada() const { return cortada_.load(std::memory_order_acquire); }

private:
    friend class Vigia;
    const ParametrosMysql parametros_;
    const qint64 espera_ms_;
    quint64 turnos_ = 0;                  // the statements sent (the connection's thread only)
    std::atomic<quint64> en_curso_{0};    // the turn of the statement at the server; 0: none
    std::atomic<qint64> desde_{0};        // when it was sent (ms of the steady clock)
    std::atomic<bool> cortada_{false};
    std::mutex corte_;                    // held while the socket is shut or changed
    int socket_ = -1;                     // under corte_
    // The watch's own record (under its lock): the turn it follows and the server's last sign of
    // life for it, and when it asks again.
    quint64 visto_ = 0;
    qint64 senal_ = 0;
    qint64 proxima_ = 0;
};

// Whether the watch can end the statements of a connection of the driver of `db` (added, not
// yet open): it finds the socket of each through the client library the driver loaded. Without
// it the connection waits at most the wait for each answer of the server, as a read time-out.
bool hay_vigia(const QSqlDatabase& db);
// The socket of the open connection of `db`; -1 when it cannot be known.
int socket_mysql(const QSqlDatabase& db);

}  // namespace morvel::conexion_interna
