// Document conversion and approval on both back ends: a quote converted by quantities in two
// steps (the source "PROCESADO" only when nothing is pending, the document discount taken once),
// a whole conversion with its pending quantities and a typed number already used, a failed stock
// posting undoing the whole conversion, purchase conversions (pending and typed quantities, an
// automatic series), and the approval of ticked lines into a production order.
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "sales/conversion_documentos.h"
#include "sales/guardar_venta.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

int guardar_presupuesto(std::vector<RenglonVenta> renglones)
{
    return guardar_venta_prueba(QStringLiteral("PS"), std::move(renglones));
}

DatosConversion conversion(const QString& origen, const QString& tipo, const std::vector<RenglonConversion>& filas)
{
    DatosConversion d;
    d.origen_tipo = "PS";
    d.origen_numero = origen;
    d.origen_proveedor = "J 301234567";
    d.tipo_doc = tipo;
    d.automatica = true;
    d.numero_texto = "(Nuevo)";
    d.fecha = d.vence = d.declaracion = kHoy;
    d.renglones = filas;
    return d;
}

void orden_de_compra(const QString& numero, const QStringList& lineas)
{
    Conexion& c = conexion();
    c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, numcontrol, fecha_emision, subtotal, total, tiva, status, "
               "total_excento, piva, tipo_doca, numeroa, fecha_islr2, fecha_dec_iva, descuento, total_islr, porc_ret_islr, ret_stndo, porc_ret_iva) "
               "VALUES ('OC', ?, 'P1', '', ?, 0, 0, 0, 'PENDIENTE', 0, 16, 'OC', ?, ?, ?, 0, 0, 0, 0, 0)",
               {numero, kHoy, numero, kHoy, kHoy});
    for (const QString& l : lineas) {
        const QStringList p = l.split(u':');
        c.ejecutar("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, "
                   "id_cod_alm, dcto) VALUES ('OC', ?, 'P1', ?, ?, ?, ?, ?, ?, ?, NULL, 0)",
                   {numero, p[0], "Artículo " + p[0], p[1], p[2].toDouble(), p[3].toDouble(), p[4].toDouble(), kHoy});
    }
}

// The purchase order OC `origen` of supplier P1 into the invoice FC `numero` with its control number.
DatosConversion factura_de_compra(const QString& origen, const QString& numero, const QString& control)
{
    DatosConversion d;
    d.origen_tipo = "OC";
    d.origen_numero = origen;
    d.origen_proveedor = "P1";
    d.tipo_doc = "FC";
    d.numero_texto = numero;
    d.nro_control_texto = control;
    d.fecha = d.vence = d.declaracion = kHoy;
    return d;
}

}  // namespace

class PruebaConversionDocumentos : public QObject {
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

    // The stock shown for every line, read for the whole document at once, is the line's own
    // stock in its warehouse (in every warehouse for a line without one): an article in two
    // warehouses, an article with nothing in the line's warehouse, a service.
    void existencias_de_los_renglones()
    {
        entrada_ventas(d_.almacen2, QStringLiteral("A1"), 3, 60);
        const int ps = guardar_presupuesto({linea("A1", 1, 100, "A", 16, d_.almacen), linea("A1", 1, 100, "A", 16, d_.almacen2),
                                            linea("B1", 1, 50, "B", 8, d_.almacen), linea("S1", 1, 30, "E", 0),
                                            linea("A1", 1, 100, "A", 16)});
        conexion().ejecutar("UPDATE renventa SET id_cod_alm = NULL WHERE tipo_doc = 'PS' AND numero = ? AND codart = 'S1'", {ps});
        const std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", QString::number(ps), "J 301234567");
        QCOMPARE(int(filas.size()), 5);
        QCOMPARE(filas[0].existencia, 10.0);
        QCOMPARE(filas[1].existencia, 3.0);
        QCOMPARE(filas[2].existencia, 0.0);
        QCOMPARE(filas[3].existencia, 0.0);
        Recordset rs;
        rs.abrir(conexion(), "SELECT codart, id_cod_alm FROM renventa WHERE tipo_doc = 'PS' AND numero = ? ORDER BY id_renglon", {ps});
        for (const RenglonConversion& f : filas) {
            QVERIFY(!rs.eof());
            QCOMPARE(f.existencia, existencia_articulo_a_fecha(rs.texto("codart"), hoy(), rs.entero("id_cod_alm")));
            rs.siguiente();
        }
    }

