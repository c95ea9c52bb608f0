// Commission schemes and their brackets (the editor's save, per-article brackets kept per
// scheme), the bracket rule, the sales and collection commission sheets with a credit note and a
// supervisor, the sale price from a cost, the bulk price update with its brackets, the factor
// update behind a supervisor key and the average-cost import.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/traspaso.h"
#include "core/traspaso_comisiones.h"
#include "core/traspaso_compras.h"
#include "core/ui/formularios.h"
#include "sales/comisiones/esquemas_comision.h"
#include "sales/comisiones/frm_comision.h"
#include "sales/comisiones/frm_comx_prod.h"
#include "sales/comisiones/frm_rep_comision.h"
#include "sales/comisiones/frm_reportes_comision.h"
#include "sales/comisiones/reporte_comision.h"
#include "sales/comisiones/reportes_comision_ventas.h"
#include "sales/precios/ajuste_precios.h"
#include "sales/precios/frm_act_costo.h"
#include "sales/precios/frm_act_precio.h"
#include "sales/frm_ventas.h"
#include "sales/registro_ventas.h"
#include "core/ajustes_empresa.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QAbstractItemDelegate>
#include <QMetaProperty>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void trabajador(int id, const QString& nombre, double porc, const QVariant& supervisor) {
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador, porc_con, id_sup) "
                                       "VALUES (?, ?, 'Paz', -1, -1, ?, ?)"),
                        {id, nombre, porc, supervisor});
}

struct Doc {
    QString tipo = QStringLiteral("FV");
    int numero = 1;
    int vendedor = 0;
    QDate emision = QDate(2025, 3, 3);
    double subtotal = 0, tiva = 0, total = 0;
    QString status = QStringLiteral("PENDIENTE");
    QString tipo_doca;
    int numeroa = 0;
    double cantidad = 1;
};

void documento(const Doc& d) {
    conexion().ejecutar(
        QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor) VALUES (?, ?, 'J', '301234567', "
                       "?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0, 16, 0, ?, 0, 0, ?, ?, ?, 'ana', '', 'Calle 1', ?)"),
        {d.tipo, d.numero, d.numero, d.emision, d.emision, d.subtotal, d.tiva, d.total, d.status, d.emision,
         d.tipo_doca.isEmpty() ? d.tipo : d.tipo_doca, d.tipo_doca.isEmpty() ? d.numero : d.numeroa, d.vendedor});
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                       "VALUES (?, ?, 'A1', 'Artículo A1', 'A', ?, ?, 16)"),
                        {d.tipo, d.numero, d.cantidad, d.subtotal / d.cantidad});
}

void cobro(int id_mov, const QDate& fecha, const QString& tipo, int numero, double monto) {
    Conexion& c = conexion();
    if (contar_ventas(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {id_mov}) == 0)
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov) VALUES (?, 'J', '301234567', ?, 0, 'EF')"),
                   {id_mov, fecha});
    c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (?, ?, ?, ?, ?, 'Cobro')"),
               {id_mov, tipo, numero, monto, fecha});
}

// A scheme with its brackets as stored (brackets from 0 too, which the editor does not write).
int esquema(const QString& descripcion, int tipo, int base, const std::vector<RangoComision>& rangos) {
    EsquemaEditado e;
    e.descripcion = descripcion;
    e.tipo = tipo;
    e.base = base;
    const int id = guardar_esquema_comision(conexion(), e);
    for (const RangoComision& r : rangos)
        conexion().ejecutar(QStringLiteral("INSERT INTO rencomision (ren_desde, ren_hasta, ren_porc, ren_com) VALUES (?, ?, ?, ?)"),
                            {r.desde, r.hasta, r.porcentaje, id});
    return id;
}

// Every action right of the logged-in user on a menu code.
void permiso(const QString& menu) {
    conexion().ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"), {menu});
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                       "VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                        {menu});
}

// The sheet row whose first column reads `texto` (0 when none).
int fila(const Hoja& h, const QString& texto, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(1, f) == texto) return f;
    return 0;
}

// The first data row of the price adjustment's sheet.
constexpr int kPrimeraFilaPrecios = 8;

QStringList rangos_texto(const std::vector<RangoComision>& r) {
    QStringList t;
    for (const RangoComision& x : r) t << QStringLiteral("%1-%2:%3").arg(x.desde).arg(x.hasta).arg(x.porcentaje);
    return t;
}

}  // namespace

