#include "core/entorno.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

namespace morvel {

namespace {
std::optional<QDateTime> reloj_fijo;
std::optional<QString> direccion_fija;

QString clave_completa(const QString& seccion, const QString& clave)
{
    return seccion + QLatin1Char('/') + clave;
}

class LanzadorReal : public Lanzador {
public:
    bool iniciar(const QString& programa, const QStringList& argumentos, bool esperar) override
    {
        if (!esperar)
            return QProcess::startDetached(programa, argumentos);
        QProcess p;
        p.start(programa, argumentos);
        if (!p.waitForStarted(10000))
            return false;
        QEventLoop bucle;
        QObject::connect(&p, &QProcess::finished, &bucle, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning)
            bucle.exec();
        return true;
    }
    bool abrir_documento(const QString& ruta_o_url) override
    {
        const QUrl url = ruta_o_url.contains(QStringLiteral("://")) ? QUrl(ruta_o_url)
                                                                     : QUrl::fromLocalFile(ruta_o_url);
        return QDesktopServices::openUrl(url);
    }
};

Lanzador* lanzador_instalado = nullptr;
}  // namespace

QDateTime ahora()
{
    return reloj_fijo ? *reloj_fijo : QDateTime::currentDateTime();
}

QDate hoy()
{
    return ahora().date();
}

void fijar_reloj(std::optional<QDateTime> momento)
{
    reloj_fijo = std::move(momento);
}

QVariant leer_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave, const QVariant& por_defecto)
{
    QSettings s(QStringLiteral("Morvel"), aplicacion);
    return s.value(clave_completa(seccion, clave), por_defecto);
}

QVariantList leer_ajustes(const QString& aplicacion, const QString& seccion, const QStringList& claves)
{
    QSettings s(QStringLiteral("Morvel"), aplicacion);
    QVariantList valores;
    valores.reserve(claves.size());
    for (const QString& clave : claves)
        valores << s.value(clave_completa(seccion, clave));
    return valores;
}

void guardar_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave, const QVariant& valor)
{
    QSettings s(QStringLiteral("Morvel"), aplicacion);
    s.setValue(clave_completa(seccion, clave), valor);
}

void borrar_ajuste(const QString& aplicacion, const QString& seccion, const QString& clave)
{
    QSettings s(QStringLiteral("Morvel"), aplicacion);
    s.remove(clave_completa(seccion, clave));
}

QString carpeta_datos()
{
    QString c = qEnvironmentVariable("MORVEL_HOME");
    if (c.isEmpty()) {
        c = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (c.isEmpty())
            c = QDir::homePath() + QStringLiteral("/.local/share");
        c += QStringLiteral("/morvel");
    }
    QDir().mkpath(c);
    return QDir::cleanPath(c);
}

QString ruta_en_datos(const QString& relativa)
{
    return QDir(carpeta_datos()).filePath(relativa);
}

namespace {
// The address found last and when: listing the interfaces costs more than a save's audit row,
// so one look serves the audit rows of the next second.
QMutex cerrojo_direccion;
QString direccion_vista;
QElapsedTimer vista_direccion;
constexpr qint64 kVigenciaDireccionMs = 1000;
}  // namespace

QString direccion_estacion()
{
    if (direccion_fija)
        return *direccion_fija;
    QMutexLocker l(&cerrojo_direccion);
    if (vista_direccion.isValid() && vista_direccion.elapsed() < kVigenciaDireccionMs)
        return direccion_vista;
    direccion_vista = QStringLiteral("127.0.0.1");
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
            direccion_vista = a.toString();
            break;
        }
    }
    vista_direccion.start();
    return direccion_vista;
}

void fijar_direccion_estacion(std::optional<QString> direccion)
{
    direccion_fija = std::move(direccion);
}

namespace {
QStringList& archivos_temporales()
{
    static QStringList lista;
    return lista;
}
}  // namespace

void registrar_archivo_temporal(const QString& ruta)
{
    if (!ruta.isEmpty() && !archivos_temporales().contains(ruta))
        archivos_temporales().append(ruta);
}

int borrar_archivos_temporales()
{
    int borrados = 0;
    for (const QString& ruta : std::as_const(archivos_temporales()))
        if (QFile::exists(ruta) && QFile::remove(ruta))
            ++borrados;
    archivos_temporales().clear();
    return borrados;
}

Lanzador::~Lanzador() = default;

Lanzador& lanzador()
{
    static LanzadorReal real;
    return lanzador_instalado ? *lanzador_instalado : real;
}

void instalar_lanzador(Lanzador* l)
{
    lanzador_instalado = l;
}

void fijar_idioma_programa()
{
    const QLocale espanol(QLocale::Spanish, QLocale::Venezuela);
    QLocale::setDefault(espanol);
    static bool traducido = false;
    if (traducido || !QCoreApplication::instance())
        return;
    traducido = true;
    // Qt's own texts (standard buttons, calendar and file dialogs, context menus)
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace morvel
