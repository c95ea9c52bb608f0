// Production postings over the monthly stock balances: a continuous production's daily record, a
// derived run, a production by yields and a run's adjustment write the same lines, prices, averages and stored stock to
// the last bit whether their articles' figures come from the balances and the lines since or from
// every line; the stock before a movement and what an order's exits took, read the short way,
// are the figures of the lines' own reads, or are not given.
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_de_renglones.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "production/ajuste_produccion.h"
#include "production/costing/ajuste_costo.h"
#include "production/continuous/produccion_continua.h"
#include "production/derived/produccion_por.h"
#include "production/formulas.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 4, 6);
const QStringList kArticulos{QStringLiteral("PT"), QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("DER"), QStringLiteral("NUE")};

struct Base {
    int a = 0, b = 0, formula = 0;
    int salida_enero = 0, salida_febrero = 0;
};

// Two warehouses, a product, two materials and a derived article with a history of January and
// February (HAR's February entry of `historia_har`), whose months are then built, and a second
// product without any movement.
Base base(double historia_har) {
    Base x;
    x.a = almacen_prod(QStringLiteral("Planta"));
    x.b = almacen_prod(QStringLiteral("Depósito"));
    const int unidad = unidad_prod(QStringLiteral("KG"));
    const int maquina = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), x.a);
    articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), x.a);
    articulo_prod(QStringLiteral("SAL"), QStringLiteral("Sal"), x.b);
    articulo_prod(QStringLiteral("DER"), QStringLiteral("Afrecho"), x.a);
    articulo_prod(QStringLiteral("NUE"), QStringLiteral("Pan nuevo"), x.a);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Pérez"));
    movimiento_prod(x.a, 1, QDate(2026, 1, 10), QStringLiteral("HAR"), 6, 1.5);
    x.salida_enero = movimiento_prod(x.a, -1, QDate(2026, 1, 20), QStringLiteral("HAR"), 4, 0);
    movimiento_prod(x.a, 1, QDate(2026, 2, 11), QStringLiteral("HAR"), historia_har, 2.5);
    movimiento_prod(x.b, 1, QDate(2026, 1, 12), QStringLiteral("SAL"), 5, 3);
    x.salida_febrero = movimiento_prod(x.b, -1, QDate(2026, 2, 14), QStringLiteral("SAL"), 2, 0);
    movimiento_prod(x.a, 1, QDate(2026, 2, 3), QStringLiteral("PT"), 30, 7);
    movimiento_prod(x.a, 1, QDate(2026, 1, 25), QStringLiteral("DER"), 8, 0.75);
    movimiento_prod(x.a, 1, kDia.addDays(-3), QStringLiteral("HAR"), 10, 2);
    movimiento_prod(x.b, 1, kDia.addDays(-3), QStringLiteral("SAL"), 10, 4);
    x.formula = formula_pan_prod(maquina, unidad);
    return x;
}

using Cabeceras = std::set<std::tuple<int, int, int>>;
Cabeceras cabeceras() {
    Cabeceras r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv"));
    for (; !rs.eof(); rs.siguiente()) r.insert({a_entero(rs.campo(0)), a_entero(rs.campo(1)), a_entero(rs.campo(2))});
    return r;
}

QString exacto(double v) { return QString::number(v, 'g', 17); }

// The lines of the movements not in `antes` (article, direction, quantity, price and average) in
// the order written, then each article's stored stock and average, to the last bit.
QStringList figuras(const Cabeceras& antes) {
    QStringList r;
    const Cabeceras ahora = cabeceras();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, mid_precio_prom "
                            "FROM det_mov_inv ORDER BY mid_id"));
    for (; !rs.eof(); rs.siguiente()) {
        if (antes.count({a_entero(rs.campo(0)), a_entero(rs.campo(1)), a_entero(rs.campo(2))})) continue;
        QStringList campos{a_texto(rs.campo(3)), QString::number(a_entero(rs.campo(2)))};
        for (int i = 4; i < 7; ++i) campos << exacto(a_doble(rs.campo(i)));
        r << campos.join(QLatin1Char('|'));
    }
    for (const QString& a : kArticulos)
        r << a + QLatin1Char('|') + exacto(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble()) +
                 QLatin1Char('|') + exacto(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {a}).toDouble());
    return r;
}

