// The stock reports: general inventory with its valuation, minimum and maximum, movements per
// warehouse with the running stock and the lot correction, and the monthly inventory book with
// its adjusted costs.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/ui/marco_reporte.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/frm_reportes_existencias.h"
#include "inventory/reportes_existencias.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void mover_clase(int mi_id, int alm, int clase, int rel = 0, int alm_rel = 0) {
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_mov = ?, mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? "
                                       "AND mi_cod_alm = ?"),
                        {clase, rel == 0 ? QVariant() : QVariant(rel), alm_rel == 0 ? QVariant() : QVariant(alm_rel), mi_id, alm});
}

void permiso(const QString& menu, bool modificar) {
    sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ?"), {menu});
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                       "VALUES (?, 'V', '000000000', 0, -1, ?, -1)"),
                        {menu, modificar ? -1 : 0});
}

// The company's amount mask for one scope, the previous one back at its end.
class MascaraNumeros {
public:
    explicit MascaraNumeros(const QString& mascara) : anterior_(empresa().formato_numero) { empresa().formato_numero = mascara; }
    ~MascaraNumeros() { empresa().formato_numero = anterior_; }

private:
    QString anterior_;
};

// Runs `accion` on each event of one type that reaches a widget, while it lives.
class FiltroEventos : public QObject {
public:
    FiltroEventos(QWidget* w, QEvent::Type tipo, std::function<void()> accion) : w_(w), tipo_(tipo), accion_(std::move(accion)) {
        w_->installEventFilter(this);
    }
    ~FiltroEventos() override { w_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == tipo_) accion_();
        return false;
    }

private:
    QWidget* w_;
    QEvent::Type tipo_;
    std::function<void()> accion_;
};

}  // namespace

