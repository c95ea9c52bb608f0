// Saving, loading and deleting purchase documents on both back ends: an invoice with customs
// charges and withholdings (line shares, last cost, vouchers, audit row) saved and saved again;
// a failure on a line that stores nothing and uses up no number; automatic numbering with its
// own control counter; a typed number already stored refused; the deletion that annuls the
// stock and reopens the documents that pointed at it, and its refusals; the import of lines;
// an article looked up into a line, unit conversions, the grid's empty rows, and the flags a
// paid document takes at once.
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "purchases/acciones_compra.h"
#include "purchases/cargar_compra.h"
#include "purchases/compras_diarias.h"
#include "masters/articulos.h"
#include "purchases/guardar_compra.h"
#include "purchases/historial_compras.h"
#include "purchases/importar_compra.h"
#include "purchases/modelo_renglones_compra.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

CargoAduana cargo(int servicio, double monto, const char* letra) {
    CargoAduana c;
    c.servicio = servicio;
    c.monto = monto;
    c.tipo_iva = QString::fromLatin1(letra);
    c.porc_iva = c.tipo_iva == QLatin1String("E") ? 0 : 16;
    return c;
}

// An invoice FC "F-100": A1 4 × 250 (taxed), S1 200 (exempt), Flete 100 taxed and Seniat 50
// exempt; ISLR 2% and IVA withheld 75%.
DocumentoCompra factura_importacion(const DatosCompras& d, OpcionesGuardarCompra& op) {
    DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-100"),
                                 {renglon_compra(QStringLiteral("A1"), 4, 250, QStringLiteral("A"), d.almacen),
                                  renglon_compra(QStringLiteral("S1"), 1, 200, QStringLiteral("E"))},
                                 {cargo(1, 100, "A"), cargo(4, 50, "E")});
    doc.e.ret_islr = 1, doc.e.porc_ret_islr = 2, doc.e.total_islr = doc.e.subtotal;
    doc.e.ret_iva = 1, doc.e.porc_ret_iva = 75;
    op.concepto_islr = op.concepto_iva = true;
    op.iva_retenido = retencion_iva(doc.e.tiva, 75);
    op.tasa_iva_general_apertura = 16;
    return doc;
}

// The cost distributions that saving the invoice FC `numero` of `renglones` writes to art_cc,
// saved first inside a caller's unit of work (line by line; undone) and then alone (the lines
// together): both must write the same rows.
void comparar_distribuciones_guardadas(const QString& numero, const std::vector<RenglonCompra>& renglones) {
    const auto guardada = [&] {
        DocumentoCompra doc = compra(QStringLiteral("FC"), numero, renglones);
        OpcionesGuardarCompra op;
        const ResultadoGuardarCompra r = guardar_compra(doc, op);
        if (!r.guardado) return QStringList{r.mensaje};
        return ordenada(filas_compras(QStringLiteral("SELECT tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha FROM art_cc "
                                                     "WHERE numero = ?"),
                                      {numero}));
    };
    QStringList una_por_una;
    {
        Transaccion t(conexion());
        una_por_una = guardada();
    }  // (undone)
    const QStringList juntas = guardada();
    QCOMPARE(juntas, una_por_una);
}

// The number in column `columna` of the first row whose first cell reads `rotulo`.
double cifra_de_fila(const Hoja& h, const QString& rotulo, int columna) {
    for (int f = 1; f <= h.filas(); ++f)
        if (h.dato(1, f).toString() == rotulo) return h.numero(columna, f);
    qFatal("no row \"%s\" in the sheet", qPrintable(rotulo));
}

}  // namespace

class PruebaGuardarCompra : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void factura_con_aduana_y_retenciones() {
        OpcionesGuardarCompra op;
        DocumentoCompra doc = factura_importacion(d_, op);
        QCOMPARE(doc.e.subtotal, 1350.0);
        QCOMPARE(doc.e.total_excento, 250.0);
        QCOMPARE(doc.e.tiva, 176.0);
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QVERIFY(r.registrado);
        QCOMPARE(r.nro_comp_islr, QStringLiteral("0000000001"));
        QCOMPARE(r.nro_comp_iva, QStringLiteral("20250300000001"));
        QCOMPARE(filas_compras("SELECT status, numcontrol, tipo_doca, numeroa, nro_comp_islr, nro_comp_iva, piva, descuento, "
                               "campus FROM enccompra"),
                 QStringList{"PENDIENTE|00-F-100|FC|F-100|0000000001|20250300000001|16|0|0"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE fecha_dec_iva IS NOT NULL AND fecha_islr2 IS NOT NULL "
                               "AND hr IS NOT NULL"),
                 QStringList{"1"});
        // the customs charges go into the lines' costs: 150 over lines worth 1,200
        QCOMPARE(filas_compras("SELECT codart, cantidad, precio, total_aduana, codprov FROM rencompra ORDER BY id_renglon"),
                 (QStringList{"A1|4|250|125|P001", "S1|1|200|25|P001"}));
        QCOMPARE(numero_compras("SELECT ult_costo FROM articulos WHERE codigo = 'A1'"), 287.5);
        QCOMPARE(filas_compras("SELECT fa_sa, fa_monto, fa_iva FROM fac_aduana ORDER BY fa_sa"), (QStringList{"1|100|A", "4|50|E"}));
        QCOMPARE(filas_compras("SELECT cornroc, cornroi FROM cy_correlativos"), QStringList{"1|1"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Registró Compras FC F-100'"),
                 QStringList{"1"});

        // loaded back and saved again: the same lines are rewritten, nothing is added, the
        // vouchers stay
        std::optional<DocumentoCompra> leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-100"), QStringLiteral("P001"));
        QVERIFY(leido);
        QCOMPARE(leido->e.nombre, QStringLiteral("Suministros Andinos C.A."));
        QCOMPARE(leido->e.nro_comp_iva, QStringLiteral("20250300000001"));
        QCOMPARE(leido->e.fecha_vence, kDiaCompra.addDays(30));
        QCOMPARE(int(leido->renglones.size()), 2);
        QVERIFY(leido->renglones[0].id_renglon > 0);
        QCOMPARE(int(leido->cargos.size()), 5);  // every customs service, two with the document's charge
        QCOMPARE(leido->cargos[0].monto, 100.0);
        QCOMPARE(leido->cargos[1].monto, 0.0);
        // the stored letters; a service without a stored charge has none yet
        QCOMPARE(leido->cargos[0].tipo_iva, QStringLiteral("A"));
        QCOMPARE(leido->cargos[3].tipo_iva, QStringLiteral("E"));
        QCOMPARE(leido->cargos[1].tipo_iva, QString());
        leido->renglones[0].cantidad = 5;
        OpcionesGuardarCompra op2 = op;
        op2.documento_cargado = true;
        op2.status = QStringLiteral("PENDIENTE");
        r = guardar_compra(*leido, op2);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QVERIFY(!r.registrado);
        QCOMPARE(filas_compras("SELECT codart, cantidad FROM rencompra ORDER BY id_renglon"), (QStringList{"A1|5", "S1|1"}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM fac_aduana"), QStringList{"2"});
        QCOMPARE(filas_compras("SELECT cornroc, cornroi FROM cy_correlativos"), QStringList{"1|1"});

        // a new document with the same typed number of the supplier is refused
        DocumentoCompra otro = factura_importacion(d_, op);
        guion().esperar_mensaje(QStringLiteral("ya está registrado para este proveedor"));
        r = guardar_compra(otro, op);
        QVERIFY(!r.guardado);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra"), QStringList{"1"});
    }

    void fallo_en_un_renglon_no_deja_nada() {
        OpcionesGuardarCompra op;
        DocumentoCompra doc = factura_importacion(d_, op);
        op.antes_de_renglon = [](int i) {
            if (i == 1) throw ErrorBD(QStringLiteral("disco lleno"));
        };
        guion().esperar_mensaje(QStringLiteral("disco lleno S1"));
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY(!r.guardado);
        for (const char* t : {"enccompra", "rencompra", "fac_aduana", "trab_auditoria WHERE ta_accion LIKE 'Registró%'"})
            QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), QStringList{"0"});
        QCOMPARE(numero_compras("SELECT ult_costo FROM articulos WHERE codigo = 'A1'"), 0.0);
        // no voucher number was used up
        op.antes_de_renglon = {};
        r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(r.nro_comp_islr, QStringLiteral("0000000001"));
        QCOMPARE(r.nro_comp_iva, QStringLiteral("20250300000001"));
    }