    // A stock summed from fractional lines (0,1 + 2,05 + 2,8) may come a residue below the 4,95
    // it shows: converting 4,95 is accepted, by pending or typed quantity, and 0,00001 more is not.
    void existencia_fraccionaria()
    {
        for (double q : {0.1, 2.05, 2.8}) entrada_ventas(d_.almacen, QStringLiteral("B1"), q, 30);
        const int ps = guardar_presupuesto({linea("B1", 4.95, 50, "B", 8, d_.almacen)});
        const QString nro = QString::number(ps);
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        QCOMPARE(int(filas.size()), 1);
        QCOMPARE(formatear_decimales(filas[0].existencia, 2), QStringLiteral("4,95"));
        QCOMPARE(validarCodigo(filas, false), QStringLiteral());
        filas[0].procesar = 4.95;
        QCOMPARE(validarCodigo(filas, true), QStringLiteral());
        filas[0].procesar = 4.95001;
        QCOMPARE(validarCodigo(filas, true),
                 QStringLiteral("B1 existencia (") + QString::number(filas[0].existencia, 'g', 15) + QStringLiteral("),\r\n"));
        filas[0].procesar = 4.95;
        const ResultadoConversion r = convertir_venta_por_cantidades(conversion(nro, "FV", filas));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT codart, cantidad FROM renventa WHERE tipo_doc = 'FV' AND numero = ?", {r.numero}),
                 QStringList{"B1|4.95"});
    }

    void por_cantidades_en_dos_pasos()
    {
        const int ps = guardar_presupuesto({linea("A1", 10, 100, "A", 16, d_.almacen), linea("B1", 5, 50, "B", 8, d_.almacen2)});
        conexion().ejecutar("UPDATE encventa SET porc_dcto = 10 WHERE tipo_doc = 'PS' AND numero = ?", {ps});
        const QString nro = QString::number(ps);
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        QCOMPARE(int(filas.size()), 2);
        QCOMPARE(filas[0].pendiente, 10.0);
        QCOMPARE(filas[0].existencia, 10.0);
        QVERIFY(!validar_grid(filas));
        filas[0].procesar = 4;
        QVERIFY(validar_grid(filas));
        QCOMPARE(validarCodigo(filas, false), QStringLiteral());
        filas[0].procesar = 11;
        QCOMPARE(validarCodigo(filas, true), QStringLiteral("A1 existencia (10),\r\n"));
        filas[0].procesar = 4;
        ResultadoConversion r = convertir_venta_por_cantidades(conversion(nro, "FV", filas));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.numero, QStringLiteral("1"));
        QVERIFY(r.estado_origen.isEmpty());
        // the document discount once: 4 × 100 less 10 % = 360, IVA 57.6
        QCOMPARE(filas_ventas("SELECT subtotal, texcenta, tiva, descuento, total, tipo_doca, numeroa, td_pre, nro_pre FROM encventa "
                              "WHERE tipo_doc = 'FV' AND numero = 1"),
                 QStringList{"360|0|57.6|40|417.6|PS|" + nro + "|PS|" + nro});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio, porc_iva FROM renventa WHERE tipo_doc = 'FV' AND numero = 1"),
                 QStringList{"A1|4|100|16"});
        QCOMPARE(valor_ventas("SELECT status FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}).toString(),
                 QStringLiteral("PENDIENTE"));
        filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        QCOMPARE(filas[0].pendiente, 6.0);
        QCOMPARE(filas[1].pendiente, 5.0);
        filas[0].procesar = 6;
        filas[1].procesar = 5;
        r = convertir_venta_por_cantidades(conversion(nro, "FV", filas));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.estado_origen, QStringLiteral("PROCESADO"));
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}),
                 QStringList{"PROCESADO|FV|2"});
        QVERIFY(actualizar_status_ventas("PS", nro) >= 0);
    }

    // Two lines of one code and description: each row of the grid copies its own line, once.
    void por_cantidades_con_dos_renglones_iguales()
    {
        const int ps = guardar_presupuesto({linea("A1", 2, 100, "A", 16, d_.almacen), linea("A1", 3, 90, "A", 16, d_.almacen)});
        const QString nro = QString::number(ps);
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        QCOMPARE(int(filas.size()), 2);
        filas[0].procesar = 2;
        filas[1].procesar = 1;
        const ResultadoConversion r = convertir_venta_por_cantidades(conversion(nro, "FV", filas));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'FV' AND numero = 1 ORDER BY id_renglon"),
                 (QStringList{"A1|2|100", "A1|1|90"}));
        // 200 + 90 at 16 %
        QCOMPARE(filas_ventas("SELECT subtotal, tiva, total FROM encventa WHERE tipo_doc = 'FV' AND numero = 1"),
                 QStringList{"290|46.4|336.4"});
    }

    // A conversion by quantities numbered by its type's counter, also when the type has a pool:
    // the new header carries the source's modality, driver, factor and seller and the totals of
    // its lines in its row; the counter takes the control number, the pool rows stay free.
    void conversion_numerada_con_columnas_del_origen_data()
    {
        QTest::addColumn<bool>("pool");
        QTest::newRow("contador") << false;
        QTest::newRow("pool") << true;
    }
    void conversion_numerada_con_columnas_del_origen()
    {
        QFETCH(bool, pool);
        Conexion& c = conexion();
        const int ps = guardar_presupuesto({linea("A1", 3, 100, "A", 16, d_.almacen), linea("S1", 2, 30, "E", 0)});
        c.ejecutar("UPDATE encventa SET var_iva = 1, cho_id = 7, factor = 1.25, codven = 42 WHERE tipo_doc = 'PS' AND numero = ?", {ps});
        c.ejecutar("UPDATE tipo_doc SET td_nro_control = 30 WHERE td_tipo = 'FV'");
        if (pool)
            c.ejecutar("INSERT INTO tipo_doc_nro (td_serie, td_nro, td_numero) VALUES ('FV', 500, NULL), ('FV', 501, NULL)");
        const QString nro = QString::number(ps);
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        filas[0].procesar = 2;
        filas[1].procesar = 1;
        const ResultadoConversion r = convertir_venta_por_cantidades(conversion(nro, "FV", filas));
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.numcontrol, 31);
        QCOMPARE(filas_ventas("SELECT numcontrol, var_iva, cho_id, factor, codven, subtotal, texcenta, tiva, total, status FROM encventa "
                              "WHERE tipo_doc = 'FV' AND numero = ?",
                              {r.numero}),
                 QStringList{QString::number(r.numcontrol) + "|1|7|1.25|42|200|30|32|262|PENDIENTE"});
        QCOMPARE(valor_ventas("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'").toInt(), 31);
        const QStringList filas_pool = pool ? QStringList{"FV|500|", "FV|501|"} : QStringList{};
        QCOMPARE(filas_ventas("SELECT td_serie, td_nro, td_numero FROM tipo_doc_nro ORDER BY td_nro"), filas_pool);
    }

    void completa_y_numero_repetido()
    {
        const int ps = guardar_presupuesto({linea("A1", 10, 100, "A", 16, d_.almacen), linea("S1", 2, 30, "E", 0)});
        const QString nro = QString::number(ps);
        // A1 sold in boxes of 12 (120 units of stock), S1 in its own unit
        conexion().ejecutar("UPDATE renventa SET cant_alm = CASE codart WHEN 'A1' THEN 120 ELSE 2 END WHERE tipo_doc = 'PS' AND numero = ?",
                            {ps});
        // 4 units of A1 already carried into another document made from the quote
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", nro, "J 301234567");
        filas[0].procesar = 4;
        QVERIFY(convertir_venta_por_cantidades(conversion(nro, "FV", filas)).hecha);
        DatosConversion d = conversion(nro, "NE", {});
        d.automatica = false;
        d.numero_texto = "50";
        d.nro_control_texto = "50";
        const ResultadoConversion r = convertir_venta_completa(d);
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        // each line's stock quantity is the source's, its share of what is pending
        QCOMPARE(filas_ventas("SELECT codart, cantidad, cant_alm FROM renventa WHERE tipo_doc = 'NE' AND numero = 50 ORDER BY codart"),
                 (QStringList{"A1|6|72", "S1|2|2"}));
        QCOMPARE(filas_ventas("SELECT subtotal, texcenta, tiva, total, td_pre, numcontrol FROM encventa WHERE tipo_doc = 'NE' AND numero = 50"),
                 QStringList{"600|60|96|756|PS|50"});
        QCOMPARE(filas_ventas("SELECT status, sta_pago, tipo_doca, numeroa FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}),
                 QStringList{"CANCELADO|PAGADO|NE|50"});
        // the same typed number again writes nothing
        const int antes = contar_ventas("SELECT COUNT(*) FROM renventa");
        const ResultadoConversion otra = convertir_venta_completa(d);
        QVERIFY(!otra.hecha);
        QCOMPARE(otra.mensaje, QStringLiteral("Ya existe el documento NE 50"));
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa"), antes);
        // a source no longer found
        const ResultadoConversion perdida = convertir_venta_completa(conversion("999", "FV", {}));
        QVERIFY(!perdida.hecha);
        QCOMPARE(perdida.mensaje, QStringLiteral("No se encontró el documento PS 999"));
    }

    // A typed number and control number are read as whole numbers (decimals rounded, halves to
    // even), by quantities as whole; a text that writes no number fails the conversion with the
    // type error, before the stock question (the check the form makes first) as in the
    // conversion itself, and nothing is written.
    void numero_y_control_tecleados_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("por_cantidades");
        QTest::addColumn<QString>("guardado");  // numero|numcontrol, empty: the type error
        QTest::newRow("control con letras, completa") << "60" << "A-12" << false << "";
        QTest::newRow("número con letra, completa") << "12A" << "5" << false << "";
        QTest::newRow("control vacío, por cantidades") << "60" << "" << true << "";
        QTest::newRow("control con letras, por cantidades") << "60" << "7x" << true << "";
        QTest::newRow("número con letra, por cantidades") << "6 0" << "7" << true << "";
        QTest::newRow("control con decimales, completa") << "60" << "12,5" << false << "60|12";
        QTest::newRow("número con decimales, por cantidades") << "59,5" << "13,5" << true << "60|14";
    }

    void numero_y_control_tecleados()
    {
        QFETCH(QString, numero);
        QFETCH(QString, control);
        QFETCH(bool, por_cantidades);
        QFETCH(QString, guardado);
        const int ps = guardar_presupuesto({linea("A1", 2, 100, "A", 16, d_.almacen)});
        std::vector<RenglonConversion> filas = cargar_renglones_documento(true, "PS", QString::number(ps), "J 301234567");
        filas[0].procesar = 1;
        DatosConversion d = conversion(QString::number(ps), "NE", por_cantidades ? filas : std::vector<RenglonConversion>{});
        d.automatica = false;
        d.numero_texto = numero;
        d.nro_control_texto = control;
        const ResultadoConversion previa = comprobar_numeracion_conversion(d, por_cantidades);
        const ResultadoConversion r = por_cantidades ? convertir_venta_por_cantidades(d) : convertir_venta_completa(d);
        if (guardado.isEmpty()) {
            for (const ResultadoConversion& x : {previa, r}) {
                QVERIFY(!x.hecha);
                QVERIFY(!x.rechazo);
                QCOMPARE(x.mensaje, texto_tipos_no_coinciden());
            }
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NE'"), 0);
            QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'NE'"), 0);
            QCOMPARE(valor_ventas("SELECT status FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}).toString(),
                     QStringLiteral("PENDIENTE"));
        } else {
            QVERIFY2(previa.mensaje.isEmpty(), qPrintable(previa.mensaje));
            QVERIFY2(r.hecha, qPrintable(r.mensaje));
            QCOMPARE(filas_ventas("SELECT numero, numcontrol FROM encventa WHERE tipo_doc = 'NE'"), QStringList{guardado});
        }
    }

    void fallo_de_inventario_deshace_todo()
    {
        // a warehouse without a sales location: the stock posting refuses the line
        Conexion& c = conexion();
        c.ejecutar("INSERT INTO alm_art (desc_alm) VALUES ('Depósito')");
        const int deposito = int(c.ultimo_id());
        articulo_ventas("C1", "Inventario", 10, "A", deposito);
        const int ps = guardar_presupuesto({linea("A1", 1, 100, "A", 16, d_.almacen), linea("C1", 1, 10, "A", 16, deposito)});
        const int movimientos = contar_ventas("SELECT COUNT(*) FROM enc_mov_inv");
        DatosConversion d = conversion(QString::number(ps), "NE", {});
        d.automatica = false;
        d.numero_texto = "7";
        d.nro_control_texto = "7";
        d.descargar_inventario = true;
        const ResultadoConversion r = convertir_venta_completa(d);
        QVERIFY(!r.hecha);
        QVERIFY(!r.mensaje.isEmpty());
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE tipo_doc = 'NE'"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM renventa WHERE tipo_doc = 'NE'"), 0);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv"), movimientos);
        QCOMPARE(filas_ventas("SELECT status, tipo_doca FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}),
                 QStringList{"PENDIENTE|PS"});
        // a series that moves no stock only warns, and the conversion stands
        d.tipo_doc = "FV";
        d.automatica = true;
        const ResultadoConversion f = convertir_venta_completa(d);
        QVERIFY2(f.hecha, qPrintable(f.mensaje));
        QCOMPARE(f.avisos, QStringList{"La serie seleccionada no mueve inventario no se puede inventariar"});
    }

    void clinica_descarga_el_detalle_de_cirugia()
    {
        // a clinic: the line takes the price of the source's surgery detail, and the stock posting
        // of the whole conversion also takes the surgery lines out, in the same transaction
        empresa().empresa_clinica = 1;
        const int ps = guardar_presupuesto({linea("A1", 1, 100, "A", 16, d_.almacen)});
        conexion().ejecutar("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, cantidad, precio, id_cod_alm) "
                            "VALUES ('PS', ?, 'A1', 'A1', 'Artículo A1', 2, 7, ?)",
                            {ps, d_.almacen});
        const int movimientos = contar_ventas("SELECT COUNT(*) FROM enc_mov_inv");
        DatosConversion d = conversion(QString::number(ps), "NE", {});
        d.automatica = false;
        d.numero_texto = "8";
        d.nro_control_texto = "8";
        d.descargar_inventario = true;
        const ResultadoConversion r = convertir_venta_completa(d);
        empresa().empresa_clinica = 0;
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QVERIFY(r.avisos.isEmpty());
        // the surgery posting's completion box, held until the conversion is committed
        QCOMPARE(r.informaciones, QStringList{"Proceso Completado con Éxito!!"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM renventa WHERE tipo_doc = 'NE' AND numero = 8"), QStringList{"A1|1|14"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv"), movimientos + 2);
        const QString comentario = "Asociado a la factura NE 8 de fecha:  " + kHoy.toString("dd/MM/yyyy");
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_comentario = ?", {comentario}), 1);
    }

    void conversion_de_compra()
    {
        conexion().ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'SUMINISTROS C.A.')");
        orden_de_compra("OC-1", {"A1:A:10:100:16", "B1:B:4:50:8"});
        // the order's prorated and non-creditable VAT flags go to the invoice (purchase book)
        conexion().ejecutar("UPDATE enccompra SET dpro = 1, ncre = 1 WHERE tipo_doc = 'OC' AND numero = 'OC-1'");
        std::vector<RenglonConversion> filas = cargar_renglones_documento(false, "OC", "OC-1", "P1");
        QCOMPARE(filas[0].pendiente, 10.0);
        DatosConversion d = factura_de_compra("OC-1", "F-100", "00-100");
        d.renglones = filas;
        ResultadoConversion r = convertir_compra(d);
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.estado_origen, QStringLiteral("CANCELADO"));
        QCOMPARE(filas_ventas("SELECT numcontrol, tipo_doca, numeroa, td_oc, numero_oc, total, tiva, "
                              "fecha_islr2 IS NOT NULL, fecha_dec_iva IS NOT NULL, dpro, ncre FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'F-100'"),
                 QStringList{"00-100|OC|OC-1|OC|OC-1|1376|176|1|1|1|1"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM rencompra WHERE tipo_doc = 'FC' AND numero = 'F-100' ORDER BY codart"),
                 (QStringList{"A1|10|100", "B1|4|50"}));
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-1'"),
                 QStringList{"CANCELADO|FC|F-100"});
        // typed quantities: 3 of 10, the order stays open; into an automatic series (receiving note)
        orden_de_compra("OC-2", {"A1:A:10:100:16"});
        d.origen_numero = "OC-2";
        d.tipo_doc = "NR";
        d.automatica = true;
        d.numero_texto = "(Nuevo)";
        d.avanzado = true;
        d.renglones = cargar_renglones_documento(false, "OC", "OC-2", "P1");
        d.renglones[0].procesar = 3;
        r = convertir_compra(d);
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(r.numero, QStringLiteral("1"));
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-2'"),
                 QStringList{"PENDIENTE|NR|1"});
        QCOMPARE(cargar_renglones_documento(false, "OC", "OC-2", "P1")[0].pendiente, 7.0);
        // a typed number the supplier already used in the series is refused
        d.tipo_doc = "FC";
        d.automatica = false;
        d.numero_texto = "F-100";
        r = convertir_compra(d);
        QVERIFY(!r.hecha);
        QCOMPARE(r.mensaje, QStringLiteral("Ya existe el documento FC F-100"));
    }

    // Two lines of one article and description: each grid row copies the line it shows, once,
    // with its own price, and the order is fully processed by them.
    void compra_con_dos_renglones_iguales()
    {
        conexion().ejecutar("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'SUMINISTROS C.A.')");
        orden_de_compra("OC-3", {"A1:A:2:100:16", "A1:A:3:90:16"});
        DatosConversion d = factura_de_compra("OC-3", "F-7", "00-7");
        d.renglones = cargar_renglones_documento(false, "OC", "OC-3", "P1");
        const ResultadoConversion r = convertir_compra(d);
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio FROM rencompra WHERE tipo_doc = 'FC' AND numero = 'F-7' ORDER BY id_renglon"),
                 (QStringList{"A1|2|100", "A1|3|90"}));
        QCOMPARE(filas_ventas("SELECT status, total FROM enccompra WHERE tipo_doc = 'OC' AND numero = 'OC-3'"), QStringList{"CANCELADO|0"});
        QCOMPARE(valor_ventas("SELECT total FROM enccompra WHERE tipo_doc = 'FC' AND numero = 'F-7'").toDouble(), 545.2);
    }

    void aprobacion()
    {
        Conexion& c = conexion();
        const int ps = guardar_presupuesto({linea("A1", 2, 100, "A", 12, d_.almacen), linea("S1", 1, 50, "E", 0),
                                            linea("B1", 1.2345, 50, "B", 8, d_.almacen2)});
        const QString nro = QString::number(ps);
        // a quote without an IVA date, with an ISLR date
        c.ejecutar("UPDATE encventa SET fecha_iva = NULL, fecha_islr = ? WHERE tipo_doc = 'PS' AND numero = ?", {kHoy.addDays(-3), ps});
        std::vector<RenglonAprobacion> lista = cargar_renglones_aprobacion("PS", nro);
        QCOMPARE(int(lista.size()), 3);
        QCOMPARE(lista[0].iva, 24.0);  // at the rate stored on the source line
        DatosAprobacion d{"PS", nro, "", kHoy, kHoy.addDays(5), "ORD-9", lista};
        // no production-order series: refused, nothing written
        ResultadoConversion r = aprobar_documento(d);
        QVERIFY(!r.hecha);
        QCOMPARE(valor_ventas("SELECT status FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}).toString(), QStringLiteral("PENDIENTE"));
        c.ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_nc, td_nd, "
                   "td_automatico, td_tamano, td_pago, td_ne, td_op) VALUES ('OP', 'Orden de Producción', '', -1, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1)");
        d.tipo_doc = "OP";
        d.renglones[0].marcado = true;
        d.renglones[1].marcado = true;
        r = aprobar_documento(d);
        QVERIFY2(r.hecha, qPrintable(r.mensaje));
        QCOMPARE(filas_ventas("SELECT status, subtotal, texcenta, tiva, descuento, total, tipo_doca, td_pre, nro_orden FROM encventa "
                              "WHERE tipo_doc = 'OP' AND numero = 1"),
                 QStringList{"APROBADO|200|50|32|0|282|PS|PS|ORD-9"});
        // the dates of the source: no IVA date, its ISLR date; the declaration date the issue date
        QCOMPARE(filas_ventas("SELECT fecha_iva IS NULL, DATE(fecha_islr) = DATE(?), DATE(fecha_dec_iva) = DATE(?) FROM encventa "
                              "WHERE tipo_doc = 'OP' AND numero = 1",
                              {kHoy.addDays(-3), kHoy}),
                 QStringList{"1|1|1"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, porc_iva FROM renventa WHERE tipo_doc = 'OP' AND numero = 1 ORDER BY codart"),
                 (QStringList{"A1|2|16", "S1|1|0"}));
        QCOMPARE(filas_ventas("SELECT status, tipo_doca, numeroa, nro_orden FROM encventa WHERE tipo_doc = 'PS' AND numero = ?", {ps}),
                 QStringList{"PROCESADO|OP|1|ORD-9"});
    }
};

MORVEL_TEST_DB(PruebaConversionDocumentos)

#include "prueba_conversion_documentos.moc"
