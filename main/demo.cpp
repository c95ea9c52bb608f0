// morvel-demo: creates the demo company "PVN Demo" (SQLite) in the data folder when there is none:
// the company structure and default rows, its first start, then a small shop ready to sell
// (app/empresa_demo.h), and registers its ODBC data source. A failure leaves no company behind.
#include "app/arranque.h"
#include "app/empresa_demo.h"
#include "app/login.h"
#include "app/registro_formularios.h"
#include "core/db/conexion.h"
#include "core/db/odbc.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/interfaz.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

using namespace morvel;

// No one answers boxes here: a routine that wants to show one has met something the demo data
// did not foresee, which ends the creation with its text.
class InterfazSinDialogos : public Interfaz {
public:
    void mensaje(TipoMensaje, const QString& titulo, const QString& texto) override { fallar(titulo, texto); }
    Respuesta pregunta(const QString& titulo, const QString& texto, bool, bool) override { fallar(titulo, texto); }
    std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString&) override { fallar(titulo, texto); }
    QString clave_supervisor() override { fallar(QString(), QStringLiteral("clave de supervisor")); }
    QString abrir_archivo(const QString& titulo, const QString&, const QString&) override { fallar(titulo, QString()); }
    QString guardar_archivo(const QString& titulo, const QString&, const QString&) override { fallar(titulo, QString()); }
    QString elegir_carpeta(const QString& titulo, const QString&) override { fallar(titulo, QString()); }
    bool elegir_impresora(QPrinter&) override { fallar(QString(), QStringLiteral("impresora")); }
    int ejecutar_modal(QDialog& d) override { fallar(d.windowTitle(), QString()); }

private:
    [[noreturn]] static void fallar(const QString& titulo, const QString& texto) {
        throw ErrorBD((titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ")) + texto);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // The program shows no window: it runs without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Morvel"));
    QApplication::setApplicationName(QStringLiteral("Morvel"));
    fijar_idioma_programa();
    instalar_editores_celdas();
    QApplication::setApplicationDisplayName(QString::fromLatin1(kTituloPrograma));
    const QString nombre = QStringLiteral("PVN Demo");
    const QString carpeta = ruta_en_datos(nombre);
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
    if (QFileInfo::exists(archivo)) {
        std::printf("La empresa de demostración ya existe: %s\n", qPrintable(carpeta));
        return 0;
    }
    const bool carpeta_existia = QDir(carpeta).exists();
    registrar_todos_los_formularios();
    static InterfazSinDialogos sin_dialogos;
    instalar_interfaz(&sin_dialogos);
    try {
        crear_empresa_sqlite(nombre);
        // The first login of the default user starts the company and fills the demo rows.
        if (iniciar_sesion(QStringLiteral("PVNA"), nombre, QStringLiteral("CONTABLE"), clave_inicial_empresa()) !=
            ResultadoLogin::Correcto)
            throw ErrorBD(QStringLiteral("No se pudo entrar a la empresa de demostración"));
        if (!preparar_empresa(sesion().conexion)) throw ErrorBD(QStringLiteral("No se pudo preparar la empresa"));
        llenar_empresa_demo(sesion().conexion);
        cargar_ajustes_empresa(sesion().conexion);
        sesion().conexion.cerrar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        sesion().conexion.cerrar();
        if (carpeta_existia)
            for (const char* f : {"dbempresa.db", "dbempresa.db-wal", "dbempresa.db-shm"}) QFile::remove(QDir(carpeta).filePath(QString::fromLatin1(f)));
        else
            QDir(carpeta).removeRecursively();
        return 1;
    }
    QString motivo;
    if (!registrar_fuente_empresa_sqlite(nombre, archivo, &motivo))
        std::fprintf(stderr, "No se ha podido crear el DSN de usuario especificado (%s). %s\n",
                     qPrintable(QDir::toNativeSeparators(archivo_fuentes_usuario())), qPrintable(motivo));
    std::printf("Empresa de demostración creada: %s\n", qPrintable(carpeta));
    return 0;
}
