// The production cost adjustment: production cost of an entry from its linked exits, the
// indirect costs of the product or of its warehouse, the repricing, the mov_cif rows and the
// re-averaging; a failing write leaves nothing; the detail window's charge removal.
#include <QCheckBox>
#include <QHash>
#include <QPair>
#include <cstring>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/existencias.h"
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
#include "tests/production/datos_produccion.h"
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
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_cantidad <> 0 THEN ? / mid_cantidad "
                                           "ELSE mid_precio END, mid_precio_prom = ? WHERE mid_id = ?"),
                            {p + ci, n, r.mid_id});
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
        for (auto i = esperado.cbegin(); i != esperado.cend(); ++i) {
            const QPair<double, double> o = obtenido.value(i.key());
            // bit for bit, not within a tolerance
            QVERIFY2(std::memcmp(&o.first, &i->first, sizeof(double)) == 0 && std::memcmp(&o.second, &i->second, sizeof(double)) == 0,
                     qPrintable(QStringLiteral("línea %1: %2 / %3 en lugar de %4 / %5")
                                    .arg(i.key())
                                    .arg(o.first, 0, 'g', 17)
                                    .arg(o.second, 0, 'g', 17)
                                    .arg(i->first, 0, 'g', 17)
                                    .arg(i->second, 0, 'g', 17)));
            if (i->second != antes.value(i.key()).second) ++cambiadas;
        }
        QVERIFY(cambiadas >= 5);
        // Outside a transaction each line is written at once and read again when taken: the same.
        poner_precios(antes);
        recalcular_promedio(filas);
        QCOMPARE(precios_lineas(), obtenido);
        // 6 units held at 1, the first entry of PT (4 for 8) and the one of the day before.
        QVERIFY(obtenido.value(m.l1).second > 1);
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

    void formulario() {
        EmpresaPrueba e(Esquema::Completa);
        mes();
        conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, Eliminar) "
                                           "VALUES ('01.007', 'V', '1', 0, -1, -1, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;1");
        FrmAjusCostoProd f;
        f.DTPDesde->setDate(kDia.addDays(-1));
        f.DTPHasta->setDate(kDia);
        f.chkTodos->setChecked(true);
        f.VerReporte();
        QCOMPARE(f.fpLista->rowCount(), 2);
        QCOMPARE(f.fpLista->item(0, 9)->text(), QStringLiteral("6.00"));
        // "Procesar" before "Ver Ajuste" is refused.
        guion().esperar_mensaje(QStringLiteral("Ver Ajuste"));
        f.cmdEliminar->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 0);
        f.fpLista->item(1, 1)->setCheckState(Qt::Unchecked);
        f.cmdAdd->click();
        QCOMPARE(f.fpLista->item(0, 11)->text(), QStringLiteral("8.00"));
        QCOMPARE(f.fpLista->item(1, 10)->text(), QStringLiteral("0.00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        f.cmdEliminar->click();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM mov_cif")), 1);
        QCOMPARE(f.fpLista->item(0, 10)->text(), QStringLiteral("2.00"));
    }
};

MORVEL_TEST_DB(PruebaAjusteCosto)
#include "prueba_ajuste_costo.moc"
