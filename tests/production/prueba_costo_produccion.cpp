// The production cost of a bill in its two layouts, against figures worked by hand, and the
// production cost window's checks.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "inventory/consultas_costo.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "production/costo_produccion.h"
#include "production/formulas.h"
#include "production/frm_costo_prod.h"
#include "production/rutinas_produccion.h"
#include "tests/production/datos_produccion.h"
#include "core/ui/formularios.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <cmath>
#include <cstring>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

struct Caso {
    int almacen = 0;
    int bill = 0;
};

// Components per 10 units of PT: 8 HAR, 0.25 SAL, 2 AZU and 1 XX (XX has no default warehouse).
// Entries: HAR 100 at 2 then 50 at 3 (135 go out), SAL 10 at 1, AZU 5 at 4. PT last sold at 12.
Caso preparar() {
    Caso c;
    c.almacen = almacen_prod(QStringLiteral("Planta"));
    const int kg = unidad_prod(QStringLiteral("KG"));
    const int maq = maquina_prod(QStringLiteral("M1"), QStringLiteral("Horno"));
    articulo_prod(QStringLiteral("PT"), QStringLiteral("Pan"), c.almacen);
    for (const char* a : {"HAR", "SAL", "AZU"}) articulo_prod(QLatin1String(a), QLatin1String(a), c.almacen);
    articulo_prod(QStringLiteral("XX"), QStringLiteral("Sin almacén"), 0);
    const QDate h = hoy();
    movimiento_prod(c.almacen, 1, h.addDays(-10), QStringLiteral("HAR"), 100, 2);
    movimiento_prod(c.almacen, 1, h.addDays(-5), QStringLiteral("HAR"), 50, 3);
    movimiento_prod(c.almacen, -1, h.addDays(-4), QStringLiteral("HAR"), 135, 0);
    movimiento_prod(c.almacen, 1, h.addDays(-5), QStringLiteral("SAL"), 10, 1);
    movimiento_prod(c.almacen, 1, h.addDays(-5), QStringLiteral("AZU"), 5, 4);
    Conexion& db = conexion();
    db.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial) VALUES ('V', '1', 'Cliente')"));
    const QString tipo = valor_prod(QStringLiteral("SELECT MIN(td_tipo) FROM tipo_doc")).toString();
    db.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, factor) "
                               "VALUES (?, 1, 'V', '1', ?, 'PENDIENTE', 0)"),
                {tipo, h.addDays(-1)});
    db.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, fecha, id_cod_alm) "
                               "VALUES (?, 1, 'PT', 'Pan', 1, 12, ?, ?)"),
                {tipo, h.addDays(-1), c.almacen});
    Formula f;
    f.enc_art = QStringLiteral("PT");
    f.enc_maq = maq;
    f.enc_cant = 10;
    f.enc_uni = kg;
    f.enc_obser = QStringLiteral("Pan");
    f.renglones = {{0, QStringLiteral("HAR"), QStringLiteral("Harina"), kg, 8, false, false},
                   {0, QStringLiteral("SAL"), QStringLiteral("Sal"), kg, 0.25, false, false},
                   {0, QStringLiteral("AZU"), QStringLiteral("Azúcar"), kg, 2, false, false},
                   {0, QStringLiteral("XX"), QStringLiteral("Sin almacén"), kg, 1, false, false}};
    c.bill = guardar_formula(f);
    return c;
}

// Figures read back from float columns of the server agree to 5 significant digits.
bool cerca(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(b)); }

// The sheet row of each component code (rows 8 on).
QHash<QString, int> filas(const Hoja& h) {
    QHash<QString, int> r;
    for (int f = 8; f <= h.filas(); ++f) r.insert(h.texto(1, f), f);
    return r;
}

}  // namespace

