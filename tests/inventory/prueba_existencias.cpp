// Stock, value and cost of an article at a date, and the small cost and price lookups.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/negocio/existencias.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "core/valores.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <optional>

using namespace morvel;
using namespace morvel::prueba;

namespace {
const QDate d1(2025, 3, 1), d2(2025, 3, 2), d3(2025, 3, 3), d4(2025, 3, 4), d5(2025, 3, 5);
const QString A = QStringLiteral("A");

// On SQLite, counts the statements run through the connection that read the schema's table (a
// look at the triggers), from its construction to its end.
struct MiradasEsquema {
    sqlite3* h = nullptr;
    int veces = 0;
    explicit MiradasEsquema(Conexion& c) {
        const QVariant v = c.db().driver()->handle();
        if (!c.es_sqlite() || qstrcmp(v.typeName(), "sqlite3*") != 0) return;
        h = *static_cast<sqlite3* const*>(v.constData());
        sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &MiradasEsquema::sentencia, this);
    }
    ~MiradasEsquema() {
        if (h) sqlite3_trace_v2(h, 0, nullptr, nullptr);
    }
    MiradasEsquema(const MiradasEsquema&) = delete;
    MiradasEsquema& operator=(const MiradasEsquema&) = delete;
    static int sentencia(unsigned, void* yo, void*, void* texto) {
        if (std::strstr(static_cast<const char*>(texto), "sqlite_master")) ++static_cast<MiradasEsquema*>(yo)->veces;
        return 0;
    }
};
}  // namespace

