// The software fiscal printer as a program: watches the fiscal folder of a spool folder and
// answers the command files there as a printer's spool program does.
//
//   morvel-impresora-fiscal <carpeta> [--modelo N] [--serie S] [--fallar N] [--demora MS]
//                           [--corta] [--silencio] [--una-vez]
//
// <carpeta> is the spool folder (the company's fiscal path); the files are taken from its
// sub-folder "fiscal". The counters and the day's figures are kept in
// <carpeta>/impresora_virtual.ini. What it does and what it prints (the X and Z reports) go to
// its output. --una-vez takes the files waiting now and ends.
#include "fiscal/impresora_virtual.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QTextStream>
#include <QTimer>

using morvel::ImpresoraVirtual;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvel-impresora-fiscal"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Impresora fiscal de programa para demostraciones y pruebas"));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("carpeta"), QStringLiteral("Carpeta fiscal (la que contiene \"fiscal\")"));
    const QCommandLineOption modelo(QStringLiteral("modelo"), QStringLiteral("Modelo de comandos (1 a 3)"), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption serie(QStringLiteral("serie"), QStringLiteral("Serial de la máquina"), QStringLiteral("S"));
    const QCommandLineOption fallar(QStringLiteral("fallar"), QStringLiteral("Rechaza los próximos N documentos"), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption demora(QStringLiteral("demora"), QStringLiteral("Responde tras MS milisegundos"), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption corta(QStringLiteral("corta"), QStringLiteral("Respuestas incompletas"));
    const QCommandLineOption silencio(QStringLiteral("silencio"), QStringLiteral("No responde"));
    const QCommandLineOption una_vez(QStringLiteral("una-vez"), QStringLiteral("Atiende los archivos presentes y termina"));
    p.addOptions({modelo, serie, fallar, demora, corta, silencio, una_vez});
    p.process(app);
    if (p.positionalArguments().size() != 1) p.showHelp(1);

    const QString raiz = p.positionalArguments().first();
    const QString carpeta = QDir(raiz).filePath(QStringLiteral("fiscal"));
    const QString estado = QDir(raiz).filePath(QStringLiteral("impresora_virtual.ini"));
    QDir().mkpath(carpeta);

    ImpresoraVirtual impresora;
    impresora.cargar_estado(estado);
    impresora.modelo = p.value(modelo).toInt();
    if (p.isSet(serie)) impresora.serie = p.value(serie);
    impresora.fallos_pendientes = p.value(fallar).toInt();
    impresora.demora_ms = p.value(demora).toInt();
    impresora.respuesta_corta = p.isSet(corta);
    impresora.silencio = p.isSet(silencio);
    impresora.carpeta_reportes = raiz;

    QTextStream salida(stdout);
    int mostradas = 0, impresas = 0;
    auto atender = [&] {
        if (impresora.atender_carpeta(carpeta) > 0) impresora.guardar_estado(estado);
        for (; mostradas < impresora.bitacora.size(); ++mostradas) salida << impresora.bitacora[mostradas] << Qt::endl;
        for (; impresas < impresora.papel.size(); ++impresas) salida << impresora.papel[impresas] << Qt::endl;
    };
    atender();
    if (p.isSet(una_vez)) return 0;

    QFileSystemWatcher vigia({carpeta});
    QObject::connect(&vigia, &QFileSystemWatcher::directoryChanged, &app, [&] { atender(); });
    // Delayed replies and files the watcher missed.
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, &app, [&] { atender(); });
    reloj.start(200);
    return app.exec();
}
