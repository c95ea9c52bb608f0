// Sorting a list by clicks on its headings, without a database: real clicks (a heading that shows
// its indicator flips it before the list hears the click), the second click reversing, a heading
// that does not sort leaving the order shown, a list that sorts ascending only, and the list read
// again in its own order.
#include "core/ui/orden_encabezado.h"
#include "tests/support/morvel_test.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace morvel;

namespace {

struct Lista {
    QTableWidget tabla{3, 2};
    QStringList ordenes;  // each sort the list was asked for: column and direction

    Lista() {
        const char* v[] = {"b", "c", "a"};
        for (int r = 0; r < 3; ++r) {
            tabla.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            tabla.setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(v[r])));
        }
        tabla.resize(400, 200);
        tabla.show();
    }
    void clic(int seccion) {
        QHeaderView* h = tabla.horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(seccion) + 4, 4));
    }
    QStringList columna() const {
        QStringList r;
        for (int f = 0; f < tabla.rowCount(); ++f) r << tabla.item(f, 1)->text();
        return r;
    }
};

}  // namespace

class PruebaOrdenEncabezado : public QObject {
    Q_OBJECT
private slots:
    void clics_reales() {
        Lista l;
        auto* orden = new OrdenEncabezado(
            l.tabla.horizontalHeader(), [](int s) { return s == 1; },
            [&l](int s, bool d) {
                l.ordenes << QString::number(s) + (d ? QStringLiteral("-") : QStringLiteral("+"));
                l.tabla.sortItems(s, d ? Qt::DescendingOrder : Qt::AscendingOrder);
            });
        QHeaderView* h = l.tabla.horizontalHeader();
        l.clic(1);
        QCOMPARE(l.columna(), (QStringList{"a", "b", "c"}));
        l.clic(1);
        QCOMPARE(l.columna(), (QStringList{"c", "b", "a"}));
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        l.clic(0);  // does not sort: the order shown stays
        QCOMPARE(h->sortIndicatorSection(), 1);
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        l.clic(1);
        QCOMPARE(l.ordenes, (QStringList{"1+", "1-", "1+"}));
        orden->olvidar();
        QVERIFY(!h->isSortIndicatorShown());
        l.clic(1);
        QCOMPARE(l.ordenes.last(), QStringLiteral("1+"));  // after the list is read again: ascending first
    }

    void solo_ascendente() {
        Lista l;
        new OrdenEncabezado(l.tabla.horizontalHeader(), {}, [&l](int s, bool d) { l.ordenes << QString::number(s) + (d ? "-" : "+"); },
                            false);
        l.clic(1);
        l.clic(1);
        l.clic(0);
        QCOMPARE(l.ordenes, (QStringList{"1+", "1+", "0+"}));
        QCOMPARE(l.tabla.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    }
};

MORVEL_TEST(PruebaOrdenEncabezado)
#include "prueba_orden_encabezado.moc"
