// Posting sales and purchase documents to stock, the surgery material, and the quantities that
// later documents have taken.
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/inventario_documentos.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos.h"
#include "core/valores.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/movimientos_manuales.h"
#include "inventory/saldos_inventario.h"
#include "inventory/transferencias.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/otra_estacion.h"

#include <QThread>

#include <cmath>
#include <tuple>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate d1(2025, 3, 1), d5(2025, 3, 5);
const QString FV = QStringLiteral("FV");

double cantidad_movida(const QString& articulo, int signo) {
    return a_doble(valor(QStringLiteral("SELECT SUM(mid_cantidad) FROM det_mov_inv WHERE mid_cod_art = ? AND mid_tipo_mov = ?"),
                         {articulo, signo}));
}

int movimientos_documento(const QString& tipo) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = ?"), {tipo});
}

void compra(const QString& numero, double fletes, double factor) {
    Conexion& c = conexion();
    if (contar(QStringLiteral("SELECT COUNT(*) FROM proveedor WHERE codprov = 'P1'")) == 0)
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor')"));
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fletes, factor) "
                              "VALUES ('FC', ?, 'P1', ?, ?, ?)"),
               {numero, d5, fletes, factor});
}

void renglon_compra(const QString& numero, const QString& articulo, double cantidad, double precio, int almacen, double aduana) {
    conexion().ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, "
                                       "id_cod_alm, total_aduana) VALUES ('FC', ?, 'P1', ?, ?, ?, ?, ?, ?)"),
                        {numero, articulo, articulo, cantidad, precio, almacen, aduana});
}

// The purchases' movement lines (article, quantity, price and average, to the last bit) in line
// order, then each article's stored stock and average: the rows of the purchases numbered
// `numeros` (an SQL list of texts).
QStringList figuras_compras(const QString& numeros, const QStringList& articulos) {
    const auto exacto = [](double x) { return QString::number(x, 'g', 17); };
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
                            "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                            "WHERE e.mi_nro_fc IN (%1) ORDER BY d.mid_id")
                 .arg(numeros));
    for (; !rs.eof(); rs.siguiente())
        r << rs.texto(QStringLiteral("mid_cod_art")) + QLatin1Char('|') + exacto(rs.doble(QStringLiteral("mid_cantidad"))) + QLatin1Char('|') +
                 exacto(rs.doble(QStringLiteral("mid_precio"))) + QLatin1Char('|') + exacto(rs.doble(QStringLiteral("mid_precio_prom")));
    for (const QString& a : articulos) r << a + QLatin1Char('|') + exacto(existencia_guardada(a)) + QLatin1Char('|') + exacto(pro_costo(a));
    return r;
}

// The movements of the purchases numbered `numeros` (an SQL list of texts) removed and the
// articles' stored stock and average put back as `antes` (in the order of `articulos`).
void quitar_compras(const QString& numeros, const QStringList& articulos, const std::vector<std::pair<double, double>>& antes) {
    Conexion& c = conexion();
    const QString suyos = QStringLiteral(" WHERE mi_nro_fc IN (%1)").arg(numeros);
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv") + suyos + QLatin1Char(')'));
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv") + suyos);
    for (qsizetype i = 0; i < articulos.size(); ++i)
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                   {antes[size_t(i)].first, antes[size_t(i)].second, articulos[i]});
}

// The movement lines written, in the order written (their ids): the document's number (a
// purchase's or a sale's), the movement's place among those opened (its number from the first
// one's) and warehouse, and the line's article and quantity.
QStringList movimientos_escritos() {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COALESCE(e.mi_nro_fc, ''), e.mi_nro_fv, e.mi_id - (SELECT MIN(mi_id) FROM enc_mov_inv), e.mi_cod_alm, "
                            "d.mid_cod_art, d.mid_cantidad FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                            "AND e.mi_cod_alm = d.mid_cod_alm ORDER BY d.mid_id"));
    for (; !rs.eof(); rs.siguiente()) {
        QStringList campos;
        for (int i = 0; i < 5; ++i) campos << a_texto(rs.campo(i));
        r << campos.join(QLatin1Char('|')) + QLatin1Char('|') + QString::number(a_doble(rs.campo(5)), 'g', 17);
    }
    return r;
}

// The same rows as expected: for each document, its movements in the order given, each with its
// lines (article and quantity).
struct MovimientoEsperado {
    QString compra;
    int venta = 0;
    int almacen = 0;
    std::vector<std::pair<QString, double>> lineas;
};
QStringList movimientos_esperados(const std::vector<MovimientoEsperado>& movimientos) {
    QStringList r;
    int i = 0;
    for (const MovimientoEsperado& m : movimientos) {
        for (const auto& [articulo, cantidad] : m.lineas)
            r << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(m.compra, m.venta ? QString::number(m.venta) : QString()).arg(i).arg(m.almacen)
                     .arg(articulo, QString::number(cantidad, 'g', 17));
        ++i;
    }
    return r;
}

// What a save beside another workstation (whose movements are numbered 9000 and 9001) leaves, to
// the last bit: the lines of the other movements (article, warehouse, direction, quantity, price
// and average) in order, then each article's stored stock and average; each stored stock is
// checked against the sum of its movements.
void figuras_con_otra_estacion(QStringList& f, const QStringList& articulos) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mid_cod_art, mid_cod_alm, mid_tipo_mov, mid_cantidad, mid_precio, mid_precio_prom FROM det_mov_inv "
                            "WHERE mid_id_mov NOT IN (9000, 9001) ORDER BY mid_id"));
    for (; !rs.eof(); rs.siguiente()) {
        QStringList campos{a_texto(rs.campo(0))};
        for (int i = 1; i < 6; ++i) campos << QString::number(a_doble(rs.campo(i)), 'g', 17);
        f << campos.join(QLatin1Char('|'));
    }
    for (const QString& a : articulos) {
        QCOMPARE(existencia_total_articulo_a_fecha(a, hoy()), existencia_guardada(a));
        f << a + QLatin1Char('|') + QString::number(existencia_guardada(a), 'g', 17) + QLatin1Char('|') + QString::number(pro_costo(a), 'g', 17);
    }
}

// The articles (of A, B and C), with an entry on d1 in the warehouse of 100 of A at 4, 100 of B at
// 6 and 50 of C at 3, and worker 7.
void articulos_y_trabajador(const QStringList& articulos, int almacen) {
    const QHash<QString, std::pair<double, double>> entradas{
        {QStringLiteral("A"), {100, 4}}, {QStringLiteral("B"), {100, 6}}, {QStringLiteral("C"), {50, 3}}};
    for (const QString& a : articulos) articulo(a);
    for (const QString& a : articulos) movimiento(almacen, 1, d1, a, entradas.value(a).first, entradas.value(a).second);
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                       "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
}

// A transfer on d5 of 10 of A and 20 of B from the location "Principal" of one warehouse to that
// of another, by worker 7.
TransferenciaInventario transferencia_a_y_b(int salida, int entrada) {
    TransferenciaInventario t;
    t.almacen_salida = salida;
    t.ubicacion_salida = QStringLiteral("Principal");
    t.almacen_entrada = entrada;
    t.ubicacion_entrada = QStringLiteral("Principal");
    t.fecha = d5;
    t.trabajador = 7;
    t.lineas = {{QStringLiteral("A"), QStringLiteral("A"), {}, 10, 0, 4, true, {}},
                {QStringLiteral("B"), QStringLiteral("B"), {}, 20, 0, 6, true, {}}};
    return t;
}

}  // namespace

