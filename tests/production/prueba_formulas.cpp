// Bills of materials: saving, loading and deleting with their lines, the lots of a product, the
// production routines and the duration of a work period.
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "production/formulas.h"
#include "production/frm_secuencia.h"
#include "core/hoja/hoja.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Base {
    int almacen = 0, unidad = 0, maquina = 0;
};

Base base() {
    Base b;
    b.almacen = almacen_prod(QStringLiteral("Planta"));
    b.unidad = unidad_prod(QStringLiteral("KG"));
    b.maquina = maquina_prod(QStringLiteral("M1"), QStringLiteral("Mezcladora"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), b.almacen);
    articulo_prod(QStringLiteral("PT2"), QStringLiteral("Torta"), b.almacen);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), b.almacen);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), b.almacen);
    return b;
}

Formula formula(const Base& b, const QString& producto, int almacen) {
    Formula f;
    f.enc_art = producto;
    f.enc_maq = b.maquina;
    f.enc_cant = 10;
    f.enc_uni = b.unidad;
    f.enc_hora = 1.5;
    f.enc_min = 1;
    f.enc_obser = QStringLiteral("Receta base");
    f.enc_lote = 77;  // a new bill takes the product's next lot instead
    f.enc_batch = true;
    f.enc_total = 8.25;
    f.enc_alm = almacen;
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), b.unidad, 8, true, false},
                   {0, QStringLiteral("SAL"), QStringLiteral("Sal"), b.unidad, 0.25, false, true},
                   {0, QStringLiteral("SAL"), QString(), b.unidad, 5, false, false}};  // no description: skipped
    return f;
}

}  // namespace

