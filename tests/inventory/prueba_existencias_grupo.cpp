// Stock, value and average cost of many articles at once: the grouped figures are those of the
// per-article routines, whatever the set of articles, warehouse, location, lot, date or branch.
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/negocio/existencias.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate d1(2025, 3, 1), d2(2025, 3, 2), d3(2025, 3, 3), d4(2025, 3, 4), d5(2025, 3, 5);
const QStringList kArticulos{"A", "B", "C", "D", "E", "F"};

bool igual(double a, double b) { return std::fabs(a - b) < 1e-6; }

struct Esperado {
    double existencia, valor, costo;
};

Esperado de(const ExistenciasFecha& r, const QString& codigo, int almacen) {
    const ExistenciaFecha* e = r.buscar(codigo, almacen);
    return e ? Esperado{e->existencia, e->valor, e->costo_promedio} : Esperado{0, 0, 0};
}

// Compares the grouped figures of `f` with the per-article routines, for every article of the
// fixture (and every warehouse with por_almacen); `en_grupo` tells which articles the set holds.
void comparar(const FiltroExistencias& f, const QList<int>& almacenes, const std::function<bool(const QString&)>& en_grupo) {
    const ExistenciasFecha r = existencias_a_fecha(f);
    const QList<int> alms = f.por_almacen ? almacenes : QList<int>{f.almacen};
    for (const QString& a : kArticulos) {
        for (int alm : alms) {
            Esperado esperado{0, 0, 0};
            if (en_grupo(a)) {
                esperado.existencia = existencia_articulo_a_fecha(a, f.fecha, alm, f.ubicacion, f.lote);
                esperado.valor = valor_inventario_articulo_a_fecha(a, alm, f.fecha);
                esperado.costo = calcular_costo_promedio_anterior(a, f.fecha, 0, 0, 0, false, alm);
            }
            const Esperado obtenido = de(r, a, alm);
            const QString que = QStringLiteral("%1 almacén %2 fecha %3 ubicación %4 lote '%5' sede %6")
                                    .arg(a)
                                    .arg(alm)
                                    .arg(f.fecha.toString(Qt::ISODate))
                                    .arg(f.ubicacion)
                                    .arg(f.lote)
                                    .arg(sesion().usuario_sede);
            QVERIFY2(igual(obtenido.existencia, esperado.existencia),
                     qPrintable(que + QStringLiteral(": existencia %1, por artículo %2").arg(obtenido.existencia).arg(esperado.existencia)));
            if (f.valor)
                QVERIFY2(igual(obtenido.valor, esperado.valor),
                         qPrintable(que + QStringLiteral(": valor %1, por artículo %2").arg(obtenido.valor).arg(esperado.valor)));
            // The cost is told for the articles (and warehouses) that have movements.
            if (f.costo && r.buscar(a, alm))
                QVERIFY2(igual(obtenido.costo, esperado.costo),
                         qPrintable(que + QStringLiteral(": costo %1, por artículo %2").arg(obtenido.costo).arg(esperado.costo)));
        }
    }
}

struct Datos {
    int w1 = 0, w2 = 0, w3 = 0, w4 = 0, principal3 = 0, segunda3 = 0;
};

// Entries, exits, transfers, annulled and unconfirmed movements, lots, locations and a deleted
// warehouse, in March 2025.
Datos crear_datos() {
    Datos d;
    d.w1 = almacen(QStringLiteral("Uno"), 3);
    d.w2 = almacen(QStringLiteral("Dos"), 5);
    d.w3 = almacen(QStringLiteral("Tres"), 3, true, &d.principal3);
    d.segunda3 = ubicacion(d.w3, QStringLiteral("Segunda"), -1, -1, 0);
    d.w4 = almacen(QStringLiteral("Cuatro"));
    for (const QString& a : kArticulos) articulo(a);
    conexion().ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Grupo uno')"));
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET gruart = 'G1' WHERE codigo IN ('A', 'B', 'E')"));

    // Entries and exits in several warehouses; an unconfirmed entry.
    movimiento(d.w1, 1, d1, "A", 10, 4);
    movimiento(d.w2, 1, d2, "A", 5, 6);
    movimiento(d.w1, -1, d3, "A", 4, 9);
    movimiento(d.w1, 1, d4, "A", 7, 5, false);
    // Lots; the latest entry carries no average (the cost is rebuilt).
    const int l1 = movimiento(d.w1, 1, d1, "B", 8, 3);
    const int l2 = movimiento(d.w1, 1, d2, "B", 2, 5);
    movimiento(d.w1, -1, d4, "B", 1, 9);
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L1' WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {l1, d.w1});
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L2', mid_precio_prom = 0 WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                        {l2, d.w1});
    // A line whose location does not exist.
    movimiento(d.w2, 1, d1, "C", 3, 2, true, QStringLiteral("Ninguna"));
    movimiento(d.w2, 1, d2, "C", 1, 2);
    // A transfer: out of Uno, into Dos, the entry paired with the exit.
    movimiento(d.w1, 1, d1, "D", 6, 5);
    const int salida = movimiento(d.w1, -1, d2, "D", 3, 5);
    const int entrada = movimiento(d.w2, 1, d2, "D", 3, 5);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                        {salida, d.w1, entrada, d.w2});
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                        {entrada, d.w2, salida, d.w1});
    // An annulled entry (its lines emptied), and stock in two locations of one warehouse.
    const int anulada = movimiento(d.w3, 1, d1, "E", 9, 7);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_cod_alm = ?"), {anulada, d.w3});
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0, mid_precio_prom = 0 "
                                       "WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                        {anulada, d.w3});
    movimiento(d.w3, 1, d2, "E", 4, 7);
    movimiento(d.w3, 1, d3, "E", 2, 8, true, QStringLiteral("Segunda"));
    // Stock in a warehouse that no longer exists (older data: the keys did not guard it).
    movimiento(d.w4, 1, d1, "F", 5, 1);
    movimiento(d.w1, 1, d1, "F", 1, 1);
    const bool sqlite = conexion().es_sqlite();
    conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    conexion().ejecutar(QStringLiteral("DELETE FROM alm_art WHERE id_alm = ?"), {d.w4});
    conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));

    return d;
}

// Compares every filter (branches, warehouses, per warehouse, locations, lots, lists, a group) at
// each of `fechas` (the last also for the filters that take one date).
void comparar_todo(const Datos& d, const QList<QDate>& fechas) {
    const QDate ultima = fechas.back();
    FiltroExistencias todos;
    todos.valor = todos.costo = true;
    const QList<int> almacenes{d.w1, d.w2, d.w3, d.w4};
    const auto todos_ = [](const QString&) { return true; };
    for (int sede : {0, 3}) {
        sesion().usuario_sede = sede;
        for (const QDate& fecha : fechas) {
            for (int alm : {0, d.w1, d.w2, d.w3}) {
                FiltroExistencias f = todos;
                f.fecha = fecha;
                f.almacen = alm;
                comparar(f, almacenes, todos_);
            }
            FiltroExistencias f = todos;
            f.fecha = fecha;
            f.por_almacen = true;
            comparar(f, almacenes, todos_);
        }
    }
    sesion().usuario_sede = 0;

    // Locations, lots, a list of articles and a group of articles; each location and lot also with
    // the value (the stock then read with it).
    for (const bool valor : {false, true}) {
        for (const auto& [alm, ubic] : {std::pair{d.w3, d.principal3}, std::pair{d.w3, d.segunda3}, std::pair{0, d.segunda3}}) {
            FiltroExistencias f;
            f.fecha = ultima;
            f.almacen = alm;
            f.ubicacion = ubic;
            f.valor = valor;
            comparar(f, almacenes, todos_);
        }
        for (const QString& lote : {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("null")}) {
            FiltroExistencias f;
            f.fecha = ultima;
            f.lote = lote;
            f.valor = valor;
            comparar(f, almacenes, todos_);
        }
    }
    FiltroExistencias lista = todos;
    lista.fecha = ultima;
    lista.articulos = QStringList{"b", "D", "Z"};
    comparar(lista, almacenes, [](const QString& a) { return a == "B" || a == "D"; });
    for (int i = 0; i < 600; ++i) lista.articulos << QStringLiteral("X%1").arg(i);  // more than one statement: read at once, then kept
    comparar(lista, almacenes, [](const QString& a) { return a == "B" || a == "D"; });
    lista.articulos << QStringLiteral("B");  // asked twice, once in another spelling: counted once
    comparar(lista, almacenes, [](const QString& a) { return a == "B" || a == "D"; });
    FiltroExistencias grupo = todos;
    grupo.fecha = ultima;
    grupo.grupo = QStringLiteral("G1");
    grupo.por_almacen = true;
    comparar(grupo, almacenes, [](const QString& a) { return a == "A" || a == "B" || a == "E"; });
}

// Whether the balances of the month beginning on `desde` are built.
bool mes_construido(const QDate& desde) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) AS n FROM saldo_inv_periodo WHERE sip_desde = ?"), {desde});
    return rs.entero(QStringLiteral("n")) > 0;
}

// The stock of an article at a date summed from its movement lines alone (the per-article rules:
// confirmed headers on or before the date, an existing warehouse and location).
double existencia_de_lineas(const QString& articulo, const QDate& fecha, int almacen) {
    QString sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                 "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                                 "WHERE d.mid_cod_art = ? AND e.mi_fecha < ? AND e.mi_confirmado = %1")
                      .arg(sesion().dialecto_verdadero);
    QVariantList v{articulo, fecha.addDays(1)};
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    return a_doble(valor(sql, v));
}

// Articles A and B and a warehouse with its location (`ubicacion`), an entry of 10 A in March
// 2025 (the first month of the balances) and one of 3 B in April. Returns the warehouse.
int dos_articulos_desde_marzo(int& ubicacion) {
    const int w = almacen(QStringLiteral("Uno"), 0, true, &ubicacion);
    articulo("A");
    articulo("B");
    movimiento(w, 1, QDate(2025, 3, 5), "A", 10, 4);
    movimiento(w, 1, QDate(2025, 4, 5), "B", 3, 4);
    return w;
}

// Their stock on 10 June 2025, over the balances of March and April (May holds no movement: the
// cover ends before it).
FiltroExistencias filtro_a_y_b() {
    FiltroExistencias f;
    f.fecha = QDate(2025, 6, 10);
    f.articulos = QStringList{"A", "B"};
    return f;
}

