#include "app/inicio.h"

#include "app/dialogos_inicio.h"
#include "app/frm_mas_usados.h"
#include "app/frm_odbc_logon.h"
#include "core/entorno.h"
#include "core/hoja/hoja_impresion.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace morvel {

void registrar_formularios_app() {
    registrar_formulario(QStringLiteral("frmAcercade"), [] { return new frmAcercade; });
    registrar_formulario(QStringLiteral("Frmimagen"), [] { return new Frmimagen; });
    registrar_formulario(QStringLiteral("FrmMasUsados"), [] { return new FrmMasUsados; });
}

bool instalar_traducciones_qt() {
    // Qt's own texts (file, folder and print dialogs, standard buttons) in Spanish, from the
    // translations installed with Qt (Debian: qt6-translations-l10n).
    static QTranslator* traductor = nullptr;
    if (traductor) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    const QLocale espanol(QLocale::Spanish, QLocale::Venezuela);
    if (!t->load(espanol, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traductor = t;
    return true;
}

int iniciar_programa(QApplication& app, const QString& palabra) {
    instalar_traducciones_qt();
    // The program's title: message boxes without a title of their own carry it, and the
    // use counts of the most-used list are kept under "Administrativo" with it.
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kTituloPrograma));
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(QStringLiteral(MORVEL_VERSION));
    sesion().palabra_linea_comandos = palabra;
    servicios_exportacion().auditar = [](const QString& accion, const QObject* f) { registrar_auditoria(accion, f); };
    // The report sheets' fonts are opened while the login waits for the user, not on the first
    // print preview (a moment after the dialog shows, so as not to hold its first paint).
    QTimer::singleShot(250, qApp, [] { precargar_fuentes_impresion(); });
    for (;;) {
        frmODBCLogon login;
        if (ui().ejecutar_modal(login) == QDialog::Accepted) return app.exec();
        if (!login.reintentar()) return 0;
    }
}

}  // namespace morvel
