#include "core/db/conexion.h"

#include "core/db/busqueda_texto.h"
#include "core/db/columnas.h"
#include "core/db/conexion_interna.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace morvel {

using namespace conexion_interna;

namespace {

// An error of the SQLite library as the SQL module reports it: the library's message, and its
// code as the native code.
QSqlError error_sqlite(sqlite3* h, const char* texto, QSqlError::ErrorType tipo, int codigo)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", texto),
                     QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(h))), tipo, QString::number(codigo));
}

// Prepares `texto` on `h` as the module does; false, with `error`, when SQLite refuses it or it holds
// more than one statement (`s` is then left null).
bool preparar_sqlite(sqlite3* h, const QString& texto, sqlite3_stmt*& s, QSqlError& error)
{
    const void* cola = nullptr;
    const int res = sqlite3_prepare16_v2(h, texto.utf16(), int((texto.size() + 1) * sizeof(QChar)), &s, &cola);
    if (res != SQLITE_OK)
        error = error_sqlite(h, "Unable to execute statement", QSqlError::StatementError, res);
    else if (cola && !QString(static_cast<const QChar*>(cola)).trimmed().isEmpty())
        error = error_sqlite(h, "Unable to execute multiple statements at a time", QSqlError::StatementError, SQLITE_MISUSE);
    else
        return true;
    sqlite3_finalize(s);
    s = nullptr;
    return false;
}

// The error of a step of `s` that gave `res`, neither a row nor the end, as the module reports it.
QSqlError error_de_paso_sqlite(sqlite3* h, sqlite3_stmt* s, int res)
{
    // the generic code: the reset gives the specific one and its message
    if (res == SQLITE_ERROR || res == SQLITE_CONSTRAINT)
        res = sqlite3_reset(s);
    return error_sqlite(h, "Unable to fetch row", QSqlError::ConnectionError, res);
}

// A text of plain ASCII is bound as the UTF-8 the file stores (the same bytes), which spares
// SQLite converting it from UTF-16 at each step; any other text is bound as UTF-16 (`destino`
// tells whether SQLite must copy it). `ascii` holds the bytes.
int enlazar_texto_sqlite(sqlite3_stmt* s, int i, const QString& t, sqlite3_destructor_type destino, std::string& ascii)
{
    // constData, not utf16: the latter copies a text of static data (a literal) to end it
    // with a zero, which the length given here makes needless
    const qsizetype n = t.size();
    const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
    ascii.resize(size_t(n));
    qsizetype k = 0;
    for (; k < n && u[k] < 0x80; ++k)
        ascii[size_t(k)] = char(u[k]);
    if (k == n)
        return sqlite3_bind_text(s, i, ascii.data(), int(n), SQLITE_TRANSIENT);
    return sqlite3_bind_text16(s, i, u, int(n * sizeof(QChar)), destino);
}

// Whether the module would read a parameter name in the text: a colon outside quotes and
// brackets (any such colon, so that a text it reads differently stays with the module).
bool con_nombres_sqlite(const QString& texto)
{
    QChar cierre;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (!cierre.isNull()) {
            if (c == cierre)
                cierre = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            cierre = c;
        } else if (c == u'[') {
            cierre = u']';
        } else if (c == u':') {
            return true;
        }
    }
    return false;
}

// A statement with values written on an SQLite connection, prepared and run on the driver's own
// handle. The SQL module binds each value under a name it builds for it (":0", ":1", ...), which
// in a batch of wide rows costs more than running the statement; here each value is bound by its
// position, with the module's rules: a null value, null text or null bytes as Null, text as
// UTF-16, whole numbers and doubles as such, bytes as a blob. A statement with named parameters,
// or run with a value of another kind, goes through the module's own binding.
class SentenciaSqlite {
public:
    SentenciaSqlite(const QSqlDatabase& db, const QString& texto) : db_(db), texto_(texto), h_(manejador_sqlite(db))
    {
        if (con_nombres_sqlite(texto)) {
            // the module turns each ":name" into a "?" of its own before preparing
            anonimos_ = false;
            lista_ = preparar_modulo();
            return;
        }
        if (!preparar_sqlite(h_, texto, s_, error_))
            return;
        lista_ = true;
        parametros_ = s_ ? sqlite3_bind_parameter_count(s_) : 0;
        for (int i = 1; i <= parametros_ && anonimos_; ++i)
            anonimos_ = sqlite3_bind_parameter_name(s_, i) == nullptr;
    }
    ~SentenciaSqlite() { finalizar(); }
    SentenciaSqlite(const SentenciaSqlite&) = delete;
    SentenciaSqlite& operator=(const SentenciaSqlite&) = delete;

