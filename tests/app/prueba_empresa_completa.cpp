#include "app/arranque.h"
#include "app/dialogos_inicio.h"
#include "app/consulta_impresion.h"
#include "app/login.h"
#include "app/mdi_principal.h"
#include "app/registro_formularios.h"
#include "app/menus.h"
#include "core/ajustes_empresa.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "schema/lista_pasos.h"
#include "schema/crear_empresa.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"
#include "app/inicio.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include <QAction>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {
// Records every box and answers it neutrally.
class InterfazTolerante : public Interfaz {
public:
    QStringList textos;
    void mensaje(TipoMensaje, const QString&, const QString& t) override { textos << t; }
    Respuesta pregunta(const QString&, const QString& t, bool, bool) override {
        textos << t;
        return Respuesta::No;
    }
    std::optional<QString> entrada(const QString&, const QString& t, const QString&) override {
        textos << t;
        return std::nullopt;
    }
    QString clave_supervisor() override { return {}; }
    QString abrir_archivo(const QString&, const QString&, const QString&) override { return {}; }
    QString guardar_archivo(const QString&, const QString&, const QString&) override { return {}; }
    QString elegir_carpeta(const QString&, const QString&) override { return {}; }
    bool elegir_impresora(QPrinter&) override { return false; }
    int ejecutar_modal(QDialog& d) override {
        textos << d.objectName();
        return QDialog::Rejected;
    }
};
}  // namespace

// A company as company creation leaves it: its default user logs in, the splash's preparation
// upgrades it, and the program's own menu codes, menus and print query fit its schema.
class PruebaEmpresaCompleta : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void entrada_a_empresa_nueva() {
        EmpresaPrueba e(Esquema::Completa);
        QMap<QString, QString> a;
        // a data source of that name made by an earlier test names another company
        eliminar_fuente_odbc("PVNCOMPLETA");
        if (e.backend() == Backend::SQLite) {
            a.insert("Database", e.nombre());
            registrar_fuente_odbc("PVNCOMPLETA", kControladorSqlite, a);
        } else {
            a.insert("Server", servidor_prueba().servidor);
            a.insert("Database", e.nombre());
            a.insert("User", servidor_prueba().usuario);
            registrar_fuente_odbc("PVNCOMPLETA", kControladorMysql, a);
        }
        guion().esperar_mensaje(kUsuarioNoExiste);
        QCOMPARE(iniciar_sesion("", "PVNCOMPLETA", "CONTABLE", "otra"), ResultadoLogin::UsuarioInvalido);
        QCOMPARE(iniciar_sesion("", "PVNCOMPLETA", "CONTABLE", clave_inicial_empresa()), ResultadoLogin::Correcto);
        QCOMPARE(sesion().usuario_tipo_codigo, QStringLiteral("V;000000000"));

        // The splash prepares the company: it shows each upgrade statement as it runs and, at
        // the end, the company it opened; charges of a purchase left behind are dropped.
        traspaso().gastos_importacion.assign(3, GastoImportacion{});
        {
            frmSplash splash;
            QCOMPARE(int(traspaso().gastos_importacion.size()), 1);
            splash.ejecutar();
            QStringList primeras;
            for (const PasoLista& p : lista_arranque().pasos) primeras << p.primera_linea();
            for (const PasoLista& p : lista_actualizacion().pasos) primeras << p.primera_linea();
            QVERIFY(!splash.lblproceso->text().isEmpty());
            QVERIFY2(primeras.contains(splash.lblproceso->text()), qPrintable(splash.lblproceso->text()));
            QCOMPARE(splash.lblNombre->text(), QStringLiteral("Autorizo a ") + empresa().empresa_razon_social);
        }
        QCOMPARE(empresa().empresa_rif, QStringLiteral("J000000000"));

        auto m = std::make_unique<MdiPrincipal>();
        m->show();
        m->refrescar();
        m->habilitar_menus_por_permiso();
        for (const EntradaMenu& en : entradas_menu())
            if (en.apertura == Apertura::Submenu && *en.codigo)
                QVERIFY2(m->accion(QString::fromUtf8(en.objeto))->isEnabled(), en.objeto);

