// Automatic posting of the cost of stock movements: the rows of a month (client movements,
// worker exits, the other worker movements and receiving notes on request, production
// entries; a worker's exit twice when the other worker movements give it another amount); the
// vouchers of a client movement, a worker exit, a receiving note and a production entry; the
// refusals (missing account) that roll the run back; and the cost readjustment of the listed
// movements.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "inventory/existencia_fecha.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kModulo = QStringLiteral("Almacenes");

void articulo(const char* codigo, const QVariant& compra, const QVariant& costo, const QVariant& dif, double pro_costo, int id) {
    insertar_fila(QStringLiteral("articulos"),
                  {{"codigo", QString::fromLatin1(codigo)}, {"descripcion", QString::fromLatin1(codigo)}, {"tipoart", QStringLiteral("Producto")},
                   {"precio", 0}, {"tipoiva", QStringLiteral("A")}, {"id", id}, {"inactivo", 0}, {"venta", 0}, {"descuento", 0},
                   {"foto", QStringLiteral("")}, {"cc_dif", dif}, {"cc_compra", compra}, {"cc_costo", costo}, {"pro_costo", pro_costo}});
}

struct Mov {
    int id;
    int tipo_mov;  // 1 entry, -1 exit
    QDate fecha;
    const char* parte = "C";  // "C" client, "T" worker, "" none
    int mov = 1;              // mi_mov
    int prod = 0;
    QVariant tipo_doc;
    QVariant nro_fv;
    QVariant id_rel;
    QVariant nro_asi;
    QString status = QStringLiteral("PROCESADO");
    QVariant cod_prov;
    int almacen = 1;
};

void movimiento(const Mov& m) {
    const bool cliente = QLatin1String(m.parte) == QLatin1String("C");
    const bool trabajador = QLatin1String(m.parte) == QLatin1String("T");
    insertar_fila(QStringLiteral("enc_mov_inv"),
                  {{"mi_id", m.id}, {"mi_cod_alm", m.almacen}, {"mi_tipo_mov", m.tipo_mov}, {"mi_fecha", QDateTime(m.fecha, QTime(0, 0))},
                   {"mi_id_trab", trabajador ? QVariant(7) : QVariant()}, {"mi_id_tipo", cliente ? QVariant(QStringLiteral("J")) : QVariant()},
                   {"mi_cod_cliente", cliente ? QVariant(QStringLiteral("C1")) : QVariant()}, {"mi_cod_prov", m.cod_prov},
                   {"mi_tipo_doc", m.tipo_doc}, {"mi_nro_fv", m.nro_fv}, {"mi_comentario", QStringLiteral("mov %1").arg(m.id)},
                   {"mi_id_rel", m.id_rel}, {"mi_cod_alm_rel", m.id_rel.isNull() ? QVariant() : QVariant(m.almacen)},
                   {"mi_confirmado", -1}, {"mi_status", m.status}, {"mi_mov", m.mov}, {"mi_prod", m.prod}, {"nro_asi", m.nro_asi}});
}

// Returns the line's mid_id.
int linea(int mov, int tipo_mov, const char* art, double cantidad, double precio, double prom, int sol = 0, const QVariant& cc_inv = {},
          int almacen = 1) {
    insertar_fila(QStringLiteral("det_mov_inv"),
                  {{"mid_id_mov", mov}, {"mid_cod_alm", almacen}, {"mid_tipo_mov", tipo_mov}, {"mid_cod_art", QString::fromLatin1(art)},
                   {"mid_desc_art", QStringLiteral("art %1").arg(QString::fromLatin1(art))}, {"mid_cc", 2}, {"mid_cantidad", cantidad},
                   {"mid_precio", precio}, {"mid_precio_prom", prom}, {"mid_sol", sol}, {"mid_cc_inv", cc_inv}, {"mid_id_obr", 0}});
    return valor(QStringLiteral("SELECT MAX(mid_id) FROM det_mov_inv")).toInt();
}

std::vector<FilaPendiente> listar(int mes, bool notas = false, bool salidas = false, int almacen = 0) {
    QStringList avisos;
    PeriodoContable p{mes, 2024, false};
    p.notas_recepcion = notas;
    p.salidas_almacen = salidas;
    p.almacen = almacen;
    std::vector<FilaPendiente> f = listar_pendientes(conexion(), kModulo, p, avisos);
    if (!avisos.isEmpty()) qWarning() << avisos;
    return f;
}

const FilaPendiente* fila(const std::vector<FilaPendiente>& filas, int id) {
    for (const FilaPendiente& f : filas)
        if (f.columna(1) == QString::number(id)) return &f;
    return nullptr;
}

// "account debit/credit" of each line of the entry, in the order written.
QStringList lineas(const QString& numero) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber FROM ren_asiento r "
                            "INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2/%3")
                 .arg(rs.texto(QStringLiteral("das_cc_asi")))
                 .arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 2)
                 .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 2);
    return r;
}

// "id price average" of every movement line, the figures to the last bit, in id order.
QStringList precios() {
    QStringList r;
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT mid_id, mid_precio, mid_precio_prom FROM det_mov_inv ORDER BY mid_id"));
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2 %3").arg(rs.campo(0).toInt()).arg(rs.doble(QStringLiteral("mid_precio")), 0, 'g', 17)
                 .arg(rs.doble(QStringLiteral("mid_precio_prom")), 0, 'g', 17);
    return r;
}

// The lines' prices and averages set back to those of precios().
void restaurar_precios(const QStringList& antes) {
    for (const QString& f : antes) {
        const QStringList v = f.split(u' ');
        sql(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
            {v[1].toDouble(), v[2].toDouble(), v[0].toInt()});
    }
}

