// The movement line writer and its lookups in another company database of the group, named by
// the database (here the test company itself, reached through its name).
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaCorporativo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    void renglon_en_otra_base() {
        EmpresaPrueba e(Esquema::Completa);
        const QString base = e.nombre();
        const int alm = almacen(QStringLiteral("Uno"), 7);
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 5, 9);
        sesion().usuario_sede = 3;  // the group's figures know no branch

        Traspaso& t = traspaso();
        t.movimiento_inventario_id = 0;
        EncabezadoMovimiento h;
        h.mi_fecha = QDate(2025, 3, 2);
        h.mi_confirmado = -1;
        guardar_encabezado_movimiento(h);
        RenglonMovimiento r;
        r.mid_cod_art = QStringLiteral("A");
        r.cantidad = -10;
        r.precio = 12;
        r.descripcion_ubicacion = QStringLiteral("Principal");
        r.mid_nro_lote = QStringLiteral("  L1 ");
        r.fecha = QDate(2025, 3, 2);
        const int id = guardar_renglon_movimiento_corporativo(base, r);
        QCOMPARE(pro_costo(QStringLiteral("A")), 11.0);  // (9 x 5 + 12 x 10) / 15
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 15.0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mid_cantidad, mid_precio, mid_precio_prom, mid_nro_lote, mid_id_ubicacion FROM det_mov_inv "
                                "WHERE mid_id = ?"),
                 {id});
        QCOMPARE(rs.doble(QStringLiteral("mid_cantidad")), 10.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio")), 12.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio_prom")), 11.0);
        QCOMPARE(rs.texto(QStringLiteral("mid_nro_lote")), QStringLiteral("L1"));
        QVERIFY(!rs.nulo(QStringLiteral("mid_id_ubicacion")));

        QString lote = QStringLiteral("null");
        QCOMPARE(existencia_articulo_a_fecha_corporativo(base, QStringLiteral("A"), QDate(2025, 3, 31), 0, 0, lote, 0, 0), 15.0);
        QCOMPARE(lote, QString());
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), QDate(2025, 3, 31)), 0.0);  // own figure, user's branch
        QCOMPARE(costo_promedio_anterior_corporativo(base, QStringLiteral("A"), QDate(2025, 3, 31), 0, 1, 0, false, 0), 11.0);
        QCOMPARE(costo_promedio_articulo_corporativo(base, QStringLiteral("A")), 11.0);
        QCOMPARE(sumar_movimientos_articulo_tipo_corporativo(base, QStringLiteral("A"), QString(), 1), 15.0);
    }
};

MORVEL_TEST_MARIADB(PruebaCorporativo)
#include "prueba_corporativo.moc"
