// Small helpers shared by the benchmarks: timing and the databases to measure on.
//   MORVEL_BENCH_MARIADB="host:port;user;password"  also measures on that MariaDB server
//   (tests/mariadb.sh start DIR starts a private one; DIR/conexion holds host:port, user root).
#pragma once

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja_impresion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantList>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace morvel::banco {

inline double medir_ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

inline void imprimir(const char* backend, const char* que, double ms)
{
    std::printf("%-8s %-50s %10.1f ms\n", backend, que, ms);
    std::fflush(stdout);
}

// The same in microseconds, for a figure of a call that takes well under a millisecond.
inline void imprimir_us(const char* backend, const char* que, double ms)
{
    std::printf("%-8s %-50s %10.1f µs\n", backend, que, ms * 1000);
    std::fflush(stdout);
}

// Walks 64 MB, twice the processor's last cache, so that the next statement finds none of its
// code or data there.
inline void recorrer_memoria()
{
    static std::vector<char> memoria(64 << 20, 1);
    for (size_t i = 0; i < memoria.size(); i += 64) memoria[i] = char(memoria[i] + 1);
}

// Keeps the processor busy for `ms` milliseconds without touching memory.
inline void trabajar_sin_memoria(int ms)
{
    QElapsedTimer t;
    t.start();
    volatile unsigned vueltas = 0;
    while (t.elapsed() < ms) vueltas = vueltas + 1;
}

// One pass of 20000 reads at scattered places of 1 MB (a read's pages and statement are of that
// order): what the machine alone makes of a read's data found in its caches or not. Gives its time.
inline double pasada_por_un_mega()
{
    static const auto datos = [] {
        std::pair<std::vector<unsigned>, std::vector<unsigned>> r{std::vector<unsigned>(256 * 1024, 1), std::vector<unsigned>(20000)};
        unsigned x = 1;
        for (unsigned& i : r.second) {
            x = x * 1103515245u + 12345u;
            i = (x >> 8) % r.first.size();
        }
        return r;
    }();
    volatile unsigned suma = 0;
    return medir_ms([&] {
        unsigned s = 0;
        for (const unsigned i : datos.second) s += datos.first[i];
        suma = s;
    });
}

// The median of `v` (of an even count, the mean of the middle two).
inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The first stock asks after a load, `preguntar(i)` making the `i`th, each printed in
// microseconds: the first (as `primera`), the second at once, another after 300 ms of work that
// touches no memory (the processor kept busy), another after a pause of as long, as a user asks
// (the processor left idle), and another once the process has walked 64 MB (what any read pays on
// caches the load emptied); on MariaDB the balance triggers are looked up again after either wait,
// whatever was loaded. Then the first's ratio to each of them and to their median.
inline void imprimir_primeras_tras_la_carga(const char* backend, const char* primera_que, const std::function<void(int)>& preguntar)
{
    const double primera = medir_ms([&] { preguntar(0); });
    imprimir_us(backend, primera_que, primera);
    const double segunda = medir_ms([&] { preguntar(1); });
    imprimir_us(backend, "  la segunda", segunda);
    trabajar_sin_memoria(300);
    const double activa = medir_ms([&] { preguntar(2); });
    imprimir_us(backend, "  otra, tras 300 ms de trabajo sin memoria", activa);
    QThread::msleep(300);
    const double pausa = medir_ms([&] { preguntar(3); });
    imprimir_us(backend, "  otra, tras una pausa de 300 ms", pausa);
    recorrer_memoria();
    const double fria = medir_ms([&] { preguntar(4); });
    imprimir_us(backend, "  otra, tras recorrer 64 MB de memoria", fria);
    const auto veces = [&](double otra) { return otra > 0 ? primera / otra : 0.0; };
    std::printf("%-8s     la primera tras la carga: %.2f veces la segunda, %.2f veces la de tras el trabajo, %.2f veces la de tras la "
                "pausa, %.2f veces la de tras recorrer 64 MB; %.2f veces la mediana de las siguientes\n",
                backend, veces(segunda), veces(activa), veces(pausa), veces(fria), veces(mediana({segunda, activa, pausa, fria})));
    // (the machine's own part: a pass over 1 MB at once after another, and after 300 ms of work
    // that touches no memory)
    pasada_por_un_mega();
    const double caliente = pasada_por_un_mega();
    trabajar_sin_memoria(300);
    const double enfriada = pasada_por_un_mega();
    std::printf("%-8s     la máquina: una pasada por 1 MB de memoria %.1f µs al momento, %.1f µs tras 300 ms de trabajo sin memoria "
                "(%.2f veces)\n",
                backend, caliente * 1000, enfriada * 1000, caliente > 0 ? enfriada / caliente : 0.0);
    std::fflush(stdout);
}

// What a run of `f` leaves taken from the heap (bytes in use after it less before it, mapped
// blocks included) and the minor page faults it met (fresh memory the system filled for it).
struct Memoria {
    long long bytes = 0, fallos = 0;
};
inline Memoria medir_memoria(const std::function<void()>& f)
{
    const auto en_uso = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<long long>(m.uordblks + m.hblkhd);
    };
    const auto fallos = [] {
        struct rusage u {};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<long long>(u.ru_minflt);
    };
    const long long bytes = en_uso(), f0 = fallos();
    f();
    return {en_uso() - bytes, fallos() - f0};
}

