// Import purchases: the customs charges spread over the lines into their landed cost, the totals
// with the additional IVA and the dollar costs; on both back ends the save (header, lines,
// customs charges, last costs, voucher counters; a failing save or a line that cannot carry
// charges leaves nothing), the deletion that gives back stock and average cost, the batch
// posting and recalculation of the period's import purchases, and the additional costs
// catalogue.
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "purchases/acciones_compra.h"
#include "purchases/compras_diarias.h"
#include "purchases/guardar_compra.h"
#include "purchases/importacion.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <algorithm>
#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

CargoAduana cargo(int servicio, double monto, const char* letra) {
    CargoAduana c;
    c.servicio = servicio;
    c.monto = monto;
    c.tipo_iva = QString::fromLatin1(letra);
    return c;
}

RenglonCompra exento(const char* codigo, double cantidad, double precio, const QVariant& almacen = {}) {
    RenglonCompra r = renglon_compra(QString::fromLatin1(codigo), cantidad, precio, QStringLiteral("E"), almacen);
    r.porc_iva = 0;
    return r;
}

}  // namespace

class PruebaReglasImportacion : public QObject {
    Q_OBJECT
private slots:
    void reparto_aduana() {
        struct Caso {
            double precio, cantidad, mercancia, cargos, cuota, costo;
        };
        // charges 100 over merchandise 400: shares 75 and 25, every unit 25 % dearer
        for (const Caso& c : {Caso{100, 3, 400, 100, 75, 125}, Caso{100, 1, 400, 100, 25, 125},
                              Caso{50, 2, 1000, 100, 10, 55}, Caso{50, 2, 1000, 0, 0, 50}}) {
            const double cuota = cuota_aduana_importacion(c.precio, c.cantidad, c.mercancia, c.cargos);
            QCOMPARE(cuota, c.cuota);
            QCOMPARE(costo_unitario_importacion(c.precio, c.cantidad, cuota), c.costo);
        }
        QVERIFY_THROWS_EXCEPTION(std::domain_error, cuota_aduana_importacion(50, 0, 1000, 100));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, cuota_aduana_importacion(50, 2, 0, 100));
    }

    void totales_con_iva_adicional() {
        // exempt lines 300 + 100; freight 100 and a fee of 20 its dialog gave the letter "E": every
        // charge carries the declaration rate whatever its letter, and is in the subtotal and in
        // the base of the additional IVA (the lines are exempt, so the additional IVA falls on the
        // charges alone), none in the exempt amount
        EntradaTotalesImportacion en;
        en.tasa_cargos = 16;
        en.porc_iva_adicional = 10;
        en.porc_ret_iva = 75;
        en.dolar_declaracion = 35;
        en.dolar_hoy = 40;
        std::vector<RenglonCompra> r{exento("A1", 3, 100), exento("S1", 1, 100)};
        const TotalesImportacion t = calcular_totales_importacion(r, {cargo(1, 100, "A"), cargo(4, 20, "E")}, en);
        QCOMPARE(t.t.subtotal, 520.0);
        QCOMPARE(t.t.exento, 400.0);
        QCOMPARE(t.t.iva, 19.2);
        QCOMPARE(t.t.iva_retenido, 14.4);
        QCOMPARE(t.t.iva_adicional, 12.0);
        QCOMPARE(t.t.total, 551.2);
        QCOMPARE(t.costo_adquisicion, 18200.0);
        QCOMPARE(t.costo_actual, 20800.0);
        // the charges' IVA does not depend on which line is last
        std::reverse(r.begin(), r.end());
        r.push_back(RenglonCompra{});
        QCOMPARE(calcular_totales_importacion(r, {cargo(1, 100, "A")}, en).t.iva, 16.0);

        // two exempt lines of 1.004: the exempt amount rounds at each line, the total keeps the
        // decimals of the company's mask
        struct Caso {
            int decimales;
            double total;
        };
        for (const Caso& k : {Caso{2, 2.01}, Caso{3, 2.008}}) {
            EntradaTotalesImportacion e;
            e.decimales = k.decimales;
            const TotalesImportacion x = calcular_totales_importacion({exento("A1", 1, 1.004), exento("B1", 1, 1.004)}, {}, e);
            QCOMPARE(x.t.exento, 2.0);
            QCOMPARE(x.t.subtotal, 2.008);
            QCOMPARE(x.t.total, k.total);
        }
    }
};

class PruebaImportacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;

    // An import purchase FC `numero`: the lines and charges given, totals as the form shows them.
    DocumentoCompra importacion(const QString& numero, std::vector<RenglonCompra> renglones, std::vector<CargoAduana> cargos = {}) {
        DocumentoCompra doc = compra(QStringLiteral("FC"), numero, std::move(renglones), std::move(cargos));
        EntradaTotalesImportacion en;
        en.tasa_cargos = 16;
        en.porc_iva_adicional = doc.e.piva_adi;
        const TotalesImportacion t = calcular_totales_importacion(doc.renglones, doc.cargos, en);
        doc.e.subtotal = t.t.subtotal, doc.e.total_excento = t.t.exento, doc.e.tiva = t.t.iva, doc.e.total = t.t.total;
        doc.e.cod_expor = QStringLiteral("PL-") + numero;
        return doc;
    }
    ResultadoGuardarCompra guardar(DocumentoCompra& doc, OpcionesGuardarCompra op = {}) {
        op.importacion = true;
        op.tasa_iva_general_apertura = 16;
        op.titulo_formulario = QString::fromUtf8(kTituloImportacion);
        return guardar_compra(doc, op);
    }
    QStringList escritas() {
        return filas_compras("SELECT (SELECT COUNT(*) FROM enccompra), (SELECT COUNT(*) FROM rencompra), "
                             "(SELECT COUNT(*) FROM fac_aduana), (SELECT COALESCE(MAX(cornroc), 0) FROM cy_correlativos)");
    }

