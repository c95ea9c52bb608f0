// Transport on both back ends: the rate lookup and commission over a table of cases, the rate
// save with its brackets, the trip save with its lines (a failure leaving nothing), the trip list
// and the carrier reports computing the editor's commission, the rate adjustment, and the
// raw-material delivery relations saved, reloaded, printed and reported.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/negocio/rutas.h"
#include "core/sesion.h"
#include "logistics/transporte.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

double numero(const QString& sql) {
    Recordset rs;
    rs.abrir(sql);
    return rs.eof() ? -1 : rs.doble(rs.nombre_campo(0));
}

const QDate kDia(2024, 1, 15);

void datos_transporte() {
    Conexion& c = conexion();
    for (const char* s : {"INSERT INTO destino (des_id, des_des) VALUES (1, 'CARACAS')", "INSERT INTO destino (des_id, des_des) VALUES (2, 'VALENCIA')",
                          "INSERT INTO transporte (tra_id, tra_des) VALUES (1, 'CAMION')", "INSERT INTO transporte (tra_id, tra_des) VALUES (2, 'GANDOLA')",
                          "INSERT INTO trabajador (id_trabajador, nombre, apellido, chofer) VALUES (1, 'Ana', 'Paz', -1)",
                          "INSERT INTO trabajador (id_trabajador, nombre, apellido, chofer) VALUES (2, 'Luis', 'Mar', -1)",
                          "INSERT INTO vehiculo (veh_id, veh_pla, veh_des) VALUES (1, 'AB123', 'Rojo')",
                          "INSERT INTO vehiculo (veh_id, veh_pla, veh_des) VALUES (2, 'XY999', 'Azul')",
                          "INSERT INTO deduccion (ded_id, ded_des) VALUES (1, 'Peaje')", "INSERT INTO deduccion (ded_id, ded_des) VALUES (2, 'Comida')"})
        c.ejecutar(QString::fromUtf8(s));
}

Tarifa tarifa(int des, int tra, double por, double mon, bool variable, std::vector<RangoTarifa> rangos = {}) {
    Tarifa t;
    t.destino = des;
    t.transporte = tra;
    t.porcentaje = por;
    t.monto = mon;
    t.variable = variable;
    t.rangos = std::move(rangos);
    return t;
}

Ruta ruta(int des, int tra, double cantidad, double mon, double por, const QDate& fecha = kDia, int emp = 1, int veh = 1) {
    Ruta r;
    r.fecha = fecha;
    r.trabajador = emp;
    r.destino = des;
    r.transporte = tra;
    r.vehiculo = veh;
    r.cantidad = cantidad;
    r.monto = mon;
    r.porcentaje = por;
    r.origen = QStringLiteral("Planta");
    r.guia = QStringLiteral("G-1");
    return r;
}

}  // namespace