class PruebaDocumentos : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() {
        fijar_reloj(std::nullopt);
        guion().verificar();
    }

    // An invoice with lines in two warehouses and a service line; posted twice.
    void factura_en_dos_almacenes() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        articulo(QStringLiteral("S"), QStringLiteral("Servicio"));
        movimiento(w1, 1, d1, QStringLiteral("A"), 100, 4);
        movimiento(w2, 1, d1, QStringLiteral("B"), 100, 6);
        factura(FV, 45, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 45, QStringLiteral("A"), 2, 10, w1);
        renglon_venta(FV, 45, QStringLiteral("A"), 3, 10, w1, {}, 2.5);  // 2.5 in the warehouse unit
        renglon_venta(FV, 45, QStringLiteral("B"), 5, 10, w2);
        renglon_venta(FV, 45, QStringLiteral("S"), 1, 10, w1);
        QVERIFY(!hay_articulos_sin_almacen(FV, QStringLiteral("45"), QString()));

        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("45"), QStringLiteral("V 123"), true, d5, false, true));
        Recordset rs;
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' ORDER BY mi_id"));
        for (int alm : {w1, w2}) {
            QVERIFY(!rs.eof());
            QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm")), alm);
            QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), -1);
            QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral("Proceso Registrado desde ventas"));
            QCOMPARE(rs.entero(QStringLiteral("mi_clas")), 1);
            QCOMPARE(rs.entero(QStringLiteral("mi_mov")), 1);
            QCOMPARE(rs.entero(QStringLiteral("mi_confirmado")), -1);
            QCOMPARE(rs.texto(QStringLiteral("mi_id_tipo")), QStringLiteral("V"));
            QCOMPARE(rs.texto(QStringLiteral("mi_cod_cliente")), QStringLiteral("123"));
            QCOMPARE(rs.entero(QStringLiteral("mi_nro_fv")), 45);
            rs.siguiente();
        }
        QVERIFY(rs.eof());
        QCOMPARE(cantidad_movida(QStringLiteral("A"), -1), 4.5);
        QCOMPARE(cantidad_movida(QStringLiteral("B"), -1), 5.0);
        QCOMPARE(cantidad_movida(QStringLiteral("S"), -1), 0.0);
        // Exits leave at the average cost, from the sale location, and count in the stock.
        QCOMPARE(a_doble(valor(QStringLiteral("SELECT MAX(mid_precio) FROM det_mov_inv WHERE mid_cod_art = 'B' AND mid_tipo_mov = -1"))), 6.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_ubicacion IS NULL")), 0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 95.5);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 95.0);

        QVERIFY(documento_ya_inventariado(FV, QStringLiteral("45"), QStringLiteral("V 123"), true));
        QVERIFY(!documento_ya_inventariado(FV, QStringLiteral("45"), QStringLiteral("J 123"), true));
        // A second posting writes nothing.
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("45"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(movimientos_documento(FV), 2);
        // Reversed, it writes the opposite movements.
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("45"), QStringLiteral("V 123"), true, d5, true, true));
        QCOMPARE(cantidad_movida(QStringLiteral("A"), 1), 104.5);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 100.0);
        // Once annulled, the document is no longer posted.
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_tipo_doc = 'FV'"));
        QVERIFY(!documento_ya_inventariado(FV, QStringLiteral("45"), QStringLiteral("V 123"), true));
    }

    // Lines that would never count in stock are refused, and nothing of the document is written.
    void lineas_que_no_cuentan() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w3 = almacen(QStringLiteral("Sin venta"), 0, false);
        ubicacion(w3, QStringLiteral("Recepción"), 0, -1, 0);
        articulo(QStringLiteral("A"));
        movimiento(w1, 1, d1, QStringLiteral("A"), 100, 4);
        factura(FV, 46, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 46, QStringLiteral("A"), 1, 10, w1);
        renglon_venta(FV, 46, QStringLiteral("A"), 1, 10, w3);

        guion().esperar_mensaje(QStringLiteral("El almacén Sin venta no tiene una ubicación para venta; el artículo A no se puede inventariar"));
        QVERIFY(!registrar_inventario_documento(FV, QStringLiteral("46"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(movimientos_documento(FV), 0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 100.0);

        // In the caller's transaction the refusal reaches the caller, which rolls back.
        {
            Transaccion t(conexion());
            QVERIFY_THROWS_EXCEPTION(RechazoInventario, registrar_inventario_documento(FV, QStringLiteral("46"), QStringLiteral("V 123"),
                                                                                       true, d5, false, false));
        }
        QCOMPARE(movimientos_documento(FV), 0);

        // A stock line without warehouse.
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = NULL WHERE id_cod_alm = ?"), {w3});
        QVERIFY(hay_articulos_sin_almacen(FV, QStringLiteral("46"), QString()));
        guion().esperar_mensaje(QStringLiteral("Existen artículos sin almacén no se pueden inventariar"));
        QVERIFY(!registrar_inventario_documento(FV, QStringLiteral("46"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(movimientos_documento(FV), 0);

        // A line given location 0 (its warehouse had none for sale when it was entered) takes the
        // warehouse's sale location.
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = ?, id_ubicacion = 0"), {w1});
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("46"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 98.0);

        // A line's own location is taken by its name in the movement's warehouse: a name that the
        // warehouse lacks refuses the document (the line would never count), it is not replaced by
        // the warehouse's sale location.
        const int recepcion = contar(QStringLiteral("SELECT MAX(id_ubicacion) FROM ubicacion WHERE id_almacen = ?"), {w3});
        factura(FV, 47, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 47, QStringLiteral("A"), 1, 10, w1, recepcion);
        guion().esperar_mensaje(QStringLiteral("La ubicación Recepción no pertenece al almacén Uno; el artículo A no se puede inventariar"));
        QVERIFY(!registrar_inventario_documento(FV, QStringLiteral("47"), QStringLiteral("V 123"), true, d5, false, true));
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fv = 47")), 0);
        // The same name in the movement's warehouse takes that warehouse's location.
        const int recepcion_uno = ubicacion(w1, QStringLiteral("Recepción"), 0, -1, 0);
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("47"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                       "AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_nro_fv = 47 AND d.mid_id_ubicacion = ?"),
                        {recepcion_uno}),
                 1);
    }

    // A credit note brings the goods back at the previous average, which it leaves unchanged.
    void nota_de_credito() {
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(QStringLiteral("A"));
        movimiento(w1, 1, d1, QStringLiteral("A"), 10, 4);
        factura(QStringLiteral("NC"), 7, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(QStringLiteral("NC"), 7, QStringLiteral("A"), 2, 50, w1);
        QVERIFY(registrar_inventario_documento(QStringLiteral("NC"), QStringLiteral("7"), QStringLiteral("V 123"), true, d5, false, true));
        Recordset rs;
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT mid_tipo_mov, mid_precio, mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm WHERE e.mi_tipo_doc = 'NC'"));
        QCOMPARE(rs.entero(QStringLiteral("mid_tipo_mov")), 1);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio")), 4.0);
        QCOMPARE(rs.doble(QStringLiteral("mid_precio_prom")), 4.0);
        QCOMPARE(pro_costo(QStringLiteral("A")), 4.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 12.0);
    }

    // A kit sold as a service moves its stock components from their default warehouse; a stock
    // kit with the company's kit setting moves its components (two levels, unit conversion)
    // instead of itself.
    void kits() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w4 = almacen(QStringLiteral("Cuatro"));
        articulo(QStringLiteral("K"), QStringLiteral("Servicio"));
        articulo(QStringLiteral("C1"), QStringLiteral("Inventario"), 3, w4);
        articulo(QStringLiteral("C2"), QStringLiteral("Inventario"), 3, w4);
        articulo(QStringLiteral("C3"), QStringLiteral("Inventario"), 3, w4);
        articulo(QStringLiteral("P"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_uni = 1 WHERE codigo = 'C2'"));
        auto componente = [&](const char* kit, const char* comp, double cantidad, const QVariant& unidad = {}) {
            c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad, precio, cod_uni) VALUES (?, ?, ?, 1, ?)"),
                       {QString::fromLatin1(kit), QString::fromLatin1(comp), cantidad, unidad});
        };
        componente("K", "C1", 1);
        componente("K", "C2", 3);
        componente("P", "C1", 1);
        componente("P", "C2", 2, 2);
        componente("C1", "C3", 2);
        c.ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES ('C2', 1, 2, 12, 'Multiplica')"));

        factura(FV, 1, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 1, QStringLiteral("K"), 2, 10, w1);
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("1"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_cod_alm = ?"), {w4}), 1);
        QCOMPARE(cantidad_movida(QStringLiteral("C1"), -1), 2.0);
        QCOMPARE(cantidad_movida(QStringLiteral("C2"), -1), 6.0);
        QCOMPARE(cantidad_movida(QStringLiteral("C3"), -1), 0.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_ubicacion IS NULL")), 0);

        c.ejecutar(QStringLiteral("UPDATE empresa SET combos = -1"));
        factura(FV, 2, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 2, QStringLiteral("P"), 5, 10, w1);
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("2"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cod_art = 'P'")), 0);
        QCOMPARE(cantidad_movida(QStringLiteral("C1"), -1), 7.0);
        QCOMPARE(cantidad_movida(QStringLiteral("C3"), -1), 10.0);
        QCOMPARE(cantidad_movida(QStringLiteral("C2"), -1), 126.0);  // 6 + 5 x 2 x 12
        QCOMPARE(a_entero(valor(QStringLiteral("SELECT MIN(mid_cod_alm) FROM det_mov_inv WHERE mid_cod_art = 'C3'"))), w1);

        c.ejecutar(QStringLiteral("UPDATE empresa SET combos = 0"));
        factura(FV, 3, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 3, QStringLiteral("P"), 5, 10, w1);
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("3"), QStringLiteral("V 123"), true, d5, false, true));
        QCOMPARE(cantidad_movida(QStringLiteral("P"), -1), 5.0);
        QCOMPARE(cantidad_movida(QStringLiteral("C1"), -1), 12.0);
    }

    // Purchase costs carry the customs of the line and the freight spread by value.
    void compra_con_aduana_y_fletes() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        for (const char* n : {"100", "101"}) {
            const QString numero = QString::fromLatin1(n);
            compra(numero, 20, numero == QLatin1String("101") ? 2 : 0);
            renglon_compra(numero, QStringLiteral("A"), 10, 5, w1, 30);
            renglon_compra(numero, QStringLiteral("B"), 5, 10, w1, 0);
        }
        compra(QStringLiteral("F1"), 0, 0);
        c.ejecutar(QStringLiteral("INSERT INTO fletes (fl_td, fl_numero, fl_codprov, fl_td2, fl_numero2, fl_codprov2, fl_porc, fl_monto, "
                                  "fl_ajuste) VALUES ('FC', 'F1', 'P1', 'FC', '100', 'P1', 0, 0, 10), "
                                  "('FC', 'F1', 'P1', 'FC', '101', 'P1', 0.5, 20, 0)"));
        c.ejecutar(QStringLiteral("UPDATE empresa SET confirmar = 0"));

        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("100"), QStringLiteral("P1"), false, d5, false, true));
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("101"), QStringLiteral("P1"), false, d5, false, true));
        Recordset rs;
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT e.mi_nro_fc, e.mi_cod_prov, e.mi_clas, e.mi_confirmado, e.mi_comentario, e.mi_tipo_mov, "
                                "d.mid_cod_art, d.mid_precio, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm ORDER BY e.mi_id, d.mid_id"));
        const struct { const char* nro; const char* art; double precio; } esperado[] = {
            {"100", "A", 9.5}, {"100", "B", 13}, {"101", "A", 19}, {"101", "B", 26}};
        for (const auto& x : esperado) {
            QVERIFY(!rs.eof());
            QCOMPARE(rs.texto(QStringLiteral("mi_nro_fc")), QString::fromLatin1(x.nro));
            QCOMPARE(rs.texto(QStringLiteral("mid_cod_art")), QString::fromLatin1(x.art));
            QCOMPARE(rs.doble(QStringLiteral("mid_precio")), x.precio);
            QCOMPARE(rs.texto(QStringLiteral("mi_cod_prov")), QStringLiteral("P1"));
            QCOMPARE(rs.entero(QStringLiteral("mi_clas")), 2);
            QCOMPARE(rs.entero(QStringLiteral("mi_confirmado")), 0);
            QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), 1);
            QCOMPARE(rs.texto(QStringLiteral("mi_comentario")), QStringLiteral("Proceso Registrado desde compras"));
            rs.siguiente();
        }
        QVERIFY(documento_ya_inventariado(QStringLiteral("FC"), QStringLiteral("100"), QStringLiteral("P1"), false));
        QVERIFY(!documento_ya_inventariado(QStringLiteral("FC"), QStringLiteral("0100"), QStringLiteral("P1"), false));
    }

    // A purchase with lines in two warehouses posted as a run of its own reads its supplier,
    // type, company setting, warehouses and locations together; what it writes is what a run of
    // many documents writes: the supplier's address and phones, the confirmation, each line's
    // own location when it is one of the movement's warehouse (else the warehouse's first for
    // purchase or production) and its cost centre; a credit-note type goes out; a document
    // posted already is left alone.
    void compra_en_dos_almacenes_sola_y_en_lote() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int estante = ubicacion(w1, QStringLiteral("Estante"), 0, 0, 0);
        const int w2 = almacen(QStringLiteral("Dos"), 0, false);
        ubicacion(w2, QStringLiteral("Vitrina"), -1, 0, 0);
        ubicacion(w2, QStringLiteral("Recepción"), 0, 0, sesion().dialecto_verdadero);
        // (a line's own location is taken by its name in the movement's warehouse)
        ubicacion(w2, QStringLiteral("Estante"), 0, 0, 0);
        for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a));
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (descripcion) VALUES ('Taller')"));
        const qlonglong taller = c.ultimo_id();
        c.ejecutar(QStringLiteral("UPDATE empresa SET confirmar = 1"));
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nc = ? WHERE td_tipo = 'NC'"), {sesion().dialecto_verdadero});
        compra(QStringLiteral("200"), 0, 0);
        c.ejecutar(QStringLiteral("UPDATE proveedor SET direccion = 'Calle 9', tel1 = '0212', tel2 = '0414' WHERE codprov = 'P1'"));
        renglon_compra(QStringLiteral("200"), QStringLiteral("A"), 2, 10, w1, 0);
        renglon_compra(QStringLiteral("200"), QStringLiteral("B"), 3, 20, w1, 0);
        renglon_compra(QStringLiteral("200"), QStringLiteral("C"), 1, 5, w2, 0);
        renglon_compra(QStringLiteral("200"), QStringLiteral("A"), 1, 7, w2, 0);
        c.ejecutar(QStringLiteral("UPDATE rencompra SET id_ubicacion = ?, id_cc = ? WHERE codart IN ('B', 'C')"), {estante, taller});
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision) VALUES ('NC', '3', 'P1', ?)"), {d5});
        c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, id_cod_alm) "
                                  "VALUES ('NC', '3', 'P1', 'A', 'A', 1, 10, ?)"),
                   {w1});
        const QString movimientos = QStringLiteral(
            "SELECT e.mi_tipo_doc, e.mi_cod_alm, e.mi_tipo_mov, e.mi_dir, e.mi_tel, e.mi_confirmado, d.mid_cod_art, d.mid_cantidad, "
            "u.descripcion, COALESCE(d.mid_cc, 0) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov "
            "AND e.mi_cod_alm = d.mid_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion ORDER BY e.mi_id, d.mid_id");
        const auto filas = [&] {
            QStringList r;
            Recordset rs;
            rs.abrir(movimientos);
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos;
                for (int i = 0; i < 10; ++i) campos << a_texto(rs.campo(i));
                r << campos.join(QLatin1Char('|'));
            }
            return r;
        };
        const QString v = QString::number(sesion().dialecto_verdadero), t = QString::number(taller);
        const QString uno = QString::number(w1), dos = QString::number(w2);
        const QStringList esperado{
            "FC|" + uno + "|1|Calle 9|0212 / 0414|" + v + "|A|2|Principal|0",
            "FC|" + uno + "|1|Calle 9|0212 / 0414|" + v + "|B|3|Estante|" + t,
            "FC|" + dos + "|1|Calle 9|0212 / 0414|" + v + "|C|1|Estante|" + t,
            "FC|" + dos + "|1|Calle 9|0212 / 0414|" + v + "|A|1|Recepción|0",
            "NC|" + uno + "|-1|Calle 9|0212 / 0414|" + v + "|A|1|Principal|0"};
        const auto registrar = [&] {
            QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("200"), QStringLiteral("P1"), false, d5, false, true));
            QVERIFY(registrar_inventario_documento(QStringLiteral("NC"), QStringLiteral("3"), QStringLiteral("P1"), false, d5, false, true));
        };
        registrar();
        QCOMPARE(filas(), esperado);
        registrar();
        QCOMPARE(filas(), esperado);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 2.0);

        // the same documents posted in a run of many
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
        {
            LoteMovimientos lote;
            registrar();
        }
        QCOMPARE(filas(), esperado);
    }

    // A purchase posted alone takes, over a varied history, the stock and average a run of many
    // documents takes (and the plain queries give): the latest priced entry on or before its date
    // whether confirmed or not (of two on one day the later line), entries dated after it and
    // lines without location left out of its cost or stock as those queries leave them, and
    // whole and fractional quantities summed alike.
    void compra_sola_sobre_historia_variada() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        const QDate d2(2025, 3, 2), d3(2025, 3, 3), d4(2025, 3, 4), d20(2025, 3, 20);
        movimiento(w1, 1, d1, QStringLiteral("A"), 5, 10);
        movimiento(w1, -1, d2, QStringLiteral("A"), 1, 0);
        movimiento(w1, 1, d3, QStringLiteral("A"), 4, 60, true, QStringLiteral("Ninguna"));
        movimiento(w1, 1, d4, QStringLiteral("A"), 1, 40);
        movimiento(w1, 1, d4, QStringLiteral("A"), 1, 50);
        const int sin_confirmar = movimiento(w1, 1, d4, QStringLiteral("A"), 2, 30, false);
        movimiento(w1, 1, d20, QStringLiteral("A"), 6, 70);
        movimiento(w1, 1, d1, QStringLiteral("B"), 0.1, 10);
        movimiento(w1, 1, d1, QStringLiteral("B"), 0.2, 11);
        movimiento(w1, 1, d2, QStringLiteral("B"), 0.7, 12);
        movimiento(w1, -1, d2, QStringLiteral("B"), 0.3, 0);
        movimiento(w1, 1, d20, QStringLiteral("B"), 0.15, 13);
        // (one purchase of each article: whole quantities and fractional ones)
        compra(QStringLiteral("300"), 0, 0);
        renglon_compra(QStringLiteral("300"), QStringLiteral("A"), 2, 15, w1, 0);
        compra(QStringLiteral("301"), 0, 0);
        renglon_compra(QStringLiteral("301"), QStringLiteral("B"), 0.4, 9, w1, 0);
        c.ejecutar(QStringLiteral("UPDATE empresa SET confirmar = 1"));

        const auto figuras = [] { return figuras_compras(QStringLiteral("'300', '301'"), {QStringLiteral("A"), QStringLiteral("B")}); };
        // (the stock before the purchase: 5 - 1 + 1 + 1, the unconfirmed entry and the line
        // without location not counted; its cost: the unconfirmed entry, the last line of the 4th)
        const double anterior = a_doble(valor(QStringLiteral("SELECT mid_precio_prom FROM det_mov_inv WHERE mid_id_mov = ?"), {sin_confirmar}));
        QCOMPARE(existencia_total_articulo_a_fecha(QStringLiteral("A"), d5), 6.0);
        QCOMPARE(calcular_costo_promedio_anterior(QStringLiteral("A"), d5, 6, 15, 0, false, 0), anterior);
        const auto registrar = [] {
            for (const char* n : {"300", "301"})
                QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(n), QStringLiteral("P1"), false, d5, false, true));
        };
        registrar();
        const QStringList sola = figuras();
        QCOMPARE(sola.size(), 4);
        QVERIFY(sola[0].startsWith(QStringLiteral("A|2|15|")));
        // (MariaDB keeps the average to a few decimals)
        const double promedio = a_doble(valor(QStringLiteral("SELECT d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                                             "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                             "WHERE e.mi_nro_fc = '300' AND d.mid_cod_art = 'A'")));
        QCOMPARE(std::round(1e4 * promedio), std::round(1e4 * promedio_movil(anterior, 6, 2, 15)));
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 14.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), existencia_total_articulo_a_fecha(QStringLiteral("A"), hoy()));

        // the same purchase in a run of many, which reads every entry and the stock by day apart
        const QString suyas = QStringLiteral(" WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE mi_nro_fc IN ('300', '301'))");
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv") + suyas);
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_nro_fc IN ('300', '301')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = 0, pro_costo = 0"));
        {
            LoteMovimientos lote;
            registrar();
        }
        QCOMPARE(figuras(), sola);
    }

    // Lines whose article has no priced entry on or before the day take the cost the lookup
    // gives, read for the document at once: the price given when nothing else does, and the
    // average of a priced line adding stock on the day that is not an entry (an exit of a
    // negative quantity) when there is one; a priced entry after the day and an entry without
    // price on the day give nothing. A sale (the line's price given) and a purchase of lines
    // without price (the average before it) on those articles.
    void costos_sin_entradas_como_la_consulta() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
        for (const QString& a : articulos) articulo(a);
        const QDate d10(2025, 3, 10);
        movimiento(w1, -1, d5, QStringLiteral("B"), 2, 7);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = -2, mid_precio_prom = 9 WHERE mid_cod_art = 'B'"));
        movimiento(w1, 1, d10, QStringLiteral("C"), 3, 20);
        movimiento(w1, 1, d5, QStringLiteral("D"), 4, 0);
        QCOMPARE(calcular_costo_promedio_anterior(QStringLiteral("B"), d5, 0, 30, 0, false, 0), 9.0);

        factura(FV, 50, QStringLiteral("V"), QStringLiteral("123"), d5);
        for (const QString& a : articulos) renglon_venta(FV, 50, a, 1, 30, w1);
        std::vector<double> salida;
        for (const QString& a : articulos) salida.push_back(calcular_costo_promedio_anterior(a, d5, 0, 30, 0, false, 0));
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("50"), QStringLiteral("V 123"), true, d5, false, true));
        for (qsizetype i = 0; i < articulos.size(); ++i)
            QCOMPARE(a_doble(valor(QStringLiteral("SELECT d.mid_precio FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                                  "AND m.mi_cod_alm = d.mid_cod_alm WHERE m.mi_nro_fv = 50 AND d.mid_cod_art = ?"),
                                   {articulos[i]})),
                     salida[size_t(i)]);
        QCOMPARE(salida, (std::vector<double>{30, 9, 30, 30}));

        compra(QStringLiteral("500"), 0, 0);
        for (const QString& a : articulos) renglon_compra(QStringLiteral("500"), a, 2, 0, w1, 0);
        std::vector<double> promedios;
        for (const QString& a : articulos) {
            const double s = existencia_total_articulo_a_fecha(a, d5);
            promedios.push_back(promedio_movil(calcular_costo_promedio_anterior(a, d5, s, 0, 0, false, 0), s, 2, 0));
        }
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("500"), QStringLiteral("P1"), false, d5, false, true));
        const QStringList figuras = figuras_compras(QStringLiteral("'500'"), articulos);
        for (qsizetype i = 0; i < articulos.size(); ++i) {
            QVERIFY2(figuras[i].startsWith(articulos[i] + QStringLiteral("|2|0|")), qPrintable(figuras[i]));
            // (MariaDB keeps the average to a few decimals)
            QCOMPARE(std::round(1e4 * a_doble(figuras[i].section(QLatin1Char('|'), 3))), std::round(1e4 * promedios[size_t(i)]));
        }
        QVERIFY(promedios[1] != 0);
    }

    // Purchases of whole quantities posted one at a time, which on a server read their articles'
    // stock at their date and today only, take the stock and average a run of many documents
    // takes (and the plain queries give): over entries on their own date, after it and after
    // today, an unconfirmed entry and an annulled purchase, dated before earlier postings or after
    // today, an article twice in one purchase; beside them a purchase whose article's history holds
    // fractions and one of a fractional quantity, which read the stock by day.
    void compras_solas_enteras_como_en_lote() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
        for (const QString& a : articulos) articulo(a);
        const QDate d2(2025, 3, 2), d3(2025, 3, 3), d10(2025, 3, 10), abril5(2025, 4, 5), abril10(2025, 4, 10);
        movimiento(w1, 1, d1, QStringLiteral("A"), 5, 10);
        movimiento(w1, -1, d2, QStringLiteral("A"), 1, 0);
        movimiento(w1, 1, d3, QStringLiteral("A"), 2, 50, false);
        movimiento(w1, 1, d5, QStringLiteral("A"), 3, 20);
        movimiento(w1, 1, d10, QStringLiteral("A"), 2, 30);
        movimiento(w1, 1, abril5, QStringLiteral("A"), 4, 40);
        // (B's lines in number order are not in date order: summed by day they add otherwise)
        movimiento(w1, 1, d3, QStringLiteral("B"), 0.1, 10);
        movimiento(w1, 1, d1, QStringLiteral("B"), 0.2, 11);
        movimiento(w1, 1, d1, QStringLiteral("B"), 0.3, 12);
        movimiento(w1, 1, d1, QStringLiteral("D"), 3, 9);
        const auto documento = [&](const char* numero, const QDate& fecha, const std::vector<std::tuple<const char*, double, double>>& lineas) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision) VALUES ('FC', ?, 'P1', ?)"),
                       {QString::fromLatin1(numero), fecha});
            for (const auto& [articulo, cantidad, precio] : lineas)
                renglon_compra(QString::fromLatin1(numero), QString::fromLatin1(articulo), cantidad, precio, w1, 0);
        };
        compra(QStringLiteral("400"), 0, 0);
        renglon_compra(QStringLiteral("400"), QStringLiteral("D"), 5, 8, w1, 0);
        QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("400"), QStringLiteral("P1"), false, d2, false, true));
        QCOMPARE(anular_movimientos_documento({QStringLiteral("FC"), QStringLiteral("400"), QStringLiteral("P1")}, QStringLiteral("prueba")), 1);
        documento("401", d5, {{"A", 2, 15}, {"C", 3, 7}, {"D", 1, 6}});
        documento("402", abril10, {{"A", 1, 16}});
        documento("403", d2, {{"A", 3, 14}, {"A", 2, 13}});
        documento("404", d5, {{"B", 1, 12}});
        documento("405", d5, {{"A", 0.5, 10}});
        const std::vector<std::pair<const char*, QDate>> compras{{"401", d5}, {"402", abril10}, {"403", d2}, {"404", d5}, {"405", d5}};

        const auto figuras = [&] { return figuras_compras(QStringLiteral("'401', '402', '403', '404', '405'"), articulos); };
        // (the first purchase's A: the stock at its date, 5 - 1 + 3, and the entry of that date;
        // D: the annulled purchase counts nothing)
        QCOMPARE(existencia_total_articulo_a_fecha(QStringLiteral("A"), d5), 7.0);
        QCOMPARE(existencia_total_articulo_a_fecha(QStringLiteral("D"), d5), 3.0);
        const double promedio_a = promedio_movil(calcular_costo_promedio_anterior(QStringLiteral("A"), d5, 7, 15, 0, false, 0), 7, 2, 15);
        const double promedio_d = promedio_movil(calcular_costo_promedio_anterior(QStringLiteral("D"), d5, 3, 6, 0, false, 0), 3, 1, 6);
        // (after each purchase, the stock stored is the plain query's)
        const auto registrar = [&] {
            for (const auto& [numero, fecha] : compras) {
                QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(numero), QStringLiteral("P1"), false, fecha,
                                                       false, true));
                for (const QString& a : articulos) QCOMPARE(existencia_guardada(a), existencia_total_articulo_a_fecha(a, hoy()));
            }
        };
        // (the stored figures the history left, put back for the run of many)
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos) antes.emplace_back(existencia_guardada(a), pro_costo(a));
        registrar();
        const QStringList solas = figuras();
        QCOMPARE(solas.size(), 12);
        // (MariaDB keeps the average to a few decimals)
        QVERIFY(solas[0].startsWith(QStringLiteral("A|2|15|")));
        QCOMPARE(std::round(1e4 * a_doble(solas[0].section(QLatin1Char('|'), 3))), std::round(1e4 * promedio_a));
        QVERIFY(solas[2].startsWith(QStringLiteral("D|1|6|")));
        QCOMPARE(std::round(1e4 * a_doble(solas[2].section(QLatin1Char('|'), 3))), std::round(1e4 * promedio_d));
        // today: 5 - 1 + 3 + 2 of the history, 2 + 3 + 2 + 0.5 of the purchases dated by then
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 16.5);

        // the same purchases in a run of many, which reads the stock by day
        quitar_compras(QStringLiteral("'401', '402', '403', '404', '405'"), articulos, antes);
        {
            LoteMovimientos lote;
            registrar();
        }
        QCOMPARE(figuras(), solas);
    }

    // Purchases posted one by one over months whose stock balances are built leave the figures
    // of the same purchases posted in a run of many (which reads every line by day): a whole
    // history with an unconfirmed entry, a fractional one, after an old month's exit is annulled
    // (its balance then rebuilt only when asked again) and over a balance that does not know
    // whether its lines are whole.
    void compras_solas_sobre_meses_saldados() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        for (const QString& a : articulos) articulo(a);
        const QDate enero(2025, 1, 10), enero20(2025, 1, 20), febrero(2025, 2, 10), febrero12(2025, 2, 12);
        movimiento(w1, 1, enero, QStringLiteral("A"), 5, 10);
        const int salida = movimiento(w1, -1, enero20, QStringLiteral("A"), 4, 0);
        movimiento(w1, 1, febrero, QStringLiteral("A"), 3, 20);
        movimiento(w1, 1, febrero12, QStringLiteral("A"), 2, 30, false);
        movimiento(w1, 1, enero, QStringLiteral("B"), 0.5, 10);
        movimiento(w1, 1, febrero, QStringLiteral("B"), 2, 11);
        QCOMPARE(preparar_saldos_inventario(d5).meses, 2);
        const auto documento = [&](const char* numero, const char* articulo, double cantidad, double precio) {
            compra(QString::fromLatin1(numero), 0, 0);
            renglon_compra(QString::fromLatin1(numero), QString::fromLatin1(articulo), cantidad, precio, w1, 0);
        };
        documento("600", "A", 2, 15);
        documento("601", "B", 1, 9);
        documento("602", "A", 1, 16);
        documento("603", "A", 4, 12);
        const auto registrar = [&](std::initializer_list<const char*> numeros) {
            for (const char* n : numeros) {
                QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(n), QStringLiteral("P1"), false, d5, false, true));
                for (const QString& a : articulos) QCOMPARE(existencia_guardada(a), existencia_total_articulo_a_fecha(a, hoy()));
            }
        };
        // January's exit annulled after its month was balanced: the purchases find its stock back
        anular_movimiento(salida, w1, -1, QStringLiteral("prueba"), QStringLiteral("Uno"));
        // (the stored figures before the purchases, put back for the run of many)
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos) antes.emplace_back(existencia_guardada(a), pro_costo(a));
        const double costo_a = calcular_costo_promedio_anterior(QStringLiteral("A"), d5, 8, 15, 0, false, 0);
        registrar({"600", "601"});
        // A: 5 + 3 (the unconfirmed entry left out) + 2; its cost before, February's entry
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 3.5);
        // (MariaDB keeps the average to a few decimals)
        const double promedio_a = a_doble(valor(QStringLiteral("SELECT d.mid_precio_prom FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                                               "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                                               "WHERE e.mi_nro_fc = '600'")));
        QCOMPARE(std::round(1e4 * promedio_a), std::round(1e4 * promedio_movil(costo_a, 8, 2, 15)));
        // over the months built again, then over a January balance that does not know whether its
        // lines are whole
        QCOMPARE(preparar_saldos_inventario(d5).meses, 2);
        registrar({"602"});
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 11.0);
        c.ejecutar(QStringLiteral("UPDATE saldo_inv SET si_fraccionarias = NULL, si_movido = NULL WHERE si_desde = ?"), {QDate(2025, 1, 1)});
        registrar({"603"});
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 15.0);
        const auto figuras = [&] { return figuras_compras(QStringLiteral("'600', '601', '602', '603'"), articulos); };
        const QStringList solas = figuras();
        QCOMPARE(solas.size(), 6);

        // the same purchases in a run of many, over the same history (the exit annulled)
        quitar_compras(QStringLiteral("'600', '601', '602', '603'"), articulos, antes);
        {
            LoteMovimientos lote;
            for (const char* n : {"600", "601", "602", "603"})
                QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(n), QStringLiteral("P1"), false, d5, false, true));
        }
        QCOMPARE(figuras(), solas);
    }

    // One document posted over months whose stock balances are built leaves the very figures
    // (stock, average and latest entry taken, to the last bit) of the same document posted over
    // the lines alone (balances dropped): a purchase, a sale and a manual entry (confirmed after
    // it is saved), over every month built, over a
    // cover cut short by a backdated change of its last month or of its first, and over a history
    // or a document line that is not whole (the balances' sums are then not taken).
    void documento_sobre_saldos_como_sobre_lineas_data() {
        QTest::addColumn<int>("clase");  // 0 purchase, 1 sale, 2 manual entry
        QTest::addColumn<QDate>("cambiado");  // the month whose movement is annulled after the build
        QTest::addColumn<double>("historia_b");  // B's February entry
        QTest::addColumn<double>("linea_b");     // the document's B line
        QTest::addColumn<bool>("otras");         // lines of directions other than -1, 0 and 1 since the cut
        QTest::addColumn<bool>("ajenas");        // history in a warehouse deleted since and in a location that does not exist
        const QDate ninguno, enero(2025, 1, 1), febrero(2025, 2, 1);
        for (const int clase : {0, 1, 2}) {
            const char* que = clase == 0 ? "compra" : clase == 1 ? "venta" : "entrada manual";
            QTest::addRow("%s, meses construidos", que) << clase << ninguno << 2.0 << 1.0 << false << false;
            QTest::addRow("%s, febrero cambiado", que) << clase << febrero << 2.0 << 1.0 << false << false;
            QTest::addRow("%s, enero cambiado", que) << clase << enero << 2.0 << 1.0 << false << false;
            QTest::addRow("%s, historia fraccionaria", que) << clase << ninguno << 2.5 << 1.0 << false << false;
            QTest::addRow("%s, línea fraccionaria", que) << clase << ninguno << 2.0 << 0.25 << false << false;
            QTest::addRow("%s, otras direcciones desde el corte", que) << clase << ninguno << 2.0 << 1.0 << true << false;
            QTest::addRow("%s, almacén borrado y ubicación inexistente", que) << clase << ninguno << 2.0 << 1.0 << true << true;
        }
    }
    void documento_sobre_saldos_como_sobre_lineas() {
        QFETCH(int, clase);
        const bool venta = clase == 1, manual = clase == 2;
        QFETCH(QDate, cambiado);
        QFETCH(double, historia_b);
        QFETCH(double, linea_b);
        QFETCH(bool, otras);
        QFETCH(bool, ajenas);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        for (const QString& a : articulos) articulo(a);
        movimiento(w1, 1, QDate(2025, 1, 10), QStringLiteral("A"), 5, 10);
        const int salida_enero = movimiento(w1, -1, QDate(2025, 1, 20), QStringLiteral("A"), 4, 0);
        movimiento(w1, 1, QDate(2025, 2, 10), QStringLiteral("A"), 3, 20);
        movimiento(w1, 1, QDate(2025, 2, 12), QStringLiteral("A"), 2, 30, false);
        const int salida_febrero = movimiento(w1, -1, QDate(2025, 2, 14), QStringLiteral("A"), 1, 0);
        movimiento(w1, 1, QDate(2025, 1, 12), QStringLiteral("B"), 6, 7);
        movimiento(w1, 1, QDate(2025, 2, 11), QStringLiteral("B"), historia_b, 9);
        // (the latest entry of A before the document: March's, since the cut)
        movimiento(w1, 1, d1, QStringLiteral("A"), 1, 12);
        // (a movement of direction 2 of A and one of -2 of B: each counts its quantity times its
        // direction, read apart from the usual ones)
        if (otras) {
            movimiento(w1, 2, d1, QStringLiteral("A"), 3, 12);
            movimiento(w1, -2, d1, QStringLiteral("B"), 1, 0);
        }
        // (stock that does not count, in the balanced months and since the cut: A in a warehouse
        // deleted since, beside its stock of the same month in Uno, and B in a location that does not
        // exist, one of them a fraction, which would refuse the balances if counted)
        if (ajenas) {
            const int w2 = almacen(QStringLiteral("Dos"));
            movimiento(w2, 1, QDate(2025, 1, 15), QStringLiteral("A"), 7, 40);
            movimiento(w2, -1, QDate(2025, 2, 15), QStringLiteral("A"), 2.5, 0);
            movimiento(w2, 1, d1, QStringLiteral("A"), 4, 13);
            movimiento(w1, 1, QDate(2025, 2, 16), QStringLiteral("B"), 0.5, 8, true, QStringLiteral("Ninguna"));
            movimiento(w1, 1, d1, QStringLiteral("B"), 3, 8, true, QStringLiteral("Ninguna"));
            const bool sqlite = c.es_sqlite();
            c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
            c.ejecutar(QStringLiteral("DELETE FROM alm_art WHERE id_alm = ?"), {w2});
            c.ejecutar(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        }
        const QString columna = venta ? QStringLiteral("mi_nro_fv") : manual ? QStringLiteral("mi_comentario") : QStringLiteral("mi_nro_fc");
        const QString numero = QStringLiteral("700");
        if (manual) {
        } else if (venta) {
            factura(FV, 700, QStringLiteral("V"), QStringLiteral("123"), d5);
            renglon_venta(FV, 700, QStringLiteral("A"), 2, 20, w1);
            renglon_venta(FV, 700, QStringLiteral("B"), linea_b, 20, w1);
        } else {
            compra(numero, 0, 0);
            renglon_compra(numero, QStringLiteral("A"), 2, 15, w1, 0);
            renglon_compra(numero, QStringLiteral("B"), linea_b, 11, w1, 0);
        }
        QCOMPARE(preparar_saldos_inventario(d5).meses, 2);
        if (cambiado.isValid())
            anular_movimiento(cambiado.month() == 1 ? salida_enero : salida_febrero, w1, -1, QStringLiteral("prueba"), QStringLiteral("Uno"));
        // (whole histories are read over the balances, a fractional one from the lines)
        const std::optional<ExistenciasDosFechasYEntradas> leidas = existencias_a_dos_fechas_sobre_saldos(articulos, d5, hoy());
        QCOMPARE(leidas.has_value(), historia_b == std::floor(historia_b));
        const auto registrar = [&] {
            if (manual) {
                MovimientoManual m;
                m.almacen = w1;
                m.signo = 1;
                m.fecha = d5;
                m.comentario = numero;
                for (const auto& [codigo, cantidad, costo] : {std::tuple{QStringLiteral("A"), 2.0, 15.0}, {QStringLiteral("B"), linea_b, 11.0}}) {
                    LineaMovimiento l;
                    l.codigo = l.descripcion = codigo;
                    l.ubicacion = QStringLiteral("Principal");
                    l.cantidad = cantidad;
                    l.costo = costo;
                    m.lineas.push_back(l);
                }
                confirmar_movimiento(guardar_movimiento_manual(m), w1, 1);
                return;
            }
            QVERIFY(registrar_inventario_documento(venta ? FV : QStringLiteral("FC"), numero, venta ? QStringLiteral("V 123") : QStringLiteral("P1"),
                                                   venta, d5, false, true));
        };
        // The document's movement lines (article, quantity, price and average), then each
        // article's stored stock and average, to the last bit.
        const auto figuras = [&] {
            const auto exacto = [](double x) { return QString::number(x, 'g', 17); };
            QStringList r;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
                                    "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                    "WHERE e.%1 = ? ORDER BY d.mid_id")
                         .arg(columna),
                     {numero});
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos{a_texto(rs.campo(0))};
                for (int i = 1; i < 4; ++i) campos << exacto(a_doble(rs.campo(i)));
                r << campos.join(QLatin1Char('|'));
            }
            for (const QString& a : articulos) r << a + QLatin1Char('|') + exacto(existencia_guardada(a)) + QLatin1Char('|') + exacto(pro_costo(a));
            return r;
        };
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos) antes.emplace_back(existencia_guardada(a), pro_costo(a));
        registrar();
        const QStringList sobre_saldos = figuras();
        QCOMPARE(sobre_saldos.size(), 4);
        for (const QString& a : articulos) QCOMPARE(existencia_guardada(a), existencia_total_articulo_a_fecha(a, hoy()));
        // A today: 5 - 4 + 3 - 1 + 1 of the history (the unconfirmed entry left out), the change
        // annulling one exit, then the document's 2
        const double a_historia = 4 + (cambiado.isValid() ? (cambiado.month() == 1 ? 4 : 1) : 0) + (otras ? 6 : 0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), a_historia + (venta ? -2 : 2));
        // (an entry's A enters at its price, averaged with its stock at the entry of March 1)
        if (!venta) QVERIFY(sobre_saldos[0].startsWith(QStringLiteral("A|2|15|")));

        // the same document over the lines alone
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv WHERE %1 = ?)").arg(columna), {numero});
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE %1 = ?").arg(columna), {numero});
        for (qsizetype i = 0; i < articulos.size(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                       {antes[size_t(i)].first, antes[size_t(i)].second, articulos[i]});
        descartar_saldos_inventario();
        registrar();
        QCOMPARE(figuras(), sobre_saldos);
    }

    // Confirming a movement after its month's balance was built leaves each article's stored stock
    // the very sum of its lines (to the last bit), as the same confirmation over the lines alone:
    // whole quantities (read over the balances and the lines since), a fractional history and a
    // fractional line of the movement (read from the lines).
    void confirmacion_sobre_saldos_como_sobre_lineas_data() {
        QTest::addColumn<double>("historia_b");  // B's January entry
        QTest::addColumn<double>("linea_b");     // the confirmed movement's B line
        QTest::addRow("enteras") << 6.0 << 2.0;
        QTest::addRow("historia fraccionaria") << 6.1 << 2.0;
        QTest::addRow("línea fraccionaria") << 6.0 << 0.3;
    }
    void confirmacion_sobre_saldos_como_sobre_lineas() {
        QFETCH(double, historia_b);
        QFETCH(double, linea_b);
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        for (const QString& a : articulos) articulo(a);
        movimiento(w1, 1, QDate(2025, 1, 10), QStringLiteral("A"), 5, 10);
        movimiento(w1, -1, QDate(2025, 1, 20), QStringLiteral("A"), 4, 0);
        movimiento(w1, 1, QDate(2025, 1, 12), QStringLiteral("B"), historia_b, 7);
        movimiento(w1, 1, d1, QStringLiteral("A"), 1, 12);
        // a February movement of both, saved unconfirmed, its month built before it is confirmed
        MovimientoManual m;
        m.almacen = w1;
        m.signo = 1;
        m.fecha = QDate(2025, 2, 12);
        m.comentario = QStringLiteral("por confirmar");
        for (const auto& [codigo, cantidad] : {std::pair{QStringLiteral("A"), 3.0}, {QStringLiteral("B"), linea_b}}) {
            LineaMovimiento l;
            l.codigo = l.descripcion = codigo;
            l.ubicacion = QStringLiteral("Principal");
            l.cantidad = cantidad;
            l.costo = 9;
            m.lineas.push_back(l);
        }
        const int id = guardar_movimiento_manual(m);
        QVERIFY(preparar_saldos_inventario(d5).meses >= 2);
        std::vector<double> antes;
        for (const QString& a : articulos) antes.push_back(existencia_guardada(a));
        const auto figuras = [&] {
            QStringList r;
            for (const QString& a : articulos) r << a + QLatin1Char('|') + QString::number(existencia_guardada(a), 'g', 17);
            return r;
        };
        confirmar_movimiento(id, w1, 1);
        const QStringList sobre_saldos = figuras();
        for (const QString& a : articulos) QVERIFY(existencia_guardada(a) == existencia_total_articulo_a_fecha(a, hoy()));
        // A: 5 - 4 + 1 + 3 confirmed; B: its history and the line
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 5.0);
        QVERIFY(existencia_guardada(QStringLiteral("B")) == historia_b + linea_b);

        // the same confirmation over the lines alone
        for (qsizetype i = 0; i < articulos.size(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {antes[size_t(i)], articulos[i]});
        descartar_saldos_inventario();
        confirmar_movimiento(id, w1, 1);
        QCOMPARE(figuras(), sobre_saldos);
    }

    // Sales documents posted one by one leave the very figures (to the last bit) of the same
    // documents posted in a run of many, which reads the stock by day: whole lines over a whole
    // history, a credit note (an entry at the cost before it), a whole line over a fractional
    // history, a document dated after today, and a fractional line over a whole history whose
    // stock summed by day is not the stock at the two dates less the line (35 - 1,1 - 25 by day).
    void ventas_solas_enteras_como_en_lote() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("F")};
        for (const QString& a : articulos) articulo(a);
        const QDate d3(2025, 3, 3), abril5(2025, 4, 5), abril10(2025, 4, 10);
        movimiento(w1, 1, d1, QStringLiteral("A"), 20, 10);
        movimiento(w1, -1, d3, QStringLiteral("A"), 4, 0);
        movimiento(w1, 1, d5, QStringLiteral("A"), 6, 13);
        // (B's lines in number order are not in date order: summed by day they add otherwise)
        movimiento(w1, 1, d3, QStringLiteral("B"), 0.1, 10);
        movimiento(w1, 1, d1, QStringLiteral("B"), 0.2, 11);
        movimiento(w1, 1, d1, QStringLiteral("B"), 5.3, 12);
        movimiento(w1, 1, d1, QStringLiteral("C"), 8, 3);
        movimiento(w1, 1, abril5, QStringLiteral("C"), 4, 9);
        movimiento(w1, 1, d1, QStringLiteral("F"), 35, 2);
        movimiento(w1, -1, d5, QStringLiteral("F"), 25, 0);
        const auto documento = [&](const QString& tipo, int numero, const QDate& fecha, const std::vector<std::pair<const char*, double>>& lineas) {
            factura(tipo, numero, QStringLiteral("V"), QStringLiteral("123"), fecha);
            for (const auto& [articulo, cantidad] : lineas) renglon_venta(tipo, numero, QString::fromLatin1(articulo), cantidad, 20, w1);
        };
        struct Documento {
            QString tipo;
            int numero;
            QDate fecha;
        };
        const std::vector<Documento> documentos{{FV, 501, d5}, {QStringLiteral("NC"), 502, d5}, {FV, 503, d5}, {FV, 504, abril10}, {FV, 505, d1}};
        documento(FV, 501, d5, {{"A", 3}, {"C", 1}});
        documento(QStringLiteral("NC"), 502, d5, {{"A", 2}});
        documento(FV, 503, d5, {{"B", 2}});
        documento(FV, 504, abril10, {{"C", 1}});
        documento(FV, 505, d1, {{"F", 1.1}});

        // The documents' movement lines (article, direction, quantity, price and average) in line
        // order, then each article's stored stock and average, to the last bit.
        const auto figuras = [&] {
            const auto exacto = [](double x) { return QString::number(x, 'g', 17); };
            QStringList r;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT d.mid_cod_art, d.mid_tipo_mov, d.mid_cantidad, d.mid_precio, d.mid_precio_prom FROM det_mov_inv d "
                                    "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                    "WHERE e.mi_tipo_doc IN ('FV', 'NC') ORDER BY d.mid_id"));
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos{a_texto(rs.campo(0))};
                for (int i = 1; i < 5; ++i) campos << exacto(a_doble(rs.campo(i)));
                r << campos.join(QLatin1Char('|'));
            }
            for (const QString& a : articulos) r << a + QLatin1Char('|') + exacto(existencia_guardada(a)) + QLatin1Char('|') + exacto(pro_costo(a));
            return r;
        };
        const auto registrar = [&] {
            for (const Documento& p : documentos) {
                QVERIFY(registrar_inventario_documento(p.tipo, QString::number(p.numero), QStringLiteral("V 123"), true, p.fecha, false, true));
                for (const QString& a : articulos) QCOMPARE(existencia_guardada(a), existencia_total_articulo_a_fecha(a, hoy()));
            }
        };
        // (the stored figures the history left, put back for the run of many)
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos) antes.emplace_back(existencia_guardada(a), pro_costo(a));
        registrar();
        const QStringList solas = figuras();
        QCOMPARE(solas.size(), 10);
        // (the sale and the credit note of d5 both at the cost before them: the average of A's entry of d5)
        QVERIFY(solas[0].startsWith(QStringLiteral("A|-1|3|")));
        QVERIFY(solas[2].startsWith(QStringLiteral("A|1|2|")));
        QCOMPARE(solas[2].section(QLatin1Char('|'), 3, 3), solas[0].section(QLatin1Char('|'), 3, 3));
        // today: 20 - 4 + 6 - 3 + 2 of A, 5.6 - 2 of B, 8 - 1 of C (the entry and the sale after
        // today do not count yet), F by day
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 21.0);
        QCOMPARE(existencia_guardada(QStringLiteral("C")), 7.0);
        // (35 - 1.1 - 25 as its five-decimal column holds it, on both back ends)
        QCOMPARE(solas[9].section(QLatin1Char('|'), 1, 1), QString::number(8.9, 'g', 17));

        // the same documents in a run of many
        const QString suyos = QStringLiteral(" WHERE mi_tipo_doc IN ('FV', 'NC')");
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov IN (SELECT mi_id FROM enc_mov_inv") + suyos + QLatin1Char(')'));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv") + suyos);
        for (qsizetype i = 0; i < articulos.size(); ++i)
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ?, pro_costo = ? WHERE codigo = ?"),
                       {antes[size_t(i)].first, antes[size_t(i)].second, articulos[i]});
        {
            LoteMovimientos lote;
            registrar();
        }
        QCOMPARE(figuras(), solas);
    }

    // A purchase of more articles than one compound statement takes (600, a fifth with a history,
    // some fractional) is posted, alone and in a run of many, with each article's stock and average
    // the plain queries'.
    void compra_de_muchos_articulos() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        QStringList articulos;
        for (int i = 0; i < 600; ++i) articulos << QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
        {
            Transaccion t(c);
            for (const QString& a : articulos) articulo(a);
            t.confirmar();
        }
        for (int i = 0; i < 600; i += 5) movimiento(w1, 1, d1, articulos[i], i % 2 ? 2.5 : 4, 10 + i);
        const auto registrar = [&](const QString& numero) {
            compra(numero, 0, 0);
            {
                Transaccion t(c);
                for (int i = 0; i < 600; ++i) renglon_compra(numero, articulos[i], i % 3 ? 1 : 0.25, 20 + i, w1, 0);
                t.confirmar();
            }
            QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), numero, QStringLiteral("P1"), false, d5, false, true));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv m ON m.mi_id = d.mid_id_mov "
                                           "AND m.mi_cod_alm = d.mid_cod_alm WHERE m.mi_nro_fc = ?"),
                            {numero}),
                     600);
            for (int i = 0; i < 600; i += 7)
                QCOMPARE(existencia_guardada(articulos[i]), existencia_total_articulo_a_fecha(articulos[i], hoy()));
        };
        registrar(QStringLiteral("500"));
        // M000: 4 of the history and 0.25 of the purchase, at 10 and 20
        QCOMPARE(existencia_guardada(QStringLiteral("M000")), 4.25);
        // (MariaDB keeps the average to two decimals)
        QCOMPARE(std::round(1e2 * pro_costo(QStringLiteral("M000"))), std::round(1e2 * (4 * 10 + 0.25 * 20) / 4.25));
        {
            LoteMovimientos lote;
            registrar(QStringLiteral("501"));
        }
        QCOMPARE(existencia_guardada(QStringLiteral("M000")), 4.5);
        QCOMPARE(existencia_guardada(QStringLiteral("M001")), 2.0);
    }

    // Purchases posted in blocks, each block's figures, warehouses and lines read beforehand
    // (leer_movimientos_compras) and, on a server, their headers waiting with the lines, write
    // what posting them one at a time writes, over a history: lines out of article order, with
    // fractions, freight and a factor, a purchase of two warehouses (which reads its own), one
    // listed twice (posted once), one without stock lines, dates out of order. A purchase whose
    // warehouse takes no purchases rolls its block back and is named; the others are posted.
    void compras_en_bloque_como_solas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        const int sin = almacen(QStringLiteral("Sin compras"), 0, false);
        ubicacion(sin, QStringLiteral("Vitrina"), -1, 0, 0);
        const QStringList articulos{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")};
        for (const QString& a : articulos) articulo(a);
        articulo(QStringLiteral("S"), QStringLiteral("Servicio"));
        const QDate d2(2025, 3, 2), d3(2025, 3, 3);
        movimiento(w1, 1, d1, QStringLiteral("A"), 5, 10);
        movimiento(w1, 1, d3, QStringLiteral("B"), 0.3, 12);
        movimiento(w2, -1, d2, QStringLiteral("C"), 1, 0);
        c.ejecutar(QStringLiteral("UPDATE empresa SET confirmar = 1"));
        const auto documento = [&](const char* numero, const QDate& fecha, double fletes, double factor,
                                   const std::vector<std::tuple<const char*, double, double, int>>& lineas) {
            compra(QString::fromLatin1(numero), fletes, factor);
            c.ejecutar(QStringLiteral("UPDATE enccompra SET fecha_emision = ? WHERE numero = ?"), {fecha, QString::fromLatin1(numero)});
            for (const auto& [articulo, cantidad, precio, almacen] : lineas)
                renglon_compra(QString::fromLatin1(numero), QString::fromLatin1(articulo), cantidad, precio, almacen, 0);
        };
        documento("500", d5, 12, 0, {{"C", 2, 7, w1}, {"A", 0.5, 11, w1}, {"B", 3, 9, w1}});
        documento("501", d3, 0, 1.5, {{"B", 1.25, 8, w2}, {"A", 2, 13, w1}, {"C", 1, 6, w2}});
        documento("502", d2, 0, 0, {{"A", 4, 10.5, w1}});
        documento("503", d5, 0, 0, {{"S", 1, 100, w1}});
        documento("504", d1, 0, 0, {{"B", 0.1, 14, w1}, {"C", 3, 5, w1}});
        documento("505", d5, 0, 0, {{"A", 1, 20, sin}});
        documento("506", d2, 0, 0, {{"C", 1, 4, w1}});
        const std::vector<std::pair<const char*, QDate>> compras{{"500", d5}, {"501", d3}, {"502", d2}, {"503", d5},
                                                                 {"502", d2}, {"504", d1}, {"505", d5}, {"506", d2}};
        const QString numeros = QStringLiteral("'500', '501', '502', '503', '504', '505', '506'");
        const auto figuras = [&] {
            QStringList r = figuras_compras(numeros, articulos);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm, mi_nro_fc, mi_fecha, mi_confirmado, mi_dir FROM enc_mov_inv "
                                    "WHERE mi_nro_fc IN (%1) ORDER BY mi_id")
                         .arg(numeros));
            for (; !rs.eof(); rs.siguiente()) {
                QStringList campos;
                for (int i = 0; i < 6; ++i) campos << a_texto(rs.campo(i));
                r << campos.join(QLatin1Char('|'));
            }
            return r;
        };
        std::vector<std::pair<double, double>> antes;
        for (const QString& a : articulos) antes.emplace_back(existencia_guardada(a), pro_costo(a));
        const auto una = [&](size_t i) {
            return registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(compras[i].first), QStringLiteral("P1"), false,
                                                  compras[i].second, false, false);
        };
        const QString falla = QStringLiteral("El almacén Sin compras no tiene una ubicación para compra; el artículo A no se puede inventariar");
        // one at a time
        for (size_t i = 0; i < compras.size(); ++i) {
            if (i == 6) {
                guion().esperar_mensaje(falla);
                QVERIFY(!registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("505"), QStringLiteral("P1"), false, d5, false, true));
                continue;
            }
            QVERIFY(registrar_inventario_documento(QStringLiteral("FC"), QString::fromLatin1(compras[i].first), QStringLiteral("P1"), false,
                                                   compras[i].second, false, true));
        }
        const QStringList solas = figuras();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_fc IN (%1)").arg(numeros)), 6);
        QCOMPARE(solas.size(), 10 + 3 + 6);

        const auto borrar = [&] { quitar_compras(numeros, articulos, antes); };
        // in blocks of a unit of work, as a list's batch posts them, the failing one left out
        const auto en_bloque = [&](std::vector<size_t> cuales) {
            const auto preparar = [&](int desde, int hasta) {
                std::vector<CompraInventario> leer;
                for (int i = desde; i < hasta; ++i)
                    leer.push_back({QStringLiteral("FC"), QString::fromLatin1(compras[cuales[size_t(i)]].first), QStringLiteral("P1")});
                leer_movimientos_compras(leer);
            };
            return registrar_documentos_en_lote(
                int(cuales.size()), [&](int i) { return una(cuales[size_t(i)]); },
                [&](int i) { return QString::fromLatin1(compras[cuales[size_t(i)]].first); }, true, {}, preparar);
        };
        borrar();
        QCOMPARE(en_bloque({0, 1, 2, 3, 4, 5, 7}), 7);
        QCOMPARE(figuras(), solas);
        // the failing purchase in the block: the block goes again one by one
        borrar();
        guion().esperar_mensaje(QStringLiteral("505: ") + falla);
        QCOMPARE(en_bloque({0, 1, 2, 3, 4, 5, 6, 7}), 7);
        QCOMPARE(figuras(), solas);
    }

    // A sale of several lines (one article twice) and a purchase posted while another workstation
    // sells two of their articles and buys the third (committed while the posting waits for it):
    // the document's lines (costs and averages), every article's stored stock and average are
    // those of the document posted after the other workstation committed, and each stored stock
    // the sum of its movements.
    void documento_con_otra_estacion_data() {
        QTest::addColumn<bool>("venta");
        QTest::newRow("venta") << true;
        QTest::newRow("compra") << false;
    }
    void documento_con_otra_estacion() {
        QFETCH(bool, venta);
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        QStringList figuras[2];
        for (const bool a_la_vez : {false, true}) {
            EmpresaPrueba e(Esquema::Completa);
            const int w1 = almacen(QStringLiteral("Uno"));
            for (const QString& a : articulos) articulo(a);
            movimiento(w1, 1, d1, QStringLiteral("A"), 100, 4);
            movimiento(w1, 1, d1, QStringLiteral("B"), 100, 6);
            movimiento(w1, 1, d1, QStringLiteral("C"), 50, 3);
            if (venta) {
                factura(FV, 45, QStringLiteral("V"), QStringLiteral("123"), d5);
                renglon_venta(FV, 45, QStringLiteral("A"), 2, 10, w1);
                renglon_venta(FV, 45, QStringLiteral("B"), 3, 10, w1);
                renglon_venta(FV, 45, QStringLiteral("A"), 1, 10, w1);
                renglon_venta(FV, 45, QStringLiteral("C"), 4, 10, w1);
            } else {
                compra(QStringLiteral("200"), 0, 0);
                renglon_compra(QStringLiteral("200"), QStringLiteral("A"), 50, 10, w1, 0);
                renglon_compra(QStringLiteral("200"), QStringLiteral("B"), 20, 9, w1, 0);
                renglon_compra(QStringLiteral("200"), QStringLiteral("C"), 5, 3, w1, 0);
            }
            bool registrado = false;
            const QString error = guardar_con_otra_estacion(
                e, a_la_vez,
                [&](Conexion& c) {
                    const QDate dia = d1.addDays(1);
                    movimiento_otra_estacion(c, 9000, w1, -1, dia, {{QStringLiteral("A"), 10, 4, 4}, {QStringLiteral("B"), 5, 6, 6}});
                    movimiento_otra_estacion(c, 9001, w1, 1, dia, {{QStringLiteral("C"), 30, 7, 4.5}});
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 10 WHERE codigo = 'A'"));
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 5 WHERE codigo = 'B'"));
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 30, pro_costo = 4.5 WHERE codigo = 'C'"));
                },
                [&] {
                    registrado = venta ? registrar_inventario_documento(FV, QStringLiteral("45"), QStringLiteral("V 123"), true, d5, false, true)
                                       : registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("200"), QStringLiteral("P1"),
                                                                        false, d5, false, true);
                });
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY(registrado);
            figuras_con_otra_estacion(figuras[a_la_vez], articulos);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(figuras[1], figuras[0]);
    }

    // Saves that write their lines one at a time (a transfer, an inventory adjustment, a movement
    // entered by hand) while another workstation buys A dearer and sells some of B and C,
    // committed while the save waits for it: every line's price and average, every article's
    // stored stock and average are those of the save made after the other workstation committed,
    // and each stored stock is the sum of its movements.
    void linea_a_linea_con_otra_estacion_data() {
        QTest::addColumn<int>("guardado");
        QTest::newRow("transferencia") << 0;
        QTest::newRow("ajuste") << 1;
        QTest::newRow("movimiento a mano") << 2;
    }
    void linea_a_linea_con_otra_estacion() {
        QFETCH(int, guardado);
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        QStringList figuras[2];
        for (const bool a_la_vez : {false, true}) {
            EmpresaPrueba e(Esquema::Completa);
            const int w1 = almacen(QStringLiteral("Uno"));
            const int w2 = almacen(QStringLiteral("Dos"));
            articulos_y_trabajador(articulos, w1);
            const QString error = guardar_con_otra_estacion(
                e, a_la_vez,
                [&](Conexion& c) {
                    const QDate dia = d1.addDays(1);
                    movimiento_otra_estacion(c, 9000, w1, 1, dia, {{QStringLiteral("A"), 50, 10, 6}});
                    movimiento_otra_estacion(c, 9001, w1, -1, dia, {{QStringLiteral("B"), 5, 6, 6}, {QStringLiteral("C"), 8, 3, 3}});
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 50, pro_costo = 6 WHERE codigo = 'A'"));
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 5 WHERE codigo = 'B'"));
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia - 8 WHERE codigo = 'C'"));
                },
                [&] {
                    if (guardado == 0) {
                        guardar_transferencia(transferencia_a_y_b(w1, w2));
                    } else if (guardado == 1) {
                        FilaAjuste a, b;
                        a.codigo = QStringLiteral("A");
                        a.entradas = 100;
                        a.existencia = 105;
                        a.ajuste = 5;
                        b.codigo = QStringLiteral("C");
                        b.entradas = 50;
                        b.existencia = 47;
                        b.ajuste = -3;
                        procesar_ajuste_movimientos({a, b}, 7, w1, QStringLiteral("Principal"), d5, hoy());
                    } else {
                        MovimientoManual m;
                        m.almacen = w1;
                        m.signo = 1;
                        m.fecha = d5;
                        m.solicitante = QStringLiteral("7");
                        m.salida = 1;
                        m.comentario = QStringLiteral("Compra de contado");
                        for (const auto& [codigo, cantidad, costo] : {std::tuple{QStringLiteral("A"), 30.0, 8.0}, {QStringLiteral("C"), 6.0, 5.0}}) {
                            LineaMovimiento l;
                            l.codigo = codigo;
                            l.descripcion = codigo;
                            l.ubicacion = QStringLiteral("Principal");
                            l.cantidad = cantidad;
                            l.costo = costo;
                            m.lineas.push_back(l);
                        }
                        confirmar_movimiento(guardar_movimiento_manual(m), w1, 1);
                    }
                });
            QVERIFY2(error.isEmpty(), qPrintable(error));
            figuras_con_otra_estacion(figuras[a_la_vez], articulos);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(figuras[1], figuras[0]);
    }

    // A transfer of A and B meets another workstation's entry of A, which it waits for, and is
    // refused as a lock conflict; a third workstation, waiting for A behind it, changes A again
    // and holds it while the transfer runs again, once only: the transfer waits for the third
    // before it reads anything, instead of meeting it again, and goes through with every stored
    // stock the sum of its movements, A's counting both entries.
    void linea_a_linea_de_nuevo_tras_otra_estacion() {
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        EmpresaPrueba e(Esquema::Completa);
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulos_y_trabajador(articulos, w1);
        const ReintentosUnidad antes = reintentos_unidad();
        reintentos_unidad() = ReintentosUnidad{2, 100};
        QString error_tercera;
        std::unique_ptr<QThread> tercera(QThread::create([&] {
            try {
                QThread::msleep(300);
                Conexion c;
                e.abrir_otra(c);
                c.iniciar_transaccion();
                movimiento_otra_estacion(c, 9500, w1, 1, d1.addDays(2), {{QStringLiteral("A"), 50, 12, 8}});
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 50, pro_costo = 8 WHERE codigo = 'A'"));
                QThread::msleep(1000);
                c.confirmar();
            } catch (const ErrorBD& err) {
                error_tercera = err.mensaje();
            }
        }));
        const QString error = guardar_con_otra_estacion(
            e, true,
            [&](Conexion& c) {
                movimiento_otra_estacion(c, 9000, w1, 1, d1.addDays(1), {{QStringLiteral("A"), 50, 10, 6}});
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 50, pro_costo = 6 WHERE codigo = 'A'"));
                tercera->start();
            },
            [&] { guardar_transferencia(transferencia_a_y_b(w1, w2)); });
        tercera->wait();
        reintentos_unidad() = antes;
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(error_tercera.isEmpty(), qPrintable(error_tercera));
        QStringList figuras;
        figuras_con_otra_estacion(figuras, articulos);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 200.0);
    }

    // A batch of more purchases than one unit of work posts (a block, then the last one alone)
    // while another workstation, between the two, enters some of A dearer, or enters it dearer
    // unconfirmed (A's stored stock stays, its average moves), or enters and takes out the same
    // quantity on the batch's day: the lines' costs and averages, every article's stored stock
    // and average are those of posting the block, then the other workstation's save, then the
    // last purchase in a run of its own, and each stored stock is the sum of its movements.
    void lote_con_otra_estacion_entre_bloques_data() {
        QTest::addColumn<int>("otra_guarda");
        QTest::newRow("entrada") << 0;
        QTest::newRow("entrada sin confirmar") << 1;
        QTest::newRow("entrada y salida") << 2;
    }
    void lote_con_otra_estacion_entre_bloques() {
        QFETCH(int, otra_guarda);
        const QStringList articulos{QStringLiteral("A"), QStringLiteral("B")};
        QStringList figuras[2];
        for (const bool en_un_lote : {false, true}) {
            EmpresaPrueba e(Esquema::Completa);
            const int w1 = almacen(QStringLiteral("Uno"));
            for (const QString& a : articulos) articulo(a);
            movimiento(w1, 1, d1, QStringLiteral("A"), 100, 4);
            movimiento(w1, 1, d1, QStringLiteral("B"), 100, 6);
            const int n = 101;
            const auto numero = [](int i) { return QString::number(1000 + i); };
            for (int i = 0; i < n; ++i) {
                compra(numero(i), 0, 0);
                renglon_compra(numero(i), QStringLiteral("A"), 1 + i % 3, 5 + i % 4, w1, 0);
                if (i % 2 == 0) renglon_compra(numero(i), QStringLiteral("B"), 2, 7, w1, 0);
            }
            const auto otra = [&] {
                Conexion c;
                e.abrir_otra(c);
                c.iniciar_transaccion();
                if (otra_guarda == 0) {
                    movimiento_otra_estacion(c, 9001, w1, 1, d1.addDays(1), {{QStringLiteral("A"), 50, 12, 6.5}});
                    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = existencia + 50, pro_costo = 6.5 WHERE codigo = 'A'"));
                } else {
                    movimiento_otra_estacion(c, 9001, w1, 1, d5, {{QStringLiteral("A"), 50, 12, 6.5}});
                    if (otra_guarda == 1)
                        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_confirmado = 0 WHERE mi_id = 9001"));
                    else
                        movimiento_otra_estacion(c, 9000, w1, -1, d5, {{QStringLiteral("A"), 50, 6.5, 6.5}});
                    c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = 6.5 WHERE codigo = 'A'"));
                }
                c.confirmar();
            };
            const auto en_lote = [&](int desde, int hasta, const std::function<void(int)>& avance) {
                return registrar_documentos_en_lote(
                    hasta - desde,
                    [&](int i) {
                        return registrar_inventario_documento(QStringLiteral("FC"), numero(desde + i), QStringLiteral("P1"), false, d5, false,
                                                              false);
                    },
                    [&](int i) { return numero(desde + i); }, true, avance,
                    [&](int de, int a) {
                        std::vector<CompraInventario> leer;
                        for (int i = de; i < a; ++i) leer.push_back({QStringLiteral("FC"), numero(desde + i), QStringLiteral("P1")});
                        leer_movimientos_compras(leer);
                    });
            };
            if (en_un_lote) {
                QCOMPARE(en_lote(0, n, [&](int i) {
                             if (i == n - 1) otra();
                         }),
                         n);
            } else {
                QCOMPARE(en_lote(0, n - 1, {}), n - 1);
                otra();
                QCOMPARE(en_lote(n - 1, n, {}), 1);
            }
            figuras_con_otra_estacion(figuras[en_un_lote], articulos);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(figuras[1], figuras[0]);
    }

    // A document with lines in several warehouses opens one movement per warehouse in the order of
    // each warehouse's first line, neither by the warehouses' codes nor by the articles' (lines
    // B1/A1/B1 with the first in the later warehouse, three warehouses each first reached by a
    // later article), each with its lines in the order entered: purchases posted one at a time
    // and in blocks as a list posts them, sales one at a time and in a run.
    void almacenes_en_el_orden_de_sus_lineas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno")), w2 = almacen(QStringLiteral("Dos")), w3 = almacen(QStringLiteral("Tres"));
        for (const char* a : {"A1", "B1", "C1"}) articulo(QString::fromLatin1(a));
        using Lineas = std::vector<std::tuple<const char*, double, int>>;
        const std::vector<Lineas> documentos{{{"B1", 1.25, w2}, {"A1", 2.5, w1}, {"B1", 0.75, w2}},
                                             {{"C1", 3, w3}, {"A1", 0.5, w2}, {"B1", 4, w1}, {"C1", 1.5, w1}},
                                             {{"A1", 2, w1}, {"B1", 1, w2}, {"A1", 0.25, w1}}};
        for (size_t i = 0; i < documentos.size(); ++i) {
            const QString numero = QStringLiteral("O-%1").arg(i + 1);
            compra(numero, 0, 0);
            factura(FV, int(i + 1), QStringLiteral("V"), QStringLiteral("123"), d5);
            for (const auto& [articulo, cantidad, almacen] : documentos[i]) {
                renglon_compra(numero, QString::fromLatin1(articulo), cantidad, 10, almacen, 0);
                renglon_venta(FV, int(i + 1), QString::fromLatin1(articulo), cantidad, 20, almacen);
            }
        }
        const auto esperados = [&](bool venta) {
            std::vector<MovimientoEsperado> r;
            const auto mov = [&](int doc, int almacen, std::vector<std::pair<QString, double>> lineas) {
                MovimientoEsperado m;
                if (venta)
                    m.venta = doc;
                else
                    m.compra = QStringLiteral("O-%1").arg(doc);
                m.almacen = almacen;
                m.lineas = std::move(lineas);
                r.push_back(std::move(m));
            };
            mov(1, w2, {{"B1", 1.25}, {"B1", 0.75}});
            mov(1, w1, {{"A1", 2.5}});
            mov(2, w3, {{"C1", 3}});
            mov(2, w2, {{"A1", 0.5}});
            mov(2, w1, {{"B1", 4}, {"C1", 1.5}});
            mov(3, w1, {{"A1", 2}, {"A1", 0.25}});
            mov(3, w2, {{"B1", 1}});
            return movimientos_esperados(r);
        };
        const auto borrar = [&] {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
        };
        const auto compra_sola = [&](int i, bool con_transaccion) {
            return registrar_inventario_documento(QStringLiteral("FC"), QStringLiteral("O-%1").arg(i + 1), QStringLiteral("P1"), false, d5,
                                                  false, con_transaccion);
        };
        for (int i = 0; i < 3; ++i) QVERIFY(compra_sola(i, true));
        QCOMPARE(movimientos_escritos(), esperados(false));
        borrar();
        const auto preparar = [&](int desde, int hasta) {
            std::vector<CompraInventario> leer;
            for (int i = desde; i < hasta; ++i) leer.push_back({QStringLiteral("FC"), QStringLiteral("O-%1").arg(i + 1), QStringLiteral("P1")});
            leer_movimientos_compras(leer);
        };
        QCOMPARE(registrar_documentos_en_lote(
                     3, [&](int i) { return compra_sola(i, false); }, [](int i) { return QStringLiteral("O-%1").arg(i + 1); }, true, {},
                     preparar),
                 3);
        QCOMPARE(movimientos_escritos(), esperados(false));
        borrar();

        const auto venta = [&](int i) {
            return registrar_inventario_documento(FV, QString::number(i + 1), QStringLiteral("V 123"), true, d5, false, true);
        };
        for (int i = 0; i < 3; ++i) QVERIFY(venta(i));
        QCOMPARE(movimientos_escritos(), esperados(true));
        borrar();
        {
            LoteMovimientos lote;
            for (int i = 0; i < 3; ++i) QVERIFY(venta(i));
        }
        QCOMPARE(movimientos_escritos(), esperados(true));
    }

    // The components of kits sold as a service move one movement per kit line and component
    // warehouse, in the order of the lines (KB/KA/KB) and, within a line, of the first component
    // entered in each warehouse, each with its components in the order they were entered in the
    // kit (not by their codes); the surgery lines of a sale and of a surgery posted alone (B1 in
    // the later warehouse, A1 in the other, then A1 and B1 in the first) one movement per
    // warehouse in the order of their first lines, each with its lines in the order entered.
    void kits_y_cirugias_en_el_orden_de_sus_lineas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno")), w2 = almacen(QStringLiteral("Dos"));
        articulo(QStringLiteral("C1"), QStringLiteral("Inventario"), 3, w2);
        articulo(QStringLiteral("C2"), QStringLiteral("Inventario"), 3, w1);
        articulo(QStringLiteral("C3"), QStringLiteral("Inventario"), 3, w2);
        for (const char* a : {"A1", "B1", "D1"}) articulo(QString::fromLatin1(a));
        for (const char* k : {"KA", "KB"}) articulo(QString::fromLatin1(k), QStringLiteral("Servicio"));
        const auto componente = [&](const char* kit, const char* comp, double cantidad) {
            c.ejecutar(QStringLiteral("INSERT INTO sub_articulos (cod_art, cod_det, cantidad, precio) VALUES (?, ?, ?, 1)"),
                       {QString::fromLatin1(kit), QString::fromLatin1(comp), cantidad});
        };
        componente("KB", "C2", 1);
        componente("KA", "C3", 2);
        componente("KB", "C1", 0.5);
        componente("KA", "C2", 3);
        componente("KA", "C1", 0.25);
        factura(FV, 1, QStringLiteral("V"), QStringLiteral("123"), d5);
        renglon_venta(FV, 1, QStringLiteral("KB"), 2, 10, w1);
        renglon_venta(FV, 1, QStringLiteral("KA"), 1.5, 10, w1);
        renglon_venta(FV, 1, QStringLiteral("KB"), 3, 10, w1);
        renglon_venta(FV, 1, QStringLiteral("D1"), 1, 10, w1);
        const auto cirugia = [&](const QString& tipo, int numero, const char* art, double cantidad, int alm) {
            c.ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, cantidad, precio, id_cod_alm) "
                                      "VALUES (?, ?, 'X', ?, ?, ?, 7, ?)"),
                       {tipo, numero, QString::fromLatin1(art), QString::fromLatin1(art), cantidad, alm});
        };
        // (three times over, each time with other quantities)
        for (const QString& tipo : {FV, QStringLiteral("PS")})
            for (int i = 0; i < 3; ++i) {
                cirugia(tipo, 1, "B1", 1.25 + i, w2);
                cirugia(tipo, 1, "A1", 2 + i, w1);
                cirugia(tipo, 1, "A1", 0.5 + i, w2);
                cirugia(tipo, 1, "B1", 0.75 + i, w2);
            }
        // other documents' lines of the same articles (the database may then read the articles first)
        for (int i = 0; i < 20; ++i) {
            factura(FV, 100 + i, QStringLiteral("V"), QStringLiteral("123"), d5);
            renglon_venta(FV, 100 + i, i % 2 ? QStringLiteral("KA") : QStringLiteral("KB"), 1, 10, w1);
            renglon_venta(FV, 100 + i, QStringLiteral("C1"), 1, 10, w1);
            cirugia(FV, 100 + i, "C1", 1, w1);
            cirugia(QStringLiteral("PS"), 100 + i, "C1", 1, w1);
        }
        QVERIFY(registrar_inventario_documento(FV, QStringLiteral("1"), QStringLiteral("V 123"), true, d5, false, true));
        std::vector<MovimientoEsperado> esperados;
        const auto mov = [&](int almacen, std::vector<std::pair<QString, double>> lineas) {
            esperados.push_back({QString(), 1, almacen, std::move(lineas)});
        };
        mov(w1, {{"C2", 2}});
        mov(w2, {{"C1", 1}});
        mov(w2, {{"C3", 3}, {"C1", 0.375}});
        mov(w1, {{"C2", 4.5}});
        mov(w1, {{"C2", 3}});
        mov(w2, {{"C1", 1.5}});
        const auto cirugias = [&] {
            std::vector<std::pair<QString, double>> en_w2, en_w1;
            for (int i = 0; i < 3; ++i) {
                en_w2.insert(en_w2.end(), {{"B1", 1.25 + i}, {"A1", 0.5 + i}, {"B1", 0.75 + i}});
                en_w1.emplace_back("A1", 2 + i);
            }
            mov(w2, en_w2);
            mov(w1, en_w1);
        };
        cirugias();
        mov(w1, {{"D1", 1}});
        QCOMPARE(movimientos_escritos(), movimientos_esperados(esperados));

        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
        guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        QVERIFY(registrar_inventario_cirugia(QStringLiteral("PS"), QStringLiteral("1"), QStringLiteral("V 123"), true, d5, false, true, {},
                                             QStringLiteral("Cirugía")));
        esperados.clear();
        cirugias();
        QCOMPARE(movimientos_escritos(), movimientos_esperados(esperados));
    }

    void cirugia() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        const int w2 = almacen(QStringLiteral("Dos"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        articulo(QStringLiteral("S"), QStringLiteral("Servicio"));
        factura(QStringLiteral("PS"), 9, QStringLiteral("V"), QStringLiteral("123"), d1);
        factura(QStringLiteral("PS"), 10, QStringLiteral("V"), QStringLiteral("123"), d1);
        auto linea = [&](int numero, const char* art, double cantidad, int alm) {
            c.ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, cantidad, precio, id_cod_alm) "
                                      "VALUES ('PS', ?, 'X', ?, ?, ?, 7, ?)"),
                       {numero, QString::fromLatin1(art), QString::fromLatin1(art), cantidad, alm});
        };
        linea(9, "A", 2, w1);
        linea(9, "B", 3, w2);
        linea(9, "S", 1, w1);
        linea(10, "S", 1, w1);
        const QString comentario = QStringLiteral("Asociado a la factura FV 5 de fecha:  05/03/2025");
        guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        QVERIFY(registrar_inventario_cirugia(QStringLiteral("PS"), QStringLiteral("9"), QStringLiteral("V 123"), true, d5, false, false, {},
                                             comentario));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_comentario = ? AND mi_confirmado = -1 AND mi_mov = 1 "
                                       "AND mi_clas = 1 AND mi_tipo_mov = -1"),
                        {comentario}),
                 2);
        QCOMPARE(cantidad_movida(QStringLiteral("A"), -1), 2.0);
        QCOMPARE(cantidad_movida(QStringLiteral("B"), -1), 3.0);
        QCOMPARE(cantidad_movida(QStringLiteral("S"), -1), 0.0);
        // Already posted: nothing written, no message.
        QVERIFY(registrar_inventario_cirugia(QStringLiteral("PS"), QStringLiteral("9"), QStringLiteral("V 123"), true, d5, false, false, {},
                                             comentario));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 2);
        // Only services: no movement, and the message.
        guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito!!"));
        QVERIFY(registrar_inventario_cirugia(QStringLiteral("PS"), QStringLiteral("10"), QStringLiteral("V 123"), true, d5, false, false, {},
                                             comentario));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 2);
    }

    void cantidades_servidas() {
        EmpresaPrueba e(Esquema::Completa);
        Conexion& c = e.conexion();
        const int w1 = almacen(QStringLiteral("Uno"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        factura(QStringLiteral("PS"), 10, QStringLiteral("V"), QStringLiteral("1"), d1);
        QCOMPARE(fecha_ultima_factura_presupuesto(QStringLiteral("PS"), 10), QStringLiteral("N/A"));
        auto desde = [&](const char* tipo, int numero, const QDate& fecha, const char* status, int dnc, double cantidad,
                         const char* tipo_doca, const char* articulo = "A") {
            factura(QString::fromLatin1(tipo), numero, QStringLiteral("V"), QStringLiteral("1"), fecha);
            c.ejecutar(QStringLiteral("UPDATE encventa SET td_pre = 'PS', nro_pre = 10, tipo_doca = ?, numeroa = 10, status = ?, dnc = ? "
                                      "WHERE tipo_doc = ? AND numero = ?"),
                       {QString::fromLatin1(tipo_doca), QString::fromLatin1(status), dnc, QString::fromLatin1(tipo), numero});
            renglon_venta(QString::fromLatin1(tipo), numero, QString::fromLatin1(articulo), cantidad, 1, w1);
        };
        desde("NE", 1, QDate(2025, 3, 3), "PENDIENTE", -1, -4, "PS");
        desde("FV", 2, QDate(2025, 3, 10), "ANULADO", -1, 6, "PS");
        desde("FV", 3, QDate(2025, 3, 4), "PENDIENTE", 0, 7, "PS");
        desde("PS", 11, QDate(2025, 3, 20), "PENDIENTE", -1, 1, "PS", "B");  // of the quote's own type
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QStringLiteral("10");
        QCOMPARE(cantidad_procesada_pedido(QStringLiteral("A"), true), 4.0);
        QCOMPARE(fecha_ultima_factura_presupuesto(QStringLiteral("PS"), 10), QStringLiteral("10/03/2025"));
        // every line of the quote at once: each gets what its article gives alone (an article on
        // two lines on both)
        renglon_venta(QStringLiteral("PS"), 10, QStringLiteral("A"), 5, 1, w1);
        renglon_venta(QStringLiteral("PS"), 10, QStringLiteral("B"), 2, 1, w1);
        renglon_venta(QStringLiteral("PS"), 10, QStringLiteral("A"), 1, 1, w1);
        QStringList distintas;  // "line id: together / alone" of each line that differs
        const auto iguales_por_renglon = [&](bool venta, const QString& tabla, const QString& tipo, const QVariant& numero,
                                             const QString& proveedor) -> double {
            const QHash<qlonglong, double> juntas = cantidades_procesadas_renglones(venta, tipo, numero, proveedor);
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT id_renglon, codart FROM %1 WHERE tipo_doc = ? AND numero = ?").arg(tabla), {tipo, numero});
            double suma = 0;
            for (; !rs.eof(); rs.siguiente()) {
                const double sola = cantidad_procesada_pedido(rs.texto(QStringLiteral("codart")), venta);
                const qlonglong id = rs.entero_largo(QStringLiteral("id_renglon"));
                if (juntas.value(id) != sola) distintas << QStringLiteral("%1: %2 / %3").arg(id).arg(juntas.value(id)).arg(sola);
                suma += sola;
            }
            return suma;
        };
        QCOMPARE(iguales_por_renglon(true, QStringLiteral("renventa"), QStringLiteral("PS"), 10, QString()), 4 + 1 + 4.0);
        QCOMPARE(distintas, QStringList());

        movimiento(w1, -1, d5, QStringLiteral("A"), 2, 1);
        movimiento(w1, -1, d5, QStringLiteral("B"), 3, 1);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_sol = 8"));
        QCOMPARE(cantidad_despachada_solicitud(QString(), 8), 5.0);
        QCOMPARE(cantidad_despachada_solicitud(QStringLiteral("B"), 8), 3.0);
        QCOMPARE(cantidad_despachada_solicitud(QString(), 9), 0.0);

        compra(QStringLiteral("200"), 0, 0);
        renglon_compra(QStringLiteral("200"), QStringLiteral("A"), 4, 1, w1, 0);
        renglon_compra(QStringLiteral("200"), QStringLiteral("B"), 6, 1, w1, 0);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET req_id = 12, td_oc = 'OC', numero_oc = '0055' WHERE numero = '200'"));
        QCOMPARE(cantidad_comprada_requisicion(QString(), 12), 10.0);
        QCOMPARE(cantidad_comprada_requisicion(QStringLiteral("A"), 12), 4.0);
        traspaso().documento_tipo = QStringLiteral("OC");
        traspaso().documento_numero = QStringLiteral("0055");
        traspaso().documento_proveedor = QStringLiteral("P1");
        QCOMPARE(cantidad_procesada_pedido(QStringLiteral("B"), false), 6.0);
        c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision) VALUES ('OC', '0055', 'P1', ?)"), {d1});
        for (const char* art : {"B", "A", "B"})
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, cantidad, precio, id_cod_alm) "
                                      "VALUES ('OC', '0055', 'P1', ?, 'x', 9, 1, ?)"),
                       {QString::fromLatin1(art), w1});
        QCOMPARE(iguales_por_renglon(false, QStringLiteral("rencompra"), QStringLiteral("OC"), QStringLiteral("0055"), QStringLiteral("P1")),
                 6 + 4 + 6.0);
        QCOMPARE(distintas, QStringList());
        traspaso().documento_numero = QStringLiteral("55");
        QCOMPARE(cantidad_procesada_pedido(QStringLiteral("B"), false), 0.0);
        QVERIFY(cantidades_procesadas_renglones(false, QStringLiteral("OC"), QStringLiteral("0055"), QStringLiteral("P1")).isEmpty());
    }
};

MORVEL_TEST_DB(PruebaDocumentos)
#include "prueba_documentos.moc"
