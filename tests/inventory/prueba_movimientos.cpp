// The movement writers: headers, lines, the moving average cost and the stored stock.
#include "core/db/unidad_trabajo.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/movimientos.h"
#include "core/valores.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Paso {
    const char* nombre;
    QDate fecha;
    int signo;
    double cantidad;
    double precio;
    bool costo_anterior;
    const char* tipo_doc;
    // expected
    double pro_costo;
    double mid_precio;
    double mid_precio_prom;
    double existencia;
};

}  // namespace

class PruebaMovimientos : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    // One article through entries at different costs, a sale that leaves the stock negative, an
    // entry after it, a credit note, a zero-quantity entry and a return to the supplier.
    void promedio_movil_sobre_movimientos() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        const Paso pasos[] = {
            {"entrada 20 a 2", QDate(2025, 3, 1), 1, 20, 2, false, "", 2, 2, 2, 20},
            {"entrada 10 a 5", QDate(2025, 3, 2), 1, 10, 5, false, "", 3, 5, 3, 30},
            {"venta de 36", QDate(2025, 3, 3), -1, 36, 9, false, "FV", 3, 9, 3, -6},
            {"entrada tras existencia negativa", QDate(2025, 3, 4), 1, 10, 5, false, "", 5, 5, 5, 4},
            {"nota de crédito al costo anterior", QDate(2025, 3, 5), 1, 2, 9, true, "NC", 5, 5, 5, 6},
            {"entrada sin cantidad", QDate(2025, 3, 6), 1, 0, 100, false, "", 5, 100, 5, 6},
            {"entrada 4 a 8", QDate(2025, 3, 7), 1, 4, 8, false, "", 6.2, 8, 6.2, 10},
            {"devolución al proveedor", QDate(2025, 3, 8), -1, 2, 7, true, "DC", 6.2, 6.2, 6.2, 8},
        };
        for (const Paso& p : pasos) {
            const int mov = movimiento(alm, p.signo, p.fecha, QStringLiteral("A"), p.cantidad, p.precio, true,
                                       QStringLiteral("Principal"), p.costo_anterior, QString::fromLatin1(p.tipo_doc));
            Recordset rs;
            rs.cerrar();
            rs.abrir(QStringLiteral("SELECT mid_precio, mid_precio_prom, mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ?"), {mov});
            QVERIFY2(!rs.eof(), p.nombre);
            QVERIFY2(qFuzzyCompare(1 + pro_costo(QStringLiteral("A")), 1 + p.pro_costo), p.nombre);
            QVERIFY2(qFuzzyCompare(1 + rs.doble(QStringLiteral("mid_precio")), 1 + p.mid_precio), p.nombre);
            QVERIFY2(qFuzzyCompare(1 + rs.doble(QStringLiteral("mid_precio_prom")), 1 + p.mid_precio_prom), p.nombre);
            QVERIFY2(qFuzzyCompare(1 + existencia_guardada(QStringLiteral("A")), 1 + p.existencia), p.nombre);
            QCOMPARE(rs.doble(QStringLiteral("mid_cantidad")), std::fabs(p.cantidad));
        }
    }

    // Entries of fractional quantities whose stock before the last one is a sum the float addition
    // leaves off its decimals (0.1 + 0.2 is 0.30000000000000004 as a double, 0.3 + 0.6 just below
    // 0.9): the average, which lands on a half at the sixth decimal, the stock stored and the stock
    // at the date are found from the sum at the quantities' five decimals on both back ends.
    void promedio_sobre_sumas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<double>("promedio");
        QTest::addColumn<double>("existencia");
        QTest::newRow("0,1 + 0,2 y 0,3") << QList<double>{0.1, 0.2, 0.3} << QList<double>{4.1, 3.3, 2.7} << 3.13334 << 0.6;
        QTest::newRow("0,1 + 0,2 y 0,3, la mitad hacia abajo") << QList<double>{0.1, 0.2, 0.3} << QList<double>{1.1, 7.77, 4.1} << 4.82333
                                                                << 0.6;
        QTest::newRow("0,3 + 0,6 por debajo de 0,9") << QList<double>{0.3, 0.6, 0.9} << QList<double>{1.1, 2.7, 4.1} << 3.13333 << 1.8;
        QTest::newRow("1,1 + 2,2 y 3,3") << QList<double>{1.1, 2.2, 3.3} << QList<double>{1.1, 2.7, 1.1} << 1.63333 << 6.6;
    }
    void promedio_sobre_sumas_fraccionarias() {
        QFETCH(QList<double>, cantidades);
        QFETCH(QList<double>, precios);
        QFETCH(double, promedio);
        QFETCH(double, existencia);
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        int mov = 0;
        for (int i = 0; i < cantidades.size(); ++i)
            mov = movimiento(alm, 1, QDate(2025, 3, 1 + i), QStringLiteral("A"), cantidades[i], precios[i]);
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(a_doble(valor(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id_mov = ?"), {mov}))), bits(promedio));
        QCOMPARE(bits(pro_costo(QStringLiteral("A"))), bits(promedio));
        QCOMPARE(bits(existencia_guardada(QStringLiteral("A"))), bits(existencia));
        QCOMPARE(bits(existencia_articulo_a_fecha(QStringLiteral("A"), QDate(2025, 3, 31))), bits(existencia));
        // (the stock listing, alone and with the value)
        for (const bool con_valor : {false, true}) {
            FiltroExistencias f;
            f.fecha = QDate(2025, 3, 31);
            f.valor = con_valor;
            const ExistenciasFecha lista = existencias_a_fecha(f);
            const ExistenciaFecha* a = lista.buscar(QStringLiteral("A"), 0);
            QVERIFY(a);
            QCOMPARE(bits(a->existencia), bits(existencia));
        }
    }

    void encabezados() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int a1 = almacen(QStringLiteral("Uno"));
        const int a2 = almacen(QStringLiteral("Dos"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion, tel1, tel2) VALUES "
                                  "('V', '123', 'Cliente', 'Calle 1', '0212', NULL)"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, direccion, tel1, tel2) VALUES ('P1', 'Prov', 'Av 2', 'a', 'b')"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (Id_trabajador, Nombre, Direccion, Telefono_1, Telefono_2) "
                                  "VALUES (5, 'Luis', 'Casa', '1', '2')"));
        Traspaso& t = traspaso();
        t.id_ultimo_movimiento_entrada = 77;

        // An exit with a worker and a client: the first number, the client's address.
        t.almacen_actual = a1;
        t.movimiento_signo = -1;
        EncabezadoMovimiento s;
        s.mi_fecha = QDate(2025, 3, 1);
        s.mi_id_trab = 5;
        s.mi_id_tipo = QStringLiteral("V");
        s.mi_cod_cliente = QStringLiteral("123");
        s.mi_tipo_doc = QStringLiteral("  ");
        s.mi_nro_fv = QStringLiteral(" ");
        s.mi_comentario = QStringLiteral(" ");
        s.mi_confirmado = -1;
        guardar_encabezado_movimiento(s);
        QCOMPARE(t.movimiento_inventario_id, 1);
        QCOMPARE(t.id_ultimo_movimiento_salida, 1);
        QCOMPARE(t.id_ultimo_movimiento_entrada, 77);
        QCOMPARE(t.auditoria_accion, QStringLiteral("Registró"));
        Recordset rs;
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.texto(QStringLiteral("mi_dir")), QStringLiteral("Calle 1"));
        QCOMPARE(rs.texto(QStringLiteral("mi_tel")), QStringLiteral("0212 / "));
        QVERIFY(rs.nulo(QStringLiteral("mi_tipo_doc")));
        QVERIFY(rs.nulo(QStringLiteral("mi_nro_fv")));
        QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral(" "));
        QCOMPARE(rs.texto(QStringLiteral("mi_status")), QStringLiteral("PENDIENTE"));
        QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), -1);

        // An entry in another warehouse with a supplier: the next number of the whole table.
        t.almacen_actual = a2;
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        EncabezadoMovimiento n;
        n.mi_fecha = QDate(2025, 3, 2);
        n.mi_id_trab = 5;
        n.mi_cod_prov = QStringLiteral("P1");
        n.mi_id_rel = 1;
        n.mi_cod_alm_rel = a1;
        n.marca_estado = QStringLiteral("*NO CONTABILIZA*");
        guardar_encabezado_movimiento(n);
        QCOMPARE(t.movimiento_inventario_id, 2);
        QCOMPARE(t.id_ultimo_movimiento_entrada, 2);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT mi_dir, mi_tel, mi_status, nro_asi FROM enc_mov_inv WHERE mi_id = 2"));
        QCOMPARE(rs.texto(QStringLiteral("mi_dir")), QStringLiteral("Av 2"));
        QCOMPARE(rs.texto(QStringLiteral("mi_tel")), QStringLiteral("a / b"));
        QCOMPARE(rs.texto(QStringLiteral("mi_status")), QStringLiteral("*NO CONTABILIZA*"));
        QCOMPARE(rs.texto(QStringLiteral("nro_asi")), QStringLiteral("*NO CONTABILIZA*"));
        // The pair points at each other.
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT mi_id_rel, mi_cod_alm_rel FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.entero(QStringLiteral("mi_id_rel")), 2);
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm_rel")), a2);

        // A worker only, with the company's switch that hides the worker's data; a missing
        // client row gives empty texts.
        c.ejecutar(QStringLiteral("UPDATE empresa SET dir_emp = -1"));
        t.movimiento_inventario_id = 0;
        EncabezadoMovimiento w;
        w.mi_fecha = QDate(2025, 3, 3);
        w.mi_id_trab = 5;
        guardar_encabezado_movimiento(w);
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT mi_dir, mi_tel FROM enc_mov_inv WHERE mi_id = 3"));
        QCOMPARE(rs.texto(QStringLiteral("mi_dir")), QStringLiteral("N/A"));
        QCOMPARE(rs.texto(QStringLiteral("mi_tel")), QStringLiteral("N/A / N/A"));

        // Rewriting header 1: its direction and confirmation stay, the comment changes.
        t.almacen_actual = a1;
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 1;
        s.mi_confirmado = 0;
        s.mi_comentario = QStringLiteral("otro");
        s.mi_id_tipo = QStringLiteral("J");
        guardar_encabezado_movimiento(s);
        QCOMPARE(t.auditoria_accion, QStringLiteral("Modificó"));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT mi_tipo_mov, mi_confirmado, mi_comentario, mi_dir FROM enc_mov_inv WHERE mi_id = 1"));
        QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), -1);
        QCOMPARE(rs.entero(QStringLiteral("mi_confirmado")), -1);
        QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral("otro"));
        QCOMPARE(rs.texto(QStringLiteral("mi_dir")), QString());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 3);
    }

    // A failing line leaves no trace: not the average it was about to change, and not the
    // caller's movement (whose commit fails).
    void fallo_de_renglon_deshace() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 4);
        QCOMPARE(pro_costo(QStringLiteral("A")), 4.0);

        Traspaso& t = traspaso();
        RenglonMovimiento r;
        r.mid_cod_art = QStringLiteral("A");
        r.cantidad = 10;
        r.precio = 10;
        r.descripcion_ubicacion = QStringLiteral("Principal");
        r.fecha = QDate(2025, 3, 2);
        // A line of a movement that was never written is refused by the database.
        t.movimiento_inventario_id = 999;
        t.movimiento_signo = 1;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_renglon_movimiento(r));
        QCOMPARE(pro_costo(QStringLiteral("A")), 4.0);

        // Inside the caller's transaction: the header and a good line go with the failure.
        {
            Transaccion tr(c);
            t.movimiento_inventario_id = 0;
            EncabezadoMovimiento h;
            h.mi_fecha = QDate(2025, 3, 2);
            h.mi_confirmado = -1;
            guardar_encabezado_movimiento(h);
            guardar_renglon_movimiento(r);
            QCOMPARE(pro_costo(QStringLiteral("A")), 7.0);
            t.movimiento_inventario_id = 999;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_renglon_movimiento(r));
            QVERIFY_THROWS_EXCEPTION(ErrorBD, tr.confirmar());
        }
        QCOMPARE(pro_costo(QStringLiteral("A")), 4.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 1);
    }

    // A line written with a location that is not one of the movement's warehouse never counts
    // in stock: written as asked, or refused when the caller requires a location.
    void renglon_sin_ubicacion() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 4, true, QStringLiteral("No existe"));
        QVERIFY(valor(QStringLiteral("SELECT mid_id_ubicacion FROM det_mov_inv")).isNull());
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 0.0);

        RenglonMovimiento r;
        r.mid_cod_art = QStringLiteral("A");
        r.cantidad = 1;
        r.descripcion_ubicacion = QStringLiteral("No existe");
        r.fecha = QDate(2025, 3, 1);
        r.exigir_ubicacion = true;
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, guardar_renglon_movimiento(r));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 1);

        // Rewriting the line (now at its location) keeps its average and recounts the stock.
        const int id = a_entero(valor(QStringLiteral("SELECT mid_id FROM det_mov_inv")));
        r.mid_id = id;
        r.cantidad = 6;
        r.precio = 50;
        r.descripcion_ubicacion = QStringLiteral("Principal");
        guardar_renglon_movimiento(r);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 6.0);
        QCOMPARE(pro_costo(QStringLiteral("A")), 4.0);
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {id})), 4.0);
    }

    // Two workstations saving at once never take the same movement number: the second waits for
    // the first (here, with a short wait, it fails) and then takes the next one.
    void numeros_de_dos_estaciones() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int a1 = almacen(QStringLiteral("Uno"));
        const int a2 = almacen(QStringLiteral("Dos"));
        Conexion otra;
        e.abrir_otra(otra);
        auto espera_corta = [](Conexion& x) {
            x.ejecutar(x.es_mysql() ? QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1") : QStringLiteral("PRAGMA busy_timeout = 200"));
        };
        espera_corta(c);
        espera_corta(otra);
        Traspaso& t = traspaso();
        EncabezadoMovimiento h;
        h.mi_fecha = QDate(2025, 3, 1);

        // The other workstation is saving movement 1 in warehouse 1.
        otra.iniciar_transaccion();
        otra.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha) VALUES (1, ?, 1, ?)"),
                      {a1, QDate(2025, 3, 1)});
        t.almacen_actual = a2;
        t.movimiento_signo = 1;
        t.movimiento_inventario_id = 0;
        const ReintentosUnidad reintentos = reintentos_unidad();
        reintentos_unidad() = ReintentosUnidad{2, 5};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_encabezado_movimiento(h));
        reintentos_unidad() = reintentos;
        QCOMPARE(t.movimiento_inventario_id, 0);
        otra.confirmar();
        guardar_encabezado_movimiento(h);
        QCOMPARE(t.movimiento_inventario_id, 2);

        // This workstation holds its new number until it commits; the other one waits.
        {
            Transaccion tr(c);
            t.movimiento_inventario_id = 0;
            guardar_encabezado_movimiento(h);
            QCOMPARE(t.movimiento_inventario_id, 3);
            // MariaDB: the movements' series row is held; SQLite: the write lock, so another
            // transaction cannot even begin.
            bool tomada = true;
            try {
                otra.iniciar_transaccion();
                tomada = otra.intentar(QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv FOR UPDATE"));
            } catch (const ErrorBD& err) {
                QVERIFY(err.conflicto());
                tomada = false;
            }
            otra.deshacer_todo();
            QVERIFY(!tomada);
            tr.confirmar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(DISTINCT mi_id) FROM enc_mov_inv")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 3);
    }
};

MORVEL_TEST_DB(PruebaMovimientos)
#include "prueba_movimientos.moc"
