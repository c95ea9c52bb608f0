// Sales against purchases: the summary rows and their difference, the detailed sections with
// their sum formulas, sales by issue date and purchases by declaration date, withholdings and
// municipal tax, annulled documents listed with nothing, delivery notes out, a credit note
// subtracting.
#include "core/hoja/hoja.h"
#include "reports/ventas/frm_rep_vc.h"
#include "reports/registro_reportes.h"
#include "core/ui/formularios.h"
#include "app/menus.h"
#include "tests/core/apoyo_negocio.h"

#include <QCheckBox>
#include <QDateEdit>

#include <QColor>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(const QString& tipo, int numero, int dia, const QString& status, double exento, double subtotal, double iva, double islr,
           double islr2, double ret) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                       "tiva, total, total_islr, total_islr2, porc_ret_iva, dolar, status) VALUES (?, ?, ?, 'J', 'C1', ?, ?, ?, ?, ?, 0, ?, ?, ?, 0, ?)"),
        {tipo, numero, QString::number(numero), QDate(2025, 3, dia), QDate(2025, 4, dia), subtotal, exento, iva, islr, islr2, ret, status});
}

void compra(const QString& tipo, int numero, const QDate& emision, const QDate& declaracion, const QString& status, double exento,
            double subtotal, double iva, double islr, double porc_islr, double ret) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, total_excento, status, porc_ret_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, dolar, "
                       "tipo_doca, numeroa) VALUES (?, ?, 'P1', 'J', '111', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?)"),
        {tipo, numero, emision, declaracion, declaracion, subtotal, iva, exento, status, ret, islr, porc_islr, declaracion, tipo, numero});
}

}  // namespace

