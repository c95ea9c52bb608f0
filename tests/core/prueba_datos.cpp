#include "core/db/cadena_conexion.h"
#include "core/db/columnas.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/consultas.h"
#include "core/negocio/textos_unidos.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "tests/support/morvel_test.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace morvel;
using namespace morvel::prueba;

namespace {
void crear_tabla_prueba(Conexion& c)
{
    c.ejecutar(QStringLiteral("CREATE TABLE articulos (codigo varchar(20) NOT NULL PRIMARY KEY, "
                              "descripcion varchar(100), precio double, existencia int, fecha datetime, activo int)"));
    const QVariantList filas[] = {
        {QStringLiteral("A1"), QStringLiteral("Harina PAN"), 12.5, 10, QDateTime(QDate(2024, 3, 5), QTime(8, 30)), -1},
        {QStringLiteral("A2"), QStringLiteral("Café"), 2.5, 3, QDateTime(QDate(2024, 3, 6), QTime(0, 0)), 0},
        {QStringLiteral("A3"), QVariant(), 3.5, 0, QVariant(), -1},
    };
    for (const QVariantList& f : filas)
        c.ejecutar(QStringLiteral("INSERT INTO articulos VALUES (?,?,?,?,?,?)"), f);
}

// A value's bytes: a double's bits, bytes in hexadecimal, anything else its text's UTF-8 in hexadecimal.
QString bytes_de(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        quint64 b;
        std::memcpy(&b, &d, sizeof b);
        return QString::number(b, 16);
    }
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toHex());
    return QString::fromLatin1(v.toString().toUtf8().toHex());
}
}  // namespace

class PruebaDatos : public QObject {
    Q_OBJECT
private slots:
    void recordset_y_campos()
    {
        EmpresaPrueba e;
        crear_tabla_prueba(e.conexion());
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo AS Codigo, descripcion, precio FROM articulos ORDER BY codigo"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("CODIGO")), QStringLiteral("A1"));  // case ignored
        QCOMPARE(rs.doble(QStringLiteral("precio")), 12.5);
        QVERIFY(existe_campo_recordset(rs, QStringLiteral("DESCRIPCION")));
        QVERIFY(!existe_campo_recordset(rs, QStringLiteral("no_existe")));
        rs.siguiente();
        QCOMPARE(rs.texto(QStringLiteral("descripcion")), QStringLiteral("Café"));
        rs.siguiente();
        QVERIFY(rs.nulo(QStringLiteral("descripcion")));
        rs.siguiente();
        QVERIFY(rs.eof());
        QVERIFY(!existe_campo_recordset(rs, QStringLiteral("codigo")));  // after the last row
        QVERIFY_THROWS_EXCEPTION(ErrorBD, rs.campo(QStringLiteral("codigo")));
        rs.cerrar();

        Recordset todo;
        todo.abrir(QStringLiteral("SELECT * FROM articulos WHERE precio > ?"), {3.0}, true);
        QCOMPARE(todo.cantidad_filas(), 2);
        QCOMPARE(todo.fecha(QStringLiteral("fecha")), QDate(2024, 3, 5));
    }

    // A number's text reads as the plain conversion reads it, to the last bit: the texts the
    // servers send (fixed decimals, long fractions, exponents) and the texts it refuses.
    void numero_de_texto()
    {
        auto igual = [](const QString& t) {
            bool ok = false;
            const double esperado = t.toDouble(&ok);
            const double d = a_doble(QVariant(t));
            const double e = ok ? esperado : 0;
            return std::memcmp(&d, &e, sizeof d) == 0;
        };
        for (const char* t : {"1160.00000", "140.000000000", "0.300600000", "-50.00000", "33353329.989999990", "33333329.999999993",
                              "0.1", "0.30000000000000004", "-0", "1e-5", "2.5E3", "1E+05", " 12.5", "12,5", "abc", "", "1.2.3", "-",
                              "1e", "1e400", "-1e-400", "inf", "nan", "+7", "123456789012345678901234567890"})
            QVERIFY2(igual(QString::fromLatin1(t)), t);
        // amounts with two to nine decimals, as the servers write them
        quint32 x = 12345;
        for (int i = 0; i < 20000; ++i) {
            x = x * 1664525u + 1013904223u;
            const double v = (double(x) - 2147483648.0) / 997.0;
            const QString t = QString::number(v, 'f', 2 + i % 8);
            QVERIFY2(igual(t), qPrintable(t));
        }
    }

