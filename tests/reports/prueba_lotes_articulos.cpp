// The lot stock and age report: each lot's stock at the date, its last entry and exit up to
// that date (confirmed movements only), the ages shown only while the lot has stock, articles
// without stock left out unless asked for, and the age arithmetic.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "reports/inventario/frm_rep_lote_uc.h"
#include "reports/inventario/lotes_articulos.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int almacen_ = 0, ubicacion_ = 0, movimiento_ = 900;

void movimiento(int signo, const QDate& dia, const QString& art, const QString& lote, double cantidad, bool confirmado = true) {
    const int id = ++movimiento_;
    sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, ?, ?, ?)"),
        {id, almacen_, signo, dia, confirmado ? -1 : 0});
    sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_nro_lote, "
                       "mid_id_ubicacion) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, almacen_, signo, art, cantidad, lote, ubicacion_});
}

FiltrosLotes filtros(bool todos = false) {
    FiltrosLotes f;
    f.fecha = QDate(2025, 3, 31);
    f.hoy = QDate(2025, 6, 10);
    f.todos = todos;
    return f;
}

}  // namespace

class PruebaLotesArticulos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES ('Lotes', 0)"));
        almacen_ = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
                   {almacen_});
        ubicacion_ = int(c.ultimo_id());
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, cod_uni) VALUES (901, 'L1', 'Harina', NULL), (902, 'L2', 'Sal', NULL)"));
        movimiento(1, QDate(2025, 1, 15), QStringLiteral("L1"), QStringLiteral("L-A"), 10);
        movimiento(1, QDate(2025, 2, 10), QStringLiteral("L1"), QStringLiteral("L-B"), 5);
        movimiento(-1, QDate(2025, 3, 1), QStringLiteral("L1"), QStringLiteral("L-A"), 4);
        movimiento(-1, QDate(2025, 3, 5), QStringLiteral("L1"), QStringLiteral("L-B"), 5);
        movimiento(1, QDate(2025, 4, 2), QStringLiteral("L1"), QStringLiteral("L-A"), 7);          // after the date
        movimiento(1, QDate(2025, 3, 10), QStringLiteral("L1"), QStringLiteral("L-A"), 100, false);  // not confirmed
        movimiento(1, QDate(2025, 1, 1), QStringLiteral("L2"), QStringLiteral("L-C"), 3);
        movimiento(-1, QDate(2025, 2, 1), QStringLiteral("L2"), QStringLiteral("L-C"), 3);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void edad() {
        struct Caso {
            QDate desde, hasta;
            QString a, m, d;
        };
        for (const Caso& c : {Caso{QDate(2021, 8, 15), QDate(2024, 6, 10), "02", "09", "26"}, Caso{QDate(2024, 1, 31), QDate(2024, 3, 1), "00", "01", "01"},
                              Caso{QDate(2025, 7, 1), QDate(2024, 7, 1), "-01", "00", "00"}}) {
            const Edad e = edad_entre(c.desde, c.hasta);
            QCOMPARE(dos_digitos(e.anios), c.a);
            QCOMPARE(dos_digitos(e.meses), c.m);
            QCOMPARE(dos_digitos(e.dias), c.d);
        }
    }

    void lotes_a_fecha() {
        Hoja h;
        QCOMPARE(generar_reporte_lotes(conexion(), h, filtros()), 1);  // L2 has no stock
        QCOMPARE(h.texto(1, 4), QStringLiteral("Inventario de Reporte por lotes al 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("L1 Harina"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Tiempo Sin Entrada"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("Nro. Lote"));
        for (int fila : {7, 8}) QCOMPARE(h.estilo(11, fila).color_fondo, QColor(227, 227, 227));  // the system's 3-D light
        QCOMPARE(h.texto(1, 9), QStringLiteral("No tiene"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("L-A"));
        QCOMPARE(h.numero(3, 9), 6.0);
        QCOMPARE(h.texto(4, 9), QStringLiteral("15/01/2025"));
        QCOMPARE(h.texto(6, 9), QStringLiteral("04"));
        QCOMPARE(h.texto(7, 9), QStringLiteral("26"));
        QCOMPARE(h.texto(8, 9), QStringLiteral("01/03/2025"));
        QCOMPARE(h.texto(10, 9), QStringLiteral("03"));
        QCOMPARE(h.texto(11, 9), QStringLiteral("09"));
        QCOMPARE(h.texto(2, 10), QStringLiteral("L-B"));
        QCOMPARE(h.numero(3, 10), 0.0);
        QCOMPARE(h.texto(8, 10), QStringLiteral("05/03/2025"));
        QCOMPARE(h.texto(5, 10), QStringLiteral("-"));  // no ages without stock
        QCOMPARE(h.texto(2, 11), QStringLiteral("Total"));
        QCOMPARE(h.numero(3, 11), 6.0);

        QCOMPARE(ult_fecha(conexion(), QStringLiteral("L1"), 0, QStringLiteral("L-A"), -1, QDate(2025, 2, 1)), QStringLiteral("-"));
        QCOMPARE(generar_reporte_lotes(conexion(), h, filtros(true)), 2);
    }

    void ventana() {
        auto* w = new FrmRepLoteUC;
        w->DTPDesde->setDate(QDate(2025, 3, 31));
        w->chkTodos->setChecked(true);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->articulos(), 2);
        delete w;
    }
};

MORVEL_TEST_DB(PruebaLotesArticulos)
#include "prueba_lotes_articulos.moc"