// The runs MORVEL_BENCH_REPETIR=N asks of each figure a bench times as a median (1 without it).
inline int repeticiones()
{
    return std::max(1, qEnvironmentVariableIntValue("MORVEL_BENCH_REPETIR"));
}

// The time of `f`, or with MORVEL_BENCH_REPETIR=N the median of N runs of it (single runs of a small
// size swing with the machine's load).
inline double medir_mediana_ms(const std::function<void()>& f)
{
    static const int veces = repeticiones();
    std::vector<double> t;
    for (int k = 0; k < veces; ++k)
        t.push_back(medir_ms(f));
    std::nth_element(t.begin(), t.begin() + veces / 2, t.end());
    return t[size_t(veces / 2)];
}

// The median of `veces` runs of each of `f`, run in turns so that a change of the machine's load
// reaches all of them (a program's figure and its floor's side by side); `antes`, when given, runs
// untimed before each of them (to set back what a run wrote).
inline std::vector<double> medianas_ms(int veces, const std::vector<std::function<void()>>& f,
                                       const std::function<void()>& antes = {})
{
    std::vector<std::vector<double>> t(f.size());
    for (int i = 0; i < veces; ++i)
        for (size_t k = 0; k < f.size(); ++k) {
            if (antes)
                antes();
            t[k].push_back(medir_ms(f[k]));
        }
    std::vector<double> r;
    for (const std::vector<double>& v : t)
        r.push_back(mediana(v));
    return r;
}

// Reads every row of a bare SELECT: the raw floor that a figure of the program is printed beside.
// Gives the rows read.
inline int leer_filas(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    int n = 0;
    for (; !rs.eof(); rs.siguiente())
        ++n;
    return n;
}

// leer_filas with every value of each row read once, for a result that reads each column it
// selects (a server's driver makes a row's values only when they are read). Gives the rows read.
inline int leer_filas_valores(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    Recordset rs;
    rs.abrir(c, sql, valores);
    const int columnas = rs.cantidad_campos();
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n)
        for (int i = 0; i < columnas; ++i)
            (void)rs.campo(i);
    return n;
}

// The raw floor's line, printed below the program's figure it stands beside.
inline void imprimir_suelo(const char* backend, double ms, bool en_us = false)
{
    (en_us ? imprimir_us : imprimir)(backend, "  SQL simple de las mismas filas", ms);
}

// A report's floor that fills a sheet: its SQL (`sql_ms`) and its cells written bare
// (`celdas_ms`, see llenar_valores in volcado.h), printed as the floor with its two parts below,
// and the cells with every wrapped text measured on its own (`altos_ms`, not the floor).
inline void imprimir_suelo_con_celdas(const char* backend, double sql_ms, double celdas_ms, double altos_ms)
{
    imprimir_suelo(backend, sql_ms + celdas_ms);
    imprimir(backend, "    de ello, el SQL solo (el suelo anterior)", sql_ms);
    imprimir(backend, "    de ello, las mismas celdas en una hoja sin estilos", celdas_ms);
    imprimir(backend, "    las celdas con cada texto ajustado medido (no es el suelo)", altos_ms);
}

