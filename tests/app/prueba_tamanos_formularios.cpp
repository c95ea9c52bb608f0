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
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "schema/frm_db.h"
#include "tests/support/empresa_prueba.h"
#include "tests/app/empresa_demo_prueba.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The form of that name opened as the program opens it: adjusted to the screen and shown.
std::unique_ptr<QWidget> abierto_como_el_programa(const QString& nombre) {
    traspaso() = Traspaso{};
    std::unique_ptr<QWidget> f(formulario(nombre));
    if (!f) return f;
    ajustar_tamano_formulario(f.get(), QSize(1280, 800));
    f->show();
    QCoreApplication::processEvents();
    return f;
}

}  // namespace

class PruebaTamanosFormularios : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void initTestCase() { empresa_ = abrir_empresa_demo_prueba(); }
    void cleanupTestCase() {
        empresa_.reset();
        fijar_reloj(std::nullopt);
    }
    void cleanup() { guion().reiniciar(); }

    void a_su_tamano_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"FrmDb", "FrmEmp", "FrmConfRet", "FrmVend", "FrmVentas", "FrmMovInv", "FrmTransInv", "FrmCli", "FrmVentAyuda",
                              "FrmCtaCont", "FrmDetAsi", "FrmAsientos", "FrmCIngEgr"})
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
        // a report sheet shows its columns and rows whole, its texts uncut
        for (VistaHoja* v : f->findChildren<VistaHoja*>()) {
            if (!v->isVisible()) continue;
            QCOMPARE(v->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(v->verticalScrollBar()->maximum(), 0);
            QCOMPARE(textos_cortados(*v), QStringList());
        }
        // the form grows with its window: its largest list or sheet takes the room
        QAbstractItemView* mayor = nullptr;
        for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>())
            if (v->isVisible() && v->window() == f.get() && !qobject_cast<QComboBox*>(v->parentWidget()) &&
                (!mayor || v->width() * v->height() > mayor->width() * mayor->height()))
                mayor = v;
        if (mayor) {
            const QSize antes = mayor->size();
            f->resize(f->size() + QSize(200, 150));
            QCoreApplication::processEvents();
            QVERIFY2(mayor->width() > antes.width() || mayor->height() > antes.height(), qPrintable(mayor->objectName()));
        }
    }

    // The company header at the top right of a report form covers none of its controls, at the
    // size the form opens and when it is made wider.
    void encabezado_sin_tapar_controles_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"FrmIslrProv", "FrmLibroComprasImp", "FrmLibroTros", "FrmCtaIva", "FrmResConsolidado", "FrmPagoNomina",
                              "FrmDetArt", "FrmRepCxP", "FrmRepCxc"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void encabezado_sin_tapar_controles() {
        QFETCH(QString, nombre);
        const std::unique_ptr<QWidget> f = abierto_como_el_programa(nombre);
        QVERIFY(f);
        for (const int ancho : {f->width(), f->width() + 400}) {
            f->resize(ancho, f->height());
            QCoreApplication::processEvents();
            const auto* l = f->findChild<QLabel*>(QStringLiteral("lblDinamic"), Qt::FindDirectChildrenOnly);
            QVERIFY(l);
            QVERIFY(l->isVisible());
            for (const QWidget* w : f->findChildren<QWidget*>()) {
                if (w == l || !w->isVisible() || w->isWindow() || w->isAncestorOf(l)) continue;
                const QRect r(w->mapTo(f.get(), QPoint(0, 0)), w->size());
                QVERIFY2(!r.intersects(l->geometry()), qPrintable(QStringLiteral("%1 a %2: %3 %4").arg(nombre).arg(ancho)
                                                                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())));
            }
        }
    }

    // The lists of the forms a new user meets first: a report sheet shows its columns' titles or,
    // when it writes its own, no spreadsheet letters; a list's columns show their whole titles
    // and texts.
    void listas_con_titulos_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"FrmCli", "FrmArt", "FrmPro", "FrmVentasDiarias", "FrmDetClientes", "FrmDetProv", "FrmRepAuditoria",
                              "FrmMM", "FrmAlmacen", "FrmIva", "FrmTipoDoc", "FrmVend", "FrmTipoart", "FrmCampus", "FrmCtaCont", "FrmDetAsi"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void listas_con_titulos() {
        QFETCH(QString, nombre);
        const std::unique_ptr<QWidget> f = abierto_como_el_programa(nombre);
        QVERIFY(f);
        QCoreApplication::processEvents();
        for (VistaHoja* v : f->findChildren<VistaHoja*>()) {
            const Hoja& h = v->hoja();
            QVERIFY2(h.tiene_titulos_columnas() || !h.encabezados_visibles(), qPrintable(v->objectName()));
        }
        for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<VistaHoja*>(v) || !v->isVisible() || !v->model()) continue;
            QHeaderView* h = nullptr;
            if (auto* t = qobject_cast<QTreeView*>(v)) h = t->header();
            else if (auto* t = qobject_cast<QTableView*>(v)) h = t->horizontalHeader();
            if (!h || !h->isVisible()) continue;
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
                const int necesario = qMin(qMax(h->sectionSizeHint(c), v->sizeHintForColumn(c)), qMax(200, v->width() * 3 / 5));
                QVERIFY2(h->sectionSize(c) >= necesario,
                         qPrintable(QStringLiteral("%1 columna %2 (%3): %4 < %5")
                                        .arg(v->objectName())
                                        .arg(c)
                                        .arg(v->model()->headerData(c, Qt::Horizontal).toString())
                                        .arg(h->sectionSize(c))
                                        .arg(necesario)));
            }
        }
    }

    // A list's columns take the width of their titles and texts, also for rows added later; a
    // hidden column stays hidden.
    void columnas_a_su_contenido() {
        QWidget f;
        auto* capa = new QVBoxLayout(&f);
        auto* lista = new QTreeWidget(&f);
        lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción del artículo"), QStringLiteral("Oculta")});
        lista->header()->setStretchLastSection(false);
        capa->addWidget(lista);
        for (int c = 0; c < 3; ++c) lista->setColumnWidth(c, 20);
        lista->setColumnHidden(2, true);
        lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("A1"), QStringLiteral("corto"), QStringLiteral("x")}));
        f.resize(900, 400);
        ajustar_tamano_formulario(&f, QSize(1280, 800));
        f.show();
        QCoreApplication::processEvents();
        const QFontMetrics m(lista->header()->font());
        QVERIFY(lista->columnWidth(0) >= m.horizontalAdvance(QStringLiteral("Código")));
        QVERIFY(lista->columnWidth(1) >= m.horizontalAdvance(QStringLiteral("Descripción del artículo")));
        const QString largo = QStringLiteral("Tornillo hexagonal galvanizado de tres octavos por dos pulgadas");
        lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("B2"), largo}));
        QTRY_VERIFY(lista->columnWidth(1) >= lista->fontMetrics().horizontalAdvance(largo));
        QVERIFY(lista->isColumnHidden(2));
    }
};

MORVEL_TEST_DB(PruebaTamanosFormularios)
#include "prueba_tamanos_formularios.moc"