// Removes the movements not in `antes` and puts back the articles' stored stock and average.
void deshacer(const Cabeceras& antes, const std::vector<std::pair<double, double>>& articulos) {
    Conexion& c = conexion();
    for (const auto& [id, alm, tipo] : cabeceras()) {
        if (antes.count({id, alm, tipo})) continue;
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"), {id, alm, tipo});
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"), {id, alm, tipo});
    }
    for (qsizetype i = 0; i < kArticulos.size(); ++i)
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                   {articulos[size_t(i)].first, articulos[size_t(i)].second, kArticulos[i]});
}

std::vector<std::pair<double, double>> guardados() {
    std::vector<std::pair<double, double>> r;
    for (const QString& a : kArticulos)
        r.emplace_back(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble(),
                       valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = ?"), {a}).toDouble());
    return r;
}

// A continuous production's daily record of `componentes` for the production entry `continua`.
RegistroDiario registro_continuo(const Base& x, int continua, std::vector<ComponenteDiario> componentes) {
    RegistroDiario r;
    r.fecha = kDia;
    r.trabajador = 5;
    r.dpto = 1;
    r.tarea = 1;
    r.continua_id = continua;
    r.continua_almacen = x.a;
    r.componentes = std::move(componentes);
    return r;
}

// A derived run of 7 units of PT from `materiales`.
ProduccionDiaria corrida_derivada(const Base& x, std::vector<MaterialProduccion> materiales) {
    ProduccionDiaria p;
    p.derivados = true;
    p.almacen = x.a;
    p.fecha = kDia;
    p.trabajador = 5;
    p.dpto = 1;
    p.tarea = 1;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("Pan");
    p.producido = 7;
    p.cantidad_real = 7;
    p.materiales = std::move(materiales);
    return p;
}

// The adjustment of a run of 4 units of PT two days before, with `har` more of HAR and 1 of SAL.
AjusteProduccion ajuste_corrida(const Base& x, double har) {
    AjusteProduccion a;
    a.entrada = entrada_produccion(x.a, kDia.addDays(-2), QStringLiteral("PT"), 4, 0);
    a.almacen = x.a;
    a.batch = x.formula;
    a.fecha = kDia;
    a.trabajador = 5;
    a.dpto = 1;
    a.tarea = 1;
    a.observacion = QStringLiteral("faltó producto");
    a.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), har, x.a}, {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, x.b}};
    return a;
}

}  // namespace

class PruebaDocumentosProduccionSaldos : public QObject {
    Q_OBJECT

    // The situations of each posting: which month's exit is annulled after the months were built
    // (0: none), HAR's February entry, and the document's HAR quantity; with `continua`, also where
    // the continuous production's own entry lies among the product's entries (see
    // registro_continuo_sobre_saldos_como_sobre_lineas), and the situations of the other places.
    static void situaciones(bool continua = false) {
        QTest::addColumn<int>("cambiado");
        QTest::addColumn<double>("historia_har");
        QTest::addColumn<double>("linea_har");
        if (continua) QTest::addColumn<int>("entrada");
        const auto fila = [continua](const char* nombre, int cambiado, double historia, double linea, int entrada = 0) {
            QTestData& d = QTest::newRow(nombre) << cambiado << historia << linea;
            if (continua) d << entrada;
        };
        fila("meses construidos", 0, 2.0, 3.0);
        fila("febrero cambiado", 2, 2.0, 3.0);
        fila("enero cambiado", 1, 2.0, 3.0);
        fila("historia fraccionaria", 0, 2.5, 3.0);
        fila("línea fraccionaria", 0, 2.0, 0.25);
        if (!continua) return;
        fila("propia tras otra desde el corte", 0, 2.0, 3.0, 1);
        fila("propia la última de un mes construido", 0, 2.0, 3.0, 2);
        fila("propia la última de un mes construido, febrero cambiado", 2, 2.0, 3.0, 2);
        fila("propia la única de un mes construido", 0, 2.0, 3.0, 3);
        fila("sin otra entrada del producto", 0, 2.0, 3.0, 4);
    }

