// Income per seller, installer and collector: one fixture where the same documents name
// different workers in each role; annulled documents, credit notes, delivery notes under the
// fiscal filter, the worker and article filters, lines with null values, and the windows.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "reports/ventas/frm_rep_trabajador.h"
#include "reports/ventas/ingresos_trabajador.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(const QString& tipo, int numero, const QString& status, const QVariant& vendedor, const QVariant& instalador,
           const QVariant& cobrador, const QDate& dia = QDate(2025, 3, 10)) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor, instalador, cobrador) VALUES "
                       "(?, ?, ?, 'J', 'C1', ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, ?, 0, 0, ?, ?, ?, 'ana', '', '', ?, ?, ?)"),
        {tipo, numero, QStringLiteral("F-%1").arg(numero), numero, dia, dia, status, dia, tipo, numero, vendedor, instalador, cobrador});
}

void renglon(const QString& tipo, int numero, const QVariant& desc, double cantidad, double precio, const QVariant& iva) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES (?, ?, 'A1', ?, 'G', ?, ?, ?)"),
        {tipo, numero, desc, cantidad, precio, iva});
}

FiltrosTrabajador filtros(RolTrabajador rol, bool resumido, bool todos = true) {
    FiltrosTrabajador f;
    f.rol = rol;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.resumido = resumido;
    f.todos = todos;
    return f;
}

