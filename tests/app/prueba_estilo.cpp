#include "app/dialogos_inicio.h"
#include "core/ajustes_empresa.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QAction>
#include <QToolBar>

using namespace morvel;

namespace {
void pintar(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}
}  // namespace

class PruebaEstilo : public QObject {
    Q_OBJECT
private slots:
    void estilo_de_la_casa() {
        QWidget f;
        f.setWindowTitle("Ventas");
        auto* texto = new QLineEdit(&f);
        auto* marco = new QGroupBox(&f);
        auto* lista = new QTreeWidget(&f);
        auto* combo = new QComboBox(&f);
        pintar(texto, color_gris_antiguo());
        pintar(marco, color_amarillo_antiguo());
        pintar(lista, color_gris_antiguo());
        sesion().usuario_sede_nombre = "Centro";
        aplicar_estilo_formulario(&f);
        QCOMPARE(texto->palette().color(QPalette::Base), color_azul_casa());
        QCOMPARE(marco->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Light));
        QCOMPARE(lista->palette().color(QPalette::Base), color_gris_antiguo());  // list views keep theirs
        QCOMPARE(lista->font().family(), QStringLiteral("Century Gothic"));
        QCOMPARE(combo->font().pointSize(), 8);
        QCOMPARE(f.windowTitle(), QStringLiteral("Ventas / Centro"));