    // False when it could not be prepared (error() tells why).
    bool lista() const { return lista_; }
    const QSqlError& error() const { return error_; }
    // Runs it with the values, each bound as Conexion::valor_para_enlazar converts it; false with
    // error() on failure. It is left reset, holding no lock.
    bool ejecutar(const Conexion& c, const QVariantList& valores, int& filas)
    {
        if (!anonimos_ || !std::all_of(valores.cbegin(), valores.cend(), enlazable))
            return ejecutar_modulo(c, valores, filas);
        int res = sqlite3_reset(s_);
        if (res != SQLITE_OK) {
            error_ = error_sqlite(h_, "Unable to reset statement", QSqlError::ConnectionError, res);
            return false;
        }
        if (parametros_ != valores.size()) {
            error_ = QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                               QSqlError::StatementError);
            return false;
        }
        for (int i = 0; i < parametros_ && res == SQLITE_OK; ++i)
            res = enlazar(c, i + 1, valores.at(i));
        if (res != SQLITE_OK) {
            error_ = error_sqlite(h_, "Unable to bind parameters", QSqlError::StatementError, res);
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
            return false;
        }
        res = sqlite3_step(s_);
        const bool ok = res == SQLITE_DONE || res == SQLITE_ROW;
        if (!ok)
            error_ = error_de_paso_sqlite(h_, s_, res);
        filas = sqlite3_changes(h_);
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);  // the texts bound are the caller's
        return ok;
    }

private:
    static bool nulo(const QVariant& v)
    {
        return v.isNull() || (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull()) ||
               (v.typeId() == QMetaType::QByteArray && static_cast<const QByteArray*>(v.constData())->isNull());
    }
    // The kinds bound here: those the module binds by the rules above, and the dates, times and
    // booleans that valor_para_enlazar turns into them.
    static bool enlazable(const QVariant& v)
    {
        if (nulo(v))
            return true;
        switch (v.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QByteArray:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
        case QMetaType::Bool:
            return true;
        default:
            return false;
        }
    }
    int enlazar(const Conexion& c, int i, const QVariant& v)
    {
        if (nulo(v))
            return sqlite3_bind_null(s_, i);
        switch (v.typeId()) {
        case QMetaType::QDate: {
            // a date of a four-digit year written straight as the bytes of valor_para_enlazar's text
            const QDate* d = static_cast<const QDate*>(v.constData());
            if (d->isValid() && anio_de_cuatro_cifras(*d)) {
                const int anio = d->year(), mes = d->month(), dia = d->day();
                const char t[10] = {char('0' + anio / 1000), char('0' + anio / 100 % 10), char('0' + anio / 10 % 10),
                                    char('0' + anio % 10),   '-',
                                    char('0' + mes / 10),    char('0' + mes % 10),          '-',
                                    char('0' + dia / 10),    char('0' + dia % 10)};
                return sqlite3_bind_text(s_, i, t, 10, SQLITE_TRANSIENT);
            }
            [[fallthrough]];
        }
        case QMetaType::QDateTime:
        case QMetaType::QTime:
        case QMetaType::Bool: {
            const QVariant e = c.valor_para_enlazar(v);
            if (nulo(e))
                return sqlite3_bind_null(s_, i);
            if (e.typeId() == QMetaType::Int)
                return sqlite3_bind_int(s_, i, *static_cast<const int*>(e.constData()));
            return enlazar_texto(i, *static_cast<const QString*>(e.constData()), SQLITE_TRANSIENT);
        }
        case QMetaType::QString:
            return enlazar_texto(i, *static_cast<const QString*>(v.constData()), SQLITE_STATIC);
        case QMetaType::Int:
            return sqlite3_bind_int(s_, i, *static_cast<const int*>(v.constData()));
        case QMetaType::UInt:
            return sqlite3_bind_int64(s_, i, *static_cast<const uint*>(v.constData()));
        case QMetaType::LongLong:
            return sqlite3_bind_int64(s_, i, *static_cast<const qlonglong*>(v.constData()));
        case QMetaType::Double:
            return sqlite3_bind_double(s_, i, *static_cast<const double*>(v.constData()));
        default: {
            const QByteArray* b = static_cast<const QByteArray*>(v.constData());
            return sqlite3_bind_blob(s_, i, b->constData(), int(b->size()), SQLITE_STATIC);
        }
        }
    }
    int enlazar_texto(int i, const QString& t, sqlite3_destructor_type destino) { return enlazar_texto_sqlite(s_, i, t, destino, ascii_); }
    bool preparar_modulo()
    {
        modulo_ = std::make_unique<QSqlQuery>(db_);
        if (modulo_->prepare(texto_))
            return true;
        error_ = modulo_->lastError();
        modulo_.reset();
        return false;
    }
    bool ejecutar_modulo(const Conexion& c, const QVariantList& valores, int& filas)
    {
        if (!modulo_ && !preparar_modulo())
            return false;
        for (int i = 0; i < valores.size(); ++i)
            modulo_->bindValue(i, c.valor_para_enlazar(valores.at(i)));
        const bool ok = modulo_->exec();
        if (!ok)
            error_ = modulo_->lastError();
        filas = modulo_->numRowsAffected();
        modulo_->finish();
        if (!ok)
            modulo_.reset();
        return ok;
    }
    void finalizar()
    {
        if (s_)
            sqlite3_finalize(s_);
        s_ = nullptr;
    }

    QSqlDatabase db_;
    QString texto_;
    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
    std::unique_ptr<QSqlQuery> modulo_;
    std::string ascii_;  // the last ASCII text bound, as bytes
    QSqlError error_;
    int parametros_ = 0;
    bool lista_ = false;
    bool anonimos_ = true;
};

