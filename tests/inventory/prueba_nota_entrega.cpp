// The delivery note and dispatch guide of a stock movement, and the driver written back to it.
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "inventory/frm_ne.h"
#include "inventory/nota_entrega.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

class PruebaNotaEntrega : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void nota_y_guia() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("K"));
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (9, 'Caja')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 9 WHERE codigo = 'A'"));
        c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('A', 'K', 1)"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor Uno')"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 2);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("K"), 10, 2);
        const int mov = movimiento(alm, -1, QDate(2025, 3, 5), QStringLiteral("A"), 3, 0);
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                  "mid_cantidad, mid_precio, mid_nro_lote) VALUES (?, ?, -1, 'K', 'Pieza', 2, 0, 'L7')"),
                   {mov, alm});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_prov = 'P1', mi_tipo_doc = 'FC', mi_nro_fc = '12', mi_nro_fv = 40, "
                                  "mi_ced_cho = 'V-1', mi_nom_cho = 'Luis Mar', mi_dir = 'Calle 1', mi_tel = '0212' "
                                  "WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {mov, alm});

        // A key naming no header keeps the layout's row-15 headings over its (no) lines.
        Hoja sin_encabezado;
        QCOMPARE(llenar_nota_entrega(sin_encabezado, mov + 100, alm, {}), 0.0);
        for (const auto& [columna, titulo] : {std::pair{1, "Código"}, {2, "Descripción"}, {3, "Unidad"}, {4, "Cantidad"}, {5, "Nro Lote"}})
            QCOMPARE(sin_encabezado.texto(columna, 15), QString::fromUtf8(titulo));

        Hoja h;
        QCOMPARE(llenar_nota_entrega(h, mov, alm, {}), 5.0);
        QCOMPARE(h.texto(3, 6), QStringLiteral("NOTA DE ENTREGA"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("Proveedor Uno"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("V-1 Luis Mar"));
        QCOMPARE(h.texto(5, 9), QStringLiteral("Salida"));
        QCOMPARE(h.texto(5, 10), QStringLiteral("FC 12"));
        QCOMPARE(h.texto(2, 11), QStringLiteral("Calle 1"));
        QCOMPARE(h.texto(3, 16), QStringLiteral("Caja"));
        QCOMPARE(h.numero(4, 16), 3.0);
        QCOMPARE(h.texto(3, 17), QString());
        QCOMPARE(h.texto(5, 17), QStringLiteral("L7"));
        QCOMPARE(h.texto(2, 20), QStringLiteral("Totales"));
        QCOMPARE(h.numero(4, 20), 5.0);
        QCOMPARE(h.filas(), 29);
        QCOMPARE(h.texto(4, 25), QStringLiteral("             RECIBIDO POR"));
        QCOMPARE(traspaso().despacho_dato1, QStringLiteral("V-1"));

        // Guide, main products only: the kit component K is left out, the quantity in column 5.
        OpcionesNotaEntrega o;
        o.guia = true;
        o.principales = true;
        QCOMPARE(llenar_nota_entrega(h, mov, alm, o), 3.0);
        QCOMPARE(h.texto(3, 6), QStringLiteral("GUÍA DE DESPACHO"));
        QCOMPARE(h.numero(5, 16), 3.0);
        QCOMPARE(h.texto(4, 16), QString());
        QCOMPARE(h.numero(5, 19), 3.0);
        // Back to the note: its five headings again.
        llenar_nota_entrega(h, mov, alm, {});
        QCOMPARE(h.texto(3, 15), QStringLiteral("Unidad"));
        QCOMPARE(h.texto(5, 15), QStringLiteral("Nro Lote"));

        const int n = h.filas();
        copiar_formato_nota(h);
        QCOMPARE(h.filas(), 2 * n);
        QCOMPARE(h.texto(2, n + 8), QStringLiteral("Proveedor Uno"));
        QCOMPARE(h.numero(4, n + 16), 3.0);

        // The form: "Chofer" writes the dialog's driver and vehicle to the movement.
        traspaso().movimiento_inventario_id = mov;
        traspaso().almacen_actual = alm;
        auto* frm = new FrmNE;
        QCOMPARE(frm->hoja().texto(2, 9), QStringLiteral("V-1 Luis Mar"));
        // its buttons print and close; there is no export
        QVERIFY(!frm->cmbExcel->isVisibleTo(frm));
        QVERIFY(frm->cmdImprimir->isVisibleTo(frm) && frm->cmdSalir->isVisibleTo(frm));
        registrar_formulario(QStringLiteral("FrmChoPD"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmChoPD"));
            traspaso().despacho_dato1 = QStringLiteral("V-2");
            traspaso().despacho_dato2 = QStringLiteral("Ana Paz");
            traspaso().despacho_dato3 = QStringLiteral("AB123");
            traspaso().despacho_dato4 = QStringLiteral("Camión");
            return d;
        });
        guion().responder_modal([](QDialog&) { return 1; }, QStringLiteral("FrmChoPD"));
        frm->cmdAvanzado->click();
        guion().verificar();
        QCOMPARE(frm->hoja().texto(2, 10), QStringLiteral("AB123 Camión"));
        QCOMPARE(valor(QStringLiteral("SELECT mi_nom_cho FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mov, alm}).toString(),
                 QStringLiteral("Ana Paz"));
        QCOMPARE(valor(QStringLiteral("SELECT mi_veh_cho FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mov, alm}).toString(),
                 QStringLiteral("Camión"));
        frm->chkguia->click();
        QCOMPARE(frm->hoja().texto(3, 6), QStringLiteral("GUÍA DE DESPACHO"));
        delete frm;
    }
};

MORVEL_TEST_DB(PruebaNotaEntrega)
#include "prueba_nota_entrega.moc"
