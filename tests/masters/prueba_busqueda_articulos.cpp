// The article search: stock and price columns of both listings, and how a row is chosen.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "masters/busqueda_articulos.h"
#include "masters/frmb_art.h"
#include "tests/masters/empresa_busqueda.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void poblar(Conexion& c)
{
    const QString ayer = hoy().addDays(-1).toString("yyyy-MM-dd");
    const QString manana = hoy().addDays(1).toString("yyyy-MM-dd");
    c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (10, 'CENTRAL', 0, 0), "
               "(11, 'TRANSITO', 2, 0)");
    c.ejecutar("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, id_almacen) "
               "VALUES (20, 'A', '1', '1', 'PASILLO A', -1, -1, 10), (21, 'B', '1', '1', 'DEPOSITO', 0, -1, 10), "
               "(22, 'C', '1', '1', 'MUELLE', -1, -1, 11)");
    c.ejecutar("INSERT INTO presentacion (pre_id, pre_des) VALUES (30, 'CAJA')");
    c.ejecutar("INSERT INTO articulos (codigo, descripcion, marca, cod_pre, precio, venta, inactivo, descuento, foto, id, "
               "sel_precio, factor, factor2, referencias) VALUES "
               "('A1', 'TORNILLO', 'FIX', 30, 10, -1, 0, 0, '', 1, 2, 1, 3, 'R1;R2'), "
               "('A2', 'TUERCA', '', NULL, 5, -1, 0, 0, '', 2, 9, 1, 1, ''), "
               "('K1', 'KIT TORNILLO', '', NULL, 20, -1, 0, 0, '', 3, 1, 1, 1, '')");
    c.ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K1', 'A1', 2)");
    struct Mov {
        int id, alm, tipo, confirmado;
        QString fecha;
    };
    const Mov movs[] = {{1, 10, 1, -1, ayer}, {2, 10, -1, -1, ayer}, {3, 10, 1, 0, ayer},  {4, 11, 1, -1, ayer},
                        {5, 10, 1, -1, manana}, {6, 10, 1, -1, ayer}, {7, 10, -1, -1, ayer}};
    for (const Mov& m : movs)
        c.ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?,?,?,?,?)",
                   {m.id, m.alm, m.tipo, m.fecha, m.confirmado});
    struct Lin {
        int mov, alm, tipo;
        QString art;
        double cant;
        int ubic;
        QVariant lote, vence;
    };
    const QVariant nulo;
    const Lin lineas[] = {
        {1, 10, 1, "A1", 10, 20, "L1", "2030-01-31"}, {1, 10, 1, "A1", 3, 20, "L2", nulo},
        {2, 10, -1, "A1", 4, 20, "L1", "2030-01-31"}, {3, 10, 1, "A1", 5, 20, "L1", "2030-01-31"},
        {4, 11, 1, "A1", 7, 22, nulo, nulo},          {5, 10, 1, "A1", 100, 20, nulo, nulo},
        {6, 10, 1, "A1", 2, 21, nulo, nulo},          {7, 10, -1, "A2", 1, 20, nulo, nulo},
    };
    for (const Lin& l : lineas)
        c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                   "mid_id_ubicacion, mid_nro_lote, mid_fecha_vcto) VALUES (?,?,?,?,?,?,?,?)",
                   {l.mov, l.alm, l.tipo, l.art, l.cant, l.ubic, l.lote, l.vence});
}

OpcionesListado opciones(const QString& texto)
{
    OpcionesListado o;
    o.texto = texto;
    o.ventas = true;
    o.fecha = hoy();
    return o;
}

// "code alm disp ubic lot vence | stock | price" of each row; a red row ends with " R", a kit with " K".
QStringList vista(const std::vector<FilaArticulo>& filas)
{
    QStringList r;
    for (const FilaArticulo& f : filas)
        r << QStringLiteral("%1 %2 %3 %4 %5 %6|%7|%8%9%10")
                 .arg(f.codigo, f.almacen, f.disp, f.ubicacion, f.lote, f.vence, formatear_existencia(f.existencia),
                      f.precio ? formatear_numero(*f.precio, empresa().formato_numero) : QStringLiteral("-"),
                      f.rojo ? QStringLiteral(" R") : QString(), f.kit ? QStringLiteral(" K") : QString());
    return r;
}

}  // namespace