// The column type the SQL module gives a field from its declared type (as its own record does).
QMetaType tipo_declarado_sqlite(const QString& tipo)
{
    QString t = tipo.toLower().trimmed();
    // a number type with its digits (REAL(15,5)) is the type without them
    if (const qsizetype abre = t.indexOf(u'('); abre > 0 && t.startsWith(QLatin1String("real")))
        t = t.left(abre).trimmed();
    if (t == QLatin1String("integer") || t == QLatin1String("int"))
        return QMetaType::fromType<int>();
    if (t == QLatin1String("double") || t == QLatin1String("float") || t == QLatin1String("real") || t.startsWith(QLatin1String("numeric")))
        return QMetaType::fromType<double>();
    if (t == QLatin1String("blob"))
        return QMetaType::fromType<QByteArray>();
    if (t == QLatin1String("boolean") || t == QLatin1String("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

// The marks the module counts in a text to bind values to it: each "?" outside quotes and brackets,
// in comments too (`posiciones`, in order). `igual` tells whether SQLite reads the text the module
// makes of it (texto_del_modulo) as this one, the marks' names aside: no comment (whose marks SQLite
// does not see, and whose quotes would mislead the count), no "]]" in brackets (which the module
// reads as one "]" and SQLite as the bracket's end), no ":" outside quotes, and no mark followed by
// what SQLite would take into its name (a letter, a digit, "_", "$", a character beyond ASCII, "("
// or ":"). The count stops past `hasta` marks (`igual` is then false).
struct MarcasModulo {
    std::vector<qsizetype> posiciones;
    bool igual = true;
};

MarcasModulo marcas_del_modulo(const QString& sql, std::size_t hasta = std::size_t(-1))
{
    MarcasModulo r;
    const char16_t* t = reinterpret_cast<const char16_t*>(sql.constData());
    const qsizetype n = sql.size();
    char16_t cierre = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i];
        const char16_t siguiente = i + 1 < n ? t[i + 1] : 0;
        if (cierre) {
            if (c == cierre) {
                if (cierre == u']' && siguiente == u']') {
                    ++i;
                    r.igual = false;
                } else {
                    cierre = 0;
                }
            }
        } else if (c == u'?') {
            if (r.posiciones.size() == hasta) {
                r.igual = false;
                break;
            }
            r.posiciones.push_back(i);
            if (siguiente >= 0x80 || siguiente == u'_' || siguiente == u'$' || siguiente == u'(' || siguiente == u':' ||
                (siguiente >= u'0' && siguiente <= u'9') || (siguiente >= u'a' && siguiente <= u'z') || (siguiente >= u'A' && siguiente <= u'Z'))
                r.igual = false;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            cierre = c;
        } else if (c == u'[') {
            cierre = u']';
        } else if (c == u':' || (c == u'-' && siguiente == u'-') || (c == u'/' && siguiente == u'*')) {
            r.igual = false;
        }
    }
    return r;
}

// The text as the module prepares it to bind values to it: each of its marks (marcas_del_modulo)
// written as the name the module gives it (":0", ":1", ...).
QString texto_del_modulo(const QString& sql, const std::vector<qsizetype>& posiciones)
{
    QString texto;
    texto.reserve(sql.size() + qsizetype(posiciones.size()) * 4);
    qsizetype desde = 0;
    for (std::size_t k = 0; k < posiciones.size(); ++k) {
        texto += QStringView(sql).sliced(desde, posiciones[k] - desde);
        char16_t cifras[24];
        int m = 0;
        for (std::size_t v = k; m == 0 || v > 0; v /= 10)
            cifras[m++] = char16_t(u'0' + v % 10);
        cifras[m++] = u':';
        while (m > 0)
            texto += QChar(cifras[--m]);
        desde = posiciones[k] + 1;
    }
    texto += QStringView(sql).sliced(desde);
    return texto;
}

// The marks up to which a text is prepared with the module's names for them (SQLite looks each
// named mark up among those before it as it prepares the text).
constexpr std::size_t kMarcasConNombre = 64;

// A read on an SQLite connection (with values, or a SELECT without them): the statement is prepared
// on the driver's handle, each value bound by its position, where the SQL module names every mark
// (":0", ":1", ...) and SQLite then looks each name up among those before it, which for a long
// list of values costs more than the read (a text of a few marks is prepared with the module's
// names when SQLite reads it the same, so that its columns take the module's names; see prepare).
// A read without values runs as the module runs a text without values, as written. Values are bound and rows are read with the module's
// rules: a null value, null text or null bytes as Null, text as UTF-16 (plain ASCII as its UTF-8
// bytes, the same text), whole numbers and doubles as such, bytes as a blob, any other value as its
// text; a column's whole number as a 64-bit integer, its double at the connection's numerical
// precision, its text, its bytes, Null as a null text; fields named as the module names them
// (without double quotes). Like the module, the first row is stepped when the statement runs, so an
// error there fails the run.
class LecturaSqlite : public QSqlResult {
public:
    LecturaSqlite(const QSqlDriver* driver, sqlite3* h) : QSqlResult(driver), h_(h) { registrar(this, true); }
    ~LecturaSqlite() override
    {
        registrar(this, false);
        finalizar();
    }
    LecturaSqlite(const LecturaSqlite&) = delete;
    LecturaSqlite& operator=(const LecturaSqlite&) = delete;

    // Ends the statements of the reads of connection `h` still alive, before it closes (the module
    // ends its own so; a statement left would keep the connection from closing). A read ended so
    // gives no more rows and leaves the list with the handle it had: a connection opened later
    // with the same address, in another thread perhaps, finds it no more.
    static void finalizar_de(sqlite3* h)
    {
        QMutexLocker l(&vivas().mutex);
        for (auto i = vivas().lecturas.begin(); i != vivas().lecturas.end();) {
            LecturaSqlite* r = *i;
            if (r->h_ != h) {
                ++i;
                continue;
            }
            r->finalizar();
            r->hay_fila_ = false;
            r->h_ = nullptr;
            i = vivas().lecturas.erase(i);
        }
    }

protected:
    bool savePrepare(const QString& sql) override { return prepare(sql); }
    bool prepare(const QString& sql) override
    {
        finalizar();
        valores_.clear();  // (the module's values go with the text they were bound for)
        setQuery(sql);
        // A text that SQLite reads as the module writes it is prepared so: its columns named by an
        // expression with a mark take from SQLite the module's names for them, with no other
        // preparation. A text refused so is prepared as given, for its refusal in its own words.
        const MarcasModulo marcas = marcas_del_modulo(sql, kMarcasConNombre);
        QSqlError error;
        propio_ = !marcas.posiciones.empty() && marcas.igual &&
                  preparar_sqlite(h_, texto_del_modulo(sql, marcas.posiciones), s_, error);
        if (!propio_ && !preparar_sqlite(h_, sql, s_, error)) {
            setLastError(error);
            return false;
        }
        revisar_nombres();
        return true;
    }
    void bindValue(int pos, const QVariant& v, QSql::ParamType) override
    {
        if (pos < 0)
            return;
        if (size_t(pos) >= valores_.size())
            valores_.resize(size_t(pos) + 1);
        valores_[size_t(pos)] = v;
    }
    void bindValue(const QString&, const QVariant&, QSql::ParamType) override {}
    bool exec() override
    {
        hay_fila_ = false;
        fila_.clear();
        campos_ = QSqlRecord();
        setLastError(QSqlError());
        if (!s_) {
            // a text of no statement (a comment): it has no mark for the values, as the module finds
            setLastError(QSqlError(QCoreApplication::translate("QSQLiteResult", valores_.empty() ? "Unable to execute statement" : "Parameter count mismatch"),
                                   QString(), QSqlError::StatementError));
            return false;
        }
        int res = sqlite3_reset(s_);
        if (res != SQLITE_OK) {
            setLastError(error_sqlite(h_, "Unable to reset statement", QSqlError::StatementError, res));
            finalizar();
            return false;
        }
        sqlite3_clear_bindings(s_);
        const int parametros = sqlite3_bind_parameter_count(s_);
        if (size_t(parametros) != valores_.size()) {
            setLastError(QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                                   QSqlError::StatementError));
            return false;
        }
        for (int i = 0; i < parametros && res == SQLITE_OK; ++i)
            res = enlazar(i + 1, valores_[size_t(i)]);
        if (res != SQLITE_OK) {
            setLastError(error_sqlite(h_, "Unable to bind parameters", QSqlError::StatementError, res));
            finalizar();
            return false;
        }
        setAt(QSql::BeforeFirstRow);
        paso();
        if (lastError().isValid()) {
            setSelect(false);
            setActive(false);
            return false;
        }
        // (counted after the step: a table another connection changed has had SQLite prepare
        // the statement again there, with the columns the table has now)
        const int columnas = sqlite3_column_count(s_);
        if (sqlite3_stmt_status(s_, SQLITE_STMTSTATUS_REPREPARE, 0) != preparaciones_)
            revisar_nombres();
        describir_campos(columnas, !hay_fila_);
        setSelect(columnas > 0);
        setActive(true);
        return true;
    }
    QVariant data(int i) override { return i >= 0 && i < fila_.size() ? fila_.at(i) : QVariant(); }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString& sql) override { return prepare(sql) && exec(); }
    bool fetch(int i) override
    {
        if (i == at())
            return isValid();
        if (i == at() + 1)
            return fetchNext();
        return false;
    }
    bool fetchNext() override
    {
        if (at() == QSql::BeforeFirstRow) {
            // the first row, stepped when the statement ran
            if (!hay_fila_)
                return false;
            setAt(0);
            return true;
        }
        if (!hay_fila_ || !paso()) {
            setAt(QSql::AfterLastRow);
            return false;
        }
        setAt(at() + 1);
        return true;
    }
    bool fetchFirst() override { return at() == QSql::BeforeFirstRow ? fetchNext() : at() == 0; }
    bool fetchLast() override
    {
        while (fetchNext()) {
        }
        return false;
    }
    int size() override { return -1; }
    int numRowsAffected() override { return h_ ? sqlite3_changes(h_) : -1; }
    QSqlRecord record() const override { return campos_; }
    void detachFromResultSet() override
    {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
        hay_fila_ = false;
    }

