#include "core/db/funciones_sqlite.h"

#include "core/db/procedimientos.h"
#include "core/db/registro_reglas_sqlite.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <cmath>
#include <sqlite3.h>

namespace morvel {

namespace {

QString texto(sqlite3_value* v)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

bool es_nulo(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

void resultado_texto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// Dates are stored as "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" text.
QDateTime fecha_hora(sqlite3_value* v)
{
    if (es_nulo(v))
        return {};
    if (sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT)
        return {};
    QString s = texto(v).trimmed();
    if (s.size() >= 19) {
        QDateTime dt = QDateTime::fromString(s.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                                             QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid())
            return dt;
    }
    if (s.size() >= 10) {
        const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

bool verdadero(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) != 0.0;
    default:
        return texto(v).toDouble() != 0.0;
    }
}

template <typename F>
void registrar(sqlite3* db, const char* nombre, int args, F f, bool determinista = true)
{
    int flags = SQLITE_UTF8;
    if (determinista)
        flags |= SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, nombre, args, flags, nullptr, f, nullptr, nullptr, nullptr);
}

// The valid date a stored text begins with in the form "yyyy-MM-dd", read directly (an invalid
// date or another form gives an invalid date).
QDate fecha_inicial(sqlite3_value* v)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return {};
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!t || sqlite3_value_bytes(v) < 10 || t[4] != '-' || t[7] != '-')
        return {};
    int partes[3] = {0, 0, 0};
    for (int i = 0, parte = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++parte;
            continue;
        }
        if (t[i] < '0' || t[i] > '9')
            return {};
        partes[parte] = partes[parte] * 10 + (t[i] - '0');
    }
    return QDate(partes[0], partes[1], partes[2]);
}

void parte_fecha(sqlite3_context* ctx, sqlite3_value* v, int parte)
{
    const bool de_hora = parte >= 3 && parte <= 5;
    // A part of the date needs no date-time of the local zone (it asks the zone's rules for each
    // value, and a grouped report asks for one part per row).
    QDate d = de_hora ? QDate() : fecha_inicial(v);
    QTime hora;
    if (!d.isValid()) {
        const QDateTime dt = fecha_hora(v);
        if (!dt.isValid()) {
            sqlite3_result_null(ctx);
            return;
        }
        d = dt.date();
        hora = dt.time();
    }
    int r = 0;
    switch (parte) {
    case 0: r = d.year(); break;
    case 1: r = d.month(); break;
    case 2: r = d.day(); break;
    case 3: r = hora.hour(); break;
    case 4: r = hora.minute(); break;
    case 5: r = hora.second(); break;
    case 6: r = d.dayOfWeek() % 7 + 1; break;  // DAYOFWEEK: 1 Sunday .. 7 Saturday
    case 7: r = d.dayOfWeek() - 1; break;      // WEEKDAY: 0 Monday .. 6 Sunday
    case 8: r = d.dayOfYear(); break;
    case 9: r = (d.month() - 1) / 3 + 1; break;
    }
    sqlite3_result_int(ctx, r);
}

const char* const kMeses[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
const char* const kDias[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString formatear_fecha_mysql(const QDateTime& dt, const QString& fmt)
{
    QString r;
    const QDate d = dt.date();
    const QTime t = dt.time();
    auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c != QLatin1Char('%') || i + 1 >= fmt.size()) {
            r += c;
            continue;
        }
        const QChar e = fmt.at(++i);
        switch (e.unicode()) {
        case 'Y': r += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); break;
        case 'y': r += dos(d.year() % 100); break;
        case 'm': r += dos(d.month()); break;
        case 'c': r += QString::number(d.month()); break;
        case 'd': r += dos(d.day()); break;
        case 'e': r += QString::number(d.day()); break;
        case 'H': r += dos(t.hour()); break;
        case 'k': r += QString::number(t.hour()); break;
        case 'h':
        case 'I': r += dos(t.hour() % 12 == 0 ? 12 : t.hour() % 12); break;
        case 'i': r += dos(t.minute()); break;
        case 's':
        case 'S': r += dos(t.second()); break;
        case 'p': r += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); break;
        case 'M': r += QLatin1String(kMeses[d.month() - 1]); break;
        case 'b': r += QLatin1String(kMeses[d.month() - 1]).left(3); break;
        case 'W': r += QLatin1String(kDias[d.dayOfWeek() - 1]); break;
        case 'a': r += QLatin1String(kDias[d.dayOfWeek() - 1]).left(3); break;
        case 'w': r += QString::number(d.dayOfWeek() % 7); break;
        case 'j': r += QStringLiteral("%1").arg(d.dayOfYear(), 3, 10, QLatin1Char('0')); break;
        case 'x': {  // year of the ISO week
            int anio = 0;
            d.weekNumber(&anio);
            r += QString::number(anio);
            break;
        }
        case 'v': r += dos(d.weekNumber()); break;
        case 'T': r += t.toString(QStringLiteral("HH:mm:ss")); break;
        case 'f': r += QStringLiteral("000000"); break;
        case '%': r += QLatin1Char('%'); break;
        default: r += e;
        }
    }
    return r;
}

