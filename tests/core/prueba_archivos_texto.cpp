#include "core/archivos_texto.h"
#include "tests/support/morvel_test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace morvel;

namespace {
QString ruta(const QString& nombre)
{
    return QDir(prueba::carpeta_temporal()).filePath(nombre);
}

void escribir_bytes(const QString& r, const QByteArray& b)
{
    QFile f(r);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray leer_bytes(const QString& r)
{
    QFile f(r);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class PruebaArchivosTexto : public QObject {
    Q_OBJECT
private slots:
    // Lines in the code page: the Windows-1252 letters above 0x7F, CR LF, LF and CR breaks,
    // an empty line inside the file kept, the break after the last line making no empty line.
    void lectura_windows_1252()
    {
        const QString r = ruta("w1252.txt");
        escribir_bytes(r, QByteArray("A\xF1o;\x80 5\r\n\r\nSe\xF1or\nfin\r"));
        const TextoLeido t = leer_archivo_texto(r);
        QVERIFY(t.correcto);
        QVERIFY(!t.marca_utf8);
        QCOMPARE(t.lineas.size(), 4);
        QCOMPARE(t.lineas[0].texto, QStringLiteral("Año;€ 5"));
        QCOMPARE(t.lineas[1].texto, QString());
        QCOMPARE(t.lineas[2].texto, QStringLiteral("Señor"));
        QCOMPARE(t.lineas[3].numero, 4);
        QCOMPARE(t.lineas[3].texto, QStringLiteral("fin"));
    }

    // A file saved as UTF-8 with its mark: read as UTF-8, the mark not part of the first field.
    void lectura_utf8_con_marca()
    {
        const QString r = ruta("utf8.txt");
        escribir_bytes(r, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Menú;€\r\nú").toUtf8());
        const TextoLeido t = leer_archivo_texto(r);
        QVERIFY(t.correcto);
        QVERIFY(t.marca_utf8);
        QCOMPARE(t.lineas.size(), 2);
        QCOMPARE(t.lineas[0].texto, QStringLiteral("Menú;€"));
        QCOMPARE(t.lineas[1].texto, QStringLiteral("ú"));
        QCOMPARE(huella_contenido(t.contenido), huella_contenido(leer_bytes(r)));
    }

    // The fingerprint of a loaded file is its SHA-256: the standard's vectors, and long contents
    // of every length around a block's edge as Qt's SHA-256 gives them.
    void huella_es_sha256()
    {
        QCOMPARE(huella_contenido(QByteArray()), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QCOMPARE(huella_contenido("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QByteArray b;
        for (int i = 0; i < 300000; ++i)
            b += char((unsigned(i) * 31u) % 251u);
        for (const int n : {55, 56, 63, 64, 65, 119, 120, 128, 4097, 300000})
            QCOMPARE(huella_contenido(b.left(n)),
                     QString::fromLatin1(QCryptographicHash::hash(b.left(n), QCryptographicHash::Sha256).toHex()));
    }

    // Without the mark: a file whose accented letters all decode as UTF-8 is read as UTF-8; one
    // in Windows-1252 (not valid UTF-8) stays Windows-1252.
    void lectura_utf8_sin_marca()
    {
        const QString r = ruta("utf8_sin_marca.txt");
        escribir_bytes(r, QStringLiteral("Año;€\r\nSeñor").toUtf8());
        const TextoLeido t = leer_archivo_texto(r);
        QVERIFY(t.correcto);
        QVERIFY(!t.marca_utf8);
        QCOMPARE(t.lineas.size(), 2);
        QCOMPARE(t.lineas[0].texto, QStringLiteral("Año;€"));
        QCOMPARE(t.lineas[1].texto, QStringLiteral("Señor"));
        escribir_bytes(r, QByteArray("A\xF1o \xC3\xB3"));  // "Año Ã³" in Windows-1252
        QCOMPARE(leer_archivo_texto(r).lineas.value(0).texto, QStringLiteral("Año Ã³"));
    }

    void archivo_que_no_existe()
    {
        const TextoLeido t = leer_archivo_texto(ruta("no-existe.txt"));
        QVERIFY(!t.correcto);
        QVERIFY(t.error.contains("no-existe.txt"));
    }

    // Written in the code page with CR LF; characters it lacks become "?"; the file replaces the
    // one that was there.
    void escritura()
    {
        const QString r = ruta("salida.txt");
        escribir_bytes(r, "viejo contenido que es mas largo");
        QString error;
        QVERIFY(escribir_archivo_texto(r, {QStringLiteral("Año €"), QStringLiteral("日本"), QString()},
                                       CodigoPagina::Windows1252, &error));
        QCOMPARE(leer_bytes(r), QByteArray("A\xF1o \x80\r\n??\r\n\r\n"));
        const TextoLeido t = leer_archivo_texto(r);
        QCOMPARE(t.lineas.size(), 3);
        QCOMPARE(t.lineas[0].texto, QStringLiteral("Año €"));
        // A folder that does not exist: refused, nothing written.
        QVERIFY(!escribir_archivo_texto(ruta("no/hay/carpeta.txt"), {QStringLiteral("x")}, CodigoPagina::Windows1252, &error));
        QVERIFY(!error.isEmpty());
    }

    // Line by line: while the lines come (more than a block of them) and when the writer ends
    // without finishing, the file that was there stays whole and no temporary file is left;
    // finished, the file holds every line in the code page with CR LF.
    void escritura_en_curso()
    {
        QDir carpeta(ruta("en_curso"));
        QVERIFY(carpeta.mkpath("."));
        const QString r = carpeta.filePath("salida.txt");
        escribir_bytes(r, "anterior");
        const QString linea = QStringLiteral("Año ") + QString(60, QLatin1Char('x'));
        constexpr int kLineas = 20000;  // past one block
        {
            ArchivoTextoEnCurso a(r, CodigoPagina::Windows1252);
            QVERIFY(a.abrir());
            for (int i = 0; i < kLineas; ++i)
                QVERIFY(a.escribir(linea));
            QCOMPARE(leer_bytes(r), QByteArray("anterior"));
        }
        QCOMPARE(leer_bytes(r), QByteArray("anterior"));
        QCOMPARE(carpeta.entryList(QDir::Files), QStringList{"salida.txt"});

        ArchivoTextoEnCurso a(r, CodigoPagina::Windows1252);
        QVERIFY(a.abrir());
        for (int i = 0; i < kLineas; ++i)
            QVERIFY(a.escribir(linea));
        QString error;
        QVERIFY2(a.terminar(&error), qPrintable(error));
        const QByteArray esperado = (QByteArray("A\xF1o ") + QByteArray(60, 'x') + "\r\n").repeated(kLineas);
        QCOMPARE(leer_bytes(r), esperado);
        QCOMPARE(carpeta.entryList(QDir::Files), QStringList{"salida.txt"});

        // A folder that does not exist: refused at the start.
        ArchivoTextoEnCurso b(carpeta.filePath("no/hay.txt"));
        QVERIFY(!b.abrir(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!b.escribir(QStringLiteral("x")));
        QVERIFY(!b.terminar());
    }
};

MORVEL_TEST(PruebaArchivosTexto)

#include "prueba_archivos_texto.moc"