// An amount as the report writes it, in the company's mask.
QString m(double v) { return formatear_numero(v, empresa().formato_numero); }

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaIngresosTrabajador : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Entrega fiscal', -1, -1, -1, 0, 0, 0, -1, -1)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (901, 'A1', 'Arroz')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (12, 'Ana ', 'Rojas'), (13, 'Luis', 'Mora')"));
        venta(QStringLiteral("X1"), 1, QStringLiteral("PENDIENTE"), 12, 13, 13);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("Arroz blanco"), 2, 100, 16);
        renglon(QStringLiteral("X1"), 1, QVariant(), 1, 10, QVariant());  // a line with null description and rate
        venta(QStringLiteral("X1"), 2, QStringLiteral("CANCELADO"), 12, 12, QVariant());
        renglon(QStringLiteral("X1"), 2, QStringLiteral("Arroz"), 1, 30, 0);
        venta(QStringLiteral("X2"), 3, QStringLiteral("CANCELADO"), 12, QVariant(), QVariant());
        renglon(QStringLiteral("X2"), 3, QStringLiteral("Devolución"), 1, 100, 16);
        venta(QStringLiteral("X3"), 4, QStringLiteral("PENDIENTE"), 13, 13, QVariant());
        renglon(QStringLiteral("X3"), 4, QStringLiteral("Arroz"), 1, 50, 0);
        venta(QStringLiteral("X1"), 5, QStringLiteral("ANULADO"), 13, 13, 13);
        renglon(QStringLiteral("X1"), 5, QStringLiteral("Arroz"), 9, 100, 16);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void totales_por_rol_data() {
        QTest::addColumn<int>("rol");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<int>("trabajadores");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        // seller 12: 200 + 10 + 30 - 100 (credit note); seller 13: the delivery note 50
        QTest::newRow("vendedor") << int(RolTrabajador::Vendedor) << true << 2 << 190.0 << 206.0;
        QTest::newRow("vendedor fiscal") << int(RolTrabajador::Vendedor) << false << 1 << 140.0 << 156.0;
        QTest::newRow("instalador fiscal") << int(RolTrabajador::Instalador) << false << 2 << 290.0 << 322.0;
        QTest::newRow("cobrador") << int(RolTrabajador::Cobrador) << true << 1 << 210.0 << 242.0;
    }
    void totales_por_rol() {
        QFETCH(int, rol);
        QFETCH(bool, todos);
        QFETCH(int, trabajadores);
        QFETCH(double, subtotal);
        QFETCH(double, total);
        for (bool resumido : {true, false}) {
            Hoja h;
            const TotalesTrabajador t = generar_ingresos_trabajador(conexion(), h, filtros(RolTrabajador(rol), resumido, todos));
            QCOMPARE(t.trabajadores, trabajadores);
            QCOMPARE_MONTO(t.subtotal, subtotal);
            QCOMPARE_MONTO(t.total, total);
            QCOMPARE(h.texto(3, h.filas()), QStringLiteral("TOTAL GENERAL "));
        }
    }

    // A credit note's line stored with a negative price shows that price, its quantity and
    // amounts subtracting.
    void nota_de_credito_de_precio_negativo() {
        venta(QStringLiteral("X2"), 6, QStringLiteral("CANCELADO"), 12, QVariant(), QVariant());
        renglon(QStringLiteral("X2"), 6, QStringLiteral("Rebaja"), 2, -40, 0);
        const auto volver = qScopeGuard([] {
            for (const char* t : {"renventa", "encventa"}) sql(QStringLiteral("DELETE FROM %1 WHERE numero = 6").arg(QLatin1String(t)));
        });
        Hoja h;
        const TotalesTrabajador t = generar_ingresos_trabajador(conexion(), h, filtros(RolTrabajador::Vendedor, false));
        const int r = fila(h, 4, QStringLiteral("Rebaja"));
        QVERIFY(r > 0);
        QCOMPARE(h.texto(5, r), m(-2.00));
        QCOMPARE(h.texto(6, r), m(-40.00));
        QCOMPARE(h.texto(7, r), m(-80.00));
        QCOMPARE_MONTO(t.subtotal, 190.0 - 80);
    }

    void detalle_del_vendedor() {
        Hoja h;
        const TotalesTrabajador t = generar_ingresos_trabajador(conexion(), h, filtros(RolTrabajador::Vendedor, false));
        QCOMPARE(h.texto(1, 4), QStringLiteral("Total por Vendedor Desde: 01/03/2025 Hasta: 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("12 Ana Rojas"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Fecha"));
        const int r = fila(h, 4, QStringLiteral("Arroz blanco"));
        QCOMPARE(h.texto(2, r), QStringLiteral("X1 F-1"));
        QCOMPARE(h.texto(5, r), m(2.00));
        QCOMPARE(h.texto(8, r), m(232.00));
        QCOMPARE(h.texto(4, r + 1), QString());  // null description and rate: empty and zero
        QCOMPARE(h.texto(8, r + 1), m(10.00));
        const int nc = fila(h, 4, QStringLiteral("Devolución"));
        QCOMPARE(h.texto(7, nc), m(-100.00));
        const int tot = fila(h, 3, QStringLiteral("TOTAL GENERAL ANA ROJAS"));
        QVERIFY(tot > nc);
        QCOMPARE(h.texto(6, tot), m(240.00));  // the plain sum of the prices
        QCOMPARE(h.texto(5, tot), m(3.00));
        QCOMPARE(fila(h, 2, QStringLiteral("X1 F-5")), 0);  // annulled
        QCOMPARE(t.cantidad, 4.0);

        FiltrosTrabajador f = filtros(RolTrabajador::Vendedor, true);
        f.trabajador = QStringLiteral("13");
        Hoja u;
        QCOMPARE(generar_ingresos_trabajador(conexion(), u, f).subtotal, 50.0);
        QCOMPARE(u.texto(4, 6), QStringLiteral("Nombre"));
        // a worker box that holds no number: the heading of the new build, no row, the type error
        f.trabajador = QStringLiteral("1x");
        try {
            generar_ingresos_trabajador(conexion(), u, f);
            QFAIL("the build went on");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), texto_tipos_no_coinciden());
        }
        QCOMPARE(u.filas(), 5);
        QCOMPARE(u.texto(1, 4), titulo_ingresos_trabajador(f));

        Hoja vacia;
        FiltrosTrabajador n = filtros(RolTrabajador::Cobrador, false);
        n.desde = n.hasta = QDate(2025, 1, 1);
        generar_ingresos_trabajador(conexion(), vacia, n);
        QCOMPARE(vacia.filas(), 6);
        QCOMPARE(vacia.texto(8, 6), m(0));
    }

    // Figures of many digits and the date come out of either back end exactly as stored: the
    // totals equal the same sums worked out here, bit for bit.
    void cifras_exactas() {
        const QDate dia(2025, 4, 7);
        venta(QStringLiteral("X1"), 900, QStringLiteral("PENDIENTE"), 12, 12, 12, dia);
        // (MariaDB keeps these columns to five decimals)
        const struct { double cantidad, precio, iva; } lineas[] = {{3, 0.1, 16}, {0.33333, 1234567.89123, 12.5}, {2.675, 0.00001, 0.3}};
        double cantidad = 0, precio = 0, subtotal = 0, total = 0;
        for (const auto& l : lineas) {
            renglon(QStringLiteral("X1"), 900, QStringLiteral("Cifras"), l.cantidad, l.precio, l.iva);
            cantidad += l.cantidad;
            precio += l.precio;
            subtotal += l.cantidad * l.precio;
            total += l.cantidad * l.precio * (1 + l.iva / 100.0);
        }
        FiltrosTrabajador f = filtros(RolTrabajador::Vendedor, false);
        f.desde = f.hasta = dia;
        Hoja h;
        const TotalesTrabajador t = generar_ingresos_trabajador(conexion(), h, f);
        QVERIFY(t.cantidad == cantidad);
        QVERIFY(t.precio == precio);
        QVERIFY(t.subtotal == subtotal);
        QVERIFY(t.total == total);
        QCOMPARE(h.dato(1, 8).toDate(), dia);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 900"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 900"));
    }

    // The lines come worker by worker, then by date, number and line, as the database orders
    // them: workers 9 and 100 (100 before 9 as texts), numbers 7 and 40 of one date, a date with
    // a time, lines written out of order, and Null, empty and accented texts.
    void orden_de_las_filas() {
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (9, 'José', NULL), (100, '', 'Núñez')"));
        const QDate dia(2025, 6, 10);
        const struct { const char* tipo; int numero; int vendedor; QDateTime emision; const char* desc; } docs[] = {
            {"X1", 40, 100, QDateTime(dia, QTime(0, 0)), "último"},
            {"X1", 7, 100, QDateTime(dia, QTime(0, 0)), ""},
            {"X2", 41, 9, QDateTime(dia.addDays(-3), QTime(0, 0)), "Devolución"},
            {"X1", 42, 9, QDateTime(dia.addDays(-3), QTime(8, 30)), nullptr},
            {"X1", 8, 9, QDateTime(dia.addDays(-5), QTime(0, 0)), "Ñame"},
            {"X1", 43, 100, QDateTime(dia.addDays(-9), QTime(0, 0)), "primero"},
        };
        for (const auto& d : docs) {
            sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, "
                               "subtotal, texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, "
                               "contado, inicial, fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor) VALUES "
                               "(?, ?, ?, 'J', 'C1', ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 'PENDIENTE', 0, 0, ?, ?, ?, 'ana', '', '', ?)"),
                {d.tipo, d.numero, QStringLiteral("F-%1").arg(d.numero), d.numero, d.emision, d.emision, d.emision, d.tipo, d.numero,
                 d.vendedor});
            const QVariant desc = d.desc ? QVariant(QString::fromUtf8(d.desc)) : QVariant();
            renglon(QString::fromLatin1(d.tipo), d.numero, desc, 2, 10, 16);
            renglon(QString::fromLatin1(d.tipo), d.numero, QStringLiteral("segunda %1").arg(d.numero), 1, 5, 0);
        }
        FiltrosTrabajador f = filtros(RolTrabajador::Vendedor, false);
        f.desde = dia.addDays(-9);
        f.hasta = dia;
        Hoja h;
        generar_ingresos_trabajador(conexion(), h, f);
        QStringList hoja, base;
        for (int r = 1; r <= h.filas(); ++r)
            if (h.texto(2, r).startsWith(QLatin1String("X"))) hoja << h.texto(2, r) + QLatin1Char('|') + h.texto(4, r);
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT e.tipo_doc, e.num_fact, r.desc_art FROM encventa e INNER JOIN renventa r ON "
                                            "r.tipo_doc = e.tipo_doc AND r.numero = e.numero WHERE e.fecha_emision >= ? AND "
                                            "e.fecha_emision < ? ORDER BY e.vendedor, e.fecha_emision, e.numero, r.id_renglon"),
                 {*f.desde, f.hasta->addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            base << rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("num_fact")) + QLatin1Char('|') +
                        rs.texto(QStringLiteral("desc_art"));
        QCOMPARE(base.size(), 12);
        QCOMPARE(hoja, base);
        QCOMPARE(h.texto(1, 6), QStringLiteral("9 José "));
        QVERIFY(fila(h, 1, QStringLiteral("100  Núñez")) > 0);
        QVERIFY(fila(h, 3, QStringLiteral("TOTAL GENERAL JOSÉ ")) > 0);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (7, 8, 40, 41, 42, 43)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (7, 8, 40, 41, 42, 43)"));
        sql(QStringLiteral("DELETE FROM trabajador WHERE id_trabajador IN (9, 100)"));
    }

    void ventanas() {
        auto* w = new FrmRepTrabajador(RolTrabajador::Cobrador);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cobrador"));
        QVERIFY(w->ChkResumido->isChecked());
        // it opens on the company heading, with no title yet
        const QString empresa = w->hoja().texto(1, 2);
        QVERIFY(!empresa.isEmpty());
        QCOMPARE(w->hoja().texto(1, 4), QString());
        QCOMPARE(w->hoja().filas(), 5);
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->txtCodVen->setText(QStringLiteral("13"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, 210.0);
        QVERIFY(w->txtCodVen->text().isEmpty());  // the worker box serves one build
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Cobrador Total por Cobrador Desde: 01/03/2025 Hasta: 31/03/2025")}),
                 1.0);
        // a worker box that holds no number: said, and the boxes stay as typed
        w->txtCodVen->setText(QStringLiteral("x1"));
        w->txtcodart->setText(QStringLiteral("A1"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        QCOMPARE(w->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(w->txtCodVen->text(), QStringLiteral("x1"));
        QCOMPARE(w->txtcodart->text(), QStringLiteral("A1"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Cobrador Total por Cobrador Desde: 01/03/2025 Hasta: 31/03/2025")}),
                 2.0);  // written before the build failed
        QCOMPARE(w->hoja().texto(1, 2), empresa);
        QCOMPARE(w->hoja().filas(), 5);  // the new heading, the previous report's rows gone
        // a query the database refuses: said, and the boxes keep what was typed
        w->txtCodVen->setText(QStringLiteral("13"));
        sql(QStringLiteral("ALTER TABLE trabajador RENAME TO trabajador_aparte"));
        {
            const auto volver = qScopeGuard([] { sql(QStringLiteral("ALTER TABLE trabajador_aparte RENAME TO trabajador")); });
            guion().esperar_mensaje();
            QCOMPARE(w->construir(), ResultadoReporte::Fallido);
            guion().verificar();
        }
        QCOMPARE(w->txtCodVen->text(), QStringLiteral("13"));
        QCOMPARE(w->txtcodart->text(), QStringLiteral("A1"));
        delete w;
        auto* v = new FrmRepTrabajador(RolTrabajador::Vendedor);
        QVERIFY(!v->ChkResumido->isChecked());
        QCOMPARE(v->cmdMA->text(), QStringLiteral("Desde <"));
        // Each time it becomes active it sets its own page margins, whatever another form left.
        margenes_impresion() = MargenesImpresion{7, 7, 7, 7};
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(v, &activar);
        QCOMPARE(margenes_impresion().izquierdo, 100L);
        QCOMPARE(margenes_impresion().derecho, 100L);
        QCOMPARE(margenes_impresion().superior, 100L);
        QCOMPARE(margenes_impresion().inferior, 1000L);
        margenes_impresion() = MargenesImpresion{};
        // An article code not found keeps the description shown before.
        v->txtdescArt->setText(QStringLiteral("Descripción anterior"));
        v->txtcodart->setText(QStringLiteral("NO-EXISTE"));
        QFocusEvent salir(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(v->txtcodart, &salir);
        QCOMPARE(v->txtdescArt->text(), QStringLiteral("Descripción anterior"));
        delete v;
    }
};

MORVEL_TEST_DB(PruebaIngresosTrabajador)
#include "prueba_ingresos_trabajador.moc"
