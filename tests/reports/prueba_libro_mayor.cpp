// The general ledger: the standard layout's balances before the period and running balances
// under an account range and a third party, the fixed-value and stored-rate conversions, the
// level summary's subtotal rows and the folio ledger's carried and total rows.
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "accounting/frm_asientos.h"
#include "accounting/registro_contabilidad.h"
#include "reports/contabilidad/frm_libro_mayor.h"
#include "reports/contabilidad/libro_mayor.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

int asiento_con(const QDate& fecha, const std::vector<RenglonAsiento>& lineas, bool cierre = false) {
    EncabezadoAsiento e;
    e.fecha = fecha;
    e.descripcion = QStringLiteral("Asiento");
    e.modulo = QStringLiteral("Compras");
    e.cierre = cierre;
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] { return escribir_asiento(c, e, lineas).id; });
}

RenglonAsiento linea(const QString& cuenta, double debe, double haber, const QString& proveedor = QString()) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = QStringLiteral("linea ") + cuenta;
    r.debe = debe;
    r.haber = haber;
    r.codprov = proveedor;
    r.documento = QStringLiteral("FC 0001");
    return r;
}

OpcionesLibroMayor opciones() {
    OpcionesLibroMayor o;
    o.desde = QDate(2025, 3, 1);
    o.hasta = QDate(2025, 3, 31);
    o.conversion.simbolo = QStringLiteral("Bs");
    return o;
}

// The ledger of account 1101 in currency 2 by the entries' stored rates.
void mayor_por_tasas(Hoja& h) {
    OpcionesLibroMayor o = opciones();
    o.cuenta_hasta = QStringLiteral("1101");
    o.conversion.modo = ConversionContable::Modo::Tasas;
    o.conversion.moneda = 2;
    generar_libro_mayor(conexion(), h, o);
}

int fila_de(const Hoja& h, int columna, const QString& texto, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(columna, f) == texto) return f;
    return 0;
}

void cuenta(const QString& codigo, bool movimiento) {
    sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                       "depreciable) VALUES (?, ?, ?, 0, -1, 0, 0, 0, 0)"),
        {codigo, QStringLiteral("Cuenta ") + codigo, movimiento ? -1 : 0});
}

}  // namespace

