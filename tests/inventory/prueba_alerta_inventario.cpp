// The stock alert: which lots are announced by their expiry and alert days, which articles by
// their minimum stock, and the silencing until the next day.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/formularios.h"
#include "inventory/alerta_inventario.h"
#include "inventory/frm_lvence.h"
#include "inventory/movimientos.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDateTime kAhora(QDate(2025, 3, 10), QTime(9, 0));

// A movement of the article's lot expiring on `vence` with `alerta` days of warning.
void lote(int alm, const QString& articulo, const QString& nro, const QVariant& vence, int alerta, double cantidad, int signo = 1) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = 0;
    t.movimiento_signo = signo;
    t.almacen_actual = alm;
    EncabezadoMovimiento e;
    e.mi_fecha = QDate(2025, 3, 1);
    e.mi_confirmado = sesion().dialecto_verdadero;
    guardar_encabezado_movimiento(e);
    RenglonMovimiento r;
    r.mid_cod_art = articulo;
    r.cantidad = cantidad;
    r.precio = 1;
    r.descripcion_ubicacion = QStringLiteral("Principal");
    r.mid_nro_lote = nro;
    r.mid_fecha_vcto = vence;
    r.mid_alerta = alerta;
    r.fecha = e.mi_fecha;
    r.mid_tipo_mov = signo;
    guardar_renglon_movimiento(r);
}

}  // namespace

