#include "core/db/fallas.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "tests/core/apoyo_unidad.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void crear_tablas(Conexion& c)
{
    c.ejecutar(QStringLiteral("CREATE TABLE fb_padre (codigo varchar(10) NOT NULL PRIMARY KEY)"));
    c.ejecutar(QStringLiteral("INSERT INTO fb_padre (codigo) VALUES ('A')"));
    c.ejecutar(QStringLiteral("CREATE TABLE fb_hijo (id int NOT NULL PRIMARY KEY, codigo varchar(10) NOT NULL, "
                              "FOREIGN KEY (codigo) REFERENCES fb_padre (codigo))"));
    c.ejecutar(QStringLiteral("CREATE TABLE fb_filas (n int NOT NULL)"));
}

// A save of several rows: the rows 1..n of fb_filas in one unit of work; `entre` runs after the
// first row. Returns the error shown to the user, empty when it saved.
QString guardar_filas(Conexion& c, int n, int* corridas = nullptr, const std::function<void()>& entre = {})
{
    try {
        unidad_de_trabajo(c, [&] {
            if (corridas)
                ++*corridas;
            for (int i = 1; i <= n; ++i) {
                c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (?)"), {i});
                if (i == 1 && entre)
                    entre();
            }
        });
        return {};
    } catch (const ErrorBD& e) {
        return e.mensaje();
    }
}

// No English text of a driver in a message the user reads.
void sin_texto_del_driver(const QString& m)
{
    static const QRegularExpression ingles(QStringLiteral(
        "locked|readonly|read-only|Lost connection|gone away|constraint|Duplicate|Cannot|Can't|failed|Unable|server on"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!ingles.match(m).hasMatch(), qPrintable(m));
}

const QString kOcupada = QStringLiteral("Otra estación de trabajo está guardando");
const QString kNadaGuardado = QStringLiteral("No se guardó ningún cambio.");

// Runs `abrir` as a user without privileges when the tests run as root (who writes any file
// whatever its mode): in a child process that gives them up first. Returns what `abrir` returned.
QString como_usuario_comun(const std::function<QString()>& abrir)
{
    if (geteuid() != 0)
        return abrir();
    int tubo[2];
    if (pipe(tubo) != 0)
        return QStringLiteral("pipe");
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        QByteArray r;
        if (setgid(65534) != 0 || setuid(65534) != 0)
            r = "setuid";
        else
            r = abrir().toUtf8();
        const ssize_t escritos = write(tubo[1], r.constData(), size_t(r.size()));
        Q_UNUSED(escritos);
        _exit(0);
    }
    close(tubo[1]);
    QByteArray r;
    char buf[512];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        r.append(buf, n);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return QString::fromUtf8(r);
}

// A loopback relay to the test run's server that can stop answering as a stopped server process
// does: while frozen it neither relays nor accepts (the system still takes new connections into
// the listening queue) and keeps every socket open; once thawed it relays what waited, as the
// server would read it when it runs again. The shared server itself is never stopped.
class ReleServidor {
public:
    explicit ReleServidor(const ParametrosMysql& destino)
    {
        const QString s = destino.servidor;
        const int dos = s.lastIndexOf(u':');
        destino_ = {s.left(dos).toStdString(), s.mid(dos + 1).toInt()};
        escucha_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof a;
        if (bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(escucha_, 16) != 0 ||
            getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &largo) != 0)
            qFatal("relay: no socket");
        puerto_ = ntohs(a.sin_port);
        hilo_ = std::thread([this] { correr(); });
    }
    ~ReleServidor()
    {
        fin_ = true;
        hilo_.join();
        for (const auto& [x, y] : pares_) {
            close(x);
            close(y);
        }
        close(escucha_);
    }
    // The server's parameters as seen through the relay.
    ParametrosMysql parametros(const QString& base) const
    {
        ParametrosMysql p = servidor_prueba();
        p.servidor = QStringLiteral("127.0.0.1:%1").arg(puerto_);
        p.base_datos = base;
        return p;
    }
    int puerto() const { return puerto_; }
    void congelar() { congelado_ = true; }
    void descongelar() { congelado_ = false; }