    // The IGTF lines of a purchase: prepared from the rates, summed, stored with the save,
    // loaded back with the percentage they were saved with, replaced by the next save, and
    // left whole when a save fails half-way through writing them.
    void filas_igtf_de_una_compra() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("DELETE FROM igtf"));
        c.ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (3, 'Euros', '21', 3), "
                                  "(1, 'Dólares', '20', 3), (2, 'Bolívares', '01', 0)"));
        cargar_igtf_documento(QString(), 0, QString(), QStringLiteral("@"));
        auto& lista = pagos_igtf();
        QCOMPARE(int(lista.size()), 4);  // three rates and the spare element
        QCOMPARE(lista[0].fi_igtf, 1);
        QCOMPARE(lista[0].descripcion, QStringLiteral("Dólares"));
        QCOMPARE(lista[1].codfiscal, QStringLiteral("01"));
        QCOMPARE(lista[2].fi_igtf, 3);
        QCOMPARE(lista[2].fi_porc, 3.0);
        QCOMPARE(lista[2].fi_fecha, kDiaCompra);
        QCOMPARE(sumar_monto_pagos_igtf(), 0.0);
        lista[0].fi_monto = 100, lista[0].fi_adic = 3;
        lista[1].fi_monto = 50;  // a form of payment without IGTF: paid, not taxed
        lista[3].fi_monto = 999, lista[3].fi_adic = 99;  // the spare element never counts
        QCOMPARE(sumar_igtf_adicional(), 3.0);
        QCOMPARE(sumar_monto_pagos_igtf(), 150.0);
        QCOMPARE(sumar_monto_igtf_gravado(), 100.0);
        lista[3] = PagoIgtf{};

        OpcionesGuardarCompra op;
        op.con_igtf = true;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-7"),
                                     {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        const QString filas = QStringLiteral("SELECT fi_td, fi_nro, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic "
                                             "FROM factura_igtf ORDER BY fi_id");
        QCOMPARE(filas_compras(filas), (QStringList{"FC|0|F-7|P001|1|100|3|3", "FC|0|F-7|P001|2|50|0|0", "FC|0|F-7|P001|3|0|3|0"}));
        const double primer_id = numero_compras(QStringLiteral("SELECT MAX(fi_id) FROM factura_igtf"));
        // a purchase key ignores the sales number
        QCOMPARE(consultar_igtf_documento(QStringLiteral("FC"), 55, QStringLiteral("F-7"), QStringLiteral("P001")), 3.0);

        // the rate changes and one is added: the stored document keeps its own lines and rate
        c.ejecutar(QStringLiteral("UPDATE igtf SET porc = 5 WHERE id = 1"));
        c.ejecutar(QStringLiteral("INSERT INTO igtf (id, descripcion, codfiscal, porc) VALUES (4, 'Cripto', '22', 2)"));
        cargar_igtf_documento(QStringLiteral("FC"), 0, QStringLiteral("F-7"), QStringLiteral("P001"));
        QCOMPARE(int(lista.size()), 4);
        QCOMPARE(lista[0].fi_porc, 3.0);
        QCOMPARE(lista[0].fi_monto, 100.0);
        lista[0].fi_monto = 200, lista[0].fi_adic = 6;
        op.documento_cargado = true;
        op.status = QStringLiteral("PENDIENTE");
        r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        const QStringList guardadas{"FC|0|F-7|P001|1|200|3|6", "FC|0|F-7|P001|2|50|0|0", "FC|0|F-7|P001|3|0|3|0"};
        QCOMPARE(filas_compras(filas), guardadas);
        QVERIFY(numero_compras(QStringLiteral("SELECT MIN(fi_id) FROM factura_igtf")) > primer_id);

        // the third row fails after the first two were written: the save leaves the former rows
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_igtf BEFORE INSERT ON factura_igtf WHEN NEW.fi_igtf = 3 "
                                      "BEGIN SELECT RAISE(ABORT, 'igtf rechazado'); END"));
        else
            c.ejecutar(QStringLiteral("CREATE TRIGGER tr_falla_igtf BEFORE INSERT ON factura_igtf FOR EACH ROW BEGIN "
                                      "IF NEW.fi_igtf = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'igtf rechazado'; "
                                      "END IF; END"));
        lista[0].fi_monto = 300, lista[0].fi_adic = 9;
        guion().esperar_mensaje(QStringLiteral("igtf rechazado"));
        r = guardar_compra(doc, op);
        c.ejecutar(QStringLiteral("DROP TRIGGER tr_falla_igtf"));
        QVERIFY(!r.guardado);
        QCOMPARE(filas_compras(filas), guardadas);
        QCOMPARE(consultar_igtf_documento(QStringLiteral("FC"), 0, QStringLiteral("F-7"), QStringLiteral("P001")), 6.0);

        // deleting the document's rows; an empty list sums to 0
        borrar_igtf_documento(QStringLiteral("FC"), 0, QStringLiteral("P001"), QStringLiteral("F-7"));
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM factura_igtf")), QStringList{"0"});
        lista.assign(1, PagoIgtf{});
        QCOMPARE(sumar_igtf_adicional() + sumar_monto_pagos_igtf() + sumar_monto_igtf_gravado(), 0.0);
    }

    // The account distribution a new purchase line copies from the article's last purchase is
    // part of the save: when it cannot be written the save reports it and leaves nothing.
    void distribucion_de_cuentas_dentro_del_guardado() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos de compra')"));
        c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                  "VALUES ('FC', 'F-1', 'P001', 'A1', '6.1.01', 1, 100, ?)"),
                   {kDiaCompra});
        crear_disparador_falla(c, QStringLiteral("falla_distribucion"), QStringLiteral("INSERT"), QStringLiteral("art_cc"));
        OpcionesGuardarCompra op;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-2"),
                                     {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        guion().esperar_mensaje(QStringLiteral("falla inyectada"));
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        guion().verificar();
        QVERIFY(!r.guardado);
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM enccompra WHERE numero = 'F-2'")), QStringList{"0"});
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM rencompra WHERE numero = 'F-2'")), QStringList{"0"});

        c.ejecutar(QStringLiteral("DROP TRIGGER falla_distribucion"));
        r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(filas_compras(QStringLiteral("SELECT cta_cble, id_cc, porc FROM art_cc WHERE numero = 'F-2'")),
                 QStringList{"6.1.01|1|100"});
    }

    // Each new line copies its own article's distribution, matched as the database matches codes
    // (a code stored in small letters); a line whose article has none, or a document none of
    // whose articles has one, copies nothing.
    void distribucion_de_cuentas_por_articulo() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos de compra')"));
        c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                  "VALUES ('FC', 'F-1', 'P001', 'a1', '6.1.01', 1, 40, ?), ('FC', 'F-1', 'P001', 'a1', '6.1.01', 2, 60, ?)"),
                   {kDiaCompra, kDiaCompra});
        OpcionesGuardarCompra op;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-2"),
                                     {renglon_compra(QStringLiteral("B1"), 1, 10, QStringLiteral("B"), d_.almacen),
                                      renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(filas_compras(QStringLiteral("SELECT cod_art, cta_cble, id_cc, porc FROM art_cc WHERE numero = 'F-2' ORDER BY id_cc")),
                 (QStringList{"A1|6.1.01|1|40", "A1|6.1.01|2|60"}));

        doc = compra(QStringLiteral("FC"), QStringLiteral("F-3"), {renglon_compra(QStringLiteral("B1"), 1, 10, QStringLiteral("B"), d_.almacen)});
        r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM art_cc WHERE numero = 'F-3'")), QStringList{"0"});
        QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM rencompra WHERE numero = 'F-3'")), QStringList{"1"});
    }

    // A purchase of odd lines (Null and empty texts, an accented code, a code in another letter
    // case, fractional and negative quantities, an article on several lines) and articles with earlier account distributions stores the same lines, ids,
    // distributions and last costs as writing its lines one by one (as inside a caller's
    // transaction), the ids handed back being the stored ones.
    void renglones_juntos_como_uno_por_uno() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, cod_alm, id, inactivo, venta, "
                                  "descuento, foto) VALUES (?, 'Ave', 'Inventario', 0, 'A', ?, 50, 0, 0, 0, '')"),
                   {QString::fromUtf8("Ñandú-é"), d_.almacen});
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos'), ('6.1.02', 'Fletes')"));
        const auto cuota = [&](const char* td, const char* numero, const QString& art, const char* cta, int cc, double porc, int dias) {
            c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                      "VALUES (?, ?, 'P001', ?, ?, ?, ?, ?)"),
                       {QLatin1String(td), QLatin1String(numero), art, QLatin1String(cta), cc, porc, kDiaCompra.addDays(-dias)});
        };
        cuota("FC", "D-1", QStringLiteral("A1"), "6.1.01", 1, 60.25, 10);
        cuota("FC", "D-1", QStringLiteral("A1"), "6.1.02", 2, 39.75, 10);
        cuota("NR", "D-1", QStringLiteral("A1"), "6.1.02", 3, 5, 20);   // the same number further on: copied too
        cuota("FC", "D-0", QStringLiteral("A1"), "6.1.01", 4, 1, 30);   // another number: not
        cuota("FC", "D-2", QString::fromUtf8("Ñandú-é"), "6.1.02", 1, 100, 3);
        cuota("FC", "D-3", QStringLiteral("B1"), "9.9.99", 1, 100, 1);  // its account is not in the chart
        const auto lineas = [&] {
            std::vector<RenglonCompra> r{renglon_compra(QStringLiteral("A1"), 2.5, 10.125, QStringLiteral("A"), d_.almacen),
                                         renglon_compra(QString::fromUtf8("Ñandú-é"), -1.5, 7.3, QStringLiteral("A"), d_.almacen),
                                         renglon_compra(QStringLiteral("B1"), 0.001, 1234.5678, QStringLiteral("B")),
                                         renglon_compra(QStringLiteral("S1"), 1, 99.99, QStringLiteral("E")),
                                         renglon_compra(QStringLiteral("A1"), 3, 11.5, QStringLiteral("A"), d_.almacen),
                                         renglon_compra(QStringLiteral("b1"), 1, 2.25, QStringLiteral("B"))};
            r[0].desc_art = QString();
            r[1].desc_art = QStringLiteral("");
            r[2].nro_lote = QStringLiteral("");
            r[3].nro_lote = QStringLiteral("L-1");
            return r;
        };
        const auto guardada = [&] {
            DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-9"), lineas());
            OpcionesGuardarCompra op;
            const ResultadoGuardarCompra r = guardar_compra(doc, op);
            if (!r.guardado) return QStringList{r.mensaje};
            // (the ids handed back are the stored lines'; the rows with their ids from the first one's)
            QStringList ids;
            for (const RenglonCompra& l : doc.renglones) ids << QString::number(l.id_renglon);
            const QStringList guardados = filas_compras("SELECT id_renglon FROM rencompra ORDER BY id_renglon");
            return QStringList{ids == guardados ? QStringLiteral("ids") : ids.join(u',') + QStringLiteral(" / ") + guardados.join(u',')} +
                   filas_compras("SELECT id_renglon - (SELECT MIN(id_renglon) FROM rencompra), codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, nro_lote, "
                                 "total_aduana, codprov, fecha, dcto FROM rencompra ORDER BY id_renglon") +
                   ordenada(filas_compras("SELECT tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha FROM art_cc "
                                          "WHERE numero = 'F-9'")) +
                   filas_compras("SELECT codigo, ult_costo FROM articulos ORDER BY codigo");
        };
        QStringList uno_por_uno;
        {
            Transaccion t(c);
            uno_por_uno = guardada();
        }  // (undone)
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM rencompra"), 0.0);
        const QStringList juntos = guardada();
        QCOMPARE(juntos, uno_por_uno);
        QCOMPARE(juntos.front(), QStringLiteral("ids"));
        QCOMPARE(numero_compras("SELECT COUNT(*) FROM rencompra"), 6.0);
        // A1's newest run (two shares, and the same number under another type), the accented article's share
        QCOMPARE(ordenada(filas_compras("SELECT cod_art, cta_cble, id_cc FROM art_cc WHERE numero = 'F-9'")),
                 ordenada({"A1|6.1.01|1", "A1|6.1.02|2", "A1|6.1.02|3", QString::fromUtf8("Ñandú-é|6.1.02|1")}));
        // each article's last line's cost (b1 is B1's)
        QCOMPARE(ordenada(filas_compras("SELECT codigo, ult_costo FROM articulos")),
                 ordenada({"A1|11.5", "B1|2.25", "S1|99.99", QString::fromUtf8("Ñandú-é|7.3")}));
    }

    // A line the database refuses (here the second of three) fails the save on both back ends: it
    // reports the database's message and that line's article, and leaves nothing, last costs and
    // account distributions included.
    void renglon_rechazado_no_deja_nada() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos')"));
        c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                  "VALUES ('FC', 'D-1', 'P001', 'A1', '6.1.01', 1, 100, ?)"),
                   {kDiaCompra.addDays(-3)});
        crear_disparador_falla(c, QStringLiteral("falla_renglon"), QStringLiteral("INSERT"), QStringLiteral("rencompra"),
                               QStringLiteral("NEW.codart = 'B1'"));
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-8"),
                                     {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("B1"), 1, 5, QStringLiteral("B")),
                                      renglon_compra(QStringLiteral("S1"), 1, 7, QStringLiteral("E"))});
        guion().esperar_mensaje(QStringLiteral("falla inyectada"));
        OpcionesGuardarCompra op;
        const ResultadoGuardarCompra r = guardar_compra(doc, op);
        guion().verificar();
        QVERIFY(!r.guardado);
        QVERIFY2(r.mensaje.contains(QStringLiteral("falla inyectada")) && r.mensaje.endsWith(QStringLiteral(" B1")), qPrintable(r.mensaje));
        for (const char* t : {"enccompra", "rencompra", "art_cc WHERE numero = 'F-8'",
                              "trab_auditoria WHERE ta_accion LIKE 'Registró%'", "articulos WHERE ult_costo <> 0"})
            QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), QStringList{"0"});
        c.ejecutar(QStringLiteral("DROP TRIGGER falla_renglon"));
        const ResultadoGuardarCompra bien = guardar_compra(doc, op);
        QVERIFY2(bien.guardado, qPrintable(bien.mensaje));
        QCOMPARE(filas_compras("SELECT codart FROM rencompra ORDER BY id_renglon"), (QStringList{"A1", "B1", "S1"}));
        QCOMPARE(filas_compras("SELECT cod_art, cta_cble FROM art_cc WHERE numero = 'F-8'"), QStringList{"A1|6.1.01"});
        QCOMPARE(filas_compras("SELECT codigo, ult_costo FROM articulos ORDER BY codigo"), (QStringList{"A1|10", "B1|5", "S1|7"}));
    }

    // Articles of plain codes, read together: each copies what it copies alone (the newest run of
    // one document number, ties on the date taken in the type's and the number's order, shares
    // whose account is not in the chart left out, nothing for an article the document already
    // distributes), an article on two lines once, and once more in small letters (one article to
    // the database: copied once).
    void distribuciones_juntas_como_una_por_una() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos'), ('6.1.02', 'Fletes')"));
        const auto cuota = [&](const char* td, const char* numero, const char* art, const char* cta, int cc, double porc, int dias) {
            c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                      "VALUES (?, ?, 'P001', ?, ?, ?, ?, ?)"),
                       {QLatin1String(td), QLatin1String(numero), QLatin1String(art), QLatin1String(cta), cc, porc,
                        kDiaCompra.addDays(-dias)});
        };
        cuota("FC", "D-1", "A1", "6.1.01", 1, 60.25, 10);
        cuota("FC", "D-1", "A1", "6.1.02", 2, 39.75, 10);
        cuota("FC", "D-5", "A1", "6.1.01", 3, 100, 10);  // the same day, a later number: it ends the run
        cuota("NR", "D-1", "A1", "6.1.02", 4, 5, 20);    // so this one is not reached
        cuota("FC", "X-1", "B1", "9.9.99", 1, 100, 1);   // its account is not in the chart
        cuota("FC", "D-2", "B1", "6.1.02", 1, 100, 3);
        cuota("FC", "F-7", "S1", "6.1.01", 1, 100, 2);   // the document's own: S1 copies nothing
        cuota("FC", "D-3", "S1", "6.1.02", 1, 100, 1);
        comparar_distribuciones_guardadas(QStringLiteral("F-7"),
                                          {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen),
                                           renglon_compra(QStringLiteral("B1"), 2, 5, QStringLiteral("B")),
                                           renglon_compra(QStringLiteral("S1"), 1, 7, QStringLiteral("E")),
                                           renglon_compra(QStringLiteral("A1"), 3, 9, QStringLiteral("A"), d_.almacen),
                                           renglon_compra(QStringLiteral("a1"), 1, 8, QStringLiteral("A"), d_.almacen)});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ordenada(filas_compras("SELECT cod_art, cta_cble, id_cc, porc FROM art_cc WHERE numero = 'F-7'")),
                 ordenada({"A1|6.1.01|1|60.25", "A1|6.1.02|2|39.75", "B1|6.1.02|1|100", "S1|6.1.01|1|100"}));
    }

    // Articles of plain codes whose shares are stored under their codes written otherwise (an
    // accent, a trailing space, small letters): each takes what its own read finds, as the database
    // compares the codes (A1 and B1 also their spellings with an accent and a trailing space, S1 its
    // spelling in small letters, on both back ends), the newest run first,
    // written under the line's code.
    void distribuciones_de_codigos_escritos_de_otro_modo() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('6.1.01', 'Gastos'), ('6.1.02', 'Fletes')"));
        const auto cuota = [&](const char* numero, const QString& art, const char* cta, int cc, double porc, int dias) {
            c.ejecutar(QStringLiteral("INSERT INTO art_cc (tipo_doc, numero, codprov, cod_art, cta_cble, id_cc, porc, fecha) "
                                      "VALUES ('FC', ?, 'P001', ?, ?, ?, ?, ?)"),
                       {QLatin1String(numero), art, QLatin1String(cta), cc, porc, kDiaCompra.addDays(-dias)});
        };
        cuota("D-1", QStringLiteral("A1"), "6.1.01", 1, 60.25, 10);
        cuota("D-3", QString::fromUtf8("Á1"), "6.1.02", 5, 100, 1);
        cuota("D-2", QStringLiteral("B1 "), "6.1.01", 1, 100, 3);
        cuota("D-6", QStringLiteral("B1"), "6.1.02", 2, 100, 4);
        cuota("D-4", QStringLiteral("s1"), "6.1.02", 2, 60, 5);
        cuota("D-4", QStringLiteral("s1"), "6.1.01", 3, 40, 5);
        cuota("D-7", QStringLiteral("S1"), "6.1.01", 4, 100, 10);
        comparar_distribuciones_guardadas(QStringLiteral("F-6"),
                                          {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen),
                                           renglon_compra(QStringLiteral("B1"), 2, 5, QStringLiteral("B")),
                                           renglon_compra(QStringLiteral("S1"), 1, 7, QStringLiteral("E"))});
        if (QTest::currentTestFailed()) return;
        const QStringList esperadas{"A1|6.1.02|5|100", "B1|6.1.01|1|100"};
        QCOMPARE(ordenada(filas_compras("SELECT cod_art, cta_cble, id_cc, porc FROM art_cc WHERE numero = 'F-6'")),
                 ordenada(QStringList{"S1|6.1.01|3|40", "S1|6.1.02|2|60"} + esperadas));
    }

    // Saving a loaded purchase again stores what rewriting its lines one by one stores (as inside a
    // caller's transaction): a line dropped, one added, one changed to odd values, and then a line
    // whose row is no longer there (written new), two lines of one id (the later one's values) and
    // a column given values of two kinds; the ids handed back are the stored ones.
    void guardar_de_nuevo_como_uno_por_uno() {
        Conexion& c = conexion();
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-6"),
                                     {renglon_compra(QStringLiteral("A1"), 2.5, 10.125, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("B1"), -1.5, 7.3, QStringLiteral("B")),
                                      renglon_compra(QStringLiteral("S1"), 0.001, 1234.5678, QStringLiteral("E")),
                                      renglon_compra(QStringLiteral("A1"), 3, 11.5, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("b1"), 1, 2.25, QStringLiteral("B"))});
        OpcionesGuardarCompra op;
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        op.documento_cargado = true;
        op.status = QStringLiteral("PENDIENTE");
        // (the rows of the document; an id stored before the save as it is, a new one as "nuevo")
        const auto filas = [&](const DocumentoCompra& d, int hasta) {
            const auto id = [&](const QVariant& v) { return a_entero(v) <= hasta ? a_texto(v) : QStringLiteral("nuevo"); };
            QStringList ids;
            for (const RenglonCompra& l : d.renglones) ids << id(l.id_renglon);
            QStringList r{ids.join(u',')};
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT id_renglon, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm, cod_uni, "
                                    "nro_lote, cant_alm, total_aduana, codprov FROM rencompra WHERE numero = 'F-6' ORDER BY id_renglon"));
            for (; !rs.eof(); rs.siguiente()) {
                QStringList f{id(rs.campo(0))};
                for (int k = 1; k < rs.cantidad_campos(); ++k) f << (rs.campo(k).isNull() ? QStringLiteral("<nulo>") : rs.campo(k).toString());
                r << f.join(u'|');
            }
            return r + filas_compras("SELECT codigo, ult_costo FROM articulos ORDER BY codigo") +
                   filas_compras("SELECT subtotal, total FROM enccompra WHERE numero = 'F-6'");
        };
        const auto de_nuevo = [&](DocumentoCompra d, const OpcionesGuardarCompra& o) {
            const int hasta = int(numero_compras("SELECT MAX(id_renglon) FROM rencompra"));
            const ResultadoGuardarCompra g = guardar_compra(d, o);
            if (!g.guardado) return QStringList{g.mensaje};
            return filas(d, hasta);
        };
        const auto como_uno_por_uno = [&](const DocumentoCompra& d, const OpcionesGuardarCompra& o) {
            QStringList uno_por_uno;
            {
                Transaccion t(c);
                uno_por_uno = de_nuevo(d, o);
            }  // (undone)
            return std::pair{de_nuevo(d, o), uno_por_uno};
        };

        std::optional<DocumentoCompra> leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-6"), QStringLiteral("P001"));
        QVERIFY(leido && leido->renglones.size() == 5);
        DocumentoCompra d = *leido;
        OpcionesGuardarCompra o = op;
        o.renglones_eliminados = {d.renglones[1].id_renglon};
        d.renglones.erase(d.renglones.begin() + 1);
        d.renglones[0].cantidad = d.renglones[0].cant_alm = 0.3;
        d.renglones[0].desc_art = QString();
        d.renglones[0].nro_lote = QStringLiteral("");
        d.renglones[0].cod_uni = 2;
        d.renglones[1].desc_art = QString::fromUtf8("Ítem «ñ» \\ 'x'");
        d.renglones.push_back(renglon_compra(QStringLiteral("S1"), -2, 4.5, QStringLiteral("E")));
        auto [juntos, uno_por_uno] = como_uno_por_uno(d, o);
        QCOMPARE(juntos, uno_por_uno);
        QCOMPARE(juntos.size(), qsizetype(1 + 5 + 3 + 1));
        QVERIFY2(!juntos.front().contains(QStringLiteral("0")) && juntos.front().endsWith(QStringLiteral(",nuevo")), qPrintable(juntos.front()));
        QVERIFY2(juntos[1].contains(QStringLiteral("|A|0.3|10.125|16|1|2|<nulo>|0.3|")), qPrintable(juntos[1]));
        QVERIFY2(juntos[2].contains(QString::fromUtf8("|Ítem «ñ» \\ 'x'|")), qPrintable(juntos[2]));

        leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-6"), QStringLiteral("P001"));
        QVERIFY(leido && leido->renglones.size() == 5);
        d = *leido;
        c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE id_renglon = ?"), {d.renglones[2].id_renglon});
        d.renglones[2].precio = 99;
        std::tie(juntos, uno_por_uno) = como_uno_por_uno(d, op);
        QCOMPARE(juntos, uno_por_uno);
        QCOMPARE(juntos.size(), qsizetype(1 + 5 + 3 + 1));
        QVERIFY2(juntos.front().count(QStringLiteral("nuevo")) == 1, qPrintable(juntos.front()));

        for (const auto& cambio : std::vector<std::function<void(DocumentoCompra&)>>{
                 [](DocumentoCompra& d) {
                     d.renglones[3].id_renglon = d.renglones[1].id_renglon;
                     d.renglones[3].cantidad = 8;
                 },
                 [](DocumentoCompra& d) {
                     d.renglones[0].cod_uni = 3;
                     d.renglones[1].cod_uni = QStringLiteral("4");
                 }}) {
            leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-6"), QStringLiteral("P001"));
            QVERIFY(leido);
            d = *leido;
            cambio(d);
            std::tie(juntos, uno_por_uno) = como_uno_por_uno(d, op);
            QCOMPARE(juntos, uno_por_uno);
        }
    }

    // A stored line the database refuses to rewrite fails the save again on both back ends: the
    // database's message and the line's article, and nothing of the document or its articles changed.
    void renglon_guardado_rechazado_no_cambia_nada() {
        Conexion& c = conexion();
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-5"),
                                     {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("B1"), 1, 5, QStringLiteral("B")),
                                      renglon_compra(QStringLiteral("S1"), 1, 7, QStringLiteral("E"))});
        OpcionesGuardarCompra op;
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        const auto filas = [] {
            return filas_compras("SELECT * FROM rencompra ORDER BY id_renglon") + filas_compras("SELECT * FROM enccompra") +
                   filas_compras("SELECT codigo, ult_costo FROM articulos ORDER BY codigo") +
                   filas_compras("SELECT COUNT(*) FROM trab_auditoria");
        };
        const QStringList antes = filas();
        crear_disparador_falla(c, QStringLiteral("falla_reescritura"), QStringLiteral("UPDATE"), QStringLiteral("rencompra"),
                               QStringLiteral("NEW.codart = 'B1'"));
        std::optional<DocumentoCompra> leido = cargar_compra(QStringLiteral("FC"), QStringLiteral("F-5"), QStringLiteral("P001"));
        QVERIFY(leido);
        for (RenglonCompra& l : leido->renglones) l.precio += 1;
        leido->e.comentarios = QStringLiteral("otra vez");
        op.documento_cargado = true;
        op.status = QStringLiteral("PENDIENTE");
        guion().esperar_mensaje(QStringLiteral("falla inyectada"));
        r = guardar_compra(*leido, op);
        guion().verificar();
        QVERIFY(!r.guardado);
        QVERIFY2(r.mensaje.contains(QStringLiteral("falla inyectada")) && r.mensaje.endsWith(QStringLiteral(" B1")), qPrintable(r.mensaje));
        QCOMPARE(filas(), antes);
        c.ejecutar(QStringLiteral("DROP TRIGGER falla_reescritura"));
        r = guardar_compra(*leido, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(filas_compras("SELECT codart, precio FROM rencompra ORDER BY id_renglon"), (QStringList{"A1|11", "B1|6", "S1|8"}));
    }

    void numeracion_automatica_y_control_propio() {
        // the receiving note type numbers itself; its control counter is its own type's even
        // when no "Doc. Aplica" type is given
        conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = 5 WHERE td_tipo = 'NR'"));
        OpcionesGuardarCompra op;
        for (int i = 1; i <= 2; ++i) {
            DocumentoCompra doc = compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                         {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
            const ResultadoGuardarCompra r = guardar_compra(doc, op);
            QVERIFY2(r.guardado, qPrintable(r.mensaje));
            QCOMPARE(r.numero, QString::number(i));
            QCOMPARE(r.numcontrol, QString::number(5 + i));
        }
        QCOMPARE(filas_compras("SELECT numero, numcontrol, tipo_doca, numeroa FROM enccompra ORDER BY numero"),
                 (QStringList{"1|6|NR|1", "2|7|NR|2"}));
        QCOMPARE(filas_compras("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'NR'"), QStringList{"7"});
    }

    void comprobaciones() {
        OpcionesGuardarCompra op;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                                     {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        struct Caso {
            std::function<void(DocumentoCompra&, OpcionesGuardarCompra&)> cambiar;
            const char* mensaje;
        };
        const std::vector<Caso> casos{
            {[](DocumentoCompra&, OpcionesGuardarCompra& o) { o.status = QStringLiteral("anulado"); },
             "Documento Anulado no se puede Guardar"},
            {[](DocumentoCompra&, OpcionesGuardarCompra& o) { o.status = QStringLiteral("CANCELADO"); },
             "La factura tiene pago(s) asociado(s) no se puede modificar"},
            {[](DocumentoCompra& d, OpcionesGuardarCompra&) { d.e.anticipo = 100.01; }, "El anticipo debe ser menor o igual al 100%"},
            {[](DocumentoCompra& d, OpcionesGuardarCompra&) { d.renglones.clear(); }, "La factura no tiene productos por favor chequee "},
            {[](DocumentoCompra& d, OpcionesGuardarCompra&) { d.e.numeroa.clear(); }, "Debe Especificar el número del documento aplica"},
            {[](DocumentoCompra& d, OpcionesGuardarCompra& o) {
                 d.e.porc_ret_iva = 75;
                 o.concepto_iva = true;
                 o.iva_retenido = 0;
             },
             "No se puede aplicar retención IVA a documentos exentos"},
        };
        for (const Caso& c : casos) {
            DocumentoCompra d = doc;
            OpcionesGuardarCompra o = op;
            c.cambiar(d, o);
            guion().esperar_mensaje(QString::fromUtf8(c.mensaje));
            QVERIFY(!guardar_compra(d, o).guardado);
        }
        // a read-only user is refused even with the add right
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET lectura = -1 WHERE men_id = '03.003'"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        QVERIFY(!guardar_compra(doc, op).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE permisologia SET lectura = 0 WHERE men_id = '03.003'"));
        // a typed document without control number asks; No stores nothing
        doc.e.numcontrol.clear();
        guion().responder_pregunta(Respuesta::No, QStringLiteral("nro. de control"));
        QVERIFY(!guardar_compra(doc, op).guardado);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra"), QStringList{"0"});
        QVERIFY(guion().cajas().size() >= 8);
    }

    // Texts typed into a purchase that a column cannot hold are refused with the field's name, the
    // same on both back ends (the server's own error before), and nothing is written; a text with
    // the characters of the column's set is stored as typed.
    void textos_que_no_caben_data() {
        QTest::addColumn<QString>("comentarios");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("mensaje");  // empty: saved
        const int ancho = 255;  // enccompra.comentarios
        QTest::newRow("comentario largo") << QString(ancho + 1, u'x') << QStringLiteral("Tubo")
                                          << QStringLiteral("El campo Comentarios admite %1 caracteres").arg(ancho);
        QTest::newRow("emoji") << QStringLiteral("Llegó bien 😀") << QStringLiteral("Tubo")
                               << QStringLiteral("El campo Comentarios no admite el carácter \"😀\"");
        QTest::newRow("fuera de latin1") << QStringLiteral("Envío ΑΘΗΝΑ") << QStringLiteral("Tubo")
                                         << QStringLiteral("El campo Comentarios no admite el carácter \"Α\"");
        QTest::newRow("descripcion de renglon") << QStringLiteral("ok") << QStringLiteral("Tubo ☃")
                                                << QStringLiteral("El campo Descripción (renglón 1) no admite el carácter \"☃\"");
        QTest::newRow("caben") << QString(ancho, u'Ñ').replace(0, 7, QStringLiteral("50% \\_!")) << QStringLiteral("Tubo 1\\2 €")
                               << QString();
    }
    void textos_que_no_caben() {
        QFETCH(QString, comentarios);
        QFETCH(QString, descripcion);
        QFETCH(QString, mensaje);
        QCOMPARE(limite_columna(conexion(), QStringLiteral("enccompra"), QStringLiteral("comentarios")).ancho, 255);
        OpcionesGuardarCompra op;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-7"),
                                     {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        doc.e.comentarios = comentarios;
        doc.renglones[0].desc_art = descripcion;
        if (!mensaje.isEmpty())
            guion().esperar_mensaje(mensaje);
        const ResultadoGuardarCompra r = guardar_compra(doc, op);
        QCOMPARE(r.guardado, mensaje.isEmpty());
        QCOMPARE(r.mensaje, mensaje);
        if (mensaje.isEmpty()) {
            QCOMPARE(filas_compras("SELECT comentarios FROM enccompra"), QStringList{comentarios});
            QCOMPARE(filas_compras("SELECT desc_art FROM rencompra"), QStringList{descripcion});
        } else {
            QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra"), QStringList{"0"});
            QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra"), QStringList{"0"});
        }
    }

    void eliminar_anula_y_reabre() {
        OpcionesGuardarCompra op;
        DocumentoCompra nota = compra(QStringLiteral("NR"), QString::fromLatin1(kNumeroNuevoCompra),
                                      {renglon_compra(QStringLiteral("A1"), 3, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(nota, op).guardado);
        std::optional<QDate> fecha = kDiaCompra;
        registrar_movimientos(QStringLiteral("NR"), QStringLiteral("1"), QStringLiteral("P001"), fecha);
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc = '1' AND mi_cod_prov = 'P001'"), QStringList{"1"});
        // an order that the note absorbed points at it
        DocumentoCompra orden = compra(QStringLiteral("OC"), QStringLiteral("7"),
                                       {renglon_compra(QStringLiteral("A1"), 3, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(orden, op).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO', tipo_doca = 'NR', numeroa = '1' "
                                           "WHERE tipo_doc = 'OC'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento NR 1 ?"));
        QVERIFY(eliminar_compra(QStringLiteral("NR"), QStringLiteral("1"), QStringLiteral("P001"), {}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE tipo_doc = 'NR'"), QStringList{"0"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM rencompra WHERE tipo_doc = 'NR'"), QStringList{"0"});
        QCOMPARE(filas_compras("SELECT mi_status, mi_motivo FROM enc_mov_inv WHERE mi_nro_fc = '1' AND mi_cod_prov = 'P001'"),
                 QStringList{"ANULADO|Movimiento Anulado desde Compra por el usuario CONTABLE"});
        QCOMPARE(numero_compras("SELECT SUM(d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                "WHERE e.mi_nro_fc = '1' AND e.mi_cod_prov = 'P001'"),
                 0.0);
        QCOMPARE(filas_compras("SELECT status, tipo_doca, numeroa FROM enccompra WHERE tipo_doc = 'OC'"), QStringList{"PENDIENTE|OC|7"});
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó Compras NR 1%'"), QStringList{"1"});

        // refused: a paid invoice, and a pending one with a payment recorded against it
        DocumentoCompra f = compra(QStringLiteral("FC"), QStringLiteral("F-5"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(f, op).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE numero = 'F-5'"));
        guion().esperar_mensaje(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        QVERIFY(!eliminar_compra(QStringLiteral("FC"), QStringLiteral("F-5"), QStringLiteral("P001"), {}));
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' WHERE numero = 'F-5'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, status) VALUES (1, 'P001', 'PENDIENTE')"));
        conexion().ejecutar(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto) VALUES (1, 'FC', 'F-5', 'P001', 5)"));
        guion().esperar_mensaje(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        QVERIFY(!eliminar_compra(QStringLiteral("FC"), QStringLiteral("F-5"), QStringLiteral("P001"), {}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'F-5'"), QStringList{"1"});
        // once that payment is annulled the document can be deleted
        conexion().ejecutar(QStringLiteral("UPDATE enc_cxp SET status = 'ANULADO' WHERE id_mov = 1"));
        conexion().ejecutar(QStringLiteral("UPDATE ren_cxp SET monto = 0 WHERE id_mov = 1"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento FC F-5 ?"));
        QVERIFY(eliminar_compra(QStringLiteral("FC"), QStringLiteral("F-5"), QStringLiteral("P001"), {}));
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM enccompra WHERE numero = 'F-5'"), QStringList{"0"});

        // a document with its ISLR and IVA vouchers asks under the program's own title and
        // writes an audit row for the deletion and one for each voucher
        DocumentoCompra v = compra(QStringLiteral("FC"), QStringLiteral("F-6"),
                                   {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        QVERIFY(guardar_compra(v, op).guardado);
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET nro_comp_islr = '0000000001', nro_comp_iva = '20250100000001' "
                                           "WHERE numero = 'F-6'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("El documento tiene retenciones,¿Desea continuar?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma que desea eliminar el documento FC F-6 ?"));
        QVERIFY(eliminar_compra(QStringLiteral("FC"), QStringLiteral("F-6"), QStringLiteral("P001"), {}));
        const auto caja = std::find_if(guion().cajas().begin(), guion().cajas().end(),
                                       [](const Caja& c) { return c.texto.startsWith(QStringLiteral("El documento tiene retenciones")); });
        QVERIFY(caja != guion().cajas().end());
        QCOMPARE(caja->titulo, QCoreApplication::applicationName());
        QCOMPARE(filas_compras("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Eliminó%F-6%'"), QStringList{"3"});
    }

    void importar_renglones() {
        QTemporaryDir dir;
        const QString bueno = dir.filePath(QStringLiteral("bueno.csv"));
        QFile f(bueno);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("COD;DESC;CANT;PRECIO;IVA\r\nA1;Tornillo;10;2,5;A\r\nZZ;Sin ficha;1;4;E\r\nQ1;Letra sin tasa;1;3;X\r\n");
        f.close();
        QString error;
        auto r = leer_renglones_compra(bueno, true, QStringLiteral("P001"), kDiaCompra, error);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(int(r->size()), 3);
        // a letter without a rate is taken as written, at 0 %
        QCOMPARE((*r)[2].tipo_iva, QStringLiteral("X"));
        QCOMPARE((*r)[2].porc_iva, 0.0);
        QCOMPARE((*r)[0].cantidad, 10.0);
        QCOMPARE((*r)[0].precio, 2.5);
        QCOMPARE((*r)[0].subtotal(), 25.0);
        QCOMPARE((*r)[0].porc_iva, 16.0);
        QCOMPARE((*r)[0].id_cod_alm.toInt(), d_.almacen);
        QCOMPARE((*r)[1].desc_art, QStringLiteral("Sin ficha"));
        QVERIFY((*r)[1].id_cod_alm.isNull());
        // without the title the title line fails as a number and nothing is returned
        r = leer_renglones_compra(bueno, false, QStringLiteral("P001"), kDiaCompra, error);
        QVERIFY(!r);
        QCOMPARE(error, QStringLiteral("Línea 1: El campo Cantidad no es un número \"CANT\""));
        const QString vacio = dir.filePath(QStringLiteral("vacio.csv"));
        QFile g(vacio);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("COD;DESC;CANT;PRECIO;IVA\r\n");
        g.close();
        // only the title: no line (the grid is left empty) and no error
        error.clear();
        r = leer_renglones_compra(vacio, true, QStringLiteral("P001"), kDiaCompra, error);
        QVERIFY2(r, qPrintable(error));
        QVERIFY(r->empty());
        // an empty line at the end stops the import, naming it
        QVERIFY(f.open(QIODevice::Append));
        f.write("\r\n");
        f.close();
        QVERIFY(!leer_renglones_compra(bueno, true, QStringLiteral("P001"), kDiaCompra, error));
        QCOMPARE(error, QStringLiteral("Línea 5: línea vacía"));
    }
    // An article as a line takes it: the latest purchase price, its warehouse's location for
    // purchases, letter "E" for a type that takes payment and is not fiscal; the quantity that
    // enters stock in the article's own unit; typed totals; empty rows dropped.
    void articulo_y_unidades_de_un_renglon() {
        Conexion& c = conexion();
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-3"),
                                     {renglon_compra(QStringLiteral("A1"), 2, 12.5, QStringLiteral("A"), d_.almacen)});
        OpcionesGuardarCompra op;
        QVERIFY(guardar_compra(doc, op).guardado);
        auto a = buscar_articulo_compra(QStringLiteral("A1"), QStringLiteral("FC"), kDiaCompra);
        QVERIFY(a);
        QCOMPARE(a->costo, 12.5);
        QCOMPARE(a->tipo_iva, QStringLiteral("A"));
        QCOMPARE(a_entero(a->almacen), d_.almacen);
        QCOMPARE(a_entero(a->ubicacion), d_.ubicacion);
        QVERIFY(!buscar_articulo_compra(QStringLiteral("NO"), QStringLiteral("FC"), kDiaCompra));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = -1 WHERE td_tipo = 'NR'"));
        a = buscar_articulo_compra(QStringLiteral("A1"), QStringLiteral("NR"), kDiaCompra);
        QCOMPARE(a->tipo_iva, QStringLiteral("E"));

        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (1, 'Unidad'), (2, 'Docena'), (3, 'Caja'), (4, 'Bulto')"));
        c.ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES "
                                  "('A1', 1, 2, 12, 'Divide'), ('A1', 1, 3, 6, 'Multiplica')"));
        struct Caso {
            QVariant propia, compra;
            double cantidad, esperada;
        };
        for (const Caso& k : {Caso{1, 2, 24, 2}, Caso{1, 3, 4, 24}, Caso{1, 1, 24, 24}, Caso{1, 4, 24, 24}, Caso{QVariant(), 2, 24, 24},
                              Caso{QStringLiteral("x"), 2, 24, 24}})
            QCOMPARE(cantidad_almacen_compra(QStringLiteral("A1"), k.cantidad, k.propia, k.compra), k.esperada);

        // the grid: a code fills the row, the unit chosen by its name converts, a total gives the price
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 1 WHERE codigo = 'A1'"));
        ModeloRenglonesCompra m;
        m.fijar_tipo(QStringLiteral("FC"));
        m.fijar_fecha(kDiaCompra);
        // (a code is entered with Enter, which looks its article up)
        auto poner = [&m](int fila, int columna, const QVariant& v) {
            return m.setData(m.index(fila, columna - 1), v) && (columna != ModeloRenglonesCompra::Codigo || m.entrar_articulo(fila));
        };
        QVERIFY(poner(0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1")));
        QCOMPARE(m.renglon(0).precio, 12.5);
        QCOMPARE(m.renglon(0).cantidad, 1.0);
        QCOMPARE(a_entero(m.renglon(0).id_ubicacion), d_.ubicacion);
        QCOMPARE(m.data(m.index(0, ModeloRenglonesCompra::Unidad - 1)).toString(), QStringLiteral("Unidad"));
        QCOMPARE(m.data(m.index(0, ModeloRenglonesCompra::Almacen - 1)).toString(), QStringLiteral("Principal"));
        QVERIFY(poner(0, ModeloRenglonesCompra::Cantidad, 24));
        QVERIFY(poner(0, ModeloRenglonesCompra::Unidad, QStringLiteral("Docena")));
        QCOMPARE(m.renglon(0).cod_aux.toInt(), 2);
        QCOMPARE(m.renglon(0).cant_alm, 2.0);
        QVERIFY(poner(0, ModeloRenglonesCompra::Cantidad, 36));
        QCOMPARE(m.renglon(0).cant_alm, 3.0);
        QVERIFY(poner(0, ModeloRenglonesCompra::Total, 116));
        QVERIFY(qAbs(m.renglon(0).precio * 36 - 100) < 1e-9);
        // the same code again keeps what the user changed
        QVERIFY(poner(0, ModeloRenglonesCompra::Codigo, QStringLiteral("A1")));
        QCOMPARE(m.renglon(0).cantidad, 36.0);
        // a code that names nothing leaves the row as it was
        QVERIFY(poner(0, ModeloRenglonesCompra::Codigo, QStringLiteral("NADA")));
        QCOMPARE(m.renglon(0).codart, QStringLiteral("A1"));
        // quantity 0: the typed total without its IVA is the price
        QCOMPARE(m.rowCount(), 1);  // typing in the last row adds no row
        m.agregar_fila_vacia();
        QVERIFY(poner(1, ModeloRenglonesCompra::Codigo, QStringLiteral("B1")));
        QVERIFY(poner(1, ModeloRenglonesCompra::Cantidad, 0));
        QVERIFY(poner(1, ModeloRenglonesCompra::Total, 108));
        QVERIFY(qAbs(m.renglon(1).precio - 100) < 1e-9);

        // A1, empty, B1, C1 keep their order without the empty row; a stored empty row is named
        std::vector<RenglonCompra> filas(4);
        filas[0].codart = QStringLiteral("A1"), filas[2].codart = QStringLiteral("B1"), filas[3].codart = QStringLiteral("C1");
        filas[1].id_renglon = 9;
        m.fijar_renglones(filas);
        QCOMPARE(m.quitar_renglones_vacios(), std::vector<int>{9});
        QStringList codigos;
        for (const RenglonCompra& r : m.renglones()) codigos << r.codart;
        QCOMPARE(codigos, (QStringList{"A1", "B1", "C1"}));
        QCOMPARE(m.rowCount(), 3);
    }

    // "Crédito fiscal no deducible" and "Prorratear Documento" are written at once only on a
    // paid document; a pending or missing one is left to its save.
    void banderas_de_un_documento_pagado() {
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-4"),
                                     {renglon_compra(QStringLiteral("A1"), 1, 10, QStringLiteral("A"), d_.almacen)});
        OpcionesGuardarCompra op;
        QVERIFY(guardar_compra(doc, op).guardado);
        const ClaveCompra k{QStringLiteral("FC"), QStringLiteral("F-4"), QStringLiteral("P001")};
        const QString sql = QStringLiteral("SELECT ncre, dpro FROM enccompra WHERE numero = 'F-4'");
        QVERIFY(!marcar_bandera_compra_pagada(k, BanderaCompra::CreditoNoDeducible, true));
        QCOMPARE(filas_compras(sql), QStringList{"0|0"});
        conexion().ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE numero = 'F-4'"));
        QVERIFY(marcar_bandera_compra_pagada(k, BanderaCompra::CreditoNoDeducible, true));
        QVERIFY(marcar_bandera_compra_pagada(k, BanderaCompra::Prorratear, true));
        QCOMPARE(filas_compras(sql), QStringList{"-1|-1"});
        QVERIFY(marcar_bandera_compra_pagada(k, BanderaCompra::Prorratear, false));
        QCOMPARE(filas_compras(sql), QStringList{"-1|0"});
        QVERIFY(!marcar_bandera_compra_pagada({QStringLiteral("FC"), QStringLiteral("F-0"), QStringLiteral("P001")},
                                              BanderaCompra::Prorratear, true));
    }

    // The server drops the connection: while the workstation is idle, the next save (its rights
    // check, its unit of work) goes through on a new connection; in the middle of a save, the
    // save says the connection was lost and nothing was saved, stores nothing, and the same save
    // then goes through.
    void conexion_perdida_del_servidor() {
        Conexion& c = conexion();
        if (!c.es_mysql()) QSKIP("a server's connection");
        const auto id_conexion = [&] { return filas_compras(QStringLiteral("SELECT CONNECTION_ID()")).value(0); };
        const auto matar = [&](const QString& id) {
            Conexion k;
            empresa_->abrir_otra(k);
            k.ejecutar(QStringLiteral("KILL CONNECTION ") + id);
        };
        OpcionesGuardarCompra op;
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-7"),
                                     {renglon_compra(QStringLiteral("A1"), 2, 10, QStringLiteral("A"), d_.almacen)});
        matar(id_conexion());
        ResultadoGuardarCompra r = guardar_compra(doc, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));

        // another workstation holds the article's row, which the save updates after its header
        // and lines: the save waits there when its connection is killed
        Conexion otra;
        empresa_->abrir_otra(otra);
        otra.iniciar_transaccion();
        otra.ejecutar(QStringLiteral("UPDATE articulos SET ult_costo = ult_costo WHERE codigo = 'A1'"));
        const QString id = id_conexion();
        std::unique_ptr<QThread> verdugo(QThread::create([&] {
            QThread::msleep(700);
            matar(id);
        }));
        verdugo->start();
        DocumentoCompra doc2 = compra(QStringLiteral("FC"), QStringLiteral("F-8"),
                                      {renglon_compra(QStringLiteral("A1"), 3, 10, QStringLiteral("A"), d_.almacen),
                                       renglon_compra(QStringLiteral("S1"), 1, 5, QStringLiteral("E"))});
        guion().esperar_mensaje(QStringLiteral("Se perdió la conexión con el servidor de base de datos"));
        r = guardar_compra(doc2, op);
        verdugo->wait();
        guion().verificar();
        QVERIFY(!r.guardado);
        otra.deshacer();
        for (const char* t : {"enccompra", "rencompra"})
            QCOMPARE(filas_compras(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE numero = 'F-8'").arg(QLatin1String(t))), QStringList{"0"});
        QVERIFY(id_conexion() != id);
        r = guardar_compra(doc2, op);
        QVERIFY2(r.guardado, qPrintable(r.mensaje));
        QCOMPARE(filas_compras(QStringLiteral("SELECT codart, cantidad FROM rencompra WHERE numero = 'F-8' ORDER BY id_renglon")),
                 (QStringList{"A1|3", "S1|1"}));
    }

    // Figures read from or written to fixed-decimal columns come out alike on both back ends: the
    // purchase history's mean price and bought quantities (sums divided in the program, not the
    // server's AVG at a few decimals), and the last cost an article import writes to its
    // two-decimal column.
    // The second ISLR withholding keeps two decimals on both back ends.
    void segunda_retencion_islr_con_dos_decimales() {
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-2"),
                                     {renglon_compra(QStringLiteral("A1"), 1, 1234.5678, QStringLiteral("A"), d_.almacen)});
        doc.e.ret_islr2 = 1;
        doc.e.porc_ret_islr2 = 2.3456;
        doc.e.total_islr2 = 1234.5678;
        doc.e.ret_stndo2 = 10.004;
        doc.e.nro_comp_islr2 = QStringLiteral("0000000001");
        OpcionesGuardarCompra op;
        const ResultadoGuardarCompra g = guardar_compra(doc, op);
        QVERIFY2(g.guardado, qPrintable(g.mensaje));
        QCOMPARE(filas_compras(QStringLiteral("SELECT porc_ret_islr2, total_islr2, ret_stndo2 FROM enccompra WHERE numero = 'F-2'")),
                 QStringList{"2.35|1234.57|10"});
    }

    void cifras_iguales_en_ambos_motores() {
        // A1 bought at 1, 2 and 2 (mean 5/3, which the server's AVG hands at 9 decimals) in
        // quantities 0.1, 0.2 and 1 (1.3, whose double additions give 1.3000000000000003).
        DocumentoCompra doc = compra(QStringLiteral("FC"), QStringLiteral("F-1"),
                                     {renglon_compra(QStringLiteral("A1"), 0.1, 1, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("A1"), 0.2, 2, QStringLiteral("A"), d_.almacen),
                                      renglon_compra(QStringLiteral("A1"), 1, 2, QStringLiteral("A"), d_.almacen)});
        OpcionesGuardarCompra op;
        const ResultadoGuardarCompra g = guardar_compra(doc, op);
        QVERIFY2(g.guardado, qPrintable(g.mensaje));

        // A typed last cost of three decimals: the two-decimal column keeps 3.46.
        const QString ruta = carpeta_temporal() + QStringLiteral("/art.txt");
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("Codigo;Desc;Tipo;Venta;IVA;Grupo;Pres;Uni;Precio;CCV;CCC;Inac;Car;Marca;Costo;Cla;Alm;P2;P3;P4\r\n"
                    "N1;Tornillo;Inventario;-1;A;001;;;12.5;;;0;;;3.456;;;1;2;3\r\n");
        }
        const ResultadoImportacionArticulos imp = importar_articulos(ruta, true, false);
        QVERIFY2(imp.ok, qPrintable(imp.error));

        Hoja proveedor, detalle;
        mostrar_compras_proveedor(proveedor, QStringLiteral("P001"), {QStringLiteral("A1")});
        mostrar_detalle_compras(detalle, QStringLiteral("A1"), QStringLiteral("P001"));
        struct Caso {
            const char* cifra;
            std::function<double()> leer;
            double esperada;
        };
        const Caso casos[] = {
            {"compras del proveedor: precio promedio", [&] { return cifra_de_fila(proveedor, QStringLiteral("A1"), 9); }, 5.0 / 3},
            {"compras del proveedor: cantidades", [&] { return cifra_de_fila(proveedor, QStringLiteral("A1"), 6); }, 1.3},
            {"detalle: precio promedio", [&] { return cifra_de_fila(detalle, QStringLiteral("Precio Promedio"), 3); }, 5.0 / 3},
            {"detalle: cantidades", [&] { return cifra_de_fila(detalle, QStringLiteral("Cantidades Compradas"), 3); }, 1.3},
            {"importación: último costo",
             [] { return numero_compras(QStringLiteral("SELECT ult_costo FROM articulos WHERE codigo = 'N1'")); }, 3.46},
            {"importación: costo promedio",
             [] { return numero_compras(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'N1'")); }, 3.456},
        };
        for (const Caso& c : casos) {
            const double v = c.leer();
            // (exact: a near figure is the fault looked for)
            QVERIFY2(v == c.esperada, qPrintable(QStringLiteral("%1: %2, se esperaba %3")
                                                     .arg(QString::fromUtf8(c.cifra))
                                                     .arg(v, 0, 'g', 17)
                                                     .arg(c.esperada, 0, 'g', 17)));
        }
    }
};

MORVEL_TEST_DB(PruebaGuardarCompra)
#include "prueba_guardar_compra.moc"