class PruebaReportesExistencias : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void inventario_general() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"), QStringLiteral("Inventario"), 20);
        articulo(QStringLiteral("B"), QStringLiteral("Inventario"), 9);
        articulo(QStringLiteral("C"));
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("A"), 10, 5);
        movimiento(alm, 1, QDate(2025, 1, 20), QStringLiteral("A"), 10, 7);  // average 6
        movimiento(alm, -1, QDate(2025, 2, 5), QStringLiteral("A"), 14, 0);
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("B"), 0.5, 3);
        articulo(QStringLiteral("G"), QStringLiteral("Inventario"), 9);
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("G"), 1.5, 3);
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("C"), 2, 3);
        movimiento(alm, -1, QDate(2025, 2, 10), QStringLiteral("C"), 2, 0);  // stock 0: not listed
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = 4 WHERE codigo = 'A'"));

        FiltroInventarioGeneral f;
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 2, 28);
        Hoja h;
        QCOMPARE(llenar_inventario_general(h, f), 3);
        QCOMPARE(h.texto(1, 4), QStringLiteral("INVENTARIO AL 28/02/2025 MÉTODO UTILIZADO PROMEDIO ALMACÉN (Todos)"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("A"));
        struct Fila {
            int fila;
            double inicial, entradas, salidas, existencia, costo, valor;
        };
        // A stock is valued only when it comes to whole units: 0,5 rounds to 0 (halves to even)
        // and is listed at 0, 1,5 is valued at 1,5 x 3.
        for (const Fila& x : {Fila{7, 20, 0, -14, 6, 6, 36}, Fila{8, 0.5, 0, 0, 0.5, 3, 0}, Fila{9, 1.5, 0, 0, 1.5, 3, 4.5}}) {
            QCOMPARE(h.numero(6, x.fila), x.inicial);
            QCOMPARE(h.numero(7, x.fila), x.entradas);
            QCOMPARE(h.numero(8, x.fila), x.salidas);
            QCOMPARE(h.numero(9, x.fila), x.existencia);
            QCOMPARE(h.numero(11, x.fila), x.costo);
            QCOMPARE(h.numero(12, x.fila), x.valor);
        }
        QCOMPARE(h.texto(3, 10), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.formula(12, 10), QStringLiteral("=SUM(L7:L9)"));
        QCOMPARE(h.numero(12, 10), 40.5);
        QCOMPARE(h.numero(9, 10), 8.0);

        // Only "Hasta", the article's own cost, another currency; "Incluir" lists C too.
        f.desde.reset();
        f.promedio = false;
        f.incluir_cero = true;
        f.moneda.id = 3;
        f.moneda.descripcion = QStringLiteral("Dólar");
        f.moneda.simbolo = QStringLiteral("$");
        f.moneda.tasa = 2;
        f.moneda.operacion = QStringLiteral("Divide");
        QCOMPARE(llenar_inventario_general(h, f), 4);
        QCOMPARE(h.texto(11, 6), QStringLiteral("Costo Unitario $"));
        QVERIFY(h.texto(1, 5).startsWith(QStringLiteral("Dólar($) Tasa ")));
        QCOMPARE(h.numero(6, 7), 0.0);
        QCOMPARE(h.numero(7, 7), 20.0);
        QCOMPARE(h.numero(10, 7), 10.0);  // price 20 / 2
        QCOMPARE(h.numero(11, 7), 2.0);   // pro_costo 4 / 2
        QCOMPARE(h.numero(12, 7), 12.0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("C"));
        QCOMPARE(h.numero(9, 9), 0.0);

        // A branch user: the article list and the period keep to the branch's warehouses, the
        // opening balance counts every branch's (20 in Principal, 100 in Sucursal).
        const int otra = almacen(QStringLiteral("Sucursal"), 7);
        movimiento(otra, 1, QDate(2025, 1, 5), QStringLiteral("A"), 100, 5);
        sesion().usuario_sede = 7;
        f = FiltroInventarioGeneral{};
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 2, 28);
        QCOMPARE(llenar_inventario_general(h, f), 1);
        QCOMPARE(h.numero(6, 7), 120.0);
        QCOMPARE(h.numero(8, 7), 0.0);
        QCOMPARE(h.numero(9, 7), 120.0);

        // "Solo Merma" keeps the period to waste lines (C's exit no longer counts, so C is listed);
        // the opening balance stays whole.
        sesion().usuario_sede = 0;
        f.solo_merma = true;
        QCOMPARE(llenar_inventario_general(h, f), 4);
        QCOMPARE(h.numero(6, 7), 120.0);
        QCOMPARE(h.numero(8, 7), 0.0);
    }

    // Lines after "Hasta" count in no figure, to the day: a line stamped late on the last day
    // counts, the next day's does not, and an article moved only after it is not listed.
    void inventario_general_hasta_el_corte() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("D"), QStringLiteral("Inventario"), 10);
        articulo(QStringLiteral("E"), QStringLiteral("Inventario"), 10);
        movimiento(alm, 1, QDate(2025, 2, 3), QStringLiteral("D"), 8, 5);
        const int tarde = movimiento(alm, -1, QDate(2025, 2, 28), QStringLiteral("D"), 3, 0);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                            {QDateTime(QDate(2025, 2, 28), QTime(18, 30)), tarde, alm});
        movimiento(alm, -1, QDate(2025, 3, 1), QStringLiteral("D"), 4, 0);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("E"), 6, 5);

        FiltroInventarioGeneral f;
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 2, 28);
        f.incluir_cero = true;
        Hoja h;
        QCOMPARE(llenar_inventario_general(h, f), 1);
        QCOMPARE(h.texto(2, 7), QStringLiteral("D"));
        const double esperado[] = {0, 8, -3, 5, 10, 5, 25};
        for (int c = 6; c <= 12; ++c) QCOMPARE(h.numero(c, 7), esperado[c - 6]);
        QCOMPARE(h.texto(3, 8), QStringLiteral("TOTAL GENERAL:"));
    }

    // Exits of 1,5 + 1,375 + 0,2 + 2,5, the 0,2 a count's difference with the residue of its last
    // bits (10 - 9,8, which the server's DOUBLE(15,5) line rounds and SQLite keeps), sum to 5,575
    // at the quantities' five decimals on both back ends: the mask shows -5,58 and the stock 4,43.
    void inventario_general_sumas_fraccionarias() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("F"), QStringLiteral("Inventario"), 10);
        movimiento(alm, 1, QDate(2025, 2, 3), QStringLiteral("F"), 10, 5);
        for (double q : {1.5, 1.375, 10.0 - 9.8, 2.5}) movimiento(alm, -1, QDate(2025, 2, 10), QStringLiteral("F"), q, 0);
        FiltroInventarioGeneral f;
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 2, 28);
        Hoja h;
        QCOMPARE(llenar_inventario_general(h, f), 1);
        QCOMPARE(h.numero(8, 7), -5.58);
        QCOMPARE(h.numero(9, 7), 4.43);
        // A mask of one decimal: each figure as that mask gives it, shown with the sheet's two
        // decimals, the totals row too.
        const MascaraNumeros una(QStringLiteral("#,##0.0"));
        QCOMPARE(llenar_inventario_general(h, f), 1);
        QCOMPARE(h.numero(8, 7), -5.6);
        QCOMPARE(QStringList({h.texto(8, 7), h.texto(9, 7), h.texto(8, 8), h.texto(9, 8)}),
                 QStringList({QStringLiteral("-5.60"), QStringLiteral("4.40"), QStringLiteral("-5.60"), QStringLiteral("4.40")}));
    }

    void stock_maximo_minimo() {
        struct Caso {
            double existencia, minimo, maximo;
            const char* estado;
        };
        for (const Caso& c : {Caso{-1, 0, 0, "Por Debajo del Stock Mínimo"}, Caso{0, 0, 0, "Necesitas Comprar"},
                              Caso{4.99, 0, 0, "Necesitas Comprar"}, Caso{5, 0, 0, "Por Encima del Stock Máximo"},
                              Caso{10, 10, 100, "Necesitas Comprar"}, Caso{15, 10, 100, "Normal"},
                              Caso{12, 10, 11, "Necesitas Comprar"}, Caso{20, 10, 20, "Normal"},
                              Caso{21, 10, 20, "Por Encima del Stock Máximo"}})
            QCOMPARE(estado_stock(c.existencia, c.minimo, c.maximo), QString::fromUtf8(c.estado));

        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Otro"));
        for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET stock_min = 10, stock_max = 20"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 3, 1);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("B"), 12, 1);
        movimiento(otro, 1, QDate(2025, 3, 1), QStringLiteral("B"), 30, 1);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("C"), 18, 1);
        movimiento(alm, 1, QDate(2025, 4, 1), QStringLiteral("C"), 50, 1);  // after the date

        FiltroStockMaxMin f;
        f.fecha = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_stock_max_min(h, f), 63.0);
        QCOMPARE(h.texto(7, 7), QStringLiteral("Por Debajo del Stock Mínimo"));
        QCOMPARE(h.estilo(1, 7).color_fondo, QColor(255, 0, 0));
        QCOMPARE(h.texto(7, 8), QStringLiteral("Por Encima del Stock Máximo"));
        QCOMPARE(h.texto(7, 9), QStringLiteral("Normal"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("No Tiene"));
        f.almacen = alm;
        f.estado = QStringLiteral("Necesitas Comprar");
        QCOMPARE(llenar_stock_max_min(h, f), 12.0);
        QCOMPARE(h.texto(1, 7), QStringLiteral("B"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("Totales"));
        QCOMPARE(h.filas(), 8);
    }

    // The total stock as the mask gives it, shown with two decimals; a stock read that fails gives
    // each listed article the warning box and a stock of 0, and the build goes on to its totals.
    void stock_maximo_minimo_mascara_y_fallo() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        for (const char* a : {"A", "B"}) articulo(QString::fromLatin1(a));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 2.46, 1);
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("B"), 1, 1);
        FiltroStockMaxMin f;
        f.fecha = QDate(2025, 3, 31);
        Hoja h;
        {
            const MascaraNumeros una(QStringLiteral("#,##0.0"));
            llenar_stock_max_min(h, f);
        }
        QCOMPARE(QStringList({h.texto(6, 7), h.texto(5, 9), h.texto(6, 9)}),
                 QStringList({QStringLiteral("2.46"), QStringLiteral("Totales"), QStringLiteral("3.50")}));
        QCOMPARE(h.numero(6, 9), 3.5);

        const bool servidor = conexion().es_mysql();
        if (servidor) conexion().ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE ubicacion RENAME TO ubicacion_fuera"));
        guion().esperar_mensaje(QStringLiteral("ubicacion")).esperar_mensaje(QStringLiteral("ubicacion"));
        const double total = llenar_stock_max_min(h, f);
        conexion().ejecutar(QStringLiteral("ALTER TABLE ubicacion_fuera RENAME TO ubicacion"));
        if (servidor) conexion().ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        guion().verificar();
        QCOMPARE(total, 0.0);
        QCOMPARE(QStringList({h.texto(1, 7), h.texto(7, 7), h.texto(1, 8), h.texto(5, 9)}),
                 QStringList({QStringLiteral("A"), QStringLiteral("Necesitas Comprar"), QStringLiteral("B"), QStringLiteral("Totales")}));
        QCOMPARE(h.numero(6, 7), 0.0);
        QCOMPARE(h.numero(6, 9), 0.0);
    }

    // An article whose stock is its minimum, summed from fractional lines (in one warehouse lines
    // that come back to 0, which the read of every article and that of one code add in other
    // orders and leave a residue of either sign in the last bits), has the state of that stock in
    // the report of every article and in that of its code.
    void stock_maximo_minimo_sin_residuos() {
        EmpresaPrueba emp(Esquema::Completa);
        const int a1 = almacen(QStringLiteral("Norte")), a2 = almacen(QStringLiteral("Sur"));
        articulo(QStringLiteral("Z"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET stock_min = 1, stock_max = 20"));
        for (const int mes : {3, 4, 5}) movimiento(a1, 1, QDate(2025, mes, 3), QStringLiteral("Z"), 0.1 * mes + 0.06, 2);
        for (const int dia : {9, 7, 5, 3}) movimiento(a1, 1, QDate(2025, 6, dia), QStringLiteral("Z"), 0.1 * dia + 0.3, 2);
        movimiento(a1, -1, QDate(2025, 6, 10), QStringLiteral("Z"), 4.98, 2);
        movimiento(a2, 1, QDate(2025, 3, 1), QStringLiteral("Z"), 1, 1);
        FiltroStockMaxMin f;
        f.fecha = QDate(2025, 6, 10);
        for (const QString& codigo : {QString(), QStringLiteral("Z")}) {
            f.codigo = codigo;
            Hoja h;
            llenar_stock_max_min(h, f);
            QCOMPARE(h.texto(1, 7), QStringLiteral("Z"));
            QCOMPARE(h.texto(7, 7), QStringLiteral("Necesitas Comprar"));
        }
    }

    void productos_por_almacen() {
        EmpresaPrueba emp(Esquema::Completa);
        const int a1 = almacen(QStringLiteral("Norte"));
        const int a2 = almacen(QStringLiteral("Sur"));
        const int a3 = almacen(QStringLiteral("Norte"));  // same description, its own column
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        articulo(QStringLiteral("C"));
        articulo(QStringLiteral("D"));  // never moved: never listed
        movimiento(a1, 1, QDate(2025, 3, 1), QStringLiteral("A"), 5, 1);
        movimiento(a2, 1, QDate(2025, 3, 1), QStringLiteral("A"), 2, 1);
        movimiento(a3, 1, QDate(2025, 3, 1), QStringLiteral("A"), 1, 1);
        movimiento(a2, 1, QDate(2025, 3, 1), QStringLiteral("B"), 3, 1);
        movimiento(a2, -1, QDate(2025, 3, 2), QStringLiteral("B"), 3, 1);  // 0: listed only with "Incluir"
        movimiento(a1, 1, QDate(2025, 4, 1), QStringLiteral("C"), 9, 1);   // after the date
        FiltroProductosAlmacen f;
        f.fecha = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_productos_por_almacen(h, f), 1);
        QCOMPARE(h.columnas(), 7);
        QCOMPARE(h.texto(5, 6), QStringLiteral("NORTE"));
        QCOMPARE(h.texto(7, 6), QStringLiteral("NORTE"));
        QCOMPARE(h.numero(5, 7), 5.0);
        QCOMPARE(h.numero(6, 7), 2.0);
        QCOMPARE(h.numero(7, 7), 1.0);
        QCOMPARE(h.texto(4, 7), QStringLiteral("No tiene"));
        QCOMPARE(h.formula(5, 8), QStringLiteral("=SUM(E7:E7)"));
        f.incluir_cero = true;
        QCOMPARE(llenar_productos_por_almacen(h, f), 3);
        QCOMPARE(h.texto(2, 8), QStringLiteral("B"));
        QCOMPARE(h.numero(6, 10), 2.0);
        // One warehouse: the articles moved in it, with stock or without.
        f.almacen = a2;
        QCOMPARE(llenar_productos_por_almacen(h, f), 2);
        QCOMPARE(h.texto(2, 7), QStringLiteral("A"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("B"));
        QCOMPARE(h.numero(5, 7), 2.0);
        f.almacen = 0;
        // One article: only the warehouses where it holds stock.
        f.codigo = QStringLiteral("B");
        f.incluir_cero = false;
        QCOMPARE(llenar_productos_por_almacen(h, f), 0);
        QCOMPARE(h.columnas(), 4);
        QCOMPARE(h.texto(3, 7), QStringLiteral("TOTAL GENERAL:"));
    }

    // Articles whose fractional lines bring their stock back to 0 (summed in another order by the
    // read of every article and by that of one code, each leaves a residue in the last bits, of
    // either sign or none) are listed by neither, as those of no stock; one left with the least
    // quantity a line holds (0.00001) is listed by both, its figure the stock's.
    void productos_por_almacen_sin_residuos() {
        EmpresaPrueba emp(Esquema::Completa);
        const int a1 = almacen(QStringLiteral("Norte")), a2 = almacen(QStringLiteral("Sur"));
        QStringList ceros;
        for (int k = 0; k < 8; ++k) ceros << QStringLiteral("Z%1").arg(k);
        for (const QString& z : ceros) articulo(z);
        articulo(QStringLiteral("P"));
        const auto lineas = [&](const QString& art, double extra, double salida) {
            for (const int mes : {3, 4, 5}) movimiento(a1, 1, QDate(2025, mes, 3), art, 0.1 * mes + 0.05 + extra, 2);
            for (const int dia : {9, 7, 5, 3}) movimiento(a1, 1, QDate(2025, 6, dia), art, 0.1 * dia + 0.3, 2);
            movimiento(a1, -1, QDate(2025, 6, 10), art, salida, 2);
        };
        for (int k = 0; k < ceros.size(); ++k) lineas(ceros[k], 0.01 * k, 4.95 + 0.03 * k);
        lineas(QStringLiteral("P"), 0.02, 5.00999);
        movimiento(a2, 1, QDate(2025, 3, 1), QStringLiteral("P"), 1, 1);
        movimiento(a2, -1, QDate(2025, 3, 2), QStringLiteral("P"), 1, 1);
        FiltroProductosAlmacen f;
        f.fecha = QDate(2025, 6, 10);
        Hoja h;
        QCOMPARE(llenar_productos_por_almacen(h, f), 1);
        QCOMPARE(h.texto(2, 7), QStringLiteral("P"));
        QVERIFY(std::fabs(h.numero(5, 7) - 0.00001) < 1e-12);
        QCOMPARE(h.numero(6, 7), 0.0);
        for (const QString& codigo : ceros + QStringList{QStringLiteral("P")}) {
            f.codigo = codigo;
            QCOMPARE(llenar_productos_por_almacen(h, f), codigo == QLatin1String("P") ? 1 : 0);
        }
        f.codigo.clear();
        f.incluir_cero = true;
        QCOMPARE(llenar_productos_por_almacen(h, f), 9);
    }

    void ajustes_y_lotes() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        const int ret = almacen(QStringLiteral("Retenido"));
        const int suc = almacen(QStringLiteral("Sucursal"), 7);
        conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {ret});
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("S"), QStringLiteral("Servicio"));
        const auto conteo = [](int mov, int alm, double antes, double contado) {
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_existencia = ?, mid_ajuste = ? WHERE mid_id_mov = ? AND "
                                               "mid_cod_alm = ?"),
                                {antes, contado, mov, alm});
        };
        conteo(movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 2, 1), alm, 8, 10);
        conteo(movimiento(alm, -1, QDate(2025, 3, 31), QStringLiteral("A"), 3, 1), alm, 10, 7);
        conteo(movimiento(alm, -1, QDate(2025, 3, 15), QStringLiteral("A"), 1, 1, false), alm, 7, 6);  // not confirmed
        conteo(movimiento(alm, 1, QDate(2025, 3, 15), QStringLiteral("S"), 1, 1), alm, 1, 2);          // a service
        movimiento(alm, 1, QDate(2025, 3, 16), QStringLiteral("A"), 5, 1);                            // no count
        FiltroAjustesPeriodo fa;
        fa.desde = QDate(2025, 3, 1);
        fa.hasta = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_ajustes_periodo(h, fa), 2);
        QCOMPARE(h.numero(7, 7), 8.0);
        QCOMPARE(h.numero(8, 7), 10.0);
        QCOMPARE(h.numero(9, 7), 2.0);
        QCOMPARE(h.numero(9, 8), -3.0);
        QCOMPARE(h.formula(9, 9), QStringLiteral("=SUM(I7:I8)"));
        QCOMPARE(h.numero(9, 9), -1.0);
        fa.tipo.clear();
        QCOMPARE(llenar_ajustes_periodo(h, fa), 3);
        {
            // a mask of one decimal: a stock before the count of 8,46 is 8,5, shown with two decimals
            const MascaraNumeros una(QStringLiteral("#,##0.0"));
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_existencia = 8.46 WHERE mid_existencia = 8"));
            QCOMPARE(llenar_ajustes_periodo(h, fa), 3);
            QCOMPARE(h.numero(7, 7), 8.5);
            QCOMPARE(QStringList({h.texto(7, 7), h.texto(9, 7), h.texto(7, 10)}),
                     QStringList({QStringLiteral("8.50"), QStringLiteral("2.00"), QStringLiteral("19.50")}));
        }

        // Lots: net quantity per warehouse, location and lot; retained stock apart.
        const auto lote = [](int mov, int alm, const char* nro) {
            conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = ? WHERE mid_id_mov = ? AND mid_cod_alm = ?"),
                                {QString::fromLatin1(nro), mov, alm});
        };
        lote(movimiento(alm, 1, QDate(2025, 2, 1), QStringLiteral("A"), 10, 1), alm, "L1");
        lote(movimiento(alm, -1, QDate(2025, 2, 2), QStringLiteral("A"), 4, 1), alm, "L1");
        lote(movimiento(ret, 1, QDate(2025, 2, 3), QStringLiteral("A"), 3, 1), ret, "L2");
        lote(movimiento(suc, 1, QDate(2025, 2, 3), QStringLiteral("A"), 9, 1), suc, "L3");
        // a lot whose fractional lines net out has no row (no residue of the sum shown as 0,00)
        lote(movimiento(alm, 1, QDate(2025, 2, 4), QStringLiteral("A"), 0.1, 1), alm, "L4");
        lote(movimiento(alm, 1, QDate(2025, 2, 5), QStringLiteral("A"), 0.2, 1), alm, "L4");
        lote(movimiento(alm, -1, QDate(2025, 2, 6), QStringLiteral("A"), 0.3, 1), alm, "L4");
        FiltroExistenciaLotes fl;
        fl.hasta = QDate(2025, 2, 28);
        QCOMPARE(llenar_existencia_lotes(h, fl), 1);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("L1"));
        QCOMPARE(h.numero(6, 8), 6.0);
        QCOMPARE(h.numero(7, 9), 3.0);
        QCOMPARE(h.numero(8, 9), 0.0);
        QCOMPARE(h.texto(5, 10), QStringLiteral("L3"));
        QCOMPARE(h.texto(4, 11), QStringLiteral("Totales:"));
        QCOMPARE(h.numero(6, 11), 15.0);
        QCOMPARE(h.numero(7, 11), 3.0);
        // A branch user's "(Todos)" still counts every branch's warehouses.
        sesion().usuario_sede = 7;
        QCOMPARE(llenar_existencia_lotes(h, fl), 1);
        QCOMPARE(h.texto(5, 10), QStringLiteral("L3"));
        QCOMPARE(h.numero(6, 11), 15.0);
        QCOMPARE(h.numero(7, 11), 3.0);
    }

    void salidas_por_vehiculo_y_transportista() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        c.ejecutar(QStringLiteral("INSERT INTO vehiculo (veh_pla, veh_des) VALUES ('AB1', 'Camión')"));
        const int veh = int(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula, chofer) "
                                  "VALUES (5, 'Luis', 'Mar', 'V', '9', -1)"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 50, 1);
        const int m1 = movimiento(alm, -1, QDate(2025, 3, 2), QStringLiteral("A"), 3, 1);
        const int m2 = movimiento(alm, -1, QDate(2025, 3, 5), QStringLiteral("A"), 2, 1, false);  // not confirmed: counts
        const int m3 = movimiento(alm, -1, QDate(2025, 3, 6), QStringLiteral("A"), 4, 1);         // a carrier without vehicle
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_veh = ?, mi_id_chofer = 5 WHERE mi_id = ?"), {veh, m1});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_veh = ? WHERE mi_id = ?"), {veh, m2});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_chofer = 5 WHERE mi_id = ?"), {m3});
        FiltroSalidasTransporte f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_salidas_transporte(h, f), 1);
        QCOMPARE(h.texto(1, 6), QStringLiteral("AB1 Camión"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("SIN CHOFER"));  // newest first
        QCOMPARE(h.numero(4, 8), -2.0);
        QCOMPARE(h.texto(5, 9), QStringLiteral("Luis Mar"));
        QCOMPARE(h.texto(3, 10), QStringLiteral("Total General"));
        QCOMPARE(h.numero(4, 10), -5.0);
        QCOMPARE(h.numero(4, 11), 2.0);
        f.por_vehiculo = false;
        QCOMPARE(llenar_salidas_transporte(h, f), 1);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Luis Mar"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("AB1 Camión"));  // the exit without vehicle is left out
        QCOMPARE(h.numero(4, 10), 1.0);
    }

    void resumen_inventario() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 1);
        movimiento(alm, -1, QDate(2025, 3, 1), QStringLiteral("A"), 4, 1);
        movimiento(alm, 1, QDate(2025, 3, 2), QStringLiteral("B"), 3, 1);
        movimiento(alm, -1, QDate(2025, 3, 2), QStringLiteral("B"), 3, 1);
        movimiento(alm, 1, QDate(2025, 3, 3), QStringLiteral("A"), 7, 1, false);  // not confirmed
        FiltroResumenInventario f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_resumen_inventario(h, f), 2);
        QCOMPARE(h.texto(2, 7), QStringLiteral("01/03/2025"));
        QCOMPARE(h.numero(6, 7), 6.0);
        QCOMPARE(h.numero(6, 8), 0.0);  // B nets out on its day
        QCOMPARE(h.texto(4, 9), QStringLiteral("Totales"));
        QCOMPARE(h.numero(6, 9), 6.0);
        f.resumido = true;
        QCOMPARE(llenar_resumen_inventario(h, f), 1);
        QCOMPARE(h.texto(2, 7), QStringLiteral(" - "));
        f.resumido = false;
        f.movimiento = 2;
        QCOMPARE(llenar_resumen_inventario(h, f), 2);
        QCOMPARE(h.numero(6, 9), -7.0);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Resumen de Inventarios Salidas por período desde 01/03/2025 Al 31/03/2025"));
    }

    void listado_articulos() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Grupo Uno')"));
        for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a), QStringLiteral("Inventario"), 7);
        c.ejecutar(QStringLiteral("UPDATE articulos SET gruart = 'G1', venta = -1 WHERE codigo IN ('A', 'B')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = 0 WHERE codigo = 'B'"));
        FiltroListadoArticulos f;
        Hoja h;
        QCOMPARE(llenar_listado_articulos(h, f), 2);  // C has no group
        QCOMPARE(h.texto(5, 7), QStringLiteral("Grupo Uno"));
        QCOMPARE(h.numero(6, 8), 7.0);
        QCOMPARE(h.texto(1, 9), QStringLiteral("Total de Artículos 2"));
        f.movimiento = 2;
        QCOMPARE(llenar_listado_articulos(h, f), 1);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A"));
        f.movimiento = 1;
        QCOMPARE(llenar_listado_articulos(h, f), 1);
        QCOMPARE(h.texto(1, 7), QStringLiteral("B"));
        QCOMPARE(h.filas(), 8);
        // the window's events run before each article; a window closed meanwhile ends the listing
        f.movimiento = 0;
        int pasos = 0;
        llenar_listado_articulos(h, f, [&pasos] { return ++pasos < 2; });
        QCOMPARE(pasos, 2);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A"));
        QVERIFY(h.texto(1, 8).startsWith(QStringLiteral("Total de Artículos ")));

        // Moulds: articles with a cavity; an inactive one is marked.
        c.ejecutar(QStringLiteral("UPDATE articulos SET cavidad = '0', caracteristica = 'Ref' WHERE codigo = 'A'"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cavidad = '4', inactivo = -1 WHERE codigo = 'C'"));
        FiltroMoldes m;
        QCOMPARE(llenar_moldes(h, m), 2);
        QCOMPARE(h.texto(4, 7), QStringLiteral("0"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("**PRODUCTO INACTIVO**Artículo C"));
        m.buscar = QStringLiteral("Ref");
        QCOMPARE(llenar_moldes(h, m), 1);
        // the window's events run before each article; a window closed meanwhile ends the list
        m.buscar.clear();
        pasos = 0;
        QCOMPARE(llenar_moldes(h, m, [&pasos] { return ++pasos < 2; }), 1);
        QCOMPARE(pasos, 2);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(1, 7), QStringLiteral("A"));
    }

    // Enter in the search box, F5 or the main window's "Ver" while the list is being built (here
    // as the list gives the sheet the focus): that list stops, and the sheet shows the newer
    // search's articles alone, locked.
    void moldes_busqueda_durante_la_lista() {
        EmpresaPrueba emp(Esquema::Completa);
        for (const char* a : {"A", "B", "C"}) articulo(QString::fromLatin1(a));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET cavidad = '2'"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET caracteristica = 'Nueva' WHERE codigo = 'B'"));
        const std::pair<const char*, std::function<void(FrmRepMyP&)>> casos[] = {
            {"Enter", [](FrmRepMyP& f) { QTest::keyClick(f.txtDescrip, Qt::Key_Return); }},
            {"F5", [](FrmRepMyP& f) { QTest::keyRelease(f.txtDescrip, Qt::Key_F5); }},
            {"Ver", [](FrmRepMyP& f) { f.VerReporte(); }},
        };
        for (const auto& [nombre, otra_lista] : casos) {
            FrmRepMyP frm;
            frm.show();
            frm.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&frm));
            frm.txtDescrip->setFocus();
            QStringList busquedas;
            FiltroEventos foco(frm.fpReporte, QEvent::FocusIn, [&] {
                busquedas << frm.txtDescrip->text();
                if (!frm.construyendo() || busquedas.size() > 1) return;
                frm.txtDescrip->setText(QStringLiteral("Nueva"));
                otra_lista(frm);
                frm.txtDescrip->setFocus();
            });
            QTest::keyClick(frm.txtDescrip, Qt::Key_Return);
            QVERIFY2(busquedas == QStringList({QString(), QStringLiteral("Nueva")}), nombre);
            QVERIFY(!frm.construyendo());
            QCOMPARE(frm.hoja().filas(), 7);
            QCOMPARE(frm.hoja().texto(1, 7), QStringLiteral("B"));
            QVERIFY(!frm.hoja().editable(1, 7));
        }
    }

    void inventario_de_documentos() {
        EmpresaPrueba emp(Esquema::Iniciada);
        Conexion& c = conexion();
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("Z"));
        struct Tipo {
            const char* td;
            int venta, nc;
        };
        for (const Tipo& t : {Tipo{"C1", 0, 0}, Tipo{"V1", -1, 0}, Tipo{"N1", -1, -1}})
            c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, "
                                      "td_inventario, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne, td_op) "
                                      "VALUES (?, ?, '', ?, 0, 0, -1, ?, 0, -1, 0, 0, 0, 0)"),
                       {QString::fromLatin1(t.td), QString::fromLatin1(t.td), t.venta, t.nc});
        struct Compra {
            const char* numero;
            QDate emision, declaracion;
            const char* status;
            double cantidad, precio;
        };
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P', 'Proveedor')"));
        for (const Compra& x : {Compra{"1", QDate(2025, 2, 20), QDate(2025, 2, 25), "PROCESADO", 10, 5},
                                Compra{"2", QDate(2025, 3, 5), QDate(2025, 3, 5), "PROCESADO", 6, 8},
                                Compra{"3", QDate(2025, 3, 6), QDate(2025, 3, 6), "ANULADO", 100, 1}}) {
            c.ejecutar(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion, status) "
                                      "VALUES ('C1', ?, 'P', ?, ?, ?)"),
                       {QString::fromLatin1(x.numero), x.emision, x.declaracion, QString::fromLatin1(x.status)});
            c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, cantidad, precio) "
                                      "VALUES ('C1', ?, 'P', 'A', ?, ?)"),
                       {QString::fromLatin1(x.numero), x.cantidad, x.precio});
        }
        factura(QStringLiteral("V1"), 1, QStringLiteral("J"), QStringLiteral("1"), QDate(2025, 3, 10));
        renglon_venta(QStringLiteral("V1"), 1, QStringLiteral("A"), 4, 20, QVariant());
        factura(QStringLiteral("N1"), 1, QStringLiteral("J"), QStringLiteral("1"), QDate(2025, 3, 11));
        // a return stored with a negative quantity still takes its quantity off the exits
        renglon_venta(QStringLiteral("N1"), 1, QStringLiteral("A"), -1, 20, QVariant());

        FiltroInventarioDocumentos f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        Hoja h;
        QCOMPARE(llenar_inventario_documentos(h, f), 1);
        // The annulled purchase moves no quantity but is the last price and weighs in the average
        // ((50 + 48 + 100) / 116); the figures as the amount mask shows them.
        const double esperado[] = {10, 6, 3, 13, 5, 1.71, 1, 22.19};
        for (int col = 4; col <= 11; ++col) QCOMPARE(h.numero(col, 7), esperado[col - 4]);
        QCOMPARE(h.texto(3, 8), QStringLiteral("TOTAL GENERAL:"));
        {
            // a mask of one decimal: the average 1,7 and the value 22,2, shown with two decimals
            const MascaraNumeros una(QStringLiteral("#,##0.0"));
            QCOMPARE(llenar_inventario_documentos(h, f), 1);
            QCOMPARE(h.numero(9, 7), 1.7);
            QCOMPARE(QStringList({h.texto(4, 7), h.texto(9, 7), h.texto(11, 7), h.texto(11, 8)}),
                     QStringList({QStringLiteral("10.00"), QStringLiteral("1.70"), QStringLiteral("22.20"), QStringLiteral("22.20")}));
        }
        f.metodo = 0;
        f.incluir_cero = true;
        QCOMPARE(llenar_inventario_documentos(h, f), 2);
        QCOMPARE(h.numero(11, 7), 65.0);
        QCOMPARE(h.texto(2, 8), QStringLiteral("Z"));
        QCOMPARE(h.numero(11, 8), 0.0);
    }

    void movimientos_por_almacen() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("A"), 10, 5);
        movimiento(alm, -1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 0);
        movimiento(alm, 1, QDate(2025, 2, 10), QStringLiteral("A"), 2, 8, true, QStringLiteral("Principal"), false,
                   QStringLiteral("FC"));
        movimiento(alm, 1, QDate(2025, 2, 11), QStringLiteral("A"), 99, 8, false);  // not confirmed

        FiltroMovimientosAlmacen f;
        f.desde = QDate(2025, 2, 1);
        f.hasta = QDate(2025, 2, 28);
        Hoja h;
        QCOMPARE(llenar_movimientos_almacen(h, f), 1);
        QCOMPARE(h.texto(1, 6), QStringLiteral("A Artículo A"));
        QCOMPARE(h.texto(7, 6), QStringLiteral("Saldo Inicial"));
        QCOMPARE(h.numero(8, 6), 10.0);
        QCOMPARE(h.texto(10, 7), QStringLiteral("Existencia"));
        struct Fila {
            int fila;
            const char* tipo;
            double cantidad, existencia, costo;
        };
        for (const Fila& x : {Fila{8, "Salida", -3, 7, 5}, Fila{9, "Entrada", 2, 9, 8}}) {
            QCOMPARE(h.texto(5, x.fila), QString::fromLatin1(x.tipo));
            QCOMPARE(h.numero(9, x.fila), x.cantidad);
            QCOMPARE(h.numero(10, x.fila), x.existencia);
            QCOMPARE(h.numero(11, x.fila), x.costo);
            QCOMPARE(h.numero(12, x.fila), x.cantidad * x.costo);
        }
        QCOMPARE(h.texto(8, 10), QStringLiteral("Saldo final"));
        QCOMPARE(h.numero(9, 10), 9.0);
        QCOMPARE(h.numero(12, 10), 1.0);

        // Entries only: the running stock adds only them to the opening balance.
        f.movimiento = 1;
        llenar_movimientos_almacen(h, f);
        QCOMPARE(h.numero(10, 8), 12.0);
        QCOMPARE(h.texto(8, 9), QStringLiteral("Saldo final"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("Movimientos de Inventario por período desde 01/02/2025 al 28/02/2025"));
        // No "Desde": the title keeps the blank after "del" before " al ".
        f.desde.reset();
        llenar_movimientos_almacen(h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Movimientos de Inventario del  al 28/02/2025"));

        // The lot correction: the one line written, without an audit row; an empty answer stops it.
        FrmRepMovXInv frm;
        frm.DTPDesde->setDate(QDate(2025, 2, 1));
        frm.DTPHasta->setDate(QDate(2025, 2, 28));
        frm.VerReporte();
        const int mid_id = int(frm.hoja().numero(15, 8));
        QVERIFY(mid_id > 0);
        const int auditorias = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        guion().responder_entrada(QString(), QStringLiteral("Introduzca el nro de lote"));
        frm.corregir_lote(8);
        guion()
            .responder_entrada(QStringLiteral("L-9"), QStringLiteral("Introduzca el nro de lote"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el nro de lote"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con exito!!!"));
        frm.corregir_lote(8);
        guion().verificar();
        QCOMPARE(frm.hoja().texto(14, 8), QStringLiteral("L-9"));
        QCOMPARE(valor(QStringLiteral("SELECT mid_nro_lote FROM det_mov_inv WHERE mid_id = ?"), {mid_id}).toString(),
                 QStringLiteral("L-9"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_nro_lote = 'L-9'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditorias);
        frm.corregir_lote(6);  // a title row: nothing asked
    }

    // The book reads the month of every article in grouped queries: each row is the article's own
    // month (mes_libro_inventario), whatever the warehouse, the transfers, unconfirmed movements, a
    // warehouse of kind 2, a line without location, fractional quantities and adjusted costs.
    void libro_inventario_igual_por_articulo() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Otro"));
        const int consigna = almacen(QStringLiteral("Consigna"));
        conexion().ejecutar(QStringLiteral("UPDATE alm_art SET tipo_alm = 2 WHERE id_alm = ?"), {consigna});
        for (const char* a : {"A", "B", "C", "D", "E"}) articulo(QLatin1String(a));
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("A"), 10, 5);
        movimiento(otro, 1, QDate(2025, 1, 12), QStringLiteral("a"), 2.5, 4.25);  // the code in other letters
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("B"), 1, 2);
        movimiento(consigna, 1, QDate(2025, 1, 10), QStringLiteral("C"), 7, 3);
        movimiento(alm, 1, QDate(2025, 2, 1), QStringLiteral("C"), 1.75, 3.1);
        movimiento(alm, 1, QDate(2025, 2, 2), QStringLiteral("D"), 4, 6, false);  // unconfirmed
        movimiento(alm, 1, QDate(2025, 2, 2), QStringLiteral("D"), 3, 6, true, QStringLiteral("Ninguna"));
        movimiento(alm, 1, QDate(2025, 2, 6), QStringLiteral("D"), 2, 6.5);
        movimiento(alm, -1, QDate(2025, 2, 3), QStringLiteral("A"), 4.4, 0);
        const int retiro = movimiento(alm, -1, QDate(2025, 2, 4), QStringLiteral("A"), 1, 0);
        mover_clase(retiro, alm, 2);
        const int consumo = movimiento(otro, -1, QDate(2025, 2, 4), QStringLiteral("A"), 0.5, 0);
        mover_clase(consumo, otro, 3);
        const int sale = movimiento(alm, -1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 0);
        const int entra = movimiento(otro, 1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 5);
        mover_clase(sale, alm, 4, entra, otro);
        mover_clase(entra, otro, 1, sale, alm);
        movimiento(alm, -1, QDate(2025, 3, 2), QStringLiteral("E"), 2, 0);
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("A"), QStringLiteral("A"), 2025, 1, 16, 4.75));
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("A"), QStringLiteral("A"), 2025, 2, 7, 5.5));
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("B"), QStringLiteral("B"), 2025, 2, 13, 2.5));
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("C"), QStringLiteral("C"), 2025, 2, 16, 3.3));

        for (const int mes : {1, 2, 3}) {
            for (const int almacen_libro : {0, alm, otro}) {
                for (const bool transferencias : {false, true}) {
                    FiltroLibroInventario f;
                    f.anio = 2025;
                    f.mes = mes;
                    f.almacen = almacen_libro;
                    f.transferencias = transferencias;
                    f.decimales = 3;
                    Hoja h;
                    const int filas = llenar_libro_inventario(h, f);
                    int esperadas = 0;
                    for (const char* a : {"A", "B", "C", "D", "E"}) {
                        const QString codigo = QLatin1String(a);
                        const MesLibroInventario m = mes_libro_inventario(codigo, 2025, mes, almacen_libro, transferencias, 3);
                        int fila = 0;
                        for (int r = 7; r < 7 + filas; ++r)
                            if (h.texto(1, r) == codigo) fila = r;
                        const QString que = QStringLiteral("%1 mes %2 almacén %3 transferencias %4").arg(codigo).arg(mes).arg(almacen_libro).arg(transferencias);
                        QVERIFY2((fila > 0) == !m.vacio(), qPrintable(que));
                        if (m.vacio()) continue;
                        ++esperadas;
                        const double cifras[] = {m.inicial,        m.costo_inicial, m.valor_inicial, m.entradas,    m.costo_entradas,
                                                 m.valor_entradas, m.salidas,       m.retiros,       m.autoconsumo, m.total_salidas,
                                                 m.costo_salidas,  m.valor_salidas, m.final_,        m.costo_final, m.valor_final};
                        for (int c = 3; c <= 17; ++c)
                            QVERIFY2(std::fabs(h.numero(c, fila) - cifras[c - 3]) < 1e-9,
                                     qPrintable(que + QStringLiteral(" columna %1: %2, por artículo %3").arg(c).arg(h.numero(c, fila)).arg(cifras[c - 3])));
                    }
                    QCOMPARE(filas, esperadas);
                }
            }
        }
        // A few figures stated outright: February's adjusted entry cost and exit cost, March's opening.
        const MesLibroInventario febrero = mes_libro_inventario(QStringLiteral("A"), 2025, 2, 0, true);
        QCOMPARE(febrero.costo_entradas, 5.5);
        QCOMPARE(febrero.valor_entradas, 16.5);
        QCOMPARE(febrero.costo_inicial, 4.75);
        QVERIFY(std::fabs(febrero.inicial - 12.5) < 1e-9);
        QCOMPARE(mes_libro_inventario(QStringLiteral("B"), 2025, 2, 0, false).costo_salidas, 2.5);
        QCOMPARE(mes_libro_inventario(QStringLiteral("C"), 2025, 2, 0, false).costo_final, 3.3);
        QVERIFY(std::fabs(mes_libro_inventario(QStringLiteral("D"), 2025, 2, 0, false).entradas - 2) < 1e-9);
    }

    void libro_inventario() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        const int otro = almacen(QStringLiteral("Otro"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("A"), 10, 5);
        movimiento(alm, 1, QDate(2025, 1, 10), QStringLiteral("B"), 1, 2);
        movimiento(alm, -1, QDate(2025, 2, 3), QStringLiteral("A"), 4, 0);
        const int retiro = movimiento(alm, -1, QDate(2025, 2, 4), QStringLiteral("A"), 1, 0);
        mover_clase(retiro, alm, 2);
        const int sale = movimiento(alm, -1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 0);
        const int entra = movimiento(otro, 1, QDate(2025, 2, 5), QStringLiteral("A"), 3, 5);
        mover_clase(sale, alm, 4, entra, otro);
        mover_clase(entra, otro, 1, sale, alm);

        // Without transfers: opening 10 at 5, exits 4 and the withdrawal 1, closing 5.
        MesLibroInventario m = mes_libro_inventario(QStringLiteral("A"), 2025, 2, 0, false);
        QCOMPARE(m.inicial, 10.0);
        QCOMPARE(m.costo_inicial, 5.0);
        QCOMPARE(m.valor_inicial, 50.0);
        QCOMPARE(m.entradas, 0.0);
        QCOMPARE(m.salidas, -4.0);
        QCOMPARE(m.retiros, -1.0);
        QCOMPARE(m.total_salidas, -5.0);
        QCOMPARE(m.final_, 5.0);
        // With them: the transfer's entry and exit count.
        m = mes_libro_inventario(QStringLiteral("A"), 2025, 2, 0, true);
        QCOMPARE(m.entradas, 3.0);
        QCOMPARE(m.valor_entradas, 15.0);
        QCOMPARE(m.salidas, -7.0);
        QCOMPARE(m.final_, 5.0);

        FiltroLibroInventario f;
        f.anio = 2025;
        f.anio_texto = QStringLiteral("2025");
        f.mes = 2;
        f.mes_texto = QStringLiteral("Febrero");
        Hoja h;
        QCOMPARE(llenar_libro_inventario(h, f), 2);
        QCOMPARE(h.texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO Febrero/2025"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("A"));
        QCOMPARE(h.numero(12, 7), -5.0);
        QCOMPARE(h.numero(15, 8), 1.0);  // B: no movement in the month
        QCOMPARE(h.numero(16, 8), 2.0);  // its closing cost is the opening one
        // The values read once for the whole book are those of the article's own month.
        QCOMPARE(h.numero(5, 7), 50.0);
        QCOMPARE(h.numero(17, 7), mes_libro_inventario(QStringLiteral("A"), 2025, 2, 0, false).valor_final);
        QCOMPARE(h.numero(17, 8), 2.0);
        QCOMPARE(h.texto(1, 9), QStringLiteral("TOTALES: "));
        QCOMPARE(h.formula(3, 9), QStringLiteral("=SUM(C7:C8)"));
        QCOMPARE(h.numero(3, 9), 11.0);

        // The adjusted closing cost of February is March's opening cost.
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("A"), QStringLiteral("A"), 2025, 2, 16, 7.5));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cod_art = 'A' AND mid_cajuste = 7.5")), 4);
        m = mes_libro_inventario(QStringLiteral("A"), 2025, 2, 0, false);
        QCOMPARE(m.costo_final, 7.5);
        QCOMPARE(m.valor_final, 37.5);
        m = mes_libro_inventario(QStringLiteral("A"), 2025, 3, 0, false);
        QCOMPARE(m.inicial, 5.0);
        QCOMPARE(m.costo_inicial, 7.5);
        QCOMPARE(m.valor_inicial, 37.5);
        QCOMPARE(m.costo_final, 7.5);

        // An article without lines in the month gets a zero-quantity line in its first movement.
        const int lineas = contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv"));
        QVERIFY(ajustar_costo_libro_inventario(QStringLiteral("B"), QStringLiteral("B"), 2025, 2, 7, 3));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), lineas + 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                       "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE "
                                       "d.mid_cod_art = 'B' AND d.mid_cantidad = 0 AND d.mid_eajuste = 3")),
                 1);
        // A month without movements is refused and writes nothing.
        const int auditoria = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        QVERIFY(!ajustar_costo_libro_inventario(QStringLiteral("A"), QStringLiteral("A"), 2025, 6, 16, 9));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), lineas + 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditoria);
    }

    // A form shows its column headings from its opening; activating it sets the print margins it
    // names and leaves the others as the last form left them; a run refused for want of a date
    // writes no audit row and keeps the article box, which a run that ends well empties.
    void apertura_margenes_y_fechas_rechazadas() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 2, 10), QStringLiteral("A"), 4, 5);
        FrmInvAlm inventario;
        FrmRepArt listado;
        FrmRepAjusInv ajustes;
        QCOMPARE(inventario.hoja().texto(12, 6), QStringLiteral("Costo Total ") + empresa().empresa_id_mon);
        QCOMPARE(listado.hoja().texto(6, 6), QStringLiteral("Precio"));
        QCOMPARE(ajustes.hoja().texto(8, 6), QStringLiteral("Toma Física"));
        QCOMPARE(ajustes.hoja().ancho_columna(3), 38.1);
        QCOMPARE(inventario.fraSeleccion->title(), QStringLiteral("Artículos"));
        QCOMPARE(ajustes.fraSeleccion->title(), QStringLiteral("Articulos"));
        struct Caso {
            QWidget* formulario;
            long izquierdo, derecho, superior, inferior;
        };
        margenes_impresion() = MargenesImpresion{1, 2, 3, 4};
        for (const Caso& c : {Caso{&inventario, 1000, 100, 3, 1000}, Caso{&listado, 100, 100, 100, 1000},
                              Caso{&ajustes, 150, 100, 100, 150}}) {
            QEvent activa(QEvent::WindowActivate);
            QCoreApplication::sendEvent(c.formulario, &activa);
            const MargenesImpresion& m = margenes_impresion();
            QCOMPARE(QList<long>({m.izquierdo, m.derecho, m.superior, m.inferior}),
                     QList<long>({c.izquierdo, c.derecho, c.superior, c.inferior}));
        }

        const auto selecciones = [] {
            return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {QStringLiteral("Seleccionó%")});
        };
        FrmInventario documentos;
        for (MarcoReporte* m : {static_cast<MarcoReporte*>(&inventario), static_cast<MarcoReporte*>(&ajustes),
                                static_cast<MarcoReporte*>(&documentos)}) {
            m->txtcodart->setText(QStringLiteral("A"));
            m->DTPDesde->setDate(m->DTPDesde->minimumDate());
            m->DTPHasta->setDate(m->DTPHasta->minimumDate());
            guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos una fecha"));
            QCOMPARE(m->construir(), ResultadoReporte::Rechazado);
            guion().verificar();
            QCOMPARE(m->txtcodart->text(), QStringLiteral("A"));
        }
        // the refused general inventory still rewrites its currency line and money headings
        inventario.hoja().escribir_texto(1, 5, QStringLiteral("Dólar Tasa 2,00"));
        for (int c = 10; c <= 12; ++c) inventario.hoja().escribir_texto(c, 6, QStringLiteral("$"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos una fecha"));
        QCOMPARE(inventario.construir(), ResultadoReporte::Rechazado);
        guion().verificar();
        const QString bs = empresa().empresa_id_mon;
        QCOMPARE(QStringList({inventario.hoja().texto(1, 5), inventario.hoja().texto(10, 6), inventario.hoja().texto(11, 6),
                              inventario.hoja().texto(12, 6)}),
                 QStringList({QString(), QStringLiteral("Precio ") + bs, QStringLiteral("Costo Unitario ") + bs,
                              QStringLiteral("Costo Total ") + bs}));
        // the products per warehouse ask for their one date
        FrmInvxAlm por_almacen;
        por_almacen.txtcodart->setText(QStringLiteral("A"));
        por_almacen.DTPDesde->setDate(por_almacen.DTPDesde->minimumDate());
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha"));
        QCOMPARE(por_almacen.construir(), ResultadoReporte::Rechazado);
        guion().verificar();
        QCOMPARE(por_almacen.txtcodart->text(), QStringLiteral("A"));
        QCOMPARE(selecciones(), 0);
        inventario.DTPHasta->setDate(QDate(2025, 2, 28));
        QCOMPARE(inventario.construir(), ResultadoReporte::Hecho);
        QCOMPARE(inventario.hoja().texto(2, 7), QStringLiteral("A"));
        QCOMPARE(selecciones(), 1);
        QVERIFY(inventario.txtcodart->text().isEmpty());

        // The article listing writes its "Seleccionó" row as it starts: a build that then fails
        // leaves it.
        const bool servidor = conexion().es_mysql();
        if (servidor) conexion().ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        conexion().ejecutar(QStringLiteral("DROP TABLE tipoart"));
        if (servidor) conexion().ejecutar(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        guion().esperar_mensaje(QStringLiteral("tipoart")).esperar_mensaje(QStringLiteral("tipoart"));
        QCOMPARE(listado.construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                        {QStringLiteral("Seleccionó Reporte de Artículos Período%")}),
                 1);
    }

    // The general inventory's rate box shows the shared report rate as a build starts: not as
    // the currency list changes, and with no currency chosen the rate the last form left.
    void inventario_general_tasa_al_construir() {
        EmpresaPrueba emp(Esquema::Completa);
        ServiciosMarcoReporte& s = servicios_marco_reporte();
        const ServiciosMarcoReporte antes = s;
        MonedaReporte compartida;
        double tasa_compartida = 40;
        s.moneda = [](int) {
            MonedaReporte m;
            m.id = 3;
            m.simbolo = QStringLiteral("$");
            m.tasa = 2;
            m.operacion = QStringLiteral("Divide");
            return m;
        };
        s.moneda_compartida = [&](const MonedaReporte& m) {
            compartida = m;
            if (m.id > 0) tasa_compartida = m.tasa;
            return tasa_compartida;
        };
        {
            FrmInvAlm f;
            f.cmbMoneda->clear();
            f.cmbMoneda->addItems({QStringLiteral("(Selecccione Moneda)"), QStringLiteral("Dólar($)")});
            QCOMPARE(f.txtValor->text(), QStringLiteral("0"));
            f.DTPHasta->setDate(QDate(2025, 2, 28));
            const QString& mascara = empresa().formato_numero;
            struct Caso {
                int indice;
                double tasa;
                int id;
            };
            for (const Caso& c : {Caso{0, 40, 0}, Caso{1, 2, 3}, Caso{0, 2, 0}}) {
                f.cmbMoneda->setCurrentIndex(c.indice);
                const QString mostrada = f.txtValor->text();
                QCOMPARE(f.construir(), ResultadoReporte::Hecho);
                QVERIFY(c.indice == 0 || mostrada != formatear_numero(c.tasa, mascara));  // the change alone shows nothing new
                QCOMPARE(f.txtValor->text(), formatear_numero(c.tasa, mascara));
                QCOMPARE(compartida.id, c.id);
            }
        }
        s = antes;
    }

    // The period reports and the reports at one date open their own filters: the caption, one
    // date ("Al:") or a period whose ends may hold no date, the article box, and the "Entró"
    // audit row of the forms that write it.
    void filtros_al_abrir() {
        EmpresaPrueba emp(Esquema::Completa);
        struct Caso {
            std::function<MarcoReporte*()> abrir;
            QString titulo, etiqueta_desde;
            bool periodo, entrada;
            bool hasta_vacia = false;  // "Hasta" may be left without a date
        };
        const QList<Caso> casos = {
            {[] { return new FrmInvAlm; }, QStringLiteral("Inventario General"), QStringLiteral("Desde"), true, true, true},
            {[] { return new FrmInvMaxMin; }, QStringLiteral("Stock Máximo y Mínimo"), QStringLiteral("Al:"), false, true},
            {[] { return new FrmRepMovXInv; }, QStringLiteral("Movimientos por Almacenes"), QStringLiteral("Desde"), true, true},
            {[] { return new FrmInvxAlm; }, QStringLiteral("Productos por Almacén"), QStringLiteral("Al:"), false, true},
            {[] { return new FrmRepAjusInv; }, QStringLiteral("Ajustes Realizados en el período"), QStringLiteral("Desde"), true, true,
             true},
            {[] { return new FrmRepInvLote; }, QStringLiteral("Reporte de Inventarios por lotes"), QStringLiteral("Desde"), true, true},
            {[] { return new FrmResInv; }, QStringLiteral("Resumen de Inventario"), QStringLiteral("Desde"), true, false},
            {[] { return new FrmInventario; }, QStringLiteral("Inventario"), QStringLiteral("Desde"), true, true, true},
        };
        for (const Caso& c : casos) {
            std::unique_ptr<MarcoReporte> m(c.abrir());
            QCOMPARE(m->windowTitle(), c.titulo);
            QVERIFY(m->txtcodart);
            const QLabel* etiqueta = m->DTPDesde->parentWidget()->findChild<QLabel*>();
            QCOMPARE(etiqueta->text(), c.etiqueta_desde);
            QCOMPARE(m->DTPHasta != nullptr, c.periodo);
            // the one picker of a report at one date is its cut-off date
            QCOMPARE(m->DTPDesde->objectName(), c.periodo ? QStringLiteral("DTPDesde") : QStringLiteral("DTPHasta"));
            // a period's ends and the cut-off date of the products per warehouse may be left
            // without a date
            QCOMPARE(m->DTPDesde->minimumDate() == QDate(1900, 1, 1), c.periodo || m->objectName() == QLatin1String("FrmInvxAlm"));
            if (c.periodo) {
                // "Hasta" opens on today; one that must hold a date cannot be emptied
                QCOMPARE(m->hasta(), std::optional<QDate>(QDate::currentDate()));
                m->DTPHasta->setDate(QDate(1900, 1, 1));
                QCOMPARE(m->hasta().has_value(), !c.hasta_vacia);
            }
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                            {QStringLiteral("Entró ") + c.titulo}),
                     c.entrada ? 1 : 0);
        }
    }

    void formulario_libro() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        const int febrero = movimiento(alm, 1, QDate(2025, 2, 10), QStringLiteral("A"), 4, 5);
        const int marzo = movimiento(alm, 1, QDate(2025, 3, 10), QStringLiteral("A"), 1, 5);
        FrmLibroInventario frm;
        // the month list stands beside the year, under the one label
        QCOMPARE(filas_de_filtros(frm), QStringList({QStringLiteral("Período: txtAnio cmbMov"), QStringLiteral("Alm. inicial: cmbAlm"),
                                                     QStringLiteral("Grupo Artículos: cmbGru"), QStringLiteral("Clasificación: cmbClas"),
                                                     QStringLiteral("Ordenar por: cmbOrdenar"), QStringLiteral("cmbDecimales"),
                                                     QStringLiteral("chkTrans")}));
        // the book opens on its heading rows: the group captions of row 5, the columns of row 6
        QCOMPARE(frm.hoja().texto(9, 5), QStringLiteral("SALIDAS"));
        QCOMPARE(frm.hoja().texto(11, 6), QStringLiteral("AUTO CONSUMO"));
        frm.txtAnio->setText(QStringLiteral("20x5"));
        frm.cmbMov->setCurrentIndex(2);
        {
            // the bad year fails as a type error before the sheet is touched: the heading rows
            // stay as they were
            const int filas = frm.hoja().filas();
            guion().esperar_mensaje(texto_tipos_no_coinciden());
            QCOMPARE(frm.construir(), ResultadoReporte::Fallido);
            guion().verificar();
            QCOMPARE(frm.hoja().filas(), filas);
            QCOMPARE(frm.hoja().texto(9, 5), QStringLiteral("SALIDAS"));
        }
        // "(Meses)" is month 0: December of the year before, the item's text in the title.
        frm.txtAnio->setText(QStringLiteral("2026"));
        frm.cmbMov->setCurrentIndex(0);
        frm.VerReporte();
        QCOMPARE(frm.hoja().texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO (Meses)/2026"));
        QCOMPARE(frm.hoja().numero(3, 7), 5.0);
        QCOMPARE(frm.hoja().numero(15, 7), 5.0);
        // the title writes the year as it was typed; the book is that year's
        frm.txtAnio->setText(QStringLiteral(" 02026"));
        frm.VerReporte();
        QCOMPARE(frm.hoja().texto(1, 4), QStringLiteral("LIBRO DE INVENTARIO PERÍODO (Meses)/ 02026"));
        QCOMPARE(frm.hoja().numero(15, 7), 5.0);
        frm.txtAnio->setText(QStringLiteral("2025"));
        frm.cmbMov->setCurrentIndex(2);
        frm.VerReporte();
        QCOMPARE(frm.hoja().numero(15, 7), 4.0);
        // The adjustment goes to the month the filters show at the double-click (March), not
        // to the book's on screen (February).
        frm.cmbMov->setCurrentIndex(3);
        permiso(QStringLiteral("05.009.001.001"), false);
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        frm.doble_clic(16, 7);
        permiso(QStringLiteral("05.009.001.001"), true);
        frm.doble_clic(16, 8);  // the totals row does nothing
        // Cancel in the cost box answers no number, and a year box without a number is no year:
        // each ends the action with the error's description, nothing written.
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el costo?"))
            .responder_entrada(std::nullopt, QStringLiteral("Introduzca el costo ajustado"))
            .esperar_mensaje(texto_tipos_no_coinciden());
        frm.doble_clic(16, 7);
        guion().verificar();
        frm.txtAnio->setText(QStringLiteral("20x5"));
        guion().esperar_mensaje(texto_tipos_no_coinciden());
        frm.doble_clic(16, 7);
        guion().verificar();
        frm.txtAnio->setText(QStringLiteral("2025"));
        QCOMPARE(valor(QStringLiteral("SELECT MAX(mid_cajuste) FROM det_mov_inv WHERE mid_cod_art = 'A'")).toDouble(), 0.0);
        const int auditorias = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el costo?"))
            .responder_entrada(QStringLiteral("6,25"), QStringLiteral("Introduzca el costo ajustado"))
            .esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!!"));
        frm.doble_clic(16, 7);
        guion().verificar();
        QCOMPARE(frm.hoja().numero(16, 7), 6.25);
        const QString ajuste = QStringLiteral("SELECT mid_cajuste FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?");
        QCOMPARE(valor(ajuste, {marzo, alm}).toDouble(), 6.25);
        QCOMPARE(valor(ajuste, {febrero, alm}).toDouble(), 0.0);
        // The cost is typed in the regional form: a dot groups thousands, a comma marks the
        // decimals; a text of another form is no number and keeps the stored cost.
        const struct {
            const char* escrito;
            bool tomado;
            double queda;
        } costos[] = {{"1.500", true, 1500}, {"1.500,5", true, 1500.5}, {"12.5", false, 1500.5}, {" 80 ", true, 80}};
        for (const auto& c : costos) {
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el costo?"))
                .responder_entrada(QString::fromUtf8(c.escrito), QStringLiteral("Introduzca el costo ajustado"))
                .esperar_mensaje(c.tomado ? QStringLiteral("Proceso realizado con Éxito!!!") : texto_tipos_no_coinciden());
            frm.doble_clic(16, 7);
            guion().verificar();
            QCOMPARE(valor(ajuste, {marzo, alm}).toDouble(), c.queda);
            QCOMPARE(frm.hoja().numero(16, 7), c.queda);
        }
        // the adjustment writes no audit row
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), auditorias);
    }
};

MORVEL_TEST_DB(PruebaReportesExistencias)
#include "prueba_reportes_existencias.moc"