class PruebaLibroMayor : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_reportes();
        registrar_formularios_contabilidad();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("multimonedas")}); }

    // Blocks per account: balance before, running balance line by line, totals; the range, the
    // supplier and the closing option restrict the list, the balances and the lines alike.
    void mayor_estandar() {
        asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("1101"), 200, 0, QStringLiteral("P1")), linea(QStringLiteral("4101"), 0, 200)});
        asiento_con(QDate(2025, 2, 2), {linea(QStringLiteral("1101"), 0, 20, QStringLiteral("P2")), linea(QStringLiteral("5101"), 20, 0)});
        asiento_con(kDia, {linea(QStringLiteral("1101"), 100, 0, QStringLiteral("P1")), linea(QStringLiteral("4101"), 0, 100)});
        asiento_con(kDia.addDays(1), {linea(QStringLiteral("1101"), 0, 30, QStringLiteral("P1")), linea(QStringLiteral("5101"), 30, 0)});
        asiento_con(kDia.addDays(2), {linea(QStringLiteral("1101"), 0, 500), linea(QStringLiteral("3101"), 500, 0)}, true);

        Hoja h;
        generar_libro_mayor(conexion(), h, opciones());
        QCOMPARE(h.texto(1, 6), QStringLiteral("1101"));
        QCOMPARE(h.texto(6, 7), QStringLiteral("Debe Bs"));
        QCOMPARE(h.numero(8, 7), 180.0);  // before March
        QCOMPARE(h.numero(8, 8), 280.0);
        QCOMPARE(h.numero(8, 9), 250.0);
        QCOMPARE(h.numero(6, 10), 100.0);
        QCOMPARE(h.numero(7, 10), 30.0);
        QCOMPARE(h.numero(8, 10), 250.0);
        QCOMPARE(h.texto(1, 11), QStringLiteral("4101"));  // the next block follows the totals
        QCOMPARE(fila_de(h, 1, QStringLiteral("3101")), 0);  // closing entries left out
        QCOMPARE(h.texto(10, 8), QStringLiteral("Compras"));
        QCOMPARE(h.texto(9, 8), QStringLiteral("P1"));

        OpcionesLibroMayor o = opciones();
        o.cuenta_desde = QStringLiteral("1101");
        o.cuenta_hasta = QStringLiteral("1101");
        o.tercero = TerceroMayor::Proveedor;
        o.codigo_tercero = QStringLiteral("P1");
        o.cierre = true;
        generar_libro_mayor(conexion(), h, o);
        QCOMPARE(h.numero(8, 7), 200.0);  // the supplier's own balance before
        QCOMPARE(h.numero(8, 9), 270.0);
        QCOMPARE(h.numero(8, 10), 270.0);
        QCOMPARE(h.filas(), 10);
        // A worker that is not a number names nobody: nothing is listed and, with a "Desde"
        // account, its heading shows its balance before alone.
        o.tercero = TerceroMayor::Trabajador;
        o.codigo_tercero = QStringLiteral("x");
        o.descripcion_desde = QStringLiteral("Caja");
        generar_libro_mayor(conexion(), h, o);
        QCOMPARE(h.filas(), 6);
        QCOMPARE(h.texto(2, 5), QStringLiteral("Caja"));
        QCOMPARE(h.numero(8, 6), 0.0);
        o.cuenta_desde.clear();
        generar_libro_mayor(conexion(), h, o);
        QCOMPARE(h.filas(), 0);

        // A fixed value of 4.5 multiplies the lines in the cells and the balance before alike.
        o = opciones();
        o.cuenta_hasta = QStringLiteral("1101");
        o.conversion.modo = ConversionContable::Modo::Valor;
        o.conversion.valor = 4.5;
        o.conversion.factor = QStringLiteral("*4.5");
        generar_libro_mayor(conexion(), h, o);
        QCOMPARE(h.numero(8, 7), 810.0);
        QCOMPARE(h.numero(6, 8), 450.0);
        QCOMPARE(h.formula(6, 8), QStringLiteral("=100*4.5"));
        QCOMPARE(h.numero(8, 8), 1260.0);
        QCOMPARE(h.formula(8, 8), QStringLiteral("=H7+F8-G8"));

        // The window: "Folio" without a level only warns; the entry number of a line opens its
        // journal entry, handing its number and id.
        auto* f = qobject_cast<FrmLibroMayor*>(formulario(QStringLiteral("FrmLibroMayor")));
        QVERIFY(f);
        const QString dia = hoy().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(f->hoja().texto(1, 4), QStringLiteral("LIBRO MAYOR Desde ") + dia + QStringLiteral(" al ") + dia);  // at load
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        f->txtValor->setText(QStringLiteral("4,5"));
        f->chkFolio->setChecked(true);
        f->txtNivel->setCurrentIndex(0);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un Nivel"));
        f->construir();
        guion().verificar();
        QCOMPARE(f->txtValor->text(), QStringLiteral("4.5"));
        const QString auditoria = QStringLiteral("Seleccionó Libro Mayor Período 01/03/2025 31/03/2025");
        const QString cuenta_auditoria = QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?");
        QCOMPARE(valor(cuenta_auditoria, {auditoria}).toInt(), 0);  // the refused folio records nothing
        f->chkFolio->setChecked(false);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(valor(cuenta_auditoria, {auditoria}).toInt(), 1);
        QCOMPARE(f->hoja().texto(2, 8), texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?"),
                                             {kDia, kDia.addDays(1)}));
        // the entry's id in its hidden column is a whole number, on the sheet and in the workbook
        const QString id = texto(QStringLiteral("SELECT as_id FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?"), {kDia, kDia.addDays(1)});
        QCOMPARE(celdas_exportadas(f->hoja(), {{11, 8}}), QStringList{QStringLiteral("K8 0 ") + id + QLatin1Char(' ') + id});
        // The real entry form opens loaded on that entry.
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* a = qobject_cast<FrmAsientos*>(&d);
                visto = a ? a->txtNumero->text() + QLatin1Char('|') + a->txtidasi->text() + QLatin1Char('|') + a->txtDescripcion->text()
                          : QStringLiteral("?");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmAsientos"));
        f->abrir_celda(2, 8);
        guion().verificar();
        QCOMPARE(visto, f->hoja().texto(2, 8) + QLatin1Char('|') + f->hoja().texto(11, 8) + QStringLiteral("|Asiento"));
        QCOMPARE(traspaso().reporte_cuenta_desde, f->hoja().texto(2, 8));
        QCOMPARE(traspaso().reporte_cuenta_hasta, f->hoja().texto(11, 8));
        delete f;
    }

    // Stored rates: lines and balances before converted by each entry's rate; entries without a
    // rate of that currency are left out of both.
    void mayor_tasas_guardadas() {
        const int a = asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("1101"), 400, 0), linea(QStringLiteral("4101"), 0, 400)});
        const int b = asiento_con(kDia, {linea(QStringLiteral("1101"), 80, 0), linea(QStringLiteral("4101"), 0, 80)});
        asiento_con(kDia, {linea(QStringLiteral("1101"), 7, 0), linea(QStringLiteral("4101"), 0, 7)});
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES "
                           "('a', 'Contabilidad', ?, 2, 'Divide', 40), ('b', 'Contabilidad', ?, 2, 'Divide', 20)"),
            {a, b});
        Hoja h;
        mayor_por_tasas(h);
        QCOMPARE(h.numero(8, 7), 10.0);
        QCOMPARE(h.numero(6, 8), 4.0);
        QCOMPARE(h.numero(8, 8), 14.0);
        QCOMPARE(h.numero(6, 9), 4.0);  // the totals row: one line only
    }

    // Stored rates whose product and quotient are inexact: the balance before the period keeps
    // every digit of the conversion on both back ends (on a server a product or quotient of the
    // rate column must not come back cut to a scale).
    void tasas_guardadas_sin_recortar() {
        const int a = asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("1101"), 80, 0), linea(QStringLiteral("4101"), 0, 80)});
        const int b = asiento_con(QDate(2025, 2, 2), {linea(QStringLiteral("1101"), 0, 7.7), linea(QStringLiteral("4101"), 7.7, 0)});
        const int c = asiento_con(kDia, {linea(QStringLiteral("1101"), 400, 0), linea(QStringLiteral("4101"), 0, 400)});
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES "
                           "('a', 'Contabilidad', ?, 2, 'Divide', 35), ('b', 'Contabilidad', ?, 2, 'Multiplica', 1.23457), "
                           "('c', 'Contabilidad', ?, 2, 'Divide', 40)"),
            {a, b, c});
        Hoja h;
        mayor_por_tasas(h);
        QCOMPARE(h.numero(8, 7), 80.0 / 35.0 - 7.7 * 1.23457);
        QCOMPARE(h.numero(6, 8), 10.0);
    }

    // Level summary of a dotted chart down to level 3: every summary account closes with its
    // subtotal of the level-3 accounts below it, deepest first; the folio ledger lists level 3
    // alone and ends with the general total.
    void niveles_y_folio() {
        sql(QStringLiteral("DELETE FROM plan_cuentas"));
        for (const char* c : {"1", "1.1", "1.2", "2", "2.1"}) cuenta(QString::fromLatin1(c), false);
        for (const char* c : {"1.1.01", "1.1.02", "1.2.01", "2.1.01", "2.1.02"}) cuenta(QString::fromLatin1(c), true);
        asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("1.1.01"), 10, 0), linea(QStringLiteral("2.1.01"), 0, 10)});
        asiento_con(kDia, {linea(QStringLiteral("1.1.01"), 100, 0), linea(QStringLiteral("1.1.02"), 50, 0),
                           linea(QStringLiteral("1.2.01"), 30, 0), linea(QStringLiteral("2.1.01"), 0, 180)});
        OpcionesLibroMayor o = opciones();
        o.nivel = 3;
        o.longitudes = {1, 3, 6};
        Hoja h;
        QVERIFY(generar_reporte_terceros(conexion(), h, o));
        QStringList orden;
        for (int f = 8; f <= h.filas(); ++f)
            for (int col = 1; col <= 3; ++col)
                if (!h.texto(col, f).isEmpty()) {
                    orden << h.texto(col, f).section(QLatin1Char(' '), 0, h.texto(col, f).startsWith(QLatin1String("Total")) ? 1 : 0);
                    break;
                }
        QCOMPARE(orden, (QStringList{"1", "1.1", "1.1.01", "1.1.02", "Total 1.1", "1.2", "1.2.01", "Total 1.2", "Total 1", "2", "2.1",
                                     "2.1.01", "Total 2.1", "Total 2"}));
        const int t1 = fila_de(h, 1, QStringLiteral("Total 1 Cuenta 1"));
        QCOMPARE(h.numero(4, t1), 10.0);
        QCOMPARE(h.numero(5, t1), 180.0);
        QCOMPARE(h.numero(7, t1), 190.0);
        QCOMPARE(h.texto(4, 6), QStringLiteral("Saldo Inicial Bs"));

        QVERIFY(generar_mayor_folio(conexion(), h, o));
        QCOMPARE(h.texto(1, 8), QStringLiteral("1.1.01 Cuenta 1.1.01"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("2.1.01 Cuenta 2.1.01"));  // 2.1.02 has no figures
        const int total = fila_de(h, 3, QStringLiteral("TOTAL GENERAL....."));
        QCOMPARE(total, 12);
        QCOMPARE(h.numero(4, total), 0.0);  // 10 - 10 before the period
        QCOMPARE(h.numero(5, total), 180.0);
        QCOMPARE(h.numero(6, total), 180.0);
        o.nivel = 0;
        QVERIFY(!generar_mayor_folio(conexion(), h, o));

        // A read that fails leaves the new heading, not the previous report, under the warning.
        o.nivel = 3;
        sql(QStringLiteral("ALTER TABLE ren_asiento RENAME TO ren_asiento_fuera"));
        bool fallo = false;
        try {
            generar_reporte_terceros(conexion(), h, o);
        } catch (const ErrorBD&) {
            fallo = true;
        }
        sql(QStringLiteral("ALTER TABLE ren_asiento_fuera RENAME TO ren_asiento"));
        QVERIFY(fallo);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(4, 6), QStringLiteral("Saldo Inicial Bs"));

        // With no journal line at all the summary holds its headings alone.
        sql(QStringLiteral("DELETE FROM ren_asiento"));
        o.nivel = 3;
        QVERIFY(generar_reporte_terceros(conexion(), h, o));
        QCOMPARE(h.filas(), 7);
    }

    // The balance before the period of an account that takes no postings sums every code below
    // it, also those the account range leaves out of the listing.
    void saldo_anterior_de_cuenta_resumen() {
        sql(QStringLiteral("DELETE FROM plan_cuentas"));
        cargar_plan_prueba();
        asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("110101"), 50, 0), linea(QStringLiteral("1101"), 7, 0),
                                        linea(QStringLiteral("4101"), 0, 57)});
        const int dentro = asiento_con(kDia, {linea(QStringLiteral("1101"), 10, 0), linea(QStringLiteral("4101"), 0, 10)});
        sql(QStringLiteral("UPDATE ren_asiento SET das_cc_asi = '11' WHERE das_id = ? AND das_cc_asi = '1101'"), {dentro});
        OpcionesLibroMayor o = opciones();
        o.cuenta_desde = QStringLiteral("11");
        o.cuenta_hasta = QStringLiteral("11");
        Hoja h;
        generar_libro_mayor(conexion(), h, o);
        QCOMPARE(h.texto(1, 6), QStringLiteral("11"));
        QCOMPARE(h.numero(8, 7), 57.0);
        QCOMPARE(h.numero(8, 8), 67.0);
        QCOMPARE(h.filas(), 9);
    }

    // The account boxes: F4 as it is let go, or Enter, opens the chart-of-accounts search once,
    // whatever search ran before, and puts the code in the box (the first box's description with
    // it, as the focus goes on to the second; the second's once it is left); F4 in the
    // third party's box opens nothing. A supplier text naming one supplier fills the third
    // party's boxes without the dialog; a search closed without a choice empties them.
    void cajas_de_cuenta_y_tercero() {
        sql(QStringLiteral("DELETE FROM plan_cuentas"));
        cargar_plan_prueba();
        auto* f = qobject_cast<FrmLibroMayor*>(formulario(QStringLiteral("FrmLibroMayor")));
        QVERIFY(f);
        QList<int> tipos;
        const auto buscar = [&tipos](const QString& codigo) {
            guion().responder_modal(
                [&tipos, codigo](QDialog&) {
                    tipos << traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = codigo;
                    traspaso().busqueda_valor2 = QStringLiteral("J");
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        traspaso().busqueda_tipo = 3;
        buscar(QStringLiteral("1101"));
        QTest::keyClick(f->txtCodDesde, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f->txtCodDesde->text(), QStringLiteral("1101"));
        QCOMPARE(f->txtDescripD->text(), QStringLiteral("Caja"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txtCodHasta));
        buscar(QStringLiteral("5101"));
        QTest::keyClick(f->txtCodHasta, Qt::Key_Return);
        guion().verificar();
        // the second box keeps the focus: its description comes when the user leaves it
        QCOMPARE(f->txtCodHasta->text(), QStringLiteral("5101"));
        QCOMPARE(f->txtDescripH->text(), QString());
        salir_de(f->txtCodHasta);
        QCOMPARE(f->txtDescripH->text(), QStringLiteral("Mano de obra"));
        QCOMPARE(tipos, (QList<int>{0, 0}));

        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P7', 'J', 'J7', 'Ferretería Uno')"));
        struct Caso {
            int buscar;
            const char* texto;
            bool dialogo;
            const char* codigo;
            const char* nombre;
        };
        const Caso casos[] = {
            {1, "Uno", false, "P7", "Ferretería Uno"},
            {1, "zzz", true, "", ""},
            {0, "zzz", true, "", ""},
        };
        for (const Caso& k : casos) {
            f->cmbBuscar->setCurrentIndex(k.buscar);
            f->txtCodigo->setText(QString::fromLatin1(k.texto));
            f->txtDescripcion->setText(QStringLiteral("antes"));
            tipos.clear();
            if (k.dialogo) buscar(QString());
            QTest::keyClick(f->txtCodigo, Qt::Key_Return);
            guion().verificar();
            QCOMPARE(tipos, k.dialogo ? QList<int>{k.buscar == 0 ? 2 : 3} : QList<int>{});
            QCOMPARE(f->txtCodigo->text(), QString::fromUtf8(k.codigo));
            QCOMPARE(f->txtDescripcion->text(), QString::fromUtf8(k.nombre));
        }
        QTest::keyClick(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        delete f;
    }

    // Folios of 37 counted rows: "VAN....." and "VIENEN....." carry the same running sums and the
    // second opens a new page.
    void folio_cortado() {
        sql(QStringLiteral("DELETE FROM plan_cuentas"));
        cuenta(QStringLiteral("9"), false);
        cuenta(QStringLiteral("9.9"), false);
        std::vector<RenglonAsiento> lineas;
        for (int i = 1; i <= 40; ++i) {
            const QString c = QStringLiteral("9.9.%1").arg(i, 2, 10, QLatin1Char('0'));
            cuenta(c, true);
            lineas.push_back(linea(c, 1, 0));
        }
        lineas.push_back(linea(QStringLiteral("9.9.40"), 0, 40));
        asiento_con(kDia, lineas);
        // before the period 9.9.01 owes 3 to the level above
        const int antes = asiento_con(QDate(2025, 2, 1), {linea(QStringLiteral("9.9.01"), 3, 0), linea(QStringLiteral("9.9.02"), 0, 3)});
        sql(QStringLiteral("UPDATE ren_asiento SET das_cc_asi = '9.9' WHERE das_id = ? AND das_haber > 0"), {antes});
        OpcionesLibroMayor o = opciones();
        o.nivel = 3;
        o.longitudes = {1, 3, 6};
        Hoja h;
        QVERIFY(generar_mayor_folio(conexion(), h, o));
        const int van = fila_de(h, 3, QStringLiteral("VAN....."));
        QCOMPARE(van, 8 + 37);
        QCOMPARE(h.texto(3, van + 1), QStringLiteral("VIENEN....."));
        QCOMPARE(h.numero(5, van), 37.0);
        QCOMPARE(h.numero(5, van + 1), 37.0);
        QCOMPARE(h.numero(4, van), 3.0);  // the balances before, carried
        QCOMPARE(h.numero(4, van + 1), 3.0);
        QCOMPARE(h.saltos_pagina(), std::vector<int>{van + 1});
        QCOMPARE(h.texto(1, van + 2), QStringLiteral("9.9.38 Cuenta 9.9.38"));
        const int total = fila_de(h, 3, QStringLiteral("TOTAL GENERAL....."));
        QCOMPARE(total, van + 5);
        // the general total: no balance before, the period's debits and credits
        QCOMPARE(h.numero(4, total), 0.0);
        QCOMPARE(h.numero(5, total), 40.0);
        QCOMPARE(h.numero(6, total), 40.0);
        QCOMPARE(h.numero(7, total), 0.0);
    }
};

MORVEL_TEST_DB(PruebaLibroMayor)
#include "prueba_libro_mayor.moc"
