// Stock by warehouse and location: the figures per location and the sheet's rows (headings,
// spacing, subtotals, grand total).
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "inventory/existencia_ubicacion.h"
#include "inventory/frm_inv_ubi.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QDateEdit>
#include <QGroupBox>

using namespace morvel;
using namespace morvel::prueba;

class PruebaExistenciaUbicacion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void por_almacen_y_ubicacion() {
        EmpresaPrueba emp(Esquema::Completa);
        int u1 = 0;
        const int a1 = almacen(QStringLiteral("Principal"), 0, true, &u1);
        const int a2 = almacen(QStringLiteral("Depósito"));
        const int u2 = ubicacion(a1, QStringLiteral("Fondo"), 0, 0, 0);
        for (const char* c : {"A", "U"}) articulo(QString::fromLatin1(c));
        movimiento(a1, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 1);
        movimiento(a1, -1, QDate(2025, 3, 2), QStringLiteral("A"), 3, 1);
        movimiento(a1, 1, QDate(2025, 3, 2), QStringLiteral("A"), 4, 1, true, QStringLiteral("Fondo"));
        movimiento(a2, 1, QDate(2025, 3, 2), QStringLiteral("A"), 5, 1);
        movimiento(a2, 1, QDate(2025, 3, 2), QStringLiteral("A"), 9, 1, true, QString());       // no location
        movimiento(a1, 1, QDate(2025, 4, 9), QStringLiteral("A"), 100, 1);                      // after the date
        movimiento(a1, 1, QDate(2025, 3, 2), QStringLiteral("U"), 8, 1, false);                 // unconfirmed

        FiltroUbicacion f;
        f.fecha = QDate(2025, 3, 31);
        std::vector<ArticuloUbicaciones> r = existencias_por_ubicacion(f);
        QCOMPARE(r.size(), size_t(2));
        QCOMPARE(r[0].filas.size(), size_t(3));
        QCOMPARE(r[0].subtotal(), 16.0);
        QCOMPARE(r[1].codigo, QStringLiteral("U"));
        QVERIFY(r[1].filas.empty());

        Hoja h;
        h.set_columnas(9);
        h.set_filas(6);
        QCOMPARE(llenar_inventario_ubicacion(h, r), 16.0);
        // Row 6 article, 7 warehouse, 8-9 locations, 10 empty, 11 warehouse, 12 location,
        // 13 subtotal, 14 next article (heading only), 15 grand total, 16 empty.
        QCOMPARE(h.texto(1, 6), QStringLiteral("A Artículo A"));
        QCOMPARE(h.texto(2, 7), QString::number(a1) + QStringLiteral(" Principal"));
        QCOMPARE(h.texto(9, 7), QStringLiteral("TOTAL"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("01-01-01 Fondo"));
        QCOMPARE(h.numero(9, 8), 4.0);
        QCOMPARE(h.numero(9, 9), 7.0);
        QCOMPARE(h.texto(2, 10), QString());
        QCOMPARE(h.texto(2, 11), QString::number(a2) + QStringLiteral(" Depósito"));
        QCOMPARE(h.numero(9, 12), 5.0);
        QCOMPARE(h.numero(9, 13), 16.0);
        QCOMPARE(h.texto(1, 14), QStringLiteral("U Artículo U"));
        QCOMPARE(h.texto(8, 15), QStringLiteral("Total General:"));
        QCOMPARE(h.numero(9, 15), 16.0);
        QCOMPARE(h.filas(), 16);

        // One location limits the articles and their rows.
        f.almacen = a1;
        f.ubicacion = u2;
        r = existencias_por_ubicacion(f);
        QCOMPARE(r.size(), size_t(1));
        QCOMPARE(r[0].filas.size(), size_t(1));
        QCOMPARE(r[0].filas[0].existencia, 4.0);
        // An article code that is no article gives nothing.
        f = FiltroUbicacion{};
        f.fecha = QDate(2025, 3, 31);
        f.articulo = QStringLiteral("NO");
        QVERIFY(existencias_por_ubicacion(f).empty());
        // An article whose only line has no location is listed, without rows; the code asked in
        // other letters finds it, and a line written in other letters counts for its article.
        articulo(QStringLiteral("N"));
        movimiento(a1, 1, QDate(2025, 3, 3), QStringLiteral("N"), 2, 1, true, QString());
        f.articulo = QStringLiteral("n");
        r = existencias_por_ubicacion(f);
        QCOMPARE(r.size(), size_t(1));
        QCOMPARE(r[0].codigo, QStringLiteral("N"));
        QVERIFY(r[0].filas.empty());
        movimiento(a2, 1, QDate(2025, 3, 3), QStringLiteral("n"), 6, 1);
        r = existencias_por_ubicacion(f);
        QCOMPARE(r.size(), size_t(1));
        QCOMPARE(r[0].filas.size(), size_t(1));
        QCOMPARE(r[0].filas[0].almacen, a2);
        QCOMPARE(r[0].subtotal(), 6.0);
        f.articulo.clear();
        r = existencias_por_ubicacion(f);
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[1].codigo, QStringLiteral("N"));
        QCOMPARE(r[0].subtotal(), 16.0);
        Q_UNUSED(u1);
    }

    // The report writes each article as it is read: a read of the articles that fails part way
    // keeps the articles before it, writes no grand total, leaves the sheet open to editing and
    // shows the failure. SQLite fails at the third article; MariaDB before the first.
    void reporte_fallido_a_mitad() {
        EmpresaPrueba emp(Esquema::Completa);
        const int a1 = almacen(QStringLiteral("Principal"));
        for (const char* c : {"A", "B", "C", "D"}) {
            articulo(QString::fromLatin1(c));
            movimiento(a1, 1, QDate(2025, 3, 1), QString::fromLatin1(c), 2, 1);
        }
        crear_lectura_fallida(emp.conexion(), QStringLiteral("articulos"), QStringLiteral("codigo = 'C'"));
        FrmInvUbi f;
        // the date "Al:" and the frame of the filters go by their own names
        QCOMPARE(f.findChild<QDateEdit*>(QStringLiteral("DTPHasta")), f.DTPDesde);
        QCOMPARE(f.findChild<QGroupBox*>(QStringLiteral("Frame2")), f.fraSeleccion);
        QVERIFY(!f.findChild<QDateEdit*>(QStringLiteral("DTPDesde")) && !f.DTPHasta);
        f.DTPDesde->setDate(QDate(2025, 3, 31));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        f.VerReporte();
        guion().verificar();
        const Hoja& h = f.hoja();
        QStringList textos;
        for (int fila = 6; fila <= h.filas(); ++fila) textos << h.texto(1, fila) + h.texto(8, fila);
        // (an article takes its heading, its warehouse, its location and its subtotal; the row after
        // B's is the one the next article would take)
        const QStringList esperados = emp.conexion().es_sqlite()
                                          ? QStringList{QStringLiteral("A Artículo A"), {}, {}, {}, QStringLiteral("B Artículo B"), {}, {}, {}, {}}
                                          : QStringList{QString()};
        QCOMPARE(textos, esperados);
        if (emp.conexion().es_sqlite()) QCOMPARE(h.numero(9, 13), 2.0);
        QVERIFY(!h.bloqueada(9, 6));
    }
};

MORVEL_TEST_DB(PruebaExistenciaUbicacion)
#include "prueba_existencia_ubicacion.moc"
