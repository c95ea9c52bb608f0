// A step that follows a completed save: its failure says the document stays saved, which step
// was not done and where it can be done later, once, without the database's "nothing was saved";
// a form the step opens says its own failures.
#include "core/db/conexion.h"
#include "core/db/fallas.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/tras_guardado.h"
#include "tests/support/morvel_test.h"

#include <QDialog>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const PasoTrasGuardado kInventario{QStringLiteral("FV 7"), QStringLiteral("su registro en inventario"),
                                   QStringLiteral("Puede registrarlo luego con «Procesar» de Ventas Diarias.")};

QString ocupada()
{
    return traducir_falla(Backend::SQLite, QStringLiteral("5"), QStringLiteral("database is locked"), {}).mensaje;
}

}  // namespace

class PruebaTrasGuardado : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void mensaje_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("mensaje");
        const QString inicio = QStringLiteral("El documento FV 7 quedó registrado, pero no se completó: su registro en inventario");
        QTest::newRow("ocupada") << ocupada() << kInventario.despues
                                 << inicio + QStringLiteral("\r\nOtra estación de trabajo está guardando y mantiene bloqueados los datos "
                                                            "que esta operación necesita. Intente de nuevo en unos momentos. Puede "
                                                            "registrarlo luego con «Procesar» de Ventas Diarias.");
        QTest::newRow("conexión perdida")
            << traducir_falla(Backend::MySQL, QStringLiteral("2006"), QStringLiteral("Server has gone away"), QStringLiteral("UPDATE x"),
                              {QStringLiteral("srv"), 3306, {}})
                   .mensaje
            << QString()
            << inicio + QStringLiteral("\r\nSe perdió la conexión con el servidor de base de datos srv (puerto 3306). La operación no se "
                                       "completó; al intentarlo de nuevo la conexión se abre otra vez.");
        QTest::newRow("rechazo sin punto") << QStringLiteral("Existen artículos sin almacén") << kInventario.despues
                                           << inicio + QStringLiteral("\r\nExisten artículos sin almacén. Puede registrarlo luego con "
                                                                      "«Procesar» de Ventas Diarias.");
        QTest::newRow("sin causa") << QString() << QString() << inicio;
    }
    void mensaje()
    {
        QFETCH(QString, causa);
        QFETCH(QString, despues);
        QFETCH(QString, mensaje);
        QCOMPARE(mensaje_falla_tras_guardado({kInventario.documento, kInventario.paso, despues}, causa), mensaje);
    }

    // The failures a step's routines show, or that leave it: one box in the step's words; a
    // refusal of the program lets the next steps go on; warnings of their own stay as they are.
    void fallas_del_paso()
    {
        const QString dicho = mensaje_falla_tras_guardado(kInventario, ocupada());
        guion().esperar_mensaje(dicho);
        bool falla_vista = false;
        QCOMPARE(ejecutar_tras_guardado(kInventario,
                                        [&] {
                                            mostrar_advertencia(QString(), ocupada());
                                            falla_vista = falla_tras_guardado();
                                            mostrar_advertencia(QString(), QStringLiteral("otra falla"));
                                        }),
                 ResultadoPaso::Fallado);
        guion().verificar();
        QVERIFY(falla_vista);
        QVERIFY(!falla_tras_guardado());

        guion().esperar_mensaje(dicho);
        QCOMPARE(ejecutar_tras_guardado(kInventario, [] { throw ErrorBD(FallaBD::Ocupada, ocupada(), QStringLiteral("locked")); }),
                 ResultadoPaso::Fallado);
        guion().verificar();

        guion().esperar_mensaje(mensaje_falla_tras_guardado(kInventario, QStringLiteral("La línea 2 no tiene ubicación")));
        QCOMPARE(ejecutar_tras_guardado(kInventario, [] { throw ErrorBD(QStringLiteral("La línea 2 no tiene ubicación")); }),
                 ResultadoPaso::Rechazado);
        guion().verificar();

        const QString fecha = QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a 01/01/2026 fecha donde "
                                             "se registro el primer inventario ");
        guion().esperar_mensaje(fecha);
        QCOMPARE(ejecutar_tras_guardado(kInventario, [&] { mostrar_advertencia(fecha); }), ResultadoPaso::Hecho);
    }

    // A form the step opens (a collection, a print) is a save of its own: its failures are shown
    // as they are, and the step goes on; outside a step nothing is reworded.
    void formulario_abierto_por_el_paso()
    {
        QDialog pagos;
        pagos.setObjectName(QStringLiteral("FrmPagos"));
        guion().responder_modal(
            [](QDialog&) {
                mostrar_advertencia(QString(), ocupada());
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmPagos"));
        guion().esperar_mensaje(ocupada());
        QCOMPARE(ejecutar_tras_guardado(kInventario, [&] { mostrar_formulario_modal(&pagos); }), ResultadoPaso::Hecho);
        guion().esperar_mensaje(ocupada());
        mostrar_advertencia(QString(), ocupada());
        const QStringList textos = guion().textos();
        QCOMPARE(textos.size(), 3);  // the form, its failure, the one after the step
        QVERIFY2(!textos.join(u'|').contains(QStringLiteral("quedó registrado")), qPrintable(textos.join(u'|')));
    }
};

MORVEL_TEST(PruebaTrasGuardado)

#include "prueba_tras_guardado.moc"
