// The product finder of the counter sale: the plain listing without stock, the stock listing per
// warehouse and location (the warehouse filter, the lookup kind, negative groups, kits) and how
// a row is chosen and handed back.

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "masters/frmb_art.h"
#include "sales/frmb_art_unico.h"
#include "sales/registro_ventas.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void poblar(Conexion& c)
{
    const QString ayer = hoy().addDays(-1).toString("yyyy-MM-dd");
    c.ejecutar("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm, campus) VALUES (10, 'CENTRAL', 0, 0), (12, 'NORTE', 0, 0)");
    c.ejecutar("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, id_almacen) "
               "VALUES (20, 'A', '1', '1', 'PASILLO A', -1, -1, 10), (21, 'B', '1', '1', 'DEPOSITO', 0, -1, 10), "
               "(23, 'C', '1', '1', 'TIENDA', -1, -1, 12)");
    c.ejecutar("INSERT INTO articulos (codigo, descripcion, marca, precio, venta, inactivo, descuento, foto, id, "
               "sel_precio, referencias) VALUES "
               "('A1', 'TORNILLO', '', 10, -1, 0, 0, '', 1, 1, ''), ('A2', 'TUERCA', '', 5, -1, 0, 0, '', 2, 1, ''), "
               "('K1', 'KIT TORNILLO', '', 20, -1, 0, 0, '', 3, 1, '')");
    c.ejecutar("INSERT INTO sub_articulos (cod_art, cod_det, cantidad) VALUES ('K1', 'A1', 2)");
    // movement: id, warehouse, direction, confirmed
    const int movs[][4] = {{1, 10, 1, -1}, {2, 10, 1, 0}, {3, 12, 1, -1}, {4, 10, -1, -1}};
    for (const auto& m : movs)
        c.ejecutar("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?,?,?,?,?)",
                   {m[0], m[1], m[2], ayer, m[3]});
    struct Lin {
        int mov, alm, tipo;
        QString art;
        double cant;
        int ubic;
    };
    const Lin lineas[] = {{1, 10, 1, "A1", 10, 20}, {1, 10, 1, "A1", 4, 21}, {2, 10, 1, "A1", 5, 20},
                          {3, 12, 1, "A1", 3, 23},  {4, 10, -1, "A2", 1, 20}};
    for (const Lin& l : lineas)
        c.ejecutar("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                   "mid_id_ubicacion) VALUES (?,?,?,?,?,?)",
                   {l.mov, l.alm, l.tipo, l.art, l.cant, l.ubic});
}

// "code warehouse location stock" of each row, with " R" for a red one and " K" for a bold one.
QStringList filas(const FrmbArtUnico& f)
{
    QStringList r;
    for (int i = 0; i < f.Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = f.Lista->topLevelItem(i);
        r << QStringLiteral("%1 %2 %3 %4%5%6")
                 .arg(it->text(0), it->text(3), it->text(5), it->text(2),
                      it->foreground(0).color() == QColor(255, 0, 0) ? QStringLiteral(" R") : QString(),
                      it->font(0).bold() ? QStringLiteral(" K") : QString());
    }
    return r;
}

// The movement rows sorted (the listing has no order), the kits after them as listed.
QStringList ordenadas(QStringList v)
{
    QStringList kits;
    for (const QString& s : v)
        if (s.endsWith(QLatin1String(" K")))
            kits << s;
    v.removeIf([](const QString& s) { return s.endsWith(QLatin1String(" K")); });
    v.sort();
    return v + kits;
}

void opciones(const char* in_, const char* ec, int busqueda_tipo, int almacen)
{
    guardar_ajuste("Corvina", "Inventario", "LO", "0");
    guardar_ajuste("Corvina", "Inventario", "RE", "0");
    guardar_ajuste("Corvina", "Inventario", "EC", ec);
    traspaso().valida_inventario = QByteArray(in_) == "1" ? -1 : 0;
    traspaso().busqueda_tipo = busqueda_tipo;
    traspaso().busqueda_codigo.clear();
    traspaso().almacen_actual = -5;
    traspaso().ubicacion_actual = -5;
    empresa().empresa_almacen = almacen;
}

}  // namespace

