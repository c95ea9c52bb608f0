// The monthly stock balances after the program changes movements: every balance row kept is the
// row its month gives when built again from the movements, and a routine that writes many
// movements at once leaves the months it touched built.
#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/historial_costo.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "inventory/ubicaciones.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate diciembre(2024, 12, 1), enero(2025, 1, 1), febrero(2025, 2, 1), marzo(2025, 3, 1), abril(2025, 4, 1);
const QString FV = QStringLiteral("FV");

// Every balance row, each column as stored (doubles to the last bit), in a fixed order.
QStringList filas_saldo() {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT si_desde, si_cod_art, si_cod_alm, si_id_ubicacion, si_nro_lote, si_confirmado, si_cantidad, "
                            "si_valor_sueltas, si_valor_pareadas, si_valor_salidas, si_ult_fecha, si_ult_id, si_ult_prom, "
                            "si_fraccionarias, si_movido, si_cant_entradas, si_valor_entradas, si_entradas_inexactas, si_valor_entradas_movido "
                            "FROM saldo_inv"));
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) {
        QStringList f;
        for (int i = 0; i < 19; ++i) {
            const QVariant v = rs.campo(i);
            if (v.isNull())
                f << QStringLiteral("-");
            else if (i >= 6 && i != 10)
                f << QString::number(a_doble(v), 'g', 17);
            else
                f << v.toString();
        }
        r << f.join(QLatin1Char('|'));
    }
    r.sort();
    return r;
}

// The balances kept against the same months built again from nothing.
void comparar_con_meses_nuevos(const QString& que) {
    const QStringList guardadas = filas_saldo();
    const QList<QDate> meses = meses_construidos();
    descartar_saldos_inventario();
    for (const QDate& m : meses) QVERIFY2(construir_saldo_mes(m), qPrintable(que));
    const QStringList nuevas = filas_saldo();
    if (guardadas != nuevas) qWarning("%s", qPrintable(que));
    QCOMPARE(guardadas, nuevas);
}

struct Empresa {
    int w1 = 0, w2 = 0;
    int entrada_marzo = 0, sin_confirmar = 0, salida_febrero = 0, entrada_c = 0;
};

// Two warehouses and three articles moved from January to March 2025: entries and exits, a lot,
// a line whose location does not exist (stored without one), an unconfirmed entry; a sale of
// February and a purchase of January not posted yet.
Empresa preparar_empresa() {
    Empresa e;
    e.w1 = almacen(QStringLiteral("Uno"));
    e.w2 = almacen(QStringLiteral("Dos"));
    for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a));
    movimiento(e.w1, 1, QDate(2025, 1, 10), QStringLiteral("A"), 10, 4);
    movimiento(e.w1, 1, QDate(2025, 1, 12), QStringLiteral("B"), 5, 3);
    movimiento(e.w2, 1, QDate(2025, 1, 20), QStringLiteral("C"), 1, 2, true, QStringLiteral("Ninguna"));
    const int lote = movimiento(e.w2, 1, QDate(2025, 2, 3), QStringLiteral("B"), 2, 3.5);
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L1' WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {lote, e.w2});
    e.salida_febrero = movimiento(e.w1, -1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 0);
    e.entrada_c = movimiento(e.w2, 1, QDate(2025, 2, 8), QStringLiteral("C"), 2.5, 6);
    e.entrada_marzo = movimiento(e.w1, 1, QDate(2025, 3, 2), QStringLiteral("A"), 4, 5);
    e.sin_confirmar = movimiento(e.w1, 1, QDate(2025, 3, 4), QStringLiteral("C"), 1, 2, false);

    factura(FV, 1, QStringLiteral("V"), QStringLiteral("123"), QDate(2025, 2, 10));
    renglon_venta(FV, 1, QStringLiteral("A"), 2, 10, e.w1);
    renglon_venta(FV, 1, QStringLiteral("B"), 1, 10, e.w1);
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor')"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision) VALUES ('FC', 'C1', 'P1', ?)"),
               {QDate(2025, 1, 25)});
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, id_cod_alm) "
                              "VALUES ('FC', 'C1', 'P1', 'A', 'A', 6, 4.75, ?), ('FC', 'C1', 'P1', 'C', 'C', 0.5, 7, ?)"),
               {e.w1, e.w2});
    return e;
}

}  // namespace

