// The production cost adjustment: production cost of an entry from its linked exits, the
// indirect costs of the product or of its warehouse, the repricing, the mov_cif rows and the
// re-averaging; a failing write leaves nothing; the detail window's charge removal.
#include <QCheckBox>
#include <QHash>
#include <QPair>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <QDateEdit>
#include <QLabel>
#include <QDir>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "production/rutinas_produccion.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/interfaz.h"
#include "production/costing/ajuste_costo.h"
#include "production/costing/cif.h"
#include "production/costing/detalle_ajuste.h"
#include "production/costing/frm_ajus_costo_prod.h"
#include "production/costing/frm_det_ac.h"
#include "production/costing/informe_ajuste_costo.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/lector_xlsx.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 5, 12);

struct Mes {
    int alm = 0;
    int e1 = 0, e2 = 0;  // production entries of PT and PT2
    int l1 = 0, l2 = 0;  // their lines
};

int presentacion(double unidades) {
    conexion().ejecutar(QStringLiteral("INSERT INTO presentacion (pre_des, pre_can) VALUES ('P', ?)"), {unidades});
    return int(conexion().ultimo_id());
}

// An exit of `cantidad` x `precio` of the article linked to the entry.
void consumo(int alm, int entrada, const QString& art, double cantidad, double precio) {
    const int s = movimiento_prod(alm, -1, kDia, art, cantidad, precio);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                        {entrada, alm, s, alm});
}

Mes mes() {
    Mes m;
    m.alm = almacen_prod(QStringLiteral("Planta"));
    const int otro = almacen_prod(QStringLiteral("Otra"));
    for (const char* a : {"PT", "PT2", "HAR", "GAS", "LUZ"}) articulo_prod(QString::fromLatin1(a), QString::fromLatin1(a), m.alm);
    const int p1 = presentacion(1), p2 = presentacion(2);
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = ? WHERE codigo = 'PT'"), {p1});
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = ? WHERE codigo = 'PT2'"), {p2});
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(m.alm, 1, kDia.addDays(-5), QStringLiteral("HAR"), 20, 2);
    movimiento_prod(m.alm, 1, kDia.addDays(-4), QStringLiteral("PT"), 6, 1);  // stock of PT held at 1
    m.e1 = entrada_produccion(m.alm, kDia, QStringLiteral("PT"), 4, 7);
    m.e2 = entrada_produccion(m.alm, kDia, QStringLiteral("PT2"), 2, 8);
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));
    consumo(m.alm, m.e1, QStringLiteral("HAR"), 3, 2);
    consumo(m.alm, m.e2, QStringLiteral("HAR"), 1, 2);
    m.l1 = contar_prod(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {m.e1});
    m.l2 = contar_prod(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {m.e2});
    // PT has its own cost (in another warehouse: it counts all the same); PT2 takes the
    // warehouse's cost without product; the other warehouse's rows never apply.
    guardar_cif({0, otro, {}, QStringLiteral("GAS"), {}, 0.5, QStringLiteral("PT"), {}});
    guardar_cif({0, m.alm, {}, QStringLiteral("LUZ"), {}, 0.25, QString(), {}});
    guardar_cif({0, otro, {}, QStringLiteral("GAS"), {}, 9, QString(), {}});
    return m;
}

double linea(const QString& col, int mid) {
    return valor_prod(QStringLiteral("SELECT %1 FROM det_mov_inv WHERE mid_id = ?").arg(col), {mid}).toDouble();
}

FiltroAjusteCosto filtro() { return {kDia.addDays(-1), kDia, {}, 0}; }

// The price and average of every movement line.
QHash<int, QPair<double, double>> precios_lineas() {
    QHash<int, QPair<double, double>> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mid_id, mid_precio, mid_precio_prom FROM det_mov_inv"));
    for (; !rs.eof(); rs.siguiente()) r.insert(a_entero(rs.campo(0)), {a_doble(rs.campo(1)), a_doble(rs.campo(2))});
    return r;
}

// The first line whose price or average differs bit for bit (not within a tolerance) from the
// expected one; empty when none.
QString diferencia_de_precios(const QHash<int, QPair<double, double>>& obtenido, const QHash<int, QPair<double, double>>& esperado) {
    for (auto i = esperado.cbegin(); i != esperado.cend(); ++i) {
        const QPair<double, double> o = obtenido.value(i.key());
        if (std::memcmp(&o.first, &i->first, sizeof(double)) != 0 || std::memcmp(&o.second, &i->second, sizeof(double)) != 0)
            return QStringLiteral("línea %1: %2 / %3 en lugar de %4 / %5")
                .arg(i.key())
                .arg(o.first, 0, 'g', 17)
                .arg(o.second, 0, 'g', 17)
                .arg(i->first, 0, 'g', 17)
                .arg(i->second, 0, 'g', 17);
    }
    return {};
}

// The stored charges, "id_mov codart amount" a row, in the table's order or that of `orden`.
QStringList cargos_guardados(const QString& orden = QString()) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_mov, codart, monto FROM mov_cif") + orden);
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2 %3").arg(rs.texto(QStringLiteral("id_mov")), rs.texto(QStringLiteral("codart"))).arg(rs.doble(QStringLiteral("monto")), 0, 'g', 17);
    return r;
}

void poner_precios(const QHash<int, QPair<double, double>>& p) {
    for (auto i = p.cbegin(); i != p.cend(); ++i)
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                            {i->first, i->second, i.key()});
}

// The re-averaging worked out line by line, each line asking the stock and the average before it
// of the database (with the lines repriced before it already written).
void repromediar_por_linea(const std::vector<RenglonAjusteCosto>& filas) {
    for (const RenglonAjusteCosto& r : filas) {
        const QString articulo = r.articulo.trimmed();
        const double q = r.cantidad, p = r.costo_produccion;
        double s = existencia_antes_de_movimiento(articulo, r.fecha, r.almacen, 0, {}, 0, r.mi_id) - q;
        if (s < 0) s = 0;
        const double m = costo_promedio_anterior(articulo, r.fecha, q, p, r.mi_id, false, 0);
        traspaso_produccion().produccion_orden_id = r.mid_id;
        const double ci = total_costos_indirectos_renglon();
        double n = m;
        if (q > 0)
            n = promedio_movil(m, s, q, (p + ci) / q);
        else if (s + q > 0)
            n = (s * m + p + ci) / (s + q);
        // (the price over the stored quantity and the average, as their five-decimal columns hold
        // them on either back end)
        const double cantidad = a_doble(valor_consulta(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {r.mid_id}));
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN ? "
                                           "ELSE mid_precio END, mid_precio_prom = ? WHERE mid_id = ?"),
                            {cantidad != 0 ? como_columna((p + ci) / cantidad, 5) : 0.0, como_columna(n, 5), r.mid_id});
    }
}

}  // namespace

