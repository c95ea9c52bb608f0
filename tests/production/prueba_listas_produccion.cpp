// The production lists: the order list's filter with its produced and balance columns, its
// printout totals, the labour printout's hours (a night shift included) and the formula lookup.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "production/formulas.h"
#include "production/frm_b_pro.h"
#include "production/frm_lista_mo.h"
#include "production/frm_orden_producc.h"
#include "production/frm_prod_dia.h"
#include "inventory/movimientos_manuales.h"
#include "production/mano_obra.h"
#include "tests/production/datos_produccion.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2026, 5, 1), kHasta(2026, 5, 31);

int bill(const QString& producto, int almacen, const QString& notas) {
    Formula f;
    f.enc_art = producto;
    f.enc_maq = maquina_prod(QStringLiteral("M-") + notas, QStringLiteral("Máquina ") + notas);
    f.enc_cant = 1;
    f.enc_uni = unidad_prod(QStringLiteral("U-") + notas);
    f.enc_obser = notas;
    Q_UNUSED(almacen);
    return guardar_formula(f);
}

QStringList columna(const Hoja& h, int col) {
    QStringList r;
    for (int f = 2; f <= h.filas(); ++f) r << h.texto(col, f);
    return r;
}

}  // namespace

class PruebaListasProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void lista_de_ordenes() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen_prod(QStringLiteral("Planta"));
        articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), alm);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int b = bill(QStringLiteral("PT"), alm, QStringLiteral("A"));
        const QString pt = QStringLiteral("PT");
        const int pendiente_fuera = orden_prod(b, pt, 50, QDate(2026, 2, 1), QStringLiteral("PENDIENTE"), 5);
        const int aprobada_dentro = orden_prod(b, pt, 10, QDate(2026, 5, 3), QStringLiteral("APROBADO"), 5);
        orden_prod(b, pt, 10, QDate(2026, 2, 3), QStringLiteral("APROBADO"), 5);  // outside the period
        const int procesada = orden_prod(b, pt, 8, QDate(2026, 2, 9), QStringLiteral("PROCESADO"), 5, QDate(2026, 5, 20));
        const int sin_fin = orden_prod(b, pt, 8, QDate(2026, 5, 9), QStringLiteral("PROCESADO"), 5);  // no real end date
        orden_prod(b, pt, 9, QDate(2026, 5, 9), QStringLiteral("PENDIENTE"), 5, {}, 1);  // a batch order
        orden_prod(b, pt, 9, QDate(2026, 5, 9), QStringLiteral("PENDIENTE"), 5, {}, 0, pendiente_fuera);  // not a head
        orden_prod(b, pt, 9, QDate(2026, 5, 9), QStringLiteral("PENDIENTE"), 77);  // its worker is missing
        entrada_produccion(alm, QDate(2026, 5, 4), pt, 30, pendiente_fuera);
        entrada_produccion(alm, QDate(2026, 5, 5), pt, 12, aprobada_dentro);  // produced beyond the order

        FrmProdDia f;
        QCOMPARE(f.lista().filas(), 1);
        QCOMPARE(f.lista().texto(1, 1), QStringLiteral("(Nuevo)"));
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        struct Caso {
            QString estado;
            QList<int> ordenes;
        };
        // With no status the period applies to the order date: the processed order of 9 May without a
        // real end date is listed too.
        const Caso casos[] = {{QString(), {pendiente_fuera, aprobada_dentro, sin_fin}},
                              {QStringLiteral("APROBADO"), {aprobada_dentro}},
                              {QStringLiteral("PENDIENTE"), {}},
                              {QStringLiteral("PROCESADO"), {procesada}}};
        for (const Caso& c : casos) {
            f.cmbStatus->setCurrentIndex(c.estado.isEmpty() ? 0 : f.cmbStatus->findText(c.estado));
            f.VerReporte();
            QStringList esperadas;
            for (int o : c.ordenes) esperadas << QString::number(o);
            QCOMPARE(columna(f.lista(), 1).join(QLatin1Char(',')), esperadas.join(QLatin1Char(',')));
            QCOMPARE(f.lista().texto(1, 1), QStringLiteral("(Nuevo)"));
        }
        f.cmbStatus->setCurrentIndex(0);
        f.VerReporte();
        const Hoja& h = f.lista();
        QCOMPARE(h.texto(4, 2), QStringLiteral("Pan"));
        QCOMPARE(h.numero(7, 2), 50.0);
        QCOMPARE(h.numero(8, 2), 30.0);
        QCOMPARE(h.numero(9, 2), 20.0);
        QCOMPARE(h.numero(8, 3), 12.0);
        QCOMPARE(h.numero(9, 3), -2.0);
        // the ordered quantity without thousands, the produced and the balance with them
        QCOMPARE(h.estilo(7, 2).formato, QStringLiteral("0.00"));
        QCOMPARE(h.estilo(8, 2).formato, QStringLiteral("#,##0.00"));
        QCOMPARE(h.estilo(9, 2).formato, QStringLiteral("#,##0.00"));
        QCOMPARE(h.ancho_columna(4), 38.6);  // the reload keeps the list's widths
        QCOMPARE(traspaso_produccion().produccion_batch, b);

        // The printout: one row per order from row 7, the totals as sheet sums, an audit row.
        const int auditorias = contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        guion().responder_modal([](QDialog&) { return 0; });
        QVERIFY(f.imprimir());
        const Hoja& p = f.listado();
        QVERIFY(p.texto(1, 4).contains(QStringLiteral("desde 01/05/2026 al 31/05/2026")));
        QCOMPARE(p.texto(1, 7), QString::number(pendiente_fuera));
        QCOMPARE(p.texto(4, 7), QStringLiteral("Ana Paz"));
        QCOMPARE(p.texto(5, 7), QStringLiteral("PT Pan"));
        QCOMPARE(p.texto(5, 10), QStringLiteral("Total General"));
        QCOMPARE(p.formula(6, 10), QStringLiteral("=SUM(F7:F9)"));
        QCOMPARE(p.numero(6, 10), 68.0);
        QCOMPARE(p.numero(7, 10), 42.0);
        QCOMPARE(p.numero(8, 10), 26.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditorias + 1);
        // A second printout starts again from the designed rows.
        f.cmbStatus->setCurrentIndex(f.cmbStatus->findText(QStringLiteral("APROBADO")));
        guion().responder_modal([](QDialog&) { return 0; });
        f.imprimir();
        QCOMPARE(f.listado().filas(), 8);

        // "(Nuevo)" opens the order window empty; a row opens it on that order.
        registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
        QString numero = QStringLiteral("x");
        guion().responder_modal(
            [&](QDialog& d) {
                numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
                return 0;
            },
            QStringLiteral("FrmOrdenProducc"));
        f.abrir(1);
        QCOMPARE(numero, QString());
        const QString fila2 = f.lista().texto(1, 2);
        guion().responder_modal(
            [&](QDialog& d) {
                numero = d.findChild<QLineEdit*>(QStringLiteral("txtNro"))->text();
                return 0;
            },
            QStringLiteral("FrmOrdenProducc"));
        f.abrir(2);
        QCOMPARE(numero, fila2);
        f.abrir(0);  // the heading: nothing
    }

    // A read that fails part way through the list keeps the rows read before it, each complete (the
    // orders' produced quantities read for them), and the warning says what failed. SQLite reads
    // the third row when it fails; MariaDB reads every row before the first, so there only
    // "(Nuevo)" stays.
    void lista_fallida_a_mitad() {
        EmpresaPrueba e(Esquema::Completa);
        const bool sqlite = conexion().es_sqlite();
        const int alm = almacen_prod(QStringLiteral("Planta"));
        articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), alm);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int b = bill(QStringLiteral("PT"), alm, QStringLiteral("A"));
        QList<int> ordenes, registros;
        for (int i = 1; i <= 4; ++i) {
            ordenes << orden_prod(b, QStringLiteral("PT"), 10 * i, QDate(2026, 5, i), QStringLiteral("PENDIENTE"), 5);
            registros << mano_obra_prod(QDate(2026, 5, i), 5, {}, QTime(8, 0), QTime(9, 0), i, 0);
        }
        entrada_produccion(alm, QDate(2026, 5, 6), QStringLiteral("PT"), 7, ordenes[1]);
        crear_lectura_fallida(conexion(), QStringLiteral("orden_prod"), QStringLiteral("op_id = %1").arg(ordenes[2]));
        crear_lectura_fallida(conexion(), QStringLiteral("mano_obra"), QStringLiteral("mo_id = %1").arg(registros[2]));

        FrmProdDia ordenes_f;
        FrmListaMO mano_obra_f;
        struct Caso {
            ListaProduccion* lista;
            int columna_id;
            QList<int> leidas;
        };
        const Caso casos[] = {{&ordenes_f, 1, ordenes.mid(0, 2)}, {&mano_obra_f, 2, registros.mid(0, 2)}};
        for (const Caso& c : casos) {
            c.lista->DTPDesde->setDate(kDesde);
            c.lista->DTPHasta->setDate(kHasta);
            guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
            c.lista->VerReporte();
            guion().verificar();
            QStringList esperadas;
            if (sqlite)
                for (int id : c.leidas) esperadas << QString::number(id);
            QCOMPARE(columna(c.lista->lista(), c.columna_id), esperadas);
        }
        QCOMPARE(ordenes_f.lista().texto(1, 1), QStringLiteral("(Nuevo)"));
        if (sqlite) {
            // the second order with what was produced of it, read after the failed read of the orders
            QCOMPARE(ordenes_f.lista().numero(8, 3), 7.0);
            QCOMPARE(ordenes_f.lista().numero(9, 3), 13.0);
            QCOMPARE(mano_obra_f.lista().numero(9, 3), 2.0);
        }
    }

    // "Procesar": refused with nothing marked or without a warehouse (nothing written), then the
    // marked pending record enters its good and deviated units, consumes its materials and
    // carries its entry.
    void procesar_mano_obra_marcada() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int planta = almacen_prod(QStringLiteral("Planta"));
        const int terminados = almacen_prod(QStringLiteral("Terminados"));
        conexion().ejecutar(QStringLiteral("UPDATE ubicacion SET compra = 0 WHERE id_almacen = ?"), {terminados});
        const int defectos = almacen_prod(QStringLiteral("Defectos"));
        articulo_prod(QStringLiteral("P"), QStringLiteral("Pan"), 0);
        articulo_prod(QStringLiteral("H"), QStringLiteral("Harina"), planta);
        movimiento_prod(planta, 1, QDate(2026, 5, 1), QStringLiteral("H"), 100, 2);
        const int id = mano_obra_prod(QDate(2026, 5, 2), 5, {}, QTime(8, 0), QTime(16, 0), 10, 2);
        const int otro = mano_obra_prod(QDate(2026, 5, 2), 5, {}, QTime(8, 0), QTime(9, 0), 3, 0, QStringLiteral("PROCESADO"));
        conexion().ejecutar(QStringLiteral("UPDATE mano_obra SET mo_art = 'P'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_mod (ren_mo, ren_art, ren_cantidad, ren_alm, ren_ubic, ren_costo) "
                                           "SELECT ?, 'H', 20, ?, id_ubicacion, 40 FROM ubicacion WHERE id_almacen = ?"),
                            {id, planta, planta});
        const int movimientos = contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));

        FrmListaMO f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.VerReporte();
        QCOMPARE(f.filas_datos(), 2);
        guion().esperar_mensaje(QStringLiteral("Debe marcar al menos un registro para procesar"));
        f.cmdProcesar->click();
        guion().verificar();
        f.marcar_todos(true);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar los registros marcados?"));
        guion().esperar_mensaje(QStringLiteral("El artículo P del registro ") + QString::number(id) +
                                QStringLiteral(" no tiene almacén: seleccione el almacén de Productos Terminados"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);

        f.cmbAlmacen->setCurrentIndex(f.cmbAlmacen->findData(terminados));
        f.cmbAlmacen2->setCurrentIndex(f.cmbAlmacen2->findData(defectos));
        QVERIFY(f.cmbAlmacen->currentIndex() > 0 && f.cmbAlmacen2->currentIndex() > 0);
        // a closed month refuses the record and leaves it pending
        conexion().ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo) VALUES (?, 0)"), {QDate(2026, 5, 1)});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar los registros marcados?"));
        guion().esperar_mensaje(QStringLiteral("El registro ") + QString::number(id) +
                                QStringLiteral(" es de un mes cerrado: ya existe un cierre administrativo superior a esa fecha"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), movimientos);
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_status FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("PENDIENTE"));
        conexion().ejecutar(QStringLiteral("DELETE FROM cierre_adm WHERE ca_fecha = ? AND ca_activo = 0"), {QDate(2026, 5, 1)});
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar los registros marcados?"));
        guion().esperar_mensaje(QStringLiteral("Registros procesados: 1"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_status FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("PROCESADO"));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_alm FROM mano_obra WHERE mo_id = ?"), {id}).toInt(), terminados);
        const int entrada = valor_prod(QStringLiteral("SELECT mo_id_mov FROM mano_obra WHERE mo_id = ?"), {id}).toInt();
        QVERIFY(entrada > 0);
        QVERIFY(valor_prod(QStringLiteral("SELECT mo_id_mov FROM mano_obra WHERE mo_id = ?"), {otro}).toInt() == 0);
        auto cantidad = [](const QString& art, int alm) {
            return valor_prod(QStringLiteral("SELECT SUM(d.mid_cantidad * d.mid_tipo_mov) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                             "WHERE d.mid_cod_art = ? AND d.mid_cod_alm = ? AND e.mi_confirmado <> 0"),
                              {art, alm})
                .toDouble();
        };
        QCOMPARE(cantidad(QStringLiteral("P"), terminados), 8.0);
        QCOMPARE(cantidad(QStringLiteral("P"), defectos), 2.0);
        QCOMPARE(cantidad(QStringLiteral("H"), planta), 80.0);
        // the product valued at the cost of its materials per unit produced: 40 / 10
        QCOMPARE(valor_prod(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = 1"),
                            {entrada, terminados})
                     .toDouble(),
                 4.0);
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_cod_alm_rel = ?"), {entrada, terminados}), 2);

        // annulling the entry in the movement form frees the record and undoes its halves
        anular_movimiento(entrada, terminados, 1, QStringLiteral("error"), QStringLiteral("Terminados"));
        QCOMPARE(valor_prod(QStringLiteral("SELECT mo_status FROM mano_obra WHERE mo_id = ?"), {id}).toString(), QStringLiteral("PENDIENTE"));
        QVERIFY(valor_prod(QStringLiteral("SELECT mo_id_mov FROM mano_obra WHERE mo_id = ?"), {id}).isNull());
        QCOMPARE(cantidad(QStringLiteral("H"), planta), 100.0);
        QCOMPARE(cantidad(QStringLiteral("P"), defectos), 0.0);
    }

    void mano_obra_y_su_impresion() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
        mano_obra_prod(QDate(2026, 5, 2), 5, maq, QTime(8, 0), QTime(16, 30), 100, 4, QStringLiteral("PENDIENTE"),
                       QStringLiteral("L7"), QDate(2026, 8, 1), QStringLiteral("ok"));
        mano_obra_prod(QDate(2026, 5, 3), 5, {}, QTime(22, 0), QTime(6, 0), 50, 1, QStringLiteral("PROCESADO"), {}, {},
                       QStringLiteral("noche"));
        mano_obra_prod(QDate(2026, 6, 3), 5, {}, QTime(8, 0), QTime(9, 0), 7, 0);  // outside the period

        FrmListaMO f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.cmbStatus->setCurrentIndex(f.cmbStatus->findText(QStringLiteral("ANULADO")));  // the list ignores it
        // "Procesar" and the two warehouse lists stand in their frame
        const auto* marco = qobject_cast<const QGroupBox*>(f.cmdProcesar->parentWidget());
        QVERIFY(marco && marco->title() == QStringLiteral("Seleccione Almacén"));
        QVERIFY(f.cmbAlmacen->parentWidget() == marco && f.cmbAlmacen2->parentWidget() == marco);
        f.VerReporte();
        const Hoja& h = f.lista();
        QCOMPARE(f.filas_datos(), 2);
        QCOMPARE(h.texto(6, 2), QStringLiteral("Ana Paz"));
        QCOMPARE(h.texto(8, 2), QStringLiteral("Horno"));
        QCOMPARE(h.texto(7, 3), QString());  // no machine
        // the reload keeps the list's widths and its hidden columns
        for (int c = 11; c <= 13; ++c) QVERIFY(h.columna_oculta(c));
        QCOMPARE(h.ancho_columna(6), 37.75);
        QVERIFY(f.defectuoso());
        QVERIFY(!f.validar());
        // A processed record cannot be marked by itself; "Marcar Todos" marks it.
        f.lista().escribir_casilla(1, 3, true);
        f.marca_cambiada(3);
        QVERIFY(!f.validar());
        f.lista().escribir_casilla(1, 2, true);
        f.marca_cambiada(2);
        QVERIFY(f.validar());
        f.marcar_todos(true);
        QVERIFY(f.lista().dato(1, 3).toBool());

        f.cmbStatus->setCurrentIndex(0);
        guion().responder_modal([](QDialog&) { return 0; });
        QVERIFY(f.imprimir());
        const Hoja& p = f.listado();
        QCOMPARE(p.texto(8, 6), QStringLiteral("H. Duración"));
        QCOMPARE(p.numero(8, 7), 8.5);
        QCOMPARE(p.numero(8, 8), 8.0);  // 22:00 to 06:00 counts through midnight
        QCOMPARE(p.texto(6, 8), QStringLiteral("22:00"));
        QCOMPARE(p.texto(11, 7), QStringLiteral("L7 01/08/2026 ok"));
        QCOMPARE(p.texto(11, 8), QStringLiteral("noche"));
        QCOMPARE(p.texto(6, 9), QStringLiteral("Total General"));
        QCOMPARE(p.numero(8, 9), 16.5);
        QCOMPARE(p.numero(9, 9), 150.0);
        QCOMPARE(p.numero(10, 9), 5.0);
        QCOMPARE(p.numero(11, 9), 145.0);
        // A status chosen restricts the printout.
        f.cmbStatus->setCurrentIndex(f.cmbStatus->findText(QStringLiteral("PROCESADO")));
        guion().responder_modal([](QDialog&) { return 0; });
        f.imprimir();
        QCOMPARE(f.listado().filas(), 8);
        QCOMPARE(f.listado().numero(8, 8), 8.0);
        QCOMPARE(costo_produccion(1), 0.0);
        // A printout that fails leaves the pointer as it was (the hourglass only while it builds).
        conexion().ejecutar(QStringLiteral("ALTER TABLE mano_obra RENAME TO mano_obra_fuera"));
        bool normal = false;
        guion().esperar_mensaje().al_mostrarse([&] { normal = QApplication::overrideCursor() == nullptr; });
        QVERIFY(!f.imprimir());
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE mano_obra_fuera RENAME TO mano_obra"));
        QVERIFY(normal);
    }

    void busqueda_de_formulas() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen_prod(QStringLiteral("Planta"));
        articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan d'oro"), alm);
        articulo_prod(QStringLiteral("MASA"), QStringLiteral("Masa madre"), alm);
        articulo_prod(QStringLiteral("HAR"), QStringLiteral("Harina"), alm);
        trabajador_prod(5, QStringLiteral("Ana"), QStringLiteral("Paz"));
        const int pan = bill(QStringLiteral("PT"), alm, QStringLiteral("uno"));
        const int masa = bill(QStringLiteral("MASA"), alm, QStringLiteral("dos"));
        // The bread's bill needs the dough (which has a bill) and flour (which has none).
        conexion().ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES "
                                           "(?, 'MASA', 'Masa', 1, 1), (?, 'HAR', 'Harina', 1, 1)"),
                            {pan, pan});
        const int op = orden_prod(pan, QStringLiteral("PT"), 5, QDate(2026, 5, 3), QStringLiteral("PENDIENTE"), 5);

        auto ids = [](const std::vector<FormulaEncontrada>& v) {
            QList<int> r;
            for (const FormulaEncontrada& f : v) r << f.enc_id;
            return r;
        };
        bool consultada = true;
        QVERIFY(buscar_formulas(21, QStringLiteral("  "), 0, &consultada).empty());
        QVERIFY(!consultada);
        QCOMPARE(ids(buscar_formulas(21, QStringLiteral("d'oro"), 0)), QList<int>({pan}));
        QCOMPARE(ids(buscar_formulas(21, QStringLiteral("dos"), 0)), QList<int>({masa}));
        // "%" and "_" typed are wildcards: "P_n" and "Ma%re" find the bread and the dough.
        QCOMPARE(ids(buscar_formulas(21, QStringLiteral("P_n"), 0)), QList<int>({pan}));
        QCOMPARE(ids(buscar_formulas(21, QStringLiteral("Ma%re"), 0)), QList<int>({masa}));
        QCOMPARE(ids(buscar_formulas(21, QString::number(masa), 0)), QList<int>({masa}));
        QCOMPARE(ids(buscar_formulas(29, QString(), op)), QList<int>({masa}));
        QCOMPARE(buscar_formulas(21, QStringLiteral("Pan"), 0).front().texto, QStringLiteral("PT - Pan d'oro / Nro Lote: 1 - uno"));

        // The dialog: opened with the text, the choice left in busqueda_valor2 with an audit row.
        traspaso().busqueda_tipo = 21;
        traspaso().busqueda_texto = QStringLiteral("Masa");
        traspaso().busqueda_valor2 = QStringLiteral("7");
        FrmBPro d;
        QCOMPARE(traspaso().busqueda_valor2, QString());
        QCOMPARE(d.Lista->topLevelItemCount(), 1);
        d.elegir();
        QCOMPARE(traspaso().busqueda_valor2, QString::number(masa));
        QCOMPARE(contar_prod(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                             {QStringLiteral("Seleccionó en  Orden de Producción MASA - Masa madre%")}),
                 1);
    }
};

MORVEL_TEST_DB(PruebaListasProduccion)
#include "prueba_listas_produccion.moc"