class PruebaFrmbArtUnico : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        usar_empresa_iniciada();
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Completa);
        poblar(empresa_->conexion());
        registrar_formularios_ventas();
        contexto_menu().modo_consulta = -1;
        traspaso().modo_venta = -1;
        sesion().usuario_sede = 0;
    }
    void cleanupTestCase()
    {
        empresa() = AjustesEmpresa{};
        empresa_.reset();
    }

    // Without "Verificar Inventario" no stock is told: every row 0, red, refused by "Aceptar"
    // while stock is validated, but taken by a double-click (with no warehouse handed back).
    void listado_sin_existencia()
    {
        opciones("0", "1", 0, 0);
        traspaso().valida_inventario = -1;
        traspaso().busqueda_texto = "T";
        QWidget* w = formulario(QStringLiteral("FrmbArtUnico"));
        auto* f = qobject_cast<FrmbArtUnico*>(w);
        QVERIFY(f);
        f->chkInv->setChecked(false);
        f->activar();
        QCOMPARE(filas(*f), (QStringList{"A1   0,00 R", "A2   0,00 R", "K1   0,00 R"}));
        guion().esperar_mensaje("No se puede utilizar este artículo tiene inventario negativo");
        f->cmdAceptar->click();
        guion().verificar();
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(traspaso().busqueda_codigo, QString());
        f->doble_clic();
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("A1"));
        QCOMPARE(traspaso().almacen_actual, -5);
        delete f;
    }

    // The stock listing: confirmed movements of sale locations, a negative group in red only
    // with "Existencia Negativa", the kits in bold after the rows and no stockless article besides.
    void listado_existencias_data()
    {
        QTest::addColumn<QString>("ec");
        QTest::addColumn<int>("busqueda_tipo");
        QTest::addColumn<int>("almacen");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QString>("titulo");
        const QString kit = QStringLiteral("K1 Sin Almacen  0,00 K");
        QTest::newRow("negative shown") << "1" << 0 << 0
                                        << QStringList{"A1 CENTRAL PASILLO A 10,00", "A1 NORTE TIENDA 3,00",
                                                       "A2 CENTRAL PASILLO A (1,00) R", kit}
                                        << "Busqueda de Productos";
        QTest::newRow("negative hidden") << "0" << 0 << 0
                                         << QStringList{"A1 CENTRAL PASILLO A 10,00", "A1 NORTE TIENDA 3,00", kit}
                                         << "Busqueda de Productos";
        QTest::newRow("one warehouse") << "1" << 0 << 12 << QStringList{"A1 NORTE TIENDA 3,00", kit}
                                       << "Busqueda de Productos / NORTE";
        QTest::newRow("after the client lookup") << "0" << 2 << 10
                                                 << QStringList{"A1 CENTRAL DEPOSITO 4,00", "A1 CENTRAL PASILLO A 15,00", kit}
                                                 << "Busqueda de Productos / CENTRAL";
    }
    void listado_existencias()
    {
        QFETCH(QString, ec);
        QFETCH(int, busqueda_tipo);
        QFETCH(int, almacen);
        QFETCH(QStringList, esperadas);
        QFETCH(QString, titulo);
        opciones("1", ec.toLatin1().constData(), busqueda_tipo, almacen);
        traspaso().busqueda_texto = "T";
        FrmbArtUnico f;
        QVERIFY(f.chkInv->isChecked());
        QCOMPARE(f.windowTitle(), titulo);
        QCOMPARE(ordenadas(filas(f)), esperadas);
    }

    // A stock row chosen by "Aceptar" hands back its warehouse and location, no lot when the
    // listing is not by lot; Enter on an empty list closes choosing nothing.
    void eleccion_con_existencias()
    {
        opciones("1", "0", 0, 12);
        traspaso().busqueda_texto = "TORNILLO";
        traspaso().lote_renglon = "VIEJO";
        {
            FrmbArtUnico f;
            QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("A1"));
            f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
            f.cmdAceptar->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(traspaso().busqueda_codigo, QStringLiteral("A1"));
        QCOMPARE(traspaso().almacen_actual, 12);
        QCOMPARE(traspaso().ubicacion_actual, 23);
        QCOMPARE(traspaso().lote_renglon, QString());

        traspaso().busqueda_texto = "   ";
        traspaso().busqueda_codigo.clear();
        FrmbArtUnico f;
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        f.enter_lista();
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(traspaso().busqueda_codigo, QString());
    }

    // "Verificar Inventario" follows the company's validation, not the stored value; "Referencias"
    // keeps "Lotes" opposite and renames the eighth column.
    void casillas()
    {
        opciones("0", "1", 0, 0);
        guardar_ajuste("Corvina", "Inventario", "IN", "1");
        traspaso().busqueda_texto.clear();
        FrmbArtUnico f;
        QVERIFY(!f.chkInv->isChecked());
        QVERIFY(f.chkMov->isChecked());
        QVERIFY(!f.chkLot->isChecked() && !f.chkReferencia->isChecked());
        QCOMPARE(f.Lista->headerItem()->text(7), QStringLiteral("Lote"));
        f.chkReferencia->click();
        QVERIFY(!f.chkLot->isChecked());
        QCOMPARE(f.Lista->headerItem()->text(7), QStringLiteral("Referencias"));
        QCOMPARE(leer_ajuste("Corvina", "Inventario", "RE").toString(), QStringLiteral("1"));
        f.chkReferencia->click();
        QVERIFY(f.chkLot->isChecked());
        QCOMPARE(leer_ajuste("Corvina", "Inventario", "LO").toString(), QStringLiteral("1"));
        QCOMPARE(f.Lista->headerItem()->text(7), QStringLiteral("Lote"));
        guardar_ajuste("Corvina", "Inventario", "LO", "0");
        guardar_ajuste("Corvina", "Inventario", "RE", "0");
    }

    // The list's menu ("Ver Imagen") opens on a row with a code only; the article search of the
    // masters opens it on any current row.
    void menu_de_la_lista()
    {
        traspaso().busqueda_texto.clear();
        auto menu_en_fila = [](DialogoBusquedaArticulos& f, const QString& codigo) {
            auto* item = new QTreeWidgetItem(f.Lista, QStringList{codigo});
            f.Lista->setCurrentItem(item);
            emit f.Lista->customContextMenuRequested(QPoint(1, 1));
            const bool abierto = f.mn01->isVisible();
            f.mn01->hide();
            return abierto;
        };
        FrmbArtUnico u;
        QVERIFY(!menu_en_fila(u, QString()));
        QVERIFY(menu_en_fila(u, QStringLiteral("A1")));
        frmbArt a;
        QVERIFY(menu_en_fila(a, QString()));
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaFrmbArtUnico)
#include "prueba_frmb_art_unico.moc"
