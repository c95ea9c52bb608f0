// The receivables analysis by seller: the grouped list with its group and general totals and the
// projection over days past due, both with the credit notes taken off and never listed as debts
// of their own, the debt detail of a group,
// the filter on the typed name, and the window's refusals.
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/ui/formularios.h"
#include "reports/cxc_cxp/analisis_cxc.h"
#include "reports/cxc_cxp/frm_ana_cxc.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kCorte(2025, 3, 31);

void venta(const QString& tipo_doc, int numero, const QVariant& vendedor, const QDate& emision, const QDate& vence, double total,
           const QString& status = QStringLiteral("PENDIENTE"), int numeroa = 0) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, total, tiva, status, porc_ret_iva, "
                       "total_islr, total_islr2, contado, inicial, fecha_islr2, fecha_dec_iva, vendedor, tipo_doca, numeroa, factor) "
                       "VALUES (?, ?, 'J', '111', ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, 0)"),
        {tipo_doc, numero, emision, vence, total, status, emision, emision, vendedor, numeroa ? QVariant(QStringLiteral("FV")) : QVariant(),
         numeroa ? QVariant(numeroa) : QVariant()});
}

void cobro(int id, int numero, double monto) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES (?, 'J', '111', '2025-03-10', 0, "
                       "'EF', 'ACTIVO')"),
        {id});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES (?, 'FV', ?, '2025-03-10', ?, 'Cobro')"),
        {id, numero, monto});
}

// Column 1 text -> row.
int fila_de(const Hoja& h, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(1, r) == texto) return r;
    return 0;
}

OpcionesAnalisisCxc por_vendedor() {
    OpcionesAnalisisCxc o;
    o.agrupar = PorVendedor;
    o.hasta = kCorte;
    o.valor = 40;
    return o;
}

}  // namespace

