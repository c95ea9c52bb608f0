// The stock of two lists of articles read together (a document's lines with a warehouse, per
// warehouse, and those without one, in every warehouse): each figure to the bit that of the list
// read alone (and, in every warehouse, that of the read of every article), whether the lines since
// the balances' cut are fractional or whole, in one list or both, read one after another (a pair
// after a fractional one reads those lines the headers' way at once).
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <cmath>
#include <cstring>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// Each row of `r` is the row of `todos` (another read) of the same article and warehouse, to the
// bit, and every row of `todos` of an article asked is in `r`.
void como_todos(const ExistenciasFecha& r, const ExistenciasFecha& todos, const QStringList& pedidos, bool por_almacen, const char* que) {
    int filas = 0;
    for (const ExistenciaFecha& x : todos.filas()) {
        if (!pedidos.contains(x.codigo, Qt::CaseInsensitive)) continue;
        ++filas;
        const ExistenciaFecha* y = r.buscar(x.codigo, x.almacen);
        const QString donde = QStringLiteral("%1: %2 almacén %3").arg(QLatin1String(que), x.codigo).arg(x.almacen);
        QVERIFY2(y, qPrintable(donde));
        QVERIFY2(std::memcmp(&y->existencia, &x.existencia, sizeof(double)) == 0,
                 qPrintable(donde + QStringLiteral(": %1 y %2").arg(y->existencia, 0, 'g', 17).arg(x.existencia, 0, 'g', 17)));
        QCOMPARE(y->almacen, por_almacen ? x.almacen : 0);
    }
    QCOMPARE(int(r.filas().size()), filas);
}

}  // namespace

class PruebaExistenciasListas : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
    }

    void dos_listas_como_todos() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno")), w2 = almacen(QStringLiteral("Dos"));
        for (const char* a : {"A", "B", "C", "G", "H"}) articulo(QString::fromLatin1(a));
        // Balanced months with three or more fractional rows of an article, in each warehouse and
        // in all; since the cut fractional lines in headers written newest first (their numbers
        // run against their dates), an exit, a whole article and one without movements (H).
        for (const int mes : {3, 4, 5}) {
            movimiento(w1, 1, QDate(2025, mes, 3), "A", 0.1 * mes + 0.05, 2);
            movimiento(w2, 1, QDate(2025, mes, 4), "A", 0.7 / mes, 2);
            movimiento(w1, 1, QDate(2025, mes, 5), "B", 1.0 / 3 + mes, 3);
            movimiento(w1, 1, QDate(2025, mes, 6), "C", 4, 3);
        }
        for (int dia = 9; dia >= 2; --dia) {
            movimiento(dia % 2 ? w1 : w2, 1, QDate(2025, 6, dia), "A", 0.1 * dia + 0.3, 2);
            movimiento(w1, dia % 3 ? 1 : -1, QDate(2025, 6, dia), "B", 0.01 * dia + 0.2, 3);
            movimiento(w2, 1, QDate(2025, 6, dia), "G", 1.0 / 7, 1);
            movimiento(w1, 1, QDate(2025, 6, dia), "C", 2, 3);
        }
        // the lines of a document: those with a warehouse (A twice, one in small letters) and those
        // without (an article in both lists, one with no movement)
        FiltroExistencias uno, todos;
        uno.fecha = todos.fecha = QDate(2025, 6, 10);
        uno.por_almacen = true;
        uno.articulos = QStringList{"A", "B", "a", "C", "G"};
        todos.articulos = QStringList{"B", "G", "H", "C"};
        FiltroExistencias cada_articulo = todos;
        cada_articulo.articulos.clear();
        const auto comparar = [&](const char* que) {
            const auto [por_almacen, en_todos] = existencias_a_fecha(uno, todos);
            como_todos(por_almacen, existencias_a_fecha(uno), uno.articulos, true, que);
            como_todos(en_todos, existencias_a_fecha(cada_articulo), todos.articulos, false, que);
            como_todos(en_todos, existencias_a_fecha(todos), todos.articulos, false, que);
            for (const ExistenciaFecha& x : por_almacen.filas())
                QVERIFY(std::fabs(x.existencia - existencia_articulo_a_fecha(x.codigo, uno.fecha, x.almacen)) < 1e-9);
            QCOMPARE(en_todos.buscar("H"), nullptr);
        };
        comparar("primera lectura");
        comparar("otra lectura");
        {
            const ExistenciasFecha en_todos = existencias_a_fecha(uno, todos).second;
            // (1/3 kept to five decimals on MariaDB)
            QVERIFY2(std::fabs(en_todos.existencia("B") - 13.48) < 1e-4, qPrintable(QString::number(en_todos.existencia("B"), 'g', 17)));
            QVERIFY(std::fabs(en_todos.existencia("B") - existencia_articulo_a_fecha("B", todos.fecha)) < 1e-9);
            QCOMPARE(en_todos.existencia("C"), 28.0);
        }
        // whole quantities since the cut: the headers' way finds them so, the next reads through the
        // articles' index
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv "
                                           "WHERE mi_fecha >= ?)"),
                            {QDate(2025, 6, 1)});
        for (const char* que : {"enteras", "enteras otra vez"}) {
            const auto [por_almacen, en_todos] = existencias_a_fecha(uno, todos);
            como_todos(por_almacen, existencias_a_fecha(uno), uno.articulos, true, que);
            como_todos(en_todos, existencias_a_fecha(cada_articulo), todos.articulos, false, que);
        }
        // fractional again in one list only (the other whole), then in both
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0.35 WHERE mid_cod_art = 'G'"));
        FiltroExistencias solo = uno;
        solo.articulos = QStringList{"C", "A"};
        const auto [solo_c, en_todos] = existencias_a_fecha(solo, todos);
        como_todos(solo_c, existencias_a_fecha(solo), solo.articulos, true, "una lista entera");
        como_todos(en_todos, existencias_a_fecha(cada_articulo), todos.articulos, false, "una lista entera");
        QCOMPARE(en_todos.existencia("C"), 20.0);
        comparar("fraccionarias otra vez");
    }
};

MORVEL_TEST_DB(PruebaExistenciasListas)
#include "prueba_existencias_listas.moc"
