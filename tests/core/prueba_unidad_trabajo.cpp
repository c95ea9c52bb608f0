#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "tests/core/apoyo_unidad.h"
#include "tests/support/morvel_test.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void crear_tablas(Conexion& c)
{
    c.ejecutar(QStringLiteral("CREATE TABLE ut_filas (id int NOT NULL PRIMARY KEY, v int NOT NULL)"));
    c.ejecutar(QStringLiteral("INSERT INTO ut_filas (id, v) VALUES (1, 0), (2, 0)"));
    c.ejecutar(QStringLiteral("CREATE TABLE ut_hechos (n int NOT NULL)"));
    c.ejecutar(QStringLiteral("CREATE TABLE ut_relleno (id int NOT NULL PRIMARY KEY)"));
    c.ejecutar(QStringLiteral("CREATE TABLE ut_numeros (n int NOT NULL PRIMARY KEY, estacion int NOT NULL)"));
}

// Short waits for a lock, so that a conflict shows in a test's time.
void espera_corta(Conexion& c)
{
    c.ejecutar(c.es_mysql() ? QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")
                            : QStringLiteral("PRAGMA busy_timeout = 100"));
}

// Runs f on a thread of its own with a second connection on the company (another workstation);
// a database error there is kept in *error.
std::unique_ptr<QThread> otra_estacion(const EmpresaPrueba& e, std::function<void(Conexion&)> f, QString* error = nullptr)
{
    std::unique_ptr<QThread> t(QThread::create([&e, f, error] {
        try {
            Conexion otra;
            e.abrir_otra(otra);
            f(otra);
        } catch (const ErrorBD& err) {
            if (error)
                *error = err.mensaje();
        }
    }));
    t->start();
    return t;
}

}  // namespace

