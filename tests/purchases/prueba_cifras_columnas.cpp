// Figures read from or written to fixed-decimal columns come out alike on both back ends: the
// purchase history's mean price and bought quantities (sums divided in the program, not the
// server's AVG at a few decimals), and the last cost an article import writes to its two-decimal
// column.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "masters/articulos.h"
#include "purchases/guardar_compra.h"
#include "purchases/historial_compras.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QFile>

#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The number in column `columna` of the first row whose first cell reads `rotulo`.
double cifra_de_fila(const Hoja& h, const QString& rotulo, int columna) {
    for (int f = 1; f <= h.filas(); ++f)
        if (h.dato(1, f).toString() == rotulo) return h.numero(columna, f);
    qFatal("no row \"%s\" in the sheet", qPrintable(rotulo));
}

}  // namespace

class PruebaCifrasColumnas : public QObject {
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

MORVEL_TEST_DB(PruebaCifrasColumnas)
#include "prueba_cifras_columnas.moc"