        QWidget g;
        g.setWindowTitle("Ventas");
        sesion().usuario_sede_nombre = "   ";
        aplicar_estilo_formulario(&g);
        QCOMPARE(g.windowTitle(), QStringLiteral("Ventas"));
        sesion().usuario_sede_nombre.clear();
    }

    // The company header: RIF and name trimmed, its left edge at 70 % of the form's width also
    // when the text does not fit (it is then cut at the form's edge), following the width the
    // form is given; one label per form, and the form's controls start below it.
    void encabezado_de_empresa() {
        const AjustesEmpresa antes = empresa();
        empresa().empresa_rif = QStringLiteral("  J-12345678-9 ");
        empresa().empresa_razon_social = QStringLiteral(" Distribuidora Nacional de Repuestos Automotrices, C.A.  ");
        QWidget f;
        auto* capa = new QVBoxLayout(&f);
        auto* caja = new QLineEdit(&f);
        capa->addWidget(caja);
        f.resize(800, 300);
        agregar_encabezado_empresa(&f);
        agregar_encabezado_empresa(&f);
        QCOMPARE(f.findChildren<QLabel*>(QStringLiteral("lblDinamic")).size(), 1);
        auto* l = f.findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QCOMPARE(l->text(), QStringLiteral("J-12345678-9 Distribuidora Nacional de Repuestos Automotrices, C.A."));
        f.show();
        const int amplio = 4 * l->sizeHint().width();  // room for the whole text
        for (const int ancho : {300, amplio}) {
            f.resize(ancho, 300);
            QCoreApplication::processEvents();
            QCOMPARE(l->x(), ancho * 70 / 100);
            QVERIFY(f.rect().contains(l->geometry()));
            // cut at the edge when narrow, whole when there is room; never moved left to fit
            QCOMPARE(l->width() < l->sizeHint().width(), ancho == 300);
        }
        QVERIFY(caja->y() >= l->y() + l->height());

        // Placed once: its left edge where the width of the first call puts it, kept by later
        // widths and calls; the form's edge cuts its text only while the form is too narrow.
        QWidget g;
        new QVBoxLayout(&g);
        g.resize(800, 300);
        agregar_encabezado_empresa(&g, false);
        auto* fija = g.findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QVERIFY(fija);
        g.show();
        for (const int ancho : {300, 700, amplio}) {
            g.resize(ancho, 300);
            QCoreApplication::processEvents();
            agregar_encabezado_empresa(&g, false);
            QCOMPARE(fija->pos(), QPoint(560, 3));
            QCOMPARE(fija->width(), qMin(fija->sizeHint().width(), qMax(0, ancho - 560)));
        }
        QCOMPARE(g.findChildren<QLabel*>(QStringLiteral("lblDinamic")).size(), 1);
        empresa() = antes;
    }

    void imagenes_de_barras() {
        QToolBar barra;
        for (int i = 0; i < 6; ++i) barra.addAction(QString::number(i));
        asignar_imagenes_barra(&barra);
        QCOMPARE(barra.actions().at(0)->icon().pixmap(16).toImage(), imagen_cv(1).pixmap(16).toImage());
        QCOMPARE(barra.actions().at(5)->icon().pixmap(16).toImage(), imagen_cv(6).pixmap(16).toImage());
        QVERIFY(!asignar_imagenes_toolbar(&barra, 1));  // kind 1 needs ten buttons
        for (int i = 0; i < 4; ++i) barra.addAction(QString::number(6 + i));
        QVERIFY(asignar_imagenes_toolbar(&barra, 1));
        QCOMPARE(barra.actions().at(5)->icon().pixmap(16).toImage(), imagen_cv(7).pixmap(16).toImage());
        QCOMPARE(barra.actions().at(9)->icon().pixmap(16).toImage(), imagen_cv(6).pixmap(16).toImage());
        // A button takes its picture by position from the same table.
        QPushButton boton;
        asignar_imagen_boton(&boton, 2);
        QCOMPARE(boton.icon().pixmap(16).toImage(), imagen_cv(2).pixmap(16).toImage());
    }

    void texto_de_version() {
        const QString antes = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion("2.1.37");
        QCOMPARE(texto_version(), QStringLiteral("Versión 2.1.37"));
        QCoreApplication::setApplicationVersion(antes);
    }

    void limpiar_y_cursor() {
        QWidget f;
        auto* texto = new QLineEdit("abc", &f);
        auto* combo = new QComboBox(&f);
        combo->addItems({"a", "b"});
        combo->setCurrentIndex(1);
        auto* marca = new QCheckBox(&f);
        marca->setChecked(true);
        auto* hoja = new QTableWidget(2, 2, &f);
        hoja->setItem(0, 0, new QTableWidgetItem("x"));
        fijar_reloj(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        auto* fecha = new QDateEdit(QDate(2020, 1, 1), &f);
        auto* opcional = new QDateEdit(&f);
        preparar_fecha_opcional(opcional);
        opcional->setDate(QDate(2021, 3, 3));
        limpiar_formulario(&f);
        fijar_reloj(std::nullopt);
        QCOMPARE(texto->text(), QString());
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!marca->isChecked());
        // a picker that may hold no date ends without one; any other shows today
        QCOMPARE(fecha->date(), QDate(2026, 5, 4));
        QCOMPARE(opcional->date(), QDate(1900, 1, 1));
        QCOMPARE(opcional->text(), QStringLiteral(" "));
        QCOMPARE(hoja->item(0, 0)->text(), QStringLiteral("x"));  // report grids keep their rows

        QLineEdit monto;
        monto.setText("1.250,50");
        seleccionar_texto_al_entrar(&monto);
        QCOMPARE(monto.cursorPosition(), 8);
        QVERIFY(!monto.hasSelectedText());
        monto.setText("0,00");
        seleccionar_texto_al_entrar(&monto);
        QCOMPARE(monto.selectedText(), QStringLiteral("0,00"));
        monto.setText("abc");
        seleccionar_texto_al_entrar(&monto);
        QCOMPARE(monto.selectedText(), QStringLiteral("abc"));
        prueba::guion().reiniciar();
        monto.setText("1,2,3");  // no number: the whole text selected, and no warning box
        seleccionar_texto_al_entrar(&monto);
        QCOMPARE(monto.selectedText(), QStringLiteral("1,2,3"));
        QVERIFY(prueba::guion().cajas().isEmpty());
    }
};

MORVEL_TEST(PruebaEstilo)

#include "prueba_estilo.moc"