private:
    struct Vivas {
        QMutex mutex;
        QSet<LecturaSqlite*> lecturas;
    };
    // Never destroyed: a read kept by an object that outlives the others at the program's end (the
    // session's record sets, the statements kept) still takes itself out of the list.
    static Vivas& vivas()
    {
        static Vivas* v = new Vivas;
        return *v;
    }
    static void registrar(LecturaSqlite* r, bool viva)
    {
        QMutexLocker l(&vivas().mutex);
        if (viva)
            vivas().lecturas.insert(r);
        else
            vivas().lecturas.remove(r);
    }
    void finalizar()
    {
        if (s_)
            sqlite3_finalize(s_);
        s_ = nullptr;
        descritos_ = false;
    }
    // Steps to the next row and reads it; false at the end (the statement left reset) or on an error.
    bool paso()
    {
        if (!s_)
            return false;
        const int res = sqlite3_step(s_);
        if (res == SQLITE_ROW) {
            hay_fila_ = true;
            const int columnas = sqlite3_column_count(s_);
            fila_.resize(columnas);
            for (int i = 0; i < columnas; ++i) {
                switch (sqlite3_column_type(s_, i)) {
                case SQLITE_BLOB:
                    fila_[i] = QByteArray(static_cast<const char*>(sqlite3_column_blob(s_, i)), sqlite3_column_bytes(s_, i));
                    break;
                case SQLITE_INTEGER:
                    fila_[i] = qlonglong(sqlite3_column_int64(s_, i));
                    break;
                case SQLITE_FLOAT:
                    // (at the connection's precision, as the module reads it)
                    if (numericalPrecisionPolicy() == QSql::LowPrecisionInt32)
                        fila_[i] = sqlite3_column_int(s_, i);
                    else if (numericalPrecisionPolicy() == QSql::LowPrecisionInt64)
                        fila_[i] = qlonglong(sqlite3_column_int64(s_, i));
                    else
                        fila_[i] = sqlite3_column_double(s_, i);
                    break;
                case SQLITE_NULL:
                    fila_[i] = QVariant(QMetaType::fromType<QString>());
                    break;
                default:
                    fila_[i] = QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(s_, i)),
                                       sqlite3_column_bytes16(s_, i) / qsizetype(sizeof(QChar)));
                    break;
                }
            }
            return true;
        }
        hay_fila_ = false;
        if (res != SQLITE_DONE)
            setLastError(error_de_paso_sqlite(h_, s_, res));
        sqlite3_reset(s_);
        return false;
    }
    // The names the module gives the columns, when they differ from SQLite's, for the statement as
    // prepared now. A text without marks is read without values, which the module runs as written
    // (it names its marks only in a text it binds values to): its names are SQLite's.
    void revisar_nombres()
    {
        preparaciones_ = s_ ? sqlite3_stmt_status(s_, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;  // (none for a text of no statement)
        nombres_modulo_.clear();
        descritos_ = false;
        if (propio_ || sqlite3_bind_parameter_count(s_) == 0)
            return;
        const int columnas = sqlite3_column_count(s_);
        for (int i = 0; i < columnas; ++i)
            if (QString(reinterpret_cast<const QChar*>(sqlite3_column_name16(s_, i))).contains(u'?')) {
                nombrar_como_el_modulo(lastQuery(), columnas);
                break;
            }
    }
    // A column named by its expression (no alias) holds the expression as SQLite got it, which from
    // the module has each "?" written as the name the module gives it (":0", ":1", ...): those
    // names are taken from the statement as the module would write it.
    void nombrar_como_el_modulo(const QString& sql, int columnas)
    {
        const QString texto = texto_del_modulo(sql, marcas_del_modulo(sql).posiciones);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare16_v2(h_, texto.utf16(), int((texto.size() + 1) * sizeof(QChar)), &s, nullptr) == SQLITE_OK && s &&
            sqlite3_column_count(s) == columnas)
            for (int i = 0; i < columnas; ++i)
                nombres_modulo_ << QString(reinterpret_cast<const QChar*>(sqlite3_column_name16(s, i)));
        sqlite3_finalize(s);
    }
    // The fields of the rows (nombrar_campos). They follow from the statement as prepared and from
    // the type of each column's value in the first row: a statement run again whose first row has
    // the types of the last description's takes that description again instead of making it anew.
    void describir_campos(int columnas, bool vacio)
    {
        tipos_fila_.resize(size_t(columnas));
        for (int i = 0; i < columnas; ++i)
            tipos_fila_[size_t(i)] = vacio ? -1 : sqlite3_column_type(s_, i);
        if (descritos_ && tipos_fila_ == tipos_descritos_) {
            campos_ = campos_descritos_;
            return;
        }
        nombrar_campos(columnas, vacio);
        campos_descritos_ = campos_;
        tipos_descritos_ = tipos_fila_;
        descritos_ = true;
    }
    // The fields of the rows, as the module describes them.
    void nombrar_campos(int columnas, bool vacio)
    {
        for (int i = 0; i < columnas; ++i) {
            QString nombre = nombres_modulo_.size() != columnas ? QString(reinterpret_cast<const QChar*>(sqlite3_column_name16(s_, i))) : nombres_modulo_.at(i);
            nombre.remove(u'"');
            const QString tabla = QString(reinterpret_cast<const QChar*>(sqlite3_column_table_name16(s_, i))).remove(u'"');
            const QString declarado(reinterpret_cast<const QChar*>(sqlite3_column_decltype16(s_, i)));
            const int tipo = vacio ? -1 : sqlite3_column_type(s_, i);
            QMetaType t;
            if (!declarado.isEmpty()) {
                t = tipo_declarado_sqlite(declarado);
            } else {
                switch (tipo) {
                case SQLITE_INTEGER:
                    t = QMetaType::fromType<int>();
                    break;
                case SQLITE_FLOAT:
                    t = QMetaType::fromType<double>();
                    break;
                case SQLITE_BLOB:
                    t = QMetaType::fromType<QByteArray>();
                    break;
                case SQLITE_TEXT:
                    t = QMetaType::fromType<QString>();
                    break;
                default:
                    break;
                }
            }
            QSqlField campo(nombre, t, tabla);
            campo.setSqlType(tipo);
            campos_.append(campo);
        }
    }
    int enlazar(int i, const QVariant& v)
    {
        if (v.isNull())
            return sqlite3_bind_null(s_, i);
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString* t = static_cast<const QString*>(v.constData());
            if (t->isNull())
                return sqlite3_bind_null(s_, i);
            return enlazar_texto_sqlite(s_, i, *t, SQLITE_STATIC, ascii_);
        }
        case QMetaType::QByteArray: {
            const QByteArray* b = static_cast<const QByteArray*>(v.constData());
            if (b->isNull())
                return sqlite3_bind_null(s_, i);
            return sqlite3_bind_blob(s_, i, b->constData(), int(b->size()), SQLITE_STATIC);
        }
        case QMetaType::QDateTime: {
            const QDateTime m = v.toDateTime();
            if (!m.isValid())
                return sqlite3_bind_null(s_, i);
            const QString t = m.toString(Qt::ISODateWithMs);
            return sqlite3_bind_text16(s_, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        }
        case QMetaType::QTime: {
            const QTime h = v.toTime();
            if (!h.isValid())
                return sqlite3_bind_null(s_, i);
            const QString t = h.toString(QStringLiteral("hh:mm:ss.zzz"));
            return sqlite3_bind_text16(s_, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        }
        case QMetaType::QDate:
            if (!v.toDate().isValid())
                return sqlite3_bind_null(s_, i);
            break;
        case QMetaType::QUuid:
            if (v.toUuid().isNull())
                return sqlite3_bind_null(s_, i);
            break;
        case QMetaType::Int:
        case QMetaType::Bool:
            return sqlite3_bind_int(s_, i, v.toInt());
        case QMetaType::Double:
            return sqlite3_bind_double(s_, i, v.toDouble());
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(s_, i, v.toLongLong());
        default:
            break;
        }
        const QString t = v.toString();
        return sqlite3_bind_text16(s_, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }

    sqlite3* h_;
    sqlite3_stmt* s_ = nullptr;
    std::vector<QVariant> valores_;
    QVariantList fila_;
    QSqlRecord campos_;
    // The last description of the fields made (describir_campos), with the first row's types it
    // was made for; taken again while the statement is not prepared again.
    QSqlRecord campos_descritos_;
    std::vector<int> tipos_descritos_, tipos_fila_;
    bool descritos_ = false;
    QStringList nombres_modulo_;  // the columns' names as the module's text gives them, when they differ
    bool propio_ = false;  // prepared from the module's text: SQLite's names are the module's
    std::string ascii_;
    int preparaciones_ = 0;  // the times SQLite prepared the statement again when nombres_modulo_ was taken
    bool hay_fila_ = false;
};