    // Posts with `registrar` over the balances built (after the situation's change), then again,
    // from the same state, with the balances dropped: the figures written must be the same.
    void comparar(const std::function<void(const Base&, double)>& registrar) {
        QFETCH(int, cambiado);
        QFETCH(double, historia_har);
        QFETCH(double, linea_har);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base(historia_har);
        QVERIFY(preparar_saldos_inventario(kDia).meses >= 3);
        if (cambiado == 1) anular_movimiento(x.salida_enero, x.a, -1, QStringLiteral("prueba"), QStringLiteral("Planta"));
        if (cambiado == 2) anular_movimiento(x.salida_febrero, x.b, -1, QStringLiteral("prueba"), QStringLiteral("Depósito"));
        const Cabeceras antes = cabeceras();
        const std::vector<std::pair<double, double>> articulos = guardados();
        registrar(x, linea_har);
        const QStringList sobre_saldos = figuras(antes);
        QVERIFY(sobre_saldos.size() > kArticulos.size());
        for (const QString& a : kArticulos)
            QCOMPARE(valor_prod(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {a}).toDouble(),
                     existencia_total_articulo_a_fecha(a, hoy()));
        deshacer(antes, articulos);
        descartar_saldos_inventario();
        LoteMovimientos::olvidar();
        registrar(x, linea_har);
        QCOMPARE(figuras(antes), sobre_saldos);
    }

private slots:
    void init() { reiniciar_produccion(); }

    // The production's own entry (priced, as every production entry) is the product's latest: the
    // day before the record, the only one since the cut (0) or after another (1); the last day of
    // March, a built month, after another of that month (2) or alone in it (3); the day before,
    // of a product without any other entry (4). Its cost update leaves it out.
    void registro_continuo_sobre_saldos_como_sobre_lineas_data() { situaciones(true); }
    void registro_continuo_sobre_saldos_como_sobre_lineas() {
        QFETCH(int, entrada);
        comparar([entrada](const Base& x, double har) {
            const QString producto = entrada == 4 ? QStringLiteral("NUE") : QStringLiteral("PT");
            const QDate marzo(2026, 3, 1);
            const QDate dia = entrada == 2 || entrada == 3 ? marzo.addMonths(1).addDays(-1) : kDia.addDays(-1);
            if (entrada == 1) movimiento_prod(x.a, 1, kDia.addDays(-4), producto, 2, 8);
            if (entrada == 2) movimiento_prod(x.b, 1, marzo.addDays(1), producto, 2, 8);
            const int continua = entrada_produccion(x.a, dia, producto, 5, 0);
            RegistroDiario r = registro_continuo(x, continua,
                                                 {{QStringLiteral("HAR"), QStringLiteral("Harina"), har, 0, false, x.a},
                                                  {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, 0, false, x.b},
                                                  {QStringLiteral("HAR"), QStringLiteral("Harina"), 1, 0, false, x.a}});
            QCOMPARE(guardar_registro_diario(r).size(), size_t(2));
            // (March built again with them, when the balances are read)
            if ((entrada == 2 || entrada == 3) && saldos_inventario_construidos(kDia).meses > 0) QVERIFY(construir_saldo_mes(marzo));
            // the cost of the production from what its records consumed
            actualizar_costo_continua(continua, x.a, producto, dia, 5, costos_produccion_continua(continua, x.a).costo_nuevo);
        });
    }

    void derivados_sobre_saldos_como_sobre_lineas_data() { situaciones(); }
    void derivados_sobre_saldos_como_sobre_lineas() {
        comparar([](const Base& x, double har) {
            ProduccionDiaria p = corrida_derivada(x, {{QStringLiteral("DER"), QStringLiteral("Afrecho"), 4, x.a},
                                                      {QStringLiteral("HAR"), QStringLiteral("Harina"), har, x.a},
                                                      {QStringLiteral("SAL"), QStringLiteral("Sal"), 2, x.b}});
            guardar_produccion_derivados(p);
            QVERIFY(!p.uuid.isEmpty());
        });
    }

