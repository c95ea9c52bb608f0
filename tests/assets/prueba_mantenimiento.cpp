// Maintenance: the request status rules (save, approve, delete leaving its notes), the department's
// processing that approval waits for, the months of a plan, the supplies report grouped by a
// column some requests leave empty, and the asset and machine reports.
#include "assets/activos.h"
#include "assets/frm_reportes_mantenimiento.h"
#include "assets/mantenimiento.h"
#include "assets/reportes_mantenimiento.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QDateEdit>

#include <map>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int fila_con(const Hoja& h, int col, const QString& t) {
    for (int f = 1; f <= h.filas(); ++f)
        if (h.texto(col, f) == t) return f;
    return 0;
}

// One stock movement with one line, tied to a request (0: none), an asset and a machine.
void movimiento(int id, int solicitud, const QDate& fecha, double cantidad, double precio, const QVariant& af = {},
                const QVariant& maq = {}) {
    sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_mtto, mi_af, mi_gaf, mi_maq) "
                       "VALUES (?, 1, -1, ?, ?, ?, ?, ?)"),
        {id, fecha, solicitud > 0 ? QVariant(solicitud) : QVariant(), af, af.isNull() ? QVariant() : QVariant(1), maq});
    sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, mid_precio) "
                       "VALUES (?, 1, -1, 'T1', 'Tornillo', ?, ?)"),
        {id, cantidad, precio});
}

}  // namespace

