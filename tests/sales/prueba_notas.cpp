// Credit and debit notes: the note totals over a table of cases (signs, line and document
// discount, exact prices, decree rates, forced rate); a return note copied from an invoice and
// registered (header, lines, links, statuses, numbers taken once); a typed number already used
// and a source no longer found writing nothing; a debit note; a purchase credit and debit note and the rate of its header;
// the discount credit note. Both back ends.
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "sales/guardar_venta.h"
#include "sales/notas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

RenglonNota renglon_nota(const QString& codigo, double cantidad, double precio, const QString& letra, double descuento = 0)
{
    RenglonNota r;
    r.codigo = codigo;
    r.descripcion = QStringLiteral("Artículo ") + codigo;
    r.cantidad = cantidad;
    r.precio = precio;
    r.tipo_iva = letra;
    r.descuento = descuento;
    return r;
}

// An invoice FV of 2 × A1 at 100 (16 %) and 1 × S1 at 30 (exempt): total 262; seller 999.
int guardar_factura(const DatosVentas& d)
{
    const int n = guardar_venta_prueba(QStringLiteral("FV"), {linea("A1", 2, 100, "A", 16, d.almacen), linea("S1", 1, 30, "E", 0)});
    conexion().ejecutar("UPDATE encventa SET vendedor = 999 WHERE tipo_doc = 'FV' AND numero = ?", {n});
    return n;
}

DatosNota nota_desde(const QString& tipo, const QString& numero, bool credito, std::vector<RenglonNota> renglones)
{
    DatosNota n;
    n.credito = credito;
    n.origen_tipo = "FV";
    n.origen_numero = numero;
    n.tipo_doc = tipo;
    n.automatica = true;
    n.numero_texto = "(Nuevo)";
    n.fecha = kHoy;
    n.vence = kHoy;
    n.renglones = std::move(renglones);
    TasasIva tasas(kHoy);
    n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
    return n;
}

void proveedor_y_compra()
{
    Conexion& c = conexion();
    c.ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'SUMINISTROS C.A.')");
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, numcontrol, fecha_emision, subtotal, total, tiva, status, "
               "total_excento, piva, tipo_doca, numeroa, fecha_islr2, fecha_dec_iva, descuento, total_islr, porc_ret_islr, ret_stndo, porc_ret_iva) "
               "VALUES ('FC', 'A-77', 'P1', '00-77', ?, 200, 232, 32, 'PENDIENTE', 0, 16, 'FC', 'A-77', ?, ?, 0, 0, 0, 0, 0)",
               {kHoy, kHoy, kHoy});
    c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, "
               "id_cod_alm, dcto) VALUES ('FC', 'A-77', 'P1', 'A1', 'Artículo A1', 'A', 2, 100, 16, ?, NULL, 0)",
               {kHoy});
}

}  // namespace