// The statements with values that each SQLite connection has prepared, by their text: a batch runs
// the same INSERT or UPDATE once per row, and preparing it (compiling the table's triggers and
// foreign keys with it) costs more than running it. Each is kept reset, holding no lock; the
// connection's are dropped when it closes. MariaDB statements travel with their values (one round
// trip) and are not kept.
struct SentenciasPreparadas {
    QMutex mutex;
    QHash<QString, QHash<QString, std::shared_ptr<SentenciaSqlite>>> por_conexion;
    // The reads not in use, by connection and text (Conexion::tomar_lectura): a
    // connection has an entry from its first read until it closes.
    QHash<QString, QHash<QString, std::shared_ptr<QSqlQuery>>> lecturas;
};

// Never destroyed: a record set of a static object (the session's) may give its read back after
// the program's other statics are gone; every connection has dropped its own when it closed.
SentenciasPreparadas& sentencias_preparadas()
{
    static SentenciasPreparadas* s = new SentenciasPreparadas;
    return *s;
}

constexpr qsizetype kSentenciasPorConexion = 200;

// `sql` as the caller gave it; `texto` makes it what the back end receives (when it is prepared).
template <class Texto>
std::shared_ptr<SentenciaSqlite> sentencia_preparada(const QString& conexion, const QSqlDatabase& db, const QString& sql, Texto texto,
                                                     bool& ok)
{
    SentenciasPreparadas& s = sentencias_preparadas();
    {
        QMutexLocker l(&s.mutex);
        auto& propias = s.por_conexion[conexion];
        const auto i = propias.constFind(sql);
        if (i != propias.cend()) {
            ok = true;
            return *i;
        }
    }
    auto q = std::make_shared<SentenciaSqlite>(db, texto());
    ok = q->lista();
    if (!ok)
        return q;
    QMutexLocker l(&s.mutex);
    auto& propias = s.por_conexion[conexion];
    if (propias.size() >= kSentenciasPorConexion)
        propias.clear();
    propias.insert(sql, q);
    return q;
}