class PruebaFormulas : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void guardar_cargar_y_lotes() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        QCOMPARE(siguiente_id_formula(), 1);
        QCOMPARE(siguiente_lote_formula(QStringLiteral("PT")), 1);

        const int id1 = guardar_formula(formula(b, QStringLiteral("PT"), b.almacen));
        const int id2 = guardar_formula(formula(b, QStringLiteral("PT"), 0));  // no discharge warehouse
        const int id3 = guardar_formula(formula(b, QStringLiteral("PT2"), 0));
        QCOMPARE(QList<int>({id1, id2, id3}), QList<int>({1, 2, 3}));
        QCOMPARE(contar_prod(QStringLiteral("SELECT enc_lote FROM enccomponente WHERE enc_id = ?"), {id2}), 2);
        QCOMPARE(contar_prod(QStringLiteral("SELECT enc_lote FROM enccomponente WHERE enc_id = ?"), {id3}), 1);
        QCOMPARE(siguiente_lote_formula(QStringLiteral("PT")), 3);
        QCOMPARE(siguiente_id_formula(), 4);
        // The flags as stored: Batch and Fijo take the dialect's True, Merma takes 1.
        QCOMPARE(contar_prod(QStringLiteral("SELECT enc_batch FROM enccomponente WHERE enc_id = 1")), -1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT ren_fijo FROM rencomponente WHERE ren_art = 'HAR' AND ren_com = 1")), -1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT ren_merma FROM rencomponente WHERE ren_art = 'SAL' AND ren_com = 1")), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM rencomponente WHERE ren_com = 1")), 2);

        Formula f;
        QVERIFY(cargar_formula(id1, f));
        QCOMPARE(f.enc_art, QStringLiteral("PT"));
        QCOMPARE(f.enc_alm, b.almacen);
        QCOMPARE(f.enc_lote, 1);
        QCOMPARE(f.enc_min, 1);
        QVERIFY(f.enc_batch && !f.enc_der);
        QCOMPARE(f.enc_total, 8.25);
        QCOMPARE(int(f.renglones.size()), 2);
        Formula sin_almacen;
        QVERIFY(cargar_formula(id2, sin_almacen));
        QCOMPARE(sin_almacen.enc_alm, 0);

        // Editing: a line changed, a line added, the header kept with its id and lot.
        f.renglones[0].ren_cant = 9;
        f.renglones.push_back({0, QStringLiteral("PT2"), QStringLiteral("Torta"), b.unidad, 1, false, false});
        f.enc_obser = QStringLiteral("Receta nueva");
        QCOMPARE(guardar_formula(f), id1);
        Formula g;
        QVERIFY(cargar_formula(id1, g));
        QCOMPARE(g.enc_obser, QStringLiteral("Receta nueva"));
        QCOMPARE(int(g.renglones.size()), 3);
        QCOMPARE(valor_prod(QStringLiteral("SELECT ren_cant FROM rencomponente WHERE ren_id = ?"), {f.renglones[0].ren_id}).toDouble(),
                 9.0);
        QVERIFY(!cargar_formula(99, g));
    }

    void secuencias() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        for (const char* c : {"M", "A", "B", "C"}) articulo_prod(QLatin1String(c), QLatin1String(c), b.almacen);
        auto bill = [&](const char* producto, QStringList componentes) {
            Formula f;
            f.enc_art = QLatin1String(producto);
            f.enc_maq = b.maquina;
            f.enc_uni = b.unidad;
            f.enc_cant = 1;
            for (const QString& c : componentes) f.renglones.push_back({0, c, c, b.unidad, 1, false, false});
            return guardar_formula(f);
        };
        const int m = bill("M", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("SAL")});
        const int a1 = bill("A", {QStringLiteral("C")});
        const int a2 = bill("A", {});
        const int b1 = bill("B", {QStringLiteral("HAR")});
        const int c1 = bill("C", {QStringLiteral("A")});  // consumes A again: the branch must stop
        QList<int> ids;
        for (const FilaSecuencia& f : secuencias_produccion(m)) ids << f.enc_id;
        // Branch of A1: C1, then the two formulas of A that feed C1, A1 listed again but not
        // descended into (it is in the branch already) and A2; then A2 and B1 on their own.
        QCOMPARE(ids, QList<int>({a1, c1, a1, a2, a2, b1}));
        QCOMPARE(secuencias_produccion(m)[0].descripcion, QStringLiteral("A / Lote:1"));
        QVERIFY(secuencias_produccion(b1).empty());
        traspaso_produccion().produccion_batch = m;
        FrmSecuencia w;
        QCOMPARE(w.lista().filas(), 6);
        QCOMPARE(w.lista().texto(1, 2), QStringLiteral("C"));
        QVERIFY(!w.lista().editable(1, 2) && !w.lista().editable(2, 6));  // read only

        // No cycle: E1 feeds D1 and F1 (both of D1's level) and is listed once there, then again
        // below F1 with its own branch (G1), which it gives at each level it stands on.
        for (const char* c : {"N", "D", "E", "F", "G"}) articulo_prod(QLatin1String(c), QLatin1String(c), b.almacen);
        const int n = bill("N", {QStringLiteral("D")});
        const int d1 = bill("D", {QStringLiteral("E"), QStringLiteral("F")});
        const int e1 = bill("E", {QStringLiteral("G")});
        const int f1 = bill("F", {QStringLiteral("E")});
        const int g1 = bill("G", {QStringLiteral("SAL")});
        ids.clear();
        for (const FilaSecuencia& f : secuencias_produccion(n)) ids << f.enc_id;
        QCOMPARE(ids, QList<int>({d1, e1, f1, e1, g1, g1}));
    }

    void un_fallo_no_deja_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        // A second line of the same article is refused by an index the test adds: the header and
        // the first line written before it must go too.
        conexion().ejecutar(QStringLiteral("CREATE UNIQUE INDEX prueba_unica ON rencomponente (ren_com, ren_art)"));
        Formula f = formula(b, QStringLiteral("PT"), 0);
        f.renglones.push_back({0, QStringLiteral("HAR"), QStringLiteral("Harina otra vez"), b.unidad, 1, false, false});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_formula(f));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enccomponente")), 0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM rencomponente")), 0);
    }

    void eliminar() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int libre = guardar_formula(formula(b, QStringLiteral("PT"), 0));
        const int con_orden = guardar_formula(formula(b, QStringLiteral("PT"), 0));
        const int con_movimiento = guardar_formula(formula(b, QStringLiteral("PT2"), 0));
        orden_prod(con_orden, QStringLiteral("PT"), 5, QDate(2026, 3, 1), QStringLiteral("PENDIENTE"), 5);
        const int mov = movimiento_prod(b.almacen, 1, QDate(2026, 3, 1), QStringLiteral("PT2"), 1, 1);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_batch = ? WHERE mi_id = ?"), {con_movimiento, mov});

        // One line deleted at once.
        const int linea = contar_prod(QStringLiteral("SELECT MIN(ren_id) FROM rencomponente WHERE ren_com = ?"), {con_orden});
        eliminar_renglon_formula(linea);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM rencomponente WHERE ren_com = ?"), {con_orden}), 1);
        // A bill is deleted with its lines whether or not orders or movements name it; they keep it named.
        for (int id : {libre, con_orden, con_movimiento}) {
            eliminar_formula(id);
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enccomponente WHERE enc_id = ?"), {id}), 0);
            QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM rencomponente WHERE ren_com = ?"), {id}), 0);
        }
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM orden_prod WHERE op_batch = ?"), {con_orden}), 1);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_batch = ?"), {con_movimiento}), 1);
    }

    void rutinas_de_formulas_y_ordenes() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int id = guardar_formula(formula(b, QStringLiteral("PT"), 0));
        TraspasoProduccion& t = traspaso_produccion();
        t.formula_total = -1;
        QCOMPARE(describir_formula_produccion(id), QStringLiteral("Pan / Nro Lote: 1"));
        QCOMPARE(t.formula_total, 8.25);
        QCOMPARE(t.formula_es_batch, short(-1));
        t.formula_total = -2;
        QCOMPARE(describir_formula_produccion(99), QString());
        QCOMPARE(t.formula_total, -2.0);
        QCOMPARE(describir_unidad_formula(id), QStringLiteral("KG"));
        QCOMPARE(buscar_producto_formula(id), QStringLiteral("PT"));
        QVERIFY(articulo_tiene_formula(QStringLiteral("PT")));
        QVERIFY(!articulo_tiene_formula(QStringLiteral("HAR")));  // only a component
        t.produccion_batch = id;
        QCOMPARE(cantidad_base_formula_actual(), 10.0);

        const int op = orden_prod(id, QStringLiteral("PT"), 50, QDate(2026, 3, 1), QStringLiteral("PENDIENTE"), 5);
        QCOMPARE(buscar_batch_orden_produccion(op), id);
        QCOMPARE(buscar_producto_orden_produccion(op), QStringLiteral("PT"));
        QCOMPARE(cantidad_orden_produccion(op), 50.0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cantidad_orden_produccion(op + 100));
        QCOMPARE(leer_campo_orden_produccion(op, QStringLiteral("op_status")).toString(), QStringLiteral("PENDIENTE"));
        QCOMPARE(leer_campo_orden_produccion(op + 100, QStringLiteral("op_status")).toString(), QString());
        QCOMPARE(siguiente_id_orden_produccion(), op + 1);
        // Two daily productions of 30 and 20, the second annulled (its produced quantity set to 0).
        entrada_produccion(b.almacen, QDate(2026, 3, 2), QStringLiteral("PT"), 30, op);
        const int anulada = entrada_produccion(b.almacen, QDate(2026, 3, 3), QStringLiteral("PT"), 20, op);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = 0 WHERE mid_id_mov = ?"), {anulada});
        QCOMPARE(cantidad_producida_orden(op), 30.0);
        QCOMPARE(cantidad_producida_orden(op + 100), 0.0);
        QCOMPARE(cantidades_producidas_ordenes({op, op + 100}).value(op), 30.0);
        QCOMPARE(siguiente_numero_orden_movimiento(), op + 1);
        QVERIFY(buscar_renglon_movimiento(anulada, b.almacen) > 0);
        traspaso().almacen_actual = b.almacen;
        QVERIFY(buscar_ubicacion_venta_por_almacen() > 0);
    }

    void existencia_antes_de_un_movimiento() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        const QDate d(2026, 4, 10);
        movimiento_prod(b.almacen, 1, d.addDays(-1), QStringLiteral("HAR"), 100, 1);
        const int m1 = movimiento_prod(b.almacen, 1, d, QStringLiteral("HAR"), 10, 1);
        movimiento_prod(b.almacen, -1, d, QStringLiteral("HAR"), 4, 1);
        movimiento_prod(b.almacen, 1, d.addDays(1), QStringLiteral("HAR"), 1000, 1);
        const QString har = QStringLiteral("HAR");
        QCOMPARE(existencia_antes_de_movimiento(har, d, 0, 0, {}, 0, 0), 100.0);          // end of the day before
        QCOMPARE(existencia_antes_de_movimiento(har, d, b.almacen, 0, {}, 0, m1), 110.0);  // up to and with m1
        QCOMPARE(existencia_antes_de_movimiento(har, d, b.almacen + 50, 0, {}, 0, m1), 0.0);
        // An unconfirmed movement does not count.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ?"), {m1});
        QCOMPARE(existencia_antes_de_movimiento(har, d, 0, 0, {}, 0, m1), 100.0);
    }
};

