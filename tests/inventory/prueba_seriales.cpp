// Serial numbers: the unit rows of a movement's serial-tracked lines (as many as the rounded
// quantity, only once), their serials and date, the report, and deletion; all or nothing.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/frm_seriales.h"
#include "inventory/seriales.h"
#include "tests/inventory/datos_inventario.h"
#include "core/ui/delegado_celdas.h"
#include "tests/support/morvel_test.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int unidades(int mid_id) { return contar(QStringLiteral("SELECT COUNT(*) FROM seriales WHERE id_mov = ?"), {mid_id}); }

}  // namespace

class PruebaSeriales : public QObject {
    Q_OBJECT
private slots:
    void init() { reiniciar_estado(); }

    void unidades_de_un_movimiento() {
        EmpresaPrueba emp(Esquema::Iniciada);
        const int alm = almacen(QStringLiteral("Principal"));
        struct Art {
            const char* codigo;
            double cantidad;
            bool serial;
            int unidades;
        };
        const QList<Art> arts = {{"S3", 3, true, 3}, {"S25", 2.5, true, 2}, {"S35", 3.5, true, 4}, {"S04", 0.4, true, 0}, {"N", 5, false, 0}};
        const int mov = movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("S3"), 1, 1);
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {mov, alm});
        QList<int> lineas;
        for (const Art& a : arts) {
            const QString c = QString::fromLatin1(a.codigo);
            articulo(c);
            conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = ? WHERE codigo = ?"), {a.serial ? -1 : 0, c});
            conexion().ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                               "mid_cantidad, mid_precio) VALUES (?, ?, 1, ?, ?, ?, 1)"),
                                {mov, alm, c, QStringLiteral("Artículo ") + c, a.cantidad});
            lineas << static_cast<int>(conexion().ultimo_id());
        }
        QCOMPARE(consultarItemsSeriales(mov, alm).size(), size_t(4));
        // A flag holding 1: tracked for the units a movement gets, not for the product list.
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = 1 WHERE codigo = 'S3'"));
        QCOMPARE(consultarItemsSeriales(mov, alm).size(), size_t(4));
        QCOMPARE(consultarItemsSeriales(mov, alm, true).size(), size_t(3));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = -1 WHERE codigo = 'S3'"));
        QCOMPARE(crear_unidades_movimiento(mov, alm, QStringLiteral("ana"), QDate(2025, 3, 5)), 9);
        for (int i = 0; i < arts.size(); ++i) QCOMPARE(unidades(lineas[i]), arts[i].unidades);
        QCOMPARE(fncExisteId(lineas[0]), 1);
        QCOMPARE(fncExisteId(lineas[3]), 0);
        // Once only, whatever the number of units.
        QCOMPARE(crear_unidades_movimiento(mov, alm, QStringLiteral("ana"), QDate(2025, 3, 5)), 0);
        QCOMPARE(crear_unidades_lineas({lineas[0]}, QStringLiteral("ana")), 0);

        std::vector<UnidadSerial> us = consultarSeriales(mov, alm);
        QCOMPARE(us.size(), size_t(9));
        QCOMPARE(us[0].cod_art, QStringLiteral("S25"));
        QCOMPARE(us[0].vence, QDate(2025, 3, 5));
        QCOMPARE(us[0].serial, QString());
        std::vector<std::pair<int, QString>> nuevos;
        for (const UnidadSerial& u : us) nuevos.emplace_back(u.id_ser, QStringLiteral("SN-%1").arg(u.id_ser));
        guardar_seriales(nuevos, QDate(2025, 4, 1));
        us = consultarSeriales(mov, alm);
        QCOMPARE(us[3].serial, QStringLiteral("SN-%1").arg(us[3].id_ser));
        QCOMPARE(us[8].vence, QDate(2025, 4, 1));

        // The report: by serial, and by period with a contained text.
        const std::vector<FilaReporteSerial> uno = reporteSeriales(us[2].serial, {}, {}, {});
        QCOMPARE(uno.size(), size_t(1));
        QCOMPARE(uno[0].mid_id_mov, mov);
        QCOMPARE(uno[0].mid_cod_alm, alm);
        QCOMPARE(reporteSeriales(QString(), QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("SN-")).size(), size_t(9));
        QCOMPARE(reporteSeriales(QString(), QDate(2025, 3, 2), {}, QString()).size(), size_t(0));

        // A line that does not exist: none of the chosen lines gets units.
        conexion().ejecutar(QStringLiteral("DELETE FROM seriales"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_unidades_lineas({lineas[0], 999999}, QStringLiteral("ana")));
        QCOMPARE(unidades(lineas[0]), 0);
        QCOMPARE(crear_unidades_lineas({lineas[0], lineas[1]}, QStringLiteral("ana")), 5);
        std::vector<int> ids;
        for (const UnidadSerial& u : consultarSeriales(mov, alm)) ids.push_back(u.id_ser);
        eliminar_unidades(ids);
        QVERIFY(consultarSeriales(mov, alm).empty());

        // The check for units cannot run: every line counts as having them, nothing is made and
        // nothing refused.
        conexion().ejecutar(QStringLiteral("ALTER TABLE seriales RENAME TO seriales_fuera"));
        QCOMPARE(fncExisteId(lineas[0]), 1);
        QCOMPARE(crear_unidades_movimiento(mov, alm, QStringLiteral("ana"), QDate(2025, 3, 5)), 0);
        QCOMPARE(crear_unidades_lineas({lineas[0]}, QStringLiteral("ana")), 0);
        conexion().ejecutar(QStringLiteral("ALTER TABLE seriales_fuera RENAME TO seriales"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM seriales")), 0);
    }

    // The registration form lists the units, saves what is typed with the one date, and the
    // product list creates the units of the chosen lines.
    void registro_en_formulario() {
        EmpresaPrueba emp(Esquema::Iniciada);
        fijar_reloj(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("S"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = -1 WHERE codigo = 'S'"));
        conexion().ejecutar(QStringLiteral("INSERT INTO presentacion (pre_des) VALUES ('CAJA')"));
        const int mov = movimiento(alm, -1, QDate(2025, 3, 5), QStringLiteral("S"), 2.5, 1);  // two units (half to even)
        const int linea = valor(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {mov, alm}).toInt();
        {
            FrmProSerial p(mov, alm);
            QCOMPARE(p.Lista->topLevelItemCount(), 1);
            QCOMPARE(p.Lista->topLevelItem(0)->text(2), QStringLiteral("2,5"));
            QCOMPARE((QList<int>{p.Lista->columnWidth(0), p.Lista->columnWidth(1), p.Lista->columnWidth(2)}), (QList<int>{235, 470, 117}));
            guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un producto"));
            p.aceptar();
            p.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
            p.aceptar();
        }
        QCOMPARE(unidades(linea), 2);
        registrarSeriales(QString(), QStringLiteral("ana"), QDate(2025, 3, 5), linea, 0);  // a third, dated
        FrmRegSerial f;
        f.consultarSeriales(mov, alm);
        QCOMPARE(f.fpSerial->rowCount(), 3);
        QCOMPARE(f.fpSerial->item(2, 3)->text(), QStringLiteral("10"));
        // the days' cell also carries the list of presentations
        QCOMPARE(f.fpSerial->item(2, 3)->data(kRolListaCelda).toStringList(), (QStringList{QString(), QStringLiteral("CAJA")}));
        f.fpSerial->item(0, 2)->setText(QStringLiteral("A-1"));
        f.fpSerial->item(1, 2)->setText(QStringLiteral("A-2"));
        f.DTPFecha->setDate(QDate(2025, 3, 25));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registrar los seriales")).esperar_mensaje(QStringLiteral("éxito"));
        f.guardar();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM seriales WHERE serial IN ('A-1', 'A-2') AND vence = ?"), {QDate(2025, 3, 25)}), 2);
        QCOMPARE(f.fpSerial->item(0, 3)->text(), QStringLiteral("10"));
        QCOMPARE(f.hoja_reporte().texto(3, 9), QStringLiteral("A-1"));
        fijar_reloj(std::nullopt);
    }

    // The report by period and by serial (title, wrapped and centred cells), and its double
    // click, which creates the units of the row's movement and opens the registration on them.
    void reporte_en_formulario() {
        EmpresaPrueba emp(Esquema::Iniciada);
        fijar_reloj(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("S"));
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET serial = -1 WHERE codigo = 'S'"));
        const int mov = movimiento(alm, 1, QDate(2025, 3, 5), QStringLiteral("S"), 3, 1);
        const int linea = valor(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {mov, alm}).toInt();
        FrmRepSerial r;
        // it opens with the heading of an empty report
        QVERIFY(r.hoja().texto(1, 4).startsWith(QStringLiteral("Reporte de seriales desde ")));
        QCOMPARE(r.hoja().texto(9, 6), QStringLiteral("Seriales"));
        QCOMPARE(r.hoja().filas(), 6);
        emit r.fpReporte->doubleClicked(r.fpReporte->model()->index(3, 0));  // an empty report: nothing at all
        r.DTPDesde->setDate(QDate(2025, 3, 1));
        r.DTPHasta->setDate(QDate(2025, 3, 31));
        r.VerReporte();
        Hoja& h = r.hoja();
        const QString titulo = QStringLiteral("Reporte de seriales desde 01/03/2025 al 31/03/2025 ");
        QCOMPARE(h.texto(1, 4), titulo);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.numero(7, 7), double(mov));
        for (int c : {3, 4, 9}) QVERIFY2(h.estilo(c, 7).ajustar, qPrintable(QString::number(c)));
        QVERIFY(!h.estilo(5, 7).ajustar);
        QVERIFY(h.estilo(9, 7).alineacion_h == AlineacionH::Centro);
        QVERIFY(h.estilo(5, 7).alineacion_h != AlineacionH::Centro);
        for (int c : {6, 7, 8}) QCOMPARE(h.ancho_columna(c), 0.0);

        int filas_registro = -1;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& f = static_cast<FrmRegSerial&>(d);
                filas_registro = f.fpSerial->rowCount();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmRegSerial"));
        emit r.fpReporte->doubleClicked(r.fpReporte->model()->index(6, 0));
        guion().verificar();
        QCOMPARE(filas_registro, 3);
        QCOMPARE(unidades(linea), 3);
        for (const UnidadSerial& u : consultarSeriales(mov, alm)) {
            QCOMPARE(u.vence, QDate(2025, 3, 5));  // dated with the row's date
            QCOMPARE(u.serial, QString());
        }
        // A heading row (its cells no date and two whole numbers) warns and opens nothing, the
        // column titles' row and an empty one alike.
        for (const int fila : {6, 1}) {
            guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
            emit r.fpReporte->doubleClicked(r.fpReporte->model()->index(fila - 1, 0));
            QVERIFY(guion().cajas().last().tipo == TipoMensaje::Advertencia);
            guion().verificar();
        }
        QCOMPARE(unidades(linea), 3);

        const int primera = valor(QStringLiteral("SELECT MIN(id_ser) FROM seriales WHERE id_mov = ?"), {linea}).toInt();
        conexion().ejecutar(QStringLiteral("UPDATE seriales SET serial = 'SN-7' WHERE id_ser = ?"), {primera});
        r.txtSeriales->setText(QStringLiteral("SN-7"));
        r.VerReporte();
        QCOMPARE(h.texto(1, 4), titulo);
        QCOMPARE(h.filas(), 7);
        QCOMPARE(h.texto(9, 7), QStringLiteral("SN-7"));
        QVERIFY(h.estilo(5, 7).alineacion_h == AlineacionH::Centro);
        // Blanks alone search by period: the three units of the line.
        r.txtSeriales->setText(QStringLiteral("  "));
        r.VerReporte();
        QCOMPARE(h.filas(), 9);
        fijar_reloj(std::nullopt);
    }
};

MORVEL_TEST_DB(PruebaSeriales)
#include "prueba_seriales.moc"
