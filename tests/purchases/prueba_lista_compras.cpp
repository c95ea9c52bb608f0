// The order of the purchases and imports lists ("Compras Diarias", the import purchases) and
// of their summary sheet when documents of several suppliers share date, type and number.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "purchases/compras_diarias.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaListaCompras : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_compras();
    }
    void cleanup() { empresa_.reset(); }

    // Documents of several suppliers with one declaration date, type and number come by supplier on
    // both back ends, whatever order they were written in, in the list, the imports list and the
    // summary alike, after the documents of an earlier date and of a lower number.
    void empates_por_proveedor() {
        Conexion& c = conexion();
        // suppliers written out of the order of their codes
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES "
                                  "('P300', 'J', '3', 'Tercero', ''), ('P020', 'J', '2', 'Segundo', ''), ('P100', 'J', '1', 'Primero', '')"));
        const QDate dia = kDiaCompra;
        // (an import's number starts with 1)
        const auto escribir = [&](const char* numero, const char* proveedor, const QDate& fecha, double dolar) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                      "fecha_declaracion, total, status, dolar) VALUES ('OC', ?, ?, 'J', ?, ?, ?, ?, 10, 'PENDIENTE', ?)"),
                       {(dolar > 0 ? QStringLiteral("1") : QString()) + QLatin1String(numero), QLatin1String(proveedor), QLatin1String(proveedor), fecha, fecha, fecha, dolar});
        };
        // of one date, type and number, written out of the order of their suppliers
        for (const double dolar : {0.0, 36.5}) {
            for (const char* p : {"P100", "P300", "P001", "P020"}) escribir("5", p, dia, dolar);
            escribir("4", "P300", dia, dolar);
            escribir("9", "P100", dia.addDays(-1), dolar);
        }
        const QStringList esperados{"P300 4", "P001 5", "P020 5", "P100 5", "P300 5"};
        FiltrosComprasDiarias f;
        f.desde = dia.addDays(-1);
        f.hasta = dia;
        for (const bool importacion : {false, true}) {
            f.importacion = importacion;
            QStringList orden;
            for (const FilaCompraDiaria& r : consultar_compras_diarias(f)) orden << r.codprov + u' ' + r.numero;
            QStringList e = QStringList{QStringLiteral("P100 9")} + esperados;
            if (importacion) e.replaceInStrings(QStringLiteral(" "), QStringLiteral(" 1"));
            QCOMPARE(orden, e);
        }
        // the summary: the supplier's identification beside each document
        f.importacion = false;
        Hoja h;
        llenar_resumen_compras(h, f);
        QStringList resumen;
        for (int r = 7; r <= 12; ++r) resumen << h.texto(2, r) + u' ' + h.texto(1, r);
        QStringList e{QStringLiteral("J-P100 OC 9")};
        for (const QString& d : esperados) e << QStringLiteral("J-") + d.left(4) + QStringLiteral(" OC ") + d.mid(5);
        QCOMPARE(resumen, e);
    }

    // Tied documents are listed by their suppliers' codes compared byte by byte (capitals before
    // the underscore, and that before small letters), not as each back end's collation compares
    // them nor in the order written: the run registers their stock in that order and the summary
    // adds their totals in it, to the same bits on both back ends.
    void empates_sumados_en_orden_fijo() {
        Conexion& c = conexion();
        const struct {
            const char* codigo;
            double total;
        } escritos[] = {{"a1", 0.1}, {"_1", 0.2}, {"B1", 0.3}};
        for (const auto& d : escritos) {
            const QString codigo = QLatin1String(d.codigo);
            c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES (?, 'J', ?, ?, '')"),
                       {codigo, codigo, QStringLiteral("Nombre ") + codigo});
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                      "fecha_declaracion, total, status, dolar) VALUES ('OC', '7', ?, 'J', ?, ?, ?, ?, ?, 'PENDIENTE', 0)"),
                       {codigo, codigo, kDiaCompra, kDiaCompra, kDiaCompra, d.total});
        }
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra;
        QStringList orden;
        for (const FilaCompraDiaria& r : consultar_compras_diarias(f)) orden << r.codprov;
        QCOMPARE(orden, (QStringList{"B1", "_1", "a1"}));
        Hoja h;
        const double total = llenar_resumen_compras(h, f);
        QStringList resumen;
        for (int r = 7; r <= 9; ++r) resumen << h.texto(2, r);
        QCOMPARE(resumen, (QStringList{"J-B1", "J-_1", "J-a1"}));
        // (0.1 + 0.2 + 0.3 in the order written, or in the collation's order, ends in other bits)
        QCOMPARE(QString::number(total, 'g', 17), QString::number((0.3 + 0.2) + 0.1, 'g', 17));
    }

    // Tied codes with letters beyond ASCII come by their bytes in UTF-8 on both back ends, also
    // those a latin1 table holds in the bytes 0x80 to 0x9F (as the euro sign and S with caron).
    void empates_con_letras_fuera_de_ascii() {
        Conexion& c = conexion();
        for (const QString& codigo : {QStringLiteral("\u20AC1"), QStringLiteral("\u00C91"), QStringLiteral("\u01601"), QStringLiteral("z1")}) {
            c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES (?, 'J', ?, ?, '')"),
                       {codigo, codigo, QStringLiteral("Nombre ") + codigo});
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_vence, "
                                      "fecha_declaracion, total, status, dolar) VALUES ('OC', '7', ?, 'J', ?, ?, ?, ?, 1, 'PENDIENTE', 0)"),
                       {codigo, codigo, kDiaCompra, kDiaCompra, kDiaCompra});
        }
        FiltrosComprasDiarias f;
        f.desde = f.hasta = kDiaCompra;
        QStringList orden;
        for (const FilaCompraDiaria& r : consultar_compras_diarias(f)) orden << r.codprov;
        QCOMPARE(orden, (QStringList{"z1", QStringLiteral("\u00C91"), QStringLiteral("\u01601"), QStringLiteral("\u20AC1")}));
    }
};

MORVEL_TEST_DB(PruebaListaCompras)
#include "prueba_lista_compras.moc"