// Two workstations on one server: the next bill id and lot are read under a lock that the other
// workstation waits for.
class PruebaNumerosProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void el_siguiente_numero_espera_al_otro() {
        EmpresaPrueba e(Esquema::Completa);
        const Base b = base();
        guardar_formula(formula(b, QStringLiteral("PT"), 0));
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        const QString pedir_id = QStringLiteral("SELECT enc_id FROM enccomponente ORDER BY enc_id DESC LIMIT 1 FOR UPDATE");
        const QString pedir_lote =
            QStringLiteral("SELECT enc_lote FROM enccomponente WHERE enc_art = 'PT' ORDER BY enc_lote DESC LIMIT 1 FOR UPDATE");
        Conexion& c = conexion();
        for (int caso = 0; caso < 2; ++caso) {
            c.iniciar_transaccion();
            QCOMPARE(caso == 0 ? siguiente_id_formula() : siguiente_lote_formula(QStringLiteral("PT")), 2);
            otra.iniciar_transaccion();
            QVERIFY(!otra.intentar(caso == 0 ? pedir_id : pedir_lote));  // waits, then gives up
            otra.deshacer_todo();
            c.deshacer();
            otra.iniciar_transaccion();
            QVERIFY(otra.intentar(caso == 0 ? pedir_id : pedir_lote));
            otra.deshacer_todo();
        }
    }
};

