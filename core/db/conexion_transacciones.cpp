#include "core/db/conexion.h"

#include "core/db/conexion_interna.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace morvel {

using namespace conexion_interna;

SentenciaPreparada::SentenciaPreparada(Conexion& c, QString sql) : c_(c), sql_(std::move(sql)) {}

// On SQLite the statement is the one the connection keeps prepared for its text (Conexion::ejecutar).
int SentenciaPreparada::ejecutar(const QVariantList& valores)
{
    return c_.ejecutar(sql_, valores);
}

bool Conexion::intentar(const QString& sql, const QVariantList& valores, int* filas)
{
    try {
        const int n = ejecutar(sql, valores);
        if (filas)
            *filas = n;
        return true;
    } catch (const ErrorBD& e) {
        ultimo_error_ = e.mensaje();
        return false;
    }
}

void Conexion::iniciar_transaccion()
{
    if (profundidad_ == 0) {
        falla_transaccion_.reset();
        if (backend_ == Backend::SQLite) {
            // A deferred transaction that reads and then writes fails at once with "database is
            // locked" when another connection writes; an immediate one waits its turn.
            QSqlQuery q(db_);
            if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
                lanzar(q.lastError(), QStringLiteral("BEGIN IMMEDIATE"));
        } else {
            reabrir_si_perdida();
            if (!comenzar_mysql()) {
                // Nothing of the transaction ran yet: a connection found lost now is opened again
                // and the transaction begins on the new one (not one that did not answer).
                const QSqlError e = db_.lastError();
                if (!marcar_si_perdida(e) || sin_respuesta_)
                    lanzar(e, QStringLiteral("BEGIN"));
                registrar_falla(backend_, e.nativeErrorCode(), texto_error(e), QStringLiteral("BEGIN"));
                reabrir();
                if (!comenzar_mysql())
                    lanzar(db_.lastError(), QStringLiteral("BEGIN"));
            }
        }
        deshecha_ = false;
        ++transacciones_;
    }
    ++profundidad_;
}

void Conexion::confirmar()
{
    if (profundidad_ == 0)
        return;
    if (--profundidad_ > 0)
        return;
    if (falla_transaccion_ || deshecha_)
        marcar_escritura();
    if (falla_transaccion_) {
        const ErrorBD e = *falla_transaccion_;
        falla_transaccion_.reset();
        deshecha_ = false;
        if (!perdida_)
            deshacer_en_servidor();
        throw ErrorBD(e.falla(), e.mensaje(), e.texto_original(), QStringLiteral("COMMIT"));
    }
    if (deshecha_) {
        deshecha_ = false;
        deshacer_en_servidor();
        throw ErrorBD(QStringLiteral("La transacción fue deshecha por un error anterior"));
    }
    EnvioServidor envio = enviar();
    const bool confirmada = db_.commit();
    envio.terminar();
    if (!confirmada) {
        const QSqlError e = db_.lastError();
        marcar_escritura();
        if (!marcar_si_perdida(e))
            deshacer_en_servidor();
        lanzar(e, QStringLiteral("COMMIT"));
    }
}

bool Conexion::comenzar_mysql()
{
    const EnvioServidor envio = enviar();
    return db_.transaction();
}

void Conexion::deshacer_en_servidor()
{
    const EnvioServidor envio = enviar();
    db_.rollback();
}

void Conexion::deshacer()
{
    if (profundidad_ == 0)
        return;
    marcar_escritura();
    if (--profundidad_ > 0) {
        // An inner failure dooms the whole transaction; the outermost level rolls it back.
        deshecha_ = true;
        return;
    }
    if (db_.isOpen() && !perdida_)
        deshacer_en_servidor();
    deshecha_ = false;
    falla_transaccion_.reset();
}

void Conexion::deshacer_todo()
{
    if (profundidad_ == 0)
        return;
    profundidad_ = 1;
    deshacer();
}

qlonglong Conexion::ultimo_id()
{
    // SQLite keeps it on the connection: asked for without a statement
    if (es_sqlite() && abierta())
        return sqlite3_last_insert_rowid(manejador_sqlite(db_));
    const QString sql = es_sqlite() ? QStringLiteral("SELECT last_insert_rowid()")
                                    : QStringLiteral("SELECT LAST_INSERT_ID()");
    comprobar_conflicto(sql);
    QSqlQuery q(db_);
    EnvioServidor envio = enviar();
    const bool leido = q.exec(sql) && q.next();
    envio.terminar();
    if (!leido)
        lanzar(q.lastError(), sql);
    return q.value(0).toLongLong();
}

PuntoRetorno::PuntoRetorno(Conexion& c) : c_(c)
{
    if (!c_.en_transaccion())
        return;
    static QAtomicInteger<quint64> contador;
    nombre_ = QStringLiteral("punto_retorno_%1").arg(contador.fetchAndAddRelaxed(1) + 1);
    profundidad_ = c_.profundidad_;
    deshecha_ = c_.deshecha_;
    c_.ejecutar(QStringLiteral("SAVEPOINT ") + nombre_);
}

void PuntoRetorno::confirmar()
{
    if (nombre_.isEmpty() || hecho_)
        return;
    hecho_ = true;
    c_.ejecutar(QStringLiteral("RELEASE SAVEPOINT ") + nombre_);
}

PuntoRetorno::~PuntoRetorno()
{
    if (nombre_.isEmpty() || hecho_)
        return;
    // the transaction is gone (a lost connection, a conflict, a rollback at its outer level): the
    // failure ends it as it would without this point
    if (c_.falla_transaccion_ || c_.perdida_ || c_.profundidad_ < profundidad_)
        return;
    try {
        c_.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nombre_);
        c_.ejecutar(QStringLiteral("RELEASE SAVEPOINT ") + nombre_);
    } catch (const ErrorBD&) {
        return;  // the transaction stays doomed
    }
    c_.profundidad_ = profundidad_;
    c_.deshecha_ = deshecha_;
    ++c_.transacciones_;
}

Transaccion::Transaccion(Conexion& c) : c_(c)
{
    c_.iniciar_transaccion();
}

Transaccion::~Transaccion()
{
    if (!hecha_)
        c_.deshacer();
}

void Transaccion::confirmar()
{
    hecha_ = true;
    c_.confirmar();
}

}  // namespace morvel