class PruebaBusquedaArticulos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        usar_empresa_iniciada();
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        poblar(empresa_->conexion());
        contexto_menu().modo_consulta = -1;
        traspaso().modo_venta = -1;  // the price column is the sale price of the document's side
        sesion().usuario_sede = 0;
    }
    void cleanupTestCase() { empresa_.reset(); }

    // Stock at today over every warehouse (confirmed, dated up to today), presentation, mark and price.
    void listado_rapido()
    {
        QCOMPARE(vista(listar_articulos(opciones("T"))),
                 (QStringList{"A1 CAJA S  R1|R2 |18,00|10,00", "A2  N   |(1,00)|5,00 R", "K1  N   |0,00|20,00 R"}));
        const auto f = listar_articulos(opciones("TORN"));
        QCOMPARE(f.front().descripcion, QStringLiteral("TORNILLO / FIX"));
        QVERIFY(listar_articulos(opciones("")).empty());
    }

    // Factor prices: the factor that sel_precio chooses times the dollar value; a sel_precio
    // outside 1 to 4 gives a price of 0 (not the previous row's).
    void precio_por_factor()
    {
        OpcionesListado o = opciones("T");
        o.precio_factor = true;
        o.presupuesto_monto = 2;
        const QStringList v = vista(listar_articulos(o));
        QCOMPARE(v.value(0).section('|', -1), QStringLiteral("6,00"));
        QCOMPARE(v.value(1).section('|', -1), formatear_numero(0.0, empresa().formato_numero) + QStringLiteral(" R"));
        QCOMPARE(v.value(2).section('|', -1), QStringLiteral("2,00 R"));
    }

    // Positive stock of sale locations in warehouses of kind other than 2, confirmed only, then the kits.
    void listado_existencias()
    {
        QCOMPARE(vista(listar_existencias(opciones("T"))),
                 (QStringList{"A1 CENTRAL 10 PASILLO A R1|R2 |109,00|10,00",
                              "K1 Sin Almacen 0   |0,00|20,00 K"}));
    }

    // The price column follows the side of the document that opened the search, whatever side
    // another form left to the price routine: the sale price on the sales side, the newest
    // purchase cost on the purchase side.
    void precio_del_lado_del_documento()
    {
        Conexion& c = empresa_->conexion();
        c.ejecutar("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('PR1', 'J', '1', 'UNO')");
        c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov) VALUES ('FC', 'P-1', 'PR1')");
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, cantidad, precio, total_aduana, fecha) "
                   "VALUES ('FC', 'P-1', 'PR1', 'A1', 2, 7, 1, ?)",
                   {hoy()});
        auto precio_a1 = [](bool ventas) {
            OpcionesListado o = opciones("TORNILLO");
            o.ventas = ventas;
            for (const QString& f : vista(listar_existencias(o)))
                if (f.startsWith(QStringLiteral("A1 CENTRAL 10 PASILLO A")))
                    return f.section('|', -1);
            return QString();
        };
        traspaso().modo_venta = -1;
        QCOMPARE(precio_a1(false), QStringLiteral("7,50"));
        QCOMPARE(traspaso().modo_venta, short(-1));
        traspaso().modo_venta = 0;
        QCOMPARE(precio_a1(true), QStringLiteral("10,00"));
        traspaso().modo_venta = -1;
        c.ejecutar("DELETE FROM rencompra WHERE numero = 'P-1'");
        c.ejecutar("DELETE FROM enccompra WHERE numero = 'P-1'");
        c.ejecutar("DELETE FROM proveedor WHERE codprov = 'PR1'");
    }

    // The price of each stock row, kits included, is the article's sale price read with the rows:
    // under the sales factor (the dollar rate × factor × average cost) and a batch's own price.
    void precio_de_cada_fila()
    {
        Conexion& c = empresa_->conexion();
        AjustesEmpresa& e = empresa();
        const AjustesEmpresa antes = e;
        c.ejecutar("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('$', ?, 40)", {hoy().addYears(-1)});
        c.ejecutar("UPDATE articulos SET pro_costo = 2.5 WHERE codigo = 'A1'");
        c.ejecutar("UPDATE articulos SET pro_costo = 0.75 WHERE codigo = 'K1'");
        e.empresa_impresora_fiscal = 0;
        e.empresa_factor = -1;
        const QStringList con_factor = vista(listar_existencias(opciones("T")));
        e.empresa_factor = 0;
        // (a line that moves nothing, of an unconfirmed entry, with the batch's sale price)
        c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion, "
                   "mid_precio_vta) VALUES (3, 10, 1, 'A1', 0, 20, 12.5)");
        e.empresa_lotes = -1;
        const QStringList con_lote = vista(listar_existencias(opciones("T")));
        e = antes;
        c.ejecutar("DELETE FROM det_mov_inv WHERE mid_precio_vta = 12.5");
        c.ejecutar("UPDATE articulos SET pro_costo = 0 WHERE codigo IN ('A1', 'K1')");
        c.ejecutar("DELETE FROM iva WHERE Tipoiva = '$'");
        QCOMPARE(con_factor, (QStringList{"A1 CENTRAL 10 PASILLO A R1|R2 |109,00|100,00", "K1 Sin Almacen 0   |0,00|30,00 K"}));
        QCOMPARE(con_lote, (QStringList{"A1 CENTRAL 10 PASILLO A R1|R2 |109,00|12,50", "K1 Sin Almacen 0   |0,00|20,00 K"}));
    }

    // One row per lot and expiry; the stock column is the lot's stock in the warehouse at today.
    void listado_existencias_por_lote()
    {
        OpcionesListado o = opciones("TORNILLO");
        o.lotes = true;
        QStringList v = vista(listar_existencias(o));
        v.sort();
        QCOMPARE(v, (QStringList{"A1 CENTRAL 10 PASILLO A L1 31/01/2030|6,00|10,00",
                                 "A1 CENTRAL 10 PASILLO A L2 |3,00|10,00",
                                 "A1 CENTRAL 10 PASILLO A Null |11,00|10,00",
                                 "K1 Sin Almacen 0  N/A |0,00|20,00 K"}));
    }

    // The negative-stock variant: unconfirmed movements and every location count, negative totals
    // show, and every matching article is listed once more without a warehouse.
    void listado_existencias_negativas()
    {
        OpcionesListado o = opciones("T");
        o.negativa = true;
        // in one order on both back ends: the stock rows and the rows without a warehouse by
        // their total, then warehouse, then article; the kits after them
        QCOMPARE(vista(listar_existencias(o)), (QStringList{"A2 CENTRAL 10 PASILLO A  |(1,00)|5,00 R",
                                                            "A1 Sin Almacen 0  R1|R2 |0,00|10,00 R",
                                                            "A2 Sin Almacen 0   |0,00|5,00 R",
                                                            "K1 Sin Almacen 0   |0,00|20,00 R",
                                                            "A1 CENTRAL 10 DEPOSITO R1|R2 |2,00|10,00",
                                                            "A1 CENTRAL 10 PASILLO A R1|R2 |114,00|10,00",
                                                            "K1 Sin Almacen 0   |0,00|20,00 K"}));
    }

    // With stock validation on, "Aceptar" refuses an article without stock; a double-click or
    // Enter takes it.
    void eleccion_con_validacion()
    {
        guardar_ajuste("Corvina", "Inventario", "IN", "0");
        guardar_ajuste("Corvina", "Inventario", "LO", "0");
        guardar_ajuste("Corvina", "Inventario", "RE", "0");
        guardar_ajuste("Corvina", "Inventario", "EC", "0");
        traspaso().valida_inventario = -1;
        traspaso().busqueda_texto = "TUERCA";
        traspaso().busqueda_codigo.clear();
        guion().esperar_mensaje("No se puede utilizar este artículo tiene inventario negativo");
        {
            frmbArt f;
            QCOMPARE(f.Lista->topLevelItemCount(), 1);
            QCOMPARE(f.Lista->topLevelItem(0)->text(4), QStringLiteral("N"));
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Rejected));
            QCOMPARE(traspaso().busqueda_codigo, QString());
            guion().verificar();
            f.doble_clic();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("A2"));
        traspaso().busqueda_codigo.clear();
        traspaso().busqueda_valor2.clear();
        {
            frmbArt f;
            f.enter_lista();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("A2"));
        QCOMPARE(traspaso().busqueda_valor2, QStringLiteral("TUERCA"));

        // A row of the stock listing gives its warehouse and location.
        traspaso().busqueda_texto = "TORNILLO";
        {
            frmbArt f;
            f.chkInv->setChecked(true);
            f.buscar_articulos();
            QCOMPARE(f.Lista->topLevelItemCount(), 2);
            f.enter_lista();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("A1"));
        QCOMPARE(traspaso().busqueda_valor2, QStringLiteral("TORNILLO"));
        QCOMPARE(traspaso().almacen_actual, 10);
        QCOMPARE(traspaso().ubicacion_actual, 20);
        QCOMPARE(leer_ajuste("Corvina", "Inventario", "IN").toString(), QStringLiteral("1"));

        // An empty list: "Aceptar" does nothing, Enter closes the dialog without a choice.
        traspaso().busqueda_texto = "   ";
        traspaso().busqueda_codigo.clear();
        {
            frmbArt f;
            QCOMPARE(f.Lista->topLevelItemCount(), 0);
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Rejected));
            f.enter_lista();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().busqueda_codigo, QString());
        traspaso().valida_inventario = 0;
        guardar_ajuste("Corvina", "Inventario", "IN", "0");
        guion().verificar();
    }

    // Both stored as ticked: "Referencias" wins and "Lotes" is saved cleared.
    void lotes_y_referencias()
    {
        guardar_ajuste("Corvina", "Inventario", "LO", "1");
        guardar_ajuste("Corvina", "Inventario", "RE", "1");
        traspaso().busqueda_texto.clear();
        frmbArt f;
        QVERIFY(f.chkReferencia->isChecked());
        QVERIFY(!f.chkLot->isChecked());
        QCOMPARE(f.Lista->headerItem()->text(7), QStringLiteral("Referencias"));
        QCOMPARE(leer_ajuste("Corvina", "Inventario", "LO").toString(), QStringLiteral("0"));
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        guardar_ajuste("Corvina", "Inventario", "RE", "0");
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaBusquedaArticulos)

#include "prueba_busqueda_articulos.moc"