class PruebaUnidadTrabajo : public QObject {
    Q_OBJECT
private slots:
    // A unit that meets another workstation's lock once commits on its next run, and its rows
    // are stored once. On MariaDB the two connections lock two rows in opposite orders (a
    // deadlock, this unit being the smaller one and so the one the server rolls back); on SQLite
    // the other connection holds the write lock when the unit begins.
    void reintenta_tras_un_conflicto()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        QSemaphore otra_lista, fila_tomada, otra_hecha;
        int corridas = 0;
        QString error_otra;
        std::unique_ptr<QThread> hilo;
        if (c.es_mysql()) {
            hilo = otra_estacion(e, [&](Conexion& otra) {
                otra.iniciar_transaccion();
                for (int i = 1; i <= 20; ++i)
                    otra.ejecutar(QStringLiteral("INSERT INTO ut_relleno (id) VALUES (?)"), {i});
                otra.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 1 WHERE id = 2"));
                otra_lista.release();
                fila_tomada.tryAcquire(1, 10000);
                otra.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 1 WHERE id = 1"));
                otra.confirmar();
            }, &error_otra);
            QVERIFY(otra_lista.tryAcquire(1, 30000));
            unidad_de_trabajo(c, [&] {
                ++corridas;
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (1)"));
                c.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 10 WHERE id = 1"));
                if (corridas == 1) {
                    fila_tomada.release();
                    QThread::msleep(300);  // the other connection now waits for row 1
                }
                c.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 10 WHERE id = 2"));
            });
            hilo->wait();
            QCOMPARE(corridas, 2);
        } else {
            espera_corta(c);
            hilo = otra_estacion(e, [&](Conexion& otra) {
                otra.iniciar_transaccion();
                otra.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 1 WHERE id = 2"));
                otra.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 1 WHERE id = 1"));
                otra_lista.release();
                QThread::msleep(400);
                otra.confirmar();
            }, &error_otra);
            QVERIFY(otra_lista.tryAcquire(1, 30000));
            unidad_de_trabajo(c, [&] {
                ++corridas;
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (1)"));
                c.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 10 WHERE id = 1"));
                c.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 10 WHERE id = 2"));
            });
            hilo->wait();
            QCOMPARE(corridas, 1);  // the unit ran once it held the write lock
        }
        QVERIFY2(error_otra.isEmpty(), qPrintable(error_otra));
        QVERIFY(!c.en_transaccion());
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos")), 1);
        QCOMPARE(contar(c, QStringLiteral("SELECT SUM(v) FROM ut_filas")), 22);
        QCOMPARE(contar(c, QStringLiteral("SELECT v FROM ut_filas WHERE id = 1")), 11);
    }

    // A unit that keeps meeting the lock reports the failure after its runs and leaves nothing.
    void falla_tras_sus_reintentos_sin_dejar_nada()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        espera_corta(c);
        ReintentosDePrueba reintentos(2, 5);
        Conexion otra;
        e.abrir_otra(otra);
        otra.iniciar_transaccion();
        otra.ejecutar(QStringLiteral("UPDATE ut_filas SET v = 5 WHERE id = 1"));
        int corridas = 0;
        bool conflicto = false;
        try {
            unidad_de_trabajo(c, [&] {
                ++corridas;
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (1)"));
                // a routine that traps the error does not carry the unit on outside its transaction
                QVERIFY(!c.intentar(QStringLiteral("UPDATE ut_filas SET v = 7 WHERE id = 1")));
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (2)"));
            });
        } catch (const ErrorBD& err) {
            conflicto = err.conflicto();
        }
        QVERIFY(conflicto);
        // MariaDB: the body ran on each attempt; SQLite: no attempt got the write lock to begin
        QCOMPARE(corridas, c.es_mysql() ? 2 : 0);
        QVERIFY(!c.en_transaccion());
        otra.deshacer();
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos")), 0);
        QCOMPARE(contar(c, QStringLiteral("SELECT SUM(v) FROM ut_filas")), 0);

        // any other error is not run again, and rolls back what the unit wrote
        corridas = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, unidad_de_trabajo(c, [&] {
                                     ++corridas;
                                     c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (3)"));
                                     c.ejecutar(QStringLiteral("INSERT INTO ut_filas (id, v) VALUES (1, 0)"));
                                 }));
        QCOMPARE(corridas, 1);
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos")), 0);
    }

    // A unit inside a larger transaction is part of it: the larger one commits or undoes both.
    void dentro_de_otra_transaccion()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        {
            Transaccion t(c);
            const int n = unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (1)"));
                return 1;
            });
            QCOMPARE(n, 1);
            QVERIFY(c.en_transaccion());
        }  // not confirmed
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos")), 0);
    }

    // A step under a return point that fails inside a larger unit leaves nothing of itself and the
    // larger unit commits the rest; the same failure without the point undoes the whole unit.
    void paso_que_falla_bajo_un_punto_de_retorno()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        const auto paso = [&](int n) {
            // a nested unit whose second statement is refused (the key of ut_filas)
            unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (?)"), {n});
                c.ejecutar(QStringLiteral("INSERT INTO ut_filas (id, v) VALUES (1, 0)"));
            });
        };
        QString fallo;
        unidad_de_trabajo(c, [&] {
            fallo.clear();
            c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (1)"));
            {
                PuntoRetorno punto(c);
                try {
                    paso(2);
                    punto.confirmar();
                } catch (const ErrorBD& err) {
                    fallo = err.mensaje();
                }
            }  // (the step goes back here)
            c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (3)"));
        });
        QVERIFY(!fallo.isEmpty());
        QVERIFY(!c.en_transaccion());
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos WHERE n IN (1, 3)")), 2);
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos WHERE n = 2")), 0);
        // a step that passes under its point stays
        unidad_de_trabajo(c, [&] {
            PuntoRetorno punto(c);
            c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (4)"));
            punto.confirmar();
        });
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos WHERE n = 4")), 1);
        // without the point the failed step dooms the larger unit: nothing of it stays
        QVERIFY_THROWS_EXCEPTION(ErrorBD, unidad_de_trabajo(c, [&] {
                                     c.ejecutar(QStringLiteral("INSERT INTO ut_hechos (n) VALUES (5)"));
                                     try {
                                         paso(6);
                                     } catch (const ErrorBD&) {
                                     }
                                 }));
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_hechos WHERE n IN (5, 6)")), 0);
    }

    // Two workstations numbering one series at the same moments: every save commits, each
    // takes its own number, none is lost.
    void dos_estaciones_numeran_a_la_vez()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tablas(c);
        c.ejecutar(QStringLiteral("CREATE TABLE ut_serie (id int NOT NULL PRIMARY KEY)"));
        c.ejecutar(QStringLiteral("INSERT INTO ut_serie (id) VALUES (1)"));
        constexpr int kGuardados = 40;
        std::atomic<int> fallas{0};
        QStringList mensajes;
        QMutex candado;
        auto guardar = [&](Conexion& x, int estacion) {
            for (int i = 0; i < kGuardados; ++i) {
                try {
                    unidad_de_trabajo(x, [&] {
                        bloquear_fila(x, QStringLiteral("ut_serie"), QStringLiteral("id"), 1);
                        Recordset rs;
                        rs.abrir(x, QStringLiteral("SELECT MAX(n) FROM ut_numeros") +
                                        (x.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
                        const int n = a_entero(rs.campo(0)) + 1;
                        rs.cerrar();
                        x.ejecutar(QStringLiteral("INSERT INTO ut_numeros (n, estacion) VALUES (?, ?)"), {n, estacion});
                        x.ejecutar(QStringLiteral("UPDATE ut_filas SET v = v + 1 WHERE id = ?"), {estacion});
                    });
                } catch (const ErrorBD& err) {
                    ++fallas;
                    QMutexLocker l(&candado);
                    mensajes << err.mensaje();
                }
            }
        };
        auto h1 = otra_estacion(e, [&](Conexion& x) { guardar(x, 1); });
        auto h2 = otra_estacion(e, [&](Conexion& x) { guardar(x, 2); });
        h1->wait();
        h2->wait();
        QVERIFY2(fallas == 0, qPrintable(mensajes.join(QStringLiteral("; "))));
        QCOMPARE(contar(c, QStringLiteral("SELECT COUNT(*) FROM ut_numeros")), 2 * kGuardados);
        QCOMPARE(contar(c, QStringLiteral("SELECT MAX(n) FROM ut_numeros")), 2 * kGuardados);
        QCOMPARE(contar(c, QStringLiteral("SELECT SUM(v) FROM ut_filas")), 2 * kGuardados);
    }
};

MORVEL_TEST_DB(PruebaUnidadTrabajo)
#include "prueba_unidad_trabajo.moc"
