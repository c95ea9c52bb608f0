#include "core/db/unidad_trabajo.h"

#include "core/db/recordset.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

namespace morvel {

ReintentosUnidad& reintentos_unidad()
{
    static ReintentosUnidad r;
    return r;
}

void ejecutar_unidad(Conexion& c, const std::function<void()>& cuerpo)
{
    if (c.en_transaccion()) {
        // Part of a larger unit: its failure rolls the larger one back, which runs again whole.
        Transaccion t(c);
        cuerpo();
        t.confirmar();
        return;
    }
    const ReintentosUnidad r = reintentos_unidad();
    int pausa = qMax(1, r.pausa_ms);
    // SQLite: each run waits the connection's busy timeout for the write lock; the runs after the
    // first wait only what is left of the unit's bound, and the timeout is put back at the end.
    QElapsedTimer reloj;
    reloj.start();
    int espera_original = -1;
    const auto devolver_espera = qScopeGuard([&] {
        if (espera_original >= 0)
            c.fijar_espera_bloqueo(espera_original);
    });
    for (int intento = 1;; ++intento) {
        try {
            c.iniciar_transaccion();
            cuerpo();
            c.confirmar();
            return;
        } catch (const ErrorBD& e) {
            c.deshacer_todo();
            if (!e.conflicto() || intento >= r.intentos)
                throw;
            if (c.es_sqlite()) {
                const qint64 queda = r.espera_sqlite_ms - reloj.elapsed() - pausa;
                if (queda <= 0)
                    throw;
                if (espera_original < 0)
                    espera_original = c.espera_bloqueo();
                c.fijar_espera_bloqueo(int(qMin<qint64>(queda, espera_original)));
            }
        } catch (...) {
            c.deshacer_todo();
            throw;
        }
        QThread::msleep(static_cast<unsigned long>(pausa + QRandomGenerator::global()->bounded(pausa)));
        pausa *= 2;
    }
}

bool bloquear_fila(Conexion& c, const QString& tabla, const QString& columna, const QVariant& valor)
{
    if (!c.es_mysql())
        return true;
    Recordset rs;
    if (columna.isEmpty())
        rs.abrir(c, QStringLiteral("SELECT 1 FROM %1 FOR UPDATE").arg(identificador(tabla, c.backend())));
    else
        rs.abrir(c, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? FOR UPDATE")
                        .arg(identificador(tabla, c.backend()), identificador(columna, c.backend())),
                 {valor});
    return !rs.eof();
}

}  // namespace morvel
