// A physical count posted as documents: the stock the documents give, and the adjustment
// purchase and sales documents with their totals by IVA rate, both or neither.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "inventory/ajuste_inventario.h"
#include "sales/ajuste_venta.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

FilaAjuste fila(const QString& codigo, double ajuste, double precio, const QString& letra) {
    FilaAjuste f;
    f.codigo = codigo;
    f.descripcion = QStringLiteral(" Artículo ") + codigo + QStringLiteral(" ");
    f.ajuste = ajuste;
    f.precio = precio;
    f.tipo_iva = letra;
    return f;
}

DocumentosAjuste partes() {
    DocumentosAjuste d;
    d.tipo_compra = QStringLiteral("NR");
    d.proveedor = QStringLiteral("P1");
    d.proveedor_tipo = QStringLiteral("J");
    d.proveedor_codigo = QStringLiteral("400");
    d.proveedor_direccion = QStringLiteral("Zona Industrial");
    d.tipo_venta = QStringLiteral("NE");
    d.cliente_tipo = QStringLiteral("J");
    d.cliente = QStringLiteral("301234567");
    d.cliente_direccion = QStringLiteral("Av. Bolívar");
    d.fecha = kHoy;
    return d;
}

void documento_venta(const QString& tipo, int numero, const QString& status, const QString& articulo, double cantidad) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status) "
                              "VALUES (?, ?, 'J', '301234567', ?, ?)"),
               {tipo, numero, kHoy, status});
    c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, cantidad, precio) VALUES (?, ?, ?, ?, 1)"),
               {tipo, numero, articulo, cantidad});
}

}  // namespace