void olvidar_sentencia(const QString& conexion, const QString& sql)
{
    SentenciasPreparadas& s = sentencias_preparadas();
    QMutexLocker l(&s.mutex);
    const auto i = s.por_conexion.find(conexion);
    if (i != s.por_conexion.end())
        i->remove(sql);
}

void olvidar_lecturas(const QString& conexion)
{
    QHash<QString, std::shared_ptr<QSqlQuery>> lecturas;
    SentenciasPreparadas& s = sentencias_preparadas();
    {
        QMutexLocker l(&s.mutex);
        const auto i = s.lecturas.find(conexion);
        if (i != s.lecturas.end())
            lecturas.swap(*i);
    }
}

// Whether the statement creates, changes or drops a table, view or index.
bool cambia_esquema(const QString& sql)
{
    const QStringView t = QStringView(sql).trimmed();
    for (const QLatin1StringView w : {QLatin1StringView("ALTER"), QLatin1StringView("CREATE"), QLatin1StringView("DROP")})
        if (t.startsWith(w, Qt::CaseInsensitive))
            return true;
    return false;
}

// Whether a read without values may run again on the statement prepared for its text: a SELECT
// (or WITH) reads the tables as they are at each run, and SQLite prepares it again by itself when
// a table changed (sqlite3_prepare_v2, as the SQL module prepares). A PRAGMA gains nothing kept
// (SQLite writes its answer into the statement as it prepares it, and prepares it again for each
// run), and a text with a parameter name is the module's to read.
bool lectura_sin_valores_guardable(const QString& sql)
{
    const QStringView t = QStringView(sql).trimmed();
    const auto empieza = [&](QLatin1StringView w) {
        return t.startsWith(w, Qt::CaseInsensitive) && (t.size() == w.size() || !(t[w.size()].isLetterOrNumber() || t[w.size()] == u'_'));
    };
    return (empieza(QLatin1StringView("SELECT")) || empieza(QLatin1StringView("WITH"))) && !con_nombres_sqlite(sql);
}

}  // namespace

