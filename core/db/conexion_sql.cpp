#include "core/db/conexion.h"

#include "core/db/conexion_interna.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QTime>

#include <sqlite3.h>

#include <cmath>

namespace morvel {

using namespace conexion_interna;

namespace conexion_interna {

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" as QDate::toString and QDateTime::toString write them,
// written directly for the years of four digits (a batch binds a date or more on each row).
bool anio_de_cuatro_cifras(const QDate& d)
{
    return d.year() >= 1000 && d.year() <= 9999;
}

}  // namespace conexion_interna

namespace {

// SQLite rolls the whole transaction back by itself after some failures of a statement (a full
// disk, an I/O error, no memory, a trigger's RAISE(ROLLBACK)): the connection is then back in
// autocommit although the program's transaction is still open.
bool fuera_de_transaccion(const QSqlDatabase& db)
{
    return db.isOpen() && sqlite3_get_autocommit(manejador_sqlite(db)) != 0;
}

// A date or moment that is not valid: bound as Null (no date), never as an empty text.
bool sin_fecha(const QVariant& v)
{
    return (v.typeId() == QMetaType::QDate && !v.toDate().isValid()) ||
           (v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid());
}

// A double as the server reads it back to the bit: QString::number(d, 'g', 17). A whole number
// below 10^15 is written as its digits, the same text (the digit generator takes its slow path for
// whole numbers at 17 digits, and most amounts a row binds are whole: zeros, rates, quantities).
void agregar_doble(QString& r, double d)
{
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        r += QString::number(static_cast<qlonglong>(d));
    else
        r += QString::number(d, 'g', 17);
}

void agregar_fecha(QString& r, const QDate& d)
{
    if (!anio_de_cuatro_cifras(d)) {
        r += d.toString(QStringLiteral("yyyy-MM-dd"));
        return;
    }
    const int anio = d.year(), mes = d.month(), dia = d.day();
    const char16_t t[10] = {char16_t(u'0' + anio / 1000), char16_t(u'0' + anio / 100 % 10), char16_t(u'0' + anio / 10 % 10),
                            char16_t(u'0' + anio % 10),   u'-',
                            char16_t(u'0' + mes / 10),    char16_t(u'0' + mes % 10),          u'-',
                            char16_t(u'0' + dia / 10),    char16_t(u'0' + dia % 10)};
    r.append(reinterpret_cast<const QChar*>(t), 10);
}

QString texto_fecha(const QDate& d)
{
    QString r;
    r.reserve(10);
    agregar_fecha(r, d);
    return r;
}

QString texto_fecha_hora(const QDateTime& m)
{
    const QDate d = m.date();
    if (!anio_de_cuatro_cifras(d))
        return m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QTime h = m.time();
    QString r;
    r.reserve(19);
    agregar_fecha(r, d);
    const int hora = h.hour(), minuto = h.minute(), segundo = h.second();
    const char16_t t[9] = {u' ', char16_t(u'0' + hora / 10), char16_t(u'0' + hora % 10), u':', char16_t(u'0' + minuto / 10),
                           char16_t(u'0' + minuto % 10), u':', char16_t(u'0' + segundo / 10), char16_t(u'0' + segundo % 10)};
    r.append(reinterpret_cast<const QChar*>(t), 9);
    return r;
}

}  // namespace

QVariant Conexion::valor_para_enlazar(const QVariant& v) const
{
    if (v.isNull())
        return v;
    if (sin_fecha(v))
        return QVariant(QMetaType(QMetaType::QString));  // an invalid date is no date
    // SQLite keeps dates as text; store them in the form MariaDB prints them, so that
    // text comparisons with date literals give the same answers on both back ends.
    switch (v.typeId()) {
    case QMetaType::QDate:
        return texto_fecha(v.toDate());
    case QMetaType::QDateTime:
        return texto_fecha_hora(v.toDateTime());
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? -1 : 0;
    default:
        return v;
    }
}

QString Conexion::adaptar(const QString& sql) const
{
    if (backend_ != Backend::SQLite)
        return sql;
    QString r = sql;
    // The currency schema `monedas` of the server lives in each SQLite company file: its tables
    // and functions are named without the schema (outside quoted texts).
    if (r.contains(QLatin1String("monedas."), Qt::CaseInsensitive))
        r = quitar_esquema_monedas(r);
    if (!r.contains(QLatin1String("left"), Qt::CaseInsensitive) &&
        !r.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return r;
    static const QRegularExpression izquierda(QStringLiteral("\\bLEFT\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression derecha(QStringLiteral("\\bRIGHT\\s*\\("),
                                            QRegularExpression::CaseInsensitiveOption);
    r.replace(izquierda, QStringLiteral("Izquierda("));
    r.replace(derecha, QStringLiteral("Derecha("));
    return r;
}

QString quitar_esquema_monedas(const QString& sql)
{
    static const QLatin1String prefijo("monedas.");
    QString r;
    r.reserve(sql.size());
    QChar comilla;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!comilla.isNull()) {
            r += c;
            if (c == comilla)
                comilla = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            comilla = c;
            r += c;
            continue;
        }
        const bool inicio_palabra = i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == QLatin1Char('_') ||
                                                sql.at(i - 1) == QLatin1Char('.'));
        if (inicio_palabra && QStringView(sql).mid(i, prefijo.size()).compare(prefijo, Qt::CaseInsensitive) == 0) {
            i += prefijo.size() - 1;
            continue;
        }
        r += c;
    }
    return r;
}

QString Conexion::con_valores(const QString& sql, const QVariantList& valores) const
{
    QString r;
    r.reserve(sql.size() + valores.size() * 8);
    int siguiente = 0;
    QChar comilla;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!comilla.isNull()) {
            r += c;
            if (c == QLatin1Char('\\') && comilla != QLatin1Char('`') && i + 1 < sql.size())
                r += sql.at(++i);
            else if (c == comilla)
                comilla = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            comilla = c;
            r += c;
        } else if (c == QLatin1Char('?')) {
            if (siguiente >= valores.size())
                throw ErrorBD(QStringLiteral("Faltan valores para los parámetros de la sentencia"), sql);
            const QVariant& v = valores.at(siguiente++);
            // a null text or null bytes are Null, as SQLite binds them (not an empty text)
            if (v.isNull() || sin_fecha(v) || (v.typeId() == QMetaType::QString && v.toString().isNull()) ||
                (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull())) {
                r += QStringLiteral("NULL");
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt ||
                       v.typeId() == QMetaType::ULongLong) {
                r += v.toString();
            } else if (v.typeId() == QMetaType::QDate) {
                r += QLatin1Char('\'');
                agregar_fecha(r, v.toDate());
                r += QLatin1Char('\'');
            } else if (v.typeId() == QMetaType::QDateTime) {
                r += QLatin1Char('\'') + texto_fecha_hora(v.toDateTime()) + QLatin1Char('\'');
            } else if (v.typeId() == QMetaType::Bool) {
                r += v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
                agregar_doble(r, v.toDouble());
            } else if (v.typeId() == QMetaType::QByteArray) {
                // bytes (pictures) as a hexadecimal literal: the statement text is UTF-8
                r += QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + QLatin1Char('\'');
            } else {
                QSqlField campo(QString(), v.metaType());
                campo.setValue(v);
                r += db_.driver()->formatValue(campo);
            }
        } else {
            r += c;
        }
    }
    if (siguiente != valores.size())
        throw ErrorBD(QStringLiteral("Sobran valores para los parámetros de la sentencia"), sql);
    return r;
}

