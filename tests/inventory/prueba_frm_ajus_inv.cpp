// The count window's wiring in the movements mode: the date is required, the list loads, a typed
// count recomputes the adjustment, and "Guardar" checks the right and posts the movements; in the
// documents mode, the party boxes and the closing box of the posting.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "inventory/ajuste_inventario.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_ajus_inv.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

class PruebaFrmAjusInv : public QObject {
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

    void contar_y_ajustar() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) VALUES (7, 'Rosa', 'Paz', 'V', '1')"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 20, 4);
        movimiento(alm, -1, QDate(2025, 3, 2), QStringLiteral("A"), 10, 4);

        FrmAjusInv f;
        QVERIFY(f.modo_movimientos());
        QVERIFY(f.cmbTipoCpra->isHidden());
        QVERIFY(f.findChild<QLabel*>(QStringLiteral("lblDinamic")));  // the company's name and RIF
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha"));
        f.VerReporte();
        QCOMPARE(f.fpAjustes->rowCount(), 0);

        f.chkFecha->setChecked(true);
        f.DTPFecha->setDate(QDate(2025, 3, 10));
        QCOMPARE(f.cmbUbicacion->count(), 0);  // the locations come with the user's choice of warehouse
        elegir_en_lista(f.cmbAlmacen, f.cmbAlmacen->findData(alm));
        QVERIFY(f.cmbUbicacion->count() > 0);
        f.VerReporte();
        QCOMPARE(f.fpAjustes->rowCount(), 1);
        QCOMPARE(f.hoja_reporte().texto(4, 7), QStringLiteral("_______________"));
        f.fpAjustes->item(0, 4)->setText(QStringLiteral("12"));
        QCOMPARE(f.fpAjustes->item(0, 5)->text(), QStringLiteral("2"));

        // Without the modify right nothing is posted.
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '05.006'"));
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES ('05.006', 'V', '000000000', 0, -1, 0, -1)"));
        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f.Guardar();
        c.ejecutar(QStringLiteral("UPDATE permisologia SET modificar = -1 WHERE men_id = '05.006'"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un trabajador"));
        f.Guardar();
        f.txtcodprov->setText(QStringLiteral("7"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una ubicación"));
        f.Guardar();
        f.cmbUbicacion->setCurrentIndex(0);
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Realizar el Ajuste a Inventario?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.Guardar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), QDate(2025, 3, 10), alm), 12.0);
        // Reloaded: the count is now the system stock.
        QCOMPARE(a_numero(f.fpAjustes->item(0, 4)->text()), 12.0);
        QCOMPARE(a_numero(f.fpAjustes->item(0, 5)->text()), 0.0);
    }

    // A counted file posts the quantities it gives, every decimal kept (the amount mask shows two),
    // and the window's audit rows name its caption as the user sees it, branch included.
    void conteo_importado_con_sus_decimales() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) VALUES (7, 'Rosa', 'Paz', 'V', '1')"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        const auto sin_sede = qScopeGuard([] { sesion().usuario_sede_nombre.clear(); });
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 4, 2);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("conteo.txt"));
        {
            QFile a(ruta);
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write("A;10,125;5\r\n");
        }

        FrmAjusInv f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Ajuste de Inventario / Centro"));
        f.chkFecha->setChecked(true);
        f.DTPFecha->setDate(QDate(2025, 3, 10));
        elegir_en_lista(f.cmbAlmacen, f.cmbAlmacen->findData(alm));
        f.cmbUbicacion->setCurrentIndex(0);
        guion()
            .esperar_mensaje(QStringLiteral("El archivo a migrar debe tener lo siguiente:"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea cargar los artículos?"))
            .responder_archivo(ruta)
            .responder_pregunta(Respuesta::No, QStringLiteral("¿El archivo tiene título?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado Con Éxito!!"));
        f.importar();
        guion().verificar();
        QCOMPARE(f.fpAjustes->rowCount(), 1);
        QCOMPARE(f.fpAjustes->item(0, 2)->text(), QStringLiteral("4,00"));  // the system's figures keep the mask
        QCOMPARE(f.fpAjustes->item(0, 4)->text(), QStringLiteral("10,125"));
        QCOMPARE(f.fpAjustes->item(0, 5)->text(), QStringLiteral("6,125"));
        QCOMPARE(f.fpAjustes->item(0, 5)->background().color(), QColor(227, 227, 227));  // locked and shaded
        f.txtcodprov->setText(QStringLiteral("7"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Realizar el Ajuste a Inventario?"))
            .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!"));
        f.Guardar();
        guion().verificar();
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), QDate(2025, 3, 10), alm), 10.125);
        const QString auditoria = valor(QStringLiteral("SELECT ta_accion FROM trab_auditoria ORDER BY ta_id")).toString();
        QCOMPARE(auditoria, QStringLiteral("Entró Ajuste de Inventario / Centro"));
    }

    // In the documents mode the supplier and client boxes look their party up on leaving and move
    // on to the document type; a client search that chooses nothing empties the client boxes.
    void partes_del_modo_documentos() {
        EmpresaPrueba emp(Esquema::Completa);
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = 0"));
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES ('P1', 'J', 'J1', 'Prov Uno', 'Av 1')"));
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, direccion) VALUES ('V', 'C1', 'Cliente Uno', 'Av 2')"));
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        FrmAjusInv f;
        QVERIFY(!f.modo_movimientos());
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtcodprov->setFocus();
        f.txtcodprov->setText(QStringLiteral("P1"));
        f.txtcodcli->setFocus(Qt::TabFocusReason);  // the user leaves the supplier box
        QCOMPARE(f.txtNomprov->text(), QStringLiteral("Prov Uno"));
        QVERIFY(f.cmbTipoCpra->hasFocus());
        f.txtcodcli->setFocus();
        f.txtcodcli->setText(QStringLiteral("C1"));
        f.txtcodprov->setFocus(Qt::TabFocusReason);  // the user leaves the client box
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Cliente Uno"));
        QVERIFY(f.cmbTipoVta->hasFocus());
        // Enter on the client box: the search closed without a choice empties it
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodcli, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtcodcli->text(), QString());
        QCOMPARE(f.txtTipo->text(), QString());
        QVERIFY(f.cmbTipoVta->hasFocus());
        // F4 on the supplier box with nothing chosen keeps the code and the focus; Enter empties it.
        f.txtcodprov->setFocus();
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodprov, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("P1"));
        QVERIFY(f.txtcodprov->hasFocus());
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        QTest::keyClick(f.txtcodprov, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtcodprov->text(), QString());
        QVERIFY(f.cmbTipoCpra->hasFocus());
    }

    // The count posted as documents: the success box only when both sides stand. A failing side
    // says why in its warning and the list is reloaded; a failing sales side leaves the purchase
    // document stored, a failing purchase side does not stop the sales side.
    void documentos_exito_solo_con_ambos_lados() {
        struct Caso {
            const char* proveedor;
            bool venta_falla;
            const char* aviso;  // the warning expected (nullptr: the success box)
            int compras, ventas;
        };
        const Caso casos[] = {
            {"P1", false, nullptr, 1, 1},
            {"P1", true, "La venta del ajuste no se escribió", 1, 0},
            {"NADIE", false, "", 0, 1},
        };
        for (const Caso& k : casos) {
            EmpresaPrueba emp(Esquema::Completa);
            Conexion& c = conexion();
            c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = 0"));
            c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', 'J1', 'Prov Uno')"));
            articulo(QStringLiteral("A"));
            articulo(QStringLiteral("B"));
            int ventas = 0;
            instalar_venta_ajuste([&ventas, &k](const std::vector<FilaAjuste>&, const DocumentosAjuste&) -> QString {
                if (k.venta_falla) throw ErrorBD(QStringLiteral("La venta del ajuste no se escribió"));
                return QString::number(++ventas);
            });
            FrmAjusInv f;
            QVERIFY(!f.modo_movimientos());
            f.VerReporte();
            QCOMPARE(f.fpAjustes->rowCount(), 2);
            f.fpAjustes->item(0, 4)->setText(QStringLiteral("3"));   // A: 3 more than the documents give
            f.fpAjustes->item(1, 4)->setText(QStringLiteral("-1"));  // B: 1 less
            QVERIFY(f.cmbTipoCpra->count() > 0 && f.cmbTipoVta->count() > 0);
            f.cmbTipoCpra->setCurrentIndex(0);
            f.cmbTipoVta->setCurrentIndex(0);
            f.txtcodprov->setText(QString::fromLatin1(k.proveedor));
            f.txtTipo->setText(QStringLiteral("V"));
            f.txtcodcli->setText(QStringLiteral("C1"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma realizar el ajuste a los productos seleccionados"));
            if (k.aviso)
                guion().esperar_mensaje(QString::fromUtf8(k.aviso));
            else
                guion().esperar_mensaje(QStringLiteral("Proceso Completado con Éxito"));
            f.Guardar();
            guion().verificar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enccompra")), k.compras);
            QCOMPARE(ventas, k.ventas);
            QCOMPARE(f.fpAjustes->rowCount(), 2);  // reloaded
            instalar_venta_ajuste({});
        }
    }
};

MORVEL_TEST_DB(PruebaFrmAjusInv)
#include "prueba_frm_ajus_inv.moc"