// What another workstation writes, in one unit of work, between two of the program's statements:
// confirmed movements of the warehouse `almacen`, each with one line of 4 of article A at the
// location, at its price (and average, when given).
struct MovimientoOtra {
    int id, signo;
    QDate fecha;
    double precio;
    std::optional<double> promedio;
};
void escribir_desde_otra(EmpresaPrueba& e, int almacen, int ubicacion, const std::vector<MovimientoOtra>& movimientos) {
    Conexion otra;
    e.abrir_otra(otra);
    otra.iniciar_transaccion();
    for (const MovimientoOtra& m : movimientos) {
        otra.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, -1)"),
                      {m.id, almacen, m.signo, m.fecha});
        if (m.promedio)
            otra.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                         "mid_precio_prom, mid_id_ubicacion) VALUES (?, ?, ?, 'A', 4, ?, ?, ?)"),
                          {m.id, almacen, m.signo, m.precio, *m.promedio, ubicacion});
        else
            otra.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                         "mid_id_ubicacion) VALUES (?, ?, ?, 'A', 4, ?, ?)"),
                          {m.id, almacen, m.signo, m.precio, ubicacion});
    }
    otra.confirmar();
    otra.cerrar();
}

// The same written from one of the program's hooks between two statements (plain functions, so
// what they write is kept here): `desde_otra` writes the movements set with `preparar` on every
// call, or on the first one only, and counts the calls.
struct OtraEstacion {
    static inline EmpresaPrueba* empresa = nullptr;
    static inline int almacen = 0, ubicacion = 0, llamadas = 0;
    static inline bool una_vez = false;
    static inline std::vector<MovimientoOtra> movimientos;
    static void preparar(EmpresaPrueba& e, int alm, int ubic, std::vector<MovimientoOtra> m, bool solo_la_primera) {
        empresa = &e;
        almacen = alm;
        ubicacion = ubic;
        movimientos = std::move(m);
        una_vez = solo_la_primera;
        llamadas = 0;
    }
    static void desde_otra() {
        if (llamadas++ > 0 && una_vez) return;
        escribir_desde_otra(*empresa, almacen, ubicacion, movimientos);
    }
};

}  // namespace

