// The advanced lines of a movement: read with their stock, rewritten together (location cleared,
// a negative quantity stored as its absolute value, an empty row skipped), or not at all.
#include "masters/detalle_renglon.h"
#include <QPushButton>
#include "masters/registro_maestros.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "inventory/frm_mov_inv_avan.h"
#include "inventory/movimientos_avanzados.h"
#include "inventory/ubicaciones.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QDialog>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

class PruebaMovimientosAvanzados : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void reescribir_lineas() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        for (const char* c : {"A", "B"}) articulo(QString::fromLatin1(c));
        const QDate dia(2025, 3, 5);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 4, 2);
        const int mov = movimiento(alm, 1, dia, QStringLiteral("A"), 10, 2);
        const int cuantas = contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv"));
        // A second line of B in the same movement.
        traspaso().movimiento_inventario_id = mov;
        conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                           "mid_cantidad, mid_precio, mid_id_ubicacion, mid_ajuste) "
                                           "SELECT mid_id_mov, mid_cod_alm, mid_tipo_mov, 'B', 'Artículo B', 3, 5, mid_id_ubicacion, 7 "
                                           "FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                            {mov, alm});
        std::vector<LineaAvanzada> ls = leer_lineas_avanzadas(mov, alm, dia);
        QCOMPARE(ls.size(), size_t(2));
        QCOMPARE(ls[0].existencia, 14.0);
        QCOMPARE(ls[0].ubicacion, QStringLiteral("Principal"));
        QCOMPARE(ls[1].ajuste, 7.0);

        // A code that names no article is written as it stands, like any other row.
        std::vector<LineaAvanzada> otra = ls;
        otra[1].codigo = QStringLiteral("NO EXISTE");
        guardar_lineas_avanzadas(mov, alm, 1, dia, otra);
        QCOMPARE(valor(QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id = ?"), {ls[1].mid_id}).toString(),
                 QStringLiteral("NO EXISTE"));

        ls[0].cantidad = -6;
        ls[1].ubicacion.clear();
        ls[1].lote = QStringLiteral("L-9");
        LineaAvanzada vacia;
        ls.push_back(vacia);
        guardar_lineas_avanzadas(mov, alm, 1, dia, ls);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), cuantas + 1);
        QCOMPARE(valor(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {ls[0].mid_id}).toDouble(), 6.0);
        QCOMPARE(valor(QStringLiteral("SELECT mid_nro_lote FROM det_mov_inv WHERE mid_id = ?"), {ls[1].mid_id}).toString(),
                 QStringLiteral("L-9"));
        QCOMPARE(valor(QStringLiteral("SELECT mid_ajuste FROM det_mov_inv WHERE mid_id = ?"), {ls[1].mid_id}).toDouble(), 7.0);
        QCOMPARE(lineas_sin_ubicacion(alm).size(), size_t(1));
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                        {QStringLiteral("% Movimiento de Inventarios Mov %")}),
                 2);

        // F1 hands the row's lot, expiry, alert days and works to the article dialog and writes
        // back what it leaves.
        registrar_formularios_maestros();
        traspaso().movimiento_inventario_id = mov;
        traspaso().almacen_actual = alm;
        traspaso().fecha_reporte = dia;
        auto* f = new FrmMovInvAvan;
        QTableWidget* g = f->GridInventario;
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(1, 9)->text(), QStringLiteral("L-9"));
        guion().responder_modal(
            [](QDialog& d) {
                auto& a = dynamic_cast<FrmArtDeta&>(d);
                if (a.celda(FrmArtDeta::Codigo) != QLatin1String("B") || a.celda(FrmArtDeta::Lote) != QLatin1String("L-9"))
                    return int(QDialog::Rejected);
                a.fijar_celda(FrmArtDeta::Lote, QStringLiteral("L-10"));
                a.fijar_celda(FrmArtDeta::Vencimiento, QStringLiteral("31/12/2026"));
                a.fijar_celda(FrmArtDeta::Recordatorio, QStringLiteral("7"));
                a.cmdAdd->click();
                return a.result();
            },
            QStringLiteral("FrmArtDeta"));
        g->setCurrentCell(1, 0);
        QTest::keyClick(g, Qt::Key_F1);
        guion().verificar();
        QCOMPARE(g->item(1, 9)->text(), QStringLiteral("L-10"));
        QCOMPARE(g->item(1, 10)->text(), QStringLiteral("31/12/2026"));
        QCOMPARE(g->item(1, 11)->text(), QStringLiteral("7"));
        delete f;
    }

    // "Guardar" without a change writes each line back with the figures it stored (the grid shows
    // three decimals); a quantity the user types is taken as typed. The audit row names the
    // window's caption as shown, branch included.
    void guardar_sin_cambios_conserva_las_cifras() {
        EmpresaPrueba emp(Esquema::Completa);
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        const auto sin_sede = qScopeGuard([] { sesion().usuario_sede_nombre.clear(); });
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        const QDate dia(2025, 3, 5);
        const int mov = movimiento(alm, 1, dia, QStringLiteral("A"), 2.12345, 83.33333);
        conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                           "mid_cantidad, mid_precio, mid_id_ubicacion) "
                                           "SELECT mid_id_mov, mid_cod_alm, mid_tipo_mov, 'B', 'Artículo B', 1.5, 0.66667, mid_id_ubicacion "
                                           "FROM det_mov_inv WHERE mid_id_mov = ?"),
                            {mov});
        traspaso().movimiento_inventario_id = mov;
        traspaso().almacen_actual = alm;
        traspaso().fecha_reporte = dia;
        traspaso().auditoria_accion = QStringLiteral("Modificó");
        auto* f = new FrmMovInvAvan;
        QTableWidget* g = f->GridInventario;
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 4)->text(), QStringLiteral("2,123"));
        g->item(1, 4)->setText(QStringLiteral("4,25"));  // B: the user's quantity
        f->cmdAdd->click();
        const auto cifras = [](const char* art) {
            const QVariantList v{QString::fromLatin1(art)};
            return QString::number(valor(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_cod_art = ?"), v).toDouble(), 'g', 10) +
                   QLatin1Char(' ') +
                   QString::number(valor(QStringLiteral("SELECT mid_precio FROM det_mov_inv WHERE mid_cod_art = ?"), v).toDouble(), 'g', 10);
        };
        QCOMPARE(cifras("A"), QStringLiteral("2.12345 83.33333"));
        QCOMPARE(cifras("B"), QStringLiteral("4.25 0.66667"));
        QCOMPARE(valor(QStringLiteral("SELECT ta_accion FROM trab_auditoria WHERE ta_accion LIKE '%Mov %'")).toString(),
                 QStringLiteral("Modificó Movimiento de Inventarios / Centro Mov %1 Principal").arg(mov));
    }

    // Each row offers the locations of the movement's warehouse and the cost centres of its
    // article's purchase account; the cost, total, id and lot columns are not shown.
    void listas_y_columnas_de_la_grilla() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        ubicacion(alm, QStringLiteral("Cava"), 0, 1, 0);
        ubicacion(almacen(QStringLiteral("Otro")), QStringLiteral("Patio"), 1, 1, 0);
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET cc_compra = '5.1.01' WHERE codigo = 'A'"));
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion) VALUES (4, 'Planta'), (5, 'Ventas'), (6, 'Taller')"));
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('5.1.01', 'Compras'), ('4.1.01', 'Ventas')"));
        c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable) VALUES (4, '5.1.01'), (6, '5.1.01'), (5, '4.1.01')"));
        const QDate dia(2025, 3, 5);
        const int mov = movimiento(alm, 1, dia, QStringLiteral("A"), 10, 2);
        traspaso().movimiento_inventario_id = mov;
        traspaso().almacen_actual = alm;
        traspaso().fecha_reporte = dia;
        auto* f = new FrmMovInvAvan;
        QTableWidget* g = f->GridInventario;
        QCOMPARE(g->rowCount(), 1);
        QStringList ubicaciones = g->item(0, 2)->data(kRolListaCelda).toStringList();
        ubicaciones.sort();
        QCOMPARE(ubicaciones, (QStringList{QString(), QStringLiteral("Cava"), QStringLiteral("Principal")}));
        QStringList centros = g->item(0, 3)->data(kRolListaCelda).toStringList();
        centros.sort();
        QCOMPARE(centros, (QStringList{QString(), QStringLiteral("Planta"), QStringLiteral("Taller")}));
        for (int col = 0; col < 14; ++col) QCOMPARE(g->isColumnHidden(col), col >= 6);
        // the stock is open to typing like the columns before it, and never saved
        QVERIFY(g->item(0, 5)->flags() & Qt::ItemIsEditable);
        delete f;
    }
};

MORVEL_TEST_DB(PruebaMovimientosAvanzados)
#include "prueba_movimientos_avanzados.moc"
