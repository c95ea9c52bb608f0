// The layers of the libraries: every #include "folder/..." of a library names the library itself
// or one of the libraries its layer may use (top CMakeLists.txt), and only app includes the form
// header (frm_*.h) of another library. CTest passes the layer table written at configure time
// (MORVEL_CAPAS) and the source folder (MORVEL_FUENTES).
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace {

using TablaCapas = QMap<QString, QStringList>;  // library -> the libraries it may use

// "name: dep dep ..." per line.
TablaCapas leer_tabla(const QString& ruta)
{
    TablaCapas t;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return t;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        const qsizetype dos = linea.indexOf(QLatin1Char(':'));
        if (dos <= 0) continue;
        t.insert(linea.left(dos).trimmed(), linea.mid(dos + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return t;
}

// One text per include that breaks the layers: "file:line: ..." with the file relative to `raiz`.
QStringList faltas_de_capas(const QString& raiz, const TablaCapas& capas)
{
    static const QRegularExpression inclusion(QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z0-9_]+)/([^\"]*)\""));
    QStringList faltas;
    const QDir base(raiz);
    for (auto it = capas.cbegin(); it != capas.cend(); ++it) {
        const QString& biblioteca = it.key();
        const QStringList& usa = it.value();
        QStringList archivos;
        QDirIterator d(base.filePath(biblioteca), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
        while (d.hasNext()) archivos << d.next();
        archivos.sort();
        for (const QString& archivo : archivos) {
            QFile f(archivo);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                faltas << base.relativeFilePath(archivo) + QStringLiteral(": cannot be read");
                continue;
            }
            QTextStream in(&f);
            int numero = 0;
            while (!in.atEnd()) {
                const QString linea = in.readLine();
                ++numero;
                const QRegularExpressionMatch m = inclusion.match(linea);
                if (!m.hasMatch()) continue;
                const QString destino = m.captured(1);
                if (destino == biblioteca || !capas.contains(destino)) continue;
                const QString lugar = base.relativeFilePath(archivo) + QLatin1Char(':') + QString::number(numero) +
                                      QStringLiteral(": ") + linea.trimmed();
                if (!usa.contains(destino)) {
                    faltas << lugar + QStringLiteral(" -- ") + biblioteca +
                                  (usa.isEmpty() ? QStringLiteral(" may use no other library")
                                                 : QStringLiteral(" may use only ") + usa.join(QLatin1Char(' ')));
                } else if (biblioteca != QLatin1String("app") &&
                           m.captured(2).section(QLatin1Char('/'), -1).startsWith(QLatin1String("frm_"))) {
                    faltas << lugar + QStringLiteral(" -- only app includes the forms of another library; open it "
                                                     "by name (core/ui/formularios.h) or through a hook");
                }
            }
        }
    }
    return faltas;
}

void escribir(const QString& ruta, const QByteArray& texto)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

}  // namespace

class PruebaCapas : public QObject {
    Q_OBJECT
private slots:
    // The program's own sources keep the declared order.
    void fuentes_del_programa()
    {
        const QString tabla = qEnvironmentVariable("MORVEL_CAPAS");
        const QString raiz = qEnvironmentVariable("MORVEL_FUENTES");
        if (tabla.isEmpty() || raiz.isEmpty()) QFAIL("run through CTest: MORVEL_CAPAS and MORVEL_FUENTES are not set");
        const TablaCapas capas = leer_tabla(tabla);
        QVERIFY(capas.contains(QStringLiteral("core")));
        QVERIFY(capas.value(QStringLiteral("core")).isEmpty());
        QVERIFY(capas.contains(QStringLiteral("app")));
        const QStringList faltas = faltas_de_capas(raiz, capas);
        if (!faltas.isEmpty()) QFAIL(qPrintable(QStringLiteral("includes that break the layers:\n") + faltas.join(QLatin1Char('\n'))));
    }

    // The check itself on a small tree: an upward include, core reaching a domain library, a form
    // header of another library, and what is allowed (own folder, a lower library, app using a
    // form, folders that are no library, commented-out lines).
    void deteccion_en_un_arbol()
    {
        const QString raiz = QDir(morvel::prueba::carpeta_temporal()).filePath(QStringLiteral("capas"));
        escribir(raiz + "/core/ui/a.cpp", "#include \"core/b.h\"\n\n#include \"sales/venta.h\"\n");
        escribir(raiz + "/inventory/m.cpp",
                 "#include \"core/b.h\"\n#include \"inventory/x.h\"\n// #include \"sales/venta.h\"\n"
                 "  #  include \"sales/venta.h\"\n#include <sales/otro.h>\n#include \"nlohmann/json.hpp\"\n");
        escribir(raiz + "/sales/s.h", "#pragma once\n#include \"inventory/x.h\"\n#include \"inventory/frm_mov.h\"\n");
        escribir(raiz + "/app/p.cpp", "#include \"sales/frm_ventas.h\"\n#include \"inventory/frm_mov.h\"\n");
        const TablaCapas capas{{QStringLiteral("core"), {}},
                               {QStringLiteral("inventory"), {QStringLiteral("core")}},
                               {QStringLiteral("sales"), {QStringLiteral("core"), QStringLiteral("inventory")}},
                               {QStringLiteral("app"),
                                {QStringLiteral("core"), QStringLiteral("inventory"), QStringLiteral("sales")}}};
        const QStringList faltas = faltas_de_capas(raiz, capas);
        QCOMPARE(faltas.size(), 3);
        QVERIFY2(faltas.at(0).startsWith(QStringLiteral("core/ui/a.cpp:3: #include \"sales/venta.h\" -- core may use no other library")),
                 qPrintable(faltas.at(0)));
        QVERIFY2(faltas.at(1).startsWith(QStringLiteral("inventory/m.cpp:4: #  include \"sales/venta.h\" -- inventory may use only core")),
                 qPrintable(faltas.at(1)));
        QVERIFY2(faltas.at(2).startsWith(QStringLiteral("sales/s.h:3: #include \"inventory/frm_mov.h\" -- only app")),
                 qPrintable(faltas.at(2)));

        // The table as configure writes it.
        escribir(raiz + "/capas.txt", "core:\ninventory: core\nsales: core inventory\napp: core inventory sales\n");
        QCOMPARE(leer_tabla(raiz + "/capas.txt"), capas);
    }
};

MORVEL_TEST(PruebaCapas)
#include "prueba_capas.moc"
