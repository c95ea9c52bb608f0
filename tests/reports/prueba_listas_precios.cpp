// Price lists: the classic and the summarised list, as one list or grouped by article group or
// presentation, the price levels and their names, IVA, the warehouse, the presentation's units,
// the stock condition with "AGOTADO", and the windows' saved options.
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/hoja/hoja.h"
#include "reports/ventas/frm_rep_lista_precio.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The codes of the article rows (from row 7, group titles left out).
QStringList codigos(const Hoja& h) {
    QStringList r;
    for (int f = 7; f <= h.filas(); ++f)
        if (!h.texto(2, f).isEmpty()) r << h.texto(1, f);
    return r;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaListasPrecios : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("UPDATE empresa SET pvp1 = 'Detal', pvp2 = '', pvp3 = '', pvp4 = ''"));
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('Q', '2000-01-01', 10)"));
        sql(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('G1', 'Viveres'), ('G2', 'Servicios')"));
        sql(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des, pre_can) VALUES (1, 'Saco', 10)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoiva, gruart, cod_pre, precio, precio2, precio3, precio4, marca) VALUES "
                           "(901, 'A1', 'Zanahoria', 'Q', 'G1', 1, 10, 9, 8, 7, 'Mary'), "
                           "(902, 'A2', 'Azucar', 'Q', 'G1', NULL, 5, 4, 3, 2, ''), "
                           "(903, 'A3', 'Caraota', 'E', 'GX', NULL, 3, 3, 3, 3, 'Mary')"));
        const QDate ayer = QDate::currentDate().addDays(-1);
        sql(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, tipo_alm) VALUES (901, 'Principal', 0), (902, 'Depósito', 0)"));
        sql(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, id_almacen, descripcion) VALUES (901, 901, 'U1'), (902, 902, 'U2')"));
        for (const auto& [mov, alm, art, cant] : {std::tuple{1, 901, "A1", 4.0}, std::tuple{2, 902, "A3", 2.0}}) {
            sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, 1, ?, -1)"),
                {mov, alm, ayer});
            sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion) "
                               "VALUES (?, ?, 1, ?, ?, ?)"),
                {mov, alm, QString::fromLatin1(art), cant, alm});
        }
    }
    void cleanupTestCase() { empresa_.reset(); }

    void listas() {
        struct Caso {
            const char* nombre;
            bool resumida;
            AgrupacionListaPrecios agrupado;
            bool todos;
            int almacen, nivel;
            QStringList codigos, titulos;
        };
        using A = AgrupacionListaPrecios;
        const std::vector<Caso> casos = {
            {"listado", false, A::Listado, false, 0, 1, {"A1", "A3"}, {}},
            {"todos", false, A::Listado, true, 0, 1, {"A1", "A2", "A3"}, {}},
            {"por grupo", false, A::GrupoArticulos, true, 0, 1, {"A2", "A1"}, {"Viveres"}},  // A3's group has no row
            {"por presentacion", false, A::Presentacion, true, 0, 1, {"A1"}, {"Saco"}},
            {"almacen", false, A::Listado, false, 902, 1, {"A3"}, {}},
            {"resumida", true, A::Listado, true, 0, 1, {"A2", "A3", "A1"}, {}},  // by description
            {"resumida por grupo", true, A::GrupoArticulos, true, 0, 1, {"A2", "A1"}, {"Viveres"}},
            {"resumida por presentacion", true, A::Presentacion, false, 0, 1, {"A1"}, {"Saco"}},
        };
        for (const Caso& c : casos) {
            OpcionesListaPrecios o;
            o.resumida = c.resumida;
            o.agrupado = c.agrupado;
            o.solo_existencia = !c.todos;
            o.almacen = c.almacen;
            o.nivel = c.nivel;
            o.por_descripcion = c.agrupado == A::GrupoArticulos;
            Hoja h;
            const int n = generar_lista_precios(conexion(), h, o);
            QVERIFY2(codigos(h).mid(c.titulos.size()) == c.codigos || codigos(h) == c.codigos, c.nombre);
            QCOMPARE(n, int(c.codigos.size()));
            for (const QString& t : c.titulos) QVERIFY2(fila(h, 1, t) == 7, c.nombre);
            QVERIFY2(fila(h, 1, QStringLiteral("Servicios")) == 0, c.nombre);  // a group without articles leaves no title
        }
    }

    void columnas_clasica() {
        OpcionesListaPrecios o;
        o.agrupado = AgrupacionListaPrecios::Listado;
        o.solo_existencia = false;
        o.nivel = 2;
        o.nivel_texto = QStringLiteral("Mayor");
        o.con_iva = true;
        o.nombres_niveles = {QStringLiteral("Detal"), QString(), QString(), QString()};
        Hoja h;
        generar_lista_precios(conexion(), h, o);
        QCOMPARE(h.texto(1, 5), QStringLiteral("Listado General de Artículos Mayor al ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(h.texto(4, 6), QStringLiteral("Detal"));
        QCOMPARE(h.texto(5, 6), QStringLiteral("Precio unitario"));
        const int a1 = fila(h, 1, QStringLiteral("A1"));
        QCOMPARE(h.texto(3, a1), QStringLiteral("Q"));
        QCOMPARE_MONTO(h.numero(4, a1), 9.9);    // level 2 with 10% IVA
        QCOMPARE_MONTO(h.numero(6, a1), 8.8);    // the stored third price with IVA
        QCOMPARE(h.texto(8, a1), QStringLiteral("Saco"));
        QCOMPARE_MONTO(h.numero(9, a1), 99.0);   // × 10 units of the presentation
        QCOMPARE(h.numero(10, a1), 4.0);
        const int a2 = fila(h, 1, QStringLiteral("A2"));
        QCOMPARE(h.texto(10, a2), QStringLiteral("AGOTADO"));
        QCOMPARE_MONTO(h.numero(9, a2), 4.4);    // no presentation: one unit
        const int a3 = fila(h, 1, QStringLiteral("A3"));
        QCOMPARE_MONTO(h.numero(4, a3), 3.0);    // exempt: unchanged
        QCOMPARE(h.ancho_columna(5), 0.0);       // level 2 not checked: hidden but filled
        QCOMPARE_MONTO(h.numero(5, a1), 9.9);
    }

    void columnas_resumida() {
        OpcionesListaPrecios o;
        o.resumida = true;
        o.agrupado = AgrupacionListaPrecios::Listado;
        o.mostrar_inventario = false;
        Hoja h;
        generar_lista_precios(conexion(), h, o);
        QCOMPARE(h.columnas(), 9);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Listado General de Artículos al ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(h.texto(3, 6), QStringLiteral("Tamaño"));
        const int a1 = fila(h, 1, QStringLiteral("A1"));
        QCOMPARE(h.texto(3, a1), QStringLiteral("Saco"));
        QCOMPARE(h.texto(4, a1), QStringLiteral("Mary"));
        QCOMPARE(h.numero(5, a1), 10.0);
        QCOMPARE(h.numero(8, a1), 7.0);
        QCOMPARE(h.ancho_columna(9), 0.0);
        QCOMPARE(h.numero(9, a1), 4.0);  // the stock is written all the same
    }

    void ventanas() {
        // every warehouse, by description, whatever warehouse the workstation works in; the
        // company's warehouse of articles chosen and read back as its id
        const int almacen = empresa().empresa_almacen, alm_art = empresa().empresa_alm_art;
        empresa().empresa_almacen = 901;
        empresa().empresa_alm_art = 902;
        sql(QStringLiteral("UPDATE empresa SET pvp3 = 'Mayor'"));
        auto* w = new FrmRepListaPrecio(false);
        sql(QStringLiteral("UPDATE empresa SET pvp3 = ''"));
        empresa().empresa_almacen = almacen;
        empresa().empresa_alm_art = alm_art;
        // before the first build: the six rows with the column titles on light grey in the last,
        // a level the company names under its name, levels 2 to 4 so named hidden
        {
            const Hoja& h = w->hoja();
            QCOMPARE(h.filas(), 6);
            QCOMPARE(h.columnas(), 10);
            const struct { int columna; const char* titulo; double ancho; } titulos[] = {
                {1, "Código", 9.75}, {2, "Descripción", 35.75}, {4, "Detal", 12.5}, {5, "Precio unitario", 12.5},
                {6, "Mayor", 0}, {8, "Presentación", 12.25}, {10, "Existencia", 9.83}};
            for (const auto& t : titulos) {
                QCOMPARE(h.texto(t.columna, 6), QString::fromUtf8(t.titulo));
                // a plain cell of the sheet but for its background: not bold, the sheet's type,
                // neither centred nor locked
                EstiloCelda gris;
                gris.color_fondo = QColor(209, 209, 209);
                QVERIFY2(h.estilo(t.columna, 6) == gris, t.titulo);
                QCOMPARE(h.ancho_columna(t.columna), t.ancho);
            }
            QCOMPARE(h.filas_fijas(), 0);
        }
        QCOMPARE(w->cmbAlm->itemText(0), QStringLiteral("(Todos)"));
        QCOMPARE(w->cmbAlm->count(), 1 + int(numero(QStringLiteral("SELECT COUNT(*) FROM alm_art"))));
        QVERIFY(w->cmbAlm->findText(QStringLiteral("Depósito"), Qt::MatchStartsWith) <
                w->cmbAlm->findText(QStringLiteral("Principal"), Qt::MatchStartsWith));
        QVERIFY(w->cmbAlm->currentText().startsWith(QStringLiteral("Depósito")));
        QCOMPARE(w->opciones().almacen, 902);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(traspaso().almacen_actual, 902);
        w->cmbAlm->setCurrentIndex(0);
        QCOMPARE(w->chkpvp1->text(), QStringLiteral("Detal"));
        QCOMPARE(w->chkpvp2->text(), QStringLiteral("Precio2"));
        QVERIFY(w->chkpvp1->isChecked());
        QCOMPARE(w->cmbGrupo->currentText(), QStringLiteral("Grupo de Artículos"));
        QCOMPARE(w->cmbPrecio->itemText(0), QStringLiteral("Detal"));
        w->cmbInventario->setCurrentIndex(1);
        traspaso().almacen_actual = 902;
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->articulos_listados(), 2);  // A3's group has no row
        QCOMPARE(w->hoja().filas_fijas(), 0);  // no row stays in view
        QCOMPARE(traspaso().almacen_actual, 0);  // the list's warehouse: all of them
        // the dollar line follows the rate each time the window becomes active
        QVERIFY(w->lblDolar->text().isEmpty());
        empresa().empresa_factor = 1;
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('$', ?, 36.5)"), {QDate::currentDate().addDays(-1)});
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &activa);
        QCOMPARE(w->lblDolar->text(), QStringLiteral("Último precio del Dólar ") + formatear_numero(36.5, empresa().formato_numero));
        // a box of the window giving it back is no activation: with the rate's read failing, no
        // warning follows it (each warning's closing would bring another)
        QVERIFY(activar_ventana(*w));
        sql(QStringLiteral("ALTER TABLE iva RENAME TO iva_aparte"));
        {
            const auto volver = qScopeGuard([] { sql(QStringLiteral("ALTER TABLE iva_aparte RENAME TO iva")); });
            QMessageBox caja(QMessageBox::Warning, w->windowTitle(), QStringLiteral("Aviso"), QMessageBox::Ok, w);
            QVERIFY(activar_ventana(caja));
            caja.close();
            QVERIFY(activar_ventana(*w));
        }
        QCOMPARE(w->lblDolar->text(), QStringLiteral("Último precio del Dólar ") + formatear_numero(36.5, empresa().formato_numero));
        empresa().empresa_factor = 0;
        sql(QStringLiteral("DELETE FROM iva WHERE Tipoiva = '$'"));
        QCoreApplication::sendEvent(w, &activa);
        QVERIFY(w->lblDolar->text().isEmpty());
        delete w;

        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegLP"), QStringLiteral("gr"), 0);
        auto* d = new FrmRepListaPrecio(true);
        QCOMPARE(d->objectName(), QStringLiteral("FrmListaDP"));
        QCOMPARE(d->hoja().columnas(), 9);
        QCOMPARE(d->hoja().texto(3, 6), QStringLiteral("Tamaño"));
        QCOMPARE(d->hoja().texto(5, 6), QStringLiteral("Detal"));
        QCOMPARE(d->cmbGrupo->currentIndex(), 0);
        d->cmbGrupo->setCurrentIndex(2);
        QCOMPARE(d->construir(), ResultadoReporte::Hecho);
        QCOMPARE(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegLP"), QStringLiteral("gr"), 0).toInt(), 2);
        QCOMPARE(d->articulos_listados(), 1);
        QCOMPARE(d->fraSeleccion->title(), QStringLiteral("Selecicone"));
        d->ChkResumen->setChecked(true);  // "Resumido" kept as the box's value
        QCOMPARE(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegLP"), QStringLiteral("re"), 0).toString(), QStringLiteral("1"));
        delete d;
        d = new FrmRepListaPrecio(true);
        QVERIFY(d->ChkResumen->isChecked());
        delete d;
    }

    // An article whose fractional lines bring its stock back to 0 (0,1 + 0,2 - 0,3, a residue in
    // the last bits) is left out of a list of the articles with stock, as one at 0; one left at
    // 0,00001 is listed.
    void existencia_vuelta_a_cero() {
        const QDate ayer = QDate::currentDate().addDays(-1);
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoiva, gruart, precio) VALUES "
                           "(908, 'A8', 'Cero', 'Q', 'G1', 1), (909, 'A9', 'Casi cero', 'Q', 'G1', 1)"));
        int mov = 80;
        for (const auto& [art, tipo, cant] : {std::tuple{"A8", 1, 0.1}, std::tuple{"A8", 1, 0.2}, std::tuple{"A8", -1, 0.3},
                                             std::tuple{"A9", 1, 0.1}, std::tuple{"A9", 1, 0.2}, std::tuple{"A9", -1, 0.29999}}) {
            sql(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, 901, ?, ?, -1)"),
                {++mov, tipo, ayer});
            sql(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion) "
                               "VALUES (?, 901, ?, ?, ?, 901)"),
                {mov, tipo, QString::fromLatin1(art), cant});
        }
        OpcionesListaPrecios o;
        o.agrupado = AgrupacionListaPrecios::Listado;
        o.solo_existencia = true;
        o.nivel = 1;
        Hoja h;
        generar_lista_precios(conexion(), h, o);
        QCOMPARE(codigos(h), (QStringList{QStringLiteral("A1"), QStringLiteral("A3"), QStringLiteral("A9")}));
        sql(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > 80 AND mid_id_mov <= ?"), {mov});
        sql(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > 80 AND mi_id <= ?"), {mov});
        sql(QStringLiteral("DELETE FROM articulos WHERE id IN (908, 909)"));
    }
};

MORVEL_TEST_DB(PruebaListasPrecios)
#include "prueba_listas_precios.moc"
