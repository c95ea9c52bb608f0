// The production reports over one small plant: labour flat and grouped, orders with produced and
// balance, continuous production with its components, components against the bill of materials,
// the detailed cost, finished products with their follow-on orders and the articles invoiced to
// a client; and the forms' wiring (kept choices, refused runs, double-clicks).
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "production/formulas.h"
#include "production/frm_mano_obra.h"
#include "production/frm_orden_producc.h"
#include "production/frm_reportes_produccion.h"
#include "production/reportes_produccion.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <bit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2026, 5, 1), kHasta(2026, 5, 31);

struct Planta {
    int alm = 0, unidad = 0, maquina = 0, formula = 0;
    int mo1 = 0, mo2 = 0, mo3 = 0;
    int o1 = 0, o2 = 0;
};

void ejecutar(const QString& sql, const QVariantList& v = {}) { conexion().ejecutar(sql, v); }

// Two workers, two tasks, a machine, a bill of PT (2 C1 per unit; 0.5 C2 as waste), two orders
// of PT and labour records (one past midnight, one out of the period).
Planta planta() {
    Planta p;
    p.alm = almacen_prod(QStringLiteral("Planta"));
    p.unidad = unidad_prod(QStringLiteral("KG"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), p.alm, p.unidad);
    articulo_prod(QStringLiteral("C1"), QStringLiteral("Harina"), p.alm, p.unidad);
    articulo_prod(QStringLiteral("C2"), QStringLiteral("Sal"), p.alm);
    trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
    trabajador_prod(6, QStringLiteral("Luis"), QStringLiteral("Rey"));
    ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (21, 'Horneado', 2), (22, 'Amasado', 2)"));
    p.maquina = maquina_prod(QStringLiteral("HR"), QStringLiteral("Horno"));
    Formula f;
    f.enc_art = QStringLiteral("PT");
    f.enc_maq = p.maquina;
    f.enc_cant = 1;
    f.enc_uni = p.unidad;
    f.enc_obser = QStringLiteral("Pan base");
    p.formula = guardar_formula(f);
    ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant, ren_merma) VALUES "
                            "(?, 'C1', 'Harina', ?, 2, 0), (?, 'C2', 'Sal', ?, 0.5, 1), (?, 'C1', 'Harina', ?, 9, 0)"),
             {p.formula, p.unidad, p.formula, p.unidad, p.formula, p.unidad});
    p.o1 = orden_prod(p.formula, QStringLiteral("PT"), 10, QDate(2026, 5, 3), QStringLiteral("PENDIENTE"), 5);
    p.o2 = orden_prod(p.formula, QStringLiteral("PT"), 8, QDate(2026, 5, 4), QStringLiteral("PROCESADO"), 6);
    orden_prod(p.formula, QStringLiteral("PT"), 9, QDate(2026, 5, 4), QStringLiteral("PENDIENTE"), 77);  // worker missing

    auto mo = [&](const QDate& d, int trab, const QVariant& maq, const QTime& hi, const QTime& hf, double cp, double cd,
                  const QString& estado, int tarea, int orden) {
        const int id = mano_obra_prod(d, trab, maq, hi, hf, cp, cd, estado, QStringLiteral("L1"), {}, QStringLiteral("obs"));
        ejecutar(QStringLiteral("UPDATE mano_obra SET mo_tipo = ?, mo_op = ? WHERE mo_id = ?"), {tarea, orden, id});
        return id;
    };
    p.mo1 = mo(QDate(2026, 5, 3), 5, p.maquina, QTime(8, 0), QTime(9, 30), 10, 1, QStringLiteral("PENDIENTE"), 21, p.o1);
    p.mo2 = mo(QDate(2026, 5, 4), 6, {}, QTime(22, 0), QTime(6, 0), 20, 0, QStringLiteral("PROCESADO"), 22, p.o2);
    p.mo3 = mo(QDate(2026, 5, 5), 5, {}, QTime(8, 0), QTime(8, 50), 5, 0, QStringLiteral("PENDIENTE"), 22, p.o2);
    mo(QDate(2026, 6, 10), 5, {}, QTime(8, 0), QTime(9, 0), 99, 0, QStringLiteral("PENDIENTE"), 21, p.o1);
    return p;
}

// A production entry of PT flagged as production, with its worker, task and times; the exit
// movements of its components point to it.
int produccion(const Planta& p, const QDate& d, double cantidad, int trabajador, int tarea, const QVariant& hi, const QVariant& hf,
               int batch, int prod = -1) {
    const int mov = movimiento_prod(p.alm, 1, d, QStringLiteral("PT"), cantidad, 1);
    ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_batch = ?, mi_prod = ?, mi_id_trab = ?, mi_tarea = ?, mi_hini = ?, mi_hfin = ? "
                            "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
             {batch, prod, trabajador, tarea, hi, hf, mov, p.alm});
    return mov;
}

void consumo(const Planta& p, int entrada, const QDate& d, const QString& articulo, double cantidad, int merma) {
    const int mov = movimiento_prod(p.alm, -1, d, articulo, cantidad, 0);
    ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = -1"),
             {entrada, p.alm, mov, p.alm});
    ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_merma = ? WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = -1"),
             {merma, mov, p.alm});
}

// A double's bits, so two figures compare exactly.
quint64 bits(double d) { return std::bit_cast<quint64>(d); }

QStringList fila(const Hoja& h, int f, std::initializer_list<int> columnas) {
    QStringList r;
    for (int c : columnas) r << h.texto(c, f);
    return r;
}

FiltroListadoProduccion periodo_mayo(int grupo) {
    FiltroListadoProduccion f;
    f.desde = kDesde;
    f.hasta = kHasta;
    f.grupo = grupo;
    return f;
}

// Whether a filter of the form is captioned with the text.
bool tiene_etiqueta(const QWidget& forma, const QString& texto) {
    for (const QLabel* l : forma.findChildren<QLabel*>())
        if (l->text() == texto) return true;
    return false;
}

}  // namespace

class PruebaReportesProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_produccion();
        for (const char* s : {"ManoObra", "RepProd"})
            for (const char* k : {"status", "grupo"}) borrar_ajuste(QStringLiteral("Corvina"), QString::fromLatin1(s), QString::fromLatin1(k));
    }
    void cleanup() { guion().verificar(); }

    void mano_obra_plana_y_agrupada() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        Hoja h;
        reporte_mano_obra(h, periodo_mayo(0));
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Mano de Obra al 31/05/2026 "));
        QCOMPARE(h.filas_fijas(), 6);
        QCOMPARE(fila(h, 6, {1, 4, 7, 12, 13, 14}), (QStringList{"Fecha", "Trabajador", "Recurso", "H. Duración", "Producido", "Desviado"}));
        // the June record is left out; the night shift counts through midnight
        QCOMPARE(h.filas(), 10);
        QCOMPARE(fila(h, 7, {2, 4, 7, 10, 11, 12}),
                 (QStringList{"Horneado", "Ana Paz", QString::number(p.maquina) + " Horno", "08:00", "09:30", "1.50"}));
        QCOMPARE(fila(h, 8, {4, 7, 12}), (QStringList{"Luis Rey", " ", "8.00"}));
        QCOMPARE(h.numero(12, 9), 0.83);
        QCOMPARE((QList<int>{mano_obra_de_fila(h, 7), mano_obra_de_fila(h, 8), mano_obra_de_fila(h, 9), mano_obra_de_fila(h, 10),
                             mano_obra_de_fila(h, 6)}),
                 (QList<int>{p.mo1, p.mo2, p.mo3, 0, 0}));
        QCOMPARE(h.texto(11, 10), QStringLiteral("Totales:"));
        QCOMPARE(h.formula(12, 10), QStringLiteral("=SUM(L7:L9)"));
        QCOMPARE(h.numero(12, 10), 10.33);
        QCOMPARE(h.numero(13, 10), 35.0);
        QCOMPARE(h.numero(14, 10), 1.0);

        // per worker: a block per worker with its own totals over its own rows
        reporte_mano_obra(h, periodo_mayo(1));
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Pedidos al 31/05/2026 "));
        QCOMPARE(h.columnas(), 14);
        QCOMPARE(h.texto(1, 6), QStringLiteral("5 Ana Paz"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Recurso"));
        QCOMPARE(fila(h, 8, {4, 14}), (QStringList{QString::number(p.maquina) + " Horno", "L1  obs"}));
        QCOMPARE(h.texto(9, 10), QStringLiteral("Totales:"));
        QCOMPARE(h.formula(10, 10), QStringLiteral("=SUM(J8:J9)"));
        QCOMPARE(h.numero(11, 10), 15.0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("6 Luis Rey"));
        QCOMPARE(h.formula(11, 14), QStringLiteral("=SUM(K13:K13)"));
        QCOMPARE(mano_obra_de_fila(h, 13), p.mo2);
        QCOMPARE(h.filas(), 14);

        // per task, with a worker, a task and a status: one block, and the subtitle names them
        FiltroListadoProduccion f = periodo_mayo(2);
        f.trabajador = QStringLiteral("5");
        f.nombre_trabajador = QStringLiteral("Ana Paz");
        f.tarea = 22;
        f.descripcion_tarea = QStringLiteral("Amasado");
        f.estado = QStringLiteral("PENDIENTE");
        reporte_mano_obra(h, f);
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Pedidos al 31/05/2026 Trabajador Ana Paz Recurso Amasado"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("22 Amasado"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Responsable"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("5 Ana Paz"));
        QCOMPARE(mano_obra_de_fila(h, 8), p.mo3);
        QCOMPARE(h.filas(), 9);

        // nothing in the period: the flat listing ends with its totals under the header row
        f = periodo_mayo(0);
        f.desde = QDate(2027, 1, 1);
        f.hasta.reset();
        reporte_mano_obra(h, f);
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Mano de Obra al  "));
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(11, 7), QStringLiteral("Totales:"));
        QCOMPARE(h.numero(12, 7), 0.0);
    }

    // The company logo of the reports that show it: column 1 from row 2, one column wide and
    // three rows high, the heading texts beside it.
    void logo_del_encabezado() {
        EmpresaPrueba e(Esquema::Completa);
        ejecutar(QStringLiteral("UPDATE empresa SET foto = ?"), {QByteArray("logo de la empresa")});
        const auto logo = [](const Hoja& h) {
            const Rango* r = h.union_en(1, 2);
            return r ? QList<int>{r->columna1, r->fila1, r->columna2, r->fila2} : QList<int>{};
        };
        Hoja h;
        for (int grupo : {0, 1}) {
            reporte_mano_obra(h, periodo_mayo(grupo));
            QCOMPARE(logo(h), (QList<int>{1, 2, 1, 4}));
            QVERIFY(!h.union_en(1, 5));
            QVERIFY(h.texto(2, 4).startsWith(QStringLiteral("Listado de ")));
        }
        reporte_ordenes_produccion(h, periodo_mayo(0));
        QCOMPARE(logo(h), (QList<int>{1, 2, 1, 4}));
        reporte_produccion_continua(h, periodo_mayo(0));
        QCOMPARE(logo(h), (QList<int>{1, 2, 1, 4}));
        FiltroComponentesProducido c;
        c.desde = kDesde;
        c.hasta = kHasta;
        reporte_componentes_producido(h, c);
        QCOMPARE(logo(h), (QList<int>{1, 2, 1, 4}));
        QCOMPARE(h.texto(2, 4), QStringLiteral("Comparativo Producción vs Componentes"));
    }

    // Inexact and negative amounts come out to the bit as a plain read of the stored columns
    // gives them, dates and expiries as stored, and records with the same times their hours
    // alike (one through midnight).
    void mano_obra_con_montos_inexactos() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        const int a = mano_obra_prod(QDate(2026, 5, 20), 6, {}, QTime(7, 15), QTime(16, 50), 12.34, -0.01, QStringLiteral("PENDIENTE"),
                                     QStringLiteral("L9"), QDate(2027, 2, 28), QStringLiteral("a"));
        const int b = mano_obra_prod(QDate(2026, 5, 21), 6, {}, QTime(7, 15), QTime(16, 50), 0.125, 1.0 / 3, QStringLiteral("PENDIENTE"),
                                     QStringLiteral("L9"), {}, QStringLiteral("b"));
        const int c = mano_obra_prod(QDate(2026, 5, 21), 6, {}, QTime(23, 40), QTime(0, 5), 7e5 + 0.07, 0, QStringLiteral("PENDIENTE"),
                                     {}, {}, {});
        for (int id : {a, b, c}) ejecutar(QStringLiteral("UPDATE mano_obra SET mo_tipo = 22 WHERE mo_id = ?"), {id});
        auto leida = [](const char* columna, int id) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT %1 FROM mano_obra WHERE mo_id = ?").arg(QLatin1String(columna)), {id});
            return bits(rs.doble(QLatin1String(columna)));
        };
        Hoja h;
        reporte_mano_obra(h, periodo_mayo(1));
        // Luis Rey's block: his record of the 4th, then the three new ones in date and number order
        QCOMPARE(h.texto(1, 11), QStringLiteral("6 Luis Rey"));
        QCOMPARE(mano_obra_de_fila(h, 13), p.mo2);
        const int filas[] = {14, 15, 16};
        const int ids[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(mano_obra_de_fila(h, filas[i]), ids[i]);
            QCOMPARE(bits(h.numero(11, filas[i])), leida("mo_cp", ids[i]));
            QCOMPARE(bits(h.numero(12, filas[i])), leida("mo_cd", ids[i]));
        }
        QCOMPARE(fila(h, 14, {1, 8, 9, 10, 14}), (QStringList{"20/05/2026", "07:15", "16:50", "9.58", "L9 28/02/2027 a"}));
        QCOMPARE(fila(h, 15, {1, 10, 14}), (QStringList{"21/05/2026", "9.58", "L9  b"}));
        QCOMPARE(fila(h, 16, {10, 14}), (QStringList{"0.42", ""}));
        QCOMPARE(bits(h.numero(10, 15)), bits(horas_trabajadas(QTime(7, 15), QTime(16, 50))));
        QCOMPARE(bits(h.numero(10, 16)), bits(horas_trabajadas(QTime(23, 40), QTime(0, 5))));
    }

    void formulario_mano_obra() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ManoObra"), QStringLiteral("grupo"), QStringLiteral("9"));
        {
            FrmRepMot f;
            QCOMPARE(f.cmbGrupo->currentIndex(), 0);  // an index naming no item: the first item
            QCOMPARE(f.cmbTarea->itemText(0), QStringLiteral("(Seleccione)"));
            f.DTPDesde->setDate(kDesde);
            f.DTPHasta->setDate(kHasta);
            f.cmbStatus->setCurrentIndex(2);
            f.cmbGrupo->setCurrentIndex(2);
            f.cmbTarea->setCurrentIndex(f.cmbTarea->findText(QStringLiteral("Amasado"), Qt::MatchStartsWith));

            // the worker box: a search gives the code and the name beside it; a search closed
            // without a choice leaves the box as it was; leaving the box names a numeric code only
            QVERIFY(qobject_cast<QLabel*>(f.findChild<QWidget*>(QStringLiteral("lblNombre"))));
            registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
            auto elegir = [](const QString& codigo, int* tipo) {
                return [codigo, tipo](QDialog&) {
                    *tipo = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = codigo;
                    return int(QDialog::Accepted);
                };
            };
            int tipo = 0;
            QTest::keyClicks(f.txtcodcli, QStringLiteral("Ana"));
            guion().responder_modal(elegir(QStringLiteral("5"), &tipo), QStringLiteral("FrmBusAsi"));
            QTest::keyClick(f.txtcodcli, Qt::Key_Return);
            QCOMPARE(tipo, 10);
            QCOMPARE(f.txtcodcli->text(), QStringLiteral("5"));
            QCOMPARE(f.lblNombre->text(), QStringLiteral("Ana Paz"));
            guion().responder_modal(elegir(QString(), &tipo), QStringLiteral("FrmBusAsi"));
            QTest::keyRelease(f.txtcodcli, Qt::Key_F4);
            guion().verificar();
            QCOMPARE(f.txtcodcli->text(), QStringLiteral("5"));
            QCOMPARE(f.lblNombre->text(), QStringLiteral("Ana Paz"));
            auto salir = [&f](const QString& texto) {
                f.txtcodcli->setText(texto);
                QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(f.txtcodcli, &fuera);
            };
            for (const auto& [texto, nombre] : std::vector<std::pair<QString, QString>>{
                     {QStringLiteral("6"), QStringLiteral("Luis Rey")}, {QStringLiteral("99"), QString()},
                     {QStringLiteral("6"), QStringLiteral("Luis Rey")}, {QStringLiteral("Luis"), QString()}}) {
                salir(texto);
                QCOMPARE(f.lblNombre->text(), nombre);
            }
            salir(QString());
            f.VerReporte();
            QCOMPARE(f.hoja().texto(2, 4), QStringLiteral("Listado de Pedidos al 31/05/2026 Recurso Amasado"));
            QCOMPARE(f.hoja().texto(4, 8), QStringLiteral("6 Luis Rey"));
            // a double-click opens the labour entry form on the record of the row
            registrar_formulario(QStringLiteral("FrmManoObra"), [] { return new FrmManoObra; });
            QString fecha, trabajador;
            guion().responder_modal(
                [&](QDialog& d) {
                    fecha = d.findChild<QDateEdit*>(QStringLiteral("DTPFecha"))->date().toString(Qt::ISODate);
                    trabajador = d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->text();
                    return 0;
                },
                QStringLiteral("FrmManoObra"));
            f.abrir_fila(8);
            QCOMPARE(traspaso_produccion().mano_obra_modo, p.mo2);
            QCOMPARE(fecha, QStringLiteral("2026-05-04"));
            QCOMPARE(trabajador, QStringLiteral("6"));
            f.abrir_fila(7);  // the header row opens nothing
            f.DTPDesde->setDate(f.DTPDesde->minimumDate());
            f.DTPHasta->setDate(f.DTPHasta->minimumDate());
            guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos una fecha"));
            f.VerReporte();
            QCOMPARE(f.hoja().filas(), 0);
        }
        // the choices of a run are those the continuous report opens with
        FrmRepPC pc;
        QVERIFY(tiene_etiqueta(pc, QStringLiteral("Artículo:")));
        QCOMPARE(pc.cmbStatus->currentIndex(), 2);
        QCOMPARE(pc.cmbGrupo->currentText(), QStringLiteral("Artículos"));
        FrmProdRep op;
        QCOMPARE(op.cmbGrupo->currentIndex(), 0);
    }

    void ordenes_producidas_y_saldo() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        entrada_produccion(p.alm, QDate(2026, 5, 6), QStringLiteral("PT"), 12, p.o2);  // produced beyond the order
        entrada_produccion(p.alm, QDate(2026, 5, 6), QStringLiteral("PT"), 3, p.o1);
        Hoja h;
        reporte_ordenes_produccion(h, periodo_mayo(0));
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Ordenes de Producción al 31/05/2026 "));
        QCOMPARE(h.filas(), 9);  // the order of a missing worker is left out
        QCOMPARE(fila(h, 7, {1, 2, 4, 5, 6, 7, 8}),
                 (QStringList{QString::number(p.o1), "PENDIENTE", "Ana Paz", QString::number(p.formula) + " Pan", "10.00", "3.00", "7.00"}));
        QCOMPARE(fila(h, 8, {6, 7, 8}), (QStringList{"8.00", "12.00", "-4.00"}));
        QCOMPARE(h.formula(8, 9), QStringLiteral("=SUM(H7:H8)"));
        QCOMPARE(h.numero(8, 9), 3.0);

        FiltroListadoProduccion f = periodo_mayo(1);
        f.codigo = QString::number(p.formula);
        f.descripcion_codigo = QStringLiteral("Pan / Nro Lote: 1");
        reporte_ordenes_produccion(h, f);
        QCOMPARE(h.texto(2, 4), QStringLiteral("Listado de Pedidos al 31/05/2026 Batch Pan / Nro Lote: 1"));
        QCOMPARE(fila(h, 6, {1}), QStringList{"5 Ana Paz"});
        QCOMPARE(fila(h, 7, {4, 6}), (QStringList{"Batch", "A Producir"}));
        QCOMPARE(h.texto(4, 8), QString::number(p.formula) + QStringLiteral(" Pan"));
        QCOMPARE(h.formula(7, 9), QStringLiteral("=SUM(G8:G8)"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("6 Luis Rey"));
        QCOMPARE(h.numero(8, 13), -4.0);

        // the form's batch box: leaving it describes the bill; a text that is not a number keeps the description
        FrmProdRep frm;
        QCOMPARE(frm.DTPDesde->date(), QDate::currentDate());
        frm.txtcodart->setText(QString::number(p.formula));
        salir_de(frm.txtcodart);
        QCOMPARE(frm.txtdescArt->text(), QStringLiteral("Pan / Nro Lote: 1"));
        frm.txtcodart->setText(QStringLiteral("x"));
        salir_de(frm.txtcodart);
        QCOMPARE(frm.txtdescArt->text(), QStringLiteral("Pan / Nro Lote: 1"));
    }

    void produccion_continua_con_componentes() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        const int p1 = produccion(p, QDate(2026, 5, 10), 10, 5, 21, QStringLiteral("08:30:00"), QStringLiteral("17:00:00"), p.formula);
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C1"), 25, 0);
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C2"), 3, -1);
        const int p2 = produccion(p, QDate(2026, 5, 11), 4, 6, 22, {}, {}, 0, -1);   // flagged, no times
        produccion(p, QDate(2026, 5, 12), 7, 6, 22, {}, {}, 0, 0);                   // not a production entry
        produccion(p, QDate(2026, 5, 12), 7, 77, 22, {}, {}, p.formula);             // worker missing

        Hoja h;
        FiltroListadoProduccion f = periodo_mayo(0);
        reporte_produccion_continua(h, f);
        QCOMPARE(h.filas(), 9);
        QCOMPARE(fila(h, 7, {2, 4, 7, 10, 11, 12, 13}),
                 (QStringList{"Horneado", "Ana Paz", "PT Pan", "08:30", "17:00", "8.50", "10.00"}));
        QCOMPARE(fila(h, 8, {10, 11, 12, 13}), (QStringList{"N/A", "N/A", "", "4.00"}));
        QCOMPARE(h.numero(15, 8), double(p2));
        QCOMPARE(h.formula(13, 9), QStringLiteral("=SUM(M7:M8)"));
        QCOMPARE(h.numero(13, 9), 14.0);

        f.componentes = true;
        reporte_produccion_continua(h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Fecha"));
        QCOMPARE(h.texto(13, 7), QStringLiteral("10.00"));
        QCOMPARE(fila(h, 8, {1, 3, 7, 8, 9}), (QStringList{"Código", "Descripción", "Unidad", "Cantidad", "Merma"}));
        QCOMPARE(fila(h, 9, {1, 3, 7, 8, 9}), (QStringList{"C1", "C1", "KG", "25.00", "No"}));
        QCOMPARE(fila(h, 10, {1, 7, 8, 9}), (QStringList{"C2", "", "3.00", "si"}));
        QCOMPARE(fila(h, 11, {7, 8}), (QStringList{"Total:", "28.00"}));
        // the entry without consumed components: its header, a "Total:" of 0 and an empty row
        QCOMPARE(h.texto(13, 14), QStringLiteral("4.00"));
        QCOMPARE(fila(h, 16, {7, 8}), (QStringList{"Total:", "0.00"}));
        QCOMPARE(h.texto(11, 18), QStringLiteral("Totales:"));
        QCOMPARE(h.numero(13, 18), 14.0);  // the component rows add nothing to the sums

        f = periodo_mayo(2);
        f.trabajador = QStringLiteral("6");
        f.nombre_trabajador = QStringLiteral("Luis Rey");
        reporte_produccion_continua(h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("PT Pan"));
        QCOMPARE(fila(h, 8, {4, 8, 11}), (QStringList{"6 Luis Rey", "N/A", "4.00"}));
        QCOMPARE(h.filas(), 9);

        // the form compares the article box as typed: a leading blank names no article
        FrmRepPC pc;
        pc.DTPDesde->setDate(kDesde);
        pc.DTPHasta->setDate(kHasta);
        pc.cmbStatus->setCurrentIndex(0);
        pc.cmbGrupo->setCurrentIndex(0);
        for (const auto& [codigo, filas] : {std::pair{"PT", 9}, std::pair{" PT", 7}}) {
            pc.txtcodart->setText(QString::fromLatin1(codigo));
            pc.VerReporte();
            QCOMPARE(pc.hoja().filas(), filas);
        }
    }

    // The consumed components of every listed entry come from one read: each entry gets the lines
    // of the exits related to it in its own warehouse, by exit movement and line key (not by the
    // order they were written), under each of its listed lines; an exit related to the entry's
    // number in another warehouse, or without a warehouse, is no one's.
    void componentes_consumidos_por_entrada() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        const int otro = almacen_prod(QStringLiteral("Terminados"));
        const int p1 = produccion(p, QDate(2026, 5, 10), 10, 5, 21, {}, {}, p.formula);
        const int p2 = produccion(p, QDate(2026, 5, 11), 4, 6, 22, {}, {}, p.formula);
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C1"), 25, 0);
        consumo(p, p2, QDate(2026, 5, 11), QStringLiteral("C1"), 8, 0);
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C2"), 3, -1);
        // p1's first exit gets a second line whose key is below its first line's (and above the
        // key of p1's second exit's line)
        const int x1 = contar_prod(QStringLiteral("SELECT MIN(mi_id) FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_tipo_mov = -1"), {p1});
        ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_id = 500 WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = -1"), {x1, p.alm});
        ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id, mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                "mid_merma) VALUES (400, ?, ?, -1, 'C2', 'C2', 7, 0)"),
                 {x1, p.alm});
        // p1's number in another warehouse, and without one
        const int x3 = movimiento_prod(p.alm, -1, QDate(2026, 5, 10), QStringLiteral("C1"), 90, 0);
        ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"), {p1, otro, x3, p.alm});
        const int x4 = movimiento_prod(p.alm, -1, QDate(2026, 5, 10), QStringLiteral("C1"), 91, 0);
        ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = NULL WHERE mi_id = ? AND mi_cod_alm = ?"), {p1, x4, p.alm});
        // p1 lists two lines of its product
        ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad) "
                                "VALUES (?, ?, 1, 'PT', 'PT', 2)"),
                 {p1, p.alm});

        Hoja h;
        FiltroListadoProduccion f = periodo_mayo(0);
        f.componentes = true;
        reporte_produccion_continua(h, f);
        const QStringList consumos_p1{"C2 7.00", "C1 25.00", "C2 3.00", "Total: 35.00"};
        auto bloque = [&](int desde, int filas) {
            QStringList r;
            for (int i = desde; i < desde + filas; ++i) {
                const QString codigo = h.texto(1, i).isEmpty() ? h.texto(7, i) : h.texto(1, i);
                r << codigo + QLatin1Char(' ') + h.texto(8, i);
            }
            return r;
        };
        // titles (6), the line (7), the components' titles (8), three components and the total, an empty row
        QCOMPARE(h.numero(15, 7), double(p1));
        QCOMPARE(h.texto(13, 7), QStringLiteral("10.00"));
        QCOMPARE(bloque(9, 4), consumos_p1);
        QCOMPARE(h.numero(15, 15), double(p1));
        QCOMPARE(h.texto(13, 15), QStringLiteral("2.00"));
        QCOMPARE(bloque(17, 4), consumos_p1);
        QCOMPARE(h.numero(15, 23), double(p2));
        QCOMPARE(bloque(25, 2), (QStringList{"C1 8.00", "Total: 8.00"}));
        QCOMPARE(h.filas(), 28);

        // one worker's entries: the other entry's components are not shown
        f.trabajador = QStringLiteral("6");
        reporte_produccion_continua(h, f);
        QCOMPARE(h.numero(15, 7), double(p2));
        QCOMPARE(bloque(9, 2), (QStringList{"C1 8.00", "Total: 8.00"}));
        QCOMPARE(h.filas(), 12);

        // components against produced: the entry's product is its first line by key, the
        // consumed lines in the same order
        FiltroComponentesProducido fc;
        fc.desde = kDesde;
        fc.hasta = kHasta;
        fc.produccion = p1;
        reporte_componentes_producido(h, fc);
        QCOMPARE(fila(h, 7, {1, 2}), (QStringList{"Cantidad", "10.000"}));
        QCOMPARE(fila(h, 9, {1, 5}), (QStringList{"C2", "7.000"}));
        QCOMPARE(fila(h, 10, {1, 5}), (QStringList{"C1", "25.000"}));
        QCOMPARE(fila(h, 11, {1, 5}), (QStringList{"C2", "3.000"}));
    }

    void componentes_contra_receta() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        movimiento_prod(p.alm, 1, QDate(2026, 5, 1), QStringLiteral("C1"), 100, 4);
        movimiento_prod(p.alm, 1, QDate(2026, 5, 1), QStringLiteral("C2"), 100, 2);
        const int p1 = produccion(p, QDate(2026, 5, 10), 10, 5, 21, {}, {}, p.formula);
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C1"), 25, 0);   // 5 above the recipe
        consumo(p, p1, QDate(2026, 5, 10), QStringLiteral("C2"), 3, -1);   // waste, below the recipe
        produccion(p, QDate(2026, 5, 11), 4, 5, 21, {}, {}, p.formula);    // nothing consumed: not written
        QCOMPARE(receta(QStringLiteral("C1"), 10, p.formula, 0), 20.0);
        QCOMPARE(receta(QStringLiteral("C2"), 10, p.formula, -1), 5.0);
        QCOMPARE(receta(QStringLiteral("C2"), 10, p.formula, 0), 0.0);

        FiltroComponentesProducido f;
        f.desde = kDesde;
        f.hasta = kHasta;
        f.dolar = 4;
        Hoja h;
        reporte_componentes_producido(h, f);
        QCOMPARE(fila(h, 6, {1, 2, 6, 7}), (QStringList{"Producto", "PT PT", "Movimiento", QString::number(p1)}));
        QCOMPARE(fila(h, 7, {1, 2, 7}), (QStringList{"Cantidad", "10.000", "10/05/2026"}));
        QCOMPARE(fila(h, 9, {1, 3, 4, 5, 6, 7, 8, 9}),
                 (QStringList{"C1", "-", "20.000", "25.000", "-5.000", "4.000", "-20.000", "-5.000"}));
        QCOMPARE(fila(h, 10, {1, 3, 4, 5, 6, 8}), (QStringList{"C2", "Si", "5.000", "3.000", "2.000", "0.000"}));
        QCOMPARE(fila(h, 11, {7, 8, 9}), (QStringList{"Total", "-20.000", "-5.000"}));
        QCOMPARE(h.filas(), 11);

        f.dolar = -2;  // a negative rate is a rate: the dollars change sign
        reporte_componentes_producido(h, f);
        QCOMPARE(fila(h, 11, {8, 9}), (QStringList{"-20.000", "10.000"}));
        f.tarea = 22;  // no production of that task
        reporte_componentes_producido(h, f);
        QCOMPARE(h.filas(), 5);

        // a rate of 0 stops the run at the first component row, the product rows written; a
        // rate left empty or not a number is taken as 1
        FrmProdvsRec frm;
        frm.DTPDesde->setDate(kDesde);
        frm.DTPHasta->setDate(kHasta);
        frm.txtDolar->setText(QStringLiteral("0"));
        guion().esperar_mensaje(QStringLiteral("División por cero"));
        frm.VerReporte();
        QCOMPARE(frm.txtDolar->text(), QStringLiteral("0"));
        QCOMPARE(frm.hoja().filas(), 8);
        QCOMPARE(frm.hoja().texto(1, 8), QStringLiteral("Código"));
        QVERIFY(frm.lblProcesar->isHidden());
        frm.txtDolar->setText(QStringLiteral("abc"));
        frm.VerReporte();
        QCOMPARE(frm.txtDolar->text(), QStringLiteral("1"));
        QCOMPARE(frm.hoja().texto(9, 9), QStringLiteral("-20.000"));
    }

    // Fractional, negative and zero quantities come out to the bit as a plain read of the stored
    // columns gives them, with the recipe's figures computed from those; every production's
    // rows are styled as the first one's.
    void componentes_con_cantidades_fraccionarias() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        const int p1 = produccion(p, QDate(2026, 5, 10), 7.0 / 3, 5, 21, {}, {}, p.formula);
        const std::vector<std::pair<QString, double>> lineas{
            {QStringLiteral("C1"), 1.0 / 3}, {QStringLiteral("C2"), 2.12345}, {QStringLiteral("C1"), -0.1}, {QStringLiteral("C1"), 0},
            {QStringLiteral("C1"), 123456.78901}};
        for (const auto& [articulo, cantidad] : lineas) consumo(p, p1, QDate(2026, 5, 10), articulo, cantidad, articulo == "C2" ? -1 : 0);
        const int p2 = produccion(p, QDate(2026, 5, 12), 0.1, 6, 21, {}, {}, p.formula);
        consumo(p, p2, QDate(2026, 5, 12), QStringLiteral("C1"), 0.7, 0);

        auto leida = [](const QString& sql, const QVariantList& v) {
            Recordset rs;
            rs.abrir(sql, v);
            return rs.doble(QStringLiteral("mid_cantidad"));
        };
        const double producido = leida(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_tipo_mov = 1"), {p1});
        std::vector<double> reales;
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_cantidad FROM det_mov_inv d INNER JOIN enc_mov_inv s ON s.mi_id = d.mid_id_mov "
                                    "AND s.mi_cod_alm = d.mid_cod_alm AND s.mi_tipo_mov = d.mid_tipo_mov WHERE s.mi_id_rel = ? "
                                    "ORDER BY s.mi_id, d.mid_id"),
                     {p1});
            for (; !rs.eof(); rs.siguiente()) reales.push_back(rs.doble(QStringLiteral("mid_cantidad")));
        }
        QCOMPARE(reales.size(), lineas.size());

        FiltroComponentesProducido f;
        f.desde = kDesde;
        f.hasta = kHasta;
        f.dolar = 3;
        Hoja h;
        reporte_componentes_producido(h, f);
        QCOMPARE(bits(h.numero(2, 7)), bits(producido));
        for (size_t i = 0; i < lineas.size(); ++i) {
            const int r = 9 + int(i);
            const double receta = lineas[i].first == "C2" ? 0.5 : 2.0;
            QCOMPARE(h.texto(1, r), lineas[i].first);
            QCOMPARE(bits(h.numero(5, r)), bits(reales[i]));
            QCOMPARE(bits(h.numero(4, r)), bits(receta * producido));
            QCOMPARE(bits(h.numero(6, r)), bits(receta * producido - reales[i]));
        }
        // no cost: no total row, and the second production follows directly
        const int r2 = 9 + int(lineas.size());
        QCOMPARE(fila(h, r2, {1, 6, 7}), (QStringList{"Producto", "Movimiento", QString::number(p2)}));
        QCOMPARE(fila(h, r2 + 1, {2, 7}), (QStringList{"0.100", "12/05/2026"}));
        QCOMPARE(fila(h, r2 + 3, {1, 3, 5}), (QStringList{"C1", "-", "0.700"}));
        QCOMPARE(h.filas(), r2 + 3);
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k) QVERIFY2(h.estilo(c, r2 + k) == h.estilo(c, 6 + k), qPrintable(QStringLiteral("%1 %2").arg(c).arg(k)));
        QVERIFY(h.estilo(4, 8).negrita && h.estilo(4, 8).alineacion_h == AlineacionH::Derecha && h.estilo(4, 8).color_fondo.isValid());
        QCOMPARE(h.estilo(3, 8).alineacion_h, AlineacionH::Centro);
        QCOMPARE(h.estilo(3, 9).alineacion_h, AlineacionH::Centro);
        QCOMPARE(h.estilo(7, 6).formato, QStringLiteral("0"));
    }

    void costo_detallado() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        movimiento_prod(p.alm, 1, QDate(2026, 1, 5), QStringLiteral("C1"), 10, 4);
        movimiento_prod(p.alm, 1, QDate(2026, 1, 5), QStringLiteral("C2"), 10, 3);
        ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, enc_cant, ren_cant, ren_cant_com) VALUES "
                                "(?, 'C2', 'Sal', ?, 1, 7, 0), (?, 'C1', 'Harina', ?, 1, 2, 0), (?, 'C2', 'Sal', ?, 1, 0.5, 0)"),
                 {p.o1, p.unidad, p.o2, p.unidad, p.o2, p.unidad});
        Hoja h;
        reporte_costo_produccion_detallado(h, QStringLiteral("PT"), QStringLiteral("Pan"), 5, QDate(2026, 6, 1));
        QCOMPARE(h.texto(1, 6), QStringLiteral("PT Pan"));
        QCOMPARE(fila(h, 7, {1, 3, 4, 5, 6}), (QStringList{"Código", "Medida", "Cantidad", "Costo Prom", "Total"}));
        // only the latest order's lines, scaled to the quantity
        QCOMPARE(fila(h, 8, {1, 3, 4, 5, 6}), (QStringList{"C1", "KG", "10.0000", "4.00", "40.00"}));
        QCOMPARE(h.formula(6, 8), QStringLiteral("=D8*E8"));
        QCOMPARE(fila(h, 9, {1, 4, 6}), (QStringList{"C2", "2.5000", "7.50"}));
        // every column of the section summed, the unit costs too
        QCOMPARE(fila(h, 10, {3, 4, 5, 6}), (QStringList{"Totales:", "12.5000", "7.00", "47.50"}));
        QCOMPARE(h.formula(5, 10), QStringLiteral("=SUM(E8:E9)"));
        // labour and machines: the hours of the product's labour records, the hourly cost left to type
        QCOMPARE(h.texto(1, 11), QStringLiteral("Mano de Obra"));
        QCOMPARE(fila(h, 13, {1, 2, 3, 4, 5}), (QStringList{"21", "Horneado", "Horas", "2.5000", ""}));
        QCOMPARE(fila(h, 14, {1, 2, 4}), (QStringList{"22", "Amasado", "8.8300"}));
        QCOMPARE(h.formula(4, 15), QStringLiteral("=SUM(D13:D14)"));
        QCOMPARE(h.texto(1, 16), QStringLiteral("Maquinaria"));
        QCOMPARE(fila(h, 18, {1, 2, 4}), (QStringList{"HR", "Horno", "1.5000"}));
        h.escribir_numero(5, 18, 12);
        QCOMPARE(h.numero(6, 19), 18.0);
        QCOMPARE(h.texto(1, 20), QStringLiteral("Otros Costos"));
        QCOMPARE(h.filas(), 20);

        // the form: the heading at load, then both inputs checked before the run
        FrmRCPD frm;
        QCOMPARE(frm.hoja().columnas(), 9);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un producto"));
        frm.VerReporte();
        frm.txtcodart->setText(QStringLiteral("PT"));
        frm.txtCantidad->setText(QStringLiteral("muchos"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una cantidad a producir"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().columnas(), 9);
        frm.txtCantidad->setText(QStringLiteral("5"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().columnas(), 6);
        QCOMPARE(frm.hoja().texto(1, 8), QStringLiteral("C1"));
        QVERIFY(frm.hoja().editable(5, 13));  // the hourly cost of a labour row is typed on the sheet

        // the product search: a choice fills code and description; closed without one, both stay
        QVERIFY(frm.findChild<QLineEdit*>(QStringLiteral("txtDescrip")));
        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        auto elegir = [](const QString& codigo) {
            return [codigo](QDialog&) {
                traspaso().busqueda_codigo = codigo;
                return int(QDialog::Accepted);
            };
        };
        guion().responder_modal(elegir(QStringLiteral("C1")), QStringLiteral("FrmBusAsi"));
        QTest::keyClick(frm.txtcodart, Qt::Key_Return);
        QCOMPARE(frm.txtcodart->text(), QStringLiteral("C1"));
        QCOMPARE(frm.txtdescArt->text(), QStringLiteral("Harina"));
        QCOMPARE(frm.focusWidget(), frm.txtcodart);  // the choice only fills the boxes
        guion().responder_modal(elegir(QString()), QStringLiteral("FrmBusAsi"));
        QTest::keyRelease(frm.txtcodart, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(frm.txtcodart->text(), QStringLiteral("C1"));
        QCOMPARE(frm.txtdescArt->text(), QStringLiteral("Harina"));
        // a code typed by hand is used as typed: leaving the box keeps the description shown
        frm.txtcodart->setText(QStringLiteral("C2"));
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(frm.txtcodart, &fuera);
        QCOMPARE(frm.txtdescArt->text(), QStringLiteral("Harina"));

        // a product without orders: titles and totals of 0
        reporte_costo_produccion_detallado(h, QStringLiteral("C1"), QStringLiteral("Harina"), 5, QDate(2026, 6, 1));
        QCOMPARE(fila(h, 8, {3, 4, 6}), (QStringList{"Totales:", "0.0000", "0.00"}));
        QCOMPARE(h.filas(), 15);
    }

    void productos_terminados_con_ordenes_siguientes() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        QList<int> siguientes;
        for (int i = 0; i < 6; ++i)
            siguientes << orden_prod(p.formula, QStringLiteral("PT"), 2, QDate(2027, 1, 1), QStringLiteral("PENDIENTE"), 5, {}, 0, p.o1);
        orden_prod(p.formula, QStringLiteral("PT"), 50, QDate(2026, 5, 3), QStringLiteral("ANULADO"), 5, {}, 0, p.o1);
        entrada_produccion(p.alm, QDate(2026, 5, 6), QStringLiteral("PT"), 3, siguientes[0]);
        entrada_produccion(p.alm, QDate(2026, 5, 6), QStringLiteral("PT"), 4, p.o1);

        Hoja h;
        FiltroProductosTerminados f;
        f.desde = kDesde;
        f.hasta = QDate(2026, 5, 3);  // only the first order is a main order of the period
        int pasos = 0;
        reporte_productos_terminados(h, f, [&] { return ++pasos > 0; });
        QCOMPARE(pasos, 6);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Producción detallada "));
        QCOMPARE(fila(h, 6, {1, 2, 3, 4, 5}), (QStringList{"Producto Final", "Batch", "Cantidad", "Producido", "Pendiente"}));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Pan"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("Fecha: 03/05/2026  Orden Nro: %1").arg(p.o1));
        // the block figures in the company's number mask (regional separators)
        QCOMPARE(h.texto(1, 9), QStringLiteral("A producir: 10,00"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("Producidas: 4,00"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("Pendientes: 6,00"));
        QCOMPARE(fila(h, 7, {2, 3, 4, 5, 6}),
                 (QStringList{QString::number(p.formula) + " Pan  nro de lote : 1", "2.00", "3.00", "-1.00", QString::number(siguientes[0])}));
        QCOMPARE(h.texto(6, 11), QString::number(siguientes[4]));
        QCOMPARE(h.texto(6, 12), QString::number(siguientes[5]));  // the sixth on a row of its own
        QCOMPARE(fila(h, 13, {2, 3, 4, 5}), (QStringList{"Totales:", "12.00", "3.00", "9.00"}));
        QCOMPARE(h.filas(), 14);

        // the form: both dates empty are refused; a double-click on a follow-on line opens it
        FrmRepPT frm;
        QVERIFY(tiene_etiqueta(frm, QStringLiteral("Artículo:")));
        // leaving the article box for another control (a click on the status) fills the
        // description; the focus stays where the user put it
        QVERIFY(activar_ventana(frm));
        frm.txtcodart->setFocus();
        frm.txtcodart->setText(QStringLiteral("PT"));
        frm.cmbStatus->setFocus(Qt::MouseFocusReason);
        QVERIFY(!frm.txtdescArt->text().isEmpty());
        QCOMPARE(frm.focusWidget(), frm.cmbStatus);
        frm.DTPDesde->setDate(frm.DTPDesde->minimumDate());
        frm.DTPHasta->setDate(frm.DTPHasta->minimumDate());
        guion().esperar_mensaje(QStringLiteral("Debe especificar al menos una fecha"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().filas(), 0);
        frm.DTPDesde->setDate(kDesde);
        frm.DTPHasta->setDate(QDate(2026, 5, 3));
        frm.VerReporte();
        QCOMPARE(frm.hoja().filas(), 14);
        QVERIFY(frm.hoja().bloqueada(2, 7));
        frm.abrir_fila(13);  // a totals row opens nothing
        QCOMPARE(traspaso_produccion().produccion_batch, 0);
        registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
        QString numero;
        guion().responder_modal(
            [&](QDialog& d) {
                numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
                return 0;
            },
            QStringLiteral("FrmOrdenProducc"));
        frm.abrir_fila(7);  // the follow-on line beside the block, never the main order
        QCOMPARE(numero, QString::number(siguientes[0]));
        QCOMPARE(traspaso_produccion().produccion_batch, p.formula);
    }

    // The filter frame of each production report, its name and caption; "Ver" leaves the focus
    // where it is, except in the detailed cost, whose sheet takes it.
    void marco_y_foco_de_los_reportes() {
        EmpresaPrueba e(Esquema::Completa);
        struct Caso {
            std::function<MarcoReporte*()> crear;
            const char* marco;
            const char* titulo;
            const char* foco;
            const char* mensaje;
            bool hoja_toma_el_foco;
        };
        const Caso casos[] = {
            {[] { return new FrmRepMot; }, "Frame1", "Seleccione ", "DTPDesde", "", false},
            {[] { return new FrmProdRep; }, "Frame1", "Seleccione ", "DTPDesde", "", false},
            {[] { return new FrmRepPC; }, "Frame1", "Seleccione ", "DTPDesde", "", false},
            {[] { return new FrmProdvsRec; }, "fraSeleccion", "Seleccione ", "DTPDesde", "", false},
            {[] { return new FrmRepPT; }, "fraSeleccion", "Seleccione ", "DTPDesde", "", false},
            {[] { return new FrmArtDesp; }, "fraSeleccion", "Seleccione", "DTPDesde", "Debe especificar un cliente", false},
            {[] { return new FrmRCPD; }, "fraSeleccion", "Seleccione", "txtCantidad", "Debe seleccionar un producto", true},
        };
        for (const Caso& c : casos) {
            std::unique_ptr<MarcoReporte> f(c.crear());
            const QString nombre = f->objectName();
            auto* marco = f->findChild<QGroupBox*>(QString::fromLatin1(c.marco));
            QVERIFY2(marco, qPrintable(nombre));
            QCOMPARE(marco->title(), QString::fromLatin1(c.titulo));
            QVERIFY(activar_ventana(*f));
            QWidget* antes = f->findChild<QWidget*>(QString::fromLatin1(c.foco));
            QVERIFY2(antes, qPrintable(nombre));
            antes->setFocus();
            if (*c.mensaje) guion().esperar_mensaje(QString::fromLatin1(c.mensaje));
            f->VerReporte();
            guion().verificar();
            QVERIFY2(f->focusWidget() == (c.hoja_toma_el_foco ? static_cast<QWidget*>(f->fpReporte) : antes), qPrintable(nombre));
        }
    }

    void articulos_facturados_a_un_cliente() {
        EmpresaPrueba e(Esquema::Completa);
        const Planta p = planta();
        Q_UNUSED(p);
        ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli) VALUES ('J', 'C9', 'Cliente Nueve', 'C9'), "
                                "('J', 'OTRO', 'Otro', 'OTRO')"));
        ejecutar(QStringLiteral(
            "INSERT INTO encventa (tipo_doc, numero, tipo, codcli, status, fecha_emision, td_pre, nro_pre, nro_orden) VALUES "
            "('PS', 9, 'J', 'C9', 'PROCESADO', '2026-05-01 10:00:00', 'XX', 77, NULL), "
            "('FV', 1, 'J', 'C9', 'PROCESADO', '2026-05-02 10:00:00', 'PS', 9, 'OC-1'), "
            "('FV', 2, 'J', 'C9', 'PROCESADO', '2026-05-03 10:00:00', NULL, NULL, NULL), "
            "('NC', 3, 'J', 'C9', 'PROCESADO', '2026-05-04 10:00:00', 'FV', 2, NULL), "
            "('FV', 4, 'J', 'C9', 'ANULADO', '2026-05-05 10:00:00', NULL, NULL, NULL), "
            "('NE', 5, 'J', 'C9', 'PROCESADO', '2026-05-05 10:00:00', NULL, NULL, NULL), "
            "('FV', 6, 'J', 'OTRO', 'PROCESADO', '2026-05-05 10:00:00', NULL, NULL, NULL)"));
        ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio, dcto, fecha, nota) VALUES "
                                "('PS', 9, 'PT', 40, 1, 0, '2026-05-01', ''), ('FV', 1, 'PT', 3, 1, 0, '2026-05-02', 'primera'), "
                                "('FV', 1, 'C1', 6, 1, 0, '2026-05-02', ''), ('FV', 2, 'PT', 2, 1, 0, '2026-05-03', ''), "
                                "('NC', 3, 'PT', 1, 1, 0, '2026-05-04', 'devuelto'), ('FV', 4, 'PT', 100, 1, 0, '2026-05-05', ''), "
                                "('NE', 5, 'PT', 50, 1, 0, '2026-05-05', ''), ('FV', 6, 'PT', 70, 1, 0, '2026-05-05', '')"));
        QCOMPARE(orden_prod(QStringLiteral("FV"), QStringLiteral("1")), QStringLiteral("PS 9"));
        QCOMPARE(orden_prod(QStringLiteral("FV"), QStringLiteral("99")), QStringLiteral("N/A"));

        FiltroArticulosDespachados f;
        f.tipo_cliente = QStringLiteral("J");
        f.cliente = QStringLiteral("C9");
        f.nombre_cliente = QStringLiteral("Cliente Nueve");
        Hoja h;
        reporte_articulos_despachados(h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Información General Cliente Nueve"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("C1 Harina"));
        QCOMPARE(fila(h, 9, {2, 3}), (QStringList{"Total: ", "6.00"}));
        QCOMPARE(h.texto(1, 11), QStringLiteral("PT Pan"));
        QCOMPARE(fila(h, 12, {1, 2, 3, 4, 5, 6}), (QStringList{"Fecha", "Documento", "Cantidad", "Orden Prod.", "Oc. Cliente", "Notas"}));
        // newest first; the credit note gives back; annulled documents, delivery notes, quotes and
        // other clients are left out
        QCOMPARE(fila(h, 13, {1, 2, 3, 4, 6}), (QStringList{"04/05/2026", "NC 3", "-1.00", " ", "devuelto"}));
        QCOMPARE(fila(h, 14, {2, 3, 4}), (QStringList{"FV 2", "2.00", "N/A"}));
        QCOMPARE(fila(h, 15, {2, 3, 4, 5}), (QStringList{"FV 1", "3.00", "XX 77", "OC-1"}));
        QCOMPARE(fila(h, 16, {2, 3}), (QStringList{"Total: ", "4.00"}));
        QCOMPARE(h.filas(), 17);

        f.articulo = QStringLiteral("PT");
        f.tipo_doc = QStringLiteral("FV");
        f.desde = QDate(2026, 5, 3);
        reporte_articulos_despachados(h, f);
        QCOMPARE(h.filas(), 10);
        QCOMPARE(fila(h, 8, {2, 3}), (QStringList{"FV 2", "2.00"}));

        FrmArtDesp frm;
        QVERIFY(tiene_etiqueta(frm, QStringLiteral("Artículo:")));
        // the client's name is a box in the client's row
        QCOMPARE(frm.findChild<QLineEdit*>(QStringLiteral("txtNomcli")), frm.txtNomcli);
        QCOMPARE(frm.txtNomcli->parentWidget(), frm.txtCodigo->parentWidget());
        guion().esperar_mensaje(QStringLiteral("Debe especificar un cliente"));
        frm.VerReporte();
        QCOMPARE(frm.cmbtipodoc->currentIndex(), -1);
        QVERIFY(frm.cmbtipodoc->findText(QStringLiteral("FV")) >= 0);
        QCOMPARE(frm.cmbtipodoc->findText(QStringLiteral("NE")), -1);
        // the series is typed or chosen, and emptied again for every type
        QVERIFY(frm.cmbtipodoc->currentText().isEmpty());
        frm.cmbtipodoc->setCurrentIndex(frm.cmbtipodoc->findText(QStringLiteral("FV")));
        QTest::keyClicks(frm.cmbtipodoc->lineEdit(), QStringLiteral("X"));
        QCOMPARE(frm.cmbtipodoc->currentText(), QStringLiteral("FVX"));
        // a typed code confirmed with Enter filters but is not added to the list
        const int tipos = frm.cmbtipodoc->count();
        QTest::keyClick(frm.cmbtipodoc->lineEdit(), Qt::Key_Return);
        QCOMPARE(frm.cmbtipodoc->count(), tipos);
        QCOMPARE(frm.cmbtipodoc->findText(QStringLiteral("FVX")), -1);
        QCOMPARE(frm.cmbtipodoc->currentText(), QStringLiteral("FVX"));
        frm.cmbtipodoc->lineEdit()->clear();
        QVERIFY(frm.cmbtipodoc->currentText().isEmpty());

        // A code typed and left names its client by the code alone, the letter shown aside; a code
        // of no client keeps the boxes.
        frm.txtCodigo->setText(QStringLiteral("C9"));
        frm.describir_cliente();
        QCOMPARE(frm.txtTipo->text(), QStringLiteral("J"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Cliente Nueve"));
        frm.txtCodigo->setText(QStringLiteral("NADIE"));
        frm.describir_cliente();
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Cliente Nueve"));
        // Enter on a text that names one client takes it without the search dialog; F4 opens the
        // search, and closed without a choice it leaves the boxes as they were.
        frm.txtCodigo->setText(QStringLiteral("OTRO"));
        QTest::keyClick(frm.txtCodigo, Qt::Key_Return);
        QCOMPARE(frm.txtCodigo->text(), QStringLiteral("OTRO"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Otro"));
        registrar_dialogo_prod(QStringLiteral("FrmBusAsi"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyRelease(frm.txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(frm.txtCodigo->text(), QStringLiteral("OTRO"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Otro"));

        // F5 in the client box: the client master form; the client chosen there fills the boxes
        // and the report runs for it.
        registrar_dialogo_prod(QStringLiteral("FrmCli"));
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("C9");
                traspaso().busqueda_valor2 = QStringLiteral("J");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCli"));
        QTest::keyRelease(frm.txtCodigo, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(frm.txtCodigo->text(), QStringLiteral("C9"));
        QCOMPARE(frm.txtTipo->text(), QStringLiteral("J"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().texto(1, 6), QStringLiteral("C1 Harina"));
        bool titulo = false;
        for (int c = 1; c <= frm.hoja().columnas(); ++c) titulo = titulo || frm.hoja().texto(c, 4) == QStringLiteral("Información General Cliente Nueve");
        QVERIFY(titulo);
    }
};

MORVEL_TEST_DB(PruebaReportesProduccion)
#include "prueba_reportes_produccion.moc"