    // A date or an amount read as the server's text gives the value the plain read gives, also
    // through a UNION and a GROUP BY (which keep the text in a column of their own).
    void columna_leida_igual_a_la_lectura()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE montos (k int NOT NULL PRIMARY KEY, v double(15,5), d datetime)"));
        const double valores[] = {1234567890.12345, -1234567890.12345, 9999999999.99999, 0.00001, 12.5, 0, 33353329.98999};
        for (int i = 0; i < int(std::size(valores)); ++i)
            c.ejecutar(QStringLiteral("INSERT INTO montos VALUES (?, ?, ?)"),
                       {i, valores[i], QDateTime(QDate(2024, 3, 1 + i), QTime(i, 30))});
        const bool texto = !c.es_sqlite();
        const QString columnas = columna_leida(QStringLiteral("v"), QStringLiteral("v"), texto) + QStringLiteral(", ") +
                                 columna_leida(QStringLiteral("d"), QStringLiteral("d"), texto);
        for (const QString& sql : {QStringLiteral("SELECT k, %1 FROM montos ORDER BY k"),
                                   QStringLiteral("SELECT k, %1 FROM montos WHERE k < 3 UNION SELECT k, %1 FROM montos ORDER BY k"),
                                   QStringLiteral("SELECT k, %1 FROM montos GROUP BY k, v, d ORDER BY k")}) {
            Recordset rs;
            rs.abrir(sql.arg(columnas));
            Recordset plano;
            plano.abrir(QStringLiteral("SELECT k, v, d FROM montos ORDER BY k"));
            for (; !plano.eof(); plano.siguiente(), rs.siguiente()) {
                QVERIFY(!rs.eof());
                const double a = rs.doble(QStringLiteral("v")), b = plano.doble(QStringLiteral("v"));
                QVERIFY2(std::memcmp(&a, &b, sizeof a) == 0, qPrintable(sql + QLatin1Char(' ') + rs.texto(QStringLiteral("v"))));
                QCOMPARE(rs.fecha(QStringLiteral("d")), plano.fecha(QStringLiteral("d")));
            }
            QVERIFY(rs.eof());
        }
    }

    // A figure written to a five-decimal column and read back as the program reads it is
    // como_columna of it on both back ends: as given once rounded so, and on a server even when
    // written unrounded (the server's own rounding, to the bit, over many magnitudes, halves and
    // signs).
    void columna_decimal_como_como_columna()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE cifras (k int NOT NULL PRIMARY KEY, v double(15,5), r double(15,5))"));
        std::vector<double> valores{1.000005, -1.000005, 2.675, -2.675, 10.0 / 3, 175648108.059165, 436154607.171695, 99999.000015,
                                    1000.000025, -0.000001, 0.001005, 9999999999.99999, 123456789.123455, -751253878.837825};
        quint64 semilla = 88172645463325252ull;  // (a fixed sequence: the same values on every run)
        for (int i = 0; i < 3000; ++i) {
            semilla ^= semilla << 13;
            semilla ^= semilla >> 7;
            semilla ^= semilla << 17;
            const double u = double(semilla >> 11) / double(1ull << 53);
            const double escala = std::pow(10.0, double(i % 10));
            valores.push_back((i % 2 ? -1 : 1) * u * escala);
            if (i % 3 == 0) valores.push_back(double(i) + (2 * (i % 100) + 1) / 2e5);  // a half at the sixth decimal
        }
        QVariantList v;
        for (int i = 0; i < int(valores.size()); ++i) v << i << valores[size_t(i)] << como_columna(valores[size_t(i)], 5);
        insertar_filas(c, QStringLiteral("INSERT INTO cifras (k, v, r) VALUES "), QStringLiteral("(?, ?, ?)"),
                       [&] {
                           std::vector<QVariantList> filas;
                           for (qsizetype i = 0; i < v.size(); i += 3) filas.push_back(v.mid(i, 3));
                           return filas;
                       }(),
                       0, valores.size());
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT k, v, r FROM cifras ORDER BY k"));
        int leidas = 0;
        for (; !rs.eof(); rs.siguiente(), ++leidas) {
            const double x = valores[size_t(rs.entero(QStringLiteral("k")))];
            const QString esperado = QString::number(como_columna(x, 5), 'g', 17);
            QCOMPARE(QString::number(rs.doble(QStringLiteral("r")), 'g', 17), esperado);
            if (!c.es_sqlite())
                QVERIFY2(QString::number(rs.doble(QStringLiteral("v")), 'g', 17) == esperado,
                         qPrintable(QString::number(x, 'g', 17) + QStringLiteral(" -> ") + rs.texto(QStringLiteral("v")) +
                                    QStringLiteral(" / ") + esperado));
        }
        QCOMPARE(leidas, int(valores.size()));
    }

    // A date or date-time read through columna_fecha_leida is the text (or the Null) that
    // columna_leida reads, also through a UNION and a GROUP BY.
    void columna_fecha_leida_como_columna_leida()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE fechas (k int NOT NULL PRIMARY KEY, f date, d datetime)"));
        const QDateTime momentos[] = {QDateTime(QDate(1000, 1, 1), QTime(0, 0)), QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59)),
                                      QDateTime(QDate(2024, 2, 29), QTime(12, 34, 56)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))};
        c.ejecutar(QStringLiteral("INSERT INTO fechas VALUES (0, NULL, NULL)"));
        for (int i = 0; i < int(std::size(momentos)); ++i)
            c.ejecutar(QStringLiteral("INSERT INTO fechas VALUES (?, ?, ?)"), {i + 1, momentos[i].date(), momentos[i]});
        const bool texto = !c.es_sqlite();
        QStringList columnas;
        for (const char* n : {"f", "d"}) {
            const QString col = QString::fromLatin1(n);
            columnas << columna_leida(col, col + QStringLiteral("_cast"), texto) << columna_fecha_leida(col, col + QStringLiteral("_texto"), texto);
        }
        const QString lista = columnas.join(QStringLiteral(", "));
        for (const QString& sql : {QStringLiteral("SELECT k, %1 FROM fechas ORDER BY k"),
                                   QStringLiteral("SELECT k, %1 FROM fechas WHERE k < 2 UNION SELECT k, %1 FROM fechas ORDER BY k"),
                                   QStringLiteral("SELECT k, %1 FROM fechas GROUP BY k, f, d ORDER BY k")}) {
            Recordset rs;
            rs.abrir(sql.arg(lista));
            int filas = 0;
            for (; !rs.eof(); rs.siguiente(), ++filas)
                for (const char* n : {"f", "d"}) {
                    const QVariant a = rs.campo(QString::fromLatin1(n) + QStringLiteral("_cast"));
                    const QVariant b = rs.campo(QString::fromLatin1(n) + QStringLiteral("_texto"));
                    QCOMPARE(b.isNull(), a.isNull());
                    QCOMPARE(b.typeId(), a.typeId());
                    QCOMPARE(a_texto(b), a_texto(a));
                    QCOMPARE(a_fecha(b), a_fecha(a));
                }
            QCOMPARE(filas, 5);
        }
    }

    // Texts read together through textos_unidos_sql and TextosUnidos are the values (Null or
    // text) their own columns give: empty ones, ones made of the marks and digits the joined
    // text uses, accented ones, characters outside the basic plane, texts of columns of two
    // character sets and a number's text. A text not of that form is refused.
    void textos_unidos_como_sus_columnas()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const QString textos[] = {QString(), QStringLiteral(""), QStringLiteral("-"), QStringLiteral(":"), QStringLiteral("12:34"),
                                  QStringLiteral("3:abc|-"), QStringLiteral("José Peña ñandú"), QStringLiteral("007"),
                                  QStringLiteral("x").repeated(240), QStringLiteral("a") + QChar(0x1f) + QStringLiteral("b")};
        if (!c.es_sqlite()) {
            c.ejecutar(QStringLiteral("CREATE TABLE textos (k int NOT NULL PRIMARY KEY, a varchar(250), b varchar(250) CHARACTER SET "
                                      "utf8mb4, n int) DEFAULT CHARSET=latin1"));
            int k = 0;
            for (const QString& a : textos)
                for (const QString& b : {a, QStringLiteral("😀 ñ 😀"), QString()})
                    c.ejecutar(QStringLiteral("INSERT INTO textos VALUES (?, ?, ?, ?)"),
                               {k++, a.isNull() ? QVariant() : QVariant(a), b.isNull() ? QVariant() : QVariant(b),
                                k % 3 ? QVariant(k - 50) : QVariant()});
            const QStringList columnas{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("n"), QStringLiteral("a")};
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT ") + textos_unidos_sql(columnas) + QStringLiteral(", a, b, n, a FROM textos ORDER BY k"));
            TextosUnidos t(4);
            int filas = 0;
            for (; !rs.eof(); rs.siguiente(), ++filas) {
                t.leer(rs.campo(0));
                for (int i = 0; i < 4; ++i) {
                    const QVariant v = rs.campo(i + 1);
                    QCOMPARE(t.valor(i).isNull(), v.isNull());
                    QCOMPARE(t.texto(i), a_texto(v));
                    QCOMPARE(t.texto(i).isNull(), a_texto(v).isNull());
                }
            }
            QCOMPARE(filas, int(std::size(textos)) * 3);
        }
        TextosUnidos t(2);
        t.leer(QStringLiteral("-2:ab"));
        QVERIFY(t.valor(0).isNull());
        QCOMPARE(t.texto(1), QStringLiteral("ab"));
        for (const char* malo : {"", "-", "2:ab", "2:ab-x", "3:ab", "2ab-", "x:ab-", "1:a1:bc", "-:-"}) {
            bool rechazado = false;
            try {
                t.leer(QString::fromLatin1(malo));
            } catch (const ErrorBD&) {
                rechazado = true;
            }
            QVERIFY2(rechazado, malo);
        }
    }

    // A table made again wider through the connection takes the values its new columns hold: what
    // a column holds is read again once the schema changed, and a table without text columns is
    // described too.
    void limites_tras_cambiar_la_tabla()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE anchos (k int NOT NULL PRIMARY KEY, a varchar(3))"));
        c.ejecutar(QStringLiteral("CREATE TABLE solo_numeros (k int NOT NULL PRIMARY KEY, n int)"));
        QCOMPARE(limite_columna(c, QStringLiteral("solo_numeros"), QStringLiteral("n")).ancho, -1);
        c.ejecutar(QStringLiteral("UPDATE solo_numeros SET n = 1 WHERE k = ?"), {QStringLiteral("7")});
        try {
            c.ejecutar(QStringLiteral("INSERT INTO anchos (k, a) VALUES (1, ?)"), {QStringLiteral("abcdef")});
            QFAIL("a text wider than its column was written");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("El campo a admite 3 caracteres"));
        }
        c.ejecutar(QStringLiteral("DROP TABLE anchos"));
        c.ejecutar(QStringLiteral("CREATE TABLE anchos (k int NOT NULL PRIMARY KEY, a varchar(6))"));
        QCOMPARE(limite_columna(c, QStringLiteral("anchos"), QStringLiteral("a")).ancho, 6);
        c.ejecutar(QStringLiteral("INSERT INTO anchos (k, a) VALUES (1, ?)"), {QStringLiteral("abcdef")});
        QCOMPARE(valor_consulta(c, QStringLiteral("SELECT a FROM anchos WHERE k = 1")).toString(), QStringLiteral("abcdef"));

        // another workstation widens the column: once the descriptions kept are forgotten, this
        // connection checks the statement it ran before against the new width; each connection
        // checks the same text against the width it sees
        const QString fila = QStringLiteral("INSERT INTO anchos (k, a) VALUES (?, ?)");
        const auto mensaje = [&](Conexion& cn, int k, const QString& a) {
            try {
                cn.ejecutar(fila, {k, a});
                return QString();
            } catch (const ErrorBD& err) {
                return err.mensaje();
            }
        };
        QCOMPARE(mensaje(c, 2, QStringLiteral("abcdefghi")), QStringLiteral("El campo a admite 6 caracteres"));
        Conexion otra;
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        otra.ejecutar(QStringLiteral("DROP TABLE anchos"));
        otra.ejecutar(QStringLiteral("CREATE TABLE anchos (k int NOT NULL PRIMARY KEY, a varchar(9))"));
        olvidar_columnas();
        QCOMPARE(mensaje(c, 2, QStringLiteral("abcdefghi")), QString());
        QCOMPARE(mensaje(otra, 3, QStringLiteral("abcdefghij")), QStringLiteral("El campo a admite 9 caracteres"));
        QCOMPARE(mensaje(otra, 3, QStringLiteral("abcdefgh")), QString());
        QCOMPARE(mensaje(c, 4, QStringLiteral("abcdefghij")), QStringLiteral("El campo a admite 9 caracteres"));
        QCOMPARE(valor_consulta(c, QStringLiteral("SELECT COUNT(*) FROM anchos")).toInt(), 2);
    }

    // The descriptions of several tables read at once hold what each read apart holds: widths,
    // character sets, a table named in capitals, one without text columns and one that does not
    // exist; a statement that binds a text only to its condition checks nothing, and the next one
    // that writes a text to a column of the same table is checked.
    void limites_de_varias_tablas_a_la_vez()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const bool servidor = !c.es_sqlite();
        c.ejecutar(servidor ? QStringLiteral("CREATE TABLE varias_a (k int NOT NULL PRIMARY KEY, a varchar(4), "
                                             "b varchar(7) CHARACTER SET utf8mb4, t text, n int) DEFAULT CHARSET=latin1")
                            : QStringLiteral("CREATE TABLE varias_a (k int NOT NULL PRIMARY KEY, a varchar(4), b varchar(7), t text, n int)"));
        c.ejecutar(QStringLiteral("CREATE TABLE varias_b (k int NOT NULL PRIMARY KEY, n int)"));
        const std::pair<const char*, const char*> columnas[] = {{"varias_a", "a"}, {"VARIAS_A", "B"}, {"varias_a", "t"}, {"varias_a", "n"},
                                                                {"varias_a", "no_hay"}, {"varias_b", "n"}, {"no_existe", "a"}};
        // each read apart, on a connection of its own
        Conexion otra;
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        std::vector<LimiteTexto> apartes;
        for (const auto& [t, col] : columnas)
            apartes.push_back(limite_columna(otra, QLatin1String(t), QLatin1String(col)));
        QCOMPARE(apartes[0].ancho, 4);
        QCOMPARE(apartes[1].ancho, 7);
        QCOMPARE(apartes[1].juego, servidor ? JuegoCaracteres::Utf8mb4 : JuegoCaracteres::Latin1);
        QCOMPARE(apartes[2].ancho, 65535);
        for (int i : {3, 4, 5, 6})
            QCOMPARE(apartes[size_t(i)].ancho, -1);
        leer_limites_tablas(c, {QStringLiteral("VARIAS_A"), QStringLiteral("varias_b"), QStringLiteral("no_existe"), QStringLiteral("varias_a")});
        for (size_t i = 0; i < std::size(columnas); ++i) {
            const LimiteTexto l = limite_columna(c, QLatin1String(columnas[i].first), QLatin1String(columnas[i].second));
            QCOMPARE(l.ancho, apartes[i].ancho);
            QCOMPARE(l.juego, apartes[i].juego);
        }
        const auto mensaje = [&](const QString& sql, const QVariantList& v) {
            try {
                c.ejecutar(sql, v);
                return QString();
            } catch (const ErrorBD& err) {
                return err.mensaje();
            }
        };
        c.ejecutar(QStringLiteral("INSERT INTO varias_b (k, n) VALUES (1, 1)"));
        QCOMPARE(mensaje(QStringLiteral("UPDATE varias_b SET n = 2 WHERE k = ?"), {QStringLiteral("1")}), QString());
        QCOMPARE(valor_consulta(c, QStringLiteral("SELECT n FROM varias_b WHERE k = 1")).toInt(), 2);
        QCOMPARE(mensaje(QStringLiteral("INSERT INTO varias_a (k, a) VALUES (1, ?)"), {QStringLiteral("abcde")}),
                 QStringLiteral("El campo a admite 4 caracteres"));
        // the schema changed through the connection: the descriptions are read again, at once too
        c.ejecutar(QStringLiteral("DROP TABLE varias_a"));
        c.ejecutar(QStringLiteral("CREATE TABLE varias_a (k int NOT NULL PRIMARY KEY, a varchar(6))"));
        leer_limites_tablas(c, {QStringLiteral("varias_a"), QStringLiteral("varias_b")});
        QCOMPARE(limite_columna(c, QStringLiteral("varias_a"), QStringLiteral("a")).ancho, 6);
        QCOMPARE(mensaje(QStringLiteral("INSERT INTO varias_a (k, a) VALUES (1, ?)"), {QStringLiteral("abcde")}), QString());
        QCOMPARE(valor_consulta(c, QStringLiteral("SELECT a FROM varias_a WHERE k = 1")).toString(), QStringLiteral("abcde"));
    }

    void escalares_y_maximos()
    {
        EmpresaPrueba e;
        crear_tabla_prueba(e.conexion());
        QCOMPARE(consultar_entero(QStringLiteral("SELECT SUM(existencia) FROM articulos")), 13);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT existencia FROM articulos WHERE codigo='X'")), 0);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT NULL")), 0);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT 2.5")), 2);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT 3.5")), 4);
        guion().esperar_mensaje(QStringLiteral(" "));
        QCOMPARE(consultar_entero(QStringLiteral("SELECT nada FROM tabla_que_no_existe")), 0);
        guion().verificar();
        QVERIFY(!sesion().rs_auxiliar.abierto());

        QCOMPARE(maximo_campo_tabla(QStringLiteral("existencia"), QStringLiteral("articulos")), 10);
        QCOMPARE(maximo_valor_columna(QStringLiteral("existencia"),
                                      QStringLiteral("articulos WHERE codigo <> 'A1'")), 3);
        e.conexion().ejecutar(QStringLiteral("DELETE FROM articulos"));
        QCOMPARE(maximo_campo_tabla(QStringLiteral("existencia"), QStringLiteral("articulos")), 0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, maximo_valor_columna(QStringLiteral("x"), QStringLiteral("no_hay")));

        const QString a = nuevo_uuid(), b = nuevo_uuid();
        QCOMPARE(a.size(), 36);
        QVERIFY(a != b);
    }

    void transacciones()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tabla_prueba(c);
        {
            Transaccion t(c);
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 99"));
        }  // not confirmed: rolled back
        QCOMPARE(consultar_entero(QStringLiteral("SELECT MAX(existencia) FROM articulos")), 10);
        {
            Transaccion t(c);
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 50 WHERE codigo='A1'"));
            {
                Transaccion interna(c);  // joins the outer one
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 60 WHERE codigo='A2'"));
                interna.confirmar();
            }
            t.confirmar();
        }
        QCOMPARE(consultar_entero(QStringLiteral("SELECT SUM(existencia) FROM articulos")), 110);
        // An inner failure dooms the whole transaction.
        {
            Transaccion t(c);
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 1"));
            {
                Transaccion interna(c);
            }
            QVERIFY_THROWS_EXCEPTION(ErrorBD, t.confirmar());
        }
        QCOMPARE(consultar_entero(QStringLiteral("SELECT SUM(existencia) FROM articulos")), 110);
        // Rows changed: matched rows count on both back ends.
        QCOMPARE(c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia WHERE codigo='A1'")), 1);
        QCOMPARE(c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 1 WHERE codigo='ZZ'")), 0);
        // Duplicate key: the database's own message, nothing else changed.
        QVERIFY(!c.intentar(QStringLiteral("INSERT INTO articulos (codigo) VALUES ('A1')")));
        QVERIFY(!c.ultimo_error().isEmpty());
    }

    void texto_sin_distinguir_mayusculas()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("CREATE TABLE cli (nombre varchar(50) COLLATE %1)").arg(QLatin1String(kCotejoSqlite)));
        else
            c.ejecutar(QStringLiteral("CREATE TABLE cli (nombre varchar(50)) DEFAULT CHARSET=latin1"));
        c.ejecutar(QStringLiteral("INSERT INTO cli VALUES (?)"), {QStringLiteral("Peña")});
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM cli WHERE nombre = 'peña'")), 1);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM cli WHERE nombre = ?"), {QStringLiteral("PEña")}), 1);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM CLI WHERE nombre LIKE 'pe%'")), 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nombre FROM cli"));
        QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("Peña"));
    }

    // Two codes are one key on both back ends exactly when the server's collation (latin1_swedish_ci)
    // takes them as equal: a unique key refuses the second with the program's message, and either
    // spelling finds the first.
    void codigos_iguales_como_en_el_servidor_data()
    {
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("iguales");
        QTest::newRow("acento") << QStringLiteral("JOSÉ") << QStringLiteral("jose") << true;
        QTest::newRow("eñe") << QStringLiteral("PEÑA") << QStringLiteral("pena") << true;
        QTest::newRow("diéresis como Y") << QStringLiteral("PINGÜINO") << QStringLiteral("pingyino") << true;
        QTest::newRow("diéresis no como U") << QStringLiteral("PINGÜINO") << QStringLiteral("PINGUINO") << false;
        QTest::newRow("Ä y Æ") << QStringLiteral("ÄRA") << QStringLiteral("æra") << true;
        QTest::newRow("ß propia") << QStringLiteral("STRAßE") << QStringLiteral("STRASSE") << false;
        QTest::newRow("ß no S") << QStringLiteral("ßA") << QStringLiteral("SA") << false;
        QTest::newRow("blancos al final") << QStringLiteral("A1") << QStringLiteral("a1  ") << true;
        QTest::newRow("tabulador al final") << QStringLiteral("A1") << QStringLiteral("A1\t") << false;
        QTest::newRow("signos") << QStringLiteral("A_1") << QStringLiteral("A-1") << false;
    }
    void codigos_iguales_como_en_el_servidor()
    {
        QFETCH(QString, primero);
        QFETCH(QString, segundo);
        QFETCH(bool, iguales);
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(c.es_sqlite() ? QStringLiteral("CREATE TABLE cod (codigo varchar(20) COLLATE %1 NOT NULL PRIMARY KEY)").arg(QLatin1String(kCotejoSqlite))
                                 : QStringLiteral("CREATE TABLE cod (codigo varchar(20) NOT NULL, PRIMARY KEY (codigo)) DEFAULT CHARSET=latin1"));
        c.ejecutar(QStringLiteral("INSERT INTO cod VALUES (?)"), {primero});
        QString refusal;
        try {
            c.ejecutar(QStringLiteral("INSERT INTO cod VALUES (?)"), {segundo});
        } catch (const ErrorBD& error) {
            QCOMPARE(error.falla(), FallaBD::ClaveDuplicada);
            refusal = error.mensaje();
        }
        QCOMPARE(refusal.isEmpty(), !iguales);
        if (iguales) {
            QVERIFY2(refusal.startsWith(QStringLiteral("Ya existe un registro con la misma clave")), qPrintable(refusal));
            QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM cod")), 1);
        }
        // (the stored code by either spelling; a different one only by its own)
        for (const QString& buscado : {primero, segundo}) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codigo FROM cod WHERE codigo = ?"), {buscado});
            QCOMPARE(rs.texto(QStringLiteral("codigo")), iguales ? primero : buscado);
        }
    }

    // Texts sort alike on both back ends (orden_por_cotejo: the collation, then the bytes of texts
    // it takes as equal), and LIKE compares each character as the collation does, without padding.
    void orden_y_like_como_en_el_servidor()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(c.es_sqlite() ? QStringLiteral("CREATE TABLE txt (t varchar(20) COLLATE %1)").arg(QLatin1String(kCotejoSqlite))
                                 : QStringLiteral("CREATE TABLE txt (t varchar(20)) DEFAULT CHARSET=latin1"));
        for (const char* t : {"PENA", "\\", "ab", "a ", "PEÑA", "Ä", "josé", "a_", "a", "Zeta", "ñu"})
            c.ejecutar(QStringLiteral("INSERT INTO txt VALUES (?)"), {QString::fromUtf8(t)});
        QStringList orden;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT t FROM txt ORDER BY ") + orden_por_cotejo(QStringLiteral("t"), c.es_sqlite()));
        for (; !rs.eof(); rs.siguiente()) orden << rs.texto(QStringLiteral("t"));
        QCOMPARE(orden, (QStringList{"a", "a ", "ab", "a_", "josé", "ñu", "PENA", "PEÑA", "Zeta", "\\", "Ä"}));
        const auto like = [&](const QString& patron) {
            QStringList r;
            Recordset l;
            l.abrir(QStringLiteral("SELECT t FROM txt WHERE t LIKE ? ESCAPE '!' ORDER BY ") + orden_por_cotejo(QStringLiteral("t"), c.es_sqlite()),
                    {patron});
            for (; !l.eof(); l.siguiente()) r << l.texto(QStringLiteral("t"));
            return r;
        };
        QCOMPARE(like(QStringLiteral("JOSE%")), QStringList{"josé"});
        QCOMPARE(like(QStringLiteral("pe_a")), (QStringList{"PENA", "PEÑA"}));
        QCOMPARE(like(QStringLiteral("a")), QStringList{"a"});
        QCOMPARE(like(QStringLiteral("a!_")), QStringList{"a_"});
        QCOMPARE(like(QStringLiteral("%U")), QStringList{"ñu"});
        QCOMPARE(like(QStringLiteral("N%")), (QStringList{"ñu"}));
    }

    // The dialect pieces composed into real statements give the same rows on both back ends.
    void piezas_del_dialecto()
    {
        EmpresaPrueba e;
        crear_tabla_prueba(e.conexion());
        const Sesion& s = sesion();
        QCOMPARE(s.fecha_sql(QDate(2024, 3, 5)), QStringLiteral("'2024-03-05'"));
        Recordset rs;
        rs.abrir(s.primera_fila(QStringLiteral("codigo FROM articulos WHERE fecha >= ") + s.fecha_sql(QDate(2024, 3, 6)) +
                                QStringLiteral(" ORDER BY codigo")));
        QCOMPARE(rs.texto(QStringLiteral("codigo")), QStringLiteral("A2"));
        rs.siguiente();
        QVERIFY(rs.eof());
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT ") + s.concatenar(QStringLiteral("codigo"), QStringLiteral("descripcion")) +
                 QStringLiteral(" AS t, ") +
                 s.condicional(QStringLiteral("activo = ") + QString::number(s.dialecto_verdadero), QStringLiteral("'SI'"),
                               QStringLiteral("'NO'")) +
                 QStringLiteral(" AS a, ") + s.dialecto_funcion_formato + QStringLiteral("(fecha, ") +
                 s.dialecto_mascara_anio_mes + QStringLiteral(") AS m, ") + s.dialecto_funcion_longitud +
                 QStringLiteral("(codigo) AS l FROM articulos ORDER BY codigo"));
        QCOMPARE(rs.texto(QStringLiteral("t")), QStringLiteral("A1 Harina PAN"));
        QCOMPARE(rs.texto(QStringLiteral("a")), QStringLiteral("SI"));
        QCOMPARE(rs.texto(QStringLiteral("m")), QStringLiteral("2024/03"));
        QCOMPARE(rs.entero(QStringLiteral("l")), 2);
        rs.siguiente();
        QCOMPARE(rs.texto(QStringLiteral("a")), QStringLiteral("NO"));
    }

    // MySQL functions that shared SQL uses answer alike on both back ends.
    void funciones_mysql_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("year") << "YEAR('2024-12-30 10:00:00')" << "2024";
        QTest::newRow("month") << "MONTH('2024-12-30')" << "12";
        QTest::newRow("day") << "DAY('2024-12-30')" << "30";
        QTest::newRow("semana iso") << "DATE_FORMAT('2024-12-30', '%x/%m')" << "2025/12";
        QTest::newRow("date_format") << "DATE_FORMAT('2024-03-05 14:07:09', '%d/%m/%Y %H:%i:%s')"
                                     << "05/03/2024 14:07:09";
        QTest::newRow("if") << "IF(1 > 2, 'a', 'b')" << "b";
        QTest::newRow("concat") << "CONCAT('a', 'b', 'c')" << "abc";
        QTest::newRow("concat nulo") << "IFNULL(CONCAT('a', NULL), 'nulo')" << "nulo";
        QTest::newRow("left") << "LEFT('abcdef', 3)" << "abc";
        QTest::newRow("right") << "RIGHT('abcdef', 2)" << "ef";
        QTest::newRow("mid") << "MID('abcdef', 2, 3)" << "bcd";
        QTest::newRow("lpad") << "LPAD('7', 4, '0')" << "0007";
        QTest::newRow("locate") << "LOCATE('c', 'abcabc')" << "3";
        QTest::newRow("last_day") << "LAST_DAY('2024-02-10')" << "2024-02-29";
        QTest::newRow("datediff") << "DATEDIFF('2024-03-01', '2024-02-01')" << "29";
        QTest::newRow("dayofweek") << "DAYOFWEEK('2024-03-03')" << "1";
        QTest::newRow("weekday") << "WEEKDAY('2024-03-03 08:00:00')" << "6";
        QTest::newRow("dayofyear") << "DAYOFYEAR('2024-12-30 23:59:59')" << "365";
        QTest::newRow("quarter") << "QUARTER('2024-08-01')" << "3";
        QTest::newRow("month con hora") << "MONTH('2024-12-30 10:00:00')" << "12";
        QTest::newRow("hour") << "HOUR('2024-03-05 14:07:09')" << "14";
        QTest::newRow("greatest") << "GREATEST(3, 7, 5)" << "7";
        QTest::newRow("substring_index") << "SUBSTRING_INDEX('a;b;c', ';', 2)" << "a;b";
    }
    void funciones_mysql()
    {
        QFETCH(QString, expresion);
        QFETCH(QString, resultado);
        EmpresaPrueba e;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ") + expresion + QStringLiteral(" AS r"));
        QString r = rs.texto(QStringLiteral("r"));
        if (r.endsWith(QLatin1String(" 00:00:00")))
            r.chop(9);
        QCOMPARE(r, resultado);
    }

    // MariaDB statements carry their values in the text: each literal is the one the driver
    // writes (texts with quotes, backslashes, accents and other scripts, whole numbers, dates),
    // and the texts come back as written on both back ends.
    void valores_en_el_texto()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const QVariantList valores{QStringLiteral(""), QStringLiteral("Harina PAN"), QStringLiteral("O'Higgins"), QStringLiteral("''"),
                                   QStringLiteral("C:\\ruta\\n"), QStringLiteral("\\'"), QStringLiteral("año ñandú €"),
                                   QStringLiteral("tab\there"), QStringLiteral("línea\nnueva"), QStringLiteral("fin\r"),
                                   QStringLiteral("50% _x_"), QString::fromUtf8("\xe4\xb8\xad\xf0\x9f\x98\x80"), 0, -7, 2147483647,
                                   qlonglong(-9007199254740993LL), 4294967295u, qulonglong(18446744073709551615ULL), QDate(2024, 3, 5),
                                   QDate(999, 12, 31), QDate(1000, 1, 1), QDate(9999, 12, 31), QDate(10000, 1, 1)};
        if (c.es_mysql()) {
            for (const QVariant& v : valores) {
                QSqlField campo(QString(), v.metaType());
                campo.setValue(v);
                const QString esperado = v.typeId() == QMetaType::QDate
                                             ? QLatin1Char('\'') + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')
                                             : c.db().driver()->formatValue(campo);
                QCOMPARE(c.con_valores(QStringLiteral("SELECT ?"), {v}), QStringLiteral("SELECT ") + esperado);
            }
            // an amount as its 17 significant digits, whole ones (a negative zero, the largest
            // written as plain digits and the first past them) too
            for (const double d : {0.0, -0.0, 16.0, -7.0, 999999999999999.0, -999999999999999.0, 1e15, 123456789012345678.0, 23.2, 0.1, 1e300})
                QCOMPARE(c.con_valores(QStringLiteral("SELECT ?"), {d}), QStringLiteral("SELECT ") + QString::number(d, 'g', 17));
        }
        c.ejecutar(QStringLiteral("CREATE TABLE textos (id int NOT NULL PRIMARY KEY, texto varchar(50))"));
        // (the last text's characters need a column of four-byte characters)
        for (int i = 0; i < 11; ++i) c.ejecutar(QStringLiteral("INSERT INTO textos (id, texto) VALUES (?, ?)"), {i, valores[i]});
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id, texto FROM textos ORDER BY id"));
        for (int i = 0; i < 11; ++i, rs.siguiente()) QCOMPARE(rs.texto(QStringLiteral("texto")), valores[i].toString());
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT id FROM textos WHERE texto = ?"), {valores[3]});
        QCOMPARE(rs.entero(QStringLiteral("id")), 3);
    }

    // Every kind of value a statement binds is stored as the SQL module's own binding stores it
    // (kind and bytes), through a statement run once or again and again, and a refused statement
    // fails with the message the module gives.
    void valores_enlazados()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const QString nulos = QString::fromUtf16(u"a\0b", 3);
        QVariantList valores{QVariant(), QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::QString)),
                                   QString(), QStringLiteral(""), QStringLiteral("Harina PAN"), QStringLiteral("año ñandú €"),
                                   QString::fromUtf8("\xe4\xb8\xad\xf0\x9f\x98\x80"), nulos, QStringLiteral(" 12 "), 0, -7,
                                   std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), qlonglong(-9007199254740993LL),
                                   4294967295u, qulonglong(18446744073709551615ULL), 0.1, -0.0, 1e300, 5e-324, 2.0 / 3, 16.0,
                                   1.1f, true, false, QVariant(QMetaType(QMetaType::Bool)), QDate(2024, 3, 5), QDate(),
                                   QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15, 250)), QDateTime(), QTime(8, 30, 15), QTime(),
                                   QDate(999, 12, 31), QDate(10000, 1, 1), QDateTime(QDate(999, 1, 2), QTime(23, 4, 5)),
                                   QByteArray("\x00\xff", 2), QByteArray(), QByteArray("")};
        if (c.es_sqlite())  // kinds the module binds as their text
            valores << QChar(u'ñ') << QVariant::fromValue<short>(5) << QVariant::fromValue<qint8>(-3);
        const QString tipo = c.es_sqlite() ? QString() : QStringLiteral(" longblob");
        for (const char* t : {"ref", "una", "lote"})
            c.ejecutar(QStringLiteral("CREATE TABLE enl_%1 (id int NOT NULL PRIMARY KEY, v%2)").arg(QLatin1String(t), tipo));
        const QString insertar = QStringLiteral("INSERT INTO enl_%1 (id, v) VALUES (?, ?)");
        SentenciaPreparada lote(c, insertar.arg(QLatin1String("lote")));
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant& v = valores[i];
            if (c.es_sqlite()) {
                // the module's own binding, as a plain query does it
                QSqlQuery q(c.db());
                QVERIFY(q.prepare(insertar.arg(QLatin1String("ref"))));
                q.bindValue(0, i);
                q.bindValue(1, c.valor_para_enlazar(v));
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            } else {
                c.ejecutar(c.con_valores(insertar.arg(QLatin1String("ref")), {i, v}));
            }
            QCOMPARE(c.ejecutar(insertar.arg(QLatin1String("una")), {i, v}), 1);
            QCOMPARE(lote.ejecutar({i, v}), 1);
        }
        auto filas = [&](const char* t) {
            QStringList r;
            QSqlQuery q(c.db());
            const QString tipo_guardado = c.es_sqlite() ? QStringLiteral("typeof(v)") : QStringLiteral("ISNULL(v)");
            if (!q.exec(QStringLiteral("SELECT id, v, %1 FROM enl_%2 ORDER BY id").arg(tipo_guardado, QLatin1String(t))))
                return QStringList{q.lastError().text()};
            while (q.next()) {
                const QVariant v = q.value(1);
                const QString bytes = bytes_de(v);
                r << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(q.value(0).toInt())
                         .arg(q.value(2).toString(), QString::fromLatin1(v.metaType().name()))
                         .arg(v.isNull())
                         .arg(bytes);
            }
            return r;
        };
        const QStringList referencia = filas("ref");
        QCOMPARE(referencia.size(), valores.size());
        QCOMPARE(filas("una"), referencia);
        QCOMPARE(filas("lote"), referencia);
        QVERIFY(referencia[3].contains(QLatin1String(" null ")) || c.es_mysql());    // a null text is Null
        QVERIFY(!referencia[4].contains(QLatin1String(" null ")));                     // an empty one is not

        // refusals: the same message the module gives for the same statement and values, and
        // the statement still runs afterwards
        if (!c.es_sqlite())
            return;
        const QList<QPair<QString, QVariantList>> rechazos{
            {insertar.arg(QLatin1String("una")), {1, 2}},                          // a key already stored
            {QStringLiteral("INSERT INTO enl_una (id, v) VALUES (?, ?)"), {1}},    // too few values
            {QStringLiteral("INSERT INTO enl_una (id, v) VALUES (?, ?)"), {900, 1, 2}},  // too many
            {QStringLiteral("INSERT INTO enl_una (id, v) VALUES (?, :v)"), {901, 1}},    // a named one
            {QStringLiteral("INSERT INTO enl_una (id, v) VALUES (?, ?) x"), {902, 1}},   // no statement
            {QStringLiteral("INSERT INTO no_existe (id) VALUES (?)"), {1}},
            {QStringLiteral("INSERT INTO enl_una (id, v) VALUES (?, 1); SELECT ?"), {903, 1}},
            {QStringLiteral("UPDATE enl_una SET id = ? WHERE id = ?"), {QVariant(), 5}},  // Null key
        };
        for (const auto& [sql, v] : rechazos) {
            QString esperado;
            bool ok = false;
            {
                Transaccion t(c);
                QSqlQuery q(c.db());
                ok = q.prepare(sql);
                if (ok) {
                    for (int i = 0; i < v.size(); ++i)
                        q.bindValue(i, c.valor_para_enlazar(v[i]));
                    ok = q.exec();
                }
                if (!ok) {
                    esperado = q.lastError().databaseText().trimmed();
                    if (esperado.isEmpty())
                        esperado = q.lastError().driverText().trimmed();
                }
            }
            for (int vez = 0; vez < 2; ++vez) {
                Transaccion t(c);
                try {
                    if (vez)
                        SentenciaPreparada(c, sql).ejecutar(v);
                    else
                        c.ejecutar(sql, v);
                    QVERIFY2(ok, qPrintable(sql));
                } catch (const ErrorBD& error) {
                    QVERIFY2(!ok, qPrintable(sql));
                    QCOMPARE(error.texto_original(), esperado);  // the driver's text, as the module's
                    QCOMPARE(error.sql(), sql);
                    QVERIFY(!error.conflicto());
                }
            }
        }
        QCOMPARE(c.ejecutar(insertar.arg(QLatin1String("una")), {1000, 1}), 1);
        QCOMPARE(c.ejecutar(QStringLiteral("UPDATE enl_una SET v = ? WHERE id >= ?"), {2, 0}), valores.size() + 1);
    }

    void pool_de_recordsets()
    {
        EmpresaPrueba e;
        sesion().pool_recordsets.clear();
        QCOMPARE(recordset_libre(), 1);
        sesion().pool_recordsets[1] = std::make_unique<Recordset>();
        sesion().pool_recordsets[1]->abrir(QStringLiteral("SELECT 1"));
        QCOMPARE(recordset_libre(), 0);
        sesion().pool_recordsets[0]->abrir(QStringLiteral("SELECT 1"));
        QCOMPARE(recordset_libre(), 2);
        QCOMPARE(sesion().pool_recordsets.size(), size_t(3));
        sesion().pool_recordsets[0]->cerrar();
        sesion().pool_recordsets[1]->cerrar();
        QCOMPARE(recordset_libre(), 0);
        sesion().pool_recordsets.clear();
    }

    // The same statement run again and again (a batch): each run binds its own values, a refused
    // row leaves the next run unharmed, a rolled-back run leaves nothing, and the statement still
    // runs after its table changed or was made again.
    void sentencia_repetida()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE marca (id int NOT NULL PRIMARY KEY, nombre varchar(20))"));
        const QString insertar = QStringLiteral("INSERT INTO marca (id, nombre) VALUES (?, ?)");
        const QString cambiar = QStringLiteral("UPDATE marca SET nombre = ? WHERE id = ?");
        for (int i = 1; i <= 3; ++i) QCOMPARE(c.ejecutar(insertar, {i, QStringLiteral("M%1").arg(i)}), 1);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar(insertar, {2, QStringLiteral("otra")}));
        QCOMPARE(c.ejecutar(insertar, {4, QStringLiteral("M4")}), 1);
        QCOMPARE(c.ejecutar(cambiar, {QStringLiteral("X"), 9}), 0);
        QCOMPARE(c.ejecutar(cambiar, {QStringLiteral("Dos"), 2}), 1);
        {
            Transaccion t(c);
            c.ejecutar(insertar, {5, QStringLiteral("M5")});
        }
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM marca")), 4);
        QCOMPARE(a_texto(valor_consulta(QStringLiteral("SELECT nombre FROM marca WHERE id = 2"))), QStringLiteral("Dos"));
        c.ejecutar(QStringLiteral("ALTER TABLE marca ADD activo int NOT NULL DEFAULT 1"));
        QCOMPARE(c.ejecutar(insertar, {6, QStringLiteral("M6")}), 1);
        QCOMPARE(consultar_entero(QStringLiteral("SELECT SUM(activo) FROM marca")), 5);
        c.ejecutar(QStringLiteral("DROP TABLE marca"));
        c.ejecutar(QStringLiteral("CREATE TABLE marca (nombre varchar(20), id int NOT NULL PRIMARY KEY)"));
        QCOMPARE(c.ejecutar(insertar, {7, QStringLiteral("M7")}), 1);
        QCOMPARE(a_texto(valor_consulta(QStringLiteral("SELECT nombre FROM marca WHERE id = 7"))), QStringLiteral("M7"));
        QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM marca")), 1);
    }

    // The same read run again and again (a batch reads a row per line): each run sees its own
    // values and the rows as they are now, a read of the same text opened inside another one
    // still being read is a cursor of its own, a refused read leaves the next one unharmed, a
    // read closed holds no lock against another workstation, the columns follow a table changed
    // or made again, and a connection closed and opened again reads afresh.
    void lectura_repetida()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        crear_tabla_prueba(c);
        const QString leer = QStringLiteral("SELECT * FROM articulos WHERE existencia >= ? ORDER BY codigo");
        auto codigos = [&](const QVariant& minimo) {
            QStringList r;
            Recordset rs;
            rs.abrir(leer, {minimo});
            for (; !rs.eof(); rs.siguiente()) r << rs.texto(QStringLiteral("codigo"));
            return r;
        };
        QCOMPARE(codigos(3), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
        QCOMPARE(codigos(5), QStringList{QStringLiteral("A1")});
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 8 WHERE codigo = ?"), {QStringLiteral("A3")});
        QCOMPARE(codigos(5), (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));

        // nested: the outer cursor keeps its place while the inner one runs the same text
        {
            QStringList pares;
            Recordset fuera;
            fuera.abrir(leer, {0});
            for (; !fuera.eof(); fuera.siguiente()) {
                Recordset dentro;
                dentro.abrir(leer, {fuera.entero(QStringLiteral("existencia"))});
                int n = 0;
                for (; !dentro.eof(); dentro.siguiente()) ++n;
                pares << QStringLiteral("%1:%2").arg(fuera.texto(QStringLiteral("codigo"))).arg(n);
            }
            QCOMPARE(pares, (QStringList{QStringLiteral("A1:1"), QStringLiteral("A2:3"), QStringLiteral("A3:2")}));
        }

        // a refused read (no such table yet), then the same text once the table exists
        const QString marcas = QStringLiteral("SELECT nombre FROM marca WHERE id = ?");
        {
            Recordset rs;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, rs.abrir(marcas, {1}));
            QVERIFY(!rs.abierto());
        }
        c.ejecutar(QStringLiteral("CREATE TABLE marca (id int NOT NULL PRIMARY KEY, nombre varchar(20))"));
        c.ejecutar(QStringLiteral("INSERT INTO marca VALUES (?, ?)"), {1, QStringLiteral("Uno")});
        QCOMPARE(a_texto(valor_consulta(marcas, {1})), QStringLiteral("Uno"));

        // a table changed or made again: the columns of the read are the table's new ones
        const QString toda = QStringLiteral("SELECT * FROM marca WHERE id = ?");
        auto columnas = [&] {
            Recordset rs;
            rs.abrir(toda, {1});
            QStringList r;
            for (int i = 0; i < rs.cantidad_campos(); ++i) r << rs.nombre_campo(i) + QLatin1Char('=') + a_texto(rs.campo(i));
            return r;
        };
        QCOMPARE(columnas(), (QStringList{QStringLiteral("id=1"), QStringLiteral("nombre=Uno")}));
        c.ejecutar(QStringLiteral("ALTER TABLE marca ADD activo int NOT NULL DEFAULT 7"));
        QCOMPARE(columnas(), (QStringList{QStringLiteral("id=1"), QStringLiteral("nombre=Uno"), QStringLiteral("activo=7")}));
        c.ejecutar(QStringLiteral("DROP TABLE marca"));
        c.ejecutar(QStringLiteral("CREATE TABLE marca (nombre varchar(20), id int NOT NULL PRIMARY KEY)"));
        c.ejecutar(QStringLiteral("INSERT INTO marca VALUES (?, ?)"), {QStringLiteral("Otra"), 1});
        QCOMPARE(columnas(), (QStringList{QStringLiteral("nombre=Otra"), QStringLiteral("id=1")}));

        // another workstation writes once the reads are closed, and reads the same text on a
        // connection of its own, closed and opened again
        Conexion otra;
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        otra.ejecutar(QStringLiteral("UPDATE marca SET nombre = ? WHERE id = ?"), {QStringLiteral("Cambiada"), 1});
        QCOMPARE(a_texto(valor_consulta(marcas, {1})), QStringLiteral("Cambiada"));
        for (int vez = 0; vez < 2; ++vez) {
            Recordset rs;
            rs.abrir(otra, marcas, {1});
            QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("Cambiada"));
            rs.cerrar();
            otra.cerrar();
            abrir_cadena_conexion(otra, sesion().cadena_conexion);
        }
        // a read left open while its connection closes is dropped with it
        {
            Recordset rs;
            rs.abrir(otra, marcas, {1});
            otra.cerrar();
        }
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        Recordset rs;
        rs.abrir(otra, marcas, {1});
        QCOMPARE(rs.texto(QStringLiteral("nombre")), QStringLiteral("Cambiada"));
    }

    // A read gives what the SQL module gives for the same text and values (a text without values
    // as the module runs it written as it is): the fields' names, each value's kind, null-ness and
    // bytes, its refusals with the module's message.
    void lectura_con_valores_como_el_modulo()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const bool lite = c.es_sqlite();
        c.ejecutar(lite ? QStringLiteral("CREATE TABLE tipos (id int NOT NULL PRIMARY KEY, e integer, d double, t varchar(20), b blob, "
                                         "f datetime, n numeric(10,2), l boolean, s)")
                        : QStringLiteral("CREATE TABLE tipos (id int NOT NULL PRIMARY KEY, e bigint, d double, t varchar(20), b longblob, "
                                         "f datetime, n numeric(10,2), l tinyint, s varchar(20))"));
        const QString nulos = QString::fromUtf16(u"a\0b", 3);
        const QList<QVariantList> filas{
            {1, 7, 0.1, QStringLiteral("Harina"), QByteArray("\x00\xff", 2), QDateTime(QDate(2024, 3, 5), QTime(8, 30)), 12.5, -1, QStringLiteral("x")},
            {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {3, -9007199254740993LL, -0.0, QStringLiteral(""), QByteArray(""), QDate(2024, 3, 6), 0, 0, 5},
            {4, 0, 1e300, QStringLiteral("año ñandú €"), QByteArray("z"), QVariant(), -3, 1, 2.5},
            {5, 12, 2.0 / 3, nulos, QVariant(), QVariant(), 1, 0, QStringLiteral(" 12 ")},
        };
        for (const QVariantList& f : filas)
            c.ejecutar(QStringLiteral("INSERT INTO tipos VALUES (?,?,?,?,?,?,?,?,?)"), f);
        const auto describir = [](const QVariant& v) {
            return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(v.metaType().name())).arg(v.isNull()).arg(bytes_de(v));
        };
        // (the module's rows, its first row stepped as it runs; the message when it refuses)
        const auto del_modulo = [&](const QString& sql, const QVariantList& valores) {
            QStringList r;
            QSqlQuery q(c.db());
            bool ok;
            if (valores.isEmpty()) {
                ok = q.exec(c.adaptar(sql));
            } else if (lite) {
                ok = q.prepare(c.adaptar(sql));
                for (int i = 0; ok && i < valores.size(); ++i)
                    q.bindValue(i, c.valor_para_enlazar(valores[i]));
                ok = ok && q.exec();
            } else {
                ok = q.exec(c.con_valores(sql, valores));
            }
            if (!ok)
                return QStringList{QStringLiteral("error ") + (q.lastError().databaseText().trimmed().isEmpty() ? q.lastError().driverText().trimmed() : q.lastError().databaseText().trimmed())};
            const QSqlRecord campos = q.record();
            for (int i = 0; i < campos.count(); ++i)
                r << campos.fieldName(i);
            while (q.next())
                for (int i = 0; i < campos.count(); ++i)
                    r << describir(q.value(i));
            if (q.lastError().isValid())
                r << QStringLiteral("error ") + (q.lastError().databaseText().trimmed().isEmpty() ? q.lastError().driverText().trimmed() : q.lastError().databaseText().trimmed());
            return r;
        };
        const auto del_programa = [&](const QString& sql, const QVariantList& valores, bool desplazable) -> QStringList {
            QStringList r;
            Recordset rs;
            try {
                rs.abrir(c, sql, valores, desplazable);
            } catch (const ErrorBD& error) {
                return QStringList{QStringLiteral("error ") + error.mensaje() + (error.sql() == sql ? QString() : QStringLiteral(" (otra sentencia)"))};
            }
            for (int i = 0; i < rs.cantidad_campos(); ++i)
                r << rs.nombre_campo(i);
            for (; !rs.eof(); rs.siguiente())
                for (int i = 0; i < rs.cantidad_campos(); ++i)
                    r << describir(rs.campo(i));
            return r;
        };
        QVariantList valores{QVariant(), QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::QString)), QString(),
                             QStringLiteral(""), QStringLiteral("Harina PAN"), QStringLiteral("año ñandú €"), nulos, 0, -7,
                             std::numeric_limits<int>::min(), qlonglong(-9007199254740993LL), 4294967295u,
                             qulonglong(18446744073709551615ULL), 0.1, -0.0, 5e-324, 1.1f, true, false, QDate(2024, 3, 5), QDate(),
                             QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15, 250)), QDateTime(), QTime(8, 30, 15), QTime(),
                             QByteArray("\x00\xff", 2), QByteArray(), QByteArray("")};
        if (lite)
            valores << QChar(u'ñ') << QVariant::fromValue<short>(5);
        QList<QPair<QString, QVariantList>> lecturas{
            {QStringLiteral("SELECT * FROM tipos WHERE id >= ? ORDER BY id"), {0}},
            {QStringLiteral("SELECT id, e + 0, d * 1, t || '', s, NULL AS nada, 'x' AS \"a\"\"b\", 1.5 AS medio FROM tipos WHERE t IN (?, ?, ?) "
                            "OR e = ? OR id > ? ORDER BY id"),
             {QStringLiteral("Harina"), QStringLiteral(""), QStringLiteral("AÑO ÑANDÚ €"), 7, 4}},
            {QStringLiteral("SELECT id FROM tipos WHERE id = ?"), {99}},
            {QStringLiteral("SELECT COUNT(*), SUM(d), MAX(t) FROM tipos WHERE id <> ?"), {3}},
            {QStringLiteral("SELECT ? AS eco, id FROM tipos WHERE id = 1"), {QVariant()}},
            // (columns named by their expressions, with marks in them)
            {QStringLiteral("SELECT id, ? + id, COALESCE(t, ?) FROM tipos WHERE id IN (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) AND (? + id) > 0 "
                            "ORDER BY id"),
             {10, QStringLiteral("sin"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
            // (the same expression in several columns, a subquery's, a named query's and a union's)
            {QStringLiteral("SELECT ? + id, ? + id, (? + id) * 2 AS x, ? + id FROM tipos WHERE id = ?"), {1, 2, 3, 4, 1}},
            {QStringLiteral("SELECT * FROM (SELECT ? + id, ? + id FROM tipos WHERE id < ?) AS s ORDER BY 1"), {1, 2, 3}},
            {QStringLiteral("WITH v AS (SELECT ? AS k) SELECT k + ?, ? * 2 FROM v"), {1, 2, 3}},
            {QStringLiteral("SELECT ? + 1, 'a' UNION ALL SELECT ? + 2, 'b'"), {1, 2}},
        };
        if (lite)  // (a mark in quotes and in brackets is none)
            lecturas.append({QStringLiteral("SELECT id, ? + id, COALESCE(t, '?', ?), [?x] FROM (SELECT *, 1 AS \"?x\" FROM tipos) WHERE id IN "
                                            "(?, ?, ?, ?, ?, ?, ?, ?) AND ? * 2 = ? ORDER BY id"),
                             {10, QStringLiteral("sin"), 1, 2, 3, 4, 5, 6, 7, 8, 1, 2}});
        if (lite) {  // (a mark in a comment is none to SQLite; the module names the columns' marks as it counts them all)
            lecturas.append({QStringLiteral("SELECT id, ? + id -- ¿cuál?\nFROM tipos WHERE id = ?"), {1, 4}});
            lecturas.append({QStringLiteral("SELECT id, ? + id /* it's */, ? * 2 FROM tipos WHERE id = ?"), {1, 2, 4}});
            // (the quote in the comment leads the module's count astray: the text in quotes after it
            // is read as written, where the module would read a mark in it)
            QCOMPARE(a_texto(valor_consulta(QStringLiteral("SELECT -- it's\n'why?' FROM tipos WHERE id = ?"), {1})), QStringLiteral("why?"));
            // (a numbered mark is one value however many times it is written)
            QCOMPARE(valor_consulta(QStringLiteral("SELECT ?1 + ?1 FROM tipos WHERE id = 1"), {5}).toInt(), 10);
        }
        // without values (a mark in quotes or a comment is none, and the names keep it as written)
        for (const QString& sql : {QStringLiteral("SELECT * FROM tipos ORDER BY id"),
                                   QStringLiteral("SELECT id, '¿sí?', t || '?', e /* ¿? */ + 1 FROM tipos WHERE id < 4 ORDER BY id"),
                                   QStringLiteral("WITH x AS (SELECT id, d FROM tipos) SELECT COUNT(*), SUM(d) FROM x"),
                                   QStringLiteral("SELECT id, t, f FROM tipos WHERE id > 99")})
            lecturas.append({sql, {}});
        for (int vez = 0; vez < 2; ++vez)  // (the second with the statements kept from the first)
            for (const auto& [sql, v] : lecturas)
                for (const bool desplazable : {false, true})
                    QCOMPARE(del_programa(sql, v, desplazable), del_modulo(sql, v));
        // each kind of value bound, read back as the module reads it, the same text twice in a row
        for (int vez = 0; vez < 2; ++vez)
            for (const QVariant& v : valores)
                QCOMPARE(del_programa(QStringLiteral("SELECT ? AS eco, id FROM tipos WHERE id = 1"), {v}, false),
                         del_modulo(QStringLiteral("SELECT ? AS eco, id FROM tipos WHERE id = 1"), {v}));
        if (!lite)
            return;
        // a double read at each precision the connection can ask for (a text of its own for each: a
        // read kept keeps the precision it was made with, as the module's query does)
        for (const QSql::NumericalPrecisionPolicy precision : {QSql::LowPrecisionInt32, QSql::LowPrecisionInt64, QSql::HighPrecision}) {
            c.db().setNumericalPrecisionPolicy(precision);
            const QString sql = QStringLiteral("SELECT d, d * ?, e * 1.5 FROM tipos WHERE id <> %1 ORDER BY id").arg(int(precision));
            QCOMPARE(del_programa(sql, {-2.5}, false), del_modulo(sql, {-2.5}));
        }
        c.db().setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        // refusals: when preparing, binding and stepping the first row or a later one
        const QList<QPair<QString, QVariantList>> rechazos{
            {QStringLiteral("SELECT id FROM no_existe WHERE id = ?"), {1}},
            {QStringLiteral("SELECT id FROM tipos WHERE id = ? AND e = ?"), {1}},
            {QStringLiteral("SELECT id FROM tipos WHERE id = ?"), {1, 2}},
            {QStringLiteral("SELECT id FROM tipos WHERE id = ?; SELECT 1"), {1}},
            {QStringLiteral("-- ninguna sentencia"), {1}},
            {QStringLiteral("SELECT abs(?) FROM tipos"), {std::numeric_limits<qlonglong>::min()}},
            {QStringLiteral("SELECT abs(CASE WHEN id = 3 THEN ? ELSE id END) FROM tipos ORDER BY id"), {std::numeric_limits<qlonglong>::min()}},
            {QStringLiteral("SELECT id FROM no_existe"), {}},
            {QStringLiteral("SELECT id FROM tipos WHERE id = ?"), {}},
            {QStringLiteral("SELECT id FROM tipos; SELECT 1"), {}},
            {QStringLiteral("SELECT abs(CASE WHEN id = 3 THEN -9223372036854775807 - 1 ELSE id END) FROM tipos ORDER BY id"), {}},
        };
        for (const auto& [sql, v] : rechazos) {
            const QStringList modulo = del_modulo(sql, v);
            QVERIFY2(modulo.last().startsWith(QLatin1String("error ")), qPrintable(sql));
            for (int vez = 0; vez < 2; ++vez) {
                QStringList programa;
                Recordset rs;
                try {
                    rs.abrir(c, sql, v);
                    for (int i = 0; i < rs.cantidad_campos(); ++i)
                        programa << rs.nombre_campo(i);
                    for (; !rs.eof(); rs.siguiente())
                        for (int i = 0; i < rs.cantidad_campos(); ++i)
                            programa << describir(rs.campo(i));
                } catch (const ErrorBD& error) {
                    programa << QStringLiteral("error ") + error.texto_original();  // the driver's text, as the module's
                }
                // (a row's failure after the first ends the rows, as the module's does)
                if (!programa.last().startsWith(QLatin1String("error ")))
                    programa << modulo.last();
                QCOMPARE(programa, modulo);
            }
        }
        Conexion otra;
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        // a read left partly read holds its snapshot, which a checkpoint cannot pass; closed, it holds none
        const auto checkpoint = [&] {
            Recordset k;
            k.abrir(otra, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
            return std::pair{k.entero(QStringLiteral("log")), k.entero(QStringLiteral("checkpointed"))};
        };
        {
            Recordset leida;
            leida.abrir(c, QStringLiteral("SELECT id FROM tipos WHERE id > ? ORDER BY id"), {0});
            QCOMPARE(leida.entero(QStringLiteral("id")), 1);
            otra.ejecutar(QStringLiteral("UPDATE tipos SET s = s || ? WHERE id = ?"), {QStringLiteral("-"), 5});
            const auto [escritas, pasadas] = checkpoint();
            QVERIFY(pasadas < escritas);
            leida.cerrar();
            const auto [escritas_luego, pasadas_luego] = checkpoint();
            QCOMPARE(pasadas_luego, escritas_luego);
            otra.ejecutar(QStringLiteral("UPDATE tipos SET s = substr(s, 1, length(s) - 1) WHERE id = ?"), {5});
        }
        // a read kept prepared whose table another connection changes: SQLite prepares it again,
        // with the columns (and names) the table has now
        const QString con_marca = QStringLiteral("SELECT ? + id, * FROM tipos WHERE id = ?");
        QCOMPARE(del_programa(con_marca, {1, 4}, false), del_modulo(con_marca, {1, 4}));
        otra.ejecutar(QStringLiteral("ALTER TABLE tipos ADD COLUMN extra integer DEFAULT 3"));
        for (const bool desplazable : {false, true}) {
            // (the kept read first: the module's new statement, prepared while the connection still
            // has the old columns, would leave its first row without the new one's value)
            const QStringList programa = del_programa(con_marca, {1, 4}, desplazable);
            QCOMPARE(programa.size(), 22);
            QCOMPARE(programa, del_modulo(con_marca, {1, 4}));
        }
        // the same without values: read before and after another connection drops the column
        const QString sin_marca = QStringLiteral("SELECT * FROM tipos WHERE id = 4");
        QCOMPARE(del_programa(sin_marca, {}, false).size(), 20);
        otra.ejecutar(QStringLiteral("ALTER TABLE tipos DROP COLUMN extra"));
        for (const bool desplazable : {false, true}) {
            const QStringList programa = del_programa(sin_marca, {}, desplazable);
            QCOMPARE(programa.size(), 18);
            QCOMPARE(programa, del_modulo(sin_marca, {}));
        }
        // a read still open when its connection closes gives no more rows, and the connection closes
        Recordset abierta;
        abierta.abrir(otra, QStringLiteral("SELECT id FROM tipos WHERE id > ? ORDER BY id"), {0});
        QCOMPARE(abierta.entero(QStringLiteral("id")), 1);
        otra.cerrar();
        QVERIFY(!otra.abierta());
        abierta.siguiente();
        QVERIFY(abierta.eof());
    }

    // A read that fails part way throws ErrorBD instead of ending its rows there: forward-only
    // (with the module's statement and with the one read with values), scrollable and in parts.
    // On SQLite the rows are stepped as they are read and row 3 of the view fails (an integer
    // overflow), after rows 1 and 2; MariaDB holds the rows, so its read fails as it opens.
    void lectura_fallida_a_mitad()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        const bool sqlite = c.es_sqlite();
        c.ejecutar(QStringLiteral("CREATE TABLE numeros (k INTEGER NOT NULL PRIMARY KEY)"));
        c.ejecutar(QStringLiteral("INSERT INTO numeros VALUES (1), (2), (3), (4), (5)"));
        c.ejecutar(QStringLiteral("CREATE VIEW numeros_fallidos AS SELECT k FROM numeros WHERE %1")
                       .arg(sqlite ? QStringLiteral("abs(-9223372036854775807 - (k = 3)) > 0")
                                   : QStringLiteral("k <> 3 OR (SELECT 1 UNION ALL SELECT 2) > 0")));
        const QString mensaje = sqlite ? QStringLiteral("integer overflow") : QStringLiteral("more than 1 row");
        const QString sql = QStringLiteral("SELECT k FROM numeros_fallidos");
        const QString con_valor = QStringLiteral("SELECT k FROM numeros_fallidos WHERE k > ? ORDER BY k");
        const QList<int> antes = sqlite ? QList<int>{1, 2} : QList<int>{};
        struct Caso {
            const char* nombre;
            std::function<void(QList<int>&)> leer;
            QList<int> leidas;  // before the error
        };
        Recordset rs;  // one record set for every case: a failed read leaves it closed
        const auto recorrer = [&](const QString& texto, const QVariantList& v, bool desplazable) {
            return [&, texto, v, desplazable](QList<int>& r) {
                rs.abrir(c, texto, v, desplazable);
                for (; !rs.eof(); rs.siguiente())
                    r << rs.entero(QStringLiteral("k"));
            };
        };
        const Caso casos[] = {
            {"adelante", recorrer(sql + QStringLiteral(" ORDER BY k"), {}, false), antes},
            {"adelante con valores", recorrer(con_valor, {0}, false), antes},
            {"desplazable", recorrer(sql + QStringLiteral(" ORDER BY k"), {}, true), {}},
            {"desplazable con valores", recorrer(con_valor, {0}, true), {}},
            {"por partes",
             [&](QList<int>& r) {
                 leer_por_partes(c, sql + QStringLiteral(" WHERE k IN (%1) ORDER BY k"), {}, {1, 2, 3, 4, 5},
                                 [&](const Recordset& x) { r << x.entero(QStringLiteral("k")); });
             },
             antes},
        };
        for (const Caso& caso : casos) {
            for (int vez = 0; vez < 2; ++vez) {  // the second with the statement kept from the first
                QList<int> leidas;
                try {
                    caso.leer(leidas);
                    QFAIL(caso.nombre);
                } catch (const ErrorBD& error) {
                    // the driver's text is kept for the log; the user reads the program's words
                    QVERIFY2(error.texto_original().contains(mensaje),
                             qPrintable(QString::fromUtf8(caso.nombre) + u' ' + error.texto_original()));
                    QVERIFY2(error.mensaje().startsWith(QStringLiteral("La base de datos no pudo completar la operación")),
                             qPrintable(error.mensaje()));
                    QVERIFY(!error.conflicto());
                }
                QCOMPARE(leidas, caso.leidas);
                QVERIFY(!rs.abierto());
                QVERIFY(rs.eof());
            }
        }
        // the record set opens again and reads to the end; the texts that failed read every row of a view that reads
        rs.abrir(c, QStringLiteral("SELECT k FROM numeros WHERE k > ? ORDER BY k"), {3});
        QList<int> resto;
        for (; !rs.eof(); rs.siguiente())
            resto << rs.entero(QStringLiteral("k"));
        QCOMPARE(resto, (QList<int>{4, 5}));
        rs.cerrar();
        c.ejecutar(QStringLiteral("DROP VIEW numeros_fallidos"));
        c.ejecutar(QStringLiteral("CREATE VIEW numeros_fallidos AS SELECT k FROM numeros WHERE k <> 3"));
        for (const Caso& caso : casos) {
            QList<int> leidas;
            caso.leer(leidas);
            QCOMPARE(leidas, (QList<int>{1, 2, 4, 5}));
            rs.cerrar();
        }
    }

    // A read through leer_hasta_falla keeps the rows read before a failure part way, which it
    // gives back instead of throwing: thrown again, it is the database's failure with the program's
    // message. A read that ends well gives nothing back; an error of the program is thrown at once.
    // (crear_lectura_fallida: a table read through a view that fails at the rows of a condition.)
    void lectura_hasta_la_falla()
    {
        EmpresaPrueba e;
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("CREATE TABLE numeros (k INTEGER NOT NULL PRIMARY KEY)"));
        c.ejecutar(QStringLiteral("INSERT INTO numeros VALUES (1), (2), (3), (4)"));
        crear_lectura_fallida(c, QStringLiteral("numeros"), QStringLiteral("k = 3"));
        const auto leer = [&](const QString& sql, QList<int>& leidas) {
            return leer_hasta_falla([&] {
                Recordset rs;
                rs.abrir(c, sql);
                for (; !rs.eof(); rs.siguiente()) leidas << rs.entero(QStringLiteral("k"));
            });
        };
        QList<int> leidas;
        const std::exception_ptr falla = leer(QStringLiteral("SELECT k FROM numeros ORDER BY k"), leidas);
        QVERIFY(falla);
        QCOMPARE(leidas, c.es_sqlite() ? QList<int>({1, 2}) : QList<int>());
        try {
            std::rethrow_exception(falla);
        } catch (const ErrorBD& error) {
            QVERIFY2(error.texto_original().contains(texto_lectura_fallida(c)), qPrintable(error.texto_original()));
            QVERIFY(error.mensaje().startsWith(QStringLiteral("La base de datos no pudo completar la operación")));
        }
        leidas.clear();
        QVERIFY(!leer(QStringLiteral("SELECT k FROM numeros WHERE k IN (1, 2, 4) ORDER BY k"), leidas));
        QCOMPARE(leidas, QList<int>({1, 2, 4}));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leer_hasta_falla([] { throw std::runtime_error("otra"); }));
    }

    // A connection text opens the native connection of the company it names.
    void cadena_de_conexion()
    {
        EmpresaPrueba e;
        e.conexion().ejecutar(QStringLiteral("CREATE TABLE marca (x int)"));
        Conexion otra;
        abrir_cadena_conexion(otra, sesion().cadena_conexion);
        QVERIFY(otra.abierta());
        otra.ejecutar(QStringLiteral("INSERT INTO marca VALUES (7)"));
        QCOMPARE(consultar_entero(QStringLiteral("SELECT x FROM marca")), 7);
        Conexion mala;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, abrir_cadena_conexion(mala, QStringLiteral("Provider=SQLite;Data Source=/no/hay/dbempresa.db")));
        QVERIFY(!mala.abierta());
        QVERIFY_THROWS_EXCEPTION(ErrorBD, abrir_cadena_conexion(mala, QStringLiteral("basura")));
    }
};
MORVEL_TEST_DB(PruebaDatos)

#include "prueba_datos.moc"