class PruebaAjusteCosto : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void ajuste_de_un_mes() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(int(filas.size()), 2);
        QCOMPARE(filas[0].mid_id, m.l1);
        QCOMPARE(filas[0].nombre, QStringLiteral("Ana Pérez"));
        QCOMPARE(filas[0].costo_produccion, 6.0);
        QCOMPARE(filas[1].costo_produccion, 2.0);
        QCOMPARE(filas[0].costo_ajustado, 0.0);

        const std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
        QCOMPARE(int(a.size()), 2);
        QCOMPARE(a[0].codart, QStringLiteral("GAS"));
        QCOMPARE(a[0].monto, 2.0);                 // 4 x 1 unit x 0.5
        QCOMPARE(a[1].codart, QStringLiteral("LUZ"));
        QCOMPARE(a[1].monto, 1.0);                 // 2 x 2 units x 0.25
        QCOMPARE(filas[1].total(), 3.0);

        procesar_ajuste_costo(filas, a, filtro(), true);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 2);
        QCOMPARE(valor_prod(QStringLiteral("SELECT monto FROM mov_cif WHERE id_mov = ? AND codart = 'GAS'"), {m.l1}).toDouble(), 2.0);
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l1), 2.0);    // (6 + 2) / 4
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l2), 1.5);    // (2 + 1) / 2
        // 6 units held at 1 and 4 produced for 8: (6 + 8) / 10.
        QCOMPARE(linea(QStringLiteral("mid_precio_prom"), m.l1), 1.4);
        QCOMPARE(linea(QStringLiteral("mid_precio_prom"), m.l2), 1.5);

        // Listed again: the stored charges; a second run keeps one row per article.
        filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(filas[0].costo_ajustado, 2.0);
        procesar_ajuste_costo(filas, a, filtro(), false);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 2);

        // A failing write (a charge for a line that does not exist) leaves everything as it was.
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 9 WHERE mid_id = ?"), {m.l2});
        std::vector<AjusteCif> malo = a;
        malo.push_back({999999, QStringLiteral("GAS"), 1});
        filas = cargar_ajuste_costo(filtro(), true);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, procesar_ajuste_costo(filas, malo, filtro(), true));
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l2), 9.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 2);

        // A warehouse filter and an annulled entry.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_tipo_mov = 1"), {m.e2});
        FiltroAjusteCosto f = filtro();
        f.almacen = m.alm;
        QCOMPARE(int(cargar_ajuste_costo(f, false).size()), 1);
        f.almacen = m.alm + 1;
        QCOMPARE(int(cargar_ajuste_costo(f, false).size()), 0);
    }

    // An entry of no order and no formula counts as production only when its mark holds the
    // dialect's true value, in the list and in the labour report alike.
    void marca_de_produccion() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        const int marcada = movimiento_prod(m.alm, 1, kDia, QStringLiteral("PT"), 1, 1);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_id = ? AND mi_tipo_mov = 1"), {marcada});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = '08:00', mi_hfin = '09:00' WHERE mi_tipo_mov = 1"));
        const QList<QPair<int, bool>> casos{{sesion().dialecto_verdadero, true}, {1, false}, {0, false}};
        for (const auto& [marca, listada] : casos) {
            conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_prod = ? WHERE mi_id = ? AND mi_tipo_mov = 1"), {marca, marcada});
            const int esperadas = listada ? 3 : 2;
            QCOMPARE(int(cargar_ajuste_costo(filtro(), false).size()), esperadas);
            QCOMPARE(int(leer_mano_obra_ajuste(filtro(), kDia, kDia).size()), esperadas);
        }
    }

    // The labour printout of the listed entries: one row per line with its hours (a shift past
    // midnight counts through it), the quantity of the line, the totals; only the lines inside
    // both the last load's period and the pickers' one.
    void informe_de_mano_obra() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = '08:00', mi_hfin = '10:30', mi_nro_op = 7, mi_comentario = 'uno' "
                                  "WHERE mi_id = ? AND mi_tipo_mov = 1"), {m.e1});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = '22:00', mi_hfin = '01:00' WHERE mi_id = ? AND mi_tipo_mov = 1"), {m.e2});
        Hoja h;
        llenar_mano_obra_ajuste(h, filtro(), kDia, kDia, QDate(2026, 6, 1));
        QCOMPARE(h.filas(), 9);
        QCOMPARE(h.texto(1, 4).isEmpty() ? h.texto(2, 4) : h.texto(1, 4), QStringLiteral("Reporte de Mano de Obra AL 01/06/2026"));
        QCOMPARE(h.texto(8, 6), QStringLiteral("H. Duración"));
        QCOMPARE(h.texto(1, 7), QString::number(m.e1));
        QCOMPARE(h.texto(6, 7), QStringLiteral("08:00"));
        QCOMPARE(h.numero(8, 7), 2.5);
        QCOMPARE(h.numero(9, 7), 4.0);
        QVERIFY(h.texto(11, 7).startsWith(QStringLiteral("7 ")));
        QVERIFY(h.texto(11, 7).endsWith(QStringLiteral(" uno")));
        QCOMPARE(h.numero(8, 8), 3.0);
        QCOMPARE(h.texto(6, 9), QStringLiteral("Total General"));
        QCOMPARE(h.numero(8, 9), 5.5);
        QCOMPARE(h.numero(9, 9), 6.0);
        QCOMPARE(h.numero(10, 9), 0.0);
        QCOMPARE(h.numero(11, 9), 6.0);
        // the pickers moved to the day before without a new load: no line is inside both periods
        Hoja vacia;
        llenar_mano_obra_ajuste(vacia, filtro(), kDia.addDays(-1), kDia.addDays(-1), kDia);
        QCOMPARE(vacia.filas(), 7);
        QCOMPARE(vacia.numero(9, 7), 0.0);
        // A line without its end hour stops the report with the error.
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hfin = NULL WHERE mi_id = ? AND mi_tipo_mov = 1"), {m.e2});
        Hoja sin_hora;
        try {
            llenar_mano_obra_ajuste(sin_hora, filtro(), kDia, kDia, kDia);
            QFAIL("a line without its end hour was printed");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("Uso no válido de Null"));
        }
    }

    // The costs and charges the list reads for all its lines together are those each line reads
    // alone, bit for bit: several consumptions of one entry (one in another warehouse, one
    // annulled, which counts as well), a consumption linked to the same entry number in another warehouse, an entry
    // outside the period, several inexact charges of a line, and the search and warehouse filters.
    void costos_de_la_lista_como_los_de_cada_linea() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        const int tercera = almacen_prod(QStringLiteral("Tercera"));
        consumo(m.alm, m.e1, QStringLiteral("HAR"), 0.1, 0.3);
        consumo(m.alm, m.e1, QStringLiteral("GAS"), 0.7, 0.1);
        const int anulado = movimiento_prod(m.alm, -1, kDia, QStringLiteral("HAR"), 5, 2);
        const int fuera = movimiento_prod(tercera, -1, kDia, QStringLiteral("HAR"), 0.3, 0.7);
        const int otro_almacen = movimiento_prod(tercera, -1, kDia, QStringLiteral("HAR"), 11, 13);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ?, mi_status = 'ANULADO' "
                                           "WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {m.e1, m.alm, anulado, m.alm});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {m.e1, m.alm, fuera, tercera});
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {m.e2, tercera, otro_almacen, tercera});
        const int viejo = entrada_produccion(m.alm, kDia.addDays(-10), QStringLiteral("PT"), 2, 9);
        consumo(m.alm, viejo, QStringLiteral("HAR"), 1, 2);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));
        for (const auto& [art, monto] : {std::pair{"GAS", 0.1}, std::pair{"LUZ", 0.2}, std::pair{"HAR", 0.7}})
            conexion().ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"),
                                {m.l1, QString::fromLatin1(art), monto});
        conexion().ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, 'GAS', 0.3)"), {m.l2});

        FiltroAjusteCosto busca = filtro();
        busca.buscar = QStringLiteral("pt2");
        FiltroAjusteCosto almacen = filtro();
        almacen.almacen = m.alm;
        FiltroAjusteCosto amplio = filtro();
        amplio.desde = kDia.addDays(-20);
        for (const FiltroAjusteCosto& f : {filtro(), busca, almacen, amplio}) {
            const std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(f, false);
            QCOMPARE(int(filas.size()), f.buscar.isEmpty() ? (f.desde == amplio.desde ? 3 : 2) : 1);
            for (const RenglonAjusteCosto& r : filas) {
                const double costo = costo_produccion(r.mi_id, r.almacen), cargos = total_ajustado(r.mid_id);
                QVERIFY2(std::memcmp(&r.costo_produccion, &costo, sizeof(double)) == 0,
                         qPrintable(QStringLiteral("%1: %2 / %3").arg(r.mid_id).arg(r.costo_produccion, 0, 'g', 17).arg(costo, 0, 'g', 17)));
                QVERIFY2(std::memcmp(&r.costo_ajustado, &cargos, sizeof(double)) == 0,
                         qPrintable(QStringLiteral("%1: %2 / %3").arg(r.mid_id).arg(r.costo_ajustado, 0, 'g', 17).arg(cargos, 0, 'g', 17)));
                // 6 + 0.03 + 0.07 + 0.21, and the 5 x 2 of the consumption marked annulled with its
                // lines kept: the status is not looked at
                if (r.mid_id == m.l1) QVERIFY(std::abs(r.costo_produccion - 16.31) < 1e-9);
                if (r.mid_id == m.l2) QCOMPARE(r.costo_produccion, 2.0);
            }
        }
    }

    // An entry's production cost (its exits' quantity x price) and its stored charges, summed
    // from fractional figures the float addition leaves off their columns' decimals (0.1 + 0.2 is
    // 0.30000000000000004 as a double): the list and the one-line reads give them at those
    // decimals (five for the cost, two for the charges) on both back ends, to the bit.
    void costos_de_sumas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("precios");  // of exits of one unit each
        QTest::addColumn<QList<double>>("cargos");
        QTest::addColumn<double>("costo");
        QTest::addColumn<double>("cargo");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << QList<double>{0.1, 0.2} << 0.3 << 0.3;
        QTest::newRow("10000000,9 en partes") << QList<double>{3333333.3, 3333333.3, 3333334.3} << QList<double>{0.7, 0.1, 0.1}
                                              << 10000000.9 << 0.9;
    }
    void costos_de_sumas_fraccionarias() {
        QFETCH(QList<double>, precios);
        QFETCH(QList<double>, cargos);
        QFETCH(double, costo);
        QFETCH(double, cargo);
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen_prod(QStringLiteral("Planta"));
        for (const char* a : {"PT", "HAR", "GAS", "LUZ", "AGUA"}) articulo_prod(QString::fromLatin1(a), QString::fromLatin1(a), alm);
        movimiento_prod(alm, 1, kDia.addDays(-5), QStringLiteral("HAR"), 10, 1);
        const int entrada = entrada_produccion(alm, kDia, QStringLiteral("PT"), 4, 7);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));
        for (double p : precios) consumo(alm, entrada, QStringLiteral("HAR"), 1, p);
        const int l = contar_prod(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {entrada});
        const QStringList articulos{QStringLiteral("GAS"), QStringLiteral("LUZ"), QStringLiteral("AGUA")};
        for (qsizetype i = 0; i < cargos.size(); ++i)
            conexion().ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"), {l, articulos[i], cargos[i]});
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        const std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(int(filas.size()), 1);
        QCOMPARE(bits(filas[0].costo_produccion), bits(costo));
        QCOMPARE(bits(filas[0].costo_ajustado), bits(cargo));
        QCOMPARE(bits(costo_produccion(entrada, alm)), bits(costo));
        QCOMPARE(bits(total_ajustado(l)), bits(cargo));
        traspaso_produccion().produccion_orden_id = l;
        QCOMPARE(bits(total_costos_indirectos_renglon()), bits(cargo));
    }

    void cargos_repetidos_de_un_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        // the product's second rate of the same cost article, spelt otherwise
        guardar_cif({0, m.alm, {}, QStringLiteral("gas"), {}, 0.75, QStringLiteral("PT"), {}});
        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        const std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
        QCOMPARE(int(a.size()), 3);
        procesar_ajuste_costo(filas, a, filtro(), true);
        // codes compare without case: one row per line and article, the last amount written
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif WHERE id_mov = ?"), {m.l1}), 1);
        QCOMPARE(valor_prod(QStringLiteral("SELECT monto FROM mov_cif WHERE id_mov = ?"), {m.l1}).toDouble(), 3.0);
        QCOMPARE(valor_prod(QStringLiteral("SELECT monto FROM mov_cif WHERE id_mov = ?"), {m.l2}).toDouble(), 1.0);
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l1), 2.25);  // re-averaged with the stored charge: (6 + 3) / 4
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l2), 1.5);
    }

    // The rates and presentations of all listed products, read together, are those each line reads
    // alone: plain codes, and then rates stored under a product code in other case or with trailing
    // spaces (which a server's collation takes as the product's), and a code with a non-ASCII letter.
    void tasas_de_todos_como_las_de_cada_linea() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        auto comparar = [&](size_t& cargos) {
            std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
            const std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
            std::vector<AjusteCif> esperado;
            for (const RenglonAjusteCosto& r : filas) {
                const double total = monto_ajuste(r.articulo, r.almacen, r.cantidad * cant_presentacion(r.articulo), r.mid_id, esperado);
                QCOMPARE(r.costo_ajustado, total);
            }
            QCOMPARE(a.size(), esperado.size());
            for (size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(a[i].id_mov, esperado[i].id_mov);
                QCOMPARE(a[i].codart, esperado[i].codart);
                QVERIFY(a[i].monto == esperado[i].monto);
            }
            cargos = a.size();
        };
        size_t cargos = 0;
        comparar(cargos);
        QCOMPARE(cargos, size_t(2));
        guardar_cif({0, m.alm, {}, QStringLiteral("HAR"), {}, 0.375, QStringLiteral("pt2"), {}});
        guardar_cif({0, m.alm, {}, QStringLiteral("GAS"), {}, 1.5, QStringLiteral("PT "), {}});
        comparar(cargos);
        // both back ends take both rows as the products' own (letter case and trailing spaces do not count)
        QCOMPARE(cargos, size_t(3));
        articulo_prod(QStringLiteral("PTÑ"), QStringLiteral("Ñame"), m.alm);
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = (SELECT cod_pre FROM articulos WHERE codigo = 'PT2') "
                                           "WHERE codigo = ?"),
                            {QStringLiteral("PTÑ")});
        entrada_produccion(m.alm, kDia, QStringLiteral("PTÑ"), 3, 5);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));
        guardar_cif({0, m.alm, {}, QStringLiteral("GAS"), {}, 0.125, QStringLiteral("PTÑ"), {}});
        comparar(cargos);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(cargos >= 3);
    }

    // "Ver Ajuste" reads the presentations and both kinds of rates of all the lines together: each
    // charge as when each line reads its own (amounts of two decimals that a server keeps as a
    // double a little off the decimal, a presentation of 1.68 units, a product with its own rates
    // in a warehouse that has general ones, a warehouse without rates, a line not marked).
    void ver_ajuste_junto_como_cada_linea() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        const int tercera = almacen_prod(QStringLiteral("Tercera")), cuarta = almacen_prod(QStringLiteral("Cuarta"));
        const int p168 = presentacion(1.68), p1 = presentacion(1);
        for (const char* a : {"PT3", "PT4", "PT5", "PT6"}) articulo_prod(QString::fromLatin1(a), QString::fromLatin1(a), m.alm);
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = ? WHERE codigo IN ('PT3', 'PT4')"), {p168});
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = ? WHERE codigo = 'PT6'"), {p1});
        guardar_cif({0, m.alm, {}, QStringLiteral("HAR"), {}, 1.82, QString(), {}});
        guardar_cif({0, tercera, {}, QStringLiteral("GAS"), {}, 1.89, QString(), {}});
        guardar_cif({0, m.alm, {}, QStringLiteral("GAS"), {}, 0.5, QStringLiteral("PT4"), {}});
        guardar_cif({0, tercera, {}, QStringLiteral("LUZ"), {}, 1.61, QStringLiteral("PT6"), {}});
        entrada_produccion(tercera, kDia, QStringLiteral("PT3"), 2.5, 50);
        entrada_produccion(m.alm, kDia, QStringLiteral("PT4"), 1, 51);
        entrada_produccion(cuarta, kDia, QStringLiteral("PT5"), 1.5, 52);
        entrada_produccion(m.alm, kDia, QStringLiteral("PT6"), 1, 53);
        entrada_produccion(m.alm, kDia, QStringLiteral("PT2"), 0.7, 54);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));

        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(int(filas.size()), 7);
        filas.back().marcado = false;
        const std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
        std::vector<AjusteCif> esperado;
        for (const RenglonAjusteCosto& r : filas) {
            if (!r.marcado) continue;
            const double total = monto_ajuste(r.articulo, r.almacen, r.cantidad * cant_presentacion(r.articulo), r.mid_id, esperado);
            QVERIFY(std::memcmp(&r.costo_ajustado, &total, sizeof(double)) == 0);
        }
        QCOMPARE(filas.back().costo_ajustado, 0.0);
        QCOMPARE(a.size(), esperado.size());
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].id_mov, esperado[i].id_mov);
            QCOMPARE(a[i].codart, esperado[i].codart);
            QVERIFY2(std::memcmp(&a[i].monto, &esperado[i].monto, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("%1 %2: %3 / %4").arg(a[i].id_mov).arg(a[i].codart).arg(a[i].monto, 0, 'g', 17).arg(esperado[i].monto, 0, 'g', 17)));
        }
        // PT, PT4 and PT6 take their own rates (unrounded), PT2 and PT3 their warehouses', PT5
        // none; the presentation's units and the rate as typed
        QCOMPARE(int(a.size()), 6);
        const auto cargo = [&](const QString& articulo) {
            for (size_t i = 0; i < filas.size(); ++i)
                if (filas[i].articulo == articulo)
                    for (const AjusteCif& x : a)
                        if (x.id_mov == filas[i].mid_id) return x.monto;
            return -1.0;
        };
        QVERIFY(cargo(QStringLiteral("PT4")) == 1.68 * 0.5);
        QVERIFY(cargo(QStringLiteral("PT6")) == 1.61);
    }

    // The run reads each article's movements once: every price and average comes out as when each
    // line asked the database for its own stock and average (several entries of a product on one
    // day, quantities that do not add up exactly in binary, an exit between them, another
    // warehouse's entry, a credit note's return without price, an annulled and an unconfirmed
    // movement, a line that produced nothing).
    void repromedio_agrupado_igual_al_de_cada_linea() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        const int otro = contar_prod(QStringLiteral("SELECT MAX(id_alm) FROM alm_art"));
        const double cantidades[] = {2.35, 0.1, 7.3, 0.2};
        for (int i = 0; i < 4; ++i) {
            const int en = entrada_produccion(m.alm, i == 3 ? kDia.addDays(-1) : kDia, QStringLiteral("PT"), cantidades[i], 10 + i);
            consumo(m.alm, en, QStringLiteral("HAR"), 1.1 * (i + 1), 2.7);
            if (i == 1) movimiento_prod(m.alm, -1, kDia, QStringLiteral("PT"), 1.7, 1.3);
        }
        movimiento_prod(otro, 1, kDia, QStringLiteral("PT"), 3.3, 2.9);
        const int devolucion = movimiento_prod(m.alm, 1, kDia, QStringLiteral("PT"), 0.6, 1);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 0, mid_precio_prom = 0 WHERE mid_id_mov = ? AND mid_tipo_mov = 1"),
                   {devolucion});
        const int anulada = entrada_produccion(m.alm, kDia, QStringLiteral("PT"), 5, 20);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_id = ? AND mi_tipo_mov = 1"), {anulada});
        const int sin_confirmar = movimiento_prod(m.alm, -1, kDia, QStringLiteral("PT"), 0.9, 1);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_tipo_mov = -1"), {sin_confirmar});
        const int nada = entrada_produccion(m.alm, kDia, QStringLiteral("PT2"), 0, 21);
        consumo(m.alm, nada, QStringLiteral("HAR"), 0.4, 2);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));

        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(int(filas.size()), 7);
        procesar_ajuste_costo(filas, calcular_ajuste_cif(filas), filtro(), false);
        filas = cargar_ajuste_costo(filtro(), true);
        const QHash<int, QPair<double, double>> antes = precios_lineas();

        unidad_de_trabajo(c, [&] { repromediar_por_linea(filas); });
        const QHash<int, QPair<double, double>> esperado = precios_lineas();
        poner_precios(antes);
        QCOMPARE(precios_lineas(), antes);
        reajustar_costo_produccion(filas);
        const QHash<int, QPair<double, double>> obtenido = precios_lineas();
        QCOMPARE(obtenido.size(), esperado.size());
        int cambiadas = 0;
        QCOMPARE(diferencia_de_precios(obtenido, esperado), QString());
        for (auto i = esperado.cbegin(); i != esperado.cend(); ++i)
            if (i->second != antes.value(i.key()).second) ++cambiadas;
        QVERIFY(cambiadas >= 5);
        // Outside a transaction each line is written at once and read again when taken: the same.
        poner_precios(antes);
        recalcular_promedio(filas);
        QCOMPARE(precios_lineas(), obtenido);
        // 6 units held at 1, the first entry of PT (4 for 8) and the one of the day before.
        QVERIFY(obtenido.value(m.l1).second > 1);
    }

    // Products whose listed lines end on different days, read together on a server: each line's
    // price and average as when it asked the database, with every product's movements after its
    // latest listed day (a priced purchase, a priced exit of a negative quantity, a sale) left out
    // of its stock and average, and its entries of that very day counted.
    void repromedio_de_productos_hasta_dias_distintos() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        for (const char* a : {"PT3", "PT4"}) articulo_prod(QString::fromLatin1(a), QString::fromLatin1(a), m.alm);
        const QDate hasta[] = {kDia.addDays(-3), kDia.addDays(-1)};
        const char* productos[] = {"PT3", "PT4"};
        for (int i = 0; i < 2; ++i) {
            const QString pt = QString::fromLatin1(productos[i]);
            movimiento_prod(m.alm, 1, hasta[i].addDays(-1), pt, 2.5, 1.3);
            const int en = entrada_produccion(m.alm, hasta[i], pt, 1.7 + i, 60 + i);
            consumo(m.alm, en, QStringLiteral("HAR"), 0.9 + i, 2.3);
            entrada_produccion(m.alm, hasta[i], pt, 0.4, 62 + i);  // the day's second entry, no cost
            movimiento_prod(m.alm, 1, hasta[i].addDays(1), pt, 4.1, 7.7);
            const int negativa = movimiento_prod(m.alm, -1, hasta[i].addDays(1), pt, 1, 9.5);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = -1, mid_precio = 9.5, mid_precio_prom = 8.5 "
                                      "WHERE mid_id_mov = ? AND mid_tipo_mov = -1"),
                       {negativa});
            movimiento_prod(m.alm, -1, kDia, pt, 0.3, 1);
        }
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));
        const FiltroAjusteCosto f{kDia.addDays(-5), kDia, {}, 0};
        const std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(f, true);
        QCOMPARE(int(filas.size()), 6);
        const QHash<int, QPair<double, double>> antes = precios_lineas();
        unidad_de_trabajo(c, [&] { repromediar_por_linea(filas); });
        const QHash<int, QPair<double, double>> esperado = precios_lineas();
        poner_precios(antes);
        reajustar_costo_produccion(filas);
        QCOMPARE(diferencia_de_precios(precios_lineas(), esperado), QString());
        int cambiadas = 0;
        for (const RenglonAjusteCosto& r : filas)
            if (esperado.value(r.mid_id).second != antes.value(r.mid_id).second) ++cambiadas;
        QVERIFY(cambiadas >= 4);
    }

    // "Procesar" with every line re-averaged writes each line once: prices, averages and charges
    // come out as when the new prices were written first and the month was re-averaged after (an
    // entry of the same day priced only by the new price and taken by an earlier line, one without
    // average that sends an earlier line to the stock engine, a line without quantity that keeps
    // its new price, an entry whose price counts in another listed entry's cost, a repriced line
    // the re-averaging does not list).
    void procesar_con_repromedio_como_en_dos_pasos() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        const auto linea_de = [&](int mov) {
            return contar_prod(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {mov});
        };
        const int sin_precio = entrada_produccion(m.alm, kDia, QStringLiteral("PT"), 3, 30);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 0, mid_precio_prom = 3 WHERE mid_id = ?"), {linea_de(sin_precio)});
        const int sin_promedio = entrada_produccion(m.alm, kDia, QStringLiteral("PT"), 1.7, 34);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 0, mid_precio_prom = 0 WHERE mid_id = ?"), {linea_de(sin_promedio)});
        const int sin_cantidad = entrada_produccion(m.alm, kDia, QStringLiteral("PT2"), 2, 31);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0 WHERE mid_id = ?"), {linea_de(sin_cantidad)});
        const int ligada = entrada_produccion(m.alm, kDia, QStringLiteral("PT2"), 1.3, 32);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_tipo_mov = 1"),
                   {m.e2, m.alm, ligada});
        const int anterior = entrada_produccion(m.alm, kDia.addDays(-3), QStringLiteral("PT"), 2.2, 33);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));

        const FiltroAjusteCosto amplio{kDia.addDays(-5), kDia, {}, 0};
        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(amplio, true);
        QCOMPARE(int(filas.size()), 7);
        const std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
        const QHash<int, QPair<double, double>> antes = precios_lineas();
        const auto cargos = [] { return cargos_guardados(QStringLiteral(" ORDER BY id_mov, codart")); };

        procesar_ajuste_costo(filas, a, filtro(), false);
        reajustar_costo_produccion(cargar_ajuste_costo(filtro(), true));
        const QHash<int, QPair<double, double>> esperado = precios_lineas();
        const QStringList cargos_esperados = cargos();
        QCOMPARE(cargos_esperados.size(), 7);

        poner_precios(antes);
        c.ejecutar(QStringLiteral("DELETE FROM mov_cif"));
        procesar_ajuste_costo(filas, a, filtro(), true);
        const QHash<int, QPair<double, double>> obtenido = precios_lineas();
        QCOMPARE(obtenido.size(), esperado.size());
        QCOMPARE(diferencia_de_precios(obtenido, esperado), QString());
        QCOMPARE(cargos(), cargos_esperados);
        // the cases the fixture meant to build
        QCOMPARE(obtenido.value(m.l1).second, esperado.value(m.l1).second);
        QVERIFY(obtenido.value(linea_de(anterior)).first != antes.value(linea_de(anterior)).first);  // repriced, not re-averaged
        QCOMPARE(obtenido.value(linea_de(anterior)).second, antes.value(linea_de(anterior)).second);
        QVERIFY(obtenido.value(linea_de(sin_cantidad)).first != antes.value(linea_de(sin_cantidad)).first);
    }

    // "Procesar" with every line re-averaged, against the writes made one by one and each line
    // re-averaged by asking the database: an article whose entries before a line carry no price
    // (the line takes its own cost, or the average of a priced exit of a negative quantity made
    // that day before it), its lines spelt in other capitals, and on a server with an accent (the
    // same article there), an entry that produced at no cost (not repriced: its stored charge in
    // other letters replaced), several entries of a product; then a write failing in the middle of
    // the re-averaging leaves every row as it was.
    void procesar_entradas_sin_precio_como_linea_a_linea() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        const auto linea_de = [&](int mov, int signo = 1) {
            return contar_prod(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = ?"), {mov, signo});
        };
        for (const char* a : {"PT3", "PTA"}) articulo_prod(QString::fromLatin1(a), QString::fromLatin1(a), m.alm);
        // PT3: an entry without price nor cost, then a priced exit of -1.5 and an entry on the day
        const int sin_costo = entrada_produccion(m.alm, kDia.addDays(-2), QStringLiteral("PT3"), 2, 40);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 0 WHERE mid_id = ?"), {linea_de(sin_costo)});
        const int negativa = movimiento_prod(m.alm, -1, kDia, QStringLiteral("PT3"), 1.5, 4);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = -1.5, mid_precio = 4, mid_precio_prom = 3.5 WHERE mid_id = ?"),
                   {linea_de(negativa, -1)});
        const int del_dia = entrada_produccion(m.alm, kDia, QStringLiteral("PT3"), 3, 41);
        consumo(m.alm, del_dia, QStringLiteral("HAR"), 2, 2.7);
        QVERIFY(negativa < del_dia);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cod_art = 'pt3' WHERE mid_id = ?"), {linea_de(del_dia)});
        // PTA: a priced exit of -2 on another day, the first entry, and one of the day spelt otherwise
        const int otra_fecha = movimiento_prod(m.alm, -1, kDia.addDays(-3), QStringLiteral("PTA"), 2, 5);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = -2, mid_precio = 5, mid_precio_prom = 4.5 WHERE mid_id = ?"),
                   {linea_de(otra_fecha, -1)});
        const int primera = entrada_produccion(m.alm, kDia.addDays(-1), QStringLiteral("PTA"), 3, 42);
        consumo(m.alm, primera, QStringLiteral("HAR"), 1.3, 2);
        const int escrita = entrada_produccion(m.alm, kDia, QStringLiteral("PTA"), 0.7, 43);
        consumo(m.alm, escrita, QStringLiteral("HAR"), 0.3, 2.2);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cod_art = ? WHERE mid_id = ?"),
                   {c.es_sqlite() ? QStringLiteral("pta") : QStringLiteral("PTÁ"), linea_de(escrita)});
        const int otra_pt = entrada_produccion(m.alm, kDia.addDays(-2), QStringLiteral("PT"), 1.1, 44);
        consumo(m.alm, otra_pt, QStringLiteral("HAR"), 0.7, 2.1);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 5 WHERE mi_tipo_mov = 1"));

        // (the entry without cost, not repriced, has a stored charge its new one replaces)
        const auto inicio = [&] {
            c.ejecutar(QStringLiteral("DELETE FROM mov_cif"));
            c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, 'luz', 9), (?, 'GAS', 1)"),
                       {linea_de(sin_costo), linea_de(primera)});
        };
        inicio();
        const FiltroAjusteCosto f{kDia.addDays(-5), kDia, {}, 0};
        const std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(f, true);
        QCOMPARE(int(filas.size()), 7);
        std::vector<RenglonAjusteCosto> con_cargos = filas;
        const std::vector<AjusteCif> a = calcular_ajuste_cif(con_cargos);
        const QHash<int, QPair<double, double>> antes = precios_lineas();
        const auto cargos = [] { return cargos_guardados(QStringLiteral(" ORDER BY id_mov, codart")); };
        const QStringList cargos_antes = cargos();

        unidad_de_trabajo(c, [&] {
            for (const RenglonAjusteCosto& r : con_cargos) {
                if (!(r.cantidad > 0 && r.total() > 0)) continue;
                c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ? WHERE mid_id = ?"), {como_columna(r.total() / r.cantidad, 5), r.mid_id});
                c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov = ?"), {r.mid_id});
            }
            for (const AjusteCif& x : a)
                if (c.ejecutar(QStringLiteral("UPDATE mov_cif SET monto = ? WHERE id_mov = ? AND codart = ?"), {x.monto, x.id_mov, x.codart}) == 0)
                    c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"), {x.id_mov, x.codart, x.monto});
            repromediar_por_linea(cargar_ajuste_costo(f, true));
        });
        const QHash<int, QPair<double, double>> esperado = precios_lineas();
        const QStringList cargos_esperados = cargos();
        // the cases the fixture meant to build: the entry without cost keeps no price; the day's
        // entry of PT3 takes the exit's average, 3.5 units held (2 + 1.5) and 3 entering at 1.8
        QCOMPARE(esperado.value(linea_de(sin_costo)).first, 0.0);
        QVERIFY(std::abs(esperado.value(linea_de(del_dia)).second - (3.5 * 3.5 + 5.4) / 6.5) < 1e-5);

        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif WHERE id_mov = ?"), {linea_de(sin_costo)}), 1);

        poner_precios(antes);
        inicio();
        procesar_ajuste_costo(con_cargos, a, f, true);
        QCOMPARE(diferencia_de_precios(precios_lineas(), esperado), QString());
        QCOMPARE(cargos(), cargos_esperados);

        // A write refused half way through the re-averaging (the day's entry of PTA) leaves nothing.
        poner_precios(antes);
        inicio();
        QCOMPARE(cargos(), cargos_antes);
        const int refusada = linea_de(escrita);
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_linea BEFORE UPDATE OF mid_precio_prom ON det_mov_inv WHEN NEW.mid_id = %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'no'); END")
                           .arg(refusada));
        else
            c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_linea BEFORE UPDATE ON det_mov_inv FOR EACH ROW BEGIN IF NEW.mid_id = %1 "
                                      "AND NOT (NEW.mid_precio_prom <=> OLD.mid_precio_prom) THEN SIGNAL SQLSTATE '45000' "
                                      "SET MESSAGE_TEXT = 'no'; END IF; END")
                           .arg(refusada));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, procesar_ajuste_costo(con_cargos, a, f, true));
        c.ejecutar(QStringLiteral("DROP TRIGGER tr_falla_linea"));
        QCOMPARE(diferencia_de_precios(precios_lineas(), antes), QString());
        QCOMPARE(cargos(), cargos_antes);
    }

    // The repriced lines' prices and charges, written many to a statement, end as when written one
    // by one (the former writes: each price, each repriced line's charges deleted, then every
    // charge updated or else inserted, in its order): with charges of a line not repriced (one
    // new, its stored one in other letters replaced) among the others and a code with trailing
    // spaces, which each database compares as it does; the table's rows in the order written.
    void cargos_escritos_como_uno_a_uno() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        Conexion& c = conexion();
        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        QCOMPARE(int(filas.size()), 2);
        std::vector<AjusteCif> a = calcular_ajuste_cif(filas);
        for (RenglonAjusteCosto& r : filas)
            if (r.mid_id == m.l2) r.marcado = false;
        // (the line not repriced: a new charge and its stored one in other letters, among the
        // others; the repriced line: a code with trailing spaces)
        a.insert(a.begin() + 1, AjusteCif{m.l2, QStringLiteral("HAR"), 0.375});
        a.insert(a.begin() + 2, AjusteCif{m.l2, QStringLiteral("luz"), 4.5});
        a.push_back({m.l1, QStringLiteral("HAR "), 0.125});
        const auto cargos = [] { return cargos_guardados(); };  // in the table's order
        const auto inicio = [&] {
            c.ejecutar(QStringLiteral("DELETE FROM mov_cif"));
            c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, 'GAS', 7), (?, 'LUZ', 9)"), {m.l1, m.l2});
        };
        const QHash<int, QPair<double, double>> antes = precios_lineas();
        inicio();
        for (const RenglonAjusteCosto& r : filas) {
            if (!r.marcado || !(r.cantidad > 0 && r.total() > 0)) continue;
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ? WHERE mid_id = ?"), {r.total() / r.cantidad, r.mid_id});
            c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov = ?"), {r.mid_id});
        }
        for (const AjusteCif& x : a)
            if (c.ejecutar(QStringLiteral("UPDATE mov_cif SET monto = ? WHERE id_mov = ? AND codart = ?"), {x.monto, x.id_mov, x.codart}) == 0)
                c.ejecutar(QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES (?, ?, ?)"), {x.id_mov, x.codart, x.monto});
        const QHash<int, QPair<double, double>> esperado = precios_lineas();
        const QStringList cargos_esperados = cargos();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif WHERE id_mov = ?"), {m.l2}), 2);  // LUZ replaced, HAR added

        poner_precios(antes);
        inicio();
        procesar_ajuste_costo(filas, a, filtro(), false);
        QCOMPARE(diferencia_de_precios(precios_lineas(), esperado), QString());
        QCOMPARE(cargos(), cargos_esperados);
    }

    void detalle_quita_un_cargo() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(filtro(), true);
        procesar_ajuste_costo(filas, calcular_ajuste_cif(filas), filtro(), false);
        DetalleAjuste d = cargar_detalle_ajuste(m.e1, m.alm, m.l1);
        QCOMPARE(int(d.renglones.size()), 2);  // the flour consumed and the gas charge
        QCOMPARE(d.renglones[0].mid_id, contar_prod(QStringLiteral("SELECT d.mid_id FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                                                    "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                                    "WHERE e.mi_id_rel = ?"),
                                                         {m.e1}));
        QCOMPARE(d.renglones[0].monto, 6.0);
        QVERIFY(d.renglones[1].es_cargo());
        QCOMPARE(d.total, 8.0);
        // the total as the amount mask shows it: a half cent goes up (0.5 consumed at 0.25, plus 2)
        const int consumida = d.renglones[0].mid_id;
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0.5, mid_precio_prom = 0.25 WHERE mid_id = ?"), {consumida});
        QCOMPARE(cargar_detalle_ajuste(m.e1, m.alm, m.l1, 2).total, 2.13);
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 3, mid_precio_prom = 0 WHERE mid_id = ?"), {consumida});
        d = eliminar_cargo_detalle(m.e1, m.alm, m.l1, m.l1, QStringLiteral("GAS"));
        QCOMPARE(d.total, 6.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif WHERE id_mov = ?"), {m.l1}), 0);
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l1), 1.5);
        QCOMPARE(linea(QStringLiteral("mid_precio_prom"), m.l1), 1.5);
        // A line of quantity 0 is not divided by: it keeps its price.
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0 WHERE mid_id = ?"), {m.l2});
        eliminar_cargo_detalle(m.e2, m.alm, m.l2, m.l2, QStringLiteral("LUZ"));
        QCOMPARE(linea(QStringLiteral("mid_precio"), m.l2), 1.5);
    }

    // A line that produced nothing and finds no stock before it cannot be re-averaged: the
    // whole re-averaging is undone with the error.
    void repromedio_sin_cantidad_ni_existencia() {
        EmpresaPrueba e(Esquema::Completa);
        const Mes m = mes();
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_producido = 0 WHERE mid_id = ?"), {m.l2});
        const QHash<int, QPair<double, double>> antes = precios_lineas();
        try {
            reajustar_costo_produccion(cargar_ajuste_costo(filtro(), true));
            QFAIL("the re-averaging divided by 0");
        } catch (const ErrorBD& err) {
            QCOMPARE(err.mensaje(), QStringLiteral("División por cero"));
        }
        QCOMPARE(precios_lineas(), antes);
    }

    // F10 and Delete on a detail with nothing listed say so.
    void detalle_vacio() {
        EmpresaPrueba e(Esquema::Completa);
        traspaso().movimiento_inventario_id = 999;
        traspaso().almacen_actual = 999;
        traspaso_produccion().produccion_orden_id = 999;
        FrmDetAC f;
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        for (const Qt::Key tecla : {Qt::Key_F10, Qt::Key_Delete}) {
            guion().esperar_mensaje(QStringLiteral("No hay ningún elemento seleccionado"));
            QTest::keyClick(f.Lista, tecla);
            guion().verificar();
        }
    }

    void formulario() {
        EmpresaPrueba e(Esquema::Completa);
        mes();
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('01.007', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        menu_codigo_actual() = QStringLiteral("01.007");  // as its menu entry leaves it
        FrmAjusCostoProd f;
        // the company's header label, as on every report window
        const auto* cabecera = f.findChild<QLabel*>(QStringLiteral("lblDinamic"));
        QVERIFY(cabecera);
        QCOMPARE(cabecera->text(), empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
        f.DTPDesde->setDate(kDia.addDays(-1));
        f.DTPHasta->setDate(kDia);
        f.chkTodos->setChecked(true);
        f.VerReporte();
        QCOMPARE(f.fpLista->rowCount(), 2);
        QCOMPARE(f.fpLista->item(0, 9)->text(), QStringLiteral("6,00"));
        // "Procesar" before "Ver Ajuste" asks, then fails at the first row to process: nothing written.
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
        guion().esperar_mensaje(QStringLiteral("Debe visualizar el ajuste (Ver Ajuste) antes de procesarlo"));
        f.cmdEliminar->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 0);
        f.fpLista->item(1, 1)->setCheckState(Qt::Unchecked);
        f.cmdAdd->click();
        QCOMPARE(f.fpLista->item(0, 11)->text(), QStringLiteral("8,00"));
        QCOMPARE(f.fpLista->item(1, 10)->text(), QStringLiteral("0,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f.cmdEliminar->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 1);
        QCOMPARE(f.fpLista->item(0, 10)->text(), QStringLiteral("2,00"));
        // With the period changed after the list was loaded, "Procesar" prices the listed rows and
        // re-averages those of the list reloaded for the new period: none here.
        {
            const int l1 = f.fpLista->item(0, 1)->text().toInt();
            const auto prom = [l1] {
                return valor_prod(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id = ?"), {l1}).toDouble();
            };
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio_prom = 99 WHERE mid_id = ?"), {l1});
            f.cmdAdd->click();
            f.DTPDesde->setDate(kDia.addYears(-1));
            f.DTPHasta->setDate(kDia.addYears(-1));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
            guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
            f.cmdEliminar->click();
            QCOMPARE(prom(), 99.0);
            QCOMPARE(f.fpLista->rowCount(), 0);
            f.DTPDesde->setDate(kDia.addDays(-1));
            f.DTPHasta->setDate(kDia);
            f.VerReporte();
        }

        // F7 exports the list to a spreadsheet file.
        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado"));
        QTest::keyRelease(&f, Qt::Key_F7);
        guion().verificar();
        const QStringList archivos = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        QCOMPARE(archivos.size(), 1);
        QStringList valores;
        for (const CeldaXlsx& c : celdas_xlsx(dir.filePath(archivos.first()))) valores << c.valor;
        QVERIFY(valores.contains(QStringLiteral("Costo Producción")));
        QVERIFY(valores.contains(QStringLiteral("Ana Pérez")));
    }
};

MORVEL_TEST_DB(PruebaAjusteCosto)
#include "prueba_ajuste_costo.moc"