class PruebaMesesPlan : public QObject {
    Q_OBJECT
private slots:
    void meses() {
        const QDate noviembre(2024, 11, 20);
        QCOMPARE(meses_plan_mantenimiento(1, 2, noviembre), QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12"));
        QCOMPARE(meses_plan_mantenimiento(2, 2, noviembre), QStringLiteral("11;1;3;5;7;9"));
        QCOMPARE(meses_plan_mantenimiento(3, 2, noviembre), QStringLiteral("11;2;5;8"));
        QCOMPARE(meses_plan_mantenimiento(4, 2, noviembre), QStringLiteral("11;3;7"));
        QCOMPARE(meses_plan_mantenimiento(5, 2, noviembre), QStringLiteral("11;4"));
        QCOMPARE(meses_plan_mantenimiento(6, 2, noviembre), QStringLiteral("11;5"));
        QCOMPARE(meses_plan_mantenimiento(7, 2, QDate(2024, 3, 9)), QStringLiteral("3"));
    }
};

class PruebaMantenimiento : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }
    int nueva(const QString& obs = QStringLiteral("Fuga")) {
        SolicitudMantenimiento s;
        s.fecha = QDate(2024, 5, 2);
        s.trabajador = 41;
        s.departamento = 3;
        s.observacion = obs;
        return guardar_solicitud(conexion(), s, QStringLiteral("CONTABLE"));
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (41, 'Ana', 'Paz')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, dpto, comision) VALUES (42, 'Luis', 'Mar', 3, 2.5)"));
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES ('EQUIPOS')"));
        sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, foto, af_adqui) VALUES (1, 'A1', 'Torno', '', '2024-01-01')"));
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("det_mov_inv"), QStringLiteral("enc_mov_inv"), QStringLiteral("nota_mtto"), QStringLiteral("sol_mtto"),
                QStringLiteral("plan_mtto")});
    }
    void cleanup() { guion().verificar(); }

    void estados_de_la_solicitud() {
        const int id = nueva();
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(man_status, '/', man_status2, '/', man_tipo, '/', man_usuario) FROM sol_mtto")),
                 QStringLiteral("PENDIENTE/PENDIENTE/0/CONTABLE"));
        SolicitudMantenimiento s = leer_solicitud(conexion(), id);
        // Pending in maintenance: cannot be approved, can be deleted.
        QCOMPARE(motivo_no_aprobar(s), QStringLiteral("La Solicitud se encuentra en status PENDIENTE No puede ser modificada"));
        QVERIFY(motivo_no_eliminar(s).isEmpty());
        // Processed by the maintenance department: approval is reachable, deleting is not.
        procesar_solicitud(conexion(), id, QDate(2024, 5, 9), 7, QVariant());
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(man_status2, ' ', man_area) FROM sol_mtto")), QStringLiteral("PROCESADO 7"));
        s = leer_solicitud(conexion(), id);
        QCOMPARE(motivo_no_eliminar(s), QStringLiteral("La Solicitud se encuentra en status PROCESADO No puede ser modificada"));
        // A correction keeps type, user and statuses.
        s.observacion = QStringLiteral("Fuga grande");
        guardar_solicitud(conexion(), s, QStringLiteral("OTRO"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(man_obs, '/', man_usuario, '/', man_status2) FROM sol_mtto")),
                 QStringLiteral("Fuga grande/CONTABLE/PROCESADO"));
        aprobar_solicitud(conexion(), id);
        s = leer_solicitud(conexion(), id);
        QCOMPARE(s.status, QStringLiteral("APROBADO"));
        QCOMPARE(motivo_no_aprobar(s), QStringLiteral("La Solicitud se encuentra en status PROCESADO No puede ser modificada"));
        QVERIFY_THROWS_EXCEPTION(ErrorActivo, procesar_solicitud(conexion(), id, QDate(), QVariant(), QVariant()));
        QCOMPARE(motivo_no_aprobar(SolicitudMantenimiento{}), QStringLiteral("No hay información que aprobar"));
        QCOMPARE(motivo_no_eliminar(SolicitudMantenimiento{}), QStringLiteral("No hay información que eliminar"));
    }

    void eliminar_deja_sus_notas() {
        const int id = nueva(), otra = nueva();
        guardar_nota_mantenimiento(conexion(), 0, id, QDate(2024, 5, 3), QStringLiteral("Llamar"));
        const int n = guardar_nota_mantenimiento(conexion(), 0, otra, QDate(2024, 5, 3), QStringLiteral("Queda"));
        guardar_nota_mantenimiento(conexion(), n, otra, QDate(2024, 5, 4), QStringLiteral("Queda editada"));
        eliminar_solicitud(conexion(), id);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM sol_mtto")), 1);
        QCOMPARE(texto(QStringLiteral("SELECT not_obs FROM nota_mtto WHERE not_mid = ?"), {id}), QStringLiteral("Llamar"));
        QCOMPARE(texto(QStringLiteral("SELECT not_obs FROM nota_mtto WHERE not_mid = ?"), {otra}), QStringLiteral("Queda editada"));
    }

    void movimiento_de_la_solicitud() {
        const int id = nueva();
        movimiento(5, 0, QDate(2024, 5, 3), 2, 10);
        QVERIFY(asignar_movimiento_solicitud(conexion(), 5, 1, -1, id));
        QVERIFY(!asignar_movimiento_solicitud(conexion(), 5, 1, 1, id));  // no entry movement 5
        QCOMPARE(contar(QStringLiteral("SELECT mi_mtto FROM enc_mov_inv WHERE mi_id = 5")), id);
    }

    void plan_inserta_y_actualiza() {
        PlanMantenimiento p;
        p.maquina = 4;
        p.frecuencia = 7;
        p.semana = 3;
        p.comentario = QStringLiteral("Engrase");
        const int id = guardar_plan_mantenimiento(conexion(), p, QDate(2024, 3, 20), QStringLiteral("Ana"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(pm_periodo, '/', pm_activo, '/', pm_usuario) FROM plan_mtto WHERE pm_af IS NULL AND pm_gaf IS NULL")),
                 QStringLiteral("3/-1/Ana"));
        p.id = id;
        p.frecuencia = 1;
        p.activo_plan = false;
        QCOMPARE(guardar_plan_mantenimiento(conexion(), p, QDate(2024, 4, 2), QStringLiteral("Otro")), id);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(pm_mes, '/', pm_activo, '/', pm_usuario, '/', DAY(pm_fecha), '/', MONTH(pm_fecha)) FROM plan_mtto")),
                 QStringLiteral("1/0/Ana/3/4"));
    }

    void insumos_agrupados_con_valores_vacios() {
        const int a = nueva(), b = nueva();
        procesar_solicitud(conexion(), a, QDate(2024, 5, 9), 7, QVariant());
        movimiento(1, a, QDate(2024, 5, 3), 2, 10);
        movimiento(2, b, QDate(2024, 5, 4), 1, 5);
        movimiento(3, b, QDate(2024, 4, 1), 3, 1);  // outside the period, listed with its request
        Hoja h;
        generar_reporte_insumos(conexion(), h, QDate(2024, 5, 1), QDate(2024, 5, 31), AgrupacionInsumos::Area);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Listado de Insumos por mantenimiento  desde 01/05/2024 Al 31/05/2024"));
        int titulos = 0;
        for (int f = 6; f <= h.filas(); ++f) titulos += h.texto(1, f).startsWith(QStringLiteral("7 ")) || (h.texto(2, f + 1) == QStringLiteral("Código") && h.texto(1, f).isEmpty());
        QCOMPARE(titulos, 2);  // area 7's heading and the empty one
        // Request b has no area: its lines come under an empty heading, the report goes on.
        QStringList totales;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(4, f) == QStringLiteral("Totales")) totales << QString::number(h.numero(7, f));
        totales.sort();
        QCOMPARE(totales, (QStringList{"20", "8"}));
        // One block per request: its lines whatever their date.
        generar_reporte_insumos(conexion(), h, QDate(2024, 5, 1), {}, AgrupacionInsumos::Solicitud);
        int bloques = 0;
        for (int f = 1; f <= h.filas(); ++f) bloques += h.texto(1, f) == QStringLiteral("Tipo Mtto");
        QCOMPARE(bloques, 2);
    }

    // The form: a build lists and locks; without dates it says so and drops the rows after the
    // heading.
    void insumos_sin_fechas() {
        movimiento(1, nueva(), QDate::currentDate(), 2, 10);
        FrmRInsMtto frm;
        // "Ver" leaves the focus where it is
        QVERIFY(activar_ventana(frm));
        frm.DTPHasta->setFocus();
        frm.VerReporte();
        QCOMPARE(frm.focusWidget(), frm.DTPHasta);
        QVERIFY(frm.hoja().filas() > 5);
        QVERIFY(frm.hoja().bloqueada(1, 5));
        frm.DTPDesde->setDate(frm.DTPDesde->minimumDate());
        frm.DTPHasta->setDate(frm.DTPHasta->minimumDate());
        guion().esperar_mensaje(QStringLiteral("Debe especificar una fecha"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().filas(), 5);
        QCOMPARE(frm.hoja().columnas(), 8);
    }

    // By area: each group lists the lines of its own requests, the requests in the order of their
    // first movement of the period (written out of their numbers' and dates' order), and every
    // line's cells carry the house cell styles.
    void insumos_por_area_cada_grupo_sus_solicitudes() {
        const QVariant areas[] = {8, 7, QVariant(), 7, 8, 7};
        const int dias[] = {20, 3, 10, 25, 1, 12};
        int ids[6];
        for (int i = 0; i < 6; ++i) {
            const int id = ids[i] = nueva();
            if (!areas[i].isNull()) procesar_solicitud(conexion(), id, QDate(2024, 5, 28), areas[i], QVariant());
            // the price names the request
            movimiento(10 + i, id, QDate(2024, 5, dias[i]), 1 + i, id);
            if (i == 1) movimiento(20, id, QDate(2024, 5, 30), 0.5, id);
        }
        Hoja h;
        generar_reporte_insumos(conexion(), h, QDate(2024, 5, 1), QDate(2024, 5, 31), AgrupacionInsumos::Area);
        // the prices of each group's lines, by the group's heading
        std::map<QString, QList<int>> en_hoja;
        QString grupo;
        bool lineas = false;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.texto(1, f) == QStringLiteral("Fecha") && h.texto(2, f) == QStringLiteral("Código")) {
                grupo = h.texto(1, f - 1).trimmed();
                en_hoja[grupo];
                lineas = true;
            } else if (h.texto(4, f) == QStringLiteral("Totales")) {
                lineas = false;
            } else if (lineas) {
                en_hoja[grupo] << int(h.numero(6, f));
            }
        }
        // each group's requests by the day of their first movement of the period (the one with
        // two movements by its first), on both back ends
        const std::map<QString, QList<int>> esperado{
            {QStringLiteral("7"), {ids[1], ids[1], ids[5], ids[3]}}, {QStringLiteral("8"), {ids[4], ids[0]}}, {QString(), {ids[2]}}};
        QCOMPARE(en_hoja, esperado);
        // by request too: the blocks by the day of their first movement
        {
            Hoja por_solicitud;
            generar_reporte_insumos(conexion(), por_solicitud, QDate(2024, 5, 1), QDate(2024, 5, 31), AgrupacionInsumos::Solicitud);
            QList<int> orden;
            for (int f = 1; f <= por_solicitud.filas(); ++f)
                if (por_solicitud.texto(1, f) == QStringLiteral("Id")) orden << int(por_solicitud.numero(2, f));
            QCOMPARE(orden, (QList<int>{ids[4], ids[1], ids[2], ids[5], ids[0], ids[3]}));
        }
        // the house styles: a text and a number cell written by the house writers on a new sheet
        Hoja modelo;
        escribir_celda_texto(modelo, 1, 1, QStringLiteral("x"), false, 9, true, false, false, false);
        escribir_celda_numero(modelo, 2, 1, 1, false, 9, true, false);
        int vistas = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.tipo(6, f) != TipoCelda::Numero || h.texto(4, f) == QStringLiteral("Totales")) continue;
            ++vistas;
            for (int col : {1, 2, 3}) QVERIFY(h.estilo(col, f) == modelo.estilo(1, 1));
            for (int col : {5, 6, 7}) QVERIFY(h.estilo(col, f) == modelo.estilo(2, 1));
        }
        QCOMPARE(vistas, 7);
        // every group's headings and totals styled as the first group's, which the house writers wrote
        int encabezado = 0, total = 0, grupos = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            const bool es_encabezado = h.texto(1, f) == QStringLiteral("Fecha") && h.texto(2, f) == QStringLiteral("Código");
            const bool es_total = h.texto(4, f) == QStringLiteral("Totales");
            if (!es_encabezado && !es_total) continue;
            int& primera = es_encabezado ? encabezado : total;
            grupos += es_encabezado;
            if (!primera) primera = f;
            for (int col = 1; col <= 8; ++col) QVERIFY(h.estilo(col, f) == h.estilo(col, primera));
        }
        QCOMPARE(grupos, 3);
        QVERIFY(h.estilo(1, encabezado).negrita && h.estilo(1, encabezado).color_fondo.isValid() && h.estilo(7, total).abajo.estilo == EstiloBorde::Fino);
    }

    // By request: every block names its requester and lists its own lines, and the worker data the requester's look-up
    // leaves behind (department, commission) are those of the last request listed.
    void insumos_por_solicitud_solicitantes() {
        const int a = nueva();
        SolicitudMantenimiento otra;
        otra.fecha = QDate(2024, 5, 2);
        otra.trabajador = 42;
        otra.departamento = 3;
        const int b = guardar_solicitud(conexion(), otra, QStringLiteral("CONTABLE"));
        const int c = nueva();
        movimiento(1, a, QDate(2024, 5, 3), 2, 10);
        movimiento(2, b, QDate(2024, 5, 4), 1, 5);
        movimiento(3, c, QDate(2024, 5, 5), 3, 1);
        movimiento(4, a, QDate(2024, 5, 6), 1, 7);
        traspaso().codigo_clasificacion = -1;
        traspaso().activo_fijo_valor2 = -1;
        Hoja h;
        generar_reporte_insumos(conexion(), h, QDate(2024, 5, 1), QDate(2024, 5, 31), AgrupacionInsumos::Solicitud);
        QStringList solicitantes;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(4, f) == QStringLiteral("Solicitante")) solicitantes << h.texto(5, f);
        QCOMPARE(solicitantes.size(), 3);
        // each block its own request's lines, a request's movements in their order
        QStringList totales;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(4, f) == QStringLiteral("Totales")) totales << QString::number(h.numero(7, f));
        totales.sort();
        QCOMPARE(totales, (QStringList{"27", "3", "5"}));
        const int primera = fila_con(h, 1, QStringLiteral("03/05/2024"));
        QVERIFY(primera > 0);
        QCOMPARE(h.texto(1, primera + 1), QStringLiteral("06/05/2024"));
        const bool luis_al_final = solicitantes.last() == QStringLiteral("Luis Mar");
        solicitantes.sort();
        QCOMPARE(solicitantes, (QStringList{"Ana Paz", "Ana Paz", "Luis Mar"}));
        QCOMPARE(traspaso().codigo_clasificacion, luis_al_final ? 3 : 0);
        QCOMPARE(traspaso().activo_fijo_valor2, luis_al_final ? 2.5 : 0.0);
    }

    // By request: each block's department as its description (an accented one, an empty one, one
    // without a row), the same on a second report and whichever request names it first.
    void insumos_por_solicitud_departamentos() {
        sql(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des) VALUES (90, 'TALLER MECÁNICO'), (91, '')"));
        const int dptos[] = {91, 90, 92, 90, 91};
        std::map<int, int> de_solicitud;
        for (int i = 0; i < 5; ++i) {
            SolicitudMantenimiento s;
            s.fecha = QDate(2024, 5, 2);
            s.trabajador = 41;
            s.departamento = dptos[i];
            const int id = guardar_solicitud(conexion(), s, QStringLiteral("CONTABLE"));
            de_solicitud[id] = dptos[i];
            movimiento(i + 1, id, QDate(2024, 5, 3 + i), 1, 1);
        }
        for (int vez = 0; vez < 2; ++vez) {
            Hoja h;
            generar_reporte_insumos(conexion(), h, QDate(2024, 5, 1), QDate(2024, 5, 31), AgrupacionInsumos::Solicitud);
            int bloques = 0;
            for (int f = 1; f <= h.filas(); ++f) {
                if (h.texto(1, f) != QStringLiteral("Id")) continue;
                ++bloques;
                QCOMPARE(h.texto(1, f + 1), QStringLiteral("Dpto"));
                const int dpto = de_solicitud.at(int(h.numero(2, f)));
                QCOMPARE(h.texto(2, f + 1), dpto == 90 ? QStringLiteral("TALLER MECÁNICO") : QString());
            }
            QCOMPARE(bloques, 5);
        }
        sql(QStringLiteral("DELETE FROM dpto WHERE dpt_id IN (90, 91)"));
    }

    void mantenimiento_por_activo_y_maquina() {
        const int a = nueva();
        sql(QStringLiteral("INSERT INTO maquinaria (maq_id, maq_des, maq_loi) VALUES (4, 'Prensa', '')"));
        movimiento(1, a, QDate(2024, 5, 3), 2, 10, QStringLiteral("A1"), 4);
        movimiento(2, 0, QDate(2024, 5, 4), 1, 5, QStringLiteral("A1"), 4);  // no request: an empty "MTTO"
        Hoja h;
        generar_reporte_mantenimiento_activos(conexion(), h, QDate(2024, 5, 1), QDate(2024, 5, 31), QString(), QString());
        QVERIFY(fila_con(h, 1, QStringLiteral("A1 Torno")) > 0);
        int sin = 0, con = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.tipo(6, f) == TipoCelda::Numero && h.numero(6, f) == 5) sin = f;
            if (h.tipo(6, f) == TipoCelda::Numero && h.numero(6, f) == 10) con = f;
        }
        QVERIFY(sin > 0 && con > 0);
        QCOMPARE(h.texto(2, sin), QString());
        QCOMPARE(h.texto(2, con), QString::number(a));
        const int general = fila_con(h, 4, QStringLiteral("Totales General"));
        QCOMPARE(h.numero(7, general), 25.0);
        // A code typed without the search finds its group; one asset chosen: no general total.
        generar_reporte_mantenimiento_activos(conexion(), h, {}, {}, QStringLiteral("A1"), QString());
        QCOMPARE(h.numero(7, fila_con(h, 4, QStringLiteral("Totales"))), 25.0);
        QCOMPARE(fila_con(h, 4, QStringLiteral("Totales General")), 0);
        generar_reporte_mantenimiento_maquinas(conexion(), h, {}, {}, QString());
        QVERIFY(fila_con(h, 1, QStringLiteral("4 Prensa")) > 0);
        QCOMPARE(h.numero(5, fila_con(h, 4, QStringLiteral("Totales General"))), 3.0);
    }
};

MORVEL_TEST(PruebaMesesPlan)
MORVEL_TEST_DB(PruebaMantenimiento)
#include "prueba_mantenimiento.moc"