class PruebaCostoProduccion : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_produccion(); }
    void cleanup() { guion().verificar(); }

    void costo_a_mano() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        Hoja h;
        llenar_costo_produccion(h, PeticionCosto{c.bill, QString::number(c.bill), QStringLiteral("Pan / Nro Lote: 1"), 25, 0, hoy()});
        QCOMPARE(h.columnas(), 9);
        QVERIFY(h.texto(1, 4).contains(QStringLiteral("Costo de producción")));
        QCOMPARE(h.texto(1, 6), QStringLiteral("%1 Pan / Nro Lote: 1").arg(c.bill));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Costo Prom"));
        const QHash<QString, int> r = filas(h);
        QVERIFY(!r.contains(QStringLiteral("XX")));  // no default warehouse: left out
        QCOMPARE(h.filas(), 12);                     // 3 components, totals and price rows
        struct Fila {
            const char* codigo;
            double cantidad, promedio, total_prom, ultimo, total_ult, variacion;
        };
        const Fila esperadas[] = {{"HAR", 20, 350.0 / 150, 20 * 350.0 / 150, 3, 60, 20 * 350.0 / 150 - 60},
                                  {"SAL", 0.625, 1, 0.625, 1, 0.625, 0},
                                  {"AZU", 5, 4, 20, 4, 20, 0}};
        for (const Fila& f : esperadas) {
            const int n = r.value(QLatin1String(f.codigo));
            QVERIFY2(n >= 8, f.codigo);
            const double valores[] = {f.cantidad, f.promedio, f.total_prom, f.ultimo, f.total_ult, f.variacion};
            for (int col = 4; col <= 9; ++col)
                QVERIFY2(cerca(h.numero(col, n), valores[col - 4]),
                         qPrintable(QStringLiteral("%1 col %2: %3").arg(QLatin1String(f.codigo)).arg(col).arg(h.numero(col, n))));
        }
        QCOMPARE(h.texto(3, 11), QStringLiteral("Total General:"));
        const double totales[] = {25.625, 350.0 / 150 + 5, 20 * 350.0 / 150 + 20.625, 8, 80.625, 20 * 350.0 / 150 - 60};
        for (int col = 4; col <= 9; ++col)
            QVERIFY2(cerca(h.numero(col, 11), totales[col - 4]),
                     qPrintable(QStringLiteral("total col %1: %2").arg(col).arg(h.numero(col, 11))));
        QCOMPARE(h.texto(1, 12), QStringLiteral("Ult. Precio de Venta"));
        QCOMPARE(h.numero(3, 12), 12.0);
        QCOMPARE(h.numero(4, 12), 300.0);
    }

    // The costs of all the components come out as each article's own queries give them, bit for
    // bit: quantities that do not add up exactly in binary, several prices on the newest day, an
    // unconfirmed entry, an entry after the day, another warehouse, a component twice in the bill,
    // one without entries, and a code of the bill spelt in other capitals.
    void costos_agrupados_como_por_articulo() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        Conexion& db = conexion();
        const QDate h = hoy();
        const int otro = almacen_prod(QStringLiteral("Otro"));
        const double cantidades[] = {0.1, 0.7, 2.35, 0.3, 1.9};
        const double precios[] = {1.1, 2.3, 0.7, 3.3, 0.45};
        for (int i = 0; i < 5; ++i)
            movimiento_prod(i % 2 ? otro : c.almacen, 1, h.addDays(-9 + i), QStringLiteral("HAR"), cantidades[i], precios[i]);
        movimiento_prod(c.almacen, 1, h.addDays(-5), QStringLiteral("SAL"), 0.35, 1.5);
        movimiento_prod(c.almacen, 1, h.addDays(-5), QStringLiteral("SAL"), 0.15, 0.5);
        const int sin_confirmar = movimiento_prod(c.almacen, 1, h.addDays(-1), QStringLiteral("AZU"), 3, 9);
        db.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = ? AND mi_tipo_mov = 1"), {sin_confirmar});
        movimiento_prod(c.almacen, 1, h.addDays(1), QStringLiteral("HAR"), 4, 7);
        articulo_prod(QStringLiteral("NUEVO"), QStringLiteral("Sin entradas"), c.almacen);
        db.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (?, 'HAR', 'otra', 1, 2), "
                                   "(?, 'NUEVO', 'nuevo', 1, 1)"),
                    {c.bill, c.bill});
        db.ejecutar(QStringLiteral("UPDATE rencomponente SET ren_art = 'azu' WHERE ren_com = ? AND ren_art = 'AZU'"), {c.bill});

        Hoja hoja;
        llenar_costo_produccion(hoja, PeticionCosto{c.bill, QString::number(c.bill), QStringLiteral("Pan"), 25, 0, h});
        int vistas = 0;
        for (int f = 8; f <= hoja.filas() && !hoja.texto(1, f).isEmpty(); ++f, ++vistas) {
            const QString codigo = hoja.texto(1, f);
            const double esperados[] = {costo_promedio_entradas_a_fecha(codigo, h), ultimo_costo_entrada_a_fecha(codigo, h)};
            const double obtenidos[] = {hoja.numero(5, f), hoja.numero(7, f)};
            for (int i = 0; i < 2; ++i)
                QVERIFY2(std::memcmp(&esperados[i], &obtenidos[i], sizeof(double)) == 0,
                         qPrintable(QStringLiteral("%1: %2 en lugar de %3").arg(codigo).arg(obtenidos[i], 0, 'g', 17).arg(esperados[i], 0, 'g', 17)));
        }
        QCOMPARE(vistas, 5);
        const QHash<QString, int> r = filas(hoja);
        QCOMPARE(hoja.numero(7, r.value(QStringLiteral("SAL"))), 1.5);
        QCOMPARE(hoja.numero(7, r.value(QStringLiteral("azu"))), 4.0);
        QCOMPARE(hoja.numero(5, r.value(QStringLiteral("NUEVO"))), 0.0);
    }

    // The units come with the bill's lines and the product's latest sale price in one read: each as
    // the lookup by unit and the price routine give them, at two days (a later sale, a tie on the
    // date at a higher price, a sale at 0 and another article's sale around them).
    void unidades_y_ultimo_precio_de_venta() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        Conexion& db = conexion();
        const QDate h = hoy();
        const int gr = unidad_prod(QStringLiteral("GR"));
        db.ejecutar(QStringLiteral("UPDATE rencomponente SET ren_uni = ? WHERE ren_com = ? AND ren_art = 'SAL'"), {gr, c.bill});
        const QString tipo = valor_prod(QStringLiteral("SELECT MIN(td_tipo) FROM tipo_doc")).toString();
        struct Venta {
            int numero;
            const char* articulo;
            int dias;
            double precio;
        };
        for (const Venta& v : {Venta{2, "PT", -1, 15}, Venta{3, "PT", 2, 99}, Venta{4, "PT", 0, 0}, Venta{5, "SAL", 0, 50}}) {
            db.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, status, factor) "
                                       "VALUES (?, ?, 'V', '1', ?, 'PENDIENTE', 0)"),
                        {tipo, v.numero, h.addDays(v.dias)});
            db.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, fecha, id_cod_alm) "
                                       "VALUES (?, ?, ?, 'x', 1, ?, ?, ?)"),
                        {tipo, v.numero, QLatin1String(v.articulo), v.precio, h.addDays(v.dias), c.almacen});
        }
        for (const auto& [dia, precio] : {std::pair{h, 15.0}, std::pair{h.addDays(3), 99.0}}) {
            Hoja hoja;
            llenar_costo_produccion(hoja, PeticionCosto{c.bill, QString::number(c.bill), QStringLiteral("Pan"), 25, 0, dia});
            const int fila = hoja.filas();
            QCOMPARE(hoja.texto(1, fila), QStringLiteral("Ult. Precio de Venta"));
            QCOMPARE(hoja.numero(3, fila), precio);
            QCOMPARE(hoja.numero(3, fila), ultimo_precio_venta_a_fecha(buscar_producto_formula(c.bill), dia));
            QCOMPARE(hoja.numero(4, fila), 25 * precio);
            const QHash<QString, int> r = filas(hoja);
            QCOMPARE(hoja.texto(3, r.value(QStringLiteral("SAL"))), QStringLiteral("GR"));
            QCOMPARE(hoja.texto(3, r.value(QStringLiteral("HAR"))), QStringLiteral("KG"));
        }
    }

    void existencias_a_mano() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        Hoja h;
        llenar_costo_produccion(h, PeticionCosto{c.bill, QString::number(c.bill), QStringLiteral("Pan"), 25, c.almacen, hoy()});
        QCOMPARE(h.columnas(), 7);
        QVERIFY(h.texto(1, 4).contains(QStringLiteral("Costo de Producción por Almacenes")));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Existencia en Almacén"));
        const QHash<QString, int> r = filas(h);
        QCOMPARE(r.size(), 3);
        // HAR: 15 held, 20 needed; SAL: 10 held, 0.625 needed; AZU: exactly the 5 needed.
        const int har = r.value(QStringLiteral("HAR")), sal = r.value(QStringLiteral("SAL")), azu = r.value(QStringLiteral("AZU"));
        QCOMPARE(h.numero(5, har), 15.0);
        QCOMPARE(h.numero(6, har), -5.0);
        QCOMPARE(h.texto(7, har), QStringLiteral("Verificar"));
        QCOMPARE(h.estilo(1, har).color_fondo, QColor(255, 255, 0));
        QCOMPARE(h.numero(6, sal), 9.375);
        QCOMPARE(h.texto(7, sal), QStringLiteral("Aprobado"));
        QVERIFY(!h.estilo(1, sal).color_fondo.isValid());
        QCOMPARE(h.numero(6, azu), 0.0);
        QCOMPARE(h.texto(7, azu), QStringLiteral("Verificar"));
        QVERIFY(!h.estilo(1, azu).color_fondo.isValid());
        // In another warehouse nothing is held.
        const int otro = almacen_prod(QStringLiteral("Otro"));
        llenar_costo_produccion(h, PeticionCosto{c.bill, QString::number(c.bill), QStringLiteral("Pan"), 25, otro, hoy()});
        QCOMPARE(h.numero(5, filas(h).value(QStringLiteral("SAL"))), 0.0);
    }

    void ventana_y_cantidad_base_cero() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        FrmCostoProd f;
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un producto"));
        f.VerReporte();
        f.txtcodart_bill->setText(QString::number(c.bill));
        f.txtCantidad->setText(QStringLiteral("abc"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar una cantidad a producir"));
        f.VerReporte();
        guion().verificar();
        // A typed number is the bill; "25,5" in the regional form.
        f.txtCantidad->setText(QStringLiteral("25,5"));
        f.VerReporte();
        QCOMPARE(f.hoja().numero(4, filas(f.hoja()).value(QStringLiteral("HAR"))), 20.4);
        QCOMPARE(traspaso_produccion().produccion_componente, c.bill);
        // A bill whose base quantity is 0: the division fails at the first component row, in
        // both layouts; the sheet keeps its heading and the two rows above the components.
        conexion().ejecutar(QStringLiteral("UPDATE enccomponente SET enc_cant = 0 WHERE enc_id = ?"), {c.bill});
        for (const int almacen : {0, 1}) {
            f.cmbAlmacen->setCurrentIndex(almacen);
            guion().esperar_mensaje(QStringLiteral("División por cero"));
            f.VerReporte();
            guion().verificar();
            QCOMPARE(f.hoja().filas(), 7);
            QCOMPARE(f.hoja().texto(1, 7), QStringLiteral("Código"));
            QCOMPARE(f.hoja().columnas(), almacen ? 7 : 9);
        }
        // The components cannot be read: the new heading stands, none of the earlier rows.
        conexion().ejecutar(QStringLiteral("UPDATE enccomponente SET enc_cant = 1 WHERE enc_id = ?"), {c.bill});
        f.cmbAlmacen->setCurrentIndex(0);
        f.VerReporte();
        QVERIFY(f.hoja().filas() > 8);
        conexion().ejecutar(QStringLiteral("ALTER TABLE rencomponente RENAME TO rencomponente_fuera"));
        f.cmbAlmacen->setCurrentIndex(1);
        guion().esperar_mensaje();
        f.VerReporte();
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE rencomponente_fuera RENAME TO rencomponente"));
        QCOMPARE(f.hoja().filas(), 7);
        QCOMPARE(f.hoja().columnas(), 7);
        QCOMPARE(f.hoja().texto(5, 7), QStringLiteral("Existencia en Almacén"));
    }

    // Enter, or F4 released, in "Código:" is the search of the bills (kind 21) with the box's
    // text; a choice puts the bill and its description in, none leaves the box as typed.
    void buscar_la_formula_desde_el_codigo() {
        EmpresaPrueba e(Esquema::Completa);
        const Caso c = preparar();
        registrar_formulario(QStringLiteral("FrmBPro"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBPro"));
            return d;
        });
        FrmCostoProd f;
        QStringList pedidos;
        for (const int tecla : {int(Qt::Key_Return), int(Qt::Key_F4)}) {
            for (const bool elige : {false, true}) {
                f.txtcodart_bill->setText(QStringLiteral("Pa"));
                f.txtdescrip->clear();
                guion().responder_modal(
                    [&](QDialog&) {
                        pedidos << QStringLiteral("%1 %2").arg(traspaso().busqueda_tipo).arg(traspaso().busqueda_texto);
                        if (elige) traspaso().busqueda_valor2 = QString::number(c.bill);
                        return int(elige ? QDialog::Accepted : QDialog::Rejected);
                    },
                    QStringLiteral("FrmBPro"));
                QTest::keyClick(f.txtcodart_bill, Qt::Key(tecla));
                guion().verificar();
                QCOMPARE(f.txtcodart_bill->text(), elige ? QString::number(c.bill) : QStringLiteral("Pa"));
                QCOMPARE(f.txtdescrip->text(), elige ? describir_formula_produccion(c.bill) : QString());
                if (elige) QCOMPARE(traspaso_produccion().produccion_componente, c.bill);
            }
        }
        QCOMPARE(pedidos, (QStringList{"21 Pa", "21 Pa", "21 Pa", "21 Pa"}));
    }
};

MORVEL_TEST_DB(PruebaCostoProduccion)
#include "prueba_costo_produccion.moc"
