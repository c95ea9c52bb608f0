// The journal: the detailed listing with its blocks, totals and hidden keys under the module and
// readjustment filters, the two account summaries, the folios cut at their page length, and the
// three ways of converting the amounts.
#include "core/db/unidad_trabajo.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/hoja/hoja_vista.h"
#include "reports/contabilidad/frm_asi_diarios.h"
#include "reports/contabilidad/libro_diario.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

int fila_de(const Hoja& h, int columna, const QString& texto, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(columna, f) == texto) return f;
    return 0;
}

int asiento_con(const QDate& fecha, const std::vector<RenglonAsiento>& lineas, const QString& modulo, bool reajuste = false) {
    EncabezadoAsiento e;
    e.fecha = fecha;
    e.descripcion = QStringLiteral("Asiento ") + modulo;
    e.modulo = modulo;
    e.reajuste = reajuste;
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] { return escribir_asiento(c, e, lineas).id; });
}

RenglonAsiento linea(const QString& cuenta, double debe, double haber, const QString& documento = QString()) {
    RenglonAsiento r;
    r.cuenta = cuenta;
    r.descripcion = QStringLiteral("linea ") + cuenta;
    r.debe = debe;
    r.haber = haber;
    r.documento = documento;
    return r;
}

OpcionesLibroDiario opciones(ListadoDiario l) {
    OpcionesLibroDiario o;
    o.desde = QDate(2025, 3, 1);
    o.hasta = QDate(2025, 3, 31);
    o.listado = l;
    o.conversion.simbolo = QStringLiteral("Bs");
    return o;
}

}  // namespace

