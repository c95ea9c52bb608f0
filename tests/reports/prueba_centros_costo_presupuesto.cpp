// The cost-centre summary (by cost kind, by works, by account or by group of lines) and the
// budget against expense (line by line with the budget left, or by article with its share).
#include "core/hoja/hoja.h"
#include "core/ui/formularios.h"
#include "reports/contabilidad/frm_rpsto_gto.h"
#include "reports/contabilidad/presupuesto_gastos.h"
#include "reports/registro_reportes.h"
#include "reports/contabilidad/resumen_centros_costo.h"
#include "tests/accounting/apoyo_contable.h"
#include "core/ui/marco_reporte.h"
#include "tests/support/guion_ui.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void linea_cc(const QDate& fecha, const QString& cuenta, double debe, double haber, int centro, int obra = 0) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = QStringLiteral("linea");
    r.debe = debe;
    r.haber = haber;
    r.id_cc = centro;
    r.id_obr = obra;
    RenglonAsiento contra;
    contra.cuenta = QStringLiteral("1101");
    contra.descripcion = QStringLiteral("contra");
    contra.debe = haber;
    contra.haber = debe;
    EncabezadoAsiento e;
    e.fecha = fecha;
    e.descripcion = QStringLiteral("Costo");
    e.modulo = QStringLiteral("Contabilidad");
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] { escribir_asiento(c, e, {r, contra}); });
}

void compra(const QString& numero, const QDate& fecha, const QString& status, const QString& codart, double cantidad, double precio,
            double iva, int centro) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, fecha_declaracion) "
                       "VALUES ('FC', ?, 'P1', 'J', '301', ?, ?)"),
        {numero, status, fecha});
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cc) "
                       "VALUES ('FC', ?, 'P1', ?, ?, 'A', ?, ?, ?, ?)"),
        {numero, codart, QStringLiteral("Art ") + codart, cantidad, precio, iva, centro});
}

// Column 1 (trimmed) and column 2 of the rows below the heading.
QStringList filas_cc(const Hoja& h) {
    QStringList r;
    for (int f = 6; f <= h.filas(); ++f) {
        const QString n = h.texto(2, f);
        r << h.texto(1, f).trimmed() + (n.isEmpty() || n == QLatin1String("Total") ? QString() : QLatin1Char('=') + QString::number(h.numero(2, f)));
    }
    return r;
}

// Columns 1, 2, 3, 8, 9 and 10 of the rows below the heading.
QStringList filas_presupuesto(const Hoja& h) {
    QStringList r;
    for (int f = 6; f <= h.filas(); ++f) {
        QStringList c;
        for (int col : {1, 2, 3, 8, 9, 10}) c << h.texto(col, f);
        r << c.join(u'|');
    }
    return r;
}

}  // namespace