class PruebaAjusteDocumentos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_ventas();
        instalar_venta_ajuste(generar_venta_ajuste);
        conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) "
                                           "VALUES ('P1', 'J', '400', 'Suministros C.A.', 'Zona Industrial')"));
    }
    void cleanup() { empresa_.reset(); }

    // Purchases add, sales take away, a credit note takes back what its kind moves, annulled
    // documents and types that do not move stock count nothing.
    void existencia_por_documentos() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, status) VALUES "
                                  "('NR', '1', 'P1', ?, 'PROCESADO'), ('DC', '2', 'P1', ?, 'PROCESADO'), ('NR', '3', 'P1', ?, 'ANULADO'), "
                                  "('DC', '4', 'P1', ?, 'PROCESADO')"),
                   {kHoy, kHoy, kHoy, kHoy});
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, cantidad, precio, dcto) VALUES "
                                  "('NR', '1', 'P1', 'A1', 10, 5, 0), ('DC', '2', 'P1', 'A1', 2, 5, 0), ('NR', '3', 'P1', 'A1', 50, 5, 0), "
                                  "('DC', '4', 'P1', 'A1', -1, 5, 0)"));  // a credit note stored negative still takes back
        documento_venta(QStringLiteral("NE"), 1, QStringLiteral("PENDIENTE"), QStringLiteral("A1"), 3);
        documento_venta(QStringLiteral("NC"), 2, QStringLiteral("PENDIENTE"), QStringLiteral("A1"), 1);
        documento_venta(QStringLiteral("NE"), 3, QStringLiteral("ANULADO"), QStringLiteral("A1"), 4);
        documento_venta(QStringLiteral("FV"), 4, QStringLiteral("PENDIENTE"), QStringLiteral("A1"), 6);
        FiltroAjuste f;
        f.articulo = QStringLiteral("A1");
        const std::vector<FilaAjuste> fs = cargar_ajuste_documentos(f);
        QCOMPARE(fs.size(), size_t(1));
        QCOMPARE(fs[0].entradas, 7.0);
        QCOMPARE(fs[0].salidas, 2.0);
        QCOMPARE(fs[0].existencia, 5.0);
        QCOMPARE(fs[0].tipo_iva, QStringLiteral("A"));
        QCOMPARE(fs[0].precio, 100.0);
    }

    // Positive rows make the purchase document, negative ones the sales document; each total
    // follows the rate of each line's letter (B at 8 % is not taxed at the general 16 %).
    void totales_por_tasa() {
        const std::vector<FilaAjuste> fs = {fila("A1", 1, 100, "A"), fila("A1", 2, 50, "A"), fila("B1", 1, 50, "B"),
                                            fila("S1", -3, 10, "E"), fila("B1", -1, -50, "B"), fila("X", 0, 9, "A")};
        const DocumentosPosteados r = procesar_ajuste_documentos(fs, partes());
        QCOMPARE(r.compra, QStringLiteral("1"));
        QCOMPARE(r.venta, QStringLiteral("1"));
        QCOMPARE(filas_ventas("SELECT tipo, codcli, numcontrol, status, comentarios, subtotal, tiva, total, total_excento, "
                              "piva, piva_red, biva_red, tiva_red, tipo_doca, numeroa FROM enccompra"),
                 QStringList{"J|400|1|CANCELADO|DOCUMENTO DE AJUSTE INVENTARIO|250|36|286|0|16|8|50|4|NR|1"});
        QCOMPARE(filas_ventas("SELECT codart, desc_art, cantidad, precio, porc_iva FROM rencompra ORDER BY id_renglon"),
                 (QStringList{"A1|Artículo A1|1|100|16", "A1|Artículo A1|2|50|16", "B1|Artículo B1|1|50|8"}));
        QCOMPARE(filas_ventas("SELECT tipo, codcli, subtotal, texcenta, tiva, total, piva_red, biva_red, tiva_red FROM encventa "
                              "WHERE tipo_doc = 'NE'"),
                 QStringList{"J|301234567|80|30|4|84|8|50|4"});
        QCOMPARE(filas_ventas("SELECT codart, cantidad, precio, porc_iva FROM renventa WHERE tipo_doc = 'NE' ORDER BY id_renglon"),
                 (QStringList{"S1|3|10|0", "B1|1|50|8"}));
        // The next posting takes the next numbers.
        const DocumentosPosteados r2 = procesar_ajuste_documentos({fila("A1", 1, 1, "A"), fila("A1", -1, 1, "A")}, partes());
        QCOMPARE(r2.compra, QStringLiteral("2"));
        QCOMPARE(r2.venta, QStringLiteral("2"));
    }

    // A failing sales side is handed back and leaves the purchase document stored.
    void lado_fallido_deja_la_compra() {
        instalar_venta_ajuste([](const std::vector<FilaAjuste>&, const DocumentosAjuste&) -> QString {
            conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, codcli) VALUES ('NE', 900, 'X')"));
            conexion().ejecutar(QStringLiteral("INSERT INTO tabla_que_no_existe VALUES (1)"));
            return {};
        });
        const DocumentosPosteados r = procesar_ajuste_documentos({fila("A1", 2, 100, "A"), fila("B1", -1, 50, "B")}, partes());
        QCOMPARE(r.compra, QStringLiteral("1"));
        QVERIFY(r.fallo_compra.isEmpty());
        QVERIFY(r.venta.isEmpty());
        QVERIFY(!r.fallo_venta.isEmpty());
        QCOMPARE(filas_ventas("SELECT numero, total FROM enccompra"), QStringList{"1|232"});
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM rencompra"), 1);
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM encventa WHERE numero = 900"), 0);
        // Only positive rows: no sales side is needed.
        QCOMPARE(procesar_ajuste_documentos({fila("A1", 2, 100, "A")}, partes()).venta, QString());
        QCOMPARE(contar_ventas("SELECT COUNT(*) FROM enccompra"), 2);
    }

    // The sales header keeps its figures unrounded.
    void venta_sin_redondeo() {
        const DocumentosPosteados r = procesar_ajuste_documentos({fila("A1", -3, 3.333, "A")}, partes());
        QVERIFY(r.fallo_venta.isEmpty());
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT subtotal, tiva, total FROM encventa WHERE tipo_doc = 'NE' AND numero = ?"), {r.venta});
        QVERIFY(!rs.eof());
        QCOMPARE(rs.doble(QStringLiteral("subtotal")), 9.999);
        QCOMPARE(rs.doble(QStringLiteral("tiva")), 1.59984);
        QCOMPARE(rs.doble(QStringLiteral("total")), 11.59884);
    }
};

MORVEL_TEST_DB(PruebaAjusteDocumentos)
#include "prueba_ajuste_documentos.moc"
