// The article report of a period: the three presentations over one fixture of sales and
// purchases agree on their totals, a credit note subtracts, annulled, delivery-note and
// out-of-period documents follow the options, the groups and the listing's reference columns,
// and the window's wiring.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/signo_documento.h"
#include "reports/articulos_periodo.h"
#include "core/traspaso.h"
#include "inventory/frm_costo_prom.h"
#include "inventory/registro.h"
#include "reports/ventas/frm_rep_art_mv.h"
#include "reports/ventas/frm_rep_art_per.h"
#include "reports/ventas/frm_lto_clientes.h"
#include "reports/ventas/frm_ring_cte.h"
#include "core/ui/formularios.h"
#include "core/ui/marco_reporte.h"
#include "core/hoja/hoja_vista.h"
#include "reports/ventas/productos_top.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <functional>
#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(const QString& tipo, const QVariant& numero, const QVariant& dia, const QString& status,
           const QString& vendedor = QStringLiteral("7")) {
    // (the other dates of a document whose issue date is no date)
    const QVariant otra = dia.typeId() == QMetaType::QDate ? dia : QVariant(QDate(2025, 8, 1));
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor) VALUES (?, ?, ?, 'J', 'C1', ?, ?, ?, "
                       "0, 0, 0, 0, 0, 0, 0, 0, 16, 0, ?, 0, 0, ?, ?, ?, 'ana', '', 'Calle 1', ?)"),
        {tipo, numero, QStringLiteral("F-%1").arg(numero.toString()), numero, dia, otra, status, otra, tipo, numero, vendedor});
}

void renglon(const QString& tipo, const QVariant& numero, const QString& art, double cantidad, double precio, double iva, double dolar = 0,
             int almacen = 1) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dolar_ref, "
                       "id_cod_alm) VALUES (?, ?, ?, ?, 'G', ?, ?, ?, ?, ?)"),
        {tipo, numero, art, art + QStringLiteral(" vendido"), cantidad, precio, iva, dolar, almacen});
}

void compra(const QString& tipo, int numero, const QDate& emision, const QDate& declaracion, double cantidad, double precio) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, status, porc_ret_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, dolar, "
                       "tipo_doca, numeroa) VALUES (?, ?, 'P1', 'J', '111', ?, ?, ?, 0, 0, 0, 'PENDIENTE', 0, 0, 0, 0, ?, 0, ?, ?)"),
        {tipo, numero, emision, declaracion, declaracion, declaracion, tipo, numero});
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES (?, ?, 'P1', 'A1', 'Arroz comprado', 'G', ?, ?, 16)"),
        {tipo, numero, cantidad, precio});
}

FiltrosArticulosPeriodo filtros(bool ventas, GrupoArticulos g = GrupoArticulos::Ninguno, bool resumido = true) {
    FiltrosArticulosPeriodo f;
    f.ventas = ventas;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.grupo = g;
    f.resumido = resumido;
    // the window's own options
    f.filas_solo_con_cliente = true;
    f.agrupado_numero_interno = true;
    f.conservar_anchos = true;
    f.nulas_pasadas = g == GrupoArticulos::Ninguno;
    return f;
}