private:
    int conectar_destino() const
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(destino_.second));
        inet_pton(AF_INET, destino_.first.c_str(), &a.sin_addr);
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(s);
            return -1;
        }
        return s;
    }
    void correr()
    {
        while (!fin_) {
            if (congelado_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            std::vector<pollfd> fds{{escucha_, POLLIN, 0}};
            for (const auto& [x, y] : pares_) {
                fds.push_back({x, POLLIN, 0});
                fds.push_back({y, POLLIN, 0});
            }
            if (poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            const size_t sondeados = pares_.size();
            std::vector<std::pair<int, int>> vivos;
            if (fds[0].revents & POLLIN) {
                const int cliente = accept(escucha_, nullptr, nullptr);
                const int servidor = conectar_destino();
                if (cliente >= 0 && servidor >= 0)
                    vivos.emplace_back(cliente, servidor);
                else {
                    if (cliente >= 0)
                        close(cliente);
                    if (servidor >= 0)
                        close(servidor);
                }
            }
            for (size_t i = 0; i < sondeados; ++i) {
                bool abierto = true;
                for (int lado = 0; lado < 2 && abierto; ++lado) {
                    const pollfd& f = fds[1 + 2 * i + size_t(lado)];
                    if (!(f.revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    const int otro = lado == 0 ? pares_[i].second : pares_[i].first;
                    char buf[16384];
                    const ssize_t n = read(f.fd, buf, sizeof buf);
                    abierto = n > 0 && write(otro, buf, size_t(n)) == n;
                }
                if (abierto)
                    vivos.push_back(pares_[i]);
                else {
                    close(pares_[i].first);
                    close(pares_[i].second);
                }
            }
            pares_ = std::move(vivos);
        }
    }

    std::pair<std::string, int> destino_;
    int escucha_ = -1;
    int puerto_ = 0;
    std::vector<std::pair<int, int>> pares_;  // client, server
    std::atomic<bool> congelado_{false};
    std::atomic<bool> fin_{false};
    std::thread hilo_;
};

// A MariaDB server of the test's own (the test run's script in a folder of its own), whose process
// a test may stop (SIGSTOP) and let run again (SIGCONT) without disturbing the shared one.
class ServidorPropio {
public:
    explicit ServidorPropio(const QString& carpeta) : carpeta_(carpeta)
    {
        QProcess guion;
        guion.start(QStringLiteral(MORVEL_GUION_MARIADB), {QStringLiteral("start"), carpeta_});
        if (!guion.waitForFinished(180000) || guion.exitCode() != 0)
            qFatal("own server: %s", guion.readAll().constData());
        QFile conexion(carpeta_ + QStringLiteral("/conexion")), pid(carpeta_ + QStringLiteral("/servidor.pid"));
        if (!conexion.open(QIODevice::ReadOnly) || !pid.open(QIODevice::ReadOnly))
            qFatal("own server: no connection or pid file");
        servidor_ = QString::fromUtf8(conexion.readAll()).trimmed();
        pid_ = QString::fromUtf8(pid.readAll()).trimmed().toInt();
    }
    ~ServidorPropio()
    {
        continuar();
        QProcess::execute(QStringLiteral(MORVEL_GUION_MARIADB), {QStringLiteral("stop"), carpeta_});
    }
    ServidorPropio(const ServidorPropio&) = delete;
    ServidorPropio& operator=(const ServidorPropio&) = delete;
    ParametrosMysql parametros() const
    {
        ParametrosMysql p;
        p.servidor = servidor_;
        p.usuario = QStringLiteral("root");
        return p;
    }
    QString servidor() const { return servidor_; }
    void detener() { kill(pid_, SIGSTOP); }
    void continuar() { kill(pid_, SIGCONT); }

private:
    QString carpeta_;
    QString servidor_;
    pid_t pid_ = 0;
};

// The time a call took, in milliseconds.
qint64 duracion(const std::function<void()>& f)
{
    QElapsedTimer reloj;
    reloj.start();
    f();
    return reloj.elapsed();
}

}  // namespace

class PruebaFallasBD : public QObject {
    Q_OBJECT
private slots:
    // The translation of each kind of failure the back ends report: the program's words, the
    // table and field when the driver's text names them, never the driver's text.
    void traduce_cada_falla_a_sus_palabras_data()
    {
        QTest::addColumn<int>("mysql");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("falla");
        QTest::addColumn<QString>("contiene");
        const QString ins = QStringLiteral("INSERT INTO ren_fac (codart) VALUES (?)");
        QTest::newRow("mariadb perdida 2013") << 1 << "2013" << "Lost connection to server during query" << ins
                                             << int(FallaBD::ConexionPerdida)
                                             << "Se perdió la conexión con el servidor de base de datos 10.0.0.5 (puerto 3307)";
        QTest::newRow("mariadb ido 2006") << 1 << "2006" << "Server has gone away" << ins << int(FallaBD::ConexionPerdida)
                                          << "no se guardó ningún cambio";
        QTest::newRow("mariadb matada 1927") << 1 << "1927" << "Connection was killed" << ins << int(FallaBD::ConexionPerdida)
                                             << "Se perdió la conexión";
        QTest::newRow("mariadb perdida al confirmar") << 1 << "2013" << "Lost connection to server during query" << "COMMIT"
                                                     << int(FallaBD::ConexionPerdida)
                                                     << "cuando se le pidió guardar: no se sabe si quedó guardado.";
        QTest::newRow("mariadb sin saludo al abrir")
            << 1 << "2013" << "Lost connection to server at 'handshake: reading initial communication packet', system error: 110"
            << QString() << int(FallaBD::SinRespuesta) << "El servidor de base de datos 10.0.0.5 (puerto 3307) no respondió.";
        QTest::newRow("mariadb inalcanzable") << 1 << "2002" << "Can't connect to server on '10.0.0.5' (115)" << QString()
                                              << int(FallaBD::ServidorInalcanzable)
                                              << "No se pudo conectar con el servidor de base de datos 10.0.0.5 en el puerto 3307";
        QTest::newRow("mariadb espera 1205") << 1 << "1205" << "Lock wait timeout exceeded; try restarting transaction" << ins
                                             << int(FallaBD::Ocupada) << kOcupada;
        QTest::newRow("mariadb interbloqueo 1213") << 1 << "1213" << "Deadlock found when trying to get lock" << ins
                                                   << int(FallaBD::Interbloqueo) << "varias veces seguidas";
        QTest::newRow("mariadb solo lectura 1290")
            << 1 << "1290" << "The MariaDB server is running with the --read-only option so it cannot execute this statement" << ins
            << int(FallaBD::SoloLectura) << "solo admite consultas";
        QTest::newRow("mariadb disco 1021") << 1 << "1021" << "Disk full (/var/tmp/#sql); waiting for someone to free some space"
                                            << ins << int(FallaBD::DiscoLleno) << "está lleno";
        QTest::newRow("mariadb referencia 1452")
            << 1 << "1452"
            << "Cannot add or update a child row: a foreign key constraint fails (`pvn`.`ren_fac`, CONSTRAINT `fk_art` FOREIGN "
               "KEY (`codart`) REFERENCES `articulos` (`codigo`))"
            << ins << int(FallaBD::ValorRechazado)
            << "La base de datos rechazó el valor del campo codart de la tabla ren_fac: el código no existe.";
        QTest::newRow("mariadb en uso 1451")
            << 1 << "1451"
            << "Cannot delete or update a parent row: a foreign key constraint fails (`pvn`.`ren_fac`, CONSTRAINT `fk_art` "
               "FOREIGN KEY (`codart`) REFERENCES `articulos` (`codigo`))"
            << "DELETE FROM articulos WHERE codigo = ?" << int(FallaBD::ValorRechazado)
            << "eliminar o cambiar un registro de la tabla articulos porque otros registros lo usan";
        QTest::newRow("mariadb duplicada 1062") << 1 << "1062" << "Duplicate entry 'A1' for key 'PRIMARY'"
                                                << "INSERT INTO articulos (codigo) VALUES (?)" << int(FallaBD::ClaveDuplicada)
                                                << "Ya existe un registro con la misma clave de la tabla articulos";
        QTest::newRow("mariadb vacio 1048") << 1 << "1048" << "Column 'codcli' cannot be null"
                                            << "INSERT INTO encventa (codcli) VALUES (?)" << int(FallaBD::ValorRechazado)
                                            << "de la tabla encventa: el campo codcli no puede quedar vacío";
        QTest::newRow("mariadb valor 1366")
            << 1 << "1366" << "Incorrect integer value: 'x' for column `pvn`.`encventa`.`numero` at row 1" << "UPDATE encventa SET numero = ?"
            << int(FallaBD::ValorRechazado) << "el valor del campo numero de la tabla encventa";
        QTest::newRow("mariadb disparador 1644") << 1 << "1644" << "falla inyectada" << ins << int(FallaBD::ValorRechazado)
                                                 << "La base de datos rechazó la operación: falla inyectada.";
        QTest::newRow("mariadb sin campo 1054") << 1 << "1054" << "Unknown column 'porc' in 'field list'" << ins << int(FallaBD::Otra)
                                                << "no tiene el campo porc que esta operación usa (error 1054)";
        QTest::newRow("sqlite sin tabla") << 0 << "1" << "no such table: fallos_listas" << ins << int(FallaBD::Otra)
                                          << "no tiene la tabla fallos_listas que esta operación usa (error 1)";
        QTest::newRow("mariadb otra") << 1 << "1064" << "You have an error in your SQL syntax" << ins << int(FallaBD::Otra)
                                      << "La base de datos no pudo completar la operación (error 1064).";
        QTest::newRow("sqlite ocupada") << 0 << "5" << "database is locked" << ins << int(FallaBD::Ocupada) << kOcupada;
        QTest::newRow("sqlite solo lectura") << 0 << "8" << "attempt to write a readonly database" << ins
                                             << int(FallaBD::SoloLectura) << "es de solo lectura";
        QTest::newRow("sqlite lleno") << 0 << "13" << "database or disk is full" << ins << int(FallaBD::DiscoLleno) << "está lleno";
        QTest::newRow("sqlite referencia") << 0 << "787" << "FOREIGN KEY constraint failed" << ins << int(FallaBD::ValorRechazado)
                                           << "La base de datos rechazó un valor de la tabla ren_fac: un código no existe.";
        QTest::newRow("sqlite referencia sin código") << 0 << "19" << "FOREIGN KEY constraint failed"
                                                      << "DELETE FROM articulos WHERE codigo = ?" << int(FallaBD::ValorRechazado)
                                                      << "de la tabla articulos porque otros registros lo usan";
        QTest::newRow("sqlite duplicada") << 0 << "2067" << "UNIQUE constraint failed: articulos.codigo" << QString()
                                          << int(FallaBD::ClaveDuplicada)
                                          << "Ya existe un registro con la misma clave de la tabla articulos (campo codigo).";
        QTest::newRow("sqlite vacio") << 0 << "1299" << "NOT NULL constraint failed: encventa.codcli" << QString()
                                      << int(FallaBD::ValorRechazado) << "de la tabla encventa: el campo codcli no puede quedar vacío";
        QTest::newRow("sqlite disparador") << 0 << "19" << "renglon rechazado" << ins << int(FallaBD::ValorRechazado)
                                           << "La base de datos rechazó la operación: renglon rechazado.";
    }
    void traduce_cada_falla_a_sus_palabras()
    {
        QFETCH(int, mysql);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, sql);
        QFETCH(int, falla);
        QFETCH(QString, contiene);
        const FallaTraducida t = traducir_falla(mysql ? Backend::MySQL : Backend::SQLite, codigo, texto, sql,
                                                {QStringLiteral("10.0.0.5"), 3307, QStringLiteral("pvn")});
        QCOMPARE(int(t.falla), falla);
        QVERIFY2(t.mensaje.contains(contiene, Qt::CaseInsensitive), qPrintable(t.mensaje));
        // (a commit whose answer never came may have been carried out: that is not said to be unsaved)
        if (t.falla != FallaBD::ServidorInalcanzable && t.falla != FallaBD::AccesoDenegado)
            QVERIFY2(t.mensaje.contains(QStringLiteral("no se guardó ningún cambio"), Qt::CaseInsensitive) == (sql != "COMMIT"),
                     qPrintable(t.mensaje));
        if (!texto.contains(QLatin1String("falla inyectada")) && !texto.contains(QLatin1String("rechazado")))
            sin_texto_del_driver(t.mensaje);
    }

    // Values the database refuses reach the user in the program's words on both back ends, and
    // the save leaves nothing.
    void rechazos_de_la_base_en_sus_palabras()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        struct Caso {
            const char* sql;
            const char* contiene;
        } casos[] = {
            {"INSERT INTO fb_hijo (id, codigo) VALUES (2, 'ZZ')", "de la tabla fb_hijo"},
            {"INSERT INTO fb_padre (codigo) VALUES ('A')", "Ya existe un registro con la misma clave de la tabla fb_padre"},
            {"INSERT INTO fb_hijo (id, codigo) VALUES (3, NULL)", "el campo codigo no puede quedar vacío"},
            {"DELETE FROM fb_padre WHERE codigo = 'A'", "de la tabla fb_padre porque otros registros lo usan"},
        };
        c.ejecutar(QStringLiteral("INSERT INTO fb_hijo (id, codigo) VALUES (1, 'A')"));
        for (const Caso& k : casos) {
            QString m;
            try {
                unidad_de_trabajo(c, [&] {
                    c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (1)"));
                    c.ejecutar(QString::fromLatin1(k.sql));
                });
            } catch (const ErrorBD& err) {
                m = err.mensaje();
                QCOMPARE(err.mensaje(), QString::fromUtf8(err.what()));
            }
            QVERIFY2(m.contains(QString::fromUtf8(k.contiene)), qPrintable(QString::fromLatin1(k.sql) + u' ' + m));
            QVERIFY2(m.contains(QStringLiteral("rechazó")) || m.contains(QStringLiteral("Ya existe")), qPrintable(m));
            QVERIFY2(m.endsWith(kNadaGuardado), qPrintable(m));
            sin_texto_del_driver(m);
            QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 0);
        }
        // the code of an unknown value is named when the driver's text names it
        if (c.es_mysql()) {
            QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO fb_hijo (id, codigo) VALUES (2, 'ZZ')")));
            QVERIFY2(c.ultimo_error().contains(QStringLiteral("el valor del campo codigo de la tabla fb_hijo: el código no existe")),
                     qPrintable(c.ultimo_error()));
        }
    }

    // Another workstation holds the write lock: the save waits a few seconds in all, then says so
    // in the program's words and leaves nothing; once the other is done, the same save goes through.
    void otra_estacion_retiene_el_bloqueo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        c.ejecutar(QStringLiteral("CREATE TABLE fb_cuenta (id int NOT NULL PRIMARY KEY, v int NOT NULL)"));
        c.ejecutar(QStringLiteral("INSERT INTO fb_cuenta (id, v) VALUES (1, 0)"));
        std::unique_ptr<ReintentosDePrueba> reintentos;
        if (c.es_mysql()) {
            // the server's own wait is its setting; here short, and the unit's runs few
            c.ejecutar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
            reintentos = std::make_unique<ReintentosDePrueba>(2, 5);
        }
        Conexion otra;
        e.abrir_otra(otra);
        otra.iniciar_transaccion();
        otra.ejecutar(QStringLiteral("UPDATE fb_cuenta SET v = 5 WHERE id = 1"));
        const auto guardar = [&] {
            try {
                unidad_de_trabajo(c, [&] {
                    c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (1)"));
                    c.ejecutar(QStringLiteral("UPDATE fb_cuenta SET v = v + 1 WHERE id = 1"));
                    c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (2)"));
                });
                return QString();
            } catch (const ErrorBD& err) {
                return err.mensaje();
            }
        };
        QElapsedTimer reloj;
        reloj.start();
        const QString m = guardar();
        const qint64 esperado = reloj.elapsed();
        QVERIFY2(m.startsWith(kOcupada), qPrintable(m));
        QVERIFY(m.contains(kNadaGuardado));
        sin_texto_del_driver(m);
        if (c.es_sqlite())
            QVERIFY2(esperado >= 4000 && esperado < 8000, qPrintable(QString::number(esperado)));
        otra.confirmar();
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 0);
        QCOMPARE(guardar(), QString());
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 2);
        QCOMPARE(contar(c, QStringLiteral("SELECT v FROM fb_cuenta WHERE id = 1")), 6);
        if (c.es_sqlite())
            QCOMPARE(c.espera_bloqueo(), 3000);  // the unit gave the connection its wait back
    }

    // A database that admits no writes while the company is open (a file made read-only, a
    // server in read-only mode): the save is refused in the program's words, nothing is stored,
    // and once writes are admitted again the save goes through.
    void base_que_no_admite_escrituras()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA query_only = ON") : QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
        const QString m = guardar_filas(c, 3);
        QVERIFY2(m.contains(QStringLiteral("solo lectura")) && m.endsWith(kNadaGuardado), qPrintable(m));
        sin_texto_del_driver(m);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA query_only = OFF") : QStringLiteral("SET SESSION TRANSACTION READ WRITE"));
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 0);
        QCOMPARE(guardar_filas(c, 3), QString());
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 3);

        if (c.es_sqlite()) {
            // a full disk: the file may not grow
            Recordset rs;
            rs.abrir(c, QStringLiteral("PRAGMA page_count"));
            const int paginas = a_entero(rs.campo(0));
            rs.cerrar();
            c.ejecutar(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
            const QString lleno = [&] {
                try {
                    unidad_de_trabajo(c, [&] {
                        for (int i = 0; i < 2000; ++i)
                            c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (?)"), {i});
                    });
                    return QString();
                } catch (const ErrorBD& err) {
                    return err.mensaje();
                }
            }();
            QVERIFY2(lleno.startsWith(QStringLiteral("El disco de la base de datos de la empresa está lleno.")), qPrintable(lleno));
            QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 3);
        }
    }

    // A rights check that cannot read the rights grants nothing and shows nothing: the caller's
    // own refusal is what the user reads.
    void derecho_con_falla_de_la_base()
    {
        EmpresaPrueba e;  // an empty database: no table of rights, no users
        Conexion& c = e.conexion();
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 1), short(0));
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 6), short(0));
        QVERIFY(!tiene_permiso(c, QStringLiteral("1;01"), QStringLiteral("04.004")));
        // a key without ";" and a kind out of range are plain refusals too
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("101"), QStringLiteral("04.004"), 1), short(0));
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 12), short(0));
        c.ejecutar(QStringLiteral("CREATE TABLE permisologia (men_id varchar(20) NOT NULL, tipo varchar(1) NOT NULL, codigo "
                                  "varchar(10) NOT NULL, lectura int, incluir int, modificar int, eliminar int)"));
        c.ejecutar(QStringLiteral("INSERT INTO permisologia VALUES ('04.004', '1', '01', 0, -1, 0, 0)"));
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 1), short(-1));
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 2), short(0));
        QVERIFY(tiene_permiso(c, QStringLiteral("1;01"), QStringLiteral("04.004")));
        // the user's own flags still cannot be read (no table of users)
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("04.004"), 6), short(0));
        sesion().usuario_tipo_codigo = QStringLiteral("1;01");
        QVERIFY(!vendedor_usuario_pre_vta());
    }

    // A company whose file or folder cannot be written is refused at its opening, saying which;
    // once it can be written it opens and saves.
    void empresa_que_no_se_puede_escribir()
    {
        if (es_mariadb())
            QSKIP("a company file is an SQLite company's");
        QTemporaryDir raiz;
        QVERIFY(raiz.isValid());
        const QString carpeta = QDir(raiz.path()).filePath(QStringLiteral("PVN Sololectura"));
        QVERIFY(QDir().mkpath(carpeta));
        const QString archivo = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
        {
            Conexion c;
            c.abrir_sqlite(archivo, true);
            c.ejecutar(QStringLiteral("CREATE TABLE fb_filas (n int NOT NULL)"));
            c.ejecutar(QStringLiteral("PRAGMA journal_mode = DELETE"));  // no journal left beside the file
        }
        const auto abrir_y_guardar = [archivo] {
            try {
                Conexion c;
                c.abrir_sqlite(archivo);
                c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (1)"));
                return QStringLiteral("guardado");
            } catch (const ErrorBD& err) {
                return err.mensaje();
            }
        };
        ::chmod(QFile::encodeName(raiz.path()).constData(), 0755);
        ::chmod(QFile::encodeName(carpeta).constData(), 0777);
        ::chmod(QFile::encodeName(archivo).constData(), 0444);
        QString m = como_usuario_comun(abrir_y_guardar);
        QVERIFY2(m.startsWith(QStringLiteral("No se puede escribir en la base de datos de la empresa ")) &&
                     m.contains(QStringLiteral(": el archivo es de solo lectura para esta estación.")),
                 qPrintable(m));
        ::chmod(QFile::encodeName(archivo).constData(), 0666);
        ::chmod(QFile::encodeName(carpeta).constData(), 0555);
        m = como_usuario_comun(abrir_y_guardar);
        QVERIFY2(m.contains(QStringLiteral(": su carpeta es de solo lectura para esta estación.")), qPrintable(m));
        ::chmod(QFile::encodeName(carpeta).constData(), 0777);
        QCOMPARE(como_usuario_comun(abrir_y_guardar), QStringLiteral("guardado"));
        Conexion c;
        c.abrir_sqlite(archivo);
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 1);
    }
};

