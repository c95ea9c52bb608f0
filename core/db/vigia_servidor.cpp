#include "core/db/vigia_servidor.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/socket.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <thread>
#include <vector>

namespace morvel::conexion_interna {

namespace {

constexpr qint64 kNunca = std::numeric_limits<qint64>::max();
// A check that failed before the wait is over is made again after this (ms): a server that
// refused the check at once may still answer within the wait.
constexpr qint64 kReintentoComprobacion = 250;

qint64 reloj_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whether the failure came from the server itself (its own error codes are below 2000): a server
// that refuses a connection or a statement in its words is answering.
bool respuesta_del_servidor(const QSqlError& e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return ok && codigo > 0 && codigo < 2000;
}

// Asks the server of `p` over a connection of its own whether it answers, waiting at most
// `espera_ms` (whole seconds, at least one) for the connection and for the answer.
bool servidor_responde(const ParametrosMysql& p, qint64 espera_ms)
{
    static QAtomicInt contador;
    const QString nombre = QStringLiteral("morvel_vigia_%1").arg(contador.fetchAndAddRelaxed(1));
    bool responde = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
        const qint64 segundos = std::max<qint64>(1, (espera_ms + 999) / 1000);
        preparar_mysql(db, p,
                       QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1")
                           .arg(segundos));
        if (db.open()) {
            QSqlQuery q(db);
            responde = q.exec(QStringLiteral("SELECT 1")) || respuesta_del_servidor(q.lastError());
        } else {
            responde = respuesta_del_servidor(db.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return responde;
}

}  // namespace

// The one watch thread and the connections it follows.
class Vigia {
public:
    // Made once and never destroyed: connections closed by static destructors at the program's
    // end still find it, and its thread, waiting, ends with the process.
    static Vigia& instancia()
    {
        static Vigia* v = new Vigia;
        return *v;
    }
    void agregar(VigiaConexion* v)
    {
        std::lock_guard l(m_);
        vigiladas_.push_back(v);
    }
    void quitar(VigiaConexion* v)
    {
        std::unique_lock l(m_);
        // (a check being made for it ends first: it reads the connection's parameters)
        cv_.wait(l, [&] { return comprobando_ != v; });
        vigiladas_.erase(std::remove(vigiladas_.begin(), vigiladas_.end(), v), vigiladas_.end());
    }
    // A statement was sent whose first check is due at `primera`: the watch is woken when it
    // sleeps past that (when it follows none, it sleeps until woken).
    void avisar(qint64 primera)
    {
        if (primera >= despierta_en_.load())
            return;
        std::lock_guard l(m_);
        ++avisos_;
        cv_.notify_all();
    }

private:
    Vigia() { std::thread([this] { correr(); }).detach(); }

    void correr()
    {
        std::unique_lock l(m_);
        for (;;) {
            // (a statement sent meanwhile sees it and wakes the watch: none is missed)
            despierta_en_.store(kNunca);
            const qint64 ahora = reloj_ms();
            VigiaConexion* vencida = nullptr;
            qint64 proxima = kNunca;
            for (VigiaConexion* v : vigiladas_) {
                const quint64 turno = v->en_curso_.load();
                if (turno == 0)
                    continue;
                if (v->visto_ != turno) {
                    v->visto_ = turno;
                    v->senal_ = v->desde_.load();
                    v->proxima_ = v->senal_ + v->espera_ms_ / 2;
                }
                if (v->proxima_ <= ahora && !vencida)
                    vencida = v;
                else
                    proxima = std::min(proxima, v->proxima_);
            }
            if (vencida) {
                comprobar(l, *vencida);
                continue;
            }
            const quint64 avisos = avisos_;
            despierta_en_.store(proxima);
            const auto despertar = [&] { return avisos_ != avisos; };
            if (proxima == kNunca)
                cv_.wait(l, despertar);
            else
                cv_.wait_until(l, std::chrono::steady_clock::time_point(std::chrono::milliseconds(proxima)), despertar);
        }
    }

    // Asks the server of a statement whose check is due (the lock is released meanwhile) and
    // keeps the statement running, or ends it once the server has answered nothing for the wait.
    void comprobar(std::unique_lock<std::mutex>& l, VigiaConexion& v)
    {
        const quint64 turno = v.visto_;
        const qint64 limite = v.senal_ + v.espera_ms_;
        comprobando_ = &v;
        l.unlock();
        const bool responde = servidor_responde(v.parametros_, std::max<qint64>(limite - reloj_ms(), 1));
        l.lock();
        comprobando_ = nullptr;
        cv_.notify_all();
        const qint64 ahora = reloj_ms();
        if (v.en_curso_.load() != turno)
            return;
        if (responde) {
            v.senal_ = ahora;
            v.proxima_ = ahora + v.espera_ms_ / 2;
        } else if (ahora + 50 >= limite) {
            v.proxima_ = kNunca;
            std::lock_guard c(v.corte_);
            if (v.socket_ >= 0 && v.en_curso_.load() == turno) {
                v.cortada_.store(true);
                ::shutdown(v.socket_, SHUT_RDWR);
            }
        } else {
            v.proxima_ = std::min(limite, ahora + kReintentoComprobacion);
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::vector<VigiaConexion*> vigiladas_;
    VigiaConexion* comprobando_ = nullptr;
    // When the watch wakes next (ms); never while it looks over the statements.
    std::atomic<qint64> despierta_en_{0};
    quint64 avisos_ = 0;
};

VigiaConexion::VigiaConexion(const ParametrosMysql& p, int espera)
    : parametros_([&] {
          ParametrosMysql sin_base = p;
          sin_base.base_datos.clear();
          return sin_base;
      }()),
      espera_ms_(qint64(espera) * 1000)
{
    Vigia::instancia().agregar(this);
}

VigiaConexion::~VigiaConexion()
{
    fijar_socket(-1);
    Vigia::instancia().quitar(this);
}

void VigiaConexion::fijar_socket(int socket)
{
    std::lock_guard c(corte_);
    socket_ = socket;
}

void VigiaConexion::empezar()
{
    cortada_.store(false, std::memory_order_relaxed);
    const qint64 ahora = reloj_ms();
    desde_.store(ahora, std::memory_order_relaxed);
    en_curso_.store(++turnos_);
    Vigia::instancia().avisar(ahora + espera_ms_ / 2);
}

void preparar_mysql(QSqlDatabase& db, const ParametrosMysql& p, QString opciones)
{
    const DireccionMysql d = direccion_mysql(p);
    if (!d.socket.isEmpty())
        opciones += QStringLiteral(";UNIX_SOCKET=") + d.socket;
    db.setConnectOptions(opciones);
    db.setHostName(d.host);
    db.setPort(d.puerto);
    db.setUserName(p.usuario);
    db.setPassword(p.clave);
    if (!p.base_datos.isEmpty())
        db.setDatabaseName(p.base_datos);
}

namespace {

// mysql_get_socket of the client library the driver loaded; null when it is not found.
using SocketDe = int (*)(void*);
SocketDe socket_de()
{
    static const SocketDe f = [] {
        for (const char* biblioteca : {"libmariadb.so.3", "libmysqlclient.so.21"})
            if (void* h = dlopen(biblioteca, RTLD_NOW | RTLD_NOLOAD))
                if (void* s = dlsym(h, "mysql_get_socket"))
                    return reinterpret_cast<SocketDe>(s);
        return SocketDe(nullptr);
    }();
    return f;
}

}  // namespace

bool hay_vigia(const QSqlDatabase& db)
{
    return db.driver() && socket_de();
}

int socket_mysql(const QSqlDatabase& db)
{
    if (!hay_vigia(db))
        return -1;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL*") != 0 && qstrcmp(h.typeName(), "st_mysql*") != 0))
        return -1;
    void* mysql = *static_cast<void* const*>(h.constData());
    return mysql ? socket_de()(mysql) : -1;
}

}  // namespace morvel::conexion_interna