private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        conexion().ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('$', ?, 35)"), {QDate(2020, 1, 1)});
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void guardar_escribe_todo_o_nada() {
        const QStringList vacio = escritas();
        // a save that fails on its second line leaves nothing and uses no voucher number
        {
            DocumentoCompra doc = importacion(QStringLiteral("I-1"), {exento("A1", 3, 100), exento("S1", 1, 100)},
                                              {cargo(1, 100, "A"), cargo(4, 20, "E")});
            doc.e.ret_islr = 1, doc.e.porc_ret_islr = 2, doc.e.total_islr = doc.e.subtotal;
            OpcionesGuardarCompra op;
            op.concepto_islr = true;
            op.antes_de_renglon = [](int i) {
                if (i == 1) throw ErrorBD(QStringLiteral("renglón rechazado"));
            };
            guion().esperar_mensaje(QStringLiteral("renglón rechazado"));
            QVERIFY(!guardar(doc, op).guardado);
            QCOMPARE(escritas(), vacio);
        }
        // charges over a line without quantity are refused with a clear message
        {
            DocumentoCompra doc = importacion(QStringLiteral("I-2"), {exento("A1", 0, 100), exento("S1", 1, 100)}, {cargo(1, 100, "A")});
            guion().esperar_mensaje(QStringLiteral("cantidad 0"));
            QVERIFY(!guardar(doc).guardado);
            QCOMPARE(escritas(), vacio);
        }
        // the whole document: header in dollars with its rate, lines with their share, the
        // charges, the landed last costs and the voucher counters
        DocumentoCompra doc = importacion(QStringLiteral("I-3"), {exento("A1", 3, 100), exento("S1", 1, 100)},
                                          {cargo(1, 100, "A"), cargo(4, 20, "E")});
        doc.e.piva_adi = 10, doc.e.tiva_adi = 10;
        doc.e.ret_islr = 1, doc.e.porc_ret_islr = 2, doc.e.total_islr = doc.e.subtotal;
        doc.e.ret_islr2 = 1, doc.e.porc_ret_islr2 = 2, doc.e.total_islr2 = doc.e.subtotal;
        OpcionesGuardarCompra op;
        op.concepto_islr = op.concepto_islr2 = true;
        const ResultadoGuardarCompra r = guardar(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(r.nro_comp_islr, QStringLiteral("0000000001"));
        QVERIFY2(r.nro_comp_islr2.startsWith(QStringLiteral("202503")) && r.nro_comp_islr2.size() == 11, qPrintable(r.nro_comp_islr2));
        QCOMPARE(filas_compras("SELECT dolar, piva, piva_adi, tiva_adi, subtotal, cod_expor, status, nro_comp_islr2 FROM enccompra"),
                 QStringList{"35|16|10|10|520|PL-I-3|PENDIENTE|" + r.nro_comp_islr2});
        QCOMPARE(filas_compras("SELECT codart, total_aduana FROM rencompra ORDER BY id_renglon"), (QStringList{"A1|90", "S1|30"}));
        QCOMPARE(filas_compras("SELECT codigo, ult_costo FROM articulos WHERE codigo IN ('A1', 'S1') ORDER BY codigo"),
                 (QStringList{"A1|130", "S1|130"}));
        // (the charges' letters are not stored: their rows keep the defaults)
        QCOMPARE(filas_compras("SELECT fa_sa, fa_monto, fa_iva, fa_piva FROM fac_aduana ORDER BY fa_sa"),
                 (QStringList{"1|100|A|0", "4|20|A|0"}));
        QCOMPARE(filas_compras("SELECT cornroc FROM cy_correlativos"), QStringList{"1"});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró Compras de Importación FC I-3%'"), 1.0);
    }

    void cuotas_y_ultimo_costo_como_sus_columnas() {
        // charges of 100 over three lines of 100: each share a third, each landed cost 133.33...;
        // the share is kept at its column's five decimals and the last cost at two on both back
        // ends, and the stock posting carries the stored share
        DocumentoCompra doc = importacion(QStringLiteral("I-1"),
                                          {exento("A1", 1, 100, d_.almacen), exento("B1", 1, 100, d_.almacen),
                                           exento("S1", 1, 100, d_.almacen)},
                                          {cargo(1, 100, "A")});
        QVERIFY(guardar(doc).guardado);
        for (const char* codigo : {"A1", "B1", "S1"}) {
            const QString c = QString::fromLatin1(codigo);
            QCOMPARE(numero_compras("SELECT total_aduana FROM rencompra WHERE codart = '" + c + "'"), 33.33333);
            QCOMPARE(numero_compras("SELECT ult_costo FROM articulos WHERE codigo = '" + c + "'"), 133.33);
        }
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("I-1"), QStringLiteral("P001"), false, kDiaCompra,
                                               false, true));
        QCOMPARE(numero_compras("SELECT mid_precio FROM det_mov_inv WHERE mid_cod_art = 'A1'"), 133.33333);
    }

    void eliminar_devuelve_existencia_y_costo() {
        // 10 units at 3 from an ordinary purchase, then 10 at 5 imported: average 4
        DocumentoCompra antes = compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                                       {renglon_compra(QStringLiteral("A1"), 10, 3, QStringLiteral("A"), d_.almacen)});
        OpcionesGuardarCompra op;
        QVERIFY(guardar_compra(antes, op).guardado);
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("F-1"), QStringLiteral("P001"), false, kDiaCompra,
                                               false, true));
        DocumentoCompra doc = importacion(QStringLiteral("I-1"), {exento("A1", 10, 5, d_.almacen)});
        QVERIFY(guardar(doc).guardado);
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("I-1"), QStringLiteral("P001"), false, kDiaCompra,
                                               false, true));
        const QString articulo = QStringLiteral("SELECT existencia, ROUND(pro_costo, 4) FROM articulos WHERE codigo = 'A1'");
        QCOMPARE(filas_compras(articulo), QStringList{"20|4"});
        // a document applied to it is released
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET tipo_doca = 'FC', numeroa = 'I-1', status = 'CANCELADO' "
                                           "WHERE numero = 'F-1'"));
        // the import also carries a movement annulled long ago; its live movement is named by the
        // ordinary purchase's movement and holds a labour record
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_tipo_doc, mi_nro_fc, "
                                           "mi_cod_prov, mi_status, mi_motivo, mi_fecha_anul) VALUES (900, ?, 1, ?, 'FC', 'I-1', 'P001', "
                                           "'ANULADO', 'viejo', ?)"),
                            {d_.almacen, kDiaCompra, QDate(2024, 1, 2)});
        const QString vivo = filas_compras("SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc = 'I-1' AND mi_status <> 'ANULADO'").value(0);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_nro_fc = 'F-1'"),
                            {vivo.toInt(), d_.almacen});
        conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                           "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO mano_obra (mo_fecha, mo_trab, mo_dpto, mo_op, mo_obser, mo_hi, mo_hf, mo_tipo, "
                                           "mo_status, mo_id_mov, mo_alm) VALUES (?, 7, 1, 0, '', '08:00:00', '09:00:00', 0, 'PROCESADO', ?, ?)"),
                            {kDiaCompra, vivo.toInt(), d_.almacen});
        const double auditorias = numero_compras("SELECT COUNT(*) FROM trab_auditoria");

        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento FC I-1 ?"));
        QVERIFY(eliminar_documento_importacion({QStringLiteral("FC"), QStringLiteral("I-1"), QStringLiteral("P001")},
                                               {kDiaCompra, QStringLiteral("50,00"), QStringLiteral("PENDIENTE")}, QStringLiteral("Suministros Andinos C.A."),
                                               nullptr));
        QCOMPARE(filas_compras(articulo), QStringList{"10|3"});
        QCOMPARE(filas_compras("SELECT tipo_doca, numeroa, status FROM enccompra"), QStringList{"FC|F-1|PENDIENTE"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE numero = 'I-1'"), QStringList{"0"});
        // both movements annulled today with the deletion's reason, their lines emptied; the
        // movement linked to the live one, the labour record and the audit trail are left alone
        // (one audit row: the deletion's)
        const QString motivo = QStringLiteral("ANULADO|Movimiento Anulado desde Compra por el usuario ") + sesion().usuario_nombre + u'|' +
                               kDiaCompra.toString(Qt::ISODate);
        QCOMPARE(filas_compras("SELECT mi_status, mi_motivo, DATE(mi_fecha_anul) FROM enc_mov_inv WHERE mi_nro_fc = 'I-1' ORDER BY mi_id"),
                 (QStringList{motivo, motivo}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND "
                               "e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_nro_fc = 'I-1' AND (d.mid_cantidad <> 0 OR d.mid_precio <> 0)"),
                 QStringList{"0"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'F-1' AND mi_status = 'ANULADO'"), QStringList{"0"});
        QCOMPARE(filas_compras("SELECT mo_status, mo_id_mov FROM mano_obra"), QStringList{"PROCESADO|" + vivo});
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM trab_auditoria"), auditorias + 1);
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Compras de Importación FC I-1%'"), 1.0);

        // the form's total and status decide: a paid invoice (total not 0) is refused, the same
        // with total 0 or a pending one with payment lines is deleted (its payment lines stay)
        DocumentoCompra pagado = importacion(QStringLiteral("I-2"), {exento("A1", 1, 5, d_.almacen)});
        QVERIFY(guardar(pagado).guardado);
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, status) VALUES (1, 'P001', 'PENDIENTE')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (1, 'FC', 'I-2', 'P001', 5)"));
        const ClaveCompra i2{QStringLiteral("FC"), QStringLiteral("I-2"), QStringLiteral("P001")};
        guion().esperar_mensaje(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        QVERIFY(!eliminar_documento_importacion(i2, {kDiaCompra, QStringLiteral("5,00"), QStringLiteral("CANCELADO")}, QString(), nullptr));
        guion().verificar();
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'I-2'"), QStringList{"1"});
        // the declaration date the form shows is the one the closings check (after the last)
        guion().esperar_mensaje(QStringLiteral("La fecha seleccionada es mayor al ultimo cierre"));
        QVERIFY(!eliminar_documento_importacion(i2, {QDate(2099, 1, 1), QStringLiteral("5,00"), QStringLiteral("PENDIENTE")}, QString(), nullptr));
        guion().verificar();
        for (const auto& [total, status] : {std::pair{",00", "CANCELADO"}, std::pair{"5,00", "PENDIENTE"}}) {
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento FC I-2 ?"));
            QVERIFY(eliminar_documento_importacion(i2, {kDiaCompra, QString::fromLatin1(total), QString::fromLatin1(status)}, QString(), nullptr));
            guion().verificar();
            QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'I-2'"), QStringList{"0"});
        }
        QCOMPARE(filas_compras("SELECT numero, monto FROM ren_cxp"), QStringList{"I-2|5"});
    }

    void procesar_y_recalcular_el_periodo() {
        DocumentoCompra a = importacion(QStringLiteral("I-1"), {exento("A1", 4, 10)});
        DocumentoCompra b = importacion(QStringLiteral("I-2"), {exento("B1", 2, 10, d_.almacen)});
        DocumentoCompra otra = compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                                      {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar(a).guardado);
        QVERIFY(guardar(b).guardado);
        OpcionesGuardarCompra op;
        QVERIFY(guardar_compra(otra, op).guardado);
        FiltrosComprasDiarias f;
        f.importacion = true;
        f.desde = f.hasta = kDiaCompra;
        auto estado = [&] {
            QStringList r;
            for (const FilaCompraDiaria& x : consultar_compras_diarias(f)) r << x.numero + QLatin1Char('|') + x.inventario();
            return r;
        };
        QCOMPARE(estado(), (QStringList{"I-1|No Registrado", "I-2|No Registrado"}));
        // "Procesar": lines without a warehouse take the chosen one; each document is posted
        QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt), 2);
        QCOMPARE(estado(), (QStringList{"I-1|OK", "I-2|OK"}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE id_cod_alm IS NULL AND numero LIKE 'I-%'"), QStringList{"0"});
        QCOMPARE(filas_compras("SELECT existencia FROM articulos WHERE codigo IN ('A1', 'B1') ORDER BY codigo"), (QStringList{"4", "2"}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = 'F-1'"), QStringList{"0"});  // not an import
        // a posting that no longer matches its document is "Verificar" and "Re-Calcular" posts it anew
        conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 1 WHERE mid_cod_art = 'A1'"));
        QCOMPARE(estado(), (QStringList{"I-1|Verificar 3", "I-2|OK"}));
        QCOMPARE(recalcular_compras_lista(consultar_compras_diarias(f)), 1);
        QCOMPARE(estado(), (QStringList{"I-1|OK", "I-2|OK"}));
        QCOMPARE(filas_compras("SELECT mi_status, mi_motivo FROM enc_mov_inv WHERE mi_nro_fc = 'I-1' AND mi_status = 'ANULADO'"),
                 QStringList{"ANULADO|Descuadre al momento de registrar en el inventario"});
    }

    // "Procesar" gives the chosen warehouse to the lines that have none: in the import browser
    // whatever the article, in the purchases browser only to stock articles.
    void procesar_da_el_almacen_a_las_lineas_sin_el() {
        struct Caso {
            bool solo_inventario;
            const char* esperado;  // codart|warehouse given
        };
        for (const Caso& c : {Caso{false, "A1|1,S1|1"}, Caso{true, "A1|1,S1|0"}}) {
            conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
            conexion().ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
            conexion().ejecutar(QStringLiteral("DELETE FROM enccompra"));
            DocumentoCompra doc = importacion(QStringLiteral("I-1"), {exento("A1", 1, 10), exento("S1", 1, 5)});
            QVERIFY(guardar(doc).guardado);
            FiltrosComprasDiarias f;
            f.importacion = true;
            f.desde = f.hasta = kDiaCompra;
            QCOMPARE(procesar_compras_lista(consultar_compras_diarias(f), d_.almacen, std::nullopt, c.solo_inventario), 1);
            QCOMPARE(filas_compras("SELECT codart, CASE WHEN id_cod_alm = ? THEN 1 ELSE 0 END FROM rencompra ORDER BY codart",
                                   {d_.almacen})
                         .join(QLatin1Char(',')),
                     QString::fromLatin1(c.esperado));
            // only the stock article is posted
            QCOMPARE(filas_compras("SELECT mid_cod_art FROM det_mov_inv"), QStringList{"A1"});
        }
    }

    // The import save has none of the purchase form's first refusals (an annulled status, a
    // voucher number that another document carries), and it writes the dollar rate it shows.
    void guardar_sin_las_negativas_de_la_compra() {
        DocumentoCompra otra = importacion(QStringLiteral("I-1"), {exento("A1", 1, 10)});
        otra.e.nro_comp_islr = QStringLiteral("0000000007");
        QVERIFY(guardar(otra).guardado);
        DocumentoCompra doc = importacion(QStringLiteral("I-2"), {exento("A1", 1, 10)});
        doc.e.nro_comp_islr = QStringLiteral("0000000007");
        OpcionesGuardarCompra op;
        op.status = QStringLiteral("ANULADO");
        QVERIFY(guardar(doc, op).guardado);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE nro_comp_islr = '0000000007'"), QStringList{"2"});
        // the purchase form refuses both
        DocumentoCompra compra_fc = compra(QStringLiteral("FC"), QStringLiteral("F-9"), {exento("A1", 1, 10)});
        compra_fc.e.nro_comp_islr = QStringLiteral("0000000007");
        guion().esperar_mensaje(QStringLiteral("Documento Anulado no se puede Guardar"));
        QVERIFY(!guardar_compra(compra_fc, op).guardado);
        // saved again with no dollar rate (none recorded either), the import writes the 0 it shows
        conexion().ejecutar(QStringLiteral("DELETE FROM iva WHERE tipoiva = '$'"));
        otra.e.dolar = 35;
        OpcionesGuardarCompra cargado;
        cargado.documento_cargado = true;
        QVERIFY(guardar(otra, cargado).guardado);
        QCOMPARE(filas_compras("SELECT dolar FROM enccompra WHERE numero = 'I-1'"), QStringList{"35"});
        otra.e.dolar = 0;
        QVERIFY(guardar(otra, cargado).guardado);
        QCOMPARE(filas_compras("SELECT dolar FROM enccompra WHERE numero = 'I-1'"), QStringList{"0"});
    }

    void catalogo_gastos_adicionales() {
        const int id = guardar_gasto_adicional(0, QStringLiteral("Almacenaje"), 2.5, true, QString());
        QVERIFY(id > 5);
        QCOMPARE(filas_compras("SELECT sa_des, sa_porc, sa_obli FROM serv_aduana WHERE sa_id = ?", {id}),
                 QStringList{"Almacenaje|2.5|" + QString::number(sesion().dialecto_verdadero)});
        QVERIFY(!eliminar_gasto_adicional(5));
        QVERIFY(eliminar_gasto_adicional(id));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM serv_aduana"), QStringList{"5"});
    }
};

MORVEL_TEST(PruebaReglasImportacion)
MORVEL_TEST_DB(PruebaImportacion)
#include "prueba_importacion.moc"