class PruebaRutinasProduccion : public QObject {
    Q_OBJECT
private slots:
    void escalar_data() {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<QString>("componente");
        QTest::addColumn<double>("esperado");
        QTest::newRow("base 0: per unit") << 0.0 << 10.0 << "2" << 20.0;
        QTest::newRow("base 4") << 4.0 << 10.0 << "2" << 5.0;
        QTest::newRow("negative base") << -1.0 << 3.0 << "2" << 6.0;
        QTest::newRow("regional decimals") << 2.0 << 3.0 << "1,5" << 2.25;
        QTest::newRow("dot decimals") << 2.0 << 3.0 << "1.5" << 2.25;
        QTest::newRow("batch of one") << 1.0 << 7.0 << "0,125" << 0.875;
        QTest::newRow("empty text") << 4.0 << 10.0 << "" << 0.0;
        QTest::newRow("not a number") << 4.0 << 10.0 << "abc" << 0.0;
    }
    void escalar() {
        QFETCH(double, base);
        QFETCH(double, cantidad);
        QFETCH(QString, componente);
        QFETCH(double, esperado);
        QCOMPARE(escalar_cantidad_formula(base, cantidad, componente), esperado);
    }

    void horas_data() {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        QTest::addColumn<double>("horas");
        QTest::newRow("day shift") << QTime(8, 0) << QTime(16, 30) << 8.5;
        QTest::newRow("night shift through midnight") << QTime(22, 0) << QTime(6, 0) << 8.0;
        QTest::newRow("seconds ignored") << QTime(8, 0, 59) << QTime(8, 20, 1) << 0.33;
        QTest::newRow("no time") << QTime() << QTime(6, 0) << 0.0;
        QTest::newRow("same time") << QTime(7, 0) << QTime(7, 0) << 0.0;
    }
    void horas() {
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(double, horas);
        QCOMPARE(horas_trabajadas(inicio, fin), horas);
    }
};

MORVEL_TEST_DB(PruebaFormulas)
MORVEL_TEST_MARIADB(PruebaNumerosProduccion)
MORVEL_TEST(PruebaRutinasProduccion)
#include "prueba_formulas.moc"