class PruebaAlertaInventario : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(kAhora);
        borrar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegInv"), QStringLiteral("Re"));
    }
    void cleanup() {
        fijar_reloj(std::nullopt);
        borrar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegInv"), QStringLiteral("Re"));
    }

    void estado_por_minimo() {
        struct Caso {
            double minimo, existencia;
            QString estado;
        };
        const QList<Caso> casos = {{10, 15, QString()}, {10, 14.5, QStringLiteral("cerca")}, {10, 10, QStringLiteral("cerca")},
                                   {10, 9, QStringLiteral("Necesitas Comprar")}, {10, -3, QStringLiteral("Necesitas Comprar")}};
        for (const Caso& c : casos) QCOMPARE(estado_stock_minimo(c.minimo, c.existencia, QStringLiteral("cerca")), c.estado);
    }

    // Expired, due within the alert days, due on the day with no alert days: listed; later,
    // without an expiry date, or without stock left: not.
    void lotes_cercanos_al_vencimiento() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("L"));
        lote(alm, QStringLiteral("L"), QStringLiteral("VENCIDO"), QDate(2025, 3, 1), 0, 4);
        lote(alm, QStringLiteral("L"), QStringLiteral("EN5DIAS"), QDate(2025, 3, 15), 5, 3);
        lote(alm, QStringLiteral("L"), QStringLiteral("HOY"), QDate(2025, 3, 10), 0, 2);
        lote(alm, QStringLiteral("L"), QStringLiteral("MANANA"), QDate(2025, 3, 11), 0, 1);
        lote(alm, QStringLiteral("L"), QStringLiteral("SINFECHA"), QVariant(), 30, 1);
        lote(alm, QStringLiteral("L"), QStringLiteral("AGOTADO"), QDate(2025, 3, 2), 0, 1);
        lote(alm, QStringLiteral("L"), QStringLiteral("AGOTADO"), QDate(2025, 3, 2), 0, 1, -1);
        QStringList lotes;
        for (const LoteVencer& l : lotes_por_vencer(kAhora)) lotes << l.lote + QLatin1Char('=') + QString::number(l.cantidad);
        lotes.sort();
        QCOMPARE(lotes, (QStringList{"EN5DIAS=3", "HOY=2", "VENCIDO=4"}));
    }

    // Production consumption is judged first; an article listed there is not judged again.
    void articulos_bajo_minimo() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        struct Art {
            const char* codigo;
            double minimo, existencia;
            int produccion;  // the production flag of its exit (0: no production exit)
            bool venta;
        };
        // A production flag holding 1 (not the true value) makes the movement neither production
        // nor other consumption.
        const QList<Art> arts = {{"MP", 10, 8, -1, true}, {"MP2", 10, 30, -1, true}, {"CI", 5, 9, 0, true},
                                 {"CERO", 0, 0, 0, true}, {"QUIETO", 50, 1, 0, false}, {"UNO", 10, 2, 1, false}};
        for (const Art& a : arts) {
            const QString c = QString::fromLatin1(a.codigo);
            articulo(c);
            conexion().ejecutar(QStringLiteral("UPDATE articulos SET stock_min = ? WHERE codigo = ?"), {a.minimo, c});
            movimiento(alm, 1, QDate(2025, 3, 1), c, a.existencia + (a.venta ? 1 : 0) + (a.produccion ? 1 : 0), 1);
            if (a.venta) movimiento(alm, -1, QDate(2025, 3, 2), c, 1, 1);
            if (a.produccion) {
                const int id = movimiento(alm, -1, QDate(2025, 3, 3), c, 1, 1);
                conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_prod = ? WHERE mi_id = ? AND mi_tipo_mov = -1"), {a.produccion, id});
            }
        }
        const std::vector<GrupoMinimo> g = articulos_stock_minimo(kAhora.date());
        QCOMPARE(g.size(), size_t(2));
        QCOMPARE(g[0].titulo, QStringLiteral("Materia Prima"));
        QCOMPARE(g[0].articulos.size(), size_t(1));
        QCOMPARE(g[0].articulos[0].codigo, QStringLiteral("MP"));
        QCOMPARE(g[0].articulos[0].existencia, 8.0);
        QCOMPARE(g[0].articulos[0].estado, QStringLiteral("Necesitas Comprar"));
        QCOMPARE(g[1].titulo, QStringLiteral("Consumo Interno"));
        QCOMPARE(g[1].articulos.size(), size_t(1));
        QCOMPARE(g[1].articulos[0].codigo, QStringLiteral("CI"));
        QCOMPARE(g[1].articulos[0].estado, QStringLiteral("cercano al Stock Mínimo"));
    }

    // The window lists the articles to buy; a double click on one hands its code to the window
    // of its suppliers, and back from there the list is read again.
    void ventana_y_sus_proveedores() {
        EmpresaPrueba emp(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        conexion().ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, activo, alerta_inv, inventario) "
                                           "VALUES ('V', 'T1', 'Tester', -1, -1, -1)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        const auto bajo_minimo = [&](const QString& c) {
            articulo(c);
            conexion().ejecutar(QStringLiteral("UPDATE articulos SET stock_min = 10 WHERE codigo = ?"), {c});
            movimiento(alm, 1, QDate(2025, 3, 1), c, 4, 1);
            movimiento(alm, -1, QDate(2025, 3, 2), c, 1, 1);
        };
        bajo_minimo(QStringLiteral("A1"));
        QString entregado;
        registrar_formulario(QStringLiteral("FrmSolProv"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmSolProv"));
            return d;
        });
        guion().responder_modal(
            [&](QDialog&) {
                entregado = traspaso().articulo_codigo;
                bajo_minimo(QStringLiteral("A2"));  // bought meanwhile below its minimum
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmSolProv"));
        FrmLvence f;
        f.show();
        QTRY_VERIFY(f.isVisible());
        const Hoja& h = f.hoja_existencia();
        QCOMPARE(f.lblProceso->text(), QStringLiteral("Artículos a Comprar"));
        QCOMPARE(h.texto(1, 1), QStringLiteral("Consumo Interno"));
        QCOMPARE(h.estilo(5, 1).color_fondo, QColor(227, 227, 227));  // the heading row on the 3-D light colour
        QCOMPARE(h.texto(5, 2), QStringLiteral("A1"));
        QCOMPARE(h.filas(), 2);
        emit f.fpExistencia->doubleClicked(f.fpExistencia->model()->index(1, 0));
        guion().verificar();
        QCOMPARE(entregado, QStringLiteral("A1"));
        QCOMPARE(h.filas(), 3);
        QCOMPARE(h.texto(5, 3), QStringLiteral("A2"));
        // a heading row opens nothing
        emit f.fpExistencia->doubleClicked(f.fpExistencia->model()->index(0, 0));
        guion().verificar();
    }

    void silencio_hasta_manana() {
        QVERIFY(!alerta_silenciada(kAhora.date()));
        recordar_alerta(false, kAhora);
        QVERIFY(alerta_silenciada(kAhora.date()));
        QVERIFY(!alerta_silenciada(kAhora.date().addDays(1)));
        recordar_alerta(true, kAhora);
        QVERIFY(!alerta_silenciada(kAhora.date()));
    }
};

MORVEL_TEST_DB(PruebaAlertaInventario)
#include "prueba_alerta_inventario.moc"