    void rendimientos_sobre_saldos_como_sobre_lineas_data() { situaciones(); }
    void rendimientos_sobre_saldos_como_sobre_lineas() {
        comparar([](const Base& x, double har) {
            ProduccionPor p;
            p.fecha = kDia;
            p.trabajador = 5;
            p.dpto = 1;
            p.tarea = 1;
            p.renglones = {{QStringLiteral("PT"), QStringLiteral("Pan"), x.a, 5, 5, 7}};
            p.derivados = {{0, 0, QStringLiteral("PT"), QStringLiteral("DER"), QStringLiteral("Afrecho"), 0, 3, x.a, 60},
                           {0, 0, QStringLiteral("PT"), QStringLiteral("HAR"), QStringLiteral("Harina"), 0, har, x.a, 40}};
            QVERIFY(guardar_produccion_por(p) > 0);
        });
    }

    void ajuste_sobre_saldos_como_sobre_lineas_data() { situaciones(); }
    void ajuste_sobre_saldos_como_sobre_lineas() {
        comparar([](const Base& x, double har) {
            AjusteProduccion a = ajuste_corrida(x, har);
            QVERIFY(guardar_ajuste_produccion(a) > 0);
        });
    }

    // Each production posting writes its lines' prices and averages and its articles' cost as the
    // five-decimal columns hold them, on both back ends: a cost over 3 units is stored as the
    // server keeps it, and the figures worked out after it start from that stored value.
    void precios_guardados_como_sus_columnas_data() {
        QTest::addColumn<int>("documento");
        QTest::newRow("corrida diaria") << 0;
        QTest::newRow("registro continuo") << 1;
        QTest::newRow("producción derivada") << 2;
        QTest::newRow("ajuste de corrida") << 3;
        QTest::newRow("ajuste de costo") << 4;
    }
    void precios_guardados_como_sus_columnas() {
        QFETCH(int, documento);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base(2);
        const Cabeceras antes = cabeceras();
        std::optional<double> precio_producto, promedio_producto;  // worked out by the posting
        const auto corrida = [&] {
            ProduccionDiaria p;
            p.almacen = x.a;
            p.fecha = kDia;
            p.hora_inicio = QTime(7, 0);
            p.hora_fin = QTime(15, 30);
            p.trabajador = 5;
            p.dpto = 1;
            p.tarea = 1;
            p.codigo = QStringLiteral("PT");
            p.descripcion = QStringLiteral("Pan");
            p.cantidad_real = 3;
            p.producido = 3;
            p.materiales = {{QStringLiteral("HAR"), QStringLiteral("Harina"), 1, x.a}, {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, x.b}};
            const ResultadoProduccion r = guardar_produccion_diaria(p);
            precio_producto = como_columna(r.costo_materiales / 3, 5);
            promedio_producto = r.costo_promedio;
        };
        if (documento == 0) {
            corrida();
        } else if (documento == 1) {
            const int continua = entrada_produccion(x.a, kDia.addDays(-1), QStringLiteral("PT"), 3, 0);
            RegistroDiario r = registro_continuo(x, continua,
                                                 {{QStringLiteral("HAR"), QStringLiteral("Harina"), 1, 0, false, x.a},
                                                  {QStringLiteral("SAL"), QStringLiteral("Sal"), 1, 0, false, x.b}});
            QVERIFY(!guardar_registro_diario(r).empty());
            const CostosContinua k = costos_produccion_continua(continua, x.a);
            precio_producto = como_columna(k.costo_nuevo / 3, 5);
            promedio_producto = actualizar_costo_continua(continua, x.a, QStringLiteral("PT"), kDia.addDays(-1), 3, k.costo_nuevo);
        } else if (documento == 2) {
            ProduccionDiaria p = corrida_derivada(x, {{QStringLiteral("DER"), QStringLiteral("Afrecho"), 3, x.a},
                                                      {QStringLiteral("HAR"), QStringLiteral("Harina"), 3, x.a},
                                                      {QStringLiteral("SAL"), QStringLiteral("Sal"), 3, x.b}});
            guardar_produccion_derivados(p);
        } else if (documento == 3) {
            AjusteProduccion a = ajuste_corrida(x, 1);
            a.cantidad_producto = 3;
            QVERIFY(guardar_ajuste_produccion(a) > 0);
        } else {
            corrida();
            const FiltroAjusteCosto f{kDia, kDia, {}, 0};
            std::vector<RenglonAjusteCosto> filas = cargar_ajuste_costo(f, true);
            QCOMPARE(int(filas.size()), 1);
            // (its price the total over the 3 units produced, written and then re-averaged)
            procesar_ajuste_costo(filas, calcular_ajuste_cif(filas), f, true);
            precio_producto = como_columna(filas[0].total() / 3, 5);
            promedio_producto.reset();
        }
        // Every price and average written, and every article's cost, as the column holds it; some
        // of them carry a fifth decimal (unrounded they would have carried more).
        // (a line: article, direction, quantity, price, average; an article: code, stock, cost)
        int con_quinto_decimal = 0;
        const QStringList escritas = figuras(antes);
        QVERIFY(escritas.size() > kArticulos.size());
        for (const QString& f : escritas) {
            const QStringList c = f.split(QLatin1Char('|'));
            for (qsizetype i = 2; i < c.size(); ++i) {
                const double v = c[i].toDouble();
                QVERIFY2(exacto(v) == exacto(como_columna(v, 5)), qPrintable(f));
                if (std::llround(std::fabs(v) * 1e5) % 10 != 0) ++con_quinto_decimal;
            }
        }
        QVERIFY2(con_quinto_decimal > 0, qPrintable(escritas.join(QLatin1Char('\n'))));
        // the product's line: its price the cost over the 3 units and its average the article's
        if (precio_producto) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_precio, d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                    "AND m.mi_cod_alm = d.mid_cod_alm AND m.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art = 'PT' "
                                    "AND d.mid_tipo_mov = 1 ORDER BY m.mi_fecha DESC, d.mid_id DESC"));
            QVERIFY(!rs.eof());
            QCOMPARE(exacto(a_doble(rs.campo(0))), exacto(*precio_producto));
            if (promedio_producto) QCOMPARE(exacto(a_doble(rs.campo(1))), exacto(*promedio_producto));
            if (documento == 0 || documento == 4)
                QCOMPARE(exacto(valor_prod(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'PT'")).toDouble()),
                         exacto(a_doble(rs.campo(1))));
        }
    }

    // The stock before a movement read over the balances: given whole, the lines' own figure in
    // every warehouse and for every movement of the day; not given when a balance or line counted
    // is fractional.
    void antes_de_movimiento_sobre_saldos_data() {
        QTest::addColumn<double>("historia_har");
        QTest::addColumn<double>("del_dia");
        QTest::addColumn<bool>("dada");
        QTest::addRow("enteras") << 2.0 << 3.0 << true;
        QTest::addRow("historia fraccionaria") << 2.5 << 3.0 << false;
        QTest::addRow("línea del día fraccionaria") << 2.0 << 0.5 << false;
    }
    void antes_de_movimiento_sobre_saldos() {
        QFETCH(double, historia_har);
        QFETCH(double, del_dia);
        QFETCH(bool, dada);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base(historia_har);
        const int primera = movimiento_prod(x.a, 1, kDia, QStringLiteral("HAR"), del_dia, 2);
        const int segunda = movimiento_prod(x.a, -1, kDia, QStringLiteral("HAR"), 2, 0);
        // (an unconfirmed entry of the day, which never counts)
        const int sin_confirmar = movimiento_prod(x.a, 1, kDia, QStringLiteral("HAR"), 9, 2);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                            {sin_confirmar, x.a});
        QVERIFY(preparar_saldos_inventario(kDia).meses >= 3);
        for (const int almacen : {x.a, x.b, 0})
            for (const int mi_id : {0, primera, segunda}) {
                const std::optional<double> s = existencia_almacen_antes_sobre_saldos(QStringLiteral("HAR"), kDia, almacen, mi_id);
                const double lineas = existencia_antes_de_movimiento(QStringLiteral("HAR"), kDia, almacen, 0, {}, 0, mi_id);
                // (no line of HAR in the second warehouse: a sum of nothing is exact)
                QCOMPARE(s.has_value(), dada || almacen == x.b);
                if (s) QCOMPARE(exacto(*s), exacto(lineas));
                QCOMPARE(exacto(existencia_antes_de_movimiento_en_almacen(QStringLiteral("HAR"), kDia, almacen, mi_id)), exacto(lineas));
            }
        // (before the first entry of the day: 6 - 4 + 2 + 10 without a fraction)
        if (dada) QCOMPARE(*existencia_almacen_antes_sobre_saldos(QStringLiteral("HAR"), kDia, x.a, 0), 14.0);
        // a balance month changed since it was built is not used: the lines decide
        anular_movimiento(x.salida_enero, x.a, -1, QStringLiteral("prueba"), QStringLiteral("Planta"));
        const std::optional<double> tras_cambio = existencia_almacen_antes_sobre_saldos(QStringLiteral("HAR"), kDia, x.a, segunda);
        if (tras_cambio)
            QCOMPARE(exacto(*tras_cambio), exacto(existencia_antes_de_movimiento(QStringLiteral("HAR"), kDia, x.a, 0, {}, 0, segunda)));
    }

    // What an order's exits took of each of its lines' articles, read through the order: the read
    // by article's figures, whole or fractional, with other orders' and unconfirmed exits left out.
    void tomado_por_la_orden_data() {
        QTest::addColumn<double>("cantidad");
        QTest::addRow("enteras") << 2.0;
        QTest::addRow("fraccionarias") << 0.1;
    }
    void tomado_por_la_orden() {
        QFETCH(double, cantidad);
        EmpresaPrueba e(Esquema::Completa);
        const Base x = base(2);
        const int orden = orden_prod(x.formula, QStringLiteral("PT"), 10, kDia, QStringLiteral("PENDIENTE"), 5);
        const int otra = orden_prod(x.formula, QStringLiteral("PT"), 10, kDia, QStringLiteral("PENDIENTE"), 5);
        Conexion& c = conexion();
        for (const QString& art : {QStringLiteral("HAR"), QStringLiteral("SAL"), QStringLiteral("HAR")})
            c.ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, enc_cant, ren_cant, ren_cant_com) "
                                      "VALUES (?, ?, 'x', NULL, 1, 1, 0)"),
                       {orden, art});
        const auto salida = [&](int op, int alm, const QString& art, double q, bool confirmada) {
            const int m = movimiento_prod(alm, -1, kDia.addDays(-1), art, q, 0);
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_op = ?, mi_confirmado = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"),
                       {op, confirmada ? -1 : 0, m, alm});
        };
        salida(orden, x.a, QStringLiteral("HAR"), cantidad, true);
        salida(orden, x.a, QStringLiteral("HAR"), 1, true);
        salida(orden, x.a, QStringLiteral("HAR"), cantidad * 3, true);
        salida(orden, x.b, QStringLiteral("SAL"), cantidad * 7, true);
        salida(orden, x.b, QStringLiteral("SAL"), 5, false);
        salida(otra, x.a, QStringLiteral("HAR"), 3, true);
        const auto leer = [&](auto f) { return f(QStringLiteral("ren_op r"), QStringLiteral("ren_id"), QStringLiteral("ren_art"),
                                                 QStringLiteral("r.ren_op = ?"), QVariantList{orden}, kDia, orden); };
        const std::map<int, double> por_orden = leer(existencias_de_renglones_de_orden);
        const std::map<int, double> por_articulo = leer(existencias_de_renglones);
        QCOMPARE(por_orden.size(), size_t(3));
        QCOMPARE(por_orden.size(), por_articulo.size());
        for (const auto& [renglon, q] : por_articulo) QCOMPARE(exacto(por_orden.at(renglon)), exacto(q));
        QCOMPARE(por_orden.begin()->second, -(cantidad * 4 + 1));
    }
};

MORVEL_TEST_DB(PruebaDocumentosProduccionSaldos)
#include "prueba_documentos_produccion_saldos.moc"