namespace conexion_interna {

void finalizar_lecturas_sqlite(sqlite3* h)
{
    LecturaSqlite::finalizar_de(h);
}

void olvidar_sentencias(const QString& conexion)
{
    QHash<QString, std::shared_ptr<SentenciaSqlite>> propias;
    QHash<QString, std::shared_ptr<QSqlQuery>> lecturas;
    SentenciasPreparadas& s = sentencias_preparadas();
    {
        QMutexLocker l(&s.mutex);
        propias = s.por_conexion.take(conexion);
        lecturas = s.lecturas.take(conexion);
    }
    propias.clear();  // the statements end before their connection closes
    lecturas.clear();
}

}  // namespace conexion_interna

std::shared_ptr<QSqlQuery> Conexion::tomar_lectura(const QString& sql, bool con_valores, bool& ok)
{
    if (!con_valores && !lectura_sin_valores_guardable(sql))
        return nullptr;
    SentenciasPreparadas& s = sentencias_preparadas();
    {
        QMutexLocker l(&s.mutex);
        if (std::shared_ptr<QSqlQuery> q = s.lecturas[nombre_].take(sql)) {
            // (read at the precision the connection asks for now, as a new statement would be)
            if (q->numericalPrecisionPolicy() != db_.numericalPrecisionPolicy())
                q->setNumericalPrecisionPolicy(db_.numericalPrecisionPolicy());
            ok = true;
            return q;
        }
    }
    const QString texto = adaptar(sql);
    // (a text with named parameters is the module's to read)
    auto q = con_nombres_sqlite(texto) ? std::make_shared<QSqlQuery>(db_)
                                       : std::make_shared<QSqlQuery>(new LecturaSqlite(db_.driver(), manejador_sqlite(db_)));
    q->setForwardOnly(true);
    ok = q->prepare(texto);
    return q;
}