QString formato_numero_mysql(double x, int decimales)
{
    // MySQL FORMAT(): thousands with commas, a dot before the decimals.
    QLocale c(QLocale::English, QLocale::UnitedStates);
    return c.toString(x, 'f', std::max(0, decimales));
}

void numerica(sqlite3_context* c, sqlite3_value* v, double (*f)(double))
{
        if (es_nulo(v)) {
            sqlite3_result_null(c);
            return;
        }
        sqlite3_result_double(c, f(sqlite3_value_double(v)));
    }

void extremo(sqlite3_context* c, int n, sqlite3_value** v, bool mayor)
{
        sqlite3_value* r = nullptr;
        for (int i = 0; i < n; ++i) {
            if (es_nulo(v[i])) {
                sqlite3_result_null(c);
                return;
            }
            if (!r) {
                r = v[i];
                continue;
            }
            const bool numeros = sqlite3_value_numeric_type(v[i]) != SQLITE_TEXT &&
                                 sqlite3_value_numeric_type(r) != SQLITE_TEXT;
            const bool es_mayor = numeros ? sqlite3_value_double(v[i]) > sqlite3_value_double(r)
                                          : texto(v[i]) > texto(r);
            const bool es_menor = numeros ? sqlite3_value_double(v[i]) < sqlite3_value_double(r)
                                          : texto(v[i]) < texto(r);
            if ((mayor && es_mayor) || (!mayor && es_menor))
                r = v[i];
        }
        if (r)
            sqlite3_result_value(c, r);
        else
            sqlite3_result_null(c);
    }

void relleno(sqlite3_context* c, sqlite3_value** v, bool izq)
{
        if (es_nulo(v[0]) || es_nulo(v[1]) || es_nulo(v[2])) {
            sqlite3_result_null(c);
            return;
        }
        QString s = texto(v[0]);
        const int n = sqlite3_value_int(v[1]);
        const QString r = texto(v[2]);
        if (n <= s.size() || r.isEmpty()) {
            resultado_texto(c, s.left(std::max(0, n)));
            return;
        }
        QString pad;
        while (pad.size() < n - s.size())
            pad += r;
        pad.truncate(n - s.size());
        resultado_texto(c, izq ? pad + s : s + pad);
    }

}  // namespace