class PruebaExistenciasGrupo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() {
        sesion().usuario_sede = 0;
        fijar_reloj(std::nullopt);
    }

    void igual_que_por_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        // A few figures stated outright, so that a fault shared with the per-article routines shows too.
        FiltroExistencias todos;
        todos.fecha = d5;
        todos.valor = todos.costo = true;
        const ExistenciasFecha r = existencias_a_fecha(todos);
        QCOMPARE(r.existencia("A"), 11.0);
        QCOMPARE(r.existencia("a"), 11.0);
        QCOMPARE(r.existencia("C"), 1.0);
        QCOMPARE(r.existencia("E"), 6.0);
        QCOMPARE(r.existencia("F"), 1.0);
        QCOMPARE(r.buscar("Z"), nullptr);
        QCOMPARE(r.filas().front().codigo, QStringLiteral("A"));

        comparar_todo(d, {d1.addDays(-1), d1, d2, d3, d5});
    }
    // The cost of an article without a priced entry up to the date is the per-article routine's:
    // 0, unless a line of the date itself, in any warehouse, brings it in at a price.
    void costo_sin_entradas_como_por_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno")), w2 = almacen(QStringLiteral("Dos"));
        for (const char* a : {"G", "H", "K"}) articulo(QLatin1String(a));
        movimiento(w1, -1, d1, "G", 2, 0);
        movimiento(w1, -1, d1, "H", 1, 0);
        movimiento(w2, 1, d3, "H", 4, 6);
        movimiento(w1, 1, d2, "K", 3, 0);  // an entry without a price
        for (const QDate& fecha : {d2, d3, d4}) {
            for (int alm : {0, w1, w2}) {
                for (bool por_almacen : {false, true}) {
                    FiltroExistencias f;
                    f.fecha = fecha;
                    f.almacen = alm;
                    f.por_almacen = por_almacen;
                    f.costo = true;
                    const ExistenciasFecha r = existencias_a_fecha(f);
                    for (const ExistenciaFecha& x : r.filas())
                        QVERIFY2(igual(x.costo_promedio, calcular_costo_promedio_anterior(x.codigo, fecha, 0, 0, 0, false, x.almacen)),
                                 qPrintable(QStringLiteral("%1 almacén %2 fecha %3: %4").arg(x.codigo).arg(x.almacen).arg(fecha.toString(Qt::ISODate)).arg(x.costo_promedio)));
                    if (alm == w1 && !por_almacen) {
                        QCOMPARE(r.buscar("G")->costo_promedio, 0.0);
                        QCOMPARE(r.buscar("H")->costo_promedio, fecha == d3 ? 6.0 : 0.0);
                    }
                    // Asked without the stock, every cost is the same (H in Uno on the day of its
                    // entry in Dos has no priced entry of its own) and no stock is told.
                    f.existencia = false;
                    const ExistenciasFecha solo = existencias_a_fecha(f);
                    for (const ExistenciaFecha& x : r.filas()) {
                        const ExistenciaFecha* y = solo.buscar(x.codigo, x.almacen);
                        QVERIFY2(igual(y ? y->costo_promedio : 0, x.costo_promedio),
                                 qPrintable(QStringLiteral("sin existencia: %1 almacén %2 fecha %3").arg(x.codigo).arg(x.almacen).arg(fecha.toString(Qt::ISODate))));
                    }
                    for (const ExistenciaFecha& y : solo.filas()) {
                        QVERIFY(r.buscar(y.codigo, y.almacen));
                        QCOMPARE(y.existencia, 0.0);
                    }
                }
            }
        }
    }
    // The company's stock (ReglasExistencia::Empresa) is that of calcular_saldo_articulo_fecha:
    // every branch, a warehouse of kind 2 left out, with and without monthly balances.
    void existencia_de_la_empresa_como_saldo_por_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {d.w2});
        movimiento(d.w1, 1, QDate(2025, 4, 8), "A", 2.5, 4);
        movimiento(d.w2, -1, QDate(2025, 4, 9), "C", 1, 0);
        sesion().usuario_sede = 5;  // the branch of Dos only: not a limit here
        for (const QDate& fecha : {d1.addDays(-1), d2, d5, QDate(2025, 4, 8), QDate(2025, 4, 30)}) {
            for (int alm : {0, d.w1, d.w2, d.w3}) {
                FiltroExistencias f;
                f.fecha = fecha;
                f.almacen = alm;
                f.reglas = ReglasExistencia::Empresa;
                f.valor = true;
                const ExistenciasFecha r = existencias_a_fecha(f);
                for (const QString& a : kArticulos)
                    QVERIFY2(igual(r.existencia(a), calcular_saldo_articulo_fecha(a, fecha, QStringLiteral("<="), alm)),
                             qPrintable(QStringLiteral("%1 almacén %2 fecha %3: %4").arg(a).arg(alm).arg(fecha.toString(Qt::ISODate)).arg(r.existencia(a))));
            }
        }
        QVERIFY(mes_construido(QDate(2025, 3, 1)));
        FiltroExistencias f;
        f.fecha = QDate(2025, 4, 30);
        f.reglas = ReglasExistencia::Empresa;
        const ExistenciasFecha r = existencias_a_fecha(f);
        QCOMPARE(r.existencia("A"), 8.5);  // Uno: 10 - 4 + 2.5 (Dos is of kind 2, the entry of 7 unconfirmed)
        QCOMPARE(r.existencia("C"), 0.0);  // only in Dos
    }
    // Over months of movements the figures come from the monthly balances plus the movements since;
    // every change of a movement of a balanced month, whatever writes it, makes that month be read
    // from the movements again, and the figures stay those of the per-article routines.
    void igual_sobre_saldos_mensuales() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        QVERIFY(disparadores_saldos_presentes(conexion()));
        const Datos d = crear_datos();
        const QDate marzo(2025, 3, 1), abril(2025, 4, 1), mayo(2025, 5, 1), fin_mayo(2025, 5, 31);
        const int tardia = movimiento(d.w1, 1, QDate(2025, 3, 20), "A", 2, 4);
        const int de_abril = movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3, 5);
        movimiento(d.w1, -1, QDate(2025, 4, 20), "B", 2, 9);
        movimiento(d.w2, 1, QDate(2025, 5, 5), "C", 4, 3);
        movimiento(d.w3, -1, QDate(2025, 6, 2), "E", 1, 7);
        comparar_todo(d, {QDate(2025, 4, 1), QDate(2025, 4, 15), fin_mayo, QDate(2025, 6, 10)});
        // (June, the month still running, is kept from its first line on)
        QVERIFY(mes_construido(marzo) && mes_construido(abril) && mes_construido(mayo) && mes_construido(QDate(2025, 6, 1)));

        // The figures are read from the balances: a balance altered by hand shows in them.
        FiltroExistencias f;
        f.fecha = QDate(2025, 6, 10);
        const double antes = existencias_a_fecha(f).existencia("A");
        conexion().ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 100 WHERE si_desde = ? AND si_cod_art = 'A' "
                                           "AND si_cod_alm = ?"),
                            {marzo, d.w1});
        QCOMPARE(existencias_a_fecha(f).existencia("A"), antes + 100);
        descartar_saldos_inventario();
        QCOMPARE(existencias_a_fecha(f).existencia("A"), antes);
        QVERIFY(mes_construido(marzo));

        const QString verdadero = QString::number(sesion().dialecto_verdadero);
        struct Cambio {
            const char* que;
            QString sql;
            QVariantList valores;
            QList<QDate> meses;  // the months it touches
        };
        const QList<Cambio> cambios{
            {"cantidad de una línea", QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 5 WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
             {tardia, d.w1}, {marzo}},
            {"precio de una línea", QStringLiteral("UPDATE det_mov_inv SET mid_precio = 11 WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
             {tardia, d.w1}, {marzo}},
            {"sin confirmar", QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_cod_alm = ?"),
             {tardia, d.w1}, {marzo}},
            {"otra fecha", QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?, mi_confirmado = %1 WHERE mi_id = ? AND mi_cod_alm = ?").arg(verdadero),
             {QDate(2025, 4, 2), tardia, d.w1}, {marzo, abril}},
            {"otra ubicación", QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = ? WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
             {d.principal3, de_abril, d.w1}, {abril}},
            {"línea borrada", QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {de_abril, d.w1}, {abril}},
            // (a header whose lines are gone changes no balance: its month is kept)
            {"encabezado borrado", QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {de_abril, d.w1}, {}},
        };
        for (const Cambio& c : cambios) {
            conexion().ejecutar(c.sql, c.valores);
            for (const QDate& m : c.meses) QVERIFY2(!mes_construido(m), c.que);
            if (c.meses.isEmpty()) QVERIFY2(mes_construido(abril), c.que);
            comparar_todo(d, {fin_mayo});
            for (const QDate& m : c.meses) QVERIFY2(mes_construido(m), c.que);
        }
        // A movement entered later with a date of a balanced month, through the engine: added to
        // the month's balances.
        movimiento(d.w2, 1, QDate(2025, 3, 25), "D", 4, 2);
        QVERIFY(mes_construido(marzo));
        comparar_todo(d, {fin_mayo});

        // Without the triggers no balance is used: a change they would have caught still shows.
        conexion().ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        QVERIFY(!disparadores_saldos_presentes(conexion()));
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_cod_art = 'B'"));
        comparar_todo(d, {fin_mayo});
        // The next start-up creates them again and drops the balances, which may be stale.
        crear_disparadores_saldos(conexion());
        QVERIFY(disparadores_saldos_presentes(conexion()));
        QVERIFY(!mes_construido(marzo));
        comparar_todo(d, {fin_mayo});
    }
    // A list of articles over the balances (MariaDB reads its lines since the cut through the
    // articles' index and keeps those sums only where they are exact): the same rows, figures to
    // the last bit and spellings as every article read at once, with whole and fractional lines
    // since the cut, headers numbered against their dates, lines of quantity 0, a code stored in two
    // spellings, an unconfirmed header, another warehouse and articles whose lines are all balanced.
    // Also lists of more than one statement's articles (read in parts on SQLite, in one statement on
    // MariaDB, where every sum is exact): whole and fractional ones, an article asked twice in two
    // parts, codes never moved, and one of whole articles only, a code asked in small letters.
    void lista_sobre_saldos_como_todos() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        articulo(QStringLiteral("G"));
        articulo(QStringLiteral("H"));
        // (June's headers written newest first, so their numbers run against their dates)
        for (int dia = 28; dia >= 2; dia -= 2) {
            movimiento(d.w1, 1, QDate(2025, 6, dia), "A", 3, 4);
            movimiento(d.w1, 1, QDate(2025, 6, dia), "B", dia == 2 ? 1e-3 : 0.1 * (dia % 7) + 0.7, 5);
            movimiento(d.w2, -1, QDate(2025, 6, dia), "G", 1.0 / 3, 2);
        }
        movimiento(d.w1, 1, QDate(2025, 6, 3), "C", 0, 2);
        movimiento(d.w2, 1, QDate(2025, 6, 4), "D", 2, 5, false);
        movimiento(d.w1, 1, QDate(2025, 6, 5), "H", 4, 1);
        const int otra = movimiento(d.w1, 1, QDate(2025, 6, 6), "H", 5, 1);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cod_art = 'h' WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {otra, d.w1});
        const QStringList lista{"A", "B", "C", "D", "E", "F", "G", "h", "Z"};
        const auto relleno = [](int desde, int hasta) {
            QStringList r;
            for (int i = desde; i < hasta; ++i) r << QStringLiteral("X%1").arg(i);
            return r;
        };
        const QStringList listas[] = {lista, relleno(0, 496) + lista + relleno(496, 700),
                                      relleno(0, 498) + QStringList{"A", "C", "A", "D"} + relleno(498, 1100) + QStringList{"E", "Z"},
                                      relleno(0, 499) + QStringList{"A", "C", "G", "D"} + relleno(499, 600),
                                      relleno(0, 450) + QStringList{"a", "D"} + relleno(450, 900) + QStringList{"E", "Z"}};
        for (const QStringList& pedida : listas) {
            for (const QDate& fecha : {QDate(2025, 6, 10), QDate(2025, 6, 30)}) {
                for (int alm : {0, d.w1, d.w2}) {
                    FiltroExistencias todos;
                    todos.fecha = fecha;
                    todos.almacen = alm;
                    FiltroExistencias f = todos;
                    f.articulos = pedida;
                    const ExistenciasFecha r = existencias_a_fecha(f), t = existencias_a_fecha(todos);
                    QVERIFY(mes_construido(QDate(2025, 5, 1)));
                    int filas = 0;
                    for (const ExistenciaFecha& x : t.filas()) {
                        const ExistenciaFecha* y = r.buscar(x.codigo);
                        if (!pedida.contains(x.codigo, Qt::CaseInsensitive)) {
                            QVERIFY(!y);
                            continue;
                        }
                        ++filas;
                        const QString que = QStringLiteral("%1 almacén %2 al %3").arg(x.codigo).arg(alm).arg(fecha.toString(Qt::ISODate));
                        QVERIFY2(y, qPrintable(que));
                        QCOMPARE(y->codigo, x.codigo);
                        QVERIFY2(std::memcmp(&y->existencia, &x.existencia, sizeof(double)) == 0,
                                 qPrintable(que + QStringLiteral(": %1 y %2").arg(y->existencia, 0, 'g', 17).arg(x.existencia, 0, 'g', 17)));
                        QVERIFY2(std::fabs(y->existencia - existencia_de_lineas(x.codigo, fecha, alm)) < 1e-9, qPrintable(que));
                    }
                    QCOMPARE(int(r.filas().size()), filas);
                }
            }
        }
        FiltroExistencias f;
        f.fecha = QDate(2025, 6, 30);
        f.articulos = lista;
        const ExistenciasFecha r = existencias_a_fecha(f);
        QCOMPARE(r.existencia("A"), 11.0 + 14 * 3);
        QCOMPARE(r.existencia("H"), 9.0);
        QCOMPARE(r.existencia("C"), 1.0);
    }
    // Codes holding quotes, a backslash, a question mark or a percent sign, asked in a short list and
    // in a long one (in two parts), and in one of more than 1,000 codes (which MariaDB turns into a
    // table of its values), alone and per warehouse, with value and cost: each figure is the
    // per-article routine's, and a code only like one stored (other quotes, no backslash) finds nothing.
    void codigos_con_comillas_en_listas() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        const QStringList raros{QStringLiteral("O'1"), QStringLiteral("B\\2"), QStringLiteral("Q?3"), QStringLiteral("P\"4%")};
        for (const QString& a : raros) articulo(a);
        for (qsizetype i = 0; i < raros.size(); ++i) {
            movimiento(d.w1, 1, QDate(2025, 5, 3), raros[i], 2.5 + double(i), 4);
            movimiento(d.w2, 1, QDate(2025, 6, 4), raros[i], 1.25 * double(i + 1), 6);
            movimiento(d.w1, -1, QDate(2025, 6, 5), raros[i], 1, 9);  // (a whole exit: its value keeps the five decimals of the average)
        }
        const QStringList parecidos{QStringLiteral("O\"1"), QStringLiteral("B2"), QStringLiteral("Q'3"), QStringLiteral("P\"4_")};
        QStringList larga;
        for (int i = 0; i < 498; ++i) larga << QStringLiteral("X%1").arg(i);
        larga << raros.mid(0, 2) << parecidos << QStringList{"A", "D"} << raros.mid(2) << raros;
        QStringList mayor = larga;
        for (int i = 498; i < 1100; ++i) mayor << QStringLiteral("X%1").arg(i);
        for (const QStringList& pedida : {raros + parecidos + QStringList{"A", "D"}, larga, mayor}) {
            for (const bool por_almacen : {false, true}) {
                FiltroExistencias f;
                f.fecha = QDate(2025, 6, 30);
                f.articulos = pedida;
                f.por_almacen = por_almacen;
                for (const bool cifras : {false, true}) {
                    f.valor = f.costo = cifras;
                    const ExistenciasFecha r = existencias_a_fecha(f);
                    for (const QString& a : raros + QStringList{"A", "D"}) {
                        for (const int alm : por_almacen ? QList<int>{d.w1, d.w2} : QList<int>{0}) {
                            const QString que = QStringLiteral("%1 almacén %2 (%3 códigos)").arg(a).arg(alm).arg(pedida.size());
                            const ExistenciaFecha* x = r.buscar(a, alm);
                            QVERIFY2(x, qPrintable(que));
                            QVERIFY2(igual(x->existencia, existencia_articulo_a_fecha(a, f.fecha, alm)), qPrintable(que));
                            if (cifras) QVERIFY2(igual(x->valor, valor_inventario_articulo_a_fecha(a, alm, f.fecha)), qPrintable(que));
                        }
                    }
                    for (const QString& a : parecidos) QVERIFY2(!r.buscar(a, por_almacen ? d.w1 : 0), qPrintable(a));
                }
            }
        }
        FiltroExistencias f;
        f.fecha = QDate(2025, 6, 30);
        f.articulos = raros;
        const ExistenciasFecha r = existencias_a_fecha(f);
        QCOMPARE(r.existencia(QStringLiteral("O'1")), 2.5 + 1.25 - 1);
        QCOMPARE(r.existencia(QStringLiteral("P\"4%")), 5.5 + 5.0 - 1);
    }
    // A short list over the balances (alone, per warehouse, and two lists read together as a
    // document's lines) counts each stored line once, whatever the asked codes look like: one asked
    // twice in other letters, one with trailing blanks, one longer than the code column whose first
    // thirty characters are a stored code, a list with a code beyond ASCII. Each figure is the
    // per-article routine's, with the lines since the balances' cut whole (taken from the first read).
    void lista_sobre_saldos_cuenta_cada_linea_una_vez() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        const int otro = almacen(QStringLiteral("Otro"));
        const QString largo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
        const QString acento = QStringLiteral("\u00d11");
        for (const QString& a : {largo, acento}) {
            articulo(a);
            movimiento(w, 1, QDate(2025, 3, 7), a, 6, 2);
            movimiento(w, -1, QDate(2025, 6, 3), a, 2, 2);
        }
        movimiento(w, 1, QDate(2025, 6, 2), "A", 4, 4);
        movimiento(otro, 1, QDate(2025, 6, 4), "A", 5, 4);
        movimiento(w, -1, QDate(2025, 6, 5), "B", 1, 4);
        const QDate dia(2025, 6, 10);
        QCOMPARE(existencia_articulo_a_fecha("A", dia), 19.0);
        const QStringList listas[] = {{"A", "a", "B  ", largo + QStringLiteral("456"), "Z"}, {"a", largo, acento, "b", "A"}};
        for (const QStringList& pedida : listas) {
            for (const bool por_almacen : {false, true}) {
                FiltroExistencias f;
                f.fecha = dia;
                f.articulos = pedida;
                f.por_almacen = por_almacen;
                FiltroExistencias g = f;
                g.articulos = QStringList{pedida.back(), pedida.front()};
                const ExistenciasFecha solo = existencias_a_fecha(f);
                QVERIFY(mes_construido(QDate(2025, 5, 1)));
                const auto [juntas, otra] = existencias_a_fecha(f, g);
                const std::pair<const ExistenciasFecha*, const QStringList*> leidas[] = {{&solo, &pedida}, {&juntas, &pedida}, {&otra, &g.articulos}};
                for (const auto& [r, lista] : leidas) {
                    for (const QString& a : *lista) {
                        for (const int alm : por_almacen ? QList<int>{w, otro} : QList<int>{0}) {
                            const QString que = QStringLiteral("'%1' almacén %2 de %3").arg(a).arg(alm).arg(lista->join(u','));
                            QVERIFY2(igual(r->existencia(a, alm), existencia_articulo_a_fecha(a, dia, alm)),
                                     qPrintable(que + QStringLiteral(": %1, por artículo %2").arg(r->existencia(a, alm)).arg(existencia_articulo_a_fecha(a, dia, alm))));
                        }
                    }
                }
                QCOMPARE(solo.existencia("A", por_almacen ? w : 0), por_almacen ? 14.0 : 19.0);
                if (pedida.contains(largo)) {
                    QCOMPARE(solo.existencia(largo, por_almacen ? w : 0), 4.0);
                    QCOMPARE(solo.existencia(acento, por_almacen ? w : 0), 4.0);
                } else {
                    QVERIFY(!solo.buscar(largo, por_almacen ? w : 0));
                }
            }
        }
    }
    // The stock and value at one date and the value alone at a later one, read in one pass over the
    // balances of both, are the same rows and figures, to the last bit, as the two dates asked apart:
    // month ends and dates inside months, fractional quantities and prices, every warehouse, one
    // warehouse, each warehouse apart, a group, a branch.
    void valor_al_cierre_en_una_pasada() {
        fijar_reloj(QDateTime(QDate(2025, 7, 15), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3.375, 5.13);
        movimiento(d.w2, 1, QDate(2025, 4, 11), "b", 1.1, 0.7);
        movimiento(d.w1, -1, QDate(2025, 4, 20), "B", 0.333, 9.01);
        movimiento(d.w2, 1, QDate(2025, 5, 5), "C", 4.2, 3.3);
        movimiento(d.w3, -1, QDate(2025, 5, 21), "A", 1.7, 7);
        movimiento(d.w1, 1, QDate(2025, 6, 2), "E", 2.05, 1.9);
        movimiento(d.w2, -1, QDate(2025, 6, 12), "C", 0.9, 3);
        movimiento(d.w1, 1, QDate(2025, 6, 30), "A", 0.1, 0.3);
        const QList<int> almacenes{d.w1, d.w2, d.w3, d.w4};
        const struct {
            QDate antes, cierre;
        } pares[] = {{QDate(2025, 3, 31), QDate(2025, 4, 30)}, {QDate(2025, 4, 30), QDate(2025, 6, 30)},
                     {QDate(2025, 4, 15), QDate(2025, 5, 20)}, {QDate(2025, 5, 31), QDate(2025, 5, 31)}};
        for (const auto& p : pares) {
            for (int caso = 0; caso < 5; ++caso) {
                FiltroExistencias f;
                f.fecha = p.antes;
                f.valor = true;
                f.reglas = caso == 4 ? ReglasExistencia::Usuario : ReglasExistencia::Empresa;
                if (caso == 1) f.almacen = d.w2;
                if (caso == 2) f.por_almacen = true;
                if (caso == 3) f.grupo = QStringLiteral("G1");
                sesion().usuario_sede = caso == 4 ? 3 : 0;
                const auto [antes, cierre] = existencias_y_valor_a_fechas(f, p.cierre);
                const ExistenciasFecha solo_antes = existencias_a_fecha(f);
                FiltroExistencias g = f;
                g.fecha = p.cierre;
                g.existencia = false;
                const ExistenciasFecha solo_cierre = existencias_a_fecha(g);
                const QString que = QStringLiteral("%1 a %2 caso %3").arg(p.antes.toString(Qt::ISODate), p.cierre.toString(Qt::ISODate)).arg(caso);
                for (const auto& [una, aparte] : {std::pair{&antes, &solo_antes}, std::pair{&cierre, &solo_cierre}}) {
                    QCOMPARE(una->filas().size(), aparte->filas().size());
                    for (size_t i = 0; i < una->filas().size(); ++i) {
                        const ExistenciaFecha &x = una->filas()[i], &y = aparte->filas()[i];
                        QVERIFY2(x.codigo == y.codigo && x.almacen == y.almacen, qPrintable(que + QLatin1Char(' ') + x.codigo));
                        QVERIFY2(x.existencia == y.existencia && x.valor == y.valor && x.costo_promedio == y.costo_promedio,
                                 qPrintable(que + QStringLiteral(" %1: %2 %3, aparte %4 %5").arg(x.codigo).arg(x.existencia, 0, 'g', 17)
                                                .arg(x.valor, 0, 'g', 17).arg(y.existencia, 0, 'g', 17).arg(y.valor, 0, 'g', 17)));
                    }
                }
                // and each figure is the per-article one
                for (const QString& a : kArticulos) {
                    if (caso == 3 && !(a == "A" || a == "B" || a == "E")) continue;
                    for (int alm : caso == 2 ? almacenes : QList<int>{f.almacen}) {
                        QVERIFY2(igual(de(cierre, a, alm).valor, valor_inventario_articulo_a_fecha(a, alm, p.cierre)),
                                 qPrintable(que + QStringLiteral(" valor al cierre %1 almacén %2").arg(a).arg(alm)));
                        QVERIFY2(igual(de(antes, a, alm).valor, valor_inventario_articulo_a_fecha(a, alm, p.antes)),
                                 qPrintable(que + QStringLiteral(" valor %1 almacén %2").arg(a).arg(alm)));
                    }
                }
            }
        }
        sesion().usuario_sede = 0;
        QVERIFY(mes_construido(QDate(2025, 6, 1)));
    }
    // The stock and the values over the balances come to the same bits whichever index SQLite
    // reads the balances through (the one by article for dates near today's, the one by month for
    // dates long before it), each article's months added in month order, also after an earlier
    // month was built again and its balances stored after the later ones. The figures show the
    // order: 0.1 + 0.2 + 0.3 is 0.6000000000000001 added so, 0.6 from the last two. (A server
    // adds them in the order it reads them: there the second date of today gives the first's bits.)
    void saldos_sumados_por_mes_por_cualquier_indice() {
        fijar_reloj(QDateTime(QDate(2025, 7, 15), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const int w = almacen(QStringLiteral("Uno"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        movimiento(w, 1, QDate(2025, 4, 10), "A", 0.1, 1);
        movimiento(w, 1, QDate(2025, 5, 10), "A", 0.2, 1);
        movimiento(w, 1, QDate(2025, 6, 10), "A", 0.3, 1);
        FiltroExistencias f;
        f.fecha = QDate(2025, 5, 31);
        f.valor = true;
        f.reglas = ReglasExistencia::Empresa;
        const QDate cierre(2025, 6, 30);
        existencias_y_valor_a_fechas(f, cierre);
        QVERIFY(mes_construido(QDate(2025, 4, 1)) && mes_construido(QDate(2025, 6, 1)));
        movimiento(w, 1, QDate(2025, 4, 20), "B", 1, 1);
        // (a change of the new line's average takes April off the list: it is built again, after the later months)
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 1.5 WHERE mid_cod_art = 'B'"));
        QVERIFY(!mes_construido(QDate(2025, 4, 1)));
        const auto exacto = [](double obtenido, double esperado, const QString& que) {
            QVERIFY2(obtenido == esperado, qPrintable(que + QStringLiteral(": %1, no %2").arg(obtenido, 0, 'g', 17).arg(esperado, 0, 'g', 17)));
        };
        const double hasta_mayo = 0.1 + 0.2, hasta_junio = hasta_mayo + 0.3;
        QVERIFY(hasta_junio != 0.2 + 0.3 + 0.1);
        std::optional<double> al_cierre_antes;
        for (const QDate& hoy : {QDate(2025, 7, 15), QDate(2040, 1, 1)}) {
            fijar_reloj(QDateTime(hoy, QTime(12, 0)));
            const auto [antes, al_cierre] = existencias_y_valor_a_fechas(f, cierre);
            QVERIFY(mes_construido(QDate(2025, 4, 1)));
            FiltroExistencias g = f;
            g.fecha = cierre;
            g.valor = false;
            const ExistenciasFecha existencia_al_cierre = existencias_a_fecha(g);
            const QString que = hoy.toString(Qt::ISODate);
            exacto(de(antes, "A", 0).existencia, hasta_mayo, que + QStringLiteral(" existencia al 31/05"));
            exacto(de(antes, "A", 0).valor, hasta_mayo, que + QStringLiteral(" valor al 31/05"));
            const double esperado = conexion().es_sqlite() ? hasta_junio : al_cierre_antes.value_or(de(al_cierre, "A", 0).valor);
            QVERIFY(std::fabs(esperado - 0.6) < 1e-15);
            al_cierre_antes = esperado;
            exacto(de(al_cierre, "A", 0).valor, esperado, que + QStringLiteral(" valor al cierre"));
            exacto(de(existencia_al_cierre, "A", 0).existencia, esperado, que + QStringLiteral(" existencia al cierre"));
            exacto(de(al_cierre, "B", 0).valor, 1, que + QStringLiteral(" valor de B"));
        }
    }
    // The stock and value at one date and the value at a later one read in one pass, while another
    // workstation writes between their statements an entry dated before the balances' first month
    // and an exit since their cut in one unit of work: the figures after it, as each date asked
    // apart gives them, never the exit without the entry.
    void valor_al_cierre_con_un_movimiento_antes_del_primer_mes() {
        fijar_reloj(QDateTime(QDate(2025, 7, 15), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        movimiento(w, -1, QDate(2025, 6, 2), "A", 1, 4);
        FiltroExistencias f;
        f.fecha = QDate(2025, 4, 30);
        f.valor = true;
        f.reglas = ReglasExistencia::Empresa;
        // (a closing date inside a month: its lines since the cut are read, the exit among them)
        const QDate cierre(2025, 6, 20);
        existencias_y_valor_a_fechas(f, cierre);
        QVERIFY(mes_construido(QDate(2025, 3, 1)) && !mes_construido(QDate(2025, 1, 1)));
        OtraEstacion::preparar(e, w, ubic, {{9001, 1, QDate(2025, 1, 15), 4.5, 4.5}, {9002, -1, QDate(2025, 6, 6), 7.25, 7.25}}, true);
        entre_existencia_y_valor = OtraEstacion::desde_otra;
        const auto [antes, al_cierre] = existencias_y_valor_a_fechas(f, cierre);
        entre_existencia_y_valor = nullptr;
        QCOMPARE(OtraEstacion::llamadas, 1);
        FiltroExistencias g = f;
        g.fecha = cierre;
        g.existencia = false;
        const ExistenciasFecha solo_antes = existencias_a_fecha(f), solo_cierre = existencias_a_fecha(g);
        for (const auto& [una, aparte] : {std::pair{&antes, &solo_antes}, std::pair{&al_cierre, &solo_cierre}}) {
            QCOMPARE(una->filas().size(), aparte->filas().size());
            for (size_t i = 0; i < una->filas().size(); ++i) {
                const ExistenciaFecha &x = una->filas()[i], &y = aparte->filas()[i];
                QVERIFY2(x.codigo == y.codigo && x.existencia == y.existencia && x.valor == y.valor,
                         qPrintable(x.codigo + QStringLiteral(": %1 %2, aparte %3 %4").arg(x.existencia).arg(x.valor).arg(y.existencia).arg(y.valor)));
            }
        }
        QVERIFY(igual(de(antes, "A", 0).existencia, existencia_de_lineas("A", f.fecha, 0)));
        QVERIFY(igual(de(antes, "A", 0).valor, valor_inventario_articulo_a_fecha("A", 0, f.fecha)));
        QVERIFY(igual(de(al_cierre, "A", 0).valor, valor_inventario_articulo_a_fecha("A", 0, cierre)));
        QVERIFY(igual(de(al_cierre, "A", 0).valor - de(antes, "A", 0).valor,
                      valor_inventario_articulo_a_fecha("A", 0, cierre) - valor_inventario_articulo_a_fecha("A", 0, f.fecha)));
    }

    // The cover of an earlier date taken from a later date's cover is the one the balances give for
    // it when asked alone: before the first month, on a month's first and last day, on the later
    // date itself, and none from an empty cover.
    void cobertura_de_una_fecha_anterior() {
        fijar_reloj(QDateTime(QDate(2025, 7, 15), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3, 5);
        movimiento(d.w2, -1, QDate(2025, 6, 12), "A", 1, 5);
        const CoberturaSaldos mayor = preparar_saldos_inventario(QDate(2025, 6, 30));
        QVERIFY(mayor.meses > 2);
        for (const QDate& f : {QDate(2000, 1, 31), QDate(2025, 3, 31), QDate(2025, 4, 1), QDate(2025, 4, 30), QDate(2025, 5, 1), QDate(2025, 5, 31),
                               QDate(2025, 6, 29), QDate(2025, 6, 30)}) {
            const CoberturaSaldos derivada = cobertura_anterior(mayor, f), sola = preparar_saldos_inventario(f);
            const QString que = f.toString(Qt::ISODate);
            QVERIFY2(derivada.meses == sola.meses, qPrintable(que));
            if (sola.meses > 0) QVERIFY2(derivada.inicio == sola.inicio && derivada.corte == sola.corte, qPrintable(que));
        }
        QCOMPARE(cobertura_anterior(mayor, QDate(2025, 5, 31)).meses, cobertura_anterior(mayor, QDate(2025, 4, 30)).meses + 1);
        QCOMPARE(cobertura_anterior(mayor, QDate(2000, 1, 31)).meses, 0);
        QCOMPARE(cobertura_anterior(CoberturaSaldos{}, QDate(2025, 5, 31)).meses, 0);
    }
    // Without any movement header the balances' preparation says so and the grouped reads give no
    // row without reading the lines; a header of any date, even none, or a movement written by
    // another workstation afterwards is read as always.
    void sin_movimientos_sin_filas() {
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = almacen(QStringLiteral("Uno"), 0, true, &ubic);
        for (const char* a : {"A", "B"}) articulo(QLatin1String(a));
        QVERIFY(preparar_saldos_inventario(d5).sin_movimientos);
        QVERIFY(saldos_inventario_construidos(d5).sin_movimientos);
        FiltroExistencias f = filtro_a_y_b(), g = f;
        f.fecha = g.fecha = d5;
        g.por_almacen = true;
        FiltroExistencias todos;
        todos.fecha = d5;
        todos.valor = todos.costo = true;
        const auto filas = [&] {
            const auto [a, b] = existencias_a_fecha(g, f);
            return std::vector<size_t>{existencias_a_fecha(f).filas().size(), existencias_a_fecha(todos).filas().size(), a.filas().size(),
                                       b.filas().size(), existencias_de_articulos_a_fecha(f).filas().size()};
        };
        QCOMPARE(filas(), std::vector<size_t>(5, 0));
        // (a header without date: a movement all the same)
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (900, ?, 1, NULL, -1)"),
                            {w});
        QVERIFY(!preparar_saldos_inventario(d5).sin_movimientos);
        conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
        QVERIFY(preparar_saldos_inventario(d5).sin_movimientos);
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (901, ?, 1, ?, -1)"),
                      {w, d2});
        otra.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                     "mid_id_ubicacion) VALUES (901, ?, 1, 'B', 2.5, 4, ?)"),
                      {w, ubic});
        otra.cerrar();
        QVERIFY(!preparar_saldos_inventario(d5).sin_movimientos);
        QCOMPARE(existencias_a_fecha(f).existencia("B"), 2.5);
        QCOMPARE(existencias_a_fecha(todos).existencia("B"), 2.5);
        QCOMPARE(existencias_de_articulos_a_fecha(f).existencia("B"), 2.5);
        const auto [a, b] = existencias_a_fecha(g, f);
        QCOMPARE(a.existencia("B", w), 2.5);
        QCOMPARE(b.existencia("B"), 2.5);
        QCOMPARE(existencias_a_fecha(f).existencia("A"), 0.0);
    }
    // One article at a date inside a month, after balanced months: the balances before it plus its
    // lines since, the same figure as its lines alone, also for a movement of that month whose
    // header number is below those of the balanced months.
    void por_articulo_sobre_saldos_mensuales() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        const QDate marzo(2025, 3, 1), junio(2025, 6, 10);
        movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3, 5);
        movimiento(d.w1, -1, QDate(2025, 6, 2), "A", 2, 9);
        movimiento(d.w2, 1, QDate(2025, 6, 12), "A", 7, 9);  // after the date
        const int temprana = movimiento(d.w1, 1, QDate(2025, 6, 5), "B", 4, 3);
        const int menor = a_entero(valor(QStringLiteral("SELECT MIN(mi_id) FROM enc_mov_inv"))) - 1;
        const bool sqlite = conexion().es_sqlite();
        conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_id_mov = ? WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {menor, temprana, d.w1});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id = ? WHERE mi_id = ? AND mi_cod_alm = ?"), {menor, temprana, d.w1});
        conexion().ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        for (const QDate& fecha : {QDate(2025, 4, 15), QDate(2025, 5, 31), junio}) {
            for (const QString& a : kArticulos) {
                for (int alm : {0, d.w1, d.w2, d.w3}) {
                    const QString que = QStringLiteral("%1 almacén %2 fecha %3").arg(a).arg(alm).arg(fecha.toString(Qt::ISODate));
                    const double esperada = existencia_de_lineas(a, fecha, alm);
                    QVERIFY2(igual(existencia_articulo_a_fecha(a, fecha, alm), esperada),
                             qPrintable(que + QStringLiteral(": %1, de las líneas %2").arg(existencia_articulo_a_fecha(a, fecha, alm)).arg(esperada)));
                }
            }
        }
        QCOMPARE(existencia_articulo_a_fecha("A", junio), 11.0 + 3 - 2);
        QCOMPARE(existencia_articulo_a_fecha("B", junio, d.w1), existencia_de_lineas("B", QDate(2025, 5, 31), d.w1) + 4);
        QVERIFY(mes_construido(marzo));
        // Read from the balances: a balance altered by hand shows in the figure, until they are built again.
        const double antes = existencia_articulo_a_fecha("A", junio, d.w1);
        conexion().ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 100 WHERE si_desde = ? AND si_cod_art = 'A' "
                                           "AND si_cod_alm = ?"),
                            {marzo, d.w1});
        QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1), antes + 100);
        QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1, 0, {}, 0, 0, QStringLiteral("mid_cantidad")), antes + 100);
        descartar_saldos_inventario();
        QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1), antes);
    }
    // One article over the balances with every filter the per-article stock takes (warehouse,
    // location, lot, the user's branch), each asked again after the others (the statement of a
    // set of filters is kept from its first ask): the figure of the same lines summed alone.
    void por_articulo_sobre_saldos_con_filtros() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        movimiento(d.w1, 1, QDate(2025, 4, 10), "B", 3, 5);
        const int l3 = movimiento(d.w1, -1, QDate(2025, 6, 2), "B", 2, 9);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L1' WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {l3, d.w1});
        movimiento(d.w3, 1, QDate(2025, 6, 3), "A", 4, 5, true, QStringLiteral("Segunda"));
        const auto de_lineas = [&](const QString& a, const QDate& fecha, int alm, int ubic, const QString& lote, int sede) {
            QString sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                         "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
                                         "INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                                         "WHERE d.mid_cod_art = ? AND e.mi_fecha < ? AND e.mi_confirmado = %1")
                              .arg(sesion().dialecto_verdadero);
            QVariantList v{a, fecha.addDays(1)};
            const auto con = [&](bool si, const char* condicion, const QVariant& x) {
                if (!si) return;
                sql += QLatin1String(condicion);
                v << x;
            };
            con(alm > 0, " AND e.mi_cod_alm = ?", alm);
            con(sede > 0, " AND c.campus = ?", sede);
            con(ubic > 0, " AND d.mid_id_ubicacion = ?", ubic);
            con(!lote.isEmpty(), " AND d.mid_nro_lote = ?", lote);
            return a_doble(valor(sql, v));
        };
        const QDate junio(2025, 6, 10);
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int sede : {0, 3})
                for (int alm : {0, d.w1, d.w3})
                    for (int ubic : {0, d.segunda3})
                        for (const QString& lote : {QString(), QStringLiteral("L1"), QStringLiteral("L2")})
                            for (const QString& a : {QStringLiteral("A"), QStringLiteral("B")}) {
                                sesion().usuario_sede = sede;
                                const double r = existencia_articulo_a_fecha(a, junio, alm, ubic, lote);
                                const double esperada = de_lineas(a, junio, alm, ubic, lote, sede);
                                sesion().usuario_sede = 0;
                                QVERIFY2(igual(r, esperada), qPrintable(QStringLiteral("%1 sede %2 almacén %3 ubicación %4 lote %5: %6, de las líneas %7")
                                                                            .arg(a).arg(sede).arg(alm).arg(ubic).arg(lote).arg(r).arg(esperada)));
                            }
        QVERIFY(mes_construido(QDate(2025, 3, 1)));
        QCOMPARE(existencia_articulo_a_fecha("B", junio, d.w1, 0, QStringLiteral("L1")), 8.0 - 2);
        QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w3, d.segunda3), 4.0);
    }
    // The balance triggers are looked up once for many asks: a trigger dropped meanwhile makes the
    // next ask read the lines, and so does a change it missed: at once when this workstation drops
    // it, and on SQLite when another does; on MariaDB, whose catalogue gives no cheap sign of a
    // change, once the look at the triggers is a fifth of a second old.
    void por_articulo_sin_un_disparador_de_saldos() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        const QDate marzo(2025, 3, 1), junio(2025, 6, 10);
        movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3, 5);
        const double lineas = existencia_de_lineas("A", junio, d.w1);
        QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1), lineas);
        QVERIFY(mes_construido(marzo));
        for (const char* borrado : {"tr_det_mov_inv_saldo_au", "tr_enc_mov_inv_saldo_ad"}) {
            for (bool otra_estacion : {false, true}) {
                const QString que = QStringLiteral("%1 borrado %2").arg(QLatin1String(borrado), otra_estacion ? "en otra estación" : "aquí");
                crear_disparadores_saldos(conexion());
                const double antes = existencia_de_lineas("A", junio, d.w1);
                // The figure comes from the balances, ask after ask: one altered by hand shows in it.
                QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1), antes);
                QCOMPARE(existencia_articulo_a_fecha("A", junio, d.w1), antes);
                QVERIFY2(mes_construido(marzo), qPrintable(que));
                conexion().ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 100 WHERE si_desde = ? AND si_cod_art = 'A' "
                                                   "AND si_cod_alm = ?"),
                                    {marzo, d.w1});
                QVERIFY2(igual(existencia_articulo_a_fecha("A", junio, d.w1), antes + 100), qPrintable(que));
                QVERIFY2(igual(existencia_articulo_a_fecha("A", junio, d.w1), antes + 100), qPrintable(que));
                // The trigger goes and a line of the balanced month changes unseen.
                Conexion otra;
                if (otra_estacion) e.abrir_otra(otra);
                Conexion& c = otra_estacion ? otra : conexion();
                c.ejecutar(QStringLiteral("DROP TRIGGER ") + QLatin1String(borrado));
                c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 2 WHERE mid_cod_art = 'A' AND mid_tipo_mov = 1 "
                                          "AND mid_cod_alm = ? AND mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_fecha < ?)"),
                           {d.w1, QDate(2025, 4, 1)});
                otra.cerrar();
                if (otra_estacion && !conexion().es_sqlite()) QTest::qWait(300);
                const double despues = existencia_de_lineas("A", junio, d.w1);
                QVERIFY2(!igual(despues, antes), qPrintable(que));
                QVERIFY2(igual(existencia_articulo_a_fecha("A", junio, d.w1), despues),
                         qPrintable(que + QStringLiteral(": %1, de las líneas %2").arg(existencia_articulo_a_fecha("A", junio, d.w1)).arg(despues)));
                QVERIFY2(igual(existencia_articulo_a_fecha("A", junio, d.w1), despues), qPrintable(que));
            }
        }
    }

    // The grouped reads keep the balances' cover from one to the next and check it in their own
    // statement: a trigger dropped by another workstation, a movement it dates before the first
    // month or a month it changes is seen by the next read, whose figure is that of the lines.
    void lista_con_la_cobertura_de_la_lectura_anterior() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        movimiento(w, -1, QDate(2025, 6, 2), "A", 1, 4);
        const FiltroExistencias f = filtro_a_y_b();
        FiltroExistencias uno = f;
        uno.por_almacen = true;
        const auto comprobar = [&](const char* que) {
            const double a = existencia_de_lineas("A", f.fecha, 0), b = existencia_de_lineas("B", f.fecha, 0);
            QVERIFY2(igual(existencias_a_fecha(f).existencia("A"), a), que);
            QVERIFY2(igual(existencias_a_fecha(f).existencia("B"), b), que);
            const auto [por_almacen, todos] = existencias_a_fecha(uno, f);
            QVERIFY2(igual(por_almacen.existencia("A", w), a) && igual(todos.existencia("A"), a), que);
        };
        comprobar("primera lectura");
        QVERIFY(mes_construido(QDate(2025, 3, 1)) && mes_construido(QDate(2025, 5, 1)));
        Conexion otra;
        e.abrir_otra(otra);
        // a movement before the first month
        otra.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (9001, ?, 1, ?, -1)"),
                      {w, QDate(2025, 1, 15)});
        otra.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                     "mid_id_ubicacion) VALUES (9001, ?, 1, 'A', 4, 4, ?)"),
                      {w, ubic});
        comprobar("un movimiento antes del primer mes");
        QVERIFY(mes_construido(QDate(2025, 1, 1)));
        // a month changed
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 6 WHERE mid_cod_art = 'B'"));
        QVERIFY(!mes_construido(QDate(2025, 4, 1)));
        comprobar("un mes cambiado");
        QVERIFY(mes_construido(QDate(2025, 4, 1)));
        // a trigger dropped, then a line of a balanced month changed unseen
        otra.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 12 WHERE mid_cod_art = 'A' AND mid_cantidad = 10"));
        otra.cerrar();
        QVERIFY(mes_construido(QDate(2025, 3, 1)));
        comprobar("un disparador borrado");
        QVERIFY(igual(existencias_a_fecha(f).existencia("A"), 15));
    }

    // The stock of a short list in one warehouse as the production cost sheet asks it
    // (existencias_de_articulos_a_fecha), over months built but not kept from a read before, and
    // over the cover that a read of every article kept: taken from the balances while their
    // triggers are all there (a balance altered by hand shows), from the lines once another
    // workstation drops one and changes a line of a balanced month unseen.
    void lista_corta_sin_un_disparador_de_saldos() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        movimiento(w, -1, QDate(2025, 6, 2), "A", 1, 4);
        const QDate marzo(2025, 3, 1), junio(2025, 6, 10);
        QVERIFY(disparadores_saldos_presentes(conexion()));
        QCOMPARE(preparar_saldos_inventario(junio).meses, 3);
        conexion().ejecutar(QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + 100 WHERE si_desde = ? AND si_cod_art = 'A'"), {marzo});
        FiltroExistencias abril = filtro_a_y_b(), sobre_guardada = filtro_a_y_b();
        abril.almacen = sobre_guardada.almacen = w;
        abril.fecha = QDate(2025, 4, 20);  // (its cut is not that of the cover kept below)
        const auto leer = [](const FiltroExistencias& f) { return existencias_de_articulos_a_fecha(f).existencia("A"); };
        QVERIFY(igual(leer(abril), existencia_de_lineas("A", abril.fecha, w) + 100));
        FiltroExistencias todos;
        todos.fecha = junio;
        existencias_a_fecha(todos);
        QVERIFY(igual(leer(sobre_guardada), existencia_de_lineas("A", junio, w) + 100));

        const double antes = existencia_de_lineas("A", junio, w);
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 2 WHERE mid_cod_art = 'A' AND mid_tipo_mov = 1"));
        otra.cerrar();
        QVERIFY(mes_construido(marzo));
        QVERIFY(igual(existencia_de_lineas("A", junio, w), antes + 2));
        for (const FiltroExistencias* f : {&abril, &sobre_guardada, &abril}) {
            const ExistenciasFecha r = existencias_de_articulos_a_fecha(*f);
            const QString que = f->fecha.toString(Qt::ISODate);
            QVERIFY2(igual(r.existencia("A"), existencia_de_lineas("A", f->fecha, w)), qPrintable(que + QStringLiteral(": %1").arg(r.existencia("A"))));
            QVERIFY2(igual(r.existencia("B"), existencia_de_lineas("B", f->fecha, w)), qPrintable(que));
        }
    }

    // A list's stock over the balances whose sums since their cut are not all exact is read again
    // (MariaDB): a workstation that writes between the two reads, in one unit of work, an entry
    // before the balances' first month and an exit of as much since their cut, is seen whole (the
    // figure before and after it is the same), never one of its lines without the other. Once a
    // read found them not exact, the next is one read, the same figure.
    void lista_leida_otra_vez_ve_una_escritura_entera() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        const FiltroExistencias f = filtro_a_y_b();
        QCOMPARE(existencias_a_fecha(f).existencia("A"), 10.0);
        QVERIFY(mes_construido(QDate(2025, 3, 1)) && mes_construido(QDate(2025, 4, 1)));
        // (a fractional line since the cut, where no balance counts it)
        movimiento(w, 1, QDate(2025, 6, 5), "A", 2.5, 4);
        QVERIFY(mes_construido(QDate(2025, 3, 1)) && mes_construido(QDate(2025, 4, 1)));
        // (the other workstation's unit of work: an entry of 4 in January, an exit of 4 in June)
        OtraEstacion::preparar(e, w, ubic, {{9001, 1, QDate(2025, 1, 15), 4, {}}, {9002, -1, QDate(2025, 6, 6), 4, {}}}, false);
        entre_lecturas_existencias = OtraEstacion::desde_otra;
        const ExistenciasFecha r = existencias_a_fecha(f);
        entre_lecturas_existencias = nullptr;
        const int escrituras = OtraEstacion::llamadas;
        // (SQLite reads a list in one statement: nothing comes between)
        QCOMPARE(escrituras, conexion().es_sqlite() ? 0 : 1);
        QCOMPARE(r.existencia("A"), 12.5);
        QCOMPARE(r.existencia("B"), 3.0);
        QCOMPARE(existencia_de_lineas("A", f.fecha, 0), 12.5);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id IN (9001, 9002)")), escrituras * 2);
        // (the balances prepared again for the January entry; then the lines since the cut are
        // read the headers' way at once: nothing comes between)
        QCOMPARE(existencias_a_fecha(f).existencia("A"), 12.5);
        OtraEstacion::preparar(e, w, ubic, {}, false);
        entre_lecturas_existencias = [] { ++OtraEstacion::llamadas; };
        const ExistenciasFecha otra_vez = existencias_a_fecha(f);
        entre_lecturas_existencias = nullptr;
        QCOMPARE(OtraEstacion::llamadas, 0);
        QCOMPARE(otra_vez.existencia("A"), 12.5);
        QCOMPARE(otra_vez.existencia("B"), 3.0);
    }

    // A short list's stock read without building balances (existencias_de_articulos_a_fecha): with
    // no month built, with the first month only, and with them all, alone, in one warehouse and
    // per warehouse, a code in other letters, one asked twice and one never moved, each figure is
    // the one read over all the balances, to the last bit, in the same rows and spellings, and no
    // month is built; a month another workstation changes is read from its lines; a fractional
    // line makes it build the balances and read over them as every read does.
    void lista_corta_sin_construir_saldos() {
        fijar_reloj(QDateTime(QDate(2025, 7, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const Datos d = crear_datos();
        const QDate marzo(2025, 3, 1), abril(2025, 4, 1), mayo(2025, 5, 1), junio(2025, 6, 10);
        movimiento(d.w1, 1, QDate(2025, 4, 10), "A", 3, 5);
        movimiento(d.w1, -1, QDate(2025, 5, 20), "A", 6, 5);
        movimiento(d.w2, 1, QDate(2025, 5, 21), "B", 4, 2);
        movimiento(d.w1, 1, QDate(2025, 6, 2), "D", 2, 5);
        movimiento(d.w2, -1, QDate(2025, 6, 3), "C", 1, 2);
        std::vector<FiltroExistencias> filtros;
        for (int alm : {0, d.w1, d.w2}) {
            FiltroExistencias f;
            f.fecha = junio;
            f.almacen = alm;
            f.articulos = QStringList{"A", "b", "C", "D", "E", "F", "Z", "A"};
            filtros.push_back(f);
        }
        filtros.push_back(filtros.front());
        filtros.back().por_almacen = true;
        const auto sin_meses = [] { return contar(QStringLiteral("SELECT COUNT(*) FROM saldo_inv_periodo")) == 0; };
        // the figures over all the balances (built here, and not kept for the reads that follow)
        std::vector<ExistenciasFecha> esperadas;
        const auto sobre_todos = [&] {
            esperadas.clear();
            const CoberturaSaldos cob = preparar_saldos_inventario(junio);
            QVERIFY(cob.meses == 3);
            for (const FiltroExistencias& f : filtros) esperadas.push_back(existencias_sobre_cobertura(f, cob));
        };
        const auto comparar_con = [&](const char* que) {
            for (size_t i = 0; i < filtros.size(); ++i) {
                const ExistenciasFecha r = existencias_de_articulos_a_fecha(filtros[i]);
                QVERIFY2(r.filas().size() == esperadas[i].filas().size(), que);
                for (size_t j = 0; j < r.filas().size(); ++j) {
                    const ExistenciaFecha &x = r.filas()[j], &y = esperadas[i].filas()[j];
                    const QString cual = QStringLiteral("%1, filtro %2: %3 almacén %4").arg(QLatin1String(que)).arg(i).arg(y.codigo).arg(y.almacen);
                    QVERIFY2(x.codigo == y.codigo && x.almacen == y.almacen, qPrintable(cual));
                    QVERIFY2(std::memcmp(&x.existencia, &y.existencia, sizeof(double)) == 0,
                             qPrintable(cual + QStringLiteral(": %1 y %2").arg(x.existencia, 0, 'g', 17).arg(y.existencia, 0, 'g', 17)));
                }
            }
        };
        sobre_todos();
        QCOMPARE(esperadas.front().existencia("A"), 11.0 + 3 - 6);
        QCOMPARE(esperadas.front().existencia("B"), 9.0 + 4);

        // none built: the lines alone
        descartar_saldos_inventario();
        QCOMPARE(saldos_inventario_construidos(junio).meses, 0);
        comparar_con("sin saldos");
        QVERIFY(sin_meses());
        // March built only: its balances and the lines since April (a balance altered by hand shows)
        QVERIFY(construir_saldo_mes(marzo));
        const CoberturaSaldos parte = saldos_inventario_construidos(junio);
        QVERIFY(parte.meses == 1 && parte.inicio == marzo && parte.corte == abril);
        comparar_con("con marzo");
        QVERIFY(mes_construido(marzo) && !mes_construido(abril) && !mes_construido(mayo));
        const QString alterar = QStringLiteral("UPDATE saldo_inv SET si_cantidad = si_cantidad + ? WHERE si_desde = ? AND si_cod_art = 'A' "
                                               "AND si_cod_alm = ?");
        conexion().ejecutar(alterar, {100, marzo, d.w1});
        QCOMPARE(existencias_de_articulos_a_fecha(filtros.front()).existencia("A"), 100 + 11.0 + 3 - 6);
        conexion().ejecutar(alterar, {-100, marzo, d.w1});
        // another workstation changes a March line: the month is read from its lines again
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 7 WHERE mid_cod_art = 'A' AND mid_cantidad = 10"));
        otra.cerrar();
        QCOMPARE(saldos_inventario_construidos(junio).meses, 0);
        QCOMPARE(existencias_de_articulos_a_fecha(filtros.front()).existencia("A"), 8.0 + 3 - 6);
        QCOMPARE(existencias_de_articulos_a_fecha(filtros.front()).existencia("A"), existencia_de_lineas("A", junio, 0));
        QVERIFY(sin_meses());
        // every month built: read over them
        sobre_todos();
        QCOMPARE(saldos_inventario_construidos(junio).meses, 3);
        comparar_con("con todos");

        // quarters and halves, in a built month and after it, the code of one stored under another
        // letter case on SQLite (the same code to it): read from the lines without building any
        // month, with none built and with March only, each figure that of all the balances to the
        // last bit (at a date of another month, whose cover was not kept)
        {
            movimiento(d.w1, 1, QDate(2025, 3, 18), "C", 0.75, 5);
            movimiento(d.w1, 1, QDate(2025, 5, 3), "A", 0.25, 5);
            movimiento(d.w2, -1, QDate(2025, 7, 2), es_mariadb() ? "C" : "c", 1.5, 2);
            movimiento(d.w2, 1, QDate(2025, 7, 3), "D", 2.125, 2);
            std::vector<FiltroExistencias> julio = filtros;
            for (FiltroExistencias& f : julio) f.fecha = QDate(2025, 7, 20);
            const CoberturaSaldos cob = preparar_saldos_inventario(julio.front().fecha);
            QCOMPARE(cob.meses, 4);
            std::vector<ExistenciasFecha> sobre_saldos;
            for (const FiltroExistencias& f : julio) sobre_saldos.push_back(existencias_sobre_cobertura(f, cob));
            QCOMPARE(sobre_saldos.front().existencia("A"), 8.0 + 3 - 6 + 0.25);
            for (const char* a : {"C", "D"})
                QVERIFY(igual(sobre_saldos.front().existencia(a), existencia_de_lineas(a, julio.front().fecha, 0)));
            const auto por_codigo = [&](const char* que) {
                for (size_t i = 0; i < julio.size(); ++i) {
                    const ExistenciasFecha r = existencias_de_articulos_a_fecha(julio[i]);
                    QVERIFY2(r.filas().size() == sobre_saldos[i].filas().size(), que);
                    for (const ExistenciaFecha& y : sobre_saldos[i].filas()) {
                        const ExistenciaFecha* x = r.buscar(y.codigo, y.almacen);
                        const QString cual = QStringLiteral("%1, filtro %2: %3 almacén %4").arg(QLatin1String(que)).arg(i).arg(y.codigo).arg(y.almacen);
                        QVERIFY2(x && std::memcmp(&x->existencia, &y.existencia, sizeof(double)) == 0, qPrintable(cual));
                    }
                }
            };
            descartar_saldos_inventario();
            por_codigo("cuartos sin saldos");
            QVERIFY(sin_meses());
            QVERIFY(construir_saldo_mes(marzo));
            por_codigo("cuartos con marzo");
            QVERIFY(mes_construido(marzo) && !mes_construido(abril));
        }

        // a fractional line (at a date of another month, whose cover was not kept): the balances are
        // built and read as by every read
        movimiento(d.w1, 1, QDate(2025, 4, 12), "A", 0.1, 5);
        QVERIFY(!mes_construido(abril));
        FiltroExistencias julio = filtros.front();
        julio.fecha = QDate(2025, 7, 5);
        const ExistenciasFecha fraccion = existencias_de_articulos_a_fecha(julio);
        QVERIFY(mes_construido(abril) && mes_construido(QDate(2025, 6, 1)));
        const double a = existencias_a_fecha(julio).existencia("A");
        QVERIFY(std::memcmp(&a, &fraccion.filas().front().existencia, sizeof(double)) == 0);
        QVERIFY(igual(a, existencia_de_lineas("A", julio.fecha, 0)));
    }

    // A short list's stock read without building balances (existencias_de_articulos_a_fecha) whose
    // codes are stored in other spellings, with no month built and with March only: in other
    // letter case and accented, in two warehouses, in the built month and after it, beside an
    // unconfirmed line in a third spelling. Each figure is the one read over all the balances, to
    // the last bit, found by every spelling asked, in the same rows. The keys fold codes as both back
    // ends compare them (Ñ as N, accents dropped): no month is built unless a code comes in three
    // spellings (the middle one, by their bytes, of another key) or the code holds a letter whose
    // upper case is not of Latin-1 (ß): MariaDB then builds the balances and reads over them, as
    // every read does.
    void lista_corta_en_otras_grafias() {
        struct Caso {
            const char* nombre;
            std::vector<std::tuple<int, int, QDate, QString, double, bool>> movimientos;  // warehouse (1, 2), sign, date, code, quantity, confirmed
            QStringList pedidos;
            bool sin_saldos_en_mariadb;
        };
        const QDate marzo(2025, 3, 1), junio(2025, 6, 10);
        const std::vector<Caso> casos{
            {"una clave",
             {{1, 1, QDate(2025, 3, 5), "ÁRT-ñ", 1.5, true}, {2, 1, QDate(2025, 3, 6), "ÁrT-ñ", 2.25, true},
              {1, -1, QDate(2025, 5, 2), "ÁRT-ñ", 0.75, true}, {1, 1, QDate(2025, 4, 3), "Mixto", 2.5, true},
              {1, -1, QDate(2025, 6, 2), "MIXTO", 0.5, true}, {2, 1, QDate(2025, 6, 2), "mIXTO", 9, false},
              {1, 1, QDate(2025, 3, 10), "Ñu", 4, true}, {2, -1, QDate(2025, 6, 3), "ñu", 1.25, true}},
             {"ÁRT-ñ", "mixto", "Ñu", "Z"},
             true},
            {"dos claves",
             {{1, 1, QDate(2025, 3, 7), "Ñandú", 2, true}, {1, 1, QDate(2025, 4, 8), "Nandu", 3.5, true}},
             {"Ñandú"},
             true},
            {"tres grafías",
             {{1, 1, QDate(2025, 3, 3), "Otro", 1, true}, {2, 1, QDate(2025, 4, 1), "TAñ", 2, true},
              {1, 1, QDate(2025, 4, 2), "TAN", 1, true}, {1, -1, QDate(2025, 6, 1), "tan", 0.5, true}},
             {"tan"},
             false},
            {"sin mayúscula propia", {{1, 1, QDate(2025, 3, 4), "Straße", 1, true}, {1, 1, QDate(2025, 4, 4), "A", 2, true}}, {"Straße", "A"}, false},
        };
        fijar_reloj(QDateTime(QDate(2025, 7, 30), QTime(12, 0)));
        for (const Caso& caso : casos) {
            EmpresaPrueba e(Esquema::Completa);
            const int almacenes[] = {almacen(QStringLiteral("Uno")), almacen(QStringLiteral("Dos"))};
            for (const auto& [alm, signo, fecha, codigo, cantidad, confirmado] : caso.movimientos)
                movimiento(almacenes[alm - 1], signo, fecha, codigo, cantidad, 4, confirmado);
            std::vector<FiltroExistencias> filtros(2);
            for (FiltroExistencias& f : filtros) {
                f.fecha = junio;
                f.articulos = caso.pedidos;
            }
            filtros.back().por_almacen = true;
            std::vector<ExistenciasFecha> esperadas;
            const CoberturaSaldos cob = preparar_saldos_inventario(junio);
            // (from March to May, or to the latest movement's month when that comes first)
            QDate ultima;
            for (const auto& m : caso.movimientos) ultima = std::max(ultima, std::get<2>(m));
            QCOMPARE(cob.corte, std::min(QDate(2025, 6, 1), QDate(ultima.year(), ultima.month(), 1).addMonths(1)));
            QCOMPARE(cob.meses, cob.corte.month() - 3);
            const QDate ultimo_mes = cob.corte.addMonths(-1);
            for (const FiltroExistencias& f : filtros) esperadas.push_back(existencias_sobre_cobertura(f, cob));
            const bool sin_saldos = conexion().es_sqlite() || caso.sin_saldos_en_mariadb;
            for (const bool con_marzo : {false, true}) {
                descartar_saldos_inventario();
                if (con_marzo) QVERIFY(construir_saldo_mes(marzo));
                for (size_t i = 0; i < filtros.size(); ++i) {
                    const ExistenciasFecha r = existencias_de_articulos_a_fecha(filtros[i]);
                    const QString que = QStringLiteral("%1, %2, filtro %3").arg(QString::fromUtf8(caso.nombre)).arg(con_marzo ? "con marzo" : "sin saldos").arg(i);
                    QVERIFY2(r.filas().size() == esperadas[i].filas().size(), qPrintable(que));
                    for (const ExistenciaFecha& y : esperadas[i].filas()) {
                        const ExistenciaFecha* x = r.buscar(y.codigo, y.almacen);
                        QVERIFY2(x && std::memcmp(&x->existencia, &y.existencia, sizeof(double)) == 0,
                                 qPrintable(que + QStringLiteral(": %1 almacén %2").arg(y.codigo).arg(y.almacen)));
                    }
                    for (const QString& a : caso.pedidos) {
                        const double x = r.existencia(a), y = esperadas[i].existencia(a);
                        QVERIFY2(std::memcmp(&x, &y, sizeof(double)) == 0, qPrintable(que + QStringLiteral(": %1 %2 y %3").arg(a).arg(x).arg(y)));
                    }
                    QVERIFY2(mes_construido(ultimo_mes) != sin_saldos, qPrintable(que));
                }
            }
            // (the figures of the first case: codes compare alike on both back ends, accents and ñ folded)
            if (&caso == &casos.front()) {
                const ExistenciasFecha& x = esperadas.front();
                QCOMPARE(x.existencia(QStringLiteral("árt-ñ")), 3.0);
                QCOMPARE(x.existencia(QStringLiteral("ÁRT-ñ")), 3.0);
                QCOMPARE(x.existencia(QStringLiteral("MiXtO")), 2.0);
                QCOMPARE(x.existencia(QStringLiteral("Ñu")), 2.75);
                QCOMPARE(x.existencia(QStringLiteral("ñu")), 2.75);
            }
        }
    }

    // A short list's stock over months all built but not kept from a read before, as the production
    // cost sheet asks it first (existencias_de_articulos_a_fecha), with fractional lines since the
    // balances' cut and whole ones, in one warehouse and in all: each figure is that of the read over
    // the balances prepared, to the last bit, and so is the next read over the cover it kept. Over
    // the first month built only, once another workstation drops a balance trigger and changes a
    // line of that month unseen: the figures of the lines.
    void lista_corta_sobre_meses_construidos_con_fracciones() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = dos_articulos_desde_marzo(ubic);
        movimiento(w, 1, QDate(2025, 6, 3), "A", 0.1, 4);
        movimiento(w, 1, QDate(2025, 6, 4), "A", 0.2, 4);
        movimiento(w, -1, QDate(2025, 6, 5), "B", 0.7, 4);
        movimiento(w, 1, QDate(2025, 6, 6), "B", 2, 4);
        for (int alm : {w, 0}) {
            FiltroExistencias f = filtro_a_y_b();
            f.almacen = alm;
            descartar_saldos_inventario();
            const CoberturaSaldos cob = preparar_saldos_inventario(QDate(2025, 6, 20));
            QCOMPARE(cob.meses, 3);
            const ExistenciasFecha primera = existencias_de_articulos_a_fecha(f), otra = existencias_de_articulos_a_fecha(f);
            const ExistenciasFecha esperada = existencias_sobre_cobertura(f, cobertura_anterior(cob, f.fecha));
            QCOMPARE(esperada.filas().size(), size_t(2));
            QVERIFY(igual(esperada.existencia("A"), existencia_de_lineas("A", f.fecha, alm)));
            QVERIFY(igual(esperada.existencia("B"), existencia_de_lineas("B", f.fecha, alm)));
            for (const ExistenciaFecha& y : esperada.filas())
                for (const ExistenciasFecha* r : {&primera, &otra}) {
                    const ExistenciaFecha* x = r->buscar(y.codigo, y.almacen);
                    QVERIFY2(x && x->codigo == y.codigo && std::memcmp(&x->existencia, &y.existencia, sizeof(double)) == 0,
                             qPrintable(QStringLiteral("%1 almacén %2: %3").arg(y.codigo).arg(alm).arg(y.existencia, 0, 'g', 17)));
                }
        }
        descartar_saldos_inventario();
        QVERIFY(construir_saldo_mes(QDate(2025, 3, 1)));
        FiltroExistencias mayo = filtro_a_y_b();
        mayo.fecha = QDate(2025, 5, 20);
        const CoberturaSaldos parte = saldos_inventario_construidos(mayo.fecha);
        QVERIFY(parte.meses == 1 && parte.corte == QDate(2025, 4, 1));
        Conexion otra;
        e.abrir_otra(otra);
        otra.ejecutar(QStringLiteral("DROP TRIGGER tr_det_mov_inv_saldo_au"));
        otra.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 12 WHERE mid_cod_art = 'A' AND mid_cantidad = 10"));
        otra.cerrar();
        QVERIFY(mes_construido(QDate(2025, 3, 1)));
        const ExistenciasFecha r = existencias_de_articulos_a_fecha(mayo);
        QCOMPARE(r.existencia("A"), 12.0);
        QCOMPARE(r.existencia("B"), 3.0);
    }

    // A month's balance rows, to the last bit: fractional lines whose sums depend on the order they
    // are added in, priced entries on the same day (the latest by line), an entry without price,
    // an exit, an unconfirmed entry, a code in other letters, lots in other letters and none.
    // The cost over the monthly balances takes each article's (and warehouse's) latest entry by
    // date, then by line: a later date written first (its line numbered lower), two warehouses'
    // entries on one day, and one article in two spellings, each with an average of its own.
    void costo_sobre_saldos_por_fecha_y_linea() {
        fijar_reloj(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno")), w2 = almacen(QStringLiteral("Dos"));
        articulo("A");
        articulo("B");
        const QList<std::tuple<int, QDate, QString, double>> entradas{
            {w1, QDate(2025, 4, 8), "A", 9}, {w2, QDate(2025, 3, 10), "A", 5}, {w1, QDate(2025, 3, 10), "a", 7},
            {w2, QDate(2025, 3, 10), "A", 3}, {w2, QDate(2025, 4, 2), "B", 8}, {w1, QDate(2025, 3, 4), "b", 6},
            {w1, QDate(2025, 3, 4), "B", 2}};
        for (const auto& [alm, dia, codigo, promedio] : entradas) {
            const int id = movimiento(alm, 1, dia, codigo, 1, promedio);
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = ? WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                                {promedio, id, alm});
        }
        for (const QDate& fecha : {QDate(2025, 3, 31), QDate(2025, 5, 31), QDate(2025, 6, 10)})
            for (const bool por_almacen : {false, true})
                for (const int alm : {0, w1, w2}) {
                    FiltroExistencias f;
                    f.fecha = fecha;
                    f.valor = f.costo = true;
                    f.almacen = por_almacen ? 0 : alm;
                    f.por_almacen = por_almacen;
                    comparar(f, {w1, w2}, [](const QString& a) { return a == "A" || a == "B"; });
                }
        QVERIFY(mes_construido(QDate(2025, 3, 1)) && mes_construido(QDate(2025, 4, 1)));
    }
    void filas_del_saldo_de_un_mes() {
        EmpresaPrueba e(Esquema::Completa);
        int ubic = 0;
        const int w = almacen(QStringLiteral("Uno"), 0, true, &ubic);
        articulo("A");
        articulo("B");
        const QDate marzo(2025, 3, 1);
        movimiento(w, 1, QDate(2025, 3, 5), "A", 0.1, 4.1);
        movimiento(w, 1, QDate(2025, 3, 9), "a", 0.2, 3.3);
        movimiento(w, 1, QDate(2025, 3, 9), "A", 0.3, 2.7);
        movimiento(w, 1, QDate(2025, 3, 12), "A", 0.7, 0);
        movimiento(w, -1, QDate(2025, 3, 14), "A", 0.15, 0);
        movimiento(w, 1, QDate(2025, 3, 20), "A", 5, 9, false);
        const int lote1 = movimiento(w, 1, QDate(2025, 3, 6), "B", 1.1, 1.3);
        const int lote2 = movimiento(w, 1, QDate(2025, 3, 6), "B", 2.2, 1.7);
        movimiento(w, -1, QDate(2025, 3, 7), "b", 0.35, 0);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L1' WHERE mid_id_mov = ?"), {lote1});
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'l1' WHERE mid_id_mov = ?"), {lote2});
        descartar_saldos_inventario();
        QVERIFY(construir_saldo_mes(marzo));
        const auto numero = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : QString::number(a_doble(v), 'g', 17); };
        QStringList filas;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT si_cod_art, si_nro_lote, si_confirmado, si_cantidad, si_valor_sueltas, si_valor_pareadas, "
                                "si_valor_salidas, si_ult_fecha, si_ult_id, si_ult_prom FROM saldo_inv WHERE si_desde = ?"),
                 {marzo});
        for (; !rs.eof(); rs.siguiente())
            filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                         .arg(rs.campo(0).toString().toUpper(), rs.campo(1).toString().toUpper(), numero(rs.campo(2)),
                              numero(rs.campo(3)), numero(rs.campo(4)), numero(rs.campo(5)), numero(rs.campo(6)),
                              rs.campo(7).isNull() ? QStringLiteral("-") : rs.fecha(QStringLiteral("si_ult_fecha")).toString(Qt::ISODate),
                              numero(rs.campo(8)) + QLatin1Char('|') + numero(rs.campo(9)));
        filas.sort();
        // (the averages, the lines' and the article's, and each line's value are held at the
        // columns' five decimals on both: the third entry's average lies on a half, 3.133335, and
        // is found from the stock before it, 0.1 + 0.2, as the server hands that sum, 0.3; each
        // sum of a balance is the decimal sum of its lines', 1.88 and 3.3, not the additions' noise)
        const QStringList esperado{"A||-1|1.1499999999999999|1.8799999999999999|1.8799999999999999|-0.21692|2025-03-09|3|3.13334",
                                   "A||0|5|45|45|0|2025-03-20|6|7.9029800000000003",
                                   "B|L1|-1|3.2999999999999998|5.1699999999999999|5.1699999999999999|0|2025-03-06|8|1.56667",
                                   "B||-1|-0.34999999999999998|0|0|-0.54832999999999998|-|-|-"};
        QCOMPARE(filas, esperado);
    }
};

MORVEL_TEST_DB(PruebaExistenciasGrupo)
#include "prueba_existencias_grupo.moc"