        // The print query runs on the upgraded schema of both back ends.
        Recordset rs;
        rs.abrir("SELECT " + sesion().consulta_impresion_ventas + " WHERE encventa.numero = -1");
        QVERIFY(rs.eof());
        QVERIFY(rs.tiene_campo("total_igtf_dl"));
    }

    // A database user who may not create triggers is shown nothing either: the preparation goes
    // on (the log says why the stock and the article search are slower).
    void aviso_sin_permiso_de_disparadores() {
        EmpresaPrueba e(Esquema::Completa);
        QVERIFY(preparar_empresa(e.conexion()));
        guion().verificar();
        if (e.conexion().es_sqlite()) return;
        const QString usuario = QStringLiteral("sd_%1").arg(qHash(e.nombre()));
        Conexion& raiz = e.conexion();
        raiz.ejecutar(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(usuario));
        raiz.ejecutar(QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY 'clave'").arg(usuario));
        raiz.ejecutar(QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'%'").arg(e.nombre(), usuario));
        raiz.ejecutar(QStringLiteral("GRANT ALL PRIVILEGES ON `monedas`.* TO '%1'@'%'").arg(usuario));
        raiz.ejecutar(QStringLiteral("REVOKE TRIGGER ON `%1`.* FROM '%2'@'%'").arg(e.nombre(), usuario));
        raiz.ejecutar(QStringLiteral("DROP TRIGGER tr_articulos_texto_ad"));
        {
            ParametrosMysql p = servidor_prueba();
            p.base_datos = e.nombre();
            p.usuario = usuario;
            p.clave = QStringLiteral("clave");
            Conexion otra;
            otra.abrir_mysql(p);
            QVERIFY(preparar_empresa(otra));
            guion().verificar();
        }
        raiz.ejecutar(QStringLiteral("DROP USER '%1'@'%'").arg(usuario));
    }

    // A connection lost while the company is prepared is said and ends the preparation.
    void conexion_perdida_al_preparar() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        if (c.es_mysql()) {
            // a connection the server dropped while idle is opened again: the preparation goes through
            Recordset rs;
            rs.abrir(c, "SELECT CONNECTION_ID() AS id");
            const qlonglong id = rs.campo("id").toLongLong();
            rs.cerrar();
            Conexion otra;
            e.abrir_otra(otra);
            otra.ejecutar(QStringLiteral("KILL %1").arg(id));
            QVERIFY(preparar_empresa(c));
            guion().verificar();
        }
        c.cerrar();
        empresa().empresa_razon_social = "Anterior";
        guion().esperar_mensaje("Se perdió la conexión con la base de datos mientras se actualizaba la empresa");
        QVERIFY(!preparar_empresa(c));
        guion().verificar();
        QCOMPARE(empresa().empresa_razon_social, QStringLiteral("Anterior"));  // no settings load on a dead connection
    }

    // The main window maximised on a desktop's screen, on common office laptops' and on an old
    // monitor's (the rows "con barras" with the height less a taskbar and the window's title bar).
    void cada_formulario_abre_data() {
        QTest::addColumn<QSize>("ventana");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1366x768 con barras") << QSize(1366, 768 - 70);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1024x768 con barras") << QSize(1024, 768 - 40);
    }
    // Opens the main window and every registered form once, on a complete company. Boxes the
    // forms show when opened without a caller's context are recorded, not failed.
    void cada_formulario_abre() {
        QFETCH(QSize, ventana);
        EmpresaPrueba e(Esquema::Completa);
        preparar_empresa(conexion());
        sesion().usuario_nombre = "CONTABLE";
        sesion().usuario_tipo_codigo = "V;000000000";
        InterfazTolerante tolerante;
        instalar_interfaz(&tolerante);
        registrar_todos_los_formularios();
        // The preview shows the sheet its caller prepared (it closes at once without one).
        Hoja hoja;
        hoja_impresion() = &hoja;
        {
            auto m = std::make_unique<MdiPrincipal>();
            m->setWindowState(Qt::WindowNoState);
            m->setGeometry(QRect(QPoint(0, 0), ventana));
            m->show();
            m->refrescar();
            m->habilitar_menus_por_permiso();
            const QStringList nombres = formularios_registrados();
            QStringList fallas;
            QVERIFY(nombres.contains("frmAcercade"));
            QVERIFY(nombres.contains("frmZonas"));
            QVERIFY(nombres.contains("FrmTipoDoc"));
            QVERIFY(nombres.contains("FrmVentAyuda"));
            QVERIFY(nombres.contains("FrmMigrarPC"));
            for (const QString& n : nombres) {
                // The request dispatch stays open only for a request its caller names.
                // Every other form opens as its menu entry or list opens it: with no request
                // handed over (the home page leaves its count of notes in the same value).
                traspaso().cantidad_marcados = n == QLatin1String("FrmTransAlm") ? 1 : 0;
                QPointer<QWidget> f = formulario(n);
                QVERIFY2(f, qPrintable(n));
                abrir_formulario_hijo(f, false);
                QApplication::processEvents();
                // The stock alert closes itself when it has nothing to announce.
                if (n == QLatin1String("FrmLvence") && (!f || !f->isVisible())) continue;
                QVERIFY2(f && f->isVisible(), qPrintable(n));
                // every date box is the program's one date box
                for (QDateEdit* d : f->findChildren<QDateEdit*>())
                    if (!qobject_cast<CajaFecha*>(d)) fallas << n + QStringLiteral(": caja de fecha ") + d->objectName();
                // the form opens whole: at least as large as its layout needs, with nothing outside it,
                // its window inside the workspace
                // (a layout whose height follows its width needs the height of the width it has)
                const int alto = f->hasHeightForWidth() ? f->heightForWidth(f->width()) : f->minimumSizeHint().height();
                if (f->width() < f->minimumSizeHint().width() || f->height() < alto)
                    fallas << QStringLiteral("%1: %2x%3 < %4x%5").arg(n).arg(f->width()).arg(f->height())
                                  .arg(f->minimumSizeHint().width()).arg(alto);
                if (auto* s = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
                    if (!s->isMaximized() && !m->area()->viewport()->rect().contains(s->geometry()))
                        fallas << QStringLiteral("%1: ventana en %2,%3 %4x%5 (mínimo %6x%7, área %8x%9)").arg(n).arg(s->x()).arg(s->y()).arg(s->width()).arg(s->height())
                                      .arg(f->minimumSizeHint().width()).arg(f->minimumSizeHint().height())
                                      .arg(m->area()->viewport()->width()).arg(m->area()->viewport()->height());
                // the whole form fits in the workspace: its window at the form's smallest size, with
                // no scrolling of the workspace
                if (auto* s = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
                    const QSize marco = s->size() - f->size();
                    const QSize minimo = f->minimumSizeHint().expandedTo(f->minimumSize()) + marco;
                    const QSize libre = m->area()->viewport()->size();
                    if (minimo.width() > libre.width() || minimo.height() > libre.height())
                        fallas << QStringLiteral("%1: mínimo %2x%3, área %4x%5").arg(n).arg(minimo.width()).arg(minimo.height())
                                      .arg(libre.width()).arg(libre.height());
                    if (m->area()->verticalScrollBar()->maximum() > 0 || m->area()->horizontalScrollBar()->maximum() > 0)
                        fallas << n + QStringLiteral(": el área de trabajo se desplaza");
                }
                if (const QString capturas = qEnvironmentVariable("MORVEL_CAPTURAS"); !capturas.isEmpty())
                    m->grab().save(QDir(capturas).filePath(QStringLiteral("%1-%2.png").arg(QTest::currentDataTag(), n)));
                if (const QStringList fuera = hijos_fuera_de_vista(*f); !fuera.isEmpty())
                    fallas << n + QStringLiteral(": fuera ") + fuera.join(u',');
                if (auto* s = qobject_cast<QMdiSubWindow*>(f->parentWidget())) s->close();
                QApplication::processEvents();
                QVERIFY2(!f, qPrintable(n));  // closed and released
            }
            for (const QString& falla : fallas) qWarning().noquote() << falla;  // the failure text below is cut
            QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        }
        hoja_impresion() = nullptr;
        instalar_interfaz(&guion());
        Recordset rs;
        rs.abrir("SELECT COUNT(*) AS n FROM trab_auditoria WHERE ta_accion = 'Entró a Acerca de Morvel' AND ta_modulo = ''");
        QCOMPARE(rs.entero("n"), 1);
    }
};

MORVEL_TEST_DB(PruebaEmpresaCompleta)

#include "prueba_empresa_completa.moc"