// The totals without a database: a rate table fixed in TasasIva.
class PruebaTotalesNota : public QObject {
    Q_OBJECT

private slots:
    void totales_data()
    {
        QTest::addColumn<QString>("lineas");  // code:quantity:price:letter:discount;...
        QTest::addColumn<double>("pdcto");
        QTest::addColumn<double>("monto_dcto");
        QTest::addColumn<int>("modalidad");
        QTest::addColumn<double>("base_anterior");
        QTest::addColumn<double>("forzada");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("exento");
        QTest::addColumn<double>("iva");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("descuento");
        QTest::newRow("credit note, one line") << "A1:-2:100:A:0" << 0.0 << 0.0 << 0 << 0.0 << 0.0 << -200.0 << 0.0 << -32.0 << -232.0 << 0.0;
        QTest::newRow("debit note, one line") << "A1:2:100:A:0" << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 200.0 << 0.0 << 32.0 << 232.0 << 0.0;
        QTest::newRow("document discount 10") << "A1:-2:100:A:0" << 10.0 << 0.0 << 0 << 0.0 << 0.0 << -180.0 << 0.0 << -28.8 << -208.8 << -20.0;
        QTest::newRow("line discount") << "A1:-1:100:A:10" << 0.0 << 0.0 << 0 << 0.0 << 0.0 << -90.0 << 0.0 << -14.4 << -104.4 << 0.0;
        // a discount copied from a sales source (amount and percentage) counts once
        QTest::newRow("source discount once") << "A1:-2:100:A:0" << -10.0 << -20.0 << 0 << 0.0 << 0.0 << -180.0 << 0.0 << -28.8 << -208.8 << 20.0;
        // a purchase source hands only the amount
        QTest::newRow("purchase discount amount") << "A1:-2:100:A:0" << 0.0 << -20.0 << 0 << 0.0 << 0.0 << -180.0 << 0.0 << -28.8 << -208.8 << -20.0;
        // after a discount the IVA is computed per rate
        QTest::newRow("two rates, discount") << "A1:1:100:A:0;B1:1:100:B:0" << 10.0 << 0.0 << 0 << 0.0 << 0.0 << 180.0 << 0.0 << 21.6 << 201.6 << 20.0;
        QTest::newRow("exempt line") << "S1:-1:30:E:0;A1:-1:100:A:0" << 0.0 << 0.0 << 0 << 0.0 << 0.0 << -100.0 << -30.0 << -16.0 << -146.0 << 0.0;
        QTest::newRow("exempt with discount") << "S1:-1:30:E:0;A1:-1:100:A:0" << 10.0 << 0.0 << 0 << 0.0 << 0.0 << -90.0 << -27.0 << -14.4 << -131.4 << -13.0;
        QTest::newRow("transfer, small base") << "A1:1:1000:A:0" << 0.0 << 0.0 << 1 << 1000.0 << 0.0 << 1000.0 << 0.0 << 130.0 << 1130.0 << 0.0;
        QTest::newRow("transfer, large base") << "A1:1:3000000:A:0" << 0.0 << 0.0 << 1 << 3000000.0 << 0.0 << 3000000.0 << 0.0 << 330000.0 << 3330000.0 << 0.0;
        QTest::newRow("forced rate 7") << "A1:1:3000000:A:0" << 0.0 << 0.0 << 1 << 3000000.0 << 7.0 << 3000000.0 << 0.0 << 210000.0 << 3210000.0 << 0.0;
        QTest::newRow("forced rate spares B") << "B1:1:100:B:0" << 0.0 << 0.0 << 1 << 100.0 << 7.0 << 100.0 << 0.0 << 8.0 << 108.0 << 0.0;
        QTest::newRow("cash or cheques") << "A1:1:1000:A:0" << 0.0 << 0.0 << 2 << 1000.0 << 7.0 << 1000.0 << 0.0 << 160.0 << 1160.0 << 0.0;
    }
    void totales()
    {
        QFETCH(QString, lineas);
        TasasIva tasas(QDate(2025, 1, 1));
        tasas.fijar("A", 16);
        tasas.fijar("B", 8);
        tasas.fijar("E", 0);
        std::vector<RenglonNota> renglones;
        for (const QString& l : lineas.split(u';')) {
            const QStringList p = l.split(u':');
            renglones.push_back(renglon_nota(p[0], p[1].toDouble(), p[2].toDouble(), p[3], p[4].toDouble()));
        }
        EntradaTotalesNota e;
        QFETCH(double, pdcto);
        QFETCH(double, monto_dcto);
        QFETCH(int, modalidad);
        QFETCH(double, base_anterior);
        QFETCH(double, forzada);
        e.porcentaje_descuento = pdcto;
        e.monto_descuento = monto_dcto;
        e.modalidad = modalidad;
        e.base_anterior = base_anterior;
        e.base_anterior_numerica = true;
        e.tasa_forzada = forzada;
        e.porc_ret_iva = 75;
        const TotalesNota t = recalcular_iva_reducido(renglones, e, tasas);
        QTEST(t.base, "base");
        QTEST(t.exento, "exento");
        QTEST(t.iva, "iva");
        QTEST(t.total, "total");
        QTEST(t.descuento, "descuento");
        QCOMPARE(t.retencion_iva, std::round(t.iva * 75) / 100);
    }

