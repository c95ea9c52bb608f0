// The weighbridge report: processed movements of the period as entries (a purchase number,
// even empty) or exits, the summary with its totals, the detailed blocks with the detail
// lines of the movement and of its purchase lines, the movement's own rows when it has none,
// and a company without the detail table (a warning and no lines for every movement).
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "reports/inventario/frm_rep_romana.h"
#include "reports/registro_reportes.h"
#include "reports/inventario/romana.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void movimiento(const QString& id, int dia, double cantidad, const QVariant& nrocompra, const QVariant& nroventa, const QString& tipodoc,
                int procesado = 1) {
    const QDate d(2025, 3, dia);
    sql(QStringLiteral("INSERT INTO movimiento_romana (idemov, rifclimov, nomclimov, codartmov, desartmov, cantidad, fechormov, fecmov, "
                       "procesado, tipodoc, nrocompra, nroventa, codprov) VALUES (?, 'J1', 'Finca', 'M1', 'Maíz', ?, ?, ?, ?, ?, ?, ?, 'P1')"),
        {id, cantidad, QDateTime(d, QTime(8, 0)), d, procesado, tipodoc, nrocompra, nroventa});
}

FiltrosRomana filtros(bool resumido, int mov = 0) {
    FiltrosRomana f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.resumido = resumido;
    f.movimiento = mov;
    f.texto_movimiento = QStringLiteral("(Todos Movimientos)");
    return f;
}

int fila(const Hoja& h, int col, const QString& texto, int desde = 1) {
    for (int r = desde; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaRomana : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des) VALUES (1, 'Saco')"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, cod_pre) VALUES (901, 'M1', 'Maíz', 1)"));
        movimiento(QStringLiteral("R1"), 5, 1000, QStringLiteral("C-1"), QVariant(), QStringLiteral("FC"));
        movimiento(QStringLiteral("R2"), 6, 400, QVariant(), 7, QStringLiteral("FA"));
        movimiento(QStringLiteral("R3"), 6, 999, QVariant(), QVariant(), QString(), 0);  // not processed
        movimiento(QStringLiteral("R4"), 7, 50, QString(QLatin1String("")), QVariant(), QStringLiteral("FC"));
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                           "VALUES ('FC', 'C-1', 'P1', 'M1', 'G', 1, 1, 0)"));
        // the weighing system's detail table, outside the program
        sql(QStringLiteral("CREATE TABLE movimientos_romana_detalle (idmovr VARCHAR(20), id_pre INTEGER, codartmov VARCHAR(50), "
                           "desartmov VARCHAR(120), promedio DOUBLE, cantidad DOUBLE, kilo DOUBLE)"));
        const QString linea = texto(QStringLiteral("SELECT id_renglon FROM rencompra WHERE numero = 'C-1'"));
        // two equal weighings of the purchase line are two lines
        sql(QStringLiteral("INSERT INTO movimientos_romana_detalle VALUES ('R1', 1, 'M1', 'Maíz', 50, 20, 1000), (?, 1, 'M1', 'Maíz fino', 5, 2, 10), "
                           "(?, 1, 'M1', 'Maíz fino', 5, 2, 10)"),
            {linea, linea});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void resumen() {
        struct Caso {
            int mov;
            int filas;
            double entradas, salidas;
        };
        for (const Caso& c : {Caso{0, 3, 1050, -400}, Caso{1, 2, 1050, 0}, Caso{2, 1, 0, -400}}) {
            Hoja h;
            const TotalesRomana t = generar_reporte_romana(conexion(), h, filtros(true, c.mov));
            QCOMPARE(t.movimientos, c.filas);
            QCOMPARE(t.entradas, c.entradas);
            QCOMPARE(t.salidas, c.salidas);
            QCOMPARE(fila(h, 5, QStringLiteral("Total Salidas")) > 0, c.salidas < 0);
            QCOMPARE(fila(h, 5, QStringLiteral("Total Entradas")) > 0, c.entradas > 0);
        }
        Hoja h;
        generar_reporte_romana(conexion(), h, filtros(true));
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte Resumen Romana (Todos Movimientos) desde 01/03/2025 al 31/03/2025"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("FCC-1"));
        QCOMPARE(h.estilo(6, 6).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.texto(5, 8), QStringLiteral("Salida"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("FA7"));
        QCOMPARE(h.numero(6, 8), -400.0);
        QCOMPARE(h.texto(5, 9), QStringLiteral("Entrada"));  // an empty purchase number is still an entry
    }

    void detallado() {
        Hoja h;
        TotalesRomana t = generar_reporte_romana(conexion(), h, filtros(false));
        QCOMPARE(h.texto(2, 6), QStringLiteral("J1 Finca"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("Entrada  FCC-1"));
        // the block's labels: bold in the sheet's own type, as the values beside them
        for (int r = 6; r <= 9; ++r) {
            EstiloCelda e = h.estilo(2, r);
            e.negrita = true;
            QVERIFY2(h.estilo(1, r) == e, qPrintable(h.texto(1, r)));
        }
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total KG"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("Código"));
        // the figure headings stand to the right, over their figures
        for (int col = 1; col <= 6; ++col)
            QCOMPARE(h.estilo(col, 10).alineacion_h == AlineacionH::Derecha, col >= 3 && col <= 5);
        QCOMPARE(h.ancho_columna(1), 10.0);
        QCOMPARE(h.numero(5, 11), 1000.0);
        QVERIFY(fila(h, 2, QStringLiteral("Maíz fino")) > 0);  // the line of its purchase
        const int total = fila(h, 4, QStringLiteral("Total Kg"));
        QCOMPARE(h.numero(5, total), 1020.0);
        // the exit has no detail lines: its own row, average 0
        const int salida = fila(h, 2, QStringLiteral("Salida  FA7"));
        QCOMPARE(h.texto(6, salida + 3), QStringLiteral("Saco"));
        QCOMPARE(h.numero(3, salida + 3), 0.0);
        QCOMPARE(h.numero(5, salida + 3), 400.0);
        QCOMPARE(t.movimientos, 3);

        // without the detail table: said for every movement, which then lists no lines
        sql(QStringLiteral("DROP TABLE movimientos_romana_detalle"));
        guion().esperar_mensaje().esperar_mensaje().esperar_mensaje();
        Hoja s;
        t = generar_reporte_romana(conexion(), s, filtros(false));
        guion().verificar();
        QVERIFY(t.sin_detalle);
        QCOMPARE(t.movimientos, 3);
        QCOMPARE(fila(s, 4, QStringLiteral("Total Kg")), 0);
        QCOMPARE(fila(s, 2, QStringLiteral("Maíz")), 0);
        const int segunda = fila(s, 2, QStringLiteral("Salida  FA7"));
        QCOMPARE(s.texto(1, segunda + 2), QStringLiteral("Código"));
        QCOMPARE(s.texto(1, segunda + 3), QString());  // the block's empty row
        QCOMPARE(s.texto(1, segunda + 4), QStringLiteral("Entidad"));
    }

    void ventana() {
        auto* w = new FrmRepRomana;
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->ChkResumido->setChecked(true);
        w->cmbMov->setCurrentIndex(2);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->totales().salidas, -400.0);
        QVERIFY(w->hoja().texto(1, 4).startsWith(QStringLiteral("Reporte Resumen Romana Salida")));
        // "Ver" (F5 too) leaves the focus where it is
        w->show();
        w->activateWindow();
        w->cmbMov->setFocus();
        w->VerReporte();
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->cmbMov));
        delete w;
    }
};

MORVEL_TEST_DB(PruebaRomana)
#include "prueba_romana.moc"
