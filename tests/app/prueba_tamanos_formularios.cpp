// Forms open at a size that shows their content: on the demo company (lists filled), each form
// adjusted as the program opens it has no child outside the visible area, is not smaller than
// its layout needs, and its drop-down lists are as wide as their longest item, not the screen.
#include "app/empresa_demo.h"
#include "app/registro_formularios.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "schema/frm_db.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

class PruebaTamanosFormularios : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() {
        guion().reiniciar();
        if (!formulario_registrado(QStringLiteral("FrmVentas"))) registrar_todos_los_formularios();
        fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
        traspaso() = Traspaso{};
        empresa() = AjustesEmpresa{};
        Sesion& s = sesion();
        s.usuario_tipo_codigo = QStringLiteral("V;000000000");
        s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        llenar_empresa_demo(empresa_->conexion());
        guion().verificar();
    }
    void cleanupTestCase() {
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }
    void cleanup() { guion().reiniciar(); }

    void a_su_tamano_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"FrmDb", "FrmEmp", "FrmConfRet", "FrmVend", "FrmVentas", "FrmMovInv", "FrmTransInv", "FrmCli", "FrmVentAyuda"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void a_su_tamano() {
        QFETCH(QString, nombre);
        traspaso() = Traspaso{};
        std::unique_ptr<QWidget> f(nombre == QLatin1String("FrmDb") ? new FrmDb : formulario(nombre));
        QVERIFY(f);
        ajustar_tamano_formulario(f.get(), QSize(1280, 800));
        f->show();
        QCoreApplication::processEvents();
        const QString capturas = qEnvironmentVariable("MORVEL_CAPTURAS");
        if (!capturas.isEmpty()) f->grab().save(QDir(capturas).filePath(nombre + QStringLiteral(".png")));
        QCOMPARE(hijos_fuera_de_vista(*f), QStringList());
        QVERIFY(f->width() >= f->minimumSizeHint().width());
        QVERIFY(f->height() >= f->minimumSizeHint().height());
        // the title reads whole in the title bar
        QVERIFY(f->width() >= f->fontMetrics().horizontalAdvance(f->windowTitle()) + 100);
        for (const QComboBox* c : f->findChildren<QComboBox*>())
            QVERIFY2(c->sizeHint().width() < 640, qPrintable(c->objectName()));
    }
};

MORVEL_TEST_DB(PruebaTamanosFormularios)
#include "prueba_tamanos_formularios.moc"
