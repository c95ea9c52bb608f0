// The production report sheet of a movement: block values, requester, lines, and the totals row
// at the foot of whole pages, never above the last line.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/frm_rep_prod.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaReporteProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void hoja_por_paginas() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Depósito"));
        articulo(QStringLiteral("A"));
        const int mov = movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 2, 3);
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                           "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 7, mi_tipo_doc = 'FV', mi_nro_fv = 9, mi_id_rel = 4, "
                                           "mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {otro, mov, alm});
        struct Caso {
            int lineas, fila_total;
        };
        int escritas = 1;
        for (const Caso& c : {Caso{10, 57}, Caso{45, 57}, Caso{46, 103}, Caso{92, 149}, Caso{103, 149}}) {
            for (; escritas < c.lineas; ++escritas)
                conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, "
                                                   "mid_desc_art, mid_cantidad, mid_precio) VALUES (?, ?, 1, 'A', 'Artículo A', 2, 3)"),
                                    {mov, alm});
            Hoja h;
            QCOMPARE(llenar_reporte_produccion(h, mov, alm), c.lineas);
            QCOMPARE(h.filas(), c.fila_total);
            QVERIFY(c.fila_total > 11 + c.lineas);
            QCOMPARE(h.texto(1, 11 + c.lineas), QStringLiteral("A"));
            QCOMPARE(h.texto(3, c.fila_total), QStringLiteral("Totales"));
            QCOMPARE(h.numero(4, c.fila_total), 2.0 * c.lineas);
            QCOMPARE(h.numero(5, c.fila_total), 0.0);
            QCOMPARE(h.numero(6, c.fila_total), 6.0 * c.lineas);
            QCOMPARE(h.texto(2, 7), QStringLiteral("Rosa Paz"));
            QCOMPARE(h.texto(5, 9), QStringLiteral("FV 9"));
            QCOMPARE(h.texto(5, 8), QStringLiteral("Entrada"));
            QVERIFY(h.texto(1, 4).contains(QStringLiteral("Transferencia con Depósito")) ||
                    h.texto(1, 3).contains(QStringLiteral("Transferencia con Depósito")) ||
                    h.texto(1, 2).contains(QStringLiteral("Transferencia con Depósito")));
        }
    }
};

MORVEL_TEST_DB(PruebaReporteProduccion)
#include "prueba_reporte_produccion.moc"