class PruebaAnalisisCxc : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "
                           "('J', '111', 'Uno', 'Cliente Uno', -1, '2000-01-01')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES (1, 'Ana', 'Pérez', -1), "
                           "(2, 'Luis', 'Gómez', -1), (3, 'Carla', 'Díaz', -1), (4, 'Beto', 'Ruiz', -1)"));
        // Ana: FV 1 partly collected, 11 days overdue; FV 2 not due, with a credit note of 100
        venta(QStringLiteral("FV"), 1, 1, {2025, 3, 1}, {2025, 3, 20}, 1000);
        cobro(1, 1, 400);
        venta(QStringLiteral("FV"), 2, 1, {2025, 3, 5}, {2025, 4, 10}, 300);
        // the note is stored positive: it is never a debt of its own, whatever its sign
        venta(QStringLiteral("NC"), 5, 1, {2025, 3, 6}, {2025, 3, 6}, 100, QStringLiteral("CANCELADO"), 2);
        // Luis: FV 6 fully credited by NC 6, nothing owed
        venta(QStringLiteral("FV"), 6, 2, {2025, 3, 7}, {2025, 3, 7}, 50);
        venta(QStringLiteral("NC"), 6, 2, {2025, 3, 8}, {2025, 3, 8}, -50, QStringLiteral("CANCELADO"), 6);
        // Luis: FV 3 collected in full; FV 5 issued after the cut-off
        venta(QStringLiteral("FV"), 3, 2, {2025, 3, 2}, {2025, 3, 2}, 500);
        cobro(2, 3, 500);
        venta(QStringLiteral("FV"), 5, 2, {2025, 4, 5}, {2025, 4, 5}, 90);
        // no seller, long overdue
        venta(QStringLiteral("FV"), 4, QVariant(), {2024, 11, 1}, {2024, 12, 1}, 80);
        // Carla and Beto, issued after the cut-off: saved out of their numbers' order
        venta(QStringLiteral("ND"), 7, 3, {2025, 5, 2}, {2025, 6, 1}, 70);
        venta(QStringLiteral("FV"), 30, 3, {2025, 5, 3}, {2025, 6, 2}, 30);
        venta(QStringLiteral("FV"), 20, 4, {2025, 5, 4}, {2025, 6, 3}, 20);
        venta(QStringLiteral("FV"), 25, 3, {2025, 5, 5}, {2025, 6, 4}, 25);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void lista_agrupada() {
        Hoja h;
        QCOMPARE(analisis_cxc_por_grupo(conexion(), h, por_vendedor()), 880.0);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Análisis de Venta por Vendedor Al 31/03/2025"));
        const int ana = fila_de(h, QStringLiteral("ANA PÉREZ"));
        QVERIFY(ana > 0);
        QCOMPARE(h.texto(6, ana + 1), QStringLiteral("Saldo"));
        QCOMPARE(h.texto(3, ana + 2), QStringLiteral("FV 1"));
        QCOMPARE(h.numero(6, ana + 2), 600.0);
        QCOMPARE(h.texto(7, ana + 2), QStringLiteral("10/03/2025"));
        // "Ult. Pago" is the newest payment line's own date, whatever its movement's date
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES (90, 'J', '111', "
                           "'2025-03-15', 0, 'EF', 'ACTIVO')"));
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES (90, 'FV', 1, '2025-03-12', 0, 'Cobro')"));
        Hoja linea;
        analisis_cxc_por_grupo(conexion(), linea, por_vendedor());
        const QString con_linea = linea.texto(7, ana + 2), unico = ultimo_pago(QStringLiteral("FV"), 1);
        sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 90"));
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = 90"));
        QCOMPARE(con_linea, QStringLiteral("12/03/2025"));
        QCOMPARE(unico, QStringLiteral("12/03/2025"));
        QCOMPARE(ultimo_pago(QStringLiteral("FV"), 4), QString());
        QCOMPARE(h.numero(5, ana + 3), 300.0);
        QCOMPARE(h.numero(6, ana + 3), 200.0);  // its credit note taken off
        // neither the notes nor the document they settle are listed
        QCOMPARE(h.texto(1, ana + 4), QStringLiteral("Total por Cobrar ANA PÉREZ"));
        QCOMPARE(h.numero(6, ana + 4), 800.0);
        // Luis's open documents were issued after the cut-off or credited in full: a zero total and no row
        const int luis = fila_de(h, QStringLiteral("LUIS GÓMEZ"));
        QCOMPARE(h.texto(1, luis + 2), QStringLiteral("Total por Cobrar LUIS GÓMEZ"));
        QCOMPARE(h.numero(6, luis + 2), 0.0);
        QVERIFY(fila_de(h, QStringLiteral("**SIN VENDEDOR**")) > 0);
        const int general = fila_de(h, QStringLiteral("Total General por Cobrar"));
        QCOMPARE(h.numero(6, general), 880.0);

        // a filter on the seller's name keeps one group, without a general total
        OpcionesAnalisisCxc o = por_vendedor();
        o.filtrar = PorVendedor;
        o.texto_filtro = QStringLiteral("An");
        Hoja f;
        QCOMPARE(analisis_cxc_por_grupo(conexion(), f, o), 800.0);
        QCOMPARE(fila_de(f, QStringLiteral("LUIS GÓMEZ")), 0);
        QCOMPARE(fila_de(f, QStringLiteral("Total General por Cobrar")), 0);
    }

    void proyeccion_y_detalle() {
        Hoja h;
        QCOMPARE(proyeccion_analisis_cxc(conexion(), h, por_vendedor()), 880.0);
        QCOMPARE(h.texto(2, 6), QStringLiteral("Período BS"));
        QCOMPARE(h.texto(10, 6), QStringLiteral("Total $"));
        const int ana = fila_de(h, QStringLiteral("ANA PÉREZ"));
        QCOMPARE(h.numero(2, ana), 200.0);  // not due: 300 less the credit note
        QCOMPARE(h.numero(4, ana), 600.0);  // 11 days: 8-15
        QCOMPARE(h.numero(8, fila_de(h, QStringLiteral("**SIN VENDEDOR**"))), 80.0);
        QCOMPARE(fila_de(h, QStringLiteral("LUIS GÓMEZ")), 0);  // nothing owed at the cut-off
        QCOMPARE(h.texto(1, h.filas()), QStringLiteral("Totales"));
        QCOMPARE(int(deuda_documentos().size()), 4);

        Hoja d;
        QCOMPARE(cargar_detalle_deuda(d, QStringLiteral("ANA PÉREZ"), deuda_documentos(), QDate(2025, 4, 1)), 800.0);
        QCOMPARE(d.texto(1, 2), QStringLiteral(" Detalle de Movimientos ANA PÉREZ"));
        QCOMPARE(d.texto(1, 5), QStringLiteral("FV 1"));
        QCOMPARE(d.texto(4, 5), QStringLiteral("12"));  // days from today, without sign
        QCOMPARE(d.texto(4, 6), QStringLiteral("9"));
        QCOMPARE(d.numero(7, 6), -100.0);
        QCOMPARE(d.texto(7, 7), QStringLiteral("TOTALES:"));
        // the amounts as the company's amount mask leaves and shows them (one and three decimals)
        const QString mascara = empresa().formato_numero;
        struct Mascara {
            QString mascara;
            double total, notas;
            QList<double> valores;
            QStringList textos;
        };
        for (const Mascara& k : {Mascara{QStringLiteral("###,###.0"), 10.26, -1.11, {10.3, 2.0, -1.1, 7.1},
                                         {QStringLiteral("10,3"), QStringLiteral("2,0"), QStringLiteral("-1,1"), QStringLiteral("7,1")}},
                                 Mascara{QStringLiteral("###,###.000"), 1234.5678, -1.1114, {1234.568, 2.04, -1.111, 1231.416},
                                         {QStringLiteral("1.234,568"), QStringLiteral("2,040"), QStringLiteral("-1,111"),
                                          QStringLiteral("1.231,416")}}}) {
            empresa().formato_numero = k.mascara;
            Hoja m;
            cargar_detalle_deuda(m, QStringLiteral("G"),
                                 {DocumentoDeuda{QStringLiteral("G"), k.total, 2.04, {}, {}, QStringLiteral("FV"), 1, k.notas}}, QDate(2025, 4, 1));
            empresa().formato_numero = mascara;
            QCOMPARE((QList<double>{m.numero(5, 5), m.numero(6, 5), m.numero(7, 5), m.numero(8, 5)}), k.valores);
            QCOMPARE((QStringList{m.texto(5, 5), m.texto(6, 5), m.texto(7, 5), m.texto(8, 5)}), k.textos);
        }
        Hoja vacia;
        QCOMPARE(cargar_detalle_deuda(vacia, QStringLiteral("Totales"), deuda_documentos(), QDate(2025, 4, 1)), 0.0);
        QCOMPARE(vacia.filas(), 5);
    }

    // Groups come by their first document, documents by type and number, whatever order they
    // were saved in.
    void orden_de_grupos_y_documentos() {
        OpcionesAnalisisCxc o = por_vendedor();
        o.hasta = QDate(2025, 6, 30);
        Hoja p;
        proyeccion_analisis_cxc(conexion(), p, o);
        QStringList grupos;
        for (int r = 7; r < p.filas(); ++r) grupos << p.texto(1, r);
        // (Luis's first document still owing is FV 5)
        QCOMPARE(grupos, (QStringList{QStringLiteral("ANA PÉREZ"), QStringLiteral("**SIN VENDEDOR**"), QStringLiteral("LUIS GÓMEZ"),
                                      QStringLiteral("BETO RUIZ"), QStringLiteral("CARLA DÍAZ")}));
        Hoja d;
        QCOMPARE(cargar_detalle_deuda(d, QStringLiteral("CARLA DÍAZ"), deuda_documentos(), o.hasta->addDays(1)), 125.0);
        QCOMPARE((QStringList{d.texto(1, 5), d.texto(1, 6), d.texto(1, 7)}),
                 (QStringList{QStringLiteral("FV 25"), QStringLiteral("FV 30"), QStringLiteral("ND 7")}));

        Hoja h;
        analisis_cxc_por_grupo(conexion(), h, o);
        const int carla = fila_de(h, QStringLiteral("CARLA DÍAZ"));
        QVERIFY(carla > fila_de(h, QStringLiteral("BETO RUIZ")));
        QCOMPARE((QStringList{h.texto(3, carla + 2), h.texto(3, carla + 3), h.texto(3, carla + 4)}),
                 (QStringList{QStringLiteral("FV 25"), QStringLiteral("FV 30"), QStringLiteral("ND 7")}));
    }

    void ventana() {
        auto* f = new FrmAnaCxc;
        QCOMPARE(f->windowTitle().left(12), QStringLiteral("Análisis CXC"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un grupo o un filtro para poder continuar"));
        QCOMPARE(f->construir(), ResultadoReporte::Rechazado);
        guion().verificar();
        // a query that cannot run is a failed build, not a finished one: its box, the sheet unlocked
        f->cmbAgrupar->setCurrentIndex(PorVendedor);
        sql(QStringLiteral("ALTER TABLE ren_cxc RENAME TO ren_cxc_fuera"));
        guion().esperar_mensaje();
        const ResultadoReporte fallido = f->construir();
        sql(QStringLiteral("ALTER TABLE ren_cxc_fuera RENAME TO ren_cxc"));
        guion().verificar();
        QCOMPARE(fallido, ResultadoReporte::Fallido);
        QVERIFY(f->hoja().filas() >= 1);
        QVERIFY(!f->hoja().bloqueada(1, 1));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QVERIFY(f->hoja().bloqueada(1, 1));
        f->cmbAgrupar->setCurrentIndex(0);
        // without the projection a double click opens nothing
        deuda_grupo_seleccionado() = QStringLiteral("x");
        f->abrir_fila(1);
        QCOMPARE(deuda_grupo_seleccionado(), QStringLiteral("x"));
        // the reference rate is read in the regional form
        f->txtValor->setText(QStringLiteral("1.234,5"));
        QCOMPARE(f->opciones().valor, 1234.5);
        f->txtValor->setText(QStringLiteral("40"));
        // the projection's double click opens the real debt detail of that group
        f->cmbAgrupar->setCurrentIndex(PorVendedor);
        f->chkProyeccion->setChecked(true);
        f->DTPDesde->setDate(kCorte);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        const int ana = fila_de(f->hoja(), QStringLiteral("ANA PÉREZ"));
        QVERIFY(ana > 0);
        QString titulo, primero, botones;
        TipoMensaje error_impresion = TipoMensaje::Advertencia;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmDetDeuda"), [&] { f->abrir_fila(ana); }, [&](QWidget& w) {
            const Hoja& d = static_cast<FrmDetDeuda&>(w).hoja();
            titulo = d.texto(1, 2);
            primero = d.texto(1, 5);
            // its two buttons, "Excel" and "Imprimir"
            for (auto* b : w.findChildren<QPushButton*>())
                if (!b->isHidden()) botones += b->objectName() + QLatin1Char('=') + b->text() + QLatin1Char(' ');
            // a failing print shows its description in a plain box
            fijar_acciones_reporte([](QWidget*) { throw std::runtime_error("La impresora no responde"); }, {});
            guion().esperar_mensaje(QStringLiteral("La impresora no responde"));
            w.findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->click();
            fijar_acciones_reporte({}, {});
            error_impresion = guion().cajas().isEmpty() ? TipoMensaje::Advertencia : guion().cajas().constLast().tipo;
            guion().verificar();
            // F5, F6 and F7 do nothing here: only the two buttons act
            int acciones = 0;
            fijar_acciones_reporte([&](QWidget*) { ++acciones; }, [&](QWidget*) { ++acciones; });
            auto* hoja = w.findChild<QWidget*>(QStringLiteral("fpReporte"));
            for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) QTest::keyClick(hoja ? hoja : &w, k);
            fijar_acciones_reporte({}, {});
            QCOMPARE(acciones, 0);
            QCOMPARE(static_cast<FrmDetDeuda&>(w).hoja().texto(1, 5), primero);
        }));
        QCOMPARE(error_impresion, TipoMensaje::Sencillo);
        QCOMPARE(botones.trimmed(), QStringLiteral("cmdImprimir=Imprimir cmdExcel=Excel"));
        QCOMPARE(deuda_grupo_seleccionado(), QStringLiteral("ANA PÉREZ"));
        QCOMPARE(titulo, QStringLiteral(" Detalle de Movimientos ANA PÉREZ"));
        QCOMPARE(primero, QStringLiteral("FV 1"));
        // the one picker is the cut-off date DtpHasta
        QCOMPARE(f->DTPDesde->objectName(), QStringLiteral("DtpHasta"));
        // with a filter, its text is asked once the sheet is emptied and headed (the projection's
        // column titles written too); the report before it is gone; the mouse pointer is left as
        // it is, so the box does not come up under an hourglass
        f->cmbAgrupar->setCurrentIndex(0);
        f->cmbFiltrar->setCurrentIndex(PorVendedor);
        for (const bool proyeccion : {false, true}) {
            f->chkProyeccion->setChecked(proyeccion);
            QVERIFY(f->hoja().filas() > 6);
            int filas = -1;
            bool puntero = true;
            guion().responder_entrada(QStringLiteral("ANA"), QStringLiteral("Introduzca el texto a buscar")).al_mostrarse([&] {
                filas = f->hoja().filas();
                puntero = QApplication::overrideCursor() != nullptr;
            });
            QCOMPARE(f->construir(), ResultadoReporte::Hecho);
            guion().verificar();
            QCOMPARE(filas, proyeccion ? 6 : 5);
            QVERIFY(!puntero);
            QVERIFY(f->hoja().filas() > filas);
        }
        delete f;
    }
};

MORVEL_TEST_DB(PruebaAnalisisCxc)
#include "prueba_analisis_cxc.moc"
