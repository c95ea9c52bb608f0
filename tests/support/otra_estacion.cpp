#include "tests/support/otra_estacion.h"

#include <QSemaphore>
#include <QThread>

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "tests/support/empresa_prueba.h"

namespace morvel::prueba {

std::unique_ptr<QThread> otra_estacion(const EmpresaPrueba& e, QSemaphore& hecho, int espera, QString& error,
                                       const std::function<void(Conexion&)>& escribir, const std::function<void(Conexion&)>& despues) {
    std::unique_ptr<QThread> t(QThread::create([&e, &hecho, espera, &error, escribir, despues] {
        try {
            Conexion otra;
            e.abrir_otra(otra);
            otra.iniciar_transaccion();
            escribir(otra);
            hecho.release();
            QThread::msleep(espera);
            if (despues) despues(otra);
            otra.confirmar();
        } catch (const ErrorBD& err) {
            error = err.mensaje();
            hecho.release();
        }
    }));
    t->start();
    return t;
}

QString guardar_con_otra_estacion(const EmpresaPrueba& e, bool a_la_vez, const std::function<void(Conexion&)>& escribir,
                                  const std::function<void()>& guardar) {
    QSemaphore escrita;
    QString error_otra;
    const std::unique_ptr<QThread> otra = otra_estacion(e, escrita, a_la_vez ? 700 : 0, error_otra, escribir);
    if (!a_la_vez) otra->wait();
    QString error;
    if (!escrita.tryAcquire(1, 30000)) {
        error = QStringLiteral("la otra estación no escribió");
    } else {
        try {
            guardar();
        } catch (const ErrorBD& err) {
            error = err.mensaje();
        }
    }
    otra->wait();
    return error_otra.isEmpty() ? error : error_otra;
}

BloqueoOtraEstacion::BloqueoOtraEstacion(const EmpresaPrueba& e, const QString& articulo) : otra_(std::make_unique<Conexion>()) {
    ReintentosUnidad& r = reintentos_unidad();
    espera_antes_ = r.espera_sqlite_ms;
    intentos_antes_ = r.intentos;
    r.espera_sqlite_ms = 500;
    e.abrir_otra(*otra_);
    otra_->iniciar_transaccion();
    if (otra_->es_sqlite()) {
        espera_bloqueo_antes_ = conexion().espera_bloqueo();
        conexion().fijar_espera_bloqueo(300);
    } else {
        r.intentos = 2;
        conexion().ejecutar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        Recordset rs;
        rs.abrir(*otra_, QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ? FOR UPDATE"), {articulo});
    }
}

BloqueoOtraEstacion::~BloqueoOtraEstacion() { soltar(); }

void BloqueoOtraEstacion::soltar() {
    if (!otra_) return;
    otra_->deshacer();
    if (otra_->es_sqlite()) conexion().fijar_espera_bloqueo(espera_bloqueo_antes_);
    otra_.reset();
    reintentos_unidad().espera_sqlite_ms = espera_antes_;
    reintentos_unidad().intentos = intentos_antes_;
}

void movimiento_otra_estacion(Conexion& c, int mi_id, int almacen, int tipo, const QDate& dia, const std::vector<LineaOtraEstacion>& lineas) {
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, -1)"),
               {mi_id, almacen, tipo, dia});
    for (const LineaOtraEstacion& l : lineas)
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                  "mid_precio_prom, mid_id_ubicacion) SELECT ?, ?, ?, ?, ?, ?, ?, MIN(id_ubicacion) FROM ubicacion "
                                  "WHERE id_almacen = ?"),
                   {mi_id, almacen, tipo, l.articulo, l.cantidad, l.precio, l.promedio, almacen});
}

}  // namespace morvel::prueba