// Whether leer_filas_suelo reads every value of its rows, as a result that reads each column it
// selects does (a floor), or only steps through them (the former floor that
// imprimir_suelo_sin_valores prints beside it).
inline bool& suelo_lee_valores()
{
    static bool leer = true;
    return leer;
}

inline int leer_filas_suelo(Conexion& c, const QString& sql, const QVariantList& valores = {})
{
    return suelo_lee_valores() ? leer_filas_valores(c, sql, valores) : leer_filas(c, sql, valores);
}

// The rows of a floor function that also times an older floor: for the floor (`suelo`) read as
// leer_filas_suelo reads them, for the older floor stepped through unread, as it read them.
struct LectorSuelo {
    Conexion& c;
    bool suelo;
    int operator()(const QString& sql, const QVariantList& valores = {}) const
    {
        return suelo ? leer_filas_suelo(c, sql, valores) : leer_filas(c, sql, valores);
    }
};

// The time `suelo_ms` gives (a floor read through leer_filas_suelo) run with its rows stepped
// through without reading their values, as the floor was before.
inline double suelo_sin_valores_ms(const std::function<double()>& suelo_ms)
{
    suelo_lee_valores() = false;
    const double ms = suelo_ms();
    suelo_lee_valores() = true;
    return ms;
}

// The former floor's line: suelo_sin_valores_ms of `suelo_ms`.
inline void imprimir_suelo_sin_valores(const char* backend, const std::function<double()>& suelo_ms, bool en_us = false)
{
    (en_us ? imprimir_us : imprimir)(backend, "    (suelo anterior: las filas sin leer sus valores)", suelo_sin_valores_ms(suelo_ms));
}

