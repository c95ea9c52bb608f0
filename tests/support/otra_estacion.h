// Another workstation's transaction on a connection of its own, for the tests of two
// workstations writing at once.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSemaphore;
class QThread;

namespace morvel {
class Conexion;
}

namespace morvel::prueba {

class EmpresaPrueba;

// Starts a thread with a connection of its own on the test's database that opens a transaction
// and runs `escribir` in it; then `hecho` is released and, `espera` ms later, `despues` runs and
// it commits. A failure leaves its message in `error` (and releases `hecho`).
std::unique_ptr<QThread> otra_estacion(const EmpresaPrueba& e, QSemaphore& hecho, int espera, QString& error,
                                       const std::function<void(Conexion&)>& escribir, const std::function<void(Conexion&)>& despues = {});

// Runs `guardar` beside another workstation whose transaction runs `escribir`: with `a_la_vez`,
// once the other has written and while it holds what it wrote, which it commits 700 ms later (the
// save waits for it on a lock); otherwise after the other committed. Returns the other's failure,
// else the save's (an ErrorBD's message); empty when both went through.
QString guardar_con_otra_estacion(const EmpresaPrueba& e, bool a_la_vez, const std::function<void(Conexion&)>& escribir,
                                  const std::function<void()>& guardar);

// Another workstation that holds, for as long as this lives (or until soltar()), what a stock
// posting of `articulo` writes: on SQLite the database's write lock, on MariaDB the article's row.
// Meanwhile this station's waits for it are short: under a second for a unit of work on SQLite,
// one second on the server and two runs of a unit on MariaDB.
class BloqueoOtraEstacion {
public:
    BloqueoOtraEstacion(const EmpresaPrueba& e, const QString& articulo);
    ~BloqueoOtraEstacion();
    void soltar();
    BloqueoOtraEstacion(const BloqueoOtraEstacion&) = delete;
    BloqueoOtraEstacion& operator=(const BloqueoOtraEstacion&) = delete;

private:
    std::unique_ptr<Conexion> otra_;
    int espera_antes_ = 0, intentos_antes_ = 0, espera_bloqueo_antes_ = 0;
};

// A line of a movement another workstation writes: article, quantity, price and average.
struct LineaOtraEstacion {
    QString articulo;
    double cantidad, precio, promedio;
};

// Writes on `c` a confirmed movement numbered `mi_id` of warehouse `almacen` and direction `tipo`
// on `dia`, its lines at the warehouse's first location (the stock of their articles is left to
// the caller).
void movimiento_otra_estacion(Conexion& c, int mi_id, int almacen, int tipo, const QDate& dia, const std::vector<LineaOtraEstacion>& lineas);

}  // namespace morvel::prueba