// A database failure that no handler trapped reaches the user as the warning box, in the
// program's words, and the program goes on.
class PruebaFallaSinAtrapar : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }
    void se_muestra_y_el_programa_sigue()
    {
        const FallaTraducida t = traducir_falla(Backend::SQLite, QStringLiteral("5"), QStringLiteral("database is locked"), {});
        QPushButton boton;
        int pulsaciones = 0;
        QObject::connect(&boton, &QPushButton::clicked, [&] {
            if (++pulsaciones == 1)
                throw ErrorBD(t.falla, t.mensaje, QStringLiteral("database is locked"));
        });
        boton.show();
        guion().esperar_mensaje(t.mensaje);
        QTest::mouseClick(&boton, Qt::LeftButton);
        guion().verificar();
        QTest::mouseClick(&boton, Qt::LeftButton);
        QCOMPARE(pulsaciones, 2);
    }
};

// A MariaDB connection the server drops.
class PruebaConexionPerdida : public QObject {
    Q_OBJECT

    static qlonglong id_conexion(Conexion& c)
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT CONNECTION_ID()"));
        return rs.campo(0).toLongLong();
    }
    static void matar(const EmpresaPrueba& e, qlonglong id)
    {
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("KILL CONNECTION %1").arg(id));
    }

private slots:
    void cleanup() { borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor")); }

    // The connection killed in the middle of a save of several rows: the save says the connection
    // was lost and nothing was saved, it is not run again, nothing of it is stored, and the next
    // save opens the connection again (with the session's strict mode) and goes through.
    void perdida_en_medio_de_un_guardado()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        const qlonglong antes = id_conexion(c);
        int corridas = 0;
        const QString m = guardar_filas(c, 4, &corridas, [&] { matar(e, antes); });
        QVERIFY2(m.startsWith(QStringLiteral("Se perdió la conexión con el servidor de base de datos")), qPrintable(m));
        QVERIFY(m.contains(QStringLiteral("no se guardó ningún cambio")));
        sin_texto_del_driver(m);
        QCOMPARE(corridas, 1);
        QVERIFY(!c.en_transaccion());
        Conexion otra;
        e.abrir_otra(otra);
        QCOMPARE(contar(otra, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 0);

        corridas = 0;
        QCOMPARE(guardar_filas(c, 4, &corridas), QString());
        QCOMPARE(corridas, 1);
        QVERIFY(id_conexion(c) != antes);
        QCOMPARE(contar(otra, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 4);
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT @@SESSION.sql_mode"));
        QVERIFY2(rs.campo(0).toString().contains(QStringLiteral("STRICT_TRANS_TABLES")), qPrintable(rs.campo(0).toString()));
        rs.cerrar();
        // strict: a value the column cannot hold is refused, not cut
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(QStringLiteral("INSERT INTO fb_padre (codigo) VALUES ('ABCDEFGHIJKL')")));
    }

    // The connection dropped while the workstation was idle (a restart, the server's time-out):
    // the next read and the next save go through on a new connection, the save run once.
    void perdida_en_reposo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        matar(e, id_conexion(c));
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_padre")), 1);
        matar(e, id_conexion(c));
        int corridas = 0;
        QCOMPARE(guardar_filas(c, 2, &corridas), QString());
        QCOMPARE(corridas, 1);
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 2);
        // the rights check of a save after the loss reads the rights, not a database error
        c.ejecutar(QStringLiteral("CREATE TABLE permisologia (men_id varchar(20) NOT NULL, tipo varchar(1) NOT NULL, codigo "
                                  "varchar(10) NOT NULL, lectura int, incluir int, modificar int, eliminar int)"));
        c.ejecutar(QStringLiteral("INSERT INTO permisologia VALUES ('05.004', '1', '01', 0, -1, -1, 0)"));
        matar(e, id_conexion(c));
        QCOMPARE(tiene_permiso_accion(c, QStringLiteral("1;01"), QStringLiteral("05.004"), 1), short(-1));
    }

    // A server that stops answering (its process stopped, the network cut) in the middle of a save
    // of several rows: the station waits the set time once, then says the server does not answer
    // and nothing was saved, and nothing of it is stored once the server runs again. Meanwhile the
    // next statements fail at once with the same words, a new connection waits at most the same
    // time, and once the server answers the next save opens the connection again and goes through.
    void servidor_que_deja_de_responder()
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"), 2);
        EmpresaPrueba e;
        crear_tablas(e.conexion());
        ReleServidor rele(servidor_prueba());
        Conexion c;
        c.abrir_mysql(rele.parametros(e.nombre()));
        const QString servidor = QStringLiteral("El servidor de base de datos 127.0.0.1 (puerto %1) no respondió").arg(rele.puerto());
        int corridas = 0;
        QString m;
        qint64 ms = duracion([&] { m = guardar_filas(c, 4, &corridas, [&] { rele.congelar(); }); });
        QVERIFY2(m.startsWith(servidor + QStringLiteral(" en 2 segundos.")), qPrintable(m));
        QVERIFY(m.contains(QStringLiteral("no se guardó ningún cambio")));
        sin_texto_del_driver(m);
        QCOMPARE(corridas, 1);
        QVERIFY2(ms >= 1900 && ms < 4500, qPrintable(QString::number(ms)));
        QVERIFY(!c.en_transaccion());
        // the next read, still without an answer: at once, the same words
        ms = duracion([&] {
            try {
                contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas"));
                m.clear();
            } catch (const ErrorBD& err) {
                m = err.mensaje();
                QVERIFY(err.conexion_perdida());
            }
        });
        QVERIFY2(m.startsWith(servidor + u'.'), qPrintable(m));
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
        // a workstation that logs in meanwhile waits at most the same time
        Conexion nueva;
        ms = duracion([&] {
            try {
                nueva.abrir_mysql(rele.parametros(e.nombre()));
                m.clear();
            } catch (const ErrorBD& err) {
                m = err.mensaje();
            }
        });
        QVERIFY2(m.startsWith(servidor + u'.'), qPrintable(m));
        QVERIFY2(ms < 4500, qPrintable(QString::number(ms)));
        QVERIFY(!nueva.abierta());

        rele.descongelar();
        QTest::qWait(2100);  // the pause after a server that did not answer
        corridas = 0;
        QCOMPARE(guardar_filas(c, 4, &corridas), QString());
        QCOMPARE(corridas, 1);
        Conexion otra;
        e.abrir_otra(otra);
        QCOMPARE(contar(otra, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 4);
        QCOMPARE(contar(otra, QStringLiteral("SELECT SUM(n) FROM fb_filas")), 10);
    }

    // The server stops answering when a commit is sent, or a write outside a transaction: the
    // station cannot know whether the server will carry it out, and says so instead of "nothing
    // was saved"; once the server runs again it does store it.
    void sin_respuesta_a_lo_que_guarda()
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"), 2);
        EmpresaPrueba e;
        crear_tablas(e.conexion());
        ReleServidor rele(servidor_prueba());
        Conexion c;
        c.abrir_mysql(rele.parametros(e.nombre()));
        QString m;
        try {
            unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (7)"));
                rele.congelar();
            });
        } catch (const ErrorBD& err) {
            m = err.mensaje();
        }
        QVERIFY2(m.startsWith(QStringLiteral("El servidor de base de datos 127.0.0.1 (puerto %1) no respondió en 2 segundos cuando "
                                             "se le pidió guardar: no se sabe si quedó guardado.")
                                  .arg(rele.puerto())),
                 qPrintable(m));
        QVERIFY(!m.contains(QStringLiteral("no se guardó")));
        rele.descongelar();
        Conexion otra;
        e.abrir_otra(otra);
        const auto llega = [&](int n) {
            int filas = 0;
            for (int i = 0; i < 100 && filas == 0; ++i, QTest::qWait(20))
                filas = contar(otra, QStringLiteral("SELECT COUNT(*) FROM fb_filas WHERE n = %1").arg(n));
            return filas;
        };
        QCOMPARE(llega(7), 1);

        QTest::qWait(2100);  // the pause after a server that did not answer
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM fb_filas")), 1);
        rele.congelar();
        try {
            c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (8)"));
            m.clear();
        } catch (const ErrorBD& err) {
            m = err.mensaje();
        }
        QVERIFY2(m.contains(QStringLiteral("cuando se le pidió guardar: no se sabe si quedó guardado.")), qPrintable(m));
        rele.descongelar();
        QCOMPARE(llega(8), 1);
    }

    // A statement the server works on for longer than the wait (a heavy report, the deletion of
    // many rows) is not a server that does not answer: a read and a save that take twice the wait
    // run to their end, with their result.
    void sentencia_larga_llega_a_su_fin()
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"), 2);
        EmpresaPrueba e;
        crear_tablas(e.conexion());
        Conexion c;
        e.abrir_otra(c);
        Recordset rs;
        qint64 ms = duracion([&] { rs.abrir(c, QStringLiteral("SELECT SLEEP(4) AS dormido, 7 AS n")); });
        QVERIFY2(ms >= 4000, qPrintable(QString::number(ms)));
        QCOMPARE(rs.campo(QStringLiteral("n")).toInt(), 7);
        QCOMPARE(rs.campo(QStringLiteral("dormido")).toInt(), 0);
        rs.cerrar();
        ms = duracion([&] {
            unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) VALUES (1)"));
                c.ejecutar(QStringLiteral("INSERT INTO fb_filas (n) SELECT 2 FROM DUAL WHERE SLEEP(4) = 0"));
            });
        });
        QVERIFY2(ms >= 4000, qPrintable(QString::number(ms)));
        Conexion otra;
        e.abrir_otra(otra);
        QCOMPARE(contar(otra, QStringLiteral("SELECT SUM(n) FROM fb_filas")), 3);
    }

    // The server's process stopped (SIGSTOP) while a statement runs past the wait, the server
    // having answered until then: the statement ends about the wait after the stop, with the
    // message; the next statement says so at once; once the process runs again the connection
    // opens again and the statements go through.
    void servidor_detenido_en_medio_de_una_sentencia()
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"), 2);
        ServidorPropio servidor(carpeta_temporal() + QStringLiteral("/servidor_propio"));
        Conexion c;
        c.abrir_mysql(servidor.parametros());
        const QString mensaje =
            QStringLiteral("El servidor de base de datos %1 (puerto %2) no respondió")
                .arg(servidor.servidor().section(u':', 0, 0), servidor.servidor().section(u':', 1));
        QElapsedTimer reloj;
        reloj.start();
        std::atomic<qint64> detenido{-1};
        std::thread detener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3000));
            servidor.detener();
            detenido = reloj.elapsed();
        });
        QString m;
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT SLEEP(20)"));
        } catch (const ErrorBD& err) {
            m = err.mensaje();
            QVERIFY(err.conexion_perdida());
        }
        const qint64 fin = reloj.elapsed();
        detener.join();
        QVERIFY2(m.startsWith(mensaje + QStringLiteral(" en 2 segundos.")), qPrintable(m));
        QVERIFY(m.contains(QStringLiteral("no se guardó ningún cambio")));
        sin_texto_del_driver(m);
        QVERIFY2(fin - detenido >= 900 && fin - detenido < 3500,
                 qPrintable(QStringLiteral("%1 ms tras detenerlo").arg(fin - detenido)));
        // the next statement, the server still stopped: at once, the same words
        const qint64 ms = duracion([&] {
            try {
                contar(c, QStringLiteral("SELECT 1"));
                m.clear();
            } catch (const ErrorBD& err) {
                m = err.mensaje();
            }
        });
        QVERIFY2(m.startsWith(mensaje + u'.'), qPrintable(m));
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));

        servidor.continuar();
        QTest::qWait(2100);  // the pause after a server that did not answer
        QCOMPARE(contar(c, QStringLiteral("SELECT 5")), 5);
    }

    // A company setting read while the server does not answer: the readers do not show the box
    // and hand back a default, with which the action went on (a sale read its options first, and
    // once the server answered again it saved what the user had just been told was not saved);
    // they throw, and the action stops there. Read again once the server answers, they go through.
    void ajuste_de_empresa_sin_respuesta_detiene_la_accion()
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QStringLiteral("EsperaServidor"), 2);
        EmpresaPrueba e;
        e.conexion().ejecutar(QStringLiteral("CREATE TABLE empresa (abono int, dias int, nombre varchar(20))"));
        e.conexion().ejecutar(QStringLiteral("INSERT INTO empresa VALUES (1, 7, 'Tienda')"));
        ReleServidor rele(servidor_prueba());
        Conexion& c = sesion().conexion;
        c.cerrar();
        c.abrir_mysql(rele.parametros(e.nombre()));
        guion().reiniciar();
        const std::pair<const char*, std::function<void()>> lecturas[] = {
            {"opción", [] { leer_opcion_empresa(QStringLiteral("abono")); }},
            {"entero", [] { leer_entero_empresa(QStringLiteral("dias")); }},
            {"texto", [] { leer_texto_empresa(QStringLiteral("nombre")); }},
        };
        rele.congelar();
        for (const auto& [lectura, leer] : lecturas) {
            QString m;
            try {
                leer();
            } catch (const ErrorBD& err) {
                m = err.mensaje();
                QVERIFY(err.conexion_perdida());
            }
            QVERIFY2(m.contains(QStringLiteral("no respondió")), qPrintable(QString::fromUtf8(lectura) + QStringLiteral(": ") + m));
        }
        QVERIFY2(guion().cajas().isEmpty(), qPrintable(guion().textos().join(u'|')));
        rele.descongelar();
        QTest::qWait(2100);  // the pause after a server that did not answer
        QVERIFY(leer_opcion_empresa(QStringLiteral("abono")));
        QCOMPARE(leer_entero_empresa(QStringLiteral("dias")), 7);
        QCOMPARE(leer_texto_empresa(QStringLiteral("nombre")), QStringLiteral("Tienda"));
        guion().verificar();
    }

    // A server that cannot be reached is named with its port, in the program's words.
    void servidor_inalcanzable()
    {
        ParametrosMysql p = servidor_prueba();
        p.servidor = QStringLiteral("127.0.0.1:1");
        p.base_datos.clear();
        Conexion c;
        QString m;
        try {
            c.abrir_mysql(p);
        } catch (const ErrorBD& err) {
            m = err.mensaje();
            QVERIFY(err.conexion_perdida());
        }
        QCOMPARE(m, QStringLiteral("No se pudo conectar con el servidor de base de datos 127.0.0.1 en el puerto 1. Verifique que el "
                                   "servidor esté en marcha y que esta estación llegue a él por la red."));
        QVERIFY(!c.abierta());
    }
};

MORVEL_TEST_DB(PruebaFallasBD)
MORVEL_TEST(PruebaFallaSinAtrapar)
MORVEL_TEST_MARIADB(PruebaConexionPerdida)
#include "prueba_fallas_bd.moc"