// On SQLite the write-ahead log the writes before it filled is copied into the database before a
// timed run that commits: the first commit otherwise pays that copy and its syncs (a company's
// creation or a bench's load leaves tens of milliseconds of it), which belong to the writes
// before, whichever of the program or the floor commits first. The log then starts again, untimed:
// the first write into an emptied log writes its header and syncs it (also at synchronous=NORMAL),
// a wait of one to several milliseconds on a busy disk that would fall on the timed commit alone.
// The file's user version, written back as it is, is that write (it changes no row, and no
// statement prepared on the connection has to be prepared again).
inline void vaciar_registro(Conexion& c)
{
    if (!c.es_sqlite())
        return;
    leer_filas(c, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Recordset rs;
    rs.abrir(c, QStringLiteral("PRAGMA user_version"));
    const qint64 version = rs.eof() ? 0 : rs.campo(0).toLongLong();
    rs.cerrar();
    // (read as a statement, as the checkpoint: through ejecutar it would mark the connection's
    // writes, and a routine's reads kept under that mark would be read again in the timed run)
    leer_filas(c, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// On MariaDB the rows that the writes before updated or deleted leave their old versions to the
// server's purge, which runs in the background for up to a second after 25,000 rows: a timed run
// that starts before it is done shares the machine and the pages with it (a floor that follows
// the program's writes and their undoing pays it, the program after a fresh load does not). Waits,
// untimed, until it is done, as vaciar_registro empties SQLite's log. Nothing on SQLite, or where
// the server refuses the wait.
inline void esperar_purga(Conexion& c)
{
    if (c.es_sqlite())
        return;
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SET GLOBAL innodb_max_purge_lag_wait = 0"));
}

// Runs `medir` (a floor that writes into `tabla` and undoes it, rolled back or deleted) and gives
// the table back the next id it had before: a rolled-back insert keeps on MariaDB the ids it took,
// and rows deleted after a commit leave SQLite's sequence past them; the program's rows that follow
// then take the ids they take without the floor's run (to compare two builds' rows). On MariaDB
// the counter is set past the connection, whose schema marks it leaves alone.
inline double sin_gastar_ids(Conexion& c, const char* tabla, const std::function<double()>& medir)
{
    Recordset rs;
    rs.abrir(c, c.es_sqlite() ? QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?")
                              : QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                               "AND TABLE_NAME = ?"),
             {QLatin1String(tabla)});
    const qint64 antes = rs.eof() ? 0 : rs.campo(0).toLongLong();
    const bool sin_secuencia = c.es_sqlite() && rs.eof();
    rs.cerrar();
    const double ms = medir();
    // (SQLite: a table that had taken no id yet has no sequence until its first row)
    if (sin_secuencia) {
        c.ejecutar(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {QLatin1String(tabla)});
        return ms;
    }
    if (antes <= 0)
        return ms;
    if (c.es_sqlite()) {
        rs.abrir(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {QLatin1String(tabla)});
        const bool movida = !rs.eof() && rs.campo(0).toLongLong() != antes;
        rs.cerrar();
        if (movida)
            c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"), {antes, QLatin1String(tabla)});
    } else {
        QSqlQuery q(c.db());
        q.exec(QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = %2").arg(QLatin1String(tabla)).arg(antes));
    }
    return ms;
}

// A stock ask made before a load, as a session that has shown a stock figure made one: the
// movements `vaciar` takes away, the kRenglonesAntesDeLaCarga lines `cargar_pocas` writes in
// their place (their months balanced as a load's, over the load's months: its first and its
// latest movement's), then the ask, and those lines taken away again, their ids given back. The process's first ask over the
// balances prepares its statements and finds the cover, a cost of the process and not of the
// load, so the first ask after the load (imprimir_primeras_tras_la_carga) is read beside the
// later ones alone.
// The lines of the load before that ask: enough to lie in the months of any larger load of the
// same loader (its first movement's and its latest's).
constexpr int kRenglonesAntesDeLaCarga = 1000;
inline void imprimir_antes_de_la_carga(Conexion& c, const char* backend, const std::function<void()>& vaciar,
                                       const std::function<void()>& cargar_pocas, const std::function<void()>& preguntar)
{
    sin_gastar_ids(c, "det_mov_inv", [&] {
        vaciar();
        cargar_pocas();
        imprimir_us(backend,
                    qPrintable(QStringLiteral("  existencia a fecha antes de la carga, sobre %1 renglones de sus meses (la primera del proceso "
                                              "prepara su consulta)")
                                   .arg(kRenglonesAntesDeLaCarga)),
                    medir_ms(preguntar));
        vaciar();
        return 0.0;
    });
}

// The time of the writes of a floor run as one transaction that commits, as the program's unit
// of work does (after vaciar_registro); with `confirmar` false, in a transaction rolled back
// untimed (the floors of writes printed before, which paid no commit).
inline double medir_transaccion_ms(Conexion& c, const std::function<void()>& escribir, bool confirmar = true)
{
    if (!confirmar) {
        Transaccion t(c);
        return medir_ms(escribir);
    }
    vaciar_registro(c);
    return medir_ms([&] {
        Transaccion t(c);
        escribir();
        t.confirmar();
    });
}

// The statements the connection has sent to a server (-1 on SQLite).
inline long long sentencias(Conexion& c)
{
    if (c.es_sqlite())
        return -1;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"));
    return static_cast<long long>(rs.campo(1).toDouble());
}

// Runs `f` and, on a server, prints the statements it sent (below the figure it belongs to).
inline void imprimir_sentencias(Conexion& c, const char* backend, const std::function<void()>& f)
{
    const long long antes = sentencias(c);
    f();
    if (antes >= 0)
        std::printf("%-8s   %lld sentencias\n", backend, sentencias(c) - antes - 1);
}

// The raw floor: the journal lines of a period with their entries and accounts as a bare SELECT,
// and the accounts' sums before it, grouped (the balances a book or a statement starts from).
inline void suelo_diario(Conexion& c, const QDate& desde, const QDate& hasta, bool saldos = true) {
    banco::leer_filas(c, QStringLiteral("SELECT a.as_id, a.as_numero, a.as_fecha, a.as_descripcion, r.das_cc_asi, r.das_descripcion, "
                                        "r.das_debe, r.das_haber, r.das_documento, p.descripcion FROM enc_asiento a INNER JOIN ren_asiento r "
                                        "ON r.das_id = a.as_id INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi "
                                        "WHERE a.as_fecha >= ? AND a.as_fecha < ?"),
                      {desde, hasta.addDays(1)});
    if (saldos)
        banco::leer_filas(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM enc_asiento a INNER JOIN ren_asiento r "
                                            "ON r.das_id = a.as_id WHERE a.as_fecha < ? GROUP BY r.das_cc_asi"),
                          {desde});
}

// The raw floor of a legal sales book: the sales documents issued in the period and the earlier
// ones withheld in it, read with `columnas` (the SELECT list and the joins of `encventa a`, up to
// the WHERE).
inline void suelo_ventas_libro(Conexion& c, const QString& columnas, const QDate& desde, const QDate& hasta) {
    banco::leer_filas(c, columnas + QStringLiteral(" WHERE a.fecha_emision >= ? AND a.fecha_emision < ?"), {desde, hasta.addDays(1)});
    banco::leer_filas(c, columnas + QStringLiteral(" WHERE a.fecha_emision < ? AND a.fecha_iva >= ? AND a.fecha_iva < ? AND a.porc_ret_iva > 0"),
                      {desde, desde, hasta.addDays(1)});
}

// After a load, MariaDB's statistics still describe the tables as they were before it (in use
// they are refreshed in the background) and its planner may pick a full scan for a join: the
// benchmarks refresh them for the tables they have just filled. Nothing on SQLite.
inline void refrescar_estadisticas(Conexion& c, std::initializer_list<const char*> tablas)
{
    if (c.es_sqlite())
        return;
    for (const char* tabla : tablas)
        c.ejecutar(QStringLiteral("ANALYZE TABLE ") + QLatin1String(tabla));
}

// Inserts rows many at a time: `cabecera` is "INSERT INTO t (a, b) VALUES ", each row either
// `columnas` values or the row text `fila` with its "?" marks (and constants), `por_lote` rows a
// statement.
class Lote
{
public:
    Lote(Conexion& c, QString cabecera, int columnas, int por_lote = 200)
        : Lote(c, std::move(cabecera), QStringLiteral("(") + QStringList(columnas, QStringLiteral("?")).join(u',') + u')', por_lote) {}
    Lote(Conexion& c, QString cabecera, QString fila, int por_lote = 200)
        : c_(c), cabecera_(std::move(cabecera)), fila_(std::move(fila)), por_lote_(por_lote) {}
    ~Lote() { vaciar(); }
    void agregar(const QVariantList& valores)
    {
        valores_ += valores;
        if (++filas_ >= por_lote_)
            vaciar();
    }
    void vaciar()
    {
        if (filas_ == 0)
            return;
        c_.ejecutar(cabecera_ + QStringList(filas_, fila_).join(u','), valores_);
        valores_.clear();
        filas_ = 0;
    }

private:
    Conexion& c_;
    QString cabecera_;
    QString fila_;
    int por_lote_;
    QVariantList valores_;
    int filas_ = 0;
};

// Parameters of the MariaDB server to measure on, when one is given.
inline bool servidor_mariadb(ParametrosMysql& p)
{
    const QString v = qEnvironmentVariable("MORVEL_BENCH_MARIADB");
    if (v.isEmpty())
        return false;
    const QStringList f = v.split(QLatin1Char(';'));
    p.servidor = f.value(0);
    p.usuario = f.value(1, QStringLiteral("root"));
    p.clave = f.value(2);
    return true;
}

// What the program loads once per process before its first report: the system's font list (its
// first window does) and the report sheets' fonts (precargar_fuentes_impresion, at start-up while
// its login waits for the user). Both timed apart, once, so that the first sheet a bench measures
// costs what the user waits for. Nothing in a bench without a graphical application.
inline void abrir_fuentes_del_programa()
{
    static bool abiertas = false;
    if (abiertas || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    abiertas = true;
    imprimir("proceso", "cargar la lista de fuentes del sistema (una vez por proceso)",
             medir_ms([] { QFontMetricsF(QFont()).horizontalAdvance(QStringLiteral("0")); }));
    imprimir("proceso", "abrir las fuentes de las hojas (el programa, al iniciar)", medir_ms([] { precargar_fuentes_impresion(); }));
}

// Opens `c` on a new database `base` of the MariaDB server given, runs `medir`, closes `c` and
// drops the database (MORVEL_BENCH_CONSERVAR=1 keeps it, to look at its plans afterwards). Nothing when
// no server is given. `base` is a name of the program's own.
inline void en_base_mariadb(Conexion& c, const QString& base, const std::function<void()>& medir)
{
    ParametrosMysql p;
    if (!servidor_mariadb(p))
        return;
    Conexion s;
    s.abrir_mysql(p);
    s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + base);
    s.ejecutar(QStringLiteral("CREATE DATABASE ") + base);
    p.base_datos = base;
    c.abrir_mysql(p);
    medir();
    c.cerrar();
    if (qEnvironmentVariable("MORVEL_BENCH_CONSERVAR") != QLatin1String("1"))
        s.ejecutar(QStringLiteral("DROP DATABASE ") + base);
}

// Runs `medir` with the back end's name on `c` opened on a new SQLite file, then, when a server
// is given, on a new database bench_<nombre>_<process id> of it (dropped afterwards). The program's
// fonts are opened first, as the program has them before its first report.
inline void en_cada_base(Conexion& c, const QString& nombre, const std::function<void(const char*)>& medir)
{
    abrir_fuentes_del_programa();
    {
        QTemporaryDir dir;
        c.abrir_sqlite(dir.filePath(nombre + QStringLiteral(".db")), true);
        medir("sqlite");
        c.cerrar();
    }
    en_base_mariadb(c, QStringLiteral("bench_%1_%2").arg(nombre).arg(QCoreApplication::applicationPid()),
                    [&] { medir("mariadb"); });
}

// The INSERTs of stock movement headers and lines with every column the stock engine writes
// (37 and 25 values a row), for the floors of postings.
inline QString insercion_encabezados_movimiento()
{
    return QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_id_tipo, mi_cod_cliente, mi_cod_prov, "
                          "mi_tipo_doc, mi_nro_fv, mi_nro_fc, mi_comentario, mi_id_rel, mi_cod_alm_rel, mi_confirmado, mi_veh, mi_id_ent, mi_prod, "
                          "mi_clas, mi_nro_op, mi_mov, mi_dpto, mi_tarea, mi_batch, mi_dir, mi_tel, mi_id_chofer, mi_af, mi_gaf, mi_devolucion, "
                          "mi_receta, mi_ced_cho, mi_nom_cho, mi_pla_cho, mi_veh_cho, mi_uuid, mi_der) VALUES ");
}
inline QString insercion_lineas_movimiento()
{
    return QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_cod_art, mid_desc_art, mid_cc, mid_cantidad, mid_precio, "
                          "mid_id_ubicacion, mid_precio_prom, mid_nro_lote, mid_fecha_vcto, mid_alerta, mid_cod_pre, mid_cant_pre, mid_producido, "
                          "mid_porc_vta, mid_precio_vta, mid_ajuste, mid_existencia, mid_sol, mid_merma, mid_id_obr, mid_porc, mid_tipo_mov, mid_uuid) VALUES ");
}
// The movement lines of the articles in %1 with their headers, before the rest of a WHERE.
inline QString lineas_de_articulos()
{
    return QStringLiteral(" FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                          "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art IN (%1) AND ");
}

// The md5 of every value of every row that `sql` reads, in its order (MORVEL_BENCH_HUELLA=1 makes
// some benchmarks print those of the rows they wrote, to compare two builds).
inline QByteArray md5_filas(Conexion& c, const QString& sql)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    Recordset rs;
    rs.abrir(c, sql);
    for (; !rs.eof(); rs.siguiente()) {
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            const QVariant v = rs.campo(i);
            h.addData(v.isNull() ? QByteArrayLiteral("<null>") : v.toString().toUtf8());
            h.addData(QByteArrayLiteral("|"));
        }
        h.addData(QByteArrayLiteral("\n"));
    }
    return h.result().toHex();
}

inline void imprimir_huellas(Conexion& c, const char* backend, std::initializer_list<const char*> consultas)
{
    if (qEnvironmentVariableIsEmpty("MORVEL_BENCH_HUELLA"))
        return;
    for (const char* sql : consultas)
        std::printf("%-8s huella %s  %s\n", backend, md5_filas(c, QString::fromLatin1(sql)).constData(), sql);
}

}  // namespace morvel::banco