class PruebaExistencias : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    void existencia_a_fecha() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"), 5);
        for (const char* c : {"A", "B", "C"}) articulo(QString::fromLatin1(c));
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 0.0);
        QCOMPARE(valor_inventario_articulo_a_fecha(A, 0, d5), 0.0);
        QCOMPARE(calcular_costo_promedio_anterior(A, d5, 0, 7.5, 0, false, 0), 7.5);

        movimiento(w1, 1, d1, A, 10, 4);
        movimiento(w1, -1, d2, A, 4, 9);
        QCOMPARE(existencia_articulo_a_fecha(A, d2), 6.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d1), 10.0);  // the exit of the next day is not counted
        QCOMPARE(existencia_articulo_a_fecha(A, d1.addDays(-1)), 0.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w1), 6.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w2), 0.0);

        // An unconfirmed exit, and a line whose location does not exist, count nothing.
        movimiento(w1, 1, d1, QStringLiteral("B"), 10, 4);
        movimiento(w1, -1, d2, QStringLiteral("B"), 4, 9, false);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), d5), 10.0);
        movimiento(w1, 1, d1, QStringLiteral("C"), 10, 4, true, QStringLiteral("Ninguna"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("C"), d5), 0.0);

        // A user of branch 3 counts only the warehouses of branch 3 ...
        movimiento(w2, 1, d3, A, 5, 4);
        sesion().usuario_sede = 3;
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w2), 0.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 0.0);
        // ... but the stock stored with the article is the company's, whoever writes.
        movimiento(w2, 1, d4, A, 1, 4);
        QCOMPARE(existencia_guardada(A), 12.0);
        QCOMPARE(existencia_total_articulo_a_fecha(A, d5), 12.0);
        sesion().usuario_sede = 5;
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 6.0);
        sesion().usuario_sede = 0;
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 12.0);
    }

    void lote_y_movimiento_excluido() {
        EmpresaPrueba e(Esquema::Completa);
        const int w = almacen(QStringLiteral("Uno"));
        articulo(A);
        const int m1 = movimiento(w, 1, d1, A, 10, 4);
        const int m2 = movimiento(w, 1, d3, A, 5, 4);
        movimiento(w, -1, d3, A, 2, 9);
        movimiento(w, 1, d2, A, 3, 4);   // an entry numbered after m2, dated before it
        movimiento(w, -1, d2, A, 1, 9);  // an exit numbered after m2, dated before it
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L1' WHERE mid_id_mov = ?"), {m1});
        QCOMPARE(existencia_articulo_a_fecha(A, d5, 0, 0, QStringLiteral("L1")), 10.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, 0, 0, QStringLiteral("null")), 15.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, 0, 0, QString(), 0, m2), 7.0);
        const int ubic = a_entero(valor(QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_almacen = ?"), {w}));
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w, ubic), 15.0);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w, ubic + 100), 0.0);
    }

    void costo_anterior() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulo(A);
        const int m1 = movimiento(w1, 1, d1, A, 10, 4);
        const int m2 = movimiento(w2, 1, d1, A, 10, 6);  // same date, higher line number: average 5
        QCOMPARE(calcular_costo_promedio_anterior(A, d1, 0, 99, 0, false, 0), 5.0);
        QCOMPARE(calcular_costo_promedio_anterior(A, d1, 0, 99, 0, true, 0), 6.0);
        QCOMPARE(calcular_costo_promedio_anterior(A, d1, 0, 99, m2, false, 0), 4.0);
        QCOMPARE(calcular_costo_promedio_anterior(A, d1, 0, 99, 0, false, w1), 4.0);
        QCOMPARE(calcular_costo_promedio_anterior(A, d1.addDays(-1), 0, 99, 0, false, 0), 99.0);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 4.5 WHERE mid_id_mov = ?"), {m2});
        QCOMPARE(calcular_costo_promedio_anterior(A, d5, 123, 99, 0, false, 0), 4.5);

        // The latest entry has no average: it is rebuilt from the entries of its day on,
        // taking off the sales in between (transfers are left out).
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 0 WHERE mid_id_mov = ?"), {m2});
        const int venta = movimiento(w1, -1, d2, A, 4, 9);
        QCOMPARE(calcular_costo_promedio_anterior(A, d5, 10, 99, 0, false, 0), 2.5);  // (10 x 4 + 0 x 6) / 16
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_mov = 4 WHERE mi_id = ?"), {venta});
        QCOMPARE(calcular_costo_promedio_anterior(A, d5, 10, 99, 0, false, 0), 2.0);  // (10 x 4 + 0 x 10) / 20
        // With only that entry since its date, the result is its average of 0.
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ?"), {m1});
        QCOMPARE(calcular_costo_promedio_anterior(A, d5, 10, 99, 0, false, 0), 0.0);
        // costo_promedio_anterior of the shared routines answers with the engine.
        QCOMPARE(costo_promedio_anterior(A, d5, 10, 99, 0, false, 0), 0.0);
    }

    // The costs of several articles read at once are each article's own cost before the date, for
    // the codes whose latest priced entry is spelt as asked (the others are left to that routine);
    // the stock of an exit's articles written at once is each article's own sum.
    void costos_y_existencias_de_varios_articulos() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        const QString B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D"), E = QStringLiteral("E"),
                      N = QStringLiteral("MÁT-Ñ");
        for (const QString& c : {A, B, C, D, E, N}) articulo(c);
        movimiento(w1, 1, d1, A, 10, 4);
        movimiento(w2, 1, d2, A, 10, 6);
        movimiento(w1, 1, d2, A, 5, 8);      // the same day, a later line: the one taken
        movimiento(w1, 1, d5, A, 5, 50);     // after the date
        movimiento(w1, -1, d3, A, 2, 9);     // a priced exit
        movimiento(w1, 1, d1, B, 4, 3);
        movimiento(w1, 1, d2, QStringLiteral("b"), 4, 5);  // the latest, spelt otherwise
        movimiento(w1, 1, d1, C, 3, 2);
        const int sin_promedio = movimiento(w1, 1, d2, C, 3, 4);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 0 WHERE mid_id_mov = ?"), {sin_promedio});
        movimiento(w1, 1, d1, D, 3, 0);      // no price
        movimiento(w1, 1, d1, E, 0, 5);      // no quantity
        movimiento(w2, 1, d2, N, 1.5, 7.25);
        const QStringList codigos{A, B, QStringLiteral("b"), C, D, E, N, A};
        const QHash<QString, double> costos = costos_de_ultimas_entradas(codigos, d3);
        if (conexion().es_sqlite()) {
            QStringList dados = costos.keys();
            dados.sort();
            QCOMPARE(dados, (QStringList{A, N, QStringLiteral("b")}));
            for (auto i = costos.cbegin(); i != costos.cend(); ++i)
                QVERIFY2(*i == calcular_costo_promedio_anterior(i.key(), d3, 0, 0, 0, false, 0), qPrintable(i.key()));
            QCOMPARE(costos.value(A), 5.6);  // (20 x 5 + 5 x 8) / 25
        } else {
            QVERIFY(costos.isEmpty());
        }

        // an exit whose lines leave their articles' stock, written afterwards at once
        Traspaso& t = traspaso();
        t.almacen_actual = w1;
        t.movimiento_signo = -1;
        t.movimiento_inventario_id = 0;
        EncabezadoMovimiento m;
        m.mi_fecha = d4;
        m.mi_confirmado = -1;
        m.mi_mov = 1;
        guardar_encabezado_movimiento(m);
        const int salida = t.movimiento_inventario_id;
        const std::vector<std::pair<QString, double>> lineas{{A, 1.1}, {QStringLiteral("b"), 0.3}, {C, 2}, {N, 0.2}, {A, 0.7}};
        std::vector<double> antes;
        for (const QString& c : {A, B, C, N}) antes.push_back(existencia_guardada(c));
        for (const auto& [codigo, cantidad] : lineas) {
            RenglonMovimiento r;
            r.mid_cod_art = codigo;
            r.mid_desc_art = codigo;
            r.cantidad = cantidad;
            r.descripcion_ubicacion = QStringLiteral("Principal");
            r.fecha = d4;
            r.mid_tipo_mov = -1;
            r.existencia_aparte = true;
            guardar_renglon_movimiento(r);
        }
        int k = 0;
        for (const QString& c : {A, B, C, N}) QVERIFY2(existencia_guardada(c) == antes[size_t(k++)], qPrintable(c));
        actualizar_existencias_movimiento(salida, w1, -1);
        for (const QString& c : {A, B, C, N, D}) {
            const double escrita = existencia_guardada(c);
            QVERIFY2(escrita == existencia_total_articulo_a_fecha(c, hoy()), qPrintable(c));
            actualizar_existencia_articulo(c);
            QVERIFY2(existencia_guardada(c) == escrita, qPrintable(c));
        }
        QVERIFY(existencia_guardada(A) == 10 + 10 + 5 + 5 - 2 - 1.1 - 0.7);
        QVERIFY(existencia_guardada(B) == 4 + 4 - 0.3);
    }

    void valor_y_ajuste_mensual() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulo(A);
        articulo(QStringLiteral("T"));
        movimiento(w1, 1, d1, A, 10, 4);
        movimiento(w1, 1, d2, A, 10, 6);
        movimiento(w1, -1, d3, A, 4, 9);  // leaves at the average 5
        QCOMPARE(valor_inventario_articulo_a_fecha(A, 0, d5), 80.0);
        QCOMPARE(valor_inventario_articulo_a_fecha(A, w1, d2), 100.0);
        QCOMPARE(valor_inventario_articulo_a_fecha(A, w2, d5), 0.0);
        // Every entry is the paired half of a transfer: the entries' value is theirs.
        const int m = movimiento(w2, 1, d1, QStringLiteral("T"), 3, 7);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = 1, mi_cod_alm_rel = ? WHERE mi_id = ?"), {w1, m});
        QCOMPARE(valor_inventario_articulo_a_fecha(QStringLiteral("T"), 0, d5), 21.0);

        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cajuste = mid_id_mov WHERE mid_cod_art = 'A' AND mid_tipo_mov = 1"));
        const double ajuste = suma_mensual_movimientos_articulo(A, QDate(2025, 3, 20), QStringLiteral("mid_cajuste"));
        QVERIFY2(ajuste == 1 || ajuste == 2, qPrintable(QString::number(ajuste)));
        QCOMPARE(suma_mensual_movimientos_articulo(A, QDate(2025, 4, 1), QStringLiteral("mid_cajuste")), 0.0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, suma_mensual_movimientos_articulo(A, d1, QStringLiteral("mid_cantidad")));
    }

    void costos_y_precios_a_fecha() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w3 = almacen(QStringLiteral("Tres"));
        articulo(A);
        articulo(QStringLiteral("B"));
        QCOMPARE(costo_promedio_entradas_a_fecha(A, d5), 0.0);
        QCOMPARE(contar_almacenes_con_movimientos(A), short(0));
        cargar_fecha_primer_inventario();
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(1990, 1, 1));

        movimiento(w1, 1, d2, A, 2, 10);
        movimiento(w3, 1, d2, A, 1, 20);
        movimiento(w1, 1, d3, A, 5, 1, false);  // unconfirmed
        movimiento(w1, -1, d3, A, 1, 50);
        movimiento(w1, 1, QDate(2025, 4, 1), A, 5, 1);  // after the date
        QVERIFY(std::fabs(costo_promedio_entradas_a_fecha(A, d5) - 40.0 / 3) < 1e-6);
        QCOMPARE(ultimo_costo_entrada_a_fecha(A, d5), 20.0);
        QCOMPARE(contar_almacenes_con_movimientos(A), short(2));
        cargar_fecha_primer_inventario();
        QCOMPARE(traspaso().fecha_inicio_inventario, d2);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO'"));
        cargar_fecha_primer_inventario();
        QCOMPARE(traspaso().fecha_inicio_inventario, QDate(1990, 1, 1));

        factura(QStringLiteral("FV"), 1, QStringLiteral("V"), QStringLiteral("1"), d1);
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("B"), 1, 15, w1);
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("B"), 1, 0, w1);
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("B"), 1, 12, w1);
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET fecha = ?"), {d1});
        renglon_venta(QStringLiteral("FV"), 1, QStringLiteral("B"), 1, 30, w1);
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET fecha = ? WHERE precio = 30"), {QDate(2025, 4, 1)});
        QCOMPARE(ultimo_precio_venta_a_fecha(QStringLiteral("B"), d5), 15.0);
        QCOMPARE(ultimo_precio_venta_a_fecha(QStringLiteral("B"), d1.addDays(-1)), 0.0);

        conexion().ejecutar(QStringLiteral("UPDATE articulos SET marca = ? WHERE codigo = ?"), {QStringLiteral("Acme"), A});
        articulo(QStringLiteral("C"));
        articulo(QStringLiteral("D"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET marca = 'Beta' WHERE codigo = 'C'"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET marca = 'Acme' WHERE codigo = 'D'"));
        QComboBox combo;
        combo.addItem(QStringLiteral("viejo"));
        llenar_combo_valores_distintos(QStringLiteral("marca"), &combo, QStringLiteral("articulos"), QStringLiteral("ORDER BY marca"));
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("Acme"));
        QCOMPARE(combo.itemText(1), QStringLiteral("Beta"));
    }

    // The average entry cost read over the monthly balances is, to the last bit, the one read
    // over the lines alone (balances dropped): every month built, a cover with a backdated change
    // of its first or of its last month, a history with a fractional entry or an entry whose value
    // is not whole (then read from the lines), and an article without entries, at a day of the
    // month after the cover, at the cover's last day and before any month built. Raising the
    // balances' values shows which articles were read over them.
    void costo_promedio_sobre_saldos_como_sobre_lineas_data() {
        QTest::addColumn<QDate>("cambiado");     // the month given an entry of A after the build
        QTest::addColumn<double>("cantidad_b");  // B's February entry
        QTest::addColumn<double>("precio_b");
        QTest::addColumn<bool>("b_sobre_saldos");
        const QDate ninguno, enero(2025, 1, 1), febrero(2025, 2, 1);
        QTest::addRow("meses construidos") << ninguno << 2.0 << 9.0 << true;
        QTest::addRow("enero cambiado") << enero << 2.0 << 9.0 << true;
        QTest::addRow("febrero cambiado") << febrero << 2.0 << 9.0 << true;
        QTest::addRow("entrada fraccionaria") << ninguno << 2.5 << 9.0 << false;
        QTest::addRow("valor no entero") << ninguno << 2.0 << 9.35 << false;
    }
    void costo_promedio_sobre_saldos_como_sobre_lineas() {
        QFETCH(QDate, cambiado);
        QFETCH(double, cantidad_b);
        QFETCH(double, precio_b);
        QFETCH(bool, b_sobre_saldos);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a));
        movimiento(w1, 1, QDate(2025, 1, 10), A, 5, 10);
        movimiento(w2, 1, QDate(2025, 1, 11), A, 4, 7);
        movimiento(w1, -1, QDate(2025, 1, 20), A, 4, 99);
        movimiento(w1, 1, QDate(2025, 2, 10), A, 3, 20);
        movimiento(w1, 1, QDate(2025, 2, 12), A, 2, 30, false);  // unconfirmed
        movimiento(w1, 1, d1, A, 1, 12);                          // since the cover
        movimiento(w1, 1, QDate(2025, 1, 12), QStringLiteral("B"), 6, 7);
        movimiento(w1, 1, QDate(2025, 2, 11), QStringLiteral("B"), cantidad_b, precio_b);
        movimiento(w1, -1, QDate(2025, 2, 11), QStringLiteral("C"), 1, 5);
        QCOMPARE(preparar_saldos_inventario(d5).meses, 2);
        if (cambiado.isValid()) movimiento(w2, 1, cambiado.addDays(20), A, 2, 16);
        const QList<QDate> dias{d5, QDate(2025, 2, 28), QDate(2025, 1, 15)};
        const QStringList articulos{A, QStringLiteral("B"), QStringLiteral("C")};
        const auto figuras = [&] {
            QList<quint64> r;
            for (const QString& a : articulos)
                for (const QDate& d : dias) r << std::bit_cast<quint64>(costo_promedio_entradas_a_fecha(a, d));
            return r;
        };
        const QList<quint64> sobre_saldos = figuras();
        // A on March 5: 5 x 10 + 4 x 7 + 3 x 20 + 1 x 12 over 13, with the change's 2 x 16
        const double a_esperado = cambiado.isValid() ? 182.0 / 15 : 150.0 / 13;
        QVERIFY(std::fabs(costo_promedio_entradas_a_fecha(A, d5) - a_esperado) < 1e-8);
        QCOMPARE(costo_promedio_entradas_a_fecha(QStringLiteral("C"), d5), 0.0);

        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_valor_entradas = si_valor_entradas + 1000 WHERE si_valor_entradas IS NOT NULL"));
        const QList<quint64> alterados = figuras();
        QVERIFY(alterados[0] != sobre_saldos[0]);
        QCOMPARE(alterados[3] != sobre_saldos[3], b_sobre_saldos);
        QCOMPARE(alterados[5], sobre_saldos[5]);  // (before any month built: the lines)

        descartar_saldos_inventario();
        QCOMPARE(figuras(), sobre_saldos);
    }

    // Averages and totals of fractional entries whose sums a double's additions leave off their
    // five decimals (0.1 + 0.2 + 0.3 is just above 0.6, 8.013 just above itself): the average entry
    // cost (value over quantity), the plain average of the prices and the entries' value of the
    // stock book are the quotient and the sum of the sums at the columns' decimals, to the bit on
    // both back ends, one article at a time and in the inventory adjustment's grouped read, while the server's own quotient would come at nine decimals (13.666666667).
    // The quotients marked lie on a half at the sixth decimal, where the noise or the nine
    // decimals move the figure kept at five.
    void promedios_de_sumas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<double>("valor");     // the entries' value at five decimals
        QTest::addColumn<double>("cantidad");  // their quantity
        QTest::addColumn<double>("precios_sumados");
        QTest::addRow("0,1 + 0,2 + 0,3") << QList<double>{0.1, 0.2, 0.3} << QList<double>{4.1, 3.3, 2.7} << 1.88 << 0.6 << 10.1;
        QTest::addRow("5,008125, en la mitad") << QList<double>{0.6, 0.7, 0.3} << QList<double>{6.07, 4.68, 3.65} << 8.013 << 1.6 << 14.4;
        QTest::addRow("6,546875, en la mitad") << QList<double>{2.2, 0.7, 0.3} << QList<double>{7.83, 2.59, 6.37} << 20.95 << 3.2 << 16.79;
        QTest::addRow("precios 0,1 + 0,2 + 0,3") << QList<double>{1, 1, 1} << QList<double>{0.1, 0.2, 0.3} << 0.6 << 3.0 << 0.6;
        QTest::addRow("cantidades enteras") << QList<double>{2, 1} << QList<double>{10, 21} << 41.0 << 3.0 << 31.0;
    }
    void promedios_de_sumas_fraccionarias() {
        QFETCH(QList<double>, cantidades);
        QFETCH(QList<double>, precios);
        QFETCH(double, valor);
        QFETCH(double, cantidad);
        QFETCH(double, precios_sumados);
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(A);
        for (int i = 0; i < cantidades.size(); ++i) movimiento(w1, 1, d2, A, cantidades[i], precios[i]);
        movimiento(w1, -1, d3, A, cantidades[0], 1);  // an exit, outside the entries' figures
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(costo_promedio_entradas_a_fecha(A, d5)), bits(valor / cantidad));
        // (the inventory adjustment's grouped read of every article's average, the same figure)
        FiltroAjuste f;
        f.fecha = d5;
        const std::vector<FilaAjuste> ajuste = cargar_ajuste_movimientos(f, d5);
        QCOMPARE(int(ajuste.size()), 1);
        QCOMPARE(bits(ajuste[0].precio), bits(valor / cantidad));
        double promedio = 0, total = 0;
        calcular_promedio_valor_movimientos_articulo(A, QString(), 1, promedio, total);
        QCOMPARE(bits(promedio), bits(precios_sumados / double(precios.size())));
        QCOMPARE(bits(total), bits(valor));
        QCOMPARE(bits(sumar_movimientos_articulo_tipo(A, QString(), 1)), bits(cantidad));
    }

    // One article's stock asked again after movements were loaded since its month cover was
    // kept, the cover no longer matching the months built: a load of its own months; every
    // movement and balance deleted before a load of the months before the cover's last one, only
    // those built after it (as a load's routine builds them, up to the month before today's); a
    // load inside an open transaction.
    // The figure is the one over the lines, to the bit; outside a transaction the missing months
    // are built and read (raising the balances of a warehouse moves its next figure), inside one
    // nothing is built, and the months the load's lines were added to (its own and one no line
    // had) are read.
    void existencia_tras_una_carga_sobre_cobertura_guardada_data() {
        QTest::addColumn<bool>("borrar");          // every movement and balance deleted before the load
        QTest::addColumn<bool>("en_transaccion");  // the ask made inside the load's transaction
        QTest::addColumn<QList<QDate>>("meses");   // the months built after the ask
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("en_w1");
        QTest::addColumn<double>("en_w1_alterado");  // once w1's balances are raised by 1000 each
        QTest::addColumn<double>("en_w2");
        const QDate dic(2024, 12, 1), ene(2025, 1, 1), feb(2025, 2, 1), mar(2025, 3, 1);
        QTest::addRow("carga") << false << false << QList<QDate>{dic, ene, feb, mar} << 19.0 << 12.5 << 2012.5 << 6.5;
        QTest::addRow("todo borrado y la carga completada") << true << false << QList<QDate>{dic, ene} << 8.5 << 4.5 << 1004.5 << 4.0;
        QTest::addRow("dentro de la transaccion") << false << true << QList<QDate>{dic, ene, feb, mar} << 19.0 << 12.5 << 2012.5 << 6.5;
    }
    void existencia_tras_una_carga_sobre_cobertura_guardada() {
        QFETCH(bool, borrar);
        QFETCH(bool, en_transaccion);
        QFETCH(QList<QDate>, meses);
        QFETCH(double, total);
        QFETCH(double, en_w1);
        QFETCH(double, en_w1_alterado);
        QFETCH(double, en_w2);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulo(A);
        movimiento(w1, 1, QDate(2025, 1, 10), A, 10, 4);
        movimiento(w2, 1, QDate(2025, 2, 3), A, 2.5, 4);
        movimiento(w1, -1, QDate(2025, 2, 20), A, 3, 9);
        movimiento(w1, 1, d2, A, 1, 4);  // since the cover
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 10.5);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w1), 8.0);
        // (March, the month still running, is kept from its first line on)
        QCOMPARE(meses_construidos(), (QList<QDate>{QDate(2025, 1, 1), QDate(2025, 2, 1), QDate(2025, 3, 1)}));

        if (borrar) {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
            descartar_saldos_inventario();
        }
        std::optional<Transaccion> t;
        t.emplace(c);
        // (an entry before the cover's first month, and others in January)
        movimiento(w2, 1, QDate(2024, 12, 15), A, 4, 5);
        movimiento(w1, 1, QDate(2025, 1, 5), A, 6.5, 5);
        movimiento(w1, -1, QDate(2025, 1, 25), A, 2, 9);
        if (!en_transaccion) {
            t->confirmar();
            t.reset();
            if (borrar) {
                // (February holds no movement: the cover ends before it, and no ask builds it)
                completar_saldos_inventario();
                QCOMPARE(meses_construidos(), (QList<QDate>{QDate(2024, 12, 1), QDate(2025, 1, 1)}));
            }
        }
        const double q = existencia_articulo_a_fecha(A, d5);
        QCOMPARE(q, total);
        QCOMPARE(meses_construidos(), meses);
        QCOMPARE(std::bit_cast<quint64>(q), std::bit_cast<quint64>(existencia_total_articulo_a_fecha(A, d5)));
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w1), en_w1);

        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 1000 WHERE si_cod_art = ? AND si_cod_alm = ?"), {A, w1});
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w1), en_w1_alterado);
        QCOMPARE(existencia_articulo_a_fecha(A, d5, w2), en_w2);
        if (t) t->confirmar();
    }

    // The lines since the cut of the balances, of each direction the ask reads apart (-1, 0 and 1
    // from the cut, those below and above apart), add to the balances as the lines alone give it.
    void lineas_desde_el_corte_de_cada_direccion_data() {
        QTest::addColumn<int>("direccion");
        QTest::addColumn<double>("total");
        QTest::addRow("entrada") << 1 << 13.5;
        QTest::addRow("salida") << -1 << 6.5;
        QTest::addRow("sin direccion") << 0 << 10.0;
        QTest::addRow("mayor") << 2 << 17.0;
        QTest::addRow("menor") << -2 << 3.0;
    }
    void lineas_desde_el_corte_de_cada_direccion() {
        QFETCH(int, direccion);
        QFETCH(double, total);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(A);
        movimiento(w1, 1, QDate(2025, 1, 10), A, 12, 4);
        movimiento(w1, -1, QDate(2025, 2, 20), A, 2, 9);
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 10.0);
        QCOMPARE(meses_construidos(), (QList<QDate>{QDate(2025, 1, 1), QDate(2025, 2, 1)}));
        const int id = movimiento(w1, 1, d2, A, 3.5, 4);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_tipo_mov = ? WHERE mi_id = ?"), {direccion, id});
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_tipo_mov = ? WHERE mid_id_mov = ?"), {direccion, id});
        const double q = existencia_articulo_a_fecha(A, d5);
        QCOMPARE(q, total);
        QCOMPARE(std::bit_cast<quint64>(q), std::bit_cast<quint64>(existencia_total_articulo_a_fecha(A, d5)));
        // (the figure comes from the balances and the lines since their cut)
        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 1000 WHERE si_cod_art = ? AND si_desde = ?"),
                   {A, QDate(2025, 1, 1)});
        QCOMPARE(existencia_articulo_a_fecha(A, d5), total + 1000);
    }

    // Movements dated before the months of a kept cover, their months built since by another
    // workstation: the next ask takes those months in (the cover prepared again) instead of
    // reading their lines each time, with the figure of the lines.
    void cobertura_guardada_tras_meses_anteriores_construidos() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(A);
        movimiento(w1, 1, QDate(2025, 1, 10), A, 10, 4);
        movimiento(w1, -1, QDate(2025, 2, 20), A, 3, 9);
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 7.0);
        QCOMPARE(cobertura_preparada(d5).inicio, QDate(2025, 1, 1));
        // (November, which no line had, is listed by its first one)
        movimiento(w1, 1, QDate(2024, 11, 5), A, 4, 5);
        QVERIFY(meses_construidos().contains(QDate(2024, 11, 1)));
        QVERIFY(construir_saldo_mes(QDate(2024, 12, 1)));
        const double q = existencia_articulo_a_fecha(A, d5);
        QCOMPARE(q, 11.0);
        QCOMPARE(cobertura_preparada(d5).inicio, QDate(2024, 11, 1));
        QCOMPARE(cobertura_preparada(d5).meses, 4);
        QCOMPARE(std::bit_cast<quint64>(q), std::bit_cast<quint64>(existencia_total_articulo_a_fecha(A, d5)));
    }

    // The balances completed after a load, in a process that has asked nothing yet: the asks that
    // follow take the triggers as seen by the completion (on SQLite none of them reads the
    // schema's table) until another workstation drops one and changes a line of a built month
    // unseen; the next ask then looks again and gives the figure of the lines.
    void existencia_tras_completar_los_saldos_sin_mirar_otra_vez() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w = almacen(QStringLiteral("Uno"));
        articulo(A);
        articulo(QStringLiteral("B"));
        movimiento(w, 1, QDate(2025, 1, 10), A, 10, 4);
        movimiento(w, -1, QDate(2025, 2, 20), A, 3, 9);
        movimiento(w, 1, QDate(2025, 2, 11), QStringLiteral("B"), 5, 2);
        olvidar_cobertura_preparada();
        disparadores_saldos_vistos() = DisparadoresVistos{};
        completar_saldos_inventario();
        QCOMPARE(meses_construidos(), (QList<QDate>{QDate(2025, 1, 1), QDate(2025, 2, 1)}));
        QCOMPARE(cobertura_preparada(d5).meses, 2);

        const MiradasEsquema miradas(c);
        QCOMPARE(existencia_articulo_a_fecha(A, d5), 7.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), d5, w), 5.0);
        if (c.es_sqlite()) QCOMPARE(miradas.veces, 0);
        // (a balance raised by hand shows: the figures come from the balances)
        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 100 WHERE si_cod_art = 'B'"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), d5), 105.0);
        if (c.es_sqlite()) QCOMPARE(miradas.veces, 0);

        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 12 WHERE mid_cod_art = 'A' AND mid_cantidad = 10"));
        otra.cerrar();
        QCOMPARE(meses_construidos(), (QList<QDate>{QDate(2025, 1, 1), QDate(2025, 2, 1)}));
        // (a server's look holds for a while)
        if (!c.es_sqlite()) QThread::msleep(kVigenciaDisparadoresMs + 50);
        const double q = existencia_articulo_a_fecha(A, d5);
        QCOMPARE(q, 9.0);
        QCOMPARE(std::bit_cast<quint64>(q), std::bit_cast<quint64>(existencia_total_articulo_a_fecha(A, d5)));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), d5), 5.0);
        if (c.es_sqlite()) QVERIFY(miradas.veces > 0);
    }
};

MORVEL_TEST_DB(PruebaExistencias)
#include "prueba_existencias.moc"
