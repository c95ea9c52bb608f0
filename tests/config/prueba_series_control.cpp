// Control-number series: the checks of a range, its assignment in one transaction, overlaps
// with any series, and the window that shows the pool of one series.

#include "config/frm_nro_control.h"
#include "config/frm_tipo_doc.h"
#include "config/series_control.h"
#include "core/rutinas/numeros_control.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "tests/config/empresa_config.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

Q_DECLARE_METATYPE(morvel::ResultadoAsignacion)

class PruebaRangoControl : public QObject {
    Q_OBJECT
private slots:
    void rango_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<ResultadoAsignacion>("resultado");
        QTest::newRow("desde vacío") << "" << "10" << ResultadoAsignacion::DesdeNoNumerico;
        QTest::newRow("desde texto") << "abc" << "10" << ResultadoAsignacion::DesdeNoNumerico;
        QTest::newRow("hasta texto") << "5" << "x" << ResultadoAsignacion::HastaNoNumerico;
        QTest::newRow("invertido") << "10" << "9" << ResultadoAsignacion::Invertido;
        QTest::newRow("cero y negativos") << "-5" << "0" << ResultadoAsignacion::Asignado;
        QTest::newRow("mayor que el entero") << "1" << "2147483648" << ResultadoAsignacion::FueraDeRango;
        QTest::newRow("menor que el entero") << "-2147483649" << "1" << ResultadoAsignacion::FueraDeRango;
        QTest::newRow("uno solo") << "7" << "7" << ResultadoAsignacion::Asignado;
        QTest::newRow("rango") << " 100" << "250" << ResultadoAsignacion::Asignado;
    }
    void rango() {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(ResultadoAsignacion, resultado);
        QCOMPARE(validar_rango_control(desde, hasta), resultado);
    }
};

class PruebaSeriesControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void asignacion_y_solapes() {
        EmpresaConfig e;
        QCOMPARE(asignar_numeros_control("FV", 1001, 1006), ResultadoAsignacion::Asignado);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_serie = 'FV' AND td_numero IS NULL"), 6);
        // a range that overlaps one number, of this series or of another, adds nothing
        QCOMPARE(asignar_numeros_control("FV", 1006, 1010), ResultadoAsignacion::YaAsignados);
        QCOMPARE(asignar_numeros_control("NC", 990, 1001), ResultadoAsignacion::YaAsignados);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro"), 6);
        // any other failure inside the transaction (here a series the column cannot hold) is told
        // the same way, and nothing of the range stays
        QCOMPARE(asignar_numeros_control("FVX", 2001, 2003), ResultadoAsignacion::YaAsignados);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro"), 6);
        // a range longer than one statement
        QCOMPARE(asignar_numeros_control("NC", 5000, 6200), ResultadoAsignacion::Asignado);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_serie = 'NC'"), 1201);
        QCOMPARE(e.contar("SELECT MAX(td_nro) FROM tipo_doc_nro WHERE td_serie = 'NC'"), 6200);
        // 0 and negative numbers are numbers of the column like any other
        QCOMPARE(asignar_numeros_control("ND", -2, 0), ResultadoAsignacion::Asignado);
        QCOMPARE(e.contar("SELECT SUM(td_nro) FROM tipo_doc_nro WHERE td_serie = 'ND'"), -3);
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_serie = 'ND'"), 3);

        // the sales routines take the lowest free number of the series and mark it used
        QCOMPARE(tomar_nro_control_serie("FV", "77"), 1001);
        QCOMPARE(leer_numeros_control("FV", false).size(), size_t(5));
        const auto todos = leer_numeros_control("FV", true);
        QCOMPARE(todos.size(), size_t(6));
        QCOMPARE(todos.front().nro, 1001);
        QCOMPARE(todos.front().documento.value_or(0), 77);
    }

    void ventana_de_la_serie() {
        EmpresaConfig e;
        e.conexion().ejecutar("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES (300, 'ND')");
        traspaso().documento_tipo = "FV";
        auto f = std::make_unique<FrmNroControl>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Número de Controles a Serie FV"));
        QCOMPARE(f->Lista->topLevelItemCount(), 0);

        f->txtDesde->setText("20");
        f->txtHasta->setText("10");
        guion().esperar_mensaje("El número inicial no puede ser mayor que el final");
        f->asignar();

        f->txtDesde->setText("295");
        f->txtHasta->setText("305");
        guion().responder_pregunta(Respuesta::Si, "¿Confirma Crear los número de controles \ndesde 295 al 305\na la serie FV?");
        guion().esperar_mensaje("Los números de controles ya se encuentran asignados ");
        f->asignar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_serie = 'FV'"), 0);
        QCOMPARE(guion().cajas().last().texto, QStringLiteral("Los números de controles ya se encuentran asignados "));

        f->txtDesde->setText("301");
        f->txtHasta->setText("303");
        guion().responder_pregunta(Respuesta::No);
        f->asignar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_serie = 'FV'"), 0);
        guion().responder_pregunta(Respuesta::Si);
        f->asignar();
        QCOMPARE(f->Lista->topLevelItemCount(), 3);
        QCOMPARE(f->Lista->topLevelItem(0)->text(1), QStringLiteral("301"));
        QCOMPARE(f->Lista->topLevelItem(0)->text(0), QString());
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion <> 'Entró Número de Controles a Serie FV'"), 0);

        // a used number shows only with "Ver Usados", with its document
        e.conexion().ejecutar("UPDATE tipo_doc_nro SET td_numero = 15 WHERE td_nro = 302");
        f->cargar_lista_nro_control();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        f->chkUsados->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 3);
        QCOMPARE(f->Lista->topLevelItem(1)->text(0), QStringLiteral("FV 15"));
    }

    // The document-type editor opens the series window only for a fiscal type with a code.
    void apertura_desde_tipos() {
        EmpresaConfig e;
        e.conceder("06.004");
        registrar_formulario("FrmNroControl", [] { return new FrmNroControl; });
        auto f = std::make_unique<FrmTipoDoc>();
        guion().esperar_mensaje("Seleccione una serie para continuar");
        f->numeros_control();
        f->txtTipoDoc->setText("FV");
        guion().esperar_mensaje("Seleccione un documento fiscal para continuar");
        f->numeros_control();
        f->chkFiscal->setChecked(true);
        QString titulo;
        guion().responder_modal([&](QDialog& d) { titulo = d.windowTitle(); return int(QDialog::Rejected); }, "FrmNroControl");
        f->numeros_control();
        QCOMPARE(titulo, QStringLiteral("Número de Controles a Serie FV"));
    }
};

MORVEL_TEST(PruebaRangoControl)
MORVEL_TEST_DB(PruebaSeriesControl)

#include "prueba_series_control.moc"