    void precios_exactos_y_renglones()
    {
        TasasIva tasas(QDate(2025, 1, 1));
        tasas.fijar("A", 16);
        RenglonNota r = renglon_nota("A1", 1, 100, "A");
        r.total = total_renglon_nota(r, 16, true);
        QCOMPARE(r.total, 116.0);
        RenglonNota s = renglon_nota("A1", -1, 100, "A", 10);
        QCOMPARE(total_renglon_nota(s, 16, false), -104.4);
        QCOMPARE(total_renglon_nota(s, 16, true), -104.0);
        // exact prices: the IVA is column 9 less the net of the taxed rows
        EntradaTotalesNota e;
        e.precios_exactos = true;
        const TotalesNota t = calcular_totales_nota({r}, e, tasas);
        QCOMPARE(t.iva, 16.0);
        QCOMPARE(t.total, 116.0);
        // empty rows after the first are dropped, the first stays
        const std::pair<const char*, bool> filas[] = {{"", false}, {"A1", false}, {"", true}, {" ", true}};
        for (size_t i = 0; i < std::size(filas); ++i)
            QCOMPARE(es_renglon_nota_vacio(i, QString::fromLatin1(filas[i].first)), filas[i].second);
        // the discount note's figures as the form shows them
        const TotalesNotaDescuento dn = calcular_totales_nota_descuento(25, 16);
        QCOMPARE(dn.iva, -4.0);
        QCOMPARE(dn.total, -29.0);
    }
};