void Conexion::devolver_lectura(const QString& conexion, const QString& sql, std::shared_ptr<QSqlQuery> q)
{
    if (!q)
        return;
    q->finish();  // reset: it holds no lock while kept
    std::shared_ptr<QSqlQuery> guardada(std::move(q));
    SentenciasPreparadas& s = sentencias_preparadas();
    QMutexLocker l(&s.mutex);
    const auto i = s.lecturas.find(conexion);
    if (i == s.lecturas.end() || i->contains(sql))
        return;  // dropped once the lock is released
    if (i->size() >= kSentenciasPorConexion)
        i->clear();
    i->insert(sql, std::move(guardada));
}

int Conexion::ejecutar(const QString& sql, const QVariantList& valores)
{
    reabrir_si_perdida();
    if (!abierta())
        throw ErrorBD(QStringLiteral("La conexión con la base de datos no está abierta"), sql, true);
    marcar_escritura();
    comprobar_conflicto(sql);
    // Infinity and NaN have no stored form on the server and none the same on SQLite.
    for (const QVariant& v : valores)
        if ((v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) && !std::isfinite(v.toDouble()))
            throw ErrorBD(QStringLiteral("Un valor numérico no es un número finito"), sql);
    // A text its column cannot hold is refused here, the same on both back ends, with the
    // program's message (the server would refuse it in its own words; SQLite would store it).
    if (!en_modo_listas())
        if (const QString m = revisar_sentencia(*this, sql, valores); !m.isEmpty())
            throw ErrorBD(m, sql);
    bool ok;
    const bool esquema = cambia_esquema(sql);
    if (esquema)
        marca_esquema_ = contador_marcas_esquema.fetchAndAddRelaxed(1) + 1;
    if (!valores.isEmpty() && backend_ == Backend::SQLite) {
        // the statement the connection keeps prepared for the text (no query object of the module)
        const std::shared_ptr<SentenciaSqlite> p = sentencia_preparada(nombre_, db_, sql, [&] { return adaptar(sql); }, ok);
        int filas = 0;
        if (ok)  // a typed text no column can hold compares as Null, as on a server
            ok = p->ejecutar(*this, valores_comparables(sql, valores), filas);
        if (!ok) {
            const QSqlError e = p->error();
            olvidar_sentencia(nombre_, sql);
            lanzar(e, sql);
        }
        ultimo_error_.clear();
        return filas;
    }
    QSqlQuery q(db_);
    if (valores.isEmpty()) {
        // a table changed: the reads kept may name its columns as they were
        if (backend_ == Backend::SQLite && esquema)
            olvidar_lecturas(nombre_);
        const QString texto = adaptar(sql);
        const EnvioServidor envio = enviar();
        ok = q.exec(texto);
    } else {
        // a typed text no column can hold compares as Null instead of making the server refuse
        const QString texto = con_valores(sql, valores_comparables(sql, valores));
        const EnvioServidor envio = enviar();
        ok = q.exec(texto);
    }
    if (!ok)
        lanzar(q.lastError(), sql);
    ultimo_error_.clear();
    return q.numRowsAffected();
}

}  // namespace morvel
