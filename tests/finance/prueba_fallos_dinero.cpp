// Failures in money paths are never taken for a result: a price, a commission or a balance that
// cannot be read reaches the caller or the user; an audit row, a status rewrite or a payment's
// balance that cannot be written leaves nothing half done. Each case injects the failure (a
// table renamed, a trigger that refuses a row).
#include "accounting/contabilizacion.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cuenta_cliente.h"
#include "core/negocio/pagos_documento.h"
#include "core/negocio/precios.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "finance/frm_pagos.h"
#include "core/numeros.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/core/apoyo_unidad.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <functional>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2024, 5, 10);

void renombrar(const QString& tabla, const QString& nuevo)
{
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tabla, nuevo));
}

void venta(int numero, double total, const QString& status)
{
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", "FV"}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", kDia},
              {"total", total}, {"subtotal", total}, {"tiva", 0}, {"texcenta", 0}, {"porc_ret_iva", 0}, {"total_islr", 0},
              {"total_islr2", 0}, {"porc_dcto", 0}, {"status", status}, {"sta_pago", status == "CANCELADO" ? "PAGADO" : "PENDIENTE"},
              {"mig", 0}});
}

}  // namespace

class PruebaFallosDinero : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void init()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        guion().reiniciar();
        traspaso() = Traspaso{};
        empresa() = AjustesEmpresa{};
        sesion().usuario_nombre = QStringLiteral("Tester");
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        fijar_reloj(QDateTime(kDia, QTime(10, 0)));
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"razonsocial", "CLIENTE UNO"}});
        insertar(QStringLiteral("articulos"), {{"codigo", "A1"}, {"descripcion", "Artículo A1"}, {"tipoart", "Inventario"},
                                                {"precio", 100}, {"tipoiva", "A"}, {"id", 1}, {"inactivo", 0}});
    }
    void cleanup()
    {
        guion().verificar();
        fijar_reloj({});
        empresa_.reset();
    }

    // The price reads trap a failure and give what they reached: the default price, the list
    // price before the batch step.
    void precios_que_dan_lo_alcanzado_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("caso");
        QTest::newRow("precio por cantidad") << QStringLiteral("lista_precio") << 0;
        QTest::newRow("precio de venta del lote") << QStringLiteral("det_mov_inv") << 1;
        QTest::newRow("precio de venta del lote en una lista") << QStringLiteral("det_mov_inv") << 2;
    }
    void precios_que_dan_lo_alcanzado()
    {
        QFETCH(QString, tabla);
        QFETCH(int, caso);
        traspaso().modo_venta = -1;
        const std::function<double()> precios[] = {
            [] { return buscar_precio_por_cantidad(QStringLiteral("A1"), 1, 70); },
            [] { return precio_venta_articulo_lista(QStringLiteral("A1"), 1, {}, {}, kDia, 1, QStringLiteral("V"), QStringLiteral("123")); },
            [] {
                PreciosVentaLista lista(kDia, 1, QStringLiteral("V"), QStringLiteral("123"));
                lista.leer({QStringLiteral("A1")});
                return lista.precio(QStringLiteral("A1"), 1, {}, {});
            },
        };
        const double esperado = caso == 0 ? 70 : 100;
        QCOMPARE(precios[caso](), esperado);  // the read works while the table is there
        renombrar(tabla, tabla + QStringLiteral("_fuera"));
        QCOMPARE(precios[caso](), esperado);
        guion().verificar();  // and says nothing
    }

    // Reads whose failure used to give a neutral value (no commission, no failed step) now reach
    // the caller.
    void lecturas_que_no_se_ocultan_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("caso");
        QTest::newRow("comisiones de un recibo") << QStringLiteral("ren_cxc") << 0;
    }
    void lecturas_que_no_se_ocultan()
    {
        QFETCH(QString, tabla);
        QFETCH(int, caso);
        const std::function<void()> lecturas[] = {
            [] { restar_comisiones(conexion(), 1); },
        };
        lecturas[caso]();  // the read works while the table is there
        renombrar(tabla, tabla + QStringLiteral("_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, lecturas[caso]());
    }

    // An audit row that cannot be written is left out, inside a save as outside one: the save
    // goes on and is committed, and the statements after the audit row still run in it.
    void auditoria_dentro_del_guardado()
    {
        Conexion& c = conexion();
        crear_disparador_falla(c, QStringLiteral("falla_auditoria"), QStringLiteral("INSERT"), QStringLiteral("trab_auditoria"));
        unidad_de_trabajo(c, [&] {
            c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 250 WHERE codigo = 'A1'"));
            registrar_auditoria(c, QStringLiteral("Tester"), QStringLiteral("Modificó precio A1"), QStringLiteral("Artículos"));
            c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = 'Tras la auditoría' WHERE codigo = 'A1'"));
        });
        QCOMPARE(numero(QStringLiteral("SELECT precio FROM articulos WHERE codigo = 'A1'")), 250.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = 'A1'")), QStringLiteral("Tras la auditoría"));
        registrar_auditoria(c, QStringLiteral("Tester"), QStringLiteral("Entró Artículos"), QStringLiteral("Artículos"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")).toInt(), 0);
        // a text the server's audit columns cannot hold never fails the save it records
        sql(QStringLiteral("DROP TRIGGER falla_auditoria"));
        unidad_de_trabajo(c, [&] {
            registrar_auditoria(c, QStringLiteral("Tester"), QStringLiteral("Modificó cliente Café 😀 €"), QStringLiteral("Clientes"));
        });
        QCOMPARE(texto(QStringLiteral("SELECT ta_accion FROM trab_auditoria")), QStringLiteral("Modificó cliente Café ? €"));
    }

    // An audit row whose failure ended the save's transaction at the database fails the save
    // whole: nothing written before the audit rows nor after them is stored, and the caller
    // hears of it. On SQLite the disk is full (the file may not grow) and SQLite rolls the whole
    // transaction back by itself; on MariaDB the audit insert waits for a row another
    // workstation holds until the lock wait ends.
    void auditoria_que_termina_la_transaccion()
    {
        Conexion& c = conexion();
        ReintentosDePrueba reintentos(2, 5);
        Conexion otra;
        const QStringList acciones(400, QStringLiteral("Modificó precio A1 ") + QString(200, QLatin1Char('x')));
        if (c.es_sqlite()) {
            c.ejecutar(QStringLiteral("PRAGMA max_page_count = %1").arg(valor(QStringLiteral("PRAGMA page_count")).toInt()));
        } else {
            insertar(QStringLiteral("articulos"), {{"codigo", "A2"}, {"descripcion", "Artículo A2"}, {"tipoart", "Inventario"},
                                                    {"precio", 5}, {"tipoiva", "A"}, {"id", 2}, {"inactivo", 0}});
            sql(QStringLiteral("CREATE TRIGGER espera_auditoria BEFORE INSERT ON trab_auditoria FOR EACH ROW "
                               "UPDATE articulos SET precio = precio + 1 WHERE codigo = 'A2'"));
            sql(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
            empresa_->prueba().abrir_otra(otra);
            otra.iniciar_transaccion();
            otra.ejecutar(QStringLiteral("UPDATE articulos SET precio = 6 WHERE codigo = 'A2'"));
        }
        int corridas = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, unidad_de_trabajo(c, [&] {
                                     ++corridas;
                                     c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 250 WHERE codigo = 'A1'"));
                                     registrar_auditorias(c, QStringLiteral("Tester"), acciones, QStringLiteral("Artículos"));
                                     c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = 'Tras la auditoría' WHERE codigo = 'A1'"));
                                 }));
        if (c.es_sqlite())
            c.ejecutar(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        else
            otra.deshacer();
        QVERIFY(corridas >= 1);
        QVERIFY(!c.en_transaccion());
        QCOMPARE(numero(QStringLiteral("SELECT precio FROM articulos WHERE codigo = 'A1'")), 100.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = 'A1'")), QStringLiteral("Artículo A1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")).toInt(), 0);
        // with room again (the other workstation gone) the same save is stored whole
        if (c.es_mysql())
            sql(QStringLiteral("DROP TRIGGER espera_auditoria"));
        unidad_de_trabajo(c, [&] {
            c.ejecutar(QStringLiteral("UPDATE articulos SET precio = 250 WHERE codigo = 'A1'"));
            registrar_auditorias(c, QStringLiteral("Tester"), acciones, QStringLiteral("Artículos"));
            c.ejecutar(QStringLiteral("UPDATE articulos SET descripcion = 'Tras la auditoría' WHERE codigo = 'A1'"));
        });
        QCOMPARE(numero(QStringLiteral("SELECT precio FROM articulos WHERE codigo = 'A1'")), 250.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = 'A1'")), QStringLiteral("Tras la auditoría"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")).toInt(), 400);
    }

    // The statuses written back while the client account is listed are one unit of work: a
    // refused write-back leaves every status as it was.
    void estados_de_la_cuenta_del_cliente()
    {
        venta(1, 100, QStringLiteral("PENDIENTE"));  // nothing owed by its lines: becomes cancelled
        sql(QStringLiteral("UPDATE encventa SET total = 0, subtotal = 0 WHERE numero = 1"));
        venta(2, 100, QStringLiteral("CANCELADO"));  // owes: becomes pending again
        crear_disparador_falla(conexion(), QStringLiteral("falla_estado"), QStringLiteral("UPDATE"), QStringLiteral("encventa"),
                               QStringLiteral("NEW.numero = 2"));
        FiltroCuentaCliente f;
        f.tipo = QStringLiteral("V");
        f.codigo = QStringLiteral("123");
        f.cancelados = true;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, listar_cuenta_cliente(f));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 1")),
                 QStringLiteral("PENDIENTEPENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 2")),
                 QStringLiteral("CANCELADOPAGADO"));
        sql(QStringLiteral("DROP TRIGGER falla_estado"));
        const CuentaCliente cc = listar_cuenta_cliente(f);
        QCOMPARE(int(cc.documentos.size()), 2);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 1")),
                 QStringLiteral("CANCELADOPAGADO"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 2")),
                 QStringLiteral("PENDIENTEPENDIENTE"));
    }

    // A payment row picked in the payment dialog: its amount is read again; when that read
    // fails the balance and amount boxes are emptied (never another row's figures) and the
    // failure is shown.
    void saldo_del_dialogo_de_pagos()
    {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'PROVEEDOR UNO')"));
        insertar(QStringLiteral("enccompra"),
                 {{"tipo_doc", "FC"}, {"numero", "C-1"}, {"codprov", "P1"}, {"fecha_emision", kDia}, {"fecha_declaracion", kDia},
                  {"total", 500}, {"subtotal", 500}, {"total_excento", 0}, {"tiva", 0}, {"tiva_adi", 0}, {"dolar", 0},
                  {"total_islr", 0}, {"porc_ret_islr", 0}, {"ret_stndo", 0}, {"total_islr2", 0}, {"porc_ret_islr2", 0},
                  {"ret_stndo2", 0}, {"porc_ret_iva", 0}, {"status", "PENDIENTE"}, {"mig", 0}});
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('CJ', 'Caja', -1, NULL)"));
        EntradaPagoDocumento e;
        e.documento_tipo = QStringLiteral("FC");
        e.documento_numero = QStringLiteral("C-1");
        e.proveedor = QStringLiteral("P1");
        e.fecha_documento = kDia;
        e.cuenta = QStringLiteral("CJ");
        e.forma = QStringLiteral("EF");
        e.beneficiario = QStringLiteral("PROVEEDOR UNO");
        e.fecha = kDia;
        e.monto = 200;
        e.saldo = 500;
        e.cambio = 300;
        guardar_pago_documento(conexion(), e);

        contexto_menu().modo_consulta = 0;
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("C-1");
        t.documento_proveedor = QStringLiteral("P1");
        t.documento_total = 300;
        FrmPagos f;
        QCOMPARE(f.Lista2->topLevelItemCount(), 1);
        f.seleccionar_fila(f.Lista2->topLevelItem(0));
        QCOMPARE(a_numero(f.txtMonto->text()), 200.0);

        f.txtSaldo->setText(QStringLiteral("300,00"));
        renombrar(QStringLiteral("ren_cxp"), QStringLiteral("ren_cxp_fuera"));
        guion().esperar_mensaje();
        f.seleccionar_fila(f.Lista2->topLevelItem(0));
        guion().verificar();
        QVERIFY(f.txtMonto->text().isEmpty());
        QVERIFY(f.txtSaldo->text().isEmpty());
    }
};

MORVEL_TEST_DB(PruebaFallosDinero)

#include "prueba_fallos_dinero.moc"