ErrorBD Conexion::traducir(const QSqlError& e, const QString& sql) const
{
    const QString original = texto_error(e);
    registrar_falla(backend_, e.nativeErrorCode(), original, sql, en_modo_listas());
    // (a statement the server did not answer in time: marcar_si_perdida said so just before; a
    // commit, or a write outside a transaction, that reached it may still be carried out)
    static const QRegularExpression escritura(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|REPLACE|CREATE|ALTER|DROP|TRUNCATE|RENAME|CALL)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const bool al_guardar = sql == QLatin1String("COMMIT") || (profundidad_ == 0 && escritura.match(sql).hasMatch());
    const FallaTraducida t = sin_respuesta_ && !sql.isEmpty() && e.nativeErrorCode() == QLatin1String("2013")
                                 ? falla_sin_respuesta(destino(), espera_respuesta_, al_guardar)
                                 : traducir_falla(backend_, e.nativeErrorCode(), original, sql, destino());
    return ErrorBD(t.falla, t.mensaje, original, sql);
}

void Conexion::lanzar(const QSqlError& e, const QString& sql)
{
    marcar_si_perdida(e);
    const ErrorBD error = traducir(e, sql);
    ultimo_error_ = error.mensaje();
    if (profundidad_ > 0 && !falla_transaccion_ &&
        (error.conflicto() || error.conexion_perdida() || (backend_ == Backend::SQLite && fuera_de_transaccion(db_))))
        falla_transaccion_ = error;
    throw error;
}

void Conexion::comprobar_conflicto(const QString& sql) const
{
    if (falla_transaccion_)
        throw ErrorBD(falla_transaccion_->falla(), falla_transaccion_->mensaje(), falla_transaccion_->texto_original(), sql);
}

QString identificador(const QString& nombre, Backend b)
{
    QString n = nombre;
    if (b == Backend::MySQL)
        return QLatin1Char('`') + n.replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace morvel