class PruebaCentrosCostoPresupuesto : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_reportes();
        sql(QStringLiteral("INSERT INTO articulos (codigo, descripcion, id) VALUES ('A1', 'Tornillo', 1), ('A2', 'Tuerca', 2)"));
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (1, 'Produccion')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (1, 'Planta', 1), (2, 'Oficina', 1)"));
        sql(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, gasto_op) VALUES "
                           "(1, '5101', 1, 0, 0, 0), (1, '5301', 0, 1, 0, 1), (2, '5201', 0, 0, 1, 0)"));
        sql(QStringLiteral("INSERT INTO obras (obr_id, obr_des, obr_obs) VALUES (1, 'Galpon', '')"));
        linea_cc(QDate(2025, 3, 3), QStringLiteral("5101"), 100, 0, 1, 1);
        linea_cc(QDate(2025, 3, 4), QStringLiteral("5301"), 40, 0, 1);
        linea_cc(QDate(2025, 3, 5), QStringLiteral("5201"), 10, 0, 2);
        linea_cc(QDate(2025, 3, 5), QStringLiteral("5201"), 0, 4, 2);
        linea_cc(QDate(2025, 3, 6), QStringLiteral("5101"), 5, 0, 2);  // not linked to that cost centre
        linea_cc(QDate(2025, 4, 6), QStringLiteral("5101"), 7, 0, 1);  // after the period

        sql(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tipo, codigo) VALUES ('P1', 'Uno', 'J', '301')"));
        sql(QStringLiteral("INSERT INTO trab_ppto_mes (tpm_fec, tpm_par, tpm_mon, tpm_tot) VALUES (?, 1, 500, 6000), (?, 2, 0, 1200)"),
            {QDate(2025, 3, 31), QDate(2025, 3, 31)});
        compra(QStringLiteral("F-1"), QDate(2025, 3, 10), QStringLiteral("PROCESADO"), QStringLiteral("A1"), 2, 50, 16, 1);
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cc) "
                           "VALUES ('FC', 'F-1', 'P1', 'A2', 'Art A2', 'E', 1, 100, 0, 1)"));
        compra(QStringLiteral("F-2"), QDate(2025, 3, 11), QStringLiteral("ANULADO"), QStringLiteral("A1"), 10, 100, 0, 1);
        compra(QStringLiteral("F-3"), QDate(2025, 3, 12), QStringLiteral("PROCESADO"), QStringLiteral("A1"), 10, 1, 0, 2);
        compra(QStringLiteral("F-4"), QDate(2025, 4, 1), QStringLiteral("PROCESADO"), QStringLiteral("A1"), 1, 1, 0, 1);
        // a return to the supplier, saved pending like every purchase, takes its expense back
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, status, fecha_declaracion) "
                           "VALUES ('DC', 'N-9', 'P1', 'J', '301', 'PENDIENTE', ?)"),
            {QDate(2025, 3, 13)});
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cc) "
                           "VALUES ('DC', 'N-9', 'P1', 'A1', 'Art A1', 'A', 3, 1, 0, 2)"));
    }
    void cleanupTestCase() { empresa_.reset(); }

    void centros_costo_data() {
        QTest::addColumn<bool>("obras");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("resumido") << false << true
                                  << QStringList{"1 Planta", "Mano de Obra", "5101 Mano de obra=100", "TOTAL MANO DE OBRA=100",
                                                 "Carga Fabril", "5301 Carga fabril=40", "TOTAL CARGA FABRIL=40", "Gastos Operativos",
                                                 "5301 Carga fabril=40", "TOTAL GASTOS OPERATIVOS=40", "TOTAL PLANTA=180", "2 Oficina",
                                                 "Materia Prima", "5201 Costo uno=6", "TOTAL MATERIA PRIMA=6", "TOTAL OFICINA=6"};
        QTest::newRow("por lineas") << false << false
                                    << QStringList{"1 Planta", "Mano de Obra", "5101 03/03/2025 - linea=100", "TOTAL MANO DE OBRA=100",
                                                   "Carga Fabril", "5301 04/03/2025 - linea=40", "TOTAL CARGA FABRIL=40",
                                                   "Gastos Operativos", "5301 04/03/2025 - linea=40", "TOTAL GASTOS OPERATIVOS=40",
                                                   "TOTAL PLANTA=180", "2 Oficina", "Materia Prima", "5201 05/03/2025 - linea=6",
                                                   "TOTAL MATERIA PRIMA=6", "TOTAL OFICINA=6"};
        QTest::newRow("con obras") << true << true
                                   << QStringList{"1 Planta", "SIN OBRAS ASIGNADAS", "Carga Fabril", "5301 Carga fabril=40",
                                                  "TOTAL CARGA FABRIL=40", "Gastos Operativos", "5301 Carga fabril=40",
                                                  "TOTAL GASTOS OPERATIVOS=40", "TOTAL SIN OBRAS ASIGNADAS=80", "GALPON", "Mano de Obra",
                                                  "5101 Mano de obra=100", "TOTAL MANO DE OBRA=100", "TOTAL GALPON=100", "TOTAL PLANTA=180",
                                                  "2 Oficina", "SIN OBRAS ASIGNADAS", "Materia Prima", "5201 Costo uno=6",
                                                  "TOTAL MATERIA PRIMA=6", "TOTAL SIN OBRAS ASIGNADAS=6", "GALPON", "TOTAL GALPON=0",
                                                  "TOTAL OFICINA=6"};
    }
    void centros_costo() {
        QFETCH(bool, obras);
        QFETCH(bool, resumido);
        QFETCH(QStringList, esperadas);
        OpcionesCentroCosto o;
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        o.obras = obras;
        o.resumido = resumido;
        Hoja h;
        QCOMPARE(generar_resumen_centros_costo(conexion(), h, o), 2);
        QCOMPARE(filas_cc(h), esperadas);
        // the whole sheet in the report's one font, heading included
        for (int f = 1; f <= h.filas(); ++f)
            for (int c = 1; c <= 2; ++c) QVERIFY(h.estilo(c, f).fuente == QLatin1String("Arial") && h.estilo(c, f).tamano == 8.4);
        o.centro_costo = 2;
        QCOMPARE(generar_resumen_centros_costo(conexion(), h, o), 1);
    }

    // The window's heading at load is in the report's font too.
    void centros_costo_ventana() {
        std::unique_ptr<QWidget> w(formulario(QStringLiteral("FrmRepCC")));
        auto* f = qobject_cast<MarcoReporte*>(w.get());
        QVERIFY(f);
        QCOMPARE(f->hoja().texto(1, 4), QStringLiteral("Centro de Costos"));
        QCOMPARE(f->hoja().estilo(1, 4).tamano, 8.4);
    }

    // A cost kind whose query fails is reported once per cost centre; the other kinds and the
    // totals are still written.
    void centros_costo_con_un_tipo_fallido() {
        sql(QStringLiteral("ALTER TABLE ctroc_ctac RENAME COLUMN gasto_op TO gasto_x"));
        OpcionesCentroCosto o;
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        o.resumido = true;
        Hoja h;
        guion().esperar_mensaje().esperar_mensaje();
        const int centros = generar_resumen_centros_costo(conexion(), h, o);
        sql(QStringLiteral("ALTER TABLE ctroc_ctac RENAME COLUMN gasto_x TO gasto_op"));
        guion().verificar();
        QCOMPARE(centros, 2);
        QCOMPARE(filas_cc(h), (QStringList{"1 Planta", "Mano de Obra", "5101 Mano de obra=100", "TOTAL MANO DE OBRA=100", "Carga Fabril",
                                           "5301 Carga fabril=40", "TOTAL CARGA FABRIL=40", "TOTAL PLANTA=140", "2 Oficina",
                                           "Materia Prima", "5201 Costo uno=6", "TOTAL MATERIA PRIMA=6", "TOTAL OFICINA=6"}));
    }

    // Line by line the budget left after each purchase (annulled ones are no expense); by article
    // the share of the budget, written with the regional decimal comma; a month row without amount
    // takes the year's total.
    void presupuesto() {
        OpcionesPresupuestoGastos o;
        o.anio = 2025;
        o.mes = 3;
        Hoja h;
        QCOMPARE(generar_presupuesto_gastos(conexion(), h, o), 2);
        QCOMPARE(filas_presupuesto(h), (QStringList{"Produccion / Planta|||Presupuestado||500.00",
                                                    "|10/03/2025|Art A1 FC F-1 Uno||116.00|384.00",
                                                    "|10/03/2025|Art A2 FC F-1 Uno||100.00|284.00", "|||||",
                                                    "Produccion / Oficina|||Presupuestado||1,200.00",
                                                    "|12/03/2025|Art A1 FC F-3 Uno||10.00|1,190.00",
                                                    "|13/03/2025|Art A1 DC N-9 Uno||-3.00|1,193.00", "|||||"}));
        QVERIFY(h.texto(1, 4).startsWith(QStringLiteral("Presupuesto año 2025 mes Marzo")));
        o.por_articulo = true;
        o.centro_costo = 1;
        generar_presupuesto_gastos(conexion(), h, o);
        QCOMPARE(filas_presupuesto(h), (QStringList{"Produccion / Planta|||Presupuestado||500.00", "|Marzo/2025|Tornillo|(0,23)|116.00|384.00",
                                                    "|Marzo/2025|Tuerca|(0,2)|100.00|284.00", "|||||"}));

        auto* f = qobject_cast<FrmRpstoxGto*>(formulario(QStringLiteral("FrmRpstoxGto")));
        QVERIFY(f);
        QCOMPARE(f->cmbPartida->count(), 3);
        QCOMPARE(f->cmbPartida->itemText(1), QStringLiteral("Produccion / Planta"));
        // the month list has its caption; a refusal leaves the sheet as it was, unlocked
        const QList<QLabel*> etiquetas = f->findChildren<QLabel*>();
        QVERIFY(std::any_of(etiquetas.begin(), etiquetas.end(),
                            [&](QLabel* l) { return l->text() == QStringLiteral("Mes:") && l->parentWidget() == f->cmbMes->parentWidget(); }));
        const int fila = 3, columna = 2;
        f->hoja().set_filas(fila);
        f->hoja().set_columnas(columna);
        f->hoja().escribir_texto(columna, fila, QStringLiteral("anterior"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un año"));
        f->construir();
        guion().verificar();
        f->cmbAnio->addItem(QStringLiteral("2025"));
        f->cmbAnio->setCurrentIndex(f->cmbAnio->count() - 1);
        guion().esperar_mensaje(QStringLiteral("Debe especificar un mes"));
        f->construir();
        guion().verificar();
        QCOMPARE(f->hoja().texto(columna, fila), QStringLiteral("anterior"));
        QVERIFY(!f->hoja().bloqueada(columna, fila));
        delete f;
    }
};

MORVEL_TEST_DB(PruebaCentrosCostoPresupuesto)
#include "prueba_centros_costo_presupuesto.moc"