class PruebaTransporte : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        guion().reiniciar();
        datos_transporte();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void tarifa_y_comision() {
        // fixed rate 1: 100 at 10 %, brackets [1, 10] 80 (no percentage), [11, 20] 120 at 15 %,
        // and an overlapping [5, 15] stored after them
        QCOMPARE(guardar_tarifa(tarifa(1, 1, 10, 100, false, {{0, 1, 10, 80, 0}, {0, 11, 20, 120, 15}, {0, 0, 30, 1, 1}})), 1);
        Tarifa t1 = *cargar_tarifa(1);
        QCOMPARE(int(t1.rangos.size()), 2);  // the bracket from 0 is not stored
        t1.rangos.push_back({0, 5, 15, 999, 50});
        QCOMPARE(guardar_tarifa(t1), 1);
        QCOMPARE(guardar_tarifa(tarifa(2, 1, 10, 5, true)), 2);  // variable: 5 per unit
        QCOMPARE(validar_destino(0, 2, 1), 2);
        QCOMPARE(validar_destino(2, 2, 1), 0);
        QCOMPARE(validar_destino(0, 2, 2), 0);

        const struct {
            int des, tra;
            double cantidad, g, d;
            int id;
            double por, tarifa, total, comision;
        } casos[] = {
            {1, 1, 25, 0, 30, 1, 10, 100, 70, 7},       // fixed, no bracket: (100 − 30) × 10 %
            {1, 1, 25, 50, 30, 1, 10, 100, 70, 7},      // rate deductions change nothing on a fixed rate
            {1, 1, 10, 0, 0, 1, 10, 80, 80, 8},         // the upper bound is inside; bracket without percentage
            {1, 1, 1, 0, 100, 1, 10, 80, -20, -2},      // lower bound inside; deductions above the amount
            {1, 1, 11, 0, 0, 1, 15, 120, 120, 18},      // bracket percentage
            {1, 1, 5, 0, 0, 1, 10, 80, 80, 8},          // overlapping brackets: the lowest id
            {1, 1, 12, 0, 0, 1, 15, 120, 120, 18},
            {1, 1, 20.5, 0, 0, 1, 10, 100, 100, 10},    // between brackets: the rate's own
            {2, 1, 10, 8, 2, 2, 10, 42, 42, 14.2},      // variable: 10 × 5 − 8; 2 + 8 + 4.2
            {2, 2, 10, 8, 10, 0, 0, 0, -10, 0},         // no rate: fixed, after a variable lookup
        };
        for (const auto& c : casos) {
            const TarifaRuta t = buscar_tarifa_ruta(c.des, c.tra, c.cantidad, c.g);
            const MontosRuta m = calcular_montos_ruta(t, c.d, c.g);
            const QByteArray caso = QByteArray::number(c.des) + '/' + QByteArray::number(c.tra) + " q " + QByteArray::number(c.cantidad);
            QVERIFY2(t.id == c.id, caso);
            QVERIFY2(qFuzzyCompare(1 + m.porcentaje, 1 + c.por), caso);
            QVERIFY2(qFuzzyCompare(1 + m.tarifa, 1 + c.tarifa), caso);
            QVERIFY2(qFuzzyCompare(1 + m.total, 1 + c.total), caso);
            QVERIFY2(qFuzzyCompare(1 + m.comision, 1 + c.comision), caso);
        }
        // the variable rate shows its deductions and expenses; a fixed one none
        const MontosRuta v = calcular_montos_ruta(buscar_tarifa_ruta(2, 1, 10, 8), 2, 8);
        QCOMPARE(v.deducciones, 2.0);
        QCOMPARE(v.gastos, 8.0);
        const MontosRuta f = calcular_montos_ruta(buscar_tarifa_ruta(1, 1, 25, 8), 30, 8);
        QCOMPARE(f.deducciones + f.gastos, 0.0);

        // deactivation keeps the rate; the rate list shows its status
        inactivar_tarifa(2, true);
        QVERIFY(cargar_tarifa(2)->inactiva);
        const auto lista = listar_tarifas(0, 1);
        QCOMPARE(int(lista.size()), 2);
        QCOMPARE(lista[1].destino, QStringLiteral("VALENCIA"));
        QVERIFY(lista[1].inactiva && !lista[0].inactiva);
        QCOMPARE(int(listar_tarifas(2, 0).size()), 1);
        eliminar_rango_tarifa(t1.rangos[0].id);
        QCOMPARE(int(cargar_tarifa(1)->rangos.size()), 2);
    }

    void tarifa_fallida_no_deja_nada() {
        // a rate for a destination that does not exist fails on its key: no header, no bracket
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_tarifa(tarifa(9, 1, 10, 100, false, {{0, 1, 10, 80, 0}})));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enctarifa")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM rentarifa")), 0.0);
    }

    void ruta_con_deducciones() {
        guardar_tarifa(tarifa(2, 1, 10, 5, true));
        Ruta r = ruta(2, 1, 10, 42, 10);
        r.deducciones = {{0, 1, QStringLiteral("Peaje"), 2}, {0, 2, QStringLiteral("Comida"), 0}, {0, 0, QStringLiteral("sin código"), 5}};
        r.deducciones_tarifa = guardar_deducciones_tarifa(0, {{0, 2, QStringLiteral("Gasoil"), 8}, {0, 1, QString(), -3}, {0, 0, QString(), 4}});
        QCOMPARE(int(r.deducciones_tarifa.size()), 1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta")), 0.0);  // a new trip keeps them in memory
        QCOMPARE(guardar_ruta(r), 1);
        const Ruta g = *cargar_ruta(1);
        QCOMPARE(int(g.deducciones.size()), 1);  // amount 0 and code-less lines left out
        QCOMPARE(g.deducciones[0].monto, 2.0);
        QCOMPARE(g.deducciones_tarifa[0].descripcion, QStringLiteral("Gasoil"));
        QCOMPARE(g.origen, QStringLiteral("Planta"));
        QVERIFY(!g.pago.isValid());

        // the editor's commission is the list's
        const MontosRuta m = calcular_montos_ruta(buscar_tarifa_ruta(g.destino, g.transporte, g.cantidad, 8), 2, 8);
        const auto lista = listar_rutas({kDia, kDia});
        QCOMPARE(int(lista.size()), 1);
        QCOMPARE(lista[0].comision, m.comision);
        QCOMPARE(lista[0].total, m.total);
        QCOMPARE(lista[0].comision, 14.2);

        // saved again: the stored line updated in place; a stored trip's rate deductions replaced at once
        Ruta e = g;
        e.deducciones[0].monto = 3;
        e.pago = kDia.addDays(3);
        QCOMPARE(guardar_ruta(e), 1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta WHERE ren_tar = 0")), 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT ren_mon FROM renruta WHERE ren_tar = 0")), 3.0);
        guardar_deducciones_tarifa(1, {{0, 1, QStringLiteral("Peaje"), 6}, {0, 2, QStringLiteral("Comida"), 1}});
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ren_mon) FROM renruta WHERE ren_tar <> 0")), 7.0);
        QCOMPARE(total_deducciones_ruta(1, sesion().dialecto_verdadero), 7.0);
        QCOMPARE(cargar_ruta(1)->pago, kDia.addDays(3));

        // a failure in the middle (a deduction code not in the catalogue) leaves nothing of a new trip
        Ruta mala = ruta(2, 1, 4, 20, 10);
        mala.deducciones_tarifa = {{0, 1, QStringLiteral("Peaje"), 1}};
        mala.deducciones = {{0, 1, QStringLiteral("Peaje"), 1}, {0, 77, QStringLiteral("no existe"), 1}};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_ruta(mala));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM encruta")), 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM renruta")), 3.0);
        QCOMPARE(ultima_ruta(), 2);

        // the refusals of a save, in order
        Ruta vacia;
        QCOMPARE(validar_ruta(vacia), QStringLiteral("Debe seleccionar un Trabajador"));
        vacia.trabajador = vacia.destino = vacia.transporte = 1;
        QCOMPARE(validar_ruta(vacia), QStringLiteral("Debe seleccionar un Vehículo"));
        vacia.vehiculo = 1;
        QCOMPARE(validar_ruta(vacia), QStringLiteral("Debe colocar una cantidad"));
        vacia.cantidad = -1;
        QCOMPARE(validar_ruta(vacia), QString());
    }

    void lista_de_rutas() {
        guardar_tarifa(tarifa(2, 1, 10, 5, true));
        // the worked example: 1000 at 10 %, trip deductions 100, rate deductions 50
        auto con_deducciones = [](Ruta r) {
            r.deducciones = {{0, 1, QStringLiteral("Peaje"), 60}, {0, 2, QStringLiteral("Comida"), 40}};
            r.deducciones_tarifa = {{0, 1, QStringLiteral("Peaje"), 50}};
            return guardar_ruta(r);
        };
        const int fija = con_deducciones(ruta(1, 1, 10, 1000, 10, kDia));
        const int variable = con_deducciones(ruta(2, 1, 10, 1000, 10, kDia.addDays(1), 2, 2));
        const int simple = guardar_ruta(ruta(1, 1, 10, 1000, 10, kDia.addDays(-1)));
        guardar_ruta(ruta(1, 1, 10, 1000, 10, kDia.addDays(30)));  // outside the period
        inactivar_ruta(simple, true);
        const auto l = listar_rutas({kDia.addDays(-1), kDia.addDays(1)});
        QCOMPARE(int(l.size()), 3);
        QCOMPARE(l[0].id, variable);  // newest first
        QCOMPARE(l[0].total, 1000.0);
        QCOMPARE(l[0].comision, 250.0);
        QCOMPARE(l[0].transportista, QStringLiteral("Luis Mar"));
        QCOMPARE(l[1].id, fija);
        QCOMPARE(l[1].total, 900.0);
        QCOMPARE(l[1].comision, 90.0);
        QCOMPARE(l[2].id, simple);
        QCOMPARE(l[2].comision, 100.0);
        QVERIFY(l[2].inactiva && !l[1].inactiva);
        FiltroRutas f{kDia.addDays(-1), kDia.addDays(1), 1, 1, 1};
        QCOMPARE(int(listar_rutas(f).size()), 2);
        f.trabajador = 2;
        QCOMPARE(int(listar_rutas(f).size()), 0);
        QCOMPARE(int(listar_rutas({kDia.addDays(1), kDia}).size()), 0);
    }

    void reportes_por_transportista() {
        guardar_tarifa(tarifa(2, 1, 10, 5, true));
        // a = 1000, p = 10, d = 50, t = 8: 158 variable, 95 fixed
        auto guardar = [](Ruta r, const QDate& pago = {}) {
            r.pago = pago;
            r.deducciones = {{0, 1, QStringLiteral("Peaje"), 50}};
            r.deducciones_tarifa = {{0, 2, QStringLiteral("Comida"), 8}};
            return guardar_ruta(r);
        };
        guardar(ruta(1, 1, 10, 1000, 10, kDia, 1, 1), kDia.addDays(40));
        guardar(ruta(2, 1, 10, 1000, 10, kDia, 1, 2), kDia.addDays(2));
        guardar(ruta(2, 1, 10, 1000, 10, kDia.addDays(1), 2, 2), kDia.addDays(2));
        const int ina = guardar(ruta(2, 2, 10, 500, 10, kDia, 2, 1));
        inactivar_ruta(ina, true);

        Hoja h;
        FiltroReporteRutas f;
        f.desde = kDia;
        f.hasta = kDia.addDays(5);
        reporte_rutas_hoja(h, f);
        QCOMPARE(h.columnas(), 11);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Rutas por trabajador desde 15/01/2024 Al 20/01/2024"));
        // driver 1: label, headings, two trips, total; driver 2: label, headings, one trip, total
        QCOMPARE(h.filas(), 5 + 5 + 4);
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Ana Paz"));
        QCOMPARE(h.texto(11, 7), QStringLiteral("Comisión"));
        QCOMPARE(h.numero(11, 8), 95.0);
        QCOMPARE(h.numero(10, 8), 50.0);
        QCOMPARE(h.numero(11, 9), 158.0);
        QCOMPARE(h.texto(9, 10), QStringLiteral("Total:"));
        QCOMPARE(h.formula(10, 10), QStringLiteral("=SUM(K8:K9)"));
        QCOMPARE(h.numero(10, 10), 253.0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("2 Luis Mar"));
        QCOMPARE(h.numero(10, 14), 158.0);

        // by destination, the driver stands in column 4; the vehicle filter matches plate or description
        f.agrupar = AgruparRutas::Destino;
        f.filtrar = FiltrarRutas::Vehiculo;
        f.texto_filtro = QStringLiteral("zu");
        reporte_rutas_hoja(h, f);
        QCOMPARE(h.filas(), 5 + 5);
        QCOMPARE(h.texto(1, 6), QStringLiteral("2 VALENCIA"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Transportista"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("Ana Paz"));
        QCOMPARE(h.texto(7, 8), QStringLiteral("XY999"));

        // the payment report: trips paid in the period, the running total in column 8
        FiltroReporteRutas p;
        p.desde = kDia;
        p.hasta = kDia.addDays(5);
        p.por_pago = true;
        p.agrupar = AgruparRutas::Vehiculo;
        reporte_rutas_hoja(h, p);
        QCOMPARE(h.columnas(), 8);
        QCOMPARE(h.filas(), 5 + 5);
        QCOMPARE(h.texto(1, 6), QStringLiteral("2 XY999 Azul"));
        QCOMPARE(h.texto(8, 7), QStringLiteral("Fech Pago"));
        QCOMPARE(h.texto(6, 10), QStringLiteral("Total Comision:"));
        QCOMPARE(h.numero(8, 10), 316.0);
    }

    void ajuste_de_tarifas() {
        guardar_tarifa(tarifa(1, 1, 10, 100, false));
        guardar_tarifa(tarifa(2, 1, 5, 33.33, false));
        guardar_tarifa(tarifa(1, 2, 7, 50, false, {{0, 1, 10, 20, 3}, {0, 11, 20, 40, 4}}));
        QVERIFY(listar_ajuste_tarifas(0, AjusteTarifa::Ninguno, QStringLiteral("10")).empty());
        auto filas = listar_ajuste_tarifas(0, AjusteTarifa::Tarifa, QStringLiteral("10"));
        QCOMPARE(int(filas.size()), 4);  // the bracketed rate once per bracket, never alone
        QCOMPARE(*filas[1].nueva, 36.66);
        for (auto& f : filas) f.marcada = f.id_tar != 1;
        QCOMPARE(aplicar_ajuste_tarifas(AjusteTarifa::Tarifa, filas), 3);
        QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa WHERE tar_id = 1")), 100.0);
        QCOMPARE(qRound(numero(QStringLiteral("SELECT tar_mon FROM enctarifa WHERE tar_id = 2")) * 100), 3666);
        QCOMPARE(numero(QStringLiteral("SELECT tar_mon FROM enctarifa WHERE tar_id = 3")), 50.0);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ren_mon) FROM rentarifa")), 66.0);

        // one transport; a new percentage typed with a decimal comma, written as the list shows it
        filas = listar_ajuste_tarifas(2, AjusteTarifa::Porcentaje, QStringLiteral("12,506"));
        QCOMPARE(int(filas.size()), 2);
        for (auto& f : filas) f.marcada = true;
        aplicar_ajuste_tarifas(AjusteTarifa::Porcentaje, filas);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ren_por) FROM rentarifa")), 25.02);
        QCOMPARE(numero(QStringLiteral("SELECT tar_por FROM enctarifa WHERE tar_id = 3")), 7.0);
        // a percentage that does not read gives no new value and writes nothing
        filas = listar_ajuste_tarifas(0, AjusteTarifa::Porcentaje, QStringLiteral("abc"));
        for (auto& f : filas) f.marcada = true;
        QVERIFY(!filas[0].nueva);
        QCOMPARE(aplicar_ajuste_tarifas(AjusteTarifa::Porcentaje, filas), 0);
    }

    void relacion_de_entregas() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                                  "VALUES ('J', 'C1', 'Cliente Uno', 'Cliente Uno CA', -1, 'C1')"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', '2024-01-01', 16)"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', '2024-03-01', 8)"));
        RelacionMateria r;
        r.desde = QDate(2024, 1, 1);
        r.hasta = QDate(2024, 1, 31);
        r.tipo = QStringLiteral("J");
        r.codcli = QStringLiteral("C1");
        r.concepto = QStringLiteral("Maíz");
        r.lineas = {{0, kDia, QStringLiteral("D-1"), QStringLiteral("Planta"), QStringLiteral("Maíz"), 1000, 2.5, QStringLiteral("Ana Paz"),
                     QStringLiteral("AB123")},
                    {0, QDate(), QStringLiteral("D-x"), QString(), QString(), 7, 7, QString(), QString()}};  // no date: not stored
        QCOMPARE(guardar_relacion_materia(r), 1);
        RelacionMateria g = cargar_relacion_materia(1);
        QVERIFY(g.existe);
        QCOMPARE(g.nombre_cliente, QStringLiteral("Cliente Uno CA"));
        QCOMPARE(int(g.lineas.size()), 1);
        g.lineas[0].documento = QStringLiteral("D-2");
        g.lineas.push_back({0, kDia.addDays(1), QStringLiteral("D-3"), QStringLiteral("Silo"), QStringLiteral("Maíz"), 500, 3, QString(), QString()});
        QCOMPARE(guardar_relacion_materia(g), 1);
        g = cargar_relacion_materia(1);
        QCOMPARE(int(g.lineas.size()), 2);
        QCOMPARE(g.lineas[0].documento, QStringLiteral("D-2"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó con Éxito l relación%'")), 2.0);

        // the form's totals at a date, the printout's at the period's last day
        const TotalesRelacion t = totales_relacion_materia(g.lineas, QDate(2024, 5, 1));
        QCOMPARE(t.subtotal, 4000.0);
        QCOMPARE(t.iva, 320.0);

        Hoja h;
        imprimir_relacion_materia_hoja(h, 1, g.desde, g.hasta, g.nombre_cliente);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Relación de Entregas de Materia Prima Periodo: 01/01/2024 Al 31/01/2024"));
        QCOMPARE(h.texto(3, 6), QStringLiteral("1"));
        QCOMPARE(h.texto(3, 7), QStringLiteral("Cliente Uno CA"));
        QCOMPARE(h.texto(5, 9), QStringLiteral("Cantidad Kg."));
        QCOMPARE(h.texto(1, 10), QStringLiteral("15/01/2024"));
        QCOMPARE(h.formula(7, 11), QStringLiteral("=(E11*F11)"));
        QCOMPARE(h.numero(7, 11), 1500.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("Total de Registros (2)"));
        QCOMPARE(h.texto(6, 13), QStringLiteral("IVA 16%:"));
        QCOMPARE(h.texto(7, 13), QStringLiteral("640,00"));
        QCOMPARE(h.texto(7, 14), QStringLiteral("4.640,00"));

        // the report: a block per relation and the general totals; another client's left out
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) "
                                  "VALUES ('V', 'C2', 'Otro', 'Otro', 0, 'C2')"));
        RelacionMateria o = r;
        o.tipo = QStringLiteral("V");
        o.codcli = QStringLiteral("C2");
        o.desde = QDate(2024, 1, 10);
        o.lineas.resize(1);
        QCOMPARE(guardar_relacion_materia(o), 2);
        reporte_relaciones_materia_hoja(h, QDate(2024, 1, 1), QDate(2024, 1, 31), QString(), QString());
        QCOMPARE(h.texto(1, 6), QStringLiteral("Relación Número 2"));
        const int ultima = h.filas();
        QCOMPARE(h.texto(1, ultima - 2), QStringLiteral("Total de Registros (3)"));
        QCOMPARE(h.texto(7, ultima - 2), QStringLiteral("6.500,00"));
        QCOMPARE(h.texto(7, ultima), QStringLiteral("7.540,00"));
        reporte_relaciones_materia_hoja(h, QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("J"), QStringLiteral("C1"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("Relación Número 1"));
        QCOMPARE(h.texto(7, h.filas()), QStringLiteral("4.640,00"));
        // a rate with decimals is written the regional way
        c.ejecutar(QStringLiteral("UPDATE iva SET valor = 12.5 WHERE Tipoiva = 'A'"));
        imprimir_relacion_materia_hoja(h, 1, g.desde, g.hasta, g.nombre_cliente);
        QCOMPARE(h.texto(6, 13), QStringLiteral("IVA 12,5%:"));
        QCOMPARE(h.texto(7, 13), QStringLiteral("500,00"));

        // deleting takes its lines along
        eliminar_relacion_materia(1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_relmat")), 1.0);
        QVERIFY(!cargar_relacion_materia(1).existe);
    }
};

MORVEL_TEST_DB(PruebaTransporte)
#include "prueba_transporte.moc"