class PruebaNotas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
    }
    void cleanup()
    {
        guion().verificar();
        empresa_.reset();
    }

    // The source's discount amount and percentage come as the amount mask shows them: rounded
    // to the mask's decimals, signed as the note.
    void descuento_del_origen_como_se_muestra()
    {
        const int factura = guardar_factura(d_);
        conexion().ejecutar("UPDATE encventa SET descuento = 12.3456, porc_dcto = 1.25 WHERE tipo_doc = 'FV' AND numero = ?", {factura});
        const QString mascara = empresa().formato_numero;
        struct Caso {
            QString mascara;
            double monto, porcentaje;
        };
        for (const Caso& c : {Caso{"###,###.00", -12.35, -1.25}, Caso{"###,###.000", -12.346, -1.25}}) {
            empresa().formato_numero = c.mascara;
            const OrigenNota o = llenar_grid_ventas("FV", QString::number(factura), -1, false);
            QCOMPARE(o.monto_descuento, c.monto);
            QCOMPARE(o.porcentaje_descuento, c.porcentaje);
        }
        empresa().formato_numero = mascara;
    }

    void nota_de_credito_devolucion()
    {
        const int factura = guardar_factura(d_);
        const QString nro = QString::number(factura);
        // the copy: quantities signed, warehouse by its description
        const OrigenNota o = llenar_grid_ventas("FV", " " + nro + " ", -1, false);
        QVERIFY(o.encontrado);
        QCOMPARE(int(o.renglones.size()), 2);
        QCOMPARE(o.renglones[0].cantidad, -2.0);
        QCOMPARE(o.renglones[0].almacen, QStringLiteral("Principal"));
        QCOMPARE(o.renglones[0].total, -232.0);
        QCOMPARE(o.renglones[1].cantidad, -1.0);
        // the user returns one unit of A1
        std::vector<RenglonNota> lineas{o.renglones[0]};
        lineas[0].cantidad = -1;
        DatosNota n = nota_desde("NC", nro, true, lineas);
        QCOMPARE(n.totales.total, -116.0);
        const ResultadoNota r = registrar_nota_venta(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        QCOMPARE(r.numero, QStringLiteral("1"));
        QCOMPARE(r.clave_cliente, QStringLiteral("J 301234567"));
        QCOMPARE(r.estado_origen, QStringLiteral("PENDIENTE"));
        QCOMPARE(filas_ventas("SELECT tipo, codcli, subtotal, tiva, total, status, tipo_doca, numeroa, vendedor, var_iva FROM encventa "
                              "WHERE tipo_doc = 'NC' AND numero = 1"),
                 QStringList{"J|301234567|-100|-16|-116|CANCELADO|FV|" + nro + "|999|0"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, cant_alm, precio, porc_iva, id_cod_alm, id_ubicacion FROM renventa "
                              "WHERE tipo_doc = 'NC' AND numero = 1"),
                 QStringList{"A1|-1|-1|100|16|" + QString::number(d_.almacen) + "|" + QString::number(d_.ubicacion)});
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}),
                 QStringList{"NC|1|PENDIENTE"});
        // a second note for the rest: the balance reaches 0, the invoice is settled; a new number
        // and a new control number
        DatosNota resto = nota_desde("NC", nro, true, {o.renglones[1], renglon_nota("A1", -1, 100, "A")});
        const ResultadoNota r2 = registrar_nota_venta(resto);
        QVERIFY2(r2.registrada, qPrintable(r2.mensaje));
        QCOMPARE(r2.numero, QStringLiteral("2"));
        QVERIFY(r2.numcontrol != r.numcontrol);
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}),
                 QStringList{"NC|2|CANCELADO"});
    }

    // A note of several lines keeps them in their order, each with its own warehouse and that
    // warehouse's sale location (an article twice, two warehouses, a line without one).
    void nota_de_varios_renglones()
    {
        const int factura = guardar_factura(d_);
        std::vector<RenglonNota> lineas{renglon_nota("A1", -1, 100, "A"), renglon_nota("B1", -2, 50, "B"), renglon_nota("A1", -3, 100, "A"),
                                        renglon_nota("S1", -1, 30, "E")};
        lineas[0].almacen = lineas[2].almacen = QStringLiteral("Principal");
        lineas[1].almacen = QStringLiteral("Sucursal");
        const ResultadoNota r = registrar_nota_venta(nota_desde("NC", QString::number(factura), true, lineas));
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        const QString p = QString::number(d_.almacen) + "|" + QString::number(d_.ubicacion);
        QCOMPARE(filas_ventas("SELECT codart, cantidad, id_cod_alm, id_ubicacion FROM renventa WHERE tipo_doc = 'NC' AND numero = ? "
                              "ORDER BY id_renglon",
                              {r.numero}),
                 (QStringList{"A1|-1|" + p, "B1|-2|" + QString::number(d_.almacen2) + "|" + QString::number(d_.ubicacion2), "A1|-3|" + p,
                              "S1|-1||"}));
    }

    // Each line's location is its warehouse's lowest sale location, else its lowest purchase or
    // production one, else none; a warehouse named in other letters is the same warehouse, and a
    // name no warehouse has leaves the line without one.
    void ubicaciones_de_los_almacenes_de_una_nota()
    {
        Conexion& c = conexion();
        const auto almacen = [&](const QString& nombre) {
            c.ejecutar("INSERT INTO alm_art (desc_alm) VALUES (?)", {nombre});
            return int(c.ultimo_id());
        };
        const auto ubicacion = [&](int alm, int venta, int compra, int produccion) {
            c.ejecutar("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                       "VALUES ('01', '01', '01', 'U', ?, ?, ?, ?)",
                       {venta, compra, produccion, alm});
            return QString::number(c.ultimo_id());
        };
        const int deposito = almacen("Depósito"), taller = almacen("Taller"), vacio = almacen("Vacío");
        ubicacion(deposito, 0, 0, -1);
        const QString venta_deposito = ubicacion(deposito, -1, 0, 0);
        ubicacion(deposito, -1, -1, 0);
        ubicacion(taller, 0, 0, 0);
        const QString produccion_taller = ubicacion(taller, 0, 0, -1);
        ubicacion(taller, 0, -1, 0);
        const int factura = guardar_factura(d_);
        std::vector<RenglonNota> lineas{renglon_nota("A1", -1, 100, "A"), renglon_nota("B1", -2, 50, "B"), renglon_nota("A1", -3, 100, "A"),
                                        renglon_nota("B1", -4, 50, "B"), renglon_nota("A1", -5, 100, "A"), renglon_nota("A1", -6, 100, "A")};
        lineas[0].almacen = QStringLiteral("Depósito");
        lineas[1].almacen = QStringLiteral("Taller");
        lineas[2].almacen = QStringLiteral("Vacío");
        lineas[3].almacen = QStringLiteral("TALLER");
        lineas[4].almacen = QStringLiteral("Ninguno");
        lineas[5].almacen = QStringLiteral("Depósito");
        const ResultadoNota r = registrar_nota_venta(nota_desde("NC", QString::number(factura), true, lineas));
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        const QString d = QString::number(deposito) + "|" + venta_deposito, t = QString::number(taller) + "|" + produccion_taller;
        QCOMPARE(filas_ventas("SELECT codart, cantidad, id_cod_alm, id_ubicacion FROM renventa WHERE tipo_doc = 'NC' AND numero = ? "
                              "ORDER BY id_renglon",
                              {r.numero}),
                 (QStringList{"A1|-1|" + d, "B1|-2|" + t, "A1|-3|" + QString::number(vacio) + "|", "B1|-4|" + t, "A1|-5||",
                              "A1|-6|" + d}));
        // the note copied again: each line's warehouse by its description, in the lines' order
        const OrigenNota o = llenar_grid_ventas("NC", r.numero, -1, false);
        QStringList nombres;
        for (const RenglonNota& l : o.renglones)
            nombres << l.almacen;
        QCOMPARE(nombres, (QStringList{"Depósito", "Taller", "Vacío", "Taller", "", "Depósito"}));
    }

    // The source's status counts its municipal tax withheld and its IGTF in its debt: 262 less 146
    // withheld less the note's 116 settles it; 2.5 of IGTF leaves it open.
    void estado_del_origen_con_impuesto_municipal_e_igtf()
    {
        Conexion& c = conexion();
        for (const bool igtf : {false, true}) {
            const int factura = guardar_factura(d_);
            c.ejecutar("INSERT INTO imp_mun (imp_td, imp_nro, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                       "VALUES ('FV', ?, 2, 0, 'R1', ?, 7300)",
                       {factura, kHoy});
            if (igtf)
                c.ejecutar("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) "
                           "VALUES ('FV', ?, 0, 100, 2.5, 2.5, ?)",
                           {factura, kHoy});
            const ResultadoNota r =
                registrar_nota_venta(nota_desde("NC", QString::number(factura), true, {renglon_nota("A1", -1, 100, "A")}));
            QVERIFY2(r.registrada, qPrintable(r.mensaje));
            const QString estado = igtf ? QStringLiteral("PENDIENTE") : QStringLiteral("CANCELADO");
            QCOMPARE(r.estado_origen, estado);
            QCOMPARE(filas_ventas("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}), QStringList{estado});
        }
    }

    // A returned line at the additional (luxury) rate is kept apart in the note's header, signed
    // as the note, so the books show it under its own rate.
    void nota_con_alicuota_adicional()
    {
        conexion().ejecutar("INSERT INTO iva (Id, Tipoiva, fechad, valor) VALUES (90, 'C', '2000-01-01', 31)");
        const int factura = guardar_factura(d_);
        DatosNota n = nota_desde("NC", QString::number(factura), true,
                                 {renglon_nota("A1", -1, 100, "A"), renglon_nota("A1", -2, 50, "C")});
        const ResultadoNota r = registrar_nota_venta(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT biva_adi, piva_adi, tiva_adi FROM encventa WHERE tipo_doc = 'NC' AND numero = ?", {r.numero}),
                 QStringList{"-100|31|-31"});
    }

    void rechazos_no_escriben()
    {
        const int factura = guardar_factura(d_);
        const int antes = contar_ventas("SELECT COUNT(*) FROM encventa");
        const int lineas_antes = contar_ventas("SELECT COUNT(*) FROM renventa");
        // a typed number already used in the series
        DatosNota n = nota_desde("FV", QString::number(factura), true, {renglon_nota("A1", -1, 100, "A")});
        n.automatica = false;
        n.numero_texto = QString::number(factura);
        n.nro_control_texto = "5";
        ResultadoNota r = registrar_nota_venta(n);
        QVERIFY(!r.registrada);
        QVERIFY2(r.mensaje.contains("Ya existe el documento FV"), qPrintable(r.mensaje));
        // a source no longer found
        DatosNota m = nota_desde("NC", "999", true, {renglon_nota("A1", -1, 100, "A")});
        r = registrar_nota_venta(m);
        QVERIFY(!r.registrada);
        QCOMPARE(r.mensaje, QStringLiteral("No se encontró el documento FV 999"));
        r = registrar_nota_descuento(DatosNotaDescuento{"FV", "999", "NC", true, "(Nuevo)", "", kHoy, kHoy, "", "A1", "x", "A", 10, -1.6, -11.6});
        QVERIFY(!r.registrada);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), antes);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), lineas_antes);
        QCOMPARE(valor_ventas("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}).toString(),
                 QStringLiteral("PENDIENTE"));
    }

    // The note's control number by each way of numbering, with the seller and modality in its
    // row: the counter of the invoice's type (no pool), the pool of the invoice's series (its row
    // passes to the note), and the counter of the type the invoice's type shares its numbering
    // with (td_aplica; the invoice's type's counter takes the number too). The other counters and
    // pool rows stay as they were.
    void numeros_de_control_de_la_nota_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("contador") << "contador";
        QTest::newRow("pool") << "pool";
        QTest::newRow("compartido") << "compartido";
    }
    void numeros_de_control_de_la_nota()
    {
        QFETCH(QString, caso);
        Conexion& c = conexion();
        const int factura = guardar_factura(d_);
        c.ejecutar("UPDATE encventa SET codven = 77 WHERE tipo_doc = 'FV' AND numero = ?", {factura});
        c.ejecutar("UPDATE tipo_doc SET td_nro_control = 40 WHERE td_tipo = 'FV'");
        c.ejecutar("UPDATE tipo_doc SET td_nro_control = 5 WHERE td_tipo = 'NC'");
        if (caso == "pool")
            c.ejecutar("INSERT INTO tipo_doc_nro (td_serie, td_nro, td_numero) VALUES ('FV', 700, 3), ('FV', 701, NULL), ('FV', 702, NULL)");
        if (caso == "compartido") {
            c.ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_nro_control) VALUES ('XS', 'Serie compartida', 90)");
            c.ejecutar("UPDATE tipo_doc SET td_aplica = 'XS' WHERE td_tipo = 'FV'");
        }
        DatosNota n = nota_desde("NC", QString::number(factura), true, {renglon_nota("A1", -1, 100, "A")});
        n.modalidad = 2;
        const ResultadoNota r = registrar_nota_venta(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        const int esperado = caso == "pool" ? 701 : caso == "compartido" ? 91 : 41;
        QCOMPARE(r.numcontrol, esperado);
        QCOMPARE(filas_ventas("SELECT numcontrol, codven, var_iva, status FROM encventa WHERE tipo_doc = 'NC' AND numero = ?", {r.numero}),
                 QStringList{QString::number(esperado) + "|77|2|CANCELADO"});
        const QString fv = caso == "pool" ? "701" : caso == "compartido" ? "91" : "41";
        const QStringList contadores =
            caso == "compartido" ? QStringList{"FV|91", "NC|5", "XS|91"} : QStringList{"FV|" + fv, "NC|5"};
        QCOMPARE(filas_ventas("SELECT td_tipo, td_nro_control FROM tipo_doc WHERE td_tipo IN ('FV', 'NC', 'XS') ORDER BY td_tipo"),
                 contadores);
        const QStringList pool = caso == "pool" ? QStringList{"FV|700|3", "NC|701|" + r.numero, "FV|702|"} : QStringList{};
        QCOMPARE(filas_ventas("SELECT td_serie, td_nro, td_numero FROM tipo_doc_nro ORDER BY td_nro"), pool);
    }

    void nota_de_debito_y_decreto()
    {
        const int factura = guardar_factura(d_);
        conexion().ejecutar("UPDATE encventa SET vendedor = NULL WHERE tipo_doc = 'FV' AND numero = ?", {factura});
        DatosNota n = nota_desde("ND", QString::number(factura), false,
                                 {renglon_nota("A1", 1, 100, "A"), renglon_nota("B1", 1, 50, "B")});
        n.modalidad = 1;
        n.tasa_forzada = 7;
        const ResultadoNota r = registrar_nota_venta(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        // no seller in the source: a debit note gets seller 1; the forced rate only on letter A
        QCOMPARE(filas_ventas("SELECT vendedor, var_iva, tipo_doca FROM encventa WHERE tipo_doc = 'ND' AND numero = 1"),
                 QStringList{"1|1|FV"});
        QCOMPARE(filas_ventas("SELECT codart, porc_iva FROM renventa WHERE tipo_doc = 'ND' AND numero = 1 ORDER BY codart"),
                 (QStringList{"A1|7", "B1|8"}));
        // the debit note re-links its source and keeps it open
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}),
                 QStringList{"ND|1|PENDIENTE"});
    }

    void nota_de_compra()
    {
        proveedor_y_compra();
        const OrigenNota o = llenar_grid_compras("FC", "A-77", "P1", -1);
        QVERIFY(o.encontrado);
        QCOMPARE(int(o.renglones.size()), 1);
        QCOMPARE(o.renglones[0].total, -232.0);
        DatosNota n;
        n.credito = true;
        n.origen_tipo = "FC";
        n.origen_numero = "A-77";
        n.origen_proveedor = "P1";
        n.tipo_doc = "DC";
        n.automatica = true;
        n.numero_texto = "(Nuevo)";
        n.fecha = n.vence = n.declaracion = kHoy;
        n.porcentaje_iva_general = 16;
        n.ret_islr = 0;
        n.renglones = o.renglones;
        TasasIva tasas(kHoy);
        n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
        const ResultadoNota r = registrar_nota_compra(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        // an automatic purchase series gets a number, never "(Nuevo)"; the second ISLR date and
        // the IVA declaration date are not among the note's columns: they keep their defaults
        QCOMPARE(r.numero, QStringLiteral("1"));
        QCOMPARE(filas_ventas("SELECT numero, subtotal, tiva, total, status, tipo_doca, numeroa, piva, total_islr, "
                              "fecha_islr2 = fecha_emision, fecha_dec_iva = fecha_emision FROM enccompra WHERE tipo_doc = 'DC' AND codprov = 'P1'"),
                 QStringList{"1|-200|-32|-232|CANCELADO|FC|A-77|16|0|0|0"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio, porc_iva FROM rencompra WHERE tipo_doc = 'DC' AND codprov = 'P1'"),
                 QStringList{"A1|-2|100|16"});
        // the credit note covers the whole debt: the purchase is settled and points at the note
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'A-77'"),
                 QStringList{"DC|1|CANCELADO"});
        // a debit note stays "PENDIENTE" and leaves the purchase as it is
        n.credito = false;
        n.tipo_doc = "DD";
        n.automatica = false;
        n.numero_texto = "D-1";
        n.nro_control_texto = "00-1";
        n.renglones = {renglon_nota("A1", 1, 10, "A")};
        n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
        const ResultadoNota d = registrar_nota_compra(n);
        QVERIFY2(d.registrada, qPrintable(d.mensaje));
        QCOMPARE(filas_ventas("SELECT status, numcontrol FROM enccompra WHERE tipo_doc = 'DD' AND numero = 'D-1'"),
                 QStringList{"PENDIENTE|00-1"});
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'A-77'"),
                 QStringList{"DC|1|CANCELADO"});
        // the same typed number again is refused before anything is written
        const ResultadoNota otra = registrar_nota_compra(n);
        QVERIFY(!otra.registrada);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM rencompra WHERE tipo_doc = 'DD'"), 1);
    }

    // The purchase note's header rate follows the letter of the grid's last line: the decree
    // (general rate less 3) or the forced rate only when that line is of letter "A".
    void tasa_de_cabecera_de_nota_de_compra_data()
    {
        QTest::addColumn<QStringList>("letras");
        QTest::addColumn<int>("modalidad");
        QTest::addColumn<double>("forzada");
        QTest::addColumn<QString>("piva");
        QTest::newRow("transferencia, última A") << QStringList{"B", "A"} << 1 << 0.0 << QStringLiteral("13");
        QTest::newRow("transferencia, última B") << QStringList{"A", "B"} << 1 << 0.0 << QStringLiteral("16");
        QTest::newRow("al 7 %, última A") << QStringList{"A"} << 1 << 7.0 << QStringLiteral("7");
        QTest::newRow("al 7 %, última exenta") << QStringList{"A", "E"} << 1 << 7.0 << QStringLiteral("16");
        QTest::newRow("sin modalidad") << QStringList{"A"} << 0 << 0.0 << QStringLiteral("16");
    }

    void tasa_de_cabecera_de_nota_de_compra()
    {
        QFETCH(QStringList, letras);
        QFETCH(int, modalidad);
        QFETCH(double, forzada);
        QFETCH(QString, piva);
        proveedor_y_compra();
        DatosNota n;
        n.credito = false;
        n.origen_tipo = "FC";
        n.origen_numero = "A-77";
        n.origen_proveedor = "P1";
        n.tipo_doc = "DD";
        n.numero_texto = "D-9";
        n.nro_control_texto = "00-9";
        n.fecha = n.vence = n.declaracion = kHoy;
        n.porcentaje_iva_general = 16;
        n.modalidad = modalidad;
        n.tasa_forzada = forzada;
        for (const QString& l : letras)
            n.renglones.push_back(renglon_nota(l == QLatin1String("E") ? QStringLiteral("S1") : l + QStringLiteral("1"), 1, 10, l));
        TasasIva tasas(kHoy);
        n.totales = calcular_totales_nota(n.renglones, EntradaTotalesNota{}, tasas);
        const ResultadoNota r = registrar_nota_compra(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT piva, var_iva FROM enccompra WHERE tipo_doc = 'DD' AND numero = 'D-9'"),
                 QStringList{piva + QLatin1Char('|') + QString::number(modalidad)});
    }

    // A typed control number that is not a whole number fails the note with the type error, the
    // sales note as the discount note, and nothing is written.
    // A typed number and control number are read as whole numbers (decimals rounded, halves to
    // even); a text that writes no number, an empty one included, fails with the type error and
    // writes nothing.
    void numero_y_control_tecleados_data()
    {
        QTest::addColumn<bool>("descuento");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("guardado");  // numero|numcontrol, empty: the type error
        QTest::newRow("nota de crédito, control con guion") << false << "40" << "00-5" << "";
        QTest::newRow("nota de crédito, número con letra") << false << "12A" << "5" << "";
        QTest::newRow("nota de crédito, control con decimales") << false << "40" << "12,5" << "40|12";
        QTest::newRow("nota de descuento, control con decimales") << true << "40" << "5,5" << "40|6";
        QTest::newRow("nota de descuento, número con decimales") << true << "40,4" << "7" << "40|7";
        QTest::newRow("nota de descuento, control vacío") << true << "40" << "" << "";
        QTest::newRow("nota de descuento, número vacío") << true << "" << "7" << "";
    }

    void numero_y_control_tecleados()
    {
        QFETCH(bool, descuento);
        QFETCH(QString, numero);
        QFETCH(QString, control);
        QFETCH(QString, guardado);
        const int factura = guardar_factura(d_);
        const int antes = contar_ventas("SELECT COUNT(*) FROM encventa");
        ResultadoNota r;
        if (descuento) {
            r = registrar_nota_descuento(DatosNotaDescuento{"FV", QString::number(factura), "NC", false, numero, control, kHoy, kHoy, "",
                                                            "A1", "x", "A", 10, -1.6, -11.6});
        } else {
            DatosNota n = nota_desde("NC", QString::number(factura), true, {renglon_nota("A1", -1, 100, "A")});
            n.automatica = false;
            n.numero_texto = numero;
            n.nro_control_texto = control;
            r = registrar_nota_venta(n);
        }
        if (guardado.isEmpty()) {
            QVERIFY(!r.registrada);
            QVERIFY(!r.rechazo);
            QCOMPARE(r.mensaje, texto_tipos_no_coinciden());
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa"), antes);
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'NC'"), 0);
        } else {
            QVERIFY2(r.registrada, qPrintable(r.mensaje));
            QCOMPARE(filas_ventas("SELECT numero, numcontrol FROM encventa WHERE tipo_doc = 'NC'"), QStringList{guardado});
        }
    }

    void nota_de_descuento()
    {
        const int factura = guardar_factura(d_);
        conexion().ejecutar("UPDATE encventa SET codven = 7 WHERE tipo_doc = 'FV' AND numero = ?", {factura});
        DatosNotaDescuento n;
        n.origen_tipo = "FV";
        n.origen_numero = QString::number(factura);
        n.tipo_doc = "NC";
        n.automatica = true;
        n.fecha = n.vence = kHoy;
        n.observacion = "pronto pago";
        n.articulo = "A1";
        n.motivo = "Descuento por pronto pago";
        n.tipo_iva = "A";
        n.subtotal = 25;
        const TotalesNotaDescuento t = calcular_totales_nota_descuento(n.subtotal, 16);
        n.iva = t.iva;
        n.total = t.total;
        const ResultadoNota r = registrar_nota_descuento(n);
        QVERIFY2(r.registrada, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT subtotal, texcenta, tiva, total, comentarios, codven, tipo_doca, numeroa FROM encventa "
                              "WHERE tipo_doc = 'NC' AND numero = 1"),
                 QStringList{"-25|0|-4|-29|pronto pago|7|FV|" + n.origen_numero});
        QCOMPARE(filas_ventas("SELECT codart, desc_art, cantidad, precio, porc_iva FROM renventa WHERE tipo_doc = 'NC' AND numero = 1"),
                 QStringList{"A1|Descuento por pronto pago|-1|25|16"});
        QCOMPARE(filas_ventas("SELECT tipo_doca, numeroa, status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}),
                 QStringList{"NC|1|PENDIENTE"});
        // a note for the whole rest settles the invoice: 262 - 29 = 233 (exempt letter)
        n.tipo_iva = "E";
        n.subtotal = 233;
        n.iva = 0;
        n.total = -233;
        const ResultadoNota r2 = registrar_nota_descuento(n);
        QVERIFY2(r2.registrada, qPrintable(r2.mensaje));
        QCOMPARE(filas_ventas("SELECT subtotal, texcenta FROM encventa WHERE tipo_doc = 'NC' AND numero = 2"), QStringList{"0|-233"});
        QCOMPARE(filas_ventas("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = ?", {factura}), QStringList{"CANCELADO"});
    }
};

MORVEL_TEST(PruebaTotalesNota)
MORVEL_TEST_DB(PruebaNotas)

#include "prueba_notas.moc"