// The sheet row whose column `col` reads `texto` (0 when none).
int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaArticulosPeriodo : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, -1, -1), "
                           "('X4', 'Factura sin inventario', -1, -1, 0, 0, 0, 0, -1, 0), "
                           "('Y1', 'Compra', 0, -1, 1, 0, 0, 0, -1, 0), ('Y2', 'Devolución compra', 0, -1, -1, -1, 0, 0, -1, 0)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart, cod_pre, cc_venta) VALUES "
                           "(901, 'A1', 'Arroz', 'Inventario', 'G1', 1, '4.1.01'), (902, 'A2', 'Flete', 'Servicio', 'G2', NULL, '4.1.02')"));
        sql(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Viveres'), ('G2', 'Servicios')"));
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Saco')"));
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('4.1.01', 'Ventas de mercancía')"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, cod_edo) "
                           "VALUES ('J', 'C1', 'Cliente Uno', 'Cliente Uno C.A.', -1, 'C1', NULL)"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '111', 'Proveedor Uno')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (7, 'Ana', 'Paz')"));
        const QDate m(2025, 3, 1);
        venta(QStringLiteral("X1"), 1, m.addDays(4), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 100, 16, 2.5);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A2"), 1, 50, 0);
        venta(QStringLiteral("X1"), 2, m.addDays(9), QStringLiteral("CANCELADO"), QStringLiteral("8"));
        renglon(QStringLiteral("X1"), 2, QStringLiteral("A1"), 1, 120, 16, 0, 2);
        // a credit note stored with positive amounts
        venta(QStringLiteral("X2"), 3, m.addDays(11), QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X2"), 3, QStringLiteral("A1"), 1, 100, 16);
        venta(QStringLiteral("X3"), 4, m.addDays(14), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X3"), 4, QStringLiteral("A1"), 3, 90, 0);
        // (annulled in small letters: the database compares the status without case)
        venta(QStringLiteral("X1"), 5, m.addDays(15), QStringLiteral("anulado"));
        renglon(QStringLiteral("X1"), 5, QStringLiteral("A1"), 5, 100, 16);
        venta(QStringLiteral("X1"), 6, QDate(2025, 4, 2), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 6, QStringLiteral("A1"), 9, 100, 16);
        // purchases: chosen by declaration date; the return subtracts
        compra(QStringLiteral("Y1"), 1, QDate(2025, 2, 27), QDate(2025, 3, 20), 10, 60);
        compra(QStringLiteral("Y2"), 2, QDate(2025, 3, 21), QDate(2025, 3, 21), 2, 60);
        compra(QStringLiteral("Y1"), 3, QDate(2025, 3, 25), QDate(2025, 4, 1), 7, 60);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void signo_de_nota_de_credito() {
        struct Caso {
            double valor;
            bool nc;
            double esperado;
        };
        for (const Caso& c : {Caso{5, false, 5}, Caso{-5, false, -5}, Caso{5, true, -5}, Caso{-5, true, -5}}) {
            QCOMPARE(cifra_con_signo(c.valor, c.nc), c.esperado);
            QCOMPARE(numero(QStringLiteral("SELECT ") + cifra_con_signo_sql(QString::number(c.valor), c.nc ? QStringLiteral("-1") : QStringLiteral("0"))),
                     c.esperado);
        }
    }

    // The lines come by article in the database's own order of codes (or of descriptions, then
    // codes): case, accents and trailing spaces compared as it compares them; then by date and
    // number; an article twice in one document, a credit note and an annulled document among them.
    void lineas_en_el_orden_de_la_base() {
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart) VALUES "
                           "(911, 'b1', 'árbol', 'Inventario', 'G1'), (912, 'B2', 'Arbol', 'Inventario', 'G1'), "
                           "(913, 'a10', 'zeta', 'Inventario', 'G2'), (914, 'A9', 'Éxito', 'Servicio', 'G2'), "
                           "(915, 'Ñ1', 'eco', 'Inventario', 'G1'), (916, 'n2', 'ñame', 'Inventario', NULL), "
                           "(917, 'É1', 'Nabo', 'Inventario', 'G1'), (918, 'e2', NULL, 'Inventario', 'G1'), "
                           "(919, 'z 1', 'arbol ', 'Inventario', 'G1'), (920, 'Z0', 'ARBOL', 'Inventario', 'G1')"));
        const QDate j(2025, 6, 1);
        const QStringList codigos = {QStringLiteral("b1"), QStringLiteral("B2"), QStringLiteral("a10"), QStringLiteral("A9"),
                                     QStringLiteral("Ñ1"), QStringLiteral("n2"), QStringLiteral("É1"), QStringLiteral("e2"),
                                     QStringLiteral("z 1"), QStringLiteral("Z0")};
        int numero = 900;
        for (int d = 0; d < 4; ++d)
            for (int k = 0; k < 3; ++k) {
                ++numero;
                const QString tipo = numero % 5 == 0 ? QStringLiteral("X2") : QStringLiteral("X1");
                venta(tipo, numero, j.addDays(d * 3 - k % 2), numero % 7 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("PENDIENTE"));
                for (int a = 0; a < 4; ++a) renglon(tipo, numero, codigos[(numero * 3 + a * 7) % codigos.size()], 1 + a, 10 + numero % 9, 16);
                // the first article again in the same document; a line typed with the code's other case
                renglon(tipo, numero, codigos[(numero * 3) % codigos.size()], 2, 3, 16);
                if (k == 1) renglon(tipo, numero, QStringLiteral("A10"), 1, 7, 16);
            }
        for (const bool por_descripcion : {false, true})
            for (const bool excluidas : {false, true}) {
                FiltrosArticulosPeriodo f = filtros(true, excluidas ? GrupoArticulos::GrupoArticulo : GrupoArticulos::Ninguno);
                f.desde = j;
                f.hasta = QDate(2025, 6, 30);
                f.por_descripcion = por_descripcion;
                QStringList esperado, leido;
                Recordset rs;
                rs.abrir(conexion(),
                         QStringLiteral("SELECT r.codart, a.descripcion, e.fecha_emision, e.numero FROM renventa r "
                                        "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                        "INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                        "WHERE e.fecha_emision >= ? AND e.fecha_emision < ?%1 ORDER BY %2")
                             .arg(excluidas ? QString() : QStringLiteral(" AND e.status <> 'ANULADO'"),
                                  por_descripcion ? QStringLiteral("a.descripcion, r.codart, e.fecha_emision, e.numero")
                                                  : QStringLiteral("r.codart, a.descripcion, e.fecha_emision, e.numero")),
                         {j, QDate(2025, 7, 1)});
                for (; !rs.eof(); rs.siguiente())
                    esperado << QStringLiteral("%1|%2|%3").arg(rs.texto(QStringLiteral("codart")).toUpper(), rs.fecha(QStringLiteral("fecha_emision")).toString(Qt::ISODate),
                                                               rs.texto(QStringLiteral("numero")));
                // the grouped presentation reads the annulled lines too
                for (const LineaArticulo& l : lineas_articulos(conexion(), f, excluidas))
                    leido << QStringLiteral("%1|%2|%3").arg(l.codart.toUpper(), l.fecha.toString(Qt::ISODate), l.numero);
                QVERIFY(esperado.size() > 40);
                QCOMPARE(leido, esperado);
            }
        sql(QStringLiteral("DELETE FROM renventa WHERE numero > 900"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero > 900"));
        sql(QStringLiteral("DELETE FROM articulos WHERE id > 910"));
    }

    // Dates and numbers of every kind sort as the database sorts them: Null dates first, a date
    // alone before the same date with a time, integers in order; on SQLite also texts that are
    // no date, a number stored as a real or as a text (after the numbers) and a time read as
    // digits only, coming after lines of plain dates and numbers. Lines typed with a code in
    // small letters among them.
    void lineas_de_fechas_y_numeros_raros_en_el_orden_de_la_base() {
        const bool sqlite = conexion().es_sqlite();
        struct Documento {
            QVariant numero, fecha;
        };
        std::vector<Documento> documentos = {{951, QVariant()}, {952, QStringLiteral("2025-08-02 10:30:00")},
                                             {953, QStringLiteral("2025-08-02")}, {954, QVariant()},
                                             {955, QStringLiteral("2025-08-02 10:29:59")}, {956, QStringLiteral("2025-08-02")},
                                             {957, QStringLiteral("2025-08-01 23:59:59")}};
        if (sqlite)
            documentos.insert(documentos.end(), {{958.5, QStringLiteral("2025-08-02")}, {QStringLiteral("95x"), QStringLiteral("2025-08-02")},
                                                 {QStringLiteral("9a"), QVariant()}, {959, QStringLiteral("2025-08-02 10:30:0")},
                                                 {960, QStringLiteral("02/08/2025")}, {961, QStringLiteral("2025-08-02 99:99:99")},
                                                 {962, 20250802}, {963, QStringLiteral("2025-8-2")}});
        double cantidad = 0;
        for (const Documento& d : documentos) {
            venta(QStringLiteral("X4"), d.numero, d.fecha, QStringLiteral("PENDIENTE"));
            renglon(QStringLiteral("X4"), d.numero, QStringLiteral("A1"), ++cantidad, 10, 16);
            renglon(QStringLiteral("X4"), d.numero, int(cantidad) % 2 ? QStringLiteral("a2") : QStringLiteral("A2"), ++cantidad, 10, 16);
        }
        FiltrosArticulosPeriodo f = filtros(true, GrupoArticulos::GrupoArticulo);
        f.desde.reset();
        f.hasta.reset();
        f.tipo_doc = QStringLiteral("X4");
        QStringList esperado, leido;
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT r.codart, e.numero, r.cantidad FROM renventa r "
                                            "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                            "INNER JOIN articulos a ON a.codigo = r.codart WHERE e.tipo_doc = 'X4' "
                                            "ORDER BY a.codigo, a.descripcion, e.fecha_emision, e.numero"));
        for (; !rs.eof(); rs.siguiente())
            esperado << QStringLiteral("%1|%2|%3").arg(rs.texto(QStringLiteral("codart")).toUpper(), rs.texto(QStringLiteral("numero")))
                            .arg(rs.doble(QStringLiteral("cantidad")));
        for (const LineaArticulo& l : lineas_articulos(conexion(), f, true))
            leido << QStringLiteral("%1|%2|%3").arg(l.codart.toUpper(), l.numero).arg(l.cantidad);
        QCOMPARE(esperado.size(), 2 * qsizetype(documentos.size()));
        QCOMPARE(leido, esperado);
        sql(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'X4'"));
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'X4'"));
    }

    // every presentation gives the same totals for each selection
    void presentaciones_concuerdan_data() {
        QTest::addColumn<bool>("ventas");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("subtotal_listado");
        QTest::addColumn<double>("total_listado");
        // invoices 200 + 50 + 120, credit note -100, delivery note 270; annulled and April left out;
        // the sales listing prices the first invoice's line at its reference 2.5: 5 for its 200
        QTest::newRow("ventas") << true << true << QString() << 540.0 << 575.2 << 345.0 << 349.0;
        QTest::newRow("solo fiscales") << true << false << QString() << 270.0 << 305.2 << 75.0 << 79.0;
        QTest::newRow("nota de credito") << true << true << QStringLiteral("X2") << -100.0 << -116.0 << -100.0 << -116.0;
        QTest::newRow("compras") << false << true << QString() << 480.0 << 556.8 << 480.0 << 556.8;
    }
    void presentaciones_concuerdan() {
        QFETCH(bool, ventas);
        QFETCH(bool, todos);
        QFETCH(QString, tipo);
        QFETCH(double, subtotal);
        QFETCH(double, total);
        QFETCH(double, subtotal_listado);
        QFETCH(double, total_listado);
        const double por_articulo[2] = {subtotal, total};
        for (GrupoArticulos g : {GrupoArticulos::Ninguno, GrupoArticulos::TipoArticulo, GrupoArticulos::ListadoGeneral}) {
            if (g == GrupoArticulos::ListadoGeneral) {
                subtotal = subtotal_listado;
                total = total_listado;
            } else {
                subtotal = por_articulo[0];
                total = por_articulo[1];
            }
            for (bool resumido : {true, false}) {
                FiltrosArticulosPeriodo f = filtros(ventas, g, resumido);
                f.todos = todos;
                f.tipo_doc = tipo;
                Hoja h;
                const TotalesArticulos t = generar_reporte_articulos(conexion(), h, f);
                QCOMPARE_MONTO(t.subtotal, subtotal);
                QCOMPARE_MONTO(t.total, total);
                // the sheet's last row holds the same totals
                const int col = g == GrupoArticulos::ListadoGeneral ? 11 : g == GrupoArticulos::Ninguno ? 5 : resumido ? 3 : 6;
                int r = h.filas();
                if (g == GrupoArticulos::TipoArticulo && !resumido) {
                    double suma = 0;  // the detailed grouped report closes each group only
                    for (int i = 1; i <= h.filas(); ++i)
                        if (h.texto(3, i) == QLatin1String("Total :")) suma += cifra(h, col, i);
                    QCOMPARE_MONTO(suma, subtotal);
                } else {
                    QCOMPARE_MONTO(cifra(h, col, r), subtotal);
                    QCOMPARE_MONTO(cifra(h, col + 2, r), total);
                }
            }
        }
    }

    // May: an invoice with a negative line (a return of 1 at 30), a credit note stored with a
    // negative quantity and an annulled invoice. The article's sums: 2 × 100 - 30 - 50 = 120 and
    // 2 - 1 - 1 = 0 units, in the report of the period and in the best sellers.
    void signos_de_un_mes() {
        const QDate m(2025, 5, 1);
        venta(QStringLiteral("X1"), 30, m.addDays(2), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 30, QStringLiteral("A1"), 2, 100, 0);
        renglon(QStringLiteral("X1"), 30, QStringLiteral("A1"), -1, 30, 0);
        venta(QStringLiteral("X2"), 31, m.addDays(3), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X2"), 31, QStringLiteral("A1"), -1, 50, 0);
        venta(QStringLiteral("X1"), 32, m.addDays(4), QStringLiteral("ANULADO"));
        renglon(QStringLiteral("X1"), 32, QStringLiteral("A1"), 5, 100, 0);
        FiltrosArticulosPeriodo f = filtros(true);
        f.desde = m;
        f.hasta = QDate(2025, 5, 31);
        Hoja h;
        generar_reporte_articulos(conexion(), h, f);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A1"));
        QCOMPARE(cifra(h, 3, 7), 0.0);
        QCOMPARE(cifra(h, 5, 7), 120.0);
        for (const bool por_cantidad : {false, true}) {
            FiltrosTop t;
            t.ventas = true;
            t.por_cantidad = por_cantidad;
            t.top = 5;
            t.desde = m;
            t.hasta = QDate(2025, 5, 31);
            const std::vector<ProductoTop> p = productos_top(conexion(), t);
            QCOMPARE(p.size(), size_t(1));
            QCOMPARE_MONTO(p[0].total, por_cantidad ? 0.0 : 120.0);
        }
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (30, 31, 32)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (30, 31, 32)"));
    }

    // A credit note's line shows the unit price it was stored with, a negative one too, and adds
    // it to the price sums, while its quantity and amounts subtract: in the summary, the detail
    // and the listing, of sales and of purchases. This window's sales listing shows a sales credit
    // note's row price with the note's sign (its total adds the prices as stored); the sales-by-
    // article window's listing (no sign option) shows it as stored.
    void precio_de_una_nota_de_credito_data() {
        QTest::addColumn<bool>("ventas");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<bool>("signo");
        QTest::addColumn<QString>("fila");  // column 1 of the row looked at
        QTest::addColumn<int>("col_precio");
        QTest::addColumn<double>("precio");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("precio_total");
        QTest::addColumn<double>("subtotal_total");
        const int ninguno = int(GrupoArticulos::Ninguno), listado = int(GrupoArticulos::ListadoGeneral);
        // sales: F-60 1 at -40, F-61 1 at 30; purchases: 62 2 at -20, 63 1 at 10
        QTest::newRow("ventas resumen") << true << ninguno << true << true << QStringLiteral("A2") << 4 << -5.0 << -70.0 << -2.0 << -5.0
                                        << -70.0;
        QTest::newRow("ventas detalle") << true << ninguno << false << true << QStringLiteral("X2 F-60") << 4 << -40.0 << -40.0 << -1.0
                                        << -5.0 << -70.0;
        QTest::newRow("ventas listado") << true << listado << true << true << QStringLiteral("X2 F-60") << 10 << 40.0 << -40.0 << -1.0
                                        << -10.0 << -70.0;
        QTest::newRow("ventas listado sin signo") << true << listado << true << false << QStringLiteral("X2 F-61") << 10 << 30.0 << -30.0
                                                  << -1.0 << -10.0 << -70.0;
        QTest::newRow("compras resumen") << false << ninguno << true << true << QStringLiteral("A1") << 4 << -5.0 << -50.0 << -3.0 << -5.0
                                         << -50.0;
        QTest::newRow("compras listado") << false << listado << true << true << QStringLiteral("Y2 63") << 10 << 10.0 << -10.0 << -1.0
                                         << -10.0 << -50.0;
    }
    void precio_de_una_nota_de_credito() {
        QFETCH(bool, ventas);
        QFETCH(int, grupo);
        QFETCH(bool, resumido);
        QFETCH(bool, signo);
        QFETCH(QString, fila);
        QFETCH(int, col_precio);
        QFETCH(double, precio);
        QFETCH(double, subtotal);
        QFETCH(double, cantidad);
        QFETCH(double, precio_total);
        QFETCH(double, subtotal_total);
        const QDate dia(2025, 6, 10);
        venta(QStringLiteral("X2"), 60, dia, QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X2"), 60, QStringLiteral("A2"), 1, -40, 0);
        venta(QStringLiteral("X2"), 61, dia.addDays(1), QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X2"), 61, QStringLiteral("A2"), 1, 30, 0);
        compra(QStringLiteral("Y2"), 62, dia, dia, 2, -20);
        compra(QStringLiteral("Y2"), 63, dia, dia.addDays(1), 1, 10);
        const auto volver = qScopeGuard([] {
            for (const char* t : {"renventa", "encventa", "rencompra", "enccompra"})
                sql(QStringLiteral("DELETE FROM %1 WHERE numero IN (60, 61, 62, 63)").arg(QLatin1String(t)));
        });
        FiltrosArticulosPeriodo f = filtros(ventas, GrupoArticulos(grupo), resumido);
        f.desde = dia;
        f.hasta = dia.addDays(1);
        f.listado_precio_con_signo = signo;
        Hoja h;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), h, f);
        const int r = ::fila(h, 1, fila);
        QVERIFY(r > 0);
        QCOMPARE_MONTO(cifra(h, col_precio, r), precio);
        QCOMPARE_MONTO(cifra(h, col_precio + 1, r), subtotal);
        QCOMPARE_MONTO(cifra(h, col_precio - 1, r), cantidad);
        QCOMPARE_MONTO(cifra(h, col_precio, h.filas()), precio_total);
        QCOMPARE_MONTO(t.subtotal, subtotal_total);
    }

    void resumen_y_detalle_por_articulo() {
        Hoja h;
        generar_reporte_articulos(conexion(), h, filtros(true));
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN ARTICULOS DE VENTAS Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("A1"));
        QCOMPARE(cifra(h, 3, 7), 5.0);  // 2 + 1 - 1 + 3
        QCOMPARE(cifra(h, 4, 7), 102.5);  // plain average of the prices
        QCOMPARE(cifra(h, 5, 7), 490.0);
        QCOMPARE(h.texto(1, 8), QStringLiteral("A2"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("TOTAL GENERAL "));

        Hoja d;
        generar_reporte_articulos(conexion(), d, filtros(true, GrupoArticulos::Ninguno, false));
        QCOMPARE(d.texto(1, 7), QStringLiteral("A1 Arroz"));
        QCOMPARE(d.texto(1, 8), QStringLiteral("Documento"));
        QCOMPARE(d.texto(1, 9), QStringLiteral("X1 F-1"));
        QCOMPARE(d.texto(2, 9), QStringLiteral("05/03/2025 - Cliente Uno C.A."));
        const int nc = fila(d, 1, QStringLiteral("X2 F-3"));
        QVERIFY(nc > 0);
        QCOMPARE(cifra(d, 3, nc), -1.0);
        QCOMPARE(cifra(d, 7, nc), -116.0);
        QCOMPARE(fila(d, 1, QStringLiteral("X1 F-5")), 0);  // annulled
        QCOMPARE(fila(d, 1, QStringLiteral("X1 F-6")), 0);  // after the period
        QCOMPARE(d.texto(1, nc + 2), QStringLiteral("TOTAL GENERAL ARROZ"));
        QCOMPARE(cifra(d, 5, nc + 2), 490.0);
        // the quantity and price columns are as wide as the total column
        QCOMPARE(d.ancho_columna(3), d.ancho_columna(7));
        QCOMPARE(d.ancho_columna(4), d.ancho_columna(7));

        // one invoice with the article at two prices of one rate, and a line at another rate
        // between them: one row per rate, its average price times its quantity
        venta(QStringLiteral("X1"), 8, QDate(2025, 3, 22), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 8, QStringLiteral("A1"), 1, 100, 16);
        renglon(QStringLiteral("X1"), 8, QStringLiteral("A1"), 1, 8, 8);
        renglon(QStringLiteral("X1"), 8, QStringLiteral("A1"), 3, 200, 16);
        Hoja dos;
        generar_reporte_articulos(conexion(), dos, filtros(true, GrupoArticulos::Ninguno, false));
        const int f8 = fila(dos, 1, QStringLiteral("X1 F-8"));
        QVERIFY(f8 > 0);
        QCOMPARE(cifra(dos, 3, f8), 4.0);
        QCOMPARE(cifra(dos, 4, f8), 150.0);
        QCOMPARE(cifra(dos, 5, f8), 600.0);  // not the lines' 700
        QCOMPARE_MONTO(cifra(dos, 6, f8), 96.0);
        QCOMPARE_MONTO(cifra(dos, 7, f8), 696.0);
        QCOMPARE(dos.texto(1, f8 + 1), QStringLiteral("X1 F-8"));
        QCOMPARE(cifra(dos, 5, f8 + 1), 8.0);
        QCOMPARE(dos.texto(1, f8 + 2), QStringLiteral("TOTAL GENERAL ARROZ"));
        sql(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'X1' AND numero = 8"));
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'X1' AND numero = 8"));

        // a type that moves no stock adds its amounts but no quantity to the summary
        venta(QStringLiteral("X4"), 7, QDate(2025, 3, 20), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X4"), 7, QStringLiteral("A2"), 4, 10, 0);
        FiltrosArticulosPeriodo f = filtros(true);
        f.codart = QStringLiteral("A2");
        Hoja s;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), s, f);
        QCOMPARE(t.cantidad, 1.0);
        QCOMPARE(t.subtotal, 90.0);
        sql(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'X4'"));
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'X4'"));
    }

    void grupos_de_articulos() {
        struct Caso {
            GrupoArticulos g;
            QString filtro;
            QStringList titulos;
            double subtotal;
        };
        const std::vector<Caso> casos = {
            {GrupoArticulos::GrupoArticulo, {}, {QStringLiteral("Viveres"), QStringLiteral("Servicios")}, 540},
            {GrupoArticulos::GrupoArticulo, QStringLiteral("G2"), {QStringLiteral("Servicios")}, 50},
            {GrupoArticulos::SoloServicios, {}, {QStringLiteral("Servicio")}, 50},
            {GrupoArticulos::SoloInventarios, {}, {QStringLiteral("Inventario")}, 490},
            {GrupoArticulos::Presentacion, {}, {QStringLiteral("Sin Definir"), QStringLiteral("Saco")}, 540},
        };
        for (const Caso& c : casos) {
            FiltrosArticulosPeriodo f = filtros(true, c.g);
            f.filtro = c.filtro;
            Hoja h;
            const TotalesArticulos t = generar_reporte_articulos(conexion(), h, f);
            QCOMPARE_MONTO(t.subtotal, c.subtotal);
            for (const QString& titulo : c.titulos) QVERIFY2(fila(h, 1, titulo) > 0, qPrintable(titulo));
            QCOMPARE(h.texto(1, 6).isEmpty(), false);
            int grupos = 0;
            for (int r = 6; r <= h.filas(); ++r)
                if (h.texto(1, r + 1) == QLatin1String("Cantidad")) ++grupos;
            QCOMPARE(grupos, int(c.titulos.size()));
        }
        // detail rows carry the article and the document
        Hoja d;
        generar_reporte_articulos(conexion(), d, filtros(true, GrupoArticulos::SoloInventarios, false));
        const int r = fila(d, 3, QStringLiteral("X2 3"));  // a sale by its number
        QVERIFY(r > 0);
        QCOMPARE(d.texto(1, r), QStringLiteral("A1 A1 vendido"));
        QCOMPARE(cifra(d, 6, r), -100.0);
        for (int col : {2, 3}) QCOMPARE(d.estilo(col, r).alineacion_h, AlineacionH::Derecha);  // date and document with the figures

        // "NE" takes the non-fiscal credit notes too, but the grouped purchases compare the bare type
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('Y3', 'Devolución no fiscal', 0, 0, -1, -1, 0, 0, -1, 0)"));
        compra(QStringLiteral("Y3"), 20, QDate(2025, 3, 22), QDate(2025, 3, 22), 1, 60);
        for (const auto& [g, subtotal] : {std::pair{GrupoArticulos::Ninguno, -60.0}, std::pair{GrupoArticulos::GrupoArticulo, 0.0}}) {
            FiltrosArticulosPeriodo ne = filtros(false, g);
            ne.tipo_doc = QStringLiteral("NE");
            Hoja n;
            QCOMPARE_MONTO(generar_reporte_articulos(conexion(), n, ne).subtotal, subtotal);
        }
        sql(QStringLiteral("DELETE FROM rencompra WHERE tipo_doc = 'Y3'"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE tipo_doc = 'Y3'"));
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'Y3'"));
    }

    // The grouped detail gathers into one row the lines of a document with the same code and line
    // text (their quantities and amounts summed, their prices averaged), whatever line comes
    // between them; a line of another text or document, or of the same number under another
    // type, has a row of its own.
    void detalle_agrupado_junta_las_lineas_de_una_fila() {
        const QDate dia(2025, 5, 5);
        compra(QStringLiteral("Y1"), 10, dia, dia, 2, 60);
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                           "VALUES ('Y1', 10, 'P1', 'A1', 'Arroz otro', 'G', 1, 10, 16), ('Y1', 10, 'P1', 'A1', 'Arroz comprado', 'G', 4, 90, 16)"));
        compra(QStringLiteral("Y1"), 11, dia, dia, 1, 30);
        compra(QStringLiteral("Y2"), 10, dia, dia, 1, 60);
        FiltrosArticulosPeriodo f = filtros(false, GrupoArticulos::GrupoArticulo, false);
        f.desde = f.hasta = dia;
        Hoja h;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), h, f);
        sql(QStringLiteral("DELETE FROM rencompra WHERE numero IN ('10', '11')"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('10', '11')"));
        struct Fila {
            const char* texto;
            const char* documento;
            double cantidad, precio, subtotal;
        };
        const Fila filas[] = {{"A1 Arroz comprado", "Y1 10", 6, 75, 480},
                              {"A1 Arroz otro", "Y1 10", 1, 10, 10},
                              {"A1 Arroz comprado", "Y2 10", -1, 60, -60},
                              {"A1 Arroz comprado", "Y1 11", 1, 30, 30}};
        const int titulos = fila(h, 1, QStringLiteral("Artículo / Servicio"));
        const int total = fila(h, 3, QStringLiteral("Total :"));
        QCOMPARE(total - titulos - 1, int(std::size(filas)));
        for (const Fila& e : filas) {
            int r = titulos + 1;
            while (r < total && (h.texto(1, r) != QLatin1String(e.texto) || h.texto(3, r) != QLatin1String(e.documento))) ++r;
            QVERIFY2(r < total, e.documento);
            QCOMPARE(h.texto(2, r), QStringLiteral("05/05/2025"));
            QCOMPARE_MONTO(cifra(h, 4, r), e.cantidad);
            QCOMPARE_MONTO(cifra(h, 5, r), e.precio);
            QCOMPARE_MONTO(cifra(h, 6, r), e.subtotal);
        }
        QCOMPARE(h.texto(3, total - 1), QStringLiteral("Y1 11"));  // the rows follow their documents' numbers
        QCOMPARE_MONTO(cifra(h, 6, total), 460.0);
        QCOMPARE_MONTO(t.subtotal, 460.0);
    }

    // The purchases listing shows each line's document by its number and the supplier's name; the
    // lines given to the other windows still carry the supplier's type and code.
    // Every layout's column titles: bold in the sheet's type size, the amounts' right-aligned and
    // the others where the sheet leaves them (none centred).
    void titulos_de_columnas() {
        struct Caso {
            GrupoArticulos g;
            bool resumido;
        };
        for (const Caso& c : {Caso{GrupoArticulos::Ninguno, true}, Caso{GrupoArticulos::Ninguno, false},
                              Caso{GrupoArticulos::GrupoArticulo, true}, Caso{GrupoArticulos::GrupoArticulo, false},
                              Caso{GrupoArticulos::ListadoGeneral, true}}) {
            Hoja h;
            generar_reporte_articulos(conexion(), h, filtros(true, c.g, c.resumido));
            int r = 0;
            for (int col = 1; col <= h.columnas() && !r; ++col) r = fila(h, col, QStringLiteral("Cantidad"));
            QVERIFY(r > 0);
            int titulos = 0;
            for (int col = 1; col <= h.columnas(); ++col) {
                if (h.texto(col, r).isEmpty()) continue;
                ++titulos;
                const EstiloCelda& e = h.estilo(col, r);
                QVERIFY2(e.negrita && e.tamano == 10.0, qPrintable(h.texto(col, r)));
                QVERIFY2(e.alineacion_h != AlineacionH::Centro, qPrintable(h.texto(col, r)));
            }
            QVERIFY(titulos >= 5);
            QCOMPARE(h.estilo(1, r).alineacion_h, AlineacionH::General);
        }
    }

    // The label cells (an article's or a group's name above its titles, "TOTAL GENERAL ...",
    // "Total :") are bold in the sheet's own type, at the row's foot; a grouped build locks none.
    void etiquetas_en_negrita() {
        struct Caso {
            bool ventas;
            GrupoArticulos g;
            bool resumido;
        };
        for (const Caso& c : {Caso{true, GrupoArticulos::Ninguno, true}, Caso{true, GrupoArticulos::Ninguno, false},
                              Caso{false, GrupoArticulos::Ninguno, false}, Caso{true, GrupoArticulos::GrupoArticulo, false},
                              Caso{false, GrupoArticulos::GrupoArticulo, false}, Caso{false, GrupoArticulos::GrupoArticulo, true}}) {
            Hoja h;
            generar_reporte_articulos(conexion(), h, filtros(c.ventas, c.g, c.resumido));
            const bool agrupado = c.g != GrupoArticulos::Ninguno;
            QList<std::pair<int, int>> etiquetas;
            for (int r = 7; r <= h.filas(); ++r) {
                if (h.texto(1, r).startsWith(QLatin1String("TOTAL GENERAL"))) etiquetas.append({1, r});
                if (h.texto(3, r) == QLatin1String("Total :")) etiquetas.append({3, r});
                // the name row above each title row
                bool titulos = false;
                for (int col = 1; col <= h.columnas() && !titulos; ++col) titulos = h.texto(col, r) == QLatin1String("Cantidad");
                if (titulos && (agrupado || !c.resumido)) etiquetas.append({1, r - 1});
                // the grouped sheet is never locked, its title rows neither
                for (int col = 1; titulos && agrupado && col <= h.columnas(); ++col) QVERIFY(!h.estilo(col, r).bloqueada);
            }
            QVERIFY2(etiquetas.size() >= (c.resumido ? 1 : 2),
                     qPrintable(QStringLiteral("%1 %2 %3: %4").arg(c.ventas).arg(int(c.g)).arg(c.resumido).arg(etiquetas.size())));
            for (const auto& [col, r] : etiquetas) {
                const EstiloCelda& e = h.estilo(col, r);
                QVERIFY2(!h.texto(col, r).isEmpty(), qPrintable(QString::number(r)));
                QVERIFY2(e.negrita && e.tamano == 10.0 && e.alineacion_v == AlineacionV::Abajo, qPrintable(h.texto(col, r)));
                if (agrupado) QVERIFY2(!e.bloqueada, qPrintable(h.texto(col, r)));
            }
        }
    }

    void listado_general_de_compras() {
        FiltrosArticulosPeriodo f = filtros(false, GrupoArticulos::ListadoGeneral);
        Hoja h;
        generar_reporte_articulos(conexion(), h, f);
        const int r = fila(h, 1, QStringLiteral("Y1 1"));
        QVERIFY(r > 0);
        QCOMPARE(h.texto(3, r), QStringLiteral("Proveedor Uno"));
        QCOMPARE(h.texto(6, r), QStringLiteral("Arroz comprado"));
        QVERIFY(fila(h, 1, QStringLiteral("Y2 2")) > 0);
        // the total row bold throughout, its label in the sheet's own type
        const int total = fila(h, 8, QStringLiteral("Total General:"));
        QCOMPARE(total, h.filas());
        EstiloCelda negrita = h.estilo(8, total - 1);
        negrita.negrita = true;
        QVERIFY(h.estilo(8, total) == negrita);
        const std::vector<LineaArticulo> lineas = lineas_articulos(conexion(), f);
        QVERIFY(!lineas.empty());
        for (const LineaArticulo& l : lineas) {
            QCOMPARE(l.cliente, QStringLiteral("J 111"));
            QCOMPARE(l.numero_visible, l.numero);
        }
    }

    // A sale whose client has no row: the document rows, grouped rows and listing rows leave it
    // out, the article's sums and the listing's total keep it, the grouped rows' totals are theirs;
    // the grouped rows name a sale by its number. Listing it all is the other windows' way.
    void venta_sin_cliente() {
        sql(QStringLiteral("UPDATE encventa SET codcli = 'ZZ' WHERE tipo_doc = 'X1' AND numero = 2"));
        const auto volver = qScopeGuard([] { sql(QStringLiteral("UPDATE encventa SET codcli = 'C1' WHERE tipo_doc = 'X1' AND numero = 2")); });
        const struct {
            GrupoArticulos grupo;
            int columna;
            const char *listado, *sin_cliente;
            double menos;  // what the line leaves out of the sums
        } casos[] = {{GrupoArticulos::Ninguno, 1, "X1 F-1", "X1 F-2", 0},
                     {GrupoArticulos::GrupoArticulo, 3, "X1 1", "X1 2", 120},
                     {GrupoArticulos::ListadoGeneral, 1, "X1 F-1", "X1 F-2", 0}};
        for (const auto& c : casos) {
            FiltrosArticulosPeriodo f = filtros(true, c.grupo, false);
            f.filas_solo_con_cliente = false;
            Hoja todas;
            const double con = generar_reporte_articulos(conexion(), todas, f).subtotal;
            QVERIFY(fila(todas, c.columna, QString::fromLatin1(c.sin_cliente)) > 0);
            f.filas_solo_con_cliente = true;
            Hoja h;
            QCOMPARE_MONTO(generar_reporte_articulos(conexion(), h, f).subtotal, con - c.menos);
            QVERIFY(fila(h, c.columna, QString::fromLatin1(c.listado)) > 0);
            QCOMPARE(fila(h, c.columna, QString::fromLatin1(c.sin_cliente)), 0);
            QCOMPARE(h.filas(), todas.filas() - 1);
        }
    }

    // Two sales of one type with the same printed number, date, client and status make one
    // document row of the detail, their lines' average price times their quantity; another
    // status keeps its own row.
    void documentos_del_mismo_numero_impreso() {
        const QDate dia(2025, 3, 20);
        venta(QStringLiteral("X1"), 40, dia, QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 40, QStringLiteral("A2"), 1, 10, 0);
        venta(QStringLiteral("X1"), 41, dia, QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 41, QStringLiteral("A2"), 2, 40, 0);
        venta(QStringLiteral("X1"), 42, dia, QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X1"), 42, QStringLiteral("A2"), 1, 70, 0);
        sql(QStringLiteral("UPDATE encventa SET num_fact = 'F-40' WHERE tipo_doc = 'X1' AND numero IN (41, 42)"));
        const auto volver = qScopeGuard([] {
            for (const char* t : {"renventa", "encventa"})
                sql(QStringLiteral("DELETE FROM %1 WHERE tipo_doc = 'X1' AND numero IN (40, 41, 42)").arg(QLatin1String(t)));
        });
        Hoja h;
        generar_reporte_articulos(conexion(), h, filtros(true, GrupoArticulos::Ninguno, false));
        std::vector<int> filas;
        for (int r = 1; r <= h.filas(); ++r)
            if (h.texto(1, r) == QLatin1String("X1 F-40")) filas.push_back(r);
        QCOMPARE(int(filas.size()), 2);
        QCOMPARE(cifra(h, 3, filas[0]), 3.0);
        QCOMPARE(cifra(h, 4, filas[0]), 25.0);
        QCOMPARE(cifra(h, 5, filas[0]), 75.0);
        QCOMPARE(cifra(h, 3, filas[1]), 1.0);
    }

    // A build keeps the widths an earlier one gave the columns it sets none of: after the grouped
    // summary (columns 3 to 7 at 10) the per-article detail's quantity and price take column 7's
    // width, and the listing's amounts keep theirs. The other windows start from the default.
    void anchos_de_la_construccion_anterior() {
        for (const bool conservar : {true, false}) {
            Hoja h;
            FiltrosArticulosPeriodo f = filtros(true, GrupoArticulos::GrupoArticulo);
            f.conservar_anchos = conservar;
            generar_reporte_articulos(conexion(), h, f);
            QCOMPARE(h.ancho_columna(3), 10.0);
            f.grupo = GrupoArticulos::Ninguno;
            f.resumido = false;
            generar_reporte_articulos(conexion(), h, f);
            const double esperado = conservar ? 10.0 : Hoja::ancho_predeterminado;
            for (const int col : {3, 4, 7}) QCOMPARE(h.ancho_columna(col), esperado);
            h.set_ancho_columna(11, 14);
            f.grupo = GrupoArticulos::ListadoGeneral;
            generar_reporte_articulos(conexion(), h, f);
            QCOMPARE(h.ancho_columna(11), conservar ? 14.0 : Hoja::ancho_predeterminado);
            QCOMPARE(h.ancho_columna(3), 30.0);  // a width the listing sets
        }
    }

    void listado_general_con_referencia() {
        FiltrosArticulosPeriodo f = filtros(true, GrupoArticulos::ListadoGeneral);
        f.referencial = true;
        f.valor = QStringLiteral("40");
        Hoja h;
        generar_reporte_articulos(conexion(), h, f);
        QCOMPARE(h.columnas(), 19);
        // every column title alike, bold on the 3-D light colour in the sheet's own type; only the
        // amounts' titles (9 to 15) right-aligned
        QVERIFY(h.estilo(1, 6).negrita);
        QCOMPARE(h.estilo(1, 6).color_fondo, QColor(227, 227, 227));
        QCOMPARE(h.estilo(1, 6).tamano, 10.0);
        for (int col = 1; col <= 19; ++col) {
            EstiloCelda e = h.estilo(1, 6);
            if (col >= 9 && col <= 15) e.alineacion_h = AlineacionH::Derecha;
            QVERIFY2(h.estilo(col, 6) == e, qPrintable(h.texto(col, 6)));
        }
        QCOMPARE(h.texto(19, 6), QStringLiteral("Dirección"));
        QCOMPARE(h.ancho_columna(19), 24.0);
        QCOMPARE(h.texto(1, 7), QStringLiteral("X1 F-1"));
        QCOMPARE(h.texto(3, 7), QStringLiteral("Cliente Uno C.A."));
        QCOMPARE(h.texto(7, 7), QStringLiteral("4.1.01"));
        QCOMPARE(h.texto(8, 7), QStringLiteral("Ventas de mercancía"));
        QCOMPARE(cifra(h, 15, 7), 200.0);  // 2 × 2.5 × 40
        // a line with a reference price shows it as its price, its amounts following it
        QCOMPARE(cifra(h, 10, 7), 2.5);
        QCOMPARE(cifra(h, 11, 7), 5.0);
        QCOMPARE_MONTO(cifra(h, 13, 7), 5.8);
        QCOMPARE(h.texto(17, 7), QStringLiteral("Ana Paz"));
        const int nc = fila(h, 1, QStringLiteral("X2 F-3"));
        QCOMPARE(cifra(h, 10, nc), -100.0);  // a credit note's price shows negative
        QCOMPARE(h.texto(8, h.filas()), QStringLiteral("Total General:"));
        QVERIFY(h.estilo(8, h.filas()).negrita);  // bold in the sheet's own type, like the rest of the row
        QCOMPARE(h.estilo(8, h.filas()).tamano, 10.0);
        QCOMPARE(h.estilo(8, h.filas()).alineacion_v, AlineacionV::Abajo);
        QVERIFY(h.estilo(11, h.filas()).negrita);
        QCOMPARE(h.estilo(11, h.filas()).arriba.estilo, EstiloBorde::Ninguno);  // bold, no line over it
        QCOMPARE(h.ancho_columna(11), Hoja::ancho_predeterminado);

        // warehouse and seller narrow the sales listing and name it
        f.almacen = 2;
        f.almacen_texto = QStringLiteral("Depósito");
        Hoja a;
        const TotalesArticulos t = generar_reporte_articulos(conexion(), a, f);
        QCOMPARE(t.subtotal, 120.0);
        QVERIFY(a.texto(1, 4).endsWith(QStringLiteral(" / Depósito")));
        f.almacen = 0;
        f.vendedor = QStringLiteral("8");
        QCOMPARE(generar_reporte_articulos(conexion(), a, f).subtotal, 120.0);

        // a rate that is not a number (an empty box too) stops the listing at its first row: the
        // heading and the column titles stay, the row has no figure
        for (const QString& valor : {QStringLiteral("4x"), QString()}) {
            f.valor = valor;
            Hoja m;
            try {
                generar_reporte_articulos(conexion(), m, f);
                QFAIL("the listing went on");
            } catch (const ErrorBD& e) {
                QCOMPARE(e.mensaje(), texto_tipos_no_coinciden());
            }
            QCOMPARE(m.texto(15, 6), QStringLiteral("Total BS."));
            for (int col = 1; col <= 19; ++col) QVERIFY(!m.bloqueada(col, 6));  // the titles too are left unlocked
            QVERIFY(!m.texto(1, 7).isEmpty());
            QCOMPARE(m.texto(15, 7), QString());
            QCOMPARE(m.filas(), 7);
        }
        QCOMPARE(tasa_referencial(QStringLiteral("0")), 1.0);
        QCOMPARE(tasa_referencial(QStringLiteral("36,5")), 36.5);  // the regional form
        QCOMPARE(tasa_referencial(QStringLiteral("1.234,5")), 1234.5);
    }

    void productos_mas_vendidos() {
        struct Caso {
            bool ventas, cantidad, iva;
            int top;
            QStringList codigos;
            double total;
        };
        // A1: 200 + 120 - 100 (credit note) + 270; A2: 50; purchases by declaration date: 600 - 120
        for (const Caso& c : {Caso{true, false, false, 5, {"A1", "A2"}, 540}, Caso{true, false, false, 1, {"A1"}, 490},
                              Caso{true, true, true, 5, {"A1", "A2"}, 6}, Caso{true, false, true, 1, {"A1"}, 525.2},
                              Caso{false, false, false, 5, {"A1"}, 480}}) {
            FiltrosTop f;
            f.ventas = c.ventas;
            f.por_cantidad = c.cantidad;
            f.con_iva = c.iva;
            f.top = c.top;
            f.desde = QDate(2025, 3, 1);
            f.hasta = QDate(2025, 3, 31);
            Hoja h;
            QCOMPARE_MONTO(generar_productos_top(conexion(), h, f), c.total);
            for (int i = 0; i < c.codigos.size(); ++i) QCOMPARE(h.texto(1, 7 + i), c.codigos[i]);
            QCOMPARE(h.texto(1, 7 + int(c.codigos.size())), QStringLiteral("TOTAL GENERAL "));
        }
        {
            // with "Incluir IVA" a line without a rate adds nothing to its article's sum
            venta(QStringLiteral("X1"), 40, QDate(2025, 5, 5), QStringLiteral("PENDIENTE"));
            renglon(QStringLiteral("X1"), 40, QStringLiteral("A1"), 1, 10, 16);
            renglon(QStringLiteral("X1"), 40, QStringLiteral("A2"), 1, 1000, 0);
            sql(QStringLiteral("UPDATE renventa SET porc_iva = NULL WHERE numero = 40 AND codart = 'A2'"));
            const auto limpiar = qScopeGuard([] {
                sql(QStringLiteral("DELETE FROM renventa WHERE numero = 40"));
                sql(QStringLiteral("DELETE FROM encventa WHERE numero = 40"));
            });
            FiltrosTop f;
            f.top = 1;
            f.desde = f.hasta = QDate(2025, 5, 5);
            Hoja h;
            QCOMPARE_MONTO(generar_productos_top(conexion(), h, f), 1000.0);
            QCOMPARE(h.texto(1, 7), QStringLiteral("A2"));
            f.con_iva = true;
            QCOMPARE_MONTO(generar_productos_top(conexion(), h, f), 11.6);
            QCOMPARE(h.texto(1, 7), QStringLiteral("A1"));
        }
        // a product row, and the totals row, open the cost history; a heading row opens nothing
        auto* w = new FrmRepArtMV;
        // "Top" takes digits only; left empty or at 0 it reads 1
        QCOMPARE(w->txtTop->text(), QStringLiteral("5"));
        for (const char* tecleado : {"x", "", "0", "12", "12345678901234567890"}) {
            w->txtTop->selectAll();
            QTest::keyClick(w->txtTop, Qt::Key_Backspace);
            QTest::keyClicks(w->txtTop, QString::fromLatin1(tecleado));
            salir_de(w->txtTop);
            const QString t = QString::fromLatin1(tecleado);
            QCOMPARE(w->txtTop->text(), t.toULongLong() > 0 ? t : QStringLiteral("1"));
        }
        w->txtTop->setText(QStringLiteral("5"));
        // it opens on the company heading, with no title yet
        const QString empresa = w->hoja().texto(1, 2);
        QVERIFY(!empresa.isEmpty());
        QCOMPARE(w->hoja().texto(1, 4), QString());
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->total(), 540.0);
        QCOMPARE(w->hoja().texto(1, 2), empresa);
        QVERIFY(texto(QStringLiteral("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE 'Seleccionó Productos%'"))
                    .endsWith(QStringLiteral("PRODUCTOS MÁS VENDIDOS Desde: 01/03/2025 Hasta: 31/03/2025")));
        // built while the box still reads 0 (it has not been left): no article, a total of 0
        w->txtTop->setText(QStringLiteral("0"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->total(), 0.0);
        QCOMPARE(w->hoja().texto(1, 7), QStringLiteral("TOTAL GENERAL "));
        // a count beyond every article lists them all
        w->txtTop->setText(QStringLiteral("12345678901234567890"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->total(), 540.0);
        w->txtTop->setText(QStringLiteral("5"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        traspaso().articulo_codigo.clear();
        w->abrir_celda(1, 6);  // a heading row opens nothing
        QVERIFY(traspaso().articulo_codigo.isEmpty());
        // the real cost history lists the article's whole history, whatever end date another
        // report left behind
        registrar_formularios_inventario();
        sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_mov) VALUES "
                           "(7001, 1, 1, '2025-02-01', -1, 0), (7002, 1, -1, '2025-03-02', -1, 1)"));
        sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                           "mid_precio_prom) VALUES (7001, 1, 1, 'A2', 5, 10, 10), (7002, 1, -1, 'A2', 2, 10, 10)"));
        traspaso().fecha_hasta_reporte = QDate(1900, 1, 1);
        int lineas = -1;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmCostoProm"), [&] { w->abrir_celda(2, 8); },
                                        [&](QWidget& f) { lineas = int(static_cast<FrmCostoProm&>(f).filas().size()); }));
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("A2"));
        QCOMPARE(lineas, 2);
        // the total row opens it too, with its text, which names no article
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmCostoProm"), [&] { w->abrir_celda(1, 9); },
                                        [&](QWidget& f) { lineas = int(static_cast<FrmCostoProm&>(f).filas().size()); }));
        QCOMPARE(traspaso().articulo_codigo, QStringLiteral("TOTAL GENERAL "));
        QCOMPARE(lineas, 0);
        delete w;
    }

    // "Ver" gives the sheet the focus only where the build says so: the article report's
    // ungrouped report and listing, and the detailed sales per client; the books, the lots, the
    // weighbridge, the client listing, the grouped article report and the per-document summary
    // leave it on the control that had it.
    void foco_al_ver() {
        struct Caso {
            const char* formulario;
            std::function<void(QWidget*)> preparar;
            bool a_la_hoja;
        };
        const auto grupo = [](int i) { return [i](QWidget* w) { static_cast<FrmRepArtPer*>(w)->cmbGrupo->setCurrentIndex(i); }; };
        const auto detalle = [](bool d) { return [d](QWidget* w) { static_cast<FrmRIngCte*>(w)->chkDetalle->setChecked(d); }; };
        const auto nada = [](QWidget*) {};
        for (const Caso& c : {Caso{"FrmRepArtPer", grupo(0), true}, Caso{"FrmRepArtPer", grupo(5), true},
                              Caso{"FrmRepArtPer", grupo(2), false}, Caso{"FrmRepArtPer", grupo(6), false},
                              Caso{"FrmRIngCte", detalle(true), true}, Caso{"FrmRIngCte", detalle(false), false},
                              Caso{"FrmLibroSeniat", nada, false}, Caso{"FrmLibroSeniat2", nada, false},
                              Caso{"FrmRepLoteUC", nada, false}, Caso{"FrmLtoClientes", nada, false}}) {
            auto* w = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(c.formulario)));
            QVERIFY2(w, c.formulario);
            c.preparar(w);
            QWidget* control = nullptr;
            QWidget* foco = foco_tras_ver<QLineEdit>(*w, control);
            QVERIFY2(control, c.formulario);
            guion().verificar();
            QVERIFY2(foco == (c.a_la_hoja ? static_cast<QWidget*>(w->fpReporte) : control), c.formulario);
            w->close();
        }
        sql(QStringLiteral("DELETE FROM trab_auditoria"));  // (the window's test counts its own rows)
    }

    // "Ventas" of the article report and "Solo Clientes Activos" of the client listing stand
    // beside the frame "Seleccione", the other filters in it.
    void casillas_fuera_de_seleccion() {
        auto* a = new FrmRepArtPer;
        QVERIFY(!a->fraSeleccion->isAncestorOf(a->chkVenta));
        QVERIFY(a->fraSeleccion->isAncestorOf(a->ChkResumido));
        QVERIFY(a->fraSeleccion->isAncestorOf(a->chkTodos));
        delete a;
        auto* l = new FrmLtoClientes;
        QVERIFY(!l->fraSeleccion->isAncestorOf(l->chkActivo));
        QVERIFY(l->fraSeleccion->isAncestorOf(l->chkcli));
        delete l;
    }

    // A line's Null quantity, price or IVA rate is passed over as the engine's sums and average
    // pass it; an article or document row left without one of its figures stops the build with
    // the error of a Null where a number is expected, the rows before it staying.
    void cifras_nulas() {
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, gruart) VALUES (903, 'A3', 'Sal', 'Inventario', 'G1')"));
        venta(QStringLiteral("X1"), 20, QDate(2025, 3, 23), QStringLiteral("PENDIENTE"));
        const auto volver = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM renventa WHERE numero = 20"));
            sql(QStringLiteral("DELETE FROM encventa WHERE numero = 20"));
            sql(QStringLiteral("DELETE FROM articulos WHERE id = 903"));
            sql(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Reporte Articulos ")});
        });
        // cantidad, precio, porc_iva
        auto linea = [](const char* cifras) {
            sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, dolar_ref, "
                               "id_cod_alm) VALUES ('X1', 20, 'A3', 'Sal', 'G', %1, 0, 1)").arg(QLatin1String(cifras)));
        };
        linea("2, 10, 16");
        linea("1, NULL, 16");
        linea("NULL, 30, 16");
        auto* w = new FrmRepArtPer;
        const auto cerrar = qScopeGuard([w] { delete w; });
        w->cmbGrupo->setCurrentIndex(0);
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        auto cifras = [&](int r, std::initializer_list<double> esperadas) {
            int col = 3;
            for (double v : esperadas) QCOMPARE_MONTO(cifra(w->hoja(), col++, r), v);
        };
        // the detail: the document's row with the mean of the prices there are times the
        // quantities there are; the article's row adds what has every figure
        w->ChkResumido->setChecked(false);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        const int doc = fila(w->hoja(), 1, QStringLiteral("X1 F-20"));
        QVERIFY(doc > 0);
        cifras(doc, {3, 20, 60, 9.6, 69.6});
        QCOMPARE(w->hoja().texto(1, doc + 1), QStringLiteral("TOTAL GENERAL SAL"));
        cifras(doc + 1, {3, 20, 20, 3.2, 23.2});
        // a line without its rate adds to the quantity, the price and the subtotal only
        linea("1, 10, NULL");
        w->ChkResumido->setChecked(true);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 9), QStringLiteral("A3"));
        cifras(9, {4, 50.0 / 3, 30, 3.2, 23.2});
        // ... and leaves its document's row of that rate without one
        w->ChkResumido->setChecked(false);
        guion().esperar_mensaje(texto_uso_no_valido_null());
        QCOMPARE(w->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(w->hoja().texto(1, w->hoja().filas()), QStringLiteral("X1 F-20"));  // the row of the rate 16
        // the sheet is left unlocked, the article's column titles too
        const int titulos = fila(w->hoja(), 1, QStringLiteral("Documento"));
        QVERIFY(titulos > 0);
        for (int col = 1; col <= 7; ++col) QVERIFY(!w->hoja().bloqueada(col, titulos));
        // an article whose lines have no price: its row is not written, the rows before it stay
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 20"));
        linea("1, NULL, 16");
        w->ChkResumido->setChecked(true);
        guion().esperar_mensaje(texto_uso_no_valido_null());
        QCOMPARE(w->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(w->hoja().filas(), 8);
        QCOMPARE(w->hoja().texto(1, 8), QStringLiteral("A2"));
    }

    void ventana() {
        // "Resumido" is kept with the sales-by-article report's, as "1" or "0"
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RAP"), QStringLiteral("Re"), QStringLiteral("0"));
        auto* w = new FrmRepArtPer;
        QVERIFY(!w->ChkResumido->isChecked());
        QCOMPARE(w->txtValorRef->text(), QStringLiteral("0"));  // the reference rate as designed
        w->ChkResumido->setChecked(true);
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RAP"), QStringLiteral("Re"), QString()).toString(), QStringLiteral("1"));
        QCOMPARE(w->cmbTD->itemText(0), QStringLiteral("(Todos)"));
        QVERIFY(w->cmbTD->findText(QStringLiteral("X1")) > 0);
        w->chkVenta->setChecked(false);
        QVERIFY(w->cmbTD->findText(QStringLiteral("Y1")) > 0);
        QCOMPARE(w->cmbTD->findText(QStringLiteral("X1")), -1);
        w->cmbGrupo->setCurrentIndex(2);
        QVERIFY(w->cmbFiltro->findText(QStringLiteral("Viveres"), Qt::MatchStartsWith) > 0);
        w->chkVenta->setChecked(true);
        w->cmbGrupo->setCurrentIndex(0);
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, 540.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Reporte Articulos ")}),
                 1.0);
        QVERIFY(w->hoja().estilo(3, 7).bloqueada);
        // the grouped report writes no audit row, not even an empty one, and leaves its sheet open
        const double filas_auditoria = numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        w->cmbGrupo->setCurrentIndex(2);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), filas_auditoria);
        QVERIFY(!w->hoja().estilo(1, w->hoja().filas()).bloqueada);
        w->cmbGrupo->setCurrentIndex(5);
        w->chkRef->setChecked(true);
        w->txtValorRef->setText(QStringLiteral("abc"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        QCOMPARE(w->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        // the listing's audit row was written before it failed; the heading and titles stay
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Reporte Articulos ")}),
                 2.0);
        QCOMPARE(w->hoja().texto(1, 6), QStringLiteral("Documento"));
        // a read that fails leaves the new heading (and the titles written before the read) and
        // no row of the build before
        w->chkRef->setChecked(false);
        struct Caso {
            int grupo, filas;
        };
        for (const Caso& c : {Caso{0, 6}, Caso{2, 5}, Caso{5, 6}}) {
            w->cmbGrupo->setCurrentIndex(c.grupo);
            QCOMPARE(w->construir(), ResultadoReporte::Hecho);
            QVERIFY(w->hoja().filas() > c.filas);
            w->DTPDesde->setDate(QDate(2025, 3, 2));
            sql(QStringLiteral("ALTER TABLE renventa RENAME TO renventa_aparte"));
            const auto volver = qScopeGuard([] { sql(QStringLiteral("ALTER TABLE renventa_aparte RENAME TO renventa")); });
            guion().esperar_mensaje();
            QCOMPARE(w->construir(), ResultadoReporte::Fallido);
            guion().verificar();
            QCOMPARE(w->hoja().filas(), c.filas);
            QVERIFY(w->hoja().texto(1, 4).contains(QStringLiteral("02/03/2025")));
            w->DTPDesde->setDate(QDate(2025, 3, 1));
        }
        delete w;
    }
};

MORVEL_TEST_DB(PruebaArticulosPeriodo)
#include "prueba_articulos_periodo.moc"