class PruebaLibroDiario : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_reportes();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("multimonedas")}); }

    // A value box read into a conversion: the three modes and what the box is left showing.
    void conversion_de_la_caja() {
        MonedaReporte usd;
        usd.id = 2;
        usd.simbolo = QStringLiteral("$");
        usd.operacion = QStringLiteral("Divide");
        struct Caso {
            bool elegida;
            QString valor, caja;
            ConversionContable::Modo modo;
            QString factor;
        };
        const Caso casos[] = {
            {false, QStringLiteral("36,5"), QStringLiteral("36.5"), ConversionContable::Modo::Ninguna, QStringLiteral("*1")},
            {true, QStringLiteral("0"), QStringLiteral("0"), ConversionContable::Modo::Tasas, QStringLiteral("*1")},
            {true, QStringLiteral("36,5"), QStringLiteral("36.5"), ConversionContable::Modo::Valor, QStringLiteral("/36.5")},
            {true, QStringLiteral("1.234,5"), QStringLiteral("1234.5"), ConversionContable::Modo::Valor, QStringLiteral("/1234.5")},
            {true, QStringLiteral("-2"), QStringLiteral("-2"), ConversionContable::Modo::Ninguna, QStringLiteral("*1")},
            {true, QStringLiteral("1;DROP"), QStringLiteral("0"), ConversionContable::Modo::Tasas, QStringLiteral("*1")},
        };
        for (const Caso& k : casos) {
            QString v = k.valor;
            const ConversionContable c = conversion_contable(usd, k.elegida, v);
            QCOMPARE(v, k.caja);
            QCOMPARE(int(c.modo), int(k.modo));
            QCOMPARE(c.factor, k.factor);
        }
        // An amount cell keeps the stored amount in its formula and shows it converted.
        Hoja h;
        ConversionContable c;
        c.factor = QStringLiteral("/36.5");
        escribir_monto_contable(h, 1, 1, 1250.5, c);
        QCOMPARE(h.formula(1, 1), QStringLiteral("=1250.5/36.5"));
        QCOMPARE(redondear(h.numero(1, 1), 4), redondear(1250.5 / 36.5, 4));
    }

    // Blocks with their lines (credits last), totals and the hidden party key and module; the
    // module and readjustment filters; an unbalanced entry's yellow totals row.
    void diario_detallado() {
        RenglonAsiento venta = linea(QStringLiteral("1101"), 116, 0, QStringLiteral("FI 000123"));
        venta.tipo = QStringLiteral("J");
        venta.codigo = QStringLiteral("C001");
        asiento_con(kDia, {linea(QStringLiteral("4101"), 0, 116), venta}, QStringLiteral("Ventas"));
        asiento_con(kDia.addDays(1), {linea(QStringLiteral("5101"), 50, 0), linea(QStringLiteral("1101"), 0, 50)},
                    QStringLiteral("Contabilidad"), true);
        const int roto = asiento_con(kDia.addDays(2), {linea(QStringLiteral("5201"), 10, 0), linea(QStringLiteral("1101"), 0, 10)},
                                     QStringLiteral("Compras"));
        sql(QStringLiteral("UPDATE ren_asiento SET das_haber = 9.99 WHERE das_id = ? AND das_haber > 0"), {roto});
        asiento_con(QDate(2025, 4, 1), {linea(QStringLiteral("5101"), 1, 0), linea(QStringLiteral("1101"), 0, 1)},
                    QStringLiteral("Contabilidad"));

        Hoja h;
        generar_libro_diario(conexion(), h, opciones(ListadoDiario::Detallado));
        // Readjustment entries and other periods are left out.
        QCOMPARE(fila_de(h, 1, QStringLiteral("Comprobante:")), 6);
        QCOMPARE(fila_de(h, 1, QStringLiteral("Comprobante:"), 7), 6 + 3 + 1 + 2 + 1 + 1);
        QCOMPARE(fila_de(h, 1, QStringLiteral("Comprobante:"), 16), 0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("Concepto"));
        QCOMPARE(h.texto(5, 9), QStringLiteral("Debe Bs"));
        // Lines without credit first; the party key and module in the hidden columns.
        QCOMPARE(h.texto(1, 10), QStringLiteral("1101"));
        QCOMPARE(h.texto(4, 10), QStringLiteral("FI 000123"));
        QCOMPARE(h.texto(7, 10), QStringLiteral("J C001"));
        QCOMPARE(h.texto(8, 10), QStringLiteral("Ventas"));
        QCOMPARE(h.numero(6, 11), 116.0);
        QCOMPARE(h.numero(5, 12), 116.0);
        QCOMPARE(h.numero(6, 12), 116.0);
        QCOMPARE(h.estilo(5, 12).color_fondo, QColor(Qt::white));
        QVERIFY(h.columna_oculta(7) && h.columna_oculta(8));
        // The purchase entry whose sums differ has a yellow totals row.
        const int tot = fila_de(h, 1, QStringLiteral("5201")) + 2;
        QCOMPARE(h.numero(5, tot), 10.0);
        QCOMPARE(h.numero(6, tot), 9.99);
        QCOMPARE(h.estilo(6, tot).color_fondo, QColor(255, 255, 0));

        OpcionesLibroDiario o = opciones(ListadoDiario::Detallado);
        o.reajuste = true;
        o.modulo = QStringLiteral("Contabilidad");
        generar_libro_diario(conexion(), h, o);
        QCOMPARE(fila_de(h, 1, QStringLiteral("5101")), 10);
        QCOMPARE(fila_de(h, 1, QStringLiteral("Comprobante:"), 7), 0);

        // The window opens a sales document from a line and nothing from a totals row.
        auto* f = qobject_cast<FrmAsiDiarios*>(formulario(QStringLiteral("FrmAsiDiarios")));
        QVERIFY(f);
        // the company heading is on the sheet from the start
        QCOMPARE(f->hoja().texto(1, 2), empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        traspaso().documento_tipo.clear();
        f->abrir_fila(12);
        QVERIFY(traspaso().documento_tipo.isEmpty());
        guion().esperar_mensaje(QStringLiteral("FrmVentas"));  // the sales forms are not in this test
        f->abrir_fila(10);
        guion().verificar();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FI"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("000123"));
        // Checking a listing unchecks the others; "Incluir ReAjuste" stays.
        f->chkReajuste->setChecked(true);
        f->ChkResumido->click();
        f->chkfResumen->click();
        QVERIFY(f->chkfResumen->isChecked() && !f->ChkResumido->isChecked() && f->chkReajuste->isChecked());
        delete f;
    }

    // The window's entry row names the caption as designed, before the house style adds the
    // user's branch. The standard listings put the focus on the sheet; the folios leave it where
    // it was. A folio whose credit pass cannot be read shows the warning over the headings alone.
    void ventana_auditoria_foco_y_folio_fallido() {
        asiento_con(kDia, {linea(QStringLiteral("1101"), 40, 0), linea(QStringLiteral("4101"), 0, 40)}, QStringLiteral("Contabilidad"));
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto* f = qobject_cast<FrmAsiDiarios*>(formulario(QStringLiteral("FrmAsiDiarios")));
        sesion().usuario_sede_nombre = sede;
        QVERIFY(f);
        const auto borrar = qScopeGuard([f] { delete f; });
        QVERIFY(f->windowTitle().endsWith(QStringLiteral("Centro")));
        QCOMPARE(texto(QStringLiteral("SELECT ta_accion FROM trab_auditoria ORDER BY ta_id DESC LIMIT 1")),
                 QStringLiteral("Entró Asientos Diarios"));
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        const struct {
            QCheckBox* listado;
            bool en_hoja;
        } casos[] = {{nullptr, true}, {f->ChkResumido, true}, {f->chkFolio, false}, {f->chkfResumen, false}};
        for (const auto& k : casos) {
            for (QCheckBox* c : {f->ChkResumido, f->chkCA, f->chkFolio, f->chkfResumen}) c->setChecked(c == k.listado);
            f->DTPHasta->setFocus();
            f->VerReporte();
            QVERIFY(f->hoja().filas() > 6);
            QCOMPARE(f->focusWidget(), k.en_hoja ? static_cast<QWidget*>(f->fpReporte) : static_cast<QWidget*>(f->DTPHasta));
        }

        // the credit amounts read through a view that fails on them: the debit pass alone reads
        QStringList columnas;
        {
            Recordset rs;
            rs.abrir(conexion(), QStringLiteral("SELECT * FROM ren_asiento WHERE 1 = 0"));
            for (int i = 0; i < rs.cantidad_campos(); ++i) columnas << rs.nombre_campo(i);
        }
        const QString falla = conexion().es_sqlite() ? QStringLiteral("abs(-9223372036854775807 - 1)")
                                                      : QStringLiteral("(SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL)");
        QStringList vista;
        for (const QString& c : columnas)
            vista << (c.compare(QLatin1String("das_haber"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("CASE WHEN das_haber > 0 THEN %1 ELSE das_haber END AS das_haber").arg(falla)
                          : c);
        sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE ren_asiento RENAME TO ren_asiento_filas")
                                   : QStringLiteral("RENAME TABLE ren_asiento TO ren_asiento_filas"));
        const auto restaurar = qScopeGuard([] {
            sql(QStringLiteral("DROP VIEW ren_asiento"));
            sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE ren_asiento_filas RENAME TO ren_asiento")
                                       : QStringLiteral("RENAME TABLE ren_asiento_filas TO ren_asiento"));
        });
        sql(QStringLiteral("CREATE VIEW ren_asiento AS SELECT %1 FROM ren_asiento_filas").arg(vista.join(QStringLiteral(", "))));
        for (QCheckBox* c : {f->ChkResumido, f->chkCA, f->chkFolio, f->chkfResumen}) c->setChecked(c == f->chkFolio);
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        f->VerReporte();
        guion().verificar();
        QCOMPARE(f->hoja().filas(), 6);
        QCOMPARE(f->hoja().texto(1, 6), QStringLiteral("Cuenta Contable"));
    }

    // F6 in the journal and in the ledger previews the sheet with the page numbers alone in its
    // footer, and leaves the date and user on for the previews that follow.
    void f6_sin_fecha_ni_usuario() {
        for (const char* nombre : {"FrmAsiDiarios", "FrmLibroMayor"}) {
            std::unique_ptr<QWidget> f(formulario(QString::fromLatin1(nombre)));
            QVERIFY(f);
            empresa().pie_con_fecha_usuario = -1;
            short durante = 1;
            guion().responder_modal([&durante](QDialog&) {
                durante = empresa().pie_con_fecha_usuario;
                return int(QDialog::Rejected);
            });
            QTest::keyRelease(f.get(), Qt::Key_F6);
            guion().verificar();
            QCOMPARE(durante, short(0));
            QCOMPARE(empresa().pie_con_fecha_usuario, short(-1));
        }
    }

    // Each entry lists its own lines, those without credit first, then by credit, equal credits
    // in the order they were written; in stored-rate mode by the stored credit too.
    void lineas_en_el_orden_del_asiento() {
        const int a = asiento_con(
            kDia,
            {linea(QStringLiteral("1101"), 30, 0), linea(QStringLiteral("3101"), 0, 20), linea(QStringLiteral("2101"), 0, 5),
             linea(QStringLiteral("4101"), 0, 20), linea(QStringLiteral("5202"), 10, 0)},
            QStringLiteral("Ventas"));
        const int b = asiento_con(kDia, {linea(QStringLiteral("5101"), 0, 7), linea(QStringLiteral("5301"), 7, 0)},
                                  QStringLiteral("Contabilidad"));
        for (int id : {a, b})
            sql(QStringLiteral(
                    "INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES (?, 'Contabilidad', ?, 2, "
                    "'Divide', 4)"),
                {QStringLiteral("m%1").arg(id), id});
        const QStringList esperadas{QStringLiteral("1101"), QStringLiteral("5202"), QStringLiteral("2101"),
                                    QStringLiteral("3101"), QStringLiteral("4101"), QStringLiteral("5301"),
                                    QStringLiteral("5101")};
        for (bool tasas : {false, true}) {
            OpcionesLibroDiario o = opciones(ListadoDiario::Detallado);
            if (tasas) {
                o.conversion.modo = ConversionContable::Modo::Tasas;
                o.conversion.moneda = 2;
            }
            Hoja h;
            generar_libro_diario(conexion(), h, o);
            QStringList cuentas;
            for (int f = 1; f <= h.filas(); ++f)
                if (h.texto(8, f) == QLatin1String("Ventas") || h.texto(8, f) == QLatin1String("Contabilidad"))
                    cuentas << h.texto(1, f);
            QCOMPARE(cuentas, esperadas);
            const int f = fila_de(h, 1, QStringLiteral("3101"));
            QCOMPARE(h.numero(6, f), tasas ? 5.0 : 20.0);
            QCOMPARE(h.numero(6, f + 2), tasas ? 11.25 : 45.0);  // the entry's credits
        }
    }

    // "Resumido" side by side and "Resumido cargos y abonos" in two passes agree on the totals.
    void resumenes() {
        asiento_con(kDia, {linea(QStringLiteral("1101"), 100, 0), linea(QStringLiteral("4101"), 0, 100)}, QStringLiteral("Ventas"));
        asiento_con(kDia, {linea(QStringLiteral("5101"), 40, 0), linea(QStringLiteral("1101"), 0, 40)}, QStringLiteral("Contabilidad"));
        Hoja r;
        generar_libro_diario(conexion(), r, opciones(ListadoDiario::Resumido));
        QCOMPARE(r.texto(1, 6), QStringLiteral("Cuenta Contable"));
        QCOMPARE(r.texto(1, 7), QStringLiteral("1101"));
        QCOMPARE(r.numero(5, 7), 100.0);
        QCOMPARE(r.numero(6, 7), 40.0);
        QCOMPARE(r.texto(1, 9), QStringLiteral("5101"));
        QCOMPARE(r.numero(5, 10), 140.0);
        QCOMPARE(r.numero(6, 10), 140.0);
        Hoja ca;
        generar_libro_diario(conexion(), ca, opciones(ListadoDiario::CargosAbonos));
        QCOMPARE(ca.texto(1, 7), QStringLiteral("1101"));
        QCOMPARE(ca.numero(6, 7), 0.0);
        QCOMPARE(ca.texto(1, 8), QStringLiteral("5101"));
        QCOMPARE(ca.texto(1, 9), QStringLiteral("1101"));  // the credit pass
        QCOMPARE(ca.numero(6, 9), 40.0);
        QCOMPARE(ca.texto(1, 10), QStringLiteral("4101"));
        QCOMPARE(ca.numero(5, 11), 140.0);
        QCOMPARE(ca.numero(6, 11), 140.0);
    }

    // Folios of 36 rows: the 37th account brings "VAN......." and "VIENEN......." with the same
    // running totals, the second begins a new page; the total row and caption end the book.
    void folios() {
        std::vector<RenglonAsiento> lineas;
        for (int i = 1; i <= 37; ++i) {
            const QString cuenta = QStringLiteral("6%1").arg(i, 3, 10, QLatin1Char('0'));
            sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                               "aju_inf, depreciable) VALUES (?, ?, -1, -1, 0, 0, 0, 0, 0)"),
                {cuenta, QStringLiteral("Cuenta ") + cuenta});
            lineas.push_back(linea(cuenta, 1, 0));
        }
        lineas.push_back(linea(QStringLiteral("1101"), 0, 37));
        asiento_con(kDia, lineas, QStringLiteral("Contabilidad"), true);
        Hoja h;
        generar_folio_diario(conexion(), h, opciones(ListadoDiario::FolioResumido));
        QCOMPARE(h.texto(1, 6), QStringLiteral("Cuenta Contable"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("1101"));  // readjustment entries always count
        const int van = fila_de(h, 2, QStringLiteral("VAN......."));
        QCOMPARE(van, 6 + 36 + 1);
        QCOMPARE(h.texto(2, van + 1), QStringLiteral("VIENEN......."));
        QCOMPARE(h.numero(3, van), 35.0);
        QCOMPARE(h.numero(4, van), 37.0);
        QCOMPARE(h.numero(3, van + 1), 35.0);
        QCOMPARE(h.saltos_pagina(), std::vector<int>{van + 1});
        QCOMPARE(h.texto(1, van + 2), QStringLiteral("6036"));
        QCOMPARE(h.texto(2, van + 4), QStringLiteral("TOTAL Bs ............"));
        QCOMPARE(h.numero(3, van + 4), 37.0);
        QCOMPARE(h.texto(2, van + 5), QStringLiteral("RESUMEN MOVIMIENTOS DEL MES"));
        // Exactly 36 rows make no cut.
        sql(QStringLiteral("DELETE FROM ren_asiento WHERE das_cc_asi IN ('6036', '6037')"));
        generar_folio_diario(conexion(), h, opciones(ListadoDiario::FolioResumido));
        QCOMPARE(fila_de(h, 2, QStringLiteral("VAN.......")), 0);
    }

    // An amount's formula is "=", the amount as Qt writes it with six decimals without trailing
    // zeros, and the factor: on exact halves (Qt rounds them up), carries through the nines, the
    // sign of a zero, amounts too large or tiny and values that are no number, and over a sweep
    // of amounts of every size.
    void formula_del_monto() {
        const auto qt = [](double v) {
            QString n = QString::number(v, 'f', 6);
            while (n.contains(QLatin1Char('.')) && (n.endsWith(QLatin1Char('0')) || n.endsWith(QLatin1Char('.')))) n.chop(1);
            if (n == QLatin1String("-0")) n = QStringLiteral("0");
            return QLatin1Char('=') + n + QStringLiteral("*36.5");
        };
        const struct {
            double monto;
            const char* formula;
        } casos[] = {
            {0, "=0"},
            {-0.0, "=0"},
            {-0.0000004, "=0"},
            {-0.0000006, "=-0.000001"},
            {0.0078125, "=0.007813"},  // an exact half: up, as Qt writes it
            {-0.0078125, "=-0.007813"},
            {0.00390625, "=0.003906"},
            {1234.5, "=1234.5"},
            {9.9999996, "=10"},
            {-999.9999999, "=-1000"},
            {0.1 + 0.2, "=0.3"},
            {1e-9, "=0"},
            {123456789012345.67, "=123456789012345.671875"},
            {1e20, "=100000000000000000000"},
        };
        for (const auto& k : casos) QCOMPARE(formula_monto(k.monto, QString()), QLatin1String(k.formula));
        for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 0.5 / 1024, 1e15 - 0.0078125, 999999.9999995})
            QCOMPARE(formula_monto(v, QStringLiteral("*36.5")), qt(v));
        std::mt19937_64 azar(96);
        for (int i = 0; i < 200000; ++i) {
            const double escala = std::pow(10.0, int(azar() % 24) - 8);
            double v = double(azar() % 100000000) / 100000000 * escala;
            if (i % 3 == 0) v = std::round(v * 128) / 128;  // halves and quarters of every decimal
            if (i % 5 == 0) v = std::nextafter(v, i % 2 ? 1e30 : -1e30);
            if (i % 2) v = -v;
            const QString f = formula_monto(v, QStringLiteral("*36.5"));
            if (f != qt(v)) QFAIL(qPrintable(QStringLiteral("%1: %2 / %3").arg(v, 0, 'g', 17).arg(f, qt(v))));
        }
    }

    // Stored rates: each entry's own rate converts its lines and sums; an entry without a rate
    // of that currency is left out. A typed value converts in the cells only.
    void tasas_guardadas_y_valor() {
        const int a = asiento_con(kDia, {linea(QStringLiteral("1101"), 400, 0), linea(QStringLiteral("4101"), 0, 400)},
                                  QStringLiteral("Ventas"));
        asiento_con(kDia, {linea(QStringLiteral("5101"), 10, 0), linea(QStringLiteral("1101"), 0, 10)}, QStringLiteral("Contabilidad"));
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES ('x1', 'Contabilidad', ?, 2, "
                           "'Divide', 40)"),
            {a});
        OpcionesLibroDiario o = opciones(ListadoDiario::Detallado);
        o.conversion.modo = ConversionContable::Modo::Tasas;
        o.conversion.moneda = 2;
        Hoja h;
        generar_libro_diario(conexion(), h, o);
        QCOMPARE(h.numero(5, 10), 10.0);
        QCOMPARE(h.formula(5, 10), QStringLiteral("=10*1"));
        QCOMPARE(fila_de(h, 1, QStringLiteral("5101")), 0);
        o.listado = ListadoDiario::Resumido;
        generar_libro_diario(conexion(), h, o);
        QCOMPARE(h.numero(5, 7), 10.0);
        QCOMPARE(h.numero(6, 8), 10.0);
        o.listado = ListadoDiario::Resumido;
        o.conversion = ConversionContable{};
        o.conversion.modo = ConversionContable::Modo::Valor;
        o.conversion.factor = QStringLiteral("*2");
        generar_libro_diario(conexion(), h, o);
        QCOMPARE(h.formula(5, 7), QStringLiteral("=400*2"));
        QCOMPARE(h.numero(5, 7), 800.0);
        QCOMPARE(h.numero(5, 10), 820.0);
    }
};

MORVEL_TEST_DB(PruebaLibroDiario)
#include "prueba_libro_diario.moc"