void registrar_funciones_mysql(sqlite3* db)
{
    registrar(db, "YEAR", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 0); });
    registrar(db, "MONTH", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 1); });
    registrar(db, "DAY", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 2); });
    registrar(db, "DAYOFMONTH", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 2); });
    registrar(db, "HOUR", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 3); });
    registrar(db, "MINUTE", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 4); });
    registrar(db, "SECOND", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 5); });
    registrar(db, "DAYOFWEEK", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 6); });
    registrar(db, "WEEKDAY", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 7); });
    registrar(db, "DAYOFYEAR", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 8); });
    registrar(db, "QUARTER", 1, [](sqlite3_context* c, int, sqlite3_value** v) { parte_fecha(c, v[0], 9); });

    auto ahora = [](sqlite3_context* c, int, sqlite3_value**) {
        resultado_texto(c, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    registrar(db, "NOW", 0, +ahora, false);
    registrar(db, "SYSDATE", 0, +ahora, false);
    registrar(db, "CURDATE", 0, [](sqlite3_context* c, int, sqlite3_value**) {
        resultado_texto(c, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }, false);
    registrar(db, "CURTIME", 0, [](sqlite3_context* c, int, sqlite3_value**) {
        resultado_texto(c, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    }, false);
    registrar(db, "UUID", 0, [](sqlite3_context* c, int, sqlite3_value**) {
        resultado_texto(c, QUuid::createUuid().toString(QUuid::WithoutBraces));
    }, false);

    registrar(db, "IF", 3, [](sqlite3_context* c, int, sqlite3_value** v) {
        sqlite3_result_value(c, verdadero(v[0]) ? v[1] : v[2]);
    });
    registrar(db, "ISNULL", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        sqlite3_result_int(c, es_nulo(v[0]) ? 1 : 0);
    });
    registrar(db, "CONCAT", -1, [](sqlite3_context* c, int n, sqlite3_value** v) {
        QString r;
        for (int i = 0; i < n; ++i) {
            if (es_nulo(v[i])) {
                sqlite3_result_null(c);
                return;
            }
            r += texto(v[i]);
        }
        resultado_texto(c, r);
    });
    registrar(db, "CONCAT_WS", -1, [](sqlite3_context* c, int n, sqlite3_value** v) {
        if (n < 1 || es_nulo(v[0])) {
            sqlite3_result_null(c);
            return;
        }
        QStringList partes;
        for (int i = 1; i < n; ++i)
            if (!es_nulo(v[i]))
                partes << texto(v[i]);
        resultado_texto(c, partes.join(texto(v[0])));
    });
    registrar(db, "DATE_FORMAT", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        const QDateTime dt = fecha_hora(v[0]);
        if (!dt.isValid() || es_nulo(v[1])) {
            sqlite3_result_null(c);
            return;
        }
        resultado_texto(c, formatear_fecha_mysql(dt, texto(v[1])));
    });
    registrar(db, "LAST_DAY", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        const QDateTime dt = fecha_hora(v[0]);
        if (!dt.isValid()) {
            sqlite3_result_null(c);
            return;
        }
        const QDate d = dt.date();
        resultado_texto(c, QDate(d.year(), d.month(), d.daysInMonth()).toString(QStringLiteral("yyyy-MM-dd")));
    });
    registrar(db, "DATEDIFF", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        const QDateTime a = fecha_hora(v[0]), b = fecha_hora(v[1]);
        if (!a.isValid() || !b.isValid()) {
            sqlite3_result_null(c);
            return;
        }
        sqlite3_result_int64(c, b.date().daysTo(a.date()));
    });

    auto izquierda = [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) {
            sqlite3_result_null(c);
            return;
        }
        resultado_texto(c, texto(v[0]).left(std::max(0, sqlite3_value_int(v[1]))));
    };
    registrar(db, "Izquierda", 2, +izquierda);
    registrar(db, "Derecha", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) {
            sqlite3_result_null(c);
            return;
        }
        resultado_texto(c, texto(v[0]).right(std::max(0, sqlite3_value_int(v[1]))));
    });
    auto medio = [](sqlite3_context* c, int n, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) {
            sqlite3_result_null(c);
            return;
        }
        const QString s = texto(v[0]);
        int p = sqlite3_value_int(v[1]);
        if (p < 0)
            p = s.size() + p + 1;
        if (p < 1) {
            resultado_texto(c, QString());
            return;
        }
        const int largo = n > 2 ? sqlite3_value_int(v[2]) : -1;
        resultado_texto(c, n > 2 ? s.mid(p - 1, std::max(0, largo)) : s.mid(p - 1));
    };
    registrar(db, "MID", 2, +medio);
    registrar(db, "MID", 3, +medio);
    registrar(db, "LCASE", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        resultado_texto(c, texto(v[0]).toLower());
    });
    registrar(db, "UCASE", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        resultado_texto(c, texto(v[0]).toUpper());
    });
    registrar(db, "CHAR_LENGTH", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        sqlite3_result_int(c, texto(v[0]).size());
    });
    auto localizar = [](sqlite3_context* c, int n, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) {
            sqlite3_result_null(c);
            return;
        }
        const int desde = n > 2 ? std::max(1, sqlite3_value_int(v[2])) : 1;
        const int p = texto(v[1]).indexOf(texto(v[0]), desde - 1, Qt::CaseInsensitive);
        sqlite3_result_int(c, p + 1);
    };
    registrar(db, "LOCATE", 2, +localizar);
    registrar(db, "LOCATE", 3, +localizar);
    registrar(db, "SPACE", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        resultado_texto(c, QString(std::max(0, sqlite3_value_int(v[0])), QLatin1Char(' ')));
    });
    registrar(db, "LPAD", 3, [](sqlite3_context* c, int, sqlite3_value** v) { relleno(c, v, true); });
    registrar(db, "RPAD", 3, [](sqlite3_context* c, int, sqlite3_value** v) { relleno(c, v, false); });
    registrar(db, "SUBSTRING_INDEX", 3, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1]) || es_nulo(v[2])) {
            sqlite3_result_null(c);
            return;
        }
        const QString s = texto(v[0]), d = texto(v[1]);
        const int n = sqlite3_value_int(v[2]);
        const QStringList p = s.split(d);
        if (n >= 0)
            resultado_texto(c, p.mid(0, n).join(d));
        else
            resultado_texto(c, p.mid(std::max<qsizetype>(0, p.size() + n)).join(d));
    });

    // (a sum as the server hands it: see core/db/suma_columna.h; a whole number stays as it is)
    registro_sqlite::registrar_como_columna(db);
    registrar(db, "FLOOR", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        sqlite3_result_int64(c, static_cast<sqlite3_int64>(std::floor(sqlite3_value_double(v[0]))));
    });
    registrar(db, "CEIL", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        sqlite3_result_int64(c, static_cast<sqlite3_int64>(std::ceil(sqlite3_value_double(v[0]))));
    });
    registrar(db, "CEILING", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0])) { sqlite3_result_null(c); return; }
        sqlite3_result_int64(c, static_cast<sqlite3_int64>(std::ceil(sqlite3_value_double(v[0]))));
    });
    registrar(db, "SQRT", 1, [](sqlite3_context* c, int, sqlite3_value** v) {
        numerica(c, v[0], [](double x) { return std::sqrt(x); });
    });
    auto potencia = [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) { sqlite3_result_null(c); return; }
        sqlite3_result_double(c, std::pow(sqlite3_value_double(v[0]), sqlite3_value_double(v[1])));
    };
    registrar(db, "POW", 2, +potencia);
    registrar(db, "POWER", 2, +potencia);
    registrar(db, "MOD", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1]) || sqlite3_value_double(v[1]) == 0.0) {
            sqlite3_result_null(c);
            return;
        }
        if (sqlite3_value_type(v[0]) == SQLITE_INTEGER && sqlite3_value_type(v[1]) == SQLITE_INTEGER)
            sqlite3_result_int64(c, sqlite3_value_int64(v[0]) % sqlite3_value_int64(v[1]));
        else
            sqlite3_result_double(c, std::fmod(sqlite3_value_double(v[0]), sqlite3_value_double(v[1])));
    });
    registrar(db, "TRUNCATE", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) { sqlite3_result_null(c); return; }
        const double f = std::pow(10.0, sqlite3_value_int(v[1]));
        sqlite3_result_double(c, std::trunc(sqlite3_value_double(v[0]) * f + (sqlite3_value_double(v[0]) >= 0 ? 1e-9 : -1e-9)) / f);
    });
    registrar(db, "GREATEST", -1, [](sqlite3_context* c, int n, sqlite3_value** v) { extremo(c, n, v, true); });
    registrar(db, "LEAST", -1, [](sqlite3_context* c, int n, sqlite3_value** v) { extremo(c, n, v, false); });
    registrar(db, "FORMAT", 2, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[0]) || es_nulo(v[1])) { sqlite3_result_null(c); return; }
        resultado_texto(c, formato_numero_mysql(sqlite3_value_double(v[0]), sqlite3_value_int(v[1])));
    });

    // The currency schema's functions (its tables live in the company file).
    registrar(db, "fMultimoneda", 3, [](sqlite3_context* c, int, sqlite3_value** v) {
        if (es_nulo(v[2])) { sqlite3_result_null(c); return; }
        sqlite3_result_double(c, convertir_multimoneda(sqlite3_value_double(v[0]), texto(v[1]), sqlite3_value_double(v[2])));
    });
    registrar(
        db, "fValorMoneda", 2,
        [](sqlite3_context* c, int, sqlite3_value** v) {
            const QDateTime f = fecha_hora(v[1]);
            if (es_nulo(v[0]) || !f.isValid()) { sqlite3_result_null(c); return; }
            const QByteArray fecha = f.date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            // The value in force at the date; before the first value, that first value.
            static const char* const consultas[] = {
                "SELECT mmv_valor FROM moneda_valor WHERE mmv_con = ?1 AND mmv_fec <= ?2 "
                "ORDER BY mmv_fec DESC, mmv_id DESC LIMIT 1",
                "SELECT mmv_valor FROM moneda_valor WHERE mmv_con = ?1 AND mmv_fec > ?2 "
                "ORDER BY mmv_fec, mmv_id DESC LIMIT 1"};
            sqlite3* base = sqlite3_context_db_handle(c);
            for (const char* sql : consultas) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(base, sql, -1, &st, nullptr) != SQLITE_OK) {
                    sqlite3_result_error(c, sqlite3_errmsg(base), -1);
                    sqlite3_finalize(st);
                    return;
                }
                sqlite3_bind_int64(st, 1, sqlite3_value_int64(v[0]));
                sqlite3_bind_text(st, 2, fecha.constData(), fecha.size(), SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    sqlite3_result_double(c, sqlite3_column_double(st, 0));
                    sqlite3_finalize(st);
                    return;
                }
                sqlite3_finalize(st);
            }
            sqlite3_result_null(c);
        },
        false);
}

}  // namespace morvel