class PruebaComisiones : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // Both bounds included, a bound shared by two brackets pays in both, gaps and values
    // outside pay nothing, negative days only in a bracket that reaches below 0.
    void regla_de_rangos() {
        const std::vector<RangoComision> r{{0, 1, 100, 2}, {0, 100, 200, 3}, {0, 250, 500, 4}, {0, -10, 0, 1}};
        const struct {
            double clave;
            std::vector<double> esperado;
        } casos[] = {{1, {4, 0, 0, 0}},     {100, {4, 6, 0, 0}}, {200, {0, 6, 0, 0}}, {220, {0, 0, 0, 0}},
                     {500, {0, 0, 8, 0}},   {501, {0, 0, 0, 0}}, {-5, {0, 0, 0, 2}},  {0, {0, 0, 0, 2}}};
        for (const auto& k : casos) QCOMPARE(comisiones_por_rango(r, k.clave, 200), k.esperado);
        QVERIFY(comisiones_por_rango({}, 50, 200).empty());
        QCOMPARE(encabezado_rango({0, 1000.5, 2000, 3}), QStringLiteral("[1000,5-2000]\r\n3%"));
    }

    // The editor saves header and brackets together: a row is a bracket when its lower bound is
    // not 0 and its upper bound is above 0 (a negative lower bound too); a stored row emptied in
    // the grid stays as it is; the Delete key removes a bracket at once, only on a row whose
    // bounds are both above 0, and the rows below move up; ids go past 32767.
    void editor_de_esquemas() {
        conexion().ejecutar(QStringLiteral("INSERT INTO enccomision (enc_id, enc_des, enc_com, enc_base, enc_act) VALUES (40000, 'Vieja', 1, 2, 0)"));
        permiso(QStringLiteral("06.013"));
        FrmComision f;
        // the listed schemes carry the first small picture, "(Nuevo)" none
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        for (int i = 0; i < f.Lista->topLevelItemCount(); ++i) QCOMPARE(f.Lista->topLevelItem(i)->icon(0).isNull(), i == 0);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un tipo de comisión"));
        f.guardar_comision();
        f.abrir_comision(f.Lista->topLevelItem(0));
        QCOMPARE(f.txtId->text(), QStringLiteral("0"));
        QVERIFY(f.ChkActivo->isChecked());
        QCOMPARE(f.destino().filas(), 10);
        f.txtDescrip->setText(QStringLiteral("Cobranza vendedores"));
        f.cmbCom->setCurrentIndex(2);
        f.cmbBase->setCurrentIndex(3);
        Hoja& g = f.destino();
        const double filas[][3] = {{0, 100, 9}, {0.01, 30, 5}, {0, 0, 0}, {31, 60, 3}, {61, 90, 1}, {5, 0, 2}, {-3, -1, 4}, {-5, 2, 6}};
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c) g.escribir_numero(c + 1, i + 1, filas[i][c]);
        f.guardar_comision();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT enc_id, enc_des, enc_com, enc_base, enc_act FROM enccomision WHERE enc_id > 40000")),
                 QStringList{QStringLiteral("40001|Cobranza vendedores|2|3|-1")});
        QCOMPARE(rangos_texto(rangos_esquema_por_id(conexion(), 40001)), (QStringList{"0.01-30:5", "31-60:3", "61-90:1", "-5-2:6"}));
        QVERIFY(!f.fraSeleccion->isEnabled());
        QCOMPARE(sig_comision(conexion()), 40002);
        // only an empty description is refused; blanks are a description
        for (const auto& [descripcion, refusada] : {std::pair{QString(), true}, {QStringLiteral("   "), false}, {QStringLiteral("A"), false}}) {
            EsquemaEditado e;
            e.tipo = 1;
            e.base = 1;
            e.descripcion = descripcion;
            QCOMPARE(validar_esquema(e) == QStringLiteral("Especifique una descripción de la comisión"), refusada);
        }
        {
            // "Porcentaje" takes -99,999,999.99 to 99,999,999.99; a number beyond is not taken
            f.abrir_comision(f.Lista->topLevelItem(0));
            QAbstractItemDelegate* d = f.fpDestino->itemDelegate();
            const QModelIndex i = f.fpDestino->model()->index(0, 2);
            for (const auto& [texto, queda] : {std::pair{"99999999", 99999999.0}, {"100000000", 99999999.0}, {"-99999999", -99999999.0},
                                               {"-100000000", -99999999.0}}) {
                std::unique_ptr<QWidget> ed(d->createEditor(f.fpDestino->viewport(), QStyleOptionViewItem(), i));
                ed->setProperty(ed->metaObject()->userProperty().name(), QString::fromLatin1(texto));
                d->setModelData(ed.get(), f.fpDestino->model(), i);
                QCOMPARE(g.numero(3, 1), queda);
            }
        }

        // reopen: Delete on the bracket from -5 does nothing; on the second row it leaves the
        // table at once, before any save, and the rows below move up as they stand: a row typed
        // only in "Desde" keeps its other cells blank, blank rows stay blank
        f.abrir_comision(f.Lista->topLevelItem(2));
        QCOMPARE(f.id_comision(), 40001);
        f.eliminar_rango(4);
        g.escribir_numero(1, 5, 10);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("eliminar el rango"));
        f.eliminar_rango(2);
        QCOMPARE(rangos_texto(rangos_esquema_por_id(conexion(), 40001)), (QStringList{"0.01-30:5", "61-90:1", "-5-2:6"}));
        QCOMPARE(g.filas(), 10);
        QCOMPARE(g.numero(1, 2), 61.0);
        QCOMPARE(g.numero(1, 3), -5.0);
        QCOMPARE(g.texto(1, 4), QStringLiteral("10,00"));  // its number format moved with it
        for (int c = 2; c <= 4; ++c) QCOMPARE(g.tipo(c, 4), TipoCelda::Vacia);
        for (int fi = 5; fi <= 10; ++fi)
            for (int c = 1; c <= 4; ++c) QCOMPARE(g.tipo(c, fi), TipoCelda::Vacia);
        // a row typed but not saved, after a gap: Delete removes it from the grid only, and the
        // gap stays where it was
        for (int c = 0; c < 3; ++c) g.escribir_numero(c + 1, 6, filas[3][c]);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("eliminar el rango"));
        f.eliminar_rango(6);
        for (int c = 1; c <= 4; ++c) QCOMPARE(g.tipo(c, 6), TipoCelda::Vacia);
        QCOMPARE(g.numero(1, 4), 10.0);
        QCOMPARE(g.numero(1, 3), -5.0);
        // an emptied stored row and a changed one whose upper bound is 0 stay as stored; the row
        // typed only in "Desde" is no bracket
        for (int c = 1; c <= 3; ++c) g.escribir_numero(c, 1, 0);
        g.escribir_numero(1, 2, 65);
        g.escribir_numero(2, 2, 0);
        f.guardar_comision();
        QCOMPARE(rangos_texto(rangos_esquema_por_id(conexion(), 40001)), (QStringList{"0.01-30:5", "61-90:1", "-5-2:6"}));
        // bounds as large as the cells take (twelve whole digits) are stored as typed
        EsquemaEditado grande;
        grande.descripcion = QStringLiteral("Montos grandes");
        grande.tipo = 2;
        grande.base = 2;
        grande.filas = {{0, 123456789012.5, 999999999999.99, 2}, {0, -999999999999.99, 100000000000.25, 1}};
        const std::vector<RangoComision> leidos = rangos_esquema_por_id(conexion(), guardar_esquema_comision(conexion(), grande));
        QCOMPARE(leidos.size(), size_t(2));
        QCOMPARE(leidos[0].desde, 123456789012.5);
        QCOMPARE(leidos[0].hasta, 999999999999.99);
        QCOMPARE(leidos[1].desde, -999999999999.99);
        QCOMPARE(leidos[1].hasta, 100000000000.25);
    }

    // The editor hands its scheme to the article groups and a saved group to its articles: a
    // group ticked but not saved opens nothing; inactive articles are not listed; an article
    // without own brackets shows the scheme's and "Guardar" makes them its own.
    void grupos_y_articulos_del_esquema() {
        registrar_formularios_ventas();
        permiso(QStringLiteral("06.013"));
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('GX', 'Grupo X')"));
        articulo_ventas(QStringLiteral("GA"), QStringLiteral("Inventario"), 10, QStringLiteral("A"), {});
        articulo_ventas(QStringLiteral("GB"), QStringLiteral("Inventario"), 10, QStringLiteral("A"), {});
        c.ejecutar(QStringLiteral("UPDATE articulos SET gruart = 'GX' WHERE codigo IN ('GA', 'GB')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET inactivo = -1 WHERE codigo = 'GB'"));
        const int id = esquema(QStringLiteral("Cobranza días"), 2, 3, {{0, 0, 30, 5}, {0, 31, 60, 3}});
        const auto item = [](QTreeWidget* l, const QString& texto) -> QTreeWidgetItem* {
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(0) == texto) return l->topLevelItem(i);
            return nullptr;
        };
        FrmComision f;
        f.abrir_comision(item(f.Lista, QString::number(id)));
        QVERIFY(f.cmdArt->isEnabled());
        QStringList visto;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& g = static_cast<FrmCGArt&>(d);
                item(g.Lista, QStringLiteral("GX"))->setCheckState(0, Qt::Checked);
                g.abrir_grupo(item(g.Lista, QStringLiteral("GX")));  // not saved yet: no form
                guion().esperar_mensaje(QStringLiteral("Proceso completado!!"));
                g.cmdGuardar->click();
                visto << item(g.Lista, QStringLiteral("GX"))->text(2);
                guion().responder_modal(
                    [&](QDialog& r) {
                        auto& a = static_cast<FrmCGArtRenglones&>(r);
                        visto << QString::number(a.Lista->topLevelItemCount()) << a.Lista->topLevelItem(0)->text(0);
                        a.elegir_articulo(a.Lista->topLevelItem(0));
                        visto << QString::number(a.destino().filas());
                        a.destino().escribir_numero(3, 1, 7);
                        guion().esperar_mensaje(QStringLiteral("Proceso completado!!!"));
                        a.cmdGuardar->click();
                        return int(QDialog::Accepted);
                    },
                    QStringLiteral("FrmCGArtRenglones"));
                g.abrir_grupo(item(g.Lista, QStringLiteral("GX")));
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCGArt"));
        f.cmdArt->click();
        guion().verificar();
        QCOMPARE(visto, (QStringList{"1", "1", "GA", "2"}));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT id_com, gruart FROM art_comision")), QStringList{QStringLiteral("%1|GX").arg(id)});
        QCOMPARE(rangos_texto(rangos_articulo_esquema(c, id, QStringLiteral("GA"))), (QStringList{"0-30:7", "31-60:3"}));

        // each group is saved on its own: a failing one is warned about and keeps what it had,
        // the others are still saved, and the save ends as completed
        c.ejecutar(QStringLiteral("INSERT INTO tipoart (codigo, descripcion) VALUES ('GY', 'Grupo Y'), ('GZ', 'Grupo Z')"));
        crear_disparador_falla(c, QStringLiteral("falla_grupo"), QStringLiteral("INSERT"), QStringLiteral("art_comision"),
                               QStringLiteral("NEW.gruart = 'GY'"));
        traspaso_comisiones().comision_seleccionada = id;
        FrmCGArt g;
        item(g.Lista, QStringLiteral("GX"))->setCheckState(0, Qt::Unchecked);
        item(g.Lista, QStringLiteral("GY"))->setCheckState(0, Qt::Checked);
        item(g.Lista, QStringLiteral("GZ"))->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("falla inyectada")).esperar_mensaje(QStringLiteral("Proceso completado!!"));
        g.cmdGuardar->click();
        guion().verificar();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT id_com, gruart FROM art_comision")), QStringList{QStringLiteral("%1|GZ").arg(id)});
        QCOMPARE(item(g.Lista, QStringLiteral("GY"))->text(2), QStringLiteral("0"));
        QCOMPARE(item(g.Lista, QStringLiteral("GZ"))->text(2), QStringLiteral("1"));
    }

    // An article has one set of own brackets, kept by its code: saved under one scheme they are
    // what the article shows, and what a save or "Actualizar" replaces, under another scheme too;
    // every row is written as it stands. A report takes the rows whose bracket is of its scheme.
    void rangos_de_articulo_por_codigo() {
        const int a = esquema(QStringLiteral("A"), 2, 3, {{0, 0, 15, 2}, {0, 16, 30, 3}});
        const int b = esquema(QStringLiteral("B"), 2, 3, {{0, 0, 10, 1}});
        std::vector<RangoComision> ra = rangos_esquema_por_id(conexion(), a), rb = rangos_esquema_por_id(conexion(), b);
        bool propios = true;
        QCOMPARE(rangos_texto(rangos_articulo_esquema(conexion(), b, QStringLiteral("A1"), &propios)), QStringList{"0-10:1"});
        QVERIFY(!propios);
        ra[0].porcentaje = 4;
        guardar_rangos_articulo(conexion(), QStringLiteral("A1"), ra);
        QCOMPARE(rangos_texto(rangos_articulo_esquema(conexion(), b, QStringLiteral("A1"), &propios)), (QStringList{"0-15:4", "16-30:3"}));
        QVERIFY(propios);
        EsquemaComision e;
        QVERIFY(leer_esquema_comision(conexion(), a, e));
        QCOMPARE(rangos_texto(e.rangos_articulos[QStringLiteral("A1")]), (QStringList{"0-15:4", "16-30:3"}));
        QVERIFY(leer_esquema_comision(conexion(), b, e));
        QVERIFY(e.rangos_articulos.empty());
        // saved under B (a bracket of B and a row of any value) they replace the ones saved under A
        rb[0].porcentaje = 7;
        rb.push_back({ra[1].id, 0, 0, 0});
        guardar_rangos_articulo(conexion(), QStringLiteral("A1"), rb);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT ren_id, ren_porc FROM art_rencomision WHERE codart = 'A1' ORDER BY ren_id")),
                 (QStringList{QStringLiteral("%1|0").arg(ra[1].id), QStringLiteral("%1|7").arg(rb[0].id)}));
        QVERIFY(leer_esquema_comision(conexion(), a, e));
        QCOMPARE(rangos_texto(e.rangos_articulos[QStringLiteral("A1")]), QStringList{"0-0:0"});
        quitar_rangos_articulo(conexion(), QStringLiteral("A1"));
        QCOMPARE(rangos_texto(rangos_articulo_esquema(conexion(), a, QStringLiteral("A1"), &propios)), (QStringList{"0-15:2", "16-30:3"}));
        QVERIFY(!propios);
        QCOMPARE(contar_ventas(QStringLiteral("SELECT COUNT(*) FROM art_rencomision")), 0);
    }

    // Sales: a credit note reduces the seller's sums and the invoice's Total through its
    // adjustments; an annulled invoice never counts; the supervisor summary groups the sellers.
    void comision_de_ventas() {
        trabajador(1, QStringLiteral("Sara"), 1, {});
        trabajador(2, QStringLiteral("Luis"), 5, 1);
        trabajador(3, QStringLiteral("Rosa"), 5, 1);
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 3, 3), 1000, 160, 1160});
        documento({QStringLiteral("NC"), 1, 2, QDate(2025, 3, 5), -200, -32, -232, QStringLiteral("PENDIENTE"), QStringLiteral("FV"), 1, -1});
        documento({QStringLiteral("FV"), 2, 3, QDate(2025, 3, 6), 500, 80, 580});
        documento({QStringLiteral("FV"), 3, 2, QDate(2025, 3, 7), 900, 144, 1044, QStringLiteral("ANULADO")});
        // an annulled credit note on the other seller's invoice takes nothing from it
        documento({QStringLiteral("NC"), 2, 3, QDate(2025, 3, 8), -100, -16, -116, QStringLiteral("ANULADO"), QStringLiteral("FV"), 2, -1});
        const int id = esquema(QStringLiteral("Ventas"), 1, 2, {{0, 1, 1000, 2}, {0, 1000.01, 5000, 3}});
        OpcionesComision o;
        o.esquema = id;
        o.descripcion = QStringLiteral("Ventas");  // the title takes the form's item
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        Hoja h;
        reporte_comision(conexion(), h, o);
        QCOMPARE(h.columnas(), 10);
        QVERIFY(h.texto(1, 4).startsWith(QStringLiteral("Reporte de Ventas Período 01/03/2025 Al 31/03/2025")));
        const int fv = fila(h, QStringLiteral("FV 1"));
        QVERIFY(fv > 0);
        QCOMPARE(h.numero(3, fv), 1000.0);
        QCOMPARE(h.numero(6, fv), -232.0);  // the credit note's net amount
        QCOMPARE(h.numero(7, fv), 768.0);
        QCOMPARE(h.numero(9, fv), 15.36);
        const int nc = fila(h, QStringLiteral("NC 1"));
        QCOMPARE(h.numero(3, nc), -200.0);
        QCOMPARE(h.numero(2, nc), -1.0);
        QCOMPARE(fila(h, QStringLiteral("FV 3")), 0);
        QCOMPARE(fila(h, QStringLiteral("NC 2")), 0);
        const int fv2 = fila(h, QStringLiteral("FV 2"));
        QCOMPARE(h.numero(3, fv2), 500.0);
        QCOMPARE(h.numero(6, fv2), 0.0);
        QCOMPARE(h.numero(7, fv2), 500.0);
        const int tot = fila(h, QStringLiteral("Totales: "), fv);
        QCOMPARE(h.numero(3, tot), 800.0);
        QCOMPARE(h.numero(9, tot), 15.36);

        o.resumen = true;
        o.por_supervisor = true;
        reporte_comision(conexion(), h, o);
        const int sup = fila(h, QStringLiteral("1 Sara Paz"));
        QVERIFY(sup > 0);
        const int luis = fila(h, QStringLiteral("2 Luis Paz"), sup);
        const int rosa = fila(h, QStringLiteral("3 Rosa Paz"), sup);
        QCOMPARE(h.numero(3, luis), 800.0);  // 1000 less the 200 of the credit note
        QCOMPARE(h.numero(9, luis), 16.0);
        QCOMPARE(h.numero(3, rosa), 500.0);
        QCOMPARE(h.numero(9, rosa), 10.0);
    }

    // The sales detail's quantity is the sum of the document's lines (a line without a quantity
    // adds nothing; a credit note's counts negative, whatever its sign); a listed document without
    // lines stops the report with its name.
    void cantidad_de_los_renglones() {
        trabajador(1, QStringLiteral("Sara"), 1, {});
        documento({QStringLiteral("FV"), 1, 1, QDate(2025, 3, 3), 100, 16, 116, QStringLiteral("PENDIENTE"), {}, 0, 2});
        documento({QStringLiteral("NC"), 1, 1, QDate(2025, 3, 4), -20, -3.2, -23.2, QStringLiteral("PENDIENTE"), QStringLiteral("FV"), 1, 1.5});
        // a quantity with the binary fraction of 0.1 and a line without a quantity
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                           "VALUES ('FV', 1, 'A1', 'Ñandú', 'A', 0.1, 5, 16), ('FV', 1, 'A1', 'x', 'A', NULL, 5, 16), "
                                           "('NC', 1, 'A1', 'Ñandú', 'A', 0.2, 5, 16)"));
        OpcionesComision o;
        o.esquema = esquema(QStringLiteral("Ventas"), 1, 2, {{0, 0, 5000, 2}});
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        Hoja h;
        reporte_comision(conexion(), h, o);
        QCOMPARE(h.numero(2, fila(h, QStringLiteral("FV 1"))), 2 + 0.1);
        QCOMPARE(h.numero(2, fila(h, QStringLiteral("NC 1"))), -(1.5 + 0.2));
        conexion().ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'NC'"));
        try {
            reporte_comision(conexion(), h, o);
            QFAIL("sin error");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("El documento NC 1 no tiene renglones"));
        }
    }

    // Collections: the summary by amounts adds each payment row's bracket commission, and a
    // seller none of whose payment rows falls in a bracket has no commission (an empty cell);
    // with "Solo Supervisores" each seller keeps his row, his "Cobrado" and percentage, named
    // after his supervisor, whose commission over all his sellers' payments each row shows.
    void comision_de_cobranza() {
        trabajador(1, QStringLiteral("Sara"), 1, {});
        trabajador(2, QStringLiteral("Luis"), 5, 1);
        trabajador(3, QStringLiteral("Rosa"), 5, 1);
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 2, 20), 1000, 0, 1000});
        documento({QStringLiteral("FV"), 2, 3, QDate(2025, 2, 21), 300, 0, 300});
        documento({QStringLiteral("FV"), 3, 3, QDate(2025, 2, 22), 700, 0, 700, QStringLiteral("ANULADO")});
        documento({QStringLiteral("FV"), 4, 1, QDate(2025, 2, 23), 6000, 0, 6000});
        cobro(1, QDate(2025, 3, 5), QStringLiteral("FV"), 1, 500);
        cobro(2, QDate(2025, 3, 10), QStringLiteral("FV"), 1, 268);
        cobro(2, QDate(2025, 3, 10), QStringLiteral("FV"), 2, 300);
        cobro(3, QDate(2025, 3, 11), QStringLiteral("FV"), 3, 700);
        cobro(4, QDate(2025, 3, 12), QStringLiteral("FV"), 4, 6000);
        const int id = esquema(QStringLiteral("Cobranza"), 2, 2, {{0, 0, 400, 1}, {0, 400.01, 5000, 2}});
        OpcionesComision o;
        o.esquema = id;
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        o.resumen = true;
        Hoja h;
        reporte_comision(conexion(), h, o);
        int luis = fila(h, QStringLiteral("2 Luis Paz"));
        QCOMPARE(h.numero(2, luis), 768.0);
        QCOMPARE(h.numero(3, luis), 12.68);  // 500 x 2 % + 268 x 1 %
        QCOMPARE(h.numero(h.columnas(), luis), 12.68);
        const int fuera = fila(h, QStringLiteral("1 Sara Paz"));  // 6000 lies in no bracket
        QCOMPARE(h.numero(2, fuera), 6000.0);
        QCOMPARE(h.tipo(3, fuera), TipoCelda::Vacia);
        QCOMPARE(h.numero(h.columnas(), fuera), 0.0);

        // "Solo Supervisores": rows named after the supervisor, one per seller in seller order with
        // that seller's collections and percentage; with brackets on "Montos", where column 3
        // holds the supervisor's commission over all his sellers' payments, one row for him, so
        // that the totals count it once
        o.solo_supervisores = true;
        const int sin_rangos = esquema(QStringLiteral("Cobranza fija"), 2, 2, {});
        const int por_dias = esquema(QStringLiteral("Cobranza por días"), 2, 3, {{0, 0, 400, 1}, {0, 400.01, 5000, 2}});
        conexion().ejecutar(QStringLiteral("UPDATE trabajador SET porc_con = 7 WHERE id_trabajador = 3"));
        const struct {
            int esquema;
            std::vector<std::pair<double, std::optional<double>>> filas;  // "Cobrado", column 3 (none: empty)
            double total;
        } casos[] = {
            {id, {{1068, 15.68}}, 15.68},            // Luis's and Rosa's payments, the commission once
            {sin_rangos, {{768, 5}, {300, 7}}, 12},  // each seller's own percentage
            {por_dias, {{768, {}}, {300, {}}}, 0},
        };
        for (const auto& k : casos) {
            o.esquema = k.esquema;
            reporte_comision(conexion(), h, o);
            QCOMPARE(fila(h, QStringLiteral("2 Luis Paz")), 0);
            int r = 0;
            for (const auto& [cobrado, comision] : k.filas) {
                r = fila(h, QStringLiteral("1 Sara Paz"), r + 1);
                QVERIFY(r > 0);
                QCOMPARE(h.numero(2, r), cobrado);
                if (comision)
                    QCOMPARE(h.numero(3, r), *comision);
                else
                    QCOMPARE(h.tipo(3, r), TipoCelda::Vacia);
            }
            QCOMPARE(fila(h, QStringLiteral("1 Sara Paz"), r + 1), 0);
            const int tot = fila(h, QStringLiteral("Totales: "));
            QCOMPARE(h.numero(2, tot), 1068.0);
            QCOMPARE(h.numero(h.columnas(), tot), k.total);
        }
        o.esquema = id;

        // the detail: the newest payment first carries the document's base
        o.resumen = o.solo_supervisores = false;
        reporte_comision(conexion(), h, o);
        const int primero = fila(h, QStringLiteral("FV 1"));
        QCOMPARE(h.dato(8, primero).toDate(), QDate(2025, 3, 10));
        QCOMPARE(h.numero(4, primero), 1000.0);
        QCOMPARE(h.numero(9, primero), 268.0);
        QCOMPARE(h.numero(11, primero), 2.68);
        QCOMPARE(h.numero(4, primero + 1), 0.0);
        QCOMPARE(h.numero(12, primero + 1), 10.0);

        // A warehouse chooses the groups only: a listed group shows every document paid for it
        // in the period, whatever the warehouse of its lines.
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET id_cod_alm = CASE WHEN numero = 1 THEN ? ELSE ? END WHERE tipo_doc = 'FV'"),
                            {d_.almacen2, d_.almacen});
        o.almacen = d_.almacen2;
        o.solo_supervisores = true;
        reporte_comision(conexion(), h, o);
        QVERIFY(fila(h, QStringLiteral("1 Sara Paz")) > 0);
        QVERIFY(fila(h, QStringLiteral("FV 1")) > 0);
        QCOMPARE(h.numero(9, fila(h, QStringLiteral("FV 2"))), 300.0);
        o.solo_supervisores = false;
        reporte_comision(conexion(), h, o);
        QVERIFY(fila(h, QStringLiteral("2 Luis Paz")) > 0);
        QCOMPARE(fila(h, QStringLiteral("3 Rosa Paz")), 0);
        QCOMPARE(fila(h, QStringLiteral("FV 2")), 0);

        // A seller chosen with "Solo Supervisores": his supervisor's group, over every seller the
        // supervisor has; the summary's commission too, its "Cobrado" that of the chosen seller.
        o.almacen = 0;
        o.vendedor = 2;
        o.solo_supervisores = true;
        reporte_comision(conexion(), h, o);
        QVERIFY(fila(h, QStringLiteral("1 Sara Paz")) > 0);
        QCOMPARE(h.numero(9, fila(h, QStringLiteral("FV 2"))), 300.0);
        o.resumen = true;
        reporte_comision(conexion(), h, o);
        const int supervisor = fila(h, QStringLiteral("1 Sara Paz"));
        QCOMPARE(h.numero(2, supervisor), 768.0);
        QCOMPARE(h.numero(3, supervisor), 15.68);
    }

    // Every seller's (or supervisor's) rows are read together and dealt out by group: each
    // document lands under its own group's heading and totals, a group without rows keeps its
    // heading and zero totals, and rows of a group the report does not list (a supervisor
    // without a worker row) show nowhere; workers are named as "id name surname", "id " when
    // the seller has no worker row.
    void grupos_leidos_juntos() {
        trabajador(1, QStringLiteral("Sara"), 1, {});
        trabajador(2, QStringLiteral("Luis"), 5, 1);
        trabajador(3, QStringLiteral("Rosa"), 5, 1);
        trabajador(4, QStringLiteral("Ivan"), 5, 77);  // his supervisor has no worker row
        trabajador(6, QStringLiteral("Eva"), 5, 5);
        trabajador(5, QStringLiteral("Olga"), 1, {});
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 3, 3), 1000, 0, 1000});
        documento({QStringLiteral("NE"), 2, 3, QDate(2025, 3, 4), 400, 0, 400});  // a delivery note: no commission row
        documento({QStringLiteral("FV"), 3, 4, QDate(2025, 3, 5), 300, 0, 300});
        documento({QStringLiteral("FV"), 4, 6, QDate(2025, 3, 6), 200, 0, 200});
        documento({QStringLiteral("FV"), 5, 9, QDate(2025, 3, 6), 50, 0, 50});  // a seller without a worker row
        documento({QStringLiteral("FV"), 6, 2, QDate(2025, 3, 7), 10, 0, 10});
        cobro(1, QDate(2025, 3, 10), QStringLiteral("FV"), 1, 600);
        cobro(2, QDate(2025, 3, 11), QStringLiteral("FV"), 3, 300);
        cobro(3, QDate(2025, 3, 12), QStringLiteral("FV"), 4, 200);
        cobro(3, QDate(2025, 3, 12), QStringLiteral("FV"), 6, 10);
        Hoja h;
        // the rows from a heading to the next heading (or the end), as "document:subtotal" texts
        const auto grupo = [&](const QString& titulo, int col_monto) {
            const int desde = fila(h, titulo);
            QStringList filas;
            if (desde == 0) return QStringList{QStringLiteral("(falta)")};
            for (int f = desde + 2; f <= h.filas(); ++f) {
                const QString t = h.texto(1, f);
                if (t == QStringLiteral("Totales: ")) {
                    filas << QStringLiteral("=") + QString::number(h.numero(col_monto, f));
                    break;
                }
                filas << t + u':' + QString::number(h.numero(col_monto, f));
            }
            return filas;
        };
        OpcionesComision o;
        o.esquema = esquema(QStringLiteral("Ventas"), 1, 2, {});
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        reporte_comision(conexion(), h, o);
        QCOMPARE(grupo(QStringLiteral("2 Luis Paz"), 3), (QStringList{"FV 1:1000", "FV 6:10", "=1010"}));
        QCOMPARE(grupo(QStringLiteral("3 Rosa Paz"), 3), (QStringList{"=0"}));
        QCOMPARE(grupo(QStringLiteral("4 Ivan Paz"), 3), (QStringList{"FV 3:300", "=300"}));
        QCOMPARE(grupo(QStringLiteral("6 Eva Paz"), 3), (QStringList{"FV 4:200", "=200"}));
        QCOMPARE(grupo(QStringLiteral("9 "), 3), (QStringList{"=0"}));  // no worker row: no commission rows
        resumen_comision_mes(conexion(), h, o);
        QCOMPARE(grupo(QStringLiteral("4 Ivan Paz"), 3), (QStringList{"FV 3:300", "=300"}));
        QCOMPARE(grupo(QStringLiteral("6 Eva Paz"), 3), (QStringList{"FV 4:200", "=200"}));
        // the summaries: one row per seller with what each collected in the month
        o.resumen = true;
        reporte_comision(conexion(), h, o);
        const auto cobrado = [&](const QString& vendedor) { return fila(h, vendedor) ? h.numero(8, fila(h, vendedor)) : -1.0; };
        QCOMPARE(cobrado(QStringLiteral("2 Luis Paz")), 610.0);
        QCOMPARE(cobrado(QStringLiteral("3 Rosa Paz")), -1.0);  // a delivery note only: no row
        QCOMPARE(cobrado(QStringLiteral("4 Ivan Paz")), 300.0);
        QCOMPARE(cobrado(QStringLiteral("6 Eva Paz")), 200.0);
        o.por_supervisor = true;
        reporte_comision(conexion(), h, o);
        QCOMPARE(cobrado(QStringLiteral("2 Luis Paz")), 610.0);
        QCOMPARE(cobrado(QStringLiteral("6 Eva Paz")), 200.0);
        QVERIFY(fila(h, QStringLiteral("1 Sara Paz")) < fila(h, QStringLiteral("2 Luis Paz")));
        QVERIFY(fila(h, QStringLiteral("5 Olga Paz")) < fila(h, QStringLiteral("6 Eva Paz")));
        o.resumen = o.por_supervisor = false;

        o.esquema = esquema(QStringLiteral("Cobranza"), 2, 2, {});
        reporte_comision(conexion(), h, o);
        QCOMPARE(grupo(QStringLiteral("2 Luis Paz"), 9), (QStringList{"FV 1:600", "FV 6:10", "=610"}));
        QCOMPARE(grupo(QStringLiteral("4 Ivan Paz"), 9), (QStringList{"FV 3:300", "=300"}));
        QCOMPARE(grupo(QStringLiteral("6 Eva Paz"), 9), (QStringList{"FV 4:200", "=200"}));
        o.solo_supervisores = true;
        reporte_comision(conexion(), h, o);
        QCOMPARE(grupo(QStringLiteral("1 Sara Paz"), 9), (QStringList{"FV 1:600", "FV 6:10", "=610"}));
        QCOMPARE(grupo(QStringLiteral("5 Olga Paz"), 9), (QStringList{"FV 4:200", "=200"}));
        QCOMPARE(fila(h, QStringLiteral("FV 3")), 0);
        QCOMPARE(fila(h, QStringLiteral("77 ")), 0);
        o.solo_supervisores = false;
        resumen_comision_mes(conexion(), h, o);
        // the monthly summary lists the documents collected in full only
        QCOMPARE(grupo(QStringLiteral("2 Luis Paz"), 5), (QStringList{"FV 6:10", "=10"}));
        QCOMPARE(grupo(QStringLiteral("4 Ivan Paz"), 5), (QStringList{"FV 3:300", "=300"}));
        QCOMPARE(grupo(QStringLiteral("6 Eva Paz"), 5), (QStringList{"FV 4:200", "=200"}));
    }

    // Reports on lines: a document paid on two dates of the month counts once and a credit
    // note takes its units back; two equal service lines both pay; two equal payments of one
    // movement both reach the doctor's collections.
    void comisiones_por_lineas() {
        Conexion& c = conexion();
        trabajador(2, QStringLiteral("Luis"), 5, {});
        trabajador(4, QStringLiteral("Ana"), 0, {});
        c.ejecutar(QStringLiteral("UPDATE trabajador SET socio = -1 WHERE id_trabajador = 4"));
        c.ejecutar(QStringLiteral("INSERT INTO cppv (id_trab, codart, comision) VALUES (0, 'A1', 2)"));
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 2, 20), 1000, 0, 1000, QStringLiteral("PENDIENTE"), {}, 0, 3});
        documento({QStringLiteral("NC"), 1, 2, QDate(2025, 3, 12), -100, 0, -100, QStringLiteral("PENDIENTE"), QStringLiteral("FV"), 9, -1});
        cobro(1, QDate(2025, 3, 5), QStringLiteral("FV"), 1, 600);
        cobro(2, QDate(2025, 3, 10), QStringLiteral("FV"), 1, 400);
        OpcionesComisionArticulos a;
        a.desde = QDate(2025, 3, 1);
        a.hasta = QDate(2025, 3, 31);
        a.periodo = QStringLiteral("Marzo / 2025");
        Hoja h;
        reporte_comision_articulos(c, h, a);
        const int fv = fila(h, QStringLiteral("FV 1"));
        QVERIFY(fv > 0);
        QCOMPARE(fila(h, QStringLiteral("FV 1"), fv + 1), 0);
        QCOMPARE(h.dato(2, fv).toDate(), QDate(2025, 3, 10));
        int total = 0;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(5, f) == QLatin1String("Total Trabajador")) total = f;
        QCOMPARE(h.numero(6, total), 2.0);  // 3 sold, 1 back
        QCOMPARE(h.numero(8, total), 4.0);

        documento({QStringLiteral("FV"), 5, 4, QDate(2025, 3, 3), 100, 16, 116});
        for (int i = 0; i < 2; ++i)
            c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, id_comi, "
                                      "comision, descontar) VALUES ('FV', 5, 'B1', 'Servicio', 1, 100, 16, 4, 10, 20)"));
        OpcionesComisionServicios s;
        s.desde = QDate(2025, 3, 1);
        s.hasta = QDate(2025, 3, 31);
        reporte_comision_servicios(c, h, s);
        int general = 0;
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(5, f) == QLatin1String("Total General:")) general = f;
        QCOMPARE(h.numero(10, general), 16.0);
        QCOMPARE(h.numero(8, general), 160.0);

        c.ejecutar(QStringLiteral("UPDATE articulos SET consulta = 1 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("INSERT INTO comision (com_tipo, com_ini, com_con, com_est) VALUES (-1, ?, 20, 10)"), {QDate(2025, 1, 1)});
        cobro(9, QDate(2025, 3, 4), QStringLiteral("FV"), 5, 58);
        cobro(9, QDate(2025, 3, 4), QStringLiteral("FV"), 5, 58);
        OpcionesCuadreConsultas k;
        k.desde = QDate(2025, 3, 1);
        k.hasta = QDate(2025, 3, 31);
        k.doctor = 4;
        QVERIFY(reporte_cuadre_consultas(c, h, k));
        QCOMPARE(h.columnas(), 4);
        const int fp = fila(h, QStringLiteral("TOTAL Formas de Pago:"));
        QCOMPARE(h.numero(3, fp), 116.0);
        const int entregar = fila(h, QStringLiteral("Entregar a Doctor(a)"));
        QCOMPARE(h.numero(3, entregar - 1), 20.0);  // 20 % of the consultation's 100
        QCOMPARE(h.numero(3, entregar), 96.0);
        k.doctor = 0;
        k.servicio = 2;
        QVERIFY(!reporte_cuadre_consultas(c, h, k));
    }

    // The cash count of two doctors: each kind of payment and each contribution by doctor and for
    // all of them, as each cell asked alone gives; an annulled document's lines count nothing and
    // a credit note's lines take their units and value back, whatever sign they were stored with.
    void cuadre_de_varios_doctores() {
        Conexion& c = conexion();
        trabajador(2, QStringLiteral("Luis"), 5, {});
        trabajador(4, QStringLiteral("Ana"), 0, {});
        c.ejecutar(QStringLiteral("UPDATE trabajador SET socio = CASE WHEN id_trabajador = 4 THEN -1 ELSE 0 END"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET consulta = 1 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("INSERT INTO comision (com_tipo, com_ini, com_con, com_est) VALUES (-1, ?, 20, 10), (0, ?, 30, 15)"),
                   {QDate(2025, 1, 1), QDate(2025, 1, 1)});
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 3, 3), 100, 16, 116});
        documento({QStringLiteral("FV"), 2, 4, QDate(2025, 3, 5), 200, 32, 232});
        documento({QStringLiteral("FV"), 3, 4, QDate(2025, 3, 6), 50, 8, 58, QStringLiteral("ANULADO")});
        documento({QStringLiteral("NC"), 4, 4, QDate(2025, 3, 8), 50, 8, 58, QStringLiteral("PENDIENTE"), QStringLiteral("FV"), 2});
        cobro(1, QDate(2025, 3, 4), QStringLiteral("FV"), 1, 116);
        cobro(2, QDate(2025, 3, 6), QStringLiteral("FV"), 2, 100);
        cobro(3, QDate(2025, 3, 7), QStringLiteral("FV"), 2, 132);
        c.ejecutar(QStringLiteral("UPDATE enc_cxc SET tipo_mov = 'TF' WHERE id_mov = 2"));
        OpcionesCuadreConsultas k;
        k.desde = QDate(2025, 3, 1);
        k.hasta = QDate(2025, 3, 31);
        Hoja h;
        QVERIFY(reporte_cuadre_consultas(c, h, k));
        QCOMPARE(h.columnas(), 8);
        QCOMPARE(h.texto(2, 6), QStringLiteral("Luis Paz"));
        QCOMPARE(h.texto(4, 6), QStringLiteral("Ana Paz"));
        // the one service sold: each doctor's quantity and amount with IVA, and all of them
        const double vendido[] = {1, 116, 0, 174, 1, 290};
        for (int i = 0; i < 6; ++i) QCOMPARE(h.numero(2 + i, 8), vendido[i]);
        const int ef = fila(h, QStringLiteral("EF")), tf = fila(h, QStringLiteral("TF"));
        QVERIFY(ef > 0 && tf == ef + 1);
        const int doctores[] = {2, 4, 0};
        const double esperado[2][3] = {{116, 132, 248}, {0, 100, 100}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(h.numero(3 + 2 * i, ef), esperado[0][i]);
            QCOMPARE(h.numero(3 + 2 * i, tf), esperado[1][i]);
            QCOMPARE(h.numero(3 + 2 * i, ef), total_fp_doctor(c, k, doctores[i], 0, QStringLiteral("EF")));
            QCOMPARE(h.numero(3 + 2 * i, tf), total_fp_doctor(c, k, doctores[i], 0, QStringLiteral("TF")));
        }
        // the consultations: 30 % of Luis's 100 and 20 % of the partner Ana's 200 less her credit note's 50
        const int consulta = fila(h, QStringLiteral("Consulta"));
        QCOMPARE(h.numero(3, consulta), 30.0);
        QCOMPARE(h.numero(5, consulta), 30.0);
        QCOMPARE(h.numero(7, consulta), 60.0);
        QCOMPARE(h.numero(7, consulta + 1), 0.0);  // no studies

        // each service figure is read on its own: the amounts that cannot be read are reported
        // and shown as 0, and the quantities, payments and contributions are still written
        c.ejecutar(QStringLiteral("ALTER TABLE renventa RENAME COLUMN porc_iva TO porc_iva_x"));
        QStringList fallos;
        k.fallo_cifra = [&](const QString& descripcion) { fallos << descripcion; };
        Hoja g;
        QVERIFY(reporte_cuadre_consultas(c, g, k));
        c.ejecutar(QStringLiteral("ALTER TABLE renventa RENAME COLUMN porc_iva_x TO porc_iva"));
        QCOMPARE(fallos.size(), 3);
        const double sin_montos[] = {1, 0, 0, 0, 1, 0};
        for (int i = 0; i < 6; ++i) QCOMPARE(g.numero(2 + i, 8), sin_montos[i]);
        QCOMPARE(g.numero(7, fila(g, QStringLiteral("EF"))), 248.0);
        QCOMPARE(g.numero(7, fila(g, QStringLiteral("Consulta"))), 60.0);
        QVERIFY(fila(g, QStringLiteral("Entregar a Doctor(a)")) > 0);
    }

    // The report form: no scheme, no run; its options live in the registry; without brackets
    // only the percentage column stays editable. The monthly period carries over the year.
    void formulario_de_reporte() {
        trabajador(2, QStringLiteral("Luis"), 5, {});
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 3, 3), 1000, 160, 1160});
        esquema(QStringLiteral("Sin rangos"), 1, 1, {});
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QStringLiteral("cIva"), QStringLiteral("0"));
        FrmRepComision f;
        QVERIFY(!f.chkIva->isChecked());
        f.chkIva->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QStringLiteral("cIva")).toString(), QStringLiteral("1"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una comisión para continuar"));
        f.VerReporte();
        f.Cmbcom->setCurrentIndex(1);
        f.DTPDesde->setDate(QDate(2025, 3, 1));
        f.DTPHasta->setDate(QDate(2025, 3, 31));
        f.VerReporte();
        const Hoja& h = f.hoja();
        const int fv = fila(h, QStringLiteral("FV 1"));
        QCOMPARE(h.numero(7, fv), 1160.0);  // "Incluir IVA"
        QCOMPARE(h.numero(9, fv), 5.0);
        QCOMPARE(h.numero(10, fv), 58.0);
        QVERIFY(!h.bloqueada(9, fv));
        QVERIFY(h.bloqueada(10, fv));
        // a listing that stops on a failure still leaves the percentage column editable
        documento({QStringLiteral("FV"), 2, 2, QDate(2025, 3, 4), 500, 80, 580});
        conexion().ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero = 2"));
        guion().esperar_mensaje(QStringLiteral("El documento FV 2 no tiene renglones"));
        f.VerReporte();
        guion().verificar();
        QCOMPARE(h.numero(9, fila(h, QStringLiteral("FV 1"))), 5.0);
        QVERIFY(!h.bloqueada(9, fila(h, QStringLiteral("FV 1"))));
        // a scheme no longer stored keeps the kind and base of the previous run and its listed name
        conexion().ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero = 1"));
        conexion().ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero = 2"));
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva) "
                                           "VALUES ('FV', 1, 'A1', 'A1', 'A', 3, 5, 16)"));
        // the title is the scheme as the list shows it, also when renamed since
        conexion().ejecutar(QStringLiteral("UPDATE enccomision SET enc_des = 'Otro nombre'"));
        f.VerReporte();
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte de Sin rangos Período 01/03/2025 Al 31/03/2025"));
        // a failure reading the scheme's kind and base is shown and the run goes on with the
        // previous ones: listed, and the percentage column left editable
        conexion().ejecutar(QStringLiteral("ALTER TABLE enccomision RENAME TO enccomision_x"));
        guion().esperar_mensaje(QStringLiteral("enccomision"));
        f.VerReporte();
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE enccomision_x RENAME TO enccomision"));
        QCOMPARE(h.numero(2, fila(h, QStringLiteral("FV 1"))), 3.0);
        QVERIFY(!h.bloqueada(9, fila(h, QStringLiteral("FV 1"))));
        conexion().ejecutar(QStringLiteral("DELETE FROM enccomision"));
        f.VerReporte();
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte de Sin rangos Período 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.numero(2, fila(h, QStringLiteral("FV 1"))), 3.0);
        QCOMPARE(h.texto(9, fila(h, QStringLiteral("FV 1")) - 1), QStringLiteral("% Comisión"));
        QVERIFY(!h.bloqueada(9, fila(h, QStringLiteral("FV 1"))));
        QCOMPARE(periodo_mes(2025, 0), std::make_pair(QDate(2024, 12, 1), QDate(2024, 12, 31)));
        QCOMPARE(periodo_mes(2024, 2), std::make_pair(QDate(2024, 2, 1), QDate(2024, 2, 29)));
    }

    // The forms' layout: the month and the year on one row, the adjusting boxes in the frame
    // "Ajustar", the cost date picker named DTPFecha; "Ver" leaves the focus where it is.
    void controles_de_los_formularios() {
        {
            FrmComRes a;
            FrmRComxProd b;
            for (const auto& [mes, anio] : {std::pair{a.cmbMes, a.cmbAnio}, {b.cmbMes, b.cmbAnio}}) {
                QCOMPARE(mes->parentWidget(), anio->parentWidget());
                QVERIFY(qobject_cast<QGroupBox*>(mes->parentWidget()) == nullptr);
            }
        }
        {
            FrmActPrecio p;
            FrmFactor x;
            for (QWidget* w : std::initializer_list<QWidget*>{p.txtporc, p.txtDecimal, x.txtporc, x.chkPorc}) {
                auto* marco = qobject_cast<QGroupBox*>(w->parentWidget());
                QVERIFY(marco);
                QCOMPARE(marco->title(), QStringLiteral("Ajustar"));
            }
        }
        {
            FrmAPG g;
            QCOMPARE(g.findChild<QDateEdit*>(QStringLiteral("DTPFecha")), g.DTPDesde);
            // its percentage boxes take what the company's columns hold: 8 whole digits
            g.show();
            for (const auto& [caja, campo] : {std::pair{g.txtComision, "% Ganancia"}, {g.txtAdmin, "% Administrativo"}}) {
                caja->clear();
                caja->setFocus();
                guion().esperar_mensaje(QStringLiteral("El campo %1 admite 8 dígitos enteros").arg(QString::fromUtf8(campo)));
                QTest::keyClicks(caja, QStringLiteral("123456789"));
                QCoreApplication::processEvents();
                guion().verificar();
                QCOMPARE(caja->text(), QStringLiteral("12345678"));
            }
        }
        {
            FrmRComxProd r;
            r.show();
            r.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&r));
            r.cmbVendedor->setFocus();
            r.VerReporte();
            QVERIFY(r.cmbVendedor->hasFocus());
        }
    }

    // A double click on a document row of the monthly summary opens that sale in the real sales
    // form; a heading row opens nothing.
    void resumen_mensual_abre_la_venta() {
        registrar_formularios_ventas();
        trabajador(2, QStringLiteral("Luis"), 5, {});
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 3, 3), 1000, 160, 1160});
        esquema(QStringLiteral("Ventas del mes"), 1, 2, {});
        empresa().empresa_distribuidor = 0;
        empresa().empresa_impresora_fiscal = 0;
        FrmComRes f;
        f.cmbAnio->setCurrentText(QStringLiteral("2025"));
        f.cmbMes->setCurrentIndex(3);
        f.Cmbcom->setCurrentIndex(1);
        f.VerReporte();
        const int fv = fila(f.hoja(), QStringLiteral("FV 1"));
        QVERIFY(fv > 1);
        f.abrir_documento(fv - 1);  // the heading row: no form
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto& v = static_cast<FrmVentas&>(d);
                visto = v.cmbtipodoc->currentText().trimmed() + QLatin1Char(' ') + v.txtNrofact->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        f.abrir_documento(fv);
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("FV 1"));
        QVERIFY(traspaso().reporte_desde_grid);
        // collection schemes without brackets: the layouts narrower than column 9 keep their width
        // (the monthly summary's 6 columns, the classic summary's 4 + 1) and nothing is left editable
        cobro(1, QDate(2025, 3, 10), QStringLiteral("FV"), 1, 1160);
        esquema(QStringLiteral("Cobranza del mes"), 2, 1, {});
        {
            FrmComRes r;
            r.cmbAnio->setCurrentText(QStringLiteral("2025"));
            r.cmbMes->setCurrentIndex(3);
            r.Cmbcom->setCurrentIndex(2);
            r.VerReporte();
            QVERIFY(r.hoja().filas() >= 7);
            QCOMPARE(r.hoja().columnas(), 6);
        }
        {
            FrmRepComision r;
            r.Cmbcom->setCurrentIndex(2);
            r.ChkResumen->setChecked(true);
            r.DTPDesde->setDate(QDate(2025, 3, 1));
            r.DTPHasta->setDate(QDate(2025, 3, 31));
            r.VerReporte();
            QVERIFY(r.hoja().filas() >= 7);
            QCOMPARE(r.hoja().columnas(), 5);
            for (int fi = 7; fi <= r.hoja().filas(); ++fi) QVERIFY(r.hoja().bloqueada(5, fi));
        }
        // a description of 254 characters: the monthly summary titles with all of it, on the sales
        // and on the collections layout; the classic report with its first 250 characters
        const QString larga = QStringLiteral("Esquema ") + QString(235, QLatin1Char('m')) + QStringLiteral(" con su fin");
        esquema(larga, 1, 2, {});
        esquema(larga, 2, 1, {});
        for (int indice : {3, 4}) {
            FrmComRes r;
            r.cmbAnio->setCurrentText(QStringLiteral("2025"));
            r.cmbMes->setCurrentIndex(3);
            r.Cmbcom->setCurrentIndex(indice);
            r.VerReporte();
            const QString periodo = indice == 3 ? r.cmbMes->currentText() + QStringLiteral(" / 2025") : QStringLiteral("01/03/2025 Al 31/03/2025");
            QCOMPARE(r.hoja().texto(1, 4), QStringLiteral("Reporte de ") + larga + QStringLiteral(" Período ") + periodo);
        }
        {
            FrmRepComision r;
            r.Cmbcom->setCurrentIndex(3);
            r.DTPDesde->setDate(QDate(2025, 3, 1));
            r.DTPHasta->setDate(QDate(2025, 3, 31));
            r.VerReporte();
            QCOMPARE(r.hoja().texto(1, 4), QStringLiteral("Reporte de ") + larga.left(250) + QStringLiteral(" Período 01/03/2025 Al 31/03/2025"));
        }
    }

    // Consultation rates by category and start date, the commission per article (one row of
    // worker 0 however often saved), prices from the average cost with the company's
    // percentages, and the monthly collection summary of fully collected documents only.
    void tasas_comision_por_producto_y_resumen_mensual() {
        Conexion& c = conexion();
        guardar_tasa_consulta(c, {-1, QDate(2025, 1, 1), {}, 20, 10});
        guardar_tasa_consulta(c, {0, QDate(2025, 1, 1), {}, 30, 15});
        guardar_tasa_consulta(c, {-1, QDate(2025, 1, 1), QDate(2025, 6, 30), 25, 12});
        QCOMPARE(int(tasas_consulta(c).size()), 2);
        QCOMPARE(porcentaje_comision_vigente(-1, QDate(2025, 3, 1), 1), 25.0);
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2025, 3, 1), 0), 15.0);
        eliminar_tasa_consulta(c, -1, QDate(2025, 1, 1));
        QCOMPARE(porcentaje_comision_vigente(-1, QDate(2025, 3, 1), 1), 0.0);
        QCOMPARE(porcentaje_comision_vigente(0, QDate(2025, 3, 1), 1), 30.0);
        {
            // the rates' list: "(Nuevo)" without a picture, then each rate with the first small picture
            FrmComCon f;
            QCOMPARE(f.Lista->topLevelItemCount(), 2);
            QCOMPARE(f.Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
            for (int i = 0; i < f.Lista->topLevelItemCount(); ++i) QCOMPARE(f.Lista->topLevelItem(i)->icon(0).isNull(), i == 0);
        }

        guardar_comision_productos(c, {{QStringLiteral("A1"), 2.5}, {QStringLiteral("B1"), 0}});
        guardar_comision_productos(c, {{QStringLiteral("A1"), 3}});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT id_trab, codart, comision FROM cppv ORDER BY codart")),
                 (QStringList{"0|A1|3", "0|B1|0"}));

        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = -1 WHERE codigo <> 'S1'"));
        const std::vector<FilaCostoPrecio> apg = listar_costos_precios(c, kHoy, 10, 30);
        QCOMPARE(int(apg.size()), 2);  // articles not for sale are left out
        const auto a1 = std::find_if(apg.begin(), apg.end(), [](const FilaCostoPrecio& f) { return f.codigo == QLatin1String("A1"); });
        QVERIFY(a1 != apg.end());
        QCOMPARE(a1->existencia, 10.0);
        QCOMPARE(a1->costo, 60.0);
        QCOMPARE(a1->precio_nuevo, 85.8);
        guardar_precios_costo(c, 10, 30, true, {{QStringLiteral("A1"), 90}});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT porc_adm, porc_ganancia, pro_apv FROM empresa")), QStringList{"10|30|-1"});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT administrativo, comision, precio FROM articulos WHERE codigo = 'A1'")),
                 QStringList{"10|30|90"});

        trabajador(2, QStringLiteral("Luis"), 5, {});
        documento({QStringLiteral("FV"), 1, 2, QDate(2025, 2, 20), 1000, 0, 1000});
        documento({QStringLiteral("FV"), 2, 2, QDate(2025, 2, 21), 500, 0, 500});
        cobro(1, QDate(2025, 3, 5), QStringLiteral("FV"), 1, 400);
        cobro(2, QDate(2025, 3, 10), QStringLiteral("FV"), 1, 600);
        cobro(3, QDate(2025, 3, 10), QStringLiteral("FV"), 2, 100);
        OpcionesComision o;
        o.esquema = esquema(QStringLiteral("Cobranza"), 2, 3, {{0, 0, 30, 5}});
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        Hoja h;
        resumen_comision_mes(c, h, o);
        QCOMPARE(fila(h, QStringLiteral("FV 2")), 0);  // 100 of 500 collected
        const int fv = fila(h, QStringLiteral("FV 1"));
        QCOMPARE(h.dato(2, fv).toDate(), QDate(2025, 3, 10));
        QCOMPARE(h.numero(3, fv), 18.0);  // days from the due date
        QCOMPARE(h.numero(5, fv), 1000.0);
        QCOMPARE(h.numero(6, fv), 50.0);
        QCOMPARE(h.numero(5, fv + 1), 0.0);  // the older payment carries no base
        const int tot = fila(h, QStringLiteral("Totales: "), fv);
        QCOMPARE(h.numero(6, tot), 50.0);
        QCOMPARE(h.numero(6, tot + 1), 8.0);  // IVA 16 %
        QCOMPARE(h.numero(6, tot + 2), 58.0);

        // without brackets the seller's percentage plus the document's extra makes the amount,
        // and the document's remark goes with it as the cell's note
        c.ejecutar(QStringLiteral("UPDATE encventa SET com_dcto = 1, com_nota = 'Acuerdo especial' WHERE tipo_doc = 'FV' AND numero = 1"));
        o.esquema = esquema(QStringLiteral("Cobranza simple"), 2, 3, {});
        Hoja s;
        resumen_comision_mes(c, s, o);
        const int fs = fila(s, QStringLiteral("FV 1"));
        QCOMPARE(s.numero(6, fs), 60.0);  // 1000 x (5 + 1) %
        QCOMPARE(s.nota(6, fs), QStringLiteral("Acuerdo especial"));
        const int ts = fila(s, QStringLiteral("Totales: "), fs);
        QCOMPARE(s.numero(6, ts), 60.0);
        QCOMPARE(s.nota(6, ts), QString());
    }

    // Collections per article paid in dollars: a fully paid note split by article, the days
    // decide the bracket, an article's own brackets replace the scheme's, and the commission is
    // converted at the payment's rate.
    void cobranza_por_articulos() {
        Conexion& c = conexion();
        trabajador(2, QStringLiteral("Luis"), 5, {});
        documento({QStringLiteral("NE"), 1, 2, QDate(2025, 3, 1), 60, 0, 60});
        c.ejecutar(QStringLiteral("UPDATE renventa SET dolar_ref = 60 WHERE tipo_doc = 'NE' AND numero = 1"));
        c.ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio, porc_iva, dolar_ref) "
                                  "VALUES ('NE', 1, 'B1', 'Artículo B1', 1, 40, 16, 40)"));
        c.ejecutar(QStringLiteral("INSERT INTO abonone (id, fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc, preferencial) "
                                  "VALUES (1, 'EF', '1', 0, ?, 100, 'Abono', 'NE', 1, 36.5)"),
                   {QDate(2025, 3, 11)});
        c.ejecutar(QStringLiteral("INSERT INTO abonone_art (id_pago, codart, monto, fecha) VALUES (1, 'A1', 60, ?), (1, 'B1', 40, ?)"),
                   {QDate(2025, 3, 11), QDate(2025, 3, 11)});
        const int id = esquema(QStringLiteral("Artículos"), 2, 3, {{0, 0, 15, 2}, {0, 16, 30, 3}});
        std::vector<RangoComision> propios = rangos_esquema_por_id(c, id);
        propios.resize(1);
        propios[0].hasta = 10;
        propios[0].porcentaje = 4;
        guardar_rangos_articulo(c, QStringLiteral("B1"), propios);
        OpcionesComision o;
        o.esquema = id;
        o.desde = QDate(2025, 3, 1);
        o.hasta = QDate(2025, 3, 31);
        o.articulos = true;
        Hoja h;
        reporte_comision(c, h, o);
        QCOMPARE(h.columnas(), 14);
        int a1 = 0, b1 = 0;
        for (int f = 1; f <= h.filas(); ++f) {
            if (h.texto(3, f) == QLatin1String("A1")) a1 = f;
            if (h.texto(3, f) == QLatin1String("B1")) b1 = f;
        }
        QVERIFY(a1 > 0 && b1 > 0);
        QCOMPARE(h.numero(8, a1), 60.0);
        QCOMPARE(h.numero(9, a1), 10.0);
        QCOMPARE(h.numero(10, a1), 1.2);
        QCOMPARE(h.numero(11, a1), 0.0);
        QCOMPARE(h.numero(12, a1), 1.2);
        QCOMPARE(h.numero(13, a1), 43.8);  // 1.20 x 36.5
        QCOMPARE(h.numero(10, b1), 1.6);   // its own 4 %
        QCOMPARE(h.tipo(11, b1), TipoCelda::Vacia);  // the scheme's second bracket: not one of its own
        QCOMPARE(h.numero(14, b1), 4.0);
        QVERIFY(h.formula(13, a1).endsWith(QStringLiteral(")*36.5")));  // the rate as it is, point-separated
        // a note not paid in full is not listed
        c.ejecutar(QStringLiteral("UPDATE abonone SET monto = 30 WHERE id = 1"));
        reporte_comision(c, h, o);
        for (int f = 1; f <= h.filas(); ++f) QVERIFY(h.texto(3, f) != QLatin1String("A1"));
    }

    // The sale price from a cost: figures, rounding, the inverse form and what goes back to the
    // purchase line; an unknown article updates nothing and an impossible inverse profit is refused.
    void precio_desde_costo() {
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET administrativo = 10, comision = 20, factor = 1.5, precio = 90 WHERE codigo = 'A1'"));
        traspaso().articulo_codigo = QStringLiteral("A1");
        traspaso().costo_renglon = 100;
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ActCto"), QStringLiteral("inv"), QStringLiteral("0"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ActCto"), QStringLiteral("mb"), QStringLiteral("0"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ActCto"), QStringLiteral("pv"), QStringLiteral("0"));
        {
            // Enter on the sheet works the base out again and asks nothing (no button takes it);
            // only the new percentages can be typed into; the captions of rows 4-6 and 9-11 are blue
            FrmActCosto f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            f.costo().escribir_numero(3, 4, 25);
            f.fpCosto->setFocus();
            QTest::keyClick(f.fpCosto, Qt::Key_Return);
            QCOMPARE(f.costo().numero(1, 7), 137.5);
            QVERIFY(f.isVisible());
            for (int fi = 1; fi <= 12; ++fi)
                for (int c = 1; c <= 3; ++c) QCOMPARE(f.costo().editable(c, fi), fi == 4 && c >= 2);
            const QColor azul(141, 179, 226);
            for (const auto& [c, fi, es_azul] : {std::tuple{1, 4, true}, {1, 6, true}, {2, 6, true}, {1, 11, true}, {2, 8, false},
                                                   {3, 8, false}, {2, 3, false}, {1, 1, false}})
                QCOMPARE(f.costo().estilo(c, fi).color_fondo == azul, es_azul);
            f.close();
        }
        {
            FrmActCosto f;
            QCOMPARE(f.costo().numero(1, 7), 132.0);
            QCOMPARE(f.costo().numero(3, 7), 153.12);
            QCOMPARE(f.costo().numero(1, 12), 90.0);
            f.ChkPrecio->setChecked(true);  // 153.12 -> 153, base 153 / 1.16
            QCOMPARE(redondear(f.costo().numero(3, 7), 2), 153.0);
            f.ChkBase->setChecked(true);
            QVERIFY(!f.ChkPrecio->isChecked());
            QCOMPARE(f.costo().numero(1, 7), 132.0);
            f.costo().escribir_numero(3, 4, 25);
            f.calcular();
            QCOMPARE(f.costo().numero(1, 7), 138.0);  // 137.5 rounded to even
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el producto"));
            f.actualizar();
            QCOMPARE(traspaso_compras().precio_venta_renglon, 138.0);
            QCOMPARE(traspaso_compras().costo_renglon2, 25.0);  // the new profit percentage
            QCOMPARE(filas_ventas(QStringLiteral("SELECT precio, comision, administrativo, factor FROM articulos WHERE codigo = 'A1'")),
                     QStringList{QStringLiteral("138|25|10|1.5")});
        }
        QCOMPARE(redondear_monto_base(10.5, 16, true, false), 10.0);
        QCOMPARE(redondear_monto_base(11.5, 16, true, false), 12.0);
        QCOMPARE(redondear(redondear_monto_base(115.5 / 1.16, 16, false, true), 6), 100.0);
        double base = 0;
        QVERIFY(monto_base_desde_costo(80, 50, 20, true, base));
        QCOMPARE(base, 100.0);
        QVERIFY(!monto_base_desde_costo(80, 0, 100, true, base));
        {
            // a code that is no article: the question, no row updated, 0 back to the line, closed
            traspaso().articulo_codigo = QStringLiteral("NOEXISTE");
            traspaso_compras().precio_venta_renglon = 55;
            traspaso_compras().costo_renglon2 = 12;
            FrmActCosto f;
            // only the captions: no sale-price formulas either
            QVERIFY(f.costo().formula(3, 7).isEmpty());
            QVERIFY(f.costo().formula(3, 12).isEmpty());
            QVERIFY(f.costo().texto(2, 1).isEmpty());
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el producto"));
            f.actualizar();
            guion().verificar();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(traspaso_compras().precio_venta_renglon, 0.0);
            QCOMPARE(traspaso_compras().costo_renglon2, 0.0);
            QCOMPARE(filas_ventas(QStringLiteral("SELECT precio, comision, administrativo, factor FROM articulos WHERE codigo = 'A1'")),
                     QStringList{QStringLiteral("138|25|10|1.5")});
        }
        {
            traspaso().articulo_codigo = QStringLiteral("A1");
            FrmActCosto f;
            f.ChkInv->setChecked(true);
            f.costo().escribir_numero(3, 4, 100);
            // the inverse formula cannot divide by a profit of 100%; the save stores what the form shows
            guion().esperar_mensaje(QStringLiteral("menor a 100%"));
            f.calcular();
            guion().verificar();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma actualizar el producto"));
            f.actualizar();
            guion().verificar();
            QCOMPARE(valor_ventas(QStringLiteral("SELECT comision FROM articulos WHERE codigo = 'A1'")).toDouble(), 100.0);
        }
    }

    // "Procesar" writes the chosen price column and the brackets in one unit: a failing row
    // leaves every price as it was.
    void procesar_precios() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = -1, precio3 = 12.345"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('A1', 1, 10, 10)"));
        permiso(QStringLiteral("04.012"));
        FrmActPrecio f;
        f.cmbPrecio->setCurrentIndex(2);
        f.VerReporte();
        const Hoja& h = f.hoja();
        const int a1 = fila(h, QStringLiteral("A1"));
        QCOMPARE(h.texto(1, a1 + 1), QStringLiteral("A1"));  // the bracket row follows the article
        QVERIFY(h.texto(2, a1 + 1).contains(QStringLiteral(" desde (1 hasta 10)")));
        f.txtporc->setText(QStringLiteral("10"));
        f.vista_previa();
        QCOMPARE(h.numero(5, a1), 13.58);
        QCOMPARE(h.numero(5, a1 + 1), 11.0);
        // a failing statement undoes the whole run
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("CREATE TRIGGER falla_precio BEFORE UPDATE ON lista_precio BEGIN SELECT RAISE(ABORT, 'rechazado'); END"));
        else
            c.ejecutar(QStringLiteral("CREATE TRIGGER falla_precio BEFORE UPDATE ON lista_precio FOR EACH ROW "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado'"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible")).esperar_mensaje(QStringLiteral("rechazado"));
        f.procesar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT precio3 FROM articulos WHERE codigo = 'A1'")).toDouble(), 12.345);
        c.ejecutar(QStringLiteral("DROP TRIGGER falla_precio"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible")).esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.procesar();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT precio, precio3 FROM articulos WHERE codigo = 'A1'")), QStringList{"100|13.58"});
        QCOMPARE(valor_ventas(QStringLiteral("SELECT precio FROM lista_precio WHERE codart = 'A1'")).toDouble(), 11.0);
        QCOMPARE(f.txtporc->text(), QStringLiteral("0,00"));
    }

    // The price with IVA of each row uses its own letter's rate: a letter left Null has none,
    // even when a rate is kept for the empty letter and an article of that letter comes first.
    void precio_con_iva_por_letra() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('', ?, 7)"), {QDate(2020, 1, 1)});
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, venta, id) VALUES "
                                  "('N1', 'Vacia', '', 10, -1, 9101), ('N2', 'Nula', NULL, 10, -1, 9102), ('N3', 'Otra', 'B', 10, -1, 9103)"));
        permiso(QStringLiteral("04.012"));
        FrmActPrecio f;
        f.cmbPrecio->setCurrentIndex(0);
        f.VerReporte();
        const Hoja& h = f.hoja();
        const int n1 = fila(h, QStringLiteral("N1")), n2 = fila(h, QStringLiteral("N2")), n3 = fila(h, QStringLiteral("N3"));
        QVERIFY(n1 > 0 && n2 > n1 && n3 > n2);
        QCOMPARE(h.numero(4, n1), 10 * (1 + 7.0 / 100));
        // (the Null letter's own rate, as a read of it alone gives it: none on SQLite)
        const double nula = leer_porcentaje_iva(QString(), hoy());
        if (c.es_sqlite()) QCOMPARE(nula, 0.0);
        QCOMPARE(h.numero(4, n2), 10 * (1 + nula / 100));
        QCOMPARE(h.numero(4, n3), 10 * (1 + 8.0 / 100));
        // the adjusted prices of "Vista Previa" at 10,5 %, by hand, with rates of 0, 16 and 31 %
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('Q', ?, 16), ('W', ?, 31)"), {QDate(2020, 1, 1), QDate(2020, 1, 1)});
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, venta, id) VALUES "
                                  "('N4', 'Dieciseis', 'Q', 100, -1, 9104), ('N5', 'Treinta y uno', 'W', 12.34, -1, 9105), "
                                  "('N6', 'Exento', 'E', 7.5, -1, 9106)"));
        f.VerReporte();
        f.txtporc->setText(QStringLiteral("10,5"));
        f.vista_previa();
        const struct {
            const char* codigo;
            double con_iva, ajustado, ajustado_con_iva;
        } esperados[] = {{"N1", 10.7, 11.05, 11.8235}, {"N4", 116, 110.5, 128.18}, {"N5", 16.1654, 13.64, 17.8684}, {"N6", 7.5, 8.29, 8.29}};
        for (const auto& e : esperados) {
            const int r = fila(h, QLatin1String(e.codigo));
            QVERIFY2(r > 0, e.codigo);
            QCOMPARE(h.numero(4, r), e.con_iva);
            QCOMPARE(h.numero(5, r), e.ajustado);
            QCOMPARE(h.numero(6, r), e.ajustado_con_iva);
        }
        QCOMPARE(h.numero(6, fila(h, QStringLiteral("N2"))), 11.05 * (1 + nula / 100));
    }

    // The rates of a list's letters, read together, are each letter's own read's: the latest of the
    // day by date and then by entry, a letter in other capitals or with a blank after it as the
    // database compares it, none for a letter without a rate or for the Null one, 0 for "E", the
    // dollar's own rate for "$", and a rate of a letter of other characters where the server takes
    // it for a plain one ("Ú" for "U", on both back ends). A read that fails is tried again at the next call.
    void tasas_de_la_lista_como_una_por_una() {
        Conexion& c = conexion();
        const QDate dia(2025, 4, 2);
        const struct {
            const char* letra;
            QDate desde;
            double valor;
        } tasas[] = {{"T", {2020, 1, 1}, 10}, {"T", {2024, 6, 1}, 11}, {"T", {2025, 5, 1}, 99}, {"U", {2024, 1, 1}, 5},
                     {"U", {2024, 1, 1}, 6},  {"v", {2021, 1, 1}, 7},  {"", {2020, 1, 1}, 3},    {"E", {2020, 1, 1}, 12},
                     {"$", {2025, 1, 1}, 36.5}, {"t", {2024, 9, 1}, 13}};
        for (const auto& t : tasas)
            c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES (?, ?, ?)"), {QString::fromUtf8(t.letra), t.desde, t.valor});
        const QStringList letras{"T", "t", "T ", "U", "u", "V", "v", "", " ", "E", "e", "$", "Z", QString(), QString::fromUtf8("Ú"),
                                 QString::fromUtf8("ú"), QString::fromUtf8("Ω")};
        const auto leida = [&](const std::function<double(const QString&)>& tasa) {
            QStringList r;
            for (const QString& l : letras) {
                try {
                    r << QString::number(tasa(l), 'g', 17);
                } catch (const ErrorBD&) {
                    r << QStringLiteral("error");
                }
            }
            return r;
        };
        const auto como_una_por_una = [&](const char* caso) {
            TasasIvaLista lista(dia);
            const QStringList juntas = leida([&](const QString& l) { return lista.tasa(l).porcentaje; });
            const QStringList solas = leida([&](const QString& l) { return leer_porcentaje_iva(l, dia); });
            QVERIFY2(juntas == solas, qPrintable(QStringLiteral("%1: %2 / %3").arg(QLatin1String(caso), juntas.join(u' '), solas.join(u' '))));
            // the formula's part follows the rate
            QCOMPARE(lista.tasa(QStringLiteral("U")).formula, QStringLiteral("*(1+%1/100)").arg(solas[3]));
        };
        como_una_por_una("letras llanas");
        QCOMPARE(leer_porcentaje_iva(QStringLiteral("T"), dia), 13.0);
        // a rate of a letter of other characters, later than the plain one's
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES (?, ?, 8)"), {QString::fromUtf8("Ú"), QDate(2024, 12, 1)});
        como_una_por_una("otra letra");
        QCOMPARE(leer_porcentaje_iva(QStringLiteral("U"), dia), 8.0);  // "Ú" is "U" to both back ends
        // the read fails while the table is away, and reads again when it is back
        TasasIvaLista lista(dia);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("ALTER TABLE iva RENAME TO iva_t") : QStringLiteral("RENAME TABLE iva TO iva_t"));
        bool fallo = false;
        try {
            lista.tasa(QStringLiteral("T"));
        } catch (const ErrorBD&) {
            fallo = true;
        }
        QVERIFY(fallo);
        QCOMPARE(lista.tasa(QStringLiteral("E")).porcentaje, 0.0);
        c.ejecutar(c.es_sqlite() ? QStringLiteral("ALTER TABLE iva_t RENAME TO iva") : QStringLiteral("RENAME TABLE iva_t TO iva"));
        QCOMPARE(lista.tasa(QStringLiteral("T")).porcentaje, leer_porcentaje_iva(QStringLiteral("T"), dia));
    }

    // "Importar Archivo" reads the file's articles together: each line gets the article its own
    // look-up finds (a code in other capitals, with a trailing blank, unknown, in other letters),
    // in the file's order; a code given twice refuses the file.
    void precios_importados_como_linea_a_linea() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio3, venta, id) VALUES "
                                  "('IM1', 'Uno', 'A', 10, 10.5, -1, 9201), ('IM2', 'Dos', NULL, 20, 0.1, -1, 9202), "
                                  "('Im3', 'Tres', '', 30, -3, 0, 9203), ('IM5', 'Cinco', 'E', 50, 5.25, -1, 9205)"));
        const QString ruta = carpeta_temporal() + QStringLiteral("/precios.csv");
        const auto importados = [&](const QByteArray& texto) {
            QFile archivo(ruta);
            if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringList{QStringLiteral("no se escribió")};
            archivo.write(texto);
            archivo.close();
            QStringList r;
            for (const PrecioImportado& p : leer_precios_importados(c, ruta, QStringLiteral("precio3")))
                r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(p.articulo.codigo, p.articulo.descripcion, p.articulo.tipoiva.isNull() ? QStringLiteral("<null>") : p.articulo.tipoiva)
                         .arg(p.articulo.precio, 0, 'g', 17)
                         .arg(p.nuevo, 0, 'g', 17)
                         .arg(p.articulo.rango);
            return r;
        };
        const auto uno_a_uno = [&](const QStringList& codigos, const QList<double>& nuevos) {
            QStringList r;
            for (int i = 0; i < codigos.size(); ++i) {
                FilaPrecio a;
                if (!leer_precio_articulo(c, codigos[i], QStringLiteral("precio3"), a)) continue;
                r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(a.codigo, a.descripcion, a.tipoiva.isNull() ? QStringLiteral("<null>") : a.tipoiva)
                         .arg(a.precio, 0, 'g', 17)
                         .arg(nuevos[i], 0, 'g', 17)
                         .arg(a.rango);
            }
            return r;
        };
        const QStringList codigos = {"IM5", "im1", "IM2", "IM3", "ZZ9", "IM5 ", "Im2x"};
        const QList<double> nuevos = {5.5, 1.5, 2, 3.25, 4, 6, 7};
        QByteArray texto;
        for (int i = 1; i < codigos.size(); ++i) texto += codigos[i].toUtf8() + ';' + QByteArray::number(nuevos[i]).replace('.', ',') + "\r\n";
        const QStringList esperado = uno_a_uno(codigos.mid(1), nuevos.mid(1));
        QVERIFY(esperado.size() >= 3);
        QCOMPARE(importados(texto), esperado);
        // codes of other letters (one the server takes for "IM2"): each such line by itself, the
        // others still read together
        const QByteArray otro = QStringLiteral("IMÉ;9\r\nÍM2;8\r\n").toUtf8();
        QCOMPARE(importados(texto + otro), uno_a_uno(codigos.mid(1) << QStringLiteral("IMÉ") << QStringLiteral("ÍM2"), nuevos.mid(1) << 9 << 8));
        // only exact codes: no look-up by itself left
        QCOMPARE(importados("IM2;1\r\nIM1;2\r\nZZ9;3\r\n"), uno_a_uno({"IM2", "IM1", "ZZ9"}, {1, 2, 3}));
        // a code given again gives its row again, in its place
        QCOMPARE(importados("IM1;1\r\nIM2;2\r\nim1;3\r\nIM1;4\r\n"), uno_a_uno({"IM1", "IM2", "im1", "IM1"}, {1, 2, 3, 4}));
    }

    // "Importar Archivo" on the form: a file that begins with a heading fills the grid with its
    // articles, in the column of the last listing (not the one the combo shows since), and
    // "Procesar" writes the imported prices unrounded into that column, touching no bracket.
    void importar_precios_desde_el_formulario() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = -1, precio3 = 5 WHERE codigo = 'A1'"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('A1', 1, 10, 4)"));
        permiso(QStringLiteral("04.012"));
        const QString ruta = carpeta_temporal() + QStringLiteral("/nuevos.csv");
        {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write("C\xf3" "digo;Precio\r\nA1;12,3456\r\nNOES;1\r\n");
        }
        FrmActPrecio f;
        f.cmbPrecio->setCurrentIndex(2);
        f.VerReporte();
        f.cmbPrecio->setCurrentIndex(1);
        guion().esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nPrecio\n")).responder_archivo(ruta);
        f.importar_archivo();
        const Hoja& h = f.hoja();
        QCOMPARE(h.filas(), kPrimeraFilaPrecios);
        QCOMPARE(h.texto(1, kPrimeraFilaPrecios), QStringLiteral("A1"));
        QCOMPARE(h.numero(3, kPrimeraFilaPrecios), 5.0);
        QCOMPARE(h.numero(5, kPrimeraFilaPrecios), 12.3456);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("irreversible")).esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.procesar();
        QCOMPARE(filas_ventas(QStringLiteral("SELECT precio2, precio3 FROM articulos WHERE codigo = 'A1'")).value(0).section(u'|', 1),
                 QStringLiteral("12.3456"));
        QCOMPARE(valor_ventas(QStringLiteral("SELECT precio FROM lista_precio WHERE codart = 'A1'")).toDouble(), 4.0);
    }

    // The files of new prices, factors and costs: a heading line passes over because its code is
    // no article, and so does any line of a code that is no article, whatever its second field;
    // a line of an article needs a number, and a blank line refuses the file, naming its line. A
    // code given again gives its row again (the cost: the last one stays).
    void archivos_de_codigos_y_valores() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET precio2 = 7, factor = 1.5, pro_costo = 3 WHERE codigo = 'A1'"));
        const QString ruta = carpeta_temporal() + QStringLiteral("/valores.csv");
        const auto escribir = [&](const QByteArray& texto) {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(texto);
        };
        const auto error = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const ErrorBD& e) {
                return e.mensaje();
            }
            return QString();
        };
        const struct {
            const char* caso;
            const char* archivo;
            const char* resultado;  // the rows read ("code|new") or the message
        } casos[] = {
            {"título", "Código;Precio\r\nA1;12,5\r\n", "A1|12.5"},
            {"código que no es artículo", "ZZ9;abc\r\nA1;2\r\n;x\r\n", "A1|2"},
            {"repetido", "A1;1\r\na1;2\r\nA1;3,25\r\n", "A1|1 A1|2 A1|3.25"},
            {"artículo sin número", "Código;Precio\r\nA1;abc\r\n", "Línea 2: El campo %1 no es un número \"abc\""},
            {"artículo sin segundo campo", "ZZ9;1\r\nA1\r\n", "Línea 2: tiene 1 campos y se esperaban 2"},
            {"línea vacía", "A1;1\r\n\r\nA1;x\r\n", "Línea 2: línea vacía"},
        };
        for (const auto& caso : casos) {
            escribir(caso.archivo);
            const QString esperado = QString::fromUtf8(caso.resultado);
            QStringList precios, factores;
            const QString e_precio = error([&] {
                for (const PrecioImportado& p : leer_precios_importados(c, ruta, QStringLiteral("precio2")))
                    precios << QStringLiteral("%1|%2").arg(p.articulo.codigo).arg(p.nuevo);
            });
            const QString e_factor = error([&] {
                for (const auto& [a, nuevo] : leer_factores_importados(c, ruta)) factores << QStringLiteral("%1|%2").arg(a.codigo).arg(nuevo);
            });
            if (esperado.startsWith(QStringLiteral("Línea"))) {
                QCOMPARE(e_precio, esperado.arg(QStringLiteral("Precio")));
                QCOMPARE(e_factor, esperado.arg(QStringLiteral("Factor")));
                QVERIFY2(precios.isEmpty() && factores.isEmpty(), caso.caso);
            } else {
                QVERIFY2(e_precio.isEmpty() && e_factor.isEmpty(), qPrintable(e_precio + e_factor));
                QCOMPARE(precios.join(u' '), esperado);
                QCOMPARE(factores.join(u' '), esperado);
            }
            // the costs, with the title question answered No: the heading is a line of no article
            const QString e_costo = error([&] { importar_columna_articulos(c, QStringLiteral("pro_costo"), ruta, false); });
            const double costo = valor_ventas(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'A1'")).toDouble();
            if (esperado.startsWith(QStringLiteral("Línea"))) {
                QCOMPARE(e_costo, esperado.arg(QStringLiteral("Costo")));
                QCOMPARE(costo, 3.0);
            } else {
                QVERIFY2(e_costo.isEmpty(), qPrintable(e_costo));
                QCOMPARE(costo, esperado.split(u' ').last().section(u'|', 1).toDouble());
                c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = 3 WHERE codigo = 'A1'"));
            }
        }
        // a line of no article without its second field passes over in a file of prices, and
        // refuses a file of costs, which needs that field on every line
        escribir("ZZ8\r\nA1;2\r\n");
        QCOMPARE(leer_precios_importados(c, ruta, QStringLiteral("precio2")).size(), std::size_t(1));
        QCOMPARE(error([&] { importar_columna_articulos(c, QStringLiteral("pro_costo"), ruta, false); }),
                 QStringLiteral("Línea 1: tiene 1 campos y se esperaban 2"));
        // the cavity, as written; of a code that is no article, even one too long for the column, nothing
        escribir("A1;C-12\r\n" + QByteArray(40, 'X') + ";Z\r\nZZ9;ABCDEFGHIJ\r\n");
        QCOMPARE(importar_columna_articulos(c, QStringLiteral("cavidad"), ruta, false), 1);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT cavidad FROM articulos WHERE codigo = 'A1'")).toString(), QStringLiteral("C-12"));
    }

    // The adjusted price is each row's own text: its row follows the row, and a cell typed in the
    // decimals stays the one typed, on every row.
    void precio_ajustado_de_cada_fila() {
        const struct {
            const char* decimales;
            const char* en_fila_10;
            double valor_10;
        } casos[] = {{" 2 ", "=ROUND(C10*(1+10.5/100),2)", 11.05},
                     {"B3", "=ROUND(C10*(1+10.5/100),B3)", 11.1},
                     {"B$3", "=ROUND(C10*(1+10.5/100),B$3)", 11.1},
                     {"B3+B4", "=ROUND(C10*(1+10.5/100),B3+B4)", 11.05},
                     {"x", "=ROUND(C10*(1+10.5/100),x)", 0}};
        for (const auto& caso : casos) {
            Hoja h;
            h.set_filas(12);
            h.escribir_numero(2, 3, 1);
            h.escribir_numero(2, 4, 1);
            for (int r = 8; r <= 12; ++r) h.escribir_numero(3, r, 10);
            ajustar_lista_precios(h, 8, formula_ajuste_precio(10.5, QString::fromUtf8(caso.decimales)));
            QCOMPARE(h.formula(5, 10), QString::fromUtf8(caso.en_fila_10));
            for (int r = 8; r <= 12; ++r) {
                const QString propia = QString::fromUtf8(caso.en_fila_10).replace(QStringLiteral("C10"), QStringLiteral("C%1").arg(r));
                QCOMPARE(h.formula(5, r), propia);
            }
            if (caso.valor_10 != 0) QCOMPARE(h.numero(5, 10), caso.valor_10);
            else QVERIFY(h.valor(5, 10).es_error());
        }
    }

    // The price update lists each article followed by its brackets in their order, writes each
    // price once with the last one given for a code (whatever its case) and skips prices of 0.
    void listar_y_escribir_precios() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio2, venta, id) VALUES "
                                  "('P1', 'Uno', 'A', 10, 11, -1, 9001), ('P2', 'Dos', 'A', 20, 21, -1, 9002), "
                                  "('P3', 'Tres', 'A', 30, 31, -1, 9003), ('P4', 'Cuatro', 'A', 40, 41, 0, 9004)"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET marca = 'MP' WHERE codigo IN ('P2', 'P4')"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('P2', 11, 100, 19), ('P2', 1, 10, 20), "
                                  "('P3', 1, 5, 30), ('P1', 1, 8, 9), ('p1', 1, 4, 10), ('P4', 1, 2, 40)"));
        const auto listadas = [&](const FiltrosArticulos& f) {
            QStringList t;
            for (const FilaPrecio& x : listar_precios(c, f, QStringLiteral("precio2")))
                if (x.codigo.startsWith(QLatin1Char('P')))
                    t << QStringLiteral("%1|%2|%3|%4|%5").arg(x.codigo).arg(x.rango).arg(x.desde).arg(x.hasta).arg(x.precio);
            return t;
        };
        // an article not for sale is left out with its brackets, with or without filters
        QCOMPARE(listadas({}), (QStringList{"P1|0|0|0|11", "P1|1|1|4|10", "P1|1|1|8|9", "P2|0|0|0|21", "P2|1|1|10|20", "P2|1|11|100|19",
                                            "P3|0|0|0|31", "P3|1|1|5|30"}));
        FiltrosArticulos marca;
        marca.marca = QStringLiteral("MP");
        QCOMPARE(listadas(marca), (QStringList{"P2|0|0|0|21", "P2|1|1|10|20", "P2|1|11|100|19"}));
        const int n = escribir_precios(c, QStringLiteral("precio2"),
                                       {{QStringLiteral("P1"), 12}, {QStringLiteral("p1"), 13}, {QStringLiteral("P2"), 0},
                                        {QStringLiteral("P2"), 22, true, 1, 10}, {QStringLiteral("P2"), 18, true, 11, 100},
                                        {QStringLiteral("p2"), 23, true, 1, 10}, {QStringLiteral("P3"), 32}});
        QCOMPARE(n, 6);
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codigo, precio2 FROM articulos WHERE codigo IN ('P1', 'P2', 'P3') ORDER BY codigo")),
                 (QStringList{"P1|13", "P2|21", "P3|32"}));
        QCOMPARE(filas_ventas(QStringLiteral("SELECT codart, desde, precio FROM lista_precio WHERE codart IN ('P2', 'P3') ORDER BY codart, desde")),
                 (QStringList{"P2|1|23", "P2|11|18", "P3|1|30"}));
    }

    // Each article's brackets come with it, by their limits (ties in the order read), whatever
    // order the table gives them in: its codes ascending, an article's rows apart, in other
    // capitals, descending (and an article without brackets between two that have them).
    void rangos_en_cualquier_orden() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, precio2, venta, id) VALUES "
                                  "('Q1', 'Uno', 'A', 10, 11, -1, 9001), ('Q2', 'Dos', 'A', 20, 21, -1, 9002), "
                                  "('Q3', 'Tres', 'A', 30, 31, -1, 9003), ('Q4', 'Cuatro', 'A', 40, 41, -1, 9004), "
                                  "('Q2B', 'Sin', 'A', 25, 26, -1, 9005)"));
        const QStringList esperadas{"Q1|0|0|0|11|Uno",
                                    "Q1|1|1|4|10|Uno desde (1 hasta 4)",
                                    "Q1|1|1|8|9|Uno desde (1 hasta 8)",
                                    "Q2|0|0|0|21|Dos",
                                    "Q2|1|1|10|20|Dos desde (1 hasta 10)",
                                    "Q2|1|11|100|19|Dos desde (11 hasta 100)",
                                    "Q2B|0|0|0|26|Sin",
                                    "Q3|0|0|0|31|Tres",
                                    "Q3|1|1|5|30|Tres desde (1 hasta 5)",
                                    "Q3|1|1|5|31|Tres desde (1 hasta 5)",
                                    "Q4|0|0|0|41|Cuatro"};
        const struct {
            const char* caso;
            const char* filas;
        } casos[] = {
            {"ascendentes", "('Q1', 1, 8, 9), ('Q1', 1, 4, 10), ('Q2', 11, 100, 19), ('Q2', 1, 10, 20), ('Q3', 1, 5, 30), ('Q3', 1, 5, 31)"},
            {"separadas", "('Q2', 11, 100, 19), ('Q1', 1, 8, 9), ('Q3', 1, 5, 30), ('Q2', 1, 10, 20), ('Q1', 1, 4, 10), ('Q3', 1, 5, 31)"},
            {"mayúsculas", "('Q1', 1, 8, 9), ('q1', 1, 4, 10), ('q2', 11, 100, 19), ('Q2', 1, 10, 20), ('Q3', 1, 5, 30), ('q3', 1, 5, 31)"},
            {"descendentes", "('Q3', 1, 5, 30), ('Q3', 1, 5, 31), ('Q2', 1, 10, 20), ('Q2', 11, 100, 19), ('Q1', 1, 4, 10), ('Q1', 1, 8, 9)"},
        };
        for (const auto& caso : casos) {
            c.ejecutar(QStringLiteral("DELETE FROM lista_precio"));
            c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ") + QString::fromUtf8(caso.filas));
            QStringList t;
            for (const FilaPrecio& x : listar_precios(c, {}, QStringLiteral("precio2")))
                if (x.codigo.startsWith(QLatin1Char('Q')))
                    t << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(x.codigo).arg(x.rango).arg(x.desde).arg(x.hasta).arg(x.precio).arg(x.descripcion);
            QVERIFY2(t == esperadas, caso.caso);
        }
    }

    // Each article lists the brackets the database relates to it, as its own look-up by code finds
    // them, with and without filters: codes that differ in accents, in the case of accented
    // letters or in trailing blanks are one code or two as the database compares them (both back
    // ends take "ÁC1" for "AC1" and "ác2" for "ÁC2").
    void rangos_de_los_codigos_que_la_base_iguala() {
        Conexion& c = conexion();
        const auto existe = [&](const QString& codigo) {
            return !filas_ventas(QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo}).isEmpty();
        };
        QStringList codigos;
        int id = 9400;
        for (const char* codigo : {"AC1", "ÁC2", "ác2", "ÁD3", "ÑE4", "ne4", "AF5 ", "AG6"}) {
            const QString k = QString::fromUtf8(codigo);
            if (existe(k)) continue;  // one before it is the same code to the database
            c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio2, venta, marca, id) VALUES (?, ?, 'A', 10, -1, 'MB', ?)"),
                       {k, k, ++id});
            codigos << k;
        }
        const struct {
            const char* codart;
            double desde, hasta, precio;
        } rangos[] = {{"ÁC1", 1, 5, 10}, {"AC1", 6, 10, 9}, {"ac1", 11, 20, 8}, {"ác2", 1, 2, 3}, {"ÁC2", 3, 4, 5},  {"AD3", 1, 1, 1},
                      {"ád3", 2, 2, 2},  {"ÁD3", 3, 3, 3}, {"NE4", 1, 9, 7},   {"ñe4", 2, 9, 6}, {"AF5", 1, 3, 4},  {"af5 ", 2, 3, 5},
                      {"ÁC1", 0, 5, 11}};
        int relacionados = 0;
        for (const auto& r : rangos) {
            const QString k = QString::fromUtf8(r.codart);
            if (!existe(k)) continue;  // no article of its code, as the database compares them
            c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES (?, ?, ?, ?)"), {k, r.desde, r.hasta, r.precio});
            ++relacionados;
        }
        const auto texto = [](const QString& codigo, const QVariant& desde, const QVariant& hasta, const QVariant& precio) {
            return QStringLiteral("%1|%2|%3|%4").arg(codigo).arg(desde.toDouble()).arg(hasta.toDouble()).arg(precio.toDouble());
        };
        FiltrosArticulos marca;
        marca.marca = QStringLiteral("MB");
        for (const FiltrosArticulos& f : {FiltrosArticulos{}, marca}) {
            QStringList listadas, esperadas;
            for (const FilaPrecio& x : listar_precios(c, f, QStringLiteral("precio2"))) {
                if (!codigos.contains(x.codigo)) continue;
                listadas << texto(x.codigo, x.desde, x.hasta, x.precio);
                if (x.rango) continue;
                // the article and then the brackets its code finds, by their limits
                esperadas << texto(x.codigo, 0, 0, x.precio);
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT desde, hasta, precio FROM lista_precio WHERE codart = ? ORDER BY desde, hasta, id_lp"), {x.codigo});
                for (; !rs.eof(); rs.siguiente()) esperadas << texto(x.codigo, rs.campo(0), rs.campo(1), rs.campo(2));
            }
            QCOMPARE(listadas, esperadas);
            QCOMPARE(listadas.size(), codigos.size() + relacionados);
        }
        QVERIFY(codigos.contains(QStringLiteral("AC1")));
        const QStringList ac1 = filas_ventas(QStringLiteral("SELECT codart FROM lista_precio WHERE codart = 'AC1'"));
        // codes in other accents are one: the bracket of "ÁC1" is related to "AC1"
        QVERIFY(!codigos.contains(QString::fromUtf8("ác2")));
        QVERIFY(ac1.contains(QString::fromUtf8("ÁC1")));
        // the list processed: every price listed written to its row, codes of other letters too
        const QString todos = QStringLiteral("SELECT a.codigo, a.precio2, l.desde, l.hasta, l.precio FROM articulos a LEFT JOIN lista_precio l "
                                             "ON l.codart = a.codigo WHERE a.id > 9400 ORDER BY a.id, l.id_lp");
        const QStringList antes = filas_ventas(todos);
        std::vector<PrecioNuevo> nuevos;
        for (const FilaPrecio& x : listar_precios(c, {}, QStringLiteral("precio2")))
            if (codigos.contains(x.codigo)) nuevos.push_back({x.codigo, x.precio + 100, x.rango, x.desde, x.hasta});
        QCOMPARE(escribir_precios(c, QStringLiteral("precio2"), nuevos), int(nuevos.size()));
        QStringList esperado;
        for (QString fila : antes) {
            QStringList campos = fila.split(u'|');
            campos[1] = QString::number(campos[1].toDouble() + 100);
            if (!campos[4].isEmpty()) campos[4] = QString::number(campos[4].toDouble() + 100);
            esperado << campos.join(u'|');
        }
        QCOMPARE(filas_ventas(todos), esperado);
        // the last price given for a row stays, whichever letters name it
        escribir_precios(c, QStringLiteral("precio2"), {{QString::fromUtf8("ÁC1"), 60}, {QStringLiteral("AC1"), 70}});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT precio2 FROM articulos WHERE id > 9400 AND codigo = 'AC1'")), QStringList{"70"});
        escribir_precios(c, QStringLiteral("precio2"), {{QStringLiteral("AC1"), 80}, {QString::fromUtf8("ác1"), 90}});
        QCOMPARE(filas_ventas(QStringLiteral("SELECT precio2 FROM articulos WHERE id > 9400 AND codigo = 'AC1'")),
                 QStringList{"90"});
    }

    // A listing whose read of the articles fails part way (a row the database cannot give) shows
    // the database's error and keeps the rows read before it, in the price and the factor lists.
    void lista_fallida_a_medias() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, precio, venta, id) VALUES "
                                  "('F1', 'Uno', 'A', 10, -1, 9301), ('F2', 'Dos', 'A', 20, -1, 9302), ('F3', 'Tres', 'A', 30, -1, 9303), "
                                  "('F4', 'Cuatro', 'A', 40, -1, 9304)"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('F1', 1, 10, 9)"));
        permiso(QStringLiteral("04.012"));
        FrmActPrecio f;
        f.cmbPrecio->setCurrentIndex(0);
        f.VerReporte();
        QVERIFY(fila(f.hoja(), QStringLiteral("F4")) > 0);
        // the articles become a view whose row F3 fails as it is read: on SQLite an integer
        // overflow met while stepping, after the rows before it; on MariaDB a subquery of two rows
        const bool sqlite = c.es_sqlite();
        const QString columnas =
            QStringLiteral("codigo, descripcion, precio, precio2, precio3, precio4, venta, gruart, cod_pre, cod_uni, marca, cla_id, factor");
        c.ejecutar(sqlite ? QStringLiteral("ALTER TABLE articulos RENAME TO articulos_t") : QStringLiteral("RENAME TABLE articulos TO articulos_t"));
        c.ejecutar(QStringLiteral("CREATE VIEW articulos AS SELECT %1, CASE WHEN %2 THEN tipoiva END AS tipoiva FROM articulos_t")
                       .arg(columnas, sqlite ? QStringLiteral("abs(-9223372036854775807 - (codigo = 'F3')) > 0")
                                             : QStringLiteral("codigo <> 'F3' OR (SELECT 1 UNION ALL SELECT 2) > 0")));
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        f.VerReporte();
        guion().verificar();
        // MariaDB hands the result whole, so there the failure comes before any row
        const QStringList leidas = sqlite ? QStringList{"F1", "F1", "F2"} : QStringList{};
        const auto codigos = [](const Hoja& h) {
            QStringList t;
            for (int r = kPrimeraFilaPrecios; r <= h.filas(); ++r) t << h.texto(1, r);
            return t;
        };
        QCOMPARE(codigos(f.hoja()), leidas);
        FrmFactor g;
        guion().esperar_mensaje(QStringLiteral("La base de datos no pudo completar la operación"));
        g.VerReporte();
        QCOMPARE(codigos(g.hoja()), QStringList(leidas.mid(1)));
    }

    // The factor update asks for a supervisor key before anything; the cost import refuses a
    // value that is not a number and writes nothing.
    void factor_y_costos() {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = -1, factor = 1.5"));
        FrmFactor f;
        f.VerReporte();
        f.chkPorc->setChecked(true);
        f.txtporc->setText(QStringLiteral("10"));
        f.vista_previa();
        const int a1 = fila(f.hoja(), QStringLiteral("A1"));
        QCOMPARE(f.hoja().numero(4, a1), 1.65);
        guion().responder_clave(QStringLiteral("0000")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        f.procesar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT factor FROM articulos WHERE codigo = 'A1'")).toDouble(), 1.5);
        guion().responder_clave(QStringLiteral("1234")).responder_pregunta(Respuesta::Si, QStringLiteral("irreversible"))
            .esperar_mensaje(QStringLiteral("Éxito"));
        f.procesar();
        QCOMPARE(valor_ventas(QStringLiteral("SELECT factor FROM articulos WHERE codigo = 'A1'")).toDouble(), 1.65);
        QCOMPARE(traspaso().clave_supervisor, QStringLiteral("SUPERVISOR"));

        const QString ruta = carpeta_temporal() + QStringLiteral("/costos.txt");
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("Codigo;Costo\r\nA1;12,5\r\nB1;abc\r\n");
        archivo.close();
        try {
            importar_columna_articulos(c, QStringLiteral("pro_costo"), ruta, true);
            QFAIL("a cost that is not a number was accepted");
        } catch (const ErrorBD& e) {
            QCOMPARE(e.mensaje(), QStringLiteral("Línea 3: El campo Costo no es un número \"abc\""));
        }
        QVERIFY(valor_ventas(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'A1'")).toDouble() != 12.5);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("A1;12,5\r\nZZ;3\r\n");
        archivo.close();
        QCOMPARE(importar_columna_articulos(c, QStringLiteral("pro_costo"), ruta, false), 1);
        QCOMPARE(valor_ventas(QStringLiteral("SELECT pro_costo FROM articulos WHERE codigo = 'A1'")).toDouble(), 12.5);
    }
};

MORVEL_TEST_DB(PruebaComisiones)

#include "prueba_comisiones.moc"
