// The reader of import files: code pages said in the result, line ends, files with no data, and
// each kind of field refused with its line and name.
#include "core/db/recordset.h"
#include "core/lectura_importacion.h"
#include "core/numeros.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>

#include <bit>
#include <cmath>

using namespace morvel;

namespace {
QString archivo(const QString& nombre, const QByteArray& bytes)
{
    const QString r = QDir(prueba::carpeta_temporal()).filePath(nombre);
    QFile f(r);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("no se pudo escribir %s", qPrintable(r));
    f.write(bytes);
    return r;
}

// The message a field reader throws, or "" when it reads.
template <typename F>
QString fallo(F&& leer)
{
    try {
        leer();
    } catch (const ErrorLinea& e) {
        return e.texto();
    }
    return {};
}
}  // namespace

class PruebaLecturaImportacion : public QObject {
    Q_OBJECT
private slots:
    void codificacion_y_lineas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("lineas");  // "number:text" of the data lines
        QTest::addColumn<bool>("aviso");          // said to be read as Windows-1252
        QTest::newRow("LF") << QByteArray("a;1\nb;2\n") << false << QString() << QStringList{"1:a;1", "2:b;2"} << false;
        QTest::newRow("CR LF y título") << QByteArray("T\r\na;1\r\nb;2\r\n") << true << QString()
                                        << QStringList{"2:a;1", "3:b;2"} << false;
        QTest::newRow("líneas vacías al final") << QByteArray("a\r\n\r\n \r\n") << false << QString()
                                                << QStringList{"1:a", "2:", "3: "} << false;
        QTest::newRow("línea vacía en medio") << QByteArray("a\n\nb") << false << QString()
                                              << QStringList{"1:a", "2:", "3:b"} << false;
        QTest::newRow("UTF-8 sin marca") << QByteArray("Se\xC3\xB1or") << false << QString() << QStringList{"1:Señor"}
                                         << false;
        QTest::newRow("Windows-1252") << QByteArray("Se\xF1or") << false << QString() << QStringList{"1:Señor"} << true;
        QTest::newRow("marca UTF-8 y bytes que no lo son")
            << QByteArray("\xEF\xBB\xBF" "a\r\nSe\xF1or\r\n") << false
            << QStringLiteral("Línea 2: el archivo comienza con la marca UTF-8 pero su texto no es UTF-8 válido")
            << QStringList{} << false;
        QTest::newRow("vacío") << QByteArray() << false << QString() << QStringList{} << false;
        QTest::newRow("solo líneas vacías") << QByteArray("\r\n\r\n") << false << QString() << QStringList{"1:", "2:"}
                                            << false;
        QTest::newRow("solo el título") << QByteArray("Código;Costo\r\n") << true << QString() << QStringList{} << false;
    }
    void codificacion_y_lineas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, titulo);
        QFETCH(QString, error);
        QFETCH(QStringList, lineas);
        QFETCH(bool, aviso);
        const ArchivoImportacion a = leer_archivo_importacion(archivo("lectura.txt", bytes), titulo);
        QCOMPARE(a.error, error);
        QCOMPARE(a.correcto, error.isEmpty());
        QStringList leidas;
        for (const LineaImportacion& l : a.lineas)
            leidas << QStringLiteral("%1:%2").arg(l.numero()).arg(l.texto());
        QCOMPARE(leidas, lineas);
        QCOMPARE(!a.aviso_codificacion().isEmpty(), aviso);
    }

    void campos()
    {
        const LineaImportacion l(7, QStringLiteral(" 12,5 ;1e999;inf;nan;;x1;  ;30/02/2024; m ;αβ;abcdef;2.5;-3"), u';');
        const LimiteTexto cinco{5, JuegoCaracteres::Latin1};
        QCOMPARE(l.numero(0, "Costo", FormatoNumero::Regional), 12.5);
        QCOMPARE(fallo([&] { l.numero(0, "Costo", FormatoNumero::Punto); }),
                 QStringLiteral("Línea 7: El campo Costo no es un número \" 12,5 \""));
        for (int i : {1, 2, 3, 5})
            QVERIFY(fallo([&] { l.numero(i, "Monto", FormatoNumero::Regional); }).startsWith("Línea 7: El campo Monto no es un número"));
        QCOMPARE(l.numero(11, "Precio", FormatoNumero::Punto), 2.5);
        QCOMPARE(l.numero_o(4, "Precio", FormatoNumero::Punto, 0), 0.0);
        QCOMPARE(fallo([&] { l.codigo(6, "Código", cinco); }), QStringLiteral("Línea 7: El campo Código está vacío"));
        QCOMPARE(fallo([&] { l.texto(10, "Nombre", cinco); }), QStringLiteral("Línea 7: El campo Nombre admite 5 caracteres"));
        QCOMPARE(fallo([&] { l.texto(9, "Nombre", cinco); }), QStringLiteral("Línea 7: El campo Nombre no admite el carácter \"α\""));
        QCOMPARE(l.texto(9, "Nombre", LimiteTexto{5, JuegoCaracteres::Utf8}), QStringLiteral("αβ"));
        QCOMPARE(fallo([&] { l.fecha(7, "Fecha"); }),
                 QStringLiteral("Línea 7: El campo Fecha no es una fecha día/mes/año \"30/02/2024\""));
        QCOMPARE(l.uno_de(8, "Periodo", {"m", "w"}), QStringLiteral("m"));
        QCOMPARE(fallo([&] { l.uno_de(5, "Periodo", {"m", "w", "y"}); }),
                 QStringLiteral("Línea 7: El campo Periodo debe ser m, w o y \"x1\""));
        QCOMPARE(l.entero(12, "Meses", -5, 5), qlonglong(-3));
        QCOMPARE(fallo([&] { l.entero(12, "Meses", 1, 1200); }),
                 QStringLiteral("Línea 7: El campo Meses debe estar entre 1 y 1200 \"-3\""));
        QCOMPARE(fallo([&] { l.exigir_campos(14); }), QStringLiteral("Línea 7: tiene 13 campos y se esperaban 14"));
    }

    // The regional reader of boxes and files and the two other forms of the files: a number
    // written whole, never what QString::toDouble would also take.
    void numeros_escritos()
    {
        struct Caso {
            const char* texto;
            bool caja, regional, punto, agrupado;  // leer_numero_regional, then the three forms of files
            double valor;                           // the reading of leer_numero_regional
        };
        const Caso casos[] = {
            {"1.234,56", true, true, false, true, 1234.56},
            {" -12,5 ", true, true, false, true, -12.5},
            {",5", true, true, false, true, 0.5},
            {"1234.56", true, true, true, false, 1234.56},
            {"1.234", true, true, true, true, 1.234},  // 1234 in the grouped form
            {"000123", true, true, true, true, 123},
            {" +7 ", true, true, true, true, 7},
            {"-42", true, true, true, true, -42},
            {"123456789012345", true, true, true, true, 123456789012345.0},
            {"9007199254740993", true, true, true, true, 9007199254740992.0},  // past 15 digits, rounded as the text reads
            {"+", false, false, false, false, 0},
            {"-", false, false, false, false, 0},
            {"7-", false, false, false, false, 0},
            {"1e-05", true, false, false, false, 1e-05},  // as QString::number writes it; no file has it
            {"nan", false, false, false, false, 0},
            {"inf", false, false, false, false, 0},
            {"-inf", false, false, false, false, 0},
            {"1e999", false, false, false, false, 0},
            {"12abc", false, false, false, false, 0},
            {"12,5x", false, false, false, false, 0},
            {"1.23,4", false, false, false, false, 0},
            {"1,2,3", false, false, false, false, 0},
            {"1,5e3", false, false, false, false, 0},
            {"0x1A", false, false, false, false, 0},
            {",", false, false, false, false, 0},
            {"", false, false, false, false, 0},
            {"1 234", false, false, false, false, 0},
        };
        for (const Caso& k : casos) {
            const QString t = QString::fromLatin1(k.texto);
            double v = -1;
            QVERIFY2(leer_numero_regional(t, v) == k.caja, k.texto);
            QCOMPARE(v, k.caja ? k.valor : 0.0);
            QVERIFY2(leer_numero_archivo(t, FormatoNumero::Regional, v) == k.regional, k.texto);
            QVERIFY2(leer_numero_archivo(t, FormatoNumero::Punto, v) == k.punto, k.texto);
            QVERIFY2(leer_numero_archivo(t, FormatoNumero::Agrupado, v) == k.agrupado, k.texto);
        }
        double v = 0;
        QVERIFY(leer_numero_regional(QStringLiteral("-0"), v) && v == 0 && std::signbit(v));
        QVERIFY(leer_numero_archivo(QStringLiteral("1.234"), FormatoNumero::Agrupado, v) && v == 1234);
        QVERIFY(leer_numero_archivo(QStringLiteral("-1.250,50"), FormatoNumero::Agrupado, v) && v == -1250.5);
        // decimals of up to 15 digits and past them, in both forms: to the bit as the general
        // reading of the same text gives them
        QStringList decimales{"0,1", "-0,00", "+12,345", "007,50", "2,675", "0,3", "999999999999,999", "1234567890123,45",
                              "0,000000000000001", "9,99999999999999", "9,999999999999999", "99999999999999999,5", "123.456", "-0.1"};
        quint64 x = 88172645463325252ull;
        for (int i = 0; i < 4000; ++i) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            const int cifras = 1 + int(x % 17), coma = 1 + int((x >> 8) % quint64(cifras));
            QString t = (x >> 20) % 3 == 0 ? QStringLiteral("-") : QString();
            for (int k = 0; k < cifras; ++k) {
                if (k == coma) t += (x >> 24) % 2 ? QLatin1Char(',') : QLatin1Char('.');
                t += QLatin1Char(char('0' + (x >> (28 + 2 * (k % 17))) % 10));
            }
            decimales << t;
        }
        for (const QString& t : decimales) {
            bool ok = false;
            const double esperado = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            QVERIFY2(ok, qPrintable(t));
            QVERIFY2(leer_numero_regional(t, v) && std::bit_cast<quint64>(v) == std::bit_cast<quint64>(esperado), qPrintable(t));
            QVERIFY2(leer_numero_archivo(t, FormatoNumero::Regional, v) && std::bit_cast<quint64>(v) == std::bit_cast<quint64>(esperado), qPrintable(t));
        }
    }

    // A key given twice names both lines, compared without case and surrounding blanks (a key
    // of a unique column only while another row holds it); quoted
    // fields lose their quotes and nothing else; dates may carry a time of day.
    void claves_comillas_y_fechas()
    {
        ClavesArchivo claves(QStringLiteral("Código"));
        const LineaImportacion a(2, QStringLiteral("A1;x"), u';'), b(5, QStringLiteral(" a1 ;y"), u';');
        claves.anotar(a, a.campo(0));
        claves.anotar(LineaImportacion(3, QStringLiteral("B1"), u';'), QStringLiteral("B1"));
        QCOMPARE(fallo([&] { claves.anotar(b, b.campo(0)); }),
                 QStringLiteral("Línea 5: El campo Código \"a1\" está repetido en las líneas 2 y 5"));
        // rows A and B: A gives "7" again (no repetition), then takes "8" and leaves "7" free
        // for B, which may not take "8"; a row without a key leaves its key free
        ClavesArchivo ids(QStringLiteral("ID"));
        const auto anotar = [&](int n, const char* id, const char* fila) {
            return fallo([&] { ids.anotar(LineaImportacion(n, QString(), u';'), QString::fromLatin1(id), QString::fromLatin1(fila)); });
        };
        QCOMPARE(anotar(1, "7", "A"), QString());
        QCOMPARE(anotar(2, " 7 ", "a"), QString());
        QCOMPARE(anotar(3, "7", "B"), QStringLiteral("Línea 3: El campo ID \"7\" está repetido en las líneas 2 y 3"));
        QCOMPARE(anotar(4, "8", "A"), QString());
        QCOMPARE(anotar(5, "7", "B"), QString());
        QCOMPARE(anotar(6, "8", "B"), QStringLiteral("Línea 6: El campo ID \"8\" está repetido en las líneas 4 y 6"));
        QCOMPARE(anotar(7, "", "A"), QString());
        QCOMPARE(anotar(8, "8", "C"), QString());
        const LineaImportacion f(4, QStringLiteral("15/03/2024 00:00:00;2024/03/15;15/03/2024 x;31/04/2024"), u';');
        QCOMPARE(f.fecha(0, "Fecha"), QDate(2024, 3, 15));
        QCOMPARE(f.fecha(1, "Fecha"), QDate(2024, 3, 15));
        QVERIFY(fallo([&] { f.fecha(2, "Fecha"); }).startsWith(QStringLiteral("Línea 4: El campo Fecha no es una fecha")));
        QVERIFY(fallo([&] { f.fecha(3, "Fecha"); }).startsWith(QStringLiteral("Línea 4: El campo Fecha no es una fecha")));
        // Lines in memory follow the rules of a file.
        const ArchivoImportacion m = lineas_importacion({QStringLiteral("T"), QStringLiteral("a"), QString()}, true);
        QVERIFY(m.correcto);
        QCOMPARE(m.lineas.size(), 2);
        QCOMPARE(m.lineas[0].numero(), 2);
        QCOMPARE(m.lineas[1].numero(), 3);
        const ArchivoImportacion t = lineas_importacion({QStringLiteral("T")}, true);
        QVERIFY(t.correcto && t.lineas.isEmpty() && t.error.isEmpty());
    }

    // The width counts characters, also those outside the basic plane; the latin1 set is that of
    // Windows-1252 (the euro sign is in it, an emoji is not).
    void limites_de_texto()
    {
        QCOMPARE(revisar_texto(QStringLiteral("€ Señor"), "Nombre", {7, JuegoCaracteres::Latin1}), QString());
        QCOMPARE(revisar_texto(QStringLiteral("ok 😀"), "Nombre", {10, JuegoCaracteres::Latin1}),
                 QStringLiteral("El campo Nombre no admite el carácter \"😀\""));
        QCOMPARE(revisar_texto(QStringLiteral("😀😀"), "Nombre", {2, JuegoCaracteres::Utf8mb4}), QString());
        QCOMPARE(revisar_texto(QStringLiteral("😀"), "Nombre", {2, JuegoCaracteres::Utf8}),
                 QStringLiteral("El campo Nombre no admite el carácter \"😀\""));
        QCOMPARE(revisar_texto(QStringLiteral("abc"), "Código", {2, JuegoCaracteres::Utf8mb4}),
                 QStringLiteral("El campo Código admite 2 caracteres"));
    }
};