class PruebaSaldosInventario : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 4, 15), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    // Documents posted, corrected and annulled, movements confirmed, moved to another month,
    // annulled and deleted, one after another: after each, the balances kept (the months the
    // change touched built again) are those of every month built from nothing.
    void iguales_a_los_meses_construidos_de_nuevo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        QCOMPARE(preparar_saldos_inventario(QDate(2025, 3, 31)).meses, 3);
        const QString cliente = QStringLiteral("V 123");
        const QDate dia_venta(2025, 2, 10);
        const auto en_unidad = [](const std::function<void()>& f) { unidad_de_trabajo(conexion(), f); };
        const struct {
            const char* que;
            std::function<void()> cambio;
        } cambios[] = {
            {"venta registrada", [&] { QVERIFY(registrar_inventario_documento(FV, QStringLiteral("1"), cliente, true, dia_venta, false, true)); }},
            {"compra registrada",
             [&] {
                 QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("C1"), QStringLiteral("P1"), false,
                                                        QDate(2025, 1, 25), false, true));
             }},
            {"venta corregida",
             [&] {
                 conexion().ejecutar(QStringLiteral("UPDATE renventa SET cantidad = 3 WHERE tipo_doc = 'FV' AND numero = 1 AND codart = 'A'"));
                 en_unidad([&] {
                     anular_movimientos_documento({FV, QStringLiteral("1"), {}}, QStringLiteral("Corrección"));
                     registrar_inventario_documento(FV, QStringLiteral("1"), cliente, true, dia_venta, false, false);
                 });
             }},
            {"venta anulada", [&] { en_unidad([&] { anular_movimientos_documento({FV, QStringLiteral("1"), {}}, QStringLiteral("Anulada")); }); }},
            {"movimiento confirmado", [&] { confirmar_movimiento(e.sin_confirmar, e.w1, 1); }},
            {"movimiento llevado a otro mes", [&] { cambiar_fecha_movimiento(e.entrada_marzo, e.w1, 1, QDate(2025, 1, 30)); }},
            {"movimiento anulado", [&] { anular_movimiento(e.salida_febrero, e.w1, -1, QStringLiteral("Prueba"), QStringLiteral("Uno")); }},
            {"movimiento eliminado", [&] { eliminar_movimiento(e.entrada_c, e.w2, 1, QStringLiteral("Dos")); }},
        };
        for (const auto& c : cambios) {
            const QStringList antes = filas_saldo();
            c.cambio();
            QVERIFY2(!QTest::currentTestFailed(), c.que);
            completar_saldos_inventario();
            QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo}));
            QVERIFY2(filas_saldo() != antes, c.que);
            comparar_con_meses_nuevos(QString::fromLatin1(c.que));
            if (QTest::currentTestFailed()) return;
        }
    }

    // A batch posting of documents, an opening stock read from a file and the warehouse
    // verification's repair of costs leave every month they touched built when they return,
    // with the rows those months give built from nothing; inside an open transaction nothing is
    // built.
    void una_escritura_de_muchos_movimientos_deja_sus_meses_construidos() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        factura(FV, 2, QStringLiteral("V"), QStringLiteral("123"), QDate(2025, 3, 12));
        renglon_venta(FV, 2, QStringLiteral("C"), 1, 10, e.w2);
        factura(FV, 3, QStringLiteral("V"), QStringLiteral("123"), QDate(2025, 1, 28));
        renglon_venta(FV, 3, QStringLiteral("B"), 2, 10, e.w1);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("saldo.txt"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("A;x;7;3,25;;20/02/2025;;;0;UND;1\r\nC;x;1,5;2;;20/02/2025;;;0;UND;1\r\n");
        }
        // (a price the verification puts right: the exit's average)
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 1 WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                            {e.salida_febrero, e.w1});
        const struct {
            const char* que;
            std::function<void()> escribir;
        } casos[] = {
            {"ventas en lote",
             [&] {
                 const int hechos = registrar_documentos_en_lote(
                     3,
                     [&](int i) {
                         const int numero = i + 1;
                         const QDate dia = numero == 1 ? QDate(2025, 2, 10) : numero == 2 ? QDate(2025, 3, 12) : QDate(2025, 1, 28);
                         return registrar_inventario_documento(FV, QString::number(numero), QStringLiteral("V 123"), true, dia, false, false);
                     },
                     [](int i) { return QString::number(i + 1); });
                 QCOMPARE(hechos, 3);
             }},
            {"saldo inicial de un archivo", [&] { QVERIFY(cargar_saldo_inicial(ruta, e.w1, QStringLiteral("Principal")) > 0); }},
            {"verificación de almacenes",
             [&] {
                 FiltroVerificacion f;
                 f.fecha = QDate(2025, 3, 31);
                 procesar_verificacion(verificar_almacenes(f));
             }},
        };
        for (const auto& c : casos) {
            QCOMPARE(preparar_saldos_inventario(QDate(2025, 3, 31)).meses, 3);
            const QStringList antes = filas_saldo();
            c.escribir();
            QVERIFY2(!QTest::currentTestFailed(), c.que);
            QVERIFY2(meses_construidos() == (QList<QDate>{enero, febrero, marzo}), c.que);
            QVERIFY2(filas_saldo() != antes, c.que);
            comparar_con_meses_nuevos(QString::fromLatin1(c.que));
            if (QTest::currentTestFailed()) return;
        }

        // Inside an open transaction the months are left to the first query after it.
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad + 1 WHERE mid_cod_art = 'B'"));
        QVERIFY(!meses_construidos().contains(enero));
        unidad_de_trabajo(conexion(), [] { completar_saldos_inventario(); });
        QVERIFY(!meses_construidos().contains(enero));
        // A later movement, then today's: the months up to the last one ended are built; the
        // month still running, which no line had, is listed by its first line.
        movimiento(e.w1, 1, QDate(2025, 4, 2), QStringLiteral("B"), 1, 3);
        completar_saldos_inventario();
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo, abril}));
        comparar_con_meses_nuevos(QStringLiteral("hasta hoy"));
    }

    // A change of a column the balances are not built from (a header's accounting entry, status or
    // comment, a line's stored stock or account) keeps the month built, and its balances right;
    // a change of any column they read removes it. A company whose update triggers were written
    // the earlier way (any change removed the month) gets them replaced at start-up, its balances
    // kept.
    // Two passes over the balances in one transaction, a backdated entry written between them into
    // a month the first one found built (added to its balances): the second gives the figures of
    // every line.
    void pasadas_de_una_transaccion_tras_un_mes_cambiado() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        Conexion& c = conexion();
        const QDate dia(2025, 4, 10);
        QCOMPARE(preparar_saldos_inventario(dia).meses, 3);
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        // (each article's stock at the day, as read)
        const auto cifras = [](const std::vector<ExistenciaDosFechas>& v) {
            QStringList r;
            for (const ExistenciaDosFechas& x : v) r << x.codigo + QLatin1Char('=') + QString::number(x.en_fecha, 'g', 17);
            r.sort();
            return r;
        };
        Transaccion t(c);
        const std::optional<ExistenciasDosFechasYEntradas> primera = existencias_a_dos_fechas_sobre_saldos(articulos, dia, dia);
        QVERIFY(primera && primera->exactas);
        QCOMPARE(cifras(primera->existencias), (QStringList{QStringLiteral("A=11"), QStringLiteral("B=7")}));
        movimiento(e.w1, 1, QDate(2025, 2, 14), QStringLiteral("A"), 7, 3);
        QVERIFY(meses_construidos().contains(febrero));
        const std::optional<ExistenciasDosFechasYEntradas> segunda = existencias_a_dos_fechas_sobre_saldos(articulos, dia, dia);
        QVERIFY(segunda && segunda->exactas);
        QCOMPARE(cifras(segunda->existencias), (QStringList{QStringLiteral("A=18"), QStringLiteral("B=7")}));
        QCOMPARE(cifras(segunda->existencias), cifras(existencias_a_dos_fechas_y_ultimas_entradas(articulos, dia, dia).existencias));
    }

    // Lines written straight into the tables, as another program's load would write them: into a
    // month built (out of date order, at quantities and prices whose values are not whole, an exit
    // at its average, an entry of a paired movement); the first lines of months no line had, before
    // the first movement; a line whose balance row comes before another of its article's in its
    // month; lines of a month taken off the list. The first three keep or make their months
    // built, with the rows those months give built from nothing, so the next stock asked builds
    // none, and every figure read over them, to the last bit, is the one read over the months built
    // again (an article's rows are read in the order of their keys, whatever order they were
    // written in); the last leaves its month to be built again.
    void lineas_escritas_suman_a_su_mes() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        Conexion& c = conexion();
        QCOMPARE(preparar_saldos_inventario(QDate(2025, 3, 31)).meses, 3);
        const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");
        // (a confirmed movement and its lines at the warehouse's first location and without a lot,
        // as the program writes them; `pareado` a paired entry)
        const auto escribir = [&](int id, int almacen, int tipo, const QDate& dia, const std::vector<LineaOtraEstacion>& lineas,
                                  bool pareado = false) {
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_id_rel, mi_prod) "
                                      "VALUES (?, ?, ?, ?, -1, ?, ?)"),
                       {id, almacen, tipo, dia, pareado ? QVariant(1) : QVariant(), pareado ? 0 : -1});
            for (const LineaOtraEstacion& l : lineas)
                c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                          "mid_precio_prom, mid_id_ubicacion, mid_nro_lote) SELECT ?, ?, ?, ?, ?, ?, ?, MIN(id_ubicacion), '' "
                                          "FROM ubicacion WHERE id_almacen = ?"),
                           {id, almacen, tipo, l.articulo, l.cantidad, l.precio, l.promedio, almacen});
        };
        const struct {
            const char* que;
            std::function<void()> escribir;
            QList<QDate> construidos;
            bool suma = true;
        } casos[] = {
            {"mes construido",
             [&] {
                 escribir(7001, e.w1, 1, QDate(2025, 2, 20), {{A, 1.1, 3.33333, 3.1}});
                 escribir(7002, e.w2, 1, QDate(2025, 2, 4), {{A, 2.7, 1.23457, 2}, {C, 1, 0.7, 0.7}});
                 escribir(7003, e.w1, -1, QDate(2025, 2, 11), {{A, 0.7, 9.9, 2.71828}});
                 escribir(7004, e.w2, 1, QDate(2025, 2, 11), {{C, 4, 2.5, 2.5}}, true);
                 escribir(7005, e.w2, 1, QDate(2025, 2, 12), {{C, 1.5, 0.3, 0.3}});
             },
             {enero, febrero, marzo}},
            // (B moved in February in the second warehouse only: the first's row comes before its rows)
            {"fila anterior a otra del artículo", [&] { escribir(7006, e.w1, 1, QDate(2025, 2, 21), {{B, 0.3, 0.1, 0.2}}); }, {enero, febrero, marzo}},
            {"meses sin líneas",
             [&] {
                 escribir(7010, e.w1, 1, QDate(2024, 12, 30), {{A, 5, 1.1, 1.1}, {C, 0.25, 4.4, 4.4}});
                 escribir(7011, e.w1, -1, QDate(2024, 12, 31), {{A, 0.5, 0, 1.1}});
                 escribir(7012, e.w2, 1, QDate(2024, 12, 2), {{B, 3, 0.1, 0.1}});
             },
             {diciembre, enero, febrero, marzo}},
            {"mes quitado",
             [&] {
                 c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 4.25 WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {e.entrada_marzo, e.w1});
                 escribir(7020, e.w1, 1, QDate(2025, 3, 9), {{B, 2, 0.7, 0.7}});
             },
             {diciembre, enero, febrero},
             false},
        };
        // (the stock and value of every article and warehouse, and each article's stock alone)
        const auto leidas = [] {
            FiltroExistencias f;
            f.fecha = QDate(2025, 3, 31);
            f.valor = true;
            QStringList r;
            for (const bool por_almacen : {false, true}) {
                f.por_almacen = por_almacen;
                const ExistenciasFecha x = existencias_a_fecha(f);
                for (const ExistenciaFecha& y : x.filas())
                    r << QStringLiteral("%1 %2 %3 %4").arg(y.codigo).arg(y.almacen).arg(y.existencia, 0, 'g', 17).arg(y.valor, 0, 'g', 17);
            }
            for (const char* a : {"A", "B", "C"}) r << QString::number(existencia_articulo_a_fecha(QString::fromLatin1(a), f.fecha), 'g', 17);
            return r;
        };
        for (const auto& k : casos) {
            const QStringList antes = filas_saldo();
            k.escribir();
            QVERIFY2(meses_construidos() == k.construidos, k.que);
            QVERIFY2((filas_saldo() != antes) == k.suma, k.que);
            completar_saldos_inventario();
            const QStringList sobre_guardados = leidas();
            comparar_con_meses_nuevos(QString::fromLatin1(k.que));
            if (QTest::currentTestFailed()) return;
            QVERIFY2(leidas() == sobre_guardados, k.que);
        }
        QCOMPARE(meses_construidos(), (QList<QDate>{diciembre, enero, febrero, marzo}));
    }

    // Two workstations writing lines of one month at once: the first lines of a month no line
    // had, each workstation's movement waiting for the other's; then a month taken off the list
    // built while the other workstation adds a line to it (the building waits for it). Every
    // line is in the balances once, as in the months built from nothing.
    void dos_estaciones_en_un_mes() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        Conexion& c = conexion();
        QCOMPARE(preparar_saldos_inventario(QDate(2025, 3, 31)).meses, 3);
        const QString A = QStringLiteral("A"), B = QStringLiteral("B");
        QString error = guardar_con_otra_estacion(
            emp, true, [&](Conexion& otra) { movimiento_otra_estacion(otra, 8000, e.w1, 1, QDate(2024, 12, 5), {{A, 2, 3.5, 3.5}}); },
            [&] { movimiento_otra_estacion(c, 8001, e.w1, 1, QDate(2024, 12, 9), {{A, 1.5, 1.25, 1.25}, {B, 1, 2, 2}}); });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(meses_construidos(), (QList<QDate>{diciembre, enero, febrero, marzo}));
        comparar_con_meses_nuevos(QStringLiteral("primeras líneas a la vez"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(valor(QStringLiteral("SELECT SUM(si_cantidad) FROM saldo_inv WHERE si_desde = ? AND si_cod_art = 'A'"), {diciembre}).toDouble(), 3.5);

        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 5 WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {e.entrada_marzo, e.w1});
        QVERIFY(!meses_construidos().contains(marzo));
        bool construido = false;
        error = guardar_con_otra_estacion(
            emp, true, [&](Conexion& otra) { movimiento_otra_estacion(otra, 8002, e.w1, 1, QDate(2025, 3, 20), {{B, 3, 4, 4}}); },
            [&] { construido = construir_saldo_mes(marzo); });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(construido);
        QCOMPARE(meses_construidos(), (QList<QDate>{diciembre, enero, febrero, marzo}));
        comparar_con_meses_nuevos(QStringLiteral("mes construido a la vez"));
        QCOMPARE(valor(QStringLiteral("SELECT SUM(si_cantidad) FROM saldo_inv WHERE si_desde = ? AND si_cod_art = 'B'"), {marzo}).toDouble(), 3.0);
    }

    // Quiet months between movements (October to December 2024, after an entry of September):
    // the first ask lists them, without balance rows, and builds the months with lines. Then October
    // and November each lose their only line (taken off the list), and November gets one from
    // another workstation while they are built again: the building waits for it and counts it
    // once.
    void meses_quietos_entre_movimientos() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        const QDate septiembre(2024, 9, 1), octubre(2024, 10, 1), noviembre(2024, 11, 1);
        const QList<QDate> todos{septiembre, octubre, noviembre, diciembre, enero, febrero, marzo};
        // (September listed by its line; February off the list, a line of it changed)
        movimiento(e.w1, 1, QDate(2024, 9, 5), QStringLiteral("B"), 4, 3);
        QCOMPARE(meses_construidos(), (QList<QDate>{septiembre, enero, marzo}));
        QCOMPARE(preparar_saldos_inventario(QDate(2025, 3, 31)).meses, 7);
        QCOMPARE(meses_construidos(), todos);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM saldo_inv WHERE si_desde >= ? AND si_desde < ?"), {octubre, enero}), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), QDate(2025, 3, 31)), 11.0);
        comparar_con_meses_nuevos(QStringLiteral("meses quietos"));
        if (QTest::currentTestFailed()) return;

        Conexion& c = conexion();
        for (const QDate& dia : {QDate(2024, 10, 7), QDate(2024, 11, 7)}) {
            const int suelta = movimiento(e.w1, 1, dia, QStringLiteral("B"), 1, 3);
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {suelta, e.w1});
        }
        QCOMPARE(meses_construidos(), (QList<QDate>{septiembre, diciembre, enero, febrero, marzo}));
        int meses = -1;
        const QString error = guardar_con_otra_estacion(
            emp, true,
            [&](Conexion& otra) { movimiento_otra_estacion(otra, 8100, e.w1, 1, QDate(2024, 11, 20), {{QStringLiteral("B"), 2, 3, 3}}); },
            [&] { meses = preparar_saldos_inventario(QDate(2025, 3, 31)).meses; });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(meses, 7);
        QCOMPARE(meses_construidos(), todos);
        QCOMPARE(valor(QStringLiteral("SELECT SUM(si_cantidad) FROM saldo_inv WHERE si_desde = ?"), {noviembre}).toDouble(), 2.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM saldo_inv WHERE si_desde IN (?, ?)"), {octubre, diciembre}), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), QDate(2025, 3, 31)), 13.0);
        comparar_con_meses_nuevos(QStringLiteral("una línea de otra estación en un mes quieto"));
    }

    // A date asked months after the latest movement: the months between hold no movement, the
    // cover ends after the latest movement's month and no read builds them. A movement written
    // later into one of them is read as a line since the cut over the same cover; one dated before
    // the first month makes the cover be prepared again, whether one article's read or a list's
    // finds it. Every figure is the movements' own.
    void meses_sin_movimientos_tras_el_ultimo() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        const QDate julio(2025, 7, 20), mayo(2025, 5, 1), junio(2025, 6, 1);
        const auto comprobar = [&](double a, double b, double c, const char* que) {
            const double esperadas[] = {a, b, c};
            FiltroExistencias f;
            f.fecha = julio;
            const ExistenciasFecha lista = existencias_a_fecha(f);
            for (int i = 0; i < 3; ++i) {
                const QString art = QString(QLatin1Char('A' + i));
                QVERIFY2(existencia_articulo_a_fecha(art, julio) == esperadas[i], qPrintable(QStringLiteral("%1 %2").arg(que, art)));
                QVERIFY2(lista.existencia(art) == esperadas[i], qPrintable(QStringLiteral("%1, la lista: %2").arg(que, art)));
            }
        };
        const CoberturaSaldos cob = preparar_saldos_inventario(julio);
        QCOMPARE(cob.meses, 3);
        QCOMPARE(cob.corte, abril);
        QCOMPARE(cob.corte_pedido, QDate(2025, 7, 1));
        comprobar(11, 7, 2.5, "tras el último movimiento");
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo}));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM saldo_inv_mes WHERE sim_desde >= ?"), {abril}), 0);

        // (May is listed by its first line: a movement since the kept cover's cut puts it out of
        // date, as a month gone does, so the reads over it forget it and the next ask prepares it
        // again up to May, April built with no line in it, instead of reading the lines since
        // April at every ask)
        const double en_w1_antes = existencia_articulo_a_fecha(QStringLiteral("A"), julio, e.w1);
        movimiento(e.w1, 1, QDate(2025, 5, 10), QStringLiteral("A"), 2, 4);
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo, mayo}));
        QCOMPARE(cobertura_preparada(julio).corte, abril);
        const std::optional<double> en_w1 = existencia_almacen_antes_sobre_saldos(QStringLiteral("A"), julio, e.w1, 0);
        QVERIFY(en_w1);
        QCOMPARE(*en_w1, en_w1_antes + 2);
        QCOMPARE(cobertura_preparada(julio).meses, 0);
        // (the list first, over the cover it kept)
        FiltroExistencias lista;
        lista.fecha = julio;
        QCOMPARE(existencias_a_fecha(lista).existencia(QStringLiteral("A")), 13.0);
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo, abril, mayo}));
        comprobar(13, 7, 2.5, "una entrada de mayo");
        QCOMPARE(cobertura_preparada(julio).corte, junio);
        // (one article's ask first, over the cover kept up to May)
        movimiento(e.w1, 1, QDate(2025, 6, 5), QStringLiteral("A"), 1, 4);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), julio), 14.0);
        QCOMPARE(cobertura_preparada(julio).corte, QDate(2025, 7, 1));

        // (before the first month, December built by the entry's save: one article's read over
        // the cover kept from January finds it and the cover is prepared again, from December to
        // June)
        movimiento(e.w2, 1, QDate(2024, 12, 15), QStringLiteral("B"), 1, 3);
        QCOMPARE(cobertura_preparada(julio).inicio, enero);
        QVERIFY(meses_construidos().contains(diciembre));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), julio), 8.0);
        QCOMPARE(cobertura_preparada(julio).inicio, diciembre);
        comprobar(14, 8, 2.5, "una entrada de diciembre");
        const CoberturaSaldos otra = cobertura_preparada(julio);
        QCOMPARE(otra.inicio, diciembre);
        QCOMPARE(otra.corte, QDate(2025, 7, 1));
        QCOMPARE(otra.meses, 7);
        // (and an entry of November: the list's read over the cover kept from December finds it
        // and the cover is prepared again from November)
        movimiento(e.w2, 1, QDate(2024, 11, 20), QStringLiteral("B"), 1, 3);
        QCOMPARE(existencias_a_fecha(lista).existencia(QStringLiteral("B")), 9.0);
        QCOMPARE(cobertura_preparada(julio).inicio, QDate(2024, 11, 1));
        comprobar(14, 9, 2.5, "una entrada de noviembre");
        comparar_con_meses_nuevos(QStringLiteral("meses tras el último movimiento"));
    }

    void solo_lo_que_leen_los_saldos_quita_el_mes() {
        EmpresaPrueba emp(Esquema::Completa);
        const Empresa e = preparar_empresa();
        Conexion& c = conexion();
        for (const char* tabla : {"enc_mov_inv", "det_mov_inv"}) {
            const bool lineas = qstrcmp(tabla, "det_mov_inv") == 0;
            const QString nombre = QStringLiteral("tr_%1_saldo_au").arg(QLatin1String(tabla));
            const QString fecha = lineas ? QStringLiteral("(SELECT e.mi_fecha FROM enc_mov_inv e WHERE e.mi_id = %1.mid_id_mov AND "
                                                          "e.mi_cod_alm = %1.mid_cod_alm)")
                                         : QStringLiteral("%1.mi_fecha");
            const auto mes = [&](const char* fila) {
                const QString f = fecha.arg(QLatin1String(fila));
                return QStringLiteral("(sip_desde <= %1 AND sip_hasta > %1)").arg(f);
            };
            const QString borrar = QStringLiteral("DELETE FROM saldo_inv_periodo WHERE %1 OR %2").arg(mes("OLD"), mes("NEW"));
            c.ejecutar(QStringLiteral("DROP TRIGGER %1").arg(nombre));
            c.ejecutar(c.es_sqlite() ? QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2 FOR EACH ROW BEGIN %3; END").arg(nombre, QLatin1String(tabla), borrar)
                                     : QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2 FOR EACH ROW %3").arg(nombre, QLatin1String(tabla), borrar));
        }
        const QDate fin_marzo(2025, 3, 31);
        QCOMPARE(preparar_saldos_inventario(fin_marzo).meses, 3);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '5' WHERE mi_id = ? AND mi_cod_alm = ?"), {e.entrada_marzo, e.w1});
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero}));
        QCOMPARE(preparar_saldos_inventario(fin_marzo).meses, 3);
        crear_disparadores_saldos(c);
        QCOMPARE(meses_construidos(), (QList<QDate>{enero, febrero, marzo}));

        const QString encabezado = QStringLiteral(" WHERE mi_id = ? AND mi_cod_alm = ?");
        const QString linea = QStringLiteral(" WHERE mid_id_mov = ? AND mid_cod_alm = ?");
        const struct {
            const char* que;
            QString sql;
            bool quita;
        } cambios[] = {
            {"asiento del encabezado", QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '77'") + encabezado, false},
            {"estado y comentario", QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'PROCESADO', mi_comentario = 'otro'") + encabezado, false},
            {"existencia y cuenta de la línea", QStringLiteral("UPDATE det_mov_inv SET mid_existencia = 99, mid_cc_inv = '1.1.01'") + linea, false},
            {"sin cambiar nada", QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad, mid_cod_art = mid_cod_art") + linea, false},
            {"fecha en el mismo mes", QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?") + encabezado, true},
            {"sin confirmar", QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0") + encabezado, true},
            {"producción", QStringLiteral("UPDATE enc_mov_inv SET mi_prod = -1") + encabezado, true},
            {"cantidad", QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 4.5") + linea, true},
            {"promedio", QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 7.25") + linea, true},
            {"lote puesto", QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'L9'") + linea, true},
            {"lote en otra grafía", QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = 'l9'") + linea, true},
            {"ubicación quitada", QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = NULL") + linea, true},
        };
        for (const auto& k : cambios) {
            QCOMPARE(preparar_saldos_inventario(fin_marzo).meses, 3);
            QVariantList v;
            if (k.sql.contains(QLatin1String("mi_fecha = ?"))) v << QDate(2025, 3, 3);
            v << e.entrada_marzo << e.w1;
            c.ejecutar(k.sql, v);
            QVERIFY2(meses_construidos().contains(marzo) != k.quita, k.que);
            QVERIFY2(meses_construidos().contains(febrero), k.que);
            completar_saldos_inventario();
            comparar_con_meses_nuevos(QString::fromLatin1(k.que));
            if (QTest::currentTestFailed()) return;
        }
    }
};

MORVEL_TEST_DB(PruebaSaldosInventario)
#include "prueba_saldos_inventario.moc"
