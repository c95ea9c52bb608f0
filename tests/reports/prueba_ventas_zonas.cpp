// Sales by zone: the summary blocks with their shares, the views and filters, a credit note
// subtracting and the dollar factor, the detailed blocks of document lines, the closing list
// of clients with incomplete data, and the window's place lists.
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "reports/ventas/ventas_zonas.h"
#include "reports/ventas/frm_vtax_zona.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A figure as the report shows it: text in the company's amount mask.
QString mascara(double v) { return formatear_numero(v, empresa().formato_numero); }

void venta(const QString& tipo, int numero, const QString& cli, int dia, const QString& status, double dolar, const QString& art, double cantidad,
           double precio, double iva) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                       "tiva, total, dolar, status) VALUES (?, ?, ?, 'J', ?, ?, ?, 0, 0, 0, 0, ?, ?)"),
        {tipo, numero, QString::number(numero), cli, QDate(2025, 3, dia), QDate(2025, 3, dia), dolar, status});
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES (?, ?, ?, ?, 'G', ?, ?, ?)"),
        {tipo, numero, art, art, cantidad, precio, iva});
}

void cliente(const QString& codigo, const QVariant& zona, const QVariant& edo, const QVariant& ciu) {
    sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, cod_zona, cod_div, cla_id, cod_edo, cod_ciu, "
                       "id_trab) VALUES ('J', ?, ?, ?, -1, ?, ?, 1, 901, ?, ?, 7)"),
        {codigo, QStringLiteral("Cliente ") + codigo, QStringLiteral("Cliente ") + codigo, codigo, zona, edo, ciu});
}