QString sello(int mov) { return texto(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = 1"), {mov}); }

}  // namespace

class PruebaContabilizacionAlmacenes : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        insertar_fila(QStringLiteral("alm_art"), {{"id_alm", 1}, {"desc_alm", QStringLiteral("Principal")}, {"cc_alm", QStringLiteral("1140")}});
        insertar_fila(QStringLiteral("alm_art"), {{"id_alm", 2}, {"desc_alm", QStringLiteral("Sin cuenta")}, {"cc_alm", QStringLiteral("")}});
        insertar_cliente(QStringLiteral("J"), QStringLiteral("C1"), QStringLiteral("CLIENTE UNO"));
        insertar_fila(QStringLiteral("trabajador"),
                      {{"Id_trabajador", 7}, {"Nombre", QStringLiteral("ANA")}, {"Apellido", QStringLiteral("PAZ")}, {"Cedula", QStringLiteral("7")},
                       {"vendedor", 0}, {"instalador", 0}, {"cobrador", 0}, {"zurdo", 0}, {"foto", QStringLiteral("")}});
        articulo("A1", QStringLiteral("1301"), QStringLiteral("5201"), QStringLiteral("1303"), 4, 1);
        articulo("A2", QStringLiteral("1302"), QStringLiteral(""), QStringLiteral("1304"), 6, 2);
        articulo("PR", QStringLiteral("1310"), QStringLiteral("5210"), QStringLiteral(""), 0, 3);
        articulo("MO", QStringLiteral("5301"), QStringLiteral(""), QStringLiteral(""), 0, 4);
        articulo("MALO", QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), 0, 5);
        articulo("R", QStringLiteral("1301"), QStringLiteral("5201"), QStringLiteral(""), 0, 6);
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("enc_mov_inv"), QStringLiteral("det_mov_inv"),
                QStringLiteral("mov_cif"), QStringLiteral("ubicacion")});
    }
    void cleanup() { guion().verificar(); }

    void lista_y_vouchers_de_costo() {
        const QDate d(2024, 3, 10);
        // A client's exit: A1 at its average, A2 (no price at all) at the article's cost.
        movimiento({1, -1, d});
        linea(1, -1, "A1", 2, 9, 5);
        linea(1, -1, "A2", 1, 0, 0);
        // A worker's exit serving a request: priced at the article's cost, on its deferred account.
        movimiento({2, -1, d.addDays(1), "T", 2});
        linea(2, -1, "A1", 3, 0, 0, 3);
        // A worker's entry: listed only with the other worker movements.
        movimiento({3, 1, d.addDays(2), "T", 1});
        linea(3, 1, "A1", 1, 7, 5, 0, QStringLiteral("1399"));
        // A receiving note: listed on request.
        movimiento({4, 1, d.addDays(3), "", 1, 0, QStringLiteral("NR"), 15});
        linea(4, 1, "A1", 2, 4, 4.5);
        // A production entry, its component exit and its overhead.
        movimiento({5, 1, d.addDays(4), "T", 1, -1});
        const int producido = linea(5, 1, "PR", 4, 0, 0);
        movimiento({6, -1, d.addDays(4), "T", 5, 0, {}, {}, 5});
        linea(6, -1, "A1", 10, 10, 0);
        linea(6, -1, "A2", 5, 10, 0);
        insertar_fila(QStringLiteral("mov_cif"), {{"id_mov", producido}, {"codart", QStringLiteral("MO")}, {"monto", 30}});
        // Not listed: annulled, posted, another month, a worker's transfer.
        movimiento({7, -1, d, "C", 1, 0, {}, {}, {}, {}, QStringLiteral("ANULADO")});
        linea(7, -1, "A1", 1, 1, 1);
        movimiento({8, -1, d, "C", 1, 0, {}, {}, {}, QStringLiteral("*NO CONTABILIZA*")});
        linea(8, -1, "A1", 1, 1, 1);
        movimiento({9, -1, QDate(2024, 4, 1)});
        linea(9, -1, "A1", 1, 1, 1);
        movimiento({10, -1, d, "T", 4});
        linea(10, -1, "A1", 1, 1, 1);
        // A worker's exit at its average: the other worker movements give it with the same amount.
        movimiento({11, -1, d, "T", 5});
        linea(11, -1, "A1", 1, 2, 2);

        std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(4));
        QVERIFY(fila(filas, 1) && fila(filas, 2) && fila(filas, 5) && fila(filas, 11));
        QCOMPARE(fila(filas, 1)->columnas.mid(0, 11),
                 (QStringList{QStringLiteral("IN"), QStringLiteral("1"), QStringLiteral("Principal"), QStringLiteral("10/03/2024"), kModulo,
                              QStringLiteral("10"), QStringLiteral("1140"), QString(), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("0")}));
        QCOMPARE(fila(filas, 2)->negrita, 2);
        QCOMPARE(fila(filas, 5)->columna(9), QStringLiteral("-1"));
        QCOMPARE(fila(filas, 5)->columna(10), QString::number(producido));
        QCOMPARE(fila(filas, 5)->columna(7), QStringLiteral("1140"));
        QCOMPARE(fila(filas, 5)->columna(2), QStringLiteral("Principal/mov 5"));
        // The worker's exit serving a request is given again by the other worker movements at its
        // price (0): listed twice; the one at its average, the same amount both times: once.
        filas = listar(3, true, true);
        QStringList vistas;
        for (const FilaPendiente& f : filas) vistas << f.columna(1) + QLatin1Char(' ') + f.columna(5);
        QCOMPARE(vistas, (QStringList{QStringLiteral("4 9"), QStringLiteral("1 10"), QStringLiteral("11 2"), QStringLiteral("2 12"),
                                      QStringLiteral("2 0"), QStringLiteral("3 5"), QStringLiteral("5 0")}));
        QCOMPARE(fila(filas, 4)->columna(9), QStringLiteral("-2"));
        QVERIFY(listar(0).empty());
        QVERIFY(listar(3, false, false, 2).empty());

        const ResultadoContabilizacion r = contabilizar_almacenes_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        // The second row of the exit listed twice finds it posted by the first.
        QCOMPARE(r.numeros.size(), 6);
        QCOMPARE(r.ya_contabilizados, 1);
        // The warehouse line carries the list's 10; the lines what they cost at posting time (10 + 6).
        QCOMPARE(lineas(sello(1)), (QStringList{QStringLiteral("1140 0.00/10.00"), QStringLiteral("5201 10.00/0.00"),
                                                QStringLiteral("1302 6.00/0.00")}));
        QCOMPARE(lineas(sello(11)), (QStringList{QStringLiteral("1140 0.00/2.00"), QStringLiteral("5201 2.00/0.00")}));
        QCOMPARE(lineas(sello(2)), (QStringList{QStringLiteral("1140 0.00/12.00"), QStringLiteral("1303 12.00/0.00")}));
        QCOMPARE(lineas(sello(3)), (QStringList{QStringLiteral("1140 5.00/0.00"), QStringLiteral("1399 0.00/5.00")}));
        QCOMPARE(lineas(sello(4)), (QStringList{QStringLiteral("1301 9.00/0.00"), QStringLiteral("5201 0.00/9.00")}));
        QCOMPARE(lineas(sello(5)), (QStringList{QStringLiteral("1301 0.00/100.00"), QStringLiteral("1302 0.00/50.00"),
                                                QStringLiteral("5301 0.00/30.00"), QStringLiteral("1140 180.00/0.00")}));
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {producido}), 45.0);
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {sello(1)}),
                 QStringLiteral("COSTO INVENTARIO IN 1 DE Principal"));
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_cc_asi = '1303'")), QStringLiteral("Costo Inventario ART A1"));
        QCOMPARE(texto(QStringLiteral("SELECT das_documento FROM ren_asiento WHERE das_cc_asi = '1303'")), QStringLiteral("IN 2"));
        QCOMPARE(contar(QStringLiteral("SELECT das_id_cc FROM ren_asiento WHERE das_cc_asi = '1303'")), 2);
        QVERIFY(listar(3, true, true).empty());

        // A stale list posts nothing twice: it is refused at its first row.
        const int asientos = contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento"));
        const ResultadoContabilizacion otra = contabilizar_almacenes_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QCOMPARE(otra.numeros.size(), 0);
        QCOMPARE(otra.fallos.size(), std::size_t(1));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), asientos);
    }

    // A receiving note's stock flag and a movement's production flag are on at the dialect's true
    // value only: stored as 1, neither the note nor the production entry is listed.
    void banderas_en_uno_no_son_verdaderas() {
        const QDate d(2024, 3, 10);
        movimiento({4, 1, d, "", 1, 0, QStringLiteral("NR"), 15});
        linea(4, 1, "A1", 2, 4, 4.5);
        movimiento({5, 1, d, "T", 1, -1});
        linea(5, 1, "PR", 4, 0, 0);
        auto listados = [] {
            QStringList r;
            for (const FilaPendiente& f : listar(3, true, true)) r << f.columna(1);
            return r;
        };
        QCOMPARE(listados(), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
        const QString nota = texto(QStringLiteral("SELECT td_inventario FROM tipo_doc WHERE td_tipo = 'NR'"));
        struct Deshacer {
            QString nota;
            ~Deshacer() { sql(QStringLiteral("UPDATE tipo_doc SET td_inventario = ? WHERE td_tipo = 'NR'"), {nota.toInt()}); }
        } deshacer{nota};
        sql(QStringLiteral("UPDATE tipo_doc SET td_inventario = 1 WHERE td_tipo = 'NR'"));
        sql(QStringLiteral("UPDATE enc_mov_inv SET mi_prod = 1 WHERE mi_id = 5"));
        QCOMPARE(listados(), QStringList());
    }

    // The costs are posted as they are worked out, to the five decimals of the stock figures: a
    // client's exit credits the warehouse with what its lines cost; a receiving note's lines and a
    // production's components keep their sign (a negative quantity gives negative amounts on the
    // line's own side).
    void costos_con_sus_decimales_y_su_signo() {
        const QDate d(2024, 10, 7);
        movimiento({1, -1, d});
        linea(1, -1, "A1", 3, 0, 3.33333);
        movimiento({2, 1, d, "", 1, 0, QStringLiteral("NR"), 16});
        linea(2, 1, "A1", -2, 4, 4.5);
        linea(2, 1, "R", 3, 0, 3.33333);
        movimiento({3, 1, d, "T", 1, -1});
        linea(3, 1, "PR", 2, 0, 0);
        movimiento({4, -1, d, "T", 5, 0, {}, {}, 3});
        linea(4, -1, "A1", 4, 2.5, 0);
        linea(4, -1, "A2", -1, 1.25, 0);
        const std::vector<FilaPendiente> filas = listar(10, true);
        QCOMPARE(filas.size(), std::size_t(3));
        const ResultadoContabilizacion r = contabilizar_almacenes_mes(conexion(), filas, PeriodoContable{10, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        auto lineas5 = [](int mov) {
            QStringList l;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id"
                                    " WHERE e.as_numero = ? ORDER BY r.das_registro"),
                     {sello(mov)});
            for (; !rs.eof(); rs.siguiente())
                l << QStringLiteral("%1 %2/%3").arg(rs.texto(QStringLiteral("das_cc_asi"))).arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 5)
                         .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 5);
            return l;
        };
        QCOMPARE(lineas5(1), (QStringList{QStringLiteral("1140 0.00000/9.99999"), QStringLiteral("5201 9.99999/0.00000")}));
        QCOMPARE(lineas5(2), (QStringList{QStringLiteral("1301 -9.00000/0.00000"), QStringLiteral("5201 0.00000/-9.00000"),
                                          QStringLiteral("1301 9.99999/0.00000"), QStringLiteral("5201 0.00000/9.99999")}));
        QCOMPARE(lineas5(3), (QStringList{QStringLiteral("1301 0.00000/10.00000"), QStringLiteral("1302 0.00000/-1.25000"),
                                          QStringLiteral("1140 8.75000/0.00000")}));
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id_mov = 3")), 4.375);
    }

    // A movement's listed amount is its lines' costs times their quantities summed at the five
    // decimals the server hands them at (2.00001 × 0.5 is 1.000005, handed as 1.00001, where
    // rounding the double's scaled 100000.5 to even gave 1.00000), so both back ends list the same
    // figure.
    void monto_listado_a_los_decimales_de_las_lineas_data() {
        QTest::addColumn<QList<double>>("precios");
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QString>("monto");
        QTest::newRow("la mitad de un quinto decimal") << QList<double>{2.00001} << QList<double>{0.5} << QStringLiteral("1,00001");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << QList<double>{1, 1} << QStringLiteral("0,3");
        // (0.1666650000000000076: the server hands the sum rounded from its exact value, up)
        QTest::newRow("0,33333 x 0,5") << QList<double>{0.33333} << QList<double>{0.5} << QStringLiteral("0,16667");
    }
    void monto_listado_a_los_decimales_de_las_lineas() {
        QFETCH(QList<double>, precios);
        QFETCH(QList<double>, cantidades);
        QFETCH(QString, monto);
        movimiento({1, -1, QDate(2024, 3, 10)});
        for (qsizetype i = 0; i < precios.size(); ++i) linea(1, -1, "A1", cantidades[i], precios[i], 0);
        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(1));
        QCOMPARE(filas[0].columna(5), monto);
    }

    // The movements of a run are read together, warehouse by warehouse: the same number in two
    // warehouses gives two vouchers with their own lines; a movement posted at another workstation
    // after the list was made, or deleted meanwhile, refuses the run (nothing is written) until
    // the list is made again.
    void movimientos_de_varios_almacenes_y_cambiados_mientras_tanto() {
        insertar_fila(QStringLiteral("alm_art"), {{"id_alm", 3}, {"desc_alm", QStringLiteral("Tienda")}, {"cc_alm", QStringLiteral("1141")}});
        const QDate d(2024, 8, 5);
        for (int id = 1; id <= 3; ++id) {
            Mov m{id, -1, d.addDays(id)};
            movimiento(m);
            linea(id, -1, "A1", id, 0, 5);
            linea(id, -1, "A2", 1, 2, 0);
        }
        Mov t{1, 1, d, "C"};
        t.almacen = 3;
        movimiento(t);
        linea(1, 1, "A1", 4, 0, 3, 0, {}, 3);
        const std::vector<FilaPendiente> filas = listar(8);
        QCOMPARE(filas.size(), std::size_t(4));
        const PeriodoContable p{8, 2024, false};
        // Posted at another workstation after the list was made.
        sql(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '20240807-0001' WHERE mi_id = 2 AND mi_cod_alm = 1"));
        sql(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = 3"));

        // the whole stale list, and its rows but the posted one (the deleted movement alone)
        std::vector<FilaPendiente> sin_la_contabilizada;
        for (const FilaPendiente& f : filas)
            if (f.columna(1) != QLatin1String("2")) sin_la_contabilizada.push_back(f);
        QCOMPARE(sin_la_contabilizada.size(), std::size_t(3));
        for (const std::vector<FilaPendiente>& vieja : {filas, sin_la_contabilizada}) {
            const ResultadoContabilizacion rechazo = contabilizar_filas(conexion(), kModulo, vieja, p);
            QCOMPARE(rechazo.fallos.size(), std::size_t(1));
            QVERIFY(rechazo.numeros.isEmpty());
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
            QVERIFY(texto(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = 1 AND mi_cod_alm = 1")).isEmpty());
        }
        const std::vector<FilaPendiente> nueva = listar(8);
        QCOMPARE(nueva.size(), std::size_t(2));
        const ResultadoContabilizacion r = contabilizar_filas(conexion(), kModulo, nueva, p);
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.ya_contabilizados, 0);
        QCOMPARE(r.numeros.size(), 2);
        QCOMPARE(sello(2), QStringLiteral("20240807-0001"));
        QCOMPARE(lineas(sello(1)), (QStringList{QStringLiteral("1140 0.00/7.00"), QStringLiteral("5201 5.00/0.00"),
                                                QStringLiteral("1302 2.00/0.00")}));
        const QString tienda = texto(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = 1 AND mi_cod_alm = 3"));
        QCOMPARE(lineas(tienda), (QStringList{QStringLiteral("1141 12.00/0.00"), QStringLiteral("5201 0.00/12.00")}));
        QCOMPARE(QSet<QString>({sello(1), tienda}), QSet<QString>(r.numeros.begin(), r.numeros.end()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 2);
    }

    // The entry takes the movement's date, direction and warehouse account from its row and its
    // lines as they are stored when it is posted.
    void fecha_y_cuenta_de_la_fila_lineas_guardadas() {
        const QDate d(2024, 6, 10);
        movimiento({1, -1, d});
        const int l = linea(1, -1, "A1", 2, 9, 5);
        const std::vector<FilaPendiente> filas = listar(6);
        QCOMPARE(filas.size(), std::size_t(1));
        const auto cuenta = qScopeGuard([] { sql(QStringLiteral("UPDATE alm_art SET cc_alm = '1140' WHERE id_alm = 1")); });
        sql(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ? WHERE mi_id = 1"), {QDateTime(d.addDays(5), QTime(0, 0))});
        sql(QStringLiteral("UPDATE alm_art SET cc_alm = '1199' WHERE id_alm = 1"));
        sql(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 6 WHERE mid_id = ?"), {l});
        const ResultadoContabilizacion r = contabilizar_almacenes_mes(conexion(), filas, PeriodoContable{6, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(sello(1), QStringLiteral("20240610-0001"));
        QCOMPARE(lineas(sello(1)), (QStringList{QStringLiteral("1140 0.00/10.00"), QStringLiteral("5201 12.00/0.00")}));
    }

    // Each movement's amount and bold mark come from its lines whose article exists (a code in
    // other capitals finds its article; a line of a missing article counts for nothing, a movement
    // with no other line is not listed), also for the same number in two warehouses; a production
    // entry's produced line is its first line, whatever its article;
    // the entries of a run take each date's next day number over the journal's.
    void lista_de_lineas_raras_y_numeros_del_dia() {
        insertar_fila(QStringLiteral("alm_art"), {{"id_alm", 4}, {"desc_alm", QStringLiteral("Depósito Ñ")}, {"cc_alm", QStringLiteral("1142")}});
        const QDate d(2024, 9, 3);
        for (const auto& [id, fecha, dia] : {std::tuple{51, d, 5}, {52, d.addDays(1), 2}})
            sql(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, as_cierre, "
                               "as_plantilla, as_reajuste) VALUES (?, ?, 'PREVIO', ?, 'Contabilidad', ?, 0, 0, 0)"),
                {id, QStringLiteral("P-%1").arg(id), fecha, dia});
        movimiento({1, -1, d});
        linea(1, -1, "NOEX", 1, 100, 100);
        linea(1, -1, "A1", 1.5, 3.3, 0);
        linea(1, -1, "a1", -2, 0, 2.5);
        Mov otro{1, 1, d.addDays(1)};
        otro.almacen = 4;
        movimiento(otro);
        linea(1, 1, "A2", 3, 7, 7, 0, {}, 4);
        movimiento({2, -1, d});  // no lines
        movimiento({3, -1, d});  // only a line of a missing article
        linea(3, -1, "NOEX", 1, 5, 5);
        movimiento({4, -1, d});
        linea(4, -1, "A1", 0.25, 4, 0, 1);
        movimiento({5, 1, d, "T", 1, -1});
        const int producido = linea(5, 1, "NOEX", 1, 1, 1);
        linea(5, 1, "PR", 4, 0, 0);

        const std::vector<FilaPendiente> filas = listar(9);
        QStringList vistas;
        for (const FilaPendiente& f : filas)
            vistas << QStringLiteral("%1/%2 %3 %4 %5").arg(f.columna(1), f.columna(8), f.columna(5)).arg(f.negrita).arg(f.columna(10));
        QCOMPARE(vistas, (QStringList{QStringLiteral("1/1 0,05 0 0"), QStringLiteral("4/1 1 2 0"), QStringLiteral("1/4 21 0 0"),
                                      QStringLiteral("5/1 0 0 %1").arg(producido)}));

        std::vector<FilaPendiente> clientes;
        for (const FilaPendiente& f : filas)
            if (f.columna(1) != QLatin1String("5")) clientes.push_back(f);
        const ResultadoContabilizacion r = contabilizar_almacenes_mes(conexion(), clientes, PeriodoContable{9, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros, (QStringList{QStringLiteral("20240903-0006"), QStringLiteral("20240903-0007"), QStringLiteral("20240904-0003")}));
        // (the warehouse line the listed 0,05: the lines' costs taken without their sign make 9,95)
        QCOMPARE(lineas(sello(1)), (QStringList{QStringLiteral("1140 0.00/0.05"), QStringLiteral("5201 4.95/0.00"),
                                                QStringLiteral("5201 5.00/0.00")}));
        QCOMPARE(lineas(texto(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = 1 AND mi_cod_alm = 4"))),
                 (QStringList{QStringLiteral("1142 21.00/0.00"), QStringLiteral("1302 0.00/21.00")}));
        QCOMPARE(lineas(sello(4)), (QStringList{QStringLiteral("1140 0.00/1.00"), QStringLiteral("1303 1.00/0.00")}));
        sql(QStringLiteral("DELETE FROM alm_art WHERE id_alm = 4"));
    }

    void rechazos_deshacen_la_corrida() {
        QFETCH(int, caso);
        const QDate d(2024, 5, 2);
        movimiento({1, -1, d});
        linea(1, -1, "A1", 1, 5, 5);
        movimiento({2, 1, d.addDays(1), "T", 1, -1});
        const int producido = linea(2, 1, "PR", caso == 2 ? 0 : 2, 3, 0);
        movimiento({3, -1, d.addDays(1), "T", 5, 0, {}, {}, 2});
        linea(3, -1, "A1", 2, 10, 0);
        if (caso == 0) {
            // A later client movement of an article without accounts.
            movimiento({4, -1, d.addDays(2)});
            linea(4, -1, "MALO", 1, 5, 5);
        } else if (caso == 1) {
            // Two produced lines each debited with the whole cost: the voucher does not balance and is
            // posted all the same, with its difference.
            linea(2, 1, "PR", 1, 0, 0);
        } else if (caso == 3) {
            // A warehouse without account.
            movimiento({4, -1, d.addDays(2), "C", 1, 0, {}, {}, {}, {}, QStringLiteral("PROCESADO"), {}, 2});
            linea(4, -1, "A1", 1, 5, 5, 0, {}, 2);
        }
        const std::vector<FilaPendiente> filas = listar(5);
        const ResultadoContabilizacion r = contabilizar_almacenes_mes(conexion(), filas, PeriodoContable{5, 2024, false});
        QFETCH(QString, mensaje);
        if (mensaje.isEmpty()) {
            // A produced line of no quantity keeps its price.
            QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
            if (caso == 1) {
                QVERIFY(!texto(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = 2 AND mi_cod_alm = 1")).isEmpty());
                QVERIFY(std::abs(numero(QStringLiteral("SELECT SUM(das_debe) - SUM(das_haber) FROM ren_asiento"))) > 0.005);
                return;
            }
            QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {producido}), 3.0);
            return;
        }
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QVERIFY2(r.fallos[0].mensaje.startsWith(mensaje), qPrintable(r.fallos[0].mensaje));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE nro_asi IS NOT NULL")), 0);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {producido}), 3.0);
        QCOMPARE(listar(5).size(), filas.size());
    }
    void rechazos_deshacen_la_corrida_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("articulo sin cuenta") << 0 << QStringLiteral("Falta Cuenta contable del Artículo art MALO por favor verifique configuración");
        QTest::newRow("no cuadra") << 1 << QString();
        QTest::newRow("cantidad cero") << 2 << QString();
        QTest::newRow("almacen sin cuenta") << 3 << QStringLiteral("Falta Cuenta contable del Almacén");
    }

    void reajuste_sigue_el_promedio_movil() {
        // The walk of article R: purchases (with supplier) move the average, a credit note's entry
        // and the exits leave it, an entry without supplier enters at the average itself.
        const QDate d(2024, 7, 1);
        movimiento({1, 1, d, "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(1, 1, "R", 10, 5, 5);
        movimiento({2, -1, d.addDays(1), "C", 1, 0, QStringLiteral("FV"), 21});
        const int salida = linea(2, -1, "R", 4, 1, 1);
        // (a line with a location: the stock counts its exit)
        insertar_fila(QStringLiteral("ubicacion"), {{"id_ubicacion", 31}, {"pasillo", QStringLiteral("1")}, {"estante", QStringLiteral("1")},
                                                    {"repisa", QStringLiteral("1")}, {"descripcion", QStringLiteral("U")}, {"venta", -1},
                                                    {"compra", -1}, {"id_almacen", 1}});
        sql(QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = 31 WHERE mid_id = ?"), {salida});
        movimiento({3, 1, d.addDays(2), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(3, 1, "R", 10, 7, 7);
        movimiento({4, 1, d.addDays(3), "C", 1, 0, QStringLiteral("NC"), 22});
        linea(4, 1, "R", 2, 99, 99);
        movimiento({5, -1, d.addDays(4), "T", 2});
        const int sin_documento = linea(5, -1, "R", 3, 2, 2);

        // The adjusted average after each day, as the stock engine's moving average gives it.
        double esperado = 5;
        esperado = promedio_movil(esperado, 6, 10, 7, ExistenciaNegativa::CuentaDivisorUno);
        QCOMPARE(esperado, 6.25);
        const struct {
            QDate hasta;
            double costo;
        } casos[] = {{d.addDays(-1), 0}, {d, 5}, {d.addDays(1), 5}, {d.addDays(2), esperado}, {d.addDays(3), esperado},
                     {d.addDays(4), esperado}};
        for (const auto& k : casos) QCOMPARE(ajustar_costo(conexion(), QStringLiteral("R"), k.hasta), k.costo);
        EstadoReajuste e;
        ajustar_costo(conexion(), QStringLiteral("R"), d.addDays(4), &e);
        QCOMPARE(e.filas.size(), std::size_t(5));
        QCOMPARE(e.filas[1].movimiento, QStringLiteral("Salida"));
        QCOMPARE(e.filas[1].precio, 5.0);  // no supplier: the running average
        QCOMPARE(e.filas[4].existencia, 15.0);
        QCOMPARE(e.filas[2].promedio_entrada, 6.25);
        // The entries' own average takes off their stock only the exits the stock counts: one of an
        // unconfirmed movement, or of a line without location, is not; the adjusted average stays.
        for (const char* cambio : {"UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = 2",
                                   "UPDATE det_mov_inv SET mid_id_ubicacion = 0 WHERE mid_id_mov = 2"}) {
            sql(QString::fromLatin1(cambio));
            EstadoReajuste x;
            ajustar_costo(conexion(), QStringLiteral("R"), d.addDays(4), &x);
            QCOMPARE(x.filas[2].promedio_entrada, 6.0);
            QCOMPARE(x.filas[2].costo_ajustado, 6.25);
            sql(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = -1 WHERE mi_id = 2"));
            sql(QStringLiteral("UPDATE det_mov_inv SET mid_id_ubicacion = 31 WHERE mid_id_mov = 2"));
        }

        // A stock below zero: the divisor is 1 while the stock stays at or under 0.
        EstadoReajuste n;
        agregar_fila_reajuste(n, d, QStringLiteral("FV 1"), -5, 0, QStringLiteral("Salida"), 0, 1, {}, {});
        agregar_fila_reajuste(n, d, QStringLiteral("FC 1"), 5, 4, QStringLiteral("Entrada"), 0, 2, QStringLiteral("P1"), {});
        QCOMPARE(n.costo_reajuste, 20.0);

        // The readjustment of the listed rows: the exit with a source document takes the
        // average as price too; the worker's exit its average only.
        std::vector<FilaPendiente> filas = listar(7);
        QCOMPARE(filas.size(), std::size_t(3));  // the client's exit and entry, the worker's exit
        QCOMPARE(reajustar_movimientos(conexion(), filas), 3);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {salida}), 5.0);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {salida}), 5.0);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {sin_documento}), 2.0);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {sin_documento}), 6.25);

        // A failing row leaves every line as it was.
        sql(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 1"));
        filas.back().columnas[3] = QStringLiteral("no es fecha");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, reajustar_movimientos(conexion(), filas));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_precio_prom <> 1")), 0);
    }

    void reajuste_con_consulta_de_nota_de_credito_fallida() {
        // Two purchases (10 at 5, then 10 at 7) and a client's exit with its source document. When
        // the credit-note look-up of the purchases' type fails, each purchase's row ends there:
        // the report is given for it, its average stays, the walk goes on and the run writes the
        // exit's line; the form shows each report in the warning box and lists again.
        const QDate d(2024, 9, 1);
        movimiento({1, 1, d, "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(1, 1, "R", 10, 5, 5);
        movimiento({2, 1, d.addDays(1), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(2, 1, "R", 10, 7, 7);
        movimiento({3, -1, d.addDays(2), "C", 1, 0, QStringLiteral("FV"), 31});
        const int salida = linea(3, -1, "R", 4, 1, 1);
        const std::vector<FilaPendiente> filas = listar(9);
        QCOMPARE(filas.size(), std::size_t(1));
        const QStringList antes = precios();
        QCOMPARE(reajustar_movimientos(conexion(), filas), 1);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {salida}), 6.0);
        restaurar_precios(antes);

        // (the credit-note mark's column gone: every type's look-up fails)
        sql(QStringLiteral("ALTER TABLE tipo_doc RENAME COLUMN td_nc TO td_nc_fuera"));
        const auto restaurar = qScopeGuard([] { sql(QStringLiteral("ALTER TABLE tipo_doc RENAME COLUMN td_nc_fuera TO td_nc")); });
        QStringList avisos;
        QCOMPARE(reajustar_movimientos(conexion(), filas, &avisos), 1);
        QCOMPARE(avisos.size(), 2);
        for (const QString& a : avisos) QVERIFY2(a.contains(QStringLiteral("td_nc")), qPrintable(a));
        // (the first purchase's own price starts the average; the second leaves it)
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {salida}), 5.0);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {salida}), 5.0);
        EstadoReajuste e;
        QCOMPARE(ajustar_costo(conexion(), QStringLiteral("R"), d.addDays(2), &e), 5.0);
        QCOMPARE(e.avisos.size(), 2);
        QCOMPARE(e.filas.size(), std::size_t(3));
        QCOMPARE((QList<double>{e.filas[0].costo_ajustado, e.filas[1].costo_ajustado, e.filas[2].existencia}),
                 (QList<double>{5, 5, 16}));

        restaurar_precios(antes);
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.004', 'V', '000000000', 0, -1, -1, -1)"));
        FrmAsiAut f;
        f.cmbMov->setCurrentIndex(9);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.cmbModulo->setCurrentIndex(10);
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        guion().esperar_mensaje(QStringLiteral("td_nc")).esperar_mensaje(QStringLiteral("td_nc"));
        f.cmdReajuste->click();
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id = ?"), {salida}), 5.0);
        QCOMPARE(f.fpLista->rowCount(), 3);
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
    }

    void reajuste_guarda_las_cifras_de_sus_columnas() {
        // A client's credit note, the history's first entry, takes 149 / 11 between two exits,
        // and a later purchase averages over thirteenths: each line stores its cost as its
        // five-decimal columns hold it, the same to the bit on both back ends, and the later
        // walks go on from the credit note's price as stored.
        const QDate d(2024, 10, 1);
        movimiento({1, -1, d, "C", 1, 0, QStringLiteral("FV"), 1});
        const int primera = linea(1, -1, "R", 1, 0, 0);
        movimiento({2, 1, d.addDays(1), "C", 1, 0, QStringLiteral("NC"), 2});
        const int nota = linea(2, 1, "R", 2, 99, 99);
        movimiento({3, 1, d.addDays(1), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(3, 1, "R", 10, 5, 5);
        movimiento({4, -1, d.addDays(2), "C", 1, 0, QStringLiteral("FV"), 4});
        const int salida = linea(4, -1, "R", 1, 0, 0);
        movimiento({5, 1, d.addDays(3), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
        linea(5, 1, "R", 3, 1, 1);
        movimiento({6, -1, d.addDays(4), "T", 2});
        const int trabajador = linea(6, -1, "R", 3, 2, 2);
        QCOMPARE(reajustar_movimientos(conexion(), listar(10)), 4);
        const auto fila = [](int id, double precio, double promedio) {
            return QStringLiteral("%1 %2 %3").arg(id).arg(precio, 0, 'g', 17).arg(promedio, 0, 'g', 17);
        };
        const QStringList guardados = precios();
        QVERIFY(guardados.contains(fila(primera, 0, 0)));
        QVERIFY2(guardados.contains(fila(nota, 13.54545, 13.54545)), qPrintable(guardados.join(u'|')));
        // ((13.54545 + 10 x 5) / 11 = 5.776859...)
        QVERIFY2(guardados.contains(fila(salida, 5.77686, 5.77686)), qPrintable(guardados.join(u'|')));
        // (10 x 5.776859... + 3) / 13; the worker's exit keeps its price
        QVERIFY2(guardados.contains(fila(trabajador, 2, 4.67451)), qPrintable(guardados.join(u'|')));
    }

    void reajuste_de_muchas_lineas_como_uno_a_uno() {
        // 140 client exits of two lines each over three articles (more lines than the server's
        // statements of new costs take at once), with and without a source document, between
        // supplier entries at inexact prices, a movement listed twice: the run rewrites every line
        // with the same prices, to the bit, as readjusting the rows one at a time.
        const QDate d(2024, 9, 1);
        const char* const articulos[] = {"A1", "A2", "R"};
        int id = 0;
        // (an opening stock of each article: the exits never take it below zero)
        for (const char* a : articulos) {
            ++id;
            movimiento({id, 1, d.addDays(-1), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
            linea(id, 1, a, 1000, 2.3, 0);
        }
        for (int i = 0; i < 200; ++i) {
            const QDate f = d.addDays(i % 25);
            ++id;
            if (i % 10 < 3) {
                movimiento({id, 1, f, "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"), QStringLiteral("P1")});
                linea(id, 1, articulos[i % 3], 3 + i % 4, 1.1 * (i + 1), 0);
                continue;
            }
            movimiento({id, -1, f, "C", 1, 0, QStringLiteral("FV"), i % 2 ? QVariant(i) : QVariant()});
            linea(id, -1, articulos[i % 3], 1 + i % 3, 0.7, 0);
            linea(id, -1, articulos[(i + 1) % 3], 0.5, 0, 0.1);
        }
        std::vector<FilaPendiente> filas = listar(9);
        QCOMPARE(filas.size(), std::size_t(140));
        filas.insert(filas.begin() + 70, filas[3]);
        const QStringList antes = precios();
        int una_a_una = 0;
        for (const FilaPendiente& f : filas) una_a_una += reajustar_movimientos(conexion(), {f});
        QCOMPARE(una_a_una, 282);
        const QStringList esperados = precios();
        QVERIFY(esperados != antes);
        restaurar_precios(antes);
        QCOMPARE(precios(), antes);
        QCOMPARE(reajustar_movimientos(conexion(), filas), 282);
        QCOMPARE(precios(), esperados);
    }

    void reajuste_de_codigos_en_otras_mayusculas() {
        // Article R stored "r" on some lines and "R" on others (one article where the database
        // compares codes without case), and A2 always alike: a client's credit note, the first
        // entry of each history, takes a new price (149 / 11, more decimals than a server's
        // column keeps) between two exits; the later exits' walks start from that price as
        // stored, as readjusting the rows one at a time gives it. Then the same with codes each
        // always alike, whose histories the run reads together before it writes anything: the
        // histories whose first entry took a new price are read again.
        const QDate d(2024, 10, 1);
        struct Articulo {
            int desde;
            const char* una;
            const char* otra;
        };
        const std::vector<Articulo> casos[] = {{{10, "r", "R"}, {20, "A2", "A2"}}, {{10, "A1", "A1"}, {20, "A2", "A2"}, {30, "R", "R"}}};
        for (const std::vector<Articulo>& articulos : casos) {
            init();
            for (const Articulo& a : articulos) {
                movimiento({a.desde + 1, -1, d, "C", 1, 0, QStringLiteral("FV"), a.desde + 1});
                linea(a.desde + 1, -1, a.una, 1, 0, 0);
                movimiento({a.desde + 2, 1, d.addDays(1), "C", 1, 0, QStringLiteral("NC"), a.desde + 2});
                linea(a.desde + 2, 1, a.otra, 2, 99, 99);
                movimiento({a.desde + 3, 1, d.addDays(1), "", 1, 0, QStringLiteral("FC"), {}, {}, {}, QStringLiteral("PROCESADO"),
                            QStringLiteral("P1")});
                linea(a.desde + 3, 1, a.una, 10, 5, 5);
                movimiento({a.desde + 4, -1, d.addDays(2), "C", 1, 0, QStringLiteral("FV"), a.desde + 4});
                linea(a.desde + 4, -1, a.una, 1, 0, 0);
                movimiento({a.desde + 5, -1, d.addDays(3), "C", 1, 0, QStringLiteral("FV"), a.desde + 5});
                linea(a.desde + 5, -1, a.otra, 1, 0, 0);
            }
            const std::vector<FilaPendiente> filas = listar(10);
            QVERIFY(filas.size() >= 6);
            const QStringList antes = precios();
            int una_a_una = 0;
            for (const FilaPendiente& f : filas) una_a_una += reajustar_movimientos(conexion(), {f});
            const QStringList esperados = precios();
            QVERIFY(esperados != antes);
            restaurar_precios(antes);
            QCOMPARE(precios(), antes);
            QCOMPARE(reajustar_movimientos(conexion(), filas), una_a_una);
            QCOMPARE(precios(), esperados);
        }
    }

    void formulario_almacenes() {
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.004', 'V', '000000000', 0, -1, -1, -1)"));
        movimiento({1, -1, QDate(2024, 8, 5)});
        const int l1 = linea(1, -1, "A1", 2, 9, 5);
        movimiento({2, 1, QDate(2024, 8, 6), "", 1, 0, QStringLiteral("NR"), 3});
        linea(2, 1, "A1", 2, 4, 4.5);
        FrmAsiAut f;
        f.cmbMov->setCurrentIndex(8);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.cmbModulo->setCurrentIndex(10);
        QCOMPARE(f.cmbModulo->currentText(), kModulo);
        // Choosing the module lists at once, without the receiving notes.
        QCOMPARE(f.chkRet->text(), QStringLiteral("Incluir Salidas de Almacenes"));
        QVERIFY(!f.chkRet->isChecked());
        QVERIFY(!f.cmdReajuste->isHidden());
        QCOMPARE(f.cmbCB->itemText(0), QStringLiteral("(Seleccione)"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        // The movement's amount in the regional form, in the stock list's own widths.
        QCOMPARE(f.Lista->topLevelItem(0)->text(5), QStringLiteral("10"));
        QCOMPARE((QList<int>{f.Lista->columnWidth(1), f.Lista->columnWidth(2), f.Lista->columnWidth(5)}),
                 (QList<int>{1000 / 15, 6500 / 15, 2500 / 15}));
        // The double-click opens the cost detail of the movement.
        registrar_formulario(QStringLiteral("FrmDetAC"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmDetAC"));
            return d;
        });
        int abierto = 0;
        guion().responder_modal([&abierto](QDialog&) { abierto = traspaso().movimiento_inventario_id; return int(QDialog::Rejected); },
                                "FrmDetAC");
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 0);
        QCOMPARE(abierto, 1);
        QCOMPARE(traspaso().almacen_actual, 1);
        QCOMPARE(traspaso_produccion().produccion_orden_id, 0);
        f.ChkNR->setChecked(true);
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(traspaso().cantidad_marcados, 2);  // the shared counter holds the rows listed
        // The readjustment rebuilds the listed lines' average (no entry of A1 before: 0), and
        // leaves the last row's movement and warehouse, and the last line's article and date, in
        // the shared values.
        traspaso().movimiento_inventario_id = 77;
        traspaso().almacen_actual = 77;
        traspaso().articulo_codigo = QStringLiteral("ZZ");
        traspaso().fecha_reporte_hasta = QDate(2000, 1, 1);
        f.cmdReajuste->click();
        QCOMPARE(traspaso().movimiento_inventario_id, 1);
        QCOMPARE(traspaso().almacen_actual, 1);
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("A1"));
        QCOMPARE(traspaso().fecha_reporte_hasta, QDate(2024, 8, 5));
        // "Costo Ajustado" is ten characters wide.
        QCOMPARE(f.fpLista->columnWidth(10), 10 * f.fpLista->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8);
        QCOMPARE(numero(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {l1}), 0.0);
        // The grid shows the walk of the last line: A1 up to the client's exit.
        QVERIFY(!f.fpLista->isHidden());
        QCOMPARE(f.fpLista->rowCount(), 1);
        QCOMPARE(f.fpLista->item(0, 4)->text(), QStringLiteral("Salida"));
        QCOMPARE(f.fpLista->item(0, 0)->text(), QStringLiteral("05/08/2024"));
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(0)->text(1), QStringLiteral("2"));  // the receiving notes come first
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!sello(2).isEmpty());
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        // The listing leaves the produced line of the last production entry listed in the
        // production forms' shared order.
        movimiento({5, 1, QDate(2024, 8, 7), "T", 1, -1});
        const int producido = linea(5, 1, "PR", 4, 0, 0);
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(traspaso_produccion().produccion_orden_id, producido);
        // Another module restores the options.
        f.cmbModulo->setCurrentIndex(2);
        QVERIFY(f.cmdReajuste->isHidden());
        QVERIFY(f.chkRet->isChecked());
    }
};

MORVEL_TEST_DB(PruebaContabilizacionAlmacenes)
#include "prueba_contabilizacion_almacenes.moc"