class PruebaVentasCompras : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    const std::optional<QDate> desde_ = QDate(2025, 3, 1), hasta_ = QDate(2025, 3, 31);

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, -1, -1, 0, 0, 0, -1, -1), "
                           "('Y1', 'Compra', 0, -1, 1, 0, 0, 0, -1, 0), ('Y2', 'Gasto', 0, 0, 0, 0, 0, 0, -1, 0), "
                           "('Y3', 'Orden', 0, 0, 0, 0, 0, 0, 0, 0)"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES ('J', 'C1', 'Cliente', 'Cliente C.A.', -1, 'C1')"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '111', 'Proveedor Uno')"));
        // 10 + 100 + 16 - (2 + 1) - 75% of 16 - 1 (municipal) = 110
        venta(QStringLiteral("X1"), 1, 5, QStringLiteral("PENDIENTE"), 10, 100, 16, 2, 1, 75);
        sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                           "VALUES ('X1', 1, 1, 0, '1', '2025-03-05', 100)"));
        venta(QStringLiteral("X2"), 2, 6, QStringLiteral("CANCELADO"), 0, 50, 8, 0, 0, 0);  // credit note: -58
        venta(QStringLiteral("X1"), 3, 7, QStringLiteral("ANULADO"), 0, 1000, 160, 0, 0, 0);
        venta(QStringLiteral("X3"), 4, 8, QStringLiteral("PENDIENTE"), 0, 500, 0, 0, 0, 0);
        // declared in March, issued in February: 20 + 200 + 32 - 2% of 200 - 75% of 32 = 224
        compra(QStringLiteral("Y1"), 1, QDate(2025, 2, 27), QDate(2025, 3, 10), QStringLiteral("PENDIENTE"), 20, 220, 32, 200, 2, 75);
        compra(QStringLiteral("Y2"), 2, QDate(2025, 3, 2), QDate(2025, 3, 12), QStringLiteral("PENDIENTE"), 0, 30, 0, 0, 0, 0);
        compra(QStringLiteral("Y3"), 3, QDate(2025, 3, 2), QDate(2025, 3, 12), QStringLiteral("PENDIENTE"), 0, 70, 0, 0, 0, 0);
        compra(QStringLiteral("Y1"), 4, QDate(2025, 3, 25), QDate(2025, 4, 1), QStringLiteral("PENDIENTE"), 0, 90, 0, 0, 0, 0);
        compra(QStringLiteral("Y1"), 5, QDate(2025, 3, 5), QDate(2025, 3, 5), QStringLiteral("ANULADO"), 0, 80, 0, 0, 0, 0);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void resumen() {
        Hoja h;
        const TotalesVentasCompras t = generar_reporte_ventas_compras(conexion(), h, desde_, hasta_, true);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Ventas vs Compras Periodo 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.columnas(), 8);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Movimiento"));
        for (const int col : {1, 8}) {  // the title row bold on the 3-D light colour, in the sheet's type
            QVERIFY(h.estilo(col, 6).negrita);
            QCOMPARE(h.estilo(col, 6).color_fondo, QColor(227, 227, 227));
            QCOMPARE(h.estilo(col, 6).tamano, 10.0);
            QCOMPARE(h.estilo(col, 6).alineacion_v, AlineacionV::Abajo);
        }
        QCOMPARE(h.estilo(1, 6).alineacion_h, AlineacionH::General);
        QCOMPARE(h.estilo(2, 6).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Ventas"));
        const double ventas[7] = {10, 50, 8, -3, -12, -1, 52};
        for (int i = 0; i < 7; ++i) QCOMPARE_MONTO(h.numero(2 + i, 7), ventas[i]);
        QCOMPARE(h.texto(1, 8), QStringLiteral("Compras"));
        const double compras[7] = {20, 230, 32, -4, -24, 0, 254};
        for (int i = 0; i < 7; ++i) QCOMPARE_MONTO(h.numero(2 + i, 8), compras[i]);
        QCOMPARE(h.texto(7, 9), QStringLiteral("TOTAL GENERAL:"));
        // bold and right-aligned in the sheet's type size
        QVERIFY(h.estilo(7, 9).negrita);
        QCOMPARE(h.estilo(7, 9).tamano, 10.0);
        QCOMPARE(h.estilo(7, 9).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.formula(8, 9), QStringLiteral("=H7-H8"));
        QCOMPARE_MONTO(h.numero(8, 9), -202.0);
        QCOMPARE_MONTO(t.ventas.neto(), 52.0);
    }

    void detalle() {
        Hoja h;
        generar_reporte_ventas_compras(conexion(), h, desde_, hasta_, false);
        QCOMPARE(h.columnas(), 11);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Ventas"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Vence"));
        QCOMPARE(h.estilo(2, 7).color_fondo, QColor(227, 227, 227));
        for (const int col : {4, 5, 11}) {  // bold titles in the sheet's type, the amounts' right-aligned
            QVERIFY(h.estilo(col, 7).negrita);
            QCOMPARE(h.estilo(col, 7).tamano, 10.0);
            QCOMPARE(h.estilo(col, 7).alineacion_v, AlineacionV::Abajo);
            QCOMPARE(h.estilo(col, 7).alineacion_h, col == 4 ? AlineacionH::General : AlineacionH::Derecha);
        }
        QCOMPARE(h.texto(3, 8), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("Cliente C.A."));
        QCOMPARE_MONTO(h.numero(11, 8), 110.0);
        QCOMPARE(h.texto(3, 9), QStringLiteral("X2 2"));
        QCOMPARE_MONTO(h.numero(11, 9), -58.0);
        // the annulled sale, listed with nothing
        QCOMPARE(h.texto(3, 10), QStringLiteral("X1 3"));
        for (int col = 5; col <= 11; ++col) QCOMPARE(h.numero(col, 10), 0.0);
        QCOMPARE(h.texto(4, 11), QStringLiteral("TOTAL GENERAL:"));
        QVERIFY(h.estilo(4, 11).negrita);
        QCOMPARE(h.estilo(4, 11).tamano, 10.0);
        QCOMPARE(h.estilo(4, 11).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.formula(5, 11), QStringLiteral("=SUM(E8:E10)"));
        QCOMPARE_MONTO(h.numero(11, 11), 52.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("Compras"));
        QCOMPARE(h.texto(2, 13), QStringLiteral("Declaración"));
        QCOMPARE(h.texto(3, 14), QStringLiteral("Y1 1"));  // by issue date, though declared later
        QCOMPARE(h.texto(3, 15), QStringLiteral("Y2 2"));
        QCOMPARE_MONTO(h.numero(6, 14), 200.0);  // subtotal less exempt
        QCOMPARE_MONTO(h.numero(8, 14), -4.0);
        QCOMPARE(h.texto(3, 16), QStringLiteral("Y1 5"));
        QCOMPARE(h.numero(11, 16), 0.0);
        QCOMPARE(h.texto(4, 17), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE_MONTO(h.numero(11, 17), 254.0);
        QCOMPARE(h.filas(), 17);
    }

    void sin_documentos() {
        Hoja h;
        generar_reporte_ventas_compras(conexion(), h, QDate(2024, 1, 1), QDate(2024, 1, 31), false);
        QCOMPARE(h.texto(4, 8), QStringLiteral("TOTAL GENERAL:"));
        QVERIFY(!h.es_formula(11, 8));
        QCOMPARE(h.numero(11, 8), 0.0);
        QCOMPARE(h.texto(4, 11), QStringLiteral("TOTAL GENERAL:"));
    }

    void ventana() {
        auto* w = new FrmRepVC;
        QVERIFY(w->chkResumen->isChecked());
        QCOMPARE(w->DTPDesde->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        w->DTPDesde->setDate(*desde_);
        w->DTPHasta->setDate(*hasta_);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().compras.neto(), 254.0);
        delete w;
    }

    // Every entry of the sales-reports menu "Ventas" and the sales-report entries of the menu
    // "Reportes" open their windows by name (none says that it is not available).
    void entradas_de_menu_abren_sus_ventanas() {
        QStringList abiertas;
        for (const EntradaMenu& e : entradas_menu()) {
            const QByteArray padre(e.padre), objeto(e.objeto);
            const bool de_ventas = padre == "mnVtaGen" || padre == "mn_rlf2" ||
                                   QList<QByteArray>{"mn_resvtas", "mn_rap", "mn_aag", "mn_rsp"}.contains(objeto);
            if (!de_ventas || !*e.formulario) continue;
            const QString nombre = QString::fromUtf8(e.formulario);
            QWidget* w = formulario(nombre);
            QVERIFY2(w, e.titulo);
            QCOMPARE(w->objectName(), nombre);
            abiertas << nombre;
            delete w;
        }
        for (const char* n : {"FrmVtaxArt", "FrmVtaAnuales", "FrmRepVPM", "FrmVtaxZona", "FrmCVend", "FrmVtasSemanales", "FrmRepVC",
                              "FrmResVtas", "FrmRepListaPrecio", "FrmListaDP", "FrmRepCteArt", "FrmArtXGru", "FrmRServXCli"})
            QVERIFY2(abiertas.contains(QString::fromLatin1(n)), n);
    }

    // the sales-report menu entries open these windows by name
    void abiertas_por_nombre() {
        for (const char* nombre : {"FrmVtaxArt", "FrmVtaxZona", "FrmRepVC", "FrmRepListaPrecio", "FrmListaDP"}) {
            auto* m = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(nombre)));
            QVERIFY2(m, nombre);
            QCOMPARE(m->objectName(), QString::fromLatin1(nombre));
            delete m;
        }
    }
};

MORVEL_TEST_DB(PruebaVentasCompras)
#include "prueba_ventas_compras.moc"