FiltrosVentasZona filtros(VistaZona v = VistaZona::Zona, bool resumido = true) {
    FiltrosVentasZona f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.vista = v;
    f.resumido = resumido;
    return f;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaVentasZonas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, -1, -1)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (901, 'A1', 'Arroz'), (902, 'A2', 'Flete')"));
        sql(QStringLiteral("INSERT INTO estado (est_id, est_des) VALUES (901, 'Llano Alto')"));
        sql(QStringLiteral("INSERT INTO ciudad (ciu_id, ciu_des, ciu_edo) VALUES (901, 'Puerto Uno', 901), (902, 'Puerto Dos', 901)"));
        sql(QStringLiteral("DELETE FROM zonas"));
        sql(QStringLiteral("DELETE FROM division"));
        sql(QStringLiteral("INSERT INTO zonas (zon_id, zon_cod, zon_des, zon_ciu) VALUES (1, 'N', 'Norte', 901), (2, 'S', 'Sur', NULL), "
                           "(3, 'E', 'Este', 902)"));
        sql(QStringLiteral("INSERT INTO division (div_id, div_des) VALUES (1, 'Mayor')"));
        sql(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (901, 'Premium', 1)"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES (7, 'Ana', 'Paz', -1)"));
        cliente(QStringLiteral("C1"), 1, 901, 901);
        cliente(QStringLiteral("C2"), 1, 901, 902);
        cliente(QStringLiteral("C3"), 2, 0, QVariant());  // no state, no city: counts, and is named at the end
        cliente(QStringLiteral("C4"), QVariant(), 901, 901);  // no zone: counts nowhere
        venta(QStringLiteral("X1"), 1, QStringLiteral("C1"), 5, QStringLiteral("PENDIENTE"), 0, QStringLiteral("A1"), 2, 100, 16);
        sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                           "VALUES ('X1', 1, 'A2', 'A2', 'E', 1, 50, 0)"));
        venta(QStringLiteral("X1"), 2, QStringLiteral("C2"), 6, QStringLiteral("PENDIENTE"), 4, QStringLiteral("A1"), 1, 10, 16);
        venta(QStringLiteral("X2"), 3, QStringLiteral("C1"), 7, QStringLiteral("CANCELADO"), 0, QStringLiteral("A1"), 1, 100, 16);
        venta(QStringLiteral("X3"), 4, QStringLiteral("C1"), 7, QStringLiteral("PENDIENTE"), 0, QStringLiteral("A1"), 9, 10, 0);
        venta(QStringLiteral("X1"), 5, QStringLiteral("C1"), 8, QStringLiteral("ANULADO"), 0, QStringLiteral("A1"), 5, 100, 0);
        venta(QStringLiteral("X1"), 6, QStringLiteral("C3"), 8, QStringLiteral("PENDIENTE"), 0, QStringLiteral("A1"), 1, 60, 0);
        venta(QStringLiteral("X1"), 7, QStringLiteral("C4"), 9, QStringLiteral("PENDIENTE"), 0, QStringLiteral("A1"), 1, 70, 0);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void resumen_por_zona() {
        Hoja h;
        const TotalesVentasZona t = generar_reporte_zonas(conexion(), h, filtros(), QStringLiteral("Zona"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN DE VENTAS Desde 01/03/2025 Al 31/03/2025 Vista por Zona"));
        QCOMPARE(h.columnas(), 11);
        QCOMPARE(h.texto(1, 7), QStringLiteral("1"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Norte"));
        QCOMPARE(h.texto(10, 8), QStringLiteral("% Cant."));
        // the titles bold on the light background in the sheet's type size, the figures' right-aligned
        // and the others where the sheet leaves them; the block's code and name bold in size 9
        for (int col = 1; col <= 11; ++col) {
            QCOMPARE(h.estilo(col, 8).color_fondo, QColor(227, 227, 227));
            QCOMPARE(h.estilo(col, 8).alineacion_h, col >= 5 ? AlineacionH::Derecha : AlineacionH::General);
            QVERIFY(h.estilo(col, 8).negrita);
            QCOMPARE(h.estilo(col, 8).tamano, 10.0);
        }
        QCOMPARE(h.estilo(2, 7).tamano, 9.0);
        QVERIFY(h.estilo(2, 7).negrita);
        // a block's total label bold in the sheet's size, right-aligned over columns 3 and 4
        QVERIFY(h.estilo(3, 11).negrita);
        QCOMPARE(h.estilo(3, 11).tamano, 10.0);
        QCOMPARE(h.estilo(3, 11).alineacion_h, AlineacionH::Derecha);
        // C1: 200 + 50 - 100 (credit note); the delivery note and the annulled invoice are out
        QCOMPARE(h.texto(1, 9), QStringLiteral("Llano Alto"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("Puerto Uno"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("Premium"));
        QCOMPARE(h.texto(4, 9), QStringLiteral("Mayor"));
        QCOMPARE(h.texto(5, 9), mascara(2.0));
        QCOMPARE(h.texto(6, 9), mascara(250.0));  // 100 + 50 + 100: unit prices summed, the credit note's as stored
        QCOMPARE(h.texto(7, 9), mascara(150.0));
        QCOMPARE(h.texto(11, 9), mascara(60.0));
        // C2's invoice at a dollar rate of 4
        QCOMPARE(h.texto(2, 10), QStringLiteral("Puerto Dos"));
        QCOMPARE(h.texto(7, 10), mascara(40.0));
        QCOMPARE(h.texto(9, 10), mascara(46.4));
        QCOMPARE(h.texto(3, 11), QStringLiteral("TOTAL GENERAL NORTE"));
        QCOMPARE(h.texto(7, 11), mascara(190.0));
        QCOMPARE(h.texto(11, 11), mascara(76.0));
        QCOMPARE(h.texto(2, 12), QStringLiteral("Sur"));
        QCOMPARE(h.texto(1, 14), QString());  // no state, no city: empty names
        QCOMPARE(h.texto(7, 14), mascara(60.0));
        QCOMPARE(h.texto(3, 15), QStringLiteral("TOTAL GENERAL SUR"));
        QCOMPARE(h.texto(3, 16), QStringLiteral("TOTAL GENERAL "));
        QCOMPARE(h.texto(7, 16), mascara(250.0));
        QCOMPARE(h.texto(10, 16), mascara(100.0));
        QCOMPARE_MONTO(t.subtotal, 250.0);
        // the closing list: the clients without state, city or zone
        QCOMPARE(h.texto(1, 19), QStringLiteral("Verificar los siguientes clientes (Estado, Ciudad, Zonas, Vendedor, División, Clasificación)"));
        QCOMPARE(h.texto(1, 20), QStringLiteral("J C3 Cliente C3"));
        QCOMPARE(h.texto(1, 21), QStringLiteral("J C4 Cliente C4"));
        QCOMPARE(h.filas(), 21);
    }

    void vistas_y_filtros() {
        struct Caso {
            const char* nombre;
            VistaZona vista;
            QString estado, ciudad, zona, vendedor, tipo;
            double subtotal;
            QString primer_bloque;
        };
        const std::vector<Caso> casos = {
            {"articulos", VistaZona::Articulos, {}, {}, {}, {}, {}, 250, QStringLiteral("Arroz")},
            {"division", VistaZona::Division, {}, {}, {}, {}, {}, 250, QStringLiteral("Mayor")},
            {"clasificacion", VistaZona::Clasificacion, {}, {}, {}, {}, {}, 250, QStringLiteral("Premium")},
            {"estado", VistaZona::Zona, QStringLiteral("901"), {}, {}, {}, {}, 190, QStringLiteral("Norte")},
            {"ciudad", VistaZona::Zona, {}, QStringLiteral("902"), {}, {}, {}, 40, QStringLiteral("Norte")},
            {"zona", VistaZona::Zona, {}, {}, QStringLiteral("2"), {}, {}, 60, QStringLiteral("Sur")},
            {"nota de credito", VistaZona::Zona, {}, {}, {}, {}, QStringLiteral("X2"), -100, QStringLiteral("Norte")},
            {"otro vendedor", VistaZona::Zona, {}, {}, {}, QStringLiteral("8"), {}, 0, QString()},
        };
        for (const Caso& c : casos) {
            FiltrosVentasZona f = filtros(c.vista);
            f.estado = c.estado;
            f.ciudad = c.ciudad;
            f.zona = c.zona;
            f.vendedor = c.vendedor;
            f.tipo_doc = c.tipo;
            Hoja h;
            const TotalesVentasZona t = generar_reporte_zonas(conexion(), h, f, QStringLiteral("x"));
            QVERIFY2(qAbs(t.subtotal - c.subtotal) < 0.005, c.nombre);
            if (c.primer_bloque.isEmpty()) {
                QCOMPARE(h.texto(1, 7), QStringLiteral("No hay información que visualizar"));
                QCOMPARE(h.texto(3, 8), QStringLiteral("TOTAL GENERAL "));
                QCOMPARE(h.texto(3, 9), QStringLiteral("TOTAL GENERAL "));
                QCOMPARE(h.texto(10, 9), mascara(0.0));
            } else {
                QCOMPARE(h.texto(2, 7), c.primer_bloque);
            }
        }
        // under "División" column 4 shows the zone; the client without a state comes first
        Hoja d;
        generar_reporte_zonas(conexion(), d, filtros(VistaZona::Division), QStringLiteral("División"));
        QCOMPARE(d.texto(4, 9), QStringLiteral("Sur"));
        QCOMPARE(d.texto(4, 10), QStringLiteral("Norte"));
    }

    void detalle_de_documentos() {
        Hoja h;
        generar_reporte_zonas(conexion(), h, filtros(VistaZona::Zona, false), QStringLiteral("Zona"));
        QCOMPARE(h.columnas(), 9);
        QCOMPARE(h.texto(1, 7), QStringLiteral("1 Norte"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("Clasificación"));
        // the heading and the titles bold in the sheet's type size, the titles before the figures
        // where the sheet leaves them
        QVERIFY(h.estilo(1, 7).negrita);
        QCOMPARE(h.estilo(1, 7).tamano, 10.0);
        for (int col = 1; col <= 9; ++col) {
            QCOMPARE(h.estilo(col, 8).color_fondo, QColor(227, 227, 227));
            QCOMPARE(h.estilo(col, 8).alineacion_h, col >= 5 ? AlineacionH::Derecha : AlineacionH::General);
            QCOMPARE(h.estilo(col, 8).tamano, 10.0);
        }
        // the quantity and the price as wide as the subtotal, whose width and the amounts' the
        // titles leave as they were
        QCOMPARE(h.ancho_columna(2), 25.0);
        for (int col = 5; col <= 9; ++col) QCOMPARE(h.ancho_columna(col), Hoja::ancho_predeterminado);
        QCOMPARE(h.texto(1, 9), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("05/03/2025 - Cliente C1"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("X2 3"));
        QCOMPARE(h.texto(7, 11), mascara(-100.0));
        QCOMPARE(h.texto(3, 12), QStringLiteral("TOTAL GENERAL NORTE"));
        QVERIFY(h.estilo(3, 12).negrita);
        QCOMPARE(h.estilo(3, 12).tamano, 10.0);
        QCOMPARE(h.texto(7, 12), mascara(150.0));
        QCOMPARE(h.texto(1, 13), QString());  // one blank row after each block
        QCOMPARE(h.texto(1, 14), QStringLiteral("1 Norte"));  // the same zone in another city
        QCOMPARE(h.texto(1, 16), QStringLiteral("X1 2"));
        QCOMPARE(h.texto(6, 16), mascara(40.0));  // dollar rate 4
        QCOMPARE(fila(h, 1, QStringLiteral("X1 5")), 0);
        QCOMPARE(fila(h, 1, QStringLiteral("X3 4")), 0);
        const int g = fila(h, 1, QStringLiteral("Verificar los siguientes clientes (Estado, Ciudad, Zonas, Vendedor, División, Clasificación)"));
        QVERIFY(g > 3);
        QCOMPARE(h.texto(3, g - 3), QStringLiteral("TOTAL GENERAL "));
        QCOMPARE(h.texto(7, g - 3), mascara(250.0));
    }

    // The lines of one document come together in the order they were entered, on both back
    // ends: an earlier day first, a number shared by another type on the same day after it.
    void lineas_de_un_documento_en_su_orden() {
        auto linea = [](const QString& tipo, int numero, const QString& art, double cantidad, double precio) {
            sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                               "VALUES (?, ?, ?, ?, 'G', ?, ?, 16)"),
                {tipo, numero, art, art, cantidad, precio});
        };
        auto documento = [](const QString& tipo, int numero, int dia) {
            sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, fecha_emision, fecha_vence, subtotal, texcenta, "
                               "tiva, total, dolar, status) VALUES (?, ?, ?, 'J', 'C1', ?, ?, 0, 0, 0, 0, 0, 'PENDIENTE')"),
                {tipo, numero, QString::number(numero), QDate(2025, 4, dia), QDate(2025, 4, dia)});
        };
        documento(QStringLiteral("X1"), 20, 10);
        linea(QStringLiteral("X1"), 20, QStringLiteral("A2"), 4, 5);
        linea(QStringLiteral("X1"), 20, QStringLiteral("A1"), 3, 30);
        linea(QStringLiteral("X1"), 20, QStringLiteral("A2"), 1, 7);
        documento(QStringLiteral("X2"), 20, 10);
        linea(QStringLiteral("X2"), 20, QStringLiteral("A1"), 1, 2);
        linea(QStringLiteral("X1"), 20, QStringLiteral("A1"), 2, 11);  // entered after the credit note's line
        documento(QStringLiteral("X1"), 21, 9);
        linea(QStringLiteral("X1"), 21, QStringLiteral("A1"), 1, 9);
        FiltrosVentasZona f = filtros(VistaZona::Zona, false);
        f.desde = QDate(2025, 4, 1);
        f.hasta = QDate(2025, 4, 30);
        const std::vector<LineaVentasZona> ls = lineas_ventas_zona(conexion(), f);
        QStringList vistas;
        for (const LineaVentasZona& l : ls) vistas << QStringLiteral("%1 %2 %3x%4").arg(l.tipo_doc, l.numero).arg(l.cantidad).arg(l.precio);
        QCOMPARE(vistas, QStringList({QStringLiteral("X1 21 1x9"), QStringLiteral("X1 20 4x5"), QStringLiteral("X1 20 3x30"),
                                      QStringLiteral("X1 20 1x7"), QStringLiteral("X1 20 2x11"), QStringLiteral("X2 20 -1x2")}));
        // the sheet shows them in that order under their zone, with the block's total from all of them
        Hoja h;
        const TotalesVentasZona t = generar_reporte_zonas(conexion(), h, f, QStringLiteral("Zona"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("X1 21"));
        QCOMPARE(h.texto(6, 10), mascara(5.0));
        QCOMPARE(h.texto(6, 11), mascara(30.0));
        QCOMPARE(h.texto(6, 12), mascara(7.0));
        QCOMPARE(h.texto(6, 13), mascara(11.0));
        QCOMPARE(h.texto(1, 14), QStringLiteral("X2 20"));
        QCOMPARE(h.texto(6, 14), mascara(2.0));  // the credit note's price as stored
        QCOMPARE(h.texto(7, 14), mascara(-2.0));
        QCOMPARE(h.texto(7, 15), mascara(9.0 + 20 + 90 + 7 - 2 + 22));
        QCOMPARE_MONTO(t.subtotal, 146.0);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (20, 21)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (20, 21)"));
    }

    void articulo_escrito_de_otra_forma() {
        // a line that spells the article's code in small letters belongs to the article's row:
        // every block's lines add up to its row
        venta(QStringLiteral("X1"), 22, QStringLiteral("C1"), 10, QStringLiteral("PENDIENTE"), 0, QStringLiteral("a1"), 1, 5, 0);
        const FiltrosVentasZona f = filtros(VistaZona::Articulos, false);
        const std::vector<FilaVentasZona> filas = seleccion_ventas_zona(conexion(), f);
        const std::vector<LineaVentasZona> lineas = lineas_ventas_zona(conexion(), f);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 22"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 22"));
        QVERIFY(!filas.empty());
        for (const FilaVentasZona& r : filas) {
            double suma = 0;
            for (const LineaVentasZona& l : lineas)
                if (l.clave == r.clave) suma += l.subtotal;
            QCOMPARE_MONTO(suma, r.subtotal);
        }
    }

    void ventana() {
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto* w = new FrmVtaxZona;
        sesion().usuario_sede_nombre = sede;
        QCOMPARE(w->DTPDesde->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        QVERIFY(w->chkResumido->isChecked());
        QCOMPARE(w->cmbAgrupar->currentText(), QStringLiteral("Zona"));
        QCOMPARE(w->cmbzona->count(), 4);  // "(Todos)" and every zone
        const int llano = w->cmbEdo->findText(QStringLiteral("Llano Alto"), Qt::MatchStartsWith);
        QVERIFY(llano > 0);
        // the program's own change of the state or the city refills the lists below it
        w->cmbEdo->setCurrentIndex(llano);
        QCOMPARE(w->cmbciu->count(), 3);
        const int maracaibo = w->cmbciu->findText(QStringLiteral("Puerto Uno"), Qt::MatchStartsWith);
        w->cmbciu->setCurrentIndex(maracaibo);
        // the city's zones and the zones without a city
        QCOMPARE(w->cmbzona->count(), 3);
        QVERIFY(w->cmbzona->findText(QStringLiteral("Este"), Qt::MatchStartsWith) < 0);
        w->cmbEdo->setCurrentIndex(llano);
        w->cmbciu->setCurrentIndex(0);
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().subtotal, 190.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Seleccionó Ventas por Zonas / Centro")}), 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {QStringLiteral("Entró Ventas por Zonas / Centro")}), 1.0);
        delete w;
    }
};

MORVEL_TEST_DB(PruebaVentasZonas)
#include "prueba_ventas_zonas.moc"
