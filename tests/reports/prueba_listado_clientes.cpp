// The client listing: from the client records or from the sales documents (one row per client
// and seller), the last sale and its document, the active-only filter, the groupings by seller
// and by zone, and the double click that opens the last document.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "reports/ventas/frm_lto_clientes.h"
#include "reports/ventas/listado_clientes.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QScopeGuard>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(int numero, const QDate& dia, int vendedor, const QString& status) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor) VALUES "
                       "('X1', ?, ?, 'J', 'C1', ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, ?, 0, 0, ?, 'X1', ?, 'ana', '', '', ?)"),
        {numero, numero, numero, dia, dia, status, dia, numero, vendedor});
}

FiltrosListadoClientes filtros(GrupoClientes g = GrupoClientes::Ninguno, bool ficha = true) {
    FiltrosListadoClientes f;
    f.grupo = g;
    f.ficha = ficha;
    f.hoy = QDate(2025, 4, 1);
    return f;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaListadoClientes : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        vaciar({QStringLiteral("clientes"), QStringLiteral("zonas"), QStringLiteral("ciudad"), QStringLiteral("estado")});
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0)"));
        sql(QStringLiteral("INSERT INTO estado (est_id, est_des) VALUES (1, 'Distrito Capital')"));
        sql(QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (1, 'Caracas', 1)"));
        sql(QStringLiteral("INSERT INTO zonas (zon_id, zon_des, zon_ciu) VALUES (1, 'Centro', 1)"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES (12, 'Ana', 'Rojas', -1), (13, 'Luis', 'Mora', -1)"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, cod_zona, id_trab, inactivo, fec_ncto) VALUES "
                           "('J', 'C1', 'Uno', 'Cliente Uno', -1, 'C1', 1, 12, 0, '1980-05-01'), "
                           "('V', 'C2', 'Dos', 'Cliente Dos', 0, 'C2', NULL, NULL, 0, '1990-05-01'), "
                           "('V', 'C3', 'Tres', 'Cliente Inactivo', 0, 'C3', NULL, NULL, -1, '1990-05-01')"));
        venta(1, QDate(2025, 3, 5), 12, QStringLiteral("PENDIENTE"));
        venta(2, QDate(2025, 3, 10), 13, QStringLiteral("PENDIENTE"));
        venta(3, QDate(2025, 3, 12), 12, QStringLiteral("ANULADO"));  // a date, not a sum: an annulled document is a last sale too
    }
    void cleanupTestCase() { empresa_.reset(); }

    void listado_sin_grupo() {
        Hoja h;
        ResultadoListadoClientes r = generar_listado_clientes(conexion(), h, filtros());
        QCOMPARE(r.registros, 2);
        QCOMPARE(h.filas_fijas(), 0);  // only the grouped listing keeps its heading in view
        QCOMPARE(h.texto(1, 4), QStringLiteral("Listado de Clientes al 01/04/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("Rif"));
        QVERIFY(h.estilo(11, 6).negrita);
        QCOMPARE(h.estilo(11, 6).color_fondo, QColor(227, 227, 227));  // the system colour "3-D light"
        QCOMPARE(h.texto(1, 7), QStringLiteral("J C1"));
        QCOMPARE(h.texto(7, 7), QStringLiteral("Centro"));
        QCOMPARE(h.texto(8, 7), QStringLiteral("Ana Rojas"));  // the seller of the record
        QCOMPARE(h.texto(10, 7), QStringLiteral("12/03/2025"));
        QCOMPARE(h.texto(11, 7), QStringLiteral("X1 3"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("V C2"));
        QCOMPARE(h.texto(10, 8), QString());
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total de Registros 2"));

        // from the sales documents: one row per client and seller, no client without sales
        Hoja d;
        r = generar_listado_clientes(conexion(), d, filtros(GrupoClientes::Ninguno, false));
        QCOMPARE(r.registros, 2);
        QCOMPARE(d.texto(1, 7), QStringLiteral("J C1"));
        QCOMPARE(d.texto(1, 8), QStringLiteral("J C1"));
        QCOMPARE(fila(d, 1, QStringLiteral("V C2")), 0);

        FiltrosListadoClientes f = filtros();
        f.activos = false;
        f.anio = 1990;
        QCOMPARE(generar_listado_clientes(conexion(), h, f).registros, 2);  // C2 and the inactive C3
    }

    void listado_agrupado() {
        Hoja h;
        ResultadoListadoClientes r = generar_listado_clientes(conexion(), h, filtros(GrupoClientes::Vendedor));
        QCOMPARE(r.registros, 2);
        QCOMPARE(h.filas_fijas(), 5);
        QCOMPARE(h.texto(1, 6), QStringLiteral("**SIN VENDEDOR**"));  // the group without a seller comes first
        QCOMPARE(h.texto(1, 8), QStringLiteral("V C2"));
        QVERIFY(fila(h, 1, QStringLiteral("Ana Rojas")) > 8);
        Hoja z;
        generar_listado_clientes(conexion(), z, filtros(GrupoClientes::Zona));
        QCOMPARE(z.texto(1, 6), QStringLiteral("**SIN ZONA**"));
        QVERIFY(fila(z, 1, QStringLiteral("DISTRITO CAPITAL / CARACAS / CENTRO")) > 0);
        // under the sellers of the documents the client is listed under each of them
        Hoja d;
        QCOMPARE(generar_listado_clientes(conexion(), d, filtros(GrupoClientes::Vendedor, false)).registros, 2);
    }

    // A state offers its cities; a city narrows the zones; choosing a state again offers every zone.
    void listas_de_lugares() {
        FrmLtoClientes w;
        const auto elegir = [](QComboBox* c, int i) {
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        elegir(w.cmbEdo, 1);
        QCOMPARE(w.cmbciu->count(), 2);
        QCOMPARE(valor_visible_combo(w.cmbciu->itemText(1)), QStringLiteral("Caracas"));
        elegir(w.cmbciu, 1);
        QCOMPARE(valor_visible_combo(w.cmbzona->itemText(1)), QStringLiteral("Centro"));
        elegir(w.cmbEdo, 1);
        QCOMPARE(w.cmbciu->currentIndex(), 0);
        QCOMPARE(valor_visible_combo(w.cmbzona->itemText(1)).remove(QLatin1Char(' ')), QStringLiteral("DistritoCapital/Caracas/Centro"));
    }

    // Any row opens the sales document form with the type and number of its "Documento" cell:
    // a client without sales or the total row with none, the header row with what its text gives.
    void doble_clic() {
        auto* w = new FrmLtoClientes;
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->resultado().registros, 2);
        const struct {
            int fila;
            const char *tipo, *numero;
        } casos[] = {{7, "X1", "3"}, {8, "", ""}, {9, "", ""}, {6, "Do", "cumento"}};
        // the sales document form whatever the installation (a distributor's too)
        empresa().empresa_distribuidor = 1;
        const auto volver = qScopeGuard([] { empresa().empresa_distribuidor = 0; });
        for (const auto& c : casos) {
            traspaso().documento_tipo = traspaso().documento_numero = QStringLiteral("?");
            guion().esperar_mensaje(QStringLiteral("FrmVentas"));
            w->abrir_celda(3, c.fila);
            guion().verificar();
            QCOMPARE(traspaso().documento_tipo, QString::fromLatin1(c.tipo));
            QCOMPARE(traspaso().documento_numero, QString::fromLatin1(c.numero));
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                        {QStringLiteral("Seleccionó Listado de Clientes Período %")}),
                 1.0);
        // a seller chosen: its whole item labels the listing, above the headers
        w->cmbvendedor->setCurrentIndex(w->cmbvendedor->findText(QStringLiteral("Ana Rojas"), Qt::MatchStartsWith));
        QVERIFY(w->cmbvendedor->currentIndex() > 0);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 6), w->cmbvendedor->currentText());
        QCOMPARE(w->hoja().texto(1, 7), QStringLiteral("Rif"));
        QCOMPARE(w->hoja().texto(1, 8), QStringLiteral("J C1"));
        delete w;
    }
};

MORVEL_TEST_DB(PruebaListadoClientes)
#include "prueba_listado_clientes.moc"