MORVEL_TEST(PruebaLecturaImportacion)

// MariaDB runs the program's statements in strict mode: a value the column cannot hold whole is
// refused, not cut or replaced; the statement lists run in the lenient mode they were written for.
class PruebaModoEstricto : public QObject {
    Q_OBJECT
    static QString modo(Conexion& c)
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT @@SESSION.sql_mode AS modo"));
        return rs.texto(QStringLiteral("modo"));
    }
private slots:
    void estricto_salvo_en_las_listas()
    {
        prueba::EmpresaPrueba e(prueba::Esquema::Vacia);
        Conexion& c = e.conexion();
        c.ejecutar("CREATE TABLE corta (a varchar(3) NOT NULL DEFAULT '') ENGINE=InnoDB DEFAULT CHARSET=latin1");
        QVERIFY(modo(c).contains("STRICT_TRANS_TABLES"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar("INSERT INTO corta (a) VALUES (?)", {QStringLiteral("abcd")}));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, c.ejecutar("INSERT INTO corta (a) VALUES (?)", {QStringLiteral("α")}));
        QCOMPARE(limite_columna(c, "corta", "a").ancho, 3);
        {
            ModoListas listas(c);
            ModoListas anidado(c);
            QVERIFY(!modo(c).contains("STRICT"));
            c.ejecutar("INSERT INTO corta (a) VALUES ('abcd')");
        }
        QVERIFY(modo(c).contains("STRICT_TRANS_TABLES"));
        Recordset rs;
        rs.abrir(c, "SELECT a FROM corta");
        QCOMPARE(rs.texto("a"), QStringLiteral("abc"));
    }
};

MORVEL_TEST_MARIADB(PruebaModoEstricto)

#include "prueba_lectura_importacion.moc"
